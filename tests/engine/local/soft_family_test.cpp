// What the soft-map filters, highlight recovery, aura and flatten luminance
// share: the run by name, thread counts, in-place work and bad input.
#include "VX_calccl.h"
#include "soft_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace localtest;
using namespace softtest;

namespace
{

// Each filter runs on one thread and on four, and then by name, and the three pictures must match
// exactly. A result that depended on how the rows are shared out, or on the way the filter is
// called, would show up here.
TEST(SoftFamily, ByNameThreadsAndInPlace)
{
    const int w = 41, h = 90;
    const Picture src = noisePicture(w, h, 29, 30000, 25000);
    const int threads = VX_UI_GetIdealThreadCount();
    for (const Filter& f : filters())
        for (float opacity : {100.0f, 70.0f}) {
            std::vector<Picture> runs;
            for (int n : {1, 4}) {
                VX_UI_SetIdealThreadCount(n);
                auto p = blockFor(f, opacity);
                // An in-place filter takes its input from the destination, so that starts as the
                // source. The others start from the filler value 7, so a pixel they fail to write
                // keeps 7 and does not pass for a copied source value.
                Picture dst = f.inPlace ? src : Picture(src.size(), 7);
                Picture in = src;
                const AsEntryPoint entry;
                // Filters flagged inPlace get an invalid source address, so a read through it
                // would most likely crash the test instead of going unnoticed.
                ASSERT_EQ(f.driver(w, h, f.inPlace ? garbage() : in.data(), dst.data(), 6, 6, p.get()), VX_SUCCESS)
                    << f.name;
                EXPECT_EQ(in, src) << f.name;
                runs.push_back(dst);
            }
            VX_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(runs[0], runs[1]) << f.name << " " << opacity;
            // Without this check a filter that returned success and did nothing would pass the
            // comparison of the two runs.
            EXPECT_GT(maxDiff(runs[1], src), 100) << f.name << " " << opacity;
            // by name; the pictures may be one buffer
            auto p = blockFor(f, opacity);
            // Aura and flatten luminance had separate buffers in the runs above. Here they share
            // one, so they must not read pixels they have already overwritten.
            Picture pic = src;
            EXPECT_EQ(VX_UI_executeKernel(f.name, w, h, pic.data(), pic.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
                      VX_SUCCESS)
                << f.name;
            EXPECT_EQ(pic, runs[1]) << f.name << " " << opacity;
        }
    // The extra "s" in the kernel name is deliberate: an unknown name must give VX_NOKERNEL, even
    // with usable pictures and a valid block.
    auto p = hostBlock();
    Picture pic = src, dst(src.size());
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelSoftContrasts", w, h, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
        VX_NOKERNEL);
}

TEST(SoftFamily, NullPicturesAndBlocks)
{
    Picture pic = noisePicture(4, 4, 1);
    auto p = hostBlock();
    const AsEntryPoint entry;
    for (const Filter& f : filters()) {
        EXPECT_EQ(f.driver(4, 4, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER) << f.name;
        EXPECT_EQ(f.driver(4, 4, pic.data(), pic.data(), 6, 6, nullptr), VX_ZEROPOINTER) << f.name;
        // A null source is tried on a driver only if that filter reads its source. The call by
        // name below must refuse it for in-place filters too.
        if (!f.inPlace) {
            EXPECT_EQ(f.driver(4, 4, nullptr, pic.data(), 6, 6, p.get()), VX_ZEROPOINTER) << f.name;
        }
        EXPECT_EQ(VX_UI_executeKernel(f.name, 4, 4, nullptr, pic.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), VX_ZEROPOINTER);
    }
}

TEST(SoftFamily, TinyPicturesAndWildSettings)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {9, 1}, {1, 7}, {3, 2}};
    const float wild[] = {NAN, -3.0f, 1.0e9f, INFINITY, 0.0f};
    for (const Filter& f : filters())
        for (const Size& s : sizes)
            for (float v : wild)
                for (int panorama : {0, 1}) {
                    const PanoramaMode pano(panorama);
                    auto p = blockFor(f, 100.0f);
                    // Rows 0 to 5 cover the six settings of the border light. In filters with
                    // fewer settings the loop also hits the first value of the curve and layer
                    // rows, so it has to run after blockFor has filled them.
                    for (int k = 0; k < 6; ++k)
                        p->p[k][0] = v;
                    // Flatten luminance also keeps a setting in row 3, entry 2, which the loop
                    // over entry 0 does not reach.
                    p->p[3][2] = v;
                    const Picture src = noisePicture(s.w, s.h, 3);
                    Guarded<uint16_t> dst(src.size());
                    std::copy(src.begin(), src.end(), dst.data());
                    Picture in = src;
                    const AsEntryPoint entry;
                    EXPECT_EQ(f.driver(s.w, s.h, in.data(), dst.data(), 6, 6, p.get()), VX_SUCCESS)
                        << f.name << " " << s.w << "x" << s.h << " " << v;
                    // Pixel values are not compared, as no result is defined for such settings.
                    // Only the return code and the 64 guard values on each side count.
                    EXPECT_TRUE(dst.guardsIntact()) << f.name;
                }
}

TEST(SoftFamily, HugeSmoothingOnSmallPictures)
{
    // blur sizes far beyond the picture are held to it
    const int w = 17, h = 5;
    const Picture src = noisePicture(w, h, 13);
    for (const Filter& f : filters()) {
        auto p = blockFor(f, 100.0f);
        // Both rows are set because the smoothing is not in the same row for each filter: soft
        // contrast has it in row 0, luminance contrast in row 1.
        p->p[0][0] = p->p[1][0] = 1.0e6f;
        Guarded<uint16_t> dst(src.size());
        std::copy(src.begin(), src.end(), dst.data());
        Picture in = src;
        const AsEntryPoint entry;
        EXPECT_EQ(f.driver(w, h, in.data(), dst.data(), 6, 6, p.get()), VX_SUCCESS) << f.name;
        EXPECT_TRUE(dst.guardsIntact()) << f.name;
    }
}

} // namespace

namespace
{

TEST(SoftFamily, ColourMapLuminance)
{
    // the filters that weigh the luminance by the colour map
    const int w = 40, h = 66;
    const Picture src = noisePicture(w, h, 37, 30000, 25000);
    const int threads = VX_UI_GetIdealThreadCount();
    for (const Filter& f : filters()) {
        // Matching is by part of the name, which picks four filters. "SoftContrast" does not match
        // VX_calcPixelSoftRGBContrast. All four work in place, so garbage() is a valid source
        // argument below.
        const std::string name = f.name;
        if (name.find("SoftContrast") == std::string::npos && name.find("SoftDetail") == std::string::npos &&
            name.find("LuminanceContrast") == std::string::npos && name.find("HighlightRecover") == std::string::npos)
            continue;
        auto p = blockFor(f, 100.0f);
        Picture plain = src, one = src, four = src;
        const AsEntryPoint entry;
        ASSERT_EQ(f.driver(w, h, garbage(), plain.data(), 6, 6, p.get()), VX_SUCCESS);
        {
            // The mode lasts until the closing brace. The plain picture has to be made before it,
            // or both results would use the colour map and the last check would fail.
            const AdaptiveMode adaptive(0x100);
            VX_UI_SetIdealThreadCount(1);
            ASSERT_EQ(f.driver(w, h, garbage(), one.data(), 6, 6, p.get()), VX_SUCCESS);
            VX_UI_SetIdealThreadCount(4);
            ASSERT_EQ(f.driver(w, h, garbage(), four.data(), 6, 6, p.get()), VX_SUCCESS);
        }
        VX_UI_SetIdealThreadCount(threads);
        EXPECT_EQ(one, four) << name;
        EXPECT_NE(four, plain) << name;
    }
}

} // namespace

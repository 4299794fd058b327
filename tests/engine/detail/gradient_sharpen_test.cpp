// Gradient sharpen: settings, unchanged cases, grey staying grey, edges
// sharpened, in place, threads and bad settings.
#include "gradient_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gradtest;
using localtest::hostBlock;

namespace
{

// Runs the gradient sharpen driver on small made-up pictures and one loaded photograph, and checks
// what must hold of the result rather than exact pixels. A helper turns six settings and an
// opacity into a parameter block, from which one test reads the derived settings directly and the
// others run the driver. Most picture checks compare the output with its own input: largest
// difference, channel spread or local contrast. The failure cases check return codes, and that a
// failed buffer leaves the destination as it was.
std::unique_ptr<VX_Params> sharpenBlock(float radius, float strength, float blur, float protect, float detail,
                                        float lumshare, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = blur;
    p->p[3][0] = protect;
    p->p[4][0] = detail;
    p->p[5][0] = lumshare;
    localtest::combo(*p, 6, 0.0f, opacity);
    return p;
}

// Largest difference between the channels of any pixel.
int maxChannelSpread(const Picture& pic)
{
    int m = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
        m = std::max({m, std::abs(int(pic[i]) - int(pic[i + 1])), std::abs(int(pic[i + 1]) - int(pic[i + 2]))});
    return m;
}

} // namespace

TEST(GradientSharpen, Settings)
{
    // The expected kernel sizes are odd and lie between 1 and 1001. Strength is not linear in its
    // slider: 0.25 gives 2 while 1 gives 4. NaN and negative sliders expect the same values as
    // sliders at 0.
    const struct {
        float p0, psf, p1, p2;
        int width;
        int kernelsize;
        float strength;
        int blur;
    } cases[] = {
        {0.0f, 1.0f, 0.0f, 0.0f, 200, 1, 0.0f, 3},          {1.0f, 1.0f, 1.0f, 0.5f, 200, 25, 4.0f, 75},
        {0.5f, 0.5f, 0.25f, 0.01f, 200, 7, 2.0f, 3},        {0.5f, 1.0f, 0.25f, 0.129f, 100, 13, 2.0f, 9},
        {kNaN, 1.0f, kNaN, kNaN, 100, 1, 0.0f, 3},          {-3.0f, 1.0f, -1.0f, -2.0f, 100, 1, 0.0f, 3},
        {1.0e30f, 1.0f, 1.0f, 1.0e30f, 100, 1001, 4.0f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p0 << " " << c.p1 << " " << c.p2);
        auto p = sharpenBlock(c.p0, c.p1, c.p2, 0.0f, 0.0f, 0.0f);
        // The preview scale shrinks the kernel with the picture: radius 0.5 expects 13 at scale 1
        // but 7 at scale 0.5.
        p->previewscalingfactor = c.psf;
        const VX_GradientSharpenSettings s = VX_GradientSharpenSettingsOf(p.get(), c.width);
        EXPECT_EQ(s.kernelsize, c.kernelsize);
        EXPECT_FLOAT_EQ(s.strength, c.strength);
        // A comparison with NaN is false, so the NaN case takes the second branch together with
        // 1.0e30. Both are held just to the lower bound of 3, and the blur value in their table
        // rows is not compared.
        if (c.p2 < 1.0e6f)
            EXPECT_EQ(s.blurradius, c.blur);
        else
            EXPECT_GE(s.blurradius, 3);
    }
}

TEST(GradientSharpen, UnchangedCasesAndGrey)
{
    const int w = 40, h = 30;
    const Picture band = bandPicture(w, h);
    const Picture flat = solidPicture(w, h, 15000, 30000, 45000);
    // strength 0, and a flat picture at any strength: unchanged up to the float conversion
    for (float opacity : {100.0f, 80.0f}) {
        auto zero = sharpenBlock(0.3f, 0.0f, 0.1f, 0.5f, 0.5f, 0.5f, opacity);
        EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelGradientSharpen, band, w, h, zero.get()), band),
                  1);
        auto full = sharpenBlock(0.3f, 1.0f, 0.1f, 0.5f, 0.5f, 0.5f, opacity);
        EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelGradientSharpen, flat, w, h, full.get()), flat),
                  1);
    }
    // lumshare 1: grey pixels stay grey, black ones too
    Picture grey = noisePicture(w, h, 8, 30000, 20000);
    for (size_t i = 0; i < grey.size(); i += 3) {
        grey[i + 1] = grey[i + 2] = grey[i];
        // The index moves by 3 per pixel, so a multiple of 21 is every seventh pixel: 0, 7, 14 and
        // so on become black among brighter neighbours.
        if (i % 21 == 0)
            grey[i] = grey[i + 1] = grey[i + 2] = 0;
    }
    auto p = sharpenBlock(0.3f, 1.0f, 0.02f, 0.3f, 0.5f, 1.0f);
    const Picture out = localtest::runDriver(VX_calcPixelGradientSharpen, grey, w, h, p.get());
    // The picture must change, or the spread check below would pass on an untouched grey copy.
    EXPECT_NE(out, grey);
    EXPECT_LE(maxChannelSpread(out), 2);
    // without the share a coloured picture is sharpened per channel
    p = sharpenBlock(0.3f, 1.0f, 0.02f, 0.0f, 0.0f, 0.0f);
    EXPECT_GT(localtest::localContrast(localtest::runDriver(VX_calcPixelGradientSharpen, band, w, h, p.get()), w, h),
              localtest::localContrast(band, w, h));
}

TEST(GradientSharpen, SharpensABlurredPhotograph)
{
    int w = 0, h = 0;
    const Picture park = localtest::loadRadiance("park.exr", w, h);
    // Stops here if the photograph could not be loaded, since the contrast comparison means
    // nothing on an empty picture.
    ASSERT_FALSE(park.empty());
    auto p = sharpenBlock(0.2f, 0.6f, 0.02f, 0.2f, 0.0f, 0.0f);
    const Picture out = localtest::runDriver(VX_calcPixelGradientSharpen, park, w, h, p.get());
    EXPECT_GT(localtest::localContrast(out, w, h), 1.05 * localtest::localContrast(park, w, h));
}

TEST(GradientSharpen, InPlaceThreadsAndByName)
{
    const int w = 37, h = 140;
    const Picture src = localtest::withNoise(bandPicture(w, h), 2000);
    for (float opacity : {100.0f, 50.0f}) {
        auto p = sharpenBlock(0.25f, 0.7f, 0.05f, 0.4f, 0.3f, 0.5f, opacity);
        expectRunsAgree(VX_calcPixelGradientSharpen, "VX_calcPixelGradientSharpen", src, w, h, p.get());
    }
}

TEST(GradientSharpen, BadInput)
{
    Picture src = noisePicture(4, 4, 2), dst(src.size());
    auto p = sharpenBlock(0.3f, 0.5f, 0.1f, 0.5f, 0.5f, 0.5f);
    {
        const AsEntryPoint entry;
        EXPECT_EQ(VX_calcPixelGradientSharpen(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
        EXPECT_EQ(VX_calcPixelGradientSharpen(4, 4, src.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
        // Taken after the two null calls, so the comparison below covers the failed allocation
        // alone.
        const Picture before = dst;
        // 2^40 pixels are claimed for 4 x 4 pictures. The call has to fail before it touches a
        // pixel, because almost all of the claimed area lies outside both arrays.
        EXPECT_EQ(VX_calcPixelGradientSharpen(1u << 20, 1u << 20, src.data(), dst.data(), 6, 6, p.get()),
                  VX_OUTOFMEMORY);
        EXPECT_EQ(dst, before);
    }
    for (float b : {kNaN, -4.0f, 9.0f, 1.0e30f})
        for (int size : {1, 3, 4}) {
            // One bad value goes into all six settings at once, while the opacity stays at a valid
            // 60.
            auto q = sharpenBlock(b, b, b, b, b, b, 60.0f);
            Picture s = noisePicture(size, size, 3), o(s.size(), 1);
            EXPECT_EQ(runByName("VX_calcPixelGradientSharpen", s, o, size, size, q.get()), VX_SUCCESS) << b;
        }
}

#include "VX_calccl.h"
#include "VX_tables.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

std::unique_ptr<VX_Params> contrastBlock(float radius, float strength, float opacity = 100.0f, float curve = 1.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    flatSpline(*p, 2, curve);
    combo(*p, 3, 0.0f, opacity);
    hostKernel(*p);
    return p;
}

// The masked form: rows 2..6 mask sliders, spline 7, combo 8.
std::unique_ptr<VX_Params> maskBlock(float radius, float strength, float invert, float show, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.2f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = invert;
    p->p[6][0] = show;
    flatSpline(*p, 7);
    combo(*p, 8, 0.0f, opacity);
    hostKernel(*p);
    return p;
}

} // namespace

TEST(LocalContrast, StrengthAndMaskSettings)
{
    const struct {
        float p1, strength;
    } strengths[] = {{0.0f, -1.25f}, {0.25f, 0.0f}, {1.0f, 7.5f}, {NAN, -1.25f}, {-3.0f, -1.25f}, {9.0f, 7.5f}};
    for (const auto& c : strengths)
        EXPECT_NEAR(VX_LocalContrastStrength(c.p1), c.strength, 1e-5f) << c.p1;

    auto p = maskBlock(0.1f, 0.5f, 0.59f, 0.0001f);
    VX_LocalContrastMask m = VX_LocalContrastMaskOf(p.get());
    EXPECT_EQ(m.invert, 0);
    EXPECT_EQ(m.show, 1);
    EXPECT_FLOAT_EQ(m.offset, 0.0f);
    EXPECT_NEAR(m.smoothing, 10.0f, 1e-4f);
    p->p[5][0] = 0.6f;
    p->p[6][0] = 1.0f;
    p->p[4][0] = 1.0f;
    m = VX_LocalContrastMaskOf(p.get());
    EXPECT_EQ(m.invert, 1);
    EXPECT_EQ(m.show, 16384);
    EXPECT_FLOAT_EQ(m.offset, 1.0f);
    p->p[4][0] = 0.0f;
    EXPECT_FLOAT_EQ(VX_LocalContrastMaskOf(p.get()).offset, -1.0f);
    p->p[4][0] = 0.75f;
    EXPECT_FLOAT_EQ(VX_LocalContrastMaskOf(p.get()).offset, 0.25f);
}

TEST(LocalContrast, TablesAndProgress)
{
    const int w = 40, h = 30;
    const Picture src = noisePicture(w, h, 5, 30000, 8000);
    auto p = contrastBlock(0.02f, 0.8f);
    progressstart = 0.2f;
    progressdelta = 0.4f;
    runDriver(VX_calcPixelLocalContrast, src, w, h, p.get());
    EXPECT_FLOAT_EQ(progressstart, 0.4f);
    EXPECT_FLOAT_EQ(progressdelta, 0.2f);
    EXPECT_FLOAT_EQ(VX_temp3_table[0], 0.0f);
    EXPECT_FLOAT_EQ(VX_temp3_table[65535], 1.0f);
    const float x = 32768.0f / 65535.0f;
    EXPECT_FLOAT_EQ(VX_temp3_table[32768], powf(x, 1.0f + 4.0f * x));
    EXPECT_FLOAT_EQ(VX_temp4_table[65536], 1.0f / 0.010000001f);
    EXPECT_FLOAT_EQ(VX_temp4_table[65536 + 655], VX_temp4_table[65536 - 655]);
    EXPECT_FLOAT_EQ(VX_temp4_table[65536 + 655], 1.0f / (655.0f / 65535.0f + 0.010000001f));
    EXPECT_FLOAT_EQ(VX_temp2_table[1000], 1.0f);
}

TEST(LocalContrast, NeutralSettingsKeepThePicture)
{
    const int w = 50, h = 40;
    const Picture src = noisePicture(w, h, 9, 30000, 9000);
    // a masking curve of 0 keeps every pixel
    auto zero = contrastBlock(0.05f, 1.0f, 100.0f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelLocalContrast, src, w, h, zero.get()), src);
    // strength 0 % only scales by I / (I + 0.001)
    auto none = contrastBlock(0.05f, 0.25f);
    const Picture out = runDriver(VX_calcPixelLocalContrast, src, w, h, none.get());
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(out[i], src[i]) << i;
        ASSERT_LE(src[i] - out[i], 0.003 * src[i] + 1) << i;
    }
}

TEST(LocalContrast, InPlaceAndThreadsAgree)
{
    const int w = 70, h = 150;
    const Picture src = noisePicture(w, h, 21, 25000, 9000);
    const int threads = VX_UI_GetIdealThreadCount();
    for (Driver d : {VX_calcPixelLocalContrast, VX_calcPixelMaskLocalContrast})
        for (float opacity : {100.0f, 99.9f}) {
            auto p = d == VX_calcPixelLocalContrast ? contrastBlock(0.02f, 0.8f, opacity)
                                                    : maskBlock(0.02f, 0.8f, 0.0f, 0.0f, opacity);
            VX_UI_SetIdealThreadCount(1);
            const Picture one = runDriver(d, src, w, h, p.get());
            VX_UI_SetIdealThreadCount(4);
            const Picture four = runDriver(d, src, w, h, p.get());
            EXPECT_EQ(one, four);
            EXPECT_NE(four, src);
            Picture inPlace = src;
            {
                const AsEntryPoint entry;
                EXPECT_EQ(d(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
            }
            EXPECT_EQ(inPlace, four);
        }
    VX_UI_SetIdealThreadCount(threads);
}

// The de-noised luminance is made a band of rows at a time, each band with the
// rows around it that the de-noise reads. Bands of 256 rows (one thread) must
// give the pictures of one band over the whole picture (many threads), in both
// forms and in panorama mode, on real pictures whose band edges cut through
// structure.
TEST(LocalContrast, BandsOfTheDeNoisedLuminanceMatchTheWholePicture)
{
    int w = 0, h1 = 0, h2 = 0;
    const Picture top = loadRadiance("venice.exr", w, h1);
    const Picture bottom = loadRadiance("park.exr", w, h2);
    ASSERT_FALSE(top.empty());
    ASSERT_EQ(bottom.size(), top.size());
    const int skip = 100; // band edges inside both pictures, not on their seam
    const int h = h1 + h2 - skip;
    Picture src(top.begin() + ptrdiff_t(size_t(skip) * size_t(w) * 3), top.end());
    src.insert(src.end(), bottom.begin(), bottom.end());
    ASSERT_EQ(src.size(), size_t(w) * size_t(h) * 3);
    ASSERT_GT(h, 256); // two bands at one thread
    for (int panorama : {0, 1}) {
        const PanoramaMode wrap(panorama);
        for (Driver d : {VX_calcPixelLocalContrast, VX_calcPixelMaskLocalContrast}) {
            auto p = d == VX_calcPixelLocalContrast ? contrastBlock(0.03f, 0.7f) : maskBlock(0.03f, 0.7f, 0.0f, 0.0f);
            Picture banded, whole;
            {
                const ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> threads(1);
                banded = runDriver(d, src, w, h, p.get());
            }
            {
                const ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> threads(16);
                whole = runDriver(d, src, w, h, p.get());
            }
            EXPECT_EQ(banded, whole) << "panorama " << panorama;
            EXPECT_NE(whole, src);
        }
    }
}

// The middle of a row, where no kernel row leaves the picture, is summed for
// several neighbouring pixels at once. Marking the footprint wider than the
// picture sends every pixel down the single-pixel path with the edge rules:
// the bits must not change, for whole blocks, a last block that overlaps the
// one before (in place too), middles too short for one block, a sparse loop
// step, both tasks, both forms and panorama rows.
TEST(LocalContrast, BlocksMatchTheSinglePixelPath)
{
    const struct {
        float radius;
        int w, h;
    } cases[] = {{0.02f, 40, 30}, {0.02f, 149, 30}, {0.02f, 150, 30}, {0.1f, 300, 110}};
    for (const auto& c : cases)
        for (Driver d : {VX_calcPixelLocalContrast, VX_calcPixelMaskLocalContrast})
            for (float opacity : {100.0f, 99.9f})
                for (int pano = 0; pano < 2; ++pano) {
                    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " radius " << c.radius << " opacity "
                                                    << opacity << " panorama " << pano);
                    const PanoramaMode mode(pano);
                    const Picture src = noisePicture(c.w, c.h, 31 + c.w, 25000, 9000);
                    auto p = d == VX_calcPixelLocalContrast ? contrastBlock(c.radius, 0.8f, opacity)
                                                            : maskBlock(c.radius, 0.8f, 0.0f, 0.0f, opacity);
                    const Picture blocks = runDriver(d, src, c.w, c.h, p.get());
                    Picture inPlace = src;
                    {
                        const AsEntryPoint entry;
                        EXPECT_EQ(d(c.w, c.h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
                    }
                    p->lx_max = 30000;
                    const Picture single = runDriver(d, src, c.w, c.h, p.get());
                    EXPECT_NE(single, src);
                    EXPECT_EQ(blocks, single);
                    EXPECT_EQ(inPlace, single);
                }
}

TEST(LocalContrast, MaskDisplayAndInvert)
{
    const int w = 60, h = 40;
    const Picture src = noisePicture(w, h, 4, 30000, 9000);
    // at 100 % the destination is the grey mask
    auto full = maskBlock(0.02f, 0.8f, 0.0f, 1.0f);
    const Picture grey = runDriver(VX_calcPixelMaskLocalContrast, src, w, h, full.get());
    bool someBright = false;
    for (size_t i = 0; i < grey.size(); i += 3) {
        ASSERT_EQ(grey[i], grey[i + 1]);
        ASSERT_EQ(grey[i], grey[i + 2]);
        someBright |= grey[i] > 1000;
    }
    EXPECT_TRUE(someBright);
    // S = 1 shows nothing
    auto faint = maskBlock(0.02f, 0.8f, 0.0f, 0.0001f);
    auto plain = maskBlock(0.02f, 0.8f, 0.0f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelMaskLocalContrast, src, w, h, faint.get()),
              runDriver(VX_calcPixelMaskLocalContrast, src, w, h, plain.get()));
    // 0.59 keeps the mask, 0.6 inverts it
    auto keep = maskBlock(0.02f, 0.8f, 0.59f, 1.0f);
    auto inv = maskBlock(0.02f, 0.8f, 0.6f, 1.0f);
    EXPECT_EQ(runDriver(VX_calcPixelMaskLocalContrast, src, w, h, keep.get()), grey);
    const Picture inverted = runDriver(VX_calcPixelMaskLocalContrast, src, w, h, inv.get());
    EXPECT_NE(inverted, grey);
    for (size_t i = 0; i < grey.size(); i += 3)
        ASSERT_NEAR(int(grey[i]) + int(inverted[i]), 65535 - 1, 6) << i;
    // a negative strength does not invert the mask here
    auto neg = maskBlock(0.02f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(runDriver(VX_calcPixelMaskLocalContrast, src, w, h, neg.get()), grey);
}

TEST(LocalContrast, BadInputAndDispatch)
{
    const AsEntryPoint entry;
    auto p = contrastBlock(0.1f, 0.8f);
    Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
    for (Driver d : {VX_calcPixelLocalContrast, VX_calcPixelMaskLocalContrast}) {
        EXPECT_EQ(d(4, 4, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
        EXPECT_EQ(d(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
        EXPECT_EQ(d(4, 4, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
        EXPECT_EQ(d(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
        EXPECT_EQ(dst, Picture(pic.size(), 9));
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}})
            for (int pano = 0; pano < 2; ++pano) {
                const PanoramaMode mode(pano);
                Picture one = noisePicture(w, h, 2), out(one.size());
                EXPECT_EQ(d(w, h, one.data(), out.data(), 6, 6, p.get()), 0);
            }
        for (float bad : {NAN, -1.0f, 1.0e9f}) {
            auto n = maskBlock(0.1f, 0.8f, 0.0f, 0.0f);
            for (int r = 0; r < 7; ++r)
                n->p[r][0] = bad;
            SCOPED_TRACE(bad);
            definedPicture([&](uint16_t fill) { return runDriver(d, pic, 4, 4, n.get(), fill); });
        }
    }
    for (const char* name : {"VX_calcPixelLocalContrast", "VX_calcPixelMaskLocalContrast"})
        EXPECT_EQ(VX_UI_executeKernel(name, 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), VX_SUCCESS)
            << name;
}

TEST(LocalContrast, ParkGainsLocalContrastWithoutClipping)
{
    int w, h;
    const Picture src = loadRadiance("park.exr", w, h);
    ASSERT_FALSE(src.empty());
    auto p = contrastBlock(0.05f, 0.3f);
    const Picture out = runDriver(VX_calcPixelLocalContrast, src, w, h, p.get());
    EXPECT_GT(localContrast(out, w, h), localContrast(src, w, h) * 1.05);
    // The sun lies far above white already in the source (a light without
    // detail) and may end at white; elsewhere the operator clips at most 0.1 %
    // more samples than the source has.
    size_t clippedBefore = 0, clippedAfter = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        if (src[i] >= 65280)
            continue;
        clippedBefore += src[i] == 65535 || src[i] == 0;
        clippedAfter += out[i] == 65535 || out[i] == 0;
    }
    EXPECT_LE(clippedAfter, clippedBefore + src.size() / 1000);
}

// Colour contrast, colour clouds, local contour, local white balance and
// veiling glare on the bilateral skeleton.
#include "local/VX_calc_local_tone.h"
#include "local/VX_local_frame.h"
#include "local_fixture.h"

#include "VX_init.h"

#include <cmath>
#include <limits>

namespace
{

using namespace localtest;

// Rows of the curve filters: radius, strength, curve 2, combo 3.
std::unique_ptr<VX_Params> curveBlock(float radius, float strength, float curve = 1.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    flatSpline(*p, 2, curve);
    combo(*p, 3, 0.0f, 100.0f);
    hostKernel(*p);
    return p;
}

// The same block with the full task (opacity a hair below 100 %).
void fullTask(VX_Params& p, int comboRow) { p.p[comboRow][1] = 99.9999f; }

TEST(ColorContrast, NeutralStrengthScalesByLuminance)
{
    // S = 0 with a curve of 1: each channel becomes c Y / (Y + 0.001).
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto p = curveBlock(0.01f, 0.25f);
        if (full)
            fullTask(*p, 3);
        for (uint16_t v : {uint16_t(655), uint16_t(66), uint16_t(30000)}) {
            const Picture out = runDriver(VX_calcPixelColorContrast, solidPicture(9, 7, v, v, v), 9, 7, p.get());
            const float Y = float(v) / 65535.0f;
            for (uint16_t o : out)
                ASSERT_NEAR(o, float(v) * Y / (Y + 0.001f), 2.0f) << v;
        }
    }
    // Luminance 0.01 loses about 9 %.
    auto p = curveBlock(0.01f, 0.25f);
    const Picture out = runDriver(VX_calcPixelColorContrast, solidPicture(5, 5, 655, 655, 655), 5, 5, p.get());
    EXPECT_NEAR(float(out[0]) / 655.0f, 0.909f, 0.004f);
}

TEST(ColorContrast, UniformColourAtAStrength)
{
    // m = c everywhere: c (t c + (1 - t) Y) / (Y + 0.001), t = S / 7.
    auto p = curveBlock(0.01f, 0.6f);
    fullTask(*p, 3);
    const uint16_t c16[3] = {40000, 20000, 9000};
    const Picture out = runDriver(VX_calcPixelColorContrast, solidPicture(8, 6, c16[0], c16[1], c16[2]), 8, 6, p.get());
    const float c[3] = {c16[0] * VX_LOCAL_INV65535, c16[1] * VX_LOCAL_INV65535, c16[2] * VX_LOCAL_INV65535};
    const float Y = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    const float t = (0.6f - 0.25f) * 8.0f / 7.0f;
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(out[ch], std::min(1.0f, c[ch] * (t * c[ch] + (1.0f - t) * Y) / (Y + 0.001f)) * 65535.0f, 3.0f);
}

// A 3 x 3 neighbourhood by hand: the grey centre A among eight grey
// neighbours B is pushed away from their bilateral mean along the boost
// S |d|^(1 + 4 |d|) and blended with the mean and its luminance.
TEST(ColorContrast, PushAwayFromTheMeanByHand)
{
    const int w = 3, h = 3;
    const uint16_t A = 20000, B = 26000;
    Picture src = solidPicture(w, h, B, B, B);
    src[12] = src[13] = src[14] = A;
    const float S = (0.5f - 0.25f) * 8.0f, t = S / 7.0f;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto p = curveBlock(0.0f, 0.5f); // radius 1
        if (full)
            fullTask(*p, 3);
        const Picture out = runDriver(VX_calcPixelColorContrast, src, w, h, p.get());
        // The centre's luminance index: the float luminance (full) or the 14-bit buffer (reduced).
        const double c = A / 65535.0;
        const int lc =
            full ? int(65535.0f * (p->lumr * float(c) + p->lumg * float(c) + p->lumb * float(c))) : lum14(*p, &src[12]);
        const double Y = lc / 65535.0;
        const double wc = 1.0 / (std::abs(lum14(*p, &src[12]) - lc) / 65535.0 + 0.010000001);
        const double wn = 1.0 / (std::abs(lum14(*p, &src[0]) - lc) / 65535.0 + 0.010000001);
        const double g = 4 * VX_exp_table[32767] + 4 * VX_exp_table[65535];
        const double m = (A * wc + B * g * wn) / (wc + g * wn) / 65535.0;
        const double d = std::abs(c - m);
        const double push = S * std::pow(d, 1.0 + 4.0 * d);
        const double v =
            std::clamp((m * t + (1.0 - t) * (full ? c : Y) - push) * c / (0.001 + (full ? c : Y)), 0.0, 1.0);
        EXPECT_NEAR(out[12], v * 65535.0, 6.0);
        EXPECT_LT(out[12], A) << "darker than its neighbours: pushed darker";
    }
}

TEST(ColorClouds, FlatAreasTakeTheMeanColourEdgesKeepTheirs)
{
    const int w = 9, h = 9;
    // Same luminance, different hue in the middle: it takes the neighbourhood's colour.
    Picture hue = solidPicture(w, h, 30000, 20000, 10000);
    uint16_t* mid = &hue[(4 * w + 4) * 3];
    const uint16_t swapped[3] = {10000, 20000, 30000};
    mid[0] = swapped[0], mid[1] = swapped[1], mid[2] = swapped[2];
    auto cb = curveBlock(0.004f, 0.5f);
    cb->lumr = cb->lumb = 0.25f, cb->lumg = 0.5f; // the swap keeps the luminance
    Picture out = runDriver(VX_calcPixelColorClouds, hue, w, h, cb.get());
    EXPECT_GT(out[(4 * w + 4) * 3], out[(4 * w + 4) * 3 + 2]) << "red above blue like its neighbours";

    // A pixel 10000 brighter than all its neighbours keeps its own colour.
    Picture edge = solidPicture(w, h, 20000, 20000, 20000);
    uint16_t* e = &edge[(4 * w + 4) * 3];
    e[0] = 40000, e[1] = 30000, e[2] = 20000;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto q = curveBlock(0.004f, 0.5f);
        if (full)
            fullTask(*q, 3);
        out = runDriver(VX_calcPixelColorClouds, edge, w, h, q.get());
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[(4 * w + 4) * 3 + ch], e[ch], e[ch] * 0.004f) << ch;
    }
}

// A pixel's result depends on its neighbourhood only: the picture shifted by
// a few columns gives the same bits at the shifted places, where the pixels
// of the middle stretch fall in other lanes of a block (and some in the outer
// stretch, which sums one pixel at a time).
TEST(ColorClouds, ResultsFollowAShiftBitForBit)
{
    const int w = 203, h = 9, shift = 7;
    const Picture a = withNoise(testpics::pattern(w, h), 3000, 5);
    Picture b = withNoise(testpics::pattern(w, h), 3000, 6);
    for (int y = 0; y < h; ++y)
        for (int x = shift; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                b[3 * (y * w + x) + ch] = a[3 * (y * w + x - shift) + ch];
    for (float radius : {0.004f, 0.01f}) {
        SCOPED_TRACE(radius);
        auto p = curveBlock(radius, 0.5f);
        const int reach = VX_LocalKernelReach(p.get(), VX_MAX_KERNEL_HEIGHT);
        ASSERT_LT(2 * reach + shift, w - 40);
        const Picture ra = runDriver(VX_calcPixelColorClouds, a, w, h, p.get());
        const Picture rb = runDriver(VX_calcPixelColorClouds, b, w, h, p.get());
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = reach; x + shift + reach < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    differing += ra[3 * (y * w + x) + ch] != rb[3 * (y * w + x + shift) + ch];
        EXPECT_EQ(differing, 0);
    }
}

TEST(ColorClouds, CurveZeroKeepsThePictureExactly)
{
    const Picture src = testpics::pattern(11, 7);
    auto p = curveBlock(0.01f, 0.7f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelColorClouds, src, 11, 7, p.get()), src);
}

TEST(LocalContour, NeutralAndUniformGiveTheFloatForm)
{
    const Picture src = testpics::pattern(10, 6);
    for (bool full : {false, true}) {
        auto p = curveBlock(0.01f, 0.5f);
        if (full)
            fullTask(*p, 3);
        const Picture out = runDriver(VX_calcPixelLocalContour, src, 10, 6, p.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], uint16_t(float(src[i]) * VX_LOCAL_INV65535 * 65535.0f), full ? 1 : 0) << i;
    }
    for (float s : {0.0f, 0.3f, 1.0f}) {
        auto p = curveBlock(0.01f, s);
        const Picture uniform = solidPicture(6, 6, 30000, 12000, 5000);
        const Picture out = runDriver(VX_calcPixelLocalContour, uniform, 6, 6, p.get());
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], uint16_t(float(uniform[i]) * VX_LOCAL_INV65535 * 65535.0f), 1) << s;
    }
}

// A 3 x 3 neighbourhood by hand: the deviation from the bilateral mean
// luminance brightens by c + 20 S |delta| c^2.
TEST(LocalContour, ContourFactorByHand)
{
    const int w = 3, h = 3;
    const uint16_t A = 30000, B = 26000;
    Picture src = solidPicture(w, h, B, B, B);
    src[12] = src[13] = src[14] = A;
    auto p = curveBlock(0.0f, 1.0f); // radius 1, S = 1.5
    const int lA = lum14(*p, &src[12]), lB = lum14(*p, &src[0]);
    const double wc = 1.0 / 0.010000001, wn = 1.0 / (std::abs(lA - lB) / 65535.0 + 0.010000001);
    const double g = 4 * VX_exp_table[32767] + 4 * VX_exp_table[65535];
    const double E = (lA * wc + lB * g * wn) / (wc + g * wn) / 65535.0;
    const double factor = std::abs(lA / 65535.0 - E) * 20.0 * 1.5;
    const double c = A / 65535.0;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        if (full)
            fullTask(*p, 3);
        const Picture out = runDriver(VX_calcPixelLocalContour, src, w, h, p.get());
        EXPECT_NEAR(out[12], std::min(1.0, c + c * c * factor) * 65535.0, 3.0);
    }
}

TEST(LocalContour, BrighterAndDarkerPixelsMoveAlike)
{
    const int w = 7, h = 7;
    Picture src = solidPicture(w, h, 30000, 30000, 30000);
    uint16_t* a = &src[(3 * w + 1) * 3];
    uint16_t* b = &src[(3 * w + 5) * 3];
    a[0] = a[1] = a[2] = 34000;
    b[0] = b[1] = b[2] = 26000;
    auto p = curveBlock(0.004f, 0.9f);
    const Picture out = runDriver(VX_calcPixelLocalContour, src, w, h, p.get());
    EXPECT_GT(out[(3 * w + 1) * 3], 34000);
    EXPECT_GT(out[(3 * w + 5) * 3], 26000);
}

std::unique_ptr<VX_Params> balanceBlock(float strength)
{
    auto p = hostBlock();
    p->p[0][0] = 0.01f;
    p->p[1][0] = strength;
    combo(*p, 2, 0.0f, 100.0f);
    hostKernel(*p);
    return p;
}

TEST(LocalWhitebalance, GreyAndRedNeighbourhoods)
{
    const float S = 0.45f;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        auto p = balanceBlock(1.0f);
        if (full)
            p->p[2][1] = 99.9999f;
        // Grey: every gain 0.99998 S + 1 - S.
        Picture out = runDriver(VX_calcPixelLocalWhitebalance, solidPicture(6, 6, 30000, 30000, 30000), 6, 6, p.get());
        EXPECT_NEAR(out[0], 30000 * (0.99998f * S + 1.0f - S), 2.0f);
        // Pure red: red keeps 0.111 S + 1 - S.
        out = runDriver(VX_calcPixelLocalWhitebalance, solidPicture(6, 6, 40000, 0, 0), 6, 6, p.get());
        EXPECT_NEAR(out[0], 40000 * (0.11111f * S + 1.0f - S), 3.0f);
        EXPECT_EQ(out[1], 0);
        // Green and blue in a red neighbourhood get 1.7778 S + 1 - S.
        Picture reddish = solidPicture(6, 6, 40000, 0, 0);
        uint16_t* c = &reddish[(2 * 6 + 2) * 3];
        c[1] = c[2] = 300;
        out = runDriver(VX_calcPixelLocalWhitebalance, reddish, 6, 6, p.get());
        EXPECT_NEAR(out[(2 * 6 + 2) * 3 + 1], 300 * (1.7778f * S + 1.0f - S), 300 * 0.01f);
    }
}

TEST(LocalWhitebalance, StrengthZeroPassesThrough)
{
    const Picture src = testpics::pattern(9, 5);
    auto p = balanceBlock(0.0f);
    const Picture out = runDriver(VX_calcPixelLocalWhitebalance, src, 9, 5, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], uint16_t(float(src[i]) * VX_LOCAL_INV65535 * 65535.0f)) << i;
}

// A 3 x 3 neighbourhood by hand: the centre A among eight neighbours B.
TEST(VeilingGlare, PushAwayFromTheMeanByItsSquareRoot)
{
    const int w = 3, h = 3;
    const uint16_t A = 20000, B = 24000;
    Picture src = solidPicture(w, h, B, B, B);
    src[12] = src[13] = src[14] = A;
    auto p = curveBlock(0.0f, 1.0f); // radius 1, S = 1: exponent 0.5, v = e
    for (bool full : {false, true}) {
        SCOPED_TRACE(full);
        if (full)
            fullTask(*p, 3);
        const Picture out = runDriver(VX_calcPixelVeilingGlare, src, w, h, p.get());
        // Weights: distance exp(-d^2 / 2) from the table, range 1 / (|dL| / 65535 + 0.010000001).
        const int lA = lum14(*p, &src[12]), lB = lum14(*p, &src[0]);
        const double range = 1.0 / (std::abs(lA - lB) / 65535.0 + 0.010000001);
        const double g = 4 * VX_exp_table[32767] + 4 * VX_exp_table[65535];
        const double m = (A / 0.010000001 + B * g * range) / (1.0 / 0.010000001 + g * range) / 65535.0;
        const double c = A / 65535.0;
        EXPECT_NEAR(out[12], (c - std::sqrt(m - c)) * 65535.0, 8.0);
    }
    // S = 1: 0.01 below the mean drops by 0.1 (the power table at 655).
    EXPECT_NEAR(VX_temp_table[655], 0.1f, 0.0001f);
}

TEST(VeilingGlare, UniformPictureAndZeroStrengthPassThrough)
{
    const Picture uniform = solidPicture(6, 5, 30000, 12000, 5000);
    for (float s : {0.0f, 0.5f, 1.0f, 3.0f}) {
        auto p = curveBlock(0.01f, s);
        const Picture out = runDriver(VX_calcPixelVeilingGlare, uniform, 6, 5, p.get());
        EXPECT_EQ(out, uniform) << s;
    }
}

} // namespace

namespace
{

using namespace localtest;

// Radius raised to 1 with a loop step of 3: the first row and column find no
// sample. Such a pixel keeps its source (local white balance: every gain 1,
// through the float conversion); no table is read from the missing mean.
TEST(BilateralFilters, PixelsWithoutSamplesKeepTheirSource)
{
    struct Case {
        const char* name;
        Driver driver;
        int comboRow;
        bool floatForm;
    };
    const Case cases[] = {
        {"colour contrast", VX_calcPixelColorContrast, 3, false},
        {"colour clouds", VX_calcPixelColorClouds, 3, false},
        {"local contour", VX_calcPixelLocalContour, 3, false},
        {"veiling glare", VX_calcPixelVeilingGlare, 3, false},
        {"image bloom", VX_calcPixelImageBloom, 4, false},
        {"local white balance", VX_calcPixelLocalWhitebalance, 2, true},
    };
    const Picture src = testpics::pattern(7, 6);
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (full ? " full" : ""));
            auto p = hostBlock();
            p->loopstep = 3;
            p->p[1][0] = 0.9f;
            flatSpline(*p, c.comboRow == 4 ? 3 : 2);
            combo(*p, c.comboRow, 0.0f, full ? 99.9999f : 100.0f);
            hostKernel(*p);
            const Picture out = runDriver(c.driver, src, 7, 6, p.get());
            for (int k = 0; k < 3; ++k) {
                const uint16_t through = uint16_t(float(src[k]) * VX_LOCAL_INV65535 * 65535.0f);
                EXPECT_NEAR(out[k], c.floatForm || full ? through : src[k], 1) << k;
            }
        }
}

} // namespace

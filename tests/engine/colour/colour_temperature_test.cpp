/*
 * Checks colour temperature, tint and white balance. Temperature turns one slider into three
 * exponents, which are pinned on their own before the driver is compared with the same powers.
 * Temperature and tint also read a mask curve from row 1 that decides how far the effect applies,
 * so the tests set it flat to 0 or 1. White balance has no mask and derives its gains from the
 * colour picked in row 0.
 */
#include "../tone/tone_fixture.h"
#include "colour/VX_calc_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using namespace tonetest;

// Mask curve at row 1 flat at `mask`.
void flatMask(VX_Params& p, float mask)
{
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = mask;
    }
}

TEST(ColorTemperature, ExponentsOfTheSlider)
{
    struct Case {
        float t, r, g, b;
    } cases[] = {
        {0.0f, 1.525f, 1.0f, 0.525f},
        {0.1f, 1.376633f, 1.0f, 0.659237f},
        {0.5f, 0.895956f, 0.961549f, 1.070117f},
        {1.0f, 0.54f, 0.83f, 1.31f},
        {0.353851852f, 1.0f, 1.0f, 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float e[3];
        VX_colourTemperatureExponents(c.t, e);
        EXPECT_NEAR(e[0], c.r, 1e-5f) << c.t;
        EXPECT_NEAR(e[1], c.g, 1e-5f) << c.t;
        EXPECT_NEAR(e[2], c.b, 1e-5f) << c.t;
    }
    for (float t : {-50.0f, 50.0f, std::numeric_limits<float>::infinity()}) {
        float e[3];
        VX_colourTemperatureExponents(t, e);
        for (float x : e) {
            // The two bounds also reject NaN, since any comparison with it is false.
            EXPECT_GE(x, 0.0f) << t;
            EXPECT_LE(x, 4.0f) << t;
        }
    }
}

TEST(ColorTemperature, MaskDecidesHowFarThePowersApply)
{
    const auto pic = testpics::pattern(64, 5);
    auto p = block(2);
    // Neutral slider under a full mask: the powers run with exponent 1, so one unit of rounding is
    // allowed.
    p->p[0][0] = 0.353851852f;
    flatMask(*p, 1.0f);
    auto out = run(VX_calcPixelColorTemperature, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(out[i], through(pic[i]), 1) << i;

    p->p[0][0] = 0.0f;
    // Now the slider is at its end and the mask at 0, so the picture must come through exactly.
    flatMask(*p, 0.0f);
    out = run(VX_calcPixelColorTemperature, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(out[i], through(pic[i])) << i;

    flatMask(*p, 1.0f);
    out = run(VX_calcPixelColorTemperature, 64, 5, pic, p.get());
    // With the mask at 1 the powers apply undiluted, using the exponents pinned above for position
    // 0.
    const float e[3] = {1.525f, 1.0f, 0.525f};
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(out[i], std::pow(float(pic[i]) / 65535.0f, e[i % 3]) * 65535.0f, 2.0f) << i;
}

TEST(ColorTint, BleachingTowardsWhite)
{
    const auto pic = testpics::pattern(64, 5);
    auto p = block(2);
    flatMask(*p, 1.0f);
    p->p[0][0] = 1.0f;
    for (uint16_t v : run(VX_calcPixelColorTint, 64, 5, pic, p.get()))
        ASSERT_EQ(v, 65535);
    p->p[0][0] = 0.0f;
    EXPECT_EQ(run(VX_calcPixelColorTint, 64, 5, pic, p.get()), pic);
    // Half the way to white.
    p->p[0][0] = 0.5f;
    const auto out = run(VX_calcPixelColorTint, 64, 5, pic, p.get());
    // Half of the source plus half of 65535: a sample of 10000 becomes 37767.5, give or take the
    // rounding.
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(out[i], pic[i] * 0.5f + 32767.5f, 1.0f) << i;
}

// Weights summing above 1 keep the mask index on the table; the result stays defined.
TEST(ColorTint, LuminanceWeightsAboveOneStayOnTheTable)
{
    const auto pic = greyRow({0, 30000, 65535});
    for (int layer : {0, 3}) {
        auto p = block(2);
        flatMask(*p, 1.0f);
        p->p[0][0] = 0.5f;
        // Row 2 is the layer row here; the loop runs with its first entry at zero and at a
        // non-zero value.
        p->p[2][0] = float(layer);
        // With these weights white has a luminance of 3, so an index taken straight from it would
        // leave the mask table. White must still come out white.
        p->lumr = p->lumg = p->lumb = 1.0f;
        const auto out = run(VX_calcPixelColorTint, 3, 1, pic, p.get());
        EXPECT_NEAR(out[8], 65535, 1) << layer;
    }
    auto p = block(2);
    flatMask(*p, 1.0f);
    p->p[0][0] = std::numeric_limits<float>::quiet_NaN();
    run(VX_calcPixelColorTint, 3, 1, pic, p.get());
}

TEST(Whitebalance, GainsOfThePickedColour)
{
    const auto pic = testpics::pattern(64, 5);
    auto p = block(1);
    p->p[0][2] = p->p[0][3] = p->p[0][4] = 1.0f;
    // The reduced task's m is 1.99999, its gains a hair below 1.
    auto out = run(VX_calcPixelWhitebalance, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(out[i], through(pic[i]), 2) << i;

    // Picking pure red pulls red down to a ninth and lifts green and blue by 16/9: 32768 becomes
    // about 3641 and 58254.
    p->p[0][2] = 1.0f, p->p[0][3] = p->p[0][4] = 0.0f;
    // The greys bracket 9/16 of the range, where 16/9 reaches the top: 36864 lands on it and 36900
    // would give 65600, so it must saturate and not wrap.
    const auto in = greyRow({6554, 32768, 36864, 36900, 65535});
    out = run(VX_calcPixelWhitebalance, 5, 1, in, p.get());
    for (size_t x = 0; x < 5; ++x) {
        const float v = float(in[x * 3]);
        EXPECT_NEAR(out[x * 3], v / 9.0f, 2.0f) << x;
        for (int c = 1; c < 3; ++c)
            EXPECT_NEAR(out[x * 3 + c], std::min(65535.0f, v * 16.0f / 9.0f), 2.0f) << x;
    }
    EXPECT_EQ(out[3 * 3 + 1], 65535); // 0.5631 of the range is past 9/16
}

} // namespace

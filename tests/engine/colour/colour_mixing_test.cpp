/*
 * Checks the operators that mix channels or lay a colour over the picture: balance, exchange, mix
 * and filter. Balance and filter are tested in two stages, first the helper that turns sliders
 * into exponents or a filter colour, then the driver on pixels. Exchange and mix are compared
 * directly with hand-worked samples.
 */
#include "../tone/tone_fixture.h"
#include "colour/VX_calc_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using namespace tonetest;

TEST(ColorBalance, ExponentsOfTheSliders)
{
    struct Case {
        float pos[3];
        float e[3];
    } cases[] = {
        {{0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, 0.5f, 0.5f}, {0.005f, 0.5025f, 0.5025f}},
        {{0.0f, 0.5f, 0.5f}, {1.995f, 0.5025f, 0.5025f}},
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
        {{std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        float e[3];
        VX_colourBalanceExponents(c.pos, e);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(e[k], c.e[k], 1e-5f) << c.pos[0] << " " << c.pos[1] << " " << c.pos[2] << " channel " << k;
    }
    // All at +100 %: every pixel white.
    auto p = block(3);
    // Exponent 0 turns any value into 1, black included, so no pixel of the pattern may differ
    // from white.
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 1.0f;
    for (uint16_t v : run(VX_calcPixelColorBalance, 64, 5, testpics::pattern(64, 5), p.get()))
        ASSERT_EQ(v, 65535);
}

TEST(ColorExchange, PairwiseMixes)
{
    const std::vector<uint16_t> pic = {1000, 20000, 50000, 65535, 0, 300};
    auto p = block(3);
    // Fraction 1 in row 0 swaps red and green completely and leaves blue alone.
    p->p[0][0] = 1.0f;
    auto out = run(VX_calcPixelColorExchange, 2, 1, pic, p.get());
    EXPECT_EQ(out, (std::vector<uint16_t>{20000, 1000, 50000, 0, 65535, 300}));
    // Fractions outside 0..1 saturate instead of wrapping.
    p->p[0][0] = -1.0f;
    out = run(VX_calcPixelColorExchange, 2, 1, pic, p.get());
    EXPECT_EQ(out[0], 0);     // 2 x 1000 - 20000
    EXPECT_EQ(out[1], 39000); // 2 x 20000 - 1000
    EXPECT_EQ(out[3], 65535); // 2 x 65535
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    out = run(VX_calcPixelColorExchange, 2, 1, pic, p.get());
    // R2 = (R + G) / 4 + B / 2, G3 and B3 follow the same chain.
    EXPECT_NEAR(out[0], (1000 + 20000) / 4.0 + 25000, 1);
    // The mixes run one after another, each on the last one's result. R and G first meet at 10500,
    // R and B then at 30250, and G with that B ends at (10500 + 30250) / 2 = 20375.
    EXPECT_NEAR(out[1], (20000 + 1000) / 4.0 + (25000 + (1000 + 20000) / 4.0) / 2, 1);
}

TEST(ColorMix, BlackTintIsNeutralAndNoStrengthKeepsThePicture)
{
    const auto pic = testpics::pattern(64, 5);
    auto p = block(2);
    p->p[0][0] = 0.0f;
    // A red tint is set on purpose: at strength 0 it must not show.
    p->p[1][2] = 1.0f;
    auto out = run(VX_calcPixelColorMix, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(out[i], through(pic[i])) << i;
    // Full strength with the neutral tint: a grey of about the pixel's luminance.
    p->p[0][0] = 1.0f;
    p->p[1][2] = 0.0f;
    const auto grey = greyRow({0, 10000, 40000});
    out = run(VX_calcPixelColorMix, 3, 1, grey, p.get());
    // The factor is about 0.9983, so 40000 becomes about 39931. The loss is far larger than the
    // tolerance of 2 and belongs to the expected result.
    for (size_t x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[x * 3 + c], grey[x * 3] * (1.0f / (1.0f + 0.001f / 0.57734996f)), 2.0f) << x;
}

TEST(ColorFilter, FilterColourOnTheWheel)
{
    struct Case {
        float hue, intensity;
        float c[3];
    } cases[] = {
        {0.0f, 0.25f, {1.0f, 0.1f, 0.1f}},
        {1.0f, 0.25f, {1.0f, 0.1f, 0.1f}},
        {1.0f / 12.0f, 0.25f, {1.0f, 0.55f, 0.1f}},
        {-1.0f / 12.0f, 0.25f, {1.0f, 0.1f, 0.55f}}, // wraps to 11/12
        {0.5f, 0.25f, {0.1f, 1.0f, 1.0f}},
        {0.3f, 0.0f, {0.5f, 0.5f, 0.5f}},
        {std::numeric_limits<float>::quiet_NaN(), 0.25f, {1.0f, 0.1f, 0.1f}},
        {std::numeric_limits<float>::infinity(), 0.25f, {1.0f, 0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        float f[3];
        VX_colourFilterColour(c.hue, c.intensity, f);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(f[k], c.c[k], 1e-5f) << c.hue << " channel " << k;
    }
}

TEST(ColorFilter, BlackStaysBlackAndFullDecolouringGivesGrey)
{
    const std::vector<uint16_t> pic = {0, 0, 0, 30000, 10000, 5000};
    // Used only as a switch: 0 leaves the layer row alone, any other value fills it and so selects
    // the full task.
    for (int layer : {0, 3}) {
        auto p = block(3);
        p->p[1][0] = 0.25f;
        p->p[2][0] = 1.0f;
        if (layer) {
            p->p[3][0] = 0.0f;
            p->p[3][1] = 99.0f; // full task
        }
        const auto out = run(VX_calcPixelColorFilter, 2, 1, pic, p.get());
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[1], 0);
        // Red filter (1, 0.1, 0.1): Y = (30000 + 1000 + 500) / 1.2.
        for (int c = 3; c < 6; ++c)
            EXPECT_NEAR(out[c], 31500.0f / 1.2f * (layer ? 0.99f : 1.0f) + (layer ? pic[c] * 0.01f : 0.0f), 3.0f)
                << layer << " " << c;
    }
}

} // namespace

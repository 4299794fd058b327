/*
 * Checks the HSL sliders and the variant that acts only around a reference colour. The sliders sit
 * in rows 0 to 2 with 0.5 as neutral; the plain form adds a mask curve in row 3, the other a reach
 * in row 3 and a reference colour in row 4. Expected values include the small offset the colour
 * conversion leaves on greys.
 */
#include "../tone/tone_fixture.h"
#include "colour/VX_calc_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using namespace tonetest;

std::unique_ptr<VX_Params> hslBlock(float h, float s, float v, float mask)
{
    auto p = block(4);
    p->p[0][0] = h, p->p[1][0] = s, p->p[2][0] = v;
    // Six curve points at x = 0, 0.2 up to 1 share one height, so the mask is the same at any
    // pixel value.
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * float(i);
        p->p[3][2 * i + 1] = mask;
    }
    return p;
}

TEST(HSL, NeutralGreysTakeARedCast)
{
    auto p = hslBlock(0.5f, 0.5f, 0.5f, 1.0f);
    const auto out = run(VX_calcPixelHSL, 4, 1, greyRow({655, 66, 65535, 0}), p.get());
    // Green and blue end 0.001 below red and stop at 0: 0.01 becomes 0.009, while 0.001 loses them
    // entirely.
    const float want[4][3] = {{0.01f, 0.009f, 0.009f}, {0.001f, 0.0f, 0.0f}, {1.0f, 0.999f, 0.999f}, {0, 0, 0}};
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[x * 3 + c], want[x][c] * 65535.0f, 3.0f) << x << " " << c;
}

TEST(HSL, SlidersAndMask)
{
    const auto pic = testpics::pattern(64, 5);
    // A zero mask keeps the picture.
    auto p = hslBlock(0.8f, 0.2f, 0.7f, 0.0f);
    auto out = run(VX_calcPixelHSL, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(out[i], through(pic[i])) << i;
    // Value at +100 %: the largest channel becomes 65535.
    p = hslBlock(0.5f, 0.5f, 1.0f, 1.0f);
    out = run(VX_calcPixelHSL, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); i += 3)
        ASSERT_EQ(std::max(out[i], std::max(out[i + 1], out[i + 2])), 65535) << i;
    // Saturation at -100 %: nearly grey at each pixel's own value.
    p = hslBlock(0.5f, 0.0f, 0.5f, 1.0f);
    out = run(VX_calcPixelHSL, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); i += 3) {
        const int v = std::max(pic[i], std::max(pic[i + 1], pic[i + 2]));
        // The tolerance grows with the value because the remaining cast is about a thousandth of
        // it; the 2 covers rounding on dark pixels.
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], v, v * 0.001 + 2) << i;
    }
    // A half turn takes red to cyan; NaN sliders leave the colour.
    p = hslBlock(1.0f, 0.5f, 0.5f, 1.0f);
    out = run(VX_calcPixelHSL, 1, 1, {60000, 0, 0}, p.get());
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[1], 60000, 1);
    EXPECT_NEAR(out[2], 60000, 1);
    p = hslBlock(std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.5f, 1.0f);
    out = run(VX_calcPixelHSL, 1, 1, {60000, 0, 0}, p.get());
    EXPECT_NEAR(out[0], 60000, 1);
}

TEST(AdjustHSL, OnlyNearTheReference)
{
    auto p = block(5);
    p->p[0][0] = 0.75f; // a quarter turn
    p->p[1][0] = p->p[2][0] = 0.5f;
    p->p[3][0] = 1.0f;                                 // A = 0.95: 18 degrees
    p->p[4][2] = 1.0f, p->p[4][3] = p->p[4][4] = 0.0f; // pure red
    // Red itself turns fully (to 90 degrees); green 120 degrees away stays.
    const auto out = run(VX_calcPixelAdjustHSL, 2, 1, {65535, 0, 0, 0, 65535, 0}, p.get());
    // At 90 degrees, halfway between yellow and green, red is half of the full green.
    EXPECT_NEAR(out[0], 32767, 2);
    EXPECT_EQ(out[1], 65535);
    EXPECT_EQ(out[2], 0);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 65535);
    EXPECT_EQ(out[5], 0);
}

} // namespace

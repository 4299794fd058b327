#include "tone/VX_calc_tone.h"
#include "tone_fixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace tonetest;

// Half the pixels at 1000, half at 60000.
std::vector<uint16_t> twoLevels(int n)
{
    std::vector<uint16_t> pic;
    for (int i = 0; i < n; ++i) {
        const uint16_t v = i % 2 ? 60000 : 1000;
        pic.insert(pic.end(), {v, v, v});
    }
    return pic;
}

TEST(WeighedBW, PointsFromTheHistogramStayInTheBlock)
{
    auto p = block(1); // spread 0: a = 5e-05
    p->lummin = p->lummax = -1.0f;
    const auto pic = twoLevels(1000);
    const auto out = run(VX_calcPixelWeighedBW, 1000, 1, pic, p.get());
    EXPECT_FLOAT_EQ(p->lummin, 999.0f / 65535.0f);   // the last level with nothing at or below it
    EXPECT_FLOAT_EQ(p->lummax, 60000.0f / 65535.0f); // the first level holding (almost) everything
    EXPECT_LE(out[0], 2);
    EXPECT_GE(out[3], 65534);

    // Spread at its maximum: a quarter of the values may clip to black.
    auto wide = block(1);
    wide->p[0][0] = 1.0f;
    auto ramp = testpics::pattern(256, 64);
    run(VX_calcPixelWeighedBW, 256, 64, ramp, wide.get());
    EXPECT_NEAR(wide->lummin, 0.25f, 0.01f);
    EXPECT_NEAR(wide->lummax, 1.0f - 0.0625f, 0.01f);

    // Level 0 alone above the fraction: black stays 0.
    auto zero = block(1);
    run(VX_calcPixelWeighedBW, 4, 1, greyRow({0, 0, 30000, 65535}), zero.get());
    EXPECT_EQ(zero->lummin, 0.0f);
}

TEST(WeighedBW, OpacityAloneBlendsInFixedPoint)
{
    const auto pic = twoLevels(64);
    auto p = block(1);
    const uint16_t stretched = run(VX_calcPixelWeighedBW, 64, 1, pic, p.get())[3];
    EXPECT_GE(stretched, 65534);
    p->p[1][1] = 50.0f;
    const auto out = run(VX_calcPixelWeighedBW, 64, 1, pic, p.get());
    EXPECT_EQ(out[3], (60000 * 8192 + stretched * 8192) >> 14);
    // A negative method takes the float blend: the same picture within rounding.
    p->p[1][0] = -2.0f;
    EXPECT_NEAR(run(VX_calcPixelWeighedBW, 64, 1, pic, p.get())[3], out[3], 1);
    // ... and with full opacity the stretch goes straight to the destination.
    p->p[1][1] = 100.0f;
    EXPECT_EQ(run(VX_calcPixelWeighedBW, 64, 1, pic, p.get())[3], stretched);

    // The half stretch: mean of stretched and unprocessed value.
    auto h = block(1);
    EXPECT_EQ(run(VX_calcPixelHalfWeighedBW, 64, 1, pic, h.get())[3], (stretched + 60000) >> 1);
}

TEST(WeighedRGB, BlackPointPerChannel)
{
    // More than 0.01 % zeros in red: red keeps black 0 and gain 1.
    std::vector<uint16_t> pic;
    for (int i = 0; i < 100; ++i)
        pic.insert(pic.end(), {uint16_t(i == 0 ? 0 : 30000 + i), uint16_t(5000 + i), 40000});
    auto p = block(3);
    const auto out = run(VX_calcPixelWeighedRGB, 100, 1, pic, p.get());
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(out[i * 3], through(pic[i * 3]));
    // Green's smallest value 5000: black is the level just below it.
    EXPECT_LE(out[1], 2);
    EXPECT_NEAR(out[3 + 1], 65535.0 / (65535.0 - 4999.0), 2.0);
    // Blue is one level: black just below it, everything far above.
    EXPECT_GE(out[2], 1);

    // Half opacity blends the stretch with the source.
    p->p[3][1] = 50.0f;
    const auto half = run(VX_calcPixelWeighedRGB, 100, 1, pic, p.get());
    EXPECT_NEAR(half[1], (5000 + out[1]) / 2.0, 1.0);
}

} // namespace

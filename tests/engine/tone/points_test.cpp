#include "tone/VX_calc_tone.h"
#include "tone_fixture.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{

using namespace tonetest;

std::vector<uint16_t> allValues()
{
    std::vector<uint16_t> v(65536);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

TEST(BlackWhitePoint, StretchMapsAroundItsThresholds)
{
    auto p = block(-1);
    p->lummin = 0.25f;
    p->lummax = 0.75f;
    const std::vector<uint16_t> in = {0, 16384, 16385, 32768, 49150, 49151, 49152, 65535};
    const std::vector<uint16_t> want = {0, 0, 2, 32768, 65532, 65534, 65535, 65535};
    const auto out = run(VX_calcPixelbwpoint, int(in.size()), 1, greyRow(in), p.get());
    for (size_t i = 0; i < in.size(); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out[i * 3 + c], want[i]) << in[i];

    // No span between the points: the table is the identity.
    p->lummin = p->lummax = 0.5f;
    const auto same = greyRow({0, 257, 40000, 65535});
    EXPECT_EQ(run(VX_calcPixelbwpoint, 4, 1, same, p.get()), same);

    // The half stretch: integer mean of stretched and unprocessed value.
    p->lummin = 0.5f;
    p->lummax = 1.0f;
    const auto half = run(VX_calcPixelhalfbwpoint, 3, 1, greyRow({1, 65535, 49151}), p.get());
    EXPECT_EQ(half[0], 0);
    EXPECT_EQ(half[3], 65535);
    EXPECT_EQ(half[6], (32767 + 49151) >> 1);
}

TEST(BlackWhitePoint, ManualSlidersAtTheirDefaultsPassThroughTheFloatConversion)
{
    auto p = block(2);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    const auto in = allValues();
    const auto out = run(VX_calcPixelmanualbwpoint, 65536, 1, greyRow(in), p.get());
    EXPECT_FLOAT_EQ(p->lummin, 0.0f);
    EXPECT_FLOAT_EQ(p->lummax, 1.0f);
    int lower = 0;
    for (size_t v = 0; v < in.size(); ++v) {
        ASSERT_EQ(out[v * 3], through(uint16_t(v))) << v;
        lower += out[v * 3] != v;
    }
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(out[257 * 3], 256);

    // Sliders move the points: 0.499 x black, 0.501 + 0.499 x white.
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.0f;
    run(VX_calcPixelmanualbwpoint, 2, 1, greyRow({0, 1}), p.get());
    EXPECT_FLOAT_EQ(p->lummin, 0.2495f);
    EXPECT_FLOAT_EQ(p->lummax, 0.501f);
}

TEST(BlackWhitePoint, PerChannelPointsAndBlending)
{
    auto p = block(6);
    // Red: black at 0.499 x 0.5; green untouched; blue: white at 0.501.
    p->p[0][0] = 0.5f, p->p[1][0] = 1.0f;
    p->p[2][0] = 0.0f, p->p[3][0] = 1.0f;
    p->p[4][0] = 0.0f, p->p[5][0] = 0.0f;
    const auto out = run(VX_calcPixelManualRGBpoint, 1, 1, {16351, 30000, 32834}, p.get());
    EXPECT_EQ(out[0], 0);              // below the red black point
    EXPECT_EQ(out[1], through(30000)); // green identity
    EXPECT_EQ(out[2], 65535);          // above the blue white point
    EXPECT_FLOAT_EQ(p->lummin, 0.0f);  // the blue pair stays in the block
    EXPECT_FLOAT_EQ(p->lummax, 0.501f);

    // Half opacity mixes the stretch with the source.
    auto a = block(0);
    a->lummin = 0.5f;
    a->lummax = 1.0f;
    a->p[0][1] = 50.0f;
    const auto mixed = run(VX_calcPixelautomaticbwpoint, 1, 1, greyRow({65535}), a.get());
    EXPECT_EQ(mixed[0], 65535);
    const auto dark = run(VX_calcPixelautomaticbwpoint, 1, 1, greyRow({30000}), a.get());
    EXPECT_NEAR(dark[0], 15000, 1);
}

TEST(BlackWhitePoint, DarkToGreyLiftsOnlyTheShadows)
{
    auto p = block(-1);
    auto in = greyRow({0, 40000});
    in.insert(in.end(), {16384, 0, 0});
    const auto out = run(VX_calcPixeldarktogrey, 3, 1, in, p.get());
    EXPECT_EQ(out[0], 0);              // black stays black
    EXPECT_EQ(out[3], through(40000)); // luminance above 0.5: unchanged
    // A dark red moves towards its grey: red falls, green and blue rise.
    EXPECT_LT(out[6], 16384);
    EXPECT_GT(out[7], 0);
    EXPECT_EQ(out[7], out[8]);
}

} // namespace

// Sepia, negative and posterise.
#include "effects_fixture.h"

#include <cmath>

namespace
{

using namespace effectstest;

// Weights whose 14-bit forms sum to exactly 16384: a grey v has L16 = v.
void exactWeights(VX_Params& p) { p.lumr = 0.25f, p.lumg = 0.5f, p.lumb = 0.25f; }

// Row 0 holds the mask as a flat curve, columns 2 to 4 of row 1 the tone colour, and row 2 the
// layer settings at full opacity.
std::unique_ptr<VX_Params> sepiaBlock(float r, float g, float b, float mask)
{
    auto p = block(2);
    exactWeights(*p);
    flatCurve(*p, 0, mask);
    p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
    return p;
}

TEST(Sepia, ToneColourOnAFullyMaskedWhite)
{
    struct Case {
        const char* what;
        float r, g, b;
        int red, blue, tolerance;
    };
    // With equal tone channels only the scaling shows: 65535 x 16383 / 16384 truncates to 65531,
    // so that case allows no tolerance.
    const Case cases[] = {
        // The tint is scaled by 16383: the toned white comes out a little darker.
        {"white tone", 1.0f, 1.0f, 1.0f, 65531, 65531, 0},
        // Default tone: red clipped, blue at about 0.8333 of white.
        {"default tone", 0.9f, 0.8f, 0.6f, 65535, 54611, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = sepiaBlock(c.r, c.g, c.b, 1.0f);
        const auto out = run(VX_calcPixelSepia, 1, 1, px(65535, 65535, 65535), p.get());
        EXPECT_NEAR(out[0], c.red, c.tolerance);
        EXPECT_NEAR(out[2], c.blue, c.tolerance);
    }
}

TEST(Sepia, MaskZeroKeepsThePicture)
{
    const auto src = testpics::pattern(11, 4);
    auto p = sepiaBlock(0.9f, 0.8f, 0.6f, 0.0f);
    EXPECT_EQ(run(VX_calcPixelSepia, 11, 4, src, p.get()), src) << "reduced: exactly";
    // An opacity just under 100 makes the layer blend run, yet shifts a value by less than one
    // step; what remains is the loss of the float conversion.
    p->p[2][1] = 99.9999f;
    const auto full = run(VX_calcPixelSepia, 11, 4, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(full[i], through(src[i]), 1) << i;
}

TEST(Negative, InvertsEveryChannel)
{
    auto p = block(0);
    const auto out = run(VX_calcPixelNegative, 3, 1, {0, 65535, 1, 65535, 0, 40000, 12345, 32768, 32767}, p.get());
    const std::vector<uint16_t> expect = {65535, 0, 65534, 0, 65535, 25535, 53190, 32767, 32768};
    EXPECT_EQ(out, expect);
    // At half opacity every pixel meets its negative at mid grey.
    p->p[0][1] = 50.0f;
    // A value and its negative add up to 65535, so their mean is 32767.5 for any input, truncated
    // to 32767.
    for (uint16_t v : run(VX_calcPixelNegative, 11, 4, testpics::pattern(11, 4), p.get()))
        ASSERT_EQ(v, 32767);
}

// The gain of a grey value v (luminance x = v / 65535) for the step q.
float gain(uint16_t v, float q)
{
    const float x = float(v) * VX_UNIT16;
    // Subtracting the remainder rounds x down to a multiple of q. For v = 39000 and q = 0.302, x
    // is 0.5951 and the gain 0.302 / 0.5951 x 0.99 + 0.005 = 0.507. Zero is handled apart because
    // it would divide by itself.
    return v == 0 ? 0.0f : ((x - std::fmod(x, q)) / x) * 0.99f + 0.005f;
}

TEST(Posterize, StepsFromTheFinenessSlider)
{
    struct Case {
        float position, step;
    };
    // 19792 and 39584 are the first values past one and two of the coarsest steps, as 0.302 x
    // 65535 = 19791.6 and twice that is 39583.1.
    const std::vector<uint16_t> values = {0, 1, 13107, 19792, 20316, 39584, 52000, 65535};
    for (const Case& c : {Case{0.0f, 0.302f}, Case{1.0f, 0.005f}, Case{0.5f, 0.1535f}}) {
        SCOPED_TRACE(c.position);
        auto p = block(1);
        exactWeights(*p);
        p->p[0][0] = c.position;
        const float step = (-0.3f * c.position + 0.3f) * 0.99f + 0.005f;
        // Ties the formula to the tabulated steps, so a slip in it can't pass unnoticed into the
        // expected values.
        EXPECT_NEAR(step, c.step, 1e-6f);
        const auto out = run(VX_calcPixelPosterize, int(values.size()), 1, greyRow(values), p.get());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(out[i * 3], std::min(65535.0f, float(values[i]) * gain(values[i], step)), 1.0f) << values[i];
        EXPECT_EQ(out[0], 0) << "black stays black";
    }
}

TEST(Posterize, BandsOfTheCoarsestStep)
{
    // The slider stays at 0 from the zeroed block, which gives the step 0.302.
    auto p = block(1);
    exactWeights(*p);
    const auto out = run(VX_calcPixelPosterize, 3, 1, greyRow({13107, 19792, 39000}), p.get());
    EXPECT_EQ(out[0], uint16_t(13107 * 0.005f)) << "below the first step: almost black";
    EXPECT_NEAR(out[3], 19792 * 0.995f, 2.0f) << "on the step: 0.995";
    EXPECT_LT(out[6], 39000 * 0.55f) << "towards the next step the gain falls to about 0.5";
}

} // namespace

// Bleach bypass, underwater and red eyes.
#include "effects_fixture.h"

namespace
{

using namespace effectstest;

// Rows 0 and 1 hold the sliders and row 2 the mask curve, flat at one height so that the weight is
// the same for each luminance. Row 3 is the layer row, with the opacity in column 1.
std::unique_ptr<VX_Params> bleachBlock(float strength, float desaturation, float mask)
{
    auto p = block(3);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f; // a grey's luminance is its value
    p->p[0][0] = strength;
    p->p[1][0] = desaturation;
    flatCurve(*p, 2, mask);
    return p;
}

// At mask 0 the reduced task must return the 16-bit values untouched, whatever strength and
// desaturation say.
TEST(BleachBypass, MaskZeroKeepsThePicture)
{
    const auto src = testpics::pattern(9, 5);
    auto p = bleachBlock(0.7f, 0.4f, 0.0f);
    EXPECT_EQ(run(VX_calcPixelBleachBypass, 9, 5, src, p.get()), src);
    // An opacity just below 100 selects the full task, which works in floats. The picture may then
    // differ by the conversion and one level.
    p->p[3][1] = 99.9999f;
    const auto full = run(VX_calcPixelBleachBypass, 9, 5, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(full[i], through(src[i]), 1) << i;
}

// Without desaturation the masked part is the contrasted colour: the curve
// runs through (0.2, 0.2^(1+s)) and (0.8, 1 - 0.2^(1+s)).
TEST(BleachBypass, ContrastCurveAsAGain)
{
    struct Case {
        float strength;
        uint16_t grey;
        float expect;
    };
    // The greys are 0.2, 0.4, 0.6 and 0.8 of full scale. Strength 0 leaves them alone. Strength 1
    // gives the exponent 2: 0.4 becomes 0.4^2 = 0.16 and, mirrored in the upper half, 0.6 becomes
    // 1 - 0.4^2 = 0.84.
    const Case cases[] = {
        {0.0f, 13107, 0.2f},  {0.0f, 26214, 0.4f},  {1.0f, 13107, 0.04f},
        {1.0f, 26214, 0.16f}, {1.0f, 52428, 0.96f}, {1.0f, 39321, 0.84f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " " << c.grey);
        auto p = bleachBlock(c.strength, 0.0f, 1.0f);
        const auto out = run(VX_calcPixelBleachBypass, 1, 1, px(c.grey, c.grey, c.grey), p.get());
        // The tolerance is about 98 levels of 65535.
        EXPECT_NEAR(out[0], c.expect * 65535.0f, 0.0015f * 65535.0f);
    }
}

// Only the equality of the channels is checked, not the grey level they meet at.
TEST(BleachBypass, FullDesaturationGivesGrey)
{
    auto p = bleachBlock(0.5f, 1.0f, 1.0f);
    const auto out = run(VX_calcPixelBleachBypass, 1, 1, px(50000, 20000, 9000), p.get());
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[1], out[2]);
}

// The loss grows from the top row to the bottom row, so the test looks at the first pixel of both.
TEST(UnderWater, RedGoesFirstWithDepth)
{
    const int w = 3, h = 400;
    const auto src = solidPicture(w, h, 40000, 30000, 20000);
    auto p = block(1);
    const auto shallow = run(VX_calcPixelUnderWater, w, h, src, p.get());
    // Depth 0: the top row keeps everything, the bottom row loses about 30 % of red only.
    EXPECT_EQ(std::vector<uint16_t>(shallow.begin(), shallow.begin() + 3), px(40000, 30000, 20000));
    const size_t bottom = size_t(h - 1) * w * 3;
    EXPECT_NEAR(shallow[bottom], 40000 * 0.7f, 40.0f);
    EXPECT_EQ(shallow[bottom + 1], 30000);
    EXPECT_EQ(shallow[bottom + 2], 20000);
    // Depth 1: red and green gone everywhere, blue kept by a quarter at the top.
    p->p[0][0] = 1.0f;
    const auto deep = run(VX_calcPixelUnderWater, w, h, src, p.get());
    // A quarter of the blue is 20000 / 4 = 5000.
    EXPECT_EQ(std::vector<uint16_t>(deep.begin(), deep.begin() + 3), px(0, 0, 5000));
    EXPECT_EQ(deep[bottom], 0);
    EXPECT_EQ(deep[bottom + 1], 0);
}

// A pixel is judged by the ratio of red to the mean of the other channels. Strength 0 puts the
// threshold at 5 and strength 1 at 0.
TEST(RedEyes, ThresholdFromTheStrength)
{
    struct Case {
        const char* what;
        float strength;
        std::vector<uint16_t> in;
        float red; // expected red 0..1
    };
    const float r6 = 39321.0f / 6553.0f; // red against the mean: just above 6
    // The pull grows by 0.75 per unit of ratio above the threshold and is complete 4/3 above it.
    // Here the weight is about 0.75, so red falls from 39321 to about 14734.
    const float w6 = (r6 - 5.0f) * 0.75f;
    const Case cases[] = {
        {"threshold 5: six times the mean is pulled", 0.0f, px(39321, 6553, 6553),
         ((1.0f - w6) * 39321.0f + w6 * 6553.0f) / 65535.0f},
        {"threshold 5: four times the mean stays", 0.0f, px(26214, 6553, 6553), 26214.0f / 65535.0f},
        {"threshold 0: from 4/3 fully to the mean", 1.0f, px(32768, 19661, 19661), 19661.0f / 65535.0f},
        {"pure red loses its red", 0.0f, px(65535, 0, 0), 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = block(1);
        p->p[0][0] = c.strength;
        const auto out = run(VX_calcPixelRedEyes, 1, 1, c.in, p.get());
        EXPECT_NEAR(out[0], c.red * 65535.0f, 1.0f);
        // Green and blue must come back exactly, since the correction touches red alone.
        EXPECT_EQ(out[1], c.in[1]);
        EXPECT_EQ(out[2], c.in[2]);
        p->p[1][1] = 99.9999f; // the full task in floats
        EXPECT_NEAR(run(VX_calcPixelRedEyes, 1, 1, c.in, p.get())[0], c.red * 65535.0f, 2.0f);
    }
}

} // namespace

/*
 * Runs the basic tools filter on small pictures and compares single channels with values worked
 * out in the test. One helper builds the parameter block: brightness, contrast and gamma in rows 0
 * to 2, and a flat mask curve in row 3 that weights their effect. The tests go from neutral
 * sliders to gamma alone, then contrast and brightness, and end with a half weight.
 */
#include "tone/VX_calc_tone.h"
#include "tone_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace tonetest;

// Sliders at brightness, contrast and gamma; mask curve flat at `mask`.
std::unique_ptr<VX_Params> tools(float b, float k, float g, float mask)
{
    auto p = block(4);
    p->p[0][0] = b;
    p->p[1][0] = k;
    p->p[2][0] = g;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * float(i);
        p->p[3][2 * i + 1] = mask;
    }
    return p;
}

TEST(BasicTools, DefaultsAndAZeroMaskKeepThePicture)
{
    const auto pic = testpics::pattern(100, 7);
    auto p = tools(0.5f, 0.5f, 0.5f, 1.0f);
    auto out = run(VX_calcPixelBasicTools, 100, 7, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i) {
        // The error is one-sided: a result may lose up to two levels but must not rise above the
        // input.
        ASSERT_LE(out[i], pic[i]) << i;
        ASSERT_GE(out[i] + 2, pic[i]) << i; // two float conversions
    }
    // Sliders far from neutral, so only the mask weight of 0 can keep the picture.
    auto none = tools(1.0f, 0.0f, 0.0f, 0.0f);
    out = run(VX_calcPixelBasicTools, 100, 7, pic, none.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(out[i], through(pic[i]));
}

TEST(BasicTools, GammaExponentOfTheSlider)
{
    // The exponents follow e = 1.995 - 1.99 * position, squared where e is above 1: position 0.25
    // gives 1.4975, squared about 2.243.
    struct Case {
        float position, exponent;
    } cases[] = {
        {1.0f, 0.005f}, {0.75f, 0.5025f}, {0.5f, 1.0f}, {0.25f, 1.4975f * 1.4975f}, {0.0f, 1.995f * 1.995f}, // 3.980
    };
    const std::vector<uint16_t> in = {6554, 32768, 58982};
    for (const Case& c : cases) {
        auto p = tools(0.5f, 0.5f, c.position, 1.0f);
        const auto out = run(VX_calcPixelBasicTools, int(in.size()), 1, greyRow(in), p.get());
        for (size_t i = 0; i < in.size(); ++i) {
            const float v = float(in[i]) * VX_UNIT16;
            const float j = float(int(65535.0f * v)) * VX_UNIT16;
            EXPECT_NEAR(out[i * 3], std::pow(j, c.exponent) * 65535.0f, 2.0f) << c.position << " at " << in[i];
        }
    }
}

TEST(BasicTools, ContrastAndBrightnessAroundMidGrey)
{
    const std::vector<uint16_t> in = {0, 20000, 65535};
    auto flat = tools(0.5f, 0.0f, 0.5f, 1.0f); // contrast 0: every channel becomes 0.5
    auto out = run(VX_calcPixelBasicTools, 3, 1, greyRow(in), flat.get());
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_NEAR(out[i * 3], 32767, 1);
    auto bright = tools(1.0f, 0.5f, 0.5f, 1.0f); // brightness +1 saturates
    out = run(VX_calcPixelBasicTools, 3, 1, greyRow(in), bright.get());
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_GE(out[i * 3], 65534);
    // Half weight: the change enters twice, (c + w b) then mixed with c.
    auto half = tools(1.0f, 0.5f, 0.5f, 0.5f);
    out = run(VX_calcPixelBasicTools, 1, 1, greyRow({20000}), half.get());
    const float c = 20000.0f * VX_UNIT16;
    // With w = 0.5 only an eighth of full scale arrives: y = c + 0.25, and mixing again with c
    // leaves c + 0.125, so 20000 becomes about 28192.
    const float y = (c + 0.5f) * 0.5f + c * 0.5f;
    EXPECT_NEAR(out[0], (c * 0.5f + 0.5f * y) * 65535.0f, 3.0f);
}

} // namespace

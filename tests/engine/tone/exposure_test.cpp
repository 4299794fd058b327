/*
 * Checks three exposure filters, the exposure value, the re-exposure between two settings and the
 * synthetic exposure, against formulas written out in the tests. Small helpers build the parameter
 * blocks and rows of grey values, which go through a filter as one-row pictures and are read back
 * from the red channel. For neutral settings the result must equal the plain float conversion. One
 * test calls the exposure value filter by name with a global message hook that has to be restored
 * afterwards.
 */
#include "tone/VX_calc_tone.h"
#include "tone_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace
{

using namespace tonetest;

std::vector<uint16_t> valueRow(int step)
{
    std::vector<uint16_t> v;
    // The counter is an int because a uint16_t would wrap to 0 before reaching 65536 and the loop
    // would not end.
    for (int i = 0; i < 65536; i += step)
        v.push_back(uint16_t(i));
    // White is added for steps that miss it: step 7 ends at 65534. Step 5 reaches it by itself and
    // then holds it twice, which does no harm.
    v.push_back(65535);
    return v;
}

void expectThrough(const std::vector<uint16_t>& values, const std::vector<uint16_t>& out)
{
    // Output has three equal channels per grey value, so index i * 3 picks the red of pixel i.
    for (size_t i = 0; i < values.size(); ++i)
        ASSERT_EQ(out[i * 3], through(values[i])) << values[i];
}

std::unique_ptr<VX_Params> exposure(float ev, float adj)
{
    auto p = block(2);
    p->p[0][0] = ev;
    p->p[1][0] = adj;
    return p;
}

TEST(ExposureValue, NeutralSlidersKeepThePicture)
{
    const auto values = valueRow(7);
    auto p = exposure(0.5f, 0.5f);
    expectThrough(values, run(VX_calcPixelExposureValue, int(values.size()), 1, greyRow(values), p.get()));
}

TEST(ExposureValue, GainAndExponentOfTheCombinedSetting)
{
    // Belichtung at 1.0: c = 1 / 1.1, gain 6, exponent 1 / (1 + 0.5 c^2).
    const float c = 1.0f / 1.1f;
    // This also fixes where white begins: 65535 / 6 is about 10922, so 11500 saturates, while 6554
    // gives 0.6^0.7077, about 0.697.
    const float gain = 1.0f + 5.5f * c, exponent = 1.0f / (1.0f + 0.5f * c * c);
    EXPECT_NEAR(gain, 6.0f, 1e-5f);
    EXPECT_NEAR(exponent, 0.7077f, 1e-3f);
    auto p = exposure(1.0f, 0.5f);
    const std::vector<uint16_t> in = {0, 2000, 6554, 11500, 13107, 65535};
    const auto out = run(VX_calcPixelExposureValue, int(in.size()), 1, greyRow(in), p.get());
    for (size_t i = 0; i < in.size(); ++i) {
        const float want = std::pow(float(in[i]) * VX_UNIT16 * gain, exponent);
        if (want >= 1.0f)
            EXPECT_EQ(out[i * 3], 65535) << in[i];
        else
            EXPECT_NEAR(out[i * 3], want * 65535.0f, 1.0f) << in[i];
    }
    EXPECT_EQ(out[3 * 3], 65535); // above about 0.17 everything saturates
}

TEST(ExposureValue, DarkeningStretchesATenthTowardsTheDarkenedRange)
{
    auto p = exposure(0.0f, 0.0f); // c = -1: gain 1 / 4.75, exponent 2, strength 0.1
    const auto out = run(VX_calcPixelExposureValue, 2, 1, greyRow({0, 65535}), p.get());
    // White darkens to w, about 0.0443. Stretching the range would take it back to 1, and a tenth
    // of that stretch gives 0.9 * 0.0443 + 0.1, about 0.14.
    const float w = std::pow(1.0f / 4.75f, 2.0f);
    EXPECT_EQ(out[0], 0);
    EXPECT_NEAR(out[3], (0.9f * w + 0.1f) * 65535.0f, 2.0f);

    // One colour: hi = lo + 0.001, the level stays at nine tenths of itself.
    const auto flat = run(VX_calcPixelExposureValue, 4, 2, solidPicture(4, 2, 32768, 32768, 32768), p.get());
    // The stretched part is (v - lo) / 0.001 = 0 for a single colour, so only 0.9 * v is left:
    // about 654 instead of 726.
    const float v = std::pow(32768.0f * VX_UNIT16 / 4.75f, 2.0f);
    EXPECT_NEAR(flat[0], 0.9f * v * 65535.0f, 3.0f);
}

// The hook is a plain function without a context argument, so its records need a global.
std::vector<float> g_progress;
void record(int, float f) { g_progress.push_back(f); }

TEST(ExposureValue, BothPassesRunThroughTheProgressRange)
{
    auto p = exposure(0.3f, 0.5f);
    const VX_MessageHook saved = VX_GetMessageHook();
    g_progress.clear();
    VX_SetMessageHook(record);
    auto pic = testpics::pattern(16, 16);
    std::vector<uint16_t> dst(pic.size());
    // EXPECT and not ASSERT, so that a failing call still reaches the line that restores the hook.
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelExposureValue", 16, 16, pic.data(), dst.data(), 6, 0.2f, 0.5f, 6, p.get(), 3),
        VX_SUCCESS);
    VX_SetMessageHook(saved);
    // Stops here on a wrong count, since the next lines index both entries.
    ASSERT_EQ(g_progress.size(), 2u);
    // The range starts at 0.2 and is 0.5 wide, so both passes report its end, 0.7.
    EXPECT_FLOAT_EQ(g_progress[0], 0.7f);
    EXPECT_FLOAT_EQ(g_progress[1], 0.7f);
}

std::unique_ptr<VX_Params> reexpose(float from, float to)
{
    auto p = block(-1);
    p->p[0][0] = from;
    p->p[1][0] = to;
    return p;
}

TEST(ReExpose, ExponentOfTwoSettings)
{
    const auto values = valueRow(5);
    auto same = reexpose(0.3f, 0.3f);
    expectThrough(values, run(VX_calcPixelReExposePicture, int(values.size()), 1, greyRow(values), same.get()));

    // The exponent is ((1.5 - to) / (1.5 - from))^1.3. From 0.5 to 1.0 this is 0.5^1.3, about
    // 0.406, and equal settings give 1.
    struct Case {
        float from, to, exponent;
    } cases[] = {
        {0.5f, 1.0f, std::pow(0.5f, 1.3f)}, // brighter
        {0.5f, 0.0f, std::pow(1.5f, 1.3f)}, // darker
        {0.2f, 0.7f, std::pow(0.8f, 1.3f) / std::pow(1.3f, 1.3f)},
    };
    const std::vector<uint16_t> in = {1, 100, 16384, 40000, 65535};
    for (const Case& c : cases) {
        auto p = reexpose(c.from, c.to);
        const auto out = run(VX_calcPixelReExposePicture, int(in.size()), 1, greyRow(in), p.get());
        for (size_t i = 0; i < in.size(); ++i)
            EXPECT_NEAR(out[i * 3], 65535.0f * std::pow(float(in[i]) * VX_UNIT16, c.exponent), 1.0f)
                << c.from << " -> " << c.to << " at " << in[i];
    }

    // Settings compose: a -> b -> c equals a -> c up to the truncation of the middle step.
    const auto pic = testpics::pattern(50, 3);
    // Exponents multiply, so the middle setting cancels: (0.9 / 1.1) * (0.6 / 0.9) = 0.6 / 1.1.
    auto ab = reexpose(0.4f, 0.6f), bc = reexpose(0.6f, 0.9f), ac = reexpose(0.4f, 0.9f);
    const auto twice =
        run(VX_calcPixelReExposePicture, 50, 3, run(VX_calcPixelReExposePicture, 50, 3, pic, ab.get()), bc.get());
    const auto once = run(VX_calcPixelReExposePicture, 50, 3, pic, ac.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(twice[i], once[i], 3) << pic[i];
}

TEST(SyntheticExpose, BrighteningAndDarkeningByLuminance)
{
    const auto values = valueRow(11);
    auto neutral = reexpose(0.5f, 0.0f);
    expectThrough(values,
                  run(VX_calcPixelSyntheticExposePicture, int(values.size()), 1, greyRow(values), neutral.get()));

    auto bright = reexpose(1.0f, 0.0f); // d = 1: x = 1/3, offset 0.5
    const auto b = run(VX_calcPixelSyntheticExposePicture, 3, 1, greyRow({65535, 3277, 0}), bright.get());
    EXPECT_EQ(b[0], 65535);
    const float c = 3277.0f * VX_UNIT16;
    // The added 0.001 keeps black away from a luminance of 0, where the negative power below would
    // be infinite.
    const float L = bright->lumr * c + bright->lumg * c + bright->lumb * c + 0.001f;
    // The gain is a power of the luminance, shared by the channels, and the luminance is first cut
    // to a whole 16-bit level. With weights summing to 1, L is about 0.051, the gain about 7.3 and
    // the result about 0.86.
    const float f = std::pow(float(int(L * 65535.0f)) * VX_UNIT16, 1.0f / 3.0f - 1.0f);
    EXPECT_NEAR(b[3], (c * f + 0.5f) * 65535.0f, 2.0f);
    EXPECT_EQ(b[6], 32767); // black uses entry 65 and gets the offset

    auto dark = reexpose(0.0f, 0.0f); // d = 1: x = 3, offset -0.125
    // The offset would take black to -0.125, so it is held at 0; white comes to 0.875, about level
    // 57343.
    const auto d = run(VX_calcPixelSyntheticExposePicture, 2, 1, greyRow({0, 65535}), dark.get());
    EXPECT_EQ(d[0], 0);
    EXPECT_NEAR(d[3], (1.0f - 0.125f) * 65535.0f, 40.0f); // white: table entry near 1
}

} // namespace

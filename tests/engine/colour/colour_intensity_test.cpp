#include "../tone/tone_fixture.h"
#include "colour/VX_calc_colour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

using namespace tonetest;

void flatMask(VX_Params& p, float mask)
{
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = mask;
    }
}

// The lifted value of a channel the filter leaves alone.
uint16_t lift(uint16_t v) { return uint16_t(65535.0f * (float(v) * VX_UNIT16 * 0.999f + 0.001f)); }

TEST(ColorIntensity, ExponentOfTheSlider)
{
    struct Case {
        float position, exponent;
    } cases[] = {{0.0f, 0.0f},  {0.4f, 1.0f},  {0.5f, 1.25f}, {0.5625f, 1.875f},
                 {1.0f, 6.25f}, {-3.0f, 0.0f}, {7.0f, 6.25f}, {std::numeric_limits<float>::quiet_NaN(), 1.25f}};
    for (const Case& c : cases)
        EXPECT_NEAR(VX_colourIntensityExponent(c.position), c.exponent, 1e-5f) << c.position;
}

TEST(ColorIntensity, BlackLiftsAndGreyStaysGrey)
{
    for (auto driver : {VX_calcPixelColorIntensity, VX_calcPixelColorVibrance})
        for (float mask : {0.0f, 1.0f}) {
            auto p = block(2);
            p->p[0][0] = 0.8f;
            flatMask(*p, mask);
            const auto grey = greyRow({0, 12000, 40000, 65535});
            const auto out = run(driver, 4, 1, grey, p.get());
            EXPECT_EQ(out[0], 65);
            for (size_t i = 0; i < out.size(); ++i)
                EXPECT_NEAR(out[i], lift(grey[i]), 2) << mask << " " << i;
        }
}

TEST(ColorIntensity, PositionZeroTurnsGrey)
{
    auto p = block(2);
    p->p[0][0] = 0.0f;
    flatMask(*p, 1.0f);
    const std::vector<uint16_t> pic = {60000, 20000, 1000};
    const auto out = run(VX_calcPixelColorIntensity, 1, 1, pic, p.get());
    float mean = 0;
    for (uint16_t v : pic)
        mean += lift(v) / 3.0f;
    for (uint16_t v : out)
        EXPECT_NEAR(v, mean, 2.0f);
    // A zero mask leaves the lifted picture.
    flatMask(*p, 0.0f);
    const auto kept = run(VX_calcPixelColorIntensity, 1, 1, pic, p.get());
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(kept[c], lift(pic[c]), 1);
}

TEST(ColorVibrance, WeightByHueAndSaturation)
{
    const float blue[3] = {0.001f, 0.001f, 1.0f};
    EXPECT_NEAR(VX_colourVibranceWeight(1.25f, blue), 1.0f - 0.5f * (std::sqrt(30.0f / 180.0f) + 0.999f), 1e-4f);
    EXPECT_NEAR(VX_colourVibranceWeight(1.25f, blue), 0.296f, 2e-3f);
    const float orange[3] = {1.0f, 0.5005f, 0.001f}; // hue 30
    EXPECT_NEAR(VX_colourVibranceWeight(1.25f, orange), 0.0f, 2e-3f);
    // Below 0.5 the weight spares saturation only.
    EXPECT_NEAR(VX_colourVibranceWeight(0.0f, blue), 1.0f - 0.6f * 0.999f * 0.999f, 1e-4f);
    const float grey[3] = {0.5f, 0.5f, 0.5f};
    EXPECT_NEAR(VX_colourVibranceWeight(0.0f, grey), 1.0f, 1e-4f);
}

// Pseudo-random pixels with greys, black, white and hues on both sides of 30
// degrees mixed in, so that every branch of the weight meets vector lanes.
std::vector<uint16_t> vibrancePicture(int w, int h)
{
    std::vector<uint16_t> p = testpics::pattern(w, h, 77);
    const uint16_t special[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {30000, 30000, 30000}, {65535, 32767, 0},
                                   {65535, 32800, 0}, {65535, 32700, 0},     {0, 65535, 0},         {0, 0, 65535},
                                   {65535, 0, 65535}, {40000, 40000, 100},   {100, 40000, 40000},   {20, 10, 30}};
    for (size_t i = 0, k = 0; i + 3 <= p.size(); i += 3 * 5, ++k)
        std::copy(special[k % std::size(special)], special[k % std::size(special)] + 3, p.begin() + i);
    return p;
}

// Whole rows go through in stretches of vector lanes: the hashes were recorded
// from the pixel-by-pixel form and must not move, for both weight forms (the
// slider below and above its middle), a flat and a sloped mask, widths short
// of one stretch and past several, out of place and in place.
TEST(ColorVibrance, StretchesKeepEveryBit)
{
    const struct {
        int w, h;
        float position;
        bool sloped;
        uint64_t hash;
    } cases[] = {
        {5, 3, 0.1f, false, 0xe37ec1c415fa6fa1ull},   {5, 3, 0.7f, true, 0xd14c07e3e83f98f2ull},
        {300, 4, 0.1f, true, 0xb0f06e86d96933eaull},  {300, 4, 0.7f, false, 0xc9fe1be8aff44d8eull},
        {1031, 2, 0.7f, true, 0x23fba1aa74a36ccfull}, {1031, 2, 0.3f, false, 0x240c060aab6698e8ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " position " << c.position);
        auto p = block(2);
        p->p[0][0] = c.position;
        flatMask(*p, 0.9f);
        if (c.sloped)
            for (int i = 0; i < 6; ++i)
                p->p[1][2 * i + 1] = 0.15f * float(i) + 0.1f;
        const std::vector<uint16_t> src = vibrancePicture(c.w, c.h);
        const auto out = run(VX_calcPixelColorVibrance, c.w, c.h, src, p.get());
        const uint64_t hash = testpics::checksum(out.data(), out.size() * 2);
        EXPECT_EQ(hash, c.hash);
        std::vector<uint16_t> inPlace = src;
        {
            const AsEntryPoint entry;
            EXPECT_EQ(
                VX_calcPixelColorVibrance(unsigned(c.w), unsigned(c.h), inPlace.data(), inPlace.data(), 6, 6, p.get()),
                VX_SUCCESS);
        }
        EXPECT_EQ(inPlace, out);
    }
}

TEST(ColorSolarize, TriangleOfTheLuminance)
{
    auto p = block(1);
    const std::vector<uint16_t> pic = {0, 0, 0, 40000, 20000, 10000, 30000, 30000, 30000};
    auto out = run(VX_calcPixelColorSolarize, 3, 1, pic, p.get());
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 0);
    // Position 0: the largest channel becomes 0.999 x the luminance.
    const float l = p->lumr * 40000 + p->lumg * 20000 + p->lumb * 10000;
    EXPECT_NEAR(out[3], 0.999f * l, 2.0f);
    EXPECT_NEAR(out[4], 0.999f * l / 2, 2.0f);
    EXPECT_NEAR(out[8], 0.999f * 30000, 2.0f);
    // Position 1: up and down three times; a grey of 0.5 sits at 2.9995 - 2 -> 0.9995.
    p->p[0][0] = 1.0f;
    out = run(VX_calcPixelColorSolarize, 3, 1, greyRow({0, 32768, 65535}), p.get());
    EXPECT_NEAR(out[3], 65535 * 0.99955f, 20.0f);
    // Weights summing above 1: output still defined.
    p->lumr = p->lumg = p->lumb = 2.0f;
    run(VX_calcPixelColorSolarize, 3, 1, greyRow({0, 32768, 65535}), p.get());
}

} // namespace

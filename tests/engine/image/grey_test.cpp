#include "VX_calc.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Grey of a single pixel through the converter.
uint16_t greyOf(int mode, uint16_t r, uint16_t g, uint16_t b, float hue, float intensity)
{
    auto src = solidPicture(1, 1, r, g, b);
    std::vector<uint16_t> dst(3, 7);
    VX_UI_calcGreyConversion(mode, src.data(), dst.data(), 1, 1, hue, intensity);
    EXPECT_EQ(dst[0], dst[1]);
    EXPECT_EQ(dst[1], dst[2]);
    return dst[0];
}

TEST(GreyConversion, ModesAndFilterWheel)
{
    struct Case {
        int mode;
        uint16_t r, g, b;
        float hue, intensity;
        uint16_t expected;
    };
    const Case cases[] = {
        // Intensity 0: neutral weights, mode 1 is the plain mean for any hue.
        {1, 30000, 10000, 2000, 0.0f, 0.0f, 14000},
        {1, 30000, 10000, 2000, 3.7f, 0.0f, 14000},
        // Red filter: (R + 0.1 G + 0.1 B) / 1.2.
        {1, 50001, 1000, 0, 0.0f, 1.0f, 41750},
        // Hue 0.5 halfway red-yellow: weights (1, 0.55, 0.1).
        {2, 10000, 20000, 40000, 0.5f, 1.0f, 11000},
        // Hue 5.5 mixes magenta and red: weights (1, 0.1, 0.55).
        {2, 0, 0, 40000, 5.5f, 1.0f, 22000},
        // Hue 6 is hue 0, and the wheel wraps for negative positions (-0.5 is 5.5).
        {1, 50001, 1000, 0, 6.0f, 1.0f, 41750},
        {2, 0, 0, 40000, -0.5f, 1.0f, 22000},
        // Mode 2 of white through the red filter stays white.
        {2, 65535, 65535, 65535, 0.0f, 1.0f, 65535},
        // Mode 3: mid-range of the weighted channels, neutral 0.5 each.
        {3, 40000, 10000, 20000, 0.0f, 0.0f, 12500},
        // Mode 4: Rec. 601 weights over the sum of filter weights (1.5 when neutral).
        {4, 30001, 30001, 30001, 0.0f, 0.0f, 10000},
        // Intensity 5 on red gives weights (3, -1.5, -1.5): their sum 0 divides by 1 instead.
        {1, 1000, 0, 0, 0.0f, 5.0f, 3000},
        {1, 1000, 1000, 1000, 0.0f, 5.0f, 0},
        // Negative grey values clamp to 0, values above 65535 to 65535.
        {1, 0, 1000, 0, 0.0f, 5.0f, 0},
        {2, 30000, 0, 0, 0.0f, 5.0f, 65535},
        // A NaN intensity gives NaN weights; the grey is defined (0), and a NaN hue reads as 0.
        {1, 1000, 1000, 1000, 0.0f, std::nanf(""), 0},
        {1, 50001, 1000, 0, std::nanf(""), 1.0f, 41750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " hue " << c.hue << " intensity " << c.intensity);
        EXPECT_EQ(greyOf(c.mode, c.r, c.g, c.b, c.hue, c.intensity), c.expected);
    }
}

TEST(GreyConversion, InPlaceOverBandsAndInvalidModes)
{
    const int w = 7, h = 45; // more rows than bands, rows not divisible by the band count
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = uint16_t((i * 2654435761u) & 0xffff);
    const auto original = pic;

    for (int mode : {0, 5, -1}) {
        VX_UI_calcGreyConversion(mode, pic.data(), pic.data(), w, h, 1.0f, 1.0f);
        EXPECT_EQ(pic, original) << "mode " << mode;
    }

    VX_UI_calcGreyConversion(2, pic.data(), pic.data(), w, h, 2.0f, 1.0f); // green filter
    for (size_t i = 0; i < pic.size(); i += 3) {
        const float g = std::max({0.1f * original[i], float(original[i + 1]), 0.1f * original[i + 2]});
        ASSERT_EQ(pic[i], uint16_t(g)) << "pixel " << i / 3;
        ASSERT_EQ(pic[i + 1], pic[i]);
        ASSERT_EQ(pic[i + 2], pic[i]);
    }

    // Null pictures and empty sizes are ignored.
    VX_UI_calcGreyConversion(1, nullptr, pic.data(), w, h, 0.0f, 1.0f);
    VX_UI_calcGreyConversion(1, pic.data(), nullptr, w, h, 0.0f, 1.0f);
    VX_UI_calcGreyConversion(1, pic.data(), pic.data(), 0, h, 0.0f, 1.0f);
}

class LuminanceFromPicture : public testing::Test
{
protected:
    void SetUp() override { VX_UI_GetLuminanzConvRGB(&saved[0], &saved[1], &saved[2]); }
    void TearDown() override { VX_UI_SetLuminanzConvRGB(saved[0], saved[1], saved[2]); }
    void expectWeights(float r, float g, float b)
    {
        float w[3];
        VX_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
        EXPECT_NEAR(w[0], r, 1e-5f);
        EXPECT_NEAR(w[1], g, 1e-5f);
        EXPECT_NEAR(w[2], b, 1e-5f);
    }
    float saved[3];
};

TEST_F(LuminanceFromPicture, GreyAndPureRedInBothForms)
{
    for (int parallel : {0, 1}) {
        SCOPED_TRACE(parallel ? "parallel" : "serial");
        auto grey = solidPicture(33, 17, 20000, 20000, 20000);
        VX_UI_SetLuminanceRGBFromBuffer(grey.data(), 33, 17, parallel);
        expectWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);

        auto red = solidPicture(33, 17, 65535, 0, 0);
        VX_UI_SetLuminanceRGBFromBuffer(red.data(), 33, 17, parallel);
        expectWeights(1.0f, 0.0f, 0.0f);
    }
}

TEST_F(LuminanceFromPicture, SamplesOnlyTheGrid)
{
    // Red on the sampled columns (every 2nd / 4th), blue elsewhere: only red is seen.
    for (int parallel : {0, 1}) {
        SCOPED_TRACE(parallel ? "parallel" : "serial");
        const int w = 16, h = 16, step = parallel ? 2 : 4;
        auto pic = solidPicture(w, h, 0, 0, 65535);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; x += step) {
                uint16_t* p = &pic[(size_t(y) * w + x) * 3];
                p[0] = 65535;
                p[2] = 0;
            }
        VX_UI_SetLuminanceRGBFromBuffer(pic.data(), w, h, parallel);
        expectWeights(1.0f, 0.0f, 0.0f);
    }
}

TEST_F(LuminanceFromPicture, MixedColoursSharpenTowardsTheStrongest)
{
    // Means (0.4, 0.35, 0.25) / 1: all above 0.2, so the power step runs and
    // the weights drift apart while keeping their order and sum.
    auto pic = solidPicture(8, 8, 26214, 22937, 16384);
    VX_UI_SetLuminanceRGBFromBuffer(pic.data(), 8, 8, 1);
    float w[3];
    VX_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);
    EXPECT_GT(w[0], 0.4f);
    EXPECT_LT(w[2], 0.25f);
    EXPECT_GT(w[0], w[1]);
    EXPECT_GT(w[1], w[2]);
    EXPECT_NEAR(w[0] + w[1] + w[2], 1.0f, 1e-5f);
}

TEST_F(LuminanceFromPicture, NoUsableSamplesGiveNeutralWeights)
{
    VX_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    VX_UI_SetLuminanceRGBFromBuffer(nullptr, 10, 10, 1);
    expectWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);

    // A black picture has mid-tone weight 0 everywhere: no usable samples.
    VX_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    auto black = solidPicture(10, 10, 0, 0, 0);
    VX_UI_SetLuminanceRGBFromBuffer(black.data(), 10, 10, 1);
    expectWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);

    VX_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    VX_UI_SetLuminanceRGBFromBuffer(black.data(), 0, 0, 0);
    expectWeights(1.0f / 3, 1.0f / 3, 1.0f / 3);
}

TEST_F(LuminanceFromPicture, WidthOneSamplesColumnZero)
{
    auto pic = solidPicture(1, 9, 0, 65535, 0);
    VX_UI_SetLuminanceRGBFromBuffer(pic.data(), 1, 9, 1);
    expectWeights(0.0f, 1.0f, 0.0f);
}

} // namespace

/*
 * Checks the scalar helpers, texel lookup, colour conversions, random generators, sorts and curves
 * declared by the engine. Results are compared with hand-worked numbers, with a second calculation
 * written in wider arithmetic or taken from the spline reference header, or with the input after a
 * round trip. Exact comparison is used where the precise value is part of the contract, and a
 * tolerance where float rounding may differ. The luminance weights and random seeds are
 * engine-wide state, so a test that sets them has to put the old values back. Both quicksorts go
 * through one function pointer and one table of cases, which keeps their requirements identical.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include "spline_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace
{

TEST(MathScalars, RoundingSignClampAndNormalize)
{
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The last rows defeat a plain
    // "add 0.5 and truncate" in float: 0.49999997 + 0.5 rounds up to 1.0, and 8388609 + 0.5 is a
    // tie that rounds to 8388610.
    struct F2Int {
        float x;
        int expected;
    } f2int[] = {{2.5f, 3},   {-2.5f, -3},      {-0.4f, 0},        {0.49f, 0},           {1.5f, 2},
                 {-1.6f, -2}, {0.49999997f, 0}, {-0.49999997f, 0}, {8388609.0f, 8388609}};
    for (const auto& c : f2int)
        EXPECT_EQ(VX_f2int(c.x), c.expected) << c.x;

    EXPECT_EQ(VX_sign(0.0f), 0.0f);
    EXPECT_EQ(VX_sign(-0.0f), 0.0f);
    EXPECT_EQ(VX_sign(3.0f), 1.0f);
    EXPECT_EQ(VX_sign(-3.0f), -1.0f);
    // NaN is neither equal to nor greater than zero, yet callers get -1 here, not 0 or NaN.
    EXPECT_EQ(VX_sign(NAN), -1.0f);

    // NaN passes through the float clamp, so a caller can't rely on the result lying within the
    // limits.
    EXPECT_TRUE(std::isnan(VX_clamp(NAN, 0.0f, 1.0f)));
    EXPECT_EQ(VX_clamp(-1.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(VX_clamp(2.0f, 0.0f, 1.0f), 1.0f);
    // The upper limit is inclusive: 10 stays 10, so clamping an index needs size - 1 as the limit.
    EXPECT_EQ(VX_iclamp(10, 0, 10), 10);
    EXPECT_EQ(VX_iclamp(-5, 0, 10), 0);
    EXPECT_EQ(VX_iclamp(9, 0, 10), 9);

    float a = 1.0f, b = 2.0f;
    VX_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);

    // A zero vector has no direction, so a fixed one of nearly unit length is expected instead of
    // a division by zero. The comparison is exact: 1/sqrt(3) computed in float is about 0.57735026
    // and would not match 0.57734996.
    const float3 zero = VX_normalize({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(zero.x, 0.57734996f);
    EXPECT_EQ(zero.y, 0.57734996f);
    EXPECT_EQ(zero.z, 0.57734996f);
    const float3 n = VX_normalize({3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.z, 0.8f);
    EXPECT_FLOAT_EQ(VX_length({3.0f, 0.0f, 4.0f}), 5.0f);
    EXPECT_FLOAT_EQ(VX_log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(VX_logb(81.0f, 3.0f), 4.0f);
}

TEST(MathScalars, LuminanceUsesCurrentWeights)
{
    float r, g, b;
    // The weights are shared by the whole engine, so they are read before being replaced;
    // otherwise later tests would compute with 0.5, 0.25, 0.25.
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    VX_UI_SetLuminanzConvRGB(0.5f, 0.25f, 0.25f);
    // 0.5 * 1.0 + 0.25 * 0.0 + 0.25 * 0.4 = 0.6; the three weights differ from channel to channel
    // only as far as red, which is why green is 0 and blue 0.4.
    EXPECT_FLOAT_EQ(VX_dotLum({1.0f, 0.0f, 0.4f}), 0.6f);
    VX_UI_SetLuminanzConvRGB(r, g, b);
    // White returns the sum of the weights, which shows that the restored values are in use again.
    EXPECT_FLOAT_EQ(VX_dotLum({1.0f, 1.0f, 1.0f}), r + g + b);
}

TEST(MathScalars, TexelLookupClampsIntoThePicture)
{
    // 3 x 2 picture; texel (x, y) holds (10y + x, -1, 1).
    std::vector<float> rgb;
    // Holds the same numbers as the red channel of rgb, so one expected value serves both lookups.
    std::vector<float> grey;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            rgb.insert(rgb.end(), {float(10 * y + x), -1.0f, 1.0f});
            grey.push_back(float(10 * y + x));
        }
    // Coordinates truncate and then stay within the picture: (1.9, 0) reads x = 1, and (-0.5, 1.2)
    // reads x = 0, y = 1, giving 10. 1e30 doesn't fit an int, so it has to be limited before
    // conversion; NaN counts as 0.
    struct Case {
        float x, y;
        float expected;
    } cases[] = {
        {0.0f, 0.0f, 0.0f},  {1.9f, 0.0f, 1.0f},   {2.0f, 1.0f, 12.0f},   {-5.0f, -5.0f, 0.0f}, {9.0f, 0.5f, 2.0f},
        {1.0f, 7.0f, 11.0f}, {-0.5f, 1.2f, 10.0f}, {1e30f, 1e30f, 12.0f}, {NAN, NAN, 0.0f},
    };
    for (const auto& c : cases) {
        const float3 t = VX_tex2D(rgb.data(), c.x, c.y, 3.0f, 2.0f);
        EXPECT_EQ(t.x, c.expected) << c.x << "," << c.y;
        EXPECT_EQ(t.y, -1.0f);
        // The fractional size 3.9 x 2.2 must act as 3 x 2. Rounding the width up to 4 would shift
        // the rows and allow x = 3.
        EXPECT_EQ(VX_val2D(grey.data(), c.x, c.y, 3.9f, 2.2f), c.expected) << c.x << "," << c.y;
    }
    // A picture without pixels has no texel to read.
    EXPECT_EQ(VX_val2D(grey.data(), 0.0f, 0.0f, 0.0f, 2.0f), 0.0f);
    // A null picture answers 0 without being read, even though the size given is not empty.
    EXPECT_EQ(VX_tex2D(nullptr, 0.0f, 0.0f, 3.0f, 2.0f).x, 0.0f);
}

TEST(MathColour, RgbToHsv)
{
    // For (0.2, 0.4, 0.8) the spread is 0.6, so s = 0.6 / 0.8 = 0.75 and h = (4 + (0.2 - 0.4) /
    // 0.6) / 6 = 0.6111. For (1, 0, 0.5) the red sector gives -0.5, which must wrap to 5.5 / 6 =
    // 11/12.
    struct Case {
        float r, g, b;
        float h, s, v;
    } cases[] = {
        {0.5f, 0.5f, 0.5f, 0.0f, 0.002f, 0.5f},      // grey keeps the tiny guard saturation
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},        //
        {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},        //
        {0.0f, 0.0f, 1.0f, 2.0f / 3.0f, 1.0f, 1.0f}, //
        {0.0f, 1.0f, 0.0f, 1.0f / 3.0f, 1.0f, 1.0f}, //
        {1.0f, 0.0f, 0.5f, 11.0f / 12.0f, 1.0f, 1.0f}, {0.2f, 0.4f, 0.8f, 0.6111111f, 0.75f, 0.8f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        VX_UI_RGBtoHSV(&h, &s, &v, c.r, c.g, c.b);
        EXPECT_NEAR(h, c.h, 1e-6) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_NEAR(v, c.v, 1e-6);
    }
}

TEST(MathColour, HsvAndHslRoundTrips)
{
    // The colours cover each channel as the largest, and ties for the largest (0.6, 0.6 and 0.5,
    // 0.5). The second one has blue above green, so its hue lies just below 1 and needs the wrap.
    const float colours[][3] = {{0.2f, 0.4f, 0.8f}, {0.9f, 0.1f, 0.3f},  {0.3f, 0.7f, 0.2f},
                                {0.6f, 0.6f, 0.1f}, {0.05f, 0.5f, 0.5f}, {0.8f, 0.3f, 0.9f}};
    for (const auto& c : colours) {
        float h, s, v, r, g, b;
        VX_UI_RGBtoHSV(&h, &s, &v, c[0], c[1], c[2]);
        VX_UI_HSVtoRGB(&r, &g, &b, h, s, v);
        EXPECT_NEAR(r, c[0], 1e-5);
        EXPECT_NEAR(g, c[1], 1e-5);
        EXPECT_NEAR(b, c[2], 1e-5);
        float l;
        // h and s are filled again because saturation differs between the models: for (0.2, 0.4,
        // 0.8) it is 0.75 in HSV but 0.6 in HSL. Passing the HSV value on to the HSL conversion
        // would give another colour.
        VX_UI_RGBtoHSL(&h, &s, &l, c[0], c[1], c[2]);
        VX_UI_HSLtoRGB(&r, &g, &b, h, s, l);
        EXPECT_NEAR(r, c[0], 1e-5);
        EXPECT_NEAR(g, c[1], 1e-5);
        EXPECT_NEAR(b, c[2], 1e-5);
    }
}

TEST(MathColour, HsvAndHslEdges)
{
    // A hue of 1 (or outside 0..1) has no sector: the outputs are left as they were.
    float r = -7.0f, g = -8.0f, b = -9.0f;
    // The starting values lie outside the colour range, so any write to an output would show.
    VX_UI_HSVtoRGB(&r, &g, &b, 1.0f, 0.5f, 0.5f);
    EXPECT_EQ(r, -7.0f);
    EXPECT_EQ(g, -8.0f);
    EXPECT_EQ(b, -9.0f);
    VX_UI_HSVtoRGB(&r, &g, &b, NAN, 0.5f, 0.5f);
    EXPECT_EQ(r, -7.0f);
    // With saturation 0 the hue has no influence, and the outputs take the value 0.25.
    VX_UI_HSVtoRGB(&r, &g, &b, 0.7f, 0.0f, 0.25f);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(b, 0.25f);

    float h, s, l;
    VX_UI_RGBtoHSL(&h, &s, &l, 1.0f, 0.0f, 0.5f);
    EXPECT_NEAR(h, 0.9166667f, 1e-6);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_FLOAT_EQ(l, 0.5f);
    VX_UI_RGBtoHSL(&h, &s, &l, 0.4f, 0.4f, 0.4f);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_FLOAT_EQ(l, 0.4f);
    // Light colours take the 2 - max - min branch.
    VX_UI_RGBtoHSL(&h, &s, &l, 1.0f, 0.8f, 0.8f);
    // max 1.0 and min 0.8 give 0.2 / (2 - 1.8) = 1; dividing by max + min instead would give about
    // 0.11.
    EXPECT_NEAR(s, 1.0f, 1e-6);
    EXPECT_NEAR(l, 0.9f, 1e-6);
    // Colours outside 0..1 whose max + min is 0 get a finite saturation.
    VX_UI_RGBtoHSL(&h, &s, &l, 0.5f, -0.5f, 0.0f);
    // max 0.5 and min -0.5 sum to 0, which as a plain divisor would give infinity.
    EXPECT_TRUE(std::isfinite(s));

    // The last argument wraps by one turn: -0.9 becomes 0.1, on the rising ramp, giving 0.2 + 0.36
    // = 0.56. Below, 0.4 lies on the plateau at 0.8, 0.6 on the falling ramp at 0.44, and 1.8
    // wraps to 0.8, where the low value 0.2 holds.
    EXPECT_FLOAT_EQ(VX_hue2rgb(0.2f, 0.8f, -0.9f), 0.2f + 0.6f * 6.0f * 0.1f);
    EXPECT_FLOAT_EQ(VX_hue2rgb(0.2f, 0.8f, 0.4f), 0.8f);
    EXPECT_FLOAT_EQ(VX_hue2rgb(0.2f, 0.8f, 0.6f), 0.2f + 0.6f * (2.0f / 3.0f - 0.6f) * 6.0f);
    EXPECT_FLOAT_EQ(VX_hue2rgb(0.2f, 0.8f, 1.8f), 0.2f);
}

TEST(MathColour, TemperatureWhite)
{
    // Limits a channel on the 0..255 scale, brings it to 0..1 and squares it. The limit comes
    // first, since squaring a negative result would make it positive: at 700 K the red formula
    // gives about -1968 and must end as 0.
    auto sq = [](double v) { return float(std::pow(std::clamp(v, 0.0, 255.0) / 255.0, 2.0)); };
    struct Case {
        float k;
        float r, g, b;
    } cases[] = {
        // 6500 K: red from the power formula, green still from the logarithm.
        {6500.0f, 1.0f, sq(std::log(6500.0) * 100.04 - 623.6), 1.0f},
        {10000.0f, sq(56100000.0 * std::pow(10000.0, -1.5) + 148), sq(35200000.0 * std::pow(10000.0, -1.5) + 184),
         1.0f},
        {2000.0f, 1.0f, sq(std::log(2000.0) * 100.04 - 623.6), sq(std::log(2000.0) * 194.18 - 1448.6)},
        {700.0f, sq(std::log(700.0) * 36.09 - 2204), sq(std::log(700.0) * 100.04 - 623.6), 0.0f},
        // No logarithm for temperatures below zero: black rather than NaN.
        {-100.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // -1 can't be a valid channel, so an output left unwritten fails the comparison.
        float r = -1, g = -1, b = -1;
        VX_UI_GetRGBFromTemperatur(&r, &g, &b, c.k);
        EXPECT_NEAR(r, c.r, 2e-4) << c.k;
        EXPECT_NEAR(g, c.g, 2e-4) << c.k;
        EXPECT_NEAR(b, c.b, 2e-4) << c.k;
    }
    float g = -1.0f;
    // Null outputs are skipped, so a caller may ask for one channel alone.
    VX_UI_GetRGBFromTemperatur(nullptr, &g, nullptr, 6500.0f);
    EXPECT_NEAR(g, cases[0].g, 2e-4);
}

TEST(MathColour, WhiteValueFromTemperatureOrPicture)
{
    float r, g, b, tr, tg, tb;
    // A positive temperature decides the result without a picture; exact equality requires the
    // same calculation as the direct conversion.
    VX_UI_GetWhiteValue(nullptr, &r, &g, &b, 4500.0f, 0.0f, 0.0f);
    VX_UI_GetRGBFromTemperatur(&tr, &tg, &tb, 4500.0f);
    EXPECT_EQ(r, tr);
    EXPECT_EQ(g, tg);
    EXPECT_EQ(b, tb);

    // 10 x 9 picture: only the sampled pixels (every fourth of every fourth row) carry colour.
    const int w = 10, h = 9;
    // The other pixels stay black, so sampling even one of them would pull the average below the
    // expected values.
    std::vector<uint16_t> pic(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            uint16_t* p = &pic[(size_t(y) * w + x) * 3];
            p[0] = 65535;
            p[1] = 32768;
            p[2] = 13107;
        }
    // The negative temperature selects the picture. Nine samples at x and y = 0, 4, 8 agree, so
    // the result is the square of one sample: 13107 / 65535 = 0.2 gives 0.04 for blue.
    VX_UI_GetWhiteValue(pic.data(), &r, &g, &b, -1.0f, float(w), float(h));
    EXPECT_NEAR(r, 1.0f, 1e-6);
    EXPECT_NEAR(g, (32768 / 65535.0) * (32768 / 65535.0), 1e-6);
    EXPECT_NEAR(b, 0.04f, 1e-6);
}

TEST(MathColour, ColourRangeWeight)
{
    // Colours by hue at full saturation and value.
    auto colourOfHue = [](float hue, float sat, float out[3]) {
        VX_UI_HSVtoRGB(&out[0], &out[1], &out[2], hue, sat, 1.0f);
    };
    // In a margin the weight falls linearly: hue 0.45 is 0.05 past the range with a margin of 0.1,
    // giving 0.5, and saturation 0.4 gives 1 - 0.1 / 0.25 = 0.6. With both outside, the smaller
    // weight counts: 0.5 against 0.8, then 0.8 against 0.6. A hueLow above hueHigh means the range
    // runs through 1 back to 0.
    struct Case {
        const char* name;
        float hue, sat;
        float hueLow, hueHigh, satLow, satHigh, softness;
        int invert;
        float expected;
    } cases[] = {
        {"inside", 0.3f, 0.8f, 0.2f, 0.4f, 0.5f, 1.0f, 0.0f, 0, 1.0f},
        {"inside inverted", 0.3f, 0.8f, 0.2f, 0.4f, 0.5f, 1.0f, 0.0f, 1, 0.0f},
        {"outside hard", 0.5f, 0.8f, 0.2f, 0.4f, 0.5f, 1.0f, 0.0f, 0, 0.0f},
        {"outside inverted", 0.5f, 0.8f, 0.2f, 0.4f, 0.5f, 1.0f, 0.0f, 1, 1.0f},
        // m = 0.2 * 1 / 2 = 0.1: hue 0.45 lies half-way into the margin.
        {"hue margin", 0.45f, 0.8f, 0.2f, 0.4f, 0.5f, 1.0f, 1.0f, 0, 0.5f},
        {"beyond the margin", 0.55f, 0.8f, 0.2f, 0.4f, 0.5f, 1.0f, 1.0f, 0, 0.0f},
        // r = 0.5 * 0.5 = 0.25: saturation 0.4 is 0.1 below the range.
        {"saturation margin", 0.3f, 0.4f, 0.2f, 0.4f, 0.5f, 1.0f, 0.5f, 0, 0.6f},
        {"both margins take the minimum", 0.45f, 0.4f, 0.2f, 0.4f, 0.5f, 1.0f, 1.0f, 0, 0.5f},
        {"both margins, saturation smaller", 0.42f, 0.3f, 0.2f, 0.4f, 0.5f, 1.0f, 1.0f, 0, 0.6f},
        // A range across red: 0.9 .. 0.1.
        {"across red, above", 0.95f, 0.8f, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0, 1.0f},
        {"across red, below", 0.05f, 0.8f, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0, 1.0f},
        {"across red, outside", 0.5f, 0.8f, 0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0, 0.0f},
        // Margin 0.1 wrapping round red: hue 0.85 lies 0.05 below 0.9.
        {"margin round red", 0.85f, 0.8f, 0.9f, 0.1f, 0.5f, 1.0f, 1.0f, 0, 0.5f},
    };
    for (const auto& c : cases) {
        float rgb[3];
        colourOfHue(c.hue, c.sat, rgb);
        const float w = VX_CM_GetColorIntensityFromRGB(c.invert, 0, rgb[0], rgb[1], rgb[2], c.hueLow, c.hueHigh,
                                                       c.satLow, c.satHigh, 123.0f, c.softness);
        // The tolerance is wider than for plain conversions because the hue is recovered from RGB
        // and its error is then divided by a margin as small as 0.1.
        EXPECT_NEAR(w, c.expected, 1e-4) << c.name;
    }
}

TEST(MathColour, ColourCircle)
{
    // Hue follows the angle clockwise from the top, while distance lowers value and raises
    // saturation. At half the radius both are 0.5, so channels run from 0.25 to 0.5; at hue 90,
    // midway between yellow and green, red is halfway at 0.375.
    struct Case {
        float x, y;
        float r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},     // centre: white
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},     // rim: black
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f},  // half-way up: half-saturated red
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f}, // right: hue 90
        {0.5f, 0.75f, 0.25f, 0.5f, 0.5f},   // bottom: hue 180
        {0.25f, 0.5f, 0.375f, 0.25f, 0.5f}, // left: hue 270
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},     // outside
        {1.0f, 0.9f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        float r, g, b;
        VX_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5) << c.x << "," << c.y;
    }

    float x, y;
    VX_UI_RGBtoPos(&x, &y, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    VX_UI_RGBtoPos(&x, &y, 0.0f, 0.0f, 0.0f);
    // Black maps to the corner (0, 0), outside the circle, where the opposite conversion also
    // gives black.
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    // Colours of grid positions off the coarse grid are found by the fine pass.
    const int positions[][2] = {{130, 65}, {190, 129}, {97, 170}, {70, 111}};
    for (const auto& p : positions) {
        float r, g, b;
        VX_UI_PostoRGB(&r, &g, &b, p[0] / 256.0f, p[1] / 256.0f);
        VX_UI_RGBtoPos(&x, &y, r, g, b);
        // Multiples of 1/256 are exact in float, so the search has to return the very grid point
        // the colour came from, not a neighbour.
        EXPECT_EQ(x, p[0] / 256.0f) << p[0] << "," << p[1];
        EXPECT_EQ(y, p[1] / 256.0f) << p[0] << "," << p[1];
    }
}

// The generators' states are engine settings; each test leaves them as it found them.
class MathRandom : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, and TearDown runs even after a failed ASSERT, so the
    // saved global seed and four stream seeds are restored either way.
    void SetUp() override
    {
        seed_ = VX_UI_GetRandomSeed();
        for (int i = 0; i < 4; ++i)
            streams_[i] = VX_UI_GetArrayRandomSeed(i);
    }
    void TearDown() override
    {
        VX_UI_SetRandomSeed(seed_);
        for (int i = 0; i < 4; ++i)
            VX_UI_SetArrayRandomSeed(i, streams_[i]);
    }
    // The generator written out in 64-bit arithmetic, reduced to 32 bits.
    static int reference(uint64_t& state)
    {
        // The product of a 32-bit state and 214013 fits easily in 64 bits, so the mask alone does
        // the wrap. From state 1 the new state is 214013 + 2531011 = 2745024, and 2745024 >> 16
        // gives the output 41.
        state = (state * 214013 + 2531011) & 0xffffffffu;
        return int((state >> 16) & 32767);
    }

private:
    int seed_ = 0;
    int streams_[4] = {};
};

TEST_F(MathRandom, GlobalSequenceFromSeed)
{
    VX_UI_SetRandomSeed(1);
    EXPECT_EQ(VX_rand(), 41);
    // The seed read back is the full generator state, not the number just returned.
    EXPECT_EQ(VX_UI_GetRandomSeed(), 2745024);
    // Long enough to wrap the state many times, from a negative seed.
    for (int seed : {1, -123456789, 2134756169}) {
        VX_UI_SetRandomSeed(seed);
        // Going through uint32_t keeps a negative seed at its 32-bit pattern; converting directly
        // to 64 bits would also set the upper half.
        uint64_t ref = uint32_t(seed);
        for (int k = 0; k < 1000; ++k)
            ASSERT_EQ(VX_rand(), reference(ref)) << seed << " #" << k;
    }
    VX_UI_SetRandomSeed(1);
    VX_UI_SetNewRandomSeed();
    // The new seed is the generator's next output, 41 from seed 1, and not the state 2745024
    // behind it.
    EXPECT_EQ(VX_UI_GetRandomSeed(), 41);
}

TEST_F(MathRandom, StreamsAreIndependent)
{
    VX_UI_SetRandomSeed(5);
    VX_UI_SetArrayRandomSeed(2, 1);
    VX_UI_SetArrayRandomSeed(3, 1);
    uint64_t ref = 1;
    EXPECT_EQ(VX_ArrayRand(2), reference(ref));
    EXPECT_EQ(VX_ArrayRand(2), reference(ref));
    // Stream 3 still gives the first value for seed 1 after stream 2 has advanced twice, and the
    // global seed stays at 5.
    EXPECT_EQ(VX_ArrayRand(3), 41);
    EXPECT_EQ(VX_UI_GetRandomSeed(), 5);
    // An index outside the streams answers 0 and touches nothing.
    EXPECT_EQ(VX_ArrayRand(-1), 0);
    EXPECT_EQ(VX_ArrayRand(1024), 0);
}

TEST_F(MathRandom, PositionValueDependsOnlyOnPositionAndSeed)
{
    // Unsigned 64-bit wrap doesn't disturb the low 32 bits, which are all that is kept. For x = y
    // = seed = 0: a = 17 * 7 + 117 = 236, b = 11 * 667927 + 5292037 = 12639234, and the product
    // shifted by 16 is 45514, which masks to 12746.
    auto reference = [](uint32_t x, uint32_t y, uint32_t seed) {
        const uint64_t m = 0xffffffffu;
        const uint64_t a = ((uint64_t(y) + 17) * (uint64_t(x) + 7) + 117) & m;
        const uint64_t b = ((uint64_t(y) + 11) * ((51379ull * x + 667927) & m) + 5292037) & m;
        const uint64_t v = (a * b + uint64_t(seed) * 2134756169ull) & m;
        return int((v >> 16) & 32767);
    };
    VX_UI_SetRandomSeed(2134756169);
    const int first = VX_randXY(10, 20);
    // Asking twice for one position gives one answer and leaves the seed alone, so results don't
    // depend on the order in which pixels are visited.
    EXPECT_EQ(VX_randXY(10, 20), first);
    EXPECT_EQ(VX_UI_GetRandomSeed(), 2134756169);
    const int coords[][2] = {{0, 0}, {10, 20}, {5999, 3999}, {-3, 7}, {100000, 100000}};
    for (int seed : {2134756169, 0, -42})
        for (const auto& p : coords) {
            VX_UI_SetRandomSeed(seed);
            // Negative coordinates count by their 32-bit pattern: -3 enters the formula as
            // 4294967293.
            EXPECT_EQ(VX_randXY(p[0], p[1]), reference(uint32_t(p[0]), uint32_t(p[1]), uint32_t(seed)))
                << seed << " " << p[0] << "," << p[1];
        }
}

using SortFn = void (*)(unsigned short*, int, int);

// One input for a range sort. Both bounds are inclusive, so first == last is a single value and
// last < first an empty range.
struct SortCase {
    const char* name;
    std::vector<unsigned short> values;
    int first, last;
};

// Builds the same cases on each call, because the generator starts from a fixed seed. The random
// cases draw from it in the order listed, so inserting one changes the data of those after it.
std::vector<SortCase> sortCases()
{
    std::mt19937 rng(7);
    auto randomValues = [&](size_t n, int range) {
        std::vector<unsigned short> v(n);
        for (auto& x : v)
            x = (unsigned short)(rng() % range);
        return v;
    };
    // Ordered input is the worst case for a quicksort that pivots on its first value, as each
    // split then removes just one value.
    std::vector<unsigned short> descending(6000);
    for (size_t i = 0; i < descending.size(); ++i)
        descending[i] = (unsigned short)(65535 - i);
    std::vector<unsigned short> ascending(descending.rbegin(), descending.rend());
    std::vector<unsigned short> sawtooth(6000);
    // Even places climb from 0 and odd places fall from just below 65535: 0, 65534, 2, 65532 and
    // so on, so neighbours lie far apart.
    for (size_t i = 0; i < sawtooth.size(); ++i)
        sawtooth[i] = (unsigned short)(i % 2 ? 65535 - i : i);
    return {
        {"single element", {9, 5, 1}, 1, 1},
        {"empty range", {9, 5, 1}, 2, 1},
        {"two", {9, 5, 1}, 0, 1},
        {"16 values", randomValues(16, 65536), 0, 15},
        {"17 values", randomValues(17, 65536), 0, 16},
        {"sub-range", randomValues(200, 65536), 37, 151},
        {"random", randomValues(5000, 65536), 0, 4999},
        {"few distinct", randomValues(5000, 3), 0, 4999},
        {"all equal", std::vector<unsigned short>(3000, 77), 0, 2999},
        {"extremes", {65535, 0, 65535, 0, 1, 65534, 0, 65535, 3, 2, 1, 0, 65535, 7, 7, 7, 7, 0, 65535, 9}, 0, 19},
        {"descending", descending, 0, int(descending.size()) - 1},
        {"ascending", ascending, 0, int(ascending.size()) - 1},
        {"sawtooth", sawtooth, 0, int(sawtooth.size()) - 1},
    };
}

// Sorts each case and compares the complete array, not just the range, so a write outside it fails
// too. In "sub-range" the 37 values before and 48 after must stay put.
void expectSortsRange(SortFn sort, const char* sortName)
{
    for (auto c : sortCases()) {
        auto expected = c.values;
        // Empty and single-value ranges are expected unchanged; for the others, + 1 turns the
        // inclusive last into the end that std::sort needs.
        if (c.first < c.last)
            std::sort(expected.begin() + c.first, expected.begin() + c.last + 1);
        sort(c.values.data(), c.first, c.last);
        EXPECT_EQ(c.values, expected) << sortName << ": " << c.name;
    }
}

TEST(MathSort, QuickSortWithInsertion) { expectSortsRange(VX_UI_quickSortInsertion_ushort_single, "insertion"); }

TEST(MathSort, PlainQuickSort) { expectSortsRange(VX_UI_quickSort_ushort_single, "plain"); }

TEST(MathSort, InsertionSortAndPartition)
{
    std::vector<unsigned short> v = {5, 4, 3, 2, 1, 0};
    // The second bound differs in meaning from the quicksorts' inclusive last, so the same pair of
    // numbers covers one value fewer here.
    VX_UI_insertionSort_ushort_single(v.data(), 1, 4); // end exclusive: 4, 3, 2 only
    EXPECT_EQ(v, (std::vector<unsigned short>{5, 2, 3, 4, 1, 0}));

    // The pivot (first value) ends at its final place, smaller or equal values before it.
    std::vector<unsigned short> p = {50, 80, 10, 50, 90, 20, 70, 50};
    const int at = VX_partition_ushort_single(p.data(), 0, int(p.size()) - 1);
    EXPECT_EQ(p[at], 50);
    // Values equal to the pivot are accepted on both sides, so the exact index isn't checked.
    for (int i = 0; i < at; ++i)
        EXPECT_LE(p[i], 50);
    for (int i = at + 1; i < int(p.size()); ++i)
        EXPECT_GE(p[i], 50);
    // A pivot larger than every other value never reads beyond the range.
    std::vector<unsigned short> q = {9, 1, 2, 3, 60000};
    // The range ends at index 3, and 60000 beyond it would stop an unbounded scan for a larger
    // value one place too late. The pivot 9 trades places with 3, giving 3, 1, 2, 9.
    EXPECT_EQ(VX_partition_ushort_single(q.data(), 0, 3), 3);
    EXPECT_EQ(q, (std::vector<unsigned short>{3, 1, 2, 9, 60000}));
}

TEST(MathCurves, CubicThroughPoints)
{
    const float xs[] = {0.0f, 0.2f, 0.5f, 0.7f, 1.0f};
    const float ys[] = {0.1f, 0.6f, 0.3f, 0.8f, 0.4f};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(VX_CubicNPtSpline(5, xs, ys, xs[k]), ys[k], 1e-5) << k;
    const std::vector<double> rx(xs, xs + 5), ry(ys, ys + 5);
    // The range starts before the first knot and runs past the last, so both ends are compared
    // too. The reference isn't limited at 0, hence the max.
    for (float x = -0.1f; x < 1.2f; x += 0.01f)
        EXPECT_NEAR(VX_CubicNPtSpline(5, xs, ys, x), std::max(0.0, referenceSpline(rx, ry, x)), 2e-5) << x;
    // At and beyond the last point the curve keeps the last value.
    EXPECT_FLOAT_EQ(VX_CubicNPtSpline(5, xs, ys, 3.0f), 0.4f);
    // Points on a line give the line (natural ends, no curvature).
    const float lx[] = {0.0f, 0.3f, 0.4f, 0.9f};
    const float ly[] = {0.1f, 0.4f, 0.5f, 1.0f};
    for (float x = 0.0f; x <= 0.9f; x += 0.05f)
        EXPECT_NEAR(VX_CubicNPtSpline(4, lx, ly, x), x + 0.1f, 1e-5) << x;
    // Below the first point the first segment extrapolates, never below 0.
    EXPECT_EQ(VX_CubicNPtSpline(4, lx, ly, -1.0f), 0.0f);
    // Without points the answer is 0; a single point gives its own y everywhere it is asked.
    EXPECT_EQ(VX_CubicNPtSpline(0, lx, ly, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(VX_CubicNPtSpline(1, lx, ly, 0.5f), 0.1f);
}

TEST(MathCurves, CubicTableMatchesPointEvaluation)
{
    const float xs[] = {0.0f, 0.2f, 0.5f, 0.7f, 1.0f};
    const float ys[] = {0.1f, 0.6f, 0.3f, 0.8f, 0.4f};
    // Two entries more than the table needs: a count of 255 writes indices 0 to 255, and the -1
    // marks reveal any write past them.
    std::vector<float> table(258, -1.0f);
    VX_CubicNPtSplineTable(255, table.data(), 5, xs, ys, 0.0f, 1.0f);
    EXPECT_EQ(table[0], VX_CubicNPtSpline(5, xs, ys, 0.0f));
    for (int i = 0; i <= 255; ++i)
        EXPECT_NEAR(table[i], VX_CubicNPtSpline(5, xs, ys, i / 255.0f), 1e-4) << i;
    EXPECT_EQ(table[256], -1.0f);
    // A negative count writes nothing; count 0 writes the curve at `from`.
    VX_CubicNPtSplineTable(-1, table.data() + 257, 5, xs, ys, 0.0f, 1.0f);
    EXPECT_EQ(table[257], -1.0f);
    // Index 257 is the last entry, so there is room for exactly the one value expected: 0.6, the
    // knot at 0.2.
    VX_CubicNPtSplineTable(0, table.data() + 257, 5, xs, ys, 0.2f, 1.0f);
    EXPECT_NEAR(table[257], 0.6f, 1e-5);
}

TEST(MathCurves, CoincidentKnotsStayFinite)
{
    const float xs[] = {0.0f, 0.5f, 0.5f, 1.0f};
    const float ys[] = {0.0f, 0.2f, 0.8f, 1.0f};
    std::vector<float> table(101);
    // Two knots share x = 0.5, so a segment has zero width and dividing by it would give infinity
    // or NaN. Entry 50 falls right on that place.
    VX_CubicNPtSplineTable(100, table.data(), 4, xs, ys, 0.0f, 1.0f);
    for (float v : table)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(VX_CubicNPtSpline(4, xs, ys, 0.25f)));
    EXPECT_TRUE(std::isfinite(VX_LagrangeNPtSpline(4, xs, ys, 0.25f)));
    EXPECT_TRUE(std::isfinite(VX_NptLagrangePolynom(4, xs, ys, 0.25f)));
}

TEST(MathCurves, LagrangeThroughPoints)
{
    // y = 2x^2 - x + 0.5 through three points.
    const float xs[] = {0.0f, 0.5f, 1.0f};
    const float ys[] = {0.5f, 0.5f, 1.5f};
    // Three points fix a parabola, so values between the knots must match as well: x = 0.8 gives
    // 1.28 - 0.8 + 0.5 = 0.98.
    for (float x : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(VX_LagrangeNPtSpline(3, xs, ys, x), 2 * x * x - x + 0.5f, 1e-6) << x;
    const float neg[] = {-1.0f, -1.0f, -1.0f};
    // The curve through these points is -1 throughout, and negative results are raised to 0 as
    // with the cubic.
    EXPECT_EQ(VX_LagrangeNPtSpline(3, xs, neg, 0.3f), 0.0f);
    EXPECT_EQ(VX_LagrangeNPtSpline(0, xs, ys, 0.3f), 0.0f);
    std::vector<float> table(5);
    // As with the cubic table, the count is the last index: 4 fills five entries at steps of 0.25.
    VX_LagrangeNPtSplineTable(4, table.data(), 3, xs, ys, 0.0f, 1.0f);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(table[i], VX_LagrangeNPtSpline(3, xs, ys, i / 4.0f), 1e-6);
    VX_LagrangeNPtSplineTable(0, table.data(), 3, xs, ys, 0.5f, 1.0f);
    EXPECT_NEAR(table[0], 0.5f, 1e-6);
}

} // namespace

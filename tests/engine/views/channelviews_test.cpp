/*
 * Checks the 16-bit RGB views (single channels, luminance, colour map, difference) and the blend
 * that lays one picture's colour on another's brightness. Small models repeat the maths for one
 * pixel in single precision, and the tests compare engine output with them, mostly exactly.
 * Pictures are flat vectors of three interleaved values per pixel and the engine writes into the
 * buffer it is given, so tests pass copies and keep the input for the model. Luminance weights,
 * thread count and VX_itemp_table are engine state that outlives a call, so tests that need exact
 * values set or read them first.
 */
#include "VX_calc.h"
#include "test_pictures.h"
#include "view_pictures.h"
#include "views/VX_channelviews.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Scales a 16-bit level to 0..1. The product 65535 * kInv rounds to exactly 1.0f, so a full level
// stays full in the models.
constexpr float kInv = 1.0f / 65535.0f;

using Pic = std::vector<uint16_t>;

Pic pixel(uint16_t r, uint16_t g, uint16_t b) { return solidPicture(1, 1, r, g, b); }

// ---------------------------------------------------------------- channel views

TEST(ChannelViews, SingleChannelAndColourMapValues)
{
    // The pointer type fits the views that take one picture and work in place. The difference view
    // needs a second picture and a strength, so it has tests of its own.
    struct Case {
        const char* name;
        void (*view)(uint16_t*, int, int);
        Pic in, out;
    };
    // The colour map scales a pixel to length 65535 and keeps its direction. For (300, 400, 0) the
    // length is 500, giving 0.6 * 65535 = 39321 and 0.8 * 65535 = 52428. A grey ends at 65535 /
    // sqrt(3) = 37836 per channel whatever its level, and black, which has no direction, is
    // expected to give the same grey.
    const Case cases[] = {
        {"red as grey", VX_UI_ChannelConvertRedLuminance, pixel(1, 2, 3), pixel(1, 1, 1)},
        {"green as grey", VX_UI_ChannelConvertGreenLuminance, pixel(1, 2, 3), pixel(2, 2, 2)},
        {"blue as grey", VX_UI_ChannelConvertBlueLuminance, pixel(1, 2, 3), pixel(3, 3, 3)},
        {"pure red keeps its length", VX_UI_ChannelConvertColorMap, pixel(65535, 0, 0), pixel(65535, 0, 0)},
        {"dark grey becomes the unit grey", VX_UI_ChannelConvertColorMap, pixel(100, 100, 100),
         pixel(37836, 37836, 37836)},
        {"black becomes the unit grey", VX_UI_ChannelConvertColorMap, pixel(0, 0, 0), pixel(37836, 37836, 37836)},
        {"white becomes the unit grey", VX_UI_ChannelConvertColorMap, pixel(65535, 65535, 65535),
         pixel(37836, 37836, 37836)},
        {"direction kept", VX_UI_ChannelConvertColorMap, pixel(300, 400, 0), pixel(39321, 52428, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pic p = c.in;
        c.view(p.data(), 1, 1);
        EXPECT_EQ(p, c.out);
    }
}

TEST(ChannelViews, LuminanceUsesTheEngineWeightsAndClips)
{
    const Pic src = testpics::pattern(9, 7);
    struct Case {
        float wr, wg, wb;
    };
    // The setter scales the weights to a sum of 1; a negative weight lets another exceed 1.
    for (const Case& c : {Case{0.2126f, 0.7152f, 0.0722f}, Case{2.0f, -0.5f, 0.0f}, Case{-0.5f, 0.25f, 2.0f}}) {
        SCOPED_TRACE(c.wr);
        // The weights must be set before the view runs, and they stay set after the test ends.
        VX_UI_SetLuminanzConvRGB(c.wr, c.wg, c.wb);
        float wr = 0.0f, wg = 0.0f, wb = 0.0f;
        // The model takes the weights as the engine holds them after scaling, not as passed in.
        // For (2, -0.5, 0) the sum is 1.5, so they become about 1.333, -0.333 and 0.
        VX_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
        Pic p = src;
        VX_UI_ChannelConvertLuminance(p.data(), 9, 7);
        bool clipped = false;
        for (size_t i = 0; i < p.size(); i += 3) {
            // Looking at the first channel is enough, because the three channels are asserted
            // equal below.
            clipped |= p[i] == 0 || p[i] == 65535;
            // The brackets fix the order of the float additions. Another order can round
            // differently and move a truncated level by one.
            const float l = std::trunc((src[i] * wr + src[i + 1] * wg) + src[i + 2] * wb);
            const uint16_t want = uint16_t(l < 0.0f ? 0.0f : l > 65535.0f ? 65535.0f : l);
            ASSERT_EQ(p[i], want) << i;
            ASSERT_EQ(p[i + 1], want);
            ASSERT_EQ(p[i + 2], want);
        }
        // Weights between 0 and 1 must leave this pattern off both ends of the range, while the
        // two sets with a negative weight must reach an end at least once. Otherwise the clamp
        // above would go untested.
        EXPECT_EQ(clipped, c.wr != 0.2126f);
    }
}

TEST(ChannelViews, BadInputLeavesEverything)
{
    Pic p = testpics::pattern(4, 3);
    const Pic before = p;
    // The calls share one picture, so a single comparison at the end covers them, though it can't
    // tell which call wrote.
    for (auto view :
         {VX_UI_ChannelConvertLuminance, VX_UI_ChannelConvertRedLuminance, VX_UI_ChannelConvertGreenLuminance,
          VX_UI_ChannelConvertBlueLuminance, VX_UI_ChannelConvertColorMap}) {
        view(nullptr, 4, 3);
        view(p.data(), 0, 3);
        view(p.data(), 4, -1);
    }
    // The difference view has more ways to be refused: either picture null, a negative width, or a
    // strength that is not a number.
    VX_UI_ChannelConvertDifference(p.data(), nullptr, 4, 3, 0.5f);
    VX_UI_ChannelConvertDifference(nullptr, before.data(), 4, 3, 0.5f);
    VX_UI_ChannelConvertDifference(p.data(), before.data(), -4, 3, 0.5f);
    VX_UI_ChannelConvertDifference(p.data(), before.data(), 4, 3, kNaN);
    EXPECT_EQ(p, before);
}

// ---------------------------------------------------------------- difference view

int curveModel(int i, float strength)
{
    // Strength 0 gives exponent 1, a straight line. Strength 1 gives 0.25, which lifts small
    // values strongly, and a strength above 4/3 makes the exponent negative.
    const float e = strength * -0.75f + 1.0f;
    // With strength 1, i = 16 gives (16 / 65535)^0.25 = 0.125 and so 8191; with strength 0 it
    // stays 16. The cast needs a finite value, so i = 0 must not meet a negative exponent here.
    return int(powf(float(i) * kInv, e) * 65535.0f);
}

// Bends the size of the signed difference with the curve, puts the sign back, halves it and
// centres it on 32767. The shift rounds down, so -1 becomes -1 and gives 32766, while +1 becomes 0
// and gives 32767. The lowest case is -65535 >> 1 = -32768, which lands on -1 and is held at 0. No
// upper limit is needed while the curve stays within 65535, since 32767 + 32767 = 65534.
uint16_t differenceModel(int first, int second, float strength)
{
    const int d = second - first;
    const int e = d >= 0 ? curveModel(d, strength) : -curveModel(-d, strength);
    const int v = (e >> 1) + 32767;
    return uint16_t(v < 0 ? 0 : v);
}

TEST(ChannelViews, DifferenceValues)
{
    struct Case {
        const char* name;
        uint16_t first, second;
        float strength;
        uint16_t want;
    };
    // The expected values are written out by hand except the last, which comes from the model:
    // 8191 >> 1 = 4095, so 36862.
    const Case cases[] = {
        {"equal, linear", 1234, 1234, 0.0f, 32767},
        {"equal, lifted", 1234, 1234, 1.0f, 32767},
        {"largest positive, linear", 0, 65535, 0.0f, 65534},
        {"largest positive, lifted", 0, 65535, 1.0f, 65534},
        {"largest positive, halfway", 0, 65535, 0.37f, 65534},
        {"largest negative stores 0, not -1", 65535, 0, 0.0f, 0},
        {"largest negative, lifted", 65535, 0, 1.0f, 0},
        {"next to the largest negative", 65534, 0, 0.0f, 0},
        {"one below rounds towards minus infinity", 1, 0, 0.0f, 32766},
        {"one above", 0, 1, 0.0f, 32767},
        {"two above", 0, 2, 0.0f, 32768},
        {"small difference lifted", 0, 16, 1.0f, differenceModel(0, 16, 1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pic a = pixel(c.first, c.first, c.first);
        const Pic b = pixel(c.second, c.second, c.second);
        VX_UI_ChannelConvertDifference(a.data(), b.data(), 1, 1, c.strength);
        EXPECT_EQ(a, pixel(c.want, c.want, c.want));
    }
    // Guards the model itself. A difference of 16 must end far above its linear result of 32775,
    // or the lifted case would prove nothing.
    EXPECT_GT(differenceModel(0, 16, 1.0f), differenceModel(0, 16, 0.0f) + 1000);
}

TEST(ChannelViews, DifferenceMatchesItsModelAndLeavesTheCurve)
{
    const int w = 31, h = 17;
    const Pic a0 = testpics::pattern(w, h, 1), b = testpics::pattern(w, h, 2);
    // These strengths give the exponents 1, 0.625, 0.25, -0.5 and 1.75.
    for (float s : {0.0f, 0.5f, 1.0f, 2.0f, -1.0f}) {
        SCOPED_TRACE(s);
        Pic a = a0;
        VX_UI_ChannelConvertDifference(a.data(), b.data(), w, h, s);
        for (size_t i = 0; i < a.size(); ++i) {
            int want = 0;
            if (s <= 1.0f) {
                want = differenceModel(a0[i], b[i], s);
            } else {
                // An exponent below 0 gives an infinite curve at 0: clipped to 65535.
                const float e = s * -0.75f + 1.0f;
                // The limit comes before the cast, because converting infinity to int is
                // undefined. With strength 2 the exponent is -0.5 and no magnitude gives less than
                // 65535, so a difference of 0 or more ends at 65534 and a negative one at 0.
                auto curve = [&](int d) { return int(std::min(powf(float(d) * kInv, e) * 65535.0f, 65535.0f)); };
                const int d = int(b[i]) - int(a0[i]);
                const int ee = d >= 0 ? curve(d) : -curve(-d);
                want = std::clamp((ee >> 1) + 32767, 0, 65535);
            }
            ASSERT_EQ(a[i], want) << i;
        }
    }
    // The curve of the last run stays in the shared integer table.
    VX_UI_ChannelConvertDifference(Pic(3).data(), Pic(3).data(), 1, 1, 0.0f);
    for (int i : {0, 1, 777, 65535})
        EXPECT_EQ(VX_itemp_table[i], curveModel(i, 0.0f)) << i;
}

// ---------------------------------------------------------------- HSL blends

// The blends as plain per-pixel formulas, in the same single precision.
void blendModel(int type, float s, const uint16_t a16[3], uint16_t b16[3])
{
    // Here a16 supplies the colour, and b16 is the target that is read first and then overwritten
    // with the result.
    float A[3], B[3];
    for (int c = 0; c < 3; ++c) {
        A[c] = a16[c] * kInv;
        B[c] = b16[c] * kInv;
    }
    // The first comparison is false for NaN, so NaN becomes 0 and doesn't reach the cast.
    auto clip = [](float v) { return uint16_t(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f); };
    if (type == 0) {
        const float mx = std::max({A[0], A[1], A[2]}), mn = std::min({A[0], A[1], A[2]});
        // A grey pixel has no span between its channels. The 0.001 keeps the hue division defined,
        // but it also gives grey a small saturation.
        float delta = mx - mn > 0.0f ? mx - mn : 0.001f;
        float S = 0.0f, H = 0.0f;
        if (mx != 0.0f) {
            S = delta / mx;
            // Ties go to red first and then to green. Red as the maximum with blue above green
            // gives a negative hue: (1, 0, 0.5) gives -30, which the next step turns into 330.
            H = 60.0f * (mx == A[0]   ? (A[1] - A[2]) / delta
                         : mx == A[1] ? (A[2] - A[0]) / delta + 2.0f
                                      : (A[0] - A[1]) / delta + 4.0f);
            if (H < 0.0f)
                H += 360.0f;
        }
        // For a very dark grey 0.001 / mx can exceed 1, so the upper limit matters as much as the
        // lower one.
        S = std::clamp(S, 0.001f, 1.0f);
        if (H >= 360.0f)
            H -= 360.0f;
        // Brightness comes from the target's green channel alone. Its red and blue count only
        // through the strength mix.
        const float V = std::clamp(B[1], 0.0f, 1.0f);
        // Hue must be below 360 by now, since sec picks one of six table rows. Hue 330 gives u =
        // 5.5, so row 5 with f = 0.5.
        const float u = H * 0.016666666f, sec = std::floor(u), f = u - sec;
        const float p = (1 - S) * V, q = (1 - S * f) * V, t = (1 - (1 - f) * S) * V;
        const float table[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
        for (int c = 0; c < 3; ++c)
            b16[c] = clip(std::trunc(65535.0f * (table[int(sec)][c] * s + B[c] * (1.0f - s))));
        return;
    }
    // The other types multiply the colour by one factor k, which keeps the ratio between its
    // channels. They differ in how they measure the brightness of the two pixels.
    float k = 0.0f;
    const float la = A[0] * A[0] + A[1] * A[1] + A[2] * A[2], lb = B[0] * B[0] + B[1] * B[1] + B[2] * B[2];
    switch (type) {
    case 1:
        // Both sides have a floor of 0.001, so a black colour pixel doesn't divide by zero and a
        // black target still gives a factor above 0.
        k = std::max(0.001f, B[1]) / std::max(0.001f, (A[0] + A[1] + A[2]) / 3.0f);
        break;
    case 2:
        k = std::max(0.001f, B[1]) / std::max(0.001f, 0.2126f * A[0] + 0.7152f * A[1] + 0.0722f * A[2]);
        break;
    case 3:
        // This is the ratio of squared lengths. Colour (1, 0, 0) on target (0.5, 0, 0) gives k =
        // 0.25 here but 0.5 in type 4. Only the divisor has a floor, so a black target gives k =
        // 0.
        k = lb / std::max(0.001f, la);
        break;
    default:
        k = std::sqrt(lb) / std::max(0.001f, std::sqrt(la));
        break;
    }
    for (int c = 0; c < 3; ++c) {
        const float x = A[c] * k * s + B[c] * (1.0f - s);
        // An overshoot is caught before scaling; clip then deals with values below 0 and with NaN.
        b16[c] = x > 1.0f ? 65535 : clip(x * 65535.0f);
    }
}

TEST(HslBlend, MatchesTheFormulasForEveryType)
{
    const int w = 23, h = 11;
    const Pic colour = testpics::pattern(w, h, 5), target0 = testpics::pattern(w, h, 6);
    for (int type = 0; type <= 4; ++type)
        for (float s : {1.0f, 0.35f, 0.0f, 1.7f, -0.6f}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " strength " << s);
            Pic t = target0;
            VX_UI_HslBlend(w, h, colour.data(), t.data(), type, s);
            for (size_t i = 0; i < t.size(); i += 3) {
                // The model mixes in place, so it has to start from the untouched target pixel.
                uint16_t want[3] = {target0[i], target0[i + 1], target0[i + 2]};
                blendModel(type, s, &colour[i], want);
                ASSERT_EQ(t[i], want[0]) << i;
                ASSERT_EQ(t[i + 1], want[1]) << i;
                ASSERT_EQ(t[i + 2], want[2]) << i;
            }
        }
}

TEST(HslBlend, GreyColourPictureGivesGreyAtTheTargetsGreenExceptTheDarkestLevels)
{
    const uint16_t green = 40000;
    for (int level = 0; level <= 300; ++level) {
        SCOPED_TRACE(level);
        const Pic colour = pixel(uint16_t(level), uint16_t(level), uint16_t(level));
        // Red and blue are far from green on purpose: at strength 1 they must leave no trace in
        // the result.
        Pic t = pixel(5, green, 60000);
        VX_UI_HslBlend(1, 1, colour.data(), t.data(), 0, 1.0f);
        EXPECT_NEAR(t[0], green, 1);
        // 0.001 * 65535 is 65.535, so level 65 has saturation 1.008, held at 1, while level 66 has
        // 0.993 and leaves about 282 of the 40000.
        if (level >= 1 && level <= 65) { // 0.001 / level above 1: full saturation, hue 0
            EXPECT_EQ(t[1], 0);
            EXPECT_EQ(t[2], 0);
        } else {
            // Saturation 0.001 / level (0.001 for black) takes a little off green and blue.
            const float sat = level ? 0.001f / (level * kInv) : 0.001f;
            EXPECT_NEAR(t[1], green * (1.0f - sat), 2.0f);
            EXPECT_EQ(t[1], t[2]);
        }
    }
}

TEST(HslBlend, StrengthZeroKeepsTheTargetWithinOne)
{
    const Pic colour = testpics::pattern(16, 16, 8), target = testpics::pattern(16, 16, 9);
    for (int type = 0; type <= 4; ++type) {
        Pic t = target;
        VX_UI_HslBlend(16, 16, colour.data(), t.data(), type, 0.0f);
        for (size_t i = 0; i < t.size(); ++i) {
            // Scaling to 0..1 and back ends in a truncation, so a level may drop by one but must
            // not rise.
            ASSERT_LE(t[i], target[i]) << "type " << type;
            ASSERT_GE(t[i] + 1, target[i]) << "type " << type;
        }
    }
}

TEST(HslBlend, UnknownTypesNaNStrengthAndMissingPicturesLeaveTheTarget)
{
    const Pic colour = testpics::pattern(5, 4, 1);
    Pic t = testpics::pattern(5, 4, 2);
    const Pic before = t;
    for (int type : {5, 6, -1, 1000})
        VX_UI_HslBlend(5, 4, colour.data(), t.data(), type, 1.0f);
    for (int type = 0; type <= 4; ++type) {
        VX_UI_HslBlend(5, 4, colour.data(), t.data(), type, kNaN);
        VX_UI_HslBlend(5, 4, nullptr, t.data(), type, 1.0f);
        // With a null target there is nothing to compare; the call just has to return.
        VX_UI_HslBlend(5, 4, colour.data(), nullptr, type, 1.0f);
        VX_UI_HslBlend(0, 4, colour.data(), t.data(), type, 1.0f);
        VX_UI_HslBlend(5, -4, colour.data(), t.data(), type, 1.0f);
    }
    EXPECT_EQ(t, before);
}

TEST(HslBlend, BrightTargetAndDarkColourClipAt65535)
{
    for (int type = 1; type <= 4; ++type) {
        SCOPED_TRACE(type);
        // For type 1 the colour's mean is 766.7, so k is 65000 / 766.7 = 84.8 and red would reach
        // about 169565.
        const Pic colour = pixel(2000, 200, 100);
        Pic t = pixel(60000, 65000, 62000);
        VX_UI_HslBlend(1, 1, colour.data(), t.data(), type, 1.0f);
        EXPECT_EQ(t[0], 65535);
    }
    // Infinite strengths give no NaN cast: every value ends up in range.
    const Pic colour = testpics::pattern(4, 4, 3);
    // With an infinite strength s and 1 - s are opposite infinities, so the two parts of a mix can
    // add up to NaN.
    for (int type = 0; type <= 4; ++type)
        for (float s : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
            Pic t = testpics::pattern(4, 4, 4);
            VX_UI_HslBlend(4, 4, colour.data(), t.data(), type, s);
        }
}

// ---------------------------------------------------------------- threads and a real picture

TEST(ChannelViews, OneAndFourThreadsAgree)
{
    const int w = 37, h = 29;
    const Pic a = testpics::pattern(w, h, 11), b = testpics::pattern(w, h, 12);
    // Returns the results in a fixed order, so two runs compare vector by vector. It sets its own
    // thread count, and it copies the input for each call, so the order of runs doesn't matter.
    auto runAll = [&](int threads) {
        VX_UI_SetIdealThreadCount(threads);
        std::vector<Pic> out;
        for (auto view :
             {VX_UI_ChannelConvertLuminance, VX_UI_ChannelConvertGreenLuminance, VX_UI_ChannelConvertColorMap}) {
            Pic p = a;
            view(p.data(), w, h);
            out.push_back(p);
        }
        Pic d = a;
        VX_UI_ChannelConvertDifference(d.data(), b.data(), w, h, 0.8f);
        out.push_back(d);
        for (int type = 0; type <= 4; ++type) {
            Pic t = a;
            VX_UI_HslBlend(w, h, b.data(), t.data(), type, 0.7f);
            out.push_back(t);
        }
        return out;
    };
    EXPECT_EQ(runAll(1), runAll(4));
    EXPECT_EQ(runAll(64), runAll(1)); // more bands than rows
}

TEST(ChannelViews, StudioViewsAsPng)
{
    int w = 0, h = 0;
    const Pic studio = viewpics::loadExr16("hdr/studio.exr", w, h);
    // Stops the test here, because the loops below would pass without checking a single pixel if
    // the picture were empty.
    ASSERT_FALSE(studio.empty());
    Pic lum = studio, red = studio, map = studio, diff = studio, blend = studio;
    // The weights are whatever the last setter call left, so only the equality of the three
    // channels is checked below, not the levels.
    VX_UI_ChannelConvertLuminance(lum.data(), w, h);
    VX_UI_ChannelConvertRedLuminance(red.data(), w, h);
    VX_UI_ChannelConvertColorMap(map.data(), w, h);
    // The picture against itself shifted by 8 columns: edges show as light and dark.
    Pic shifted = studio;
    // The 24 values are 8 pixels of 3 channels. The whole buffer is rotated, so the end of a row
    // is filled from the next row and the last row from the first.
    std::rotate(shifted.begin(), shifted.begin() + 24, shifted.end());
    VX_UI_ChannelConvertDifference(diff.data(), shifted.data(), w, h, 0.5f);
    // This has to follow the luminance call. Type 0 reads brightness from green, which in a grey
    // picture is the luminance itself.
    blend = lum; // the colours put back onto the grey view
    VX_UI_HslBlend(w, h, studio.data(), blend.data(), 0, 1.0f);
    EXPECT_NE(lum, studio);
    for (size_t i = 0; i < lum.size(); i += 3)
        ASSERT_TRUE(lum[i] == lum[i + 1] && lum[i] == lum[i + 2]);
    EXPECT_TRUE(viewpics::saveRgb48("studio-luminance.png", lum.data(), w, h));
    EXPECT_TRUE(viewpics::saveRgb48("studio-red.png", red.data(), w, h));
    EXPECT_TRUE(viewpics::saveRgb48("studio-colormap.png", map.data(), w, h));
    EXPECT_TRUE(viewpics::saveRgb48("studio-difference.png", diff.data(), w, h));
    EXPECT_TRUE(viewpics::saveRgb48("studio-hslblend.png", blend.data(), w, h));
}

} // namespace

/*
 * Checks the per-pixel layer blending calls against a table of precomputed colours and then
 * against hand-picked edge values. The table is indexed by mode number and holds raw blends, so
 * one row serves three checks: the raw call, the call at full opacity and the call at quarter
 * opacity, for which the test does the mix and the clamp itself. Mode numbers that have no formula
 * are checked apart from the table. The last test ties the labels and the combo box order to the
 * same mode numbers. The tests share constant data only and can run in any order.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace
{

// One source colour c0, one filtered colour ce and the raw blend of the two per mode. The position
// in byMode is the mode number, so a new mode needs its row at that index in both pairs. The
// values are not clamped: mode 14 gives 4.4776 in blue for the first pair, mode 15 gives -6.92 in
// green for the second.
struct PixelTable {
    float3 c0;
    float3 ce;
    float3 byMode[VX_LAYERMETHOD_COUNT]; // written out from the formulas in double precision
};

// Two source/filtered pairs: the first has a source channel of exactly 0.5 and a
// filtered mean above 0.5, the second a filtered mean below 0.5.
const PixelTable kPixels[] = {
    {{0.2f, 0.5f, 0.8f},
     {0.6f, 0.3f, 0.9f},
     {
         {0.6000000f, 0.3000000f, 0.9000000f},   // 0
         {0.6000000f, 0.5000000f, 0.9000000f},   // 1
         {0.2000000f, 0.3000000f, 0.8000000f},   // 2
         {0.1200000f, 0.1500000f, 0.7200000f},   // 3
         {0.4000000f, 0.4000000f, 0.8500000f},   // 4
         {0.2190890f, 0.2449490f, 0.7823043f},   // 5
         {1.0000000f, 0.1000000f, 1.0000000f},   // 6
         {0.4000000f, 0.2000000f, 0.1000000f},   // 7
         {0.8000000f, 0.8000000f, 0.3000000f},   // 8
         {0.6800000f, 0.6500000f, 0.9800000f},   // 9
         {0.5600000f, 0.5000000f, 0.2600000f},   // 10
         {0.0665557f, 0.1796407f, 0.7103219f},   // 11
         {0.4560000f, 0.3000000f, 0.9292100f},   // 12
         {0.2400000f, 0.3000000f, 0.9600000f},   // 13
         {0.7490637f, 0.5988024f, 4.4776119f},   // 14
         {-0.9900498f, -0.3972056f, 0.8751561f}, // 15
         {0.8000000f, 0.8000000f, 1.7000000f},   // 16
         {-0.2000000f, -0.2000000f, 0.7000000f}, // 17
         {0.0000000f, 0.3000000f, 1.5000000f},   // 18
         {0.0024938f, 0.3006993f, 2.2443890f},   // 19
         {0.4000000f, 0.3000000f, 0.9000000f},   // 20
         {0.0000000f, 0.0000000f, 1.0000000f},   // 21
         {0.4494382f, 0.1796407f, 4.0298507f},   // 22
         {0.0997506f, 0.3566334f, 6.3366337f},   // 23
         {0.6000000f, 0.8000000f, 0.9000000f},   // 24
         {2.9850746f, 0.5988024f, 1.1235955f},   // 25
         {0.4732864f, 0.3898718f, 1.1140018f},   // 26
         {0.4472136f, 0.4123106f, 0.8514693f},   // 27
         {0.4003000f, 0.2503000f, 1.0003000f},   // 28
         {0.7997000f, 0.3497000f, 0.7997000f},   // 29
         {0.3600000f, 0.3000000f, 0.9600000f},   // 30
         {0.4400000f, 0.7100000f, 0.8900000f},   // 31
         {0.4002000f, 0.3999000f, 0.8500500f},   // 32
         {0.5996000f, 0.3002000f, 0.8999000f},   // 33
         {0.3998000f, 0.4001000f, 0.8499500f},   // 34
         {0.3638674f, 0.4180663f, 0.8409669f},   // 35
         {0.4674849f, 0.3662575f, 0.8668712f},   // 36
         {0.6000000f, 0.5000000f, 0.8000000f},   // 37
         {0.2000000f, 0.3000000f, 0.8000000f},   // 38
         {0.2000000f, 0.5000000f, 0.9000000f},   // 39
         {0.2000000f, 0.3000000f, 0.9000000f},   // 40
         {0.6000000f, 0.5000000f, 0.9000000f},   // 41
         {0.6000000f, 0.3000000f, 0.8000000f},   // 42
         {0.3002001f, 0.4498999f, 0.8250500f},   // 43
         {0.2998001f, 0.4500999f, 0.8249500f},   // 44
         {0.8000000f, 0.8000000f, 1.0000000f},   // 45
         {0.5003000f, 0.6501500f, 1.0000000f},   // 46
         {1.0000000f, 0.5000000f, 1.0000000f},   // 47
     }},
    {{0.9f, 0.1f, 0.45f},
     {0.3f, 0.2f, 0.7f},
     {
         {0.3000000f, 0.2000000f, 0.7000000f},  // 0
         {0.9000000f, 0.2000000f, 0.7000000f},  // 1
         {0.3000000f, 0.1000000f, 0.4500000f},  // 2
         {0.2700000f, 0.0200000f, 0.3150000f},  // 3
         {0.6000000f, 0.1500000f, 0.5750000f},  // 4
         {0.4024922f, 0.0547723f, 0.4255878f},  // 5
         {-0.3000000f, 0.3000000f, 0.9500000f}, // 6
         {0.6000000f, 0.1000000f, 0.2500000f},  // 7
         {0.8000000f, 0.3000000f, 0.8500000f},  // 8
         {0.9300000f, 0.2800000f, 0.8350000f},  // 9
         {0.6600000f, 0.2600000f, 0.5200000f},  // 10
         {0.0998890f, 0.0497512f, 0.2888730f},  // 11
         {0.4981780f, 0.0720000f, 0.6790000f},  // 12
         {0.8600000f, 0.0400000f, 0.6300000f},  // 13
         {2.9702970f, 0.2219756f, 1.2704174f},  // 14
         {0.2230855f, -6.9207921f, 0.3348115f}, // 15
         {1.2000000f, 0.3000000f, 1.1500000f},  // 16
         {0.2000000f, -0.7000000f, 0.1500000f}, // 17
         {1.1000000f, -0.6000000f, 0.6000000f}, // 18
         {1.4925373f, -2.9800995f, 0.6670366f}, // 19
         {0.8000000f, 0.2000000f, 0.7000000f},  // 20
         {1.0000000f, 0.0000000f, 1.0000000f},  // 21
         {0.8910891f, 0.0443951f, 0.8892922f},  // 22
         {1.1554922f, 0.0124844f, 0.6727575f},  // 23
         {0.4000000f, 0.9000000f, 0.7500000f},  // 24
         {0.3329634f, 1.9801980f, 1.5521064f},  // 25
         {0.8694826f, 0.0948683f, 0.6588816f},  // 26
         {0.6708204f, 0.1581139f, 0.5884301f},  // 27
         {0.5502000f, 0.0502000f, 0.7252000f},  // 28
         {0.0498000f, 0.3498000f, 0.6748000f},  // 29
         {0.5400000f, 0.0400000f, 0.6300000f},  // 30
         {1.1100000f, 0.2600000f, 0.6600000f},  // 31
         {0.5897100f, 0.1517150f, 0.5792875f},  // 32
         {0.3205800f, 0.1965700f, 0.6914250f},  // 33
         {0.6102900f, 0.1482850f, 0.5707125f},  // 34
         {0.7363600f, 0.1272733f, 0.5181834f},  // 35
         {0.4645844f, 0.1725693f, 0.6314232f},  // 36
         {0.3000000f, 0.1000000f, 0.4500000f},  // 37
         {0.9000000f, 0.2000000f, 0.4500000f},  // 38
         {0.9000000f, 0.1000000f, 0.7000000f},  // 39
         {0.9000000f, 0.2000000f, 0.7000000f},  // 40
         {0.3000000f, 0.1000000f, 0.7000000f},  // 41
         {0.3000000f, 0.2000000f, 0.4500000f},  // 42
         {0.7395335f, 0.1267444f, 0.5168610f},  // 43
         {0.7601135f, 0.1233144f, 0.5082860f},  // 44
         {1.0000000f, 0.3000000f, 1.0000000f},  // 45
         {1.0000000f, 0.2034300f, 0.8120050f},  // 46
         {0.9000000f, 0.3000000f, 0.9500000f},  // 47
     }},
};

// The tolerance is absolute up to a magnitude of 1 and relative above it. With tol 2e-6 an
// expected 0.3 may be off by 2e-6 and an expected 4.4776 by about 9e-6. A tol of 0 demands
// equality.
void expectColour(float3 got, float3 want, double tol, const std::string& what)
{
    // A NaN in the result makes the comparison false, so it fails the check instead of slipping
    // through.
    auto near = [tol](float g, float w) {
        return std::fabs(double(g) - double(w)) <= tol * std::max(1.0, std::fabs(double(w)));
    };
    // One expectation covers the three channels, so a failure prints the whole colour next to the
    // wanted one.
    EXPECT_TRUE(near(got.x, want.x) && near(got.y, want.y) && near(got.z, want.z))
        << what << ": got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x << ", " << want.y
        << ", " << want.z << ")";
}

// Repeats the clamp that the opacity call applies as its last step, so that raw table values can
// be compared with its output.
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }

TEST(LayerBlend, RepresentativePixelOfEveryMode)
{
    // The mode loop starts at 1 because mode 0 has no formula to verify;
    // ModesWithoutAFormulaPassTheFilteredColour covers it.
    for (const auto& px : kPixels)
        for (int mode = 1; mode < VX_LAYERMETHOD_COUNT; ++mode) {
            const std::string what = std::string(VX_LayerMethodLabels[mode]) + " (" + std::to_string(mode) + ")";
            // The raw call is compared with the row as it stands, so a clamp added inside it would
            // fail here for modes such as 14 to 19.
            expectColour(VX_calcLayerMethod(mode, px.c0, px.ce), px.byMode[mode], 2e-6, what);
            // Full opacity: the same blend, clamped.
            const float3 w = px.byMode[mode];
            expectColour(VX_calcLayerMethodOpacity(mode, px.c0, px.ce, 1.0f), {unit(w.x), unit(w.y), unit(w.z)}, 2e-6,
                         what + " at opacity 1");
            // Quarter opacity: a quarter of the blend, three quarters of the source, then clamped.
            const float3 c = px.c0;
            // The order of mix and clamp matters. Blue of mode 14 in the first pair is 4.4776 *
            // 0.25 + 0.8 * 0.75 = 1.72, which clamps to 1; clamping the blend before the mix would
            // give 0.85. Red of mode 15 mixes to about -0.10 and clamps to 0, where an early clamp
            // would give 0.15.
            expectColour(
                VX_calcLayerMethodOpacity(mode, px.c0, px.ce, 0.25f),
                {unit(w.x * 0.25f + c.x * 0.75f), unit(w.y * 0.25f + c.y * 0.75f), unit(w.z * 0.25f + c.z * 0.75f)},
                2e-6, what + " at opacity 0.25");
        }
}

TEST(LayerBlend, OpacityZeroReturnsTheSource)
{
    // The source lies inside 0..1, so the final clamp cannot change it and the result must equal
    // it.
    const float3 c0 = {0.1f, 0.55f, 0.95f};
    // Two channels lie outside 0..1, so a trace of the filtered colour left in the result would be
    // easy to see.
    const float3 ce = {1.7f, -0.4f, 0.3f};
    // The range runs past both ends of the mode table, so the rule is also held for numbers that
    // have no formula.
    for (int mode = -3; mode <= 60; ++mode) {
        const float3 out = VX_calcLayerMethodOpacity(mode, c0, ce, 0.0f);
        EXPECT_FLOAT_EQ(out.x, c0.x) << mode;
        EXPECT_FLOAT_EQ(out.y, c0.y) << mode;
        EXPECT_FLOAT_EQ(out.z, c0.z) << mode;
    }
}

TEST(LayerBlend, ModesWithoutAFormulaPassTheFilteredColour)
{
    // Red and blue of the filtered colour lie outside 0..1, which makes a missing or misplaced
    // clamp visible.
    const float3 c0 = {0.2f, 0.4f, 0.6f};
    const float3 ce = {1.5f, 0.7f, -0.2f};
    // The expected colour is the opacity mix followed by the clamp. For mode 1000 at 0.5, red is
    // 1.5 * 0.5 + 0.2 * 0.5 = 0.85; clamping 1.5 to 1 before the mix would give 0.6. Blue is -0.2
    // * 0.5 + 0.6 * 0.5 = 0.2.
    struct Case {
        int mode;
        float opacity;
        float3 expected;
    } cases[] = {
        {0, 1.0f, {1.0f, 0.7f, 0.0f}},      // the filtered colour, clamped
        {48, 1.0f, {1.0f, 0.7f, 0.0f}},     //
        {1000, 0.5f, {0.85f, 0.55f, 0.2f}}, // filtered colour, then the opacity mix
        {-1, 0.5f, {0.85f, 0.55f, 0.2f}},   // no mode step; mix and clamp still apply
        {-7, 1.0f, {1.0f, 0.7f, 0.0f}},
    };
    for (const auto& c : cases)
        expectColour(VX_calcLayerMethodOpacity(c.mode, c0, ce, c.opacity), c.expected, 1e-6,
                     "mode " + std::to_string(c.mode));
    // Tolerance 0: the raw call has to hand back the filtered colour unchanged, including its
    // values above 1 and below 0.
    for (int mode : {0, 48, 99, -1})
        expectColour(VX_calcLayerMethod(mode, c0, ce), ce, 0.0, "raw mode " + std::to_string(mode));
}

TEST(LayerBlend, EdgesOfTheFormulas)
{
    // Colour dodge on a white source divides by the guard only: 0.5 / 0.001, clamped to 1.
    EXPECT_FLOAT_EQ(VX_calcLayerMethod(14, {1, 1, 1}, {0.5f, 0.5f, 0.5f}).x, 500.0f);
    // Same pixel through the opacity call: the raw 500 has to come out as exactly 1, hence
    // EXPECT_EQ and no tolerance.
    EXPECT_EQ(VX_calcLayerMethodOpacity(14, {1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1.0f).x, 1.0f);
    // Soft light counts a negative filtered value as 0.
    const float3 soft = VX_calcLayerMethod(12, {0.3f, 0.7f, 0.5f}, {-0.4f, -0.1f, -2.0f});
    EXPECT_EQ(soft.x, 0.0f);
    EXPECT_EQ(soft.y, 0.0f);
    EXPECT_EQ(soft.z, 0.0f);
    // Hard mix yields only 0 or 1 per channel.
    for (float a = 0.0f; a <= 1.0f; a += 0.0625f)
        for (float e = 0.0f; e <= 1.0f; e += 0.0625f) {
            // The step 0.0625 is a power of two, so both loops reach 0.5 and 1 exactly and hit the
            // threshold itself. The three channels get different filtered values, which tries
            // three combinations per call.
            const float3 v = VX_calcLayerMethod(21, {a, a, a}, {e, 1.0f - e, e * 0.5f});
            for (float ch : {v.x, v.y, v.z})
                ASSERT_TRUE(ch == 0.0f || ch == 1.0f) << a << " " << e;
        }
    // Overlay decides once for the pixel by the filtered mean, not per channel:
    // red's filtered 0.9 would take the screen branch on its own.
    const float3 ov = VX_calcLayerMethod(30, {0.4f, 0.4f, 0.4f}, {0.9f, 0.1f, 0.1f});
    // The filtered mean is (0.9 + 0.1 + 0.1) / 3 = 0.37, below 0.5, so red is multiplied: 2 * 0.4
    // * 0.9 = 0.72. The screen branch would give 1 - 2 * 0.6 * 0.1 = 0.88.
    EXPECT_FLOAT_EQ(ov.x, 2.0f * 0.4f * 0.9f);
    // The 0.5 comparisons take the first branch at exactly 0.5.
    EXPECT_FLOAT_EQ(VX_calcLayerMethod(13, {0.5f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.8f}).x, 0.8f);
    // The first branch gives 1 - 0.2 / 1.001 = 0.8002 and the other one 0.8 / 1.001 = 0.7992, so
    // the two can be told apart here.
    EXPECT_FLOAT_EQ(VX_calcLayerMethod(19, {0.5f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.8f}).x, 1.0f - 0.2f / 1.001f);
    // Colours far outside 0..1 may make a formula meaningless, never the clamped result NaN.
    const float3 bad[][2] = {
        {{1.001f, 1.001f, 1.001f}, {0, 0, 0}}, {{-0.001f, -0.5f, 2}, {-1, 3, -2}}, {{-1, -1, -1}, {-1, -1, -1}}};
    // Goes one number past the table at each end. Source values of 1.001 and -0.001 bring divisors
    // guarded by 0.001 to about zero, which is where infinities and NaN come from.
    for (int mode = -1; mode <= 48; ++mode)
        for (const auto& p : bad) {
            const float3 v = VX_calcLayerMethodOpacity(mode, p[0], p[1], 0.7f);
            // A NaN fails both comparisons, so this range check also catches it.
            for (float ch : {v.x, v.y, v.z})
                ASSERT_TRUE(ch >= 0.0f && ch <= 1.0f) << "mode " << mode;
        }
}

TEST(LayerBlend, LabelsAndComboOrder)
{
    // EXPECT_STREQ compares bytes, so the labels with umlauts match only while this file and the
    // label list are compiled with the same character encoding.
    EXPECT_STREQ(VX_LayerMethodLabels[0], "Blendmode Normal");
    EXPECT_STREQ(VX_LayerMethodLabels[5], "Blendmode Länge");
    EXPECT_STREQ(VX_LayerMethodLabels[21], "Blendmode Harte Mischung");
    EXPECT_STREQ(VX_LayerMethodLabels[30], "Blendmode Überblenden");
    EXPECT_STREQ(VX_LayerMethodLabels[41], "Blendmode kein Grünkanal");
    EXPECT_STREQ(VX_LayerMethodLabels[47], "Blendmode Differenz Addieren");
    // Holds std::string, not const char*, so equal texts collapse even when their addresses
    // differ; a label used twice makes the set smaller than the mode count.
    std::set<std::string> labels;
    for (const char* l : VX_LayerMethodLabels)
        labels.insert(l);
    EXPECT_EQ(labels.size(), size_t(VX_LAYERMETHOD_COUNT));
    // The combo box lists every mode once.
    std::set<int> listed(std::begin(VX_LayerMethodComboOrder), std::end(VX_LayerMethodComboOrder));
    // Size, smallest and largest value work together: 48 different integers from 0 to 47 leave no
    // gap, so no mode is missing from the list.
    EXPECT_EQ(listed.size(), size_t(VX_LAYERMETHOD_COUNT));
    EXPECT_EQ(*listed.begin(), 0);
    EXPECT_EQ(*listed.rbegin(), 47);
    // Pins the first ten entries and the last one, so reordering the list is noticed even when it
    // still holds the same modes.
    const int start[] = {0, 1, 2, 4, 45, 46, 47, 3, 5, 6};
    EXPECT_TRUE(std::equal(std::begin(start), std::end(start), VX_LayerMethodComboOrder));
    EXPECT_EQ(VX_LayerMethodComboOrder[47], 42);
}

} // namespace

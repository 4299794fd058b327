/*
 * Checks the fixed-point merge of an exposure series piece by piece, from the choice of slots and
 * the normalisation of weights through the sigmoid fusion to the operators that compute and blur
 * weight maps. Most tests fill a Series, whose record points to its own buffers, run one engine
 * function on a range of rows and compare with numbers worked out by hand. Settings, the manual
 * weight table and the extremes EVmin, EVmin2 and EVmax are shared by the whole process. The
 * fixture therefore sets them before each test, and a test that reads extremes after several
 * fusions resets them in between.
 */
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>
#include <vector>

namespace
{

// A series of n exposures of w x h pixels with its own buffers.
struct Series {
    int w, h;
    std::vector<std::vector<uint16_t>> pics, weights;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> result;
    // Its slots point into the vectors above. Tests refill a vector with its own size only, since
    // a larger one could move its storage and leave the pointers behind.
    VX_HDR_DATA data{};

    Series(int n, int width, int height) : w(width), h(height)
    {
        const size_t px = size_t(w) * h;
        pics.assign(size_t(n), std::vector<uint16_t>(px * 3, 0));
        weights.assign(size_t(n), std::vector<uint16_t>(px, 0));
        manual.assign(size_t(n), std::vector<int16_t>(px, 0));
        result.assign(px * 3, 0);
        data.width = w;
        data.height = h;
        for (int i = 0; i < n; ++i) {
            data.image[i] = pics[size_t(i)].data();
            data.weightmap[i] = weights[size_t(i)].data();
            data.manualweightmap[i] = manual[size_t(i)].data();
        }
        data.result = result.data();
        data.sigmoid = 0.5f;
    }
};

// Output and thread count are saved when the fixture is built and restored in TearDown. The
// normalise modes are not saved; SetUp puts them back to 0 and 1, so what NormalisationModes
// leaves behind does not reach the next test here.
class HDRMerge : public ::testing::Test
{
protected:
    int output = VX_UI_GetShowExecuteKernelOutput();
    int threads = VX_UI_GetIdealThreadCount();
    // Later tests rely on the engine's defaults.
    void TearDown() override
    {
        VX_UI_SetShowExecuteKernelOutput(output);
        VX_UI_SetIdealThreadCount(threads);
    }
    void SetUp() override
    {
        VX_UI_SetShowExecuteKernelOutput(0);
        VX_UI_SetIdealThreadCount(4);
        VX_UI_SetHDRNormalizeMode(0);
        VX_UI_SetFocusNormalizeMode(1);
        {
            const AsEntryPoint entry;
            VX_Pre_calcPixelMWtable(1.0f);
        }
        VX_UI_ResetHDRExtremes();
    }
};

TEST_F(HDRMerge, SlotsAndReference)
{
    Series s(3, 4, 2);
    int slots[VX_MAX_EXPOSURES];
    EXPECT_EQ(VX_HDR_UsableSlots(&s.data, slots), 3);
    // A slot without a manual map drops out of the usable ones but keeps its weight map, so the
    // two counts differ from here on.
    s.data.manualweightmap[1] = nullptr;
    EXPECT_EQ(VX_HDR_UsableSlots(&s.data, slots), 2);
    EXPECT_EQ(slots[1], 2);
    EXPECT_EQ(VX_HDR_WeightmapSlots(&s.data, slots), 3) << "the normalisation still counts slot 1";

    s.data.avgluminance[0] = 0.6f;
    s.data.avgluminance[1] = 0.7f;
    s.data.avgluminance[2] = 0.8f;
    // With no master (-1) and no average below 0.5 the middle slot is taken, 3 / 2 = 1. Slot 1
    // qualifies although it lost its manual map above.
    EXPECT_EQ(VX_HDR_ChooseReference(&s.data, -1), s.data.image[1]) << "slot n/2";
    s.data.avgluminance[0] = 0.3f;
    s.data.avgluminance[1] = 0.4f;
    EXPECT_EQ(VX_HDR_ChooseReference(&s.data, -1), s.data.image[1]) << "last one darker than 0.5";
    EXPECT_EQ(VX_HDR_ChooseReference(&s.data, 2), s.data.image[2]) << "the master wins";
    Series four(4, 2, 2);
    for (int i = 0; i < 4; ++i)
        four.data.avgluminance[i] = 0.9f;
    EXPECT_EQ(VX_HDR_ChooseReference(&four.data, -1), four.data.image[2]);
}

TEST_F(HDRMerge, NormalisationModes)
{
    // In mode 0 a weight becomes its part of the sum times 65535, cut off: 100 of 400 gives
    // 16383.75, stored as 16383. In mode 1, focus 0 splits the top weight among equal winners, 500
    // / 2 = 250, and focus 1 gives 65535 to one map: the last among equals, or the first when
    // inverted. An unknown focus mode leaves the maps as they were.
    struct Case {
        const char* name;
        int mode, focus, invert;
        std::vector<uint16_t> in, out;
    } cases[] = {
        {"share", 0, 1, 0, {100, 300}, {16383, 49151}},
        {"share single", 0, 1, 0, {32768, 0, 0}, {65535, 0, 0}},
        {"share zero", 0, 1, 0, {0, 0}, {0, 0}},
        {"shared winner", 1, 0, 0, {500, 500, 200}, {250, 250, 0}},
        {"exclusive", 1, 1, 0, {100, 40, 100}, {0, 0, 65535}},
        {"exclusive strong", 1, 1, 0, {300, 40, 100}, {65535, 0, 0}},
        {"exclusive zeros", 1, 1, 0, {0, 0, 0}, {0, 0, 65535}},
        {"exclusive inverted", 1, 1, 1, {0, 0, 0}, {65535, 0, 0}},
        {"unknown focus mode", 1, 7, 0, {5, 6, 7}, {5, 6, 7}},
    };
    for (const Case& c : cases) {
        const int n = int(c.in.size());
        Series s(n, 3, 2);
        for (int i = 0; i < n; ++i)
            std::fill(s.weights[size_t(i)].begin(), s.weights[size_t(i)].end(), c.in[size_t(i)]);
        VX_UI_SetHDRNormalizeMode(c.mode);
        VX_UI_SetFocusNormalizeMode(c.focus);
        VX_UI_normalizeWeightmaps(&s.data, 0, 1, c.invert);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(s.weights[size_t(i)][0], c.out[size_t(i)]) << c.name << " map " << i;
            EXPECT_EQ(s.weights[size_t(i)][3], c.in[size_t(i)]) << c.name << ": row 1 lies outside the range";
        }
    }
    Series one(1, 2, 2);
    one.weights[0].assign(4, 77);
    VX_UI_normalizeWeightmaps(&one.data, 0, 2, 0);
    EXPECT_EQ(one.weights[0][0], 77) << "one exposure: nothing changes";
}

TEST_F(HDRMerge, SigmoidCoefficients)
{
    struct {
        float s, a, b;
    } cases[] = {{0.5f, 0.1f, 0.871f}, {0.0f, 0.8f, 1.732f}, {1.0f, 0.8f, 0.01f}};
    for (auto c : cases) {
        float a, b, low, high;
        VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, c.s);
        EXPECT_NEAR(a, c.a, 1e-6) << c.s;
        EXPECT_NEAR(b, c.b, 1e-5) << c.s;
        // low and high are the curve at its ends, t = -5 and t = 5. For 0.5 they are 0.4105 and
        // 0.6543, so the fusion has to stretch this narrow span to fill the 16-bit range.
        EXPECT_NEAR(low, 1.0f / (c.b * std::exp(5 * c.a) + 1), 1e-6);
        EXPECT_NEAR(high, 1.0f / (c.b * std::exp(-5 * c.a) + 1), 1e-6);
        EXPECT_LT(low, high);
    }
}

TEST_F(HDRMerge, OneExposureFollowsTheSigmoid)
{
    Series s(1, 3, 1);
    const uint16_t values[3] = {0, 32768, 65535};
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            s.pics[0][size_t(x) * 3 + c] = values[x];
    s.weights[0].assign(3, 1000);
    VX_UI_calcHDRfusion(&s.data, 0, 1);
    // Black sits at t = -5, where the curve equals low, so the stretch gives exactly 0.
    EXPECT_EQ(s.result[0], 0);
    EXPECT_GT(s.result[6], 65000);
    // The fixed-point road for one exposure of weight 1000, at mid-grey and at white;
    // a grey stays grey in every channel.
    float a, b, low, high;
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, 0.5f);
    // R is 2^31 / 1000 cut to 2147483, so R * 1000 still fits 32 bits, while the product with a
    // sample needs 64. After the shift by 18 the factor 1.86264515e-8, which is 5 / 2^28, brings q
    // to the range 0 to 10: 32768 gives q = 268435375 and t just below 0.
    const uint32_t R = uint32_t((uint64_t(1) << 31) / 1000);
    for (int x : {1, 2}) {
        const uint64_t q = (uint64_t(uint32_t(R * 1000u)) * values[x]) >> 18;
        const float t = float(q) * 1.86264515e-8f - 5.0f;
        const float y = 1.0f / (1.0f + b * std::exp(-a * t));
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(s.result[size_t(x) * 3 + c], uint16_t(int((y - low) * (65535.0f / (high - low))))) << x << c;
    }
    EXPECT_EQ(VX_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
}

TEST_F(HDRMerge, ZeroWeightsAverageAndManualWeightsSaturate)
{
    Series s(2, 2, 1);
    for (int c = 0; c < 6; ++c) {
        s.pics[0][size_t(c)] = 10000;
        s.pics[1][size_t(c)] = 50000;
    }
    VX_UI_SetIsHDRLuminanceBalanceNeeded(0);
    VX_UI_calcHDRfusion(&s.data, 0, 1);
    // (10000 + 50000) / 2 = 30000, hence a single exposure of that level to compare with; its own
    // weight of 5 divides out.
    Series avg(1, 2, 1);
    for (int c = 0; c < 6; ++c)
        avg.pics[0][size_t(c)] = 30000;
    avg.weights[0].assign(2, 5);
    VX_UI_calcHDRfusion(&avg.data, 0, 1);
    EXPECT_NEAR(s.result[0], avg.result[0], 2) << "all weights 0: equal-weight average";

    // Pixel 1: a manual weight far below -16384 removes exposure 1's weight entirely (clamped to 32).
    s.weights[0].assign(2, 30000);
    s.weights[1].assign(2, 30000);
    s.manual[1][1] = -30000;
    Series lone(1, 1, 1);
    for (int c = 0; c < 3; ++c)
        lone.pics[0][size_t(c)] = 10000;
    lone.weights[0].assign(1, 30000);
    VX_UI_calcHDRfusion(&s.data, 0, 1);
    VX_UI_calcHDRfusion(&lone.data, 0, 1);
    // The clamp to 32 leaves a trace of exposure 1: (30000 * 10000 + 32 * 50000) / 30032 = 10042.6
    // instead of 10000, which the tolerance of 60 allows for.
    EXPECT_NEAR(s.result[3], lone.result[0], 60);
    EXPECT_EQ(VX_UI_GetIsHDRLuminanceBalanceNeeded(), 1);
    // The entries for -16384 and -30000 are equal: the table has reached its lowest value by then.
    EXPECT_EQ(VX_mwtemp_table[32768 - 16384], -32767);
    EXPECT_EQ(VX_mwtemp_table[32768 - 30000], -32767);
}

TEST_F(HDRMerge, FusionIgnoresMissingResultAndUnusableSlots)
{
    Series s(2, 2, 2);
    s.data.result = nullptr;
    VX_UI_calcHDRfusion(&s.data, 0, 2);
    Series t(1, 2, 2);
    t.data.manualweightmap[0] = nullptr;
    t.result.assign(t.result.size(), 7);
    VX_UI_calcHDRfusion(&t.data, 0, 2);
    EXPECT_EQ(t.result[0], 7);

    // Row ranges reaching past the picture are cut to it (no access outside the buffers).
    Series u(2, 2, 2);
    u.result.assign(u.result.size(), 7);
    u.weights[0].assign(4, 100);
    u.weights[1].assign(4, 300);
    VX_UI_calcHDRfusion(&u.data, -5, 9);
    VX_UI_normalizeWeightmaps(&u.data, -5, 9, 0);
    EXPECT_NE(u.result.back(), 7);
    EXPECT_EQ(u.weights[0].back(), 16383);
    VX_Params params{};
    EXPECT_EQ(VX_calcPixelHDRaverage(2, 2, nullptr, nullptr, 6, 2, &params), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelFastHDRdistance(2, 2, nullptr, u.weights[0].data(), 6, 2, &params), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelFastHDRrgrbgb(2, 2, u.pics[0].data(), nullptr, 6, 2, &params), VX_ZEROPOINTER);
}

TEST_F(HDRMerge, ParallelBandsKeepEveryExtreme)
{
    const int w = 64, h = 128;
    Series s(3, w, h);
    for (int i = 0; i < 3; ++i)
        for (size_t k = 0; k < s.pics[size_t(i)].size(); ++k)
            s.pics[size_t(i)][k] = uint16_t((k * 2654435761u + unsigned(i) * 977) % 65536);
    // All three maps share these weights, so pixel 0 has weight 0 in each and takes the
    // equal-weight average.
    for (auto& wm : s.weights)
        for (size_t k = 0; k < wm.size(); ++k)
            wm[k] = uint16_t(k * 31 % 60000);
    VX_UI_calcHDRfusion(&s.data, 0, h);
    const float min = EVmin, min2 = EVmin2, max = EVmax;
    const std::vector<uint16_t> serial = s.result;

    // Without this the threaded run would inherit the extremes of the serial one and could not
    // show a lost update.
    VX_UI_ResetHDRExtremes();
    std::fill(s.result.begin(), s.result.end(), 0);
    std::vector<std::thread> jobs;
    // band is captured by value because the loop changes it while the threads run. Each thread
    // writes its own two rows of the result, but all of them update the same extremes, which is
    // what the exact comparisons below test.
    for (int band = 0; band < 64; ++band)
        jobs.emplace_back([&, band] { VX_UI_calcHDRfusion(&s.data, band * h / 64, (band + 1) * h / 64); });
    for (auto& j : jobs)
        j.join();
    EXPECT_EQ(s.result, serial);
    EXPECT_EQ(EVmin, min);
    EXPECT_EQ(EVmax, max);
    EXPECT_EQ(EVmin2, min2);
    EXPECT_GT(EVmin2, EVmin);
}

// The second-smallest fused value does not depend on the order the values come in.
TEST_F(HDRMerge, SecondSmallestWhateverTheOrder)
{
    // The fused value of a grey pixel of level v (one exposure).
    auto fused = [](uint16_t v) {
        Series one(1, 1, 1);
        one.pics[0] = {v, v, v};
        one.weights[0] = {30000};
        // A single grey pixel is its own smallest value, so EVmin is its fused value. The reset
        // also wipes the extremes of an earlier fusion.
        VX_UI_ResetHDRExtremes();
        VX_UI_calcHDRfusion(&one.data, 0, 1);
        return EVmin;
    };
    struct Case {
        const char* name;
        std::vector<uint16_t> levels; // one grey pixel each, left to right
        uint16_t smallest, second;    // second 0: no second value
    };
    const Case cases[] = {
        {"falling", {50000, 40000, 30000}, 30000, 40000},
        {"rising", {30000, 40000, 50000}, 30000, 40000},
        {"smallest last but one", {40000, 50000, 30000, 45000}, 30000, 40000},
        {"repeated smallest", {30000, 30000, 60000, 30000}, 30000, 60000},
        {"one level only", {20000, 20000, 20000}, 20000, 0},
    };
    for (const Case& c : cases) {
        const int w = int(c.levels.size());
        Series s(1, w, 1);
        for (int x = 0; x < w; ++x) {
            for (int ch = 0; ch < 3; ++ch)
                s.pics[0][size_t(3 * x + ch)] = c.levels[size_t(x)];
            s.weights[0][size_t(x)] = 30000;
        }
        VX_UI_ResetHDRExtremes();
        VX_UI_calcHDRfusion(&s.data, 0, 1);
        // Copied before the checks, since each fused() call below resets both globals.
        const float min = EVmin, min2 = EVmin2;
        EXPECT_EQ(min, fused(c.smallest)) << c.name;
        // 1e10 is what EVmin2 holds while no value other than the smallest has come in.
        EXPECT_EQ(min2, c.second ? fused(c.second) : 1e10f) << c.name;

        // One job per pixel column is not possible, but one job per row is: the
        // same levels as a column, each row its own band, in reverse order.
        Series col(1, 1, w);
        for (int y = 0; y < w; ++y) {
            for (int ch = 0; ch < 3; ++ch)
                col.pics[0][size_t(3 * y + ch)] = c.levels[size_t(y)];
            col.weights[0][size_t(y)] = 30000;
        }
        VX_UI_ResetHDRExtremes();
        for (int y = w - 1; y >= 0; --y)
            VX_UI_calcHDRfusion(&col.data, y, y + 1);
        EXPECT_EQ(EVmin, min) << c.name;
        EXPECT_EQ(EVmin2, min2) << c.name;
    }
}

TEST_F(HDRMerge, DynamicFigure)
{
    float lo = 0, hi = 0;
    EVmin = EVmax = 0.5f;
    EXPECT_EQ(VX_UI_calcHDRDynamik(nullptr, &lo, &hi), 1.0) << "no range: ratio 1";
    // The lower end is the place of the second-smallest value in the range, raised to 1.39: (0.2 -
    // 0.1) / (0.9 - 0.1) = 0.125 gives 0.0556, and the ratio 1 / 0.0556 is about 18.
    EVmin = 0.1f;
    EVmin2 = 0.2f;
    EVmax = 0.9f;
    const double ratio = VX_UI_calcHDRDynamik(nullptr, &lo, &hi);
    EXPECT_NEAR(hi, 1.0f, 1e-6);
    EXPECT_NEAR(lo, std::pow(0.125, 1.39), 1e-6);
    EXPECT_NEAR(ratio, 1.0 / std::pow(0.125, 1.39), 1e-3);
}

TEST_F(HDRMerge, SigmoidPainter)
{
    EXPECT_EQ(VX_UI_argb_paintHDRsigmoidCurve(nullptr, 255, 150, 255, 0.5f), -2);
    const int w = 255, h = 150;
    std::vector<uint32_t> pic(size_t(w) * h, 0);
    ASSERT_EQ(VX_UI_argb_paintHDRsigmoidCurve(pic.data(), w, h, w, 0.5f), 0);
    const uint32_t bg = 0xFF000000u | uint32_t(VX_UI_GetBackgroundColor());
    EXPECT_EQ(pic[1], bg) << "top row, odd column: background";
    EXPECT_EQ(pic[0], 0xFF808080u) << "dotted grid";
    // Bottom-right lies under the curve: the grey ramp's last value.
    EXPECT_EQ(pic[size_t(h - 1) * w + (w - 1)], 0xFF000000u | (254u * 0x010101u));
    // The left column's bar is empty: the curve starts at its lowest value.
    EXPECT_EQ(pic[size_t(h / 2) * w + 1], bg);
}

TEST_F(HDRMerge, WeightMapBlur)
{
    VX_Params params{};
    params.p[0][0] = 1;
    params.p[1][0] = 1;
    std::vector<uint16_t> map(8 * 4, 65535), out(map.size());
    ASSERT_EQ(VX_calcPixelHDRlinBlurHorVer(8, 4, map.data(), out.data(), 2, 2, &params), 0);
    // (65535 + 65535) >> 8 = 511, and (32768 * 511) >> 8 = 65408: shifting the sum first costs 127
    // of full white.
    EXPECT_EQ(out[5], 65408) << "r' = 1 halves two 65535s with the fixed-point scale";

    // A bright right column spreads into the left edge only in panorama mode.
    for (int pano : {0, 1}) {
        // In panorama mode column 7 is the neighbour of column 0 across the seam, within reach of
        // the radius 2 set below.
        VX_UI_SetPanoramaMode(pano);
        std::vector<uint16_t> m(8 * 4, 0);
        for (int y = 0; y < 4; ++y)
            m[size_t(y) * 8 + 7] = 60000;
        params.p[0][0] = 2;
        ASSERT_EQ(VX_calcPixelHDRlinBlurHorVer(8, 4, m.data(), out.data(), 2, 2, &params), 0);
        if (pano)
            EXPECT_GT(out[0], 0);
        else
            EXPECT_EQ(out[0], 0);
    }
    VX_UI_SetPanoramaMode(0);
    // Radius beyond the width; passes below 1 leave the map alone.
    params.p[0][0] = 50;
    EXPECT_EQ(VX_calcPixelHDRlinBlurHorVer(8, 4, map.data(), out.data(), 2, 2, &params), 0);
    params.p[1][0] = 0;
    std::vector<uint16_t> untouched(out.size(), 3);
    EXPECT_EQ(VX_calcPixelHDRlinBlurHorVer(8, 4, map.data(), untouched.data(), 2, 2, &params), 0);
    EXPECT_EQ(untouched[0], 3);
    // One-pixel-wide maps do not divide by zero.
    params.p[1][0] = 1;
    params.p[0][0] = 3;
    std::vector<uint16_t> col(5, 1000), colOut(5);
    EXPECT_EQ(VX_calcPixelHDRlinBlurHorVer(1, 5, col.data(), colOut.data(), 2, 2, &params), 0);
    // (32768 * (2000 >> 8)) >> 8 in both passes.
    EXPECT_EQ(colOut[2], 896);
}

// A preset asking for millions of passes is held to the merge's four: the
// result is that of four passes of the radius the total allows (the width).
TEST_F(HDRMerge, WeightMapBlurHoldsPassesToFour)
{
    const unsigned w = 48, h = 32;
    std::vector<uint16_t> map(size_t(w) * h);
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = uint16_t((i * 7919) % 65536);
    VX_Params hostile{}, four{};
    hostile.p[1][0] = 4.0e6f;
    hostile.p[0][0] = 8.0e6f;
    four.p[1][0] = 4.0f;
    // The radius is a total shared by the passes: 4 * 47 = 188 gives 47 in each, one less than the
    // width. The huge total of the other preset must come down to the same.
    four.p[0][0] = 4.0f * float(w - 1);
    std::vector<uint16_t> a = map, b = map;
    ASSERT_EQ(VX_calcPixelHDRlinBlurHorVer(w, h, a.data(), a.data(), 2, 2, &hostile), 0);
    ASSERT_EQ(VX_calcPixelHDRlinBlurHorVer(w, h, b.data(), b.data(), 2, 2, &four), 0);
    EXPECT_EQ(a, b);
    // Rules out that both calls merely left the map as it was.
    EXPECT_NE(a, map);
}

TEST_F(HDRMerge, WeightEncodingAndAverageOperator)
{
    const AsEntryPoint entry;
    // Weights are limited to 0 to 1, scaled by 65535 and rounded: 0.5 gives 32767.5 and is stored
    // as 32768. Zero becomes 1, so encoded weights of several exposures cannot add up to 0.
    EXPECT_EQ(VX_HDR_EncodeWeight(0.0f), 1);
    EXPECT_EQ(VX_HDR_EncodeWeight(-3.0f), 1);
    EXPECT_EQ(VX_HDR_EncodeWeight(1.5f), 65535);
    EXPECT_EQ(VX_HDR_EncodeWeight(1.0f), 65535);
    EXPECT_EQ(VX_HDR_EncodeWeight(0.5f), 32768);

    VX_Params params{};
    std::vector<uint16_t> pic(10 * 7 * 3, 0), map(10 * 7, 0);
    struct {
        float weight;
        uint16_t stored;
    } cases[] = {{1.2f, 65535}, {-0.1f, 1}, {0.25f, 16384}, {1.0f, 65535}};
    for (auto c : cases) {
        params.p[2][0] = c.weight;
        EXPECT_EQ(VX_calcPixelHDRaverage(10, 7, pic.data(), map.data(), 6, 2, &params), 0);
        for (uint16_t v : map)
            ASSERT_EQ(v, c.stored) << c.weight;
    }
}

TEST_F(HDRMerge, FastTableOperators)
{
    const AsEntryPoint entry;
    VX_Params params{};
    params.lumr = 0.3333f;
    params.lumg = 0.3334f;
    params.lumb = 0.3333f;
    params.p[2][0] = 0.5f; // weight factor 1
    params.p[3][0] = 0.0f; // daynight
    params.p[5][0] = 1.0f; // globalev
    const int w = 3, h = 1;
    // A black, a mid-grey and a pure red pixel, whose weights land in map[0], map[1] and map[2].
    std::vector<uint16_t> pic = {0, 0, 0, 32768, 32768, 32768, 65535, 0, 0}, map(3);

    ASSERT_EQ(VX_calcPixelFastHDRdistance(w, h, pic.data(), map.data(), 6, 2, &params), 0);
    EXPECT_EQ(map[0], 1) << "black: distance weight 0";

    ASSERT_EQ(VX_calcPixelFastHDRentropy(w, h, pic.data(), map.data(), 6, 2, &params), 0);
    EXPECT_EQ(map[0], 65535) << "black: (1 - 0) * 1 * 1 * 1 = 1";
    // Y of a grey 32768 lies just below 32768 (coefficients sum to 16382).
    const int Y = (int(16383 * 0.3333f) * 32768 + int(16383 * 0.3334f) * 32768 + int(16383 * 0.3333f) * 32768) >> 14;
    const float x = float(Y) * 1.52590219e-05f;
    EXPECT_EQ(map[1], VX_HDR_EncodeWeight((1 - x) * std::fabs(1 - x)));

    ASSERT_EQ(VX_calcPixelFastHDRrgbabsdist(w, h, pic.data(), map.data(), 6, 2, &params), 0);
    EXPECT_EQ(map[2], VX_HDR_EncodeWeight((1 - 1.0f) * std::fabs(1 - 1.0f))) << "brightest channel 65535";

    ASSERT_EQ(VX_calcPixelFastHDRmaxentropy(w, h, pic.data(), map.data(), 6, 2, &params), 0);
    EXPECT_EQ(map[0], 1) << "globalev 1: black maxentropy weight is stored as 1";

    // Only the return code of this operator is checked; the next one overwrites the map.
    ASSERT_EQ(VX_calcPixelFastHDRabsdist(w, h, pic.data(), map.data(), 6, 2, &params), 0);
    ASSERT_EQ(VX_calcPixelFastHDRrgrbgb(w, h, pic.data(), map.data(), 6, 2, &params), 0);
    EXPECT_EQ(map[1], 1) << "grey: no colour spread, weight 0";
    EXPECT_GT(map[2], 1) << "pure red spreads";

    // A pending cancel posts nothing: the map keeps its content and the driver still returns 0.
    std::vector<uint16_t> keep(3, 9);
    // The request is a global flag, so it has to be cleared again, or later operators would leave
    // their maps unwritten as well.
    VX_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(VX_calcPixelFastHDRentropy(w, h, pic.data(), keep.data(), 6, 2, &params), 0);
    VX_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(keep[0], 9);
}

TEST_F(HDRMerge, WeightOperatorsRunByName)
{
    const char* names[] = {"VX_calcPixelHDRaverage",        "VX_calcPixelFastHDRentropy",
                           "VX_calcPixelFastHDRmaxentropy", "VX_calcPixelFastHDRabsdist",
                           "VX_calcPixelFastHDRrgbabsdist", "VX_calcPixelFastHDRdistance",
                           "VX_calcPixelFastHDRrgrbgb",     "VX_calcPixelHDRlinBlurHorVer"};
    for (const char* name : names)
        EXPECT_NE(VX_UI_GetKernelDriver(name), nullptr) << name;
    VX_Params params{};
    params.p[2][0] = 0.25f;
    std::vector<uint16_t> pic(4 * 4 * 3, 100), map(16, 0);
    EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelHDRaverage", 4, 4, pic.data(), map.data(), 6, 0.0f, 1.0f, 2, &params, 3),
              0);
    // 0.25 * 65535 = 16383.75 is rounded up as in the direct call, and the last pixel shows that
    // the run reached the end of the map.
    EXPECT_EQ(map[15], 16384);
}

} // namespace

#include "VX_calc.h"
#include "VX_calc_tm.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// One colour-map pixel for a given mode.
std::vector<uint16_t> colmapOf(int mode, uint16_t r, uint16_t g, uint16_t b)
{
    const AsEntryPoint entry;
    AdaptiveMode m(mode);
    const uint16_t pic[3] = {r, g, b};
    std::vector<uint16_t> out(3, 4242);
    VX_calcTMcalcColmap(pic, out.data(), 1, 1, 6, 6, 1.0f);
    return out;
}

TEST(ColourMap, WeightsFromThePixelsOwnColour)
{
    struct Case {
        const char* name;
        int mode;
        uint16_t r, g, b;
        int wr, wg, wb; // expected weights, within 1 for float rounding
    };
    const Case cases[] = {
        {"grey, power 1", 0x100, 30000, 30000, 30000, 10922, 10922, 10922},
        {"black, power 1", 0x100, 0, 0, 0, 10922, 10922, 10922},
        {"white, power 4", 0x800, 65535, 65535, 65535, 10922, 10922, 10922},
        {"red, power 1", 0x100, 65535, 0, 0, 32701, 32, 32},
        {"red, power 2", 0x200, 65535, 0, 0, 32766, 0, 0},
        {"highest power wins", 0x100 | 0x200, 65535, 0, 0, 32766, 0, 0},
        {"chromaticity, power 1", 0x100, 32768, 16384, 0, 21801, 10922, 43},
        {"no power bit: untouched", 0x2000, 65535, 0, 0, 4242, 4242, 4242},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = colmapOf(c.mode, c.r, c.g, c.b);
        EXPECT_NEAR(w[0], c.wr, 1);
        EXPECT_NEAR(w[1], c.wg, 1);
        EXPECT_NEAR(w[2], c.wb, 1);
    }
    // The grey value is pinned exactly: trunc(32767 / 3).
    const auto grey = colmapOf(0x100, 12345, 12345, 12345);
    EXPECT_EQ(grey, std::vector<uint16_t>(3, 10922));
}

// Reference box blur: window of offsets -r+1..r with repeated edges, the
// fixed-point scaling of the running sums, horizontal then vertical.
std::vector<uint16_t> referenceBlur(const std::vector<uint16_t>& src, int w, int h, int radius, int passes)
{
    std::vector<uint16_t> cur = src, tmp(src.size());
    int r = radius / passes;
    for (int pass = 0; pass < passes; ++pass) {
        if (w <= r)
            r = w - 1;
        const uint32_t q = 65536u / uint32_t(2 * r);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    uint32_t acc = 0;
                    for (int o = -r + 1; o <= r; ++o)
                        acc += cur[(size_t(y) * w + std::clamp(x + o, 0, w - 1)) * 3 + c];
                    tmp[(size_t(y) * w + x) * 3 + c] = uint16_t((q * (acc >> 8)) >> 8);
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    uint32_t acc = 0;
                    for (int o = -r + 1; o <= r; ++o)
                        acc += tmp[(size_t(std::clamp(y + o, 0, h - 1)) * w + x) * 3 + c];
                    cur[(size_t(y) * w + x) * 3 + c] = uint16_t((q * (acc >> 8)) >> 8);
                }
    }
    return cur;
}

TEST(ColourMapBlur, MatchesTheBoxWindow)
{
    const AsEntryPoint entry;
    struct Case {
        int w, h, radius, passes;
    };
    const Case cases[] = {
        {23, 17, 6, 2}, // two passes of radius 3
        {40, 3, 4, 1},  // radius above the picture height
        {3, 9, 10, 1},  // radius limited to width - 1
        {64, 70, 8, 4}, // more columns and rows than bands
    };
    std::vector<uint16_t> tmp;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " R " << c.radius << " P " << c.passes);
        const auto src = noisePicture(c.w, c.h, 7u + uint32_t(c.w));
        std::vector<uint16_t> dst(src.size(), 0);
        tmp.assign(src.size(), 0);
        VX_MT_BlurColmap(c.radius, c.passes, c.w, c.h, src.data(), dst.data(), tmp.data());
        EXPECT_EQ(dst, referenceBlur(src, c.w, c.h, c.radius, c.passes));
        // In place gives the same.
        auto inplace = src;
        VX_MT_BlurColmap(c.radius, c.passes, c.w, c.h, inplace.data(), inplace.data(), tmp.data());
        EXPECT_EQ(inplace, dst);
    }
}

TEST(ColourMapBlur, NothingToDo)
{
    const AsEntryPoint entry;
    const auto src = noisePicture(8, 8, 3);
    std::vector<uint16_t> tmp(src.size());
    struct Case {
        const char* name;
        int w, radius, passes;
        bool withTmp;
    };
    const Case cases[] = {
        {"no work buffer", 8, 4, 1, false},
        {"no passes", 8, 4, 0, true},
        {"radius below the pass count", 8, 3, 4, true},
        {"one column wide", 1, 4, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pic = src;
        VX_MT_BlurColmap(c.radius, c.passes, c.w, 8, pic.data(), pic.data(), c.withTmp ? tmp.data() : nullptr);
        EXPECT_EQ(pic, src);
    }
}

TEST(ColourMap, SmoothingRadiusFollowsTheShorterSide)
{
    const AsEntryPoint entry;
    // Power 1 with smoothing at 5 % of the shorter side (40 px -> R 2) in one
    // pass equals the unsmoothed map blurred with radius 2.
    const int w = 60, h = 40;
    const auto pic = noisePicture(w, h, 11);
    std::vector<uint16_t> plain(pic.size()), smooth(pic.size()), tmp(pic.size());
    {
        AdaptiveMode m(0x100);
        VX_calcTMcalcColmap(pic.data(), plain.data(), w, h, 6, 6, 1.0f);
    }
    struct Case {
        int mode;
        float scale;
        int radius, passes;
    };
    const Case cases[] = {
        {0x100 | 0x2000, 1.0f, 2, 1},
        {0x100 | 0x1000 | 0x8000, 1.0f, 4, 1},      // highest smoothing bit wins: 10 %
        {0x100 | 0x8000 | 0x40, 0.5f, 3, 3},        // 10 % x 0.5 = 2, below the 3 passes: R = 3
        {0x100 | 0x4000 | 0x20 | 0x80, 1.0f, 4, 4}, // 7.5 % -> 3, four passes: R = 4
        {0x100 | 0x2000, std::nanf(""), 1, 1},      // a NaN or negative scale leaves R = P
        {0x100 | 0x2000, -3.0f, 1, 1},
        {0x100 | 0x2000, 1.0e30f, 59, 1}, // a huge scale: the blur's radius limit (w - 1)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.mode);
        AdaptiveMode m(c.mode);
        VX_calcTMcalcColmap(pic.data(), smooth.data(), w, h, 6, 6, c.scale);
        auto expected = plain;
        VX_MT_BlurColmap(c.radius, c.passes, w, h, expected.data(), expected.data(), tmp.data());
        EXPECT_EQ(smooth, expected);
    }
}

TEST(ColourMap, DetailProtectionKeepsOwnWeightsAtEdges)
{
    const AsEntryPoint entry;
    // Left half red, right half blue: the smoothed map mixes them across the
    // border; with detail protection the border pixels keep more of their own.
    const int w = 64, h = 48;
    std::vector<uint16_t> pic(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pic[(size_t(y) * w + x) * 3 + (x < w / 2 ? 0 : 2)] = 60000;
    std::vector<uint16_t> smooth(pic.size()), protectedMap(pic.size());
    {
        AdaptiveMode m(0x100 | 0x8000);
        VX_calcTMcalcColmap(pic.data(), smooth.data(), w, h, 6, 6, 1.0f);
    }
    {
        AdaptiveMode m(0x100 | 0x8000 | 0x10000);
        VX_calcTMcalcColmap(pic.data(), protectedMap.data(), w, h, 6, 6, 1.0f);
    }
    const size_t border = (size_t(h / 2) * w + w / 2 - 1) * 3; // last red column
    EXPECT_GT(protectedMap[border], smooth[border]);
    const size_t inner = (size_t(h / 2) * w + 3) * 3; // deep in the red half
    EXPECT_NEAR(protectedMap[inner], smooth[inner], 64);
    VX_free_TMcalcColmap();

    // After releasing the work buffers the next colour map allocates them again.
    {
        AdaptiveMode m(0x100 | 0x8000 | 0x10000);
        std::vector<uint16_t> again(pic.size());
        VX_calcTMcalcColmap(pic.data(), again.data(), w, h, 6, 6, 1.0f);
        EXPECT_EQ(again, protectedMap);
    }
    VX_free_TMcalcColmap();
}

TEST(ColourMap, BadInputIsIgnored)
{
    const AsEntryPoint entry;
    AdaptiveMode m(0x100 | 0x2000 | 0x10000);
    std::vector<uint16_t> out(12, 7);
    const auto pic = noisePicture(2, 2, 5);
    VX_calcTMcalcColmap(nullptr, out.data(), 2, 2, 6, 6, 1.0f);
    VX_calcTMcalcColmap(pic.data(), nullptr, 2, 2, 6, 6, 1.0f);
    VX_calcTMcalcColmap(pic.data(), out.data(), 0, 2, 6, 6, 1.0f);
    EXPECT_EQ(out, std::vector<uint16_t>(12, 7));
    // Tiny pictures run every stage without faults.
    VX_calcTMcalcColmap(pic.data(), out.data(), 2, 2, 6, 6, 1.0f);
    VX_calcTMcalcColmap(pic.data(), out.data(), 1, 4, 6, 6, 0.0f);
    VX_free_TMcalcColmap();
}

// ---------------------------------------------------------------- weight tables

TEST(WeightTables, MergeWeightTable)
{
    const AsEntryPoint entry;
    struct Case {
        float v;
        int index;
        int16_t expected;
    };
    const Case cases[] = {
        {0.25f, 0, -16383}, {0.25f, 32767, -6},    {0.25f, 32768, 0},     {0.25f, 65535, 16383},
        {0.75f, 0, -32767}, {0.75f, 49152, 24575}, {0.75f, 65535, 32767}, {0.0f, 0, 0},
        {0.0f, 65535, 0},   {0.5f, 16384, -16383}, {0.5f, 65535, 32766},
    };
    for (const Case& c : cases) {
        VX_Pre_calcPixelMWtable(c.v);
        EXPECT_EQ(VX_mwtemp_table[c.index], c.expected) << "v " << c.v << " index " << c.index;
    }
    // Extreme strengths stay within int16 instead of wrapping.
    VX_Pre_calcPixelMWtable(-20.0f);
    EXPECT_EQ(VX_mwtemp_table[32769], -32768);
    EXPECT_EQ(VX_mwtemp_table[32767], 32767);
}

TEST(WeightTables, PowerTableRebuildsOnlyOnChange)
{
    const AsEntryPoint entry;
    VX_Pre_calcPixelLItable(0.0f);
    EXPECT_FLOAT_EQ(VX_litemp_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(VX_litemp_table[0], 0.0f);
    EXPECT_NEAR(VX_litemp_table[32768], std::pow(32768.0 / 65535.0, 1.001), 1e-6);

    VX_litemp_table[100] = -1.0f; // marker: survives a call with the same value
    VX_Pre_calcPixelLItable(0.0f);
    EXPECT_EQ(VX_litemp_table[100], -1.0f);

    VX_Pre_calcPixelLItable(1.0f); // exponent 2
    EXPECT_NEAR(VX_litemp_table[32768], std::pow(32768.0 / 65535.0, 2.0), 1e-6);
    EXPECT_NEAR(VX_litemp_table[100], std::pow(100.0 / 65535.0, 2.0), 1e-9);
}

TEST(WeightTables, EdgeProtectionTable)
{
    const AsEntryPoint entry;
    VX_Pre_calcPixelEPtable(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(VX_eptemp_table[0], 1.0f);
    EXPECT_FLOAT_EQ(VX_eptemp_table[65535], 0.5f);
    EXPECT_NEAR(VX_eptemp_table[32768], 1.0 - std::pow(32768.0 / 65535.0, 2.0) * 0.5, 1e-6);

    VX_eptemp_table[7] = -3.0f;
    VX_Pre_calcPixelEPtable(2.0f, 0.5f); // same values: kept
    EXPECT_EQ(VX_eptemp_table[7], -3.0f);

    // A multiplier below 0.001 keeps the old table but records the values...
    VX_Pre_calcPixelEPtable(3.0f, 0.0005f);
    EXPECT_EQ(VX_eptemp_table[7], -3.0f);
    EXPECT_FLOAT_EQ(VX_eptemp_table[65535], 0.5f);
    VX_Pre_calcPixelEPtable(3.0f, 0.0005f);
    EXPECT_EQ(VX_eptemp_table[7], -3.0f);

    // ...and any change with a usable multiplier rebuilds.
    VX_Pre_calcPixelEPtable(3.0f, 1.0f);
    EXPECT_FLOAT_EQ(VX_eptemp_table[65535], 0.0f);
    EXPECT_NEAR(VX_eptemp_table[7], 1.0, 1e-6);
}

} // namespace

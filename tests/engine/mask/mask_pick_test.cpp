#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
using Mask = std::vector<uint16_t>;

// Independent model of a pick, computed from the pick buffer the engine kept.
Mask modelPick(bool colour, bool solid, int x, int y, int w, int h, float tolerance, const Mask& before)
{
    const uint16_t* buf = VX_createmask_buffer;
    long long ref[3] = {0, 0, 0};
    for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i) {
            const int xx = std::clamp(x + i, 0, w - 1), yy = std::clamp(y + j, 0, h - 1);
            for (int c = 0; c < 3; ++c)
                ref[c] += buf[(size_t(yy) * size_t(w) + size_t(xx)) * 3 + size_t(c)];
        }
    for (long long& r : ref)
        r /= 49;
    const long long T = std::max(1, int(tolerance * tolerance * 16383.0f));
    Mask out = before;
    for (size_t p = 0; p < out.size(); ++p) {
        const uint16_t* q = buf + p * 3;
        long long d;
        if (colour)
            d = (std::llabs(ref[0] - q[0]) + 2 * std::llabs(ref[1] - q[1]) + std::llabs(ref[2] - q[2])) / 16;
        else
            d = std::llabs((ref[0] + ref[2] + 2 * ref[1]) / 4 - (q[0] + q[2] + 2 * q[1]) / 4) / 4;
        const long long v = d < T ? (T * 65535 - d * 65535) / T : -1;
        if (solid)
            out[p] = uint16_t(std::max(0LL, v));
        else if (v > out[p])
            out[p] = uint16_t(v);
    }
    return out;
}
} // namespace

TEST(MaskPick, PicksFollowTheirModelOnEveryPath)
{
    const int w = 61, h = 37;
    const std::vector<uint16_t> pic = testpics::pattern(w, h);
    struct Case {
        int kind, additive, x, y;
        float tolerance;
    } cases[] = {
        {0, 0, 30, 18, 0.5f}, {0, 1, 0, 0, 0.7f}, {1, 0, 60, 36, 0.4f}, {1, 1, 10, 5, 1.0f}, {0, 0, 5, 5, 0.0f},
    };
    for (const Case& c : cases)
        for (int threads : {1, 4}) {
            ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> t(threads);
            Mask mask(size_t(w) * h, 20000);
            ASSERT_EQ(VX_UI_CreateMaskAtPos(c.kind, c.additive, c.x, c.y, w, h, c.tolerance, mask.data(), pic.data()),
                      0);
            const Mask expected =
                modelPick(c.kind == 1, c.additive != 1, c.x, c.y, w, h, c.tolerance, Mask(size_t(w) * h, 20000));
            EXPECT_EQ(mask, expected) << "kind " << c.kind << " at " << c.x << "," << c.y << ", " << threads
                                      << " threads";
        }
    VX_UI_ReleaseCreateMaskBuffer();
}

TEST(MaskPick, ColourDirectionOfGreyAndTheBufferKey)
{
    const std::vector<uint16_t> grey = solidPicture(8, 8, 30000, 30000, 30000);
    const std::vector<uint16_t> black = solidPicture(8, 8, 0, 0, 0);
    unsigned short* b = VX_UI_AllocCreateMaskBuffer(8, 8, grey.data(), 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(VX_SP_CreateMaskBufferMode, 1);
    // Every grey and black point the same way, whatever the brightness.
    const std::vector<uint16_t> fromGrey(b, b + 8 * 8 * 3);
    VX_UI_ReleaseCreateMaskBuffer();
    EXPECT_EQ(VX_SP_CreateMaskBufferMode, -1);
    unsigned short* k = VX_UI_AllocCreateMaskBuffer(8, 8, black.data(), 1);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(k, k + 8 * 8 * 3), fromGrey);
    EXPECT_NEAR(fromGrey[0], 37836, 37836 / 100) << "up to the box blur's fixed-point rounding";
    // Same size and mode: the buffer is kept even for another picture.
    EXPECT_EQ(VX_UI_AllocCreateMaskBuffer(8, 8, grey.data(), 1), k);
    EXPECT_EQ(std::vector<uint16_t>(k, k + 8 * 8 * 3), fromGrey);
    unsigned short* copy = VX_UI_AllocCreateMaskBuffer(8, 8, grey.data(), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(VX_SP_CreateMaskBufferMode, 0);
    EXPECT_NEAR(copy[0], 30000, 600); // two fixed-point blur passes
    EXPECT_EQ(VX_UI_AllocCreateMaskBuffer(0, 8, grey.data(), 0), nullptr);
    VX_UI_ReleaseCreateMaskBuffer();
}

TEST(MaskPick, FailuresChangeNothing)
{
    const std::vector<uint16_t> pic = testpics::pattern(9, 9);
    Mask mask(81, 123);
    struct Case {
        int kind;
        bool nullMask, nullPic;
        int w;
        int expected;
    } cases[] = {{2, false, false, 9, -99},
                 {-1, false, false, 9, -99},
                 {0, true, false, 9, -2},
                 {1, false, true, 9, -2},
                 {0, false, false, 0, -99}};
    for (const Case& c : cases) {
        EXPECT_EQ(VX_UI_CreateMaskAtPos(c.kind, 0, 4, 4, c.w, 9, 0.5f, c.nullMask ? nullptr : mask.data(),
                                        c.nullPic ? nullptr : pic.data()),
                  c.expected);
        EXPECT_EQ(std::count(mask.begin(), mask.end(), 123), 81);
    }
    // Tolerance 0 (and NaN, taken as 0): only distance 0 gets full strength.
    const std::vector<uint16_t> two = [] {
        std::vector<uint16_t> p = solidPicture(20, 4, 10000, 10000, 10000);
        for (int y = 0; y < 4; ++y)
            for (int x = 10; x < 20; ++x)
                for (int c = 0; c < 3; ++c)
                    p[(size_t(y) * 20 + size_t(x)) * 3 + size_t(c)] = 50000;
        return p;
    }();
    for (float tol : {0.0f, NAN}) {
        Mask m(80, 777);
        const AsEntryPoint entry; // the picker's public entries hold the lock
        ASSERT_EQ(VX_CreateMaskAtPosFromLuminance(1, 2, 1, 20, 4, m.data(), tol, two.data()), 0);
        EXPECT_EQ(m[0], 65535);
        EXPECT_EQ(m[19], 0);
    }
    // An additive pick never lowers.
    Mask high(80, 60000);
    ASSERT_EQ(VX_UI_CreateMaskAtPosFromLuminance(2, 1, 20, 4, high.data(), two.data(), 1.0f), 0);
    EXPECT_EQ(high[0], 65535);
    EXPECT_EQ(high[19], 60000);
    VX_UI_ReleaseCreateMaskBuffer();
}

TEST(MaskFill, FillsConnectedPixelsBelowTheLevel)
{
    // 10 x 6 mask: a wall at column 5, one bright pixel left of it.
    auto start = [] {
        Mask m(60, 0);
        for (int y = 0; y < 6; ++y)
            m[size_t(y) * 10 + 5] = 65535;
        m[2 * 10 + 2] = 5000;
        return m;
    };
    struct Case {
        int x, y;
        unsigned short opacity;
        int filled;    // pixels at the level after the fill
        int seedValue; // the seed afterwards
    } cases[] = {
        {0, 0, 1192, 29, 1000}, // left part but the bright pixel
        {2, 2, 1192, 30, 1000}, // seed above the level is lowered and fills around it
        {7, 3, 1192, 24, 1000}, // right part only
        {5, 0, 1192, 54, 1000}, // on the wall: the seed itself reaches both sides
        {1, 1, 192, -1, 0},     // level 0: only the seed, set to 0
    };
    for (const Case& c : cases) {
        Mask m = start();
        VX_UI_FillMaskAtPos(c.x, c.y, 10, 6, m.data(), c.opacity);
        EXPECT_EQ(m[size_t(c.y) * 10 + size_t(c.x)], c.seedValue);
        if (c.filled >= 0)
            EXPECT_EQ(std::count(m.begin(), m.end(), 1000), c.filled) << c.x << "," << c.y;
        else
            EXPECT_EQ(m, start());
    }
    // Seeds outside the mask and a null mask change nothing.
    Mask m = start();
    VX_UI_FillMaskAtPos(-1, 2, 10, 6, m.data(), 5000);
    VX_UI_FillMaskAtPos(3, 6, 10, 6, m.data(), 5000);
    VX_UI_FillMaskAtPos(3, 3, 10, 6, nullptr, 5000);
    VX_UI_FillMaskAtPos(0, 0, 0, 0, m.data(), 5000);
    EXPECT_EQ(m, start());
    Mask one(1, 0);
    VX_UI_FillMaskAtPos(0, 0, 1, 1, one.data(), 1000);
    EXPECT_EQ(one[0], 808);
}

TEST(MaskFill, CombFillsEveryTooth)
{
    // A comb: every other column is a wall below the first row, so each wave
    // advances in many separate columns at once.
    const int w = 401, h = 50;
    Mask m(size_t(w) * h, 0);
    for (int y = 1; y < h; ++y)
        for (int x = 0; x < w; x += 2)
            m[size_t(y) * w + size_t(x)] = 65535;
    VX_UI_FillMaskAtPos(1, 0, w, h, m.data(), 2000);
    EXPECT_EQ(std::count(m.begin(), m.end(), 1808), w + 200 * (h - 1));
}

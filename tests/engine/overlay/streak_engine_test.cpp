// The shared stages of the streak overlays: step counts, radius, the random
// field, the weight rows and the gradient data of a flat picture, the turn.
#include "streak_fixture.h"

#include "VX_tables.h"

#include <cmath>

namespace
{

using namespace streaktest;

TEST(StreakEngine, DecayCountOfTheKirlianControls)
{
    struct Case {
        float length, strength;
        float I0, q;
        int n;
    };
    // (single precision, preview scale 1, cap 5000)
    const Case cases[] = {
        {0.0f, 0.0f, 0.001f, 0.989f, 209},
        {1.0f, 1.0f, 0.013f, 0.999f, 4866},
        {0.5f, 0.5f, 0.007f, 0.99607104f, 1080},
    };
    for (const Case& c : cases) {
        const float I0 = c.strength * 2.0f * 0.006f + 0.001f;
        const float q = std::sqrt(c.length) * 0.01f + 0.989f;
        EXPECT_FLOAT_EQ(I0, c.I0);
        EXPECT_NEAR(q, c.q, 1e-6f);
        EXPECT_EQ(VX_streakDecayCount(I0, q, 5000), c.n) << c.length;
    }
    // Below the threshold nothing is traced; the cap holds a decay that never ends.
    EXPECT_EQ(VX_streakDecayCount(0.00009f, 0.9f, 5000), 0);
    EXPECT_EQ(VX_streakDecayCount(0.5f, 1.0f, 77), 77);
    EXPECT_EQ(VX_streakDecayCount(0.5f, 0.5f, 0), 0);
}

TEST(StreakEngine, RadiusFollowsScaleAndQualityAndStaysInTheWeightRows)
{
    struct Case {
        float scale, quality;
        int k;
    };
    const Case cases[] = {{1.0f, 0.5f, 12}, {0.03f, 0.5f, 1}, {1.0f, 2.0f, 50}, {1.0f, 3.0f, 50},
                          {1.0f, NAN, 1},   {NAN, 1.0f, 25},  {1.0f, 1e30f, 50}};
    for (const Case& c : cases) {
        VX_Params p{};
        p.previewscalingfactor = c.scale;
        p.unit_kernel_multiplier = c.quality;
        EXPECT_EQ(VX_streakRadius(&p), c.k) << c.scale << " " << c.quality;
    }
}

TEST(StreakEngine, RandomFieldStartsAtTheSameVectors)
{
    std::vector<int16_t> field(2 * 6);
    {
        AsEntryPoint lock;
        VX_streakRandomField(field.data(), 6);
    }
    // The engine's generator from seed 0x12345678: seed = seed x 214013 + 2531011
    // (32-bit, wrapping), draw = (seed >> 16) & 32767; each value is 2 x draw - 32767.
    uint32_t seed = 0x12345678u;
    for (size_t i = 0; i < field.size(); ++i) {
        seed = seed * 214013u + 2531011u;
        const int draw = int((seed >> 16) & 32767u);
        EXPECT_EQ(field[i], 2 * draw - 32767) << i;
    }
    EXPECT_EQ(uint32_t(VX_UI_GetRandomSeed()), seed);
}

// A black picture has no gradient and no contrast; the weight rows hold the
// signed and the plain weights k / (|i| + 1).
TEST(StreakEngine, FlatPictureGivesNeutralGradientData)
{
    const int w = 23, h = 17;
    auto p = runnerBlock(-1, 0.5f);
    const auto black = solidPicture(w, h, 0, 0, 0);
    std::vector<float> lum(size_t(w) * h);
    std::vector<uint16_t> grad(size_t(w) * h * 3, 1);
    {
        AsEntryPoint lock;
        VX_StreakRecord& r = VX_streakStart(p.get(), w, h);
        ASSERT_EQ(r.k, 12);
        r.work = black.data();
        r.lum = lum.data();
        r.grad = grad.data();
        VX_streakTables(r);
        VX_streakGradient(r);
        EXPECT_FLOAT_EQ(localexp[50], 0.0f);
        EXPECT_FLOAT_EQ(localexp[51], 6.0f);
        EXPECT_FLOAT_EQ(localexp[49], -6.0f);
        EXPECT_FLOAT_EQ(localexp[50 + 12], 12.0f / 13.0f);
        EXPECT_FLOAT_EQ(localexp[1051 - 12], 12.0f / 13.0f);
        r = VX_StreakRecord{};
    }
    for (uint16_t g : grad)
        ASSERT_EQ(g, 32767);
}

// A step from dark to bright: gx above the middle where the luminance falls to the right,
// contrast above the middle on the bright side of the edge.
TEST(StreakEngine, GradientPointsDownhill)
{
    const int w = 30, h = 9;
    auto p = runnerBlock(-1, 0.5f);
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(size_t(y) * w + x) * 3 + c] = x < 15 ? 50000 : 5000;
    std::vector<float> lum(size_t(w) * h);
    std::vector<uint16_t> grad(size_t(w) * h * 3);
    {
        AsEntryPoint lock;
        VX_StreakRecord& r = VX_streakStart(p.get(), w, h);
        r.work = pic.data();
        r.lum = lum.data();
        r.grad = grad.data();
        VX_streakTables(r);
        VX_streakGradient(r);
        r = VX_StreakRecord{};
    }
    auto at = [&](int x, int y, int c) { return grad[(size_t(y) * w + x) * 3 + c]; };
    EXPECT_GT(at(14, 4, 0), 32767 + 1000);
    EXPECT_GT(at(15, 4, 0), 32767 + 1000);
    EXPECT_GT(at(14, 4, 1), 32767 + 1000);
    EXPECT_LT(at(15, 4, 1), 32767 - 1000);
    // Rows alike: no vertical gradient in the middle row.
    EXPECT_NEAR(int(at(14, 4, 2)), 32767, 2);
}

// A streak that does not move: all its light lands on its first pixel, which
// in fixed point (P >> 15 of x * 32767) is the column before the start.
TEST(StreakEngine, FixedPointStartLiesOneColumnBefore)
{
    const int w = 1000, h = 1;
    std::vector<uint16_t> grad(size_t(w) * 3, 32767), pic(size_t(w) * 3, 30000);
    grad[999 * 3 + 1] = 65535;
    std::vector<int16_t> field(size_t(w) * 2, 0);
    for (bool fixed : {true, false}) {
        std::vector<int64_t> glow(size_t(w) * 3, 0);
        VX_Params p{};
        {
            AsEntryPoint lock;
            VX_StreakRecord& r = VX_streakStart(&p, w, h);
            r.grad = grad.data();
            r.smooth = pic.data();
            r.sums = glow.data();
            r.field = field.data();
            r.I0 = 0.001f, r.q = 0.989f;
            r.colour[2] = 1.0f;
            r.fixed = fixed;
            VX_Task_calcPixelKirlianStreaks(TaskFuncParams{0, 0, 0, h, 0, 1, nullptr, nullptr, &p, &r});
            r = VX_StreakRecord{};
        }
        const int lit = fixed ? 998 : 999;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x == lit)
                    EXPECT_GT(glow[size_t(x) * 3 + c], 0) << fixed;
                else
                    ASSERT_EQ(glow[size_t(x) * 3 + c], 0) << fixed << " " << x;
            }
    }
}

TEST(StreakEngine, TurnExchangesRowsAndColumnsAndBack)
{
    const int w = 7, h = 3;
    const auto pic = testpics::pattern(w, h, 5);
    std::vector<uint16_t> turned(pic.size()), back(pic.size());
    {
        AsEntryPoint lock;
        VX_Params p{};
        VX_StreakRecord& r = VX_streakStart(&p, w, h);
        VX_streakTurn(pic.data(), turned.data(), w, h);
        r.from = turned.data();
        r.to = back.data();
        VX_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams{0, 0, 0, h, 0, 1, nullptr, nullptr, &p, &r});
        r = VX_StreakRecord{};
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(turned[(size_t(x) * h + y) * 3 + c], pic[(size_t(y) * w + x) * 3 + c]);
    EXPECT_EQ(back, pic);
}

} // namespace

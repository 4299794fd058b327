/*
 * Checks the brush stamp VX_SP_Brush, a 1024 x 1024 array of 16-bit strengths shared by the whole
 * engine, from both ends. The SPBrushApply tests fill it by hand and apply it to small masks,
 * which isolates the arithmetic of adding, subtracting and blurring. The SPBrushShape tests let
 * VX_UI_CalcSPBrush build it from a picture and read single pixels back through stampAt. Since
 * every build or fill replaces the previous stamp, each check has to set the stamp first and read
 * or copy it before the next call.
 */
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
using Mask = std::vector<uint16_t>;
constexpr int kC = 512;

// Offsets count from the stamp's centre pixel (512, 512) and must stay within -512..511.
unsigned short stampAt(int dx, int dy) { return VX_SP_Brush[size_t(kC + dy) * 1024 + size_t(kC + dx)]; }

// The whole stamp at one strength, set by hand.
void fillStamp(unsigned short v)
{
    // The stamp is shared engine state, so it is written under the engine mutex.
    VX_EngineLock lock(VX_EngineMutex());
    std::fill(VX_SP_Brush, VX_SP_Brush + 1024 * 1024, v);
}

// Grey 10000 left of column stepX and grey 50000 from stepX on, which gives one vertical edge.
std::vector<uint16_t> stepPicture(int w, int h, int stepX)
{
    std::vector<uint16_t> p = solidPicture(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = stepX; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = 50000;
    return p;
}
} // namespace

TEST(SPBrushApply, OperationsMoveTowardsTheirTarget)
{
    fillStamp(65535);
    struct Case {
        // A full-strength pass moves a pixel about three quarters of the way to its target: 65535
        // when adding, 0 when subtracting, the level when clipping. From 65535 towards 30000 that
        // is 65535 - 0.75 x 35535 = 38884, pinned as 38885 after integer rounding. Pixels already
        // past the level keep their value, such as 200 when adding up to 100.
        int op; // 0 add, 1 sub, 2 add clip, 3 sub clip, 4 direction 0
        uint16_t start, level, expected;
    } cases[] = {
        {0, 0, 0, 49146},   {1, 65535, 0, 16387},     {0, 65535, 0, 65535}, {2, 0, 30000, 22498},
        {2, 200, 100, 200}, {3, 65535, 30000, 38885}, {3, 100, 30000, 100}, {4, 100, 30000, 100},
    };
    for (const Case& c : cases) {
        // With a uniform stamp all nine pixels must end up equal, so one count checks the whole
        // mask.
        Mask m(9, c.start);
        switch (c.op) {
        case 0:
            VX_UI_AddSPBrushToMask(1, 1, 3, 3, m.data());
            break;
        case 1:
            VX_UI_SubSPBrushToMask(1, 1, 3, 3, m.data());
            break;
        case 2:
            VX_UI_AddSPBrushToMaskClip(1, 1, 3, 3, m.data(), c.level);
            break;
        case 3:
            VX_UI_SubSPBrushToMaskClip(1, 1, 3, 3, m.data(), c.level);
            break;
        default:
            VX_UI_ClrSPBrushToMask(1, 1, 3, 3, m.data(), c.level, 0);
            break;
        }
        EXPECT_EQ(std::count(m.begin(), m.end(), c.expected), 9) << "op " << c.op << " from " << c.start;
    }
    // Below 8 a stamp pixel has no effect.
    fillStamp(7);
    Mask weak(9, 0);
    VX_UI_AddSPBrushToMask(1, 1, 3, 3, weak.data());
    EXPECT_EQ(std::count(weak.begin(), weak.end(), 0), 9);

    // Partly and wholly outside, null masks.
    fillStamp(65535);
    Mask edge(16, 0);
    // Mask column x reads stamp column 512 + x - position: 512 + 0 + 510 = 1022 for the first,
    // while column 2 would need 1024, one past the end.
    VX_UI_AddSPBrushToMask(-510, 0, 4, 4, edge.data()); // stamp columns 1022, 1023 over mask columns 0, 1
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(edge[size_t(y) * 4 + size_t(x)], x < 2 ? 49146 : 0) << x << "," << y;
    Mask out(16, 0);
    // The first and third positions miss by a single column: at -512 mask column 0 needs stamp
    // column 1024, at 516 mask column 3 needs -1. The huge ones check that the clipping arithmetic
    // copes with extreme coordinates.
    for (auto [x, y] : {std::pair{-512, 0}, {0, -600}, {516, 0}, {0, 2000000000}, {-2000000000, 0}})
        VX_UI_AddSPBrushToMask(x, y, 4, 4, out.data());
    VX_UI_AddSPBrushToMask(0, 0, 4, 4, nullptr);
    VX_UI_BlurSPBrushToMask(0, 0, 4, 4, nullptr);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 16);
    Mask one(1, 0);
    VX_UI_AddSPBrushToMask(0, 0, 1, 1, one.data());
    EXPECT_EQ(one[0], 49146);
}

TEST(SPBrushApply, BlurAveragesTheUnchangedCopy)
{
    fillStamp(65535);
    auto spike = [](int x, int y) {
        Mask m(400, 0);
        m[size_t(y) * 20 + size_t(x)] = 65535;
        return m;
    };
    Mask m = spike(10, 10);
    VX_UI_BlurSPBrushToMask(10, 10, 20, 20, m.data());
    // The pixel moves about halfway to its window's mean: 65535 / 81 = 809, and (65535 + 809) / 2
    // = 33172, close to the pinned value. Four columns away the spike is still in the window,
    // giving 809 / 2 = 404; five away it is not. Averaging already blurred pixels would change
    // these numbers.
    EXPECT_EQ(m[10 * 20 + 10], 33175); // 9 x 9 window: mean 809
    EXPECT_EQ(m[10 * 20 + 14], 404);
    EXPECT_EQ(m[10 * 20 + 15], 0);
    EXPECT_EQ(m[0], 0);
    Mask corner = spike(0, 0);
    VX_UI_BlurSPBrushToMask(0, 0, 20, 20, corner.data());
    EXPECT_EQ(corner[0], 34081) << "the window shrinks to 5 x 5 at the corner";

    struct Size {
        // The pairs straddle both steps: one more column turns 4 into 5, one more row turns 5 into
        // 6. The blur window is 2 x b + 1 pixels wide, so 4 means 9 x 9.
        int w, h, b;
    } sizes[] = {{1000, 1000, 4}, {3999, 2000, 4}, {4000, 2000, 5}, {6000, 5499, 5}, {6000, 5500, 6}};
    for (const Size& s : sizes)
        EXPECT_EQ(VX_CalcBlurBrushSizeFromImageSize(s.w, s.h), s.b) << s.w << "x" << s.h;
    EXPECT_FLOAT_EQ(VX_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 0.5f), 0.5f);
    // Half the reference size halves the brush, but a larger picture does not enlarge it.
    EXPECT_FLOAT_EQ(VX_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(VX_UI_MatchSPBrushSizeToReferenceSize(12000, 8000, 0.5f), 0.5f);
}

TEST(SPBrushShape, RegionGrowingOnAFlatPictureIsADome)
{
    const std::vector<uint16_t> flat = solidPicture(64, 64, 20000, 20000, 20000);
    {
        const float edge = 0.0f;
        VX_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.data(), 0.02f, 1.0f, edge, 0.0f); // r = 10
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx) {
                const int d2 = dx * dx + dy * dy;
                // The strength falls with the squared distance: at (6, 0) it is 64 x 655.35,
                // truncated to 41942, and at distance 10 it reaches 0. The centre must be exactly
                // 65535.
                const int expected = d2 == 0 ? 65535 : (d2 <= 100 ? int(float(100 - d2) * (65535.0f / 100.0f)) : 0);
                ASSERT_EQ(stampAt(dx, dy), expected) << dx << "," << dy << " edge " << edge;
            }
    }
    // A corner dab sees repeated border pixels: still flat, still the whole dome.
    VX_UI_CalcSPBrush(2, 0, 0, 64, 64, flat.data(), 0.02f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(stampAt(-9, -3), int(float(100 - 90) * (65535.0f / 100.0f)));
    // Half opacity halves the dome.
    VX_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.data(), 0.02f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(stampAt(0, 0), 32767);
    // No picture: no brush.
    VX_UI_CalcSPBrush(2, 32, 32, 64, 64, nullptr, 0.02f, 1.0f, 0.0f, 0.0f);
    // The dome of the previous call must be gone as well, not left behind.
    EXPECT_EQ(std::count(VX_SP_Brush, VX_SP_Brush + 1024 * 1024, 0), 1024 * 1024);
}

TEST(SPBrushShape, EdgesStopBothBrushes)
{
    const std::vector<uint16_t> pic = stepPicture(200, 100, 100);
    for (int type : {1, 2}) {
        VX_UI_CalcSPBrush(type, 90, 50, 200, 100, pic.data(), 0.05f, 1.0f, 1.0f, 0.0f); // r = 25
        EXPECT_GT(stampAt(-10, 0), 0) << "type " << type;
        // Offset 20 is picture column 110, within the radius of 25 but past the step at column
        // 100.
        EXPECT_EQ(stampAt(20, 0), 0) << "type " << type << ": beyond the edge";
        VX_UI_CalcSPBrush(type, 90, 50, 200, 100, pic.data(), 0.05f, 1.0f, 0.0f, 0.0f);
        EXPECT_GT(stampAt(20, 0), 0) << "type " << type << ": without edge detection it crosses";
    }
}

TEST(SPBrushShape, RaysFadeAndDoNotDependOnTheThreadCount)
{
    const std::vector<uint16_t> pic = testpics::pattern(300, 200);
    const std::vector<uint16_t> flat = solidPicture(64, 64, 20000, 20000, 20000);
    VX_UI_CalcSPBrush(1, 32, 32, 64, 64, flat.data(), 0.02f, 1.0f, 0.0f, 0.0f);
    EXPECT_EQ(stampAt(0, 0), 65535);
    for (int d = 1; d <= 10; ++d)
        EXPECT_LE(stampAt(0, -d), stampAt(0, -d + 1));
    EXPECT_EQ(stampAt(0, -12), 0);
    EXPECT_EQ(stampAt(12, 0), 0);

    std::vector<unsigned short> stamps[2];
    int n = 0;
    for (int threads : {1, 4}) {
        ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> t(threads);
        VX_UI_CalcSPBrush(1, 150, 100, 300, 200, pic.data(), 0.3f, 0.8f, 0.3f, 0.5f);
        // Copied out because the next round overwrites the shared stamp; the two copies must then
        // match in every pixel.
        stamps[n++].assign(VX_SP_Brush, VX_SP_Brush + 1024 * 1024);
    }
    EXPECT_EQ(stamps[0], stamps[1]);
    // Softness blurs the stamp: the hard rim of a dome becomes a slope.
    VX_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.data(), 0.5f, 1.0f, 0.0f, 0.0f);
    const unsigned short hard = stampAt(260, 0);
    VX_UI_CalcSPBrush(2, 32, 32, 64, 64, flat.data(), 0.5f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(hard, 0);
    EXPECT_GT(stampAt(260, 0), 0);
}

#include "VX_calc_mask.h"
#include "VX_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
struct Map {
    int w, h;
    std::vector<int16_t> v;
    Map(int width, int height, int16_t fill = 0) : w(width), h(height), v(size_t(width) * size_t(height), fill) {}
    int16_t at(int x, int y) const { return v[size_t(y) * size_t(w) + size_t(x)]; }
};
} // namespace

TEST(BrushPaint, CircleIsAParaboloid)
{
    Map m(40, 30);
    VX_BrushPaintType(0, m.w, m.h, m.v.data(), 20.0f, 15.0f, 10.0f, 0.5f);
    EXPECT_EQ(m.at(20, 15), int(0.5 * 32767.0));
    EXPECT_EQ(m.at(26, 15), int(0.5 * 32767.0 * (100 - 36) / 100));
    EXPECT_EQ(m.at(26, 23), int(0.5 * 32767.0 * (100 - 36 - 64) / 100)) << "on the rim: 0";
    EXPECT_EQ(m.at(27, 23), 0) << "outside the disc";
    EXPECT_EQ(m.at(20, 4), 0);
    EXPECT_EQ(m.at(14, 15), m.at(26, 15)) << "symmetric";
    EXPECT_EQ(m.at(20, 9), m.at(26, 15));
}

TEST(BrushPaint, StrengthSaturationAndEdges)
{
    // Strength beyond 1 counts as 1; two full strokes saturate.
    Map m(9, 9);
    VX_BrushPaintType(0, m.w, m.h, m.v.data(), 4.0f, 4.0f, 3.0f, -5.0f);
    EXPECT_EQ(m.at(4, 4), -32767);
    VX_BrushPaintType(0, m.w, m.h, m.v.data(), 4.0f, 4.0f, 3.0f, -1.0f);
    EXPECT_EQ(m.at(4, 4), -32767) << "weights stay within -32767..32767";
    Map up(5, 5, 30000);
    VX_BrushPaintType(0, up.w, up.h, up.v.data(), 2.0f, 2.0f, 2.0f, 1.0f);
    EXPECT_EQ(up.at(2, 2), 32767);

    // Strokes partly or wholly outside the map paint only what lies inside.
    Map e(10, 10);
    VX_BrushPaintType(0, e.w, e.h, e.v.data(), -2.0f, 5.0f, 4.0f, 1.0f);
    EXPECT_EQ(e.at(0, 5), int(32767.0 * (16 - 4) / 16));
    EXPECT_EQ(e.at(2, 5), 0);
    Map far(10, 10);
    VX_BrushPaintType(0, far.w, far.h, far.v.data(), -50.0f, 5.0f, 4.0f, 1.0f);
    VX_BrushPaintType(0, far.w, far.h, far.v.data(), 5.0f, 1e30f, 4.0f, 1.0f);
    EXPECT_EQ(std::count(far.v.begin(), far.v.end(), 0), 100);
    VX_BrushPaintType(0, 10, 10, nullptr, 5.0f, 5.0f, 4.0f, 1.0f); // null map: nothing
}

TEST(BrushPaint, UsesTheUsersBrushType)
{
    const int saved = VX_UI_GetBrushTypeMode();
    VX_UI_SetBrushTypeMode(0);
    Map m(9, 9);
    VX_UI_BrushPaint(m.w, m.h, m.v.data(), 4.0f, 4.0f, 3.0f, 1.0f);
    EXPECT_EQ(m.at(4, 4), 32767);
    VX_UI_SetBrushTypeMode(saved);
}

namespace
{
// Restores the user's brush type and panorama mode after a test.
struct BrushTypeScope {
    int type = VX_UI_GetBrushTypeMode();
    int panorama = VX_UI_GetPainterPanoramaMode();
    explicit BrushTypeScope(int t) { VX_UI_SetBrushTypeMode(t); }
    ~BrushTypeScope()
    {
        VX_UI_SetBrushTypeMode(type);
        VX_UI_SetPainterPanoramaMode(panorama);
    }
};

// Map with a varied pattern, so that blurring changes every pixel.
Map patterned(int w, int h)
{
    Map m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.v[size_t(y) * size_t(w) + size_t(x)] = int16_t(((x * 37 + y * 101) * 53) % 4001 - 2000);
    return m;
}
} // namespace

TEST(BrushPaint, CircleValuesInSinglePrecision)
{
    Map m(64, 64);
    VX_BrushPaintType(0, m.w, m.h, m.v.data(), 32.0f, 32.0f, 10.0f, 1.0f);
    EXPECT_EQ(m.at(32, 32), 32766); // 100 x 327.67f
    for (auto [x, y] : {std::pair{31, 32}, {33, 32}, {32, 31}, {32, 33}})
        EXPECT_EQ(m.at(x, y), 32439);
    EXPECT_EQ(m.at(42, 32), 0);
    EXPECT_EQ(m.at(32, 22), 0);
    Map twice(64, 64);
    VX_BrushPaintType(0, twice.w, twice.h, twice.v.data(), 32.0f, 32.0f, 10.0f, 2.0f);
    EXPECT_EQ(twice.v, m.v) << "strength 2 counts as 1";
    VX_BrushPaintType(0, twice.w, twice.h, twice.v.data(), 32.0f, 32.0f, 10.0f, 1.0f);
    EXPECT_EQ(twice.at(32, 32), 32767);
}

TEST(BrushPaint, EveryShapeHasItsFalloff)
{
    // r = 8, s = 1 at the centre of a neutral map; offsets from the centre.
    struct Case {
        int type, dx, dy, expected;
    } cases[] = {
        {1, 3, 5, 12287}, {1, 8, 8, 0},     {1, 0, 0, 32767},               // soft square: (1 - d/r)
        {2, 8, 8, 8191},  {2, -8, 0, 8191},                                 // hard square: a quarter
        {3, 3, 4, 2047},  {3, 4, 4, 0},     {3, 0, 0, 16383},               // rhombus: half, d < R
        {4, 2, 3, 8191},  {4, 0, 5, 0},     {4, 8, 0, 0},                   // horizontal rectangle
        {5, 3, 2, 8191},  {5, 5, 0, 0},                                     // vertical rectangle
        {6, 3, -1, 8191}, {6, 4, -1, 0},    {6, 0, -4, 8191}, {6, 0, 4, 0}, // triangle up
        {7, 3, 1, 8191},  {7, 4, 1, 0},     {7, 8, -4, 8191}, {7, 0, 4, 0}, // triangle down
        {8, 3, 0, 20479}, {8, 5, 1, 0},     {8, 0, 2, 0},                   // horizontal bar
        {9, 0, 3, 20479}, {9, 1, 5, 0},     {9, 2, 0, 0},                   // vertical bar
        {10, 0, 0, 0},    {-1, 0, 0, 0},                                    // unknown types
    };
    for (const Case& c : cases) {
        Map m(41, 41);
        VX_BrushPaintType(c.type, m.w, m.h, m.v.data(), 20.0f, 20.0f, 8.0f, 1.0f);
        EXPECT_EQ(m.at(20 + c.dx, 20 + c.dy), c.expected) << "type " << c.type << " at " << c.dx << "," << c.dy;
        Map n(41, 41);
        VX_BrushPaintType(c.type, n.w, n.h, n.v.data(), 20.0f, 20.0f, 8.0f, -1.0f);
        EXPECT_EQ(n.at(20 + c.dx, 20 + c.dy), -c.expected) << "negative strength, type " << c.type;
    }
    // Only the overlapping part of a square whose centre is outside the map.
    Map e(10, 12);
    VX_BrushPaintType(2, e.w, e.h, e.v.data(), -3.0f, 5.0f, 5.0f, 1.0f);
    EXPECT_EQ(std::count(e.v.begin(), e.v.end(), int16_t(8191)), 33);
    // A radius of 0 keeps the centre alone; NaN positions paint nothing.
    Map z(5, 5);
    VX_BrushPaintType(1, z.w, z.h, z.v.data(), 2.0f, 2.0f, 0.0f, 1.0f);
    EXPECT_EQ(z.at(2, 2), 32767);
    EXPECT_EQ(std::count(z.v.begin(), z.v.end(), 0), 24);
    VX_BrushPaintType(1, z.w, z.h, z.v.data(), NAN, 2.0f, 2.0f, 1.0f);
    VX_BrushPaintType(1, z.w, z.h, z.v.data(), 2.0f, 2.0f, NAN, 1.0f);
    VX_BrushPaintType(1, 1, 1, z.v.data(), 0.0f, 0.0f, 3.0f, 1.0f);
    EXPECT_EQ(z.at(0, 0), 32767) << "a 1 x 1 map";
}

TEST(BrushFlat, ResetsTheShape)
{
    BrushTypeScope scope(2);
    Map m(20, 20, 1000);
    VX_UI_BrushFlat(m.w, m.h, m.v.data(), 10.0f, 10.0f, 3.0f);
    EXPECT_EQ(std::count(m.v.begin(), m.v.end(), 0), 49);
    EXPECT_EQ(m.at(13, 13), 0);
    EXPECT_EQ(m.at(14, 13), 1000);

    // The rhombus leaves the last row of its range alone at the bottom edge.
    VX_UI_SetBrushTypeMode(3);
    Map r(20, 20, 1000);
    VX_UI_BrushFlat(r.w, r.h, r.v.data(), 10.0f, 19.0f, 3.0f);
    EXPECT_EQ(r.at(10, 19), 1000);
    EXPECT_EQ(r.at(10, 18), 0);
    EXPECT_EQ(r.at(10, 17), 0);
    EXPECT_EQ(r.at(9, 17), 1000);
    VX_UI_BrushFlat(r.w, r.h, nullptr, 10.0f, 10.0f, 3.0f);
}

TEST(BrushSmooth, BlendsTowardsTheNeighbourhood)
{
    BrushTypeScope scope(2);
    Map flat(50, 50, 1234);
    VX_UI_BrushSmooth(flat.w, flat.h, flat.v.data(), 25.0f, 25.0f, 6.0f);
    // A constant map stays, up to the box blur's fixed-point rounding (well below 1 %).
    EXPECT_TRUE(std::all_of(flat.v.begin(), flat.v.end(), [](int16_t v) { return std::abs(v - 1234) <= 12; }));
    EXPECT_EQ(flat.at(18, 25), 1234) << "outside the square";

    // Far ends: types 0 to 3 leave the last row and column of their range alone.
    struct Case {
        int type;
        float r;
        int changedX, changedY, keptX, keptY;
    } cases[] = {
        {0, 3.0f, 8, 11, 12, 11}, // circle row dy = 1: columns X - 2 .. X + 1
        {1, 3.5f, 7, 10, 13, 10},
        {2, 3.0f, 7, 7, 13, 10},
        {5, 4.5f, 8, 14, 8, 15}, // types 4..9 include both ends; (8, 15) lies beyond R
    };
    for (const Case& c : cases) {
        VX_UI_SetBrushTypeMode(c.type);
        Map m = patterned(30, 30);
        const Map before = m;
        VX_UI_BrushSmooth(m.w, m.h, m.v.data(), 10.0f, 10.0f, c.r);
        EXPECT_NE(m.at(c.changedX, c.changedY), before.at(c.changedX, c.changedY)) << "type " << c.type;
        EXPECT_EQ(m.at(c.keptX, c.keptY), before.at(c.keptX, c.keptY)) << "type " << c.type;
        EXPECT_EQ(m.at(20, 20), before.at(20, 20));
    }

    // Panorama: near the left edge the blur sees the right edge's weights.
    VX_UI_SetBrushTypeMode(2);
    auto rightEdge = [] {
        Map m(100, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 90; x < 100; ++x)
                m.v[size_t(y) * 100 + size_t(x)] = 10000;
        return m;
    };
    Map plain = rightEdge(), pano = rightEdge();
    VX_UI_SetPainterPanoramaMode(0);
    VX_UI_BrushSmooth(plain.w, plain.h, plain.v.data(), 1.0f, 10.0f, 3.0f);
    VX_UI_SetPainterPanoramaMode(1);
    VX_UI_BrushSmooth(pano.w, pano.h, pano.v.data(), 1.0f, 10.0f, 3.0f);
    EXPECT_EQ(plain.at(0, 10), 0);
    EXPECT_GT(pano.at(0, 10), 0);
    EXPECT_EQ(pano.at(99, 10), 10000) << "writing never wraps";

    // Outside the map, NaN and absurd radii: nothing.
    Map o = patterned(10, 10);
    const Map o0 = o;
    VX_UI_BrushSmooth(o.w, o.h, o.v.data(), -20.0f, 5.0f, 3.0f);
    VX_UI_BrushSmooth(o.w, o.h, o.v.data(), NAN, 5.0f, 3.0f);
    VX_UI_BrushSmooth(o.w, o.h, o.v.data(), 5.0f, 5.0f, 1.0e8f);
    EXPECT_EQ(o.v, o0.v);
}

TEST(BrushPicture, DrawnOncePerKey)
{
    BrushTypeScope scope(2);
    VX_UI_BrushGenerateToBuffer(8.0f, 129, 129, 255, 128, 0);
    ASSERT_NE(VX_Brush_buffer, nullptr);
    EXPECT_EQ(VX_Brush_buffer[0], (128u << 24) | 0xFF8000u);
    VX_Brush_buffer[0] = 7; // marks the picture: a redraw would overwrite it
    VX_UI_BrushGenerateToBuffer(8.0f, 129, 129, 255, 128, 0);
    EXPECT_EQ(VX_Brush_buffer[0], 7u);
    VX_UI_BrushGenerateToBuffer(9.0f, 129, 129, 255, 128, 0);
    EXPECT_EQ(VX_Brush_buffer[0], (144u << 24) | 0xFF8000u) << "a new opacity redraws";

    struct Case {
        int type, x, y;
        uint32_t alpha;
    } cases[] = {
        {0, 64, 64, 31}, {0, 0, 0, 0},    {1, 64, 64, 32}, {1, 0, 64, 0},   {2, 0, 0, 16},  {3, 64, 0, 0},
        {3, 64, 32, 16}, {4, 64, 31, 0},  {4, 64, 32, 0},  {4, 48, 40, 8},  {5, 31, 64, 0}, {6, 64, 32, 16},
        {6, 63, 32, 0},  {7, 64, 95, 16}, {8, 64, 55, 0},  {8, 60, 60, 16}, {9, 55, 64, 0}, {10, 64, 64, 0},
    };
    for (const Case& c : cases) {
        VX_UI_SetBrushTypeMode(c.type);
        VX_UI_BrushGenerateToBuffer(1.0f, 129, 129, 255, 128, 0);
        ASSERT_NE(VX_Brush_buffer, nullptr);
        EXPECT_EQ(VX_Brush_buffer[size_t(c.y) * 129 + size_t(c.x)] >> 24, c.alpha)
            << "type " << c.type << " at " << c.x << "," << c.y;
    }
    // Not square: the soft shapes' far ends stay transparent instead of wrapping round.
    VX_UI_SetBrushTypeMode(1);
    VX_UI_BrushGenerateToBuffer(1.0f, 40, 129, 1, 2, 3);
    ASSERT_NE(VX_Brush_buffer, nullptr);
    EXPECT_EQ(VX_Brush_buffer[20], 0x010203u);
}

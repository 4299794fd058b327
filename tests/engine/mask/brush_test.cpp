#include "VX_calc_mask.h"
#include "VX_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    EXPECT_EQ(m.at(4, 4), -32768);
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

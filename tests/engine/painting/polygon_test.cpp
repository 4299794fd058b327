// Polygons from a jittered grid snapped to the picture's edges.
#include "painting/painters_fixture.h"

#include <set>

namespace
{

using namespace painterstest;

size_t colourCount(const std::vector<uint16_t>& pic)
{
    std::set<uint64_t> colours;
    for (size_t i = 0; i < pic.size(); i += 3)
        colours.insert(uint64_t(pic[i]) << 32 | uint64_t(pic[i + 1]) << 16 | pic[i + 2]);
    return colours.size();
}

// Without borders, structure, merge and wax a flat picture stays as it is.
TEST(Polygons, FlatPictureStays)
{
    const auto flat = solidPicture(45, 31, 41000, 22000, 9000);
    auto p = params("Polygonize");
    p->p[4][0] = 0.0f;
    p->p[2][0] = 0.0f;
    EXPECT_EQ(run("Polygonize", 45, 31, flat, p.get()), flat);
    // The structure of a flat picture is the polygon's own luminance.
    p->p[5][0] = 1.0f;
    EXPECT_EQ(run("Polygonize", 45, 31, flat, p.get()), flat);
}

// Below 0.99 every triangle is a polygon; from 0.99 a cell's two triangles are one.
TEST(Polygons, TrianglesUpTo098QuadsFrom099)
{
    const auto pic = geotest::noisyRamps(60, 60, 12);
    auto p = params("Polygonize");
    p->p[1][0] = 0.0f; // 5 x 5 cells
    p->p[2][0] = p->p[4][0] = p->p[5][0] = p->p[6][0] = 0.0f;
    p->p[3][0] = 0.98f;
    const size_t triangles = colourCount(run("Polygonize", pic.w, pic.h, pic.rgb, p.get()));
    p->p[3][0] = 0.99f;
    const size_t quads = colourCount(run("Polygonize", pic.w, pic.h, pic.rgb, p.get()));
    EXPECT_GT(triangles, 30u);
    EXPECT_LE(triangles, 50u);
    EXPECT_LE(quads, 25u);
    EXPECT_GT(quads, 15u);
}

// Polygons of similar colour share one colour wherever they lie; a
// tolerance below one unit merges nothing.
TEST(Polygons, MergeJoinsSimilarColoursAcrossThePicture)
{
    const int w = 64, h = 64;
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool left = x < w / 2, top = y < h / 2;
            const uint16_t v = left == top ? uint16_t(left ? 20000 : 20050) : uint16_t(50000);
            uint16_t* px = &pic[(size_t(y) * w + x) * 3];
            px[0] = v, px[1] = uint16_t(v / 2 + (x & 1) * 40), px[2] = uint16_t(65535 - v);
        }
    auto p = params("Polygonize");
    p->p[1][0] = 0.2f;
    p->p[2][0] = p->p[4][0] = p->p[5][0] = 0.0f;
    p->p[6][0] = 0.0f;
    const auto none = run("Polygonize", w, h, pic, p.get());
    p->p[6][0] = 0.9f / 4096.0f; // T = 0
    EXPECT_EQ(run("Polygonize", w, h, pic, p.get()), none);
    EXPECT_NE(geotest::at(none, w, 4, 4, 0), geotest::at(none, w, w - 5, h - 5, 0));

    p->p[6][0] = 1.0f / 16.0f; // T = 256
    const auto merged = run("Polygonize", w, h, pic, p.get());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(geotest::at(merged, w, 4, 4, c), geotest::at(merged, w, w - 5, h - 5, c)) << c;
    EXPECT_LT(colourCount(merged), colourCount(none));
    EXPECT_NE(geotest::at(merged, w, w - 5, 4, 0), geotest::at(merged, w, 4, 4, 0));
}

// A picture more than n times wider than high has no grid cell: it is
// painted in its mean colour.
TEST(Polygons, NoCellsPaintTheMeanColour)
{
    const int w = 30, h = 2;
    const auto pic = geotest::ramps(w, h);
    auto p = params("Polygonize");
    p->p[1][0] = 0.0f; // n = 5: 5 columns, trunc(5 x 2 / 30) = 0 rows
    p->p[2][0] = p->p[4][0] = p->p[5][0] = p->p[6][0] = 0.0f;
    float sum[3] = {0, 0, 0};
    for (size_t i = 0; i < pic.size(); ++i)
        sum[i % 3] += float(pic[i]);
    const float inv = 1.0f / float(w * h);
    EXPECT_EQ(run("Polygonize", w, h, pic, p.get()),
              solidPicture(w, h, uint16_t(sum[0] * inv), uint16_t(sum[1] * inv), uint16_t(sum[2] * inv)));
}

// Borders are two pixels wide in the border colour; a preview draws them weaker.
TEST(Polygons, BordersBetweenPolygons)
{
    const auto pic = geotest::noisyRamps(50, 40, 6);
    auto p = params("Polygonize");
    p->p[2][0] = p->p[5][0] = p->p[6][0] = 0.0f;
    p->p[4][0] = 1.0f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.0f;
    const auto full = run("Polygonize", pic.w, pic.h, pic.rgb, p.get());
    p->p[4][0] = 0.0f;
    const auto plain = run("Polygonize", pic.w, pic.h, pic.rgb, p.get());
    int black = 0, changed = 0;
    for (size_t i = 0; i < full.size(); i += 3) {
        changed += full[i] != plain[i];
        black += full[i] == 0 && full[i + 1] == 0 && full[i + 2] == 0;
    }
    EXPECT_EQ(black, changed);
    EXPECT_GT(black, pic.w);
}

} // namespace

/*
 * Checks the position picker and the pieces it is made of: point markers, a dotted grid and a
 * gradation curve on 16-bit RGB, then the finished 8-bit ARGB box. The primitives come first,
 * compared with models or hand-worked levels; the box tests then reuse those primitives to build
 * what they expect. Rgb buffers have spare pixels after each row and Box has spare words at its
 * end, so writes outside the picture are noticed. Switches and draw turn the picker's long
 * argument list into a few named settings. Luminance weights and the thread count are engine state
 * that carries over between calls.
 */
#include "VX_calc.h"
#include "test_pictures.h"
#include "view_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Pic = std::vector<uint16_t>;

// An RGB48 picture of w x h pixels in rows of `stride` pixels, every channel `v`.
struct Rgb {
    // The stride counts pixels, and px holds three values for each of them.
    int w, h, stride;
    Pic px;
    Rgb(int w_, int h_, int pad = 2, uint16_t v = 1000)
        : w(w_), h(h_), stride(w_ + pad), px(size_t(w_ + pad) * size_t(h_) * 3, v)
    {
    }
    // Points at the first of the pixel's three channels, so indexes 0 to 2 are valid.
    const uint16_t* at(int x, int y) const { return &px[(size_t(y) * stride + x) * 3]; }
    // Reads the first channel alone, so it speaks for the pixel only where the three are equal.
    uint16_t grey(int x, int y) const { return at(x, y)[0]; }
    // Checks the spare pixels in three channels. With pad 0 there are none and the answer is true.
    bool padIs(uint16_t v) const
    {
        for (int y = 0; y < h; ++y)
            for (int x = w; x < stride; ++x)
                for (int c = 0; c < 3; ++c)
                    if (at(x, y)[c] != v)
                        return false;
        return true;
    }
};

// ---------------------------------------------------------------- primitives

TEST(PositionPrimitives, PointMarkerSquareAndClamp)
{
    struct Case {
        const char* name;
        int x, y;
        int cx, cy; // where the centre ends up
    };
    // The centre is held one pixel inside the edges, from 1 to w - 2 and from 1 to h - 2. In a 12
    // x 10 picture x = 500 becomes 10 and y = 900 becomes 8.
    const Case cases[] = {
        {"inside", 6, 5, 6, 5},
        {"corner (0, 0) centred at (1, 1)", 0, 0, 1, 1},
        {"far right", 500, 3, 10, 3},
        {"far below and left", -90, 900, 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rgb p(12, 10);
        VX_paintPoint(c.x, c.y, 12, 10, p.stride, 2, p.px.data());
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const int dx = std::abs(x - c.cx), dy = std::abs(y - c.cy);
                // Radius 2 gives a 5 x 5 square: the outermost pixels are the 16383 border and the
                // 3 x 3 inside is white. Whatever falls outside the picture is cut off.
                const uint16_t want = dx > 2 || dy > 2 ? 1000 : dx == 2 || dy == 2 ? 16383 : 65535;
                ASSERT_EQ(p.grey(x, y), want) << x << "," << y;
                ASSERT_EQ(p.at(x, y)[2], want);
            }
        EXPECT_TRUE(p.padIs(1000));
    }
}

TEST(PositionPrimitives, PointMarkerOnPicturesUnderThreePixels)
{
    // In these sizes at least one side is under three pixels, so the range 1 to w - 2 or 1 to h -
    // 2 is empty and its limits cross. The marker must still stay in the picture and change its
    // first pixel.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{2, 2}, std::pair{2, 7}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Rgb p(w, h);
        VX_paintPoint(0, 0, w, h, p.stride, 4, p.px.data());
        VX_paintPointOpacity(5, 5, w, h, p.stride, 4, 0.5f, p.px.data());
        EXPECT_TRUE(p.padIs(1000));
        EXPECT_NE(p.grey(0, 0), 1000);
    }
    // Nothing at all for null pictures, sizes 0, negative radii or a stride shorter than a row.
    Rgb p(6, 6);
    VX_paintPoint(3, 3, 6, 6, p.stride, 2, nullptr);
    VX_paintPoint(3, 3, 0, 6, p.stride, 2, p.px.data());
    VX_paintPoint(3, 3, 6, 6, 5, 2, p.px.data());
    VX_paintPoint(3, 3, 6, 6, p.stride, -1, p.px.data());
    VX_paintPointOpacity(3, 3, 6, 6, p.stride, 2, kNaN, p.px.data());
    // Column 6 is the first one outside and row -1 the last one above. In a padded buffer column 6
    // exists in memory, so a write there would go unnoticed without the comparison below.
    VX_paintPixel(6, 0, 6, 6, p.stride, p.px.data(), 1, 2, 3);
    VX_paintPixel(0, -1, 6, 6, p.stride, p.px.data(), 1, 2, 3);
    VX_paintPixel(0, 0, 6, 6, p.stride, nullptr, 1, 2, 3);
    EXPECT_EQ(p.px, Rgb(6, 6).px);
    // The last valid pixel, with three different values to show the channel order.
    VX_paintPixel(5, 5, 6, 6, p.stride, p.px.data(), 1, 2, 3);
    EXPECT_EQ(p.at(5, 5)[0], 1);
    EXPECT_EQ(p.at(5, 5)[2], 3);
    // A huge radius is cut to the picture.
    VX_paintPoint(3, 3, 6, 6, p.stride, std::numeric_limits<int>::max(), p.px.data());
    EXPECT_EQ(p.grey(0, 0), 65535);
    EXPECT_TRUE(p.padIs(1000));
}

TEST(PositionPrimitives, PointOpacityMixes)
{
    struct Case {
        float opacity;
        uint16_t inside, border;
    };
    // Opacity becomes a weight out of 256. At 0.5 the inside is (128 * 65535 + 128 * 1000) >> 8 =
    // 33267 and the border, by the same sum, 8691. Full opacity has to give the marker's exact
    // levels.
    const Case cases[] = {
        {0.5f, uint16_t((128 * 65535 + 1000 * 128) >> 8), uint16_t((128 * 16383 + 1000 * 128) >> 8)},
        {1.0f, 65535, 16383},
        {0.0f, 1000, 1000},
        {3.0f, 65535, 16383}, // held at full opacity
        {-1.0f, 1000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opacity);
        Rgb p(9, 9);
        VX_paintPointOpacity(4, 4, 9, 9, p.stride, 2, c.opacity, p.px.data());
        EXPECT_EQ(p.grey(4, 4), c.inside);
        // Column 6 is two from the centre and so on the border; column 7 is the first one outside
        // the marker.
        EXPECT_EQ(p.grey(6, 4), c.border);
        EXPECT_EQ(p.grey(7, 4), 1000);
    }
}

// The grid as written out: rows from the bottom, columns from the left, dots on every second pixel.
Pic gridModel(int w, int h, int n, uint16_t v)
{
    // Each grid has n + 1 lines in both directions, counting the edges, so n must be above 0 for
    // the divisions.
    Pic p(size_t(w) * h * 3, v);
    auto dot = [&](int x, int y, bool edge) {
        for (int c = 0; c < 3; ++c) {
            uint16_t& q = p[(size_t(y) * w + x) * 3 + c];
            // Inner dots mix with what is already there: 1000 becomes 25075, and 37113 where a row
            // and a column meet. Mixing into an edge dot changes nothing, as 49151 * 0.5 +
            // 24575.625 cuts back to 49151, so rows before columns is no special order there.
            q = edge ? 49151 : uint16_t(float(q) * 0.5f + 24575.625f);
        }
    };
    for (int i = 0; i <= n; ++i) {
        // For h = 13 and n = 4 this gives rows 12, 9, 6, 3 and 0. The truncation decides the row,
        // so the order of the float operations matters.
        const int r = int(float(h - 1) - float(i) * float(h - 1) / float(n));
        for (int x = 0; x < w; x += 2)
            dot(x, r, r == 0 || r == h - 1);
    }
    for (int i = 0; i <= n; ++i) {
        const int col = int(float(i) * float(w - 1) / float(n));
        for (int y = 0; y < h; y += 2)
            dot(col, y, col == 0 || col == w - 1);
    }
    return p;
}

TEST(PositionPrimitives, GridMatchesItsModel)
{
    // The last case has more lines than pixels. Several fall on the same column, such as 12 / 9
    // and 16 / 9 both on column 1, and those dots are mixed again each time.
    for (auto [w, h, n] : {std::tuple{21, 13, 4}, std::tuple{40, 30, 5}, std::tuple{7, 50, 3}, std::tuple{5, 5, 9}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " n " << n);
        Rgb p(w, h, 0);
        VX_UI_paintGrid(p.px.data(), w, h, w, n);
        EXPECT_EQ(p.px, gridModel(w, h, n, 1000));
    }
    Rgb p(21, 13, 0);
    // The columns are 0, 5, 10, 15 and 20, the rows 0, 3, 6, 9 and 12. Dots sit on even
    // coordinates, so (10, 2) gets the column alone and (10, 6) gets both.
    VX_UI_paintGrid(p.px.data(), 21, 13, 21, 4);
    EXPECT_EQ(p.grey(0, 0), 49151);   // edge
    EXPECT_EQ(p.grey(10, 12), 49151); // bottom edge row
    EXPECT_EQ(p.grey(1, 0), 1000);    // between dots
    EXPECT_EQ(p.grey(10, 2), 25075);  // inner column: 1000 mixed half-way
    EXPECT_EQ(p.grey(10, 6), 37113);  // inner crossing: mixed twice
    for (int n : {0, -1, -100}) {
        Rgb q(8, 8);
        VX_UI_paintGrid(q.px.data(), 8, 8, q.stride, n);
        EXPECT_EQ(q.px, Rgb(8, 8).px) << n;
    }
    Rgb q(8, 8);
    VX_UI_paintGrid(q.px.data(), 8, 8, q.stride, 3);
    EXPECT_TRUE(q.padIs(1000));
    // These two have no result to compare: no picture at all, and a picture of one pixel, where w
    // - 1 is 0.
    VX_UI_paintGrid(nullptr, 8, 8, 8, 3);
    VX_UI_paintGrid(q.px.data(), 1, 1, 1, 3);
}

// ---------------------------------------------------------------- gradation curve

std::vector<float> curvePoints(std::initializer_list<float> ys)
{
    // Builds the layout the curve functions read: x and y in turn for six points spaced 0.2 apart.
    // Six values are the limit, since xs has no more.
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    std::vector<float> v;
    int i = 0;
    for (float y : ys) {
        v.push_back(xs[i++]);
        v.push_back(y);
    }
    return v;
}

TEST(PositionPrimitives, GradationCurveColoursAndThickness)
{
    const int w = 50, h = 40;
    struct Case {
        const char* name;
        std::vector<float> v;
        int kind;
        uint16_t r, g, b;
    };
    // The level decides the base colour, and the kind then halves the two channels it doesn't
    // stand for. Blue kind below 0 starts from (16000, 16000, 52000) and ends at (8000, 8000,
    // 52000).
    const Case cases[] = {
        {"inside: light grey", curvePoints({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 0, 52000, 52000, 52000},
        {"below 0: blue", curvePoints({-0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f}), 0, 16000, 16000, 52000},
        {"above 1: orange-red", curvePoints({1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}), 0, 52000, 22000, 16000},
        {"red kind halves green and blue", curvePoints({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 5, 52000, 26000, 26000},
        {"green kind", curvePoints({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}), 2, 26000, 52000, 26000},
        {"blue kind below 0", curvePoints({-1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f}), 7, 8000, 8000, 52000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rgb p(w, h, 2, 0);
        ASSERT_EQ(VX_UI_paintGradationsSpline(p.px.data(), w, h, p.stride, c.v.data(), c.kind), 0);
        const float e = c.v[1];
        // The points are level, so the first y gives the row for the whole curve. 0.5 gives 40 -
        // 20 = 20, -0.5 gives 60, held at 39, and 1.5 gives -20, held at 0.
        const int y = std::clamp(h - int(e * h), 0, h - 1);
        for (int x : {15, 25, 35}) { // clear of the control points
            // The curve is three rows thick. At the top or bottom edge the limit makes this look
            // at the edge row twice.
            for (int dy = -1; dy <= 1; ++dy) {
                const uint16_t* q = p.at(x, std::clamp(y + dy, 0, h - 1));
                EXPECT_EQ(q[0], c.r) << x;
                EXPECT_EQ(q[1], c.g) << x;
                EXPECT_EQ(q[2], c.b) << x;
            }
            // One row further on the curve must have ended. Where that row is below the picture
            // there is nothing to test.
            if (y + 2 < h) {
                EXPECT_NE(p.at(x, y + 2)[2], c.b);
            }
        }
        EXPECT_TRUE(p.padIs(0));
    }
    // A rising curve: the line y = x in picture rows, with half-opaque control points.
    const auto diag = curvePoints({0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
    Rgb p(w, h, 0, 0);
    VX_UI_paintGradationsSpline(p.px.data(), w, h, w, diag.data(), 0);
    // The spline takes the six x values first and then the six y values, so the even entries of
    // diag come before the odd ones.
    const float e = VX_cubicSpline(0, 25.0f / w, diag[0], diag[2], diag[4], diag[6], diag[8], diag[10], diag[1],
                                   diag[3], diag[5], diag[7], diag[9], diag[11]);
    EXPECT_EQ(p.grey(25, h - int(e * h)), 52000);
    // The marker's white is mixed over the curve's 52000, giving 58767, so the points must be
    // drawn after the curve. The row is 40 - 0.4 * 40 = 24.
    EXPECT_EQ(p.grey(20, h - 16), (128 * 65535 + 128 * 52000) >> 8); // the point (0.4, 0.4) mixed in at half
}

TEST(PositionPrimitives, GradationCurveBadInput)
{
    Rgb p(30, 20);
    auto v = curvePoints({0.1f, 0.3f, 0.5f, 0.5f, 0.9f, 1.0f});
    EXPECT_EQ(VX_UI_paintGradationsSpline(nullptr, 30, 20, 30, v.data(), 0), -2);
    EXPECT_EQ(VX_UI_paintGradationsSpline(p.px.data(), 30, 20, p.stride, nullptr, 0), -2);
    // A size of 0 counts as nothing to draw and returns 0, while a null pointer is an error and
    // returns -2.
    EXPECT_EQ(VX_UI_paintGradationsSpline(p.px.data(), 0, 20, p.stride, v.data(), 0), 0);
    EXPECT_EQ(p.px, Rgb(30, 20).px);
    // Coincident knots, points out of order and NaN values: no cast of a NaN, nothing outside the picture.
    std::vector<float> coincident = v;
    // Even entries are x values, so this puts the second and third points at the same place and
    // leaves no distance between them to divide by.
    coincident[2] = coincident[4] = 0.4f;
    std::vector<float> reversed = curvePoints({0.1f, 0.3f, 0.5f, 0.5f, 0.9f, 1.0f});
    // Exchanges the x of the second and fifth points, 0.2 and 0.8.
    std::swap(reversed[2], reversed[8]);
    std::vector<float> nan = v;
    // Entry 5 is the y of the third point and entry 6 the x of the fourth.
    nan[5] = kNaN;
    nan[6] = kNaN;
    std::vector<float> huge = v;
    // 1e30 times the height is far beyond an int, so the row must be limited while it is still a
    // float.
    huge[3] = 1e30f;
    for (const auto* bad : {&coincident, &reversed, &nan, &huge}) {
        Rgb q(30, 20);
        EXPECT_EQ(VX_UI_paintGradationsSpline(q.px.data(), 30, 20, q.stride, bad->data(), 1), 0);
        // What the curve looks like for such points is left open. The test asks for a normal
        // return and untouched padding.
        EXPECT_TRUE(q.padIs(1000));
    }
}

// ---------------------------------------------------------------- the picker picture

struct Box {
    // Rows follow each other without a gap here, so the four extra words at the end are the guard.
    // The check reads the first and the last of them.
    int w, h;
    std::vector<uint32_t> px;
    Box(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * size_t(h_) + 4, 0x12345678u) {}
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    bool tailIntact() const { return px[size_t(w) * h] == 0x12345678u && px.back() == 0x12345678u; }
};

// The defaults ask for the fill alone; a test turns on what it needs.
struct Switches {
    int fill = 1, picture = 0, position = 0, line = 0, triangle = 0, curve = 0, colour = 0, style = 0, kind = 0,
        diagonal = 0;
};

// Kind 0 position, 1 line, 2 triangle, 3 curve, 4 colour.
void setKind(Switches& s, int kind)
{
    // The order of this array is what gives the kind numbers their meaning, and kind must be 0 to
    // 4. It adds to the switches already on and clears none, so it expects a fresh set.
    int* kinds[5] = {&s.position, &s.line, &s.triangle, &s.curve, &s.colour};
    *kinds[kind] = 1;
}

int draw(Box& b, const float* v, const Switches& s, const uint16_t* pic = nullptr, int sw = 0, int sh = 0)
{
    // The fill is fixed at 0x2e00 in each channel, which comes out as 0x2e in eight bits. With the
    // default arguments there is no source picture.
    return VX_UI_positionBox(sw, sh, pic, b.w, b.h, b.px.data(), v, 0x2e00, 0x2e00, 0x2e00, s.fill, s.picture,
                             s.position, s.line, s.triangle, s.curve, s.colour, s.style, s.kind, s.diagonal);
}

// Converts by dropping the low byte without rounding: 16383 is 0x3fff and gives 0x3f, 52000 is
// 0xcb20 and gives 0xcb.
uint32_t grey8(uint16_t v) { return 0xff000000u | uint32_t(v >> 8) * 0x010101u; }

TEST(PositionBox, PositionStyles)
{
    const float corner[2] = {0.0f, 0.0f};
    Switches s;
    s.position = 1;
    Box b(64, 48);
    ASSERT_EQ(draw(b, corner, s), 0);
    EXPECT_TRUE(b.tailIntact());
    // Marker at the corner drawn around (1, 1): white inside, 16383 border at distance 4.
    EXPECT_EQ(b.at(1, 1), 0xffffffffu);
    // Four to the right of the centre at (1, 1), so on the border; the next check is four below.
    EXPECT_EQ(b.at(5, 3), grey8(16383));
    EXPECT_EQ(b.at(3, 5), grey8(16383));
    // Row 7 is past the marker, which ends at row 5. The crosshair stays in column 0, where the
    // point really is, although the marker has moved to column 1.
    EXPECT_EQ(b.at(0, 7), 0xffffffffu); // crosshair down the left edge
    EXPECT_EQ(b.at(7, 0), 0xffffffffu);
    EXPECT_EQ(b.at(9, 9), grey8(0x2e00)); // fill

    // Style 1: a sun with yellow rays, no crosshair and no marker.
    const float mid[2] = {0.5f, 0.5f};
    s.style = 1;
    Box sun(64, 48);
    ASSERT_EQ(draw(sun, mid, s), 0);
    int yellow = 0, border = 0, white = 0;
    // The copy leaves out the guard words, so just the picture's pixels are counted.
    for (uint32_t v : std::vector<uint32_t>(sun.px.begin(), sun.px.begin() + 64 * 48)) {
        yellow += v == 0xffffff00u;
        border += v == grey8(16383);
        white += v == 0xffffffffu;
    }
    EXPECT_GT(yellow, 16);
    // The border level is found nowhere else in this drawing, so a count of 0 shows that no marker
    // was drawn.
    EXPECT_EQ(border, 0);
    EXPECT_EQ(white, 0);
    EXPECT_NE(sun.at(32 + 12, 24), 0xffffffffu);

    // Style 2: the Mandelbrot picture hides the grid.
    s.style = 2;
    Box mandel(64, 48);
    ASSERT_EQ(draw(mandel, mid, s), 0);
    Pic zoomed(64 * 48 * 3);
    VX_UI_zoomPreviewPicture(VX_pic_mandelbrot, zoomed.data(), 64, 48, 64, 250, 250, 0, 0, 250, 250);
    // These places on the picture's edges have even coordinates along the grid lines, so a grid
    // drawn on top would have left its dots there.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{2, 47}, std::pair{63, 0}})
        EXPECT_EQ(mandel.at(x, y), 0xff000000u | uint32_t(zoomed[(y * 64 + x) * 3] >> 8) << 16 |
                                       uint32_t(zoomed[(y * 64 + x) * 3 + 1] >> 8) << 8 |
                                       uint32_t(zoomed[(y * 64 + x) * 3 + 2] >> 8));

    // Style 3: a three-pixel light grey line across at the height of the point.
    s.style = 3;
    Box across(64, 48);
    ASSERT_EQ(draw(across, mid, s), 0);
    // Row 23 is also a grid row with a dot at x = 50, since 47 - 23.5 is cut to 23. Finding 52000
    // there shows that the line is drawn over the grid.
    for (int y : {23, 24, 25})
        EXPECT_EQ(across.at(50, y), grey8(52000)) << y;
    EXPECT_EQ(across.at(50, 22), grey8(0x2e00));

    // Other styles: the grid alone.
    s.style = 9;
    Box gridOnly(64, 48);
    ASSERT_EQ(draw(gridOnly, mid, s), 0);
    Pic g(64 * 48 * 3, 0x2e00);
    VX_UI_paintGrid(g.data(), 64, 48, 64, 4);
    std::vector<uint32_t> want(64 * 48);
    VX_UI_ConvertRGB48toARGB8888(64, 48, g.data(), want.data());
    // The range ends with want, so the guard words of the box are not compared.
    EXPECT_TRUE(std::equal(want.begin(), want.end(), gridOnly.px.begin()));
}

TEST(PositionBox, CoincidentLinePointsDrawOnlyTheirMarkers)
{
    // Two equal points give a line no direction, so no line may appear. 0.3 * 50 and 0.6 * 40 put
    // both markers at (15, 24), where two opaque markers look like one.
    const float v[4] = {0.3f, 0.6f, 0.3f, 0.6f};
    Switches s;
    s.line = 1;
    Box b(50, 40);
    ASSERT_EQ(draw(b, v, s), 0);
    Pic want(50 * 40 * 3, 0x2e00);
    VX_UI_paintGrid(want.data(), 50, 40, 50, 4);
    VX_paintPoint(15, 24, 50, 40, 50, 4, want.data());
    std::vector<uint32_t> argb(50 * 40);
    VX_UI_ConvertRGB48toARGB8888(50, 40, want.data(), argb.data());
    EXPECT_TRUE(std::equal(argb.begin(), argb.end(), b.px.begin()));

    // Two distinct points: the line runs on past both to the edges.
    const float d[4] = {0.4f, 0.5f, 0.6f, 0.5f};
    Box l(50, 40);
    ASSERT_EQ(draw(l, d, s), 0);
    // The points are at columns 20 and 30, so both edges are well outside them. The second check
    // is one row lower and covers the line's thickness as well.
    EXPECT_EQ(l.at(0, 20), grey8(52000));
    EXPECT_EQ(l.at(49, 21), grey8(52000));
}

TEST(PositionBox, TriangleAndNaNPoints)
{
    // y runs downwards here, so 0.1 * 60 is row 6, near the top.
    const float v[6] = {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f};
    Switches s;
    s.triangle = 1;
    Box b(60, 60);
    ASSERT_EQ(draw(b, v, s), 0);
    EXPECT_EQ(b.at(30, 6), grey8(52000)); // the top side
    EXPECT_EQ(b.at(6, 6), 0xffffffffu);   // a marker
    // The middle keeps the fill: the triangle is an outline.
    EXPECT_EQ(b.at(30, 30), grey8(0x2e00));

    // Points that are not numbers draw nothing of their own.
    const float nan[12] = {kNaN, kNaN, kNaN, 0.5f, 0.5f, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    for (int kind = 0; kind < 5; ++kind) {
        Switches k;
        setKind(k, kind);
        Box n(20, 20);
        EXPECT_EQ(draw(n, nan, k), 0) << kind;
        EXPECT_TRUE(n.tailIntact());
    }
}

TEST(PositionBox, CurveBarTintsTicksAndThumbnail)
{
    const int w = 110, h = 60;
    const auto flat = curvePoints({1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f}); // thumbnail uses the clamped 1
    for (int kind : {1, 2, 3, 5, 6, 7, 0, 9}) {
        SCOPED_TRACE(kind);
        Switches s;
        s.curve = 1;
        s.kind = kind;
        Box b(w, h);
        ASSERT_EQ(draw(b, flat.data(), s), 0);
        // Kinds 1, 2 and 3 tint red, green and blue, and 5, 6 and 7 repeat them. Kinds 0 and 9
        // stay untinted at 255. The channels not meant are at 96, except blue in the red kinds,
        // which is 64.
        const int tint[3] = {kind % 4 == 1               ? 255
                             : kind % 4 == 0 || kind > 7 ? 255
                                                         : 96,
                             kind % 4 == 2               ? 255
                             : kind % 4 == 0 || kind > 7 ? 255
                                                         : 96,
                             kind % 4 == 3               ? 255
                             : kind % 4 == 0 || kind > 7 ? 255
                             : kind % 4 == 1             ? 64
                                                         : 96};
        const bool linear = kind <= 3;
        auto A = [&](int x) {
            const float fx = float(x), fw = float(w);
            // Kinds up to 3 rise evenly along the bar and the others with the square. Column 55 of
            // 110 gives 32767 or 16383.
            return linear ? int(fx / fw * 65535.0f) : int(fx * (fx / fw) / fw * 65535.0f);
        };
        // Columns and rows clear of the grid (rows 59, 47, ...; columns 0, 21, 43, ...).
        for (int x : {11, 55, 77, 107}) {
            const int a = A(x);
            // The ramp is scaled by tint / 256 and then cut to its high byte. With a = 32767 a
            // channel at 255 gives 32639 and so 0x7f.
            const uint32_t tinted = 0xff000000u | uint32_t(((tint[0] * a) >> 8) >> 8) << 16 |
                                    uint32_t(((tint[1] * a) >> 8) >> 8) << 8 | uint32_t(((tint[2] * a) >> 8) >> 8);
            EXPECT_EQ(b.at(x, h - 2), tinted) << x;
            // Ten rows higher a grey runs the opposite way, from 38911 at a = 0 down to 6144 at
            // full level. For a = 32767 it is 22528, or 0x58.
            EXPECT_EQ(b.at(x, h - 12), grey8(uint16_t((77823 - a) >> 1))) << x;
        }
        // Tick columns at trunc(k * 110 / 11) = 10 k carry the grey in every bar row for kinds up to 3.
        for (int x : {10, 50, 100}) {
            const uint16_t grey = uint16_t((77823 - A(x)) >> 1);
            // Compares two truth values: the tick must be there for the even kinds of bar and must
            // be missing for the squared ones.
            EXPECT_EQ(b.at(x, h - 2) == grey8(grey), linear) << x;
            EXPECT_EQ(b.at(x, h - 6) == grey8(grey), linear) << x;
        }
        // Thumbnail: the fill's luminance through the clamped curve at half brightness.
        float lw[3];
        // Reads the weights in force instead of assuming them, since earlier tests may have
        // changed them.
        VX_UI_GetLuminanzConvRGB(&lw[0], &lw[1], &lw[2]);
        // Works with integer weights out of 16384. Each is cut on its own, so the sum can come out
        // slightly below the fill's level.
        const int lum =
            (0x2e00 * int(16384.0f * lw[0]) + 0x2e00 * int(16384.0f * lw[1]) + 0x2e00 * int(16384.0f * lw[2])) >> 14;
        // One tenth of the luminance plus nine tenths of the curve's value, which is 1 after
        // clamping, scaled to half brightness. For a luminance of 11776 this is 0.918 * 32767 =
        // 30079, or 0x75.
        const uint16_t thumb = uint16_t((float(lum) / 65535.0f * 0.1f + 1.0f * 0.9f) * 32767.0f);
        EXPECT_EQ(b.at(30, 30), grey8(thumb));
        // The curve above 1 is drawn orange-red at the top.
        int above[3] = {52000, 22000, 16000};
        // Picks the channel the kind stands for, or -1 for kinds 0 and 9, which leave the three as
        // they are. Kind 1 gives (52000, 11000, 8000).
        const int keep = kind == 1 || kind == 5 ? 0 : kind == 2 || kind == 6 ? 1 : kind == 3 || kind == 7 ? 2 : -1;
        for (int c = 0; c < 3; ++c)
            if (keep >= 0 && c != keep)
                above[c] /= 2;
        EXPECT_EQ(b.at(30, 0),
                  0xff000000u | uint32_t(above[0] >> 8) << 16 | uint32_t(above[1] >> 8) << 8 | uint32_t(above[2] >> 8));
        EXPECT_TRUE(b.tailIntact());
    }
    // Luminance weights above 1 in sum keep the table index inside the table.
    VX_UI_SetLuminanzConvRGB(2.0f, -0.5f, 0.0f);
    Box b(w, h);
    Switches s;
    s.curve = 1;
    s.fill = 1;
    // Called directly because draw has a fixed grey fill, and this case needs pure red.
    EXPECT_EQ(
        VX_UI_positionBox(0, 0, nullptr, w, h, b.px.data(), flat.data(), 65535, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 1), 0);
}

TEST(PositionBox, CurveDiagonalAndBadKnots)
{
    const auto v = curvePoints({0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
    Switches s;
    s.curve = 1;
    Box plain(80, 80), diag(80, 80);
    ASSERT_EQ(draw(plain, v.data(), s), 0);
    s.diagonal = 1;
    ASSERT_EQ(draw(diag, v.data(), s), 0);
    int differ = 0;
    // Counts up to 80 * 80 and so skips the guard words.
    for (size_t i = 0; i < 80 * 80; ++i)
        differ += plain.px[i] != diag.px[i];
    EXPECT_GT(differ, 20);
    // Coincident knots make curve values that are not numbers: those columns are left out.
    auto bad = v;
    // These are the x values of the second, third and fourth points.
    bad[2] = bad[4] = bad[6] = 0.5f;
    Box b(80, 80);
    EXPECT_EQ(draw(b, bad.data(), s), 0);
    EXPECT_TRUE(b.tailIntact());
}

TEST(PositionBox, ColourCornersAreQuarterDiamonds)
{
    // The first two values are the marker's position and the next three the colour. 1, 0 and 0.5
    // come out as ff, 00 and 7f.
    const float v[5] = {0.5f, 0.5f, 1.0f, 0.0f, 0.5f};
    Switches s;
    s.fill = 0;
    s.colour = 1;
    const int w = 100, h = 90;
    Box b(w, h);
    ASSERT_EQ(draw(b, v, s), 0);
    const uint32_t chosen = 0xffff007fu;
    // A pixel belongs to a corner when its two distances add up to 30 or less, so (15, 15) is in
    // and (16, 15) is out. Distances on the far sides count from w and h, so the top row has
    // columns 0 to 30 on the left but 70 to 99 on the right.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{30, 0}, std::pair{0, 30}, std::pair{15, 15}, std::pair{w - 30, 0},
                        std::pair{w - 1, h - 1}, std::pair{0, h - 30}, std::pair{w - 15, h - 15}})
        EXPECT_EQ(b.at(x, y), chosen) << x << "," << y;
    for (auto [x, y] : {std::pair{31, 0}, std::pair{16, 15}, std::pair{w - 31, 0}, std::pair{0, h - 31}})
        EXPECT_NE(b.at(x, y), chosen) << x << "," << y;
    EXPECT_EQ(b.at(50, 45), 0xffffffffu); // the marker in the middle
}

TEST(PositionBox, BadInput)
{
    const float v[12] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    Switches s;
    s.position = 1;
    Box b(10, 10);
    // These calls bypass draw, which takes the size and the destination from a Box and couldn't
    // pass bad ones.
    EXPECT_EQ(VX_UI_positionBox(0, 0, nullptr, 10, 10, nullptr, v, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0), -2);
    EXPECT_EQ(draw(b, nullptr, s), -2);
    EXPECT_EQ(VX_UI_positionBox(0, 0, nullptr, 0, 10, b.px.data(), v, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0), -2);
    EXPECT_EQ(VX_UI_positionBox(0, 0, nullptr, 10, -1, b.px.data(), v, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0), -2);
    EXPECT_EQ(b.px, Box(10, 10).px);
    // No kind at all: the fill alone; a picture switch without a picture: nothing zoomed.
    Switches none;
    none.picture = 1;
    // The null values are accepted because no kind is switched on to read them; with the position
    // kind above they gave -2.
    EXPECT_EQ(draw(b, nullptr, none), 0);
    EXPECT_EQ(b.at(9, 9), grey8(0x2e00));
    // Sizes 1 x 1 and 2 x 1 for every kind.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 13}}) {
        for (int kind = 0; kind < 5; ++kind)
            for (int style = 0; style < 4; ++style) {
                Switches k;
                setKind(k, kind);
                k.style = style;
                k.diagonal = 1;
                Box t(w, h);
                EXPECT_EQ(draw(t, v, k), 0);
                EXPECT_TRUE(t.tailIntact());
            }
    }
}

TEST(PositionBox, VeniceThumbnailAndThreads)
{
    int w = 0, h = 0;
    const Pic venice = viewpics::loadExr16("hdr/venice.exr", w, h);
    ASSERT_FALSE(venice.empty());
    const float line[4] = {0.2f, 0.7f, 0.8f, 0.4f};
    const auto curve = curvePoints({0.05f, 0.3f, 0.55f, 0.7f, 0.85f, 0.95f});
    // Draws a line box and a curve box over the shrunken photo with the given thread count. It
    // uses EXPECT and not ASSERT, since an ASSERT may not be used in a function that returns a
    // value.
    auto drawAll = [&](int threads) {
        VX_UI_SetIdealThreadCount(threads);
        std::vector<Box> out;
        Switches s;
        // Without a fill the background comes from the picture, so the zoom and the thumbnail are
        // part of the comparison.
        s.fill = 0;
        s.picture = 1;
        s.line = 1;
        out.emplace_back(200, 100);
        EXPECT_EQ(draw(out.back(), line, s, venice.data(), w, h), 0);
        Switches c;
        c.fill = 0;
        c.picture = 1;
        c.curve = 1;
        c.kind = 1;
        c.diagonal = 1;
        out.emplace_back(200, 100);
        EXPECT_EQ(draw(out.back(), curve.data(), c, venice.data(), w, h), 0);
        return out;
    };
    // The two runs happen in this order, so the engine is left with four threads.
    const auto one = drawAll(1), four = drawAll(4);
    for (size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(one[i].px, four[i].px) << i;
    EXPECT_TRUE(viewpics::saveArgb("positionbox-venice-line.png", four[0].px.data(), 200, 100, 200));
    EXPECT_TRUE(viewpics::saveArgb("positionbox-venice-curve.png", four[1].px.data(), 200, 100, 200));
    // A position followed by a colour, as in the test of the corners.
    const float colour[5] = {0.3f, 0.7f, 0.2f, 0.8f, 0.4f};
    Switches k;
    k.colour = 1;
    Box cb(120, 120);
    EXPECT_EQ(draw(cb, colour, k), 0);
    EXPECT_TRUE(viewpics::saveArgb("positionbox-colour.png", cb.px.data(), 120, 120, 120));
}

} // namespace

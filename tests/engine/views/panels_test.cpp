/*
 * Checks the functions that draw control panel pictures: colour circles, the style colour field,
 * superquadric and latitude shapes, and the temperature scale. Most tests recompute the expected
 * colour of each pixel from a short formula and compare it exactly. The ARGB buffers start out
 * filled with a sentinel and usually have spare words after each row, which shows both a write
 * past the row and a pixel that was not drawn. Return values matter too: several functions give 0,
 * or -2 for a null destination, while the field and the temperature scale return a colour and a
 * temperature.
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
// Its top byte is 0x12, while argb below sets 0xff, so an expected drawn pixel can't be mistaken
// for untouched memory.
constexpr uint32_t kPad = 0x12345678u;
// The background the shape drawings are expected to fill in around the shape.
constexpr uint32_t kDark = 0xff2e2e2eu;
constexpr uint32_t kWhite = 0xffffffffu;

// An ARGB picture with `pad` sentinel words after every row.
struct Argb {
    // The stride counts pixels, not bytes. It is declared before px because px takes its size from
    // it, and members are initialised in declaration order.
    int w, h, stride;
    std::vector<uint32_t> px;
    Argb(int w_, int h_, int pad = 3) : w(w_), h(h_), stride(w_ + pad), px(size_t(stride) * size_t(h_), kPad) {}
    uint32_t at(int x, int y) const { return px[size_t(y) * stride + x]; }
    // Looks at the spare words after each row. With pad 0 there are none, so it returns true
    // without having checked anything.
    bool padIntact() const
    {
        for (int y = 0; y < h; ++y)
            for (int x = w; x < stride; ++x)
                if (at(x, y) != kPad)
                    return false;
        return true;
    }
};

// Truncates instead of rounding, so 0.5 gives 127, and holds the result in 0..255. The argument
// must be a number, since std::clamp would pass NaN on to the cast.
uint32_t byte(float c) { return uint32_t(std::clamp(std::trunc(255.0f * c), 0.0f, 255.0f)); }
uint32_t argb(float r, float g, float b) { return 0xff000000u | byte(r) << 16 | byte(g) << 8 | byte(b); }

// ---------------------------------------------------------------- colour circles

TEST(PanelDrawings, ColourCirclesFollowThePositionColours)
{
    // Width and height differ and are odd, so swapped axes or a mix-up of width and stride would
    // show.
    Argb colour(37, 29), grey(37, 29);
    ASSERT_EQ(VX_UI_argb_paintColorCircle(colour.px.data(), 37, 29, colour.stride), 0);
    ASSERT_EQ(VX_UI_argb_paintColorCircleGreyscale(grey.px.data(), 37, 29, grey.stride, 0.3f, 0.6f, 0.1f), 0);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 37; ++x) {
            float r, g, b;
            // Positions are x / w and y / h, so they start at 0 and stop short of 1: the last
            // column here is 36 / 37.
            VX_UI_PostoRGB(&r, &g, &b, float(x) / 37.0f, float(y) / 29.0f);
            ASSERT_EQ(colour.at(x, y), argb(r, g, b)) << x << "," << y;
            // The weights are the ones passed to the call, not the engine's luminance weights.
            const float l = 0.3f * r + 0.6f * g + 0.1f * b;
            ASSERT_EQ(grey.at(x, y), argb(l, l, l)) << x << "," << y;
        }
    EXPECT_TRUE(colour.padIntact());
    EXPECT_TRUE(grey.padIntact());
}

TEST(PanelDrawings, GreyCircleClipsWeightsAboveOne)
{
    // Three sliders at full weight: the white centre stays white instead of spilling into other channels.
    Argb grey(40, 40);
    // White with three full weights adds up to 3, and 3 * 255 = 765 needs more than eight bits.
    // Without a limit the excess would run into the neighbouring channel.
    VX_UI_argb_paintColorCircleGreyscale(grey.px.data(), 40, 40, grey.stride, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(grey.at(20, 20), 0xffffffffu);
    Argb nan(8, 8);
    VX_UI_argb_paintColorCircleGreyscale(nan.px.data(), 8, 8, nan.stride, kNaN, 0.5f, 0.5f);
    // A weight that is not a number must give opaque black rather than an undefined cast.
    EXPECT_EQ(nan.at(4, 4), 0xff000000u);
}

// ---------------------------------------------------------------- style colour field

constexpr float kKeys[3][7] = {
    {100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54}, {54, 54, 54, 100, 100, 100, 54}};

void fieldModel(int i, int j, int w, int h, int bright, float c[3])
{
    const float yf = float(j) / float(h), u = float(i) / float(w) * 6.0f;
    const int k = int(u);
    const float f = u - float(k);
    for (int ch = 0; ch < 3; ++ch) {
        c[ch] = (kKeys[ch][k] * (1.0f - f) + kKeys[ch][k + 1] * f) / 256.0f * (1.0f - yf) + 0.4f * yf;
        if (bright)
            c[ch] *= 1.9f;
    }
}

TEST(PanelDrawings, StyleFieldReturnsTheColourUnderTheMarker)
{
    const int w = 60, h = 30;
    for (int bright : {0, 1}) {
        SCOPED_TRACE(bright);
        Argb a(w, h);
        const int got = VX_UI_paintStyleColorSelect(a.px.data(), w, h, a.stride, bright, 0.25f, 0.5f);
        // 0.25 * 60 and 0.5 * 30 both give 15.
        const int mx = 15, my = 15;
        float c[3];
        fieldModel(mx, my, w, h, bright, c);
        // The returned colour has no alpha byte, and it is the field's own colour although the
        // marker covers that pixel. Without bright it is 0x59644d.
        EXPECT_EQ(uint32_t(got), argb(c[0], c[1], c[2]) & 0xffffffu);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Taking the larger of the two distances makes the marker square: 5 x 5 light
                // pixels inside a dark ring one pixel wide.
                const int dx = std::abs(x - mx), dy = std::abs(y - my);
                uint32_t want;
                if (dx <= 2 && dy <= 2)
                    want = 0xffe5e5e5u;
                else if (dx <= 3 && dy <= 3)
                    want = 0xff191919u;
                else {
                    fieldModel(x, y, w, h, bright, c);
                    want = argb(c[0], c[1], c[2]);
                }
                ASSERT_EQ(a.at(x, y), want) << x << "," << y;
            }
        EXPECT_TRUE(a.padIntact());
    }
    // The bottom row is nearly the flat grey: 0.4, or 0.76 when bright.
    Argb a(w, 1000, 0);
    // A height of 1000 brings the last row to 0.999 of the way down, close enough to the grey, and
    // the marker at the top left is far from the pixel read.
    VX_UI_paintStyleColorSelect(a.px.data(), w, 1000, w, 1, 0.0f, 0.0f);
    EXPECT_NEAR(double(a.at(30, 999) & 0xff), 0.76 * 255, 1.0);
}

TEST(PanelDrawings, StyleFieldWithoutAColourAnswers5f5f5f)
{
    Argb a(20, 10);
    struct Case {
        const char* name;
        uint32_t* dst;
        int h;
        float x, y;
    };
    // In the valid buffer, 1.0 * 20 is column 20, one past the last, and -0.2 * 10 is row -2.
    // Infinity and NaN must be sorted out before they are cast to a column or row.
    const Case cases[] = {
        {"null destination", nullptr, 10, 0.5f, 0.5f},
        {"height 0", a.px.data(), 0, 0.5f, 0.5f},
        {"height -3", a.px.data(), -3, 0.5f, 0.5f},
        {"right of the field", a.px.data(), 10, 1.0f, 0.5f},
        {"above the field", a.px.data(), 10, 0.5f, -0.2f},
        {"NaN marker", a.px.data(), 10, kNaN, 0.5f},
        {"infinite marker", a.px.data(), 10, 0.5f, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VX_UI_paintStyleColorSelect(c.dst, 20, c.h, a.stride, 0, c.x, c.y), 0x5f5f5f);
    }
    EXPECT_TRUE(a.padIntact());
    // A marker just off the right edge still shows its left ring, and the colour there is not returned.
    Argb b(20, 10);
    // 1.05 * 20 puts the centre on column 21, so the light part covers columns 19 to 23 and column
    // 19 is still in the picture.
    EXPECT_EQ(VX_UI_paintStyleColorSelect(b.px.data(), 20, 10, b.stride, 0, 1.05f, 0.5f), 0x5f5f5f);
    EXPECT_EQ(b.at(19, 5), 0xffe5e5e5u);
    EXPECT_TRUE(b.padIntact());
}

TEST(PanelDrawings, StyleColourPositionIsTheFirstNearest)
{
    const int w = 48, h = 20;
    for (int bright : {0, 1})
        for (int colour : {0x646464, 0x3b9a3b, 0xffffff, 0x000000, 0x5f5f5f}) {
            SCOPED_TRACE(testing::Message() << std::hex << colour << " bright " << bright);
            // Valid positions are never negative, so -1 shows an output that was not written.
            float x = -1.0f, y = -1.0f;
            VX_UI_getStyleColorSelectPos(w, h, colour, bright, &x, &y);
            // The channels are divided by 256 here, like the field's keys, while the drawing
            // scales by 255. 0x64 is 100, one of the key values.
            const float want[3] = {float(colour >> 16 & 0xff) / 256.0f, float(colour >> 8 & 0xff) / 256.0f,
                                   float(colour & 0xff) / 256.0f};
            // The starting distance is far above what three channel differences can add up to, so
            // the first cell replaces it.
            float best = 100.0f, bx = 0.5f, by = 0.5f;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    float c[3];
                    fieldModel(i, j, w, h, bright, c);
                    const float d = std::fabs(c[0] - want[0]) + std::fabs(c[1] - want[1]) + std::fabs(c[2] - want[2]);
                    // The strict comparison keeps the earliest of equally near cells, going row by
                    // row from the top. Using <= would return the last one instead.
                    if (d < best)
                        best = d, bx = float(i) / float(w), by = float(j) / float(h);
                }
            EXPECT_EQ(x, bx);
            EXPECT_EQ(y, by);
        }
    // The colour under a marker leads back to the marker's cell.
    Argb a(w, h);
    // The painted colour lost its fractions to truncation, so the search may land beside the
    // marker's cell. Hence the tolerance of two cells below.
    const int c = VX_UI_paintStyleColorSelect(a.px.data(), w, h, a.stride, 0, 0.75f, 0.25f);
    float x = 0.0f, y = 0.0f;
    VX_UI_getStyleColorSelectPos(w, h, c, 0, &x, &y);
    EXPECT_NEAR(x, 0.75f, 2.0f / w);
    EXPECT_NEAR(y, 0.25f, 2.0f / h);
    // No field: the start position; null outputs: nothing.
    VX_UI_getStyleColorSelectPos(0, h, 0x646464, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // With one output missing there is nothing to check except that the calls return.
    VX_UI_getStyleColorSelectPos(w, h, 0x646464, 0, nullptr, &y);
    VX_UI_getStyleColorSelectPos(w, h, 0x646464, 0, &x, nullptr);
}

// ---------------------------------------------------------------- superquadric and latitude

int halfWidth(int row, int w, int h, float e)
{
    // Distance of the row from the middle, from 0 at the centre to 1 at the top edge. With e = 1,
    // row 6 of 30 has t = 0.6, and sqrt(1 - 0.36) = 0.8 gives 16 of the 20 half columns.
    const double t = std::fabs(double(row) - 0.5 * h) / (0.5 * h);
    // The cast to float comes before the truncation, so a double a hair below a whole number first
    // rounds up to it.
    return int(float(0.5 * w * std::pow(1.0 - std::pow(t, 2.0 / e), e / 2.0)));
}

TEST(PanelDrawings, SuperquadricShapes)
{
    const int w = 40, h = 30;
    for (float e : {1.0f, 2.0f, 0.5f, 7.0f}) {
        SCOPED_TRACE(e);
        Argb a(w, h);
        ASSERT_EQ(VX_UI_argb_paintSuperquadricKernel(a.px.data(), w, h, a.stride, e), 0);
        // A different stride and fill value from the ARGB buffer. This variant draws the shape
        // alone, so the 7 must survive in the places where the other one has background or axes.
        std::vector<uint16_t> rgb(size_t(w + 2) * h * 3, 7);
        ASSERT_EQ(VX_UI_paintSuperquadricKernel(rgb.data(), w, h, w + 2, e), 0);
        for (int y = 0; y < h; ++y) {
            const int c = halfWidth(y, w, h, e);
            for (int x = 0; x < w; ++x) {
                // The range is half open and holds 2 * c pixels, so c = 0 draws nothing.
                const bool shape = x >= w / 2 - c && x < w / 2 + c;
                // The vertical axis runs the full height, but the horizontal one stops one column
                // before the right edge.
                const bool axis = x == w / 2 || (y == h / 2 && x <= w - 2);
                ASSERT_EQ(a.at(x, y), shape || axis ? kWhite : kDark) << x << "," << y;
                ASSERT_EQ(rgb[(size_t(y) * (w + 2) + x) * 3 + 1], shape ? 65535 : 7) << x << "," << y;
            }
            ASSERT_EQ(rgb[(size_t(y) * (w + 2) + w) * 3], 7); // the stride's spare pixels stay
        }
        EXPECT_TRUE(a.padIntact());
        // The centre row spans the full width.
        EXPECT_EQ(halfWidth(h / 2, w, h, e), w / 2);
    }
    // e = 1: an ellipse touching all four edges; e = 2: a diamond with straight sides.
    EXPECT_EQ(halfWidth(1, w, h, 1.0f), int(20.0 * std::sqrt(1.0 - (14.0 / 15) * (14.0 / 15))));
    EXPECT_EQ(halfWidth(5, w, h, 2.0f), 6); // 20 * (1 - 10/15) = 6.67
    EXPECT_EQ(halfWidth(0, w, h, 1.0f), 0);
}

TEST(PanelDrawings, SuperquadricWithoutANumberKeepsTheBackgroundAndAxes)
{
    // These make 2 / e or the powers undefined, infinite or negative.
    for (float e : {kNaN, 0.0f, -1.0f, -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(e);
        Argb a(9, 7);
        EXPECT_EQ(VX_UI_argb_paintSuperquadricKernel(a.px.data(), 9, 7, a.stride, e), 0);
        EXPECT_TRUE(a.padIntact());
        EXPECT_EQ(a.at(4, 0), kWhite);
        EXPECT_EQ(a.at(0, 3), kWhite);
        // For e = -1, row 3 of 7 has t = 1/7, and 1 - t^-2 = -48 has no real fractional power. The
        // row gets no shape, so the end of the axis can be seen.
        if (std::isnan(e) || e == -1.0f) {
            EXPECT_EQ(a.at(8, 3), kDark); // the row axis ends one column short
        }
        std::vector<uint16_t> rgb(9 * 7 * 3, 0);
        EXPECT_EQ(VX_UI_paintSuperquadricKernel(rgb.data(), 9, 7, 9, e), 0);
    }
    // Width 1: the axis column only, no row axis.
    Argb one(1, 3);
    // With width 1 the row axis would have to end at column w - 2 = -1, so nothing of it is left.
    VX_UI_argb_paintSuperquadricKernel(one.px.data(), 1, 3, one.stride, 1.0f);
    EXPECT_TRUE(one.padIntact());
    EXPECT_EQ(one.at(0, 0), kWhite);
}

TEST(PanelDrawings, LatitudeCurve)
{
    const int w = 32, h = 24;
    for (float e : {1.0f, 0.25f, 4.0f}) {
        SCOPED_TRACE(e);
        Argb a(w, h);
        ASSERT_EQ(VX_UI_argb_paintOptimizeLatitudeExponent(a.px.data(), w, h, a.stride, e), 0);
        std::vector<uint16_t> rgb(size_t(w) * h * 3, 3);
        ASSERT_EQ(VX_UI_paintOptimizeLatitudeExponent(rgb.data(), w, h, w, e), 0);
        for (int x = 0; x < w; ++x) {
            const float t = float(x) / float(w);
            // The expected edge is computed with VX_pow itself, so this test says nothing about
            // how accurate that function is. For exponent 1 and x = 8 of 32, t is 0.25 and the top
            // is (1 - 0.25) * 24 = row 18.
            const int top = int((1.0f - VX_pow(t, e)) * float(h));
            for (int y = 0; y < h; ++y) {
                // The filled part takes its grey from t, so the columns get lighter to the right.
                ASSERT_EQ(a.at(x, y), y >= top ? argb(t, t, t) : kDark) << x << "," << y;
                ASSERT_EQ(rgb[(size_t(y) * w + x) * 3], y >= top ? uint16_t(t * 65535.0f) : 3) << x << "," << y;
            }
        }
        EXPECT_TRUE(a.padIntact());
    }
    // Exponent 1: the lower-right triangle.
    Argb tri(8, 8);
    // The column greys are multiples of 1/8 cut to 31, 63, 95 and so on. None equals 0x2e, so
    // comparing with the background is enough to find the shape.
    VX_UI_argb_paintOptimizeLatitudeExponent(tri.px.data(), 8, 8, tri.stride, 1.0f);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(tri.at(x, y) != kDark, x + y >= 8) << x << "," << y;
    // Not a number: that column is left out, never cast.
    Argb n(8, 8);
    EXPECT_EQ(VX_UI_argb_paintOptimizeLatitudeExponent(n.px.data(), 8, 8, n.stride, kNaN), 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(n.at(x, y), kDark);
}

// ---------------------------------------------------------------- colour temperature

TEST(PanelDrawings, TemperatureScaleAndMarker)
{
    const int w = 50, h = 6;
    struct Case {
        float position;
        int column;
        float result;
    };
    // The returned temperature follows the position without limits: 3.0 gives 3000 + 3 * 7000 =
    // 24000. The marker column is held at the last column on the right but not on the left. For
    // -0.03 it is -1.5 cut to -1, so just its two right-hand columns are visible, and -100 shows
    // nothing. NaN counts as position 0.
    const Case cases[] = {
        {0.5f, 25, 6500.0f},  {1.0f, 49, 10000.0f},     {0.0f, 0, 3000.0f},    {kNaN, 0, 3000.0f},
        {3.0f, 49, 24000.0f}, {-2.0f, -100, -11000.0f}, {-0.03f, -1, 2790.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Argb a(w, h);
        EXPECT_FLOAT_EQ(VX_UI_paintColorTemperatur(a.px.data(), w, h, a.stride, 3000.0f, 10000.0f, c.position),
                        c.result);
        EXPECT_TRUE(a.padIntact());
        for (int x = 0; x < w; ++x) {
            float col[3];
            VX_UI_GetRGBFromTemperatur(&col[0], &col[1], &col[2], float(x) / float(w) * 7000.0f + 3000.0f);
            for (float& v : col) {
                const int d = x - c.column;
                // The marker is five columns wide. The centre inverts the scale's colour, the two
                // columns to its left are averaged with 0.7 and the two to its right with 0.3, so
                // it stands out on light and dark colours.
                v = d == 0               ? 1.0f - v
                    : d == -1 || d == -2 ? (v + 0.7f) / 2.0f
                    : d == 1 || d == 2   ? (v + 0.3f) / 2.0f
                                         : v;
            }
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(a.at(x, y), argb(col[0], col[1], col[2])) << x << "," << y;
        }
    }
    EXPECT_EQ(VX_UI_paintColorTemperatur(nullptr, w, h, w, 3000.0f, 10000.0f, 0.5f), -2.0f);
    Argb none(4, 4);
    // A width of 0 draws nothing, yet the temperature for the position is still returned.
    EXPECT_FLOAT_EQ(VX_UI_paintColorTemperatur(none.px.data(), 0, 4, 4, 3000.0f, 10000.0f, 0.5f), 6500.0f);
    EXPECT_EQ(none.at(0, 0), kPad);
}

TEST(PanelDrawings, NullAndEmptyDestinations)
{
    EXPECT_EQ(VX_UI_argb_paintColorCircle(nullptr, 4, 4, 4), -2);
    EXPECT_EQ(VX_UI_argb_paintColorCircleGreyscale(nullptr, 4, 4, 4, 0.3f, 0.3f, 0.3f), -2);
    EXPECT_EQ(VX_UI_argb_paintSuperquadricKernel(nullptr, 4, 4, 4, 1.0f), -2);
    EXPECT_EQ(VX_UI_paintSuperquadricKernel(nullptr, 4, 4, 4, 1.0f), -2);
    EXPECT_EQ(VX_UI_argb_paintOptimizeLatitudeExponent(nullptr, 4, 4, 4, 1.0f), -2);
    EXPECT_EQ(VX_UI_paintOptimizeLatitudeExponent(nullptr, 4, 4, 4, 1.0f), -2);
    // Sizes 0 or below, or a stride shorter than a row: nothing drawn.
    Argb a(4, 4, 0);
    std::vector<uint16_t> rgb(4 * 4 * 3, 9);
    // Width 0, a negative height, and a stride of 3 for rows of 4 pixels, which would make the
    // rows overlap.
    for (auto [w, h, s] : {std::tuple{0, 4, 4}, std::tuple{4, -1, 4}, std::tuple{4, 4, 3}}) {
        EXPECT_EQ(VX_UI_argb_paintColorCircle(a.px.data(), w, h, s), 0);
        EXPECT_EQ(VX_UI_argb_paintColorCircleGreyscale(a.px.data(), w, h, s, 0.3f, 0.3f, 0.3f), 0);
        EXPECT_EQ(VX_UI_argb_paintSuperquadricKernel(a.px.data(), w, h, s, 1.0f), 0);
        EXPECT_EQ(VX_UI_argb_paintOptimizeLatitudeExponent(a.px.data(), w, h, s, 1.0f), 0);
        EXPECT_EQ(VX_UI_paintSuperquadricKernel(rgb.data(), w, h, s, 1.0f), 0);
        EXPECT_EQ(VX_UI_paintOptimizeLatitudeExponent(rgb.data(), w, h, s, 1.0f), 0);
        // The result is not compared here, since this function returns a temperature and not a
        // status.
        VX_UI_paintColorTemperatur(a.px.data(), w, h, s, 3000.0f, 9000.0f, 0.5f);
    }
    // One comparison after the loop covers the calls for the three sizes, because they share the
    // same buffers.
    EXPECT_EQ(a.px, std::vector<uint32_t>(16, kPad));
    EXPECT_EQ(rgb, std::vector<uint16_t>(48, 9));
}

TEST(PanelDrawings, PicturesAsPng)
{
    // The default padding stays in place, so saving has to be given the stride as well as the
    // width.
    Argb circle(80, 80), grey(80, 80), field(240, 60), quad(120, 90), lat(120, 90), temp(240, 24);
    VX_UI_argb_paintColorCircle(circle.px.data(), 80, 80, circle.stride);
    VX_UI_argb_paintColorCircleGreyscale(grey.px.data(), 80, 80, grey.stride, 0.2126f, 0.7152f, 0.0722f);
    VX_UI_paintStyleColorSelect(field.px.data(), 240, 60, field.stride, 0, 0.3f, 0.2f);
    VX_UI_argb_paintSuperquadricKernel(quad.px.data(), 120, 90, quad.stride, 3.0f);
    VX_UI_argb_paintOptimizeLatitudeExponent(lat.px.data(), 120, 90, lat.stride, 0.5f);
    VX_UI_paintColorTemperatur(temp.px.data(), 240, 24, temp.stride, 2000.0f, 12000.0f, 0.4f);
    // Contents are not compared here; the files are for looking at, and the test asks just that
    // they can be written.
    EXPECT_TRUE(viewpics::saveArgb("panel-circle.png", circle.px.data(), 80, 80, circle.stride));
    EXPECT_TRUE(viewpics::saveArgb("panel-circle-grey.png", grey.px.data(), 80, 80, grey.stride));
    EXPECT_TRUE(viewpics::saveArgb("panel-style-field.png", field.px.data(), 240, 60, field.stride));
    EXPECT_TRUE(viewpics::saveArgb("panel-superquadric.png", quad.px.data(), 120, 90, quad.stride));
    EXPECT_TRUE(viewpics::saveArgb("panel-latitude.png", lat.px.data(), 120, 90, lat.stride));
    EXPECT_TRUE(viewpics::saveArgb("panel-temperature.png", temp.px.data(), 240, 24, temp.stride));
}

} // namespace

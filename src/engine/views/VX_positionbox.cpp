// The position picker's picture and its painting primitives.
#include "views/VX_positionbox.h"

#include "VX_buffers.h"
#include "VX_init.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_lines.h"
#include "image/VX_spline.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

constexpr int kLightGrey = 52000;
constexpr int kWhite = 65535;
constexpr uint16_t kMarkerBorder = 16383;
constexpr uint16_t kGridEdge = 49151;
constexpr int kMarkerRadius = 4;
// One entry for each high byte of a 16-bit luminance: Box::curve looks the table up with lum >> 8.
constexpr int kCurveTableSize = 256;
constexpr float kPi = 3.14159265f;

bool drawable(const void* p, int width, int height, int stride)
{
    return p && width > 0 && height > 0 && stride >= width;
}

uint16_t* pixelAt(uint16_t* pic, int stride, int x, int y)
{
    // The casts come before the multiplication, so the offset into a large picture is not computed
    // in int. Stride counts pixels, hence the factor of 3 samples at the end.
    return pic + (size_t(y) * size_t(stride) + size_t(x)) * 3;
}

// trunc(v) as an int; false for NaN, which has no pixel. Far-off values are
// held where they still miss every picture.
bool toPixel(float v, int& out)
{
    if (std::isnan(v))
        return false;
    // With the value held at 1e9 the cast is defined, and later sums such as height - py still fit
    // an int.
    out = int(std::clamp(std::trunc(v), -1.0e9f, 1.0e9f));
    return true;
}

// A colour channel 0..1 as 16 bits, clipped; NaN gives 0.
int channel16(float c)
{
    const float v = 65535.0f * c;
    // A negated comparison, so that NaN takes this branch too. The fraction is cut off below: 0.5
    // gives 32767.
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : int(v);
}

// Calls plot(pixel, value) for every pixel of the marker square inside the picture.
template <class Plot>
void markerSquare(int x, int y, int width, int height, int stride, int radius, uint16_t* pic, Plot plot)
{
    if (!drawable(pic, width, height, stride) || radius < 0)
        return;
    // The centre stays one pixel inside; a picture under 3 pixels has no such
    // range, and its marker sits in its middle.
    x = width >= 3 ? std::clamp(x, 1, width - 2) : (width - 1) / 2;
    y = height >= 3 ? std::clamp(y, 1, height - 2) : (height - 1) / 2;
    // The edges stay unclipped and in 64 bits, so a huge radius cannot overflow, and the border
    // test compares against them rather than against x0..x1. A marker cut by the picture's side
    // therefore has no border there: width 100, x 0 and radius 4 give a centre of 1, left -3 and
    // right 5, so columns 0 to 5 are painted and column 5 is the vertical border.
    const long long r = radius;
    const long long left = x - r, right = x + r, top = y - r, bottom = y + r;
    const int x0 = int(std::max(0LL, left)), x1 = int(std::min<long long>(width - 1, right));
    const int y0 = int(std::max(0LL, top)), y1 = int(std::min<long long>(height - 1, bottom));
    for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx) {
            const bool border = xx == left || xx == right || yy == top || yy == bottom;
            plot(pixelAt(pic, stride, xx, yy), border ? kMarkerBorder : uint16_t(65535));
        }
}

// Edge dots replace the pixel. Inner dots take half of it plus half of about 49151: 0 becomes
// 24575 and 65535 becomes 57343, so no result leaves 16 bits.
void gridDot(uint16_t* p, bool edge)
{
    for (int c = 0; c < 3; ++c)
        p[c] = edge ? kGridEdge : uint16_t(float(p[c]) * 0.5f + 24575.625f);
}

void grid(uint16_t* pic, int width, int height, int stride, int n)
{
    if (!drawable(pic, width, height, stride) || n <= 0)
        return;
    const float fh = float(height - 1), fw = float(width - 1), fn = float(n);
    // Lines are spaced over height - 1 and counted from the bottom: a height of 101 with n = 4
    // gives rows 100, 75, 50, 25 and 0. The clamp takes up float rounding. The counter is 64-bit
    // so that i <= n can still end when n is the largest int.
    for (long long i = 0; i <= n; ++i) {
        const int row = std::clamp(int(fh - float(i) * fh / fn), 0, height - 1);
        const bool edge = row == 0 || row == height - 1;
        for (int x = 0; x < width; x += 2)
            gridDot(pixelAt(pic, stride, x, row), edge);
    }
    // Columns come second: at a crossing the inner mix may be applied to a pixel a row has dotted
    // already, while the first and last column overwrite it with the edge value.
    for (long long i = 0; i <= n; ++i) {
        const int col = std::clamp(int(float(i) * fw / fn), 0, width - 1);
        const bool edge = col == 0 || col == width - 1;
        for (int y = 0; y < height; y += 2)
            gridDot(pixelAt(pic, stride, col, y), edge);
    }
}

void pointOpacity(int x, int y, int width, int height, int stride, int radius, float opacity, uint16_t* pic)
{
    if (std::isnan(opacity))
        return;
    // Opacities outside 0..1 would leave the 16-bit range: held at the nearest end.
    const int l = int(std::clamp(std::trunc(opacity * 256.0f), 0.0f, 256.0f));
    // l is a share of 256. At 256 the marker value replaces the pixel exactly; at 128 a white
    // marker on black gives 32767. The sum peaks at 256 * 65535, which fits an int.
    markerSquare(x, y, width, height, stride, radius, pic, [l](uint16_t* p, uint16_t m) {
        for (int c = 0; c < 3; ++c)
            p[c] = uint16_t((l * int(m) + int(p[c]) * (256 - l)) >> 8);
    });
}

// The values hold x and y in turn, while the spline wants the six x first and then the six y. Clip
// is 0 where the caller must see the curve leave 0..1, and 1 where it fills a lookup table.
float curveAt(int clip, float x, const float* v)
{
    return VX_cubicSpline(clip, x, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7], v[9], v[11]);
}

// Takes no lock itself: the exported wrapper holds the engine lock, and so does VX_UI_positionBox,
// which gets here through Box::curve. Grid, curve and points are painted in that order, so the
// points end up on top.
int gradationsSpline(uint16_t* pic, int width, int height, int stride, const float* v, int kind)
{
    if (!pic || !v)
        return VX_ZEROPOINTER;
    if (!drawable(pic, width, height, stride))
        return VX_SUCCESS;
    grid(pic, width, height, stride, 5);
    for (int x = 0; x < width; ++x) {
        const float e = curveAt(0, float(x) / float(width), v);
        if (std::isnan(e)) // coincident knots: no curve in this column
            continue;
        int col[3] = {52000, 52000, 52000};
        if (e < 0.0f)
            col[0] = 16000, col[1] = 16000, col[2] = 52000;
        else if (e > 1.0f)
            col[0] = 52000, col[1] = 22000, col[2] = 16000;
        // Kinds 1 to 3 and 5 to 7 keep one channel and halve the other two, so an in-range curve
        // of kind 1 is 52000, 26000, 26000. Any other kind leaves the colour as chosen above.
        const int keep = kind == 1 || kind == 5 ? 0 : kind == 2 || kind == 6 ? 1 : kind == 3 || kind == 7 ? 2 : -1;
        if (keep >= 0)
            for (int c = 0; c < 3; ++c)
                if (c != keep)
                    col[c] /= 2;
        // Rows grow downwards, so the curve is subtracted from the height: e = 0.25 at height 100
        // gives row 75, and e = 0 is held at row 99. The clamp works in float, before the cast,
        // because a steep spline can exceed an int.
        const float yf = std::clamp(float(height) - std::trunc(e * float(height)), 0.0f, float(height - 1));
        const int y = int(yf);
        for (int dy = -1; dy <= 1; ++dy) {
            uint16_t* p = pixelAt(pic, stride, x, std::clamp(y + dy, 0, height - 1));
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(col[c]);
        }
    }
    // Control points go on last at half opacity, so the curve stays visible through them. One with
    // a NaN coordinate is left out; one outside the picture is pulled in by markerSquare.
    for (int k = 0; k < 6; ++k) {
        int px = 0, py = 0;
        if (toPixel(float(width) * v[2 * k], px) && toPixel(float(height) * v[2 * k + 1], py))
            pointOpacity(px, height - py, width, height, stride, kMarkerRadius, 0.5f, pic);
    }
    return VX_SUCCESS;
}

// The drawing state of one picker picture.
struct Box {
    // Borrowed scratch memory for w * h RGB48 pixels without row padding, which is why w is passed
    // both as width and as stride. It is shared, so a Box is used under the engine lock.
    uint16_t* work;
    int w;
    int h;

    void marker(float X, float Y) const
    {
        int x = 0, y = 0;
        if (toPixel(X, x) && toPixel(Y, y))
            VX_paintPoint(x, y, w, h, w, kMarkerRadius, work);
    }
    void crosshair(float X, float Y) const
    {
        VX_lineToBuffer(work, w, h, kWhite, kWhite, kWhite, X, Y - 8.0f, X, Y + 8.0f);
        VX_lineToBuffer(work, w, h, kWhite, kWhite, kWhite, X - 8.0f, Y, X + 8.0f, Y);
    }
    void zoom(const uint16_t* pic, int sw, int sh) const
    {
        VX_UI_zoomPreviewPicture(pic, work, float(w), float(h), float(w), float(sw), float(sh), 0.0f, 0.0f, float(sw),
                                 float(sh));
    }
    void sun(float X, float Y) const
    {
        auto rays = [&](int count, float step, int r, int g, int b) {
            for (int i = 0; i < count; ++i) {
                const float a = float(i) * step;
                VX_lineToBuffer(work, w, h, r, g, b, X + std::trunc(9.0f * std::sin(a)),
                                Y + std::trunc(9.0f * std::cos(a)), X, Y);
            }
        };
        // The 64 black spokes come first. The 16 yellow ones lie at every fourth of their angles
        // and would be covered in the other order.
        rays(64, kPi / 32.0f, 0, 0, 0);
        rays(16, kPi / 8.0f, 65535, 65535, 0);
    }
    void position(const float* v, int style) const
    {
        const float X = float(w) * v[0], Y = float(h) * v[1];
        grid(work, w, h, w, 4);
        // Style 1 returns before the crosshair and marker, and an unknown style leaves the grid
        // alone; styles 0, 2 and 3 go on to mark the position.
        switch (style) {
        case 0:
            break;
        case 1:
            sun(X, Y);
            return;
        case 2:
            zoom(VX_pic_mandelbrot, VX_MANDELBROT_SIZE, VX_MANDELBROT_SIZE);
            break;
        case 3:
            VX_lineToBuffer3x3(work, w, h, kLightGrey, kLightGrey, kLightGrey, 0.0f, Y, float(w), Y);
            break;
        default:
            return;
        }
        crosshair(X, Y);
        marker(X, Y);
    }
    void line(const float* v) const
    {
        grid(work, w, h, w, 4);
        const float x0 = float(w) * v[0], y0 = float(h) * v[1], x1 = float(w) * v[2], y1 = float(h) * v[3];
        const float dx = x1 - x0, dy = y1 - y0;
        // Extended 1000 pixels beyond both points; coincident points give no numbers and no line.
        const float k = 1000.0f / std::sqrt(dx * dx + dy * dy);
        // k scales the direction to 1000 pixels: a distance of (30, 40) has length 50, so k is 20
        // and each end moves out by (600, 800).
        VX_lineToBuffer3x3(work, w, h, kLightGrey, kLightGrey, kLightGrey, x0 - k * dx, y0 - k * dy, x1 + k * dx,
                           y1 + k * dy);
        marker(x0, y0);
        marker(x1, y1);
    }
    void triangle(const float* v) const
    {
        float x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            x[i] = float(w) * v[2 * i];
            y[i] = float(h) * v[2 * i + 1];
        }
        for (int i = 0; i < 3; ++i) {
            const int j = (i + 1) % 3;
            VX_lineToBuffer(work, w, h, kLightGrey, kLightGrey, kLightGrey, x[i], y[i], x[j], y[j]);
        }
        for (int i = 0; i < 3; ++i)
            marker(x[i], y[i]);
    }
    // The table must be complete before the thumbnail is remapped through it, and the bar,
    // diagonal and curve are painted afterwards so that the remapping does not dim them.
    void curve(const float* v, int kind, bool diagonal) const
    {
        float* table = VX_temp_table;
        for (int i = 0; i < kCurveTableSize; ++i) {
            const float c = curveAt(1, float(i) / 255.0f, v);
            table[i] = c > 0.0f ? (c < 1.0f ? c : 1.0f) : 0.0f; // a flat curve comes back unclamped
        }
        // The thumbnail at half brightness, mostly as the curve renders its luminance.
        float lw[3] = {0.0f, 0.0f, 0.0f};
        VX_UI_GetLuminanzConvRGB(&lw[0], &lw[1], &lw[2]);
        // Weights in 14-bit fixed point, 0.5 being 8192. Held to a million either way, their
        // products with 16-bit samples need 64 bits but stay far inside them.
        long long iw[3];
        for (int c = 0; c < 3; ++c)
            iw[c] = std::isnan(lw[c]) ? 0 : (long long)std::clamp(std::trunc(16384.0f * lw[c]), -1.0e6f, 1.0e6f);
        const size_t n = size_t(w) * size_t(h);
        for (size_t i = 0; i < n; ++i) {
            uint16_t* p = work + 3 * i;
            // Weights adding up to more than 1 would read past the table: clip.
            const long long lum = std::clamp((p[0] * iw[0] + p[1] * iw[1] + p[2] * iw[2]) >> 14, 0LL, 65535LL);
            // A tenth of the original luminance and nine tenths of the curve's answer, at half
            // brightness: luminance 32768 with a table entry of 0.5 gives 16383, and full white
            // reaches 32767.
            const uint16_t g = uint16_t((float(lum) / 65535.0f * 0.1f + table[lum >> 8] * 0.9f) * 32767.0f);
            p[0] = p[1] = p[2] = g;
        }
        bar(kind);
        if (diagonal)
            VX_lineToBufferOpacity(work, w, h, kWhite, kWhite, kWhite, 0.0f, float(h), float(w), 0.0f, 0.4f);
        gradationsSpline(work, w, h, w, v, kind);
    }
    void bar(int kind) const
    {
        int tint[3] = {255, 255, 255};
        if (kind == 1 || kind == 5)
            tint[0] = 255, tint[1] = 96, tint[2] = 64;
        else if (kind == 2 || kind == 6)
            tint[0] = 96, tint[1] = 255, tint[2] = 96;
        else if (kind == 3 || kind == 7)
            tint[0] = 96, tint[1] = 96, tint[2] = 255;
        // Kinds up to 3 get a linear ramp with ten ticks at elevenths of the width. Higher kinds
        // get a squared ramp without ticks, so mid-width has a quarter of full brightness instead
        // of half.
        const bool linear = kind <= 3;
        const float fw = float(w);
        for (int x = 0; x < w; ++x) {
            const float fx = float(x);
            const int A = linear ? int(fx / fw * 65535.0f) : int(fx * (fx / fw) / fw * 65535.0f);
            // Runs against the ramp, from 38911 at the dark end to about 6144 at the bright end,
            // so that the separating line and the ticks contrast with it at both ends.
            const uint16_t grey = uint16_t((77823 - A) >> 1);
            bool tick = false;
            for (int k = 1; linear && k <= 10 && !tick; ++k)
                tick = x == int(float(k) * fw / 11.0f);
            for (int y = std::max(0, h - 12); y < h; ++y) {
                uint16_t* p = pixelAt(work, w, x, y);
                if (y == h - 12 || tick) {
                    p[0] = p[1] = p[2] = grey;
                } else {
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint16_t((tint[c] * A) >> 8);
                }
            }
        }
    }
    void colour(const float* v) const
    {
        zoom(VX_pic_colorcicle, VX_COLORCIRCLE_SIZE, VX_COLORCIRCLE_SIZE);
        const int r = channel16(v[2]), g = channel16(v[3]), b = channel16(v[4]);
        // A diamond of radius 30 is stamped around each corner, and VX_paintPixel drops what lies
        // outside, so a quarter of it shows in each. Row i = -10 reaches 20 pixels to either side.
        for (int i = -30; i <= 30; ++i) {
            const int reach = 30 - std::abs(i);
            for (int j = -reach; j <= reach; ++j) {
                VX_paintPixel(j, i, w, h, w, work, r, g, b);
                VX_paintPixel(w + j, i, w, h, w, work, r, g, b);
                VX_paintPixel(j, h + i, w, h, w, work, r, g, b);
                VX_paintPixel(w + j, h + i, w, h, w, work, r, g, b);
            }
        }
        const float X = float(w) * v[0], Y = float(h) * v[1];
        crosshair(X, Y);
        marker(X, Y);
    }
};

} // namespace

int VX_UI_positionBox(int srcW, int srcH, const uint16_t* picture, int outW, int outH, uint32_t* dst,
                      const float* values, int fillR, int fillG, int fillB, int fillSwitch, int pictureSwitch,
                      int positionSwitch, int lineSwitch, int triangleSwitch, int curveSwitch, int colourSwitch,
                      int positionStyle, int curveKind, int diagonalSwitch)
{
    // Held until the final conversion has read the picture, because the work buffer and
    // VX_temp_table are shared.
    VX_EngineLock lock(VX_EngineMutex());
    if (!dst || outW <= 0 || outH <= 0)
        return VX_ZEROPOINTER;
    if (!values && (positionSwitch || lineSwitch || triangleSwitch || curveSwitch || colourSwitch))
        return VX_ZEROPOINTER;
    const size_t pixels = size_t(outW) * size_t(outH);
    auto* work = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(pixels) * 6u));
    if (!work)
        return VX_ZEROPOINTER;
    // The shared buffer may still hold an earlier picture; cleared, it gives black wherever
    // neither fill nor thumbnail paints. The steps below each paint over the result so far.
    std::memset(work, 0, pixels * 6);
    const Box box{work, outW, outH};

    if (fillSwitch) {
        const uint16_t f[3] = {uint16_t(fillR), uint16_t(fillG), uint16_t(fillB)};
        for (size_t i = 0; i < pixels; ++i)
            std::copy_n(f, 3, work + 3 * i);
    }
    if (pictureSwitch && picture && srcW > 0 && srcH > 0)
        box.zoom(picture, srcW, srcH);
    if (positionSwitch)
        box.position(values, positionStyle);
    if (lineSwitch)
        box.line(values);
    if (triangleSwitch)
        box.triangle(values);
    if (curveSwitch)
        box.curve(values, curveKind, diagonalSwitch != 0);
    if (colourSwitch)
        box.colour(values);

    VX_UI_ConvertRGB48toARGB8888(outW, outH, work, dst);
    return VX_SUCCESS;
}

int VX_UI_paintGradationsSpline(uint16_t* picture, int width, int height, int stride, const float* values,
                                int curveKind)
{
    VX_EngineLock lock(VX_EngineMutex());
    return gradationsSpline(picture, width, height, stride, values, curveKind);
}

void VX_UI_paintGrid(uint16_t* picture, int width, int height, int stride, int n)
{
    VX_EngineLock lock(VX_EngineMutex());
    grid(picture, width, height, stride, n);
}

void VX_paintPoint(int x, int y, int width, int height, int stride, int radius, uint16_t* picture)
{
    markerSquare(x, y, width, height, stride, radius, picture, [](uint16_t* p, uint16_t m) { p[0] = p[1] = p[2] = m; });
}

void VX_paintPointOpacity(int x, int y, int width, int height, int stride, int radius, float opacity, uint16_t* picture)
{
    pointOpacity(x, y, width, height, stride, radius, opacity, picture);
}

void VX_paintPixel(int x, int y, int width, int height, int stride, uint16_t* picture, int red, int green, int blue)
{
    // Colours are cut to 16 bits below, not clipped: 65536 would become 0, so callers pass
    // 0..65535.
    if (!drawable(picture, width, height, stride) || x < 0 || x >= width || y < 0 || y >= height)
        return;
    uint16_t* p = pixelAt(picture, stride, x, y);
    p[0] = uint16_t(red);
    p[1] = uint16_t(green);
    p[2] = uint16_t(blue);
}

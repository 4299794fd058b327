// Panel drawings for dialogs.
#include "views/VX_panels.h"

#include "VX_math.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>

namespace
{

// Draws dialog panels into a caller's pixel buffer: colour circles, a style colour field with a
// marker, a superquadric, a latitude curve and a colour temperature scale. The drawing functions
// take the engine lock, check the buffer with drawable() and compute colours per pixel or column;
// the ARGB ones pack them with argb(), which clips. Span and curve helpers hold the geometry, so
// the ARGB and 16-bit versions of a shape agree. Strides count pixels, not bytes, and padding
// beyond the width stays untouched. VX_UI_getStyleColorSelectPos goes the other way and searches
// the style field for a colour.
constexpr uint32_t kBackground = 0xff2e2e2eu;
constexpr uint32_t kWhite = 0xffffffffu;
// Returned by the style field when the marker picks no cell; like the picked colours, it carries
// no alpha.
constexpr int kNoColour = 0x5f5f5f;

// The style field's seven key colours, fractions of 256.
constexpr float kKeys[3][7] = {
    {100, 100, 54, 54, 54, 100, 100}, {54, 100, 100, 100, 54, 54, 54}, {54, 54, 54, 100, 100, 100, 54}};

// A stride below the width would make rows overlap, so it counts as not drawable.
bool drawable(const void* p, int width, int height, int stride)
{
    return p && width > 0 && height > 0 && stride >= width;
}

// trunc(255 * c), kept inside the byte (NaN gives 0) so a channel never spills into its neighbour.
uint32_t toByte(float c)
{
    const float v = 255.0f * c;
    if (!(v > 0.0f))
        return 0;
    return v >= 255.0f ? 255u : uint32_t(v);
}

uint32_t argb(float r, float g, float b) { return 0xff000000u | toByte(r) << 16 | toByte(g) << 8 | toByte(b); }

// Multiplies in size_t, so large pictures do not overflow int.
uint32_t* rowOf(uint32_t* dst, int stride, int r) { return dst + size_t(r) * size_t(stride); }

void fill(uint32_t* dst, int width, int height, int stride, uint32_t v)
{
    for (int r = 0; r < height; ++r)
        std::fill_n(rowOf(dst, stride, r), width, v);
}

// The field colour at column i, row j.
void fieldColour(int i, int j, int width, int height, int bright, float c[3])
{
    const float yf = float(j) / float(height);
    const float u = float(i) / float(width) * 6.0f;
    // The cap keeps k + 1 inside the seven keys.
    const int k = std::min(int(u), 5);
    const float f = u - float(k);
    for (int ch = 0; ch < 3; ++ch) {
        float v = (kKeys[ch][k] * (1.0f - f) + kKeys[ch][k + 1] * f) / 256.0f * (1.0f - yf) + 0.4f * yf;
        // Values stay at or below 0.4 before this, so the brighter field peaks at about 0.76 and
        // is not clipped.
        if (bright)
            v *= 1.9f;
        c[ch] = v;
    }
}

// Half width of the superquadric's row i, NaN where the exponent gives none.
float superquadricHalfWidth(int i, int width, int height, float e)
{
    // Distance from the middle row as a fraction: 1 at row 0 and 0 at half the height.
    const double t = std::fabs(double(i) - 0.5 * height) / (0.5 * height);
    // Exponent 1 gives an ellipse, 2 a diamond. In a 100 by 10 picture, row 2 has t = 0.6, so the
    // half width is 40 for the ellipse and 20 for the diamond.
    return float(0.5 * width * std::pow(1.0 - std::pow(t, 2.0 / e), e / 2.0));
}

// Columns [from, to) of row i that the shape covers, clipped to the picture; false for none.
bool superquadricSpan(int i, int width, int height, float e, int& from, int& to)
{
    const float c = superquadricHalfWidth(i, width, height, e);
    if (std::isnan(c))
        return false;
    // The limit also catches an infinite half width, which could not be converted to int.
    const float half = std::min(std::trunc(c), float(width));
    const int mid = width / 2;
    from = std::max(0, mid - int(half));
    to = std::min(width, mid + int(half));
    // A half width below one pixel leaves the row empty.
    return from < to;
}

// First row of column i under the latitude curve; false when the curve is not a number there.
bool latitudeTop(int i, int width, int height, float e, float& t, int& top)
{
    t = float(i) / float(width);
    // Rows count downwards, so the power is subtracted from 1. A power of 0.25 in a picture of 100
    // rows gives top 75, and the callers fill rows 75 to 99.
    const float y = std::trunc((1.0f - VX_pow(t, e)) * float(height));
    if (std::isnan(y))
        return false;
    // Clamping comes before the cast so that infinities convert cleanly. A top equal to the height
    // means nothing to fill.
    top = int(std::clamp(y, 0.0f, float(height)));
    return true;
}

} // namespace

int VX_UI_argb_paintColorCircle(uint32_t* dst, int width, int height, int stride)
{
    VX_EngineLock lock(VX_EngineMutex());
    // Tested apart from drawable(), because null is reported as an error while an unusable size or
    // stride returns VX_SUCCESS with nothing drawn.
    if (!dst)
        return VX_ZEROPOINTER;
    if (!drawable(dst, width, height, stride))
        return VX_SUCCESS;
    for (int r = 0; r < height; ++r) {
        uint32_t* row = rowOf(dst, stride, r);
        for (int c = 0; c < width; ++c) {
            float red, green, blue;
            // Positions are fractions of the size, from 0 up to just below 1.
            VX_UI_PostoRGB(&red, &green, &blue, float(c) / float(width), float(r) / float(height));
            row[c] = argb(red, green, blue);
        }
    }
    return VX_SUCCESS;
}

int VX_UI_argb_paintColorCircleGreyscale(uint32_t* dst, int width, int height, int stride, float wr, float wg, float wb)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!dst)
        return VX_ZEROPOINTER;
    if (!drawable(dst, width, height, stride))
        return VX_SUCCESS;
    for (int r = 0; r < height; ++r) {
        uint32_t* row = rowOf(dst, stride, r);
        for (int c = 0; c < width; ++c) {
            float red, green, blue;
            VX_UI_PostoRGB(&red, &green, &blue, float(c) / float(width), float(r) / float(height));
            // The weights are used as given; if they add up to more than 1, bright colours clip to
            // white in toByte().
            const float grey = wr * red + wg * green + wb * blue;
            row[c] = argb(grey, grey, grey);
        }
    }
    return VX_SUCCESS;
}

// Draws the field with a square marker and returns the field colour under the marker's centre as
// 0xRRGGBB. With width 200 and markerX 0.25, the centre is column 50 and the marker covers columns
// 47 to 53.
int VX_UI_paintStyleColorSelect(uint32_t* dst, int width, int height, int stride, int bright, float markerX,
                                float markerY)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!drawable(dst, width, height, stride))
        return kNoColour;
    // Marker cell; a marker far outside (or not a number) is kept off the field.
    const float fx = std::trunc(markerX * float(width));
    const float fy = std::trunc(markerY * float(height));
    // Comparisons with NaN are false, so such a marker picks no colour.
    const bool inside = fx >= 0.0f && fx < float(width) && fy >= 0.0f && fy < float(height);
    // Clamped as a float first, since casting a huge value to int is undefined. At -100 the
    // marker's reach of 3 cells does not touch the field.
    const int mx = std::isnan(fx) ? -100 : int(std::clamp(fx, -100.0f, float(width) + 100.0f));
    const int my = std::isnan(fy) ? -100 : int(std::clamp(fy, -100.0f, float(height) + 100.0f));
    int result = kNoColour;
    for (int j = 0; j < height; ++j) {
        uint32_t* row = rowOf(dst, stride, j);
        for (int i = 0; i < width; ++i) {
            float c[3];
            fieldColour(i, j, width, height, bright, c);
            uint32_t v = argb(c[0], c[1], c[2]);
            // Taken before the marker is painted over the cell, so the caller gets the field's
            // colour.
            if (inside && i == mx && j == my)
                result = int(v & 0xffffffu);
            const int dx = std::abs(i - mx), dy = std::abs(j - my);
            // A light 5 by 5 square with a dark border one pixel wide.
            if (dx <= 3 && dy <= 3)
                v = dx <= 2 && dy <= 2 ? 0xffe5e5e5u : 0xff191919u;
            row[i] = v;
        }
    }
    return result;
}

// Tries each cell and keeps the one with the smallest sum of channel differences. The size and
// bright should match the painted field, or the position belongs to a different one.
void VX_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float* x, float* y)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!x || !y)
        return;
    const float want[3] = {float((colour >> 16) & 0xff) / 256.0f, float((colour >> 8) & 0xff) / 256.0f,
                           float(colour & 0xff) / 256.0f};
    // Larger than any possible distance, so the first cell is accepted. Without cells, the result
    // stays at the centre, 0.5 and 0.5.
    float best = 100.0f;
    float bx = 0.5f, by = 0.5f;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            float c[3];
            fieldColour(i, j, width, height, bright, c);
            const float d = std::fabs(c[0] - want[0]) + std::fabs(c[1] - want[1]) + std::fabs(c[2] - want[2]);
            // Strictly less, so among equal matches the topmost row wins, then the leftmost
            // column.
            if (d < best) {
                best = d;
                bx = float(i) / float(width);
                by = float(j) / float(height);
            }
        }
    *x = bx;
    *y = by;
}

int VX_UI_argb_paintSuperquadricKernel(uint32_t* dst, int width, int height, int stride, float exponent)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!dst)
        return VX_ZEROPOINTER;
    if (!drawable(dst, width, height, stride))
        return VX_SUCCESS;
    fill(dst, width, height, stride, kBackground);
    for (int i = 0; i < height; ++i) {
        int from = 0, to = 0;
        if (superquadricSpan(i, width, height, exponent, from, to))
            std::fill(rowOf(dst, stride, i) + from, rowOf(dst, stride, i) + to, kWhite);
    }
    // The centre lines are drawn for any exponent, even one that leaves the shape without rows.
    for (int i = 0; i < height; ++i)
        rowOf(dst, stride, i)[width / 2] = kWhite;
    // This line ends one column before the right edge. At width 1 the vertical line has already
    // covered the cell.
    if (width > 1)
        std::fill_n(rowOf(dst, stride, height / 2), width - 1, kWhite);
    return VX_SUCCESS;
}

int VX_UI_paintSuperquadricKernel(uint16_t* picture, int width, int height, int stride, float exponent)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!picture)
        return VX_ZEROPOINTER;
    if (!drawable(picture, width, height, stride))
        return VX_SUCCESS;
    // There is no background fill here: pixels outside the shape keep what the picture held.
    for (int i = 0; i < height; ++i) {
        int from = 0, to = 0;
        if (superquadricSpan(i, width, height, exponent, from, to)) {
            // The stride counts pixels of three samples, hence the factor 3.
            uint16_t* row = picture + size_t(i) * size_t(stride) * 3;
            std::fill(row + 3 * size_t(from), row + 3 * size_t(to), uint16_t(65535));
        }
    }
    return VX_SUCCESS;
}

int VX_UI_argb_paintOptimizeLatitudeExponent(uint32_t* dst, int width, int height, int stride, float exponent)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!dst)
        return VX_ZEROPOINTER;
    if (!drawable(dst, width, height, stride))
        return VX_SUCCESS;
    fill(dst, width, height, stride, kBackground);
    for (int i = 0; i < width; ++i) {
        float t = 0.0f;
        int top = 0;
        // A column without a valid curve keeps the background.
        if (!latitudeTop(i, width, height, exponent, t, top))
            continue;
        const uint32_t v = argb(t, t, t);
        for (int r = top; r < height; ++r)
            rowOf(dst, stride, r)[i] = v;
    }
    return VX_SUCCESS;
}

int VX_UI_paintOptimizeLatitudeExponent(uint16_t* picture, int width, int height, int stride, float exponent)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!picture)
        return VX_ZEROPOINTER;
    if (!drawable(picture, width, height, stride))
        return VX_SUCCESS;
    for (int i = 0; i < width; ++i) {
        float t = 0.0f;
        int top = 0;
        if (!latitudeTop(i, width, height, exponent, t, top))
            continue;
        // Since t is the column as a fraction of the width, the columns form a ramp from black
        // towards white, visible only below the curve.
        const uint16_t v = uint16_t(t * 65535.0f);
        for (int r = top; r < height; ++r) {
            uint16_t* p = picture + (size_t(r) * size_t(stride) + size_t(i)) * 3;
            p[0] = p[1] = p[2] = v;
        }
    }
    return VX_SUCCESS;
}

// Returns the temperature at the position, even when nothing can be drawn; null gives -2. With lo
// 2000, hi 10000 and position 0.25 the result is 4000. Positions above 1 return values beyond hi,
// though the marker stays on the last column.
float VX_UI_paintColorTemperatur(uint32_t* dst, int width, int height, int stride, float lo, float hi, float position)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!dst)
        return -2.0f;
    const float p = std::isnan(position) ? 0.0f : position;
    if (!drawable(dst, width, height, stride))
        return lo + (hi - lo) * p;
    // Marker column; a position below 0 puts it (and its four neighbours)
    // left of the picture, so the scale shows no marker.
    const int m = int(std::clamp(std::trunc(float(width) * p), -3.0f, float(width - 1)));
    for (int i = 0; i < width; ++i) {
        const float t = float(i) / float(width) * (hi - lo) + lo;
        float c[3] = {0.0f, 0.0f, 0.0f};
        VX_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], t);
        // The marker inverts its own column, pulls the two on the left towards 0.7 and the two on
        // the right towards 0.3. A channel of 0.5 becomes 0.6 on the left and 0.4 on the right.
        for (float& v : c) {
            if (i == m)
                v = 1.0f - v;
            else if (i == m - 2 || i == m - 1)
                v = (v + 0.7f) / 2.0f;
            else if (i == m + 1 || i == m + 2)
                v = (v + 0.3f) / 2.0f;
        }
        // The colour depends only on the column, so it is packed once and copied down the rows.
        const uint32_t v = argb(c[0], c[1], c[2]);
        for (int r = 0; r < height; ++r)
            rowOf(dst, stride, r)[i] = v;
    }
    return lo + (hi - lo) * p;
}

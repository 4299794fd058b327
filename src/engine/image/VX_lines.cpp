/*
 * Draws straight lines into RGB48 pictures and into a 32-bit ARGB buffer. The RGB48 functions hand
 * a small plot function to one shared walk, which picks the points and passes on only those inside
 * the picture; they differ in what they write there: one pixel, a 3x3 block or a mix with the old
 * colour. The ARGB function runs its own similar loop. A null buffer returns VX_ZEROPOINTER,
 * otherwise the result is VX_SUCCESS even if nothing was drawn.
 */
#include "image/VX_lines.h"

#include <cmath>

namespace
{

// Longest walk we accept: keeps the float-to-int conversion of the step count
// defined for absurd coordinates.
constexpr float kMaxSteps = 1.0e9f;

bool finitePoints(float x0, float y0, float x1, float y1)
{
    return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
}

// The walk shared by the RGB48 lines: n points at half-step offsets along the
// line, truncated toward zero, `plot` called for those inside the picture.
template <class Plot> void walkLine(int w, int h, float x0, float y0, float x1, float y1, Plot plot)
{
    if (!finitePoints(x0, y0, x1, y1))
        return;
    float dx = x1 - x0;
    float dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    int n = 1;
    if (len > 0.0f) {
        // Also rejects an infinite length, which arises when squaring large finite differences
        // overflows.
        if (!(len < kMaxSteps))
            return;
        n = int(len);
        if (n < 1)
            return; // shorter than one pixel: nothing to draw
        dx /= len;
        dy /= len;
    } else {
        // Both ends coincide: n stays 1 and the single point is the start itself.
        dx = 0.0f;
        dy = 0.0f;
    }
    for (int i = 0; i < n; ++i) {
        // From (0,0) to (4,0) the offsets 0.5 to 3.5 give columns 0 to 3, so the end pixel is not
        // set.
        const int x = int((double(i) + 0.5) * dx + x0);
        const int y = int((double(i) + 0.5) * dy + y0);
        if (x >= 0 && x < w && y >= 0 && y < h)
            plot(x, y);
    }
}

} // namespace

int VX_lineToBuffer(uint16_t* pic, int w, int h, int R, int G, int B, float x0, float y0, float x1, float y1)
{
    if (!pic)
        return VX_ZEROPOINTER;
    const uint16_t r = uint16_t(R), g = uint16_t(G), b = uint16_t(B);
    walkLine(w, h, x0, y0, x1, y1, [&](int x, int y) {
        uint16_t* p = pic + (size_t(y) * size_t(w) + size_t(x)) * 3;
        p[0] = r;
        p[1] = g;
        p[2] = b;
    });
    return VX_SUCCESS;
}

int VX_lineToBuffer3x3(uint16_t* pic, int w, int h, int R, int G, int B, float x0, float y0, float x1, float y1)
{
    if (!pic)
        return VX_ZEROPOINTER;
    const uint16_t r = uint16_t(R), g = uint16_t(G), b = uint16_t(B);
    // The walk checks only the centre, so each neighbour is clipped here; a centre outside the
    // picture draws no part of its block.
    walkLine(w, h, x0, y0, x1, y1, [&](int x, int y) {
        for (int yy = y - 1; yy <= y + 1; ++yy) {
            if (yy < 0 || yy >= h)
                continue;
            for (int xx = x - 1; xx <= x + 1; ++xx) {
                if (xx < 0 || xx >= w)
                    continue;
                uint16_t* p = pic + (size_t(yy) * size_t(w) + size_t(xx)) * 3;
                p[0] = r;
                p[1] = g;
                p[2] = b;
            }
        }
    });
    return VX_SUCCESS;
}

int VX_lineToBufferOpacity(uint16_t* pic, int w, int h, int R, int G, int B, float x0, float y0, float x1, float y1,
                           float opacity)
{
    if (!pic)
        return VX_ZEROPOINTER;
    // An opacity outside 0..1 would push the mix outside 16 bits.
    if (!(opacity > 0.0f))
        opacity = 0.0f;
    else if (opacity > 1.0f)
        opacity = 1.0f;
    const float keep = 1.0f - opacity;
    const float col[3] = {float(uint16_t(R)), float(uint16_t(G)), float(uint16_t(B))};
    walkLine(w, h, x0, y0, x1, y1, [&](int x, int y) {
        // Reads the current content, so a pixel met twice is mixed twice. The line (0,0) to (3,3)
        // meets (1,1) twice: at opacity 0.5, 0 moves towards 1000 as 500, then 750.
        uint16_t* p = pic + (size_t(y) * size_t(w) + size_t(x)) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = uint16_t(int(float(p[c]) * keep + col[c] * opacity));
    });
    return VX_SUCCESS;
}

// `pitch` is the distance between rows in 32-bit pixels, not bytes. Note that `blue` comes last,
// after the coordinates.
int VX_lineToArgbPitchBuffer(uint32_t* dst, int pitch, int w, int h, int red, int green, float x0, float y0, float x1,
                             float y1, int blue)
{
    if (!dst)
        return VX_ZEROPOINTER;
    if (!finitePoints(x0, y0, x1, y1))
        return VX_SUCCESS;
    const float ddx = x1 - x0;
    const float ddy = y1 - y0;
    float len = std::sqrt(ddx * ddx + ddy * ddy);
    int n;
    if (len == 0.0f) {
        n = 1;
        // Avoids a division by zero below; both differences are 0, so the point is the start.
        len = 1.0f;
    } else {
        n = len < kMaxSteps ? int(len) : int(kMaxSteps);
    }
    if (n > h)
        n = h;
    // Alpha is fully opaque, and each channel keeps only its low 8 bits.
    const uint32_t colour =
        0xFF000000u | (uint32_t(red & 0xFF) << 16) | (uint32_t(green & 0xFF) << 8) | uint32_t(blue & 0xFF);
    for (int s = 0; s < n; ++s) {
        const double t = double(s) + 0.5;
        const int x = int(x0 + t * ddx / len);
        const int y = int(y0 + t * ddy / len);
        if (x >= 0 && x < w && y >= 0 && y < h)
            dst[ptrdiff_t(y) * pitch + x] = colour;
    }
    return VX_SUCCESS;
}

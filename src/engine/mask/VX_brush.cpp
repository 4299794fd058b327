// Brush strokes on hand-painted (signed 16-bit) weight maps and the brush
// cursor picture.
#include "VX_calc_mask.h"
#include "VX_init.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Changes a signed 16-bit weight map under a brush of one of ten shapes and renders the same
// shapes as a 32-bit cursor picture. A stroke goes through makeDab, which rejects unusable
// positions, and then forShape, which visits the pixels inside both shape and map; painting,
// flattening and smoothing differ in the function they pass to it. The VX_UI_ functions take the
// shape from the current brush mode. The variables below describe the picture held in
// VX_Brush_buffer, so that it is redrawn only when one of them differs.
int VX_Brush_type = -1;
int VX_Brush_sx = 0;
int VX_Brush_sy = 0;
int VX_Brush_red = 0;
int VX_Brush_grn = 0;
int VX_Brush_blu = 0;
float VX_Brush_opacity = 0.0f;

namespace
{
// Positions and radii beyond this are no brush on any map; keeping them out
// also keeps the integer conversions below defined.
constexpr float kFarAway = 1.0e9f;

// The whole-number values decide which pixels are visited, while r keeps its fraction for the
// falloff.
struct Dab {
    int X, Y, R;
    float r;
};

// Conversion cuts towards zero, so a radius of 2.7 visits R = 2 but fades with 2.7. On false, d is
// left unset and the caller must not use it.
bool makeDab(float x, float y, float r, Dab& d)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || std::fabs(x) > kFarAway ||
        std::fabs(y) > kFarAway || std::fabs(r) > kFarAway)
        return false;
    d = {int(x), int(y), int(r), r};
    return true;
}

// d / r for the soft shapes; a radius of 0 leaves only the centre (d = 0),
// which keeps the full strength instead of dividing 0 by 0.
float ratio(int d, float r) { return r == 0.0f ? 0.0f : float(d) / r; }

// Which far ends of the visited square are left out.
enum class FarEnds { Included, RhombusExcluded, Types0To3Excluded };

// Calls f(row, col, dx, dy, d) for every shape pixel of the brush within the
// map; d is the falloff distance of the type (0 for the flat shapes and the circle).
template <class F> void forShape(int type, int width, int height, const Dab& b, FarEnds ends, F f)
{
    if (type < 0 || type > 9)
        return;
    // 64 bits are needed because R * R can reach 1e18.
    const long long X = b.X, Y = b.Y, R = b.R;
    // A cut drops the last row and column: with Y = 10 and R = 3 the rows are 7 to 13, or 7 to 12
    // when cut.
    const bool cut =
        (ends == FarEnds::Types0To3Excluded && type <= 3) || (ends == FarEnds::RhombusExcluded && type == 3);
    const long long r0 = std::max(0LL, Y - R);
    const long long r1 = std::min<long long>(height - 1, Y + R) - (cut ? 1 : 0);
    const long long c0 = std::max(0LL, X - R);
    const long long c1 = std::min<long long>(width - 1, X + R) - (cut ? 1 : 0);
    // Also catches a dab wholly outside the map and a negative R, for which the range is reversed.
    if (r0 > r1 || c0 > c1)
        return;
    const long long half = R / 2, eighth = R / 8;
    for (long long row = r0; row <= r1; ++row) {
        const long long dy = row - Y, ady = std::llabs(dy);
        long long cs = c0, ce = c1;
        if (type == 0) {
            // Half the chord of the circle in this row; dy never exceeds R, so the root is real. R
            // = 5 and dy = 3 give c = 4, that is columns X - 4 to X + 4.
            const long long c = (long long)std::sqrt(double(R * R - dy * dy));
            if (cut) {
                // Both ends are clamped to the map before the right one loses a column. A chord
                // lying left of the map becomes 0 to -1, and the loop visits nothing.
                cs = std::clamp<long long>(X - c, 0, width - 1);
                ce = std::clamp<long long>(X + c, 0, width - 1) - 1;
            } else {
                cs = std::max(c0, X - c);
                ce = std::min(c1, X + c);
            }
        }
        if ((type == 4 && ady > half) || (type == 8 && ady > eighth))
            continue;
        // The triangles cover 2 * half rows, from Y - half up to but not including Y + half. Type
        // 6 starts with one pixel at the top and widens by one on each side per row; type 7
        // narrows in the same way.
        if ((type == 6 || type == 7) && !(row >= Y - half && row < Y + half))
            continue;
        for (long long col = cs; col <= ce; ++col) {
            const long long dx = col - X, adx = std::llabs(dx);
            long long d = 0;
            switch (type) {
            case 1:
                d = std::max(adx, ady);
                break;
            case 3:
                // The strict limit leaves out the rim, and with R = 0 even the centre. Callers
                // divide by b.R for this type and rely on that. The continue goes on to the next
                // column, not just out of the switch.
                if (adx + ady >= R)
                    continue;
                d = adx + ady;
                break;
            case 4:
                // Doubling the short axis makes the falloff reach R at the long and the short edge
                // alike. Types 8 and 9 do the same with a factor of 8 for their thin bars.
                d = std::max(adx, 2 * ady);
                break;
            case 5:
                if (adx > half)
                    continue;
                d = std::max(2 * adx, ady);
                break;
            case 6:
                if (adx > row - (Y - half))
                    continue;
                break;
            case 7:
                if (adx > (Y + half) - row)
                    continue;
                break;
            case 8:
                d = std::max(adx, 8 * ady);
                break;
            case 9:
                if (adx > eighth)
                    continue;
                d = std::max(8 * adx, ady);
                break;
            default:
                break;
            }
            f(size_t(row), size_t(col), dx, dy, int(std::min<long long>(d, 1LL << 30)));
        }
    }
}

int16_t clampThroughTable(int old, int delta)
{
    // Entry k stands for the sum k - 65536, so a sum of 0 reads entry 65536. Sums beyond the table
    // read its first or last entry.
    const int k = std::clamp(old + delta + 65536, 0, VX_BRTEMP_TABLE_SIZE - 1);
    return VX_brtemp_table[k];
}

void brushFlatType(int type, int width, int height, int16_t* map, float x, float y, float r)
{
    Dab b;
    if (!map || width <= 0 || height <= 0 || !makeDab(x, y, r, b))
        return;
    // Every visited pixel goes straight to weight 0, without falloff.
    forShape(type, width, height, b, FarEnds::RhombusExcluded,
             [&](size_t row, size_t col, long long, long long, int) { map[row * size_t(width) + col] = 0; });
}

void brushSmoothType(int type, int width, int height, int16_t* map, float x, float y, float r)
{
    Dab b;
    if (!map || width <= 0 || height <= 0 || type < 0 || type > 9 || !makeDab(x, y, r, b))
        return;
    // Patches beyond this would not fit in memory anyway: a failed allocation.
    const long long S = 2LL * b.R + 70;
    if (S <= 0 || S > 65536)
        return;
    // The patch starts 35 pixels before the brush square on both axes, as wide a margin as the 35
    // given to the blur below, so the blur sees the map around the brush.
    const long long left = (long long)b.X - b.R - 35, top = (long long)b.Y - b.R - 35;
    const bool panorama = VX_UI_GetPainterPanoramaMode() == 1;
    int16_t* patch = static_cast<int16_t*>(std::malloc(size_t(S) * size_t(S) * sizeof(int16_t)));
    if (!patch)
        return;
    for (long long j = 0; j < S; ++j) {
        const long long row = std::clamp<long long>(top + j, 0, height - 1);
        const int16_t* line = map + size_t(row) * size_t(width);
        int16_t* out = patch + size_t(j) * size_t(S);
        for (long long i = 0; i < S; ++i) {
            long long col = left + i;
            // In panorama mode columns wrap round: at width 100, column -3 reads 97 and column 102
            // reads 2. Otherwise the border column repeats, as the border rows do in both modes.
            col = panorama ? ((col % width) + width) % width : std::clamp<long long>(col, 0, width - 1);
            out[i] = line[col];
        }
    }
    VX_Params blur{};
    blur.p[0][0] = 35.0f;
    blur.p[1][0] = 1.0f;
    // The blur works in place on the copy. The map keeps its old weights until the blend, so
    // pixels blended earlier do not affect later ones.
    VX_BlurSignedShortBuffer(int(S), int(S), patch, patch, 2, 2, &blur);
    const float r2 = b.r * b.r;
    const long long R2 = (long long)b.R * b.R;
    forShape(type, width, height, b, FarEnds::Types0To3Excluded,
             [&](size_t row, size_t col, long long dx, long long dy, int d) {
                 // f is the share of the blurred value. With r = 10, a pixel 6 columns from the
                 // centre gets 0.64 for the circle and 0.2 for type 1; types 2, 6 and 7 use 0.5
                 // throughout.
                 float f = 0.5f;
                 if (type == 0)
                     f = r2 == 0.0f ? 0.0f : float(R2 - dy * dy - dx * dx) / r2;
                 else if (type == 3)
                     f = (1.0f - float(d) / float(b.R)) * 0.5f;
                 else if (type != 2 && type != 6 && type != 7)
                     f = (1.0f - ratio(d, b.r)) * 0.5f;
                 int16_t& v = map[row * size_t(width) + col];
                 const float blurred = patch[size_t((long long)row - top) * size_t(S) + size_t((long long)col - left)];
                 v = int16_t(std::clamp(float(v) * (1.0f - f) + blurred * f, -32768.0f, 32767.0f));
             });
    std::free(patch);
}
} // namespace

void VX_BrushPaintType(int type, int width, int height, int16_t* map, float x, float y, float r, float s)
{
    Dab b;
    // A NaN strength has to be turned away here, since std::clamp would let it through to the
    // integer conversion.
    if (!map || width <= 0 || height <= 0 || !makeDab(x, y, r, b) || std::isnan(s))
        return;
    if ((long long)b.X + b.R < 0 || (long long)b.Y + b.R < 0 || (long long)b.X - b.R >= width ||
        (long long)b.Y - b.R >= height)
        return;
    s = std::clamp(s, -1.0f, 1.0f);
    // Dividing by r squared makes the circle peak at s * 32767 for a whole-number radius. With r =
    // 10 and s = 0.5 the centre gets about 16383, and a pixel 6 columns away about 10485.
    const float k = (b.r == 0.0f ? s : s / (b.r * b.r)) * 32767.0f;
    const long long R2 = (long long)b.R * b.R;
    forShape(type, width, height, b, FarEnds::Included, [&](size_t row, size_t col, long long dx, long long dy, int d) {
        float delta = 0.0f;
        switch (type) {
        case 0:
            delta = float(R2 - dy * dy - dx * dx) * k;
            break;
        case 2:
        case 6:
        case 7:
            delta = s * 0.25f * 32767.0f;
            break;
        case 3:
            delta = (1.0f - float(d) / float(b.R)) * s * 0.5f * 32767.0f;
            break;
        default:
            delta = (1.0f - ratio(d, b.r)) * s * 32767.0f;
            break;
        }
        int16_t& v = map[row * size_t(width) + col];
        // A positive s raises the weight and a negative one lowers it. The limit on delta keeps
        // the conversion and the table index within int.
        v = clampThroughTable(v, int(std::clamp(delta, -65535.0f, 65535.0f)));
    });
}

void VX_UI_BrushPaint(int width, int height, int16_t* map, float x, float y, float r, float s)
{
    // The mode is read at each call, so a change of shape takes effect with the next dab.
    VX_BrushPaintType(VX_UI_GetBrushTypeMode(), width, height, map, x, y, r, s);
}

void VX_UI_BrushFlat(int width, int height, int16_t* map, float x, float y, float r)
{
    brushFlatType(VX_UI_GetBrushTypeMode(), width, height, map, x, y, r);
}

void VX_UI_BrushSmooth(int width, int height, int16_t* map, float x, float y, float r)
{
    brushSmoothType(VX_UI_GetBrushTypeMode(), width, height, map, x, y, r);
}

void VX_UI_BrushGenerateToBuffer(float opacity, int width, int height, int red, int green, int blue)
{
    const int type = VX_UI_GetBrushTypeMode();
    // A NaN opacity equals nothing, not even itself, so it causes a redraw on each call.
    if (VX_Brush_buffer && width == VX_Brush_sx && height == VX_Brush_sy && type == VX_Brush_type &&
        red == VX_Brush_red && green == VX_Brush_grn && blue == VX_Brush_blu && opacity == VX_Brush_opacity)
        return;
    // The old picture is dropped before the size test, so a bad size or a failed allocation leaves
    // a null buffer and the next call tries again.
    std::free(VX_Brush_buffer);
    VX_Brush_buffer = nullptr;
    VX_Brush_type = -1;
    if (width <= 0 || height <= 0 || size_t(width) > (SIZE_MAX / 4) / size_t(height))
        return;
    const size_t w = size_t(width), n = w * size_t(height);
    // Zeroed pixels are fully transparent, so whatever lies outside the shape needs no write.
    VX_Brush_buffer = static_cast<uint32_t*>(std::calloc(n, sizeof(uint32_t)));
    if (!VX_Brush_buffer)
        return;
    VX_Brush_type = type, VX_Brush_sx = width, VX_Brush_sy = height;
    VX_Brush_red = red, VX_Brush_grn = green, VX_Brush_blu = blue, VX_Brush_opacity = opacity;
    if (type < 0 || type > 9)
        return;
    const uint32_t colour = (uint32_t(red & 255) << 16) | (uint32_t(green & 255) << 8) | uint32_t(blue & 255);
    const int hw = width >> 1, hh = height >> 1;
    const float mx = float(std::max(width, height)) / 2.0f, Q = mx * mx;
    // Band limits for the half-size and thin shapes. A height of 64 gives rows 16 to 48 for type 4
    // and 28 to 36 for type 8, matching R / 2 and R / 8 for R = 32.
    const int h4 = height >> 2, h34 = (3 * height) >> 2, w4 = width >> 2, w34 = (3 * width) >> 2;
    const int h716 = (7 * height) >> 4, h916 = (9 * height) >> 4, w716 = (7 * width) >> 4, w916 = (9 * width) >> 4;
    // Soft shapes assume a square picture; on any other the far corners would
    // go below 0, so v stops at 0 there.
    auto soft = [hw](int d) { return std::max(0, int((1.0f - ratio(d, float(hw))) * 32.0f)); };
    for (int row = 0; row < height; ++row) {
        const int dy = row - hh, ady = std::abs(dy);
        for (int col = 0; col < width; ++col) {
            const int dx = col - hw, adx = std::abs(dx);
            int v = -1; // -1: outside the shape
            switch (type) {
            case 0: {
                const float fx = float(width) / 2.0f - float(col), fy = float(height) / 2.0f - float(row);
                const float dist2 = fx * fx + fy * fy;
                // Strength runs from 31 in the middle to at least 1 at the rim, so no pixel inside
                // the circle vanishes at this stage. Half way out, dist2 / Q is 0.25 and v is 192
                // >> 3 = 24.
                if (dist2 < Q)
                    v = std::min(31, std::max(1, (255 - int(255.0f * dist2 / Q)) >> 3));
                break;
            }
            case 1:
                v = soft(std::max(adx, ady));
                break;
            case 2:
                v = 16;
                break;
            case 3:
                if (adx + ady < hw)
                    v = soft(adx + ady);
                break;
            case 4:
                if (row >= h4 && row <= h34)
                    v = soft(std::max(adx, 2 * ady));
                break;
            case 5:
                if (col >= w4 && col <= w34)
                    v = soft(std::max(2 * adx, ady));
                break;
            case 6:
                if (row >= h4 && row < h34 && adx <= row - h4)
                    v = 16;
                break;
            case 7:
                if (row >= h4 && row < h34 && adx <= h34 - row)
                    v = 16;
                break;
            case 8:
                if (row >= h716 && row <= h916)
                    v = soft(std::max(adx, 8 * ady));
                break;
            case 9:
                if (col >= w716 && col <= w916)
                    v = soft(std::max(8 * adx, ady));
                break;
            default:
                break;
            }
            if (v < 0)
                continue;
            // Alpha is the strength times the opacity: v = 24 with opacity 4 gives 96, and v = 32
            // with opacity 8 gives 256, held at 255.
            float a = float(v) * opacity;
            a = a > 0.0f ? std::min(a, 255.0f) : 0.0f; // also for a NaN opacity
            VX_Brush_buffer[size_t(row) * w + size_t(col)] = (uint32_t(a) << 24) | colour;
        }
    }
}

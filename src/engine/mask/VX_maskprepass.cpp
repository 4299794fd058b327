// Pre-pass tasks of the detail-masked operators (luminance picture, detail
// overlay, detail stretching) and the small pixel readers of the previews.
#include "VX_calc_mask.h"
#include "VX_mask_rows.h"

#include "VX_geometry.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float k16 = 1.0f / 65535.0f;

const VX_MaskPrePassV& rec(const TaskFuncParams& t) { return *static_cast<const VX_MaskPrePassV*>(t.paramsv); }

// A band covers the half-open row range y0..y1, turned here into pixel indices: width 4000 and
// rows 10 to 20 give 40000 up to but not including 80000. Widening before the multiplication keeps
// large pictures from overflowing int.
size_t rowStart(const TaskFuncParams& t, const VX_MaskPrePassV& v) { return size_t(t.y0) * size_t(v.width); }
size_t rowEnd(const TaskFuncParams& t, const VX_MaskPrePassV& v) { return size_t(t.y1) * size_t(v.width); }

// Truncated position limited to 0..n-1 (NaN reads 0).
int clampedIndex(float v, int n)
{
    // Written as a negation so that NaN fails it too; v <= 0 would let NaN through to the int
    // cast.
    if (!(v > 0.0f))
        return 0;
    // Compared as float, so huge values and infinity never reach the cast below.
    if (v >= float(n - 1))
        return n - 1;
    return int(v);
}

// Truncated position wrapped onto 0..n-1 for any offset.
int wrappedIndex(float v, int n)
{
    // fmod of an infinity is NaN, which has no valid int conversion.
    if (!std::isfinite(v))
        return 0;
    // fmod keeps the sign of its first argument: with n = 100, -1.5 truncates to -1 and becomes 99
    // after the correction.
    float m = std::fmod(std::trunc(v), float(n));
    if (m < 0.0f)
        m += float(n);
    const int i = int(m);
    // float(n) can round up for n above 2^24, so the remainder may still reach n.
    return i >= n ? 0 : i;
}

// Drops the fraction instead of rounding: 99.9 becomes 99.
uint16_t to16(float v) { return uint16_t(std::clamp(v, 0.0f, 65535.0f)); }

const uint16_t* pixelAt(const uint16_t* picture, int width, int x, int y)
{
    return picture + (size_t(y) * size_t(width) + size_t(x)) * 3;
}
} // namespace

// ---------------------------------------------------------------- pre-pass tasks

void VX_TaskPreLumPic_calcPixelMask(TaskFuncParams t)
{
    const VX_MaskPrePassV& v = rec(t);
    // The colour map takes part only while the adaptive per-pixel mode is above 0; otherwise the
    // luminance call gets a null map.
    const uint16_t* colmap = VX_UI_GetAdaptiveLumPerPixelMode() > 0 ? v.colmap : nullptr;
    VX_MaskLumPixels(v.source, colmap, v.lum, rowStart(t, v), rowEnd(t, v), t.params);
}

void VX_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t)
{
    const VX_MaskPrePassV& v = rec(t);
    // Reversed start values, the neutral ones for a minimum and maximum search.
    int mn = 65535;
    int mx = 0;
    VX_MaskMinMax(v.detail + rowStart(t, v), rowEnd(t, v) - rowStart(t, v), true, &mn, &mx);
    // Each band writes its own slot, so no locking is needed, but both arrays must have an entry
    // for every band index.
    v.mins[t.band] = mn;
    v.maxs[t.band] = mx;
}

void VX_TaskPreDetNorm_calcPixelMask(TaskFuncParams t)
{
    const VX_MaskPrePassV& v = rec(t);
    // Works in place with lo and hi from the shared record, so the bands stretch alike and no
    // seams appear between them.
    VX_MaskStretch(v.detail + rowStart(t, v), rowEnd(t, v) - rowStart(t, v), v.lo, v.hi);
}

void VX_TaskPreDetInvert_calcPixelMask(TaskFuncParams t)
{
    const VX_MaskPrePassV& v = rec(t);
    for (size_t i = rowStart(t, v); i < rowEnd(t, v); ++i)
        v.detail[i] = uint16_t(65535 - v.detail[i]);
}

// Mixes the detail mask as grey into the picture, in place. The mask is first weighted through the
// table by the pixel's luminance, then mixed in by show, where 16384 stands for the mask alone.
void VX_TaskPreDetShow_calcPixelMask(TaskFuncParams t)
{
    const VX_MaskPrePassV& v = rec(t);
    const VX_Params* params = t.params;
    const int s = v.show;
    // Both shares add up to 16384, and 64 bits hold the products. With s = 8192, a channel of
    // 40000 and m = 20000 give 30000.
    const int64_t keep = 16384 - s;
    for (int y = t.y0; y < t.y1; ++y) {
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * size_t(v.width) + size_t(x);
            uint16_t* c = v.picture + 3 * i;
            const float3 orig = {float(c[0]) * k16, float(c[1]) * k16, float(c[2]) * k16};
            float o = 1.0f;
            if (params->geometry_needed != 0)
                o = VX_calcGeometryMethodOpacity(x, y, v.width, v.height, v.group, params);
            // Zero, negative or NaN opacity leaves the overlay out and skips the table lookup.
            if (!(o > 0.0f)) {
                c[0] = to16(orig.x * 65535.0f);
                c[1] = to16(orig.y * 65535.0f);
                c[2] = to16(orig.z * 65535.0f);
                continue;
            }
            const float tv = v.table[v.lum[i]];
            // The limit also rejects NaN, which gets weight 0. A table value of 1 turns detail
            // 65535 into 65531, because the factor is 16383 and the shift divides by 16384.
            const int64_t weight = std::fabs(tv) < 1.0e6f ? int64_t(16383.0f * tv) : 0;
            const int64_t m = (weight * v.detail[i]) >> 14;
            const int64_t b = s * m;
            const float3 n = {float((c[0] * keep + b) >> 14) * k16, float((c[1] * keep + b) >> 14) * k16,
                              float((c[2] * keep + b) >> 14) * k16};
            const float3 r = VX_calcGeometryMethodBlend(orig, n, o);
            c[0] = to16(r.x * 65535.0f);
            c[1] = to16(r.y * 65535.0f);
            c[2] = to16(r.z * 65535.0f);
        }
    }
}

// ---------------------------------------------------------------- pixel readers

int VX_tex2D16intGreenToInt(int width, int height, const uint16_t* picture, float x, float y)
{
    if (!picture || width <= 0 || height <= 0)
        return 0;
    // Index 1 is green in the interleaved triple; positions off the picture read the nearest edge
    // pixel.
    return pixelAt(picture, width, clampedIndex(x, width), clampedIndex(y, height))[1];
}

void VX_tex2D8intToInt(int width, int height, const uint8_t* picture, int* r, int* g, int* b, float x, float y)
{
    int v[3] = {0, 0, 0};
    if (picture && width > 0 && height > 0) {
        const uint8_t* p =
            picture + (size_t(clampedIndex(y, height)) * size_t(width) + size_t(clampedIndex(x, width))) * 3;
        for (int k = 0; k < 3; ++k)
            v[k] = int(p[k]) << 8;
    }
    // Each output is optional, and a missing picture yields zeros.
    if (r)
        *r = v[0];
    if (g)
        *g = v[1];
    if (b)
        *b = v[2];
}

void VX_tex2D16intToInt(int width, int height, const uint16_t* picture, int* r, int* g, int* b, float x, float y)
{
    int v[3] = {0, 0, 0};
    if (picture && width > 0 && height > 0) {
        const uint16_t* p = pixelAt(picture, width, clampedIndex(x, width), clampedIndex(y, height));
        for (int k = 0; k < 3; ++k)
            v[k] = p[k];
    }
    if (r)
        *r = v[0];
    if (g)
        *g = v[1];
    if (b)
        *b = v[2];
}

float3 VX_tex2D16intClip(int x, int y, int width, int height, const uint16_t* picture)
{
    if (!picture || width <= 0 || height <= 0)
        return {0.0f, 0.0f, 0.0f};
    const uint16_t* p = pixelAt(picture, width, std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    return {float(p[0]) * k16, float(p[1]) * k16, float(p[2]) * k16};
}

// Squared distance of one pixel's average brightness from mean, the term a caller sums up for a
// variance. A missing picture counts as black, hence mean * mean.
float VX_tex2D16intClipAddVar(int x, int y, int width, int height, const uint16_t* picture, float mean)
{
    if (!picture || width <= 0 || height <= 0)
        return mean * mean;
    const uint16_t* p = pixelAt(picture, width, std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    const float d = (float(p[2]) + (float(p[0]) + float(p[1]))) * k16 * 0.3333f - mean;
    return d * d;
}

float3 VX_tex2D16intSeemless(int width, int height, const uint16_t* picture, float x, float y)
{
    if (!picture || width <= 0 || height <= 0)
        return {0.0f, 0.0f, 0.0f};
    // Wrapping makes the picture tile: x = -1 reads the last column.
    const uint16_t* p = pixelAt(picture, width, wrappedIndex(x, width), wrappedIndex(y, height));
    return {float(p[0]) * k16, float(p[1]) * k16, float(p[2]) * k16};
}

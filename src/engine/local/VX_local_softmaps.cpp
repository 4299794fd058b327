// Soft filters whose map is not the plain luminance: soft contour (the sign of
// the local slope), intensive glow (one map per channel) and edge light (edge
// values blurred inwards from the picture border).
#include "VX_buffers.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local_soft.h"
#include "local/VX_local_soft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// Builds a special map for each of three filters, blurs it and overlays it on the picture in
// place. runSoftMap drives all of them: it obtains the map memory, fills the record, then runs the
// curve, map, blur and layer steps in that order. The map passes read the unchanged picture or the
// edge values, so the layer pass, which overwrites the picture, has to come last. Record and curve
// table are shared between the filters, and runs must not overlap.
TaskFuncParams TaskParams;
VX_SoftTaskV TaskParamsV;

const VX_SoftTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_SoftTaskV*>(t.paramsv); }

enum Kind { kContour, kRGB, kBorder };

struct Setup {
    float s;
    float blurx;
    int curveRow;
    int comboRow;
    int geometryRow;
};

// The constant added to each blur size leaves some blur at slider 0. Example: edge light with r0 =
// 0 on a side of 4000 gives a kernel size of 200.
Setup setupOf(Kind kind, const VX_Params* params)
{
    const float r0 = VX_SoftValue(params->p[0][0]);
    const float t = VX_SoftValue(params->p[1][0]);
    switch (kind) {
    case kContour:
        return {6.0f * t - 3.0f, 0.05f + 0.05f * r0, 2, 3, 4};
    case kRGB:
        return {2.0f * t, 0.025f * r0 + 0.005f, 2, 3, 4};
    case kBorder:
    default:
        // Rows 2 to 5 hold the four edge sliders, which is why the curve, combo and geometry rows
        // start at 6.
        return {8.0f * t - 4.0f, 0.25f * r0 + 0.05f, 6, 7, 8};
    }
}

inline float curveAt(float L) { return VX_temp2_table[VX_SoftCurveIndex(L * 65535.0f)]; }

// Applies the overlay on 0..1 values; k is the pixel's index within one plane.
template <Kind K> float3 result(const VX_SoftTaskV& v, size_t k, float3 c)
{
    if constexpr (K == kRGB) {
        const size_t plane = size_t(v.width) * size_t(v.height);
        // All three channels share one masking value taken from their mean, although each is
        // compared with its own map.
        const float T = curveAt((c.x + c.y + c.z) * 0.3333f);
        const auto ch = [&](float x, int i) {
            // The planes lie one after another, so channel i of pixel k is at i x plane + k.
            const float D = float(v.softmap[i * plane + k]) * VX_SOFT_INV32767;
            const float O = x < 0.5f ? 2.0f * x * D : 1.0f - 2.0f * (1.0f - x) * (1.0f - D);
            // The same formula as VX_SoftFactor with the channel value in place of the luminance,
            // already multiplied by x.
            const float F = std::max(0.0f, (O / (0.001f + x)) * v.weight + (1.0f - v.weight)) * x;
            return x * (1.0f - T) + std::min(1.0f, F) * T;
        };
        return {ch(c.x, 0), ch(c.y, 1), ch(c.z, 2)};
    } else {
        // Contour weighs green twice, matching the luminance from which VX_SoftContourValue builds
        // its map.
        const float L = K == kContour ? (c.x + c.y + c.y + c.z) * 0.25f : (c.x + c.y + c.z) * 0.33333f;
        const float D = float(v.softmap[k]) * VX_SOFT_INV32767;
        const float F = VX_SoftFactor(L, D, v.weight);
        const float T = curveAt(L);
        const auto ch = [&](float x) { return x * (1.0f - T) + std::min(1.0f, F * x) * T; };
        return {ch(c.x), ch(c.y), ch(c.z)};
    }
}

// Works in place, since a pixel needs only its own colour and the map. Edge light alone has a
// separate reduced formula; the other two reuse result.
template <Kind K, bool Reduced> void layerRows(TaskFuncParams t)
{
    const VX_SoftTaskV& v = rec(t);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t k = size_t(y) * w + size_t(x);
            uint16_t* px = v.dest + 3 * k;
            if constexpr (!Reduced) {
                VX_LocalFullPixel(v, t.params, x, y, px, px, [&](float3 c) { return result<K>(v, k, c); });
            } else if constexpr (K == kBorder) {
                // the mixed gain, clipped once
                const float L = (float(px[0]) + float(px[1]) + float(px[2])) * 0.33333f * VX_LOCAL_INV65535;
                const float F = VX_SoftFactor(L, float(v.softmap[k]) * VX_SOFT_INV32767, v.weight);
                const float T = curveAt(L);
                // The gain is mixed before any clipping. Example: T = 0.5 and F = 1.6 give g =
                // 1.3, applied equally to all three channels.
                const float g = 1.0f - T + T * F;
                for (int i = 0; i < 3; ++i)
                    px[i] = VX_LocalTo16(float(px[i]) * g);
            } else {
                VX_LocalStore(px, result<K>(v, k, VX_LocalFloat3(px)));
            }
        }
}

void curveRows(TaskFuncParams t) { VX_LocalSplineTable(t.params, rec(t).splineRow, t.y0, t.y1); }

// Edge-light map value of a slider: trunc((1 - p) x 32767), inverted for s < 0.
int edgeValue(float p, bool inverted)
{
    // Example: p = 0.25 gives 24575, or 8192 when inverted. A slider of 1 gives 0, and NaN counts
    // as slider 0.
    const float f = std::clamp((1.0f - VX_SoftValue(p)) * 32767.0f, 0.0f, 32767.0f);
    const int v = int(f);
    return inverted ? 32767 - v : v;
}

// Owns the map only when runSoftMap allocated it with malloc. For edge light the pointer stays
// null, and freeing null does nothing.
struct Planes {
    int16_t* map = nullptr;
    ~Planes() { std::free(map); }
};

int runSoftMap(Kind kind, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               VX_Params* params)
{
    VX_SoftTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    // Copied out now because the record is reset further down.
    const int w = v.width, h = v.height;
    const size_t plane = bytes / 3; // bytes of one 16-bit plane
    Planes own;
    int16_t* map = nullptr;
    if (kind == kBorder) {
        map = static_cast<int16_t*>(VX_UpdateBuffer(plane));
    } else {
        // The glow needs three planes, which together are as large as the picture; contour needs
        // one.
        own.map = static_cast<int16_t*>(std::malloc(kind == kRGB ? bytes : plane));
        map = own.map;
    }
    if (!map)
        return VX_OUTOFMEMORY;

    const Setup u = setupOf(kind, params);
    VX_calcPrepareGeometry(w, h, u.geometryRow, params);
    v = VX_SoftTaskV{};
    v.width = w;
    v.height = h;
    v.strength = u.s;
    v.weight = std::fabs(u.s);
    // A negative strength becomes a positive weight on an inverted map. This must be set before
    // the edge values are computed below.
    v.inverted = u.s < 0.0f;
    v.source = destination;
    v.dest = destination;
    v.softmap = map;
    v.splineRow = u.curveRow;
    v.geometryRow = u.geometryRow;
    VX_LocalReadCombo(v, params, u.comboRow);
    // Rows 2 to 5 are read for every kind, but only the edge-light map pass uses the results.
    for (int i = 0; i < 4; ++i)
        v.edges[i] = edgeValue(params->p[2 + i][0], v.inverted);
    VX_LocalBindTasks(TaskParams, params, v);

    const bool full = VX_LocalUsesFullTask(v, params);
    VX_TaskFunc pre1, pre2, task;
    switch (kind) {
    case kContour:
        pre1 = VX_TaskPre1_calcPixelSoftContour;
        pre2 = VX_TaskPre2_calcPixelSoftContour;
        task = full ? VX_TaskLayer_calcPixelSoftContour : VX_TaskLayer_calcPixelSoftContourReduced;
        break;
    case kRGB:
        pre1 = VX_TaskPre1_calcPixelSoftRGBContrast;
        pre2 = VX_TaskPre2_calcPixelSoftRGBContrast;
        task = full ? VX_TaskLayer_calcPixelSoftRGBContrast : VX_TaskLayer_calcPixelSoftRGBContrastReduced;
        break;
    case kBorder:
    default:
        pre1 = VX_TaskPre1_calcPixelSoftBorderlight;
        pre2 = VX_TaskPre2_calcPixelSoftBorderlight;
        task = full ? VX_TaskLayer_calcPixelSoftBorderlight : VX_TaskLayer_calcPixelSoftBorderlightReduced;
        break;
    }
    VX_RunTablePass(pre1, TaskParams, 65536);
    if (kind == kBorder) {
        // one task writes the whole map
        TaskParams.y0 = 0;
        TaskParams.y1 = h;
        C_AddTask(pre2, TaskParams);
        // The task was queued directly, so the wait is needed here: the blur must not start on a
        // half-written map.
        C_WaitTasks();
    } else {
        // Contour tasks read neighbouring rows of the picture, which works because nothing writes
        // to it until the layer pass.
        VX_RunMainPass(pre2, TaskParams, h, 0);
    }

    const float M = float(std::max(w, h));
    const int K = VX_SoftKernelSize(M * u.blurx * 0.5f);
    // The edge light falls off from the border: it never wraps.
    const bool wrap = kind != kBorder && VX_UI_GetPanoramaMode() != 0;
    // Each glow plane is blurred on its own so that channels do not mix. plane counts bytes, hence
    // the halving to step in 16-bit values.
    const int planes = kind == kRGB ? 3 : 1;
    for (int i = 0; i < planes; ++i)
        VX_SoftBlurMap(map + size_t(i) * (plane / 2), w, h, K, 2, wrap, nullptr);

    VX_RunMainPass(task, TaskParams, h, 8);
    return VX_SUCCESS;
}

} // namespace

int VX_SoftContourValue(const uint16_t* picture, int width, int height, int x, int y, bool inverted)
{
    // Weighted luminance (r + 2g + b) / 4, which stays in 0..65535.
    const auto d = [&](int xx, int yy) {
        const uint16_t* c = picture + 3 * (size_t(yy) * size_t(width) + size_t(xx));
        return (int(c[0]) + 2 * int(c[1]) + int(c[2])) >> 2;
    };
    const int dc = d(x, y);
    // The 7 x 7 window is cut at the picture border, so a corner pixel of a large picture has 15
    // neighbours instead of 48.
    const int x0 = std::max(0, x - 3), x1 = std::min(width - 1, x + 3);
    const int y0 = std::max(0, y - 3), y1 = std::min(height - 1, y + 3);
    int sum = 0;
    for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx)
            sum += dc - d(xx, yy); // the centre adds 0
    const int others = (x1 - x0 + 1) * (y1 - y0 + 1) - 1;
    // Integer division drops small slopes: a sum of 40 over 48 neighbours counts as flat. A
    // picture of one pixel has no neighbours and skips the division.
    const int h = others > 0 ? sum / others : 0;
    const int f = h < 0 ? -16383 : (h > 0 ? 16383 : 0);
    // Without inversion the map holds 1, 16384 or 32767 for darker, equal or brighter than the
    // surroundings; inverted it holds 32766, 16383 or 0. Example: a centre of 1000 among
    // neighbours of 900 gives 32767, or 0 inverted.
    return inverted ? 16383 - f : f + 16384;
}

void VX_TaskPre1_calcPixelSoftContour(TaskFuncParams t) { curveRows(t); }
void VX_TaskPre1_calcPixelSoftRGBContrast(TaskFuncParams t) { curveRows(t); }
void VX_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams t) { curveRows(t); }

// The window reaches up to three rows beyond the task's band, but the task writes only its own
// rows of the map.
void VX_TaskPre2_calcPixelSoftContour(TaskFuncParams t)
{
    const VX_SoftTaskV& v = rec(t);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x)
            v.softmap[size_t(y) * size_t(v.width) + size_t(x)] =
                int16_t(VX_SoftContourValue(v.dest, v.width, v.height, x, y, v.inverted));
}

void VX_TaskPre2_calcPixelSoftRGBContrast(TaskFuncParams t)
{
    const VX_SoftTaskV& v = rec(t);
    const size_t plane = size_t(v.width) * size_t(v.height);
    for (size_t k = size_t(t.y0) * size_t(v.width); k < size_t(t.y1) * size_t(v.width); ++k)
        for (size_t i = 0; i < 3; ++i) {
            // Halving brings 0..65535 to the 15-bit map range, so the inverted value fits into 16
            // bits as well.
            const int c = v.dest[3 * k + i] >> 1;
            v.softmap[i * plane + k] = int16_t(v.inverted ? 32767 - c : c);
        }
}

// Gives the border its edge values and the inside a neutral middle; the blur then carries the
// edges inwards.
void VX_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams t)
{
    const VX_SoftTaskV& v = rec(t);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        int16_t* row = v.softmap + size_t(y) * w;
        // rows first: the corners carry the top and bottom values
        if (y == 0 || y == v.height - 1) {
            std::fill(row, row + w, int16_t(y == 0 ? v.edges[2] : v.edges[3]));
            continue;
        }
        // 16384 is about 0.5 on the map scale, where the overlay factor is close to 1, so areas
        // the blur does not reach stay nearly unchanged.
        std::fill(row, row + w, int16_t(16384));
        row[0] = int16_t(v.edges[0]);
        // In a picture one pixel wide both sides fall on the same value, and the right edge wins.
        row[w - 1] = int16_t(v.edges[1]);
    }
}

// These names are what runSoftMap selects from; the flag chooses between the full and the reduced
// form.
void VX_TaskLayer_calcPixelSoftContour(TaskFuncParams t) { layerRows<kContour, false>(t); }
void VX_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t) { layerRows<kContour, true>(t); }
void VX_TaskLayer_calcPixelSoftRGBContrast(TaskFuncParams t) { layerRows<kRGB, false>(t); }
void VX_TaskLayer_calcPixelSoftRGBContrastReduced(TaskFuncParams t) { layerRows<kRGB, true>(t); }
void VX_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams t) { layerRows<kBorder, false>(t); }
void VX_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t) { layerRows<kBorder, true>(t); }

// The two unnamed arguments are ignored here, unlike in the filters that build adaptive luminance
// weights from them.
int VX_calcPixelSoftContour(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, VX_Params* params)
{
    return runSoftMap(kContour, width, height, source, destination, params);
}

int VX_calcPixelSoftRGBContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned, unsigned, VX_Params* params)
{
    return runSoftMap(kRGB, width, height, source, destination, params);
}

int VX_calcPixelSoftBorderlight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned, unsigned, VX_Params* params)
{
    return runSoftMap(kBorder, width, height, source, destination, params);
}

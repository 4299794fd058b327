// Light and shadow: clips highlights and shadows, then bends the lights by a
// power curve weighted by the square of the luminance and the shadows by a
// second curve weighted by the darkness. The colour form maps each half of the
// luminance range through a logarithmic power curve that keeps the channel sum.
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

// Bends the tones of a picture through two 65536-entry tables, one for the lights and one for the
// shadows, which a table pass fills before the main pass reads them. The light and shadow drivers
// meet in runLightShadow, with or without clipping, and may weigh the luminance by a per-pixel
// map; the colour form has its own driver, table pass and row loop. Both forms share one static
// record and the global tables, so their runs must not overlap. The full tasks work on floats
// 0..1, while the reduced tasks of the first form work on raw 16-bit values and need tables on
// that scale.
struct LightShadowV : VX_LocalTaskV {
    const uint16_t* colmap = nullptr; // per-pixel luminance weights, or null
    float cliplights = 1.0f;
    float clipshadows = 0.0f;
    float lightspower = 1.0f;
    float shadowspower = 1.0f;
};

TaskFuncParams TaskParams;
LightShadowV TaskParamsV;

constexpr float kColmapUnit = 3.05185094e-05f; // 1 / 32767

const LightShadowV& rec(const TaskFuncParams& t)
{
    // The cast goes through VX_LocalTaskV because that is the pointer type stored in paramsv; the
    // record behind it must be a LightShadowV.
    return static_cast<const LightShadowV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// Holds a raw value to the table range 0..65535; NaN fails the comparison and gives entry 0.
inline int rawIndex(float v) { return v > 0.0f ? int(std::min(v, 65535.0f)) : 0; }

// The pixel on the scale `unit` (1 for floats 0..1, 65535 for raw values);
// the tables are on the same scale.
template <bool Clip>
inline float3 lightShadowPixel(const LightShadowV& v, const VX_Params* p, size_t i, float3 c, float unit)
{
    float L;
    // With a map, the three weights come from the pixel's own entries, where 32767 stands for 1;
    // otherwise the global luminance weights apply.
    if (v.colmap) {
        const uint16_t* w = v.colmap + 3 * i;
        L = (float(w[0]) * kColmapUnit * c.x + float(w[1]) * kColmapUnit * c.y + float(w[2]) * kColmapUnit * c.z);
    } else {
        L = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    }
    // Brings the luminance to 0..1 on either scale, because the clip limits and the mixing weights
    // below are on that range.
    L /= unit;
    float ch[3] = {c.x, c.y, c.z};
    if constexpr (Clip) {
        // One factor for the three channels keeps their ratios: a limit of 0.5 and L = 0.8 scale
        // them by 0.625. L itself is not updated, so the shadow test and the weights below still
        // use the luminance before the clip.
        if (v.cliplights < L) {
            const float s = v.cliplights / L;
            ch[0] *= s, ch[1] *= s, ch[2] *= s;
        }
        if (v.clipshadows > L)
            ch[0] = ch[1] = ch[2] = 0.0f;
    }
    // Bright pixels lean on the lights curve and dark ones on the shadows curve: L = 0.8 gives k =
    // 0.64 and n = 0.1, while L = 0 gives k = 0 and n = 0.5.
    const float k = L * L;
    const float n = (1.0f - L) * 0.5f;
    const float toIndex = 65535.0f / unit;
    for (float& x : ch) {
        const float u = x * (1.0f - k) + k * VX_temp_table[rawIndex(x * toIndex)];
        // The shadows curve is looked up with u, the value already bent by the lights curve, so
        // the two steps cannot be swapped.
        x = u * (1.0f - n) + n * VX_temp2_table[rawIndex(u * toIndex)];
    }
    return {ch[0], ch[1], ch[2]};
}

// lightShadowPixel<true> on raw values and VX_LocalTo16 for n pixels, as one
// loop without calls or branches so that it becomes vector code; each lane
// does the single pixel's operations in their order, so the bits are the same.
// `Mapped`: the luminance from the per-pixel weights `map`.
template <bool Mapped>
inline __attribute__((always_inline)) void clipRowLoop(const uint16_t* __restrict in, uint16_t* __restrict out,
                                                       const uint16_t* __restrict map, size_t n, float lr, float lg,
                                                       float lb, float cliplights, float clipshadows,
                                                       const float* __restrict lights, const float* __restrict shadows)
{
    // Does the same as rawIndex, written in place so that the loop body stays free of calls.
    const auto index = [](float x) { return x > 0.0f ? int32_t(std::min(x, 65535.0f)) : 0; };
    // VX_LocalTo16: NaN and below 0 give 0
    const auto to16 = [](float x) { return uint16_t(int32_t(std::max(0.0f, std::min(x, 65535.0f)))); };
    for (size_t k = 0; k < n; ++k) {
        const float cr = float(in[3 * k]), cg = float(in[3 * k + 1]), cb = float(in[3 * k + 2]);
        float L;
        if constexpr (Mapped)
            L = float(map[3 * k]) * kColmapUnit * cr + float(map[3 * k + 1]) * kColmapUnit * cg +
                float(map[3 * k + 2]) * kColmapUnit * cb;
        else
            L = lr * cr + lg * cg + lb * cb;
        L /= 65535.0f;
        // The quotient is computed even where it is not needed, to avoid a branch. At L = 0 it is
        // infinite, but dim is then false for a positive limit and the value is dropped.
        const float s = cliplights / L;
        const bool dim = cliplights < L;
        const bool dark = clipshadows > L;
        float ch[3] = {cr, cg, cb};
        for (float& x : ch) {
            // Dimming comes before blackening, as in lightShadowPixel, and both tests were taken
            // from the same unclipped L.
            x = dim ? x * s : x;
            x = dark ? 0.0f : x;
        }
        const float kk = L * L;
        const float nn = (1.0f - L) * 0.5f;
        for (float& x : ch) {
            const float u = x * (1.0f - kk) + kk * lights[index(x)];
            x = u * (1.0f - nn) + nn * shadows[index(u)];
        }
        out[3 * k] = to16(ch[0]);
        out[3 * k + 1] = to16(ch[1]);
        out[3 * k + 2] = to16(ch[2]);
    }
}
VX_ROW_LOOP void clipRow(const uint16_t* __restrict in, uint16_t* __restrict out, size_t n, float lr, float lg,
                         float lb, float cliplights, float clipshadows, const float* __restrict lights,
                         const float* __restrict shadows)
{
    clipRowLoop<false>(in, out, nullptr, n, lr, lg, lb, cliplights, clipshadows, lights, shadows);
}
VX_ROW_LOOP void clipRowMapped(const uint16_t* __restrict in, uint16_t* __restrict out, const uint16_t* __restrict map,
                               size_t n, float cliplights, float clipshadows, const float* __restrict lights,
                               const float* __restrict shadows)
{
    // The global weights are passed as zeros because the mapped form of the loop does not read
    // them.
    clipRowLoop<true>(in, out, map, n, 0.0f, 0.0f, 0.0f, cliplights, clipshadows, lights, shadows);
}

// The reduced task with the clips.
void clipRowsReduced(TaskFuncParams t)
{
    const LightShadowV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t row = size_t(y) * w * 3;
        // The callback gets its source and destination already moved to the stretch, but the map
        // is not part of that call, so it has to be offset here by the row and by the stretch's
        // first pixel x0.
        VX_RowStretches(v.source + row, v.dest + row, w, [&](const uint16_t* in, uint16_t* out, size_t x0, size_t n) {
            if (v.colmap)
                clipRowMapped(in, out, v.colmap + row + 3 * x0, n, v.cliplights, v.clipshadows, VX_temp_table,
                              VX_temp2_table);
            else
                clipRow(in, out, n, p->lumr, p->lumg, p->lumb, v.cliplights, v.clipshadows, VX_temp_table,
                        VX_temp2_table);
        });
    }
}

template <bool Clip, bool Reduced> void lightShadowRows(TaskFuncParams t)
{
    const LightShadowV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            // This index counts pixels, not channels, because lightShadowPixel multiplies it by 3
            // itself to find the map entry.
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            if constexpr (Reduced) {
                // Raw channel values go with unit 65535, which fits only tables built by
                // lightShadowTables<65535>; the float branch below needs those built with scale 1.
                const float3 r =
                    lightShadowPixel<Clip>(v, p, i, {float(src[0]), float(src[1]), float(src[2])}, 65535.0f);
                out[0] = VX_LocalTo16(r.x), out[1] = VX_LocalTo16(r.y), out[2] = VX_LocalTo16(r.z);
            } else {
                VX_LocalFullPixel(v, p, x, y, src, out,
                                  [&](float3 c) { return lightShadowPixel<Clip>(v, p, i, c, 1.0f); });
            }
        }
}

template <int Scale> void lightShadowTables(TaskFuncParams t)
{
    const LightShadowV& v = rec(t);
    // The lights exponent is squared, so the settings range of 0.05 to 1.95 becomes about 0.0025
    // to 3.8, with 1 still meaning no change.
    const float a2 = v.lightspower * v.lightspower;
    for (int i = t.y0; i < t.y1; ++i) {
        const float x = float(i) * VX_LOCAL_INV65535;
        VX_temp_table[i] = std::clamp(powf(x, a2), 0.0f, 1.0f) * float(Scale);
        // The input is squeezed into 0.001..1, so black does not stay at 0: with a power of 1
        // entry 0 is 0.001 of the scale, while entry 65535 still ends at the full scale.
        VX_temp2_table[i] = std::clamp(powf(x * 0.999f + 0.001f, v.shadowspower), 0.0f, 1.0f) * float(Scale);
    }
}

// Reads the sliders, builds the colour map into `colmap` where the adaptive
// mode asks for one, and runs the tables and the main pass.
void runLightShadow(bool clip, int width, int height, unsigned short* source, unsigned short* destination,
                    VX_Params* params, uint16_t* colmap)
{
    LightShadowV& v = TaskParamsV;
    const VX_LightShadowSettings s = VX_LightShadowSettingsOf(params);
    v.cliplights = s.cliplights;
    v.clipshadows = s.clipshadows;
    v.lightspower = s.lightspower;
    v.shadowspower = s.shadowspower;
    // The record outlives the run: a map freed after an earlier run must not be read again.
    v.colmap = nullptr;
    if (colmap) {
        // The map is computed from the source before the main pass starts, since that pass may
        // write over the source when both pictures are the same.
        VX_calcTMcalcColmap(source, colmap, width, height, 6, 6, 0.25f);
        v.colmap = colmap;
    }
    // The shapes are prepared for the same row that v.geometryRow names below; the two numbers
    // must change together.
    VX_calcPrepareGeometry(width, height, 5, params);
    VX_LocalReadCombo(v, params, 4);
    v.geometryRow = 5;
    v.source = source;
    v.dest = destination;
    VX_LocalBindTasks(TaskParams, params, v);
    // One decision picks both the tables and the main task, because their scales must agree. It
    // reads the layer mode and opacity, so VX_LocalReadCombo has to run first.
    const bool full = VX_LocalUsesFullTask(v, params);
    VX_RunTablePass(full ? VX_TaskPre1_calcPixelLightShadow : VX_TaskPre165535_calcPixelLightShadow, TaskParams, 65536);
    VX_TaskFunc task;
    if (clip)
        task = full ? VX_Task_calcPixelLightShadow : VX_Task_calcPixelLightShadowReduced;
    else
        task = full ? VX_ITER_Task_calcPixelLightShadow : VX_ITER_Task_calcPixelLightShadowReduced;
    VX_RunMainPass(task, TaskParams, height, 8);
}

// Exponent of the colour form from a slider value: 0.025 .. 6.25, 1.25 at the middle.
float colorPower(float slider)
{
    float m = 0.99f * VX_LocalSlider(slider) + 0.01f;
    // Quartering the lower half makes both branches meet at 1.25 for m = 0.5. A slider of 0.25
    // gives m = 0.2575, then 0.0644 and a power of about 0.64; a slider of 0.75 gives m = 0.7525
    // and 3.775.
    if (m < 0.5f)
        m *= 0.25f;
    return m >= 0.5f ? 10.0f * (m - 0.375f) : 10.0f * m;
}

template <bool Reduced> void colorLightShadowRows(TaskFuncParams t)
{
    const LightShadowV& v = rec(t);
    const VX_Params* p = t.params;
    // Luminance weights as integers with 14 fraction bits, cut off: a weight of 0.3 becomes 4915.
    // The shift by 14 in the pixel function undoes the scale.
    const int64_t wr = int64_t(p->lumr * 16384.0f), wg = int64_t(p->lumg * 16384.0f), wb = int64_t(p->lumb * 16384.0f);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            const uint16_t* src = v.source + i;
            const auto pixel = [&](float3 c) {
                // The luminance is taken from the raw source values rather than from c, which is
                // the float form of the same pixel.
                const int64_t Y = (src[0] * wr + src[1] * wg + src[2] * wb) >> 14;
                const float l = float(Y) * VX_LOCAL_INV65535;
                // The upper half of the luminance range uses the lights table and the lower half
                // the shadows table.
                const float* T = Y >= 32767 ? VX_temp_table : VX_temp2_table;
                // The strength grows from about 0 at mid grey to 1 at either end, so the change of
                // table at the middle leaves no visible step: a luminance of 0.75 gives 0.5.
                const float F = Y >= 32767 ? (l - 0.5f) * 2.0f : (0.5f - l) * 2.0f;
                const float g[3] = {T[src[0]], T[src[1]], T[src[2]]};
                const float gs = g[0] + g[1] + g[2];
                // Scales the curve values so that the channel sum survives. With a sum of 1.2, a
                // curve sum of 0.8 and F = 0.5, J is 0.75: the curve part adds 0.6 to the 0.6 left
                // of the original. If the three curve values are 0, J has no effect.
                const float J = gs > 0.0f ? F * (c.x + c.y + c.z) / gs : F;
                return float3{c.x * (1.0f - F) + g[0] * J, c.y * (1.0f - F) + g[1] * J, c.z * (1.0f - F) + g[2] * J};
            };
            if constexpr (Reduced)
                VX_LocalStore(v.dest + i, pixel(VX_LocalFloat3(src)));
            else
                VX_LocalFullPixel(v, p, x, y, src, v.dest + i, pixel);
        }
}

} // namespace

VX_LightShadowSettings VX_LightShadowSettingsOf(const VX_Params* params)
{
    VX_LightShadowSettings s;
    // The lights limit runs from 0.5 to 1 and the shadows limit from 0 to 0.5, so the two cannot
    // cross; a slider at 1 for lights and 0 for shadows puts the limits at the ends of the range.
    s.cliplights = VX_LocalSlider(params->p[0][0]) * 0.5f + 0.5f;
    s.clipshadows = 0.5f * VX_LocalSlider(params->p[1][0]);
    // Both powers fall from 1.95 to 0.05 as the slider rises; the middle gives 0.5 x 1.9 + 0.05 =
    // 1, a straight line for the lights.
    s.lightspower = (1.0f - VX_LocalSlider(params->p[2][0])) * 1.9f + 0.05f;
    s.shadowspower = (1.0f - VX_LocalSlider(params->p[3][0])) * 1.9f + 0.05f;
    return s;
}

void VX_ColorLightShadowPowers(const VX_Params* params, float* lights, float* shadows)
{
    *lights = colorPower(params->p[0][0]);
    *shadows = colorPower(params->p[1][0]);
}

void VX_TaskPre1_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables<1>(t); }
void VX_TaskPre165535_calcPixelLightShadow(TaskFuncParams t) { lightShadowTables<65535>(t); }
void VX_Task_calcPixelLightShadow(TaskFuncParams t) { lightShadowRows<true, false>(t); }
void VX_Task_calcPixelLightShadowReduced(TaskFuncParams t) { clipRowsReduced(t); }
void VX_ITER_Task_calcPixelLightShadow(TaskFuncParams t) { lightShadowRows<false, false>(t); }
void VX_ITER_Task_calcPixelLightShadowReduced(TaskFuncParams t) { lightShadowRows<false, true>(t); }

int VX_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, VX_Params* params)
{
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    uint16_t* colmap = nullptr;
    if (VX_UI_GetAdaptiveLumPerPixelMode() > 0) {
        // One zeroed 16-bit weight per channel: bytes covers 6 per pixel, so bytes / 2 is three
        // entries per pixel.
        colmap = static_cast<uint16_t*>(std::calloc(bytes / 2, 2));
        if (!colmap)
            return VX_OUTOFMEMORY; // the destination stays untouched
    }
    // Width and height come from the record because VX_LocalBeginDriver has already checked and
    // converted them to int.
    runLightShadow(true, TaskParamsV.width, TaskParamsV.height, source, destination, params, colmap);
    std::free(colmap);
    return VX_SUCCESS;
}

int VX_ITER_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned, unsigned, VX_Params* params, unsigned short* scratch, unsigned short* colmap)
{
    // Both buffers must be given, even though the map is used in adaptive mode alone; otherwise
    // the call reports success and leaves the destination as it was.
    if (!scratch || !colmap)
        return VX_SUCCESS;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    // The map buffer belongs to the caller, so unlike in the driver above it is not freed here.
    runLightShadow(false, TaskParamsV.width, TaskParamsV.height, source, destination, params,
                   VX_UI_GetAdaptiveLumPerPixelMode() > 0 ? colmap : nullptr);
    return VX_SUCCESS;
}

void VX_TaskPre1_calcPixelColorLightShadow(TaskFuncParams t)
{
    const LightShadowV& v = rec(t);
    // Dividing by ln(2)^power makes both curves end at 1 in entry 65535, where the logarithm is
    // ln(2); entry 0 is 0 because the powers are positive.
    const float n1 = 1.0f / powf(logf(2.0f), v.lightspower);
    const float n2 = 1.0f / powf(logf(2.0f), v.shadowspower);
    for (int i = t.y0; i < t.y1; ++i) {
        const float l = logf(1.0f + float(i) * VX_LOCAL_INV65535);
        VX_temp_table[i] = powf(l, v.lightspower) * n1;
        VX_temp2_table[i] = powf(l, v.shadowspower) * n2;
    }
}

void VX_Task_calcPixelColorLightShadow(TaskFuncParams t) { colorLightShadowRows<false>(t); }
void VX_Task_calcPixelColorLightShadowReduced(TaskFuncParams t) { colorLightShadowRows<true>(t); }

int VX_calcPixelColorLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned, unsigned, VX_Params* params)
{
    LightShadowV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    // The colour form stores its exponents in the fields the other form uses for its own, and they
    // enter the tables without squaring.
    VX_ColorLightShadowPowers(params, &v.lightspower, &v.shadowspower);
    VX_calcPrepareGeometry(v.width, v.height, 3, params);
    VX_LocalReadCombo(v, params, 2);
    v.geometryRow = 3;
    v.source = source;
    v.dest = destination;
    VX_LocalBindTasks(TaskParams, params, v);
    // One table pass serves the full and the reduced task, since colorLightShadowRows works on
    // 0..1 in both.
    VX_RunTablePass(VX_TaskPre1_calcPixelColorLightShadow, TaskParams, 65536);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelColorLightShadow
                                                   : VX_Task_calcPixelColorLightShadowReduced,
                   TaskParams, v.height, 8);
    return VX_SUCCESS;
}

// Bleach bypass, underwater absorption and red-eye removal.
#include "tone/VX_calc_effects.h"

#include "VX_math.h"
#include "VX_tables.h"
#include "tone/VX_effects_frame.h"

namespace
{

// Shared by the three drivers. Each sets only the fields its own tasks read; the others keep
// whatever an earlier run left.
struct BleachRecord {
    VX_PixelFrame frame;
    float a, b;      // bleach bypass: contrast curve points at 0.2 and 0.4
    float keep;      // bleach bypass: d, share of the contrasted colour kept
    float depth;     // underwater
    float threshold; // red eyes
};

// As these are shared too, runs of the three drivers must not overlap.
TaskFuncParams TaskParams;
BleachRecord TaskParamsV;

const BleachRecord& rec(const TaskFuncParams& tp) { return *static_cast<const BleachRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- bleach bypass

// The contrast curve as a gain per luminance, then the mask curve; each task
// divides only the entries it has just filled.
void VX_TaskPre1_calcPixelBleachBypass(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    // The points mirror each other about the middle, which makes an S-curve. With a = 0.04 and b =
    // 0.16 it passes 0.84 at 0.6 and 0.96 at 0.8, so shadows darken and lights brighten.
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, r.a, r.b, 1.0f - r.b,
                        1.0f - r.a, 1.0f);
    // Dividing the curve by the luminance turns it into a factor for all three channels. Entry 0
    // is divided by one unit instead, since its own luminance is 0.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] /= i == 0 ? VX_UNIT16 : float(i) * VX_UNIT16;
    // Row 2 of the parameter block holds the mask curve.
    VX_effectsCurveTable(r.frame.params, 2, VX_temp2_table, tp.y0, tp.y1);
}

// The masked mix of the source with its contrasted, partly desaturated form;
// `top` is the channel ceiling (1 or 65535).
inline float3 bleach(const BleachRecord& r, float3 c, size_t i, float top)
{
    const VX_Params* p = r.frame.params;
    const float g = VX_temp_table[i], m = VX_temp2_table[i];
    // One gain for all channels keeps their proportions until a channel reaches the ceiling.
    const float3 k{std::min(top, c.x * g), std::min(top, c.y * g), std::min(top, c.z * g)};
    const float d = r.keep;
    // The grey part of the mix. With d = 0.7, a contrasted red of 0.5 and a luminance of 0.4 give
    // 0.35 + 0.12 = 0.47.
    const float Lk = (k.x * p->lumr + k.y * p->lumg + k.z * p->lumb) * (1.0f - d);
    return {c.x * (1.0f - m) + (k.x * d + Lk) * m, c.y * (1.0f - m) + (k.y * d + Lk) * m,
            c.z * (1.0f - m) + (k.z * d + Lk) * m};
}

// Both tables must be complete before any row task starts, as the index depends on the pixel and
// not on the row.
void VX_Task_calcPixelBleachBypass(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        return bleach(r, c, VX_unitIndex(VX_effectsLum(r.frame.params, c)), 1.0f);
    });
}

// Stays in 0..65535 throughout: the gain is a plain factor, so only the ceiling differs from the
// full rows.
void VX_Task_calcPixelBleachBypassReduced(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 v{float(px.in[0]), float(px.in[1]), float(px.in[2])};
        // The luminance indexes the tables unscaled, held to their entries.
        const float L = VX_effectsLum(r.frame.params, v);
        // With the arguments in this order a NaN luminance becomes index 0; swapping them could
        // let it through to the cast.
        const size_t i = size_t(std::max(0.0f, std::min(L, 65535.0f)));
        const float3 o = bleach(r, v, i, 65535.0f);
        out[0] = VX_effectsTo16(o.x);
        out[1] = VX_effectsTo16(o.y);
        out[2] = VX_effectsTo16(o.z);
    });
}

// ---------------------------------------------------------------- underwater

// Keep factors of row y in 14-bit fixed point: red goes first, blue last.
struct Keep {
    int64_t c[3];
};
inline Keep rowKeep(const BleachRecord& r, int y)
{
    // The depth grows by up to 0.2 from the top row to the bottom. At row 0 with depth 0.5, g is
    // 0.5 and the absorbed shares are 0.75, 0.375 and 0, so the keep factors are 4096, 10240 and
    // 16384.
    const float g = float(y) / float(r.frame.height) * 0.2f + r.depth;
    const float a[3] = {VX_clamp(1.5f * g, 0.0f, 1.0f), VX_clamp((g - 0.25f) * 1.5f, 0.0f, 1.0f),
                        VX_clamp(1.5f * (g - 0.5f), 0.0f, 1.0f)};
    Keep k;
    for (int c = 0; c < 3; ++c)
        k.c[c] = 16384 - VX_truncToInt(a[c] * 16384.0f); // a NaN depth absorbs nothing
    return k;
}

// Goes row by row so that the factors are worked out once per row. The 16-bit input is used
// instead of the float colour, giving the same integer absorption as the reduced rows.
void VX_Task_calcPixelUnderWater(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const Keep k = rowKeep(r, y);
        VX_PixelFrameFullRows(r.frame, y, y + 1, [&](float3, const VX_PixelRef& px) {
            return float3{float((px.in[0] * k.c[0]) >> 14) * VX_UNIT16, float((px.in[1] * k.c[1]) >> 14) * VX_UNIT16,
                          float((px.in[2] * k.c[2]) >> 14) * VX_UNIT16};
        });
    }
}

void VX_Task_calcPixelUnderWaterReduced(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const Keep k = rowKeep(r, y);
        VX_PixelFrameReducedRows(r.frame, y, y + 1, [&](const VX_PixelRef& px, uint16_t* out) {
            // A factor lies within 0..16384, so the result never exceeds the input and needs no
            // clamp.
            for (int c = 0; c < 3; ++c)
                out[c] = uint16_t((px.in[c] * k.c[c]) >> 14);
        });
    }
}

// ---------------------------------------------------------------- red eyes

// Red against the green-blue mean; `floor` replaces a mean of 0 or less.
inline float redEye(float R, float G, float B, float T, float floor)
{
    float M = 0.5f * (G + B);
    // Only the ratio uses the replacement; the mix below still works with the real G + B.
    if (M <= 0.0f)
        M = floor;
    const float ratio = R / M;
    // Written as a negation so that a NaN ratio also leaves the red unchanged.
    if (!(ratio > T))
        return R;
    // The correction fades in above the threshold and is complete 4/3 beyond it. For T = 2.5, R =
    // 0.9 and G = B = 0.3 the ratio is 3, w is 0.375 and the red becomes 0.675.
    const float w = std::min(1.0f, (ratio - T) * 0.75f);
    return (1.0f - w) * R + w * (G + B) * 0.5f;
}

void VX_Task_calcPixelRedEyes(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        return float3{redEye(c.x, c.y, c.z, r.threshold, 0.001f), c.y, c.z};
    });
}

// The ratio does not depend on the scale, so raw 16-bit values work with the same threshold. The
// floor matters only when green and blue are both 0, where a red of 1 already gives a ratio of
// 1000.
void VX_Task_calcPixelRedEyesReduced(TaskFuncParams tp)
{
    const BleachRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float red = redEye(px.in[0], px.in[1], px.in[2], r.threshold, 0.001f);
        // Read before out is written, so the values hold even if both point to the same pixel.
        const uint16_t g = px.in[1], b = px.in[2];
        out[0] = VX_effectsTo16(red);
        out[1] = g;
        out[2] = b;
    });
}

} // namespace

int VX_calcPixelBleachBypass(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    BleachRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelBleachBypass", int(width), int(height), source, destination, params);
    // Setting 0 gives a = 0.2 and b = 0.4, a straight line with no added contrast; setting 1 gives
    // 0.04 and 0.16.
    r.a = VX_pow(0.2f, 1.0f + params->p[0][0]);
    r.b = VX_pow(0.4f, 1.0f + params->p[0][0]);
    // Setting 0 keeps the full colour, 1 leaves only grey where the mask is 1.
    r.keep = 1.0f - params->p[1][0];
    return VX_effectsRun(TaskParamsV.frame, TaskParams, &TaskParamsV, VX_TaskPre1_calcPixelBleachBypass,
                         VX_Task_calcPixelBleachBypass, VX_Task_calcPixelBleachBypassReduced, VX_CADENCE_EVERY_FOURTH);
}

int VX_calcPixelUnderWater(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    BleachRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelUnderWater", int(width), int(height), source, destination, params);
    r.depth = params->p[0][0];
    // No table pass is needed: the factors come from the record and the row number.
    return VX_effectsRun(TaskParamsV.frame, TaskParams, &TaskParamsV, nullptr, VX_Task_calcPixelUnderWater,
                         VX_Task_calcPixelUnderWaterReduced, VX_CADENCE_TONE);
}

int VX_calcPixelRedEyes(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    BleachRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelRedEyes", int(width), int(height), source, destination, params);
    // A higher setting catches weaker reds: 0 demands a red above five times the green-blue mean,
    // 0.5 above 2.5 times, and 1 accepts any ratio above 0.
    r.threshold = (1.0f - params->p[0][0]) * 5.0f;
    return VX_effectsRun(TaskParamsV.frame, TaskParams, &TaskParamsV, nullptr, VX_Task_calcPixelRedEyes,
                         VX_Task_calcPixelRedEyesReduced, VX_CADENCE_TONE);
}

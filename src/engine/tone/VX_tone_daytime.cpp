// Time of day: the picture's brightness is evened out, then tinted with the
// complement of the hour's light colour and darkened towards night, mixed by
// a mask curve over the luminance. All per-pixel work is integer.
#include "tone/VX_calc_effects.h"

#include "VX_math.h"
#include "VX_tables.h"
#include "analysis/VX_statistics.h"
#include "tone/VX_effects_frame.h"

#include <cmath>

namespace
{

// Daylight brightness and light temperature (0..1 of 1000..16500 K) for the hours 0..24.
constexpr float kBrightness[25] = {0.0f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f,  0.8f,  0.86f, 0.92f,
                                   0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                   0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f,  0.0f};
// VX_DaytimeLight blends entry h with entry h + 1, so the entry for hour 24 is there to close hour
// 23. An entry of 0.25 comes out as 0.25 * 15500 + 1000 = 4875 K.
constexpr float kTemperature[25] = {0.25f, 0.25f, 0.26f,   0.28f,   0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f,   0.26f,   0.25f, 0.25f, 0.25f};

// VX_calcPixelDaytime fills the record before it starts a pass; the tasks reach it through paramsv
// and only read it.
struct DaytimeRecord {
    VX_PixelFrame frame;
    float light[3]; // the hour's light colour
    float gamma;    // night curve
    float alpha;    // evening curve
};

// The record and the lookup tables are shared by all calls, so two runs of this filter must not
// overlap.
TaskFuncParams TaskParams;
DaytimeRecord TaskParamsV;

const DaytimeRecord& rec(const TaskFuncParams& tp) { return *static_cast<const DaytimeRecord*>(tp.paramsv); }

// Mask curve (0..32767), night curve and evening curve (both 0..65535).
void VX_TaskPre1_calcPixelDaytime(TaskFuncParams tp)
{
    const DaytimeRecord& r = rec(tp);
    const float* k = r.frame.params->p[1];
    // y0 and y1 count table entries in this pass, not picture rows.
    for (int j = tp.y0; j < tp.y1; ++j) {
        const float m = VX_cubicSpline(1, float(j) * VX_UNIT16, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                                       k[7], k[9], k[11]);
        // A flat curve comes back unclamped: hold it to 0..1 (NaN gives 0).
        VX_itemp_table[j] = int(std::max(0.0f, std::min(m, 1.0f)) * 32767.0f);
    }
    // Indexed by the tinted value: at gamma 3.98 an input of 0.5 drops to about 0.06, at gamma 1
    // it stays as it is.
    for (int j = tp.y0; j < tp.y1; ++j)
        VX_itemp2_table[j] = int(std::pow(float(j) * VX_UNIT16, r.gamma) * 65535.0f);
    for (int j = tp.y0; j < tp.y1; ++j)
        VX_temp_table[j] = std::pow(float(j) * VX_UNIT16, r.alpha) * 65535.0f;
}

// Per task: the tint (1 + mean - light) and the luminance weights in 14-bit fixed point.
struct Tint {
    int64_t k[3];
    VX_FixedLum lum;
    explicit Tint(const DaytimeRecord& r) : lum(r.frame.params, 16384.0f)
    {
        // A light of (1.0, 0.8, 0.6) has the mean 0.8 and gives the factors 0.8, 1.0 and 1.2: the
        // channel the light favours is lowered and the weakest one raised, while the three factors
        // still add up to about 3.
        const int64_t mean = VX_truncToInt((r.light[0] + r.light[1] + r.light[2]) / 3.0f * 16384.0f);
        for (int c = 0; c < 3; ++c)
            k[c] = mean + 16384 - VX_truncToInt(r.light[c] * 16384.0f);
    }
};

inline void daytime(const Tint& t, const uint16_t* in, int64_t* out)
{
    int64_t E[3], D[3];
    for (int c = 0; c < 3; ++c) {
        // The evened value E feeds both the tint and the mask. A factor above 1 can push the
        // tinted value past 65535, and D is a table index, so it is clamped first.
        E[c] = VX_effectsTo16(VX_temp_table[in[c]]);
        D[c] = std::clamp<int64_t>((t.k[c] * E[c]) >> 14, 0, 65535);
    }
    const int64_t J =
        VX_itemp_table[std::clamp<int64_t>((t.lum.g * E[1] + t.lum.r * E[0] + t.lum.b * E[2]) >> 14, 0, 65535)];
    // The mask weights add up to 32767 but the shift divides by 32768, so full white comes out as
    // 65533 and the sum cannot pass the 16-bit range.
    for (int c = 0; c < 3; ++c)
        out[c] = (J * VX_itemp2_table[D[c]] + (32767 - J) * E[c]) >> 15;
}

void VX_Task_calcPixelDaytime(TaskFuncParams tp)
{
    const DaytimeRecord& r = rec(tp);
    const Tint t(r);
    // Works from the 16-bit input in px, not from the float colour passed along, so this task and
    // the reduced one share the same integer arithmetic.
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        int64_t o[3];
        daytime(t, px.in, o);
        return float3{float(o[0]) * VX_UNIT16, float(o[1]) * VX_UNIT16, float(o[2]) * VX_UNIT16};
    });
}

void VX_Task_calcPixelDaytimeReduced(TaskFuncParams tp)
{
    const DaytimeRecord& r = rec(tp);
    const Tint t(r);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        int64_t o[3];
        daytime(t, px.in, o);
        out[0] = VX_effectsTo16(o[0]);
        out[1] = VX_effectsTo16(o[1]);
        out[2] = VX_effectsTo16(o[2]);
    });
}

} // namespace

void VX_DaytimeLight(float position, float* gamma, float* kelvin)
{
    // Outside 0..1 the hour index would leave the day curves.
    const float pos = position > 0.0f ? std::min(position, 1.0f) : 0.0f;
    // The factor keeps f below 24: position 1 gives 23.9976, so h is 23 and h + 1 is still inside
    // the curves.
    const float f = 24.0f * pos * 0.9999f;
    const int h = std::min(int(f), 23);
    const float u = f - float(h);
    const float B = (1.0f - u) * kBrightness[h] + u * kBrightness[h + 1];
    // Brightness 0 gives 1.995, squared to about 3.98, a strong darkening; brightness 1 gives 1.0.
    // The peak of 1.01 gives about 0.99, which stays unsquared and brightens slightly.
    float g = (B * -0.5f + 1.0f) * 1.99f + 0.005f;
    if (g >= 1.0f)
        g = g * g;
    if (gamma)
        *gamma = g;
    if (kelvin)
        *kelvin = ((1.0f - u) * kTemperature[h] + u * kTemperature[h + 1]) * 15500.0f + 1000.0f;
}

int VX_calcPixelDaytime(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // A positive code ends the call as a success with nothing drawn, a negative one is handed to
    // the caller.
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    DaytimeRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelDaytime", int(width), int(height), source, destination, params);
    float kelvin = 0.0f;
    VX_DaytimeLight(params->p[0][0], &r.gamma, &kelvin);
    VX_UI_GetRGBFromTemperatur(&r.light[0], &r.light[1], &r.light[2], kelvin);
    VX_PixelFramePrepareShapes(r.frame);
    const float a = VX_UI_GetAverageLuminance(source, float(width), float(height));
    // An average of 0.5 leaves the picture alone; 0.2 gives 0.49, which lifts a dark picture, and
    // 0.8 gives 1.51, which lowers a bright one. The table pass reads this, so it has to be set
    // before.
    r.alpha = (a - 0.5f) * 1.7f + 1.0f;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelDaytime, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelDaytime, VX_Task_calcPixelDaytimeReduced);
    return VX_SUCCESS;
}

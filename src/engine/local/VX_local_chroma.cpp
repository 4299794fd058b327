// Chroma balance: damping steps pull the strongest channels of each pixel
// down while keeping its luminance, then a per-channel power curve with a
// renormalisation to the channel sum sets the final channel ratios.
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Reshapes colour one pixel at a time without reading neighbours, so row bands can run in any
// order. The driver turns two sliders into damping strength, step count, exponent and normaliser,
// puts them in the static record and runs a table pass over 65536 entries. The row pass must come
// after it, because each pixel looks up its final curve and its blend share in the shared tables.
// Since record and tables are shared, one run has to end before the next begins.
struct ChromaV : VX_LocalTaskV {
    int iter = 1;
    float colortemp = 1.25f;
    float colortempnorm = 1.0f;
};

TaskFuncParams TaskParams;
ChromaV TaskParamsV;

constexpr int kSplineRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// paramsv is read as the base record and then narrowed, so these tasks may only run with a block
// bound to a ChromaV.
const ChromaV& rec(const TaskFuncParams& t)
{
    return static_cast<const ChromaV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

template <bool Reduced> void chromaRows(TaskFuncParams t)
{
    const ChromaV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            const auto pixel = [&](float3 c0) {
                return VX_BalanceChromaPixel(c0, p->lumr, p->lumg, p->lumb, v.strength, v.iter, VX_temp_table,
                                             VX_temp2_table);
            };
            if constexpr (Reduced)
                VX_LocalStore(v.dest + i, pixel(VX_LocalFloat3(v.source + i)));
            else
                VX_LocalFullPixel(v, p, x, y, v.source + i, v.dest + i, pixel);
        }
}

} // namespace

VX_BalanceChromaSettings VX_BalanceChromaSettingsOf(const VX_Params* params)
{
    VX_BalanceChromaSettings s;
    s.a = 0.1f * VX_LocalSlider(params->p[0][0]);
    // The 0.1 stops a product just under a whole number from losing a step. Slider 0.5 gives
    // int(9.6) + 1 = 10, and 0 to 1 spans 1 to 20 steps.
    s.steps = int(19.0f * VX_LocalSlider(params->p[1][0]) + 0.1f) + 1;
    // The exponent runs from 1.25 at a = 0 to 10 * (0.15 + 0.125) = 2.75 at a = 0.1 with 20 steps.
    s.gamma = 10.0f * (s.a * 1.5f * float(s.steps) / 20.0f + 0.5f - 0.375f);
    s.norm = 1.0f / powf(logf(2.0f), s.gamma);
    return s;
}

float3 VX_BalanceChromaPixel(float3 c0, float lumr, float lumg, float lumb, float a, int steps, const float* curve,
                             const float* mask)
{
    const float l0 = lumr * c0.x + lumg * c0.y + lumb * c0.z;
    // Damping fades out towards black: at l0 = 0.02 E is 0.3, so 70 % of the colour is carried
    // over undamped in each step.
    const float E = std::min(1.0f, 15.0f * l0);
    const float F = 1.0f - E;
    float c[3] = {c0.x, c0.y, c0.z};
    for (int n = 0; n < steps; ++n) {
        const float l = lumr * c[0] + lumg * c[1] + lumb * c[2];
        float q[3], d[3];
        // Squaring makes a channel at 1.0 lose about four times as much as one at 0.5; the 0.001
        // keeps the divisor of t above zero for black.
        for (int k = 0; k < 3; ++k)
            q[k] = c[k] * c[k] + 0.001f;
        // a luminance just above 1 from rounding counts as white
        const float t = a * sqrtf(std::max(0.0f, 1.0f - l) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
        for (int k = 0; k < 3; ++k)
            d[k] = std::max(0.001f, c[k] - q[k] * t);
        // Brings the damped colour back to luminance l at share E, so l * F + l * E = l holds
        // until the clamp to 0..1.
        const float g = E * l / (lumr * d[0] + lumg * d[1] + lumb * d[2]);
        for (int k = 0; k < 3; ++k) {
            const float ck = c[k] * F + d[k] * g;
            c[k] = ck > 0.0f ? std::min(1.0f, ck) : 0.0f;
        }
    }
    const float T[3] = {curve[VX_LocalUnitIndex(c[0])], curve[VX_LocalUnitIndex(c[1])], curve[VX_LocalUnitIndex(c[2])]};
    const float Ts = T[0] + T[1] + T[2];
    // Restores the channel sum that the curve changed; a zero curve sum would divide by zero, so
    // it takes factor 1.
    const float kappa = Ts > 0.0f ? (c[0] + c[1] + c[2]) / Ts : 1.0f;
    const float D = mask[VX_LocalUnitIndex(l0)];
    const auto mix = [&](float src, int k) { return src * (1.0f - D) + std::min(1.0f, kappa * T[k]) * D; };
    return {mix(c0.x, 0), mix(c0.y, 1), mix(c0.z, 2)};
}

void VX_TaskPre1_calcPixelBalanceChroma(TaskFuncParams t)
{
    const ChromaV& v = rec(t);
    VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1);
    VX_LocalLogPowerTable(t.y0, t.y1, v.colortemp, v.colortempnorm);
}

void VX_Task_calcPixelBalanceChroma(TaskFuncParams t) { chromaRows<false>(t); }
void VX_Task_calcPixelBalanceChromaReduced(TaskFuncParams t) { chromaRows<true>(t); }

int VX_calcPixelBalanceChroma(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned, unsigned, VX_Params* params)
{
    ChromaV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_calcPrepareGeometry(v.width, v.height, kGeometryRow, params);
    const VX_BalanceChromaSettings s = VX_BalanceChromaSettingsOf(params);
    v.strength = s.a;
    v.iter = s.steps;
    // The colortemp pair carries the curve exponent and its normaliser here, not a temperature.
    v.colortemp = s.gamma;
    v.colortempnorm = s.norm;
    v.geometryRow = kGeometryRow;
    v.source = source;
    v.dest = destination;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(VX_TaskPre1_calcPixelBalanceChroma, TaskParams, 65536);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelBalanceChroma
                                                   : VX_Task_calcPixelBalanceChromaReduced,
                   TaskParams, v.height, 1);
    return VX_SUCCESS;
}

// Highlight protection: pulls bright pixels down by how far their darker
// channels lag behind and mixes in, weighted by the cube of the luminance, a
// version taken through a logarithmic power curve and rescaled to the pixel's
// channel sum, so that highlights keep their colour. The pass may repeat.
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Fills one logarithmic power table and then runs the pixel pass over the picture one to ten
// times. The driver derives pass count and curve from the sliders, stores them with the pictures
// in the file's static record, and the tasks read that record and the shared VX_temp_table. The
// table pass must therefore finish before the first main pass, and two runs must not overlap.
struct HighlightV : VX_LocalTaskV {
    float logpower = 0.0f;
    float lognorm = 1.0f;
    float protectweight = 0.0f;
};

TaskFuncParams TaskParams;
HighlightV TaskParamsV;

constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

const HighlightV& rec(const TaskFuncParams& t)
{
    // The void pointer was stored from a VX_LocalTaskV pointer, so it goes back to that type first
    // and then down to HighlightV, which holds only while TaskParamsV is what was bound.
    return static_cast<const HighlightV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

} // namespace

VX_HighlightProtectCurve VX_HighlightProtectCurveOf(const VX_Params* params)
{
    VX_HighlightProtectCurve c;
    // The slider gives 1 to 10 passes: 0.5 becomes 5.5, cut to 5.
    c.passes = std::max(1, int(9.0f * VX_LocalSlider(params->p[0][0]) + 1.0f));
    float m = sqrtf(float(20 - c.passes) / 20.0f) * 0.45f * VX_LocalSlider(params->p[2][0]) + 0.25f;
    // The lower range is quartered so that it meets the upper one: at m = 0.5 both forms give a
    // power of 1.25.
    if (m < 0.5f)
        m *= 0.25f;
    c.power = m >= 0.5f ? 10.0f * (m - 0.375f) : 10.0f * m;
    c.norm = 1.0f / powf(logf(2.0f), c.power);
    return c;
}

float3 VX_HighlightProtectPixel(float3 c, float lumr, float lumg, float lumb, float w, const float* curve)
{
    const float L = lumr * c.x + lumg * c.y + lumb * c.z;
    // NaN, black and full luminance leave the pixel as it is, which also keeps the division by L
    // below defined.
    if (!(L > 0.0f) || L >= 1.0f)
        return c;
    const float L3 = L * L * L;
    const float I = w * L3;
    const float J = (1.0f - c.x) + (1.0f - c.y) + (1.0f - c.z);
    float G = 1.0f; // no darker channel to compare with
    if (J > 0.0f) {
        // The mean of the channels weighted by their distance from white, so darker ones count
        // more. For (0.9, 0.6, 0.3) it is 0.54 / 1.2 = 0.45; with L = 0.6 and w = 1, G becomes 1 -
        // 0.216 + 0.216 x 0.75 = 0.946.
        const float lag = ((1.0f - c.x) / J) * c.x + ((1.0f - c.y) / J) * c.y + ((1.0f - c.z) / J) * c.z;
        G = 1.0f - I + I * lag / L;
    }
    const float g[3] = {curve[VX_LocalUnitIndex(c.x)], curve[VX_LocalUnitIndex(c.y)], curve[VX_LocalUnitIndex(c.z)]};
    const float gs = g[0] + g[1] + g[2];
    // Scales the curve values back to the pixel's channel sum; three zero values would divide by
    // zero, so they use 1.
    const float K = gs > 0.0f ? (c.x + c.y + c.z) / gs : 1.0f;
    const float D = L3;
    const auto mix = [&](float ch, float gc) { return ch * G * (1.0f - D) + std::min(1.0f, K * gc) * D; };
    return {mix(c.x, g[0]), mix(c.y, g[1]), mix(c.z, g[2])};
}

void VX_TaskPre1_calcPixelHighlightProtect(TaskFuncParams t)
{
    const HighlightV& v = rec(t);
    VX_LocalLogPowerTable(t.y0, t.y1, v.logpower, v.lognorm);
}

void VX_Task_calcPixelHighlightProtect(TaskFuncParams t)
{
    const HighlightV& v = rec(t);
    const VX_Params* params = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            VX_LocalFullPixel(v, params, x, y, v.source + i, v.dest + i, [&](float3 c) {
                return VX_HighlightProtectPixel(c, params->lumr, params->lumg, params->lumb, v.protectweight,
                                                VX_temp_table);
            });
        }
}

int VX_calcPixelHighlightProtect(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned, unsigned, VX_Params* params)
{
    HighlightV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const VX_HighlightProtectCurve curve = VX_HighlightProtectCurveOf(params);
    VX_calcPrepareGeometry(v.width, v.height, kGeometryRow, params);
    v.logpower = curve.power;
    v.lognorm = curve.norm;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(VX_TaskPre1_calcPixelHighlightProtect, TaskParams, 65536);

    VX_LocalReadCombo(v, params, kComboRow);
    v.geometryRow = kGeometryRow;
    // A slider value that is not finite counts as 0, which makes G equal to 1 and leaves just the
    // curve mix.
    v.protectweight = std::isfinite(params->p[1][0]) ? params->p[1][0] : 0.0f;
    v.source = source;
    v.dest = destination;
    // The loop leaves both picture pointers as they are, so a pass builds on the one before it
    // when source and destination are the same picture.
    for (int n = 0; n < curve.passes; ++n)
        VX_RunMainPass(VX_Task_calcPixelHighlightProtect, TaskParams, v.height, 0);
    return VX_SUCCESS;
}

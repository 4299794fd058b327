// Brightness, contrast and gamma in one pass, weighted per pixel by a mask
// curve over the luminance so that the change can be kept to a tonal range.
#include "tone/VX_calc_tone.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_spline.h"
#include "kernel/VX_pixelframe.h"

#include <cmath>

namespace
{

// Holds copies of the settings and weights, so the tasks need only this record and the two tables.
struct BasicToolsRecord {
    VX_PixelFrame frame;
    float brightness; // b, -1..1
    float contrast;   // k, 0..2
    float exponent;   // gamma exponent e
    float mask[12];   // mask curve control points
    float lumr, lumg, lumb;
};

// One set for the whole program: a second run started before the first ends would change its
// settings.
TaskFuncParams TaskParams;
BasicToolsRecord TaskParamsV;

const BasicToolsRecord& rec(const TaskFuncParams& tp) { return *static_cast<const BasicToolsRecord*>(tp.paramsv); }

// Gamma table, indexed by the 16-bit value; y0 and y1 are entries here, not rows.
void VX_TaskPre1_calcPixelBasicTools(TaskFuncParams tp)
{
    const BasicToolsRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, r.exponent);
}

void VX_TaskPre2_calcPixelBasicTools(TaskFuncParams tp)
{
    // Even elements are the control points' positions, odd ones their values.
    const float* k = rec(tp).mask;
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
}

// The weight enters twice: in the brightness/contrast step and in the mix with the source.
inline float3 basicTools(const BasicToolsRecord& r, float3 s)
{
    const float w = VX_temp2_table[VX_unitIndex(r.lumr * s.x + r.lumg * s.y + r.lumb * s.z)];
    auto one = [&](float c) {
        // At w = 0 the pixel is unchanged. With b = 0.2, k = 1, e = 1 and w = 0.5, c = 0.4 gives y
        // = 0.45 and a result of 0.425: the brightness is weighted three times, 0.2 x 0.125 =
        // 0.025.
        const float y = ((c + r.brightness * w - 0.5f) * r.contrast + 0.5f) * w + c * (1.0f - w);
        return c * (1.0f - w) + w * VX_temp_table[VX_unitIndex(y)];
    };
    return {one(s.x), one(s.y), one(s.z)};
}

void VX_Task_calcPixelBasicTools(TaskFuncParams tp)
{
    const BasicToolsRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return basicTools(r, s); });
}

// Runs the same float formula as the full rows, so both need both tables.
void VX_Task_calcPixelBasicToolsReduced(TaskFuncParams tp)
{
    const BasicToolsRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, basicTools(r, VX_pixelIn(px.in)));
    });
}

} // namespace

int VX_calcPixelBasicTools(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    BasicToolsRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelBasicTools", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    // A setting of 0.5 is neutral here, as it is for contrast and gamma.
    r.brightness = (params->p[0][0] - 0.5f) * 2.0f;
    r.contrast = 2.0f * params->p[1][0];
    // Setting 0.5 gives e = 1, and 1 gives 0.005, which brightens strongly. Exponents from 1 up
    // are squared to widen the dark side: setting 0 gives 1.995, squared to about 3.98.
    float e = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    if (e >= 1.0f)
        e = e * e;
    r.exponent = e;
    for (int k = 0; k < 12; ++k)
        r.mask[k] = params->p[3][k];
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;

    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    // The two passes fill different tables, so their order is free, but both must be complete
    // before the rows run.
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelBasicTools, TaskParams);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre2_calcPixelBasicTools, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelBasicTools,
                     VX_Task_calcPixelBasicToolsReduced);
    return VX_SUCCESS;
}

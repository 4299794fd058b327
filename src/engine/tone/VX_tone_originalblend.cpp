// Blend with the unprocessed picture: the operator stack hands the picture
// as it was before the stack as the source and the processed picture as the
// destination, which is read and overwritten in place. A mask curve over the
// processed luminance sets where the blend acts.
#include "tone/VX_calc_effects.h"

#include "VX_tables.h"
#include "tone/VX_effects_frame.h"

namespace
{

struct BlendRecord {
    VX_PixelFrame frame;      // its source is the processed picture (the destination)
    const uint16_t* original; // the unprocessed picture
    float k;                  // share of the unprocessed picture, -1..1
};

TaskFuncParams TaskParams;
BlendRecord TaskParamsV;

const BlendRecord& rec(const TaskFuncParams& tp) { return *static_cast<const BlendRecord*>(tp.paramsv); }

void VX_TaskPre2_calcPixelOriginalBlend(TaskFuncParams tp)
{
    VX_effectsCurveTable(rec(tp).frame.params, 1, VX_temp2_table, tp.y0, tp.y1);
}

inline float3 blend(float3 c, float3 o, float I, float k)
{
    return {c.x * (1.0f - I) + (o.x * k + c.x * (1.0f - k)) * I, c.y * (1.0f - I) + (o.y * k + c.y * (1.0f - k)) * I,
            c.z * (1.0f - I) + (o.z * k + c.z * (1.0f - k)) * I};
}

// The processed pixel takes the role of the source in the layer blend.
void VX_Task_calcPixelOriginalBlend(TaskFuncParams tp)
{
    const BlendRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef& px) {
        const float I = VX_temp2_table[VX_unitIndex(VX_effectsLum(r.frame.params, c))];
        return blend(c, VX_pixelIn(r.original + px.i), I, r.k);
    });
}

void VX_Task_calcPixelOriginalBlendReduced(TaskFuncParams tp)
{
    const BlendRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 P{float(px.in[0]), float(px.in[1]), float(px.in[2])};
        const uint16_t* u = r.original + px.i;
        const float3 O{float(u[0]), float(u[1]), float(u[2])};
        // The luminance indexes the table unscaled, held to its entries.
        const float L = VX_effectsLum(r.frame.params, P);
        const float I = VX_temp2_table[size_t(std::max(0.0f, std::min(L, 65535.0f)))];
        const float3 w = blend(P, O, I, r.k);
        out[0] = VX_effectsTo16(w.x);
        out[1] = VX_effectsTo16(w.y);
        out[2] = VX_effectsTo16(w.z);
    });
}

} // namespace

int VX_calcPixelOriginalBlend(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    BlendRecord& r = TaskParamsV;
    // The tasks read the processed picture where the frame reads its source.
    VX_PixelFrameBegin(r.frame, "VX_calcPixelOriginalBlend", int(width), int(height), destination, destination, params);
    r.original = source;
    r.k = 2.0f * params->p[0][0] - 1.0f;
    return VX_effectsRun(r.frame, TaskParams, &TaskParamsV, VX_TaskPre2_calcPixelOriginalBlend,
                         VX_Task_calcPixelOriginalBlend, VX_Task_calcPixelOriginalBlendReduced, VX_CADENCE_TONE);
}

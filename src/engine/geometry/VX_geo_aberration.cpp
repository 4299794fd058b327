// Colour-fringe removal: where a pixel's colour differs strongly from its
// luminance-similar neighbours it is pulled towards its own luminance. The
// kernel loops, weights and panorama wrap are those of the neighbourhood frame.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_kerneltable.h"
#include "local/VX_local_frame.h"
#include "mask/VX_mask_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

struct AberrationRecord {
    VX_GeoFrame frame;
    VX_LocalTaskV kernel; // radius, reach, split columns and wrap table of the kernel loops
    float gain;
};

TaskFuncParams TaskParams;
AberrationRecord TaskParamsV;

const AberrationRecord& rec(const TaskFuncParams& tp) { return *static_cast<const AberrationRecord*>(tp.paramsv); }

// Pulls the pixel towards its luminance by s = (weighted mean colour
// difference to its neighbours - 2 %) x gain, 0..1. c0 are the pixel's
// channels on the 16-bit scale.
template <int Cols> inline float strength(const AberrationRecord& r, int x, int y, const int c0[3])
{
    const VX_LocalTaskV& v = r.kernel;
    const VX_PixelFrame& f = r.frame.px;
    const uint16_t* lum = r.frame.lead;
    const size_t w = size_t(v.width);
    const int L0 = lum[size_t(y) * w + size_t(x)];
    const float* weight = VX_temp_table + 65536 - L0; // indexed by the neighbour's luminance
    float S = 0.0f, Q = 0.0f;
    VX_LocalKernelLoop<Cols>(v, f.params->lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * w + size_t(xn);
        const float q = VX_LocalWeightRow(dy)[dx] * weight[lum[i]];
        const uint16_t* n = f.source + 3 * i;
        const int D = std::abs(c0[0] - n[0]) + std::abs(c0[1] - n[1]) + std::abs(c0[2] - n[2]);
        S += float(D) * q;
        Q += q;
    });
    const float e = 5.085832e-6f * S / Q - 0.02f;
    const float s = e * r.gain;
    return s > 0.0f ? std::min(s, 1.0f) : 0.0f; // NaN: no change
}

// The edge rules in the outer stretches of a row, direct reads in the middle.
inline float strengthAt(const AberrationRecord& r, int x, int y, const int c0[3])
{
    const VX_LocalTaskV& v = r.kernel;
    if (x >= v.splitLeft && x < v.splitRight)
        return strength<VX_COLS_DIRECT>(r, x, y, c0);
    return v.wrap ? strength<VX_COLS_WRAP>(r, x, y, c0) : strength<VX_COLS_EDGE>(r, x, y, c0);
}

// Luminance weight 1 / (|d| / 65535 + 0.05) of a luminance difference d at 65536 + d.
void VX_TaskPre1_calcPixelChromaticAberration(TaskFuncParams tp)
{
    VX_LocalFillDifference(VX_temp_table, tp.y0, tp.y1,
                           [](int d) { return 1.0f / (float(d) * VX_LOCAL_INV65535 + 0.05f); });
}

void VX_TaskPre2_calcPixelChromaticAberration(TaskFuncParams tp)
{
    const AberrationRecord& r = rec(tp);
    const size_t w = size_t(r.frame.px.width);
    VX_MaskLumPixels(r.frame.px.source, nullptr, r.frame.lead, size_t(tp.y0) * w, size_t(tp.y1) * w, tp.params);
}

void VX_Task_calcPixelChromaticAberration(TaskFuncParams tp)
{
    const AberrationRecord& r = rec(tp);
    const uint16_t* lum = r.frame.lead;
    const size_t w = size_t(r.frame.px.width);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const int c0[3] = {VX_unitTo16(s.x), VX_unitTo16(s.y), VX_unitTo16(s.z)};
        const float k = strengthAt(r, px.x, px.y, c0);
        const float L = float(lum[size_t(px.y) * w + size_t(px.x)]) * VX_UNIT16;
        return float3{float(c0[0]) * VX_UNIT16 * (1.0f - k) + L * k, float(c0[1]) * VX_UNIT16 * (1.0f - k) + L * k,
                      float(c0[2]) * VX_UNIT16 * (1.0f - k) + L * k};
    });
}

void VX_Task_calcPixelChromaticAberrationReduced_split(TaskFuncParams tp)
{
    const AberrationRecord& r = rec(tp);
    const uint16_t* lum = r.frame.lead;
    const size_t w = size_t(r.frame.px.width);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int c0[3] = {px.in[0], px.in[1], px.in[2]};
        const float k = strengthAt(r, px.x, px.y, c0);
        const float L = float(lum[size_t(px.y) * w + size_t(px.x)]);
        for (int c = 0; c < 3; ++c)
            out[c] = VX_geoTo16(float(c0[c]) * (1.0f - k) + L * k);
    });
}

} // namespace

int VX_calcPixelChromaticAberration(unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned /*srcBpp*/, unsigned /*dstBpp*/,
                                    VX_Params* params)
{
    AberrationRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    // A luminance plane ahead of the output in the scratch buffer.
    if (!VX_GeoBegin(r.frame, "VX_calcPixelChromaticAberration", width, height, source, destination, params, 8, status,
                     2))
        return status;
    // Radii beyond the 500 of the weight table are held to it.
    const int radius =
        VX_truncToInt(30.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int o = std::clamp(radius, 1, VX_MAX_KERNEL_HEIGHT);
    r.gain = 20.0f * params->p[1][0];
    r.kernel = VX_LocalTaskV{};
    r.kernel.width = int(width);
    r.kernel.height = int(height);
    VX_LocalSetKernel(r.kernel, params, VX_LocalRadius{o, 1, 65535.0f / float(o * o)});
    VX_LocalWrapTable wrap;
    if (VX_UI_GetPanoramaMode() != 0 && !wrap.build(r.kernel.width, r.kernel.reach, &r.kernel.wrap))
        return VX_OUTOFMEMORY;

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelChromaticAberration, TaskParams, r.kernel.height);
    TaskParams = VX_PixelFrameTask(params, &r.kernel);
    VX_LocalRunKernelWeights(VX_LocalTaskKernelWeights, TaskParams);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelChromaticAberration, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelChromaticAberration,
              VX_Task_calcPixelChromaticAberrationReduced_split, VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

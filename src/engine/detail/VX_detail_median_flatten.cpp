// Flatten de-noise: where the luminances around a pixel deviate little from
// its own, all three channels are scaled so that its luminance moves to the
// neighbourhood's mean; at edges and texture the pixel stays. The hue is kept.
#include "VX_buffers.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_median.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

const VX_LocalTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_LocalTaskV*>(t.paramsv); }

constexpr float kRadiusFactor = 50.0f;
constexpr int kSplineRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;

// Unweighted kernel samples of the luminance plane around (x, y): count n,
// luminance sum U and absolute deviation sum V from l0.
struct Samples {
    int n = 0;
    int64_t U = 0;
    int64_t V = 0;
};

template <int Cols> inline Samples kernelSamples(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int l0)
{
    Samples s;
    const size_t w = size_t(v.width);
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int, int) {
        const int ln = v.lumpic[size_t(yn) * w + size_t(xn)];
        s.U += ln;
        s.V += std::abs(l0 - ln);
        ++s.n;
    });
    return s;
}

// The factor f that all three channels are multiplied by; `centre` is the
// centre luminance on the 0..1 scale used in the denominator.
inline float flattenFactor(const Samples& s, int l0, float centre)
{
    const float n = float(s.n);
    const float mu = float(s.U) / (65535.0f * n);
    const float q = float(s.V) * (VX_LOCAL_INV65535 / n) * 1048560.0f;
    const int delta = q < 65535.0f ? int(q) : 65535;
    const float phi = VX_temp_table[delta];
    const float H = VX_temp2_table[l0];
    return (1.0f - H) + H * (mu / (centre + 0.001f) * (1.0f - phi) + phi);
}

template <bool Reduced> void flattenRows(TaskFuncParams t)
{
    const VX_LocalTaskV& v = rec(t);
    const VX_Params* params = t.params;
    const int16_t* lx = params->lx;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        VX_LocalForRow(v, Reduced, [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* c = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            if constexpr (Reduced) {
                const int l0 = v.lumpic[i];
                const Samples s = kernelSamples<C>(v, lx, x, y, l0);
                // A pixel without any sample keeps its value.
                const float f = s.n > 0 ? flattenFactor(s, l0, float(l0) * VX_LOCAL_INV65535) : 1.0f;
                const uint16_t in[3] = {c[0], c[1], c[2]};
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = VX_LocalTo16(float(in[ch]) * f);
            } else {
                VX_LocalFullPixel(v, params, x, y, c, out, [&](float3 c0) {
                    const float lambda = params->lumr * c0.x + params->lumg * c0.y + params->lumb * c0.z;
                    // A colour at or near white can give a luminance a little above 1: the index stays in the table.
                    const float q = 65535.0f * lambda;
                    const int l0 = q > 0.0f ? (q < 65535.0f ? int(q) : 65535) : 0;
                    const Samples s = kernelSamples<C>(v, lx, x, y, l0);
                    if (s.n == 0)
                        return c0;
                    const float f = flattenFactor(s, l0, lambda);
                    return float3{std::min(1.0f, c0.x * f), std::min(1.0f, c0.y * f), std::min(1.0f, c0.z * f)};
                });
            }
        });
    }
}

} // namespace

void VX_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams t)
{
    const float e = rec(t).strength;
    for (int k = t.y0; k < t.y1; ++k)
        VX_temp_table[k] = powf(float(k) / 65535.0f, e);
    VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1);
}

void VX_TaskPre2_calcPixelDeNoiseFlatten(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_Task_calcPixelDeNoiseFlatten(TaskFuncParams t) { flattenRows<false>(t); }
void VX_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams t) { flattenRows<true>(t); }

int VX_calcPixelDeNoiseFlatten(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    const VX_KernelRadius k = VX_calcKernelRadius(params, kRadiusFactor);
    VX_LocalSetKernel(v, params, {k.radius, k.step, 65535.0f / (2.0f * float(k.radius) * float(k.radius))});

    auto* lumpic = static_cast<uint16_t*>(VX_UpdateBuffer(bytes / 3));
    if (!lumpic)
        return VX_OUTOFMEMORY;
    VX_LocalWrapTable wrap;
    if (VX_UI_GetPanoramaMode() == 1 && !wrap.build(w, v.reach, &v.wrap))
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(w, h, kGeometryRow, params);

    v.source = source;
    v.dest = destination;
    v.lumpic = lumpic;
    v.strength = 1.49f * VX_LocalSlider(params->p[1][0]) + 0.01f;
    v.geometryRow = kGeometryRow;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelDeNoiseFlatten, TaskParams, h);
    VX_RunTablePass(VX_TaskPre1_calcPixelDeNoiseFlatten, TaskParams, 65536);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelDeNoiseFlatten
                                                   : VX_Task_calcPixelDeNoiseFlattenReduced_split,
                   TaskParams, h, 1);
    return VX_SUCCESS;
}

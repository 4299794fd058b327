// Image bloom: each pixel is replaced, by a share a curve over its luminance
// sets, by a glow built from the Gaussian-weighted mean luminance of its
// neighbourhood, tinted against a light colour and squared so that bright
// parts bloom.
#include "VX_buffers.h"
#include "VX_init.h"
#include "VX_settings.h"
#include "local/VX_calc_local_tone.h"
#include "local/VX_local_frame.h"
#include "mask/VX_mask_rows.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{

struct BloomV : VX_LocalTaskV {
    const uint16_t* colmap = nullptr; // per-pixel luminance weights, adaptive mode only
    float tempcolor[3] = {1.0f, 1.0f, 1.0f};
};

TaskFuncParams TaskParams;
BloomV TaskParamsV;

constexpr int kSplineRow = 3;
constexpr int kComboRow = 4;
constexpr int kGeometryRow = 5;

const BloomV& rec(const TaskFuncParams& t)
{
    return static_cast<const BloomV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// The bloomed colour of source c0 (0..1) with centre luminance k, or false
// where the kernel found no sample.
template <int Cols> inline bool bloom(const BloomV& v, const VX_Params* p, int x, int y, int k, float3 c0, float3& r)
{
    const uint16_t* lum = v.lumpic;
    const size_t w = size_t(v.width);
    float T = 0.0f, sum = 0.0f;
    VX_LocalKernelLoop<Cols>(v, p->lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const float g = VX_LocalWeightRow(dy)[dx];
        T += g;
        sum += float(lum[size_t(yn) * w + size_t(xn)]) * g;
    });
    if (!(T > 0.0f))
        return false;
    const float e = sum / T * VX_LOCAL_INV65535;
    const float M = VX_sqrt_table[k], N = VX_temp2_table[k];
    const float Q = 1.0f / (float(k) * VX_LOCAL_INV65535 + 0.001f);
    const float* t = v.tempcolor;
    const float B = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    const float s = v.strength;
    const auto one = [&](float c, float tc) {
        const float g = e * (c * M * Q + (1.0f - M)) * (B - tc);
        const float b = c * (1.0f - s) + 1.7f * g * g * s;
        return c * (1.0f - N) + b * N;
    };
    r = {one(c0.x, t[0]), one(c0.y, t[1]), one(c0.z, t[2])};
    return true;
}

template <bool Reduced> void bloomRows(TaskFuncParams t)
{
    const BloomV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        VX_LocalForRow(v, Reduced, [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const int k = v.lumpic[i];
            if constexpr (Reduced) {
                float3 r;
                if (bloom<C>(v, p, x, y, k, VX_LocalFloat3(src), r))
                    VX_LocalStore(out, r);
                else
                    out[0] = src[0], out[1] = src[1], out[2] = src[2]; // no sample: the pixel keeps its source
            } else {
                VX_LocalFullPixel(v, p, x, y, src, out, [&](float3 c0) {
                    float3 r;
                    return bloom<C>(v, p, x, y, k, c0, r) ? r : c0;
                });
            }
        });
    }
}

} // namespace

void VX_TaskPre1_calcPixelImageBloom(TaskFuncParams t) { VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1); }

// The luminance buffer: the 14-bit weights, or the colour map's weights in the adaptive mode.
void VX_TaskPre2_calcPixelBloom(TaskFuncParams t)
{
    const BloomV& v = rec(t);
    const size_t w = size_t(v.width);
    VX_MaskLumPixels(v.source, v.colmap, v.lumpic, size_t(t.y0) * w, size_t(t.y1) * w, t.params);
}

void VX_TaskPre3_calcPixelImageBloom(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelImageBloom(TaskFuncParams t) { bloomRows<false>(t); }
void VX_Task_calcPixelImageBloomReduced_split(TaskFuncParams t) { bloomRows<true>(t); }

int VX_calcPixelImageBloom(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    BloomV& v = TaskParamsV;
    v = BloomV{};
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    // The bloom kernel falls off as exp(-(dx^2 + dy^2) / r^2), twice as wide as the frame's.
    VX_LocalRadius radius = VX_LocalCalcRadius(params);
    radius.gaussfactor = 65535.0f / float(radius.h * radius.h);
    VX_LocalSetKernel(v, params, radius);

    // The result picture and, behind it, the luminance buffer share the scratch buffer.
    const size_t pixels = bytes / 6;
    auto* scratch = static_cast<uint16_t*>(VX_UpdateBuffer(bytes + pixels * sizeof(uint16_t)));
    auto* colmap = static_cast<uint16_t*>(std::calloc(bytes / 2, 2));
    VX_LocalWrapTable wrap;
    if (!scratch || !colmap || (VX_UI_GetPanoramaMode() == 1 && !wrap.build(w, v.reach, &v.wrap))) {
        std::free(colmap);
        return VX_OUTOFMEMORY;
    }
    const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        VX_calcTMcalcColmap(source, colmap, w, h, int(srcBpp), int(dstBpp), params->p[0][0]);
    VX_calcPrepareGeometry(w, h, kGeometryRow, params);

    v.geometryRow = kGeometryRow;
    v.splineRow = kSplineRow;
    v.source = source;
    v.dest = scratch;
    v.lumpic = scratch + 3 * pixels;
    v.colmap = adaptive ? colmap : nullptr;
    VX_LocalReadCombo(v, params, kComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_LocalRunKernelWeights(VX_TaskPre3_calcPixelImageBloom, TaskParams);
    VX_RunTablePass(VX_TaskPre1_calcPixelImageBloom, TaskParams, 65536);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelBloom, TaskParams, h);

    VX_UI_GetRGBFromTemperatur(&v.tempcolor[0], &v.tempcolor[1], &v.tempcolor[2], params->p[2][0] * 15500.0f + 1000.0f);
    v.strength = params->p[1][0] * 0.5f;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelImageBloom
                                                   : VX_Task_calcPixelImageBloomReduced_split,
                   TaskParams, h, 1);

    VX_LocalCopyResult(destination, scratch, bytes);
    std::free(colmap);
    return VX_SUCCESS;
}

// Monochrome conversions: a hue-weighted greyscale, and a local threshold to
// black or white against a luminance percentile of each pixel's neighbourhood.
#include "tone/VX_calc_effects.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "local/VX_local_frame.h"
#include "tone/VX_effects_frame.h"

namespace
{

struct MonoRecord {
    VX_PixelFrame frame;
    float hueWeight[7];   // greyscale: red, yellow, green, cyan, blue, magenta, red again
    VX_LocalTaskV kernel; // black-and-white: radius, step and column wrap of the neighbourhood
    float fraction;       // black-and-white: the percentile
    const uint16_t* lummap;
};

TaskFuncParams TaskParams;
MonoRecord TaskParamsV;

const MonoRecord& rec(const TaskFuncParams& tp) { return *static_cast<const MonoRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- greyscale

// The grey of a pixel from its raw channel values 0..65535.
inline float grey(const float* w, float R, float G, float B)
{
    const float mean = (R + G + B) * 0.3333f;
    const float M = std::max(R, std::max(G, B));
    if (M <= 0.0f)
        return mean;
    float C = M - std::min(R, std::min(G, B));
    if (C <= 0.0f)
        C = 0.001f;
    const float S = C / M;
    float h;
    if (R == M)
        h = (G - B) / C;
    else if (G == M)
        h = (B - R) / C + 2.0f;
    else
        h = (R - G) / C + 4.0f;
    float H = 60.0f * h;
    if (H < 0.0f)
        H += 360.0f;
    const int k = H < 60.0f ? 0 : H < 120.0f ? 1 : H < 180.0f ? 2 : H < 240.0f ? 3 : H < 300.0f ? 4 : 5;
    const float W = (60.0f * float(k + 1) - H) * w[k] + (H - 60.0f * float(k)) * w[k + 1];
    return (S * W * 0.016666668f + (1.0f - S)) * mean;
}

void VX_Task_calcPixelGreyscale(TaskFuncParams tp)
{
    const MonoRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        const float g = std::max(0.0f, std::min(grey(r.hueWeight, px.in[0], px.in[1], px.in[2]) * VX_UNIT16, 1.0f));
        return float3{g, g, g};
    });
}

void VX_Task_calcPixelGreyscaleReduced(TaskFuncParams tp)
{
    const MonoRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        out[0] = out[1] = out[2] = VX_effectsTo16(grey(r.hueWeight, px.in[0], px.in[1], px.in[2]));
    });
}

// ---------------------------------------------------------------- black and white

// Luminance map: each pixel's 16-bit luminance reduced to 0..255.
void VX_TaskPre2_calcPixelBlackWhite(TaskFuncParams tp)
{
    const MonoRecord& r = rec(tp);
    const VX_FixedLum w(r.frame.params, 16384.0f);
    auto* map = const_cast<uint16_t*>(r.lummap);
    const size_t width = size_t(r.frame.width);
    for (size_t i = size_t(tp.y0) * width; i < size_t(tp.y1) * width; ++i)
        map[i] = uint16_t(w.index(r.frame.source + 3 * i) >> 8);
}

void VX_TaskPre1_calcPixelBlackWhite(TaskFuncParams tp)
{
    VX_effectsCurveTable(rec(tp).frame.params, 2, VX_temp2_table, tp.y0, tp.y1);
}

// Black or white (0 or 1) against the neighbourhood's percentile, mixed in by the curve.
template <int Cols> inline float3 blackWhite(const MonoRecord& r, float3 c, int x, int y, unsigned* bins)
{
    std::fill(bins, bins + 256, 0u);
    unsigned n = 0;
    const uint16_t* map = r.lummap;
    const size_t width = size_t(r.frame.width);
    VX_LocalKernelLoop<Cols>(r.kernel, r.frame.params->lx, x, y, [&](int yn, int xn, int, int) {
        ++bins[map[size_t(yn) * width + size_t(xn)]];
        ++n;
    });
    // The level A is one bin above the last bin the running count stays within
    // the threshold; a threshold of all samples (or more) is never passed: A = 1.
    // A threshold that truncates below 0 (or is NaN) gives A = 0.
    float A = 0.0f;
    const float t = float(n) * r.fraction;
    if (t > -1.0f) {
        const unsigned limit = t < float(n) ? unsigned(std::max(t, 0.0f)) : n;
        unsigned sum = 0;
        int b = 0;
        while (b < 256 && sum <= limit)
            sum += bins[b++];
        A = float(sum > limit ? b : 256) * 0.00390625f;
    }
    const float L = VX_effectsLum(r.frame.params, c);
    const float m = VX_temp2_table[VX_unitIndex(L)];
    const float v = L < A ? 0.0f : 1.0f;
    return {c.x * (1.0f - m) + v * m, c.y * (1.0f - m) + v * m, c.z * (1.0f - m) + v * m};
}

template <int Cols> void blackWhiteRows(const MonoRecord& r, int y0, int y1)
{
    unsigned bins[256];
    if (r.frame.full)
        VX_PixelFrameFullRows(
            r.frame, y0, y1, [&](float3 s, const VX_PixelRef& px) { return blackWhite<Cols>(r, s, px.x, px.y, bins); });
    else
        VX_PixelFrameReducedRows(r.frame, y0, y1, [&](const VX_PixelRef& px, uint16_t* out) {
            VX_pixelOut(out, blackWhite<Cols>(r, VX_pixelIn(px.in), px.x, px.y, bins));
        });
}

// Both tasks: the record's choice of full or reduced, columns wrapped in panorama mode.
void blackWhiteRows(TaskFuncParams tp)
{
    const MonoRecord& r = rec(tp);
    if (r.kernel.wrap)
        blackWhiteRows<VX_COLS_WRAP>(r, tp.y0, tp.y1);
    else
        blackWhiteRows<VX_COLS_EDGE>(r, tp.y0, tp.y1);
}

void VX_Task_calcPixelBlackWhite(TaskFuncParams tp) { blackWhiteRows(tp); }
void VX_Task_calcPixelBlackWhiteReduced(TaskFuncParams tp) { blackWhiteRows(tp); }

} // namespace

int VX_calcPixelGreyscale(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MonoRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelGreyscale", int(width), int(height), source, destination, params);
    for (int k = 0; k < 6; ++k)
        r.hueWeight[k] = 2.0f * params->p[k][0];
    r.hueWeight[6] = r.hueWeight[0];
    return VX_effectsRun(r.frame, TaskParams, &TaskParamsV, nullptr, VX_Task_calcPixelGreyscale,
                         VX_Task_calcPixelGreyscaleReduced, VX_CADENCE_EVERY_FOURTH);
}

int VX_calcPixelBlackWhite(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MonoRecord& r = TaskParamsV;
    // The radius is held to the reach of the row half-width table.
    const VX_KernelRadius k = VX_calcKernelRadius(params, 500.0f);
    const size_t pixels = size_t(width) * size_t(height);
    auto* map = static_cast<uint16_t*>(VX_UpdateBuffer(pixels * 4));
    if (!map)
        return VX_OUTOFMEMORY;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelBlackWhite", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);

    r.lummap = map;
    r.fraction = params->p[1][0];
    r.kernel = VX_LocalTaskV{};
    r.kernel.width = int(width);
    r.kernel.height = int(height);
    r.kernel.kernelsize = k.radius;
    r.kernel.kernelstep = k.step;
    // In panorama mode a row reaches across the left and right edges.
    VX_LocalWrapTable wrap;
    if (VX_UI_GetPanoramaMode() != 0 && !wrap.build(int(width), VX_LocalKernelReach(params, k.radius), &r.kernel.wrap))
        return VX_OUTOFMEMORY;

    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    TaskParams.y0 = 0;
    VX_DispatchBands(VX_TaskPre2_calcPixelBlackWhite, TaskParams, int(height),
                     VX_idealThreadCount * VX_idealThreadMultiplier, VX_BANDS_SKIP_EMPTY);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelBlackWhite, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelBlackWhite, VX_Task_calcPixelBlackWhiteReduced,
                     VX_CADENCE_EVERY_FOURTH);
    r.kernel.wrap = nullptr;
    return VX_SUCCESS;
}

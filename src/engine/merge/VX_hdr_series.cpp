// The merge road of an exposure series: weight maps, normalisation, weight-map
// blur, fusion and the dynamic figure, with the row bands and the per-exposure
// blur run as jobs of the alignment worker.
#include "VX_buffers.h"
#include "VX_calc_hdr.h"
#include "VX_calc_mask.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "detail/VX_calc_detail_kernel.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"
#include "openclmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace
{

constexpr int kBandJobs = 32;
constexpr int kBlurJobs = 3;
constexpr int kProgressCategory = 3;
// A step of 3/16 of the range or more within a pixel's 3 x 3 block: from
// there the preview's sharpening takes the foot 6 % and more below the
// darkest value around it, a line that shows on an even sky. Below it the
// foot keeps the sharpening's own value, as at the edges of ordinary pictures.
constexpr int kSharpenHeldStep = 12288;

int blurWeightmapJob(int width, int height, unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                     VX_Params* params)
{
    if (width <= 0 || height <= 0)
        return VX_NORESOLUTION;
    return VX_calcPixelHDRlinBlurHorVer(unsigned(width), unsigned(height), src, dst, unsigned(srcBpp), unsigned(dstBpp),
                                        params);
}

void logTime(const char* what)
{
    if (VX_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s\n", VX_UI_GetTimeDifference(), what);
}

// Band k (1..bands) of a batch ends at min(height, trunc(offset + height * k * share)).
void runBandJobs(EAlignmentType type, VX_HDR_DATA* data, int& start, float offset, float share, int option)
{
    CAlignmentScheduler scheduler(kBandJobs);
    const float h = float(data->height);
    for (int k = 1; k <= kBandJobs; ++k) {
        const int end = std::min(data->height, int(offset + h * float(k) * share));
        CAlignmentThread* job = scheduler.Enqueue(type);
        job->m_pHDRData = data;
        job->m_iRowStart = start;
        job->m_iRowEnd = std::max(start, end);
        job->m_iMergeOption = option;
        start = job->m_iRowEnd;
    }
    scheduler.Process();
}

// Smoothing radius of the weight maps. The series scales the radius after the
// floor (x0.2 focus stacking, x0.1 detail removal, x1.5 otherwise); the plain
// road scales the focus-stacking slider before it.
void blurWeightmaps(VX_HDR_DATA* data, int n, bool focus, bool detail, bool seriesRule)
{
    VX_Params blur{};
    const float r4 = data->p[4][0] * ((focus && !seriesRule) ? 0.2f : 1.0f);
    const float side = float(std::min(data->width, data->height));
    float radius = std::max(0.0f, std::floor(std::pow(r4, 1.4f) * side * 0.48f - 1.0f));
    if (seriesRule)
        radius *= focus ? 0.2f : (detail ? 0.1f : 1.5f);
    const int mode = VX_UI_GetBlurMode();
    const float passes = (mode >= 0 && mode <= 3) ? float(mode + 1) : 0.0f;
    blur.p[0][0] = radius;
    blur.p[1][0] = std::max(1.0f, std::min(radius, passes));
    if (VX_UI_GetPanoramaMode() == 1) {
        // The weight maps wrap around a 360-degree panorama's seam.
        CAlignmentScheduler scheduler(kBlurJobs);
        for (int i = 0; i < n; ++i) {
            CAlignmentThread* job = scheduler.Enqueue(AT_BlurWeightmap);
            job->m_iWidth = data->width;
            job->m_iHeight = data->height;
            job->m_pSource = data->weightmap[i];
            job->m_pTarget = data->weightmap[i];
            job->m_pParams = &blur;
        }
        scheduler.Process();
        return;
    }
    for (int i = 0; i < n; ++i)
        VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(int(blur.p[0][0]), int(blur.p[1][0]), data->width,
                                                               data->height, data->weightmap[i], data->weightmap[i], 2,
                                                               2);
}

// Progress of one pass: a step with its fraction, or a bare fraction.
void post(const VX_HDR_PASS& pass, int stage, float fraction)
{
    if (!pass.report)
        return;
    if (pass.stage)
        pass.stage(pass.context, stage, fraction);
    else if (stage != VX_HDR_STAGE_WEIGHTS && stage != VX_HDR_STAGE_HEATMAP)
        C_AddMessage(kProgressCategory, fraction); // a plain caller sees the fractions its steps end on
}

void logSince(double t, const char* what)
{
    if (VX_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s\n", VX_UI_CalcTimeDifference(t), what);
}

// The curve of six (position, value) points the finishing filters get: value 1 everywhere.
void flatCurve(VX_Params* params, int group)
{
    for (int i = 0; i < 6; ++i) {
        params->p[group][2 * i] = 0.2f * float(i);
        params->p[group][2 * i + 1] = 1.0f;
    }
}

void runOnResult(const char* name, VX_HDR_DATA* data, VX_Params* params)
{
    OpenCLManager::getInstance()->executeKernel(
        name, unsigned(data->width), unsigned(data->height), reinterpret_cast<float*>(data->result),
        reinterpret_cast<float*>(data->result), 6, 6, params, -1, 0.0f, 0.0f, true, true);
}

// Runs the detail-removal merge of that name; false when the name is none of them.
bool runDetailRemove(VX_HDR_DATA* data, const char* kernel, int n, float span)
{
    const float spread = data->p[1][0];
    const float compression = std::pow(data->p[3][0], 0.62f);
    const int radius = int(9.0f * data->p[0][0]);
    const int classes = int(2.0f + 14.0f * spread);
    const double t = VX_UI_GetActualTime();
    bool found = false;
    for (const VX_HDR_DetailRemoveEntry& e : VX_HDR_DetailRemoveTable) {
        if (std::strcmp(kernel, e.kernelName) != 0)
            continue;
        found = true;
        if (e.formA)
            e.formA(data, classes, radius, n, kProgressCategory, compression, 0.01f, span);
        else
            e.formB(data, radius, n, kProgressCategory, spread, compression, 0.01f, span);
    }
    if (found && VX_UI_GetShowExecuteKernelOutput())
        printf("%11.4f ms %s\n", VX_UI_CalcTimeDifference(t), kernel);
    return found;
}

} // namespace

void VX_HDR_RegisterMergeJobs()
{
    SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
    hooks.calcPixelHDRlinBlurHorVer = blurWeightmapJob;
    hooks.calcHDRfusion = VX_UI_calcHDRfusion;
    hooks.normalizeWeightmaps = VX_UI_normalizeWeightmaps;
    hooks.calcMotionMap = VX_UI_calcMotionMap;
    hooks.calcDepthMapFusion = VX_UI_calcDepthMapFusion;
    // Brush jobs work on the hand-painted (signed) weights.
    hooks.brushPaint = [](int w, int h, unsigned short* map, float x, float y, float r, float s) {
        VX_UI_BrushPaint(w, h, reinterpret_cast<int16_t*>(map), x, y, r, s);
    };
    hooks.brushSmooth = [](int w, int h, unsigned short* map, float x, float y, float r) {
        VX_UI_BrushSmooth(w, h, reinterpret_cast<int16_t*>(map), x, y, r);
    };
    hooks.optimizeByExposureValue = [](int w, int h, int pw, int ph, unsigned short* full, unsigned short* fullOut,
                                       float luminance, float target, unsigned short* preview,
                                       unsigned short* previewOut) {
        return VX_UI_OptimizeSingleExpose_ByExposureValue(w, h, pw, ph, full, fullOut, luminance, target, preview,
                                                          previewOut);
    };
    hooks.optimizeByGammaCorrection = [](int w, int h, int pw, int ph, unsigned short* full, unsigned short* fullOut,
                                         float luminance, float target, unsigned short* preview,
                                         unsigned short* previewOut) {
        return VX_UI_OptimizeSingleExpose_ByGammaCorrection(w, h, pw, ph, full, fullOut, luminance, target, preview,
                                                            previewOut);
    };
    hooks.calcDeGhost = [](int pw, int ph, int fw, int fh, unsigned short* preview, void* reference, float strength,
                           void* previewMap, void* fullMap) {
        return VX_CalcDeGhost(pw, ph, fw, fh, preview, static_cast<const uint8_t*>(reference), strength,
                              static_cast<int16_t*>(previewMap), static_cast<int16_t*>(fullMap));
    };
    // The maps these jobs reduce are hand-painted (signed) weights.
    hooks.zoomPreviewWeightmapInterpolateLowQuantize = [](unsigned short* src, unsigned short* dst, float dw, float dh,
                                                          float stride, float sw, float sh, float x0, float y0,
                                                          float x1, float y1) {
        VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(reinterpret_cast<const int16_t*>(src),
                                                         reinterpret_cast<int16_t*>(dst), dw, dh, stride, sw, sh, x0,
                                                         y0, x1, y1);
    };
    VX_SetAlignmentJobHooks(hooks);
}

int VX_UI_mergeSeries(VX_HDR_DATA* data, const char* kernelName, float masterLuminance, int invert, float* dynamic)
{
    if (!data || !data->result)
        return VX_ZEROPOINTER;
    VX_HDR_PASS pass;
    pass.kernelName = kernelName;
    pass.masterLuminance = masterLuminance;
    pass.invertDepth = invert;
    pass.seriesSmoothing = 0;
    pass.finish = 0;
    const int rc = VX_UI_mergeSeriesPass(data, &pass);
    if (rc == VX_SUCCESS && dynamic)
        *dynamic = pass.dynamic;
    return rc;
}

int VX_UI_mergeSeriesPass(VX_HDR_DATA* data, VX_HDR_PASS* pass)
{
    if (!data || !pass)
        return VX_ZEROPOINTER;
    if (data->width <= 0 || data->height <= 0)
        return VX_NORESOLUTION;
    int n = 0;
    while (n < VX_MAX_EXPOSURES && data->image[n] && data->weightmap[n])
        ++n;
    if (n == 0)
        return VX_ZEROPOINTER;
    VX_EngineLock lock(VX_EngineMutex());
    // Registered at engine start; a caller may have put its own band functions in their place.
    const SAlignmentJobHooks& hooks = VX_GetAlignmentJobHooks();
    if (!hooks.calcHDRfusion || !hooks.normalizeWeightmaps || !hooks.calcMotionMap || !hooks.calcPixelHDRlinBlurHorVer)
        VX_HDR_RegisterMergeJobs();
    const VX_HDR_PASS& o = *pass;

    const char* named = o.kernelName ? o.kernelName : "VX_calcPixelHDRaverage";
    const bool detail = o.kernelName && VX_UI_checkKernelIsDetailRemove(o.kernelName) != 0;
    const char* kernel = n == 1 ? "VX_calcPixelHDRaverage" : named;
    const bool focus = VX_UI_checkKernelIsFocusStacking(named) != 0;
    VX_Pre_calcPixelMWtable(o.manualWeightBlend);
    VX_UI_SetFocusNormalizeMode(1);

    auto params = std::make_unique<VX_Params>();
    std::memset(params.get(), 0, sizeof(VX_Params));
    params->loopstep = VX_UI_GetLoopstep();
    params->kernel_exponent = VX_UI_GetKernelExponent();
    VX_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = data->previewscalingfactor;
    std::memcpy(params->p, data->p, sizeof(params->p));
    if (VX_UI_GetShowExecuteKernelOutput())
        printf("Resolution (%d,%d) - Megapixel: %f - Preview scaling: %f\n", data->width, data->height,
               double(data->width) * double(data->height) / 1000000.0, double(data->previewscalingfactor));

    post(o, VX_HDR_STAGE_WEIGHTS, 0.01f);
    const float share = 0.5f / float(n);
    if (detail) {
        runDetailRemove(data, named, n, o.detailSpan);
    } else {
        float f = 0.01f;
        for (int i = 0; i < n; ++i) {
            params->p[2][0] = 0.75f * data->globalweight[i] + 0.25f;
            params->p[5][0] = std::max(0.1f, o.masterLuminance / ((1.0f + data->avgluminance[i]) * 0.5f));
            OpenCLManager::getInstance()->executeKernel(kernel, unsigned(data->width), unsigned(data->height),
                                                        reinterpret_cast<float*>(data->image[i]),
                                                        reinterpret_cast<float*>(data->weightmap[i]), 6, 2,
                                                        params.get(), kProgressCategory, f, share, true, true);
            f += share;
            post(o, VX_HDR_STAGE_FRACTION, f);
        }
    }

    post(o, VX_HDR_STAGE_NORMALIZE, 0.51f);
    VX_UI_SetHDRNormalizeMode(focus ? 1 : 0);
    VX_UI_SetTime();
    VX_ClearBuffer();
    int row = 0;
    runBandJobs(AT_NormalizeWeightmaps, data, row, 0.0f, 0.03125f, o.invertDepth);
    logTime("normalize weightmaps");

    post(o, VX_HDR_STAGE_SMOOTH, 0.55f);
    double t = VX_UI_GetActualTime();
    VX_ClearBuffer();
    blurWeightmaps(data, n, focus, detail, o.seriesSmoothing != 0);
    logSince(t, "HDR Glättung");

    // Without a result picture (only the other size exists) the weight maps are all there is to make.
    if (!data->result)
        return VX_SUCCESS;

    post(o, VX_HDR_STAGE_FUSION, 0.7f);
    VX_UI_SetTime();
    VX_ClearBuffer();
    t = VX_UI_GetActualTime();
    VX_UI_SetIsHDRLuminanceBalanceNeeded(0);
    VX_UI_ResetHDRExtremes();
    row = 0;
    for (int batch = 0; batch < 2; ++batch) {
        runBandJobs(AT_Fusion, data, row, 0.5f * float(batch) * float(data->height), 0.015625f, 0);
        post(o, VX_HDR_STAGE_FRACTION, 0.7f + 0.075f * float(batch));
    }
    float low = 1.0f, high = 1.0f;
    pass->dynamic = float(VX_UI_calcHDRDynamik(data, &low, &high));
    logSince(t, "HDR fusion");

    // Hand-painted weights took exposures out somewhere: balance the brightness there.
    if (VX_UI_GetIsHDRLuminanceBalanceNeeded() == 1 && data->reference) {
        t = VX_UI_GetActualTime();
        VX_CalcDeGhostLuminanceBalance(data, data->width, data->height);
        logSince(t, "Luminance Correction");
    }

    if (o.finish) {
        post(o, VX_HDR_STAGE_DENOISE, 0.85f);
        std::memset(params->p, 0, sizeof(params->p));
        params->p[0][0] = data->p[2][0];
        if (params->p[0][0] >= 0.005f) {
            flatCurve(params.get(), 1);
            params->p[2][0] = 0.0f;
            params->p[2][1] = 100.0f;
            runOnResult("VX_calcPixelDeNoiseMinMax", data, params.get());
            runOnResult("VX_calcPixelDeNoiseMinMax", data, params.get());
        }
        post(o, VX_HDR_STAGE_BLACKWHITE, 0.87f);
        VX_UI_SetTime();
        if (o.weighedBlackWhite) {
            std::memset(params->p, 0, sizeof(params->p));
            params->p[1][1] = 100.0f;
            runOnResult("VX_calcPixelWeighedBW", data, params.get());
            std::memset(params->p, 0, sizeof(params->p));
            params->p[0][0] = 0.05f;
            params->p[1][1] = 100.0f;
            runOnResult("VX_calcPixelHalfWeighedBW", data, params.get());
        }
        if (o.sharpen) {
            std::memset(params->p, 0, sizeof(params->p));
            params->p[0][0] = 0.4f;
            flatCurve(params.get(), 1);
            params->p[2][1] = 100.0f;
            // Beside a sun or a lamp the sharpening's dark foot has no bright
            // counterpart and outlines the spot, in the preview and in a
            // picture saved at preview size: there the sky keeps the darkest
            // value of its neighbourhood. Without room for the floors the
            // preview is sharpened as it always was.
            const size_t pixels = size_t(data->width) * size_t(data->height);
            std::unique_ptr<unsigned short[]> floors(new (std::nothrow) unsigned short[pixels]());
            const bool hold =
                floors && VX_SharpenStepFloors(unsigned(data->width), unsigned(data->height), data->result,
                                               params.get(), kSharpenHeldStep, floors.get()) == VX_SUCCESS;
            runOnResult("VX_calcPixelSharpen", data, params.get());
            if (hold)
                VX_SharpenHoldStepFloors(unsigned(data->width), unsigned(data->height), data->result, params.get(),
                                         floors.get());
        }
    }
    if (o.startTime > 0.0 && VX_UI_GetShowExecuteKernelOutput()) {
        const double ms = VX_UI_CalcTimeDifference(o.startTime);
        printf("%11.4f ms HDR calculation time - VX_buffer_size: %llu\n", ms, (unsigned long long)VX_buffer_size);
        printf(" (%5.2f Megapixel/s)\n", double(data->width) * double(data->height) / ms / 1000.0);
    }
    if (VX_UI_GetHeatmapMode()) {
        VX_UI_SetTime();
        post(o, VX_HDR_STAGE_HEATMAP, 0.94f);
        row = 0;
        runBandJobs(AT_MotionMap, data, row, 0.0f, 0.03125f, 0);
        logTime("Luminance Map");
    }
    return VX_SUCCESS;
}

// The merge road of an exposure series: weight maps, normalisation, weight-map
// blur, fusion and the dynamic figure, with the row bands and the per-exposure
// blur run as jobs of the alignment worker.
#include "VX_blur.h"
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "kernelthreads.h"
#include "openclmanager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

constexpr int kBandJobs = 32;
constexpr int kBlurJobs = 3;
constexpr int kProgressCategory = 3;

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

void blurWeightmaps(VX_HDR_DATA* data, int n, bool focus)
{
    VX_Params blur{};
    const float r4 = data->p[4][0] * (focus ? 0.2f : 1.0f);
    const float side = float(std::min(data->width, data->height));
    const float radius = std::max(0.0f, std::floor(std::pow(r4, 1.4f) * side * 0.48f - 1.0f));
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

} // namespace

void VX_HDR_RegisterMergeJobs()
{
    SAlignmentJobHooks hooks = VX_GetAlignmentJobHooks();
    hooks.calcPixelHDRlinBlurHorVer = blurWeightmapJob;
    hooks.calcHDRfusion = VX_UI_calcHDRfusion;
    hooks.normalizeWeightmaps = VX_UI_normalizeWeightmaps;
    hooks.calcMotionMap = VX_UI_calcMotionMap;
    hooks.calcDepthMapFusion = VX_UI_calcDepthMapFusion;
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
    if (data->width <= 0 || data->height <= 0)
        return VX_NORESOLUTION;
    int n = 0;
    while (n < VX_MAX_EXPOSURES && data->image[n] && data->weightmap[n])
        ++n;
    if (n == 0)
        return VX_ZEROPOINTER;
    VX_EngineLock lock(VX_EngineMutex());
    VX_HDR_RegisterMergeJobs();

    const char* kernel = (n == 1 || !kernelName) ? "VX_calcPixelHDRaverage" : kernelName;
    const bool focus = VX_UI_checkKernelIsFocusStacking(kernel) != 0;
    VX_Pre_calcPixelMWtable(1.0f);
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

    const float share = 0.5f / float(n);
    for (int i = 0; i < n; ++i) {
        params->p[2][0] = 0.75f * data->globalweight[i] + 0.25f;
        params->p[5][0] = std::max(0.1f, masterLuminance / ((1.0f + data->avgluminance[i]) * 0.5f));
        OpenCLManager::getInstance()->executeKernel(kernel, unsigned(data->width), unsigned(data->height),
                                                    reinterpret_cast<float*>(data->image[i]),
                                                    reinterpret_cast<float*>(data->weightmap[i]), 6, 2, params.get(),
                                                    kProgressCategory, 0.01f + float(i) * share, share, true, true);
        C_AddMessage(kProgressCategory, 0.01f + float(i + 1) * share);
    }

    C_AddMessage(kProgressCategory, 0.51f);
    VX_UI_SetHDRNormalizeMode(focus ? 1 : 0);
    VX_UI_SetTime();
    int row = 0;
    runBandJobs(AT_NormalizeWeightmaps, data, row, 0.0f, 0.03125f, invert);
    logTime("normalize weightmaps");

    C_AddMessage(kProgressCategory, 0.55f);
    VX_UI_SetTime();
    blurWeightmaps(data, n, focus);
    logTime("HDR Glättung");

    C_AddMessage(kProgressCategory, 0.7f);
    VX_UI_SetTime();
    VX_UI_SetIsHDRLuminanceBalanceNeeded(0);
    VX_UI_ResetHDRExtremes();
    row = 0;
    for (int batch = 0; batch < 2; ++batch) {
        runBandJobs(AT_Fusion, data, row, 0.5f * float(batch) * float(data->height), 0.015625f, 0);
        C_AddMessage(kProgressCategory, 0.7f + 0.075f * float(batch));
    }
    float low = 1.0f, high = 1.0f;
    const float figure = float(VX_UI_calcHDRDynamik(data, &low, &high));
    if (dynamic)
        *dynamic = figure;
    logTime("HDR fusion");

    // Hand-painted weights took exposures out somewhere: balance the brightness there.
    if (VX_UI_GetIsHDRLuminanceBalanceNeeded() == 1 && data->reference)
        VX_CalcDeGhostLuminanceBalance(data, data->width, data->height);
    if (VX_UI_GetHeatmapMode()) {
        row = 0;
        runBandJobs(AT_MotionMap, data, row, 0.0f, 0.03125f, 0);
    }
    return VX_SUCCESS;
}

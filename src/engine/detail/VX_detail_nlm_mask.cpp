// Mask-limited non-local-means: a detail mask is built from the source's
// luminance, then the picture is de-noised (or sharpened) on luminance
// patches and every pixel is blended from the source towards its filtered
// value through that mask, optionally overshooting by up to 75 %. The blend
// task does the same blend for a filtered picture held whole.
#include "VX_geometry.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_detail_nlm_frame.h"
#include "local/VX_calc_local.h"
#include "mask/VX_calc_mask.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{

TaskFuncParams TaskParams;
VX_NlmTaskV TaskParamsV;
TaskFuncParams MaskTaskParams;
VX_MaskPrePassV MaskTaskParamsV;

struct MaskForm {
    VX_TaskFunc tables, convert;
    VX_TaskFunc task[2][2]; // [patch radius 2][full]
};

// Everything the driver allocates for one run.
struct Buffers {
    float* colorlumbuffer = nullptr;
    uint16_t* lumpic = nullptr;
    uint16_t* maskpic = nullptr;
    uint16_t* colmap = nullptr;
    ~Buffers()
    {
        std::free(colorlumbuffer);
        std::free(lumpic);
        std::free(maskpic);
        std::free(colmap);
    }
};

inline float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

void blendRows(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const int64_t g = VX_NlmMaskGain(v.blendgain);
    const size_t W = size_t(v.sizex);
    for (int y = t.y0; y < t.y1; ++y) {
        const size_t first = size_t(y) * W;
        for (size_t i = first; i < first + W; ++i) {
            const int m = VX_NlmMaskWeight(g, v.maskpic[i]);
            for (int ch = 0; ch < 3; ++ch)
                v.dest[3 * i + ch] = VX_NlmBlendChannel(v.source[3 * i + ch], v.filteredpic[3 * i + ch], m);
        }
    }
}

int runMask(const MaskForm& f, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
            unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    int W, H;
    const int status = VX_NlmBeginDriver(width, height, source, destination, params, W, H);
    if (status != VX_SUCCESS || W == 0)
        return status;
    const int n = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    const size_t pixels = size_t(W) * size_t(H);
    const VX_NlmPlan plan = VX_NlmLumPlan(VX_NLM_HD, params->p[1][0], W, H, VX_idealThreadCount);
    const size_t stride = VX_NlmScratchFloats(plan.searchradius);
    const float strength = unit(params->p[0][0]);

    // The mask comes from the source alone and is made first: the filter
    // then blends every pixel into the destination as it finishes it, so no
    // filtered picture of the full size is held (the destination may be the
    // source; the filter reads the source only as float rows taken before).
    Buffers b;
    const int adaptive = VX_UI_GetAdaptiveLumPerPixelMode();
    b.lumpic = static_cast<uint16_t*>(std::malloc(pixels * sizeof(uint16_t)));
    b.maskpic = static_cast<uint16_t*>(std::malloc(pixels * sizeof(uint16_t)));
    if (adaptive > 0)
        b.colmap = static_cast<uint16_t*>(std::calloc(pixels * 3, sizeof(uint16_t))); // none: the fixed weights serve
    if (!b.lumpic || !b.maskpic)
        return VX_OUTOFMEMORY;

    if (b.colmap && VX_UI_GetAdaptiveLumPerPixelMode() > 0)
        VX_calcTMcalcColmap(source, b.colmap, W, H, int(srcBpp), int(dstBpp), strength);
    VX_MaskPrePassV& mv = MaskTaskParamsV;
    mv = VX_MaskPrePassV{};
    mv.width = W;
    mv.height = H;
    mv.source = source;
    mv.colmap = b.colmap;
    mv.lum = b.lumpic;
    MaskTaskParams = TaskFuncParams{};
    MaskTaskParams.params = params;
    MaskTaskParams.paramsv = &mv;
    VX_RunPreparationPass(VX_TaskPreLumPic_calcPixelMask, MaskTaskParams, H);

    const VX_LocalContrastMask shape = VX_LocalContrastMaskOf(params);
    VX_Mask_CalcDetailMask(1, n, W, H, b.lumpic, b.maskpic, unit(params->p[2][0]), shape.offset, 1.0f, params);
    // The colour map served the luminance pass only; the luminance serves
    // the mask display after the blend, and nothing else.
    mv.colmap = nullptr;
    std::free(b.colmap);
    b.colmap = nullptr;
    if (shape.show <= 2) {
        mv.lum = nullptr;
        std::free(b.lumpic);
        b.lumpic = nullptr;
    }
    if (shape.smoothing >= 0.001f) {
        VX_Mask_Normalize(b.maskpic, W, H, params);
        VX_Mask_Blur(b.maskpic, W, H, shape.smoothing);
    }
    VX_Mask_Normalize(b.maskpic, W, H, params);
    VX_Mask_Invert(b.maskpic, W, H, shape.invert, params);

    // The float picture is held one block's band at a time; the tasks'
    // distance slices travel with it, so a task never lacks its scratch.
    const size_t bandFloats = VX_NlmBandFloats(W, H, plan);
    b.colorlumbuffer = static_cast<float*>(std::malloc((bandFloats + stride * size_t(n)) * sizeof(float)));
    if (!b.colorlumbuffer)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(W, H, 9, params);

    VX_NlmTaskV& v = TaskParamsV;
    v = VX_NlmTaskV{};
    v.filterstrength = VX_NlmFilterStrength(strength, params->previewscalingfactor, 0.09f);
    v.splinerow = 7;
    VX_NlmRunTablePass(TaskParams, v, params, f.tables, W, H, source);

    VX_NlmReadCombo(v, params, 8);
    const bool full = VX_NlmUsesFullTask(v, params);
    v.patchwidth = 1.0f;
    v.patchradius = plan.patchradius;
    v.searchradius = plan.searchradius;
    v.geometryrow = 9;
    v.dest = destination;
    v.maskpic = b.maskpic;
    v.blendgain = 0.75f * strength + 1.0f;
    v.scratch = b.colorlumbuffer + bandFloats;
    v.scratchStride = stride;
    VX_NlmRunBandedBlocks(f.task[plan.patchradius == 2][full], f.convert, TaskParams, v, b.colorlumbuffer, W, H, plan);
    v.maskpic = nullptr;
    std::free(b.colorlumbuffer);
    b.colorlumbuffer = nullptr;
    if (VX_UI_GetIsCalculatingCancelRequest())
        return VX_SUCCESS;

    if (shape.show > 2) {
        mv.picture = destination;
        mv.table = VX_temp2_table;
        mv.detail = b.maskpic;
        mv.show = shape.show;
        mv.group = 9;
        VX_RunPreparationPass(VX_TaskPreDetShow_calcPixelMask, MaskTaskParams, H);
    }
    return VX_SUCCESS;
}

} // namespace

void VX_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams t) { blendRows(t); }
void VX_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams t) { blendRows(t); }

int VX_calcPixelMaskDeNoiseLumHD(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    static const MaskForm form = {VX_TaskPre2_calcPixelDeNoiseLumHD,
                                  VX_TaskPre1_calcPixelDeNoiseLumHD,
                                  {{VX_Task_calcPixelDeNoiseLumHDk1Reduced, VX_Task_calcPixelDeNoiseLumHDk1},
                                   {VX_Task_calcPixelDeNoiseLumHDk2Reduced, VX_Task_calcPixelDeNoiseLumHDk2}}};
    return runMask(form, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelMaskHDLumSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    static const MaskForm form = {VX_TaskPre2_calcPixelMaskHDLumSharpen,
                                  VX_TaskPre1_calcPixelHDLumSharpen,
                                  {{VX_Task_calcPixelHDLumSharpenk1Reduced, VX_Task_calcPixelHDLumSharpenk1},
                                   {VX_Task_calcPixelHDLumSharpenk2Reduced, VX_Task_calcPixelHDLumSharpenk2}}};
    return runMask(form, width, height, source, destination, srcBpp, dstBpp, params);
}

// Gradient soften and gradient HD sharpen: a local-contrast copy of the
// picture (contrast lowered or raised) blended over it through a gradient
// mask, so that soften works on flat areas and sharpen on edges.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"
#include "local/VX_calc_local.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

// Builds a gradient mask and a contrast-changed copy of the picture, then blends the two with the
// source into the destination. Both public filters run through one driver and differ in exponent,
// mask task and contrast direction. The order is fixed, as the blend reads what the mask and
// contrast stages wrote. The caller's parameter block is rewritten for the contrast stage and
// restored before the blend, so nothing else may use it meanwhile.
TaskFuncParams TaskParams;
VX_GradientTaskV TaskParamsV;

// Frees whatever is still held on each return; a member freed earlier has to be set to null, or it
// would be freed twice.
struct Buffers {
    float* lumfloat = nullptr;
    uint16_t* mask = nullptr;
    uint16_t* contrast = nullptr;
    VX_Params* saved = nullptr;
    ~Buffers()
    {
        std::free(lumfloat);
        std::free(mask);
        std::free(contrast);
        std::free(saved);
    }
};

inline float notNaN(float v) { return v == v ? v : 0.0f; }

int runGradientBlend(bool soften, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    VX_GradientTaskV& v = TaskParamsV;
    v = VX_GradientTaskV{};
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int W = v.width, H = v.height;
    const int R = VX_GradientBlendRadius(params);
    const float p1 = params->p[1][0];
    const float g = soften ? VX_GradientSoftenExponent(p1) : VX_GradientSharpenExponent(p1);
    float row4[VX_MAX_PARAMETERSETS];
    std::memcpy(row4, params->p[4], sizeof(row4));

    Buffers b;
    // Three 16-bit channels make 6 bytes a pixel: 100 x 50 pixels are 30000 bytes and 5000 mask
    // values.
    const size_t pixels = bytes / 6;
    b.lumfloat = static_cast<float*>(std::malloc(pixels * sizeof(float)));
    b.mask = static_cast<uint16_t*>(std::malloc(pixels * sizeof(uint16_t)));
    b.contrast = static_cast<uint16_t*>(std::malloc(bytes));
    b.saved = static_cast<VX_Params*>(std::malloc(sizeof(VX_Params)));
    if (!b.lumfloat || !b.mask || !b.contrast || !b.saved)
        return VX_OUTOFMEMORY;
    // Taken before the first change to the block, so that the restore after the contrast pass
    // brings back every row.
    std::memcpy(b.saved, params, sizeof(VX_Params));

    VX_LocalBindTasks(TaskParams, params, v);
    v.gradexponent = g;
    VX_RunTablePass(VX_TaskPre1_calcPixelGradient, TaskParams, 65536);

    v.source = source;
    v.lumfloatpic = b.lumfloat;
    VX_RunPreparationPass(VX_TaskPre2_calcPixelGradient, TaskParams, H);

    VX_GradientWeightRows(R);
    // The mask pass gets the first half of the progress span; moving progressstart on afterwards
    // leaves the second half to the contrast pass.
    progressdelta *= 0.5f;
    v.kernelsize = R;
    v.dest = b.mask;
    VX_RunMainPass(soften ? VX_Task_calcPixelCalcInvertedGradient : VX_Task_calcPixelCalcGradient, TaskParams, H, 1);
    progressstart += progressdelta;
    // The mask is finished and the blend does not read this picture, so its memory is released
    // before the contrast pass runs.
    std::free(b.lumfloat);
    b.lumfloat = nullptr;
    v.lumfloatpic = nullptr;

    // The local-contrast pass borrows the block: small radius, contrast lowered
    // (soften) or raised (sharpen), this filter's curve, plain layer, no shapes.
    params->p[0][0] = 0.1f;
    VX_setKernelSuperquadricTable(VX_truncToInt(50.0f * params->previewscalingfactor * params->unit_kernel_multiplier),
                                  params);
    params->p[1][0] = soften ? 0.0f : 1.0f;
    std::memcpy(params->p[2], row4, sizeof(row4));
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    VX_ParamsZeroRow(params, 4);
    const int contrast = VX_calcPixelLocalContrast(width, height, source, b.contrast, srcBpp, dstBpp, params);
    // Restored before the status is tested, so the caller gets its settings back after a failure
    // too.
    std::memcpy(params, b.saved, sizeof(VX_Params));
    // Without its picture the blend would mix in undefined values: the
    // destination stays as it was.
    if (contrast != VX_SUCCESS)
        return contrast;

    VX_calcPrepareGeometry(W, H, 6, params);
    // Clears the mask stage's fields, which is why the size has to be set again.
    v = VX_GradientTaskV{};
    v.width = W;
    v.height = H;
    v.geometryRow = 6;
    v.strength = notNaN(params->p[2][0]);
    VX_LocalReadCombo(v, params, 5);
    v.source = source;
    v.dest = destination;
    v.gradpic = b.mask;
    v.effectpic = b.contrast;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_DispatchBlocked(VX_LocalUsesFullTask(v, params) ? VX_Taskblend_calcPixelGradient
                                                       : VX_Taskblend_calcPixelGradientReduced,
                       TaskParams, H, VX_idealThreadCount * VX_idealThreadMultiplier, 0);
    return VX_SUCCESS;
}

} // namespace

// The slider at 0.5 with both factors at 1 gives 25; a product that truncates to 0 is raised to 1.
int VX_GradientBlendRadius(const VX_Params* params)
{
    const int r =
        VX_truncToInt(50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    // The window weights end at +-50.
    return std::clamp(r, 1, VX_GRADIENT_MAX_RADIUS);
}

// Grows with the square of the slider: 0 gives 0.001, 0.5 gives 0.5635 and 1 gives 2.251. The
// small addend keeps the exponent above zero.
float VX_GradientSoftenExponent(float p1)
{
    const float a = 0.75f * notNaN(p1);
    return a * a * 4.0f + 0.001f;
}

// The soften curve mirrored: 0 gives 2.251 and 1 gives 0.001. NaN is replaced before the
// subtraction and so acts like 0.
float VX_GradientSharpenExponent(float p1)
{
    const float a = 0.75f * (1.0f - notNaN(p1));
    return a * a * 4.0f + 0.001f;
}

int VX_calcPixelGradientSoften(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runGradientBlend(true, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelGradientHDSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runGradientBlend(false, width, height, source, destination, srcBpp, dstBpp, params);
}

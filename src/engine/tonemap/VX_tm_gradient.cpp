// Tone mappers that weigh a pixel's luminance against its neighbourhood's
// mean and spread: lummeangrad (mean and signed gradient), constgradlum (mean
// blended by the mean absolute difference) and gradlum (own luminance pushed
// towards the normalised colour by the neighbourhood's contrast).
#include "VX_calc_tm.h"

#include "VX_tm_frame.h"

#include <cmath>

namespace
{
struct LumMeanGrad : VX_TM_MaskAtL0 {
    static constexpr bool kSigned = true, kDet = false, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        float D = 1.0f / (px.lumsum + 0.01f);
        if (px.lumdist < 0.0f)
            D -= VX_temp4_table[VX_TM_Index(-px.lumdist)];
        else
            D += VX_temp4_table[VX_TM_Index(px.lumdist)];
        const float F = (1.0f - px.strength) + px.strength * D;
        return {px.color0b.x * F, px.color0b.y * F, px.color0b.z * F};
    }
};

struct ConstGradLum : VX_TM_MaskAtL0 {
    static constexpr bool kSigned = false, kDet = false, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        const float I = std::sqrt(std::sqrt(px.lumdist2));
        const float F = ((1.0f - I) * 0.75f / (px.lumsum + 0.01f) + I) * px.strength + (1.0f - px.strength);
        return {px.color0b.x * F, px.color0b.y * F, px.color0b.z * F};
    }
};

struct GradLum {
    static constexpr bool kSigned = false, kDet = false, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    // The striped tasks go through the float luminance, which can land one entry low.
    static int maskIndex(VX_TM_Variant v, int L0, float lum0) { return v == VX_TM_SIZE1 ? L0 : VX_TM_Index(lum0); }
    static float3 map(const VX_TM_Pixel& px)
    {
        const float tm = px.strength * 0.99f;
        const float M = 1.0f / (0.01f + px.lum0);
        const float v = px.lumsum * M * px.lumdist2;
        const float3 c = px.color0b;
        const float F =
            (1.0f - tm + M * 0.75f * tm) * (1.0f - v) + v / std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
        return {c.x * F, c.y * F, c.z * F};
    }
};
} // namespace

void VX_TaskPre1_calcPixelTMlummeangrad(TaskFuncParams t)
{
    VX_TaskPre1_calcPixelTMfattal(t);
    const float e = 1.0f + static_cast<const VX_TM_TaskParamsV*>(t.paramsv)->strength * -0.5f;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp4_table[i] = powf(float(i) * VX_TM_K16, e);
}

void VX_TaskPre1_calcPixelTMconstgradlum(TaskFuncParams t) { VX_TaskPre1_calcPixelTMfattal(t); }

void VX_TaskPre1_calcPixelTMgradlum(TaskFuncParams t) { VX_TaskPre1_calcPixelTMfattal(t); }

VX_TM_DEFINE_OPERATOR(TMlummeangrad, LumMeanGrad, false, false)
VX_TM_DEFINE_OPERATOR(TMconstgradlum, ConstGradLum, false, false)
VX_TM_DEFINE_OPERATOR(TMgradlum, GradLum, false, false)

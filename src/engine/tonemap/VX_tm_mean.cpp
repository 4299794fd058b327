// Tone mappers that compare each pixel with a Gaussian-bilateral mean
// luminance of its neighbourhood: meanexp (a power of the ratio), meanlin
// (normalised colour over a detail-corrected ratio) and meanlog (a ratio of
// logarithms from a table).
#include "VX_calc_tm.h"

#include "VX_tm_frame.h"

#include <cmath>

namespace
{
// The full task masks through the float luminance, which can land one entry low.
struct MeanMask {
    static int maskIndex(VX_TM_Variant v, int L0, float lum0) { return v == VX_TM_FULL ? VX_TM_Index(lum0) : L0; }
};

struct MeanExp : MeanMask {
    static constexpr bool kSigned = false, kDet = false, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        const float s = 0.999f * px.strength;
        const float q = px.lumsum <= 0.0f ? 1.0f : powf((px.lum0 + s) * 0.75f / px.lumsum, 1.5f * s);
        return {px.color0b.x * q, px.color0b.y * q, px.color0b.z * q};
    }
};

struct MeanLin : MeanMask {
    static constexpr bool kSigned = false, kDet = true, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        const float t = px.lumsum - px.lumdet;
        const float f = t < 0.0f ? 1.0f : (t > 1.0f ? 2.0f : 1.0f + t);
        const float3 c = px.color0b;
        const float k = (px.lum0 + 1.0f) / std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f) / f * px.strength +
                        (1.0f - px.strength);
        return {c.x * k, c.y * k, c.z * k};
    }
};

struct MeanLog : MeanMask {
    static constexpr bool kSigned = false, kDet = false, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        const float q = VX_temp4_table[VX_TM_Index(px.lumsum)];
        return {px.color0b.x * q, px.color0b.y * q, px.color0b.z * q};
    }
};
} // namespace

void VX_TaskPre1_calcPixelTMmeanexp(TaskFuncParams t) { VX_TaskPre1_calcPixelTMfattal(t); }

void VX_TaskPre1_calcPixelTMmeanlin(TaskFuncParams t) { VX_TaskPre1_calcPixelTMfattal(t); }

void VX_TaskPre1_calcPixelTMmeanlog(TaskFuncParams t)
{
    const float v = 0.999f * static_cast<const VX_TM_TaskParamsV*>(t.paramsv)->strength;
    const float c = powf(VX_log2_table[VX_TM_Index(v)], v);
    VX_TaskPre1_calcPixelTMfattal(t);
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp4_table[i] = c / powf(VX_log2_table[i], v);
}

VX_TM_DEFINE_OPERATOR(TMmeanexp, MeanExp, true, false)
VX_TM_DEFINE_OPERATOR(TMmeanlin, MeanLin, true, false)
VX_TM_DEFINE_OPERATOR(TMmeanlog, MeanLog, true, false)

// Intense maps each pixel through a power curve of its own luminance (the
// neighbourhood only feeds edge protection); sigmoid scales it by a logistic
// curve of its luminance whose midpoint moves with the neighbourhood.
#include "VX_calc_tm.h"

#include "VX_tm_frame.h"

#include <cmath>

namespace
{
struct Intense : VX_TM_MaskAtL0 {
    static constexpr bool kSigned = false, kDet = false, kColour = false, kSumsForEdgeOnly = true;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        // Black stays black.
        const float k = px.strength * 0.4f + 0.1f;
        const float q = px.lum0 > 0.0f ? (k / px.lum0) * 1.5f : 0.0f;
        const float e = 1.5f - px.lum0;
        return {powf(q * px.color0b.x, e), powf(q * px.color0b.y, e), powf(q * px.color0b.z, e)};
    }
};

struct Sigmoid : VX_TM_MaskAtL0 {
    static constexpr bool kSigned = true, kDet = false, kColour = false, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.0f, kLumsumBias = 0.0f;
    static float3 map(const VX_TM_Pixel& px)
    {
        const float3 c = px.color0b;
        const float a = px.lumdist * 16.0f;
        const float len = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
        const float g = (1.0f / len + 1.0f) * px.strength * 0.5f;
        const float z = 8.0f * VX_log2_table[px.L0 & 0xFFFF] - 4.0f;
        const float E = expf(a - z);
        const float f = (1.0f - px.strength) + g * ((E + 1.0f) * px.lum0);
        return {c.x * f, c.y * f, c.z * f};
    }
};
} // namespace

void VX_TaskPre1_calcPixelTMintense(TaskFuncParams t) { VX_TaskPre1_calcPixelTMfattal(t); }

void VX_TaskPre1_calcPixelTMsigmoid(TaskFuncParams t) { VX_TaskPre1_calcPixelTMfattal(t); }

VX_TM_DEFINE_OPERATOR(TMintense, Intense, false, false)
VX_TM_DEFINE_OPERATOR(TMsigmoid, Sigmoid, false, false)

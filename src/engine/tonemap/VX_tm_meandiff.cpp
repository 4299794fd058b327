// Meandiff maps each pixel to a mix of its own colour and the bilaterally
// weighted mean colour of its neighbourhood, scaled by its luminance against
// the mean. The stripes read neighbours' colours, so they render into a
// working picture that is copied to the destination at the end.
#include "VX_calc_tm.h"

#include "VX_tm_frame.h"
#include "image/VX_spline.h"

#include <cmath>

namespace
{
struct MeanDiff : VX_TM_MaskAtL0 {
    static constexpr bool kSigned = false, kDet = false, kColour = true, kSumsForEdgeOnly = false;
    static constexpr float kColourStart = 0.01f, kLumsumBias = 0.001f;
    static float3 map(const VX_TM_Pixel& px)
    {
        const float3 m = px.colora;
        const float P = m.x * m.y * m.z + 0.001f;
        const float g = float(1.0 / std::sqrt(std::sqrt(double(P))));
        const float a = (px.lum0 + 0.001f) / px.lumsum * px.strength;
        const float keep = 1.0f - px.strength, ga = g * a;
        return {px.color0b.x * keep + m.x * ga, px.color0b.y * keep + m.y * ga, px.color0b.z * keep + m.z * ga};
    }
};
} // namespace

void VX_TaskPre2_calcPixelTMmeandiff(TaskFuncParams t)
{
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = 1.0f / (float(i) * VX_TM_K16 + 0.001f);
}

void VX_TaskPre1_calcPixelTMmeandiff(TaskFuncParams t)
{
    const float* s = t.params->p[5];
    VX_cubicSplineTable(t.y0, t.y1, VX_temp3_table, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9],
                        s[11]);
}

VX_TM_DEFINE_OPERATOR(TMmeandiff, MeanDiff, false, false, 0.99f, 0.01f, VX_TaskPre2_calcPixelTMmeandiff, true)

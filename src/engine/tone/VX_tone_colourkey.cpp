// Colour key: pixels whose colour direction lies near a key colour keep
// their (contrast-raised) colour and all others turn grey, or the reverse.
#include "tone/VX_calc_effects.h"

#include "VX_tables.h"
#include "tone/VX_effects_frame.h"

#include <cmath>

namespace
{

struct KeyRecord {
    VX_PixelFrame frame;
    float key[3];   // the key colour as read
    float exponent; // of the channel curve
    float norm;     // 1 / (ln 2)^3: the channel curve reaches 1 at white
};

TaskFuncParams TaskParams;
KeyRecord TaskParamsV;

const KeyRecord& rec(const TaskFuncParams& tp) { return *static_cast<const KeyRecord*>(tp.paramsv); }

// Grey curve over the luminance, then the channel curve (log2(1 + x))^3.
void fillTables(TaskFuncParams tp)
{
    const KeyRecord& r = rec(tp);
    VX_effectsCurveTable(r.frame.params, 0, VX_temp_table, tp.y0, tp.y1);
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp2_table[i] = std::pow(std::log(float(i) * VX_UNIT16 + 1.0f), r.exponent) * r.norm;
}

void VX_TaskPre1_calcPixelSinCity(TaskFuncParams tp) { fillTables(tp); }
void VX_TaskPre1_calcPixelInvSinCity(TaskFuncParams tp) { fillTables(tp); }

// What both twins compute of a pixel: its grey, its curved colour (at most 1)
// and its distance from the key direction.
struct KeyPixel {
    float grey;
    float3 colour;
    float distance;
};

inline KeyPixel keyPixel(const VX_Params* p, float3 k, float3 c)
{
    KeyPixel q;
    q.grey = VX_temp_table[VX_unitIndex(VX_effectsLum(p, c))];
    const float3 H{VX_temp2_table[VX_unitIndex(c.x)], VX_temp2_table[VX_unitIndex(c.y)],
                   VX_temp2_table[VX_unitIndex(c.z)]};
    const float den = H.x + H.y + H.z;
    const float O = den > 0.0f ? (c.x + c.y + c.z) / den : 1.0f;
    q.colour = {std::min(1.0f, H.x * O), std::min(1.0f, H.y * O), std::min(1.0f, H.z * O)};
    const float3 e{c.x + 0.001f, c.y + 0.001f, c.z + 0.001f};
    const float n = 1.0f / std::sqrt(e.x * e.x + e.y * e.y + e.z * e.z);
    q.distance = (std::fabs(k.x - e.x * n) + std::fabs(k.y - e.y * n) + std::fabs(k.z - e.z * n)) * 0.333333f;
    return q;
}

inline float3 keyDirection(const KeyRecord& r)
{
    return VX_normalize({r.key[0] + 0.001f, r.key[1] + 0.001f, r.key[2] + 0.001f});
}

inline float3 mix(float3 colour, float keep, float greyShare, float grey)
{
    return {colour.x * keep + greyShare * grey, colour.y * keep + greyShare * grey, colour.z * keep + greyShare * grey};
}

// Near the key: the colour; elsewhere: the grey.
inline float3 sinCity(const VX_Params* p, float3 k, float3 c)
{
    const KeyPixel q = keyPixel(p, k, c);
    float w = 1.0f - q.distance;
    w *= w;
    w *= w;
    w *= w;
    return mix(q.colour, w, 1.0f - w, q.grey);
}

// Near the key (distance below 1/6): the grey; elsewhere: the colour.
inline float3 invSinCity(const VX_Params* p, float3 k, float3 c)
{
    const KeyPixel q = keyPixel(p, k, c);
    const float d = q.distance * 1.2f - 0.2f;
    float P = 1.0f, Q = 0.0f;
    if (!(d < 0.0f)) {
        P = 1.0f - d;
        P *= P;
        P *= P;
        Q = 1.0f - P;
    }
    return mix(q.colour, Q, P, q.grey);
}

template <float3 (*F)(const VX_Params*, float3, float3)> void fullRows(TaskFuncParams tp)
{
    const KeyRecord& r = rec(tp);
    const float3 k = keyDirection(r);
    const VX_Params* p = r.frame.params;
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return F(p, k, s); });
}

template <float3 (*F)(const VX_Params*, float3, float3)> void reducedRows(TaskFuncParams tp)
{
    const KeyRecord& r = rec(tp);
    const float3 k = keyDirection(r);
    const VX_Params* p = r.frame.params;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, F(p, k, VX_pixelIn(px.in)));
    });
}

void VX_Task_calcPixelSinCity(TaskFuncParams tp) { fullRows<sinCity>(tp); }
void VX_Task_calcPixelSinCityReduced(TaskFuncParams tp) { reducedRows<sinCity>(tp); }
void VX_Task_calcPixelInvSinCity(TaskFuncParams tp) { fullRows<invSinCity>(tp); }
void VX_Task_calcPixelInvSinCityReduced(TaskFuncParams tp) { reducedRows<invSinCity>(tp); }

int colourKey(const char* kernel, VX_TaskFunc pre, VX_TaskFunc full, VX_TaskFunc reduced, unsigned width,
              unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    KeyRecord& r = TaskParamsV;
    for (int c = 0; c < 3; ++c)
        r.key[c] = params->p[1][2 + c];
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    r.exponent = 3.0f;
    // (ln 2)^3 in double precision, rounded once to single.
    const double ln2 = std::log(2.0);
    r.norm = 1.0f / float(ln2 * ln2 * ln2);
    return VX_effectsRun(r.frame, TaskParams, &TaskParamsV, pre, full, reduced, VX_CADENCE_TONE);
}

} // namespace

int VX_calcPixelSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return colourKey("VX_calcPixelSinCity", VX_TaskPre1_calcPixelSinCity, VX_Task_calcPixelSinCity,
                     VX_Task_calcPixelSinCityReduced, width, height, source, destination, params);
}

int VX_calcPixelInvSinCity(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return colourKey("VX_calcPixelInvSinCity", VX_TaskPre1_calcPixelInvSinCity, VX_Task_calcPixelInvSinCity,
                     VX_Task_calcPixelInvSinCityReduced, width, height, source, destination, params);
}

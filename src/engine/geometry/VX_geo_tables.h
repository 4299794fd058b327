// Table pre-passes and lookups shared by the filters that turn, wave and
// curve: a sine (or cosine) over one period of 65535 steps read with 65536
// angle units per turn, and a luminance curve from six points.
#pragma once

#include "VX_params.h"
#include "geometry/VX_geo_frame.h"
#include "image/VX_spline.h"

#include <cmath>

constexpr float VX_GEO_PI = 3.14159274f;
// Angle units per radian: 65536 per turn.
constexpr float VX_GEO_ANGLE_UNITS = 10430.378f;

// table[i] = sin (or cos) of i / 65535 of a turn, for i0 <= i < i1.
inline void VX_geoFillSine(float* table, int i0, int i1)
{
    for (int i = i0; i < i1; ++i)
        table[i] = std::sin(float(i) / 65535.0f * 2.0f * VX_GEO_PI);
}

inline void VX_geoFillCosine(float* table, int i0, int i1)
{
    for (int i = i0; i < i1; ++i)
        table[i] = std::cos(float(i) / 65535.0f * 2.0f * VX_GEO_PI);
}

// Sine and cosine of phi (radians) from a sine table: the sine at the low 16
// bits of trunc(phi x units), the cosine a quarter turn further.
inline void VX_geoSineCosine(const float* sine, float phi, float& s, float& c)
{
    const size_t n = VX_geoWrapIndex(phi * VX_GEO_ANGLE_UNITS);
    s = sine[n];
    c = sine[(n + 16384) & 0xFFFF];
}

// table[i] for i0 <= i < i1: the curve of parameter row `row` (x in the even,
// y in the odd elements) at i / 65535, clamped to 0..1.
inline void VX_geoFillCurve(float* table, int i0, int i1, const VX_Params* params, int row)
{
    const float* q = params->p[row];
    VX_cubicSplineTable(i0, i1, table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9], q[11]);
}

// The preview scaling factor as a divisor of angles per pixel; one that is
// not positive (or no number) counts as the full size.
inline float VX_geoPreviewScale(const VX_Params* params)
{
    return params && params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
}

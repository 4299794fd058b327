// Gradation curves: the natural cubic spline through six points whose first
// and last x are fixed at -0.01 and 1.01, its coefficients for the parameter
// block, its lookup tables, and the polynomial interpolants of the same family.
#pragma once

#include "VX_defs.h"

struct VX_Params;

// Fills a, b, c, d and xp of the block (seven entries each, index 0 outside the curve).
void VX_cubicSplineCoefficients(VX_Params* params, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                                float y2, float y3, float y4, float y5, float y6);
// table[i] for start <= i < end: the curve at i / 65535, clamped to 0..1.
void VX_cubicSplineTable(int start, int end, float* table, float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6);
// The same as 16-bit values: 0 below 0, 65535 from 1 on, else trunc(value * 65535).
void VX_cubicSplineTableUShort(int start, int end, uint16_t* table, float x1, float x2, float x3, float x4, float x5,
                               float x6, float y1, float y2, float y3, float y4, float y5, float y6);
// The curve at x; clamped to 0..1 when clip is not 0 (a flat curve returns y1 as it is).
float VX_cubicSpline(int clip, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                     float y3, float y4, float y5, float y6);
// Lagrange polynomial through the six points as given, clamped to 0..1.
float VX_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6);
// Neighbouring quadratics blended by the distance to their knot, clamped to 0..1; 0 outside x1..x6.
float VX_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6);
// Lagrange polynomial through n points, not clamped; 0 for n <= 0. A point whose x
// repeats an earlier one is left out instead of dividing by zero.
float VX_NptLagrangePolynom(int n, const float* xs, const float* ys, float x);

// Small helpers every operator shares: scalar and vector arithmetic in single
// precision, colour-space conversions, the colour circle, the seeded random
// generators, the 16-bit sorts and the curves through N points.
#pragma once

#include "VX_defs.h"

// Three floats passed by value, read as (x, y, z) or as (r, g, b).
struct float3 {
    float x;
    float y;
    float z;
};

extern "C" {

// ---- Scalars and vectors
float VX_fabs(float x);
// Rounds half away from zero by truncating x +/- 0.5.
int VX_f2int(float x);
void VX_swapf(float* a, float* b);
float VX_min(float a, float b);
float VX_max(float a, float b);
int VX_imin(int a, int b);
int VX_imax(int a, int b);
// 1, 0 or -1 (also -1 for NaN).
float VX_sign(float x);
// A NaN x stays NaN.
float VX_clamp(float x, float lo, float hi);
// hi already when x reaches hi.
int VX_iclamp(int x, int lo, int hi);
float VX_dot(float3 a, float3 b);
// Luminance with the current weights VX_LuminanzConv.
float VX_dotLum(float3 c);
float VX_length(float3 v);
// The zero vector becomes the normalised grey diagonal.
float3 VX_normalize(float3 v);
// Texel of a three-float (tex2D) or one-float (val2D) picture, coordinates clamped to it.
float3 VX_tex2D(const float* buffer, float x, float y, float w, float h);
float VX_val2D(const float* buffer, float x, float y, float w, float h);
float VX_sqrt(float x);
float VX_pow(float x, float y);
float VX_exp(float x);
float VX_log(float x);
float VX_log10(float x);
float VX_log2(float x);
float VX_logb(float x, float b);
float VX_floor(float x);
float VX_ceil(float x);
float VX_sin(float x);
float VX_cos(float x);
float VX_tan(float x);
float VX_asin(float x);
float VX_acos(float x);
float VX_atan(float x);
float VX_sinh(float x);
float VX_cosh(float x);
float VX_tanh(float x);

// ---- Colour circle: x to the right, y downwards, both 0..1; white centre, black rim.
void VX_UI_PostoRGB(float* r, float* g, float* b, float x, float y);
void VX_UI_RGBtoPos(float* x, float* y, float r, float g, float b);

// ---- Colour spaces (colours 0..1, hue 0..1)
void VX_UI_RGBtoHSV(float* h, float* s, float* v, float r, float g, float b);
void VX_UI_HSVtoRGB(float* r, float* g, float* b, float h, float s, float v);
void VX_UI_RGBtoHSL(float* h, float* s, float* l, float r, float g, float b);
void VX_UI_HSLtoRGB(float* r, float* g, float* b, float h, float s, float l);
float VX_hue2rgb(float p, float q, float t);
// Squared 0..1 white values of a colour temperature; each output may be null.
void VX_UI_GetRGBFromTemperatur(float* r, float* g, float* b, float kelvin);
// White-balance factors: those of the temperature, or for a negative temperature the
// squared channel averages measured on the w x h 16-bit RGB picture.
void VX_UI_GetWhiteValue(const uint16_t* picture, float* r, float* g, float* b, float kelvin, float w, float h);
// Weight 0..1 of a colour against a hue and saturation range with a soft margin.
float VX_CM_GetColorIntensityFromRGB(int invert, int debug, float r, float g, float b, float hueLow, float hueHigh,
                                     float satLow, float satHigh, float reserved, float softness);

// ---- Random generators (0..32767); their states are engine settings.
int VX_rand();
void VX_UI_SetNewRandomSeed();
int VX_ArrayRand(int i);
int VX_randXY(int x, int y);

// ---- 16-bit sorts, ascending
// [first, last] inclusive; short ranges finish with the insertion sort.
void VX_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int last);
// [first, end) with end exclusive.
void VX_UI_insertionSort_ushort_single(unsigned short* values, int first, int end);
// [lo, hi] inclusive.
void VX_UI_quickSort_ushort_single(unsigned short* values, int lo, int hi);
int VX_partition_ushort_single(unsigned short* values, int lo, int hi);

// ---- Curves through N points (xs ascending), never below 0; the cubic curve uses at most
// the first VX_NPTSPLINE_MAXPOINTS points (its working arrays are on the stack).
#define VX_NPTSPLINE_MAXPOINTS 503
float VX_CubicNPtSpline(int n, const float* xs, const float* ys, float x);
void VX_CubicNPtSplineTable(int count, float* out, int n, const float* xs, const float* ys, float from, float to);
float VX_LagrangeNPtSpline(int n, const float* xs, const float* ys, float x);
void VX_LagrangeNPtSplineTable(int count, float* out, int n, const float* xs, const float* ys, float from, float to);

} // extern "C"

// Natural cubic spline through the points X[1..n], Y[1..n] (1-based arrays):
// fills b[1..n], c[1..n], d[1..n] so that segment k is
// Y[k] + b[k] t + c[k] t^2 + d[k] t^3, t = x - X[k]; the last point's segment is flat.
// With `tableThirds` set the thirds are taken as the factor 0.333333 instead of a division by 3.
void VX_naturalCubicCoefficients(int n, const float* X, const float* Y, float* b, float* c, float* d, bool tableThirds);

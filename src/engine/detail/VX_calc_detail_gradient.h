// Detail filters built on gradients and directions: the gradient map and
// blend tasks other drivers post, gradient soften and gradient HD sharpen,
// directional and gradient sharpening, colour noise and banding removal.
// Every driver turns one 16-bit RGB picture into another of the same size
// (6 bytes per pixel) and returns 0, -1 when a buffer cannot be had
// (destination untouched) or -2 for a null picture or parameter block.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"
#include "local/VX_local_frame.h"

#include <cstdint>

struct VX_Params;

#define VX_GRADIENT_DRIVER(Name)                                                                                       \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- Gradient map and blend tasks
// A driver fills a VX_GradientTaskV, points its TaskFuncParams at it (paramsv)
// and at its parameter block, fills the weight rows and posts the tasks in row bands.

// The widest gradient window: the weight rows hold offsets -50..50.
constexpr int VX_GRADIENT_MAX_RADIUS = 50;

struct VX_GradientTaskV : VX_LocalTaskV {
    float gradexponent = 1.0f;           // exponent of the power table
    float* lumfloatpic = nullptr;        // luminance 0..1, one float per pixel
    const uint16_t* gradpic = nullptr;   // the map that weights a blend
    const uint16_t* effectpic = nullptr; // the second picture of a blend
};

// The window weights of radius r (held to 1..50) in localexp: w(j) =
// sign(j) r / (|j| + 1) at index 50 + j and |w(j)| at 1051 + j, j = -r..r,
// and 0 for the offsets beyond r up to +-50.
void VX_GradientWeightRows(int r);
inline const float* VX_GradientSignedWeights() { return localexp + VX_GRADIENT_MAX_RADIUS; }
inline const float* VX_GradientWeightMagnitudes() { return localexp + VX_LOCALEXP_SIDE + VX_GRADIENT_MAX_RADIUS; }

// Table pre-pass over an index range: VX_temp_table[i] = (i / 65535)^gradexponent.
void VX_TaskPre1_calcPixelGradient(TaskFuncParams t);
// Rows [y0, y1) of `source` as luminance 0..1 (the engine's 14-bit weights) into lumfloatpic.
void VX_TaskPre2_calcPixelGradient(TaskFuncParams t);
// Rows [y0, y1) of the 16-bit map in `dest`: the power curve at the gradient
// magnitude (plain) or at one minus it (inverted), radius `kernelsize`.
void VX_Task_calcPixelCalcGradient(TaskFuncParams t);
void VX_Task_calcPixelCalcInvertedGradient(TaskFuncParams t);
// Rows [y0, y1) of `dest`: `source` mixed with `effectpic` by gradpic x strength;
// the full form finishes by layer mode, opacity and the region shapes of geometryRow.
void VX_Taskblend_calcPixelGradient(TaskFuncParams t);
void VX_Taskblend_calcPixelGradientReduced(TaskFuncParams t);

// ---- Gradient soften and gradient HD sharpen
VX_GRADIENT_DRIVER(GradientSoften);
VX_GRADIENT_DRIVER(GradientHDSharpen);
// The window radius max(1, trunc(50 x p[0][0] x previewscalingfactor x
// unit_kernel_multiplier)), held to 50, and the mask curve exponents.
int VX_GradientBlendRadius(const VX_Params* params);
float VX_GradientSoftenExponent(float p1);
float VX_GradientSharpenExponent(float p1);

// ---- Directional sharpen
struct VX_DirSharpenTaskV : VX_LocalTaskV {
    float px1 = 0.0f, py1 = 0.0f, px2 = 0.0f, py2 = 0.0f; // the two points in pixels
};
// The sampling line of a run, the same for every pixel: start offset, length
// L, spacing unit h, budget l, per-sample advance and number of samples.
struct VX_DirSharpenLine {
    float ox = 0.0f, oy = 0.0f;
    int L = 0, h = 1, l = 1, n = 1;
    float m = 1.0f; // h / l: the line mean is sum x m
    float stepx = 0.0f, stepy = 0.0f;
};
VX_DirSharpenLine VX_DirSharpenLineOf(float dx, float dy, float previewscalingfactor);
VX_GRADIENT_DRIVER(DirSharpen);
void VX_TaskPre1_calcPixelDirSharpen(TaskFuncParams t);
void VX_Task_calcPixelDirSharpen(TaskFuncParams t);

// ---- Gradient sharpen
struct VX_GradientSharpenTaskV : VX_LocalTaskV {
    float changeprotect = 0.0f;
    float detailweight = 0.0f;
    float lumshare = 0.0f;
};
// The values the driver makes of its rows: kernelsize trunc(24 p0 ps) + 1,
// strength 4 sqrt(p1), the total box radius of the gradient luminance
// max(3, trunc(0.75 width trunc(100 p2) / 100)) and the three weights.
struct VX_GradientSharpenSettings {
    int kernelsize = 1;
    float strength = 0.0f;
    int blurradius = 3;
    float changeprotect = 0.0f, detailweight = 0.0f, lumshare = 0.0f;
};
VX_GradientSharpenSettings VX_GradientSharpenSettingsOf(const VX_Params* params, int width);
VX_GRADIENT_DRIVER(GradientSharpen);
void VX_TaskPre2_calcPixelGradientSharpen(TaskFuncParams t);
void VX_Task_calcPixelGradientSharpen(TaskFuncParams t);
void VX_Task_calcPixelGradientSharpenReduced(TaskFuncParams t);

// ---- Colour noise and banding removal (rows: radius, strength, spline,
// combo, region shapes)
VX_GRADIENT_DRIVER(DeNoiseColor);
VX_GRADIENT_DRIVER(DeNoiseBanding);
// Colour noise radius trunc(50 p0 / 3 x previewscalingfactor x unit_kernel_multiplier)
// with its own steps: 1, 2, 3 up to radius 3, else 4 with the radius rounded down to a multiple of 4.
VX_LocalRadius VX_DeNoiseColorRadius(const VX_Params* params);
void VX_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseColor(TaskFuncParams t);
void VX_TaskPre3_calcPixelDeNoiseColor(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseColor(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseColorReduced(TaskFuncParams t);
void VX_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseBanding(TaskFuncParams t);
void VX_TaskPre3_calcPixelDeNoiseBanding(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseBanding(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams t);

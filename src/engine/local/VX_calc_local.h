// Local tone, smoothing and neighbourhood de-noise operators: engine side.
// Every driver turns one 16-bit RGB picture into another of the same size
// (6 bytes per pixel) and returns 0, -1 when a buffer cannot be had
// (destination untouched) or -2 for a null picture or parameter block.
// Source and destination may be the same buffer.
#pragma once

#include "VX_defs.h"
#include "VX_math.h"
#include "kernelthreads.h"
#include "local/VX_calc_local_soft.h"

struct VX_Params;

#define VX_LOCAL_DRIVER(Name)                                                                                          \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Edge-preserving smoothing: a distance- and luminance-weighted neighbourhood mean.
VX_LOCAL_DRIVER(ImageSmooth);
VX_LOCAL_DRIVER(ChannelSmooth);
void VX_TaskPre1_calcPixelImageSmooth(TaskFuncParams t);
void VX_TaskPre2_calcPixelImageSmooth(TaskFuncParams t);
void VX_TaskPre3_calcPixelImageSmooth(TaskFuncParams t);
void VX_Task_calcPixelImageSmooth(TaskFuncParams t);
void VX_Task_calcPixelImageSmoothReduced_split(TaskFuncParams t);
void VX_TaskPre1_calcPixelChannelSmooth(TaskFuncParams t);
void VX_TaskPre2_calcPixelChannelSmooth(TaskFuncParams t);
void VX_TaskPre3_calcPixelChannelSmooth(TaskFuncParams t);
void VX_Task_calcPixelChannelSmooth(TaskFuncParams t);
void VX_Task_calcPixelChannelSmoothReduced_split(TaskFuncParams t);

// Colour-selective smoothing: the edge-preserving smoothing applied where the
// neighbourhood's colour proportions match a target colour (two names, one filter).
VX_LOCAL_DRIVER(ColorSmooth);
VX_LOCAL_DRIVER(SkySmooth);
void VX_TaskPre1_calcPixelColorSmooth(TaskFuncParams t);
void VX_TaskPre2_calcPixelColorSmooth(TaskFuncParams t);
void VX_TaskPre3_calcPixelColorSmooth(TaskFuncParams t);
void VX_Task_calcPixelColorSmooth(TaskFuncParams t);
void VX_Task_calcPixelColorSmoothReduced_split(TaskFuncParams t);
void VX_TaskPre1_calcPixelSkySmooth(TaskFuncParams t);
void VX_TaskPre2_calcPixelSkySmooth(TaskFuncParams t);
void VX_TaskPre3_calcPixelSkySmooth(TaskFuncParams t);
void VX_Task_calcPixelSkySmooth(TaskFuncParams t);
void VX_Task_calcPixelSkySmoothReduced_split(TaskFuncParams t);
// Index of the colour-weight curve at colour distance D, trunc((1 - 0.33333 D) x 65535)
// taken to its low 16 bits, and the weight (index / 65535)^24 found there.
int VX_ColorSmoothIndex(float D);
float VX_ColorSmoothWeight(float D);

// Gaussian smoothing: four box-blur passes of radius a^1.3 x 0.48 x the smaller side.
VX_LOCAL_DRIVER(GaussSmooth);
void VX_Task_calcPixelGaussSmooth(TaskFuncParams t);
void VX_Task_calcPixelGaussSmoothReduced(TaskFuncParams t);
// The blur radius trunc(a^1.3 x min(width, height) x 0.48); NaN and negative amounts give 0.
int VX_GaussSmoothRadius(float amount, int width, int height);

// Min-max de-noise over the 3 x 3 neighbourhood.
VX_LOCAL_DRIVER(DeNoiseMinMax);
void VX_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseMinMax(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams t);
// The min-max limiter of strength s: K = 1 + (1 - s^4) x 10, a = s^0.25.
struct VX_MinMaxLimiter {
    float K;
    float a;
};
VX_MinMaxLimiter VX_MinMaxLimiterOf(float s);
// The limiter gain of a pixel of luminance lc whose neighbourhood (centre included)
// has the largest luminance P, the smallest Q and the luminance sum `sum`, with
// w = 0.111111 / (lc + 0.001): 1 for a black pixel, an even neighbourhood or a
// range of at least 1 / K of full scale; towards the mean brightness in between.
float VX_calcMinMaxGain(int lc, int P, int Q, int sum, float w, const VX_MinMaxLimiter& limiter);

// Combined pre-pass of the exposure conversion: flat-area smoothing, dark-area
// step, white balance and two colour matrices.
VX_LOCAL_DRIVER(CombinedPrePass);
void VX_Task_calcPixelCombinedPrePass(TaskFuncParams t);

// Local contrast against an edge-preserving neighbourhood mean, weighted by a
// detail mask of a de-noised copy; the masked form takes the mask from the user.
VX_LOCAL_DRIVER(LocalContrast);
VX_LOCAL_DRIVER(MaskLocalContrast);
void VX_TaskPre1_calcPixelLocalContrast(TaskFuncParams t);
void VX_TaskPre2_calcPixelLocalContrast(TaskFuncParams t);
void VX_TaskPre3_calcPixelLocalContrast(TaskFuncParams t);
void VX_Task_calcPixelLocalContrast(TaskFuncParams t);
void VX_Task_calcPixelLocalContrastReduced_split(TaskFuncParams t);
void VX_TaskPre1_calcPixelMaskLocalContrast(TaskFuncParams t);
void VX_TaskPre3_calcPixelMaskLocalContrast(TaskFuncParams t);
void VX_Task_calcPixelMaskLocalContrast(TaskFuncParams t);
void VX_Task_calcPixelMaskLocalContrastReduced_split(TaskFuncParams t);
// Strength of the stored slider value: -1.25 at 0, 0 at 0.25, 7.5 at 1.
float VX_LocalContrastStrength(float p1);
// The masked form's mask settings of rows 3 to 6.
struct VX_LocalContrastMask {
    float offset = 0.0f;    // brightness shift -1..1
    float smoothing = 0.0f; // blur radius in pixels
    int invert = 0;
    int show = 0; // display weight, 16384 = the mask alone
};
VX_LocalContrastMask VX_LocalContrastMaskOf(const VX_Params* params);

// Highlight protection: repeated per-pixel pull-down of bright pixels with a
// colour-keeping logarithmic curve mixed in by the cube of the luminance.
VX_LOCAL_DRIVER(HighlightProtect);
void VX_TaskPre1_calcPixelHighlightProtect(TaskFuncParams t);
void VX_Task_calcPixelHighlightProtect(TaskFuncParams t);
struct VX_HighlightProtectCurve {
    int passes = 1;     // at least one
    float power = 0.0f; // exponent P of ln(1 + x)^P
    float norm = 1.0f;  // 1 / ln(2)^P
};
VX_HighlightProtectCurve VX_HighlightProtectCurveOf(const VX_Params* params);
// One pass over one pixel with protection weight w and the curve table.
float3 VX_HighlightProtectPixel(float3 c, float lumr, float lumg, float lumb, float w, const float* curve);

// Chroma balance: luminance-keeping damping steps, a channel curve and a
// renormalisation to the channel sum, blended by the masking spline.
VX_LOCAL_DRIVER(BalanceChroma);
void VX_TaskPre1_calcPixelBalanceChroma(TaskFuncParams t);
void VX_Task_calcPixelBalanceChroma(TaskFuncParams t);
void VX_Task_calcPixelBalanceChromaReduced(TaskFuncParams t);
struct VX_BalanceChromaSettings {
    float a = 0.0f;      // damping
    int steps = 1;       // 1..20
    float gamma = 1.25f; // curve exponent 1.25 + 0.75 a N
    float norm = 1.0f;   // 1 / ln(2)^gamma
};
VX_BalanceChromaSettings VX_BalanceChromaSettingsOf(const VX_Params* params);
float3 VX_BalanceChromaPixel(float3 c0, float lumr, float lumg, float lumb, float a, int steps, const float* curve,
                             const float* mask);

// Light and shadow: highlight and shadow clips, then power curves for the
// lights and the shadows; the colour form keeps each pixel's channel sum.
VX_LOCAL_DRIVER(LightShadow);
VX_LOCAL_DRIVER(ColorLightShadow);
// Iteration form on the caller's buffers (scratch: width x height values,
// colmap: 3 x width x height); no clip steps; 0 without writing when either is null.
int VX_ITER_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params, unsigned short* scratch,
                                 unsigned short* colmap);
void VX_TaskPre1_calcPixelLightShadow(TaskFuncParams t);
void VX_TaskPre165535_calcPixelLightShadow(TaskFuncParams t);
void VX_Task_calcPixelLightShadow(TaskFuncParams t);
void VX_Task_calcPixelLightShadowReduced(TaskFuncParams t);
void VX_ITER_Task_calcPixelLightShadow(TaskFuncParams t);
void VX_ITER_Task_calcPixelLightShadowReduced(TaskFuncParams t);
void VX_TaskPre1_calcPixelColorLightShadow(TaskFuncParams t);
void VX_Task_calcPixelColorLightShadow(TaskFuncParams t);
void VX_Task_calcPixelColorLightShadowReduced(TaskFuncParams t);
struct VX_LightShadowSettings {
    float cliplights = 1.0f;   // 0.5 .. 1
    float clipshadows = 0.0f;  // 0 .. 0.5
    float lightspower = 1.0f;  // a; the lights curve is x^(a^2)
    float shadowspower = 1.0f; // b
};
VX_LightShadowSettings VX_LightShadowSettingsOf(const VX_Params* params);
// The colour form's two curve exponents, 0.025 .. 6.25.
void VX_ColorLightShadowPowers(const VX_Params* params, float* lights, float* shadows);

// Composite tone filters run other filters on a copy of their block.
VX_LOCAL_DRIVER(DynamicLuminance);
VX_LOCAL_DRIVER(DoubleDynamicLuminance);
VX_LOCAL_DRIVER(ReduceFog);
// Writes its curve into row 0 of the block it is given: callers that keep
// their settings hand it a copy.
VX_LOCAL_DRIVER(HistogramEqualize);
void VX_Task_calcPixelDynamicLuminance(TaskFuncParams t);
void VX_Task_calcPixelReduceFog(TaskFuncParams t);
void VX_Task_calcPixelFlattenLuminance(TaskFuncParams t);
// Lays a composite's result over the source with `task` by the caller's layer
// row and region shapes, or copies it where nothing blends.
void VX_LocalFinishComposite(VX_Params* params, int comboRow, int geometryRow, int width, int height,
                             const uint16_t* source, uint16_t* destination, const uint16_t* result, size_t bytes,
                             VX_TaskFunc task);
// The six curve heights at 0, 0.2 .. 1 of intensity and compression.
void VX_DynamicLuminancePoints(float intensity, float compression, float y[6]);
// The six curve heights that move the straight line towards the picture's
// equalising curve by the strength in p[0][0].
void VX_HistogramEqualizeCurve(const uint16_t* source, int width, int height, const VX_Params* params, float y[6]);

#undef VX_LOCAL_DRIVER

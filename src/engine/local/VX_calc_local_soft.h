// Soft-map filters (soft contrast, soft detail, luminance contrast, soft
// contour, intensive glow, edge light), highlight recovery, aura and flatten
// luminance: engine side. Drivers take the arguments of every operator driver
// and return 0, -1 when a buffer cannot be had (destination untouched) or -2
// for a null picture or parameter block.
//
// The soft filters and the highlight recovery rewrite the destination in
// place and never read the source argument.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

#include <cstdint>

struct VX_Params;

#define VX_SOFT_DRIVER(Name)                                                                                           \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- Soft contrast, soft detail, luminance contrast

VX_SOFT_DRIVER(SoftContrast);
VX_SOFT_DRIVER(SoftDetail);
VX_SOFT_DRIVER(LuminanceContrast);
// Iteration forms on the caller's buffers: soft map (width x height values),
// colour map (3 x width x height) and blur scratch (width x height values).
// -1 without writing for a missing buffer (soft contrast: map or colour map;
// soft detail: any of the three; soft detail still reports its progress end).
int VX_ITER_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params, short* softmap,
                                  unsigned short* colmap, short* scratch);
int VX_ITER_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params, short* softmap,
                                unsigned short* colmap, short* scratch);
void VX_TaskPre1_calcPixelSoftContrast(TaskFuncParams t);
void VX_TaskPre2_calcPixelSoftContrast(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftContrast(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams t);
void VX_TaskPre1_calcPixelSoftDetail(TaskFuncParams t);
void VX_TaskPre2_calcPixelSoftDetail(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftDetail(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams t);
void VX_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams t);
void VX_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams t);
void VX_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams t);
void VX_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams t);
void VX_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t);

// Blur size of the soft map: K = 2 trunc(x); NaN and x <= 0 give 0.
int VX_SoftKernelSize(float x);
// The overlay factor of luminance L against the blurred map value D (0..1)
// with factor weight a: max(0, 1 - a + O / (0.001 + L) x a).
float VX_SoftFactor(float L, float D, float a);

// ---- Soft contour, intensive glow, edge light

VX_SOFT_DRIVER(SoftContour);
VX_SOFT_DRIVER(SoftRGBContrast);
VX_SOFT_DRIVER(SoftBorderlight);
void VX_TaskPre1_calcPixelSoftContour(TaskFuncParams t);
void VX_TaskPre2_calcPixelSoftContour(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftContour(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams t);
void VX_TaskPre1_calcPixelSoftRGBContrast(TaskFuncParams t);
void VX_TaskPre2_calcPixelSoftRGBContrast(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftRGBContrast(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftRGBContrastReduced(TaskFuncParams t);
void VX_TaskPre1_calcPixelSoftBorderlight(TaskFuncParams t);
void VX_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams t);
void VX_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams t);
// The contour map value of pixel (x, y): 16384 on flat ground, 1 or 32767
// by the sign of its 7 x 7 slope, inverted (32766, 16383, 0) on request.
int VX_SoftContourValue(const uint16_t* picture, int width, int height, int x, int y, bool inverted);

// ---- Highlight recovery

VX_SOFT_DRIVER(HighlightRecover);
void VX_TaskPre1_calcPixelHighlightRecover(TaskFuncParams t);
void VX_TaskPre2_calcPixelHighlightRecover(TaskFuncParams t);
void VX_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams t);
void VX_TaskMerge_calcPixelHighlightRecover(TaskFuncParams t);
// One recovery step of channel value C at fixed-point strength e (0..16383)
// and brightness weight v (0..16384), with the square table of the run.
inline int VX_HighlightRecoverChannel(int C, int e, int v, const int* square)
{
    return ((16384 - v) * C + v * (((16384 - e) * C + e * square[C]) >> 14)) >> 14;
}

// ---- Aura

VX_SOFT_DRIVER(GaussAura);
int VX_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The iteration form: the caller's blurred copy (3 x width x height values)
// and blur scratch of the same size; -1 without writing when either is missing.
int VX_ITER_calcPixelGaussAura_SoftenIterations(int passes, unsigned width, unsigned height, unsigned short* source,
                                                unsigned short* destination, unsigned srcBpp, unsigned dstBpp,
                                                VX_Params* params, unsigned short* blurred, unsigned short* scratch);
int VX_ITER_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params,
                                    unsigned short* blurred, unsigned short* scratch);
// The by-name form: the aura on a copy of the block, so that the operator
// stack keeps its stored settings.
int VX_calcPixelGaussAuraOnCopy(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params);
void VX_TaskPre1_calcPixelGaussAura(TaskFuncParams t);
void VX_Task_calcPixelGaussAura(TaskFuncParams t);
void VX_Task_calcPixelGaussAuraReduced(TaskFuncParams t);

// ---- Flatten luminance

VX_SOFT_DRIVER(FlattenLuminance);
void VX_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams t);
void VX_Task2_calcPixelFlattenLuminance(TaskFuncParams t);
// Fills entries 0..65535 of VX_itemp_table with the luminance window of
// colour luminance yc, strength q and width t (weights 0..16383).
void VX_table_calcPixelFlattenLuminance(float yc, float q, float t);

#undef VX_SOFT_DRIVER

// Bilateral de-noise, de-noise recovery, the three edge enhancers and the
// average and iterative de-noise: engine side. Every driver turns one 16-bit
// RGB picture into another of the same size (6 bytes per pixel) and returns 0,
// -1 when a buffer cannot be had (destination untouched) or -2 for a null
// picture or parameter block. Source and destination may be the same buffer,
// except for the recovery, which reads the destination as its input.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

#include <cstdint>

struct VX_Params;

#define VX_BILATERAL_DRIVER(Name)                                                                                      \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Variance de-noise: flat areas go to their bilateral mean colour, pixels of a
// strongly differing neighbourhood keep theirs.
VX_BILATERAL_DRIVER(DeNoiseVariance);
void VX_TaskPre1_calcPixelDeNoiseVariance(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseVariance(TaskFuncParams t);
void VX_TaskPre3_calcPixelDeNoiseVariance(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseVariance(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseVarianceReduced_split(TaskFuncParams t);

// De-noise recovery: run with the unfiltered picture as source and the
// de-noised picture as destination; brings the unfiltered luminance back
// where the de-noised picture still varies.
VX_BILATERAL_DRIVER(DeNoiseRecover);
void VX_TaskPre1_calcPixelDeNoiseRecover(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseRecover(TaskFuncParams t);
void VX_TaskPre3_calcPixelDeNoiseRecover(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseRecover(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseRecoverReduced(TaskFuncParams t);

// Edge enhancer ("Kantenverstärker"): macro detail scales the colour, micro
// detail adds along the colour direction.
VX_BILATERAL_DRIVER(Enhance);
void VX_TaskPre1_calcPixelEnhance(TaskFuncParams t);
void VX_TaskPre2_calcPixelEnhance(TaskFuncParams t);
void VX_TaskPre3_calcPixelEnhance(TaskFuncParams t);
void VX_Task_calcPixelEnhance(TaskFuncParams t);
void VX_Task_calcPixelEnhanceReduced_split(TaskFuncParams t);

// Colour enhancer: the edge enhancer where the pixel's hue is near a chosen colour.
VX_BILATERAL_DRIVER(ColorEnhance);
void VX_TaskPre1_calcPixelColorEnhance(TaskFuncParams t);
void VX_TaskPre2_calcPixelColorEnhance(TaskFuncParams t);
void VX_TaskPre3_calcPixelColorEnhance(TaskFuncParams t);
void VX_Task_calcPixelColorEnhance(TaskFuncParams t);
void VX_Task_calcPixelColorEnhanceReduced_split(TaskFuncParams t);

// Artwork enhancer: the pixel scaled by one plus the powered differences
// between its neighbourhood's bilateral mean luminance and the neighbours.
VX_BILATERAL_DRIVER(ArtworkEnhance);
void VX_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams t);
void VX_TaskPre2_calcPixelArtworkEnhance(TaskFuncParams t);
void VX_TaskPre3_calcPixelArtworkEnhance(TaskFuncParams t);
void VX_Task_calcPixelArtworkEnhance(TaskFuncParams t);
void VX_Task_calcPixelArtworkEnhanceReduced_split(TaskFuncParams t);

// Luminance-weighted 3 x 3 average.
VX_BILATERAL_DRIVER(DeNoiseAverage);
void VX_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseAverage(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams t);

// Sub-average of the post-processing sub-passes: a 3 x 3 box mean mixed in by
// an amount that shrinks where the pixel's luminance stands out.
VX_BILATERAL_DRIVER(SubDeNoiseAverage);
void VX_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t);
void VX_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams t);

// Iterative de-noise: one variance pass, then the min-max limiter with falling
// strength, laid over the source by layer mode, opacity and region shapes.
VX_BILATERAL_DRIVER(DeNoiseIterative);
void VX_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseIterative(TaskFuncParams t);
void VX_Task_blendPixelDeNoiseIterative(TaskFuncParams t);

#undef VX_BILATERAL_DRIVER

// ---- Values the drivers derive from their rows (tests pin them)

// Radius, loop step and spatial-weight scale of one bilateral driver run.
struct VX_BilateralKernel {
    int radius;   // 1..500
    int step;     // sampling step of the grid
    float factor; // localexp index per squared distance
};
// Variance: trunc(50 x p0 x scale), step 1; recovery: the same cut to a multiple of 4, step 4;
// the enhancers: 500 x p0 x scale with the loop step of the block (artwork with the scale 65535 / r^2).
VX_BilateralKernel VX_BilateralVarianceKernel(const VX_Params* params);
VX_BilateralKernel VX_BilateralRecoverKernel(const VX_Params* params);
VX_BilateralKernel VX_BilateralEnhanceKernel(const VX_Params* params, bool artwork);

// Iterations of the iterative de-noise for the iterations control I: trunc(9 I + 1), 1..10.
int VX_DeNoiseIterativeCount(float I);
// Limiter strength of iteration i of n: 0.99 L (1 - i / n).
float VX_DeNoiseIterativeStrength(float L, int i, int n);

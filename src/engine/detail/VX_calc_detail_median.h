// Detail filters: median and gap-fill de-noise, flatten de-noise, erode and
// dilate, artefact removal. Every driver turns one 16-bit RGB picture into
// another of the same size (6 bytes per pixel) and returns 0, -1 when a
// buffer cannot be had (destination untouched) or -2 for a null picture or
// parameter block. Source and destination may be the same buffer.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

#include <cstdint>

struct VX_Params;

#define VX_DETAIL_MEDIAN_DRIVER(Name)                                                                                  \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- Median de-noise ("Entrauschen (Median)"): the per-channel median of the
// 3 x 3 neighbourhood, mixed into the pixel by the strength and the curve.
VX_DETAIL_MEDIAN_DRIVER(DeNoiseMedian);
void VX_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseMedian(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams t);

// ---- Gap-fill de-noise: passes of falling strength that fill pixels whose
// 3 x 3 luminance spread lies in a band with a mix of mean and median.
VX_DETAIL_MEDIAN_DRIVER(DeNoiseGapfill);
void VX_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseGapfill(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams t);
void VX_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams t);

// The exact median of nine values (a fixed compare-exchange network).
int VX_Median9(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8);

// ---- Flatten de-noise: even areas move to their neighbourhood's mean luminance.
VX_DETAIL_MEDIAN_DRIVER(DeNoiseFlatten);
void VX_TaskPre1_calcPixelDeNoiseFlatten(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseFlatten(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseFlatten(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseFlattenReduced_split(TaskFuncParams t);

// ---- Erode and dilate: a pixel moves toward the weighted mean of the darker
// (erode) or brighter (dilate) pixels of its 3 x 3 neighbourhood, repeatedly.
VX_DETAIL_MEDIAN_DRIVER(Erode);
VX_DETAIL_MEDIAN_DRIVER(Dilate);
void VX_TaskPre1_calcPixelErode(TaskFuncParams t);
void VX_TaskPre2_calcPixelErode(TaskFuncParams t);
void VX_Task_calcPixelErodeReduced(TaskFuncParams t);
void VX_TaskLayer_calcPixelErode(TaskFuncParams t);
void VX_TaskPre1_calcPixelDilate(TaskFuncParams t);
void VX_TaskPre2_calcPixelDilate(TaskFuncParams t);
void VX_Task_calcPixelDilateReduced(TaskFuncParams t);
void VX_TaskLayer_calcPixelDilate(TaskFuncParams t);

// Number of iterations of erode and dilate for the iteration control p0: trunc(9 p0 + 1.01), at least 1.
int VX_ErodeIterations(float p0);

// ---- Artefact removal: a multi-scale smoothing of even areas, then a
// re-quantisation with the error passed on by the receivers' flatness. Works
// on the picture in the destination; the source argument is not read.
VX_DETAIL_MEDIAN_DRIVER(RemoveArtifacts);
void VX_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams t);

// The level count Q of the quantisation control q (held to 0..1): (1 - q^0.001) x 65521 + 14.
float VX_ArtifactLevelCount(float q);
// The second stage alone, on the driver's thread: re-quantises `smoothed` (S)
// to Q levels with the error passed on by `flat` (F), finishing into `picture`.
void VX_RemoveArtifactsQuantise(int width, int height, uint16_t* picture, uint16_t* smoothed, const uint16_t* flat,
                                VX_Params* params);

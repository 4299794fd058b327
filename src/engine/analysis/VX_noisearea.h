// Noise measured in the flat areas of a picture: a search that keeps the flat
// cells of a grid as rectangles with a category from 1 (flattest) to 7, a
// display that dims everything outside the chosen rectangles, and estimates
// that measure the noise inside them (or over the whole picture with larger
// kernels when there are none).
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

#define VX_NOISEGRID_MAX 3000

// The process-wide noise grid; edges are fractions of the picture size.
extern int NoiseGridam;
extern int NoiseGridk[VX_NOISEGRID_MAX];
extern float NoiseGridx1[VX_NOISEGRID_MAX];
extern float NoiseGridx2[VX_NOISEGRID_MAX];
extern float NoiseGridy1[VX_NOISEGRID_MAX];
extern float NoiseGridy2[VX_NOISEGRID_MAX];
extern float NoiseGridv[VX_NOISEGRID_MAX];
extern int NoiseGridkmin;
extern int NoiseGridkspread;
// Total of the last multi-kernel estimate's bands.
extern float VarianceSum;

void VX_UI_FindBestDeNoiseRectangles(int width, int height, const uint16_t* picture);
void VX_UI_ShowDeNoiseRectangles(int width, int height, uint16_t* picture);
// De-noise value from 0 to 1.999, weighted by the rectangles' categories.
float VX_MT_GetOptimizeDeNoiseValue(int width, int height, const uint16_t* picture, int step);
// Whole-picture estimate with a 3 x 3, 5 x 5 or 7 x 7 noise kernel.
float VX_MT_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* picture, int step, int kernelSize);
// Noise of the columns [xs, xe) and rows [ys, ye), inside a one-pixel margin.
float VX_CalcOptimizeDeNoiseValuePattern3x3(int xs, int xe, int ys, int ye, int width, int height, int step,
                                            const uint16_t* picture);

void VX_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams t);
void VX_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void VX_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void VX_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void VX_task1_ShowDeNoiseRectangles(TaskFuncParams t);
void VX_task2_ShowDeNoiseRectangles(TaskFuncParams t);

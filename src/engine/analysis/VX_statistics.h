// Quick numbers about a picture (averages, extremes, quantiles, border colour)
// and the histogram picture of the histogram displays. Pictures are RGB48
// unless stated; luminances use the current weights VX_LuminanzConv; results
// are 0..1 (value / 65535) unless stated.
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

// Average luminance over every fourth row and column; 0 for a null picture.
float VX_UI_GetAverageLuminance(const uint16_t* pic, float w, float h);
// Exact average luminance over every pixel; 0 for a null picture.
float VX_UI_GetAverageLuminanceFull(const uint16_t* pic, float w, float h);
// The same on the task pool.
float VX_MT_GetAverageLuminanceFull(const uint16_t* pic, float w, float h);
// Average luminance and average R, G, B into the non-null outputs.
void VX_MT_GetAverageLumRGBFull(const uint16_t* pic, float* lum, float* r, float* g, float* b, float w, float h);
void VX_task_GetAverageLuminanceFull(TaskFuncParams p);
void VX_task_GetAverageLumRGBFull(TaskFuncParams p);

// Smallest (from 100000000) or largest (from 0) luminance of a float RGB picture.
float VX_GetMinLuminance(const float* pic, float w, float h);
float VX_GetMaxLuminance(const float* pic, float w, float h);

// Minimum and maximum luminance in 14-bit fixed point. A null or empty
// picture reports a minimum of about 2 and a maximum of 0.
void VX_UI_GetMinMaxLuminance(const uint16_t* pic, float* min, float* max, float w, float h);
// The minimum only over pixels brighter than black.
void VX_UI_GetMinMaxLuminanceNoBlack(const uint16_t* pic, float* min, float* max, float w, float h);
// Minimum over luminances >= fraction, maximum over luminances <= 1 - fraction.
void VX_UI_GetMinMaxLuminancePercent(const uint16_t* pic, float* min, float* max, float fraction, float w, float h);
// Minimum and maximum of (R + G + B) / 196605.
void VX_UI_EstimateMinMaxLuminance(const uint16_t* pic, float* min, float* max, float w, float h);

// Average R, G and B over every fourth row and column.
void VX_GetWhiteValueFromPicture(const uint16_t* pic, float* r, float* g, float* b, float w, float h);
// Luminance average weighted towards the midtones.
float VX_UI_GetAverageMidtoneLuminanceFull(const uint16_t* pic, float w, float h);
// Root-mean-square distance of the sampled luminances from `target`.
float VX_UI_GetAverageLuminanceDistance(const uint16_t* pic, float w, float h, float target);

// Luminances (steps of 1/16384) below which the fractions q1, q2, q3 of the
// pixels sampled every `step` rows and columns lie; 0 for a quantile not reached.
void VX_UI_CalcHistogramPercentil(const uint16_t* pic, int w, int h, float* p1, float* p2, float* p3, float q1,
                                  float q2, float q3, int step);

// Average 8-bit colour of the border bands of an ARGB picture.
void VX_UI_GetBorderColorFromBuffer(int w, int h, const uint32_t* pic, uint8_t* r, uint8_t* g, uint8_t* b);

// Histogram picture of `bins` columns and `outH` rows into an ARGB buffer
// whose rows are `pitch` words apart. 0 on success, -2 for a null buffer or
// picture, or sizes below 5 bins / 5 rows; -1 when its arrays cannot be had.
int VX_UI_calcHistogram(const uint16_t* pic, uint32_t* out, int pitch, int w, int h, int bins, int outH, int showLum,
                        int showR, int showG, int showB, int cumulative, int fullGrid);

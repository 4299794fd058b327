// The optimisation assistant's measures of a 16-bit RGB picture: noise,
// sharpness, gamma, colour and contrast estimates, and quality measures of
// the same family. None changes the picture.
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

float VX_UI_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* picture, int step);
float VX_UI_CalcOptimizeSharpenValue(int width, int height, int step, const uint16_t* picture);
float VX_UI_CalcOptimizeGammaValue(int width, int height, const uint16_t* picture);
float VX_UI_CalcOptimizeColorValue(int width, int height, const uint16_t* picture);
float VX_UI_CalcOptimizeContrastValue(int width, int height, const uint16_t* picture);

float VX_UI_CalcQualitySaturationValue(int width, int height, const uint16_t* picture, float exponent);
float VX_UI_CalcQualityColorValue(int width, int height, const uint16_t* picture);
float VX_UI_CalcQualityGammaValue(int width, int height, const uint16_t* picture);
void VX_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const uint16_t* picture, float* spread,
                                               float* median);
// De-noise quality: noise of the flat areas; sharpen quality: edge strength
// of the detailed areas. Null outputs are not computed.
void VX_UI_CalcQualityDenoiseSharpenValue(int width, int height, const uint16_t* source, uint16_t* destination,
                                          int step, int rebuild, float* denoise, float* sharpen, int log);
float VX_UI_CalcQualityDetailsValue(int width, int height, const uint16_t* picture);
float VX_UI_CalcDetailValue(int width, int height, const uint16_t* picture, int step);

void VX_task_CalcOptimizeDeNoiseValue(TaskFuncParams t);
void VX_task_CalcOptimizeSharpenValue(TaskFuncParams t);
void VX_task_CalcOptimizeGammaValue(TaskFuncParams t);
void VX_task_CalcOptimizeColorValue(TaskFuncParams t);
void VX_task_CalcQualitySaturationValue(TaskFuncParams t);
void VX_task_CalcQualityColorValue(TaskFuncParams t);
void VX_task_CalcQualityGammaValue(TaskFuncParams t);
void VX_task_CalcQualityDeNoiseValue(TaskFuncParams t);
void VX_task_CalcQualitySharpenValue(TaskFuncParams t);

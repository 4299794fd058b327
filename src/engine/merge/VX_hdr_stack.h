// Float fusion of a series, focus stacking, calibration frames and stack sums,
// exposure optimisation of single exposures and sigma clipping of a stack.
// Included by VX_calc_hdr.h after the merge record.
#pragma once

#include <cstddef>
#include <cstdint>

struct VX_HDR_DATA;
struct VX_Params;
struct TaskFuncParams;

// ---- Float fusion
// Weight of a colour (components 0..1) under fusion metric 0..6; 0 for any other metric.
float VX_calcHDRfusionMetricValue(int metric, float r, float g, float b);
// Fuses rows [first, end) of the usable exposures into the record's FIT_RGBF
// bitmap (picture row y is scan line height - 1 - y): weighted mean, metric or
// spline integral by the engine's fusion metric and multiplier, pulled towards
// the reference's brightness where painting removed exposures, through the
// fusion sigmoid, stretched by the smallest and largest pixel mean and raised
// to the HDR gamma. Progress goes to `category`.
void VX_UI_calcHDRfusionIntegralf32toFiBitmap(VX_HDR_DATA* data, int firstRow, int endRow, int category);
// The same fusion into the 16-bit result with integer weights, no removal map
// and no stretch; records the fusion extremes like the 16-bit fusion.
void VX_UI_calcHDRfusionIntegral(VX_HDR_DATA* data, int firstRow, int endRow);
// Adds fused values to the fusion extremes EVmin, EVmin2 and EVmax (safe from parallel jobs).
void VX_HDR_RecordFusionValues(const float* values, size_t count);
// Plain weighted mean in double precision into the bitmap; prints its range and contrast.
void VX_UI_calcHDRfusionf64toFiBitmap(VX_HDR_DATA* data, int firstRow, int endRow, int category);

// ---- Focus-stacking weight operators (run by kernel name)
// Run length of the horizontal partial sums of the metric operators.
extern int FOCUS_SUM_ELEMENTS;
// Sets FOCUS_SUM_ELEMENTS for a radius: max(4, trunc(radius x 0.33 / kernel exponent)); returns it.
int SetFocusSumElements(int radius);
// Working scale of the focus operators; always 1 (every operator works at the picture's size).
float CalcFocusScaling(int width, int height, float factor);
// c / M^e for a picture of M megapixels above 1, else c.
float CalcThresholdByResolution(int width, int height, float c, float e);

#define VX_FOCUS_DRIVER_ARGS                                                                                           \
    unsigned int width, unsigned int height, uint16_t *src, uint16_t *dst, unsigned int srcBpp, unsigned int dstBpp,   \
        VX_Params *params
int VX_calcPixelHDRfocusstacklin(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstacklum(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackmce(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackmse(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackvar(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackrgb(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackpyramidmce(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackpyramidmse(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackpyramidvar(VX_FOCUS_DRIVER_ARGS);
int VX_calcPixelHDRfocusstackpyramidrgb(VX_FOCUS_DRIVER_ARGS);
#undef VX_FOCUS_DRIVER_ARGS

// The metric operators' main pass and its two alternatives (whole-window sums
// without a carried sum; the mean divided by the pixel's own luminance). Each
// writes the weights of rows y0..y1-1 from the record the last metric run
// prepared. Exposed for comparison in tests.
void VX_Task_focuscalcweightsincremental(TaskFuncParams t);
void VX_Task_focuscalcweights(TaskFuncParams t);
void VX_Task_focuscalcweights_lumweight(TaskFuncParams t);
// Runs one metric operator (0 mce, 1 mse, 2 var, 3 rgb) with `mainTask` as its
// main pass; the named operators run it with VX_Task_focuscalcweightsincremental.
int VX_HDR_FocusMetric(unsigned int width, unsigned int height, uint16_t* src, uint16_t* dst, VX_Params* params,
                       int metric, void (*mainTask)(TaskFuncParams));

// ---- Direct focus fusion: every result pixel the sharpness-weighted mean of
// the exposures (per-channel 3 x 3 sharpness).
void VX_MT_calcFusionSums(uint16_t** pictures, uint16_t* result, int width, int height, int count);
void VX_task_calcFusionSums_sharpness(TaskFuncParams t);
void VX_task_calcFusionSums_rgbsharpness(TaskFuncParams t);
void VX_task_calcFusionSums_maxsharpness(TaskFuncParams t);
void VX_task_calcFusionSums_normmaxsharpness(TaskFuncParams t);
void VX_task_calcFusionSums_normminmaxsharpness(TaskFuncParams t);
// Runs one of the five row tasks over the whole picture (the driver uses the per-channel one).
void VX_HDR_RunFusionSums(void (*task)(TaskFuncParams), uint16_t** pictures, uint16_t* result, int width, int height,
                          int count);

// ---- Stack sums and calibration frames (RGB48 pictures of one size)
// Adds every channel value to the 32-bit stack sum, without saturation. 0, -2 for a null buffer.
int VX_UI_calcAddToStack(int width, int height, uint32_t* stack, const uint16_t* picture);
// picture = max(0, picture - bias). The three calibrations return the length of their printed line.
int VX_UI_CalibrateBiasFrame(uint16_t* picture, const uint16_t* bias, int width, int height);
// Replaces pixels that are hot in the dark frame (a channel above sigma, or a
// hot direct neighbour) by the mean of the non-hot pixels of the window of
// radius s, weighted by the pixel's own luminance; max(1, iterations) passes.
int VX_UI_CalibrateDarkFrame(int iterations, uint16_t* picture, const uint16_t* dark, int width, int height, int s,
                             int sigma);
// Divides out the flat frame's brightness and colour proportions at `strength` (0 none, 1 full).
int VX_UI_CalibrateFlatFrame(uint16_t* picture, const uint16_t* flat, int width, int height, float strength);
void VX_Task_calcPixelAddToStack(TaskFuncParams t);
void VX_task_CalibrateBiasFrame(TaskFuncParams t);
void VX_taskpre_CalibrateDarkFrame(TaskFuncParams t);
void VX_task_CalibrateDarkFrame(TaskFuncParams t);
void VX_task_CalibrateFlatFrame(TaskFuncParams t);

// ---- Sigma clipping: rows firstRow..endRow-1 of `count` frames (each holding
// only the rows of the range) into three ints per pixel at the absolute row;
// mode 1 median, 2 clipping around the median, 3 around a running local mean.
// Adds the rejected samples per channel to the three counters.
void VX_MT_CalcSigmaClipping(int mode, int count, int firstRow, int endRow, int width, const uint16_t* const* frames,
                             float lowFactor, float highFactor, int* output, int* rejectedR, int* rejectedG,
                             int* rejectedB);
void VX_task_CalcSigmaClipping(TaskFuncParams t);

// ---- Exposure optimisation of one exposure (a worker job: posts no tasks)
// Exposure-value and gamma corrections of a picture by p[1][0] (0.5 unchanged).
int VX_calcOptimizeReExposePicture_ByExposureValue(int width, int height, const uint16_t* src, uint16_t* dst, void*,
                                                   void*, const VX_Params* params);
float VX_getAvgLum_OptimizeReExposePicture_ByExposureValue(int width, int height, const uint16_t* picture,
                                                           const VX_Params* params);
int VX_calcOptimizeReExposePicture_ByGammaCorrection(int width, int height, const uint16_t* src, uint16_t* dst, void*,
                                                     void*, const VX_Params* params);
// Searches the gamma correction at which a quarter-size copy of the preview
// reaches the target mid-tone luminance and applies it to both pictures in place.
int VX_UI_OptimizeSingleExpose_ByGammaCorrection(int width, int height, int previewWidth, int previewHeight,
                                                 uint16_t* full, uint16_t* ignored, float luminance, float target,
                                                 uint16_t* preview, uint16_t* ignoredPreview);

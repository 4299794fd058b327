// Local tone filters on the bilateral skeleton, image bloom and light tuner:
// engine side. Drivers as in VX_calc_local.h.
#pragma once

#include "local/VX_calc_local.h"

#define VX_LOCAL_TONE_DRIVER(Name)                                                                                     \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Colour contrast: channels pushed away from the bilateral neighbourhood mean.
VX_LOCAL_TONE_DRIVER(ColorContrast);
void VX_TaskPre1_calcPixelColorContrast(TaskFuncParams t);
void VX_TaskPre2_calcPixelColorContrast(TaskFuncParams t);
void VX_TaskPre3_calcPixelColorContrast(TaskFuncParams t);
void VX_Task_calcPixelColorContrast(TaskFuncParams t);
void VX_Task_calcPixelColorContrastReduced_split(TaskFuncParams t);

// Colour clouds: the neighbourhood's mean colour where it is flat in luminance.
VX_LOCAL_TONE_DRIVER(ColorClouds);
void VX_TaskPre1_calcPixelColorClouds(TaskFuncParams t);
void VX_TaskPre2_calcPixelColorClouds(TaskFuncParams t);
void VX_TaskPre3_calcPixelColorClouds(TaskFuncParams t);
void VX_Task_calcPixelColorClouds(TaskFuncParams t);
void VX_Task_calcPixelColorCloudsReduced_split(TaskFuncParams t);

// Local contour: brightening (or darkening) by the deviation from the mean luminance.
VX_LOCAL_TONE_DRIVER(LocalContour);
void VX_TaskPre1_calcPixelLocalContour(TaskFuncParams t);
void VX_TaskPre2_calcPixelLocalContour(TaskFuncParams t);
void VX_TaskPre3_calcPixelLocalContour(TaskFuncParams t);
void VX_Task_calcPixelLocalContour(TaskFuncParams t);
void VX_Task_calcPixelLocalContourReduced_split(TaskFuncParams t);

// Local white balance: channel gains against the neighbourhood's colour cast.
VX_LOCAL_TONE_DRIVER(LocalWhitebalance);
void VX_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams t);
void VX_TaskPre2_calcPixelLocalWhitebalance(TaskFuncParams t);
void VX_TaskPre3_calcPixelLocalWhitebalance(TaskFuncParams t);
void VX_Task_calcPixelLocalWhitebalance(TaskFuncParams t);
void VX_Task_calcPixelLocalWhitebalanceReduced_split(TaskFuncParams t);

// Veiling glare: channels pushed away from the mean by a power of the distance.
VX_LOCAL_TONE_DRIVER(VeilingGlare);
void VX_TaskPre1_calcPixelVeilingGlare(TaskFuncParams t);
void VX_TaskPre2_calcPixelVeilingGlare(TaskFuncParams t);
void VX_TaskPre3_calcPixelVeilingGlare(TaskFuncParams t);
void VX_Task_calcPixelVeilingGlare(TaskFuncParams t);
void VX_Task_calcPixelVeilingGlareReduced_split(TaskFuncParams t);

// Image bloom: a tinted, squared glow of the neighbourhood's mean luminance.
VX_LOCAL_TONE_DRIVER(ImageBloom);
void VX_TaskPre1_calcPixelImageBloom(TaskFuncParams t);
void VX_TaskPre2_calcPixelBloom(TaskFuncParams t);
void VX_TaskPre3_calcPixelImageBloom(TaskFuncParams t);
void VX_Task_calcPixelImageBloom(TaskFuncParams t);
void VX_Task_calcPixelImageBloomReduced_split(TaskFuncParams t);

// Light tuner: the colour relit by the luminance relief's slope against a light direction.
VX_LOCAL_TONE_DRIVER(LightTuner);
void VX_TaskPre1_calcPixelLightTuner(TaskFuncParams t);
void VX_TaskPre2_calcPixelLightTuner(TaskFuncParams t);
void VX_Task_calcPixelLightTuner(TaskFuncParams t);
void VX_Task_calcPixelLightTunerReduced_split(TaskFuncParams t);
// Its radius: trunc(50 x p[0][0] x previewscalingfactor x unit_kernel_multiplier),
// held to 1..50, the reach of its derivative kernel.
int VX_LightTunerRadius(const VX_Params* params);

#undef VX_LOCAL_TONE_DRIVER

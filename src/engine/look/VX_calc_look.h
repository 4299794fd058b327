// Composite filters and looks: each runs a fixed chain of other filters by
// kernel name on an intermediate picture and lays the result over the source
// with its own layer row and region shapes. Every driver takes (width,
// height, source, destination, source and destination bytes per pixel,
// parameter block) and returns a status code of VX_defs.h.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

struct VX_Params;

#define VX_LOOK_DRIVER(Name)                                                                                           \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Highlights and shadows corrected in brightness and colour cast around the
// picture's median luminance.
VX_LOOK_DRIVER(BWcorrection);
void VX_Task_calcPixelBWcorrection(TaskFuncParams tp);

// Channel and overall tone curves around a grey point, with an optional diagram.
VX_LOOK_DRIVER(ToneCalibrate);
void VX_Task_calcPixelToneCalibrate(TaskFuncParams tp);
// The curve row (x0, y0 .. x5, y5) of grey point g, signed amount d and outer strength k.
void VX_ToneCalibrateCurve(float g, float d, float k, float row[12]);

// Two 3 x 3 matrices in fixed point (picture RGB to XYZ to target RGB).
VX_LOOK_DRIVER(ColorSpaceConversion);
void VX_Task_calcPixelColorSpaceConversion(TaskFuncParams tp);

// Levels per channel: black point, white point and exponent.
VX_LOOK_DRIVER(RGBTransform);
void VX_TaskPre1_calcPixelRGBTransform(TaskFuncParams tp);
void VX_Task_calcPixelRGBTransform_reduced(TaskFuncParams tp);
void VX_Task_calcPixelRGBTransform(TaskFuncParams tp);

// Levels from the histograms, exponents searched until each channel's median
// meets the target.
VX_LOOK_DRIVER(AutoRGBTransform);
void VX_Task_calcPixelAutoRGBTransform(TaskFuncParams tp);

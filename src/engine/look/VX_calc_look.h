// Composite filters and looks: each runs a fixed chain of other filters by
// kernel name on an intermediate picture and lays the result over the source
// with its own layer row and region shapes. Every driver takes (width,
// height, source, destination, source and destination bytes per pixel,
// parameter block) and returns a status code of VX_defs.h.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

#include <cstdint>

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

// Preset looks: fixed chains of filters by kernel name (tables in VX_look_styles.cpp).
VX_LOOK_DRIVER(StyleLomo);
void VX_Task_calcPixelStyleLomo(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleHolga);
void VX_Task_calcPixelStyleHolga(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleOrton);
void VX_Task_calcPixelStyleOrton(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleLowKey);
void VX_Task_calcPixelStyleLowKey(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleHighKey);
void VX_Task_calcPixelStyleHighKey(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleLithPrint);
void VX_Task_calcPixelStyleLithPrint(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleDragan);
void VX_Task_calcPixelStyleDragan(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleCross);
void VX_Task_calcPixelStyleCross(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleInfrared);
void VX_Task_calcPixelStyleInfrared(TaskFuncParams tp);
VX_LOOK_DRIVER(StyleButtercream);
void VX_Task_calcPixelStyleButtercream(TaskFuncParams tp);
// Polariser: large-scale contrast, darker lights and midtones, then a stretch.
VX_LOOK_DRIVER(Polfilter);
void VX_Task_calcPixelPolfilter(TaskFuncParams tp);
// Season: colours of a time of the year from five key points.
VX_LOOK_DRIVER(Yeartime);
void VX_Task_calcPixelYeartime(TaskFuncParams tp);

// Indian summer: its own colour map, then bloom and grain when asked for.
VX_LOOK_DRIVER(StyleIndianSummer);
void VX_Task_calcPixelStyleIndianSummer(TaskFuncParams tp);
void VX_TaskMap_calcPixelStyleIndianSummer(TaskFuncParams tp);
// The colour map of one pixel (autumn strength a, saturation and value shifts).
void VX_IndianSummerPixel(const uint16_t* in, uint16_t* out, float a, float dS, float dV);

// Grey conversion through a colour filter wheel, and luminance weights taken
// from a picture's colours.
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

// Grey picture as if taken through a filter: hue position on the wheel
// red, yellow, green, cyan, blue, magenta (0..6, wrapping), intensity 0..1.
// Modes: 1 weighted mean, 2 maximum, 3 mid-range, 4 weighted Rec. 601.
// dst may be src; a mode outside 1..4 leaves dst unchanged.
void VX_UI_calcGreyConversion(int mode, const uint16_t* src, uint16_t* dst, int width, int height, float hue,
                              float intensity);

// Derives the engine's luminance weights from the mid-tones of a picture
// (neutral 1/3 each for a null picture or unusable samples). The parallel
// form samples every second pixel of every second row, the serial form
// every fourth of every fourth.
void VX_UI_SetLuminanceRGBFromBuffer(const uint16_t* picture, int width, int height, int parallel);

void VX_task_calcGreyConversionMode1(TaskFuncParams t);
void VX_task_calcGreyConversionMode2(TaskFuncParams t);
void VX_task_calcGreyConversionMode3(TaskFuncParams t);
void VX_task_calcGreyConversionMode4(TaskFuncParams t);
void VX_task_SetLuminanceRGBFromBuffer(TaskFuncParams t);

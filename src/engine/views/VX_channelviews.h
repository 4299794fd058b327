// Channel views (luminance, one channel as grey, colour direction, signed
// difference around mid-grey) and the HSL blends that colour a target picture
// with a second picture's colours. All work in place on RGB48 pictures, on
// the task pool; a null picture or a size of 0 or less leaves everything as it is.
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

// Every channel becomes the luminance under the engine's weights (clipped to 16 bits).
void VX_UI_ChannelConvertLuminance(uint16_t* picture, int width, int height);
// The named channel is copied into the other two.
void VX_UI_ChannelConvertRedLuminance(uint16_t* picture, int width, int height);
void VX_UI_ChannelConvertGreenLuminance(uint16_t* picture, int width, int height);
void VX_UI_ChannelConvertBlueLuminance(uint16_t* picture, int width, int height);
// Each pixel scaled to its colour direction of length 65535; black becomes 37836 grey.
void VX_UI_ChannelConvertColorMap(uint16_t* picture, int width, int height);
// The first picture becomes (curve(second - first) >> 1) + 32767, the curve being
// x^(1 - 0.75 * strength) on 0..65535, built into VX_itemp_table first. A NaN
// strength leaves the picture unchanged.
void VX_UI_ChannelConvertDifference(uint16_t* first, const uint16_t* second, int width, int height, float strength);
// Colours `target` by `colour`, mixed by strength: type 0 takes hue and saturation
// with the target's green as value, types 1 to 4 scale the colour to the target's
// brightness (green, mean, Rec. 709 luma, squared length, length). Other types and
// a NaN strength leave the target; results are clipped to 0..65535.
void VX_UI_HslBlend(int width, int height, const uint16_t* colour, uint16_t* target, int type, float strength);

void VX_task_ChannelConvertLuminance(TaskFuncParams t);
void VX_task_ChannelConvertRedLuminance(TaskFuncParams t);
void VX_task_ChannelConvertGreenLuminance(TaskFuncParams t);
void VX_task_ChannelConvertBlueLuminance(TaskFuncParams t);
void VX_task_ChannelConvertColorMap(TaskFuncParams t);
void VX_TaskPre_ChannelConvertDifference(TaskFuncParams t);
void VX_task_ChannelConvertDifference(TaskFuncParams t);
void VX_task_HslBlend(TaskFuncParams t);
void VX_task_HslBlend2(TaskFuncParams t);
void VX_task_HslBlend3(TaskFuncParams t);
void VX_task_HslBlend4(TaskFuncParams t);
void VX_task_HslBlend5(TaskFuncParams t);

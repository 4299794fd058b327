// Turning pictures over in place (flip: upside down, mirror: left to right) and
// free rotation about a centre with zoom and twist.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

// In place, over the task pool. A pending calculation cancel does not leave the
// picture half turned: rows the pool did not run are turned on the calling thread.
void VX_MT_FlipImageBuffer_ushort3(uint16_t* pic, int w, int h);
void VX_MT_MirrorImageBuffer_ushort3(uint16_t* pic, int w, int h);
void VX_MT_FlipImageBuffer_uchar(uint8_t* buf, int w, int h);
void VX_MT_MirrorImageBuffer_uchar(uint8_t* buf, int w, int h);

// Resamples an RGB48 picture rotated about (centreX * w, centreY * h).
// turn: whole turns, 0.5 = none; twist: 0.5 = none, otherwise the angle grows
// with the distance from the centre; zoom: the radius is divided by 1 + zoom.
// seamless = 0 gives black outside the source, 1 tiles it. The destination may be
// the source. Returns 0, -1 when the working buffer cannot be allocated, -2 for a
// null picture, -99 for a size below 1. Uses the engine's shared float table for sines.
int VX_UI_RotateBuffer(int w, int h, const uint16_t* src, uint16_t* dst, int seamless, float turn, float twist,
                       float zoom, float centreX, float centreY);

// Tasks of the functions above.
void VX_MT_task_FlipImageBuffer_ushort3(TaskFuncParams p);
void VX_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams p);
void VX_MT_task_FlipImageBuffer_uchar(TaskFuncParams p);
void VX_MT_task_MirrorImageBuffer_uchar(TaskFuncParams p);
void VX_TaskPre1_RotateBuffer(TaskFuncParams p);
void VX_Task_RotateBuffer(TaskFuncParams p);
void VX_Task_RotateBufferSeemless(TaskFuncParams p);

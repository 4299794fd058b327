// Detail filters: sharpening by the local min-max range (Sharpen, SubSharpen)
// and by a point-spread kernel that the picture's own self-similarity
// estimates (KernelSharpen on the luminance, KernelRGBSharpen per channel).
// Every driver takes (width, height, source, destination, source and
// destination bytes per pixel, parameter block), works on interleaved 16-bit
// RGB and returns a status code of VX_defs.h: 0, -2 for a null picture or
// block, -1 when a work buffer cannot be had (the destination is then
// untouched). Source and destination may be one picture.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

#include <cstdint>

struct VX_Params;

#define VX_DETAIL_KERNEL_DRIVER(Name)                                                                                  \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- Local min-max sharpening

// Stretches each pixel between the darkest and brightest luminance of its
// 3 x 3 block: strength row 0, curve row 1, layer row 2, region shapes row 3.
VX_DETAIL_KERNEL_DRIVER(Sharpen);
// The tone-mapping iterations' form: strength row 0, neighbourhood weight
// row 1, region shapes row 2; no layer step.
VX_DETAIL_KERNEL_DRIVER(SubSharpen);

void VX_TaskPre1_calcPixelSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelSubSharpen(TaskFuncParams t);
void VX_Task_calcPixelSharpen(TaskFuncParams t);
void VX_Task_calcPixelSharpenReduced(TaskFuncParams t);
void VX_Task_calcPixelSubSharpen(TaskFuncParams t);
void VX_Task_calcPixelSubSharpenReduced(TaskFuncParams t);

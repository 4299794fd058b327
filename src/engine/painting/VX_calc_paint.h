// Painting and graphic-effect operators: engine side.
#pragma once

#include "VX_defs.h"

struct VX_Params;

// Draws a Mandelbrot picture in one colour over black; returns 0.
int VX_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);

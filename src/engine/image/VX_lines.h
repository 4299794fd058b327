// Straight lines of one colour into RGB48 pictures and into ARGB8888 pictures
// with a row stride.
#pragma once

#include "VX_defs.h"

// The colour channels are taken as unsigned 16-bit (-1 means 65535); the end
// points are pixel coordinates. Points outside the picture are skipped.
// All return -2 for a null picture and 0 otherwise.
int VX_lineToBuffer(uint16_t* pic, int w, int h, int R, int G, int B, float x0, float y0, float x1, float y1);
int VX_lineToBuffer3x3(uint16_t* pic, int w, int h, int R, int G, int B, float x0, float y0, float x1, float y1);
int VX_lineToBufferOpacity(uint16_t* pic, int w, int h, int R, int G, int B, float x0, float y0, float x1, float y1,
                           float opacity);

// Thin line into an ARGB8888 picture whose rows are `pitch` words apart; at
// most h points are drawn.
int VX_lineToArgbPitchBuffer(uint32_t* dst, int pitch, int w, int h, int red, int green, float x0, float y0, float x1,
                             float y1, int blue);

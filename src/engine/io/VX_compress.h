// Size-preserving transform of RGB48 exposure pictures that makes the
// project side files compress better. The flag bits are the project's
// "SaveMode" value:
//   2  row-delta coding of halved channel values (drops the lowest bit)
//   1  byte planes (lossless)
//   4  channel planes with 8 x 8 block DCT (rounding of the transform)
//   8  as 4, then the coefficients grouped by frequency (zig-zag order)
// Encoding applies the set stages in the order 2, 1, 4, 8; decoding applies
// the inverses in the order 8, 4, 1, 2. Other bits are ignored.
#pragma once

#include "VX_defs.h"

#define VX_COMPRESS_DELTA 2
#define VX_COMPRESS_BYTEPLANES 1
#define VX_COMPRESS_DCT 4
#define VX_COMPRESS_DCT_ZIGZAG 8

// Zig-zag order of the 64 coefficient positions: column and row of position j.
extern const int VX_ZigZagX[64];
extern const int VX_ZigZagY[64];

// Both work in place on width x height RGB48 pixels and keep the byte size.
// Result: 0, -2 for a null picture, -99 for a negative size, -1 when the work
// buffer of a planar stage cannot be had; on -1 the picture is left untouched.
int VX_UI_ConvertToCompress(unsigned short* picture, int width, int height, int flags);
int VX_UI_ConvertFromCompress(unsigned short* picture, int width, int height, int flags);

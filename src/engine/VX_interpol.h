// Point samplers: read an interleaved picture at a fractional position and
// interpolate bilinearly in 14-bit fixed point (16384 = 1.0). Integral
// coordinates address pixel centres: a sample at (i, j) returns pixel (i, j).
//
// The integer part of a coordinate is its truncation toward zero and the
// fraction is taken before any edge rule, so a coordinate between -1 and 0
// extrapolates from pixels 0 and 1. Edge rules:
//   clamp    - columns and rows are limited to the picture;
//   wrap     - "Seemless" members tile the picture in both directions;
//   unsigned - "ui64" members send a coordinate of -1 or less to the last column/row;
//   black    - "BlackBorder" gives zeros from the last column/row on and left/above 0.
//
// Float results are the 16-bit value times 1/65535; 8-bit sources come out on the
// 16-bit scale (value * 256), so 8-bit 255 gives 65280. Width and height must be
// at least 1. All functions are reentrant and allocate nothing.
#pragma once

#include "VX_defs.h"

struct VX_float3 {
    float r;
    float g;
    float b;
};

struct VX_float2 {
    float r;
    float g;
};

// ---- RGB48 pictures, clamp rule, linear weights
VX_float3 VX_tex2D16intBilinear(int w, int h, const uint16_t* pic, float x, float y);
float VX_tex2D16intBilinearR(int w, int h, const uint16_t* pic, float x, float y);
float VX_tex2D16intBilinearG(int w, int h, const uint16_t* pic, float x, float y);
float VX_tex2D16intBilinearB(int w, int h, const uint16_t* pic, float x, float y);
void VX_tex2D16intBilinearToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y);
// Adds the sample to the caller's sums.
void VX_tex2D16intBilinearAddToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y);
// Unsigned 16-bit results keep the low 16 bits of the interpolated value.
void VX_tex2D16intBilinearToUShort(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, uint16_t* b, float x,
                                   float y);
void VX_tex2D16intBilinearToUShortRG(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, float x, float y);
void VX_tex2D16intBilinearToUShortBlackBorder(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, uint16_t* b,
                                              float x, float y);
int VX_tex2D16intBilinearGreenToInt(int w, int h, const uint16_t* pic, float x, float y);
// (m - mean)^2 with m = (blue + (red + green)) * 0.3333 of the float sample.
float VX_tex2D16intBilinearAddVar(int w, int h, const uint16_t* pic, float mean, float x, float y);

// ---- one-channel 16-bit picture
float VX_tex2D16ushortBilinearGrey(int w, int h, const uint16_t* grey, float x, float y);

// ---- 8-bit RGB textures, clamp rule
VX_float3 VX_tex2D8intBilinear(int w, int h, const uint8_t* pic, float x, float y);
VX_float2 VX_tex2D8intBilinearRG(int w, int h, const uint8_t* pic, float x, float y);
int VX_tex2D8intBilinearGreenToInt(int w, int h, const uint8_t* pic, float x, float y);

// ---- wrap rule
VX_float3 VX_tex2D16intBilinearSeemless(int w, int h, const uint16_t* pic, float x, float y);
void VX_tex2D16intBilinearSeemlessToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y);
float VX_tex2D16intBilinearSeemlessG(int w, int h, const uint16_t* pic, float x, float y);
// Red and blue only; the middle member is 0.
VX_float3 VX_tex2D16intBilinearSeemlessRB(int w, int h, const uint16_t* pic, float x, float y);
VX_float3 VX_tex2D8intBilinearSeemless(int w, int h, const uint8_t* pic, float x, float y);
float VX_tex2D8intBilinearSeemlessG(int w, int h, const uint8_t* pic, float x, float y);
int VX_tex2D8intBilinearSeemlessGToInt(int w, int h, const uint8_t* pic, float x, float y);
VX_float3 VX_tex2D8intBilinearSeemlessRB(int w, int h, const uint8_t* pic, float x, float y);
// Samples two 8-bit RGB buffers of the same size at the same wrapped position:
// colourOut[0..2] receives the first, uvOut[0] and uvOut[2] channels 0 and 2 of
// the second (uvOut[1] is not touched). The "add" form adds instead of writing.
void VX_tex2D8intBilinearSeemlessRGBUV(int w, int h, const uint8_t* colour, const uint8_t* uv, float* colourOut,
                                       float* uvOut, float x, float y);
void VX_tex2D8intBilinearSeemlessRGBUVadd(int w, int h, const uint8_t* colour, const uint8_t* uv, float* colourOut,
                                          float* uvOut, float x, float y);

// ---- unsigned clamp rule
// Nearest pixel, no interpolation.
void VX_ui64_tex2D16intToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y);
void VX_ui64_tex2D16intBilinearToInt(int w, int h, const uint16_t* pic, int* r, int* g, int* b, float x, float y);

// ---- alignment resampling: weights from the calling thread's zoom table (VX_UI_CalcZoomTable must have run)
void VX_tex2D16intAlignToUShort(int w, int h, const uint16_t* pic, uint16_t* r, uint16_t* g, uint16_t* b, float x,
                                float y);
// One output row of w RGB48 pixels from source row y; column i samples x0 + dx
// accumulated i times. The clip form leaves columns outside the picture untouched.
void VX_line2D16intAlignToUShort(int w, int h, const uint16_t* pic, uint16_t* out, float x0, float dx, float y);
void VX_lineclip2D16intAlignToUShort(int w, int h, const uint16_t* pic, uint16_t* out, float x0, float dx, float y);

// Zoom remap table: w entries of four ints {left, right, weight, valid}; left and
// right are element offsets (column * 3) within a row. Entries whose column lies
// outside the picture get valid = 0 and keep their other fields.
#define VX_REMAPTABLE_FIELDS 4
void VX_calcremaptablezoomAlignToUShort(int w, int* table, float x0, float dx);
// Rows through a remap table; x0 and dx are ignored. The clip form skips invalid entries.
void VX_line2D16intAlignToUShortRemapTable(int w, int h, const uint16_t* pic, uint16_t* out, const int* table, float x0,
                                           float dx, float y);
void VX_lineclip2D16intAlignToUShortRemapTable(int w, int h, const uint16_t* pic, uint16_t* out, const int* table,
                                               float x0, float dx, float y);

// The picture of a filter's position picker: the parameter (a position, a
// line, a triangle, a gradation curve or a colour) drawn over a thumbnail of
// the current picture, and the small painting primitives on RGB48 pictures it
// is made of. Strides are in pixels; pixels outside a picture are skipped.
#pragma once

#include "VX_defs.h"

// Draws the whole picker picture into `dst` (ARGB8888, outW x outH, stride outW)
// through a 16-bit work picture in the shared scratch buffer. `values` holds the
// picker's floats: position p0, p1; line p0..p3; triangle p0..p5; curve six
// points x, y; colour position p0, p1 and colour p2..p4. Exactly one kind switch
// is meant to be set. Returns -2 when the work picture cannot be had (also for
// a size of 0 or less), the destination is null or a kind needs values that are
// null; else 0.
int VX_UI_positionBox(int srcW, int srcH, const uint16_t* picture, int outW, int outH, uint32_t* dst,
                      const float* values, int fillR, int fillG, int fillB, int fillSwitch, int pictureSwitch,
                      int positionSwitch, int lineSwitch, int triangleSwitch, int curveSwitch, int colourSwitch,
                      int positionStyle, int curveKind, int diagonalSwitch);
// The gradation curve through the six points of `values` (x then y) over a
// 5-division grid, three pixels thick, blue below 0 and orange-red above 1,
// with its control points. -2 for a null picture or values, else 0.
int VX_UI_paintGradationsSpline(uint16_t* picture, int width, int height, int stride, const float* values,
                                int curveKind);
// Dotted grid of n divisions: edge lines 49151, inner lines mixed half-way to it. Nothing for n <= 0.
void VX_UI_paintGrid(uint16_t* picture, int width, int height, int stride, int n);
// Square marker of radius r around (x, y), its centre kept one pixel inside the
// picture: border 16383, inside 65535.
void VX_paintPoint(int x, int y, int width, int height, int stride, int radius, uint16_t* picture);
// The same marker mixed in by opacity (0..1; NaN draws nothing).
void VX_paintPointOpacity(int x, int y, int width, int height, int stride, int radius, float opacity,
                          uint16_t* picture);
// One pixel, when it lies on the picture.
void VX_paintPixel(int x, int y, int width, int height, int stride, uint16_t* picture, int red, int green, int blue);

// Small explanatory pictures for dialogs: the colour circles, the colour field
// of the interface style window, the superquadric kernel shape, the latitude
// exponent curve and the colour temperature scale. ARGB8888 destinations have
// a row stride in words, RGB48 pictures one in pixels; nothing is written past
// a row's width, and a width or height of 0 or less (or a stride below the
// width) draws nothing.
#pragma once

#include "VX_defs.h"

// Pixel (c, r) shows the colour circle at (c / width, r / height). -2 for a null destination, else 0.
int VX_UI_argb_paintColorCircle(uint32_t* dst, int width, int height, int stride);
// The same circle as grey under the weights wr, wg, wb (clipped to a byte).
int VX_UI_argb_paintColorCircleGreyscale(uint32_t* dst, int width, int height, int stride, float wr, float wg,
                                         float wb);
// The style colour field with a 7 x 7 marker at the relative position; returns the
// field colour 0xRRGGBB under the marker, 0x5f5f5f when there is none.
int VX_UI_paintStyleColorSelect(uint32_t* dst, int width, int height, int stride, int bright, float markerX,
                                float markerY);
// Relative position of the field colour nearest to 0xRRGGBB ((0.5, 0.5) when none is near).
void VX_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float* x, float* y);
// Superquadric of exponent e (1 an ellipse, 2 a diamond) in white on the dark background with axes.
int VX_UI_argb_paintSuperquadricKernel(uint32_t* dst, int width, int height, int stride, float exponent);
// The shape alone as 65535 in an RGB48 picture.
int VX_UI_paintSuperquadricKernel(uint16_t* picture, int width, int height, int stride, float exponent);
// The area under y = t^e filled with a horizontal grey ramp, on the dark background.
int VX_UI_argb_paintOptimizeLatitudeExponent(uint32_t* dst, int width, int height, int stride, float exponent);
// The area alone in an RGB48 picture.
int VX_UI_paintOptimizeLatitudeExponent(uint16_t* picture, int width, int height, int stride, float exponent);
// Colour temperature scale from lo to hi kelvin with a five-column marker at
// `position` (0..1, NaN counts as 0); returns the temperature there, -2.0 for a
// null destination.
float VX_UI_paintColorTemperatur(uint32_t* dst, int width, int height, int stride, float lo, float hi, float position);

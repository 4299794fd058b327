// Painting and graphic-effect operators: engine side.
#pragma once

#include "VX_defs.h"

struct VX_Params;

// Draws a Mandelbrot picture in one colour over black; returns 0.
int VX_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Raises or lowers the saturation of eight colour families (red, orange,
// yellow, green, cyan, blue, magenta, pink) by rows 0 to 7 (0.5 neutral).
int VX_calcPixelColorPalette(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The same, moving the brightness the other way by half the amount.
int VX_calcPixelColorSpectrum(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The luminance as a relief lit from a movable light: colours multiplied by
// the light response. Runs in place; the painting filters close with it.
int VX_calcPixelWaxPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The same relief with every channel raised to at least the light response (a sheen).
int VX_calcPixelPlastics(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// A reflection colour added by luminance and a sharp light response.
int VX_calcPixelAddReflector(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The relief of a blurred luminance, lit like wax and pulled towards a tint.
int VX_calcPixelSoftRelief(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Pointillism: in repeated passes every pixel takes on part of the colour of
// its most vivid neighbour (brightness plus colourfulness, slightly blurred).
int VX_calcPixelPointilize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Scatter: in repeated passes every pixel takes on part of the colour of a
// seeded random pixel up to three pixels away; equal settings, equal picture.
int VX_calcPixelDissolve(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Blocks of one colour each from a fixed 16-colour palette.
int VX_calcPixelC64(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Quantises each channel and spreads the error over the neighbours; works on
// the destination (a separate source is copied there first).
int VX_calcPixelDitherFS(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Turns hue by an offset and by luminance, shifts saturation, mixed in by a luminance curve.
int VX_calcPixelPsycho(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The picture as n x n tiles, each with its own hue, brightness posterised.
int VX_calcPixelPopart(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Comic: flat log-compressed colour areas from the neighbourhood's mean, lines
// in an edge colour where the luminance differs, cut into luminance steps.
int VX_calcPixelComicPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Pencil: grey strokes where the neighbourhood differs, on white, faded in by a curve.
int VX_calcPixelPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Colour pencil: the same strokes in the pixel's own colour.
int VX_calcPixelColorPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params);

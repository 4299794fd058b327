// Painting and graphic-effect operators: engine side.
#pragma once

#include "VX_defs.h"

#include <cstddef>
#include <cstdint>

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
// Cubes drawn from a cube sprite of the texture library, each coloured from
// the picture under it, blended in by a brightness curve. -1 without the texture.
int VX_calcPixelCubify(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The picture seen through structured glass: a tiled relief texture shifts
// and shades the picture. -1 without the texture.
int VX_calcPixelGlasStruct(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Staggered round dots that darken the picture, larger where it is darker.
int VX_calcPixelHalftone(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Short slanted strokes in the picture's own colours from a fixed random
// sequence: equal settings, equal picture. Never writes a separate source.
int VX_calcPixelHatching(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Each pixel pulled towards the mean of neighbours of other luminance, as a curve says.
int VX_calcPixelDoppler(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The picture rebuilt from blocks of a theme texture (slots 540 to 542):
// -1 when the slot is empty or smaller than its 6 x 6 tile grid.
int VX_calcPixelThemeMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// The picture rebuilt from blocks cut from itself (k x k regions, mirrored and flipped).
int VX_calcPixelFotoMosaik(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Flat painting: regions of similar colour grown from seeds in rings around
// the centre, each painted with its mean colour.
int VX_calcPixelPainting(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Oil painting: regions grown on the luminance, darkest neighbour first,
// painted with their mean colour and shaded with the wax relief.
int VX_calcPixelOelbild(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Oil paint smoothing: the neighbourhood's mean where most neighbours are
// darker or most are brighter, else the pixel's own colour.
int VX_calcPixelOilpaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Brush stamps of the texture library (slots 440 to 471) in passes from
// coarse to fine; -1 when the slot is empty.
int VX_calcPixelPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Watercolour: brush stamps (slots 770 to 785) on white paper, each pass
// within its band of detail levels; -1 when the slot is empty.
int VX_calcPixelAquaPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Chalk on a board: cones of chalk from the detail, roughened by a paper
// texture (slots 510 to 513, 8-bit); -1 when the slot is empty.
int VX_calcPixelChalkPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Polygons: triangles or quadrilaterals of a jittered grid snapped to the
// strongest edges, in their mean colour. Reads its input from the
// destination (a separate source is copied there first).
int VX_calcPixelPolygonize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);

// Mosaic blocks: bw x bh pixels of 16-bit RGB, row by row. Each writes `out`
// as `in` with every channel v turned into trunc(65535 x (v / 65535)^power);
// mirror reverses the rows, flip each row's pixels, mirrorflip both.
void mosaic_gamma(int bw, int bh, const uint16_t* in, uint16_t* out, float power);
void mosaic_mirror(int bw, int bh, const uint16_t* in, uint16_t* out, float power);
void mosaic_flip(int bw, int bh, const uint16_t* in, uint16_t* out, float power);
void mosaic_mirrorflip(int bw, int bh, const uint16_t* in, uint16_t* out, float power);
// Zooms the rectangle (x0, y0)..(x1, y1) (fractions of the source's sides)
// into a block and appends its five gamma blocks (with variants == 1 also
// mirrored, flipped and both) at library position `count`; returns the new count.
int mosaic_createblock(int count, int bw, int bh, int sw, int sh, size_t blockSize, float x0, float y0, float x1,
                       float y1, const uint16_t* source, uint16_t* temporary, uint16_t* library, int variants);

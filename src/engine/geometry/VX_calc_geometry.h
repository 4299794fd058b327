// Geometry, lens and light filters: engine side. Every driver takes (width,
// height, source, destination, source and destination bytes per pixel,
// parameter block), works on interleaved 16-bit RGB and returns a status code
// of VX_defs.h. Source and destination may be one picture.
#pragma once

#include "VX_defs.h"

#include <cstdint>

struct VX_Params;

#define VX_GEOMETRY_DRIVER(Name)                                                                                       \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Darkens or brightens towards the edges around a movable centre, optionally
// tinting where the falloff is strong.
VX_GEOMETRY_DRIVER(Vignette);
// Lifts or lowers the centre and the edge by a power curve.
VX_GEOMETRY_DRIVER(CenterLight);
// A plain or rounded frame of one colour.
VX_GEOMETRY_DRIVER(Border);
// The RAW development's one resampling for lens distortion, perspective,
// rotation, zoom, keystone, stretch, aspect and shift, with an optional
// automatic zoom that leaves no empty border. Positions outside are black.
VX_GEOMETRY_DRIVER(RAWGeometry);
// Barrel or pincushion distortion about a movable centre.
VX_GEOMETRY_DRIVER(LensCorrection);
// Colour fringes pulled towards the pixel's luminance where its colour
// differs from its luminance-similar neighbours.
VX_GEOMETRY_DRIVER(ChromaticAberration);
// Lateral colour shift: each channel remapped radially by its own amount.
VX_GEOMETRY_DRIVER(ChromaticMove);
// Lateral colour correction: each channel scaled radially by its own small amount.
VX_GEOMETRY_DRIVER(ChromaticZoom);
// Rotation about a centre with zoom and a twist that grows with the distance.
VX_GEOMETRY_DRIVER(Rotate);
// Straightening by at most 10 degrees about a centre, with zoom.
VX_GEOMETRY_DRIVER(Horizon);
// Vertical and horizontal perspective correction with zoom.
VX_GEOMETRY_DRIVER(Perspective);
// Keystone and one-sided stretch in both directions; samples only inside the picture.
VX_GEOMETRY_DRIVER(Trapez);
// Cyclic shift by up to half the picture in each direction.
VX_GEOMETRY_DRIVER(Offset);
// Edge-preserving blur growing with the distance from a focus centre.
VX_GEOMETRY_DRIVER(Focus);
// Miniature look: a box blur growing with the distance from a line, then a
// colour-intensity curve that keeps each pixel's channel sum.
VX_GEOMETRY_DRIVER(TiltShift);
// A tinted fog texture laid over a band along a line, sparing bright pixels.
VX_GEOMETRY_DRIVER(TiltFog);
// Blur through the outline of a lens aperture, bright pixels weighing more.
VX_GEOMETRY_DRIVER(BokehBlur);
// The same shaped blur laid as light over the darkened picture.
VX_GEOMETRY_DRIVER(BokehLight);
// Builds the aperture mask of the bokeh filters from the rotated shape
// (tw x th RGB): the shape turned by 180 degrees as one coverage byte per
// pixel (the green high byte); from byte tw x th each row's first covered
// column (tw when none), from byte tw x (th + 1) its last (0 when none). The
// mask holds tw x (th + 2) bytes; th <= tw <= 255.
void VX_prepare_calcPixelBokehBlur(const uint16_t* shape, uint8_t* mask, int tw, int th);
void VX_prepare_calcPixelBokehLight(const uint16_t* shape, uint8_t* mask, int tw, int th);
// Streak along the direction of two points, with glow and a luminance curve.
VX_GEOMETRY_DRIVER(DirBlur);
// Box blur along rows (columns) by the horizontal (vertical) distance of two points.
VX_GEOMETRY_DRIVER(HorBlur);
VX_GEOMETRY_DRIVER(VerBlur);
// Spin blur along arcs about the picture centre.
VX_GEOMETRY_DRIVER(RadialBlur);
// Turns about a centre by an angle largest half-way out to a radius, with zoom.
VX_GEOMETRY_DRIVER(Twirl);
// Pulls content towards a centre (or pushes it away) inside a radius, with zoom.
VX_GEOMETRY_DRIVER(Magnet);
// Two crossing water waves moving with the animation counter, with bright crests.
VX_GEOMETRY_DRIVER(WaveDistort);
// Radial bulge: the distance from a centre raised to a power, with zoom.
VX_GEOMETRY_DRIVER(Airbag);
// Zoom streak towards a centre with glow, blended by a luminance curve.
VX_GEOMETRY_DRIVER(Warp);
// A grid of shaded spheres sized by each cell's brightness, on black.
VX_GEOMETRY_DRIVER(Bubble);
// One side mirrored onto the other at a vertical (horizontal) line.
VX_GEOMETRY_DRIVER(HorMirror);
VX_GEOMETRY_DRIVER(VerMirror);
// Turned copies about a centre, brightest wins, then a brightness stretch.
VX_GEOMETRY_DRIVER(Kaleidoskop);
// Water reflection below a horizon, rippled and fading with depth.
VX_GEOMETRY_DRIVER(Reflection);
// The picture shrunk about a centre inside a black frame.
VX_GEOMETRY_DRIVER(AddFrame);

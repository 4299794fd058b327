// Light, weather, texture and grain overlays: engine side. Every driver takes
// (width, height, source, destination, source and destination bytes per
// pixel, parameter block), works on interleaved 16-bit RGB and returns a
// status code of VX_defs.h: 0, or -1 when its texture slot is empty or a work
// buffer cannot be had (the destination is then untouched). Source and
// destination may be one picture.
#pragma once

#include "VX_defs.h"

struct VX_Params;

#define VX_OVERLAY_DRIVER(Name)                                                                                        \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- film grain
// Positional noise on the global seed, box-smoothed, weighted by a luminance curve.
VX_OVERLAY_DRIVER(AddGrain);
// Seeded noise built from coarse to fine levels.
VX_OVERLAY_DRIVER(FractalGrain);
// Seven layers of stamped grain textures (slots 900..917), tinted by a grain colour.
VX_OVERLAY_DRIVER(AnalogGrain);

// ---- texture structures: a tiled relief shifts and shades the picture
VX_OVERLAY_DRIVER(StructureCloth);
VX_OVERLAY_DRIVER(StructureCrack);
VX_OVERLAY_DRIVER(StructureLinen);
VX_OVERLAY_DRIVER(StructurePaper);
VX_OVERLAY_DRIVER(StructureMetal);
VX_OVERLAY_DRIVER(StructureStone);
VX_OVERLAY_DRIVER(StructureWave);
VX_OVERLAY_DRIVER(StructurePuzzle);

// ---- texture pictures laid over the whole picture
VX_OVERLAY_DRIVER(StructureVignette);
VX_OVERLAY_DRIVER(StructureProjection);
VX_OVERLAY_DRIVER(StructureFilmframe);
VX_OVERLAY_DRIVER(Flags);
VX_OVERLAY_DRIVER(Motiv);
VX_OVERLAY_DRIVER(HWMotiv);

// ---- textured light: a turned light texture placed over the picture and added as light
// Stretched over the picture, two passes with the light blurred between them.
VX_OVERLAY_DRIVER(FaultExposure);
VX_OVERLAY_DRIVER(LightBorder);
// Placed at a size around a point; the firework scatters it by a seeded offset map.
VX_OVERLAY_DRIVER(StructureGlow);
VX_OVERLAY_DRIVER(StructureFirework);
// A coloured spot from a texture curve on a fixed canvas, one additive pass.
VX_OVERLAY_DRIVER(StructureSpot);

// ---- texture tints
// Hue and saturation of a turned texture, keeping each pixel's luminance.
VX_OVERLAY_DRIVER(StructureTone);
// A light texture's colour added, then the result stretched between its darkest and brightest luminance.
VX_OVERLAY_DRIVER(StructureLight);
// A second picture (or a reduced copy of the photograph) mixed in as a double exposure.
VX_OVERLAY_DRIVER(StructureDouble);

// ---- generated light
// Superellipse discs at the light source (glow) and along its line through the centre (flare).
VX_OVERLAY_DRIVER(LensGlow);
VX_OVERLAY_DRIVER(LensFlare);
// A rainbow arc around a centre below the set point.
VX_OVERLAY_DRIVER(Regenbogen);
// A seeded night sky put into the sky-coloured upper part of the picture.
VX_OVERLAY_DRIVER(Stars);
// A moon from slot 1 lit by its phase, with a glow, added to the picture.
VX_OVERLAY_DRIVER(Moon);
// The parts of one colour glowing like neon tubes over a darkened picture.
VX_OVERLAY_DRIVER(NeonLight);
// The outlines drawn with light: edges summed over widening stages.
VX_OVERLAY_DRIVER(LightPaint);
// ---- weather and particles drawn into the picture (VX_overlay_weather.h)
VX_OVERLAY_DRIVER(Rain);
VX_OVERLAY_DRIVER(Snow);
VX_OVERLAY_DRIVER(SoapBubbles);
VX_OVERLAY_DRIVER(AirBubbles);
VX_OVERLAY_DRIVER(StructureDust);
VX_OVERLAY_DRIVER(PolarLight);
VX_OVERLAY_DRIVER(Ornament);
VX_OVERLAY_DRIVER(Flash);
// ---- streaks from the edges (VX_overlay_streak.h)
// Light streaks along the gradient added to a smoothed copy.
VX_OVERLAY_DRIVER(Kirlian);
// The picture smeared along its gradient; the fluid smear rises.
VX_OVERLAY_DRIVER(SoftKirlian);
VX_OVERLAY_DRIVER(FluidKirlian);
// Rising smoke that covers the picture with its colour.
VX_OVERLAY_DRIVER(Smoke);
// Rising flames laid over the picture sharp, then blurred.
VX_OVERLAY_DRIVER(Fire);

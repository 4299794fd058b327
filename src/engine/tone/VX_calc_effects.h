// Special-effect and monochrome filters on the per-pixel frame: engine side.
// Every driver takes (width, height, source, destination, source and
// destination bytes per pixel, parameter block) and returns a status code of
// VX_defs.h.
#pragma once

#include "tone/VX_calc_tone.h"

// Black, middle and white point at luminance percentiles, two quadratic arcs between them.
VX_TONE_DRIVER(percentbwpoint);

// Grey from the mean, weighted by six hue weights on saturated pixels.
VX_TONE_DRIVER(Greyscale);
// Local threshold to black or white against a luminance percentile of the neighbourhood.
VX_TONE_DRIVER(BlackWhite);

// One colour kept (SinCity) or removed (InvSinCity) by its direction against a key colour.
VX_TONE_DRIVER(SinCity);
VX_TONE_DRIVER(InvSinCity);

// Tint towards a tone colour under a mask curve.
VX_TONE_DRIVER(Sepia);
// Every channel inverted.
VX_TONE_DRIVER(Negative);
// Luminance quantised to steps, hue kept.
VX_TONE_DRIVER(Posterize);

// Contrast gain, desaturation and mask curve of a skipped bleach bath.
VX_TONE_DRIVER(BleachBypass);
// Red, green and blue absorbed with the depth growing down the picture.
VX_TONE_DRIVER(UnderWater);
// Red pulled towards the green-blue mean where it dominates.
VX_TONE_DRIVER(RedEyes);

// The picture restaged at another hour of the day.
VX_TONE_DRIVER(Daytime);
// The hour's night-curve exponent and light temperature (kelvin) for a time
// position 0..1; positions outside it (and NaN) are held to it.
void VX_DaytimeLight(float position, float* gamma, float* kelvin);

// Moves the processed picture (destination, overwritten) towards or away from
// the unprocessed one (source) under a mask curve.
VX_TONE_DRIVER(OriginalBlend);

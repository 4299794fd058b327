// Global colour filters: engine side. Every driver takes (width, height,
// source, destination, source and destination bytes per pixel, parameter
// block) and returns a status code of VX_defs.h.
#pragma once

#include "VX_defs.h"
#include "VX_math.h"

struct VX_Params;

#define VX_COLOUR_DRIVER(Name)                                                                                         \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Warms or cools by one power per channel from the temperature slider, kept
// to the tonal range of a mask curve.
VX_COLOUR_DRIVER(ColorTemperature);
// Bleaches towards white by a fixed fraction, kept to the mask curve's range.
VX_COLOUR_DRIVER(ColorTint);
// Channel gains from a picked colour.
VX_COLOUR_DRIVER(Whitebalance);
// Three opposing-colour sliders as channel powers.
VX_COLOUR_DRIVER(ColorBalance);
// Channels swapped pairwise by three fractions: red/green, red/blue, green/blue.
VX_COLOUR_DRIVER(ColorExchange);
// A tint whose brightness follows the pixel's luminance.
VX_COLOUR_DRIVER(ColorMix);
// Luminance weighed by a filter colour from a hue wheel, optionally decoloured.
VX_COLOUR_DRIVER(ColorFilter);
// Colour strengthened or weakened through a normalised logarithmic power curve.
VX_COLOUR_DRIVER(ColorIntensity);
// The same curve, sparing saturated pixels and hues far from blue.
VX_COLOUR_DRIVER(ColorVibrance);
// Brightness replaced by a triangle wave of the luminance.
VX_COLOUR_DRIVER(ColorSolarize);
// Hue turn, saturation and value offsets under a mask curve.
VX_COLOUR_DRIVER(HSL);
// The same changes by each pixel's likeness to a reference colour.
VX_COLOUR_DRIVER(AdjustHSL);
// A power per channel through three tables.
VX_COLOUR_DRIVER(GammaColor);
// An S-shaped contrast curve per channel.
VX_COLOUR_DRIVER(SigmoidColor);
// A gamma correction growing with the distance from a line.
VX_COLOUR_DRIVER(TiltGamma);
// A tint taking over with the distance from a line.
VX_COLOUR_DRIVER(TiltColor);
// Brightening or darkening by hue sector.
VX_COLOUR_DRIVER(HueExpose);
// Hue rotation by hue sector.
VX_COLOUR_DRIVER(HueShift);

// The exponents (red, green, blue) of a temperature slider position.
void VX_colourTemperatureExponents(float t, float exponents[3]);
// The balance exponents of the three slider positions (red, green, blue).
void VX_colourBalanceExponents(const float positions[3], float exponents[3]);
// The filter colour of a hue position (wrapped into 0..1) and an intensity position.
void VX_colourFilterColour(float hue, float intensity, float colour[3]);
// The intensity curve's exponent of a slider position.
float VX_colourIntensityExponent(float position);
// The vibrance weight J of a lifted colour under a curve exponent.
float VX_colourVibranceWeight(float exponent, const float rgb[3]);
// Hue (degrees), saturation and value (the largest channel) of a colour 0..1;
// a difference of 0 counts as 0.001, so greys get hue 0 and a small saturation.
float3 VX_colourToHSV(float3 c);
// Back to RGB (saturation above 0); a hue outside 0..360 gives `unchanged`.
float3 VX_colourFromHSV(float3 hsv, float3 unchanged);
// The same from the hue's sector (degrees / 60, 0 <= x < 6); a sector outside 0..5 gives `unchanged`.
float3 VX_colourFromHueSector(float x, float s, float v, float3 unchanged);
// The brightness gradient's gamma of a slider position.
float VX_colourTiltGamma(float position);

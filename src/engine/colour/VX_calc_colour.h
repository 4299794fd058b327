// Global colour filters: engine side. Every driver takes (width, height,
// source, destination, source and destination bytes per pixel, parameter
// block) and returns a status code of VX_defs.h.
#pragma once

#include "VX_defs.h"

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

// The exponents (red, green, blue) of a temperature slider position.
void VX_colourTemperatureExponents(float t, float exponents[3]);

// Global tone filters: engine side. Every driver takes (width, height,
// source, destination, source and destination bytes per pixel, parameter
// block) and returns a status code of VX_defs.h.
#pragma once

#include "VX_defs.h"

struct VX_Params;

#define VX_TONE_DRIVER(Name)                                                                                           \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// Black and white point stretch between lummin and lummax (as the caller set them).
VX_TONE_DRIVER(bwpoint);
// The mean of that stretch and the unprocessed value.
VX_TONE_DRIVER(halfbwpoint);
// The stretch with layer method, opacity and region shapes.
VX_TONE_DRIVER(automaticbwpoint);
// Points from two sliders; writes lummin and lummax.
VX_TONE_DRIVER(manualbwpoint);
// A black and a white point per channel; leaves the blue pair in lummin and lummax.
VX_TONE_DRIVER(ManualRGBpoint);
// Lifts the shadows towards grey (single-threaded).
VX_TONE_DRIVER(darktogrey);

// Gradation curves over the luminance.
VX_TONE_DRIVER(GradationLagrange);
VX_TONE_DRIVER(LogGradationLagrange);
VX_TONE_DRIVER(AdjustLuminance);
VX_TONE_DRIVER(ColorGradation);
VX_TONE_DRIVER(LogColorGradation);

// Exposure change with contrast recovery when darkening.
VX_TONE_DRIVER(ExposureValue);
// Exposure setting p[0][0] to p[1][0] by a per-channel power.
VX_TONE_DRIVER(ReExposePicture);
// Brightening or darkening by the pixel's luminance.
VX_TONE_DRIVER(SyntheticExposePicture);

// Shadow and light balance from the darkest and brightest pixels.
VX_TONE_DRIVER(BalanceShadowLight);
VX_TONE_DRIVER(BalanceRGBShadowLight);

// Brightness, contrast and gamma weighted by a mask curve.
VX_TONE_DRIVER(BasicTools);

// Black and white points from the picture's histogram; the weighted
// black-and-white drivers leave them in lummin and lummax.
VX_TONE_DRIVER(WeighedBW);
VX_TONE_DRIVER(HalfWeighedBW);
VX_TONE_DRIVER(WeighedRGB);

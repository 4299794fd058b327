// Non-local-means de-noise and sharpening: every output pixel is a weighted
// mean of the pixels of a diamond search window, each weighted by how closely
// the diamond patch around it matches the patch around the output pixel.
// Luminance drivers compare luminance patches (four floats R, G, B, L per
// pixel); the RGB pair compares each channel's own patches. The mask-limited
// drivers blend the filtered picture into the source through a detail mask.
// Every driver takes (width, height, source, destination, source and
// destination bytes per pixel, parameter block) and returns 0, -2 for a null
// picture or block, or -1 when a work buffer cannot be had (the destination
// is then untouched). Source and destination may be one picture.
#pragma once

#include "VX_defs.h"

#include <cstdint>

struct VX_Params;
struct TaskFuncParams;

#define VX_NLM_DRIVER(Name)                                                                                            \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- luminance patches (strength row 0, quality row 1; spline, layer and region rows below)
VX_NLM_DRIVER(DeNoiseLumHD);     // spline 2, layer 3, region shapes 4
VX_NLM_DRIVER(DeNoiseLumIterHD); // spline 3, layer 4, region shapes 5, patch radius 1 always
VX_NLM_DRIVER(DeNoiseLumUHD);    // patch radius 2, search radius 11..20
VX_NLM_DRIVER(DeNoiseLumU2HD);   // patch radius 2, search radius 1..50
VX_NLM_DRIVER(HDLumSharpen);
VX_NLM_DRIVER(UHDLumSharpen);
VX_NLM_DRIVER(U2HDLumSharpen);
// ---- per-channel patches (spline 2, layer 3, region shapes 4)
VX_NLM_DRIVER(DeNoiseHD);
VX_NLM_DRIVER(HDSharpen);
// ---- mask-limited (mask sliders rows 2..6, spline 7, layer 8, region shapes 9)
VX_NLM_DRIVER(MaskDeNoiseLumHD);
VX_NLM_DRIVER(MaskHDLumSharpen);

// The task record the drivers of this group fill before they post a pass.
struct VX_NlmTaskV {
    int sizex = 0;
    int sizey = 0;
    const uint16_t* source = nullptr;
    uint16_t* dest = nullptr;
    float* colorlumbuffer = nullptr; // R, G, B, L per pixel (luminance tasks)
    float* colorbuffer = nullptr;    // planes R, G, B (RGB tasks)
    float* scratch = nullptr;        // one slice of scratchStride floats per task of a block
    size_t scratchStride = 0;
    int patchradius = 1;         // K
    int searchradius = 1;        // L
    float patchwidth = 1.0f;     // a of the Gaussian patch weights
    float filterstrength = 0.0f; // h
    int splinerow = 2;
    int geometryrow = 4;
    int layertype = 0;
    float layeropa = 1.0f;
    // mask blend
    const uint16_t* filteredpic = nullptr;
    const uint16_t* maskpic = nullptr;
    float blendgain = 1.0f;
};

// ---- values the drivers derive from the sliders

// h = (1 - (1 - ps)^0.5) x (s^2 x ps x factor) + 0.000001; s and ps held to 0..1 (NaN as 0).
float VX_NlmFilterStrength(float strength, float previewscaling, float factor);
// trunc(9q + 0.1) held to 0..9; NaN gives 0.
int VX_NlmQualityIndex(float quality);

enum VX_NlmKind {
    VX_NLM_HD,     // patch radius {1,1,2,...}[qi], search radius qi + 1
    VX_NLM_ITERHD, // patch radius 1, search radius qi + 1
    VX_NLM_UHD,    // patch radius 2, search radius qi + 11, blocks x max(1, R / 8)
    VX_NLM_U2HD,   // patch radius 2, search radius trunc(1 + 49q + 0.001), blocks x max(1, R / 8)
};
struct VX_NlmPlan {
    int quality;      // qi
    int patchradius;  // K
    int searchradius; // R
    int blocks;
};
// The plan of a luminance driver for a width x height picture at `threads` tasks per block.
VX_NlmPlan VX_NlmLumPlan(VX_NlmKind kind, float quality, int width, int height, int threads);
// Row blocks of the RGB pair: max(1, trunc(height / (threads x 16))).
int VX_NlmRgbBlocks(int height, int threads);

// ---- tasks
void VX_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t);
void VX_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t);
void VX_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t);
void VX_Task_calcPixelHDLumSharpenk1(TaskFuncParams t);
void VX_Task_calcPixelHDLumSharpenk2(TaskFuncParams t);
void VX_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t);
void VX_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t);

void VX_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams t);
void VX_TaskPre1_calcPixelHDSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams t);
void VX_TaskPre2_calcPixelHDSharpen(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseHD(TaskFuncParams t);
void VX_Task_calcPixelDeNoiseHDReduced(TaskFuncParams t);
void VX_Task_calcPixelHDSharpen(TaskFuncParams t);
void VX_Task_calcPixelHDSharpenReduced(TaskFuncParams t);

void VX_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams t);
void VX_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams t);

// The blend of one channel: o + (((f - o) x m) >> 14) with the shift rounding
// towards minus infinity, held to 0..65535.
inline uint16_t VX_NlmBlendChannel(int o, int f, int m)
{
    // C++20 shifts a negative value arithmetically: a floor division by 16384
    const int64_t v = o + ((int64_t(f - o) * m) >> 14);
    return uint16_t(v < 0 ? 0 : v > 65535 ? 65535 : v);
}

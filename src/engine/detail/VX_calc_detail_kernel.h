// Detail filters: sharpening by the local min-max range (Sharpen, SubSharpen)
// and by a point-spread kernel that the picture's own self-similarity
// estimates (KernelSharpen on the luminance, KernelRGBSharpen per channel).
// Every driver takes (width, height, source, destination, source and
// destination bytes per pixel, parameter block), works on interleaved 16-bit
// RGB and returns a status code of VX_defs.h: 0, -2 for a null picture or
// block, -1 when a work buffer cannot be had (the destination is then
// untouched). Source and destination may be one picture.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

#include <cstdint>

struct VX_Params;

#define VX_DETAIL_KERNEL_DRIVER(Name)                                                                                  \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)

// ---- Local min-max sharpening

// Stretches each pixel between the darkest and brightest luminance of its
// 3 x 3 block: strength row 0, curve row 1, layer row 2, region shapes row 3.
VX_DETAIL_KERNEL_DRIVER(Sharpen);
// The tone-mapping iterations' form: strength row 0, neighbourhood weight
// row 1, region shapes row 2; no layer step.
VX_DETAIL_KERNEL_DRIVER(SubSharpen);

// The merge's light sharpening of its preview (the 3 x 3 stretch above)
// darkens the foot of every step by up to half the strength. Beside a sun or a
// lamp, already at the top of the range, nothing balances that on the bright
// side and the foot reads as a dark outline; a picture within the preview
// budget is saved as that preview. The merge keeps such feet: before its run,
// VX_SharpenStepFloors writes for every pixel whose block (as the stretch reads
// it, columns wrapping in panorama mode) spans at least `step` of luminance
// that block's darkest luminance, and 0 for the others; after the run,
// VX_SharpenHoldStepFloors lifts each pixel whose luminance fell below its
// floor back to it, all channels by one factor. Both take the luminance
// weights of `params` and run over row bands; a band whose rows cannot be had
// holds nothing, and one a cancelled calculation leaves out keeps the floors
// it finds, so `floors` starts as zeros. 0, -2 for a null argument, -99 for an
// empty size.
int VX_SharpenStepFloors(unsigned width, unsigned height, const unsigned short* picture, const VX_Params* params,
                         int step, unsigned short* floors);
void VX_SharpenHoldStepFloors(unsigned width, unsigned height, unsigned short* picture, const VX_Params* params,
                              const unsigned short* floors);

void VX_TaskPre1_calcPixelSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelSharpen(TaskFuncParams t);
void VX_TaskPre2_calcPixelSubSharpen(TaskFuncParams t);
void VX_Task_calcPixelSharpen(TaskFuncParams t);
void VX_Task_calcPixelSharpenReduced(TaskFuncParams t);
void VX_Task_calcPixelSubSharpen(TaskFuncParams t);
void VX_Task_calcPixelSubSharpenReduced(TaskFuncParams t);

// ---- Point-spread kernel sharpening

// Rows: 0 first kernel size, 1 kernel source and sharpness, 2 strength,
// 3 size ratio, 4 kernel coverage, 5 change damping, 6 detail weight,
// 7 layer, 8 region shapes.
VX_DETAIL_KERNEL_DRIVER(KernelSharpen);
VX_DETAIL_KERNEL_DRIVER(KernelRGBSharpen);

// Task record of the kernel sharpeners. The kernel arrays are square with
// side 2 * half + 1; the cell of row offset i and column offset j is at
// (i + half) * (2 * half + 1) + (j + half). Row arrays are indexed by i + half.
struct VX_PsfTaskV {
    int width = 0;
    int height = 0;
    int kernelsize = 1; // radius r of the current size
    int half = 0;       // half side of the kernel arrays, at least every r of the run
    int psfstep = 1;    // sampling step of the kernel estimate
    float psfmix = 0.0f;
    float strength = 0.0f;
    float changedamp = 0.0f;
    float maskweight = 0.0f;
    int channel = 0;
    int layertype = 0;
    float layeropa = 1.0f;
    int geometryRow = 8;
    const uint16_t* source = nullptr;
    uint16_t* dest = nullptr;
    uint16_t* lumpic = nullptr;
    uint16_t* detpic = nullptr;
    const uint16_t* colmap = nullptr; // adaptive luminance weights, or null
    float* psfkernel = nullptr;
    int32_t* psfkernelint = nullptr;
    int32_t* psfrowfirst = nullptr;
    int32_t* psfrowlast = nullptr;
    uint32_t* psfrowsum = nullptr; // integer weight of each kernel row
    uint32_t psftotal = 0;         // of the whole kernel
    int psffirstrow = 0;           // first and last row offset with a weight; first > last when none
    int psflastrow = -1;
};

// The size plan: sizes e0, e0 q, e0 q^2 ... (single-precision products) down
// to the first below 1.4, e0 always in it. A size whose truncation repeats
// the one before is skipped; `scales` counts the others (at least 1) and,
// when `radii` is given, the first `capacity` of their truncations land there.
struct VX_PsfScalePlan {
    int scales;
    int iterations;
};
VX_PsfScalePlan VX_PsfPlanScales(float e0, float ratio, int* radii = nullptr, int capacity = 0);
// First kernel size 1 + p[0][0] (VX_DB_size - 1) previewscalingfactor, held to 1e9; NaN gives 1.
float VX_PsfFirstSize(const VX_Params* params);
// Size ratio 0.6 p3 + 0.2, held to 0 .. 0.99 so that the plan ends; NaN counts as p3 = 0.
float VX_PsfRatio(float p3);
// Radius of a size: trunc(size) at least 1, at most a quarter of each side and VX_DB_size.
int VX_PsfRadius(int truncatedSize, int width, int height);

// Normalises the estimated kernel of radius r to 0..1 with the power, keeps
// the strongest cells (share `coverage` at the first threshold 0.95^l,
// l = 1..200, that reaches it) and builds the integer kernel (units of
// 1/255), its row extents and row sums. Returns the number of cells kept.
int VX_PsfShapeKernel(VX_PsfTaskV& v, float power, float coverage);

// Detail weight table: VX_temp_table[i] = 1 - maskweight + sqrt(i / 65535) maskweight.
void VX_TaskPre4_calcPixelKernelSharpen(TaskFuncParams t);
// One channel (`channel`) of `source` into `lumpic`.
void VX_TaskPre2_calcPixelKernelRGBSharpen(TaskFuncParams t);
// Luminance of `source` into `lumpic` (through `colmap` where one is set).
void VX_TaskPre2_calcPixelKernelSharpen(TaskFuncParams t);
// Kernel rows y0 .. y1 - 1 (as offsets y0 - r ..) of `psfkernel`: one minus the
// root mean square change of the picture under each shift, on a sparse grid.
void VX_Task_calcPixelCreatePSF(TaskFuncParams t);
// Corrections of the rows y0 .. y1 - 1, columns x = band, band + bands, ...
void VX_Task_calcPixelKernelRGBSharpen(TaskFuncParams t);
void VX_Task_calcPixelKernelRGBSharpen_reduced(TaskFuncParams t);
void VX_Task_calcPixelKernelSharpen(TaskFuncParams t);
void VX_Task_calcPixelKernelSharpen_reduced(TaskFuncParams t);
// Finishes `dest` against `source` by layer mode, opacity and region shapes.
void VX_TaskLayer_calcPixelKernelSharpen(TaskFuncParams t);

// ---- Steps of the two kernel drivers

// Kernel arrays of half side `half` into the record; false (nothing kept) when they cannot be had.
bool VX_PsfAllocKernel(VX_PsfTaskV& v, int half);
void VX_PsfFreeKernel(VX_PsfTaskV& v);
// Estimates the kernel of the given radius from `lumpic` and `detpic` (psfmix set by the caller).
void VX_PsfEstimateKernel(TaskFuncParams& tp, VX_PsfTaskV& v, int radius);
// Posts a correction task in blocks of rows, every task of a block on every
// T-th column; progress passStart + passShare x (rows done / height) of the
// operator's range after each block.
void VX_PsfRunCorrection(VX_TaskFunc task, TaskFuncParams& tp, int height, float passStart, float passShare);
// The layer stage against the unsharpened picture, when a layer mode, an
// opacity below 100 % or region shapes ask for it.
void VX_PsfRunLayer(TaskFuncParams& tp, VX_PsfTaskV& v, const VX_Params* params, const uint16_t* saved);

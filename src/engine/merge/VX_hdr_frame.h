// Shared pieces of the merge weight operators: the operator record, the
// parameter rows they read, the neighbourhood radius and sampling step, the
// neighbourhood walks, the spatial weight table and the pass schedules.
#pragma once

#include "VX_params.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// Task-parameter record of the merge weight operators (each operator source
// file keeps one file-static instance).
struct VX_HDR_OperatorV {
    int width;
    int height;
    int radius;
    int step;
    uint16_t constant; // the average operator's weight
    float daynight;
    float weightfactor;
    float bilateralpower;
    float globalev;
    const uint16_t* src;
    uint16_t* weightmap;
    uint16_t* table;
    void* work;     // per-pixel work image
    void* work2;    // second work image where an operator needs one
    int kr, kg, kb; // integer luminance coefficients
};

#define HDR_WEIGHT_POWER 3.0f

// daynight, globalev, the weight factor (2 x weight)^3 and, when
// `bilateralMul` > 0, bilateralpower = (1 - smoothing) x bilateralMul + epsilon.
void VX_HDR_ReadRows(const VX_Params* params, float bilateralMul, VX_HDR_OperatorV& rec);
// Luminance coefficients trunc(K x weight) for the integer luminance (K is 16383 or 16384).
void VX_HDR_SetLuminanceCoefficients(const VX_Params* params, int K, VX_HDR_OperatorV& rec);

// Neighbourhood size of an operator run.
struct VX_HDR_Neighbourhood {
    int radius0; // trunc(p[0][0] x maxRadius x previewscalingfactor x unit_kernel_multiplier)
    int step;    // sampling step, at least 1
    int radius;  // radius0 rounded down to a multiple of the step, 1..VX_MAX_KERNEL_HEIGHT
    bool size1;  // the smallest neighbourhood has its own task
};
// `maxRadius` is the operator family's full-slider radius (the tone mappers use VX_MAX_TM_KERNELSIZE).
VX_HDR_Neighbourhood VX_HDR_CalcNeighbourhood(const VX_Params* params, int maxRadius = VX_MAX_HDR_KERNELSIZE);

// Fills localexp for every offset within -radius..radius with
// exp(-(dx^2 + dy^2) / radius^2); with `reach` above the radius the square
// grows to -reach..reach (same formula), for kernel shapes wider than the radius.
void VX_HDR_FillLocalexp(int radius, int reach = 0);
// Largest half width of the kernel shape over the rows -radius..radius.
int VX_HDR_KernelReach(const int16_t* lx, int radius);
float VX_HDR_Localexp(int dy, int dx);

// Visits the neighbourhood of (x, y): rows dy from max(-radius, -y) to
// min(radius, height - 1 - y) in steps of `step`, in each row the columns dx
// within the half width lx[500 + dy] and inside the picture, same step.
// visit(dy, dx) is called for each offset; returns the number visited.
template <typename Visit>
inline int VX_HDR_WalkNeighbourhood(int x, int y, int width, int height, int radius, int step, const int16_t* lx,
                                    Visit&& visit)
{
    int n = 0;
    const int dyEnd = std::min(radius, height - 1 - y);
    for (int dy = std::max(-radius, -y); dy <= dyEnd; dy += step) {
        const int hw = lx[VX_MAX_KERNEL_HEIGHT + dy];
        const int dxEnd = std::min(hw, width - 1 - x);
        for (int dx = std::max(-hw, -x); dx <= dxEnd; dx += step) {
            visit(dy, dx);
            ++n;
        }
    }
    return n;
}

// Element indices of the four neighbours (x, y - 1), (x - 1, y), (x, y + 1),
// (x + 1, y), each clamped into the picture (a missing neighbour is the pixel itself).
inline void VX_HDR_Size1Neighbours(int x, int y, int width, int height, size_t out[4])
{
    const size_t w = size_t(width);
    const size_t row = size_t(y) * w;
    out[0] = size_t(y > 0 ? y - 1 : y) * w + size_t(x);
    out[1] = row + size_t(x > 0 ? x - 1 : x);
    out[2] = size_t(y < height - 1 ? y + 1 : y) * w + size_t(x);
    out[3] = row + size_t(x < width - 1 ? x + 1 : x);
}

// Pass schedules. Each posts on the file's task records `tp` and waits.
// Table pass: VX_idealThreadCount tasks over indices 0..count-1, every one posted.
void VX_HDR_RunTablePass(VX_TaskFunc task, TaskFuncParams& tp, int count);
// Preparation pass: VX_idealThreadCount x VX_idealThreadMultiplier stripes, empty ones skipped.
void VX_HDR_RunPreparationPass(VX_TaskFunc task, TaskFuncParams& tp, int height);
// Main pass: blocks of about 64 rows per worker, one wait per block, no progress message.
void VX_HDR_RunMainPass(VX_TaskFunc task, TaskFuncParams& tp, int height);

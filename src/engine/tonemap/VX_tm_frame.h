// What the local tone mappers share inside the tonemap folder: the operator
// run, the neighbourhood walk and the float/16-bit conversions.
#pragma once

#include "VX_calc_tm.h"
#include "VX_params.h"
#include "VX_tables.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

constexpr float VX_TM_K16 = 1.0f / 65535.0f;
constexpr int VX_TM_GEOMETRY_ROW = 7;

// Index into a 65536-entry table for a value 0..1: trunc(v x 65535), low 16
// bits. Values no int can hold (and NaN) give 0 instead of undefined behaviour.
inline int VX_TM_Index(float v)
{
    const float f = v * 65535.0f;
    return (f > -2.1e9f && f < 2.1e9f) ? (int(f) & 0xFFFF) : 0;
}

// A 0..1 channel as 16 bits: below 0 (and NaN) gives 0, above 1 gives 65535.
inline uint16_t VX_TM_Out(float c)
{
    if (!(c > 0.0f))
        return 0;
    if (c > 1.0f)
        return 65535;
    return uint16_t(int(c * 65535.0f));
}

inline float3 VX_TM_Colour(const uint16_t* c)
{
    return {float(c[0]) * VX_TM_K16, float(c[1]) * VX_TM_K16, float(c[2]) * VX_TM_K16};
}

inline void VX_TM_Store(uint16_t* d, float3 c)
{
    d[0] = VX_TM_Out(c.x);
    d[1] = VX_TM_Out(c.y);
    d[2] = VX_TM_Out(c.z);
}

inline float VX_TM_Localexp(int ky, int kx)
{
    return localexp[size_t(ky + VX_MAX_TM_KERNELSIZE) * VX_LOCALEXP_SIDE + size_t(kx + VX_MAX_TM_KERNELSIZE)];
}

// One operator for the common run: its pre-pass and its three stripe tasks.
struct VX_TM_Operator {
    VX_TaskFunc pre;
    VX_TaskFunc full;    // region shapes, layer blend and opacity
    VX_TaskFunc reduced; // none of those
    VX_TaskFunc size1;   // none of those, 3 x 3 neighbourhood
    bool gaussScale;     // localexp as a Gaussian of sigma kernelsize (else nearly flat)
    bool ownLumpic;      // luminance picture allocated, colour map in the shared buffer (else the reverse)
};

// The run every local tone mapper shares: radius and step, buffers, colour
// map, luminance picture, kernel table, pre-pass, power tables, stripes in
// blocks with progress. Returns 0, or -1 when a work buffer cannot be had.
int VX_TM_RunOperator(const VX_TM_Operator& op, unsigned width, unsigned height, const uint16_t* source, uint16_t* dest,
                      unsigned srcBpp, unsigned dstBpp, VX_Params* params);

// Visits the sampling grid around (x, y): row offsets ky step `step` from the
// first on-grid row inside the picture (panorama mode: from row 0 when the
// kernel reaches above it) to min(k, h - 1 - y); in each row the column
// offsets kx within the half width lx[500 + ky] (at most `reach`), inside the
// picture or, in panorama mode, wrapped around it. visit(spatial weight,
// neighbour luminance); returns the number of samples.
template <typename Visit>
inline int VX_TM_WalkNeighbourhood(int x, int y, const VX_TM_TaskParamsV& r, bool panorama, const int16_t* lx,
                                   Visit&& visit)
{
    const int w = r.sizex, h = r.sizey, k = r.kernelsize, s = r.loopstep;
    const int last = y + k >= h - 1 ? h - 1 - y : k;
    int first = -k;
    if (y - k < 0)
        first = panorama ? -y : -k + ((k - y + s - 1) / s) * s;
    int n = 0;
    for (int ky = first; ky <= last; ky += s) {
        const int hw = std::min<int>(lx[VX_MAX_TM_KERNELSIZE + ky], r.kernelreach);
        if (hw < 0)
            continue;
        const uint16_t* lumRow = r.lumpic + size_t(y + ky) * size_t(w);
        const float* expRow = localexp + size_t(ky + VX_MAX_TM_KERNELSIZE) * VX_LOCALEXP_SIDE + VX_MAX_TM_KERNELSIZE;
        if (!panorama) {
            int kx = -hw;
            if (x - hw < 0)
                kx = -hw + ((hw - x + s - 1) / s) * s;
            const int kxEnd = x + hw >= w - 1 ? w - 1 - x : hw;
            for (; kx <= kxEnd; kx += s, ++n)
                visit(expRow[kx], int(lumRow[x + kx]));
        } else {
            int col = (x - hw) % w;
            if (col < 0)
                col += w;
            const int stepCols = s % w;
            for (int kx = -hw; kx <= hw; kx += s, ++n) {
                visit(expRow[kx], int(lumRow[col]));
                col += stepCols;
                if (col >= w)
                    col -= w;
            }
        }
    }
    return n;
}

// Offsets of the 3 x 3 neighbourhood of the size-1 tasks: rows clamped into
// the picture, columns clamped or (panorama mode) wrapped.
struct VX_TM_Size1Rows {
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};
inline VX_TM_Size1Rows VX_TM_Size1RowsOf(const uint16_t* pic, int y, int w, int h)
{
    const size_t W = size_t(w);
    return {pic + size_t(y > 0 ? y - 1 : 0) * W, pic + size_t(y) * W, pic + size_t(y < h - 1 ? y + 1 : h - 1) * W};
}
inline void VX_TM_Size1Columns(int x, int w, bool panorama, int& left, int& right)
{
    if (panorama) {
        left = x > 0 ? x - 1 : w - 1;
        right = x < w - 1 ? x + 1 : 0;
    } else {
        left = x > 0 ? x - 1 : 0;
        right = x < w - 1 ? x + 1 : w - 1;
    }
}

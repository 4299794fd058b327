// The frame every neighbourhood filter runs on: the task record, radius and
// loop step, kernel weights, the kernel loops with their edge rules and
// panorama wrap, the split rows of the reduced tasks, the choice between the
// full and the reduced task and the per-pixel finishing by layer mode,
// opacity and region shapes.
#pragma once

#include "VX_geometry.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_tables.h"
#include "image/VX_layer.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// Task-parameter record of the neighbourhood filters; each filter source file
// keeps one and fills it before it posts a pass.
struct VX_LocalTaskV {
    int width = 0;
    int height = 0;
    int kernelsize = 1; // radius h after rounding
    int kernelstep = 1; // step s of the kernel loops
    int reach = 0;      // widest kernel row the loops visit, in columns
    int splitLeft = 0;  // split rows: [0, splitLeft) and [splitRight, width) keep the edge rules
    int splitRight = 0;
    float gaussfactor = 0.0f;
    float strength = 0.0f;
    int layertype = 0;
    float layeropa = 1.0f;
    int geometryRow = 0;
    int splineRow = 0;
    const uint16_t* source = nullptr;
    uint16_t* dest = nullptr;
    uint16_t* lumpic = nullptr;
    const uint16_t* blurpic = nullptr;
    const int* wrap = nullptr; // panorama mode: the column of x + dx is wrap[x + dx]; null otherwise
    bool panorama = false;     // columns wrap (filters without kernel loops)
    float smoothsharp = 0.0f;
    float smoothrgb[3] = {0.0f, 0.0f, 0.0f};
    float colrgb[3] = {0.0f, 0.0f, 0.0f};
    float smoothstrength = 0.0f;
    float darkweight = 0.0f;
    float whitevalues[3] = {1.0f, 1.0f, 1.0f};
};

// ---- Values and conversions

constexpr float VX_LOCAL_INV65535 = 1.52590219e-05f;

inline float3 VX_LocalFloat3(const uint16_t* c)
{
    return {float(c[0]) * VX_LOCAL_INV65535, float(c[1]) * VX_LOCAL_INV65535, float(c[2]) * VX_LOCAL_INV65535};
}

// A 16-bit value by truncation; NaN and values below 0 give 0, values above 65535 give 65535.
inline uint16_t VX_LocalTo16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v < 65535.0f ? uint16_t(v) : uint16_t(65535);
}

inline void VX_LocalStore(uint16_t* out, float3 c)
{
    out[0] = VX_LocalTo16(c.x * 65535.0f);
    out[1] = VX_LocalTo16(c.y * 65535.0f);
    out[2] = VX_LocalTo16(c.z * 65535.0f);
}

// Table index trunc(v x 65535) of a value held to 0..1; NaN counts as 0.
inline int VX_LocalUnitIndex(float v) { return v > 0.0f ? int(std::min(v, 1.0f) * 65535.0f) : 0; }

// Entries [first, end) of the first 65536 of VX_temp_table: ln(1 + i / 65535)^power x norm.
void VX_LocalLogPowerTable(int first, int end, float power, float norm);

// A slider value held to its travel 0..1; NaN counts as 0.
inline float VX_LocalSlider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Bytes of a width x height picture of `bpp` bytes per pixel; 0 for sizes that
// are empty or do not fit the address space.
size_t VX_LocalPictureBytes(int width, int height, size_t bpp);

// A driver's arguments: VX_ZEROPOINTER for a null picture or block, VX_OUTOFMEMORY
// for a size no buffer can hold, else VX_SUCCESS with the record emptied and
// given the picture size, and the bytes of one 16-bit RGB picture (0 for an
// empty picture: nothing to do).
int VX_LocalBeginDriver(unsigned width, unsigned height, const void* source, const void* destination,
                        const VX_Params* params, VX_LocalTaskV& v, size_t& bytes);
// Points the file's task parameters at the block and the record.
void VX_LocalBindTasks(TaskFuncParams& tp, VX_Params* params, VX_LocalTaskV& v);

// ---- Radius, weights and task choice

struct VX_LocalRadius {
    int h;             // kernelsize
    int s;             // kernelstep
    float gaussfactor; // 65535 / (2 h^2)
};
// The radius rule of the filters that scale their radius by 500.
VX_LocalRadius VX_LocalCalcRadius(const VX_Params* params);

// Widest half width lx[500 + dy] over |dy| <= h, at most VX_MAX_KERNEL_HEIGHT.
int VX_LocalKernelReach(const VX_Params* params, int h);

// Stores radius, step, gaussfactor, the reach and the split of the rows of a
// width-pixel picture in the record.
void VX_LocalSetKernel(VX_LocalTaskV& v, const VX_Params* params, const VX_LocalRadius& r);

// Layer mode trunc(p[row][0]) and opacity p[row][1] x 0.01 into the record.
void VX_LocalReadCombo(VX_LocalTaskV& v, const VX_Params* params, int row);
// The full task runs for a layer mode above 0, an opacity below 100 % or region shapes.
bool VX_LocalUsesFullTask(const VX_LocalTaskV& v, const VX_Params* params);

// Panorama column table of a run: width + 2 x reach ints, entry i = (i - reach)
// mod width. The returned pointer is already offset by reach (look up at x + dx).
struct VX_LocalWrapTable {
    int* base = nullptr;
    VX_LocalWrapTable() = default;
    VX_LocalWrapTable(const VX_LocalWrapTable&) = delete;
    VX_LocalWrapTable& operator=(const VX_LocalWrapTable&) = delete;
    ~VX_LocalWrapTable();
    // false when the table cannot be allocated
    bool build(int width, int reach, const int** wrap);
};

// The luminance plane (bytes / 3, the caller frees it), the shared scratch
// picture and, in panorama mode, the wrap table of a luminance-weighted run;
// false with nothing kept when one of them cannot be had.
bool VX_LocalTakeLuminanceAndScratch(VX_LocalTaskV& v, size_t bytes, VX_LocalWrapTable& wrap, uint16_t*& lumpic,
                                     void*& scratch);

// Kernel weight pre-pass: rows [y0, y1) of 0..2h of localexp (dy = row - h),
// columns -max(h, reach)..max(h, reach).
void VX_LocalTaskKernelWeights(TaskFuncParams t);
// Runs it over the 2h + 1 rows.
void VX_LocalRunKernelWeights(VX_TaskFunc task, TaskFuncParams& tp);
// Luminance pre-pass: rows [y0, y1) of `source` into `lumpic` (the engine's 14-bit weights).
void VX_LocalTaskLuminance(TaskFuncParams t);

// Fills the difference-table entries 65536 + k and 65536 - k of `table` with f(k).
template <class F> inline void VX_LocalFillDifference(float* table, int first, int end, F&& f)
{
    for (int k = first; k < end; ++k) {
        const float value = f(k);
        table[65536 + k] = value;
        table[65536 - k] = value;
    }
}

// The spline row of the operator over [first, end) of VX_temp2_table.
void VX_LocalSplineTable(const VX_Params* params, int row, int first, int end);

// Copies the scratch result into the destination unless a cancel is pending
// (then the scratch holds only part of a result).
void VX_LocalCopyResult(uint16_t* destination, const void* scratch, size_t bytes);

// ---- Kernel loops

enum VX_LocalCols { VX_COLS_EDGE, VX_COLS_WRAP, VX_COLS_DIRECT };

inline const float* VX_LocalWeightRow(int dy)
{
    return localexp + size_t(dy + VX_MAX_KERNEL_HEIGHT) * VX_LOCALEXP_SIDE + VX_MAX_KERNEL_HEIGHT;
}

// Row offsets [dy0, dy1] of pixel row y (step s from dy0).
inline void VX_LocalRowRange(int y, int height, int h, int s, bool panorama, int& dy0, int& dy1)
{
    dy0 = -h;
    if (panorama)
        dy0 = std::max(-h, -y);
    else if (y - h < 0)
        dy0 += (h - y + s - 1) / s * s;
    dy1 = y + h >= height - 1 ? height - 1 - y : h;
}

// Visits the kernel of pixel (x, y) as visit(yn, xn, dy, dx), with (xn, yn)
// the neighbour's position in the picture. Columns: edge rules (EDGE), the
// record's wrap table (WRAP) or direct reads where no row leaves the picture
// (DIRECT). Returns nothing; a kernel may visit no sample at all.
template <int Cols, class Visit>
inline void VX_LocalKernelLoop(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, Visit&& visit)
{
    const int s = v.kernelstep;
    int dy0, dy1;
    // Panorama rows start without stepping in every stretch of a row.
    VX_LocalRowRange(y, v.height, v.kernelsize, s, v.wrap != nullptr, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += s) {
        const int L = std::clamp(int(lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, VX_MAX_KERNEL_HEIGHT);
        int dx0 = -L;
        int dx1 = L;
        if constexpr (Cols == VX_COLS_EDGE) {
            if (x + dx0 < 0)
                dx0 += (-(x + dx0) + s - 1) / s * s;
            if (x + L >= v.width - 1)
                dx1 = v.width - 1 - x;
        }
        const int yn = y + dy;
        for (int dx = dx0; dx <= dx1; dx += s) {
            if constexpr (Cols == VX_COLS_WRAP)
                visit(yn, v.wrap[x + dx], dy, dx);
            else
                visit(yn, x + dx, dy, dx);
        }
    }
}

// Runs pixel(x, cols) over one row, cols a std::integral_constant<int, Cols>:
// every pixel with the edge rules or the wrap (split = false), or the outer
// stretches and the middle stretch with direct reads (split = true).
// Columns [from, to) with the edge rules or the wrap.
template <class Pixel> inline void VX_LocalForOuterStretch(const VX_LocalTaskV& v, int from, int to, Pixel&& pixel)
{
    using Edge = std::integral_constant<int, VX_COLS_EDGE>;
    using Wrap = std::integral_constant<int, VX_COLS_WRAP>;
    if (v.wrap)
        for (int x = from; x < to; ++x)
            pixel(x, Wrap{});
    else
        for (int x = from; x < to; ++x)
            pixel(x, Edge{});
}

// A split row with its middle stretch handed over whole, as middle(from, to).
template <class Pixel, class Middle>
inline void VX_LocalForSplitRow(const VX_LocalTaskV& v, Pixel&& pixel, Middle&& middle)
{
    VX_LocalForOuterStretch(v, 0, v.splitLeft, pixel);
    middle(v.splitLeft, v.splitRight);
    VX_LocalForOuterStretch(v, v.splitRight, v.width, pixel);
}

template <class Pixel> inline void VX_LocalForRow(const VX_LocalTaskV& v, bool split, Pixel&& pixel)
{
    using Direct = std::integral_constant<int, VX_COLS_DIRECT>;
    if (!split) {
        VX_LocalForOuterStretch(v, 0, v.width, pixel);
        return;
    }
    VX_LocalForSplitRow(v, pixel, [&](int from, int to) {
        for (int x = from; x < to; ++x)
            pixel(x, Direct{});
    });
}

// ---- Finishing of the full task

// The full task's pixel: the source as floats; where the region shapes of the
// record's geometry row leave the pixel out, the source's float form is
// stored; otherwise result(source) finished by layer mode, opacity and the
// region-shape opacity.
template <class Result>
inline void VX_LocalFullPixel(const VX_LocalTaskV& v, const VX_Params* params, int x, int y, const uint16_t* src,
                              uint16_t* out, Result&& result)
{
    const float3 c0 = VX_LocalFloat3(src);
    float a = 1.0f;
    if (params->geometry_needed) {
        a = VX_calcGeometryMethodOpacity(x, y, v.width, v.height, v.geometryRow, params);
        if (a <= 0.0f) {
            VX_LocalStore(out, c0);
            return;
        }
    }
    float3 r = result(c0);
    r = VX_calcLayerMethodOpacity(v.layertype, c0, r, v.layeropa);
    if (a < 1.0f)
        r = VX_calcGeometryMethodBlend(c0, r, a);
    VX_LocalStore(out, r);
}

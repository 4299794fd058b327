// What the non-local-means drivers of this group share: argument checks,
// the layer row, the float conversions and the column-interleaved blocks of
// the luminance passes.
#pragma once

#include "VX_geometry.h"
#include "VX_math.h"
#include "VX_params.h"
#include "detail/VX_calc_detail_nlm.h"
#include "image/VX_layer.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

constexpr float VX_NLM_INV65535 = 1.52590219e-05f;

inline const VX_NlmTaskV& VX_NlmRecord(const TaskFuncParams& t) { return *static_cast<const VX_NlmTaskV*>(t.paramsv); }

// A 16-bit value by truncation of 65535 x v; NaN and values below 0 give 0, above 1 give 65535.
inline uint16_t VX_NlmTo16(float v)
{
    const float f = v * 65535.0f;
    if (!(f > 0.0f))
        return 0;
    return f < 65535.0f ? uint16_t(f) : uint16_t(65535);
}

inline void VX_NlmStore(uint16_t* out, float3 c)
{
    out[0] = VX_NlmTo16(c.x);
    out[1] = VX_NlmTo16(c.y);
    out[2] = VX_NlmTo16(c.z);
}

// The full task's region-shape test of pixel (x, y): the opacity of the
// record's geometry row, and where it is not above 0 the pixel stored as
// its float form c0 (true: nothing else to do for it).
inline bool VX_NlmLeftOut(const VX_NlmTaskV& v, const VX_Params* params, int x, int y, float3 c0, uint16_t* out,
                          float& opacity)
{
    opacity = 1.0f;
    if (!params->geometry_needed)
        return false;
    opacity = VX_calcGeometryMethodOpacity(x, y, v.sizex, v.sizey, v.geometryrow, params);
    if (opacity > 0.0f)
        return false;
    VX_NlmStore(out, c0);
    return true;
}

// Stores a result; the full task finishes it first by layer mode, opacity
// and the region-shape opacity.
template <bool Reduced>
inline void VX_NlmFinish(const VX_NlmTaskV& v, float3 c0, float3 ce, float opacity, uint16_t* out)
{
    if constexpr (!Reduced) {
        ce = VX_calcLayerMethodOpacity(v.layertype, c0, ce, v.layeropa);
        ce = VX_calcGeometryMethodBlend(c0, ce, opacity);
    }
    VX_NlmStore(out, ce);
}

// The mask blend: the integer gain trunc(256 x g) of the record's blend gain
// (NaN as 0, held to +-1e6), and the weight (in 2^14ths of the filtered
// value) that gain gives a mask value.
inline int64_t VX_NlmMaskGain(float blendgain)
{
    const float gain = blendgain == blendgain ? std::clamp(blendgain, -1.0e6f, 1.0e6f) : 0.0f;
    return int64_t(256.0f * gain);
}
inline int VX_NlmMaskWeight(int64_t gain, uint16_t mask)
{
    return int(std::clamp<int64_t>((gain * mask) >> 10, -(int64_t(1) << 30), int64_t(1) << 30));
}

// Table index trunc(v) of a 65536-entry table, held to 0..65535 (NaN as 65535:
// a distance that cannot be measured weighs nothing).
inline int VX_NlmDistanceIndex(float d)
{
    if (!(d < 65535.0f))
        return 65535;
    return d > 0.0f ? int(d) : 0;
}

// Checks a driver's arguments: VX_ZEROPOINTER for a null picture or block,
// VX_OUTOFMEMORY for a size no buffer can hold; otherwise VX_SUCCESS with
// the size as ints (0 x 0 for an empty picture: nothing to do).
int VX_NlmBeginDriver(unsigned width, unsigned height, const void* source, const void* destination,
                      const VX_Params* params, int& w, int& h);

// Layer mode trunc(p[row][0]) (NaN and values below 1 give 0) and opacity p[row][1] x 0.01 (NaN gives 1).
void VX_NlmReadCombo(VX_NlmTaskV& v, const VX_Params* params, int row);
// The full task runs for a layer mode above 0, an opacity below 1 or region shapes.
bool VX_NlmUsesFullTask(const VX_NlmTaskV& v, const VX_Params* params);

// Points the task parameters at the block and the record, runs the table
// pre-pass (h and spline row already in the record) and converts the source
// into the float picture the record already names.
void VX_NlmRunPrePasses(TaskFuncParams& tp, VX_NlmTaskV& v, VX_Params* params, VX_TaskFunc tables, VX_TaskFunc convert,
                        int width, int height, const uint16_t* source);

// The table pre-pass alone, with the block and the record set up as by
// VX_NlmRunPrePasses; the float picture is then made by VX_NlmRunBandedBlocks.
void VX_NlmRunTablePass(TaskFuncParams& tp, VX_NlmTaskV& v, VX_Params* params, VX_TaskFunc tables, int width,
                        int height, const uint16_t* source);

// Floats of the band buffer VX_NlmRunBandedBlocks needs: the rows of the
// tallest block with the search and patch reach above and below it, R, G, B, L each.
size_t VX_NlmBandFloats(int width, int height, const VX_NlmPlan& plan);

// VX_NlmRunColumnBlocks (same blocks, tasks and progress) with the float
// picture held only for one block's band in `band` (VX_NlmBandFloats floats):
// before each block, `convert` fills the band's rows; rows the previous band
// held are carried over, not converted again, so that a task writing into its
// own source (destination == source) never feeds a later block filtered rows.
// The filtered picture is the one a whole-picture float buffer gives.
void VX_NlmRunBandedBlocks(VX_TaskFunc task, VX_TaskFunc convert, TaskFuncParams& tp, VX_NlmTaskV& v, float* band,
                           int width, int height, const VX_NlmPlan& plan);

// Floats of a luminance task's scratch slice: (2L + 1)^2 distances, L the held search radius.
size_t VX_NlmScratchFloats(int searchradius);

// Runs a luminance task over `blocks` row blocks: every block posts
// VX_idealThreadCount x VX_idealThreadMultiplier tasks sharing its rows,
// task t taking the columns t, t + n, ... (x0 = t, x1 = width, bands = n);
// waits, then reports progress (b + 1) / blocks, also after an empty block.
void VX_NlmRunColumnBlocks(VX_TaskFunc task, TaskFuncParams& tp, int width, int height, int blocks);

// The table pre-pass of every group member: VX_temp_table[i] = exp(-(i/65535)^2 / h^2)
// and the spline of `splineRow` over [first, end) of VX_temp2_table.
void VX_NlmWeightAndSplineTables(const VX_Params* params, float h, int splineRow, int first, int end);

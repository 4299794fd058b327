// Adaptive luminance colour map (per-pixel channel weights, optionally
// smoothed and protected at details) and the tone-mapping weight tables.
#include "VX_calc_tm.h"

#include "VX_calc_mask.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Turns the three channels of a pixel into luminance weights that total about 32767, and fills
// 65536-entry tables that replace per-pixel powers. The public functions put their inputs into one
// shared record and start a task over bands of rows, columns or table entries; the tasks reach the
// record through a pointer. Since record, work buffers and tables are shared, these runs rely on
// the engine lock being held. A colour-map run writes sharp weights first, may then blur them, and
// with a detail step set blends sharp and blurred weights by a mask.
int16_t VX_mwtemp_table[65536];
float VX_litemp_table[65536];
float VX_eptemp_table[65536];

namespace
{
constexpr float k16 = 1.0f / 65535.0f;
constexpr int kTableSize = 65536;

// A caller sets just the fields its task reads, so the others still hold values from earlier runs.
struct ColmapTaskParamsV {
    int width;
    int height;
    int power;
    int radius;
    const uint16_t* src;
    uint16_t* dst;
    uint16_t* colmap;
    const uint16_t* smoothed;
    const uint16_t* detail;
    uint64_t* acc; // running sums, wide enough for any radius
    float c;
    float exponent;
    float multiplier;
};

TaskFuncParams TaskParams;
// Tasks take TaskParams by value but reach this record through its pointer, so it must not change
// while bands are running.
ColmapTaskParamsV TaskParamsV;

// Work buffers of the smoothing, grown on demand and kept until project reset.
uint16_t* st_lumpic = nullptr;
uint16_t* st_detpic = nullptr;
uint16_t* st_colmap2 = nullptr;
uint16_t* st_colmapb = nullptr;
// Only the product of the two counts: buffers made for 200 x 100 also serve 100 x 200.
int st_sizex = 0;
int st_sizey = 0;

// Parameters of the power and edge-protection tables now in place.
float licomp_act = -1.0f;
// -1 marks a table that is not built yet or was cut short by a cancel.
float exponent_act = -1.0f;
float multiplier_act = -1.0f;

ColmapTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<ColmapTaskParamsV*>(t.paramsv); }

int threadBands() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

void startDispatch()
{
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    TaskParams.y0 = 0;
}

// Highest set bit of a group of four mode bits starting at `first`, as 1..4; 0
// if none.
int highestOf4(int mode, int first)
{
    // Searched from the top, so the highest bit wins: mode 0x500 with first 0x100 gives 3 and the
    // lower bit is ignored.
    for (int k = 3; k >= 0; --k)
        if (mode & (first << k))
            return k + 1;
    return 0;
}

float ipow(float x, int n)
{
    // Starting from x means that n of 1 or less returns x itself; n = 4 multiplies three times.
    float r = x;
    for (int k = 1; k < n; ++k)
        r *= x;
    return r;
}

// A table entry that cannot be represented (NaN, beyond int16) must not reach
// the cast.
int16_t toInt16(float v)
{
    // clamp would hand NaN on, as comparisons with it are false, so it is caught first.
    if (std::isnan(v))
        return 0;
    return int16_t(std::clamp(v, -32768.0f, 32767.0f));
}

void buildTable(VX_TaskFunc task)
{
    // The bands are ranges of table indices here: a task's y0 and y1 count entries, not rows.
    startDispatch();
    VX_DispatchBands(task, TaskParams, kTableSize, std::max(1, VX_idealThreadCount), VX_BANDS_ALL);
}
} // namespace

// ---------------------------------------------------------------- colour map

void VX_task_calcTMcalcColmap(TaskFuncParams t)
{
    const ColmapTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    const int n = v.power;
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const uint16_t* s = v.src + 3 * i;
        uint16_t* o = v.colmap + 3 * i;
        // The 0.001 keeps the sum above zero on black, where each weight becomes 10922, a third of
        // 32767. A higher power favours the strongest channel: a ratio of about 2:1 grows to about
        // 4:1 at power 2.
        const float r = ipow(float(s[0]) * k16 + 0.001f, n);
        const float g = ipow(float(s[1]) * k16 + 0.001f, n);
        const float b = ipow(float(s[2]) * k16 + 0.001f, n);
        const float sum = r + g + b;
        // The cast truncates, so a triple may total slightly less than 32767; black gives 32766.
        o[0] = uint16_t(r * 32767.0f / sum);
        o[1] = uint16_t(g * 32767.0f / sum);
        o[2] = uint16_t(b * 32767.0f / sum);
    }
}

void VX_task_calcTMblendDetailBlurColmap(TaskFuncParams t)
{
    const ColmapTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        // Halving brings the mask to 0..32767. A high detail value keeps the sharp weight, a low
        // one takes the smoothed weight.
        const uint32_t keep = v.detail[i] >> 1;
        const uint32_t take = 32767 - keep;
        for (int k = 0; k < 3; ++k) {
            const size_t j = 3 * i + size_t(k);
            // The two factors total 32767 while the shift divides by 32768, so a result can come
            // out one lower: 10922 at full detail becomes 10921. The sum stays below 2^31 and fits
            // 32 bits.
            v.colmap[j] = uint16_t((uint32_t(v.smoothed[j]) * take + uint32_t(v.colmap[j]) * keep) >> 15);
        }
    }
}

void VX_alloc_TMcalcColmap(int width, int height)
{
    VX_AssertEngineLocked("VX_alloc_TMcalcColmap");
    if (width <= 0 || height <= 0)
        return;
    const size_t n = size_t(width) * size_t(height);
    // Buffers are reused when their pixel count suffices, whatever their shape. Growing frees the
    // old set first, so its contents are lost.
    if (size_t(st_sizex) * size_t(st_sizey) >= n)
        return;
    VX_free_TMcalcColmap();
    st_lumpic = static_cast<uint16_t*>(malloc(2 * n));
    st_detpic = static_cast<uint16_t*>(malloc(2 * n));
    // Six bytes per pixel hold three 16-bit weights; the two buffers above hold one value per
    // pixel.
    st_colmap2 = static_cast<uint16_t*>(malloc(6 * n));
    st_colmapb = static_cast<uint16_t*>(malloc(6 * n));
    if (!st_lumpic || !st_detpic || !st_colmap2 || !st_colmapb) {
        // A partial set is no use; keep none so that the next call tries again.
        VX_free_TMcalcColmap();
        return;
    }
    st_sizex = width;
    st_sizey = height;
}

void VX_free_TMcalcColmap()
{
    // VX_alloc_TMcalcColmap calls this where the lock is already expected to be held, which relies
    // on the mutex letting its owner lock it again.
    VX_EngineLock lock(VX_EngineMutex());
    free(st_lumpic);
    free(st_detpic);
    free(st_colmap2);
    free(st_colmapb);
    st_lumpic = st_detpic = st_colmap2 = st_colmapb = nullptr;
    // A zero size makes the next allocation request build a new set.
    st_sizex = 0;
    st_sizey = 0;
}

// Tells whether VX_calcTMcalcColmap writes weights of its own for this mode; without a power bit
// it leaves the caller's map as the input of the smoothing.
bool VX_ColmapHasWeights(int mode) { return highestOf4(mode, 0x100) > 0; }

void VX_calcTMcalcColmap(const uint16_t* source, uint16_t* colmap, int width, int height, int /*srcBpp*/,
                         int /*dstBpp*/, float scale)
{
    VX_AssertEngineLocked("VX_calcTMcalcColmap");
    if (!source || !colmap || width <= 0 || height <= 0)
        return;
    const int mode = VX_UI_GetAdaptiveLumPerPixelMode();
    // The highest of the three bits decides: 0x80 gives four passes, 0x40 three, 0x20 two, none of
    // them one.
    const int passes = (mode & 0x80) ? 4 : (mode & 0x40) ? 3 : (mode & 0x20) ? 2 : 1;
    const int smoothStep = highestOf4(mode, 0x1000);
    const int detailStep = highestOf4(mode, 0x10000);
    // Steps 1 to 4 become 2.5 to 10 percent of the shorter side. Mode 0x2100 means power 1 and
    // smoothing step 2; with a shorter side of 1000 and scale 1 the radius is 50.
    const float fs = 0.025f * float(smoothStep);
    const float fd = 0.025f * float(detailStep);

    TaskParamsV.width = width;
    TaskParamsV.src = source;
    TaskParamsV.colmap = colmap;
    TaskParamsV.power = highestOf4(mode, 0x100);
    if (TaskParamsV.power > 0) {
        startDispatch();
        VX_DispatchBands(VX_task_calcTMcalcColmap, TaskParams, height, threadBands(), VX_BANDS_ALL);
    }
    // Detail protection works on smoothed weights, so its bits have no effect without a smoothing
    // step.
    if (smoothStep == 0)
        return;

    VX_alloc_TMcalcColmap(width, height);
    const int shorter = std::min(width, height);
    // Limited before the cast so that an absurd or NaN scale cannot overflow it.
    const float span = float(shorter) * (fs * scale);
    // The radius is at least the number of passes because VX_MT_BlurColmap divides by it, and a
    // quotient of 0 would blur nothing.
    const int radius = std::max(passes, span > 0.0f ? int(std::min(span, 1.0e9f)) : 0);
    if (fd == 0.0f) {
        // Source and destination may be the same map, as the horizontal step writes to the
        // separate buffer. If allocation failed, the map stays sharp.
        if (st_colmapb)
            VX_MT_BlurColmap(radius, passes, width, height, colmap, colmap, st_colmapb);
        return;
    }
    if (!st_lumpic || !st_detpic || !st_colmap2 || !st_colmapb)
        return;

    const float d = float(shorter) * fd;
    VX_Params block;
    VX_Mask_InitParams(&block);

    // The mask is derived from luminance taken with the sharp weights, so this has to come before
    // any blurred weights replace them in colmap.
    VX_Mask_LuminanceMap(source, colmap, st_lumpic, width, height, &block);
    VX_Mask_CalcDetailMask(1, threadBands(), width, height, st_lumpic, st_detpic, 0.5f, 0.0f, 1.0f, &block);
    if (d >= 0.001f) {
        VX_Mask_Normalize(st_detpic, width, height, &block);
        // st_colmapb is scratch space here and again in the colour-map blur below, so the two
        // calls must not overlap.
        VX_Mask_BlurNoAlloc(st_detpic, width, height, st_colmapb, d);
    }
    VX_Mask_Normalize(st_detpic, width, height, &block);
    // The blurred weights go to a buffer of their own because the blend still needs the sharp ones
    // in colmap.
    VX_MT_BlurColmap(radius, passes, width, height, colmap, st_colmap2, st_colmapb);

    // The mask functions above used their own task records; ours is set anew.
    TaskParamsV.width = width;
    TaskParamsV.colmap = colmap;
    TaskParamsV.smoothed = st_colmap2;
    TaskParamsV.detail = st_detpic;
    startDispatch();
    VX_DispatchBands(VX_task_calcTMblendDetailBlurColmap, TaskParams, height, threadBands(), VX_BANDS_ALL);
}

// ---------------------------------------------------------------- colour-map
// blur

// Running box sum over 2r samples at offsets -r+1 .. +r, edges repeated.
void VX_hor_BlurColmap(TaskFuncParams t)
{
    const ColmapTaskParamsV& v = rec(t);
    const int w = v.width;
    const int r = v.radius;
    // Reciprocal of the 2r samples in 16-bit fixed point, which replaces a division per value. r
    // must be at least 1. Truncation can only lower the mean, so it still fits 16 bits.
    const uint64_t q = 65536u / uint64_t(2 * r);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* in = v.src + size_t(y) * size_t(w) * 3;
        uint16_t* out = v.dst + size_t(y) * size_t(w) * 3;
        uint64_t acc[3];
        for (int k = 0; k < 3; ++k) {
            // Primes the sum for position -1: r copies of the edge plus the first r samples. With
            // r = 2 and a row of 2560, 5120, 7680, 10240 it starts at 12800; the first pixel adds
            // 7680 and drops 2560, giving 17920 and the mean 4480.
            acc[k] = uint64_t(r) * in[k];
            for (int i = 0; i < r; ++i)
                acc[k] += in[3 * std::min(i, w - 1) + k];
        }
        for (int i = 0; i < w; ++i) {
            const uint16_t* add = in + 3 * std::min(i + r, w - 1);
            const uint16_t* sub = in + 3 * std::max(i - r, 0);
            for (int k = 0; k < 3; ++k) {
                acc[k] = acc[k] + add[k] - sub[k];
                // The shift by 16 is split around the multiplication, which costs the lowest 8
                // bits of the sum.
                out[3 * i + k] = uint16_t((q * (acc[k] >> 8)) >> 8);
            }
        }
    }
}

// Columns [band * w / bands, (band + 1) * w / bands), walked row by row.
void VX_vert_BlurColmap(TaskFuncParams t)
{
    const ColmapTaskParamsV& v = rec(t);
    const int w = v.width;
    const int h = v.height;
    const int r = v.radius;
    const uint64_t q = 65536u / uint64_t(2 * r);
    const size_t stride = size_t(w) * 3;
    // Slices meet without gap or overlap: width 10 in 4 bands gives columns 0-1, 2-4, 5-6 and 7-9.
    // The factor 3 turns columns into channel values.
    const size_t c0 = 3 * size_t(int64_t(t.band) * w / t.bands);
    const size_t c1 = 3 * size_t(std::min<int64_t>(w, int64_t(t.band + 1) * w / t.bands));
    uint64_t* acc = v.acc;
    for (size_t c = c0; c < c1; ++c) {
        // One running sum per column value lets the loop below go through memory row by row
        // instead of jumping down each column.
        acc[c] = uint64_t(r) * v.src[c];
        for (int i = 0; i < r; ++i)
            acc[c] += v.src[size_t(std::min(i, h - 1)) * stride + c];
    }
    for (int i = 0; i < h; ++i) {
        const uint16_t* add = v.src + size_t(std::min(i + r, h - 1)) * stride;
        const uint16_t* sub = v.src + size_t(std::max(i - r, 0)) * stride;
        uint16_t* out = v.dst + size_t(i) * stride;
        for (size_t c = c0; c < c1; ++c) {
            acc[c] = acc[c] + add[c] - sub[c];
            out[c] = uint16_t((q * (acc[c] >> 8)) >> 8);
        }
    }
}

// Repeated box blurs come close to a bell-shaped one. The radius is shared among the passes, so 50
// in 3 passes uses 16 each. dst may be src, but tmp must differ from both.
void VX_MT_BlurColmap(int radius, int passes, int width, int height, const uint16_t* src, uint16_t* dst, uint16_t* tmp)
{
    VX_AssertEngineLocked("VX_MT_BlurColmap");
    if (!tmp || !src || !dst || passes <= 0 || width <= 0 || height <= 0)
        return;
    int r = radius / passes;
    if (r <= 0)
        return;
    // One accumulator triple per column, shared out in disjoint slices to the
    // vertical tasks.
    uint64_t* acc = static_cast<uint64_t*>(malloc(size_t(width) * 3 * sizeof(uint64_t)));
    if (!acc) {
        // Without accumulators the result is the unblurred map, so a caller that blends with dst
        // still finds valid weights there.
        if (dst != src)
            memcpy(dst, src, size_t(width) * size_t(height) * 6);
        return;
    }
    const int n = threadBands();
    for (int pass = 0; pass < passes; ++pass) {
        // The limit comes from the width alone; the vertical task repeats edge rows when r exceeds
        // the height.
        if (width <= r)
            r = width - 1;
        if (r <= 0) // a one-pixel-wide picture has nothing to blur across
            break;
        TaskParamsV.width = width;
        TaskParamsV.height = height;
        TaskParamsV.radius = r;
        // Later passes blur the result of the one before.
        TaskParamsV.src = pass == 0 ? src : dst;
        TaskParamsV.dst = tmp;
        startDispatch();
        VX_DispatchBands(VX_hor_BlurColmap, TaskParams, height, n, VX_BANDS_ALL);
        // The record is rewritten between the two dispatches, so the first must have finished all
        // its bands by the time it returns.
        TaskParamsV.src = tmp;
        TaskParamsV.dst = dst;
        TaskParamsV.acc = acc;
        VX_DispatchByNumber(VX_vert_BlurColmap, TaskParams, n);
    }
    free(acc);
}

// ---------------------------------------------------------------- weight
// tables

void VX_TaskPre_calcPixelMWtable(TaskFuncParams t)
{
    const float c = rec(t).c;
    for (int i = t.y0; i < t.y1; ++i) {
        const float x = (float(i) - 32768.0f) / 32768.0f;
        float e;
        if (c < 1.0f) {
            // The power is taken of |x| and the sign put back, since powf of a negative base with
            // a fractional exponent is NaN. For c = 0.5, entry 49152 has x = 0.5 and becomes 9741.
            const float sign = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
            e = c * sign * powf(fabsf(x), 0.5f + 0.5f * c) * 32767.0f;
        } else {
            // From c = 1 on the curve is a straight line cut off at both ends; at c = 1 both
            // formulas give x, so there is no jump.
            e = std::clamp(c * x, -1.0f, 1.0f) * 32767.0f;
        }
        VX_mwtemp_table[i] = toInt16(e);
    }
}

void VX_TaskPre_calcPixelLItable(TaskFuncParams t)
{
    const float e = rec(t).exponent;
    for (int i = t.y0; i < t.y1; ++i)
        VX_litemp_table[i] = powf(float(i) * k16, e);
}

void VX_TaskPre_calcPixelEPtable(TaskFuncParams t)
{
    const ColmapTaskParamsV& v = rec(t);
    // For a positive exponent entry 0 is 1 and the last entry is 1 - multiplier.
    for (int i = t.y0; i < t.y1; ++i)
        VX_eptemp_table[i] = 1.0f - powf(float(i) * k16, v.exponent) * v.multiplier;
}

void VX_Pre_calcPixelMWtable(float v)
{
    VX_AssertEngineLocked("VX_Pre_calcPixelMWtable");
    TaskParamsV.c = 2.0f * v;
    buildTable(VX_TaskPre_calcPixelMWtable);
}

void VX_Pre_calcPixelLItable(float v)
{
    VX_AssertEngineLocked("VX_Pre_calcPixelLItable");
    if (v != licomp_act) {
        // Maps 0..1 to exponents 1.001..2, so at v = 1 a mid-scale entry is about 0.25.
        TaskParamsV.exponent = (0.999f * v + 1.0f) + 0.001f;
        buildTable(VX_TaskPre_calcPixelLItable);
    }
    // A cancelled build leaves the table partly old: the next call must build it again.
    licomp_act = VX_UI_GetIsCalculatingCancelRequest() ? -1.0f : v;
}

void VX_Pre_calcPixelEPtable(float exponent, float multiplier)
{
    VX_AssertEngineLocked("VX_Pre_calcPixelEPtable");
    // Below 0.001 no table is built; the tone mappers skip edge protection under the same limit.
    // The pair is still recorded, and a later usable multiplier differs from it and so starts a
    // build.
    if ((exponent != exponent_act || multiplier != multiplier_act) && multiplier >= 0.001f) {
        TaskParamsV.exponent = exponent;
        TaskParamsV.multiplier = multiplier;
        buildTable(VX_TaskPre_calcPixelEPtable);
    }
    // Asked after the build, so that a cancel during it is noticed and both keys are reset.
    const bool cancelled = VX_UI_GetIsCalculatingCancelRequest() != 0;
    exponent_act = cancelled ? -1.0f : exponent;
    multiplier_act = cancelled ? -1.0f : multiplier;
}

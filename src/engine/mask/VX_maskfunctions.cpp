// Mask functions that operators and the engine core build their masks with:
// luminance map, detail mask, normalisation, blur and display.
#include "VX_calc_mask.h"
#include "VX_mask_rows.h"

#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
// Turns pictures into 16-bit masks and reworks them: luminance, local detail, range, blur,
// inversion, merging, blending and display. A dispatching function fills the shared TaskParamsV,
// has startDispatch attach it to TaskParams, and lets VX_DispatchBands run a static task over the
// rows. Because that state is shared, the engine lock is needed: VX_MT_BlendMaskToImage takes it
// itself, the others assert that the caller holds it. VX_MaskLumPixels, VX_MaskMinMax and
// VX_MaskStretch work only on their arguments, and the tasks call them for their own rows.
constexpr int kDetailTableSize = 524288; // 2^19 entries of the detail curve
constexpr float kInv16 = 1.0f / 65535.0f;

// Not cleared between operations, so a task may read only the fields that its own entry point has
// set.
struct MaskTaskParamsV {
    int width;
    int height;
    const uint16_t* source;
    const uint16_t* colmap;
    uint16_t* lum;
    const uint16_t* in;
    uint16_t* out;
    float exponent;
    float floor;
    float offset;
    float scale;
    int lo;
    int hi;
    int show;
    // One slot per band for each array; both live on the stack of VX_Mask_Normalize.
    int* mins;
    int* maxs;
};

TaskFuncParams TaskParams;
MaskTaskParamsV TaskParamsV;

static_assert(VX_ITEMP_TABLE_SIZE >= kDetailTableSize, "the detail curve lives in the shared integer table");

// Position in the detail curve of a scaled local variance; the curve repeats
// beyond its end, and what no variance reaches (NaN, negative) reads entry 0.
inline int detailIndex(float scaled)
{
    const float f = scaled * float(kDetailTableSize);
    // Written as a negation because any comparison with NaN is false.
    if (!(f > 0.0f))
        return 0;
    // The constant is the largest float below 2^31. From there up, infinity included, the value
    // might not fit an int, so it also reads entry 0.
    if (!(f < 2147483520.0f))
        return 0;
    // A scaled variance of 0.25 reads entry 131072, while exactly 1.0 gives 524288 and wraps to
    // entry 0.
    return int(f) % kDetailTableSize;
}

MaskTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<MaskTaskParamsV*>(t.paramsv); }

int threadBands() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// TaskParams outlives each dispatch, so y0 is set back to 0 here. The const_cast only fits the
// pointer to the record's type; the tasks here do not write through it.
void startDispatch(const VX_Params* params)
{
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = const_cast<VX_Params*>(params);
    TaskParams.y0 = 0;
}

// 14-bit fixed-point weight; out-of-range or NaN weights cannot overflow the sum.
int64_t weight14(float v)
{
    if (!(std::fabs(v) < 1.0e6f))
        return 0;
    // A weight of 0.299 becomes 4898. With weights below a million, a product stays near 1.1e15,
    // so three of them fit easily in 64 bits.
    return int64_t(16384.0f * v);
}
} // namespace

void VX_MaskLumPixels(const uint16_t* source, const uint16_t* colmap, uint16_t* lum, size_t first, size_t end,
                      const VX_Params* params)
{
    // This branch never reads params. A single weight of 32767 on a value of 65535 gives 65533,
    // just under full scale, and the limit catches weights that sum to more than one.
    if (colmap) {
        for (size_t i = first; i < end; ++i) {
            const uint16_t* c = source + 3 * i;
            const uint16_t* m = colmap + 3 * i;
            const uint64_t v = (uint64_t(m[0]) * c[0] + uint64_t(m[1]) * c[1] + uint64_t(m[2]) * c[2]) >> 15;
            lum[i] = uint16_t(std::min<uint64_t>(v, 65535));
        }
        return;
    }
    const int64_t wr = weight14(params->lumr);
    const int64_t wg = weight14(params->lumg);
    const int64_t wb = weight14(params->lumb);
    for (size_t i = first; i < end; ++i) {
        const uint16_t* c = source + 3 * i;
        // Weights may be negative or sum to more than one, hence the clamp at both ends.
        const int64_t v = (wr * c[0] + wg * c[1] + wb * c[2]) >> 14;
        lum[i] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
    }
}

// With no value to count, the seeds come back unchanged: 65535 and 0 then stay with the minimum
// above the maximum, which a caller can test for.
void VX_MaskMinMax(const uint16_t* mask, size_t n, bool skipZeros, int* mn, int* mx)
{
    int lo = *mn;
    int hi = *mx;
    for (size_t i = 0; i < n; ++i) {
        const int v = mask[i];
        if (skipZeros && v == 0)
            continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    *mn = lo;
    *mx = hi;
}

void VX_MaskStretch(uint16_t* mask, size_t n, int lo, int hi)
{
    // Keeps the divisor at 1 or more.
    if (lo >= hi)
        hi = lo + 1;
    const int64_t range = int64_t(hi) - lo;
    for (size_t i = 0; i < n; ++i) {
        // Multiplying before dividing keeps the precision. With lo 1000 and hi 5000, a value of
        // 3000 gives 2000 * 16383 / 4000 = 8191, times 4 = 32764. The value hi itself reaches
        // 65532, not 65535.
        const int64_t v = ((int64_t(mask[i]) - lo) * 16383 / range) * 4;
        mask[i] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
    }
}

// The memset must come first, as it would wipe the values set after it. The luminance weights come
// from the current settings.
void VX_Mask_InitParams(VX_Params* block)
{
    memset(block, 0, sizeof(*block));
    block->loopstep = 1;
    VX_UI_GetLuminanzConvRGB(&block->lumr, &block->lumg, &block->lumb);
    block->previewscalingfactor = 1.0f;
    block->kernel_exponent = 2.0f;
}

// ---------------------------------------------------------------- luminance map

static void VX_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    VX_MaskLumPixels(v.source, v.colmap, v.lum, size_t(t.y0) * w, size_t(t.y1) * w, t.params);
}

void VX_Mask_LuminanceMap(const uint16_t* source, const uint16_t* colmap, uint16_t* lum, int width, int height,
                          const VX_Params* params)
{
    VX_AssertEngineLocked("VX_Mask_LuminanceMap");
    if (!source || !lum || !params || width <= 0 || height <= 0)
        return;
    TaskParamsV.width = width;
    TaskParamsV.source = source;
    // The per-pixel weights are used only while the adaptive mode is on. Otherwise the null
    // pointer makes VX_MaskLumPixels take the weights from params.
    TaskParamsV.colmap = (colmap && VX_UI_GetAdaptiveLumPerPixelMode() > 0) ? colmap : nullptr;
    TaskParamsV.lum = lum;
    startDispatch(params);
    VX_DispatchBands(VX_Mask_TaskPreLumPic_calcPixelMask, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

// ---------------------------------------------------------------- detail mask

static void VX_MaskTable_TaskPre_Details_opt(TaskFuncParams t)
{
    // Here y0 and y1 count table entries, not rows. With an exponent of 0.5, entry 131072, a
    // quarter of the way, holds 32767; smaller exponents lift weak variances more.
    const float e = rec(t).exponent;
    for (int i = t.y0; i < t.y1; ++i)
        VX_itemp_table[i] = int(powf(float(i) * (1.0f / float(kDetailTableSize)), e) * 65535.0f);
}

// Detail value of an edge column: only neighbours inside the picture count
// (columns wrap around in panorama mode), weighted 1-2-1 in each direction.
static int VX_detailEdge(const MaskTaskParamsV& v, int x, int y, bool wrap)
{
    const int w = v.width;
    const int h = v.height;
    int cols[3];
    int cw[3];
    int nc = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        int cx = x + dx;
        if (cx < 0 || cx >= w) {
            // A single column has no other column to wrap to, so its side neighbours are left out.
            if (!wrap || w < 2)
                continue;
            // Column -1 becomes w - 1, and column w becomes 0.
            cx = (cx + w) % w;
        }
        cols[nc] = cx;
        cw[nc++] = dx == 0 ? 2 : 1;
    }
    float vals[9];
    float wts[9];
    int n = 0;
    float sum = 0.0f;
    for (int dy = -1; dy <= 1; ++dy) {
        const int ry = y + dy;
        if (ry < 0 || ry >= h)
            continue;
        const uint16_t* row = v.in + size_t(ry) * size_t(w);
        for (int c = 0; c < nc; ++c) {
            vals[n] = float(row[cols[c]]);
            // The centre gets 4, direct neighbours 2 and corners 1, as in the interior.
            wts[n] = float(cw[c] * (dy == 0 ? 2 : 1));
            sum += vals[n];
            ++n;
        }
    }
    // The mean is unweighted; the weights apply only to the squared deviations, as in the
    // interior.
    const float mu = sum / float(n);
    float s = 0.0f;
    float wsum = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = mu - vals[i];
        s += wts[i] * d * d;
        wsum += wts[i];
    }
    const float b = v.floor;
    // Dividing by the sum of the weights actually used keeps edge pixels on the same scale as
    // interior ones, though fewer neighbours may count.
    return VX_itemp_table[detailIndex(s / 65535.0f / 65535.0f / wsum * (1.0f - b) + b)];
}

static void VX_Mask_TaskPre_Details_opt(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const int w = v.width;
    const int h = v.height;
    // A flat area has no variance and reads the entry for b alone: 0.0001 * 524288 gives entry 52.
    const float b = v.floor;
    const bool wrap = VX_UI_GetPanoramaMode() != 0;
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* mid = v.in + size_t(y) * size_t(w);
        // The top and bottom rows reuse their own row for the missing one, while VX_detailEdge
        // leaves missing rows out.
        const uint16_t* up = y > 0 ? mid - w : mid;
        const uint16_t* down = y < h - 1 ? mid + w : mid;
        uint16_t* out = v.out + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            int d;
            if (x == 0 || x == w - 1) {
                d = VX_detailEdge(v, x, y, wrap);
            } else {
                const float a[9] = {float(up[x - 1]),   float(up[x]),   float(up[x + 1]),
                                    float(mid[x - 1]),  float(mid[x]),  float(mid[x + 1]),
                                    float(down[x - 1]), float(down[x]), float(down[x + 1])};
                const int isum = int(up[x - 1]) + up[x] + up[x + 1] + mid[x - 1] + mid[x] + mid[x + 1] + down[x - 1] +
                                 down[x] + down[x + 1];
                const float mu = float(isum) * 0.11111111f;
                static constexpr float wt[9] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
                float s = 0.0f;
                for (int i = 0; i < 9; ++i)
                    s += wt[i] * (mu - a[i]) * (mu - a[i]);
                // The factor is 1 / (16 * 65535 * 65535): it divides by the weight sum and brings
                // the squared differences to 0..1. The rest maps that range to b..1.
                d = VX_itemp_table[detailIndex(s * (1.0f - b) * 1.4552359e-11f + b)];
            }
            int o = d;
            const int l = mid[x];
            // A positive offset lifts the mask where lum is above the middle, a negative one where
            // it is below. With 0.5 and l = 49152 it adds 0.5 * 2 * 16384 = 16384. The inner limit
            // keeps the int conversion and the sum in range.
            if (v.offset > 0.0f)
                o += int(std::min(65535.0f, v.offset * 2.0f * float(std::max(0, l - 32768))));
            else if (v.offset < 0.0f)
                o += int(std::min(65535.0f, -v.offset * 2.0f * float(32767 - std::min(32767, l))));
            o = std::min(o, 65535);
            // Only the sign of scale counts: a negative one inverts the result.
            if (v.scale < 0.0f)
                o = 65535 - o;
            out[x] = uint16_t(o);
        }
    }
}

// Without rebuildTable the curve already in VX_itemp_table is used, so nothing may have
// overwritten it since, as the ramp of a mask pick does. lum and detail must be different buffers,
// because a band reads rows of lum next to its own while other bands write detail.
void VX_Mask_CalcDetailMask(int rebuildTable, int bands, int width, int height, const uint16_t* lum, uint16_t* detail,
                            float strength, float offset, float scale, const VX_Params* params)
{
    VX_AssertEngineLocked("VX_Mask_CalcDetailMask");
    if (!lum || !detail || width <= 0 || height <= 0)
        return;
    // Outside 0..1 the curve would leave the table's range (or be NaN).
    strength = std::isnan(strength) ? 0.5f : std::clamp(strength, 0.0f, 1.0f);
    startDispatch(params);
    if (rebuildTable) {
        strength *= 0.99f;
        // Strength 0 gives an exponent of 0.8 and strength 1 about 0.005. The 0.99 above keeps it
        // from getting closer to zero, where the curve would be almost flat.
        TaskParamsV.exponent = 0.8f - 0.799f * sqrtf(strength);
        // The rebuild must come before the row dispatch, whose tasks look their values up in this
        // curve.
        VX_DispatchBands(VX_MaskTable_TaskPre_Details_opt, TaskParams, kDetailTableSize,
                         std::max(1, VX_idealThreadCount), VX_BANDS_ALL);
    }
    // The floor keeps flat areas just above black so the curve lifts them evenly.
    TaskParamsV.floor = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.in = lum;
    TaskParamsV.out = detail;
    TaskParamsV.offset = offset;
    TaskParamsV.scale = scale;
    TaskParams.y0 = 0;
    VX_DispatchBands(VX_Mask_TaskPre_Details_opt, TaskParams, height, std::max(1, bands), VX_BANDS_SKIP_EMPTY);
}

// ---------------------------------------------------------------- normalise

static void VX_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    // Seeded with the opposite ends of the range, so a band without rows reports nothing that
    // could win the merge.
    int mn = 65535;
    int mx = 0;
    VX_MaskMinMax(v.out + size_t(t.y0) * w, size_t(t.y1 - t.y0) * w, false, &mn, &mx);
    // Each band writes only its own slot, so no locking is needed.
    v.mins[t.band] = mn;
    v.maxs[t.band] = mx;
}

static void VX_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    VX_MaskStretch(v.out + size_t(t.y0) * w, size_t(t.y1 - t.y0) * w, v.lo, v.hi);
}

void VX_Mask_Normalize(uint16_t* mask, int width, int height, const VX_Params* params)
{
    VX_AssertEngineLocked("VX_Mask_Normalize");
    if (!mask || width <= 0 || height <= 0)
        return;
    int mins[32];
    int maxs[32];
    // Neutral values, in case a slot is never written.
    std::fill(mins, mins + 32, 65535);
    std::fill(maxs, maxs + 32, 0);
    TaskParamsV.width = width;
    TaskParamsV.out = mask;
    TaskParamsV.mins = mins;
    TaskParamsV.maxs = maxs;
    startDispatch(params);
    // The arrays have 32 slots and are indexed by band, so there must not be more bands than that.
    const int n = std::min(threadBands(), 32);
    VX_DispatchBands(VX_Mask_TaskPreMinMax_calcPixelMask, TaskParams, height, n, VX_BANDS_ALL);
    int lo = 65535;
    int hi = 0;
    for (int i = 0; i < n; ++i) {
        lo = std::min(lo, mins[i]);
        hi = std::max(hi, maxs[i]);
    }
    // A mask of one single value is left as it is; stretching it would turn it black.
    if (lo >= hi)
        return;
    TaskParamsV.lo = lo;
    TaskParamsV.hi = hi;
    TaskParams.y0 = 0;
    VX_DispatchBands(VX_Mask_TaskPreNorm_calcPixelMask, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

// ---------------------------------------------------------------- blur

// Shared by both blurs: a radius below 1 (or NaN) leaves the mask alone,
// exactly 1 takes one pass, more two; panoramas wrap around their edges.
static void VX_maskBlur(uint16_t* mask, int width, int height, uint16_t* tmp, float radius, bool ownWork)
{
    VX_AssertEngineLocked("VX_Mask_Blur");
    // The negated comparison also turns away a NaN radius.
    if (!mask || width <= 0 || height <= 0 || !(radius >= 1.0f))
        return;
    const int passes = radius > 1.0f ? 2 : 1;
    if (VX_UI_GetPanoramaMode() != 0) {
        // The wrap-around blur takes its radius and pass count from a parameter block.
        auto block = std::make_unique<VX_Params>();
        memset(block.get(), 0, sizeof(VX_Params));
        // Unlike the other path, this one keeps the fraction of the radius, and it does not use
        // tmp.
        block->p[0][0] = std::min(radius, 1.0e9f);
        block->p[1][0] = float(passes);
        VX_BlurUnsignedShortBufferNoClip(width, height, mask, mask, 2, 2, block.get());
        return;
    }
    // The limit keeps the conversion within an int even for an infinite radius. The fraction is
    // dropped: 1.5 gives kernel 1, but still two passes.
    const int k = int(std::min(radius, 1.0e9f));
    if (ownWork)
        VX_MT_BlurUnsignedShortBufferKernelSize(k, passes, width, height, mask, mask, 2, 2);
    else
        VX_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(k, passes, width, height, mask, mask, 2, 2, tmp);
}

void VX_Mask_Blur(uint16_t* mask, int width, int height, float radius)
{
    VX_maskBlur(mask, width, height, nullptr, radius, true);
}

void VX_Mask_BlurNoAlloc(uint16_t* mask, int width, int height, uint16_t* tmp, float radius)
{
    VX_maskBlur(mask, width, height, tmp, radius, false);
}

// ---------------------------------------------------------------- invert, combine, blend

static void VX_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams t)
{
    // Inverting twice restores the mask exactly.
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i)
        v.out[i] = uint16_t(65535 - v.out[i]);
}

void VX_Mask_Invert(uint16_t* mask, int width, int height, int flag, const VX_Params* params)
{
    VX_AssertEngineLocked("VX_Mask_Invert");
    if (flag == 0 || !mask || width <= 0 || height <= 0)
        return;
    TaskParamsV.width = width;
    TaskParamsV.out = mask;
    startDispatch(params);
    VX_DispatchBands(VX_Mask_TaskPreInvert_calcPixelMask, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

static void VX_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    // The smaller value wins, so the final mask can only get darker and the order in which masks
    // are merged does not matter. It must hold a valid mask beforehand; 65535 throughout lets the
    // first one pass unchanged.
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i)
        v.out[i] = std::min(v.out[i], v.in[i]);
}

void VX_Mask_ToFinal(uint16_t* finalMask, const uint16_t* mask, int width, int height, const VX_Params* params)
{
    VX_AssertEngineLocked("VX_Mask_ToFinal");
    if (!finalMask || !mask || width <= 0 || height <= 0)
        return;
    TaskParamsV.width = width;
    TaskParamsV.in = mask;
    TaskParamsV.out = finalMask;
    startDispatch(params);
    VX_DispatchBands(VX_Mask_TaskPreToFinal_calcPixelMask, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

static void VX_Mask_TaskBlendMask(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        // The weights add up to 16384 and the sum still fits an int. Mask 0 restores the
        // unprocessed value exactly, while 65535 gives m = 16383 and keeps a 1/16384 share of it:
        // unprocessed 0 and processed 65535 yield 65531.
        const int m = v.in[i] >> 2; // 0..16383
        const uint16_t* u = v.source + 3 * i;
        uint16_t* p = v.out + 3 * i;
        for (int k = 0; k < 3; ++k)
            p[k] = uint16_t((int(u[k]) * (16384 - m) + int(p[k]) * m) >> 14);
    }
}

void VX_MT_BlendMaskToImage(int width, int height, const uint16_t* unprocessed, uint16_t* processed,
                            const uint16_t* mask)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!unprocessed || !processed || !mask || width <= 0 || height <= 0)
        return;
    TaskParamsV.width = width;
    TaskParamsV.source = unprocessed;
    TaskParamsV.in = mask;
    TaskParamsV.out = processed;
    // The blend task does not read the parameter block, so null will do.
    startDispatch(nullptr);
    VX_DispatchBands(VX_Mask_TaskBlendMask, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

// ---------------------------------------------------------------- display

static void VX_Mask_TaskPreShow_calcPixelMask(TaskFuncParams t)
{
    const MaskTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    const int s = v.show;
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const int m = v.in[i];
        uint16_t* c = v.out + 3 * i;
        for (int k = 0; k < 3; ++k) {
            // s is the mask's share in units of 1/16384: at 8192, a mask value of 65535 over a
            // black channel gives 32767. The one mask value goes into all three channels, so the
            // overlay is grey.
            const int n = (s * m + (16384 - s) * int(c[k])) >> 14;
            c[k] = uint16_t(float(n) * kInv16 * 65535.0f);
        }
    }
}

void VX_Mask_Show(uint16_t* picture, const uint16_t* mask, int width, int height, int show, const VX_Params* params)
{
    VX_AssertEngineLocked("VX_Mask_Show");
    // A show value of 2 or less leaves the picture as it is.
    if (show <= 2 || !picture || !mask || width <= 0 || height <= 0)
        return;
    TaskParamsV.width = width;
    TaskParamsV.in = mask;
    TaskParamsV.out = picture;
    // The limit keeps the picture's share, 16384 - s, from going negative.
    TaskParamsV.show = std::min(show, 16384);
    startDispatch(params);
    VX_DispatchBands(VX_Mask_TaskPreShow_calcPixelMask, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

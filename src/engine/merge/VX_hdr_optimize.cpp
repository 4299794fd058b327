// Exposure optimisation of one exposure: the exposure value or the gamma
// curve at which its preview reaches a target brightness, searched on a
// quarter-size copy and applied to the full-size picture and the preview.
// Runs as a worker job, one per exposure, so it posts no tasks and keeps its
// buffers and parameter record to itself.
#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{

// Factor 1/65535, which brings a 16-bit value to the range 0..1.
constexpr float kInv65535 = 1.52590219e-05f;
// One entry for each value a uint16_t can hold, so table[src[i]] needs no range check.
constexpr size_t kTableSize = 65536;

using Table = std::unique_ptr<uint16_t[]>;

// Gives null instead of throwing when memory runs out, so callers test the result. The entries
// start uninitialised; both fill functions write the whole table before anything reads it.
Table newTable() { return Table(new (std::nothrow) uint16_t[kTableSize]); }

// A table value truncated and held to 0..65535 (NaN gives 0).
inline uint16_t toValue(float v)
{
    if (!(v > 0.0f))
        return 0;
    // The upper limit is tested before the cast because converting a float beyond the range of
    // uint16_t is undefined.
    return v >= 65535.0f ? 65535 : uint16_t(v);
}

// Gain of exposure value v: 1 + 10 |2v - 1|, inverted below 0.5 (1/11 .. 11).
float gainOf(float v)
{
    // For example, v = 0.75 gives a = 0.5 and a gain of 6, v = 0.25 gives a = -0.5 and 1/6, and v
    // = 0.5 gives exactly 1.
    const float a = (v - 0.5f) * 2.0f;
    const float g = std::fabs(a) * 10.0f + 1.0f;
    return a < 0.0f ? 1.0f / g : g;
}

// Linear gain with clipping at white. With v = 0.75 the gain is 6, so 10000 becomes 60000 while
// 11000 would give 66000 and is held at 65535.
void fillExposureTable(uint16_t* table, float v)
{
    const float gain = gainOf(v);
    for (size_t i = 0; i < kTableSize; ++i)
        table[i] = toValue(std::min(float(i) * gain, 65535.0f));
}

// Gamma curve relative to the reference a: v equal to a gives exponent 1, a larger v an exponent
// below 1 and so a brighter picture. With a = 0.5 the divisor is 1, so v = 1 gives about 0.41 and
// v = 0 about 1.69. Both a and v have to stay below 1.5, or the base of the power is no longer
// positive.
void fillGammaTable(uint16_t* table, float a, float v)
{
    const float exponent = VX_pow(1.5f - v, 1.3f) / VX_pow(1.5f - a, 1.3f);
    for (size_t i = 0; i < kTableSize; ++i)
        table[i] = toValue(VX_pow(float(i) * kInv65535, exponent) * 65535.0f);
}

// src and dst may be the same buffer, since a value is read and replaced at the same index and not
// used again. The optimisers rely on this to work in place.
void applyTable(const uint16_t* table, const uint16_t* src, uint16_t* dst, size_t values)
{
    for (size_t i = 0; i < values; ++i)
        dst[i] = table[src[i]];
}

// Counts channel values, three per pixel, not bytes or pixels. The sides are widened before
// multiplying so that large pictures do not overflow int, and a side of 0 or less gives 0, which
// makes the table loops do nothing.
inline size_t valuesOf(int width, int height)
{
    return width > 0 && height > 0 ? size_t(width) * size_t(height) * 3 : 0;
}

// Average luminance after the table: weights x 4096, four pixels per integer sum.
float averageThrough(const uint16_t* table, const uint16_t* picture, size_t pixels)
{
    // Avoids the division by zero below.
    if (pixels == 0)
        return 0.0f;
    float r, g, b;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    // The 64-bit weights also make the products in lum 64-bit, so four pixels add up exactly
    // before the sum is rounded to float.
    const int64_t wr = int64_t(r * 4096.0f), wg = int64_t(g * 4096.0f), wb = int64_t(b * 4096.0f);
    auto lum = [&](const uint16_t* px) { return table[px[0]] * wr + table[px[1]] * wg + table[px[2]] * wb; };
    float sum = 0.0f;
    size_t i = 0;
    for (; i + 4 <= pixels; i += 4) {
        const uint16_t* px = picture + 3 * i;
        sum += float(lum(px) + lum(px + 3) + lum(px + 6) + lum(px + 9));
    }
    for (; i < pixels; ++i)
        sum += float(lum(picture + 3 * i));
    // Takes out the pixel count, the 16-bit scale and the 4096 of the weights. The result is on
    // the 0..1 scale that the targets are compared on.
    return sum / float(pixels) * kInv65535 * (1.0f / 4096.0f);
}

// The quarter-size copy of the preview the searches run on.
struct SearchCopy {
    int width = 0, height = 0;
    std::unique_ptr<uint16_t[]> pixels;
    bool make(const uint16_t* preview, int pw, int ph)
    {
        // Integer division with a floor of 2 per side: a 400 x 300 preview gives 100 x 75, while a
        // side of 5 would shrink to 1 and is raised to 2.
        width = std::max(2, pw / 4);
        height = std::max(2, ph / 4);
        pixels.reset(new (std::nothrow) uint16_t[valuesOf(width, height)]);
        if (!pixels)
            return false;
        VX_UI_zoomPreviewPicture(preview, pixels.get(), float(width), float(height), float(width), float(pw), float(ph),
                                 0.0f, 0.0f, float(pw), float(ph));
        return true;
    }
    // Pixels, not channel values; buffers need three times this number.
    size_t count() const { return size_t(width) * size_t(height); }
};

// Puts a and v where the gamma correction reads them, p[0][0] for the reference and p[1][0] for
// the value. Returns null when memory runs out.
std::unique_ptr<VX_Params> correction(float a, float v)
{
    std::unique_ptr<VX_Params> p(new (std::nothrow) VX_Params{});
    if (p) {
        p->p[0][0] = a;
        p->p[1][0] = v;
    }
    return p;
}

// Whether a search has to run; `result` holds the call's result when not
// (0 at the target, -2 without pictures).
bool searchNeeded(float luminance, float target, const uint16_t* full, const uint16_t* preview, int pw, int ph,
                  int& result)
{
    result = VX_SUCCESS;
    // Written as a negation so that a NaN brightness also ends here without a search. This test
    // precedes the pointer test, so an exposure already at its target succeeds even without
    // pictures.
    if (!(std::fabs(luminance - target) > 0.001f))
        return false;
    // Only the preview's size is checked; a full-size side of 0 or less is caught by valuesOf,
    // which then yields no values to change.
    if (!full || !preview || pw <= 0 || ph <= 0) {
        result = VX_ZEROPOINTER;
        return false;
    }
    return true;
}

// Every channel of `src` through the table `fill` makes from the parameters, into `dst`.
template <typename Fill>
int throughTable(int width, int height, const uint16_t* src, uint16_t* dst, const VX_Params* params, Fill&& fill)
{
    if (!src || !dst || !params)
        return VX_ZEROPOINTER;
    Table table = newTable();
    if (!table)
        return VX_OUTOFMEMORY;
    // The table is complete before the first pixel is looked up, so src may equal dst.
    fill(table.get(), *params);
    applyTable(table.get(), src, dst, valuesOf(width, height));
    return VX_SUCCESS;
}

} // namespace

// Reads only p[1][0] of the parameters, the exposure value; the two unnamed pointers are ignored.
int VX_calcOptimizeReExposePicture_ByExposureValue(int width, int height, const uint16_t* src, uint16_t* dst, void*,
                                                   void*, const VX_Params* params)
{
    return throughTable(width, height, src, dst, params,
                        [](uint16_t* table, const VX_Params& p) { fillExposureTable(table, p.p[1][0]); });
}

// Estimates the brightness the exposure correction would give without writing a corrected picture:
// the pixels are looked up in the table while they are summed. Bad input and a failed allocation
// both return 0.
float VX_getAvgLum_OptimizeReExposePicture_ByExposureValue(int width, int height, const uint16_t* picture,
                                                           const VX_Params* params)
{
    if (!picture || !params || width <= 0 || height <= 0)
        return 0.0f;
    Table table = newTable();
    if (!table)
        return 0.0f;
    fillExposureTable(table.get(), params->p[1][0]);
    return averageThrough(table.get(), picture, size_t(width) * size_t(height));
}

// Takes the reference from p[0][0] and the value from p[1][0]; equal entries give exponent 1. The
// gamma search calls it in place, both for its trials and for the final pictures.
int VX_calcOptimizeReExposePicture_ByGammaCorrection(int width, int height, const uint16_t* src, uint16_t* dst, void*,
                                                     void*, const VX_Params* params)
{
    return throughTable(width, height, src, dst, params,
                        [](uint16_t* table, const VX_Params& p) { fillGammaTable(table, p.p[0][0], p.p[1][0]); });
}

// Tries exposure values on the small copy in four passes of finer steps, then applies the best one
// to both pictures in place. The pictures stay untouched if no search is needed, memory runs out
// or 0.5 remains best.
int VX_UI_OptimizeSingleExpose_ByExposureValue(int width, int height, int previewWidth, int previewHeight,
                                               uint16_t* full, uint16_t*, float luminance, float target,
                                               uint16_t* preview, uint16_t*)
{
    int result = VX_SUCCESS;
    if (!searchNeeded(luminance, target, full, preview, previewWidth, previewHeight, result))
        return result;
    SearchCopy copy;
    Table table = newTable();
    if (!table || !copy.make(preview, previewWidth, previewHeight))
        return VX_OUTOFMEMORY;

    // Candidates k / 10000: every 1000, then +-900 by 100, +-90 by 10, +-9 by 1
    // around the best; only a strictly closer estimate replaces the best.
    float bestDiff = 1.0f, bestV = 0.5f;
    int bestK = 1000;
    // The copy is only read through the table, so candidates do not build on one another. moveK
    // tells whether a better candidate also becomes the centre of the next pass.
    auto tryK = [&](int k, bool moveK) {
        const float v = float(k) / 10000.0f;
        fillExposureTable(table.get(), v);
        const float d = std::fabs(averageThrough(table.get(), copy.pixels.get(), copy.count()) - target);
        if (d < bestDiff) {
            bestDiff = d;
            bestV = v;
            if (moveK)
                bestK = k;
        }
    };
    for (int k = 0; k <= 10000; k += 1000)
        tryK(k, true);
    const int reach[3] = {900, 90, 9}, step[3] = {100, 10, 1};
    for (int s = 0; s < 3; ++s) {
        // The bounds are fixed before the pass starts, so a bestK that moves during it affects
        // only the next pass. A coarse best of 3000 searches 2100..3900 by 100; if 3400 wins,
        // 3310..3490 by 10 follows; if 3420 wins, 3411..3429 by 1. At the ends the range is cut,
        // so 10000 gives 9100..10000.
        const int from = std::max(0, bestK - reach[s]), to = std::min(10000, bestK + reach[s]);
        for (int k = from; k <= to; k += step[s])
            tryK(k, s < 2);
    }
    // 0.5 means gain 1, so there is nothing to apply. The exact comparison works because 5000 /
    // 10000 is exact in float.
    if (bestV == 0.5f)
        return VX_SUCCESS;
    // The table still holds the last candidate tried, not the best, and has to be filled again.
    fillExposureTable(table.get(), std::clamp(bestV, 0.0f, 1.0f));
    applyTable(table.get(), full, full, valuesOf(width, height));
    applyTable(table.get(), preview, preview, valuesOf(previewWidth, previewHeight));
    return VX_SUCCESS;
}

// Searches by halving steps on the small copy, running the real gamma correction for each trial
// and measuring its midtone luminance. The best value is then applied to both pictures in place.
int VX_UI_OptimizeSingleExpose_ByGammaCorrection(int width, int height, int previewWidth, int previewHeight,
                                                 uint16_t* full, uint16_t*, float luminance, float target,
                                                 uint16_t* preview, uint16_t*)
{
    int result = VX_SUCCESS;
    if (!searchNeeded(luminance, target, full, preview, previewWidth, previewHeight, result))
        return result;
    SearchCopy copy;
    if (!copy.make(preview, previewWidth, previewHeight))
        return VX_OUTOFMEMORY;
    // The correction overwrites its buffer, so trials run here and the search copy stays intact as
    // their common source.
    std::unique_ptr<uint16_t[]> trial(new (std::nothrow) uint16_t[copy.count() * 3]);
    std::unique_ptr<VX_Params> params = correction(0.5f, 0.5f);
    if (!trial || !params)
        return VX_OUTOFMEMORY;

    // Bisects l over 1..127: v = 0.5 +- l / 128 towards the target.
    float bestLum = luminance, bestV = 0.5f, last = luminance;
    // l is the distance from 0.5 in 1/128 steps and h the last step taken. The steps 32, 16, 8, 4,
    // 2, 1 keep l within 1..127, so v stays below 1.5 as the gamma curve needs, and end the loop
    // after seven trials at the latest.
    int l = 64, h = 64;
    while (std::fabs(last - target) > 0.001f) {
        std::copy_n(copy.pixels.get(), copy.count() * 3, trial.get());
        // The side of 0.5 depends on the uncorrected luminance and stays the same for the whole
        // search; only the distance l changes.
        const float v = target > luminance   ? 0.5f + float(l) / 128.0f
                        : target < luminance ? 0.5f - float(l) / 128.0f
                                             : 0.5f;
        params->p[0][0] = 0.5f;
        params->p[1][0] = v;
        if (VX_calcOptimizeReExposePicture_ByGammaCorrection(copy.width, copy.height, trial.get(), trial.get(), nullptr,
                                                             nullptr, params.get()) != VX_SUCCESS)
            return VX_OUTOFMEMORY;
        const float m = VX_UI_GetAverageMidtoneLuminanceFull(trial.get(), float(copy.width), float(copy.height));
        // bestLum starts as the uncorrected luminance, so a trial counts only if it beats leaving
        // the exposure alone.
        if (std::fabs(bestLum - target) > std::fabs(m - target)) {
            bestV = v;
            bestLum = m;
        }
        const int o = std::abs(h) == 1 ? 0 : std::abs(h) / 2;
        h = m >= target ? -o : o;
        // On the darkening side a larger l means a darker picture, hence the opposite sign. With
        // luminance 0.3 and target 0.5 the first trial is v = 1.0; if it measures 0.6, h becomes
        // -32, l 32 and the next v 0.75.
        l = luminance > target ? l - h : l + h;
        last = m;
        if (h == 0)
            break;
    }
    // l is at least 1, so no trial uses 0.5 itself; the value is still here only if no trial was
    // an improvement.
    if (bestV == 0.5f)
        return VX_SUCCESS;
    // The record holds the last trial's value, which need not be the best.
    params->p[0][0] = 0.5f;
    params->p[1][0] = bestV;
    if (VX_calcOptimizeReExposePicture_ByGammaCorrection(width, height, full, full, nullptr, nullptr, params.get()) !=
        VX_SUCCESS)
        return VX_OUTOFMEMORY;
    return VX_calcOptimizeReExposePicture_ByGammaCorrection(previewWidth, previewHeight, preview, preview, nullptr,
                                                            nullptr, params.get());
}

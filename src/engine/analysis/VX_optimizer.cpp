// Estimates and quality measures of the optimisation assistant. Each reads
// a 16-bit RGB picture and returns one number; none changes the picture.
#include "analysis/VX_optimizer.h"

#include "VX_buffers.h"
#include "VX_calc_mask.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_noisekernel.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace
{
// Boils a picture down to single figures for noise, sharpness, brightness, colour, contrast and
// detail. Typically an entry point takes the engine lock, fills the shared task record and
// dispatches a task over bands of rows; the bands leave partial sums in slots on the caller's
// stack, which are then added and normalised. The contrast estimate and the detail value loop on
// the calling thread instead, and the percentile measure relies on the histogram code. The
// constant below is both the size of the slot arrays and the upper limit of the band count, so the
// two cannot drift apart.
constexpr int kMaxBands = 32;
using vxnoise::kGauss;
using vxnoise::kInv16;
using vxnoise::kThird;
using vxnoise::noiseKernel;
using vxnoise::sumAt;

// runBands fills the size, step, picture and slots. It leaves lum, detail and exponent alone, so
// an entry point whose task reads those has to set them before the dispatch.
struct OptTaskParamsV {
    int width;
    int height;
    int step;
    const uint16_t* picture;
    const uint16_t* lum;
    const uint16_t* detail;
    float exponent;
    float* slotA;
    float* slotB;
};

// Shared by the dispatches in this namespace and reused from call to call, which is why the entry
// points hold the engine lock.
TaskFuncParams TaskParams;
OptTaskParamsV TaskParamsV;

const OptTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<const OptTaskParamsV*>(t.paramsv); }

// Per-call band slots: zeroed, and read in band order after the wait.
struct Slots {
    // Slots of bands that were not dispatched must be 0, because the sums run over the whole
    // array.
    float a[kMaxBands] = {};
    float b[kMaxBands] = {};
    float sumA() const { return sum(a); }
    float sumB() const { return sum(b); }
    static float sum(const float* s)
    {
        // Float addition depends on its order; a fixed order makes the result independent of which
        // band finishes first.
        float r = 0.0f;
        for (int i = 0; i < kMaxBands; ++i)
            r += s[i];
        return r;
    }
};

int bandCount() { return std::min(VX_idealThreadCount * VX_idealThreadMultiplier, kMaxBands); }

void runBands(VX_TaskFunc task, int width, int height, int step, const uint16_t* picture, Slots& slots)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.step = step;
    TaskParamsV.picture = picture;
    // The slots live in the caller's frame, so the dispatch must be complete before this function
    // returns.
    TaskParamsV.slotA = slots.a;
    TaskParamsV.slotB = slots.b;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.params = nullptr;
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, height, bandCount(), VX_BANDS_ALL);
}

// Sum of the bands' A slots of one dispatch; 0 for an unusable picture.
float slotSum(VX_TaskFunc task, int width, int height, int step, const uint16_t* picture)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    Slots slots;
    runBands(task, width, height, step, picture, slots);
    return slots.sumA();
}

// Timed log line behind the kernel-output switch, silent during animation.
void logLine(double t0, const char* fmt, ...)
{
    // The test comes before the formatting, so a silent call costs next to nothing. The arguments
    // must match fmt, as with printf.
    if (!VX_UI_GetShowExecuteKernelOutput() || VX_UI_GetAnimMode() == 1)
        return;
    printf("%11.4f ms ", VX_UI_CalcTimeDifference(t0));
    va_list ap;
    va_start(ap, fmt);
    vprintf(fmt, ap);
    va_end(ap);
    fflush(stdout);
}

// Noise normaliser of a grid with step s over a w x h area: the number of
// samples times the kernel's weight; not positive when the picture is too
// small for the margins.
float noiseNorm(int w, int h, int s) { return float((6 * ((w - 2) / s) - 12) * ((h - 2) / s - 2)); }

// |3 x 3 edge kernel| (8 at the centre, -1 around) at (x, y).
template <typename V> inline int edgeKernel(V v, int x, int y)
{
    // The weights sum to 0, so a flat area gives 0. A single pixel that is brighter by 100 gives
    // 800 at its own place and 100 at its eight neighbours.
    const int k = 8 * v(x, y) - v(x - 1, y - 1) - v(x, y - 1) - v(x + 1, y - 1) - v(x - 1, y) - v(x + 1, y) -
                  v(x - 1, y + 1) - v(x, y + 1) - v(x + 1, y + 1);
    return std::abs(k);
}

// Samples of the band's Laplacian grid: interior pixels, restarting at the
// band's first row.
template <typename F> void laplaceGrid(const TaskFuncParams& t, int w, int h, int s, F f)
{
    // The bounds keep one pixel free on each side for the kernel. With step 3, a band from row 0
    // samples rows 1, 4, 7 and a band from row 100 samples 100, 103, 106.
    for (int y = std::max(t.y0, 1); y < std::min(t.y1, h - 1); y += s)
        for (int x = 1; x < w - 1; x += s)
            f(x, y);
}

// Samples of the band's plain grid: every s-th pixel of every s-th row from the
// band's first row.
template <typename F> void plainGrid(const TaskFuncParams& t, int w, int s, F f)
{
    // No margin is needed, as the callbacks look at single pixels. A width of 10 with step 3
    // samples columns 0, 3, 6 and 9.
    for (int y = t.y0; y < t.y1; y += s)
        for (int x = 0; x < w; x += s)
            f(x, y);
}

// Plain-grid task body: f(pixel, a, b) adds to the band's two sums; slot A
// gets a * f1 * f2, multiplied in this order.
template <typename F> void pixelPairs(const TaskFuncParams& t, int step, F f, float f1 = 1.0f, float f2 = 1.0f)
{
    const OptTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    // Summed in locals and stored once at the end, so the bands do not keep writing to
    // neighbouring slots. The factors f1 and f2 apply to A alone.
    float a = 0.0f, b = 0.0f;
    plainGrid(t, v.width, step, [&](int x, int y) { f(v.picture + (size_t(y) * w + size_t(x)) * 3, a, b); });
    v.slotA[t.band] = a * f1 * f2;
    v.slotB[t.band] = b;
}

auto sumField(const OptTaskParamsV& v)
{
    // Captures the pointer and the width by value, so the returned function does not depend on the
    // record itself.
    return [pic = v.picture, w = size_t(v.width)](int x, int y) { return sumAt(pic, w, x, y); };
}
} // namespace

// ---------------------------------------------------------------- estimates

void VX_task_CalcOptimizeDeNoiseValue(TaskFuncParams t)
{
    const OptTaskParamsV& v = rec(t);
    const auto field = sumField(v);
    float sum = 0.0f;
    laplaceGrid(t, v.width, v.height, v.step, [&](int x, int y) { sum += float(noiseKernel(field, x, y)); });
    v.slotA[t.band] = sum;
}

// Kernel sum over the Laplacian grid with step s, scaled to a sigma-like
// level by the grid's normaliser; 0 when the picture is too small for the
// margins (the normaliser is then zero or negative).
static float laplaceEstimate(VX_TaskFunc task, int width, int height, int s, const uint16_t* picture)
{
    // Tested before the dispatch, which saves the work and keeps the division below away from
    // zero.
    const float norm = noiseNorm(width, height, s);
    if (!(norm > 0.0f))
        return 0.0f;
    // The factors turn the channel sum into a mean, scale it to 0 .. 1 and convert a mean absolute
    // deviation to a sigma.
    return slotSum(task, width, height, s, picture) * kThird * kInv16 * kGauss / norm;
}

float VX_UI_CalcOptimizeDeNoiseValue(int width, int height, const uint16_t* picture, int step)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    const float sigma = laplaceEstimate(VX_task_CalcOptimizeDeNoiseValue, width, height, std::max(step, 1), picture);
    logLine(t0, "Estimate DeNoise - %f\r\n", sigma);
    // The log shows the plain sigma; the returned value is ten times as large.
    return 10.0f * sigma;
}

void VX_task_CalcOptimizeSharpenValue(TaskFuncParams t)
{
    const OptTaskParamsV& v = rec(t);
    const auto field = sumField(v);
    float sum = 0.0f;
    // Same grid and normaliser as the noise estimate, with the edge kernel in place of the noise
    // kernel.
    laplaceGrid(t, v.width, v.height, v.step, [&](int x, int y) { sum += float(edgeKernel(field, x, y)); });
    v.slotA[t.band] = sum;
}

float VX_UI_CalcOptimizeSharpenValue(int width, int height, int step, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    const float value = laplaceEstimate(VX_task_CalcOptimizeSharpenValue, width, height, std::max(step, 1), picture);
    logLine(t0, "Estimate Sharpen - %f\r\n", value);
    return value;
}

void VX_task_CalcOptimizeGammaValue(TaskFuncParams t)
{
    pixelPairs(t, 2, [](const uint16_t* p, float& a, float&) { a += float(int(p[0]) + p[1] + p[2]); });
}

float VX_UI_CalcOptimizeGammaValue(int width, int height, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    float value = 0.0f;
    // Approximates the number of samples, about a quarter of the pixels: 1001 x 1001 gives 250250,
    // while an undivided grid visits 501 x 501 = 251001. A picture one pixel wide gives 0 samples
    // and the value 0.
    const int64_t samples = (int64_t(width / 2) * height) / 2;
    if (samples > 0)
        value = slotSum(VX_task_CalcOptimizeGammaValue, width, height, 2, picture) * kThird * kInv16 / float(samples);
    logLine(t0, "Estimate Gamma - %f\r\n", value);
    return value;
}

void VX_task_CalcOptimizeColorValue(TaskFuncParams t)
{
    pixelPairs(t, 3, [](const uint16_t* p, float& a, float&) {
        const float m = kThird * float(int(p[0]) + p[1] + p[2]);
        const int c = int(m); // the channel mean, truncated
        // Sums the channels' distances from their mean, relative to that mean. For 30000, 20000,
        // 10000 the mean truncates to 19999 and the distances add up to 20001, a ratio of about 1.
        // The 0.001 keeps black pixels from dividing by zero.
        a += float(std::abs(c - p[0]) + std::abs(c - p[1]) + std::abs(c - p[2])) / (m + 0.001f);
    });
}

float VX_UI_CalcOptimizeColorValue(int width, int height, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    float value = 0.0f;
    // One pixel in nine is sampled, as the task steps by 3 in both directions.
    const int64_t cells = (int64_t(width) * height) / 9;
    if (cells > 0)
        value = slotSum(VX_task_CalcOptimizeColorValue, width, height, 3, picture) * kThird / float(cells);
    logLine(t0, "Estimate Color - %f\r\n", value);
    return value;
}

float VX_UI_CalcOptimizeContrastValue(int width, int height, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    if (!picture || width <= 0 || height <= 0) {
        logLine(t0, "Estimate Contrast - %f\r\n", 0.0f);
        return 0.0f;
    }
    float fw = float(width);
    float fh = float(height);
    // Shrinks both sides alike, so the proportions stay, until the area is at most 400000. 1000 x
    // 800 takes seven rounds and ends at 698 x 558.
    while (fw * fh > 400000.0f) {
        fw *= 0.95f;
        fh *= 0.95f;
    }
    // A very narrow picture could otherwise truncate to a side of 0.
    const int gw = std::max(1, int(fw));
    const int gh = std::max(1, int(fh));
    uint16_t* copy = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(gw) * uint64_t(gh) * 6));
    // A missing buffer gives 0.01 rather than 0, and no log line.
    if (!copy)
        return 0.01f;
    VX_MT_zoomPreviewPicture(picture, copy, float(gw), float(gh), float(gw), float(width), float(height), 0.0f, 0.0f,
                             float(width), float(height));
    float value = 0.0f;
    // The same value as noiseNorm with step 1, namely 6 x (gw - 4) x (gh - 4), computed in 64
    // bits.
    const float norm = float(int64_t(gh - 4) * (6 * int64_t(gw) - 24));
    if (norm > 0.0f) {
        const auto field = [copy, w = size_t(gw)](int x, int y) { return sumAt(copy, w, x, y); };
        float sum = 0.0f;
        for (int y = 1; y <= gh - 2; ++y)
            for (int x = 1; x <= gw - 2; ++x)
                sum += float(noiseKernel(field, x, y));
        value = sum * kThird * kInv16 * kGauss / norm;
    }
    logLine(t0, "Estimate Contrast - %f\r\n", value);
    return value;
}

// ---------------------------------------------------------------- quality measures

namespace
{
// (sum of A x scaleA) / sum of B over the bands, B at least 0.001; 0 for an unusable picture.
float weightedMean(VX_TaskFunc task, int width, int height, int step, const uint16_t* picture, float scaleA)
{
    if (!picture || width <= 0 || height <= 0)
        return 0.0f;
    Slots slots;
    runBands(task, width, height, step, picture, slots);
    // The lower limit of 0.001 covers pictures without weight, such as a black one, where the sum
    // of B is 0.
    return (slots.sumA() * scaleA) / std::max(slots.sumB(), 0.001f);
}
} // namespace

void VX_task_CalcQualitySaturationValue(TaskFuncParams t)
{
    const float e = rec(t).exponent;
    pixelPairs(t, 2, [e](const uint16_t* p, float& a, float& b) {
        // Saturation is the channel spread relative to the largest channel; the limit of 1 avoids
        // dividing by zero on black.
        const float mx = float(std::max({p[0], p[1], p[2]}));
        const float mn = float(std::min({p[0], p[1], p[2]}));
        const float sat = (mx - mn) / std::max(1.0f, mx);
        // Weighting by a power of the saturation lets colourful pixels dominate when the exponent
        // is positive. With exponent 1, saturations 0.2 and 0.8 average to 0.68 instead of 0.5;
        // exponent 0 gives the plain mean.
        const float u = powf(sat, e);
        a += sat * u;
        b += u;
    });
}

float VX_UI_CalcQualitySaturationValue(int width, int height, const uint16_t* picture, float exponent)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    // Set here because runBands does not pass it on; the task reads it from the record.
    TaskParamsV.exponent = exponent;
    const float value = weightedMean(VX_task_CalcQualitySaturationValue, width, height, 2, picture, 1.0f);
    logLine(t0, "Quality Estimate Saturation - %f\r\n", value);
    return value;
}

void VX_task_CalcQualityColorValue(TaskFuncParams t)
{
    pixelPairs(
        t, 1,
        [](const uint16_t* p, float& a, float& b) {
            const int r = p[0], g = p[1], bl = p[2];
            // The largest pairwise difference equals the maximum minus the minimum channel.
            // Weighting it by the mean level makes bright pixels count more than dark ones.
            const int o = std::max({std::abs(r - g), std::abs(r - bl), std::abs(g - bl)});
            const float tt = kThird * float(r + g + bl);
            b += tt;
            a += float(o) * tt;
        },
        kThird, kInv16);
}

float VX_UI_CalcQualityColorValue(int width, int height, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    // The root lifts small values. A picture of just 60000, 30000, 0 has a spread of 60000, which
    // scales to about 0.305 and gives about 0.552.
    const float value = sqrtf(weightedMean(VX_task_CalcQualityColorValue, width, height, 1, picture, 1.0f));
    logLine(t0, "Quality Estimate Color - %f\r\n", value);
    return value;
}

void VX_task_CalcQualityGammaValue(TaskFuncParams t)
{
    pixelPairs(t, 2, [](const uint16_t* p, float& a, float& b) {
        for (int k = 0; k < 3; ++k) {
            const float c = float(p[k]);
            // Distance from the middle, from 0 at 32768 to 1 at black.
            const float d = std::fabs(c - 32768.0f) / 32768.0f;
            const float d2 = d * d;
            const float d4 = d2 * d2;
            // One minus the eighth power of d stays near 1 over a wide middle range: d = 0.5 gives
            // 0.996, d = 0.8 gives 0.832 and black gives 0. The channels are weighted separately.
            const float weight = 1.0f - d4 * d4; // mid-tones count, the ends fade out
            a += c * weight;
            b += weight;
        }
    });
}

float VX_UI_CalcQualityGammaValue(int width, int height, const uint16_t* picture)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    // kInv16 brings the weighted mean level to the range 0 .. 1.
    const float value = weightedMean(VX_task_CalcQualityGammaValue, width, height, 2, picture, kInv16);
    logLine(t0, "Quality Estimate Gamma - %f\r\n", value);
    return value;
}

void VX_UI_CalcQualityBrillanceBrightnessValue(int width, int height, const uint16_t* picture, float* spread,
                                               float* median)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    // These stay 0 for an unusable picture, and the outputs are still written.
    float p25 = 0.0f, p50 = 0.0f, p75 = 0.0f;
    if (picture && width > 0 && height > 0)
        VX_UI_CalcHistogramPercentil(picture, width, height, &p25, &p50, &p75, 0.25f, 0.5f, 0.75f, 3);
    // Either output pointer may be null when the caller does not need that value.
    if (spread)
        *spread = std::fabs(p75 - p25);
    if (median)
        *median = p50;
    logLine(t0, "Quality Estimate Brillance - %6.3f, %6.3f, %6.3f\r\n", p25, p50, p75);
}

namespace
{
// Noise of the luminance map over the Laplacian grid, weighted by the detail
// mask: towards flat areas (Flat) or towards detailed ones.
template <bool Flat> void detailWeightedNoise(const TaskFuncParams& t)
{
    const OptTaskParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    // The map has one value per pixel, so no channel factor is needed in the scaling.
    const auto lum = [l = v.lum, w](int x, int y) { return int(l[size_t(y) * w + size_t(x)]); };
    float a = 0.0f, b = 0.0f;
    laplaceGrid(t, v.width, v.height, v.step, [&](int x, int y) {
        const int q = v.detail[size_t(y) * w + size_t(x)];
        // These pixels have weight 0 and would add nothing to either sum; leaving early saves the
        // kernel.
        if (q == (Flat ? 65535 : 0))
            return;
        // The two variants weigh a pixel in opposite ways: a mask value of 16384 counts about 0.75
        // towards flat areas and 0.25 towards detailed ones.
        const float weight = float(Flat ? 65535 - q : q) / 65535.0f;
        a += float(noiseKernel(lum, x, y)) * weight;
        b += weight;
    });
    v.slotA[t.band] = a;
    v.slotB[t.band] = b;
}
} // namespace

void VX_task_CalcQualityDeNoiseValue(TaskFuncParams t) { detailWeightedNoise<true>(t); }
void VX_task_CalcQualitySharpenValue(TaskFuncParams t) { detailWeightedNoise<false>(t); }

// Builds a luminance map and a detail mask from the source, writes the mask's display to
// destination, then runs one weighted pass per requested output. Results stay 0 if the picture is
// unusable or memory runs out.
void VX_UI_CalcQualityDenoiseSharpenValue(int width, int height, const uint16_t* source, uint16_t* destination,
                                          int step, int rebuild, float* denoise, float* sharpen, int log)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    const int s = std::max(step, 1);
    float dq = 0.0f, sq = 0.0f;

    VX_Params block;
    VX_Mask_InitParams(&block);

    const bool usable = source && width > 0 && height > 0;
    const size_t n = usable ? size_t(width) * size_t(height) : 0;
    uint16_t* lum = usable ? static_cast<uint16_t*>(malloc(n * 2)) : nullptr;
    uint16_t* det = usable ? static_cast<uint16_t*>(malloc(n * 2)) : nullptr;
    if (lum && det) {
        // The steps build on each other: the mask is calculated from the luminance map, and it is
        // normalised before it is shown and used for weights.
        VX_Mask_LuminanceMap(source, nullptr, lum, width, height, &block);
        VX_Mask_CalcDetailMask(rebuild, bandCount(), width, height, lum, det, 0.5f, 0.0f, 1.0f, &block);
        VX_Mask_Normalize(det, width, height, &block);
        // From here on the passes read lum and det, not the source pixels, so destination may be
        // the same buffer as source, as in VX_UI_CalcQualityDetailsValue.
        VX_Mask_Show(destination, det, width, height, 0, &block);
        // These pointers hold until the maps are freed below, so both passes must run before that.
        TaskParamsV.lum = lum;
        TaskParamsV.detail = det;
        if (denoise)
            dq = weightedMean(VX_task_CalcQualityDeNoiseValue, width, height, s, source, kInv16);
        if (sharpen)
            sq = weightedMean(VX_task_CalcQualitySharpenValue, width, height, s, source, kInv16);
    }
    free(lum);
    free(det);
    if (log)
        logLine(t0, "Quality Estimate DeNoise: %f - Sharpen: %f | (%d/%d) \r\n", dq, sq, width, height);
    if (denoise)
        *denoise = dq;
    if (sharpen)
        *sharpen = sq;
}

float VX_UI_CalcQualityDetailsValue(int width, int height, const uint16_t* picture)
{
    // VX_UI_CalcQualityDenoiseSharpenValue takes this lock again on the same thread, so the engine
    // mutex has to allow nested locking.
    VX_EngineLock lock(VX_EngineMutex());
    static constexpr int kDivisors[5] = {4, 8, 16, 32, 64};
    const double t0 = VX_UI_GetActualTime();
    if (!picture || width <= 0 || height <= 0) {
        logLine(t0, "Quality Estimate Details - %f\r\n", 0.0f);
        return 0.0f;
    }
    const float qw = float(width) / 4.0f;
    const float qh = float(height) / 4.0f;
    // Sized for the first and largest reduction, a quarter of each side, with a minimum of 16 x 16
    // pixels; the later ones fit into the same buffer. 4000 x 3000 needs 1000 x 3 x 750 = 2250000
    // values.
    const uint64_t values = uint64_t(qw > 15.0f ? int(qw) * 3 : 48) * uint64_t(qh > 15.0f ? int(qh) : 16);
    uint16_t* copy = static_cast<uint16_t*>(VX_UpdateBuffer(values * 2));
    if (!copy)
        return 0.01f;
    float best = 0.0f;
    bool first = true;
    for (int d : kDivisors) {
        const int sw = int(float(width) / float(d));
        const int sh = int(float(height) / float(d));
        // Too small to measure. 800 x 600 is measured at 200 x 150, 100 x 75, 50 x 37 and 25 x 18,
        // and 12 x 9 is skipped. With a side below 64 no size qualifies and the result is 0.
        if (sw <= 15 || sh <= 15)
            continue;
        // Reduced from the full picture each time, because the call below overwrites the copy with
        // the mask display.
        VX_MT_zoomPreviewPicture(picture, copy, float(sw), float(sh), float(sw), float(width), float(height), 0.0f,
                                 0.0f, float(width), float(height));
        float sharp = 0.0f;
        // The null pointer skips the noise pass. Rebuild is requested for the first measured size
        // and not for the later ones.
        VX_UI_CalcQualityDenoiseSharpenValue(sw, sh, copy, copy, 1, first ? 1 : 0, nullptr, &sharp, 1);
        first = false;
        // The sharpest size decides, so detail of different coarseness can count.
        best = std::max(best, sharp);
    }
    logLine(t0, "Quality Estimate Details - %f\r\n", best);
    return best;
}

float VX_UI_CalcDetailValue(int width, int height, const uint16_t* picture, int step)
{
    VX_EngineLock lock(VX_EngineMutex());
    const double t0 = VX_UI_GetActualTime();
    const int s = std::max(step, 1);
    // Double totals, since a float would lose small contributions in a large picture.
    double l = 0.0, c = 0.0;
    int64_t n = 0;
    if (picture && width > 0) {
        const auto field = [picture, w = size_t(width)](int x, int y) { return sumAt(picture, w, x, y); };
        for (int y = 1; y < height - 1; y += s)
            for (int x = 1; x < width - 1; x += s) {
                l += noiseKernel(field, x, y);
                c += field(x, y);
                ++n;
            }
    }
    // 196605 is 3 x 65535, the largest channel sum, so both figures are in units of full scale.
    float detail = float(l / 196605.0);
    float lum = float(c / 3.0 / 65535.0);
    // A picture without interior pixels has no samples, and both figures stay 0.
    if (n >= 1) {
        detail /= float(n);
        lum /= float(n);
    }
    // Printed regardless of the kernel-output switch. The last figure relates detail to brightness
    // with a divisor between 0.5 and 1, largest at mid-grey; the function returns the unadjusted
    // detail.
    printf("%11.4f ms VX_UI_CalcDetailValue - %f L:%f -> %f\r\n", VX_UI_CalcTimeDifference(t0), detail, lum,
           detail / (1.0f - std::fabs(0.5f - lum)));
    fflush(stdout);
    return detail;
}

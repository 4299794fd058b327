// Grey conversion through a colour filter wheel and luminance weights from a picture.
#include "image/VX_grey.h"

#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>

namespace
{
// Size of the per-band slot arrays in the luminance sampling, which caps its band count to match.
constexpr int kMaxBands = 32;

// Filter wheel: red, yellow, green, cyan, blue, magenta.
constexpr float kWheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Filled in by the entry points while they hold the engine lock, then only read by the bands,
// which write to their own rows or slots.
struct GreyTaskParamsV {
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
    float w[3];
    // Points at arrays on the stack of the dispatching function, so the pointers are valid only
    // while that function runs. They are indexed as sums[channel][band].
    float* sums[4]; // R, G, B and weight per band
};

TaskFuncParams TaskParams;
GreyTaskParamsV TaskParamsV;

// Needs paramsv to have been set to a GreyTaskParamsV before the dispatch.
GreyTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<GreyTaskParamsV*>(t.paramsv); }

uint16_t toGrey(float g)
{
    if (!(g > 0.0f)) // negative, or NaN from an absurd intensity
        return 0;
    // Converting a float beyond the 16-bit range would be undefined, so it saturates; fractions
    // are cut off.
    if (g > 65535.0f)
        return 65535;
    return uint16_t(g);
}

template <int Mode> void greyRows(const TaskFuncParams& t)
{
    // With weights (1, 0.5, 0.5) the pixel (40000, 20000, 10000) becomes (40000, 10000, 5000).
    // Mode 1 then gives 27500, mode 2 40000, mode 3 22500 and mode 4 9200. Modes 2 and 3 do not
    // divide by the weight sum, so larger weights brighten them.
    const GreyTaskParamsV& v = rec(t);
    const float wr = v.w[0], wg = v.w[1], wb = v.w[2];
    const float sum = wr + wg + wb;
    // Strong intensities can make single weights negative; a sum that is not positive is replaced
    // by 1 to avoid a zero divisor or a sign flip.
    const float div = sum > 0.0f ? sum : 1.0f;
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const float r = float(v.src[3 * i]) * wr;
        const float g = float(v.src[3 * i + 1]) * wg;
        const float b = float(v.src[3 * i + 2]) * wb;
        float grey;
        if constexpr (Mode == 1)
            grey = (r + g + b) / div;
        else if constexpr (Mode == 2)
            grey = std::max(r, std::max(g, b));
        else if constexpr (Mode == 3)
            grey = (std::max(r, std::max(g, b)) + std::min(r, std::min(g, b))) / 2.0f;
        else
            grey = (0.299f * r + 0.587f * g + 0.114f * b) / div;
        const uint16_t out = toGrey(grey);
        // All three channels were read before this write, so source and destination may be the
        // same buffer.
        v.dst[3 * i] = v.dst[3 * i + 1] = v.dst[3 * i + 2] = out;
    }
}

// Mid-tone weighted channel sums over every step-th pixel of every step-th row from y0.
void sampleMidtones(const GreyTaskParamsV& v, int y0, int y1, int step, float sums[4])
{
    const size_t w = size_t(v.width);
    for (int y = y0; y < y1; y += step) {
        const uint16_t* row = v.src + size_t(y) * w * 3;
        for (size_t x = 0; x < w; x += size_t(step)) {
            const float r = float(row[3 * x]) / 65535.0f;
            const float g = float(row[3 * x + 1]) / 65535.0f;
            const float b = float(row[3 * x + 2]) / 65535.0f;
            // The weight is 0 for black and white and peaks at 1.5 for a channel sum of 1.5; sums
            // of 0.6 and 2.4 both weigh 0.6.
            const float m = 1.5f - std::fabs(r + g + b - 1.5f);
            sums[0] += r * m;
            sums[1] += g * m;
            sums[2] += b * m;
            sums[3] += m;
        }
    }
}
} // namespace

void VX_task_calcGreyConversionMode1(TaskFuncParams t) { greyRows<1>(t); }
void VX_task_calcGreyConversionMode2(TaskFuncParams t) { greyRows<2>(t); }
void VX_task_calcGreyConversionMode3(TaskFuncParams t) { greyRows<3>(t); }
void VX_task_calcGreyConversionMode4(TaskFuncParams t) { greyRows<4>(t); }

void VX_UI_calcGreyConversion(int mode, const uint16_t* src, uint16_t* dst, int width, int height, float hue,
                              float intensity)
{
    // The task records are shared by both entry points, so the lock must be held from before they
    // are filled until the dispatch is over.
    VX_EngineLock lock(VX_EngineMutex());
    static constexpr VX_TaskFunc kTasks[4] = {VX_task_calcGreyConversionMode1, VX_task_calcGreyConversionMode2,
                                              VX_task_calcGreyConversionMode3, VX_task_calcGreyConversionMode4};
    if (mode < 1 || mode > 4 || !src || !dst || width <= 0 || height <= 0)
        return;
    // The wheel repeats every six positions; negative and huge positions wrap onto it.
    float h = std::isfinite(hue) ? std::fmod(hue, 6.0f) : 0.0f;
    if (h < 0.0f)
        h += 6.0f;
    // Adding 6 to a tiny negative remainder can round to exactly 6, which is position 0 again.
    if (h >= 6.0f)
        h = 0.0f;
    const int i = int(h) % 6;
    // The last wheel entry blends into the first, so position 5.5 mixes entries 5 and 0.
    const int i2 = (i + 1) % 6;
    const float f = h - std::floor(h);
    // Blends the two neighbouring filters, then mixes the result with a neutral 0.5 by intensity.
    // Position 1.5 gives (0.55, 1, 0.1) at intensity 1 and (0.525, 0.75, 0.3) at 0.5; at 0 all
    // weights are 0.5.
    for (int c = 0; c < 3; ++c)
        TaskParamsV.w[c] = ((1.0f - f) * kWheel[i][c] + f * kWheel[i2][c]) * intensity + (1.0f - intensity) * 0.5f;
    TaskParamsV.width = width;
    TaskParamsV.src = src;
    TaskParamsV.dst = dst;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(kTasks[mode - 1], TaskParams, height, VX_idealThreadCount * VX_idealThreadMultiplier,
                     VX_BANDS_ALL);
}

void VX_task_SetLuminanceRGBFromBuffer(TaskFuncParams t)
{
    const GreyTaskParamsV& v = rec(t);
    // Sums are gathered locally and stored once under the band's own index, so bands need no
    // locking between them.
    float s[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    sampleMidtones(v, t.y0, t.y1, 2, s);
    for (int k = 0; k < 4; ++k)
        v.sums[k][t.band] = s[k];
}

void VX_UI_SetLuminanceRGBFromBuffer(const uint16_t* picture, int width, int height, int parallel)
{
    VX_EngineLock lock(VX_EngineMutex());
    float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    if (picture && width > 0 && height > 0) {
        TaskParamsV.width = width;
        TaskParamsV.height = height;
        TaskParamsV.src = picture;
        // The parallel path samples every second pixel and row, the serial path every fourth, so
        // the two may give slightly different weights.
        if (parallel) {
            const int n = std::min(VX_idealThreadCount * VX_idealThreadMultiplier, kMaxBands);
            if (n >= 1) {
                // Zeroed so that a band that stores nothing adds nothing to the totals.
                float slots[4][kMaxBands] = {};
                for (int k = 0; k < 4; ++k)
                    TaskParamsV.sums[k] = slots[k];
                TaskParams.paramsv = &TaskParamsV;
                TaskParams.y0 = 0;
                VX_DispatchBands(VX_task_SetLuminanceRGBFromBuffer, TaskParams, height, n, VX_BANDS_ALL);
                for (int b = 0; b < n; ++b)
                    for (int k = 0; k < 4; ++k)
                        sum[k] += slots[k][b];
            }
        } else {
            sampleMidtones(TaskParamsV, 0, height, 4, sum);
        }
    }

    float mean[3] = {sum[0], sum[1], sum[2]};
    if (sum[3] > 0.0f)
        for (float& m : mean)
            m /= sum[3];
    // The lower bound avoids dividing by zero when nothing was weighted, as in a purely black or
    // white picture; the weights then stay 0 and end in the equal thirds below.
    const float s = std::max(0.001f, mean[0] + mean[1] + mean[2]);
    float w[3] = {mean[0] / s, mean[1] / s, mean[2] / s};
    // Lean the weights towards the dominant channel while none is small.
    for (int k = 0; k < 100 && w[0] > 0.2f && w[1] > 0.2f && w[2] > 0.2f; ++k) {
        // The power shrinks small weights relatively more than large ones, and the division
        // restores a sum of 1. Weights of 0.4, 0.3, 0.3 reach about 0.52, 0.24, 0.24 after all 100
        // rounds, while equal weights stay equal.
        for (float& x : w)
            x = std::pow(x, 1.01f);
        const float ps = std::max(0.001f, w[0] + w[1] + w[2]);
        for (float& x : w)
            x /= ps;
    }
    const float total = w[0] + w[1] + w[2];
    if (total > 1.0f)
        for (float& x : w)
            x /= total;
    const float fin = w[0] + w[1] + w[2];
    // Weights that do not add up to nearly 1, including NaN, are replaced by equal thirds.
    if (fin > 0.95f && fin <= 1.0f)
        VX_UI_SetLuminanzConvRGB(w[0], w[1], w[2]);
    else
        VX_UI_SetLuminanzConvRGB(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
}

// Exposure optimisation of one exposure: the exposure value at which its
// preview reaches a target brightness, applied to the full-size picture and
// the preview. Runs as a worker job, one per exposure, so it posts no tasks.
#include "VX_calc_hdr.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{

// Multiplier of exposure value v: 1 + 10 * |2v - 1|, dividing below 0.5.
float factorOf(float v)
{
    const float f = 1.0f + 10.0f * std::fabs(2.0f * v - 1.0f);
    return v < 0.5f ? 1.0f / f : f;
}

void applyFactor(uint16_t* in, uint16_t* out, size_t values, float factor)
{
    for (size_t i = 0; i < values; ++i)
        out[i] = uint16_t(std::min(65535.0f, float(in[i]) * factor));
}

// Average luminance (0..1) of an RGB48 picture with every channel scaled by `factor` (clipped at white).
float averageAt(const uint16_t* rgb, size_t pixels, float factor, const float w[3])
{
    double sum = 0.0;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* c = rgb + i * 3;
        const float r = std::min(65535.0f, float(c[0]) * factor);
        const float g = std::min(65535.0f, float(c[1]) * factor);
        const float b = std::min(65535.0f, float(c[2]) * factor);
        sum += double(w[0] * r + w[1] * g + w[2] * b);
    }
    return pixels ? float(sum / double(pixels) / 65535.0) : 0.0f;
}

} // namespace

int VX_UI_OptimizeSingleExpose_ByExposureValue(int width, int height, int previewWidth, int previewHeight,
                                               uint16_t* full, uint16_t* fullOut, float luminance, float target,
                                               uint16_t* preview, uint16_t* previewOut)
{
    if (std::fabs(luminance - target) <= 0.001f)
        return VX_SUCCESS;
    if (!full || !preview || previewWidth <= 0 || previewHeight <= 0)
        return VX_ZEROPOINTER;
    if (!fullOut)
        fullOut = full;
    if (!previewOut)
        previewOut = preview;
    // Every second pixel of every second row: a quarter-size copy of the preview.
    const size_t qw = size_t(std::max(1, previewWidth / 2)), qh = size_t(std::max(1, previewHeight / 2));
    std::unique_ptr<uint16_t, decltype(&std::free)> quarter(
        static_cast<uint16_t*>(std::malloc(qw * qh * 3 * sizeof(uint16_t))), &std::free);
    if (!quarter)
        return VX_OUTOFMEMORY;
    for (size_t y = 0; y < qh; ++y)
        for (size_t x = 0; x < qw; ++x)
            std::copy_n(preview + ((y * 2) * size_t(previewWidth) + x * 2) * 3, 3, quarter.get() + (y * qw + x) * 3);
    float w[3];
    VX_UI_GetLuminanzConvRGB(&w[0], &w[1], &w[2]);

    // Coarse to fine: steps of 0.1 over 0..1, then 0.01, 0.001 and 0.0001 around the best so far.
    float best = 0.5f, bestError = 1e30f;
    float low = 0.0f, high = 1.0f;
    for (float step : {0.1f, 0.01f, 0.001f, 0.0001f}) {
        const int count = int(std::lround((high - low) / step));
        for (int k = 0; k <= count; ++k) {
            const float v = std::clamp(low + float(k) * step, 0.0f, 1.0f);
            const float error = std::fabs(averageAt(quarter.get(), qw * qh, factorOf(v), w) - target);
            if (error < bestError) {
                bestError = error;
                best = v;
            }
        }
        low = std::max(0.0f, best - step);
        high = std::min(1.0f, best + step);
    }
    best = std::round(best * 10000.0f) / 10000.0f;
    if (best == 0.5f)
        return VX_SUCCESS;
    const float factor = factorOf(best);
    if (width > 0 && height > 0)
        applyFactor(full, fullOut, size_t(width) * size_t(height) * 3, factor);
    applyFactor(preview, previewOut, size_t(previewWidth) * size_t(previewHeight) * 3, factor);
    return VX_SUCCESS;
}

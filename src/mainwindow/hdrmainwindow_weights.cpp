// Main window: statistics of an exposure's merge weights.
#include "hdrmainwindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

// Sums the weights as integers, so rounding enters only at the final division. The total is 64-bit
// because full weights of 65535 would overflow 32 bits from 65538 pixels on.
double HDRMainWindow::GetAverageWeightFromExposure(unsigned short* weights, int width, int height)
{
    if (!weights || width < 1 || height < 1)
        return 0.0;
    const size_t count = size_t(width) * size_t(height);
    uint64_t total = 0;
    for (size_t i = 0; i < count; ++i)
        total += weights[i];
    return double(total) / double(count);
}

// Works in two passes: the first stores each sampled pixel's contrast to its neighbours and finds
// the maximum, the second scales by that maximum and averages weight times sharpness.
double HDRMainWindow::GetAverageWeightSharpenessFromExposure(unsigned short* picture, unsigned short* weights,
                                                             int width, int height)
{
    if (!picture || !weights || width < 1 || height < 1)
        return 0.0;
    const size_t n = size_t(width) * size_t(height);
    // Large pictures are sampled more sparsely.
    const int step = n <= 999999 ? 1 : n <= 4999999 ? 2 : n <= 9999999 ? 3 : n <= 19999999 ? 4 : 5;
    // Rounds up to match the loops below: width 10 with step 3 gives 4 columns, for x = 0, 3, 6
    // and 9.
    const size_t columns = size_t((width + step - 1) / step);
    const size_t rows = size_t((height + step - 1) / step);
    std::unique_ptr<float[]> sharpness(new (std::nothrow) float[columns * rows]);
    if (!sharpness)
        return 0.0;

    const auto sum = [&](int x, int y) {
        const unsigned short* p = picture + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return float(p[0]) + float(p[1]) + float(p[2]);
    };
    float maximum = 0.0f;
    size_t count = 0;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const float centre = sum(x, y);
            float d = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0)
                        continue;
                    // Neighbours are one full-size pixel away whatever the step; clamping at the
                    // border repeats edge pixels, so no read leaves the picture.
                    const int nx = std::clamp(x + dx, 0, width - 1);
                    const int ny = std::clamp(y + dy, 0, height - 1);
                    d += std::fabs(sum(nx, ny) - centre);
                }
            sharpness[size_t(y / step) * columns + size_t(x / step)] = d;
            maximum = std::max(maximum, d);
            ++count;
        }

    // In a flat picture every difference is 0, so the fallback factor only avoids a division by
    // zero and the result is 0.
    const float q = maximum > 0.0f ? 1.0f / maximum : 1000.0f;
    float total = 0.0f;
    for (int y = 0; y < height; y += step)
        for (int x = 0; x < width; x += step) {
            const float d = q * sharpness[size_t(y / step) * columns + size_t(x / step)];
            // Three square roots make the eighth root, which lifts weak detail: 1/256 of the
            // maximum still counts as 0.5.
            const float root = std::sqrt(std::sqrt(std::sqrt(d)));
            total += float(weights[size_t(y) * size_t(width) + size_t(x)]) * root;
        }
    return double(total / float(std::max<size_t>(1, count)));
}

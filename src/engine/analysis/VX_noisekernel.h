// The pieces every noise measure shares: the constants of the estimates, the
// channel sum of a pixel and the 3 x 3 noise kernel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace vxnoise
{

constexpr float kThird = 0.33333f; // channel average factor (slightly below 1/3 on purpose)
constexpr float kInv16 = 1.0f / 65535.0f;
constexpr float kGauss = 1.2533141f; // sqrt(pi / 2): mean absolute deviation to sigma

// Channel sum R + G + B at (x, y).
inline int sumAt(const uint16_t* pic, size_t w, int x, int y)
{
    const uint16_t* p = pic + (size_t(y) * w + size_t(x)) * 3;
    return int(p[0]) + p[1] + p[2];
}

// |3 x 3 noise kernel| (1 -2 1 / -2 4 -2 / 1 -2 1) at (x, y) of a value field.
template <typename V> inline int noiseKernel(V v, int x, int y)
{
    const int k = v(x - 1, y - 1) - 2 * v(x, y - 1) + v(x + 1, y - 1) - 2 * v(x - 1, y) + 4 * v(x, y) -
                  2 * v(x + 1, y) + v(x - 1, y + 1) - 2 * v(x, y + 1) + v(x + 1, y + 1);
    return std::abs(k);
}

} // namespace vxnoise

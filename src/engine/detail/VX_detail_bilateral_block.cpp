// The variance de-noise's block sums. This file is built with multiply-add
// contraction allowed (the rest of the operator is not): every product here
// is exact in double (a float weight times a float power, 24 x 24 bits, or
// times a 16-bit value), so a fused multiply-add rounds once where the plain
// form rounds the same sum once, and both give the same bits.
#include "detail/VX_detail_bilateral_block.h"

#include "VX_rowloops.h"
#include "VX_tables.h"

#include <algorithm>
#include <bit>
#include <cstddef>

uint64_t VX_varianceRangePower[131072];

void VX_VarianceFillPairs(int first, int end)
{
    const auto pair = [](int i) {
        return uint64_t(std::bit_cast<uint32_t>(VX_temp4_table[i])) |
               uint64_t(std::bit_cast<uint32_t>(VX_temp_table[i])) << 32;
    };
    for (int k = first; k < end; ++k) {
        VX_varianceRangePower[65536 + k] = pair(65536 + k);
        VX_varianceRangePower[65535 - k] = pair(65535 - k);
    }
}

VX_ROW_LOOP void VX_VarianceBlock(const VX_LocalTaskV& v, const int16_t* lx, int x0, int y, int m,
                                  VX_VarianceBlockSums& b)
{
    const size_t w = size_t(v.width);
    // The pair table read from the centre's entry: base + neighbour.
    int base[VX_VARIANCE_BLOCK];
    for (int i = 0; i < m; ++i) {
        base[i] = 65536 - int(v.lumpic[size_t(y) * w + size_t(x0 + i)]);
        b.total[i] = b.sum[i] = b.acc[0][i] = b.acc[1][i] = b.acc[2][i] = 0.0;
    }
    const int s = v.kernelstep;
    int dy0, dy1;
    VX_LocalRowRange(y, v.height, v.kernelsize, s, v.wrap != nullptr, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += s) {
        const int L = std::clamp(int(lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, VX_MAX_KERNEL_HEIGHT);
        const float* spatial = VX_LocalWeightRow(dy);
        const size_t row = size_t(y + dy) * w;
        for (int dx = -L; dx <= L; dx += s) {
            const float g = spatial[dx];
            const uint16_t* __restrict lum = v.lumpic + row + size_t(x0 + dx);
            const uint16_t* __restrict c = v.source + 3 * (row + size_t(x0 + dx));
            for (int i = 0; i < m; ++i) {
                const uint64_t e = VX_varianceRangePower[ptrdiff_t(base[i]) + ptrdiff_t(lum[i])];
                const double wt = g * std::bit_cast<float>(uint32_t(e));
                b.total[i] += wt;
                b.sum[i] += wt * double(std::bit_cast<float>(uint32_t(e >> 32)));
                b.acc[0][i] += wt * double(c[3 * i]);
                b.acc[1][i] += wt * double(c[3 * i + 1]);
                b.acc[2][i] += wt * double(c[3 * i + 2]);
            }
        }
    }
}

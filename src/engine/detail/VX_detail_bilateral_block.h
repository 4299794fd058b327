// The variance de-noise's sums over the middle stretch of a row, a block of
// pixels at a time (built apart: see the source file for why).
#pragma once

#include "local/VX_local_frame.h"

#include <cstdint>

// Pixels of a row's middle stretch summed together.
constexpr int VX_VARIANCE_BLOCK = 32;

struct VX_VarianceBlockSums {
    double total[VX_VARIANCE_BLOCK], sum[VX_VARIANCE_BLOCK], acc[3][VX_VARIANCE_BLOCK];
};

// Range weight (low half) and power (high half) of every difference-table
// entry 65536 + (neighbour - centre), from VX_temp4_table and VX_temp_table:
// one load gives both.
extern uint64_t VX_varianceRangePower[131072];

// Copies the entries 65536 + k and 65535 - k, k in [first, end), of the two
// tables into the pair table once they are filled.
void VX_VarianceFillPairs(int first, int end);

// The sums of the pixels x0..x0+m-1 (m <= VX_VARIANCE_BLOCK) of row y, all of
// whose samples lie inside the picture: one lane per pixel, each adding its
// samples in the single-pixel order.
void VX_VarianceBlock(const VX_LocalTaskV& v, const int16_t* lx, int x0, int y, int m, VX_VarianceBlockSums& b);

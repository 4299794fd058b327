// What the bilateral de-noise and enhance drivers share beyond the
// neighbourhood frame: their task record, the mirrored difference tables and
// the sampling grid's sums.
#pragma once

#include "detail/VX_calc_detail_bilateral.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cstdint>

// The frame's record with the fields of these filters.
struct VX_BilateralTaskV : VX_LocalTaskV {
    const uint16_t* processed = nullptr; // recovery: the picture the stack produced so far
    const uint16_t* filtered = nullptr;  // iterative blend: the finished picture
    float recoverstrength = 0.0f;
    float macrodetail = 0.0f;
    float microdetail = 0.0f;
    float power = 0.0f;
    float amount = 0.0f;    // sub-average
    float smoothing = 0.0f; // sub-average
};

inline const VX_BilateralTaskV& VX_BilateralRecord(const TaskFuncParams& t)
{
    return static_cast<const VX_BilateralTaskV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

// A difference table is read at 65536 + (neighbour - reference). Entry 65536 + k
// holds f(k) and entry 65535 - k holds f(k) as well (or -f(k) at 65536 + k for
// an odd table), so a darker neighbour by D reads f(D - 1).
enum VX_BilateralParity { VX_BILATERAL_EVEN, VX_BILATERAL_ODD };
template <class F>
inline void VX_BilateralFillMirrored(float* table, int first, int end, VX_BilateralParity parity, F&& f)
{
    for (int k = first; k < end; ++k) {
        const float value = f(float(k) * VX_LOCAL_INV65535);
        table[65536 + k] = parity == VX_BILATERAL_ODD ? -value : value;
        table[65535 - k] = value;
    }
}

// Stores the run's radius, step and scale in the record (with the frame's reach and split).
inline void VX_BilateralSetKernel(VX_LocalTaskV& v, const VX_Params* params, const VX_BilateralKernel& k)
{
    VX_LocalSetKernel(v, params, VX_LocalRadius{k.radius, k.step, k.factor});
}

// A slider value 0..1 (NaN 0).
inline float VX_BilateralSlider(const VX_Params* params, int row) { return VX_LocalSlider(params->p[row][0]); }

// The 3 x 3 neighbourhood of the average and iterative de-noise: rows and
// columns beyond the picture repeat the edge, columns wrap in panorama mode.
struct VX_Bilateral3x3 {
    int rows[3];
    int cols[3];
};
inline VX_Bilateral3x3 VX_BilateralNeighbours(int x, int y, int width, int height, bool panorama)
{
    VX_Bilateral3x3 n;
    n.rows[0] = std::max(y - 1, 0);
    n.rows[1] = y;
    n.rows[2] = std::min(y + 1, height - 1);
    n.cols[0] = x > 0 ? x - 1 : (panorama ? width - 1 : 0);
    n.cols[1] = x;
    n.cols[2] = x < width - 1 ? x + 1 : (panorama ? 0 : width - 1);
    return n;
}

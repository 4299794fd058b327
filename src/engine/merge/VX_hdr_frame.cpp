// Shared pieces of the merge weight operators.
#include "VX_hdr_frame.h"

#include "VX_math.h"
#include "VX_settings.h"
#include "VX_tables.h"

#include <cmath>

void VX_HDR_ReadRows(const VX_Params* params, float bilateralMul, VX_HDR_OperatorV& rec)
{
    rec.daynight = params->p[3][0];
    rec.globalev = params->p[5][0];
    rec.weightfactor = VX_pow(2.0f * params->p[2][0], HDR_WEIGHT_POWER);
    // VX_EPSILON keeps the power above zero when p[1][0] is 1. A multiplier of zero or less sets
    // it to exactly 0.
    rec.bilateralpower = bilateralMul > 0.0f ? (1.0f - params->p[1][0]) * bilateralMul + VX_EPSILON : 0.0f;
}

void VX_HDR_SetLuminanceCoefficients(const VX_Params* params, int K, VX_HDR_OperatorV& rec)
{
    // The casts drop fractions, so the three can add up to less than K: 0.3, 0.59 and 0.11 at K =
    // 256 give 76 + 151 + 28 = 255.
    rec.kr = int(float(K) * params->lumr);
    rec.kg = int(float(K) * params->lumg);
    rec.kb = int(float(K) * params->lumb);
}

VX_HDR_Neighbourhood VX_HDR_CalcNeighbourhood(const VX_Params* params, int maxRadius)
{
    const VX_KernelRadius k = VX_calcKernelRadius(params, float(maxRadius));
    VX_HDR_Neighbourhood n{};
    n.radius0 = k.radius0;
    n.step = k.step;
    n.radius = k.radius;
    n.size1 = n.radius == 1;
    return n;
}

void VX_HDR_FillLocalexp(int radius, int reach)
{
    // The lower limit of 1 prevents a division by zero in the exponent.
    radius = std::clamp(radius, 1, VX_MAX_KERNEL_HEIGHT);
    const int side = std::clamp(reach, radius, VX_MAX_KERNEL_HEIGHT);
    // The falloff depends on radius alone, and reach only widens the filled square. At distance
    // radius the value is exp(-1), about 0.37.
    const float r2 = float(radius) * float(radius);
    for (int dy = -side; dy <= side; ++dy) {
        // Points at the centre column, so negative dx indexes to its left.
        float* row = localexp + size_t(dy + VX_MAX_KERNEL_HEIGHT) * VX_LOCALEXP_SIDE + VX_MAX_KERNEL_HEIGHT;
        for (int dx = -side; dx <= side; ++dx)
            row[dx] = std::exp(-float(dx * dx + dy * dy) / r2);
    }
}

int VX_HDR_KernelReach(const int16_t* lx, int radius)
{
    radius = std::clamp(radius, 0, VX_MAX_KERNEL_HEIGHT);
    int reach = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        reach = std::max(reach, int(lx[VX_MAX_KERNEL_HEIGHT + dy]));
    return std::min(reach, VX_MAX_KERNEL_HEIGHT);
}

// Does no range check: both offsets must lie within VX_MAX_KERNEL_HEIGHT, and only the square last
// filled matches the current radius.
float VX_HDR_Localexp(int dy, int dx)
{
    return localexp[size_t(dy + VX_MAX_KERNEL_HEIGHT) * VX_LOCALEXP_SIDE + size_t(dx + VX_MAX_KERNEL_HEIGHT)];
}

void VX_HDR_RunTablePass(VX_TaskFunc task, TaskFuncParams& tp, int count) { VX_RunTablePass(task, tp, count); }

void VX_HDR_RunPreparationPass(VX_TaskFunc task, TaskFuncParams& tp, int height)
{
    VX_RunPreparationPass(task, tp, height);
}

void VX_HDR_RunMainPass(VX_TaskFunc task, TaskFuncParams& tp, int height) { VX_RunMainPass(task, tp, height, 0); }

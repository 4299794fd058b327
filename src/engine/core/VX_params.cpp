// The functions that belong to the operator parameter block: the kernel
// footprint table, the loop step and the rows filled for nested filters.
#include "VX_params.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

void VX_setKernelSuperquadricTable(int radius, VX_Params* params)
{
    if (!params)
        return;
    const float q = 1.0f / std::max(float(radius), 1.0f);
    std::memset(params->lx, 0, sizeof(params->lx));
    if (radius > VX_MAX_KERNEL_HEIGHT) {
        params->lx_max = VX_MAX_KERNEL_HEIGHT + 1;
        return;
    }
    const float e = params->kernel_exponent;
    int widest = 0;
    for (int i = 0; i <= radius; ++i) {
        float v = std::pow(1.0f - std::pow(float(i) * q, 2.0f / e), e / 2.0f) * float(radius);
        // An exponent outside its range can give NaN or infinity; the half width never exceeds the radius.
        v = v >= 0.0f ? std::min(v, float(radius)) : 0.0f;
        int w = int(v);
        if (w % 2 == 0)
            ++w;
        params->lx[VX_MAX_KERNEL_HEIGHT + i] = int16_t(w);
        params->lx[VX_MAX_KERNEL_HEIGHT - i] = int16_t(w);
        widest = std::max(widest, w);
    }
    params->lx_max = int16_t(widest);
}

int VX_calcLoopstep(int loopstep, int kernelsize, const VX_Params* params)
{
    if (!params)
        return loopstep;
    // A multiplier below 1 would truncate to a zero divisor; it counts as 1,
    // the sparsest step the formula gives for any valid multiplier.
    const float m = params->cpu_loopstep_mulitplier;
    const int t = m >= 1.0f ? (m < float(INT_MAX) ? int(m) : INT_MAX) : 1;
    return loopstep + kernelsize / t;
}

VX_KernelRadius VX_calcKernelRadius(const VX_Params* params, float factor)
{
    VX_KernelRadius n{0, 1, 1};
    if (!params)
        return n;
    const float r0 = params->p[0][0] * factor * params->previewscalingfactor * params->unit_kernel_multiplier;
    // NaN, negative or huge sizes must not reach the integer conversion.
    n.radius0 = r0 > 0.0f ? int(std::min(r0, 1.0e6f)) : 0;
    // A zero or negative loop step would divide by zero below; the densest walk is step 1.
    n.step = std::max(1, VX_calcLoopstep(params->loopstep, n.radius0, params));
    n.radius = n.radius0 - n.radius0 % n.step;
    // The loops and the weight table reach only VX_MAX_KERNEL_HEIGHT offsets.
    n.radius = std::clamp(n.radius, 1, VX_MAX_KERNEL_HEIGHT);
    return n;
}

void VX_ParamsZeroRow(VX_Params* params, int row)
{
    std::fill(std::begin(params->p[row]), std::end(params->p[row]), 0.0f);
}

void VX_ParamsPlainLayerRow(VX_Params* params, int row)
{
    VX_ParamsZeroRow(params, row);
    params->p[row][1] = 100.0f;
}

void VX_ParamsCurveRow(VX_Params* params, int row, const float y[6])
{
    VX_ParamsZeroRow(params, row);
    for (int i = 0; i < 6; ++i) {
        params->p[row][2 * i] = 0.2f * float(i);
        params->p[row][2 * i + 1] = y[i];
    }
}

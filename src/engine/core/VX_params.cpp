// The two functions that belong to the operator parameter block: the kernel
// footprint table and the loop step.
#include "VX_params.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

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

// Shared pieces of the special-effect filter tests.
#pragma once

#include "tone/VX_calc_effects.h"
#include "tone_fixture.h"

namespace effectstest
{

using namespace tonetest;

// A flat curve of height y at row r.
inline void flatCurve(VX_Params& p, int r, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[r][2 * k] = 0.2f * float(k);
        p.p[r][2 * k + 1] = y;
    }
}

// A block as the kernel runner leaves it for a neighbourhood of radius
// fraction `radius` (row 0) of a filter that scales it by `factor`: full
// scale, dense loop step, a round kernel.
inline void kernelBlock(VX_Params& p, float radius, float factor = 500.0f)
{
    p.p[0][0] = radius;
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 2.0f;
    VX_setKernelSuperquadricTable(std::max(1, int(factor * radius)), &p);
}

// One pixel's channels.
inline std::vector<uint16_t> px(uint16_t r, uint16_t g, uint16_t b) { return {r, g, b}; }

} // namespace effectstest

// A parameter block as the named-kernel run hands it to a tone mapper.
#pragma once

#include "VX_params.h"

// Step 1 growing by one for every 8 px of radius, full preview, weights whose
// 14-bit forms sum exactly to 1, layer opacity 100 %, nothing else set.
inline VX_Params tmBaseParams()
{
    VX_Params p{};
    p.loopstep = 1;
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 8.0f;
    p.kernel_exponent = 1.0f;
    p.p[6][1] = 100.0f;
    return p;
}

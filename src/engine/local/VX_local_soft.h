// What the soft-map filters share: their task record, the map blur and the
// luminance weights of the map pre-passes.
#pragma once

#include "local/VX_local_frame.h"

#include <cstdint>

// 1 / 32767, the scale of soft-map values and colour-map weights.
constexpr float VX_SOFT_INV32767 = 3.05185094e-05f;

struct VX_SoftTaskV : VX_LocalTaskV {
    int16_t* softmap = nullptr;       // one plane, or three (red, green, blue) for the glow
    const uint16_t* colmap = nullptr; // adaptive luminance weights; null outside that mode
    float weight = 0.0f;              // factor weight a
    bool inverted = false;
    float gamma = 1.0f;                          // luminance contrast: power curve exponent
    float screen = 0.0f;                         // luminance contrast: screen weight m
    int edges[4] = {16384, 16384, 16384, 16384}; // edge light: left, right, top, bottom map values
};

// The 14-bit luminance weights trunc(lum x 16384), held to 0..16384.
struct VX_SoftLumWeights {
    int64_t r, g, b;
};
VX_SoftLumWeights VX_SoftLumWeightsOf(const VX_Params* params);

// Box-blurs a map plane of K / passes per pass: wrapping around the edges in
// panorama mode (wrap), else clamping; with scratch (width x height values)
// the clamping blur uses it instead of allocating. A blur that cannot run
// leaves the plane as it was.
void VX_SoftBlurMap(int16_t* map, int width, int height, int K, int passes, bool wrap, int16_t* scratch);

// Table index of v taken modulo 65536 (trunc first); NaN gives 0.
inline int VX_SoftCurveIndex(float v)
{
    if (!(v == v))
        return 0;
    v = std::clamp(v, -1.0e9f, 1.0e9f);
    return int(v) & 0xFFFF;
}

// A slider value with NaN counted as 0.
inline float VX_SoftValue(float v) { return v == v ? std::clamp(v, -1.0e6f, 1.0e6f) : 0.0f; }

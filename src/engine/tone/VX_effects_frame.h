// Small pieces the special-effect filters share on top of the per-pixel
// frame: fixed-point luminance, saturating stores and their progress cadence.
#pragma once

#include "VX_params.h"
#include "image/VX_spline.h"
#include "kernel/VX_kerneltable.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cstdint>

// Progress after blocks 0, 4, 8, ...
constexpr VX_FrameCadence VX_CADENCE_EVERY_FOURTH{4, false};

// A 16-bit result computed in floats: saturated, NaN gives 0.
inline uint16_t VX_effectsTo16(float v) { return uint16_t(std::max(0.0f, std::min(v, 65535.0f))); }
// The same for an integer result.
inline uint16_t VX_effectsTo16(int64_t v) { return uint16_t(std::clamp<int64_t>(v, 0, 65535)); }

// Luminance weights of the block in fixed point (weight x scale, truncated).
struct VX_FixedLum {
    int64_t r, g, b;
    VX_FixedLum(const VX_Params* p, float scale)
        : r(VX_truncToInt(p->lumr * scale)), g(VX_truncToInt(p->lumg * scale)), b(VX_truncToInt(p->lumb * scale))
    {
    }
    // (g G + r R + b B) >> 14, the table index of a 16-bit pixel. Weights that
    // sum above 1 (or below 0) would leave the 65536 entries: held to them.
    int index(const uint16_t* c) const
    {
        return int(std::clamp<int64_t>((g * c[1] + r * c[0] + b * c[2]) >> 14, 0, 65535));
    }
};

// Luminance of a colour 0..1 with the block's weights.
inline float VX_effectsLum(const VX_Params* p, float3 c) { return p->lumr * c.x + p->lumg * c.y + p->lumb * c.z; }

// Entries [y0, y1) of `table`: the curve of the six control points of row `row`.
inline void VX_effectsCurveTable(const VX_Params* p, int row, float* table, int y0, int y1)
{
    const float* k = p->p[row];
    VX_cubicSplineTable(y0, y1, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
}

// The rest of a run once the driver has set its record: region shapes, the
// table pre-pass when there is one, full or reduced, the rows.
inline int VX_effectsRun(VX_PixelFrame& f, TaskFuncParams& tp, void* record, VX_TaskFunc pre, VX_TaskFunc full,
                         VX_TaskFunc reduced, const VX_FrameCadence& cadence)
{
    VX_PixelFramePrepareShapes(f);
    if (pre) {
        tp = VX_PixelFrameTask(f.params, record);
        VX_PixelFrameRunTable(pre, tp);
    }
    VX_PixelFrameRun(f, tp, record, full, reduced, cadence);
    return VX_SUCCESS;
}

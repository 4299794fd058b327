// Black, middle and white point at luminance percentiles of the picture; the
// luminance is mapped through two quadratic arcs and the colour scaled with it.
#include "tone/VX_calc_effects.h"

#include "VX_tables.h"
#include "tone/VX_effects_frame.h"

#include <cmath>

namespace
{

struct PercentRecord {
    VX_PixelFrame frame;
    float black, middle, white; // bin / 65536
};

TaskFuncParams TaskParams;
PercentRecord TaskParamsV;

const PercentRecord& rec(const TaskFuncParams& tp) { return *static_cast<const PercentRecord*>(tp.paramsv); }

inline float3 arcs(const PercentRecord& r, float3 c)
{
    const float L = VX_effectsLum(r.frame.params, c);
    float T;
    if (L >= r.white) {
        const float e = r.white - L;
        T = (1.0f - e * e) * 0.5f + 0.5f;
    } else if (L >= r.middle) {
        const float e = 1.0f - (L - r.middle) / (r.white - r.middle + 0.001f);
        T = (1.0f - e * e) * 0.5f + 0.5f;
    } else if (L >= r.black) {
        const float e = (L - r.black) / (r.middle - r.black + 0.001f);
        T = e * e * 0.5f;
    } else {
        return {0.0f, 0.0f, 0.0f};
    }
    const float F = T / (L + 0.001f);
    return {c.x * F, c.y * F, c.z * F};
}

void VX_Task_calcPixelpercentbwpoint(TaskFuncParams tp)
{
    const PercentRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return arcs(r, s); });
}

void VX_Task_calcPixelpercentbwpointReduced(TaskFuncParams tp)
{
    const PercentRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, arcs(r, VX_pixelIn(px.in)));
    });
}

// A pixel count target trunc(fraction x N), held to 0..N (NaN gives 0).
uint64_t target(float fraction, float n)
{
    const float t = fraction * n;
    if (!(t > 0.0f))
        return 0;
    return t < n ? uint64_t(t) : uint64_t(n);
}

} // namespace

int VX_calcPixelpercentbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    PercentRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelpercentbwpoint", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);

    // One sequential sweep: the histogram lives in the engine's integer table
    // (one user at a time), so the driver needs no allocation of its own.
    static_assert(VX_ITEMP_TABLE_SIZE >= 2 * 65536);
    auto* bins = reinterpret_cast<unsigned*>(VX_itemp_table);
    std::fill(bins, bins + 65536, 0u);
    const VX_FixedLum w(params, 16383.0f);
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i)
        ++bins[w.index(source + 3 * i)];

    const float n = float(pixels);
    const float p0 = params->p[0][0], p1 = params->p[1][0], p2 = params->p[2][0];
    const uint64_t targets[3] = {target(std::pow(p0, 4.0f) * 0.33f, n), target((1.0f - p1) * 0.33f + 0.335f, n),
                                 target(0.33f * std::pow(p2, 0.25f) + 0.67f, n)};
    // Each point is the first bin whose running count reaches its target (the
    // targets need not be ordered); a target of N is reached at the latest by
    // the last occupied bin, so every point is found in one sweep.
    int found[3] = {65535, 65535, 65535};
    bool done[3] = {false, false, false};
    uint64_t sum = 0;
    for (int i = 0; i < 65536; ++i) {
        sum += bins[i];
        for (int k = 0; k < 3; ++k)
            if (!done[k] && sum >= targets[k]) {
                found[k] = i;
                done[k] = true;
            }
        if (done[0] && done[1] && done[2])
            break;
    }
    r.black = float(found[0]) / 65536.0f;
    r.middle = float(found[1]) / 65536.0f;
    r.white = float(found[2]) / 65536.0f;

    VX_PixelFrameRunShort(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelpercentbwpoint,
                          VX_Task_calcPixelpercentbwpointReduced);
    return VX_SUCCESS;
}

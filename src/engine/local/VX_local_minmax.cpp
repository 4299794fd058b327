// Min-max de-noise: pulls a pixel's brightness toward its 3 x 3 neighbourhood
// mean in proportion to how even the neighbourhood is, judged by the range
// between its darkest and brightest luminance.
#include "VX_buffers.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Evens out brightness noise by scaling all three channels of a pixel with one gain, which leaves
// their ratios alone. The driver first fills the luminance plane and the lookup tables, then sets
// the strength and runs the full or the reduced task. Both tasks get the gain from pixelGain,
// which gathers the 3 x 3 window and leaves the arithmetic to VX_calcMinMaxGain, and then fade it
// by a table value for the pixel's own luminance. The static task record and the shared tables
// allow one run at a time.
TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

constexpr int kSplineRow = 1;
constexpr int kComboRow = 2;
constexpr int kGeometryRow = 3;

// The limiter gain of pixel (x, y) from the luminance plane; edge rows repeat,
// edge columns repeat or, in panorama mode, wrap.
inline float pixelGain(const VX_LocalTaskV& v, const VX_MinMaxLimiter& l, int x, int y)
{
    const size_t w = size_t(v.width);
    const uint16_t* mid = v.lumpic + size_t(y) * w;
    const int lc = mid[x];
    // A black centre can't be scaled towards a mean, so it keeps its value.
    if (lc == 0)
        return 1.0f;
    // Repeating the edge row keeps the window at nine samples, which the fixed ninth in
    // VX_temp_table relies on.
    const uint16_t* up = y > 0 ? mid - w : mid;
    const uint16_t* down = y < v.height - 1 ? mid + w : mid;
    int xl = x - 1, xr = x + 1;
    if (xl < 0)
        xl = v.panorama ? v.width - 1 : 0;
    if (xr >= v.width)
        xr = v.panorama ? 0 : v.width - 1;
    int P = 0, Q = 65535, sum = 0;
    for (const uint16_t* row : {up, mid, down})
        for (int c : {xl, x, xr}) {
            const int ln = row[c];
            P = std::max(P, ln);
            Q = std::min(Q, ln);
            sum += ln;
        }
    return VX_calcMinMaxGain(lc, P, Q, sum, VX_temp_table[lc], l);
}

} // namespace

// As s goes from 0 to 1 the range factor falls from 11 to 1 and the share of the filtered gain
// rises from 0 to 1, so a strong setting smooths across wider ranges.
VX_MinMaxLimiter VX_MinMaxLimiterOf(float s)
{
    const float s4 = powf(s, 4.0f);
    return {1.0f + (1.0f - s4) * 10.0f, powf(s, 0.25f)};
}

float VX_calcMinMaxGain(int lc, int P, int Q, int sum, float w, const VX_MinMaxLimiter& l)
{
    if (lc == 0 || P - Q <= 0)
        return 1.0f;
    float R = float(P - Q) * VX_LOCAL_INV65535 * l.K;
    float S;
    // A wide range counts as detail: S becomes 0 and the gain is exactly or very nearly 1. With a
    // factor of 11 this starts just above a range of 5957.
    if (R > 1.0f) {
        R = 1.0f;
        S = 0.0f;
    } else {
        S = 1.0f - R;
    }
    return (1.0f - l.a) + l.a * (S * float(sum) * w + R);
}

void VX_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1);
    // Tabulating the ninth over the centre saves a division per pixel; the 0.001 keeps entry 0
    // finite.
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = 0.111111f / (float(i) + 0.001f);
}

void VX_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams t) { VX_LocalTaskLuminance(t); }

void VX_Task_calcPixelDeNoiseMinMax(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const VX_MinMaxLimiter l = VX_MinMaxLimiterOf(v.strength);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            VX_LocalFullPixel(v, t.params, x, y, v.source + 3 * i, v.dest + 3 * i, [&](float3 c) {
                const float U = pixelGain(v, l, x, y);
                const float k = VX_temp2_table[v.lumpic[i]];
                // With k = 0 the pixel is unchanged, with k = 1 it takes the whole gain.
                const float g = (1.0f - k) + U * k;
                return float3{c.x * g, c.y * g, c.z * g};
            });
        }
}

// Same blend as the full task, but the result is stored directly. Neighbours are read from the
// luminance plane, so pixels already written don't affect it.
void VX_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams t)
{
    const auto& v = *static_cast<const VX_LocalTaskV*>(t.paramsv);
    const VX_MinMaxLimiter l = VX_MinMaxLimiterOf(v.strength);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const float k = VX_temp2_table[v.lumpic[i]];
            const float g = 1.0f - k + k * pixelGain(v, l, x, y);
            const uint16_t* c = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = VX_LocalTo16(float(c[ch]) * g);
        }
}

int VX_calcPixelDeNoiseMinMax(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned, unsigned, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    // One 16-bit luminance per pixel, a third of the picture's size.
    auto* lumpic = static_cast<uint16_t*>(VX_UpdateBuffer(bytes / 3));
    if (!lumpic)
        return VX_OUTOFMEMORY;
    v.panorama = VX_UI_GetPanoramaMode() == 1;

    VX_calcPrepareGeometry(w, h, kGeometryRow, params);

    v.geometryRow = kGeometryRow;
    v.source = source;
    v.dest = destination;
    v.lumpic = lumpic;
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelDeNoiseMinMax, TaskParams, h);
    VX_RunTablePass(VX_TaskPre1_calcPixelDeNoiseMinMax, TaskParams, 65536);

    // Needed before the main pass, where the limiter is derived from it. A slider of 0.0625 gives
    // 0.99 x 0.5 = 0.495; a slider of 0 gives strength 0 and a gain of 1 everywhere.
    v.strength = 0.99f * powf(VX_LocalSlider(params->p[0][0]), 0.25f);
    VX_LocalReadCombo(v, params, kComboRow);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelDeNoiseMinMax
                                                   : VX_Task_calcPixelDeNoiseMinMaxReduced,
                   TaskParams, h, 8);
    return VX_SUCCESS;
}

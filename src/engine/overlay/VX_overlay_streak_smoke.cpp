// The smoke effect: from pixels with local contrast, particles rise with a
// sideways wind, steered by the luminance gradient and, more and more as they
// spread, by a swirling flow field of sums of sines; each leaves a growing
// smoke density, which is softened and covers the picture with the smoke colour.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_streak.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_blur.h"
#include "image/VX_layer.h"
#include "kernel/VX_kerneltable.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

const VX_StreakRecord& rec(const TaskFuncParams& tp) { return *static_cast<const VX_StreakRecord*>(tp.paramsv); }

constexpr float kFrequency[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};

// Entry i of the swirl table: -sin, cos, sin, cos, sin, cos of i times the six frequencies.
void swirlEntry(const float f[6], float i, float out[6])
{
    out[0] = -std::sin(i * f[0]);
    out[1] = std::cos(i * f[1]);
    out[2] = std::sin(i * f[2]);
    out[3] = std::cos(i * f[3]);
    out[4] = std::sin(i * f[4]);
    out[5] = std::cos(i * f[5]);
}

// Rows of the flow field: gradient pull and swirl, stored in the turned layout.
void flowTask(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const int W = r.width, H = r.height;
    const float k = r.swirl * 1.4f;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            float a[6], b[6];
            const float* A = a;
            const float* B = b;
            if (r.table) {
                A = r.table + 8 * size_t(x + y);
                B = r.table + 8 * size_t(x - y + H);
            } else {
                // Without the table the same sums are computed here.
                swirlEntry(r.freq, float(x + y), a);
                swirlEntry(r.freq, float(x - y + H), b);
            }
            const uint16_t* g = r.grad + 3 * (size_t(y) * size_t(W) + size_t(x));
            float* e = r.flow + 4 * (size_t(x) * size_t(H) + size_t(y));
            e[0] = VX_streakGradUnit(g[0]) * r.pull;
            e[1] = VX_streakGradUnit(g[2]) * r.pull;
            e[2] = (A[0] + B[1] + B[2]) * 0.333f * k;
            e[3] = ((B[3] + A[4] + A[5]) * 0.333f - 0.2f) * k;
        }
}

void tableTask(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    float* t = const_cast<float*>(r.table);
    for (int i = tp.y0; i < tp.y1; ++i)
        swirlEntry(r.freq, float(i), t + 8 * size_t(i));
}

// Flow field: frequencies from the reseeded generator, then the sine table and the field.
void makeFlow(VX_StreakRecord& r, const VX_Params* params)
{
    const float f = r.swirl;
    const float base = float(VX_PI) * f / (float(r.width) + float(r.height));
    VX_UI_SetRandomSeed(0x12345678);
    const int reseeds = VX_truncToInt(9.0f + 100.0f * VX_streakUnit(params->p[6][0]));
    for (int i = 0; i < reseeds; ++i) {
        const int r1 = VX_rand(), r2 = VX_rand();
        VX_UI_SetRandomSeed((r1 & 0x7fff) * 65536 + (r2 & 0x7fff));
    }
    for (int i = 0; i < 6; ++i)
        r.freq[i] = (1.5f + float(VX_rand() % 32767) / 32767.0f) * kFrequency[i] * base;
    const int entries = r.width + r.height;
    auto table = VX_streakAlloc<float>(8 * size_t(entries));
    r.table = table.get();
    if (table)
        VX_streakBands(tableTask, entries);
    VX_streakBands(flowTask, r.height);
    r.table = nullptr;
}

// Float position outside 0..n-1 after truncation toward zero.
inline bool outside(float v, int n) { return !(v > -1.0f && v < float(n)); }

void mergeTask(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const int W = r.width, H = r.height;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(W) + size_t(x));
            const float3 o = VX_pixelIn(r.source + i);
            const float d = r.values[size_t(x) * size_t(H) + size_t(y)];
            const float t = std::max(0.0f, 1.0f - std::sqrt(3.0f * std::max(d, 0.0f)));
            const float3 E{o.x * t + r.colour[0] * (1.0f - t), o.y * t + r.colour[1] * (1.0f - t),
                           o.z * t + r.colour[2] * (1.0f - t)};
            VX_pixelOut(r.destination + i, VX_calcLayerMethodOpacity(r.layertype, o, E, r.layeropa));
        }
}

} // namespace

// Rows of the task are turned rows (picture columns, only the even ones);
// columns are picture rows.
void VX_Task_calcPixelSmokeStreaks(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const VX_Params* p = tp.params;
    const int W = r.width, H = r.height;
    const int n = VX_streakDecayCount(r.I0, r.q, W);
    if (n <= 0)
        return;
    const float Q = std::sqrt(std::sqrt(float(W) * float(H)));
    const bool shapes = p->geometry_needed != 0;
    const int step = std::max(1, tp.bands);
    // Even columns of the picture, whatever the block boundaries, so that the
    // picture does not depend on the thread count.
    for (int x = tp.y0 + (tp.y0 & 1); x < tp.y1; x += 2)
        for (int y = std::max(0, tp.band); y < H; y += step) {
            const size_t at = size_t(x) * size_t(H) + size_t(y);
            const uint16_t* g = r.grad + 3 * at;
            const float w = shapes ? VX_calcGeometryMethodOpacity(x, y, W, H, 9, p) : 1.0f;
            const float L = (2.0f * VX_fabs(float(g[1]) / 65535.0f - 0.5f) - 0.001f) * Q * float(W) * w;
            if (!(L >= 1.0f))
                continue;
            const float b = std::min(float(n), L);
            const int steps = int(b);
            const float inv = 1.0f / b;
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float u = VX_streakGradUnit(g[0]) + r.g, v = -0.8f, I = r.I0, phi = 0.0f;
            for (int i = 0;;) {
                const size_t cur = size_t(int64_t(px)) * size_t(H) + size_t(int64_t(py));
                VX_streakAdd(r.sums + cur, phi * I);
                const float* e = r.flow + 4 * cur;
                I *= r.q;
                const float next = phi + inv;
                if (++i >= steps)
                    break;
                const float phi2 = phi * phi, phi4 = phi2 * phi2;
                v = 0.998f * (v + e[1] + e[3] * phi4) - 0.008f * (1.0f - phi2);
                py += v;
                if (outside(py, H))
                    break;
                u = 0.998f * (u + e[0] + e[2] * phi4);
                px += u;
                if (outside(px, W))
                    break;
                phi = next;
            }
        }
}

void VX_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp) { mergeTask(tp); }

int VX_calcPixelSmoke(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned dstBpp, VX_Params* params)
{
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0)
        return check > 0 ? VX_SUCCESS : check;
    const auto& p = params->p;
    const float s = VX_streakScale(params), rs = std::sqrt(s);
    const size_t pixels = size_t(width) * size_t(height);
    const int W = int(width), H = int(height);
    double t0 = VX_UI_GetActualTime();
    VX_StreakBuffers b;
    const int opened = VX_streakContrastOpening(params, width, height, source, dstBpp, 1, 16, b, t0);
    if (opened != VX_SUCCESS)
        return opened;
    VX_StreakRecord& r = VX_streakRecord();
    float* flow = static_cast<float*>(b.scratch);

    r.flow = flow;
    r.swirl = 0.1f + VX_streakUnit(p[5][0]);
    r.pull = 0.2f * (VX_streakUnit(p[4][0]) + 0.1f);
    makeFlow(r, params);
    VX_streakTiming("create alldata vector field", t0);

    // Only the gradient is read while tracing; the picture is read by the merge in its own layout.
    VX_streakTurn(b.grad.get(), b.turnedGrad.get(), W, H);
    b.grad.reset();
    VX_streakTiming("Rotate Buffer", t0);

    const float d = 1.2f * VX_streakUnit(p[2][0]);
    r.grad = b.turnedGrad.get();
    r.sums = b.sums.get();
    r.I0 = d * d / rs * 2.0f * 0.006f + 0.001f;
    r.q = rs * 0.70710677f * 0.01f + 0.989f;
    r.g = 1.5f * (2.0f * VX_streakUnit(p[3][0]) - 1.0f);
    VX_streakTrace(VX_Task_calcPixelSmokeStreaks, W, W / (std::max(1, VX_idealThreadCount) * 8), 2);
    VX_streakTiming("calc streaks", t0);
    b.turnedGrad.reset();
    r.grad = nullptr;
    VX_streakTiming("rotate Back", t0);

    float* values = VX_streakToFloat(b.sums.get(), pixels);
    const int ng = VX_truncToInt(25.0f * VX_streakUnit(p[0][0]) * rs);
    VX_BlurFloatBufferKernelSize(2 * ng + 6, 3, H, W, values, values, 4, 4);
    VX_streakTiming("soften", t0);

    r.values = values;
    for (int c = 0; c < 3; ++c)
        r.colour[c] = VX_streakUnit(p[7][2 + c]);
    r.source = source;
    r.destination = destination;
    VX_streakBands(VX_Task_calcPixelKirlianMergeDarkenReduced, H);
    VX_streakTiming("merge", t0);
    r = VX_StreakRecord{};
    return VX_SUCCESS;
}

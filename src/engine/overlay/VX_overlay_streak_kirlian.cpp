// The Kirlian effect: from every pixel with local contrast a streak of light
// runs along the luminance gradient of a smoothed copy, its colour fading
// from the pixel's towards the streak colour while it decays; turbulence and
// a steering by the gradient bend it. The glow is normalised and added to the
// smoothed picture.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_streak.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_layer.h"
#include "kernel/VX_kerneltable.h"
#include "kernel/VX_pixelframe.h"
#include "local/VX_calc_local.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{

// Light is gathered in 64-bit sums in the picture's own row layout and only later turned into a
// visible glow. VX_calcPixelKirlian fills one shared record step by step: smoothed copy, gradient,
// random field, sums. The streak task picks start pixels by contrast and hands each to traceFixed
// or traceFloat. After normalising, mergeRows reads the smoothed copy and the glow, and in its
// full form also the source. The gradient is freed as soon as tracing ends, so no later pass may
// read it.
const VX_StreakRecord& rec(const TaskFuncParams& tp) { return *static_cast<const VX_StreakRecord*>(tp.paramsv); }

// Limits the number of steps of a streak and also scales its length through A in the streak task,
// so a change here alters both.
constexpr int kCap = 5000;

// Fixed point: positions and velocities times 32767, the pixel is P >> 15.
void traceFixed(const VX_StreakRecord& r, int x, int y, float dx, float dy, bool dynamic, int Kt, int Ke,
                VX_StreakLight& s)
{
    const int64_t W = r.width, H = r.height;
    int64_t P = int64_t(x) * 32767, Q = int64_t(y) * 32767;
    int64_t U = VX_truncToInt(dx * 32767.0f), V = VX_truncToInt(dy * 32767.0f);
    if (!dynamic) {
        // Without bending the path is a straight line, so if the point after the last move is
        // inside, the points before it are too and the loop needs no border test. Otherwise the
        // tested loop below runs and stops at the border.
        const int64_t ex = (P + s.steps * U) >> 15, ey = (Q + s.steps * V) >> 15;
        if (ex >= 0 && ex < W && ey >= 0 && ey < H) {
            for (int i = 0; i < s.steps; ++i, P += U, Q += V)
                VX_streakDeposit(r.sums, size_t((Q >> 15) * W + (P >> 15)), r.q, s);
            return;
        }
    }
    for (int i = 0;;) {
        const size_t at = size_t((Q >> 15) * W + (P >> 15));
        VX_streakDeposit(r.sums, at, r.q, s);
        if (++i >= s.steps)
            return;
        const int16_t* f = r.field + 2 * at;
        const uint16_t* g = r.grad + 3 * at;
        // Kt and Ke carry 14 fractional bits, which the shift removes. With r.t at 0.02 Kt is 163,
        // and a field value of 32767 adds 5341021 >> 14 = 325, about 0.01 pixel per step.
        if (dynamic)
            U += ((int64_t(f[0]) * Kt) >> 14) + ((int64_t(int(g[0]) - 32767) * Ke) >> 14);
        P += U;
        if ((P >> 15) < 0 || (P >> 15) >= W)
            return;
        if (dynamic)
            V += ((int64_t(f[1]) * Kt) >> 14) + ((int64_t(int(g[2]) - 32767) * Ke) >> 14);
        Q += V;
        if ((Q >> 15) < 0 || (Q >> 15) >= H)
            return;
    }
}

// Pictures beyond the fixed-point range: float positions, the pixel by truncation toward zero.
void traceFloat(const VX_StreakRecord& r, int x, int y, float dx, float dy, bool dynamic, VX_StreakLight& s)
{
    const float W = float(r.width), H = float(r.height);
    // These give the same pulls as the fixed form without its scaling: a field value of 32767 with
    // r.t at 0.02 adds 0.01 pixel per step.
    const float kt = r.t / 65535.0f, ke = r.e / 65535.0f;
    float px = float(x), py = float(y);
    for (int i = 0;;) {
        const size_t at = size_t(int64_t(py)) * size_t(r.width) + size_t(int64_t(px));
        VX_streakDeposit(r.sums, at, r.q, s);
        if (++i >= s.steps)
            return;
        const int16_t* f = r.field + 2 * at;
        const uint16_t* g = r.grad + 3 * at;
        if (dynamic)
            dx += float(f[0]) * kt + float(int(g[0]) - 32767) * ke;
        px += dx;
        // Positions between -1 and 0 truncate to pixel 0 and stay inside, while NaN fails the test
        // and ends the streak.
        if (!(px > -1.0f && px < W))
            return;
        if (dynamic)
            dy += float(f[1]) * kt + float(int(g[2]) - 32767) * ke;
        py += dy;
        if (!(py > -1.0f && py < H))
            return;
    }
}

void mergeRows(const TaskFuncParams& tp, bool full)
{
    const VX_StreakRecord& r = rec(tp);
    const VX_Params* p = tp.params;
    const bool shapes = p->geometry_needed != 0;
    const int W = r.width;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(W) + size_t(x));
            const float3 S = VX_pixelIn(r.smooth + i);
            const float* G = r.values + i;
            const float3 v{S.x * r.a + G[0], S.y * r.a + G[1], S.z * r.a + G[2]};
            // The short form neither clamps here nor reads the source; it fits only when the layer
            // method and the shapes have no part in the result, which the caller decides.
            if (!full) {
                VX_pixelOut(r.destination + i, v);
                continue;
            }
            const float3 o = VX_pixelIn(r.source + i);
            const float w = shapes ? VX_calcGeometryMethodOpacity(x, y, W, r.height, 9, p) : 1.0f;
            // A weight of 0 still needs a write, since the destination may be a different buffer
            // from the source.
            if (w <= 0.0f) {
                VX_pixelOut(r.destination + i, o);
                continue;
            }
            const float3 E{std::min(v.x, 1.0f), std::min(v.y, 1.0f), std::min(v.z, 1.0f)};
            float3 c = VX_calcLayerMethodOpacity(r.layertype, o, E, r.layeropa);
            if (w < 1.0f)
                c = VX_calcGeometryMethodBlend(o, c, w);
            VX_pixelOut(r.destination + i, c);
        }
}

} // namespace

void VX_Task_calcPixelKirlianStreaks(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const int W = r.width, H = r.height;
    const int n = VX_streakDecayCount(r.I0, r.q, kCap);
    if (n <= 0)
        return;
    // In a 400 by 400 picture A is 50000, so a g[1] of 33000, about 0.0021 above the threshold of
    // 0.005, asks for some 105 steps before n caps it.
    const float A = std::sqrt(std::sqrt(float(W) * float(H))) * 0.5f * float(kCap);
    // A pull below 0.001 counts as none, and if both are that weak the fixed tracer can take its
    // straight path. If only one is weak, its zero factor drops it from the fixed form.
    const bool dynamic = VX_fabs(r.e) >= 0.001f || r.t >= 0.001f;
    const int Kt = r.t >= 0.001f ? VX_truncToInt(r.t / 65535.0f * 16383.0f * 32767.0f) : 0;
    const int Ke = VX_fabs(r.e) >= 0.001f ? VX_truncToInt(r.e / 65535.0f * 16383.0f * 32767.0f) : 0;
    const int step = std::max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = std::max(0, tp.band); x < W; x += step) {
            const size_t at = size_t(y) * size_t(W) + size_t(x);
            const uint16_t* g = r.grad + 3 * at;
            const float L = (2.0f * VX_fabs(float(g[1]) / 65535.0f - 0.5f) - 0.005f) * A;
            if (!(L >= 1.0f))
                continue;
            const float b = std::min(float(n), L);
            VX_StreakLight s;
            VX_streakLightStart(s, r.smooth + 3 * at, r.colour, b, r.I0);
            // The gradient at the start pixel sets the first speed in pixels per step; a negative
            // r.g reverses it, and 0 leaves the streak without a start speed.
            const float dx = VX_streakGradUnit(g[0]) * r.g, dy = VX_streakGradUnit(g[2]) * r.g;
            if (r.fixed)
                traceFixed(r, x, y, dx, dy, dynamic, Kt, Ke, s);
            else
                traceFloat(r, x, y, dx, dy, dynamic, s);
            VX_streakFlush(r.sums, s);
        }
}

void VX_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp) { mergeRows(tp, true); }
void VX_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp) { mergeRows(tp, false); }

int VX_calcPixelKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned dstBpp, VX_Params* params)
{
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0)
        return check > 0 ? VX_SUCCESS : check;
    const auto& p = params->p;
    const float s = VX_streakScale(params);
    const float rs = std::sqrt(s);
    const float p1 = VX_streakUnit(p[1][0]), p2 = VX_streakUnit(p[2][0]), p4 = VX_streakUnit(p[4][0]);
    const float sigma = VX_sign(1.0f - 2.0f * p4);
    const size_t pixels = size_t(width) * size_t(height);

    // 1. the smoothing pre-filter on a copy of the block
    auto smoothBlock = VX_streakPreFilterBlock(params, 0.1f, VX_streakUnit(p[0][0]));
    if (!smoothBlock)
        return VX_OUTOFMEMORY;
    {
        const float q = params->unit_kernel_multiplier;
        // NaN is the one value unequal to itself and becomes 0 here. The clamp comes before the
        // conversion to int, which could not hold an unbounded multiplier.
        VX_setKernelSuperquadricTable(VX_truncToInt(50.0f * s * (q == q ? std::clamp(q, 0.0f, 1000.0f) : 0.0f)),
                                      smoothBlock.get());
    }
    double t0 = VX_UI_GetActualTime();
    auto S = VX_streakAlloc<uint16_t>(3 * pixels);
    if (!S)
        return VX_OUTOFMEMORY;
    VX_streakSplitBefore();
    const int smoothed = VX_calcPixelImageSmooth(width, height, source, S.get(), 6, dstBpp, smoothBlock.get());
    VX_streakSplitAfter();
    if (smoothed != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    VX_streakTiming("reduce LocalContrast", t0);

    // 2. buffers, shapes, luminance and tables
    float* lum = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * 4));
    auto grad = VX_streakAlloc<uint16_t>(3 * pixels);
    auto glow = VX_streakAlloc<int64_t>(3 * pixels);
    if (!lum || !grad || !glow)
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(int(width), int(height), 9, params);
    VX_StreakRecord& r = VX_streakStart(params, width, height);
    r.work = S.get();
    r.lum = lum;
    r.grad = grad.get();
    VX_streakTables(r);
    r.layertype = VX_truncToInt(p[8][0]);
    r.layeropa = p[8][1] * 0.01f;
    VX_streakTiming("create tables", t0);

    VX_streakGradient(r);
    VX_streakTiming("create gradient data", t0);
    VX_streakSmoothGradient(r, p[0][0], s);
    VX_streakTiming("smooth gradient data", t0);

    // This request goes to the same function with the same size as the one for lum, so lum must be
    // regarded as lost from here on.
    int16_t* field = static_cast<int16_t*>(VX_UpdateBuffer(uint64_t(pixels) * 4));
    if (!field)
        return VX_OUTOFMEMORY;
    VX_streakRandomField(field, pixels);
    VX_streakTiming("create random vector field", t0);

    // 7. tracing
    std::memset(glow.get(), 0, 3 * pixels * sizeof(int64_t));
    r.field = field;
    r.sums = glow.get();
    r.smooth = S.get();
    r.I0 = (p2 / rs) * 2.0f * 0.006f + 0.001f;
    r.q = std::sqrt(p1) * rs * 0.01f + 0.989f;
    r.g = 5.0f * (1.0f - 2.0f * p4);
    // The sign is tied to r.g, so that p[5] acts alike for both directions. With unit values p4 0
    // and p5 1, r.g is 5 and r.e is -0.05; with p4 1 they are -5 and 0.05.
    r.e = 5.0f * 0.01f * (-sigma) * (2.0f * VX_streakUnit(p[5][0]) - 1.0f);
    r.t = 0.02f * VX_streakUnit(p[6][0]);
    VX_streakUnitColour(params, 7, r.colour);
    r.fixed = int(width) <= VX_STREAK_FIXED_SIDE && int(height) <= VX_STREAK_FIXED_SIDE;
    VX_streakTrace(VX_Task_calcPixelKirlianStreaks, int(height), int(height) / (2 * std::max(1, VX_idealThreadCount)));
    grad.reset();
    r.grad = nullptr;
    VX_streakTiming("calc streaks", t0);

    const float f = VX_streakNormalise(glow.get(), 3 * pixels, p2 * p2 * 12.0f * (1.0f + s) + 0.25f);
    // Each float takes half the room of the sum it replaces, so the values fill the front half of
    // glow, which stays allocated until the return.
    r.values = reinterpret_cast<float*>(glow.get());
    std::printf("%8.2f ms normalize glow - %f\r\n", float(VX_UI_CalcTimeDifference(t0)), f);
    std::fflush(stdout);
    t0 = VX_UI_GetActualTime();

    // 9. merge
    r.a = VX_streakUnit(p[3][0]);
    r.source = source;
    r.destination = destination;
    // A layer type of 0 or less at full opacity and without shapes needs no source pixel, so the
    // short pass is enough.
    const bool full = r.layertype > 0 || r.layeropa < 1.0f || params->geometry_needed != 0;
    VX_streakBands(full ? VX_Task_calcPixelKirlianMergeAdditive : VX_Task_calcPixelKirlianMergeAdditiveReduced,
                   int(height));
    VX_streakTiming("merge", t0);
    // S and glow are freed on return, so the shared record must not go on pointing at them.
    r = VX_StreakRecord{};
    return VX_SUCCESS;
}

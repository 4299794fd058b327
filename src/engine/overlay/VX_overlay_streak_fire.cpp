// The fire effect: from every pixel with local contrast a flame rises,
// drifted by a wind and steered by the luminance gradient, its colour fading
// from the pixel's towards the flame colour while it decays. The glow is
// normalised and laid over the picture twice, once sharp, then blurred and stronger.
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
#include <cstdio>
#include <cstring>

namespace
{

// Flames are traced in a turned layout, where pixel (x, y) sits at x * H + y, so a rising path
// walks through neighbouring memory. VX_calcPixelFire fills the shared record, prepares and turns
// the gradient, then runs the streak task, which picks start pixels and lets traceFixed or
// traceFloat add light to the sums. The sums become normalised floats in the same memory, and
// alphaRows lays them over the row-ordered picture. Pointers in the record have to be set before
// the pass that reads them.
const VX_StreakRecord& rec(const TaskFuncParams& tp) { return *static_cast<const VX_StreakRecord*>(tp.paramsv); }

// Positions in picture coordinates, buffers in the turned layout; the vertical move comes first.
void traceFixed(const VX_StreakRecord& r, int x, int y, float u, VX_StreakLight& s)
{
    const int64_t W = r.width, H = r.height;
    int64_t P = int64_t(x) * 32767, Q = int64_t(y) * 32767;
    int64_t U = VX_truncToInt(u * 32767.0f), V = VX_truncToInt(-0.8f * 32767.0f);
    for (int i = 0;;) {
        const size_t at = size_t((P >> 15) * H + (Q >> 15));
        VX_streakDeposit(r.sums, at, r.q, s);
        const uint16_t* g = r.grad + 3 * at;
        // The start pixel gets its light before this test, so steps counts deposits and the last
        // one is followed by no move.
        if (++i >= s.steps)
            return;
        // The prepared gradient already carries the strength r.e, so only the neutral value 32767
        // is taken off; traceFloat scales while reading instead.
        V += int(g[2]) - 32767;
        Q += V;
        if ((Q >> 15) < 0 || (Q >> 15) >= H)
            return;
        U += int(g[0]) - 32767;
        P += U;
        if ((P >> 15) < 0 || (P >> 15) >= W)
            return;
    }
}

void traceFloat(const VX_StreakRecord& r, int x, int y, float u, VX_StreakLight& s)
{
    const int W = r.width, H = r.height;
    const float k = r.e / 65535.0f;
    float px = float(x), py = float(y), v = -0.8f;
    for (int i = 0;;) {
        const size_t at = size_t(int64_t(px)) * size_t(H) + size_t(int64_t(py));
        VX_streakDeposit(r.sums, at, r.q, s);
        const uint16_t* g = r.grad + 3 * at;
        if (++i >= s.steps)
            return;
        v += float(int(g[2]) - 32767) * k;
        py += v;
        // Truncation maps -0.5 to row 0, so anything above -1 still counts as inside. The negated
        // form also stops on NaN before it can reach the index.
        if (!(py > -1.0f && py < float(H)))
            return;
        u += float(int(g[0]) - 32767) * k;
        px += u;
        if (!(px > -1.0f && px < float(W)))
            return;
    }
}

void alphaRows(const TaskFuncParams& tp, bool full)
{
    const VX_StreakRecord& r = rec(tp);
    const int W = r.width, H = r.height;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(W) + size_t(x));
            const float3 o = VX_pixelIn(r.source + i);
            const float* G = r.values + 3 * (size_t(x) * size_t(H) + size_t(y));
            const float gr = r.a * G[0], gg = r.a * G[1], gb = r.a * G[2];
            // Glow counts for more on dark pixels: with a summed glow of 1.5, T is 2.5 on black
            // and 0.625 on white. The added 1 keeps the divisor from being zero on black.
            const float T = (gr + gg + gb + 1.0f) / (o.x + o.y + o.z + 1.0f);
            const float3 E{o.x + gr * T, o.y + gg * T, o.z + gb * T};
            VX_pixelOut(r.destination + i, full ? VX_calcLayerMethodOpacity(r.layertype, o, E, r.layeropa) : E);
        }
}

} // namespace

// Rows of the task are turned rows (picture columns); columns are picture rows.
void VX_Task_calcPixelFireStreaks(TaskFuncParams tp)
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
    for (int x = tp.y0; x < tp.y1; ++x)
        for (int y = std::max(0, tp.band); y < H; y += step) {
            const uint16_t* g = r.grad + 3 * (size_t(x) * size_t(H) + size_t(y));
            const float w = shapes ? VX_calcGeometryMethodOpacity(x, y, W, H, 9, p) : 1.0f;
            // A g[1] at half range means no contrast and gives a negative length. In a 400 by 400
            // picture with w 1, Q is 20, so a g[1] of 33000 gives (0.0071 - 0.005) * 8000, about
            // 16.8.
            const float L = (2.0f * VX_fabs(float(g[1]) / 65535.0f - 0.5f) - 0.005f) * Q * float(W) * w;
            if (!(L >= 1.0f))
                continue;
            const float b = std::min(float(n), L);
            VX_StreakLight s;
            // The picture is not turned, unlike the gradient and the sums, so the start colour is
            // read at y * W + x.
            VX_streakLightStart(s, r.picture + 3 * (size_t(y) * size_t(W) + size_t(x)), r.colour, b, r.I0);
            const float u = VX_streakGradUnit(g[0]) + r.g;
            if (r.fixed)
                traceFixed(r, x, y, u, s);
            else
                traceFloat(r, x, y, u, s);
            // Flushing here rather than in the tracers covers all their early returns.
            VX_streakFlush(r.sums, s);
        }
}

void VX_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp) { alphaRows(tp, false); }
void VX_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp) { alphaRows(tp, true); }

int VX_calcPixelFire(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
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
    const int opened = VX_streakContrastOpening(params, width, height, source, dstBpp, 3, 4, b, t0);
    if (opened != VX_SUCCESS)
        return opened;
    VX_StreakRecord& r = VX_streakRecord();
    int16_t* field = static_cast<int16_t*>(b.scratch);
    // The flame tracer does not read the field; it is made for the generator's sake.
    VX_streakRandomField(field, pixels);
    VX_streakTiming("create random vector field", t0);

    r.e = 0.1f * (0.1f + VX_streakUnit(p[5][0]));
    r.fixed = W <= VX_STREAK_FIXED_SIDE && H <= VX_STREAK_FIXED_SIDE;
    if (r.fixed) {
        r.f0 = r.f2 = r.e;
        // This has to precede the turn, because the tracer reads the turned copy and the original
        // is freed after it.
        VX_streakPrepareGradient(nullptr);
    }
    // The tracer reads the picture only at the start of each flame, so only the gradient is turned.
    VX_streakTurn(b.grad.get(), b.turnedGrad.get(), W, H);
    b.grad.reset();
    VX_streakTiming("Rotate Buffer", t0);

    const float p2 = VX_streakUnit(p[2][0]);
    r.grad = b.turnedGrad.get();
    r.sums = b.sums.get();
    r.picture = source;
    r.I0 = (p2 / rs) * 2.0f * 0.006f + 0.001f;
    // With rs 1 the factor runs from 0.989 to 0.999 as the unit value goes from 0 to 1. The first
    // halves a value in about 63 steps, the second in about 693.
    r.q = std::sqrt(VX_streakUnit(p[1][0])) * rs * 0.01f + 0.989f;
    r.g = 1.5f * (2.0f * VX_streakUnit(p[4][0]) - 1.0f);
    VX_streakUnitColour(params, 7, r.colour);
    VX_streakTrace(VX_Task_calcPixelFireStreaks, W, W / (std::max(1, VX_idealThreadCount) * 8));
    VX_streakTiming("calc streaks", t0);
    b.turnedGrad.reset();
    r.grad = nullptr;
    r.picture = nullptr;
    VX_streakTiming("rotate Back", t0);

    const float f = VX_streakNormalise(b.sums.get(), 3 * pixels, p2 * p2 * 10.0f * (1.0f + s) + 0.25f);
    // The floats lie packed at the start of the sums' memory, so the integer sums are gone and b
    // has to live until the last merge.
    r.values = reinterpret_cast<float*>(b.sums.get());
    std::printf("%8.2f ms normalize glow - %f\r\n", float(VX_UI_CalcTimeDifference(t0)), f);
    std::fflush(stdout);
    t0 = VX_UI_GetActualTime();

    const float weight = VX_streakUnit(p[3][0]);
    const int soften = VX_truncToInt(0.2f * (float(W) + float(H)) * rs);
    r.a = 1.0f - 0.5f * weight;
    r.source = source;
    r.destination = destination;
    // When a blur follows, this pass writes the plain sum and leaves the layer method to the last
    // pass. A picture so small that soften is 0 gets the layer method at once.
    VX_streakBands(soften > 0 ? VX_Task_calcPixelKirlianMergeAlphaReduced : VX_Task_calcPixelKirlianMergeAlpha, H);
    VX_streakTiming("merge base", t0);
    if (soften <= 0) {
        r = VX_StreakRecord{};
        return VX_SUCCESS;
    }
    // Height and width are swapped because the glow is still turned: its lines are picture columns
    // of H pixels.
    VX_MT_BlurFloat3BufferKernelSize(soften, 5, H, W, r.values, r.values, 12, 12);
    VX_streakTiming("soften", t0);
    // The blurred glow goes over the sharp result, also when source and destination differ.
    r.a = 2.0f * weight;
    r.source = destination;
    VX_streakBands(VX_Task_calcPixelKirlianMergeAlpha, H);
    VX_streakTiming("merge", t0);
    // The buffers go with b on return, so the shared record must not keep pointers to them.
    r = VX_StreakRecord{};
    return VX_SUCCESS;
}

// Soft and fluid Kirlian: from every pixel a particle travels through the
// gradient field of the picture, accelerated by the gradient it crosses, and
// the pixel takes the mean colour of the pixels its particle visits. The
// fluid variant doubles the horizontal pull and adds an upward drift, and
// traces in the turned frame.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_streak.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_layer.h"
#include "kernel/VX_kerneltable.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Each particle writes one mean colour into its own slot of r.values, and a separate pass blends
// those means with the source. Both entry functions call open to fill the shared record, then
// build and smooth the gradient, and for small pictures fold the pull into it. The soft variant
// traces the input directly in row layout; the fluid one traces turned copies, so its means are
// turned as well and its merge has to index them that way. traceParticle serves both through its
// template argument.
const VX_StreakRecord& rec(const TaskFuncParams& tp) { return *static_cast<const VX_StreakRecord*>(tp.paramsv); }

// The particle's running sums and where its mean goes.
struct Particle {
    int64_t sum[3] = {0, 0, 0};
    int count = 0;
    void add(const uint16_t* px)
    {
        sum[0] += px[0];
        sum[1] += px[1];
        sum[2] += px[2];
        ++count;
    }
    // Needs at least one add, which traceParticle ensures by adding the start pixel before any
    // exit. The mean stays on the 16-bit scale of the input.
    void store(float* out) const
    {
        for (int c = 0; c < 3; ++c)
            out[c] = float(sum[c]) / float(count);
    }
};

// Shapes shorten the path: r.steps 50 with weight 0.25 gives 12. With weight 0 the particle visits
// its start pixel alone, so the mean is that pixel's own colour.
int particleSteps(const VX_StreakRecord& r, const VX_Params* p, int x, int y)
{
    const float w = p->geometry_needed != 0 ? VX_calcGeometryMethodOpacity(x, y, r.width, r.height, 4, p) : 1.0f;
    return std::max(1, VX_truncToInt(w * float(r.steps)));
}

// `turned` picks the layout (x * H + y) and the order of the two moves
// (vertical first); the drift applies in the float form only, the fixed form
// has it folded into the prepared gradient.
template <bool turned> void traceParticle(const VX_StreakRecord& r, int x, int y, int steps, float* out)
{
    const int64_t W = r.width, H = r.height;
    // Picture and gradient share this index, so both must be in the layout that turned selects.
    auto index = [&](int64_t ix, int64_t iy) { return size_t(turned ? ix * H + iy : iy * W + ix); };
    Particle pt;
    if (r.fixed) {
        // The half pixel starts the particle in the middle of its pixel, and the shift finds that
        // pixel again: for x = 5, 5.5 * 32767 truncates to 180218, and 180218 >> 15 is 5.
        int64_t P = VX_truncToInt((float(x) + 0.5f) * 32767.0f), Q = VX_truncToInt((float(y) + 0.5f) * 32767.0f);
        // Particles start at rest and keep their speed from step to step, so a pull goes on acting
        // after the gradient that caused it has been passed.
        int64_t U = 0, V = 0;
        for (;;) {
            const size_t at = index(P >> 15, Q >> 15);
            pt.add(r.picture + 3 * at);
            const uint16_t* g = r.grad + 3 * at;
            if (pt.count >= steps)
                break;
            // The order of the two moves does not change the mean: both use the gradient read
            // above, and leaving by either border ends the path before the next add.
            if (turned) {
                V += int(g[2]) - 32767;
                Q += V;
                if ((Q >> 15) < 0 || (Q >> 15) >= H)
                    break;
            }
            U += int(g[0]) - 32767;
            P += U;
            if ((P >> 15) < 0 || (P >> 15) >= W)
                break;
            if (!turned) {
                V += int(g[2]) - 32767;
                Q += V;
                if ((Q >> 15) < 0 || (Q >> 15) >= H)
                    break;
            }
        }
    } else {
        // These factors must agree with f0, f2 and o2 in VX_calcPixelFluidKirlian, or large and
        // small pictures would flow differently.
        const float m0 = turned ? 2.0f * r.m : r.m, drift = turned ? -0.15f : 0.0f;
        float px = float(x) + 0.5f, py = float(y) + 0.5f, vx = 0.0f, vy = 0.0f;
        for (;;) {
            const size_t at = index(int64_t(px), int64_t(py));
            pt.add(r.picture + 3 * at);
            const uint16_t* g = r.grad + 3 * at;
            if (pt.count >= steps)
                break;
            if (turned) {
                // The drift adds to the speed, not the position. With g[2] at the neutral 32767,
                // ten moves lift the particle by 0.15 * 55 = 8.25 pixels.
                vy += float(int(g[2]) - 32767) / 65535.0f * r.m + drift;
                py += vy;
                // A position between -1 and 0 truncates to row 0 and still counts as inside; NaN
                // fails the test and ends the path.
                if (!(py > -1.0f && py < float(H)))
                    break;
            }
            vx += float(int(g[0]) - 32767) / 65535.0f * m0;
            px += vx;
            if (!(px > -1.0f && px < float(W)))
                break;
            if (!turned) {
                vy += float(int(g[2]) - 32767) / 65535.0f * r.m;
                py += vy;
                if (!(py > -1.0f && py < float(H)))
                    break;
            }
        }
    }
    pt.store(out);
}

} // namespace

// Used only when r.fixed is set. The float form needs the gradient unprepared, because it applies
// the strengths itself at each step.
void VX_Task_calcPixelSoftKirlianMulGradient(TaskFuncParams tp) { VX_streakPrepareRows(rec(tp), tp.y0, tp.y1); }
// The body equals the soft one; what makes it fluid are the values of f0, f2 and o2 in the record.
void VX_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams tp) { VX_streakPrepareRows(rec(tp), tp.y0, tp.y1); }

void VX_Task_calcPixelSoftKirlianClearParticles(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const size_t W = size_t(r.width);
    std::memset(r.values + 3 * size_t(tp.y0) * W, 0, 3 * size_t(tp.y1 - tp.y0) * W * sizeof(float));
}

// A particle reads shared data but writes only the slot of its start pixel, so the split into rows
// and bands has no effect on the result.
void VX_Task_calcPixelSoftKirlian(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const int step = std::max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = std::max(0, tp.band); x < r.width; x += step)
            traceParticle<false>(r, x, y, particleSteps(r, tp.params, x, y),
                                 r.values + 3 * (size_t(y) * size_t(r.width) + size_t(x)));
}

// The task's rows are turned rows, that is picture columns; its columns are picture rows.
void VX_Task_calcPixelFluidKirlian(TaskFuncParams tp)
{
    // particleSteps still gets picture coordinates, because the shapes are not turned, while the
    // mean goes to x * H + y.
    const VX_StreakRecord& r = rec(tp);
    const int step = std::max(1, tp.bands);
    for (int x = tp.y0; x < tp.y1; ++x)
        for (int y = std::max(0, tp.band); y < r.height; y += step)
            traceParticle<true>(r, x, y, particleSteps(r, tp.params, x, y),
                                r.values + 3 * (size_t(x) * size_t(r.height) + size_t(y)));
}

void VX_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const size_t W = size_t(r.width);
    // Means, source and destination are all in row order, so one running index serves them. Shapes
    // have no weight here; in the soft variant they act through the path length alone.
    for (size_t i = size_t(tp.y0) * W, end = size_t(tp.y1) * W; i < end; ++i) {
        const float* e = r.values + 3 * i;
        const float3 E{e[0] * VX_UNIT16, e[1] * VX_UNIT16, e[2] * VX_UNIT16};
        VX_pixelOut(r.destination + 3 * i,
                    VX_calcLayerMethodOpacity(r.layertype, VX_pixelIn(r.source + 3 * i), E, r.layeropa));
    }
}

void VX_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const VX_Params* p = tp.params;
    const bool shapes = p->geometry_needed != 0;
    const int W = r.width, H = r.height;
    for (int y = tp.y0; y < tp.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(W) + size_t(x));
            const float3 o = VX_pixelIn(r.source + i);
            // Shapes act a second time here: they have already shortened the path, and now they
            // also fade the result, down to the plain source at weight 0.
            const float w = shapes ? VX_calcGeometryMethodOpacity(x, y, W, H, 4, p) : 1.0f;
            if (w <= 0.0f) {
                VX_pixelOut(r.destination + i, o);
                continue;
            }
            // The means are still turned, so the index differs from i, which addresses source and
            // destination.
            const float* e = r.values + 3 * (size_t(x) * size_t(H) + size_t(y));
            float3 c = VX_calcLayerMethodOpacity(r.layertype, o, {e[0] * VX_UNIT16, e[1] * VX_UNIT16, e[2] * VX_UNIT16},
                                                 r.layeropa);
            if (w < 1.0f)
                c = VX_calcGeometryMethodBlend(o, c, w);
            VX_pixelOut(r.destination + i, c);
        }
}

namespace
{

// Shapes, luminance pass, tables and the layer row of both variants.
VX_StreakRecord& open(VX_Params* params, unsigned width, unsigned height, const uint16_t* picture, float* lum,
                      uint16_t* grad)
{
    // The index 4 must agree with the one passed in particleSteps and in the fluid merge.
    VX_calcPrepareGeometry(int(width), int(height), 4, params);
    VX_StreakRecord& r = VX_streakStart(params, width, height);
    r.work = picture;
    r.picture = picture;
    r.lum = lum;
    r.grad = grad;
    VX_streakTables(r);
    r.layertype = VX_truncToInt(params->p[3][0]);
    r.layeropa = params->p[3][1] * 0.01f;
    const float s = VX_streakScale(params);
    // With s 1 and a unit value of 0.5 a path has 50 steps. The lower limit of 1 keeps the start
    // pixel in the mean.
    r.steps = std::max(1, VX_truncToInt(std::sqrt(s) * VX_streakUnit(params->p[1][0]) * 100.0f));
    // A unit value of 0.5 gives no pull, 1 gives a factor of 1 and 0 gives -1, which reverses the
    // direction of travel.
    r.m = 2.0f * (VX_streakUnit(params->p[2][0]) - 0.5f);
    r.fixed = int(width) <= VX_STREAK_FIXED_SIDE && int(height) <= VX_STREAK_FIXED_SIDE;
    return r;
}

} // namespace

int VX_calcPixelSoftKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0)
        return check > 0 ? VX_SUCCESS : check;
    const size_t pixels = size_t(width) * size_t(height);
    double t0 = VX_UI_GetActualTime();
    float* lum = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * 4));
    auto grad = VX_streakAlloc<uint16_t>(3 * pixels);
    if (!lum || !grad)
        return VX_OUTOFMEMORY;
    // The tracer reads the input itself. The destination is not written before the merge, so an
    // in-place call does not disturb the tracing.
    VX_StreakRecord& r = open(params, width, height, source, lum, grad.get());
    VX_streakTiming("create tables", t0);
    VX_streakGradient(r);
    VX_streakTiming("create gradient data", t0);
    VX_streakSmoothGradient(r, params->p[0][0], VX_streakScale(params));
    VX_streakTiming("smooth gradient data", t0);

    auto particles = VX_streakAlloc<float>(3 * pixels);
    if (!particles)
        return VX_OUTOFMEMORY;
    if (r.fixed) {
        r.f0 = r.f2 = r.m;
        VX_streakPrepareGradient(VX_Task_calcPixelSoftKirlianMulGradient);
    }
    VX_streakTiming("mul gradients", t0);
    r.values = particles.get();
    VX_streakBands(VX_Task_calcPixelSoftKirlianClearParticles, int(height));
    VX_streakTiming("clear particles", t0);

    VX_streakTrace(VX_Task_calcPixelSoftKirlian, int(height), int(height) / (std::max(1, VX_idealThreadCount) * 8));
    VX_streakTiming("calc streaks", t0);

    r.source = source;
    r.destination = destination;
    VX_streakBands(VX_Task_calcPixelSoftKirlianMergeReduced, int(height));
    VX_streakTiming("merge", t0);
    r = VX_StreakRecord{};
    return VX_SUCCESS;
}

int VX_calcPixelFluidKirlian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0)
        return check > 0 ? VX_SUCCESS : check;
    const size_t pixels = size_t(width) * size_t(height);
    float* lum = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * 4));
    auto grad = VX_streakAlloc<uint16_t>(3 * pixels);
    if (!lum || !grad)
        return VX_OUTOFMEMORY;
    VX_StreakRecord& r = open(params, width, height, source, lum, grad.get());
    VX_streakGradient(r);
    VX_streakSmoothGradient(r, params->p[0][0], VX_streakScale(params));

    // The picture and the gradient are traced as turned copies; the input is never written.
    auto turnedGrad = VX_streakAlloc<uint16_t>(3 * pixels);
    if (!turnedGrad)
        return VX_OUTOFMEMORY;
    if (r.fixed) {
        r.f0 = 2.0f * r.m;
        r.f2 = r.m;
        r.o2 = -0.15f;
        VX_streakPrepareGradient(VX_TaskGradPrep_calcPixelFluidKirlian);
    }
    // The turn has to follow the preparation, since the particles read only the turned copy and
    // grad is freed next.
    VX_streakTurn(grad.get(), turnedGrad.get(), int(width), int(height));
    grad.reset();
    auto turned = VX_streakAlloc<uint16_t>(3 * pixels);
    auto particles = VX_streakAlloc<float>(3 * pixels);
    if (!turned || !particles) {
        r = VX_StreakRecord{};
        return VX_OUTOFMEMORY;
    }
    VX_streakTurn(source, turned.get(), int(width), int(height));
    std::memset(particles.get(), 0, 3 * pixels * sizeof(float));

    r.grad = turnedGrad.get();
    r.picture = turned.get();
    r.values = particles.get();
    // Turned rows are picture columns, so the row count is the width and the blocks are derived
    // from it too.
    VX_streakTrace(VX_Task_calcPixelFluidKirlian, int(width), int(width) / (std::max(1, VX_idealThreadCount) * 32));
    // The merge needs just the means and the unturned source, so both turned copies can be freed
    // before it runs.
    turnedGrad.reset();
    turned.reset();

    r.grad = nullptr;
    r.picture = nullptr;
    r.source = source;
    r.destination = destination;
    VX_streakBands(VX_Task_calcPixelFluidKirlianMergeReduced, int(height));
    r = VX_StreakRecord{};
    return VX_SUCCESS;
}

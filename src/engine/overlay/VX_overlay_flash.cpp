// The flash overlay: a branching lightning streak, a random walk of soft glow
// dots drawn into a float light buffer on the calling thread (it draws from
// the one global generator in a fixed order), added to the picture once sharp
// and once blurred as its aura. Region shapes shrink the dots instead of
// blending the result.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"
#include "overlay/VX_overlay_weather.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_blur.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace
{

// Draws a streak by recursion and composes it in passes over the rows. The driver seeds the
// generator, clears the light buffer and calls VX_calcFlash, which adds dots and calls itself for
// branches. The sharp light goes onto the source first, then the same buffer is blurred in place
// and added again; a last pass applies the layer method when the frame asks for it. Record,
// generator and branch counter are shared, so calls must not overlap.
constexpr int kMaxActiveFlashes = 300;

// The driver points source, target and light at other buffers between passes, so a pass has to be
// finished before the next one is set up.
struct FlashRecord {
    VX_OverlayFrame frame;
    const uint16_t* source = nullptr;
    uint16_t* target = nullptr;
    const uint16_t* effect = nullptr;
    const float* light = nullptr;
    float factor = 1.0f;
};

TaskFuncParams TaskParams;
FlashRecord TaskParamsV;
// VX_calcFlash calls active at a time; no branch starts at the limit.
int _flashes = 0;

const FlashRecord& rec(const TaskFuncParams& tp) { return *static_cast<const FlashRecord*>(tp.paramsv); }

// A control that may lie outside 0..1 within sane bounds; NaN gives 0.
float bounded(float v, float lo, float hi) { return v == v ? std::clamp(v, lo, hi) : 0.0f; }

void timing(const char* step, double t0)
{
    std::printf("%8.2f ms %s\r\n", float(VX_UI_CalcTimeDifference(t0)), step);
    std::fflush(stdout);
}

void rows(FlashRecord& r, VX_TaskFunc task)
{
    VX_GeoRunTask(r.frame.geo, TaskParams, &TaskParamsV, task,
                  std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), VX_FrameCadence{0, false});
}

} // namespace

// Walks from (x, y) and stamps a dot per step while M, the remaining length, falls by step. N, the
// chance of a branch, grows by dk. Positions are in units scaled by the root of the preview
// factor, and D turns them into pixels. The random numbers are drawn even where no dot lands, so
// picture bounds and shapes do not alter the path. The preview factor must be positive.
void VX_calcFlash(float* light, int main, int width, int height, VX_Params* params, float jitter, float size,
                  float length, float step, float k0, float dk, float x, float y, float bx, float by, float cr,
                  float cg, float cb)
{
    const float D = 1.0f / std::sqrt(params->previewscalingfactor);
    ++_flashes;
    // Ends branches that are too short and rejects NaN. The counter has to be lowered on this way
    // out too.
    if (!(length >= 0.001f) || !(size > 0.0f)) {
        --_flashes;
        return;
    }
    const bool shapes = params->geometry_needed != 0;
    float M = length, N = k0, cx = bx, cy = by;
    do {
        const int64_t px = VX_truncToInt(x * D), py = VX_truncToInt(y * D);
        const bool inside = px >= 0 && py >= 0 && px < width && py < height;
        const float o =
            shapes && inside ? VX_calcGeometryMethodOpacity(int(px), int(py), width, height, 9, params) : 1.0f;
        const float U = size * o;
        // The main streak fades in over its first twentieth: with length 1 and M = 0.98 the
        // intensity is 0.392, and at 0.95 it meets M. Branches start at full strength.
        const float V = main && M > 0.95f * length ? (length - M) * M / (0.05f * length) : M;
        const int ri = VX_truncToInt(U);
        // A dot shrunk below one pixel by a shape is dropped, while a streak that is thin by its
        // own size still lights its centre pixel.
        if (ri >= 1 || size < 1.0f) {
            const float UU = U * U;
            const int64_t r0 = std::max<int64_t>(0, py - ri), r1 = std::min<int64_t>(height - 1, py + ri);
            const int64_t c0 = std::max<int64_t>(0, px - ri), c1 = std::min<int64_t>(width - 1, px + ri);
            for (int64_t row = r0; row <= r1; ++row)
                for (int64_t col = c0; col <= c1; ++col) {
                    const float d = float((row - py) * (row - py) + (col - px) * (col - px)) / UU;
                    // The negation also skips the NaN that 0 / 0 gives when the radius is 0.
                    if (!(d < 1.0f))
                        continue;
                    const float e = (1.0f - d) * (1.0f - d);
                    // The fourth power of 1 - d gives a bright core and a soft rim: at half the
                    // radius d is 0.25 and the weight about 0.32.
                    const float g = e * e;
                    float* l = light + (size_t(row) * size_t(width) + size_t(col)) * 3;
                    l[0] += cr * V * g;
                    l[1] += cg * V * g;
                    l[2] += cb * V * g;
                }
        }
        x += cx;
        y += cy;
        const int w1 = VX_rand();
        const float z = 0.5f * M + 0.5f;
        const int w2 = VX_rand();
        // Random pushes bend the direction, and one eighth of the base direction is mixed in per
        // step to keep the streak on course. The pushes weaken as M falls.
        cx = 0.875f * (float((w1 & 32767) - 16384) * (1.0f / 16384.0f) * 0.5f * z * jitter / D + cx) + 0.125f * bx;
        cy = 0.875f * (float((w2 & 32767) - 16384) * (1.0f / 16384.0f) * 0.5f * z * jitter / D + cy) + 0.125f * by;
        M -= step;
        N += dk;
        // The counter equals the depth of the recursion, so this bounds the stack.
        if (_flashes < kMaxActiveFlashes) {
            const int w3 = VX_rand() & 32767;
            if (w3 < VX_truncToInt(32767.0f * N)) {
                const int w4 = VX_rand() & 32767;
                const float q = float(w4) / 32767.0f * 0.25f + 0.5f;
                // A branch gets 0.5 to 0.75 of the size and remaining length, and heads midway
                // between base and current direction. Its chance of branching starts again at k0.
                VX_calcFlash(light, 0, width, height, params, jitter, size * q, M * q, 0.001f, k0, dk, x, y,
                             (bx + cx) * 0.5f, (by + cy) * 0.5f, cr, cg, cb);
            }
        }
    } while (M >= 0.001f);
    --_flashes;
}

void VX_TaskAddGlow_calcPixelFlash(TaskFuncParams tp)
{
    const FlashRecord& r = rec(tp);
    const int W = r.frame.geo.px.width;
    const size_t from = size_t(tp.y0) * size_t(W) * 3, to = size_t(tp.y1) * size_t(W) * 3;
    for (size_t i = from; i < to; ++i) {
        // Light can add up far beyond 1, so the sum is held at full scale. A pixel depends on its
        // own position alone, which lets source and target be one buffer.
        const float v = float(r.source[i]) * (1.0f / 65535.0f) + r.factor * r.light[i];
        r.target[i] = v > 1.0f ? uint16_t(65535) : uint16_t(std::max(0.0f, v) * 65535.0f);
    }
}

void VX_TaskLayer_calcPixelFlash(TaskFuncParams tp)
{
    const FlashRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    const size_t from = size_t(tp.y0) * size_t(f.width), to = size_t(tp.y1) * size_t(f.width);
    for (size_t i = from; i < to; ++i) {
        const float3 v = VX_calcLayerMethodOpacity(f.layertype, VX_pixelIn(r.source + 3 * i),
                                                   VX_pixelIn(r.effect + 3 * i), f.layeropa);
        VX_pixelOut(r.target + 3 * i, v);
    }
}

int VX_calcPixelFlash(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    FlashRecord& r = TaskParamsV;
    r = FlashRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelFlash", 8, VX_OVERLAY_UNTEXTURED, width, height, source, destination,
                         params, false, status))
        return status;
    const auto& p = params->p;
    const int W = int(width), H = int(height);
    const float ps = bounded(params->previewscalingfactor, 0.0f, 1000.0f);
    const float aura = VX_overlayUnit(p[3][0]);
    const int Ra = std::min(VX_truncToInt(float(VX_imin(W, H)) * 0.45f * aura * ps), VX_imin(W, H));

    const size_t pixels = size_t(width) * size_t(height);
    float* light = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * 3 * 4));
    // The sharp result needs its own picture: source must stay unchanged for the layer pass, and
    // destination may be the same memory.
    std::unique_ptr<uint16_t[]> picture(new (std::nothrow) uint16_t[pixels * 3]);
    if (!light || !picture) {
        C_AddMessage(category, progressstart + progressdelta);
        return VX_OUTOFMEMORY;
    }
    VX_OverlayPrepareShapes(r.frame);

    double t0 = VX_UI_GetActualTime();
    // VX_calcFlash only adds to the buffer.
    std::memset(light, 0, pixels * 3 * sizeof(float));
    timing("Clear Buffer", t0);

    VX_UI_SetRandomSeed(305419896);
    const int reseeds = VX_truncToInt(1000.0f * VX_overlayUnit(p[5][0]));
    for (int i = 0; i < reseeds; ++i) {
        const int a = VX_rand(), b = VX_rand();
        VX_UI_SetRandomSeed(a * 65536 + b);
    }
    _flashes = 0;

    t0 = VX_UI_GetActualTime();
    const float length = VX_overlayUnit(p[1][0]);
    if (ps > 0.0f && length >= 0.001f) {
        const float sq = std::sqrt(ps);
        // Stretches the range by 2 percent past both edges, 0 to -0.02 and 1 to 1.02, so a streak
        // can begin outside the picture.
        auto rel = [](float v) { return bounded(v, -1.0f, 2.0f) * 1.04f - 0.02f; };
        const float x0 = rel(p[6][0]) * sq, y0 = rel(p[6][1]) * sq;
        const float dx = (rel(p[6][2]) * sq - x0) * float(W), dy = (rel(p[6][3]) * sq - y0) * float(H);
        const float len = std::sqrt(dx * dx + dy * dy);
        // Start and end in one place: no direction (and a single dot of intensity 0).
        const float s = len > 0.0f ? sq * 0.70710677f / len : 0.0f;
        // Half a pixel of the distance per step: 500 pixels give 0.001, about 1000 steps at length
        // 1. Infinity ends the walk after one step.
        const float stepLength = len > 0.0f ? 0.5f * sq / len : std::numeric_limits<float>::infinity();
        VX_calcFlash(light, 1, W, H, params, 2.0f * VX_overlayUnit(p[4][0]),
                     (1.0f + 15.0f * VX_overlayUnit(p[0][0])) * ps, length, stepLength, 0.0f,
                     std::pow(VX_overlayUnit(p[2][0]), 1.5f) * 7.0e-5f, x0 * float(W), y0 * float(H), dx * s, dy * s,
                     bounded(p[7][2], 0.0f, 16.0f), bounded(p[7][3], 0.0f, 16.0f), bounded(p[7][4], 0.0f, 16.0f));
    }
    timing("Calc Streaks", t0);
    C_AddMessage(category, progressstart + 0.1f * progressdelta);

    t0 = VX_UI_GetActualTime();
    r.light = light;
    r.factor = 1.0f;
    r.source = source;
    r.target = picture.get();
    // Has to run before the blur, which overwrites the sharp light.
    rows(r, VX_TaskAddGlow_calcPixelFlash);
    timing("Add Streaks to Image", t0);
    C_AddMessage(category, progressstart + 0.2f * progressdelta);

    const bool layered = r.frame.geo.px.full;
    t0 = VX_UI_GetActualTime();
    if (Ra > 0)
        VX_MT_BlurFloat3BufferKernelSize(Ra, 5, W, H, light, light, 12, 12);
    timing("gauss-soften Aura", t0);
    t0 = VX_UI_GetActualTime();
    // Blurring spreads the light thin, hence the gain. With aura 0 this pass adds nothing but
    // still carries the picture to its target.
    r.factor = 16.0f * aura;
    r.source = picture.get();
    r.target = layered ? picture.get() : destination;
    rows(r, VX_TaskAddGlow_calcPixelFlash);
    timing("Add Aura to Image", t0);
    C_AddMessage(category, progressstart + 0.9f * progressdelta);

    if (layered) {
        r.source = source;
        r.effect = picture.get();
        r.target = destination;
        rows(r, VX_TaskLayer_calcPixelFlash);
    }
    // The record outlives this call, but the picture is released on return.
    r.light = nullptr;
    r.effect = nullptr;
    C_AddMessage(category, progressstart + progressdelta);
    return VX_SUCCESS;
}

// Overlays drawn along sums of sine waves whose frequencies come from the
// seeded generator: the polar light, a curtain of light strokes added to the
// picture in row bands, and the ornament, wavy curves of soft dots gathered
// in a 16-bit mask (mirrored eight-fold) that finally tints the picture in
// column bands.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"
#include "overlay/VX_overlay_weather.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace
{

// Both drivers fill the shared record TaskParamsV, post tasks that reach it through paramsv, and
// wait before the next stage reads the result. The polar light first walks its curve to find the
// rows it can touch, then lets tasks add strokes there, and runs a layer pass if a lower picture
// is set. The ornament fills its tables, raises the mask in four waves of dot tasks and then tints
// from it. The record and the random generator are shared state, so one driver call must finish
// before another begins.
constexpr float kPi = 3.14159265358979f;
// Brightness along the height of a stroke. Thirteen points bound twelve intervals, so the lower
// index is held to 0..11 and the point after it still exists.
constexpr int kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
// Length of the radius and taper arrays and the cap on the step count, which keeps step indices
// inside them.
constexpr int kOrnamentSteps = 100000;
// Progress per ornament step: 50000 steps make 1. It drives both the phases of the sines and the
// steady drift of X.
constexpr float kKappa = 1.9999999e-5f;
// The ornament's skip test restarts its last point at multiples of this step,
// so that which dots are drawn does not depend on how the steps are split among tasks.
constexpr int kSkipBlock = 256;

// A position control: NaN gives 0, values far outside the picture are held.
float position(float v) { return v == v ? std::clamp(v, -2.0f, 3.0f) : 0.0f; }

// Reset at the start of each driver call, then read by the tasks. The radius and taper pointers
// refer to arrays owned by the running ornament call, so they are valid only until that call
// returns.
struct CurveRecord {
    VX_OverlayLayerStep step;
    int width = 0, height = 0;
    // polar light
    float x1 = 0, y1 = 0, dx = 0, dy = 0, L = 1;
    float f[10] = {};
    float omega = 0, hc = 0, I = 0;
    float colour[3] = {};
    uint16_t* picture = nullptr;
    // ornament
    const uint16_t* source = nullptr;
    uint16_t* destination = nullptr;
    uint16_t* mask = nullptr;
    const float* radius = nullptr;
    const float* taper = nullptr;
    int n = 0;
    float s = 0, E = 0;
    float fr[6] = {};
    int tint[3] = {};
};

TaskFuncParams TaskParams;
CurveRecord TaskParamsV;

const CurveRecord& rec(const TaskFuncParams& tp) { return *static_cast<const CurveRecord*>(tp.paramsv); }

// Raises a mask value to w and leaves a larger one alone. A failed exchange reloads cur, so the
// loop ends once w is stored or another task has stored at least w. The maximum does not depend on
// the order of the tasks, and relaxed ordering is enough because the mask is used for tinting only
// after C_WaitTasks.
inline void atomicMax(uint16_t* p, uint16_t w)
{
    std::atomic_ref<uint16_t> a(*p);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < w && !a.compare_exchange_weak(cur, w, std::memory_order_relaxed)) {
    }
}

} // namespace

// ---------------------------------------------------------------- polar light

void VX_Task_calcPixelPolarLight(TaskFuncParams tp)
{
    // Each task walks the whole curve and clips the strokes to its own rows. Tasks therefore take
    // the same skip decisions, and no two of them write one pixel.
    const CurveRecord& r = rec(tp);
    const float* f = r.f;
    const int W = r.width, H = r.height;
    const int rb0 = tp.y0, rb1 = tp.y1;
    // Starts behind the first point in the direction of travel, so that the first step counts as
    // an advance.
    float lastx = r.dx > 0.0f ? -1.0e9f : (r.dx < 0.0f ? 1.0e9f : 0.0f);
    for (int i = 0; float(i) < r.L; ++i) {
        const float s = float(i) / r.L;
        // The phase depends on the share of the path covered, not on pixels, so a larger picture
        // shows the same waves.
        const float phi = s * kPi * r.omega;
        const float x = r.dx * std::sin(phi * f[1]) * 0.05f + std::sin(phi * f[2]) * r.dx * 0.03f + r.dx * s + r.x1;
        const int xi = VX_truncToInt(x);
        // The sine wobble can carry x backwards for a while. Such steps are skipped until x passes
        // the last accepted position, otherwise those columns would be lit again. A vertical
        // curtain has no direction in x and accepts every step.
        const bool advances = (r.dx > 0.0f && x > lastx) || (r.dx < 0.0f && x < lastx) || r.dx == 0.0f;
        // A stroke writes columns xi and xi + 1, so xi must stay below W - 1.
        if (!advances || xi <= 0 || xi >= W - 1)
            continue;
        lastx = x;
        // Distance from the middle of the path: 1 at the start and 0 halfway. With L = 1000, step
        // 250 gives 0.5, and the factor 1 - e * e below becomes 0.75, which fades the curtain
        // towards both ends.
        const float e = std::fabs(0.5f * r.L - float(i)) * (1.0f / (0.5f * r.L));
        const float a = (1.0f - e * e) * (0.15f * std::sin(phi * f[5]) + 0.1f * std::sin(phi * f[6]) +
                                          0.05f * std::sin(phi * f[7]) + 0.4f);
        // Drops strokes too faint to matter; written as a negation, it drops NaN as well.
        if (!(a * r.I > 0.05f))
            continue;
        const int yc = VX_truncToInt(r.dy * s + r.y1);
        // Strokes get shorter further down the picture. With H = 1000, yc = 500, hc = 1 and both
        // sines at 0, the height is 0.7 * 1000 * 0.6 = 420 rows.
        int hs = VX_truncToInt((0.1f * std::sin(phi * f[3]) + 0.05f * std::sin(phi * f[4]) + 0.7f) * r.hc * float(H) *
                               (float(yc) * (1.0f / float(H)) * -0.8f + 1.0f));
        float q;
        int half;
        // A stroke shorter than one row becomes a single row that takes the first profile value.
        if (hs < 1) {
            hs = 1;
            q = 12.0f;
            half = 0;
        } else {
            q = (1.0f / float(hs)) * 12.0f;
            half = hs >> 1;
        }
        // Shares the light between two neighbouring columns so the curtain moves smoothly: x =
        // 10.25 gives column 10 three quarters and column 11 one quarter.
        const float frac = x - float(xi);
        int wl[3], wr[3];
        for (int c = 0; c < 3; ++c) {
            const float light = r.colour[c] * r.I * a * 256.0f;
            wl[c] = VX_truncToInt(light * (1.0f - frac));
            wr[c] = VX_truncToInt(light * frac);
        }
        // Top row of the stroke: centred on the path, shifted by two slower waves, and possibly
        // above the picture.
        const int64_t t0 = int64_t(yc) +
                           VX_truncToInt((r.dy * std::sin(phi * f[8]) * 0.05f + std::sin(phi * f[9]) * r.dy * 0.03f) *
                                         0.5f * r.omega) -
                           half;
        // Clips the stroke to this task's rows. With t0 = -5 and rb0 = 0 the loop starts at j = 5,
        // so t0 + j is not negative when it is cast to size_t.
        const int64_t j0 = std::max<int64_t>(0, rb0 - t0);
        const int64_t j1 = std::min<int64_t>(hs, rb1 - t0);
        for (int64_t j = j0; j < j1; ++j) {
            const float o = float(j) * q;
            const int k = std::clamp(VX_truncToInt(o), 0, 11);
            const int u = std::clamp(VX_truncToInt((o - float(k)) * 256.0f), 0, 256);
            // Linear interpolation in steps of 1/256. A position of 3.5 gives k = 3 and u = 128,
            // so P = 128 * 35 + 128 * 56 = 11648. P carries a factor of 256 and so does the light;
            // the shift by 16 removes both.
            const int P = (256 - u) * kProfile[k] + u * kProfile[k + 1];
            uint16_t* px = r.picture + (size_t(t0 + j) * size_t(W) + size_t(xi)) * 3;
            for (int c = 0; c < 3; ++c) {
                px[c] = uint16_t(std::min(65535, int(px[c]) + ((wl[c] * P) >> 16)));
                px[c + 3] = uint16_t(std::min(65535, int(px[c + 3]) + ((wr[c] * P) >> 16)));
            }
        }
    }
}

// Hands one band of rows to the layer step once the strokes are complete.
void VX_TaskLayer_calcPixelPolarLight(TaskFuncParams tp) { VX_OverlayLayerRows(rec(tp).step, tp.y0, tp.y1); }

int VX_calcPixelPolarLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    CurveRecord& r = TaskParamsV;
    r = CurveRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayLayerBegin(r.step, "VX_calcPixelPolarLight", 6, width, height, source, destination, params, status))
        return status;
    // Six bytes per pixel, three channels of 16 bits. Asking before VX_OverlayLayerDraw ends the
    // call before drawing when memory is short.
    if (!VX_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6))
        return VX_OUTOFMEMORY;
    VX_OverlayLayerDraw(r.step);
    const auto& p = params->p;
    const float W = float(width), H = float(height);
    r.width = int(width);
    r.height = int(height);
    r.picture = r.step.picture;
    r.I = 25.0f * VX_overlayUnit(p[0][0]);
    r.hc = VX_overlayUnit(p[1][0]);
    r.omega = 0.7f * VX_overlayUnit(p[2][0]);
    r.x1 = position(p[4][0]) * W;
    r.y1 = position(p[4][1]) * H;
    const float x2 = position(p[4][2]) * W, y2 = position(p[4][3]) * H;
    r.dx = x2 - r.x1;
    r.dy = y2 - r.y1;
    // Ten steps per pixel of distance: from (0, 0) to (300, 400) is 500 pixels and 5000 steps.
    // Strokes add up, so this density also sets how bright a column becomes. The minimum of 1
    // keeps the divisions by L defined when both ends coincide.
    r.L = std::max(1.0f, 10.0f * std::sqrt(r.dx * r.dx + r.dy * r.dy));
    for (int c = 0; c < 3; ++c)
        r.colour[c] = VX_overlayUnit(p[5][2 + c]);

    // A fixed seed makes equal settings give an equal curtain. The control sets how many times the
    // generator is seeded again from its own output, which selects another pattern.
    VX_UI_SetRandomSeed(305419896);
    const float reseeds = 100.0f * VX_overlayUnit(p[3][0]);
    for (int i = 0; float(i) < reseeds; ++i) {
        const int r1 = VX_rand(), r2 = VX_rand();
        VX_UI_SetRandomSeed((r2 & 0xffff) * 32768 + (r1 & 0xffff));
    }
    const float scale[10] = {0, 2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    // Multiplies each base frequency by a random factor from 1 to about 2.24, so f[1] lies between
    // 2.97 and about 6.66. Index 0 is left at 0.
    for (int k = 1; k <= 9; ++k)
        r.f[k] = (float(VX_rand() & 0x7fff) / 26384.0f + 1.0f) * scale[k];

    // The rows the curtain can reach.
    int64_t top = int64_t(height), bottom = 0;
    // Repeats the path and height formulas of the task, so a change to one must be made in the
    // other. It leaves out the advance and brightness tests; the range may thus include rows that
    // stay dark, which costs only idle work.
    for (int i = 0; float(i) < r.L; ++i) {
        const float s = float(i) / r.L;
        const float phi = kPi * s * r.omega;
        const float x = r.dx * std::sin(phi * r.f[1]) * 0.05f + std::sin(phi * r.f[2]) * r.dx * 0.03f +
                        (r.dx * float(i) / r.L + r.x1);
        const int xi = VX_truncToInt(x);
        if (xi < 0 || xi >= int(width))
            continue;
        const int yc = VX_truncToInt(float(i) * r.dy / r.L + r.y1);
        int hs = VX_truncToInt((0.1f * std::sin(phi * r.f[3]) + 0.05f * std::sin(phi * r.f[4]) + 0.7f) * (r.hc * H) *
                               ((float(yc) / H) * -0.8f + 1.0f));
        int half = 0;
        if (hs < 1)
            hs = 1;
        else
            half = hs >> 1;
        const int64_t t0 =
            int64_t(yc) +
            VX_truncToInt((r.dy * std::sin(phi * r.f[8]) * 0.05f + std::sin(phi * r.f[9]) * r.dy * 0.03f) * 0.5f *
                          r.omega) -
            half;
        top = std::min(top, t0);
        bottom = std::max(bottom, t0 + hs);
    }
    // If no step fell inside the picture, top is still the height and bottom still 0, so the range
    // is empty and no task is posted.
    const int rs = int(std::max<int64_t>(0, top)), re = int(std::min<int64_t>(height, bottom));
    if (rs < re) {
        const int B = std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier);
        TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
        int start = rs;
        for (int k = 1; k <= B; ++k) {
            // Splits the rows evenly and passes over empty bands. Rows 100 to 103 with B = 8 give
            // three tasks of one row; the last division reaches re.
            const int end = std::min(re, VX_truncToInt((float(k) / float(B)) * float(re - rs)) + rs);
            if (end <= start)
                continue;
            TaskParams.y0 = start;
            TaskParams.y1 = end;
            C_AddTask(VX_Task_calcPixelPolarLight, TaskParams);
            start = end;
        }
        C_WaitTasks();
    }
    if (r.step.lower) {
        // The same task goes into both function slots, so it runs whichever one is picked. The
        // strokes have been waited for by now.
        r.step.frame.geo.px.full = true;
        VX_OverlayRun(r.step.frame, TaskParams, &TaskParamsV, VX_TaskLayer_calcPixelPolarLight,
                      VX_TaskLayer_calcPixelPolarLight, VX_FrameCadence{0, false});
    }
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- ornament

namespace
{
// The ornament's point of curve scale sc at step j.
struct OrnamentCurve {
    // Phase advance per step: even entries move X, odd entries move Y.
    float w[6];
    float sc;
};

// Sums three sines of falling weight per axis; X also drifts steadily away from the origin. Step 0
// lies at (0, 0), a corner of the picture, and points may fall outside it. The taper array is
// filled only up to n, so j must be below n.
inline void ornamentPoint(const CurveRecord& r, const OrnamentCurve& c, int j, float& X, float& Y)
{
    const float fj = float(j);
    X = (0.4f * std::sin(fj * c.w[0]) + fj * kKappa + 0.2f * std::sin(fj * c.w[2]) + 0.1f * std::sin(fj * c.w[4])) *
        (0.5f * c.sc) * float(r.width);
    Y = (0.4f * std::sin(fj * c.w[1]) + 0.2f * std::sin(fj * c.w[3]) + 0.1f * std::sin(fj * c.w[5])) * (0.25f * c.sc) *
        r.taper[j] * float(r.height);
}
} // namespace

void VX_TaskDots_calcPixelOrnament(TaskFuncParams tp)
{
    // Here y0 and y1 are a range of curve steps, not rows. Dots from different tasks can overlap
    // anywhere in the mask, hence the atomic writes.
    const CurveRecord& r = rec(tp);
    const int W = r.width, H = r.height;
    // A pixel is also used with its coordinates swapped, so the scan has to run to the longer side
    // in both directions.
    const int64_t span = std::max(W, H);
    const int curves = VX_truncToInt(r.E);
    for (int ci = 0; ci < curves; ++ci) {
        const float q = float(ci) / r.E;
        // Later curves are larger and wave faster. Curve 0 has g = 1 and half of s; with E = 40.1,
        // curve 20 has g of about 6.9 and nearly the full s.
        const float g = (0.5f * float(ci) + 1.9f) * q + 1.0f;
        OrnamentCurve c;
        c.sc = (q + 0.5f) * r.s;
        for (int k = 0; k < 6; ++k)
            c.w[k] = kPi * ((r.fr[k] * g) * kKappa);
        float lx = -1.0e8f, ly = -1.0e8f;
        // Replay the skip test from the start of the block so every split draws the same dots.
        for (int j = tp.y0 - tp.y0 % kSkipBlock; j < tp.y0; ++j) {
            float X, Y;
            ornamentPoint(r, c, j, X, Y);
            if (j % kSkipBlock == 0 || std::fabs(X - lx) > 0.5f || std::fabs(Y - ly) > 0.5f)
                lx = X, ly = Y;
        }
        for (int j = tp.y0; j < tp.y1; ++j) {
            float X, Y;
            ornamentPoint(r, c, j, X, Y);
            // Leaves out a dot that moved at most half a pixel on both axes since the last one
            // drawn; it would hardly change the mask.
            if (j % kSkipBlock != 0 && !(std::fabs(X - lx) > 0.5f || std::fabs(Y - ly) > 0.5f))
                continue;
            lx = X, ly = Y;
            const float R = r.radius[j], R2 = R * R;
            // The radius is 0 at the start of the curve, and the division by R2 below needs a
            // positive value.
            if (!(R2 > 0.0f))
                continue;
            const int Ri = VX_truncToInt(R + 0.5f);
            const int64_t xc = VX_truncToInt(X), yc = VX_truncToInt(Y);
            const float scale = 65535.0f / R2;
            for (int64_t y = std::max<int64_t>(0, yc - Ri); y <= std::min<int64_t>(yc + Ri, span - 1); ++y)
                for (int64_t x = std::max<int64_t>(0, xc - Ri); x <= std::min<int64_t>(xc + Ri, span - 1); ++x) {
                    const float ddx = float(x) - X, ddy = float(y) - Y;
                    const float d2 = ddx * ddx + ddy * ddy;
                    if (!(d2 < R2))
                        continue;
                    // Looks the falloff up by squared distance, which saves a root per pixel. At
                    // three quarters of the radius the index is 0.5625 of the table and the weight
                    // is about half, sqrt(1 - 0.75).
                    const uint16_t w = uint16_t(VX_itemp_table[std::clamp(VX_truncToInt(d2 * scale), 0, 65535)]);
                    // Raises a pixel and its mirror images across both centre lines. The four
                    // receive the same weights, so they end up equal, and on a centre line, where
                    // images coincide, raising twice changes nothing.
                    auto put = [&](int64_t col, int64_t row) {
                        uint16_t* m = r.mask;
                        const size_t xm = size_t(W - 1 - col), ym = size_t(H - 1 - row);
                        // Testing the first of a mirror group stands for all four.
                        if (std::atomic_ref<uint16_t>(m[size_t(row) * size_t(W) + size_t(col)])
                                .load(std::memory_order_relaxed) >= w)
                            return;
                        atomicMax(m + size_t(row) * size_t(W) + size_t(col), w);
                        atomicMax(m + size_t(row) * size_t(W) + xm, w);
                        atomicMax(m + ym * size_t(W) + size_t(col), w);
                        atomicMax(m + ym * size_t(W) + xm, w);
                    };
                    // The direct and the swapped position make up the eight-fold pattern, each
                    // tested by itself. In a 300 by 200 picture (250, 50) is drawn directly, but
                    // its swapped row 250 does not exist.
                    if (x < W && y < H)
                        put(x, y);
                    if (x < H && y < W)
                        put(y, x);
                }
        }
    }
}

void VX_Task_calcPixelOrnament_reduced(TaskFuncParams tp)
{
    const CurveRecord& r = rec(tp);
    for (int y = 0; y < r.height; ++y) {
        const size_t row = size_t(y) * size_t(r.width);
        for (int x = tp.x0; x < tp.x1; ++x) {
            // Reduces the mask to 14 bits so that the weighted sum fits 32 bits: the weights add
            // up to 16384, and 65535 * 16384 is below 2^30.
            const int mr = r.mask[row + size_t(x)] >> 2;
            const uint16_t* in = r.source + (row + size_t(x)) * 3;
            uint16_t* out = r.destination + (row + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = uint16_t((uint32_t(in[c]) * uint32_t(16384 - mr) + uint32_t(mr) * uint32_t(r.tint[c])) >> 14);
        }
    }
}

// The full variant mixes in float, applies the layer method and then weakens the result by the
// region shapes. Where the shape opacity is 0 the source pixel is written out, because the
// destination may be another picture.
void VX_Task_calcPixelOrnament(TaskFuncParams tp)
{
    const CurveRecord& r = rec(tp);
    const VX_PixelFrame& f = r.step.frame.geo.px;
    const bool shapes = tp.params->geometry_needed != 0;
    const float3 colour{r.colour[0], r.colour[1], r.colour[2]};
    for (int y = 0; y < r.height; ++y) {
        const size_t row = size_t(y) * size_t(r.width);
        for (int x = tp.x0; x < tp.x1; ++x) {
            const uint16_t* in = r.source + (row + size_t(x)) * 3;
            uint16_t* out = r.destination + (row + size_t(x)) * 3;
            const float3 lower = VX_pixelIn(in);
            float g = 1.0f;
            if (shapes) {
                g = VX_calcGeometryMethodOpacity(x, y, r.width, r.height, f.geometryRow, tp.params);
                if (g <= 0.0f) {
                    VX_pixelOut(out, lower);
                    continue;
                }
            }
            const float alpha = float(r.mask[row + size_t(x)]) * (1.0f / 65535.0f);
            const float3 upper{lower.x * (1.0f - alpha) + colour.x * alpha, lower.y * (1.0f - alpha) + colour.y * alpha,
                               lower.z * (1.0f - alpha) + colour.z * alpha};
            float3 v = VX_calcLayerMethodOpacity(f.layertype, lower, upper, f.layeropa);
            if (g < 1.0f)
                v = VX_calcGeometryMethodBlend(lower, v, g);
            VX_pixelOut(out, v);
        }
    }
}

int VX_calcPixelOrnament(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    CurveRecord& r = TaskParamsV;
    r = CurveRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.step.frame, "VX_calcPixelOrnament", 8, VX_OVERLAY_UNTEXTURED, width, height, source,
                         destination, params, false, status))
        return status;
    const size_t pixels = size_t(width) * size_t(height);
    uint16_t* mask = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(pixels) * 2));
    // Owned by this call and read by the dot tasks through the record; the waits below end before
    // the arrays are released.
    std::unique_ptr<float[]> radius(new (std::nothrow) float[kOrnamentSteps]);
    std::unique_ptr<float[]> taper(new (std::nothrow) float[kOrnamentSteps]);
    if (!mask || !radius || !taper)
        return VX_OUTOFMEMORY;
    const auto& p = params->p;

    VX_UI_SetRandomSeed(int(0x87654321u));
    const int reseeds = VX_truncToInt(10000.0f * VX_overlayUnit(p[6][0]));
    // Runs at least once, even with the control at 0. Masking both draws to 15 bits keeps the new
    // seed positive.
    for (int i = 0; i <= reseeds; ++i) {
        const int r1 = VX_rand(), r2 = VX_rand();
        VX_UI_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
    }
    VX_OverlayPrepareShapes(r.step.frame);
    // The dots can only raise values, so leftovers in the buffer would show up as ornament.
    std::memset(mask, 0, pixels * 2);

    const float s = 1.5f * VX_overlayUnit(p[2][0]);
    // N is at least 1, so t below is defined and stays under 1. With N = 1 the lone step has
    // radius 0 and nothing is drawn.
    const float N = VX_overlayUnit(p[0][0]) * 50000.0f * s + 1.0f;
    r.n = std::min(VX_truncToInt(N), kOrnamentSteps);
    int draws[6];
    for (int& d : draws)
        d = VX_rand() & 0x7fff;
    const float psf = params->previewscalingfactor;
    // One to fifty pixels, scaled to the preview size. A NaN scale gives radius 0, and the upper
    // bound limits the box scanned per dot.
    const float rho = std::clamp((49.0f * VX_overlayUnit(p[1][0]) + 1.0f) * (psf == psf ? psf : 0.0f), 0.0f,
                                 2.0f * float(std::max(width, height)));
    const float tau = VX_overlayUnit(p[5][0]);
    for (int i = 0; i < r.n; ++i) {
        const float t = float(i) * (1.0f / N);
        // The stroke swells from nothing to rho in the middle and thins out again; at t = 1/6 the
        // radius is about 0.71 * rho.
        radius[i] = std::sqrt(std::max(0.0f, std::sin(t * kPi))) * rho;
        // Flattens the curve vertically as it goes on, from 1 at the start towards 1 - tau. With
        // tau = 1 and t = 1/16 the factor is already 0.5.
        taper[i] = (1.0f - std::pow(t, 0.25f)) * tau + (1.0f - tau);
    }
    const float beta = (2.0f * VX_overlayUnit(p[4][0]) + 0.05f) * 2.0f;
    const float spans[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    // A draw of 0 gives the second number of the pair and the largest draw the sum of both, so the
    // first two frequencies lie between 0.25 and 1 times beta.
    for (int k = 0; k < 6; ++k)
        r.fr[k] = (spans[k][0] * float(draws[k]) / 32767.0f + spans[k][1]) * beta;
    // Fills a table shared beyond this function; it has to be complete before the first dot task
    // is posted and unchanged until the last one ends.
    VX_itemp_table[0] = 65535;
    for (int k = 1; k < 65536; ++k)
        VX_itemp_table[k] = VX_truncToInt(std::sqrt(1.0f - std::sqrt(float(k) * (1.0f / 65535.0f))) * 65535.0f);

    r.width = int(width);
    r.height = int(height);
    r.s = s;
    r.E = 39.0f * VX_overlayUnit(p[3][0]) + 1.1f;
    r.mask = mask;
    r.radius = radius.get();
    r.taper = taper.get();
    r.source = source;
    r.destination = destination;
    for (int c = 0; c < 3; ++c) {
        r.colour[c] = VX_overlayUnit(p[7][2 + c]);
        r.tint[c] = VX_truncToInt(r.colour[c] * 65535.0f);
    }

    // Four passes of T dot tasks; each task starts where the one before ended.
    const int T = std::max(1, VX_idealThreadCount);
    const float n = float(r.n);
    int start = 0;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    for (int pass = 0; pass < 4; ++pass) {
        for (int j = 0; j < T; ++j) {
            // With n = 1000 and T = 2 the second pass ends its tasks at steps 375 and 500. The
            // last task is set to n so that rounding cannot drop the final steps.
            int end = std::min(r.n, VX_truncToInt(0.25f * float(pass) * n + float(j + 1) * n / float(4 * T)));
            if (pass == 3 && j == T - 1)
                end = r.n;
            end = std::max(end, start);
            TaskParams.y0 = start;
            TaskParams.y1 = end;
            C_AddTask(VX_TaskDots_calcPixelOrnament, TaskParams);
            start = end;
        }
        C_WaitTasks();
        C_AddMessage(category, progressstart + 0.25f * float(pass + 1) * progressdelta);
    }

    // Tint in column bands: K blocks of B bands, every band posted.
    const VX_PixelFrame& f = r.step.frame.geo.px;
    const VX_TaskFunc tint = f.full ? VX_Task_calcPixelOrnament : VX_Task_calcPixelOrnament_reduced;
    const int B = T * std::max(1, VX_idealThreadMultiplier);
    const int K = std::max(1, int(height) / (64 * T));
    const float Wf = float(width);
    int col = 0;
    for (int i = 0; i < K; ++i) {
        for (int j = 1; j <= B; ++j) {
            // With K = 2, B = 4 and a width of 800, the first band of the second block ends at
            // column 500. The final band is set to the width so that no column stays untinted.
            int end = std::min(int(width), VX_truncToInt(float(j) * Wf / float(B * K) + (float(i) / float(K)) * Wf));
            if (i == K - 1 && j == B)
                end = int(width);
            end = std::max(end, col);
            TaskParams.x0 = col;
            TaskParams.x1 = end;
            C_AddTask(tint, TaskParams);
            col = end;
        }
        C_WaitTasks();
    }
    // The arrays are released on return, so the record must not keep pointing at them.
    r.radius = r.taper = nullptr;
    return VX_SUCCESS;
}

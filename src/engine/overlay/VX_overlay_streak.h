// The streak engine of the Kirlian, soft and fluid Kirlian, smoke and fire
// overlays: luminance and gradient passes, the offset weight rows in
// localexp, the random vector field, the decay-limited step count, the turn
// into the frame with rows and columns exchanged, the dispatch patterns and
// the timing lines. Streaks that several tasks add into one glow or density
// picture add 64-bit fixed-point values atomically, so the sums neither lose
// additions nor depend on the order the tasks run in.
#pragma once

#include "VX_math.h"
#include "kernelthreads.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

struct VX_Params;

// The weight rows of localexp hold the offsets -50..950: radii above 50 are held at 50.
constexpr int VX_STREAK_MAX_RADIUS = 50;
// Frames up to this size a side are traced in fixed point (positions times 32767).
constexpr int VX_STREAK_FIXED_SIDE = 32766;
// Glow and density sums: value times 2^30 in 64-bit integers.
constexpr double VX_STREAK_FIXED_SUM = 1073741824.0;

// The task-parameter record of every streak pass. Pictures are interleaved
// 16-bit RGB; the tracers of the fluid, smoke and fire work on buffers in the
// turned layout, where pixel (x, y) of a W x H picture sits at x * H + y.
struct VX_StreakRecord {
    int width = 0; // the picture's
    int height = 0;
    int k = 1;                       // neighbourhood radius of the gradient pass
    const uint16_t* work = nullptr;  // picture of the luminance and gradient passes
    float* lum = nullptr;            // luminance, one float a pixel
    uint16_t* grad = nullptr;        // gradient data (gx, contrast, gy)
    const int16_t* field = nullptr;  // random vector field, x then y
    float* flow = nullptr;           // smoke flow field, four floats a pixel, turned
    const float* table = nullptr;    // smoke sine table, eight floats an entry (null: computed directly)
    float swirl = 0.0f, pull = 0.0f; // smoke flow strength f and gradient pull gs
    float freq[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const uint16_t* picture = nullptr; // picture the tracer takes its colours from
    int64_t* sums = nullptr;           // glow (3 a pixel) or density (1) sums
    float* values = nullptr;           // particle means (soft, fluid) or finished glow / density
    // turn passes
    const uint16_t* from = nullptr;
    uint16_t* to = nullptr;
    // gradient preparation: channel 0 and 2 as ((G - 32767) / 65535 x f + o)
    float f0 = 0.0f, o0 = 0.0f, f2 = 0.0f, o2 = 0.0f;
    // tracer values
    float I0 = 0.0f, q = 0.0f, e = 0.0f, g = 0.0f, t = 0.0f, m = 0.0f;
    int steps = 1; // particle steps of the soft and fluid variants
    float colour[3] = {0.0f, 0.0f, 0.0f};
    bool fixed = true; // trace in fixed point
    // merges
    int layertype = 0;
    float layeropa = 1.0f;
    float a = 1.0f; // picture or glow weight
    const uint16_t* source = nullptr;
    const uint16_t* smooth = nullptr;
    uint16_t* destination = nullptr;
};

// ---- controls
// A slider value held to 0..1; NaN gives 0.
float VX_streakUnit(float v);
// The preview scale held to 0.0001..1 (NaN: 1), as the formulas divide by its root.
float VX_streakScale(const VX_Params* params);
// k = max(1, trunc(25 x scale x calculation quality)), held to VX_STREAK_MAX_RADIUS.
int VX_streakRadius(const VX_Params* params);
// Steps until start intensity I0 decayed by q per step falls below 0.0001,
// at most `cap`; 0 when I0 starts below it.
int VX_streakDecayCount(float I0, float q, int cap);
// The colour of p[row][2..4] scaled to unit length (divided by sqrt(max(|c|^2, 0.001))).
void VX_streakUnitColour(const VX_Params* params, int row, float out[3]);

// ---- passes
// Luminance pass over rows y0..y1-1 of r.work into r.lum.
void VX_TaskPre2_calcPixelKirlian(TaskFuncParams tp);
// Gradient pass over rows y0..y1-1 of r.work into r.grad.
void VX_Task_calcPixelKirlianData(TaskFuncParams tp);
// Turn: rows y0..y1-1 of r.from (width x height) to r.to at x * height + y.
void VX_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams tp);
// Turn back: rows y0..y1-1 of r.to (width x height) from r.from at x * height + y.
void VX_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams tp);

// Resets the record and the task template all streak drivers share (one
// operator at a time) for a run on a width x height picture; k is set.
VX_StreakRecord& VX_streakStart(VX_Params* params, unsigned width, unsigned height);
// The record as the last start or opening left it.
VX_StreakRecord& VX_streakRecord();

// One task per simple row band over `rows` rows (empty bands skipped), then one wait.
void VX_streakBands(VX_TaskFunc task, int rows);
// Tracing blocks: `blocks` blocks over `rows` rows, each posted once per band
// with the band index `bandScale` x b and count `bandScale` x n; wait and
// progress after each block.
void VX_streakTrace(VX_TaskFunc task, int rows, int blocks, int bandScale = 1);

// The drivers' own tasks.
void VX_Task_calcPixelKirlianStreaks(TaskFuncParams tp);
void VX_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp);
void VX_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp);
void VX_Task_calcPixelSoftKirlianMulGradient(TaskFuncParams tp);
void VX_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams tp);
void VX_Task_calcPixelSoftKirlianClearParticles(TaskFuncParams tp);
void VX_Task_calcPixelSoftKirlian(TaskFuncParams tp);
void VX_Task_calcPixelFluidKirlian(TaskFuncParams tp);
void VX_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp);
void VX_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp);
void VX_Task_calcPixelSmokeStreaks(TaskFuncParams tp);
void VX_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp);
void VX_Task_calcPixelFireStreaks(TaskFuncParams tp);
void VX_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp);
void VX_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp);

// The shared opening of every driver after its buffers: luminance pass on
// r.work and the weight rows for r.k.
void VX_streakTables(VX_StreakRecord& r);
// The gradient pass in blocks of about 64 rows per thread, without progress.
void VX_streakGradient(VX_StreakRecord& r);
// Box-smooths channels 0 and 2 of the gradient data with radius trunc(25 x p00 x sqrt(scale)).
void VX_streakSmoothGradient(VX_StreakRecord& r, float p00, float scale);
// Seeds the generator with 0x12345678 and draws x then y for every pixel.
void VX_streakRandomField(int16_t* field, size_t pixels);
// Rewrites channels 0 and 2 of the gradient for the fixed-point tracers (r.f0, r.o0, r.f2, r.o2)
// with `task` over simple row bands (null: with a task of its own).
void VX_streakPrepareGradient(VX_TaskFunc task);
// Rows of the gradient preparation (all three task names run this).
void VX_streakPrepareRows(const VX_StreakRecord& r, int y0, int y1);
// Turns a width x height picture into `to` (pixel (x, y) at x * height + y).
void VX_streakTurn(const uint16_t* from, uint16_t* to, int width, int height);
// The largest sum; the sums become floats times target / largest (0 when
// nothing is lit) in place, `count` values from `sums` on. Returns the factor.
float VX_streakNormalise(int64_t* sums, size_t count, float target);
// The sums as floats in place, without a factor.
float* VX_streakToFloat(int64_t* sums, size_t count);

// Progress split around a pre-filter: before, the pre-filter gets the first
// tenth; after, the rest belongs to the tracing.
void VX_streakSplitBefore();
void VX_streakSplitAfter();
// Parameter block of the smoothing or local contrast pre-filter: a copy with
// p[0][0] = radius, p[1][0] = second, a flat masking curve, no layer method, full opacity, no shapes.
std::unique_ptr<VX_Params> VX_streakPreFilterBlock(const VX_Params* params, float radius, float second);

// What the opening of smoke and fire hands to the driver.
struct VX_StreakBuffers {
    std::unique_ptr<uint16_t[]> grad;       // smoothed gradient data
    std::unique_ptr<uint16_t[]> turnedGrad; // room for its turned copy
    std::unique_ptr<int64_t[]> sums;        // zeroed glow or density sums
    void* scratch = nullptr;                // the shared scratch buffer, taken afresh
};
// The opening of smoke and fire: the contrast-reduced copy (local contrast
// filter), its luminance and gradient passes and the tables, the buffers
// (`sumsPerPixel` sums and `scratchBytes` of scratch a pixel) and the
// gradient smoothing, with their timing lines. The shapes of row 9 are
// prepared and the layer row 8 read into the record. VX_SUCCESS, or
// VX_OUTOFMEMORY with nothing held when a buffer or the pre-filter fails.
int VX_streakContrastOpening(VX_Params* params, unsigned width, unsigned height, unsigned short* source,
                             unsigned dstBpp, size_t sumsPerPixel, size_t scratchBytes, VX_StreakBuffers& b,
                             double& t0);

// "%8.2f ms <words>\r\n" with the time since t0; t0 restarts.
void VX_streakTiming(const char* words, double& t0);

// A sum value as the 64-bit fixed-point integer the sums add.
inline int64_t VX_streakFixedSum(float v)
{
    const double d = double(v) * VX_STREAK_FIXED_SUM;
    // Deposits are bounded by the held controls; the guard keeps NaN and
    // infinities away from the integer conversion.
    return d > -4.0e18 && d < 4.0e18 ? int64_t(d) : 0;
}

// Adds v to a sum shared by concurrent tasks.
inline void VX_streakAdd(int64_t* sum, float v)
{
    std::atomic_ref<int64_t>(*sum).fetch_add(VX_streakFixedSum(v), std::memory_order_relaxed);
}

// A streak of light: colour ramping towards the streak colour, intensity
// decaying. Slow streaks deposit many steps into one pixel: the deposits are
// summed here (as the same integers) and added to the shared glow once the
// streak moves on, which spares most of the atomic additions.
struct VX_StreakLight {
    float c[3];
    float dc[3];
    float I;
    int steps;
    size_t at = SIZE_MAX; // pixel of the pending sums
    int64_t pending[3] = {0, 0, 0};
};

// Starts a light at a pixel's colour with the step budget b; trunc(b) deposits.
inline void VX_streakLightStart(VX_StreakLight& s, const uint16_t* px, const float colour[3], float b, float I0)
{
    s.steps = int(b);
    for (int c = 0; c < 3; ++c) {
        s.c[c] = float(px[c]) / 65535.0f;
        s.dc[c] = (colour[c] - s.c[c]) / b;
    }
    s.I = I0;
    s.at = SIZE_MAX;
}

// Adds the pending sums to the shared glow; every trace ends with it.
inline void VX_streakFlush(int64_t* glow, VX_StreakLight& s)
{
    if (s.at == SIZE_MAX)
        return;
    int64_t* g = glow + 3 * s.at;
    for (int c = 0; c < 3; ++c) {
        std::atomic_ref<int64_t>(g[c]).fetch_add(s.pending[c], std::memory_order_relaxed);
        s.pending[c] = 0;
    }
    s.at = SIZE_MAX;
}

// Deposits the light into pixel `at`, then decays and ramps it.
inline void VX_streakDeposit(int64_t* glow, size_t at, float q, VX_StreakLight& s)
{
    if (at != s.at) {
        VX_streakFlush(glow, s);
        s.at = at;
    }
    for (int c = 0; c < 3; ++c) {
        s.pending[c] += VX_streakFixedSum(s.c[c] * s.I);
        s.c[c] += s.dc[c];
    }
    s.I *= q;
}

inline float VX_streakGradUnit(uint16_t g) { return float(g) / 65535.0f - 0.5f; }

// Allocation that gives null instead of throwing.
template <class T> inline std::unique_ptr<T[]> VX_streakAlloc(size_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[n]);
}

// The streak engine's shared passes (see VX_overlay_streak.h).
#include "overlay/VX_overlay_streak.h"

#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "VX_tables.h"
#include "image/VX_blur.h"
#include "kernel/VX_kerneltable.h"
#include "local/VX_calc_local.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{

TaskFuncParams TaskParams;
// Tasks reach this one record through a pointer, so its fields must stay unchanged from the first
// post until C_WaitTasks has returned.
VX_StreakRecord TaskParamsV;

const VX_StreakRecord& rec(const TaskFuncParams& tp) { return *static_cast<const VX_StreakRecord*>(tp.paramsv); }

// At least 1 even when a setting is zero or negative, because bandsOfBlock divides by this count.
int bandCount() { return std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier); }

// Q(v): 0 below 0, 65535 above 1, else trunc(65535 v); NaN gives 0.
uint16_t quantise(float v)
{
    // Written as a negation so that NaN, which fails every comparison, ends here and never reaches
    // the integer conversion.
    if (!(v >= 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return uint16_t(v * 65535.0f);
}

// Both pointers sit on offset 0 of their row, so negative offsets are valid indices: offset -50 of
// the first row is localexp[0], its offset 950 is localexp[1000], and the second row follows from
// localexp[1001].
float* weights0() { return localexp + 50; }
float* weights1() { return localexp + 1051; }

void prepareChannel(uint16_t* g, float f, float o)
{
    // The stored value is a signed number shifted by 32767. With f = 1 and o = 0.5, a neutral
    // input of 32767 gives v = 16383.5, which is stored as 16383 + 32767 = 49150.
    const float v = (float(int(*g) - 32767) / 65535.0f * f + o) * 32767.0f;
    // Controls held to their travel keep v within a 16-bit value around 32767.
    const int i = VX_truncToInt(v) + 32767;
    *g = uint16_t(std::clamp(i, 0, 65535));
}

void prepareTask(TaskFuncParams tp) { VX_streakPrepareRows(rec(tp), tp.y0, tp.y1); }

} // namespace

VX_StreakRecord& VX_streakRecord() { return TaskParamsV; }

VX_StreakRecord& VX_streakStart(VX_Params* params, unsigned width, unsigned height)
{
    // The reset drops the buffer pointers and tracer values of the previous run, so callers must
    // fill those in after this call, not before it.
    TaskParamsV = VX_StreakRecord{};
    TaskParamsV.width = int(width);
    TaskParamsV.height = int(height);
    TaskParamsV.k = VX_streakRadius(params);
    TaskParams = TaskFuncParams{};
    TaskParams.params = params;
    TaskParams.paramsv = &TaskParamsV;
    return TaskParamsV;
}

float VX_streakUnit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

float VX_streakScale(const VX_Params* params)
{
    const float s = params->previewscalingfactor;
    // Only NaN differs from itself; std::clamp would let it through.
    if (s != s)
        return 1.0f;
    return std::clamp(s, 0.0001f, 1.0f);
}

int VX_streakRadius(const VX_Params* params)
{
    const float m = params->unit_kernel_multiplier;
    // At scale 0.5 and multiplier 1 this is 12.5, giving radius 12; at scale 1 and multiplier 4 it
    // is 100, which is held to 50. Holding the multiplier first also bounds the product before it
    // becomes an integer.
    const float k = 25.0f * VX_streakScale(params) * (m == m ? std::clamp(m, 0.0f, 1000.0f) : 0.0f);
    return std::clamp(VX_truncToInt(k), 1, VX_STREAK_MAX_RADIUS);
}

int VX_streakDecayCount(float I0, float q, int cap)
{
    if (!(I0 >= 0.0001f))
        return 0;
    int n = 0;
    // With I0 = 1 and q = 0.5 the result is 14, as 0.5^13 is still above 0.0001. If q is 1 or
    // more, or NaN, the value never drops below the limit and only the cap ends the loop.
    for (float v = I0; !(v < 0.0001f) && n < cap;) {
        v *= q;
        ++n;
    }
    return n;
}

void VX_streakUnitColour(const VX_Params* params, int row, float out[3])
{
    const float r = VX_streakUnit(params->p[row][2]), g = VX_streakUnit(params->p[row][3]),
                b = VX_streakUnit(params->p[row][4]);
    // The floor keeps black from dividing by zero. Very dark colours therefore come out shorter
    // than unit length: (0.01, 0, 0) becomes about (0.316, 0, 0).
    const float l = 1.0f / std::sqrt(std::max(r * r + g * g + b * b, 0.001f));
    out[0] = r * l;
    out[1] = g * l;
    out[2] = b * l;
}

void VX_TaskPre2_calcPixelKirlian(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const VX_Params* p = tp.params;
    // Weights are fixed point with 14 fraction bits, so 1.0 becomes 16384. The products need 64
    // bits, since 65535 times a weight of 16 already exceeds 32.
    auto weight = [](float l) { return int64_t(VX_truncToInt(16384.0f * std::clamp(l, -16.0f, 16.0f))); };
    const int64_t wr = weight(p->lumr), wg = weight(p->lumg), wb = weight(p->lumb);
    const size_t W = size_t(r.width);
    for (size_t i = size_t(tp.y0) * W, end = size_t(tp.y1) * W; i < end; ++i) {
        const uint16_t* px = r.work + 3 * i;
        r.lum[i] = float((px[0] * wr + px[1] * wg + px[2] * wb) >> 14) * (1.0f / 65535.0f);
    }
}

void VX_Task_calcPixelKirlianData(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const VX_Params* p = tp.params;
    const int W = r.width, H = r.height, k = r.k;
    const float* T0 = weights0();
    const float* T1 = weights1();
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // The window is cut at the frame edge. It still reaches up to k rows outside the task's
        // own band, so the luminance pass must have finished for the whole picture before this one
        // starts.
        const int m0 = std::max(-k, -y), m1 = std::min(k, H - 1 - y);
        for (int x = 0; x < W; ++x) {
            const size_t at = size_t(y) * size_t(W) + size_t(x);
            const uint16_t* px = r.work + 3 * at;
            const float D = float(px[0]) / 65535.0f * lr + float(px[1]) / 65535.0f * lg + float(px[2]) / 65535.0f * lb;
            float N = 0.0f, S = 0.0f, Ex = 0.0f, Ey = 0.0f, Wx = 0.0f, Wy = 0.0f;
            for (int m = m0; m <= m1; ++m) {
                // A width table from elsewhere never reaches beyond the weight rows.
                const int a = std::clamp(int(p->lx[VX_MAX_KERNEL_HEIGHT + m]), 0, k);
                const int j0 = std::max(-a, -x), j1 = std::min(a, W - 1 - x);
                const float* L = r.lum + (size_t(y + m) * size_t(W) + size_t(x));
                float s = 0.0f;
                for (int j = j0; j <= j1; ++j) {
                    // Positive where the neighbour is darker than the centre. The weights in T0
                    // carry the sign of the offset, so differences on opposite sides of the pixel
                    // cancel when they are equal.
                    const float d = D - L[j];
                    s += d;
                    Ex += d * T0[j];
                    Wx += T1[j];
                }
                const float nc = float(j1 - j0 + 1);
                // The centre pixel lies inside every clipped window, so N is at least 1 and the
                // division by it below is sound.
                N += nc;
                S += s;
                // The vertical weight is the same along a row, so it is applied once to the row's
                // sum instead of to each pixel.
                Ey += s * T0[m];
                Wy += nc * T1[m];
            }
            // A weighted mean difference, amplified ten times around a neutral 0.5: a mean of 0.02
            // gives 0.7, and means beyond 0.05 either way saturate in quantise. Without any weight
            // the plain sum is used, which avoids dividing by zero.
            const float gx = Wx > 0.0f ? 10.0f * Ex / Wx + 0.5f : Ex + 0.5f;
            const float gy = Wy > 0.0f ? 10.0f * Ey / Wy + 0.5f : Ey + 0.5f;
            // The mean difference relative to the centre's own luminance, with 0.5 as neutral;
            // 0.001 keeps a black centre from dividing by zero. D = 0.5 with a mean difference of
            // 0.1 gives about 0.6.
            const float c = S / (D + 0.001f) * (1.0f / N) * 0.5f + 0.5f;
            uint16_t* g = r.grad + 3 * at;
            g[0] = quantise(gx);
            g[1] = quantise(c);
            g[2] = quantise(gy);
        }
    }
}

// Each source pixel has its own target, so bands write without overlapping, but the two buffers
// must be distinct. In a 4 x 3 picture, pixel (2, 1) moves from index 6 to 2 * 3 + 1 = 7.
void VX_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const size_t W = size_t(r.width), H = size_t(r.height);
    for (size_t y = size_t(tp.y0); y < size_t(tp.y1); ++y)
        for (size_t x = 0; x < W; ++x)
            std::memcpy(r.to + 3 * (x * H + y), r.from + 3 * (y * W + x), 6);
}

// The exact inverse of the first turn. Width, height and the row band are those of the upright
// picture being written, not of the turned one being read.
void VX_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams tp)
{
    const VX_StreakRecord& r = rec(tp);
    const size_t W = size_t(r.width), H = size_t(r.height);
    for (size_t y = size_t(tp.y0); y < size_t(tp.y1); ++y)
        for (size_t x = 0; x < W; ++x)
            std::memcpy(r.to + 3 * (y * W + x), r.from + 3 * (x * H + y), 6);
}

namespace
{

// Posts the non-empty bands of block b of B over `rows` rows, one band a
// worker, the first from `start` on; then waits.
void bandsOfBlock(VX_TaskFunc task, int rows, int b, int B, int& start)
{
    TaskFuncParams& tp = TaskParams;
    tp.paramsv = &TaskParamsV;
    const int n = bandCount();
    for (int i = 1; i <= n; ++i) {
        // Ends are computed from the total, so rounding never loses a row: 10 rows in one block of
        // 4 bands end at 2, 5, 7 and 10. The start carries over into the next block.
        const int end = int(std::min<int64_t>(rows, (int64_t(b) * n + i) * rows / (int64_t(B) * n)));
        if (end > start) {
            tp.y0 = start;
            tp.y1 = end;
            C_AddTask(task, tp);
            start = end;
        }
    }
    C_WaitTasks();
}

} // namespace

void VX_streakBands(VX_TaskFunc task, int rows)
{
    int start = 0;
    bandsOfBlock(task, rows, 0, 1, start);
}

void VX_streakTrace(VX_TaskFunc task, int rows, int blocks, int bandScale)
{
    TaskFuncParams& tp = TaskParams;
    tp.paramsv = &TaskParamsV;
    const int n = bandCount();
    const int B = std::max(1, blocks);
    int start = 0;
    for (int r = 1; r <= B; ++r) {
        // Unlike in bandsOfBlock, every task of a block receives the same rows and only the band
        // index tells them apart. With n = 4 and bandScale = 2 the indices are 0, 2, 4 and 6 out
        // of 8.
        const int end = int(std::min<int64_t>(rows, int64_t(r) * rows / B));
        if (end > start) {
            for (int b = 0; b < n; ++b) {
                tp.y0 = start;
                tp.y1 = end;
                tp.band = bandScale * b;
                tp.bands = bandScale * n;
                C_AddTask(task, tp);
            }
            start = end;
        }
        C_WaitTasks();
        // Divides by the row count, so callers must pass at least one row.
        C_AddMessage(category, progressstart + progressdelta * float(end) / float(rows));
    }
}

void VX_streakTables(VX_StreakRecord& r)
{
    // The tasks read the shared record whatever r is, so r must be that record, with its work and
    // lum buffers already set.
    VX_streakBands(VX_TaskPre2_calcPixelKirlian, r.height);
    float* T0 = weights0();
    float* T1 = weights1();
    const float k = float(r.k);
    for (int i = -r.k; i <= r.k; ++i) {
        // Near neighbours weigh most: for k = 2 the weight is 1 at offset 1 and about 0.67 at
        // offset 2. The second row holds the magnitudes, which the gradient pass sums as its
        // divisor.
        T0[i] = VX_sign(float(i)) * k / float(std::abs(i) + 1);
        T1[i] = VX_fabs(T0[i]);
    }
}

void VX_streakGradient(VX_StreakRecord& r)
{
    // A height of 1080 on 8 threads gives 1080 / 512 = 2 blocks; small pictures still get one.
    const int B = std::max(1, r.height / (std::max(1, VX_idealThreadCount) * 64));
    int start = 0;
    for (int b = 0; b < B; ++b)
        bandsOfBlock(VX_Task_calcPixelKirlianData, r.height, b, B, start);
}

void VX_streakSmoothGradient(VX_StreakRecord& r, float p00, float scale)
{
    // A control of 0.5 at scale 0.25 gives 25 * 0.25 = 6.25, so 6 and a kernel size of 30. A
    // result of 0 leaves the gradient as it is.
    const int s = VX_truncToInt(25.0f * (VX_streakUnit(p00) * std::sqrt(scale)));
    if (s > 0)
        VX_MT_BlurUnsignedShort3RBBufferKernelSize(5 * s, 5, r.width, r.height, r.grad, r.grad, 6, 6);
}

void VX_streakRandomField(int16_t* field, size_t pixels)
{
    // The fixed seed makes the field repeatable, provided the draws stay in this serial order.
    VX_UI_SetRandomSeed(0x12345678);
    for (size_t i = 0; i < 2 * pixels; ++i)
        field[i] = int16_t(2 * VX_rand() - 32767);
}

void VX_streakPrepareRows(const VX_StreakRecord& r, int y0, int y1)
{
    // The rewrite is in place and changes what the channels mean, so it must run only once per
    // gradient. The contrast channel in between is left alone.
    for (size_t i = size_t(y0) * size_t(r.width), end = size_t(y1) * size_t(r.width); i < end; ++i) {
        prepareChannel(r.grad + 3 * i, r.f0, r.o0);
        prepareChannel(r.grad + 3 * i + 2, r.f2, r.o2);
    }
}

void VX_streakPrepareGradient(VX_TaskFunc task) { VX_streakBands(task ? task : prepareTask, TaskParamsV.height); }

void VX_streakTurn(const uint16_t* from, uint16_t* to, int width, int height)
{
    VX_StreakRecord& r = TaskParamsV;
    r.from = from;
    r.to = to;
    // The turn task takes its size from the record, so the size is swapped in for this pass and
    // put back once the bands have finished.
    const int w = r.width, h = r.height;
    r.width = width;
    r.height = height;
    VX_streakBands(VX_TaskRotate1_calcPixelFluidKirlian, height);
    r.width = w;
    r.height = h;
}

namespace
{

// The sums times 2^-30 times f as floats, in place: value i (4 bytes) never
// lies beyond sum i (8 bytes), so a forward walk reads each sum before it is overwritten.
float* sumsToFloat(int64_t* sums, size_t count, float f)
{
    unsigned char* bytes = reinterpret_cast<unsigned char*>(sums);
    for (size_t i = 0; i < count; ++i) {
        int64_t s;
        std::memcpy(&s, bytes + 8 * i, 8);
        const float v = float(double(s) / VX_STREAK_FIXED_SUM) * f;
        std::memcpy(bytes + 4 * i, &v, 4);
    }
    return reinterpret_cast<float*>(sums);
}

} // namespace

float VX_streakNormalise(int64_t* sums, size_t count, float target)
{
    // Starting from 0 means that negative sums alone count as unlit and give factor 0.
    int64_t top = 0;
    for (size_t i = 0; i < count; ++i)
        top = std::max(top, sums[i]);
    const float m = float(double(top) / VX_STREAK_FIXED_SUM);
    const float f = m > 0.0f ? target / m : 0.0f;
    // From here on the storage holds floats in its first half, so nothing may be added to these
    // sums until they are zeroed again.
    sumsToFloat(sums, count, f);
    return f;
}

float* VX_streakToFloat(int64_t* sums, size_t count) { return sumsToFloat(sums, count, 1.0f); }

namespace
{
float _splitStart = 0.0f, _splitDelta = 0.0f;
} // namespace

void VX_streakSplitBefore()
{
    _splitStart = progressstart;
    _splitDelta = progressdelta;
    progressdelta *= 0.1f;
}

// From the values saved before: a pre-filter that moves the globals itself
// (the local contrast filter does) must not shift the tracing's share.
void VX_streakSplitAfter()
{
    // With start 0.2 and delta 0.5, the pre-filter covers 0.2 to 0.25 and the tracing gets start
    // 0.25 and delta 0.45, ending at 0.7 as intended.
    progressstart = _splitStart + 0.1f * _splitDelta;
    progressdelta = 0.9f * _splitDelta;
}

std::unique_ptr<VX_Params> VX_streakPreFilterBlock(const VX_Params* params, float radius, float second)
{
    std::unique_ptr<VX_Params> c(new (std::nothrow) VX_Params(*params));
    if (!c)
        return c;
    c->p[0][0] = radius;
    c->p[1][0] = second;
    const float flat[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    VX_ParamsCurveRow(c.get(), 2, flat);
    VX_ParamsPlainLayerRow(c.get(), 3);
    c->p[3][0] = 0.0f;
    VX_ParamsZeroRow(c.get(), 4);
    return c;
}

void VX_streakTiming(const char* words, double& t0)
{
    std::printf("%8.2f ms %s\r\n", float(VX_UI_CalcTimeDifference(t0)), words);
    std::fflush(stdout);
    // Restarted after printing, so the output's own cost is not charged to the next step.
    t0 = VX_UI_GetActualTime();
}

int VX_streakContrastOpening(VX_Params* params, unsigned width, unsigned height, unsigned short* source,
                             unsigned dstBpp, size_t sumsPerPixel, size_t scratchBytes, VX_StreakBuffers& b, double& t0)
{
    const size_t pixels = size_t(width) * size_t(height);
    auto Cp = VX_streakAlloc<uint16_t>(3 * pixels);
    if (!Cp)
        return VX_OUTOFMEMORY;
    auto block = VX_streakPreFilterBlock(params, 0.2f, 0.0f);
    if (!block)
        return VX_OUTOFMEMORY;
    VX_streakSplitBefore();
    const int reduced = VX_calcPixelLocalContrast(width, height, source, Cp.get(), 6, dstBpp, block.get());
    // Runs before the result is checked, so the progress values are set for the tracing even when
    // the filter fails.
    VX_streakSplitAfter();
    block.reset();
    if (reduced != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    VX_streakTiming("reduce LocalContrast", t0);

    // The luminance lives in the shared scratch buffer and is usable only until that buffer is
    // requested again further down, after the gradient pass.
    float* lum = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * 4));
    b.grad = VX_streakAlloc<uint16_t>(3 * pixels);
    b.sums = VX_streakAlloc<int64_t>(sumsPerPixel * pixels);
    if (!lum || !b.grad || !b.sums) {
        b = VX_StreakBuffers{};
        return VX_OUTOFMEMORY;
    }
    VX_calcPrepareGeometry(int(width), int(height), 9, params);
    // Must precede the assignments below, because it clears the whole record. The sums are not
    // entered here; the driver has to set r.sums itself.
    VX_StreakRecord& r = VX_streakStart(params, width, height);
    r.work = Cp.get();
    r.lum = lum;
    r.grad = b.grad.get();
    VX_streakTables(r);
    r.layertype = VX_truncToInt(params->p[8][0]);
    r.layeropa = params->p[8][1] * 0.01f;
    VX_streakTiming("create tables", t0);
    VX_streakGradient(r);
    // Cleared before the copy is freed and the scratch buffer is taken anew, so the record keeps
    // no dangling pointers.
    r.work = nullptr;
    r.lum = nullptr;
    Cp.reset();
    VX_streakTiming("create gradient data", t0);

    b.scratch = VX_UpdateBuffer(uint64_t(pixels) * scratchBytes);
    b.turnedGrad = VX_streakAlloc<uint16_t>(3 * pixels);
    if (!b.scratch || !b.turnedGrad) {
        b = VX_StreakBuffers{};
        // The record still points at the gradient buffer just released, so it is reset as well.
        r = VX_StreakRecord{};
        return VX_OUTOFMEMORY;
    }
    // The allocation leaves the integers uninitialised, and the streaks only ever add to them.
    std::memset(b.sums.get(), 0, sumsPerPixel * pixels * sizeof(int64_t));
    VX_streakSmoothGradient(r, params->p[0][0], VX_streakScale(params));
    VX_streakTiming("smooth gradient data", t0);
    return VX_SUCCESS;
}

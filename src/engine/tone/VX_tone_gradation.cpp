// Gradation curves: a tone curve over the pixel's luminance becomes a gain
// table (curve(x) / x); each pixel is scaled by the gain at its luminance, so
// hue and saturation stay while brightness follows the curve.
#include "tone/VX_calc_tone.h"

#include "VX_buffers.h"
#include "VX_calc_tm.h"
#include "VX_message.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "image/VX_spline.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace
{

constexpr size_t kTable = 65536;
// Colour-map weights are stored in units of 1/32767.
constexpr float kMapUnit = 3.0518509e-05f;

struct GradationRecord {
    VX_PixelFrame frame;
    float* gain;         // one table, or three (red, green, blue) for the colour curves
    int curves;          // 1 or 3
    float curve[3][12];  // control points x0, y0 .. x5, y5 of each curve
    const uint16_t* map; // per-pixel luminance weights, or null for the fixed weights
    float lumr, lumg, lumb;
    // The row pass: workers claim rows in small runs until none are left.
    VX_TaskFunc rows;
    std::atomic<int> nextRow;
    // Progress: the end row of each message's segment, the rows of each
    // segment not yet done, and how many messages the driver has posted.
    std::vector<int> ends;
    std::vector<std::atomic<int>> left;
    int posted;
};

TaskFuncParams TaskParams;
GradationRecord TaskParamsV;

const GradationRecord& rec(const TaskFuncParams& tp) { return *static_cast<const GradationRecord*>(tp.paramsv); }

// Curve, then gain, for the entries y0..y1-1 of every table.
void VX_TaskPre1_calcPixelGradationLagrange(TaskFuncParams tp)
{
    const GradationRecord& r = rec(tp);
    for (int c = 0; c < r.curves; ++c) {
        const float* k = r.curve[c];
        float* t = r.gain + size_t(c) * kTable;
        VX_cubicSplineTable(tp.y0, tp.y1, t, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
        for (int i = tp.y0; i < tp.y1; ++i)
            t[i] = i == 0 ? 0.0f : t[i] / (float(i) * VX_UNIT16);
    }
}

// Gain-table index of a pixel's luminance (channels 0..1).
inline size_t lumIndex(const GradationRecord& r, float3 s, size_t i)
{
    float L;
    if (r.map)
        L = float(r.map[i]) * kMapUnit * s.x + float(r.map[i + 1]) * kMapUnit * s.y +
            float(r.map[i + 2]) * kMapUnit * s.z;
    else
        L = r.lumr * s.x + r.lumg * s.y + r.lumb * s.z;
    return VX_unitIndex(L);
}

// The same on the 16-bit values.
inline size_t lumIndex16(const GradationRecord& r, const uint16_t* in, size_t i)
{
    float L;
    if (r.map)
        L = float(r.map[i]) * kMapUnit * float(in[0]) + float(r.map[i + 1]) * kMapUnit * float(in[1]) +
            float(r.map[i + 2]) * kMapUnit * float(in[2]);
    else
        L = r.lumr * float(in[0]) + r.lumg * float(in[1]) + r.lumb * float(in[2]);
    return size_t(std::max(0.0f, std::min(L, 65535.0f)));
}

void fullRows(TaskFuncParams tp)
{
    const GradationRecord& r = rec(tp);
    const float* g = r.gain;
    const size_t gs = r.curves == 3 ? kTable : 0;
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const size_t k = lumIndex(r, s, px.i);
        return float3{std::min(1.0f, s.x * g[k]), std::min(1.0f, s.y * g[gs + k]), std::min(1.0f, s.z * g[2 * gs + k])};
    });
}

// lumIndex16 with the fixed weights.
VX_ROW_LOOP void fixedWeights(float lr, float lg, float lb, const uint16_t* __restrict in, int32_t* __restrict index,
                              size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        const float L = lr * float(in[3 * x]) + lg * float(in[3 * x + 1]) + lb * float(in[3 * x + 2]);
        index[x] = int32_t(std::max(0.0f, std::min(L, 65535.0f)));
    }
}
// The gain at each index, and the same from three tables (red, green, blue)
// for the three values of each pixel: loops of their own, so that they
// become vector gathers.
VX_ROW_LOOP void gatherGains(const float* __restrict g, const int32_t* __restrict index, float* __restrict gain,
                             size_t n)
{
    for (size_t x = 0; x < n; ++x)
        gain[x] = g[index[x]];
}
VX_ROW_LOOP void gatherGains3(const float* __restrict g, const int32_t* __restrict index, float* __restrict gain,
                              size_t n)
{
    for (size_t x = 0; x < n; ++x)
        for (size_t c = 0; c < 3; ++c)
            gain[3 * x + c] = g[c * kTable + size_t(index[x])];
}
// Every value times its gain, capped at 65535 and truncated through 32 bits.
inline uint16_t gained(uint16_t v, float g) { return uint16_t(int32_t(std::min(float(v) * g, 65535.0f))); }
VX_ROW_LOOP void scale(const uint16_t* __restrict in, const float* __restrict gain, uint16_t* __restrict out, size_t n)
{
    for (size_t j = 0; j < n; ++j)
        out[j] = gained(in[j], gain[j]);
}
VX_ROW_LOOP void scaleInPlace(uint16_t* __restrict values, const float* __restrict gain, size_t n)
{
    for (size_t j = 0; j < n; ++j)
        values[j] = gained(values[j], gain[j]);
}
// The same with one gain for the three values of each of n pixels.
VX_ROW_LOOP void scalePixels(const uint16_t* __restrict in, const float* __restrict gain, uint16_t* __restrict out,
                             size_t n)
{
    for (size_t x = 0; x < n; ++x)
        for (size_t k = 0; k < 3; ++k)
            out[3 * x + k] = gained(in[3 * x + k], gain[x]);
}
VX_ROW_LOOP void scalePixelsInPlace(uint16_t* __restrict values, const float* __restrict gain, size_t n)
{
    for (size_t x = 0; x < n; ++x)
        for (size_t k = 0; k < 3; ++k)
            values[3 * x + k] = gained(values[3 * x + k], gain[x]);
}

// Cache lines [ahead, ahead + one stretch) of the source and the output past
// `src` and `dst`, as far as the row reaches (`left` values).
inline void prefetchAhead(const uint16_t* src, uint16_t* dst, size_t ahead, size_t left)
{
    constexpr size_t kLine = 32; // values per 64-byte line
    const size_t end = std::min(left, ahead + 3 * 512);
    for (size_t k = ahead; k < end; k += kLine) {
        __builtin_prefetch(src + k, 0, 0);
        __builtin_prefetch(dst + k, 1, 0);
    }
}

// The reduced task in stretches of a row small enough for the first-level
// cache, in three loops: the gain-table index of every pixel, the gain of
// every value (one lookup per channel; one per pixel where all channels
// share the curve), then all values times their gains, the first and the
// last as vector code.
void gainStretch(const GradationRecord& r, size_t first, size_t n, const uint16_t* in, uint16_t* out)
{
    constexpr size_t kStretch = 512;
    int32_t index[kStretch];
    float gain[3 * kStretch];
    const float* g = r.gain;
    for (size_t x0 = 0; x0 < n; x0 += kStretch) {
        const size_t m = std::min(kStretch, n - x0);
        const uint16_t* src = in + 3 * x0;
        uint16_t* dst = out + 3 * x0;
        // The loops below leave the memory idle while they compute: ask for
        // the stretch after the next one now, so that it streams in meanwhile.
        prefetchAhead(src, dst, 3 * kStretch * 1, 3 * (n - x0));
        if (r.map)
            for (size_t x = 0; x < m; ++x)
                index[x] = int32_t(lumIndex16(r, src + 3 * x, first + 3 * (x0 + x)));
        else
            fixedWeights(r.lumr, r.lumg, r.lumb, src, index, m);
        if (r.curves == 1) {
            // One curve: one gain per pixel.
            gatherGains(g, index, gain, m);
            if (src == dst)
                scalePixelsInPlace(dst, gain, m);
            else
                scalePixels(src, gain, dst, m);
            continue;
        }
        gatherGains3(g, index, gain, m);
        if (src == dst)
            scaleInPlace(dst, gain, 3 * m);
        else
            scale(src, gain, dst, 3 * m);
    }
}

void reducedRows(TaskFuncParams tp)
{
    const GradationRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame;
    // Source and output may be one picture: each value is read before it is written.
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t first = size_t(y) * size_t(f.width) * 3;
        gainStretch(r, first, size_t(f.width), f.source + first, f.output + first);
    }
}

void VX_Task_calcPixelGradationLagrange(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelGradationLagrangeReduced(TaskFuncParams tp) { reducedRows(tp); }
void VX_Task_calcPixelLogGradationLagrange(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelLogGradationLagrangeReduced(TaskFuncParams tp) { reducedRows(tp); }
void VX_Task_calcPixelColorGradation(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelColorGradationReduced(TaskFuncParams tp) { reducedRows(tp); }
void VX_Task_calcPixelLogColorGradation(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelLogColorGradationReduced(TaskFuncParams tp) { reducedRows(tp); }

// AdjustLuminance works in 0..1 in its reduced task too.
void VX_Task_calcPixelAdjustLuminance(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams tp)
{
    const GradationRecord& r = rec(tp);
    const float* g = r.gain;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 s = VX_pixelIn(px.in);
        const float f = g[lumIndex(r, s, px.i)];
        const float c[3] = {s.x * f, s.y * f, s.z * f};
        for (int k = 0; k < 3; ++k)
            out[k] = VX_unitTo16(c[k]);
    });
}

// A curve pass costs little more than a copy of the picture, so fixed stripes
// leave every worker waiting for the one the machine held up longest: each
// worker takes the next few rows until none are left. Rows are independent,
// so the split does not change a pixel.
constexpr int kClaimRows = 8;

// Progress comes as on the tone filters' stripe schedule: blocks of about 64
// rows per worker, a message after block 0 and every eighth block at the end
// of that block's last stripe. The rows up to such an end form a segment;
// the driver posts a segment's message, in order, once it and every segment
// before it are done, so a message never runs ahead of its rows and no worker
// waits for another between messages.
void markDone(GradationRecord& r, int y0, int y1)
{
    const int* ends = r.ends.data();
    const int segments = int(r.ends.size());
    int k = int(std::upper_bound(ends, ends + segments, y0) - ends);
    for (; k < segments && (k == 0 ? 0 : ends[k - 1]) < y1; ++k) {
        const int rows = std::min(y1, ends[k]) - std::max(y0, k == 0 ? 0 : ends[k - 1]);
        if (rows > 0)
            r.left[size_t(k)].fetch_sub(rows, std::memory_order_acq_rel);
    }
}

// Posts the messages of the segments done so far (driver thread only).
void postDone(GradationRecord& r)
{
    const int segments = int(r.ends.size());
    while (r.posted < segments && r.left[size_t(r.posted)].load(std::memory_order_acquire) == 0) {
        C_AddMessage(category, progressstart + float(r.ends[size_t(r.posted)]) / float(r.frame.height) * progressdelta);
        ++r.posted;
    }
}

void claimRows(TaskFuncParams tp)
{
    GradationRecord& r = TaskParamsV;
    const int height = r.frame.height;
    const bool driver = tp.band == tp.bands;
    for (;;) {
        const int y0 = r.nextRow.fetch_add(kClaimRows, std::memory_order_relaxed);
        if (y0 >= height)
            break;
        tp.y0 = y0;
        tp.y1 = std::min(height, y0 + kClaimRows);
        r.rows(tp);
        markDone(r, tp.y0, tp.y1);
        if (driver)
            postDone(r);
    }
}

// One claiming task per worker and this thread, then one wait; the messages
// not yet posted follow it in order.
void runRows(GradationRecord& r, TaskFuncParams& tp, VX_TaskFunc rows)
{
    tp = VX_PixelFrameTask(r.frame.params, &r);
    r.rows = rows;
    const int height = r.frame.height;
    const int workers = std::max(1, VX_idealThreadCount);
    const int blocks = std::max(1, int(float(height) / float(workers * 64)));
    const int stripes = std::max(1, workers * VX_idealThreadMultiplier);
    r.ends.clear();
    for (int b = 0; b < blocks; b += VX_CADENCE_TONE.reportEvery) {
        const float base = float(b) / float(blocks) * float(height);
        r.ends.push_back(std::min(height, int(float(stripes) * float(height) / float(blocks * stripes) + base)));
    }
    if (r.left.size() < r.ends.size())
        r.left = std::vector<std::atomic<int>>(r.ends.size());
    for (size_t k = 0; k < r.ends.size(); ++k)
        r.left[k].store(r.ends[k] - (k == 0 ? 0 : std::min(r.ends[k], r.ends[k - 1])), std::memory_order_relaxed);
    r.posted = 0;
    r.nextRow.store(0, std::memory_order_relaxed);
    tp.bands = workers;
    for (int w = 0; w < workers; ++w) {
        tp.band = w;
        C_AddTask(claimRows, tp);
    }
    // This thread claims rows too instead of sleeping until the workers are done.
    if (!VX_UI_GetIsCalculatingCancelRequest()) {
        tp.band = workers;
        claimRows(tp);
    }
    C_WaitTasks();
    for (; r.posted < int(r.ends.size()); ++r.posted)
        C_AddMessage(category, progressstart + float(r.ends[size_t(r.posted)]) / float(height) * progressdelta);
}

enum class MapUse { Adaptive, Always, Never };

struct CurveRun {
    const char* kernel;
    int curves;   // curve rows (1 or 3), or 0 for the eight slider heights
    bool squared; // control values squared first
    MapUse map;
    VX_TaskFunc full;
    VX_TaskFunc reduced;
};

// The gain tables of the last run and what they were made from. A stack runs
// every operator again when any slider moves, mostly with this curve
// unchanged: the same control values give the same tables, so they are kept
// instead of computed again.
struct GainCache {
    std::unique_ptr<float[]> gain; // room for three tables
    bool valid = false;
    bool sliders = false; // the eight slider heights rather than curve rows
    int tables = 0;
    float values[3][12] = {};
};
GainCache s_Gain;

bool sameTables(const GainCache& c, bool sliders, int tables, const float (&values)[3][12])
{
    return c.valid && c.sliders == sliders && c.tables == tables && std::memcmp(c.values, values, sizeof(values)) == 0;
}

// Curve rows (squared first for the log forms), or the eight slider heights in row 0.
void tableInputs(const CurveRun& run, int tables, const VX_Params& params, float (&values)[3][12])
{
    std::memset(values, 0, sizeof(values));
    if (run.curves == 0) {
        for (int k = 0; k < 8; ++k)
            values[0][k] = params.p[k][0];
        return;
    }
    for (int c = 0; c < tables; ++c)
        for (int k = 0; k < 12; ++k) {
            const float v = params.p[c][k];
            values[c][k] = run.squared ? v * v : v;
        }
}

int runCurve(const CurveRun& run, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
             unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    GradationRecord& r = TaskParamsV;
    const int tables = run.curves == 3 ? 3 : 1;
    if (!s_Gain.gain) {
        s_Gain.gain.reset(new (std::nothrow) float[3 * kTable]);
        if (!s_Gain.gain)
            return VX_OUTOFMEMORY;
    }
    float* gain = s_Gain.gain.get();

    // The colour map: only read while the adaptive luminance mode is on; the
    // filters that always take it fail without it.
    const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
    uint16_t* map = nullptr;
    if (run.map == MapUse::Always || (run.map == MapUse::Adaptive && adaptive)) {
        map = static_cast<uint16_t*>(std::calloc(size_t(width) * size_t(height) * 3, sizeof(uint16_t)));
        if (!map && run.map == MapUse::Always)
            return VX_OUTOFMEMORY;
        if (map && adaptive)
            VX_calcTMcalcColmap(source, map, int(width), int(height), int(srcBpp), int(dstBpp), 0.25f);
    }

    VX_PixelFrameBegin(r.frame, run.kernel, int(width), int(height), source, destination, params);
    r.gain = gain;
    r.curves = tables;
    r.map = adaptive ? map : nullptr;
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    VX_calcPrepareGeometry(r.frame.width, r.frame.height, r.frame.geometryRow, params);

    // The caller's block keeps its control values; squaring works on the copy.
    float values[3][12];
    tableInputs(run, tables, *params, values);
    const bool sliders = run.curves == 0;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    if (!sameTables(s_Gain, sliders, tables, values)) {
        s_Gain.valid = false;
        if (!sliders) {
            std::memcpy(r.curve, values, sizeof(values));
            VX_PixelFrameRunTable(VX_TaskPre1_calcPixelGradationLagrange, TaskParams);
        } else {
            float xs[10], ys[10];
            xs[0] = 0.0f, ys[0] = 0.0f;
            for (int k = 1; k <= 8; ++k) {
                xs[k] = float(k) / 9.0f;
                ys[k] = values[0][k - 1];
            }
            xs[9] = 1.0f, ys[9] = 1.0f;
            VX_CubicNPtSplineTable(65535, gain, 10, xs, ys, 0.0f, 1.0f);
            gain[0] = 0.0f;
            for (size_t i = 1; i < kTable; ++i)
                gain[i] = gain[i] / (float(i) * VX_UNIT16);
        }
        // A cancelled table pass may have left entries unmade: keep only a whole table.
        if (!VX_UI_GetIsCalculatingCancelRequest()) {
            s_Gain.valid = true;
            s_Gain.sliders = sliders;
            s_Gain.tables = tables;
            std::memcpy(s_Gain.values, values, sizeof(values));
        }
    }

    VX_PixelFrameDecide(r.frame);
    runRows(r, TaskParams, r.frame.full ? run.full : run.reduced);
    std::free(map);
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelGradationLagrange(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runCurve({"VX_calcPixelGradationLagrange", 1, false, MapUse::Adaptive, VX_Task_calcPixelGradationLagrange,
                     VX_Task_calcPixelGradationLagrangeReduced},
                    width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelLogGradationLagrange(unsigned width, unsigned height, unsigned short* source,
                                     unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runCurve({"VX_calcPixelLogGradationLagrange", 1, true, MapUse::Always, VX_Task_calcPixelLogGradationLagrange,
                     VX_Task_calcPixelLogGradationLagrangeReduced},
                    width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelAdjustLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runCurve({"VX_calcPixelAdjustLuminance", 0, false, MapUse::Always, VX_Task_calcPixelAdjustLuminance,
                     VX_Task_calcPixelAdjustLuminanceReduced},
                    width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelColorGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runCurve({"VX_calcPixelColorGradation", 3, false, MapUse::Never, VX_Task_calcPixelColorGradation,
                     VX_Task_calcPixelColorGradationReduced},
                    width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelLogColorGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runCurve({"VX_calcPixelLogColorGradation", 3, true, MapUse::Never, VX_Task_calcPixelLogColorGradation,
                     VX_Task_calcPixelLogColorGradationReduced},
                    width, height, source, destination, srcBpp, dstBpp, params);
}

// Black and white points from the picture's own histogram: the weighted
// black-and-white filters (one histogram over all channels, then the stretch
// between the points) and the per-channel black point.
#include "tone/VX_calc_tone.h"

#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_pixelframe.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

// Counts 16-bit levels of an interleaved three-channel picture, finds clip points from running
// fractions and maps the picture onto them. The black-and-white entries count all samples together
// in parallel bands, store both points in params and leave the stretch to a point kernel. The
// per-channel entry handles one channel at a time and stretches it itself. Both routes can then
// mix the result with the source. The stages communicate through one static record, so a stage
// must finish before its fields change.
constexpr size_t kTable = 65536;
constexpr int kBands = 8;

// The black-and-white run uses histograms, the per-channel run uses stretch, channel, black and
// gain, and both blend from work. The drivers allocate and free the buffers; the record only
// points at them.
struct WeighedRecord {
    VX_PixelFrame frame;
    int* histograms;      // kBands x 65536 counters
    const uint16_t* work; // stretched picture
    uint16_t* stretch;    // per-channel stretch target
    int channel;
    float black;
    float gain;
};

TaskFuncParams TaskParams;
WeighedRecord TaskParamsV;
// Channel histogram of the per-channel filter; one run at a time uses it.
int st_channel[kTable];

const WeighedRecord& rec(const TaskFuncParams& tp) { return *static_cast<const WeighedRecord*>(tp.paramsv); }

// Each band counts into its own 65536 counters, so the tasks need no locking. The counters come
// uncleared from malloc, so a band without rows must still run, or the merge would add garbage.
void VX_Taskpre_calcPixelWeighedBW(TaskFuncParams tp)
{
    const WeighedRecord& r = rec(tp);
    int* h = r.histograms + size_t(tp.band) * kTable;
    std::fill(h, h + kTable, 0);
    const size_t w = size_t(r.frame.width) * 3;
    const uint16_t* s = r.frame.source;
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i)
        ++h[s[i]];
}

// The stretched picture blended with the source by layer method, opacity and region shapes.
void blendRows(TaskFuncParams tp)
{
    const WeighedRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.work + px.i); });
}

void VX_Task_calcPixelWeighedBW(TaskFuncParams tp) { blendRows(tp); }
void VX_Task_calcPixelWeighedRGB(TaskFuncParams tp) { blendRows(tp); }

// Opacity alone, in 14-bit fixed point.
void VX_TaskOpacity_calcPixelWeighedBW(TaskFuncParams tp)
{
    const WeighedRecord& r = rec(tp);
    const float o = r.frame.layeropa * 16384.0f;
    // The bounds keep the conversion to integer defined and the products below within 64 bits; NaN
    // fails the first test and takes the lower bound. Opacity 0.5 gives q = 8192, which mixes 1000
    // and 3000 to 2000.
    const int64_t q = o > -1.0e9f ? (o < 1.0e9f ? int64_t(o) : 1000000000) : -1000000000;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        for (int c = 0; c < 3; ++c) {
            const int64_t v = (int64_t(px.in[c]) * (16384 - q) + int64_t(r.work[px.i + c]) * q) >> 14;
            out[c] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
        }
    });
}

// Starts at the channel's first sample and steps by 3, so the runs for channels 0, 1 and 2 fill
// the interleaved target without touching each other's samples.
void VX_TaskPre_calcPixelWeighedRGB(TaskFuncParams tp)
{
    const WeighedRecord& r = rec(tp);
    const size_t w = size_t(r.frame.width) * 3;
    const uint16_t* s = r.frame.source;
    for (size_t i = size_t(tp.y0) * w + size_t(r.channel); i < size_t(tp.y1) * w; i += 3) {
        const float v = (float(s[i]) * VX_UNIT16 - r.black) * r.gain;
        r.stretch[i] = v < 0.0f ? 0 : v > 1.0f ? 65535 : uint16_t(v * 65535.0f);
    }
}

int runWeighedBW(const char* kernel, bool half, unsigned width, unsigned height, unsigned short* source,
                 unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    WeighedRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    // Share of samples clipped at the dark end: 0.2 gives 0.2 * 0.2 / 4 + 0.00005 = 0.01005. The
    // bright end uses a quarter of it.
    const float a = VX_clamp(params->p[0][0] * params->p[0][0] * 0.25f + 5e-05f, 0.0f, 1.0f);

    int* histograms = static_cast<int*>(std::malloc(kBands * kTable * sizeof(int)));
    if (!histograms)
        return VX_SUCCESS; // nothing done, as the callers expect of the automatic spread
    r.histograms = histograms;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_DispatchBands(VX_Taskpre_calcPixelWeighedBW, TaskParams, r.frame.height, kBands, VX_BANDS_ALL);
    for (int b = 1; b < kBands; ++b)
        for (size_t v = 0; v < kTable; ++v)
            histograms[v] += histograms[size_t(b) * kTable + v];

    // Black: the last level whose running fraction does not exceed a; white:
    // the first level whose running fraction exceeds 1 - a / 4.
    const float invN = 1.0f / (float(width) * float(height) * 3.0f);
    // White 1.0 doubles as the mark for "not found yet", so the first hit sticks. Empty dark
    // levels have fraction 0 and still move black up: with a = 0.01005, a picture of the single
    // level 30000 gives black 29999 / 65535 and white 30000 / 65535.
    float black = 0.0f, white = 1.0f;
    // Summed in double because a float can no longer count single samples above 2^24.
    double running = 0.0;
    for (size_t j = 0; j < kTable; ++j) {
        running += histograms[j];
        const float f = float(running) * invN;
        const float x = float(j) / 65535.0f;
        if (a >= f)
            black = x;
        if (white == 1.0f && f > 1.0f - 0.25f * a)
            white = x;
    }
    C_AddMessage(category, progressstart + 0.5f * progressdelta);
    VX_PixelFramePrepareShapes(r.frame);
    // The points travel to the stretch kernel in params, so they must be stored before the call;
    // they stay there after the return.
    params->lummin = black;
    params->lummax = white;
    const VX_KernelDriver stretch = half ? VX_calcPixelhalfbwpoint : VX_calcPixelbwpoint;

    int status = VX_SUCCESS;
    // Full opacity with no layer type and no geometry needs no blend, so the kernel writes
    // straight to the destination without a second picture.
    if (r.frame.layertype <= 0 && !(r.frame.layeropa < 1.0f) && params->geometry_needed == 0) {
        stretch(width, height, source, destination, srcBpp, dstBpp, params);
    } else {
        auto* work = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)));
        // No early return here: the histograms must still be freed and the closing progress
        // message sent.
        if (!work) {
            status = VX_OUTOFMEMORY;
        } else {
            stretch(width, height, source, work, srcBpp, dstBpp, params);
            r.work = work;
            // A layer type of 0 without geometry got here only through opacity below 1, which the
            // fixed-point mix handles alone.
            const bool blend = params->geometry_needed != 0 || r.frame.layertype != 0;
            TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
            VX_PixelFrameRunRows(blend ? VX_Task_calcPixelWeighedBW : VX_TaskOpacity_calcPixelWeighedBW, TaskParams,
                                 r.frame.height, VX_FrameCadence{0, false});
            std::free(work);
        }
    }
    C_AddMessage(category, progressstart + progressdelta);
    std::free(histograms);
    return status;
}

} // namespace

int VX_calcPixelWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runWeighedBW("VX_calcPixelWeighedBW", false, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelHalfWeighedBW(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runWeighedBW("VX_calcPixelHalfWeighedBW", true, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelWeighedRGB(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    WeighedRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelWeighedRGB", int(width), int(height), source, destination, params);
    // Parameter rows 0 to 2 serve the three channels: 0.25 gives 0.0001 + 0.25 * 0.125 = 0.03135
    // of the channel's samples.
    float clip[3];
    for (int c = 0; c < 3; ++c)
        clip[c] = 1e-04f + 0.25f * std::pow(params->p[c][0], 1.5f);
    const size_t values = size_t(width) * size_t(height) * 3;
    auto* work = static_cast<uint16_t*>(std::malloc(values * sizeof(uint16_t)));
    if (!work)
        return VX_OUTOFMEMORY;
    r.stretch = work;
    r.work = work;

    const float invN = 1.0f / (float(height) * float(width));
    for (int c = 0; c < 3; ++c) {
        std::fill(st_channel, st_channel + kTable, 0);
        for (size_t i = size_t(c); i < values; i += 3)
            ++st_channel[source[i]];
        float black = 0.0f;
        double running = 0.0;
        for (size_t j = 0; j < kTable; ++j) {
            running += st_channel[j];
            if (clip[c] >= float(running) * invN)
                black = float(j) / 65535.0f;
        }
        r.channel = c;
        r.black = black;
        // Maps black to 0 and keeps 1 at 1: black 0.2 gives 1.25. Black 1 would divide by zero, so
        // the gain falls back to 1.
        r.gain = 1.0f - black > 0.0f ? 1.0f / (1.0f - black) : 1.0f;
        TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
        // The next channel overwrites channel, black and gain in the shared record, so these bands
        // must be done before the loop goes on.
        VX_DispatchBands(VX_TaskPre_calcPixelWeighedRGB, TaskParams, r.frame.height, VX_idealThreadCount, VX_BANDS_ALL);
    }
    C_AddMessage(category, progressstart + 0.5f * progressdelta);
    VX_PixelFramePrepareShapes(r.frame);
    if (r.frame.full) {
        TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
        VX_PixelFrameRunRows(VX_Task_calcPixelWeighedRGB, TaskParams, r.frame.height, VX_FrameCadence{0, false});
    } else {
        std::memcpy(destination, work, values * sizeof(uint16_t));
    }
    C_AddMessage(category, progressstart + progressdelta);
    std::free(work);
    return VX_SUCCESS;
}

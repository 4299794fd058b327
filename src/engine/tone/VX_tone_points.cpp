// Black and white point stretch through 16-bit tables, and the dark-to-grey lift.
#include "tone/VX_calc_tone.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_pixelframe.h"

#include <cstring>

namespace
{

// Stretches 16-bit channel values between a black and a white point through lookup tables, and
// separately fades the colour of dark pixels towards grey. A stretch fills the shared task record,
// gets a table buffer and has buildTable run the pre-pass over it; the row tasks then do no more
// than look values up, so the tables must be complete before they start. Record and task block are
// shared by all stretches here, so two of them must not overlap. The dark-to-grey filter uses
// neither and loops over the rows itself.
struct PointRecord {
    VX_PixelFrame frame;
    uint16_t* table; // one 65536-entry table per channel, red first
    uint16_t* build; // the table the pre-pass fills
    // Black and white point on the 0..1 scale, the scale an entry index has after multiplication
    // by VX_UNIT16.
    float lo;
    float hi;
};

TaskFuncParams TaskParams;
PointRecord TaskParamsV;

constexpr size_t kTable = 65536;

const PointRecord& rec(const TaskFuncParams& tp) { return *static_cast<const PointRecord*>(tp.paramsv); }

void VX_TaskPre1_calcPixelbwpoint(TaskFuncParams tp)
{
    const PointRecord& r = rec(tp);
    const float span = r.hi - r.lo;
    // A zero, negative or NaN span fails this test and gets the identity table below, so the
    // division never sees a zero and such a pair leaves the picture's values unchanged.
    if (span > 0.0f) {
        const float inv = 1.0f / span;
        for (int i = tp.y0; i < tp.y1; ++i) {
            // With lo 0.25 and hi 0.75, inv is 2: an input at 0.4 gives 2 x 0.15 = 0.3 and is
            // stored as about 19660. Inputs below lo become 0 and inputs above hi 65535; the
            // limits are applied before the cast because a float outside the 16-bit range must not
            // be converted.
            const float d = inv * (float(i) * VX_UNIT16 - r.lo);
            r.build[i] = d < 0.0f ? 0 : d > 1.0f ? 65535 : uint16_t(d * 65535.0f);
        }
    } else {
        for (int i = tp.y0; i < tp.y1; ++i)
            r.build[i] = uint16_t(i);
    }
}

// The same lookup for the plain stretch and the reduced tasks of the
// automatic and manual filters.
void lookupRows(TaskFuncParams tp)
{
    const PointRecord& r = rec(tp);
    // One table serves red, green and blue alike, so equal channels stay equal and greys stay
    // grey.
    VX_PixelFrameTableRows(r.frame, tp.y0, tp.y1, r.table, r.table, r.table);
}

void VX_Task_calcPixelbwpoint(TaskFuncParams tp) { lookupRows(tp); }
void VX_Task_calcPixelautomaticbwpointReduced(TaskFuncParams tp) { lookupRows(tp); }
void VX_Task_calcPixelmanualbwpointReduced(TaskFuncParams tp) { lookupRows(tp); }

void VX_Task_calcPixelhalfbwpoint(TaskFuncParams tp)
{
    const PointRecord& r = rec(tp);
    const uint16_t* t = r.table;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [t](const VX_PixelRef& px, uint16_t* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = uint16_t((unsigned(t[px.in[c]]) + px.in[c]) >> 1);
    });
}

void fullRows(TaskFuncParams tp)
{
    const PointRecord& r = rec(tp);
    const uint16_t* t = r.table;
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [t](float3, const VX_PixelRef& px) {
        // The raw 16-bit values index the table, so the float colour passed in is ignored. The
        // result goes back to the 0..1 scale that the full-row callback returns.
        return float3{float(t[px.in[0]]) * VX_UNIT16, float(t[px.in[1]]) * VX_UNIT16, float(t[px.in[2]]) * VX_UNIT16};
    });
}

void VX_Task_calcPixelautomaticbwpoint(TaskFuncParams tp) { fullRows(tp); }
void VX_Task_calcPixelmanualbwpoint(TaskFuncParams tp) { fullRows(tp); }

void VX_Task_calcPixelManualRGBpointReduced(TaskFuncParams tp)
{
    const PointRecord& r = rec(tp);
    // The three tables lie back to back in the order layeredStretch builds them: red at 0, green
    // at 65536, blue at 131072.
    VX_PixelFrameTableRows(r.frame, tp.y0, tp.y1, r.table, r.table + kTable, r.table + 2 * kTable);
}

void VX_Task_calcPixelManualRGBpoint(TaskFuncParams tp)
{
    const PointRecord& r = rec(tp);
    const uint16_t* t = r.table;
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [t](float3, const VX_PixelRef& px) {
        return float3{float(t[px.in[0]]) * VX_UNIT16, float(t[kTable + px.in[1]]) * VX_UNIT16,
                      float(t[2 * kTable + px.in[2]]) * VX_UNIT16};
    });
}

// Fills the table at `build` for the pair lo..hi.
void buildTable(uint16_t* build, float lo, float hi)
{
    // Needs VX_PixelFrameBegin to have run, since the parameter block is taken from the record's
    // frame. The pre-pass reads build, lo and hi from the shared record, so one table has to be
    // finished before the next call changes them.
    TaskParamsV.build = build;
    TaskParamsV.lo = lo;
    TaskParamsV.hi = hi;
    TaskParams = VX_PixelFrameTask(TaskParamsV.frame.params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelbwpoint, TaskParams);
}

// The plain stretch and its half form: no layer row, no progress.
int plainStretch(const char* kernel, VX_TaskFunc task, unsigned width, unsigned height, unsigned short* source,
                 unsigned short* destination, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    auto* table = static_cast<uint16_t*>(VX_UpdateBuffer(kTable * sizeof(uint16_t)));
    if (!table)
        return VX_OUTOFMEMORY;
    PointRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    r.table = table;
    buildTable(table, params->lummin, params->lummax);
    // buildTable left the task block set up for the table pass, so it is made afresh for the
    // picture rows.
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunRowsShort(task, TaskParams, int(height));
    return VX_SUCCESS;
}

// The stretch with layer and region shapes; `lums` gives (lo, hi) of channel c
// (the same pair for all three when `channels` is 1).
template <class Pair>
int layeredStretch(const char* kernel, int channels, VX_TaskFunc full, VX_TaskFunc reduced, unsigned width,
                   unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params, Pair pair)
{
    PointRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    // One channel takes 131072 bytes, three take 393216.
    auto* table = static_cast<uint16_t*>(VX_UpdateBuffer(size_t(channels) * kTable * sizeof(uint16_t)));
    if (!table)
        return VX_SUCCESS; // these filters report no failure; the destination stays as it was
    r.table = table;
    VX_PixelFramePrepareShapes(r.frame);
    for (int c = 0; c < channels; ++c) {
        pair(c); // sets lummin and lummax of the block for this channel
        // The pairs of all channels pass through the same two parameter fields, so a channel's
        // table must be built before the next pair overwrites them.
        buildTable(table + size_t(c) * kTable, params->lummin, params->lummax);
    }
    VX_PixelFrameRunShort(r.frame, TaskParams, &TaskParamsV, full, reduced);
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return plainStretch("VX_calcPixelbwpoint", VX_Task_calcPixelbwpoint, width, height, source, destination, params);
}

int VX_calcPixelhalfbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return plainStretch("VX_calcPixelhalfbwpoint", VX_Task_calcPixelhalfbwpoint, width, height, source, destination,
                        params);
}

int VX_calcPixelautomaticbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    return layeredStretch("VX_calcPixelautomaticbwpoint", 1, VX_Task_calcPixelautomaticbwpoint,
                          VX_Task_calcPixelautomaticbwpointReduced, width, height, source, destination, params,
                          [](int) {});
}

int VX_calcPixelmanualbwpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    // For settings in 0..1 the black point stays at or below 0.499 and the white point at or above
    // 0.501, so the span is positive and the identity fallback is not reached. Settings 0.2 and
    // 0.5 give the pair 0.0998 and 0.7505.
    params->lummin = 0.499f * params->p[0][0];
    params->lummax = 0.501f + 0.499f * params->p[1][0];
    return layeredStretch("VX_calcPixelmanualbwpoint", 1, VX_Task_calcPixelmanualbwpoint,
                          VX_Task_calcPixelmanualbwpointReduced, width, height, source, destination, params,
                          [](int) {});
}

int VX_calcPixelManualRGBpoint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    return layeredStretch("VX_calcPixelManualRGBpoint", 3, VX_Task_calcPixelManualRGBpoint,
                          VX_Task_calcPixelManualRGBpointReduced, width, height, source, destination, params,
                          [params](int c) {
                              // Settings come in pairs per channel: rows 0 and 1 for red, 2 and 3
                              // for green, 4 and 5 for blue.
                              params->lummin = 0.499f * params->p[2 * c][0];
                              params->lummax = 0.501f + 0.499f * params->p[2 * c + 1][0];
                          });
}

int VX_calcPixeldarktogrey(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    // The work picture always holds 6 bytes per pixel, whatever the caller's
    // byte count says, so neither side is over- or under-run.
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(uint16_t);
    auto* work = static_cast<uint16_t*>(VX_UpdateBuffer(bytes));
    if (!work)
        return VX_OUTOFMEMORY;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // Rows between progress messages: a height of 4000 gives 100000 / 4001 = 24. From a height of
    // 100000 the division yields 0, and the lower limit of 1 keeps the modulo below valid.
    const int every = std::max(1, 100000 / (int(height) + 1));
    for (unsigned y = 0; y < height; ++y) {
        if (int(y) % every == 0)
            C_AddMessage(category, progressstart + float(y) / float(height) * progressdelta);
        const size_t row = size_t(y) * size_t(width) * 3;
        for (size_t i = row; i < row + size_t(width) * 3; i += 3) {
            float3 c = VX_pixelIn(source + i);
            const float L = lr * c.x + lg * c.y + lb * c.z;
            if (L < 0.5f) {
                // The mix towards the pixel's own luminance grows with the square of its distance
                // below 0.5. At L = 0.25, h is 0.5 and h2 is 0.25, so three quarters of the colour
                // remain; at 0.5 the weight is 0, which leaves no visible edge against the
                // untouched brighter pixels.
                const float h = (0.5f - L) * 2.0f;
                const float h2 = h * h;
                c = {c.x * (1.0f - h2) + h2 * L, c.y * (1.0f - h2) + h2 * L, c.z * (1.0f - h2) + h2 * L};
            }
            VX_pixelOut(work + i, c);
        }
    }
    // The destination is written only here, after the last row has been read, so it may be the
    // same buffer as the source.
    std::memcpy(destination, work, bytes);
    return VX_SUCCESS;
}

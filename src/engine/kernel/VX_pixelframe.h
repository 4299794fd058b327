// The frame every per-pixel filter runs on: the driver resolves its layer
// row, blend mode, opacity and region-shape row once per run, prepares the
// shapes, picks the full or the reduced task and posts the rows in blocks of
// stripes with progress messages. Families differ only in the parameters of
// the frame (stripe rule, progress cadence, output through the scratch
// buffer); the per-pixel blend lives here once, inlined into each filter's task.
#pragma once

#include "VX_geometry.h"
#include "VX_math.h"
#include "VX_params.h"
#include "image/VX_layer.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// A 16-bit channel as a float 0..1 (the single-precision value of 1/65535).
constexpr float VX_UNIT16 = 1.52590219e-05f;

inline float3 VX_pixelIn(const uint16_t* p)
{
    return {float(p[0]) * VX_UNIT16, float(p[1]) * VX_UNIT16, float(p[2]) * VX_UNIT16};
}

// A channel 0..1 back to 16 bits by truncation; outside values saturate and
// NaN gives 0. Written without branches: noisy pictures defeat prediction.
inline uint16_t VX_unitTo16(float v) { return uint16_t(std::max(0.0f, std::min(v, 1.0f)) * 65535.0f); }

// Table index 0..65535 of a value 0..1 (trunc(65535 x v), saturating).
inline size_t VX_unitIndex(float v) { return size_t(std::max(0.0f, std::min(v, 1.0f)) * 65535.0f); }

inline void VX_pixelOut(uint16_t* p, float3 c)
{
    p[0] = VX_unitTo16(c.x);
    p[1] = VX_unitTo16(c.y);
    p[2] = VX_unitTo16(c.z);
}

// How a family cuts its rows and reports progress.
struct VX_FrameCadence {
    // Progress after blocks 0, n, 2n, ...; 0 reports nothing.
    int reportEvery;
    // Stripe ends as floor(height x (block x S + k) / (blocks x S)) in integers,
    // instead of min(height, trunc(k x height / (blocks x S) + block start)) in single precision.
    bool exactStripes;
    // Rows per worker in a block (blocks = height / (threads x blockRows), at least 1).
    int blockRows = 64;
    // Stripes per worker in a block of VX_PixelFrameRunRows: more and thinner
    // stripes let idle workers take over from ones held up elsewhere.
    int stripesPerWorker = 1;
};

// Tone and colour filters: single-precision stripes, a message after every eighth block.
constexpr VX_FrameCadence VX_CADENCE_TONE{8, false};
// Drivers that report every block.
constexpr VX_FrameCadence VX_CADENCE_EVERY_BLOCK{1, false};

// One run of a per-pixel filter, kept in the family's task-parameter record.
struct VX_PixelFrame {
    int width = 0;
    int height = 0;
    const uint16_t* source = nullptr;
    uint16_t* output = nullptr;      // where the tasks write: the destination or the scratch buffer
    uint16_t* destination = nullptr; // the caller's picture
    size_t outputBytes = 0;          // bytes to copy from the scratch buffer at the end; 0 when written directly
    VX_Params* params = nullptr;
    int layerRow = -1;    // -1: the filter has no layer row
    int geometryRow = -1; // -1: no region shapes
    int layertype = 0;
    float layeropa = 1.0f;
    bool full = false; // the full task (blend) rather than the reduced one
};

// Position of the pixel a filter computes.
struct VX_PixelRef {
    int x;
    int y;
    size_t i; // element index of its red channel
    const uint16_t* in;
};

// The arguments every driver checks first: VX_ZEROPOINTER for a missing
// picture or block, VX_NORESOLUTION for a size the int row arithmetic cannot
// hold, 1 for an empty picture (nothing to do), else 0.
int VX_PixelFrameCheckArgs(unsigned width, unsigned height, const void* source, const void* destination,
                           const VX_Params* params);

// Starts a run of `kernel` (its full name): the region-shape row comes from
// the kernel's property entry, the layer row is the row before it; the layer
// method and opacity are read from it. When `scratchBytesPerPixel` is not 0
// the tasks write into the shared scratch buffer and VX_PixelFrameFinish
// copies it; returns false when that buffer cannot be had.
bool VX_PixelFrameBegin(VX_PixelFrame& f, const char* kernel, int width, int height, const uint16_t* source,
                        uint16_t* destination, VX_Params* params, unsigned scratchBytesPerPixel = 0);
// Prepares the region shapes of the run and decides full or reduced.
void VX_PixelFramePrepareShapes(VX_PixelFrame& f);
// Full or reduced from the layer method, opacity and shape count already known.
void VX_PixelFrameDecide(VX_PixelFrame& f);
// Copies the scratch output into the destination when the run used it.
void VX_PixelFrameFinish(const VX_PixelFrame& f);

// Table pre-pass: VX_idealThreadCount tasks over the indices 0..count-1 (the
// rows of the task record), every one posted, then one wait.
void VX_PixelFrameRunTable(VX_TaskFunc task, TaskFuncParams& tp, int count = 65536);
// Row pass in blocks of about 64 rows per worker (empty stripes not posted),
// one wait per block and progress as the cadence says.
void VX_PixelFrameRunRows(VX_TaskFunc task, TaskFuncParams& tp, int height, const VX_FrameCadence& cadence);
// The same with `stripes` stripes per block; each task gets its stripe's
// index within the block in `band` and the stripe count in `bands`. After
// each block's wait and message, `afterBlock(context)` (when given) may return
// false to post no further blocks. Returns the end of the rows whose stripes
// were all posted with no cancel request pending.
int VX_PixelFrameRunBlocks(VX_TaskFunc task, TaskFuncParams& tp, int height, int stripes,
                           const VX_FrameCadence& cadence, bool (*afterBlock)(void*) = nullptr,
                           void* context = nullptr);
// Short row pass: VX_idealThreadCount x VX_idealThreadMultiplier stripes over
// the whole picture, every one posted, one wait, no progress.
void VX_PixelFrameRunRowsShort(VX_TaskFunc task, TaskFuncParams& tp, int height);
// Row pass of a prepared frame with its full or reduced task; `record` is the
// family's task-parameter record the tasks read.
void VX_PixelFrameRun(const VX_PixelFrame& f, TaskFuncParams& tp, void* record, VX_TaskFunc full, VX_TaskFunc reduced,
                      const VX_FrameCadence& cadence = VX_CADENCE_TONE);
// The same on the short schedule.
void VX_PixelFrameRunShort(const VX_PixelFrame& f, TaskFuncParams& tp, void* record, VX_TaskFunc full,
                           VX_TaskFunc reduced);

// A task record set for a run: rows from 0, the parameter block and the family's record.
inline TaskFuncParams VX_PixelFrameTask(VX_Params* params, void* record)
{
    TaskFuncParams tp{};
    tp.params = params;
    tp.paramsv = record;
    return tp;
}

// Rows y0..y1-1 of the full task: `filter(source colour, VX_PixelRef)` gives
// the filtered colour (0..1, not clamped), which is blended with the source by
// layer method, opacity and region shapes. `read` turns the 16-bit pixel into
// that source colour. Pixels outside every shape keep the source and are not
// filtered.
template <class Read, class Filter>
inline void VX_PixelFrameFullRowsFrom(const VX_PixelFrame& f, int y0, int y1, Read&& read, Filter&& filter)
{
    const VX_Params* params = f.params;
    const bool shapes = params->geometry_needed != 0;
    for (int y = y0; y < y1; ++y) {
        const size_t row = size_t(y) * size_t(f.width) * 3;
        const uint16_t* in = f.source + row;
        uint16_t* out = f.output + row;
        for (int x = 0; x < f.width; ++x, in += 3, out += 3) {
            const float3 s = read(in);
            float t = 1.0f;
            if (shapes) {
                t = VX_calcGeometryMethodOpacity(x, y, f.width, f.height, f.geometryRow, params);
                if (t <= 0.0f) {
                    VX_pixelOut(out, s);
                    continue;
                }
            }
            float3 c = VX_calcLayerMethodOpacity(f.layertype, s, filter(s, VX_PixelRef{x, y, row + size_t(x) * 3, in}),
                                                 f.layeropa);
            if (t < 1.0f)
                c = VX_calcGeometryMethodBlend(s, c, t);
            VX_pixelOut(out, c);
        }
    }
}

// The same with the pixel as it is (its channels as floats 0..1) for source.
template <class Filter> inline void VX_PixelFrameFullRows(const VX_PixelFrame& f, int y0, int y1, Filter&& filter)
{
    VX_PixelFrameFullRowsFrom(f, y0, y1, VX_pixelIn, filter);
}

// Rows y0..y1-1 of a reduced task: `write(VX_PixelRef, output pixel)` stores
// the filter's result alone. The source pixel is read before the output
// pixel is written, so both may be one picture.
template <class Write> inline void VX_PixelFrameReducedRows(const VX_PixelFrame& f, int y0, int y1, Write&& write)
{
    for (int y = y0; y < y1; ++y) {
        const size_t row = size_t(y) * size_t(f.width) * 3;
        const uint16_t* in = f.source + row;
        uint16_t* out = f.output + row;
        for (int x = 0; x < f.width; ++x, in += 3, out += 3)
            write(VX_PixelRef{x, y, row + size_t(x) * 3, in}, out);
    }
}

// Rows y0..y1-1 through one 16-bit table per channel (the same table three
// times for a grey stretch).
inline void VX_PixelFrameTableRows(const VX_PixelFrame& f, int y0, int y1, const uint16_t* red, const uint16_t* green,
                                   const uint16_t* blue)
{
    VX_PixelFrameReducedRows(f, y0, y1, [=](const VX_PixelRef& px, uint16_t* out) {
        out[0] = red[px.in[0]];
        out[1] = green[px.in[1]];
        out[2] = blue[px.in[2]];
    });
}

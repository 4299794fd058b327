// The per-pixel filter frame: run set-up and the pass schedules.
#include "VX_pixelframe.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"

#include <cstring>

// Runs a per-pixel filter over a picture in stripes of rows handed to worker tasks. A run begins
// by filling the frame record, which may point the output at the shared scratch buffer; preparing
// the shapes then settles whether the tasks must blend. The run functions read that decision, so
// it has to come first, and the finishing copy belongs after the tasks have been waited for.
int VX_PixelFrameCheckArgs(unsigned width, unsigned height, const void* source, const void* destination,
                           const VX_Params* params)
{
    // Pointers are tested before the size, so an empty picture with a null pointer gives
    // VX_ZEROPOINTER, not 1.
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return 1;
    // Element indices are size_t, but rows and columns travel as ints.
    if (width > unsigned(INT32_MAX / 3) || height > unsigned(INT32_MAX))
        return VX_NORESOLUTION;
    return 0;
}

bool VX_PixelFrameBegin(VX_PixelFrame& f, const char* kernel, int width, int height, const uint16_t* source,
                        uint16_t* destination, VX_Params* params, unsigned scratchBytesPerPixel)
{
    f = VX_PixelFrame{};
    f.width = width;
    f.height = height;
    f.source = source;
    f.destination = destination;
    f.output = destination;
    f.params = params;
    const VX_KernelInfo* k = VX_findKernel(kernel);
    f.geometryRow = k ? k->geometry : -1;
    // Row 0 is refused because the layer row is the one before: shape row 5 gives layer row 4.
    if (f.geometryRow >= 1 && f.geometryRow < VX_MAX_PARAMETER) {
        f.layerRow = f.geometryRow - 1;
        f.layertype = VX_truncToInt(params->p[f.layerRow][0]);
        f.layeropa = params->p[f.layerRow][1] * 0.01f;
    } else {
        f.geometryRow = -1;
    }
    if (scratchBytesPerPixel) {
        // Widened before multiplying: 6 bytes x 30000 x 30000 is 5.4 billion, beyond 32 bits.
        const uint64_t bytes = uint64_t(scratchBytesPerPixel) * uint64_t(width) * uint64_t(height);
        void* scratch = VX_UpdateBuffer(bytes);
        // On failure outputBytes is still 0, so a later finish copies nothing.
        if (!scratch)
            return false;
        f.output = static_cast<uint16_t*>(scratch);
        f.outputBytes = size_t(bytes);
    }
    return true;
}

// Without a layer row the result is always reduced. It reads geometry_needed, so that count must
// be set beforehand.
void VX_PixelFrameDecide(VX_PixelFrame& f)
{
    // A NaN opacity does not count as below 1.
    f.full = f.layerRow >= 0 && (f.layertype > 0 || f.layeropa < 1.0f || (f.params && f.params->geometry_needed != 0));
}

void VX_PixelFramePrepareShapes(VX_PixelFrame& f)
{
    if (f.geometryRow >= 0)
        VX_calcPrepareGeometry(f.width, f.height, f.geometryRow, f.params);
    else
        f.params->geometry_needed = 0;
    VX_PixelFrameDecide(f);
}

void VX_PixelFrameFinish(const VX_PixelFrame& f)
{
    // The copy is one contiguous block, so the destination must hold outputBytes.
    if (f.outputBytes && f.output != f.destination)
        std::memcpy(f.destination, f.output, f.outputBytes);
}

void VX_PixelFrameRunTable(VX_TaskFunc task, TaskFuncParams& tp, int count)
{
    tp.y0 = 0;
    VX_DispatchBands(task, tp, count, VX_idealThreadCount, VX_BANDS_ALL);
}

void VX_PixelFrameRunRows(VX_TaskFunc task, TaskFuncParams& tp, int height, const VX_FrameCadence& cadence)
{
    VX_PixelFrameRunBlocks(
        task, tp, height,
        std::max(1, VX_idealThreadCount) * VX_idealThreadMultiplier * std::max(1, cadence.stripesPerWorker), cadence);
}

int VX_PixelFrameRunBlocks(VX_TaskFunc task, TaskFuncParams& tp, int height, int stripes,
                           const VX_FrameCadence& cadence, bool (*afterBlock)(void*), void* context)
{
    VX_AssertEngineLocked("VX_PixelFrameRunBlocks");
    const int T = std::max(1, VX_idealThreadCount);
    const int S = std::max(1, stripes);
    // Truncation makes blocks larger, not smaller: 2000 rows with 8 threads and 64 rows each give
    // 3.9, hence 3 blocks of about 667 rows.
    const int blocks = std::max(1, int(float(height) / float(T * std::max(1, cadence.blockRows))));
    // Rows whose stripes were all posted before any cancel request: only they
    // hold this run's result.
    int clean = 0;
    bool cancelled = false;
    tp.y0 = 0;
    tp.bands = S;
    for (int b = 0; b < blocks; ++b) {
        const float base = float(b) / float(blocks) * float(height);
        for (int s = 1; s <= S; ++s) {
            // With 10 rows, one block and 4 stripes, the ends are 2, 5, 7 and 10.
            if (cadence.exactStripes)
                tp.y1 = int(int64_t(height) * (int64_t(b) * S + s) / (int64_t(blocks) * S));
            else if (b == blocks - 1 && s == S)
                tp.y1 = height; // single precision can end the last stripe a row short
            else
                tp.y1 = std::min(height, int(float(s) * float(height) / float(blocks * S) + base));
            // With 3 rows and 4 stripes the first end is 0; that stripe is skipped and y0 stays
            // for the next.
            if (tp.y1 > tp.y0) {
                tp.band = s - 1;
                C_AddTask(task, tp);
                // Once seen, a request stays latched: posting goes on, but clean no longer
                // advances, even for the stripe just posted.
                cancelled = cancelled || VX_UI_GetIsCalculatingCancelRequest() != 0;
                if (!cancelled)
                    clean = tp.y1;
                tp.y0 = tp.y1;
            }
        }
        // The progress message and afterBlock rely on this block's rows being finished.
        C_WaitTasks();
        if (cadence.reportEvery > 0 && b % cadence.reportEvery == 0 && height > 0)
            C_AddMessage(category, progressstart + float(tp.y1) / float(height) * progressdelta);
        if (afterBlock && !afterBlock(context))
            break;
    }
    return clean;
}

void VX_PixelFrameRunRowsShort(VX_TaskFunc task, TaskFuncParams& tp, int height)
{
    tp.y0 = 0;
    VX_DispatchBands(task, tp, height, VX_idealThreadCount * VX_idealThreadMultiplier, VX_BANDS_ALL);
}

void VX_PixelFrameRun(const VX_PixelFrame& f, TaskFuncParams& tp, void* record, VX_TaskFunc full, VX_TaskFunc reduced,
                      const VX_FrameCadence& cadence)
{
    // Replaces the whole record, so anything the caller had set in tp is lost.
    tp = VX_PixelFrameTask(f.params, record);
    VX_PixelFrameRunRows(f.full ? full : reduced, tp, f.height, cadence);
}

void VX_PixelFrameRunShort(const VX_PixelFrame& f, TaskFuncParams& tp, void* record, VX_TaskFunc full,
                           VX_TaskFunc reduced)
{
    tp = VX_PixelFrameTask(f.params, record);
    VX_PixelFrameRunRowsShort(f.full ? full : reduced, tp, f.height);
}

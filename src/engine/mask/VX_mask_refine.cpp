// Whole-mask refinements of the mask editor: smoothing, soft dilation and
// erosion, and pasting one mask onto another.
#include "VX_calc_mask.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "image/VX_blur.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{

// Smooths, grows, shrinks and combines whole masks in place. The dilate and erode functions choose
// a 3 x 3 row task and pass it to runPasses, which alternates between two buffers because a pass
// must not read pixels it has already changed. Pasting dispatches one of four tasks over source
// and destination, while smoothing goes straight to the blur. The dispatched tasks get their
// arguments from the shared TaskParamsV, so the public functions assert that the caller holds the
// engine lock.
struct RefineParamsV {
    int width;
    int height;
    const uint16_t* src;
    uint16_t* dst;
};

TaskFuncParams TaskParams;
RefineParamsV TaskParamsV;

const RefineParamsV& rec(const TaskFuncParams& t) { return *static_cast<const RefineParamsV*>(t.paramsv); }

int threadBands() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// One 3 x 3 pass over a band: every neighbour that `pulls` the centre (is
// brighter for dilation, darker for erosion) joins a weighted mean with the
// centre. Neighbour positions are clamped into the picture. `Stride` values
// per pixel, of which channel `Channel` is worked on; the other channels are copied.
template <int Stride, int Channel, int EdgeWeight, int CornerWeight, class Pulls>
void softPassRows(const TaskFuncParams& t, Pulls pulls)
{
    const RefineParamsV& v = rec(t);
    const int w = v.width;
    const int h = v.height;
    for (int y = t.y0; y < t.y1; ++y) {
        // In the top row the row itself stands in for the one above. The cell straight above then
        // equals the centre and never pulls, because the comparisons are strict, but the side
        // neighbours count again. The bottom row and the outer columns behave alike.
        const uint16_t* rows[3] = {v.src + size_t(std::max(y - 1, 0)) * size_t(w) * Stride,
                                   v.src + size_t(y) * size_t(w) * Stride,
                                   v.src + size_t(std::min(y + 1, h - 1)) * size_t(w) * Stride};
        uint16_t* out = v.dst + size_t(y) * size_t(w) * Stride;
        for (int x = 0; x < w; ++x) {
            const int cols[3] = {std::max(x - 1, 0) * Stride, x * Stride, std::min(x + 1, w - 1) * Stride};
            const int c = rows[1][cols[1] + Channel];
            // The centre starts with weight 1, so the divisor is never zero and a pixel that
            // nothing pulls keeps its value. With a centre of 1000 and one brighter edge neighbour
            // of 2700 at weight 16, the result is (1000 + 43200) / 17 = 2600.
            int sum = c;
            int weights = 1;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) {
                    if (dy == 1 && dx == 1)
                        continue;
                    const int n = rows[dy][cols[dx] + Channel];
                    if (!pulls(n, c))
                        continue;
                    // A neighbour that shares the centre's row or column is an edge one; the
                    // diagonal ones are corners.
                    const int wt = (dy == 1 || dx == 1) ? EdgeWeight : CornerWeight;
                    sum += wt * n;
                    weights += wt;
                }
            // The whole pixel is copied first, then the worked channel is overwritten. The other
            // channels must be carried along because the next pass reads from this buffer.
            for (int k = 0; k < Stride; ++k)
                out[x * Stride + k] = rows[1][cols[1] + k];
            out[x * Stride + Channel] = uint16_t(sum / weights);
        }
    }
}

// Strict comparison leaves equal neighbours out, so flat areas do not change.
constexpr auto brighter = [](int n, int c) { return n > c; };
constexpr auto darker = [](int n, int c) { return n < c; };

void VX_task_CalcSPGrey16Dilate(TaskFuncParams t) { softPassRows<1, 0, 16, 8>(t, brighter); }
void VX_task_CalcSPGrey16Erode(TaskFuncParams t) { softPassRows<1, 0, 16, 8>(t, darker); }
// The weighted erosion under its older name; no operation dispatches it.
[[maybe_unused]] void VX_task_CalcGrey16Erode_weighted3x3(TaskFuncParams t) { VX_task_CalcSPGrey16Erode(t); }
// Equal weights make this gentler than the weighted erosion. A centre of 2700 with one darker edge
// neighbour of 1000 becomes 1850 here, but 1100 with weight 16.
void VX_task_CalcGrey16Erode_linear3x3(TaskFuncParams t) { softPassRows<1, 0, 1, 1>(t, darker); }
// Only the middle channel is compared and changed.
void VX_task_CalcRGB16Erode_green(TaskFuncParams t) { softPassRows<3, 1, 16, 8>(t, darker); }

// Runs `passes` passes alternating between the mask and the scratch buffer;
// an odd count ends with the scratch buffer copied back.
int runPasses(VX_TaskFunc task, int passes, int width, int height, uint16_t* mask, int channels)
{
    if (!mask)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return VX_NOMASKRESOLUTION;
    const size_t values = size_t(width) * size_t(height) * size_t(channels);
    // The old content of the shared buffer does not matter, as the first pass writes it before the
    // second reads it.
    auto* work = static_cast<uint16_t*>(VX_UpdateBuffer(values * sizeof(uint16_t)));
    if (!work)
        return VX_OUTOFMEMORY;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    // A count of 0 or less runs no pass and still returns success with the mask unchanged.
    for (int pass = 0; pass < passes; ++pass) {
        TaskParamsV.src = pass % 2 == 0 ? mask : work;
        TaskParamsV.dst = pass % 2 == 0 ? work : mask;
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &TaskParamsV;
        VX_DispatchBands(task, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
    }
    if (passes > 0 && passes % 2 == 1)
        std::memcpy(mask, work, values * sizeof(uint16_t));
    return VX_SUCCESS;
}

// Copies the band's rows in one block; memmove also allows source and destination to overlap.
void VX_task_CalcSPGrey16PasteBoolean_solid(TaskFuncParams t)
{
    const RefineParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    std::memmove(v.dst + size_t(t.y0) * w, v.src + size_t(t.y0) * w, size_t(t.y1 - t.y0) * w * sizeof(uint16_t));
}

// The operation gets the destination value first and the source value second. Each result depends
// on its own pixel only, so the bands need no scratch buffer.
template <class Op> void pasteRows(const TaskFuncParams& t, Op op)
{
    const RefineParamsV& v = rec(t);
    const size_t w = size_t(v.width);
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i)
        v.dst[i] = op(v.dst[i], v.src[i]);
}

void VX_task_CalcSPGrey16PasteBoolean_max(TaskFuncParams t)
{
    pasteRows(t, [](uint16_t d, uint16_t s) { return std::max(d, s); });
}

void VX_task_CalcSPGrey16PasteBoolean_min(TaskFuncParams t)
{
    pasteRows(t, [](uint16_t d, uint16_t s) { return std::min(d, s); });
}

void VX_task_CalcSPGrey16PasteBoolean_maxsubmin(TaskFuncParams t)
{
    // Taking the smaller from the larger avoids wrapping below zero: 60000 pasted on 20000 gives
    // 40000. With masks of only 0 and 65535 this is an exclusive or.
    pasteRows(t, [](uint16_t d, uint16_t s) { return uint16_t(std::max(d, s) - std::min(d, s)); });
}

} // namespace

int VX_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short* mask)
{
    VX_AssertEngineLocked("VX_MT_CalcSPGrey16Smooth");
    if (width <= 0 || height <= 0)
        return VX_NOMASKRESOLUTION;
    if (!mask)
        return VX_ZEROPOINTER;
    // The blur grows with the mask so a smoothing looks alike at every size.
    const int longer = std::max(width, height);
    // A longer side of 6000 gives 6000 / 70 = 85 for strong and 6000 / 210 = 28 otherwise. The
    // lower limits of 18 and 6 keep the effect visible on small masks.
    const int kernel = strong ? std::max(18, longer / 70) : std::max(6, longer / 210);
    VX_MT_BlurUnsignedShortBufferKernelSize(kernel, strong ? 3 : 2, width, height, mask, mask, 2, 2);
    return VX_SUCCESS;
}

// Each pass carries bright areas one pixel further outwards, so the pass count sets the reach.
int VX_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask)
{
    VX_AssertEngineLocked("VX_MT_CalcSPGrey16Dilate");
    const double t0 = VX_UI_GetActualTime();
    const int result = runPasses(VX_task_CalcSPGrey16Dilate, passes, width, height, mask, 1);
    if (VX_UI_GetShowExecuteKernelOutput())
        std::printf("VX_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", VX_UI_CalcTimeDifference(t0));
    return result;
}

int VX_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    VX_AssertEngineLocked("VX_MT_CalcSPGrey16Erode");
    const double t0 = VX_UI_GetActualTime();
    const int result = runPasses(VX_task_CalcSPGrey16Erode, passes, width, height, mask, 1);
    if (VX_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms VX_MT_CalcSPGrey16Erode \r\n", VX_UI_CalcTimeDifference(t0));
    return result;
}

int VX_MT_CalcGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    VX_AssertEngineLocked("VX_MT_CalcGrey16Erode");
    return runPasses(VX_task_CalcGrey16Erode_linear3x3, passes, width, height, mask, 1);
}

int VX_MT_CalcRGB16Erode_green(int passes, int width, int height, unsigned short* rgb48)
{
    VX_AssertEngineLocked("VX_MT_CalcRGB16Erode_green");
    return runPasses(VX_task_CalcRGB16Erode_green, passes, width, height, rgb48, 3);
}

// Mode 0 replaces the destination, 1 keeps the brighter value, 2 the darker one, and 3 the
// difference.
int VX_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short* source,
                                   unsigned short* destination)
{
    VX_AssertEngineLocked("VX_MT_CalcSPGrey16PasteBoolean");
    const double t0 = VX_UI_GetActualTime();
    int result = VX_SUCCESS;
    VX_TaskFunc task = nullptr;
    switch (mode) {
    case 0:
        task = VX_task_CalcSPGrey16PasteBoolean_solid;
        break;
    case 1:
        task = VX_task_CalcSPGrey16PasteBoolean_max;
        break;
    case 2:
        task = VX_task_CalcSPGrey16PasteBoolean_min;
        break;
    case 3:
        task = VX_task_CalcSPGrey16PasteBoolean_maxsubmin;
        break;
    default:
        break; // unknown modes leave the destination as it is
    }
    if (!source || !destination) {
        result = VX_ZEROPOINTER;
    } else if (width <= 0 || height <= 0) {
        // The arguments are checked before the mode matters, so an unknown mode with valid
        // arguments returns VX_SUCCESS.
        result = VX_NOMASKRESOLUTION;
    } else if (task) {
        TaskParamsV.width = width;
        TaskParamsV.height = height;
        TaskParamsV.src = source;
        TaskParamsV.dst = destination;
        TaskParams = TaskFuncParams{};
        TaskParams.paramsv = &TaskParamsV;
        VX_DispatchBands(task, TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
    }
    if (VX_UI_GetShowExecuteKernelOutput())
        std::printf("%11.4f ms VX_MT_CalcSPGrey16PasteBoolean \r\n", VX_UI_CalcTimeDifference(t0));
    return result;
}

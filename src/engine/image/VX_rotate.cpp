// Flip, mirror and free rotation. All three run their rows on the task pool and
// then turn any row the pool did not run (a pending cancel stops posting) on the
// calling thread, so a picture is never left half turned or half rotated.
#include "image/VX_rotate.h"

#include "VX_interpol.h"
#include "VX_settings.h"
#include "VX_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int kSineSize = 65536;
constexpr float kPi = 3.14159265358979f;

struct SRotateTaskParams {
    int width;
    int height;
    void* buffer;        // flip and mirror: the picture turned in place
    const uint16_t* src; // rotation source
    uint16_t* work;      // rotation result
    float angle;
    float twist;
    float zoomDivisor;
    float cx;
    float cy;
    uint8_t* rowDone; // rows (or table entries) finished by the tasks; may be null
};

TaskFuncParams TaskParams;
SRotateTaskParams TaskParamsV;

void markDone(int y0, int y1)
{
    if (TaskParamsV.rowDone)
        std::fill(TaskParamsV.rowDone + y0, TaskParamsV.rowDone + y1, uint8_t(1));
}

// ---- flip and mirror

template <typename T, int C> void flipRows(int y0, int y1)
{
    const int w = TaskParamsV.width;
    const int h = TaskParamsV.height;
    T* pic = static_cast<T*>(TaskParamsV.buffer);
    const size_t stride = size_t(w) * C;
    for (int y = y0; y < y1; ++y) {
        T* a = pic + size_t(y) * stride;
        std::swap_ranges(a, a + stride, pic + size_t(h - 1 - y) * stride);
    }
    markDone(y0, y1);
}

template <typename T, int C> void mirrorRows(int y0, int y1)
{
    const int w = TaskParamsV.width;
    T* pic = static_cast<T*>(TaskParamsV.buffer);
    for (int y = y0; y < y1; ++y) {
        T* row = pic + size_t(y) * w * C;
        for (int c = 0; c < w / 2; ++c)
            std::swap_ranges(row + size_t(c) * C, row + size_t(c) * C + C, row + size_t(w - 1 - c) * C);
    }
    markDone(y0, y1);
}

// ---- rotation

void fillSine(int k0, int k1)
{
    for (int k = k0; k < k1; ++k)
        VX_temp_table[k] = sinf(((float(k) * (1.0f / 65535.0f)) * 2.0f) * kPi);
    markDone(k0, k1);
}

template <bool Seamless> void rotateRows(int y0, int y1)
{
    const SRotateTaskParams& v = TaskParamsV;
    const int w = v.width;
    const int h = v.height;
    const float scale = (1.0f / v.zoomDivisor) * 0.9995f;
    for (int y = y0; y < y1; ++y) {
        uint16_t* out = v.work + size_t(y) * w * 3;
        for (int x = 0; x < w; ++x, out += 3) {
            const float dx = float(x) - v.cx;
            const float dy = float(y) - v.cy;
            const float r = sqrtf(dx * dx + dy * dy) * scale;
            const float phi = v.twist * r + (atan2f(dy, dx) + v.angle);
            // A radius divided by a zoom divisor of 0 is not a number; it reads entry 0.
            const float a = phi * 10430.378f;
            const int index = (a > -2147483520.0f && a < 2147483520.0f ? int(a) : 0) & (kSineSize - 1);
            const float sx = v.cx - VX_temp_table[index] * r;
            const float sy = VX_temp_table[(index + 16384) & (kSineSize - 1)] * r + v.cy;
            VX_float3 c;
            if constexpr (Seamless) {
                c = VX_tex2D16intBilinearSeemless(w, h, v.src, sx, sy);
            } else {
                if (!(sx >= 0.0f && sx < float(w) && sy >= 0.0f && sy < float(h))) {
                    out[0] = out[1] = out[2] = 0;
                    continue;
                }
                c = VX_tex2D16intBilinear(w, h, v.src, sx, sy);
            }
            out[0] = uint16_t(int(65535.0f * c.r));
            out[1] = uint16_t(int(65535.0f * c.g));
            out[2] = uint16_t(int(65535.0f * c.b));
        }
    }
    markDone(y0, y1);
}

enum class Split { SkipEmptyBands, AllBands, Blocks };

// Runs rows [0, rows) on the pool, then the rows it did not run on this thread.
// Without the bookkeeping array everything runs here.
void runRows(VX_TaskFunc task, void (*body)(int, int), int rows, Split split)
{
    if (rows <= 0)
        return;
    uint8_t* done = static_cast<uint8_t*>(calloc(size_t(rows), 1));
    TaskParamsV.rowDone = done;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    if (done) {
        const int threads = std::max(1, VX_idealThreadCount);
        switch (split) {
        case Split::SkipEmptyBands:
            VX_DispatchBands(task, TaskParams, rows, threads, VX_BANDS_SKIP_EMPTY);
            break;
        case Split::AllBands:
            VX_DispatchBands(task, TaskParams, rows, threads, VX_BANDS_ALL);
            break;
        case Split::Blocks:
            // Blocks of about threads x 64 rows, all threads on one block at a time; no
            // progress of its own, since the rotation runs inside other operators.
            VX_DispatchBlocked(task, TaskParams, rows, threads * std::max(1, VX_idealThreadMultiplier), 0);
            break;
        }
    }
    for (int y = 0; y < rows;) {
        if (done && done[y]) {
            ++y;
            continue;
        }
        int e = y + 1;
        while (e < rows && !(done && done[e]))
            ++e;
        body(y, e);
        y = e;
    }
    TaskParamsV.rowDone = nullptr;
    free(done);
}

// Flip and mirror tasks stop at a pending cancel; the dispatcher then turns their rows itself.
template <void (*Body)(int, int)> void unlessCancelled(const TaskFuncParams& p)
{
    if (VX_UI_GetIsCalculatingCancelRequest())
        return;
    Body(p.y0, p.y1);
}

void turnInPlace(VX_TaskFunc task, void (*body)(int, int), void* buf, int w, int h, bool flip)
{
    if (!buf || w <= 0 || h <= 0)
        return;
    VX_AssertEngineLocked("turnInPlace");
    TaskParamsV = SRotateTaskParams{};
    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.buffer = buf;
    runRows(task, body, flip ? h / 2 : h, Split::SkipEmptyBands);
}

} // namespace

// ---------------------------------------------------------------- tasks

void VX_MT_task_FlipImageBuffer_ushort3(TaskFuncParams p) { unlessCancelled<flipRows<uint16_t, 3>>(p); }
void VX_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams p) { unlessCancelled<mirrorRows<uint16_t, 3>>(p); }
void VX_MT_task_FlipImageBuffer_uchar(TaskFuncParams p) { unlessCancelled<flipRows<uint8_t, 1>>(p); }
void VX_MT_task_MirrorImageBuffer_uchar(TaskFuncParams p) { unlessCancelled<mirrorRows<uint8_t, 1>>(p); }

void VX_TaskPre1_RotateBuffer(TaskFuncParams p) { fillSine(p.y0, p.y1); }
void VX_Task_RotateBuffer(TaskFuncParams p) { rotateRows<false>(p.y0, p.y1); }
void VX_Task_RotateBufferSeemless(TaskFuncParams p) { rotateRows<true>(p.y0, p.y1); }

// ---------------------------------------------------------------- entries

void VX_MT_FlipImageBuffer_ushort3(uint16_t* pic, int w, int h)
{
    const VX_EngineLock lock(VX_EngineMutex());
    turnInPlace(VX_MT_task_FlipImageBuffer_ushort3, flipRows<uint16_t, 3>, pic, w, h, true);
}

void VX_MT_MirrorImageBuffer_ushort3(uint16_t* pic, int w, int h)
{
    const VX_EngineLock lock(VX_EngineMutex());
    turnInPlace(VX_MT_task_MirrorImageBuffer_ushort3, mirrorRows<uint16_t, 3>, pic, w, h, false);
}

void VX_MT_FlipImageBuffer_uchar(uint8_t* buf, int w, int h)
{
    const VX_EngineLock lock(VX_EngineMutex());
    turnInPlace(VX_MT_task_FlipImageBuffer_uchar, flipRows<uint8_t, 1>, buf, w, h, true);
}

void VX_MT_MirrorImageBuffer_uchar(uint8_t* buf, int w, int h)
{
    const VX_EngineLock lock(VX_EngineMutex());
    turnInPlace(VX_MT_task_MirrorImageBuffer_uchar, mirrorRows<uint8_t, 1>, buf, w, h, false);
}

int VX_UI_RotateBuffer(int w, int h, const uint16_t* src, uint16_t* dst, int seamless, float turn, float twist,
                       float zoom, float centreX, float centreY)
{
    if (w <= 0 || h <= 0)
        return VX_NORESOLUTION;
    if (!src || !dst)
        return VX_ZEROPOINTER;
    const size_t bytes = size_t(w) * size_t(h) * 6;
    auto* work = static_cast<uint16_t*>(malloc(bytes));
    if (!work)
        return VX_OUTOFMEMORY;
    // One user of this file's task records and of the shared sine table at a time.
    const VX_EngineLock lock(VX_EngineMutex());

    TaskParamsV = SRotateTaskParams{};
    runRows(VX_TaskPre1_RotateBuffer, fillSine, kSineSize, Split::AllBands);

    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.src = src;
    TaskParamsV.work = work;
    TaskParamsV.angle = (turn - 0.75f) * 2.0f * kPi;
    TaskParamsV.twist = ((1.0f - twist) - 0.5f) * 0.01f;
    TaskParamsV.zoomDivisor = 1.0f + zoom;
    TaskParamsV.cx = float(w) * centreX;
    TaskParamsV.cy = float(h) * centreY;
    if (seamless)
        runRows(VX_Task_RotateBufferSeemless, rotateRows<true>, h, Split::Blocks);
    else
        runRows(VX_Task_RotateBuffer, rotateRows<false>, h, Split::Blocks);

    memcpy(dst, work, bytes);
    free(work);
    return VX_SUCCESS;
}

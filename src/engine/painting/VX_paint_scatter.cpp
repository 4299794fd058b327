// Pointillism and dissolve: multi-pass filters in which every pixel takes on
// part of another pixel's colour, the most vivid neighbour or a seeded random
// one. Each pass reads one buffer and writes the other, so the stripes of a
// pass never see each other's results.
#include "VX_calc_paint.h"

#include "VX_message.h"
#include "VX_settings.h"
#include "geometry/VX_geo_frame.h"
#include "image/VX_blur.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

constexpr int kMaxPasses = 50;
// Dissolve cuts its rows into this many bands whatever the thread count, one random stream each.
constexpr int kBands = 16;
constexpr int kDissolveSeed = 305419896;
constexpr int kMaxRenewals = 100;

struct ScatterRecord {
    VX_PixelFrame px;       // source, destination, layer and shapes of the final blend
    const uint16_t* in;     // the pass input
    uint16_t* out;          // the pass output
    const uint16_t* map;    // pointillism: vividness per pixel
    const uint16_t* effect; // the finished effect the blend reads
    int k;                  // share of the pixel's own colour, out of 256
    int wr, wg, wb;         // luminance weights, 14-bit fixed point
};

TaskFuncParams TaskParams;
ScatterRecord TaskParamsV;

const ScatterRecord& rec(const TaskFuncParams& tp) { return *static_cast<const ScatterRecord*>(tp.paramsv); }

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Owned = std::unique_ptr<T, FreeDeleter>;

template <class T> Owned<T> take(size_t count) { return Owned<T>(static_cast<T*>(std::malloc(count * sizeof(T)))); }

void progress(float fraction) { C_AddMessage(category, progressstart + progressdelta * fraction); }

// Mixes the other pixel `o` with the pixel's own `s` by k / 256.
inline void mix(uint16_t* out, const uint16_t* o, const uint16_t* s, int k)
{
    for (int c = 0; c < 3; ++c)
        out[c] = uint16_t((int(o[c]) * (256 - k) + k * int(s[c])) >> 8);
}

// ---------------------------------------------------------------- pointillism

// Half the luminance plus half the colourfulness.
void VX_TaskPreSat_calcPixelPointilize(TaskFuncParams tp)
{
    const ScatterRecord& r = rec(tp);
    const size_t w = size_t(r.px.width);
    const uint16_t* s = r.px.source + size_t(tp.y0) * w * 3;
    uint16_t* m = const_cast<uint16_t*>(r.map);
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i, s += 3) {
        const int64_t lum = (int64_t(r.wr) * s[0] + int64_t(r.wg) * s[1] + int64_t(r.wb) * s[2]) >> 15;
        const int spread = (std::max({s[0], s[1], s[2]}) - std::min({s[0], s[1], s[2]})) >> 1;
        m[i] = uint16_t(std::clamp<int64_t>(lum + spread, 0, 65535));
    }
}

void VX_Task_calcPixelPointilize(TaskFuncParams tp)
{
    const ScatterRecord& r = rec(tp);
    const int w = r.px.width, h = r.px.height;
    static constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
    static constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t row = size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            const size_t i = row + size_t(x);
            const uint16_t* own = r.in + i * 3;
            uint16_t* out = r.out + i * 3;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                std::memcpy(out, own, 6);
                continue;
            }
            size_t best = i;
            uint16_t top = r.map[i];
            for (int n = 0; n < 8; ++n) {
                const size_t j = size_t(y + kDy[n]) * size_t(w) + size_t(x + kDx[n]);
                if (r.map[j] > top) {
                    top = r.map[j];
                    best = j;
                }
            }
            mix(out, r.in + best * 3, own, r.k);
        }
    }
}

// The effect blended with the source by layer method, opacity and region shapes.
void blendEffect(const TaskFuncParams& tp)
{
    const ScatterRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return VX_pixelIn(r.effect + px.i); });
}

void VX_Taskblend_calcPixelPointilize(TaskFuncParams tp) { blendEffect(tp); }

// ---------------------------------------------------------------- dissolve

void VX_Task_calcPixelDissolve(TaskFuncParams tp)
{
    const ScatterRecord& r = rec(tp);
    static constexpr int kOffset[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const int w = r.px.width, h = r.px.height;
    uint32_t s = uint32_t(VX_arrayrandomseed[tp.band]);
    for (int y = tp.y0; y < tp.y1; ++y) {
        for (int x = 0; x < w; ++x) {
            s = s * 214013u + 2531011u;
            const int dx = kOffset[(s >> 16) & 7];
            s = s * 214013u + 2531011u;
            const int dy = kOffset[(s >> 16) & 7];
            const int xs = std::min(std::max(x + dx, 0), w - 1);
            const int ys = std::min(std::max(y + dy, 0), h - 1);
            const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
            const uint16_t* other = r.in + (size_t(ys) * size_t(w) + size_t(xs)) * 3;
            if (r.k == 0)
                std::memcpy(r.out + i, other, 6);
            else
                mix(r.out + i, other, r.in + i, r.k);
        }
    }
}

void VX_Taskblend_calcPixelDissolve(TaskFuncParams tp) { blendEffect(tp); }

// The sixteen fixed bands, each told its number, then one wait.
void runBands(VX_TaskFunc task, int height)
{
    TaskParams = VX_PixelFrameTask(TaskParamsV.px.params, &TaskParamsV);
    int start = 0;
    for (int j = 0; j < kBands; ++j) {
        const int end = std::min(height, int(int64_t(j + 1) * height / kBands));
        if (end > start) {
            TaskParams.y0 = start;
            TaskParams.y1 = end;
            TaskParams.band = j;
            TaskParams.bands = kBands;
            C_AddTask(task, TaskParams);
        }
        start = std::max(start, end);
    }
    C_WaitTasks();
}

// Thread count x multiplier stripes over all rows, then one wait.
void runStripes(VX_TaskFunc task, int height)
{
    TaskParams = VX_PixelFrameTask(TaskParamsV.px.params, &TaskParamsV);
    VX_RunPreparationPass(task, TaskParams, height);
}

// A pass count trunc(1 + 49 x scaled control), held to 1..50.
int passCount(float scaled) { return std::clamp(VX_truncToInt(1.0f + scaled * 49.0f), 1, kMaxPasses); }

// Starts a run on the frame: arguments checked, layer row read, no scratch.
bool begin(const char* kernel, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           VX_Params* params, int& status)
{
    ScatterRecord& r = TaskParamsV;
    r = ScatterRecord{};
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0) {
        status = check == 1 ? VX_SUCCESS : check;
        return false;
    }
    VX_PixelFrameBegin(r.px, kernel, int(width), int(height), source, destination, params);
    return true;
}

// Region shapes, then the blend of the effect in `result` or its plain copy.
void finish(const uint16_t* result, void (*run)(VX_TaskFunc, int), VX_TaskFunc blend)
{
    ScatterRecord& r = TaskParamsV;
    VX_PixelFramePrepareShapes(r.px);
    r.effect = result;
    r.px.output = r.px.destination;
    if (r.px.full)
        run(blend, r.px.height);
    else
        std::memcpy(r.px.destination, result, size_t(r.px.width) * size_t(r.px.height) * 6);
    progress(1.0f);
}

} // namespace

int VX_calcPixelPointilize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    int status = VX_SUCCESS;
    if (!begin("VX_calcPixelPointilize", width, height, source, destination, params, status))
        return status;
    ScatterRecord& r = TaskParamsV;
    const size_t pixels = size_t(width) * size_t(height);
    Owned<uint16_t> map = take<uint16_t>(pixels), a = take<uint16_t>(pixels * 3), b = take<uint16_t>(pixels * 3);
    if (!map || !a || !b)
        return VX_OUTOFMEMORY;
    const float psf = params->previewscalingfactor;
    const int n = passCount(params->p[0][0] * psf * psf);
    r.k = std::clamp(VX_truncToInt(256.0f * 0.98f * std::pow(params->p[1][0], 0.9f)), 0, 256);
    r.wr = VX_truncToInt(params->lumr * 16384.0f);
    r.wg = VX_truncToInt(params->lumg * 16384.0f);
    r.wb = VX_truncToInt(params->lumb * 16384.0f);
    r.map = map.get();
    runStripes(VX_TaskPreSat_calcPixelPointilize, int(height));
    // Without its work buffer the blur leaves the map as it is, which still works.
    VX_MT_BlurUnsignedShortBufferKernelSize(2, 2, int(width), int(height), map.get(), map.get(), 2, 2);

    for (int i = 0; i < n; ++i) {
        r.in = i == 0 ? source : (i % 2 ? b.get() : a.get());
        r.out = i % 2 ? a.get() : b.get();
        runStripes(VX_Task_calcPixelPointilize, int(height));
        if (i % 8 == 0)
            progress(float(i + 1) * 0.9f / float(n));
    }
    finish(n % 2 ? b.get() : a.get(), runStripes, VX_Taskblend_calcPixelPointilize);
    return VX_SUCCESS;
}

int VX_calcPixelDissolve(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    int status = VX_SUCCESS;
    if (!begin("VX_calcPixelDissolve", width, height, source, destination, params, status))
        return status;
    ScatterRecord& r = TaskParamsV;
    const size_t pixels = size_t(width) * size_t(height);
    Owned<uint16_t> a = take<uint16_t>(pixels * 3), b = take<uint16_t>(pixels * 3);
    if (!a || !b)
        return VX_OUTOFMEMORY;
    const int n = passCount(params->p[0][0] * params->previewscalingfactor);
    const int renewals = std::clamp(VX_truncToInt(100.0f * params->p[1][0]), 0, kMaxRenewals);
    r.k = std::clamp(VX_truncToInt(256.0f * 0.25f * params->p[2][0]), 0, 256);

    VX_UI_SetRandomSeed(kDissolveSeed);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < kBands; ++j) {
            int hi = VX_rand(), lo = VX_rand();
            VX_UI_SetArrayRandomSeed(j, int(uint32_t(hi & 0x7fff) << 16) + (lo & 0x7fff));
            for (int m = 0; m < renewals; ++m) {
                hi = VX_ArrayRand(j), lo = VX_ArrayRand(j);
                VX_UI_SetArrayRandomSeed(j, int(uint32_t(hi & 0x7fff) << 16) + (lo & 0x7fff));
            }
        }
        r.in = i == 0 ? source : (i % 2 ? b.get() : a.get());
        r.out = i % 2 ? a.get() : b.get();
        runBands(VX_Task_calcPixelDissolve, int(height));
        progress(float(i + 1) * 0.9f / float(n));
    }
    finish(n % 2 ? b.get() : a.get(), runBands, VX_Taskblend_calcPixelDissolve);
    return VX_SUCCESS;
}

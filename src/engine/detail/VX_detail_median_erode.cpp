// Erode and dilate: each iteration moves a pixel toward the weighted mean of
// the darker (erode) or brighter (dilate) pixels of its 3 x 3 neighbourhood,
// by the intensity curve at its luminance; repeated, dark or bright areas
// spread by about one pixel per iteration.
#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_median.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int kWeightSide = 41; // the weight table's side; only its 3 x 3 core is non-zero
constexpr int kWeightCentre = 20;

struct ErodeV : VX_LocalTaskV {
    float sharpness = 0.0f; // c = 0.98 t
    float weights[kWeightSide * kWeightSide] = {};
    const uint16_t* result = nullptr; // the merge task's third picture
};

TaskFuncParams TaskParams;
ErodeV TaskParamsV;

const ErodeV& rec(const TaskFuncParams& t)
{
    return static_cast<const ErodeV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

constexpr int kSplineRow = 2;
constexpr int kComboRow = 3;
constexpr int kGeometryRow = 4;
// Rows per band of an iteration block (the main pass has 64).
constexpr int kIterationBlockRows = 16;

enum class Morph { Erode, Dilate };

template <Morph K> void iterationRows(TaskFuncParams t)
{
    const ErodeV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    const bool panorama = v.panorama;
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* c = v.source + 3 * i;
            const float C[3] = {float(c[0]), float(c[1]), float(c[2])};
            const float L = p->lumr * C[0] + p->lumg * C[1] + p->lumb * C[2];
            // Q held to the curve's range whatever the luminance weights sum to.
            const int Q = L > 0.0f ? (L < 65535.0f ? int(L) : 65535) : 0;
            // Sums of the weighted differences to the pixel: the same mean as the
            // weighted sum of the colours, but an even neighbourhood gives exactly 0.
            float W = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
            for (int dy = -1; dy <= 1; ++dy) {
                const int yn = y + dy;
                if (yn < 0 || yn >= v.height)
                    continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    int xn = x + dx;
                    if (xn < 0 || xn >= v.width) {
                        if (!panorama)
                            continue;
                        xn = xn < 0 ? xn + v.width : xn - v.width;
                    }
                    const size_t n = size_t(yn) * w + size_t(xn);
                    const int ln = v.lumpic[n];
                    if (K == Morph::Erode ? !(ln < Q) : !(ln > Q))
                        continue;
                    const float wt = v.weights[(kWeightCentre + dy) * kWeightSide + kWeightCentre + dx];
                    const uint16_t* cn = v.source + 3 * n;
                    W += wt;
                    S[0] += wt * (float(cn[0]) - C[0]);
                    S[1] += wt * (float(cn[1]) - C[1]);
                    S[2] += wt * (float(cn[2]) - C[2]);
                }
            }
            uint16_t* out = v.dest + 3 * i;
            if (W > 0.0f) {
                const float T = VX_temp2_table[Q];
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = VX_LocalTo16(C[ch] + S[ch] * (T / W));
            } else {
                out[0] = c[0], out[1] = c[1], out[2] = c[2];
            }
        }
}

void mergeRows(TaskFuncParams t)
{
    const ErodeV& v = rec(t);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i,
                              [&](float3) { return VX_LocalFloat3(v.result + i); });
        }
}

// An iteration over row bands in blocks of 16 rows per band (band ends as in
// the main pass), waiting after each block, without progress messages.
void runIteration(VX_TaskFunc task, TaskFuncParams& tp, int height)
{
    const int N = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    const int blocks = std::max(1, int(float(height) / float(VX_idealThreadCount * kIterationBlockRows)));
    tp.y0 = 0;
    for (int b = 0; b < blocks; ++b) {
        const float base = float(height) * (float(b) / float(blocks));
        for (int j = 1; j <= N; ++j) {
            tp.y1 = std::min(height, int(float(j) * float(height) / float(N * blocks) + base));
            // The float sum can fall just short of the end: the last band always closes the range.
            if (b == blocks - 1 && j == N)
                tp.y1 = height;
            if (tp.y1 > tp.y0) {
                C_AddTask(task, tp);
                tp.y0 = tp.y1;
            }
        }
        C_WaitTasks();
    }
}

struct Buffers {
    uint16_t* lum = nullptr;
    uint16_t* work = nullptr;
    ~Buffers()
    {
        std::free(lum);
        std::free(work);
    }
};

int runMorph(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params,
             VX_TaskFunc curveTask, VX_TaskFunc lumTask, VX_TaskFunc iterTask, VX_TaskFunc mergeTask)
{
    ErodeV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    v = ErodeV{};
    v.width = w;
    v.height = h;
    v.kernelsize = 1;

    const int n = VX_ErodeIterations(params->p[0][0]);
    v.sharpness = 0.98f * VX_LocalSlider(params->p[1][0]);
    const float d = (2.0f * v.sharpness + 1.0f) * 0.5f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v.weights[(kWeightCentre + dy) * kWeightSide + kWeightCentre + dx] =
                expf(-float(dx * dx + dy * dy) * d) * VX_LOCAL_INV65535;

    Buffers b;
    b.lum = static_cast<uint16_t*>(std::malloc(bytes / 3));
    b.work = b.lum ? static_cast<uint16_t*>(std::malloc(bytes)) : nullptr;
    auto* result = b.work ? static_cast<uint16_t*>(VX_UpdateBuffer(bytes)) : nullptr;
    if (!result)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(w, h, kGeometryRow, params);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(curveTask, TaskParams, 65536);
    std::memcpy(b.work, source, bytes);

    v.panorama = VX_UI_GetPanoramaMode() == 1;
    v.lumpic = b.lum;
    for (int i = 0; i < n; ++i) {
        v.source = b.work;
        VX_RunPreparationPass(lumTask, TaskParams, h);
        v.dest = result;
        runIteration(iterTask, TaskParams, h);
        if (i < n - 1)
            std::memcpy(b.work, result, bytes);
        C_AddMessage(category, progressstart + float(i + 1) / float(n) * progressdelta);
    }

    VX_LocalReadCombo(v, params, kComboRow);
    v.geometryRow = kGeometryRow;
    if (VX_LocalUsesFullTask(v, params)) {
        v.source = source;
        v.dest = destination;
        v.result = result;
        VX_RunMainPass(mergeTask, TaskParams, h, 0);
    } else {
        VX_LocalCopyResult(destination, result, bytes);
    }
    return VX_SUCCESS;
}

} // namespace

int VX_ErodeIterations(float p0)
{
    const float n = 9.0f * p0 + 1.01f;
    // Without a catalogue entry the control has no fixed range: at least one
    // iteration (none would leave the result undefined), and a bounded count.
    return n >= 1.0f ? int(std::min(n, 1000.0f)) : 1;
}

void VX_TaskPre1_calcPixelErode(TaskFuncParams t) { VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1); }
void VX_TaskPre2_calcPixelErode(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_Task_calcPixelErodeReduced(TaskFuncParams t) { iterationRows<Morph::Erode>(t); }
void VX_TaskLayer_calcPixelErode(TaskFuncParams t) { mergeRows(t); }
void VX_TaskPre1_calcPixelDilate(TaskFuncParams t) { VX_LocalSplineTable(t.params, kSplineRow, t.y0, t.y1); }
void VX_TaskPre2_calcPixelDilate(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_Task_calcPixelDilateReduced(TaskFuncParams t) { iterationRows<Morph::Dilate>(t); }
void VX_TaskLayer_calcPixelDilate(TaskFuncParams t) { mergeRows(t); }

int VX_calcPixelErode(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned,
                      unsigned, VX_Params* params)
{
    return runMorph(width, height, source, destination, params, VX_TaskPre1_calcPixelErode, VX_TaskPre2_calcPixelErode,
                    VX_Task_calcPixelErodeReduced, VX_TaskLayer_calcPixelErode);
}

int VX_calcPixelDilate(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned,
                       unsigned, VX_Params* params)
{
    return runMorph(width, height, source, destination, params, VX_TaskPre1_calcPixelDilate,
                    VX_TaskPre2_calcPixelDilate, VX_Task_calcPixelDilateReduced, VX_TaskLayer_calcPixelDilate);
}

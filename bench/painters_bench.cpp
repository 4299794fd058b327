// Region painting, polygons and chalk on a 24-megapixel 16-bit photograph,
// against a plain copy of the same memory; each run also reports the peak
// resident memory of the process after it.
#include "VX_buffers.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kPaperSlot = 510;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

std::unique_ptr<VX_Params> block(int layerRow)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

// Peak resident memory of the process in MB (VmHWM), 0 when unknown.
double peakMB()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

void runWithPeak(benchmark::State& state, const char* name, VX_Params* p)
{
    benchRunKernel(state, name, kW, kH, picture(), p);
    state.counters["peak_MB"] = peakMB();
}

void BM_PaintersCopyPicture(benchmark::State& state)
{
    benchCopyPicture(state, picture());
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_PaintersCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Step limit 1000 x 0.5^1.2 + 1 = 436, tolerance 3 % of the range.
void BM_Painting(benchmark::State& state)
{
    auto p = block(2);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.05f;
    runWithPeak(state, "VX_calcPixelPainting", p.get());
}
BENCHMARK(BM_Painting)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Edge radius 10, a 100-cell grid, structure, borders, a light merge and the wax pass.
void BM_Polygonize(benchmark::State& state)
{
    auto p = block(8);
    p->p[0][0] = 0.2f, p->p[1][0] = 0.7f, p->p[2][0] = 0.3f, p->p[3][0] = 0.0f, p->p[4][0] = 0.5f;
    p->p[5][0] = 0.3f, p->p[6][0] = 0.05f;
    VX_setKernelSuperquadricTable(10, p.get());
    runWithPeak(state, "VX_calcPixelPolygonize", p.get());
}
BENCHMARK(BM_Polygonize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Middle detail threshold and stroke length on a 512 x 512 paper.
void BM_ChalkPaint(benchmark::State& state)
{
    VX_UI_AllocTextureData(kPaperSlot, 512, 512, 3, 0);
    auto* paper = static_cast<uint8_t*>(VX_UI_GetTexturePointer(kPaperSlot));
    for (size_t i = 0; paper && i < size_t(512) * 512 * 3; ++i)
        paper[i] = uint8_t(96 + (i * 2654435761u >> 24) % 160);
    auto p = block(6);
    p->p[1][0] = 0.5f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f, p->p[4][0] = 0.3f;
    p->p[5][2] = 0.1f, p->p[5][3] = 0.15f, p->p[5][4] = 0.12f;
    runWithPeak(state, "VX_calcPixelChalkPaint", p.get());
    VX_UI_FreeTextureData(kPaperSlot);
}
BENCHMARK(BM_ChalkPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

// The neighbourhood filters on a 24-megapixel 16-bit picture (a real scene): edge-preserving
// smoothing at a small and a medium radius (full task and split reduced task),
// the min-max de-noise, soft contrast, highlight recovery and the local contrast,
// against a plain copy of the same memory.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "bench_common.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

// The middle venice exposure scaled up to the benchmark size.
const std::vector<uint16_t>& picture() { return benchScene24MP(); }

std::unique_ptr<VX_Params> hostBlock(float radius)
{
    auto p = benchHostBlock();
    p->p[0][0] = radius;
    VX_setKernelSuperquadricTable(std::max(1, int(500.0f * radius)), p.get());
    return p;
}

void runKernel(benchmark::State& state, const char* name, VX_Params* p)
{
    benchRunKernel(state, name, kW, kH, picture(), p);
}

void BM_CopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): radius in thousandths; range(1): 1 for the full task (opacity 99 %), 0 for the split task.
void BM_ImageSmooth(benchmark::State& state)
{
    auto p = hostBlock(float(state.range(0)) * 0.001f);
    p->p[1][0] = 0.25f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = state.range(1) ? 99.0f : 100.0f;
    runKernel(state, "VX_calcPixelImageSmooth", p.get());
}
BENCHMARK(BM_ImageSmooth)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_DeNoiseMinMax(benchmark::State& state)
{
    auto p = hostBlock(0.5f);
    benchFlatSpline(*p, 1);
    p->p[2][1] = 100.0f;
    runKernel(state, "VX_calcPixelDeNoiseMinMax", p.get());
}
BENCHMARK(BM_DeNoiseMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();

// Soft contrast at the default settings (reduced task; the filter rewrites the destination).
void BM_SoftContrast(benchmark::State& state)
{
    auto p = hostBlock(0.75f);
    p->p[1][0] = 0.375f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    runKernel(state, "VX_calcPixelSoftContrast", p.get());
}
BENCHMARK(BM_SoftContrast)->Unit(benchmark::kMillisecond)->UseRealTime();

// Highlight recovery at the default settings: four passes with their map blurs.
void BM_HighlightRecover(benchmark::State& state)
{
    auto p = hostBlock(0.5f);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    runKernel(state, "VX_calcPixelHighlightRecover", p.get());
}
BENCHMARK(BM_HighlightRecover)->Unit(benchmark::kMillisecond)->UseRealTime();

// Local contrast at radius 0.1 and 0.5 (range(0) in thousandths), split reduced task.
void BM_LocalContrast(benchmark::State& state)
{
    auto p = hostBlock(float(state.range(0)) * 0.001f);
    p->p[1][0] = 0.5f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    runKernel(state, "VX_calcPixelLocalContrast", p.get());
}
BENCHMARK(BM_LocalContrast)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

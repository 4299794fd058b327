// The bilateral de-noise and the edge enhancer on a 24-megapixel 16-bit
// picture (a real scene): the variance de-noise at radius 50 and the edge
// enhancer at the radius slider's end (full and split task), against a plain
// copy of the same memory.
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

// A block as the kernel host hands it: radius slider p0, its kernel rows built
// for `scale` x p0, a flat spline in `splineRow` and a plain layer row after it.
std::unique_ptr<VX_Params> hostBlock(float p0, float scale, int splineRow)
{
    auto p = benchHostBlock();
    p->p[0][0] = p0;
    benchFlatSpline(*p, splineRow);
    p->p[splineRow + 1][1] = 100.0f;
    VX_setKernelSuperquadricTable(std::max(1, int(scale * p0)), p.get());
    return p;
}

void runKernel(benchmark::State& state, const char* name, VX_Params* p)
{
    benchRunKernel(state, name, kW, kH, picture(), p);
}

void BM_BilateralCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_BilateralCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Variance de-noise at radius 50 (slider 1), split task.
void BM_DeNoiseVariance(benchmark::State& state)
{
    auto p = hostBlock(1.0f, 50.0f, 2);
    p->p[1][0] = 0.5f;
    runKernel(state, "VX_calcPixelDeNoiseVariance", p.get());
}
BENCHMARK(BM_DeNoiseVariance)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Edge enhancer at the radius slider's end; range(0): 1 for the full task (opacity 99 %), 0 for the split task.
void BM_Enhance(benchmark::State& state)
{
    auto p = hostBlock(1.0f, 500.0f, 3);
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.1f;
    p->p[4][1] = state.range(0) ? 99.0f : 100.0f;
    runKernel(state, "VX_calcPixelEnhance", p.get());
}
BENCHMARK(BM_Enhance)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

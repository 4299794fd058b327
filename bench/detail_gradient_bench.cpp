// Gradient sharpen, gradient HD sharpen and soften, directional sharpen and
// the colour noise and banding removal on a 24-megapixel 16-bit picture (a
// real scene), against a plain copy of the same memory.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

std::unique_ptr<VX_Params> hostBlock(int kernelRadius)
{
    auto p = benchHostBlock();
    VX_setKernelSuperquadricTable(std::max(1, kernelRadius), p.get());
    return p;
}

void BM_CopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Gradient sharpen at the host's kernel size 25: radius 0.5, strength 0.5.
void BM_GradientSharpen(benchmark::State& state)
{
    auto p = hostBlock(25);
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.01f;
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[6][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelGradientSharpen", kW, kH, picture(), p.get());
}
BENCHMARK(BM_GradientSharpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Gradient HD sharpen and soften at window radius 10 (range(0) = 1 for soften).
void BM_GradientBlend(benchmark::State& state)
{
    auto p = hostBlock(10);
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.8f;
    benchFlatSpline(*p, 4);
    p->p[5][1] = 100.0f;
    benchRunKernel(state, state.range(0) ? "VX_calcPixelGradientSoften" : "VX_calcPixelGradientHDSharpen", kW, kH,
                   picture(), p.get());
}
BENCHMARK(BM_GradientBlend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Directional sharpen along a diagonal whose line takes the full budget of 500 samples.
void BM_DirSharpen(benchmark::State& state)
{
    auto p = hostBlock(1);
    p->p[0][0] = 0.7f;
    p->p[1][0] = 0.1f;
    p->p[1][1] = 0.1f;
    p->p[1][2] = 0.5f;
    p->p[1][3] = 0.5f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelDirSharpen", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DirSharpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Colour noise removal at its largest radius (16, step 4) and banding removal at radius 10.
void BM_DeNoiseColor(benchmark::State& state)
{
    auto p = hostBlock(16);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 1.0f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelDeNoiseColor", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseColor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_DeNoiseBanding(benchmark::State& state)
{
    auto p = hostBlock(10);
    p->p[0][0] = 0.02f;
    p->p[1][0] = 0.5f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelDeNoiseBanding", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseBanding)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

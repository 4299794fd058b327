// The point-spread kernel sharpeners on a 24-megapixel 16-bit picture (a real
// scene) at 15 kernel sizes (first size 50, ratio 0.8): the luminance form
// and the per-channel form, against a plain copy of the same memory.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

// 15 sizes from 50 down: size slider 1, ratio slider 1 (0.8), the middle of the other sliders.
std::unique_ptr<VX_Params> psfBlock()
{
    auto p = benchHostBlock();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.3f;
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[7][1] = 100.0f;
    return p;
}

void BM_DetailKernelCopy(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_DetailKernelCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KernelSharpen15Scales(benchmark::State& state)
{
    auto p = psfBlock();
    benchRunKernel(state, "VX_calcPixelKernelSharpen", kW, kH, picture(), p.get());
}
BENCHMARK(BM_KernelSharpen15Scales)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_KernelRGBSharpen15Sizes(benchmark::State& state)
{
    auto p = psfBlock();
    benchRunKernel(state, "VX_calcPixelKernelRGBSharpen", kW, kH, picture(), p.get());
}
BENCHMARK(BM_KernelRGBSharpen15Sizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

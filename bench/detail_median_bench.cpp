// The median de-noise, the artefact removal (both stages, and the sequential
// second stage alone) and ten erosions on a 24-megapixel 16-bit picture (a real
// scene), against a plain copy of the same memory.
#include "VX_calccl.h"
#include "bench_common.h"
#include "detail/VX_calc_detail_median.h"
#include "kernelthreads.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

std::unique_ptr<VX_Params> block()
{
    auto p = benchHostBlock();
    return p;
}

void BM_MedianCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_MedianCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Median at its catalogue default (reduced task).
void BM_DeNoiseMedian(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    benchFlatSpline(*p, 1);
    p->p[2][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelDeNoiseMedian", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseMedian)->Unit(benchmark::kMillisecond)->UseRealTime();

// Artefact removal with reach 0.5 (five levels) and 14 output levels.
void BM_RemoveArtifacts(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelRemoveArtifacts", kW, kH, picture(), p.get());
}
BENCHMARK(BM_RemoveArtifacts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The second stage alone: one thread in scan order over an even flatness map.
void BM_RemoveArtifactsQuantise(benchmark::State& state)
{
    auto p = block();
    p->p[2][0] = 1.0f;
    p->p[3][1] = 100.0f;
    std::vector<uint16_t> pic = picture();
    std::vector<uint16_t> smoothed = picture();
    const std::vector<uint16_t> flat(size_t(kW) * kH, 65535);
    const VX_EngineLock lock(VX_EngineMutex());
    for (auto _ : state) {
        VX_RemoveArtifactsQuantise(kW, kH, pic.data(), smoothed.data(), flat.data(), p.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_RemoveArtifactsQuantise)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten erosions (iteration control 1).
void BM_ErodeTen(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    benchFlatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelErode", kW, kH, picture(), p.get());
}
BENCHMARK(BM_ErodeTen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

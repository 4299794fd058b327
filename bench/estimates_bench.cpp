// The multi-kernel noise estimate and the structure detection on a 6000 x 4000
// picture, against a plain copy of the same memory.
#include "VX_calc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{

// Measures the noise estimate and the structure detection on one generated picture that is built
// on first use and then only read. The benchmark argument picks the kernel value or the detection
// type, and a memcpy of the same picture gives the scale to judge them by.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    // The samples depend on nothing but their index, so each run measures the same picture.
    static std::vector<uint16_t> pic = [] {
        std::vector<uint16_t> p(size_t(kW) * kH * 3);
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = uint16_t(30000 + ((i * 2654435761u) >> 22));
        return p;
    }();
    return pic;
}

void BM_NoisePlainCopy(benchmark::State& state)
{
    const auto& src = picture();
    // Allocated and zero-filled before the loop, which keeps that cost out of the copy's time.
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

void BM_MultiKernelNoiseEstimate(benchmark::State& state)
{
    const auto& src = picture();
    const int kernel = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(VX_MT_CalcOptimizeDeNoiseValue(kW, kH, src.data(), 1, kernel));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

void BM_StructureDetection(benchmark::State& state)
{
    const auto& src = picture();
    const int type = int(state.range(0));
    // Four single-channel masks of 24,000,000 samples each, sized up front because the detection
    // gets bare pointers.
    std::vector<uint16_t> masks[4];
    for (auto& m : masks)
        m.resize(size_t(kW) * kH);
    for (auto _ : state) {
        VX_calcStructureDetection(type, src.data(), nullptr, kW, kH, masks[0].data(), 0.2f, masks[1].data(),
                                  masks[2].data(), masks[3].data());
        benchmark::ClobberMemory();
    }
    // Counts the 144 MB of picture read, not the masks.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

} // namespace

BENCHMARK(BM_NoisePlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiKernelNoiseEstimate)->Arg(3)->Arg(5)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureDetection)->Arg(1)->Arg(9)->Unit(benchmark::kMillisecond);

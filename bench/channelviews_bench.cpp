// HSL blends (types 0 and 4) and the difference view on a 24-megapixel 16-bit
// picture, in place, against a plain copy of the same memory.
#include "VX_calc.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr size_t kValues = size_t(kW) * kH * 3;

struct Pictures {
    std::vector<uint16_t> colour = benchNoisePicture(kW, kH, 1);
    std::vector<uint16_t> target = benchNoisePicture(kW, kH, 2);
    std::vector<uint16_t> work = std::vector<uint16_t>(kValues);
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

void BM_ChannelViewsPlainCopy(benchmark::State& state)
{
    auto& pic = pictures();
    for (auto _ : state) {
        std::memcpy(pic.work.data(), pic.target.data(), kValues * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValues * sizeof(uint16_t)));
}
BENCHMARK(BM_ChannelViewsPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: the blend type. Each run blends into a fresh copy of the target (the copy is included).
void BM_HslBlend(benchmark::State& state)
{
    auto& pic = pictures();
    useAllThreads();
    for (auto _ : state) {
        std::memcpy(pic.work.data(), pic.target.data(), kValues * sizeof(uint16_t));
        VX_UI_HslBlend(kW, kH, pic.colour.data(), pic.work.data(), int(state.range(0)), 0.8f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_HslBlend)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Curve table and main pass, on a fresh copy of the first picture (the copy is included).
void BM_ChannelConvertDifference(benchmark::State& state)
{
    auto& pic = pictures();
    useAllThreads();
    for (auto _ : state) {
        std::memcpy(pic.work.data(), pic.target.data(), kValues * sizeof(uint16_t));
        VX_UI_ChannelConvertDifference(pic.work.data(), pic.colour.data(), kW, kH, 0.6f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_ChannelConvertDifference)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

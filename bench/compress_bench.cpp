// The side-file buffer transform with the DCT stage on a 6000 x 4000 picture,
// against a plain copy of the same memory.
#include "VX_calc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{

// Times encoding and decoding of a synthetic 16-bit RGB picture, both done in a single buffer that
// is overwritten. The source picture is built once and stays constant; each benchmark works on its
// own copy, and the decode benchmark first encodes its input with the flags under test. Rates
// count 6000 x 4000 x 3 x 2 = 144,000,000 bytes per run, so they compare directly.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<unsigned short>& source()
{
    static std::vector<unsigned short> pic = [] {
        std::vector<unsigned short> p(size_t(kW) * kH * 3);
        // With a 64-bit size_t the cast keeps bits 20 to 35 of the product: i = 1 gives 2531, i =
        // 2 gives 5062.
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = (unsigned short)((i * 2654435761u) >> 20);
        return p;
    }();
    return pic;
}

void BM_PlainCopy(benchmark::State& state)
{
    const auto& src = source();
    std::vector<unsigned short> pic(src.size());
    for (auto _ : state) {
        std::memcpy(pic.data(), src.data(), src.size() * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

void BM_ConvertToCompress(benchmark::State& state)
{
    const int flags = int(state.range(0));
    const auto& src = source();
    std::vector<unsigned short> pic(src.size());
    for (auto _ : state) {
        // The transform overwrites its input, so the source is restored before each run, with the
        // timer stopped to keep that copy out of the figure.
        state.PauseTiming();
        std::memcpy(pic.data(), src.data(), src.size() * 2);
        state.ResumeTiming();
        VX_UI_ConvertToCompress(pic.data(), kW, kH, flags);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

void BM_ConvertFromCompress(benchmark::State& state)
{
    const int flags = int(state.range(0));
    std::vector<unsigned short> encoded = source();
    // Encoded once before the timed loop; the flags must match those of the decode below.
    VX_UI_ConvertToCompress(encoded.data(), kW, kH, flags);
    std::vector<unsigned short> pic(encoded.size());
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(pic.data(), encoded.data(), encoded.size() * 2);
        state.ResumeTiming();
        VX_UI_ConvertFromCompress(pic.data(), kW, kH, flags);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(encoded.size() * 2));
}

} // namespace

BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertToCompress)->Arg(8)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertFromCompress)->Arg(8)->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);

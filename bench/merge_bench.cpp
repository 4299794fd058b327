// The whole merge road (weight maps, normalisation, weight-map blur, fusion)
// for three exposures of 6000 x 3000, against one plain copy of the same
// memory (the three pictures) for the memory-bandwidth scale.
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "bench_common.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Times a three-exposure merge and a plain memcpy of the same three pictures, so that the merge
// can be read against raw memory speed. Both benchmarks take their input from one set of
// exposures, built on first use and kept until the program ends. The merge run lends the engine
// pointers to that set, to its own weight maps and to a result buffer, then calls it in the timed
// loop. Both report 3 x 18,000,000 x 6 = 324,000,000 bytes per iteration, so their rates compare
// directly.
constexpr int kW = 6000;
constexpr int kH = 3000;
constexpr size_t kPixels = size_t(kW) * kH;

// The venice bracket scaled up to the benchmark size.
struct Exposures {
    std::vector<std::vector<uint16_t>> pics;
    Exposures()
    {
        // The last argument becomes 5000, 25000 and 45000; at i = 4 it would reach 85000 and wrap
        // in 16 bits.
        for (int i = 0; i < 3; ++i)
            pics.push_back(benchBracketExposure("venice-aligned", i, kW, kH, uint16_t(20000 * i + 5000)));
    }
};

Exposures& exposures()
{
    static Exposures e;
    return e;
}

void BM_CopyThreeExposures(benchmark::State& state)
{
    // Fetched ahead of the loop, so building the pictures on first use is not timed.
    auto& e = exposures();
    std::vector<uint16_t> dst(kPixels * 3);
    for (auto _ : state) {
        for (const auto& p : e.pics)
            memcpy(dst.data(), p.data(), p.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(3 * kPixels * 6));
}
BENCHMARK(BM_CopyThreeExposures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MergeRoad(benchmark::State& state, const char* kernel)
{
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    // MERGE_LOG only has to exist: an empty value or 0 turns the output on too.
    VX_UI_SetShowExecuteKernelOutput(getenv("MERGE_LOG") ? 1 : 0);
    auto& e = exposures();
    std::vector<std::vector<uint16_t>> weights(3, std::vector<uint16_t>(kPixels));
    std::vector<std::vector<int16_t>> manual(3, std::vector<int16_t>(kPixels, 0));
    std::vector<uint16_t> result(kPixels * 3);
    // Holds bare pointers into the vectors, which must therefore outlive the loop and not be
    // resized.
    VX_HDR_DATA data{};
    data.width = kW;
    data.height = kH;
    for (int i = 0; i < 3; ++i) {
        data.image[i] = e.pics[size_t(i)].data();
        data.weightmap[i] = weights[size_t(i)].data();
        data.manualweightmap[i] = manual[size_t(i)].data();
        data.globalweight[i] = 0.5f;
        data.avgluminance[i] = 0.25f + 0.25f * float(i);
    }
    data.reference = data.image[1];
    data.result = result.data();
    data.previewscalingfactor = 1.0f;
    data.sigmoid = 0.5f;
    for (int r = 0; r < 5; ++r)
        data.p[r][0] = 0.5f;
    for (auto _ : state) {
        VX_UI_mergeSeries(&data, kernel, 0.5f, 0, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(3 * kPixels * 6));
}
BENCHMARK_CAPTURE(BM_MergeRoad, average, "VX_calcPixelHDRaverage")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_MergeRoad, rgbabsdist, "VX_calcPixelFastHDRrgbabsdist")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

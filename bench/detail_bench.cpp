// The Median detail-removal merge on five exposures of 6000 x 4000 (radius 2,
// so two majority passes per map), against one plain copy of the five pictures.
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "bench_common.h"
#include "kernelthreads.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Times the merge of a bracket held in memory for the whole process, so loading and scaling the
// pictures happens once, before the timed loops. The merge gets pointers to these shared pictures
// and to weight maps owned by its benchmark. Both benchmarks report 5 x 144,000,000 = 720,000,000
// bytes per run.
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kCount = 5;
constexpr size_t kPixels = size_t(kW) * kH;

// The park-ghost bracket (a moving block) scaled up to the benchmark size.
struct Exposures {
    std::vector<std::vector<uint16_t>> pics;
    Exposures()
    {
        // Files that cannot be read become flat pictures of 5000, 15000, 25000, 35000 and 45000,
        // so the exposures still differ in brightness.
        for (int i = 0; i < kCount; ++i)
            pics.push_back(benchBracketExposure("park-ghost", i, kW, kH, uint16_t(10000 * i + 5000)));
    }
};

Exposures& exposures()
{
    static Exposures e;
    return e;
}

void BM_CopyFiveExposures(benchmark::State& state)
{
    auto& e = exposures();
    std::vector<uint16_t> dst(kPixels * 3);
    for (auto _ : state) {
        // The five pictures go one after another into the same buffer, which therefore needs room
        // for one only.
        for (const auto& p : e.pics)
            memcpy(dst.data(), p.data(), p.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kCount * kPixels * 6));
}
BENCHMARK(BM_CopyFiveExposures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DetailMedian(benchmark::State& state)
{
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    auto& e = exposures();
    // One 16-bit weight per pixel for each exposure; data keeps raw pointers into these vectors,
    // so they must not be resized or freed before the loop ends.
    std::vector<std::vector<uint16_t>> weights(kCount, std::vector<uint16_t>(kPixels));
    VX_HDR_DATA data{};
    data.width = kW;
    data.height = kH;
    for (int i = 0; i < kCount; ++i) {
        data.image[i] = e.pics[size_t(i)].data();
        data.weightmap[i] = weights[size_t(i)].data();
    }
    // Taken before the loop and held through it, so locking is not part of the time.
    VX_EngineLock lock(VX_EngineMutex());
    for (auto _ : state) {
        VX_calcPixelHDRDetailMedian(&data, 8, 2, kCount, -1, 0.65f, 0.0f, 0.5f);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kCount * kPixels * 6));
}
BENCHMARK(BM_DetailMedian)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

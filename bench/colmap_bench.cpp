// Adaptive luminance colour map on a 6000 x 4000 RGB48 picture: weights only,
// with smoothing, and with smoothing and detail protection. A plain copy of
// the same buffer gives the memory-bandwidth scale.
#include "VX_calc.h"
#include "VX_calc_tm.h"

#include "bench_common.h"
#include "kernelthreads.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <cstring>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> pic = benchNoisePicture(kW, kH, 4711u);
    return pic;
}

void BM_ColmapCopySameBuffer(benchmark::State& state)
{
    const auto& pic = picture();
    std::vector<uint16_t> dst(pic.size());
    for (auto _ : state) {
        memcpy(dst.data(), pic.data(), pic.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_ColmapCopySameBuffer)->Unit(benchmark::kMillisecond);

// Mode bits: 0x100 power 1; 0x2000 smoothing 5 %; 0x20000 detail protection 5 %.
void BM_CalcColmap(benchmark::State& state)
{
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    const int mode = int(state.range(0));
    VX_UI_SetAdaptiveLumPerPixelMode(mode);
    const VX_EngineLock lock(VX_EngineMutex()); // as the operator whose helper this is
    const auto& pic = picture();
    std::vector<uint16_t> colmap(pic.size());
    for (auto _ : state) {
        VX_calcTMcalcColmap(pic.data(), colmap.data(), kW, kH, 6, 6, 1.0f);
        benchmark::ClobberMemory();
    }
    VX_UI_SetAdaptiveLumPerPixelMode(0);
    VX_free_TMcalcColmap();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_CalcColmap)
    ->Arg(0x100)
    ->Arg(0x100 | 0x2000)
    ->Arg(0x100 | 0x2000 | 0x20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

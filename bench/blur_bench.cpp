// Box blur and free rotation of a 6000 x 4000 RGB48 picture. The time per blur pass
// must not grow with the radius; a plain copy of the same buffer gives the
// memory-bandwidth scale.
#include "VX_calc.h"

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

std::vector<uint16_t>& picture()
{
    static std::vector<uint16_t> pic = benchNoisePicture(kW, kH, 12345u);
    return pic;
}

void BM_CopySameBuffer(benchmark::State& state)
{
    auto& pic = picture();
    std::vector<uint16_t> dst(pic.size());
    for (auto _ : state) {
        memcpy(dst.data(), pic.data(), pic.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_CopySameBuffer)->Unit(benchmark::kMillisecond);

// Three passes of the given radius, in place, with a work buffer kept between runs.
void BM_BlurRgb48ThreePasses(benchmark::State& state)
{
    useAllThreads();
    std::vector<uint16_t> pic = picture();
    std::vector<uint16_t> work(pic.size());
    const VX_EngineLock lock(VX_EngineMutex()); // as the operator whose helper this is
    const int radius = int(state.range(0));
    for (auto _ : state) {
        VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(3 * radius, 3, kW, kH, pic.data(), pic.data(), 6, 6,
                                                        work.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_BlurRgb48ThreePasses)->Arg(2)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the member that takes a fresh work buffer per call (first-touch page faults included).
void BM_BlurRgb48ThreePassesAllocating(benchmark::State& state)
{
    useAllThreads();
    std::vector<uint16_t> pic = picture();
    const VX_EngineLock lock(VX_EngineMutex()); // as the operator whose helper this is
    for (auto _ : state) {
        VX_MT_BlurUnsignedShort3BufferKernelSize(150, 3, kW, kH, pic.data(), pic.data(), 6, 6);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_BlurRgb48ThreePassesAllocating)->Unit(benchmark::kMillisecond)->UseRealTime();

// One single-threaded pass on a 16-bit mask, for the radius dependence without the pool.
void BM_BlurMaskSingleThreaded(benchmark::State& state)
{
    static std::vector<uint16_t> mask(size_t(kW) * kH / 4, 30000);
    const int radius = int(state.range(0));
    for (auto _ : state) {
        VX_BlurUnsignedShortBufferKernelSize(radius, 1, kW / 2, kH / 2, mask.data(), mask.data(), 2, 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(mask.size() * 2));
}
BENCHMARK(BM_BlurMaskSingleThreaded)->Arg(2)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// Free rotation; argument 0 black outside, 1 seamless.
void BM_RotateBuffer(benchmark::State& state)
{
    useAllThreads();
    auto& pic = picture();
    std::vector<uint16_t> dst(pic.size());
    const int seamless = int(state.range(0));
    for (auto _ : state) {
        VX_UI_RotateBuffer(kW, kH, pic.data(), dst.data(), seamless, 0.6f, 0.45f, 0.1f, 0.5f, 0.5f);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_RotateBuffer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Neighbourhood merge weight operators on one 24-megapixel exposure at
// radius 10, against a plain copy of the same picture; one single-threaded
// operator on one megapixel.
#include "VX_calc_hdr.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "bench_common.h"
#include "kernelthreads.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Compares the merge weight operators, which turn a colour picture into a map with one 16-bit
// value per pixel, with a plain copy of the picture. One noise picture serves the copy and the
// multi-threaded operators, while a smaller one serves the gradient operator, which is called
// directly under the engine lock. Both operator benchmarks get their settings from the same
// parameter builder, so they run at the same radius.
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr size_t kPixels = size_t(kW) * kH;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 42);
    return p;
}

std::unique_ptr<VX_Params> radiusParams(int radius)
{
    auto p = std::make_unique<VX_Params>();
    // Has to stay ahead of the assignments, because it clears the whole block.
    std::memset(p.get(), 0, sizeof(VX_Params));
    // Loop step and exponent come from the engine's current settings, so a change made there
    // earlier in the process also changes these runs.
    p->loopstep = VX_UI_GetLoopstep();
    p->kernel_exponent = VX_UI_GetKernelExponent();
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 8.0f;
    // The added half guards against float rounding: radius 10 is stored as 10.5 / 50 = 0.21, and a
    // reader that multiplies by 50 and truncates gets 10, not 9.
    p->p[0][0] = (float(radius) + 0.5f) / 50.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[5][0] = 1.0f;
    VX_setKernelSuperquadricTable(radius, p.get());
    return p;
}

void BM_CopyExposure(benchmark::State& state)
{
    const auto& src = picture();
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        memcpy(dst.data(), src.data(), src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 6));
}
BENCHMARK(BM_CopyExposure)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WeightOperator(benchmark::State& state, const char* kernel)
{
    useAllThreads();
    auto& src = const_cast<std::vector<uint16_t>&>(picture());
    std::vector<uint16_t> map(kPixels);
    auto params = radiusParams(10);
    for (auto _ : state) {
        // The 6 and the 2 match the bytes per pixel of the buffers: three 16-bit channels in, one
        // 16-bit weight out.
        VX_UI_executeKernel(kernel, kW, kH, src.data(), map.data(), 6, 0.0f, 1.0f, 2, params.get(), 3);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 6));
}
// The name is joined to the prefix as text, so linear becomes "VX_calcPixelHDRlinear". A misspelt
// name still compiles, as it is only a string.
#define WEIGHT_BENCH(name)                                                                                             \
    BENCHMARK_CAPTURE(BM_WeightOperator, name, "VX_calcPixelHDR" #name)->Unit(benchmark::kMillisecond)->UseRealTime()
WEIGHT_BENCH(linear);
WEIGHT_BENCH(quadriclinear);
WEIGHT_BENCH(loglinear);
WEIGHT_BENCH(lumrgb);
WEIGHT_BENCH(satlig);
WEIGHT_BENCH(lumentropy);
WEIGHT_BENCH(detail);
WEIGHT_BENCH(rgbdetail);

// The single-threaded gradient operator on one megapixel, radius 10.
void BM_GradientSingleThreaded(benchmark::State& state)
{
    const int w = 1000, h = 1000;
    std::vector<uint16_t> src = benchNoisePicture(w, h, 7), map(size_t(w) * h);
    auto params = radiusParams(10);
    // Held over the whole loop, so taking the lock is not part of the measured time.
    VX_EngineLock lock(VX_EngineMutex());
    for (auto _ : state) {
        VX_calcPixelHDRgradient(w, h, src.data(), map.data(), 6, 2, params.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size_t(w) * h * 6));
}
BENCHMARK(BM_GradientSingleThreaded)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Float fusion, focus-stacking operators, dark-frame calibration and sigma
// clipping on 24-megapixel pictures (6000 x 4000), against one plain copy of
// a picture of that size for the memory-bandwidth scale.
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_params.h"
#include "bench_common.h"
#include "kernelthreads.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Measures several multi-picture operations at 24 megapixels and sets them beside a plain copy.
// The inputs are three bracket exposures shared by the benchmarks, plus noise pictures and a
// synthetic dark frame where an operation needs them. A benchmark first sets the thread count or
// parameter block, then prepares its buffers, and only then enters the timed loop. Because the
// exposures are shared, a benchmark that lets the engine change a picture has to work on its own
// copy.
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr size_t kPixels = size_t(kW) * kH;

const std::vector<uint16_t>& exposure(int i)
{
    // The first call builds all three exposures, whichever index is asked for, and keeps 3 x
    // 144,000,000 bytes until the program ends. The index is not checked and must be 0 to 2.
    static std::vector<std::vector<uint16_t>> pics = [] {
        std::vector<std::vector<uint16_t>> p;
        for (int k = 0; k < 3; ++k)
            p.push_back(benchBracketExposure("venice-aligned", k, kW, kH, uint16_t(20000 * k + 5000)));
        return p;
    }();
    return pics[size_t(i)];
}

void BM_CopyPicture24MP(benchmark::State& state) { benchCopyPicture(state, exposure(1)); }
BENCHMARK(BM_CopyPicture24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FloatFusionPlainMean(benchmark::State& state)
{
    useAllThreads();
    VX_Pre_calcPixelMWtable(1.0f);
    const VX_EngineLock lock(VX_EngineMutex()); // as the operator whose helper this is
    // Metric and multiplier are passed through engine setters, not through the data block, so they
    // are set while the lock is held and the lock stays until the function returns.
    VX_UI_SetIntegralHDRFusionMetric(0);
    VX_UI_SetIntegralHDRMultiplier(0.0f);
    // The same weight for all pixels of all three exposures favours none of them, which reduces a
    // weighted mean to a plain one.
    std::vector<std::vector<uint16_t>> weights(3, std::vector<uint16_t>(kPixels, 30000));
    std::vector<std::vector<int16_t>> manual(3, std::vector<int16_t>(kPixels, 0));
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    VX_HDR_DATA data{};
    data.width = kW;
    data.height = kH;
    for (int i = 0; i < 3; ++i) {
        // The cast only satisfies the field type. The exposures are shared with the other
        // benchmarks, so nothing may be written through this pointer.
        data.image[i] = const_cast<uint16_t*>(exposure(i).data());
        data.weightmap[i] = weights[size_t(i)].data();
        data.manualweightmap[i] = manual[size_t(i)].data();
    }
    data.reference = data.image[1];
    data.sigmoid = 0.5f;
    data.fibitmap = bitmap;
    for (auto _ : state) {
        VX_UI_calcHDRfusionIntegralf32toFiBitmap(&data, 0, kH, -1);
        benchmark::ClobberMemory();
    }
    FreeImage_Unload(bitmap);
    // Counts one picture, 144,000,000 bytes, although three exposures go in; the rate is per
    // output pixel and not per byte read.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 6));
}
BENCHMARK(BM_FloatFusionPlainMean)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FocusOperator(benchmark::State& state, const char* name)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 8.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 4.0f;
    // On a scale of 50, 0.2 x 50 = 10, which has to agree with the radius given to the table call
    // below.
    p->p[0][0] = 0.2f; // radius 10
    p->p[2][0] = 0.625f;
    p->p[3][0] = 0.1f;
    VX_setKernelSuperquadricTable(10, p.get());
    benchRunKernel(state, name, kW, kH, exposure(1), p.get());
}
BENCHMARK_CAPTURE(BM_FocusOperator, metric_mse, "VX_calcPixelHDRfocusstackmse")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FocusOperator, pyramid_mce, "VX_calcPixelHDRfocusstackpyramidmce")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_DarkFrameCalibration(benchmark::State& state)
{
    useAllThreads();
    VX_UI_SetShowExecuteKernelOutput(0);
    // A dark frame with one hot channel in about every thousandth value.
    std::vector<uint16_t> dark(kPixels * 3, 300);
    // 997 leaves remainder 1 when divided by 3, so the hot values move through the channels in
    // turn: index 0 is channel 0, 997 channel 1, 1994 channel 2. That makes 72,217 hot values
    // among 72,000,000.
    for (size_t i = 0; i < dark.size(); i += 997)
        dark[i] = 40000;
    // A private copy, since the call gets a writable pointer. It is not restored between
    // iterations, so changes made by one call are the input of the next.
    std::vector<uint16_t> picture = exposure(1);
    for (auto _ : state) {
        VX_UI_CalibrateDarkFrame(1, picture.data(), dark.data(), kW, kH, 2, 1000);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 6));
}
BENCHMARK(BM_DarkFrameCalibration)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SigmaClipping8Frames(benchmark::State& state, int mode)
{
    useAllThreads();
    // Eight frames from the three exposures and two noise pictures (memory stays within reach).
    static const std::vector<uint16_t> noiseA = benchNoisePicture(kW, kH, 1), noiseB = benchNoisePicture(kW, kH, 2);
    // Five distinct pictures fill eight places, which takes 720,000,000 bytes instead of
    // 1,152,000,000. Repeating a pointer works because the frames are passed as const.
    const uint16_t* frames[8] = {exposure(0).data(), exposure(1).data(), exposure(2).data(), noiseA.data(),
                                 noiseB.data(),      exposure(1).data(), noiseA.data(),      exposure(2).data()};
    std::vector<int> out(kPixels * 3);
    for (auto _ : state) {
        int r = 0, g = 0, b = 0;
        VX_MT_CalcSigmaClipping(mode, 8, 0, kH, kW, frames, 1.5f, 1.5f, out.data(), &r, &g, &b);
        // Uses the three totals, so that the compiler cannot treat them as unneeded.
        benchmark::DoNotOptimize(r + g + b);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kPixels * 6 * 8));
}
BENCHMARK_CAPTURE(BM_SigmaClipping8Frames, median, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SigmaClipping8Frames, around_median, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SigmaClipping8Frames, local_mean, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

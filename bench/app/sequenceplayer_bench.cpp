// One picture of the sequence player (two preview-size exposures and their
// weight maps blended into the player's picture area) and one frame of the
// post-processing dock's slider sweep (one operator run at preview size with
// the sweep's sample rate and exponent, then the pixmap), each against a plain
// copy of the memory it writes.
//
//   app_bench --benchmark_filter=Sequence\|Sweep
#include "../bench_common.h"
#include "VX_settings.h"
#include "postprocessing.h"
#include "views/VX_views.h"

#include <QSize>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The series' preview size for a 6000 x 4000 bracket, and the picture area of
// the player on a 1920 x 1200 screen.
constexpr int kPrevW = 1500, kPrevH = 1000;
// Same 3:2 shape as the preview, scaled by 0.8 on both sides.
constexpr int kOutW = 1200, kOutH = 800;

// A single-channel weight map of the preview size.
std::vector<uint16_t> WeightMap(uint32_t seed)
{
    std::vector<uint16_t> noise = benchNoisePicture(kPrevW, kPrevH, seed);
    // Cuts the noise down to one sample per pixel, the length of a single-channel map.
    noise.resize(size_t(kPrevW) * kPrevH);
    return noise;
}

// Both exposures get their own automatic weights, from different seeds, but share the one manual
// map, which is zero throughout.
struct SPair {
    std::vector<uint16_t> a = benchBracketExposure("venice-aligned", 0, kPrevW, kPrevH, 20000);
    std::vector<uint16_t> b = benchBracketExposure("venice-aligned", 1, kPrevW, kPrevH, 30000);
    std::vector<uint16_t> autoA = WeightMap(7);
    std::vector<uint16_t> autoB = WeightMap(9);
    std::vector<int16_t> manual = std::vector<int16_t>(size_t(kPrevW) * kPrevH, 0);
};

void BM_SequencePlayerPicture(benchmark::State& state)
{
    useAllThreads();
    static const SPair pair;
    std::vector<uint32_t> out(size_t(kOutW) * kOutH);
    float blend = 0.0f;
    for (auto _ : state) {
        // The position climbs in steps of 0.01 and returns to 0 once it is past 0.99, so it ends
        // near 1 and successive pictures differ.
        blend = blend > 0.99f ? 0.0f : blend + 0.01f;
        if (VX_UI_previewSequenceBlend(kPrevW, kPrevH, pair.a.data(), pair.autoA.data(), pair.manual.data(),
                                       pair.b.data(), blend, 0.75f, pair.autoB.data(), pair.manual.data(), kOutW, kOutH,
                                       out.data(), 1, 1) != 0) {
            // SkipWithError only marks the run as failed; the break is what leaves the loop.
            state.SkipWithError("blend refused");
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Counts the output alone, 1200 * 800 * 4 = 3,840,000 bytes per picture. The plain copy counts
    // the same amount, so the two rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size() * sizeof(uint32_t)));
}

void BM_SequencePlayerPlainCopy(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t(kOutW) * kOutH, 0x12345678u), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(to.size() * sizeof(uint32_t)));
}

void BM_SliderSweepFrame(benchmark::State& state)
{
    useAllThreads();
    static const std::vector<uint16_t> picture = benchBracketExposure("venice-aligned", 1, kPrevW, kPrevH, 30000);
    // These settings live outside the benchmark, so they are remembered here and put back after
    // the loop; otherwise later benchmarks in the same process would run with the sweep's values.
    const float rate = VX_UI_GetKernelSampleRate(), exponent = VX_UI_GetKernelExponent();
    VX_UI_SetKernelSampleRate(0.45f);
    // Raises a low exponent but never lowers a high one: 2 becomes 3.5, while 5 stays 5.
    VX_UI_SetKernelExponent(std::max(exponent, 3.5f));
    VX_UI_SetAnimMode(1);
    CPostProcessing::SetWindowStateProvider([] { return SPostProcessingWindowState(); });
    CPostProcessing::TakeWindowState();
    CPostProcessing preset;
    SOperator op;
    op.strKernel = QStringLiteral("VX_calcPixelLocalContrast");
    // The hash is derived from the name, so it has to be computed again if strKernel changes.
    op.uiKernelHash = SOperator::KernelHash(op.strKernel);
    op.vecParameters.resize(3);
    // A writable copy, because the static picture is const and is shared by repeated runs of this
    // benchmark.
    std::vector<uint16_t> source(picture);
    float value = 0.3f;
    for (auto _ : state) {
        // Starting at 0.3, the value needs about 525 steps of 1/750 to reach 1 and then starts
        // again at 0; a full sweep takes about 750 frames.
        value = value >= 1.0f ? 0.0f : value + 1.0f / 750.0f;
        op.vecParameters[0].pfValues[0] = value;
        // The list takes a copy of op, so the new value reaches the preset only through this
        // assignment, which must come before Process.
        preset.m_vecOperators = {op};
        // Handing over the source again for each frame is part of the measured time. The buffer is
        // 1500 x 1000, while Process is given the full size of 6000 x 4000, four times as much per
        // side.
        CPostProcessing::InitBuffer(source.data(), QSize(kPrevW, kPrevH), QSize(kPrevW, kPrevH), true);
        preset.Process(6000, 4000, true);
        benchmark::DoNotOptimize(CPostProcessing::CreatePixmap(false, true));
    }
    CPostProcessing::SetWindowStateProvider(nullptr);
    VX_UI_SetAnimMode(0);
    VX_UI_SetKernelSampleRate(rate);
    VX_UI_SetKernelExponent(exponent);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(picture.size() * sizeof(uint16_t)));
}

void BM_SliderSweepPlainCopy(benchmark::State& state)
{
    // Three samples per preview pixel, so 1500 * 1000 * 3 * 2 = 9,000,000 bytes are copied per
    // iteration.
    std::vector<uint16_t> from(size_t(kPrevW) * kPrevH * 3, 1234), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(to.size() * sizeof(uint16_t)));
}

BENCHMARK(BM_SequencePlayerPicture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SequencePlayerPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderSweepFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderSweepPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

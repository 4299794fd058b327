// The passes around the operator stack at 24 megapixels: optimizer pass 2
// with every step switched on, the longest film-type chain, and a plain copy
// of the picture for scale. Each iteration starts from the same picture.
//
//   app_bench --benchmark_filter=PostProcessing
#include "../bench_common.h"
#include "postprocessing.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
// Times three passes over one picture through a shared harness. run() publishes a window state
// with the optimizer steps on and two film types, has CPostProcessing take it, sets up a preset
// and then calls the given pass once per iteration. The window state goes through static functions
// of CPostProcessing rather than the preset, so it has to be in place before the loop, and the
// provider is cleared afterwards.
constexpr int kW = 6000;
constexpr int kH = 4000;

// Built on the first call and then shared by the benchmarks. run() asks for its size before the
// loop, so building it is not part of the measured time.
const std::vector<uint16_t>& source()
{
    static const std::vector<uint16_t> pic = benchBracketExposure("venice-aligned", 1, kW, kH, 30000);
    return pic;
}

// Every film attribute away from neutral, so all twelve steps run.
SFilmTypeValues longestFilm()
{
    return {0.1f, 0.55f, 0.6f, 0.2f, 0.6f, 0.4f, 0.2f, 0.3f, 0.6f, 0.5f, 0.45f, 0.5f, 0.5f,
            0.4f, 0.5f,  0.5f, 0.3f, 0.2f, 0.9f, 0.7f, 0.5f, 0.3f, 0.2f, 0.02f, 0.98f};
}

void run(benchmark::State& state, void (*pass)(CPostProcessing&, std::vector<uint16_t>&))
{
    useAllThreads();
    SPostProcessingWindowState windows;
    windows.m_iOptimizerType = 5;
    for (bool& on : windows.m_abOptimizerSteps)
        on = true;
    // Both entries are equal, so the preset's film type 1 meets the same long chain whichever of
    // the two it picks.
    windows.m_vecFilmTypes = {longestFilm(), longestFilm()};
    CPostProcessing::SetWindowStateProvider([windows] { return windows; });
    CPostProcessing::TakeWindowState();
    CPostProcessing preset;
    preset.m_iFilmType = 1;
    preset.m_fFilmIntensity = 1.0f;
    preset.m_fFilmGraining = 0.2f;
    std::vector<uint16_t> picture(source().size());
    for (auto _ : state) {
        // The pass gets the picture itself to work on, so it is restored before each call; the
        // pause keeps that copy out of the measured time.
        state.PauseTiming();
        std::memcpy(picture.data(), source().data(), picture.size() * sizeof(uint16_t));
        state.ResumeTiming();
        pass(preset, picture);
    }
    CPostProcessing::SetWindowStateProvider(nullptr);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(picture.size() * sizeof(uint16_t)));
}

void BM_PostProcessingOptimizerPass2(benchmark::State& state)
{
    run(state, [](CPostProcessing& p, std::vector<uint16_t>& pic) {
        p.ProcessOptimizerPass2(kW, kH, false, pic.data(), QSize(kW, kH));
    });
}
void BM_PostProcessingFilmChain(benchmark::State& state)
{
    run(state, [](CPostProcessing& p, std::vector<uint16_t>& pic) {
        p.ProcessFilmType(kW, kH, false, pic.data(), QSize(kW, kH));
    });
}
void BM_PostProcessingPlainCopy(benchmark::State& state)
{
    run(state, [](CPostProcessing&, std::vector<uint16_t>& pic) {
        static std::vector<uint16_t> target(pic.size());
        std::memcpy(target.data(), pic.data(), pic.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(target.data());
    });
}
BENCHMARK(BM_PostProcessingOptimizerPass2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PostProcessingFilmChain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PostProcessingPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

// A 200-point weight stroke on 24-megapixel hand-painted weight maps, per tool,
// the way the main window applies it: paint and soften as one brush job per
// point on the target's full map, flat and erase directly on its preview and
// full map. The merge that follows a stroke is measured by the merge
// benchmarks. Also the sharpness statistic of the unused-exposure check at 24
// and 50 megapixels.
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "alignmentthreads.h"
#include "bench_window.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kPoints = 200;

struct SMaps {
    float factor = 0.25f;
    int w = int(kW * 0.25f), h = int(kH * 0.25f);
    std::vector<int16_t> full = std::vector<int16_t>(size_t(kW) * size_t(kH), 5000);
    std::vector<int16_t> preview = std::vector<int16_t>(size_t(w) * size_t(h), 5000);
};

SMaps& maps()
{
    static SMaps m;
    return m;
}

// A diagonal drag across the middle of the picture, 12 pixels between points (beyond the thinning distance).
float pointX(int i) { return 1500.0f + 12.0f * float(i); }
float pointY(int i) { return 800.0f + 12.0f * float(i); }

constexpr float kRadius = 50.0f; // a 100-pixel brush

void brushJobs(benchmark::State& state, EAlignmentType type)
{
    SMaps& m = maps();
    const int threads = type == AT_BrushPaint ? VX_UI_getPossibleThreadsFromMemorySize(100, 100, 1)
                                              : VX_UI_getPossibleThreadsFromMemorySize(170, 170, 5);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            CAlignmentScheduler scheduler(threads);
            CAlignmentThread* job = scheduler.Enqueue(type);
            job->m_iWidth = kW;
            job->m_iHeight = kH;
            job->m_pBuffer = reinterpret_cast<unsigned short*>(m.full.data());
            job->m_fBrushRadius = kRadius;
            job->m_fBrushX = pointX(i);
            job->m_fBrushY = pointY(i);
            job->m_fBrushValue = type == AT_BrushPaint ? 0.01f : 0.0f;
            scheduler.Process();
        }
        benchmark::ClobberMemory();
    }
    state.counters["points"] = kPoints;
}

template <typename Dab> void directDabs(benchmark::State& state, Dab dab)
{
    SMaps& m = maps();
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            dab(m.w, m.h, m.preview.data(), pointX(i) * m.factor, pointY(i) * m.factor, kRadius * m.factor);
            dab(kW, kH, m.full.data(), pointX(i), pointY(i), kRadius);
        }
        benchmark::ClobberMemory();
    }
    state.counters["points"] = kPoints;
}

void BM_WeightStrokePaint200Points24MP(benchmark::State& state) { brushJobs(state, AT_BrushPaint); }
void BM_WeightStrokeSoften200Points24MP(benchmark::State& state) { brushJobs(state, AT_BrushSmooth); }
void BM_WeightStrokeFlat200Points24MP(benchmark::State& state)
{
    directDabs(state,
               [](int w, int h, int16_t* map, float x, float y, float r) { VX_UI_BrushFlat(w, h, map, x, y, r); });
}
void BM_WeightStrokeErase200Points24MP(benchmark::State& state)
{
    directDabs(state, [](int w, int h, int16_t* map, float x, float y, float r) {
        VX_UI_BrushPaint(w, h, map, x, y, r, -0.03f);
    });
}
BENCHMARK(BM_WeightStrokePaint200Points24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WeightStrokeSoften200Points24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WeightStrokeFlat200Points24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WeightStrokeErase200Points24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg: megapixels at 3:2.
void BM_SharpnessStatistic(benchmark::State& state)
{
    const int width = state.range(0) == 24 ? 6000 : 8660;
    const int height = state.range(0) == 24 ? 4000 : 5774;
    const size_t n = size_t(width) * size_t(height);
    std::vector<unsigned short> picture(n * 3);
    for (size_t k = 0; k < picture.size(); ++k)
        picture[k] = static_cast<unsigned short>(k * 2654435761u >> 16);
    std::vector<unsigned short> weights(n, 30000);
    HDRMainWindow& window = benchWindow();
    double result = 0.0;
    for (auto _ : state) {
        result = window.GetAverageWeightSharpenessFromExposure(picture.data(), weights.data(), width, height);
        benchmark::DoNotOptimize(result);
    }
    state.counters["pixels"] = double(n);
}
BENCHMARK(BM_SharpnessStatistic)->Arg(24)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

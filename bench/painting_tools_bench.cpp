// Painting tools of the selective painter and the weight brushes on a
// 6000 x 4000 picture, against a plain copy of the same picture.
#include "VX_calc_mask.h"

#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> pic = benchNoisePicture(kW, kH, 77u);
    return pic;
}

void BM_PaintToolsCopyPicture(benchmark::State& state)
{
    const auto& pic = picture();
    std::vector<uint16_t> dst(pic.size());
    for (auto _ : state) {
        memcpy(dst.data(), pic.data(), pic.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_PaintToolsCopyPicture)->Unit(benchmark::kMillisecond);

// Stamp at r = 510; range 1 rays, 2 region growing.
void BM_CalcSPBrush(benchmark::State& state)
{
    useAllThreads();
    for (auto _ : state)
        VX_UI_CalcSPBrush(int(state.range(0)), kW / 2, kH / 2, kW, kH, picture().data(), 1.0f, 1.0f, 0.3f, 0.5f);
}
BENCHMARK(BM_CalcSPBrush)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// range 0 add, 1 subtract, 2 blur under the stamp.
void BM_ApplySPBrush(benchmark::State& state)
{
    useAllThreads();
    std::vector<uint16_t> mask(size_t(kW) * kH, 30000);
    VX_UI_CalcSPBrush(2, kW / 2, kH / 2, kW, kH, picture().data(), 1.0f, 1.0f, 0.0f, 0.0f);
    for (auto _ : state) {
        if (state.range(0) == 0)
            VX_UI_AddSPBrushToMask(kW / 2, kH / 2, kW, kH, mask.data());
        else if (state.range(0) == 1)
            VX_UI_SubSPBrushToMask(kW / 2, kH / 2, kW, kH, mask.data());
        else
            VX_UI_BlurSPBrushToMask(kW / 2, kH / 2, kW, kH, mask.data());
    }
}
BENCHMARK(BM_ApplySPBrush)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// range 0 colour pick, 1 fill.
void BM_PickAndFill(benchmark::State& state)
{
    useAllThreads();
    VX_UI_SetShowExecuteKernelOutput(0);
    std::vector<uint16_t> mask(size_t(kW) * kH, 0);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            VX_UI_CreateMaskAtPos(1, 0, kW / 2, kH / 2, kW, kH, 0.5f, mask.data(), picture().data());
        } else {
            std::fill(mask.begin(), mask.end(), 0);
            VX_UI_FillMaskAtPos(kW / 2, kH / 2, kW, kH, mask.data(), 30000);
        }
    }
    VX_UI_ReleaseCreateMaskBuffer();
}
BENCHMARK(BM_PickAndFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WeightBrushDab(benchmark::State& state)
{
    std::vector<int16_t> map(size_t(kW) * kH, 0);
    for (auto _ : state)
        VX_BrushPaintType(0, kW, kH, map.data(), kW / 2.0f, kH / 2.0f, 200.0f, 0.01f);
}
BENCHMARK(BM_WeightBrushDab)->Unit(benchmark::kMicrosecond);

void BM_StencilSearch(benchmark::State& state)
{
    useAllThreads();
    const float dx[] = {0.5f}, dy[] = {0.5f}, r[] = {0.01f};
    float sx = 0.0f, sy = 0.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(VX_MT_StencilFindBestMatch(1, 0, dx, dy, r, kW, 1.0f, kH, picture().data(), &sx, &sy));
}
BENCHMARK(BM_StencilSearch)->Unit(benchmark::kMillisecond)->Iterations(1);

// Twenty stencils as the stencil painter places them automatically, on the
// real 24 MP scene: a grid over the picture, radii from 0.02 to 0.1 of the
// smaller side, each searched among all twenty.
struct Stencils {
    float x[20], y[20], r[20];
    Stencils()
    {
        for (int i = 0; i < 20; ++i) {
            x[i] = 0.1f + 0.2f * float(i % 5);
            y[i] = 0.125f + 0.25f * float(i / 5);
            r[i] = 0.02f + 0.08f * float(i % 4) / 3.0f;
        }
    }
};

// Arg: the stencil searched (one search per iteration).
void BM_StencilSearchScene(benchmark::State& state)
{
    useAllThreads();
    static const Stencils s;
    const int i = int(state.range(0));
    state.SetLabel("r = " + std::to_string(s.r[i]));
    float sx = 0.0f, sy = 0.0f;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            VX_MT_StencilFindBestMatch(20, i, s.x, s.y, s.r, kW, 1.0f, kH, benchScene24MP().data(), &sx, &sy));
}
BENCHMARK(BM_StencilSearchScene)->Arg(0)->Arg(3)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// All twenty searches one after the other.
void BM_StencilSearchTwentyScene(benchmark::State& state)
{
    useAllThreads();
    static const Stencils s;
    float sx = 0.0f, sy = 0.0f;
    for (auto _ : state)
        for (int i = 0; i < 20; ++i)
            benchmark::DoNotOptimize(
                VX_MT_StencilFindBestMatch(20, i, s.x, s.y, s.r, kW, 1.0f, kH, benchScene24MP().data(), &sx, &sy));
}
BENCHMARK(BM_StencilSearchTwentyScene)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
} // namespace

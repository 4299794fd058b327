// The selective painting editor's colour and texture pages: drawing both
// colour-wheel images (smooth and grating) for an 800 x 800 disc, and
// refreshing the texture grid's 64 thumbnails from their 1024 x 1024 slots.
//
//   app_bench --benchmark_filter='SePaColorWheel|SePaSelectorInitGrid'
#include "SePa_ColorWheel.h"
#include "SePa_Selector.h"

#include "VX_buffers.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstring>

namespace
{
// Each pass changes the side by one pixel, which makes the disc draw both images anew.
void BM_SePaColorWheelImages800(benchmark::State& state)
{
    CSePa_ColorWheel page(nullptr);
    CSePa_ColorWheelLabel* disc = page.GetWheel();
    int side = 800;
    for (auto _ : state) {
        side = side == 800 ? 801 : 800;
        disc->resize(side, side);
        disc->CreateImages();
        benchmark::DoNotOptimize(disc->GetImage(1).constBits());
    }
    state.counters["pixels"] = benchmark::Counter(2.0 * 800 * 800, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SePaColorWheelImages800)->Unit(benchmark::kMillisecond);

// 64 thumbnails of 86 x 86 pixels (the grid at 1000 x 900), every slot a 1024 x 1024 8-bit texture.
void BM_SePaSelectorInitGrid(benchmark::State& state)
{
    for (int k = 0; k < 64; ++k) {
        VX_UI_AllocTextureData(800 + k, 1024, 1024, 3, 1);
        std::memset(VX_UI_GetTexturePointer(800 + k), 30 + 3 * k, size_t(1024) * 1024 * 3);
    }
    CSePa_Selector selector(nullptr);
    selector.resize(1000, 900);
    selector.show();
    QApplication::processEvents();
    selector.Init(805);
    for (auto _ : state)
        selector.InitGrid();
    state.counters["thumbnails"] = benchmark::Counter(64, benchmark::Counter::kIsIterationInvariantRate);
    selector.hide();
    VX_UI_FreeTexturesData();
}
BENCHMARK(BM_SePaSelectorInitGrid)->Unit(benchmark::kMillisecond);
} // namespace

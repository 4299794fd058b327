// One frame of the variant browser with 512 variants of preview-sized pictures
// (512 x 256, each its own buffer as the callers hand them over), at zoom 1 and
// at the largest zoom. Counters: the picture bytes a caller holds per variant
// (the browser copies none) and the browser's own canvas.
//
//   app_bench --benchmark_filter=VariantBrowser
#include "hdralgorithmbrowser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kVariants = 512;
constexpr int kW = 512;
constexpr int kH = 256;

void BM_VariantBrowserFrame(benchmark::State& state)
{
    const bool maxZoom = state.range(0) != 0;
    std::vector<std::unique_ptr<unsigned char[]>> pictures;
    HDRAlgorithmBrowser browser(nullptr);
    for (int i = 0; i < kVariants; ++i) {
        const size_t bytes = size_t(kW) * kH * 3;
        pictures.emplace_back(new unsigned char[bytes]);
        for (size_t k = 0; k < bytes; ++k)
            pictures.back()[k] = static_cast<unsigned char>((k * 2654435761u >> 13) + unsigned(i));
        browser.SetImageBufferPointer(pictures.back().get(), i, kW, kH);
    }
    browser.SetImageAmount(kVariants);
    // Large steps settle the grow-in, zoom and scroll in a few frames.
    browser.m_fSyncTime = 100.0f;
    for (int i = 0; i < 30; ++i)
        browser.calcView();
    if (maxZoom) {
        for (int i = 0; i < 200; ++i)
            browser.shortcutZoomIn();
        for (int i = 0; i < 30; ++i)
            browser.calcView();
    }
    for (auto _ : state)
        browser.calcView();
    state.counters["zoom"] = browser.ZoomTarget();
    state.counters["picture_KB_per_variant"] = double(kW) * kH * 3 / 1024.0;
    state.counters["canvas_KB"] = double(browser.Canvas().sizeInBytes()) / 1024.0;
}
BENCHMARK(BM_VariantBrowserFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

// The panorama view and the compare view at 1920 x 1080, next to the plain
// display conversion of a picture of that size.
#include "image/VX_zoom.h"
#include "views/VX_views.h"

#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// Times three routines that write 32-bit pixels into a buffer the size of the view. The noise
// sources are function-local statics, built on first use and shared read-only from then on.
// Sources and output buffers are ready before each timed loop starts, so the loops measure the
// library call alone.
constexpr int kVW = 1920;
constexpr int kVH = 1080;

const std::vector<uint16_t>& panorama24MP()
{
    static const std::vector<uint16_t> pic = benchNoisePicture(6928, 3464, 7u); // 24 MP, 2:1
    return pic;
}

// The seed only selects one of two stored pictures: 3 gives the first, any other value the one
// made with seed 5. The first call builds both.
const std::vector<uint16_t>& viewSized(uint32_t seed)
{
    static const std::vector<uint16_t> a = benchNoisePicture(kVW, kVH, 3u), b = benchNoisePicture(kVW, kVH, 5u);
    return seed == 3u ? a : b;
}

void BM_ConvertRGB48toARGB8888View(benchmark::State& state)
{
    useAllThreads();
    const auto& src = viewSized(3u);
    std::vector<uint32_t> dst(size_t(kVW) * kVH);
    for (auto _ : state) {
        VX_UI_ConvertRGB48toARGB8888(kVW, kVH, src.data(), dst.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ConvertRGB48toARGB8888View)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PanoramaViewFrom24MP(benchmark::State& state)
{
    useAllThreads();
    const auto& src = panorama24MP();
    std::vector<uint32_t> dst(size_t(kVW) * kVH);
    for (auto _ : state) {
        // 6928 and 3464 repeat the size set in panorama24MP() and must change with it, or the call
        // gets dimensions that do not fit the buffer.
        VX_MT_CalcPanoramaView(kVW, kVH, kVW, 6928, 3464, src.data(), 0.7f, 0.2f, 1.0f, dst.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PanoramaViewFrom24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareView(benchmark::State& state)
{
    useAllThreads();
    const auto &a = viewSized(3u), &b = viewSized(5u);
    std::vector<uint32_t> dst(size_t(kVW) * kVH);
    for (auto _ : state) {
        VX_UI_previewCompareViewLumMode(kVW, kVH, dst.data(), kVW, kVH, a.data(), 0.3f, 0.0f, 0.6f, 1.0f, 0.3f, 0.6f,
                                        b.data(), 0, 0, 0, 2, 1);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CompareView)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

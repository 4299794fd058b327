// Preview zoom of a 6000 x 4000 RGB48 picture to about one megapixel and its
// conversion to ARGB, next to a plain copy of the source memory.
#include "VX_calc.h"

#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <cstring>
#include <vector>

namespace
{

// Times the path from a large 16-bit picture to screen pixels, in single steps and combined. One
// noise picture, built on the first source() call, feeds all the benchmarks and is never written
// to. Buffers are allocated ahead of the timed loops. The byte rates count source bytes, except in
// the bilinear case, which counts its output.
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kPW = 1224; // 1224 x 816: about 1 MP at the source's aspect ratio
constexpr int kPH = 816;

const std::vector<uint16_t>& source()
{
    static const std::vector<uint16_t> pic = benchNoisePicture(kW, kH, 1u);
    return pic;
}

void BM_PlainCopyOfSource(benchmark::State& state)
{
    const auto& src = source();
    // The vector's constructor zeroes the buffer, so its memory is already touched before the
    // first timed copy.
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}
BENCHMARK(BM_PlainCopyOfSource)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0): 0 single-threaded, 1 task pool.
void BM_ZoomTo1MP(benchmark::State& state)
{
    useAllThreads();
    const auto& src = source();
    std::vector<uint16_t> dst(size_t(kPW) * kPH * 3);
    // Chosen once, outside the loop. Both functions need the same signature, since the conditional
    // yields a single pointer type.
    const auto zoom = state.range(0) ? VX_MT_zoomPreviewPicture : VX_UI_zoomPreviewPicture;
    for (auto _ : state) {
        zoom(src.data(), dst.data(), kPW, kPH, kPW, kW, kH, 0, 0, kW, kH);
        benchmark::ClobberMemory();
    }
    // Counts the bytes of the source, not of the small preview, so the rate compares directly with
    // BM_PlainCopyOfSource.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}
BENCHMARK(BM_ZoomTo1MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A reduction below 2 takes the bilinear path: 6000 x 4000 to 4000 x 2667.
void BM_BilinearZoomPool(benchmark::State& state)
{
    useAllThreads();
    const auto& src = source();
    // The factors are 6000 / 4000 = 1.5 and 4000 / 2667, just under 1.5. A width of 3000 or less
    // would bring the reduction to 2 and leave the case meant here.
    const int dw = 4000, dh = 2667;
    std::vector<uint16_t> dst(size_t(dw) * dh * 3);
    for (auto _ : state) {
        VX_MT_zoomPreviewPicture(src.data(), dst.data(), dw, dh, dw, kW, kH, 0, 0, kW, kH);
        benchmark::ClobberMemory();
    }
    // Output bytes this time: 4000 x 2667 x 3 samples of 2 bytes, about 64 MB per iteration.
    // Compare times rather than rates with the other zooms.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(dst.size() * 2));
}
BENCHMARK(BM_BilinearZoomPool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomTo1MPAndConvertToArgb(benchmark::State& state)
{
    useAllThreads();
    const auto& src = source();
    std::vector<uint16_t> preview(size_t(kPW) * kPH * 3);
    std::vector<uint32_t> argb(size_t(kPW) * kPH);
    for (auto _ : state) {
        // The zoom has to come first: it fills the preview that the conversion then reads at the
        // same 1224 x 816 size.
        VX_MT_zoomPreviewPicture(src.data(), preview.data(), kPW, kPH, kPW, kW, kH, 0, 0, kW, kH);
        VX_UI_ConvertRGB48toARGB8888(kPW, kPH, preview.data(), argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}
BENCHMARK(BM_ZoomTo1MPAndConvertToArgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertFullPictureToArgb(benchmark::State& state)
{
    useAllThreads();
    const auto& src = source();
    // One 32-bit value per pixel, 96 MB in all; the reported rate leaves these written bytes out.
    std::vector<uint32_t> argb(size_t(kW) * kH);
    for (auto _ : state) {
        VX_UI_ConvertRGB48toARGB8888(kW, kH, src.data(), argb.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}
BENCHMARK(BM_ConvertFullPictureToArgb)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

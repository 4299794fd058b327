// The depth-map and frame-sequence documents at 24 megapixels: the VRML world
// at density 1 (grid zoom and text), one web frame (frame step, zoom to
// 1280 x 853, JPEG) and one movie frame (central zoom, canvas, captioned JPEG).
//
//   app_bench --benchmark_filter='Vrml|WebFrame|VideoFrame'
#include "../bench_common.h"
#include "HDRCropWindow.h"
#include "bench_window.h"
#include "hdranimationfiles.h"
#include "hdrmainwindow.h"
#include "image/VX_zoom.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

void BM_VrmlDensity1(benchmark::State& state)
{
    useAllThreads();
    const std::vector<unsigned short> depth = benchNoisePicture(kW, kH, 21);
    const AnimationFiles::SSize grid = AnimationFiles::VrmlGridSize(1.0f, kW, kH);
    // The grid size decides this buffer, and the zoom below must be given the same width and
    // height or it would not match the allocation.
    std::vector<uint16_t> points(size_t(grid.width) * size_t(grid.height) * 3);
    const AnimationFiles::SVrmlParams params{1.0f, 10.0f, 1.0f, 1, true, 0.5f};
    QTemporaryDir dir;
    int64_t bytes = 0;
    for (auto _ : state) {
        VX_MT_zoomPreviewPicture(depth.data(), points.data(), float(grid.width), float(grid.height), float(grid.width),
                                 float(kW), float(kH), 0.0f, 0.0f, float(kW), float(kH));
        // Truncating on each opening keeps one world in the file, so file.size() is the output of
        // a single iteration.
        QFile file(dir.filePath(QStringLiteral("vrml.wrl")));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("cannot write");
            // Leaves before the writer is handed a file that is not open.
            break;
        }
        const bool ok =
            AnimationFiles::WriteVrml(points.data(), grid.width, grid.height, params, QStringLiteral("bench"),
                                      [&file](const std::string& text) {
                                          // A short write counts as a failure: the callback
                                          // reports success only when the file took the whole
                                          // text.
                                          return file.write(text.data(), qint64(text.size())) == qint64(text.size());
                                      },
                                      {});
        bytes = file.size();
        if (!ok)
            state.SkipWithError("write failed");
    }
    // Two points are counted per grid cell. The cast comes before the second multiplication, so
    // that product is formed in 64 bits.
    state.counters["points"] = double(2 * int64_t(grid.width) * grid.height);
    // Uses the size from the last iteration for all of them, which fits because the input and
    // parameters do not change.
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void BM_WebFrame(benchmark::State& state)
{
    useAllThreads();
    const std::vector<unsigned short> exposure = benchNoisePicture(kW, kH, 22);
    // Not const, unlike the exposure: BuildFrame gets it as the picture to work on, and it carries
    // over from one iteration to the next.
    std::vector<uint16_t> frame = benchNoisePicture(kW, kH, 23);
    const AnimationFiles::SSize web = AnimationFiles::WebFrameSize(kW, kH);
    std::vector<uint16_t> scaled(size_t(web.width) * size_t(web.height) * 3);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("0001.jpg"));
    for (auto _ : state) {
        // Step 1 of a series of 3 exposures is given an exposure and no result picture; the movie
        // benchmark passes step 5 with the result and no exposure.
        AnimationFiles::BuildFrame(frame.data(), kW, kH, 1, 3, exposure.data(), nullptr);
        VX_MT_zoomPreviewPicture(frame.data(), scaled.data(), float(web.width), float(web.height), float(web.width),
                                 float(kW), float(kH), 0.0f, 0.0f, float(kW), float(kH));
        // The path stays the same, so later iterations overwrite the one file, and the temporary
        // directory removes it at the end.
        if (!benchWindow().SaveImageFile(path, scaled.data(), 90, false, nullptr, web.width, web.height, QString(),
                                         nullptr))
            state.SkipWithError("save failed");
    }
}

void BM_VideoFrame(benchmark::State& state)
{
    useAllThreads();
    const std::vector<unsigned short> result = benchNoisePicture(kW, kH, 24);
    std::vector<uint16_t> frame(result.size());
    const AnimationFiles::SSize size = AnimationFiles::VideoFrameSize(kW, kH);
    std::vector<uint16_t> scaled(size_t(size.width) * size_t(size.height) * 3);
    // The canvas has the fixed movie size, while scaled has the size computed for this picture's
    // shape; PlaceOnCanvas brings the two together.
    std::vector<uint16_t> canvas(size_t(AnimationFiles::kVideoWidth) * AnimationFiles::kVideoHeight * 3);
    SCropData caption;
    // The caption travels in the crop data, which the web frame leaves null when saving.
    caption.bIsCropUsed = true;
    caption.bHasBackground = true;
    caption.eTextSize = SCropData::eTXT_SMALL;
    caption.strText = QStringLiteral("Abend - Ann");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("0005.jpg"));
    for (auto _ : state) {
        AnimationFiles::BuildFrame(frame.data(), kW, kH, 5, 3, nullptr, result.data());
        // Cuts 3 percent off each side: the source runs from (180, 120) to (5820, 3880), which is
        // 5640 x 3760 pixels and keeps the 3:2 shape.
        VX_MT_zoomPreviewPicture(frame.data(), scaled.data(), float(size.width), float(size.height), float(size.width),
                                 float(kW), float(kH), 0.03f * kW, 0.03f * kH, 0.97f * kW, 0.97f * kH);
        AnimationFiles::PlaceOnCanvas(scaled.data(), size.width, size.height, canvas.data());
        if (!benchWindow().SaveImageFile(path, canvas.data(), 90, false, nullptr, AnimationFiles::kVideoWidth,
                                         AnimationFiles::kVideoHeight, QString(), &caption))
            state.SkipWithError("save failed");
    }
}

// Two fixed iterations bound the run time here; the two frame benchmarks let the library choose
// their count.
BENCHMARK(BM_VrmlDensity1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_WebFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

// The post-processing dock: its construction (catalogue, 41 parameter pages and
// the panels) and the copy of a 24-megapixel result into a series of three
// exposures, with a plain copy of the same memory beside it.
//
//   app_bench --benchmark_filter=PostProcessingDock
#include "bench_window.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrpostprocessingdockwidget.h"

#include <FreeImage.h>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

void BM_PostProcessingDockConstruction(benchmark::State& state)
{
    // Each construction writes its start-up log lines to standard output.
    HDRMainWindow& w = benchWindow();
    for (auto _ : state) {
        auto* dock = new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), &w);
        benchmark::DoNotOptimize(dock);
        state.PauseTiming();
        delete dock;
        g_pHDRPostProcessingDockWidget = w.PostProcessingDockWidget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PostProcessingDockConstruction)->Unit(benchmark::kMillisecond)->UseRealTime();

// Three 24-megapixel exposures, loaded once through the main window.
bool loadSeries()
{
    static QTemporaryDir dir;
    static bool loaded = [] {
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, kW, kH);
            for (int y = 0; y < kH; ++y) {
                auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
                for (int x = 0; x < kW; ++x) {
                    const auto v = uint16_t(std::min(65535, (x * 9 + y * 5) * (i + 1)));
                    row[x] = {v, uint16_t(v / 2), uint16_t(65535 - v)};
                }
            }
            const QString path = dir.filePath(QStringLiteral("exp_%1.tif").arg(i));
            FreeImage_Save(FIF_TIFF, bitmap, path.toLocal8Bit().constData(), TIFF_NONE);
            FreeImage_Unload(bitmap);
            files << path;
        }
        benchWindow().loadExposureLatitude(files, true);
        CExposureSeries* series = benchWindow().ExposureSeries();
        return series && series->m_iWidth * series->m_iHeight >= kW * kH * 9 / 10;
    }();
    return loaded;
}

void BM_PostProcessingDockCopyToOriginal(benchmark::State& state)
{
    if (!loadSeries()) {
        state.SkipWithError("the series did not load");
        return;
    }
    HDRPostProcessingDockWidget* dock = benchWindow().PostProcessingDockWidget();
    for (auto _ : state)
        dock->copyToOriginalClicked();
    const CExposureSeries* s = benchWindow().ExposureSeries();
    state.counters["megapixels"] = double(s->m_iWidth) * double(s->m_iHeight) / 1e6;
}
BENCHMARK(BM_PostProcessingDockCopyToOriginal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The floor: the three copies of the result alone.
void BM_PostProcessingDockPlainCopy(benchmark::State& state)
{
    const size_t samples = size_t(kW) * size_t(kH) * 3;
    std::vector<unsigned short> result(samples, 1234);
    std::vector<std::vector<unsigned short>> exposures(3, std::vector<unsigned short>(samples));
    for (auto _ : state)
        for (auto& e : exposures)
            std::memcpy(e.data(), result.data(), samples * sizeof(unsigned short));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(samples * sizeof(unsigned short) * 3));
}
BENCHMARK(BM_PostProcessingDockPlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

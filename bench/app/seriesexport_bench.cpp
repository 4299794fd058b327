// The series documents at 24 megapixels: the export of a 30-exposure series
// as 16-bit TIFFs with weight alpha, and a synthetic gamma series of 11
// pictures (tables, mapping and the 8-bit TIFF writes). Every file of a run
// goes to the same name, so the disk holds one picture at a time.
//
//   app_bench --benchmark_filter='ExposureExport|GammaSeries'
#include "../bench_common.h"
#include "bench_window.h"
#include "hdrmainwindow.h"
#include "hdrseriesfiles.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

HDRMainWindow& seriesWindow() { return benchWindow(); }

void BM_ExposureExport30(benchmark::State& state)
{
    useAllThreads();
    std::vector<unsigned short> picture = benchNoisePicture(kW, kH, 11);
    std::vector<unsigned short> weights(size_t(kW) * kH, 30000);
    std::vector<short> manual(size_t(kW) * kH, -200);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("exposure.tiff"));
    for (auto _ : state)
        for (int e = 0; e < 30; ++e)
            if (!seriesWindow().ExportExposureFile(path, picture.data(), weights.data(), manual.data(), kW, kH, e,
                                                   QString()))
                state.SkipWithError("export failed");
    state.SetItemsProcessed(int64_t(state.iterations()) * 30);
}

// Eleven pictures of the ±2 EV gamma series; without `save` it maps only, without the writes.
void gammaSeries(benchmark::State& state, bool save)
{
    useAllThreads();
    std::vector<unsigned short> source = benchNoisePicture(kW, kH, 12);
    std::vector<unsigned short> work(source.size());
    std::vector<uint16_t> table(65536);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("synthetic.tif"));
    const SeriesFiles::SRange& range = SeriesFiles::SyntheticRange(1);
    for (auto _ : state)
        for (int i = 0; i < 11; ++i) {
            SeriesFiles::BuildGammaTable(SeriesFiles::GammaExponent(range, i, 11), table.data());
            SeriesFiles::ApplyTable(table.data(), source.data(), work.data(), kW, kH);
            benchmark::DoNotOptimize(work.data());
            if (save &&
                !seriesWindow().SaveImageFile(path, work.data(), 100, false, nullptr, kW, kH, QString(), nullptr))
                state.SkipWithError("save failed");
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * 11);
}

void BM_GammaSeries11(benchmark::State& state) { gammaSeries(state, true); }
void BM_GammaSeries11Mapping(benchmark::State& state) { gammaSeries(state, false); }

BENCHMARK(BM_ExposureExport30)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GammaSeries11)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GammaSeries11Mapping)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

// The presets dock: its start-up and a category and search filter pass over
// 300 preset files, and, over the venice bracket loaded in the main window,
// one preview tick, a full refresh and 200 tile thumbnails.
//
//   app_bench --benchmark_filter=Presets
#include "bench_window.h"
#include "exposureseries.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kPresets = 300;

// 300 copies of the bundle's presets under distinct names, as system presets.
QString presetFolder()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        const QDir bundle(QCoreApplication::applicationDirPath() + QStringLiteral("/bundle/settings"));
        const QStringList names = bundle.entryList({QStringLiteral("brovapp_v2_*.ini")}, QDir::Files);
        if (names.isEmpty())
            return false;
        for (int i = 0; i < kPresets; ++i)
            if (!QFile::copy(bundle.filePath(names[i % names.size()]),
                             dir.filePath(QStringLiteral("brovapp_v2_%1.ini").arg(i, 4, 10, QLatin1Char('0')))))
                return false;
        return true;
    }();
    return written ? dir.path() + QStringLiteral("/") : QString();
}

// A dock of its own over the 300 presets; the main window's dock stays the global one.
std::unique_ptr<HDRPresetsDockWidget> makeDock()
{
    const SPresetsDockHooks old = HDRPresetsDockWidget::Hooks();
    SPresetsDockHooks hooks = old;
    hooks.systemFolder = presetFolder();
    HDRPresetsDockWidget::SetHooks(hooks);
    HDRPresetsDockWidget* global = g_pHDRPresetsDockWidget;
    auto dock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr);
    g_pHDRPresetsDockWidget = global;
    HDRPresetsDockWidget::SetHooks(old);
    return dock;
}

void BM_PresetsStartup300(benchmark::State& state)
{
    benchWindow();
    if (presetFolder().isEmpty()) {
        state.SkipWithError("no presets in the bundle");
        return;
    }
    for (auto _ : state) {
        auto dock = makeDock();
        benchmark::DoNotOptimize(dock.get());
        state.PauseTiming();
        dock.reset();
        g_pHDRPresetsDockWidget = benchWindow().PresetsDockWidget();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PresetsStartup300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PresetsFilter300(benchmark::State& state)
{
    benchWindow();
    if (presetFolder().isEmpty()) {
        state.SkipWithError("no presets in the bundle");
        return;
    }
    auto dock = makeDock();
    dock->resize(312, 900);
    // One category click and one search text per iteration, each a filter pass with its layout.
    for (auto _ : state) {
        dock->SelectFilterButton(3);
        dock->m_pSearchLineEdit->setText(QStringLiteral("Farb"));
    }
    dock.reset();
    g_pHDRPresetsDockWidget = benchWindow().PresetsDockWidget();
}
BENCHMARK(BM_PresetsFilter300)->Unit(benchmark::kMillisecond)->UseRealTime();

// The venice bracket in the main window, in the post-processing stage.
HDRPresetsDockWidget* loadedDock()
{
    const bool loaded = benchVeniceLoaded() && g_pExposureSeries->m_pBufferPrev &&
                        benchWindow().PresetsDockWidget()->isVisible() &&
                        !benchWindow().PresetsDockWidget()->m_vecPresetGroupBoxes.isEmpty();
    return loaded ? benchWindow().PresetsDockWidget() : nullptr;
}

void BM_PresetsTick(benchmark::State& state)
{
    HDRPresetsDockWidget* dock = loadedDock();
    if (!dock) {
        state.SkipWithError("the series did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (HDRPresetGroupBox* tile : dock->m_vecPresetGroupBoxes)
            tile->m_bPreviewCalculated = false;
        state.ResumeTiming();
        dock->createOnePreview(); // two thumbnails
    }
    dock->m_PreviewTimer.stop();
}
BENCHMARK(BM_PresetsTick)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PresetsCreateAllPreviews(benchmark::State& state)
{
    HDRPresetsDockWidget* dock = loadedDock();
    if (!dock) {
        state.SkipWithError("the series did not load");
        return;
    }
    for (auto _ : state)
        dock->CreateAllPreviews(true);
    dock->m_PreviewTimer.stop();
}
BENCHMARK(BM_PresetsCreateAllPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Presets200Thumbnails(benchmark::State& state)
{
    HDRPresetsDockWidget* dock = loadedDock();
    if (!dock) {
        state.SkipWithError("the series did not load");
        return;
    }
    const auto& tiles = dock->m_vecPresetGroupBoxes;
    for (auto _ : state)
        for (int i = 0; i < 200; ++i)
            benchmark::DoNotOptimize(tiles[i % tiles.size()]->UpdatePostProcessingInternal());
    state.counters["thumbnails/s"] =
        benchmark::Counter(200.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Presets200Thumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

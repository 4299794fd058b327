// The presets dock's HTML gallery over the venice bracket (doubled, 1024 x
// 512) with every preset of the bundle shown: one whole run per iteration,
// reported also as milliseconds per preset ("ms_per_preset"), in preview mode
// (argument 1) and at full size (argument 0).
//
//   app_bench --benchmark_filter=Gallery
#include "bench_window.h"
#include "exposureseries.h"
#include "hdrfiledialogs.h"
#include "hdrimagepreview.h"
#include "hdroptionswindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrurlopener.h"
#include "options.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
// Gives null unless the bracket loaded, the series has a master picture and the dock holds at
// least one preset box; the order of the tests keeps g_pExposureSeries from being read before the
// load reported success.
HDRPresetsDockWidget* galleryDock()
{
    const bool loaded = benchVeniceLoaded() && g_pExposureSeries->m_pMaster &&
                        !benchWindow().PresetsDockWidget()->m_vecPresetGroupBoxes.isEmpty();
    return loaded ? benchWindow().PresetsDockWidget() : nullptr;
}

void BM_GalleryPerPreset(benchmark::State& state)
{
    HDRPresetsDockWidget* dock = galleryDock();
    if (!dock) {
        state.SkipWithError("no series or no presets");
        return;
    }
    const bool preview = state.range(0) != 0;
    COptions* options = COptions::getInstance();
    QPushButton* previewButton = benchWindow().ImagePreview()->m_pPreviewModeButton;
    // A toggle flips the state, so it is pressed only when the current mode differs from the
    // wanted one.
    if (options->m_bPreviewMode != preview)
        previewButton->toggle();
    g_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    dock->SelectFilterButton(0);
    // Counted after the filter is chosen, since this number is the divisor of ms_per_preset.
    int shown = 0;
    for (HDRPresetGroupBox* tile : dock->m_vecPresetGroupBoxes)
        shown += tile->m_bFilterVisible ? 1 : 0;

    QTemporaryDir out;
    SFileDialogHooks hooks;
    int run = 0;
    // Each run gets its own new subfolder ("0", then "1"), so a later run never finds the files of
    // an earlier one.
    hooks.existingDirectory = [&](QWidget*, const QString&, const QString&) {
        const QString folder = out.filePath(QString::number(run++));
        QDir().mkpath(folder);
        return folder;
    };
    HDRFileDialogs::SetHooks(hooks);
    HDRUrlOpener::SetRecorder([](const QUrl&) {});
    double total = 0.0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        dock->galleryButtonClicked();
        total += double(clock.nsecsElapsed()) / 1e6;
    }
    HDRUrlOpener::SetRecorder({});
    // The folder hook refers to the local out and run, so it has to be replaced before this
    // function returns.
    HDRFileDialogs::SetHooks(SFileDialogHooks());
    dock->StopAllPreviews();
    state.counters["presets"] = shown;
    // Total time over runs and presets: 6000 ms in 2 runs with 60 presets shown gives 50 ms.
    state.counters["ms_per_preset"] = total / double(state.iterations()) / double(shown);
}
BENCHMARK(BM_GalleryPerPreset)->Arg(1)->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

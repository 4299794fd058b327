// Two costs of the post-processing dock's merge choice and magnifier on
// tests/data/brackets/venice-aligned:
//  - MagnifierPointerMove: one pointer move over the preview, i.e. one
//    UpdateRadarLabel with a new position (both pictures read, the 262 x 196
//    view drawn and shown), alternating between two places so every call draws.
//  - AlgorithmBrowserPerVariant: the merge algorithm browser closed as soon as
//    it shows its pictures; reported per variant (one merge and one
//    post-processing run at preview size each).
//
//   app_bench --benchmark_filter='MagnifierPointerMove|AlgorithmBrowserPerVariant'
#include "bench_window.h"
#include "exposureseries.h"
#include "hdralgorithmbrowser.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace
{
bool loadBracket(HDRMainWindow& w)
{
    static const bool loaded = [&w] {
        const QDir dir(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned"));
        QStringList files;
        for (QString const& f : dir.entryList({QStringLiteral("exp_*.tif")}, QDir::Files, QDir::Name))
            files << dir.filePath(f);
        w.loadExposureLatitude(files, true);
        return w.ExposureSeries() != nullptr;
    }();
    return loaded;
}

CPostProcessing& shownPreset(HDRMainWindow& w)
{
    static CPostProcessing preset;
    w.updatePostProcessing(&preset, nullptr);
    return preset;
}

void BM_MagnifierPointerMove(benchmark::State& state)
{
    HDRMainWindow& w = benchWindow();
    if (!loadBracket(w)) {
        state.SkipWithError("the bracket did not load");
        return;
    }
    shownPreset(w);
    HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
    int hdrW = 0, hdrH = 0, ppW = 0, ppH = 0;
    w.GetActualHDRBuffer(&hdrW, &hdrH);
    w.GetActualPPBuffer(&ppW, &ppH);
    if (hdrW != ppW || hdrH != ppH || hdrW <= 0) {
        state.SkipWithError("merged and processed pictures differ in size");
        return;
    }
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        dock->UpdateRadarLabel(flip ? 0.3f : 0.7f, flip ? 0.4f : 0.6f);
    }
    state.counters["picture_px"] = double(hdrW) * double(hdrH);
}
BENCHMARK(BM_MagnifierPointerMove)->Unit(benchmark::kMicrosecond);

void BM_AlgorithmBrowserPerVariant(benchmark::State& state)
{
    HDRMainWindow& w = benchWindow();
    if (!loadBracket(w)) {
        state.SkipWithError("the bracket did not load");
        return;
    }
    shownPreset(w);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(QApplication::activeModalWidget()))
            browser->CloseControlled();
    });
    answer.start(5);
    HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
    const int variants = w.HDROperatorDock() ? w.HDROperatorDock()->GetHDRAlgorithmAmount() : 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        dock->m_pHDRAlgorithmBrowserButton->click();
    const double ms = double(clock.elapsed());
    state.counters["variants"] = variants;
    if (variants > 0 && state.iterations() > 0)
        state.counters["ms_per_variant"] = ms / (double(variants) * double(state.iterations()));
    const CExposureSeries* s = w.ExposureSeries();
    state.counters["preview_px"] = double(s->m_iWidthPrev) * double(s->m_iHeightPrev);
}
BENCHMARK(BM_AlgorithmBrowserPerVariant)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
} // namespace

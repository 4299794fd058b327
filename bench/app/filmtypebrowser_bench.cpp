// The film-type browser: tests/data/hdr/venice.exr rendered at preview size with
// each of 50 film types (every step of the film-type pass moved off neutral),
// each render kept as an 8-bit copy for the browser, which is then closed
// without a choice. Reports the time per run and per variant and the peak
// resident memory above the start, also per variant.
//
//   app_bench --benchmark_filter=FilmTypeBrowser
#include "GUI_ComboBox.h"
#include "bench_browser.h"
#include "bench_memory.h"
#include "exposureseries.h"
#include "hdrpostprocessingdockwidget.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace
{
constexpr int kFilmTypes = 50;

// Film type k: every value a little off its neutral value, differently per type.
void FillFilmTypes(HDRPostProcessingDockWidget* dock)
{
    GUI::CComboBox* combo = dock->m_pFilmTypComboBox;
    const QSignalBlocker block(combo);
    combo->clear();
    for (int k = 0; k < kFilmTypes; ++k) {
        const float s = float(k) / float(kFilmTypes);
        float* row = dock->m_aFilmTypValues[k];
        const float values[kFilmTypeValues] = {0.1f * s,
                                               0.5f + 0.1f * s,
                                               0.55f,
                                               k % 2 ? 0.2f : -0.2f,
                                               0.6f - 0.2f * s,
                                               0.4f,
                                               0.2f,
                                               0.3f,
                                               0.6f,
                                               0.5f,
                                               0.45f,
                                               0.55f,
                                               0.5f,
                                               0.4f,
                                               0.5f,
                                               0.6f,
                                               k % 5 == 0 ? 0.3f : 0.0f,
                                               0.2f * s,
                                               1.0f,
                                               0.8f,
                                               0.6f,
                                               0.1f,
                                               0.2f,
                                               0.02f,
                                               0.98f};
        std::copy(std::begin(values), std::end(values), row);
        combo->addItem(QStringLiteral("Film %1").arg(k), k);
    }
    dock->m_iFilmTypAmount = kFilmTypes;
}

void BM_FilmTypeBrowser(benchmark::State& state)
{
    CBrowserCloser closer;
    HDRMainWindow* window = benchWindowWithVenice(state);
    if (!window)
        return;
    HDRMainWindow& w = *window;
    HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
    FillFilmTypes(dock);
    static CPostProcessing preset;
    w.updatePostProcessing(&preset, nullptr);
    resetPeak();
    const double before = statusMB("VmRSS:");
    QElapsedTimer clock;
    double ms = 0.0;
    for (auto _ : state) {
        clock.start();
        dock->filmTypeTypBrowserButtonClicked();
        ms += double(clock.nsecsElapsed()) / 1e6;
    }
    const double peak = statusMB("VmHWM:");
    state.counters["ms_per_variant"] = ms / double(state.iterations()) / kFilmTypes;
    state.counters["peak_MB"] = peak;
    state.counters["peak_above_start_MB_per_variant"] = (peak - before) / kFilmTypes;
    const CExposureSeries* s = w.ExposureSeries();
    state.counters["preview_px"] = double(s->m_iWidthPrev) * double(s->m_iHeightPrev);
}
BENCHMARK(BM_FilmTypeBrowser)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

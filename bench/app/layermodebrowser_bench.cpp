// The layer-mode browser: the selected operator (Local Contrast) rendered at
// preview size with each of the 48 blend modes on tests/data/hdr/venice.exr,
// each render kept as an 8-bit copy for the browser, which is then closed
// without a choice. Reports the time per run and the peak resident memory.
//
//   app_bench --benchmark_filter=LayerModeBrowser
#include "bench_browser.h"
#include "bench_memory.h"
#include "exposureseries.h"
#include "hdrpostprocessingdockwidget.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_LayerModeBrowser(benchmark::State& state)
{
    CBrowserCloser closer;
    HDRMainWindow* window = benchWindowWithVenice(state);
    if (!window)
        return;
    HDRMainWindow& w = *window;
    HDRPostProcessingDockWidget* dock = w.PostProcessingDockWidget();
    static CPostProcessing preset;
    const int idx = dock->FindOperatorListItemIdx(SOperator::KernelHash(QStringLiteral("VX_calcPixelLocalContrast")));
    preset.m_vecOperators = {dock->CreateOperatorFromCatalogue(idx)};
    w.updatePostProcessing(&preset, nullptr);
    resetPeak();
    const double before = statusMB("VmRSS:");
    for (auto _ : state)
        dock->layermodeTypBrowserButtonClicked();
    state.counters["peak_MB"] = statusMB("VmHWM:");
    state.counters["rss_before_MB"] = before;
    const CExposureSeries* s = w.ExposureSeries();
    state.counters["preview_px"] = double(s->m_iWidthPrev) * double(s->m_iHeightPrev);
}
BENCHMARK(BM_LayerModeBrowser)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

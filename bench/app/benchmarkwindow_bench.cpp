// One frame of each benchmark category (and of the idle phase) as the
// benchmark window runs it: crop copy, operator, display and page, on one
// thread and on all of the engine's threads.
#include "VX_settings.h"
#include "hdrbenchmarkwindow.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
double g_now = 0.0;

void BM_BenchmarkFrame(benchmark::State& state)
{
    const int phase = int(state.range(0));
    const int threads = state.range(1) ? 1 : 0;
    const int before = VX_UI_GetIdealThreadCount();
    if (threads > 0)
        VX_UI_SetIdealThreadCount(threads);
    HDRBenchmarkWindow::SetClock([] { return g_now; });
    HDRBenchmarkWindow::SetReportHook([](const QString&) {});
    auto window = std::make_unique<HDRBenchmarkWindow>(nullptr);
    window->m_Image = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
    // The frame starts in the middle of its category's window.
    const double t = phase <= 5 ? (phase - 1) * 5000.0 + 2500.0 : 30000.0;
    for (auto _ : state) {
        g_now = window->m_dStartTime + t;
        window->calcView();
    }
    state.SetLabel(threads > 0 ? "1 thread" : "all threads");
    window.reset();
    HDRBenchmarkWindow::SetClock(nullptr);
    HDRBenchmarkWindow::SetReportHook(nullptr);
    VX_UI_SetIdealThreadCount(before);
}
} // namespace

BENCHMARK(BM_BenchmarkFrame)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 0}})
    ->ArgNames({"phase", "one"})
    ->Unit(benchmark::kMillisecond);

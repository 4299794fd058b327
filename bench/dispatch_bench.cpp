// Dispatch overhead of the blocked row-band form against a plain pass over the same memory.
#include "VX_calc.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <vector>

namespace
{

// Times one in-place inversion of a 6000 x 4000 three-channel picture in two ways: a single call
// over all rows, and a split through VX_DispatchBlocked. Both benchmarks pass their data to
// invertRows through the shared record s_invert, which they fill before the timed loop. A last
// benchmark dispatches a task that does nothing, so what remains is the cost of handing out the
// bands.
constexpr int kW = 6000;
constexpr int kH = 4000;

struct InvertRecord {
    uint16_t* pic;
    int width;
};
InvertRecord s_invert;

void invertRows(TaskFuncParams p)
{
    auto* rec = static_cast<InvertRecord*>(p.paramsv);
    // y0 is included and y1 excluded, so bands that meet at a row never write the same sample. Row
    // 1000 starts at sample 1000 * 6000 * 3 = 18,000,000.
    uint16_t* row = rec->pic + size_t(p.y0) * size_t(rec->width) * 3;
    const size_t n = size_t(p.y1 - p.y0) * size_t(rec->width) * 3;
    for (size_t i = 0; i < n; ++i)
        row[i] = uint16_t(65535 - row[i]);
}

std::vector<uint16_t>& picture()
{
    static std::vector<uint16_t> pic(size_t(kW) * kH * 3, 1234);
    return pic;
}

void BM_PlainSingleThreadedPass(benchmark::State& state)
{
    auto& pic = picture();
    s_invert = {pic.data(), kW};
    for (auto _ : state) {
        TaskFuncParams tp{};
        tp.paramsv = &s_invert;
        tp.y0 = 0;
        tp.y1 = kH;
        invertRows(tp);
        benchmark::ClobberMemory();
    }
    // Two bytes a sample: 72,000,000 samples make 144 MB per pass.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_PlainSingleThreadedPass)->Unit(benchmark::kMillisecond);

void BM_BlockedDispatch(benchmark::State& state)
{
    auto& pic = picture();
    s_invert = {pic.data(), kW};
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    for (auto _ : state) {
        TaskFuncParams tp{};
        tp.paramsv = &s_invert;
        tp.y0 = 0;
        // y1 stays zero here; the row total goes in as kH.
        VX_DispatchBlocked(invertRows, tp, kH, VX_idealThreadCount * VX_idealThreadMultiplier);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_BlockedDispatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pure overhead: posting and waiting for empty bands.
void noop(TaskFuncParams) {}
void BM_EmptyBlockedDispatch(benchmark::State& state)
{
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    for (auto _ : state) {
        TaskFuncParams tp{};
        VX_DispatchBlocked(noop, tp, kH, VX_idealThreadCount);
    }
}
BENCHMARK(BM_EmptyBlockedDispatch)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

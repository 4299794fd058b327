// The compare view's update as every mouse move over it causes one: the
// split view of two 24-megapixel pictures rendered into a view of 312 x 312
// (the docked size) and 1000 x 1000 pixels, luminance bands marked, then the
// pixmap made. Beside it a plain copy of the view's ARGB bytes.
#include "ccomparelabel.h"
#include "cluminancelabel.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 4000;

struct SCompareBench {
    std::vector<unsigned short> before, after;

    SCompareBench() : before(std::size_t(kW) * kH * 3), after(std::size_t(kW) * kH * 3)
    {
        for (std::size_t k = 0; k < before.size(); ++k) {
            before[k] = static_cast<unsigned short>(k * 2654435761u >> 16);
            after[k] = static_cast<unsigned short>(k * 40503u);
        }
        CCompareLabel::SetBufferHook([this](bool right, int& w, int& h) {
            w = kW;
            h = kH;
            return right ? after.data() : before.data();
        });
    }
    ~SCompareBench() { CCompareLabel::SetBufferHook({}); }
};

void BM_CompareViewUpdate(benchmark::State& state)
{
    const int side = int(state.range(0));
    SCompareBench pictures;
    CCompareLabel label(nullptr);
    label.resize(side, side);
    label.SetOrientation(CCompareDivider::eORIENT_DIAGONAL1);
    CLuminanceLabel bar(nullptr);
    bar.resize(side, 29);
    label.Update(2, false, false, &bar);
    for (auto _ : state)
        label.Update(2, false, false, &bar);
    state.counters["view_px"] = double(side) * double(side);
}
BENCHMARK(BM_CompareViewUpdate)->Arg(312)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompareViewPlainCopy(benchmark::State& state)
{
    const std::size_t bytes = std::size_t(state.range(0)) * std::size_t(state.range(0)) * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
    }
}
BENCHMARK(BM_CompareViewPlainCopy)->Arg(312)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

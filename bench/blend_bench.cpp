// The 48 layer blend modes over a 24-megapixel 16-bit picture, as a filter's
// last step runs them (per pixel, opacity mix and clamp included), against a
// plain copy of the same memory.
#include "VX_calc.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <cstring>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr size_t kValues = size_t(kW) * kH * 3;

struct BlendRecord {
    const uint16_t* src;
    const uint16_t* filtered;
    uint16_t* dst;
    int width;
    int mode;
    float opacity;
};
BlendRecord s_blend;

void blendRows(TaskFuncParams p)
{
    const auto* rec = static_cast<const BlendRecord*>(p.paramsv);
    const float k = 1.0f / 65535.0f;
    const size_t begin = size_t(p.y0) * size_t(rec->width) * 3;
    const size_t end = size_t(p.y1) * size_t(rec->width) * 3;
    for (size_t i = begin; i < end; i += 3) {
        const float3 c0 = {rec->src[i] * k, rec->src[i + 1] * k, rec->src[i + 2] * k};
        const float3 ce = {rec->filtered[i] * k, rec->filtered[i + 1] * k, rec->filtered[i + 2] * k};
        const float3 out = VX_calcLayerMethodOpacity(rec->mode, c0, ce, rec->opacity);
        rec->dst[i] = uint16_t(out.x * 65535.0f);
        rec->dst[i + 1] = uint16_t(out.y * 65535.0f);
        rec->dst[i + 2] = uint16_t(out.z * 65535.0f);
    }
}

struct Pictures {
    std::vector<uint16_t> src, filtered, dst;
    Pictures() : src(kValues), filtered(kValues), dst(kValues)
    {
        // Gradients that cross 0.5 everywhere, so every branch of the modes is taken.
        for (size_t i = 0; i < kValues; ++i) {
            src[i] = uint16_t((i * 2654435761u) >> 16);
            filtered[i] = uint16_t((i * 40503u + 12345u) & 0xffff);
        }
    }
};

Pictures& pictures()
{
    static Pictures p;
    return p;
}

void BM_PlainCopy(benchmark::State& state)
{
    auto& pic = pictures();
    for (auto _ : state) {
        std::memcpy(pic.dst.data(), pic.src.data(), kValues * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValues * sizeof(uint16_t)));
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: the mode number; opacity 0.8 so the mix runs as well.
void BM_BlendMode(benchmark::State& state)
{
    auto& pic = pictures();
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    s_blend = {pic.src.data(), pic.filtered.data(), pic.dst.data(), kW, int(state.range(0)), 0.8f};
    for (auto _ : state) {
        TaskFuncParams tp{};
        tp.paramsv = &s_blend;
        tp.y0 = 0;
        VX_DispatchBands(blendRows, tp, kH, VX_idealThreadCount, VX_BANDS_ALL);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
    state.SetLabel(VX_LayerMethodLabels[state.range(0)]);
}
BENCHMARK(BM_BlendMode)->DenseRange(0, VX_LAYERMETHOD_COUNT - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The composite filters over a 24-megapixel picture; BM_PlainCopy24MP (tone
// benchmarks) copies a picture of the same size on the same task pool.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

struct Buffers {
    std::vector<uint16_t> src = benchNoisePicture(kW, kH, 44);
    std::vector<uint16_t> dst = std::vector<uint16_t>(src.size());
};

Buffers& buffers()
{
    static Buffers b;
    return b;
}

void run(benchmark::State& state, const char* kernel, VX_Params* p)
{
    useAllThreads();
    Buffers& b = buffers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            VX_UI_executeKernel(kernel, kW, kH, b.src.data(), b.dst.data(), 6, 0.0f, 1.0f, 6, p, -1));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.src.size() * sizeof(uint16_t)));
}

std::unique_ptr<VX_Params> block(int layerRow)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->p[layerRow][1] = 100.0f;
    return p;
}

// All four curve steps run (every slider away from the centre).
void BM_BWcorrectionFourSteps24MP(benchmark::State& state)
{
    auto p = block(8);
    const float v[8] = {0.8f, 0.4f, 0.55f, 0.3f, 0.35f, 0.6f, 0.5f, 0.7f};
    for (int r = 0; r < 8; ++r)
        p->p[r][0] = v[r];
    run(state, "VX_calcPixelBWcorrection", p.get());
}
BENCHMARK(BM_BWcorrectionFourSteps24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Effort 1: eleven levels runs with a histogram after each.
void BM_AutoRGBTransformEffort1_24MP(benchmark::State& state)
{
    auto p = block(2);
    p->p[0][0] = 0.45f;
    p->p[1][0] = 1.0f;
    run(state, "VX_calcPixelAutoRGBTransform", p.get());
}
BENCHMARK(BM_AutoRGBTransformEffort1_24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The low-key look: ten steps, five of them local contrast at growing radii.
void BM_StyleLowKey24MP(benchmark::State& state)
{
    auto p = block(4);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    p->p[0][0] = 0.5f, p->p[1][0] = 0.4f, p->p[2][0] = 0.7f, p->p[3][0] = 0.3f;
    run(state, "VX_calcPixelStyleLowKey", p.get());
}
BENCHMARK(BM_StyleLowKey24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The Indian-summer look straight into the destination: colour map, bloom, grain.
void BM_StyleIndianSummer24MP(benchmark::State& state)
{
    auto p = block(5);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    p->p[0][0] = 0.8f, p->p[1][0] = 0.55f, p->p[2][0] = 0.6f, p->p[3][0] = 0.1f, p->p[4][0] = 0.2f;
    run(state, "VX_calcPixelStyleIndianSummer", p.get());
}
BENCHMARK(BM_StyleIndianSummer24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

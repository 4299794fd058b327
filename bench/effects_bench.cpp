// The special-effect and bilateral tone filters on a 24-megapixel picture
// against a plain copy of the same buffers: the local black-and-white
// threshold at a radius of 50 and of 500 pixels (the slow one), the time of
// day, the colour contrast at radius fractions 0.1 and 0.5 and the image bloom.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Runs named filter kernels from one noise picture into a second buffer of equal size and reports
// the throughput. A benchmark takes a parameter block from effectsBlock, fills the rows its kernel
// reads and, for the filters with a radius, builds the superquadric table; only then does run()
// start the timed loop. The two buffers are shared by all benchmarks here, and the source is only
// read by the plain copy.
constexpr int kW = 6000;
constexpr int kH = 4000;

struct Buffers {
    std::vector<uint16_t> src = benchNoisePicture(kW, kH, 2027);
    // dst takes its size from src, and members are initialised in declaration order, so src has to
    // stay above it.
    std::vector<uint16_t> dst = std::vector<uint16_t>(src.size());
};

Buffers& buffers()
{
    // Built on the first call, so the noise is generated once and not again for each benchmark.
    static Buffers b;
    return b;
}

void setBytes(benchmark::State& state)
{
    // Only the source is counted, 144 MB per iteration, and the copy uses the same figure, so the
    // rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffers().src.size() * sizeof(uint16_t)));
}

void BM_EffectsPlainCopy24MP(benchmark::State& state)
{
    Buffers& b = buffers();
    for (auto _ : state) {
        std::memcpy(b.dst.data(), b.src.data(), b.src.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_EffectsPlainCopy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

std::unique_ptr<VX_Params> effectsBlock()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->kernel_exponent = 2.0f;
    return p;
}

void run(benchmark::State& state, const char* name, VX_Params* p)
{
    useAllThreads();
    Buffers& b = buffers();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            VX_UI_executeKernel(name, kW, kH, b.src.data(), b.dst.data(), 6, 0.0f, 1.0f, 6, p, -1));
        benchmark::ClobberMemory();
    }
    setBytes(state);
}

// Arg: radius in pixels.
void BM_BlackWhite24MP(benchmark::State& state)
{
    auto p = effectsBlock();
    const int radius = int(state.range(0));
    // The setting is a fraction of 500 pixels: 50 gives 0.1 and 500 gives 1.0. The table below
    // takes the same radius in pixels, so the two must agree.
    p->p[0][0] = float(radius) / 500.0f;
    p->p[1][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        // Curve points lie as x, y pairs: x runs 0, 0.2 up to 1.0 while y stays at 0.8.
        p->p[2][2 * k] = 0.2f * float(k);
        p->p[2][2 * k + 1] = 0.8f;
    }
    p->p[3][1] = 100.0f;
    VX_setKernelSuperquadricTable(radius, p.get());
    run(state, "VX_calcPixelBlackWhite", p.get());
}
BENCHMARK(BM_BlackWhite24MP)->Arg(50)->Arg(500)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Daytime24MP(benchmark::State& state)
{
    auto p = effectsBlock();
    p->p[0][0] = 0.8f;
    for (int k = 0; k < 6; ++k) {
        p->p[1][2 * k] = 0.2f * float(k);
        // A rising line, from 0.2 at k = 0 to 0.8 at k = 5.
        p->p[1][2 * k + 1] = 0.2f + 0.12f * float(k);
    }
    p->p[2][1] = 100.0f;
    run(state, "VX_calcPixelDaytime", p.get());
}
BENCHMARK(BM_Daytime24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Curve row r flat at y.
void flatCurve(VX_Params& p, int r, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[r][2 * k] = 0.2f * float(k);
        p.p[r][2 * k + 1] = y;
    }
}

// Arg: radius fraction in thousandths.
void BM_ColorContrast24MP(benchmark::State& state)
{
    auto p = effectsBlock();
    p->p[0][0] = float(state.range(0)) / 1000.0f;
    p->p[1][0] = 0.5f;
    flatCurve(*p, 2, 1.0f);
    p->p[3][1] = 100.0f;
    // Turns the fraction back into pixels: 0.1 gives 50 and 0.5 gives 250.
    VX_setKernelSuperquadricTable(int(500.0f * p->p[0][0]), p.get());
    run(state, "VX_calcPixelColorContrast", p.get());
}
BENCHMARK(BM_ColorContrast24MP)->Arg(100)->Arg(500)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageBloom24MP(benchmark::State& state)
{
    auto p = effectsBlock();
    p->p[0][0] = 0.05f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.3f;
    flatCurve(*p, 3, 0.8f);
    p->p[4][1] = 100.0f;
    // 25 is 500 * 0.05, matching p[0][0]; change both together.
    VX_setKernelSuperquadricTable(25, p.get());
    run(state, "VX_calcPixelImageBloom", p.get());
}
BENCHMARK(BM_ImageBloom24MP)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

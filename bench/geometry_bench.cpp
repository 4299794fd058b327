// The geometry filters on a 24-megapixel 16-bit picture: the colour fringe
// removal at radius 30 (split reduced task and full task), the RAW geometry
// stage with its automatic fit, the rotation, the colour-family saturation
// and the wax and soft relief at radius 50, against a plain copy of the same memory.
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 2024);
    return p;
}

void BM_GeometryCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_GeometryCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): 1 for the full task (opacity 99 %), 0 for the split reduced task.
void BM_ChromaticAberration(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    p->p[0][0] = 1.0f; // radius 30
    p->p[1][0] = 0.5f;
    p->p[2][1] = state.range(0) ? 99.0f : 100.0f;
    VX_setKernelSuperquadricTable(30, p.get());
    benchRunKernel(state, "VX_calcPixelChromaticAberration", kW, kH, picture(), p.get());
}
BENCHMARK(BM_ChromaticAberration)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// range(0): 1 with the automatic fit, 0 without.
void BM_RAWGeometry(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    for (int r = 0; r < 10; ++r)
        for (int e = 0; e < 4; ++e)
            p->p[r][e] = 0.5f;
    p->p[0][0] = 0.6f; // pincushion
    p->p[1][0] = 0.55f;
    p->p[3][0] = 0.3f; // 9 degrees
    p->p[4][0] = 0.0f;
    p->p[8][0] = float(state.range(0));
    benchRunKernel(state, "VX_calcPixelRAWGeometry", kW, kH, picture(), p.get());
}
BENCHMARK(BM_RAWGeometry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Rotation by 30 degrees with a twist (full frame through the sine table).
void BM_Rotate(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.42f;
    p->p[1][0] = 0.52f;
    p->p[2][0] = 0.1f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelRotate", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Rotate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColorPalette(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    for (int i = 0; i < 8; ++i)
        p->p[i][0] = 0.3f + 0.05f * float(i);
    p->p[8][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelColorPalette", kW, kH, picture(), p.get());
}
BENCHMARK(BM_ColorPalette)->Unit(benchmark::kMillisecond)->UseRealTime();

// Wax (range(0) = 0) and soft relief (1) at radius 50, reduced task.
void BM_Relief(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    p->p[0][0] = 1.0f; // radius 50
    VX_setKernelSuperquadricTable(50, p.get());
    if (state.range(0) == 0) {
        p->p[1][0] = 0.5f, p->p[2][0] = 0.3f, p->p[2][1] = 0.3f, p->p[3][1] = 100.0f;
        benchRunKernel(state, "VX_calcPixelWaxPaint", kW, kH, picture(), p.get());
    } else {
        p->p[1][0] = 0.5f, p->p[2][0] = 0.2f, p->p[3][0] = 0.5f, p->p[4][0] = p->p[4][1] = 0.3f;
        p->p[5][2] = 0.9f, p->p[5][3] = 0.7f, p->p[5][4] = 0.4f, p->p[6][1] = 100.0f;
        benchRunKernel(state, "VX_calcPixelSoftRelief", kW, kH, picture(), p.get());
    }
}
BENCHMARK(BM_Relief)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

// The kaleidoscope at 16 segments, the zoom streak at full length and the
// bubble grid on a 24-megapixel 16-bit picture, against a plain copy of the
// same memory.
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Times three shape filters on a shared noise picture that is generated once from a fixed seed.
// Each benchmark starts from block(), sets the rows its kernel uses and leaves the timed loop to
// benchRunKernel.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    // The fixed seed keeps the content equal from run to run.
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 4711);
    return p;
}

std::unique_ptr<VX_Params> block()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    return p;
}

void BM_ShapesCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_ShapesCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Kaleidoskop16(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 1.0f; // 16 segments
    p->p[1][0] = 0.5f;
    p->p[3][0] = 0.3f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    // The 100 goes into the second entry of the row after the filter's last setting, so the row
    // differs: 5 here, 4 for the warp and 3 for the bubble.
    p->p[5][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelKaleidoskop", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Kaleidoskop16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_WarpFullLength(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 1.0f; // 501 samples at the diagonal distance
    p->p[1][0] = 0.9f;
    p->p[2][0] = 0.4f, p->p[2][1] = 0.5f;
    // Six x, y pairs: x goes from 0 to 1 in steps of 0.2 and y stays at 1, a flat curve.
    for (int k = 0; k < 6; ++k)
        p->p[3][2 * k] = 0.2f * float(k), p->p[3][2 * k + 1] = 1.0f;
    p->p[4][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelWarp", kW, kH, picture(), p.get());
}
BENCHMARK(BM_WarpFullLength)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Bubble(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = p->p[2][1] = 0.3f;
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelBubble", kW, kH, picture(), p.get());
}
// No fixed iteration count, unlike the two above, so the library chooses one.
BENCHMARK(BM_Bubble)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

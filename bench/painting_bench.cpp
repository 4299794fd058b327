// The drawing and graphic-effect painting filters on a 24-megapixel 16-bit picture,
// against a plain copy of the same memory.
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Times painting and drawing filters on one noise picture and sets them beside a plain copy. A
// filter gets a fresh parameter block, adds its own settings, builds a kernel table if it works
// with a radius, and goes through the shared runner. The filters are limited to one iteration
// because they are slow, so their figures are single samples, and work a kernel does only on its
// first call counts in full.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 2031);
    return p;
}

std::unique_ptr<VX_Params> block(int layerRow)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    // The row for the 100 depends on how many rows the filter uses, so the caller names it: 1 for
    // the dither, 5 for the comic filter.
    p->p[layerRow][1] = 100.0f;
    return p;
}

void BM_PaintingCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_PaintingCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Radius 25 (half the slider), the edge colour black.
void BM_ComicPaint(benchmark::State& state)
{
    auto p = block(5);
    p->p[0][0] = 0.5f;
    // Row 4 is not set and stays at zero, which gives the black edge colour.
    p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.5f;
    // The table radius has to agree with row 0: 0.5 x 50 = 25.
    VX_setKernelSuperquadricTable(25, p.get());
    benchRunKernel(state, "VX_calcPixelComicPaint", kW, kH, picture(), p.get());
}
BENCHMARK(BM_ComicPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Radius 25 at full size.
void BM_ColorPencilPaint(benchmark::State& state)
{
    auto p = block(3);
    p->p[0][0] = p->p[1][0] = 0.5f;
    // Even columns hold the positions 0, 0.2 up to 1 and odd columns the value 0.8, so the curve
    // is flat and treats all inputs alike.
    for (int i = 0; i < 6; ++i)
        p->p[2][2 * i] = 0.2f * float(i), p->p[2][2 * i + 1] = 0.8f;
    VX_setKernelSuperquadricTable(25, p.get());
    benchRunKernel(state, "VX_calcPixelColorPencilPaint", kW, kH, picture(), p.get());
}
BENCHMARK(BM_ColorPencilPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// 50 passes.
void BM_Pointilize(benchmark::State& state)
{
    auto p = block(2);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.3f;
    benchRunKernel(state, "VX_calcPixelPointilize", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Pointilize)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// 50 passes.
void BM_Dissolve(benchmark::State& state)
{
    auto p = block(3);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    benchRunKernel(state, "VX_calcPixelDissolve", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Dissolve)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Error diffusion to 32 levels (separate buffers: the source is copied first).
void BM_DitherFS(benchmark::State& state)
{
    auto p = block(1);
    p->p[0][0] = 1.0f;
    benchRunKernel(state, "VX_calcPixelDitherFS", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DitherFS)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

// Every stroke count at full length: about 2.5 million strokes.
void BM_Hatching(benchmark::State& state)
{
    // This function and the two after it stand outside the unnamed namespace, so their names must
    // be unique across the whole program.
    auto p = block(4);
    p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.7f, p->p[3][0] = 1.0f;
    benchRunKernel(state, "VX_calcPixelHatching", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Hatching)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The widest window: radius 10, 21 x 21 neighbours per pixel.
void BM_Doppler(benchmark::State& state)
{
    auto p = block(3);
    // Radius 10 means 21 x 21 = 441 neighbours, or about 10.6 billion reads for 24,000,000 pixels.
    p->p[0][0] = 1.0f, p->p[1][0] = 0.5f;
    for (int i = 0; i < 6; ++i)
        p->p[2][2 * i] = 0.2f * float(i), p->p[2][2 * i + 1] = 0.8f;
    benchRunKernel(state, "VX_calcPixelDoppler", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Doppler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The largest library: 10 x 10 regions, 2000 blocks; its memory as a counter.
void BM_FotoMosaik(benchmark::State& state)
{
    auto p = block(3);
    p->p[0][0] = 0.5f, p->p[1][0] = 1.0f, p->p[2][0] = 0.6f;
    benchRunKernel(state, "VX_calcPixelFotoMosaik", kW, kH, picture(), p.get());
    // The 0.5 repeats the value of row 0 and has to be changed together with it. The result is
    // 0.019, so a block measures 114 x 76 pixels.
    const double f = 0.5 * 0.022 + 0.008;
    // From here on the name hides the function block(). One block takes 114 x 76 x 6 = 51,984
    // bytes.
    const double block = double(int(kW * f)) * double(int(kH * f)) * 6.0;
    // Calculated, not measured: 2000 blocks come to about 99 MB, against about 137 MB for the full
    // mosaic.
    state.counters["library_MB"] = 2000.0 * block / 1048576.0;
    state.counters["mosaic_MB"] = double(kW) * kH * 6.0 / 1048576.0;
}
BENCHMARK(BM_FotoMosaik)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

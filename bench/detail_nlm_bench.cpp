// Non-local-means de-noise and sharpening on a 24-megapixel 16-bit picture (a
// real scene): the luminance de-noise at quality 9 and at the default
// preset's quality, its widest search radius (50), the per-channel de-noise
// at quality 9, the mask-limited de-noise and the mask-limited sharpening,
// against a plain copy of the same memory. One iteration each: a run at these
// radii takes long.
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

// Strength 0.5, quality q, flat spline in `splineRow`, plain layer in `layerRow`.
std::unique_ptr<VX_Params> block(float q, int splineRow, int layerRow)
{
    auto p = benchHostBlock();
    p->p[0][0] = 0.5f;
    p->p[1][0] = q;
    for (int i = 0; i < 6; ++i) {
        p->p[splineRow][2 * i] = 0.2f * float(i);
        p->p[splineRow][2 * i + 1] = 1.0f;
    }
    p->p[layerRow][1] = 100.0f;
    return p;
}

void BM_CopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_CopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Quality 9: patch radius 2, search radius 10 (the k2 tasks).
void BM_DeNoiseLumHD(benchmark::State& state)
{
    auto p = block(1.0f, 2, 3);
    benchRunKernel(state, "VX_calcPixelDeNoiseLumHD", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseLumHD)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The quality of the program's default sharpening and de-noise (0.112):
// patch radius 1, search radius 2 (the k1 tasks).
void BM_DeNoiseLumHDPatchOne(benchmark::State& state)
{
    auto p = block(0.112f, 2, 3);
    benchRunKernel(state, "VX_calcPixelDeNoiseLumHD", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseLumHDPatchOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// Search radius 50.
void BM_DeNoiseLumU2HD(benchmark::State& state)
{
    auto p = block(1.0f, 2, 3);
    benchRunKernel(state, "VX_calcPixelDeNoiseLumU2HD", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseLumU2HD)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Per-channel patches at quality 9.
void BM_DeNoiseHD(benchmark::State& state)
{
    auto p = block(1.0f, 2, 3);
    benchRunKernel(state, "VX_calcPixelDeNoiseHD", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DeNoiseHD)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The mask-limited de-noise at quality 9 with a blurred mask.
void BM_MaskDeNoiseLumHD(benchmark::State& state)
{
    auto p = block(1.0f, 7, 8);
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.5f;
    benchRunKernel(state, "VX_calcPixelMaskDeNoiseLumHD", kW, kH, picture(), p.get());
}
BENCHMARK(BM_MaskDeNoiseLumHD)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The mask-limited sharpening at the default preset's quality.
void BM_MaskHDLumSharpenPatchOne(benchmark::State& state)
{
    auto p = block(0.112f, 7, 8);
    p->p[2][0] = 0.5f;
    p->p[4][0] = 0.5f;
    benchRunKernel(state, "VX_calcPixelMaskHDLumSharpen", kW, kH, picture(), p.get());
}
BENCHMARK(BM_MaskHDLumSharpenPatchOne)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

} // namespace

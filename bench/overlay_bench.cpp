// The overlays on a 24-megapixel 16-bit picture: the cloth structure (reduced
// task, and full task with a region shape), add grain and analog grain, against
// a plain copy of the same memory. The textures are made here.
#include "VX_buffers.h"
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
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 66);
    return p;
}

// Cloth slot 10 (512 x 512, 8-bit) and grain slot 917 (64 x 64, 16-bit), filled once.
void makeTextures()
{
    static const bool done = [] {
        VX_UI_AllocTextureData(10, 512, 512, 3, 0);
        auto* cloth = static_cast<uint8_t*>(VX_UI_GetTexturePointer(10));
        for (size_t i = 0; cloth && i < size_t(512) * 512 * 3; ++i)
            cloth[i] = uint8_t((i * 2654435761u) >> 24);
        VX_UI_AllocTextureData(917, 64, 64, 6, 1);
        auto* grain = static_cast<uint16_t*>(VX_UI_GetTexturePointer(917));
        for (size_t i = 0; grain && i < size_t(64) * 64 * 3; ++i)
            grain[i] = uint16_t((i * 2654435761u) >> 16);
        return true;
    }();
    (void)done;
}

std::unique_ptr<VX_Params> block()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    return p;
}

// An identity masking curve in row r.
void curve(VX_Params& p, int r)
{
    for (int k = 0; k < 6; ++k)
        p.p[r][2 * k] = p.p[r][2 * k + 1] = 0.2f * float(k);
}

void BM_OverlayCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_OverlayCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): 0 the reduced task, 1 the full task with a region shape.
void BM_StructureCloth(benchmark::State& state)
{
    makeTextures();
    auto p = block();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.3f, p->p[2][0] = 0.6f, p->p[3][0] = 0.5f;
    p->p[4][1] = 100.0f;
    if (state.range(0)) {
        float* s = p->p[5];
        s[0] = 1, s[1] = 0.4f, s[2] = 0.4f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
    }
    benchRunKernel(state, "VX_calcPixelStructureCloth", kW, kH, picture(), p.get());
}
BENCHMARK(BM_StructureCloth)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddGrain(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f, p->p[1][0] = 0.1f, p->p[3][1] = 100.0f;
    curve(*p, 2);
    benchRunKernel(state, "VX_calcPixelAddGrain", kW, kH, picture(), p.get());
}
BENCHMARK(BM_AddGrain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalogGrain(benchmark::State& state)
{
    makeTextures();
    auto p = block();
    p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.5f, p->p[6][1] = 100.0f;
    curve(*p, 4);
    benchRunKernel(state, "VX_calcPixelAnalogGrain", kW, kH, picture(), p.get());
}
BENCHMARK(BM_AnalogGrain)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Rain, snow (amount 1) and the ornament (length 1) on a 24-megapixel 16-bit
// picture, each against a plain copy of the same memory. The flake atlas is
// made here.
#include "VX_buffers.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Times three weather and decoration overlays against a plain copy of the same noise picture. A
// run takes a zeroed parameter block, sets the rows for its kernel and passes both to the shared
// runner. Only the snow needs a texture, so it alone fills the atlas slot before it starts.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 70);
    return p;
}

// Flake atlas in slot 32 (576 x 640, 16-bit), filled once.
void makeAtlas()
{
    static const bool done = [] {
        VX_UI_AllocTextureData(32, 576, 640, 6, 1);
        auto* atlas = static_cast<uint16_t*>(VX_UI_GetTexturePointer(32));
        // Writes 576 x 640 x 3 = 1,105,920 values. The cast keeps bits 16 to 31 of the product, so
        // index 1 gives 40503 and index 2 gives 15470: scattered values that are the same in every
        // run. A null pointer skips the fill.
        for (size_t i = 0; atlas && i < size_t(576) * 640 * 3; ++i)
            atlas[i] = uint16_t((i * 2654435761u) >> 16);
        return true;
    }();
    (void)done;
}

std::unique_ptr<VX_Params> block()
{
    // Starts from zero, so only the rows named in a benchmark differ from 0.
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    return p;
}

void BM_WeatherCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_WeatherCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rain(benchmark::State& state)
{
    auto p = block();
    // Row 4 follows the last setting row of the rain; the snow has its 100 in row 3 and the
    // ornament in row 8.
    p->p[0][0] = 0.5f, p->p[1][0] = 0.5f, p->p[2][0] = 0.6f, p->p[3][0] = 0.2f, p->p[4][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelRain", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Rain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Snow(benchmark::State& state)
{
    // The atlas has to be in its slot before the kernel runs; later calls return without refilling
    // it.
    makeAtlas();
    auto p = block();
    p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.8f, p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelSnow", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Snow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Ornament(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 1.0f, p->p[1][0] = 0.3f, p->p[2][0] = 0.5f, p->p[3][0] = 0.3f, p->p[4][0] = 0.5f;
    p->p[5][0] = 0.5f, p->p[7][2] = 1.0f, p->p[7][3] = 0.8f, p->p[7][4] = 0.2f, p->p[8][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelOrnament", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Ornament)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

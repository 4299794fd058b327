// Light overlays on a 24-megapixel 16-bit picture: the fault exposure (light,
// blur, glow pass), the firework (scatter map and three passes), the spot
// (canvas, turn, one pass), the lens flare, light painting and neon light,
// against a plain copy of the same memory. The light textures are made here.
#include "VX_buffers.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Runs six light overlays through the shared kernel runner on one noise picture and sets them
// beside a plain copy. An overlay starts from a zeroed parameter block, fills the rows its kernel
// reads and hands the block over with the kernel's name. The fault exposure, firework and spot
// also need light textures in the engine's slots, so they call the texture builder first. The
// builder does its work once per process, and the textures then stay in their slots for later
// runs.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 67);
    return p;
}

// A soft light blob of w x h in an 8-bit slot.
void lightSlot(int slot, int w, int h)
{
    // Three 8-bit channels per texel, which is why the fill below writes w x h x 3 bytes.
    VX_UI_AllocTextureData(slot, w, h, 3, 0);
    auto* t = static_cast<uint8_t*>(VX_UI_GetTexturePointer(slot));
    // A null texture pointer ends the loop at once and leaves the slot unfilled; the benchmark
    // still goes on.
    for (int y = 0; t && y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) / float(w) - 0.5f, dy = float(y) / float(h) - 0.5f;
            // Falls from 1 in the centre to 0 at the middle of an edge, where 1 - 4 x 0.25 = 0. A
            // corner would give 1 - 4 x 0.5 = -1, which is clamped, because a negative float
            // cannot be converted to uint8_t reliably.
            const float v = std::max(0.0f, 1.0f - 4.0f * (dx * dx + dy * dy));
            // The channels are scaled by 1, 0.8 and 0.6, so the centre holds 255, about 204 and
            // about 153: a tinted light, not a grey one.
            for (int c = 0; c < 3; ++c)
                t[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = uint8_t(255.0f * v * (1.0f - 0.2f * float(c)));
        }
}

void makeTextures()
{
    // The static initialiser runs on the first call only, so three benchmarks can call this
    // without allocating the slots again.
    static const bool done = [] {
        lightSlot(689, 1024, 1024);
        lightSlot(737, 512, 512);
        lightSlot(767, 600, 600);
        return true;
    }();
    (void)done;
}

std::unique_ptr<VX_Params> block()
{
    // Zeroes the block, so a row that a benchmark does not set reaches the kernel as 0.
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    // The three luminance weights add up to 1, so a grey pixel keeps its value.
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    return p;
}

void BM_OverlayLightCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_OverlayLightCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FaultExposure(benchmark::State& state)
{
    makeTextures();
    auto p = block();
    p->p[0][0] = 1.0f, p->p[1][0] = 0.2f, p->p[2][0] = 0.6f, p->p[3][0] = 0.5f, p->p[4][0] = 0.3f;
    // The 100 goes in column 1 of the row after the last setting. That row differs between the
    // overlays in this file: 8 here, 7 for the spot, 4 for the neon light.
    p->p[5][0] = 0.6f, p->p[6][0] = 0.7f, p->p[8][1] = 100.0f;
    // Six points stored as x, y pairs in columns 0 to 11: (0, 0), (0.2, 0.2) up to (1, 1), a curve
    // that leaves its input unchanged.
    for (int k = 0; k < 6; ++k)
        p->p[7][2 * k] = p->p[7][2 * k + 1] = 0.2f * float(k);
    benchRunKernel(state, "VX_calcPixelFaultExposure", kW, kH, picture(), p.get());
}
BENCHMARK(BM_FaultExposure)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StructureFirework(benchmark::State& state)
{
    makeTextures();
    auto p = block();
    p->p[0][0] = 1.0f, p->p[1][0] = 0.8f, p->p[2][0] = 0.3f, p->p[3][0] = 0.5f, p->p[4][0] = 0.5f;
    p->p[5][0] = 0.6f, p->p[6][0] = 0.5f, p->p[7][0] = 0.5f, p->p[7][1] = 0.5f, p->p[8][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelStructureFirework", kW, kH, picture(), p.get());
}
BENCHMARK(BM_StructureFirework)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StructureSpot(benchmark::State& state)
{
    // Must come before the kernel run, so that the light slots are filled by then.
    makeTextures();
    auto p = block();
    p->p[0][0] = 1.0f, p->p[1][0] = 0.4f, p->p[2][0] = 0.3f, p->p[3][0] = 0.8f, p->p[4][0] = 0.2f;
    p->p[5][0] = 0.5f, p->p[5][1] = 0.5f, p->p[6][2] = 1.0f, p->p[6][3] = 0.8f, p->p[6][4] = 0.5f;
    p->p[7][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelStructureSpot", kW, kH, picture(), p.get());
}
BENCHMARK(BM_StructureSpot)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LensFlare(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f, p->p[1][0] = 0.4f, p->p[2][0] = 0.45f, p->p[3][0] = 0.3f, p->p[4][0] = 0.6f;
    p->p[5][0] = 0.2f, p->p[5][1] = 0.3f, p->p[6][2] = 1.0f, p->p[6][3] = 0.9f, p->p[6][4] = 0.7f;
    p->p[7][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelLensFlare", kW, kH, picture(), p.get());
}
BENCHMARK(BM_LensFlare)->Unit(benchmark::kMillisecond)->UseRealTime();

// Ten stages.
void BM_LightPaint(benchmark::State& state)
{
    // No texture builder here: this overlay is run from its parameters alone, as are the lens
    // flare and the neon light.
    auto p = block();
    p->p[0][0] = 0.5f, p->p[1][0] = 0.1f, p->p[2][0] = 0.3f, p->p[3][0] = 1.0f, p->p[4][0] = 0.6f;
    p->p[5][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelLightPaint", kW, kH, picture(), p.get());
}
BENCHMARK(BM_LightPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_NeonLight(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.4f, p->p[1][0] = 0.2f, p->p[2][0] = 0.3f, p->p[3][2] = 1.0f, p->p[3][3] = 0.3f;
    p->p[3][4] = 0.6f, p->p[4][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelNeonLight", kW, kH, picture(), p.get());
}
BENCHMARK(BM_NeonLight)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

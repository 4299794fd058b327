// The focus blur at radius 250, the bokeh blur through a 255-pixel aperture
// and the directional blur with a 1000-pixel streak on a 24-megapixel 16-bit
// picture, against a plain copy of the same memory.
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
    static const std::vector<uint16_t> p = benchNoisePicture(kW, kH, 2026);
    return p;
}

std::unique_ptr<VX_Params> block()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 8.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    return p;
}

void BM_BlurCopyPicture(benchmark::State& state) { benchCopyPicture(state, picture()); }
BENCHMARK(BM_BlurCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Radius 250: loop step 32, radius rounded to 224; the split reduced task.
void BM_Focus(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    p->p[3][1] = 100.0f;
    VX_setKernelSuperquadricTable(250, p.get());
    benchRunKernel(state, "VX_calcPixelFocus", kW, kH, picture(), p.get());
}
BENCHMARK(BM_Focus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// A filled disc 255 texels wide gathered on the half-size copy at 126
// pixels, a 252-pixel aperture at full size.
void BM_BokehBlur(benchmark::State& state)
{
    const int side = 255;
    VX_UI_AllocTextureData(68, side, side, 6, 1);
    auto* px = static_cast<uint16_t*>(VX_UI_GetTexturePointer(68));
    for (int y = 0; px && y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int dx = x - side / 2, dy = y - side / 2;
            const uint16_t v = dx * dx + dy * dy <= side * side / 4 ? 65535 : 0;
            for (int c = 0; c < 3; ++c)
                px[(size_t(y) * side + x) * 3 + c] = v;
        }
    auto p = block();
    p->p[1][0] = 0.2f; // z = 0.5
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 1.0f; // half size
    p->p[6][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelBokehBlur", kW, kH, picture(), p.get());
    VX_UI_FreeTextureData(68);
}
BENCHMARK(BM_BokehBlur)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Points 4000 pixels apart: a 1000-pixel streak, capped at 500 samples.
void BM_DirBlur(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.3f;
    for (int i = 0; i < 6; ++i)
        p->p[2][2 * i] = 0.2f * float(i), p->p[2][2 * i + 1] = 1.0f;
    p->p[1][0] = 0.1f, p->p[1][1] = 0.5f, p->p[1][2] = 0.1f + 4000.0f / kW, p->p[1][3] = 0.5f;
    p->p[3][1] = 100.0f;
    benchRunKernel(state, "VX_calcPixelDirBlur", kW, kH, picture(), p.get());
}
BENCHMARK(BM_DirBlur)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

// The Fattal tone mapper on a 6000 x 4000 RGB48 picture (the venice radiance
// scene scaled up): the catalogue's 3 x 3 neighbourhood and two larger radii,
// the iterative style mapper at four iterations and Retinex at five scales.
// BM_ColmapCopySameBuffer copies a buffer of the same size: the
// memory-bandwidth scale to read these against.
#include "VX_calc.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_init.h"
#include "VX_params.h"

#include "bench_common.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

// The middle venice exposure scaled up (noise when the picture is missing),
// on an engine started as the program starts it.
const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> pic = [] {
        VX_UI_StartEngine((std::string(ZO_TESTDATA_DIR) + "/textures/").c_str(), QThread::idealThreadCount());
        std::vector<uint16_t> p = benchNoisePicture(kW, kH, 31u);
        const std::string path = std::string(ZO_TESTDATA_DIR) + "/brackets/venice-aligned/exp_1.jpg";
        if (FIBITMAP* small = FreeImage_Load(FIF_JPEG, path.c_str())) {
            if (FIBITMAP* big = FreeImage_Rescale(small, kW, kH, FILTER_BILINEAR)) {
                VX_own_FreeImage_frombitmap(kW, kH, big, int(FreeImage_GetPitch(big)), p.data());
                FreeImage_Unload(big);
            }
            FreeImage_Unload(small);
        }
        return p;
    }();
    return pic;
}

// Argument: radius in pixels (0 is the catalogue's setting, the size-1 stripes).
void runTonemapper(benchmark::State& state, const char* kernel)
{
    const auto& pic = picture();
    useAllThreads();
    std::vector<uint16_t> src = pic, dst(pic.size());
    auto p = std::make_unique<VX_Params>();
    p->loopstep = 1;
    p->lumr = 0.2126f;
    p->lumg = 0.7152f;
    p->lumb = 0.0722f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 8.0f;
    p->kernel_exponent = 1.0f;
    p->p[0][0] = float(state.range(0)) / 500.0f;
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    VX_setKernelSuperquadricTable(int(state.range(0)), p.get());
    for (auto _ : state) {
        const int rc = VX_UI_executeKernel(kernel, kW, kH, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), -1);
        if (rc != 0)
            state.SkipWithError("the tone mapper failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
void BM_TonemapFattal(benchmark::State& state) { runTonemapper(state, "VX_calcPixelTMfattal"); }
BENCHMARK(BM_TonemapFattal)->Arg(0)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The Gaussian-kernel mean mapper and the gradient mapper, at the size-1 stripes and the largest radius.
void BM_TonemapMeanexp(benchmark::State& state) { runTonemapper(state, "VX_calcPixelTMmeanexp"); }
BENCHMARK(BM_TonemapMeanexp)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
void BM_TonemapLummeangrad(benchmark::State& state) { runTonemapper(state, "VX_calcPixelTMlummeangrad"); }
BENCHMARK(BM_TonemapLummeangrad)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
// The iterative style mapper at the start-up style (4 iterations), size-1 Fattal steps.
void BM_TonemapIterBrillance(benchmark::State& state) { runTonemapper(state, "VX_calcPixelTMiterbrillance"); }
BENCHMARK(BM_TonemapIterBrillance)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Retinex on the colour channels at five scales (size slider 1 = 500 / 500).
void BM_Retinex(benchmark::State& state) { runTonemapper(state, "VX_calcPixelRetinex"); }
BENCHMARK(BM_Retinex)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

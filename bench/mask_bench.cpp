// Mask operators on a 6000 x 4000 RGB48 picture, each kind with the
// catalogue's defaults, and the detail mask alone. A plain copy of the same
// picture gives the memory-bandwidth scale.
#include "VX_calc.h"
#include "VX_calc_mask.h"
#include "VX_calccl.h"

#include "bench_common.h"
#include "kernelthreads.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Times the mask kernels by name and then the detail mask helper by itself. BM_MaskOperator turns
// its argument into a kernel name and a parameter layout, creates the mask buffer, runs the kernel
// in place and frees the buffer again. The helper benchmark skips the kernel call and works on a
// single channel taken from the same noise picture.
constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture()
{
    static const std::vector<uint16_t> pic = benchNoisePicture(kW, kH, 2024u);
    return pic;
}

// The benchmark argument indexes this table and the entry completes the kernel name, so 6 runs
// VX_calcPixelMaskChannelR. A new entry also needs a higher upper bound in DenseRange, which
// includes both ends.
const char* const kKinds[] = {"Luminance", "Shadows",  "Midtones", "Highlights", "Saturation", "Color",    "ChannelR",
                              "ChannelG",  "ChannelB", "MinMax",   "Gradation",  "Detail",     "NonDetail"};

void BM_MaskCopyPicture(benchmark::State& state)
{
    const auto& pic = picture();
    std::vector<uint16_t> dst(pic.size());
    for (auto _ : state) {
        memcpy(dst.data(), pic.data(), pic.size() * sizeof(uint16_t));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_MaskCopyPicture)->Unit(benchmark::kMillisecond);

void BM_MaskOperator(benchmark::State& state)
{
    useAllThreads();
    VX_UI_SetShowExecuteKernelOutput(0);
    const std::string kind = kKinds[state.range(0)];
    const std::string kernel = "VX_calcPixelMask" + kind;
    state.SetLabel(kind);
    auto p = std::make_unique<VX_Params>();
    // Has to precede the luminance weights, which it would otherwise wipe out.
    memset(p.get(), 0, sizeof(VX_Params));
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    const bool minmax = kind == "MinMax", gradation = kind == "Gradation";
    // The shared pair of settings starts after the kind's own rows: MinMax uses rows 0 and 1 for
    // itself, Gradation none, the others row 0 for the strength.
    const int smooth = minmax ? 2 : gradation ? 0 : 1;
    p->p[smooth][0] = 0.10f;
    p->p[smooth + 1][0] = 0.5f;
    if (minmax) {
        p->p[0][0] = 0.251f;
        p->p[1][0] = 0.75f;
    } else if (!gradation) {
        p->p[0][0] = 0.5f; // strength
    }
    // Only Gradation gets this curve, the diagonal from (0, 0) to (1, 1).
    for (int i = 0; gradation && i < 6; ++i)
        p->p[4][2 * i] = p->p[4][2 * i + 1] = float(i) / 5.0f;
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.5f;
    // Source and destination are the same buffer, so the kernel gets a private copy. Later
    // iterations start from what the earlier ones left.
    std::vector<uint16_t> pic = picture();
    VX_FXMaskBufferFree();
    VX_FXMaskBufferCreate(kW, kH);
    for (auto _ : state) {
        VX_UI_executeKernel(kernel.c_str(), kW, kH, pic.data(), pic.data(), 6, 0, 0, 6, p.get(), -1);
        benchmark::ClobberMemory();
    }
    VX_FXMaskBufferFree();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pic.size() * 2));
}
BENCHMARK(BM_MaskOperator)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaskDetailAlone(benchmark::State& state)
{
    useAllThreads();
    std::vector<uint16_t> lum(size_t(kW) * kH), out(lum.size());
    const auto& pic = picture();
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = pic[3 * i + 1];
    const int rebuild = int(state.range(0));
    const VX_EngineLock lock(VX_EngineMutex()); // as the operator whose helper this is
    for (auto _ : state) {
        VX_Mask_CalcDetailMask(rebuild, VX_UI_GetIdealThreadCount(), kW, kH, lum.data(), out.data(), 0.5f, 0.0f, 1.0f,
                               nullptr);
        benchmark::ClobberMemory();
    }
    // One channel only: 48 MB per iteration, a third of the operator's 144 MB.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(lum.size() * 2));
}
BENCHMARK(BM_MaskDetailAlone)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

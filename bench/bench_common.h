// Pictures and set-up shared by the benchmarks.
#pragma once

#include "VX_calc.h"
#include "VX_calccl.h"
#include "VX_settings.h"

#include <FreeImage.h>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A repeatable RGB48 noise picture.
inline std::vector<uint16_t> benchNoisePicture(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (auto& v : p) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return p;
}

// Exposure i of a bracket of tests/data/brackets scaled to w x h; flat `fill`
// when the file cannot be read.
inline std::vector<uint16_t> benchBracketExposure(const std::string& scene, int i, int w, int h, uint16_t fill)
{
    const std::string path = std::string(ZO_TESTDATA_DIR) + "/brackets/" + scene + "/exp_" + std::to_string(i) + ".jpg";
    std::vector<uint16_t> pic(size_t(w) * size_t(h) * 3, fill);
    if (FIBITMAP* small = FreeImage_Load(FIF_JPEG, path.c_str())) {
        if (FIBITMAP* big = FreeImage_Rescale(small, w, h, FILTER_BILINEAR)) {
            VX_own_FreeImage_frombitmap(w, h, big, int(FreeImage_GetPitch(big)), pic.data());
            FreeImage_Unload(big);
        }
        FreeImage_Unload(small);
    }
    return pic;
}

// The real scene most operator benchmarks run on: 6000 x 4000 (24 MP), made once.
inline const std::vector<uint16_t>& benchScene24MP()
{
    static const std::vector<uint16_t> p = benchBracketExposure("venice-aligned", 1, 6000, 4000, 30000);
    return p;
}

// A parameter block as the host hands it over at full size: loop step 1, no
// preview scaling, the engine's luminance weights.
inline std::unique_ptr<VX_Params> benchHostBlock()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

// A spline row of six points that all map to 1 (the operator everywhere at full strength).
inline void benchFlatSpline(VX_Params& p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

inline void useAllThreads() { VX_UI_SetIdealThreadCount(QThread::idealThreadCount()); }

// Runs a kernel by name on a copy of a w x h picture on all threads, counting
// the bytes of one picture per run.
inline void benchRunKernel(benchmark::State& state, const char* name, int w, int h,
                           const std::vector<uint16_t>& picture, VX_Params* p)
{
    useAllThreads();
    std::vector<uint16_t> src = picture;
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        VX_UI_executeKernel(name, unsigned(w), unsigned(h), src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, -1);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

// The plain copy of a picture that the kernel figures are measured against.
inline void benchCopyPicture(benchmark::State& state, const std::vector<uint16_t>& src)
{
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), src.size() * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

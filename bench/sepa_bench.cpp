// Selective-painting effects on a 24-megapixel picture with masks a quarter of
// its side, against a plain copy of the same memory.
#include "bench_common.h"
#include "sepa/VX_calc_sepa.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kMW = 1500;
constexpr int kMH = 1000;

struct SepaScene {
    std::vector<uint16_t> src = benchNoisePicture(kW, kH, 4711);
    std::vector<uint16_t> dst = src;
    std::vector<uint16_t> scratch = std::vector<uint16_t>(size_t(kW) * kH * 3);
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(kMW) * kMH);
    std::vector<uint16_t> composite = benchNoisePicture(kMW, kMH, 17);
    std::vector<int> cols = std::vector<int>(kW), rows = std::vector<int>(kH);
    SSePa_Data d{};

    SepaScene()
    {
        // a radial mask, full in the middle
        for (int y = 0; y < kMH; ++y)
            for (int x = 0; x < kMW; ++x) {
                const float dx = float(x - kMW / 2) / float(kMW / 2), dy = float(y - kMH / 2) / float(kMH / 2);
                mask[size_t(y) * kMW + size_t(x)] = uint16_t(65535.0f * std::max(0.0f, 1.0f - (dx * dx + dy * dy)));
            }
        for (int x = 0; x < kW; ++x)
            cols[size_t(x)] = std::min(kMW - 1, int(float(x) * kMW / kW));
        for (int y = 0; y < kH; ++y)
            rows[size_t(y)] = std::min(kMH - 1, int(float(y) * kMH / kH));
        d.iImageWidth = kW, d.iImageHeight = kH, d.iMaskWidth = kMW, d.iMaskHeight = kMH;
        d.pHDRImage = d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        d.pStandardMask[6] = d.pStandardMask[8] = mask.data();
        d.fStandardIntensity[6] = d.fStandardIntensity[8] = 0.8f;
        d.pCompositeMask[0] = mask.data();
        d.pCompositeImage[0] = composite.data();
        d.fCompositeIntensity[0] = 0.8f;
        d.fCompositeZoom[0] = 0.7f;
        d.iCompositeTiling[0] = 1;
        d.fCompositeLuminance[0] = 1.2f;
        d.fCompositeAspect[0] = 1.0f;
        VX_EngineLock lock(VX_EngineMutex());
        VX_CalcSPLuminanceMap(&d, scratch.data(), 0, 0, kW, kH, 1);
    }
};

SepaScene& scene()
{
    static SepaScene s;
    return s;
}

void BM_SePaCopyPicture(benchmark::State& state) { benchCopyPicture(state, scene().src); }
BENCHMARK(BM_SePaCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Run> void runEffect(benchmark::State& state, Run&& run)
{
    useAllThreads();
    SepaScene& s = scene();
    VX_EngineLock lock(VX_EngineMutex());
    for (auto _ : state) {
        run(s);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.src.size() * 2));
}

void BM_SePaDetails(benchmark::State& state)
{
    runEffect(state, [](SepaScene& s) {
        VX_CalcSPEffects_Details(&s.d, 8, 0, 0, kW, kH, s.cols.data(), s.rows.data(), s.scratch.data());
    });
}
BENCHMARK(BM_SePaDetails)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SePaSharpen(benchmark::State& state)
{
    runEffect(state, [](SepaScene& s) {
        VX_CalcSPEffects_Sharpen(&s.d, 6, 0, 0, kW, kH, s.cols.data(), s.rows.data(), s.scratch.data());
    });
}
BENCHMARK(BM_SePaSharpen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SePaCompositeTiled(benchmark::State& state)
{
    runEffect(state, [](SepaScene& s) {
        VX_Pre_CalcSPEffects_Composite(&s.d, 0);
        VX_CalcSPEffects_Composite(&s.d, 0, 0, 0, kW, kH, s.cols.data(), s.rows.data());
    });
}
BENCHMARK(BM_SePaCompositeTiled)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

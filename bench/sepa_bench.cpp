// Selective-painting effects on a 24-megapixel picture with masks a quarter of
// its side, against a plain copy of the same memory.
#include "VX_buffers.h"
#include "bench_common.h"
#include "sepa/VX_calc_sepa.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{

// Times single selective-painting effects, and whole runs with all masks on, over one shared
// picture, with a plain copy of that picture as the yardstick. A static scene owns the buffers and
// a record that points into them. The single effects go through a common loop that holds the
// engine lock and call the engine's stages directly, while the whole runs work on a private copy
// of the record with more masks switched on. Nothing here resets the destination between
// iterations or benchmarks.
constexpr int kW = 6000;
constexpr int kH = 4000;
constexpr int kMW = 1500;
constexpr int kMH = 1000;

// The record d holds raw pointers into the vectors beside it, so a copied or moved scene would
// still point at the old buffers, and none of the vectors may be resized after construction.
// Members initialise in the order declared, so src has to stay ahead of dst, which starts as a
// copy of it.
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
                // Offsets run from -1 at the left and top edge to just under 1 at the other side.
                // The centre gives 65535, half way to the left edge gives 1 - 0.25 = 0.75 or
                // 49151, and a corner would give -1, which the max clamps to 0 before the unsigned
                // conversion.
                const float dx = float(x - kMW / 2) / float(kMW / 2), dy = float(y - kMH / 2) / float(kMH / 2);
                mask[size_t(y) * kMW + size_t(x)] = uint16_t(65535.0f * std::max(0.0f, 1.0f - (dx * dx + dy * dy)));
            }
        // Lookup from picture column to mask column, four to one: columns 0 to 3 give 0 and column
        // 5999 gives int(1499.75) = 1499. The min keeps the index inside the mask should float
        // rounding ever reach 1500.
        for (int x = 0; x < kW; ++x)
            cols[size_t(x)] = std::min(kMW - 1, int(float(x) * kMW / kW));
        for (int y = 0; y < kH; ++y)
            rows[size_t(y)] = std::min(kMH - 1, int(float(y) * kMH / kH));
        d.iImageWidth = kW, d.iImageHeight = kH, d.iMaskWidth = kMW, d.iMaskHeight = kMH;
        d.pHDRImage = d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        // Sharpen is run with index 6 and Details with index 8, so just these two slots get a mask
        // and a strength.
        d.pStandardMask[6] = d.pStandardMask[8] = mask.data();
        d.fStandardIntensity[6] = d.fStandardIntensity[8] = 0.8f;
        d.pCompositeMask[0] = mask.data();
        d.pCompositeImage[0] = composite.data();
        d.fCompositeIntensity[0] = 0.8f;
        d.fCompositeZoom[0] = 0.7f;
        d.iCompositeTiling[0] = 1;
        d.fCompositeLuminance[0] = 1.2f;
        d.fCompositeAspect[0] = 1.0f;
        // Filling scratch here, once, keeps the luminance map out of the timings; the effects that
        // take scratch later read what this call left. The lock is held to the end of the
        // constructor.
        VX_EngineLock lock(VX_EngineMutex());
        VX_CalcSPLuminanceMap(&d, scratch.data(), 0, 0, kW, kH, 1);
    }
};

SepaScene& scene()
{
    // Built on the first call and kept for the process, so the address stays fixed and the
    // pointers in d remain valid.
    static SepaScene s;
    return s;
}

void BM_SePaCopyPicture(benchmark::State& state) { benchCopyPicture(state, scene().src); }
BENCHMARK(BM_SePaCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

template <class Run> void runEffect(benchmark::State& state, Run&& run)
{
    useAllThreads();
    // Fetched before the lock is taken, because the first call runs the scene's constructor, which
    // takes the same engine lock.
    SepaScene& s = scene();
    VX_EngineLock lock(VX_EngineMutex());
    for (auto _ : state) {
        run(s);
        benchmark::ClobberMemory();
    }
    // Counts the picture once per iteration at two bytes a value, as the copy benchmark's buffer
    // is, whatever the effect reads besides.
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
        // The preparation step has to come before the effect for the same slot and sits inside the
        // loop, so its cost is part of the result.
        VX_Pre_CalcSPEffects_Composite(&s.d, 0);
        VX_CalcSPEffects_Composite(&s.d, 0, 0, 0, kW, kH, s.cols.data(), s.rows.data());
    });
}
BENCHMARK(BM_SePaCompositeTiled)->Unit(benchmark::kMillisecond)->UseRealTime();

// A generated 512 x 512 texture in a slot of the table.
struct BenchTexture {
    static constexpr int kSlot = 1000;
    std::vector<uint8_t> texels = std::vector<uint8_t>(512 * 512 * 3);
    BenchTexture()
    {
        // Repeatable noise from bits 24 to 31 of the product: i = 1 gives 158, i = 2 gives 60. The
        // cast drops higher bits where size_t is 64 bits wide.
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = uint8_t((i * 2654435761u) >> 24);
        VX_UI_SetTextureData(kSlot, 512, 512, texels.data(), 3);
    }
    // Empties the slot on scope exit. The destructor body runs before texels is freed, so the slot
    // is cleared while its source still exists.
    ~BenchTexture() { VX_UI_SetTextureData(kSlot, -1, -1, nullptr, 0); }
};

// Every mask of the record on: 14 standard, 4 composite and 16 texture masks.
void allMasks(SepaScene& s, SSePa_Data& d)
{
    // Starts from the scene's record for sizes and buffers, then changes only the copy, so the
    // single-effect benchmarks keep their own settings.
    d = s.d;
    d.pSourceImage = s.src.data();
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        d.pStandardMask[i] = s.mask.data(), d.iStandardActive[i] = 1, d.fStandardIntensity[i] = 0.5f;
    for (int c = 0; c < SEPA_COMPOSITE_MASKS; ++c) {
        d.pCompositeMask[c] = s.mask.data(), d.pCompositeImage[c] = s.composite.data();
        d.iCompositeActive[c] = 1, d.fCompositeIntensity[c] = 0.5f, d.fCompositeZoom[c] = 0.8f;
        d.iCompositeTiling[c] = 1, d.fCompositeLuminance[c] = 1.0f, d.fCompositeAspect[c] = 1.0f;
    }
    for (int t = 0; t < SEPA_TEXTURE_MASKS; ++t) {
        d.pTextureMask[t] = s.mask.data(), d.iTextureActive[t] = 1, d.fTextureIntensity[t] = 0.5f;
        // All the texture masks name the same slot, so a BenchTexture must be alive while this
        // record is in use.
        d.iTextureIndex[t] = BenchTexture::kSlot, d.iTextureQuality[t] = 2, d.fTextureScale[t] = 3.0f;
        d.fTextureLuminance[t] = 1.0f, d.fTextureGammaR[t] = d.fTextureGammaG[t] = d.fTextureGammaB[t] = 0.5f;
        d.fTextureColorSource[t] = 0.5f, d.fTextureSpecularity[t] = 20.0f, d.fTextureImageStructure[t] = 1.0f;
    }
}

void runWhole(benchmark::State& state, int brushX, int brushY, float brushSize)
{
    useAllThreads();
    // The output setting is global to the engine: it is saved here and put back after the loop so
    // that later benchmarks find it unchanged.
    const int output = VX_UI_GetShowExecuteKernelOutput();
    VX_UI_SetShowExecuteKernelOutput(0);
    const BenchTexture texture;
    SepaScene& s = scene();
    SSePa_Data d;
    allMasks(s, d);
    d.iBrushPosX = brushX, d.iBrushPosY = brushY, d.fBrushSizeRatio = brushSize;
    for (auto _ : state) {
        VX_UI_CalcSPEffects(&d);
        benchmark::ClobberMemory();
    }
    VX_UI_SetShowExecuteKernelOutput(output);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.src.size() * 2));
}

void BM_SePaRunAllMasks(benchmark::State& state) { runWhole(state, -1, -1, 0.0f); }
BENCHMARK(BM_SePaRunAllMasks)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One dab of a 200-pixel brush in the middle of the masks.
void BM_SePaRunBrushBox(benchmark::State& state) { runWhole(state, kMW / 2, kMH / 2, 200.0f / 1024.0f); }
BENCHMARK(BM_SePaRunBrushBox)->Unit(benchmark::kMillisecond)->UseRealTime();

// One texture mask at quality 4 (21 samples a pixel) over maps already in the scratch buffer.
void BM_SePaTextureQuality4(benchmark::State& state)
{
    const BenchTexture texture;
    SepaScene& s = scene();
    SSePa_Data d;
    allMasks(s, d);
    // Replaces the quality 2 set by allMasks. The other masks stay on in the record, but the calls
    // below handle texture mask 0 alone.
    d.iTextureQuality[0] = 4;
    runEffect(state, [&](SepaScene& sc) {
        VX_Pre_CalcSPEffects_Texture(&d, 0);
        // The offsets returned here feed the effect call below, so both preparation steps come
        // first in each iteration and are timed with it.
        unsigned char* offsets = VXPreUV_CalcSPEffects_Texture(&d, 0);
        VX_CalcSPEffects_Texture(&d, 0, 0, 0, kW, kH, kW, kH, sc.cols.data(), sc.rows.data(), sc.scratch.data(),
                                 offsets);
    });
}
BENCHMARK(BM_SePaTextureQuality4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

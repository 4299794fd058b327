// The tone and colour filters over a 24-megapixel picture, each against a
// plain copy of the same buffers on the same task pool.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// Times a table of tone and colour filters on one noise picture, with a banded plain copy as the
// yardstick. Each table entry pairs a filter's name with a function that fills its parameters; the
// benchmark argument picks the entry, a zeroed parameter block is set up outside the timed loop,
// and the filter is then run by name. Source and destination are shared by all benchmarks here,
// and the filters read the source afresh each time, so results do not build up.
constexpr int kW = 6000;
constexpr int kH = 4000;

// dst takes its size from src, so src has to be declared first.
struct Buffers {
    std::vector<uint16_t> src = benchNoisePicture(kW, kH, 99);
    std::vector<uint16_t> dst = std::vector<uint16_t>(src.size());
};

Buffers& buffers()
{
    static Buffers b;
    return b;
}

struct CopyRecord {
    const uint16_t* src;
    uint16_t* dst;
};
// The band function receives only its row range, so the pointers reach it through this shared
// record. It is written under the engine lock before the bands are dispatched.
CopyRecord s_copy;

void copyRows(TaskFuncParams tp)
{
    // Three channels a pixel make 18000 values a row. A band from y0 = 1000 to y1 = 2000 starts
    // 18,000,000 values in and copies 36,000,000 bytes; y1 is excluded, so neighbouring bands do
    // not overlap.
    const size_t row = size_t(kW) * 3;
    std::memcpy(s_copy.dst + size_t(tp.y0) * row, s_copy.src + size_t(tp.y0) * row,
                size_t(tp.y1 - tp.y0) * row * sizeof(uint16_t));
}

void BM_PlainCopy24MP(benchmark::State& state)
{
    useAllThreads();
    Buffers& b = buffers();
    for (auto _ : state) {
        VX_EngineLock lock(VX_EngineMutex());
        s_copy = {b.src.data(), b.dst.data()};
        TaskFuncParams tp{};
        VX_DispatchBands(copyRows, tp, kH, VX_idealThreadCount, VX_BANDS_SKIP_EMPTY);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.src.size() * sizeof(uint16_t)));
}
BENCHMARK(BM_PlainCopy24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void curve(VX_Params& p, int r)
{
    // Six x, y pairs with x rising from 0 to 1 in steps of 0.2. The copy overwrites the first
    // twelve values of row r, so r must not be the row that holds the layer settings.
    const float pts[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    std::memcpy(p.p[r], pts, sizeof(pts));
}

// A flat curve mask over the six points of row r (the colour filters' region curve).
void mask(VX_Params& p, int r, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[r][2 * i] = 0.2f * float(i);
        p.p[r][2 * i + 1] = y;
    }
}

struct Op {
    const char* name;
    // Row whose second value, the opacity, the benchmark sets to 100; -1 means that no row is set.
    // No setter in the table writes to its own layer row.
    int layerRow;
    void (*set)(VX_Params&);
};

// The position in this table is the benchmark argument, so inserting an entry renumbers those
// after it.
const Op kOps[] = {
    {"VX_calcPixelbwpoint", -1, [](VX_Params& p) { p.lummin = 0.1f, p.lummax = 0.8f; }},
    {"VX_calcPixelmanualbwpoint", 2, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f; }},
    {"VX_calcPixelautomaticbwpoint", 0, [](VX_Params& p) { p.lummin = 0.1f, p.lummax = 0.8f; }},
    {"VX_calcPixelManualRGBpoint", 6, [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = p.p[3][0] = p.p[5][0] = 0.8f; }},
    {"VX_calcPixelGradationLagrange", 1, [](VX_Params& p) { curve(p, 0); }},
    {"VX_calcPixelLogGradationLagrange", 1, [](VX_Params& p) { curve(p, 0); }},
    {"VX_calcPixelAdjustLuminance", 8,
     [](VX_Params& p) {
         // Eight evenly spaced levels, from 1/9 = 0.11 to 8/9 = 0.89.
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = float(k + 1) / 9.0f;
     }},
    {"VX_calcPixelColorGradation", 3,
     [](VX_Params& p) {
         for (int r = 0; r < 3; ++r)
             curve(p, r);
     }},
    {"VX_calcPixelLogColorGradation", 3,
     [](VX_Params& p) {
         for (int r = 0; r < 3; ++r)
             curve(p, r);
     }},
    {"VX_calcPixelExposureValue", 2, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f; }},
    {"VX_calcPixelReExposePicture", -1, [](VX_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.8f; }},
    {"VX_calcPixelSyntheticExposePicture", -1, [](VX_Params& p) { p.p[0][0] = 0.7f; }},
    {"VX_calcPixelBalanceShadowLight", 2, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; }},
    {"VX_calcPixelBalanceRGBShadowLight", 6,
     [](VX_Params& p) {
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.5f;
     }},
    {"VX_calcPixelBasicTools", 4,
     [](VX_Params& p) {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.4f;
         curve(p, 3);
     }},
    {"VX_calcPixelWeighedBW", 1, [](VX_Params& p) { p.p[0][0] = 0.4f; }},
    {"VX_calcPixelHalfWeighedBW", 1, [](VX_Params& p) { p.p[0][0] = 0.4f; }},
    {"VX_calcPixelWeighedRGB", 3, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.3f; }},
    {"VX_calcPixelColorTemperature", 2, [](VX_Params& p) { p.p[0][0] = 0.7f, mask(p, 1, 0.8f); }},
    {"VX_calcPixelHSL", 4,
     [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.45f, mask(p, 3, 0.9f); }},
    {"VX_calcPixelHueShift", 6,
     [](VX_Params& p) {
         // Six different values from 0.2 to 0.8, one for each row.
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.2f + 0.12f * float(r);
     }},
    {"VX_calcPixelColorVibrance", 2, [](VX_Params& p) { p.p[0][0] = 0.7f, mask(p, 1, 0.9f); }},
};

// Arg: the operator; the plain filter (reduced task), by name as the operator stack runs it.
void BM_Tone24MP(benchmark::State& state)
{
    useAllThreads();
    const Op& op = kOps[state.range(0)];
    // Skips the twelve characters of "VX_calcPixel", leaving for example "HSL". Every name in the
    // table must begin with that prefix.
    state.SetLabel(op.name + 12);
    Buffers& b = buffers();
    // Value-initialised, so whatever the setter leaves alone is zero, including the layer mode in
    // front of the opacity.
    auto p = std::make_unique<VX_Params>(VX_Params{});
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    if (op.layerRow >= 0)
        p->p[op.layerRow][1] = 100.0f;
    op.set(*p);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            VX_UI_executeKernel(op.name, kW, kH, b.src.data(), b.dst.data(), 6, 0.0f, 1.0f, 6, p.get(), -1));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.src.size() * sizeof(uint16_t)));
}
// DenseRange includes its upper end, hence the - 1. The bound comes from the table's size, so a
// new entry is picked up without a change here.
BENCHMARK(BM_Tone24MP)
    ->DenseRange(0, int(sizeof(kOps) / sizeof(kOps[0])) - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

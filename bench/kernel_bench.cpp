// Cost of one operator run through OpenCLManager::executeKernel (name lookup,
// block completion, mode choice) against a direct call of the same driver,
// and the region-shape opacity over a 24-megapixel picture against a plain
// pass writing the same mask.
#include "VX_calc.h"
#include "VX_calccl.h"
#include "VX_geometry.h"
#include "openclmanager.h"

#include <benchmark/benchmark.h>

#include <QThread>
#include <memory>
#include <vector>

namespace
{

// Separates the cost of calling a kernel from the cost of its work. This driver copies one sample
// and returns 0, so the direct call and the run through OpenCLManager differ by the manager's own
// overhead; a further benchmark times two property lookups. The second half fills a 24-megapixel
// mask in bands, once with a trivial value and once with the region opacity. Both passes go
// through runBands and the shared record s_rec, so they differ in the work per pixel and in the
// preparation.
int noopDriver(unsigned, unsigned, unsigned short* src, unsigned short* dst, unsigned, unsigned, VX_Params*)
{
    dst[0] = src[0];
    return 0;
}

// The member initialiser reads the current setting before the constructor body switches the output
// off, and the destructor puts it back. An instance must therefore live as long as the timed loop.
struct Quiet {
    int output = VX_UI_GetShowExecuteKernelOutput();
    Quiet() { VX_UI_SetShowExecuteKernelOutput(0); }
    ~Quiet() { VX_UI_SetShowExecuteKernelOutput(output); }
};

void BM_DirectDriverCall(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    unsigned short px[3] = {1, 2, 3}, out[3];
    for (auto _ : state) {
        benchmark::DoNotOptimize(noopDriver(1, 1, px, out, 6, 6, p.get()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectDriverCall);

// Arg 0: a name unknown to the tables; 1: a kernel with region shapes and a
// curve (Sepia), so the run also scans 32 shapes and computes the coefficients.
void BM_ExecuteKernelOverhead(benchmark::State& state)
{
    Quiet quiet;
    const char* name = state.range(0) ? "VX_calcPixelSepia" : "VX_calcPixelBenchNoop";
    // Registering returns the driver that was there before. It is registered again after the loop,
    // since the Sepia name would otherwise keep the empty driver for the rest of the process.
    const VX_KernelDriver previous = VX_UI_RegisterKernelDriver(name, noopDriver);
    auto p = std::make_unique<VX_Params>(VX_Params{});
    for (int i = 0; i < 6; ++i)
        p->p[0][2 * i] = p->p[0][2 * i + 1] = 0.2f * float(i), p->p[1][0] = 0.5f;
    unsigned short px[3] = {1, 2, 3}, out[3];
    OpenCLManager* m = OpenCLManager::getInstance();
    for (auto _ : state) {
        // The casts only satisfy the float* signature; the buffers hold 16-bit samples, and
        // noopDriver takes them as such.
        benchmark::DoNotOptimize(m->executeKernel(name, 1, 1, reinterpret_cast<float*>(px),
                                                  reinterpret_cast<float*>(out), 6, 6, p.get(), -1, 0, 1, true, true));
        benchmark::ClobberMemory();
    }
    VX_UI_RegisterKernelDriver(name, previous);
}
BENCHMARK(BM_ExecuteKernelOverhead)->Arg(0)->Arg(1);

void BM_KernelPropertyLookup(benchmark::State& state)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    for (auto _ : state) {
        benchmark::DoNotOptimize(VX_UI_getKernelSize("VX_calcPixelStructureFirework", p.get()));
        benchmark::DoNotOptimize(VX_UI_getKernelGeometryIndex("VX_calcPixelStructureFirework"));
    }
}
BENCHMARK(BM_KernelPropertyLookup);

// ---------------------------------------------------------------- region shapes over 24 MP

constexpr int kW = 6000;
constexpr int kH = 4000;
// Row of p where fillShapes writes the shapes. The preparation and the opacity call must be given
// the same index.
constexpr int kGroup = 4;

// Reaches the bands as an untyped pointer, so both row functions must cast back to exactly this
// type. It owns neither pointer, and params may be null for constantRows, which doesn't read it.
struct MaskRecord {
    unsigned short* mask;
    const VX_Params* params;
};
MaskRecord s_rec;

std::vector<unsigned short>& mask()
{
    static std::vector<unsigned short> m(size_t(kW) * kH);
    return m;
}

void opacityRows(TaskFuncParams tp)
{
    const auto& r = *static_cast<const MaskRecord*>(tp.paramsv);
    // Each band writes only rows y0 to y1 - 1, so bands need no locking among themselves. Opacity
    // is scaled to 16 bits and truncated: 0.5 gives 32767.
    for (int y = tp.y0; y < tp.y1; ++y) {
        unsigned short* row = r.mask + size_t(y) * kW;
        for (int x = 0; x < kW; ++x)
            row[x] = (unsigned short)(VX_calcGeometryMethodOpacity(x, y, kW, kH, kGroup, r.params) * 65535.0f);
    }
}

void constantRows(TaskFuncParams tp)
{
    const auto& r = *static_cast<const MaskRecord*>(tp.paramsv);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // The xor costs next to nothing and stays below 8192 for this picture size, so it fits the
        // sample.
        unsigned short* row = r.mask + size_t(y) * kW;
        for (int x = 0; x < kW; ++x)
            row[x] = (unsigned short)(x ^ y);
    }
}

// 32 shapes on a grid, alternately additive and subtractive, overlapping.
void fillShapes(VX_Params* p)
{
    for (int i = 0; i < 32; ++i) {
        // Eight floats per shape, so 32 shapes fill 256 consecutive floats from the start of the
        // row.
        float* v = &p->p[kGroup][8 * i];
        // Every fourth shape (3, 7, up to 31) gets 2; the other 24 get 1.
        v[0] = (i % 4 == 3) ? 2.0f : 1.0f;
        v[1] = 0.08f + 0.01f * float(i % 5);
        v[2] = 0.10f + 0.01f * float(i % 3);
        v[3] = 0.3f;
        v[4] = 0.1f * float(i % 10);
        v[5] = 0.5f + 0.015f * float(i);
        // Centres of a grid with 8 columns and 4 rows, as fractions: shape 10 is in column 2, row
        // 1, which gives 0.3125 and 0.375.
        v[6] = (float(i % 8) + 0.5f) / 8.0f;
        v[7] = (float(i / 8) + 0.5f) / 4.0f;
    }
}

void runBands(VX_TaskFunc task, const VX_Params* p)
{
    // The record is static and overwritten by each call, so two calls must not overlap.
    s_rec = {mask().data(), p};
    TaskFuncParams tp{};
    tp.paramsv = &s_rec;
    VX_DispatchBands(task, tp, kH, VX_idealThreadCount, VX_BANDS_SKIP_EMPTY);
}

void BM_PlainMaskPass24MP(benchmark::State& state)
{
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    for (auto _ : state) {
        runBands(constantRows, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_PlainMaskPass24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// Preparation once per run plus the opacity of every pixel.
void BM_RegionOpacity24MP32Shapes(benchmark::State& state)
{
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    auto shapes = std::make_unique<VX_Params>(VX_Params{});
    fillShapes(shapes.get());
    auto p = std::make_unique<VX_Params>(VX_Params{});
    for (auto _ : state) {
        *p = *shapes; // the preparation rewrites the shapes in place
        // Must come after the copy and before the bands, which read the prepared block. Its time
        // and that of the copy are part of the result.
        VX_calcPrepareGeometry(kW, kH, kGroup, p.get());
        runBands(opacityRows, p.get());
        benchmark::ClobberMemory();
    }
    // The cast comes first so that the product with 24,000,000 pixels is formed in 64 bits.
    state.SetItemsProcessed(int64_t(state.iterations()) * kW * kH);
}
BENCHMARK(BM_RegionOpacity24MP32Shapes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// The Kirlian and the smoke overlays on a 24-megapixel 16-bit photograph,
// against a plain copy of the same memory; the peak resident memory of a run
// is reported as a counter (Linux: the high-water mark reset before the run).
#include "VX_calccl.h"
#include "VX_params.h"
#include "bench_common.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 4000;

const std::vector<uint16_t>& picture() { return benchScene24MP(); }

// Resident high-water mark in MB; resetting it needs a kernel that knows "5" in clear_refs.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
double peakMB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0.0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(4096, '\n');
    }
    return 0.0;
}

// A block as the kernel runner hands it over at the default calculation quality.
std::unique_ptr<VX_Params> block()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f, p->lumg = 0.587f, p->lumb = 0.114f;
    VX_setKernelSuperquadricTable(12, p.get());
    return p;
}

void runWithPeak(benchmark::State& state, const char* name, VX_Params* p)
{
    useAllThreads();
    std::vector<uint16_t> src = picture();
    std::vector<uint16_t> dst(src.size());
    double peak = 0.0;
    for (auto _ : state) {
        resetPeak();
        VX_UI_executeKernel(name, unsigned(kW), unsigned(kH), src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, -1);
        benchmark::ClobberMemory();
        peak = std::max(peak, peakMB());
    }
    state.counters["peak_MB"] = peak;
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(src.size() * 2));
}

void BM_StreakCopyPicture(benchmark::State& state)
{
    resetPeak();
    benchCopyPicture(state, picture());
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_StreakCopyPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Kirlian(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.2f, p->p[1][0] = 0.3f, p->p[2][0] = 0.3f, p->p[3][0] = 0.8f, p->p[4][0] = 0.2f;
    p->p[5][0] = 0.6f, p->p[6][0] = 0.3f, p->p[7][2] = 0.3f, p->p[7][3] = 0.6f, p->p[7][4] = 1.0f;
    p->p[8][1] = 100.0f;
    runWithPeak(state, "VX_calcPixelKirlian", p.get());
}
BENCHMARK(BM_Kirlian)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_Smoke(benchmark::State& state)
{
    auto p = block();
    p->p[0][0] = 0.1f, p->p[2][0] = 0.5f, p->p[3][0] = 0.6f, p->p[4][0] = 0.5f, p->p[5][0] = 0.4f;
    p->p[6][0] = 0.3f, p->p[7][2] = 0.3f, p->p[7][3] = 0.3f, p->p[7][4] = 0.35f, p->p[8][1] = 100.0f;
    runWithPeak(state, "VX_calcPixelSmoke", p.get());
}
BENCHMARK(BM_Smoke)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

// The whole merge of a series, HDR(), for three exposures of 6000 x 3000 at
// full size and at preview size, against a plain copy of the buffers a
// full-size merge reads and writes; prints the peak memory a merge adds.
#include "../bench_common.h"
#include "bench_memory.h"
#include "exposureseries.h"
#include "options.h"

#include "VX_init.h"
#include "VX_settings.h"
#include "image/VX_zoom.h"
#include "io/VX_imagelib.h"

#include <FreeImage.h>
#include <QFile>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The three exposures and the plain copy share this size of 18 million pixels, so the copy stays
// comparable with the full-size merge.
constexpr int kW = 6000;
constexpr int kH = 3000;

// The static's initialiser runs on the first call only, so the engine is set up once per process
// however often this is called.
void startEngine()
{
    static const bool started = [] {
        VX_UI_Init("", QThread::idealThreadCount());
        // Only the variable's presence counts; an empty value turns the output on as well.
        VX_UI_SetShowExecuteKernelOutput(qEnvironmentVariableIsSet("ZO_BENCH_LOG") ? 1 : 0);
        return true;
    }();
    (void)started;
}

// The venice bracket scaled up to 6000 x 3000 in a series of its own.
CExposureSeries& series()
{
    // Built on the first call and kept until the program ends, so the full-size and the preview
    // benchmark merge the same exposures. merge() calls this ahead of its loop, which keeps
    // loading and scaling out of the timing.
    static std::unique_ptr<CExposureSeries> s = [] {
        startEngine();
        auto made = std::make_unique<CExposureSeries>();
        float pw = 0, ph = 0;
        VX_UI_calcPreviewResolution(&pw, &ph, nullptr, float(kW), float(kH), VX_UI_GetPreviewSize());
        for (int i = 0; i < 3; ++i) {
            auto* e = new CExposure;
            e->m_iWidth = kW;
            e->m_iHeight = kH;
            e->m_iWidthPrev = int(pw);
            e->m_iHeightPrev = int(ph);
            // CreateBuffer() takes no arguments, so the four sizes must be set first. A failed
            // exposure is left out; the series then has fewer than three and merge() skips the
            // benchmark.
            if (!e->CreateBuffer()) {
                delete e;
                continue;
            }
            const std::string path =
                std::string(ZO_TESTDATA_DIR) + "/brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg";
            if (FIBITMAP* small = FreeImage_Load(FIF_JPEG, path.c_str())) {
                // FreeImage_Rescale returns a new bitmap, so both bitmaps have to be unloaded.
                if (FIBITMAP* big = FreeImage_Rescale(small, kW, kH, FILTER_BILINEAR)) {
                    VX_own_FreeImage_frombitmap(kW, kH, big, int(FreeImage_GetPitch(big)), e->m_pBuffer);
                    FreeImage_Unload(big);
                }
                FreeImage_Unload(small);
            }
            // Reads the full-size buffer, so it has to follow the conversion above. Offset 0, 0
            // and the full extent select the whole picture.
            VX_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, pw, ph, pw, float(kW), float(kH), 0.0f, 0.0f,
                                     float(kW), float(kH));
            // Set by hand rather than measured: 0.25, 0.5 and 0.75.
            e->m_fAvgLuminance = 0.25f * float(i + 1);
            made->AddExposure(e);
        }
        made->UpdateMaster();
        made->m_strKernelName = "VX_calcPixelFastHDRentropy";
        made->m_fParameters[0][0] = 0.5f;
        made->m_fParameters[1][0] = 0.5f;
        made->m_fParameters[4][0] = 0.1f;
        return made;
    }();
    return *s;
}

void merge(benchmark::State& state, bool preview)
{
    useAllThreads();
    CExposureSeries& s = series();
    if (s.m_vecExposures.size() != 3) {
        state.SkipWithError("exposures not made");
        return;
    }
    COptions::getInstance()->m_bPreviewMode = preview;
    // Taken after series() has built the buffers, so the exposures count as memory before the
    // merge and not as memory it adds. The peak is reset next, ahead of the loop, to drop what
    // building them needed.
    const double before = statusMB("VmRSS:");
    resetPeak();
    for (auto _ : state)
        s.HDR(true, true);
    // One peak over all iterations, not an average per merge.
    const double peak = statusMB("VmHWM:");
    state.counters["peak_extra_MB"] = peak - before;
    std::printf("%s HDR(): resident before %.0f MB, peak %.0f MB, peak extra %.0f MB\n",
                preview ? "preview" : "full-size", before, peak, peak - before);
    // The options object is shared by the whole process, so preview mode is switched back on for
    // whatever runs next.
    COptions::getInstance()->m_bPreviewMode = true;
}

void BM_SeriesHDR_Full(benchmark::State& state) { merge(state, false); }
void BM_SeriesHDR_Preview(benchmark::State& state) { merge(state, true); }

// The memory a full-size merge reads and writes (pictures, weight maps, manual
// maps, result), copied once: the memory-bandwidth scale of the merge.
void BM_SeriesHDR_PlainCopy(benchmark::State& state)
{
    useAllThreads();
    // Bytes per pixel: three pictures of three 16-bit channels (18), three weight maps (6), three
    // manual maps (6) and the result (6), so 36 x 18,000,000 = 648,000,000 bytes.
    const size_t bytes = size_t(kW) * kH * (3 * 6 + 3 * 2 + 3 * 2 + 6);
    // Filling both vectors touches their pages, so the first timed copy doesn't pay for page
    // faults.
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

BENCHMARK(BM_SeriesHDR_PlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall time is used because the merge works on several threads.
BENCHMARK(BM_SeriesHDR_Full)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_SeriesHDR_Preview)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Aligning a bracket of 3 exposures of 6000 x 3000 pixels (the studio test
// bracket scaled up) at each quality level, against a plain copy of the pictures.
#include "VX_align.h"
#include "VX_calc.h"
#include "alignmentthreads.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 6000;
constexpr int kH = 3000;

// Pictures hold three 16-bit values per pixel, the reference one byte per pixel. The flag ok turns
// true only after all three pictures and the reference are complete.
struct Bracket {
    std::vector<uint16_t> pics[3];
    std::vector<uint8_t> reference;
    bool ok = false;
};

Bracket& bracket()
{
    // Built on the first call and kept, so loading and scaling are paid for once. A picture that
    // fails to load ends the set-up early with ok still false, and later calls do not try again.
    static Bracket b = [] {
        Bracket r;
        for (int i = 0; i < 3; ++i) {
            const std::string path =
                std::string(ZO_TESTDATA_DIR) + "/brackets/studio-shifted/exp_" + std::to_string(i) + ".jpg";
            FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
            if (!dib)
                return r;
            // Rescaling returns a new bitmap, so the loaded one can be released at once and the
            // large one after its pixels are copied out.
            FIBITMAP* big = FreeImage_Rescale(dib, kW, kH, FILTER_BILINEAR);
            FreeImage_Unload(dib);
            r.pics[i].resize(size_t(kW) * kH * 3);
            VX_own_FreeImage_frombitmap(kW, kH, big, int(FreeImage_GetPitch(big)), r.pics[i].data());
            FreeImage_Unload(big);
        }
        std::vector<uint8_t> scratch(size_t(kW) * kH);
        r.reference.resize(size_t(kW) * kH);
        // The reference comes from picture 0, the same picture the jobs get as their source. It
        // has to be filled before the smoothing, which works on it with scratch as a second
        // buffer.
        VX_convertToMTB(-1, r.pics[0].data(), r.reference.data(), kW, kH, nullptr, nullptr, nullptr);
        VX_smoothMTB(-1, 2, kW, kH, r.reference.data(), scratch.data());
        r.ok = true;
        return r;
    }();
    return b;
}

void BM_CopyBracket(benchmark::State& state)
{
    Bracket& b = bracket();
    std::vector<uint16_t> target(b.pics[0].size());
    for (auto _ : state)
        for (int i = 0; i < 3; ++i) {
            // The factor 2 turns 16-bit values into bytes: 54,000,000 values are 108,000,000 bytes
            // per picture.
            memcpy(target.data(), b.pics[i].data(), target.size() * 2);
            benchmark::ClobberMemory();
        }
}
BENCHMARK(BM_CopyBracket)->Unit(benchmark::kMillisecond);

void BM_AlignBracket(benchmark::State& state)
{
    Bracket& b = bracket();
    if (!b.ok) {
        state.SkipWithError("test pictures not found");
        return;
    }
    VX_UI_SetShowExecuteKernelOutput(getenv("ZO_BENCH_LOG") ? 1 : 0);
    VX_UI_SetIdealThreadCount(QThread::idealThreadCount());
    VX_UI_CalcZoomTable(1);
    VX_RegisterAlignmentJobs();
    VX_UI_SetAlignQualityValues(unsigned(state.range(0)));
    std::vector<uint16_t> work[2] = {b.pics[1], b.pics[2]};
    for (auto _ : state) {
        state.PauseTiming();
        // Restores the loaded pixels outside the measured time, so an iteration does not start
        // from what earlier jobs wrote into these buffers.
        work[0] = b.pics[1];
        work[1] = b.pics[2];
        state.ResumeTiming();
        CAlignmentScheduler scheduler(2);
        for (int i = 0; i < 2; ++i) {
            // The job is queued first and filled in afterwards; its fields must be set before
            // Process() runs. Job i handles exposure i + 1 in its own work buffer, while both
            // share the source and the reference.
            CAlignmentThread* job = scheduler.Enqueue(AT_AlignScrollRotate);
            job->m_iExposureIndex = i + 1;
            job->m_iWidth = kW;
            job->m_iHeight = kH;
            job->m_pSource = b.pics[0].data();
            job->m_pTarget = work[i].data();
            job->m_fAlignB = 1.0f;
            job->m_iAlignLevel = 1;
            job->m_pReferenceBitmap = b.reference.data();
        }
        scheduler.Process();
    }
}
// The argument runs from 0 to 4 and becomes the quality level. Wall time is reported because CPU
// time would by default cover only the calling thread, not the alignment threads.
BENCHMARK(BM_AlignBracket)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

// The whole job of a user, through the main window's own commands: open three
// 16-bit TIFFs of 6000 x 3000 with the default load options, merge them at
// full size with the default operator and save the result as a 16-bit TIFF. Prints the time of one run,
// the peak memory it adds and, per run, a table of the stages (wall time, processor time of all threads,
// peak resident size), then checksums of the merged picture and of the saved pixels against the stored
// ones: a faster road must give the same pictures. ZO_BENCH_BRACKET_DIR keeps the made bracket
// (and the result) in that folder, so that another program can be run on the
// same files (bench/open_merge_save_vs_enfuse.sh); ZO_BENCH_RUNS sets the
// number of runs (3 by default). ZO_BENCH_VERIFY=0 skips the checksums (reading
// the saved file back and hashing both pictures takes about a second), so that
// a timed whole process does only the user's job.
#include "../bench_common.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "bench_memory.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "options.h"
#include "stageclock.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace
{
constexpr int kW = 6000;
constexpr int kH = 3000;

QString bracketFolder()
{
    static QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("ZO_BENCH_BRACKET_DIR");
    if (!kept.isEmpty()) {
        QDir().mkpath(kept);
        return kept;
    }
    return temporary.path();
}

// The venice bracket's 16-bit TIFFs enlarged to 6000 x 3000, written as the camera software would (LZW).
QStringList bracket()
{
    static const QStringList files = [] {
        QStringList made;
        for (int i = 0; i < 3; ++i) {
            const QString target = bracketFolder() + QStringLiteral("/exp_%1.tif").arg(i);
            made << target;
            if (QFileInfo::exists(target))
                continue;
            const QByteArray source =
                QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.tif").arg(i).toLocal8Bit();
            FIBITMAP* small = FreeImage_Load(FIF_TIFF, source.constData(), 0);
            FIBITMAP* big = small ? FreeImage_Rescale(small, kW, kH, FILTER_BILINEAR) : nullptr;
            if (!big || !FreeImage_Save(FIF_TIFF, big, target.toLocal8Bit().constData(), TIFF_LZW))
                made.clear();
            if (big)
                FreeImage_Unload(big);
            if (small)
                FreeImage_Unload(small);
            if (made.isEmpty())
                break;
        }
        return made;
    }();
    return files;
}

// The pictures of the default road on this bracket as the program made them
// before any change of speed; a change of the road's pictures shows here. The
// saved picture is the one with the optimiser's five corrections, which are on
// from the first start.
constexpr uint64_t kMergedChecksum = 0x8861f7a638f0afc6ull;
constexpr uint64_t kSavedChecksum = 0xe079cf34ac65be48ull;

uint64_t fnv1a(const void* data, size_t bytes, uint64_t hash = 14695981039346656037ull)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i)
        hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

// The pixels of a saved file, row by row (no padding, no metadata).
uint64_t savedPixelsChecksum(const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, path.toLocal8Bit().constData(), 0);
    if (!bitmap)
        return 0;
    uint64_t hash = 14695981039346656037ull;
    const size_t row = size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetBPP(bitmap) / 8;
    for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y)
        hash = fnv1a(FreeImage_GetScanLine(bitmap, int(y)), row, hash);
    FreeImage_Unload(bitmap);
    return hash;
}

void printStages(double totalMs, double totalCpuMs)
{
    std::printf("  %-13s %9s %9s %9s\n", "stage", "wall ms", "cpu ms", "peak MB");
    double wall = 0.0, cpu = 0.0;
    for (int s = 0; s < int(EStage::Count); ++s) {
        const CStageClock::SRow row = CStageClock::Row(EStage(s));
        wall += row.wallMs;
        cpu += row.cpuMs;
        std::printf("  %-13s %9.0f %9.0f %9.0f\n", CStageClock::Name(EStage(s)), row.wallMs, row.cpuMs, row.peakMB);
    }
    std::printf("  %-13s %9.0f %9.0f\n", "other", totalMs - wall, totalCpuMs - cpu);
    std::printf("  %-13s %9.0f %9.0f %9.0f\n", "run", totalMs, totalCpuMs, CStageClock::PeakMB());
}

HDRMainWindow* s_pWindow = nullptr;

// Shown, since the saved result follows the stage the window shows; it goes
// before the application does. The program's defaults hold: the load
// optimises and aligns, and the result is the post-processing stage's.
HDRMainWindow& window()
{
    if (!s_pWindow) {
        s_pWindow = new HDRMainWindow;
        qAddPostRoutine([] {
            delete s_pWindow;
            s_pWindow = nullptr;
        });
        s_pWindow->resize(1200, 800);
        s_pWindow->show();
    }
    return *s_pWindow;
}

void BM_OpenMergeSaveTiff16(benchmark::State& state)
{
    useAllThreads();
    const QStringList files = bracket();
    if (files.size() != 3) {
        state.SkipWithError("bracket not made");
        return;
    }
    HDRMainWindow& w = window();
    COptions::getInstance()->m_bPreviewMode = false;
    const QString result = bracketFolder() + QStringLiteral("/result.tiff");
    const bool verify = qEnvironmentVariable("ZO_BENCH_VERIFY") != QStringLiteral("0");
    const double before = statusMB("VmRSS:");
    double peak = 0.0;
    bool same = true;
    for (auto _ : state) {
        CStageClock::Start();
        const double t0 = VX_UI_GetActualTime(), c0 = CStageClock::ProcessCpuMs();
        w.loadExposureLatitude(files, true);
        const double t1 = VX_UI_GetActualTime();
        if (!w.ExposureSeries() || w.ExposureSeries()->m_vecExposures.size() != 3) {
            state.SkipWithError("series not loaded");
            break;
        }
        if (!w.saveResultImage(result, true)) {
            state.SkipWithError("save failed");
            break;
        }
        const double t2 = VX_UI_GetActualTime(), c2 = CStageClock::ProcessCpuMs();
        CStageClock::Stop();
        state.PauseTiming();
        std::printf("open and merge %.0f ms, save %.0f ms\n", t1 - t0, t2 - t1);
        printStages(t2 - t0, c2 - c0);
        peak = std::max(peak, CStageClock::PeakMB());
        if (!verify) {
            w.newProject();
            state.ResumeTiming();
            continue;
        }
        const CExposureSeries& series = *w.ExposureSeries();
        const uint64_t merged =
            series.m_pBuffer ? fnv1a(series.m_pBuffer, size_t(series.m_iWidth) * size_t(series.m_iHeight) * 6) : 0;
        const uint64_t saved = savedPixelsChecksum(result);
        const bool match = merged == kMergedChecksum && saved == kSavedChecksum;
        same = same && match;
        std::printf("checksums: merged %016llx, saved pixels %016llx (%s)\n", (unsigned long long)merged,
                    (unsigned long long)saved, match ? "as stored" : "DIFFERENT from the stored ones");
        w.newProject();
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError("the pictures differ from the stored checksums");
    peak = std::max(peak, statusMB("VmHWM:"));
    state.counters["peak_extra_MB"] = peak - before;
    std::printf("open, merge, save: resident before %.0f MB, peak %.0f MB, peak extra %.0f MB\n", before, peak,
                peak - before);
    COptions::getInstance()->m_bPreviewMode = true;
}
int runs()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZO_BENCH_RUNS", &ok);
    return ok && n > 0 ? n : 3;
}
BENCHMARK(BM_OpenMergeSaveTiff16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(runs());
} // namespace

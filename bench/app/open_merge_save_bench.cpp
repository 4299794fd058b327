// The whole job of a user, through the main window's own commands: open three
// 16-bit TIFFs of 6000 x 3000 with the default load options, merge them at
// full size with the default operator and save the result as a 16-bit TIFF. Prints the time of one run
// and the peak memory it adds. ZO_BENCH_BRACKET_DIR keeps the made bracket
// (and the result) in that folder, so that another program can be run on the
// same files (bench/open_merge_save_vs_enfuse.sh).
#include "../bench_common.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "bench_memory.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "options.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
    const double before = statusMB("VmRSS:");
    resetPeak();
    for (auto _ : state) {
        const double t0 = VX_UI_GetActualTime();
        w.loadExposureLatitude(files, true);
        const double t1 = VX_UI_GetActualTime();
        if (!w.m_pExposureSeries || w.m_pExposureSeries->m_vecExposures.size() != 3) {
            state.SkipWithError("series not loaded");
            break;
        }
        if (!w.saveResultImage(result, true)) {
            state.SkipWithError("save failed");
            break;
        }
        std::printf("open and merge %.0f ms, save %.0f ms\n", t1 - t0, VX_UI_GetActualTime() - t1);
        state.PauseTiming();
        w.newProject();
        state.ResumeTiming();
    }
    const double peak = statusMB("VmHWM:");
    state.counters["peak_extra_MB"] = peak - before;
    std::printf("open, merge, save: resident before %.0f MB, peak %.0f MB, peak extra %.0f MB\n", before, peak,
                peak - before);
    COptions::getInstance()->m_bPreviewMode = true;
}
BENCHMARK(BM_OpenMergeSaveTiff16)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace

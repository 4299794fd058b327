// The batch window's unattended run of three sequences of three 12-megapixel
// pictures each, tone-mapped into JPEG files and as 32-bit OpenEXR files:
// full-size loading, merging, finishing and saving, one sequence at a time.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "bench_window.h"
#include "hdrbatchwindow.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// 4896 x 2448, about 12 megapixels.
constexpr int kWidth = 4896, kHeight = 2448;

// Three brackets of three pictures at 12 MP; the Z-to-A order keeps each bracket in one wave.
bool MakeFolder(const QString& folder)
{
    const char* brackets[] = {"venice-aligned", "studio-shifted", "park-ghost"};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 3; ++i) {
            // Only exposures 0 to 2 are taken, also from park-ghost, which has more, so that
            // groups of three come out even.
            const QByteArray source =
                QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(brackets[b]).arg(i).toLocal8Bit();
            FIBITMAP* picture = FreeImage_Load(FIF_JPEG, source.constData(), JPEG_ACCURATE);
            if (!picture)
                return false;
            FIBITMAP* large = FreeImage_Rescale(picture, kWidth, kHeight, FILTER_BILINEAR);
            FreeImage_Unload(picture);
            // The letter falls as b rises: venice-aligned becomes c_0.jpg to c_2.jpg,
            // studio-shifted b and park-ghost a.
            const QString target = folder + QStringLiteral("/%1_%2.jpg").arg(QChar('c' - b)).arg(i);
            // A failed rescale leaves large null; the test skips the save then, and
            // FreeImage_Unload accepts null.
            const bool saved = large && FreeImage_Save(FIF_JPEG, large, target.toLocal8Bit().constData(), 90);
            FreeImage_Unload(large);
            if (!saved)
                return false;
        }
    return true;
}

void Run(benchmark::State& state, int hdrMode, const char* extension)
{
    // The source folder outlives the loop and is written once, while the target folder is new in
    // each iteration, so the file count covers one run only.
    QTemporaryDir source;
    if (!MakeFolder(source.path())) {
        state.SkipWithError("test pictures not written");
        return;
    }
    HDRBatchWindow& window = *benchWindow().BatchWindow();
    window.show();
    int files = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        window.m_pMatchModeComboBox->setCurrentIndex(window.m_pMatchModeComboBox->findData(3));
        window.m_pSourceLineEdit->setText(source.path());
        // Handling events here lets the loading and the previews advance. Waiting for both keeps
        // their work out of the measured run.
        while (window.IsLoading() || !window.PreviewsReady())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The order matters: the mode is set, then the format list is refilled, and only then is
        // the extension looked up in it.
        window.setHDRMode(hdrMode);
        window.FillFormatComboBox();
        window.m_pFormatComboBox->setCurrentIndex(window.m_pFormatComboBox->findData(QString::fromLatin1(extension)));
        window.m_pTargetLineEdit->setText(target.path());
        state.ResumeTiming();
        window.startClicked();
        // startClicked() returns while the run is still going on, so events are handled until it
        // ends; this wait is the measured time.
        while (window.IsRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        // Must be read before the target folder goes out of scope and is deleted with its files.
        files = int(QDir(target.path()).entryList(QDir::Files).size());
        state.ResumeTiming();
    }
    window.reject();
    // The window is shared with other benchmarks, so the mode goes back to 0 after a 32-bit run.
    window.setHDRMode(0);
    state.counters["files"] = files;
    state.counters["megapixels"] = double(kWidth) * kHeight / 1e6;
}

void BM_BatchRun12MPToneMapped(benchmark::State& state) { Run(state, 0, ".jpg"); }
void BM_BatchRun12MP32Bit(benchmark::State& state) { Run(state, 1, ".exr"); }
} // namespace

// A single iteration keeps the long run bounded, and wall time includes the work done off the GUI
// thread.
BENCHMARK(BM_BatchRun12MPToneMapped)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_BatchRun12MP32Bit)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The batch window's folder scan of 200 pictures of 1024 x 512, from listing to
// the last picture placed: decoding on the load threads, conversion and
// grouping on the GUI thread. Previews are not part of it.
#include "GUI_ComboBox.h"
#include "GUI_LineEdit.h"
#include "hdrbatchwindow.h"
#include "hdrinfodockwidget.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpresetsdockwidget.h"

#include <FreeImage.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int kPictures = 200;

// The eleven bracket pictures at twice their size, copied round to 200 files.
bool MakeFolder(const QString& folder)
{
    const char* brackets[] = {"venice-aligned", "studio-shifted", "park-ghost"};
    // The number of exposures in the bracket at the same position above; 3 + 3 + 5 gives the
    // eleven base pictures.
    const int sizes[] = {3, 3, 5};
    QStringList made;
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < sizes[b]; ++i) {
            const QByteArray source =
                QStringLiteral(ZO_TESTDATA_DIR "/brackets/%1/exp_%2.jpg").arg(brackets[b]).arg(i).toLocal8Bit();
            FIBITMAP* picture = FreeImage_Load(FIF_JPEG, source.constData(), JPEG_ACCURATE);
            if (!picture)
                return false;
            FIBITMAP* doubled = FreeImage_Rescale(picture, int(FreeImage_GetWidth(picture)) * 2,
                                                  int(FreeImage_GetHeight(picture)) * 2, FILTER_BILINEAR);
            FreeImage_Unload(picture);
            const QString target = folder + QStringLiteral("/base_%1_%2.jpg").arg(b).arg(i);
            const bool saved = doubled && FreeImage_Save(FIF_JPEG, doubled, target.toLocal8Bit().constData(), 90);
            FreeImage_Unload(doubled);
            if (!saved)
                return false;
            // Only saved files enter the list, which the copying below relies on as its source.
            made << target;
        }
    // Counting starts at the 11 files already there, so the total is 200, not 211. The sources
    // repeat in order: k = 11 copies made[0] to IMG_0011.jpg, and k = 199 copies made[1], as 199 %
    // 11 is 1.
    for (int k = made.size(); k < kPictures; ++k)
        if (!QFile::copy(made[k % made.size()], folder + QStringLiteral("/IMG_%1.jpg").arg(k, 4, 10, QLatin1Char('0'))))
            return false;
    return true;
}

void Scan(benchmark::State& state, unsigned grouping)
{
    QTemporaryDir folder;
    // The folder is written once, ahead of the loop, so making the pictures is not measured.
    if (!MakeFolder(folder.path())) {
        state.SkipWithError("test pictures not written");
        return;
    }
    QWidget main;
    HDROperatorDockWidget operators(QStringLiteral("Merge"), nullptr);
    HDRPresetsDockWidget presets(QStringLiteral("Presets"), nullptr);
    HDRPostProcessingDockWidget postProcessing(QStringLiteral("PP"), nullptr);
    HDRInfoDockWidget info;
    // Declared after the widgets it is given, so it is destroyed before them and its pointers to
    // them stay valid for its whole life.
    auto window = std::make_unique<HDRBatchWindow>(&main, &operators, &presets);
    // The argument is the item's data, not its position in the list: 0 for automatic grouping, 3
    // for fixed groups of three.
    window->m_pMatchModeComboBox->setCurrentIndex(window->m_pMatchModeComboBox->findData(grouping));
    // Sets the folder directly instead of through the line edit; the loop then starts the loading
    // itself.
    window->m_strScannedSourceFolder = folder.path();
    for (auto _ : state) {
        // Previews are stopped before the exposures are cleared, and both before loading, so a
        // repeated scan begins with an empty list.
        window->stopPreviewCalculation();
        window->clearBatchExposures();
        window->startImageLoading();
        // The GUI thread does its share of the scan inside processEvents, so this loop drives the
        // work as well as waiting for it.
        while (window->IsLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.PauseTiming();
        // Ends preview work left over from the scan while the clock is paused, so that it does not
        // run into the next iteration.
        window->stopPreviewCalculation();
        state.ResumeTiming();
    }
    // Read after the loop, so it gives the number of visible sequences from the last scan.
    state.counters["sequences"] = double(window->getNumVisibleBatchExposures());
}

void BM_BatchScanAutomatic(benchmark::State& state) { Scan(state, 0); }
void BM_BatchScanFixed3(benchmark::State& state) { Scan(state, 3); }
} // namespace

// Three scans share one prepared folder, and wall time takes in the decoding on the load threads.
BENCHMARK(BM_BatchScanAutomatic)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BatchScanFixed3)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Frames of the modal viewers, each beside a plain copy of the memory it writes:
//   - a panorama frame at 1728 x 864 (the view on a 1920 x 1080 screen) from a
//     4096 x 2048 picture: the engine's projection and the pixmap, as a frame does;
//   - a history frame with eleven thumbnails, captions and the scroll line;
//   - the compare bitmap of one drag step in a 1600 x 900 view.
//
//   app_bench --benchmark_filter='Panorama|HistoryFrame|SRCompare|ViewerCopy'
#include "bench_window.h"
#include "csrcomparewindow.h"
#include "csure_image.h"
#include "hdrhistory.h"
#include "hdrhistoryview.h"

#include "views/VX_views.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
// Makes a picture of three 16-bit samples per pixel: a ramp across, a ramp down and a
// checkerboard, so that neighbouring areas differ in both directions.
std::vector<uint16_t> Gradient(int w, int h)
{
    std::vector<uint16_t> p(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // Stays just below full scale: the last column of a 4096-wide picture gets 4095 x
            // 65535 / 4096 = 65519. The int product holds up to x = 32768.
            q[0] = uint16_t(x * 65535 / w);
            q[1] = uint16_t(y * 65535 / h);
            // Squares of 64 pixels, 0 or 40000: x = 64, y = 0 gives 40000, and x = 64, y = 64
            // gives 0 again.
            q[2] = uint16_t(((x / 64 + y / 64) % 2) * 40000);
        }
    return p;
}

void BM_PanoramaFrame1728(benchmark::State& state)
{
    const std::vector<uint16_t> picture = Gradient(4096, 2048);
    // This format takes 4 bytes a pixel, so its rows have no padding and the frame can be written
    // as one uint32_t array.
    QImage frame(1728, 864, QImage::Format_RGB32);
    float yaw = 0.0f;
    for (auto _ : state) {
        VX_MT_CalcPanoramaView(1728, 864, 1728, 4096, 2048, picture.data(), yaw, 0.1f, 1.2f,
                               reinterpret_cast<uint32_t*>(frame.bits()));
        // The pixmap is gone by the end of the iteration, so it shares no data with the image when
        // bits() is called again, which would otherwise force a copy.
        const QPixmap pixmap = QPixmap::fromImage(frame);
        benchmark::DoNotOptimize(pixmap.cacheKey());
        // Turns the view a little, so no two successive frames project the same part of the
        // picture.
        yaw += 0.01f;
    }
}

// The scale for the panorama frame: 1728 x 864 pixels of 4 bytes, 5,971,968 bytes per copy.
void BM_ViewerCopy1728(benchmark::State& state)
{
    std::vector<uint32_t> a(size_t(1728) * 864, 1u), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(b.data());
    }
}

void BM_HistoryFrame(benchmark::State& state)
{
    // This window is shared with other benchmarks, so each way out of this function has to put the
    // user folder back.
    HDRMainWindow& w = benchWindow();
    QTemporaryDir dir;
    // The window's user folder points into the temporary folder while this runs.
    const QString userFolder = w.GetUserFolder();
    // Has to come before GetHistoryPath(), so that the entries are written below the temporary
    // folder.
    w.SetUserFolder(dir.path() + QLatin1Char('/'));
    const QString history = w.GetHistoryPath();
    QDir().mkpath(history);
    const QString picture = dir.filePath(QStringLiteral("picture.tif"));
    QFile file(picture);
    // Opening for writing creates the file. It stays empty; the entries below only carry its path.
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no picture file");
        w.SetUserFolder(userFolder);
        return;
    }
    file.close();
    // Entries are numbered from 1, and the last number, 11, is the index set after the loop.
    for (int n = 1; n <= 11; ++n) {
        const QString entry = history + HDRHistory::EntryFileName(n);
        HDRHistory::WriteIni(entry, {{QStringLiteral("IsProject"), false},
                                     {QStringLiteral("ProductFamily"), 10},
                                     {QStringLiteral("Images"), 1},
                                     {QStringLiteral("ImagePath_00000"), picture},
                                     {QStringLiteral("Width"), 6000},
                                     {QStringLiteral("Height"), 4000}});
        QImage thumbnail(273, 182, QImage::Format_RGB32);
        // A different red for each entry, from 20 to 220, within the 0 to 255 that QColor accepts.
        thumbnail.fill(QColor(20 * n, 120, 200));
        thumbnail.save(HDRHistory::ThumbnailPath(entry));
    }
    w.SetHistoryIndex(11);
    HDRHistoryView* view = w.HistoryView();
    view->ResetPosition(false);
    view->resetData();
    view->m_fFrameInterval = 16.66f;
    // The mouse over the middle thumbnail: the caption is drawn too.
    view->m_pViewArea->m_LastPos = QPoint(view->m_iViewWidth / 2, int(view->m_iViewHeight * 0.6));
    float position = 5.0f;
    for (auto _ : state) {
        // Position and target are set to the same value, so the view has no distance left to
        // animate and each frame is drawn exactly where the loop puts it.
        view->m_fPosition[0] = view->m_fTargetPosition[0] = position;
        view->calcView();
        // Sweeps from 5.0 to just past 5.5 in steps of 0.05 and starts over, so most frames fall
        // between two thumbnails.
        position = position > 5.5f ? 5.0f : position + 0.05f;
    }
    state.counters["view"] = double(view->m_iViewWidth);
    w.SetUserFolder(userFolder);
}

void BM_SRCompareDragStep(benchmark::State& state)
{
    // The compare data holds plain pointers to these vectors. They are declared before the dialog
    // and so are destroyed after it.
    const std::vector<uint16_t> source = Gradient(2000, 1000), result = Gradient(4000, 2000);
    // The braces zero the fields that are not set below.
    VX_SRCOMPARE_DATA data{};
    data.before = source.data();
    data.before_width = 2000;
    data.before_height = 1000;
    data.after = result.data();
    data.after_width = 4000;
    data.after_height = 2000;
    data.center_x = data.center_y = 0.5f;
    CSRCompareWindow dialog(nullptr);
    // The dialog gets its data before the controls and the image view are initialised.
    dialog.Init(data);
    dialog.TopControls()->Init();
    CSuRe_Image* view = dialog.Image();
    view->Init();
    view->resize(1600, 900);
    dialog.Update(0x3E);
    int step = 0;
    for (auto _ : state) {
        // Put back to the middle of the 1600 x 900 view each time, so every step is a drag of the
        // same length rather than one from the last position.
        view->m_LastDragPos = QPoint(800, 450);
        // Alternates 7 pixels left and right, left first, and 2 pixels down each time, so
        // successive steps move the picture differently.
        view->SetDragPicTranslation(QPoint(800 + ((step++ % 2) ? 7 : -7), 452));
        view->Update(0x10);
    }
    // The visible area, to relate the time to the pixels drawn; widened to double before the
    // product is formed.
    state.counters["pixels"] = double(view->m_rVisible.width()) * view->m_rVisible.height();
    // Ends what view->Init() began, while the dialog that provides the view still exists.
    view->Exit();
}

BENCHMARK(BM_PanoramaFrame1728)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ViewerCopy1728)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistoryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SRCompareDragStep)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

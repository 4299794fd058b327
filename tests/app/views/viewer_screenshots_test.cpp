// With ZO_SCREENSHOT_DIR set (a folder), writes pictures of the compare
// dialog (venice.exr against itself enlarged twice, zoom window and radar on),
// of the history browser and of the panorama viewer over the merged venice
// bracket there, so that they can be looked at; without it the test does nothing.
#include "csrcomparewindow.h"
#include "csure_image.h"
#include "hdrhistory.h"
#include "hdrhistoryview.h"
#include "hdrmainwindow.h"
#include "hdrpanoramaview.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// The radiance picture as display RGB48 (gamma 2.2, clipped); empty when it cannot be read.
std::vector<uint16_t> LoadRadiance(const char* path, int& w, int& h)
{
    // On failure the empty vector is returned and w and h keep their old values, so callers test
    // the vector before they use the size.
    std::vector<uint16_t> out;
    FIBITMAP* dib = FreeImage_Load(FIF_EXR, path, 0);
    if (!dib)
        return out;
    // The conversion returns a new bitmap, so the loaded one is released at once and the converted
    // one after the copy.
    FIBITMAP* rgb = FreeImage_ConvertToRGBF(dib);
    FreeImage_Unload(dib);
    if (!rgb)
        return out;
    w = int(FreeImage_GetWidth(rgb));
    h = int(FreeImage_GetHeight(rgb));
    out.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        // FreeImage keeps the bottom row first.
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(rgb, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const float c[3] = {row[x].red, row[x].green, row[x].blue};
            // Negative values are raised to 0 before the power, which would otherwise give NaN.
            // Values above 1 are clipped after it: 0.5 becomes about 0.73 and is stored as roughly
            // 47800, while 4.0 becomes 65535.
            for (int k = 0; k < 3; ++k)
                out[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(k)] =
                    uint16_t(std::clamp(std::pow(std::max(c[k], 0.0f), 1.0f / 2.2f), 0.0f, 1.0f) * 65535.0f);
        }
    }
    FreeImage_Unload(rgb);
    return out;
}

std::vector<uint16_t> EnlargeTwice(const std::vector<uint16_t>& p, int w, int h)
{
    // Twice the width times twice the height times three channels makes 12 values for each source
    // pixel.
    std::vector<uint16_t> out(size_t(w) * size_t(h) * 12);
    // Integer halving repeats each source pixel in a 2 by 2 block. With w = 100 the output pixel
    // (5, 3) is taken from (2, 1): index (100 + 2) * 3 = 306 is copied to (3 * 200 + 5) * 3 =
    // 1815.
    for (int y = 0; y < 2 * h; ++y)
        for (int x = 0; x < 2 * w; ++x)
            std::copy_n(&p[(size_t(y / 2) * size_t(w) + size_t(x / 2)) * 3], 3,
                        &out[(size_t(y) * size_t(2 * w) + size_t(x)) * 3]);
    return out;
}
} // namespace

// Every picture slot returns early, and so passes, while m_sFolder is empty. Qt Test runs
// initTestCase() before the other slots, so the folder is known by then.
class ViewerScreenshotsTest : public QObject
{
    Q_OBJECT

    QString m_sFolder;

private slots:
    void initTestCase()
    {
        m_sFolder = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        // The program's icons, as the main window chooses them.
        if (!m_sFolder.isEmpty())
            QIcon::setThemeName(QStringLiteral("silk"));
    }

    void compareDialogWithZoomAndRadar()
    {
        if (m_sFolder.isEmpty())
            return;
        QVERIFY(QDir().mkpath(m_sFolder));
        int w = 0, h = 0;
        const std::vector<uint16_t> source = LoadRadiance(ZO_TESTDATA_DIR "/hdr/venice.exr", w, h);
        QVERIFY(!source.empty());
        const std::vector<uint16_t> result = EnlargeTwice(source, w, h);
        // The structure holds bare pointers into source and result, so both vectors have to live
        // until Show() returns.
        VX_SRCOMPARE_DATA data{};
        data.before = source.data();
        data.before_width = w;
        data.before_height = h;
        data.after = result.data();
        data.after_width = 2 * w;
        data.after_height = 2 * h;
        data.center_x = 0.35f;
        data.center_y = 0.45f;
        CSRCompareWindow dialog(nullptr);
        bool saved = false;
        QTimer shooter;
        int ticks = 0;
        QObject::connect(&shooter, &QTimer::timeout, [&] {
            // Ticks count only while the dialog is visible, because the first condition ends the
            // test early. At 50 ms a tick the picture is taken about half a second after it
            // appears.
            if (!dialog.isVisible() || ++ticks < 10)
                return;
            // The timer must stop first: qWait() below handles events, and a further tick would
            // enter this lambda again.
            shooter.stop();
            CSuRe_Image* view = dialog.Image();
            dialog.TopControls()->m_pZoomButton->click();
            // A move event without a button, at 60 percent of the width and 55 percent of the
            // height, stands in for the real mouse. The wait after it leaves time for repainting.
            const QPoint pos(view->width() * 3 / 5, view->height() * 11 / 20);
            QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(view->mapToGlobal(pos)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &move);
            QTest::qWait(100);
            saved = dialog.grab().save(m_sFolder + QStringLiteral("/srcompare_window.png"));
            dialog.PageControls()->m_pAcceptButton->click();
        });
        // Show() blocks until the dialog is accepted, so the timer has to be running before the
        // call.
        shooter.start(50);
        QCOMPARE(dialog.Show(data), int(GUI::CDialog::eACCEPTED));
        QVERIFY(saved);
    }

    void historyBrowser()
    {
        if (m_sFolder.isEmpty())
            return;
        // The temporary home comes before the main window, so the history entries are written
        // there and not into the user's own folder.
        TemporaryHome home;
        HDRMainWindow window;
        int w = 0, h = 0;
        const std::vector<uint16_t> source = LoadRadiance(ZO_TESTDATA_DIR "/hdr/venice.exr", w, h);
        QVERIFY(!source.empty());
        QImage picture(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Only the upper byte of each 16-bit value is kept, so 65535 becomes 255.
                const uint16_t* p = &source[(size_t(y) * size_t(w) + size_t(x)) * 3];
                picture.setPixel(x, y, qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8));
            }
        const QString folder = window.GetHistoryPath();
        QVERIFY(QDir().mkpath(folder));
        const QString file = home.Path() + QStringLiteral("/venice.tif");
        QFile touch(file);
        QVERIFY(touch.open(QIODevice::WriteOnly));
        touch.close();
        // The entries get times from 07:01 to 07:10. Their cutouts stay inside the picture: for n
        // = 10 the left edge is at 10/22 of the width, and adding half the width ends at about 95
        // percent.
        for (int n = 1; n <= 10; ++n) {
            const QString entry = folder + HDRHistory::EntryFileName(n);
            QVERIFY(HDRHistory::WriteIni(
                entry, {{QStringLiteral("IsProject"), false},
                        {QStringLiteral("ProductFamily"), 10},
                        {QStringLiteral("Images"), 1},
                        {QStringLiteral("ImagePath_00000"), file},
                        {QStringLiteral("Width"), w},
                        {QStringLiteral("Height"), h},
                        {QStringLiteral("CameraData"), QStringLiteral("Testkamera 24 mm")},
                        {QStringLiteral("Date"), QStringLiteral("15.12.2026")},
                        {QStringLiteral("Time"), QStringLiteral("07:%1").arg(n, 2, 10, QLatin1Char('0'))}}));
            // Each thumbnail a different part of the picture.
            const QImage part = picture.copy(QRect(n * w / 22, (n % 3) * h / 8, w / 2, h / 2)).scaled(240, 160);
            QVERIFY(part.save(HDRHistory::ThumbnailPath(entry)));
        }
        // Set only after all ten entries and thumbnails are on disk, and equal to the number of
        // the last one.
        window.SetHistoryIndex(10);
        HDRHistoryView* view = window.HistoryView();
        bool saved = false;
        QTimer shooter;
        int ticks = 0;
        QObject::connect(&shooter, &QTimer::timeout, [&] {
            if (!view->isVisible())
                return;
            // The position is set again on every visible tick, before the count is checked, so the
            // view is steered to the same point for the whole two seconds (40 ticks of 50 ms)
            // before the picture.
            view->m_pViewArea->m_LastPos = QPoint(view->m_iViewWidth / 2, int(view->m_iViewHeight * 0.6));
            if (++ticks < 40)
                return;
            shooter.stop();
            saved = view->grab().save(m_sFolder + QStringLiteral("/history_browser.png"));
            view->m_pExitButton->click();
        });
        shooter.start(50);
        view->exec();
        QVERIFY(saved);
    }

    void panoramaOfTheMergedBracket()
    {
        if (m_sFolder.isEmpty())
            return;
        TemporaryHome home;
        HDRMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList files;
        for (int i = 0; i < 3; ++i)
            files << QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_%1.tif").arg(i);
        window.loadExposureLatitudeFromAction(files);
        int w = 0, h = 0;
        // A null buffer means that no merged result exists, and the viewer would have nothing to
        // show.
        QVERIFY(window.GetActualResultBuffer(&w, &h) != nullptr);
        HDRPanoramaView* view = window.PanoramaView();
        bool saved = false;
        QTimer shooter;
        int ticks = 0;
        QObject::connect(&shooter, &QTimer::timeout, [&] {
            if (!view->isVisible() || ++ticks < 30)
                return;
            shooter.stop();
            // More than one rendered frame is required first, so the saved picture comes from a
            // running view. Otherwise nothing is written and the test fails.
            saved =
                view->m_iFramesRendered > 1 && view->grab().save(m_sFolder + QStringLiteral("/panorama_viewer.png"));
            view->m_pExitButton->click();
        });
        shooter.start(50);
        // The action opens the viewer and returns after the exit click, so the timer is started
        // before it and saved can be checked right after.
        window.PanoramaViewAct()->trigger();
        QVERIFY(saved);
    }
};

ZO_REGISTER_TEST(ViewerScreenshotsTest)
#include "viewer_screenshots_test.moc"

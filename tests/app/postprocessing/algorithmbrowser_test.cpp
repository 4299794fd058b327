// The variant browser: its grid tables, frame period, the pictures it may hold,
// marking, compressing and resetting, choosing, comparing and its keys.
#include "cshortcuthelper.h"
#include "hdralgorithmbrowser.h"
#include "testregistry.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A browser with `colours.size()` solid pictures of w x h, drawn until every tile
// has grown in. The pictures outlive the browser.
struct SBrowserFixture {
    std::vector<std::vector<unsigned char>> pictures;
    HDRAlgorithmBrowser browser{nullptr};

    SBrowserFixture(std::vector<QColor> const& colours, int w = 400, int h = 200)
    {
        for (size_t i = 0; i < colours.size(); ++i) {
            std::vector<unsigned char> p(size_t(w) * size_t(h) * 3);
            for (size_t k = 0; k < p.size(); k += 3) {
                p[k] = uchar(colours[i].red());
                p[k + 1] = uchar(colours[i].green());
                p[k + 2] = uchar(colours[i].blue());
            }
            pictures.push_back(std::move(p));
            browser.SetImageBufferPointer(pictures.back().data(), int(i), w, h);
        }
        browser.SetImageAmount(int(colours.size()));
        browser.m_fSyncTime = 100.0f; // big animation steps: a few frames settle everything
        Frames(20);
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            browser.calcView();
    }
    // Puts the mouse on the centre of grid cell k of the settled view and draws.
    void HoverCell(int k)
    {
        const QSize grid = browser.Grid();
        const QSize view = browser.Canvas().size();
        const int col = k % grid.width(), row = k / grid.width();
        browser.View()->m_LastPos =
            QPoint(int(view.width() * (col + 0.5) / grid.width()), int(view.height() * (row + 0.5) / grid.height()));
        Frames(2);
    }
    QColor CentreOfCell(int k) const
    {
        const QSize grid = browser.Grid();
        const QSize view = browser.Canvas().size();
        const int col = k % grid.width(), row = k / grid.width();
        return browser.Canvas().pixelColor(int(view.width() * (col + 0.5) / grid.width()),
                                           int(view.height() * (row + 0.5) / grid.height()));
    }
};
} // namespace

class AlgorithmBrowserTest : public QObject
{
    Q_OBJECT
private slots:
    void gridTables()
    {
        const struct {
            int n;
            bool portrait;
            QSize grid;
        } cases[] = {
            {0, false, {1, 1}},    {3, false, {2, 2}},    {3, true, {3, 1}},      {171, false, {19, 9}},
            {172, false, {20, 9}}, {180, false, {20, 9}}, {181, false, {21, 10}}, {512, false, {32, 16}},
            {512, true, {42, 13}}, {120, true, {20, 6}},  {121, true, {25, 7}},
        };
        for (auto const& c : cases)
            QVERIFY2(HDRAlgorithmBrowser::GridSize(c.n, c.portrait) == c.grid, qPrintable(QString::number(c.n)));
        // Every count fits into its grid, and a grid never shrinks as n grows.
        for (bool portrait : {false, true}) {
            QSize previous(1, 1);
            for (int n = 0; n <= 512; ++n) {
                const QSize g = HDRAlgorithmBrowser::GridSize(n, portrait);
                QVERIFY2(g.width() * g.height() >= n, qPrintable(QString::number(n)));
                QVERIFY(g.width() * g.height() >= previous.width() * previous.height());
                previous = g;
            }
        }
    }

    void framePeriodSnapsUpwards()
    {
        const struct {
            double drawMs;
            float period;
        } cases[] = {{5, 16.66f}, {20, 33.33f}, {30, 50.0f}, {40, 66.66f}, {43.4, 100.0f}, {70, 100.0f}};
        for (auto const& c : cases)
            QCOMPARE(HDRAlgorithmBrowser::SyncTimeFromFrameTimes({c.drawMs, c.drawMs, c.drawMs, c.drawMs, c.drawMs}),
                     c.period);
    }

    // The browser never keeps a pointer the caller may have freed, and unusable
    // input gives an empty slot instead of a crash.
    void picturesItMayHold()
    {
        std::vector<unsigned char> a(30 * 20 * 3, 200), b(30 * 20 * 3, 100);
        HDRAlgorithmBrowser browser(nullptr);
        browser.SetImageBufferPointer(a.data(), 0, 30, 20);
        browser.SetImageBufferPointer(a.data(), 1, 30, 20);
        browser.SetImageBufferPointer(b.data(), 5, 30, 20);
        browser.SetImageBufferPointer(b.data(), 512, 30, 20); // ignored
        browser.SetImageBufferPointer(b.data(), -1, 30, 20);  // ignored
        browser.SetImageBufferPointer(nullptr, 1, 30, 20);    // clears slot 1
        browser.SetImageBufferPointer(b.data(), 2, 0, 20);    // no size: a placeholder
        browser.SetImageBufferPointer(b.data(), 3, 30, -4);
        browser.SetImageAmount(3); // forgets slot 5
        QVERIFY(browser.HasPicture(0));
        for (int i : {1, 2, 3, 5, 511})
            QVERIFY2(!browser.HasPicture(i), qPrintable(QString::number(i)));
        browser.SetOperatorNames({QStringLiteral("eins")});
        QCOMPARE(browser.Caption(0), QStringLiteral("eins"));
        QCOMPARE(browser.Caption(2), QString());
        browser.calcView(); // placeholders and a missing caption draw without trouble
        QCOMPARE(browser.GetVisibleImageAmount(), 3);

        browser.SetImageAmount(600);
        QCOMPARE(browser.m_iImageAmount, 512);
        QCOMPARE(browser.GetVisibleImageAmount(), 512);
        browser.calcView();
        browser.SetImageAmount(0);
        browser.calcView();
        QCOMPARE(browser.GetVisibleImageAmount(), 0);
        QCOMPARE(browser.m_iHoveredImage, -1);

        // Once a run ends, no frame can draw its pictures.
        browser.SetImageBufferPointer(a.data(), 0, 30, 20);
        browser.SetImageAmount(1);
        browser.done(QDialog::Rejected);
        QVERIFY(!browser.HasPicture(0));
    }

    // A variant without a picture (a profile that could not be read) still
    // says which it is: its empty frame carries its caption.
    void aPlaceholderCarriesItsCaption()
    {
        std::vector<unsigned char> picture(size_t(400) * 200 * 3, 90);
        const auto placeholderCell = [&picture](QString const& caption) {
            HDRAlgorithmBrowser browser(nullptr);
            browser.SetImageBufferPointer(picture.data(), 0, 400, 200);
            browser.SetImageAmount(2);
            browser.SetOperatorNames({QStringLiteral("eins"), caption});
            browser.m_fSyncTime = 100.0f;
            for (int i = 0; i < 20; ++i)
                browser.calcView();
            const QImage& canvas = browser.Canvas();
            // Two variants lie side by side: the right half is the placeholder's.
            return canvas.copy(canvas.width() / 2, 0, canvas.width() - canvas.width() / 2, canvas.height());
        };
        const QImage named = placeholderCell(QStringLiteral("Nacht"));
        QVERIFY(!named.isNull());
        QVERIFY(named != placeholderCell(QString()));
    }

    void markCompressReset()
    {
        SBrowserFixture f({Qt::red, Qt::green, Qt::blue});
        HDRAlgorithmBrowser& b = f.browser;
        QCOMPARE(b.Grid(), QSize(2, 2));
        b.m_iReferenceImage = 0;
        f.HoverCell(0);
        QCOMPARE(b.m_iHoveredImage, 0);
        QVERIFY(!b.CompressButton()->isEnabled());
        b.shortcutDelete();
        QCOMPARE(b.Presence(0), 99.999f);
        f.Frames(30);
        QVERIFY(b.Presence(0) > 25.0f && b.Presence(0) < 30.0f); // faded towards 25, keeps its cell
        QVERIFY(b.CompressButton()->isEnabled());
        f.HoverCell(1);
        b.shortcutDelete();
        QCOMPARE(b.Presence(1), 99.999f);
        // Only variant 2 is fully shown now: it cannot be marked.
        f.HoverCell(2);
        b.shortcutDelete();
        QCOMPARE(b.Presence(2), 100.0f);
        // Deleting a marked one again restores it.
        f.HoverCell(1);
        b.shortcutDelete();
        QCOMPARE(b.Presence(1), 100.0f);

        b.compressClicked();
        QCOMPARE(b.m_iReferenceImage, 1); // the lowest fully shown variant
        f.Frames(60);
        QCOMPARE(b.GetVisibleImageAmount(), 2);
        QCOMPARE(b.Grid(), QSize(2, 1)); // the gap is closed
        QVERIFY(!b.CompressButton()->isEnabled());
        b.compressClicked(); // disabled: nothing happens
        QCOMPARE(b.Presence(1), 100.0f);

        b.shortcutZoomIn();
        b.resetClicked();
        QCOMPARE(b.GetVisibleImageAmount(), 3);
        QCOMPARE(b.ZoomTarget(), 1.0f);
        QCOMPARE(b.ScrollTarget(), QPointF(0.5, 0.5));
    }

    void zoomAndScrollStayInBounds()
    {
        // Pictures larger than a cell but smaller than the view.
        const QSize view = HDRAlgorithmBrowser(nullptr).Canvas().size();
        const int pw = view.width() * 5 / 6, ph = pw / 2;
        SBrowserFixture f({Qt::red, Qt::green, Qt::blue, Qt::white}, pw, ph);
        HDRAlgorithmBrowser& b = f.browser;
        const QSize grid = b.Grid();
        QCOMPARE(grid, QSize(2, 2));
        b.wheelZoom(-1200);
        QCOMPARE(b.ZoomTarget(), 1.0f);
        for (int i = 0; i < 10; ++i)
            b.shortcutZoomIn();
        QCOMPARE(b.ZoomTarget(), b.MaxZoom());
        // Bring the first tile to the centre; the scroll stops at the first column and row.
        for (int i = 0; i < 5; ++i) {
            b.shortcutMoveLeft();
            b.shortcutMoveUp();
        }
        QCOMPARE(b.ScrollTarget(), QPointF(0.75, 0.75));
        f.Frames(40);
        // At the largest zoom the picture is shown pixel for pixel.
        int red = 0;
        for (int x = 0; x < view.width(); ++x)
            red += b.Canvas().pixelColor(x, view.height() / 2) == QColor(Qt::red) ? 1 : 0;
        QVERIFY2(red >= pw - 1 && red <= pw, qPrintable(QString::number(red)));

        b.cursorDrag(100000, 100000);
        QCOMPARE(b.ScrollTarget(), QPointF(0.25, 0.25));
        b.shortcutToCenter();
        QCOMPARE(b.ScrollTarget(), QPointF(0.5, 0.5));
        QCOMPARE(b.ZoomTarget(), b.MaxZoom());
        b.shortcutToStart();
        QCOMPARE(b.ZoomTarget(), 1.0f);
    }

    // A picture smaller than its cell is never drawn larger than itself.
    void smallPictureKeepsItsSize()
    {
        SBrowserFixture f({Qt::green}, 40, 20);
        int green = 0;
        const QImage& canvas = f.browser.Canvas();
        for (int x = 0; x < canvas.width(); ++x)
            green += canvas.pixelColor(x, canvas.height() / 2) == QColor(Qt::green) ? 1 : 0;
        QCOMPARE(green, 40);
    }

    // Holding the right button over a tile shows the reference's picture there.
    void compareShowsTheReference()
    {
        SBrowserFixture f({Qt::red, Qt::blue});
        HDRAlgorithmBrowser& b = f.browser;
        b.m_iReferenceImage = 0;
        f.HoverCell(1);
        QCOMPARE(f.CentreOfCell(1), QColor(Qt::blue));
        b.View()->m_bCompare = true;
        f.Frames(1);
        QCOMPARE(f.CentreOfCell(1), QColor(Qt::red));
        f.HoverCell(0); // over the reference itself nothing changes
        QCOMPARE(f.CentreOfCell(1), QColor(Qt::blue));
        QCOMPARE(f.CentreOfCell(0), QColor(Qt::red));
    }

    void choosing()
    {
        SBrowserFixture f({Qt::red, Qt::blue});
        HDRAlgorithmBrowser& b = f.browser;
        b.show();
        QVERIFY(b.RedrawTimer() && b.RedrawTimer()->isActive());
        QCOMPARE(b.m_iSelectedImage, -1);
        b.View()->m_LastPos = QPoint(0, 0); // background between the tiles
        f.Frames(1);
        b.doubleClick();
        QVERIFY(b.isVisible());
        QCOMPARE(b.m_iSelectedImage, -1);
        // A click chooses the reference, a double click the variant.
        f.HoverCell(1);
        b.mouseReferenceReleased(0, 0);
        QCOMPARE(b.m_iReferenceImage, 1);
        b.shortcutSelect();
        QVERIFY(!b.isVisible());
        QCOMPARE(b.m_iSelectedImage, 1);
        QVERIFY(!b.RedrawTimer());

        b.show();
        QCOMPARE(b.m_iSelectedImage, -1);
        b.CloseControlled();
        QCOMPARE(b.m_iSelectedImage, -2);
        QVERIFY(!b.isVisible());
    }

    void keysComeFromTheShortcutFile()
    {
        const QString file = QStringLiteral(ZO_TESTDATA_DIR "/../../src/resources/bundle/settings/shortcuts.ini");
        QVERIFY(QFile::exists(file));
        HDRAlgorithmBrowser b(nullptr);
        b.CreateShortcuts(nullptr);
        QCOMPARE(b.findChildren<QShortcut*>().size(), 0);
        CShortcutHelper helper(file);
        b.CreateShortcuts(&helper);
        QCOMPARE(b.findChildren<QShortcut*>().size(), 12);
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("HDRAlgorithmBrowser"), QStringLiteral("compress")), 1);
    }

    // With ZO_SCREENSHOT_DIR set (a folder) and a screen: twelve variants of a
    // radiance map at different exposures, the fourth marked for removal.
    void twelveVariantsScreenshot()
    {
        const QString target = QString::fromLocal8Bit(qgetenv("ZO_SCREENSHOT_DIR"));
        if (target.isEmpty())
            QSKIP("ZO_SCREENSHOT_DIR names no folder");
        FIBITMAP* hdr = FreeImage_Load(FIF_EXR, ZO_TESTDATA_DIR "/hdr/venice.exr");
        QVERIFY(hdr);
        FIBITMAP* rgbf = FreeImage_ConvertToRGBF(hdr);
        FreeImage_Unload(hdr);
        QVERIFY(rgbf);
        const int sw = 480, sh = int(480.0 * FreeImage_GetHeight(rgbf) / FreeImage_GetWidth(rgbf));
        FIBITMAP* small = FreeImage_Rescale(rgbf, sw, sh, FILTER_BILINEAR);
        FreeImage_Unload(rgbf);
        QVERIFY(small);
        std::vector<std::vector<unsigned char>> pictures(12, std::vector<unsigned char>(size_t(sw) * sh * 3));
        QStringList captions;
        for (int v = 0; v < 12; ++v) {
            const float gain = std::pow(2.0f, float(v - 6) * 0.5f);
            for (int y = 0; y < sh; ++y) {
                // FreeImage keeps rows bottom-up.
                const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(small, sh - 1 - y));
                for (int x = 0; x < sw; ++x) {
                    const float c[3] = {row[x].red, row[x].green, row[x].blue};
                    for (int k = 0; k < 3; ++k) {
                        const float t = c[k] * gain;
                        pictures[size_t(v)][(size_t(y) * sw + x) * 3 + k] =
                            uchar(std::clamp(255.0f * std::pow(t / (1.0f + t), 1.0f / 2.2f), 0.0f, 255.0f));
                    }
                }
            }
            captions << QStringLiteral("Belichtung %1 EV").arg(double(v - 6) * 0.5, 0, 'f', 1);
        }
        FreeImage_Unload(small);

        HDRAlgorithmBrowser b(nullptr);
        for (int v = 0; v < 12; ++v)
            b.SetImageBufferPointer(pictures[size_t(v)].data(), v, sw, sh);
        b.m_iReferenceImage = 6;
        b.SetImageAmount(12);
        b.SetOperatorNames(captions);
        b.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::qWait(600);
        const QSize grid = b.Grid();
        const QSize view = b.Canvas().size();
        b.View()->m_LastPos = QPoint(int(view.width() * 3.5 / grid.width()), int(view.height() * 0.5 / grid.height()));
        QTest::qWait(200);
        b.shortcutDelete(); // the fourth variant fades towards 25 %
        b.View()->m_LastPos = QPoint(int(view.width() * 1.5 / grid.width()), int(view.height() * 1.5 / grid.height()));
        QTest::qWait(800);
        QVERIFY(QDir().mkpath(target));
        QVERIFY(b.grab().save(QDir(target).filePath(QStringLiteral("variant_browser.png"))));
        b.CloseControlled();
    }
};
ZO_REGISTER_TEST(AlgorithmBrowserTest)
#include "algorithmbrowser_test.moc"

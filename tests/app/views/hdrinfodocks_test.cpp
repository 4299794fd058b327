// The histogram, EXIF and information docks: what they report, the EXIF
// sections a file fills and their sizes, and the information dock's sizing.
#include "../../exifblock.h"
#include "_qlabel.h"
#include "exposure.h"
#include "hdrcollapsible.h"
#include "hdrexifdockwidget.h"
#include "hdrhistogramdockwidget.h"
#include "hdrinfodockwidget.h"
#include "hdrurlopener.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

namespace
{
// An open failure and an empty file both come back as an empty array, so a caller that must tell
// them apart has to check for itself.
QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A JPEG of the test set with the given IFD0 text tags and a small EXIF and GPS part.
QString JpegWithExif(const QTemporaryDir& dir, const char* description, const char* make)
{
    const QByteArray jpeg = ReadFile(QStringLiteral(ZO_TESTDATA_DIR "/brackets/venice-aligned/exp_0.jpg"));
    // The lists are the IFD0, EXIF and GPS parts in that order. They hold an exposure time of
    // 1/250 s, an aperture of 56/10 = f/5.6 and a latitude of 48° 8' 12.34" N. No longitude is
    // written, so the file has a GPS section but no complete position; the GPS button checks
    // depend on that.
    const QByteArray block = exifBlock({ascii(0x010E, description), ascii(0x010F, make), ascii(0x0110, "Z-1")},
                                       {rationals(0x829A, {{1, 250}}), rationals(0x829D, {{56, 10}})},
                                       {ascii(0x0001, "N"), rationals(0x0002, {{48, 1}, {8, 1}, {1234, 100}})});
    const QString path = dir.filePath(QStringLiteral("exif.jpg"));
    QFile f(path);
    // The first two bytes of a JPEG are its start marker, and the EXIF segment has to follow them
    // directly, so the block goes between byte 2 and the rest. An empty return value tells the
    // caller that the file could not be written.
    if (!f.open(QIODevice::WriteOnly) || f.write(jpeg.left(2) + block + jpeg.mid(2)) <= 0)
        return QString();
    return path;
}

// Counts only bare opening row tags in the table's source, in either case. A row tag with
// attributes would not be counted, and the expected heights would come out too small.
int Rows(const QString& table) { return int(table.count(QStringLiteral("<tr>"), Qt::CaseInsensitive)); }
} // namespace

// Each slot builds its own docks and reads their members directly, so no state passes from one
// test to the next.
class InfoDocksTest : public QObject
{
    Q_OBJECT

private slots:
    void histogramReportsEveryChoiceAndClick()
    {
        HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"), nullptr);
        QCOMPARE(dock.m_pHistogramLabel->size(), QSize(270, 160));
        QCOMPARE(dock.width(), 312);
        QVERIFY(dock.features() & QDockWidget::DockWidgetClosable);
        QCOMPARE(dock.minimumHeight(), dock.maximumHeight());

        // The spy has to exist before the first toggle, since it records only signals sent after
        // it was connected.
        QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
        const struct {
            QCheckBox* box;
            bool initially;
        } boxes[] = {{dock.m_pLuminanceCheckBox, true},
                     {dock.m_pRedCheckBox, true},
                     {dock.m_pGreenCheckBox, true},
                     {dock.m_pBlueCheckBox, true},
                     {dock.m_pCumulativeCheckBox, false}};
        for (const auto& b : boxes) {
            QCOMPARE(b.box->isChecked(), b.initially);
            // Comparing with the count just before the toggle shows that each box sends exactly
            // one signal, not merely that some signal came.
            const int before = update.count();
            b.box->toggle();
            QCOMPARE(update.count(), before + 1);
        }
        // Every box was toggled once, so the flags are the reverse of the start values: the four
        // channels off, cumulative on.
        const SHistogramFlags flags = dock.HistogramFlags();
        QVERIFY(!flags.luminance && !flags.red && !flags.green && !flags.blue && flags.cumulative);

        QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
        QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
        QCOMPARE(show.count(), 1);
        QSignalSpy closed(&dock, &HDRHistogramDockWidget::closeClicked);
        // The dock was never shown, and closing it must still report exactly one click.
        dock.close();
        QCOMPARE(closed.count(), 1);
    }

    void exifShowsTheFilesSectionsAtTheirSizes()
    {
        QTemporaryDir dir;
        const QString path = JpegWithExif(dir, "Bridge at dusk", "Zarn Optics");
        QVERIFY(!path.isEmpty());
        CExposure e;
        e.SetFilePath(path);
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), nullptr);
        // Before any exposure nothing is sized.
        dock.resizeContent();
        QCOMPARE(dock.m_apCategorySection[0]->minimumHeight(), 0);

        dock.UpdateExif(&e);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Exif-Informationen: exif.jpg"));
        const auto* exif = dock.m_pExifData;
        QVERIFY(exif);
        // The sections at 0, 1, 2, 4 and 7 are filled by this file. The first two start open, the
        // other three closed at 50 each, which is where the 3 * 50 further down comes from.
        const bool shown[8] = {true, true, true, false, true, false, false, true};
        int sum = 0;
        for (int k = 0; k < 8; ++k) {
            HDRCollapsible* s = dock.m_apCategorySection[k];
            QVERIFY2(s->isHidden() != shown[k], qPrintable(QString::number(k)));
            if (!shown[k])
                continue;
            // Tables are keyed from 1 while sections count from 0, so section 0 reads table 1. A
            // missing key is taken as an empty table with no rows.
            const int rows = Rows(exif->tables->count(unsigned(k + 1)) ? exif->tables->at(unsigned(k + 1)) : QString());
            // An open section is 17 high per row plus 67 for the rest: 3 rows give 17 * 3 + 67 =
            // 118. A closed one is 50 whatever it holds.
            const int expected = k < 2 ? 17 * rows + 67 : 50;
            QVERIFY2(k >= 2 || rows >= 2, qPrintable(QString::number(rows)));
            QCOMPARE(s->height(), expected);
            QCOMPARE(s->width(), 580);
            sum += expected;
        }
        QVERIFY(dock.m_apCategoryBrowser[0]->toPlainText().contains(QStringLiteral("Bridge at dusk")));
        // The shown tables outlive the exposure (a project reset deletes it).
        {
            // The exposure is destroyed at the closing brace. The collapsing below then has to
            // work out heights from tables the dock can still reach without it.
            auto gone = std::make_unique<CExposure>();
            gone->SetFilePath(path);
            dock.UpdateExif(gone.get());
        }
        // The argument is the wanted state: false closes the section, true opens it.
        dock.m_apCategorySection[1]->Collapse(false);
        QCOMPARE(dock.m_apCategorySection[1]->height(), 50);
        dock.m_apCategorySection[1]->Collapse(true);
        // With 5 and 4 rows the open heights are 152 and 135 and the sum is 152 + 135 + 150 = 437.
        // Taking off 150 and 135 leaves 152, so reopening section 1 has restored it and left
        // section 0 alone.
        QCOMPARE(dock.m_apCategorySection[0]->height(), sum - 3 * 50 - dock.m_apCategorySection[1]->height());
        // The dock was last given an exposure that is now gone, so it gets a living one before the
        // next steps.
        dock.UpdateExif(&e);

        // Opening a section resizes at once; the default categories do not.
        dock.m_apCategorySection[2]->Collapse(true);
        const int gps = 17 * Rows(exif->tables->at(3)) + 67;
        QCOMPARE(dock.m_apCategorySection[2]->height(), gps);
        // This changes only the open state. The section keeps its open height until
        // resizeContent() runs, so both calls are needed, in this order, to get the default look.
        dock.ShowDefaultCategories();
        QVERIFY(!dock.m_apCategorySection[2]->IsOpened());
        QCOMPARE(dock.m_apCategorySection[2]->height(), gps);
        dock.resizeContent();
        QCOMPARE(dock.m_apCategorySection[2]->height(), 50);

        // Shown docked or floating, the GPS button stays hidden and opens nothing without a position.
        QMainWindow window;
        // The window is the parent and deletes the dock, so there is no delete here.
        auto* docked = new HDRExifDockwidget(QStringLiteral("Exif-Informationen"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, docked);
        docked->UpdateExif(&e);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(docked->m_pGpsButton->isHidden());
        QCOMPARE(docked->width(), 312);
        QList<QUrl> opened;
        // The recorder is static and holds a reference to the local list. It must be cleared
        // before this test ends, or a later call would write to a list that no longer exists.
        HDRUrlOpener::SetRecorder([&opened](const QUrl& url) { opened << url; });
        docked->gpsButtonClicked();
        HDRUrlOpener::SetRecorder({});
        QVERIFY(opened.isEmpty());
    }

    void exifTextsAreShownAsTheFileWroteThem()
    {
        QTemporaryDir dir;
        // Nearly all a JPEG's EXIF segment can hold (64 KB with its headers).
        const QByteArray longText(64000, 'x');
        // The make carries a bold tag, a link and an entity. Read as HTML it would show as "Zarn
        // &"; the test wants every character as it was written.
        const QString path =
            JpegWithExif(dir, longText.constData(), "<b>Zarn</b> <a href=\"http://x.invalid\">&amp;</a>");
        CExposure e;
        e.SetFilePath(path);
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), nullptr);
        dock.UpdateExif(&e);
        const QString text = dock.m_apCategoryBrowser[0]->toPlainText();
        QVERIFY(text.contains(QStringLiteral("<b>Zarn</b> <a href=\"http://x.invalid\">&amp;</a>")));
        // The image library hands over at most about 512 characters of a text tag.
        QVERIFY(text.contains(QString(500, QLatin1Char('x'))));
        // In the document's HTML a quote inside plain text is written as an entity. The address
        // followed by a real quote could therefore only come from a live link attribute.
        QVERIFY(!dock.m_apCategoryBrowser[0]->document()->toHtml().contains(QStringLiteral("x.invalid\"")));

        // An exposure without readable metadata hides every section.
        CExposure none;
        none.SetFilePath(dir.filePath(QStringLiteral("missing.jpg")));
        dock.UpdateExif(&none);
        for (HDRCollapsible* s : dock.m_apCategorySection)
            QVERIFY(s->isHidden());
        // Null is a valid argument and takes the file name off the title again.
        dock.UpdateExif(nullptr);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Exif-Informationen"));
    }

    void infoDockSizesByWhereItSits()
    {
        QMainWindow window;
        window.resize(1200, 900);
        auto* dock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &window);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        dock->UpdateText(QStringLiteral("<p>Hilfe</p>"));
        QCOMPARE(dock->GetText(), QStringLiteral("<p>Hilfe</p>"));
        QCOMPARE(dock->sizeHint(), QSize(1, 1));

        // The limits depend on where the dock sits, so the call is repeated after each move. At
        // the bottom the height is fixed at 193 and the width stays free; QWIDGETSIZE_MAX is Qt's
        // value for no limit.
        dock->EnableFixedSize(true);
        QCOMPARE(dock->minimumHeight(), 193);
        QCOMPARE(dock->maximumHeight(), 193);
        QCOMPARE(dock->maximumWidth(), QWIDGETSIZE_MAX);

        // Adding a dock the window already holds moves it. At the side the width is fixed instead,
        // and the height only has a minimum.
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->EnableFixedSize(true);
        QCOMPARE(dock->minimumWidth(), 312);
        QCOMPARE(dock->maximumWidth(), 312);
        QCOMPARE(dock->minimumHeight(), 200);
        QCOMPARE(dock->maximumHeight(), QWIDGETSIZE_MAX);

        dock->setFloating(true);
        dock->EnableFixedSize(true);
        QCOMPARE(dock->minimumSize(), QSize(312, 200));
        QCOMPARE(dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        dock->EnableFixedSize(false);
        QCOMPARE(dock->minimumSize(), QSize(1, 1));
        QCOMPARE(dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

        QSignalSpy closed(dock, &HDRInfoDockWidget::closeClicked);
        dock->close();
        QCOMPARE(closed.count(), 1);
    }

    void titleScreenHasNoScrollBarsAfterAResize()
    {
        QMainWindow window;
        auto* dock = new HDRInfoDockWidget(QString(), &window);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->SetIsTitleScreen(true);
        // 4000 words are far more than either size below can show, so scroll bars would appear if
        // they were not suppressed.
        dock->UpdateText(QStringLiteral("<p>") + QStringLiteral("Start ").repeated(4000) + QStringLiteral("</p>"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const QSize size : {QSize(300, 200), QSize(500, 400)}) {
            dock->resize(size);
            QApplication::processEvents();
            QScrollBar* bar = dock->TextView()->verticalScrollBar();
            QVERIFY(!bar->isVisible());
            // The hidden bar still has a range, and the text has to stand at its middle after each
            // resize. The half is cut to a whole number: a maximum of 2345 gives 1172.
            QCOMPARE(bar->value(), int(bar->maximum() * 0.5));
        }
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output is included below it, after
// the full definition.
ZO_REGISTER_TEST(InfoDocksTest)
#include "hdrinfodocks_test.moc"

// The camera list window: the table, the text per maker filter, the view's
// size per screen and the page it writes.
#include "GUI_ComboBox.h"
#include "hdrrawformatwindow.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <sys/stat.h>

namespace
{
// Maker headings of a text: name and the count it shows, in order.
QList<QPair<QString, int>> headings(QString const& text)
{
    QList<QPair<QString, int>> found;
    // The name group stops at the next tag, and the digits must sit in brackets right before it:
    // "<u>Nikon (92)</u>" gives {"Nikon", 92}.
    static const QRegularExpression heading(QStringLiteral("<u>([^<]*) \\((\\d+)\\)</u>"));
    for (const QRegularExpressionMatch& m : heading.globalMatch(text))
        found.append({m.captured(1), m.captured(2).toInt()});
    return found;
}

// Model paragraphs: the title, version, filter and heading lines open with a font.
int paragraphsAfterHeadings(QString const& text)
{
    // The lookahead leaves out each paragraph that opens with a font tag, so "<p>EOS 5D</p>"
    // counts and "<p><font size=6>" does not. A model line that gained a font tag would drop out
    // of the count.
    static const QRegularExpression model(QStringLiteral("<p>(?!<font)"));
    return int(text.count(model));
}

} // namespace

class HDRRawformatWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void theTableHoldsEveryModelOnceUnderItsMaker()
    {
        HDRRawformatWindow w(nullptr);
        QCOMPARE(w.m_slModels.size(), 1053);
        QCOMPARE(w.m_slProducers.size(), 71);
        // A set drops duplicates, so an unchanged size of 1053 proves that each model is listed
        // once.
        QCOMPARE(QSet<QString>(w.m_slModels.begin(), w.m_slModels.end()).size(), 1053);
        QCOMPARE(w.m_slModels.first(), QStringLiteral("AgfaPhoto DC-833m"));
        QCOMPARE(w.m_slProducers.first(), QStringLiteral("AgfaPhoto"));
        QCOMPARE(w.m_slProducers.at(40), QStringLiteral("Nikon"));
        // Not alphabetical throughout: the table's own order.
        QVERIFY(w.m_slProducers.indexOf("PtGrey") > w.m_slProducers.indexOf("STV680"));
        QVERIFY(w.m_slProducers.indexOf("YUNEEC") < w.m_slProducers.indexOf("Xiaomi"));
        qsizetype longest = 0;
        for (const QString& s : w.m_slModels) {
            longest = std::max(longest, s.size());
            // A model's maker is its text up to the first space, as "AgfaPhoto" in "AgfaPhoto
            // DC-833m", so a maker name cannot hold a space itself.
            QVERIFY2(s.section(' ', 0, 0) == w.m_slProducers.at(w.m_slProducers.indexOf(s.section(' ', 0, 0))),
                     qPrintable(s));
        }
        QCOMPARE(longest, qsizetype(53));
        QVERIFY(w.m_slModels.contains("Canon EOS 300D / Digital Rebel / Kiss Digital"));
        QVERIFY(w.m_slModels.contains("DJI Phantom4 Pro+"));
        // The combo box: all makers, a separator, then maker k at k + 2.
        QCOMPARE(w.m_pProducerComboBox->count(), 73);
        QCOMPARE(w.m_pProducerComboBox->itemText(0), QStringLiteral("alle Hersteller"));
        // Producer 40, checked above, lands at 40 + 2 = 42; the filter test selects Nikon by this
        // index.
        QCOMPARE(w.m_pProducerComboBox->itemText(42), QStringLiteral("Nikon"));
        QVERIFY(w.m_strText.isEmpty()); // filling the box built no text
    }

    void theWholeListCountsEveryMaker()
    {
        HDRRawformatWindow w(nullptr);
        // The constructor leaves the text empty, so it is built by hand here, with no maker
        // chosen.
        w.CreateText();
        const QString& text = w.m_strText;
        // The compared prefix ends at the second paragraph's opening font tag, so the wording
        // after it may change freely.
        QVERIFY(text.startsWith(QStringLiteral("<center><p><font size=6><b>Rawformat Title (1053)</b></font></p>"
                                               "</center><center><p><font size=5>")));
        QVERIFY(!text.contains(QStringLiteral("Suchfilter")));
        QVERIFY(!text.contains(QStringLiteral("KEY_MODEL_"), Qt::CaseInsensitive));
        const auto found = headings(text);
        QCOMPARE(found.size(), 71);
        int total = 0;
        for (int k = 0; k < found.size(); ++k) {
            // The size check above returns from the test on a mismatch, which keeps k within both
            // lists.
            QCOMPARE(found[k].first, w.m_slProducers[k]);
            total += found[k].second;
        }
        QCOMPARE(total, 1053);
        // The total above adds up the numbers printed in the headings; this counts the model lines
        // themselves, so a heading that disagrees with its list shows up.
        QCOMPARE(paragraphsAfterHeadings(text), 1053);
        // These eight makers cover 603 of the 1053 models; the other 450 are checked only through
        // the total.
        const QMap<QString, int> counts = {{"Canon", 140},   {"Panasonic", 97}, {"Nikon", 92},    {"Sony", 83},
                                           {"FujiFilm", 77}, {"Olympus", 71},   {"AgfaPhoto", 1}, {"Leica", 42}};
        for (auto it = counts.begin(); it != counts.end(); ++it)
            QVERIFY2(found.contains({it.key(), it.value()}), qPrintable(it.key()));
        // Models are shown without the maker word.
        QVERIFY(text.contains(QStringLiteral("<p>EOS 5D</p>")));
        // Only the maker word is cut off; a model name that starts with a digit keeps it.
        QVERIFY(text.contains(QStringLiteral("<p>1 AW1</p>")));
        QVERIFY(!text.contains(QStringLiteral("<p>Canon ")));
        QCOMPARE(w.m_pTextBrowser->toPlainText().isEmpty(), false);
    }

    void aMakerFilterShowsThatMakerAlone()
    {
        HDRRawformatWindow w(nullptr);
        // Changing the index is enough to rebuild the text, and it must be ready when the call
        // returns, because the next line reads it.
        w.m_pProducerComboBox->setCurrentIndex(42);
        const QString nikon = w.m_strText;
        QVERIFY(nikon.contains(QStringLiteral("<br><center><p><font size=6><i>Suchfilter: Nikon</i></font></p>"
                                              "</center>")));
        // The title keeps the count of the whole table under a filter; only the maker's heading
        // shows 92.
        QVERIFY(nikon.contains(QStringLiteral("(1053)")));
        QCOMPARE(headings(nikon), (QList<QPair<QString, int>>{{"Nikon", 92}}));
        QCOMPARE(paragraphsAfterHeadings(nikon), 92);
        // Back to all makers, and a reopened window keeps the maker.
        w.m_pProducerComboBox->setCurrentIndex(0);
        QCOMPARE(headings(w.m_strText).size(), 71);
        w.m_pProducerComboBox->setCurrentIndex(42);
        // The window lives on the stack and is shown again after close(), so closing it must not
        // delete it.
        w.show();
        w.close();
        w.show();
        QCOMPARE(w.m_strText, nikon);
        w.close();
    }

    void theViewIsSizedFromTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("view");
        // Both 16:9 screens give 70 % of their width: 1920 * 0.7 = 1344. The height is half the
        // width, rounded down, in every row, as 2111 / 2 = 1055. The share shrinks on the wider
        // shapes, to about a tenth at 20000, and the screen's height does not cap the view: 999 on
        // a screen 100 high.
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1344, 672);
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << QSize(1792, 896);
        QTest::newRow("3840 x 1080") << QSize(3840, 1080) << QSize(2111, 1055);
        QTest::newRow("7680 x 1080") << QSize(7680, 1080) << QSize(1919, 959);
        QTest::newRow("20000 x 100") << QSize(20000, 100) << QSize(1999, 999);
    }
    void theViewIsSizedFromTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, view);
        QCOMPARE(HDRRawformatWindow::TextViewSize(screen), view);
        const auto saved = HDRRawformatWindow::sm_ScreenSize;
        HDRRawformatWindow::sm_ScreenSize = [screen] { return screen; };
        HDRRawformatWindow w(nullptr);
        // The seam is static and shared by all windows. It is put back before the comparisons,
        // since a failing one returns at once and would leave the fake screen to later tests.
        HDRRawformatWindow::sm_ScreenSize = saved;
        QCOMPARE(QSize(w.m_iTextWidth, w.m_iTextHeight), view);
        QCOMPARE(w.m_pTextBrowser->size(), view);
    }

    void thePageIsTheShownTextAndReplacesTheOldOne()
    {
        TemporaryHome home;
        QVERIFY(QDir().mkpath(home.UserFile(QString())));
        QList<QUrl> opened;
        const auto saved = HDRRawformatWindow::sm_OpenUrl;
        HDRRawformatWindow::sm_OpenUrl = [&opened](QUrl const& url) {
            opened.append(url);
            return true;
        };
        HDRRawformatWindow w(nullptr);
        const QString path = home.UserFile(QStringLiteral("rawformat.html"));
        QCOMPARE(HDRRawformatWindow::PagePath(), path);
        // Reads the file afresh on each call; one that cannot be opened gives an empty string,
        // which fails the comparisons below.
        const auto page = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };

        w.m_pProducerComboBox->setCurrentIndex(w.m_pProducerComboBox->findText("Leica"));
        w.m_pBrowserButton->click();
        QCOMPARE(page(), QStringLiteral("<font face=Arial,Verdana>") + w.m_strText + QLatin1Char('\n'));
        QCOMPARE(headings(page()), (QList<QPair<QString, int>>{{"Leica", 42}}));
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // A second click replaces the page.
        w.m_pProducerComboBox->setCurrentIndex(0);
        w.m_pBrowserButton->click();
        // A page appended to the old one would show 72 headings, Leica's and the 71 new ones.
        QCOMPARE(headings(page()).size(), 71);
        QCOMPARE(opened.size(), 2);
        // The page is the folder's only file, so writing it twice left no temporary or backup file
        // behind.
        QCOMPARE(QDir(home.UserFile(QString())).entryList(QDir::Files), QStringList{"rawformat.html"});

        // A page that cannot be written opens no browser.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path)); // a folder in its place
        w.m_pBrowserButton->click();
        QCOMPARE(opened.size(), 2);
        // The failed write must leave the folder standing and empty, as rmdir below removes only
        // an empty one.
        QVERIFY(QFileInfo(path).isDir());
        // Nor does one whose name a FIFO holds: the page is never renamed over it.
        QVERIFY(QDir().rmdir(path));
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        // Opening a FIFO for writing blocks while nobody reads it, so a click that did this would
        // hang here.
        w.m_pBrowserButton->click();
        QCOMPARE(opened.size(), 2);
        // Still present but not a regular file: the FIFO was neither removed nor replaced.
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
        HDRRawformatWindow::sm_OpenUrl = saved;
    }
};

ZO_REGISTER_TEST(HDRRawformatWindowTest)
#include "hdrrawformatwindow_test.moc"

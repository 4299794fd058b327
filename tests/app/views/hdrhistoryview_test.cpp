// The history browser on a folder of ten entries: start position and gliding,
// navigation, age and search filters with the button counts, the thumbnail
// cache, captions, picking by double click, clearing, and bad entries.
#include "../../ordinaryuser.h"
#include "../bytesread.h"
#include "cshortcuthelper.h"
#include "hdrhistory.h"
#include "hdrhistoryview.h"
#include "hdrmainwindow.h"
#include "hdroptionswindow.h"
#include "modalhelpers.h"
#include "testregistry.h"
#include "windowtesthelpers.h"
#include "writefaults.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

// Drives one shared browser through its own members and slots and compares the resulting state,
// mostly without showing it. Before each test init() writes ten entries to disk, resets position
// and filters, and lets resetData() read the lists; the tests then set a target, filter or mouse
// place and call calcView() for one frame. Entry(n) counts from 1 while positions count from 0, so
// position 9 is Entry(10). Home, window and view live for the whole run, so a test that changes
// options or folder rights has to put them back, whereas the files are written anew each time.
class HistoryViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TemporaryHome> m_home;
    // Declared after the home so that it is also destroyed before it, the same order
    // cleanupTestCase() keeps.
    std::unique_ptr<HDRMainWindow> m_window;
    HDRHistoryView* view() { return m_window->HistoryView(); }
    QString Entry(qint64 n) { return m_window->GetHistoryPath() + HDRHistory::EntryFileName(n); }

    // Ten picture entries, oldest first: 1..4 a year old, 5..7 three days, 8..10 today;
    // 1..5 show the Alps, 6..10 the sea. Entry 9 claims an absurd size.
    void WriteEntries()
    {
        // Emptying the folder first drops what the previous test left: large entries, broken
        // thumbnails, or a history that is already cleared.
        QDir(m_window->GetHistoryPath()).removeRecursively();
        QDir().mkpath(m_window->GetHistoryPath());
        const QString pictures = m_home->Path() + QStringLiteral("/pictures/");
        QDir().mkpath(pictures);
        const qint64 today = QDate::currentDate().toJulianDay();
        for (int n = 1; n <= 10; ++n) {
            const QString file = pictures + QStringLiteral("%1_%2.tif").arg(n <= 5 ? "Alpen" : "meer").arg(n);
            QFile touch(file);
            // A failing check leaves only this helper, not its caller; the test is still marked as
            // failed.
            QVERIFY(touch.open(QIODevice::WriteOnly));
            // The days decide the counts of the age filter: 8..10 are from today (3), 5..10 lie
            // within a week (6), and 1..4 at 400 days appear only without an age limit (10).
            const qint64 day = n <= 4 ? today - 400 : (n <= 7 ? today - 3 : today);
            // 2147483647 is the largest 32-bit signed int, so multiplying width by height in int
            // would overflow.
            const int size = n == 9 ? 2147483647 : 4000;
            QVERIFY(HDRHistory::WriteIni(Entry(n), {{QStringLiteral("IsProject"), false},
                                                    {QStringLiteral("ProductFamily"), 10},
                                                    {QStringLiteral("Images"), 1},
                                                    {QStringLiteral("ImagePath_00000"), file},
                                                    {QStringLiteral("NumberOfDay"), day},
                                                    {QStringLiteral("Width"), size},
                                                    {QStringLiteral("Height"), size},
                                                    {QStringLiteral("CameraData"), QStringLiteral("UNKNOWN")},
                                                    {QStringLiteral("Date"), QStringLiteral("15.12.2026")},
                                                    {QStringLiteral("Time"), QStringLiteral("08:00")}}));
            QImage thumbnail(120, 80, QImage::Format_RGB32);
            thumbnail.fill(QColor(20 * n, 100, 200));
            QVERIFY(thumbnail.save(HDRHistory::ThumbnailPath(Entry(n))));
        }
        // Keeps the window's index in step with the highest entry number on the disk.
        m_window->SetHistoryIndex(10);
    }

    // Position and target on `p`, the mouse at the foot of the middle thumbnail, one frame.
    void HoverMiddle(float p)
    {
        HDRHistoryView* v = view();
        // With position and target equal there is nothing left to glide, so the frame is drawn at
        // exactly p and the middle thumbnail is the entry at index p.
        v->m_fPosition[0] = v->m_fTargetPosition[0] = p;
        // The mouse place is written straight into the view area, so no real pointer or mouse
        // event is needed. The three pixels put it just above the line at 65 percent of the
        // height.
        v->m_pViewArea->m_LastPos = QPoint(v->m_iViewWidth / 2, int(v->m_iViewHeight * 0.65) - 3);
        v->calcView();
    }

private slots:
    void initTestCase()
    {
        m_home = std::make_unique<TemporaryHome>();
        m_window = std::make_unique<HDRMainWindow>();
        QVERIFY(view());
    }
    void cleanupTestCase()
    {
        m_window.reset();
        m_home.reset();
    }
    void init()
    {
        WriteEntries();
        // Both values of the flag are reset because the view outlives the tests. Without the reset
        // the next resetData() would keep the place where the previous test stopped.
        view()->ResetPosition(false);
        view()->ResetPosition(true);
        view()->m_pSearchEdit->clear();
        // Index 5 is the choice without an age limit: it lets the 400 day old entries through.
        view()->m_pDaysBackComboBox->setCurrentIndex(5);
        view()->imageButtonClicked();
        // Frames drawn by an earlier test may have changed the interval, so each test starts from
        // the same value.
        view()->m_fFrameInterval = 30.0f;
        // Comes last because it reads the freshly written entries and applies the position reset
        // requested above.
        view()->resetData();
    }

    void opensAtTheNewestEntryAndGlidesOntoIt()
    {
        HDRHistoryView* v = view();
        QCOMPARE(v->m_slImageEntries.size(), 10);
        // The last of ten entries is index 9. The view starts a quarter of an entry before it, 9 -
        // 0.25 = 8.75, which leaves a short way to glide.
        QCOMPARE(v->m_fPosition[0], 8.75f);
        QCOMPARE(v->m_fTargetPosition[0], 9.0f);
        // The frames are called by hand, so the test needs no waiting. The glide only approaches
        // its target, hence the tolerance below instead of an exact comparison.
        for (int i = 0; i < 60; ++i)
            v->calcView();
        QVERIFY(std::fabs(v->m_fPosition[0] - 9.0f) < 0.01f);
        // Shown again, the browser keeps its place unless a new entry reset it.
        v->m_fPosition[0] = 4.0f;
        // Without a preceding ResetPosition() the lists are read again but the place stays at 4;
        // with it the start is 8.75 once more.
        v->resetData();
        QCOMPARE(v->m_fPosition[0], 4.0f);
        v->ResetPosition(false);
        v->resetData();
        QCOMPARE(v->m_fPosition[0], 8.75f);
    }

    void navigationMovesTheTarget_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<float>("from");
        QTest::addColumn<float>("expected");
        // Single steps go from the whole part of the target: 3.4 becomes 3 and then 2, and 2.7
        // becomes 2 and then 3. A page is three entries, 4 to 1. Results are held within 0 and 9,
        // so nextPage from 8 stops at 9 and toPrev from 0.3 at 0.
        QTest::newRow("toPrev 3.4") << "toPrev" << 3.4f << 2.0f;
        QTest::newRow("toPrev 0.3") << "toPrev" << 0.3f << 0.0f;
        QTest::newRow("previousPage 4") << "previousPage" << 4.0f << 1.0f;
        QTest::newRow("nextPage 8") << "nextPage" << 8.0f << 9.0f;
        QTest::newRow("toNext 9") << "toNext" << 9.0f << 9.0f;
        QTest::newRow("toNext 2.7") << "toNext" << 2.7f << 3.0f;
        QTest::newRow("toStart") << "toStart" << 6.0f << 0.0f;
        QTest::newRow("toEnd") << "toEnd" << 2.0f << 9.0f;
        // Dragging is not tied to whole entries: 350 pixels move the target by 1.5, from 2 to 3.5.
        // A press in the middle of the scroll line gives half of the range, 9 / 2 = 4.5.
        QTest::newRow("drag 350 to the left") << "drag" << 2.0f << 3.5f;
        QTest::newRow("scroll line middle") << "press" << 0.0f << 4.5f;
    }
    void navigationMovesTheTarget()
    {
        QFETCH(QString, action);
        QFETCH(float, from);
        QFETCH(float, expected);
        HDRHistoryView* v = view();
        v->calcView(); // places the scroll band
        // Only the target is set, since navigation changes the target and leaves it to later
        // frames to bring the position after it.
        v->m_fTargetPosition[0] = from;
        if (action == "drag")
            v->cursorDrag(350, 0);
        else if (action == "press")
            v->mousePressed(v->m_iViewWidth / 2, v->m_iScrollAreaTop + 5);
        else
            QVERIFY(QMetaObject::invokeMethod(v, qPrintable(action)));
        // An absolute tolerance also works for the rows that expect 0, and the message shows the
        // target actually reached.
        QVERIFY2(std::fabs(v->m_fTargetPosition[0] - expected) < 1e-5f,
                 qPrintable(QString::number(v->m_fTargetPosition[0])));
    }

    void keysOfTheShortcutFileNavigate()
    {
        HDRHistoryView* v = view();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Keys are written in two spellings, "Qt::Key_Left" and plain "Home"; both have to give
        // the right key sequence below.
        file.write("[HistoryViewer]\npreviousPage=Qt::Key_Up\ntoStart=Home\ntoEnd=End\ntoPrev=Qt::Key_Left\ntoNext=Qt::"
                   "Key_Right\n");
        // Closing writes the buffered text out, so the helper finds the complete file.
        file.close();
        CShortcutHelper helper(path);
        v->CreateShortcuts(&helper);
        // "nextPage" has no key: no shortcut.
        QVERIFY(v->m_pShortcuts[1] == nullptr);
        // The slots are in a fixed order: 0 previousPage, 1 nextPage, 2 toStart, 3 toEnd, 4
        // toPrev, 5 toNext.
        for (const int i : {0, 2, 3, 4, 5})
            QVERIFY(v->m_pShortcuts[size_t(i)] != nullptr);
        QCOMPARE(v->m_pShortcuts[4]->key(), QKeySequence(Qt::Key_Left));
        QCOMPARE(v->m_pShortcuts[2]->key(), QKeySequence(QStringLiteral("Home")));
        // Emitting the signal tests the connection without a visible, focused window. No frame
        // runs in between, so each step builds on the last target: toStart gives 0, toNext then 1,
        // toEnd 9.
        emit v->m_pShortcuts[2]->activated();
        QCOMPARE(v->m_fTargetPosition[0], 0.0f);
        emit v->m_pShortcuts[5]->activated();
        QCOMPARE(v->m_fTargetPosition[0], 1.0f);
        emit v->m_pShortcuts[3]->activated();
        QCOMPARE(v->m_fTargetPosition[0], 9.0f);
    }

    void pressOutsideTheScrollBandDoesNothing()
    {
        HDRHistoryView* v = view();
        // Checked beforehand so that the press has a state it could wrongly change; the target of
        // 9 comes from init().
        v->m_pAutoButton->setChecked(true);
        v->mousePressed(10, 10);
        QCOMPARE(v->m_fTargetPosition[0], 9.0f);
        QVERIFY(v->m_pAutoButton->isChecked());
    }

    void filtersUpdateTheListsAndTheCounts_data()
    {
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("count");
        QTest::newRow("today") << 0 << "" << 3;
        QTest::newRow("one week") << 1 << "" << 6;
        QTest::newRow("all") << 5 << "" << 10;
        QTest::newRow("search any case") << 5 << "ALPEN" << 5;
        // Both filters apply together: the week leaves 5..10, and of these 6..10 show the sea,
        // which makes 5.
        QTest::newRow("search and age") << 1 << "Meer" << 5;
        QTest::newRow("nothing matches") << 5 << "wüste" << 0;
    }
    void filtersUpdateTheListsAndTheCounts()
    {
        QFETCH(int, age);
        QFETCH(QString, search);
        QFETCH(int, count);
        HDRHistoryView* v = view();
        v->m_pDaysBackComboBox->setCurrentIndex(age);
        // Changing the combo box or the text is enough to filter again; no resetData() is called
        // here.
        v->m_pSearchEdit->setText(search);
        QCOMPARE(v->m_slImageEntries.size(), count);
        QCOMPARE(v->m_pImagesButton->text(), QStringLiteral("Bilder (%1)").arg(count));
        // Every entry is written with IsProject false, so the project count stays 0 under each
        // filter.
        QCOMPARE(v->m_pProjectButton->text(), QStringLiteral("Projekte (0)"));
        // For an empty list the maximum is 0 - 1 = -1, yet the target may be 0, hence the lower
        // bound in the next check.
        QCOMPARE(v->m_fMaxPosition[0], float(count - 1));
        QVERIFY(v->m_fTargetPosition[0] <= std::max(0.0f, float(count - 1)));
        // An empty list draws its message and nothing else.
        v->calcView();
        QVERIFY(!v->m_pViewLabel->pixmap().isNull());
    }

    void cacheOverwritesItsSlotsInTurn()
    {
        HDRHistoryView* v = view();
        v->ClearImageCache();
        // None of these files exists, and still each name takes a slot: the test is about the
        // order of the slots, not about pictures.
        const QString missing = m_home->Path() + QStringLiteral("/missing_%1.png");
        for (int i = 0; i < HDRHistoryView::kCacheSize; ++i)
            QCOMPARE(v->AddImageToCache(missing.arg(i)), i);
        // A name already in the cache returns its own slot and does not move the next one on. That
        // is why the new name 500 goes to slot 0, pushing out name 0, and 501 to slot 1.
        QCOMPARE(v->AddImageToCache(missing.arg(7)), 7);
        QCOMPARE(v->AddImageToCache(missing.arg(500)), 0);
        QCOMPARE(v->AddImageToCache(missing.arg(501)), 1);
        QCOMPARE(v->GetImageCacheIndex(missing.arg(0)), -1);
        QCOMPARE(v->m_iImageCacheNext, 2);
        v->ClearImageCache();
        QCOMPARE(v->GetImageCacheIndex(missing.arg(500)), -1);
        QCOMPARE(v->m_iImageCacheNext, 0);
    }

    void captionsAreShortenedInTheMiddle_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        QTest::newRow("fits") << 1400 << 100 << -1;
        QTest::newRow("one too long") << 1400 << 101 << 48;
        // The narrow view would leave hardly any room, but three characters stay at each end: the
        // 20 letters a to t become "abc ... rst".
        QTest::newRow("narrow view keeps three") << 100 << 20 << 3;
    }
    void captionsAreShortenedInTheMiddle()
    {
        QFETCH(int, viewWidth);
        QFETCH(int, length);
        // The number of characters kept at each end; -1 stands for a text that comes back
        // unchanged.
        QFETCH(int, kept);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QChar(u'a' + i % 26);
        const QString shown = HDRHistoryView::ShortenCaption(text, viewWidth);
        if (kept < 0) {
            QCOMPARE(shown, text);
            return;
        }
        QCOMPARE(shown, text.left(kept) + QStringLiteral(" ... ") + text.right(kept));
    }

    void doubleClickPicksTheHoveredEntry()
    {
        HDRHistoryView* v = view();
        HoverMiddle(9.0f);
        QCOMPARE(v->m_strHoveredEntry, Entry(10));
        QVERIFY(v->m_strCaption.endsWith(QStringLiteral("meer_10.tif")));
        v->doubleClick();
        QCOMPARE(v->m_strSelectedEntry, Entry(10));
        // Outside every thumbnail nothing is picked.
        v->m_strSelectedEntry.clear();
        v->m_pViewArea->m_LastPos = QPoint(3, 3);
        // The hovered entry and caption belong to the last frame drawn, so the new mouse place
        // counts only after this call. doubleClick() picks whatever that frame found.
        v->calcView();
        QVERIFY(v->m_strHoveredEntry.isEmpty() && v->m_strCaption.isEmpty());
        v->doubleClick();
        QVERIFY(v->m_strSelectedEntry.isEmpty());
    }

    void badEntriesDrawWithoutHovering()
    {
        HDRHistoryView* v = view();
        // An absurd size still gives a caption.
        HoverMiddle(8.0f);
        QCOMPARE(v->m_strHoveredEntry, Entry(9));
        // A missing and a broken thumbnail: the entry counts but cannot be hovered.
        QFile::remove(HDRHistory::ThumbnailPath(Entry(5)));
        QFile broken(HDRHistory::ThumbnailPath(Entry(6)));
        // Truncating keeps the file in place but without image data, a different case from entry
        // 5, whose file is gone.
        QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write("no picture");
        broken.close();
        // Thumbnails are cached by file name, so a picture loaded earlier would hide the damage
        // done on the disk.
        v->ClearImageCache();
        // Positions 4 and 5 are entries 5 and 6, the two just damaged.
        for (const float p : {4.0f, 5.0f}) {
            HoverMiddle(p);
            QVERIFY(v->m_strHoveredEntry.isEmpty());
        }
        QCOMPARE(v->m_slImageEntries.size(), 10);
    }

    // Many entries of the largest an entry may be after the ten small ones:
    // the lists take one pass and what it read; the filters and the frames
    // read no entry again.
    void largeEntriesAreReadOnceWhileTheListsLast()
    {
        if (ProcessBytesRead() < 0)
            QSKIP("the system does not tell how much the process read (/proc/self/io)");
        constexpr int kLarge = 40;
        constexpr qint64 kLength = 4000000;
        // The picture path is taken from entry 10, which is why the captions of the large entries
        // end in meer_10.tif too.
        const QByteArray text = "IsProject=false\nProductFamily=10\nImages=1\nImagePath_00000=" +
                                HDRHistory::ReadEntry(Entry(10)).filePaths.value(0).toUtf8() +
                                "\nNumberOfDay=" + QByteArray::number(QDate::currentDate().toJulianDay()) + "\n";
        for (int n = 11; n <= 10 + kLarge; ++n) {
            QFile file(Entry(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
            // Growing the file after the short text brings it to full length while its settings
            // stay at the front.
            QVERIFY(file.resize(kLength));
            QVERIFY(QFile::copy(HDRHistory::ThumbnailPath(Entry(10)), HDRHistory::ThumbnailPath(Entry(n))));
        }
        m_window->SetHistoryIndex(10 + kLarge);
        HDRHistoryView* v = view();
        v->ResetPosition(false);
        v->ClearImageCache();

        qint64 start = ProcessBytesRead();
        v->resetData();
        const qint64 lists = ProcessBytesRead() - start;
        // Reading all forty would take 160,000,000 bytes; the limit is two passes plus 1 MiB for
        // everything else the process reads meanwhile.
        QVERIFY2(lists <= 2 * HDRHistory::kPassBytes + (qint64(1) << 20), qPrintable(QString::number(lists)));
        // The newest large ones fill the pass; the small old ones fit beside them.
        const int perPass = int(HDRHistory::kPassBytes / kLength);
        QCOMPARE(v->m_slImageEntries.size(), 10 + perPass);
        QCOMPARE(v->m_slImageEntries.last(), Entry(10 + kLarge));

        start = ProcessBytesRead();
        // Setting and clearing the text filters twice and ends with the full list again, so the
        // frames below hover the newest entry.
        v->m_pSearchEdit->setText(QStringLiteral("meer"));
        v->m_pSearchEdit->clear();
        for (int i = 0; i < 20; ++i)
            HoverMiddle(float(v->m_slImageEntries.size() - 1));
        const qint64 shown = ProcessBytesRead() - start;
        QCOMPARE(v->m_strHoveredEntry, Entry(10 + kLarge));
        QVERIFY(v->m_strCaption.endsWith(QStringLiteral("meer_10.tif")));
        // 2 MiB is 2,097,152 bytes, less than one large entry of 4,000,000, so reading even a
        // single one again in full would fail here.
        QVERIFY2(shown <= (qint64(2) << 20), qPrintable(QString::number(shown)));
    }

    void thumbnailNameChangesOnlyTheFileName_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("thumbnail");
        QTest::newRow("plain") << "/home/a/Zarn Orvella 2/History/hist_000000012.ini"
                               << "/home/a/Zarn Orvella 2/History/image_000000012.png";
        // Replacing "hist" or ".ini" throughout the path would also change the folder in these two
        // rows and point to a place that does not exist.
        QTest::newRow("hist in the user folder") << "/home/hist_maria/History/hist_000000003.ini"
                                                 << "/home/hist_maria/History/image_000000003.png";
        QTest::newRow("ini in a folder name") << "/data/x.ini/History/hist_000000001.ini"
                                              << "/data/x.ini/History/image_000000001.png";
    }
    void thumbnailNameChangesOnlyTheFileName()
    {
        QFETCH(QString, entry);
        QFETCH(QString, thumbnail);
        QCOMPARE(HDRHistory::ThumbnailPath(entry), thumbnail);
    }

    void frameIntervalFollowsTheMeasuredCost_data()
    {
        QTest::addColumn<float>("cost");
        QTest::addColumn<int>("interval");
        QTest::newRow("fast") << 3.0f << 16;
        // The interval has to be longer than the cost: 16 no longer fits into 16 and moves on to
        // 33, while 40 takes 50. The steps end at 100, whatever a frame costs.
        QTest::newRow("16") << 16.0f << 33;
        QTest::newRow("40") << 40.0f << 50;
        QTest::newRow("64") << 64.0f << 66;
        QTest::newRow("slow") << 500.0f << 100;
    }
    void frameIntervalFollowsTheMeasuredCost()
    {
        QFETCH(float, cost);
        QFETCH(int, interval);
        QCOMPARE(int(HDRHistoryView::FrameIntervalFor(cost)), interval);
    }

    void viewIsTwiceAsWideAsHigh()
    {
        // 1728 is nine tenths of 1920. On the wide screen nine tenths would be 2304 by 1152,
        // higher than its 1080 pixels, so a smaller size is expected there.
        QCOMPARE(HDRHistoryView::ViewSizeForScreen(QSize(1920, 1080)), QSize(1728, 864));
        QCOMPARE(HDRHistoryView::ViewSizeForScreen(QSize(2560, 1080)), QSize(2048, 1024));
    }

    void clearingAsksUnlessTheQuestionsAreOff()
    {
        HDRHistoryView* v = view();
        SOptionsValues options = m_window->OptionsWindow()->Values();
        const SOptionsValues before = options;
        // "Nein" keeps the history.
        options.bAutoSafeBox = true;
        m_window->OptionsWindow()->SetValues(options);
        QString title;
        // Set up before clearClicked(), because that call does not return until the question is
        // answered; the poll answers it from within.
        QPointer<QTimer> poll = OnModal([&](QWidget* box) {
            title = box->windowTitle();
            if (QPushButton* no = ButtonWithText(box, QStringLiteral("Nein")))
                no->click();
        });
        v->clearClicked();
        // Ends the polling so that it cannot answer a box opened later.
        StopPoll(poll);
        QCOMPARE(title, QStringLiteral("History löschen?"));
        QVERIFY(QFileInfo::exists(Entry(3)));
        // Without questions it deletes at once.
        options.bAutoSafeBox = false;
        m_window->OptionsWindow()->SetValues(options);
        v->clearClicked();
        // Put back before the checks, since a failing check leaves the test at once and the
        // options belong to the shared window.
        m_window->OptionsWindow()->SetValues(before);
        QVERIFY(!QFileInfo::exists(Entry(3)));
        QVERIFY(!QFileInfo::exists(HDRHistory::ThumbnailPath(Entry(3))));
        v->resetData();
        QCOMPARE(v->m_slImageEntries.size(), 0);
        QCOMPARE(v->m_pImagesButton->text(), QStringLiteral("Bilder (0)"));
    }

    // Clearing a history whose files cannot be removed says which and why
    // (the first few and how many more) instead of closing as if done; the
    // browser stays open and shows what is left on the disk, and the index
    // stays with the entries left.
    void clearingWhatCannotBeRemovedSaysSoAndShowsWhatIsLeft_data()
    {
        QTest::addColumn<QString>("fault"); // "read-only": a folder whose entries cannot be removed
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("left");   // entries the browser shows afterwards
        QTest::addColumn<int>("failed"); // files that stay
        // Ten entries with one thumbnail each make 20 files that stay. In the other row a single
        // file stays, the first entry's.
        QTest::newRow("read-only folder") << "read-only"
                                          << "keine Schreibberechtigung" << 10 << 20;
        QTest::newRow("one removal fails") << "one"
                                           << "Lese- oder Schreibfehler des Laufwerks" << 1 << 1;
    }
    void clearingWhatCannotBeRemovedSaysSoAndShowsWhatIsLeft()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        QFETCH(int, left);
        QFETCH(int, failed);
        HDRHistoryView* v = view();
        const QString folder = m_window->GetHistoryPath();
        SOptionsValues options = m_window->OptionsWindow()->Values();
        const SOptionsValues before = options;
        options.bAutoSafeBox = false;
        m_window->OptionsWindow()->SetValues(options);
        // A guard restores the options on every way out, including a failed check or a skip.
        const auto restoreOptions = qScopeGuard([&] { m_window->OptionsWindow()->SetValues(before); });
        std::unique_ptr<COrdinaryUser> user;
        std::unique_ptr<WriteFaults::CArmed> armed;
        if (fault == QLatin1String("read-only")) {
            // The files are handed over before the rights are taken on, so that the ordinary user
            // owns the folder and may change its permissions.
            QVERIFY(COrdinaryUser::GiveTree(m_home->Path()));
            user = std::make_unique<COrdinaryUser>();
            if (!user->active())
                QSKIP("the rights of an ordinary user cannot be taken here");
            // Removing a file needs write permission on its folder. Read and execute remain, so
            // the entries can still be listed and opened.
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (!WriteFaults::Available()) {
            QSKIP("the failing writes are not built with the sanitizers");
        }
        // Guards run in reverse order of declaration, so this one comes first. It makes the folder
        // writable while the ordinary user is still in force and then gives that user up; init()
        // has to be able to empty the folder for the next test.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            user.reset();
        });
        // show() returns at once, unlike exec(), so the test can go on and check that the browser
        // is still open after the failure.
        v->show();
        QTRY_VERIFY(v->m_pTimer && v->m_pTimer->isActive());
        QString text;
        QPointer<QTimer> poll = OnModal([&text](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box))
                text = m->text();
            if (QPushButton* ok = ButtonWithText(box, QStringLiteral("Ok")))
                ok->click();
        });
        if (fault == QLatin1String("one"))
            armed =
                std::make_unique<WriteFaults::CArmed>(folder, WriteFaults::EMode::FailOne, 1, WriteFaults::ECalls::All);
        // The fault is armed just before this call and released right after it, so showing the
        // browser and the checks below work on an undisturbed disk.
        v->clearClicked();
        armed.reset();
        StopPoll(poll);
        QVERIFY(v->isVisible());
        QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.takeFirst(),
                 QStringLiteral("Der Verlauf konnte nicht ganz geleert werden; was sich nicht löschen ließ, bleibt:"));
        QCOMPARE(lines.first(), QDir::toNativeSeparators(Entry(1)) + QStringLiteral(" (") + reason + ")");
        // At most three files are named, and one more line counts the rest: 20 files give 3 + 1
        // lines and "17 weitere", one file gives a single line.
        QCOMPARE(lines.size(), std::min(failed, 3) + (failed > 3 ? 1 : 0));
        if (failed > 3)
            QCOMPARE(lines.last(), QStringLiteral("… und %1 weitere").arg(failed - 3));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("hist_*.ini")}, QDir::Files).size(), left);
        // The index stays 10 even where only entry 1 is left.
        QCOMPARE(m_window->GetHistoryIndex(), qint64(10));
        QCOMPARE(v->m_slImageEntries.size(), left);
        QCOMPARE(v->m_pImagesButton->text(), QStringLiteral("Bilder (%1)").arg(left));
        v->exitClicked();
        QVERIFY(!v->isVisible());
    }

    void showRendersAndCloseStopsTheTimer()
    {
        HDRHistoryView* v = view();
        bool running = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // The lists are read (with a progress window) while the browser shows: wait for its timer.
            if (!v->isVisible() || !v->m_pTimer)
                return;
            // Stopped before the click so that the exit button is pressed only once.
            closer.stop();
            // Taken while the browser is still open, because the timer is gone after closing. 16
            // is the shortest interval there is.
            running = v->m_pTimer->isActive() && !v->m_pViewLabel->pixmap().isNull() && v->m_fFrameInterval >= 16.0f;
            v->m_pExitButton->click();
        });
        // Has to run before exec(), which blocks until the browser closes; the timer fires inside
        // its event loop.
        closer.start(20);
        v->exec();
        QVERIFY(running);
        QVERIFY(v->m_pTimer == nullptr);
        QVERIFY(v->m_strSelectedEntry.isEmpty());
    }
};

ZO_REGISTER_TEST(HistoryViewTest)
#include "hdrhistoryview_test.moc"

// The history: entries with thumbnails, duplicates, limits, clearing, the
// lists of the browser with their progress, and reopening an entry.
#include "../widgets/capturelog.h"
#include "VX_settings.h"
#include "bytesread.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrfiledialogs.h"
#include "hdrhistory.h"
#include "hdrmainwindow.h"
#include "strayrows.h"
#include "testregistry.h"
#include "threadtime.h"
#include "writefaults.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace DocumentsTest;

// Drives one main window through its history: recording entries, finding doubles, cleaning up,
// listing, reopening and reporting failed writes. The window is built once, with HOME pointing to
// a temporary folder, and shared by the tests, so the series one test loads is still there in the
// next. What the history holds is not shared: init() removes its folder before each test, and with
// it the index, which then reads 0. The helpers put hand-made entries, sparse files and index
// values straight on the disk, and the tests call the window and compare its answers with the
// files. A test with its own entries sets the index too, since entries numbered above it are not
// read.
class MainWindowHistoryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // HOME as it was before initTestCase(), put back in cleanupTestCase().
    QByteArray m_oldHome;
    // A pointer, not a plain member, so that the window is built after HOME is changed and
    // destroyed before HOME is put back.
    std::unique_ptr<HDRMainWindow> m_window;
    // The paths of the three pictures that entries name and series are loaded from; tests index it
    // with n % 3, so its size must stay 3.
    QStringList m_bracket;
    int m_oldAskForSave = 1;

    HDRMainWindow& w() { return *m_window; }
    // The path ends in a separator: file names are appended to it directly.
    QString History() { return w().GetHistoryPath(); }
    QString Entry(qint64 n) { return History() + HDRHistory::EntryFileName(n); }

    // A hand-made series entry naming `files`.
    void WriteSeriesEntry(qint64 n, const QStringList& files)
    {
        // Only the keys needed for a series entry are written: no date, size or camera, which then
        // read as their defaults.
        std::vector<std::pair<QString, QVariant>> values{{QStringLiteral("IsProject"), false},
                                                         {QStringLiteral("ProductFamily"), 10},
                                                         {QStringLiteral("Images"), int(files.size())}};
        // Picture numbers are padded to five digits and start at 0, so the third file is stored
        // under ImagePath_00002.
        for (int i = 0; i < files.size(); ++i)
            values.emplace_back(QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')), files.at(i));
        // A failing QVERIFY leaves only this helper; the calling test is marked as failed but runs
        // on.
        QVERIFY(HDRHistory::WriteIni(Entry(n), values));
    }

    // A file of `length` bytes: `text`, then a hole.
    static void WriteSparseFile(const QString& path, const QByteArray& text, qint64 length)
    {
        // Resizing beyond the text adds zeros that need next to no disk space, so entries of
        // megabytes or gigabytes are cheap to make. A length below the size of the text would cut
        // the text off.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), qint64(text.size()));
        QVERIFY(file.resize(length));
    }

    // Writes the raw bytes instead of going through QSettings, so that negative, overflowing or
    // non-numeric values reach the reader exactly as given.
    void WriteIndex(const QByteArray& stored)
    {
        QDir().mkpath(History());
        QFile file(History() + QStringLiteral("index.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("Index=" + stored + "\n");
    }

    // Returned as text, so that a stored value which is no number can be compared too; a missing
    // key gives an empty string.
    QString StoredIndex()
    {
        return QSettings(History() + QStringLiteral("index.ini"), QSettings::IniFormat).value("Index").toString();
    }

    // Every file of the history folder with its content.
    QMap<QString, QByteArray> HistoryFiles()
    {
        // The map is sorted by file name, so two snapshots compare equal whatever order the
        // directory is walked in. Hidden files are included, so a leftover whose name begins with
        // a dot shows up as a difference.
        QMap<QString, QByteArray> files;
        QDirIterator it(History(), QDir::Files | QDir::Hidden);
        while (it.hasNext()) {
            QFile file(it.next());
            files.insert(it.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
        return files;
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        // Has to come before the window is built, so that nothing it derives from HOME points to
        // the real home folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        // The mode is global state, not part of the window, which is why the old value is kept and
        // restored at the end.
        VX_UI_SetAskForSaveProjectMode(0);
        m_window = std::make_unique<HDRMainWindow>();
        QDir().mkpath(m_home.filePath(QStringLiteral("pictures")));
        m_bracket = Bracket(m_home.filePath(QStringLiteral("pictures")));
        QCOMPARE(m_bracket.size(), 3);
    }
    void cleanupTestCase()
    {
        // The window goes first, while HOME still names the temporary folder, so that nothing it
        // does on closing reaches the real one.
        m_window.reset();
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        qputenv("HOME", m_oldHome);
    }
    void init()
    {
        // The index file lies in this folder as well, so removing it makes the numbering start at
        // 1 again.
        QDir(History()).removeRecursively();
        VX_UI_SetCreateHistoryMode(1);
    }

    void thumbnailSizeKeepsAboutFiftyThousandPixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("expected");
        // Both sides are scaled by the square root of 50000 / (width * height) and cut to whole
        // pixels. For 6000x4000 the factor is about 0.04564, which gives 273.9 and 182.6, hence
        // 273x182.
        QTest::newRow("6000x4000") << 6000 << 4000 << QSize(273, 182);
        QTest::newRow("1920x1080") << 1920 << 1080 << QSize(298, 167);
        // Small pictures are scaled up by the same rule: the factor is the root of 5, about 2.236,
        // so 100 becomes 223.
        QTest::newRow("100x100 enlarged") << 100 << 100 << QSize(223, 223);
        // A side of zero leaves nothing to scale; the expected QSize() is the invalid size of -1
        // by -1, not 0 by 0.
        QTest::newRow("empty") << 0 << 100 << QSize();
    }
    void thumbnailSizeKeepsAboutFiftyThousandPixels()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, expected);
        QCOMPARE(HDRHistory::ThumbnailSize(width, height), expected);
    }

    void openingASeriesRecordsOneEntryAndReopeningTheSameReplacesIt()
    {
        w().loadExposureLatitude(m_bracket, true);
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().GetHistoryIndex(), qint64(1));
        const QString first = Entry(1);
        QVERIFY(QFileInfo::exists(first));
        // The thumbnail bears the number of its entry, padded to nine digits.
        QVERIFY(QFileInfo::exists(History() + QStringLiteral("image_000000001.png")));
        QVERIFY(w().IsHistoryEntryValid(qint64(1)));
        QVERIFY(!w().IsHistoryEntryProject(qint64(1)));
        // The paths come back in the order they were loaded in, not merely as the same set.
        QCOMPARE(w().GetHistoryEntryFilePaths(first), m_bracket);
        QCOMPARE(w().GetHistoryEntryImages(first), 3);
        QCOMPARE(w().GetHistoryEntryProductFamily(first), 10);
        QVERIFY(w().GetHistoryEntryWidth(first) > 0);
        QVERIFY(!w().GetHistoryEntryCameraData(first).isEmpty());
        QCOMPARE(w().GetHistoryEntryJulianDay(first), int(QDate::currentDate().toJulianDay()));
        const QImage thumbnail(History() + QStringLiteral("image_000000001.png"));
        QVERIFY(!thumbnail.isNull());
        int rw = 0, rh = 0;
        w().GetActualResultBuffer(&rw, &rh);
        // The thumbnail is made from the result picture, so its expected size follows from the
        // result buffer and not from the source pictures.
        QCOMPARE(thumbnail.size(), HDRHistory::ThumbnailSize(rw, rh));

        // The same three pictures again: only the newer entry stays, the old thumbnail too.
        w().loadExposureLatitude(m_bracket, true);
        // The number counts on although the older entry is removed: a replaced entry does not free
        // its number.
        QCOMPARE(w().GetHistoryIndex(), qint64(2));
        QVERIFY(!QFileInfo::exists(first));
        QVERIFY(QFileInfo::exists(Entry(2)));
        QVERIFY(QFileInfo::exists(History() + QStringLiteral("image_000000001.png")));

        // Two of the pictures are a different series: a second entry.
        {
            const BoxCloser closer;
            w().loadExposureLatitude(m_bracket.mid(0, 2), true);
        }
        QCOMPARE(w().GetHistoryIndex(), qint64(3));
        // Only the same list of pictures makes a double. Entry 2 names three pictures and entry 3
        // the first two of them, so both stay.
        QVERIFY(QFileInfo::exists(Entry(2)));
        QVERIFY(QFileInfo::exists(Entry(3)));
    }

    void savingAProjectRecordsAProjectEntryOnce()
    {
        w().loadExposureLatitude(m_bracket, true);
        const QString project = m_home.filePath(QStringLiteral("history.zarnProject"));
        QVERIFY(w().SaveProjectFromFilePath(project));
        // The second save names the same project path, so its entry takes the place of the first
        // one and the list below holds one project, not two.
        QVERIFY(w().SaveProjectFromFilePath(project));
        QStringList projects, series;
        // The two lists are filled side by side. The first two flags choose whether projects and
        // series are wanted, the last one whether progress is reported.
        w().CreateHistoryLists(&projects, &series, true, true, false);
        QCOMPARE(projects.size(), 1);
        // The series entry from the loading stays beside the project entry, although both name the
        // same pictures: a project is no double of a series.
        QCOMPARE(series.size(), 1);
        QCOMPARE(w().GetHistoryEntryProjectPath(projects.first()), project);
        QVERIFY(w().IsHistoryEntryProject(projects.first()));
        QCOMPARE(w().GetHistoryEntryFilePaths(projects.first()), m_bracket);
    }

    void batchModeAndReopeningRecordNothing()
    {
        // Batch mode is a global switch, so it is turned off again before the first check that
        // could leave the test.
        VX_UI_SetIsBatchMode(1);
        w().HistoryCreateEntry(false);
        VX_UI_SetIsBatchMode(0);
        QCOMPARE(w().GetHistoryIndex(), qint64(0));

        // Reopening loads a series just as a user does, which would normally record an entry.
        // Index 7 and a single entry file afterwards show that it did not.
        WriteSeriesEntry(7, m_bracket);
        w().SetHistoryIndex(7);
        w().LoadFromHistoryEntry(qint64(7));
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().ExposureSeries()->Count(), 3);
        QCOMPARE(w().GetHistoryIndex(), qint64(7));
        QCOMPARE(QDir(History()).entryList({QStringLiteral("hist_*.ini")}, QDir::Files).size(), 1);
        // Reopening must leave the recording mode switched on, or the series loaded after it would
        // go unrecorded.
        QCOMPARE(VX_UI_GetCreateHistoryMode(), 1);
    }

    void cleanupKeepsTheNewest250ValidSeriesEntries()
    {
        QDir().mkpath(History());
        // Of 252 entries, 251 are valid because entry 2 is not. With 250 to keep, just the oldest
        // valid one, entry 1, has to go, leaving 3 to 252 in the list.
        for (int n = 1; n <= 252; ++n) {
            // Entry 2 names a picture that is gone: invalid, ignored and kept.
            WriteSeriesEntry(n, n == 2 ? QStringList{m_bracket.at(0) + QStringLiteral(".gone")}
                                       : QStringList{m_bracket.at(n % 3)});
            // An empty file is enough as a thumbnail here: the test only looks at whether it goes
            // together with its entry.
            QFile thumb(History() + QStringLiteral("image_%1.png").arg(n, 9, 10, QLatin1Char('0')));
            QVERIFY(thumb.open(QIODevice::WriteOnly));
        }
        // The index must reach the highest entry, since a pass leaves out the numbers above it.
        w().SetHistoryIndex(252);
        QVERIFY(!w().IsHistoryEntryValid(qint64(2)));
        w().CleanupHistoryEntries();
        QVERIFY(!QFileInfo::exists(Entry(1)));
        QVERIFY(!QFileInfo::exists(History() + QStringLiteral("image_000000001.png")));
        QVERIFY(QFileInfo::exists(Entry(2)));
        QVERIFY(QFileInfo::exists(Entry(3)));
        QStringList series;
        w().CreateHistoryList(&series, false, true);
        // Many of these entries name the same single picture, for example 3 and 6, and still stay:
        // the clean-up goes by number and validity and does not look for doubles.
        QCOMPARE(series.size(), 250);
        QCOMPARE(series.first(), Entry(3));
        QCOMPARE(series.last(), Entry(252));
    }

    void clearAllDeletesOnlyTheHistoryFilesAndNumberingRestarts()
    {
        w().loadExposureLatitude(m_bracket, true);
        QCOMPARE(w().GetHistoryIndex(), qint64(1));
        // A file that does not belong to the history, put in its folder to show that clearing goes
        // by file names and does not empty the folder.
        QFile other(History() + QStringLiteral("notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        w().HistoryClearAll();
        QCOMPARE(QDir(History()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
        // The index file is deleted along with the entries, so the index reads 0 and the series
        // still loaded is recorded as entry 1 again.
        QCOMPARE(w().GetHistoryIndex(), qint64(0));
        w().HistoryCreateEntry(false);
        QCOMPARE(w().GetHistoryIndex(), qint64(1));
        QVERIFY(QFileInfo::exists(Entry(1)));
    }

    void entriesWithBadValuesReadAsDefaultsOrInvalid()
    {
        QDir().mkpath(History());
        // Entry 1 has a family that is no number and a count of zero, entry 2 a count and a width
        // that are no numbers, and entry 3 names a project file that does not exist.
        QVERIFY(HDRHistory::WriteIni(Entry(1), {{QStringLiteral("IsProject"), false},
                                                {QStringLiteral("ProductFamily"), QStringLiteral("zehn")},
                                                {QStringLiteral("Images"), 0}}));
        QVERIFY(HDRHistory::WriteIni(Entry(2), {{QStringLiteral("IsProject"), false},
                                                {QStringLiteral("ProductFamily"), 10},
                                                {QStringLiteral("Images"), QStringLiteral("drei")},
                                                {QStringLiteral("Width"), QStringLiteral("breit")}}));
        QVERIFY(HDRHistory::WriteIni(Entry(3), {{QStringLiteral("IsProject"), true},
                                                {QStringLiteral("ProductFamily"), 10},
                                                {QStringLiteral("ProjectPath"), m_home.filePath("none.zarn")}}));
        w().SetHistoryIndex(3);
        QVERIFY(!w().IsHistoryEntryValid(qint64(1)));
        QVERIFY(w().IsHistoryEntryValid(qint64(2)));
        QVERIFY(!w().IsHistoryEntryValid(qint64(3)));
        // A count that is no number reads as 1, which leaves entry 2 valid, while its list of
        // paths is empty.
        QCOMPARE(w().GetHistoryEntryImages(Entry(2)), 1);
        QCOMPARE(w().GetHistoryEntryWidth(Entry(2)), -1);
        QCOMPARE(w().GetHistoryEntryFilePaths(Entry(2)), QStringList());
        // Date and time are joined by a comma and a space; with both missing, only the separator
        // is left.
        QCOMPARE(w().GetHistoryEntryTimeDate(Entry(2)), QStringLiteral(", "));
        // There is no entry 9. The default lies far above the day numbers of real entries, which
        // are around 2.46 million.
        QCOMPARE(w().GetHistoryEntryJulianDay(Entry(9)), 134217727);
    }

    void aHugeRunningNumberScansOnlyTheFilesThatExist()
    {
        QDir().mkpath(History());
        WriteSeriesEntry(5, m_bracket);
        // The second entry names two of the three pictures, so it is no double of entry 5.
        WriteSeriesEntry(1999999999, m_bracket.mid(1));
        // Trying each number up to the index would mean two billion file lookups; the time limit
        // below holds only if the files in the folder are what is walked.
        w().SetHistoryIndex(2000000000);
        // The work it costs, which a busy machine does not stretch.
        const double before = ThreadCpuMs();
        QStringList projects, series;
        w().CreateHistoryLists(&projects, &series, true, true, false);
        QVERIFY(ThreadCpuMs() - before < 5000);
        // The lists run from the oldest number to the newest, whatever the gap between them.
        QCOMPARE(series, (QStringList{Entry(5), Entry(1999999999)}));
        w().HistoryCreateEntry(false);
        QCOMPARE(w().GetHistoryIndex(), qint64(2000000001));
        QVERIFY(QFileInfo::exists(History() + QStringLiteral("hist_2000000001.ini")));
    }

    // A stored index the numbering cannot go on from never wraps and hides
    // or loses no entry: the numbers go on after the highest entry there is.
    void storedIndexIsCheckedBeforeCountingOn_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("topEntry");
        // "last" is the index the window reports before recording, "next" the number the new entry
        // gets, or -1 where none can be recorded.
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("next");
        // This value still fits a qint64, but adding one would overflow. It is dropped for the
        // highest entry there is, 7, so the next number is 8.
        QTest::newRow("2^63-1") << QByteArray("9223372036854775807") << false << qint64(7) << qint64(8);
        // One more than a qint64 holds, so it cannot be read as a number at all and falls back to
        // entry 7 too.
        QTest::newRow("2^63") << QByteArray("9223372036854775808") << false << qint64(7) << qint64(8);
        QTest::newRow("-1") << QByteArray("-1") << false << qint64(7) << qint64(8);
        QTest::newRow("garbage") << QByteArray("zehn") << false << qint64(7) << qint64(8);
        // A value beyond 32 bits is accepted and counted on from, although no entry near it
        // exists.
        QTest::newRow("2^31 counts on") << QByteArray("2147483648") << false << qint64(2147483648)
                                        << qint64(2147483649);
        // Eighteen nines is the highest number a name may bear. It is accepted as the index, but
        // nothing comes after it, so recording goes on behind the highest entry that exists, 7,
        // with 8.
        QTest::newRow("top of the names")
            << QByteArray("999999999999999999") << false << qint64(999999999999999999) << qint64(8);
        // No number is left after an entry that bears the top one: nothing is recorded.
        QTest::newRow("top entry exists") << QByteArray("-5") << true << qint64(999999999999999999) << qint64(-1);
    }
    void storedIndexIsCheckedBeforeCountingOn()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, topEntry);
        QFETCH(qint64, last);
        QFETCH(qint64, next);
        WriteIndex(stored);
        // Each entry names a different single picture, so none of them is a double of another.
        WriteSeriesEntry(3, {m_bracket.at(0)});
        WriteSeriesEntry(7, {m_bracket.at(1)});
        const qint64 top = 999999999999999999;
        if (topEntry)
            WriteSeriesEntry(top, {m_bracket.at(2)});
        QCOMPARE(w().GetHistoryIndex(), last);
        QStringList before;
        w().CreateHistoryList(&before, true, true);
        // Only the first two are compared, because the entry with the top number, where the row
        // makes one, follows as the third.
        QCOMPARE(before.mid(0, 2), (QStringList{Entry(3), Entry(7)}));

        w().HistoryCreateEntry(false);
        QVERIFY(QFileInfo::exists(Entry(3)) && QFileInfo::exists(Entry(7)));
        if (next < 0) {
            // With no number left, the stored index stays as it was, "-5", and the files are still
            // the three made above.
            QCOMPARE(StoredIndex(), QString::fromLatin1(stored));
            QCOMPARE(QDir(History()).entryList({QStringLiteral("hist_*.ini")}, QDir::Files).size(), 3);
            return;
        }
        // The new number is stored even where it is lower than the old index: after the eighteen
        // nines the file holds 8.
        QCOMPARE(StoredIndex(), QString::number(next));
        QCOMPARE(w().GetHistoryIndex(), next);
        QVERIFY(QFileInfo::exists(Entry(next)));
        QStringList after;
        w().CreateHistoryList(&after, true, true);
        QCOMPARE(after.mid(0, 2), (QStringList{Entry(3), Entry(7)}));
    }

    // A count read from an entry names at most what a series holds.
    void storedPictureCountsNameNoMoreThanASeriesHolds_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("paths");
        // A count that is a valid int but too large is cut to 30, the most a series holds, before
        // the paths are read.
        QTest::newRow("2^31-1") << QStringLiteral("2147483647") << 30;
        QTest::newRow("100000") << QStringLiteral("100000") << 30;
        // 2^31 does not fit an int, so it is treated like text: no paths are returned, although
        // ImagePath_00000 is there.
        QTest::newRow("2^31") << QStringLiteral("2147483648") << 0;
        QTest::newRow("-1") << QStringLiteral("-1") << 0;
        QTest::newRow("garbage") << QStringLiteral("drei") << 0;
    }
    void storedPictureCountsNameNoMoreThanASeriesHolds()
    {
        QFETCH(QString, stored);
        QFETCH(int, paths);
        QDir().mkpath(History());
        QVERIFY(HDRHistory::WriteIni(Entry(1), {{QStringLiteral("IsProject"), false},
                                                {QStringLiteral("ProductFamily"), 10},
                                                {QStringLiteral("Images"), stored},
                                                {QStringLiteral("ImagePath_00000"), m_bracket.at(0)}}));
        const QStringList files = w().GetHistoryEntryFilePaths(Entry(1));
        // The list has one element for each picture counted, 30 in the first rows, though only the
        // first path is stored.
        QCOMPARE(files.size(), paths);
        if (paths > 0)
            QCOMPARE(files.first(), m_bracket.at(0));
    }

    // Which entries one pass reads: the newest, within the count of files and
    // the bytes of those it reads; a file it would not read takes none.
    void aPassReadsTheNewestEntriesWithinItsBounds_data()
    {
        QTest::addColumn<QList<int>>("lengths"); // of entries 1, 2, ...: 0 none, -1 a sparse 3 GiB file
        QTest::addColumn<qint64>("last");
        QTest::addColumn<int>("maxEntries");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<bool>("cut");
        const QList<int> five{100, 100, 100, 100, 100};
        // Three files are allowed, and counting back from 5 that gives 5, 4 and 3. Entries 1 and 2
        // are left over, so the pass is cut.
        QTest::newRow("count") << five << qint64(5) << 3 << qint64(1000000) << QList<int>{3, 4, 5} << true;
        // Entries 5 and 4 take 200 of the 250 bytes; entry 3 would need 100 with only 50 left.
        QTest::newRow("bytes") << five << qint64(5) << 100 << qint64(250) << QList<int>{4, 5} << true;
        // Entry 6 lies above the index, and 2 and 4 have no file; none of them counts. The three
        // others use up exactly 3 files and 300 bytes, which is still within the bounds, so
        // nothing is cut.
        QTest::newRow("gaps, above the index")
            << QList<int>{100, 0, 100, 0, 100, 100} << qint64(5) << 3 << qint64(300) << QList<int>{1, 3, 5} << false;
        // Entry 3 needs 1000 bytes and is passed over, but the walk goes on: the older entries 2
        // and 1 still fit. Leaving out entry 3 makes the pass cut.
        QTest::newRow("too large for the bytes left")
            << QList<int>{100, 100, 1000} << qint64(3) << 100 << qint64(300) << QList<int>{1, 2} << true;
        // A file of 3 GiB is not read as an entry at all, so it uses none of the 250 bytes. Its
        // number stays in the pass, entries 1 and 2 take 200 bytes, and nothing is cut.
        QTest::newRow("no entry's file") << QList<int>{100, 100, -1} << qint64(3) << 100 << qint64(250)
                                         << QList<int>{1, 2, 3} << false;
    }
    void aPassReadsTheNewestEntriesWithinItsBounds()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(qint64, last);
        QFETCH(int, maxEntries);
        QFETCH(qint64, maxBytes);
        QFETCH(QList<int>, expected);
        QFETCH(bool, cut);
        // A folder of its own: a cut is said once a run for each folder.
        const QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Element i describes entry i + 1, and a length of 0 leaves a gap in the numbering.
        for (int i = 0; i < lengths.size(); ++i)
            if (lengths.at(i) != 0)
                WriteSparseFile(folder + HDRHistory::EntryFileName(i + 1), "IsProject=false\n",
                                lengths.at(i) < 0 ? qint64(3) << 30 : lengths.at(i));
        const HDRHistory::SPass pass = HDRHistory::EntriesToRead(folder, last, maxEntries, maxBytes);
        // The expected numbers are ints in the table and are widened to qint64 so that the two
        // lists have the same type.
        QCOMPARE(QList<qint64>(pass.numbers.begin(), pass.numbers.end()),
                 QList<qint64>(expected.begin(), expected.end()));
        QCOMPARE(pass.cut, cut);
    }

    // Many entries of the largest an entry may be: the browser's lists and the
    // history step of an open or a save read a bounded part, the newest, say
    // so once and delete nothing they did not read.
    void manyLargeEntriesAreReadWithinOnePassEach()
    {
        const qint64 before = ProcessBytesRead();
        if (before < 0)
            QSKIP("the system does not tell how much the process read (/proc/self/io)");
        QDir().mkpath(History());
        // The number of entries times their length must exceed what one pass reads, or no cut
        // would happen and no message would be logged.
        constexpr int kEntries = 40;
        constexpr qint64 kLength = 4000000;
        // The project path names a picture that exists, which is enough to make these project
        // entries valid.
        const QByteArray text = "IsProject=true\nProductFamily=10\nProjectPath=" + m_bracket.at(0).toUtf8() + "\n";
        for (int n = 1; n <= kEntries; ++n)
            WriteSparseFile(Entry(n), text, kLength);
        w().SetHistoryIndex(kEntries);
        // Whole entries only: the division rounds down, and the list then starts at entry 40 -
        // perPass + 1.
        const int perPass = int(HDRHistory::kPassBytes / kLength);

        CaptureLog log;
        qint64 start = ProcessBytesRead();
        QStringList projects, series;
        w().CreateHistoryLists(&projects, &series, true, true, false);
        const qint64 listed = ProcessBytesRead() - start;
        // The extra MiB leaves room for what the process reads besides the entries.
        QVERIFY2(listed <= HDRHistory::kPassBytes + (qint64(1) << 20), qPrintable(QString::number(listed)));
        QCOMPARE(projects.size(), perPass);
        QCOMPARE(projects.first(), Entry(kEntries - perPass + 1));
        QCOMPARE(projects.last(), Entry(kEntries));

        // The doubles and the clean-up: a pass each.
        start = ProcessBytesRead();
        w().HistoryCreateEntry(false);
        const qint64 recorded = ProcessBytesRead() - start;
        // Recording may take two passes, one looking for doubles and one for the clean-up, and 8
        // MiB for everything else it reads.
        QVERIFY2(recorded <= 2 * HDRHistory::kPassBytes + (qint64(8) << 20), qPrintable(QString::number(recorded)));
        QCOMPARE(w().GetHistoryIndex(), qint64(kEntries + 1));
        // Entries beyond the pass were not read, so nothing is known about them and none of them
        // may be deleted.
        for (int n = 1; n <= kEntries; ++n)
            QVERIFY(QFileInfo::exists(Entry(n)));
        // The message comes once a run for each folder. An earlier test that cuts a pass in the
        // history folder would use it up, which is why the bounds are tested in a folder of their
        // own.
        const std::string said = History().toStdString() + " holds more than one pass reads";
        const std::string lines = log.Text();
        QVERIFY2(lines.find(said) != std::string::npos, lines.c_str());
        // Searching again from one character after the first match finds nothing: three passes
        // were cut, but the message was logged once.
        QCOMPARE(lines.find(said, lines.find(said) + 1), std::string::npos);
    }

    // A photographer's history of years: the kept entries among thousands of
    // others, small as the program writes them, list whole and unshortened.
    void eightThousandRealEntriesListWhole()
    {
        QDir().mkpath(History());
        constexpr int kEntries = 8000;
        for (int n = 1; n <= kEntries; ++n) {
            QFile file(Entry(n));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray text = "IsProject=false\nDate=Freitag, 15. Dezember 2026\nTime=08:00:00 MEZ\n"
                              "NumberOfDay=2461390\nProductFamily=10\nCameraData=Canon EOS 5D Mark IV\n"
                              "Width=6720\nHeight=4480\nImages=3\n";
            // The starting picture rotates with the number: entry 1 names pictures 1, 2 and 0,
            // entry 2 names 2, 0 and 1.
            for (int i = 0; i < 3; ++i)
                text += "ImagePath_0000" + QByteArray::number(i) + "=" + m_bracket.at((n + i) % 3).toUtf8() + "\n";
            file.write(text);
        }
        // The 40 numbers above the last file stand for entries that are gone; they must not count
        // towards the bounds.
        w().SetHistoryIndex(kEntries + 40);
        QVERIFY(!HDRHistory::EntriesToRead(History(), w().GetHistoryIndex()).cut);
        QStringList series;
        w().CreateHistoryList(&series, true, true);
        QCOMPARE(series.size(), kEntries);
        QCOMPARE(series.first(), Entry(1));
    }

    void listsReportProgressEvery64EntriesAndAppend()
    {
        QDir().mkpath(History());
        for (int n = 1; n <= 130; ++n)
            WriteSeriesEntry(n, QStringList{m_bracket.at(n % 3)});
        w().SetHistoryIndex(130);
        QList<float> reports;
        HDRHistory::SetProgressObserver([&reports](float f) { reports << f; });
        QStringList projects, series;
        w().CreateHistoryLists(&projects, &series, true, true, true);
        // One report after 64 and one after 128 of the 130 entries, then 1.0 twice at the end.
        QCOMPARE(reports, (QList<float>{64.0f / 130.0f, 128.0f / 130.0f, 1.0f, 1.0f}));
        QCOMPARE(series.size(), 130);
        QVERIFY(projects.isEmpty());
        w().CreateHistoryLists(nullptr, &series, true, true, false);
        // The lists are appended to, not replaced: 130 and the same 130 again. A null list means
        // that kind is not collected.
        QCOMPARE(series.size(), 260);
        QStringList none;
        w().CreateHistoryLists(nullptr, &none, true, false, false);
        QVERIFY(none.isEmpty());

        QDir(History()).removeRecursively();
        reports.clear();
        w().CreateHistoryLists(&projects, &series, true, true, true);
        // An empty history still reports 1.0, so whoever shows the progress sees it finish.
        QCOMPARE(reports, QList<float>{1.0f});
        // The observer refers to the local list, so it must be taken off before that list goes out
        // of scope.
        HDRHistory::SetProgressObserver({});
    }

    // Something else under an entry's name: it is no entry, reads as the
    // defaults, opens nothing, is not written over when its number comes up
    // and is nobody's double, even of an entry whose values are the defaults.
    void strayEntriesAreNeitherReadNorReplaced_data() { AddStrayRows(); }
    void strayEntriesAreNeitherReadNorReplaced()
    {
        QFETCH(EStray, kind);
        QDir().mkpath(History());
        WriteSeriesEntry(1, m_bracket);
        // With the index at 3, stray 2 lies where the passes read, and stray 4 has the number the
        // next entry will take.
        w().SetHistoryIndex(3);
        const QStringList strays{Entry(2), Entry(4)};
        QMap<QString, QString> before;
        for (const QString& path : strays) {
            QVERIFY2(MakeStray(path, kind), qPrintable(path));
            before[path] = StrayState(path);
        }
        // Only the fifo rows give the watch something to look at; at the end it must not have seen
        // anything open them.
        CStrayFifoWatch watch(kind == EStray::Fifo ? strays : QStringList());

        QStringList projects, series;
        w().CreateHistoryLists(&projects, &series, true, true, false);
        QCOMPARE(series, QStringList{Entry(1)});
        QVERIFY(projects.isEmpty());
        QVERIFY(!w().IsHistoryEntryValid(qint64(2)));
        QVERIFY(!w().IsHistoryEntryProject(qint64(2)));
        QCOMPARE(w().GetHistoryEntryImages(Entry(2)), 1);
        QCOMPARE(w().GetHistoryEntryProductFamily(Entry(2)), -1);
        QCOMPARE(w().GetHistoryEntryFilePaths(Entry(2)), QStringList());
        QCOMPARE(w().GetHistoryEntryTimeDate(Entry(2)), QStringLiteral(", "));
        int dialogs = 0;
        {
            SFileDialogHooks hooks;
            // Counts each request for files and answers with an empty list, like a cancelled
            // dialog. Reopening a stray must not get as far as asking.
            hooks.openFileNames = [&dialogs](QWidget*, const QString&, const QString&, const QString&, QString*) {
                ++dialogs;
                return QStringList();
            };
            const DialogHooks answers(hooks);
            // Empties the window first, so that a series found after the reopening could only have
            // come from the stray.
            QVERIFY(w().newProject());
            w().LoadFromHistoryEntry(qint64(2));
        }
        QCOMPARE(dialogs, 0);
        QVERIFY(!w().ExposureSeries());

        // Entries without pictures, as the defaults read: number 4 is not
        // written over the stray, and the user is told so; number 5 is
        // written and takes only real entries for its doubles.
        {
            const BoxCloser boxes;
            w().HistoryCreateEntry(false);
            // The file is named as the write found it: a link by what it names.
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts.first().startsWith(
                         QStringLiteral("Der Eintrag im Verlauf konnte nicht gespeichert werden:\n")) &&
                         boxes.texts.first().endsWith(QLatin1Char(')')),
                     qPrintable(boxes.texts.first()));
        }
        // The index has moved to 4 although that entry could not be written, so the next attempt
        // takes 5 instead of running into the stray again.
        QCOMPARE(w().GetHistoryIndex(), qint64(4));
        {
            const BoxCloser boxes;
            w().HistoryCreateEntry(false);
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        }
        QCOMPARE(w().GetHistoryIndex(), qint64(5));
        QVERIFY(QFileInfo::exists(Entry(5)));
        // The new entry has no pictures and entry 1 has three, so entry 1 is no double of it and
        // stays.
        QVERIFY(QFileInfo::exists(Entry(1)));
        for (const QString& path : strays)
            QVERIFY2(StrayState(path) == before[path], qPrintable(path));
        QVERIFY2(watch.Opened().isEmpty(), qPrintable(watch.Opened().join(QLatin1Char(' '))));
        for (const QString& path : strays)
            QFile::remove(path);
    }

    // A history file the drive does not take is told in a box that names it
    // with the system's reason. The history stays as it was; only an index
    // that was written before the entry failed counts on, so no later entry
    // takes the number of an older one.
    void aFailedWriteIsToldWithItsFileAndReason_data()
    {
        QTest::addColumn<int>("mode");      // a WriteFaults::EMode
        QTest::addColumn<QString>("fails"); // the file whose write fails: from its first on, or its last once
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("index"); // stored afterwards
        // The index is written before the entry. When its own writes fail, the old value 1 stays.
        QTest::newRow("drive full from the index on") << int(WriteFaults::EMode::FullFrom) << "index.ini"
                                                      << "kein Platz auf dem Laufwerk"
                                                      << "1";
        // Here the index has already been written when the entry fails, so 2 is stored although
        // there is no entry 2.
        QTest::newRow("entry fails once") << int(WriteFaults::EMode::FailOne) << HDRHistory::EntryFileName(2)
                                          << "Lese- oder Schreibfehler des Laufwerks"
                                          << "2";
    }
    void aFailedWriteIsToldWithItsFileAndReason()
    {
        QFETCH(int, mode);
        QFETCH(QString, fails);
        QFETCH(QString, reason);
        QFETCH(QString, index);
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        // Without a series no thumbnail is written: the entry's files alone.
        QVERIFY(w().newProject());
        // Run before the counting pass and again before the failing one. Both must start from the
        // same files, or the number of the call found in the first would point to a different
        // write in the second.
        const auto prepare = [this] {
            QDir(History()).removeRecursively();
            WriteSeriesEntry(1, m_bracket);
            w().SetHistoryIndex(1);
        };
        prepare();
        const QMap<QString, QByteArray> before = HistoryFiles();
        int k = 0;
        {
            const WriteFaults::CArmed counting(History(), WriteFaults::EMode::Count);
            w().HistoryCreateEntry(false);
            // Failed once, the file's last call is its sync, whose error the
            // checked writer sees itself (a write QSettings makes only tells
            // that the file came out incomplete).
            const QStringList calls = WriteFaults::Calls();
            // Calls are numbered from 1, and 0 means not found. If index.ini were calls 1 and 2
            // and the entry calls 3 to 5, the first row would take k = 1, the first match, and the
            // second row k = 5, the last one.
            for (int i = 0; i < calls.size(); ++i)
                if (calls.at(i).contains(fails) && (k == 0 || mode == int(WriteFaults::EMode::FailOne)))
                    k = i + 1;
        }
        QVERIFY2(k > 0, qPrintable(fails));
        prepare();

        const BoxCloser boxes;
        {
            const WriteFaults::CArmed armed(History(), WriteFaults::EMode(mode), k);
            w().HistoryCreateEntry(false);
        }
        QCOMPARE(boxes.texts.size(), 1);
        const QString& text = boxes.texts.first();
        QVERIFY2(text.contains(QDir::toNativeSeparators(History() + fails) + QStringLiteral(" (") + reason + ")"),
                 qPrintable(text));
        QCOMPARE(StoredIndex(), index);
        // The index file is left out because it may rightly have changed. The rest must match byte
        // for byte, so neither a partly written entry nor a temporary file may be left.
        QMap<QString, QByteArray> after = HistoryFiles();
        after.remove(QStringLiteral("index.ini"));
        QMap<QString, QByteArray> kept = before;
        kept.remove(QStringLiteral("index.ini"));
        QCOMPARE(after, kept);
    }

    // A thumbnail the drive does not take is told by the file as the user
    // finds it on the disk (a ".png", never the ".pn8" the writer is asked
    // for) and the reason; the entry itself stays, without its picture.
    void aThumbnailNotWrittenIsToldByItsFileAndReason_data()
    {
        QTest::addColumn<QString>("fault"); // "folder": a folder under its name; "full": the drive full from it on
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in its place") << "folder"
                                               << "ist ein Ordner";
        QTest::newRow("drive full") << "full"
                                    << "kein Platz auf dem Laufwerk";
    }
    void aThumbnailNotWrittenIsToldByItsFileAndReason()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        if (fault == QLatin1String("full") && !WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        // A thumbnail is written only when a series is loaded.
        w().loadExposureLatitude(m_bracket, true);
        QVERIFY(w().ExposureSeries());
        // Read afresh at each call, so its value moves on with every entry recorded.
        const auto next = [this] { return w().GetHistoryIndex() + 1; };
        const auto thumbnailOf = [this](qint64 n) {
            return History() + QStringLiteral("image_%1.png").arg(n, 9, 10, QLatin1Char('0'));
        };
        int k = 0;
        if (fault == QLatin1String("folder")) {
            // A folder under the thumbnail's name keeps the file from being put there, without any
            // need for injected write faults.
            QVERIFY(QDir().mkdir(thumbnailOf(next())));
        } else {
            // The thumbnail's first write, counted in an entry written before.
            const QString name = QFileInfo(thumbnailOf(next())).fileName();
            // The counting pass records a real entry and uses up its number, so the name searched
            // for is fixed before it. The counting ends with this block, before the faults are
            // armed.
            const WriteFaults::CArmed counting(History(), WriteFaults::EMode::Count);
            w().HistoryCreateEntry(false);
            const QStringList calls = WriteFaults::Calls();
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls.at(i).contains(name))
                    k = i + 1;
            QVERIFY(k > 0);
        }
        // Taken before the recording, which moves the index on; the checks below need the number
        // of this very entry.
        const qint64 n = next();
        const BoxCloser boxes;
        CaptureLog log;
        {
            // Armed only if a call was found, so in the folder row no fault is injected. The block
            // ends the faults before the files are checked.
            std::unique_ptr<WriteFaults::CArmed> armed;
            if (k > 0)
                armed = std::make_unique<WriteFaults::CArmed>(History(), WriteFaults::EMode::FullFrom, k);
            w().HistoryCreateEntry(false);
        }
        const QString told = QDir::toNativeSeparators(thumbnailOf(n)) + QStringLiteral(" (") + reason + ")";
        QCOMPARE(boxes.texts.size(), 1);
        const QString& text = boxes.texts.first();
        QVERIFY2(text.startsWith(QStringLiteral("Das Vorschaubild des Eintrags im Verlauf konnte nicht gespeichert "
                                                "werden; der Eintrag bleibt ohne Bild:\n")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(told), qPrintable(text));
        // The writer's own report says the same.
        const QString line = QString::fromStdString(log.Text());
        QVERIFY2(
            line.contains(QStringLiteral("Dateifehler: ") + told + QStringLiteral(" konnte nicht erstellt werden")),
            qPrintable(line));
        QVERIFY2(!(text + line).contains(QStringLiteral(".pn8")), qPrintable(text + line));
        QCOMPARE(w().GetHistoryIndex(), n);
        QVERIFY(w().IsHistoryEntryValid(n));
        // Asks for a file instead of mere existence, because in the folder row the folder still
        // stands under that name.
        QVERIFY(!QFileInfo(thumbnailOf(n)).isFile());
        // The failed writing must not leave temporary or hidden files behind.
        QCOMPARE(
            QDir(History()).entryList({QStringLiteral("*.tmp*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
            QStringList());
    }

    void historyCommandIsRefusedInFilterPluginMode()
    {
        w().SetPluginType(QStringLiteral("FILTER"));
        QString text;
        // historyShow() does not return while its box is open, so the answer is queued beforehand
        // and runs in the event loop of the box. If no box appears, the text stays empty and the
        // comparison below fails.
        QTimer::singleShot(0, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->reject();
            }
        });
        w().historyShow();
        // Reset before the comparison, so that a failure does not leave the shared window in
        // plugin mode.
        w().SetPluginType({});
        QCOMPARE(text, QStringLiteral("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."));
    }
};

// The class is defined in a source file, so the moc output has to be included below it; the
// meta-object there is how Qt Test finds the test slots.
ZO_REGISTER_TEST(MainWindowHistoryTest)
#include "mainwindow_history_test.moc"

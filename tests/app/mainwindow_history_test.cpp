// The history: entries with thumbnails, duplicates, limits, clearing, the
// lists of the browser with their progress, and reopening an entry.
#include "VX_settings.h"
#include "documents_helpers.h"
#include "exposureseries.h"
#include "hdrfiledialogs.h"
#include "hdrhistory.h"
#include "hdrmainwindow.h"
#include "strayrows.h"
#include "testregistry.h"

#include <QDir>
#include <QElapsedTimer>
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

class MainWindowHistoryTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    std::unique_ptr<HDRMainWindow> m_window;
    QStringList m_bracket;
    int m_oldAskForSave = 1;

    HDRMainWindow& w() { return *m_window; }
    QString History() { return w().GetHistoryPath(); }
    QString Entry(qint64 n) { return History() + HDRHistory::EntryFileName(n); }

    // A hand-made series entry naming `files`.
    void WriteSeriesEntry(qint64 n, const QStringList& files)
    {
        std::vector<std::pair<QString, QVariant>> values{{QStringLiteral("IsProject"), false},
                                                         {QStringLiteral("ProductFamily"), 10},
                                                         {QStringLiteral("Images"), int(files.size())}};
        for (int i = 0; i < files.size(); ++i)
            values.emplace_back(QStringLiteral("ImagePath_%1").arg(i, 5, 10, QLatin1Char('0')), files.at(i));
        QVERIFY(HDRHistory::WriteIni(Entry(n), values));
    }

private slots:
    void initTestCase()
    {
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        m_oldAskForSave = VX_UI_GetAskForSaveProjectMode();
        VX_UI_SetAskForSaveProjectMode(0);
        m_window = std::make_unique<HDRMainWindow>();
        QDir().mkpath(m_home.filePath(QStringLiteral("pictures")));
        m_bracket = Bracket(m_home.filePath(QStringLiteral("pictures")));
        QCOMPARE(m_bracket.size(), 3);
    }
    void cleanupTestCase()
    {
        m_window.reset();
        VX_UI_SetAskForSaveProjectMode(m_oldAskForSave);
        qputenv("HOME", m_oldHome);
    }
    void init()
    {
        QDir(History()).removeRecursively();
        VX_UI_SetCreateHistoryMode(1);
    }

    void thumbnailSizeKeepsAboutFiftyThousandPixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("6000x4000") << 6000 << 4000 << QSize(273, 182);
        QTest::newRow("1920x1080") << 1920 << 1080 << QSize(298, 167);
        QTest::newRow("100x100 enlarged") << 100 << 100 << QSize(223, 223);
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
        QVERIFY(QFileInfo::exists(History() + QStringLiteral("image_000000001.png")));
        QVERIFY(w().IsHistoryEntryValid(qint64(1)));
        QVERIFY(!w().IsHistoryEntryProject(qint64(1)));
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
        QCOMPARE(thumbnail.size(), HDRHistory::ThumbnailSize(rw, rh));

        // The same three pictures again: only the newer entry stays, the old thumbnail too.
        w().loadExposureLatitude(m_bracket, true);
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
        QVERIFY(QFileInfo::exists(Entry(2)));
        QVERIFY(QFileInfo::exists(Entry(3)));
    }

    void savingAProjectRecordsAProjectEntryOnce()
    {
        w().loadExposureLatitude(m_bracket, true);
        const QString project = m_home.filePath(QStringLiteral("history.zarnProject"));
        QVERIFY(w().SaveProjectFromFilePath(project));
        QVERIFY(w().SaveProjectFromFilePath(project));
        QStringList projects, series;
        w().CreateHistoryLists(&projects, &series, true, true, false);
        QCOMPARE(projects.size(), 1);
        QCOMPARE(series.size(), 1);
        QCOMPARE(w().GetHistoryEntryProjectPath(projects.first()), project);
        QVERIFY(w().IsHistoryEntryProject(projects.first()));
        QCOMPARE(w().GetHistoryEntryFilePaths(projects.first()), m_bracket);
    }

    void batchModeAndReopeningRecordNothing()
    {
        VX_UI_SetIsBatchMode(1);
        w().HistoryCreateEntry(false);
        VX_UI_SetIsBatchMode(0);
        QCOMPARE(w().GetHistoryIndex(), qint64(0));

        WriteSeriesEntry(7, m_bracket);
        w().SetHistoryIndex(7);
        w().LoadFromHistoryEntry(qint64(7));
        QVERIFY(w().ExposureSeries());
        QCOMPARE(w().ExposureSeries()->Count(), 3);
        QCOMPARE(w().GetHistoryIndex(), qint64(7));
        QCOMPARE(QDir(History()).entryList({QStringLiteral("hist_*.ini")}, QDir::Files).size(), 1);
        QCOMPARE(VX_UI_GetCreateHistoryMode(), 1);
    }

    void cleanupKeepsTheNewest250ValidSeriesEntries()
    {
        QDir().mkpath(History());
        for (int n = 1; n <= 252; ++n) {
            // Entry 2 names a picture that is gone: invalid, ignored and kept.
            WriteSeriesEntry(n, n == 2 ? QStringList{m_bracket.at(0) + QStringLiteral(".gone")}
                                       : QStringList{m_bracket.at(n % 3)});
            QFile thumb(History() + QStringLiteral("image_%1.png").arg(n, 9, 10, QLatin1Char('0')));
            QVERIFY(thumb.open(QIODevice::WriteOnly));
        }
        w().SetHistoryIndex(252);
        QVERIFY(!w().IsHistoryEntryValid(qint64(2)));
        w().CleanupHistoryEntries();
        QVERIFY(!QFileInfo::exists(Entry(1)));
        QVERIFY(!QFileInfo::exists(History() + QStringLiteral("image_000000001.png")));
        QVERIFY(QFileInfo::exists(Entry(2)));
        QVERIFY(QFileInfo::exists(Entry(3)));
        QStringList series;
        w().CreateHistoryList(&series, false, true);
        QCOMPARE(series.size(), 250);
        QCOMPARE(series.first(), Entry(3));
        QCOMPARE(series.last(), Entry(252));
    }

    void clearAllDeletesOnlyTheHistoryFilesAndNumberingRestarts()
    {
        w().loadExposureLatitude(m_bracket, true);
        QCOMPARE(w().GetHistoryIndex(), qint64(1));
        QFile other(History() + QStringLiteral("notes.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        w().HistoryClearAll();
        QCOMPARE(QDir(History()).entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
        QCOMPARE(w().GetHistoryIndex(), qint64(0));
        w().HistoryCreateEntry(false);
        QCOMPARE(w().GetHistoryIndex(), qint64(1));
        QVERIFY(QFileInfo::exists(Entry(1)));
    }

    void entriesWithBadValuesReadAsDefaultsOrInvalid()
    {
        QDir().mkpath(History());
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
        QCOMPARE(w().GetHistoryEntryImages(Entry(2)), 1);
        QCOMPARE(w().GetHistoryEntryWidth(Entry(2)), -1);
        QCOMPARE(w().GetHistoryEntryFilePaths(Entry(2)), QStringList());
        QCOMPARE(w().GetHistoryEntryTimeDate(Entry(2)), QStringLiteral(", "));
        QCOMPARE(w().GetHistoryEntryJulianDay(Entry(9)), 134217727);
    }

    void aHugeRunningNumberScansOnlyTheFilesThatExist()
    {
        QDir().mkpath(History());
        WriteSeriesEntry(5, m_bracket);
        WriteSeriesEntry(1999999999, m_bracket.mid(1));
        w().SetHistoryIndex(2000000000);
        QElapsedTimer timer;
        timer.start();
        QStringList projects, series;
        w().CreateHistoryLists(&projects, &series, true, true, false);
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(series, (QStringList{Entry(5), Entry(1999999999)}));
        w().HistoryCreateEntry(false);
        QCOMPARE(w().GetHistoryIndex(), qint64(2000000001));
        QVERIFY(QFileInfo::exists(History() + QStringLiteral("hist_2000000001.ini")));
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
        QCOMPARE(reports, (QList<float>{64.0f / 130.0f, 128.0f / 130.0f, 1.0f, 1.0f}));
        QCOMPARE(series.size(), 130);
        QVERIFY(projects.isEmpty());
        w().CreateHistoryLists(nullptr, &series, true, true, false);
        QCOMPARE(series.size(), 260);
        QStringList none;
        w().CreateHistoryLists(nullptr, &none, true, false, false);
        QVERIFY(none.isEmpty());

        QDir(History()).removeRecursively();
        reports.clear();
        w().CreateHistoryLists(&projects, &series, true, true, true);
        QCOMPARE(reports, QList<float>{1.0f});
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
        w().SetHistoryIndex(3);
        const QStringList strays{Entry(2), Entry(4)};
        QMap<QString, QString> before;
        for (const QString& path : strays) {
            QVERIFY2(MakeStray(path, kind), qPrintable(path));
            before[path] = StrayState(path);
        }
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
            hooks.openFileNames = [&dialogs](QWidget*, const QString&, const QString&, const QString&, QString*) {
                ++dialogs;
                return QStringList();
            };
            const DialogHooks answers(hooks);
            QVERIFY(w().newProject());
            w().LoadFromHistoryEntry(qint64(2));
        }
        QCOMPARE(dialogs, 0);
        QVERIFY(!w().ExposureSeries());

        // Entries without pictures, as the defaults read: number 4 is not
        // written over the stray, number 5 is written and takes only real
        // entries for its doubles.
        w().HistoryCreateEntry(false);
        QCOMPARE(w().GetHistoryIndex(), qint64(4));
        w().HistoryCreateEntry(false);
        QCOMPARE(w().GetHistoryIndex(), qint64(5));
        QVERIFY(QFileInfo::exists(Entry(5)));
        QVERIFY(QFileInfo::exists(Entry(1)));
        for (const QString& path : strays)
            QVERIFY2(StrayState(path) == before[path], qPrintable(path));
        QVERIFY2(watch.Opened().isEmpty(), qPrintable(watch.Opened().join(QLatin1Char(' '))));
        for (const QString& path : strays)
            QFile::remove(path);
    }

    void historyCommandIsRefusedInFilterPluginMode()
    {
        w().SetPluginType(QStringLiteral("FILTER"));
        QString text;
        QTimer::singleShot(0, [&text] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->reject();
            }
        });
        w().historyShow();
        w().SetPluginType({});
        QCOMPARE(text, QStringLiteral("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."));
    }
};

ZO_REGISTER_TEST(MainWindowHistoryTest)
#include "mainwindow_history_test.moc"

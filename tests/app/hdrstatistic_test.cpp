// The usage counters: sums, and the three that keep their largest value.
#include "driveseams.h"
#include "hdrstatistic.h"
#include "refusalrows.h"
#include "strayrows.h"
#include "testregistry.h"
#include "writefaults.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <memory>

class HDRStatisticTest : public QObject
{
    Q_OBJECT

private slots:
    void sumsAndMaxima()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        HDRStatistic stat(dir.path() + QStringLiteral("/"));
        stat.HandleValue(QStringLiteral("m_iProgramStarted"), 1);
        stat.HandleValue(QStringLiteral("m_iProgramStarted"), 1);
        stat.HandleValue(QStringLiteral("m_iWindowsResetted"), -1);
        QCOMPARE(stat.Value(QStringLiteral("m_iProgramStarted")), 2);
        QCOMPARE(stat.Value(QStringLiteral("m_iWindowsResetted")), -1);

        for (const char* key : {"m_iHighestPPCalcTime", "m_iLargestImageLoaded", "m_iSeriesHighestImageAmount"}) {
            const QString k = QString::fromLatin1(key);
            stat.HandleValue(k, 250);
            stat.HandleValue(k, 120);
            QCOMPARE(stat.Value(k), 250);
            stat.HandleValue(k, 900);
            QCOMPARE(stat.Value(k), 900);
        }

        // A sum saturates instead of wrapping round.
        stat.HandleValue(QStringLiteral("m_iImagesSaved"), INT_MAX);
        stat.HandleValue(QStringLiteral("m_iImagesSaved"), 5);
        QCOMPARE(stat.Value(QStringLiteral("m_iImagesSaved")), INT_MAX);
        QCOMPARE(QSettings(dir.path() + QStringLiteral("/statistic.ini"), QSettings::IniFormat)
                     .value(QStringLiteral("m_iHighestPPCalcTime"))
                     .toInt(),
                 900);
    }

    // The counts are read at the start and written back with every change. A
    // drive that refuses the look at the file or its read: asked again, it
    // hands the counts over, and they go on; refused still, they are not
    // known, and the file is never written with counts begun anew.
    void refusedLookOrReadKeepsTheCounts_data() { RefusalRows::Add(); }
    void refusedLookOrReadKeepsTheCounts()
    {
        QFETCH(bool, read);
        QFETCH(int, times);
        QFETCH(bool, known);
        if (!DriveSeams::Available() || !WriteFaults::Available())
            QSKIP("the seams are not built with the sanitizers");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistic.ini"));
        const QByteArray stored = "[General]\nm_iProgramStarted=7\n";
        const auto reset = [&] {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(stored) == stored.size());
        };
        reset();
        // The first look at, or read of, the file in a start the drive answers.
        int k = 0;
        {
            const DriveSeams::CFailingLooks looks(dir.path(), 0, 0);
            const WriteFaults::CArmed reads(dir.path(), WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
            const HDRStatistic stat(dir.path() + QStringLiteral("/"));
            QCOMPARE(stat.Value(QStringLiteral("m_iProgramStarted")), 7);
            const QStringList calls = read ? WriteFaults::Calls() : DriveSeams::Looks();
            for (int i = 0; i < calls.size() && k == 0; ++i)
                if (calls[i].endsWith(QLatin1Char(' ') + path))
                    k = i + 1;
        }
        QVERIFY(k > 0);
        reset();

        std::unique_ptr<HDRStatistic> stat;
        {
            std::unique_ptr<DriveSeams::CFailingLooks> looks;
            std::unique_ptr<WriteFaults::CArmed> reads;
            if (read)
                reads = std::make_unique<WriteFaults::CArmed>(dir.path(), WriteFaults::EMode::FailOne, k,
                                                              WriteFaults::ECalls::Reads, times);
            else
                looks = std::make_unique<DriveSeams::CFailingLooks>(dir.path(), k, EIO, times);
            stat = std::make_unique<HDRStatistic>(dir.path() + QStringLiteral("/"));
        }
        stat->HandleValue(QStringLiteral("m_iProgramStarted"), 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        if (known)
            QVERIFY2(after.contains("\nm_iProgramStarted=8\n"), after.constData());
        else
            QCOMPARE(after, stored);
    }

    // Counts written on a failing drive, each call of a write failing in turn:
    // the file holds the new counts and the keys the program does not know,
    // or it stays as the last complete write left it; never empty or cut off.
    void failedWriteKeepsTheLastCounts()
    {
        if (!WriteFaults::Available())
            QSKIP("the failing writes are not built with the sanitizers");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistic.ini"));
        const auto bytes = [&path] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        {
            QFile other(path);
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write("[Support]\nnote=kept\n") > 0);
        }
        HDRStatistic stat(dir.path() + QStringLiteral("/"));
        const QString key = QStringLiteral("m_iImagesSaved");
        int calls = 0;
        {
            const WriteFaults::CArmed counting(dir.path(), WriteFaults::EMode::Count, 0,
                                               WriteFaults::ECalls::Everything);
            stat.HandleValue(key, 1);
            calls = WriteFaults::Counted();
        }
        QVERIFY(bytes().contains("\nm_iImagesSaved=1\n"));
        QVERIFY(calls >= 3);
        for (const WriteFaults::EMode mode : {WriteFaults::EMode::FailOne, WriteFaults::EMode::FullFrom}) {
            for (int k = 1; k <= calls; ++k) {
                const QByteArray last = bytes();
                {
                    const WriteFaults::CArmed armed(dir.path(), mode, k, WriteFaults::ECalls::Everything);
                    stat.HandleValue(key, 1);
                }
                const QByteArray now = bytes();
                const QByteArray context = QStringLiteral("mode %1, call %2: %3")
                                               .arg(int(mode))
                                               .arg(k)
                                               .arg(WriteFaults::FirstFailed())
                                               .toUtf8();
                const bool complete = now.contains("[Support]\nnote=kept\n") &&
                                      now.contains("\nm_iImagesSaved=" + QByteArray::number(stat.Value(key)) + '\n');
                QVERIFY2(now == last || complete, (context + '\n' + now).constData());
            }
        }
    }

    // Counts are kept only in the program's own file: anything else under its
    // name is neither read (a FIFO would block the start) nor replaced.
    void strayFileIsLeftAlone_data() { AddStrayRows(); }
    void strayFileIsLeftAlone()
    {
        QFETCH(EStray, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statistic.ini"));
        QVERIFY(MakeStray(path, kind));
        HDRStatistic stat(dir.path() + QStringLiteral("/"));
        stat.FromSettings();
        QCOMPARE(stat.Value(QStringLiteral("m_iProgramStarted")), 0);
        stat.HandleValue(QStringLiteral("m_iProgramStarted"), 1);
        stat.ToSettings();
        QCOMPARE(stat.Value(QStringLiteral("m_iProgramStarted")), 1);
        QVERIFY(IsStillStray(path, kind));
        // Nothing of a write is left beside it.
        QStringList left =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        left.removeAll(QStringLiteral(".zero-device"));
        QCOMPARE(left, QStringList{QStringLiteral("statistic.ini")});
    }
};

ZO_REGISTER_TEST(HDRStatisticTest)
#include "hdrstatistic_test.moc"

// The usage counters: sums, and the three that keep their largest value.
#include "hdrstatistic.h"
#include "strayrows.h"
#include "testregistry.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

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

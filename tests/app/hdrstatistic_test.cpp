// The usage counters: sums, and the three that keep their largest value.
#include "hdrstatistic.h"
#include "testregistry.h"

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
};

ZO_REGISTER_TEST(HDRStatisticTest)
#include "hdrstatistic_test.moc"

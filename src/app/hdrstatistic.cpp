#include "hdrstatistic.h"

#include <QDir>
#include <QSettings>
#include <QStringList>

#include <climits>

HDRStatistic::HDRStatistic(QString userFolder) : m_strPath(userFolder + QStringLiteral("statistic.ini"))
{
    QDir().mkpath(userFolder);
}

void HDRStatistic::HandleValue(QString key, int delta)
{
    // Three counters keep the largest value they were given; every other one sums.
    static const QStringList maxima = {QStringLiteral("m_iLargestImageLoaded"),
                                       QStringLiteral("m_iSeriesHighestImageAmount"),
                                       QStringLiteral("m_iHighestPPCalcTime")};
    QSettings ini(m_strPath, QSettings::IniFormat);
    const int old = ini.value(key, 0).toInt();
    if (maxima.contains(key)) {
        if (delta <= old)
            return;
        ini.setValue(key, delta);
    } else {
        ini.setValue(key, int(qint64(old) + delta > INT_MAX   ? INT_MAX
                              : qint64(old) + delta < INT_MIN ? INT_MIN
                                                              : old + delta));
    }
    ini.sync();
}

int HDRStatistic::Value(QString const& key) const
{
    return QSettings(m_strPath, QSettings::IniFormat).value(key, 0).toInt();
}

#include "hdrstatistic.h"

#include <QDir>
#include <QSettings>

HDRStatistic::HDRStatistic(QString userFolder) : m_strPath(userFolder + QStringLiteral("statistic.ini"))
{
    QDir().mkpath(userFolder);
}

void HDRStatistic::HandleValue(QString key, int delta)
{
    QSettings ini(m_strPath, QSettings::IniFormat);
    ini.setValue(key, ini.value(key, 0).toInt() + delta);
    ini.sync();
}

int HDRStatistic::Value(QString const& key) const
{
    return QSettings(m_strPath, QSettings::IniFormat).value(key, 0).toInt();
}

// The local usage counters, kept in "statistic.ini" in the user folder.
#pragma once

#include <QString>

class HDRStatistic
{
public:
    explicit HDRStatistic(QString userFolder);

    // Adds delta to the counter named key (the three maximum counters keep the
    // larger of old and new) and writes the counters.
    void HandleValue(QString key, int delta);
    int Value(QString const& key) const;

private:
    QString m_strPath;
};

// The series' file names in order, joined by commas: one string to compare.
#pragma once

#include "exposure.h"
#include "exposureseries.h"

#include <QStringList>

inline QString Names(CExposureSeries const& series)
{
    QStringList names;
    for (const CExposure* e : series.m_vecExposures)
        names << e->m_strFileName;
    return names.join(QLatin1Char(','));
}

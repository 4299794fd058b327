// The rows of a window test that runs once for each kind of stray file.
#pragma once

#include "../strayfiles.h"

#include <QTest>

// A column "kind" with a row for each of EStray's kinds.
inline void AddStrayRows()
{
    QTest::addColumn<EStray>("kind");
    for (const EStray kind : {EStray::Fifo, EStray::ZeroLink, EStray::Sparse})
        QTest::newRow(StrayName(kind)) << kind;
}

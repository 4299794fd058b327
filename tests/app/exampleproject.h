// A complete project for tests that only need one to open.
#pragma once

#include "hdrmainwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

// A copy of the bundle's first example (a merged bracket with its data
// folder) as the project `path`; its data folder goes beside it.
inline bool CopyExampleProject(const QString& path)
{
    const QString examples =
        QFileInfo(QStringLiteral(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../examples/brova/");
    QString data = path;
    data.replace(QStringLiteral(".zarnProject"), QStringLiteral(".zarndata"));
    return QFile::copy(examples + QStringLiteral("1.zarnProject"), path) &&
           HDRMainWindow::copyDir(examples + QStringLiteral("1.zarndata"), data, true);
}

// A complete project for tests that only need one to open.
#pragma once

#include "hdrmainwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

// A copy of the bundle's example `number` (a merged bracket with its data
// folder; the first unless told) as the project `path`; its data folder goes
// beside it.
inline bool CopyExampleProject(const QString& path, int number = 1)
{
    const QString examples =
        QFileInfo(QStringLiteral(ZO_PROGRAM)).absolutePath() + QStringLiteral("/../examples/brova/");
    QString data = path;
    data.replace(QStringLiteral(".zarnProject"), QStringLiteral(".zarndata"));
    const QString name = examples + QString::number(number);
    return QFile::copy(name + QStringLiteral(".zarnProject"), path) &&
           HDRMainWindow::copyDir(name + QStringLiteral(".zarndata"), data, true);
}

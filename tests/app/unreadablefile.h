// A file that every copy fails on, even for root, for tests that make a copy
// fail halfway: the program's copies go through a temporary name longer than
// the copy's own (".<name>.zotmp-<process>-<random>"), and this file's name
// is as long as a folder entry may be (255 bytes), so that temporary name
// cannot be made.
// (A socket or FIFO no longer serves: copies pass them by.)
#pragma once

#include <QFile>
#include <QString>

inline QString UncopyableFileName() { return QString(251, QLatin1Char('x')) + QStringLiteral(".bin"); }

// Writes such a file into `folder`; its path, or empty when it could not be made.
inline QString MakeUncopyableFile(const QString& folder)
{
    const QString path = folder + QLatin1Char('/') + UncopyableFileName();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("uncopyable") != 10)
        return QString();
    return path;
}

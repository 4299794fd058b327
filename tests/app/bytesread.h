// What the process has read so far: the bytes that read() and its kin
// returned ("rchar" of /proc/self/io), holes of sparse files included, so a
// test shows that a reader is bounded by counting, not by timing it.
#pragma once

#include <QByteArray>
#include <QFile>

// -1 where the system does not tell.
inline qint64 ProcessBytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) {
            bool ok = false;
            const qint64 value = line.mid(6).trimmed().toLongLong(&ok);
            return ok ? value : -1;
        }
    return -1;
}

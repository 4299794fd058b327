// Resident memory of the benchmark process (Linux), for peak figures.
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstring>

// Resident and peak resident memory of the process in MB, -1 when unknown.
inline double statusMB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').front().toDouble() / 1024.0;
    return -1.0;
}

// Starts a new peak: the kernel keeps the peak resident size until told to forget it.
inline void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

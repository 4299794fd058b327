// What a write left on the disk, for the tests of the writers.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The bytes of `path`, empty when it cannot be read.
inline QByteArray WrittenBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every entry directly in `folder`, hidden ones and folders too, by name.
inline QStringList WrittenEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A temporary file or scratch folder held as its live writer holds it: a
// lock on an open file description of its own, for the object's lifetime.
class CHeldPiece
{
public:
    explicit CHeldPiece(const QString& path)
        : m_iFd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW))
    {
        m_bHeld = m_iFd >= 0 && ::flock(m_iFd, LOCK_EX | LOCK_NB) == 0;
    }
    ~CHeldPiece()
    {
        if (m_iFd >= 0)
            ::close(m_iFd);
    }
    CHeldPiece(const CHeldPiece&) = delete;
    CHeldPiece& operator=(const CHeldPiece&) = delete;

    bool held() const { return m_bHeld; }

private:
    int m_iFd;
    bool m_bHeld = false;
};

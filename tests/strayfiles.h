// What anyone may put under a name the program reads: a FIFO (a reader
// blocks in open() for ever), a link to /dev/zero (a reader never ends) and
// a sparse file of 3 GiB (read whole it takes gigabytes and half a minute).
// Made at run time; the tests check that each is still there afterwards,
// and a watch on the FIFOs lets a reader that opened one go on (so a test of
// a reader that blocks fails instead of hanging) and tells which were opened.
//
// A writer that follows the link and renames over what it names would
// replace /dev/zero itself when the tests run as root; there the link names
// a device node of the same kind beside it instead, made for the test.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

enum class EStray { Fifo, ZeroLink, Sparse };
Q_DECLARE_METATYPE(EStray)

inline constexpr qint64 kStraySparseLength = qint64(3) << 30;

inline const char* StrayName(EStray kind)
{
    switch (kind) {
    case EStray::Fifo:
        return "FIFO";
    case EStray::ZeroLink:
        return "link to /dev/zero";
    case EStray::Sparse:
        return "sparse 3 GiB file";
    }
    return "";
}

// What a link of that kind at `path` names: /dev/zero, or for root a node of
// the same device in the link's folder.
inline QString StrayZeroDevice(const QString& path)
{
    if (::geteuid() != 0)
        return QStringLiteral("/dev/zero");
    const QString node = QFileInfo(path).absolutePath() + QStringLiteral("/.zero-device");
    struct stat st;
    if (::lstat(QFile::encodeName(node).constData(), &st) == 0)
        return S_ISCHR(st.st_mode) ? node : QStringLiteral("/dev/zero");
    if (::stat("/dev/zero", &st) != 0 || !S_ISCHR(st.st_mode))
        return QStringLiteral("/dev/zero");
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, st.st_rdev) == 0 ? node
                                                                                         : QStringLiteral("/dev/zero");
}

inline bool MakeStray(const QString& path, EStray kind)
{
    switch (kind) {
    case EStray::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case EStray::ZeroLink:
        return QFile::link(StrayZeroDevice(path), path);
    case EStray::Sparse: {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.resize(kStraySparseLength);
    }
    }
    return false;
}

// Whether `path` is still what MakeStray made there, untouched.
inline bool IsStillStray(const QString& path, EStray kind)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case EStray::Fifo:
        return S_ISFIFO(st.st_mode);
    case EStray::ZeroLink: {
        struct stat target;
        return S_ISLNK(st.st_mode) && ::stat(QFile::encodeName(path).constData(), &target) == 0 &&
               S_ISCHR(target.st_mode);
    }
    case EStray::Sparse:
        return S_ISREG(st.st_mode) && st.st_size == kStraySparseLength;
    }
    return false;
}

// The entry itself (not what a link names): its type, length, change time
// a link's target and the type of what it names; empty when nothing is there.
inline QString StrayState(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    // What a link names counts too: a writer may have replaced that.
    struct stat named;
    const unsigned namedMode = ::stat(QFile::encodeName(path).constData(), &named) == 0 ? named.st_mode : 0;
    return QStringLiteral("mode=%1 size=%2 inode=%3 mtime=%4.%5 link=%6 names=%7")
        .arg(st.st_mode, 0, 8)
        .arg(qint64(st.st_size))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(QFile::symLinkTarget(path))
        .arg(namedMode, 0, 8);
}

// Opens each FIFO for writing whenever a reader waits on it, and closes it
// at once: the reader sees an empty file and goes on.
class CStrayFifoWatch
{
public:
    explicit CStrayFifoWatch(QStringList fifos) : m_fifos(std::move(fifos))
    {
        m_thread = std::thread([this] {
            while (!m_stop.load()) {
                for (const QString& path : m_fifos) {
                    // Succeeds only while a reader has the FIFO open.
                    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd < 0)
                        continue;
                    struct stat st;
                    const bool fifo = ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode);
                    ::close(fd);
                    if (!fifo)
                        continue;
                    const QMutexLocker lock(&m_mutex);
                    if (!m_opened.contains(path))
                        m_opened << path;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~CStrayFifoWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    CStrayFifoWatch(const CStrayFifoWatch&) = delete;
    CStrayFifoWatch& operator=(const CStrayFifoWatch&) = delete;

    QStringList Opened()
    {
        const QMutexLocker lock(&m_mutex);
        return m_opened;
    }

private:
    const QStringList m_fifos;
    QMutex m_mutex;
    QStringList m_opened;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

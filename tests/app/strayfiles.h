// Things someone else may have put under a name the program reads: a FIFO, a
// link to /dev/zero, a sparse file of 3 GiB. What each one is, to tell that
// it was left as it was, and a watch on the FIFOs that lets a reader which
// opened one go on (so a test of a reader that blocks fails instead of
// hanging) and tells which were opened.
#pragma once

#include <QFile>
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
#include <unistd.h>

namespace StrayFiles
{
enum class EKind { Fifo, DevZeroLink, Sparse };

constexpr qint64 kSparseBytes = qint64(3) << 30;

inline bool Make(EKind kind, const QString& path)
{
    switch (kind) {
    case EKind::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case EKind::DevZeroLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case EKind::Sparse: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(kSparseBytes);
    }
    }
    return false;
}

// The entry itself (not what a link names): its type, length, change time
// and a link's target; empty when nothing is there.
inline QString State(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    return QStringLiteral("mode=%1 size=%2 inode=%3 mtime=%4.%5 link=%6")
        .arg(st.st_mode, 0, 8)
        .arg(qint64(st.st_size))
        .arg(quint64(st.st_ino))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec))
        .arg(QFile::symLinkTarget(path));
}

// Opens each FIFO for writing whenever a reader waits on it, and closes it
// at once: the reader sees an empty file and goes on.
class CFifoWatch
{
public:
    explicit CFifoWatch(QStringList fifos) : m_fifos(std::move(fifos))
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
    ~CFifoWatch()
    {
        m_stop = true;
        m_thread.join();
    }
    CFifoWatch(const CFifoWatch&) = delete;
    CFifoWatch& operator=(const CFifoWatch&) = delete;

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
} // namespace StrayFiles

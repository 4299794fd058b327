// What anyone may put under a name the program reads: a FIFO (a reader
// blocks in open() for ever), a link to /dev/zero (a reader never ends) and
// a sparse file of 3 GiB (read whole it takes gigabytes and half a minute).
// Made at run time; the tests check that each is still there afterwards.
//
// A writer that follows the link and renames over what it names would
// replace /dev/zero itself when the tests run as root; there the link names
// a device node of the same kind beside it instead, made for the test.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>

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

#include "writefaults.h"

#include "driveseams.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#ifdef ZO_WRITE_FAULTS
#include "faultpaths.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace
{
std::atomic<bool> g_armed{false};
// Whether the writes and syncs, or the reads, count: a call of a kind that
// does not never takes the mutex.
std::atomic<bool> g_armedData{false};
std::atomic<bool> g_armedReads{false};
std::atomic<int> g_counted{0};
std::atomic<int> g_failed{0};
// Set while disarmed, read while armed.
std::mutex g_mutex;
std::string g_folder; // with a slash at its end
WriteFaults::EMode g_mode = WriteFaults::EMode::Count;
WriteFaults::ECalls g_calls = WriteFaults::ECalls::Data;
int g_k = 0;
// How many calls in a row from the k-th fail once (FailOne) or are interrupted (Interrupt).
int g_times = 1;
std::atomic<bool> g_noLinks{false};
std::string g_firstFailed;
std::vector<std::string> g_seen; // the calls counted

#ifdef ZO_WRITE_FAULTS
template <typename F> F real(const char* name)
{
    static_assert(sizeof(F) == sizeof(void*));
    void* symbol = ::dlsym(RTLD_NEXT, name);
    F function;
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

bool countsRenames(WriteFaults::ECalls calls)
{
    return calls == WriteFaults::ECalls::DataAndRenames || calls == WriteFaults::ECalls::All ||
           calls == WriteFaults::ECalls::Everything;
}

bool countsRemovals(WriteFaults::ECalls calls)
{
    return calls == WriteFaults::ECalls::All || calls == WriteFaults::ECalls::Everything;
}

bool under(const char* path) { return path && std::strncmp(path, g_folder.c_str(), g_folder.size()) == 0; }

std::string pathOfDescriptor(int fd) { return FaultPaths::PathOfDescriptor(fd); }

std::string pathAt(int dirfd, const char* path) { return FaultPaths::PathAt(dirfd, path); }

enum class EFault { None, Error, Short, Lost };

// What a call on a descriptor does to the data: writes or syncs it, or reads it.
enum class EKind { Data, Read };

// What happens to a call that counts (or not): errno is its error for
// EFault::Error, else `saved`. `call` names it for FirstFailed().
EFault faultNow(bool counted, int saved, const char* call, const std::string& path, EKind kind = EKind::Data)
{
    errno = saved;
    if (!counted)
        return EFault::None;
    const int n = ++g_counted;
    g_seen.push_back(std::string(call) + ' ' + path);
    const bool inRow =
        (g_mode == WriteFaults::EMode::FailOne || g_mode == WriteFaults::EMode::Interrupt) && n - g_k < g_times;
    if (n < g_k || g_mode == WriteFaults::EMode::Count || (n > g_k && g_mode != WriteFaults::EMode::FullFrom && !inRow))
        return EFault::None;
    const bool writes = std::strncmp(call, "write", 5) == 0 || std::strncmp(call, "pwrite", 6) == 0;
    EFault fault = EFault::Error;
    int error = 0;
    switch (g_mode) {
    case WriteFaults::EMode::FailOne:
        error = EIO;
        break;
    case WriteFaults::EMode::FullFrom:
        // A full drive still gives what it holds: a read that fails there fails as a failing drive's.
        error = kind == EKind::Read ? EIO : ENOSPC;
        break;
    case WriteFaults::EMode::Interrupt:
        error = EINTR;
        break;
    case WriteFaults::EMode::Short:
    case WriteFaults::EMode::Lost:
        if (!writes)
            return EFault::None;
        fault = g_mode == WriteFaults::EMode::Short ? EFault::Short : EFault::Lost;
        break;
    case WriteFaults::EMode::Count:
        return EFault::None;
    }
    if (++g_failed == 1)
        g_firstFailed = std::string(call) + ' ' + path;
    if (fault == EFault::Error)
        errno = error;
    return fault;
}

// What happens to the call `call` on `fd`; errno stays as it was unless it fails.
EFault faultOnDescriptor(int fd, const char* call, EKind kind = EKind::Data)
{
    if (!(kind == EKind::Read ? g_armedReads : g_armedData).load(std::memory_order_acquire))
        return EFault::None;
    const int saved = errno;
    // Reads come all the time from the event loop's pipes and the console:
    // only a regular file is looked up, by the real fstat (the failing looks
    // of driveseams.h are for the program's own).
    if (kind == EKind::Read) {
        static const auto realFstat = real<int (*)(int, struct stat*)>("fstat");
        struct stat st;
        if (realFstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            errno = saved;
            return EFault::None;
        }
    }
    const std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_armed.load()) {
        errno = saved;
        return EFault::None;
    }
    const std::string path = pathOfDescriptor(fd);
    return faultNow(under(path.c_str()), saved, call, path, kind);
}

// The same for a call on the names `from` and `to` (relative to their folder
// descriptors), or on `from` alone for a removal (`to` null); only an error
// happens to these.
bool failsOnPaths(const char* call, int fromFolder, const char* from, int toFolder, const char* to)
{
    if (!g_armed.load(std::memory_order_acquire))
        return false;
    const int saved = errno;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const bool removal = to == nullptr;
    if (!g_armed.load() || !countsRenames(g_calls) || (removal && !countsRemovals(g_calls))) {
        errno = saved;
        return false;
    }
    if (removal)
        return faultNow(under(pathAt(fromFolder, from).c_str()), saved, call, pathAt(fromFolder, from)) ==
               EFault::Error;
    const std::string a = pathAt(fromFolder, from), b = pathAt(toFolder, to);
    const bool counted = under(a.c_str()) || under(b.c_str());
    return faultNow(counted, saved, call, under(b.c_str()) ? b : a) == EFault::Error;
}

// Whether a link of `from` to `to` fails as on a drive without links
// (errno EPERM). The naming of an unnamed temporary file (QSaveFile's) is
// left alone: such a drive has no unnamed files either, and writers that
// make one fall back to a named one there.
bool linkRefused(const char* from, int toFolder, const char* to, int flags = 0)
{
    if (!g_noLinks.load() || !g_armed.load(std::memory_order_acquire))
        return false;
    if ((flags & AT_EMPTY_PATH) || (from && std::strncmp(from, "/proc/self/fd/", 14) == 0))
        return false;
    const int saved = errno;
    const std::lock_guard<std::mutex> lock(g_mutex);
    const bool refused = g_armed.load() && under(pathAt(toFolder, to).c_str());
    errno = refused ? EPERM : saved;
    return refused;
}

// A write of `n` bytes as the fault makes it: -1 for an error, else what the real write gives.
template <typename Write> ssize_t faultyWrite(EFault fault, size_t n, Write&& write)
{
    switch (fault) {
    case EFault::Error:
        return -1;
    case EFault::Lost:
        return ssize_t(n);
    case EFault::Short:
        return write(n > 1 ? n / 2 : n);
    case EFault::None:
        break;
    }
    return write(n);
}

// A read as the fault makes it: -1 for an error, else what the real read gives.
template <typename Read> ssize_t faultyRead(EFault fault, Read&& read) { return fault == EFault::Error ? -1 : read(); }

// Whether a write or sync of `fd` is refused by the folder it lies in (driveseams.h); errno is then its error.
bool refusedByFolder(int fd)
{
    const int error = DriveSeams::Detail::RefusedWrite(fd);
    if (error)
        errno = error;
    return error != 0;
}

// A call that makes the entry `to` (relative to `toFolder`): the hook and the
// refusing folder of driveseams.h see it before the faults here do.
template <typename Call> int makingCall(const char* name, int toFolder, const char* to, Call&& call)
{
    DriveSeams::Detail::CMaking making(name, toFolder, to);
    if (making.refused()) {
        errno = making.refused();
        return -1;
    }
    const int result = call();
    making.done(result == 0);
    return result;
}
#endif
} // namespace

namespace WriteFaults
{
bool Available()
{
#ifdef ZO_WRITE_FAULTS
    return true;
#else
    return false;
#endif
}

void Arm(const QString& folder, EMode mode, int k, ECalls calls, int times)
{
    Disarm();
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_times = times < 1 ? 1 : times;
        g_folder = QFile::encodeName(QDir(folder).absolutePath()).toStdString() + '/';
        g_mode = mode;
        g_k = k;
        g_calls = calls;
        g_counted = 0;
        g_failed = 0;
        g_firstFailed.clear();
        g_seen.clear();
    }
    g_armedData.store(calls != ECalls::Reads, std::memory_order_release);
    g_armedReads.store(calls == ECalls::Reads || calls == ECalls::Everything, std::memory_order_release);
    g_armed.store(true, std::memory_order_release);
}

void Disarm()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_armed.store(false);
    g_armedData.store(false);
    g_armedReads.store(false);
}

void SetNoLinks(bool none) { g_noLinks.store(none); }

int Counted() { return g_counted.load(); }

int Failed() { return g_failed.load(); }

QString FirstFailed()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    return QString::fromStdString(g_firstFailed);
}

QStringList Calls()
{
    const std::lock_guard<std::mutex> lock(g_mutex);
    QStringList calls;
    for (const std::string& call : g_seen)
        calls << QString::fromStdString(call);
    return calls;
}
} // namespace WriteFaults

#ifdef ZO_WRITE_FAULTS
// The replaced functions, each with the declaration of the C library.
extern "C" {
ssize_t write(int fd, const void* buffer, size_t n)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (refusedByFolder(fd))
        return -1;
    return faultyWrite(faultOnDescriptor(fd, "write"), n, [&](size_t m) { return next(fd, buffer, m); });
}

ssize_t pwrite(int fd, const void* buffer, size_t n, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (refusedByFolder(fd))
        return -1;
    return faultyWrite(faultOnDescriptor(fd, "pwrite"), n, [&](size_t m) { return next(fd, buffer, m, offset); });
}

ssize_t pwrite64(int fd, const void* buffer, size_t n, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (refusedByFolder(fd))
        return -1;
    return faultyWrite(faultOnDescriptor(fd, "pwrite64"), n, [&](size_t m) { return next(fd, buffer, m, offset); });
}

ssize_t writev(int fd, const struct iovec* pieces, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (refusedByFolder(fd))
        return -1;
    // Cut short or lost as a whole: the pieces are not split.
    const EFault fault = faultOnDescriptor(fd, "writev");
    return fault == EFault::Error ? -1 : next(fd, pieces, count);
}

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    if (refusedByFolder(fd))
        return -1;
    return faultOnDescriptor(fd, "fsync") == EFault::Error ? -1 : next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    if (refusedByFolder(fd))
        return -1;
    return faultOnDescriptor(fd, "fdatasync") == EFault::Error ? -1 : next(fd);
}

ssize_t read(int fd, void* buffer, size_t n)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t)>("read");
    return faultyRead(faultOnDescriptor(fd, "read", EKind::Read), [&] { return next(fd, buffer, n); });
}

ssize_t pread(int fd, void* buffer, size_t n, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return faultyRead(faultOnDescriptor(fd, "pread", EKind::Read), [&] { return next(fd, buffer, n, offset); });
}

ssize_t pread64(int fd, void* buffer, size_t n, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t, off64_t)>("pread64");
    return faultyRead(faultOnDescriptor(fd, "pread64", EKind::Read), [&] { return next(fd, buffer, n, offset); });
}

ssize_t readv(int fd, const struct iovec* pieces, int count)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int)>("readv");
    return faultyRead(faultOnDescriptor(fd, "readv", EKind::Read), [&] { return next(fd, pieces, count); });
}

ssize_t preadv(int fd, const struct iovec* pieces, int count, off_t offset)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int, off_t)>("preadv");
    return faultyRead(faultOnDescriptor(fd, "preadv", EKind::Read), [&] { return next(fd, pieces, count, offset); });
}

ssize_t preadv64(int fd, const struct iovec* pieces, int count, off64_t offset)
{
    static const auto next = real<ssize_t (*)(int, const struct iovec*, int, off64_t)>("preadv64");
    return faultyRead(faultOnDescriptor(fd, "preadv64", EKind::Read), [&] { return next(fd, pieces, count, offset); });
}

// The forms a build with _FORTIFY_SOURCE calls instead.
ssize_t __read_chk(int fd, void* buffer, size_t n, size_t size)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t, size_t)>("__read_chk");
    return faultyRead(faultOnDescriptor(fd, "read", EKind::Read), [&] { return next(fd, buffer, n, size); });
}

ssize_t __pread_chk(int fd, void* buffer, size_t n, off_t offset, size_t size)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t, off_t, size_t)>("__pread_chk");
    return faultyRead(faultOnDescriptor(fd, "pread", EKind::Read), [&] { return next(fd, buffer, n, offset, size); });
}

ssize_t __pread64_chk(int fd, void* buffer, size_t n, off64_t offset, size_t size)
{
    static const auto next = real<ssize_t (*)(int, void*, size_t, off64_t, size_t)>("__pread64_chk");
    return faultyRead(faultOnDescriptor(fd, "pread64", EKind::Read), [&] { return next(fd, buffer, n, offset, size); });
}

int rename(const char* from, const char* to) noexcept
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return makingCall("rename", AT_FDCWD, to,
                      [&] { return failsOnPaths("rename", AT_FDCWD, from, AT_FDCWD, to) ? -1 : next(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    return makingCall("renameat", toFolder, to, [&] {
        return failsOnPaths("renameat", fromFolder, from, toFolder, to) ? -1 : next(fromFolder, from, toFolder, to);
    });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return makingCall("renameat2", toFolder, to, [&] {
        return failsOnPaths("renameat2", fromFolder, from, toFolder, to) ? -1
                                                                         : next(fromFolder, from, toFolder, to, flags);
    });
}

int link(const char* from, const char* to) noexcept
{
    static const auto next = real<int (*)(const char*, const char*)>("link");
    return makingCall("link", AT_FDCWD, to, [&] {
        if (linkRefused(from, AT_FDCWD, to))
            return -1;
        return failsOnPaths("link", AT_FDCWD, from, AT_FDCWD, to) ? -1 : next(from, to);
    });
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return makingCall("linkat", toFolder, to, [&] {
        if (linkRefused(from, toFolder, to, flags))
            return -1;
        return failsOnPaths("linkat", fromFolder, from, toFolder, to) ? -1
                                                                      : next(fromFolder, from, toFolder, to, flags);
    });
}

int unlink(const char* path) noexcept
{
    static const auto next = real<int (*)(const char*)>("unlink");
    return failsOnPaths("unlink", AT_FDCWD, path, AT_FDCWD, nullptr) ? -1 : next(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, int)>("unlinkat");
    return failsOnPaths("unlinkat", folder, path, AT_FDCWD, nullptr) ? -1 : next(folder, path, flags);
}

int rmdir(const char* path) noexcept
{
    static const auto next = real<int (*)(const char*)>("rmdir");
    return failsOnPaths("rmdir", AT_FDCWD, path, AT_FDCWD, nullptr) ? -1 : next(path);
}
}
#endif

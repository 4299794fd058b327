// The paths the replaced functions of the test programs (writefaults.cpp,
// driveseams.cpp) count calls by: what a descriptor is open on, and a path
// taken relative to a folder descriptor.
#pragma once

#include <climits>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace FaultPaths
{
// What the descriptor `fd` is open on, or the folder it names ("" when unknown).
inline std::string PathOfDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    // The system's own call: the replaced readlink counts its calls by this path.
    const ssize_t n = ::syscall(SYS_readlinkat, AT_FDCWD, link, target, sizeof target - 1);
    if (n <= 0)
        return std::string();
    return std::string(target, size_t(n));
}

// The absolute path of `path` taken relative to the folder descriptor `dirfd`.
inline std::string PathAt(int dirfd, const char* path)
{
    if (!path)
        return std::string();
    if (path[0] == '/')
        return path;
    std::string folder;
    if (dirfd == AT_FDCWD) {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd))
            folder = cwd;
    } else {
        folder = PathOfDescriptor(dirfd);
    }
    return path[0] ? folder + '/' + path : folder;
}
} // namespace FaultPaths

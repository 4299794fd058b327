// Builds with ThreadSanitizer only (every program and test binary of such a
// build links this file): child processes are started through fork(), which
// the sanitizer intercepts and prepares for.
// Qt starts a child process with clone(CLONE_VM | CLONE_VFORK): until its
// exec the child runs in the parent's memory, on the parent thread's state as
// far as the sanitizer can tell. The sanitizer's own clone() does in the child
// what it does after a fork (one thread left, the others' hand-overs dropped),
// and with CLONE_VM it does it to the parent: after the first child it reports
// races in code that has none, and sooner or later crashes. This clone(), in
// the program itself, is found before the sanitizer's: a clone that starts a
// process becomes a fork, the child runs the same function in its own copy of
// memory, and the caller gets what clone() gives (the pid, and the pidfd when
// it asked for one). Threads and anything else go on to the sanitizer's.
#include "VX_tsan.h"

#ifdef VX_TSAN

#include <dlfcn.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>

namespace
{
using CloneFunction = int (*)(int (*)(void*), void*, int, void*, ...);

// A process, not a thread: the flags Qt and GoogleTest start children with.
bool StartsAProcess(int flags)
{
    constexpr int kKnown = CLONE_VM | CLONE_VFORK | CLONE_PIDFD | CSIGNAL;
    return (flags & ~kKnown) == 0;
}
} // namespace

extern "C" int clone(int (*fn)(void*), void* stack, int flags, void* arg, ...)
{
    va_list more;
    va_start(more, arg);
    pid_t* parentTid = va_arg(more, pid_t*);
    void* tls = va_arg(more, void*);
    pid_t* childTid = va_arg(more, pid_t*);
    va_end(more);
    if (!StartsAProcess(flags) || (flags & CSIGNAL) != SIGCHLD) {
        static const auto real = reinterpret_cast<CloneFunction>(dlsym(RTLD_NEXT, "clone"));
        if (!real) {
            errno = ENOSYS;
            return -1;
        }
        return real(fn, stack, flags, arg, parentTid, tls, childTid);
    }
    int pidfd = -1;
    const pid_t pid = fork();
    if (pid == 0) {
        // The child's function execs or reports its failure and returns; the
        // sanitizer's end of process (reports, exit code) belongs to the parent.
        syscall(SYS_exit_group, fn(arg));
    }
    if (pid < 0)
        return -1;
    if (flags & CLONE_PIDFD) {
        // A child that has ended stays a zombie until its parent waits: its pidfd can still be had.
        pidfd = int(syscall(SYS_pidfd_open, pid, 0));
        if (pidfd < 0)
            return -1; // the caller finds no child to wait for; it ends as an orphan's zombie
        *reinterpret_cast<int*>(parentTid) = pidfd;
    }
    return pid;
}

#endif

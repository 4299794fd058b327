// The 64-bit names are replaced one by one below: the plain names must not
// be turned into them.
#undef _FILE_OFFSET_BITS

#include "driveseams.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#ifdef ZO_WRITE_FAULTS
#include "faultpaths.h"

#include <cstdarg>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace
{
// The seams' switches: a call meets a lock only while its seam is set.
std::atomic<bool> g_renumbering{false};
// Like the other on/off switches here, it is read twice: first without a lock, so that a call
// costs next to nothing while no seam is set, then again under the state's mutex, because the seam
// may have been dropped between the two reads.
std::atomic<bool> g_looksFailing{false};
// A bit mask of the kinds of look that count. FailLooks stores it before it sets g_looksFailing
// with release order, so a call that sees the switch with acquire order sees the mask as well.
std::atomic<unsigned> g_lookKinds{0};
std::atomic<bool> g_hooked{false};
std::atomic<bool> g_refusing{false};
std::atomic<bool> g_noLocks{false};
std::atomic<bool> g_locksHooked{false};

// The slash at the end keeps neighbours apart: the prefix "/t/a/" matches "/t/a/x" but not
// "/t/ab/x". A relative folder is resolved against the current directory at the time the seam is
// set, not at the time of a call.
std::string folderPrefix(const QString& folder)
{
    return QFile::encodeName(QDir(folder).absolutePath()).toStdString() + '/';
}

// The seams' state, made at the first use and never destroyed, so that a
// call of another thread during the program's end finds it whole.
struct SRenumbering {
    std::mutex mutex;
    std::string folder; // with a slash at its end
    // What a file is to the drive: its real device, inode and birth time.
    using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint64_t, std::int64_t, std::uint32_t>;
    // One generation lasts until the map is cleared. Within it, a file looked at twice gets the
    // same made-up number both times.
    std::map<Key, std::uint64_t> numbers; // of this generation
    // Never set back, so that no number is handed out twice.
    std::uint64_t handedOut = 0;
    // Counted since the last Renumber. While it is zero, the device numbers are passed on as they
    // are.
    unsigned remounts = 0;
};
// The static pointer is initialised once even if several threads come here together, and the
// object behind it is left allocated on purpose.
SRenumbering& renumbering()
{
    static SRenumbering* const state = new SRenumbering;
    return *state;
}

// Settings and record of the failing looks. The settings stay fixed from one FailLooks to the
// next, while `counted` and `seen` grow with each look that matches.
struct SLooks {
    std::mutex mutex;
    std::string folder;
    // Looks are numbered from 1: `k` is the first that fails and `times` how many fail in a row
    // from there. With k = 3 and times = 2, looks 3 and 4 fail with `error` and look 5 is real
    // again.
    int k = 0, error = 0, times = 0, counted = 0;
    std::vector<std::string> seen;
};
SLooks& looks()
{
    static SLooks* const state = new SLooks;
    return *state;
}

// Three seams share this mutex: the hook and the refusal of making calls, and the two lock
// settings. Each setting has its own folder and switch, so they can be set for different folders
// and dropped one by one.
struct SMaking {
    std::mutex mutex;
    std::string hookFolder;
    // Shared, so that a call can copy the pointer under the mutex and run the hook after releasing
    // it, even if another thread drops or replaces the hook meanwhile.
    std::shared_ptr<const DriveSeams::CallHook> hook;
    std::string refusedFolder;
    int refusal = 0;
    std::string lockless; // the folder whose drive offers no locks
    std::string lockHookFolder;
    std::shared_ptr<const DriveSeams::LockHook> lockHook;
};
SMaking& makingState()
{
    static SMaking* const state = new SMaking;
    return *state;
}

// Sets a hook of the making state for the paths under `folder`, and lets it go.
template <typename Hook>
void setHook(const QString& folder, Hook hook, std::string SMaking::*hookFolder,
             std::shared_ptr<const Hook> SMaking::*slot, std::atomic<bool>& set)
{
    // The prefix and the shared hook are made before the lock is taken, which keeps Qt and the
    // hook's own move out of a mutex that the replaced functions lock too.
    const std::string prefix = folderPrefix(folder);
    std::shared_ptr<const Hook> shared = std::make_shared<const Hook>(std::move(hook));
    SMaking& state = makingState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.*hookFolder = prefix;
    // The hook replaced is let go of outside the lock: its captures may make calls.
    (state.*slot).swap(shared);
    // Set last, when folder and hook are both in place.
    set.store(true, std::memory_order_release);
}

// Locals are destroyed in reverse order, so `old` has to be declared before the lock: the mutex is
// then released first and the hook destroyed after it. A call on another thread that has already
// copied the pointer may still run the hook after this returns.
template <typename Hook> void dropHook(std::shared_ptr<const Hook> SMaking::*slot, std::atomic<bool>& set)
{
    std::shared_ptr<const Hook> old; // let go of outside the lock: its captures may make calls
    SMaking& state = makingState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    set.store(false);
    old.swap(state.*slot);
}

#ifdef ZO_WRITE_FAULTS
// The hook's own calls pass by every seam.
thread_local bool t_inHook = false;

// Far above the numbers real file systems hand out, and below 2^63 for
// those who keep them signed.
constexpr std::uint64_t kMadeUpInodes = 0x7A0000000000ull;
// A device major no real drive has; the made-up minor keeps the real
// device in it, so that two drives stay two.
constexpr unsigned kRemountedMajor = 0x900;

// The folder itself is not under its own prefix: "/t/a" does not begin with "/t/a/". An empty
// folder, as before a seam is first set, matches nothing rather than everything.
bool under(const std::string& folder, const std::string& path)
{
    return !folder.empty() && path.compare(0, folder.size(), folder) == 0;
}

std::string pathOfDescriptor(int fd) { return FaultPaths::PathOfDescriptor(fd); }

std::string pathAt(int dirfd, const char* path) { return FaultPaths::PathAt(dirfd, path); }

// What a look with `flags` sees: an empty path names the descriptor only with AT_EMPTY_PATH.
std::string lookedAt(int dirfd, const char* path, int flags)
{
    // The empty string returned here lies under no folder, so such a look is neither counted nor
    // failed and goes on to the real function.
    if (path && !path[0] && !(flags & AT_EMPTY_PATH))
        return std::string();
    return pathAt(dirfd, path);
}

// Whether the look `call` of the kind `kind` at `path` (as the descriptor
// `dirfd` and `flags` make it) fails; errno is then its error, else as it was.
bool lookFails(unsigned kind, const char* call, int dirfd, const char* path, int flags = 0)
{
    // The kind is tested before the path is worked out, so looks of other kinds are left out of
    // the count and the record altogether.
    if (!g_looksFailing.load(std::memory_order_acquire) || !(g_lookKinds.load() & kind) || t_inHook)
        return false;
    // Finding the path can change errno. It is put back on each way out that does not fail, so the
    // caller sees no trace of the seam.
    const int saved = errno;
    SLooks& state = looks();
    const std::lock_guard<std::mutex> lock(state.mutex);
    // This runs with the mutex held, and the mutex is not recursive: working out the path must not
    // come back through a look that is replaced here, or the thread would wait for itself.
    const std::string seen = lookedAt(dirfd, path, flags);
    if (!g_looksFailing.load() || !under(state.folder, seen)) {
        errno = saved;
        return false;
    }
    // Each matching look is counted and recorded, whether it then fails or not. With k = 0 nothing
    // fails, which makes the seam a mere counter.
    const int n = ++state.counted;
    state.seen.push_back(std::string(call) + ' ' + seen);
    // Written as a difference so that a very large `times` cannot overflow, as k + times could.
    // For k = 2 and times = 3, n = 4 gives 2 < 3 and fails, while n = 5 gives 3 < 3 and passes.
    const bool fails = state.k > 0 && n >= state.k && n - state.k < state.times;
    errno = fails ? state.error : saved;
    return fails;
}

// An empty path together with AT_EMPTY_PATH makes lookedAt name the descriptor itself, so looks by
// descriptor share one count and one folder test with looks by path.
bool fdLookFails(unsigned kind, const char* call, int fd) { return lookFails(kind, call, fd, "", AT_EMPTY_PATH); }

// A successful statx of `path` as the renumbering drive answers it.
void renumber(int dirfd, const char* path, int flags, struct statx* buffer)
{
    // The caller has to have a successful answer in `buffer` already, asked for with the inode and
    // the birth time, since the key below is read from it.
    if (!g_renumbering.load(std::memory_order_acquire) || t_inHook)
        return;
    const int saved = errno;
    SRenumbering& state = renumbering();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (g_renumbering.load() && under(state.folder, lookedAt(dirfd, path, flags))) {
        // Not every file system reports a birth time. Without one, zeros go into the key and the
        // device and inode alone tell files apart.
        const bool born = buffer->stx_mask & STATX_BTIME;
        // The birth time tells a new file from a deleted one whose inode number the file system
        // has given out again: the two keys differ, so the new file gets a number of its own.
        const SRenumbering::Key key{buffer->stx_dev_major, buffer->stx_dev_minor, buffer->stx_ino,
                                    born ? buffer->stx_btime.tv_sec : 0, born ? buffer->stx_btime.tv_nsec : 0};
        auto found = state.numbers.find(key);
        // A file not yet seen in this generation takes the next number. The first one ever is
        // 0x7A0000000001, the second 0x7A0000000002.
        if (found == state.numbers.end())
            found = state.numbers.emplace(key, kMadeUpInodes + ++state.handedOut).first;
        buffer->stx_ino = found->second;
        // The inode is marked as given, and the birth time is taken out of both mask and buffer. A
        // caller therefore cannot use it to recognise a file whose number has changed.
        buffer->stx_mask = (buffer->stx_mask | STATX_INO) & ~unsigned(STATX_BTIME);
        buffer->stx_btime = {};
        if (state.remounts > 0) {
            // The minor has to be made before the next line overwrites the real major. Device 8:1
            // becomes minor (8 << 20) | 1 = 0x800001, under major 0x901 after the first remount
            // and 0x902 after the second.
            buffer->stx_dev_minor = (buffer->stx_dev_major << 20) | (buffer->stx_dev_minor & 0xfffff);
            buffer->stx_dev_major = kRemountedMajor + state.remounts;
        }
    }
    errno = saved;
}

// The flag belongs to the thread, so file calls made inside the hook go straight to the real
// functions, while other threads still meet the seams. Without it, a hook that creates a file in
// its own folder would call itself without end.
int runHook(const DriveSeams::CallHook& hook, const char* call, const std::string& path, bool after)
{
    t_inHook = true;
    const int answer = hook(QString::fromLatin1(call), QFile::decodeName(QByteArray::fromStdString(path)), after);
    t_inHook = false;
    return answer;
}

// RTLD_NEXT looks past this program's own definition to the next one in the search order, which is
// the function being replaced. A plain call by name would land in the replacement again. Each
// caller keeps the result in a static, so the search is done once per function.
template <typename F> F real(const char* name)
{
    // dlsym returns an object pointer, and its bytes are copied into the function pointer. That
    // only works while both have the same size.
    static_assert(sizeof(F) == sizeof(void*));
    void* symbol = ::dlsym(RTLD_NEXT, name);
    F function;
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}
#endif
} // namespace

namespace DriveSeams
{
// Without ZO_WRITE_FAULTS the setters below still store their settings, but no function is
// replaced and nothing acts on them. A test that relies on a seam has to ask here first.
bool Available()
{
#ifdef ZO_WRITE_FAULTS
    return true;
#else
    return false;
#endif
}

// Starts over for a new folder: old numbers and remounts are forgotten, but the counter of numbers
// handed out runs on. A file seen before a second Renumber thus comes back with a different
// number.
void Renumber(const QString& folder)
{
    const std::string prefix = folderPrefix(folder);
    SRenumbering& state = renumbering();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.folder = prefix;
    state.numbers.clear();
    state.remounts = 0;
    g_renumbering.store(true, std::memory_order_release);
}

// The seam stays set, and the same files get new inode numbers at their next look. If three
// numbers have been handed out, a file that had the first now gets the fourth. The device stays as
// it was.
void DropCaches()
{
    SRenumbering& state = renumbering();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.numbers.clear();
}

// Goes further than DropCaches: the files under the folder also change their device number, and
// with each further remount once more.
void Remount()
{
    SRenumbering& state = renumbering();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.numbers.clear();
    ++state.remounts;
}

// The real numbers show again from the next statx on. The count of remounts is left alone, since
// Renumber sets it back.
void StopRenumbering()
{
    SRenumbering& state = renumbering();
    const std::lock_guard<std::mutex> lock(state.mutex);
    g_renumbering.store(false);
    state.numbers.clear();
}

// Each call begins a new count and an empty record, so the looks of one run do not shift the `k`
// of the next.
void FailLooks(const QString& folder, int k, int error, int times, unsigned kinds)
{
    const std::string prefix = folderPrefix(folder);
    SLooks& state = looks();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.folder = prefix;
    state.k = k;
    state.error = error;
    state.times = times;
    state.counted = 0;
    state.seen.clear();
    g_lookKinds.store(kinds);
    g_looksFailing.store(true, std::memory_order_release);
}

// Only the switch is cleared. The count and the record remain, so a test can stop the seam first
// and read them afterwards, undisturbed by its own looks.
void StopFailingLooks()
{
    const std::lock_guard<std::mutex> lock(looks().mutex);
    g_looksFailing.store(false);
}

// Counts the looks of the chosen kinds under the folder since the last FailLooks, the failed ones
// included.
int LooksCounted()
{
    const std::lock_guard<std::mutex> lock(looks().mutex);
    return looks().counted;
}

// Entries have the form "stat64 /t/a/x": the name of the function called, a space, and the path it
// looked at, in the order of the calls. The list is a copy, so later looks do not change it.
QStringList Looks()
{
    const std::lock_guard<std::mutex> lock(looks().mutex);
    QStringList seen;
    for (const std::string& look : looks().seen)
        seen << QFile::decodeName(QByteArray::fromStdString(look));
    return seen;
}

// The hook runs before each making call under the folder, where an answer other than 0 refuses the
// call with that errno, and once more after a call that succeeded. A second hook replaces the
// first.
void HookMakingCalls(const QString& folder, CallHook hook)
{
    setHook(folder, std::move(hook), &SMaking::hookFolder, &SMaking::hook, g_hooked);
}

void Unhook() { dropHook(&SMaking::hook, g_hooked); }

// One setting with two users: CMaking refuses the making calls under the folder with `error`, and
// RefusedWrite reports the same value for descriptors of files there. An `error` of 0 refuses
// nothing.
void RefuseWritesIn(const QString& folder, int error)
{
    const std::string prefix = folderPrefix(folder);
    SMaking& state = makingState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.refusedFolder = prefix;
    state.refusal = error;
    g_refusing.store(true, std::memory_order_release);
}

void StopRefusing()
{
    const std::lock_guard<std::mutex> lock(makingState().mutex);
    g_refusing.store(false);
}

// Each flock on a file under the folder then fails with ENOLCK without reaching the real one.
void OfferNoLocksIn(const QString& folder)
{
    const std::string prefix = folderPrefix(folder);
    SMaking& state = makingState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.lockless = prefix;
    g_noLocks.store(true, std::memory_order_release);
}

void StopOfferingNoLocks()
{
    const std::lock_guard<std::mutex> lock(makingState().mutex);
    g_noLocks.store(false);
}

// This hook watches and cannot refuse: it runs before and after the real flock, and its result is
// not used. It is separate from the hook of the making calls and may cover another folder.
void HookLocks(const QString& folder, LockHook hook)
{
    setHook(folder, std::move(hook), &SMaking::lockHookFolder, &SMaking::lockHook, g_locksHooked);
}

void UnhookLocks() { dropHook(&SMaking::lockHook, g_locksHooked); }

namespace Detail
{
// All decisions fall here, before the real call is made. The hook is asked first, then the
// folder's refusal applies. The caller has to read refused() before it goes on.
CMaking::CMaking(const char* call, int dirfd, const char* path, bool unnamed) : m_pCall(call)
{
#ifdef ZO_WRITE_FAULTS
    if (t_inHook || (!g_hooked.load(std::memory_order_acquire) && !g_refusing.load(std::memory_order_acquire)))
        return;
    const int saved = errno;
    std::string made = pathAt(dirfd, path);
    // mkdir accepts "/t/a/x/", but the hook should get "/t/a/x". It also means that making the
    // watched folder itself does not count as making something inside it. The size test keeps a
    // lone "/" from becoming empty.
    while (made.size() > 1 && made.back() == '/')
        made.pop_back();
    // An unnamed file is made in the folder itself.
    const std::string inside = unnamed ? made + '/' : made;
    // Hook and refusal are copied out under the mutex and used after it is released. The hook may
    // therefore set or drop seams itself, which locks the same mutex.
    std::shared_ptr<const CallHook> hook;
    int refusal = 0;
    {
        SMaking& state = makingState();
        const std::lock_guard<std::mutex> lock(state.mutex);
        if (g_hooked.load() && under(state.hookFolder, inside))
            hook = state.hook;
        if (g_refusing.load() && under(state.refusedFolder, inside))
            refusal = state.refusal;
    }
    if (hook) {
        // An answer other than 0 becomes the errno of the refused call and wins over the folder's
        // refusal. m_Hook stays unset, so there is no second run.
        if (const int answer = runHook(*hook, call, made, false)) {
            m_iRefused = answer;
            errno = saved;
            return;
        }
        // Kept for done(), so that the hook that saw the beginning of the call also sees its end,
        // even if it has been unhooked or replaced in between.
        m_Hook = std::move(hook);
        m_sPath = std::move(made);
    }
    // Where a hook and a refusal both cover the path, the hook has already had its first run by
    // now, but gets no second one because the real call is not made.
    m_iRefused = refusal;
    errno = saved;
#else
    (void)dirfd;
    (void)path;
    (void)unnamed;
#endif
}

// A failed call gives the hook no second run. errno is kept because the making call has already
// returned its result and its caller may still read it.
void CMaking::done(bool succeeded)
{
#ifdef ZO_WRITE_FAULTS
    if (!m_Hook || !succeeded)
        return;
    const int saved = errno;
    // The answer is ignored: the thing has been made and can no longer be refused.
    runHook(*m_Hook, m_pCall, m_sPath, true);
    errno = saved;
#else
    (void)succeeded;
#endif
}

// Returns the errno that a write to `fd` is to fail with, or 0 to let it go ahead. The file is
// found through the descriptor, so one opened before RefuseWritesIn was called is refused too.
int RefusedWrite(int fd)
{
#ifdef ZO_WRITE_FAULTS
    if (!g_refusing.load(std::memory_order_acquire) || t_inHook)
        return 0;
    const int saved = errno;
    const std::string path = pathOfDescriptor(fd);
    SMaking& state = makingState();
    const std::lock_guard<std::mutex> lock(state.mutex);
    const int refusal = g_refusing.load() && under(state.refusedFolder, path) ? state.refusal : 0;
    errno = saved;
    return refusal;
#else
    (void)fd;
    return 0;
#endif
}
} // namespace Detail
} // namespace DriveSeams

#ifdef ZO_WRITE_FAULTS
namespace
{
// Whether an open with `flags` makes something: a named file or an unnamed one.
bool makes(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

// A call that makes `path` (relative to `dirfd`), done by `make` unless the
// seams refuse it; -1 then, with their errno.
template <typename Make> auto making(const char* call, int dirfd, const char* path, Make&& make, bool unnamed = false)
{
    // Lives across the real call, as it carries the hook and the path from the first run to the
    // second.
    DriveSeams::Detail::CMaking seams(call, dirfd, path, unnamed);
    if (seams.refused()) {
        errno = seams.refused();
        return decltype(make())(-1);
    }
    const auto result = make();
    // Zero or more means success for both sorts of call that come here: those that return a
    // descriptor and those that return 0.
    seams.done(result >= 0);
    return result;
}

// An open: one with O_CREAT or O_TMPFILE meets the seams of the making
// calls; any other the failing looks of the kind Open, and one of a folder
// or only to look (O_DIRECTORY, O_PATH) those of the kind FolderOpen too.
template <typename Open> int opening(const char* call, int dirfd, const char* path, int flags, Open&& open)
{
    // O_CREAT counts as making even when the file already exists, since only the flags are
    // examined.
    if (!makes(flags)) {
        // With both kinds chosen, an open of a folder that passes here is counted a second time by
        // the test below. For a `k` that falls on such an open, both entries matter.
        if ((flags & (O_DIRECTORY | O_PATH)) && lookFails(DriveSeams::FolderOpen, call, dirfd, path))
            return -1;
        return lookFails(DriveSeams::Open, call, dirfd, path) ? -1 : open();
    }
    // On Linux O_TMPFILE contains the bit of O_DIRECTORY, so the whole value is compared. A test
    // for any common bit would take a plain open of a folder for an unnamed file.
    return making(call, dirfd, path, open, (flags & O_TMPFILE) == O_TMPFILE);
}

// The mode that an open with `flags` takes as its third argument.
#define ZO_OPEN_MODE(flags)                                                                                            \
    mode_t mode = 0;                                                                                                   \
    if (makes(flags)) {                                                                                                \
        va_list arguments;                                                                                             \
        va_start(arguments, flags);                                                                                    \
        mode = va_arg(arguments, mode_t);                                                                              \
        va_end(arguments);                                                                                             \
    }

// A look: fails as the seams say, or is the real one.
template <typename Look> int looking(bool fails, Look&& look) { return fails ? -1 : look(); }
} // namespace

// The C library's own names of the looks before version 2.33, which
// libraries built against an older one still call; no header declares them.
extern "C" {
// `version` tells the C library which layout of the struct the caller was built with. The
// replacements hand it on untouched.
int __xstat(int version, const char* path, struct stat* buffer) noexcept;
int __xstat64(int version, const char* path, struct stat64* buffer) noexcept;
int __lxstat(int version, const char* path, struct stat* buffer) noexcept;
int __lxstat64(int version, const char* path, struct stat64* buffer) noexcept;
int __fxstat(int version, int fd, struct stat* buffer) noexcept;
int __fxstat64(int version, int fd, struct stat64* buffer) noexcept;
int __fxstatat(int version, int dirfd, const char* path, struct stat* buffer, int flags) noexcept;
int __fxstatat64(int version, int dirfd, const char* path, struct stat64* buffer, int flags) noexcept;
int __xmknod(int version, const char* path, mode_t mode, dev_t* device) noexcept;
int __xmknodat(int version, int dirfd, const char* path, mode_t mode, dev_t* device) noexcept;
// The checked forms of the opens that a build with _FORTIFY_SOURCE calls.
int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int dirfd, const char* path, int flags);
int __openat64_2(int dirfd, const char* path, int flags);
}

// The replaced functions, each with the declaration of the C library.
extern "C" {
// The only look that is renumbered. It first gives the failing looks their chance, so a look that
// fails is never given a made-up number.
int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* buffer) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    if (lookFails(DriveSeams::Statx, "statx", dirfd, path, flags))
        return -1;
    // Without renumbering the caller's mask goes through unchanged, and the file system is asked
    // for nothing extra.
    if (!g_renumbering.load(std::memory_order_acquire))
        return next(dirfd, path, flags, mask, buffer);
    // The birth time too, for a file's identity below it.
    const int result = next(dirfd, path, flags, mask | STATX_INO | STATX_BTIME, buffer);
    if (result == 0)
        renumber(dirfd, path, flags, buffer);
    return result;
}

// This and the other stat calls can be made to fail but are not renumbered. While Renumber is set,
// stat reports the real inode of a file for which statx reports a made-up one.
int stat(const char* path, struct stat* buffer) noexcept
{
    static const auto next = real<int (*)(const char*, struct stat*)>("stat");
    return looking(lookFails(DriveSeams::Stat, "stat", AT_FDCWD, path), [&] { return next(path, buffer); });
}

int stat64(const char* path, struct stat64* buffer) noexcept
{
    static const auto next = real<int (*)(const char*, struct stat64*)>("stat64");
    return looking(lookFails(DriveSeams::Stat, "stat64", AT_FDCWD, path), [&] { return next(path, buffer); });
}

int lstat(const char* path, struct stat* buffer) noexcept
{
    static const auto next = real<int (*)(const char*, struct stat*)>("lstat");
    return looking(lookFails(DriveSeams::Lstat, "lstat", AT_FDCWD, path), [&] { return next(path, buffer); });
}

int lstat64(const char* path, struct stat64* buffer) noexcept
{
    static const auto next = real<int (*)(const char*, struct stat64*)>("lstat64");
    return looking(lookFails(DriveSeams::Lstat, "lstat64", AT_FDCWD, path), [&] { return next(path, buffer); });
}

// `flags` goes to the seam as well, since AT_EMPTY_PATH decides whether an empty path means the
// descriptor or nothing.
int fstatat(int dirfd, const char* path, struct stat* buffer, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return looking(lookFails(DriveSeams::Fstatat, "fstatat", dirfd, path, flags),
                   [&] { return next(dirfd, path, buffer, flags); });
}

int fstatat64(int dirfd, const char* path, struct stat64* buffer, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    return looking(lookFails(DriveSeams::Fstatat, "fstatat64", dirfd, path, flags),
                   [&] { return next(dirfd, path, buffer, flags); });
}

int fstat(int fd, struct stat* buffer) noexcept
{
    static const auto next = real<int (*)(int, struct stat*)>("fstat");
    return looking(fdLookFails(DriveSeams::Fstat, "fstat", fd), [&] { return next(fd, buffer); });
}

int fstat64(int fd, struct stat64* buffer) noexcept
{
    static const auto next = real<int (*)(int, struct stat64*)>("fstat64");
    return looking(fdLookFails(DriveSeams::Fstat, "fstat64", fd), [&] { return next(fd, buffer); });
}

// access, euidaccess, eaccess and faccessat share one kind, and so one count. The record still
// tells them apart by name.
int access(const char* path, int mode) noexcept
{
    static const auto next = real<int (*)(const char*, int)>("access");
    return looking(lookFails(DriveSeams::Access, "access", AT_FDCWD, path), [&] { return next(path, mode); });
}

int euidaccess(const char* path, int mode) noexcept
{
    static const auto next = real<int (*)(const char*, int)>("euidaccess");
    return looking(lookFails(DriveSeams::Access, "euidaccess", AT_FDCWD, path), [&] { return next(path, mode); });
}

int eaccess(const char* path, int mode) noexcept
{
    static const auto next = real<int (*)(const char*, int)>("eaccess");
    return looking(lookFails(DriveSeams::Access, "eaccess", AT_FDCWD, path), [&] { return next(path, mode); });
}

int faccessat(int dirfd, const char* path, int mode, int flags) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, int)>("faccessat");
    return looking(lookFails(DriveSeams::Access, "faccessat", dirfd, path, flags),
                   [&] { return next(dirfd, path, mode, flags); });
}

// Counted as the same kind as stat, so a test need not know which of the two names a library
// calls.
int __xstat(int version, const char* path, struct stat* buffer) noexcept
{
    static const auto next = real<int (*)(int, const char*, struct stat*)>("__xstat");
    return looking(lookFails(DriveSeams::Stat, "__xstat", AT_FDCWD, path), [&] { return next(version, path, buffer); });
}

int __xstat64(int version, const char* path, struct stat64* buffer) noexcept
{
    static const auto next = real<int (*)(int, const char*, struct stat64*)>("__xstat64");
    return looking(lookFails(DriveSeams::Stat, "__xstat64", AT_FDCWD, path),
                   [&] { return next(version, path, buffer); });
}

int __lxstat(int version, const char* path, struct stat* buffer) noexcept
{
    static const auto next = real<int (*)(int, const char*, struct stat*)>("__lxstat");
    return looking(lookFails(DriveSeams::Lstat, "__lxstat", AT_FDCWD, path),
                   [&] { return next(version, path, buffer); });
}

int __lxstat64(int version, const char* path, struct stat64* buffer) noexcept
{
    static const auto next = real<int (*)(int, const char*, struct stat64*)>("__lxstat64");
    return looking(lookFails(DriveSeams::Lstat, "__lxstat64", AT_FDCWD, path),
                   [&] { return next(version, path, buffer); });
}

int __fxstat(int version, int fd, struct stat* buffer) noexcept
{
    static const auto next = real<int (*)(int, int, struct stat*)>("__fxstat");
    return looking(fdLookFails(DriveSeams::Fstat, "__fxstat", fd), [&] { return next(version, fd, buffer); });
}

int __fxstat64(int version, int fd, struct stat64* buffer) noexcept
{
    static const auto next = real<int (*)(int, int, struct stat64*)>("__fxstat64");
    return looking(fdLookFails(DriveSeams::Fstat, "__fxstat64", fd), [&] { return next(version, fd, buffer); });
}

int __fxstatat(int version, int dirfd, const char* path, struct stat* buffer, int flags) noexcept
{
    static const auto next = real<int (*)(int, int, const char*, struct stat*, int)>("__fxstatat");
    return looking(lookFails(DriveSeams::Fstatat, "__fxstatat", dirfd, path, flags),
                   [&] { return next(version, dirfd, path, buffer, flags); });
}

int __fxstatat64(int version, int dirfd, const char* path, struct stat64* buffer, int flags) noexcept
{
    static const auto next = real<int (*)(int, int, const char*, struct stat64*, int)>("__fxstatat64");
    return looking(lookFails(DriveSeams::Fstatat, "__fxstatat64", dirfd, path, flags),
                   [&] { return next(version, dirfd, path, buffer, flags); });
}

ssize_t readlink(const char* path, char* buffer, size_t size) noexcept
{
    static const auto next = real<ssize_t (*)(const char*, char*, size_t)>("readlink");
    // Written out rather than passed through `looking`, which returns int: the length returned
    // here is an ssize_t.
    if (lookFails(DriveSeams::Readlink, "readlink", AT_FDCWD, path))
        return -1;
    return next(path, buffer, size);
}

ssize_t readlinkat(int dirfd, const char* path, char* buffer, size_t size) noexcept
{
    static const auto next = real<ssize_t (*)(int, const char*, char*, size_t)>("readlinkat");
    if (lookFails(DriveSeams::Readlink, "readlinkat", dirfd, path))
        return -1;
    return next(dirfd, path, buffer, size);
}

// A folder's read counts by the folder it reads; the descriptor's path is
// only looked up while the seam is set.
struct dirent* readdir(DIR* dir)
{
    static const auto next = real<struct dirent* (*)(DIR*)>("readdir");
    // Each call counts as one look, the one that finds the end of the folder included. A null
    // result means the end as well as an error, and only the errno set by the failing look tells
    // the caller which it is.
    if (g_looksFailing.load(std::memory_order_acquire) && fdLookFails(DriveSeams::ReadFolder, "readdir", ::dirfd(dir)))
        return nullptr;
    return next(dir);
}

struct dirent64* readdir64(DIR* dir)
{
    static const auto next = real<struct dirent64* (*)(DIR*)>("readdir64");
    if (g_looksFailing.load(std::memory_order_acquire) &&
        fdLookFails(DriveSeams::ReadFolder, "readdir64", ::dirfd(dir)))
        return nullptr;
    return next(dir);
}

int open(const char* path, int flags, ...)
{
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    // The third argument may only be read when the flags call for it, because other callers do not
    // pass one. For those, `mode` stays 0 and the real open ignores it.
    ZO_OPEN_MODE(flags)
    return opening("open", AT_FDCWD, path, flags, [&] { return next(path, flags, mode); });
}

int open64(const char* path, int flags, ...)
{
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    ZO_OPEN_MODE(flags)
    return opening("open64", AT_FDCWD, path, flags, [&] { return next(path, flags, mode); });
}

int openat(int dirfd, const char* path, int flags, ...)
{
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    ZO_OPEN_MODE(flags)
    return opening("openat", dirfd, path, flags, [&] { return next(dirfd, path, flags, mode); });
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat64");
    ZO_OPEN_MODE(flags)
    return opening("openat64", dirfd, path, flags, [&] { return next(dirfd, path, flags, mode); });
}

// Has no mode argument to fetch, so the flags alone go to the seams and to the real function.
int __open_2(const char* path, int flags)
{
    static const auto next = real<int (*)(const char*, int)>("__open_2");
    return opening("__open_2", AT_FDCWD, path, flags, [&] { return next(path, flags); });
}

int __open64_2(const char* path, int flags)
{
    static const auto next = real<int (*)(const char*, int)>("__open64_2");
    return opening("__open64_2", AT_FDCWD, path, flags, [&] { return next(path, flags); });
}

int __openat_2(int dirfd, const char* path, int flags)
{
    static const auto next = real<int (*)(int, const char*, int)>("__openat_2");
    return opening("__openat_2", dirfd, path, flags, [&] { return next(dirfd, path, flags); });
}

int __openat64_2(int dirfd, const char* path, int flags)
{
    static const auto next = real<int (*)(int, const char*, int)>("__openat64_2");
    return opening("__openat64_2", dirfd, path, flags, [&] { return next(dirfd, path, flags); });
}

// Needs no look at flags: creat always implies O_CREAT. Emptying an existing file with it meets
// the seams too.
int creat(const char* path, mode_t mode)
{
    static const auto next = real<int (*)(const char*, mode_t)>("creat");
    return making("creat", AT_FDCWD, path, [&] { return next(path, mode); });
}

int creat64(const char* path, mode_t mode)
{
    static const auto next = real<int (*)(const char*, mode_t)>("creat64");
    return making("creat64", AT_FDCWD, path, [&] { return next(path, mode); });
}

// The declaration has to match the C library's, noexcept included. An exception that leaves a hook
// here would therefore end the program.
int mkdir(const char* path, mode_t mode) noexcept
{
    static const auto next = real<int (*)(const char*, mode_t)>("mkdir");
    return making("mkdir", AT_FDCWD, path, [&] { return next(path, mode); });
}

int mkdirat(int dirfd, const char* path, mode_t mode) noexcept
{
    static const auto next = real<int (*)(int, const char*, mode_t)>("mkdirat");
    return making("mkdirat", dirfd, path, [&] { return next(dirfd, path, mode); });
}

// Only `path` is made and tested against the folders. `target` is just the text stored in the link
// and may lie anywhere.
int symlink(const char* target, const char* path) noexcept
{
    static const auto next = real<int (*)(const char*, const char*)>("symlink");
    return making("symlink", AT_FDCWD, path, [&] { return next(target, path); });
}

int symlinkat(const char* target, int dirfd, const char* path) noexcept
{
    static const auto next = real<int (*)(const char*, int, const char*)>("symlinkat");
    return making("symlinkat", dirfd, path, [&] { return next(target, dirfd, path); });
}

int flock(int fd, int operation) noexcept
{
    static const auto next = real<int (*)(int, int)>("flock");
    if (t_inHook || (!g_noLocks.load(std::memory_order_acquire) && !g_locksHooked.load(std::memory_order_acquire)))
        return next(fd, operation);
    const std::string path = pathOfDescriptor(fd);
    std::shared_ptr<const DriveSeams::LockHook> hook;
    {
        SMaking& state = makingState();
        const std::lock_guard<std::mutex> lock(state.mutex);
        // Comes before the hook, so a folder covered by both settings fails without the hook being
        // run. The operation is not examined: an unlock fails just as a lock does.
        if (g_noLocks.load() && under(state.lockless, path)) {
            errno = ENOLCK;
            return -1;
        }
        if (g_locksHooked.load() && under(state.lockHookFolder, path))
            hook = state.lockHook;
    }
    if (!hook)
        return next(fd, operation);
    const QString named = QFile::decodeName(QByteArray::fromStdString(path));
    // Keeps errno around both runs. After a failed flock the caller still reads why it failed, for
    // example EWOULDBLOCK, whatever the hook's own calls have done to it.
    const auto run = [&](bool after, bool taken) {
        const int saved = errno;
        t_inHook = true;
        (*hook)(named, operation, after, taken);
        t_inHook = false;
        errno = saved;
    };
    run(false, false);
    // The state's mutex is no longer held here. A real flock may wait until another thread gives
    // up its lock, and that thread's flock needs the mutex to get through.
    const int result = next(fd, operation);
    // `taken` only says that the call succeeded. It is true after a successful LOCK_UN as well, so
    // the hook has to look at the operation.
    run(true, result == 0);
    return result;
}

int mknod(const char* path, mode_t mode, dev_t device) noexcept
{
    static const auto next = real<int (*)(const char*, mode_t, dev_t)>("mknod");
    return making("mknod", AT_FDCWD, path, [&] { return next(path, mode, device); });
}

int mknodat(int dirfd, const char* path, mode_t mode, dev_t device) noexcept
{
    static const auto next = real<int (*)(int, const char*, mode_t, dev_t)>("mknodat");
    return making("mknodat", dirfd, path, [&] { return next(dirfd, path, mode, device); });
}

// The older form passes the device by pointer. The pointer is handed on as it came, since the
// seams look only at the path.
int __xmknod(int version, const char* path, mode_t mode, dev_t* device) noexcept
{
    static const auto next = real<int (*)(int, const char*, mode_t, dev_t*)>("__xmknod");
    return making("__xmknod", AT_FDCWD, path, [&] { return next(version, path, mode, device); });
}

int __xmknodat(int version, int dirfd, const char* path, mode_t mode, dev_t* device) noexcept
{
    static const auto next = real<int (*)(int, int, const char*, mode_t, dev_t*)>("__xmknodat");
    return making("__xmknodat", dirfd, path, [&] { return next(version, dirfd, path, mode, device); });
}
}
#endif

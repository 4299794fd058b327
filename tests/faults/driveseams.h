// Drives that tests cannot have for real, without root and without a volume:
// a camera card whose inode numbers are made up anew, a drive that refuses a
// look at a file, a drive pulled in the midst of a save, a folder that
// refuses writes. The system's look (statx, stat, lstat, fstatat, fstat,
// access, the open of a folder) and making (open with O_CREAT or O_TMPFILE,
// mkdir, rename, link, symlink, mknod) functions are replaced in the test program, beside the
// write, read and rename functions of writefaults.h, by ones that pass every
// call on unless a test sets a seam. Each seam is set for one folder (its
// absolute path) and sees only paths under it, the folder itself not
// included (but an unnamed file made in it); a descriptor counts by what
// /proc/self/fd says it is open on. An unset seam costs a call one atomic
// load.
//
// Not built with the sanitizers, which replace these functions themselves:
// Available() then says false.
#pragma once

#include <QString>
#include <QStringList>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace DriveSeams
{
// Whether the functions are replaced in this program.
bool Available();

// A FAT32 or exFAT drive keeps no inode numbers: its driver makes one up when
// it first looks at a file, again after the system dropped its caches or the
// drive was mounted anew, and it gives no birth time. While set, every statx
// of a path under `folder` that succeeds (through a folder descriptor, or of
// a descriptor open under it with AT_EMPTY_PATH, too) reports a made-up inode
// number and no STATX_BTIME. In one generation a file keeps its number and
// no two files share one; the numbers lie far above real ones, so that they
// never meet one by chance. stat, lstat, fstatat and fstat are left alone: an
// open file keeps its number on such a drive too.
void Renumber(const QString& folder);
// A new generation: every file gets a number it never had.
void DropCaches();
// The same, and statx reports another device for the paths under the folder.
void Remount();
void StopRenumbering();

// The kinds of look, or-ed together. Each stands for every name the C
// library has for it (the 64-bit ones and the old __xstat family).
enum ELooks : unsigned {
    Statx = 1u << 0,   // the identity look, with the birth time (QFileInfo's too)
    Stat = 1u << 1,    // stat
    Lstat = 1u << 2,   // lstat
    Fstatat = 1u << 3, // fstatat
    Fstat = 1u << 4,   // fstat of a descriptor open under the folder
    Access = 1u << 5,  // access, faccessat, euidaccess: QFileInfo::exists asks so
    AllLooks = Statx | Stat | Lstat | Fstatat | Fstat | Access,
    Readlink = 1u << 6,   // readlink, readlinkat: whether a name is a link, and where it leads
    ReadFolder = 1u << 7, // readdir of a folder under the folder (the folder's entries; Qt's listings too)
    EveryLook = AllLooks | Readlink | ReadFolder,
    // An open with O_DIRECTORY or O_PATH that makes nothing: a folder opened
    // to work in it or to be held, anything opened only to look at it. Not
    // among EveryLook, whose counts the tests of the other looks go by.
    FolderOpen = 1u << 8,
    // An open that makes nothing (no O_CREAT, no O_TMPFILE): a file opened to
    // be read, a folder opened to work in. EACCES here is a file the user may
    // not read, which the tests cannot make with permissions: they run as root.
    Open = 1u << 9,
};

// A drive that does not answer a look: counts the looks of the kinds
// `looks` at paths under `folder`; the k-th (from 1) and the `times - 1`
// after it fail with `error` (EIO, ESTALE, ENOTCONN, EINTR...) and do
// nothing else. A folder read that fails ends the listing early (readdir
// gives null with errno set); the next readdir of it goes on.
// INT_MAX `times`: every look from the k-th on; k = 0: count only.
void FailLooks(const QString& folder, int k, int error, int times = 1, unsigned looks = AllLooks);
void StopFailingLooks();
// The looks counted since FailLooks, and each as "<function> <path>".
int LooksCounted();
QStringList Looks();

// Called before (after false) and after (after true, only when it
// succeeded) every call that makes an entry under the folder: `call` is the
// function's name, `path` the absolute path of what it makes (a rename's or
// a link's target, an unnamed file's folder). Before the call, a non-zero
// errno makes the call fail with it, doing nothing; after, the result is not
// looked at. The hook runs with no lock of the seams held and may make,
// rename and remove files itself (pull the drive, put it back): its own
// calls pass by every seam here (not those of writefaults.h) and do not
// reach it again.
using CallHook = std::function<int(const QString& call, const QString& path, bool after)>;
void HookMakingCalls(const QString& folder, CallHook hook);
void Unhook();

// A full or read-only drive (ENOSPC, EROFS): every making call under
// `folder` fails with `error`, and so does every write and sync of a
// descriptor open under it. Independent of the other seams. (The tests run
// as root: permissions cannot make a folder refuse anything.)
void RefuseWritesIn(const QString& folder, int error);
void StopRefusing();
// A drive without locks (some network drives): every flock of a descriptor
// open under `folder` fails with ENOLCK. Independent of the other seams.
void OfferNoLocksIn(const QString& folder);
void StopOfferingNoLocks();

// A drive that answers locks slowly: called before (after false) and after
// (after true, `taken` whether it was given) every flock of a descriptor
// open under `folder`, with the path it is open on, on the thread that asks
// for the lock. The hook may hold that thread as long as it likes; it runs
// with no lock of the seams held, and its own calls pass by every seam here.
// Independent of the other seams (a drive without locks answers no lock).
using LockHook = std::function<void(const QString& path, int operation, bool after, bool taken)>;
void HookLocks(const QString& folder, LockHook hook);
void UnhookLocks();

// Each seam for the lifetime of the object.
class CRenumbered
{
public:
    explicit CRenumbered(const QString& folder) { Renumber(folder); }
    ~CRenumbered() { StopRenumbering(); }
    CRenumbered(const CRenumbered&) = delete;
    CRenumbered& operator=(const CRenumbered&) = delete;
};

class CFailingLooks
{
public:
    CFailingLooks(const QString& folder, int k, int error, int times = 1, unsigned looks = AllLooks)
    {
        FailLooks(folder, k, error, times, looks);
    }
    ~CFailingLooks() { StopFailingLooks(); }
    CFailingLooks(const CFailingLooks&) = delete;
    CFailingLooks& operator=(const CFailingLooks&) = delete;
};

class CHooked
{
public:
    CHooked(const QString& folder, CallHook hook) { HookMakingCalls(folder, std::move(hook)); }
    ~CHooked() { Unhook(); }
    CHooked(const CHooked&) = delete;
    CHooked& operator=(const CHooked&) = delete;
};

class CWithoutLocks
{
public:
    explicit CWithoutLocks(const QString& folder) { OfferNoLocksIn(folder); }
    ~CWithoutLocks() { StopOfferingNoLocks(); }
    CWithoutLocks(const CWithoutLocks&) = delete;
    CWithoutLocks& operator=(const CWithoutLocks&) = delete;
};

class CLocksHooked
{
public:
    CLocksHooked(const QString& folder, LockHook hook) { HookLocks(folder, std::move(hook)); }
    ~CLocksHooked() { UnhookLocks(); }
    CLocksHooked(const CLocksHooked&) = delete;
    CLocksHooked& operator=(const CLocksHooked&) = delete;
};

class CRefusing
{
public:
    CRefusing(const QString& folder, int error) { RefuseWritesIn(folder, error); }
    ~CRefusing() { StopRefusing(); }
    CRefusing(const CRefusing&) = delete;
    CRefusing& operator=(const CRefusing&) = delete;
};

// For the replaced functions of writefaults.cpp (rename, link, write, sync):
// what the seams make of their calls.
namespace Detail
{
// A call that makes the entry `path` (relative to the folder descriptor
// `dirfd`), or an unnamed file in the folder `path`: refused() is the errno
// it must fail with before it does anything (0: go on), and done() runs the
// hook after it. errno is left as it was.
class CMaking
{
public:
    CMaking(const char* call, int dirfd, const char* path, bool unnamed = false);
    int refused() const { return m_iRefused; }
    void done(bool succeeded);

private:
    const char* m_pCall;
    std::string m_sPath;
    std::shared_ptr<const CallHook> m_Hook; // set when the hook runs after the call
    int m_iRefused = 0;
};
// The errno a write or sync of `fd` fails with (0: none). errno is left as it was.
int RefusedWrite(int fd);
} // namespace Detail
} // namespace DriveSeams

// Failing writes (and reads) for tests: the system's write, sync, rename and
// read functions are replaced in the test program by ones that pass every
// call on unless a test arms them. Armed with a folder, they count the calls
// on files under it (a descriptor counts by what /proc/self/fd says it is: a
// file under the folder, or an unnamed one made there) and fail the chosen
// ones, as a failing sector or a full drive would. Calls on anything else
// (the console, the event loop's pipes, other folders) are never counted. A
// read costs nothing more while the reads are not armed; while they are, one
// of anything but a regular file costs one look at its descriptor. The
// seams of driveseams.h (a hook at every making call, a folder that refuses
// writes) see the writes, syncs, renames and links here before these faults.
//
// Not built with the sanitizers, which replace these functions themselves:
// Available() then says false.
#pragma once

#include <QString>
#include <QStringList>

namespace WriteFaults
{
enum class EMode {
    Count,     // count only, fail nothing
    FailOne,   // the k-th call (and the `times - 1` after it) fails with EIO, the others pass
    FullFrom,  // the k-th call and every later one fails with ENOSPC (a read with EIO)
    Interrupt, // the k-th call (and the `times - 1` after it) is interrupted (EINTR) before it does anything
    Short,     // the k-th call, a write, writes only half of its bytes (a read is left alone)
    Lost,      // the k-th call, a write, says it wrote everything and writes nothing (a read is left alone)
};

// Which calls count: the writes and syncs of data, the renames and links as
// well, or also the removals; the reads alone, or everything.
enum class ECalls {
    Data,           // write, pwrite, writev, fsync, fdatasync
    DataAndRenames, // and rename, renameat, renameat2, link, linkat
    All,            // and unlink, unlinkat, rmdir
    Reads,          // only read, pread, readv, preadv (and their 64-bit and checked forms)
    Everything,     // All and Reads
};

// Whether the functions are replaced in this program.
bool Available();
// Arms the functions for calls on files under `folder` (its absolute path);
// `k` counts from 1; `times`: how many calls in a row fail (FailOne) or
// are interrupted (Interrupt) from the k-th on.
void Arm(const QString& folder, EMode mode, int k = 0, ECalls calls = ECalls::Data, int times = 1);
// Back to passing every call on.
void Disarm();
// Calls counted since the arming, and how many of them failed (or were
// interrupted, cut short or lost).
int Counted();
int Failed();
// The first call that failed: the function's name, a space and the path.
QString FirstFailed();
// Every call counted since the arming, in that form.
QStringList Calls();

// A drive without hard links (FAT, many network drives): while set, every
// link made under the armed folder fails with EPERM, uncounted.
void SetNoLinks(bool none);

// Arms the functions for the lifetime of the object.
class CArmed
{
public:
    CArmed(const QString& folder, EMode mode, int k = 0, ECalls calls = ECalls::Data, int times = 1)
    {
        Arm(folder, mode, k, calls, times);
    }
    ~CArmed() { Disarm(); }
    CArmed(const CArmed&) = delete;
    CArmed& operator=(const CArmed&) = delete;
};
// A drive without hard links for the lifetime of the object.
class CNoLinks
{
public:
    CNoLinks() { SetNoLinks(true); }
    ~CNoLinks() { SetNoLinks(false); }
    CNoLinks(const CNoLinks&) = delete;
    CNoLinks& operator=(const CNoLinks&) = delete;
};
} // namespace WriteFaults

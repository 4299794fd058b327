// Writing a file so that it is either complete or not there at all: the data
// goes to a new file beside the target through a descriptor of its own; every
// write, the flush to the disk and the close are checked, and the file's
// length on the disk must be what was written before it is renamed over the
// target. A failed or interrupted write leaves an existing file as it was,
// and says why in the user's language.
//
// Reading a file that a project, preset, add-on or texture folder names: only
// a regular file is opened. A FIFO, socket or device under such a name would
// block the reader in open() or read() for ever, or never end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <vector>

// The reason of the system error `error` (an errno value), as the user reads
// it in the interface language: never the system's English. A refusal for
// permission is told as a missing right to write: for a read, see below.
QString VX_SystemErrorText(int error);
// The same for a look at or a read of a file to be read: a refusal for
// permission is a missing right to read it.
QString VX_ReadErrorText(int error);
// The reason given when the bytes on the disk are not those that were written.
QString VX_IncompleteWriteText();
// The reason given when something other than a regular file stands under a name to be written.
QString VX_NotRegularFileText();
// A file that could not be written and why, as messages name them: "<file> (<reason>)".
QString VX_FileFailureText(const QString& file, const QString& reason);
// A file (or folder) renamed into place whose folder's sync then failed with
// the system error `error`: it is replaced, but its new name may not be on the disk yet.
QString VX_UnsyncedEntryText(const QString& file, int error);

// The first failure of a write: why, in the user's words, and the system
// error behind it (0 when there was none). Later failures keep the first one.
class CWriteFailure
{
public:
    // Keeps `reason` (and `error`) unless a failure was kept before; false.
    bool set(const QString& reason, int error = 0);
    // The system error `error` with its reason; false.
    bool setError(int error) { return set(VX_SystemErrorText(error), error); }

    bool failed() const { return m_bFailed; }
    int error() const { return m_iError; }
    const QString& reason() const { return m_sReason; }

private:
    bool m_bFailed = false;
    int m_iError = 0;
    QString m_sReason;
};

// A lock (flock) on the open file description of `fd`, not waited for: taken;
// held by another open file description (of this process or another, in
// whatever process-id namespace, or on another computer that shares the
// drive); or not offered by the drive (some network drives).
enum class EVXLock { Taken, Busy, None };
EVXLock VX_TryLock(int fd, int operation);

// Whether `path` names a regular file (a link counts as what it names).
bool VX_IsRegularFile(const QString& path);
// Whether a reader that takes a missing file as empty (QSettings) may be
// pointed at `path`: nothing is there, or a regular file is.
bool VX_IsRegularFileOrMissing(const QString& path);
// Opens `file` (its name set) read-only if that name is a regular file,
// without waiting on anything else: the file is opened without blocking, its
// type checked on the open descriptor, which `file` then takes over (and so
// no longer reports a file name). False, with `file` closed, for anything else.
bool VX_OpenRegularFile(QFile& file);

// What a write of a file meets there before it makes anything: the file it
// replaces or makes (a link is followed, as the writer follows it), whether
// such a file is there, and why the write cannot go on when it cannot.
struct SWriteTarget {
    QString file;
    bool exists = false;
    // The system error of a refused look, EISDIR for a folder; a right the
    // system refuses (EACCES, EPERM, EROFS) to make the new file in the
    // folder, or to replace the file there; or a FIFO, socket or device
    // stands there, which is never replaced.
    int error = 0;
    bool notRegular = false;
    // The refused right is the folder's, not the file's.
    bool inFolder = false;
    bool writable() const { return error == 0 && !notRegular; }
    // Why not, in the user's words, and what that is about: the file or its folder.
    QString reason() const;
    QString refused() const;
};

class CSafeFile
{
public:
    explicit CSafeFile(QString target);
    // Removes the temporary file unless it was committed.
    ~CSafeFile();
    CSafeFile(const CSafeFile&) = delete;
    CSafeFile& operator=(const CSafeFile&) = delete;

    // Creates the temporary file in the target's folder (readable and
    // writable, so that writers that read back what they wrote work too).
    bool open();

    // Each returns false and marks the file failed when not everything was
    // written; later writes are refused, and commit() then fails. Small
    // writes are gathered and reach the file in larger pieces.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    qint64 read(char* data, qint64 size);
    bool seek(qint64 position);
    qint64 pos() const;
    qint64 size() const;
    // Puts everything written so far on the disk (written out and synced);
    // false, and the file failed, when that did not succeed.
    bool sync();

    // Marks the file failed, for writers that report their own errors.
    void setFailed(const QString& reason) { m_Failure.set(reason); }
    bool failed() const { return m_Failure.failed(); }

    // Syncs the temporary file, checks its length on the disk, closes it and
    // renames it over the target. False (and the target untouched) when any
    // step failed.
    bool commit();
    // Removes the temporary file; the target is not touched.
    void discard();

    const QString& target() const { return m_sTarget; }
    const QString& temporaryPath() const { return m_sTemporary; }
    // Why the write failed, in the interface language.
    const QString& errorString() const { return m_Failure.reason(); }
    // The system error of the failure (errno), 0 when there was none.
    int error() const { return m_Failure.error(); }

    // What open() finds for `target`, without making anything. Of the
    // folder, only a right refused is told: one that is not there, or that
    // the drive does not answer for, meets the write itself.
    static SWriteTarget LookAhead(const QString& target);

    // The whole of `data` into `path`, as above.
    static bool WriteWhole(const QString& path, const QByteArray& data, QString* error = nullptr);

    // A name beside `target` that no file (nor a settings writer's lock file)
    // takes, of the form the stale temporaries are cleaned by; empty when
    // none was found. Leftovers of earlier writes of `target` are removed and
    // its folder is noted in the register first.
    static QString NewTemporaryName(const QString& target);

    // Renames `from` over `to` in one step; every rename that finishes a
    // write goes through here. A file that replaces one of the same time (to
    // the millisecond) is given a later one, so that QSettings of this
    // process reads it anew. The hook, for tests, runs before (renamed false)
    // and after (renamed true) each one.
    static bool Rename(const QString& from, const QString& to);
    using RenameHook = void (*)(const QString& from, const QString& to, bool renamed);
    static void SetRenameHook(RenameHook hook);
    // Puts a folder's entries (the renames in it) on the disk; an open of
    // the folder the drive refuses is asked again. False with errno.
    static bool SyncFolder(const QString& folder);

    // Holds the temporary file or scratch folder open on `fd` for as long as
    // its open file description lives: a lock that the system drops when the
    // writer ends, so that no other process (in another process-id namespace,
    // or on another computer that shares the drive) takes it for a leftover.
    // False when a removal of leftovers took it before it was held (it is
    // gone, or about to be); true also on a drive without such locks.
    static bool HoldTemporary(int fd);

    // Removes the temporary files of `target` whose writer is gone: nobody
    // holds them (see HoldTemporary), whatever process id they bear, unless
    // they changed moments ago and a process of that id runs here (its writer
    // may not hold them yet). On a drive without locks only those of a
    // process that is not running here go. This process's own stay: its
    // temporary files of this run, and its scratch folders in use. Any other
    // of this process's id that it does not know is taken as one of an id
    // that runs here: a window in a process-id namespace of its own may bear
    // the same id. Returns how many were removed.
    static int RemoveStaleTemporaries(const QString& target);
    // The same for the temporary files of every target in `folder`.
    static int RemoveStaleTemporariesIn(const QString& folder);
    // A settings writer's scratch folder (under a temporary name of its
    // target) in use by a writer of this process, or no longer: one that this
    // process let go of and that is still there is stale, as those of ended
    // processes are.
    static void NoteScratchFolder(const QString& path, bool inUse);
    // Removes a scratch folder and the files in it, asking the drive again
    // where it refuses; false, and the folder stays, when it holds anything
    // else or the drive still refuses.
    static bool RemoveScratchFolder(const QString& path);
    // Keeps the list of folders written to in the file "tempfolders.txt" of
    // `folder` (empty: no list), so that the next start can clean them.
    static void UseFolderRegisterIn(const QString& folder);
    // At start: removes the stale temporary files of every listed folder and
    // keeps only the folders that still hold temporary files of live writers.
    // A folder for which `inUse` says true is in use by another process and
    // is left, listed, for a later start.
    static int RemoveStaleTemporariesOfRegister(const std::function<bool(const QString& folder)>& inUse = {});

private:
    // Marks the file failed by the system error `error`; false.
    bool fail(int error) { return m_Failure.setError(error); }
    // Writes the gathered bytes to the file.
    bool flushPending();
    // Writes `size` bytes at `offset`, however many calls that takes.
    bool writeAt(const char* data, qint64 size, qint64 offset);
    void closeDescriptor();
    void releaseHold();

    QString m_sTarget;
    QString m_sTemporary;
    int m_iFd = -1;
    // The same open file description, which holds the temporary file until
    // it is renamed or removed: the write's descriptor is closed before.
    int m_iHoldFd = -1;
    // Where the next read or write goes, and the end of what was written:
    // the length the file must have on the disk.
    qint64 m_iPos = 0;
    qint64 m_iEnd = 0;
    // Bytes written but not yet in the file, which belong at m_iPendingAt.
    std::vector<char> m_Pending;
    qint64 m_iPendingAt = 0;
    bool m_bCommitted = false;
    CWriteFailure m_Failure;
};

// Writing a file so that it is either complete or not there at all: the data
// goes to a new file beside the target, every write is checked, and only
// when all of them succeeded is the file flushed to the disk and renamed over
// the target. A failed or interrupted write leaves an existing file as it was.
//
// Reading a file that a project, preset, add-on or texture folder names: only
// a regular file is opened. A FIFO, socket or device under such a name would
// block the reader in open() or read() for ever, or never end.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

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
    // written; later writes are refused, and commit() then fails.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    qint64 read(char* data, qint64 size);
    bool seek(qint64 position);
    qint64 pos() const;
    qint64 size() const;

    // Marks the file failed, for writers that report their own errors.
    void setFailed(const QString& reason);
    bool failed() const { return m_bFailed; }

    // Flushes, syncs and closes the temporary file and renames it over the
    // target. False (and the target untouched) when any step failed.
    bool commit();
    // Removes the temporary file; the target is not touched.
    void discard();

    const QString& target() const { return m_sTarget; }
    QString temporaryPath() const { return m_File.fileName(); }
    const QString& errorString() const { return m_sError; }

    // The whole of `data` into `path`, as above.
    static bool WriteWhole(const QString& path, const QByteArray& data, QString* error = nullptr);

    // Renames `from` over `to` in one step; every rename that finishes a
    // write goes through here. The hook, for tests, runs before (renamed
    // false) and after (renamed true) each one.
    static bool Rename(const QString& from, const QString& to);
    using RenameHook = void (*)(const QString& from, const QString& to, bool renamed);
    static void SetRenameHook(RenameHook hook);
    // Puts a folder's entries (the renames in it) on the disk.
    static bool SyncFolder(const QString& folder);

    // Removes the temporary files of `target` whose writer is gone: of an
    // ended process, or of this process's id but older than this run.
    // Returns how many were removed.
    static int RemoveStaleTemporaries(const QString& target);
    // Keeps the list of folders written to in the file "tempfolders.txt" of
    // `folder` (empty: no list), so that the next start can clean them.
    static void UseFolderRegisterIn(const QString& folder);
    // At start: removes the stale temporary files of every listed folder and
    // keeps only the folders that still hold temporary files of live writers.
    static int RemoveStaleTemporariesOfRegister();

private:
    QString m_sTarget;
    QFile m_File;
    bool m_bFailed = false;
    bool m_bCommitted = false;
    QString m_sError;
};

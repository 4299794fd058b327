// Writing an INI file through QSettings so that the write counts only when
// its bytes are on the disk. QSettings loses the error of a failed write (it
// commits an empty or cut-off file and still reports no error), and it
// writes in place: a failure there would replace the user's file. So the keys
// go to a temporary file beside the target, and the commit checks what the
// disk holds before the file replaces the target: a second writer puts the
// same keys into a reference file beside it, and both must agree byte for
// byte (fresh files of the same keys come out the same), end complete and
// read back with the same keys; then the file is synced, renamed over the
// target and the folder synced. A failure leaves the target as it was and
// says why in the user's language.
#pragma once

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

class QTemporaryDir;

class CSafeIniFile
{
public:
    enum class EKeep {
        Nothing,   // the file is written anew with the keys the writer sets
        OtherKeys, // the keys of the existing file stay unless the writer changes them
    };

    // Only a regular file within the bound of `kind` (or nothing) is replaced
    // at `target`; it is read too when its other keys are to stay.
    CSafeIniFile(const QString& target, EReadKind kind, EKeep keep = EKeep::Nothing);
    // Removes what the write left unless it was committed.
    ~CSafeIniFile();
    CSafeIniFile(const CSafeIniFile&) = delete;
    CSafeIniFile& operator=(const CSafeIniFile&) = delete;

    // The keys to be written. A write that cannot happen still takes them.
    QSettings& settings() { return *m_pSettings; }
    QSettings& operator*() { return *m_pSettings; }
    QSettings* operator->() { return m_pSettings.get(); }

    // Marks the write failed, for writers whose other parts failed.
    void setFailed(const QString& reason) { m_Failure.set(reason); }
    bool failed() const { return m_Failure.failed(); }

    // Writes, checks and renames as above; false (the target untouched)
    // when any step failed. Only a failed sync of the folder comes after the
    // rename: the target holds the new file then, but it may not survive a
    // power cut.
    bool commit();
    // Drops the keys; the target is not touched.
    void discard();

    const QString& target() const { return m_sTarget; }
    // Why the write failed, in the interface language.
    const QString& errorString() const { return m_Failure.reason(); }
    // The system error of the failure (errno), 0 when there was none.
    int error() const { return m_Failure.error(); }
    // The file and the reason, as a message names them: "<file> (<reason>)".
    QString failureText() const;

private:
    bool fail(int error) { return m_Failure.setError(error); }
    // Fails with the reason a check of the folder finds, else that the file is incomplete.
    bool failIncomplete(qint64 bytes);
    // Whether the temporary file holds the `keys` with their `values`, checked as described above.
    bool verify(const QStringList& keys, const QVariantList& values, QByteArray* written);
    // Removes a written file beside the target and the lock file of its writer.
    static void removeWritten(const QString& path);

    QString m_sTarget;
    QString m_sTemporary;
    qint64 m_iBound;
    std::unique_ptr<QTemporaryDir> m_pScratch;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bCommitted = false;
    CWriteFailure m_Failure;
};

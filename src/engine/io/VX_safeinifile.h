// Writing an INI file through QSettings so that the write counts only when
// its bytes are on the disk. QSettings loses the error of a failed write (it
// commits an empty or cut-off file and still reports no error), passes over
// a failed sync, and writes in place: a failure there would replace the
// user's file. So QSettings never touches the target's drive: the keys go to
// a file in a scratch folder of this object's own, and the commit checks what
// that file holds: a second writer puts the same keys into a reference file
// beside it, and both must agree byte for byte (fresh files of the same keys
// come out the same), end complete and read back with the same keys. Only
// then are the checked bytes written beside the target through CSafeFile
// (each write, the sync, the close and the length checked), renamed over it
// and the folder synced. A failure leaves the target as it was and says why
// in the user's language: on the target's drive, the reason the system gave.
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
    // at `target`; it is read too when its other keys are to stay, and a read
    // the system refuses fails the write.
    CSafeIniFile(const QString& target, EReadKind kind, EKeep keep = EKeep::Nothing);
    // Removes the scratch folder; the target holds what was committed, or stays as it was.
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
    // Fails with the reason a write into the scratch folder finds, else that the file is incomplete.
    bool failIncomplete(qint64 bytes);
    // Puts the keys of the existing target into the writer, or fails.
    void keepOtherKeys();
    // Whether the writer's file holds the `keys` with their `values`, checked as described above.
    bool verify(const QStringList& keys, const QVariantList& values, QByteArray* written);
    QString scratchFile(const QString& name) const;

    QString m_sTarget;
    qint64 m_iBound;
    std::unique_ptr<QTemporaryDir> m_pScratch;
    // The writer's file, in the scratch folder.
    QString m_sKeys;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bCommitted = false;
    CWriteFailure m_Failure;
};

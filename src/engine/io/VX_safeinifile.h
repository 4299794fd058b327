// Writing an INI file through QSettings so that the write counts only when
// its bytes are on the disk. QSettings loses the error of a failed write (it
// commits an empty or cut-off file and still reports no error), passes over
// a failed sync, and writes in place: a failure there would replace the
// user's file. So QSettings never touches the target: the keys go to a file
// in a scratch folder of this object's own beside the target (on the
// target's drive, which needs the room anyway; never in the temporary
// folder, which may be full or read-only), and the commit checks what that
// file holds: a second writer puts the same keys into a reference file
// beside it, and both must agree byte for byte (fresh files of the same keys
// come out the same), end complete and read back with the same keys. Only
// then are the checked bytes written beside the target through CSafeFile
// (each write, the sync, the close and the length checked), renamed over it
// and the folder synced. A failure leaves the target as it was and says why
// in the user's language (a copy in the scratch folder that came out
// incomplete for no reason the drive gives is named as such). The scratch
// folder of a killed write bears the name of a temporary
// file of CSafeFile, and the next start removes it as it removes those.
#pragma once

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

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
    // when any step failed. Only the sync of the folder comes after the
    // rename: one the drive refuses leaves the commit true, as the target
    // holds the new file, and unsyncedError() says that its name may not
    // survive a power cut.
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
    // After a commit whose folder's sync the drive refused: its system
    // error and what that leaves, as a message names it; 0 and empty otherwise.
    int unsyncedError() const { return m_iUnsyncedError; }
    QString unsyncedText() const;

private:
    bool fail(int error) { return m_Failure.setError(error); }
    // Fails with the reason a write into the scratch folder finds, else that the file is incomplete.
    bool failIncomplete(qint64 bytes);
    // Makes the scratch folder beside the target and points the writer's descriptor at it.
    bool makeScratch(int attempts = 2);
    // Reads the existing target whose other keys stay; false (failed) when it cannot be read.
    bool readOtherKeys(QByteArray* existing);
    // Puts those keys into the writer, or fails.
    void keepOtherKeys(const QByteArray& existing);
    // Whether the writer's file holds the `keys` with their `values`, checked as described above.
    bool verify(const QStringList& keys, const QVariantList& values, QByteArray* written);
    // The path of the writers' file `name` in the scratch folder, through its descriptor.
    QString scratchFile(const QString& name) const;

    QString m_sTarget;
    qint64 m_iBound;
    // The scratch folder (empty until it is made) and the descriptor the writers reach it through.
    QString m_sScratch;
    int m_iScratchFd = -1;
    // Makes the names of this object's files in the scratch folder its own.
    QString m_sTag;
    // The writer's file, in the scratch folder.
    QString m_sKeys;
    std::unique_ptr<QSettings> m_pSettings;
    bool m_bCommitted = false;
    int m_iUnsyncedError = 0;
    CWriteFailure m_Failure;
};

#include "io/VX_safeinifile.h"

#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace
{
// What a probe of the scratch folder writes at least: one block of the file
// system, which a full drive cannot take.
constexpr qint64 kProbeBytes = 4096;

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// QSettings writes its file by itself whenever the event loop turns after a
// change (a save's progress reports turn it). Such a write between the keys
// could fail unseen and then, read back, take away the keys written before
// it; so nothing is written before the commit.
class CNoWritesBeforeCommit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest || QObject::eventFilter(watched, event);
    }
};

// The keys of a file in one order, whichever way they were listed.
QStringList sortedKeys(QStringList keys)
{
    keys.sort();
    return keys;
}

// Writes `bytes` to a new file `path` in the scratch folder, and syncs it if
// asked: the system error of the first step that failed, 0 when none did.
int writeScratch(const QString& path, const QByteArray& bytes, bool sync)
{
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int error = 0;
    for (qsizetype done = 0; error == 0 && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    while (sync && error == 0 && ::fsync(fd) != 0)
        if (errno != EINTR)
            error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

// Removes a file the settings writer wrote and its lock file.
void removeWritten(const QString& path)
{
    ::unlink(encoded(path).constData());
    ::unlink(encoded(path + QStringLiteral(".lock")).constData());
}
} // namespace

CSafeIniFile::CSafeIniFile(const QString& target, EReadKind kind, EKeep keep)
    : m_sTarget(target), m_iBound(VX_ReadBound(kind))
{
    // A link is followed: the file it names is replaced, and the link stays.
    // A look the drive refuses (twice) says neither, and fails the write: it
    // would replace the link, or leave out the other keys.
    const int linkError = m_sTarget.isEmpty() ? 0 : VX_FollowLink(&m_sTarget);
    const QFileInfo info(m_sTarget);
    const SVXLook resolved = linkError == 0 ? VX_Look(m_sTarget, true) : SVXLook();
    const EReadCheck check =
        linkError == 0 && !resolved.refused() ? VX_CheckReadable(m_sTarget, m_iBound) : EReadCheck::Missing;
    if (m_sTarget.isEmpty() || info.fileName().isEmpty())
        fail(ENOENT);
    else if (linkError != 0)
        fail(linkError);
    else if (resolved.refused())
        fail(resolved.error);
    else if (resolved.dir())
        fail(EISDIR);
    // Only what the program could have written there is replaced.
    else if (check == EReadCheck::NotRegular)
        setFailed(VX_NotRegularFileText());
    else if (check == EReadCheck::TooLong)
        fail(EFBIG);
    // The writer's files, also those of a write that cannot happen, lie in a
    // scratch folder beside the target, on its drive (which must have room
    // anyway), reached through a descriptor of its own: the writer never
    // makes a folder by name, which on a drive pulled meanwhile would be made
    // under the mount point it leaves. The descriptor's number is taken now,
    // so that the writer's path is known before the folder is made; it names
    // nothing of the writer's until then.
    m_iScratchFd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (m_iScratchFd < 0)
        fail(errno);
    // QSettings keeps the files it read by their names within the process and
    // reads one again only when its length or time changed: the writers'
    // files are named anew for each object, so none is taken for another's.
    m_sTag = QString::number(QRandomGenerator::global()->generate64(), 16);
    m_sKeys = scratchFile(QStringLiteral("keys"));
    m_pSettings = std::make_unique<QSettings>(m_sKeys, QSettings::IniFormat);
    if (m_Failure.failed())
        return;
    m_pSettings->installEventFilter(new CNoWritesBeforeCommit(m_pSettings.get()));
    // The other keys are read first: a read the drive refuses fails the write before anything is made.
    QByteArray existing;
    if (keep == EKeep::OtherKeys && !readOtherKeys(&existing))
        return;
    // Where the target's folder is missing, the commit makes it first (a
    // writer without keys makes nothing). A look at it that the drive
    // refuses is no "missing": the other keys would have nowhere to go.
    const SVXLook folder = VX_Look(info.absolutePath(), true);
    if (folder.refused()) {
        fail(folder.error);
        return;
    }
    if (folder.dir() && !makeScratch())
        return;
    if (keep == EKeep::OtherKeys)
        keepOtherKeys(existing);
}

CSafeIniFile::~CSafeIniFile()
{
    // The writer puts keys set after the commit or discard into its file when
    // it goes: that file leads nowhere by then.
    if (m_iScratchFd >= 0) {
        const int nowhere = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            ::dup3(nowhere, m_iScratchFd, O_CLOEXEC);
            ::close(nowhere);
        }
    }
    m_pSettings.reset();
    if (!m_sScratch.isEmpty()) {
        // What the writers made there: the keys, their lock files, the copies
        // and the temporary files. A folder the drive does not let go stays
        // for the next open or start, which remove it as a writer's leftover.
        if (!CSafeFile::RemoveScratchFolder(m_sScratch))
            std::printf("Settings: the scratch folder %s could not be removed now; it is removed later\n",
                        QFile::encodeName(QDir::toNativeSeparators(m_sScratch)).constData());
        CSafeFile::NoteScratchFolder(m_sScratch, false);
    }
    if (m_iScratchFd >= 0)
        ::close(m_iScratchFd);
}

bool CSafeIniFile::makeScratch(int attempts)
{
    if (!m_sScratch.isEmpty())
        return true;
    // A name of the kind the next start removes when this process is killed meanwhile.
    const QString scratch = CSafeFile::NewTemporaryName(m_sTarget);
    if (scratch.isEmpty())
        return fail(EEXIST);
    // In use from before it is made: a removal of stale ones meanwhile leaves it.
    CSafeFile::NoteScratchFolder(scratch, true);
    // Only the program reads what is put there: a copy of the user's keys among it.
    if (VX_MakeFolderAt(scratch, 0700) != 0) {
        CSafeFile::NoteScratchFolder(scratch, false);
        return fail(errno);
    }
    m_sScratch = scratch;
    const int fd = VX_OpenFolder(scratch, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    const bool taken = ::dup3(fd, m_iScratchFd, O_CLOEXEC) == m_iScratchFd;
    const int error = errno;
    ::close(fd);
    if (!taken)
        return fail(error);
    // Held while this writer lives, so that the start of another process (in
    // another process-id namespace too) leaves it; one that a removal of
    // leftovers took before it was held is made anew.
    if (CSafeFile::HoldTemporary(m_iScratchFd))
        return true;
    CSafeFile::NoteScratchFolder(std::exchange(m_sScratch, QString()), false);
    return attempts > 1 ? makeScratch(attempts - 1) : fail(ENOENT);
}

QString CSafeIniFile::scratchFile(const QString& name) const
{
    return QStringLiteral("/proc/self/fd/%1/%2-%3.ini").arg(m_iScratchFd).arg(name, m_sTag);
}

bool CSafeIniFile::readOtherKeys(QByteArray* existing)
{
    // Read by the program itself, so that a read the drive refuses (a failing
    // sector, a drive gone) fails the write instead of leaving the keys out.
    EReadCheck check = EReadCheck::Missing;
    int error = 0;
    if (!VX_ReadWholeFile(m_sTarget, m_iBound, existing, &check, &error)) {
        if (error != 0)
            return m_Failure.set(VX_ReadErrorText(error), error);
        if (check == EReadCheck::NotRegular) {
            setFailed(VX_NotRegularFileText());
            return false;
        }
        if (check == EReadCheck::TooLong)
            return fail(EFBIG);
        if (check == EReadCheck::Fits)
            return fail(EIO);
        // Nothing there: no other keys.
        return true;
    }
    // Something other than a lock file under the lock file's name: the file
    // may be another writer's, it is not replaced.
    if (!VX_SettingsLockClear(m_sTarget))
        return fail(EBUSY);
    return true;
}

void CSafeIniFile::keepOtherKeys(const QByteArray& existing)
{
    if (existing.isEmpty() || m_sScratch.isEmpty())
        return;
    // QSettings parses what the program read from a copy in memory: a read
    // of its own on the drive could fail unseen, and the other keys would go
    // missing from the new file.
    const std::unique_ptr<QSettings> kept = VX_SettingsOnCopy(existing);
    if (!kept) {
        fail(errno);
        return;
    }
    for (const QString& key : kept->allKeys())
        m_pSettings->setValue(key, kept->value(key));
}

bool CSafeIniFile::failIncomplete(qint64 bytes)
{
    // QSettings keeps the reason to itself: a write of as many bytes into its
    // folder (beside the target, on its drive) finds a full drive or a failing one.
    if (!m_sScratch.isEmpty()) {
        const QString probe = scratchFile(QStringLiteral("probe"));
        const int error = writeScratch(probe, QByteArray(std::max(bytes, kProbeBytes), '\n'), true);
        ::unlink(encoded(probe).constData());
        if (error != 0)
            return fail(error);
    }
    // The cause stays unknown: what is known is that the writer's copy, not the target, came out incomplete.
    if (m_sScratch.isEmpty())
        return m_Failure.set(VX_IncompleteWriteText());
    return m_Failure.set(
        QCoreApplication::translate("CSafeIniFile", "die Zwischenkopie in %1 wurde nicht vollständig geschrieben")
            .arg(QDir::toNativeSeparators(m_sScratch)));
}

bool CSafeIniFile::verify(const QStringList& keys, const QVariantList& values, QByteArray* written)
{
    EReadCheck check = EReadCheck::Missing;
    int error = 0;
    if (!VX_ReadWholeFile(m_sKeys, m_iBound, written, &check, &error)) {
        if (check == EReadCheck::TooLong)
            return fail(EFBIG);
        return error != 0 ? fail(error) : false;
    }
    // The same keys through a second writer into a file of its own.
    const QString reference = scratchFile(QStringLiteral("reference"));
    QByteArray expected;
    bool ok = false;
    {
        QSettings copy(reference, QSettings::IniFormat);
        for (qsizetype i = 0; i < keys.size(); ++i)
            copy.setValue(keys[i], values[i]);
        copy.sync();
        ok = copy.status() == QSettings::NoError;
    }
    ok = ok && VX_ReadWholeFile(reference, m_iBound, &expected, nullptr, &error);
    removeWritten(reference);
    if (error != 0)
        return fail(error);
    // Every line the writer writes ends: a file cut off inside one does not.
    if (!ok || *written != expected || !written->endsWith('\n'))
        return false;
    // A file cut off at a line's end (both writers stopped by the same limit)
    // lacks keys: a reader that has not seen the file yet parses what the
    // program read back (in memory, where no refused read can lose keys).
    QSettings::Status parsed = QSettings::NoError;
    const std::unique_ptr<QSettings> back = VX_SettingsOnCopy(*written, &parsed);
    if (!back)
        return fail(errno);
    return parsed == QSettings::NoError && sortedKeys(back->allKeys()) == sortedKeys(keys);
}

bool CSafeIniFile::commit()
{
    if (m_bCommitted)
        return true;
    if (m_Failure.failed()) {
        discard();
        return false;
    }
    QSettings& settings = *m_pSettings;
    while (!settings.group().isEmpty())
        settings.endGroup();
    // What is meant to be written, taken before the writer touches the disk:
    // after a write that failed unseen it would read its keys back from what it wrote.
    const QStringList keys = settings.allKeys();
    QVariantList values;
    values.reserve(keys.size());
    for (const QString& key : std::as_const(keys))
        values << settings.value(key);
    // A writer of keys makes the target's folder, as QSettings does, but one
    // level only: a folder above it that is gone (a drive pulled) is not made
    // anew on another disk (a failure shows here, with its reason). Its
    // scratch folder goes beside the target.
    if (!keys.isEmpty() && m_sScratch.isEmpty()) {
        const QString folder = QFileInfo(m_sTarget).absolutePath();
        if (VX_MakeFolderAt(folder) != 0 && errno != EEXIST) {
            fail(errno);
            discard();
            return false;
        }
        if (!makeScratch()) {
            discard();
            return false;
        }
    }
    // A file the writer wrote before (a sync of its own) whose keys are gone
    // now was read back cut off.
    const SVXLook before = m_sScratch.isEmpty() ? SVXLook() : VX_Look(m_sKeys, true);
    if (before.refused()) {
        fail(before.error);
        discard();
        return false;
    }
    const bool writtenBefore = before.there;
    settings.sync();
    if (keys.isEmpty() && writtenBefore) {
        failIncomplete(0);
        discard();
        return false;
    }
    QByteArray written;
    if (!keys.isEmpty() && (settings.status() != QSettings::NoError || !verify(keys, values, &written))) {
        if (!m_Failure.failed())
            failIncomplete(written.size());
        discard();
        return false;
    }
    // The checked bytes (none without keys: the target becomes empty) reach
    // the target only through a writer that checks every step there and
    // keeps the replaced file's permissions; its rename keeps a reader of
    // this process from taking the new file for the old one.
    CSafeFile file(m_sTarget);
    if (!file.open() || !file.write(written) || !file.commit()) {
        m_Failure.set(file.errorString(), file.error());
        discard();
        return false;
    }
    m_bCommitted = true;
    // The new name must reach the disk too. The file is in place by now: a
    // sync the drive refuses leaves no write undone, and is told as what it is.
    if (!CSafeFile::SyncFolder(QFileInfo(m_sTarget).absolutePath())) {
        m_iUnsyncedError = errno != 0 ? errno : EIO;
        std::printf("Settings: %s\n", unsyncedText().toUtf8().constData());
        std::fflush(stdout);
    }
    return true;
}

void CSafeIniFile::discard()
{
    if (m_bCommitted || m_sScratch.isEmpty())
        return;
    removeWritten(m_sKeys);
}

QString CSafeIniFile::failureText() const { return VX_FileFailureText(m_sTarget, m_Failure.reason()); }

QString CSafeIniFile::unsyncedText() const
{
    return m_iUnsyncedError != 0 ? VX_UnsyncedEntryText(m_sTarget, m_iUnsyncedError) : QString();
}

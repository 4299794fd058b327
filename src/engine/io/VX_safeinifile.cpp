#include "io/VX_safeinifile.h"

#include "io/VX_safefile.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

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
    if (QFileInfo(m_sTarget).isSymLink())
        m_sTarget = QFileInfo(m_sTarget).symLinkTarget();
    const QFileInfo info(m_sTarget);
    const EReadCheck check = VX_CheckReadable(m_sTarget, m_iBound);
    if (m_sTarget.isEmpty() || info.fileName().isEmpty())
        fail(ENOENT);
    else if (info.isDir())
        fail(EISDIR);
    // Only what the program could have written there is replaced.
    else if (check == EReadCheck::NotRegular)
        setFailed(VX_NotRegularFileText());
    else if (check == EReadCheck::TooLong)
        fail(EFBIG);
    // The writer's files, also those of a write that cannot happen, lie in a
    // scratch folder that goes with this object (a writer without a file name
    // would write into the working folder).
    errno = 0;
    m_pScratch = std::make_unique<QTemporaryDir>();
    if (m_pScratch->isValid())
        m_sKeys = m_pScratch->filePath(QStringLiteral("keys.ini"));
    else
        fail(errno != 0 ? errno : EIO);
    m_pSettings = std::make_unique<QSettings>(m_sKeys, QSettings::IniFormat);
    if (m_Failure.failed())
        return;
    m_pSettings->installEventFilter(new CNoWritesBeforeCommit(m_pSettings.get()));
    if (keep == EKeep::OtherKeys)
        keepOtherKeys();
}

CSafeIniFile::~CSafeIniFile()
{
    // The writer puts keys set after the commit or discard into its file when
    // it goes: in the scratch folder, which goes with it.
    m_pSettings.reset();
    m_pScratch.reset();
}

QString CSafeIniFile::scratchFile(const QString& name) const { return m_pScratch->filePath(name); }

void CSafeIniFile::keepOtherKeys()
{
    // Read by the program itself, so that a read the drive refuses (a failing
    // sector, a drive gone) fails the write instead of leaving the keys out.
    QByteArray existing;
    EReadCheck check = EReadCheck::Missing;
    int error = 0;
    if (!VX_ReadWholeFile(m_sTarget, m_iBound, &existing, &check, &error)) {
        if (error != 0)
            fail(error);
        else if (check == EReadCheck::NotRegular)
            setFailed(VX_NotRegularFileText());
        else if (check == EReadCheck::TooLong)
            fail(EFBIG);
        else if (check == EReadCheck::Fits)
            fail(EIO);
        return;
    }
    // Something other than a lock file under the lock file's name: the file
    // may be another writer's, it is not replaced.
    if (!VX_SettingsLockClear(m_sTarget)) {
        fail(EBUSY);
        return;
    }
    // QSettings parses what the program read, from a copy of its own.
    const QString copy = scratchFile(QStringLiteral("kept.ini"));
    if (const int refused = writeScratch(copy, existing, false)) {
        fail(refused);
        return;
    }
    const QSettings kept(copy, QSettings::IniFormat);
    for (const QString& key : kept.allKeys())
        m_pSettings->setValue(key, kept.value(key));
}

bool CSafeIniFile::failIncomplete(qint64 bytes)
{
    // QSettings keeps the reason to itself: a write of as many bytes into its
    // folder finds a full drive or a failing one.
    if (m_pScratch && m_pScratch->isValid()) {
        const QString probe = scratchFile(QStringLiteral("probe"));
        const int error = writeScratch(probe, QByteArray(std::max(bytes, kProbeBytes), '\n'), true);
        ::unlink(encoded(probe).constData());
        if (error != 0)
            return fail(error);
    }
    return m_Failure.set(VX_IncompleteWriteText());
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
    const QString reference = scratchFile(QStringLiteral("reference.ini"));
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
    // lacks keys: a reader that has not seen the file yet reads it back
    // through a second name. A drive without links has only the comparison.
    const QString second = scratchFile(QStringLiteral("second.ini"));
    if (::link(encoded(m_sKeys).constData(), encoded(second).constData()) != 0)
        return true;
    QStringList read;
    {
        const QSettings back(second, QSettings::IniFormat);
        read = back.allKeys();
        ok = back.status() == QSettings::NoError;
    }
    ::unlink(encoded(second).constData());
    return ok && sortedKeys(read) == sortedKeys(keys);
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
    // A file the writer wrote before (a sync of its own) whose keys are gone
    // now was read back cut off.
    const bool writtenBefore = QFileInfo::exists(m_sKeys);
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
    // the target's drive only through a writer that checks every step there
    // and keeps the replaced file's permissions; its rename keeps a reader of
    // this process from taking the new file for the old one. A writer of keys
    // makes the target's folder, as QSettings does, but one level only: a
    // folder above it that is gone (a drive pulled) is not made anew on
    // another disk (a failure shows at the open, with its reason).
    if (!keys.isEmpty())
        QDir().mkdir(QFileInfo(m_sTarget).absolutePath());
    CSafeFile file(m_sTarget);
    if (!file.open() || !file.write(written) || !file.commit()) {
        m_Failure.set(file.errorString(), file.error());
        discard();
        return false;
    }
    m_bCommitted = true;
    // The new name must reach the disk too; the file is in place by now.
    if (!CSafeFile::SyncFolder(QFileInfo(m_sTarget).absolutePath()))
        return fail(errno);
    return true;
}

void CSafeIniFile::discard()
{
    if (m_bCommitted || m_sKeys.isEmpty())
        return;
    removeWritten(m_sKeys);
}

QString CSafeIniFile::failureText() const { return VX_FileFailureText(m_sTarget, m_Failure.reason()); }

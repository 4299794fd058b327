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
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// What a probe of the folder writes at least: one block of the file system,
// which a full drive cannot take.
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
    else if ((m_sTemporary = CSafeFile::NewTemporaryName(m_sTarget)).isEmpty())
        fail(EEXIST);
    // A write that cannot happen takes its keys into a scratch file that goes
    // with this object (a writer without a file name would write into the
    // working folder).
    if (m_Failure.failed()) {
        m_pScratch = std::make_unique<QTemporaryDir>();
        m_pSettings = std::make_unique<QSettings>(
            m_pScratch->isValid() ? m_pScratch->filePath(QStringLiteral("refused.ini")) : QString(),
            QSettings::IniFormat);
        return;
    }
    m_pSettings = std::make_unique<QSettings>(m_sTemporary, QSettings::IniFormat);
    m_pSettings->installEventFilter(new CNoWritesBeforeCommit(m_pSettings.get()));
    if (keep == EKeep::Nothing || check != EReadCheck::Fits)
        return;
    const CIniFile existing(m_sTarget, kind);
    // Something other than a lock file under the lock file's name: the file
    // may be another writer's, it is not replaced.
    if (existing.dropsWrites()) {
        fail(EBUSY);
        return;
    }
    for (const QString& key : existing->allKeys())
        m_pSettings->setValue(key, existing->value(key));
}

CSafeIniFile::~CSafeIniFile()
{
    // The writer puts keys set after the commit or discard into its file when it goes: that goes too.
    m_pSettings.reset();
    m_pScratch.reset();
    if (!m_bCommitted)
        discard();
    else if (!m_sTemporary.isEmpty())
        removeWritten(m_sTemporary);
}

bool CSafeIniFile::failIncomplete(qint64 bytes)
{
    // QSettings keeps the reason to itself: a write of as many bytes beside
    // the target finds a full drive or a failing one.
    CSafeFile probe(m_sTarget);
    if (!probe.open() || !probe.write(QByteArray(std::max(bytes, kProbeBytes), '\n')) || !probe.sync())
        return m_Failure.set(probe.errorString(), probe.error());
    return m_Failure.set(VX_IncompleteWriteText());
}

void CSafeIniFile::removeWritten(const QString& path)
{
    ::unlink(encoded(path).constData());
    ::unlink(encoded(path + QStringLiteral(".lock")).constData());
}

bool CSafeIniFile::verify(const QStringList& keys, const QVariantList& values, QByteArray* written)
{
    EReadCheck check = EReadCheck::Missing;
    if (!VX_ReadWholeFile(m_sTemporary, m_iBound, written, &check)) {
        if (check == EReadCheck::TooLong)
            fail(EFBIG);
        return false;
    }
    // The same keys through a second writer into a file of its own.
    const QString reference = CSafeFile::NewTemporaryName(m_sTarget);
    if (reference.isEmpty())
        return fail(EEXIST);
    QByteArray expected;
    bool ok = false;
    {
        QSettings copy(reference, QSettings::IniFormat);
        for (qsizetype i = 0; i < keys.size(); ++i)
            copy.setValue(keys[i], values[i]);
        copy.sync();
        ok = copy.status() == QSettings::NoError;
    }
    ok = ok && VX_ReadWholeFile(reference, m_iBound, &expected);
    removeWritten(reference);
    // Every line the writer writes ends: a file cut off inside one does not.
    if (!ok || *written != expected || !written->endsWith('\n'))
        return false;
    // A file cut off at a line's end (both writers stopped by the same limit)
    // lacks keys: a reader that has not seen the file yet reads it back
    // through a second name. A drive without links has only the comparison.
    const QString second = CSafeFile::NewTemporaryName(m_sTarget);
    if (second.isEmpty() || ::link(encoded(m_sTemporary).constData(), encoded(second).constData()) != 0)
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
    const bool writtenBefore = QFileInfo::exists(m_sTemporary);
    settings.sync();
    if (keys.isEmpty() && writtenBefore) {
        failIncomplete(0);
        discard();
        return false;
    }
    if (keys.isEmpty()) {
        // No keys, no file from the writer: the target becomes empty.
        discard();
        CSafeFile empty(m_sTarget);
        if (!empty.open() || !empty.commit())
            return m_Failure.set(empty.errorString(), empty.error());
        m_bCommitted = true;
        return true;
    }
    QByteArray written;
    if (settings.status() != QSettings::NoError || !verify(keys, values, &written)) {
        if (!m_Failure.failed())
            failIncomplete(written.size());
        discard();
        return false;
    }
    // On the disk, and of the length that was read back, before it takes the target's name.
    const int fd = ::open(encoded(m_sTemporary).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fail(errno);
        discard();
        return false;
    }
    int synced = 0;
    while ((synced = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    struct stat st;
    if (synced != 0)
        fail(errno);
    else if (::fstat(fd, &st) != 0)
        fail(errno);
    else if (qint64(st.st_size) != qint64(written.size()))
        setFailed(VX_IncompleteWriteText());
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
    // The replaced file keeps its permissions.
    if (!m_Failure.failed() && ::stat(encoded(m_sTarget).constData(), &st) == 0)
        ::chmod(encoded(m_sTemporary).constData(), st.st_mode & 07777);
    // Something else may have taken the target's name since the start.
    if (!m_Failure.failed() && !VX_IsRegularFileOrMissing(m_sTarget))
        setFailed(VX_NotRegularFileText());
    if (!m_Failure.failed() && !CSafeFile::Rename(m_sTemporary, m_sTarget))
        fail(errno);
    if (m_Failure.failed()) {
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
    if (m_bCommitted || m_sTemporary.isEmpty())
        return;
    removeWritten(m_sTemporary);
}

QString CSafeIniFile::failureText() const { return VX_FileFailureText(m_sTarget, m_Failure.reason()); }

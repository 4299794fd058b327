#include "io/VX_safefile.h"

#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

// The writes go through descriptors of their own: every error has its number.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Attempts at finding a free temporary name before giving up.
constexpr int kNameAttempts = 16;
const QLatin1String kMarker(".zotmp-");
const QLatin1String kRegisterName("tempfolders.txt");

// Taken when the program is loaded: temporary files of this process's id
// that are older come from an earlier process with the same id.
const qint64 g_runStartMs = QDateTime::currentMSecsSinceEpoch();

// Writes are gathered up to this many bytes; larger ones go to the file directly.
constexpr size_t kPendingBytes = 64 * 1024;
// The most one write or read call is asked for; the system takes less anyway.
constexpr qint64 kMostPerCall = qint64(1) << 30;

std::atomic<CSafeFile::RenameHook> g_renameHook{nullptr};

QMutex g_registerMutex;
QString g_registerPath;
QSet<QString> g_registeredFolders;

#ifdef Q_OS_UNIX
bool processAlive(qint64 pid)
{
    if (pid <= 0 || pid > qint64(INT32_MAX))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
#endif

// Settings writers' scratch folders in use in this process, and the names of
// those its writers let go of that are still there (they could not remove
// them): these are stale at once, also where the folder that holds one took
// another name since (a project's staged data folder). Any other of this
// process's id is not known to be its own: a window in a process-id
// namespace of its own may have the same id.
QSet<QString> g_liveScratch, g_leftScratch;

enum class EScratch { Unknown, InUse, Left };
EScratch scratchOfThisProcess(const QString& path)
{
    const QString spelling = VX_AnchorSpelling(path);
    QMutexLocker lock(&g_registerMutex);
    if (g_liveScratch.contains(spelling))
        return EScratch::InUse;
    return g_leftScratch.contains(QFileInfo(spelling).fileName()) ? EScratch::Left : EScratch::Unknown;
}

// A removal the drive refuses is asked once more; one of nothing is done.
bool removedAt(const QString& path, bool folder)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if ((folder ? VX_RemoveFolderAt(path) : VX_UnlinkAt(path)) == 0 || errno == ENOENT)
            return true;
        if (!VX_IsRefusedLook(errno) && errno != EBUSY)
            return false;
    }
    return false;
}
// Opens the leftover `path` to take its lock: without following a link or
// waiting on anything under the name; write-only where it may not be read.
int openToHold(const QString& path, bool folder)
{
    const int flags = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | O_RDONLY | (folder ? O_DIRECTORY : 0);
    int fd = VX_OpenAt(path, flags);
    if (fd < 0 && !folder && (errno == EACCES || errno == EPERM))
        fd = VX_OpenAt(path, (flags & ~O_ACCMODE) | O_WRONLY);
    return fd;
}

// What a leftover's name tells of its writer: the lock it holds tells the rest.
enum class EWriter {
    // None of the program's pieces, or one of this process that may be at work: left alone.
    Kept,
    // Of no process running here, or one this process's writers let go of.
    Gone,
    // Of a process whose id runs here: a live writer of this process-id
    // namespace, or any process that has the id of a writer in another one
    // (a sandboxed window is process 1 or 2 in its own). Among them those of
    // this process's own id that it does not know: another sandboxed window
    // of the same id, or an earlier process of this id.
    IdRuns,
};

// A writer makes its piece and takes its lock a few calls later (the
// temporary file in CSafeFile::open, the scratch folder in the settings
// writer's makeScratch). A removal in between makes it make another, and the
// settings writer gives up after its second. So a piece of a process id that
// runs here, perhaps its live writer's, is left while it changed within this
// grace: far longer than those calls take on a busy machine or a slow drive,
// and shorter than a killed window takes to be started again; a later start
// removes it otherwise. One of an id that runs nowhere here goes at once.
constexpr qint64 kHoldGraceMs = 10 * 1000;

// Whether the piece open on `fd` changed within the grace. A time farther
// from now either way says only that the drive's clock is not this one's:
// the lock decides then.
bool madeMomentsAgo(int fd)
{
    struct stat st;
    if (VX_LookAtDescriptor(fd, &st) != 0)
        return true;
    const qint64 changed = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    const qint64 age = QDateTime::currentMSecsSinceEpoch() - changed;
    return age > -kHoldGraceMs && age < kHoldGraceMs;
}

// Removes the leftover `path` (a scratch folder when `folder`) of `writer`
// while this process holds it: one a writer holds stays, whatever its
// process id says here (it may run in another process-id namespace, or on
// another computer). On a drive without locks the process id decides alone.
bool removeUnheld(const QString& path, bool folder, EWriter writer)
{
    const int fd = openToHold(path, folder);
    // Gone meanwhile, or not to be held: nothing is taken from a writer.
    if (fd < 0)
        return false;
    bool unheld = false;
    switch (VX_TryLock(fd, LOCK_EX)) {
    case EVXLock::Busy:
        break;
    case EVXLock::None:
        unheld = writer == EWriter::Gone;
        break;
    case EVXLock::Taken:
        unheld = writer == EWriter::Gone || !madeMomentsAgo(fd);
        break;
    }
    const bool removed = unheld && (folder ? CSafeFile::RemoveScratchFolder(path) : QFile::remove(path));
    ::close(fd);
    return removed;
}

// What the name of the temporary file `entry` (prefix + kMarker + pid + "-"
// + random) tells of its writer. `prefix` is the part before the marker.
EWriter writerOf(const QFileInfo& entry, qsizetype prefix)
{
    const QString tail = entry.fileName().mid(prefix + kMarker.size());
    const qsizetype dash = tail.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return EWriter::Kept;
    bool ok = false;
    const qint64 pid = tail.left(dash).toLongLong(&ok);
    // A settings writer leaves its lock file beside the temporary file.
    QString random = tail.mid(dash + 1);
    if (random.endsWith(QLatin1String(".lock")))
        random.chop(5);
    if (!ok || random.size() != 8)
        return EWriter::Kept;
    // This process's own are known: its scratch folders in use and those
    // let go of, and its temporary files since it started (one may be made
    // and not yet held). Any other of its id is of a process whose id runs.
    const qint64 modified = entry.lastModified().toMSecsSinceEpoch();
    if (pid == QCoreApplication::applicationPid()) {
        if (entry.isDir()) {
            const EScratch scratch = scratchOfThisProcess(entry.absoluteFilePath());
            if (scratch != EScratch::Unknown)
                return scratch == EScratch::InUse ? EWriter::Kept : EWriter::Gone;
        } else if (modified >= g_runStartMs) {
            return EWriter::Kept;
        }
        return EWriter::IdRuns;
    }
#ifdef Q_OS_UNIX
    return processAlive(pid) ? EWriter::IdRuns : EWriter::Gone;
#else
    // No way to ask about the writer: older than this run counts as left over.
    return modified < g_runStartMs ? EWriter::Gone : EWriter::Kept;
#endif
}

// Removes the stale temporary files in `folder` of the target `name` (of
// any target when empty); `liveLeft` tells whether ones of live writers stay.
// The folder may be any of the user's: its walk takes from `budget`.
int removeStale(const QString& folder, const QString& name, bool* liveLeft, CWalkBudget& budget)
{
    // The name is compared, not matched as a pattern: it may hold "[" or "*".
    const QString own = QLatin1Char('.') + name + kMarker;
    // The settings writer's scratch folders bear the same names.
    const QStringList names =
        VX_ListFolder(folder, {QStringLiteral(".*") + kMarker + QLatin1Char('*')},
                      QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoSymLinks, budget);
    if (budget.exceeded())
        VX_LogWalkExceeded(folder, budget);
    int removed = 0;
    for (const QString& file : names) {
        const QFileInfo entry(QDir(folder).filePath(file));
        if (!name.isEmpty() && !file.startsWith(own))
            continue;
        const qsizetype prefix = name.isEmpty() ? file.lastIndexOf(kMarker) : qsizetype(1 + name.size());
        if (prefix < 1)
            continue;
        const EWriter writer = writerOf(entry, prefix);
        if (writer != EWriter::Kept && removeUnheld(entry.absoluteFilePath(), entry.isDir(), writer))
            ++removed;
        else if (liveLeft)
            *liveLeft = true;
    }
    return removed;
}

// A new temporary name of the target `info`: hidden, beside it (so that the
// rename stays on one file system), with the writer's process id.
QString temporaryName(const QFileInfo& info)
{
    return info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName() + kMarker +
           QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
           QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// Whether anything (a dangling link too) has the name `path`.
bool entryExists(const QString& path)
{
    struct stat st;
    return VX_StatAt(path, &st, false) == 0;
}

// QSettings keeps the files it read in this process and reads one again only
// when its length or time (in milliseconds) changed: a new file of the same
// length written within the same millisecond as the one it replaces would
// leave that reader with the old keys. The new file is given a later time then.
void keepApartFromReplaced(const QString& from, const QString& to)
{
    struct stat mine, replaced;
    if (VX_StatAt(from, &mine, true) != 0 || !S_ISREG(mine.st_mode) || VX_StatAt(to, &replaced, true) != 0 ||
        !S_ISREG(replaced.st_mode))
        return;
    const auto ms = [](const timespec& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
    if (ms(mine.st_mtim) != ms(replaced.st_mtim))
        return;
    const qint64 later = ms(replaced.st_mtim) + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
    VX_TimesAt(from, times);
}

// Notes the folder of a write in the register, once a run.
void registerFolder(const QString& folder)
{
    QMutexLocker lock(&g_registerMutex);
    if (g_registerPath.isEmpty() || g_registeredFolders.contains(folder))
        return;
    g_registeredFolders.insert(folder);
    QFile list(g_registerPath);
    // One short line appended: a torn line only loses that folder. Anything
    // but a regular file there would block the open for ever; a file longer
    // than a register is none of the program's and is not added to.
    if (VX_ReadableOrMissing(g_registerPath, EReadKind::Text) && list.open(QIODevice::WriteOnly | QIODevice::Append))
        list.write(folder.toUtf8() + '\n');
}
} // namespace

bool VX_IsRegularFile(const QString& path)
{
    if (path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat st;
    return VX_StatAt(path, &st, true) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

EVXLock VX_TryLock(int fd, int operation)
{
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return EVXLock::Taken;
        if (errno != EINTR)
            return errno == EWOULDBLOCK ? EVXLock::Busy : EVXLock::None;
    }
}

bool VX_IsRegularFileOrMissing(const QString& path)
{
#ifdef Q_OS_UNIX
    // What cannot be looked at cannot be opened either; only a type that is seen is refused.
    struct stat st;
    return path.isEmpty() || VX_StatAt(path, &st, true) != 0 || S_ISREG(st.st_mode);
#else
    return !QFileInfo::exists(path) || QFileInfo(path).isFile();
#endif
}

bool VX_OpenRegularFile(QFile& file)
{
    file.close();
    // Checked by name first, so that no device is even opened.
    if (!VX_IsRegularFile(file.fileName()))
        return false;
#ifdef Q_OS_UNIX
    // The name may have been replaced since: the open does not wait for a
    // writer, and the type of what was opened decides.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const int flags = VX_LookAtDescriptor(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    return file.open(QIODevice::ReadOnly);
#endif
}

QString VX_ReadErrorText(int error)
{
    if (error == EACCES || error == EPERM)
        return QCoreApplication::translate("CSafeFile", "keine Leseberechtigung");
    return VX_SystemErrorText(error);
}

QString VX_SystemErrorText(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("CSafeFile", "kein Platz auf dem Laufwerk");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("CSafeFile", "keine Schreibberechtigung");
    case EROFS:
        return QCoreApplication::translate("CSafeFile", "das Laufwerk ist schreibgeschützt");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("CSafeFile", "wird benutzt");
    case EIO:
        return QCoreApplication::translate("CSafeFile", "Lese- oder Schreibfehler des Laufwerks");
    case EDQUOT:
        return QCoreApplication::translate("CSafeFile", "das Speicherkontingent ist erschöpft");
    case ENOENT:
        return QCoreApplication::translate("CSafeFile", "Datei oder Ordner nicht gefunden");
    case EEXIST:
        return QCoreApplication::translate("CSafeFile", "die Datei ist schon vorhanden");
    case EISDIR:
        return QCoreApplication::translate("CSafeFile", "ist ein Ordner");
    case ENOTDIR:
        return QCoreApplication::translate("CSafeFile", "ein Teil des Pfads ist kein Ordner");
    case ENAMETOOLONG:
        return QCoreApplication::translate("CSafeFile", "der Name ist zu lang");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("CSafeFile", "zu viele offene Dateien");
    case ELOOP:
        return QCoreApplication::translate("CSafeFile", "zu viele Verknüpfungen im Pfad");
    case EXDEV:
        return QCoreApplication::translate("CSafeFile", "liegt auf einem anderen Laufwerk");
    case ENOTEMPTY:
        return QCoreApplication::translate("CSafeFile", "der Ordner ist nicht leer");
    case EFBIG:
        return QCoreApplication::translate("CSafeFile", "die Datei ist zu groß");
    case ENOMEM:
        return QCoreApplication::translate("CSafeFile", "nicht genug Arbeitsspeicher");
    case ESTALE:
        return QCoreApplication::translate("CSafeFile", "die Datei auf dem Netzlaufwerk ist nicht mehr gültig");
    case ETIMEDOUT:
        return QCoreApplication::translate("CSafeFile", "das Laufwerk antwortet nicht");
    case ENXIO:
    case ENODEV:
        return QCoreApplication::translate("CSafeFile", "das Laufwerk ist nicht mehr verbunden");
    case ENOTCONN:
        // What the driver of a stick or card says once it is gone (FUSE's "transport endpoint").
        return QCoreApplication::translate("CSafeFile", "das Laufwerk antwortet nicht mehr");
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ECONNRESET:
    case ECONNREFUSED:
        return QCoreApplication::translate("CSafeFile", "das Netzlaufwerk ist nicht erreichbar");
    case EMLINK:
        return QCoreApplication::translate("CSafeFile", "zu viele Verknüpfungen auf die Datei");
    case EOPNOTSUPP:
        return QCoreApplication::translate("CSafeFile", "vom Laufwerk nicht unterstützt");
    case EAGAIN:
        return QCoreApplication::translate("CSafeFile", "vorübergehend nicht möglich");
    case EINTR:
        return QCoreApplication::translate("CSafeFile", "unterbrochen");
    case EINVAL:
        return QCoreApplication::translate("CSafeFile", "ungültige Angabe");
    default:
        return QCoreApplication::translate("CSafeFile", "Systemfehler %1").arg(error);
    }
}

QString VX_IncompleteWriteText()
{
    return QCoreApplication::translate("CSafeFile", "die Datei wurde nicht vollständig geschrieben");
}

QString VX_NotRegularFileText() { return QCoreApplication::translate("CSafeFile", "keine gewöhnliche Datei"); }

QString VX_FileFailureText(const QString& file, const QString& reason)
{
    return QDir::toNativeSeparators(file) + QStringLiteral(" (") + reason + QLatin1Char(')');
}

QString VX_UnsyncedEntryText(const QString& file, int error)
{
    return QCoreApplication::translate(
               "CSafeFile",
               "%1 ist ersetzt, doch der neue Eintrag im Ordner ist vielleicht noch nicht auf dem Laufwerk (%2)")
        .arg(QDir::toNativeSeparators(file), VX_SystemErrorText(error));
}

bool CWriteFailure::set(const QString& reason, int error)
{
    if (!m_bFailed) {
        m_bFailed = true;
        m_iError = error;
        m_sReason = reason;
    }
    return false;
}

CSafeFile::CSafeFile(QString target) : m_sTarget(std::move(target)) {}

CSafeFile::~CSafeFile()
{
    if (!m_bCommitted)
        discard();
}

QString CSafeFile::NewTemporaryName(const QString& target)
{
    const QFileInfo info(target);
    if (info.fileName().isEmpty())
        return QString();
    RemoveStaleTemporaries(target);
    registerFolder(info.absolutePath());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name = temporaryName(info);
        if (!entryExists(name) && !entryExists(name + QStringLiteral(".lock")))
            return name;
    }
    return QString();
}

QString SWriteTarget::reason() const { return notRegular ? VX_NotRegularFileText() : VX_SystemErrorText(error); }

QString SWriteTarget::refused() const { return inFolder ? QFileInfo(file).absolutePath() : file; }

SWriteTarget CSafeFile::LookAhead(const QString& target)
{
    SWriteTarget ahead;
    ahead.file = target;
    // A link is followed: the file it names is replaced, and the link stays.
    // (Looked at through the folder a save holds, as the write goes.)
    // A look the drive refuses is no answer: taken for "no link", the write
    // would replace the link with a file of its own.
    if (!target.isEmpty())
        if ((ahead.error = VX_FollowLink(&ahead.file)) != 0)
            return ahead;
    if (ahead.file.isEmpty() || QFileInfo(ahead.file).fileName().isEmpty()) {
        ahead.error = ENOENT;
        return ahead;
    }
    const SVXLook seen = VX_Look(ahead.file, true);
    if (seen.refused())
        ahead.error = seen.error;
    else if (seen.dir())
        ahead.error = EISDIR;
    // Only what the program writes is replaced: a FIFO, socket or device stays.
    else if (!VX_IsRegularFileOrMissing(ahead.file))
        ahead.notRegular = true;
    else
        ahead.exists = seen.there;
    if (!ahead.writable())
        return ahead;
    // open() makes a new file in the target's folder and commit() renames it
    // over the target: the folder must take new entries and let one go.
    const QString folder = QFileInfo(ahead.file).absolutePath();
    if (const int refused = VX_RefusedRight(folder, W_OK | X_OK)) {
        ahead.error = refused;
        ahead.inFolder = true;
        return ahead;
    }
    // In a folder with the sticky bit (a shared one) the rename may replace
    // only the writer's own file, unless the folder is the writer's; the
    // super-user may replace any.
    const uid_t writer = ::geteuid();
    if (ahead.exists && writer != 0) {
        const SVXLook place = VX_Look(folder, true);
        const SVXLook replaced = VX_Look(ahead.file);
        if (place.there && (place.st.st_mode & S_ISVTX) && place.st.st_uid != writer && replaced.there &&
            replaced.st.st_uid != writer)
            ahead.error = EPERM;
    }
    return ahead;
}

bool CSafeFile::open()
{
    if (m_iFd >= 0)
        return !m_Failure.failed();
    const SWriteTarget ahead = LookAhead(m_sTarget);
    m_sTarget = ahead.file;
    if (ahead.error)
        return fail(ahead.error);
    if (ahead.notRegular) {
        setFailed(VX_NotRegularFileText());
        return false;
    }
    const QFileInfo info(m_sTarget);
    struct stat st;
    // Leftovers of earlier writes of this target whose writer is gone.
    RemoveStaleTemporaries(m_sTarget);
    registerFolder(info.absolutePath());
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && m_iFd < 0 && error == EEXIST; ++attempt) {
        const QString name = temporaryName(info);
        m_iFd = VX_OpenAt(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_iFd < 0) {
            error = errno;
            continue;
        }
        // Held from here until it is renamed or removed, through a second
        // descriptor: the write's own is closed before the rename. One that a
        // removal of leftovers took before it was held is left to it.
        m_iHoldFd = ::fcntl(m_iFd, F_DUPFD_CLOEXEC, 0);
        if (m_iHoldFd < 0) {
            error = errno;
            closeDescriptor();
            VX_UnlinkAt(name);
        } else if (!HoldTemporary(m_iHoldFd)) {
            closeDescriptor();
            releaseHold();
        } else {
            m_sTemporary = name;
        }
    }
    if (m_iFd < 0)
        return fail(error);
    // The replaced file keeps its permissions.
    if (VX_StatAt(m_sTarget, &st, true) == 0)
        ::fchmod(m_iFd, st.st_mode & 07777);
    m_iPos = m_iEnd = 0;
    m_Pending.reserve(kPendingBytes);
    return true;
}

bool CSafeFile::write(const char* data, qint64 size)
{
    if (m_Failure.failed() || m_iFd < 0)
        return false;
    if (size <= 0)
        return true;
    if (!data)
        return fail(EFAULT);
    // Gathered only where the bytes continue those gathered before.
    if (!m_Pending.empty() && m_iPendingAt + qint64(m_Pending.size()) != m_iPos && !flushPending())
        return false;
    if (size >= qint64(kPendingBytes)) {
        if (!flushPending() || !writeAt(data, size, m_iPos))
            return false;
    } else {
        if (m_Pending.size() + size_t(size) > kPendingBytes && !flushPending())
            return false;
        if (m_Pending.empty())
            m_iPendingAt = m_iPos;
        m_Pending.insert(m_Pending.end(), data, data + size);
    }
    m_iPos += size;
    m_iEnd = std::max(m_iEnd, m_iPos);
    return true;
}

qint64 CSafeFile::read(char* data, qint64 size)
{
    if (m_Failure.failed() || m_iFd < 0 || !data || size < 0 || !flushPending())
        return -1;
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(m_iFd, data + got, size_t(std::min(size - got, kMostPerCall)), off_t(m_iPos + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += qint64(n);
    }
    m_iPos += got;
    return got;
}

bool CSafeFile::seek(qint64 position)
{
    if (m_Failure.failed() || m_iFd < 0 || position < 0)
        return false;
    m_iPos = position;
    return true;
}

qint64 CSafeFile::pos() const { return m_iFd >= 0 ? m_iPos : -1; }

qint64 CSafeFile::size() const { return m_iFd >= 0 ? m_iEnd : -1; }

bool CSafeFile::sync()
{
    if (m_Failure.failed() || m_iFd < 0 || !flushPending())
        return false;
    while (::fsync(m_iFd) != 0)
        if (errno != EINTR)
            return fail(errno);
    return true;
}

bool CSafeFile::flushPending()
{
    if (m_Pending.empty())
        return !m_Failure.failed();
    const bool written = writeAt(m_Pending.data(), qint64(m_Pending.size()), m_iPendingAt);
    m_Pending.clear();
    return written;
}

bool CSafeFile::writeAt(const char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(m_iFd, data, size_t(std::min(size, kMostPerCall)), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(errno);
        // Nothing written and no error: the file takes no more.
        if (n == 0)
            return fail(ENOSPC);
        data += n;
        size -= qint64(n);
        offset += qint64(n);
    }
    return true;
}

void CSafeFile::closeDescriptor()
{
    if (m_iFd >= 0)
        ::close(std::exchange(m_iFd, -1));
}

void CSafeFile::releaseHold()
{
    if (m_iHoldFd >= 0)
        ::close(std::exchange(m_iHoldFd, -1));
}

bool CSafeFile::HoldTemporary(int fd)
{
    switch (VX_TryLock(fd, LOCK_EX)) {
    case EVXLock::Busy:
        return false;
    case EVXLock::None:
        return true;
    case EVXLock::Taken:
        break;
    }
    // A removal that held it a moment before has taken its name away.
    struct stat st;
    return VX_LookAtDescriptor(fd, &st) != 0 || st.st_nlink > 0;
}

bool CSafeFile::commit()
{
    if (m_bCommitted)
        return true;
    if (m_iFd < 0 && !m_Failure.failed())
        fail(EBADF);
    // The length on the disk must be what was written: a write that went
    // missing without a word shows there.
    struct stat st;
    if (sync()) {
        if (VX_LookAtDescriptor(m_iFd, &st) != 0)
            fail(errno);
        else if (qint64(st.st_size) != m_iEnd)
            setFailed(VX_IncompleteWriteText());
    }
    // A network drive may tell only at the close that it could not keep the data.
    if (m_iFd >= 0 && ::close(std::exchange(m_iFd, -1)) != 0 && errno != EINTR)
        fail(errno);
    // Something else may have taken the target's name since the open.
    if (!m_Failure.failed() && !VX_IsRegularFileOrMissing(m_sTarget))
        setFailed(VX_NotRegularFileText());
    if (!m_Failure.failed() && !Rename(m_sTemporary, m_sTarget))
        fail(errno);
    if (m_Failure.failed()) {
        discard();
        return false;
    }
    m_bCommitted = true;
    releaseHold();
    return true;
}

void CSafeFile::discard()
{
    if (m_bCommitted)
        return;
    m_Pending.clear();
    closeDescriptor();
    if (!m_sTemporary.isEmpty())
        VX_UnlinkAt(m_sTemporary);
    releaseHold();
    m_sTemporary.clear();
}

bool CSafeFile::WriteWhole(const QString& path, const QByteArray& data, QString* error)
{
    CSafeFile file(path);
    const bool ok = file.open() && file.write(data) && file.commit();
    if (!ok && error)
        *error = file.errorString();
    return ok;
}

bool CSafeFile::Rename(const QString& from, const QString& to)
{
    const RenameHook hook = g_renameHook.load();
    if (hook)
        hook(from, to, false);
    keepApartFromReplaced(from, to);
    // rename() replaces the target in one step; QFile::rename would refuse an existing one.
    const bool renamed = VX_RenameAt(from, to) == 0;
    if (hook && renamed) {
        const int saved = errno;
        hook(from, to, true);
        errno = saved;
    }
    return renamed;
}

void CSafeFile::SetRenameHook(RenameHook hook) { g_renameHook.store(hook); }

bool CSafeFile::SyncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd = VX_OpenFolder(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // The caller reads the reason of a failed sync.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

void CSafeFile::NoteScratchFolder(const QString& path, bool inUse)
{
    const QString spelling = VX_AnchorSpelling(path);
    // One its writer removed is forgotten; one still there (or that the drive
    // will not show) is kept in mind as this process's leftover. The caller's
    // errno stays: a writer that failed tells why after this.
    const int error = errno;
    struct stat st;
    const bool left = !inUse && (VX_StatAt(path, &st, false) == 0 || VX_IsRefusedLook(errno));
    errno = error;
    QMutexLocker lock(&g_registerMutex);
    if (inUse)
        g_liveScratch.insert(spelling);
    else
        g_liveScratch.remove(spelling);
    // Its name is the writer's own: the process id and a random part.
    const QString name = QFileInfo(spelling).fileName();
    if (left)
        g_leftScratch.insert(name);
    else
        g_leftScratch.remove(name);
}

bool CSafeFile::RemoveScratchFolder(const QString& path)
{
    // The files a settings write makes there, nothing else: a folder inside,
    // or more entries than such a write makes, leave it as it is.
    constexpr qsizetype kScratchEntries = 64;
    QStringList names;
    if (const int error = VX_ReadFolderAt(path, &names, kScratchEntries + 1))
        return error == ENOENT;
    if (names.size() > kScratchEntries)
        return false;
    for (const QString& name : std::as_const(names)) {
        const SVXLook seen = VX_Look(path + QLatin1Char('/') + name);
        if (seen.refused() || (seen.there && !seen.regular()))
            return false;
    }
    // Each one is tried: what goes makes the folder less of a leftover.
    bool removed = true;
    for (const QString& name : std::as_const(names))
        removed = removedAt(path + QLatin1Char('/') + name, false) && removed;
    return removedAt(path, true) && removed;
}

int CSafeFile::RemoveStaleTemporaries(const QString& target)
{
    const QFileInfo info(target);
    if (info.fileName().isEmpty())
        return 0;
    CWalkBudget budget(EWalkKind::Temporaries);
    return removeStale(info.absolutePath(), info.fileName(), nullptr, budget);
}

int CSafeFile::RemoveStaleTemporariesIn(const QString& folder)
{
    CWalkBudget budget(EWalkKind::Temporaries);
    return removeStale(folder, QString(), nullptr, budget);
}

void CSafeFile::UseFolderRegisterIn(const QString& folder)
{
    QMutexLocker lock(&g_registerMutex);
    g_registerPath = folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(kRegisterName);
    g_registeredFolders.clear();
}

int CSafeFile::RemoveStaleTemporariesOfRegister(const std::function<bool(const QString& folder)>& inUse)
{
    QString path;
    {
        QMutexLocker lock(&g_registerMutex);
        path = g_registerPath;
    }
    if (path.isEmpty())
        return 0;
    // The register lies in the user's folder: only a regular file of a plausible length is read.
    QByteArray listed;
    EReadCheck check = EReadCheck::Missing;
    if (!VX_ReadWholeFile(path, EReadKind::Text, &listed, &check)) {
        if (check == EReadCheck::NotRegular || check == EReadCheck::TooLong) {
            std::printf("%s\n", VX_ReadRefusalText(path, check, VX_ReadBound(EReadKind::Text)).toUtf8().constData());
            std::fflush(stdout);
        }
        return 0;
    }
    QStringList folders;
    for (const QByteArray& line : listed.split('\n')) {
        const QString folder = QString::fromUtf8(line).trimmed();
        if (!folder.isEmpty() && !folders.contains(folder))
            folders.push_back(folder);
    }
    int removed = 0;
    QStringList kept;
    // The folders are walked within one bound; those beyond it are left for a later start.
    CWalkBudget budget(EWalkKind::Temporaries);
    for (const QString& folder : folders) {
        if (!budget.takeEntry() || (inUse && inUse(folder))) {
            kept.push_back(folder);
            continue;
        }
        if (!QFileInfo(folder).isDir())
            continue;
        bool liveLeft = false;
        removed += removeStale(folder, QString(), &liveLeft, budget);
        if (liveLeft || budget.exceeded())
            kept.push_back(folder);
    }
    if (budget.exceeded()) {
        std::printf("%s: the folders it lists hold more than %llu entries, those beyond are cleaned at a later start\n",
                    path.toUtf8().constData(), static_cast<unsigned long long>(budget.bound().entries));
        std::fflush(stdout);
    }
    // The register is rewritten whole; the folders this run has already
    // noted stay in it. Its own write is not noted while it is rewritten.
    QMutexLocker lock(&g_registerMutex);
    for (const QString& folder : std::as_const(g_registeredFolders))
        if (!kept.contains(folder))
            kept.push_back(folder);
    const QString registerPath = g_registerPath;
    g_registerPath.clear();
    lock.unlock();
    QByteArray text;
    for (const QString& folder : std::as_const(kept))
        text += folder.toUtf8() + '\n';
    WriteWhole(registerPath, text);
    lock.relock();
    g_registerPath = registerPath;
    return removed;
}

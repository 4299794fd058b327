#include "io/VX_safefile.h"

#include "io/VX_boundedread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QSet>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// Attempts at finding a free temporary name before giving up.
constexpr int kNameAttempts = 16;
const QLatin1String kMarker(".zotmp-");
const QLatin1String kRegisterName("tempfolders.txt");

// Taken when the program is loaded: temporary files of this process's id
// that are older come from an earlier process with the same id.
const qint64 g_runStartMs = QDateTime::currentMSecsSinceEpoch();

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

// Whether the temporary file `entry` (name: prefix + kMarker + pid + "-" +
// random) belongs to no running write. `prefix` is the part before the marker.
bool isStale(const QFileInfo& entry, qsizetype prefix)
{
    const QString tail = entry.fileName().mid(prefix + kMarker.size());
    const qsizetype dash = tail.indexOf(QLatin1Char('-'));
    if (dash <= 0)
        return false;
    bool ok = false;
    const qint64 pid = tail.left(dash).toLongLong(&ok);
    if (!ok || tail.size() - dash - 1 != 8)
        return false;
    const qint64 modified = entry.lastModified().toMSecsSinceEpoch();
    if (pid == QCoreApplication::applicationPid())
        return modified < g_runStartMs;
#ifdef Q_OS_UNIX
    return !processAlive(pid);
#else
    // No way to ask about the writer: older than this run counts as left over.
    return modified < g_runStartMs;
#endif
}

// Removes the stale temporary files in `folder` of the target `name` (of
// any target when empty); `liveLeft` tells whether ones of live writers stay.
// The folder may be any of the user's: its walk takes from `budget`.
int removeStale(const QString& folder, const QString& name, bool* liveLeft, CWalkBudget& budget)
{
    // The name is compared, not matched as a pattern: it may hold "[" or "*".
    const QString own = QLatin1Char('.') + name + kMarker;
    const QStringList names = VX_ListFolder(folder, {QStringLiteral(".*") + kMarker + QLatin1Char('*')},
                                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, budget);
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
        if (isStale(entry, prefix) && QFile::remove(entry.absoluteFilePath()))
            ++removed;
        else if (liveLeft)
            *liveLeft = true;
    }
    return removed;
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
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
#else
    return QFileInfo(path).isFile();
#endif
}

bool VX_IsRegularFileOrMissing(const QString& path)
{
#ifdef Q_OS_UNIX
    // What cannot be looked at cannot be opened either; only a type that is seen is refused.
    struct stat st;
    return path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode);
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
    const int flags = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fcntl(fd, F_GETFL) : -1;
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

CSafeFile::CSafeFile(QString target) : m_sTarget(std::move(target)) {}

CSafeFile::~CSafeFile()
{
    if (!m_bCommitted)
        discard();
}

bool CSafeFile::open()
{
    if (m_File.isOpen())
        return !m_bFailed;
    // A link is followed: the file it names is replaced, and the link stays.
    if (QFileInfo(m_sTarget).isSymLink())
        m_sTarget = QFileInfo(m_sTarget).symLinkTarget();
    const QFileInfo info(m_sTarget);
    if (m_sTarget.isEmpty() || info.fileName().isEmpty()) {
        setFailed(QStringLiteral("no file name"));
        return false;
    }
    if (info.isDir()) {
        setFailed(QStringLiteral("target is a folder"));
        return false;
    }
    // Only what the program writes is replaced: a FIFO, socket or device stays.
    if (!VX_IsRegularFileOrMissing(m_sTarget)) {
        setFailed(QStringLiteral("target is not a regular file"));
        return false;
    }
    // Leftovers of earlier writes of this target whose writer is gone.
    RemoveStaleTemporaries(m_sTarget);
    registerFolder(info.absolutePath());
    // A hidden name beside the target: the rename then stays on one file system.
    const QString base = info.absolutePath() + QLatin1Char('/') + QLatin1Char('.') + info.fileName() + kMarker +
                         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString name =
            base + QStringLiteral("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        m_File.setFileName(name);
        if (m_File.open(QIODevice::ReadWrite | QIODevice::NewOnly))
            break;
        if (m_File.error() != QFileDevice::OpenError || QFileInfo::exists(name) == false)
            break;
    }
    if (!m_File.isOpen()) {
        setFailed(m_File.errorString());
        m_File.setFileName(QString());
        return false;
    }
    // The replaced file keeps its permissions.
    if (info.exists())
        m_File.setPermissions(QFile::permissions(m_sTarget));
    return true;
}

bool CSafeFile::write(const char* data, qint64 size)
{
    if (m_bFailed || !m_File.isOpen())
        return false;
    if (size <= 0)
        return true;
    if (!data || m_File.write(data, size) != size) {
        setFailed(m_File.errorString());
        return false;
    }
    return true;
}

qint64 CSafeFile::read(char* data, qint64 size)
{
    if (m_bFailed || !m_File.isOpen())
        return -1;
    return m_File.read(data, size);
}

bool CSafeFile::seek(qint64 position)
{
    if (m_bFailed || !m_File.isOpen())
        return false;
    return m_File.seek(position);
}

qint64 CSafeFile::pos() const { return m_File.isOpen() ? m_File.pos() : -1; }

qint64 CSafeFile::size() const { return m_File.isOpen() ? m_File.size() : -1; }

void CSafeFile::setFailed(const QString& reason)
{
    if (!m_bFailed)
        m_sError = reason;
    m_bFailed = true;
}

bool CSafeFile::commit()
{
    if (m_bCommitted)
        return true;
    if (!m_File.isOpen() || m_bFailed) {
        if (!m_File.isOpen())
            setFailed(m_sError.isEmpty() ? QStringLiteral("file not open") : m_sError);
        discard();
        return false;
    }
    if (!m_File.flush()) {
        setFailed(m_File.errorString());
        discard();
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(m_File.handle()) != 0) {
        setFailed(QString::fromLocal8Bit(std::strerror(errno)));
        discard();
        return false;
    }
#endif
    m_File.close();
    if (m_File.error() != QFileDevice::NoError) {
        setFailed(m_File.errorString());
        discard();
        return false;
    }
    // Something else may have taken the target's name since the open.
    if (!VX_IsRegularFileOrMissing(m_sTarget)) {
        setFailed(QStringLiteral("target is not a regular file"));
        discard();
        return false;
    }
    if (!Rename(m_File.fileName(), m_sTarget)) {
        setFailed(QString::fromLocal8Bit(std::strerror(errno)));
        discard();
        return false;
    }
    m_bCommitted = true;
    return true;
}

void CSafeFile::discard()
{
    if (m_File.fileName().isEmpty())
        return;
    if (m_File.isOpen())
        m_File.close();
    QFile::remove(m_File.fileName());
    m_File.setFileName(QString());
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
    // rename() replaces the target in one step; QFile::rename would refuse an existing one.
    const bool renamed = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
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
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

int CSafeFile::RemoveStaleTemporaries(const QString& target)
{
    const QFileInfo info(target);
    if (info.fileName().isEmpty())
        return 0;
    CWalkBudget budget(EWalkKind::Temporaries);
    return removeStale(info.absolutePath(), info.fileName(), nullptr, budget);
}

void CSafeFile::UseFolderRegisterIn(const QString& folder)
{
    QMutexLocker lock(&g_registerMutex);
    g_registerPath = folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(kRegisterName);
    g_registeredFolders.clear();
}

int CSafeFile::RemoveStaleTemporariesOfRegister()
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
        if (!budget.takeEntry()) {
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

#include "io/VX_folderanchor.h"

#include <QDir>
#include <QFile>

#include <QMutex>

#include <atomic>
#include <cerrno>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

struct CFolderAnchor::SHeld {
    QString folder;
    int fd = -1;
    ~SHeld()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

namespace
{
QMutex g_mutex;
// The held folders, the newest last; their count read without the mutex, so
// that calls while nothing is held cost nothing more.
std::vector<std::shared_ptr<CFolderAnchor::SHeld>>& heldFolders()
{
    // Never destroyed: a detached thread may still call in when the program ends.
    static auto* held = new std::vector<std::shared_ptr<CFolderAnchor::SHeld>>;
    return *held;
}
std::atomic<int> g_count{0};

// Where a call on `path` goes: the descriptor of the innermost held folder it
// lies beneath and the rest of the path, or the working folder and the path.
struct SAt {
    int folder = AT_FDCWD;
    QByteArray name;
    // Keeps the descriptor open for the call, whoever lets the folder go meanwhile.
    std::shared_ptr<CFolderAnchor::SHeld> keep;
};

SAt at(const QString& path)
{
    SAt where;
    if (g_count.load(std::memory_order_acquire) == 0 || path.isEmpty()) {
        where.name = QFile::encodeName(path);
        return where;
    }
    const QString spelled = VX_AnchorSpelling(path);
    {
        QMutexLocker lock(&g_mutex);
        qsizetype best = -1;
        for (const auto& held : heldFolders()) {
            const QString& folder = held->folder;
            const bool inside = spelled == folder ||
                                (spelled.startsWith(folder) &&
                                 (folder.endsWith(QLatin1Char('/')) || spelled.at(folder.size()) == QLatin1Char('/')));
            // The newest of equally deep ones: a folder held again after its drive came back.
            if (inside && folder.size() >= best) {
                best = folder.size();
                where.keep = held;
            }
        }
    }
    if (!where.keep) {
        where.name = QFile::encodeName(path);
        return where;
    }
    where.folder = where.keep->fd;
    QString rest = spelled.mid(where.keep->folder.size());
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    where.name = rest.isEmpty() ? QByteArray(".") : QFile::encodeName(rest);
    return where;
}

// A call that the system interrupts before it does anything is made again.
template <typename Call> int retried(Call&& call)
{
    int result;
    do
        result = call();
    while (result == -1 && errno == EINTR);
    return result;
}
} // namespace

QString VX_AnchorSpelling(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

bool VX_IsAnchored(const QString& path) { return at(path).keep != nullptr; }

bool VX_IsRefusedLook(int error) { return error != 0 && error != ENOENT && error != ENOTDIR; }

int VX_LookAt(const QString& path, struct stat* st, bool followLinks, bool byName)
{
    const QByteArray name = QFile::encodeName(path);
    int result = -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (byName)
            result = followLinks ? ::stat(name.constData(), st) : ::lstat(name.constData(), st);
        else
            result = VX_StatAt(path, st, followLinks);
        if (result == 0 || !VX_IsRefusedLook(errno))
            break;
    }
    return result;
}

CFolderAnchor::CFolderAnchor(const QString& folder) : m_sFolder(VX_AnchorSpelling(folder))
{
    // By name, past the folders others hold: the folder as its name leads to it now (one held
    // before may be that of a drive pulled since).
    const QByteArray name = QFile::encodeName(m_sFolder);
    const int fd = retried([&] { return ::open(name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        m_iError = errno;
        return;
    }
    m_pHeld = std::make_shared<SHeld>();
    m_pHeld->folder = m_sFolder;
    m_pHeld->fd = fd;
    QMutexLocker lock(&g_mutex);
    heldFolders().push_back(m_pHeld);
    g_count.store(int(heldFolders().size()), std::memory_order_release);
}

CFolderAnchor::~CFolderAnchor()
{
    if (!m_pHeld)
        return;
    QMutexLocker lock(&g_mutex);
    auto& held = heldFolders();
    for (auto it = held.begin(); it != held.end(); ++it)
        if (*it == m_pHeld) {
            held.erase(it);
            break;
        }
    g_count.store(int(held.size()), std::memory_order_release);
}

bool CFolderAnchor::Stat(struct stat* st) const { return m_pHeld && ::fstat(m_pHeld->fd, st) == 0; }

int CFolderAnchor::StillNamed() const
{
    if (!m_pHeld)
        return 0;
    struct stat held, named;
    // By name on purpose: the name is what a pulled drive gives to another folder.
    const bool seen = ::fstat(m_pHeld->fd, &held) == 0 || (VX_IsRefusedLook(errno) && ::fstat(m_pHeld->fd, &held) == 0);
    if (!seen || VX_LookAt(m_sFolder, &named, true, true) != 0)
        return VX_IsRefusedLook(errno) ? -1 : 0;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino ? 1 : 0;
}

int VX_OpenAt(const QString& path, int flags, mode_t mode)
{
    const SAt where = at(path);
    return retried([&] { return ::openat(where.folder, where.name.constData(), flags, mode); });
}

int VX_MakeFolderAt(const QString& path, mode_t mode)
{
    const SAt where = at(path);
    return ::mkdirat(where.folder, where.name.constData(), mode);
}

int VX_RenameAt(const QString& from, const QString& to)
{
    const SAt a = at(from), b = at(to);
    return ::renameat(a.folder, a.name.constData(), b.folder, b.name.constData());
}

int VX_LinkAt(const QString& from, const QString& to)
{
    const SAt a = at(from), b = at(to);
    return ::linkat(a.folder, a.name.constData(), b.folder, b.name.constData(), 0);
}

int VX_UnlinkAt(const QString& path)
{
    const SAt where = at(path);
    return ::unlinkat(where.folder, where.name.constData(), 0);
}

int VX_RemoveFolderAt(const QString& path)
{
    const SAt where = at(path);
    return ::unlinkat(where.folder, where.name.constData(), AT_REMOVEDIR);
}

int VX_StatAt(const QString& path, struct stat* st, bool followLinks)
{
    const SAt where = at(path);
    return ::fstatat(where.folder, where.name.constData(), st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW);
}

int VX_StatxAt(const QString& path, bool followLinks, unsigned int mask, struct statx* stx)
{
    const SAt where = at(path);
    return ::statx(where.folder, where.name.constData(), followLinks ? 0 : AT_SYMLINK_NOFOLLOW, mask, stx);
}

int VX_AccessAt(const QString& path, int mode)
{
    const SAt where = at(path);
    return ::faccessat(where.folder, where.name.constData(), mode, AT_EACCESS);
}

int VX_TimesAt(const QString& path, const struct timespec times[2])
{
    const SAt where = at(path);
    return ::utimensat(where.folder, where.name.constData(), times, 0);
}

DIR* VX_OpenFolderAt(const QString& path)
{
    const int fd = VX_OpenAt(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return dir;
}

int VX_MakeFoldersBelow(const QString& base, const QString& relative)
{
    QString path = base;
    for (const QString& level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (level == QLatin1String(".") || level == QLatin1String(".."))
            return EINVAL;
        path += QLatin1Char('/') + level;
        if (VX_MakeFolderAt(path) == 0)
            continue;
        const int error = errno;
        struct stat st;
        if (error != EEXIST)
            return error;
        if (VX_StatAt(path, &st, false) != 0 || !S_ISDIR(st.st_mode))
            return ENOTDIR;
    }
    return 0;
}

#include "io/VX_folderanchor.h"

#include <QDir>
#include <QFile>

#include <QMutex>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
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
// A look the drive refuses is asked once more (an interrupted one is made
// again, uncounted): -1 with errno only when it was refused twice or answered.
template <typename Call>
int askedAgain(
    Call&& call, bool (*refusal)(int) = [](int error) { return VX_IsRefusedLook(error); })
{
    int result = retried(call);
    if (result == -1 && refusal(errno))
        result = retried(call);
    return result;
}
} // namespace

QString VX_AnchorSpelling(const QString& path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}

bool VX_IsAnchored(const QString& path) { return at(path).keep != nullptr; }

bool VX_IsRefusedLook(int error) { return error != 0 && error != ENOENT && error != ENOTDIR; }

namespace
{
bool isRefusedRight(int error) { return error == EACCES || error == EPERM || error == EROFS; }
} // namespace

int VX_LookAt(const QString& path, struct stat* st, bool followLinks, bool byName)
{
    if (!byName)
        return VX_StatAt(path, st, followLinks);
    const QByteArray name = QFile::encodeName(path);
    return askedAgain([&] { return followLinks ? ::stat(name.constData(), st) : ::lstat(name.constData(), st); });
}

SVXLook VX_Look(const QString& path, bool followLinks, bool byName)
{
    SVXLook seen;
    seen.there = VX_LookAt(path, &seen.st, followLinks, byName) == 0;
    if (!seen.there && VX_IsRefusedLook(errno))
        seen.error = errno;
    return seen;
}

int VX_ReadLinkAt(const QString& path, QString* target, bool byName)
{
    const SAt where = byName ? SAt{AT_FDCWD, QFile::encodeName(path), nullptr} : at(path);
    QByteArray buffer(PATH_MAX, '\0');
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        ssize_t length;
        do
            length = ::readlinkat(where.folder, where.name.constData(), buffer.data(), size_t(buffer.size()));
        while (length < 0 && errno == EINTR);
        if (length >= 0) {
            // A link's text that fills the buffer may be cut off: such a link leads nowhere the program can use.
            if (length >= buffer.size())
                return ENAMETOOLONG;
            if (target)
                *target = QFile::decodeName(buffer.left(length));
            return 0;
        }
        error = errno;
        // EINVAL: the name is no link, an answer like "not there".
        if (error == EINVAL || !VX_IsRefusedLook(error))
            break;
    }
    return error;
}

int VX_FollowLink(QString* path)
{
    const SVXLook named = VX_Look(*path);
    if (named.refused())
        return named.error;
    if (!named.link())
        return 0;
    QString link;
    if (const int error = VX_ReadLinkAt(*path, &link))
        return error;
    if (link.isEmpty())
        return ENOENT;
    const qsizetype slash = path->lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : path->left(slash));
    *path = QDir::cleanPath(QDir::isAbsolutePath(link) ? link : QDir(folder).absoluteFilePath(link));
    return 0;
}

int VX_ReadFolderAt(const QString& path, QStringList* names, qsizetype most)
{
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        names->clear();
        // An open the drive refuses has been asked again by then.
        DIR* dir = VX_OpenFolderAt(path);
        if (!dir)
            return errno;
        error = 0;
        while (names->size() < most) {
            errno = 0;
            const dirent* entry = ::readdir(dir);
            if (!entry) {
                error = errno;
                break;
            }
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names->append(QFile::decodeName(entry->d_name));
        }
        ::closedir(dir);
        // A read cut short is read again whole: the entries it gave are no complete answer.
        if (error == EINTR)
            --attempt;
        else if (error == 0)
            return 0;
    }
    names->clear();
    return error;
}

CFolderAnchor::CFolderAnchor(const QString& folder) : m_sFolder(VX_AnchorSpelling(folder))
{
    // By name, past the folders others hold: the folder as its name leads to it now (one held
    // before may be that of a drive pulled since).
    const int fd = VX_OpenFolder(m_sFolder, O_PATH | O_DIRECTORY | O_CLOEXEC, true);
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

bool CFolderAnchor::Stat(struct stat* st) const { return m_pHeld && VX_LookAtDescriptor(m_pHeld->fd, st) == 0; }

int CFolderAnchor::StillNamed() const
{
    if (!m_pHeld)
        return 0;
    struct stat held, named;
    // By name on purpose: the name is what a pulled drive gives to another folder.
    const bool seen = VX_LookAtDescriptor(m_pHeld->fd, &held) == 0;
    if (!seen || VX_LookAt(m_sFolder, &named, true, true) != 0)
        return VX_IsRefusedLook(errno) ? -1 : 0;
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino ? 1 : 0;
}

int VX_OpenAt(const QString& path, int flags, mode_t mode)
{
    const SAt where = at(path);
    return retried([&] { return ::openat(where.folder, where.name.constData(), flags, mode); });
}

int VX_OpenFolder(const QString& path, int flags, bool byName)
{
    const SAt where = byName ? SAt{AT_FDCWD, QFile::encodeName(path), nullptr} : at(path);
    return askedAgain([&] { return ::openat(where.folder, where.name.constData(), flags); });
}

int VX_MakeFolderAt(const QString& path, mode_t mode)
{
    const SAt where = at(path);
    return retried([&] { return ::mkdirat(where.folder, where.name.constData(), mode); });
}

int VX_RenameAt(const QString& from, const QString& to)
{
    const SAt a = at(from), b = at(to);
    return retried([&] { return ::renameat(a.folder, a.name.constData(), b.folder, b.name.constData()); });
}

int VX_LinkAt(const QString& from, const QString& to)
{
    const SAt a = at(from), b = at(to);
    return retried([&] { return ::linkat(a.folder, a.name.constData(), b.folder, b.name.constData(), 0); });
}

int VX_UnlinkAt(const QString& path)
{
    const SAt where = at(path);
    return retried([&] { return ::unlinkat(where.folder, where.name.constData(), 0); });
}

int VX_RemoveFolderAt(const QString& path)
{
    const SAt where = at(path);
    return retried([&] { return ::unlinkat(where.folder, where.name.constData(), AT_REMOVEDIR); });
}

int VX_StatAt(const QString& path, struct stat* st, bool followLinks)
{
    const SAt where = at(path);
    return askedAgain(
        [&] { return ::fstatat(where.folder, where.name.constData(), st, followLinks ? 0 : AT_SYMLINK_NOFOLLOW); });
}

int VX_StatxAt(const QString& path, bool followLinks, unsigned int mask, struct statx* stx)
{
    const SAt where = at(path);
    return retried([&] {
        return ::statx(where.folder, where.name.constData(), followLinks ? 0 : AT_SYMLINK_NOFOLLOW, mask, stx);
    });
}

int VX_AccessAt(const QString& path, int mode)
{
    const SAt where = at(path);
    // A right refused is an answer; a drive that does not answer is asked again.
    return askedAgain([&] { return ::faccessat(where.folder, where.name.constData(), mode, AT_EACCESS); },
                      [](int error) { return !isRefusedRight(error); });
}

int VX_RefusedRight(const QString& path, int mode)
{
    if (VX_AccessAt(path, mode) == 0)
        return 0;
    const int error = errno;
    return isRefusedRight(error) ? error : 0;
}

int VX_LookAtDescriptor(int fd, struct stat* st)
{
    return askedAgain([&] { return ::fstat(fd, st); });
}

int VX_TimesAt(const QString& path, const struct timespec times[2])
{
    const SAt where = at(path);
    return retried([&] { return ::utimensat(where.folder, where.name.constData(), times, 0); });
}

DIR* VX_OpenFolderAt(const QString& path)
{
    const int fd = VX_OpenFolder(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

#include "hdrprojectswitch.h"

#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

const QString CProjectSwitch::kNoteName = QStringLiteral("zarnsave.note");
const QString CProjectSwitch::kMarkName = QStringLiteral("zarnsave.mark");
const QString CProjectSwitch::kDraftName = QStringLiteral("project.draft");

namespace
{
// Links followed at the end of a path before it counts as a loop.
constexpr int kLinkDepth = 40;
// Folders inside a data folder looked at for their permissions.
constexpr quint64 kPermissionEntries = 200000;
// The entries of a data folder looked through for writers' leftovers at an open.
constexpr qsizetype kLeftoverEntries = 4096;
// Entries of a staged folder the note lists as written by the save; the
// program writes a few dozen.
constexpr int kWrittenEntries = 100000;
// Entries of the register looked at in one start.
constexpr quint64 kRegisterEntries = 1000;
const QByteArray kNoteHeader = "zarnsave 2";
const QByteArray kMarkHeader = "zarnsave mark 2";
const QLatin1String kRegisterFolder("projectsaves");

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

// What a look at a name found, not through a link at its end unless asked.
// Beneath a held folder it goes through that folder. A look the drive
// refuses (a failing sector, a stick that no longer answers) is asked once
// more; when it still fails, `error` says why and the look found nothing
// either way: no answer, which the caller must not take for "not there".
using SLook = SVXLook;

SLook look(const QString& path, bool follow = false, bool byName = false) { return VX_Look(path, follow, byName); }

// The same by name, past any held folder: what the name leads to now.
SLook lookByName(const QString& path, bool follow = false) { return look(path, follow, true); }

// The drive a folder lies on, through links; `error` set when a look was refused.
bool sameDrive(const QString& a, const QString& b, int* error = nullptr)
{
    const SLook first = look(a, true), second = look(b, true);
    if (error)
        *error = first.error != 0 ? first.error : second.error;
    return first.there && second.there && first.st.st_dev == second.st.st_dev;
}

// Why a file operation failed, in the user's words.
QString reasonOf(int error) { return VX_SystemErrorText(error); }

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString withReason(const QString& path, const QString& why)
{
    return native(path) + QStringLiteral(" (") + why + QLatin1Char(')');
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : path.left(slash));
}

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The real path of `path` (through every link), asked again when the drive
// refuses a look on the way: 0, or the system error.
int realPathOf(const QString& path, QString* real)
{
    const QByteArray name = encoded(path);
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        char* resolved = ::realpath(name.constData(), nullptr);
        if (resolved) {
            *real = QFile::decodeName(resolved);
            std::free(resolved);
            return 0;
        }
        error = errno;
        if (error == EINTR)
            --attempt;
        else if (!VX_IsRefusedLook(error))
            break;
    }
    return error;
}

// The place that holds the content of `path`: the end of the links at its
// end (those of its folders the system follows anyway), spelled with its
// folder's real path, so that names beside it lie where it lies. 0, or the
// system error: ELOOP for links that loop or run too deep, else the reason
// of a look or link read that the drive refused twice (never taken for "not
// a link": the save would replace the link with a file of its own).
int resolveLinks(const QString& path, QString* target)
{
    QString current = path;
    for (int depth = 0; depth <= kLinkDepth; ++depth) {
        const SLook seen = lookByName(current);
        if (seen.refused())
            return seen.error;
        if (!seen.link()) {
            QString folder = folderOf(current), name = nameOf(current);
            if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
                QString real;
                if (const int error = realPathOf(current, &real))
                    return error;
                folder = folderOf(real);
                name = nameOf(real);
            }
            // A link's target is spelled as its own folder really is; a path without links stays as given.
            if (depth > 0) {
                QString realFolder;
                const int error = realPathOf(folder, &realFolder);
                if (error == 0)
                    folder = realFolder;
                else if (VX_IsRefusedLook(error))
                    return error;
            }
            if (depth == 0 && name == nameOf(path)) {
                *target = path;
                return 0;
            }
            *target = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
            return 0;
        }
        QString next;
        const int error = VX_ReadLinkAt(current, &next, true);
        // A link replaced by something else meanwhile is looked at again.
        if (error == EINVAL)
            continue;
        if (error != 0)
            return error;
        if (next.isEmpty())
            return ENOENT;
        while (next.size() > 1 && next.endsWith(QLatin1Char('/')))
            next.chop(1);
        if (!next.startsWith(QLatin1Char('/')))
            next = folderOf(current) + QLatin1Char('/') + next;
        current = next;
    }
    return ELOOP;
}

// The checksum by which the save knows the bytes of its staged project file.
QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// A file the switch reads to know a piece: a drive that failed to hand it
// over is asked once more before the piece counts as not read.
bool readPiece(const QString& path, EReadKind kind, QByteArray* bytes, int* error)
{
    int why = 0;
    bool read = false;
    for (int attempt = 0; attempt < 2 && !read; ++attempt)
        if (attempt == 0 || why != 0)
            read = VX_ReadWholeFile(path, kind, bytes, nullptr, &why);
    if (error)
        *error = read ? 0 : why;
    return read;
}

// Empty when the file is not there, not a regular file or could not be read (`error` then set).
QByteArray fileChecksum(const QString& path, int* error = nullptr)
{
    QByteArray bytes;
    return readPiece(path, EReadKind::Project, &bytes, error) ? checksumOf(bytes) : QByteArray();
}

bool sameBytes(const QString& a, const QString& b, int* error)
{
    QByteArray left, right;
    int first = 0, second = 0;
    const bool read =
        readPiece(a, EReadKind::Project, &left, &first) && readPiece(b, EReadKind::Project, &right, &second);
    *error = first != 0 ? first : second;
    return read && left == right;
}

// A token no other save and no copy made before the save can hold.
QByteArray newToken()
{
    QByteArray token;
    for (int i = 0; i < 2; ++i)
        token += QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
    return token;
}

// The token of the marker in `folder`; empty when there is none, and when
// the drive refused to hand it over (`error` then receives why).
QByteArray markOf(const QString& folder, int* error = nullptr)
{
    QByteArray data;
    if (!readPiece(folder + QLatin1Char('/') + CProjectSwitch::kMarkName, EReadKind::Note, &data, error))
        return {};
    const QList<QByteArray> lines = data.split('\n');
    if (lines.value(0) != kMarkHeader || !lines.value(1).startsWith("token="))
        return {};
    return lines[1].mid(6);
}

// The names in `folder`; at most `most` of them. A read the drive refuses
// is read again; `error` set when it still refused (a folder that is not
// there has none).
QStringList namesIn(const QString& folder, qsizetype most = INT_MAX, int* error = nullptr)
{
    QStringList names;
    const int why = VX_ReadFolderAt(folder, &names, most);
    if (error)
        *error = VX_IsRefusedLook(why) ? why : 0;
    return names;
}

// Whether `path` is a folder (not a link) that holds nothing at all.
bool isEmptyFolder(const QString& path, int* error = nullptr)
{
    const SLook seen = look(path);
    if (error)
        *error = seen.error;
    if (!seen.dir())
        return false;
    int why = 0;
    const bool empty = namesIn(path, 1, &why).isEmpty() && why == 0;
    if (error && why != 0)
        *error = why;
    return empty;
}

// Whether `folder` holds nothing but what a note's write leaves when it is
// cut off: an unreadable note and the note's temporary files.
bool onlyNoteScraps(const QString& folder, const QString& noteName, QStringList* scraps, int* error)
{
    const QString temporary = QLatin1Char('.') + noteName + QStringLiteral(".zotmp-");
    // Read only as far as scraps can go: the folder may be anybody's, of any size.
    constexpr qsizetype kMostScraps = 16;
    const QStringList names = namesIn(folder, kMostScraps + 2, error);
    if (*error != 0)
        return false;
    for (const QString& name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if ((name != noteName && !name.startsWith(temporary)) || scraps->size() > kMostScraps)
            return false;
        const SLook seen = look(path);
        if (seen.error != 0) {
            *error = seen.error;
            return false;
        }
        if (!seen.regular())
            return false;
        scraps->append(path);
    }
    return true;
}

// Whether `path` gives the rights `mode` (of access()). Only a refused right
// counts, its system error left in `error`: a drive that fails or is gone
// meets the save itself, which then gives the system's reason.
bool rightGiven(const QString& path, int mode, int* error)
{
    const int refused = VX_RefusedRight(path, mode);
    if (refused == 0)
        return true;
    *error = refused;
    return false;
}
bool writableFolder(const QString& path, int* error) { return rightGiven(path, W_OK | X_OK, error); }

// The first folder inside `root` (itself included) that the program could
// not empty; empty when there is none.
QString unwritableFolderIn(const QString& root, quint64* entries, int* error)
{
    if (!writableFolder(root, error))
        return root;
    if (*entries >= kPermissionEntries)
        return {};
    QString found;
    for (const QString& name : namesIn(root, qsizetype(kPermissionEntries - *entries))) {
        if (!found.isEmpty() || *entries >= kPermissionEntries)
            break;
        ++*entries;
        const QString path = root + QLatin1Char('/') + name;
        if (look(path).dir())
            found = unwritableFolderIn(path, entries, error);
    }
    return found;
}

bool removeTreeAt(const QString& path, const QStringList& last, QString* why)
{
    const auto fail = [why](const QString& what, int error) {
        if (why)
            *why = withReason(what, reasonOf(error));
        return false;
    };
    const SLook seen = look(path);
    if (seen.error != 0)
        return fail(path, seen.error);
    if (!seen.there)
        return true;
    if (!seen.dir())
        return VX_UnlinkAt(path) == 0 || errno == ENOENT ? true : fail(path, errno);
    int error = 0;
    QStringList names = namesIn(path, INT_MAX, &error);
    if (error != 0)
        return fail(path, error);
    // The note and the marker go last: a folder that stays half removed still says whose it is.
    for (const QString& name : last)
        if (names.removeAll(name) > 0)
            names.append(name);
    for (const QString& name : names)
        if (!removeTreeAt(path + QLatin1Char('/') + name, {}, why))
            return false;
    return VX_RemoveFolderAt(path) == 0 ? true : fail(path, errno);
}

// ---------------------------------------------------------------- the lock

// The locks this process holds, by project file and thread: a second lock of
// the same project in one thread only counts up (a lock taken twice by one
// thread through two descriptors would wait for itself); another thread
// takes its own and waits as another process would.
struct SHeldLock {
    // The project file (or -1: none, the folder is locked whole), its folder,
    // and the new files of the save that take the project's name.
    int fileFd = -1, folderFd = -1;
    QVector<int> staged;
    int count = 0;
    // Held by the start's settling thread.
    bool settling = false;
};
// Set on the start's settling thread, so that a window waiting for its lock can say what it waits for.
thread_local bool t_settling = false;
QMutex g_lockMutex;
QHash<QString, SHeldLock>& heldLocks()
{
    // Never destroyed: the settling thread may still hold locks when the program ends.
    static auto* locks = new QHash<QString, SHeldLock>;
    return *locks;
}
// The locks (their keys) the start's settling takes or holds: claimed before
// it asks the system for one and let go after the system dropped it, so that
// a window that finds such a lock taken knows it for the settling's, also in
// the moment between the system's answer and its entry among the held ones.
QSet<QString>& settlingClaims()
{
    static auto* claims = new QSet<QString>;
    return *claims;
}

QString heldKey(const QString& file)
{
    return file + QLatin1Char('\n') + QString::number(quintptr(QThread::currentThreadId()));
}

// What the settling of another thread claims: the lock of `file`, or of a
// project in its folder `folder`.
struct SClaimed {
    bool file = false, folder = false;
};
SClaimed claimedBySettling(const QString& file, const QString& folder)
{
    const QString own = heldKey(file);
    SClaimed claimed;
    QMutexLocker lock(&g_lockMutex);
    for (const QString& key : settlingClaims()) {
        if (key == own)
            continue;
        const QString project = key.section(QLatin1Char('\n'), 0, 0);
        claimed.file = claimed.file || project == file;
        claimed.folder = claimed.folder || folderOf(project) == folder;
    }
    return claimed;
}

void releaseHeld(const SHeldLock& held)
{
    // Closing the descriptors drops their locks.
    for (int fd : held.staged)
        ::close(fd);
    if (held.fileFd >= 0)
        ::close(held.fileFd);
    if (held.folderFd >= 0)
        ::close(held.folderFd);
}

// A descriptor of the project file to lock: read-write where it may be (a
// network drive locks only such a file), else read-only; -1 when there is
// no regular file. Opened without waiting on anything else under the name.
int openForLock(const QString& file)
{
    int fd = ::open(encoded(file).constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM || errno == ETXTBSY))
        fd = ::open(encoded(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (VX_LookAtDescriptor(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the name `file` still names what `fd` is open on. A drive that
// cannot say does not make the lock wait: what the lock guards meets the
// failing drive itself and says so.
bool stillNamed(int fd, const QString& file)
{
    struct stat open, named;
    if (VX_LookAtDescriptor(fd, &open) != 0)
        return true;
    if (VX_LookAt(file, &named, false, true) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

QMutex g_registerMutex;
QString g_registerFolder;
} // namespace

namespace
{
// File systems that make their files' numbers up as they look at them: FAT
// and exFAT (the kernel's drivers), and whatever runs through FUSE (exfat-fuse
// numbers files in the order it is asked about them).
constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;
constexpr long kFuseMagic = 0x65735546;

// Whether the drive under `path` keeps its files' numbers. An open or a
// question the drive refuses (the open asked twice) is no answer: `error`
// receives why, since a drive that does not answer is no drive that makes
// its numbers up. Nothing there any more (a race) is taken not to keep them.
bool keepsNumbers(const QString& path, bool follow, bool byName, int* error)
{
    *error = 0;
    const int flags = O_PATH | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    const int fd = VX_OpenFolder(path, flags, byName);
    if (fd < 0) {
        if (VX_IsRefusedLook(errno))
            *error = errno;
        return false;
    }
    struct statfs fs;
    const bool asked = ::fstatfs(fd, &fs) == 0;
    const int why = errno;
    ::close(fd);
    if (!asked) {
        if (VX_IsRefusedLook(why))
            *error = why;
        return false;
    }
    const long type = long(fs.f_type);
    return type != kMsdosMagic && type != kExfatMagic && type != kFuseMagic;
}

SDiskId diskIdOf(const QString& path, bool follow, bool byName, int* error)
{
    SDiskId id;
    struct statx stx;
    if (error)
        *error = 0;
    int why = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int result = byName ? ::statx(AT_FDCWD, encoded(path).constData(), follow ? 0 : AT_SYMLINK_NOFOLLOW,
                                            STATX_INO | STATX_BTIME, &stx)
                                  : VX_StatxAt(path, follow, STATX_INO | STATX_BTIME, &stx);
        if (result == 0) {
            why = 0;
            break;
        }
        why = errno;
        // An interrupted look did nothing: it is made again, uncounted.
        if (why == EINTR) {
            --attempt;
            continue;
        }
        // Nothing there is an answer.
        if (!VX_IsRefusedLook(why))
            return id;
    }
    if (why != 0) {
        if (error)
            *error = why;
        return id;
    }
    id.device = std::uint64_t(makedev(stx.stx_dev_major, stx.stx_dev_minor));
    id.inode = std::uint64_t(stx.stx_ino);
    id.hasBirth = (stx.stx_mask & STATX_BTIME) != 0;
    if (id.hasBirth) {
        id.birthSeconds = stx.stx_btime.tv_sec;
        id.birthNanoseconds = stx.stx_btime.tv_nsec;
    }
    // Without a birth time a freed number handed to the next file cannot be told from the old one either.
    int refused = 0;
    id.kept = id.hasBirth && keepsNumbers(path, follow, byName, &refused);
    if (refused != 0) {
        if (error)
            *error = refused;
        return SDiskId();
    }
    id.valid = true;
    return id;
}
} // namespace

SDiskId SDiskId::Of(const QString& path, int* error) { return diskIdOf(path, false, false, error); }

SDiskId SDiskId::OfTarget(const QString& path, int* error) { return diskIdOf(path, true, false, error); }

QString SDiskId::ToText() const
{
    if (!valid)
        return {};
    QString text = QString::number(device) + QLatin1Char(':') + QString::number(inode);
    if (hasBirth)
        text += QLatin1Char(':') + QString::number(birthSeconds) + QLatin1Char('.') + QString::number(birthNanoseconds);
    return text;
}

SDiskId SDiskId::FromText(const QString& text)
{
    SDiskId id;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2 && parts.size() != 3)
        return id;
    bool deviceOk = false, inodeOk = false;
    id.device = parts[0].toULongLong(&deviceOk);
    id.inode = parts[1].toULongLong(&inodeOk);
    id.valid = deviceOk && inodeOk;
    if (parts.size() == 3) {
        const QStringList birth = parts[2].split(QLatin1Char('.'));
        bool secondsOk = false, nanosecondsOk = false;
        if (birth.size() == 2) {
            id.birthSeconds = birth[0].toLongLong(&secondsOk);
            id.birthNanoseconds = birth[1].toUInt(&nanosecondsOk);
        }
        id.hasBirth = secondsOk && nanosecondsOk && id.birthNanoseconds < 1000000000u;
        id.valid = id.valid && id.hasBirth;
    }
    return id;
}

QString CProjectSwitch::DataFolderOf(const QString& projectPath)
{
    const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
    const QString fileName = projectPath.mid(slash + 1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);
    const QString folder = slash < 0 ? QStringLiteral(".") : projectPath.left(slash);
    return folder + QLatin1Char('/') + baseName + QStringLiteral(".zarndata");
}

CProjectSwitch::CProjectSwitch(const QString& projectPath) : m_sPath(projectPath)
{
    const QString data = DataFolderOf(projectPath);
    if ((m_iLinkError = resolveLinks(projectPath, &m_sFile)) != 0) {
        m_bResolved = false;
        m_sLinkProblem = projectPath;
    } else if ((m_iLinkError = resolveLinks(data, &m_sData)) != 0) {
        m_bResolved = false;
        m_sLinkProblem = data;
    }
    if (!m_bResolved) {
        m_sFile = projectPath;
        m_sData = data;
    }
    m_sFileFolder = folderOf(m_sFile);
    m_sFileName = nameOf(m_sFile);
    m_sDataFolder = folderOf(m_sData);
    m_sDataName = nameOf(m_sData);
}

CProjectSwitch::~CProjectSwitch()
{
    if (m_sLocked.isEmpty())
        return;
    QMutexLocker lock(&g_lockMutex);
    auto it = heldLocks().find(m_sLocked);
    if (it == heldLocks().end() || --it->count > 0)
        return;
    releaseHeld(*it);
    if (it->settling)
        settlingClaims().remove(m_sLocked);
    heldLocks().erase(it);
}

QString CProjectSwitch::DanglingLink() const
{
    // A look the drive refused twice says nothing of where a link leads: it
    // is told with the drive's reason, never as a link to nothing.
    const SLook path = lookByName(m_sPath);
    if (path.refused())
        return withReason(m_sPath, reasonOf(path.error));
    const SLook fileFolder = path.link() ? lookByName(m_sFileFolder) : SLook();
    if (fileFolder.refused())
        return withReason(m_sFileFolder, reasonOf(fileFolder.error));
    if (path.link() && !fileFolder.dir())
        return QCoreApplication::translate("CProjectSwitch",
                                           "Die Projektdatei %1 ist eine Verknüpfung auf %2, dessen Ordner es "
                                           "nicht gibt. Bitte stellen Sie das Ziel der Verknüpfung bereit (etwa das "
                                           "Laufwerk) oder entfernen Sie die Verknüpfung und speichern Sie erneut.")
            .arg(native(m_sPath), native(m_sFile));
    const QString data = DataFolderOf(m_sPath);
    const SLook link = lookByName(data);
    if (link.refused())
        return withReason(data, reasonOf(link.error));
    if (!link.link())
        return {};
    const SLook target = lookByName(m_sData);
    if (target.refused())
        return withReason(m_sData, reasonOf(target.error));
    if (target.there)
        return {};
    return QCoreApplication::translate("CProjectSwitch",
                                       "Der Datenordner %1 ist eine Verknüpfung auf %2, das es nicht gibt. Bitte "
                                       "stellen Sie das Ziel der Verknüpfung bereit (etwa das Laufwerk) oder "
                                       "entfernen Sie die Verknüpfung und speichern Sie erneut.")
        .arg(native(data), native(m_sData));
}

CProjectSwitch::SPlace CProjectSwitch::Place() const
{
    SPlace place;
    place.path = m_sPath;
    // By name: the place is what the names lead to, whatever this object holds.
    int error = 0;
    place.fileFolder = diskIdOf(m_sFileFolder, true, true, &error);
    if (error == 0)
        place.dataFolder =
            m_sDataFolder == m_sFileFolder ? place.fileFolder : diskIdOf(m_sDataFolder, true, true, &error);
    if (error != 0) {
        place.refused = place.fileFolder.valid ? m_sDataFolder : m_sFileFolder;
        place.error = error;
        place.fileFolder = place.dataFolder = SDiskId();
    }
    return place;
}

QString CProjectSwitch::PlaceRefusedText(const SPlace& place)
{
    return QCoreApplication::translate("CProjectSwitch",
                                       "Der Ordner %1 des Projekts kann nicht erreicht werden (%2). Das "
                                       "Projekt wurde nicht gespeichert.")
        .arg(native(place.refused), reasonOf(place.error));
}

void CProjectSwitch::Hold()
{
    if (!m_pFileAnchor)
        m_pFileAnchor = std::make_unique<CFolderAnchor>(m_sFileFolder);
    if (!m_pDataAnchor && m_sDataFolder != m_sFileFolder)
        m_pDataAnchor = std::make_unique<CFolderAnchor>(m_sDataFolder);
}

QString CProjectSwitch::PlaceProblem(const SPlace& known) const
{
    // Where the known place's project lies: this one, or the one the window
    // had before it saves under a new name. A folder of it is compared with
    // what its name leads to now, whichever project is saved there.
    std::unique_ptr<CProjectSwitch> other;
    if (!known.path.isEmpty() && known.path != m_sPath)
        other = std::make_unique<CProjectSwitch>(known.path);
    const CProjectSwitch& before = other ? *other : *this;
    const bool knownAtAll = !known.path.isEmpty();
    const auto unreachable = [](const QString& folder, int error) {
        SPlace refused;
        refused.refused = folder;
        refused.error = error;
        return PlaceRefusedText(refused);
    };
    const auto gone = [](const QString& folder) {
        return QCoreApplication::translate("CProjectSwitch",
                                           "Der Ordner %1 des Projekts ist nicht mehr da. Wurde ein Laufwerk "
                                           "entfernt? Das Projekt wurde nicht gespeichert; schließen Sie das "
                                           "Laufwerk wieder an oder speichern Sie das Projekt unter einem "
                                           "anderen Namen.")
            .arg(native(folder));
    };
    const auto another = [](const QString& folder) {
        return QCoreApplication::translate("CProjectSwitch",
                                           "Der Ordner %1 ist nicht mehr der Ordner, in dem das Projekt liegt. "
                                           "Wurde ein Laufwerk entfernt? Das Projekt wurde nicht gespeichert; "
                                           "schließen Sie das Laufwerk wieder an oder speichern Sie das Projekt "
                                           "unter einem anderen Namen.")
            .arg(native(folder));
    };
    // `knownFolder` and `knownId`: the known place's folder and identity; `piece`: the known project's own piece there.
    const auto check = [&](const QString& folder, const QString& knownFolder, const SDiskId& knownId,
                           const CFolderAnchor* anchor, const QString& piece) -> QString {
        const bool same = knownAtAll && knownFolder == folder;
        int error = 0;
        const SDiskId now = diskIdOf(folder, true, true, &error);
        if (error != 0)
            return unreachable(folder, error);
        if (!now.valid) {
            if (same)
                return gone(folder);
            // A new place (a name typed into "Save as") whose folder was never there.
            return QCoreApplication::translate("CProjectSwitch",
                                               "Den Ordner %1 gibt es nicht. Das Projekt wurde nicht gespeichert; "
                                               "bitte wählen Sie einen vorhandenen Ordner.")
                .arg(native(folder));
        }
        const SLook seen = lookByName(folder, true);
        if (seen.error != 0)
            return unreachable(folder, seen.error);
        if (seen.there && !seen.dir())
            return QCoreApplication::translate("CProjectSwitch", "Das Projekt wurde nicht gespeichert: %1")
                .arg(withReason(folder, QCoreApplication::translate("CProjectSwitch", "kein Ordner")));
        // The folder this object holds must still be the one its name leads to.
        if (anchor && anchor->held()) {
            const int named = anchor->StillNamed();
            if (named < 0)
                return unreachable(folder, errno);
            if (named == 0)
                return another(folder);
        }
        if (!same)
            return {};
        // A mount point left behind by a drive that was pulled is another
        // folder under the same name, without the project (nor the one the
        // window had before a "Save as" into it). A folder put back from a
        // backup, the project in it, is saved into.
        const SLook file = lookByName(piece);
        if (file.error != 0)
            return QCoreApplication::translate("CProjectSwitch",
                                               "Die Projektdatei %1 kann nicht erreicht werden (%2). Das Projekt "
                                               "wurde nicht gespeichert.")
                .arg(native(piece), reasonOf(file.error));
        if (file.there)
            return {};
        if (!knownId.valid) {
            // Nothing known to compare with: the project's own pieces must be there.
            const SLook data = lookByName(before.m_sData);
            if (data.error != 0)
                return unreachable(before.m_sData, data.error);
            return data.there ? QString() : another(folder);
        }
        // A drive that makes its numbers up tells nothing by them; a folder on
        // another kind of drive, or on another drive, is another folder.
        const bool changed =
            now.kept && knownId.kept ? !(now == knownId) : now.kept != knownId.kept || now.device != knownId.device;
        return changed ? another(folder) : QString();
    };
    if (const QString problem =
            check(m_sFileFolder, before.m_sFileFolder, known.fileFolder, m_pFileAnchor.get(), before.m_sFile);
        !problem.isEmpty())
        return problem;
    if (m_sDataFolder != m_sFileFolder)
        return check(m_sDataFolder, before.m_sDataFolder, known.dataFolder, m_pDataAnchor.get(), before.m_sData);
    return {};
}

bool CProjectSwitch::Lock(int waitMs, const std::function<void()>& waiting, const std::function<bool()>& step)
{
    m_eWaited = EWait::Nothing;
    m_bLockCancelled = false;
    // Whatever the lock guards is done through the folders as they are now.
    Hold();
    if (!m_sLocked.isEmpty())
        return true;
    // A folder that is not there holds no project to wait for; one the
    // drive still refuses to show, asked again, meets the save itself.
    QString folder;
    if (realPathOf(m_sFileFolder, &folder) != 0 || folder.isEmpty())
        return true;
    const QString file = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + m_sFileName;
    const QString key = heldKey(file);
    {
        QMutexLocker lock(&g_lockMutex);
        auto it = heldLocks().find(key);
        if (it != heldLocks().end()) {
            ++it->count;
            m_sLocked = key;
            return true;
        }
    }
    SHeldLock held;
    held.settling = t_settling;
    // The settling's claim comes before each of its asks for the system's
    // lock: whoever finds the lock taken from then on learns whose it is.
    const auto claim = [&](bool claimed) {
        if (!held.settling)
            return;
        QMutexLocker lock(&g_lockMutex);
        if (claimed)
            settlingClaims().insert(key);
        else
            settlingClaims().remove(key);
    };
    held.folderFd = VX_OpenFolder(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, true);
    // The folder lock held: none yet, shared (with the saves of the folder's
    // other projects) or exclusive (while the project has no file to lock).
    int folderMode = 0;
    bool fileLocked = false, told = false;
    EWait toldOf = EWait::Nothing;
    const QDeadlineTimer deadline(qMax(waitMs, 0));
    const auto release = [&] {
        releaseHeld(held);
        claim(false);
    };
    const auto unguarded = [&](const char* what) {
        zoDebug(lcMainWindow).noquote().nospace()
            << "Project: no lock on " << what << " of " << file << " (" << std::strerror(errno) << ")";
        release();
        return true;
    };
    for (;;) {
        EWait busy = EWait::Nothing;
        bool replaced = false;
        // Asked before the system and after it: a lock that the settling took
        // or let go of meanwhile was the settling's either way.
        const SClaimed before = claimedBySettling(file, folder);
        if (held.fileFd < 0 && !fileLocked)
            held.fileFd = openForLock(file);
        const int wanted = held.fileFd >= 0 ? LOCK_SH : LOCK_EX;
        if (held.folderFd >= 0 && folderMode != wanted) {
            claim(true);
            const EVXLock got = VX_TryLock(held.folderFd, wanted);
            if (got == EVXLock::None)
                return unguarded("the folder");
            if (got == EVXLock::Taken)
                folderMode = wanted;
            else
                busy = EWait::Folder;
        }
        if (busy == EWait::Nothing && held.fileFd >= 0 && !fileLocked) {
            claim(true);
            const EVXLock got = VX_TryLock(held.fileFd, LOCK_EX);
            if (got == EVXLock::None)
                return unguarded("the file");
            if (got == EVXLock::Taken && !stillNamed(held.fileFd, file)) {
                // Replaced by the save that held it: the new file is the one to lock.
                ::close(held.fileFd);
                held.fileFd = -1;
                busy = EWait::Project;
                replaced = true;
            } else if (got == EVXLock::Taken) {
                fileLocked = true;
            } else {
                busy = EWait::Project;
            }
        }
        if (busy == EWait::Nothing)
            break;
        // The start's own settling of this project (or of its folder) is no
        // other window. A file replaced by the save that held it says nothing
        // new: that save is done, and the next look tells whether anybody
        // holds the new file.
        if (!replaced) {
            const SClaimed after = claimedBySettling(file, folder);
            const bool settling = busy == EWait::Project ? before.file || after.file : before.folder || after.folder;
            m_eWaited = settling ? EWait::Settling : busy;
        }
        if (deadline.hasExpired()) {
            release();
            zoWarning(lcMainWindow).noquote().nospace()
                << "Project: another process saves " << file << "; gave up after " << waitMs << " ms";
            return false;
        }
        // What is waited for is told anew whenever it changes.
        if (m_eWaited != toldOf) {
            toldOf = m_eWaited;
            zoInfo(lcMainWindow).noquote().nospace()
                << "Project: waiting for "
                << (m_eWaited == EWait::Settling ? "the settling of an interrupted save of "
                                                 : "another process that saves ")
                << (busy == EWait::Folder ? QStringLiteral("in ") + folder : file);
        }
        if (!told && m_eWaited != EWait::Nothing) {
            told = true;
            if (waiting)
                waiting();
        }
        if (step) {
            if (!step()) {
                release();
                m_bLockCancelled = true;
                zoInfo(lcMainWindow).noquote().nospace() << "Project: the wait for " << file << " was cancelled";
                return false;
            }
        } else {
            QThread::msleep(kLockPollMs);
        }
    }
    held.count = 1;
    QMutexLocker lock(&g_lockMutex);
    heldLocks().insert(key, held);
    m_sLocked = key;
    return true;
}

void CProjectSwitch::lockStaged(const QString& file) const
{
    if (m_sLocked.isEmpty())
        return;
    const int fd = openForLock(file);
    if (fd < 0)
        return;
    // Nobody else knows the new file yet: it is locked at once.
    if (VX_TryLock(fd, LOCK_EX) != EVXLock::Taken) {
        ::close(fd);
        return;
    }
    QMutexLocker lock(&g_lockMutex);
    auto it = heldLocks().find(m_sLocked);
    if (it == heldLocks().end()) {
        ::close(fd);
        return;
    }
    it->staged.append(fd);
}

QString CProjectSwitch::LockedText() const
{
    if (m_eWaited == EWait::Folder)
        return QCoreApplication::translate("CProjectSwitch",
                                           "Der Ordner %1 des Projekts %2 ist von einem anderen Programm gesperrt. "
                                           "Bitte versuchen Sie es erneut, wenn es fertig ist.")
            .arg(native(m_sFileFolder), native(m_sPath));
    if (m_eWaited == EWait::Settling)
        return QCoreApplication::translate("CProjectSwitch",
                                           "Das Programm schließt gerade ein unterbrochenes Speichern des Projekts "
                                           "%1 ab. Bitte versuchen Sie es erneut, wenn es fertig ist.")
            .arg(native(m_sPath));
    return QCoreApplication::translate("CProjectSwitch",
                                       "Das Projekt %1 wird gerade von einem anderen Fenster des Programms "
                                       "gespeichert. Bitte versuchen Sie es erneut, wenn jenes fertig ist.")
        .arg(native(m_sPath));
}

namespace
{
QString suffixed(const QString& name, const char* suffix, int k)
{
    return name + QLatin1String(suffix) + (k == 0 ? QString() : QLatin1Char('-') + QString::number(k + 1));
}
} // namespace

QString CProjectSwitch::stagedName(int k) const { return suffixed(m_sDataName, ".new", k); }
QString CProjectSwitch::asideName(int k) const { return suffixed(m_sDataName, ".old", k); }
QString CProjectSwitch::fileName(int k) const { return suffixed(m_sFileName, ".new", k); }

bool CProjectSwitch::isStagedName(const QString& name) const
{
    for (int k = 0; k < kNames; ++k)
        if (name == stagedName(k))
            return true;
    return false;
}

bool CProjectSwitch::isAsideName(const QString& name) const
{
    for (int k = 0; k < kNames; ++k)
        if (name == asideName(k))
            return true;
    return false;
}

bool CProjectSwitch::isFileName(const QString& name) const
{
    for (int k = 0; k < kNames; ++k)
        if (name == fileName(k))
            return true;
    return false;
}

QString CProjectSwitch::DraftFile() const { return m_sStaged + QLatin1Char('/') + kDraftName; }

bool CProjectSwitch::IsProgramEntry(const QString& name)
{
    // The exposures' pictures and weights (and their staged copies), the
    // presets' copies the presets dock replaces, the restore points and
    // their level, the painting folder with the names its save passes
    // through, the save's own note, marker and draft, and the temporary and
    // lock files of the program's writes there.
    static const QRegularExpression own(QStringLiteral("^(?:(?:CMap|MWMap)\\d{4}\\.dat(?:\\.new)?"
                                                       "|brovapp_.*\\.ini"
                                                       "|temp\\d+"
                                                       "|timeline\\.ini(?:\\.lock)?"
                                                       "|SelectivePainter(?:\\.saving|\\.replaced)?"
                                                       "|zarnsave\\.(?:note|mark)"
                                                       "|project\\.draft(?:\\.lock)?"
                                                       "|\\..+\\.zotmp-.+)$"));
    return own.match(name).hasMatch();
}

void CProjectSwitch::removeWritersLeftovers() const
{
    // A settings writer whose scratch folder the drive did not let go (in the
    // data folder, its painting folder or a restore point) leaves it for the
    // next open: none of it is the user's.
    if (!look(m_sData).dir())
        return;
    CSafeFile::RemoveStaleTemporariesIn(m_sData);
    QStringList names;
    if (VX_ReadFolderAt(m_sData, &names, kLeftoverEntries) != 0)
        return;
    for (const QString& name : std::as_const(names)) {
        const QString path = m_sData + QLatin1Char('/') + name;
        if (IsProgramEntry(name) && !name.startsWith(QLatin1Char('.')) && look(path).dir()) {
            CSafeFile::RemoveStaleTemporariesIn(path);
            const QString painting = path + QStringLiteral("/SelectivePainter");
            if (look(painting).dir())
                CSafeFile::RemoveStaleTemporariesIn(painting);
        }
    }
}

// ---------------------------------------------------------------- the note

bool CProjectSwitch::readNote(const QString& folder, SNote* note, int* error)
{
    *note = SNote();
    QByteArray data;
    if (!readPiece(folder + QLatin1Char('/') + kNoteName, EReadKind::Note, &data, error))
        return false;
    const QList<QByteArray> lines = data.split('\n');
    if (lines.value(0) != kNoteHeader)
        return false;
    const auto name = [](const QByteArray& value) { return QUrl::fromPercentEncoding(value); };
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray key = line.left(eq), value = line.mid(eq + 1);
        if (key == "folder") {
            note->folder = SDiskId::FromText(QString::fromLatin1(value));
        } else if (key == "token") {
            note->token = value;
        } else if (key == "state") {
            note->state = value == "staging"     ? SNote::Staging
                          : value == "committed" ? SNote::Committed
                          : value == "leftovers" ? SNote::Leftovers
                                                 : SNote::None;
        } else if (key == "staged") {
            note->staged = name(value);
        } else if (key == "stagedid") {
            note->stagedId = SDiskId::FromText(QString::fromLatin1(value));
        } else if (key == "stagedsum") {
            note->stagedSum = value;
        } else if (key == "aside") {
            note->aside = name(value);
        } else if (key == "asideid") {
            note->asideId = SDiskId::FromText(QString::fromLatin1(value));
        } else if (key == "written") {
            if (note->written.size() < kWrittenEntries)
                note->written.append(name(value));
        } else if (key == "leftover") {
            const QList<QByteArray> parts = value.split(' ');
            if (parts.size() == 3)
                note->leftovers.append({name(parts[0]), SDiskId::FromText(QString::fromLatin1(parts[1])), parts[2]});
        }
    }
    return note->state != SNote::None && note->folder.valid && !note->token.isEmpty();
}

bool CProjectSwitch::writeNote(const QString& folder, const SNote& note, QString* error) const
{
    static const char* const kStates[] = {"", "staging", "committed", "leftovers"};
    const auto name = [](const QString& value) { return QUrl::toPercentEncoding(value); };
    QByteArray data = kNoteHeader + '\n';
    data += "folder=" + note.folder.ToText().toLatin1() + '\n';
    data += "token=" + note.token + '\n';
    data += QByteArray("state=") + kStates[note.state] + '\n';
    if (!note.staged.isEmpty())
        data += "staged=" + name(note.staged) + '\n';
    if (note.stagedId.valid)
        data += "stagedid=" + note.stagedId.ToText().toLatin1() + '\n';
    if (!note.stagedSum.isEmpty())
        data += "stagedsum=" + note.stagedSum + '\n';
    if (!note.aside.isEmpty())
        data += "aside=" + name(note.aside) + '\n';
    if (note.asideId.valid)
        data += "asideid=" + note.asideId.ToText().toLatin1() + '\n';
    for (const QString& entry : note.written)
        data += "written=" + name(entry) + '\n';
    for (const SNote::SPiece& piece : note.leftovers)
        data += "leftover=" + name(piece.name) + ' ' + piece.id.ToText().toLatin1() + ' ' + piece.token + '\n';
    QString why;
    if (!CSafeFile::WriteWhole(folder + QLatin1Char('/') + kNoteName, data, &why)) {
        if (error)
            *error = withReason(folder + QLatin1Char('/') + kNoteName, why);
        return false;
    }
    if (!CSafeFile::SyncFolder(folder)) {
        if (error)
            *error = withReason(folder, reasonOf(errno));
        return false;
    }
    return true;
}

// Whether the names a note gives are those of this project's save: a note
// copied from elsewhere or made up never makes the program touch anything else.
bool CProjectSwitch::noteMatches(const SNote& note) const
{
    if (!note.staged.isEmpty() && !isFileName(note.staged))
        return false;
    if (!note.aside.isEmpty() && !isAsideName(note.aside))
        return false;
    for (const SNote::SPiece& piece : note.leftovers)
        if (!isAsideName(piece.name) || !piece.id.valid || piece.token.isEmpty())
            return false;
    return true;
}

bool CProjectSwitch::ownStagedFile(const QString& staging, const SNote& note, int* error) const
{
    int why = 0;
    const auto refused = [&] {
        if (error)
            *error = why;
        return false;
    };
    if (error)
        *error = 0;
    if (note.staged.isEmpty())
        return false;
    const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
    const SDiskId id = SDiskId::Of(file, &why);
    if (why != 0)
        return refused();
    const SLook seen = look(file);
    why = seen.error;
    if (why != 0)
        return refused();
    if (!seen.regular())
        return false;
    if (!note.stagedSum.isEmpty()) {
        // Where the drive keeps identities the file must be the one noted; the
        // bytes must be the ones noted everywhere.
        if (note.stagedId.valid && !id.MayBe(note.stagedId))
            return false;
        const QByteArray sum = fileChecksum(file, &why);
        return why != 0 ? refused() : sum == note.stagedSum;
    }
    // Copied from another drive, and cut off before the note learnt its identity.
    const bool same = sameBytes(file, staging + QLatin1Char('/') + kDraftName, &why);
    return why != 0 ? refused() : same;
}

bool CProjectSwitch::ownFolder(const QString& path, const SDiskId& id, const QByteArray& token, bool byMarker,
                               bool identityEnough, int* error) const
{
    int why = 0;
    if (error)
        *error = 0;
    const SDiskId now = SDiskId::Of(path, &why);
    if (why == 0 && now.valid && now.kept && identityEnough)
        return now == id;
    if (why == 0 && (!now.valid || !now.MayBe(id)))
        return false;
    // A drive that makes identities up: what the folder holds says whose it is.
    QByteArray held;
    if (why == 0 && byMarker) {
        held = markOf(path, &why);
    } else if (why == 0) {
        SNote note;
        if (readNote(path, &note, &why))
            held = note.token;
    }
    if (error)
        *error = why;
    return why == 0 && !token.isEmpty() && held == token;
}

// The marker goes with a save that gives up: the data folder is left as the save found it.
void CProjectSwitch::dropMarker(const SNote& note) const
{
    int error = 0;
    const SDiskId dataId = SDiskId::Of(m_sData, &error);
    if (note.aside.isEmpty() || error != 0 || !dataId.MayBe(note.asideId))
        return;
    // The marker this save wrote is known by its identity where the drive
    // keeps identities, else by its token, as one of an earlier save is; one
    // the drive does not hand over stays (the next save writes its own).
    const QString mark = m_sData + QLatin1Char('/') + kMarkName;
    const SDiskId markId = SDiskId::Of(mark, &error);
    if (error != 0 || (m_MarkId.valid && markId.kept ? !(markId == m_MarkId) : markOf(m_sData) != note.token))
        return;
    if (VX_UnlinkAt(mark) != 0 && errno != ENOENT)
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: could not remove the save's marker in " << m_sData << ": " << std::strerror(errno);
}

// ---------------------------------------------------------------- settling

bool CProjectSwitch::RemoveTree(const QString& path, QString* why)
{
    return removeTreeAt(path, {kNoteName, kMarkName}, why);
}

bool CProjectSwitch::discard(const QString& staging, const SNote& note, bool ownFile, SSettled* settled)
{
    bool done = true;
    if (ownFile) {
        const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
        if (VX_UnlinkAt(file) != 0 && errno != ENOENT) {
            settled->leftovers.append({file, reasonOf(errno), {}, false});
            done = false;
        }
    }
    QString why;
    if (!RemoveTree(staging, &why)) {
        settled->leftovers.append({staging, why, {}, false});
        done = false;
    }
    dropMarker(note);
    if (settled->result == SSettled::Nothing)
        settled->result = SSettled::Discarded;
    return done;
}

bool CProjectSwitch::switchIn(const QString& staging, SNote note, SSettled* settled)
{
    const auto stuck = [settled](const QString& what, const QString& why) {
        settled->result = SSettled::Stuck;
        settled->stuck = withReason(what, why);
        return false;
    };
    const SLook data = look(m_sData);
    if (data.error != 0)
        return stuck(m_sData, reasonOf(data.error));
    if (data.there) {
        // Only the folder the save found there is put aside: its identity (where the drive keeps it) and its marker
        // say so.
        int error = 0;
        const bool own = !note.aside.isEmpty() && ownFolder(m_sData, note.asideId, note.token, true, false, &error);
        if (error != 0)
            return stuck(m_sData, reasonOf(error));
        if (!own)
            return stuck(m_sData, QCoreApplication::translate("CProjectSwitch", "seit dem Speichern ersetzt"));
        const QString aside = m_sDataFolder + QLatin1Char('/') + note.aside;
        const SLook taken = look(aside);
        if (taken.error != 0)
            return stuck(aside, reasonOf(taken.error));
        if (taken.there)
            return stuck(aside, QCoreApplication::translate("CProjectSwitch", "der Name ist belegt"));
        if (!CSafeFile::Rename(m_sData, aside))
            return stuck(m_sData, reasonOf(errno));
    }
    if (!CSafeFile::Rename(staging, m_sData))
        return stuck(staging, reasonOf(errno));
    if (!CSafeFile::SyncFolder(m_sDataFolder))
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: the switch in " << m_sDataFolder << " is not synced: " << std::strerror(errno);
    settled->result = SSettled::Finished;
    cleanUp(note, settled);
    return settled->result != SSettled::Stuck;
}

// Moves what the user keeps in the data folder `from` that was put aside
// into the data folder: everything but what the program writes there and
// what the save wrote anew. False (`why` and `users` set) when something
// stays.
bool CProjectSwitch::carryOver(const QString& from, const SNote& note, QString* why, QStringList* users) const
{
    bool moved = false;
    QString first;
    int error = 0;
    QStringList names = namesIn(from, INT_MAX, &error);
    if (error != 0) {
        // Nothing is removed of a folder whose entries the drive does not list.
        *why = withReason(from, reasonOf(error));
        return false;
    }
    names.sort();
    for (const QString& name : names) {
        if (IsProgramEntry(name) || note.written.contains(name))
            continue;
        const QString source = from + QLatin1Char('/') + name, target = m_sData + QLatin1Char('/') + name;
        const SLook taken = look(target);
        if (taken.there || taken.error != 0) {
            if (first.isEmpty())
                first = withReason(target, taken.error != 0
                                               ? reasonOf(taken.error)
                                               : QCoreApplication::translate("CProjectSwitch", "der Name ist belegt"));
            users->append(name);
            continue;
        }
        if (!CSafeFile::Rename(source, target)) {
            if (first.isEmpty())
                first = withReason(source, reasonOf(errno));
            users->append(name);
            continue;
        }
        moved = true;
    }
    if (moved) {
        CSafeFile::SyncFolder(m_sData);
        CSafeFile::SyncFolder(from);
    }
    if (users->isEmpty())
        return true;
    *why = QCoreApplication::translate("CProjectSwitch",
                                       "darin bleiben Dateien oder Ordner, die nicht vom Programm stammen und "
                                       "nicht in den Datenordner übernommen werden konnten: %1")
               .arg(first);
    return false;
}

void CProjectSwitch::cleanUp(SNote note, SSettled* settled)
{
    if (note.state == SNote::Committed) {
        const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
        const auto stuck = [settled](const QString& what, const QString& why) {
            settled->result = SSettled::Stuck;
            settled->stuck = withReason(what, why);
        };
        // The new project file is still to be moved in, or it is in place already. Without it the
        // old data folder that was put aside is all there is of the project file's data: it stays.
        // A file the drive does not hand over is looked at again by the next open or save. (The
        // staged file is looked for first: on a drive that makes identities up, a project file
        // of the same bytes in place says nothing of whether the new one was moved in.)
        int error = 0;
        const bool staged = ownStagedFile(m_sData, note, &error);
        if (error != 0)
            return stuck(file, reasonOf(error));
        if (staged) {
            lockStaged(file);
            if (!CSafeFile::Rename(file, m_sFile))
                return stuck(file, reasonOf(errno));
            CSafeFile::SyncFolder(m_sFileFolder);
        } else {
            const SDiskId placed = SDiskId::Of(m_sFile, &error);
            const bool inPlace = error == 0 && placed.MayBe(note.stagedId) && !note.stagedSum.isEmpty() &&
                                 fileChecksum(m_sFile, &error) == note.stagedSum;
            if (error != 0)
                return stuck(m_sFile, reasonOf(error));
            if (!inPlace)
                return stuck(file, QCoreApplication::translate("CProjectSwitch", "fehlt oder wurde ersetzt"));
        }
        settled->result = SSettled::Finished;
        const QString draft = m_sData + QLatin1Char('/') + kDraftName;
        if (look(draft).regular())
            VX_UnlinkAt(draft);
    }
    QVector<SNote::SPiece> pieces = note.leftovers;
    if (!note.aside.isEmpty())
        pieces.append({note.aside, note.asideId, note.token});
    QVector<SNote::SPiece> remaining;
    for (const SNote::SPiece& piece : pieces) {
        const QString path = m_sDataFolder + QLatin1Char('/') + piece.name;
        int error = 0;
        const SDiskId id = SDiskId::Of(path, &error);
        // The marker this save wrote went along with the folder: where the
        // drive keeps identities its identity says so without a read; an
        // earlier save's, and any on a drive that makes identities up, is
        // known by its token.
        const bool ownMark = m_MarkId.valid && piece.name == note.aside && piece.token == m_Note.token;
        QByteArray mark;
        if (error == 0 && id.MayBe(piece.id)) {
            const SDiskId markId = ownMark ? SDiskId::Of(path + QLatin1Char('/') + kMarkName, &error) : SDiskId();
            if (error == 0 && ownMark && markId.kept && id.kept)
                mark = markId == m_MarkId ? piece.token : QByteArray();
            else if (error == 0)
                mark = markOf(path, &error);
        }
        if (error != 0) {
            // Not known to be gone nor to be somebody else's: it stays the program's to look at again.
            remaining.append(piece);
            settled->leftovers.append({path, reasonOf(error), {}, true});
            continue;
        }
        // Gone, or something else under the name since (a copy, or a folder
        // that got the same identity from the disk): not the program's to touch.
        if (!id.MayBe(piece.id))
            continue;
        if (mark != piece.token) {
            // Emptied by an earlier removal that stopped before its very last step.
            if (isEmptyFolder(path) && VX_RemoveFolderAt(path) != 0 && errno != ENOENT) {
                remaining.append(piece);
                settled->leftovers.append({path, reasonOf(errno), {}, false});
            }
            continue;
        }
        QString why;
        QStringList users;
        if (!carryOver(path, note, &why, &users) || !RemoveTree(path, &why)) {
            remaining.append(piece);
            settled->leftovers.append({path, why, users, false});
        }
    }
    m_vecCarried = remaining;
    if (remaining.isEmpty()) {
        if (VX_UnlinkAt(m_sData + QLatin1Char('/') + kNoteName) != 0 && errno != ENOENT)
            zoWarning(lcMainWindow).noquote().nospace()
                << "Project: could not remove the save's note in " << m_sData << ": " << std::strerror(errno);
        return;
    }
    SNote left;
    left.state = SNote::Leftovers;
    left.folder = SDiskId::Of(m_sData);
    left.token = note.token;
    left.written = note.written;
    left.leftovers = remaining;
    QString error;
    if (!writeNote(m_sData, left, &error))
        zoWarning(lcMainWindow).noquote().nospace() << "Project: could not note what is left: " << error;
}

CProjectSwitch::SSettled CProjectSwitch::Settle()
{
    SSettled settled;
    m_vecCarried.clear();
    if (!m_bResolved)
        return settled;
    Hold();
    // Pieces found to be the program's own that are still there, or not yet
    // known to be anybody's: no stranger's.
    QStringList own;
    // Something is left for a later look: the save stays registered.
    bool later = false;
    // A save finished here has cleaned up what it could already.
    bool switched = false;
    const auto stuckAt = [&settled](const QString& why, const QStringList& pieces) {
        if (settled.stuck.isEmpty())
            settled.stuck = why;
        settled.stuckPieces += pieces;
    };
    const auto unread = [&](const QString& path, int error) {
        settled.leftovers.append({path, reasonOf(error), {}, true});
        own.append(path);
        later = true;
    };
    // An empty folder under a save's names holds nothing to lose.
    const auto removeEmpty = [&](const QString& path) {
        if (VX_RemoveFolderAt(path) == 0 || errno == ENOENT)
            return;
        settled.leftovers.append({path, reasonOf(errno), {}, false});
        own.append(path);
        later = true;
    };
    for (int k = 0; k < kNames; ++k) {
        const QString staging = m_sDataFolder + QLatin1Char('/') + stagedName(k);
        const SLook seen = look(staging);
        if (seen.error != 0) {
            unread(staging, seen.error);
            continue;
        }
        if (!seen.there)
            continue;
        if (!seen.dir()) {
            settled.strays.append(staging);
            continue;
        }
        SNote note;
        int error = 0;
        const SDiskId stagingId = SDiskId::Of(staging, &error);
        const bool noted = error == 0 && readNote(staging, &note, &error);
        if (error != 0) {
            unread(staging, error);
            continue;
        }
        // The note knows its folder by its identity where the drive keeps
        // one; on a drive that makes identities up its names and its token
        // are what is left of it.
        if (noted && stagingId.MayBe(note.folder) && (note.state == SNote::Staging || note.state == SNote::Committed) &&
            noteMatches(note)) {
            const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
            const bool ownFile = ownStagedFile(staging, note, &error);
            if (error != 0) {
                // Neither finished nor given up before the file can be read.
                unread(file, error);
                own.append(staging);
                continue;
            }
            SSettled one;
            if (note.state == SNote::Committed && ownFile) {
                switchIn(staging, note, &one);
                switched = true;
            } else {
                discard(staging, note, ownFile, &one);
            }
            settled.leftovers += one.leftovers;
            if (settled.result == SSettled::Nothing || one.result == SSettled::Stuck)
                settled.result = one.result;
            QStringList left;
            if (look(staging).there)
                left.append(staging);
            if (!note.staged.isEmpty() && ownFile && look(file).there)
                left.append(file);
            own += left;
            // A committed save that cannot be finished keeps its pieces; later saves take other names.
            if (one.result == SSettled::Stuck)
                stuckAt(one.stuck, left);
            continue;
        }
        // A save cut off right after it made the folder: no readable note, and nothing else.
        QStringList scraps;
        if (!noted && onlyNoteScraps(staging, kNoteName, &scraps, &error)) {
            for (const QString& scrap : scraps)
                VX_UnlinkAt(scrap);
            if (settled.result == SSettled::Nothing)
                settled.result = SSettled::Discarded;
            removeEmpty(staging);
            continue;
        }
        if (error != 0) {
            unread(staging, error);
            continue;
        }
        settled.strays.append(staging);
    }
    SNote note;
    int noteError = 0;
    const SDiskId dataId = SDiskId::Of(m_sData, &noteError);
    const bool noted = !switched && noteError == 0 && readNote(m_sData, &note, &noteError);
    if (noteError != 0) {
        // What an earlier save left to finish is looked at again next time.
        settled.leftovers.append({m_sData + QLatin1Char('/') + kNoteName, reasonOf(noteError), {}, true});
        later = true;
    } else if (noted && dataId.MayBe(note.folder) &&
               (note.state == SNote::Committed || note.state == SNote::Leftovers) && noteMatches(note)) {
        SSettled one;
        cleanUp(note, &one);
        settled.leftovers += one.leftovers;
        if (settled.result == SSettled::Nothing || one.result == SSettled::Stuck)
            settled.result = one.result;
        if (one.result == SSettled::Stuck) {
            QStringList left;
            if (!note.aside.isEmpty() && look(m_sDataFolder + QLatin1Char('/') + note.aside).there)
                left.append(m_sDataFolder + QLatin1Char('/') + note.aside);
            own += left;
            stuckAt(one.stuck, left);
        }
        // The pieces it could not look at are no strangers either.
        for (const SLeftover& piece : one.leftovers)
            own.append(piece.path);
    }
    for (const SNote::SPiece& piece : m_vecCarried)
        own.append(m_sDataFolder + QLatin1Char('/') + piece.name);
    int driveError = 0;
    const bool otherDrive = !sameDrive(m_sFileFolder, m_sDataFolder, &driveError) || driveError != 0;
    for (int k = 0; k < kNames; ++k) {
        const QString file = m_sFileFolder + QLatin1Char('/') + fileName(k);
        // Temporary files of a staged file copied from another drive by a save that is gone.
        if (otherDrive)
            CSafeFile::RemoveStaleTemporaries(file);
        const SLook seenFile = look(file);
        if (seenFile.error != 0 && !own.contains(file))
            unread(file, seenFile.error);
        else if (seenFile.there && !own.contains(file))
            settled.strays.append(file);
        const QString aside = m_sDataFolder + QLatin1Char('/') + asideName(k);
        const SLook seenAside = look(aside);
        if (own.contains(aside))
            continue;
        if (seenAside.error != 0) {
            unread(aside, seenAside.error);
            continue;
        }
        if (!seenAside.there)
            continue;
        int error = 0;
        if (isEmptyFolder(aside, &error))
            removeEmpty(aside);
        else if (error != 0)
            unread(aside, error);
        else
            settled.strays.append(aside);
    }
    // Nothing of an interrupted save is left to settle at the next start.
    if (m_vecCarried.isEmpty() && !later)
        unregisterSave();
    removeWritersLeftovers();
    return settled;
}

// ---------------------------------------------------------------- saving

QString CProjectSwitch::MissingWritePermission(int* error) const
{
    int refused = 0;
    if (!error)
        error = &refused;
    if (!writableFolder(m_sFileFolder, error))
        return m_sFileFolder;
    if (look(m_sFile).there && !rightGiven(m_sFile, W_OK, error))
        return m_sFile;
    if (!writableFolder(m_sDataFolder, error))
        return m_sDataFolder;
    // The old data folder is emptied once the new one is in: the folders the
    // program writes there are removed, each of the user's folders is moved
    // into the new data folder (which rewrites its entry "..").
    if (look(m_sData).dir()) {
        if (!writableFolder(m_sData, error))
            return m_sData;
        quint64 entries = 0;
        for (const QString& name : namesIn(m_sData, int(kPermissionEntries))) {
            const QString path = m_sData + QLatin1Char('/') + name;
            if (!look(path).dir())
                continue;
            const QString found = IsProgramEntry(name) ? unwritableFolderIn(path, &entries, error)
                                                       : (writableFolder(path, error) ? QString() : path);
            if (!found.isEmpty())
                return found;
        }
    }
    return {};
}

QString CProjectSwitch::registerEntry() const
{
    QMutexLocker lock(&g_registerMutex);
    if (g_registerFolder.isEmpty())
        return {};
    const QByteArray path = QFileInfo(m_sPath).absoluteFilePath().toUtf8();
    return g_registerFolder + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex()) +
           QStringLiteral(".txt");
}

void CProjectSwitch::registerSave() const
{
    const QString entry = registerEntry();
    if (entry.isEmpty())
        return;
    QString why;
    if (!QDir().mkpath(folderOf(entry)) ||
        !CSafeFile::WriteWhole(entry, QFileInfo(m_sPath).absoluteFilePath().toUtf8(), &why))
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: the save of " << m_sPath << " is not noted for the next start: " << entry << " " << why;
}

void CProjectSwitch::unregisterSave() const
{
    const QString entry = registerEntry();
    if (!entry.isEmpty() && look(entry).regular())
        QFile::remove(entry);
}

void CProjectSwitch::UseRegisterIn(const QString& folder)
{
    QMutexLocker lock(&g_registerMutex);
    g_registerFolder = folder.isEmpty() ? QString() : QDir(folder).filePath(kRegisterFolder);
}

namespace
{
std::atomic<CProjectSwitch::SettleHook> g_settleHook{nullptr};

// The settling thread of the start: detached, so that a drive that does not
// answer holds up nobody; its state is never destroyed, for the same reason.
struct SBackground {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = false;
};
SBackground& background()
{
    static auto* state = new SBackground;
    return *state;
}
} // namespace

void CProjectSwitch::SetSettleHook(SettleHook hook) { g_settleHook.store(hook); }

namespace
{
// The projects the register names, each entry read within its bound; empty
// without a register. The register folder is returned in `folder`.
QStringList registeredProjects(CWalkBudget& budget, QString* folder)
{
    {
        QMutexLocker lock(&g_registerMutex);
        *folder = g_registerFolder;
    }
    if (folder->isEmpty() || !lookByName(*folder).dir())
        return {};
    QStringList projects;
    for (const QString& name : VX_ListFolder(*folder, {QStringLiteral("*.txt")}, QDir::Files | QDir::NoSymLinks, budget,
                                             VX_ReadBound(EReadKind::Note))) {
        QByteArray path;
        if (VX_ReadWholeFile(*folder + QLatin1Char('/') + name, EReadKind::Note, &path))
            projects.append(QString::fromUtf8(path));
    }
    return projects;
}

CWalkBudget registerBudget()
{
    return CWalkBudget(
        SWalkBound{kRegisterEntries, quint64(kRegisterEntries) * quint64(VX_ReadBound(EReadKind::Note))});
}
} // namespace

QStringList CProjectSwitch::stagedFoldersInUse()
{
    QString folder;
    CWalkBudget budget = registerBudget();
    QStringList inUse;
    for (const QString& project : registeredProjects(budget, &folder)) {
        if (const SettleHook hook = g_settleHook.load())
            hook(project);
        CProjectSwitch pieces(project);
        // Where the drive offers no lock it is taken, and nothing is known to be in use.
        if (pieces.Lock(0))
            continue;
        for (int k = 0; k < kNames; ++k)
            inUse.append(QDir::cleanPath(pieces.m_sDataFolder + QLatin1Char('/') + pieces.stagedName(k)));
    }
    return inUse;
}

int CProjectSwitch::SettleRegistered()
{
    QString folder;
    int settledSaves = 0;
    CWalkBudget budget = registerBudget();
    for (const QString& project : registeredProjects(budget, &folder)) {
        if (const SettleHook hook = g_settleHook.load())
            hook(project);
        CProjectSwitch pieces(project);
        // A drive not attached now: what its save left is settled once it is back.
        if (!lookByName(pieces.m_sFileFolder, true).dir() || !lookByName(pieces.m_sDataFolder, true).dir())
            continue;
        // Another window saves it right now: its pieces are no leftovers.
        if (!pieces.Lock(0))
            continue;
        const SSettled settled = pieces.Settle();
        if (settled.result == SSettled::Finished || settled.result == SSettled::Discarded) {
            ++settledSaves;
            zoInfo(lcMainWindow).noquote().nospace() << "Project: settled the interrupted save of " << pieces.m_sPath;
        }
        for (const SLeftover& left : settled.leftovers)
            zoWarning(lcMainWindow).noquote().nospace()
                << "Project: left over from an earlier save of " << pieces.m_sPath << ": " << left.path << " ("
                << left.reason << ")";
        if (!settled.stuck.isEmpty())
            zoWarning(lcMainWindow).noquote().nospace()
                << "Project: could not put the pieces of an interrupted save in order: " << pieces.m_sPath << ": "
                << settled.stuck;
    }
    if (budget.exceeded())
        VX_LogWalkExceeded(folder, budget);
    return settledSaves;
}

void CProjectSwitch::SettleRegisteredInBackground()
{
    SBackground& state = background();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.running)
            return;
        state.running = true;
    }
    std::thread([&state] {
        t_settling = true;
        // The staged folders of a save that another window makes now are its
        // own, whatever their pieces' process ids say here: that window may
        // run in another process-id namespace, or on another computer.
        const QStringList inUse = stagedFoldersInUse();
        const auto staged = [&inUse](const QString& folder) {
            const QString path = QDir::cleanPath(folder);
            return std::any_of(inUse.cbegin(), inUse.cend(), [&path](const QString& stagedFolder) {
                return path == stagedFolder || path.startsWith(stagedFolder + QLatin1Char('/'));
            });
        };
        if (const int stale = CSafeFile::RemoveStaleTemporariesOfRegister(staged); stale > 0)
            zoInfo(lcMainWindow).noquote().nospace() << "Removed temporary files of unfinished writes: " << stale;
        if (const int settled = SettleRegistered(); settled > 0)
            zoInfo(lcMainWindow).noquote().nospace() << "Settled unfinished project saves: " << settled;
        std::lock_guard<std::mutex> lock(state.mutex);
        state.running = false;
        state.ended.notify_all();
    }).detach();
}

bool CProjectSwitch::WaitForBackground(int ms)
{
    SBackground& state = background();
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.ended.wait_for(lock, std::chrono::milliseconds(qMax(ms, 0)), [&state] { return !state.running; });
}

bool CProjectSwitch::Begin(QString* error, bool* namesTaken)
{
    if (namesTaken)
        *namesTaken = false;
    Hold();
    // A name the drive would not say anything of is not taken, nor is the save begun.
    QString refused;
    const auto firstFree = [this, &refused](QString (CProjectSwitch::*name)(int) const, const QString& folder,
                                            const QStringList& taken) {
        for (int k = 0; k < kNames && refused.isEmpty(); ++k) {
            const QString candidate = (this->*name)(k);
            const SLook seen = look(folder + QLatin1Char('/') + candidate);
            if (seen.error != 0)
                refused = withReason(folder + QLatin1Char('/') + candidate, reasonOf(seen.error));
            else if (!seen.there && !taken.contains(candidate))
                return candidate;
        }
        return QString();
    };
    QStringList carried;
    for (const SNote::SPiece& piece : m_vecCarried)
        carried.append(piece.name);
    const SLook data = look(m_sData);
    if (data.error != 0) {
        *error = withReason(m_sData, reasonOf(data.error));
        return false;
    }
    const QString staged = firstFree(&CProjectSwitch::stagedName, m_sDataFolder, {});
    const QString file = firstFree(&CProjectSwitch::fileName, m_sFileFolder, {});
    const bool old = data.there;
    const QString aside = old ? firstFree(&CProjectSwitch::asideName, m_sDataFolder, carried) : QString();
    if (!refused.isEmpty()) {
        *error = refused;
        return false;
    }
    if (old && !data.dir()) {
        *error = withReason(m_sData, QCoreApplication::translate("CProjectSwitch", "kein Ordner"));
        return false;
    }
    if (staged.isEmpty() || file.isEmpty() || (old && aside.isEmpty())) {
        // Every name is taken by pieces the program cannot tell are its own: the user moves them.
        const QString first = staged.isEmpty() ? m_sDataFolder + QLatin1Char('/') + stagedName(0)
                              : file.isEmpty() ? m_sFileFolder + QLatin1Char('/') + fileName(0)
                                               : m_sDataFolder + QLatin1Char('/') + asideName(0);
        *error = QCoreApplication::translate(
                     "CProjectSwitch", "Das Projekt kann nicht gespeichert werden: %1 und die Namen %1-2 bis %1-%2 "
                                       "sind belegt. Bitte verschieben Sie diese Dateien oder Ordner und "
                                       "speichern Sie erneut.")
                     .arg(native(first))
                     .arg(kNames);
        if (namesTaken)
            *namesTaken = true;
        return false;
    }
    // Noted before any piece exists: a start after a kill finds every one.
    registerSave();
    // A save refused before its note stands leaves nothing for the next
    // start to settle: as with Abandon(), the register forgets it, unless its
    // folder stays or pieces of earlier saves are still to go.
    const auto giveUp = [this](bool made) {
        const bool gone = !made || RemoveTree(m_sStaged);
        m_sStaged.clear();
        if (gone && m_vecCarried.isEmpty())
            unregisterSave();
        return false;
    };
    m_sStaged = m_sDataFolder + QLatin1Char('/') + staged;
    if (VX_MakeFolderAt(m_sStaged) != 0) {
        *error = withReason(m_sStaged, reasonOf(errno));
        return giveUp(false);
    }
    m_Note = SNote();
    m_Note.state = SNote::Staging;
    int why = 0;
    m_Note.folder = SDiskId::Of(m_sStaged, &why);
    m_Note.token = newToken();
    m_Note.staged = file;
    m_Note.aside = aside;
    if (old && why == 0)
        m_Note.asideId = SDiskId::Of(m_sData, &why);
    m_Note.leftovers = m_vecCarried;
    if (why != 0 || !m_Note.folder.valid || (old && !m_Note.asideId.valid)) {
        *error = withReason(old && m_Note.folder.valid ? m_sData : m_sStaged, reasonOf(why != 0 ? why : ENOENT));
        return giveUp(true);
    }
    if (!writeNote(m_sStaged, m_Note, error))
        return giveUp(true);
    // The folder the save puts aside carries its token: a folder that gets
    // its identity from the disk later is not taken for it.
    if (old) {
        QString whyNot;
        const QString mark = m_sData + QLatin1Char('/') + kMarkName;
        const bool written = CSafeFile::WriteWhole(mark, kMarkHeader + "\ntoken=" + m_Note.token + '\n', &whyNot);
        m_MarkId = written ? SDiskId::Of(mark) : SDiskId();
        if (!written || !CSafeFile::SyncFolder(m_sData)) {
            *error = withReason(mark, whyNot.isEmpty() ? reasonOf(errno) : whyNot);
            Abandon();
            return false;
        }
    }
    return true;
}

bool CProjectSwitch::Commit(QString* error)
{
    const QString draft = DraftFile();
    const QString file = m_sFileFolder + QLatin1Char('/') + m_Note.staged;
    const auto refused = [error](const QString& what, int why) {
        *error = withReason(what, reasonOf(why));
        return false;
    };
    QByteArray bytes;
    int why = 0;
    if (!readPiece(draft, EReadKind::Project, &bytes, &why)) {
        // The drive's reason; a draft that is not there, or no file, says so.
        if (why == 0)
            why = look(draft).regular() ? EIO : ENOENT;
        return refused(draft, why);
    }
    m_Note.stagedSum = checksumOf(bytes);
    m_Note.written = namesIn(m_sStaged, kWrittenEntries, &why);
    if (why != 0)
        return refused(m_sStaged, why);
    m_Note.written.removeAll(kDraftName);
    const bool onOneDrive = sameDrive(m_sFileFolder, m_sStaged, &why);
    if (why != 0)
        return refused(m_sFileFolder, why);
    if (onOneDrive) {
        // The rename keeps the draft's identity: noted before, the staged file is known as soon as it is there.
        m_Note.stagedId = SDiskId::Of(draft, &why);
        if (why != 0 || !m_Note.stagedId.valid)
            return refused(draft, why != 0 ? why : ENOENT);
        if (!writeNote(m_sStaged, m_Note, error))
            return false;
        if (!CSafeFile::Rename(draft, file))
            return refused(file, errno);
    } else {
        QString whyNot;
        if (!CSafeFile::WriteWhole(file, bytes, &whyNot)) {
            *error = native(file) + (whyNot.isEmpty() ? QString() : QStringLiteral(" (") + whyNot + QLatin1Char(')'));
            return false;
        }
        // A file the note does not know yet is known by its bytes, which are the draft's.
        m_Note.stagedId = SDiskId::Of(file, &why);
        if (why != 0 || !m_Note.stagedId.valid)
            return refused(file, why != 0 ? why : ENOENT);
        if (!writeNote(m_sStaged, m_Note, error))
            return false;
    }
    if (!CSafeFile::SyncFolder(m_sFileFolder))
        return refused(m_sFileFolder, errno);
    m_Note.state = SNote::Committed;
    return writeNote(m_sStaged, m_Note, error);
}

void CProjectSwitch::Abandon()
{
    if (m_sStaged.isEmpty())
        return;
    SSettled settled;
    // This save made the new file a moment ago: where the drive keeps
    // identities, its identity says it is the one, without a read. Elsewhere
    // its bytes do.
    int error = 0;
    bool ownFile = false;
    if (!m_Note.staged.isEmpty()) {
        const QString file = m_sFileFolder + QLatin1Char('/') + m_Note.staged;
        const SDiskId id = SDiskId::Of(file, &error);
        if (error == 0 && id.valid && id.kept && m_Note.stagedId.valid)
            ownFile = id == m_Note.stagedId;
        else if (error == 0 && id.valid)
            ownFile = ownStagedFile(m_sStaged, m_Note, &error);
    }
    if (error != 0) {
        // Neither known to be this save's nor anybody else's: both stay, and
        // the next open or save, the drive answering again, gives them up.
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: the new project file of a save given up could not be looked at: "
            << m_sFileFolder + QLatin1Char('/') + m_Note.staged << " (" << std::strerror(error)
            << "); the next open or save removes it";
        if (m_Note.state == SNote::Committed) {
            m_Note.state = SNote::Staging;
            writeNote(m_sStaged, m_Note, nullptr);
        }
        m_sStaged.clear();
        return;
    }
    if (discard(m_sStaged, m_Note, ownFile, &settled) && m_vecCarried.isEmpty())
        unregisterSave();
    m_sStaged.clear();
}

bool CProjectSwitch::Finish(SSettled* cleanUp, QString* error)
{
    SSettled settled;
    if (switchIn(m_sStaged, m_Note, &settled)) {
        m_sStaged.clear();
        if (m_vecCarried.isEmpty())
            unregisterSave();
        *cleanUp = settled;
        return true;
    }
    *error = settled.stuck;
    // The old project goes back in its place and the new copy is given up.
    // A piece that cannot be looked at stays where it is, for the next open to finish.
    bool back = true;
    int why = 0;
    const SLook staged = look(m_sStaged);
    if (staged.error != 0)
        back = false;
    else if (!staged.dir() && ownFolder(m_sData, m_Note.folder, m_Note.token, false, true, &why))
        back = CSafeFile::Rename(m_sData, m_sStaged);
    if (why != 0)
        back = false;
    const QString aside = m_sDataFolder + QLatin1Char('/') + m_Note.aside;
    if (back && !m_Note.aside.isEmpty()) {
        const SLook data = look(m_sData);
        if (data.error != 0)
            back = false;
        else if (!data.there && ownFolder(aside, m_Note.asideId, m_Note.token, true, true, &why))
            back = CSafeFile::Rename(aside, m_sData);
        if (why != 0)
            back = false;
    }
    if (back && look(m_sStaged).dir())
        Abandon();
    else
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: the save of " << m_sFile << " stopped at its switch; the next open finishes it";
    m_sStaged.clear();
    return false;
}

#include "hdrprojectswitch.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <climits>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString CProjectSwitch::kNoteName = QStringLiteral("zarnsave.note");
const QString CProjectSwitch::kDraftName = QStringLiteral("project.draft");

namespace
{
// Links followed at the end of a path before it counts as a loop.
constexpr int kLinkDepth = 40;
// Folders inside a data folder looked at for their permissions.
constexpr quint64 kPermissionEntries = 200000;
const QByteArray kNoteHeader = "zarnsave 1";

QByteArray encoded(const QString& path) { return QFile::encodeName(path); }

bool lstatOf(const QString& path, struct stat* st) { return ::lstat(encoded(path).constData(), st) == 0; }

// The drive a folder lies on, through links.
bool sameDrive(const QString& a, const QString& b)
{
    struct stat first, second;
    return ::stat(encoded(a).constData(), &first) == 0 && ::stat(encoded(b).constData(), &second) == 0 &&
           first.st_dev == second.st_dev;
}

// Whether anything is at `path`, a dangling link included.
bool present(const QString& path)
{
    struct stat st;
    return lstatOf(path, &st);
}

bool isRealDir(const QString& path)
{
    struct stat st;
    return lstatOf(path, &st) && S_ISDIR(st.st_mode);
}

bool isRegular(const QString& path)
{
    struct stat st;
    return lstatOf(path, &st) && S_ISREG(st.st_mode);
}

// Why a file operation failed, in the user's words.
QString reasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("CProjectSwitch", "keine Schreibberechtigung");
    case EROFS:
        return QCoreApplication::translate("CProjectSwitch", "das Laufwerk ist schreibgeschützt");
    case EBUSY:
        return QCoreApplication::translate("CProjectSwitch", "wird benutzt");
    case ENOSPC:
        return QCoreApplication::translate("CProjectSwitch", "kein Platz auf dem Laufwerk");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : path.left(slash));
}

QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

// The place that holds the content of `path`: the end of the links at its
// end (those of its folders the system follows anyway), spelled with its
// folder's real path, so that names beside it lie where it lies.
bool resolveLinks(const QString& path, QString* target)
{
    QString current = path;
    for (int depth = 0; depth <= kLinkDepth; ++depth) {
        struct stat st;
        if (!lstatOf(current, &st) || !S_ISLNK(st.st_mode)) {
            QString folder = folderOf(current), name = nameOf(current);
            if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
                const QString real = QFileInfo(current).canonicalFilePath();
                if (real.isEmpty())
                    return false;
                folder = folderOf(real);
                name = nameOf(real);
            }
            // A link's target is spelled as its own folder really is; a path without links stays as given.
            const QString realFolder = depth > 0 ? QFileInfo(folder).canonicalFilePath() : QString();
            if (!realFolder.isEmpty())
                folder = realFolder;
            if (depth == 0 && name == nameOf(path)) {
                *target = path;
                return true;
            }
            *target = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
            return true;
        }
        QByteArray buffer(PATH_MAX, '\0');
        const ssize_t length = ::readlink(encoded(current).constData(), buffer.data(), size_t(buffer.size()));
        if (length <= 0 || length >= buffer.size())
            return false;
        QString next = QFile::decodeName(buffer.left(length));
        while (next.size() > 1 && next.endsWith(QLatin1Char('/')))
            next.chop(1);
        if (!next.startsWith(QLatin1Char('/')))
            next = folderOf(current) + QLatin1Char('/') + next;
        current = next;
    }
    return false;
}

bool sameBytes(const QString& a, const QString& b)
{
    QByteArray left, right;
    return VX_ReadWholeFile(a, EReadKind::Project, &left) && VX_ReadWholeFile(b, EReadKind::Project, &right) &&
           left == right;
}

// Whether `folder` holds nothing but what a note's write leaves when it is
// cut off: an unreadable note and the note's temporary files.
bool onlyNoteScraps(const QString& folder, const QString& noteName, QStringList* scraps)
{
    const QString temporary = QLatin1Char('.') + noteName + QStringLiteral(".zotmp-");
    DIR* dir = ::opendir(encoded(folder).constData());
    if (!dir)
        return false;
    // Read only until the first entry that is no scrap: the folder may be anybody's, of any size.
    bool only = true;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const QString path = folder + QLatin1Char('/') + name;
        if ((name != noteName && !name.startsWith(temporary)) || !isRegular(path) || scraps->size() > 16) {
            only = false;
            break;
        }
        scraps->append(path);
    }
    ::closedir(dir);
    return only;
}

bool writableFolder(const QString& path)
{
    return ::faccessat(AT_FDCWD, encoded(path).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// The first folder inside `root` (itself included) that the program could
// not empty; empty when there is none.
QString unwritableFolderIn(const QString& root, quint64* entries)
{
    if (!writableFolder(root))
        return root;
    DIR* dir = ::opendir(encoded(root).constData());
    if (!dir)
        return root;
    QString found;
    while (found.isEmpty() && *entries < kPermissionEntries) {
        const dirent* entry = ::readdir(dir);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        ++*entries;
        const QString path = root + QLatin1Char('/') + QFile::decodeName(entry->d_name);
        if (isRealDir(path))
            found = unwritableFolderIn(path, entries);
    }
    ::closedir(dir);
    return found;
}

bool removeTreeAt(const QString& path, const QString& last, QString* why)
{
    const auto fail = [why](const QString& what, int error) {
        if (why)
            *why = native(what) + QStringLiteral(" (") + reasonOf(error) + QLatin1Char(')');
        return false;
    };
    struct stat st;
    if (!lstatOf(path, &st))
        return errno == ENOENT ? true : fail(path, errno);
    if (!S_ISDIR(st.st_mode))
        return ::unlink(encoded(path).constData()) == 0 || errno == ENOENT ? true : fail(path, errno);
    DIR* dir = ::opendir(encoded(path).constData());
    if (!dir)
        return fail(path, errno);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
    // The note goes last: a folder that stays half removed still says whose it is.
    if (!last.isEmpty() && names.removeAll(last) > 0)
        names.append(last);
    for (const QString& name : names)
        if (!removeTreeAt(path + QLatin1Char('/') + name, QString(), why))
            return false;
    return ::rmdir(encoded(path).constData()) == 0 ? true : fail(path, errno);
}
} // namespace

SDiskId SDiskId::Of(const QString& path)
{
    SDiskId id;
    struct stat st;
    if (lstatOf(path, &st)) {
        id.device = std::uint64_t(st.st_dev);
        id.inode = std::uint64_t(st.st_ino);
        id.valid = true;
    }
    return id;
}

QString SDiskId::ToText() const
{
    return valid ? QString::number(device) + QLatin1Char(':') + QString::number(inode) : QString();
}

SDiskId SDiskId::FromText(const QString& text)
{
    SDiskId id;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return id;
    bool deviceOk = false, inodeOk = false;
    id.device = parts[0].toULongLong(&deviceOk);
    id.inode = parts[1].toULongLong(&inodeOk);
    id.valid = deviceOk && inodeOk;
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

CProjectSwitch::CProjectSwitch(const QString& projectPath)
{
    const QString data = DataFolderOf(projectPath);
    if (!resolveLinks(projectPath, &m_sFile)) {
        m_bResolved = false;
        m_sLinkProblem = projectPath;
    } else if (!resolveLinks(data, &m_sData)) {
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

// ---------------------------------------------------------------- the note

bool CProjectSwitch::readNote(const QString& folder, SNote* note)
{
    *note = SNote();
    QByteArray data;
    if (!VX_ReadWholeFile(folder + QLatin1Char('/') + kNoteName, EReadKind::Note, &data))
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
        } else if (key == "state") {
            note->state = value == "staging"     ? SNote::Staging
                          : value == "committed" ? SNote::Committed
                          : value == "leftovers" ? SNote::Leftovers
                                                 : SNote::None;
        } else if (key == "staged") {
            note->staged = name(value);
        } else if (key == "stagedid") {
            note->stagedId = SDiskId::FromText(QString::fromLatin1(value));
        } else if (key == "aside") {
            note->aside = name(value);
        } else if (key == "asideid") {
            note->asideId = SDiskId::FromText(QString::fromLatin1(value));
        } else if (key == "leftover") {
            const qsizetype space = value.indexOf(' ');
            if (space > 0)
                note->leftovers.append(
                    {name(value.left(space)), SDiskId::FromText(QString::fromLatin1(value.mid(space + 1)))});
        }
    }
    return note->state != SNote::None && note->folder.valid;
}

bool CProjectSwitch::writeNote(const QString& folder, const SNote& note, QString* error) const
{
    static const char* const kStates[] = {"", "staging", "committed", "leftovers"};
    const auto name = [](const QString& value) { return QUrl::toPercentEncoding(value); };
    QByteArray data = kNoteHeader + '\n';
    data += "folder=" + note.folder.ToText().toLatin1() + '\n';
    data += QByteArray("state=") + kStates[note.state] + '\n';
    if (!note.staged.isEmpty())
        data += "staged=" + name(note.staged) + '\n';
    if (note.stagedId.valid)
        data += "stagedid=" + note.stagedId.ToText().toLatin1() + '\n';
    if (!note.aside.isEmpty())
        data += "aside=" + name(note.aside) + '\n';
    if (note.asideId.valid)
        data += "asideid=" + note.asideId.ToText().toLatin1() + '\n';
    for (const SNote::SPiece& piece : note.leftovers)
        data += "leftover=" + name(piece.name) + ' ' + piece.id.ToText().toLatin1() + '\n';
    QString why;
    if (!CSafeFile::WriteWhole(folder + QLatin1Char('/') + kNoteName, data, &why)) {
        if (error)
            *error = native(folder + QLatin1Char('/') + kNoteName) + QStringLiteral(" (") + why + QLatin1Char(')');
        return false;
    }
    CSafeFile::SyncFolder(folder);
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
        if (!isAsideName(piece.name) || !piece.id.valid)
            return false;
    return true;
}

bool CProjectSwitch::ownStagedFile(const QString& staging, const SNote& note) const
{
    if (note.staged.isEmpty())
        return false;
    const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
    if (!isRegular(file))
        return false;
    if (note.stagedId.valid)
        return SDiskId::Of(file) == note.stagedId;
    // Copied from another drive, and cut off before the note learnt its identity.
    return sameBytes(file, staging + QLatin1Char('/') + kDraftName);
}

// ---------------------------------------------------------------- settling

bool CProjectSwitch::RemoveTree(const QString& path, QString* why) { return removeTreeAt(path, kNoteName, why); }

bool CProjectSwitch::discard(const QString& staging, const SNote& note, SSettled* settled)
{
    bool done = true;
    if (ownStagedFile(staging, note)) {
        const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
        if (::unlink(encoded(file).constData()) != 0 && errno != ENOENT) {
            settled->leftovers.append({file, reasonOf(errno)});
            done = false;
        }
    }
    QString why;
    if (!RemoveTree(staging, &why)) {
        settled->leftovers.append({staging, why});
        done = false;
    }
    if (settled->result == SSettled::Nothing)
        settled->result = SSettled::Discarded;
    return done;
}

bool CProjectSwitch::switchIn(const QString& staging, SNote note, SSettled* settled)
{
    const auto stuck = [settled](const QString& what, const QString& why) {
        settled->result = SSettled::Stuck;
        settled->stuck = native(what) + QStringLiteral(" (") + why + QLatin1Char(')');
        return false;
    };
    if (present(m_sData)) {
        // Only the folder the save found there is put aside.
        if (note.aside.isEmpty() || !(SDiskId::Of(m_sData) == note.asideId))
            return stuck(m_sData, QCoreApplication::translate("CProjectSwitch", "seit dem Speichern ersetzt"));
        const QString aside = m_sDataFolder + QLatin1Char('/') + note.aside;
        if (present(aside))
            return stuck(aside, QCoreApplication::translate("CProjectSwitch", "der Name ist belegt"));
        if (!CSafeFile::Rename(m_sData, aside))
            return stuck(m_sData, reasonOf(errno));
    }
    if (!CSafeFile::Rename(staging, m_sData))
        return stuck(staging, reasonOf(errno));
    CSafeFile::SyncFolder(m_sDataFolder);
    settled->result = SSettled::Finished;
    cleanUp(note, settled);
    return settled->result != SSettled::Stuck;
}

void CProjectSwitch::cleanUp(SNote note, SSettled* settled)
{
    if (note.state == SNote::Committed) {
        const QString file = m_sFileFolder + QLatin1Char('/') + note.staged;
        const auto stuck = [settled](const QString& what, const QString& why) {
            settled->result = SSettled::Stuck;
            settled->stuck = native(what) + QStringLiteral(" (") + why + QLatin1Char(')');
        };
        // The new project file is in place already, or it is still to be moved in. Without it the
        // old data folder that was put aside is all there is of the project file's data: it stays.
        if (!(SDiskId::Of(m_sFile) == note.stagedId)) {
            if (!ownStagedFile(m_sData, note))
                return stuck(file, QCoreApplication::translate("CProjectSwitch", "fehlt oder wurde ersetzt"));
            if (!CSafeFile::Rename(file, m_sFile))
                return stuck(file, reasonOf(errno));
            CSafeFile::SyncFolder(m_sFileFolder);
        }
        settled->result = SSettled::Finished;
        const QString draft = m_sData + QLatin1Char('/') + kDraftName;
        if (isRegular(draft))
            QFile::remove(draft);
    }
    QVector<SNote::SPiece> pieces = note.leftovers;
    if (!note.aside.isEmpty())
        pieces.append({note.aside, note.asideId});
    QVector<SNote::SPiece> remaining;
    for (const SNote::SPiece& piece : pieces) {
        const QString path = m_sDataFolder + QLatin1Char('/') + piece.name;
        // Gone, or something else under the name since: not the program's to remove.
        if (!(SDiskId::Of(path) == piece.id))
            continue;
        QString why;
        if (!RemoveTree(path, &why)) {
            remaining.append(piece);
            settled->leftovers.append({path, why});
        }
    }
    m_vecCarried = remaining;
    if (remaining.isEmpty()) {
        if (::unlink(encoded(m_sData + QLatin1Char('/') + kNoteName).constData()) != 0 && errno != ENOENT)
            zoWarning(lcMainWindow).noquote().nospace()
                << "Project: could not remove the save's note in " << m_sData << ": " << std::strerror(errno);
        return;
    }
    SNote left;
    left.state = SNote::Leftovers;
    left.folder = SDiskId::Of(m_sData);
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
    // Pieces found to be the program's own that are still there.
    QStringList own;
    for (int k = 0; k < kNames; ++k) {
        const QString staging = m_sDataFolder + QLatin1Char('/') + stagedName(k);
        if (!present(staging))
            continue;
        if (!isRealDir(staging)) {
            settled.strays.append(staging);
            continue;
        }
        SNote note;
        const bool noted = readNote(staging, &note);
        if (noted && note.folder == SDiskId::Of(staging) &&
            (note.state == SNote::Staging || note.state == SNote::Committed) && noteMatches(note)) {
            if (note.state == SNote::Committed && ownStagedFile(staging, note))
                switchIn(staging, note, &settled);
            else
                discard(staging, note, &settled);
            if (present(staging))
                own.append(staging);
            if (!note.staged.isEmpty() && present(m_sFileFolder + QLatin1Char('/') + note.staged) &&
                ownStagedFile(staging, note))
                own.append(m_sFileFolder + QLatin1Char('/') + note.staged);
            if (settled.result == SSettled::Stuck)
                return settled;
            continue;
        }
        // A save cut off right after it made the folder: no readable note, and nothing else.
        QStringList scraps;
        if (!noted && onlyNoteScraps(staging, kNoteName, &scraps)) {
            for (const QString& scrap : scraps)
                QFile::remove(scrap);
            if (::rmdir(encoded(staging).constData()) == 0) {
                if (settled.result == SSettled::Nothing)
                    settled.result = SSettled::Discarded;
                continue;
            }
        }
        settled.strays.append(staging);
    }
    SNote note;
    if (readNote(m_sData, &note) && note.folder == SDiskId::Of(m_sData) &&
        (note.state == SNote::Committed || note.state == SNote::Leftovers) && noteMatches(note)) {
        cleanUp(note, &settled);
        if (settled.result == SSettled::Stuck)
            return settled;
    }
    for (const SNote::SPiece& piece : m_vecCarried)
        own.append(m_sDataFolder + QLatin1Char('/') + piece.name);
    const bool otherDrive = !sameDrive(m_sFileFolder, m_sDataFolder);
    for (int k = 0; k < kNames; ++k) {
        const QString file = m_sFileFolder + QLatin1Char('/') + fileName(k);
        // Temporary files of a staged file copied from another drive by a save that is gone.
        if (otherDrive)
            CSafeFile::RemoveStaleTemporaries(file);
        if (present(file) && !own.contains(file))
            settled.strays.append(file);
        const QString aside = m_sDataFolder + QLatin1Char('/') + asideName(k);
        if (present(aside) && !own.contains(aside))
            settled.strays.append(aside);
    }
    return settled;
}

// ---------------------------------------------------------------- saving

QString CProjectSwitch::MissingWritePermission() const
{
    if (!writableFolder(m_sFileFolder))
        return m_sFileFolder;
    if (present(m_sFile) && ::faccessat(AT_FDCWD, encoded(m_sFile).constData(), W_OK, AT_EACCESS) != 0)
        return m_sFile;
    if (!writableFolder(m_sDataFolder))
        return m_sDataFolder;
    // The old data folder is removed once the new one is in: every folder in it must be emptied.
    if (isRealDir(m_sData)) {
        quint64 entries = 0;
        return unwritableFolderIn(m_sData, &entries);
    }
    return {};
}

bool CProjectSwitch::Begin(QString* error, bool* namesTaken)
{
    if (namesTaken)
        *namesTaken = false;
    const auto firstFree = [this](QString (CProjectSwitch::*name)(int) const, const QString& folder,
                                  const QStringList& taken) {
        for (int k = 0; k < kNames; ++k) {
            const QString candidate = (this->*name)(k);
            if (!present(folder + QLatin1Char('/') + candidate) && !taken.contains(candidate))
                return candidate;
        }
        return QString();
    };
    QStringList carried;
    for (const SNote::SPiece& piece : m_vecCarried)
        carried.append(piece.name);
    const QString staged = firstFree(&CProjectSwitch::stagedName, m_sDataFolder, {});
    const QString file = firstFree(&CProjectSwitch::fileName, m_sFileFolder, {});
    const bool old = present(m_sData);
    const QString aside = old ? firstFree(&CProjectSwitch::asideName, m_sDataFolder, carried) : QString();
    if (old && !isRealDir(m_sData)) {
        *error = native(m_sData) + QStringLiteral(" (") + QCoreApplication::translate("CProjectSwitch", "kein Ordner") +
                 QLatin1Char(')');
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
    m_sStaged = m_sDataFolder + QLatin1Char('/') + staged;
    if (::mkdir(encoded(m_sStaged).constData(), 0777) != 0) {
        *error = native(m_sStaged) + QStringLiteral(" (") + reasonOf(errno) + QLatin1Char(')');
        m_sStaged.clear();
        return false;
    }
    m_Note = SNote();
    m_Note.state = SNote::Staging;
    m_Note.folder = SDiskId::Of(m_sStaged);
    m_Note.staged = file;
    m_Note.aside = aside;
    if (old)
        m_Note.asideId = SDiskId::Of(m_sData);
    m_Note.leftovers = m_vecCarried;
    if (!writeNote(m_sStaged, m_Note, error)) {
        RemoveTree(m_sStaged);
        m_sStaged.clear();
        return false;
    }
    return true;
}

bool CProjectSwitch::Commit(QString* error)
{
    const QString draft = DraftFile();
    const QString file = m_sFileFolder + QLatin1Char('/') + m_Note.staged;
    if (sameDrive(m_sFileFolder, m_sStaged)) {
        // The rename keeps the draft's identity: noted before, the staged file is known as soon as it is there.
        m_Note.stagedId = SDiskId::Of(draft);
        if (!writeNote(m_sStaged, m_Note, error))
            return false;
        if (!CSafeFile::Rename(draft, file)) {
            *error = native(file) + QStringLiteral(" (") + reasonOf(errno) + QLatin1Char(')');
            return false;
        }
    } else {
        QByteArray bytes;
        QString why;
        if (!VX_ReadWholeFile(draft, EReadKind::Project, &bytes) || !CSafeFile::WriteWhole(file, bytes, &why)) {
            *error = native(file) + (why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')'));
            return false;
        }
        m_Note.stagedId = SDiskId::Of(file);
        if (!writeNote(m_sStaged, m_Note, error))
            return false;
    }
    CSafeFile::SyncFolder(m_sFileFolder);
    m_Note.state = SNote::Committed;
    return writeNote(m_sStaged, m_Note, error);
}

void CProjectSwitch::Abandon()
{
    if (m_sStaged.isEmpty())
        return;
    SSettled ignored;
    discard(m_sStaged, m_Note, &ignored);
    m_sStaged.clear();
}

bool CProjectSwitch::Finish(SSettled* cleanUp, QString* error)
{
    SSettled settled;
    if (switchIn(m_sStaged, m_Note, &settled)) {
        m_sStaged.clear();
        *cleanUp = settled;
        return true;
    }
    *error = settled.stuck;
    // The old project goes back in its place and the new copy is given up.
    bool back = true;
    if (!isRealDir(m_sStaged) && SDiskId::Of(m_sData) == m_Note.folder)
        back = CSafeFile::Rename(m_sData, m_sStaged);
    const QString aside = m_sDataFolder + QLatin1Char('/') + m_Note.aside;
    if (back && !m_Note.aside.isEmpty() && !present(m_sData) && SDiskId::Of(aside) == m_Note.asideId)
        back = CSafeFile::Rename(aside, m_sData);
    if (back && isRealDir(m_sStaged))
        Abandon();
    else
        zoWarning(lcMainWindow).noquote().nospace()
            << "Project: the save of " << m_sFile << " stopped at its switch; the next open finishes it";
    m_sStaged.clear();
    return false;
}

#include "io/VX_boundedread.h"

#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
} // namespace

qint64 VX_ReadBound(EReadKind kind)
{
    switch (kind) {
    case EReadKind::Project:
        return 16 * MiB;
    case EReadKind::Note:
        return 64 * KiB;
    case EReadKind::Settings:
        return 4 * MiB;
    case EReadKind::Preset:
        return 4 * MiB;
    case EReadKind::Painting:
        return 4 * MiB;
    case EReadKind::AddOn:
        return 4 * MiB;
    case EReadKind::Text:
        return 4 * MiB;
    }
    return 64 * KiB;
}

EReadCheck VX_CheckReadable(const QString& path, qint64 bound, qint64* length, int* refused)
{
    if (length)
        *length = 0;
    if (refused)
        *refused = 0;
    if (path.isEmpty())
        return EReadCheck::Missing;
#ifdef Q_OS_UNIX
    struct stat st;
    if (VX_LookAt(path, &st, true) != 0) {
        if (refused && VX_IsRefusedLook(errno))
            *refused = errno;
        return EReadCheck::Missing;
    }
    if (!S_ISREG(st.st_mode))
        return EReadCheck::NotRegular;
    const qint64 size = qint64(st.st_size);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return EReadCheck::Missing;
    if (!info.isFile())
        return EReadCheck::NotRegular;
    const qint64 size = info.size();
#endif
    if (length)
        *length = size;
    return size > bound ? EReadCheck::TooLong : EReadCheck::Fits;
}

QString VX_ReadRefusalText(const QString& path, EReadCheck check, qint64 bound)
{
    switch (check) {
    case EReadCheck::NotRegular:
        return path + QStringLiteral(" is not a regular file, not read");
    case EReadCheck::TooLong: {
        qint64 length = 0;
        VX_CheckReadable(path, bound, &length);
        return QStringLiteral("%1 holds %2 bytes, more than the %3 the program writes there, not read")
            .arg(path)
            .arg(length)
            .arg(bound);
    }
    case EReadCheck::Missing:
        return path + QStringLiteral(" is missing");
    case EReadCheck::Fits:
        break;
    }
    return path + QStringLiteral(" could not be read");
}

bool VX_ReadWholeFile(const QString& path, qint64 bound, QByteArray* data, EReadCheck* check, int* error)
{
    if (data)
        data->clear();
    if (error)
        *error = 0;
    const auto refuse = [check](EReadCheck why) {
        if (check)
            *check = why;
        return false;
    };
    // What the system refused, as opposed to what is not there.
    const auto failed = [&](int why) {
        if (error && why != ENOENT && why != ENOTDIR)
            *error = why;
        return false;
    };
    // A look or read the drive refuses is asked once more; refused again, it
    // fails with the drive's reason, never as "not there".
    int refused = 0;
    const EReadCheck result = VX_CheckReadable(path, bound, nullptr, &refused);
    if (check)
        *check = result;
    if (refused != 0)
        return failed(refused);
    if (result != EReadCheck::Fits)
        return false;
#ifdef Q_OS_UNIX
    // The name may have been replaced since it was looked at: what is open decides.
    int fd = VX_OpenAt(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && VX_IsRefusedLook(errno))
        fd = VX_OpenAt(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Gone since it was looked at, or refused.
        refuse(errno == ENOENT ? EReadCheck::Missing : EReadCheck::Fits);
        return failed(errno);
    }
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat st;
    if (VX_LookAtDescriptor(fd, &st) != 0)
        return failed(errno);
    if (!S_ISREG(st.st_mode))
        return refuse(EReadCheck::NotRegular);
    // Reads of a regular file wait for the drive as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return failed(errno);
    const qint64 size = qint64(st.st_size);
    if (size > bound)
        return refuse(EReadCheck::TooLong);
    QByteArray bytes;
    bytes.resize(qsizetype(size));
    qint64 done = 0;
    bool askedAgain = false;
    while (done < size) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A read the drive refused did not move the file's position: the same bytes are asked for once more.
        if (n < 0 && !askedAgain) {
            askedAgain = true;
            continue;
        }
        if (n < 0)
            return failed(errno);
        askedAgain = false;
        if (n == 0)
            break;
        done += n;
    }
#else
    QFile file(path);
    if (!VX_OpenRegularFile(file))
        return refuse(EReadCheck::NotRegular);
    const qint64 size = file.size();
    if (size > bound)
        return refuse(EReadCheck::TooLong);
    QByteArray bytes;
    bytes.resize(qsizetype(size));
    qint64 done = 0;
    while (done < size) {
        const qint64 n = file.read(bytes.data() + done, size - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (file.error() != QFileDevice::NoError)
        return false;
#endif
    // A file that shrank meanwhile gives what it holds; one that grew is read to its old length.
    bytes.truncate(qsizetype(done));
    if (data)
        *data = std::move(bytes);
    return true;
}

namespace
{
// The engine's console line: the user's settings are read before any window could say it.
// Settings read again and again (a section's state, each history entry) say it once a run.
void logRefusalOnce(const QString& path, const QString& text)
{
    static QMutex s_mutex;
    static QSet<QString> s_logged;
    const QMutexLocker lock(&s_mutex);
    if (s_logged.contains(path))
        return;
    s_logged.insert(path);
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// A lock file holds a process id, a program and a host name.
constexpr qint64 kLockFileBound = 4 * KiB;
} // namespace

bool VX_SettingsLockClear(const QString& path)
{
    const EReadCheck check = VX_CheckReadable(path + QStringLiteral(".lock"), kLockFileBound);
    return check == EReadCheck::Fits || check == EReadCheck::Missing;
}

CIniFile::CIniFile(const QString& path, EReadKind kind) : CIniFile(path, VX_ReadBound(kind)) {}

namespace
{
// How many different keys the lines of an INI file name, each under its
// section: as many as QSettings gives for a file of its own writing, and
// for a file written by hand not fewer than QSettings gives (it passes over
// comments and lines without a key, and takes a key named twice once).
// Beyond the files of settings, notes, records and projects the program writes.
constexpr qint64 kOwnReadBytes = 1 * MiB;

qsizetype keyLinesIn(const QByteArray& bytes)
{
    QSet<QByteArray> keys;
    QByteArray section;
    for (const QByteArray& raw : bytes.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            section = line.mid(1, line.indexOf(']') - 1);
            if (section.compare("General", Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals > 0 && !line.left(equals).trimmed().isEmpty())
            keys.insert(section + '\0' + line.left(equals).trimmed());
    }
    return keys.size();
}
} // namespace

CIniFile::CIniFile(const QString& path, qint64 bound) : m_sPath(path), m_iBound(bound)
{
    qint64 length = 0;
    m_eCheck = VX_CheckReadable(path, bound, &length, &m_iError);
    // The program reads the bytes itself (asking the drive again where it
    // refuses): QSettings passes over a read that fails and gives the
    // defaults, which a project or a settings file must never be taken for.
    // A file far longer than the program writes such files (a damaged one
    // within its kind's bound) is left to QSettings, read once.
    QByteArray copy;
    const bool ownRead = length <= kOwnReadBytes || !VX_SettingsLockClear(path);
    if (m_iError == 0 && m_eCheck == EReadCheck::Fits && ownRead) {
        EReadCheck check = EReadCheck::Fits;
        if (!VX_ReadWholeFile(path, bound, &copy, &check, &m_iError) && m_iError == 0)
            m_eCheck = check;
    }
    if (m_iError != 0) {
        logRefusalOnce(path, VX_ReadRefusalText(path, EReadCheck::Fits, bound) + QStringLiteral(" (") +
                                 QString::fromLocal8Bit(std::strerror(m_iError)) + QLatin1Char(')'));
        onCopy(QByteArray());
        return;
    }
    if (!refused()) {
        if (VX_SettingsLockClear(path)) {
            auto onFile = std::make_unique<QSettings>(path, QSettings::IniFormat);
            if (copy.isEmpty()) {
                m_pSettings = std::move(onFile);
                return;
            }
            // QSettings reads the file once more by itself: a read of it that
            // the drive refused leaves keys out unseen. The keys are then
            // taken from the program's own copy, and writes reach nothing.
            // (Values may differ: another object of this process may have
            // changed them without writing yet; it shares QSettings' view.)
            // The key lines are counted first: a reader that has them all
            // needs no second parse (nor a second read of a large file).
            const QStringList seen = onFile->allKeys();
            if (seen.size() >= keyLinesIn(copy)) {
                m_pSettings = std::move(onFile);
                return;
            }
            onCopy(copy);
            const QStringList mine = m_pSettings->allKeys();
            const QSet<QString> seenSet(seen.cbegin(), seen.cend());
            if (std::all_of(mine.cbegin(), mine.cend(), [&](const QString& key) { return seenSet.contains(key); })) {
                m_pSettings = std::move(onFile);
                m_bOnCopy = false;
                return;
            }
            m_bReadApart = true;
            logRefusalOnce(path, path + QStringLiteral(" was read with keys missing; its keys are taken from the "
                                                       "program's own read, and it is not written"));
            return;
        }
        m_bLockStray = true;
        const QString lock = path + QStringLiteral(".lock");
        logRefusalOnce(lock, VX_ReadRefusalText(lock, VX_CheckReadable(lock, kLockFileBound), kLockFileBound) +
                                 QStringLiteral("; ") + path + QStringLiteral(" is not written"));
    } else {
        logRefusalOnce(path, VX_ReadRefusalText(path, m_eCheck, bound));
        copy.clear();
    }
    onCopy(copy);
}

namespace
{
// A name no write can reach, root's neither: a path below a device, which is
// no folder, so QSettings can neither make its folder nor write a file, its
// lock file or a temporary file there. Each copy has a name of its own:
// QSettings shares one view of the keys among all its objects of a name, and
// keeps the view of one whose write failed, keys pending, for the next.
QString unwritableName()
{
    static std::atomic<quint64> s_names{0};
    return QStringLiteral("/dev/null/zo-settings-copy-%1.ini").arg(s_names.fetch_add(1));
}
} // namespace

std::unique_ptr<QSettings> VX_SettingsOnCopy(const QByteArray& bytes, QSettings::Status* status)
{
    if (status)
        *status = QSettings::NoError;
    QStringList keys;
    QVariantList values;
    if (!bytes.isEmpty()) {
        // QSettings parses only files: it reads this one from memory, which no
        // drive can refuse and no full temporary folder can stop. It is only
        // read, never written: a write would follow the descriptor's link to a
        // name at the root of the file system. QSettings keeps what it read by
        // the file's name, its length and its time: each copy gets a time of
        // its own, so that one is never taken for an earlier copy under the
        // same descriptor's number.
        static std::atomic<qint64> s_copies{0};
        errno = 0;
        int fd = int(::memfd_create("zo-settings-copy", MFD_CLOEXEC));
        qsizetype done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        if (fd < 0 || done < bytes.size()) {
            const int error = errno != 0 ? errno : ENOMEM;
            if (fd >= 0)
                ::close(fd);
            errno = error;
            return nullptr;
        }
        const qint64 stamp = 1000000000 + s_copies.fetch_add(1);
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(stamp), 0}};
        ::futimens(fd, times);
        {
            const QSettings parsed(QStringLiteral("/proc/self/fd/%1").arg(fd), QSettings::IniFormat);
            keys = parsed.allKeys();
            values.reserve(keys.size());
            for (const QString& key : std::as_const(keys))
                values << parsed.value(key);
            if (status)
                *status = parsed.status();
        }
        ::close(fd);
    }
    // The keys lie in an object of their own, under a name no write reaches:
    // keys set on it stay in it.
    auto settings = std::make_unique<QSettings>(unwritableName(), QSettings::IniFormat);
    for (qsizetype i = 0; i < keys.size(); ++i)
        settings->setValue(keys[i], values[i]);
    return settings;
}

void CIniFile::onCopy(const QByteArray& bytes)
{
    m_pSettings.reset();
    m_pSettings = VX_SettingsOnCopy(bytes, &m_eCopyStatus);
    // Without memory for a copy of the keys the defaults stand in.
    if (!m_pSettings)
        m_pSettings = VX_SettingsOnCopy(QByteArray(), &m_eCopyStatus);
    m_bOnCopy = true;
}

QSettings::Status CIniFile::status() const { return m_bOnCopy ? m_eCopyStatus : m_pSettings->status(); }

CIniFile::~CIniFile() = default;

namespace
{
// How many names a listing reads for a walk that may look at `left` more
// entries: one beyond, so that the walk sees that it went past its bound.
qsizetype namesToRead(quint64 left) { return left >= quint64(INT_MAX) ? qsizetype(INT_MAX) : qsizetype(left + 1); }

// Measures the entries below `folder` (spelled `relative` from the top) into `m`; false once it stops.
bool measureInto(const QString& folder, const QString& relative, quint64 maxBytes, quint64 maxEntries,
                 SFolderMeasure& m)
{
    QStringList names;
    const qsizetype most = namesToRead(maxEntries - std::min(m.entries, maxEntries));
    if (const int error = VX_ReadFolderAt(folder, &names, most)) {
        // A folder gone meanwhile holds nothing; one the drive refused to list is no answer.
        if (VX_IsRefusedLook(error))
            m.error = error;
        return !VX_IsRefusedLook(error);
    }
    for (const QString& name : std::as_const(names)) {
        const QString path = folder + QLatin1Char('/') + name;
        const QString inside = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        ++m.entries;
        // Links are not followed: a link to a folder is an entry of its own.
        const SVXLook seen = VX_Look(path);
        if (seen.refused()) {
            m.error = seen.error;
            return false;
        }
        if (seen.regular())
            m.bytes += quint64(std::max<off_t>(seen.st.st_size, 0));
        else if (seen.there && !seen.dir())
            m.others << inside;
        if (m.bytes > maxBytes || m.entries > maxEntries) {
            m.exceeded = true;
            return false;
        }
        if (seen.dir() && !measureInto(path, inside, maxBytes, maxEntries, m))
            return false;
    }
    return true;
}
} // namespace

SFolderMeasure VX_MeasureFolder(const QString& folder, quint64 maxBytes, quint64 maxEntries)
{
    SFolderMeasure m;
    const SVXLook top = VX_Look(folder);
    if (top.refused())
        m.error = top.error;
    if (!top.dir())
        return m;
    measureInto(folder, QString(), maxBytes, maxEntries, m);
    return m;
}

SWalkBound VX_WalkBound(EWalkKind kind)
{
    // Names only: the walk reads nothing, what it lists is read by readers of their own bounds.
    constexpr quint64 kNamesOnly = std::numeric_limits<quint64>::max();
    switch (kind) {
    case EWalkKind::Presets:
        // A few thousand presets of a few kilobytes, beside the other files of the user's folder.
        return {10000, quint64(64 * MiB)};
    case EWalkKind::Profiles:
        // One profile of a few kilobytes for each camera and each of the user's own.
        return {4096, quint64(64 * MiB)};
    case EWalkKind::AddOns:
        // A package and its list for each add-on; a list names the files of one add-on.
        return {4096, quint64(64 * MiB)};
    case EWalkKind::Siblings:
        // One settings file for each program of the family, and their shared folders.
        return {1024, quint64(16 * MiB)};
    case EWalkKind::Pictures:
        // The shots of a long day, or of a trip, in one folder or below it.
        return {20000, kNamesOnly};
    case EWalkKind::Temporaries:
        // A folder of photos a project was saved beside, or the user's folder with its presets.
        return {20000, kNamesOnly};
    case EWalkKind::Exports:
        // The program keeps the results of the last few sends there.
        return {1024, kNamesOnly};
    }
    return {1024, quint64(64 * MiB)};
}

bool CWalkBudget::takeEntry()
{
    if (m_bExceeded || m_iEntries >= m_Bound.entries) {
        m_bExceeded = true;
        return false;
    }
    ++m_iEntries;
    return true;
}

bool CWalkBudget::takeBytes(quint64 bytes)
{
    if (m_bExceeded || bytes > m_Bound.bytes - m_iBytes) {
        m_bExceeded = true;
        return false;
    }
    m_iBytes += bytes;
    return true;
}

QString CWalkBudget::exceededText(const QString& folder) const
{
    QString text = QStringLiteral("%1 holds more than %2 entries").arg(folder).arg(m_Bound.entries);
    if (m_Bound.bytes != std::numeric_limits<quint64>::max())
        text += QStringLiteral(" or %1 bytes").arg(m_Bound.bytes);
    return text + QStringLiteral(", the walk stopped there: the rest is left out");
}

void VX_LogWalkExceeded(const QString& folder, const CWalkBudget& budget)
{
    logRefusalOnce(QStringLiteral("walk:") + folder, budget.exceededText(folder));
}

QStringList VX_ListFolder(const QString& folder, const QStringList& patterns, QDir::Filters filters,
                          CWalkBudget& budget, qint64 fileBound, int* error)
{
    QStringList names;
    if (error)
        *error = 0;
    if (folder.isEmpty())
        return names;
    // The listing and every look ask the drive again; what it still refuses
    // ends the listing, and `error` says why (it is no complete answer).
    const auto refused = [&](int why) {
        if (error)
            *error = why;
        names.clear();
        return names;
    };
    const SVXLook top = VX_Look(folder, true);
    if (top.refused())
        return refused(top.error);
    if (!top.dir())
        return names;
    std::vector<QRegularExpression> wildcards;
    wildcards.reserve(size_t(patterns.size()));
    // As QDir matches its name filters: without CaseSensitive, case is ignored.
    const QRegularExpression::PatternOptions options = (filters & QDir::CaseSensitive)
                                                           ? QRegularExpression::NoPatternOption
                                                           : QRegularExpression::CaseInsensitiveOption;
    for (const QString& pattern : patterns)
        wildcards.emplace_back(QRegularExpression::wildcardToRegularExpression(pattern), options);
    const auto matches = [&wildcards](const QString& name) {
        return wildcards.empty() || std::any_of(wildcards.begin(), wildcards.end(),
                                                [&name](const auto& w) { return w.match(name).hasMatch(); });
    };
    // Every entry is looked at, so that every one counts; only a match is looked into.
    QStringList entries;
    const quint64 left = budget.bound().entries - std::min(budget.entries(), budget.bound().entries);
    if (const int why = VX_ReadFolderAt(folder, &entries, namesToRead(left)))
        return VX_IsRefusedLook(why) ? refused(why) : names;
    for (const QString& name : std::as_const(entries)) {
        if (!budget.takeEntry())
            break;
        if ((!(filters & QDir::Hidden) && name.startsWith(QLatin1Char('.'))) || !matches(name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        const SVXLook named = VX_Look(path);
        if (named.refused())
            return refused(named.error);
        if (!named.there || ((filters & QDir::NoSymLinks) && named.link()))
            continue;
        // A link counts as what it names; a FIFO, socket, device or dangling link is a system entry.
        const SVXLook seen = named.link() ? VX_Look(path, true) : named;
        if (seen.refused())
            return refused(seen.error);
        const bool wanted = seen.dir()       ? bool(filters & QDir::Dirs)
                            : seen.regular() ? bool(filters & QDir::Files)
                                             : bool(filters & QDir::System);
        if (!wanted)
            continue;
        if (seen.regular()) {
            const qint64 length = std::max<qint64>(qint64(seen.st.st_size), 0);
            if ((fileBound < 0 || length <= fileBound) && !budget.takeBytes(quint64(length)))
                break;
        }
        names << name;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a < b; });
    return names;
}

#include "io/VX_safefile.h"

#include "io/VX_boundedread.h"
#include "io/VX_safeinifile.h"

#include "../../ordinaryuser.h"
#include "../../pidnamespace.h"
#include "../../strayfiles.h"
#include "driveseams.h"
#include "filesizelimit.h"
#include "writtenfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The start's removal program, or the copy of it that ZO_STALE_REMOVAL_COPY
// names (for a run as a user who may not read the build, scripts/test).
QString staleRemoval()
{
    const QString copy = qEnvironmentVariable("ZO_STALE_REMOVAL_COPY");
    return copy.isEmpty() ? QStringLiteral(ZO_STALE_REMOVAL) : copy;
}
} // namespace

TEST(SafeFile, ReplacesOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "old"));
    {
        CSafeFile file(path);
        ASSERT_TRUE(file.open());
        EXPECT_TRUE(file.write("new content"));
        // Until the commit readers see the old file.
        EXPECT_EQ(contentOf(path), QByteArray("old"));
        EXPECT_EQ(entries(dir.path()).size(), 2);
        EXPECT_TRUE(file.commit());
    }
    EXPECT_EQ(contentOf(path), QByteArray("new content"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("data.ini")});
}

TEST(SafeFile, AbandonedWriteLeavesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "old"));
    {
        CSafeFile file(path);
        ASSERT_TRUE(file.open());
        EXPECT_TRUE(file.write("half"));
    }
    EXPECT_EQ(contentOf(path), QByteArray("old"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("data.ini")});
}

TEST(SafeFile, ReadsAndSeeksWhatItWrote)
{
    QTemporaryDir dir;
    CSafeFile file(dir.filePath(QStringLiteral("x.bin")));
    ASSERT_TRUE(file.open());
    EXPECT_TRUE(file.write("abcdef"));
    EXPECT_TRUE(file.seek(2));
    EXPECT_TRUE(file.write("XY"));
    EXPECT_EQ(file.pos(), 4);
    EXPECT_EQ(file.size(), 6);
    char buffer[6];
    EXPECT_TRUE(file.seek(0));
    EXPECT_EQ(file.read(buffer, 6), 6);
    EXPECT_EQ(QByteArray(buffer, 6), QByteArray("abXYef"));
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("x.bin"))), QByteArray("abXYef"));
}

TEST(SafeFile, UnwritablePlacesAreReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(CSafeFile::WriteWhole(dir.filePath(QStringLiteral("plain.txt")), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString cases[] = {dir.filePath(QStringLiteral("plain.txt/data.ini")),
                             dir.filePath(QStringLiteral("missing/data.ini")), dir.filePath(QStringLiteral("sub")),
                             QString(), QStringLiteral("/proc/self/zarn.ini")};
    for (const QString& path : cases) {
        QString error;
        EXPECT_FALSE(CSafeFile::WriteWhole(path, "data", &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("plain.txt")});
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("sub"))).isDir());
}

// Writes beyond a limit fail as on a full disk; the old file stays.
TEST(SafeFile, FullDiskKeepsOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "old"));
    CSafeFile file(path);
    bool opened = false, committed = true;
    {
        const CFileSizeLimit limit(1000);
        opened = file.open();
        // Small pieces are buffered: the failure may show only at the flush.
        for (int i = 0; i < 100; ++i)
            file.write(QByteArray(100, 'n'));
        committed = file.commit();
    }
    EXPECT_TRUE(opened);
    EXPECT_FALSE(committed);
    EXPECT_TRUE(file.failed());
    EXPECT_EQ(contentOf(path), QByteArray("old"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("data.bin")});
}

TEST(SafeFile, KeepsPermissionsOfReplacedFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "old"));
    const auto wanted = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, wanted));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "new"));
    EXPECT_EQ(QFile::permissions(path) & 0x7077, wanted);
}

// What LookAhead finds for a target is what the write then meets, for a
// writer who is not the super-user: a folder that takes no new file of the
// writer's, and a file of another user's in a shared folder (the sticky bit),
// are refused by both, with the same reason; a read-only file in a folder
// the writer may write, and the writer's own file in a shared folder, are
// replaced by both.
TEST(SafeFile, LookAheadRefusesWhatTheWriteRefuses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const auto mode = [](const QString& path, mode_t bits) {
        return ::chmod(QFile::encodeName(path).constData(), bits) == 0;
    };
    for (const char* folder : {"ro", "rw", "shared"})
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
    for (const char* file : {"ro/alt.ini", "rw/alt.ini", "shared/alt.ini", "shared/mine.ini"})
        ASSERT_TRUE(CSafeFile::WriteWhole(at(file), "old"));
    ASSERT_TRUE(COrdinaryUser::GiveTree(dir.path()));
    // Another user's shared folder and file can be made only by the super-user.
    const bool shared = ::geteuid() == 0;
    if (shared) {
        for (const char* other : {"shared", "shared/alt.ini"})
            ASSERT_EQ(::lchown(QFile::encodeName(at(other)).constData(), 0, 0), 0);
    }
    ASSERT_TRUE(mode(at("shared"), 01777) && mode(at("ro"), 0555) && mode(at("rw/alt.ini"), 0444));
    const auto writable = qScopeGuard([&] { mode(at("ro"), 0755); });
    struct SCase {
        const char* target;
        int error;           // what both meet; 0: both write
        const char* refused; // what the refusal is about
        bool shared;         // needs another user's folder
    };
    const SCase cases[] = {
        {"ro/alt.ini", EACCES, "ro", false}, {"ro/neu.ini", EACCES, "ro", false},
        {"rw/alt.ini", 0, "", false},        {"shared/alt.ini", EPERM, "shared/alt.ini", true},
        {"shared/mine.ini", 0, "", true},    {"shared/neu.ini", 0, "", true},
    };
    COrdinaryUser user;
    if (!user.active())
        GTEST_SKIP() << "the rights of an ordinary user cannot be taken here";
    int looked = 0;
    for (const SCase& c : cases) {
        if (c.shared && !shared)
            continue;
        ++looked;
        const QString target = at(c.target);
        const QByteArray before = contentOf(target);
        const SWriteTarget ahead = CSafeFile::LookAhead(target);
        EXPECT_EQ(ahead.error, c.error) << c.target;
        if (c.error) {
            EXPECT_EQ(ahead.refused().toStdString(), at(c.refused).toStdString()) << c.target;
        }
        QString why;
        EXPECT_EQ(CSafeFile::WriteWhole(target, "new", &why), c.error == 0) << c.target;
        EXPECT_EQ(why.toStdString(), (c.error ? VX_SystemErrorText(c.error) : QString()).toStdString()) << c.target;
        EXPECT_EQ(contentOf(target).toStdString(), c.error ? before.toStdString() : "new") << c.target;
    }
    EXPECT_GE(looked, 3);
}

TEST(SafeFile, WritesThroughALink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(CSafeFile::WriteWhole(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), QByteArray("new"));
}

namespace
{
// A temporary file as a write of `pid` names it, last changed `age` seconds
// ago (ahead of now when negative).
QString leftover(const QString& target, qint64 pid, int age, const char* random = "0123abcd")
{
    const QFileInfo info(target);
    const QString path = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                         QStringLiteral(".zotmp-%1-%2").arg(pid).arg(QLatin1String(random));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write("partial") != 7)
        return QString();
    f.close();
    if (age != 0) {
        QFile touched(path);
        touched.open(QIODevice::ReadWrite);
        touched.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-age), QFileDevice::FileModificationTime);
    }
    return path;
}

// An id no process can have (above the system's largest).
constexpr qint64 kEndedProcess = 0x7FFFFFF0;
} // namespace

TEST(SafeFile, TemporaryNameIsTheTargetsWithAMarker)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.tif"));
    CSafeFile file(path);
    ASSERT_TRUE(file.open());
    const QString name = QFileInfo(file.temporaryPath()).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral(".picture.tif.zotmp-%1-").arg(QCoreApplication::applicationPid())))
        << name.toStdString();
    file.discard();
}

// Which leftovers the next write of the same target removes: those of ended
// writers and this process's id from before this run; live writers keep theirs.
TEST(SafeFile, NextWriteRemovesOnlyStaleTemporaries)
{
    // Names that would be patterns, too.
    for (const char* name : {"picture.tif", "pic[1]*.tif"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        const QString other = dir.filePath(QStringLiteral("pic1.tif"));
        const QString ended = leftover(path, kEndedProcess, 0);
        const QString earlierRun = leftover(path, QCoreApplication::applicationPid(), 3600);
        const QString running = leftover(path, QCoreApplication::applicationPid(), 0, "4567cdef");
        const QString liveWriter = leftover(path, qint64(getppid()), 3600);
        const QString otherTarget = leftover(other, kEndedProcess, 0);
        ASSERT_FALSE(ended.isEmpty() || earlierRun.isEmpty() || running.isEmpty() || liveWriter.isEmpty() ||
                     otherTarget.isEmpty());
        const CHeldPiece held(liveWriter);
        ASSERT_TRUE(held.held());

        ASSERT_TRUE(CSafeFile::WriteWhole(path, "picture"));
        EXPECT_FALSE(QFileInfo::exists(ended));
        EXPECT_FALSE(QFileInfo::exists(earlierRun));
        EXPECT_TRUE(QFileInfo::exists(running));
        EXPECT_TRUE(QFileInfo::exists(liveWriter));
        // Another target's leftovers wait for its own next write (or the next start).
        EXPECT_TRUE(QFileInfo::exists(otherTarget));
        EXPECT_EQ(contentOf(path), QByteArray("picture"));
    }
}

// The folders written to are listed; at start the stale leftovers in them
// go, and only folders with leftovers of live writers stay listed.
TEST(SafeFile, StartRemovesStaleTemporariesOfListedFolders)
{
    QTemporaryDir user, pictures, unlisted;
    CSafeFile::UseFolderRegisterIn(user.path());
    ASSERT_TRUE(CSafeFile::WriteWhole(pictures.filePath(QStringLiteral("a.tif")), "a"));
    const QString ended = leftover(pictures.filePath(QStringLiteral("b.tif")), kEndedProcess, 0);
    const QString live = leftover(pictures.filePath(QStringLiteral("c.tif")), qint64(getppid()), 0);
    const QString elsewhere = leftover(unlisted.filePath(QStringLiteral("d.tif")), kEndedProcess, 0);
    ASSERT_FALSE(ended.isEmpty() || live.isEmpty() || elsewhere.isEmpty());
    const QString list = user.filePath(QStringLiteral("tempfolders.txt"));
    EXPECT_TRUE(contentOf(list).contains(QDir(pictures.path()).absolutePath().toUtf8()));

    // As a new run sees it: nothing of this run noted yet.
    CSafeFile::UseFolderRegisterIn(user.path());
    EXPECT_EQ(CSafeFile::RemoveStaleTemporariesOfRegister(), 1);
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo::exists(live));
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(contentOf(list).contains(QDir(pictures.path()).absolutePath().toUtf8()));

    QFile::remove(live);
    CSafeFile::UseFolderRegisterIn(user.path());
    EXPECT_EQ(CSafeFile::RemoveStaleTemporariesOfRegister(), 0);
    EXPECT_EQ(contentOf(list), QByteArray());
    // The register's own rewrite leaves nothing behind.
    EXPECT_EQ(entries(user.path()), QStringList{QStringLiteral("tempfolders.txt")});
    CSafeFile::UseFolderRegisterIn(QString());
}

// A start in a process-id namespace of its own (a sandboxed window, another
// computer that shares the drive) sees no process of this one: what this
// process's writers hold, a temporary file and a settings writer's scratch
// folder, stays and their writes go through. Pieces whose writer is gone
// (nobody holds them) go there as they go here.
TEST(SafeFile, AStartThatSeesNoneOfTheWritersLeavesWhatTheyHold)
{
    QTemporaryDir user, pictures;
    ASSERT_TRUE(user.isValid() && pictures.isValid());
    const QString picture = pictures.filePath(QStringLiteral("a.tif"));
    const QString settings = pictures.filePath(QStringLiteral("formats.ini"));
    CSafeFile::UseFolderRegisterIn(user.path());
    const auto unregister = qScopeGuard([] { CSafeFile::UseFolderRegisterIn(QString()); });
    CSafeFile file(picture);
    ASSERT_TRUE(file.open() && file.write("new picture"));
    CSafeIniFile keys(settings, EReadKind::Settings);
    keys->setValue(QStringLiteral("result"), 4);
    const auto ownPieces = [&] {
        QStringList found;
        for (const QString& name :
             QDir(pictures.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            if (name.contains(QStringLiteral(".zotmp-%1-").arg(QCoreApplication::applicationPid())))
                found << name;
        return found;
    };
    ASSERT_EQ(ownPieces().size(), 2);
    const QStringList held = ownPieces();
    const QString goneFile = leftover(picture, QCoreApplication::applicationPid(), 3600, "89abcdef");
    const QString goneScratch =
        pictures.filePath(QStringLiteral(".formats.ini.zotmp-%1-fedcba98").arg(QCoreApplication::applicationPid()));
    ASSERT_FALSE(goneFile.isEmpty());
    ASSERT_TRUE(QDir().mkdir(goneScratch) && CSafeFile::WriteWhole(goneScratch + QStringLiteral("/keys.ini"), "x"));

    const SOwnNamespaceRun run = RunInOwnPidNamespace(staleRemoval(), {user.path()});
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.ended && run.exitCode == 0) << run.output.toStdString();
    EXPECT_EQ(run.output.trimmed().toStdString(), "removed 2");
    EXPECT_EQ(ownPieces().join(QLatin1Char(' ')).toStdString(), held.join(QLatin1Char(' ')).toStdString());
    EXPECT_FALSE(QFileInfo::exists(goneFile));
    EXPECT_FALSE(QFileInfo::exists(goneScratch));
    EXPECT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_TRUE(keys.commit()) << keys.errorString().toStdString();
    EXPECT_EQ(contentOf(picture), QByteArray("new picture"));
    EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("result")).toInt(), 4);
}

// Two windows in process-id namespaces of their own with the same id (two
// sandboxed windows, both process 1): what the one made moments ago and does
// not hold yet is not the other's to remove at its start, though it bears
// the other's own id; what that id left an hour ago and nobody holds goes.
TEST(SafeFile, AStartLeavesWhatAWindowOfItsOwnIdElsewhereMadeMomentsAgo)
{
    QTemporaryDir user, settings;
    ASSERT_TRUE(user.isValid() && settings.isValid());
    const QString target = settings.filePath(QStringLiteral("collapsibles.ini"));
    // The first process of a namespace of its own has the id 1.
    const QString young = leftover(target, 1, 0, "0123abcd");
    const QString old = leftover(target, 1, 3600, "4567cdef");
    const QString youngScratch = settings.filePath(QStringLiteral(".collapsibles.ini.zotmp-1-89abcdef"));
    const QString oldScratch = settings.filePath(QStringLiteral(".collapsibles.ini.zotmp-1-fedcba98"));
    ASSERT_FALSE(young.isEmpty() || old.isEmpty());
    ASSERT_TRUE(QDir().mkdir(youngScratch) && QDir().mkdir(oldScratch));
    const timespec hourAgo[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(oldScratch).constData(), hourAgo, 0), 0);
    ASSERT_TRUE(CSafeFile::WriteWhole(user.filePath(QStringLiteral("tempfolders.txt")),
                                      QFile::encodeName(settings.path()) + '\n'));

    const SOwnNamespaceRun run = RunInOwnPidNamespace(staleRemoval(), {user.path()});
    if (!run.skipped.isEmpty())
        GTEST_SKIP() << run.skipped.toStdString();
    ASSERT_TRUE(run.ended && run.exitCode == 0) << run.output.toStdString();
    EXPECT_EQ(run.output.trimmed().toStdString(), "removed 2");
    EXPECT_TRUE(QFileInfo::exists(young));
    EXPECT_TRUE(QFileInfo::exists(youngScratch));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_FALSE(QFileInfo::exists(oldScratch));
}

namespace
{
// A settings writer's scratch folder as a write of `pid` leaves it when it is
// killed, with its keys in it, last changed `age` seconds ago (ahead of now
// when negative).
QString scratchLeftover(const QString& target, qint64 pid, int age)
{
    const QFileInfo info(target);
    const QString path =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".zotmp-%1-89abcdef").arg(pid);
    if (!QDir().mkdir(path) || !CSafeFile::WriteWhole(path + QStringLiteral("/keys-1.ini"), "[General]\nopen=1\n"))
        return QString();
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - age, 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        return QString();
    return path;
}
} // namespace

// The lock decides, not the process id: a window in a process-id namespace
// of its own is process 1 or 2 there, ids that run here too. What nobody
// holds goes at the next start whatever id it bears; what its writer holds
// stays, and so does one of a running id made moments ago, which its writer
// may not hold yet. This process's own id is such an id, for what this
// process does not know for its own: another window may bear it in its
// namespace. On a drive without locks the process id decides.
TEST(SafeFile, ALeftoverNobodyHoldsGoesAtStartWhateverProcessIdItBears)
{
    enum class EHold { Nobody, Writer, NoLocks };
    const struct {
        const char* name;
        qint64 pid;
        int age;
        EHold hold;
        bool removed;
    } cases[] = {
        {"of process 1, nobody holds it", 1, 3600, EHold::Nobody, true},
        {"of this test's parent, nobody holds it", qint64(getppid()), 3600, EHold::Nobody, true},
        {"of process 1, a drive's clock an hour ahead", 1, -3600, EHold::Nobody, true},
        {"of process 1, made moments ago", 1, 0, EHold::Nobody, false},
        {"of process 1, held by its writer", 1, 3600, EHold::Writer, false},
        {"of an ended process, held by its writer", kEndedProcess, 3600, EHold::Writer, false},
        {"of process 1, on a drive without locks", 1, 3600, EHold::NoLocks, false},
        {"of an ended process, on a drive without locks", kEndedProcess, 0, EHold::NoLocks, true},
        {"of this process's id, nobody holds it", QCoreApplication::applicationPid(), 3600, EHold::Nobody, true},
        {"of this process's id, made moments ago", QCoreApplication::applicationPid(), 0, EHold::Nobody, false},
        {"of this process's id, held by its writer", QCoreApplication::applicationPid(), 3600, EHold::Writer, false},
        {"of this process's id, on a drive without locks", QCoreApplication::applicationPid(), 3600, EHold::NoLocks,
         false},
    };
    for (const bool scratch : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (scratch ? "scratch folder " : "temporary file ") << c.name);
            if (c.hold == EHold::NoLocks && !DriveSeams::Available())
                continue;
            QTemporaryDir user, settings;
            ASSERT_TRUE(user.isValid() && settings.isValid());
            const QString target = settings.filePath(QStringLiteral("collapsibles.ini"));
            const QString piece = scratch ? scratchLeftover(target, c.pid, c.age) : leftover(target, c.pid, c.age);
            ASSERT_FALSE(piece.isEmpty());
            std::optional<DriveSeams::CWithoutLocks> lockless;
            if (c.hold == EHold::NoLocks)
                lockless.emplace(settings.path());
            std::optional<CHeldPiece> writer;
            if (c.hold == EHold::Writer) {
                writer.emplace(piece);
                ASSERT_TRUE(writer->held());
            }
            const QString list = user.filePath(QStringLiteral("tempfolders.txt"));
            ASSERT_TRUE(CSafeFile::WriteWhole(list, QFile::encodeName(settings.path()) + '\n'));

            CSafeFile::UseFolderRegisterIn(user.path());
            EXPECT_EQ(CSafeFile::RemoveStaleTemporariesOfRegister(), c.removed ? 1 : 0);
            CSafeFile::UseFolderRegisterIn(QString());
            EXPECT_EQ(QFileInfo::exists(piece), !c.removed);
            // A folder with a piece left is cleaned at a later start.
            EXPECT_EQ(contentOf(list).contains(QFile::encodeName(settings.path())), !c.removed);
        }
    }
}

// The listed folders are walked within one bound at start: a folder of
// photos the size of that bound leaves the next folder for a later start,
// which cleans it once the first has shrunk.
TEST(SafeFile, StartWalksTheListedFoldersWithinOneBound)
{
    QTemporaryDir user, crowded, later;
    ASSERT_TRUE(user.isValid() && crowded.isValid() && later.isValid());
    // With its own entry the crowded folder takes the whole bound.
    const quint64 bound = VX_WalkBound(EWalkKind::Temporaries).entries;
    for (quint64 i = 0; i + 1 < bound; ++i) {
        const QByteArray name = QFile::encodeName(crowded.filePath(QStringLiteral("IMG_%1.jpg").arg(i)));
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    const QString ended = leftover(later.filePath(QStringLiteral("b.tif")), kEndedProcess, 0);
    ASSERT_FALSE(ended.isEmpty());
    const QString list = user.filePath(QStringLiteral("tempfolders.txt"));
    const QByteArray folders = QFile::encodeName(crowded.path()) + '\n' + QFile::encodeName(later.path()) + '\n';
    {
        QFile f(list);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(folders) == folders.size());
    }

    CSafeFile::UseFolderRegisterIn(user.path());
    EXPECT_EQ(CSafeFile::RemoveStaleTemporariesOfRegister(), 0);
    EXPECT_TRUE(QFileInfo::exists(ended));
    EXPECT_TRUE(contentOf(list).contains(QFile::encodeName(later.path())));

    ASSERT_TRUE(QDir(crowded.path()).removeRecursively());
    CSafeFile::UseFolderRegisterIn(user.path());
    EXPECT_EQ(CSafeFile::RemoveStaleTemporariesOfRegister(), 1);
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_EQ(contentOf(list), QByteArray());
    CSafeFile::UseFolderRegisterIn(QString());
}

// What a project, preset or add-on folder names is opened only when it is a
// regular file (also through a link); a FIFO without a writer, a socket or a
// folder is refused at once, where a plain open would wait on the FIFO for ever.
TEST(RegularFile, OnlyRegularFilesAreOpened)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(CSafeFile::WriteWhole(at("plain.ini"), "[a]\nb=1\n"));
    ASSERT_TRUE(CSafeFile::WriteWhole(at("empty.ini"), QByteArray()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkdir(at("folder.ini")));
    ASSERT_TRUE(QFile::link(at("plain.ini"), at("toplain.ini")));
    ASSERT_TRUE(QFile::link(at("fifo.ini"), at("tofifo.ini")));
    ASSERT_TRUE(QFile::link(at("nowhere.ini"), at("dangling.ini")));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(at("socket.ini"));
    ASSERT_LT(size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const struct {
        const char* name;
        bool regular;
        bool regularOrMissing;
        QByteArray content;
    } cases[] = {{"plain.ini", true, true, "[a]\nb=1\n"},   {"empty.ini", true, true, ""},
                 {"toplain.ini", true, true, "[a]\nb=1\n"}, {"missing.ini", false, true, ""},
                 {"dangling.ini", false, true, ""},         {"fifo.ini", false, false, ""},
                 {"tofifo.ini", false, false, ""},          {"socket.ini", false, false, ""},
                 {"folder.ini", false, false, ""}};
    for (const auto& c : cases) {
        const QString path = at(c.name);
        EXPECT_EQ(VX_IsRegularFile(path), c.regular) << c.name;
        EXPECT_EQ(VX_IsRegularFileOrMissing(path), c.regularOrMissing) << c.name;
        QFile file(path);
        EXPECT_EQ(VX_OpenRegularFile(file), c.regular) << c.name;
        EXPECT_EQ(file.isOpen(), c.regular) << c.name;
        if (file.isOpen()) {
            EXPECT_EQ(file.size(), c.content.size()) << c.name;
            EXPECT_EQ(file.readAll(), c.content) << c.name;
            EXPECT_TRUE(file.seek(1) || c.content.isEmpty()) << c.name;
        }
    }
    EXPECT_FALSE(VX_IsRegularFile(QString()));
    ::close(sock);
}

TEST(SafeFile, NeverReplacesWhatIsNoRegularFile)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(at("fifo.ini"), at("tofifo.ini")));
    ASSERT_TRUE(MakeStray(at("tozero.ini"), EStray::ZeroLink));
    for (const char* name : {"fifo.ini", "tofifo.ini", "tozero.ini"}) {
        QString error;
        EXPECT_FALSE(CSafeFile::WriteWhole(at(name), "[a]\nb=1\n", &error)) << name;
        EXPECT_FALSE(error.isEmpty()) << name;
    }
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(at("fifo.ini")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(at("tofifo.ini")).isSymLink());
    EXPECT_TRUE(IsStillStray(at("tozero.ini"), EStray::ZeroLink));
    // Nothing of the refused writes is left beside them.
    for (const QString& name :
         QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        EXPECT_FALSE(name.contains(QStringLiteral(".zotmp"))) << qPrintable(name);
}

TEST(SafeFile, TargetTakenByAFifoBeforeTheCommitStays)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("late.ini"));
    CSafeFile file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("[a]\nb=1\n"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
    EXPECT_FALSE(file.commit());
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

namespace
{
// Gives the new file the time of the one it replaces, as a write in the same millisecond would.
void sameTimeAsReplaced(const QString& from, const QString& to, bool renamed)
{
    struct stat replaced;
    if (renamed || ::stat(QFile::encodeName(to).constData(), &replaced) != 0)
        return;
    const timespec times[2] = {replaced.st_atim, replaced.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(from).constData(), times, 0);
}
} // namespace

// QSettings reads a file it read before again only when its length or time
// changed: a file of the same length and time replacing it would leave the
// reader with the old keys.
TEST(SafeFile, ReadersOfThisProcessSeeAFileOfTheSameTimeReplaced)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("favourite.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "[General]\nvalue=1\n"));
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("value")).toInt(), 1);
    CSafeFile::SetRenameHook(sameTimeAsReplaced);
    const bool written = CSafeFile::WriteWhole(path, "[General]\nvalue=2\n");
    CSafeFile::SetRenameHook(nullptr);
    ASSERT_TRUE(written);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("value")).toInt(), 2);
}

// The settings writer's scratch folder (io/VX_safeinifile.h): it lies
// beside the target, on the target's drive, never in the temporary folder;
// it lives as long as its writer, and the one a killed write left is removed
// by the next write of the target or at the next start, as a temporary file
// of CSafeFile is.
#include "io/VX_safeinifile.h"

#include "io/VX_safefile.h"

#include "driveseams.h"
#include "writefaults.h"
#include "writtenfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An id no process can have (above the system's largest).
constexpr qint64 kNoProcess = 0x7FFFFFF0;

QString pidText() { return QString::number(QCoreApplication::applicationPid()); }

// The scratch folders beside `target`, named as a CSafeFile temporary of it, with the writer's process id.
QStringList scratchFoldersOf(const QString& target)
{
    const QFileInfo info(target);
    const QRegularExpression scratch(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName()) +
                                     QStringLiteral("\\.zotmp-\\d+-[0-9a-f]{8}$"));
    QStringList found;
    for (const QString& entry : WrittenEntries(info.absolutePath()))
        if (scratch.match(entry).hasMatch() && QFileInfo(info.absolutePath() + QLatin1Char('/') + entry).isDir())
            found << entry;
    return found;
}

// TMPDIR set to `folder` for the lifetime of the object.
class CTemporaryFolderAt
{
public:
    explicit CTemporaryFolderAt(const QString& folder)
        : m_bHad(qEnvironmentVariableIsSet("TMPDIR")), m_sOld(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~CTemporaryFolderAt()
    {
        if (m_bHad)
            qputenv("TMPDIR", m_sOld);
        else
            qunsetenv("TMPDIR");
    }
    CTemporaryFolderAt(const CTemporaryFolderAt&) = delete;
    CTemporaryFolderAt& operator=(const CTemporaryFolderAt&) = delete;

private:
    bool m_bHad;
    QByteArray m_sOld;
};

// A scratch folder as a write of `pid` leaves it when it is killed: `files`
// copies of the keys in it, the folder last changed `age` seconds ago.
QString killedScratch(const QString& target, qint64 pid, const char* random, int age = 0, int files = 2)
{
    const QFileInfo info(target);
    const QString path = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                         QStringLiteral(".zotmp-%1-%2").arg(pid).arg(QLatin1String(random));
    if (!QDir().mkdir(path))
        return QString();
    for (int i = 0; i < files; ++i)
        if (!CSafeFile::WriteWhole(path + QStringLiteral("/keys-%1.ini").arg(i), "[General]\nresult=1\n"))
            return QString();
    if (age > 0) {
        const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - age, 0}};
        if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
            return QString();
    }
    return path;
}

const QByteArray kExisting = "[General]\nstack=2\nresult=1\n\n[dialog]\npath=/home/a\n";

// Writes `result` into `target`; whether the commit succeeded, and why not.
bool writeResult(const QString& target, CSafeIniFile::EKeep keep, int result, QString* why = nullptr,
                 int* error = nullptr)
{
    CSafeIniFile file(target, EReadKind::Settings, keep);
    file->setValue(QStringLiteral("result"), result);
    const bool committed = file.commit();
    if (why)
        *why = file.errorString();
    if (error)
        *error = file.error();
    return committed;
}

const char* keepName(CSafeIniFile::EKeep keep)
{
    return keep == CSafeIniFile::EKeep::OtherKeys ? "other keys kept" : "written anew";
}
} // namespace

// A temporary folder that is full or read-only is none of the writer's
// business: the write succeeds, keeps the other keys when asked, and leaves
// nothing there.
TEST(SafeIniFileScratch, ATemporaryFolderThatRefusesWritesIsNeverUsed)
{
    if (!DriveSeams::Available())
        GTEST_SKIP() << "the drive seams are not built with the sanitizers";
    for (const int error : {ENOSPC, EROFS}) {
        for (const CSafeIniFile::EKeep keep : {CSafeIniFile::EKeep::Nothing, CSafeIniFile::EKeep::OtherKeys}) {
            SCOPED_TRACE(testing::Message() << error << ", " << keepName(keep));
            QTemporaryDir work;
            ASSERT_TRUE(work.isValid());
            const QString tmp = work.filePath(QStringLiteral("tmp"));
            const QString target = work.filePath(QStringLiteral("formats.ini"));
            ASSERT_TRUE(QDir().mkdir(tmp));
            ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
            {
                const CTemporaryFolderAt temporary(tmp);
                const DriveSeams::CRefusing refusing(tmp, error);
                ASSERT_EQ(QDir::tempPath(), tmp);
                QString why;
                EXPECT_TRUE(writeResult(target, keep, 4, &why)) << qPrintable(why);
                EXPECT_EQ(WrittenEntries(tmp), QStringList());
            }
            const QSettings written(target, QSettings::IniFormat);
            EXPECT_EQ(written.value(QStringLiteral("result")).toInt(), 4);
            EXPECT_EQ(written.value(QStringLiteral("stack")).toInt(), keep == CSafeIniFile::EKeep::OtherKeys ? 2 : 0);
            EXPECT_EQ(WrittenEntries(work.path()), (QStringList{QStringLiteral("formats.ini"), QStringLiteral("tmp")}));
        }
    }
}

// The scratch folder lies beside the target, on its drive, readable by the
// program alone (a copy of the user's keys goes there), for as long as the
// writer lives; it is gone once the writer is, whether it committed,
// discarded, failed or did neither. A target whose folder the commit makes
// gets its scratch folder there too.
TEST(SafeIniFileScratch, TheScratchFolderLivesBesideTheTargetAsLongAsItsWriter)
{
    const struct {
        const char* name;
        bool folderMissing;
        std::function<bool(CSafeIniFile&)> end; // what the writer does last; whether the target changed
    } ends[] = {
        {"committed", false, [](CSafeIniFile& file) { return file.commit(); }},
        {"discarded", false,
         [](CSafeIniFile& file) {
             file.discard();
             return false;
         }},
        {"failed by its caller", false,
         [](CSafeIniFile& file) {
             file.setFailed(QStringLiteral("the picture could not be read"));
             return file.commit();
         }},
        {"gone without a commit", false, [](CSafeIniFile&) { return false; }},
        {"the folder made by the commit", true, [](CSafeIniFile& file) { return file.commit(); }},
    };
    for (const auto& end : ends) {
        for (const CSafeIniFile::EKeep keep : {CSafeIniFile::EKeep::Nothing, CSafeIniFile::EKeep::OtherKeys}) {
            SCOPED_TRACE(testing::Message() << end.name << ", " << keepName(keep));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString folder = end.folderMissing ? dir.filePath(QStringLiteral("History")) : dir.path();
            const QString target = folder + QStringLiteral("/formats.ini");
            if (!end.folderMissing) {
                ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
            }
            bool changed = false;
            {
                CSafeIniFile file(target, EReadKind::Settings, keep);
                file->setValue(QStringLiteral("result"), 4);
                if (!end.folderMissing) {
                    const QStringList scratch = scratchFoldersOf(target);
                    ASSERT_EQ(scratch.size(), 1) << qPrintable(WrittenEntries(folder).join(QLatin1Char(' ')));
                    EXPECT_TRUE(scratch[0].contains(QStringLiteral(".zotmp-") + pidText() + QLatin1Char('-')));
                    struct stat st;
                    ASSERT_EQ(::stat(QFile::encodeName(folder + QLatin1Char('/') + scratch[0]).constData(), &st), 0);
                    EXPECT_EQ(st.st_mode & 0777, 0700u);
                }
                changed = end.end(file);
                EXPECT_EQ(scratchFoldersOf(target).size(), end.folderMissing && !changed ? 0 : 1);
            }
            EXPECT_EQ(scratchFoldersOf(target), QStringList());
            EXPECT_EQ(WrittenEntries(folder), QStringList{QStringLiteral("formats.ini")});
            const QSettings written(target, QSettings::IniFormat);
            EXPECT_EQ(written.value(QStringLiteral("result")).toInt(), changed ? 4 : 1);
        }
    }
}

// The scratch folder of a killed write is removed by the next write of its
// target, and at the next start from the folders the register lists; one
// of a live writer (another process, or this one since it started) stays,
// and so does one that holds more than a writer makes there (a folder, or
// more files than it ever writes): that is not the writer's.
TEST(SafeIniFileScratch, AKilledWritesScratchFolderGoesAtTheNextWriteAndAtStart)
{
    QTemporaryDir dir, user;
    ASSERT_TRUE(dir.isValid() && user.isValid());
    const QString target = dir.filePath(QStringLiteral("formats.ini"));
    const QString other = dir.filePath(QStringLiteral("presets.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
    const QString ended = killedScratch(target, kNoProcess, "0123abcd");
    const QString earlierRun = killedScratch(target, QCoreApplication::applicationPid(), "4567cdef", 3600);
    const QString running = killedScratch(target, QCoreApplication::applicationPid(), "89abcdef");
    // A writer of this process still at work, and one of this process that could not remove its folder.
    CSafeFile::NoteScratchFolder(running, true);
    const auto done = qScopeGuard([&] { CSafeFile::NoteScratchFolder(running, false); });
    const QString leftHere = killedScratch(target, QCoreApplication::applicationPid(), "76543210");
    CSafeFile::NoteScratchFolder(leftHere, true);
    CSafeFile::NoteScratchFolder(leftHere, false);
    const QString liveWriter = killedScratch(target, qint64(::getppid()), "fedcba98", 3600);
    const QString withFolder = killedScratch(target, kNoProcess, "aaaaaaaa");
    const QString crowded = killedScratch(target, kNoProcess, "bbbbbbbb", 0, 65);
    const QString othersEnded = killedScratch(other, kNoProcess, "cccccccc");
    ASSERT_FALSE(ended.isEmpty() || earlierRun.isEmpty() || running.isEmpty() || leftHere.isEmpty() ||
                 liveWriter.isEmpty() || withFolder.isEmpty() || crowded.isEmpty() || othersEnded.isEmpty());
    ASSERT_TRUE(QDir().mkdir(withFolder + QStringLiteral("/inner")));
    const CHeldPiece held(liveWriter);
    ASSERT_TRUE(held.held());

    QString why;
    ASSERT_TRUE(writeResult(target, CSafeIniFile::EKeep::OtherKeys, 4, &why)) << qPrintable(why);
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_FALSE(QFileInfo::exists(earlierRun));
    EXPECT_FALSE(QFileInfo::exists(leftHere));
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/keys-0.ini")));
    EXPECT_TRUE(QFileInfo::exists(liveWriter + QStringLiteral("/keys-1.ini")));
    EXPECT_TRUE(QFileInfo::exists(withFolder + QStringLiteral("/inner")));
    EXPECT_EQ(WrittenEntries(crowded).size(), 65);
    // Another target's waits for its own next write, or the next start.
    EXPECT_TRUE(QFileInfo::exists(othersEnded + QStringLiteral("/keys-0.ini")));
    EXPECT_EQ(QSettings(target, QSettings::IniFormat).value(QStringLiteral("stack")).toInt(), 2);

    const QString list = user.filePath(QStringLiteral("tempfolders.txt"));
    ASSERT_TRUE(CSafeFile::WriteWhole(list, QFile::encodeName(dir.path()) + '\n'));
    CSafeFile::UseFolderRegisterIn(user.path());
    EXPECT_EQ(CSafeFile::RemoveStaleTemporariesOfRegister(), 1);
    CSafeFile::UseFolderRegisterIn(QString());
    EXPECT_FALSE(QFileInfo::exists(othersEnded));
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/keys-0.ini")));
    EXPECT_TRUE(QFileInfo::exists(liveWriter + QStringLiteral("/keys-1.ini")));
    EXPECT_TRUE(QFileInfo::exists(withFolder + QStringLiteral("/inner")));
    EXPECT_EQ(WrittenEntries(crowded).size(), 65);
    // Live writers' folders are left there: the folder stays listed for a later start.
    EXPECT_TRUE(WrittenBytes(list).contains(QFile::encodeName(dir.path())));
}

// On a drive without locks (some network drives) nothing can be held: the
// writes go through as before, and the process id alone tells a killed
// write's scratch folder from a live writer's.
TEST(SafeIniFileScratch, OnADriveWithoutLocksTheProcessIdDecides)
{
    if (!DriveSeams::Available())
        GTEST_SKIP() << "the drive seams are not built with the sanitizers";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("formats.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
    const DriveSeams::CWithoutLocks lockless(dir.path());
    {
        const int fd = ::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(VX_TryLock(fd, LOCK_EX), EVXLock::None);
        ::close(fd);
    }
    const QString ended = killedScratch(target, kNoProcess, "0123abcd");
    const QString liveWriter = killedScratch(target, qint64(::getppid()), "fedcba98", 3600);
    ASSERT_FALSE(ended.isEmpty() || liveWriter.isEmpty());

    QString why;
    ASSERT_TRUE(writeResult(target, CSafeIniFile::EKeep::OtherKeys, 4, &why)) << qPrintable(why);
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo::exists(liveWriter + QStringLiteral("/keys-1.ini")));
    const QSettings written(target, QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("result")).toInt(), 4);
    EXPECT_EQ(written.value(QStringLiteral("stack")).toInt(), 2);
}

// A drive that refuses writes (full, or read-only) where the target lies:
// the write fails with that drive's reason, and the old file stays as it was.
TEST(SafeIniFileScratch, AWriteOnADriveThatRefusesWritesGivesItsReason)
{
    if (!DriveSeams::Available())
        GTEST_SKIP() << "the drive seams are not built with the sanitizers";
    for (const int error : {ENOSPC, EROFS}) {
        for (const CSafeIniFile::EKeep keep : {CSafeIniFile::EKeep::Nothing, CSafeIniFile::EKeep::OtherKeys}) {
            SCOPED_TRACE(testing::Message() << error << ", " << keepName(keep));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString target = dir.filePath(QStringLiteral("formats.ini"));
            ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
            QString why;
            int failure = 0;
            {
                const DriveSeams::CRefusing refusing(dir.path(), error);
                EXPECT_FALSE(writeResult(target, keep, 4, &why, &failure));
            }
            EXPECT_EQ(failure, error);
            EXPECT_EQ(why, VX_SystemErrorText(error));
            EXPECT_EQ(WrittenBytes(target), kExisting);
            EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("formats.ini")});
        }
    }
}

// A copy in the scratch folder that comes out incomplete with no reason
// from the drive (a write the drive loses without a word) is named as that
// copy, in the scratch folder beside the target; the target stays as it was.
TEST(SafeIniFileScratch, AnIncompleteCopyNamesTheScratchFolder)
{
    if (!WriteFaults::Available())
        GTEST_SKIP() << "the failing writes are not built with the sanitizers";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("formats.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
    int calls = 0;
    {
        const WriteFaults::CArmed counting(dir.path(), WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Data);
        ASSERT_TRUE(writeResult(target, CSafeIniFile::EKeep::Nothing, 4));
        calls = WriteFaults::Counted();
    }
    ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
    const QRegularExpression named(
        QStringLiteral("^die Zwischenkopie in ") +
        QRegularExpression::escape(QDir::toNativeSeparators(dir.path() + QStringLiteral("/.formats.ini.zotmp-"))) +
        pidText() + QStringLiteral("-[0-9a-f]{8} wurde nicht vollständig geschrieben$"));
    int namedCopy = 0;
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE(k);
        QString why;
        bool committed = true;
        QString lost;
        {
            const WriteFaults::CArmed armed(dir.path(), WriteFaults::EMode::Lost, k, WriteFaults::ECalls::Data);
            committed = writeResult(target, CSafeIniFile::EKeep::Nothing, 4, &why);
            lost = WriteFaults::FirstFailed();
        }
        if (committed) {
            ASSERT_TRUE(CSafeFile::WriteWhole(target, kExisting));
            continue;
        }
        EXPECT_EQ(WrittenBytes(target), kExisting) << qPrintable(lost);
        EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("formats.ini")}) << qPrintable(lost);
        if (why.startsWith(QStringLiteral("die Zwischenkopie"))) {
            ++namedCopy;
            EXPECT_TRUE(named.match(why).hasMatch()) << qPrintable(why);
        } else {
            EXPECT_EQ(why, VX_IncompleteWriteText()) << qPrintable(lost);
        }
    }
    EXPECT_GT(namedCopy, 0);
}

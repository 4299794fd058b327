// The drives the tests stand in for (tests/faults/driveseams.h): a card
// whose inode numbers are made up anew, a drive that refuses a look, a hook
// at every call that makes an entry (a drive pulled in the midst of a save),
// a folder that refuses writes. Each must act on the folder it is set for
// alone, and exactly as told.
#include "io/VX_safefile.h"

#include "driveseams.h"
#include "writtenfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <set>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace
{
QByteArray seamPath(const QString& path) { return QFile::encodeName(path); }

// What statx says a file is.
struct SSeenId {
    bool ok = false;
    unsigned major = 0, minor = 0;
    std::uint64_t inode = 0;
    bool born = false;
    std::int64_t birth = 0;
};

SSeenId seenId(int dirfd, const char* path, int flags = AT_SYMLINK_NOFOLLOW)
{
    struct statx stx;
    SSeenId id;
    if (::statx(dirfd, path, flags, STATX_INO | STATX_BTIME, &stx) != 0)
        return id;
    id.ok = true;
    id.major = stx.stx_dev_major;
    id.minor = stx.stx_dev_minor;
    id.inode = stx.stx_ino;
    id.born = stx.stx_mask & STATX_BTIME;
    id.birth = stx.stx_btime.tv_sec;
    return id;
}

SSeenId seenId(const QString& path) { return seenId(AT_FDCWD, seamPath(path).constData()); }

// An open descriptor, closed at the end of the scope.
struct SSeamFd {
    explicit SSeamFd(int descriptor) : fd(descriptor) {}
    ~SSeamFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    SSeamFd(const SSeamFd&) = delete;
    SSeamFd& operator=(const SSeamFd&) = delete;
    int fd;
};
} // namespace

class DriveSeamsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DriveSeams::Available())
            GTEST_SKIP() << "the drive seams are not built with the sanitizers";
        ASSERT_TRUE(card.isValid() && elsewhere.isValid());
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("sub/c")})
            ASSERT_TRUE(QDir(card.path()).mkpath(QFileInfo(inCard(name)).path()) &&
                        CSafeFile::WriteWhole(inCard(name), name.toUtf8()));
        ASSERT_TRUE(CSafeFile::WriteWhole(outside(), "x"));
    }
    void TearDown() override
    {
        DriveSeams::StopRenumbering();
        DriveSeams::StopFailingLooks();
        DriveSeams::Unhook();
        DriveSeams::StopRefusing();
    }

    QString inCard(const QString& name) const { return card.filePath(name); }
    QString outside() const { return elsewhere.filePath(QStringLiteral("x")); }

    QTemporaryDir card, elsewhere;
};

// Within a generation a file keeps one made-up number (by its path, through
// a folder descriptor, of an open descriptor, after a rename), no two files
// share one, none is real or seen before; a new generation renumbers all,
// a remount moves the device too. Nothing outside the folder changes, nor
// what stat says.
TEST_F(DriveSeamsTest, RenumberingMakesUpNumbersUnderTheFolderOnly)
{
    const QStringList names{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("sub/c")};
    std::vector<SSeenId> real;
    for (const QString& name : names)
        real.push_back(seenId(inCard(name)));
    const SSeenId realOutside = seenId(outside());
    struct stat realStat;
    ASSERT_TRUE(::stat(seamPath(inCard(QStringLiteral("a"))).constData(), &realStat) == 0);

    const DriveSeams::CRenumbered renumbered(card.path());
    std::set<std::uint64_t> handedOut;
    // Each file's number in one generation, checked against what was handed out before.
    auto generation = [&](const char* when) {
        std::vector<std::uint64_t> numbers;
        for (int i = 0; i < names.size(); ++i) {
            const SSeenId id = seenId(inCard(names[i]));
            EXPECT_TRUE(id.ok && !id.born && id.birth == 0) << when << ' ' << qPrintable(names[i]);
            EXPECT_EQ(seenId(inCard(names[i])).inode, id.inode) << when << ": a second look sees another number";
            EXPECT_NE(id.inode, real[i].inode);
            EXPECT_GT(id.inode, std::uint64_t(1) << 32) << "a made-up number can meet a real one";
            EXPECT_TRUE(handedOut.insert(id.inode).second) << when << ": a number handed out before";
            numbers.push_back(id.inode);
        }
        const SSeenId stillOutside = seenId(outside());
        EXPECT_EQ(stillOutside.inode, realOutside.inode);
        EXPECT_EQ(stillOutside.born, realOutside.born);
        struct stat st;
        EXPECT_TRUE(::stat(seamPath(inCard(QStringLiteral("a"))).constData(), &st) == 0 &&
                    st.st_ino == realStat.st_ino);
        return numbers;
    };

    const std::vector<std::uint64_t> first = generation("first");
    {
        const SSeamFd folder(::open(seamPath(card.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const SSeamFd file(::open(seamPath(inCard(QStringLiteral("a"))).constData(), O_RDONLY | O_CLOEXEC));
        EXPECT_EQ(seenId(folder.fd, "a").inode, first[0]);
        EXPECT_EQ(seenId(file.fd, "", AT_EMPTY_PATH).inode, first[0]);
        EXPECT_FALSE(seenId(file.fd, "", AT_EMPTY_PATH).born);
    }
    ASSERT_TRUE(QFile::rename(inCard(QStringLiteral("a")), inCard(QStringLiteral("a2"))));
    EXPECT_EQ(seenId(inCard(QStringLiteral("a2"))).inode, first[0]) << "a rename keeps the file's number";
    ASSERT_TRUE(QFile::rename(inCard(QStringLiteral("a2")), inCard(QStringLiteral("a"))));

    DriveSeams::DropCaches();
    generation("after the caches were dropped");
    EXPECT_EQ(seenId(inCard(QStringLiteral("a"))).major, real[0].major);
    EXPECT_EQ(seenId(inCard(QStringLiteral("a"))).minor, real[0].minor);

    DriveSeams::Remount();
    generation("after a remount");
    const SSeenId remounted = seenId(inCard(QStringLiteral("a")));
    EXPECT_NE(makedev(remounted.major, remounted.minor), makedev(real[0].major, real[0].minor));
    EXPECT_EQ(seenId(outside()).major, realOutside.major);
    EXPECT_EQ(seenId(outside()).minor, realOutside.minor);
    DriveSeams::Remount();
    const SSeenId again = seenId(inCard(QStringLiteral("a")));
    EXPECT_NE(makedev(again.major, again.minor), makedev(remounted.major, remounted.minor));

    DriveSeams::StopRenumbering();
    EXPECT_EQ(seenId(inCard(QStringLiteral("a"))).inode, real[0].inode);
    EXPECT_EQ(seenId(inCard(QStringLiteral("a"))).born, real[0].born);
}

// Each kind of look fails as chosen, once, with the chosen error; the other
// kinds pass uncounted, and so does every look outside the folder.
TEST_F(DriveSeamsTest, AFailedLookIsTheChosenKindOnly)
{
    const QString file = inCard(QStringLiteral("sub/c"));
    const QByteArray name = seamPath(file);
    const SSeamFd open(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    const SSeamFd folder(::open(seamPath(inCard(QStringLiteral("sub"))).constData(), O_RDONLY | O_DIRECTORY));
    struct stat st;
    const std::function<bool()> statxLook = [&] { return seenId(file).ok; };
    const std::function<bool()> lstatLook = [&] { return ::lstat(name.constData(), &st) == 0; };
    struct SCase {
        const char* what;
        unsigned looks;
        int error;
        std::function<bool()> look;
        QString seen;                // the first look counted
        std::function<bool()> other; // a look of a kind not chosen
    };
    const SCase cases[] = {
        {"statx", DriveSeams::Statx, EIO, statxLook, "statx " + file, lstatLook},
        {"lstat", DriveSeams::Stat | DriveSeams::Lstat, ESTALE, lstatLook, "lstat " + file, statxLook},
        {"stat", DriveSeams::Stat | DriveSeams::Lstat, ENOTCONN, [&] { return ::stat(name.constData(), &st) == 0; },
         "stat " + file, statxLook},
        {"fstatat", DriveSeams::Fstatat, EIO, [&] { return ::fstatat(folder.fd, "c", &st, 0) == 0; }, "fstatat " + file,
         lstatLook},
        {"fstat", DriveSeams::Fstat, EIO, [&] { return ::fstat(open.fd, &st) == 0; }, "fstat " + file, lstatLook},
        {"QFileInfo::isFile", DriveSeams::Statx, ESTALE, [&] { return QFileInfo(file).isFile(); }, "statx " + file,
         lstatLook},
        {"QFileInfo::exists", DriveSeams::AllLooks, EIO, [&] { return QFileInfo::exists(file); }, "access " + file,
         nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const DriveSeams::CFailingLooks failing(card.path(), 1, c.error, 1, c.looks);
        if (c.other) {
            EXPECT_TRUE(c.other());
        }
        EXPECT_TRUE(seenId(outside()).ok && ::lstat(seamPath(outside()).constData(), &st) == 0);
        errno = 0;
        EXPECT_FALSE(c.look());
        if (!std::string(c.what).starts_with("QFileInfo")) {
            EXPECT_EQ(errno, c.error);
        }
        EXPECT_TRUE(c.look()) << "a second ask fails too";
        ASSERT_EQ(DriveSeams::LooksCounted(), 2) << qPrintable(DriveSeams::Looks().join(", "));
        EXPECT_EQ(DriveSeams::Looks().value(0), c.seen);
    }
}

// k and times choose which of the looks fail; k = 0 counts only.
TEST_F(DriveSeamsTest, TheChosenLooksFailInTurn)
{
    const QByteArray name = seamPath(inCard(QStringLiteral("b")));
    const struct {
        int k, times;
        const char* fails; // one mark a look: x fails
    } cases[] = {{0, 1, "....."}, {1, 1, "x...."}, {2, 2, ".xx.."}, {3, INT_MAX, "..xxx"}};
    for (const auto& c : cases) {
        const DriveSeams::CFailingLooks failing(card.path(), c.k, EIO, c.times);
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            struct stat st;
            seen += ::lstat(name.constData(), &st) == 0 ? '.' : 'x';
        }
        EXPECT_EQ(seen, c.fails) << "k " << c.k << ", times " << c.times;
        EXPECT_EQ(DriveSeams::LooksCounted(), 5);
    }
}

// The hook sees every making call under the folder, before and after, with
// the absolute path made; none outside it nor a plain open. Refused before,
// the call fails with the hook's error and makes nothing.
TEST_F(DriveSeamsTest, TheHookSeesEveryMakingCallAndMayRefuseIt)
{
    const QString target = inCard(QStringLiteral("sub/saved.txt"));
    QString temporary; // of the CSafeFile write
    const SSeamFd folder(::open(seamPath(card.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct SCase {
        const char* what;
        std::function<bool()> make; // whether it succeeded
        QStringList calls;          // "<call> <path>" in turn; one ending in * names the path's start
        QString made;
    };
    const std::vector<SCase> cases = {
        {"CSafeFile",
         [&] {
             CSafeFile file(target);
             const bool opened = file.open();
             temporary = file.temporaryPath();
             return opened && file.write("saved") && file.commit();
         },
         {QStringLiteral("openat ") + inCard(QStringLiteral("sub/.saved.txt*")), QStringLiteral("renameat ") + target},
         target},
        {"mkdir",
         [&] { return ::mkdir(seamPath(inCard(QStringLiteral("d"))).constData(), 0777) == 0; },
         {QStringLiteral("mkdir ") + inCard(QStringLiteral("d"))},
         inCard(QStringLiteral("d"))},
        {"mkdirat",
         [&] { return ::mkdirat(folder.fd, "e", 0777) == 0; },
         {QStringLiteral("mkdirat ") + inCard(QStringLiteral("e"))},
         inCard(QStringLiteral("e"))},
        {"O_TMPFILE",
         [&] {
             const SSeamFd unnamed(::open(seamPath(card.path()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
             return unnamed.fd >= 0;
         },
         {QStringLiteral("open ") + card.path()},
         QString()},
        {"linkat",
         [&] { return ::linkat(AT_FDCWD, seamPath(inCard(QStringLiteral("b"))).constData(), folder.fd, "q", 0) == 0; },
         {QStringLiteral("linkat ") + inCard(QStringLiteral("q"))},
         inCard(QStringLiteral("q"))},
    };
    // Not every file system makes unnamed files.
    const bool unnamedFiles = SSeamFd(::open(seamPath(elsewhere.path()).constData(), O_TMPFILE | O_RDWR, 0600)).fd >= 0;
    for (const SCase& c : cases)
        for (const bool refusing : {false, true}) {
            if (c.made.isEmpty() && !unnamedFiles)
                continue;
            SCOPED_TRACE(std::string(c.what) + (refusing ? " refused" : ""));
            QStringList seen;
            int error = 0;
            {
                const DriveSeams::CHooked hooked(
                    card.path(), [&](const QString& call, const QString& path, bool after) {
                        seen << (after ? QStringLiteral("after ") : QString()) + call + ' ' + path;
                        return refusing ? ENOSPC : 0;
                    });
                // Neither a plain open nor a making call elsewhere reaches the hook.
                const SSeamFd reading(::open(seamPath(inCard(QStringLiteral("a"))).constData(), O_RDONLY | O_CLOEXEC));
                EXPECT_TRUE(QDir(elsewhere.path()).mkdir(QStringLiteral("other")));
                QDir(elsewhere.path()).rmdir(QStringLiteral("other"));
                temporary.clear();
                errno = 0;
                EXPECT_EQ(c.make(), !refusing);
                error = errno;
            }
            QStringList meant;
            for (const QString& call : c.calls) {
                meant << call;
                if (refusing)
                    break; // the first call fails: the next is never made
                meant << QStringLiteral("after ") + call;
            }
            ASSERT_EQ(seen.size(), meant.size()) << qPrintable(seen.join(", "));
            for (int i = 0; i < seen.size(); ++i) {
                if (meant[i].endsWith('*')) {
                    EXPECT_TRUE(seen[i].startsWith(meant[i].chopped(1))) << qPrintable(seen[i]);
                } else {
                    EXPECT_EQ(seen[i], meant[i]);
                }
            }
            if (!temporary.isEmpty()) {
                EXPECT_TRUE(seen[0].endsWith(' ' + temporary)) << qPrintable(seen[0]);
            }
            if (!c.made.isEmpty()) {
                EXPECT_EQ(QFileInfo::exists(c.made), !refusing);
            }
            if (refusing) {
                if (c.what != std::string("CSafeFile")) {
                    EXPECT_EQ(error, ENOSPC);
                }
            } else if (!c.made.isEmpty()) {
                EXPECT_TRUE(QFile::remove(c.made) || QDir(card.path()).rmdir(QFileInfo(c.made).fileName()));
            }
        }
    // CSafeFile's own word for the refusal, and nothing left behind.
    CSafeFile refused(target);
    {
        const DriveSeams::CHooked hooked(card.path(), [](const QString&, const QString&, bool) { return ENOSPC; });
        EXPECT_FALSE(refused.open());
    }
    EXPECT_EQ(refused.error(), ENOSPC);
    EXPECT_EQ(WrittenEntries(inCard(QStringLiteral("sub"))), QStringList{QStringLiteral("c")});
}

// A drive pulled in the midst of a save: before the rename that finishes
// it, the hook moves the project's folder away and leaves an empty one under
// its name, as the mount point a pulled drive leaves. Its own calls do not
// reach it again, nothing locks up, and the save fails with the old file
// whole on the "drive".
TEST_F(DriveSeamsTest, AHookPullsTheDriveInTheMiddleOfASave)
{
    const QString project = inCard(QStringLiteral("project"));
    const QString pulled = inCard(QStringLiteral("pulled"));
    const QString picture = project + QStringLiteral("/picture.tif");
    ASSERT_TRUE(QDir().mkpath(project) && CSafeFile::WriteWhole(picture, "old picture"));
    QStringList seen;
    {
        const DriveSeams::CHooked hooked(card.path(), [&](const QString& call, const QString& path, bool after) {
            seen << call + ' ' + path + (after ? QStringLiteral(" after") : QString());
            if (call.startsWith(QStringLiteral("rename")) && !after) {
                EXPECT_TRUE(QDir().rename(project, pulled));
                EXPECT_TRUE(QDir().mkdir(project));
            }
            return 0;
        });
        CSafeFile file(picture);
        ASSERT_TRUE(file.open() && file.write("new picture"));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.error(), ENOENT);
    }
    ASSERT_EQ(seen.size(), 3) << qPrintable(seen.join(", "));
    EXPECT_EQ(seen[2], QStringLiteral("renameat ") + picture);
    EXPECT_EQ(WrittenEntries(project), QStringList());
    EXPECT_EQ(WrittenBytes(pulled + QStringLiteral("/picture.tif")), "old picture");
    // Put back, the drive takes the save again.
    ASSERT_TRUE(QDir().rmdir(project) && QDir().rename(pulled, project));
    EXPECT_TRUE(CSafeFile::WriteWhole(picture, "new picture"));
    EXPECT_EQ(WrittenBytes(picture), "new picture");
}

// A folder that refuses writes fails every save into it with its error,
// and every write and sync of a file already open there; elsewhere all passes.
TEST_F(DriveSeamsTest, AFolderThatRefusesWritesFailsThemWithItsError)
{
    for (const int error : {ENOSPC, EROFS}) {
        SCOPED_TRACE(error);
        const SSeamFd existing(::open(seamPath(inCard(QStringLiteral("a"))).constData(), O_WRONLY | O_CLOEXEC));
        const DriveSeams::CRefusing refusing(card.path(), error);
        CSafeFile file(inCard(QStringLiteral("new.txt")));
        EXPECT_FALSE(file.open() && file.write("new") && file.commit());
        EXPECT_EQ(file.error(), error);
        EXPECT_FALSE(CSafeFile::WriteWhole(inCard(QStringLiteral("a")), "changed"));
        EXPECT_EQ(WrittenBytes(inCard(QStringLiteral("a"))), "a");
        errno = 0;
        EXPECT_EQ(::write(existing.fd, "w", 1), -1);
        EXPECT_EQ(errno, error);
        errno = 0;
        EXPECT_EQ(::fsync(existing.fd), -1);
        EXPECT_EQ(errno, error);
        EXPECT_TRUE(CSafeFile::WriteWhole(outside(), "passes"));
        EXPECT_EQ(WrittenBytes(outside()), "passes");
    }
    EXPECT_TRUE(CSafeFile::WriteWhole(inCard(QStringLiteral("a")), "changed"));
}

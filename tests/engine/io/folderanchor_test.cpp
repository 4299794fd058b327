// Held folders (io/VX_folderanchor.h): a drive pulled while the program
// writes beneath a folder of it leaves an empty folder under its name, on
// the computer's own disk. Every call on a path beneath a held folder must
// reach the folder that was held, never the one under its name now.
#include "io/VX_folderanchor.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include "driveseams.h"
#include "writtenfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
QByteArray anchorName(const QString& path) { return QFile::encodeName(path); }

bool isFolder(const QString& path) { return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink(); }

bool there(const QString& path)
{
    struct stat st;
    return ::lstat(anchorName(path).constData(), &st) == 0;
}

std::uint64_t inodeOf(const QString& path)
{
    struct stat st;
    return ::lstat(anchorName(path).constData(), &st) == 0 ? std::uint64_t(st.st_ino) : 0;
}

// Every entry beneath `folder`, with the bytes of its files.
QStringList treeOf(const QString& folder)
{
    QStringList tree;
    for (const QString& name : WrittenEntries(folder)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (isFolder(path)) {
            tree << name + QLatin1Char('/');
            for (const QString& inner : treeOf(path))
                tree << name + QLatin1Char('/') + inner;
        } else {
            tree << name + QLatin1Char('=') + QString::fromLatin1(WrittenBytes(path));
        }
    }
    return tree;
}

// A card with a file and a folder, which the tests pull and put back.
struct SCard {
    QTemporaryDir root;
    QString folder, pulled;
    SCard() : folder(root.filePath(QStringLiteral("card"))), pulled(root.filePath(QStringLiteral("pulled")))
    {
        fill(folder);
    }
    static bool fill(const QString& folder)
    {
        return QDir().mkpath(folder + QStringLiteral("/sub")) &&
               CSafeFile::WriteWhole(folder + QStringLiteral("/old.txt"), "old");
    }
    // The drive pulled: its folder gone from under the name, an empty folder left there.
    bool pull() const
    {
        return ::rename(anchorName(folder).constData(), anchorName(pulled).constData()) == 0 &&
               ::mkdir(anchorName(folder).constData(), 0755) == 0;
    }
};

// A call on paths beneath `at`, and whether its effect shows in `folder`.
struct SCall {
    const char* name;
    std::function<bool(const QString& at)> call;
    std::function<bool(const QString& folder)> landed;
};

const SCall kCalls[] = {
    {"open with O_CREAT",
     [](const QString& at) {
         const int fd = VX_OpenAt(at + QStringLiteral("/made.txt"), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
         return fd >= 0 && ::close(fd) == 0;
     },
     [](const QString& folder) { return there(folder + QStringLiteral("/made.txt")); }},
    {"mkdir", [](const QString& at) { return VX_MakeFolderAt(at + QStringLiteral("/made")) == 0; },
     [](const QString& folder) { return isFolder(folder + QStringLiteral("/made")); }},
    {"rename",
     [](const QString& at) {
         return VX_RenameAt(at + QStringLiteral("/old.txt"), at + QStringLiteral("/renamed.txt")) == 0;
     },
     [](const QString& folder) {
         return WrittenBytes(folder + QStringLiteral("/renamed.txt")) == "old" &&
                !there(folder + QStringLiteral("/old.txt"));
     }},
    {"link",
     [](const QString& at) {
         return VX_LinkAt(at + QStringLiteral("/old.txt"), at + QStringLiteral("/linked.txt")) == 0;
     },
     [](const QString& folder) { return WrittenBytes(folder + QStringLiteral("/linked.txt")) == "old"; }},
    {"unlink", [](const QString& at) { return VX_UnlinkAt(at + QStringLiteral("/old.txt")) == 0; },
     [](const QString& folder) { return !there(folder + QStringLiteral("/old.txt")); }},
    {"rmdir", [](const QString& at) { return VX_RemoveFolderAt(at + QStringLiteral("/sub")) == 0; },
     [](const QString& folder) { return !there(folder + QStringLiteral("/sub")); }},
    {"stat",
     [](const QString& at) {
         struct stat st;
         return VX_StatAt(at + QStringLiteral("/old.txt"), &st, false) == 0 && st.st_size == 3;
     },
     [](const QString&) { return true; }},
    {"CSafeFile::WriteWhole",
     [](const QString& at) { return CSafeFile::WriteWhole(at + QStringLiteral("/written.txt"), "written"); },
     [](const QString& folder) {
         return WrittenBytes(folder + QStringLiteral("/written.txt")) == "written" &&
                WrittenEntries(folder).size() == 3;
     }},
    // A folder only the held one has: by name there is nothing to sync.
    {"CSafeFile::SyncFolder", [](const QString& at) { return CSafeFile::SyncFolder(at + QStringLiteral("/sub")); },
     [](const QString&) { return true; }},
    {"VX_ReadWholeFile",
     [](const QString& at) {
         QByteArray bytes;
         return VX_ReadWholeFile(at + QStringLiteral("/old.txt"), EReadKind::Text, &bytes) && bytes == "old";
     },
     [](const QString&) { return true; }},
    {"VX_MakeFoldersBelow", [](const QString& at) { return VX_MakeFoldersBelow(at, QStringLiteral("a/b")) == 0; },
     [](const QString& folder) { return isFolder(folder + QStringLiteral("/a/b")); }},
    {"a path spelled with . and ..",
     [](const QString& at) {
         const int fd = VX_OpenAt(at + QStringLiteral("/./sub/../dotted.txt"), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
         return fd >= 0 && ::close(fd) == 0;
     },
     [](const QString& folder) { return there(folder + QStringLiteral("/dotted.txt")); }},
};
} // namespace

// Each call on a path beneath a held folder, made after the drive was
// pulled, reaches the held folder, and nothing appears in the folder left
// under its name; once the folder is let go, the same call goes by name.
TEST(FolderAnchor, EveryCallBeneathAHeldFolderReachesIt)
{
    for (const SCall& c : kCalls) {
        SCOPED_TRACE(c.name);
        SCard card;
        ASSERT_TRUE(card.root.isValid() && isFolder(card.folder + QStringLiteral("/sub")));
        {
            const CFolderAnchor anchor(card.folder);
            ASSERT_TRUE(anchor.held()) << anchor.error();
            EXPECT_EQ(anchor.folder(), card.folder);
            EXPECT_TRUE(VX_IsAnchored(card.folder + QStringLiteral("/old.txt")));
            ASSERT_TRUE(card.pull());
            EXPECT_TRUE(c.call(card.folder)) << std::strerror(errno);
            EXPECT_TRUE(c.landed(card.pulled)) << qPrintable(treeOf(card.pulled).join(QLatin1Char(' ')));
            EXPECT_EQ(WrittenEntries(card.folder), QStringList());
        }
        // Let go: the folder under the name is the one the calls reach now.
        EXPECT_FALSE(VX_IsAnchored(card.folder + QStringLiteral("/old.txt")));
        ASSERT_TRUE(SCard::fill(card.folder));
        const QStringList held = treeOf(card.pulled);
        EXPECT_TRUE(c.call(card.folder)) << std::strerror(errno);
        EXPECT_TRUE(c.landed(card.folder)) << qPrintable(treeOf(card.folder).join(QLatin1Char(' ')));
        EXPECT_EQ(treeOf(card.pulled), held);
    }
}

// The held folder itself (a project that lies at the top of its card) is
// reached as such: a look, an open, a sync and a write in it.
TEST(FolderAnchor, TheHeldFolderItselfIsReached)
{
    SCard card;
    const CFolderAnchor anchor(card.folder);
    ASSERT_TRUE(anchor.held());
    const std::uint64_t held = inodeOf(card.folder);
    ASSERT_TRUE(card.pull());
    struct stat st;
    ASSERT_EQ(VX_StatAt(card.folder, &st, false), 0);
    EXPECT_EQ(std::uint64_t(st.st_ino), held);
    const int fd = VX_OpenAt(card.folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(::fstat(fd, &st) == 0 && std::uint64_t(st.st_ino) == held);
    ::close(fd);
    EXPECT_TRUE(anchor.Stat(&st) && std::uint64_t(st.st_ino) == held);
    EXPECT_TRUE(CSafeFile::SyncFolder(card.folder));
    EXPECT_TRUE(CSafeFile::WriteWhole(card.folder + QStringLiteral("/P.zarnProject"), "[General]\n"));
    EXPECT_EQ(WrittenBytes(card.pulled + QStringLiteral("/P.zarnProject")), QByteArray("[General]\n"));
    EXPECT_EQ(WrittenEntries(card.folder), QStringList());
}

// Whether the name still leads to the held folder: it does (1); a pull
// leaves another folder under it, or nothing at all (0); back in place it
// does again; a look the drive refuses is asked again, and refused twice
// it has no answer (-1, errno the drive's reason).
TEST(FolderAnchor, StillNamedSaysWhereTheNameLeads)
{
    SCard card;
    const CFolderAnchor anchor(card.folder);
    ASSERT_TRUE(anchor.held());
    EXPECT_EQ(anchor.StillNamed(), 1);
    ASSERT_TRUE(card.pull());
    EXPECT_EQ(anchor.StillNamed(), 0);
    ASSERT_TRUE(QDir().rmdir(card.folder));
    EXPECT_EQ(anchor.StillNamed(), 0);
    ASSERT_TRUE(QFile::rename(card.pulled, card.folder));
    EXPECT_EQ(anchor.StillNamed(), 1);
    if (!DriveSeams::Available())
        GTEST_SKIP() << "the drive seams are not built with the sanitizers";
    for (const int error : {EIO, ESTALE, ENOTCONN}) {
        SCOPED_TRACE(error);
        {
            const DriveSeams::CFailingLooks once(card.root.path(), 1, error, 1, DriveSeams::Stat);
            EXPECT_EQ(anchor.StillNamed(), 1);
        }
        const DriveSeams::CFailingLooks twice(card.root.path(), 1, error, 2, DriveSeams::Stat);
        errno = 0;
        EXPECT_EQ(anchor.StillNamed(), -1);
        EXPECT_EQ(errno, error);
        EXPECT_EQ(DriveSeams::LooksCounted(), 2);
    }
    const CFolderAnchor missing(card.root.filePath(QStringLiteral("nothing")));
    EXPECT_FALSE(missing.held());
    EXPECT_EQ(missing.error(), ENOENT);
    EXPECT_EQ(missing.StillNamed(), 0);
}

// Folders made below a base, one level after the other: never the base nor
// anything above it, so a base that is gone (a drive pulled, nothing left
// under its name) gets no new folder anywhere.
TEST(FolderAnchor, MakeFoldersBelowMakesOnlyWhatLiesBelowItsBase)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString base = root.filePath(QStringLiteral("base"));
    ASSERT_TRUE(QDir().mkdir(base));
    EXPECT_EQ(VX_MakeFoldersBelow(base, QStringLiteral("a/b/c")), 0);
    EXPECT_TRUE(isFolder(base + QStringLiteral("/a/b/c")));
    // Levels already there are passed.
    EXPECT_EQ(VX_MakeFoldersBelow(base, QStringLiteral("a/b/d")), 0);
    EXPECT_TRUE(isFolder(base + QStringLiteral("/a/b/d")));
    ASSERT_TRUE(CSafeFile::WriteWhole(base + QStringLiteral("/file"), "x"));
    const struct {
        QString base, relative;
        int error;
    } refused[] = {
        {root.filePath(QStringLiteral("gone")), QStringLiteral("a/b"), ENOENT},
        {root.filePath(QStringLiteral("gone/deeper")), QStringLiteral("a"), ENOENT},
        {base, QStringLiteral("file/a"), ENOTDIR},
        {base, QStringLiteral("../escaped/a"), EINVAL},
        {base, QStringLiteral("a/./e"), EINVAL},
    };
    const QStringList before = WrittenEntries(root.path());
    const QStringList inBase = WrittenEntries(base);
    for (const auto& r : refused) {
        SCOPED_TRACE(qPrintable(r.base + QLatin1Char(' ') + r.relative));
        EXPECT_EQ(VX_MakeFoldersBelow(r.base, r.relative), r.error);
        EXPECT_EQ(WrittenEntries(root.path()), before);
        EXPECT_EQ(WrittenEntries(base), inBase);
    }
    EXPECT_FALSE(there(base + QStringLiteral("/a/e")));
}

// Held folders inside each other: a call goes through the innermost one it
// lies beneath, whichever of them was pulled; a folder whose name only
// begins like a held one's is none of its. A held "/" (the top of a
// drive) passes everything else on as it is.
TEST(FolderAnchor, TheInnermostHeldFolderWins)
{
    SCard card;
    const QString inner = card.folder + QStringLiteral("/sub");
    const QString innerAway = card.folder + QStringLiteral("/subpulled");
    const QString sibling = card.root.filePath(QStringLiteral("card2"));
    ASSERT_TRUE(QDir().mkdir(sibling));
    const CFolderAnchor top(QStringLiteral("/"));
    const CFolderAnchor outer(card.folder);
    const CFolderAnchor held(inner);
    ASSERT_TRUE(top.held() && outer.held() && held.held());
    ASSERT_EQ(::rename(anchorName(inner).constData(), anchorName(innerAway).constData()), 0);
    ASSERT_EQ(::mkdir(anchorName(inner).constData(), 0755), 0);
    EXPECT_TRUE(CSafeFile::WriteWhole(inner + QStringLiteral("/f.txt"), "inner"));
    EXPECT_EQ(WrittenBytes(innerAway + QStringLiteral("/f.txt")), QByteArray("inner"));
    EXPECT_EQ(WrittenEntries(inner), QStringList());
    // The outer one pulled as well: its calls reach it, the inner one's stay the inner one's.
    ASSERT_TRUE(card.pull());
    EXPECT_TRUE(CSafeFile::WriteWhole(card.folder + QStringLiteral("/g.txt"), "outer"));
    EXPECT_EQ(WrittenBytes(card.pulled + QStringLiteral("/g.txt")), QByteArray("outer"));
    EXPECT_TRUE(CSafeFile::WriteWhole(inner + QStringLiteral("/h.txt"), "inner"));
    EXPECT_EQ(WrittenBytes(card.pulled + QStringLiteral("/subpulled/h.txt")), QByteArray("inner"));
    EXPECT_EQ(WrittenEntries(card.folder), QStringList());
    // Beside them, through "/" alone: where the names lead.
    EXPECT_TRUE(CSafeFile::WriteWhole(sibling + QStringLiteral("/x.txt"), "sibling"));
    EXPECT_EQ(WrittenBytes(sibling + QStringLiteral("/x.txt")), QByteArray("sibling"));
    struct stat st;
    EXPECT_EQ(VX_StatAt(QStringLiteral("/"), &st, false), 0);
    EXPECT_EQ(std::uint64_t(st.st_ino), inodeOf(QStringLiteral("/")));
}

// A folder held anew after its drive was attached again is the folder its
// name leads to now, also while an older hold of the same name (a save
// hanging on the drive that was pulled) is still there: the newest hold
// takes the calls beneath it.
TEST(FolderAnchor, AFolderHeldAgainIsTheOneItsNameLeadsToNow)
{
    SCard card;
    const CFolderAnchor stale(card.folder);
    ASSERT_TRUE(stale.held());
    ASSERT_TRUE(card.pull());
    ASSERT_TRUE(SCard::fill(card.folder));
    const CFolderAnchor again(card.folder);
    ASSERT_TRUE(again.held());
    struct stat st;
    ASSERT_TRUE(again.Stat(&st));
    EXPECT_EQ(std::uint64_t(st.st_ino), inodeOf(card.folder));
    EXPECT_EQ(again.StillNamed(), 1);
    EXPECT_EQ(stale.StillNamed(), 0);
    EXPECT_TRUE(CSafeFile::WriteWhole(card.folder + QStringLiteral("/new.txt"), "new"));
    EXPECT_EQ(WrittenBytes(card.folder + QStringLiteral("/new.txt")), QByteArray("new"));
    EXPECT_FALSE(there(card.pulled + QStringLiteral("/new.txt")));
}

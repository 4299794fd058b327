/*
 * Exercises CSafeFile on real files in temporary directories: new content may reach the target
 * path only through a successful commit, and a write that is abandoned or fails must leave the
 * former file as it was. Most tests seed a target with WriteWhole, then either take an object
 * through open, write and commit or replace the target by a second WriteWhole. Results are checked
 * mainly from outside the class, by reading the file back with QFile and by listing the directory
 * for leftovers.
 */
#include "VX_safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
// A file that can't be opened gives the same empty array as an empty file, so the tests compare
// against non-empty content.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden files are listed so that a leftover with a leading dot counts too. Subdirectories are
// left out, and sorting by name gives a fixed order to compare.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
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
        // The second entry is the pending file, which sits beside the target until the commit.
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
        // Leaving this scope without a commit is the abandonment under test: the destructor has to
        // discard the pending file.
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
    // Writing two bytes at offset 2 replaces "cd", so the position is 2 + 2 = 4 while the size
    // stays 6.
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
    // In order: a parent that is a plain file, a missing parent, a target that is a directory, an
    // empty path, and a place in /proc that accepts no new files.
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
    // The limit and the signal handler belong to the whole process, so both are saved here and put
    // back before the first expectation.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // The default action of SIGXFSZ ends the process; when it is ignored, the write call returns
    // an error instead.
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Only the soft limit drops, because an unprivileged process can't raise a lowered hard limit
    // again. The loop offers 100 x 100 = 10000 bytes against these 1000.
    limit.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    CSafeFile file(path);
    const bool opened = file.open();
    // Small pieces are buffered: the failure may show only at the flush.
    for (int i = 0; i < 100; ++i)
        file.write(QByteArray(100, 'n'));
    const bool committed = file.commit();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(committed);
    EXPECT_TRUE(file.failed());
    EXPECT_EQ(contentOf(path), QByteArray("old"));
    // The object is still alive here, so the pending file must be gone before its destructor runs.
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
    // Qt also reports the rights of the current user, in the bits 0x0700. The mask drops them and
    // keeps owner, group and others.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, wanted);
}

TEST(SafeFile, WritesThroughALink)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(real, "old"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(CSafeFile::WriteWhole(link, "new"));
    // Replacing the link itself would turn it into a plain file and leave "old" in real.ini.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contentOf(real), QByteArray("new"));
}

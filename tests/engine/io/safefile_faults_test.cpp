// CSafeFile on a failing drive: each write, sync and rename it makes fails in
// turn (tests/faults replaces the system's functions), and the old file stays
// whole while the failure is told in the user's language.
#include "io/VX_safefile.h"

#include "writefaults.h"
#include "writtenfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace
{
// Small pieces gathered, one larger than the gathering, a write back into what was written.
QByteArray writeInPieces(CSafeFile& file, bool* written)
{
    QByteArray meant;
    *written = true;
    for (int i = 0; i < 40; ++i) {
        const QByteArray piece = QByteArray::number(i).repeated(300) + '\n';
        *written = file.write(piece) && *written;
        meant += piece;
    }
    const QByteArray large(200 * 1024, 'L');
    *written = file.write(large) && *written;
    meant += large;
    *written = file.seek(10) && file.write("back") && *written;
    meant.replace(10, 4, "back");
    *written = file.seek(meant.size()) && file.write("end\n") && *written;
    meant += "end\n";
    return meant;
}
} // namespace

class SafeFileFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!WriteFaults::Available())
            GTEST_SKIP() << "the failing writes are not built with the sanitizers";
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("picture.tif"));
        ASSERT_TRUE(CSafeFile::WriteWhole(path, "old picture"));
    }
    void TearDown() override { WriteFaults::Disarm(); }

    // Writes the pieces through a file armed as told; whether the commit succeeded.
    bool writeArmed(WriteFaults::EMode mode, int k, QByteArray* meant, CSafeFile& file,
                    WriteFaults::ECalls calls = WriteFaults::ECalls::DataAndRenames)
    {
        const WriteFaults::CArmed armed(dir.path(), mode, k, calls);
        bool written = false;
        *meant = writeInPieces(file, &written);
        const bool committed = file.commit();
        // A write that was refused is never committed.
        EXPECT_TRUE(written || !committed);
        return committed;
    }

    QTemporaryDir dir;
    QString path;
};

// Every call that fails (a write, the sync, the rename) fails the commit:
// the old file stays, nothing is left beside it, and the reason is the
// system's error in the user's words.
TEST_F(SafeFileFaults, EveryFailedCallKeepsTheOldFileAndSaysWhy)
{
    int calls = 0;
    {
        CSafeFile file(path);
        ASSERT_TRUE(file.open());
        QByteArray meant;
        ASSERT_TRUE(writeArmed(WriteFaults::EMode::Count, 0, &meant, file));
        calls = WriteFaults::Counted();
        ASSERT_EQ(WrittenBytes(path), meant);
        ASSERT_TRUE(CSafeFile::WriteWhole(path, "old picture"));
    }
    // Gathered pieces, one large piece, the write back, the sync and the rename.
    ASSERT_GE(calls, 5);
    const struct {
        WriteFaults::EMode mode;
        int error;
    } cases[] = {{WriteFaults::EMode::FailOne, EIO}, {WriteFaults::EMode::FullFrom, ENOSPC}};
    for (const auto& c : cases) {
        for (int k = 1; k <= calls; ++k) {
            SCOPED_TRACE(testing::Message() << "error " << c.error << ", call " << k);
            CSafeFile file(path);
            ASSERT_TRUE(file.open());
            QByteArray meant;
            EXPECT_FALSE(writeArmed(c.mode, k, &meant, file));
            EXPECT_GT(WriteFaults::Failed(), 0);
            EXPECT_EQ(file.error(), c.error) << qPrintable(WriteFaults::FirstFailed());
            EXPECT_EQ(file.errorString(), VX_SystemErrorText(c.error));
            EXPECT_NE(file.errorString(), QString::fromLocal8Bit(std::strerror(c.error)));
            EXPECT_EQ(WrittenBytes(path), QByteArray("old picture"));
            EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("picture.tif")});
        }
    }
}

// A write the system takes only in part is continued, one it interrupts is
// asked again: the file is complete all the same.
TEST_F(SafeFileFaults, ShortAndInterruptedWritesAreCarriedOn)
{
    for (const WriteFaults::EMode mode : {WriteFaults::EMode::Short, WriteFaults::EMode::Interrupt}) {
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", call " << k);
            CSafeFile file(path);
            ASSERT_TRUE(file.open());
            QByteArray meant;
            EXPECT_TRUE(writeArmed(mode, k, &meant, file)) << qPrintable(file.errorString());
            EXPECT_EQ(WriteFaults::Failed(), 1);
            EXPECT_EQ(WrittenBytes(path), meant);
        }
    }
}

// A write that says it wrote what it did not (a drive that drops the data)
// leaves the file shorter than what was written: the length on the disk is
// checked before the rename.
TEST_F(SafeFileFaults, LostLastWriteIsFoundByTheLength)
{
    CSafeFile probe(path);
    ASSERT_TRUE(probe.open());
    QByteArray meant;
    ASSERT_TRUE(writeArmed(WriteFaults::EMode::Count, 0, &meant, probe, WriteFaults::ECalls::Data));
    // The calls: the writes, then the sync; the last write is the one before it.
    const int lastWrite = WriteFaults::Counted() - 1;
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "old picture"));

    CSafeFile file(path);
    ASSERT_TRUE(file.open());
    EXPECT_FALSE(writeArmed(WriteFaults::EMode::Lost, lastWrite, &meant, file, WriteFaults::ECalls::Data));
    EXPECT_EQ(WriteFaults::FirstFailed().left(6), QStringLiteral("pwrite"));
    EXPECT_EQ(file.errorString(), VX_IncompleteWriteText());
    EXPECT_EQ(WrittenBytes(path), QByteArray("old picture"));
    EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("picture.tif")});
}

// The reasons the user reads: the program's own words for each error, the
// texts the project switch uses unchanged, a number for the others.
TEST(SystemErrorText, EveryErrorHasTheProgramsOwnWords)
{
    const struct {
        int error;
        const char* text;
    } known[] = {{ENOSPC, "kein Platz auf dem Laufwerk"},
                 {EACCES, "keine Schreibberechtigung"},
                 {EPERM, "keine Schreibberechtigung"},
                 {EROFS, "das Laufwerk ist schreibgeschützt"},
                 {EBUSY, "wird benutzt"},
                 {ETXTBSY, "wird benutzt"},
                 {ENODEV, "das Laufwerk ist nicht mehr verbunden"},
                 {EHOSTDOWN, "das Netzlaufwerk ist nicht erreichbar"}};
    for (const auto& k : known)
        EXPECT_EQ(VX_SystemErrorText(k.error), QString::fromUtf8(k.text)) << k.error;
    // A failing drive, a network or USB drive gone, and the program's own mistakes.
    const int others[] = {EIO,    EDQUOT,   ENOENT, EEXIST,     EISDIR,    ENOTDIR, ENAMETOOLONG, EMFILE,
                          ENFILE, ELOOP,    EXDEV,  EFBIG,      ENOTEMPTY, ENOMEM,  ESTALE,       ETIMEDOUT,
                          ENXIO,  ENETDOWN, EMLINK, EOPNOTSUPP, EAGAIN,    EINTR,   EINVAL};
    QStringList seen;
    for (const int error : others) {
        const QString text = VX_SystemErrorText(error);
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_NE(text, QString::fromLocal8Bit(std::strerror(error))) << error;
        EXPECT_FALSE(text.startsWith(QStringLiteral("Systemfehler"))) << error;
        seen << text;
    }
    // One text for both kinds of "too many open files", one for each other error.
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), int(std::size(others)) - 1);
    EXPECT_EQ(VX_SystemErrorText(12345), QStringLiteral("Systemfehler 12345"));
}

// A read refused for permission is a missing right to read, never to write;
// every other reason of a read is the one of any other call.
TEST(SystemErrorText, AReadRefusedForPermissionIsAMissingRightToRead)
{
    for (const int error : {EACCES, EPERM})
        EXPECT_EQ(VX_ReadErrorText(error), QStringLiteral("keine Leseberechtigung")) << error;
    for (const int error : {EIO, ENOENT, EROFS, ESTALE, ENOTCONN, EINTR, 12345})
        EXPECT_EQ(VX_ReadErrorText(error), VX_SystemErrorText(error)) << error;
}

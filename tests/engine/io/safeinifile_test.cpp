// The checked INI writer: what it writes, what it keeps, and what a failing
// drive leaves (tests/faults fails the writes of QSettings and its own).
#include "io/VX_safeinifile.h"

#include "io/VX_boundedread.h"
#include "io/VX_safefile.h"

#include "filesizelimit.h"
#include "writefaults.h"
#include "writtenfiles.h"

#include "../../strayfiles.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace
{
// Keys of the kinds the program writes: plain values, groups, an array,
// bytes, a size; `n` makes them longer than one buffer of the writer.
void fill(QSettings& settings, int n, int generation)
{
    settings.setValue(QStringLiteral("Version"), 200 + generation);
    settings.setValue(QStringLiteral("Series/Weight"), 0.25f);
    settings.setValue(QStringLiteral("Series/Names"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
    settings.setValue(QStringLiteral("Size"), QSize(640, 480));
    settings.beginGroup(QStringLiteral("Operator"));
    settings.beginWriteArray(QStringLiteral("values"), n);
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("value"), QStringLiteral("%1-%2").arg(i).arg(generation));
        settings.setValue(QStringLiteral("bytes"), QByteArray(8, char(i)));
    }
    settings.endArray();
    settings.endGroup();
}

// What QSettings alone writes for the same keys, in a folder of its own.
QByteArray plainlyWritten(int n, int generation)
{
    QTemporaryDir other;
    const QString path = other.filePath(QStringLiteral("plain.ini"));
    {
        QSettings plain(path, QSettings::IniFormat);
        fill(plain, n, generation);
    }
    return WrittenBytes(path);
}

// Whether `why` gives `reason`: an incomplete file may be the writer's copy in
// its scratch folder beside the target, which is then named.
bool reasonIs(const QString& why, const QString& reason)
{
    return why == reason ||
           (reason == VX_IncompleteWriteText() && why.startsWith(QStringLiteral("die Zwischenkopie in ")) &&
            why.contains(QStringLiteral(".zotmp-")));
}

// Whether the call `call` (as WriteFaults names it) was one in the writer's scratch folder inside `folder`.
bool inScratch(const QString& call, const QString& folder)
{
    const QString path = call.section(QLatin1Char(' '), 1);
    return path.startsWith(folder + QStringLiteral("/.")) && path.mid(folder.size() + 1).contains(QLatin1Char('/')) &&
           path.contains(QStringLiteral(".zotmp-"));
}

bool writeChecked(const QString& path, int n, int generation, QString* error = nullptr)
{
    CSafeIniFile file(path, EReadKind::Project);
    fill(*file, n, generation);
    const bool committed = file.commit();
    // A commit whose folder's sync failed has its words too.
    if (error)
        *error = committed ? file.unsyncedText() : file.errorString();
    return committed;
}
} // namespace

TEST(SafeIniFile, WritesWhatQSettingsWritesAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.zarnProject"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "[General]\nold=1\n"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(writeChecked(path, 3, 1));
    EXPECT_EQ(WrittenBytes(path), plainlyWritten(3, 1));
    EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("1.zarnProject")});
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    // A reader of this process sees the new keys, not what it read before.
    const QSettings before(path, QSettings::IniFormat);
    EXPECT_EQ(before.value(QStringLiteral("Version")).toInt(), 201);
    for (int generation = 2; generation < 12; ++generation) {
        ASSERT_TRUE(writeChecked(path, 3, generation % 2));
        const QSettings after(path, QSettings::IniFormat);
        EXPECT_EQ(after.value(QStringLiteral("Version")).toInt(), 200 + generation % 2) << generation;
    }
}

// Callers count on the folder being made, as QSettings makes it.
// The target's folder is made, one level only: a folder above it that is
// gone (a drive pulled) is not made anew, and nothing is written.
TEST(SafeIniFile, MakesTheFolderOfTheTargetOneLevelOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("History/hist_000000001.ini"));
    QString why;
    ASSERT_TRUE(writeChecked(path, 3, 1, &why)) << qPrintable(why);
    EXPECT_EQ(WrittenBytes(path), plainlyWritten(3, 1));
    const QString deeper = dir.filePath(QStringLiteral("stick/Fotos/project.draft"));
    EXPECT_FALSE(writeChecked(deeper, 3, 1, &why));
    EXPECT_EQ(why, VX_SystemErrorText(ENOENT));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("stick"))));
}

TEST(SafeIniFile, KeepsTheOtherKeysOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("formats.ini"));
    for (const CSafeIniFile::EKeep keep : {CSafeIniFile::EKeep::OtherKeys, CSafeIniFile::EKeep::Nothing}) {
        ASSERT_TRUE(CSafeFile::WriteWhole(path, "[General]\nstack=2\nresult=1\n\n[dialog]\npath=/home/a\n"));
        {
            CSafeIniFile file(path, EReadKind::Settings, keep);
            file->setValue(QStringLiteral("result"), 4);
            ASSERT_TRUE(file.commit()) << qPrintable(file.errorString());
        }
        const QSettings written(path, QSettings::IniFormat);
        const bool kept = keep == CSafeIniFile::EKeep::OtherKeys;
        EXPECT_EQ(written.allKeys().size(), kept ? 3 : 1);
        EXPECT_EQ(written.value(QStringLiteral("result")).toInt(), 4);
        EXPECT_EQ(written.value(QStringLiteral("stack")).toInt(), kept ? 2 : 0);
        EXPECT_EQ(written.value(QStringLiteral("dialog/path")).toString(),
                  kept ? QStringLiteral("/home/a") : QString());
    }
}

// The writer reads the other keys and what it wrote back through copies of
// settings: keys left set on an earlier copy (settings whose writes reach
// nothing) are never among them, whoever runs the program.
TEST(SafeIniFile, KeysLeftOnACopyReachNoWrite)
{
    QTemporaryDir dir;
    const QString options = dir.filePath(QStringLiteral("options.ini"));
    ASSERT_TRUE(CSafeFile::WriteWhole(options, "[General]\nkey=stored\n"));
    ASSERT_TRUE(MakeStray(options + QStringLiteral(".lock"), EStray::Sparse));
    const QString path = dir.filePath(QStringLiteral("formats.ini"));
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        {
            // Several at once, so that the writer's own copies come to lie
            // under the descriptors' numbers these had.
            std::vector<std::unique_ptr<CIniFile>> dropped;
            for (int i = 0; i < 8; ++i) {
                dropped.push_back(std::make_unique<CIniFile>(options, EReadKind::Settings));
                ASSERT_TRUE(dropped.back()->dropsWrites());
                (*dropped.back())->setValue(QStringLiteral("key"), QStringLiteral("new"));
                (*dropped.back())->setValue(QStringLiteral("stray"), round);
            }
        }
        ASSERT_TRUE(CSafeFile::WriteWhole(path, "[General]\nstack=2\n"));
        {
            CSafeIniFile file(path, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
            file->setValue(QStringLiteral("result"), round);
            ASSERT_TRUE(file.commit()) << qPrintable(file.errorString());
        }
        const QSettings written(path, QSettings::IniFormat);
        EXPECT_EQ(written.allKeys(), (QStringList{QStringLiteral("result"), QStringLiteral("stack")}));
        EXPECT_EQ(written.value(QStringLiteral("result")).toInt(), round);
    }
}

// Only a regular file within its kind's bound is replaced; the refusal names why.
TEST(SafeIniFile, WhatIsNoFileOfTheProgramStays)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    const QString huge = dir.filePath(QStringLiteral("huge.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(VX_ReadBound(EReadKind::Note) + 1));
    }
    const struct {
        QString path;
        QString reason;
    } cases[] = {{fifo, VX_NotRegularFileText()},
                 {huge, VX_SystemErrorText(EFBIG)},
                 {dir.path(), VX_SystemErrorText(EISDIR)},
                 {QString(), VX_SystemErrorText(ENOENT)}};
    for (const auto& c : cases) {
        for (const CSafeIniFile::EKeep keep : {CSafeIniFile::EKeep::OtherKeys, CSafeIniFile::EKeep::Nothing}) {
            CSafeIniFile file(c.path, EReadKind::Note, keep);
            file->setValue(QStringLiteral("key"), 1);
            EXPECT_FALSE(file.commit()) << qPrintable(c.path);
            EXPECT_EQ(file.errorString(), c.reason) << qPrintable(c.path);
            EXPECT_TRUE(file.failureText().startsWith(QDir::toNativeSeparators(c.path) + QStringLiteral(" (")))
                << qPrintable(c.path);
            EXPECT_TRUE(file.failureText().contains(c.reason)) << qPrintable(c.path);
        }
    }
    struct stat st;
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QFileInfo(huge).size(), VX_ReadBound(EReadKind::Note) + 1);
    EXPECT_EQ(WrittenEntries(dir.path()), (QStringList{QStringLiteral("fifo.ini"), QStringLiteral("huge.ini")}));
}

// A limit that stops the writer and the reference at the same byte (a
// process's file size limit) still leaves the file cut off: the read-back
// finds it, and the old file stays.
TEST(SafeIniFile, FileCutOffByALimitIsFound)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.zarnProject"));
    ASSERT_TRUE(CSafeFile::WriteWhole(path, "[General]\nold=1\n"));
    // Limits just after a line's end and inside a line.
    const QByteArray meant = plainlyWritten(40, 1);
    const rlim_t afterLine = rlim_t(meant.indexOf('\n', 600) + 1);
    ASSERT_GT(afterLine, rlim_t(600));
    for (const rlim_t limit : {afterLine, afterLine + 3}) {
        QString why;
        bool committed = true;
        {
            const CFileSizeLimit cut(limit);
            committed = writeChecked(path, 40, 1, &why);
        }
        EXPECT_FALSE(committed) << limit;
        EXPECT_EQ(why, VX_SystemErrorText(EFBIG)) << limit;
        EXPECT_EQ(WrittenBytes(path), QByteArray("[General]\nold=1\n")) << limit;
    }
    EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("1.zarnProject")});
}

class SafeIniFileFaults : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!WriteFaults::Available())
            GTEST_SKIP() << "the failing writes are not built with the sanitizers";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(dir.path().startsWith(drive + QLatin1Char('/')));
        path = dir.filePath(QStringLiteral("SelectivePainter.ini"));
        ASSERT_TRUE(writeChecked(path, 2, 0));
        old = WrittenBytes(path);
        ASSERT_GT(plainlyWritten(kKeys, 1).size(), 20000);
        ASSERT_LT(plainlyWritten(kFewKeys, 1).size(), 1000);
    }
    void TearDown() override { WriteFaults::Disarm(); }

    // Writes `keys` new keys with the given calls failing on the drive of the
    // target and of the settings writer's scratch folder; whether the commit succeeded.
    bool writeArmed(WriteFaults::EMode mode, int k, QString* why,
                    WriteFaults::ECalls calls = WriteFaults::ECalls::DataAndRenames, int keys = kKeys)
    {
        const WriteFaults::CArmed armed(drive, mode, k, calls);
        return writeChecked(path, keys, 1, why);
    }
    // Whether the call `call` (as WriteFaults names it) was one on the target's folder itself (not its
    // writer's scratch folder there).
    bool onTargetsFolder(const QString& call) const
    {
        return call.section(QLatin1Char(' '), 1).startsWith(dir.path() + QLatin1Char('/')) &&
               !inScratch(call, dir.path());
    }

    // Longer than one buffer of QSettings' file, so that it writes in several pieces.
    static constexpr int kKeys = 600;
    // Within one buffer, where QSettings loses the error of the write.
    static constexpr int kFewKeys = 3;
    // The folder of the temporary folders: of the target's (`dir`) and of the
    // scratch folder the settings writer works in.
    const QString drive = QDir::tempPath();
    QTemporaryDir dir;
    QString path;
    QByteArray old;
};

// Each call of the write failing in turn, once (a failing sector) or from
// there on (a full drive), those of the settings writer in its scratch
// folder too: a failed write or rename always fails the commit, which then
// leaves the old file byte for byte and names the reason; a commit that
// succeeds has put the whole new file in place. QSettings alone would commit
// a cut-off file and report no error.
TEST_F(SafeIniFileFaults, EveryFailedCallKeepsTheOldFile)
{
    for (const int keys : {kFewKeys, kKeys}) {
        QString why;
        ASSERT_TRUE(writeArmed(WriteFaults::EMode::Count, 0, &why, WriteFaults::ECalls::DataAndRenames, keys));
        const int calls = WriteFaults::Counted();
        const QByteArray meant = plainlyWritten(keys, 1);
        ASSERT_EQ(WrittenBytes(path), meant);
        ASSERT_TRUE(writeChecked(path, 2, 0));
        // The writer's lock, file and sync, the same for the reference, the own write, sync and rename.
        ASSERT_GE(calls, 8);
        for (const WriteFaults::EMode mode : {WriteFaults::EMode::FailOne, WriteFaults::EMode::FullFrom}) {
            for (int k = 1; k <= calls; ++k) {
                SCOPED_TRACE(testing::Message()
                             << keys << " keys, " << (mode == WriteFaults::EMode::FailOne ? "EIO" : "ENOSPC")
                             << " at call " << k);
                const bool committed = writeArmed(mode, k, &why, WriteFaults::ECalls::DataAndRenames, keys);
                const QString failed = WriteFaults::FirstFailed();
                ASSERT_FALSE(failed.isEmpty());
                // The sync of the folder comes after the rename: the new file is in place, and the
                // words say that its name may not survive a power cut.
                if (failed == QStringLiteral("fsync ") + dir.path()) {
                    EXPECT_TRUE(committed);
                    EXPECT_EQ(why, VX_UnsyncedEntryText(path, mode == WriteFaults::EMode::FailOne ? EIO : ENOSPC));
                    EXPECT_EQ(WrittenBytes(path), meant);
                    ASSERT_TRUE(writeChecked(path, 2, 0));
                    continue;
                }
                if (committed) {
                    // Only a sync of the scratch file whose error QSettings passes over may fail
                    // unseen, or the link the read-back goes through (as on a drive without links,
                    // the comparison remains): the data was written by the program's own writer.
                    EXPECT_EQ(mode, WriteFaults::EMode::FailOne);
                    EXPECT_TRUE(failed.startsWith(QStringLiteral("fdatasync")) ||
                                failed.startsWith(QStringLiteral("link ")))
                        << qPrintable(failed);
                    EXPECT_FALSE(onTargetsFolder(failed)) << qPrintable(failed);
                    EXPECT_EQ(WrittenBytes(path), meant);
                    ASSERT_TRUE(writeChecked(path, 2, 0));
                    continue;
                }
                EXPECT_EQ(WrittenBytes(path), old) << qPrintable(failed);
                if (mode == WriteFaults::EMode::FullFrom)
                    EXPECT_TRUE(reasonIs(why, VX_SystemErrorText(ENOSPC)))
                        << qPrintable(failed) << ": " << qPrintable(why);
                else
                    EXPECT_TRUE(why == VX_SystemErrorText(EIO) || reasonIs(why, VX_IncompleteWriteText()))
                        << qPrintable(failed) << ": " << qPrintable(why);
                EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("SelectivePainter.ini")})
                    << qPrintable(failed);
            }
        }
    }
}

// A write that QSettings believes done but that never reached the file.
TEST_F(SafeIniFileFaults, LostWriteIsFound)
{
    QString why;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        if (writeArmed(WriteFaults::EMode::Lost, k, &why, WriteFaults::ECalls::Data)) {
            // The call was no write, or what was lost was the writer's lock, whose content no one reads.
            EXPECT_TRUE(WriteFaults::Failed() == 0 || WriteFaults::FirstFailed().endsWith(QStringLiteral(".lock")))
                << qPrintable(WriteFaults::FirstFailed());
            ASSERT_TRUE(writeChecked(path, 2, 0));
            continue;
        }
        EXPECT_TRUE(reasonIs(why, VX_IncompleteWriteText())) << qPrintable(why);
        EXPECT_EQ(WrittenBytes(path), old);
    }
}

// A write of the writer's own before the commit (QSettings writes whenever
// the event loop turns after a change, or when a writer syncs) that fails
// unseen: QSettings reads the empty file back and forgets every key. The
// commit still finds that the file lacks them.
TEST_F(SafeIniFileFaults, FailedWriteBeforeTheCommitIsFound)
{
    const auto writeWithOwnSync = [this](WriteFaults::EMode mode, int k) {
        const WriteFaults::CArmed armed(drive, mode, k);
        CSafeIniFile file(path, EReadKind::Project);
        // Few keys: the writer gathers them in its buffer, where it loses the write's error.
        fill(*file, 3, 1);
        file->sync();
        return file.commit();
    };
    ASSERT_TRUE(writeWithOwnSync(WriteFaults::EMode::Count, 0));
    // The writer's own write: the first one on its unnamed file.
    const QStringList calls = WriteFaults::Calls();
    int own = 0;
    while (own < calls.size() &&
           !(calls[own].startsWith(QStringLiteral("write")) && calls[own].endsWith(QStringLiteral("(deleted)"))))
        ++own;
    ASSERT_LT(own, calls.size());
    ASSERT_TRUE(writeChecked(path, 2, 0));
    EXPECT_FALSE(writeWithOwnSync(WriteFaults::EMode::FailOne, own + 1)) << qPrintable(WriteFaults::FirstFailed());
    EXPECT_EQ(WrittenBytes(path), old);
}

// Every call the write makes on the target's drive failing in turn, once (a
// failing sector) or from there on (a full drive), keeping the other keys or
// not. A commit that succeeds had none of its writes, syncs, renames or reads
// fail: a sync whose error the settings writer passes over leaves a file the
// drive may have lost, and a later sync through another descriptor no longer
// sees that error. A commit that fails gives the system's reason, never that
// of an incomplete file, and leaves the old file as it was.
TEST_F(SafeIniFileFaults, EveryFailureOnTheTargetsDriveGivesTheSystemsReason)
{
    // A key the writer does not set, which only EKeep::OtherKeys carries over.
    const QByteArray kept = old + "\n[Other]\nkept=1\n";
    for (const CSafeIniFile::EKeep keep : {CSafeIniFile::EKeep::Nothing, CSafeIniFile::EKeep::OtherKeys}) {
        const auto write = [&](WriteFaults::EMode mode, int k, QString* why, int* error, bool links = true) {
            std::optional<WriteFaults::CNoLinks> noLinks;
            if (!links)
                noLinks.emplace();
            EXPECT_TRUE(CSafeFile::WriteWhole(path, kept));
            const WriteFaults::CArmed armed(dir.path(), mode, k, WriteFaults::ECalls::Everything);
            CSafeIniFile file(path, EReadKind::Project, keep);
            fill(*file, kFewKeys, 1);
            const bool committed = file.commit();
            *why = file.errorString();
            *error = file.error();
            return committed;
        };
        QString why;
        int error = 0;
        ASSERT_TRUE(write(WriteFaults::EMode::Count, 0, &why, &error)) << qPrintable(why);
        const int calls = WriteFaults::Counted();
        const QByteArray meant = WrittenBytes(path);
        ASSERT_EQ(meant.contains("kept=1"), keep == CSafeIniFile::EKeep::OtherKeys);
        // A drive without links takes the same file.
        ASSERT_TRUE(write(WriteFaults::EMode::Count, 0, &why, &error, false)) << qPrintable(why);
        ASSERT_EQ(WrittenBytes(path), meant);
        // At least the write, its sync and the rename.
        ASSERT_GE(calls, 3);
        for (const WriteFaults::EMode mode : {WriteFaults::EMode::FailOne, WriteFaults::EMode::FullFrom}) {
            for (int k = 1; k <= calls; ++k) {
                SCOPED_TRACE(testing::Message()
                             << (keep == CSafeIniFile::EKeep::Nothing ? "new keys" : "other keys kept") << ", "
                             << (mode == WriteFaults::EMode::FailOne ? "EIO" : "ENOSPC") << " at call " << k);
                const bool committed = write(mode, k, &why, &error);
                const QString failed = WriteFaults::FirstFailed();
                ASSERT_FALSE(failed.isEmpty()) << calls << "\n"
                                               << qPrintable(WriteFaults::Calls().join(QLatin1Char('\n')));
                const QString function = failed.section(QLatin1Char(' '), 0, 0);
                // A drive that refuses a removal leaves the temporary file or the settings
                // writer's scratch folder whose removal it refused: only those may stay
                // (the next start clears them), nothing else.
                const auto onlyRefusedTemporariesStay = [&] {
                    const QStringList refused = WriteFaults::Calls().mid(k - 1);
                    for (const QString& entry : WrittenEntries(dir.path())) {
                        if (entry == QLatin1String("SelectivePainter.ini"))
                            continue;
                        const bool removalRefused = refused.contains(QStringLiteral("unlink ") + dir.filePath(entry)) ||
                                                    refused.contains(QStringLiteral("unlinkat ") + dir.filePath(entry));
                        EXPECT_TRUE(removalRefused && entry.contains(QStringLiteral(".zotmp-")))
                            << qPrintable(failed) << ": " << qPrintable(entry);
                        QDir(dir.filePath(entry)).removeRecursively();
                        QFile::remove(dir.filePath(entry));
                    }
                };
                if (committed) {
                    // Only the removal of something left over may fail unseen, a read or a
                    // removal the writer asks again (a drive that refuses once), or a call of
                    // the settings writer in its scratch folder whose failure it passes over
                    // (its file is then checked, and the target written by the program's own
                    // writer).
                    EXPECT_TRUE(function == QLatin1String("unlink") || function == QLatin1String("unlinkat") ||
                                function == QLatin1String("rmdir") ||
                                (mode == WriteFaults::EMode::FailOne && function.contains(QLatin1String("read"))) ||
                                inScratch(failed, dir.path()))
                        << qPrintable(failed);
                    EXPECT_EQ(WrittenBytes(path), meant);
                    onlyRefusedTemporariesStay();
                    continue;
                }
                const int expected =
                    mode == WriteFaults::EMode::FailOne || function.contains(QLatin1String("read")) ? EIO : ENOSPC;
                // The settings writer in its scratch folder (beside the target, on its
                // drive) passes over a failure that happens once: its file is then found
                // incomplete there, and the folder is named.
                // (A full drive stands in here for one whose reads fail too.)
                if (inScratch(failed, dir.path())) {
                    EXPECT_TRUE(why == VX_SystemErrorText(EIO) ||
                                (mode == WriteFaults::EMode::FullFrom && why == VX_SystemErrorText(ENOSPC)) ||
                                (mode == WriteFaults::EMode::FailOne && reasonIs(why, VX_IncompleteWriteText())))
                        << qPrintable(failed) << ": " << qPrintable(why);
                } else {
                    EXPECT_EQ(error, expected) << qPrintable(failed) << ": " << qPrintable(why);
                    EXPECT_EQ(why, VX_SystemErrorText(expected)) << qPrintable(failed);
                }
                EXPECT_EQ(WrittenBytes(path), kept) << qPrintable(failed);
                onlyRefusedTemporariesStay();
            }
        }
    }
}

// The other keys of a file the drive fails to read would be missing from the
// new file: a read refused once is asked again and the keys stay; refused
// again, the write fails with the drive's reason, and nothing is written.
TEST_F(SafeIniFileFaults, FailedReadOfTheOtherKeysFailsTheWrite)
{
    const QByteArray kept = old + "\n[Other]\nkept=1\n";
    struct SCase {
        const char* name;
        WriteFaults::EMode mode;
        int times;
        bool committed;
    };
    const SCase cases[] = {
        {"refused once", WriteFaults::EMode::FailOne, 1, true},
        {"refused twice", WriteFaults::EMode::FailOne, 2, false},
        {"refused from there on", WriteFaults::EMode::FullFrom, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CSafeFile::WriteWhole(path, kept));
        {
            const WriteFaults::CArmed armed(dir.path(), c.mode, 1, WriteFaults::ECalls::Everything, c.times);
            CSafeIniFile file(path, EReadKind::Project, CSafeIniFile::EKeep::OtherKeys);
            fill(*file, kFewKeys, 1);
            EXPECT_EQ(file.commit(), c.committed) << qPrintable(file.errorString());
            if (!c.committed) {
                EXPECT_EQ(file.error(), EIO);
                EXPECT_EQ(file.errorString(), VX_SystemErrorText(EIO));
            }
        }
        EXPECT_TRUE(WriteFaults::FirstFailed().startsWith(QLatin1String("read ")) ||
                    WriteFaults::FirstFailed().startsWith(QLatin1String("pread")))
            << qPrintable(WriteFaults::FirstFailed());
        if (c.committed) {
            const QByteArray written = WrittenBytes(path);
            EXPECT_TRUE(written.contains("kept=1")) << written.constData();
        } else {
            // Nothing but the read, and the one asking again, was asked of the drive.
            EXPECT_EQ(WriteFaults::Counted(), 2) << qPrintable(WriteFaults::Calls().join(QLatin1Char('\n')));
            EXPECT_EQ(WrittenBytes(path), kept);
        }
        EXPECT_EQ(WrittenEntries(dir.path()), QStringList{QStringLiteral("SelectivePainter.ini")});
    }
}

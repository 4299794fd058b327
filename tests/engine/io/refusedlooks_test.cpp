// A drive that refuses a look or a read once is asked again; refused twice,
// the settings writer fails with the drive's reason and never writes a file
// without the keys it was to keep, and the reader never takes the defaults
// for the file's keys. Every look and read of one write (or read) fails in
// turn, once and twice, with EIO and with EINTR (which is no refusal).
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include "driveseams.h"
#include "writefaults.h"
#include "writtenfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

namespace
{
const QByteArray kUsers = "[General]\nlocale=fr_FR\nmine=7\n\n[Window]\nwidth=1280\n";

// Every entry below `folder`, at any depth, hidden ones too.
QStringList treeOf(const QString& folder)
{
    QStringList entries;
    QStringList names;
    if (VX_ReadFolderAt(folder, &names) != 0)
        return entries;
    names.sort();
    for (const QString& name : std::as_const(names)) {
        entries << name;
        for (const QString& inner : treeOf(folder + QLatin1Char('/') + name))
            entries << name + QLatin1Char('/') + inner;
    }
    return entries;
}

// Which failure a sweep gives: the looks of one kind or the reads, the error, how many in a row.
struct SRefusal {
    const char* name;
    bool reads;
    int error;
    int times;
};
const SRefusal kRefusals[] = {
    {"a look refused once", false, EIO, 1},        {"a look refused twice", false, EIO, 2},
    {"a look gone stale twice", false, ESTALE, 2}, {"a look interrupted twice", false, EINTR, 2},
    {"a read refused once", true, EIO, 1},         {"a read refused twice", true, EIO, 2},
    {"a read interrupted twice", true, EINTR, 2},
};

// Runs `act` with nothing failing to count the calls under `folder`, then
// once with each of them failing as `refusal` says; `check` sees each run.
// `prepare` lays out the files before each run, unseen by the seams.
void sweep(const QString& folder, const SRefusal& refusal, const std::function<void()>& prepare,
           const std::function<void()>& act, const std::function<void(int k)>& check)
{
    int calls = 0;
    QStringList seen;
    prepare();
    if (refusal.reads) {
        const WriteFaults::CArmed counting(folder, WriteFaults::EMode::Count, 0, WriteFaults::ECalls::Reads);
        act();
        calls = WriteFaults::Counted();
        seen = WriteFaults::Calls();
    } else {
        const DriveSeams::CFailingLooks counting(folder, 0, 0, 1, DriveSeams::EveryLook);
        act();
        calls = DriveSeams::LooksCounted();
        seen = DriveSeams::Looks();
    }
    // A write may read nothing; every act looks.
    if (calls == 0) {
        ASSERT_TRUE(refusal.reads);
        return;
    }
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE(testing::Message() << refusal.name << " at call " << k << " of " << calls << ": "
                                        << qPrintable(seen.value(k - 1)));
        prepare();
        if (refusal.reads) {
            const WriteFaults::CArmed failing(
                folder, refusal.error == EINTR ? WriteFaults::EMode::Interrupt : WriteFaults::EMode::FailOne, k,
                WriteFaults::ECalls::Reads, refusal.times);
            act();
        } else {
            const DriveSeams::CFailingLooks failing(folder, k, refusal.error, refusal.times, DriveSeams::EveryLook);
            act();
        }
        check(k);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

class RefusedLooks : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (!DriveSeams::Available() || !WriteFaults::Available())
            GTEST_SKIP() << "the seams are not built with the sanitizers";
        ASSERT_TRUE(drive.isValid());
        user = drive.filePath(QStringLiteral("Zarn Orvella 2"));
        ASSERT_TRUE(QDir().mkpath(user));
        target = user + QStringLiteral("/language.ini");
        // The user's file may be a link to one elsewhere: the link stays, its target is written.
        stored = target;
        if (GetParam()) {
            ASSERT_TRUE(QDir().mkpath(drive.filePath(QStringLiteral("real"))));
            stored = drive.filePath(QStringLiteral("real/language.ini"));
            ASSERT_TRUE(QFile::link(QStringLiteral("../real/language.ini"), target));
        }
    }
    void TearDown() override
    {
        // Nothing of the writer's is left beside the file.
        if (!HasFailure() && DriveSeams::Available()) {
            EXPECT_EQ(WrittenEntries(user), QStringList{QStringLiteral("language.ini")});
        }
    }

    QTemporaryDir drive;
    QString user, target, stored;
};
} // namespace

// The options window's language: the locale set, every other key of the
// user's file kept. A write that cannot keep them fails and leaves the file.
TEST_P(RefusedLooks, TheSettingsWriterNeverWritesWithoutTheOtherKeys)
{
    for (const SRefusal& refusal : kRefusals) {
        bool committed = false;
        QString why;
        const auto prepare = [&] { ASSERT_TRUE(CSafeFile::WriteWhole(stored, kUsers)); };
        const auto act = [&] {
            CSafeIniFile file(target, EReadKind::Settings, CSafeIniFile::EKeep::OtherKeys);
            file->setValue(QStringLiteral("locale"), QStringLiteral("de_DE"));
            committed = file.commit();
            why = file.errorString();
        };
        sweep(drive.path(), refusal, prepare, act, [&](int) {
            EXPECT_EQ(QFileInfo(target).isSymLink(), GetParam());
            const QByteArray written = WrittenBytes(stored);
            // Asked again, a single refusal and any interruption let the write through.
            if (refusal.times == 1 || refusal.error == EINTR) {
                EXPECT_TRUE(committed) << qPrintable(why);
            }
            if (committed) {
                const QSettings back(stored, QSettings::IniFormat);
                EXPECT_EQ(back.value(QStringLiteral("locale")).toString(), QStringLiteral("de_DE"));
                EXPECT_EQ(back.value(QStringLiteral("mine")).toInt(), 7) << written.constData();
                EXPECT_EQ(back.value(QStringLiteral("Window/width")).toInt(), 1280) << written.constData();
            } else {
                EXPECT_EQ(why.toStdString(), VX_SystemErrorText(refusal.error).toStdString());
                EXPECT_EQ(written, kUsers);
            }
        });
        if (HasFatalFailure())
            return;
    }
}

// The writer of whole files (notes, the painting's records, the project's
// side files): a file written through a link stays a link whose target
// holds the new bytes, or, where the drive kept refusing, the write fails
// with its reason and both stay as they were.
TEST_P(RefusedLooks, TheFileWriterNeverTakesARefusedLookForAnAnswer)
{
    for (const SRefusal& refusal : kRefusals) {
        bool written = false;
        QString why;
        const auto prepare = [&] { ASSERT_TRUE(CSafeFile::WriteWhole(stored, kUsers)); };
        const auto act = [&] { written = CSafeFile::WriteWhole(target, "[General]\nlocale=de_DE\n", &why); };
        sweep(drive.path(), refusal, prepare, act, [&](int) {
            EXPECT_EQ(QFileInfo(target).isSymLink(), GetParam());
            if (refusal.times == 1 || refusal.error == EINTR) {
                EXPECT_TRUE(written) << qPrintable(why);
            }
            if (written) {
                EXPECT_EQ(WrittenBytes(stored), QByteArray("[General]\nlocale=de_DE\n"));
            } else {
                EXPECT_EQ(why.toStdString(), VX_SystemErrorText(refusal.error).toStdString());
                EXPECT_EQ(WrittenBytes(stored), kUsers);
            }
        });
        if (HasFatalFailure())
            return;
    }
}

// The reader of a settings file, a project's note or painting record: a read
// refused once is asked again; refused twice, the reader says so with the
// drive's error instead of giving the defaults as the file's keys.
TEST_P(RefusedLooks, TheSettingsReaderNeverTakesTheDefaultsForTheKeys)
{
    for (const SRefusal& refusal : kRefusals) {
        ASSERT_TRUE(CSafeFile::WriteWhole(stored, kUsers));
        int error = 0;
        QString mine;
        bool dropsWrites = false;
        const auto act = [&] {
            const CIniFile ini(target, EReadKind::Settings);
            error = ini.error();
            dropsWrites = ini.dropsWrites();
            mine = ini->value(QStringLiteral("mine")).toString();
        };
        sweep(
            drive.path(), refusal, [] {}, act,
            [&](int) {
                if (refusal.times == 1 || refusal.error == EINTR) {
                    EXPECT_EQ(error, 0);
                }
                if (error == 0) {
                    EXPECT_EQ(mine, QStringLiteral("7"));
                } else {
                    EXPECT_TRUE(dropsWrites && (error == refusal.error)) << error;
                }
            });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(WrittenBytes(stored), kUsers);
    }
}

INSTANTIATE_TEST_SUITE_P(File, RefusedLooks, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Linked") : std::string("Plain");
                         });

// The removal of a settings writer's scratch folder that the drive refuses
// is asked again; one it still refuses leaves the folder for a later
// removal, which takes it as soon as the drive lets it go.
TEST(RefusedScratch, AScratchFolderTheDriveHoldsOnToGoesLater)
{
    if (!DriveSeams::Available() || !WriteFaults::Available())
        GTEST_SKIP() << "the seams are not built with the sanitizers";
    QTemporaryDir drive;
    const QString folder = drive.filePath(QStringLiteral("1.zarndata/SelectivePainter"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + QStringLiteral("/SelectivePainter.ini");
    const auto write = [&] {
        CSafeIniFile file(target, EReadKind::Painting, CSafeIniFile::EKeep::OtherKeys);
        file->setValue(QStringLiteral("Version"), 3);
        return file.commit();
    };
    struct SCase {
        const char* name;
        bool folderRead; // the read of the folder's entries, else the removals
        int times;
        bool left;
    };
    const SCase cases[] = {
        {"its read refused once", true, 1, false},
        {"its read refused twice", true, 2, true},
        {"a removal refused once", false, 1, false},
        {"a removal refused twice", false, 2, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scratch = [&] {
            QStringList found;
            for (const QString& entry : treeOf(drive.path()))
                if (entry.contains(QStringLiteral(".zotmp-")))
                    found << entry;
            return found;
        };
        {
            std::optional<DriveSeams::CFailingLooks> looks;
            std::optional<WriteFaults::CArmed> removals;
            // The writer's reads of its folder: the first of the removal's.
            if (c.folderRead)
                looks.emplace(drive.path(), 0, EIO, c.times, DriveSeams::ReadFolder);
            else
                removals.emplace(drive.path(), WriteFaults::EMode::Count, 0, WriteFaults::ECalls::All);
            ASSERT_TRUE(write());
            const int calls = c.folderRead ? DriveSeams::LooksCounted() : WriteFaults::Counted();
            ASSERT_GT(calls, 0);
            looks.reset();
            removals.reset();
            // Those calls come last: they are the removal's.
            if (c.folderRead)
                looks.emplace(drive.path(), calls, EIO, c.times, DriveSeams::ReadFolder);
            else
                removals.emplace(drive.path(), WriteFaults::EMode::FailOne, calls, WriteFaults::ECalls::All, c.times);
            ASSERT_TRUE(write());
        }
        EXPECT_EQ(!scratch().isEmpty(), c.left) << qPrintable(scratch().join(QLatin1Char(' ')));
        // The next removal of leftovers, at the next open or write, takes it.
        CSafeFile::RemoveStaleTemporariesIn(folder);
        EXPECT_EQ(scratch(), QStringList());
        const QSettings back(target, QSettings::IniFormat);
        EXPECT_EQ(back.value(QStringLiteral("Version")).toInt(), 3);
    }
}

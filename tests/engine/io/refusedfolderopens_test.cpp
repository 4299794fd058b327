// A folder opened to work in it (the settings writer's scratch folder, a
// folder held for a save, a folder synced after a rename) is asked once more
// when the drive refuses the open, as a look is; refused twice, what needed
// it fails with the drive's reason. A write whose rename has taken place is
// never told as not written: only its folder's sync failed, and it says so.
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "io/VX_safeinifile.h"

#include "driveseams.h"
#include "writtenfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace refusedfolderopens
{
const QByteArray kStored = "[General]\nlocale=fr_FR\nmine=7\n";

// The path of a look as the seams list it ("<function> <path>").
QString lookedPath(const QString& look) { return look.mid(look.indexOf(QLatin1Char(' ')) + 1); }

// Where the refused open lies: the folder the seam is set on (the drive or
// the user's folder), and which of the opens under it is refused (the first
// or the last that `isTheOpen` takes).
struct SPlace {
    const char* name;
    bool seamOnUser;
    bool last;
    std::function<bool(const QString& path, const QString& user)> isTheOpen;
};

// What one run did: whether it went through, the system error and the words it gives.
struct SOutcome {
    bool done = false;
    int error = 0;
    QString words;
};
} // namespace refusedfolderopens

using namespace refusedfolderopens;

class RefusedFolderOpens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!DriveSeams::Available())
            GTEST_SKIP() << "the seams are not built with the sanitizers";
        ASSERT_TRUE(drive.isValid());
        user = drive.filePath(QStringLiteral("Zarn Orvella 2"));
        ASSERT_TRUE(QDir().mkpath(user));
        target = user + QStringLiteral("/language.ini");
    }

    // The options' language written as the options window writes it.
    SOutcome writeLanguage() const
    {
        CSafeIniFile file(target, EReadKind::Note, CSafeIniFile::EKeep::OtherKeys);
        file->setValue(QStringLiteral("locale"), QStringLiteral("de_DE"));
        SOutcome outcome;
        outcome.done = file.commit();
        outcome.error = outcome.done ? file.unsyncedError() : file.error();
        outcome.words = outcome.done ? file.unsyncedText() : file.errorString();
        return outcome;
    }
    SOutcome holdUser() const
    {
        const CFolderAnchor anchor(user);
        SOutcome outcome;
        outcome.done = anchor.held();
        outcome.error = anchor.error();
        return outcome;
    }

    // The number (from 1) of the open `place` stands for among the folder opens under its seam's folder.
    int openNumber(const SPlace& place, const std::function<SOutcome()>& act)
    {
        QStringList looks;
        {
            const DriveSeams::CFailingLooks counting(place.seamOnUser ? user : drive.path(), 0, 0, 1,
                                                     DriveSeams::FolderOpen);
            const SOutcome outcome = act();
            EXPECT_TRUE(outcome.done) << qPrintable(outcome.words);
            looks = DriveSeams::Looks();
        }
        for (qsizetype n = 0; n < looks.size(); ++n) {
            const qsizetype i = place.last ? looks.size() - 1 - n : n;
            if (place.isTheOpen(lookedPath(looks[i]), user))
                return int(i + 1);
        }
        ADD_FAILURE() << place.name << " not among the opens:\n" << qPrintable(looks.join(QLatin1Char('\n')));
        return 0;
    }

    QTemporaryDir drive;
    QString user, target;
};

// Each open refused once (by a failing drive, a stale network handle, a
// drive whose driver lost its device) goes through; refused twice, the
// scratch folder's and the held folder's fail with the drive's reason, and
// the write whose folder's sync could not be opened is told as replaced.
TEST_F(RefusedFolderOpens, AFolderOpenIsAskedAgainAndRefusedTwiceGivesTheReason)
{
    const auto isUser = [](const QString& path, const QString& user) { return path == user; };
    const SPlace scratch{"the scratch folder's open", true, false, [](const QString& path, const QString&) {
                             return QFileInfo(path).fileName().contains(QStringLiteral(".zotmp-"));
                         }};
    const SPlace anchor{"the held folder's open", false, false, isUser};
    // After the rename, the last the write makes of its folder.
    const SPlace sync{"the open of the folder's sync", false, true, isUser};
    const struct {
        const SPlace& place;
        bool writes;
    } places[] = {{scratch, true}, {anchor, false}, {sync, true}};
    for (const auto& p : places) {
        const auto act = [&] { return p.writes ? writeLanguage() : holdUser(); };
        for (const int error : {EIO, ESTALE, ENOTCONN}) {
            for (const int times : {1, 2}) {
                SCOPED_TRACE(testing::Message() << p.place.name << ", " << qPrintable(VX_SystemErrorText(error))
                                                << ", refused " << times << " time(s)");
                ASSERT_TRUE(CSafeFile::WriteWhole(target, kStored));
                const int k = openNumber(p.place, act);
                ASSERT_GT(k, 0);
                ASSERT_TRUE(CSafeFile::WriteWhole(target, kStored));
                SOutcome outcome;
                {
                    const DriveSeams::CFailingLooks refusing(p.place.seamOnUser ? user : drive.path(), k, error, times,
                                                             DriveSeams::FolderOpen);
                    outcome = act();
                }
                const QSettings back(target, QSettings::IniFormat);
                const bool replaced = back.value(QStringLiteral("locale")).toString() == QStringLiteral("de_DE");
                // Nothing of the writer's is left beside the file.
                EXPECT_EQ(WrittenEntries(user), QStringList{QStringLiteral("language.ini")});
                if (times == 1) {
                    EXPECT_TRUE(outcome.done) << qPrintable(outcome.words);
                    EXPECT_EQ(outcome.error, 0);
                    EXPECT_TRUE(outcome.words.isEmpty()) << qPrintable(outcome.words);
                    EXPECT_EQ(replaced, p.writes);
                    EXPECT_EQ(back.value(QStringLiteral("mine")).toInt(), 7);
                } else if (&p.place == &sync) {
                    // The file is in place, the other keys kept: the words say that only its name may not be
                    // on the disk yet.
                    EXPECT_TRUE(outcome.done);
                    EXPECT_EQ(outcome.error, error);
                    EXPECT_EQ(outcome.words, VX_UnsyncedEntryText(target, error));
                    EXPECT_TRUE(replaced);
                    EXPECT_EQ(back.value(QStringLiteral("mine")).toInt(), 7);
                } else {
                    EXPECT_FALSE(outcome.done);
                    EXPECT_EQ(outcome.error, error);
                    if (p.writes) {
                        EXPECT_EQ(outcome.words, VX_SystemErrorText(error));
                    }
                    EXPECT_EQ(WrittenBytes(target), kStored);
                }
            }
        }
    }
}

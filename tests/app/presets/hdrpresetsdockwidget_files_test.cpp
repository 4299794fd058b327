// The preset file operations on fixture folders: names of new user presets,
// copy, rename, search tag, delete, save, reset and move, with their dialogs
// answered, and what a failed file step leaves behind.
#include "driveseams.h"
#include "hdrexposurelabel.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "io/VX_safefile.h"
#include "postprocessing.h"
#include "presetdialoghelpers.h"
#include "presetfixtures.h"
#include "refusalrows.h"
#include "testregistry.h"
#include "windowtesthelpers.h"

#include <QDateTime>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <memory>

namespace
{
// A copy stopped at its rename, before or after it, as a kill would stop it.
struct SKilled {
};
bool g_killAfter = false;
int g_renames = 0;
// When set, only the renames onto this name count (the writers' own renames of their temporary files do not).
QString g_killOnto;
void killAtRename(const QString&, const QString& to, bool renamed)
{
    if (!g_killOnto.isEmpty() && to != g_killOnto)
        return;
    ++g_renames;
    if (renamed == g_killAfter)
        throw SKilled{};
}
} // namespace

class HDRPresetFilesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresetFolders> m_folders;

    QString user(const QString& name = QString()) const { return m_folders->User(name); }
    QString system(const QString& name) const { return m_folders->System(name); }
    static QString name(const QString& path) { return QFileInfo(path).fileName(); }

    // Two system presets (natural, color) and two user presets.
    void writeLibrary()
    {
        QVERIFY(WritePresetWithKernels(system("brovapp_v2_a.ini"), "Sys A", "natural", {"k1", "k2"}));
        QVERIFY(WritePresetWithKernels(system("brovapp_v2_b.ini"), "Sys B", "color", {"k3"}));
        QVERIFY(WritePresetWithKernels(user("brovapp_vu_000000.ini"), "U0", "user", {"u0"}, 100));
        QVERIFY(WritePresetWithKernels(user("brovapp_vu_000001.ini"), "U1", "user", {"u1a", "u1b"}, 200));
    }

    // Copies the second tile's preset as "Neu" in a dock of its own, its box
    // answered with "Ok" (its text into `report`); the tiles the copy added.
    static qsizetype copyAsNew(QString* report)
    {
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        const qsizetype before = dock.m_vecPresetGroupBoxes.size();
        QPointer<QTimer> poll = AnswerBox(QStringLiteral("Ok"), report);
        dock.copyPresetClicked(dock.m_vecPresetGroupBoxes[1], QStringLiteral("Neu"));
        StopPoll(poll);
        return dock.m_vecPresetGroupBoxes.size() - before;
    }

private slots:
    void init()
    {
        m_folders = std::make_unique<PresetFolders>();
        QVERIFY(WritePresetWithKernels(system("brovapp_v2_0.ini"), "base", "natural", {"k0"}));
    }
    void cleanup() { m_folders.reset(); }

    void newNamesFollowTheHighestWellFormedNumberAndAreFree_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QStringList{} << QStringList{} << "brovapp_vu_000000.ini";
        QTest::newRow("other names only") << QStringList{"options.ini", "temp.ini", "brovapp_v2_x.ini"}
                                          << QStringList{"Addons"} << "brovapp_vu_000000.ini";
        QTest::newRow("gap kept") << QStringList{"brovapp_vu_000000.ini", "brovapp_vu_000007.ini"} << QStringList{}
                                  << "brovapp_vu_000008.ini";
        // Sorting last, the letters would give number 1, which is taken.
        QTest::newRow("letters") << QStringList{"brovapp_vu_000000.ini", "brovapp_vu_000001.ini", "brovapp_vu_abc.ini"}
                                 << QStringList{} << "brovapp_vu_000002.ini";
        // Sorting first among equals, a seven-digit name is skipped; its number is probed past.
        QTest::newRow("seven digits") << QStringList{"brovapp_vu_0000001.ini", "brovapp_vu_000000.ini"} << QStringList{}
                                      << "brovapp_vu_000001.ini";
        QTest::newRow("name held by a folder")
            << QStringList{"brovapp_vu_000004.ini"} << QStringList{"brovapp_vu_000005.ini"} << "brovapp_vu_000006.ini";
    }
    void newNamesFollowTheHighestWellFormedNumberAndAreFree()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        for (const QString& f : files)
            QVERIFY(WriteBytes(user(f), "x"));
        for (const QString& f : folders)
            QVERIFY(QDir().mkpath(user(f)));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        const QString path = dock.createNewPresetFilePath();
        QCOMPARE(path, user(expected));
        QVERIFY(!QFileInfo::exists(path));
        // Nothing is written: the next call gives the same name.
        QCOMPARE(dock.createNewPresetFilePath(), path);
    }

    // The next free number is looked for with the drive asked again where it
    // refuses: a name it still refuses to show is not known to be free and is
    // not handed out.
    void aNameTheDriveRefusesToShowIsNotHandedOut_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("expected");
        QTest::newRow("refused once") << EIO << 1 << "brovapp_vu_000002.ini";
        QTest::newRow("interrupted three times") << EINTR << 3 << "brovapp_vu_000002.ini";
        QTest::newRow("refused twice") << EIO << 2 << "";
    }
    void aNameTheDriveRefusesToShowIsNotHandedOut()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, error);
        QFETCH(int, times);
        QFETCH(QString, expected);
        QVERIFY(WriteBytes(user("brovapp_vu_000000.ini"), "x"));
        // Held by a folder, the next number is not listed but taken.
        QVERIFY(QDir().mkpath(user("brovapp_vu_000001.ini")));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        // The first look at the taken name, in a search the drive answers.
        int first = 0;
        {
            const DriveSeams::CFailingLooks counting(user().chopped(1), 0, 0);
            QCOMPARE(dock.createNewPresetFilePath(), user("brovapp_vu_000002.ini"));
            const QStringList looks = DriveSeams::Looks();
            for (int i = 0; i < looks.size() && first == 0; ++i)
                if (looks[i].endsWith(QLatin1Char(' ') + user("brovapp_vu_000001.ini")))
                    first = i + 1;
        }
        QVERIFY(first > 0);
        QString path;
        {
            const DriveSeams::CFailingLooks failing(user().chopped(1), first, error, times);
            path = dock.createNewPresetFilePath();
        }
        QCOMPARE(path, expected.isEmpty() ? QString() : user(expected));
    }

    void copyOfASystemPresetIsANewUserPresetFromMemory()
    {
        writeLibrary();
        const QByteArray sourceBytes = ReadBytes(system("brovapp_v2_a.ini"));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        const int before = int(dock.m_vecPresetGroupBoxes.size());
        HDRPresetGroupBox* source = dock.m_vecPresetGroupBoxes[1];
        QCOMPARE(source->m_pPostProcessing->m_strDisplayName, QStringLiteral("Sys A"));
        // An unsaved change travels with the copy.
        source->m_pPostProcessing->m_vecOperators.pop_back();

        const uint32_t earliest = uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
        QString proposal;
        QPointer<QTimer> poll = AnswerInput(&proposal, QString());
        source->copyClicked();
        StopPoll(poll);
        QCOMPARE(proposal, QStringLiteral("Sys A (Kopie)"));

        QCOMPARE(int(dock.m_vecPresetGroupBoxes.size()), before + 1);
        HDRPresetGroupBox* copy = dock.m_vecPresetGroupBoxes.last();
        QCOMPARE(copy->m_pPostProcessing->m_strSettingsPath, user("brovapp_vu_000002.ini"));
        QVERIFY(copy->m_bUserPreset && copy->m_bEditable && !copy->m_bLoadFailed);
        QCOMPARE(copy->m_pPostProcessing->m_strDisplayName, QStringLiteral("Sys A (Kopie)"));
        QCOMPARE(copy->m_pPostProcessing->m_strCategory, QStringLiteral("user"));
        QCOMPARE(Kernels(*copy->m_pPostProcessing), QStringList{"k1"});
        QVERIFY(copy->m_pPostProcessing->m_uiTimeStamp >= earliest);
        QCOMPARE(source->m_pPostProcessing->m_uiTimeStamp, copy->m_pPostProcessing->m_uiTimeStamp);
        QVERIFY(copy->IsLabelHighlighted() && copy->m_pPostProcessing->m_bForceRecalculation);
        QCOMPARE(ReadBytes(system("brovapp_v2_a.ini")), sourceBytes);
        QVERIFY(!QFileInfo::exists(user("temp.ini")));

        // Cancelling asks and changes nothing.
        poll = AnswerInput(nullptr, std::nullopt);
        source->copyClicked();
        StopPoll(poll);
        QCOMPARE(int(dock.m_vecPresetGroupBoxes.size()), before + 1);
    }

    // Wherever a copy is stopped, the next start finds no user preset that
    // carries the source's name or category: the copy is there whole or not at all.
    void aCopyKilledAtItsRenameIsWholeOrAbsent()
    {
        writeLibrary();
        for (bool after : {false, true}) {
            const QString target = user("brovapp_vu_000002.ini");
            QFile::remove(target);
            {
                HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
                g_killAfter = after;
                g_renames = 0;
                g_killOnto = target;
                CSafeFile::SetRenameHook(killAtRename);
                bool killed = false;
                try {
                    dock.copyPresetClicked(dock.m_vecPresetGroupBoxes[1], QStringLiteral("Neu"));
                } catch (const SKilled&) {
                    killed = true;
                }
                CSafeFile::SetRenameHook(nullptr);
                g_killOnto.clear();
                QVERIFY2(killed, "the copy made no rename");
                // One rename puts the finished copy in place.
                QCOMPARE(g_renames, after ? 2 : 1);
            }
            QCOMPARE(QFileInfo::exists(target), after);
            const auto fresh = NewPresetsDock();
            int copies = 0;
            for (HDRPresetGroupBox* tile : fresh->m_vecPresetGroupBoxes) {
                const CPostProcessing* p = tile->m_pPostProcessing;
                if (!tile->m_bUserPreset)
                    continue;
                QCOMPARE(p->m_strCategory, QStringLiteral("user"));
                if (p->m_strSettingsPath == target) {
                    ++copies;
                    QCOMPARE(p->m_strDisplayName, QStringLiteral("Neu"));
                    QCOMPARE(Kernels(*p), QStringList({"k1", "k2"}));
                }
            }
            QCOMPARE(copies, after ? 1 : 0);
        }
    }

    // A copy is renamed onto its new name only while nothing is there. With
    // the drive refusing the looks at that name once the copy is written (and
    // another file appearing under it meanwhile, or not): asked again, the
    // drive shows what is there, and the copy goes on or is refused as for any
    // taken name; refused still, the copy fails with the drive's reason. What
    // lies under the name is never written over.
    void aCopyLooksAtItsNewNameUntilTheDriveAnswers_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("times");
        QTest::newRow("free, refused once") << false << EIO << 1;
        QTest::newRow("free, refused twice") << false << EIO << 2;
        QTest::newRow("taken, refused once") << true << EIO << 1;
        QTest::newRow("taken, interrupted three times") << true << EINTR << 3;
        QTest::newRow("taken, refused twice") << true << EIO << 2;
        QTest::newRow("taken, stale for good") << true << ESTALE << INT_MAX;
    }
    void aCopyLooksAtItsNewNameUntilTheDriveAnswers()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(bool, taken);
        QFETCH(int, error);
        QFETCH(int, times);
        writeLibrary();
        const QString folder = user().chopped(1);
        const QString temp = user("temp.ini");
        const QString target = user("brovapp_vu_000002.ini");
        const QByteArray other = "[General]\nDisplayName=\"Elsewhere\"\n";
        // Once the copy lies whole under its temporary name: the other file
        // appears, and the looks are counted (k = 0) or refused from the k-th on.
        const auto copy = [&](int k, int refusal, QString* report) {
            const auto stop = qScopeGuard([] { DriveSeams::StopFailingLooks(); });
            const DriveSeams::CHooked arming(folder, [&](const QString& call, const QString& path, bool after) {
                if (after && call.startsWith(QLatin1String("rename")) && path == temp) {
                    if (taken)
                        WriteBytes(target, other);
                    DriveSeams::FailLooks(folder, k, refusal, times);
                }
                return 0;
            });
            return copyAsNew(report);
        };
        // The first look at the new name after the copy was written, in a copy the drive answers.
        int first = 0;
        {
            QString report;
            copy(0, 0, &report);
            const QStringList looks = DriveSeams::Looks();
            for (int i = 0; i < looks.size() && first == 0; ++i)
                if (looks[i].endsWith(QLatin1Char(' ') + target))
                    first = i + 1;
            QVERIFY(QFile::remove(target));
        }
        QVERIFY(first > 0);

        QString report;
        const qsizetype added = copy(first, error, &report);
        const bool answered = error == EINTR || times == 1;
        const QString unchanged = QStringLiteral("Die Datei \"%1\" konnte nicht geändert werden.");
        if (taken) {
            QCOMPARE(ReadBytes(target), other);
            QCOMPARE(added, 0);
        } else if (answered) {
            QCOMPARE(added, 1);
            QCOMPARE(QSettings(target, QSettings::IniFormat).value("DisplayName").toString(), QStringLiteral("Neu"));
        } else {
            QVERIFY(!QFileInfo::exists(target));
            QCOMPARE(added, 0);
        }
        if (taken || !answered)
            QCOMPARE(report, unchanged.arg(answered ? target : VX_FileFailureText(target, VX_SystemErrorText(error))));
        else
            QCOMPARE(report, QString());
        QVERIFY(!QFileInfo::exists(temp));
    }

    // The copy's look at its scratch file refused once is asked again and the
    // copy made; refused twice, its box names the scratch file and the
    // drive's reason, and no tile is added.
    void aCopyWhoseScratchFileTheDriveRefusesToShow_data() { RefusalRows::AddTimes(); }
    void aCopyWhoseScratchFileTheDriveRefusesToShow()
    {
        if (!DriveSeams::Available())
            QSKIP("the seams are not built with the sanitizers");
        QFETCH(int, times);
        writeLibrary();
        const QString folder = user().chopped(1);
        const QString temp = user("temp.ini");
        const auto copy = [&](int k, QString* report) {
            const DriveSeams::CFailingLooks failing(folder, k, EIO, times);
            return copyAsNew(report);
        };
        // The first look at the scratch file, in a copy the drive answers.
        int first = 0;
        {
            QString report;
            QCOMPARE(copy(0, &report), qsizetype(1));
            first = RefusalRows::FirstCallOn(DriveSeams::Looks(), temp);
            QVERIFY(QFile::remove(user("brovapp_vu_000002.ini")));
        }
        QVERIFY(first > 0);
        QString report;
        const qsizetype added = copy(first, &report);
        if (times == 1) {
            QCOMPARE(added, qsizetype(1));
            QCOMPARE(report, QString());
        } else {
            QCOMPARE(added, qsizetype(0));
            QCOMPARE(report, QStringLiteral("Die Datei \"%1\" konnte nicht geändert werden.")
                                 .arg(VX_FileFailureText(temp, VX_SystemErrorText(EIO))));
            QVERIFY(!QFileInfo::exists(user("brovapp_vu_000002.ini")));
        }
    }

    void aCopyThatCannotBeWrittenIsReportedAndAddsNoTile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("scratch name held by a folder") << "temp.ini";
        QTest::newRow("user folder is a file") << "";
        QTest::newRow("read-only user folder") << "read-only";
    }
    void aCopyThatCannotBeWrittenIsReportedAndAddsNoTile()
    {
        QFETCH(QString, obstacle);
        writeLibrary();
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        const qsizetype before = dock.m_vecPresetGroupBoxes.size();
        HDRPresetGroupBox* source = dock.m_vecPresetGroupBoxes[1];
        const uint32_t stamp = source->m_pPostProcessing->m_uiTimeStamp;
        if (obstacle == "read-only") {
            QFile folder(user());
            QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            // The superuser writes anyway.
            if (WriteBytes(user("probe"), "x")) {
                QFile::remove(user("probe"));
                folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("permissions do not hold for this user");
            }
        } else if (obstacle.isEmpty()) {
            QVERIFY(QDir(user()).removeRecursively());
            QVERIFY(WriteBytes(user().chopped(1), "not a folder"));
        } else {
            QVERIFY(QDir().mkpath(user(obstacle)));
        }
        const QStringList files = QDir(user()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        QString report;
        QPointer<QTimer> boxPoll;
        // The report follows the name dialog.
        QPointer<QTimer> poll =
            AnswerInput(nullptr, QStringLiteral("Neu"), [&] { boxPoll = AnswerBox(QStringLiteral("Ok"), &report); });
        source->copyClicked();
        StopPoll(poll);
        StopPoll(boxPoll);
        QVERIFY2(report.contains(QStringLiteral("konnte nicht")), qPrintable(report));
        QCOMPARE(dock.m_vecPresetGroupBoxes.size(), before);
        QCOMPARE(source->m_pPostProcessing->m_uiTimeStamp, stamp);
        QCOMPARE(QDir(user()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        QFile(user()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void renameTagSaveAndResetWriteTheUserPreset()
    {
        writeLibrary();
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        HDRPresetGroupBox* tile = dock.m_vecPresetGroupBoxes[3];
        const QString path = user("brovapp_vu_000000.ini");
        QCOMPARE(tile->m_pPostProcessing->m_strSettingsPath, path);

        QString proposal;
        tile->EnableButtons();
        QPointer<QTimer> poll = AnswerInput(&proposal, QStringLiteral("Abend"));
        tile->renameClicked();
        StopPoll(poll);
        QCOMPARE(proposal, QStringLiteral("U0"));
        QCOMPARE(tile->title(), QStringLiteral("user Abend"));
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("DisplayName").toString(), QStringLiteral("Abend"));
        QVERIFY(!tile->m_pResetButton->isEnabled() && !tile->m_pSaveButton->isEnabled());

        poll = AnswerInput(nullptr, QStringLiteral("Stadt Nacht"));
        tile->tagClicked();
        StopPoll(poll);
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("SearchTag").toString(), QStringLiteral("Stadt Nacht"));
        QVERIFY(dock.m_slSearchTags.contains(QStringLiteral("Stadt Nacht")));
        QVERIFY(dock.m_slSearchTags.contains(QStringLiteral("Nacht")));

        // An edit in memory, saved: the file holds it and the marks go.
        tile->m_pPostProcessing->m_vecOperators.push_back(tile->m_pPostProcessing->m_vecOperators.front());
        tile->EnableButtons();
        tile->saveClicked();
        QVERIFY(!tile->m_pResetButton->isEnabled());
        CPostProcessing reread;
        reread.SetSettingsPath(path);
        reread.FromSettings();
        QCOMPARE(Kernels(reread), QStringList({"u0", "u0"}));

        // An edit in memory, reset: "Nein" keeps it, "Ja" reads the file again.
        tile->m_pPostProcessing->m_vecOperators.clear();
        tile->EnableButtons();
        poll = AnswerBox(QStringLiteral("Nein"));
        tile->reloadButtonClicked();
        StopPoll(poll);
        QVERIFY(tile->m_pPostProcessing->m_vecOperators.empty() && tile->m_pResetButton->isEnabled());
        poll = AnswerBox(QStringLiteral("Ja"));
        tile->reloadButtonClicked();
        StopPoll(poll);
        QCOMPARE(Kernels(*tile->m_pPostProcessing), QStringList({"u0", "u0"}));
        QVERIFY(!tile->m_pResetButton->isEnabled() && tile->IsLabelHighlighted());

        // A file that turned into something else is not read, and its preset not applied.
        QVERIFY(WriteBytes(path, QByteArray("TimeStamp=1\0\x01", 14)));
        QSignalSpy applied(tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));
        tile->reloadClicked(true, false);
        QVERIFY(tile->m_bLoadFailed);
        QCOMPARE(applied.count(), 0);
        QCOMPARE(Kernels(*tile->m_pPostProcessing), QStringList({"u0", "u0"}));
    }

    void deletingTheOnlyUserPresetInTheUserViewShowsAll()
    {
        QVERIFY(WritePresetWithKernels(user("brovapp_vu_000003.ini"), "Only", "user", {"k"}, 5));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        HDRPresetGroupBox* tile = dock.m_vecPresetGroupBoxes.last();
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, tile->m_pPostProcessing->m_strSettingsPath));
        dock.SelectFilterButton(1);
        QVERIFY(dock.IsFilterButtonChecked(1));

        QString question;
        QPointer<QTimer> poll = AnswerBox(QStringLiteral("Nein"), &question);
        tile->deleteClicked();
        StopPoll(poll);
        QCOMPARE(question, QStringLiteral("Soll die Voreinstellung \"Only\" wirklich gelöscht werden?"));
        QVERIFY(QFileInfo::exists(user("brovapp_vu_000003.ini")));

        poll = AnswerBox(QStringLiteral("Ja"));
        tile->deleteClicked();
        StopPoll(poll);
        QVERIFY(!QFileInfo::exists(user("brovapp_vu_000003.ini")));
        QCOMPARE(dock.m_vecPresetGroupBoxes.size(), 1);
        QVERIFY(dock.IsFilterButtonChecked(0) && !dock.IsFilterButtonChecked(1));
        QVERIFY(!HDRPresetGroupBox::IsInFavouritesList(user("brovapp_vu_000003.ini")));
    }

    void onlyTheUsersOwnPresetFilesAreDeleted()
    {
        // A bundle file whose name happens to hold "_vu_" counts as a user tile.
        QVERIFY(WritePresetWithKernels(system("brovapp_v2_vu_x.ini"), "Bundle", "natural", {"k"}));
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        HDRPresetGroupBox* tile = dock.m_vecPresetGroupBoxes.last();
        QVERIFY(tile->m_bUserPreset);
        const qsizetype before = dock.m_vecPresetGroupBoxes.size();
        QString report;
        QPointer<QTimer> boxPoll;
        QPointer<QTimer> poll =
            AnswerBox(QStringLiteral("Ja"), nullptr, [&] { boxPoll = AnswerBox(QStringLiteral("Ok"), &report); });
        tile->deleteClicked();
        StopPoll(poll);
        StopPoll(boxPoll);
        QVERIFY(QFileInfo::exists(system("brovapp_v2_vu_x.ini")));
        QCOMPARE(dock.m_vecPresetGroupBoxes.size(), before);
        QVERIFY(!report.isEmpty());
    }

    void moveExchangesTheFilesOfTwoUserPresetsOnly()
    {
        writeLibrary();
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        const auto names = [&dock] {
            QStringList list;
            for (HDRPresetGroupBox* t : dock.m_vecPresetGroupBoxes)
                list << t->m_pPostProcessing->m_strDisplayName;
            return list;
        };
        const QStringList start{"base", "Sys A", "Sys B", "U0", "U1"};
        QCOMPARE(names(), start);
        HDRPresetGroupBox* u0 = dock.m_vecPresetGroupBoxes[3];
        HDRPresetGroupBox* u1 = dock.m_vecPresetGroupBoxes[4];

        // No earlier user preset, the last one down, a system preset: nothing moves.
        u0->moveUpClicked();
        u1->moveDownClicked();
        dock.m_vecPresetGroupBoxes[1]->moveDownClicked();
        QCOMPARE(names(), start);

        u1->moveUpClicked();
        QCOMPARE(names(), QStringList({"base", "Sys A", "Sys B", "U1", "U0"}));
        QCOMPARE(u1->m_pPostProcessing->m_strSettingsPath, user("brovapp_vu_000000.ini"));
        QCOMPARE(u0->m_pPostProcessing->m_strSettingsPath, user("brovapp_vu_000001.ini"));
        QCOMPARE(QSettings(user("brovapp_vu_000000.ini"), QSettings::IniFormat).value("DisplayName").toString(),
                 QStringLiteral("U1"));
        QCOMPARE(QSettings(user("brovapp_vu_000001.ini"), QSettings::IniFormat).value("DisplayName").toString(),
                 QStringLiteral("U0"));

        // The next start lists them in the new order.
        HDRPresetsDockWidget again(QStringLiteral("Voreinstellungen"), nullptr);
        QCOMPARE(again.m_vecPresetGroupBoxes[3]->m_pPostProcessing->m_strDisplayName, QStringLiteral("U1"));
    }
};

ZO_REGISTER_TEST(HDRPresetFilesTest)
#include "hdrpresetsdockwidget_files_test.moc"

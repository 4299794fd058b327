// The profile row on disk: scanning both folders, the list and its order,
// user file names, adding, renaming, deleting, saving on closing, and
// folders holding broken profiles.
#include "rawmodulehomefixture.h"

#include "../faults/filesizelimit.h"
#include "GUI_ComboBox.h"
#include "GUI_PushButton.h"
#include "io/VX_boundedread.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <algorithm>

// Each test starts with a loaded series and an initialised panel. It then puts profile files into
// the user and camera folders, scans again, and compares three things: the list shown, the files
// on disk, and the messages, questions and inputs recorded by the base fixture. Scan, Select and
// ContextMenu drive the panel as a user would. The answers for its dialogs, m_strInput and m_bYes,
// must be set before the call that opens the dialog.
class RawModuleProfilePanel : public RawModuleHome
{
protected:
    void SetUp() override
    {
        RawModuleHome::SetUp();
        LoadSeries(1);
        {
            // The values usable for the series are the ones profile files hold.
            CaptureLog quiet;
            m_pPanel->Init();
            m_pPanel->Update(true);
        }
        // The camera's profile name serves the tests twice, as the text of its list entry and,
        // with ".prf" added, as its file name in the camera folder.
        m_strCamera = m_pSeries->GetProfileName(true);
    }

    // Reads the folders again through Init and returns what was printed meanwhile. Tests call it
    // after changing files, so that the list follows the disk, and search the text for refused
    // files.
    std::string Scan()
    {
        CaptureLog log;
        Profiles()->Init();
        return log.Text();
    }

    // An ASSERT in a helper ends only the helper, so a test goes on after a failed wait here, with
    // the failure recorded. Waiting for idle lets the checks that follow see the settled
    // selection.
    void Select(const QString& text)
    {
        CaptureLog quiet;
        Profiles()->GetList()->setCurrentIndex(EntryOf(text));
        ASSERT_TRUE(WaitIdle());
    }

    // Opens the entry's context menu and takes the action with that number (-1: none).
    QList<bool> ContextMenu(const QString& text, int choose)
    {
        QList<bool> enabled;
        // The hook is handed the finished menu and returns the action to take. It captures by
        // reference, so the enabled states land in the list returned below, in menu order.
        PC::sm_fnMenu = [&](QMenu* menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                enabled << a->isEnabled();
                // The tests below use number 1 to rename and 2 to delete. With -1 nothing matches,
                // the hook returns null, and the call only reports which actions are enabled.
                if (a->data().toInt() == choose)
                    chosen = a;
            }
            return chosen;
        };
        CaptureLog quiet;
        Profiles()->OnProfileContextMenu(EntryOf(text), QPoint(100, 100));
        WaitIdle();
        return enabled;
    }

    QString m_strCamera;
};

TEST_F(RawModuleProfilePanel, UserProfilesComeFirstSortedWithoutRegardToCase)
{
    // The file numbers run against the names: UserProfile0 is "beta" and UserProfile1 is "Alpha",
    // so an order taken from the file names would fail. Among the cameras, a case-sensitive sort
    // would put "Zeta" before "gamma".
    WriteProfile("UserProfile0", 1, "beta");
    WriteProfile("UserProfile1", 1, "Alpha");
    WriteProfile("Zeta_Cam", 0, "Zeta");
    WriteProfile("gamma_cam", 0, "gamma");
    Scan();
    // The camera's own name comes from the series, so its place among the other two is worked out
    // here by the same lower-case comparison.
    QStringList cameras{"Zeta", "gamma", m_strCamera};
    std::sort(cameras.begin(), cameras.end(),
              [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
    EXPECT_EQ(ListTexts(), QStringList({"Alpha", "beta", "-"}) + cameras);
    // The five are two user and three camera profiles; the separator "-" is an entry of the list
    // but is not counted.
    EXPECT_EQ(Profiles()->GetCountLabel()->text(), "Profile (5):");
    EXPECT_EQ(Profiles()->GetList()->currentIndex(), -1) << "nothing selected after a scan";
    EXPECT_TRUE(QFile::exists(CameraDir() + "/" + m_strCamera + ".prf"));

    // With nothing selected the profile buttons are off, adding is not.
    m_pDialog->UpdateControls();
    EXPECT_FALSE(Profiles()->GetSaveButton()->isEnabled());
    EXPECT_FALSE(Profiles()->GetResetToProfileButton()->isEnabled());
    EXPECT_FALSE(Profiles()->GetResetToDefaultsButton()->isEnabled());
    EXPECT_FALSE(Profiles()->GetAutoProfileButton()->isEnabled());
    EXPECT_TRUE(Profiles()->GetAddButton()->isEnabled());

    ASSERT_TRUE(QFile::remove(UserDir() + "/UserProfile0.prf"));
    ASSERT_TRUE(QFile::remove(UserDir() + "/UserProfile1.prf"));
    Scan();
    EXPECT_EQ(ListTexts(), cameras) << "no separator without user profiles";
}

TEST_F(RawModuleProfilePanel, NewUserProfileTakesTheLowestFreeNumberAndTheDefaults)
{
    // Numbers 0 and 2 are taken, so the gap at 1 must be filled before 3 is used.
    WriteProfile("UserProfile0", 1, "Null");
    WriteProfile("UserProfile2", 1, "Zwei");
    Scan();
    EXPECT_EQ(Profiles()->GetNextUserFilename(), "UserProfile1.prf");
    Select(m_strCamera);
    // The edit makes the record differ from the defaults, so the comparison at the end can tell
    // which of the two the new profile was filled from.
    Record().SetValue(SRawModuleData::eEXPOSE_EV, 0.9f);

    m_strInput = "Neu";
    {
        CaptureLog quiet;
        Profiles()->OnAddUserProfile();
    }
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(m_Inputs, QStringList{"User Profil hinzufügen|Mein Profil"});
    const QString file = UserDir() + "/UserProfile1.prf";
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(ReadProfile(file).strName, "Neu");
    EXPECT_EQ(Profiles()->GetList()->currentText(), "Neu");
    EXPECT_TRUE(Record().AreSettingsEqual(m_pPanel->GetDefaultData()))
        << "the new profile holds the defaults, not the values being edited";
    // With 0, 1 and 2 now in use, the next free number is 3.
    EXPECT_EQ(Profiles()->GetNextUserFilename(), "UserProfile3.prf");
}

TEST_F(RawModuleProfilePanel, AllUserNumbersTakenReportsAndAddsNothing)
{
    // Takes each number from 0 to iMAX_USER_PROFILES - 1, which leaves no file name to offer.
    // GetNextUserFilename tells this with an empty string.
    for (int n = 0; n < PC::iMAX_USER_PROFILES; ++n)
        WriteProfile(QString("UserProfile%1").arg(n), 1, QString("P%1").arg(n));
    Scan();
    EXPECT_TRUE(Profiles()->GetNextUserFilename().isEmpty());
    CaptureLog quiet;
    Profiles()->OnAddUserProfile();
    EXPECT_EQ(m_Informations, QStringList{"Es können keine weiteren User Profile hinzugefügt werden."});
    EXPECT_TRUE(m_Inputs.isEmpty()) << "no name is asked for";
    // The one beyond the maximum is the camera's own profile; the separator is not among the
    // profiles.
    EXPECT_EQ(Profiles()->GetProfiles().size(), PC::iMAX_USER_PROFILES + 1);
}

TEST_F(RawModuleProfilePanel, RenameKeepsFileAndIdentityAndTheCurrentEntry)
{
    // The value 0.7 is there to show that a rename rewrites only the name; it is read back from
    // the file below.
    WriteProfile("UserProfile0", 1, "Mitte", 0.7f);
    WriteProfile("UserProfile1", 1, "Nord");
    Scan();
    // Another entry than the renamed one is made current, because the list is sorted again after a
    // rename and the selection must stay on the same profile.
    Select("Nord");
    m_strInput = "Anfang";
    const QList<bool> enabled = ContextMenu("Mitte", 1);
    EXPECT_EQ(enabled, QList<bool>({true, true, true}));
    EXPECT_EQ(m_Inputs, QStringList{"Profil umbennen|Mitte"});
    const SRawModuleData stored = ReadProfile(UserDir() + "/UserProfile0.prf");
    EXPECT_EQ(stored.strName, "Anfang");
    EXPECT_FLOAT_EQ(stored.GetValue(SRawModuleData::eEXPOSE_EV), 0.7f) << "the stored values stay";
    EXPECT_EQ(ListTexts().mid(0, 2), QStringList({"Anfang", "Nord"})) << "sorted by the new name";
    EXPECT_EQ(Profiles()->GetList()->currentText(), "Nord") << "the current entry stays current";
    // A profile is identified by its file's base name and its kind, 1 for the user folder and 0
    // for the camera folder. The shown name is no part of that, so the old key still finds the
    // renamed profile.
    const int renamed = Profiles()->FindProfile({"UserProfile0", 1});
    ASSERT_GE(renamed, 0);
    EXPECT_EQ(Profiles()->GetProfiles()[renamed].GetName(), "Anfang");

    // The current entry can be renamed, not chosen again or deleted.
    EXPECT_EQ(ContextMenu("Nord", -1), QList<bool>({false, true, false}));
}

TEST_F(RawModuleProfilePanel, EmptyNamesAreRefused)
{
    WriteProfile("UserProfile0", 1, "Alt");
    Scan();
    // The empty answer serves both dialogs: first for adding, which would have created
    // UserProfile1 since 0 is taken, then for renaming, which must leave "Alt" in the file.
    m_strInput = "";
    {
        CaptureLog quiet;
        Profiles()->OnAddUserProfile();
    }
    EXPECT_FALSE(QFile::exists(UserDir() + "/UserProfile1.prf"));
    ContextMenu("Alt", 1);
    EXPECT_EQ(ReadProfile(UserDir() + "/UserProfile0.prf").strName, "Alt");
    EXPECT_EQ(m_Informations.size(), 2) << "each refusal is reported";
    EXPECT_EQ(ListTexts().first(), "Alt");
}

TEST_F(RawModuleProfilePanel, DeleteAsksAndRemovesOnlyOnYes)
{
    WriteProfile("UserProfile0", 1, "Weg");
    Scan();
    Select(m_strCamera);
    const QString file = UserDir() + "/UserProfile0.prf";
    // The same menu action runs twice, first answered with no and then with yes, so only the
    // answer can account for the file staying or going.
    m_bYes = false;
    ContextMenu("Weg", 2);
    EXPECT_EQ(m_Questions, QStringList{"Profil löschen|Soll das Profil wirklich gelöscht werden?"});
    EXPECT_TRUE(QFile::exists(file));
    m_bYes = true;
    ContextMenu("Weg", 2);
    EXPECT_FALSE(QFile::exists(file));
    // With the last user profile gone the separator goes too, leaving the camera's entry alone.
    EXPECT_EQ(ListTexts(), QStringList{m_strCamera});
    EXPECT_EQ(Profiles()->GetList()->currentText(), m_strCamera) << "the current profile stays selected";
}

TEST_F(RawModuleProfilePanel, ClosingQuestionWritesOnYesOnly)
{
    Scan();
    Select(m_strCamera);
    const QString file = CameraDir() + "/" + m_strCamera + ".prf";
    // The value on disk is noted before the edit, so that answering no can be shown to leave the
    // file as it was.
    const float before = ReadProfile(file).GetValue(SRawModuleData::eEXPOSE_EV);
    Record().SetValue(SRawModuleData::eEXPOSE_EV, 0.85f);
    // Changing the record alone does not refresh the buttons here; Update compares and enables
    // saving and resetting once the values differ from the profile.
    m_pDialog->Update(0);
    EXPECT_TRUE(Profiles()->GetSaveButton()->isEnabled());
    EXPECT_TRUE(Profiles()->GetResetToProfileButton()->isEnabled());

    m_bYes = false;
    m_pDialog->reject();
    EXPECT_EQ(m_Questions, QStringList{"Profil speichern|Soll das Profil gespeichert werden?"});
    EXPECT_FLOAT_EQ(ReadProfile(file).GetValue(SRawModuleData::eEXPOSE_EV), before);

    // The edit is still unsaved after the first refusal, so closing again asks again, and this
    // time 0.85 must reach the file.
    m_bYes = true;
    m_pDialog->reject();
    EXPECT_FLOAT_EQ(ReadProfile(file).GetValue(SRawModuleData::eEXPOSE_EV), 0.85f);
    m_pDialog->Update(0);
    EXPECT_FALSE(Profiles()->GetSaveButton()->isEnabled()) << "the profile now holds the edited values";
    // Cleared so that the check below sees only what the third closing asks.
    m_Questions.clear();
    m_pDialog->reject();
    EXPECT_TRUE(m_Questions.isEmpty()) << "nothing to ask when nothing differs";
}

TEST_F(RawModuleProfilePanel, BrokenProfilesAreSkippedAndNoneIsLost)
{
    WriteProfile("UserProfile0", 1, "Gut");
    // The content is that of a good profile; only the file name differs from the one it was
    // written for.
    ASSERT_TRUE(QFile::copy(UserDir() + "/UserProfile0.prf", UserDir() + "/Kopie.prf")) << "hash of another name";
    // Written as a camera profile and then moved, so the kind inside the file does not agree with
    // the folder it lies in.
    WriteProfile("UserProfile1", 0, "FalscherOrdner");
    QFile::rename(CameraDir() + "/UserProfile1.prf", UserDir() + "/UserProfile1.prf");
    QFile empty(UserDir() + "/UserProfile2.prf");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile junk(CameraDir() + "/Junk.prf");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 4 << 20 is 4194304 bytes of one repeated value, a large file without any profile structure.
    const QByteArray noise(4 << 20, '\x9c');
    ASSERT_EQ(junk.write(noise), noise.size());
    junk.close();
    ASSERT_TRUE(QDir().mkpath(CameraDir() + "/Ordner.prf"));

    const std::string log = Scan();
    for (const char* name : {"Kopie.prf", "UserProfile1.prf", "UserProfile2.prf", "Junk.prf"})
        EXPECT_NE(log.find(std::string("Profile isn't valid: ") + name), std::string::npos) << name;
    EXPECT_EQ(log.find("Ordner.prf"), std::string::npos) << "folders are not profiles";
    EXPECT_EQ(ListTexts(), QStringList({"Gut", "-", m_strCamera}));
    // Skipping a profile must not delete it: the refused files are still in the user folder after
    // the scan.
    for (const char* path : {"/Kopie.prf", "/UserProfile1.prf", "/UserProfile2.prf"})
        EXPECT_TRUE(QFile::exists(UserDir() + path)) << path;
    EXPECT_EQ(Profiles()->GetNextUserFilename(), "UserProfile1.prf") << "an invalid file keeps no number";
}

// Each profile folder is walked within a bound of its own: files each within
// a profile's length but more in all than a photographer keeps are not all
// read, the walk says so, and no file it may have left unread is written
// over, neither as the next user profile nor as the camera's own.
TEST_F(RawModuleProfilePanel, FoldersAreReadWithinABoundAndNothingUnreadIsWrittenOver)
{
    Scan();
    const QString camera = CameraDir() + "/" + m_strCamera + ".prf";
    // Yields an empty array when the file can't be opened, which the assertion below turns into a
    // failure instead of comparing nothing with nothing later.
    const QByteArray stored = [&] {
        QFile f(camera);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(stored.isEmpty());
    const qint64 length = PC::iMAX_PROFILE_FILE_SIZE;
    // The division rounds down, so one more file always passes the bound. A bound of ten and a
    // half lengths, for example, gives 11 files.
    const int files = int(VX_WalkBound(EWalkKind::Profiles).bytes / quint64(length)) + 1;
    for (const QString& folder : {UserDir(), CameraDir()}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < files; ++i) {
            QFile f(folder + QStringLiteral("/UserProfile%1.prf").arg(i));
            // Resizing gives the file its full length without writing contents, so each file is at
            // the permitted size yet holds no valid profile.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(length));
        }
    }

    const std::string log = Scan();
    size_t refused = 0;
    // Counts the refusals; starting again at at + 1 keeps the same match from being found twice.
    // Fewer than 2 * files means some were never read.
    for (size_t at = log.find("Profile isn't valid: "); at != std::string::npos;
         at = log.find("Profile isn't valid: ", at + 1))
        ++refused;
    EXPECT_LT(refused, size_t(2 * files));
    for (const QString& folder : {UserDir(), CameraDir()})
        EXPECT_NE(log.find((folder + " holds more than").toStdString()), std::string::npos) << log;
    const QString next = Profiles()->GetNextUserFilename();
    // An empty name would fail here as well, because the path would then be the user folder
    // itself, which exists.
    EXPECT_FALSE(QFileInfo::exists(UserDir() + "/" + next)) << next.toStdString();
    QFile f(camera);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), stored);
}

TEST_F(RawModuleProfilePanel, WriteAndRemoveFailuresAreReportedAndTheListStaysAsOnDisk)
{
    WriteProfile("UserProfile0", 1, "Bleibt");
    Scan();
    Select(m_strCamera);
    // The profile's file replaced behind the panel's back by a folder that cannot be removed as a file.
    const QString file = UserDir() + "/UserProfile0.prf";
    ASSERT_TRUE(QFile::remove(file));
    // Creates the folder under the profile's file name with another folder inside it, so the
    // deletion fails and the entry has to stay listed.
    ASSERT_TRUE(QDir().mkpath(file + "/inhalt"));
    m_bYes = true;
    ContextMenu("Bleibt", 2);
    EXPECT_EQ(m_Informations.size(), 1);
    EXPECT_EQ(ListTexts().first(), "Bleibt");

    // A file already removed behind the panel's back leaves the list without a report.
    WriteProfile("UserProfile1", 1, "Verschwunden");
    Scan();
    Select(m_strCamera);
    ASSERT_TRUE(QFile::remove(UserDir() + "/UserProfile1.prf"));
    ContextMenu("Verschwunden", 2);
    // Still one, the report from the failed deletion above: a profile whose file is already gone
    // needs no message.
    EXPECT_EQ(m_Informations.size(), 1);
    EXPECT_EQ(EntryOf("Verschwunden"), -1);

    // A user folder that is a file: nothing can be written into it.
    ASSERT_TRUE(QDir(UserDir()).removeRecursively());
    QFile blocker(UserDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Scan();
    // Taken after the scan, with the user folder already blocked, so the comparison shows only
    // what the failed adding does to the list.
    const QStringList before = ListTexts();
    {
        CaptureLog quiet;
        Profiles()->OnAddUserProfile();
    }
    EXPECT_EQ(m_Informations.size(), 2);
    EXPECT_EQ(ListTexts(), before) << "a profile that could not be written is not listed";
}

// A profile that cannot be written is told with its file and the reason, not
// only on the console: a write the drive stops part way, and a file in the
// place of the profiles' folder. The file on disk stays as it was.
TEST_F(RawModuleProfilePanel, WritesThatFailAreToldWithTheReason)
{
    WriteProfile("UserProfile0", 1, "Bleibt");
    Scan();
    Select(m_strCamera);
    const QString file = UserDir() + "/UserProfile0.prf";
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray stored = bytes(file);
    ASSERT_FALSE(stored.isEmpty());
    m_strInput = "Neu";
    {
        // No file of this process may grow beyond a few bytes: the write stops part way.
        const CFileSizeLimit cut(100);
        ContextMenu("Bleibt", 1);
    }
    ASSERT_EQ(m_Informations.size(), 1);
    EXPECT_EQ(m_Informations[0].toStdString(),
              ("Das Profil \"" + file + " (die Datei ist zu groß)\" konnte nicht gespeichert werden.").toStdString());
    // The write was cut off, yet the old bytes are all there, and the list below still shows the
    // old name.
    EXPECT_EQ(bytes(file), stored);
    EXPECT_EQ(ListTexts().first(), "Bleibt");

    ASSERT_TRUE(QDir(UserDir()).removeRecursively());
    QFile blocker(UserDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Scan();
    {
        CaptureLog quiet;
        Profiles()->OnAddUserProfile();
    }
    ASSERT_EQ(m_Informations.size(), 2);
    // No user profile is left, so the refused file is number 0. The message names the full path
    // and the reason, here that the folder's place is taken by a file.
    EXPECT_EQ(m_Informations[1].toStdString(),
              ("Das Profil \"" + UserDir() +
               "/UserProfile0.prf (ein Teil des Pfads ist kein Ordner)\" konnte nicht gespeichert werden.")
                  .toStdString());
}

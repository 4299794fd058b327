/*
 * Reads the saved profiles from two folders, offers them in one combo box and hands the chosen
 * record to the dialog. Init fills m_vProfiles, then SetupProfileList rebuilds the combo box from
 * it; each entry carries an identity with which FindProfile leads back to the record. Selecting an
 * entry copies its record into m_CurrentProfile and emits SigProfileDataSet. The edited values
 * live in the module behind g_pRawModule and are compared with that copy or stored over it.
 * Adding, renaming and deleting touch the disk first, then m_vProfiles, then the list.
 */
#include "rawmoduleprofilecontrols.h"
#include "logcategories.h"

#include "GUI_ComboBox.h"
#include "GUI_Functions.h"
#include "GUI_PushButton.h"
#include "crawmodule.h"
#include "exposureseries.h"
#include "hdrdialogs.h"
#include "io/VX_boundedread.h"
#include "io/VX_folderanchor.h"
#include "io/VX_safefile.h"
#include "rawmodulecontrol.h"
#include "rawmodulecontrols.h"
#include "rawmodulelabel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <string_view>

// Stops the build when the salt's length changes; another text of eight characters would still
// pass, although it alters the hashes just as much.
static_assert(std::string_view(CRawModuleProfileControls::pcFILENAME_SALT).size() == 8);

// The hooks are static, so one that is set serves all instances and stays in force until it is
// replaced.
std::function<bool(const QString&, const QString&)> CRawModuleProfileControls::sm_fnQuery;
std::function<bool(const QString&, const QString&, QString&)> CRawModuleProfileControls::sm_fnInput;
std::function<void(const QString&)> CRawModuleProfileControls::sm_fnInformation;
std::function<QAction*(QMenu*, const QPoint&)> CRawModuleProfileControls::sm_fnMenu;

namespace
{
using SPair = QPair<QString, QString>;

// Gives the address of the record the module's GetData refers to, not a copy; null when there is
// no module, so callers test it first.
const SRawModuleData* DialogData() { return g_pRawModule ? &g_pRawModule->GetData() : nullptr; }

// Falls back to a default-constructed record while there is no module or the module has no
// controls. The result is a value of its own that callers may alter.
SRawModuleData DefaultData()
{
    const CRawModuleControls* controls = g_pRawModule ? g_pRawModule->GetControls() : nullptr;
    return controls ? controls->GetDefaultData() : SRawModuleData();
}

GUI::CPushButton* MakeButton(QWidget* parent, const char* icon, const QString& tooltip)
{
    auto* button = new GUI::CPushButton(parent, false);
    button->setFixedSize(30, 30);
    // The empty QIcon is the fallback: a name the theme lacks gives a button without a picture.
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setToolTip(RawModuleTooltip(tooltip));
    return button;
}

// One of these stands at each end of the row and can grow, which keeps the controls between them
// when the row is wide.
QSpacerItem* MakeSpacer() { return new QSpacerItem(10, 30, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }
} // namespace

// The name is hashed without its folder, and case counts: "A.prf" and "a.prf" give different
// hashes. Init hashes the name found on disk while the code that makes profiles hashes
// GetFullFilename, so both must yield the same text or a new profile fails at the next scan.
QString CRawModuleProfileControls::HashFilename(const QString& fileName)
{
    const QByteArray text = (fileName + QLatin1String(pcFILENAME_SALT)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}

// Names that differ only in case count as equal, and the stable sort of the caller then keeps them
// in scan order. The comparison goes by character code, not by language, so a name starting with
// "ä" comes after one starting with "z".
bool CRawModuleProfileControls::qSortComperator(const SPair& a, const SPair& b)
{
    return a.first.toLower() < b.first.toLower();
}

// Builds the row and connects its signals but reads no profile; the combo box stays empty until
// Init runs.
CRawModuleProfileControls::CRawModuleProfileControls(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pMainLayout = new QVBoxLayout(this);
    GUI::AdjustLayout(m_pMainLayout);
    QMargins margins = m_pMainLayout->contentsMargins();
    // Takes 7 pixels off without going negative: a margin of 10 becomes 3, one of 5 becomes 0.
    margins.setTop(std::max(margins.top() - 7, 0));
    margins.setBottom(std::max(margins.bottom() - 7, 0));
    m_pMainLayout->setContentsMargins(margins);
    auto* row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pMainLayout->addLayout(row);

    row->addItem(MakeSpacer());
    m_pAddButton = MakeButton(this, "RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addWidget(m_pAddButton);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pCountLabel = new QLabel(this);
    row->addWidget(m_pCountLabel);
    row->addSpacing(GUI::AdjustWidth(15));
    m_pResetToDefaultsButton = MakeButton(this, "RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    // This reset goes straight to the module and does not pass through this class. The connection
    // is made only here, so the module has to exist when the row is built.
    if (g_pRawModule)
        connect(m_pResetToDefaultsButton, &QPushButton::clicked, g_pRawModule, &CRawModule::OnResetToDefaults);
    row->addWidget(m_pResetToDefaultsButton);
    m_pResetToProfileButton = MakeButton(this, "RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    row->addWidget(m_pResetToProfileButton);

    m_pProfileList = new GUI::CComboBox(this, true);
    m_pProfileList->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window List Of Profiles")));
    // The size follows the contents only until the first show, so a longer name added later does
    // not widen the box.
    m_pProfileList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileList->setMaxVisibleItems(30);
    // This signal also fires when code changes the index, so setCurrentIndex loads a profile just
    // as a click does, unless signals are blocked.
    connect(m_pProfileList, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileList, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
    row->addWidget(m_pProfileList);

    m_pSaveButton = MakeButton(this, "RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addWidget(m_pSaveButton);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pAutoProfileButton = MakeButton(this, "AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addWidget(m_pAutoProfileButton);
    row->addItem(MakeSpacer());
}

// ---------------------------------------------------------------- asking

bool CRawModuleProfileControls::Ask(const QString& strTitle, const QString& strText)
{
    if (sm_fnQuery)
        return sm_fnQuery(strTitle, strText);
    return GUI::SecurityQuery(this, strTitle, strText, tr("Ja"), tr("Nein"), true, true);
}

// False means cancelled, and the dialog path then leaves strResult alone. True may still come with
// an empty text, which AddUserProfile and RenameProfile refuse themselves.
bool CRawModuleProfileControls::AskName(const QString& strTitle, const QString& strPreset, QString& strResult)
{
    if (sm_fnInput)
        return sm_fnInput(strTitle, strPreset, strResult);
    HDRInputDialog dialog(this, strTitle, tr("Vergeben sie einen Namen:"), strPreset, tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    strResult = dialog.textValue();
    return true;
}

void CRawModuleProfileControls::Inform(const QString& strText)
{
    if (sm_fnInformation)
        sm_fnInformation(strText);
    else
        GUI::Information(this, tr("Information"), strText, tr("Ok"), true, true);
}

// ---------------------------------------------------------------- the list

QString CRawModuleProfileControls::CurrentSeriesProfileName() const
{
    // The series is looked up afresh on each call. Without one the name is "Unknown", and Init
    // looks for, and if need be makes, a camera profile of that name.
    CExposureSeries* series = CRawModuleLabel::CurrentSeries();
    return series ? series->GetProfileName(true) : QStringLiteral("Unknown");
}

// Returns the first match or -1. The index is a position in m_vProfiles, not a row of the combo
// box, and holds only until that array changes.
int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < int(m_vProfiles.size()); ++i)
        if (m_vProfiles[i].GetDesc() == desc)
            return i;
    return -1;
}

CRawModuleProfile::SDesc CRawModuleProfileControls::EntryDesc(int iIndex) const
{
    // A combo box without a selection reports -1, so callers may pass currentIndex() here without
    // checking it.
    if (iIndex < 0 || iIndex >= m_pProfileList->count())
        return {};
    const QVariant data = m_pProfileList->itemData(iIndex, Qt::UserRole);
    return data.canConvert<CRawModuleProfile::SDesc>() ? data.value<CRawModuleProfile::SDesc>()
                                                       : CRawModuleProfile::SDesc{};
}

bool CRawModuleProfileControls::IsValidEntry(int iIndex) const { return EntryDesc(iIndex).IsSet(); }

// A refused look counts as present. Taking a hidden file for absent could overwrite it, while the
// opposite mistake costs only an unused number or a camera profile that is not stored.
bool CRawModuleProfileControls::MayLieUnread(const QString& path)
{
    const SVXLook look = VX_Look(path);
    return look.there || look.refused();
}

// Can be run again, since the results of the last scan are dropped first. The camera profile can
// be judged missing only after both folders were read, and the list is built last because it needs
// m_vProfiles and m_bScanCut in their final state.
void CRawModuleProfileControls::Init()
{
    const SRawModuleData defaults = DefaultData();
    // The number goes to IsValid with each file of that folder; 1 marks a user profile and 0 a
    // camera profile.
    const std::pair<QString, int> folders[] = {{CRawModuleProfile::sUserDirName(), 1},
                                               {CRawModuleProfile::sDirName(), 0}};
    m_CurrentProfile.Clr();
    m_vProfiles.clear();
    m_bScanCut = false;
    // A file or folder the drive refused to show or hand over (asked twice) is
    // not known to hold no profile: like one beyond a walk's bound, it is not written over.
    const auto unread = [this](const QString& path, int error) {
        // The flag covers the whole scan, not one folder. Once it is set, a file name that looks
        // free is checked on disk before it is used.
        m_bScanCut = true;
        zoWarning(lcRaw).noquote().nospace()
            << "Profiles: not read: " << VX_FileFailureText(path, VX_ReadErrorText(error));
    };
    for (const auto& [folder, type] : folders) {
        // The folders are shared with the sibling programs: each is walked within a bound of its own.
        CWalkBudget budget(EWalkKind::Profiles);
        int listError = 0;
        const QStringList files =
            VX_ListFolder(folder, {QStringLiteral("*") + QLatin1String(CRawModuleProfile::pcPROFILE_EXTENSION)},
                          QDir::Files, budget, iMAX_PROFILE_FILE_SIZE, &listError);
        // A failed listing does not end the work on this folder: names that were returned all the
        // same are still read below.
        if (listError != 0)
            unread(folder, listError);
        // Reaching the bound is not treated as a read error. The names listed so far are used, and
        // the flag records that more may exist.
        if (budget.exceeded()) {
            m_bScanCut = true;
            zoWarning(lcRaw).noquote().nospace() << "Profiles: " << budget.exceededText(folder);
        }
        for (const QString& file : files) {
            const QString path = folder + QLatin1Char('/') + file;
            // A profile is a few kilobytes; anything far larger is not read into
            // memory, and anything but a regular file (a FIFO would block) not at all.
            const SVXLook look = VX_Look(path, true);
            if (look.refused()) {
                unread(path, look.error);
                continue;
            }
            // The file was seen and found unfit, so m_bScanCut stays as it is, unlike after a
            // refusal. A size of exactly 1048576 bytes still passes; one byte more does not.
            if (!look.regular() || qint64(look.st.st_size) > iMAX_PROFILE_FILE_SIZE) {
                zoWarning(lcRaw).noquote().nospace() << "Profile isn't valid: " << file;
                continue;
            }
            const CIniFile ini(path, EReadKind::Preset);
            // Reading can fail although the look succeeded. Such a file counts as unread rather
            // than invalid, so its name is not treated as free.
            if (ini.error() != 0) {
                unread(path, ini.error());
                continue;
            }
            const QSettings& settings = *ini;
            SRawModuleData data;
            data.Restore(settings, defaults);
            // Both must hold: the text was parsed as settings, and the record accepts the hash of
            // the name on disk together with the type of this folder.
            if (ini.status() == QSettings::NoError && data.IsValid(HashFilename(file), type)) {
                CRawModuleProfile profile;
                profile.Data() = data;
                profile.SetFilename(file);
                m_vProfiles.append(profile);
            } else {
                zoWarning(lcRaw).noquote().nospace() << "Profile isn't valid: " << file;
            }
        }
    }

    // The camera's own profile, made from the defaults the first time its series is adjusted.
    const QString name = CurrentSeriesProfileName();
    // The search goes by id and type 0, so a user profile that happens to bear the camera's name
    // does not count.
    if (FindProfile({CRawModuleProfile::sCreateId(name), 0}) < 0) {
        CRawModuleProfile profile;
        profile.SetFilename(name);
        // Copying the defaults replaces the whole record, so name, hash and type have to be set
        // after it. The file name is set earlier because the hash is taken from GetFullFilename.
        profile.Data() = defaults;
        profile.Data().strName = name;
        profile.Data().strHash = HashFilename(profile.GetFullFilename());
        profile.Data().iType = 0;
        // Beyond a walk that stopped at its bound, or refused by the drive, the
        // camera's file may lie unread: it is not written over.
        if (m_bScanCut && MayLieUnread(profile.GetFullPath()))
            m_vProfiles.append(profile);
        else if (QString failed; profile.Store(&failed))
            m_vProfiles.append(profile);
        else
            Inform(tr("Das Kameraprofil \"%1\" konnte nicht gespeichert werden.").arg(failed));
    }
    // Runs on each path, even after a failed store, because the combo box still shows the previous
    // scan. A camera profile kept only in memory is listed like the stored ones.
    SetupProfileList();
}

// Derives everything that depends on m_vProfiles: the next free user file, the rows, the automatic
// entry and the count. It ends with nothing selected and sends no selection signal, so callers
// restore the selection themselves, and row numbers kept from before are no longer valid.
void CRawModuleProfileControls::SetupProfileList()
{
    m_iAutoProfileIdx = -1;
    // Stays empty when none of the names numbered 0 to 249 is free, which AddUserProfile takes as
    // full.
    m_strNextUserFilename.clear();
    QStringList userFiles;
    QList<SPair> userPairs;
    QList<SPair> cameraPairs;
    for (const CRawModuleProfile& profile : m_vProfiles) {
        const SPair pair(profile.Data().strName, profile.GetId());
        if (profile.Data().iType == 1) {
            userFiles << profile.GetFullFilename();
            userPairs << pair;
        } else {
            cameraPairs << pair;
        }
    }
    // The two kinds are sorted apart, so user profiles stand above camera profiles whatever their
    // names.
    std::stable_sort(userPairs.begin(), userPairs.end(), qSortComperator);
    std::stable_sort(cameraPairs.begin(), cameraPairs.end(), qSortComperator);
    // Only listed profiles keep their number: a file that failed validation is written over.
    for (int n = 0; n < iMAX_USER_PROFILES; ++n) {
        // The lowest free number wins: with the files for 0, 1 and 3 listed, n = 2 is taken, so a
        // gap left by a deletion is filled before higher numbers are used.
        const QString file = CRawModuleProfile::sCreateUserFullFilename(n);
        // Nor is a user's file that a walk stopped at its bound did not list.
        if (!userFiles.contains(file, Qt::CaseSensitive) &&
            !(m_bScanCut && MayLieUnread(CRawModuleProfile::sUserDirName() + QLatin1Char('/') + file))) {
            m_strNextUserFilename = file;
            break;
        }
    }
    {
        // Clearing and filling change the current index. Without the blocker each change would run
        // OnProfileSelected and replace m_CurrentProfile while the list is half built.
        const QSignalBlocker block(m_pProfileList);
        m_pProfileList->clear();
        for (const SPair& pair : userPairs)
            AddProfileToCB(pair, 1);
        // The separator takes a row of its own: two user and three camera profiles give rows 0 and
        // 1, the separator at 2, and rows 3 to 5.
        if (!userPairs.isEmpty() && !cameraPairs.isEmpty())
            m_pProfileList->insertSeparator(m_pProfileList->count());
        for (const SPair& pair : cameraPairs)
            AddProfileToCB(pair, 0);
        // Adding to an empty combo box selects the first entry, so that selection is undone before
        // signals flow again.
        m_pProfileList->setCurrentIndex(-1);
    }
    // Searched only now, because sorting and the separator settle the row number. Without such a
    // profile the index stays -1 and the automatic choice is off.
    const CRawModuleProfile::SDesc automatic{CRawModuleProfile::sCreateId(CurrentSeriesProfileName()), 0};
    for (int i = 0; i < m_pProfileList->count(); ++i)
        if (EntryDesc(i) == automatic) {
            m_iAutoProfileIdx = i;
            break;
        }
    // Counts the profiles, not the rows, which would include the separator.
    m_pCountLabel->setText(tr("Profile (%1):").arg(int(m_vProfiles.size())));
}

void CRawModuleProfileControls::AddProfileToCB(const SPair& pair, int iType)
{
    // The pair holds the shown name first and the id second. The id and type travel with the row,
    // so two profiles of the same name can still be told apart.
    const CRawModuleProfile::SDesc desc{pair.second, iType};
    if (FindProfile(desc) >= 0)
        m_pProfileList->addItem(pair.first, QVariant(desc));
}

// ---------------------------------------------------------------- selection

void CRawModuleProfileControls::OnProfileSelected(int iIndex)
{
    zoInfo(lcRaw).noquote().nospace() << "GCRawModuleProfileControls::OnProfileSelected() -> Index: " << iIndex;
    // Starts from a cleared profile with default values; that is what remains when the row leads
    // to no profile.
    m_CurrentProfile.Clr();
    m_CurrentProfile.Data() = DefaultData();
    const int found = FindProfile(EntryDesc(iIndex));
    if (IsValidEntry(iIndex) && found >= 0)
        m_CurrentProfile = m_vProfiles[found];
    // The signal carries no record. A receiver fetches it with GetCurrentProfileData, so
    // m_CurrentProfile has to be complete before this line.
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    // The index change does the loading through OnProfileSelected. If the automatic entry is
    // already selected, no signal follows and the edited values stay.
    if (IsValidEntry(m_iAutoProfileIdx))
        m_pProfileList->setCurrentIndex(m_iAutoProfileIdx);
}

void CRawModuleProfileControls::UpdateControls()
{
    const int current = m_pProfileList->currentIndex();
    const SRawModuleData* data = DialogData();
    if (!IsValidEntry(current) || !data) {
        m_pResetToDefaultsButton->setEnabled(false);
        m_pResetToProfileButton->setEnabled(false);
        m_pSaveButton->setEnabled(false);
        m_pAutoProfileButton->setEnabled(false);
    } else {
        // Saving and going back to the profile depend on a difference from the selected profile,
        // the other reset on a difference from the defaults. A profile just loaded that differs
        // from the defaults enables only the latter; after an edit the first two join it.
        const bool changed = !data->AreSettingsEqual(m_CurrentProfile.Data());
        m_pResetToDefaultsButton->setEnabled(!data->AreSettingsEqual(DefaultData()));
        m_pResetToProfileButton->setEnabled(changed);
        m_pSaveButton->setEnabled(changed);
        m_pAutoProfileButton->setEnabled(IsValidEntry(m_iAutoProfileIdx) && m_iAutoProfileIdx != current);
    }
    // Adding needs no selection, and AddUserProfile reports a full set itself.
    m_pAddButton->setEnabled(true);
}

// ---------------------------------------------------------------- adding, renaming, deleting

void CRawModuleProfileControls::OnAddUserProfile()
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleProfileControls::OnAddUserProfile()";
    AddUserProfile();
}

void CRawModuleProfileControls::AddUserProfile()
{
    // Tested before the name is asked for, so that nobody types one in vain.
    if (m_strNextUserFilename.isEmpty()) {
        Inform(tr("Es können keine weiteren User Profile hinzugefügt werden."));
        return;
    }
    QString name;
    if (!AskName(tr("User Profil hinzufügen"), tr("Mein Profil"), name))
        return;
    // A profile without a name fails validation at the next scan and its file would be handed out again.
    if (name.isEmpty()) {
        Inform(tr("Der Profilname darf nicht leer sein."));
        return;
    }
    CRawModuleProfile profile;
    profile.SetFilename(m_strNextUserFilename);
    // As in Init, the defaults go in before the name, hash and type, which they would otherwise
    // overwrite.
    profile.Data() = DefaultData();
    profile.Data().strName = name;
    profile.Data().strHash = HashFilename(profile.GetFullFilename());
    profile.Data().iType = 1;
    // Stored before it joins the list, so a failed write leaves m_vProfiles and the next free file
    // name unchanged.
    if (QString failed; !profile.Store(&failed)) {
        Inform(tr("Das Profil \"%1\" konnte nicht gespeichert werden.").arg(failed));
        return;
    }
    m_vProfiles.append(profile);
    // Also moves m_strNextUserFilename on; without this the next addition would write to the same
    // file.
    SetupProfileList();
    // The new profile starts from the defaults, not from the values being edited.
    m_pProfileList->SetCurrentIndexByData(QVariant(profile.GetDesc()), false);
    emit SigUpdate(4);
}

void CRawModuleProfileControls::RenameProfile(int iIndex)
{
    const int found = FindProfile(EntryDesc(iIndex));
    if (!IsValidEntry(iIndex) || found < 0)
        return;
    // Works on a copy: after a cancelled dialog, an empty name or a failed write the listed
    // profile is as before.
    CRawModuleProfile profile = m_vProfiles[found];
    QString name;
    if (!AskName(tr("Profil umbennen"), profile.GetName(), name))
        return;
    if (name.isEmpty()) {
        Inform(tr("Der Profilname darf nicht leer sein."));
        return;
    }
    // The selection is remembered by identity and before the rebuild, which drops it. A row number
    // would not do, since the new name may sort to another place and shift the rows between.
    const CRawModuleProfile::SDesc current = EntryDesc(m_pProfileList->currentIndex());
    profile.SetName(name);
    if (QString failed; !profile.Store(&failed)) {
        Inform(tr("Das Profil \"%1\" konnte nicht gespeichert werden.").arg(failed));
        return;
    }
    m_vProfiles[found] = profile;
    SetupProfileList();
    if (current.IsSet())
        m_pProfileList->SetCurrentIndexByData(QVariant(current), false);
}

void CRawModuleProfileControls::RemoveProfile(int iIndex)
{
    if (!IsValidEntry(iIndex))
        return;
    if (!Ask(tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?")))
        return;
    // Looked up only after the question is answered, so the position is fresh when the entry is
    // removed.
    const int found = FindProfile(EntryDesc(iIndex));
    if (found >= 0 && m_vProfiles[found].IsSet()) {
        const QString path = m_vProfiles[found].GetDirName() + QLatin1Char('/') + m_vProfiles[found].GetFullFilename();
        // A file already gone from disk leaves the list as well; one the drive
        // refuses to show is not known to be gone, and its number is not handed out again.
        const SVXLook look = QFile::remove(path) ? SVXLook() : VX_Look(path);
        // After a successful removal the look is a default SVXLook, and this test relies on that
        // meaning neither there nor refused.
        if (!look.there && !look.refused())
            m_vProfiles.remove(found);
        else
            Inform(tr("Das Profil \"%1\" konnte nicht gelöscht werden.")
                       .arg(look.refused() ? VX_FileFailureText(path, VX_SystemErrorText(look.error)) : path));
    }
    SetupProfileList();
    // The rebuild dropped the selection, and rows below a removed one moved up, so the current
    // profile is found again by its identity.
    if (m_CurrentProfile.IsSet())
        m_pProfileList->SetCurrentIndexByData(QVariant(m_CurrentProfile.GetDesc()), false);
}

void CRawModuleProfileControls::OnProfileContextMenu(int iIndex, QPoint pos)
{
    if (!IsValidEntry(iIndex))
        return;
    // Switches off selecting and deleting for the selected row; deleting it would leave
    // m_CurrentProfile without its file.
    const bool current = iIndex == m_pProfileList->currentIndex();
    QMenu menu(this);
    // The position in this table becomes the number of the action and the case in the switch
    // below, so both must keep the same order. A further row also needs a higher loop bound.
    const struct {
        QString text;
        const char* icon;
        bool enabled;
    } entries[] = {{tr("Auswählen"), "RAWProfileActivate", !current},
                   {tr("Umbennen"), "RAWProfileRename", true},
                   {tr("Löschen"), "RAWProfileDelete", !current}};
    for (int i = 0; i < 3; ++i) {
        // The actions belong to this widget, not to the menu, and would outlive it; hence the
        // qDeleteAll on both ways out.
        auto* action =
            new QAction(QIcon::fromTheme(QString::fromLatin1(entries[i].icon), QIcon()), entries[i].text, this);
        action->setData(i);
        action->setEnabled(entries[i].enabled);
        menu.addAction(action);
    }
    // The height is needed before the menu is shown. A position of y = 300 and a menu 80 high put
    // its top at 220.
    menu.adjustSize();
    // Above the pointer: the bottom-left corner at the position.
    const QPoint at(pos.x(), pos.y() - menu.height());
    QAction* chosen = sm_fnMenu ? sm_fnMenu(&menu, at) : menu.exec(at);
    const QList<QAction*> actions = menu.actions();
    // A disabled action counts as no choice, so the limits set above also hold for an answer from
    // sm_fnMenu.
    if (!chosen || !chosen->isEnabled()) {
        qDeleteAll(actions);
        return;
    }
    // Read before the deletion below, since the chosen action is one of those deleted.
    const int number = chosen->data().toInt();
    qDeleteAll(actions);
    m_pProfileList->hidePopup();
    switch (number) {
    case 0:
        m_pProfileList->setCurrentIndex(iIndex);
        break;
    case 1:
        RenameProfile(iIndex);
        break;
    case 2:
        RemoveProfile(iIndex);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- saving

bool CRawModuleProfileControls::SaveProfile()
{
    const SRawModuleData* data = DialogData();
    if (!data)
        return false;
    // The edits go into a copy. m_CurrentProfile and its entry in m_vProfiles are replaced only
    // after the write succeeded, so they keep matching the file.
    CRawModuleProfile profile = m_CurrentProfile;
    // Replaces the whole record, name, hash and type included, so the dialog's record has to carry
    // those of the selected profile.
    profile.Data() = *data;
    // With no profile set nothing is written, yet the edited record is taken over and the result
    // is true.
    if (QString failed; profile.IsSet() && !profile.Store(&failed)) {
        // The profile keeps what its file holds.
        Inform(tr("Das Profil \"%1\" konnte nicht gespeichert werden.").arg(failed));
        return false;
    }
    m_CurrentProfile = profile;
    const int found = FindProfile(m_CurrentProfile.GetDesc());
    if (found >= 0)
        m_vProfiles[found] = m_CurrentProfile;
    return true;
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!Ask(tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?")))
        return;
    // The saved values are the ones being edited, so both flags are off here, while a selection or
    // a reset sends both on.
    if (SaveProfile())
        emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::SaveProfileQuestion()
{
    const SRawModuleData* data = DialogData();
    // Does not ask when nothing can be lost: no module, no selected profile, or values equal to
    // the stored ones.
    if (!data || !m_CurrentProfile.IsSet() || data->AreSettingsEqual(m_CurrentProfile.Data()))
        return;
    if (Ask(tr("Profil speichern"), tr("Soll das Profil gespeichert werden?")))
        SaveProfile();
}

void CRawModuleProfileControls::OnResetToProfile()
{
    // Nothing is read from disk. Edits go into the module's record, so m_CurrentProfile still
    // holds the stored values, and the signal offers them again.
    if (Ask(tr("Einstellungen zurücksetzen"),
            tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?")))
        emit SigProfileDataSet(true, true);
}

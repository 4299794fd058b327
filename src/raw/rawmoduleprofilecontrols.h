// The profile row of the RAW adjustment dialog: every valid ".prf" profile of
// the user and camera folders in one list, the camera's own profile chosen
// automatically, and buttons to add, save, re-apply, rename and delete
// profiles. The selected profile's record becomes the dialog's record. The
// hash binds a profile file's header to the file's own name, so that a
// renamed or copied file is not taken for the profile it was made from.
// GUI thread only.
#pragma once

#include "GUI_SectionFrame.h"
#include "rawmoduleprofile.h"

#include <QPair>
#include <QPoint>
#include <QString>
#include <QVarLengthArray>

#include <functional>

class QAction;
class QHBoxLayout;
class QLabel;
class QMenu;
class QVBoxLayout;
namespace GUI
{
class CComboBox;
class CPushButton;
} // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // Mixed into every hash; profiles written with another salt fail validation.
    static constexpr const char* pcFILENAME_SALT = "zoRawPrf";
    static constexpr int iMAX_USER_PROFILES = 250;
    // Larger files are skipped unread.
    static constexpr qint64 iMAX_PROFILE_FILE_SIZE = 1 << 20;

    explicit CRawModuleProfileControls(QWidget* pParent);

    // 32 lower-case hexadecimal digits: MD5 of the UTF-8 file name followed by the salt.
    static QString HashFilename(const QString& fileName);

    // Scans both folders, makes the camera's profile when it has none, rebuilds the list; nothing selected.
    void Init();
    void UpdateControls();
    // On closing: offers to store the edited values into the selected profile.
    void SaveProfileQuestion();
    const SRawModuleData& GetCurrentProfileData() const { return m_CurrentProfile.Data(); }
    const CRawModuleProfile& GetCurrentProfile() const { return m_CurrentProfile; }
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;

    const QVarLengthArray<CRawModuleProfile, 256>& GetProfiles() const { return m_vProfiles; }
    int GetAutoProfileIdx() const { return m_iAutoProfileIdx; }
    const QString& GetNextUserFilename() const { return m_strNextUserFilename; }
    QLabel* GetCountLabel() const { return m_pCountLabel; }
    GUI::CComboBox* GetList() const { return m_pProfileList; }
    GUI::CPushButton* GetAutoProfileButton() const { return m_pAutoProfileButton; }
    GUI::CPushButton* GetResetToDefaultsButton() const { return m_pResetToDefaultsButton; }
    GUI::CPushButton* GetResetToProfileButton() const { return m_pResetToProfileButton; }
    GUI::CPushButton* GetSaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* GetAddButton() const { return m_pAddButton; }

    // By lower-cased name.
    static bool qSortComperator(const QPair<QString, QString>& a, const QPair<QString, QString>& b);

    // Seams for the outside world; unset, the real dialogs ask. The question
    // is a yes/no query; the input returns false when cancelled; the menu
    // runs at the position and returns the chosen action or null.
    static std::function<bool(const QString& strTitle, const QString& strText)> sm_fnQuery;
    static std::function<bool(const QString& strTitle, const QString& strPreset, QString& strResult)> sm_fnInput;
    static std::function<void(const QString& strText)> sm_fnInformation;
    static std::function<QAction*(QMenu* pMenu, const QPoint& pos)> sm_fnMenu;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int iIndex);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int iIndex, QPoint pos);
    void OnAddUserProfile();

private:
    void SetupProfileList();
    void AddProfileToCB(const QPair<QString, QString>& pair, int iType);
    void AddUserProfile();
    void RenameProfile(int iIndex);
    void RemoveProfile(int iIndex);
    // False (reported) when the profile's file could not be written.
    bool SaveProfile();
    // The identity carried by a list entry; unset for an invalid index or the separator.
    CRawModuleProfile::SDesc EntryDesc(int iIndex) const;
    bool IsValidEntry(int iIndex) const;
    // Whether something is at `path`, or the drive refused to say (asked twice).
    static bool MayLieUnread(const QString& path);
    QString CurrentSeriesProfileName() const;
    bool Ask(const QString& strTitle, const QString& strText);
    bool AskName(const QString& strTitle, const QString& strPreset, QString& strResult);
    void Inform(const QString& strText);

    int m_iAutoProfileIdx = -1;
    QString m_strNextUserFilename;
    // A folder's walk stopped at its bound, or the drive refused a listing, look
    // or read of it: files that were not read may lie there.
    bool m_bScanCut = false;
    QVBoxLayout* m_pMainLayout = nullptr;
    QLabel* m_pCountLabel = nullptr;
    GUI::CPushButton* m_pAutoProfileButton = nullptr;
    GUI::CPushButton* m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetToProfileButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAddButton = nullptr;
    GUI::CComboBox* m_pProfileList = nullptr;
    CRawModuleProfile m_CurrentProfile;
    QVarLengthArray<CRawModuleProfile, 256> m_vProfiles;
};

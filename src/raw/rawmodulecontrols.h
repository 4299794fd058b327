// The right-hand panel of the RAW adjustment dialog: ten collapsible groups
// filled with controls generated from the description tables (plus the three
// hand-made pickers), kept in step with the dialog's record. It decides which
// controls, spacers and groups are shown for the loaded series, marks and
// resets modified groups, and relays colour and horizon picking between the
// pickers and the preview. GUI thread only.
#pragma once

#include "GUI_ScrollArea.h"
#include "rawmodulecontrol.h"
#include "rawmoduledata.h"
#include "rawmodulegroups.h"

#include <QColor>
#include <QVarLengthArray>

#include <functional>

class QBoxLayout;
class QShortcut;
class CRawModuleGroup;
class CRawModuleGridControl;
class CRawModuleRotatePicker;
namespace GUI
{
class CPushButton;
}

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    explicit CRawModuleControls(QWidget* pParent);
    ~CRawModuleControls() override;

    // Visibility, activity and the pickers as for a freshly shown dialog.
    void Init();
    // Every control from the dialog's record, then the groups; only while shown.
    void Update(bool bUpdate);
    // The record's current values become the reset values of sliders and spin boxes.
    void SetResetValues();
    void SetOpenModifiedGroups(bool bOpen) { m_bOpenModifiedGroups = bOpen; }
    // Every described value at its description default.
    const SRawModuleData& GetDefaultData() const { return m_DefaultData; }

    bool IsGroupModified(int iGroup) const;
    int GetGroupIdx(int iGroup) const;
    int GetSelectedGroup() const { return m_iSelectedGroup; }

    // The first control made for the item (sliders, spin boxes, check boxes,
    // then custom controls), or for the identifier; null when none.
    CRawModuleControlBase* FindControlPrivate(CRawModuleGroupData::EItem eItem) const;
    CRawModuleControlBase* FindControlPrivate(int iId) const;
    // The same search limited to one kind, for callers that need the widget.
    CRawModuleSlider* FindSlider(CRawModuleGroupData::EItem eItem) const;
    CRawModuleSpinBox* FindSpinBox(CRawModuleGroupData::EItem eItem) const;

    // A control for the item outside the group lists (the pickers' embedded
    // controls); null when no description names the item.
    CRawModuleSlider* CreateSlider(CRawModuleGroupData::EItem eItem, int iGroup);
    CRawModuleSpinBox* CreateSpinBox(CRawModuleGroupData::EItem eItem, int iGroup);
    CRawModuleCheckBox* CreateCheckBox(CRawModuleGroupData::EItem eItem, int iGroup);

    // Whether a value with this minimum picture size can be used for the loaded series.
    bool IsValueUsable(int iMinimumSize) const;
    // Into the dialog's record; false (nothing written) when the record already holds the value.
    bool SetValue(SRawModuleData::EValueFloat eValue, float fValue);
    bool SetValue(SRawModuleData::EValueBool eValue, bool bValue);

    // The pickers' state as the preview draws it.
    bool IsGridEnabled() const;
    float GetGridSizeRel() const;
    float GetGridOpacityRel() const;
    int GetRotateLineThickness() const;
    bool IsRotateValidSpanEnabled() const;

    const QVarLengthArray<CRawModuleSlider*, 256>& GetSliders() const { return m_vSliders; }
    const QVarLengthArray<CRawModuleSpinBox*, 256>& GetSpinBoxes() const { return m_vSpinBoxes; }
    const QVarLengthArray<CRawModuleCheckBox*, 256>& GetCheckBoxes() const { return m_vCheckBoxes; }
    const QVarLengthArray<CRawModuleCustomControl*, 256>& GetCustomControls() const { return m_vCustomControls; }
    const QVarLengthArray<CRawModuleGroup*, 256>& GetGroups() const { return m_vGroups; }
    const QVarLengthArray<GUI::CPushButton*, 256>& GetGroupDefaultButtons() const { return m_vGroupDefaultButtons; }
    const QVarLengthArray<QWidget*, 256>& GetGroupGaps() const { return m_vGroupGaps; }
    const QVarLengthArray<CRawModuleControlSpacer*, 256>& GetControlSpacers() const { return m_vControlSpacers; }
    QShortcut* GetAbortShortcut() const { return m_pAbortShortcut; }

    // Seams for the outside world. The full-size picture size of the loaded
    // series (false: none loaded); unset, the main window's series is asked.
    static std::function<bool(int& iWidth, int& iHeight)> sm_fnSeriesSize;
    // The group-reset question; unset, GUI::SecurityQuery asks.
    static std::function<bool(QWidget* pParent, const QString& strTitle, const QString& strText, const QString& strYes,
                              const QString& strNo)>
        sm_fnQuery;

signals:
    // Flags: 1 recalculate the preview, 2 the exposure strip, 4 reload the controls.
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnAbort();

private:
    void SetUpDefaultData();
    void CreateGroups(QBoxLayout* pLayout);
    void CreateGroupItems();
    void CreateGroupDefaultButtons();
    bool CreateSliderItem(const CRawModuleGroupData::SItem& item, int iGroup, CRawModuleControlSpacer*& pSpacer,
                          int& iSpacerHeight);
    bool CreateSpinBoxItem(const CRawModuleGroupData::SItem& item, int iGroup, CRawModuleControlSpacer*& pSpacer,
                           int& iSpacerHeight);
    bool CreateCheckBoxItem(const CRawModuleGroupData::SItem& item, int iGroup, CRawModuleControlSpacer*& pSpacer,
                            int& iSpacerHeight);
    bool CreateCustomItem(const CRawModuleGroupData::SItem& item, int iGroup, CRawModuleControlSpacer*& pSpacer,
                          int& iSpacerHeight);
    template <typename C, typename Signal>
    bool AddItem(C* pControl, int iGroup, CRawModuleControlSpacer*& pSpacer, int& iSpacerHeight, Signal changed);
    CRawModuleControlSpacer* CreateSpacerItem(int iGroup, CRawModuleControlSpacer* pSpacer, int& iSpacerHeight);
    void ConnectControlWithSpacer(CRawModuleControlBase* pControl, int iGroup, CRawModuleControlSpacer*& pSpacer,
                                  int& iSpacerHeight);
    void AddToGroup(QWidget* pControl, int iGroup);
    bool IsGroupValid(int iGroup) const { return iGroup >= 0 && iGroup < int(m_vGroups.size()); }

    void SetValuesActive();
    void InitControls();
    void ActivateControls();
    void EnableGroup();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroupDefaultButtons();

    CRawModuleGridControl* GetGridControl() const;
    CRawModuleRotatePicker* GetRotatePicker() const;

    bool m_bOpenModifiedGroups = false;
    bool m_bGroupVisibilityPending = true;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    SRawModuleData m_DefaultData;
    QVarLengthArray<CRawModuleSlider*, 256> m_vSliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_vSpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_vCheckBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_vCustomControls;
    QVarLengthArray<CRawModuleGroup*, 256> m_vGroups;
    QVarLengthArray<GUI::CPushButton*, 256> m_vGroupDefaultButtons;
    QVarLengthArray<QWidget*, 256> m_vGroupGaps;
    QVarLengthArray<CRawModuleControlSpacer*, 256> m_vControlSpacers;
};

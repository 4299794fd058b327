// The RAW adjustment module: the modal dialog that owns the edited record,
// the description tables, the group data and every panel, funnels all
// refreshes through one update routine and, when accepted, hands the
// record's engine block to the main window. The panels reach all of these
// through g_pRawModule.
#pragma once

#include "GUI_Dialog.h"
#include "rawmoduledata.h"

#include <QCursor>
#include <QRect>

#include <functional>

class CShortcutHelper;
class CRawModuleExposureSeries;
class CRawModuleTopControls;
class CRawModuleControls;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleValueContainer;
class CRawModuleOptions;
class CRawModuleSelector;
class CRawModuleProfileControls;
class CRawModuleLowerControls;

class CRawModule : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);
    ~CRawModule() override;

    // Opens the dialog for the current series (nothing without one) and applies an accepted record.
    void Show();
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* pHelper);
    // The one refresh path: bit 0 recalculates the preview, bit 1 the
    // thumbnails, bit 2 reloads the controls from the record.
    void Update(quint32 uiUpdateFlags);
    void UpdateControls();

    // The record the controls edit.
    SRawModuleData& GetData() { return m_Data; }
    const CRawModuleValueContainer* GetValueContainer() const { return m_pValueContainer; }
    const CRawModuleGroupData* GetGroupData() const { return m_pGroupData; }
    CRawModuleImage* GetImage() const { return m_pImage; }
    CRawModuleControls* GetControls() const { return m_pControls; }
    CRawModuleTopControls* GetTopControls() const { return m_pTopControls; }
    CRawModuleExposureSeries* GetExposureSeries() const { return m_pExposureSeries; }
    CRawModuleOptions* GetOptions() const { return m_pOptions; }
    CRawModuleSelector* GetSelector() const { return m_pSelector; }
    CRawModuleProfileControls* GetProfileControls() const { return m_pProfileControls; }
    CRawModuleLowerControls* GetLowerControls() const { return m_pLowerControls; }

    // Fresh preview, strip and read-out for the current series (part of opening).
    void InitPreview();

    // While a calculation or a pick of the preview runs, all input of the
    // application is held back (the receiver's mouse events excepted); false
    // when the controls are already held back.
    bool DisableControls(QObject* pAbortReceiver);
    void EnableControls();
    bool AreControlsDisabled() const { return m_bControlsDisabled; }
    // The pointer shape of a running pick; given back by EnableControls.
    void SetPickCursor(QCursor const& cursor);

    // View options of the options panel.
    bool IsPreviewMode() const;
    bool IsSmoothTransform() const;

    // Seams for the outside world. The screen the dialog is sized for; the
    // reset question; where an accepted block goes (unset: the main window).
    static std::function<QRect()> sm_fnScreenGeometry;
    static std::function<bool(const QString& strTitle, const QString& strText)> sm_fnQuery;
    static std::function<void(VX_RAWADJUST_DATA data)> sm_fnApply;

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnResetToDefaults();
    void OnClose();
    void OnFinish();
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bControlsDisabled = false;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    CRawModuleTopControls* m_pTopControls = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pAbortReceiver = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_Data;
    bool m_bOverrideCursor = false;
};
extern CRawModule* g_pRawModule;

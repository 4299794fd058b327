// The RAW adjustment module: the dialog that owns the edited record, the
// description tables, the group data, the preview and the control panel.
// The panels reach all of these through g_pRawModule.
#pragma once

#include "rawmoduledata.h"

#include <QCursor>
#include <QDialog>

class CShortcutHelper;
class CRawModuleExposureSeries;
class CRawModuleTopControls;
class CRawModuleControls;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleValueContainer;

class CRawModule : public QDialog
{
public:
    explicit CRawModule(QWidget* parent);
    // Registers the window's key bindings under its own category.
    void CreateShortcuts(CShortcutHelper* helper);
    ~CRawModule() override;

    // The record the controls edit.
    SRawModuleData& GetData() { return m_Data; }
    const CRawModuleValueContainer* GetValueContainer() const { return m_pValues; }
    const CRawModuleGroupData* GetGroupData() const { return m_pGroups; }
    CRawModuleImage* GetImage() const { return m_pImage; }
    CRawModuleControls* GetControls() const { return m_pControls; }
    CRawModuleTopControls* GetTopControls() const { return m_pTopControls; }
    CRawModuleExposureSeries* GetExposureSeries() const { return m_pExposureSeries; }

    // Fresh preview, read-out and strip for the current series, then a full calculation.
    void InitPreview();

    // While a calculation or a pick of the preview runs the rest of the dialog
    // waits; false when the controls are already held back.
    bool DisableControls(QWidget* pAbortReceiver);
    void EnableControls();
    bool AreControlsDisabled() const { return m_bControlsDisabled; }
    // The pointer shape of a running pick; given back by EnableControls.
    void SetPickCursor(QCursor const& cursor);

    // View options: preview-size pictures and smooth scaling (both on until the options panel exists).
    bool IsPreviewMode() const { return m_bPreviewMode; }
    void SetPreviewMode(bool bPreviewMode) { m_bPreviewMode = bPreviewMode; }
    bool IsSmoothTransform() const { return m_bSmoothTransform; }

    // The dialog's one update routine: bit 0 recalculates the preview, bit 1 the
    // thumbnails, bit 2 reloads the controls from the record.
    void OnUpdate(quint32 uiUpdateFlags);

private:
    SRawModuleData m_Data;
    CRawModuleValueContainer* m_pValues = nullptr;
    CRawModuleGroupData* m_pGroups = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleTopControls* m_pTopControls = nullptr;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    bool m_bControlsDisabled = false;
    bool m_bPickCursor = false;
    bool m_bPreviewMode = true;
    bool m_bSmoothTransform = true;
};
extern CRawModule* g_pRawModule;

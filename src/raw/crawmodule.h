// The RAW adjustment module: the dialog that owns the edited record, the
// description tables, the group data, the preview and the control panel.
// The panels reach all of these through g_pRawModule.
#pragma once

#include "rawmoduledata.h"

#include <QDialog>

class CShortcutHelper;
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

    // The dialog's one update routine; bit 2 reloads the controls from the record.
    void OnUpdate(quint32 uiUpdateFlags);

private:
    SRawModuleData m_Data;
    CRawModuleValueContainer* m_pValues = nullptr;
    CRawModuleGroupData* m_pGroups = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    CRawModuleControls* m_pControls = nullptr;
};
extern CRawModule* g_pRawModule;

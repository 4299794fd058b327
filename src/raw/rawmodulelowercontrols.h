// The bottom row of the RAW adjustment dialog: "Anwenden", offered only when
// the edited record differs from the defaults, and "Schließen".
#pragma once

#include "GUI_SectionFrame.h"

class CRawModule;
namespace GUI
{
class CPushButton;
}

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule* pDialog);

    void UpdateControls();

    GUI::CPushButton* GetApplyButton() const { return m_pApplyButton; }
    GUI::CPushButton* GetCloseButton() const { return m_pCloseButton; }

private:
    CRawModule* m_pDialog;
    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;
};

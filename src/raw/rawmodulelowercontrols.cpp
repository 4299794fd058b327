/*
 * Builds two equal buttons side by side and hands their clicks straight to the dialog's OnFinish
 * and OnClose. UpdateControls compares the dialog's data with the defaults at the moment it is
 * called, so each change of the data needs a fresh call.
 */
#include "rawmodulelowercontrols.h"

#include "GUI_Functions.h"
#include "GUI_PushButton.h"
#include "crawmodule.h"
#include "hdrmainwindow.h"
#include "rawmodulecontrol.h"
#include "rawmodulecontrols.h"

#include <QHBoxLayout>

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule* pDialog)
    : GUI::CGlobalSectionFrame(pDialog), m_pDialog(pDialog)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this, false);
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->SetButtonStyleApply(m_pApplyButton);
    // Two buttons of 212 take 424 of the 440 pixels, which leaves 16 for margins and spacing.
    m_pApplyButton->setFixedSize(212, 34);
    m_pApplyButton->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this, false);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);

    if (m_pDialog) {
        connect(m_pApplyButton, &QPushButton::clicked, m_pDialog, &CRawModule::OnFinish);
        connect(m_pCloseButton, &QPushButton::clicked, m_pDialog, &CRawModule::OnClose);
    }
}

void CRawModuleLowerControls::UpdateControls()
{
    // With every value at its default there is nothing to apply.
    const CRawModuleControls* controls = m_pDialog ? m_pDialog->GetControls() : nullptr;
    // controls can only be non-null when m_pDialog is, so this test guards both; without either
    // the button is disabled.
    m_pApplyButton->setEnabled(controls && !m_pDialog->GetData().AreSettingsEqual(controls->GetDefaultData()));
}

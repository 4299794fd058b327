/*
 * Turns clicks on registered push buttons into one exclusive choice. Qt toggles a button before it
 * emits clicked, so the slot reads the new check state, finds the button in the shared list and
 * then either applies and reports the choice or puts the check back. Choices made by the program
 * go through the same lookups, from id to index to button.
 */
#include "GUI_ButtonGroup.h"
#include "logcategories.h"

#include "GUI_PushButton.h"
#include "ZT_Global.h"

#include <iostream>

namespace GUI
{
CButtonGroup::CButtonGroup(bool bAllowNone, QObject* pParent) : QObject(pParent), m_bAllowNone(bAllowNone) {}

void CButtonGroup::AddButton(CPushButton* pButton, int iId)
{
    // Ids start at 0 because -1 stands for no button. The entry of a destroyed button stays in the
    // list, so its id remains taken.
    if (!pButton || iId < 0 || FindButtonByPtr(pButton) != -1 || FindButtonById(iId) != -1)
        return;
    m_Buttons.push_back({pButton, iId});
    connect(pButton, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

bool CButtonGroup::IsIndexValid(int iIndex) const
{
    return Helper::MathIsIndexValid(iIndex, static_cast<int>(m_Buttons.size()));
}

int CButtonGroup::FindButtonById(int iId) const
{
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].iId == iId)
            return static_cast<int>(i);
    return -1;
}

int CButtonGroup::FindButtonByPtr(CPushButton* pButton) const
{
    if (!pButton)
        return -1;
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].pButton == pButton)
            return static_cast<int>(i);
    return -1;
}

void CButtonGroup::UpdateButtonStatesByIdx(int iIndex)
{
    for (SButtonDesc const& desc : m_Buttons)
        if (desc.pButton)
            desc.pButton->SetChecked(false, true);
    if (IsIndexValid(iIndex) && m_Buttons[iIndex].pButton)
        m_Buttons[iIndex].pButton->SetChecked(true, true);
}

// An id that is not found becomes index -1, which leaves the whole group unchecked;
// OnButtonClicked uses this for its id -1.
void CButtonGroup::UpdateButtonStatesById(int iId) { UpdateButtonStatesByIdx(FindButtonById(iId)); }

void CButtonGroup::SetEnabledButtonById(int iId, bool bSilent)
{
    UpdateButtonStatesById(iId);
    if (!bSilent)
        emit SigButtonPressed(iId);
}

void CButtonGroup::SetEnabled(bool bEnabled)
{
    for (SButtonDesc const& desc : m_Buttons)
        if (desc.pButton)
            desc.pButton->setEnabled(bEnabled);
}

void CButtonGroup::OnButtonClicked()
{
    auto* button = qobject_cast<CPushButton*>(sender());
    const int index = FindButtonByPtr(button);
    if (index == -1)
        return;
    const int id = button->isChecked() ? m_Buttons[index].iId : -1;
    zoInfo(lcWidgets).noquote().nospace() << "CButtonGroup::OnButtonClicked(): " << id;
    if (m_bAllowNone || id != -1) {
        UpdateButtonStatesById(id);
        emit SigButtonPressed(id);
        return;
    }
    zoWarning(lcWidgets).noquote().nospace() << "CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.";
    // The click has already unchecked the button, so the check is restored; no signal goes out
    // because the choice is unchanged.
    button->SetChecked(true, true);
}
} // namespace GUI

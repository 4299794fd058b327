/*
 * Brings user toggles and SetValue to the same two steps: Update restyles the box and
 * EmitSigValueChanged reports the state. The shared value model supplies the style and decides
 * whether a state counts as a change.
 */
#include "GUI_CheckBox.h"

namespace GUI
{
CCheckBox::CCheckBox(QWidget* pParent) : QCheckBox(pParent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

bool CCheckBox::GetValue() const { return isChecked(); }

void CCheckBox::SetValue(bool bValue, bool bSilent)
{
    // With signals on, setChecked would run Toggled, which reports without regard to bSilent.
    blockSignals(true);
    setChecked(bValue);
    blockSignals(false);
    EmitSigValueChanged(bSilent);
    Update();
}

void CCheckBox::SetNeutralValueEnabled(bool bEnabled) { m_Model.neutralEnabled = bEnabled; }

void CCheckBox::SetNeutralValue(bool bValue) { m_Model.neutral = bValue; }

void CCheckBox::SetModifiedColor(QColor const& color) { m_Model.modifiedColor = color; }

bool CCheckBox::HasNeutralValue() const { return m_Model.HasNeutral(isChecked()); }

QString CCheckBox::GetModifiedStyle() const
{
    // The indicator shows the modified colour in both states.
    return ReplaceColorTag(QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                          "QCheckBox::indicator:unchecked { background: COLOR_TAG; }"),
                           QStringLiteral("COLOR_TAG"), m_Model.modifiedColor);
}

void CCheckBox::Update() { SetStyleSheetIfChanged(this, m_Model.WantedStyle(isChecked(), GetModifiedStyle())); }

void CCheckBox::EmitSigValueChanged(bool bSilent)
{
    // TakeChange stands first so that it also sees silent changes; with the operands swapped, a
    // silent call would skip it.
    if (m_Model.TakeChange(isChecked()) && !bSilent)
        emit SigValueChanged();
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}
} // namespace GUI

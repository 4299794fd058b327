/*
 * Runs a number field without arrow buttons whose value changes by two routes. SetValue() sets it
 * with Qt's signals blocked and then reports, while the user's edits arrive through Qt's
 * valueChanged in ValueChanged(). Both routes meet in EmitSigValueChanged(), where the shared
 * model lets a value through only if it differs from the last one taken. The same model decides
 * whether the modified colour is added to the base style.
 */
#include "GUI_SpinBox.h"

#include "ZT_Global.h"

namespace GUI
{
namespace
{
const char* const kButtonlessStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
const char* const kModifiedStyle = "QSpinBox { color: COLOR_TAG; }";
} // namespace

CSpinBoxExt::CSpinBoxExt(QWidget* pParent, int iMin, int iMax) : CSpinBoxBase<QSpinBox>(pParent)
{
    m_Model.styleSheet = QLatin1String(kButtonlessStyle);
    StartAtMean(this, m_Model, m_iResetValue, iMin, iMax);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Connected after StartAtMean(), so setting the start value does not run ValueChanged().
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

int CSpinBoxExt::GetValue() const { return value(); }

bool CSpinBoxExt::SetValue(int iValue, bool bSilent) { return SetControlValue(this, iValue, bSilent); }

void CSpinBoxExt::Reset(bool bSilent)
{
    if (!HasResetValue())
        SetValue(m_iResetValue, bSilent);
}

bool CSpinBoxExt::HasResetValue() const { return value() == m_iResetValue; }

// Clamped because the box can't hold a value outside its range, and HasResetValue() could then
// never become true.
void CSpinBoxExt::SetResetValue(int iValue) { m_iResetValue = Helper::MathClamp(iValue, minimum(), maximum()); }

void CSpinBoxExt::SetNeutralValue(int iValue) { m_Model.neutral = Helper::MathClamp(iValue, minimum(), maximum()); }

void CSpinBoxExt::SetNeutralValueEnabled(bool bEnabled) { m_Model.neutralEnabled = bEnabled; }

void CSpinBoxExt::SetModifiedColor(QColor const& color) { m_Model.modifiedColor = color; }

bool CSpinBoxExt::HasNeutralValue() const { return m_Model.HasNeutral(value()); }

void CSpinBoxExt::SetStyleSheet(QString const& style) { m_Model.styleSheet = style; }

QString CSpinBoxExt::GetModifiedStyle() const
{
    return ReplaceColorTag(QLatin1String(kModifiedStyle), QStringLiteral("COLOR_TAG"), m_Model.modifiedColor);
}

void CSpinBoxExt::UpdateStyleSheet() { SetStyleSheetIfChanged(this, m_Model.WantedStyle(value(), GetModifiedStyle())); }

void CSpinBoxExt::EmitSigValueChanged(bool bSilent)
{
    // TakeChange() stands first so that a silent change is recorded too; otherwise a later report
    // would be judged against an outdated value.
    if (m_Model.TakeChange(value()) && !bSilent)
        emit SigValueChanged();
}

void CSpinBoxExt::ValueChanged()
{
    // A hidden box skips the restyle; showEvent() catches up.
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(e);
}
} // namespace GUI

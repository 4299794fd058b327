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

CSpinBoxExt::CSpinBoxExt(QWidget* pParent, int iMin, int iMax) : QSpinBox(pParent)
{
    m_Model.styleSheet = QLatin1String(kButtonlessStyle);
    setRange(iMin, iMax);
    const int mean = Helper::MathMean(minimum(), maximum());
    m_iResetValue = m_Model.neutral = m_Model.last = mean;
    setValue(mean);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSpinBox::valueChanged, this, &CSpinBoxExt::ValueChanged);
}

int CSpinBoxExt::GetValue() const { return value(); }

bool CSpinBoxExt::SetValue(int iValue, bool bSilent)
{
    if (!SetValueQuietly(this, iValue))
        return false;
    EmitSigValueChanged(bSilent);
    if (isVisible())
        UpdateStyleSheet();
    return true;
}

void CSpinBoxExt::Reset(bool bSilent)
{
    if (!HasResetValue())
        SetValue(m_iResetValue, bSilent);
}

bool CSpinBoxExt::HasResetValue() const { return value() == m_iResetValue; }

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
    if (m_Model.TakeChange(value()) && !bSilent)
        emit SigValueChanged();
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* e)
{
    if (AcceptWheel(this, e))
        QSpinBox::wheelEvent(e);
}

void CSpinBoxExt::focusInEvent(QFocusEvent* e)
{
    FocusPolicyOnFocusIn(this);
    QSpinBox::focusInEvent(e);
}

void CSpinBoxExt::focusOutEvent(QFocusEvent* e)
{
    FocusPolicyOnFocusOut(this);
    QSpinBox::focusOutEvent(e);
}

void CSpinBoxExt::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(e);
}
} // namespace GUI

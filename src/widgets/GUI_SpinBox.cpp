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

CSpinBoxExt::CSpinBoxExt(QWidget* pParent, int iMin, int iMax)
    : QSpinBox(pParent), m_sStyleSheet(QLatin1String(kButtonlessStyle))
{
    setRange(iMin, iMax);
    const int mean = Helper::MathMean(minimum(), maximum());
    m_iResetValue = m_iNeutralValue = m_iLastValue = mean;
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
    iValue = Helper::MathClamp(iValue, minimum(), maximum());
    if (value() == iValue)
        return false;
    blockSignals(true);
    setValue(iValue);
    blockSignals(false);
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

void CSpinBoxExt::SetNeutralValue(int iValue) { m_iNeutralValue = Helper::MathClamp(iValue, minimum(), maximum()); }

void CSpinBoxExt::SetNeutralValueEnabled(bool bEnabled) { m_bNeutralValueEnabled = bEnabled; }

void CSpinBoxExt::SetModifiedColor(QColor const& color) { m_ModifiedColor = color; }

bool CSpinBoxExt::HasNeutralValue() const { return m_bNeutralValueEnabled && value() == m_iNeutralValue; }

void CSpinBoxExt::SetStyleSheet(QString const& style) { m_sStyleSheet = style; }

QString CSpinBoxExt::GetModifiedStyle() const
{
    return ReplaceColorTag(QLatin1String(kModifiedStyle), QStringLiteral("COLOR_TAG"), m_ModifiedColor);
}

bool CSpinBoxExt::IsModified() const { return m_bNeutralValueEnabled && value() != m_iNeutralValue; }

void CSpinBoxExt::UpdateStyleSheet()
{
    SetStyleSheetIfChanged(this, IsModified() ? m_sStyleSheet + GetModifiedStyle() : m_sStyleSheet);
}

void CSpinBoxExt::EmitSigValueChanged(bool bSilent)
{
    const int current = value();
    if (current == m_iLastValue)
        return;
    // Stored before the signal: a receiver that sets the value again must not
    // have its newer value overwritten afterwards.
    m_iLastValue = current;
    if (!bSilent)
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

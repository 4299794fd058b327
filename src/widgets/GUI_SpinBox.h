// Number fields of the panels. CSpinBoxExt carries the controls' value model
// (silent setting, one report per distinct value, neutral value shown in the
// modified text colour, reset value) without arrow buttons; CSpinBox and
// CDoubleSpinBox are Qt's plain spin boxes with the same focus and wheel rules.
#pragma once

#include "GUI_ValueModel.h"

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QWheelEvent>

namespace GUI
{
template <typename T> class CSpinBoxBase : public T
{
public:
    // A typed value is taken on Enter or when the box loses the focus.
    explicit CSpinBoxBase(QWidget* pParent) : T(pParent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        if (AcceptWheel(this, e))
            T::wheelEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        FocusPolicyOnFocusIn(this);
        T::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        FocusPolicyOnFocusOut(this);
        T::focusOutEvent(e);
    }
};

class CSpinBoxExt : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget* pParent, int iMin, int iMax);

    int GetValue() const;
    // Clamped into the range; false (and no report) when the box already holds the value.
    bool SetValue(int iValue, bool bSilent);
    void Reset(bool bSilent);
    bool HasResetValue() const;
    void SetResetValue(int iValue);
    void SetNeutralValue(int iValue);
    void SetNeutralValueEnabled(bool bEnabled);
    void SetModifiedColor(QColor const& color);
    bool HasNeutralValue() const;
    // Replaces the base style; applied at the next restyle.
    void SetStyleSheet(QString const& style);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();
    void EmitSigValueChanged(bool bSilent);

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int m_iResetValue;
    SValueModel<int> m_Model;
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* pParent) : CSpinBoxBase<QSpinBox>(pParent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* pParent) : CSpinBoxBase<QDoubleSpinBox>(pParent) {}
};
} // namespace GUI

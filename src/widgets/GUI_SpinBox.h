// Number fields of the panels. CSpinBoxExt carries the controls' value model
// (silent setting, one report per distinct value, neutral value shown in the
// modified text colour, reset value) without arrow buttons; CSpinBox and
// CDoubleSpinBox are Qt's plain spin boxes with the same focus and wheel rules.
#pragma once

#include "GUI_ControlStyle.h"

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QString>
#include <QWheelEvent>

namespace GUI
{
class CSpinBoxExt : public QSpinBox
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
    void wheelEvent(QWheelEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool IsModified() const;

    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastValue;
    bool m_bNeutralValueEnabled = false;
    QColor m_ModifiedColor = QColor(Qt::red);
    QString m_sStyleSheet;
};

template <typename T> class CSpinBoxBase : public T
{
public:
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

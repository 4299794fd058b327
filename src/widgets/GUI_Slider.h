// The standard parameter slider of the tool windows and panels: a composite of
// labels, an optional number field and the slider proper. It keeps one int
// value, mirrors it between slider and field without feedback loops, and
// reports SigValueChanged() while the value changes and SigControlFinished()
// once the user has let go.
#pragma once

#include "GUI_Opacity.h"
#include "GUI_ValueModel.h"

#include <QAbstractSlider>
#include <QColor>
#include <QSlider>
#include <QString>

namespace GUI
{
class CSpinBoxExt;

// A horizontal slider with the controls' value model, a handle double click
// that restores the reset value, a key throttle, an optional quantised first
// step up from the minimum and a groove gradient given by the caller.
class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int iMin, int iMax, QWidget* pParent);

    int GetValue() const;
    // Clamped into the range; false (and no report) when the slider already holds it.
    bool SetValue(int iValue, bool bSilent);
    void SetNeutralValueEnabled(bool bEnabled);
    void SetNeutralValue(int iValue);
    void SetResetValue(int iValue);
    void SetModifiedColor(QColor const& color);
    void SetQuantisationEnabled(bool bEnabled);
    bool HasNeutralValue() const;
    // Minimum time between two throttled key steps, 0..1000 ms.
    void SetInputDelay(int iMs);
    int GetInputDelay() const { return m_iInputDelay; }
    // The stop list of the groove's horizontal gradient; empty for none.
    void SetStyleSheet(QString const& stops);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();
    void EmitSigValueChanged(bool bSilent);
    void EmitSigSliderReleased(bool bSilent);
    bool IsOnHandle(QPoint const& pos) const;
    void UpdateActiveSubconstrols(QPoint const& pos);

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool m_bQuantisation = false;
    bool m_bBlockPress = false; // from a double click on the handle to the next release
    int m_iResetValue;
    int m_iInputDelay = 100;
    double m_dLastKeyMs; // on the widgets' clock; no key yet: far in the past
    int m_iActiveSubcontrol = 0;
    SValueModel<int> m_Model; // its style sheet is the groove rule
};

class CSlider : public QWidget
{
    Q_OBJECT
public:
    // With number field and unit; iSpinBoxWidth > 0 fixes the field's width.
    CSlider(QWidget* pParent, QString const& name, QString const& left, QString const& right, QString const& unit,
            int iMin, int iMax, int iSpinBoxWidth);
    // Without number field, over 0..100.
    CSlider(QWidget* pParent, QString const& name, QString const& left, QString const& right);

    void SetValue(int iValue, bool bSilent);
    int GetValue() const { return m_iValue; }
    void SetValueFloat(float fValue, bool bSilent);
    float GetValueFloat() const;
    void SetNeutralValueEnabled(bool bEnabled);
    void SetNeutralValue(int iValue);
    void SetNeutralValueFloat(float fValue);
    void SetResetValue(int iValue);
    void SetResetValueFloat(float fValue);
    void SetModifiedColor(QColor const& color);
    void SetStyleSheet(QString const& stops);
    void SetQuantisationEnabled(bool bEnabled);
    bool HasNeutralValue() const;
    void SetSmoothUpdate(bool bSmooth);
    // 0 or less: automatic step from the span.
    void SetSingleStep(int iStep);
    int CalcSingleStep() const;
    void SetEnabled(bool bEnabled);
    bool IsEnabled() const;
    // A composite with number field never fades.
    void SetOpacity(float fOpacity);
    void TriggerAction(QAbstractSlider::SliderAction action);

    // The internal steps of a change: commit to all three holders of the value, then the reports.
    bool CommitValue(int iValue);
    void EmitSigValueChanged(bool bSilent);
    void EmitSigControlFinished(bool bSilent);

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* e) override;

    void Construct(QString const& name, QString const& left, QString const& right, QString const& unit, int iMin,
                   int iMax, bool bSpinBox, int iSpinBoxWidth);

private:
    int m_iMin = 0;
    int m_iMax = 0;
    int m_iValue = 0;
    int m_iLastValue = 0;
    bool m_bHasSpinBox = false;
    bool m_bSmoothUpdate = false;
    bool m_bFinishedPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pLeftLabel = nullptr;
    COpacityLabel* m_pNameLabel = nullptr;
    COpacityLabel* m_pRightLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};
} // namespace GUI

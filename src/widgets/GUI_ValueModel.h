// What the value controls share: one value reported once per distinct value,
// a neutral value against which the control shows itself modified, style
// texts that pass the main window's token replacement and are set only on a
// real change (every set makes Qt re-polish the widget), and a wheel that
// reaches a control only while it holds the keyboard focus, so panels in
// scroll areas keep scrolling.
#pragma once

#include "ZT_Global.h"

#include <QColor>
#include <QString>

class QWheelEvent;
class QWidget;

namespace GUI
{
// Last reported value, neutral value and check, modified colour and base style of one control.
template <typename T> struct SValueModel {
    T neutral{};
    T last{};
    bool neutralEnabled = false;
    QColor modifiedColor = QColor(Qt::red);
    QString styleSheet;

    // The report rule: true when current differs from the last reported value,
    // which then becomes current (stored before any signal goes out, so a
    // receiver that sets the control again keeps its newer value).
    bool TakeChange(T current)
    {
        if (current == last)
            return false;
        last = current;
        return true;
    }
    bool HasNeutral(T current) const { return neutralEnabled && current == neutral; }
    bool IsModified(T current) const { return neutralEnabled && current != neutral; }
    // The base style, followed directly by the modified style while modified.
    QString WantedStyle(T current, QString const& modifiedStyle) const
    {
        return IsModified(current) ? styleSheet + modifiedStyle : styleSheet;
    }
};

// Sets an int range widget (spin box, slider) to v clamped into its range with
// Qt's own change signals blocked; false when it already holds that value.
template <typename W> bool SetValueQuietly(W* w, int v)
{
    v = Helper::MathClamp(v, w->minimum(), w->maximum());
    if (w->value() == v)
        return false;
    w->blockSignals(true);
    w->setValue(v);
    w->blockSignals(false);
    return true;
}

// Sets the control's range and starts it at the range's mean, which is also
// its reset value, its neutral value and the last value reported.
template <typename W> void StartAtMean(W* w, SValueModel<int>& model, int& resetValue, int iMin, int iMax)
{
    w->setRange(iMin, iMax);
    resetValue = model.neutral = model.last = Helper::MathMean(w->minimum(), w->maximum());
    w->setValue(model.last);
}

// The value set of a control with the value model (slider, number field):
// clamped and set quietly, reported by the model's rule unless silent, and
// restyled while shown; false (and no report) when it already holds the value.
template <typename W> bool SetControlValue(W* w, int v, bool silent)
{
    if (!SetValueQuietly(w, v))
        return false;
    w->EmitSigValueChanged(silent);
    if (w->isVisible())
        w->UpdateStyleSheet();
    return true;
}

// The text with the style tokens of the current colour scheme replaced;
// unchanged while there is no main window.
QString ReplaceStyleCodes(QString const& text);

// Sets the replaced text as w's style sheet when it differs from the current one.
void SetStyleSheetIfChanged(QWidget* w, QString const& text);

// Every occurrence of tag (case-sensitive) replaced by the colour's "#rrggbb" name.
QString ReplaceColorTag(QString text, QString const& tag, QColor const& colour);

// True when w holds the keyboard focus and may take the wheel; otherwise the
// event is ignored and goes on to the parent.
bool AcceptWheel(QWidget const* w, QWheelEvent* e);

// Focus policy while focused (the wheel keeps the focus) and while not (the
// wheel never hands out the focus).
void FocusPolicyOnFocusIn(QWidget* w);
void FocusPolicyOnFocusOut(QWidget* w);
} // namespace GUI

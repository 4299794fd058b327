/*
 * Implements a slider that can fade and a compound control that joins it with labels and an
 * optional number field around one integer. A user's move arrives through QSlider's valueChanged,
 * is checked by m_Model and leaves as SigValueChanged. CSlider then copies the value silently into
 * both parts with CommitValue, so they do not answer each other, and decides what to report
 * itself. It compares m_iValue with m_iLastValue for changes, and m_bFinishedPending ties each
 * finish report to a change before it. During a drag the finish waits for the release.
 */
#include "GUI_Slider.h"
#include "logcategories.h"

#include "GUI_Clock.h"
#include "GUI_SpinBox.h"
#include "GUI_ValueModel.h"
#include "ZT_Global.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <iostream>
#include <limits>

namespace GUI
{
// ---------------------------------------------------------------- COpacitySlider

COpacitySlider::COpacitySlider(int iMin, int iMax, QWidget* pParent)
    : COpacityBase<QSlider>(pParent), m_dLastKeyMs(-std::numeric_limits<double>::infinity())
{
    StartAtMean(this, m_Model, m_iResetValue, iMin, iMax);
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    setPageStep(0); // page keys and clicks beside the handle do not move it
    connect(this, &QSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

int COpacitySlider::GetValue() const { return value(); }

bool COpacitySlider::SetValue(int iValue, bool bSilent) { return SetControlValue(this, iValue, bSilent); }

void COpacitySlider::SetNeutralValueEnabled(bool bEnabled) { m_Model.neutralEnabled = bEnabled; }

// Clamped to the range at the time of the call: with 0 to 100, a request for 150 is stored as 100.
void COpacitySlider::SetNeutralValue(int iValue) { m_Model.neutral = Helper::MathClamp(iValue, minimum(), maximum()); }

void COpacitySlider::SetResetValue(int iValue) { m_iResetValue = Helper::MathClamp(iValue, minimum(), maximum()); }

void COpacitySlider::SetModifiedColor(QColor const& color) { m_Model.modifiedColor = color; }

void COpacitySlider::SetQuantisationEnabled(bool bEnabled) { m_bQuantisation = bEnabled; }

bool COpacitySlider::HasNeutralValue() const { return m_Model.HasNeutral(value()); }

// The delay in milliseconds is limited to one second: -5 becomes 0 and 5000 becomes 1000. It
// affects only the keys that reach keyPressEvent.
void COpacitySlider::SetInputDelay(int iMs) { m_iInputDelay = Helper::MathClamp(iMs, 0, 1000); }

// Takes only the gradient stops, such as "stop:0 black, stop:1 white", and wraps them into a
// left-to-right groove background; an empty string removes it. A hidden slider picks the sheet up
// in showEvent.
void COpacitySlider::SetStyleSheet(QString const& stops)
{
    m_Model.styleSheet = stops.isEmpty() ? QString()
                                         : QStringLiteral("QSlider::groove:horizontal { background: "
                                                          "qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
                                               stops + QStringLiteral("); }");
    if (isVisible())
        UpdateStyleSheet();
}

QString COpacitySlider::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                   "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    // The two tags differ in their last digit, so replacing the first leaves the second for the
    // hover colour, which is 30 percent brighter.
    style = ReplaceColorTag(style, QStringLiteral("COLOR_TAG0"), m_Model.modifiedColor);
    return ReplaceColorTag(style, QStringLiteral("COLOR_TAG1"), m_Model.modifiedColor.lighter(130));
}

void COpacitySlider::UpdateStyleSheet()
{
    // The wanted sheet depends on the current value, so this has to run after every value change
    // as well as on show.
    SetStyleSheetIfChanged(this, m_Model.WantedStyle(value(), GetModifiedStyle()));
}

void COpacitySlider::EmitSigValueChanged(bool bSilent)
{
    // TakeChange stands first so that it also runs for silent changes; with the operands swapped,
    // a silent change would bypass the model.
    if (m_Model.TakeChange(value()) && !bSilent)
        emit SigValueChanged();
}

void COpacitySlider::EmitSigSliderReleased(bool bSilent)
{
    if (!bSilent)
        emit SigSliderReleased();
}

bool COpacitySlider::IsOnHandle(QPoint const& pos) const
{
    // The style computes the handle's rectangle from the current value and range, so the test
    // follows the handle wherever it is drawn.
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(pos);
}

void COpacitySlider::UpdateActiveSubconstrols(QPoint const& pos)
{
    const int active = IsOnHandle(pos) ? int(QStyle::SC_SliderHandle) : 0;
    // Hover moves arrive in quick succession; only entering or leaving the handle causes a
    // repaint.
    if (active == m_iActiveSubcontrol)
        return;
    m_iActiveSubcontrol = active;
    repaint();
}

void COpacitySlider::SingleStepMinus()
{
    // Checked here because CSlider calls the step methods directly, where Qt's blocking of input
    // to disabled widgets does not apply.
    if (!isEnabled())
        return;
    zoInfo(lcWidgets).noquote().nospace() << "GUI::COpacitySlider::SingleStepMinus()";
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    zoInfo(lcWidgets).noquote().nospace()
        << "GUI::COpacitySlider::SingleStepPlus() -> Quantisation: " << (m_bQuantisation ? "Enabled" : "Disabled");
    const int step = singleStep();
    int next = value() + step;
    // The first step up from an odd minimum lands on the step grid.
    if (m_bQuantisation && step != 0 && value() == minimum() && next % step != 0) {
        // Integer division drops the remainder: from a minimum of 1 with step 5, next is 6 and
        // becomes 5, and the following steps give 10 and 15.
        next = (next / step) * step;
        zoInfo(lcWidgets).noquote().nospace()
            << "GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised.";
    }
    SetValue(next, false);
}

void COpacitySlider::ValueChanged()
{
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

bool COpacitySlider::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        // Left and right step unthrottled; every other key passes the throttle in keyPressEvent.
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            if (key == Qt::Key_Left)
                SingleStepMinus();
            else
                SingleStepPlus();
            // Ending here keeps QSlider from handling the same key and stepping a second time.
            e->accept();
            return true;
        }
        break;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // A leave event carries a position outside the widget, so the same test also removes the
        // highlight.
        UpdateActiveSubconstrols(static_cast<QHoverEvent*>(e)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(e);
}

void COpacitySlider::mousePressEvent(QMouseEvent* e)
{
    // The press that accompanies a double click on the handle must not grab or move it.
    if (m_bBlockPress)
        return;
    QSlider::mousePressEvent(e);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* e)
{
    m_bBlockPress = false;
    QSlider::mouseReleaseEvent(e);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (IsOnHandle(pos)) {
        setValue(m_iResetValue); // travels as a user change
        // The reset may have moved the handle away from the resting pointer without any hover
        // event, so the highlight is tested again.
        UpdateActiveSubconstrols(pos);
        // Must be set before the base call, because Qt's default double-click handler calls
        // mousePressEvent. The next release clears it.
        m_bBlockPress = true;
    }
    QSlider::mouseDoubleClickEvent(e);
}

void COpacitySlider::wheelEvent(QWheelEvent* e)
{
    if (!AcceptWheel(this, e))
        return;
    // Qt moves a slider by at most one page step per wheel turn, and the page
    // step stays 0 so that page keys do nothing; for the turn the single step
    // serves as the page, so each notch moves one single step.
    const int page = pageStep();
    // With a single step of 5 and three scroll lines per notch, Qt would ask for 15 and is held to
    // 5.
    setPageStep(singleStep());
    QSlider::wheelEvent(e);
    setPageStep(page);
}

void COpacitySlider::keyPressEvent(QKeyEvent* e)
{
    // Key repeat beyond one step per input delay is dropped.
    const double now = ClockNowMs();
    // With a delay of 100, a key at 0 ms passes, one at 60 is dropped and one at 100 passes. A
    // dropped key leaves m_dLastKeyMs alone, so a held key keeps stepping. The starting value of
    // minus infinity lets the first key through.
    if (now - m_dLastKeyMs < double(m_iInputDelay)) {
        e->accept();
        return;
    }
    m_dLastKeyMs = now;
    QSlider::keyPressEvent(e);
}

void COpacitySlider::focusInEvent(QFocusEvent* e)
{
    FocusPolicyOnFocusIn(this);
    QSlider::focusInEvent(e);
}

void COpacitySlider::focusOutEvent(QFocusEvent* e)
{
    FocusPolicyOnFocusOut(this);
    QSlider::focusOutEvent(e);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Tick marks are left out, so they are not drawn even if switched on. QSlider's own painting
    // is replaced because it would not use the opacity.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iActiveSubcontrol);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* e)
{
    UpdateStyleSheet();
    QSlider::showEvent(e);
}

// ---------------------------------------------------------------- CSlider

CSlider::CSlider(QWidget* pParent, QString const& name, QString const& left, QString const& right, QString const& unit,
                 int iMin, int iMax, int iSpinBoxWidth)
    : QWidget(pParent)
{
    Construct(name, left, right, unit, iMin, iMax, true, iSpinBoxWidth);
}

CSlider::CSlider(QWidget* pParent, QString const& name, QString const& left, QString const& right) : QWidget(pParent)
{
    // The variant without a number field has a fixed range of 0 to 100, centres the name above the
    // slider and shows no unit.
    Construct(name, left, right, QString(), 0, 100, false, 0);
}

namespace
{
QHBoxLayout* NewRow()
{
    // Created without a parent; addLayout in Construct hands the row to the enclosing layout,
    // which then owns it.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}
} // namespace

void CSlider::Construct(QString const& name, QString const& left, QString const& right, QString const& unit, int iMin,
                        int iMax, bool bSpinBox, int iSpinBoxWidth)
{
    m_pSlider = nullptr;
    m_pSpinBox = nullptr;
    m_pLeftLabel = m_pNameLabel = m_pRightLabel = m_pUnitLabel = nullptr;
    m_iMin = iMin;
    m_iMax = iMax;
    // Both start equal, so nothing is reported until the value really departs from the mean, which
    // is 50 for 0 to 100.
    m_iValue = m_iLastValue = Helper::MathMean(iMin, iMax);
    m_bHasSpinBox = bSpinBox;
    m_bSmoothUpdate = false;
    m_bFinishedPending = false;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(4);
    auto* labelRow = new QGridLayout;
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->setSpacing(0);
    layout->addLayout(labelRow);
    QHBoxLayout* sliderRow = NewRow();
    layout->addLayout(sliderRow);
    QHBoxLayout* leftBox = NewRow();
    QHBoxLayout* middleBox = NewRow();
    QHBoxLayout* rightBox = NewRow();
    labelRow->addLayout(leftBox, 0, 0);
    labelRow->addLayout(middleBox, 0, 1);
    labelRow->addLayout(rightBox, 0, 2);

    m_pLeftLabel = new COpacityLabel(left, this);
    m_pLeftLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pRightLabel = new COpacityLabel(right, this);
    m_pRightLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pNameLabel = new COpacityLabel(name, this);
    m_pNameLabel->SetStyleSheet(QStringLiteral("font: 10px;"));

    leftBox->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    // Keeps the left text at the outer edge and, with a number field, pushes the name added after
    // it towards the middle.
    leftBox->addStretch();

    if (bSpinBox) {
        // Name and number field meet near the middle.
        middleBox->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet(QStringLiteral("font: 10px;"));
        leftBox->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, m_iMin, m_iMax);
        if (iSpinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(iSpinBoxWidth);
        // Set silently and before the connect, so the starting value does not reach SpinBoxUpdated
        // while the slider does not exist yet.
        m_pSpinBox->SetValue(m_iValue, true);
        rightBox->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        rightBox->addSpacing(2);
        rightBox->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        middleBox->addWidget(m_pNameLabel, 0, Qt::AlignCenter);
    }
    rightBox->addStretch();
    rightBox->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(m_iMin, m_iMax, this);
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // Release shares the slot with value changes; Qt clears the slider-down state before this
    // signal, which is how SliderUpdated recognises the end of a drag.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    SetSingleStep(-1);
    SetOpacity(1.0f);
}

void CSlider::SetValue(int iValue, bool bSilent)
{
    // A silent call still runs both emitters, which bring m_iLastValue and the pending flag up to
    // date, so the change is not reported later by mistake.
    if (CommitValue(iValue)) {
        EmitSigValueChanged(bSilent);
        EmitSigControlFinished(bSilent);
    }
}

// Maps 0 to 1 onto the range: 0.25 on 0 to 200 gives 50. GetValueFloat goes the other way.
void CSlider::SetValueFloat(float fValue, bool bSilent) { SetValue(Helper::MathLerp(m_iMin, m_iMax, fValue), bSilent); }

float CSlider::GetValueFloat() const { return Helper::MathPos(m_iMin, m_iMax, m_iValue); }

void CSlider::SetNeutralValueEnabled(bool bEnabled)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValueEnabled(bEnabled);
}

void CSlider::SetNeutralValue(int iValue)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValue(iValue);
}

void CSlider::SetNeutralValueFloat(float fValue) { SetNeutralValue(Helper::MathLerp(m_iMin, m_iMax, fValue)); }

void CSlider::SetResetValue(int iValue)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(iValue);
}

void CSlider::SetResetValueFloat(float fValue) { SetResetValue(Helper::MathLerp(m_iMin, m_iMax, fValue)); }

void CSlider::SetModifiedColor(QColor const& color)
{
    if (m_pSlider)
        m_pSlider->SetModifiedColor(color);
}

void CSlider::SetStyleSheet(QString const& stops)
{
    if (m_pSlider)
        m_pSlider->SetStyleSheet(stops);
}

void CSlider::SetQuantisationEnabled(bool bEnabled)
{
    if (m_pSlider)
        m_pSlider->SetQuantisationEnabled(bEnabled);
}

bool CSlider::HasNeutralValue() const { return m_pSlider && m_pSlider->HasNeutralValue(); }

void CSlider::SetSmoothUpdate(bool bSmooth) { m_bSmoothUpdate = bSmooth; }

void CSlider::SetSingleStep(int iStep)
{
    // Zero or less asks for a step that suits the range; an explicit step is limited to 1 to 1000.
    if (iStep <= 0)
        iStep = CalcSingleStep();
    if (m_pSlider)
        m_pSlider->setSingleStep(Helper::MathClamp(iStep, 1, 1000));
}

int CSlider::CalcSingleStep() const
{
    struct Band {
        int minSpan;
        int step;
    };
    // Sorted from wide to narrow because the first match wins. A range of -100 to 100 spans 200
    // and gets step 10, 0 to 100 gets 5, and a span below 30 gets 1.
    static const Band kBands[] = {{15000, 1000}, {7500, 500}, {3000, 250}, {1500, 100}, {750, 50},
                                  {300, 25},     {150, 10},   {60, 5},     {30, 2}};
    const int span = m_iMax - m_iMin;
    for (const Band& band : kBands)
        if (span >= band.minSpan)
            return band.step;
    return 1;
}

void CSlider::SetEnabled(bool bEnabled)
{
    if (m_pSlider)
        m_pSlider->setEnabled(bEnabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(bEnabled);
}

bool CSlider::IsEnabled() const
{
    // Qt reports a child of a disabled parent as disabled, so the result can be false even after
    // SetEnabled(true).
    return (m_pSlider && m_pSlider->isEnabled()) || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void CSlider::SetOpacity(float fOpacity)
{
    // The number field is not faded here, so its presence keeps the labels and the slider opaque
    // too: a request for 0.4 becomes 1.0.
    if (m_pSpinBox)
        fOpacity = 1.0f;
    for (COpacityLabel* label : {m_pLeftLabel, m_pRightLabel, m_pNameLabel, m_pUnitLabel})
        if (label)
            label->SetOpacity(fOpacity);
    if (m_pSlider)
        m_pSlider->SetOpacity(fOpacity);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

bool CSlider::CommitValue(int iValue)
{
    // Both parts receive the clamped value silently. The result is true if either part or m_iValue
    // changed, so a part that had drifted from m_iValue also counts.
    iValue = Helper::MathClamp(iValue, m_iMin, m_iMax);
    bool changed = m_pSlider && m_pSlider->SetValue(iValue, true);
    if (m_pSpinBox && m_pSpinBox->SetValue(iValue, true))
        changed = true;
    if (iValue != m_iValue) {
        m_iValue = iValue;
        changed = true;
    }
    return changed;
}

void CSlider::EmitSigValueChanged(bool bSilent)
{
    // Without smooth update, a drag from 50 to 60 and back to 50 ends here on release and reports
    // nothing.
    if (m_iValue == m_iLastValue)
        return;
    // Stored before the signal, so a receiver that sets the slider again keeps its value.
    m_iLastValue = m_iValue;
    // Set for silent changes too, so the finish step that follows always has something to clear.
    m_bFinishedPending = true;
    if (!bSilent)
        emit SigValueChanged();
}

void CSlider::EmitSigControlFinished(bool bSilent)
{
    if (!m_bFinishedPending)
        return;
    // Cleared before the signal, so a receiver that sets a new value can start and finish a change
    // of its own.
    m_bFinishedPending = false;
    if (!bSilent)
        emit SigControlFinished();
}

void CSlider::SliderUpdated()
{
    // Committed during a drag as well, so the number field follows the handle even when nothing is
    // reported yet.
    CommitValue(m_pSlider->GetValue());
    if (m_pSlider->isSliderDown()) {
        // While dragging: reports only with smooth update; the release finishes.
        if (m_bSmoothUpdate)
            EmitSigValueChanged(false);
        return;
    }
    EmitSigValueChanged(false);
    // After a smooth drag from 50 to 60 the value is already reported, and the release adds only
    // the finish. Without smooth update the release sends both signals.
    EmitSigControlFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    CommitValue(m_pSpinBox->GetValue());
    // The number field has no drag phase, so each of its changes is reported and finished at once.
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

bool CSlider::event(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QWidget::event(e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false; // on to the parent
    // The number field has taken over its text and passed the key on.
    e->accept();
    if (m_pSpinBox && m_pSlider && m_pSpinBox->hasFocus()) {
        // Focus moves to the slider of the same control, so the arrow keys go on changing this
        // value.
        m_pSlider->setFocus(Qt::OtherFocusReason);
        zoInfo(lcWidgets).noquote().nospace() << "GUI::CSlider::event() -> Focus of spinbox removed.";
    }
    // Return and Enter end here and do not travel on to a dialog, where they could press its
    // default button.
    return true;
}
} // namespace GUI

/*
 * Keeps one number in three places: the widget's own abstract value, the spin box and the visible
 * handle. Construct builds the rows and connects the signals. Changes made by the user arrive at
 * sliderUpdated or spinboxUpdated, which round them to the value step through SetValueInt and then
 * report through EmitValueUpdated, where a value already reported is held back. Values set from
 * code also end in SetValueInt, which blocks the signals, so they report nothing. In radius mode
 * each paint derives the range again from the calculation quality.
 */
#include "hdrslider.h"
#include "logcategories.h"

#include "GUI_Clock.h"
#include "GUI_SpinBox.h"
#include "GUI_ValueModel.h"
#include "VX_settings.h"
#include "ZT_Global.h"
#include "hdrimagepreview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <climits>
#include <cmath>
#include <iostream>

namespace
{
// The last reported value when nothing counts as reported.
constexpr int kNoneReported = INT_MAX;
// Presses on the handle closer together than this return to the centre.
constexpr double kSecondClickInterval = 200.0;

// A new style sheet replaces the old one whole, so SetValueFontStyle starts with this text for the
// enabled and the disabled look alike.
const char* const kSpinBoxButtonStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

// Single step for a range when the caller asks for the automatic one.
int AutomaticSingleStep(int minimum, int maximum)
{
    // For 0..255 this is 12.75 + 0.1, truncated to 12, which falls under the limit 15 and gives a
    // step of 10; 0..100 gives 5.
    const float s = std::trunc(float(double(maximum) - double(minimum)) / 20.0f + 0.1f);
    struct Step {
        float upTo;
        int step;
    };
    // The limits ascend and the first one that holds wins, so a new entry has to keep the order.
    // An empty range gives 0 and with it step 1.
    static const Step steps[] = {{1, 1},     {2, 2},     {7, 5},     {15, 10},     {36, 25},     {74, 50},
                                 {174, 100}, {374, 250}, {749, 500}, {1499, 1000}, {2999, 2000}, {5999, 4000}};
    for (const Step& st : steps)
        if (s <= st.upTo)
            return st.step;
    return 8000;
}

// NaN counts as 0, so no fraction can turn into an undefined integer.
float ClampFraction(float x) { return std::isnan(x) ? 0.0f : Helper::MathClamp(x, 0.0f, 1.0f); }

// Where v lies in minimum..maximum; an empty range gives 0 instead of a division by zero.
float Fraction(int v, int minimum, int maximum)
{
    // Taken in double, because the difference of two ints can overflow, as it does from INT_MIN to
    // INT_MAX.
    const double span = double(maximum) - double(minimum);
    if (!(span > 0.0))
        return 0.0f;
    return float((double(v) - double(minimum)) / span);
}

// Truncated toward zero and saturated at the int limits; NaN gives 0.
int ToInt(double v)
{
    // The clamp comes before the cast, since converting a double outside the int range is
    // undefined.
    return std::isnan(v) ? 0 : int(Helper::MathClamp(std::trunc(v), double(INT_MIN), double(INT_MAX)));
}
} // namespace

// ---------------------------------------------------------------- _QSlider

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent), m_dKeyInterval(100.0), m_dLastKeyTime(0.0) {}

void _QSlider::mousePressEvent(QMouseEvent* event) { QSlider::mousePressEvent(event); }

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Page step 0 makes a groove click do nothing on press; the value jumps to the click at release.
    if (!isSliderDown() && width() > 0) {
        // The scale runs one unit past both ends, so the end values have room to be hit: for
        // 0..100 and a width of 200, x = 0 gives -1, bounded to 0, and x = 100 gives 50. This has
        // to precede the base call, which lets go of the handle; after it a finished drag would
        // look like a groove click.
        const double span = double(maximum()) - double(minimum()) + 2.0;
        setValue(ToInt((double(minimum()) - 1.0) + span * event->position().x() / double(width())));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    if (GUI::AcceptWheel(this, event))
        QSlider::wheelEvent(event);
}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    const double now = GUI::ClockNowMs();
    // The time moves on only when a key gets through: events at 1000, 1030, 1090 and 1120 ms pass
    // the first and the last. The ones between are accepted, so they do not travel on to the
    // parent.
    if (now - m_dLastKeyTime >= m_dKeyInterval) {
        m_dLastKeyTime = now;
        QSlider::keyPressEvent(event);
    } else {
        event->accept();
    }
}

// ---------------------------------------------------------------- HDRSlider

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right)
    : QAbstractSlider(parent), m_bLiveUpdate(false), m_bCenterOnSecondClick(true), m_pSpacerLeft(nullptr),
      m_pSpacerRight(nullptr)
{
    const QString undefined = QStringLiteral("UNDEFINED");
    // The step 5 asks for the automatic choice, and the one-character style leaves the groove
    // without a gradient.
    Construct(undefined, left, right, undefined, 0, 100, 5, 1, QStringLiteral(" "), false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, bool centred)
    : QAbstractSlider(parent), m_bLiveUpdate(false), m_bCenterOnSecondClick(true), m_pSpacerLeft(nullptr),
      m_pSpacerRight(nullptr)
{
    Construct(name, left, right, tr("%"), 0, 100, 5, 1, QStringLiteral(" "), true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     const QString& unit, int minimum, int maximum, int singleStep, unsigned int valueStep,
                     bool liveUpdate, QString style, bool centred)
    : QAbstractSlider(parent), m_bLiveUpdate(liveUpdate), m_bCenterOnSecondClick(true), m_pSpacerLeft(nullptr),
      m_pSpacerRight(nullptr)
{
    Construct(name, left, right, unit, minimum, maximum, singleStep, valueStep, std::move(style), true, centred);
}

HDRSlider::~HDRSlider() = default;

void HDRSlider::Construct(const QString& name, const QString& left, const QString& right, const QString& unit,
                          int minimum, int maximum, int singleStep, unsigned int valueStep, QString style,
                          bool showMiddleArea, bool centred)
{
    // Has to come first: the centre value and the spin box below take their limits from minimum()
    // and maximum().
    setRange(minimum, maximum);
    m_bStyleSheetsSet = false;
    m_dLastPressTime = 0.0;
    m_iLastReportedValue = kNoneReported;
    // The range as constructed stays here, so radius mode scales from it and not from a range that
    // was already scaled.
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_bRadius = false;
    m_iNamePixelSize = 10;
    m_iUnitPixelSize = 11;
    m_iLeftPixelSize = 9;
    m_iRightPixelSize = 9;

    // 5 is a marker, not a plain step: 0..100 does get 5, but 0..255 gets 10.
    setSingleStep(singleStep == 5 ? AutomaticSingleStep(minimum, maximum) : singleStep);
    setPageStep(0);
    SetCenterValueF(0.5f);
    // SetValueInt takes a remainder by this step, so 0 must not get in.
    m_uiValueStep = valueStep == 0 ? 1 : valueStep;

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignTop);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(topRow);

    m_pLeftLabel = new QLabel(left, this);
    m_pLeftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    topRow->addWidget(m_pLeftLabel);
    if (centred)
        CreateMidAreaCentered(topRow, name, unit);
    else
        CreateMidArea(topRow, name, unit);
    m_pRightLabel = new QLabel(right, this);
    m_pRightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    topRow->addWidget(m_pRightLabel);

    if (!showMiddleArea)
        SetMidAreaVisible(false);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(0);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(sliderRow);
    m_pSlider = new _QSlider(this);
    m_pSlider->setFixedHeight(14);
    m_pSlider->setRange(minimum, maximum);
    m_pSlider->setSingleStep(this->singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    sliderRow->addWidget(m_pSlider);

    SetStyleSheet(style);

    // Connected last, so nothing above is reported as a change. The spin box slot runs before
    // sliderUpdated, so the number shows the raw position before any rounding. The release needs
    // its own connection, because letting go of a dragged handle changes no value and so sends no
    // valueChanged.
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

// Connects only after the range is set: a range without 0 changes the value at once, and
// spinboxUpdated would then reach EmitValueUpdated while m_pSlider is still null.
void HDRSlider::CreateSpinBox()
{
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(minimum(), maximum());
    m_pSpinBox->setFixedWidth(40);
    connect(m_pSpinBox, &QSpinBox::valueChanged, this, &HDRSlider::spinboxUpdated);
}

void HDRSlider::CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_sUnit = unit;
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setMinimumWidth(90);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    row->addSpacing(2);
    CreateSpinBox();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit)
{
    m_sName = name;
    m_sUnit = unit;
    auto* mid = new QHBoxLayout;
    row->addLayout(mid);
    mid->addStretch(8);
    m_pNameLabel = new QLabel(name, this);
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pNameLabel);
    // Both spacers are kept as members so that SetValueVisible can collapse the gaps around a
    // hidden number.
    m_pSpacerLeft = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addItem(m_pSpacerLeft);
    CreateSpinBox();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pSpinBox);
    m_pSpacerRight = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    mid->addItem(m_pSpacerRight);
    m_pUnitLabel = new QLabel(unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    mid->addWidget(m_pUnitLabel);
    mid->addStretch(8);
}

// ---------------------------------------------------------------- values

int HDRSlider::GetValueInt() const { return value(); }

float HDRSlider::GetValueF() const { return Fraction(value(), minimum(), maximum()); }

float HDRSlider::GetValueFloat() const
{
    return Helper::MathClamp(Fraction(value(), minimum(), maximum()), 0.0f, 1.0f);
}

void HDRSlider::SetValueInt(int v)
{
    // Nearest multiple of the step, halves upwards; wide arithmetic so no value near the int limits overflows.
    const long long n = m_uiValueStep;
    // With a step of 5, 12 becomes 14 and drops to 10, while 13 becomes 15 and stays. Multiples
    // count from zero, not from the minimum.
    const long long w = (long long)v + n / 2;
    const int rounded = int(Helper::MathClamp<long long>(w - w % n, INT_MIN, INT_MAX));
    {
        // Each of the three widgets is written with its signals blocked; otherwise the handle's
        // valueChanged would lead through sliderUpdated back into this method. Each also bounds
        // the value to its own range, so the three ranges have to agree.
        const QSignalBlocker block(this);
        setValue(rounded);
    }
    if (m_pSpinBox) {
        const QSignalBlocker block(m_pSpinBox);
        m_pSpinBox->setValue(rounded);
    }
    if (m_pSlider) {
        const QSignalBlocker block(m_pSlider);
        m_pSlider->setValue(rounded);
    }
}

void HDRSlider::SetValueF(float x)
{
    // The + 1 lets x = 1 reach the maximum once the value is bounded.
    const double span = double(maximum()) - double(minimum()) + 1.0;
    // For 0..100, 0.5 gives 50.5 and so 50, and 1 gives 101, which setValue bounds to 100. A value
    // of 99 reads as 0.99 and comes back as 99.
    SetValueInt(ToInt(double(minimum()) + std::trunc(span * double(ClampFraction(x)))));
}

void HDRSlider::SetValueFloat(float x)
{
    const float span = float(double(maximum()) - double(minimum()));
    // Rounds where SetValueF truncates: in 0..100, 0.256 gives 26 here and 25 there. The fraction
    // is not bounded beforehand; the result is.
    const long long v = (long long)minimum() + Helper::MathRound(span * x);
    SetValueInt(int(Helper::MathClamp<long long>(v, minimum(), maximum())));
}

void HDRSlider::SetResetToValueF(float x)
{
    SetValueF(x);
    // Read back after setting, so the mark holds the rounded and bounded value that
    // EmitValueUpdated will compare with.
    m_iLastReportedValue = value();
}

int HDRSlider::GetCenterValueInt() const { return m_iCenterValue; }

float HDRSlider::GetCenterValueF() const { return Fraction(m_iCenterValue, minimum(), maximum()); }

float HDRSlider::GetCenterValueFloat() const
{
    return Helper::MathClamp(Fraction(m_iCenterValue, minimum(), maximum()), 0.0f, 1.0f);
}

// Bounded to the range of this moment and not rounded to the value step; the rounding comes when
// SetToCenterValue applies it.
void HDRSlider::SetCenterValueInt(int center) { m_iCenterValue = Helper::MathClamp(center, minimum(), maximum()); }

void HDRSlider::SetCenterValueF(float x)
{
    const double span = double(maximum()) - double(minimum());
    SetCenterValueInt(ToInt(double(minimum()) + std::trunc(span * double(ClampFraction(x)))));
}

void HDRSlider::SetCenterValueFloat(float x)
{
    const float span = float(double(maximum()) - double(minimum()));
    const long long c = (long long)minimum() + Helper::MathRound(span * x);
    SetCenterValueInt(int(Helper::MathClamp<long long>(c, minimum(), maximum())));
}

void HDRSlider::SetToCenterValue()
{
    // Sends nothing itself. After a second press the handle is still held, and its release reports
    // the centre through sliderUpdated.
    SetValueInt(m_iCenterValue);
    m_iLastReportedValue = kNoneReported;
}

// ---------------------------------------------------------------- appearance

void HDRSlider::SetName(QString name)
{
    m_sName = std::move(name);
    if (m_pNameLabel)
        m_pNameLabel->setText(m_sName);
}

void HDRSlider::SetValueWidth(int width)
{
    if (m_pSpinBox)
        m_pSpinBox->setFixedWidth(width);
}

void HDRSlider::SetValueVisible(bool visible)
{
    if (m_pSpinBox && m_pUnitLabel) {
        m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    // Only the centred middle area has these spacers; in the plain one both stay null.
    if (m_pSpacerLeft && m_pSpacerRight) {
        const int w = visible ? 4 : 0;
        m_pSpacerLeft->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacerRight->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Spacers do not tell their layout about a new size.
        for (QLayout* l : findChildren<QLayout*>())
            l->invalidate();
    }
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    if (m_pNameLabel)
        m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetEnabled(bool enabled)
{
    {
        const QSignalBlocker blockThis(this);
        const QSignalBlocker blockSlider(m_pSlider);
        setEnabled(enabled);
    }
    // Needs the new enabled state, so it follows setEnabled; Qt's own call alone would leave the
    // colour of the number unchanged.
    SetValueFontStyle();
}

void HDRSlider::SetStyleSheet(QString stops)
{
    if (!m_pSlider || stops.size() <= 1)
        return;
    // The stops land inside the open qlineargradient parenthesis, as in "stop:0 #000, stop:1
    // #fff", and run from left to right.
    GUI::SetStyleSheetIfChanged(m_pSlider,
                                QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, "
                                               "x2:1, y2:0, ") +
                                    stops + QStringLiteral("); }"));
}

void HDRSlider::SetValueFontStyle()
{
    if (!m_pSpinBox)
        return;
    // Built from the start each time, so enabling the slider again drops the colour rule and the
    // number reappears.
    QString style = QLatin1String(kSpinBoxButtonStyle);
    if (!isEnabled()) {
        // The number takes the colour of its background and disappears.
        const QColor c = m_pSpinBox->palette().brush(QPalette::Base).color();
        style += QStringLiteral(" ") + QStringLiteral("QSpinBox { color : rgba( %1, %2, %3, %4 ); }")
                                           .arg(c.red())
                                           .arg(c.green())
                                           .arg(c.blue())
                                           .arg(c.alpha());
    }
    GUI::SetStyleSheetIfChanged(m_pSpinBox, style);
}

// ---------------------------------------------------------------- reports

void HDRSlider::EmitValueUpdated()
{
    // With live updates a drag has already reported its last value when the release calls
    // sliderUpdated again; this stops the duplicate.
    if (m_pSlider->value() == m_iLastReportedValue)
        return;
    m_iLastReportedValue = m_pSlider->value();
    emit valueUpdated();
}

void HDRSlider::sliderUpdated()
{
    const bool held = m_pSlider->isSliderDown();
    // Keys, the wheel and groove clicks arrive with the handle up and report at once. In a drag
    // without live updates only the number in the spin box follows, and value() keeps the old
    // value until the release.
    if (!held || m_bLiveUpdate) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
    }
    if (held) {
        if (m_bLiveUpdate)
            emit controlUpdated();
    } else {
        emit controlFinished();
    }
}

void HDRSlider::spinboxUpdated()
{
    SetValueInt(m_pSpinBox->value());
    // Held through both signals, so a listener that writes to the spin box does not run this slot
    // again.
    const QSignalBlocker block(m_pSpinBox);
    EmitValueUpdated();
    emit controlFinished();
}

void HDRSlider::sliderClicked()
{
    const double now = GUI::ClockNowMs();
    // Presses at 1000 and 1150 ms are 150 apart and go to the centre; at 1000 and 1300 the second
    // only starts a new interval.
    if (m_bCenterOnSecondClick && now - m_dLastPressTime <= kSecondClickInterval)
        SetToCenterValue();
    m_dLastPressTime = now;
}

void HDRSlider::updateSpinBoxValue(int value)
{
    if (!m_pSpinBox)
        return;
    // Without the block every drag step would run spinboxUpdated, which rounds the handle under
    // the mouse and emits controlFinished in mid-drag.
    const QSignalBlocker block(m_pSpinBox);
    m_pSpinBox->setValue(value);
}

// ---------------------------------------------------------------- events

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    // Unfocused, the wheel belongs to the parent, so a scroll area scrolls instead.
    if (GUI::AcceptWheel(this, event))
        QAbstractSlider::wheelEvent(event);
}

void HDRSlider::paintEvent(QPaintEvent* event)
{
    // The quality is asked for at each paint, so a change of it reaches the range when the widget
    // is next drawn.
    if (m_bRadius)
        UpdateRadiusRange();
    QAbstractSlider::paintEvent(event);
}

void HDRSlider::UpdateRadiusRange()
{
    // A quality of 0.5 keeps the constructed maximum and 1 doubles it: 50 gives 100.5, truncated
    // to 100.
    const int newMaximum = ToInt(double(m_iMaximum) * double(VX_UI_GetCalculationQuality()) * 2.0 + 0.5);
    const int oldMaximum = maximum();
    if (newMaximum != oldMaximum) {
        zoInfo(lcWidgets).noquote().nospace() << "SliderMax from " << oldMaximum << " to " << newMaximum;
        // A new range can move the value, which must not be reported as an edit by the user.
        const QSignalBlocker blockThis(this);
        const QSignalBlocker blockSlider(m_pSlider);
        const QSignalBlocker blockSpinBox(m_pSpinBox);
        // Fraction, centre and old minimum are read before setRange, which bounds the value and
        // changes what the fraction is measured against.
        const float f = GetValueF();
        const int c = m_iCenterValue;
        const int oldMinimum = minimum();
        setRange(m_iMinimum, newMaximum);
        // The centre keeps its relative place: 25 in 0..50 becomes 50 in 0..100. An old maximum of
        // 0 would divide by zero, so the centre then stays.
        if (oldMaximum > 0)
            SetCenterValueInt(ToInt((double(c) - double(oldMinimum)) * (double(newMaximum) / double(oldMaximum)) +
                                    double(m_iMinimum) + 0.5));
        m_pSlider->setRange(m_iMinimum, newMaximum);
        if (m_pSpinBox)
            m_pSpinBox->setRange(m_iMinimum, newMaximum);
        // Comes after all three ranges are set; a widget still on its old range would cut the
        // value off.
        SetValueF(f);
    }
    if (g_pHDRImagePreview)
        g_pHDRImagePreview->SetRadiusText(m_sName);
    // Fraction times range plus minimum leads back to the current value, sent at every paint in
    // radius mode even when the range stayed.
    VX_UI_SetActualRadiusSize(float(double(minimum()) + double(GetValueF()) * (double(maximum()) - double(minimum()))));
}

void HDRSlider::showEvent(QShowEvent* event)
{
    // The styles are applied at the first show only; later shows skip the block.
    if (!m_bStyleSheetsSet) {
        m_bStyleSheetsSet = true;
        const QString font = QStringLiteral("font: %1px;");
        if (m_pNameLabel)
            GUI::SetStyleSheetIfChanged(m_pNameLabel, font.arg(m_iNamePixelSize));
        if (m_pUnitLabel)
            GUI::SetStyleSheetIfChanged(m_pUnitLabel, font.arg(m_iUnitPixelSize));
        GUI::SetStyleSheetIfChanged(m_pLeftLabel, font.arg(m_iLeftPixelSize));
        GUI::SetStyleSheetIfChanged(m_pRightLabel, font.arg(m_iRightPixelSize));
        // Through the disabled look, so a slider disabled before its first show keeps its number hidden.
        SetValueFontStyle();
    }
    QAbstractSlider::showEvent(event);
}

// The film grain panel: analog grain (one of six grain forms, ISO, size, a mask
// area and a random value) and fractal grain (ISO, quality, random value). The
// panel only holds the state; full-size pipeline runs read it at the end of
// post-processing, so a change recomputes the current picture and no preview.
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessingdockwidget_panels.h"

#include "VX_math.h"
#include "VX_settings.h"
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace DockPanels;

namespace
{
// Slack for comparing float slider values. A slider put back to its centre may differ in the last
// digits and must still count as unchanged.
constexpr float kChangeTolerance = 0.001f;

const char* const kSizeStops = "stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, "
                               "stop:0.26 #575757, stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, "
                               "stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b";
const char* const kQualityStops = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";

// Measures against the slider's own centre, so one test serves sliders with different defaults,
// such as 1/64 for the analog ISO and 0.1 for the size.
bool offCentre(HDRSlider const* slider)
{
    return std::fabs(slider->GetValueF() - slider->GetCenterValueF()) > kChangeTolerance;
}

QPushButton* iconButton(QWidget* parent, const char* icon, const char* tipKey)
{
    auto* button = new QPushButton(Icon(icon), QString(), parent);
    button->setToolTip(Tip(tipKey));
    return button;
}

// A checkable button of a row where the panel keeps exactly one checked.
QPushButton* choiceButton(QWidget* parent, QString const& icon, const char* tipKey, int height, bool checked)
{
    // Qt is not told about the exclusive choice here. A click simply toggles the button, and
    // chooseOne then restores the rule for the whole row.
    auto* button = new QPushButton(QIcon::fromTheme(icon), QString(), parent);
    button->setToolTip(Tip(tipKey));
    button->setFixedHeight(height);
    button->setCheckable(true);
    button->setFlat(true);
    button->setChecked(checked);
    return button;
}

// Checks the clicked button and no other; true when the click chose a new one.
template <size_t N> bool chooseOne(QPushButton* const (&buttons)[N], QObject* clicked)
{
    // Qt toggles a checkable button before it emits clicked. A button that is checked here was
    // therefore off before the click, while clicking the current choice leaves it unchecked and
    // gives false. If no button matches, the result is false too.
    bool chosenNow = false;
    for (QPushButton* b : buttons)
        if (b == clicked)
            chosenNow = b->isChecked();
    // Sets the clicked button again as well, because a click on the current choice has just
    // switched it off and the row would be left without one. setChecked emits toggled but not
    // clicked, so the click slots are not entered again.
    for (QPushButton* b : buttons)
        b->setChecked(b == clicked);
    return chosenNow;
}

// The centre is a fraction of the slider's range, not a value in its unit: 1/64 on a range of 6400
// stands for ISO 100, and 0.1 on a range of 100 for 10%. It serves both as the start value and as
// the reference for offCentre.
HDRSlider* grainSlider(QWidget* parent, const char* name, const char* unit, int maximum, QString const& stops,
                       float centre, const char* tipKey)
{
    auto* slider = new HDRSlider(parent, Tr(name), QStringLiteral("-"), QStringLiteral("+"), QString::fromUtf8(unit), 0,
                                 maximum, 10, 1, false, stops, false);
    slider->setToolTip(Tip(tipKey));
    // The key interval belongs to the inner slider, which is reached only as a child object, so it
    // can be set only after the constructor has run.
    if (auto* inner = slider->findChild<_QSlider*>())
        inner->m_dKeyInterval = 400.0;
    // The centre has to be set first, because the next call moves the slider to whatever centre is
    // stored.
    slider->SetCenterValueF(centre);
    slider->SetToCenterValue();
    return slider;
}
} // namespace

// Builds gradient stops for 20 bands of equal width with hard edges. Odd bands get darker and even
// ones lighter than the middle grey, by a growing amount, so the contrast rises towards the high
// ISO end.
QString HDRPostProcessingDockWidget::GrainISOGrooveStops()
{
    constexpr int kBands = 20;
    QStringList stops;
    const auto position = [](double x) { return x == 0.0 ? QStringLiteral("0") : QString::number(x, 'f', 3); };
    for (int k = 0; k < kBands; ++k) {
        // Band 0 keeps 7f. Band 1 gives 127 - 4 = 123 (7b), band 2 gives 127 + 5 = 132 (84), band
        // 18 reaches 164 (a4) and band 19 ends at 87 (57), so two hex digits are enough
        // throughout.
        int grey = 0x7F;
        if (k % 2 == 1)
            grey = 0x7F - 2 * (k + 1);
        else if (k >= 2)
            grey = 0x7F + 2 * k + 1;
        // The marker %1 appears three times and one arg call replaces all three, which gives equal
        // red, green and blue.
        const QString colour = QStringLiteral("#%1%1%1").arg(grey, 2, 16, QLatin1Char('0'));
        // Neighbouring bands are kept 0.002 apart: band 0 ends at 0.049 and band 1 starts at
        // 0.051. Two stops of the same colour per band keep it flat, and the narrow gap makes the
        // edge look sharp. The last band ends at 0.999.
        const double from = k == 0 ? 0.0 : k * 0.05 + 0.001;
        const double to = (k + 1) * 0.05 - 0.001;
        stops << QStringLiteral("stop:%1 %2").arg(position(from), colour)
              << QStringLiteral("stop:%1 %2").arg(position(to), colour);
    }
    return stops.join(QStringLiteral(", "));
}

// Derives the next random value from the present one by using it as the seed. The result lies in
// 0..1 again and can be fed back in at the next click. The negated comparison below also catches
// NaN, for which every ordered comparison is false.
float HDRPostProcessingDockWidget::NextGrainRandomValue(float r)
{
    // Values from a project are kept inside the range the seed formula is made for.
    if (!(r >= 0.0f))
        r = 0.0f;
    r = std::min(r, 1.0f);
    // With r in 0..1 this lies between 11111 and 27495. The largest sum is then about 1.8 billion,
    // which still fits a 32-bit int; a larger r could make the cast below undefined.
    const float a = 16384.0f * r + 11111.0f;
    const float scaled = a * 65536.0f;
    // Single precision rounds here and is part of the formula. For r = 0.5, a is 19303 and the
    // exact sum 1265060711, but floats of this size are 128 apart, so the seed becomes 1265060736.
    // Computing in double would give other seeds and so other grain for the same stored value.
    const float sum = a + scaled;
    VX_UI_SetRandomSeed(static_cast<int>(sum));
    // Keeps 15 bits, so v runs from 0 to 32767 and the quotient from 0 to 1, both ends included.
    const int v = VX_rand() & 0x7FFF;
    return float(v) / 32767.0f;
}

// ---------------------------------------------------------------- building

void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    m_pGrainGroupBox = NewPanel(m_pContent, m_pLayout, QT_TR_NOOP("Filmkorn"), "tooltip Natural Grain Engine");
    QWidget* box = m_pGrainGroupBox;
    // The cast is unchecked and relies on NewPanel giving the box a vertical layout.
    auto* column = static_cast<QVBoxLayout*>(box->layout());
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainFraktalRandomValue = 0.5f;

    // Builds the row that both grain kinds share: reset, switch and random button. The button
    // members are passed by reference and filled here, so each call has to come before the
    // connects that use them.
    const auto switchRow = [&](QPushButton*& reset, QPushButton*& on, QPushButton*& random, const char* text,
                               const char* icon, const char* resetTip, const char* onTip) {
        reset = iconButton(box, "FarbfilterToDefault", resetTip);
        reset->setFixedSize(18, 18);
        reset->setEnabled(false);
        on = new QPushButton(Icon(icon), Tr(text), box);
        on->setToolTip(Tip(onTip));
        on->setFixedHeight(24);
        on->setCheckable(true);
        random = iconButton(box, "GrainRandom", "Tooltip AnalogGrain Random");
        random->setFixedSize(24, 24);
        auto* row = new QHBoxLayout;
        row->addWidget(reset);
        row->addWidget(on);
        row->addWidget(random);
        column->addLayout(row);
    };

    switchRow(m_pGrainAnalogResetButton, m_pGrainAnalogButton, m_pGrainAnalogRandomButton,
              QT_TR_NOOP("Natürliches Filmkorn"), "InfoArea_Grain", "Tooltip AnalogGrain Reset", "Tooltip AnalogGrain");
    auto* forms = new QHBoxLayout;
    // The loop index is the form number that later goes into the window state, while the icon
    // names count from 1: form 0 shows GrainForm1. Form 0 starts checked, as GrainAnalogReset also
    // leaves it.
    for (int i = 0; i < 6; ++i) {
        m_apGrainAnalogFormButtons[i] = choiceButton(box, QStringLiteral("GrainForm%1").arg(i + 1),
                                                     "Tooltip AnalogGrain Formbutton", i == 0 ? 25 : 24, i == 0);
        forms->addWidget(m_apGrainAnalogFormButtons[i]);
    }
    column->addLayout(forms);
    // The centre of 1/64 corresponds to ISO 100 on the range of 6400; the fractal slider below
    // starts at 1/32, which is ISO 200.
    m_pGrainAnalogISOSlider = grainSlider(box, QT_TR_NOOP("ISO"), " ", 6400, GrainISOGrooveStops(), 1.0f / 64.0f,
                                          "tooltip AnalogGrain Iso Slider");
    m_pGrainAnalogSizeSlider = grainSlider(box, QT_TR_NOOP("Größe"), "%", 100, QString::fromLatin1(kSizeStops), 0.1f,
                                           "tooltip AnalogGrain Size Slider");
    column->addWidget(m_pGrainAnalogISOSlider);
    column->addWidget(m_pGrainAnalogSizeSlider);
    // The order of the tips fixes the meaning of the mask index stored in the window state: 0
    // whole picture, 1 highlights, 2 shadows, 3 both.
    const char* const maskTips[4] = {
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton vollständig"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton schatten"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter+schatten")};
    auto* masks = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        m_apGrainAnalogMaskButtons[i] =
            choiceButton(box, QStringLiteral("GrainMask%1").arg(i + 1), maskTips[i], 25, i == 0);
        masks->addWidget(m_apGrainAnalogMaskButtons[i]);
    }
    column->addLayout(masks);
    column->addSpacing(8);

    // The fractal row's random button shares the analog tool tip.
    switchRow(m_pGrainFraktalResetButton, m_pGrainFraktalButton, m_pGrainFraktalRandomButton,
              QT_TR_NOOP("Fraktales Filmkorn"), "InfoArea_GrainFraktal", "Tooltip FraktalGrain Reset",
              "Tooltip FraktalGrain");
    m_pGrainFraktalISOSlider = grainSlider(box, QT_TR_NOOP("ISO"), " ", 6400, GrainISOGrooveStops(), 1.0f / 32.0f,
                                           "tooltip FraktalGrain Iso Slider");
    m_pGrainFraktalIterationSlider =
        grainSlider(box, QT_TR_NOOP("Qualität"), "%", 100, QString::fromLatin1(kQualityStops), 0.5f,
                    "tooltip FraktalGrain Iteration Slider");
    column->addWidget(m_pGrainFraktalISOSlider);
    column->addWidget(m_pGrainFraktalIterationSlider);

    using D = HDRPostProcessingDockWidget;
    // The sliders were centred while still unconnected, so that first setting reaches no slot and
    // starts no computation.
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this, &D::GrainAnalogResetButtonClicked);
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &D::GrainAnalogButtonClicked);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this, &D::GrainAnalogRandomButtonClicked);
    for (QPushButton* b : m_apGrainAnalogFormButtons)
        connect(b, &QPushButton::clicked, this, &D::GrainAnalogFormButtonClicked);
    for (QPushButton* b : m_apGrainAnalogMaskButtons)
        connect(b, &QPushButton::clicked, this, &D::GrainAnalogMaskButtonClicked);
    connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this, &D::GrainAnalogISOSliderChanged);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this, &D::GrainAnalogSizeSliderChanged);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this, &D::GrainFraktalResetButtonClicked);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this, &D::GrainFraktalButtonClicked);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this, &D::GrainFraktalRandomButtonClicked);
    connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this, &D::GrainFraktalISOSliderChanged);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this, &D::GrainFraktalIterationSliderChanged);

    // The copy into the series switches grain off through these.
    m_pAnalogGrainSwitch = m_pGrainAnalogButton;
    m_pFractalGrainSwitch = m_pGrainFraktalButton;

    // The resets come first because GrainAreaUpdate derives visibility and the enabled buttons
    // from the switches and sliders they set. The panel starts with both kinds off, their controls
    // hidden and both reset buttons disabled.
    GrainAnalogReset();
    GrainFraktalReset();
    GrainAreaUpdate();
}

// ---------------------------------------------------------------- state

void HDRPostProcessingDockWidget::GrainAreaUpdate()
{
    // Derives the whole look of the panel from the switches, sliders and form buttons, for both
    // grain kinds at once. It changes no setting and starts no computation, so it can follow any
    // change of state.
    const bool analog = m_pGrainAnalogButton->isChecked();
    const bool fractal = m_pGrainFraktalButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    for (QPushButton* b : m_apGrainAnalogFormButtons)
        b->setVisible(analog);
    for (QPushButton* b : m_apGrainAnalogMaskButtons)
        b->setVisible(analog);
    // Hiding a slider does not change its value. Switching grain off and on again therefore brings
    // back the earlier settings.
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    // The random value and the mask do not count as a change.
    m_pGrainAnalogResetButton->setEnabled(offCentre(m_pGrainAnalogISOSlider) || offCentre(m_pGrainAnalogSizeSlider) ||
                                          !m_apGrainAnalogFormButtons[0]->isChecked() || analog);
    m_pGrainFraktalRandomButton->setEnabled(fractal);
    m_pGrainFraktalISOSlider->setVisible(fractal);
    m_pGrainFraktalIterationSlider->setVisible(fractal);
    // The enabled state of the two reset buttons is also what RecalcExpertInfoArea reads to decide
    // on the grain rows. Changing these conditions changes the information area as well.
    m_pGrainFraktalResetButton->setEnabled(offCentre(m_pGrainFraktalISOSlider) ||
                                           offCentre(m_pGrainFraktalIterationSlider) || fractal);
}

// Only puts the controls back. The caller has to run GrainAreaUpdate afterwards and decide whether
// the picture needs recomputing.
void HDRPostProcessingDockWidget::GrainAnalogReset()
{
    m_pGrainAnalogButton->setChecked(false);
    for (int i = 0; i < 6; ++i)
        m_apGrainAnalogFormButtons[i]->setChecked(i == 0);
    // Goes back to the start value, so the next random click computes its seed from 0.5 again.
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainAnalogSizeSlider->SetToCenterValue();
    for (int i = 0; i < 4; ++i)
        m_apGrainAnalogMaskButtons[i]->setChecked(i == 0);
}

void HDRPostProcessingDockWidget::GrainFraktalReset()
{
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetToCenterValue();
}

// Grain is applied to the full-size picture only: no preset preview changes.
void HDRPostProcessingDockWidget::GrainRecalcImage() { UpdatePostProcessing(true, true); }

// Copies the panel's controls into the state for a pipeline run. Panels that do not exist are
// skipped and their fields keep what the caller put there.
void HDRPostProcessingDockWidget::FinishingPanelsToWindowState(SPostProcessingWindowState& state) const
{
    if (m_pSelectivePainterOptimizerButton)
        state.m_bSelectivePainterBeforeOptimizer = m_pSelectivePainterOptimizerButton->isChecked();
    // This one pointer stands for the whole grain panel, since InitializeGrainEngine creates all
    // its controls together.
    if (!m_pGrainAnalogButton)
        return;
    state.m_bAnalogGrain = m_pGrainAnalogButton->isChecked();
    // A project may check several: the highest form and the mask in the order 4, 3, 2, 1 win.
    state.m_iGrainForm = 0;
    // Counts down and stops at the first hit: with forms 2 and 4 checked the result is 4. Index 0
    // needs no test, because it is the value left when no higher button is checked.
    for (int i = 5; i >= 1; --i)
        if (m_apGrainAnalogFormButtons[i]->isChecked()) {
            state.m_iGrainForm = i;
            break;
        }
    state.m_iGrainMask = 0;
    for (int i = 3; i >= 1; --i)
        if (m_apGrainAnalogMaskButtons[i]->isChecked()) {
            state.m_iGrainMask = i;
            break;
        }
    // These are fractions of the slider range, not ISO numbers or percentages: the analog ISO
    // default is stored as 1/64, not as 100.
    state.m_fGrainISO = m_pGrainAnalogISOSlider->GetValueF();
    state.m_fGrainSize = m_pGrainAnalogSizeSlider->GetValueF();
    state.m_fGrainRandom = m_pGrainAnalogRandomValue;
    state.m_bFractalGrain = m_pGrainFraktalButton->isChecked();
    state.m_fFractalGrainISO = m_pGrainFraktalISOSlider->GetValueF();
    state.m_fFractalGrainRandom = m_pGrainFraktalRandomValue;
    state.m_fFractalGrainQuality = m_pGrainFraktalIterationSlider->GetValueF();
}

// ---------------------------------------------------------------- slots

void HDRPostProcessingDockWidget::GrainAnalogButtonClicked()
{
    // The common path for a changed switch, slider or random value: refresh the panel, then
    // recompute the picture. GrainAreaUpdate covers both grain kinds, so the fractal slots can use
    // it too.
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked() { GrainAnalogButtonClicked(); }
void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged() { GrainAnalogButtonClicked(); }
void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged() { GrainAnalogButtonClicked(); }
void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged() { GrainAnalogButtonClicked(); }
void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged() { GrainAnalogButtonClicked(); }

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    // Without the switch on no analog grain was applied: nothing to recompute.
    const bool applied = m_pGrainAnalogButton->isChecked();
    // The reset clears the switch, so its state had to be read before this call; read afterwards
    // it would be false and the picture would keep its grain.
    GrainAnalogReset();
    GrainAreaUpdate();
    if (applied)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    // Read before the reset clears it, as in the analog case. With the switch already off, only
    // the panel is refreshed.
    const bool applied = m_pGrainFraktalButton->isChecked();
    GrainFraktalReset();
    GrainAreaUpdate();
    if (applied)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    // GrainAreaUpdate enables this button only while analog grain is on, so a click by the user
    // always changes a value that is in use.
    m_pGrainAnalogRandomValue = NextGrainRandomValue(m_pGrainAnalogRandomValue);
    GrainAnalogButtonClicked();
}

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = NextGrainRandomValue(m_pGrainFraktalRandomValue);
    GrainAnalogButtonClicked();
}

void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked()
{
    // sender() is set only while a signal is being delivered. Called directly, this slot would
    // pass null, and chooseOne would then uncheck the whole row.
    const bool chosenNow = chooseOne(m_apGrainAnalogFormButtons, sender());
    // Needed even without a recompute, because the reset button depends on whether form 0 is
    // checked.
    GrainAreaUpdate();
    if (chosenNow)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked()
{
    // The mask index does not enter into the reset button's state. The mask buttons are visible
    // only while analog grain is on, and the switch alone already keeps reset enabled then.
    const bool chosenNow = chooseOne(m_apGrainAnalogMaskButtons, sender());
    GrainAreaUpdate();
    if (chosenNow)
        GrainRecalcImage();
}

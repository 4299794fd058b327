// The colour-tones panel ("Farbtonungen"): a tone colour chosen by a hue angle
// and its opposite, with eight ready combinations of opacity, saturation and
// angle. Built hidden; the pipeline's toning step takes its values.
#include "hdrpostprocessingdockwidget.h"

#include "hdrmainwindow.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Opacity, saturation and angle fractions of tone buttons 1 to 8.
const float kToneButtonValues[8][3] = {
    {0.5f, 0.5f, 0.0556f}, {0.75f, 0.75f, 0.65f}, {0.5f, 0.4f, 0.3f},  {0.5f, 0.6f, 0.5f},
    {0.4f, 0.6f, 0.4f},    {0.6f, 0.4f, 0.75f},   {0.5f, 0.4f, 0.16f}, {0.5f, 0.35f, 0.0f},
};
} // namespace

// The sliders are made first, under m_pContent, because the group box does not exist yet; the loop
// near the end moves them into it. Nothing here starts a recompute, as the start values are set
// before the signals are connected.
void HDRPostProcessingDockWidget::InitializeColorTones()
{
    // Makes one hidden slider. Its value is set to zero before the connect, because
    // ColorTonesChanged reads all three sliders and all eight buttons, and those do not exist
    // while the first slider is being built.
    const auto slider = [this](const char* name, const char* left, const char* right, QString const& unit, int max,
                               QString const& stops, const char* tip) {
        auto* s = new HDRSlider(m_pContent, tr(name), tr(left), tr(right), unit, 0, max, 10, 1, false, stops, false);
        s->SetValueF(0.0f);
        s->setToolTip(PanelToolTip(tip));
        SetPanelKeyInterval(s);
        s->hide();
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
        return s;
    };
    const QString grey = QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf");
    m_pColorTonesIntensitySlider =
        slider("Deckkraft", "gering", "hoch", QStringLiteral("%"), 100, grey, "tooltip ColorTones Deckkraft Slider");
    m_pColorTonesSaturationSlider =
        slider("Sättigung", "gering", "hoch", QStringLiteral("%"), 100, grey, "tooltip ColorTones Saturation Slider");
    // The range is 0 to 360 although the end labels read -180° and 180°, so the middle of the
    // slider is 180 in its own range and stands where the labels imply 0°. The gradient begins and
    // ends with the same red because both ends are the same hue.
    m_pColorTonesAngleSlider =
        slider("Farbton", "-180°", "180°", QStringLiteral("°"), 360,
               QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                              "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000"),
               "tooltip ColorTones Angle Slider");

    m_pColorTonesGroupBox = AddToolPanel(tr("Farbtonungen"));
    m_pColorTonesGroupBox->setToolTip(PanelToolTip("tooltip Farbtonungen Groupbox"));
    // The cast is unchecked and relies on AddToolPanel giving every box a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(m_pColorTonesGroupBox->layout());
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pColorTonesResetButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault")), QString(), m_pColorTonesGroupBox);
    m_pColorTonesResetButton->setFixedSize(18, 18);
    m_pColorTonesResetButton->setEnabled(false);
    m_pColorTonesResetButton->setToolTip(PanelToolTip("Tooltip ColorTones Reset"));
    connect(m_pColorTonesResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::colortonesButtonClicked);
    row->addWidget(m_pColorTonesResetButton);
    for (int i = 0; i < 8; ++i) {
        // Icon names and tooltip keys count from 1 while the array counts from 0, so
        // m_pColorTonesButtons[0] carries Farbtonung1.
        auto* b = new QPushButton(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(i + 1)), QString(),
                                  m_pColorTonesGroupBox);
        b->setFixedSize(18, 18);
        b->setCheckable(true);
        b->setToolTip(PanelToolTip(("Tooltip Colortones " + QByteArray::number(i + 1)).constData()));
        // The buttons are in no exclusive group; colortonesButtonClicked keeps at most one of them
        // checked. It listens to clicked and not to toggled, so its own setChecked calls do not
        // bring it back in.
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        row->addWidget(b);
        m_pColorTonesButtons[i] = b;
    }
    // This order is the one on screen, with the angle at the top, and differs from the order in
    // which the sliders were made.
    for (HDRSlider* s : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider}) {
        s->setParent(m_pColorTonesGroupBox);
        column->addWidget(s);
    }
    m_pColorTonesGroupBox->hide();
}

// Gives 1 to 8 for the checked tone button and 0 when none is checked, which the rest of the panel
// takes as toning off.
int HDRPostProcessingDockWidget::GetColorTonesMode() const
{
    // Counts down, so the highest button would win if several were checked.
    for (int i = 7; i >= 0; --i)
        if (m_pColorTonesButtons[i]->isChecked())
            return i + 1;
    return 0;
}

float HDRPostProcessingDockWidget::GetColorTonesIntensity() const { return m_pColorTonesIntensitySlider->GetValueF(); }

float HDRPostProcessingDockWidget::GetColorTonesSaturation() const
{
    return m_pColorTonesSaturationSlider->GetValueF();
}

float HDRPostProcessingDockWidget::GetColorTonesAngle() const { return m_pColorTonesAngleSlider->GetValueF(); }

void HDRPostProcessingDockWidget::GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2,
                                                      float* b2) const
{
    CPostProcessing::GetColorTonesColors(GetColorTonesAngle(), r1, g1, b1, r2, g2, b2);
}

void HDRPostProcessingDockWidget::SaturateColorTones(float r, float g, float b, float power, float* rOut, float* gOut,
                                                     float* bOut)
{
    CPostProcessing::SaturateColorTones(r, g, b, power, rOut, gOut, bOut);
}

// Paints the saturation slider with the chosen tone, from power 0 at its left end to power 1 at
// its right. It depends on the angle, so it has to run again whenever the angle changes.
void HDRPostProcessingDockWidget::SetColorTonesSaturationSliderStylesheet()
{
    float rgb[3];
    // Only the first of the two tone colours is needed, so the second is not asked for.
    GetColorTonesColors(&rgb[0], &rgb[1], &rgb[2], nullptr, nullptr, nullptr);
    const auto hex = [&rgb](float power) {
        float c[3];
        SaturateColorTones(rgb[0], rgb[1], rgb[2], power, &c[0], &c[1], &c[2]);
        // The cast cuts off the fraction: a channel of 0.5 gives 127.5 and becomes 127.
        return HDRMainWindow::RGBToHexString(int(c[0] * 255.0f), int(c[1] * 255.0f), int(c[2] * 255.0f), 1.0f);
    };
    m_pColorTonesSaturationSlider->SetStyleSheet(QStringLiteral("stop:0.0 #") + hex(0.0f) +
                                                 QStringLiteral(", stop:1.0 #") + hex(1.0f));
}

// Derives visibility, the reset button and the gradient from the button states alone, so it can be
// called at any time once the panel is built.
void HDRPostProcessingDockWidget::UpdateColorTonesArea()
{
    const bool toned = GetColorTonesMode() > 0;
    for (HDRSlider* s : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider})
        s->setVisible(toned);
    m_pColorTonesResetButton->setEnabled(toned);
    SetColorTonesSaturationSliderStylesheet();
}

// Runs for slider moves as well as for button clicks, which is how a new angle reaches the
// saturation gradient.
void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    UpdateColorTonesArea();
    RecomputeWithPreviews();
}

// Serves the reset button and the eight tone buttons and tells them apart by sender(), so it must
// be reached through a signal. Clicking the active tone again does not switch it off: it is
// checked once more and its ready values return. Only the reset leaves all buttons unchecked.
void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    QObject* from = sender();
    for (QPushButton* b : m_pColorTonesButtons)
        b->setChecked(false);
    // The order must match the columns of kToneButtonValues. Button 2 sets opacity and saturation
    // to 0.75 and the angle to 0.65, which is 234 of 360.
    HDRSlider* const sliders[3] = {m_pColorTonesIntensitySlider, m_pColorTonesSaturationSlider,
                                   m_pColorTonesAngleSlider};
    if (from == m_pColorTonesResetButton)
        for (HDRSlider* s : sliders)
            s->SetValueF(0.0f);
    for (int i = 0; i < 8; ++i)
        if (from == m_pColorTonesButtons[i]) {
            for (int k = 0; k < 3; ++k)
                sliders[k]->SetValueF(kToneButtonValues[i][k]);
            m_pColorTonesButtons[i]->setChecked(true);
        }
    // The values just set also become the sliders' centre values, so the centre follows the chosen
    // combination, or zero after a reset.
    for (HDRSlider* s : sliders)
        s->SetCenterValueF(s->GetValueF());
    // By now the values and the checked button agree, so this recompute sees the complete
    // combination.
    ColorTonesChanged();
}

// The grey-conversion panel ("Grauwandlung"): a colour filter for black and
// white described by hue and strength, set by eight filter buttons or the two
// sliders. A setting of the whole dock: it goes into every preset. Built hidden.
#include "hdrpostprocessingdockwidget.h"

#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// Hues are fractions of the full colour circle. This is the same hue as the cyan filter's; what
// makes it neutral is the strength of 0 that goes with it.
constexpr float kNeutralHue = 0.5f;
// A fraction of the strength slider's range of 0 to 300, so it comes to about 100%.
constexpr float kFilterStrength = 0.333f;
} // namespace

void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    m_pGreyScaleGroupBox = AddToolPanel(tr("Grauwandlung"));
    auto* column = static_cast<QVBoxLayout*>(m_pGreyScaleGroupBox->layout());
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    // Pairs each button member with its icon and tool tip, so that the loop can create the button
    // and store it through the member's address. The order of the entries is the order in the row.
    const struct {
        QPushButton** member;
        const char* icon;
        const char* tip;
    } buttons[] = {
        {&m_pFarbfilterResetButton, "FarbfilterToDefault",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter Reset")},
        {&m_pFarbfilterWeissButton, "Farbfilter_weiss",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss")},
        {&m_pFarbfilterRotButton, "Farbfilter_rot",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot")},
        {&m_pFarbfilterOrangeButton, "Farbfilter_orange",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange")},
        {&m_pFarbfilterGelbButton, "Farbfilter_gelb",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb")},
        {&m_pFarbfilterGrunButton, "Farbfilter_grun",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun")},
        {&m_pFarbfilterCyanButton, "Farbfilter_cyan",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan")},
        {&m_pFarbfilterBlauButton, "Farbfilter_blau",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau")},
        {&m_pFarbfilterViolettButton, "Farbfilter_violett",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett")},
    };
    for (auto const& b : buttons) {
        auto* button = new QPushButton(QIcon::fromTheme(QString::fromLatin1(b.icon)), QString(), m_pGreyScaleGroupBox);
        button->setFixedSize(18, 18);
        button->setToolTip(PanelToolTip(b.tip));
        // All nine buttons share one slot, which tells them apart by comparing the sender with the
        // members filled here.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(button);
        *b.member = button;
    }
    m_pFarbfilterResetButton->setEnabled(false);

    m_pGreyScaleColorSlider = new HDRSlider(
        m_pGreyScaleGroupBox, tr("Farbton"), tr("-180°"), tr("180°"), QStringLiteral("°"), 0, 360, 10, 1, false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                       "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        false);
    m_pGreyScaleColorSlider->setToolTip(PanelToolTip("tooltip Greyscale Farbton Slider"));
    // Set before the signals are connected, so building the panel does not run GreyScaleChanged
    // and overwrite the presets with the start values.
    m_pGreyScaleColorSlider->SetValueF(kNeutralHue);
    m_pGreyScaleIntensitySlider =
        new HDRSlider(m_pGreyScaleGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 300,
                      10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"), false);
    m_pGreyScaleIntensitySlider->setToolTip(PanelToolTip("tooltip Greyscale Intensity Slider"));
    // The centre is moved to 0, so the default lies at the left end of the range, where the filter
    // has no effect.
    m_pGreyScaleIntensitySlider->SetCenterValueF(0.0f);
    m_pGreyScaleIntensitySlider->SetToCenterValue();
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    for (HDRSlider* s : {m_pGreyScaleColorSlider, m_pGreyScaleIntensitySlider}) {
        SetPanelKeyInterval(s);
        column->addWidget(s);
    }
    m_pGreyScaleGroupBox->hide();
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    // The table is built at each click because it holds the button members, which have values only
    // after the panel is built. As angles the hues are red 0, orange 30, yellow 60, green 120,
    // cyan 180, blue 240 and violet 300 degrees. Reset and white both give the neutral pair.
    const struct {
        QPushButton* button;
        float hue;
        float strength;
    } filters[] = {
        {m_pFarbfilterResetButton, kNeutralHue, 0.0f},
        {m_pFarbfilterWeissButton, kNeutralHue, 0.0f},
        {m_pFarbfilterRotButton, 0.0f, kFilterStrength},
        {m_pFarbfilterOrangeButton, 1.0f / 12.0f, kFilterStrength},
        {m_pFarbfilterGelbButton, 1.0f / 6.0f, kFilterStrength},
        {m_pFarbfilterGrunButton, 1.0f / 3.0f, kFilterStrength},
        {m_pFarbfilterCyanButton, 0.5f, kFilterStrength},
        {m_pFarbfilterBlauButton, 2.0f / 3.0f, kFilterStrength},
        {m_pFarbfilterViolettButton, 5.0f / 6.0f, kFilterStrength},
    };
    for (auto const& f : filters)
        if (f.button == sender()) {
            // Both sliders must be set before GreyScaleChanged reads them. Called in between, it
            // would hand out the new hue with the old strength.
            m_pGreyScaleColorSlider->SetValueF(f.hue);
            m_pGreyScaleIntensitySlider->SetValueF(f.strength);
            GreyScaleChanged();
            return;
        }
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged() { GreyScaleChanged(); }

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged() { GreyScaleChanged(); }

// The one path by which a change by the user takes effect. It reads the sliders, passes the pair
// to all presets and to the current post-processing, and then recomputes.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float hue = m_pGreyScaleColorSlider->GetValueF();
    const float strength = m_pGreyScaleIntensitySlider->GetValueF();
    if (HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget)
        presets->SetAllGreyScale(hue, strength);
    // Either receiver may be absent. The sliders keep the values in that case and stay the source
    // for later reads.
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetGreyScaleColor(hue);
        m_pCurrentPostProcessing->SetGreyScaleSaturation(strength);
    }
    // Comes last, so that the picture and the previews are computed with the new pair. The
    // previews are included because the presets have changed too, unlike with grain.
    RecomputeWithPreviews();
}

void HDRPostProcessingDockWidget::SetGreyScaleResetEnabled()
{
    // Both values have to be at their defaults. A moved hue with strength 0 still leaves reset
    // enabled, and so does the cyan filter, whose hue equals the neutral one but whose strength is
    // 0.333.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->GetValueF() - kNeutralHue) < 0.001f &&
                         std::fabs(m_pGreyScaleIntensitySlider->GetValueF()) < 0.001f;
    m_pFarbfilterResetButton->setEnabled(!neutral);
}

// Takes the filter over from a project into the sliders, the reset button and the presets. It
// neither writes to the current post-processing nor asks for a recompute itself; that is left to
// the caller.
void HDRPostProcessingDockWidget::GreyScaleFromProject(QSettings& settings)
{
    // Absent or unreadable values give the neutral filter.
    const auto fraction = [&settings](const char* key, float neutral) {
        bool ok = false;
        const double v = settings.value(QStringLiteral("PostProcessingDock/") + QLatin1String(key)).toDouble(&ok);
        // A missing key fails the conversion and leaves ok false. The test for finite values is
        // needed on top, because the text "nan" or "inf" converts successfully.
        return ok && std::isfinite(v) ? float(v) : neutral;
    };
    m_pGreyScaleColorSlider->SetValueF(fraction("GreyScaleColor", kNeutralHue));
    m_pGreyScaleIntensitySlider->SetValueF(fraction("GreyScaleSaturation", 0.0f));
    SetGreyScaleResetEnabled();
    // Reads the values back from the sliders instead of reusing the parsed numbers, so the presets
    // hold exactly what the panel shows.
    if (HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget)
        presets->SetAllGreyScale(m_pGreyScaleColorSlider->GetValueF(), m_pGreyScaleIntensitySlider->GetValueF());
}

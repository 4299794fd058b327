// The light-effect panel ("Lichtwirkung"): daylight, dusk and night choose how
// often a stack's tone mapping runs again, "Detailschutz" its edge protection.
// Built hidden; its controls hold the two engine settings.
#include "hdrpostprocessingdockwidget.h"

#include "VX_settings.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the three mode buttons from a table, then the slider, and ends by pushing their start
// state into the engine. The table stores untranslated keys, which tr() and PanelToolTip() turn
// into text here.
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pTonemappingMultipleGroupBox = AddToolPanel(tr("Lichtwirkung"));
    m_pTonemappingMultipleGroupBox->setToolTip(PanelToolTip("tooltip Lichtwirkung im Tonemapping"));
    auto* column = static_cast<QVBoxLayout*>(m_pTonemappingMultipleGroupBox->layout());
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    const struct {
        QPushButton** member;
        const char* text;
        const char* tip;
        bool checked;
    } buttons[] = {
        {&m_pTonemappingDaylightButton, QT_TR_NOOP("Tageslicht"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht"), true},
        {&m_pTonemappingDuskButton, QT_TR_NOOP("Dämmerung"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung"), false},
        {&m_pTonemappingNightButton, QT_TR_NOOP("Nacht"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Nacht"), false},
    };
    for (auto const& b : buttons) {
        auto* button = new QPushButton(tr(b.text), m_pTonemappingMultipleGroupBox);
        button->setFixedHeight(20);
        button->setCheckable(true);
        button->setChecked(b.checked);
        button->setToolTip(PanelToolTip(b.tip));
        row->addWidget(button);
        // Connected to clicked, which Qt emits for a user's click but not for setChecked(), so the
        // other methods can set the buttons without starting a recompute.
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        *b.member = button;
    }
    m_pTonemappingEdgeProtectSlider = new HDRSlider(
        m_pTonemappingMultipleGroupBox, tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("%"), 0, 100, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    m_pTonemappingEdgeProtectSlider->SetCenterValueF(0.0f);
    m_pTonemappingEdgeProtectSlider->SetToCenterValue();
    m_pTonemappingEdgeProtectSlider->setToolTip(PanelToolTip("tooltip TM Detailschutz Slider"));
    SetPanelKeyInterval(m_pTonemappingEdgeProtectSlider);
    column->addWidget(m_pTonemappingEdgeProtectSlider);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

    // Widgets and engine must start out equal: Tageslicht is the checked one, so this sets mode 0,
    // and the next line derives the exponent from the centred slider.
    setTonemappingMultipleModeByButtonState();
    VX_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::setTonemappingMultipleModeByButtonState()
{
    // The last checked one in this order wins; with none checked the mode stays.
    if (m_pTonemappingDaylightButton->isChecked())
        VX_UI_SetTonemappingMultipleMode(0);
    if (m_pTonemappingDuskButton->isChecked())
        VX_UI_SetTonemappingMultipleMode(1);
    if (m_pTonemappingNightButton->isChecked())
        VX_UI_SetTonemappingMultipleMode(2);
}

// The opposite direction to setTonemappingMultipleModeByButtonState(). A mode other than 1 or 2
// shows as Tageslicht, so exactly one button is checked afterwards.
void HDRPostProcessingDockWidget::setTonemappingMultipleButtonStateByMode()
{
    const int mode = VX_UI_GetTonemappingMultipleMode();
    m_pTonemappingDaylightButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingDuskButton->setChecked(mode == 1);
    m_pTonemappingNightButton->setChecked(mode == 2);
}

// Makes the checkable buttons exclusive by hand. Qt has already toggled the clicked button, so a
// click on the active one arrives switched off and the loop switches it on again. With mode 1 and
// a click on Dämmerung, the mode stays 1 and nothing is recomputed.
void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    const int before = VX_UI_GetTonemappingMultipleMode();
    for (QPushButton* b : {m_pTonemappingDaylightButton, m_pTonemappingDuskButton, m_pTonemappingNightButton})
        b->setChecked(b == sender());
    setTonemappingMultipleModeByButtonState();
    if (VX_UI_GetTonemappingMultipleMode() != before)
        RecomputeWithPreviews();
}

// The engine gets the exponent first, so that the update started next already works with it.
void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    VX_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    UpdatePostProcessing(true, true);
}

// Puts both settings back to their start values without starting a recompute itself. The mode must
// be set before the buttons, because they are read back from it, and the slider must be centred
// before its value goes to the engine.
void HDRPostProcessingDockWidget::LightEffectFromProject()
{
    VX_UI_SetTonemappingMultipleMode(0);
    m_pTonemappingEdgeProtectSlider->SetToCenterValue();
    setTonemappingMultipleButtonStateByMode();
    VX_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
}

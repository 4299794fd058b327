// The colour-space panel ("intelligenter Farbraum (SCA)"), which chooses how the
// luminance of the luminance-based operators is formed, and the helpers the
// look panels share.
#include "GUI_ToolTip.h"
#include "hdrpostprocessingdockwidget.h"

#include "GUI_ComboBox.h"
#include "VX_settings.h"
#include "exposure.h"
#include "hdroptionswindow.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace
{
// One row per combo entry. The row number is the combo index and also the number read from a
// project, so reordering rows changes what existing projects select. The text is only marked for
// translation here and goes through tr() when the combo is filled.
struct SSCAMode {
    const char* text;
    int perPixelMode;
    bool sca;
    bool supersampling;
};
// Contour protection is supersampling with the bit 0x20000.
const SSCAMode kSCAModes[] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "inaktiv"), 0, false, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Bildmittelwert"), 0, true, false},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling"), 0x2221, true, true},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Supersampling Konturenschutz"), 0x22221, true, true},
};
// Follows the table by itself, so the index checks below stay right when a row is added.
constexpr int kSCAModeCount = int(sizeof(kSCAModes) / sizeof(kSCAModes[0]));
} // namespace

// The key is itself the source text for tr(), so it appears as the tooltip when no translation is
// loaded.
QString HDRPostProcessingDockWidget::PanelToolTip(const char* key) { return GUI::RichToolTip(tr(key)); }

void HDRPostProcessingDockWidget::SetPanelKeyInterval(HDRSlider* slider)
{
    // The inner slider carries the key interval.
    for (QSlider* inner : slider->findChildren<QSlider*>())
        if (auto* keyed = dynamic_cast<_QSlider*>(inner))
            keyed->m_dKeyInterval = 400.0;
}

// Appends a box of fixed width to the dock, so panels stand in the order of these calls. Callers
// cast the layout back to QVBoxLayout without a check; its type must not change here alone.
QGroupBox* HDRPostProcessingDockWidget::AddToolPanel(QString const& title)
{
    auto* box = new QGroupBox(title, m_pContent);
    box->setMinimumWidth(285);
    box->setMaximumWidth(285);
    box->setLayout(new QVBoxLayout);
    m_pLayout->addWidget(box);
    return box;
}

// The order matters: running previews are stopped first, then the picture is updated, and only
// then are the previews started afresh with the new settings. Without a presets dock only the
// picture is updated.
void HDRPostProcessingDockWidget::RecomputeWithPreviews()
{
    HDRPresetsDockWidget* presets = g_pHDRPresetsDockWidget;
    if (presets)
        presets->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (presets)
        presets->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::InitializeSCAArea()
{
    m_pSCAGroupBox = AddToolPanel(tr("intelligenter Farbraum (SCA)"));
    m_pSCAGroupBox->setToolTip(PanelToolTip("tooltip intelligenter Farbraum (SCA) Groupbox"));
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(m_pSCAGroupBox->layout())->addLayout(row);
    m_pSCAComboBox = new GUI::CComboBox(m_pSCAGroupBox, false);
    for (SSCAMode const& m : kSCAModes)
        m_pSCAComboBox->addItem(tr(m.text));
    m_pSCAComboBox->setMaxVisibleItems(4);
    // Index 1, the image mean, is the start value. It is set before the connect and so triggers no
    // recompute; the call at the end of this method hands it to the engine.
    m_pSCAComboBox->setCurrentIndex(1);
    m_pSCAComboBox->setToolTip(PanelToolTip("Tooltip SCA ComboBox"));
    row->addWidget(m_pSCAComboBox);
    m_pSCAActiveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("StencilView")), QString(), m_pSCAGroupBox);
    m_pSCAActiveButton->setFixedSize(22, 22);
    m_pSCAActiveButton->setCheckable(true);
    m_pSCAActiveButton->setChecked(false);
    m_pSCAActiveButton->setToolTip(QStringLiteral("<H3><p>tooltip SCA anzeigen an/aus</p></H3><p></p>"));
    row->addWidget(m_pSCAActiveButton);
    m_pSCAActiveButton->hide();
    connect(m_pSCAComboBox, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::SCAComboBoxClicked);
    connect(m_pSCAActiveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::SCAActiveButtonClicked);
    SetSCAByComboBoxIndex();
}

// Passes the selected row to the engine without recomputing, so start-up and project loading can
// use it too. With no selection the index is -1 and nothing is changed.
void HDRPostProcessingDockWidget::SetSCAByComboBoxIndex()
{
    const int index = m_pSCAComboBox->currentIndex();
    if (index < 0 || index >= kSCAModeCount)
        return;
    SSCAMode const& m = kSCAModes[index];
    VX_UI_SetAdaptiveLumPerPixelMode(m.perPixelMode);
    // The two flags take one of two ways: through the options window if there is one, otherwise
    // straight into the exposure options. The per-pixel mode above is set in both cases.
    if (g_pOptionsWindow)
        g_pOptionsWindow->SetLuminanceAutoMode(m.sca, m.supersampling);
    else { // the pipeline's copy, without an options window
        CExposure::sm_PrepareOptions.m_bSCA = m.sca;
        CExposure::sm_PrepareOptions.m_bSupersampling = m.supersampling;
    }
}

// The mode has to reach the engine before the update, or the picture would be computed with the
// previous one.
void HDRPostProcessingDockWidget::SCAComboBoxClicked()
{
    SetSCAByComboBoxIndex();
    UpdatePostProcessing(true, true);
}

// The button's checked state is the setting itself; LookPanelsToWindowState reads it from there.
void HDRPostProcessingDockWidget::SCAActiveButtonClicked() { UpdatePostProcessing(true, true); }

// A project without the key keeps the current mode. A stored value that is not a number is read as
// 0 by toInt and so selects the first row.
void HDRPostProcessingDockWidget::SCAFromProject(QSettings& settings)
{
    const QString key = QStringLiteral("PostProcessingDock/ScaSelectIndex");
    if (!settings.contains(key))
        return;
    // An index outside the four modes leaves the combo and the engine as they are.
    const int index = settings.value(key).toInt();
    if (index >= 0 && index < kSCAModeCount) {
        // The blocked signal keeps SCAComboBoxClicked from starting a recompute during loading;
        // the mode is applied by the direct call below instead.
        const QSignalBlocker block(m_pSCAComboBox);
        m_pSCAComboBox->setCurrentIndex(index);
    }
    SetSCAByComboBoxIndex();
}

// Copies the panels' values into a plain state. Sliders and buttons that have not been built yet
// count as 0 or off, so this may run before the panels exist.
void HDRPostProcessingDockWidget::LookPanelsToWindowState(SPostProcessingWindowState& state) const
{
    state.m_bDockPresent = true;
    state.m_bShowSCA = m_pSCAActiveButton && m_pSCAActiveButton->isChecked();
    state.m_iFilmType = GetFilmTypIndex();
    state.m_fFilmIntensity = m_pFilmTypIntensitySlider ? m_pFilmTypIntensitySlider->GetValueF() : 0.0f;
    state.m_fFilmGraining = m_pFilmTypGrainingSlider ? m_pFilmTypGrainingSlider->GetValueF() : 0.0f;
    // The table is copied whole, one row per film type, so that m_iFilmType can index it. An empty
    // catalogue gives an empty table while the index is still 0, so check the size before
    // indexing.
    state.m_vecFilmTypes.resize(size_t(m_iFilmTypAmount));
    for (int i = 0; i < m_iFilmTypAmount; ++i)
        std::copy(std::begin(m_aFilmTypValues[i]), std::end(m_aFilmTypValues[i]),
                  state.m_vecFilmTypes[size_t(i)].begin());
    state.m_fColorTonesHue = m_pColorTonesAngleSlider ? m_pColorTonesAngleSlider->GetValueF() : 0.0f;
}

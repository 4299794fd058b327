/*
 * Holds the state of the preview grid and ties it to a button and two sliders. The slots run from
 * widget to field: they store the new value first and then emit SigUpdate, so a receiver reads the
 * current state from the getters. Update runs the other way and copies the fields into the
 * widgets. Init resets the fields alone, so Update must follow before the widgets show the
 * defaults.
 */
#include "rawmodulegridcontrol.h"

#include "GUI_PushButton.h"
#include "GUI_Slider.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls* pPanel, int iGroup,
                                             const SRawModuleCustomControlDesc& desc)
    : CRawModuleCustomControl(pPanel, iGroup, desc), m_pPanel(pPanel)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    m_pEnableButton = MakeButton("RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true, 30, 60);
    left->addWidget(m_pEnableButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pEnableButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    const auto makeRow = [&](const QString& title, const QString& tooltip) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(MakeGap(26), 0, Qt::AlignLeft);
        auto* slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
        slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetResetValueFloat(0.5f);
        // Set to the same 0.5 as the fields, and before the signals are connected, so building the
        // control reports no change.
        slider->SetValueFloat(0.5f, true);
        slider->SetSmoothUpdate(true);
        slider->setToolTip(RawModuleTooltip(tooltip));
        row->addWidget(slider);
        right->addLayout(row);
        return slider;
    };
    m_pSizeSlider = makeRow(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = makeRow(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
    layout->addLayout(right);
}

void CRawModuleGridControl::Init()
{
    m_bEnabled = false;
    m_fSize = 0.5f;
    m_fOpacity = 0.5f;
}

void CRawModuleGridControl::Update()
{
    if (m_pEnableButton->isChecked() != m_bEnabled) {
        // Without the blocker setChecked would emit toggled, and OnGridEnable would send a
        // SigUpdate for a change that the user did not make.
        const QSignalBlocker block(m_pEnableButton);
        m_pEnableButton->setChecked(m_bEnabled);
    }
    // Switching the grid off disables the sliders but keeps their values for the next time.
    m_pSizeSlider->SetEnabled(m_bEnabled);
    m_pOpacitySlider->SetEnabled(m_bEnabled);
    m_pSizeSlider->SetValueFloat(m_fSize, true);
    m_pOpacitySlider->SetValueFloat(m_fOpacity, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    // The sliders are not enabled or disabled here but on the next Update.
    m_bEnabled = bState;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    m_fSize = m_pSizeSlider->GetValueFloat();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fOpacity = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(4);
}

/*
 * Keeps two switches, forwards two sliders to the main view and signals each change. The handlers
 * carry user input outwards: they store a switch or set a value on the view, then emit SigUpdate.
 * UpdateControls carries state the other way, from the switch members and the view into the
 * widgets. Init only sets the members, so UpdateControls has to run after it before the buttons
 * agree.
 */
#include "rawmoduleoptions.h"

#include "GUI_PushButton.h"
#include "GUI_Slider.h"
#include "crawmodule.h"
#include "rawmodulecontrol.h"
#include "rawmoduleimage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Looked up on each use, and null as long as there is no dialog or it has no image; callers must
// check.
CRawModuleImage* MainView() { return g_pRawModule ? g_pRawModule->GetImage() : nullptr; }

GUI::CPushButton* MakeSwitch(QWidget* parent, const QString& tooltip)
{
    auto* button = new GUI::CPushButton(parent, false);
    button->setFixedSize(30, 30);
    button->setCheckable(true);
    button->setToolTip(RawModuleTooltip(tooltip));
    button->show();
    return button;
}

GUI::CSlider* MakeSlider(QWidget* parent, const QString& title, const QString& stops, float fReset,
                         const QString& tooltip)
{
    auto* slider = new GUI::CSlider(parent, title, QStringLiteral("-"), QStringLiteral("+"));
    slider->SetStyleSheet(stops);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    // The reset value is also the starting value: 0 for zoom, 0.5 for brightness.
    slider->SetResetValueFloat(fReset);
    slider->SetValueFloat(fReset, true);
    // The view follows the handle while it is dragged.
    slider->SetSmoothUpdate(true);
    slider->setToolTip(RawModuleTooltip(tooltip));
    return slider;
}
} // namespace

CRawModuleOptions::CRawModuleOptions(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    QMargins margins = layout->contentsMargins();
    // Trims the default margins but never below zero: with 9 at top and bottom, 3 and 0 remain.
    margins.setTop(std::max(margins.top() - 6, 0));
    margins.setBottom(std::max(margins.bottom() - 12, 0));
    layout->setContentsMargins(margins);

    auto* first = new QHBoxLayout;
    first->setSpacing(6);
    m_pPreviewModeButton = MakeSwitch(this, tr("tooltip Raw Adjust Window Preview Mode"));
    first->addWidget(m_pPreviewModeButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pSmoothTransformButton = MakeSwitch(this, tr("tooltip Raw Adjust Window Smooth Transform"));
    m_pSmoothTransformButton->setIcon(QIcon::fromTheme(QStringLiteral("RAWDisplayQuality"), QIcon()));
    first->addWidget(m_pSmoothTransformButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    first->addSpacing(10);
    m_pZoomSlider = MakeSlider(this, tr("Zoom"), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), 0.0f,
                               tr("tooltip Raw Adjust Window Zoom"));
    first->addWidget(m_pZoomSlider);
    layout->addLayout(first);

    auto* second = new QHBoxLayout;
    second->setSpacing(6);
    m_pBrightnessSlider = MakeSlider(this, tr("Helligkeit"), QStringLiteral("stop:0 #0f0f0f, stop:1 #efefef"), 0.5f,
                                     tr("tooltip Raw Adjust Window Brightness"));
    second->addWidget(m_pBrightnessSlider);
    layout->addLayout(second);
    layout->addSpacing(6);

    // Connected last, so setting the starting values above cannot reach the handlers.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &CRawModuleOptions::OnPreviewModeEnable);
    connect(m_pSmoothTransformButton, &QPushButton::toggled, this, &CRawModuleOptions::OnSmoothTransformEnable);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnBrightness);
}

void CRawModuleOptions::Init()
{
    m_bPreviewMode = true;
    m_bSmoothTransform = true;
}

void CRawModuleOptions::UpdateControls()
{
    if (m_pPreviewModeButton->isChecked() != m_bPreviewMode) {
        // Without the blocker, setChecked would emit toggled and run OnPreviewModeEnable, so a
        // mere refresh would ask for a zoom reset.
        const QSignalBlocker block(m_pPreviewModeButton);
        m_pPreviewModeButton->setChecked(m_bPreviewMode);
    }
    // Set outside the check: the constructor gives this button no icon, so it needs one even when
    // its state already matches.
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(
        m_bPreviewMode ? QStringLiteral("RAWPreviewMode") : QStringLiteral("RAWPreviewMode_off"), QIcon()));
    if (m_pSmoothTransformButton->isChecked() != m_bSmoothTransform) {
        const QSignalBlocker block(m_pSmoothTransformButton);
        m_pSmoothTransformButton->setChecked(m_bSmoothTransform);
    }
    // Without a main view the sliders keep their last values.
    if (const CRawModuleImage* view = MainView()) {
        m_pZoomSlider->SetValueFloat(view->GetZoomStrengthRel(), true);
        m_pZoomSlider->SetEnabled(view->IsZoomEnabled());
        m_pBrightnessSlider->SetValueFloat(view->GetBrightnessRel(), true);
    }
}

void CRawModuleOptions::OnPreviewModeEnable(bool bState)
{
    // Stored before the signals so that a receiver asking IsPreviewMode gets the new state.
    m_bPreviewMode = bState;
    // The next picture comes in the other size; the view fits or centres it anew.
    emit SigResetZoom();
    emit SigUpdate(5);
}

void CRawModuleOptions::OnSmoothTransformEnable(bool bState)
{
    m_bSmoothTransform = bState;
    emit SigUpdate(4);
}

void CRawModuleOptions::OnZoom()
{
    if (CRawModuleImage* view = MainView())
        view->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    // Emitted even without a main view, in which case the slider's value is not passed on.
    emit SigUpdate(4);
}

void CRawModuleOptions::OnBrightness()
{
    // The view holds the brightness, and UpdateControls reads it back from there with
    // GetBrightnessRel.
    if (CRawModuleImage* view = MainView())
        view->SetBrignessRel(m_pBrightnessSlider->GetValueFloat());
    emit SigUpdate(4);
}

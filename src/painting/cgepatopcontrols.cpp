/*
 * Builds three percent sliders and keeps them in step with the selected shape of the painter's
 * label. Moving a slider writes all three values into the shape and then emits SigUpdate, or
 * SigUpdateGeometry once the control finishes. The other direction, shape to sliders, runs only
 * when a caller asks SyncSliderControls for it. Without a selection nothing is transferred, and
 * Update() disables the sliders.
 */
#include "cgepatopcontrols.h"
#include "GUI_ToolTip.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "cgeometrylabel.h"
#include "cgeometrypainter.h"
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QSpacerItem>

namespace
{
// The key is translated in the class's own context at run time; Qt returns the key itself when no
// translation exists.
QString ToolTip(char const* pcKey) { return GUI::RichToolTip(CGePaTopControls::tr(pcKey)); }
} // namespace

CGePaTopControls::CGePaTopControls(CGeometryPainter* pPainter, int iDialogWidth)
    : GUI::CGlobalSectionFrame(pPainter), m_pPainter(pPainter)
{
    auto* pLayout = new QHBoxLayout(this);
    GUI::AdjustLayout(pLayout);
    // The gap grows with the dialog but stays at 20 or more: a width of 1000 gives 26, while 600
    // gives 16 and is raised to 20.
    const int iSpacing = std::max(20, Helper::MathRound(float(iDialogWidth) * fSLIDER_SPACER_SCALE));
    auto makeSlider = [this](QString const& name, QString const& left, QString const& right, char const* pcTip) {
        auto* p = new HDRSlider(this, name, left, right, QStringLiteral("%"), 0, 100, 5, 1, true,
                                QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"), true);
        p->setFixedWidth(200);
        p->SetValueWidth(28);
        // The same 0.5 that ResetsDialogControls() sets.
        p->SetCenterValueF(0.5f);
        p->setToolTip(ToolTip(pcTip));
        connect(p, &HDRSlider::controlUpdated, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(p, &HDRSlider::controlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        return p;
    };
    m_pExponent = makeSlider(tr("Rundung"), tr("Raute"), tr("Rechteck"), "tooltip Geometry Window Exponent");
    m_pSharpness = makeSlider(tr("Schärfe"), tr("Weich"), tr("Scharf"), "tooltip Geometry Window Sharpness");
    m_pIntensity = makeSlider(tr("Stärke"), tr("Gering"), tr("Hoch"), "tooltip Geometry Window Intensity");

    pLayout->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    pLayout->addWidget(m_pExponent, 0, Qt::AlignHCenter);
    pLayout->addSpacing(iSpacing);
    pLayout->addWidget(m_pSharpness, 0, Qt::AlignHCenter);
    pLayout->addSpacing(iSpacing);
    pLayout->addWidget(m_pIntensity, 0, Qt::AlignHCenter);
    pLayout->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
}

void CGePaTopControls::SyncSliderControls(bool bToSliders)
{
    CGeometryLabel* pLabel = m_pPainter->Label();
    if (!pLabel->IsGeometrySelected())
        return;
    // Works on the whole record, so the fields without a slider go back unchanged in
    // SetSelectedData().
    SGeometryData s = pLabel->GetSelectedData();
    if (bToSliders) {
        m_pExponent->SetValueF(s.fExponent);
        m_pSharpness->SetValueF(s.fSharpness);
        m_pIntensity->SetValueF(s.fIntensity);
    } else {
        s.fExponent = m_pExponent->GetValueF();
        s.fSharpness = m_pSharpness->GetValueF();
        s.fIntensity = m_pIntensity->GetValueF();
        pLabel->SetSelectedData(s);
    }
}

void CGePaTopControls::OnSliderControlUpdated()
{
    // The shape must hold the new values before the signal goes out, or receivers would draw the
    // old ones.
    SyncSliderControls(false);
    emit SigUpdate();
}

void CGePaTopControls::OnSliderControlFinished()
{
    SyncSliderControls(false);
    emit SigUpdateGeometry();
}

void CGePaTopControls::Update()
{
    const bool bSelected = m_pPainter->Label()->IsGeometrySelected();
    m_pExponent->SetEnabled(bSelected);
    m_pSharpness->SetEnabled(bSelected);
    m_pIntensity->SetEnabled(bSelected);
}

void CGePaTopControls::ResetsDialogControls()
{
    // Touches the sliders only; the selected shape keeps its values until a slider signal writes
    // them.
    m_pExponent->SetValueF(0.5f);
    m_pSharpness->SetValueF(0.5f);
    m_pIntensity->SetValueF(0.5f);
}

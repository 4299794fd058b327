#include "SePa_MainControls.h"

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_MaskContainer.h"
#include "cselectivepainter.h"

#include "GUI_Slider.h"
#include "cshortcuthelper.h"
#include "hdrmainwindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <iostream>

namespace
{
QString RichTooltip(QString const& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

struct SMaskColor {
    const char* icon;
    int r, g, b;
};
constexpr SMaskColor kMaskColors[8] = {{"Farbfilter_weiss", 255, 255, 255}, {"Farbfilter_rot", 255, 32, 32},
                                       {"Farbfilter_orange", 255, 165, 32}, {"Farbfilter_gelb", 224, 224, 32},
                                       {"Farbfilter_grun", 32, 192, 32},    {"Farbfilter_cyan", 48, 224, 224},
                                       {"Farbfilter_blau", 64, 64, 255},    {"Farbfilter_violett", 192, 32, 192}};
} // namespace

CSePa_Radar::CSePa_Radar(QWidget* parent) : QLabel(parent)
{
    setFixedSize(318, 238);
    setFrameShape(QFrame::StyledPanel);
}

// ---------------------------------------------------------------- zoom

CSePa_MainControls::CSePa_MainControls(CSelectivePainter* pSelectivePainter)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(pSelectivePainter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(6);
    m_pRadar = new CSePa_Radar(this);
    layout->addWidget(m_pRadar, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(6);
    m_pZoom1To1Button = new QPushButton(this);
    m_pZoom1To1Button->setFixedSize(30, 30);
    m_pZoom1To1Button->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1"), QIcon()));
    m_pZoom1To1Button->setToolTip(RichTooltip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    row->addWidget(m_pZoom1To1Button, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setFixedWidth(270);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(RichTooltip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetSmoothUpdate(true);
    row->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    row->addSpacing(2);
    layout->addLayout(row);
    CSePa_Image* image = pSelectivePainter->GetCentralControls()->GetImage();
    connect(m_pZoom1To1Button, &QPushButton::pressed, image, &CSePa_Image::OnZoom1To1);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::Init()
{
    Exit(false);
    m_pRadar->Init();
}

void CSePa_MainControls::Exit(bool) { m_pRadar->Exit(); }

void CSePa_MainControls::Update(quint32 uiFlags)
{
    m_pRadar->Update(uiFlags);
    CSePa_Image* image = m_pSelectivePainter->GetCentralControls()->GetImage();
    m_pZoomSlider->SetValueFloat(image->GetZoomStrengthRel(), true);
    m_pZoom1To1Button->setEnabled(!image->Is1To1Zoom());
    CSePa_ControlBase<GUI::CGlobalSectionFrame>::Update();
}

void CSePa_MainControls::OnZoom()
{
    m_pSelectivePainter->GetCentralControls()->GetImage()->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
}

// ---------------------------------------------------------------- mask display

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter* pSelectivePainter)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(pSelectivePainter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    m_pMaskOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pMaskOpacitySlider->setFixedWidth(324);
    m_pMaskOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pMaskOpacitySlider->setToolTip(RichTooltip(tr("tooltip Selective Painter Window Mask Opacity")));
    m_pMaskOpacitySlider->SetResetValueFloat(0.5f);
    m_pMaskOpacitySlider->SetSmoothUpdate(true);
    layout->addWidget(m_pMaskOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pMaskOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    layout->addSpacing(4);
    CreateMaskColorControls(layout);
    Clear();
    SetMaskOpacitySliderStyle();
}

void CSePa_MaskDisplayControls::CreateMaskColorControls(QBoxLayout* pLayout)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(20, 20);
        button->setCheckable(true);
        button->setIcon(QIcon::fromTheme(QString::fromLatin1(kMaskColors[i].icon), QIcon()));
        button->setToolTip(RichTooltip(tr("tooltip Selective Painter Window Mask Color")));
        m_apMaskColorButton[i] = button;
        m_pColorGroup->addButton(button, i);
        row->addWidget(button, 0, Qt::AlignHCenter);
    }
    row->addStretch();
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    pLayout->addLayout(row);
}

void CSePa_MaskDisplayControls::Clear()
{
    m_fMaskOpacity = 0.5f;
    m_fMaskOpacityOverwrite = 0.0f;
    m_bMaskOpacityOverwrite = false;
    m_iMaskColorIdx = 3;
    m_apMaskColorButton[3]->setChecked(true);
}

void CSePa_MaskDisplayControls::Update(quint32)
{
    m_pMaskOpacitySlider->SetValueFloat(m_fMaskOpacity, true);
    m_pMaskOpacitySlider->SetEnabled(!m_bMaskOpacityOverwrite);
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const
{
    if (m_iMaskColorIdx < 0 || m_iMaskColorIdx > 7)
        return QColor(255, 255, 255);
    SMaskColor const& c = kMaskColors[m_iMaskColorIdx];
    return QColor(c.r, c.g, c.b);
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    const QColor c = GetMaskColor();
    m_pMaskOpacitySlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #") +
                                        HDRMainWindow::RGBToHexString(c.red(), c.green(), c.blue(), 0.75f));
}

void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float fValue)
{
    if (m_bMaskOpacityOverwrite && Helper::MathIsEqualFlt(m_fMaskOpacityOverwrite, fValue)) {
        m_bMaskOpacityOverwrite = false;
    } else {
        m_bMaskOpacityOverwrite = true;
        m_fMaskOpacityOverwrite = fValue;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): " << std::endl;
    ToggleMaskOpacityOverwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    std::cout << "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): " << std::endl;
    ToggleMaskOpacityOverwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pMaskOpacitySlider->GetValueFloat();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int iButtonId)
{
    if (iButtonId == m_iMaskColorIdx)
        return;
    m_iMaskColorIdx = iButtonId;
    SetMaskOpacitySliderStyle();
    CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
    masks->SetMaskColor(GetMaskColor());
    if (masks->IsInitialised())
        masks->RefreshSelectedMaskImage();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity")))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut* s = pHelper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eSHIFT))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}

// ---------------------------------------------------------------- page

CSePa_PageControls::CSePa_PageControls(CSelectivePainter* pSelectivePainter)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(pSelectivePainter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(330, 34);
    m_pClose->setToolTip(RichTooltip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    connect(m_pClose, &QPushButton::clicked, pSelectivePainter, &CSelectivePainter::OnClose);
}

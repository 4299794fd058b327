/*
 * Builds and runs three panels: the zoom controls with a small navigation picture, the mask
 * display settings and the closing button. The canvas owns the zoom, so the slider writes to it
 * and Update reads the value back into the slider and the button. The navigation picture turns
 * mouse positions into fractions of the picture and emits them, and draws the visible area it is
 * given through OnSetZoomAera. An opacity change is only announced through SigUpdate, while a
 * colour change also goes to the mask container, which paints the colour into its pictures. The
 * central controls and their canvas must exist before the zoom panel is built.
 */
#include "SePa_MainControls.h"
#include "GUI_ToolTip.h"
#include "logcategories.h"

#include "SePa_CentralControls.h"
#include "SePa_Image.h"
#include "SePa_MaskContainer.h"
#include "cselectivepainter.h"

#include "GUI_Functions.h"
#include "GUI_Slider.h"
#include "cshortcuthelper.h"
#include "hdrcollapsible.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "image/VX_zoom.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <iostream>

namespace
{
const QString kRadarKey = QStringLiteral("SelectivePainter/Radar");

// A theme icon name and the colour it stands for, with 8-bit components from 0 to 255.
struct SMaskColor {
    const char* icon;
    int r, g, b;
};
// The position in this table is the colour's identity: button ids and m_iMaskColorIdx index it
// directly. Reordering the rows changes which colour the default index 3 means, and another number
// of rows also needs the button array, the creation loop and the range test in GetMaskColor
// changed.
constexpr SMaskColor kMaskColors[8] = {{"Farbfilter_weiss", 255, 255, 255}, {"Farbfilter_rot", 255, 32, 32},
                                       {"Farbfilter_orange", 255, 165, 32}, {"Farbfilter_gelb", 224, 224, 32},
                                       {"Farbfilter_grun", 32, 192, 32},    {"Farbfilter_cyan", 48, 224, 224},
                                       {"Farbfilter_blau", 64, 64, 255},    {"Farbfilter_violett", 192, 32, 192}};
} // namespace

CSePa_Radar::CSePa_Radar(CSelectivePainter* pPainter) : GUI::iCBaseLabel(pPainter), m_pPainter(pPainter)
{
    setAttribute(Qt::WA_MouseTracking);
    // With tracking on, move events arrive without a pressed button too, which is why
    // mouseMoveEvent has to test m_bDragging.
    setMouseTracking(true);
    iSetBorderSize(3);
    Reset();
}

void CSePa_Radar::Reset()
{
    m_bDragging = false;
    m_ImageRect = QRect();
    // The area is kept in fractions of the picture, so 0, 0, 1, 1 means that the whole picture is
    // visible. It therefore stays valid when the label or the thumbnail changes size.
    m_ZoomArea = Helper::CRectF(0.0, 0.0, 1.0, 1.0);
}

// Drops the old thumbnail and the state; a new thumbnail comes only with an Update that carries
// bit 0x02.
void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Exit() { setPixmap(QPixmap()); }

void CSePa_Radar::Update(quint32 uiFlags)
{
    // Only bit 0x02 rebuilds the thumbnail, which means scaling the whole source picture. Other
    // calls just repaint, which is enough when the visible area has moved.
    if (uiFlags & 0x02) {
        // A picture that gives no thumbnail keeps the old one; the slot that asked must not fail.
        try {
            UpdateImage();
        } catch (std::exception const& e) {
            zoWarning(lcPainting).noquote().nospace() << "CSePa_Radar::Update() -> " << e.what();
        }
    }
    update();
}

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageMetric source = m_pPainter->GetSourceImage();
    const QRect contents = iContentsRect();
    // Without a source picture or any room to draw in, the label keeps the thumbnail it has.
    if (!source.IsValid() || contents.isEmpty())
        return;
    const QSize fit = Helper::MathAdjustAspect(contents.size(), QSize(source.size));
    if (fit.width() < 1 || fit.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // The source is first scaled in 16 bits per channel and then converted to 8 bits, so both
    // buffers have the size of the thumbnail, not of the source.
    Helper::CRGB48Buffer rgb;
    Helper::CARGB32Buffer argb;
    rgb.tCreate(Helper::CSize(fit));
    argb.tCreate(Helper::CSize(fit));
    const float sw = float(source.size.width()), sh = float(source.size.height());
    VX_MT_zoomPreviewPicture(source.buffer, rgb.GetData(), float(fit.width()), float(fit.height()), float(fit.width()),
                             sw, sh, 0.0f, 0.0f, sw, sh);
    VX_UI_ConvertRGB48toARGB8888(fit.width(), fit.height(), rgb.GetData(), argb.GetData());
    // The image only wraps the memory of argb, with 4 bytes per pixel and no padding between rows.
    // argb is declared earlier and so outlives it; the pixmap has to be taken before this method
    // ends.
    QImage image(reinterpret_cast<uchar*>(argb.GetData()), fit.width(), fit.height(), 4 * fit.width(),
                 QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

// Finds where the thumbnail lies in the label: scaled to the safe area with its aspect kept, then
// centred. Mouse and paint handlers call it first, because the result depends on the current label
// size and pixmap. Without a pixmap the rectangle stays empty, and paintEvent and GetImagePosRel
// both test for that.
void CSePa_Radar::CalcParam()
{
    m_ImageRect = QRect();
    const QRect safe = iSafeContentsRect();
    const QPixmap pm = pixmap();
    if (safe.isEmpty() || pm.isNull() || pm.width() < 1 || pm.height() < 1)
        return;
    const QSize size = Helper::MathAdjustAspect(safe.size(), pm.size());
    QRect r(safe.topLeft(), size);
    // Half of the spare room goes to the left and to the top: a picture 300 wide in an area of 312
    // moves 6 pixels to the right.
    r.translate(Helper::MathRound(float(std::max(safe.width() - size.width(), 0)) * 0.5f),
                Helper::MathRound(float(std::max(safe.height() - size.height(), 0)) * 0.5f));
    m_ImageRect = r;
}

// Maps a fraction of the picture to a label pixel. In Qt, right() is the last pixel inside the
// rectangle, so 0 gives the first column and 1 the last: with left 9 and width 300, right() is 308
// and the fraction 1 gives 9 + 299 = 308.
QPoint CSePa_Radar::iMapToImageAera(QPointF const& rel) const
{
    const QRect& r = m_ImageRect;
    if (r.width() <= 1 && r.height() <= 1)
        return QPoint(0, 0);
    return QPoint(r.left() + Helper::MathRound(float(r.right() - r.left()) * float(rel.x())),
                  r.top() + Helper::MathRound(float(r.bottom() - r.top()) * float(rel.y())));
}

QRect CSePa_Radar::iMapToImageAera(Helper::CRectF const& rel) const
{
    // The second corner belongs to the QRect, so the area 0, 0, 1, 1 gives back exactly the
    // picture rectangle.
    return QRect(iMapToImageAera(rel.topLeft()),
                 iMapToImageAera(QPointF(rel.x() + rel.width(), rel.y() + rel.height())));
}

// Goes the other way, from a mouse position to a fraction of the picture. The result is not
// clamped: beside the picture it falls below 0 or above 1. Without a picture it is -1, -1.
QPointF CSePa_Radar::GetImagePosRel(Helper::CPoint const& pos) const
{
    const QRect& r = m_ImageRect;
    const QRect c = iContentsRect();
    if (r.isEmpty() || c.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = iMousePosToRel(pos);
    // Interpolates across the contents in pixels counted from the picture's left edge. With the
    // picture starting at 6 in contents 312 wide, the fraction 0 gives -6 and 1 gives 305; divided
    // by a picture width of 300, the first becomes -0.02.
    const int ix = Helper::MathLerp<int>(-r.left(), -r.left() + c.width() - 1, float(rel.x()));
    const int iy = Helper::MathLerp<int>(-r.top(), -r.top() + c.height() - 1, float(rel.y()));
    return QPointF(double(ix) / double(r.width()), double(iy) / double(r.height()));
}

void CSePa_Radar::mousePressEvent(QMouseEvent* e)
{
    // A press already moves the centre, so a plain click works without any movement. No button is
    // told apart here, and the release of any button ends the dragging.
    m_bDragging = true;
    CalcParam();
    emit SigSetZoomCenter(GetImagePosRel(Helper::CPoint(e->position().toPoint())));
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bDragging)
        return;
    CalcParam();
    emit SigSetZoomCenter(GetImagePosRel(Helper::CPoint(e->position().toPoint())));
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent*) { m_bDragging = false; }

void CSePa_Radar::wheelEvent(QWheelEvent* e) { emit SigWheel(e->angleDelta().y()); }

void CSePa_Radar::paintEvent(QPaintEvent*)
{
    CalcParam();
    const QRect contents = iContentsRect();
    if (m_ImageRect.isEmpty() || contents.isEmpty())
        return;
    QPainter painter(this);
    // Source mode replaces the pixels below instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(contents, iBackgroundColor());
    const QPixmap pm = pixmap();
    if (GUI::IsPixmapValid(&pm))
        painter.drawPixmap(m_ImageRect, pm);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    const QRect r = iMapToImageAera(m_ZoomArea);
    // A visible area under 5 pixels in either direction would make a frame too small to see, so a
    // cross marks its middle instead.
    if (r.width() >= 5 && r.height() >= 5) {
        // Qt draws a 1 pixel outline one pixel beyond the width and height of an integer
        // rectangle. With r spanning columns 10 to 59 the frame gets width 49, and its outline
        // covers exactly columns 10 to 59.
        const QRect frame(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1));
        painter.drawRects(&frame, 1);
    } else {
        GUI::DrawCross(painter, QPointF((r.left() + r.right()) / 2, (r.top() + r.bottom()) / 2), 6.0f);
    }
}

// ---------------------------------------------------------------- zoom

CSePa_MainControls::CSePa_MainControls(CSelectivePainter* pSelectivePainter)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(pSelectivePainter)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pRadarCollapsible->SetHeader(tr("Selective Painter Window Radar Collapsible Title"));
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pRadarCollapsible->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Radar Collapsible")));
    layout->addWidget(m_pRadarCollapsible);

    m_pRadarCollapsible->AddVSpacer(6);
    auto* radarRow = new QHBoxLayout;
    radarRow->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CSePa_Radar(pSelectivePainter);
    m_pRadar->setFixedSize(318, 238);
    radarRow->addWidget(m_pRadar, 0, Qt::AlignHCenter);
    m_pRadarCollapsible->InsertLayout(radarRow, false);
    m_pRadarCollapsible->AddWidgetToHideList(m_pRadar);

    m_pRadarCollapsible->AddVSpacer(6);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(6);
    m_pZoom1To1Button = new QPushButton(this);
    m_pZoom1To1Button->setFixedSize(30, 30);
    m_pZoom1To1Button->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1"), QIcon()));
    m_pZoom1To1Button->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    row->addWidget(m_pZoom1To1Button, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setFixedWidth(270);
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetSmoothUpdate(true);
    row->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    row->addSpacing(2);
    m_pRadarCollapsible->InsertLayout(row, false);
    m_pRadarCollapsible->AddWidgetToHideList(m_pZoom1To1Button);
    m_pRadarCollapsible->AddWidgetToHideList(m_pZoomSlider);

    // The canvas is fetched here already, so the central controls have to be complete at this
    // point. The 1:1 button reacts on the press itself, not on the release.
    CSePa_Image* image = pSelectivePainter->GetCentralControls()->GetImage();
    connect(m_pZoom1To1Button, &QPushButton::pressed, image, &CSePa_Image::OnZoom1To1);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::Init()
{
    // Exit is told not to save: writing the current state of the section now would overwrite the
    // stored one that is read just below.
    Exit(false);
    m_pRadar->Init();
    const bool open = g_pHDRMainWindow ? g_pHDRMainWindow->CollapsibleValueFromSettings(kRadarKey) : true;
    m_pRadarCollapsible->Collapse(open);
}

void CSePa_MainControls::Exit(bool bSave)
{
    if (bSave && g_pHDRMainWindow)
        g_pHDRMainWindow->CollapsibleValueToSettings(kRadarKey, m_pRadarCollapsible->IsOpened());
    m_pRadar->Exit();
}
// Takes the zoom from the canvas each time, so changes made by other means than the slider show up
// here as well. The 1:1 button is disabled while the canvas already shows that zoom.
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
    m_pMaskOpacitySlider->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Mask Opacity")));
    // Matches the 0.5 that Clear sets, so the slider's reset and a cleared panel agree.
    m_pMaskOpacitySlider->SetResetValueFloat(0.5f);
    m_pMaskOpacitySlider->SetSmoothUpdate(true);
    layout->addWidget(m_pMaskOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pMaskOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);
    layout->addSpacing(4);
    // The order matters: Clear checks a colour button, so the buttons must exist, and the slider
    // style reads the colour index that Clear sets.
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
        button->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Mask Color")));
        m_apMaskColorButton[i] = button;
        // The group id equals the index in kMaskColors, so OnMaskColorChanged can store the id as
        // it comes.
        m_pColorGroup->addButton(button, i);
        row->addWidget(button, 0, Qt::AlignHCenter);
    }
    row->addStretch();
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
    pLayout->addLayout(row);
}

// Checking the button does not emit idPressed, so OnMaskColorChanged does not run from here. The
// constructor sets the slider style itself afterwards.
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
    // While an override is in force the slider shows the user's own opacity but cannot be moved.
    m_pMaskOpacitySlider->SetEnabled(!m_bMaskOpacityOverwrite);
}

// An index outside 0 to 7 gives white rather than reading past the table.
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

// Asking for the value already in force switches the override off; another value replaces it. From
// 0.0, a call with 1.0 shows the mask fully, and a second 1.0 ends the override. m_fMaskOpacity is
// never touched here, so GetMaskOpacity then returns the slider's value again.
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
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): ";
    ToggleMaskOpacityOverwrite(0.0f);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): ";
    ToggleMaskOpacityOverwrite(1.0f);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pMaskOpacitySlider->GetValueFloat();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int iButtonId)
{
    // Pressing the button already chosen changes nothing, so the mask picture is not converted
    // again.
    if (iButtonId == m_iMaskColorIdx)
        return;
    m_iMaskColorIdx = iButtonId;
    SetMaskOpacitySliderStyle();
    CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
    // The container needs the new colour before the refresh, because the colour is written into
    // the pixels of the mask picture. Before its tInit there is no display memory to refresh, so
    // only the colour is handed over.
    masks->SetMaskColor(GetMaskColor());
    if (masks->IsInitialised())
        masks->RefreshSelectedMaskImage();
    emit SigUpdate(0);
}

// One shortcut id serves both directions: the plain key forces the opacity to 0 and the variant
// with Shift to 1. A shortcut the helper does not supply is simply left unconnected.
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
    m_pClose->setToolTip(GUI::RichToolTip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    // The signal clicked comes on release, so letting go beside the button leaves the editor open.
    connect(m_pClose, &QPushButton::clicked, pSelectivePainter, &CSelectivePainter::OnClose);
}

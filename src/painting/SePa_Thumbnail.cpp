/*
 * Draws texture and picture thumbnails as button icons and lays small hover buttons over them. New
 * content passes through Store or Clear, which set a kind, and SetIcon rebuilds the icon only if
 * that kind is not yet the one shown. The hover buttons are plain objects, not widgets: the
 * thumbnail forwards its mouse, leave and paint events to them, and they paint on its surface. A
 * press taken by a hover button does not reach the thumbnail, so it does not also choose the
 * texture. Load, save and delete leave as signals.
 */
#include "SePa_Thumbnail.h"
#include "logcategories.h"

#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"

#include "VX_settings.h"
#include "image/VX_zoom.h"
#include "views/VX_views.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <iostream>

// Scratch memory shared by all thumbnails. Its content is good only until the next icon is built,
// so nothing may keep a pointer into it.
Helper::CARGB32Buffer CSePa_Thumbnail::sARGB32BUFFER;
Helper::CRGB48Buffer CSePa_Thumbnail::sRGB48BUFFER;

namespace
{
constexpr int kMinSide = 20;
constexpr int kIconInset = 10;
constexpr int kMinIcon = 10;

void SetPixmapIcon(QPushButton* button, QImage& image)
{
    HDRPixmapCreator creator(&image);
    button->setIcon(QIcon(creator.m_Pixmap));
}
} // namespace

CSePa_Thumbnail::CSePa_Thumbnail(bool bCheckerboard, QWidget* pParent)
    : GUI::COpacityPushButton(pParent), m_bCheckerboard(bCheckerboard)
{
    // Starts at the smallest size, so iconSize and GetIconRect agree before any layout has set the
    // real size.
    SetFixedSize(Helper::CSize(kMinSide, kMinSide));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    // The scratch pictures are only needed while icons are built.
    sARGB32BUFFER.Destroy();
    // Destroying one thumbnail releases the scratch memory of all. The others can go on because
    // SetImage and SetTexture call tCreate before each use.
    sRGB48BUFFER.Destroy();
}

// Fixes the widget size, derives the icon size from it and rebuilds the icon. A size below 1 is
// ignored, a small one raised to 20 in each direction.
void CSePa_Thumbnail::SetFixedSize(Helper::CSize const& size)
{
    if (size.width() < 1 || size.height() < 1)
        return;
    const QSize s(std::max(size.width(), kMinSide), std::max(size.height(), kMinSide));
    // Minimum and maximum are compared too: a widget may happen to have the right size without
    // being fixed to it. Returning here saves rebuilding the icon on each resize of the selector.
    if (this->size() == s && minimumSize() == s && maximumSize() == s)
        return;
    setFixedSize(s);
    setIconSize(s - QSize(kIconInset, kIconInset));
    // The kind is unchanged but the picture has the wrong size, so SetIcon must not take it as
    // already shown.
    m_iShownKind = eKIND_NONE;
    SetIcon();
}

void CSePa_Thumbnail::SetTexture(SIconParam const& param)
{
    if (param.iTextureId < 0)
        Clear();
    else
        Store(param, eKIND_TEXTURE);
}

void CSePa_Thumbnail::SetImage(SIconParam const& param)
{
    if (!param.Image.IsValid())
        Clear();
    else
        Store(param, eKIND_IMAGE);
}

// Common end of SetTexture and SetImage, which have sent missing content to Clear beforehand.
void CSePa_Thumbnail::Store(SIconParam const& param, int iKind)
{
    m_bSelected = param.bSelected;
    m_bUserTexture = param.bUserTexture;
    m_iTextureId = param.iTextureId;
    m_Image = param.Image;
    m_iKind = iKind;
    // The kind alone cannot tell one texture from another or show a new selection mark, so the
    // rebuild is forced.
    m_iShownKind = eKIND_NONE;
    SetIcon();
}

// No forced rebuild is needed here: the empty and checkerboard icons depend on no id or picture,
// only on the size, which SetFixedSize handles.
void CSePa_Thumbnail::Clear()
{
    m_iTextureId = -1;
    m_bSelected = false;
    m_bUserTexture = false;
    m_Image.Reset();
    m_iKind = m_bCheckerboard ? eKIND_CHECKERBOARD : eKIND_EMPTY;
    SetIcon();
}

// The icon is 10 pixels smaller than the widget, so an offset of 5 centres it: 82 x 82 gives a 72
// x 72 icon at (5, 5).
QRect CSePa_Thumbnail::GetIconRect() const { return QRect(QPoint(5, 5), iconSize()); }

// Builds the icon for m_iKind unless it is already shown. Whoever changes content or size without
// changing the kind has to set m_iShownKind to eKIND_NONE first.
void CSePa_Thumbnail::SetIcon()
{
    if (m_iKind == m_iShownKind)
        return;
    switch (m_iKind) {
    case eKIND_EMPTY:
        if (!icon().isNull())
            setIcon(QIcon());
        break;
    case eKIND_CHECKERBOARD:
        SetCheckerboard();
        break;
    case eKIND_IMAGE:
        SetImage();
        break;
    case eKIND_TEXTURE:
        SetTexture();
        break;
    default:
        break;
    }
    m_iShownKind = m_iKind;
}

void CSePa_Thumbnail::SetCheckerboard()
{
    const QSize s = iconSize();
    if (s.width() < kMinIcon || s.height() < kMinIcon)
        return;
    QImage image(s, QImage::Format_ARGB32);
    if (Helper::DrawCheckerboard(image, 8, QColor(0x585858), QColor(0xA8A8A8)))
        SetPixmapIcon(this, image);
}

// Scales the stored picture into the 16-bit scratch buffer, converts it to 32-bit pixels in the
// second one and makes the icon from that.
void CSePa_Thumbnail::SetImage()
{
    const QSize s = iconSize();
    if (s.width() < kMinIcon || s.height() < kMinIcon || !m_Image.IsValid())
        return;
    const QSize fit = Helper::MathAdjustAspect(s, QSize(m_Image.size));
    if (fit.width() < 1 || fit.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    const std::size_t pixels = std::size_t(fit.width()) * std::size_t(fit.height());
    // Three 16-bit values per pixel here and one 32-bit value in the next buffer: 72 x 48 needs
    // 3456 pixels, so 10368 and 3456 elements.
    sRGB48BUFFER.CGrowingBuffer<unsigned short>::tCreate(pixels * 3);
    sARGB32BUFFER.CGrowingBuffer<unsigned int>::tCreate(pixels);
    const float sw = float(m_Image.size.width()), sh = float(m_Image.size.height());
    VX_MT_zoomPreviewPicture(m_Image.buffer, sRGB48BUFFER.GetData(), float(fit.width()), float(fit.height()),
                             float(fit.width()), sw, sh, 0.0f, 0.0f, sw, sh);
    VX_UI_ConvertRGB48toARGB8888(fit.width(), fit.height(), sRGB48BUFFER.GetData(), sARGB32BUFFER.GetData());
    // QImage uses the scratch memory without copying it, so this image must not outlive the
    // function. The line length of 4 * width matches the tightly packed buffer.
    QImage image(reinterpret_cast<uchar*>(sARGB32BUFFER.GetData()), fit.width(), fit.height(), 4 * fit.width(),
                 QImage::Format_ARGB32);
    SetPixmapIcon(this, image);
}

void CSePa_Thumbnail::SetTexture()
{
    const QSize s = iconSize();
    if (s.width() < kMinIcon || s.height() < kMinIcon || m_iTextureId < 0)
        return;
    sARGB32BUFFER.CGrowingBuffer<unsigned int>::tCreate(std::size_t(s.width()) * std::size_t(s.height()));
    // Any result other than 1 leaves the icon as it was.
    if (VX_UI_previewTextureView(s.width(), s.height(), sARGB32BUFFER.GetData(), m_iTextureId) != 1)
        return;
    QImage image(reinterpret_cast<uchar*>(sARGB32BUFFER.GetData()), s.width(), s.height(), 4 * s.width(),
                 QImage::Format_ARGB32);
    // The selection frame is drawn into the picture itself, which is why a changed selection needs
    // a rebuilt icon.
    if (m_bSelected && g_pHDRMainWindow) {
        bool ok = false;
        const QString code =
            g_pHDRMainWindow->ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR"), 2147483647).trimmed();
        // Expects a hexadecimal colour with or without '#'. If the text does not parse, the
        // thumbnail simply gets no frame.
        const uint rgb = QString(code).remove(QLatin1Char('#')).toUInt(&ok, 16);
        if (ok) {
            QPainter painter(&image);
            const int w = s.width(), h = s.height();
            painter.setPen(QColor(QRgb(rgb)));
            // With a one-pixel pen drawRect covers one pixel more than the rectangle's size, hence
            // w - 2. For w = 72 the three frames run from 0 to 71, 1 to 70 and 2 to 69, the
            // innermost in dark grey.
            painter.drawRect(QRect(QPoint(0, 0), QPoint(w - 2, h - 2)));
            painter.drawRect(QRect(QPoint(1, 1), QPoint(w - 3, h - 3)));
            painter.setPen(QColor(0x2E2E2E));
            painter.drawRect(QRect(QPoint(2, 2), QPoint(w - 4, h - 4)));
        }
    }
    SetPixmapIcon(this, image);
}

// ---------------------------------------------------------------- hover buttons

CSePa_ThumbnailButton::CSePa_ThumbnailButton(CSePa_TextureThumbnail* pThumbnail, bool bDelayed)
    : QObject(nullptr), m_pThumbnail(pThumbnail), m_bDelayed(bDelayed), m_pShowTimer(new QTimer(this))
{
    // Used by delayed buttons only; the others appear at once in SetVisible.
    m_pShowTimer->setSingleShot(true);
    m_pShowTimer->setInterval(500);
    connect(m_pShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

// Centres an icon of at most 20 pixels: size 24 gives a margin of 2 and an icon from 2 to 21, size
// 10 a margin of 0. Both rectangles return to the origin, so SetPosition has to follow.
void CSePa_ThumbnailButton::SetSize(int iSize)
{
    m_iIconMargin = std::max((iSize - 20) / 2, 0);
    m_ButtonRect = QRect(0, 0, iSize, iSize);
    m_IconRect =
        QRect(QPoint(m_iIconMargin, m_iIconMargin), QPoint(iSize - 1 - m_iIconMargin, iSize - 1 - m_iIconMargin));
}

void CSePa_ThumbnailButton::SetPosition(QPoint const& pos)
{
    m_ButtonRect.moveTopLeft(pos);
    m_IconRect.moveTopLeft(pos + QPoint(m_iIconMargin, m_iIconMargin));
}

bool CSePa_ThumbnailButton::IsTimerActive() const { return m_pShowTimer->isActive(); }

// Showing a delayed button only starts its timer; hiding works at once and also cancels a pending
// appearance.
void CSePa_ThumbnailButton::SetVisible(bool bVisible)
{
    if (bVisible) {
        if (m_bVisible)
            return;
        if (m_bDelayed) {
            // mouseMoveEvent asks again with every movement. Restarting the timer each time would
            // keep the button away while the mouse moves.
            if (!m_pShowTimer->isActive())
                m_pShowTimer->start();
            return;
        }
        m_bVisible = true;
        Repaint();
        return;
    }
    m_pShowTimer->stop();
    if (m_bVisible) {
        m_bVisible = false;
        Repaint();
    }
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    // The cursor may already rest where the button appears, and no move event would follow; this
    // sets hover state and tooltip straight away.
    HandleMousePosition(m_pThumbnail->mapFromGlobal(QCursor::pos()));
    Repaint();
}

// The second argument leaves out the edge: a button covering 0 to 23 reacts from 1 to 22.
bool CSePa_ThumbnailButton::IsHitting(QPoint const& pos) const { return m_ButtonRect.contains(pos, true); }

void CSePa_ThumbnailButton::Repaint() { m_pThumbnail->update(m_ButtonRect); }

void CSePa_ThumbnailButton::ShowToolTip(bool bShow)
{
    // Acts on changes only, so a button without a tooltip of its own does not hide somebody
    // else's.
    if (bShow == m_bToolTipShown)
        return;
    m_bToolTipShown = bShow;
    if (bShow)
        QToolTip::showText(QCursor::pos(), m_strToolTip, m_pThumbnail);
    else
        QToolTip::showText(QPoint(0, 0), QString());
}

// Switches between normal and hover only. A pressed button keeps its state when the mouse slides
// off, until the release decides.
void CSePa_ThumbnailButton::HandleMousePosition(QPoint const& pos)
{
    const bool hit = IsHitting(pos);
    if (m_iState == eNORMAL && hit) {
        m_iState = eHOVER;
        ShowToolTip(true);
    } else if (m_iState == eHOVER && !hit) {
        m_iState = eNORMAL;
        ShowToolTip(false);
    }
}

void CSePa_ThumbnailButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    HandleMousePosition(e->position().toPoint());
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mousePressEvent(QMouseEvent* e)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    // The button must be in hover state already. Accepting the event tells the thumbnail to stop
    // looking and not to treat it as a press on itself.
    if (m_iState == eHOVER && IsHitting(e->position().toPoint())) {
        m_iState = ePRESSED;
        e->accept();
    }
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_bEnabled || !m_bVisible || m_iState != ePRESSED)
        return;
    const QPoint pos = e->position().toPoint();
    // Leaving the pressed state first lets HandleMousePosition choose between normal and hover
    // again.
    m_iState = eNORMAL;
    HandleMousePosition(pos);
    Repaint();
    // Releasing outside the button cancels the click. The signal comes last because its handler
    // may open a dialog, and by then state and repaint are settled.
    if (IsHitting(pos))
        emit SigPressed();
}

void CSePa_ThumbnailButton::leaveEvent(QEvent*)
{
    if (!m_bEnabled)
        return;
    ShowToolTip(false);
    const int before = m_iState;
    m_iState = eNORMAL;
    if (before != eNORMAL)
        Repaint();
}

// Paints directly on the thumbnail and may therefore run only inside the thumbnail's own
// paintEvent, after the icon.
void CSePa_ThumbnailButton::paintEvent(QPaintEvent*)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    QPainter painter(m_pThumbnail);
    const QColor base(Qt::darkGray);
    const QColor shadow = base.darker(200);
    QIcon::Mode mode = QIcon::Normal;
    QColor fill = QColor(QRgb(VX_UI_GetButtonBackgroundColor()));
    if (m_iState == eHOVER) {
        fill = QColor(QRgb(VX_UI_GetButtonHoverColor()));
        mode = QIcon::Active;
    } else if (m_iState == ePRESSED) {
        fill = QColor(QRgb(VX_UI_GetButtonHoverColor()));
        mode = QIcon::Selected;
    }
    const QRect& r = m_ButtonRect;
    painter.fillRect(r, fill);
    // Swapping the light and dark edges makes a pressed button look sunken.
    const bool sunken = m_iState == ePRESSED;
    const QColor lowRight = sunken ? base : shadow;
    const QColor topLeft = sunken ? shadow : base;
    painter.setPen(lowRight);
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    if (!m_Icon.isNull())
        painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode, QIcon::Off));
}

// ---------------------------------------------------------------- texture thumbnail

namespace
{
struct SButtonRow {
    bool delayed;
    const char* icon;
    const char* tooltip;
};
// Matched by index with the handlers array in the constructor and with the button enum, so all
// three must keep the same order. The translation context is written out because the table lies
// outside the class; tr there finds the texts under it.
constexpr SButtonRow kButtons[CSePa_TextureThumbnail::eBUTTONS] = {
    {true, "SP_texture_additional",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Open Additional")},
    {true, "SP_texture_hide",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Close Additional")},
    {false, "SP_texture_Load",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load")},
    {false, "SP_texture_Save",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save")},
    {false, "SP_texture_Delete",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete")},
};
} // namespace

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool bCheckerboard, QWidget* pParent)
    : CSePa_Thumbnail(bCheckerboard, pParent)
{
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // go unnoticed.
    setAttribute(Qt::WA_MouseTracking);
    using Slot = void (CSePa_TextureThumbnail::*)();
    const Slot handlers[eBUTTONS] = {&CSePa_TextureThumbnail::OnOpenPresssed, &CSePa_TextureThumbnail::OnClosePresssed,
                                     &CSePa_TextureThumbnail::OnLoadPresssed, &CSePa_TextureThumbnail::OnSavePressed,
                                     &CSePa_TextureThumbnail::OnDeletePresssed};
    for (int i = 0; i < eBUTTONS; ++i) {
        auto* button = new CSePa_ThumbnailButton(this, kButtons[i].delayed);
        button->SetIcon(QIcon::fromTheme(QString::fromLatin1(kButtons[i].icon), QIcon()));
        button->SetToolTip(QStringLiteral("<H3><p>") + tr(kButtons[i].tooltip) + QStringLiteral("</p></H3><p></p>"));
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, handlers[i]);
        m_Buttons.append(button);
    }
}

// The hover buttons have no QObject parent, so they must be deleted here.
CSePa_TextureThumbnail::~CSePa_TextureThumbnail() { qDeleteAll(m_Buttons); }

void CSePa_TextureThumbnail::SetControls()
{
    const QRect r = GetIconRect();
    const int k = std::min(r.width(), r.height());
    // A third of the shorter side, kept within 10 to 24 and rounded down to an even number: 72
    // gives 24, 40 gives 13 and then 12.
    const int c = std::clamp(k / 3, 10, 24) & ~1;
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->SetSize(c);
    // right() is the last pixel inside, hence 4 here against 5 on the left. For an icon from 5 to
    // 76 a button of 24 covers 48 to 71, leaving 5 pixels on each side.
    const QPoint topRight(r.right() - c - 4, r.top() + 5);
    m_Buttons[eOPEN]->SetPosition(topRight);
    // Open and close share one place, since they take turns.
    m_Buttons[eCLOSE]->SetPosition(topRight);
    m_Buttons[eLOAD]->SetPosition(QPoint(r.left() + 5, r.top() + 5));
    m_Buttons[eSAVE]->SetPosition(QPoint(r.left() + 5, r.bottom() - c - 4));
    m_Buttons[eDELETE]->SetPosition(QPoint(r.right() - c - 4, r.bottom() - c - 4));
}

void CSePa_TextureThumbnail::UpdateControls()
{
    for (int i = eOPEN; i <= eSAVE; ++i)
        m_Buttons[i]->SetEnable(true);
    // Only a user texture can be deleted. A disabled button is neither painted nor does it react,
    // even if it counts as visible.
    m_Buttons[eDELETE]->SetEnable(IsUserTexture());
}

void CSePa_TextureThumbnail::SetButtonsVisible(bool bVisible)
{
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->SetVisible(bVisible);
}

// A close button still waiting for its delay counts as open; otherwise the next mouse move would
// bring the open button back.
bool CSePa_TextureThumbnail::IsRowClosed() const
{
    return !m_Buttons[eCLOSE]->IsVisible() && !m_Buttons[eCLOSE]->IsTimerActive();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_TextureThumbnail::OnOpenPresssed()";
    m_Buttons[eOPEN]->SetVisible(false);
    // Load, save and delete appear at once. Close comes 500 ms later in the place of the open
    // button, so it is not under the cursor straight after the click.
    for (int i = eCLOSE; i < eBUTTONS; ++i)
        m_Buttons[i]->SetVisible(true);
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_TextureThumbnail::OnClosePresssed()";
    // The open button is delayed as well and returns after 500 ms, if the mouse has not left by
    // then.
    m_Buttons[eOPEN]->SetVisible(true);
    for (int i = eCLOSE; i < eBUTTONS; ++i)
        m_Buttons[i]->SetVisible(false);
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_TextureThumbnail::OnLoadPresssed()";
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_TextureThumbnail::OnSavePressed()";
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_TextureThumbnail::OnDeletePresssed()";
    emit SigDelete();
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* e)
{
    // Mouse events arrive accepted, so the flag is cleared first; afterwards a set flag means that
    // a hover button took the press.
    e->ignore();
    for (CSePa_ThumbnailButton* b : m_Buttons) {
        b->mousePressEvent(e);
        if (e->isAccepted())
            return;
    }
    CSePa_Thumbnail::mousePressEvent(e);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* e)
{
    // All buttons get the release, but only a pressed one acts on it, so those made visible by a
    // handler during this loop stay quiet.
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->mouseReleaseEvent(e);
    CSePa_Thumbnail::mouseReleaseEvent(e);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* e)
{
    // With the row closed, any movement asks for the open button, which then appears after its
    // delay.
    if (IsRowClosed()) {
        m_Buttons[eOPEN]->SetVisible(true);
        m_Buttons[eCLOSE]->SetVisible(false);
    }
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->mouseMoveEvent(e);
    CSePa_Thumbnail::mouseMoveEvent(e);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* e)
{
    // An open row stays when the mouse leaves; it is closed by its close button or by the
    // selector's Reset. A closed row also loses a pending open button here.
    if (IsRowClosed())
        for (CSePa_ThumbnailButton* b : m_Buttons) {
            b->SetVisible(false);
            b->leaveEvent(e);
        }
    CSePa_Thumbnail::leaveEvent(e);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* e)
{
    CSePa_Thumbnail::paintEvent(e);
    // Refreshed at each paint, so the delete button follows the current texture without Store
    // having to know about it.
    UpdateControls();
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->paintEvent(e);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* e)
{
    // Button size and places derive from the icon rectangle, so they are worked out again whenever
    // the size changes and once more on showing.
    SetControls();
    CSePa_Thumbnail::resizeEvent(e);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* e)
{
    SetControls();
    CSePa_Thumbnail::showEvent(e);
}

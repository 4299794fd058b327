/*
 * Draws the whole picture scaled into the widget, frames the part the zoomable view shows, and
 * turns mouse input into signals. CalcParam fits the picture and stores the rectangles that
 * painting and both coordinate mappings read, so Update has to run after the widget's size or the
 * picture changes. Presses, drags and the wheel leave the zoom alone here and go out as
 * SigSetZoomCenter and SigWheel.
 */
#include "cstencilpainterradarlabel.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "cstencilpainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* pPainter)
    : GUI::CBaseLabel(pPainter), m_pPainter(pPainter)
{
    setMouseTracking(true);
    Reset();
}

void CStencilPainterRadarLabel::Reset()
{
    m_bPressed = false;
    m_rectContents = QRectF();
    m_rectImage = QRectF();
    m_rectDisplay = QRectF();
}

// Without room or without a picture the display rectangle stays empty, which is what paintEvent
// and the mappings test. A fitted size of 200 x 50 in contents of 206 x 106 is centred at (3, 28).
void CStencilPainterRadarLabel::CalcParam()
{
    m_rectContents = ContentsRect();
    m_rectImage = QRectF();
    m_rectDisplay = QRectF();
    const QSize picture = m_pPainter ? m_pPainter->GetImageSize() : QSize();
    if (m_rectContents.isEmpty() || picture.isEmpty())
        return;
    m_rectImage = QRectF(0.0, 0.0, picture.width(), picture.height());
    const QSizeF room(std::max(m_rectContents.width() - 2.0 * fBORDER, 0.0),
                      std::max(m_rectContents.height() - 2.0 * fBORDER, 0.0));
    const QSizeF size = Helper::MathAdjustAspect(room, QSizeF(picture));
    m_rectDisplay = QRectF(0.5 * std::max(m_rectContents.width() - size.width(), 0.0),
                           0.5 * std::max(m_rectContents.height() - size.height(), 0.0), size.width(), size.height());
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

// Takes 0..1 across the picture to widget pixels: 0.25 on a display rectangle starting at 3 and
// 200 wide gives 53.
QPointF CStencilPainterRadarLabel::MapToImageAera(QPointF const& ptRel) const
{
    if (m_rectDisplay.isEmpty())
        return QPointF(0.0, 0.0);
    return QPointF(m_rectDisplay.x() + ptRel.x() * m_rectDisplay.width(),
                   m_rectDisplay.y() + ptRel.y() * m_rectDisplay.height());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(QRectF const& rectRel) const
{
    return QRectF(MapToImageAera(rectRel.topLeft()), MapToImageAera(rectRel.bottomRight()));
}

// Without a display rectangle the answer is (-1, -1), and the mouse handlers emit it as it is.
QPointF CStencilPainterRadarLabel::GetImagePosRel(QPointF const& pt) const
{
    if (m_rectDisplay.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF m = MousePosToRel(pt);
    // Over the whole widget, so that the border gives positions slightly beyond 0..1.
    const float x = Helper::MathLerp<float>(float(-m_rectDisplay.x()), float(m_rectDisplay.width() + m_rectDisplay.x()),
                                            float(m.x()));
    const float y = Helper::MathLerp<float>(float(-m_rectDisplay.y()),
                                            float(m_rectDisplay.height() + m_rectDisplay.y()), float(m.y()));
    // With the display rectangle at x 3 and 200 wide, the widget's left edge gives -3 / 200 =
    // -0.015 and its right edge 203 / 200 = 1.015.
    return QPointF(double(x) / m_rectDisplay.width(), double(y) / m_rectDisplay.height());
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* e)
{
    m_bPressed = true;
    emit SigSetZoomCenter(GetImagePosRel(e->position()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* e)
{
    // Mouse tracking delivers moves without a button too, so the flag tells a drag from hovering.
    if (m_bPressed)
        emit SigSetZoomCenter(GetImagePosRel(e->position()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent*) { m_bPressed = false; }

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* e)
{
    emit SigWheel(e->angleDelta().y(), e->position().toPoint());
    e->accept();
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    QPixmap const* pPixmap = m_pPainter ? m_pPainter->GetPixmap(1) : nullptr;
    if (!GUI::IsPixmapValid(pPixmap) || m_rectDisplay.isEmpty() || m_rectImage.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Source mode replaces the old pixels, alpha included, instead of blending the background over
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(ContentsRect(), BackgroundColor());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(m_rectDisplay, *pPixmap, m_rectImage);
    QPen pen{QColor(Qt::white)};
    pen.setWidth(1);
    painter.setPen(pen);
    const QRectF zoom = MapToImageAera(m_pPainter->GetZoomRect());
    // A 1-pixel outline covers one pixel more than the rectangle's size, hence the minus 1. A part
    // 6 pixels wide can still get a frame, one of 5 gets the cross; one short side is enough for
    // that.
    const double w = zoom.width() - 1.0;
    const double h = zoom.height() - 1.0;
    if (w >= double(fZOOM_RECT_MIN_SIZE) && h >= double(fZOOM_RECT_MIN_SIZE))
        painter.drawRect(QRectF(zoom.x(), zoom.y(), w, h));
    else
        GUI::DrawCross(painter, zoom.center(), fCROSS_SIZE);
}

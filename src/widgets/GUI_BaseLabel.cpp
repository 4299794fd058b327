/*
 * Gives picture labels their geometry, relative mouse positions and style colours, once in
 * floating point and once in integers. Both classes take the contents rectangle from QLabel and
 * derive the bordered area and the mouse mapping from it at each call, so a resize needs no update
 * here. Colours go through one shared lookup that asks the main window to resolve a style token.
 */
#include "GUI_BaseLabel.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "hdrmainwindow.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace
{
// The current scheme's colour of a bare style token; false when it does not read
// as a hexadecimal number (or there is no main window to ask). Looked up at every
// call, so a changed scheme shows at the next paint.
bool StyleColour(const char* token, QColor& colour)
{
    if (!g_pHDRMainWindow)
        return false;
    const QString text = g_pHDRMainWindow->ReplaceStyleSheetCodes(QString::fromLatin1(token), 2147483647);
    bool ok = false;
    // The resolved text must be bare hexadecimal digits: "336699" gives red 51, green 102, blue
    // 153, while a leading "#" makes the conversion fail.
    const uint value = text.toUInt(&ok, 16);
    if (!ok)
        return false;
    colour = QColor(QRgb(value)); // opaque
    return true;
}

QColor BackgroundOrBlack()
{
    QColor colour;
    return StyleColour("STYLE_BACKGROUND", colour) ? colour : QColor(Qt::black);
}
} // namespace

namespace GUI
{
// ---------------------------------------------------------------- CBaseLabel

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags()) {}

// The comparison also turns a NaN into 0. No repaint is requested; the new border counts from the
// next call of SafeContentsRect.
void CBaseLabel::SetBorderSize(float size) { m_fBorderSize = size > 0.0f ? size : 0.0f; }

QRectF CBaseLabel::ContentsRect() const
{
    const QRect r = contentsRect();
    return QRectF(r.x(), r.y(), r.width(), r.height());
}

QRectF CBaseLabel::SafeContentsRect() const
{
    const QRectF r = ContentsRect();
    const double b = m_fBorderSize;
    // Both sides must be longer than two borders. Contents of 100 x 50 with a border of 10 leave
    // 80 x 30; with a border of 25 the height leaves nothing, so the whole result is zero.
    if (r.width() > 2.0 * b && r.height() > 2.0 * b)
        return QRectF(r.x() + b, r.y() + b, r.width() - 2.0 * b, r.height() - 2.0 * b);
    return QRectF(0, 0, 0, 0);
}

QRectF CBaseLabel::PixmapRect() const
{
    const QPixmap shown = pixmap();
    if (!IsPixmapValid(&shown))
        return QRectF(0, 0, 0, 0);
    return QRectF(0, 0, shown.width(), shown.height());
}

QPointF CBaseLabel::MousePosToRel(const QPointF& pos) const
{
    const QRectF r = ContentsRect();
    const double w = r.width();
    const double h = r.height();
    // Keeps the divisions below from a zero width or height. With contents 200 wide, x = 50 gives
    // 0.25, while -10 and 250, as a drag outside the label can report, give 0 and 1.
    if (!(w > 0.0) || !(h > 0.0))
        return QPointF(0, 0);
    return QPointF(Helper::MathClamp(pos.x() / w, 0.0, 1.0), Helper::MathClamp(pos.y() / h, 0.0, 1.0));
}

QPointF CBaseLabel::MousePosToRel(const QPoint& pos) const { return MousePosToRel(QPointF(pos)); }

QColor CBaseLabel::BackgroundColor() const { return BackgroundOrBlack(); }

void CBaseLabel::DrawBorder(QPainter& painter)
{
    painter.save();
    const QRect r = contentsRect();
    QColor colour;
    // An unreadable colour means no border at all, unlike the background, which falls back to
    // black. QRect's right and bottom are the last pixels inside, so contents 100 wide starting at
    // 0 get their vertical lines at x = 0 and x = 99.
    if (r.isValid() && StyleColour("STYLE_BORDERCOLOR", colour)) {
        QPen pen(colour, 1, Qt::SolidLine);
        painter.setPen(pen);
        painter.drawLine(r.bottomRight(), r.bottomLeft());
        painter.drawLine(r.bottomRight(), r.topRight());
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    painter.restore();
}

// ---------------------------------------------------------------- iCBaseLabel

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent, Qt::WindowFlags()) {}

void iCBaseLabel::iSetBorderSize(int size) { m_iBorderSize = size > 0 ? size : 0; }

QRect iCBaseLabel::iContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::iSafeContentsRect() const
{
    const QRect r = contentsRect();
    const long long b = m_iBorderSize; // twice a large border must not overflow
    // The corners are inclusive: left 0 and right 99 with a border of 10 become 10 and 89, a width
    // of 80. Passing the size test also means that the border fits an int again.
    if (r.isValid() && r.width() > 2 * b && r.height() > 2 * b)
        return QRect(QPoint(r.left() + int(b), r.top() + int(b)), QPoint(r.right() - int(b), r.bottom() - int(b)));
    return QRect();
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap shown = pixmap();
    if (!IsPixmapValid(&shown))
        return QRect();
    return QRect(0, 0, shown.width(), shown.height());
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& pos) const
{
    const QRect r = contentsRect();
    if (!r.isValid() || r.width() <= 0 || r.height() <= 0)
        return QPointF(0, 0);
    return QPointF(Helper::MathClamp(float(pos.x()) / float(r.width()), 0.0f, 1.0f),
                   Helper::MathClamp(float(pos.y()) / float(r.height()), 0.0f, 1.0f));
}

QColor iCBaseLabel::iBackgroundColor() const { return BackgroundOrBlack(); }
} // namespace GUI

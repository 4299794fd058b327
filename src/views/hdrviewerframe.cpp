/*
 * Sizes a viewer's view, builds its column and turns raw mouse events into signals. The area keeps
 * the press position and the previous position; a move while pressed sends cursorDrag measured
 * from one of them, then mousePressed with the new position. The label takes its size from the
 * area and becomes its widget, so the area must exist first, and it paints its pixmap without
 * QLabel's own drawing.
 */
#include "hdrviewerframe.h"
#include "GUI_ToolTip.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

QSize HDRViewerFrame::PrimaryScreenSize()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().size() : QSize(1920, 1080);
}

QVBoxLayout* HDRViewerFrame::AddColumn(QHBoxLayout* row)
{
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    row->addLayout(column);
    return column;
}

// On a 3440 x 1440 screen with a multiple of 32, 0.9 gives a height of 1536 and 0.85 gives 1440,
// which is not yet below the screen's; 0.8 gives 2752 x 1376 and ends the loop. A multiple below 1
// counts as 1, so the divisions never meet zero.
QSize HDRViewerFrame::ViewSize(const QSize& screen, int multiple)
{
    const int m = multiple > 0 ? multiple : 1;
    int w = 0, h = 0;
    for (int i = 0; i < 17; ++i) {
        // Not lowered step by step: the sum drifts, and 0.8 would become a hair less.
        const double c = 0.9 - 0.05 * i;
        w = int(c * screen.width()) / m * m;
        h = int(c * screen.width() * 0.5) / m * m;
        if (h < screen.height())
            break;
    }
    return QSize(w, h);
}

QString HDRViewerFrame::Tooltip(const QString& text) { return GUI::RichToolTip(text); }

// ---------------------------------------------------------------- view area and label

HDRViewerArea::HDRViewerArea(QWidget* parent, EDragFrom dragFrom, const QSize& size, const QCursor& cursor)
    : QScrollArea(parent), m_eDragFrom(dragFrom)
{
    setAlignment(Qt::AlignCenter);
    setCursor(cursor);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedSize(size);
    setMouseTracking(true);
}

void HDRViewerArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_PrevPos = m_PressPos = pos;
    m_iPressScrollX = horizontalScrollBar()->value();
    m_iPressScrollY = verticalScrollBar()->value();
    m_bPressed = true;
    emit mousePressed(pos.x(), pos.y());
    QScrollArea::mousePressEvent(event);
}

void HDRViewerArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_LastPos = pos;
    // Only a held button drags; plain hovering must not.
    if (m_bPressed) {
        // Start minus current position, so dragging right or down gives negative deltas. Pressed
        // at x = 100 and moved to 110, then 130, ePress reports -10 and -30, ePrevious -10 and
        // -20.
        const QPoint from = m_eDragFrom == EDragFrom::ePress ? m_PressPos : m_PrevPos;
        emit cursorDrag(from.x() - pos.x(), from.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    // Updated after the signals; any earlier and ePrevious would report zero for each move.
    m_PrevPos = pos;
    QScrollArea::mouseMoveEvent(event);
}

void HDRViewerArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void HDRViewerArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&HDRViewerArea::doubleClick)))
        emit doubleClick();
    else
        QScrollArea::mouseDoubleClickEvent(event);
}

void HDRViewerArea::wheelEvent(QWheelEvent* event)
{
    // A wheel turn during a left-button drag is dropped. The base class is not called in either
    // case, so the wheel cannot scroll the area.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void HDRViewerArea::resizeEvent(QResizeEvent* event) { QScrollArea::resizeEvent(event); }

HDRViewerLabel::HDRViewerLabel(HDRViewerArea* area, bool mouseTracking) : QLabel(area)
{
    setMouseTracking(mouseTracking);
    setScaledContents(true);
    setFixedSize(area->size());
    area->setWidget(this);
}

void HDRViewerLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode copies the pixmap's alpha instead of blending it with what lies below.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        painter.drawPixmap(rect(), shown);
}

/*
 * Shows the current picture in a scroll area and lets the user zoom, drag, fit, compare and paint
 * on it. The zoom is simply the size of the label: SetPixmap() stores the picture's size,
 * resizeLabel() multiplies it by the slider's percentage, and the label's paintEvent() stretches
 * the picture over that area and lays overlays, texts and the brush on top. The scroll area turns
 * mouse presses into drag, double click and swap signals, the label reports wheel and pointer
 * positions in picture pixels, and the preview's slots answer both. Construct() builds and
 * connects everything from the constructor. Paint mode is a flag held in both the scroll area and
 * the label, so EnablePaintMode() has to switch the two together.
 */
#include "hdrimagepreview.h"
#include "GUI_ToolTip.h"

#include "GUI_ComboBox.h"
#include "VX_calc_mask.h"
#include "VX_math.h"
#include "VX_settings.h"
#include "exposure.h"
#include "exposureseries.h"
#include "hdrcursor.h"
#include "hdrmainwindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpositionpicker.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"
#include "hdrstatistic.h"
#include "options.h"
#include "views/VX_views.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <memory>
#include <new>

#include <algorithm>
#include <cmath>
#include <vector>

// Both pointers name the preview built last: the constructor and Construct() set them, and the
// destructor clears them only if they still point to its own objects. Users have to test them for
// null.
HDRImagePreview* g_pHDRImagePreview = nullptr;
_QPreviewLabel* g_pPreviewImage = nullptr;

namespace
{

// Takes up the free room in a toolbar. One at each end centres the widgets of the image toolbar;
// the paint toolbar has one at its end and so stays left-aligned.
QWidget* TransparentSpacer(QWidget* parent)
{
    auto* spacer = new QWidget(parent);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet("QWidget { background: transparent; }");
    return spacer;
}

// Full and preview size of the current series; false without a series.
bool SeriesSizes(int& fullW, int& fullH, int& shownW, int& shownH)
{
    // Without a series the four outputs stay unwritten, so a caller has to test the result before
    // reading them.
    if (!g_pExposureSeries)
        return false;
    fullW = g_pExposureSeries->m_iWidth;
    fullH = g_pExposureSeries->m_iHeight;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    shownW = preview ? g_pExposureSeries->m_iWidthPrev : fullW;
    shownH = preview ? g_pExposureSeries->m_iHeightPrev : fullH;
    // A true result promises four positive sizes, which lets UpdateRadar() and updateStatusBar()
    // divide by the shown size without a check of their own.
    return fullW > 0 && fullH > 0 && shownW > 0 && shownH > 0;
}

// Takes a position in pixels of the shown picture and passes it on as a fraction of width and
// height. The added 0.5 aims at the middle of the pixel: x = 0 in a picture 100 wide gives 0.005.
// The position is not clamped here.
void UpdateRadar(QPoint pos)
{
    int fullW, fullH, w, h;
    if (!g_pHDRMainWindow || !g_pHDRMainWindow->PostProcessingDockWidget() || !SeriesSizes(fullW, fullH, w, h))
        return;
    g_pHDRMainWindow->PostProcessingDockWidget()->UpdateRadarLabel((pos.x() + 0.5f) / float(w),
                                                                   (pos.y() + 0.5f) / float(h));
}
} // namespace

// ---------------------------------------------------------------------------
// _QScrollArea

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Starts a drag by recording the press point and both scroll values. mouseMoveEvent() later
// reports its distance from this fixed origin, not from the previous move, so the origin must stay
// untouched until the next press. In paint mode dragging is off, but the right button still swaps
// the picture. Presses on the label arrive here too, because QLabel ignores them for a plain
// picture and Qt hands them to the parent.
void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::ClosedHand);
        m_ptPressPos = event->position().toPoint();
        m_iDragDistanceSq = 0;
        m_bLeftButton = event->button() == Qt::LeftButton;
        m_uiScrollStartX = quint32(std::max(0, horizontalScrollBar()->value()));
        m_uiScrollStartY = quint32(std::max(0, verticalScrollBar()->value()));
        // The label's paintEvent() reads m_bPressed to decide on the overview, hence the repaint
        // when it changes. A second button pressed meanwhile resets the drag origin but needs no
        // new repaint.
        if (!m_bPressed) {
            m_bPressed = true;
            viewport()->update();
            if (widget())
                widget()->update();
        }
    }
    // Holding the right button shows the source picture through OnSwapImage(); the release below
    // brings back the result.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
}

// The release of whichever button ends the drag, and the repaint removes the overview from the
// picture.
void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::OpenHand);
        if (m_bPressed) {
            m_bPressed = false;
            viewport()->update();
            if (widget())
                widget()->update();
        }
    }
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bPaintMode)
        emit doubleClick();
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // An override cursor means that another tool, such as the position picker, owns the pointer,
    // so the picture must not move under it.
    if (event->buttons() == Qt::NoButton || m_bPaintMode || QApplication::overrideCursor())
        return;
    const QPoint pos = event->position().toPoint();
    // Press point minus current point, so the picture follows the hand: pressed at x = 300 and
    // moved to 250 gives 50, and a scroll start of 100 becomes 150 in cursorDrag().
    const qint32 dX = m_ptPressPos.x() - pos.x();
    const qint32 dY = m_ptPressPos.y() - pos.y();
    // The squared distance spares a root. paintEvent() compares it with 24, so a move of 3 by 4
    // pixels (9 + 16 = 25) is enough to open the overview for a button other than the left.
    m_iDragDistanceSq = dX * dX + dY * dY;
    emit cursorDrag(dX, dY, m_uiScrollStartX, m_uiScrollStartY);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    // Qt has already given the widget its new size when this event arrives, so fitToScreenResize()
    // computes with the new width and height.
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}

// ---------------------------------------------------------------------------
// _QPreviewLabel

_QPreviewLabel::_QPreviewLabel(QWidget* parent) : QLabel(parent), m_pScrollArea(qobject_cast<_QScrollArea*>(parent))
{
    // A window of its own without a parent, so that it can float beside the pointer and beyond the
    // label's edge. Having no parent, it has to be deleted in the destructor. Its 105 pixels show
    // a block of 7 by 7, that is 15 screen pixels for one picture pixel.
    m_pMagnifier = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(105, 105);
    m_pMagnifier->hide();
    m_PointList.reserve(1000);
    m_imgFilmStrip.load(":/images/Filmstreifen.png");
    m_imgMotionMapScale.load(":/images/MotionMapSkala.png");
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, moves would arrive only while a button is down, and the status bar, the
    // brush at the pointer and the magnifier would stand still.
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

// Converts label pixels to picture pixels. The horizontal ratio serves both axes because
// resizeLabel() applies one zoom factor to width and height. With a picture 2000 wide on a label
// 500 wide the factor is 4, so (100, 50) becomes (400, 200). The result is not clamped: a drag
// beyond the label yields points outside the picture. Without a picture it is (0, 0).
QPoint _QPreviewLabel::PicturePoint(QPointF pos) const
{
    const QPixmap shown = pixmap();
    if (shown.isNull() || width() <= 0)
        return {0, 0};
    const float s = float(shown.width()) / float(width());
    return {int(float(pos.x()) * s), int(float(pos.y()) * s)};
}

// Converts a point of the visible area to label coordinates, the viewport being the label's parent
// once setWidget() has run. With the view scrolled by 100 pixels, 0 becomes 100; with a small
// picture centred 50 pixels in, it becomes -50. Overlays placed through it stay put on the screen
// while the picture scrolls.
QPoint _QPreviewLabel::ViewPoint(int x, int y) const { return mapFromParent(QPoint(x, y)); }

// The brush diameter at brush size 1, as 5 percent of the longer side of the full series: 6000 by
// 4000 gives 300. The unit is full-size pixels, so paintEvent() has to convert it before drawing.
// Without a series it is 0.
float _QPreviewLabel::BaseBrushSize()
{
    if (!g_pExposureSeries)
        return 0.0f;
    return float(std::max(g_pExposureSeries->m_iWidth, g_pExposureSeries->m_iHeight)) * 0.1f * 0.5f;
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* event)
{
    // Starts a stroke. repaint() draws at once instead of waiting for the event loop, so the first
    // dab shows even if the mouse does not move.
    if (m_bPaintMode && (event->buttons() & Qt::LeftButton)) {
        m_PointList.append(event->position().toPoint());
        repaint();
    }
    QLabel::mousePressEvent(event);
}

// Ends the stroke and hands it over in one signal. The points are in label pixels while the brush
// size is in pixels of the full series, so the receiver has to convert between the two. The points
// are copied before the list is emptied, and an empty stroke sends nothing.
void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPaintMode) {
        const float brushSize = BaseBrushSize() * m_fBrushSize;
        if (!m_PointList.isEmpty())
            emit drawEnded(QVarLengthArray<QPoint>(m_PointList.begin(), m_PointList.end()), brushSize, m_fBrushOpacity);
        m_PointList.resize(0);
        repaint();
    }
    QLabel::mouseReleaseEvent(event);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap shown = pixmap();
    if (!shown.isNull() && width() > 0 && height() > 0) {
        // The signal carries the point as computed, while reading a pixel needs one inside the
        // picture; px and py are therefore clamped separately.
        const QPoint p = PicturePoint(event->position());
        const int px = std::clamp(p.x(), 0, shown.width() - 1);
        const int py = std::clamp(p.y(), 0, shown.height() - 1);
        // Cutting out a single pixel first avoids converting the whole pixmap to an image on each
        // mouse move.
        const QRgb rgb = shown.copy(px, py, 1, 1).toImage().pixel(0, 0);
        emit moveSignal(QPoint(p.x(), p.y()), rgb);

        if (m_bPaintMode) {
            if (event->buttons() & Qt::LeftButton)
                m_PointList.append(event->position().toPoint());
            // Repainted even without a button down, because the brush outline follows the pointer.
            repaint();
        } else if (QApplication::overrideCursor() && HDRPositionPicker::s_ePickingMode == 4 && shown.width() >= 7 &&
                   shown.height() >= 7) {
            // Keeps the centre 3 pixels from each edge so that the 7 by 7 block lies wholly
            // inside. In a picture exactly 7 wide the limits meet at 3 and the block starts at 0;
            // with less than 7 the clamp limits would cross, which the condition above rules out.
            const int cx = std::clamp(px, 3, shown.width() - 4);
            const int cy = std::clamp(py, 3, shown.height() - 4);
            // Without memory for the two buffers the magnifier keeps its picture and only moves.
            std::unique_ptr<uint32_t[]> source(new (std::nothrow) uint32_t[49]);
            std::unique_ptr<uint32_t[]> target(new (std::nothrow) uint32_t[105 * 105]);
            if (source && target) {
                const QImage block = shown.copy(cx - 3, cy - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
                for (int y = 0; y < 7; ++y)
                    for (int x = 0; x < 7; ++x)
                        source[size_t(y * 7 + x)] = block.pixel(x, y);
                VX_UI_previewPixelGrid(105, 105, 7, 7, source.get(), target.get());
                // This image only borrows the buffer, at 105 times 4 = 420 bytes a row. The copy()
                // below gives the pixmap pixels of its own, because the buffer is freed at the end
                // of this block.
                const QImage grid(reinterpret_cast<const uchar*>(target.get()), 105, 105, 420, QImage::Format_ARGB32);
                m_pMagnifier->setPixmap(QPixmap::fromImage(grid.copy()));
            }
            // The offset keeps the window from sliding under the pointer, which would make the
            // pointer leave the label.
            m_pMagnifier->move(event->globalPosition().toPoint() + QPoint(10, 10));
        } else {
            m_pMagnifier->hide();
        }
    } else if (m_bPaintMode) {
        repaint();
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // The points of a running stroke are label pixels. A zoom would resize the label beneath them
    // and shift the stroke against the picture.
    if (m_bPaintMode && (event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = PicturePoint(event->position());
    emit wheelZoom(event->angleDelta().y(), p);
}

// This is where the magnifier becomes visible; mouseMoveEvent() fills, moves or hides it but does
// not show it. Picking mode 4 and an override cursor must both be set when the pointer enters.
void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    if (!m_bPaintMode)
        m_pMagnifier->setVisible(QApplication::overrideCursor() && HDRPositionPicker::s_ePickingMode == 4);
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    emit leaveSignal();
    if (!m_bPaintMode)
        m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

// Writes one of three centred lines near the top of the picture; band must be 1, 2 or 3, as it
// indexes the table. The rectangles share their top at 30 and differ in height, and centring puts
// the lines at 30 + 15 = 45, 30 + 36 = 66 and 30 + 57 = 87, that is 21 pixels apart.
void _QPreviewLabel::DrawTextBand(QPainter& painter, int band, int pointSize, QString const& text, QColor colour)
{
    static const int heights[3] = {30, 72, 114};
    const int ah = m_pScrollArea ? m_pScrollArea->viewport()->height() : height();
    const int aw = m_pScrollArea ? m_pScrollArea->viewport()->width() : width();
    // Compensates for a picture lower than the view. With a view of 600 and a label of 400 the
    // label starts at 100, so the rectangle's top maps to -70; the 200 extra pixels make it 230
    // high and its middle falls on 45 of the label again.
    const int extra = std::max(0, ah - height());
    const QRect rect(ViewPoint(0, 30), QSize(aw, heights[band - 1] + extra));
    painter.setFont(QFont("Arial", pointSize));
    painter.setPen(QColor(0, 0, 0));
    // The black copy, moved by two pixels, has to come first: it is the shadow that keeps the text
    // readable on bright pictures.
    painter.drawText(rect.translated(2, 2), Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter, text);
}

// Draws a small copy of the picture in the lower left corner with the visible part bright and the
// rest dark. The caller must have checked that the scroll area exists and that the label has a
// size, since both are used here without a test.
void _QPreviewLabel::DrawOverview(QPainter& painter, QPixmap const& picture)
{
    const int aw = m_pScrollArea->viewport()->width();
    const int ah = m_pScrollArea->viewport()->height();
    const int lw = width(), lh = height();
    // At most 30 percent of the view and not larger than the picture itself. A side that ends up
    // at zero leaves nothing to draw, hence the return below.
    int tw = std::clamp(int(aw * 0.3f), 0, picture.width());
    int th = std::clamp(int(ah * 0.3f), 0, picture.height());
    IExposure::GetScaledSize(tw, th, unsigned(picture.width()), unsigned(picture.height()));
    if (tw <= 0 || th <= 0)
        return;
    // The place is chosen in the view, 25 pixels from its left and bottom edge. If the view
    // reaches beyond the label there, the label's own edge counts instead: a label starting at 100
    // turns 25 into -75, and x becomes 25.
    const QPoint q = ViewPoint(25, ah - th - 25);
    const int x = q.x() >= 0 ? q.x() : 25;
    const int y = q.y() <= lh - th - 22 ? q.y() : lh - th - 25;

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(Qt::gray, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRect(QPoint(x - 6, y - 6), QPoint(x + tw + 4, y + th + 4)));
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    const QRect inner(QPoint(x - 5, y - 5), QPoint(x + tw + 4, y + th + 4));
    painter.drawRect(inner);
    painter.fillRect(inner, QColor::fromRgb(QRgb(VX_UI_GetBackgroundColor())).darker(300));

    // Two steps: a fast reduction to twice the target size, then a smooth one to the final size.
    // That costs far less than smoothing a large picture and looks better than the fast method
    // alone, which matters because it runs on each paint during a drag.
    const QPixmap thumb = picture.scaled(2 * tw, 2 * th, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(x, y, tw, th), thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Darkens the whole thumbnail by half. The visible part is drawn again below from the
    // undarkened copy.
    painter.fillRect(QRect(QPoint(x, y), QPoint(x + tw - 1, y + th - 1)), QColor(0, 0, 0, 128));

    // The corners of the view in label coordinates, cut to the label, are scaled to the thumbnail.
    // Label 2000 wide, view 500 wide scrolled to 1000, thumbnail 150 wide: t.x() = 1000 gives 75
    // and b.x() = 1500 gives 112, so columns 75 to 111 are bright.
    QPoint t = ViewPoint(0, 0);
    t.setX(std::max(0, t.x()));
    t.setY(std::max(0, t.y()));
    QPoint b = ViewPoint(aw, ah);
    b.setX(std::min(b.x(), lw));
    b.setY(std::min(b.y(), lh));
    const int sx0 = int(float(t.x()) / float(lw) * float(tw));
    const int sy0 = int(float(t.y()) / float(lh) * float(th));
    const int sx1 = int(float(tw) * float(b.x()) / float(lw));
    const int sy1 = int(float(th) * float(b.y()) / float(lh));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QPoint(x + sx0, y + sy0), thumb, QRect(sx0, sy0, sx1 - sx0, sy1 - sy0));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x + sx0, y + sy0), QPoint(x + sx1 - 1, y + sy1 - 1)));
}

// Draws one dab centred on the point. In panorama mode 1 the dab is repeated one label width to
// the right and to the left, since there the left and right edges belong together: on a label 800
// wide a dab at x = -20 also appears at 780. Parts outside the label are clipped by the painter.
void _QPreviewLabel::StampBrush(QPainter& painter, float x, float y, float diameter)
{
    const QRect target(int(x - diameter / 2), int(y - diameter / 2), int(diameter), int(diameter));
    const int shifts = VX_UI_GetPainterPanoramaMode() == 1 ? 3 : 1;
    const int offsets[3] = {0, width(), -width()};
    for (int i = 0; i < shifts; ++i) {
        const QRect shifted = target.translated(offsets[i], 0);
        if (!m_imgBrush.isNull()) {
            painter.drawImage(shifted, m_imgBrush, QRect(0, 1, m_imgBrush.width(), m_imgBrush.height() - 1));
        } else {
            // Without a brush picture from the engine an outline in the brush colour still shows
            // size and place.
            painter.setPen(QColor(int(m_uiBrushRed), int(m_uiBrushGreen), int(m_uiBrushBlue),
                                  int(std::clamp(m_fBrushOpacity, 0.0f, 1.0f) * 255)));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(shifted);
        }
    }
}

// Draws the running stroke, or the brush at the pointer when there is none. The diameter is in
// label pixels. m_imgBrush has to be set before the first StampBrush() call, which takes its
// picture from there.
void _QPreviewLabel::DrawBrush(QPainter& painter, float diameter)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The engine draws the brush of the chosen type and keeps the picture while
    // size, type, colour and opacity stay the same, so this is cheap per paint.
    constexpr int kBrushSide = 129;
    // A NaN would pass through std::clamp unchanged, because comparisons with it are false, so it
    // is turned into 0 first.
    const float opacity = std::isfinite(m_fBrushOpacity) ? std::clamp(m_fBrushOpacity, 0.0f, 1.0f) : 0.0f;
    VX_UI_BrushGenerateToBuffer(opacity, kBrushSide, kBrushSide, int(m_uiBrushRed), int(m_uiBrushGreen),
                                int(m_uiBrushBlue));
    // The image refers to the engine's buffer without copying it, so it is set anew at each call
    // and must not be relied on after the engine changes or frees that buffer.
    m_imgBrush = VX_Brush_buffer ? QImage(reinterpret_cast<const uchar*>(VX_Brush_buffer), kBrushSide, kBrushSide,
                                          kBrushSide * 4, QImage::Format_ARGB32)
                                 : QImage();
    QPoint previous(-10, -10);
    for (QPoint const& point : m_PointList) {
        // Skips points less than 3 pixels away on both axes from the last dab drawn: after (100,
        // 100), the point (102, 101) is left out and (103, 100) is drawn. This saves time and
        // keeps translucent dabs from piling up where the mouse moves slowly.
        if (std::abs(point.x() - previous.x()) < 3 && std::abs(point.y() - previous.y()) < 3)
            continue;
        StampBrush(painter, float(point.x()), float(point.y()), diameter);
        previous = point;
    }
    if (m_PointList.isEmpty()) {
        const QPoint cursor = mapFromGlobal(QCursor::pos());
        // Three dabs on one spot make a faint brush easier to see: where one covers half of the
        // background, three cover 1 - 0.5 * 0.5 * 0.5 = 0.875 of it.
        for (int i = 0; i < 3; ++i)
            StampBrush(painter, float(cursor.x()), float(cursor.y()), diameter);
    }
}

// Paints from bottom to top: picture, overview, film strip, colour scale, texts, brush. The order
// decides what covers what, so a new overlay belongs at the level where it should be seen. The
// composition mode carries over from step to step, and each step that depends on it sets it first.
void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const int lw = width(), lh = height();
    const int pw = picture.width();

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, VX_UI_GetDisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, lw, lh), picture, QRect(0, 0, picture.width(), picture.height()));

    if (m_pScrollArea) {
        const int aw = m_pScrollArea->viewport()->width();
        const int ah = m_pScrollArea->viewport()->height();
        // The left button opens the overview at once, other buttons after a short drag.
        // m_bOverviewShown then holds it open until the release, even when the drag comes back
        // near its start. A picture that fits the view gets none, as there is nothing to scroll.
        const bool wanted = m_bOverviewShown || m_pScrollArea->m_bLeftButton || m_pScrollArea->m_iDragDistanceSq > 24;
        if (m_pScrollArea->m_bPressed && (lw > aw || lh > ah) && wanted) {
            DrawOverview(painter, picture);
            m_bOverviewShown = true;
        } else {
            m_bOverviewShown = false;
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    float diameter = BaseBrushSize();
    if (COptions::getInstance()->m_bPreviewMode)
        diameter *= VX_UI_GetPreviewScalingFactor();
    // Turns the diameter from series pixels into label pixels. With a base of 300 and a preview
    // factor of 0.25 it is 75; a picture 1500 wide on a label 750 wide halves it to 37.5, and
    // brush size 0.5 makes it 18.75. The lower limit of 1 rules out a division by zero.
    diameter = diameter / (float(pw) / float(lw)) * m_fBrushSize / float(std::max(1, VX_UI_GetImageSizeMode()));

    if (VX_UI_GetAnimMode() == 0) {
        m_iFilmFrame = 0;
    } else {
        if (!m_imgFilmStrip.isNull()) {
            const int w = m_imgFilmStrip.width();
            // Tiles the strip along the top and bottom edge, moved left by one pixel more with
            // each paint. The loop runs one strip beyond the label to cover the gap this opens:
            // strip 100 and label 250 give tiles at 0, 100, 200 and 300, and with the largest
            // shift of 99 the last one still reaches 301.
            for (int x = 0; x < w + lw; x += w) {
                painter.drawImage(x - m_iFilmFrame % w, 0, m_imgFilmStrip);
                painter.drawImage(x - m_iFilmFrame % w, lh - m_imgFilmStrip.height(), m_imgFilmStrip);
            }
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QString text = g_pHDRImagePreview ? g_pHDRImagePreview->GetDisplayText() : QString();
        DrawTextBand(painter, 1, 18, text, Qt::white);
        DrawTextBand(painter, 2, 12, tr("Leertaste zum stoppen"), QColor(255, 255, 192));
        ++m_iFilmFrame;
    }

    // The scale sits 20 pixels from the lower right corner of the visible picture. Where the view
    // is larger than the label, half the surplus is taken off: view 1000 and label 600 give 1000 -
    // 200 = 800, the right edge of the centred label.
    if (VX_UI_GetHeatmapMode() != 0 && !m_imgMotionMapScale.isNull() && m_pScrollArea) {
        int qx = m_pScrollArea->viewport()->width(), qy = m_pScrollArea->viewport()->height();
        if (qx > lw)
            qx -= (qx - lw) / 2;
        if (qy > lh)
            qy -= (qy - lh) / 2;
        const QPoint q = ViewPoint(qx, qy);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(q.x() - 20 - m_imgMotionMapScale.width(), q.y() - 20 - m_imgMotionMapScale.height(),
                          m_imgMotionMapScale);
    }

    if (VX_UI_GetBlockUserMode() > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawTextBand(painter, 1, 18,
                     VX_UI_GetBlockUserMode() == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString(),
                     Qt::white);
    }

    const int generation = VX_UI_GetShowPreviewGenerationMode();
    if (generation > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const float p = VX_UI_GetPreviewGenerationProgress();
        const float t = VX_UI_GetPreviewGenerationProgressTime();
        const QString percent = QString::asprintf(" ... %3.0f%%", double(p * 100.0f));
        QString band1, band2;
        if (generation == 1) {
            band1 = tr("Vorschaubilder werden erzeugt") + percent;
            band2 = tr("Bitte einen Moment Geduld");
        } else if (generation == 2) {
            band1 = tr("Galerie wird erstellt") + percent;
            band2 = tr("ESC zum abbrechen");
        }
        // One dot for each full tenth on both sides of the text, so 35 percent shows three on the
        // left and three on the right. The clamp bounds the loop if the progress leaves the range
        // from 0 to 1.
        const int tenths = std::clamp(int(p * 10.0f), 0, 10);
        for (int i = 0; i < tenths; ++i)
            band2 = ". " + band2 + " .";
        DrawTextBand(painter, 1, 18, band1, Qt::white);
        DrawTextBand(painter, 2, 12, band2, QColor(255, 255, 192));
        // Without progress there is nothing to extrapolate from, and p is a divisor below.
        if (p > 0.0f && t > 0.0f) {
            // Projects the elapsed milliseconds onto the remaining share, with 10 percent added
            // and one second on top so that it does not show 0 early. With t = 20000 and p = 0.25:
            // 20 * 1.1 * 0.75 / 0.25 = 66, plus 1 is 67, shown as 1 minute 7 seconds.
            int s = int(t * 1.1f / 1000.0f * (1.0f - p) / p) + 1;
            const int m = s / 60;
            s -= 60 * m;
            QString text = tr("verbleibende Berechnungszeit") + ": ";
            if (m > 1)
                text += QString::asprintf("%d", m) + " " + tr("Minuten") + " " + QString::asprintf("%d", s) + " " +
                        tr("Sekunden");
            else if (m == 1)
                text += "1 " + tr("Minute") + " " + QString::asprintf("%d", s) + " " + tr("Sekunden");
            else
                text += QString::asprintf("%d", s) + " " + tr("Sekunden");
            DrawTextBand(painter, 3, 11, text, Qt::white);
        }
    }

    // Drawn last so that the brush stays visible above the texts and overlays.
    if (m_bPaintMode)
        DrawBrush(painter, diameter);
}

// ---------------------------------------------------------------------------
// HDRImagePreview

HDRImagePreview::HDRImagePreview(QWidget* parent) : HDRImagePreview(parent, nullptr, nullptr) {}

// Either toolbar may be null; Construct() then places the controls concerned in a row above the
// picture. The global pointer is set first, so code reached during construction already finds this
// preview, though its members are still incomplete.
HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar* paintToolBar)
    : QWidget(parent), m_pImageToolBar(imageToolBar), m_pPaintToolBar(paintToolBar)
{
    g_pHDRImagePreview = this;
    Construct();
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
    if (g_pPreviewImage == m_pPreviewLabel)
        g_pPreviewImage = nullptr;
}

// Connects nothing if the parent is not the main window, so the preview also works inside other
// widgets. It needs the buttons, the scroll area and the label to exist, and it looks at the
// direct parent, so it belongs in construction, before a layout could give the preview another
// one.
void HDRImagePreview::ConnectToMainWindow()
{
    auto* window = qobject_cast<HDRMainWindow*>(parent());
    if (!window)
        return;
    connect(m_pPreviewModeButton, &QPushButton::toggled, window, &HDRMainWindow::previewModeToggled);
    connect(m_pRealTimeModeButton, &QPushButton::toggled, window, &HDRMainWindow::realTimeModeToggled);
    connect(m_pRefreshButton, &QPushButton::clicked, window, &HDRMainWindow::refreshClicked);
    connect(m_pScrollArea, &_QScrollArea::drawQuit, window, &HDRMainWindow::weightDrawQuit);
    connect(m_pPreviewLabel, &_QPreviewLabel::drawEnded, window, &HDRMainWindow::weightDrawEnded);
}

// Builds the controls, places them in the toolbars or in a row, creates the picture area and the
// status bar, and connects the signals near the end. Initial states are set before the
// connections, so they reach no slot; what the engine has to know of them is set by hand.
void HDRImagePreview::Construct()
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto button = [this](const char* icon, const char* tip, bool checkable) {
        auto* b = new QPushButton(this);
        b->setFixedSize(40, 40);
        b->setIcon(QIcon::fromTheme(icon, QIcon()));
        b->setToolTip(GUI::RichToolTip(tr(tip)));
        b->setCheckable(checkable);
        return b;
    };
    COptions* options = COptions::getInstance();

    m_pPreviewModeButton = button("PreviewMode", "Vorschaumodus an/aus", true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pRealTimeModeButton = button("RealtimeMode", "Echtzeitberechnung an/aus", true);
    m_pRealTimeModeButton->setChecked(options->m_bRealTimeMode);
    m_pRefreshButton = button("RealtimeModeRefresh", "neu berechnen", false);
    m_pRefreshButton->setEnabled(!options->m_bRealTimeMode);
    m_pDisplayQualityButton = button("DisplayQuality", "Tooltip DisplayQuality", true);
    m_pDisplayQualityButton->setChecked(true);
    // The engine's mode has to match the button just checked, because paintEvent() asks the engine
    // and not the button.
    VX_UI_SetDisplayQualityMode(1);
    m_pShowLimitsButton = button("BorderPixel", "Grenzpixel anzeigen", true);
    m_pShowHeatmapButton = button("LuminanceMap", "Motion Map anzeigen", true);
    m_pActualSizeButton = button("Zoom1to1", "Originalgröße", false);
    m_pFitToScreenButton = button("ZoomFit2Screen", "passende Größe", true);
    m_pAdditionalButton = button("Geometrie", "Zusatzfunktionen ein-/ausblenden", true);
    QPushButton* cropButton = button("ImageCrop", "Belichtungsreihe zuschneiden", false);
    m_pMirrorButton = button("Mirror", "horizontal spiegeln", false);
    m_pFlipButton = button("Flip", "vertikal spiegeln", false);
    m_pRotateLeftButton = button("RotateLeft", "90 Grad nach links drehen", false);
    m_pRotateRightButton = button("RotateRight", "90 Grad nach rechts drehen", false);
    m_pWeightZeroButton = button("MergeSliderZero", "m_pWeightZeroButton", false);
    m_pWeightFullButton = button("MergeSliderRGB", "m_pWeightFullButton", false);

    m_pZoomSlider =
        new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), "%", 5, 1000, 5, 1, false, " ", false);
    m_pZoomSlider->setFixedWidth(220);
    // The slider counts in percent and resizeLabel() divides by 100, so the centre value 100 is
    // the original size. Clear() goes back to it.
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bLiveUpdate = true;
    m_pZoomSlider->m_bCenterOnSecondClick = false;

    // Stands in for the five geometry buttons of 40 pixels each, 5 * 40 = 200, while they are
    // hidden. The other controls thereby keep their places when the additional functions are
    // switched.
    m_pAdditionalPlaceholder = new QWidget(this);
    m_pAdditionalPlaceholder->setFixedWidth(200);
    m_pAdditionalPlaceholder->setStyleSheet("QWidget { background: transparent; }");

    m_pBrushTypeComboBox = new GUI::CComboBox(this, false);
    m_pBrushTypeComboBox->setToolTip(GUI::RichToolTip(tr("Tooltip Brushtype")));
    m_pBrushTypeComboBox->setFixedHeight(30);
    m_pBrushTypeComboBox->setMaxVisibleItems(20);
    // The number is stored as item data and goes to the engine in brushTypeIndexChanged(), so
    // entries can change places freely as long as each keeps its number. An entry without a name
    // becomes a separator. The names are only marked for translation here; tr() looks them up when
    // the list is filled.
    struct SBrush {
        const char* name;
        const char* icon;
        int data;
    };
    static const SBrush brushes[] = {{QT_TRANSLATE_NOOP("HDRImagePreview", "Kreis"), "BrushTypeCircle", 0},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Quadrat"), "BrushTypeSquareSoft", 1},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Raute"), "BrushTypeRaute", 3},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Rechteck"), "BrushTypeBlock1", 4},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Rechteck"), "BrushTypeBlock2", 5},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Stab"), "BrushTypeStab1", 8},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Stab"), "BrushTypeStab2", 9},
                                     {nullptr, nullptr, -1},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Quadrat"), "BrushTypeSquareHard", 2},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Dreieck"), "BrushTypeDreieck1", 6},
                                     {QT_TRANSLATE_NOOP("HDRImagePreview", "Dreieck"), "BrushTypeDreieck2", 7}};
    for (SBrush const& brush : brushes) {
        if (!brush.name)
            m_pBrushTypeComboBox->insertSeparator(m_pBrushTypeComboBox->count());
        else
            m_pBrushTypeComboBox->addItem(QIcon::fromTheme(brush.icon, QIcon()), " " + tr(brush.name), brush.data);
    }
    m_pBrushTypeComboBox->adjustSize();
    m_pBrushTypeComboBox->setFixedWidth(m_pBrushTypeComboBox->width() + 20);

    auto paintSlider = [this](const char* name, const char* left, const char* right, int minimum, const char* stops,
                              int width, const char* tip, int centre) {
        auto* s = new HDRSlider(this, tr(name), tr(left), tr(right), "%", minimum, 100, 5, 1, false, stops, false);
        // `width` is the least the slider takes; its captions in a longer
        // language widen it, or they would be cut and cover each other.
        s->setMinimumWidth(width);
        s->setSizePolicy(QSizePolicy::Fixed, s->sizePolicy().verticalPolicy());
        s->setToolTip(GUI::RichToolTip(tr(tip)));
        s->SetCenterValueInt(centre);
        s->SetValueInt(centre);
        return s;
    };
    m_pBrushOpacitySlider = paintSlider("Deckkraft", "-", "+", 1, "stop:0 #1f1f1f, stop:1 #dfdfdf", 170,
                                        "tooltip m_pBrushOpacitySlider", 50);
    m_pBrushSlider =
        paintSlider("Brushsize", "-", "+", 1, "stop:0 #1f1f1f, stop:1 #dfdfdf", 170, "tooltip m_pBrushSlider", 50);
    m_pWeightSlider =
        paintSlider("Weight blending", "zero", "full", 0,
                    "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000", 230, "m_pWeightSlider", 0);

    // A widget in a toolbar is shown and hidden through the action that addWidget() returns, not
    // through the widget. These stay null without an image toolbar, and geometryGroup takes over
    // their part.
    QAction* cropAction = nullptr;
    QAction* mirrorAction = nullptr;
    QAction* flipAction = nullptr;
    QAction* rotateLeftAction = nullptr;
    QAction* rotateRightAction = nullptr;
    QWidget* geometryGroup = nullptr;
    if (m_pImageToolBar) {
        QToolBar* bar = m_pImageToolBar;
        bar->addWidget(TransparentSpacer(bar));
        m_pPreviewModeAction = bar->addWidget(m_pPreviewModeButton);
        bar->addWidget(m_pRealTimeModeButton);
        bar->addWidget(m_pRefreshButton);
        bar->addSeparator();
        m_pDisplayQualityAction = bar->addWidget(m_pDisplayQualityButton);
        bar->addSeparator();
        m_pShowLimitsAction = bar->addWidget(m_pShowLimitsButton);
        m_pShowHeatmapAction = bar->addWidget(m_pShowHeatmapButton);
        bar->addSeparator();
        bar->addWidget(m_pActualSizeButton);
        bar->addWidget(m_pZoomSlider);
        bar->addWidget(m_pFitToScreenButton);
        bar->addSeparator();
        bar->addWidget(m_pAdditionalButton);
        m_pAdditionalPlaceholderAction = bar->addWidget(m_pAdditionalPlaceholder);
        cropAction = bar->addWidget(cropButton);
        bar->addSeparator();
        mirrorAction = bar->addWidget(m_pMirrorButton);
        flipAction = bar->addWidget(m_pFlipButton);
        rotateLeftAction = bar->addWidget(m_pRotateLeftButton);
        rotateRightAction = bar->addWidget(m_pRotateRightButton);
        bar->addWidget(TransparentSpacer(bar));
    }
    if (m_pPaintToolBar) {
        QToolBar* bar = m_pPaintToolBar;
        bar->addWidget(m_pBrushTypeComboBox);
        bar->addSeparator();
        bar->addWidget(m_pBrushOpacitySlider);
        bar->addSeparator();
        // The main window's size steps sit on both sides of the size slider;
        // adding an action the bar already holds moves it here.
        auto* window = qobject_cast<HDRMainWindow*>(parentWidget());
        if (window && window->PaintSizeMinusAct())
            bar->addAction(window->PaintSizeMinusAct());
        bar->addWidget(m_pBrushSlider);
        if (window && window->PaintSizePlusAct())
            bar->addAction(window->PaintSizePlusAct());
        bar->addSeparator();
        bar->addWidget(m_pWeightZeroButton);
        bar->addWidget(m_pWeightSlider);
        bar->addWidget(m_pWeightFullButton);
        bar->addWidget(TransparentSpacer(bar));
    }
    // Whatever has no toolbar goes into a row above the picture, so one toolbar may be given and
    // the other missing.
    if (!m_pImageToolBar || !m_pPaintToolBar) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(15);
        auto group = [this, row](std::initializer_list<QWidget*> widgets) {
            auto* box = new QWidget(this);
            auto* l = new QHBoxLayout(box);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(14);
            // The fixed size constraint makes a group shrink as soon as one of its widgets is
            // hidden, so no gap remains.
            l->setSizeConstraint(QLayout::SetFixedSize);
            for (QWidget* w : widgets)
                l->addWidget(w);
            row->addWidget(box);
            return box;
        };
        if (!m_pImageToolBar) {
            group({m_pPreviewModeButton, m_pRealTimeModeButton, m_pRefreshButton});
            group({m_pDisplayQualityButton});
            group({m_pShowLimitsButton, m_pShowHeatmapButton});
            group({m_pActualSizeButton, m_pZoomSlider, m_pFitToScreenButton});
            group({m_pAdditionalButton, m_pAdditionalPlaceholder});
            geometryGroup =
                group({cropButton, m_pMirrorButton, m_pFlipButton, m_pRotateLeftButton, m_pRotateRightButton});
        }
        if (!m_pPaintToolBar) {
            group({m_pBrushTypeComboBox});
            group({m_pBrushOpacitySlider, m_pBrushSlider});
            group({m_pWeightZeroButton, m_pWeightSlider, m_pWeightFullButton});
        }
        row->addStretch();
        layout->addLayout(row);
    }
    // Hidden until EnableShowLimits() is called. Both the button and its action are switched, as
    // the button may or may not sit in a toolbar.
    m_pShowLimitsButton->setVisible(false);
    if (m_pShowLimitsAction)
        m_pShowLimitsAction->setVisible(false);

    SetButtonIconsByState();

    auto* area = new QHBoxLayout;
    area->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    // The bars are out of sight but still in use: their range and value are the scroll position
    // that dragging, zooming and the position methods read and set.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label has to be created with the scroll area as its parent, because its constructor
    // takes m_pScrollArea from there. setWidget() then moves it under the viewport, after which
    // ViewPoint() gives view coordinates.
    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;
    area->addWidget(m_pScrollArea);
    layout->addLayout(area, 1);
    BuildStatusBar(layout);

    // Checked before the connections exist and unchecked after them at the end. Only a real change
    // emits toggled(), so this detour makes the final setChecked(false) hide the geometry buttons
    // and show the placeholder.
    m_pAdditionalButton->setChecked(true);
    // The main window's slots first, then the preview's own, as the buttons deliver them.
    ConnectToMainWindow();
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    connect(m_pRealTimeModeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    connect(m_pShowHeatmapButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowHeatmap);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    // The geometry buttons follow the checked state directly, while additionalButtonToggled()
    // gives the placeholder the opposite one, so one of the two is in view at a time.
    for (QAction* action : {cropAction, mirrorAction, flipAction, rotateLeftAction, rotateRightAction})
        if (action)
            connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
    if (geometryGroup)
        connect(m_pAdditionalButton, &QPushButton::toggled, geometryGroup, &QWidget::setVisible);
    connect(cropButton, &QPushButton::clicked, this, [] {
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->OnImageCrop();
    });
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);
    connect(m_pBrushTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRImagePreview::brushTypeIndexChanged);
    connect(m_pBrushOpacitySlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushOpacitySliderValueUpdated);
    connect(m_pBrushSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushSliderValueUpdated);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::weightSliderValueUpdated);
    connect(m_pWeightZeroButton, &QPushButton::clicked, this, &HDRImagePreview::weightZeroClicked);
    connect(m_pWeightFullButton, &QPushButton::clicked, this, &HDRImagePreview::weightFullClicked);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);
    m_pAdditionalButton->setChecked(false);
}

// Builds the line below the picture: file and camera data on the left, position and colour on the
// right. updateStatusBar() fills it while the pointer moves and clearStatusBar() empties it when
// the pointer leaves.
void HDRImagePreview::BuildStatusBar(QVBoxLayout* layout)
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    auto* left = new QHBoxLayout;
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setContentsMargins(0, 0, 0, 0);
    auto* right = new QHBoxLayout;
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setContentsMargins(0, 0, 0, 0);
    auto label = [bar](Qt::Alignment alignment) {
        auto* l = new QLabel(bar);
        l->setAlignment(alignment | Qt::AlignVCenter);
        return l;
    };
    auto* gap = new QLabel(bar);
    gap->setFixedWidth(4);
    left->addWidget(gap);
    m_pInfoLabel = label(Qt::AlignLeft);
    m_pInfoLabel->setMinimumWidth(20);
    m_pExifLabel = label(Qt::AlignLeft);
    m_pExifLabel->setMinimumWidth(20);
    left->addWidget(m_pInfoLabel);
    left->addWidget(m_pExifLabel);
    m_pPositionTitleLabel = label(Qt::AlignRight);
    m_pPositionTitleLabel->setMinimumWidth(20);
    m_pPositionLabel = label(Qt::AlignRight);
    m_pPositionLabel->setMinimumWidth(70);
    m_pRedLabel = label(Qt::AlignRight);
    m_pGreenLabel = label(Qt::AlignRight);
    m_pBlueLabel = label(Qt::AlignRight);
    m_pColorLabel = label(Qt::AlignRight);
    for (QLabel* l :
         {m_pPositionTitleLabel, m_pPositionLabel, m_pRedLabel, m_pGreenLabel, m_pBlueLabel, m_pColorLabel}) {
        // Fixed sizes keep the line from shifting as the colour values change between one and
        // three digits.
        if (l != m_pPositionTitleLabel && l != m_pPositionLabel)
            l->setFixedSize(25, 20);
        right->addWidget(l);
    }
    row->addLayout(left);
    row->addLayout(right);
    layout->addWidget(bar);
}

QPixmap HDRImagePreview::GetPixmap() const { return m_pPreviewLabel->pixmap(); }

int HDRImagePreview::GetZoom() const { return m_pZoomSlider->GetValueInt(); }

bool HDRImagePreview::IsFitToScreen() const { return m_pFitToScreenButton->isChecked(); }

// Goes through the button so that toggled() reaches the main window's slot and the preview's own.
// If the state already fits, nothing is emitted and nothing is recalculated. SetRealTimeMode()
// works the same way.
void HDRImagePreview::SetPreviewMode(bool on)
{
    if (m_pPreviewModeButton && m_pPreviewModeButton->isChecked() != on)
        m_pPreviewModeButton->toggle();
}

void HDRImagePreview::SetRealTimeMode(bool on)
{
    if (m_pRealTimeModeButton && m_pRealTimeModeButton->isChecked() != on)
        m_pRealTimeModeButton->toggle();
}

bool HDRImagePreview::IsPreviewModeOn() const { return m_pPreviewModeButton && m_pPreviewModeButton->isChecked(); }

bool HDRImagePreview::IsRealTimeModeOn() const { return m_pRealTimeModeButton && m_pRealTimeModeButton->isChecked(); }

void HDRImagePreview::SetShowHeatmap(bool on)
{
    // click() instead of toggle(), because updateShowHeatmap() is connected to clicked(), which
    // toggle() does not emit.
    if (m_pShowHeatmapButton && m_pShowHeatmapButton->isChecked() != on)
        m_pShowHeatmapButton->click();
}

void HDRImagePreview::SetAdditionalShown(bool on)
{
    if (m_pAdditionalButton)
        m_pAdditionalButton->setChecked(on);
}

// Only marks the button: toggle() does not emit clicked(), so the zoom stays until the scroll area
// is next resized. FitToScreen() is the call that fits at once.
void HDRImagePreview::SetFitToScreenOn()
{
    if (m_pFitToScreenButton && !m_pFitToScreenButton->isChecked())
        m_pFitToScreenButton->toggle();
}

void HDRImagePreview::ShowActualSize()
{
    if (m_pActualSizeButton)
        m_pActualSizeButton->click();
}

// Exchanges the picture. m_PixmapSize has to be set before resizeLabel(), which computes the
// label's size from it. resizeLabel(false) centres the view; if the label kept its size, the old
// scroll position is put back, so swapping source and result or showing a new result does not
// jump.
void HDRImagePreview::SetPixmap(QPixmap const& pixmap)
{
    const QSize oldSize = m_pPreviewLabel->size();
    const int oldX = m_pScrollArea->horizontalScrollBar()->value();
    const int oldY = m_pScrollArea->verticalScrollBar()->value();
    m_PixmapSize = pixmap.size();
    m_pPreviewLabel->setPixmap(pixmap);
    std::copy(IExposure::sm_pbBackgroundColor, IExposure::sm_pbBackgroundColor + 3, m_aFrameColor);
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    if (m_pPreviewLabel->size() == oldSize) {
        m_pScrollArea->horizontalScrollBar()->setValue(oldX);
        m_pScrollArea->verticalScrollBar()->setValue(oldY);
    }
    // Each new picture counts as an ordinary one, so SetIsHistogram(true) has to be called after
    // this method, not before.
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    m_pZoomSlider->SetToCenterValue();
    m_pWeightSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    clearStatusBar();
}

void HDRImagePreview::FitToScreen()
{
    fitToScreenClicked();
    // Checked last, because sliderValueUpdated() unchecks the button when the slider reports a new
    // value.
    m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::CenterImageToScreen()
{
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

// Brings a point of the picture, given as fractions of its size, to the middle of the view. The
// bar's maximum is label size minus view size, so m + frame is the label size. With a label of
// 1000 and a view of 400, m is 600: 0.5 gives 300, and 300 + 200 is the middle. For 0.1 the
// formula yields about -0.17, which is clamped to 0, the picture's edge. An axis that fits the
// view is left alone.
void HDRImagePreview::MoveToPosition(float x, float y)
{
    auto move = [](QScrollBar* bar, int frame, float value) {
        const int m = bar->maximum();
        if (m < 1)
            return;
        const float r = VX_clamp((float(m) + float(frame)) / float(m) * (value - 0.5f) + 0.5f, 0.0f, 1.0f);
        bar->setValue(int(float(m) * r));
    };
    move(m_pScrollArea->horizontalScrollBar(), m_pScrollArea->viewport()->width(), x);
    move(m_pScrollArea->verticalScrollBar(), m_pScrollArea->viewport()->height(), y);
}

// The inverse of MoveToPosition(): the fraction of the picture at the middle of the view. In a
// label of 1000 with a view of 400 and a scroll value of 300 it is (200 + 300) / 1000 = 0.5. An
// axis without scroll range counts as centred, and a null pointer skips its axis.
void HDRImagePreview::GetPosition(float* x, float* y) const
{
    auto position = [](QScrollBar const* bar, int frame) {
        const float m = float(bar->maximum());
        if (m < 1.0f)
            return 0.5f;
        return (float(frame) * 0.5f) / (m + float(frame)) + float(bar->value()) / (m + float(frame));
    };
    if (x)
        *x = position(m_pScrollArea->horizontalScrollBar(), m_pScrollArea->viewport()->width());
    if (y)
        *y = position(m_pScrollArea->verticalScrollBar(), m_pScrollArea->viewport()->height());
}

// Stores scroll values in pixels, not fractions, so they fit only together with the zoom stored
// beside them and a picture of the same size.
void HDRImagePreview::RememberImagePosition()
{
    m_fRememberedZoom = m_pZoomSlider->GetValueF();
    m_fRememberedScrollX = float(m_pScrollArea->horizontalScrollBar()->value());
    m_fRememberedScrollY = float(m_pScrollArea->verticalScrollBar()->value());
}

void HDRImagePreview::RecoverImagePosition()
{
    // The zoom comes first: the label's size sets the range of the scroll bars, and resizing also
    // moves them. Values set earlier would be cut to the old range and then overwritten. The fit
    // button ends up unchecked.
    m_pZoomSlider->SetValueF(m_fRememberedZoom);
    sliderValueUpdated();
    m_pScrollArea->horizontalScrollBar()->setValue(int(m_fRememberedScrollX));
    m_pScrollArea->verticalScrollBar()->setValue(int(m_fRememberedScrollY));
}

// Fits the picture on a change in either direction, since histogram and photo differ in size.
// Because SetPixmap() clears the flag, each newly set histogram is fitted, while one ordinary
// picture after another keeps its zoom.
void HDRImagePreview::SetIsHistogram(bool on)
{
    if (on != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = on;
}

// A request to enable counts as a calculation and updates the title even when the button itself is
// skipped. m_bIgnoreNextRefreshEnable works once: the next call, whether it enables or disables,
// leaves the button as it is and clears the flag.
void HDRImagePreview::SetRefreshButtonEnabled(bool bEnabled)
{
    if (bEnabled && g_pHDRMainWindow) {
        g_pHDRMainWindow->CountCalculation();
        g_pHDRMainWindow->updateWindowTitle();
    }
    if (!m_bIgnoreNextRefreshEnable)
        m_pRefreshButton->setEnabled(bEnabled);
    m_bIgnoreNextRefreshEnable = false;
}

bool HDRImagePreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::SetInitialButtonState()
{
    COptions* options = COptions::getInstance();
    SetPreviewButtonVisible(true);
    // Order matters here. Turning preview mode on also turns real-time mode on, so the stored
    // real-time value has to follow; and realTimeModeToggled() disables the refresh button, so its
    // state comes last.
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pRealTimeModeButton->setChecked(options->m_bRealTimeMode);
    m_pRefreshButton->setEnabled(!options->m_bRealTimeMode);
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityButton->setVisible(true);
    if (m_pDisplayQualityAction)
        m_pDisplayQualityAction->setVisible(true);
    // setChecked() does not emit clicked(), so updateDisplayQuality() does not run and the engine
    // has to be told directly. The same holds for the heatmap mode below.
    VX_UI_SetDisplayQualityMode(1);
    DisableShowLimits();
    m_pShowHeatmapButton->setChecked(false);
    VX_UI_SetHeatmapMode(0);
    EnableShowHeatmap();
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    m_pPreviewModeButton->setVisible(visible);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(visible);
}

void HDRImagePreview::EnableShowHeatmap()
{
    m_pShowHeatmapButton->setVisible(true);
    if (m_pShowHeatmapAction)
        m_pShowHeatmapAction->setVisible(true);
}

// Switches the display off in the engine before hiding the button, as the user could no longer do
// it afterwards. The depth map group in the operator dock is hidden too; EnableShowHeatmap() does
// not bring that group back.
void HDRImagePreview::DisableShowHeatmap()
{
    m_pShowHeatmapButton->setChecked(false);
    VX_UI_SetHeatmapMode(0);
    m_pShowHeatmapButton->setVisible(false);
    if (m_pShowHeatmapAction)
        m_pShowHeatmapAction->setVisible(false);
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetDepthmapGroupboxVisible(false);
}

void HDRImagePreview::EnableShowLimits()
{
    m_pShowLimitsButton->setVisible(true);
    if (m_pShowLimitsAction)
        m_pShowLimitsAction->setVisible(true);
}

// The limit display ends together with its button. The engine is set by hand because unchecking
// does not emit clicked().
void HDRImagePreview::DisableShowLimits()
{
    m_pShowLimitsButton->setChecked(false);
    VX_UI_SetLimitPixelMode(0);
    m_pShowLimitsButton->setVisible(false);
    if (m_pShowLimitsAction)
        m_pShowLimitsAction->setVisible(false);
}

// Hands the mouse from dragging to painting or back. Both flags change together: with the scroll
// area's alone a press would do neither, with the label's alone it would drag and paint at once.
// Leaving the mode resets size, opacity and colour. An unfinished stroke is dropped without
// drawEnded().
void HDRImagePreview::EnablePaintMode(bool bEnable, QCursor cursor, float fBrushSize, float fOpacity, unsigned int r,
                                      unsigned int g, unsigned int b)
{
    m_pScrollArea->m_bPaintMode = bEnable;
    m_pPreviewLabel->m_bPaintMode = bEnable;
    m_pScrollArea->setCursor(bEnable ? cursor : HDRCursor::OpenHand);
    m_pPreviewLabel->m_fBrushSize = bEnable ? fBrushSize : 1.0f;
    m_pPreviewLabel->m_fBrushOpacity = bEnable ? fOpacity : 1.0f;
    m_pPreviewLabel->m_uiBrushRed = bEnable ? r : 0;
    m_pPreviewLabel->m_uiBrushGreen = bEnable ? g : 0;
    m_pPreviewLabel->m_uiBrushBlue = bEnable ? b : 0;
    m_pPreviewLabel->m_PointList.resize(0);
    m_pPreviewLabel->repaint();
}

float HDRImagePreview::GetBrushSliderValue() const { return m_pBrushSlider->GetValueF(); }
float HDRImagePreview::GetBrushOpacitySliderValue() const { return m_pBrushOpacitySlider->GetValueF(); }
float HDRImagePreview::GetWeightSliderValue() const { return m_pWeightSlider->GetValueF(); }

// Gives the label the size picture times zoom and then places the view: at the same fraction of
// the scroll range, or centred. An axis without range counts as centred.
void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    float rx = 0.5f, ry = 0.5f;
    if (bKeepScrollBarPos) {
        // Read before the resize, which changes the range. A value of 300 in a range of 600 is
        // 0.5; if zooming in raises the range to 1600, the view goes to 800.
        rx = h->maximum() < 1 ? 0.5f : float(h->value()) / float(h->maximum());
        ry = v->maximum() < 1 ? 0.5f : float(v->value()) / float(v->maximum());
    }
    const float z = float(m_pZoomSlider->GetValueInt()) / 100.0f;
    const QSize picture = m_PixmapSize.isValid() ? m_PixmapSize : QSize(0, 0);
    m_pPreviewLabel->resize(int(float(picture.width()) * z), int(float(picture.height()) * z));
    h->setValue(int(float(h->maximum()) * rx));
    v->setValue(int(float(v->maximum()) * ry));
}

void HDRImagePreview::sliderValueUpdated()
{
    // A zoom chosen by hand ends the fit mode. Otherwise fitToScreenResize() would overwrite it at
    // the next change of the window size.
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomInClicked()
{
    const int v = m_pZoomSlider->GetValueInt();
    // Goes to the next multiple of 25 above: both 100 and 110 become 125.
    m_pZoomSlider->SetValueInt((v / 25) * 25 + 25);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int v = m_pZoomSlider->GetValueInt();
    const int m = (v / 25) * 25;
    // Goes to the next multiple of 25 below: 110 becomes 100, but 100 itself has to drop a full
    // step to 75.
    m_pZoomSlider->SetValueInt(v == m ? m - 25 : m);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->SetValueInt(100);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    const float W = float(m_pScrollArea->width());
    const float H = float(m_pScrollArea->height());
    const float w = float(m_PixmapSize.width());
    const float h = float(m_PixmapSize.height());
    // Nothing to fit without a picture or a frame.
    if (W > 0.0f && H > 0.0f && w > 0.0f && h > 0.0f)
        m_pZoomSlider->SetValueInt(W / H >= w / h ? int(H / h * 99.0f) : int(W / w * 99.0f));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked())
        fitToScreenClicked();
}

// Alternates between fitted and original size. click() switches the fit button on before its slot
// runs, so the next double click finds the right state.
void HDRImagePreview::doubleClick()
{
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    // A wheel notch is 120 units. Only the sign of s is used, so a fast turn reported as several
    // notches makes one step, and less than a full notch leaves the zoom as it is.
    const int s = iDelta / 120;
    const int v = m_pZoomSlider->GetValueInt();
    int value = v;
    if (s < 0) {
        value = int(float(v) * 0.9090909f);
        if (value == v)
            value = v - 1;
    } else if (s > 0) {
        // Steps are proportional, about a tenth, so zooming feels even at every size: 100 becomes
        // 110. Small values would be cut back to themselves, 5 * 1.101 = 5.505 to 5, so the step
        // is then at least 1 and gives 6.
        value = int(float(v) * 1.101f);
        if (value == v)
            value = v + 1;
    }
    m_pZoomSlider->SetValueInt(value);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
    UpdateRadar(iPos);
}

// Adds the whole distance since the press to the scroll values of that moment, so no rounding
// builds up over many moves. The scroll bar itself limits the value to its range, which also
// catches negative sums.
void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    QScrollBar* h = m_pScrollArea->horizontalScrollBar();
    QScrollBar* v = m_pScrollArea->verticalScrollBar();
    h->setValue(int(float(uiScrollStartX) + float(iDeltaX)));
    v->setValue(int(float(uiScrollStartY) + float(iDeltaY)));
}

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    // Preview mode includes real-time calculation, so turning it on checks that button too, which
    // in turn runs realTimeModeToggled(). Turning it off leaves real-time mode on.
    if (bEnabled)
        m_pRealTimeModeButton->setChecked(true);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeClicked() { m_pRealTimeModeButton->click(); }

void HDRImagePreview::realTimeModeToggled(bool)
{
    // Disabled after a switch in either direction; SetRefreshButtonEnabled() turns it on again.
    m_pRefreshButton->setEnabled(false);
    SetButtonIconsByState();
}

void HDRImagePreview::SetButtonIconsByState()
{
    m_pPreviewModeButton->setIcon(
        QIcon::fromTheme(m_pPreviewModeButton->isChecked() ? "PreviewMode" : "PreviewMode_off", QIcon()));
    m_pRealTimeModeButton->setIcon(
        QIcon::fromTheme(m_pRealTimeModeButton->isChecked() ? "RealtimeMode" : "RealtimeMode_off", QIcon()));
}

// Colours the area around the picture, either with the stored frame colour or with the style's
// background. The choice is remembered so that SetPixmap() can apply it again after loading a new
// frame colour. The #STYLE_ codes are no valid colours by themselves; the main window replaces
// them.
void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    QString style = bAmbient ? QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                                       "rgb(%1, %2, %3); }")
                                   .arg(m_aFrameColor[0])
                                   .arg(m_aFrameColor[1])
                                   .arg(m_aFrameColor[2])
                             : QString("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                                       "#STYLE_BACKGROUND; }");
    if (g_pHDRMainWindow)
        style = g_pHDRMainWindow->ReplaceStyleSheetCodes(style, 2147483647);
    m_pScrollArea->setStyleSheet(style);
    m_bAmbientFrame = bAmbient;
}

void HDRImagePreview::updateDisplayQuality()
{
    VX_UI_SetDisplayQualityMode(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    m_pPreviewLabel->repaint();
}

// The engine's mode is set before showLimitsClicked() goes out, so its receivers already find the
// new state. Usage is counted when switching on, not when switching off. updateShowHeatmap()
// follows the same pattern.
void HDRImagePreview::updateShowLimits()
{
    const bool on = m_pShowLimitsButton->isChecked();
    VX_UI_SetLimitPixelMode(on ? 1 : 0);
    if (on && g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic("m_iBorderPixelViewed");
    if (on && g_pHDRMainWindow)
        g_pHDRMainWindow->OnlineStatisticCallCounter(QStringLiteral("0303_BorderPixel"));
    emit showLimitsClicked();
}

void HDRImagePreview::updateShowHeatmap()
{
    const bool on = m_pShowHeatmapButton->isChecked();
    VX_UI_SetHeatmapMode(on ? 1 : 0);
    if (on && g_pHDRMainWindow)
        g_pHDRMainWindow->CountStatistic("m_iLuminanceMapViewed");
    if (on && g_pHDRMainWindow)
        g_pHDRMainWindow->OnlineStatisticCallCounter(QStringLiteral("0302_LuminanceMap"));
    emit showHeatmapClicked();
}

void HDRImagePreview::updateMirror()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->Mirror();
}
void HDRImagePreview::updateFlip()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->Flip();
}
void HDRImagePreview::updateRotateLeft()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->RotateLeft();
}
void HDRImagePreview::updateRotateRight()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->RotateRight();
}

void HDRImagePreview::weightZeroClicked()
{
    m_pWeightSlider->SetValueF(0.0f);
    // Called directly so that listeners hear of the new weight in the same way as after a move of
    // the slider.
    weightSliderValueUpdated();
}

void HDRImagePreview::weightFullClicked()
{
    m_pWeightSlider->SetValueF(1.0f);
    weightSliderValueUpdated();
}

// Uses the item's data, not its index: the separator takes up an index too, and the order of the
// list differs from the engine's numbers.
void HDRImagePreview::brushTypeIndexChanged() { VX_UI_SetBrushTypeMode(m_pBrushTypeComboBox->currentData().toInt()); }

void HDRImagePreview::weightSliderValueUpdated() { emit weightSliderUpdated(); }
void HDRImagePreview::brushOpacitySliderValueUpdated() { emit brushOpacitySliderUpdated(); }
void HDRImagePreview::brushSliderValueUpdated() { emit brushSliderUpdated(); }

// Fills the line for one pointer position, given in pixels of the shown picture, which in preview
// mode is smaller than the full one. Without a series the old text stays. The radar in the
// post-processing dock gets the same relative position.
void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    int W, H, w, h;
    if (!SeriesSizes(W, H, w, h))
        return;
    const CExposure* master = g_pExposureSeries->m_pMaster;
    const int n = int(g_pExposureSeries->m_vecExposures.size());
    // The product is formed unsigned: 60000 by 40000 is 2.4 billion, too much for a signed 32-bit
    // number but not for an unsigned one.
    const QString mega =
        QString::asprintf(" (%.2f ", double(quint32(W) * quint32(H)) / 1000000.0) + tr("Abkürzung Megapixel") + ")";
    // With a negative ISO value and no camera model there is no camera data to show, so the line
    // is limited to the picture size. The null test has to come first.
    if (!master || (master->m_iISOSpeedRatings < 0 && master->m_strCameraModel.isEmpty())) {
        m_pInfoLabel->setText(QString("%1x%2 ").arg(W).arg(H) + tr("Pixel") + mega);
        m_pExifLabel->setText("");
    } else {
        QString text = master->m_strFilePath;
        // A long path keeps 24 characters at each end, so both the drive and the file name remain
        // readable: 24 + 5 + 24 = 53 in total.
        if (text.length() > 50)
            text = text.left(24) + " ... " + text.right(24);
        if (n > 1)
            text += QString(" (+%1)").arg(n - 1);
        text += QString(" - %1x%2 ").arg(W).arg(H) + tr("Pixel") + mega;
        m_pInfoLabel->setText(text);
        QString exif;
        if (master->m_iISOSpeedRatings >= 0)
            exif += " - " + tr("ISO") + QString(" %1").arg(master->m_iISOSpeedRatings);
        if (!master->m_strCameraModel.isEmpty())
            exif += " - " + master->m_strCameraModel;
        m_pExifLabel->setText(exif);
    }
    m_pPositionTitleLabel->setText(tr("Position"));
    // Goes through a fraction to get from shown to full-size pixels, measured at the pixel's
    // middle. Shown width 1000, full width 3000, x = 100: 100.5 / 1000 * 3000 = 301.5, displayed
    // as 301 at size mode 1.
    const float rx = (float(pos.x()) + 0.5f) / float(w);
    const float ry = (float(pos.y()) + 0.5f) / float(h);
    const int sizeMode = VX_UI_GetImageSizeMode();
    m_pPositionLabel->setText(
        QString("(%1,%2)").arg(int(float(sizeMode) * float(W) * rx)).arg(int(float(sizeMode) * float(H) * ry)) + " -");
    m_pRedLabel->setText(QString("%1").arg(qRed(rgb)));
    m_pRedLabel->setStyleSheet("QLabel { color: #ff3f3f; }");
    m_pGreenLabel->setText(QString("%1").arg(qGreen(rgb)));
    m_pGreenLabel->setStyleSheet("QLabel { color: #3fff3f; }");
    m_pBlueLabel->setText(QString("%1").arg(qBlue(rgb)));
    m_pBlueLabel->setStyleSheet("QLabel { color: #4f4fff; }");
    m_pColorLabel->setStyleSheet(
        QString("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    if (g_pHDRMainWindow && g_pHDRMainWindow->PostProcessingDockWidget())
        g_pHDRMainWindow->PostProcessingDockWidget()->UpdateRadarLabel(rx, ry);
}

void HDRImagePreview::clearStatusBar()
{
    for (QLabel* l : {m_pInfoLabel, m_pExifLabel, m_pPositionTitleLabel, m_pPositionLabel, m_pRedLabel, m_pGreenLabel,
                      m_pBlueLabel})
        l->setText("");
    // This label has no text; its colour comes from the style sheet, so that is what has to be
    // cleared.
    m_pColorLabel->setStyleSheet("");
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    // Inside a toolbar the action decides on visibility; without one the placeholder is switched
    // directly.
    if (m_pAdditionalPlaceholderAction)
        m_pAdditionalPlaceholderAction->setVisible(!bChecked);
    else
        m_pAdditionalPlaceholder->setVisible(!bChecked);
}

// True while the right mouse button is held, false on its release. A null picture leaves the
// current one on display, and SetPixmap() keeps the scroll position if both pictures have the same
// size, so the same spot can be compared.
void HDRImagePreview::OnSwapImage(bool bSource)
{
    if (!g_pHDRMainWindow)
        return;
    const QPixmap picture = bSource ? g_pHDRMainWindow->GetSourceImage() : g_pHDRMainWindow->GetResultImage();
    if (!picture.isNull())
        SetPixmap(picture);
}

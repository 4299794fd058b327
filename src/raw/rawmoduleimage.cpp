/*
 * Shows a pixmap in a widget with zoom, pan and brightness, and turns mouse input into drags,
 * colour picks and rotation picks. CalcParam runs at the start of a paint and derives m_ImageRect
 * from the view, the pixmap, the zoom factor and the zoom centre. Mouse positions are mapped
 * through that rectangle, so they refer to the geometry of the last paint. m_eMode decides which
 * handler reacts, and a drag or pick starts only from eMODE_NONE. Handlers change this state and
 * emit SigUpdate, while Update starts a calculation or repaints and then refreshes the colour
 * read-out.
 */
#include "rawmoduleimage.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "crawmodule.h"
#include "cshortcuthelper.h"
#include "hdrcursor.h"
#include "rawmodulecontrols.h"
#include "rawmoduletopcontrols.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iostream>

Helper::CGrowingBuffer<unsigned short> CRawModuleImage::g_usImageBuffer;

CRawModuleImage::CRawModuleImage(CRawModule* pDialog) : CRawModuleLabel(pDialog, false), m_pDialog(pDialog)
{
    // Without tracking, Qt sends move events only while a button is held, but the colour read-out
    // and the pick cursor depend on them at other times too.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

// Can be called again as a reset, since Exit first drops the images and the pixmap. The empty
// m_ImageRect makes IsOnImage fail until a paint has run CalcParam.
void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    m_eMode = eMODE_NONE;
    m_bMouseOnImage = false;
    m_bResetZoomPending = false;
    m_bGridDrawn = false;
    m_fZoomFactor = 1.0f;
    m_fBrightness = 1.0f;
    m_ZoomCenter = QPointF(0.5, 0.5);
    m_PanScale = QPointF(1.0, 1.0);
    m_LastDragPos = QPointF(0.0, 0.0);
    m_ImageRect = QRectF();
    InitRotate();
    std::fill(std::begin(m_auiBrightnessTable), std::end(m_auiBrightnessTable), 0u);
    // Zero marks the cleared table as not built, because SetupBrightnessTable8 builds none for a
    // brightness of zero or less.
    m_fTableBrightness = 0.0f;
}

// A null image matches no wanted size, so the next paint with a non-empty area allocates both
// images again.
void CRawModuleImage::Exit()
{
    m_Canvas = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::CreateShortcuts(CShortcutHelper* pHelper)
{
    if (!pHelper)
        return;
    if (QShortcut* in = pHelper->CreateShortcut(this, QStringLiteral("zoomIn")))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = pHelper->CreateShortcut(this, QStringLiteral("zoomOut")))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// ---------------------------------------------------------------- geometry

bool CRawModuleImage::IsValidView() const
{
    const QRectF s = SafeContentsRect();
    const QRectF p = PixmapRect();
    // These sizes are used as divisors in the zoom and pan calculations, so callers stop when one
    // of them is empty.
    return s.width() > 0 && s.height() > 0 && p.width() > 0 && p.height() > 0;
}

// Places the zoomed picture in the view and stores the result in widget coordinates. It also
// writes the clamped centre back, so a drag beyond the edge does not build up a hidden offset that
// must be dragged back first. With no valid view m_ImageRect stays empty.
void CRawModuleImage::CalcParam()
{
    m_ImageRect = QRectF();
    if (!IsValidView() || !(m_fZoomFactor > 0.0f))
        return;
    const QRectF s = SafeContentsRect();
    const QRectF p = PixmapRect();
    const QSizeF fit = Helper::MathAdjustAspect(s.size(), p.size());
    if (!(fit.width() > 0) || !(fit.height() > 0))
        return;
    // Ratio of the view to the picture at zoom 1; mouseMoveEvent needs it to turn a move across
    // the view into a move across the picture.
    m_PanScale = QPointF(s.width() / fit.width(), s.height() / fit.height());
    const QSizeF picture = fit * double(m_fZoomFactor);

    // Finds the start of the picture on one axis so that the point at the fraction centre lies in
    // the middle of the view. A view of 100 and a picture of 200 give an edge of 0.25; a centre of
    // 0.1 is raised to 0.25 and the offset becomes -100 + 200 * 0.75 = 50, less the 50 already in
    // lo, so it must be read as lo = -150 and -150 + 150 = 0, flush with the view.
    auto axis = [](double start, double view, double size, double& centre) {
        const double lo = 0.5 * view - size;
        const double hi = 0.5 * view;
        if (view - size < 0.0) {
            const double edge = 0.5 * view / size;
            centre = double(std::clamp(float(centre), float(edge), float(1.0 - edge)));
        } else {
            // A picture no larger than the view is centred: view 100 and size 50 give an offset of
            // 25, whatever the centre was before.
            centre = 0.5;
        }
        return start + std::clamp(lo + (hi - lo) * (1.0 - centre), lo, hi);
    };
    double cx = m_ZoomCenter.x();
    double cy = m_ZoomCenter.y();
    const double x = axis(s.x(), s.width(), picture.width(), cx);
    const double y = axis(s.y(), s.height(), picture.height(), cy);
    m_ZoomCenter = QPointF(cx, cy);
    m_ImageRect = QRectF(x, y, picture.width(), picture.height());
}

// Gives the position as a fraction of the drawn picture, with (0, 0) at its top left corner and
// values below 0 or from 1 upward outside it. Without a view or a computed picture it returns (-1,
// -1), which IsOnImage rejects.
QPointF CRawModuleImage::GetImagePosRel(QPoint const& pos) const
{
    const QRectF s = SafeContentsRect();
    if (s.isEmpty() || m_ImageRect.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = MousePosToRel(pos);
    const float x0 = float(-m_ImageRect.x());
    const float y0 = float(-m_ImageRect.y());
    // Interpolating across the view plus both borders turns the relative mouse position into
    // pixels from the picture's left edge; the division below makes it a fraction.
    const float x = Helper::MathLerp<float>(x0, x0 + float(s.width()) + 2.0f * fBORDER_SIZE, float(rel.x()));
    const float y = Helper::MathLerp<float>(y0, y0 + float(s.height()) + 2.0f * fBORDER_SIZE, float(rel.y()));
    return QPointF(double(x) / m_ImageRect.width(), double(y) / m_ImageRect.height());
}

bool CRawModuleImage::IsOnImage(QPoint const& pos) const
{
    const QRectF c = ContentsRect();
    // The strict comparisons leave out the outermost pixels of the contents area.
    if (!(pos.x() > c.left() && pos.y() > c.top() && pos.x() < c.right() - 1 && pos.y() < c.bottom() - 1))
        return false;
    const QPointF rel = GetImagePosRel(pos);
    return rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0;
}

// ---------------------------------------------------------------- zoom

float CRawModuleImage::GetZoomFactorMax() const
{
    if (!IsValidView())
        return 0.0f;
    const QRectF s = SafeContentsRect();
    const QRectF p = PixmapRect();
    // A factor equal to the pixmap to view ratio is the unit here. A 4000 by 2000 pixmap in a 1000
    // by 1000 view gives max(40, 20, 1) = 40. The last entry keeps the maximum from falling below
    // the minimum for tiny pixmaps.
    return std::max({fZOOM_SIZE_MAX * float(p.width() / s.width()), fZOOM_SIZE_MAX * float(p.height() / s.height()),
                     fZOOM_FACTOR_MIN});
}

void CRawModuleImage::SetZoomFactor(float fZoom)
{
    // std::clamp needs a lower bound no greater than the upper one, and GetZoomFactorMax returns 0
    // without a valid view. NaN would pass through the clamp unchanged, so it is refused here.
    if (!IsValidView() || std::isnan(fZoom))
        return;
    m_fZoomFactor = std::clamp(fZoom, fZOOM_FACTOR_MIN, GetZoomFactorMax());
}

void CRawModuleImage::Zoom(float fFactor)
{
    if (IsValidView())
        SetZoomFactor(fFactor * m_fZoomFactor);
}

void CRawModuleImage::SetZoom(QPointF const& center, float fSize)
{
    if (!IsValidView())
        return;
    const QRectF s = SafeContentsRect();
    const QRectF p = PixmapRect();
    // For a 4000 by 2000 pixmap in a 1000 by 1000 view, fSize 1 gives max(4, 2) = 4. The result is
    // still limited by SetZoomFactor.
    SetZoomFactor(std::max(float(p.width() / s.width()) * fSize, float(p.height() / s.height()) * fSize));
    // Stored as given; CalcParam pulls it into the permitted range at the next paint.
    m_ZoomCenter = center;
}

void CRawModuleImage::OnWheel(int iDelta)
{
    // Zooming during a drag or a pick would move the picture under the points already taken, so it
    // is ignored.
    if (m_eMode != eMODE_NONE)
        return;
    // Only the sign of the delta counts, so one call is one step of 1.1 however far the wheel
    // turned.
    Zoom(iDelta < 0 ? 1.0f / fZOOM_DELTA : fZOOM_DELTA);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }

void CRawModuleImage::OnZoomOut() { OnWheel(-1); }

// Only notes the request; SpecialUpdate applies it and clears the flag.
void CRawModuleImage::OnResetZoom() { m_bResetZoomPending = true; }

bool CRawModuleImage::IsZoomEnabled() const
{
    if (!IsValidView())
        return false;
    const QRectF s = SafeContentsRect();
    const QRectF p = PixmapRect();
    return std::min(s.width() / p.width(), s.height() / p.height()) < 7.5;
}

float CRawModuleImage::GetZoomStrengthRel() const
{
    const float max = GetZoomFactorMax();
    // A maximum of 1 has the logarithm 0, which would leave an empty range to divide by.
    if (!(max > 1.0f))
        return 0.0f;
    // The logarithmic scale makes equal steps multiply the zoom by equal amounts. With a maximum
    // of 40, a factor of about 6.32 (the square root of 40) gives 0.5.
    return Helper::MathPos(0.0f, Helper::MathLogB(fZOOM_DELTA, max), Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor));
}

void CRawModuleImage::SetZoomStrengthRel(float fRel)
{
    // Inverse of GetZoomStrengthRel: 0 gives the exponent 0 and therefore factor 1, and 1 gives
    // the maximum.
    const float exponent = Helper::MathLerp<float>(0.0f, Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax()), fRel);
    SetZoomFactor(std::pow(fZOOM_DELTA, exponent));
}

// ---------------------------------------------------------------- brightness

void CRawModuleImage::SetBrignessRel(float fRel)
{
    const float v = std::clamp(fBRIGHTNESS_STRENGTH_MIN + (fBRIGHTNESS_STRENGTH_MAX - fBRIGHTNESS_STRENGTH_MIN) * fRel,
                               fBRIGHTNESS_STRENGTH_MIN, fBRIGHTNESS_STRENGTH_MAX);
    // The midpoint 0.5 gives v = 1 and neutral brightness. The ends give 0.6 squared = 0.36 and
    // 1.4 to the fourth power, about 3.84. Both curves meet at 1, so there is no jump where the
    // exponent changes.
    m_fBrightness = std::pow(v, v >= 1.0f ? fUPPER_BRIGHTNESS_EXPONENT : fLOWER_BRIGHTNESS_EXPONENT);
}

float CRawModuleImage::GetBrightnessRel() const
{
    const float b = std::max(m_fBrightness, 0.0f);
    // Undoes SetBrignessRel, so the exponents and the switch at 1 have to stay the same in both.
    // The final clamp covers values that SetBrightness stored outside the slider range.
    const float v = std::pow(b, b >= 1.0f ? 1.0f / fUPPER_BRIGHTNESS_EXPONENT : 1.0f / fLOWER_BRIGHTNESS_EXPONENT);
    return std::clamp((v - fBRIGHTNESS_STRENGTH_MIN) / (fBRIGHTNESS_STRENGTH_MAX - fBRIGHTNESS_STRENGTH_MIN), 0.0f,
                      1.0f);
}

void CRawModuleImage::SetupBrightnessTable8()
{
    // The table is rebuilt only when the brightness has changed, as it is consulted on repaints.
    if (Helper::MathIsEqualFlt(m_fBrightness, m_fTableBrightness) || !(m_fBrightness > 0.0f))
        return;
    const float exponent = 1.0f / m_fBrightness;
    for (int i = 0; i < 256; ++i) {
        // A gamma curve that keeps 0 and 255 fixed. Brightness 2 gives the exponent 0.5, so the
        // input 64 becomes 127.
        const float v = 255.0f * std::pow(float(i) / 255.0f, exponent);
        m_auiBrightnessTable[i] = unsigned(std::clamp(int(v), 0, 255));
    }
    m_fTableBrightness = m_fBrightness;
}

void CRawModuleImage::AdjustBrightness()
{
    // Brightness 1 would map each value to itself, so the pass over the pixels is skipped.
    if (Helper::MathIsEqualFlt(m_fBrightness, 1.0f) || !(m_fBrightness > 0.0f) || m_Overlay.isNull())
        return;
    SetupBrightnessTable8();
    const unsigned int* t = m_auiBrightnessTable;
    const int w = m_Overlay.width();
    for (int y = 0; y < m_Overlay.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_Overlay.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            // Alpha is kept and the table goes straight onto the colours. This relies on the
            // overlay being Format_ARGB32, where colours are not premultiplied by alpha.
            row[x] = (c & 0xff000000u) | (t[(c >> 16) & 0xff] << 16) | (t[(c >> 8) & 0xff] << 8) | t[c & 0xff];
        }
    }
}

// ---------------------------------------------------------------- painting

void CRawModuleImage::paintEvent(QPaintEvent* pEvent)
{
    // Has to come first, because the drawing below reads m_ImageRect.
    CalcParam();
    const QRectF contentsF = ContentsRect();
    const QRect contents = contentsF.toRect();
    const QColor background = BackgroundColor();
    if (contents.width() > 0 && contents.height() > 0 && m_Canvas.size() != contents.size()) {
        m_Canvas = QImage(contents.size(), QImage::Format_RGB32);
        m_Canvas.fill(background);
        zoInfo(lcRaw).noquote().nospace() << "CRawModuleImage::paintEvent -> Image created ( " << m_Canvas.width()
                                          << " x " << m_Canvas.height() << " )";
    }
    const QRectF s = SafeContentsRect();
    const QSize overlaySize(int(std::floor(s.width() + 0.5)), int(std::floor(s.height() + 0.5)));
    if (overlaySize.width() > 0 && overlaySize.height() > 0 && m_Overlay.size() != overlaySize) {
        m_Overlay = QImage(overlaySize, QImage::Format_ARGB32);
        m_Overlay.fill(background);
        zoInfo(lcRaw).noquote().nospace() << "CRawModuleImage::paintEvent -> Overlay image created ( "
                                          << m_Overlay.width() << " x " << m_Overlay.height() << " )";
    }
    m_bGridDrawn = false;
    if (!m_Canvas.isNull()) {
        QPainter painter(&m_Canvas);
        // Widget coordinates throughout: the canvas covers the contents rectangle.
        painter.translate(-contentsF.topLeft());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While NeedsCalc holds, the background, picture and grid are not redrawn, so the canvas
        // keeps what it showed before.
        if (!NeedsCalc()) {
            painter.fillRect(contentsF, background);
            DrawBorder(painter);
            DrawImage(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            painter.setClipRect(m_ImageRect);
            if (m_iRotateState == 2 && m_bMouseOnImage && !m_RotateLine.isNull()) {
                // The span goes first so that the line lies on top of it.
                DrawRotateValidSpan(painter);
                DrawRotateLine(painter);
            }
        }
        // Painting on the canvas has to end before the canvas is itself drawn to the widget.
        painter.end();
        QPainter widget(this);
        widget.drawImage(contentsF, m_Canvas);
    }
    CRawModuleLabel::paintEvent(pEvent);
}

// The picture goes through its own transparent overlay so that the brightness table touches
// neither the background nor the border and grid on the canvas.
void CRawModuleImage::DrawImage(QPainter& painter)
{
    painter.save();
    const QRectF s = SafeContentsRect();
    const QPixmap pm = pixmap();
    if (s.width() > 0 && s.height() > 0 && !pm.isNull() && !PixmapRect().isEmpty() && !m_Overlay.isNull() &&
        !m_ImageRect.isEmpty()) {
        m_Overlay.fill(Qt::transparent);
        QPainter overlay(&m_Overlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, !m_pDialog || m_pDialog->IsSmoothTransform());
        // The overlay starts at the corner of the view, hence the subtraction; parts of a zoomed
        // picture outside the overlay are cut off.
        overlay.drawPixmap(
            QRectF(m_ImageRect.x() - s.x(), m_ImageRect.y() - s.y(), m_ImageRect.width(), m_ImageRect.height()), pm,
            QRectF(pm.rect()));
        // AdjustBrightness writes to the pixel rows directly, so the painter must be finished with
        // the image.
        overlay.end();
        AdjustBrightness();
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.drawImage(s.topLeft(), m_Overlay);
    }
    painter.restore();
}

// ---------------------------------------------------------------- mouse

void CRawModuleImage::StartDragging(QPoint& pos)
{
    m_eMode = eMODE_DRAG;
    m_LastDragPos = MousePosToRel(pos);
}

void CRawModuleImage::StopDragging() { m_eMode = eMODE_NONE; }

void CRawModuleImage::mousePressEvent(QMouseEvent* pEvent)
{
    QPoint pos = pEvent->position().toPoint();
    const Qt::MouseButton button = pEvent->button();
    // In rotate mode a press on the picture sets the start of the line, and the release in
    // mouseReleaseEvent sets its end.
    if (IsOnImage(pos) && GUI::IsActionButton(button)) {
        if (m_eMode == eMODE_PICK_COLOR)
            PickColor(GetImagePosRel(pos));
        else if (m_eMode == eMODE_PICK_ROTATE)
            PickRotate(pos);
        else if (m_eMode == eMODE_NONE)
            StartDragging(pos);
    }
    // Outside any mode the source image is shown from this press until the release calls
    // ShowCalcImage. During a rotation pick the same button cancels the pick.
    if (GUI::IsContextButton(button)) {
        if (m_eMode == eMODE_NONE)
            ShowSourceImage();
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(pEvent);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->position().toPoint();
    const Qt::MouseButton button = pEvent->button();
    if (GUI::IsActionButton(button)) {
        if (m_eMode == eMODE_DRAG) {
            StopDragging();
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            // Letting go outside the picture abandons the pick without setting a rotation.
            if (IsOnImage(pos))
                PickRotate(pos);
            else
                emit SigPickRotate(false);
        }
    } else if (GUI::IsContextButton(button) && m_eMode == eMODE_NONE) {
        ShowCalcImage();
    }
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(pEvent);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (GUI::IsActionButton(pEvent->button())) {
        const QPoint pos = pEvent->position().toPoint();
        // Toggles between factor 1 and a close view of the clicked point.
        if (!Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f))
            SetZoomFactor(1.0f);
        else if (IsOnImage(pos))
            SetZoom(GetImagePosRel(pos), fDOUBLE_CLICK_ZOOM_SIZE);
        emit SigUpdate(4);
    }
    CRawModuleLabel::mouseDoubleClickEvent(pEvent);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->position().toPoint();
    const QPointF rel = MousePosToRel(pos);
    m_bMouseOnImage = IsOnImage(pos);
    if (m_eMode == eMODE_DRAG && m_fZoomFactor > 0.0f) {
        const QPointF last = m_LastDragPos;
        // Updated even when the mouse is off the picture, so that the picture does not jump when
        // the mouse returns during the drag.
        m_LastDragPos = rel;
        if (m_bMouseOnImage) {
            // The centre moves against the mouse, which makes the picture follow it. With a pan
            // scale of 2 and zoom 4, a move of 0.1 shifts the centre by 0.1 * 2 / 4 = 0.05 of the
            // picture.
            m_ZoomCenter.rx() -= (rel.x() - last.x()) * m_PanScale.x() / double(m_fZoomFactor);
            m_ZoomCenter.ry() -= (rel.y() - last.y()) * m_PanScale.y() / double(m_fZoomFactor);
        }
    } else if (m_eMode == eMODE_PICK_ROTATE && m_iRotateState == 2) {
        // The end point must be set first, since CalcRotate reads the line and the range check
        // needs its result.
        m_RotateLine.setP2(pos);
        m_iPickedRotate = CalcRotate();
        m_bRotateInRange = IsRotateInRange(m_iPickedRotate);
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(pEvent);
}

void CRawModuleImage::wheelEvent(QWheelEvent* pEvent)
{
    OnWheel(pEvent->angleDelta().y());
    CRawModuleLabel::wheelEvent(pEvent);
}

void CRawModuleImage::leaveEvent(QEvent* pEvent)
{
    m_bMouseOnImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(pEvent);
}

// ---------------------------------------------------------------- updates

void CRawModuleImage::Update(bool bRecalculate, unsigned int uiIndex, SRawModuleData const& data)
{
    bool started = false;
    if (bRecalculate) {
        SetNeedsCalc(true);
        if (NeedsCalc()) {
            StartCalc(uiIndex, data);
            started = true;
        }
    } else if (NeedsCalc()) {
        StartCalc(uiIndex, data);
        started = true;
    } else {
        // repaint runs paintEvent before it returns, so NeedsCalc is asked again afterwards in
        // case a calculation has become necessary.
        repaint();
        if (NeedsCalc()) {
            StartCalc(uiIndex, data);
            started = true;
        }
    }
    if (!started && (m_eMode == eMODE_PICK_COLOR || m_eMode == eMODE_PICK_ROTATE)) {
        const QCursor cursor = m_bMouseOnImage ? (m_eMode == eMODE_PICK_COLOR ? HDRCursor::Pipette : HDRCursor::Cross)
                                               : QCursor(Qt::ForbiddenCursor);
        if (m_pDialog)
            m_pDialog->SetPickCursor(cursor);
    }
    MouseColor();
}

void CRawModuleImage::SpecialUpdate(SRawModuleImageParam const& image)
{
    if (m_pDialog && m_pDialog->GetTopControls())
        m_pDialog->GetTopControls()->UpdateHistogramm(image);
    // A requested reset goes to factor 1 in preview mode or without a dialog, and otherwise to the
    // middle of the picture at size 1.
    if (m_bResetZoomPending) {
        if (!m_pDialog || m_pDialog->IsPreviewMode())
            SetZoomFactor(1.0f);
        else
            SetZoom(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoomPending = false;
    }
}

void CRawModuleImage::RepaintUnderCursor()
{
    // widgetAt returns null when the cursor is over no widget of this application.
    if (QWidget* w = QApplication::widgetAt(QCursor::pos()))
        w->update();
}

// ---------------------------------------------------------------- colour

bool CRawModuleImage::PickColor(QColor& color, QPointF const& rel) const
{
    // Black is the result on failure. The colour is read from the pixmap and not from the canvas,
    // so brightness and grid do not affect it.
    color = QColor(Qt::black);
    const QPixmap pm = pixmap();
    if (pm.isNull() || pm.width() < 1 || pm.height() < 1 || std::isnan(rel.x()) || std::isnan(rel.y()))
        return false;
    const int x =
        std::clamp(int(std::clamp(float(pm.width()) * float(rel.x()), -1.0f, float(pm.width()))), 0, pm.width() - 1);
    const int y =
        std::clamp(int(std::clamp(float(pm.height()) * float(rel.y()), -1.0f, float(pm.height()))), 0, pm.height() - 1);
    // Copying one pixel avoids converting the whole pixmap to an image.
    const QImage pixel = pm.copy(x, y, 1, 1).toImage();
    if (pixel.width() != 1 || pixel.height() != 1)
        return false;
    color = pixel.pixelColor(0, 0);
    color.setAlpha(255);
    return true;
}

void CRawModuleImage::PickColor(QPointF const& rel)
{
    QColor color;
    if (!PickColor(color, rel))
        return;
    // The end of the pick is signalled before the colour, so directly connected receivers see them
    // in that order.
    emit SigPickColor(false);
    emit SigSetColor(color);
}

void CRawModuleImage::MouseColor()
{
    QColor color(Qt::black);
    bool visible = false;
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && m_bMouseOnImage) {
        // Asks for the current cursor position, because Update also gets here without a mouse
        // event.
        PickColor(color, GetImagePosRel(mapFromGlobal(QCursor::pos())));
        visible = true;
    }
    emit SigMouseColor(visible, color);
}

void CRawModuleImage::OnPickColor(bool bState)
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleImage::OnPickColor: " << (bState ? 1 : 0);
    if (bState) {
        // A request during a drag or a rotation pick is ignored.
        if (m_eMode == eMODE_NONE)
            StartPickingColor();
    } else if (m_eMode == eMODE_PICK_COLOR) {
        StopPickingColor();
        RepaintUnderCursor();
    }
}

// Must be paired with StopPickingColor, which enables the dialog's controls again.
void CRawModuleImage::StartPickingColor()
{
    m_eMode = eMODE_PICK_COLOR;
    if (m_pDialog)
        m_pDialog->DisableControls(this);
}

void CRawModuleImage::StopPickingColor()
{
    m_eMode = eMODE_NONE;
    if (m_pDialog)
        m_pDialog->EnableControls();
}

/*
 * Renders two pictures into one pixmap, split along a line the user drags, and turns mouse input
 * into that line's position. CCompareDivider keeps the position as a fraction of a rail running
 * across the line, and derives pixel geometry, hit tests and drawing from it and the image frame.
 * CCompareLabel::Update fetches both buffers, sets the frame, reads the line's end points relative
 * to it and has m_Buffer filled, which becomes the pixmap. The mouse handlers change the divider
 * and emit SigUpdate; the receiver has to call Update for the pixels to follow. Without a valid
 * pixmap, input bypasses the divider and nothing is painted.
 */
#include "ccomparelabel.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "VX_settings.h"
#include "cluminancelabel.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "views/VX_views.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

#include <cfloat>
#include <cmath>
#include <exception>
#include <iostream>

namespace
{
QColor LineColor(int type) { return QColor(QRgb(unsigned(VX_UI_GetLineColor(type)) & 0xFFFFFFu)); }

// The divider stays grabbed within this many pixels of its line.
constexpr int kHitDistance = 12;

// One hook is shared by every label. It is returned by reference so that SetBufferHook can assign
// to it, and as a local static it is built on first use, whatever the order of static
// initialisation.
CCompareLabel::BufferHook& bufferHook()
{
    static CCompareLabel::BufferHook hook;
    return hook;
}

// Selects the pair to compare: master against HDR normally, HDR against PP while the action is
// checked. The HDR buffer is therefore the right picture in one stage and the left in the other. A
// null window or action counts as the normal stage.
bool PostProcessingStage()
{
    return g_pHDRMainWindow && g_pHDRMainWindow->PostProcessingAct() &&
           g_pHDRMainWindow->PostProcessingAct()->isChecked();
}
} // namespace

// ---------------------------------------------------------------- divider

CCompareDivider::CCompareDivider() { Reset(); }

void CCompareDivider::Reset()
{
    m_bMouseOver = false;
    m_bActive = false;
    m_eOrientation = eORIENT_NONE;
    m_ptDragOffset = QPoint(0, 0);
    m_Position = 0.0f;
    m_ImageFrame = Helper::SRangedRect<int>();
}

void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    m_Position = 0.5f;
}

// Only the frame changes here. The position is a fraction of the rail, so the line keeps its
// relative place when the view is resized.
void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int>& frame)
{
    // Emptied before the size test, so a frame that is too small also discards the previous one
    // and IsAvailable turns false.
    m_ImageFrame = Helper::SRangedRect<int>();
    if (frame.Width() <= 9 || frame.Height() <= 9)
        return;
    m_ImageFrame = frame;
    // The last column and row become inclusive bounds: a frame from 0 to 200 ends at 199.
    // IsHittingFrame, ClipToRect and the painter's clip all count Right and Bottom as inside.
    m_ImageFrame.SetRight(frame.Right() - 1);
    m_ImageFrame.SetBottom(frame.Bottom() - 1);
    m_ImageFrame.InheritRange();
}

bool CCompareDivider::IsAvailable() const { return !m_ImageFrame.IsEmpty(); }

float CCompareDivider::Margin() const
{
    return (m_eOrientation == eORIENT_DIAGONAL1 || m_eOrientation == eORIENT_DIAGONAL2) ? 20.0f : 10.0f;
}

// The line through the frame's centre, before any shift. The order of its end points matters:
// GetDividerPoints takes its normal from them, which makes the position grow rightwards for the
// vertical line, upwards for the horizontal one, towards bottom right for DIAGONAL1 and towards
// top right for DIAGONAL2.
QLineF CCompareDivider::GetDividerBase() const
{
    if (!IsAvailable())
        return QLineF(0, 0, 0, 0);
    const float l = float(m_ImageFrame.Left()), t = float(m_ImageFrame.Top());
    const float r = float(m_ImageFrame.Right()), b = float(m_ImageFrame.Bottom());
    const float halfW = 0.5f * float(m_ImageFrame.Width()), halfH = 0.5f * float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eORIENT_VERTICAL:
        return QLineF(l + halfW, t, l + halfW, b);
    case eORIENT_HORIZONTAL:
        return QLineF(l, t + halfH, r, t + halfH);
    case eORIENT_DIAGONAL1:
        return QLineF(r, t, l, b);
    case eORIENT_DIAGONAL2:
        return QLineF(l, t, r, b);
    default:
        return QLineF(0, 0, 0, 0);
    }
}

// Pixels the line can travel at right angles to itself, the divisor that turns a mouse distance
// into a position change. A diagonal in a 300 by 400 frame gets 2 * 300 * 400 / 500 = 480. Zero
// means no usable line, so callers test it before dividing.
float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable())
        return 0.0f;
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eORIENT_VERTICAL:
        return w;
    case eORIENT_HORIZONTAL:
        return h;
    case eORIENT_DIAGONAL1:
    case eORIENT_DIAGONAL2:
        // The frame's extent across its diagonal.
        return (w > 0.0f && h > 0.0f) ? 2.0f * w * h / std::sqrt(w * w + h * h) : 0.0f;
    default:
        return 0.0f;
    }
}

// Shifts the base line along its unit normal (ux, uy) to the current position, then clips it. The
// rail is centred on the middle of the base line and (ax, ay) is its start.
QLine CCompareDivider::GetDividerPoints() const
{
    if (!IsAvailable())
        return QLine(0, 0, 0, 0);
    const QLineF base = GetDividerBase();
    const float x1 = float(base.x1()), y1 = float(base.y1()), x2 = float(base.x2()), y2 = float(base.y2());
    const float cx = x1 + (x2 - x1) / 2.0f, cy = y1 + (y2 - y1) / 2.0f;
    const float nx = y2 - y1, ny = -(x2 - x1);
    const float nlen = std::sqrt(nx * nx + ny * ny);
    if (nlen <= 0.0f)
        return QLine(0, 0, 0, 0);
    const float ux = nx / nlen, uy = ny / nlen;
    const float s = GetDividerRailLen();
    const float ax = cx - ux * s / 2.0f, ay = cy - uy * s / 2.0f;
    const float m = Margin();
    // Offset along the rail in pixels, held off both ends by the margin. With a rail of 200 and a
    // margin of 10, position 0 gives 10 and 0.5 gives 100. A rail too short for two margins pins
    // the line to its middle.
    const float p = (s <= 2.0f * m) ? s / 2.0f : Helper::MathClamp(float(m_Position) * s, m, Helper::MathMax(s - m, m));
    const float dx = ax + ux * p - cx, dy = ay + uy * p - cy;
    const QLine line(Helper::MathRound(x1 + dx), Helper::MathRound(y1 + dy), Helper::MathRound(x2 + dx),
                     Helper::MathRound(y2 + dy));
    return ClipToRect(line, m_ImageFrame);
}

// Pulls each end point back to the rectangle along the line's own slope, so a shifted diagonal
// keeps its angle. The four tests run in sequence, each on the point the previous one left.
QLine CCompareDivider::ClipToRect(const QLine& line, const Helper::SRangedRect<int>& rect) const
{
    const float dx = float(line.x2() - line.x1()), dy = float(line.y2() - line.y1());
    // A slope with a zero divisor is set to 0, so clipping an upright or level line leaves its
    // other coordinate alone.
    const float k1 = dx != 0.0f ? dy / dx : 0.0f;
    const float k2 = dy != 0.0f ? dx / dy : 0.0f;
    const auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        if (x < rect.Left()) {
            // With Left 0 and slope 1, the point (-10, 50) becomes (0, 60).
            y -= int(std::trunc(float(x - rect.Left()) * k1));
            x = rect.Left();
        }
        if (y < rect.Top()) {
            x -= int(std::trunc(float(y - rect.Top()) * k2));
            y = rect.Top();
        }
        if (x > rect.Right()) {
            y -= int(std::trunc(float(x - rect.Right()) * k1));
            x = rect.Right();
        }
        if (y > rect.Bottom()) {
            x -= int(std::trunc(float(y - rect.Bottom()) * k2));
            y = rect.Bottom();
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine l = GetDividerPoints();
    return QPoint(qRound((l.x1() + l.x2()) / 2.0), qRound((l.y1() + l.y2()) / 2.0));
}

// Signed distance from the drawn line, already rounded and clipped, extended without end. For a
// vertical line at x = 100 the point x = 150 gives -50. Subtracting distance / rail from the
// position therefore moves the line towards the point.
float CCompareDivider::GetDistance(const QPoint& p) const
{
    const QLine l = GetDividerPoints();
    const float x1 = float(l.x1()), y1 = float(l.y1()), x2 = float(l.x2()), y2 = float(l.y2());
    const float len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (len == 0.0f)
        return FLT_MAX;
    return ((y1 - float(p.y())) * (x1 - x2) - (y1 - y2) * (x1 - float(p.x()))) / len;
}

// End points as fractions of the image frame, the form Update passes to the renderer. An
// unavailable divider yields default-constructed points and avoids dividing by an empty frame's
// size.
std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> CCompareDivider::GetDividerPointsRel() const
{
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> points;
    if (!IsAvailable())
        return points;
    const QLine l = GetDividerPoints();
    const float left = float(m_ImageFrame.Left()), top = float(m_ImageFrame.Top());
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    points.first.Set((float(l.x1()) - left) / w, (float(l.y1()) - top) / h);
    points.second.Set((float(l.x2()) - left) / w, (float(l.y2()) - top) / h);
    return points;
}

bool CCompareDivider::IsHittingFrame(const QPoint& p) const
{
    return IsAvailable() && p.x() >= m_ImageFrame.Left() && p.x() <= m_ImageFrame.Right() &&
           p.y() >= m_ImageFrame.Top() && p.y() <= m_ImageFrame.Bottom();
}

bool CCompareDivider::IsHittingDivider(const QPoint& p) const
{
    // The magnitude test must come before the cast, as converting a float beyond the int range is
    // undefined. The cast truncates, so 12.9 pixels still counts as a hit.
    const float d = GetDistance(p);
    // The distance of a degenerate divider is the largest float: never a hit.
    return std::fabs(d) < 1e9f && std::abs(int(d)) <= kHitDistance;
}

// Starts a drag if the mouse is over the line, and returns whether one is running afterwards. A
// drag already under way keeps its offset.
bool CCompareDivider::Activate(const QPoint& p)
{
    if (m_bActive || !m_bMouseOver)
        return m_bActive;
    // Remembers where the line was grabbed relative to its centre. OnMouseMove subtracts this,
    // otherwise the line would jump under the cursor on the first move.
    m_ptDragOffset = p - GetDividerCenterPos();
    m_bActive = true;
    return true;
}

// During a drag, moves the line through the cursor position less the grab offset; on a rail of
// 200, a target 20 pixels further on has distance -20 and adds 0.1. Otherwise it only refreshes
// the hover flag, and only when asked.
void CCompareDivider::OnMouseMove(const QPoint& p, bool bUpdateMouseOver)
{
    if (m_bActive) {
        const float s = GetDividerRailLen();
        if (s > 0.0f)
            m_Position = float(m_Position) - GetDistance(p - m_ptDragOffset) / s;
    } else if (bUpdateMouseOver) {
        m_bMouseOver = IsHittingFrame(p) && IsHittingDivider(p);
    }
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (!IsAvailable() || !IsHittingFrame(pos) || !GUI::IsActionButton(event->button()))
        return;
    if (Activate(pos))
        return;
    // Away from the line: the line jumps to the click and the drag starts there.
    const float s = GetDividerRailLen();
    if (s > 0.0f)
        m_Position = float(m_Position) - GetDistance(pos) / s;
    // Refreshes the hover flag at the line's new place, since Activate refuses without it. The
    // margin can hold the line too far from the click, and then no drag starts.
    OnMouseMove(pos, true);
    Activate(pos);
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!IsAvailable() || !GUI::IsActionButton(event->button()))
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_ptDragOffset = QPoint(0, 0);
    // The flags are cleared first: with m_bActive still set this call would move the line once
    // more instead of testing for hover.
    OnMouseMove(event->position().toPoint(), true);
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent* event)
{
    // Hover is tested only with no button down, so a press begun elsewhere does not light up the
    // line as it passes over.
    if (IsAvailable())
        OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
}

void CCompareDivider::OnLeaveEvent(const QEvent*)
{
    if (!IsAvailable())
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_ptDragOffset = QPoint(0, 0);
}

void CCompareDivider::OnPaint(QPainter& painter)
{
    painter.save();
    if (IsAvailable()) {
        const int l = m_ImageFrame.Left(), t = m_ImageFrame.Top();
        const int r = m_ImageFrame.Right(), b = m_ImageFrame.Bottom();
        painter.setClipRect(QRect(QPoint(l, t), QPoint(r, b)));
        DrawDivider(painter);
        painter.setBrush(Qt::NoBrush);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // An outline drawn with a one-pixel pen covers one column and row more than its QRect. The
        // corners are shortened to match: outer reaches exactly r and b, inner lies one pixel
        // inside it.
        const QRect inner(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2));
        const QRect outer(QPoint(l, t), QPoint(r - 1, b - 1));
        painter.setPen(QPen(LineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawRects(&inner, 1);
        painter.setPen(QPen(LineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawRects(&outer, 1);
    }
    painter.restore();
}

// Draws a three-pixel line and then a one-pixel core on top, so the order matters. Hovering moves
// both colour indices up by one, from 0 and 1 to 1 and 2.
void CCompareDivider::DrawDivider(QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine line = GetDividerPoints();
    const int wide = m_bMouseOver ? 1 : 0;
    painter.setPen(QPen(LineColor(wide), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(LineColor(wide + 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.restore();
}

// ---------------------------------------------------------------- label

CCompareLabel::CCompareLabel(QWidget* parent) : GUI::CBaseLabel(parent), m_pDivider(new CCompareDivider)
{
    // Without tracking, moves arrive only while a button is held and the hover state could not
    // follow the cursor.
    setAttribute(Qt::WA_MouseTracking);
    setMinimumSize(100, 100);
    // Ignored makes the layout disregard the size hint, so a pixmap cut to the label's own size
    // cannot drive that size in turn.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Reset();
}

// The divider is a plain object without a Qt parent, so the label has to delete it.
CCompareLabel::~CCompareLabel() { delete m_pDivider; }

bool CCompareLabel::IsCompareAvailable() const { return m_pDivider->IsAvailable(); }

void CCompareLabel::SetOrientation(CCompareDivider::EOrientation orientation)
{
    m_pDivider->SetOrientation(orientation);
}

void CCompareLabel::Reset() { m_pDivider->Reset(); }

std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> CCompareLabel::GetDividerPointsRel() const
{
    return m_pDivider->GetDividerPointsRel();
}

void CCompareLabel::SetBufferHook(BufferHook hook) { bufferHook() = std::move(hook); }

// The sizes are zeroed first, so a null result comes with 0 by 0. A hook takes precedence over the
// main window. The label only reads the returned buffer and does not free it.
unsigned short* CCompareLabel::GetLeftBuffer(int& iWidth, int& iHeight) const
{
    iWidth = iHeight = 0;
    if (bufferHook())
        return bufferHook()(false, iWidth, iHeight);
    if (!g_pHDRMainWindow)
        return nullptr;
    return PostProcessingStage() ? g_pHDRMainWindow->GetActualHDRBuffer(&iWidth, &iHeight)
                                 : g_pHDRMainWindow->GetActualMasterBuffer(&iWidth, &iHeight);
}

unsigned short* CCompareLabel::GetRightBuffer(int& iWidth, int& iHeight) const
{
    iWidth = iHeight = 0;
    if (bufferHook())
        return bufferHook()(true, iWidth, iHeight);
    if (!g_pHDRMainWindow)
        return nullptr;
    return PostProcessingStage() ? g_pHDRMainWindow->GetActualPPBuffer(&iWidth, &iHeight)
                                 : g_pHDRMainWindow->GetActualHDRBuffer(&iWidth, &iHeight);
}

bool CCompareLabel::GetLeftShowGamma() const
{
    return g_pHDRMainWindow && g_pHDRMainWindow->OptionsValues().bGammaView;
}

// The post-processed result is shown without the view gamma.
bool CCompareLabel::GetRightShowGamma() const { return !PostProcessingStage() && GetLeftShowGamma(); }

// Rebuilds the split picture at the label's current size. Every early return leaves the old pixmap
// in place.
void CCompareLabel::Update(unsigned int uiLuminanceMode, bool bFlipSide, bool bGrey,
                           const CLuminanceLabel* pLuminanceLabel)
{
    int wl = 0, hl = 0, wr = 0, hr = 0;
    const unsigned short* left = GetLeftBuffer(wl, hl);
    const unsigned short* right = GetRightBuffer(wr, hr);
    // Pictures of different sizes (a series half loaded) keep the previous view.
    if (!left || !right || wl != wr || hl != hr || wl <= 0 || hl <= 0)
        return;
    const QRect contents = contentsRect();
    const int cw = contents.width(), ch = contents.height();
    if (cw <= 0 || ch <= 0)
        return;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    VX_UI_previewCompareViewCalcValues(cw, ch, wl, hl, &x0, &y0, &x1, &y1);
    Helper::SRangedRectRel rel;
    rel.Set(x0, y0, x1, y1);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(0, cw), Helper::SRange<int>(0, ch));
    view.Maximise();
    // Must precede GetDividerPointsRel below, whose fractions refer to this frame. It also makes
    // the divider available, or unavailable if the picture comes out too small.
    m_pDivider->SetImageFrame(Helper::CombineRects(view, rel));

    try {
        m_Buffer.tCreate(size_t(cw) * size_t(ch));
    } catch (const std::exception&) {
        zoWarning(lcViews).noquote().nospace() << "CCompareLabel::Update() -> View too large: " << cw << " x " << ch;
        return;
    }
    const auto points = m_pDivider->GetDividerPointsRel();
    // Without a luminance bar the thresholds span the full range, 0 to 1.
    const float low = pLuminanceLabel ? float(pLuminanceLabel->GetPosRel(0)) : 0.0f;
    const float high = pLuminanceLabel ? float(pLuminanceLabel->GetPosRel(1)) : 1.0f;
    VX_UI_previewCompareViewLumMode(cw, ch, m_Buffer.GetData(), wl, hl, left, points.first.X(), points.first.Y(),
                                    points.second.X(), points.second.Y(), low, high, right, GetLeftShowGamma(),
                                    GetRightShowGamma(), bFlipSide, int(uiLuminanceMode), !bGrey);
    // QImage wraps m_Buffer without copying, at four bytes a pixel and a stride of cw * 4, so the
    // buffer must stay allocated and unchanged while img is in use.
    QImage img(reinterpret_cast<uchar*>(m_Buffer.GetData()), cw, ch, cw * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&img);
    setPixmap(creator.m_Pixmap);
}

bool CCompareLabel::HasPixmap() const
{
    const QPixmap p = pixmap();
    return GUI::IsPixmapValid(&p);
}

// The divider handles the event before SigUpdate goes out, so a receiver that redraws sees the new
// state. The base class gets the event either way; release, move and leave follow the same
// pattern.
void CCompareLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pDivider->OnMousePressEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pDivider->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pDivider->OnMouseMoveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        m_pDivider->OnLeaveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

// The pixmap is drawn at the origin because the divider's frame and the mouse positions are
// measured from there. The divider comes last, on top of the picture.
void CCompareLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    const QPixmap p = pixmap();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(QPoint(0, 0), p.size()), p);
    m_pDivider->OnPaint(painter);
}

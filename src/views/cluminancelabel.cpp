/*
 * Draws a luminance ramp with two draggable handles and keeps their positions as fractions of its
 * width. Each CLuminanceHandle tracks its own hover, drag flag and grab offset, while
 * CLuminanceLabel converts between columns and fractions and moves the handles, since shifting one
 * may push the other. Presses go to both handles; later moves go to the active one through
 * SetHandlePos, or refresh the hover flags if none is active. Handlers emit SigUpdate, and the
 * receiver has to call Update to render the ramp again. Without a valid pixmap the bar ignores
 * input and paints nothing.
 */
#include "cluminancelabel.h"
#include "logcategories.h"

#include "GUI_Functions.h"
#include "VX_settings.h"
#include "hdrpixmapcreator.h"
#include "views/VX_views.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <exception>
#include <iostream>

const float CLuminanceLabel::fHANDLE_OFFSET = 1.0f / 22.0f;
// Smallest gap between the handles as a fraction of the ramp: 11 columns on a ramp of 220.
const float CLuminanceLabel::fHANDLE_MIN_DIST_REL = 0.05f;
// Low and high start equally far from the ends: on a ramp of 220 columns, 10 and 210 columns from
// its left edge.
const float CLuminanceLabel::pfHANDLE_DEFAULT_POS[2] = {1.0f / 22.0f, 21.0f / 22.0f};

namespace
{
QColor LineColor(int type) { return QColor(QRgb(unsigned(VX_UI_GetLineColor(type)) & 0xFFFFFFu)); }

// A handle is grabbed within this many pixels of its column.
constexpr int kHitDistance = 8;
} // namespace

// ---------------------------------------------------------------- handle

CLuminanceHandle::CLuminanceHandle(CLuminanceLabel* pLabel) : m_pLabel(pLabel) { Reset(); }

// Puts the handle at 0, not at its default, which differs for the two handles;
// CLuminanceLabel::Reset sets that afterwards.
void CLuminanceHandle::Reset()
{
    m_Position = 0.0f;
    m_bMouseOver = false;
    m_bActive = false;
    m_iDragOffset = 0;
}

// Sets the position without looking at the other handle. The gap is kept by
// CLuminanceLabel::SetHandlePos.
void CLuminanceHandle::SetPosRel(const Helper::SRangedValueRel& pos) { m_Position = float(pos); }

int CLuminanceHandle::GetPos() const { return m_pLabel->GetPos(m_Position); }

// Only the column counts, so the handle can be grabbed at any height, grip included.
bool CLuminanceHandle::IsHitting(int iX) const { return std::abs(iX - GetPos()) <= kHitDistance; }

// Updates hover only. The label moves an active handle, because the other one may have to give
// way.
void CLuminanceHandle::OnMouseMove(int iX, bool bUpdateMouseOver)
{
    if (!m_bActive && bUpdateMouseOver)
        m_bMouseOver = IsHitting(iX);
}

// Relies on the hover flag from an earlier move. The offset is handle minus cursor: a handle at
// column 100 grabbed at 97 stores 3, which the label adds to later cursor columns so the handle
// does not jump.
void CLuminanceHandle::OnMousePressEvent(const QMouseEvent* event)
{
    if (!m_bMouseOver || !GUI::IsActionButton(event->button()))
        return;
    m_iDragOffset = GetPos() - event->position().toPoint().x();
    m_bActive = true;
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!GUI::IsActionButton(event->button()))
        return;
    m_bMouseOver = false;
    m_bActive = false;
    m_iDragOffset = 0;
    // Runs after the flags are cleared, as OnMouseMove leaves the hover flag of an active handle
    // untouched.
    OnMouseMove(event->position().toPoint().x(), true);
}

void CLuminanceHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint().x(), event->buttons() == Qt::NoButton);
}

void CLuminanceHandle::OnLeaveEvent(const QEvent*)
{
    m_bMouseOver = false;
    m_bActive = false;
    m_iDragOffset = 0;
}

void CLuminanceHandle::OnPaint(QPainter& painter)
{
    painter.save();
    const QRect g = m_pLabel->GetGradientRect();
    const int x = GetPos();
    painter.setPen(QPen(m_bMouseOver ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(QPoint(x, g.top()), QPoint(x, g.bottom()));
    DrawGrip(painter, QPoint(x, g.bottom()));
    painter.restore();
}

// A triangle with its tip on the ramp's last row and its base 8 rows lower, which fits into the 11
// rows GetGradientRect leaves free. Hovering moves both colour indices up by one.
void CLuminanceHandle::DrawGrip(QPainter& painter, const QPoint& p)
{
    painter.save();
    const int pen = m_bMouseOver ? 1 : 0;
    painter.setPen(QPen(LineColor(pen), 1, Qt::SolidLine));
    painter.setBrush(QBrush(LineColor(pen + 1), Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPoint left(p.x() - 4, p.y() + 8), right(p.x() + 4, p.y() + 8);
    const QPoint triangle[3] = {p, left, right};
    painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
    painter.drawLine(p, left);
    painter.drawLine(p, right);
    painter.drawLine(right, left);
    painter.restore();
}

// ---------------------------------------------------------------- bar

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_pHandles[0] = new CLuminanceHandle(this);
    m_pHandles[1] = new CLuminanceHandle(this);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAttribute(Qt::WA_MouseTracking);
    Reset();
}

// The handles are plain objects without a Qt parent, so they are deleted here.
CLuminanceLabel::~CLuminanceLabel()
{
    delete m_pHandles[0];
    delete m_pHandles[1];
}

// Both corners are inclusive: a label 228 wide has a ramp from column 4 to 223, 220 columns. A
// very small label gives a width or height of zero or less, which Update checks for.
QRect CLuminanceLabel::GetGradientRect() const { return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12)); }

Helper::SRangedValueRel CLuminanceLabel::GetPosRel(unsigned int uiHandle) const
{
    return uiHandle <= 1 ? m_pHandles[uiHandle]->m_Position : Helper::SRangedValueRel(0.0f);
}

void CLuminanceLabel::SetHandlePos(unsigned int uiHandle, float fPos)
{
    if (!m_pHandles[0] || !m_pHandles[1] || uiHandle > 1)
        return;
    const float v = Helper::MathClamp(fPos, 0.0f, 1.0f);
    if (uiHandle == 0) {
        m_pHandles[0]->m_Position = v;
        m_pHandles[1]->m_Position = Helper::MathClamp(float(m_pHandles[1]->m_Position), v + fHANDLE_MIN_DIST_REL, 1.0f);
    } else {
        m_pHandles[1]->m_Position = v;
        m_pHandles[0]->m_Position = Helper::MathClamp(float(m_pHandles[0]->m_Position), 0.0f, v - fHANDLE_MIN_DIST_REL);
    }
}

int CLuminanceLabel::GetPos(Helper::SRangedValueRel pos) const
{
    const QRect g = GetGradientRect();
    // Position 1.0 would fall one column past the ramp, so the result is clamped to the last one.
    return Helper::MathClamp(Helper::MathRound(float(g.left()) + float(g.right() - g.left() + 1) * float(pos)),
                             g.left(), g.right());
}

// Counterpart of GetPos. Dividing by the column count keeps the result below 1: the last of 220
// columns gives 219 / 220.
Helper::SRangedValueRel CLuminanceLabel::GetXPosRel(int iX) const
{
    const QRect g = GetGradientRect();
    const int w = g.right() - g.left() + 1;
    if (w <= 0)
        return Helper::SRangedValueRel(0.0f);
    return Helper::SRangedValueRel(float(Helper::MathClamp(iX, g.left(), g.right()) - g.left()) / float(w));
}

unsigned int CLuminanceLabel::GetMouseOverHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_pHandles[i]->m_bMouseOver)
            return i;
    return kNoHandle;
}

// Close handles can both be hit by one press and both become active. The lower index wins, so the
// low handle is dragged and pushes the high one ahead of it.
unsigned int CLuminanceLabel::GetActiveHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_pHandles[i]->m_bActive)
            return i;
    return kNoHandle;
}

// The handle resets must come first, since they set both positions to 0.
void CLuminanceLabel::Reset()
{
    m_pHandles[0]->Reset();
    m_pHandles[1]->Reset();
    m_pHandles[0]->SetPosRel(pfHANDLE_DEFAULT_POS[0]);
    m_pHandles[1]->SetPosRel(pfHANDLE_DEFAULT_POS[1]);
}

QColor CLuminanceLabel::AdjustColor(QColor colour) const { return isEnabled() ? colour : colour.darker(255); }

// Renders the ramp for the current thresholds into a pixmap of the ramp's size, not the label's. A
// failed allocation or a zero result from the renderer keeps the old picture.
void CLuminanceLabel::Update(unsigned int uiLuminanceMode)
{
    const QRect g = GetGradientRect();
    const int gw = g.width(), gh = g.height();
    if (gw <= 0 || gh <= 0)
        return; // the bar keeps its picture
    try {
        m_Buffer.tCreate(size_t(gw) * size_t(gh));
    } catch (const std::exception&) {
        zoWarning(lcViews).noquote().nospace() << "CLuminanceLabel::Update() -> Bar too large: " << gw << " x " << gh;
        return;
    }
    if (VX_UI_previewCompareViewBarLumMode(gw, gh, m_Buffer.GetData(), int(uiLuminanceMode), 2, GetPosRel(0),
                                           GetPosRel(1)) == 0)
        return;
    QImage img(reinterpret_cast<uchar*>(m_Buffer.GetData()), gw, gh, gw * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&img);
    setPixmap(creator.m_Pixmap);
}

bool CLuminanceLabel::HasPixmap() const
{
    const QPixmap p = pixmap();
    return GUI::IsPixmapValid(&p);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pHandles[0]->OnMousePressEvent(event);
        m_pHandles[1]->OnMousePressEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        const unsigned int active = GetActiveHandle();
        if (active != kNoHandle) {
            // The grab offset is added before the conversion, and GetXPosRel clamps columns
            // outside the ramp, so dragging past an end stops there.
            const float p = GetXPosRel(event->position().toPoint().x() + m_pHandles[active]->m_iDragOffset);
            if (active == 0)
                SetHandlePos(0, Helper::MathClamp(p, 0.0f, 1.0f - fHANDLE_MIN_DIST_REL));
            else
                SetHandlePos(1, Helper::MathClamp(p, fHANDLE_MIN_DIST_REL, 1.0f));
        } else {
            m_pHandles[0]->OnMouseMoveEvent(event);
            m_pHandles[1]->OnMouseMoveEvent(event);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pHandles[0]->OnMouseReleaseEvent(event);
        m_pHandles[1]->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

// Returns the handle under the cursor to its default and pushes the other if it is too close. Qt
// delivers the double click in place of the second press, so it starts no drag.
void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        const unsigned int over = GetMouseOverHandle();
        if (over != kNoHandle) {
            SetHandlePos(over, pfHANDLE_DEFAULT_POS[over]);
            emit SigUpdate();
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

// Leaving the bar clears hover and any drag on both handles.
void CLuminanceLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        m_pHandles[0]->OnLeaveEvent(event);
        m_pHandles[1]->OnLeaveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    const QPixmap p = pixmap();
    const QRect g = GetGradientRect();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(g, p, p.rect());
    if (isEnabled()) {
        // Marks the two default positions. They are drawn before the handles, so a handle resting
        // on its default covers the mark. A disabled bar shows neither marks nor handles, only the
        // ramp in a darkened frame.
        const int lo = GetPos(pfHANDLE_DEFAULT_POS[0]), hi = GetPos(pfHANDLE_DEFAULT_POS[1]);
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        painter.drawLine(QPoint(lo, g.top()), QPoint(lo, g.bottom()));
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(QPoint(hi, g.top()), QPoint(hi, g.bottom()));
    }
    GUI::DrawRectangle(painter, QRect(QPoint(g.left(), g.top()), QPoint(g.right() - 1, g.bottom() - 1)),
                       AdjustColor(LineColor(1)));
    if (isEnabled()) {
        m_pHandles[0]->OnPaint(painter);
        m_pHandles[1]->OnPaint(painter);
    }
}

/*
 * Tracks and draws one grab handle of the crop selection. Mouse moves set the hover flag, a press
 * on a hovered handle makes it active and records the grab offset, and release or leave clears
 * both. A disabled handle ignores events and isn't painted. The alignment bits decide the shape,
 * an L at corners and a bar on sides, while the centre handle is never drawn and uses the
 * selection's own hit test.
 */
#include "HDRCropHandle.h"

#include "GUI_Functions.h"
#include "HDRCropSelection.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CCropHandle::CCropHandle(CCropSelection* pSelection)
    : m_pSelection(pSelection), m_bEnabled(false), m_bHover(false), m_bActive(false), m_uiAlignment(0), m_ptPos(0, 0),
      m_ptOffset(0, 0)
{
    Reset();
}

// Leaves m_uiAlignment alone, so the handle keeps its place on the selection; it stays disabled
// until enabled again.
void CCropHandle::Reset()
{
    m_bEnabled = false;
    m_bHover = false;
    m_bActive = false;
    m_ptPos = QPoint(0, 0);
    m_ptOffset = QPoint(0, 0);
}

int CCropHandle::HitDistance() const { return m_pSelection->HandleSizeLarge(); }

// Hits lie within a circle around the handle, rim included. With a large size of 10, a point 6 and
// 8 away is at distance 10 and hits; one 8 and 8 away, at about 11.3, misses.
bool CCropHandle::IsHitting(QPoint const& pt) const
{
    if (!m_bEnabled)
        return false;
    const float fDx = float(pt.x() - m_ptPos.x());
    const float fDy = float(pt.y() - m_ptPos.y());
    return std::sqrt(fDx * fDx + fDy * fDy) <= float(HitDistance());
}

void CCropHandle::OnMouseMoveEvent(QMouseEvent const* pEvent)
{
    // Hover is frozen during a drag and while any button is down, so a drag begun elsewhere
    // doesn't pick up handles it crosses.
    if (!m_bEnabled || m_bActive || pEvent->buttons() != Qt::NoButton)
        return;
    const QPoint pt = pEvent->position().toPoint();
    m_bHover = (m_uiAlignment == eALIGN_CENTER) ? m_pSelection->IsHitting(pt) : IsHitting(pt);
}

void CCropHandle::OnMousePressEvent(QMouseEvent const* pEvent)
{
    // Relies on an earlier move having set the hover flag; the press position itself isn't tested.
    if (!m_bEnabled || !m_bHover || !GUI::IsActionButton(pEvent->button()))
        return;
    // For a handle at (100, 50) pressed at (103, 48) this is (3, -2). Subtracting it from later
    // pointer positions keeps the handle from jumping to the pointer.
    m_ptOffset = pEvent->position().toPoint() - m_ptPos;
    m_bActive = true;
}

void CCropHandle::OnMouseReleaseEvent(QMouseEvent const* pEvent)
{
    if (!m_bEnabled || !GUI::IsActionButton(pEvent->button()))
        return;
    m_bHover = false;
    m_bActive = false;
    m_ptOffset = QPoint(0, 0);
    // Finds the hover state anew under the pointer. The active flag must be cleared before this,
    // or the call would return at once; it also does so if another button is still down.
    OnMouseMoveEvent(pEvent);
}

void CCropHandle::OnLeaveEvent(QEvent const*)
{
    if (!m_bEnabled)
        return;
    m_bHover = false;
    m_bActive = false;
    m_ptOffset = QPoint(0, 0);
}

void CCropHandle::OnPaint(QPainter& painter)
{
    if (!m_bEnabled || m_uiAlignment == eALIGN_CENTER)
        return;
    painter.save();
    painter.setPen(QPen(m_bHover ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(QBrush(m_bHover ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    // Demands all the given bits. Corners are tested before sides because a corner also carries
    // the bits of two sides.
    auto has = [this](unsigned int uiBits) { return (m_uiAlignment & uiBits) == uiBits; };
    if (has(eALIGN_LEFT | eALIGN_TOP))
        DrawCorner(painter, 1, 1);
    else if (has(eALIGN_TOP | eALIGN_RIGHT))
        DrawCorner(painter, -1, 1);
    else if (has(eALIGN_RIGHT | eALIGN_BOTTOM))
        DrawCorner(painter, -1, -1);
    else if (has(eALIGN_LEFT | eALIGN_BOTTOM))
        DrawCorner(painter, 1, -1);
    else if (m_uiAlignment & (eALIGN_LEFT | eALIGN_RIGHT))
        DrawSide(painter, false);
    else if (m_uiAlignment & (eALIGN_TOP | eALIGN_BOTTOM))
        DrawSide(painter, true);
    painter.restore();
}

// The offsets describe the top left corner, and the signs mirror them for the others: -1, 1 turns
// the horizontal arm to the left for the top right.
void CCropHandle::DrawCorner(QPainter& painter, int iSignX, int iSignY) const
{
    const int h = m_pSelection->HandleSize();
    const int H = m_pSelection->HandleSizeLarge();
    // An L around the corner: arms 2h thick, from h outside to H inside, bevelled outer corners.
    const QPoint aOffset[11] = {{-(h - 2), -h}, {H - 2, -h}, {H, -(h - 2)}, {H, h - 2},  {H - 2, h},    {h, h},
                                {h, H - 2},     {h - 2, H},  {-(h - 2), H}, {-h, H - 2}, {-h, -(h - 2)}};
    QPoint aPoint[11];
    for (int i = 0; i < 11; ++i)
        aPoint[i] = m_ptPos + QPoint(aOffset[i].x() * iSignX, aOffset[i].y() * iSignY);
    GUI::DrawPolygon(painter, aPoint, 11);
}

// The offsets form a lying bar 2H wide and 2h high; swapping x and y stands it up. With h = 4 and
// H = 12, that is 24 by 8 or 8 by 24.
void CCropHandle::DrawSide(QPainter& painter, bool bLying) const
{
    const int h = m_pSelection->HandleSize();
    const int H = m_pSelection->HandleSizeLarge();
    const QPoint aOffset[8] = {{-H, -(h - 2)}, {-(H - 2), -h}, {H - 2, -h},   {H, -(h - 2)},
                               {H, h - 2},     {H - 2, h},     {-(H - 2), h}, {-H, h - 2}};
    QPoint aPoint[8];
    for (int i = 0; i < 8; ++i)
        aPoint[i] = m_ptPos + (bLying ? aOffset[i] : QPoint(aOffset[i].y(), aOffset[i].x()));
    GUI::DrawPolygon(painter, aPoint, 8);
}

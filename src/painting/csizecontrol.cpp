#include "csizecontrol.h"

#include "GUI_Functions.h"
#include "cgeometry.h"
#include "cgeometrylabel.h"

#include <QMouseEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{
bool IsValid(Helper::SRangedRect<int> const& r) { return r.Right() >= r.Left() && r.Bottom() >= r.Top(); }

// Half extent across a side handle that it needs to be shown.
constexpr int kSIDE_ROOM = 42;
// Room from the centre that a corner or edge handle needs, on a cut edge and elsewhere.
constexpr int kCUT_ROOM = 22;
constexpr int kROOM = 10;
// No radius goes below this by dragging.
constexpr int kMIN_RADIUS = 11;
} // namespace

// ---------------------------------------------------------------- handle

CSizeHandle::CSizeHandle(CSizeControl* pControl, unsigned int uiAlignment)
    : m_pControl(pControl), m_uiAlignment(uiAlignment)
{
}

void CSizeHandle::Reset()
{
    m_bVisible = m_bHovered = m_bActive = false;
    m_ptPos = m_ptOffset = QPoint(0, 0);
}

void CSizeHandle::OnMousePressEvent(QMouseEvent const* pEvent)
{
    if (m_bVisible && m_bHovered && GUI::IsActionButton(pEvent->button())) {
        m_ptOffset = pEvent->position().toPoint() - m_ptPos;
        m_bActive = true;
    }
}

void CSizeHandle::OnMouseMoveEvent(QMouseEvent const* pEvent)
{
    CGeometry* pGeometry = m_pControl->Geometry();
    CGeometryLabel* pLabel = pGeometry->Label();
    if (!m_bVisible || !IsValid(pLabel->GetImageFrame()))
        return;
    const QPoint pt = pEvent->position().toPoint() - m_ptOffset;
    if (m_bActive) {
        const QPoint c = pGeometry->GetCenter();
        QPoint r = pGeometry->GetRadius();
        if (m_uiAlignment & eLEFT)
            r.setX(std::max(c.x() - pt.x(), kMIN_RADIUS));
        else if (m_uiAlignment & eRIGHT)
            r.setX(std::max(pt.x() - c.x(), kMIN_RADIUS));
        if (m_uiAlignment & eTOP)
            r.setY(std::max(c.y() - pt.y(), kMIN_RADIUS));
        else if (m_uiAlignment & eBOTTOM)
            r.setY(std::max(pt.y() - c.y(), kMIN_RADIUS));
        pGeometry->SetRadius(r);
    } else if (pEvent->buttons() == Qt::NoButton) {
        m_bHovered = pLabel->IsHittingFrame(pt) && IsHitting(pt);
    }
}

void CSizeHandle::OnMouseReleaseEvent(QMouseEvent const* pEvent)
{
    if (m_bVisible && GUI::IsActionButton(pEvent->button())) {
        m_bHovered = m_bActive = false;
        m_ptOffset = QPoint(0, 0);
    }
}

void CSizeHandle::Update(Helper::SRangedRect<int> const& b, Helper::SRangedRect<int> const& f, QPoint const& c)
{
    m_bVisible = false;
    if (!IsValid(b) || !IsValid(f))
        return;
    int x = c.x(), y = c.y();
    bool bX = false, bY = false;
    if (m_uiAlignment & eLEFT) {
        x = b.Left();
        bX = c.x() - b.Left() >= (b.Left() == f.Left() ? kCUT_ROOM : kROOM);
    } else if (m_uiAlignment & eRIGHT) {
        x = b.Right();
        bX = b.Right() - c.x() >= (b.Right() == f.Right() ? kCUT_ROOM : kROOM);
    } else {
        bX = std::max(c.x() - b.Left(), b.Right() - c.x()) > kSIDE_ROOM;
    }
    if (m_uiAlignment & eTOP) {
        y = b.Top();
        bY = c.y() - b.Top() >= (b.Top() == f.Top() ? kCUT_ROOM : kROOM);
    } else if (m_uiAlignment & eBOTTOM) {
        y = b.Bottom();
        bY = b.Bottom() - c.y() >= (b.Bottom() == f.Bottom() ? kCUT_ROOM : kROOM);
    } else {
        bY = std::max(c.y() - b.Top(), b.Bottom() - c.y()) > kSIDE_ROOM;
    }
    m_ptPos = QPoint(x, y);
    m_bVisible = bX && bY;
}

int CSizeHandle::GetHitDistance() const
{
    const int m = m_pControl->Geometry()->GetMinHandleDistance(m_uiAlignment);
    return Helper::MathClamp(m / 2 - 1, 10, 30);
}

bool CSizeHandle::IsHitting(QPoint const& pt) const
{
    const double dx = double(pt.x()) - double(m_ptPos.x());
    const double dy = double(pt.y()) - double(m_ptPos.y());
    return std::trunc(std::sqrt(dx * dx + dy * dy)) <= double(GetHitDistance());
}

void CSizeHandle::Draw(QPainter& painter) const
{
    if (!m_bVisible)
        return;
    painter.setBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
    painter.setPen(QPen(QColor(32, 32, 32), 1.0, Qt::SolidLine));
    const unsigned int a = m_uiAlignment;
    if ((a & eLEFT) && (a & eTOP))
        DrawCorner(painter, 1, 1);
    else if ((a & eTOP) && (a & eRIGHT))
        DrawCorner(painter, -1, 1);
    else if ((a & eRIGHT) && (a & eBOTTOM))
        DrawCorner(painter, -1, -1);
    else if ((a & eBOTTOM) && (a & eLEFT))
        DrawCorner(painter, 1, -1);
    else if (a & (eLEFT | eRIGHT))
        DrawSide(painter, false);
    else
        DrawSide(painter, true);
}

void CSizeHandle::DrawCorner(QPainter& painter, int iSX, int iSY) const
{
    // An L-shaped bracket whose arms point into the shape.
    static const int piOffsetX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int piOffsetY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    QPoint apt[11];
    for (int j = 0; j < 11; ++j)
        apt[j] = QPoint(m_ptPos.x() + iSX * piOffsetX[j], m_ptPos.y() + iSY * piOffsetY[j]);
    GUI::DrawPolygon(painter, apt, 11);
}

void CSizeHandle::DrawSide(QPainter& painter, bool bHorizontal) const
{
    static const int piOffsetX[2][8] = {{-3, -1, 1, 3, 3, 1, -1, -3}, {-9, -7, 7, 9, 9, 7, -7, -9}};
    static const int piOffsetY[2][8] = {{-7, -9, -9, -7, 7, 9, 9, 7}, {-1, -3, -3, -1, 1, 3, 3, 1}};
    const int k = bHorizontal ? 1 : 0;
    QPoint apt[8];
    for (int i = 0; i < 8; ++i)
        apt[i] = QPoint(m_ptPos.x() + piOffsetX[k][i], m_ptPos.y() + piOffsetY[k][i]);
    GUI::DrawPolygon(painter, apt, 8);
}

// ---------------------------------------------------------------- control

CSizeControl::CSizeControl(CGeometry* pGeometry) : m_pGeometry(pGeometry)
{
    static const unsigned int s_auiAlignment[kHandles] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int i = 0; i < kHandles; ++i)
        m_apHandles[i] = new CSizeHandle(this, s_auiAlignment[i]);
}

CSizeControl::~CSizeControl()
{
    for (CSizeHandle* p : m_apHandles)
        delete p;
}

void CSizeControl::Reset()
{
    for (CSizeHandle* p : m_apHandles)
        p->Reset();
}

bool CSizeControl::IsActive() const
{
    for (CSizeHandle const* p : m_apHandles)
        if (p->IsActive())
            return true;
    return false;
}

bool CSizeControl::IsMouseOver() const
{
    for (CSizeHandle const* p : m_apHandles)
        if (p->IsMouseOver())
            return true;
    return false;
}

void CSizeControl::OnLeaveEvent()
{
    for (CSizeHandle* p : m_apHandles)
        p->OnLeaveEvent();
}

void CSizeControl::OnMousePressEvent(QMouseEvent const* pEvent)
{
    for (CSizeHandle* p : m_apHandles)
        p->OnMousePressEvent(pEvent);
}

void CSizeControl::OnMouseMoveEvent(QMouseEvent const* pEvent)
{
    for (CSizeHandle* p : m_apHandles)
        p->OnMouseMoveEvent(pEvent);
}

void CSizeControl::OnMouseReleaseEvent(QMouseEvent const* pEvent)
{
    for (CSizeHandle* p : m_apHandles)
        p->OnMouseReleaseEvent(pEvent);
}

void CSizeControl::Draw(QPainter& painter) const
{
    for (CSizeHandle const* p : m_apHandles)
        p->Draw(painter);
}

void CSizeControl::Update()
{
    const Helper::SRangedRect<int> b = m_pGeometry->GetDimension();
    Helper::SRangedRect<int> const& f = m_pGeometry->Label()->GetImageFrame();
    const QPoint c = m_pGeometry->GetCenter();
    for (CSizeHandle* p : m_apHandles)
        p->Update(b, f, c);
}

int CSizeControl::GetMinHandleDistance(unsigned int uiAlignment) const
{
    int m = INT_MAX;
    const QPoint c = m_pGeometry->GetCenter();
    for (CSizeHandle const* h : m_apHandles) {
        if (h->GetAlignment() != uiAlignment || uiAlignment == 0)
            continue;
        m = DetermineMinDistane(m, uiAlignment, 0, c, h->GetPos());
        for (CSizeHandle const* j : m_apHandles) {
            const unsigned int b = j->GetAlignment();
            if (b != 0 && b != uiAlignment)
                m = DetermineMinDistane(m, uiAlignment, b, j->GetPos(), h->GetPos());
        }
    }
    return m;
}

int CSizeControl::DetermineMinDistane(int iCurrent, unsigned int uiA, unsigned int uiB, QPoint const& ptP,
                                      QPoint const& ptQ)
{
    int r = iCurrent;
    if ((uiA & 10u) == (uiB & 10u))
        r = std::min(iCurrent, std::abs(ptP.x() - ptQ.x()));
    if ((uiA & 5u) == (uiB & 5u))
        r = std::min(iCurrent, std::abs(ptP.y() - ptQ.y()));
    return std::max(r, 0);
}

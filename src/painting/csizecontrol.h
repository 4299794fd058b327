// The resize frame of one region shape: eight handles on the corners and the
// middles of its bounding rectangle, shown only where there is room to grab
// them, which drag the radii symmetrically about the shape's centre.
#pragma once

#include "ZT_Global.h"

#include <QPoint>

class CGeometry;
class CSizeControl;
class QEvent;
class QMouseEvent;
class QPainter;

class CSizeHandle
{
public:
    // Alignment bits.
    enum : unsigned int { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };

    CSizeHandle(CSizeControl* pControl, unsigned int uiAlignment);

    void Reset();
    bool IsActive() const { return m_bVisible && m_bActive; }
    bool IsMouseOver() const { return m_bVisible && m_bHovered; }
    unsigned int GetAlignment() const { return m_bVisible ? m_uiAlignment : 0u; }
    QPoint GetPos() const { return m_bVisible ? m_ptPos : QPoint(0, 0); }

    void OnLeaveEvent() { m_bHovered = false; }
    void OnMousePressEvent(QMouseEvent const* pEvent);
    void OnMouseMoveEvent(QMouseEvent const* pEvent);
    void OnMouseReleaseEvent(QMouseEvent const* pEvent);
    // Position and visibility from the shape's bounding rectangle, the image frame and the centre.
    void Update(Helper::SRangedRect<int> const& rectDim, Helper::SRangedRect<int> const& rectFrame,
                QPoint const& ptCenter);
    // Grows with the room between this handle and its neighbours, 10 to 30 pixels.
    int GetHitDistance() const;
    bool IsHitting(QPoint const& pt) const;
    void Draw(QPainter& painter) const;

private:
    void DrawCorner(QPainter& painter, int iSX, int iSY) const;
    void DrawSide(QPainter& painter, bool bHorizontal) const;

    CSizeControl* m_pControl;
    unsigned int m_uiAlignment;
    bool m_bVisible = false;
    bool m_bHovered = false;
    bool m_bActive = false;
    QPoint m_ptPos;
    QPoint m_ptOffset;
};

class CSizeControl
{
public:
    static constexpr int kHandles = 8;

    explicit CSizeControl(CGeometry* pGeometry);
    ~CSizeControl();
    CSizeControl(CSizeControl const&) = delete;
    CSizeControl& operator=(CSizeControl const&) = delete;

    CGeometry* Geometry() const { return m_pGeometry; }
    CSizeHandle const* Handle(int i) const { return (i >= 0 && i < kHandles) ? m_apHandles[i] : nullptr; }

    void Reset();
    bool IsActive() const;
    bool IsMouseOver() const;
    void OnLeaveEvent();
    void OnMousePressEvent(QMouseEvent const* pEvent);
    void OnMouseMoveEvent(QMouseEvent const* pEvent);
    void OnMouseReleaseEvent(QMouseEvent const* pEvent);
    void Draw(QPainter& painter) const;
    void Update();
    // The smallest distance from the visible handles of `uiAlignment` to the
    // centre (side handles only) and to the other visible handles along the
    // axis they share.
    int GetMinHandleDistance(unsigned int uiAlignment) const;
    static int DetermineMinDistane(int iCurrent, unsigned int uiA, unsigned int uiB, QPoint const& ptP,
                                   QPoint const& ptQ);

private:
    CGeometry* m_pGeometry;
    CSizeHandle* m_apHandles[kHandles];
};

// One of the nine handles of the crop rectangle: where it sits, whether the
// pointer is over it, whether it is being dragged, and its shape.
#pragma once

#include <QPoint>

class CCropSelection;
class QEvent;
class QMouseEvent;
class QPainter;

class CCropHandle
{
public:
    enum EAlignment : unsigned int {
        eALIGN_LEFT = 1,
        eALIGN_TOP = 2,
        eALIGN_RIGHT = 4,
        eALIGN_BOTTOM = 8,
        eALIGN_CENTER = 16,
    };

    explicit CCropHandle(CCropSelection* pSelection);

    void Reset();

    void SetEnable(bool bEnable) { m_bEnabled = bEnable; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetAlignment(unsigned int uiAlignment) { m_uiAlignment = uiAlignment; }
    unsigned int GetAlignment() const { return m_uiAlignment; }
    void SetPos(QPoint const& ptPos) { m_ptPos = ptPos; }
    QPoint GetPos() const { return m_ptPos; }
    QPoint GetOffset() const { return m_ptOffset; }
    bool IsHover() const { return m_bHover; }

    bool IsActive() const { return m_bEnabled && m_bActive; }
    // Within the hit distance of the position, enabled handles only.
    bool IsHitting(QPoint const& pt) const;
    int HitDistance() const;

    void OnMouseMoveEvent(QMouseEvent const* pEvent);
    void OnMousePressEvent(QMouseEvent const* pEvent);
    void OnMouseReleaseEvent(QMouseEvent const* pEvent);
    void OnLeaveEvent(QEvent const* pEvent);
    void OnPaint(QPainter& painter);

private:
    void DrawCorner(QPainter& painter, int iSignX, int iSignY) const;
    void DrawSide(QPainter& painter, bool bLying) const;

    CCropSelection* m_pSelection;
    bool m_bEnabled;
    bool m_bHover;
    bool m_bActive;
    unsigned int m_uiAlignment;
    QPoint m_ptPos;
    QPoint m_ptOffset;
};

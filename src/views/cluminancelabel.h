// The compare dock's luminance bar: a grey ramp with two handles that set a
// low and a high luminance threshold. GUI thread only.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"
#include "ZT_Global.h"

#include <QRect>

class CLuminanceLabel;
class QEvent;
class QMouseEvent;
class QPainter;

class CLuminanceHandle
{
public:
    explicit CLuminanceHandle(CLuminanceLabel* pLabel);

    void Reset();
    void SetPosRel(const Helper::SRangedValueRel& pos);
    // The bar column of the handle.
    int GetPos() const;
    bool IsHitting(int iX) const;
    void OnMouseMove(int iX, bool bUpdateMouseOver);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    void OnPaint(QPainter& painter);
    void DrawGrip(QPainter& painter, const QPoint& p);

    CLuminanceLabel* m_pLabel;
    Helper::SRangedValueRel m_Position;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    int m_iDragOffset = 0;
};

class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static const float fHANDLE_OFFSET;
    static const float fHANDLE_MIN_DIST_REL;
    static const float pfHANDLE_DEFAULT_POS[2];
    static constexpr unsigned int kNoHandle = 0xFFFFFFFFu;

    explicit CLuminanceLabel(QWidget* parent);
    ~CLuminanceLabel() override;

    void Update(unsigned int uiLuminanceMode);
    Helper::SRangedValueRel GetPosRel(unsigned int uiHandle) const;
    // Moves one handle; the other is pushed to keep the smallest distance.
    void SetHandlePos(unsigned int uiHandle, float fPos);
    int GetPos(Helper::SRangedValueRel pos) const;
    Helper::SRangedValueRel GetXPosRel(int iX) const;
    unsigned int GetMouseOverHandle() const;
    unsigned int GetActiveHandle() const;
    void Reset();
    QColor AdjustColor(QColor colour) const;
    // The ramp's rectangle: 4 pixels free left and right, 1 on top, 11 below for the grips.
    QRect GetGradientRect() const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    CLuminanceHandle* m_pHandles[2];
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

// The compare dock's split view: the "before" and "after" pictures side by
// side in one view, divided by a line the user drags. GUI thread only.
#pragma once

#include "GUI_BaseLabel.h"
#include "GUI_Buffer.h"
#include "ZT_Global.h"

#include <QLine>
#include <QLineF>
#include <QPoint>
#include <functional>
#include <utility>

class CLuminanceLabel;
class QEvent;
class QMouseEvent;
class QPainter;

// The split line: its orientation and position inside the picture frame,
// its geometry, drawing and mouse handling.
class CCompareDivider
{
public:
    enum EOrientation : int {
        eORIENT_NONE = 0,
        eORIENT_VERTICAL = 1,
        eORIENT_HORIZONTAL = 2,
        eORIENT_DIAGONAL1 = 3,
        eORIENT_DIAGONAL2 = 4,
    };

    CCompareDivider();

    void Reset();
    // Back to the middle of the rail.
    void SetOrientation(EOrientation orientation);
    // A frame of 9 pixels or less either way leaves the divider unavailable.
    void SetImageFrame(const Helper::SRangedRect<int>& frame);
    bool IsAvailable() const;

    QLineF GetDividerBase() const;
    float GetDividerRailLen() const;
    QLine GetDividerPoints() const;
    QPoint GetDividerCenterPos() const;
    QLine ClipToRect(const QLine& line, const Helper::SRangedRect<int>& rect) const;
    // Negative on the side towards which the position grows.
    float GetDistance(const QPoint& p) const;
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> GetDividerPointsRel() const;

    bool IsHittingFrame(const QPoint& p) const;
    bool IsHittingDivider(const QPoint& p) const;
    bool Activate(const QPoint& p);
    void OnMouseMove(const QPoint& p, bool bUpdateMouseOver);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    void OnPaint(QPainter& painter);
    void DrawDivider(QPainter& painter);

    bool m_bMouseOver = false;
    bool m_bActive = false;
    EOrientation m_eOrientation = eORIENT_NONE;
    QPoint m_ptDragOffset;
    Helper::SRangedValueRel m_Position;
    Helper::SRangedRect<int> m_ImageFrame;

private:
    // The rail's margin at either end: the divider never comes nearer.
    float Margin() const;
};

class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent);
    ~CCompareLabel() override;

    void Update(unsigned int uiLuminanceMode, bool bFlipSide, bool bGrey, const CLuminanceLabel* pLuminanceLabel);
    bool IsCompareAvailable() const;
    void SetOrientation(CCompareDivider::EOrientation orientation);
    void Reset();
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> GetDividerPointsRel() const;
    CCompareDivider* Divider() const { return m_pDivider; }

    // Where the two pictures come from instead of the main window (tests, tools);
    // an empty hook restores the main window. `right` picks the "after" picture.
    using BufferHook = std::function<unsigned short*(bool right, int& iWidth, int& iHeight)>;
    static void SetBufferHook(BufferHook hook);

    unsigned short* GetLeftBuffer(int& iWidth, int& iHeight) const;
    unsigned short* GetRightBuffer(int& iWidth, int& iHeight) const;
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool HasPixmap() const;

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    CCompareDivider* m_pDivider;
};

// The crop rectangle in the preview label's pixels: the picture's frame, the
// default rectangle of the current ratio and the rectangle itself, its nine
// handles, dragging and moving within the frame, the conversion to and from
// the record's relative rectangle, and the drawing over the preview (border,
// help lines, golden spiral, centre mark).
#pragma once

#include "HDRCropData.h"
#include "ZT_Global.h"

#include <QPoint>
#include <QRect>
#include <QVector>

class CCropHandle;
class CCropLabel;
class QEvent;
class QMouseEvent;
class QPainter;

class CCropSelection
{
public:
    static constexpr float fSPIRAL_FLIP_MARGIN = 0.05f;
    static constexpr float fSPIRAL_SEGMENT_MIN = 5.0f;
    static constexpr unsigned int uiHANDLE_COUNT = 9;
    static constexpr unsigned int uiNO_HANDLE = 0xFFFFFFFFu;

    explicit CCropSelection(CCropLabel* pLabel);
    ~CCropSelection();
    CCropSelection(CCropSelection const&) = delete;
    CCropSelection& operator=(CCropSelection const&) = delete;

    void Reset();
    void Update();

    int HandleSize() const;
    int HandleSizeLarge() const { return 3 * HandleSize(); }
    // Smallest width and height the rectangle may take: 12h + 4.
    int SizeMin() const { return 4 * HandleSizeLarge() + 4; }

    bool KeepAspect() const;
    QPoint Center() const;
    bool HasDefaultSelection() const;
    bool HasSelection() const;
    bool IsHitting(QPoint const& pt) const;
    unsigned int GetActiveHandle() const;
    bool IsHandleActive() const { return GetActiveHandle() < uiHANDLE_COUNT; }

    // Takes the picture's frame once after every reset; later calls change nothing.
    void SetFrame(Helper::SRangedRect<int> const& rectFrame);
    Helper::SRangedRect<int> GetDefaultSelection(Helper::SRangedRect<int> const& rectFrame) const;
    Helper::SRangedRectRel GetRel() const;
    void SetRel(Helper::SRangedRectRel const& rel);

    void OnMousePressEvent(QMouseEvent const* pEvent);
    void OnMouseReleaseEvent(QMouseEvent const* pEvent);
    void OnMouseMoveEvent(QMouseEvent const* pEvent);
    void OnLeaveEvent(QEvent const* pEvent);
    // Moves the rectangle without changing its size; it stops at the frame.
    void OnMoveSelection(QPoint const& ptDelta);

    void CalcCropRanges(Helper::SRangeFlat<int>& left, Helper::SRangeFlat<int>& right, Helper::SRangeFlat<int>& top,
                        Helper::SRangeFlat<int>& bottom) const;
    Helper::SRangedRect<int> CalcOnEdge(unsigned int uiEdge, Helper::SRangedRect<int> const& r,
                                        Helper::SRangeFlat<int> const& left, Helper::SRangeFlat<int> const& right,
                                        Helper::SRangeFlat<int> const& top, Helper::SRangeFlat<int> const& bottom,
                                        QPoint const& pt) const;
    Helper::SRangedRect<int> AdjustAspectOnEdge(unsigned int uiEdge, Helper::SRangedRect<int> const& r) const;

    void OnPaint(QPainter& painter);
    void DrawHelper(QPainter& painter);
    void DrawHelpLines(QPainter& painter, SCropData const& sData) const;
    void DrawHelpSpiral(QPainter& painter, SCropData const& sData);
    void DrawSpiralSegment(int iType, QPainter& painter, QRect const& r, SCropData const& sData, unsigned int uiDepth);
    QRect GetVerticalPortion(QRect const& r, float fRatio, bool bFirst) const;
    QRect GetHorizontalPortion(QRect const& r, float fRatio, bool bFirst) const;
    void DrawSegmentFrame(QPainter& painter, QRect const& r);
    void DrawSpiralArc(QPainter& painter, QRect const& r, int iQuadrant) const;
    void DrawCenter(QPainter& painter, SCropData const& sData) const;
    void DrawCenterMark(QPainter& painter, QPoint const& ptCenter) const;
    void DrawCenterLines(QPainter& painter, QPoint const& ptCenter, QPoint const& ptTopLeft,
                         QPoint const& ptBottomRight) const;

    // The picture is large enough for cropping (the dialog decides).
    void SetSelectionPossible(bool bPossible) { m_bSelectionPossible = bPossible; }
    bool IsSelectionPossible() const { return m_bSelectionPossible; }

    // Read access for the tool bars and the dialog.
    Helper::SRangedRect<int> const& GetFrame() const { return m_rectFrame; }
    Helper::SRangedRect<int> const& GetDefault() const { return m_rectDefault; }
    Helper::SRangedRect<int> const& GetSelection() const { return m_rectSelection; }
    CCropHandle const* GetHandle(unsigned int uiIdx) const;
    float AspectMin() const { return m_fAspectMin; }
    float AspectMax() const { return m_fAspectMax; }
    int SpiralOrientation() const { return m_iSpiralOrientation; }

private:
    SCropData const& Data() const;

    CCropLabel* m_pLabel;
    bool m_bSelectionPossible;
    Helper::SRangedRect<int> m_rectFrame;
    Helper::SRangedRect<int> m_rectDefault;
    Helper::SRangedRect<int> m_rectSelection;
    CCropHandle* m_apHandle[uiHANDLE_COUNT];
    float m_fAspectMin;
    float m_fAspectMax;
    int m_iSpiralOrientation;
    QVector<int> m_vecLinesX;
    QVector<int> m_vecLinesY;
};

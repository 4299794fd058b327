/*
 * Keeps the crop rectangle in preview pixels, together with the picture frame it belongs to and
 * the default rectangle it starts from. SetFrame has to come first: with an empty frame, input,
 * updates and painting do nothing. A press or release goes to all nine handles; a move then either
 * goes to the handles as well or, if one is active, resizes the rectangle within ranges computed
 * beforehand or shifts it. Update must follow every change, since it puts the handles back on the
 * rectangle.
 */
#include "HDRCropSelection.h"

#include "GUI_Functions.h"
#include "HDRCropHandle.h"
#include "HDRCropLabel.h"
#include "VX_settings.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>

using Helper::MathClamp;
using Helper::MathRound;
using Helper::SRangedRect;
using Helper::SRangeFlat;

namespace
{
// Alignment of the nine handles in index order: corners, top, bottom, left, right, centre.
const unsigned int s_auiAlignment[CCropSelection::uiHANDLE_COUNT] = {
    CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_TOP,
    CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_RIGHT,
    CCropHandle::eALIGN_RIGHT | CCropHandle::eALIGN_BOTTOM,
    CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_BOTTOM,
    CCropHandle::eALIGN_TOP,
    CCropHandle::eALIGN_BOTTOM,
    CCropHandle::eALIGN_LEFT,
    CCropHandle::eALIGN_RIGHT,
    CCropHandle::eALIGN_CENTER};

// Drawn first with a wider pen, so the white lines of the centre mark stay visible on bright
// pictures.
const QColor s_colShadow(0x2E, 0x2E, 0x2E);

// Help lines divide at f and 1 - f, both kept away from the edges.
void HelperRatios(SCropData const& sData, float& fR1, float& fR2)
{
    // A ratio of 0.618 gives 0.618 and 0.382. At 0.95 the limits apply and the pair becomes 0.9
    // and 0.1.
    fR1 = MathClamp(sData.fHelperRatio, 0.1f, 0.9f);
    fR2 = MathClamp(1.0f - sData.fHelperRatio, 0.1f, 0.9f);
}

bool IsSingleEdge(unsigned int uiAlignment)
{
    return uiAlignment == CCropHandle::eALIGN_LEFT || uiAlignment == CCropHandle::eALIGN_TOP ||
           uiAlignment == CCropHandle::eALIGN_RIGHT || uiAlignment == CCropHandle::eALIGN_BOTTOM;
}
} // namespace

CCropSelection::CCropSelection(CCropLabel* pLabel)
    : m_pLabel(pLabel), m_bSelectionPossible(false), m_apHandle{}, m_fAspectMin(1.0f), m_fAspectMax(1.0f),
      m_iSpiralOrientation(-1)
{
    for (unsigned int i = 0; i < uiHANDLE_COUNT; ++i) {
        m_apHandle[i] = new CCropHandle(this);
        m_apHandle[i]->SetAlignment(s_auiAlignment[i]);
    }
    Reset();
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle* pHandle : m_apHandle)
        delete pHandle;
}

// Returns a reference to the label's live record, so a changed ratio or helper setting counts from
// the next call on without being passed in.
SCropData const& CCropSelection::Data() const { return m_pLabel->GetCropData(); }

int CCropSelection::HandleSize() const { return m_pLabel->HandleSize(); }

CCropHandle const* CCropSelection::GetHandle(unsigned int uiIdx) const
{
    return uiIdx < uiHANDLE_COUNT ? m_apHandle[uiIdx] : nullptr;
}

// Back to the state without a picture. The empty frame is what lets SetFrame accept a new one, and
// -1 makes the next spiral choose its orientation afresh.
void CCropSelection::Reset()
{
    m_fAspectMin = 1.0f;
    m_fAspectMax = 1.0f;
    m_iSpiralOrientation = -1;
    m_rectFrame.Clr();
    m_rectDefault.Clr();
    m_rectSelection.Clr();
    m_vecLinesX.clear();
    m_vecLinesY.clear();
    for (CCropHandle* pHandle : m_apHandle)
        pHandle->Reset();
}

// Zero and negative ratios both mean a free rectangle, and a true result lets later code divide by
// the ratio.
bool CCropSelection::KeepAspect() const { return Data().fAspectRatio > 0.0f; }

QPoint CCropSelection::Center() const
{
    return QPoint((m_rectSelection.Left() + m_rectSelection.Right()) / 2,
                  (m_rectSelection.Top() + m_rectSelection.Bottom()) / 2);
}

bool CCropSelection::HasDefaultSelection() const { return !m_rectFrame.IsEmpty() && m_rectSelection == m_rectDefault; }

bool CCropSelection::HasSelection() const
{
    if (m_rectFrame.IsEmpty())
        return false;
    // The default for this ratio can differ from the frame by rounding, so the untouched state is
    // measured against the default. With other presets a default smaller than the frame already
    // counts as a selection, for instance a square in a wide picture.
    if (Data().aspect.GetRatio() == CAspectRatio::eRATIO_FREE_AB_FIXED)
        return m_rectSelection != m_rectDefault;
    return m_rectSelection != m_rectFrame;
}

bool CCropSelection::IsHitting(QPoint const& pt) const
{
    return HasSelection() && m_rectSelection.Left() <= pt.x() && pt.x() <= m_rectSelection.Right() &&
           m_rectSelection.Top() <= pt.y() && pt.y() <= m_rectSelection.Bottom();
}

unsigned int CCropSelection::GetActiveHandle() const
{
    // The lowest index wins if several are active: corners, then sides, then the centre. The move
    // handler tests the result with >= uiHANDLE_COUNT, so uiNO_HANDLE must not be smaller than
    // that.
    for (unsigned int i = 0; i < uiHANDLE_COUNT; ++i)
        if (m_apHandle[i]->IsActive())
            return i;
    return uiNO_HANDLE;
}

void CCropSelection::SetFrame(SRangedRect<int> const& rectFrame)
{
    // Once set, a frame stays until Reset; later calls are ignored and cannot move the user's
    // rectangle.
    if (!m_rectFrame.IsEmpty())
        return;
    m_rectFrame = rectFrame;
    // Right and bottom become the last column and row of the picture.
    m_rectFrame.SetBottom(m_rectFrame.Bottom() - 1);
    m_rectFrame.SetRight(m_rectFrame.Right() - 1);
    m_rectFrame.InheritRange();
    m_rectDefault = GetDefaultSelection(m_rectFrame);
    m_rectSelection = m_rectDefault;
    // A frame without area has no ratio limits; they stay neutral instead of dividing by zero.
    const int iWidth = rectFrame.Width();
    const int iHeight = rectFrame.Height();
    if (iWidth > 0 && iHeight > 0) {
        // The narrowest rectangle has the smallest width and the full height, the flattest the
        // full width and the smallest height. For a smallest size of 40 in 800 by 600 that is 40 /
        // 600 = 0.067 and 800 / 40 = 20.
        m_fAspectMin = float(SizeMin()) / float(iHeight);
        m_fAspectMax = float(iWidth) / float(SizeMin());
    }
}

SRangedRect<int> CCropSelection::GetDefaultSelection(SRangedRect<int> const& rectFrame) const
{
    const float fRatio = Data().fAspectRatio;
    if (!(fRatio > 0.0f) || rectFrame.Height() <= 0)
        return rectFrame;
    const float fW = float(rectFrame.Width());
    const float fH = float(rectFrame.Height());
    // Starts from the full width. In 800 by 600 a ratio of 2 gives 800 by 400 with 100 pixels free
    // above and below.
    float fSizeW = fW;
    float fSizeH = fW / fRatio;
    // The frame is wider than the ratio, so the height limits: with a ratio of 1 the 800 by 600
    // frame gives 600 by 600, 100 pixels in from each side.
    if (fW / fH >= fRatio) {
        fSizeW = fH * fRatio;
        fSizeH = fH;
    }
    const float fOx = std::max((fW - fSizeW) * 0.5f, 0.0f);
    const float fOy = std::max((fH - fSizeH) * 0.5f, 0.0f);
    SRangedRect<int> rect = rectFrame;
    const float fLeft = float(rectFrame.Left());
    const float fTop = float(rectFrame.Top());
    rect.SetLeft(MathRound(fLeft + fOx));
    rect.SetRight(MathRound(fLeft + fSizeW + fOx));
    rect.SetTop(MathRound(fTop + fOy));
    rect.SetBottom(MathRound(fTop + fSizeH + fOy));
    return rect;
}

Helper::SRangedRectRel CCropSelection::GetRel() const
{
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const int iW = m_rectFrame.Width();
    const int iH = m_rectFrame.Height();
    if (!HasSelection() || iW <= 0 || iH <= 0)
        return rel;
    const float fW = float(iW);
    const float fH = float(iH);
    const int iFL = m_rectFrame.Left();
    const int iFT = m_rectFrame.Top();
    // In a frame at 20 with width 800, a left edge at 220 becomes 200 / 800 = 0.25.
    rel.SetLeft(float(std::max(m_rectSelection.Left() - iFL, 0)) / fW);
    rel.SetRight(float(std::max(m_rectSelection.Right() - iFL, 0)) / fW);
    rel.SetTop(float(std::max(m_rectSelection.Top() - iFT, 0)) / fH);
    rel.SetBottom(float(std::max(m_rectSelection.Bottom() - iFT, 0)) / fH);
    return rel;
}

void CCropSelection::SetRel(Helper::SRangedRectRel const& rel)
{
    const int iW = m_rectFrame.Width();
    const int iH = m_rectFrame.Height();
    if (iW <= 0 || iH <= 0)
        return;
    const int iFL = m_rectFrame.Left();
    const int iFT = m_rectFrame.Top();
    // Reverse of GetRel: 0.25 in a frame at 20 with width 800 gives 20 + 200 = 220. Nothing is
    // clamped to the frame here, and the handles stay where they were until Update runs.
    m_rectSelection.SetLeft(iFL + MathRound(rel.Left() * float(iW)));
    m_rectSelection.SetRight(iFL + MathRound(rel.Right() * float(iW)));
    m_rectSelection.SetTop(iFT + MathRound(rel.Top() * float(iH)));
    m_rectSelection.SetBottom(iFT + MathRound(rel.Bottom() * float(iH)));
}

void CCropSelection::Update()
{
    if (m_rectFrame.IsEmpty())
        return;
    const int iL = m_rectSelection.Left();
    const int iT = m_rectSelection.Top();
    const int iR = m_rectSelection.Right();
    const int iB = m_rectSelection.Bottom();
    const int iMx = (iL + iR) / 2;
    const int iMy = (iT + iB) / 2;
    // Same index order as s_auiAlignment; if the two differed, a handle would sit on one edge and
    // drag another.
    const QPoint aPos[uiHANDLE_COUNT] = {{iL, iT},  {iR, iT},  {iR, iB},  {iL, iB},  {iMx, iT},
                                         {iMx, iB}, {iL, iMy}, {iR, iMy}, {iMx, iMy}};
    for (unsigned int i = 0; i < uiHANDLE_COUNT; ++i)
        m_apHandle[i]->SetPos(aPos[i]);
    const bool bWide = m_rectSelection.Width() >= SizeMin();
    const bool bHigh = m_rectSelection.Height() >= SizeMin();
    // Corners need a free ratio, since they set width and height independently. A side needs
    // enough room in the direction it moves, and the centre stays enabled at any size.
    const bool bCorner = bWide && bHigh && !KeepAspect();
    for (unsigned int i = 0; i < 4; ++i)
        m_apHandle[i]->SetEnable(bCorner);
    m_apHandle[4]->SetEnable(bHigh);
    m_apHandle[5]->SetEnable(bHigh);
    m_apHandle[6]->SetEnable(bWide);
    m_apHandle[7]->SetEnable(bWide);
    m_apHandle[8]->SetEnable(true);
}

void CCropSelection::OnMousePressEvent(QMouseEvent const* pEvent)
{
    if (m_rectFrame.IsEmpty())
        return;
    for (CCropHandle* pHandle : m_apHandle)
        pHandle->OnMousePressEvent(pEvent);
}

void CCropSelection::OnMouseReleaseEvent(QMouseEvent const* pEvent)
{
    if (m_rectFrame.IsEmpty())
        return;
    for (CCropHandle* pHandle : m_apHandle)
        pHandle->OnMouseReleaseEvent(pEvent);
}

void CCropSelection::OnLeaveEvent(QEvent const* pEvent)
{
    if (m_rectFrame.IsEmpty())
        return;
    for (CCropHandle* pHandle : m_apHandle)
        pHandle->OnLeaveEvent(pEvent);
}

void CCropSelection::OnMouseMoveEvent(QMouseEvent const* pEvent)
{
    if (m_rectFrame.IsEmpty())
        return;
    const unsigned int uiActive = GetActiveHandle();
    if (uiActive >= uiHANDLE_COUNT) {
        for (CCropHandle* pHandle : m_apHandle)
            pHandle->OnMouseMoveEvent(pEvent);
        return;
    }
    CCropHandle const* pHandle = m_apHandle[uiActive];
    // The handle's offset is taken off before clamping, so a pointer far outside the picture still
    // drags the edge to the last column or row.
    const QPoint ptRaw = pEvent->position().toPoint() - pHandle->GetOffset();
    const QPoint pt(MathClamp(ptRaw.x(), m_rectFrame.Left(), m_rectFrame.Right()),
                    MathClamp(ptRaw.y(), m_rectFrame.Top(), m_rectFrame.Bottom()));
    const unsigned int uiAlignment = pHandle->GetAlignment();
    if (uiAlignment & CCropHandle::eALIGN_CENTER) {
        // The shift is measured from the handle's stored position. That position must therefore be
        // brought up to date by Update after each move, as the label does, or the same distance
        // would be added again.
        OnMoveSelection(pt - pHandle->GetPos());
        return;
    }
    SRangeFlat<int> left{0, 0}, right{0, 0}, top{0, 0}, bottom{0, 0};
    CalcCropRanges(left, right, top, bottom);
    SRangedRect<int> r = m_rectSelection;
    if (KeepAspect()) {
        // Corners are disabled while a ratio is kept; only a side drags.
        if (IsSingleEdge(uiAlignment)) {
            r = CalcOnEdge(uiAlignment, r, left, right, top, bottom, pt);
            r = AdjustAspectOnEdge(uiAlignment, r);
        }
    } else {
        const unsigned int auiEdge[4] = {CCropHandle::eALIGN_LEFT, CCropHandle::eALIGN_TOP, CCropHandle::eALIGN_RIGHT,
                                         CCropHandle::eALIGN_BOTTOM};
        // A corner has two bits and passes through twice, the second edge working on the result of
        // the first.
        for (unsigned int uiEdge : auiEdge)
            if (uiAlignment & uiEdge)
                r = CalcOnEdge(uiEdge, r, left, right, top, bottom, pt);
    }
    // Fitting to the ratio recomputes and rounds edges after they were clamped, so the ranges are
    // applied once more.
    m_rectSelection.SetLeft(MathClamp(r.Left(), left));
    m_rectSelection.SetTop(MathClamp(r.Top(), top));
    m_rectSelection.SetRight(MathClamp(r.Right(), right));
    m_rectSelection.SetBottom(MathClamp(r.Bottom(), bottom));
}

void CCropSelection::CalcCropRanges(SRangeFlat<int>& left, SRangeFlat<int>& right, SRangeFlat<int>& top,
                                    SRangeFlat<int>& bottom) const
{
    const int iFL = m_rectFrame.Left();
    const int iFT = m_rectFrame.Top();
    const int iFR = m_rectFrame.Right();
    const int iFB = m_rectFrame.Bottom();
    const bool bCenterCrop = Data().bCenterCrop;
    const QPoint ptC = Center();
    const int iCx = ptC.x();
    const int iCy = ptC.y();
    if (!bCenterCrop) {
        const float fM = float(SizeMin());
        // The opposite edge stays fixed. For a rectangle from 100 to 500, a smallest size of 40
        // and a frame 0..799, left may go 0..460 and right 140..799.
        left = {iFL, MathRound(float(m_rectSelection.Right()) - fM)};
        right = {MathRound(float(m_rectSelection.Left()) + fM), iFR};
        top = {iFT, MathRound(float(m_rectSelection.Bottom()) - fM)};
        bottom = {MathRound(float(m_rectSelection.Top()) + fM), iFB};
    } else {
        const float fS = float(SizeMin()) * 0.5f;
        // Both edges move around the fixed centre, so the far frame edge is mirrored at it. With
        // the centre at 300 and a frame 0..799 left starts at 600 - 799 = -199, which the clamp
        // below turns into 0, and right ends at 600.
        left = {2 * iCx - iFR, MathRound(float(iCx) - fS)};
        right = {MathRound(float(iCx) + fS), 2 * iCx - iFL};
        top = {2 * iCy - iFB, MathRound(float(iCy) - fS)};
        bottom = {MathRound(float(iCy) + fS), 2 * iCy - iFT};
    }
    auto clampIntoFrame = [&]() {
        for (SRangeFlat<int>* pRange : {&left, &right}) {
            pRange->min = MathClamp(pRange->min, iFL, iFR);
            pRange->max = MathClamp(pRange->max, iFL, iFR);
        }
        for (SRangeFlat<int>* pRange : {&top, &bottom}) {
            pRange->min = MathClamp(pRange->min, iFT, iFB);
            pRange->max = MathClamp(pRange->max, iFT, iFB);
        }
    };
    clampIntoFrame();
    if (!bCenterCrop || !KeepAspect())
        return;
    // Symmetric resizing with a kept ratio: each dimension is limited by what
    // the other one can reach.
    const float fA = Data().fAspectRatio;
    // Sizes as they stand before the ratio is applied. The four tests below use these values, not
    // the adjusted ranges; the two on minimum sizes exclude each other, and so do the two on
    // maximum sizes.
    const float fWMin = float(right.min - left.max);
    const float fWMax = float(right.max - left.min);
    const float fHMin = float(bottom.min - top.max);
    const float fHMax = float(bottom.max - top.min);
    // The smallest height demands more width than the smallest width gives. With a ratio of 2 and
    // both at 40, the width must be 80, so the edges keep 40 from the centre.
    if (fHMin > fWMin / fA) {
        const float fT = fA * fHMin * 0.5f;
        right.min = MathRound(float(iCx) + fT);
        left.max = MathRound(float(iCx) - fT);
    }
    if (fWMax / fA > fHMax) {
        const float fT = fA * fHMax * 0.5f;
        right.max = MathRound(float(iCx) + fT);
        left.min = MathRound(float(iCx) - fT);
    }
    if (fWMin / fA > fHMin) {
        const float fT = fWMin / fA * 0.5f;
        bottom.min = MathRound(float(iCy) + fT);
        top.max = MathRound(float(iCy) - fT);
    }
    // The largest width cannot fill the largest height: 600 wide at a ratio of 2 allows 300, so
    // top and bottom stay within 150 of the centre.
    if (fHMax > fWMax / fA) {
        const float fT = fWMax / fA * 0.5f;
        bottom.max = MathRound(float(iCy) + fT);
        top.min = MathRound(float(iCy) - fT);
    }
    clampIntoFrame();
}

SRangedRect<int> CCropSelection::CalcOnEdge(unsigned int uiEdge, SRangedRect<int> const& r, SRangeFlat<int> const& left,
                                            SRangeFlat<int> const& right, SRangeFlat<int> const& top,
                                            SRangeFlat<int> const& bottom, QPoint const& pt) const
{
    SRangedRect<int> out = r;
    const bool bCenterCrop = Data().bCenterCrop;
    // The centre comes from the stored rectangle, not from r, so it stays put while a corner drag
    // applies two edges in turn.
    const QPoint ptC = Center();
    const int iCx = ptC.x();
    const int iCy = ptC.y();
    switch (uiEdge) {
    case CCropHandle::eALIGN_LEFT:
        // With symmetric cropping around 300, a left edge moved to 200 takes the right one to 600
        // - 200 = 400.
        out.SetLeft(MathClamp(pt.x(), left));
        if (bCenterCrop)
            out.SetRight(MathClamp(2 * iCx - out.Left(), right));
        break;
    case CCropHandle::eALIGN_TOP:
        out.SetTop(MathClamp(pt.y(), top));
        if (bCenterCrop)
            out.SetBottom(MathClamp(2 * iCy - out.Top(), bottom));
        break;
    case CCropHandle::eALIGN_RIGHT:
        out.SetRight(MathClamp(pt.x(), right));
        if (bCenterCrop)
            out.SetLeft(MathClamp(2 * iCx - out.Right(), left));
        break;
    case CCropHandle::eALIGN_BOTTOM:
        out.SetBottom(MathClamp(pt.y(), bottom));
        if (bCenterCrop)
            out.SetTop(MathClamp(2 * iCy - out.Bottom(), top));
        break;
    default:
        break;
    }
    return out;
}

// Makes the dimension across the drag follow the dragged one, growing or shrinking evenly around
// the stored centre line.
SRangedRect<int> CCropSelection::AdjustAspectOnEdge(unsigned int uiEdge, SRangedRect<int> const& r) const
{
    SRangedRect<int> out = r;
    if (!KeepAspect())
        return out;
    const float fA = Data().fAspectRatio;
    const bool bCenterCrop = Data().bCenterCrop;
    const float fHalfMin = float(SizeMin()) * 0.5f;
    const int iFL = m_rectFrame.Left();
    const int iFT = m_rectFrame.Top();
    const int iFR = m_rectFrame.Right();
    const int iFB = m_rectFrame.Bottom();
    if (uiEdge == CCropHandle::eALIGN_LEFT || uiEdge == CCropHandle::eALIGN_RIGHT) {
        const int iCy = (m_rectSelection.Top() + m_rectSelection.Bottom()) / 2;
        const float fHMaxHalf = float(std::min(iCy - iFT, iFB - iCy));
        // Columns 100 to 499 are 400 wide; at a ratio of 2 the half height is 400 / 4 = 100, and a
        // middle at 300 gives 200 to 400. The nearer frame edge is the upper limit, as both edges
        // move by the same half.
        const float fHalf = MathClamp(float(r.Right() - r.Left() + 1) / (2.0f * fA), fHalfMin, fHMaxHalf);
        out.SetTop(MathRound(float(iCy) - fHalf));
        out.SetBottom(MathRound(float(iCy) + fHalf));
        if (!bCenterCrop) {
            // The dragged edge follows the height the rectangle had before this event.
            const float fD = float(r.Bottom() - r.Top() + 1) * fA;
            if (uiEdge == CCropHandle::eALIGN_LEFT)
                out.SetLeft(MathRound(float(r.Right()) - fD));
            else
                out.SetRight(MathRound(float(r.Left()) + fD));
        }
    } else if (uiEdge == CCropHandle::eALIGN_TOP || uiEdge == CCropHandle::eALIGN_BOTTOM) {
        const int iCx = (m_rectSelection.Left() + m_rectSelection.Right()) / 2;
        const float fWMaxHalf = float(std::min(iCx - iFL, iFR - iCx));
        const float fHalf =
            MathClamp(float(MathRound(0.5f * fA * float(r.Bottom() - r.Top() + 1))), fHalfMin, fWMaxHalf);
        out.SetLeft(MathRound(float(iCx) - fHalf));
        out.SetRight(MathRound(float(iCx) + fHalf));
        if (!bCenterCrop) {
            // As for the sides, but with the width from before this event: 300 wide at a ratio of
            // 1.5 puts the dragged edge 200 from the opposite one.
            const float fD = float(r.Right() - r.Left() + 1) / fA;
            if (uiEdge == CCropHandle::eALIGN_TOP)
                out.SetTop(MathRound(float(r.Bottom()) - fD));
            else
                out.SetBottom(MathRound(float(r.Top()) + fD));
        }
    }
    return out;
}

// Shifts the rectangle without changing its size, for both the keyboard steps and the centre
// handle. A step that would leave the frame ends flush with it.
void CCropSelection::OnMoveSelection(QPoint const& ptDelta)
{
    if (ptDelta.isNull() || m_rectSelection.IsEmpty() || m_rectFrame.IsEmpty())
        return;
    const int iW = m_rectSelection.Width();
    const int iH = m_rectSelection.Height();
    const int iFL = m_rectFrame.Left();
    const int iFT = m_rectFrame.Top();
    const int iFR = m_rectFrame.Right();
    const int iFB = m_rectFrame.Bottom();
    int iLeft = m_rectSelection.Left() + ptDelta.x();
    int iRight = m_rectSelection.Right() + ptDelta.x();
    // With the frame at 0, a left edge at 3 moved by -10 lands on -7; it is set to 0 and the right
    // edge is rebuilt from the old width, so nothing is squeezed.
    if (iLeft < iFL) {
        iLeft = iFL;
        iRight = iFL + iW;
    }
    int iTop = m_rectSelection.Top() + ptDelta.y();
    int iBottom = m_rectSelection.Bottom() + ptDelta.y();
    if (iTop < iFT) {
        iTop = iFT;
        iBottom = iFT + iH;
    }
    if (iRight > iFR) {
        iRight = iFR;
        iLeft = iFR - iW;
    }
    if (iBottom > iFB) {
        iBottom = iFB;
        iTop = iFB - iH;
    }
    m_rectSelection.Set(iLeft, iTop, iRight, iBottom);
}

// ---------------------------------------------------------------- drawing

void CCropSelection::OnPaint(QPainter& painter)
{
    if (m_rectFrame.IsEmpty())
        return;
    painter.save();
    const QRgb rgbLine = QRgb(unsigned(VX_UI_GetLineColor(1)) & 0xFFFFFFu);
    painter.setPen(QPen(QColor(rgbLine), 1, Qt::DashDotLine));
    const int iL = m_rectSelection.Left();
    const int iT = m_rectSelection.Top();
    const int iR = m_rectSelection.Right();
    const int iB = m_rectSelection.Bottom();
    painter.drawLine(iL, iT, iR, iT);
    painter.drawLine(iL, iT, iL, iB);
    painter.drawLine(iR, iB, iR, iT);
    painter.drawLine(iR, iB, iL, iB);
    DrawHelper(painter);
    // The handles vanish while one of them is dragged.
    if (!IsHandleActive())
        for (CCropHandle* pHandle : m_apHandle)
            pHandle->OnPaint(painter);
    painter.restore();
}

void CCropSelection::DrawHelper(QPainter& painter)
{
    SCropData const& sData = Data();
    if (sData.bCenterEnabled)
        DrawCenter(painter, sData);
    if (sData.eHelper == SCropData::eHELPER_LINES)
        DrawHelpLines(painter, sData);
    else if (sData.eHelper == SCropData::eHELPER_SPIRAL)
        DrawHelpSpiral(painter, sData);
}

void CCropSelection::DrawHelpLines(QPainter& painter, SCropData const& sData) const
{
    if (!(sData.fHelperRatio > 0.0f))
        return;
    float fR1 = 0.0f, fR2 = 0.0f;
    HelperRatios(sData, fR1, fR2);
    const int iL = m_rectSelection.Left();
    const int iT = m_rectSelection.Top();
    const int iR = m_rectSelection.Right();
    const int iB = m_rectSelection.Bottom();
    const float fW = float(std::max(iR - iL, 0));
    const float fH = float(std::max(iB - iT, 0));
    const int iX1 = iL + MathRound(fR1 * fW);
    const int iX2 = iL + MathRound(fR2 * fW);
    const int iY1 = iT + MathRound(fR1 * fH);
    const int iY2 = iT + MathRound(fR2 * fH);
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    GUI::DrawShadowedLine(painter, QLine(iX1, iT, iX1, iB), -1);
    GUI::DrawShadowedLine(painter, QLine(iX2, iT, iX2, iB), -1);
    GUI::DrawShadowedLine(painter, QLine(iL, iY1, iR, iY1), -1);
    GUI::DrawShadowedLine(painter, QLine(iL, iY2, iR, iY2), -1);
    painter.restore();
}

void CCropSelection::DrawHelpSpiral(QPainter& painter, SCropData const& sData)
{
    const int iW = m_rectSelection.Width();
    const int iH = m_rectSelection.Height();
    if (iW < 1 || iH < 1)
        return;
    // Orientation 0 is a rectangle that counts as wide and starts with a left-right split, 1 a
    // tall one split top-bottom. With a margin of 0.1, a wide one turns tall below 0.9 and a tall
    // one turns back above 1.1.
    const float fRatio = float(iW) / float(iH);
    // Hysteresis: a nearly square rectangle keeps the orientation it had.
    if (m_iSpiralOrientation == 0)
        m_iSpiralOrientation = (fRatio < 1.0f - fSPIRAL_FLIP_MARGIN) ? 1 : 0;
    else if (m_iSpiralOrientation == 1)
        m_iSpiralOrientation = (fRatio <= 1.0f + fSPIRAL_FLIP_MARGIN) ? 1 : 0;
    else
        m_iSpiralOrientation = (fRatio < 1.0f) ? 1 : 0;
    // The lists record the lines drawn in this spiral; left uncleared, they would suppress the
    // same lines on the next repaint.
    m_vecLinesX.clear();
    m_vecLinesY.clear();
    const QRect rect(QPoint(m_rectSelection.Left(), m_rectSelection.Top()),
                     QPoint(m_rectSelection.Right(), m_rectSelection.Bottom()));
    DrawSpiralSegment(m_iSpiralOrientation, painter, rect, sData, 0);
}

QRect CCropSelection::GetVerticalPortion(QRect const& r, float fRatio, bool bFirst) const
{
    // Both portions include the dividing column: 0..100 at 0.618 splits at 62 into 0..62 and
    // 62..100.
    const int iC =
        MathClamp(r.left() + MathRound(float(std::max(r.right() - r.left(), 0)) * fRatio), r.left(), r.right());
    if (bFirst)
        return QRect(QPoint(r.left(), r.top()), QPoint(iC, r.bottom()));
    return QRect(QPoint(iC, r.top()), QPoint(r.right(), r.bottom()));
}

QRect CCropSelection::GetHorizontalPortion(QRect const& r, float fRatio, bool bFirst) const
{
    const int iC =
        MathClamp(r.top() + MathRound(float(std::max(r.bottom() - r.top(), 0)) * fRatio), r.top(), r.bottom());
    if (bFirst)
        return QRect(QPoint(r.left(), r.top()), QPoint(r.right(), iC));
    return QRect(QPoint(r.left(), iC), QPoint(r.right(), r.bottom()));
}

// Cuts r into a part that gets the arc and a rest that is handled by the next call. The type runs
// through 0..3 and puts the arc part left, top, right and bottom in turn, which winds the spiral
// inward; the flips swap left with right and top with bottom.
void CCropSelection::DrawSpiralSegment(int iType, QPainter& painter, QRect const& r, SCropData const& sData,
                                       unsigned int uiDepth)
{
    // At most 32 levels. With a ratio of 0.9 each cut leaves 0.9 of a side, so the size test alone
    // would end the recursion late.
    if (r.left() > r.right() || r.top() > r.bottom() || !(sData.fHelperRatio > 0.0f) || uiDepth > 31)
        return;
    if (float(std::min(r.right() - r.left() + 1, r.bottom() - r.top() + 1)) < fSPIRAL_SEGMENT_MIN)
        return;
    float fR1 = 0.0f, fR2 = 0.0f;
    HelperRatios(sData, fR1, fR2);
    const bool bFx = sData.bFlipHelperX;
    const bool bFy = sData.bFlipHelperY;
    // Shift that mirrors the arc's quadrant along with the parts. An x flip turns quadrant 0 into
    // 1 for type 0 but 1 into 0 for type 1, so vertical and horizontal cuts need opposite signs.
    const int iKVertical = bFx ? (bFy ? 2 : 1) : (bFy ? -1 : 0);
    const int iKHorizontal = bFx ? (bFy ? 2 : -1) : (bFy ? 1 : 0);
    QRect rectS, rectN;
    int iK = 0;
    switch (iType) {
    case 0:
        rectS = bFx ? GetVerticalPortion(r, fR1, false) : GetVerticalPortion(r, fR2, true);
        rectN = bFx ? GetVerticalPortion(r, fR1, true) : GetVerticalPortion(r, fR2, false);
        iK = iKVertical;
        break;
    case 1:
        rectS = bFy ? GetHorizontalPortion(r, fR1, false) : GetHorizontalPortion(r, fR2, true);
        rectN = bFy ? GetHorizontalPortion(r, fR1, true) : GetHorizontalPortion(r, fR2, false);
        iK = iKHorizontal;
        break;
    case 2:
        rectS = bFx ? GetVerticalPortion(r, fR2, true) : GetVerticalPortion(r, fR1, false);
        rectN = bFx ? GetVerticalPortion(r, fR2, false) : GetVerticalPortion(r, fR1, true);
        iK = iKVertical;
        break;
    case 3:
        rectS = bFy ? GetHorizontalPortion(r, fR2, true) : GetHorizontalPortion(r, fR1, false);
        rectN = bFy ? GetHorizontalPortion(r, fR2, false) : GetHorizontalPortion(r, fR1, true);
        iK = iKHorizontal;
        break;
    default:
        return;
    }
    if (!rectS.isValid())
        return;
    DrawSegmentFrame(painter, rectN);
    DrawSegmentFrame(painter, rectS);
    DrawSpiralArc(painter, rectS, Helper::MathLoop(iType + iK, 0, 3));
    DrawSpiralSegment(Helper::MathLoop(iType + 1, 0, 3), painter, rectN, sData, uiDepth + 1);
}

// A dividing line belongs to two frames. Drawing dots over dots from another start could fill the
// gaps, so rows and columns already used are skipped, whatever their extent.
void CCropSelection::DrawSegmentFrame(QPainter& painter, QRect const& r)
{
    painter.save();
    painter.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    const int iL = r.left();
    const int iT = r.top();
    const int iR = r.right();
    const int iB = r.bottom();
    // Each row and column carries one frame line per spiral, the first one drawn.
    auto horizontal = [&](int iY, int iX0, int iX1) {
        if (m_vecLinesY.contains(iY))
            return;
        painter.drawLine(iX0, iY, iX1, iY);
        m_vecLinesY.append(iY);
    };
    auto vertical = [&](int iX, int iY0, int iY1) {
        if (m_vecLinesX.contains(iX))
            return;
        painter.drawLine(iX, iY0, iX, iY1);
        m_vecLinesX.append(iX);
    };
    horizontal(iT, iL, iR);
    vertical(iR, iT, iB);
    horizontal(iB, iR, iL);
    vertical(iL, iB, iT);
    painter.restore();
}

// The ellipse is about twice as large as r, and iDx and iDy slide it so that one quarter falls on
// r. Quadrant 0 uses the quarter from 90 to 180 degrees, the upper left one, and leaves the
// ellipse at r's own corner.
void CCropSelection::DrawSpiralArc(QPainter& painter, QRect const& r, int iQuadrant) const
{
    const int iW = r.right() - r.left() + 1;
    const int iH = r.bottom() - r.top() + 1;
    int iStart = 0, iDx = 0, iDy = 0;
    switch (iQuadrant) {
    case 0:
        iStart = 90;
        break;
    case 1:
        iStart = 0;
        iDx = -iW;
        break;
    case 2:
        iStart = 270;
        iDx = -iW;
        iDy = -iH;
        break;
    case 3:
        iStart = 180;
        iDy = -iH;
        break;
    default:
        break;
    }
    // The ellipse's centre sits on a corner of r: the quarter arc joins two opposite corners.
    const int iLeft = r.left() + iDx;
    const int iTop = r.top() + iDy;
    // For quadrant 0 with r in columns 0..61, iW is 62 and the right edge 0 + 124 - 2 = 122, so
    // the middle is column 61, the right edge of r.
    const int iRight = iLeft + MathRound(2.0f * float(iW)) - 2;
    const int iBottom = iTop + MathRound(2.0f * float(iH)) - 2;
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    GUI::DrawShadowedArc(painter, QRect(QPoint(iLeft, iTop), QPoint(iRight, iBottom)), iStart, 90, -1);
    painter.restore();
}

void CCropSelection::DrawCenter(QPainter& painter, SCropData const& sData) const
{
    const int iL = m_rectSelection.Left();
    const int iT = m_rectSelection.Top();
    const int iR = m_rectSelection.Right();
    const int iB = m_rectSelection.Bottom();
    const QPoint ptCenter(MathRound(float(iL + iR) / 2.0f), MathRound(float(iT + iB) / 2.0f));
    // Below 120 pixels on the shorter side a helper pattern suppresses the centre marking
    // altogether; without a helper the mark stays and just the diagonals are left out.
    const bool bSmall = std::min(m_rectSelection.Width(), m_rectSelection.Height()) < 120;
    if (sData.eHelper != SCropData::eHELPER_NONE && bSmall)
        return;
    DrawCenterMark(painter, ptCenter);
    if (!bSmall)
        DrawCenterLines(painter, ptCenter, QPoint(iL, iT), QPoint(iR, iB));
}

void CCropSelection::DrawCenterMark(QPainter& painter, QPoint const& ptCenter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(s_colShadow, 5, Qt::SolidLine));
    GUI::DrawEllipse(painter, ptCenter, 6);
    painter.setPen(QPen(QColor(Qt::white), 3, Qt::SolidLine));
    GUI::DrawEllipse(painter, ptCenter, 6);
    painter.restore();
}

void CCropSelection::DrawCenterLines(QPainter& painter, QPoint const& ptCenter, QPoint const& ptTopLeft,
                                     QPoint const& ptBottomRight) const
{
    // A length of 100 from centre to corner becomes 82 and then 64. The caller draws these lines
    // from 120 pixels upward, where the half diagonal is about 84, so both cuts leave a positive
    // length.
    const QPointF ptC(ptCenter);
    const QPointF aCorner[4] = {QPointF(ptTopLeft), QPointF(ptBottomRight.x(), ptTopLeft.y()),
                                QPointF(ptTopLeft.x(), ptBottomRight.y()), QPointF(ptBottomRight)};
    QLineF aLine[4];
    for (int i = 0; i < 4; ++i) {
        // 18 pixels off at the corner end, then 18 off at the centre end.
        QLineF line(ptC, aCorner[i]);
        if (line.length() > 0.0)
            line.setLength(line.length() - 18.0);
        QLineF reverse(line.p2(), line.p1());
        if (reverse.length() > 0.0)
            reverse.setLength(reverse.length() - 18.0);
        aLine[i] = QLineF(reverse.p2(), reverse.p1());
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The label paints in Source mode, which would write half-transparent pixels instead of
    // blending them; restore brings that mode back.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    painter.setPen(QPen(s_colShadow, 3, Qt::SolidLine));
    painter.drawLines(aLine, 4);
    painter.setPen(QPen(QColor(Qt::white), 1, Qt::SolidLine));
    painter.drawLines(aLine, 4);
    painter.restore();
}

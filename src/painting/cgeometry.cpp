/*
 * Keeps a shape's values relative to the picture and turns them into pixels of the label's image
 * frame whenever they are drawn or hit-tested. Mouse events drive one state: idle and hovered
 * alternate with the pointer, a press selects, and a further step moves or resizes until the
 * release returns to selected. That state also decides the line colours, which handles appear and
 * whether the values are exported. The size control takes part in presses, moves and releases, and
 * its answer to a press decides between resizing and dragging.
 */
#include "cgeometry.h"

#include "GUI_Functions.h"
#include "cgeometrylabel.h"
#include "csizecontrol.h"
#include "hdrpositionpicker.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPen>

#include <cmath>

// ---------------------------------------------------------------- record

void SGeometryData::Reset()
{
    iKind = eEMPTY;
    fRadiusX = 0.0f;
    fRadiusY = 0.0f;
    fSharpness = 0.0f;
    fExponent = 0.0f;
    fIntensity = 0.0f;
    fCenterX = 0.0f;
    fCenterY = 0.0f;
}

void SGeometryData::ToBlock(float* pfBlock) const
{
    if (!pfBlock)
        return;
    // The order of the eight floats must match FromBlock; an unknown kind is written as 0, empty.
    pfBlock[0] = iKind == ePOSITIVE ? 1.0f : (iKind == eNEGATIVE ? 2.0f : 0.0f);
    pfBlock[1] = fRadiusX;
    pfBlock[2] = fRadiusY;
    pfBlock[3] = fSharpness;
    pfBlock[4] = fExponent;
    pfBlock[5] = fIntensity;
    pfBlock[6] = fCenterX;
    pfBlock[7] = fCenterY;
}

void SGeometryData::FromBlock(float const* pfBlock)
{
    // Resetting first means that each early return below leaves an empty shape, not the old one.
    Reset();
    if (!pfBlock)
        return;
    // Clamping would keep a NaN; such a slot is dropped as a whole.
    for (int i = 0; i < kValues; ++i)
        if (!std::isfinite(pfBlock[i]))
            return;
    // A stored 1.2 counts as positive, while 3 is no known kind and makes the slot empty.
    const int iRounded = Helper::MathRound(pfBlock[0]);
    iKind = (iRounded == ePOSITIVE || iRounded == eNEGATIVE) ? iRounded : eEMPTY;
    fRadiusX = pfBlock[1];
    fRadiusY = pfBlock[2];
    fSharpness = pfBlock[3];
    fExponent = pfBlock[4];
    fIntensity = pfBlock[5];
    fCenterX = pfBlock[6];
    fCenterY = pfBlock[7];
}

// ---------------------------------------------------------------- shape

namespace
{
// A point hits when the truncated distance is within the radius.
bool Within(QPoint const& a, QPoint const& b, int iRadius)
{
    // Subtracting as doubles avoids integer overflow for far-apart points.
    const double dx = double(a.x()) - double(b.x());
    const double dy = double(a.y()) - double(b.y());
    // With radius 30, an offset of (20, 23) is 30.48 away, truncates to 30 and hits; (22, 22) is
    // 31.1 away and misses.
    return std::trunc(std::sqrt(dx * dx + dy * dy)) <= double(iRadius);
}

// Equal edges count as valid, so a shape with zero radius can still be hit and drawn.
bool IsValid(Helper::SRangedRect<int> const& r) { return r.Right() >= r.Left() && r.Bottom() >= r.Top(); }
} // namespace

// Members are built in declaration order, so the size control is created before m_sData; its
// constructor must not read the shape's values.
CGeometry::CGeometry(CGeometryLabel* pLabel, unsigned int uiSlot)
    : QObject(nullptr), m_uiSlot(uiSlot), m_pLabel(pLabel), m_pSizeControl(new CSizeControl(this))
{
    Reset();
}

CGeometry::~CGeometry() { delete m_pSizeControl; }

void CGeometry::Reset()
{
    // The state is set directly, not through Select, so no selection signal goes out.
    m_uiState = eIDLE;
    m_ptMoveOffset = QPoint(0, 0);
    m_sData.Reset();
    m_pSizeControl->Reset();
}

void CGeometry::SetDefaults(bool bPositive)
{
    Reset();
    m_sData.iKind = bPositive ? SGeometryData::ePOSITIVE : SGeometryData::eNEGATIVE;
    // On a frame 800 by 600 this gives radii of 200 and 150 pixels around the middle.
    m_sData.fRadiusX = 0.25f;
    m_sData.fRadiusY = 0.25f;
    m_sData.fSharpness = 0.5f;
    m_sData.fExponent = 0.5f;
    m_sData.fIntensity = 1.0f;
    SetDefaultPosition();
}

void CGeometry::SetDefaultPosition()
{
    m_sData.fCenterX = 0.5f;
    m_sData.fCenterY = 0.5f;
}

void CGeometry::CopyData(CGeometry const& other)
{
    // Only the values are taken over; slot and label stay, and the interaction starts idle. The
    // source must be another shape, because Reset clears this one's values before the copy.
    Reset();
    m_sData = other.m_sData;
}

// Unlike the picker overload, this keeps the interaction state, so a selected shape stays
// selected.
void CGeometry::SetData(SGeometryData const& sData) { m_sData = sData; }

void CGeometry::SetData(HDRPositionPicker const* pPicker)
{
    Reset();
    if (!pPicker)
        return;
    // Going through a block applies FromBlock's checks to the picker's values too; the zeros stand
    // for an empty slot.
    float af[SGeometryData::kValues] = {};
    pPicker->GetGeometry(&af[0], &af[1], &af[2], &af[3], &af[4], &af[5], &af[6], &af[7], m_uiSlot);
    m_sData.FromBlock(af);
}

void CGeometry::GetData(HDRPositionPicker* pPicker) const
{
    if (!pPicker)
        return;
    float af[SGeometryData::kValues] = {};
    m_sData.ToBlock(af);
    pPicker->SetGeometry(af[0], af[1], af[2], af[3], af[4], af[5], af[6], af[7], m_uiSlot);
}

void CGeometry::GetData(float* pfBlock) const
{
    if (!pfBlock)
        return;
    // The pointer is to the block of all slots, and slot 2 starts at float 16. Outside display
    // mode 2, an idle shape writes nothing, so the caller must have filled its slot beforehand.
    if (m_pLabel->DisplayMode() == 2 || (m_uiState >= eCENTER_HOVERED && m_uiState <= eRESIZING))
        m_sData.ToBlock(pfBlock + SGeometryData::kValues * m_uiSlot);
}

void CGeometry::Select(bool bSelect)
{
    // Only selecting emits the signal; deselecting is silent.
    if (bSelect) {
        m_uiState = eSELECTED;
        emit SigSelectionChanged();
    } else {
        m_uiState = eIDLE;
    }
}

void CGeometry::Select()
{
    // A hovered shape is not idle, so this call leaves it as it is; Select(true) works from any
    // state.
    if (m_uiState == eIDLE)
        Select(true);
}

void CGeometry::Deselect()
{
    if (m_uiState != eIDLE)
        Select(false);
}

void CGeometry::Drag(bool bDrag, QPoint const& pt)
{
    if (bDrag) {
        m_uiState = eMOVING;
        // Remembers where the shape was grabbed, so it does not jump to the pointer. Grabbed at
        // (110, 95) with its centre at (100, 100), the offset is (10, -5); a move to (150, 120)
        // then puts the centre at (140, 125).
        m_ptMoveOffset = pt - GetCenter();
    } else {
        m_uiState = eSELECTED;
        m_ptMoveOffset = QPoint(0, 0);
    }
}

void CGeometry::Resizing(bool bResizing) { m_uiState = bResizing ? eRESIZING : eSELECTED; }

QPoint CGeometry::GetCenter() const
{
    Helper::SRangedRect<int> const& f = m_pLabel->GetImageFrame();
    if (f.IsEmpty())
        return QPoint(0, 0);
    // A centre of 0.25 in a frame that starts at 10 and is 800 wide lies at x = 200 + 10 = 210.
    const int x = Helper::MathRound(m_sData.fCenterX * float(f.Width())) + f.Left();
    const int y = Helper::MathRound(m_sData.fCenterY * float(f.Height())) + f.Top();
    return QPoint(Helper::MathClamp(x, f.Left(), f.Right()), Helper::MathClamp(y, f.Top(), f.Bottom()));
}

QPoint CGeometry::GetRadius() const
{
    Helper::SRangedRect<int> const& f = m_pLabel->GetImageFrame();
    if (f.IsEmpty())
        return QPoint(0, 0);
    // Each radius scales with its own side, so equal relative radii give unequal pixel radii
    // unless the frame is square.
    const int x = Helper::MathRound(m_sData.fRadiusX * float(f.Width()));
    const int y = Helper::MathRound(m_sData.fRadiusY * float(f.Height()));
    return QPoint(Helper::MathClamp(x, 0, f.Width()), Helper::MathClamp(y, 0, f.Height()));
}

Helper::SRangedRect<int> CGeometry::GetDimension() const
{
    Helper::SRangedRect<int> const& f = m_pLabel->GetImageFrame();
    Helper::SRangedRect<int> r;
    // Callers have to test the frame or the rectangle before using its edges.
    if (f.IsEmpty())
        return r;
    r.CopyRange(f);
    const QPoint c = GetCenter();
    const QPoint rad = GetRadius();
    r.Set(c.x() - rad.x(), c.y() - rad.y(), c.x() + rad.x(), c.y() + rad.y());
    return r;
}

void CGeometry::SetPos(QPoint const& pt)
{
    Helper::SRangedRect<int> const& f = m_pLabel->GetImageFrame();
    if (f.IsEmpty())
        return;
    // Inverse of GetCenter: x 210 in a frame that starts at 10 and is 800 wide gives 0.25 again.
    m_sData.fCenterX = float(double(pt.x() - f.Left()) / double(f.Width()));
    m_sData.fCenterY = float(double(pt.y() - f.Top()) / double(f.Height()));
}

void CGeometry::SetRadius(QPoint const& pt)
{
    Helper::SRangedRect<int> const& f = m_pLabel->GetImageFrame();
    if (f.IsEmpty())
        return;
    // Negative input becomes radius 0, so the shape can shrink to its centre but not turn inside
    // out.
    m_sData.fRadiusX = float(std::max(double(pt.x()) / double(f.Width()), 0.0));
    m_sData.fRadiusY = float(std::max(double(pt.y()) / double(f.Height()), 0.0));
}

void CGeometry::Move(QPoint const& ptStep)
{
    // Steps are ignored during a drag or resize, where the mouse sets the values.
    if (m_uiState == eSELECTED)
        SetPos(GetCenter() + ptStep);
}

bool CGeometry::IsHittingCenter(QPoint const& pt) const
{
    // Once selected, a shape is hit through IsHitting instead, by its rectangle and handles.
    return m_pLabel->IsHittingFrame(pt) && m_uiState < eSELECTED && Within(pt, GetCenter(), kCENTER_HIT);
}

bool CGeometry::IsHittingDimension(QPoint const& pt) const
{
    const Helper::SRangedRect<int> r = GetDimension();
    return IsValid(r) && pt.x() >= r.Left() && pt.x() <= r.Right() && pt.y() >= r.Top() && pt.y() <= r.Bottom();
}

// The second test accepts a press on a size control even when the pointer is outside the
// rectangle.
bool CGeometry::IsHitting(QPoint const& pt) const { return IsHittingDimension(pt) || m_pSizeControl->IsMouseOver(); }

void CGeometry::OnMousePressEvent(QMouseEvent const* pEvent, bool bForce)
{
    if (!IsInUse() || !pEvent)
        return;
    const bool bLeft = GUI::IsActionButton(pEvent->button());
    const QPoint pt = pEvent->position().toPoint();
    // The shape is now selected, so the nested call takes the branch below. It is forced because
    // the centre's 30-pixel catch area can reach beyond a small shape's rectangle, where the plain
    // hit test would deselect it again.
    if (m_uiState == eCENTER_HOVERED && bLeft) {
        m_pLabel->DeselectGeometries();
        Select(true);
        OnMousePressEvent(pEvent, true);
    } else if (m_uiState == eSELECTED && bLeft) {
        if (IsHitting(pt) || bForce) {
            // The size control sees the press first; only if it does not become active does the
            // press start a drag.
            m_pSizeControl->OnMousePressEvent(pEvent);
            if (m_pSizeControl->IsActive())
                Resizing(true);
            else
                Drag(true, pt);
        } else {
            Select(false);
        }
    }
}

void CGeometry::OnMouseMoveEvent(QMouseEvent const* pEvent)
{
    if (!IsInUse() || !pEvent)
        return;
    const QPoint pt = pEvent->position().toPoint();
    switch (m_uiState) {
    case eIDLE:
    case eCENTER_HOVERED:
        // Hover follows the pointer only while no button is held, so sweeping over a centre with a
        // button down changes nothing.
        if (pEvent->buttons() == Qt::NoButton)
            m_uiState = IsHittingCenter(pt) ? eCENTER_HOVERED : eIDLE;
        break;
    case eSELECTED:
    case eRESIZING:
        // Moves are passed on when merely selected as well, since the handles are shown in both
        // states.
        m_pSizeControl->OnMouseMoveEvent(pEvent);
        break;
    case eMOVING:
        SetPos(pt - m_ptMoveOffset);
        break;
    default:
        break;
    }
}

void CGeometry::OnMouseReleaseEvent(QMouseEvent const* pEvent)
{
    if (!IsInUse() || !pEvent)
        return;
    m_pSizeControl->OnMouseReleaseEvent(pEvent);
    const bool bLeft = GUI::IsActionButton(pEvent->button());
    if (m_uiState == eMOVING && bLeft) {
        // The drag ends before the move is replayed. In the selected state the replay goes to the
        // size control; still in the moving state, with the offset cleared, it would shift the
        // centre to the pointer. The update signal comes last, once per finished drag, when
        // listeners find the shape selected again.
        Drag(false);
        OnMouseMoveEvent(pEvent);
        emit SigUpdateGeometry();
    } else if (m_uiState == eRESIZING && bLeft) {
        Resizing(false);
        OnMouseMoveEvent(pEvent);
        emit SigUpdateGeometry();
    } else {
        // Nothing was being edited, so the release only refreshes hover or handle state at the
        // current position.
        OnMouseMoveEvent(pEvent);
    }
}

void CGeometry::OnLeaveEvent(QEvent const*) { m_pSizeControl->OnLeaveEvent(); }

void CGeometry::Update()
{
    if (IsInUse())
        m_pSizeControl->Update();
}

int CGeometry::GetMinHandleDistance(unsigned int uiAlignment) const
{
    return m_pSizeControl->GetMinHandleDistance(uiAlignment);
}

// ---------------------------------------------------------------- drawing

QColor CGeometry::GetColor() const
{
    if (m_sData.iKind == SGeometryData::ePOSITIVE)
        return QColor(128, 255, 128);
    if (m_sData.iKind == SGeometryData::eNEGATIVE)
        return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

QColor CGeometry::GetLineColor() const
{
    // Black doubles as the sign for no lines: DrawBoundery and DrawDimension return when they get
    // it, which leaves an idle shape with its centre marker only.
    return (m_uiState >= eCENTER_HOVERED && m_uiState <= eRESIZING) ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

QPainter::CompositionMode CGeometry::GetLineCompositionMode(QPainter const& painter) const
{
    // White drawn in difference mode inverts what lies below, so the lines of a selected shape
    // stay visible on bright and dark areas alike.
    return (m_uiState >= eSELECTED && m_uiState <= eRESIZING) ? QPainter::CompositionMode_Difference
                                                              : painter.compositionMode();
}

void CGeometry::OnPaint(QPainter& painter) const
{
    if (!IsInUse() || !m_pLabel->ShowGeometries())
        return;
    // The steps below leave pen, brush, mode and opacity changed; restoring keeps that from
    // whatever is painted next with this painter.
    painter.save();
    DrawBoundery(painter);
    DrawDimension(painter);
    DrawCenter(painter);
    DrawSizeControls(painter);
    painter.restore();
}

void CGeometry::DrawBoundery(QPainter& painter) const
{
    const QColor line = GetLineColor();
    const Helper::SRangedRect<int> r = GetDimension();
    if (line == QColor(0, 0, 0) || !IsValid(r))
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(GetLineCompositionMode(painter));
    const qreal l = r.Left(), t = r.Top(), rr = r.Right(), b = r.Bottom();
    // Opposite edges are drawn in opposite directions from opposite corners, so their dashes
    // mirror each other through the centre.
    const QLineF apPasses[2][2] = {{QLineF(l, t, rr, t), QLineF(rr, b, l, b)},
                                   {QLineF(l, t, l, b), QLineF(rr, b, rr, t)}};
    for (auto const& pass : apPasses) {
        // A zero dash length would leave the pattern without progress.
        const qreal len = std::max<qreal>(pass[0].length(), 1.0);
        QPen pen(line, 1.0, Qt::CustomDashLine);
        // Dash lengths count in pen widths, here 1, so they grow with the edge: 640 pixels give
        // dashes of 10 and gaps of 20.
        pen.setDashPattern({len / 64.0, len / 32.0});
        painter.setPen(pen);
        painter.drawLine(pass[0]);
        painter.drawLine(pass[1]);
    }
}

void CGeometry::DrawDimension(QPainter& painter) const
{
    const QColor line = GetLineColor();
    if (m_pLabel->GetImageFrame().IsEmpty() || line == QColor(0, 0, 0))
        return;
    const Helper::SRangedRect<int> r = GetDimension();
    const QPoint c = GetCenter();
    painter.setPen(QPen(line, 1.0, Qt::DotLine));
    painter.setCompositionMode(GetLineCompositionMode(painter));
    // All four lines start at the centre, so the dots run outward evenly on both sides.
    painter.drawLine(c, QPoint(r.Left(), c.y()));
    painter.drawLine(c, QPoint(r.Right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), r.Top()));
    painter.drawLine(c, QPoint(c.x(), r.Bottom()));
}

void CGeometry::DrawCenter(QPainter& painter) const
{
    const QPoint c = GetCenter();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor inner = GetColor();
    QColor outer(0, 0, 0);
    if (m_uiState == eIDLE) {
        // An idle marker pulses once a cycle, its rim half a cycle behind its fill.
        const float fPhase = m_pLabel->AnimationPhase();
        inner = Helper::MathCycle(QColor(64, 64, 64), GetColor(),
                                  Helper::MathLimitToMax(fPhase, CGeometryLabel::fPHASE_CYCLE, 0.0f));
        outer = Helper::MathCycle(QColor(0, 0, 0), QColor(128, 128, 128),
                                  Helper::MathLimitToMax(fPhase, CGeometryLabel::fPHASE_CYCLE, 0.5f));
    }
    painter.setPen(Qt::NoPen);
    // Painted from large to small; each smaller disc leaves a ring of the one before it.
    painter.setBrush(outer);
    GUI::DrawEllipse(painter, c, 6);
    painter.setBrush(inner);
    GUI::DrawEllipse(painter, c, 5);
    painter.setBrush(inner.lighter(120));
    GUI::DrawEllipse(painter, c, 3);

    // The line steps may have left difference mode on, in which black changes nothing and the sign
    // would vanish.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(QColor(0, 0, 0), 1.0, Qt::SolidLine));
    // A plus marks a positive shape, a minus a negative one.
    if (m_sData.iKind == SGeometryData::ePOSITIVE) {
        painter.drawLine(c + QPoint(-3, 0), c + QPoint(3, 0));
        painter.drawLine(c + QPoint(0, -3), c + QPoint(0, 3));
    } else if (m_sData.iKind == SGeometryData::eNEGATIVE) {
        painter.drawLine(c + QPoint(-3, 0), c + QPoint(3, 0));
    }
}

void CGeometry::DrawSizeControls(QPainter& painter) const
{
    // The handles disappear while the shape is being moved and return on release.
    if (m_uiState == eSELECTED || m_uiState == eRESIZING)
        m_pSizeControl->Draw(painter);
}

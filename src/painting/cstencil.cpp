/*
 * Tracks hover, drag and painting for one stencil and its two discs. The label passes mouse moves
 * and presses to a CStencil, which hands them to its destination disc and its source disc. A disc
 * keeps only its hover and selection flags and a grab offset; positions live in the owner's single
 * SStencilData as fractions of the picture, and the label converts them to view pixels. A press
 * takes a disc only when an earlier move has marked it as hovered, so the move has to come first.
 * Drags write positions unchecked by range, and Update brings the record back within its limits.
 */
#include "cstencil.h"

#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "cstencillabel.h"

#include <QLine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
float Distance(QPointF const& a, QPointF const& b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return float(std::sqrt(dx * dx + dy * dy));
}

// Solid, one pixel wide: idle grey, or while editing is possible white when
// selected and yellow under the mouse.
QPen StencilPen(CStencil const& stencil)
{
    QRgb rgb = CStencil::RGB_IDLE;
    if (stencil.Label()->IsStencilEditEnabled()) {
        if (stencil.IsSelected())
            rgb = CStencil::RGB_SELECTED;
        else if (stencil.IsMouseOver())
            rgb = CStencil::RGB_MOUSE_OVER;
    }
    QPen pen{QColor(rgb)};
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    return pen;
}
} // namespace

// ---------------------------------------------------------------- CStencilElement

CStencilElement::CStencilElement(CStencil* pOwner, EType eType) : m_pOwner(pOwner), m_eType(eType) {}

void CStencilElement::Reset()
{
    m_bMouseOver = false;
    m_bSelected = false;
    m_ptGrabOffset = QPointF(0.0, 0.0);
}

QPointF CStencilElement::PosRel() const
{
    return m_eType == eDESTINATION ? m_pOwner->GetData().ptDstPosRel : m_pOwner->GetData().ptSrcPosRel;
}

QPointF CStencilElement::Pos() const { return m_eType == eDESTINATION ? m_pOwner->DstPos() : m_pOwner->SrcPos(); }

float CStencilElement::Radius() const { return m_pOwner->Radius(); }

void CStencilElement::SetPosRel(QPointF const& pt)
{
    if (m_eType == eDESTINATION)
        m_pOwner->SetDstPosRel(pt);
    else
        m_pOwner->SetSrcPosRel(pt);
}

// A press away from the disc drops its selection, whichever button it was. Over the disc, a button
// other than the left one changes nothing.
void CStencilElement::OnMousePress(QPointF const& ptRel, bool bLeft)
{
    if (!m_bMouseOver) {
        m_bSelected = false;
        m_ptGrabOffset = QPointF(0.0, 0.0);
        return;
    }
    if (!bLeft)
        return;
    m_bSelected = true;
    // Remembers where inside the disc the grab happened, so the disc does not jump to the mouse.
    // Pressed at 0.52 on a centre of 0.50, the offset is 0.02; a move to 0.60 then puts the centre
    // at 0.58.
    m_ptGrabOffset = ptRel - PosRel();
}

bool CStencilElement::OnMouseMove(QPointF const& pt, QPointF const& ptRel, bool bPressed)
{
    CStencilLabel const* pLabel = m_pOwner->Label();
    // A destination reacts over the picture only; sources while they are shown.
    const bool bTest = (m_eType == eDESTINATION && pLabel->MousePosRel().IsHittingImage()) || pLabel->ShowSources() ||
                       m_pOwner->IsSelected();
    // Without the test the flag keeps its old value. CStencilLabel::HoverStep clears the flags
    // before it calls, so an untested disc then reads as not hovered.
    if (bTest)
        m_bMouseOver = Distance(pt, Pos()) <= Radius();
    // The drag does not depend on the hover test, so a fast move that leaves the disc's old circle
    // still carries the disc along.
    if (m_bSelected && bPressed)
        SetPosRel(ptRel - m_ptGrabOffset);
    return m_bMouseOver;
}

void CStencilElement::OnPaint(QPainter& painter) const
{
    painter.setPen(Pen());
    const QPointF ptCentre = Pos();
    const QPoint c(Helper::MathRound(float(ptCentre.x())), Helper::MathRound(float(ptCentre.y())));
    if (!m_pOwner->Label()->IsStencilEditEnabled()) {
        GUI::DrawShadowedCross(painter, QPointF(c), fCROSS_SIZE, 2);
        return;
    }
    const int r = Helper::MathRound(Radius());
    if (m_eType == eDESTINATION) {
        GUI::DrawShadowedEllipse(painter, c, r, 2);
        return;
    }
    // Dashed: eight arcs of 22 degrees, every 45 degrees.
    for (int k = 0; k < 8; ++k)
        GUI::DrawShadowedArc(painter, c, r, -11 + 45 * k, 22, 2);
    if (m_pOwner->GetData().bFindBestMatch)
        return;
    // A source placed by hand: four ticks from the corners of its square halfway in.
    const int h = Helper::MathRound(0.5f * float(r));
    // With r = 20, h is 10: the tick for sx = sy = -1 runs from 20 pixels left of and above the
    // centre to 10 pixels left of and above it.
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            GUI::DrawShadowedLine(painter, QLine(c.x() + sx * r, c.y() + sy * r, c.x() + sx * h, c.y() + sy * h), 2);
}

QPen CStencilElement::Pen() const { return StencilPen(*m_pOwner); }

// ---------------------------------------------------------------- CStencil

CStencil::CStencil(CStencilLabel* pLabel) : m_pLabel(pLabel)
{
    // Slot 0 is the destination and slot 1 the source throughout this class; these indices are one
    // less than the EType values.
    m_apElements[0] = new CStencilElement(this, CStencilElement::eDESTINATION);
    m_apElements[1] = new CStencilElement(this, CStencilElement::eSOURCE);
}

CStencil::~CStencil()
{
    delete m_apElements[0];
    delete m_apElements[1];
}

void CStencil::Reset()
{
    m_bValid = false;
    m_Data.Reset();
    m_apElements[0]->Reset();
    m_apElements[1]->Reset();
}

void CStencil::SetData(SStencilData const& data)
{
    // Hover and selection are left alone, so a search result can be stored in a selected stencil
    // without ending its selection.
    m_Data = data;
    m_bValid = true;
}

void CStencil::CopyData(CStencil const& other)
{
    // Copying an empty slot empties this one too, which the label uses when it closes the gap of a
    // deleted stencil.
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

void CStencil::Select(bool b)
{
    if (!m_bValid)
        return;
    // A stencil selected as a whole is represented by its destination disc. Deselecting clears
    // both discs, since a press may have selected the source.
    m_apElements[0]->SetSelected(b);
    m_apElements[1]->SetSelected(false);
}

bool CStencil::IsSelected() const
{
    return m_bValid && (m_apElements[0]->IsSelected() || m_apElements[1]->IsSelected());
}

bool CStencil::IsMouseOver() const
{
    return m_bValid && (m_apElements[0]->IsMouseOver() || m_apElements[1]->IsMouseOver());
}

int CStencil::MouseOverElement() const
{
    if (!m_bValid)
        return 0;
    if (m_apElements[1]->IsMouseOver())
        return CStencilElement::eSOURCE;
    if (m_apElements[0]->IsMouseOver())
        return CStencilElement::eDESTINATION;
    return 0;
}

void CStencil::ClrMouseOver()
{
    if (!m_bValid)
        return;
    m_apElements[0]->ClrMouseOver();
    m_apElements[1]->ClrMouseOver();
}

void CStencil::Move(QPoint const& d)
{
    if (!m_bValid)
        return;
    const QRectF image = m_pLabel->ImageRect();
    if (image.isEmpty())
        return;
    // 3 pixels to the right in a picture 6000 wide add 0.0005. The result may leave the picture
    // until Update limits it.
    m_Data.ptDstPosRel += QPointF(double(d.x()) / image.width(), double(d.y()) / image.height());
}

void CStencil::SetDstPosRel(QPointF const& pt) { m_Data.ptDstPosRel = pt; }

void CStencil::SetSrcPosRel(QPointF const& pt)
{
    m_Data.ptSrcPosRel = pt;
    m_Data.bFindBestMatch = false;
}

QPointF CStencil::DstPos() const { return m_pLabel->GetImagePos(m_Data.ptDstPosRel); }

QPointF CStencil::SrcPos() const { return m_pLabel->GetImagePos(m_Data.ptSrcPosRel); }

float CStencil::Radius() const { return m_pLabel->RadiusRelToRadius(m_Data.fRadiusRel); }

void CStencil::Update()
{
    if (!m_bValid)
        return;
    // The limits come from the label's picture rectangle, so its CalcParam has to run before this.
    const QRectF image = m_pLabel->ImageRect();
    const float W = std::max(float(image.width()), 1.0f);
    const float H = std::max(float(image.height()), 1.0f);
    const float r = Helper::MathClamp(m_Data.fRadiusRel, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX);
    m_Data.fRadiusRel = r;
    // The destination centre stays on a picture pixel.
    const float dx = Helper::MathClamp(float(m_Data.ptDstPosRel.x()), 0.0f, (W - 1.0f) / W);
    // For a height of 1000 the largest value is 0.999, the start of the last pixel row.
    const float dy = Helper::MathClamp(float(m_Data.ptDstPosRel.y()), 0.0f, (H - 1.0f) / H);
    // The source disc lies wholly inside the picture; the radius is relative to the shorter side.
    float rx = r;
    float ry = r;
    // Turns the radius into a fraction of each axis. In a picture of 3000 x 2000, r = 0.05 is 100
    // pixels, so ry stays 0.05 and rx becomes 0.0333.
    if (H > W)
        ry = r * W / H;
    else
        rx = r * H / W;
    // The radius was limited to 0.05 above and rx and ry are no larger than r, so the lower bound
    // stays below the upper one.
    const float sx = Helper::MathClamp(float(m_Data.ptSrcPosRel.x()), rx, 1.0f - rx);
    const float sy = Helper::MathClamp(float(m_Data.ptSrcPosRel.y()), ry, 1.0f - ry);
    m_Data.ptDstPosRel = QPointF(double(dx), double(dy));
    m_Data.ptSrcPosRel = QPointF(double(sx), double(sy));
}

bool CStencil::DetectCollision(CStencil const& other) const
{
    if (!m_bValid || !other.m_bValid)
        return false;
    // Measured in view pixels, because a relative step in x and one in y differ in length unless
    // the picture is square. The test is one-way: the reverse case needs a call with the stencils
    // exchanged.
    return Distance(SrcPos(), other.DstPos()) <= Radius() + other.Radius();
}

void CStencil::OnMousePress(QPointF const& ptRel, bool bLeft)
{
    if (!m_bValid)
        return;
    for (CStencilElement* pElement : m_apElements) {
        // Checked before each disc, so once the destination's press makes the label report a
        // selection, the source is not offered the same press.
        if (m_pLabel->IsSelected())
            break;
        pElement->OnMousePress(ptRel, bLeft);
    }
}

bool CStencil::OnMouseMove(QPointF const& pt, QPointF const& ptRel, bool bPressed)
{
    if (!m_bValid)
        return false;
    // Both calls are made before the results are combined; a plain || would skip the source
    // whenever the destination is hit.
    const bool bDst = m_apElements[0]->OnMouseMove(pt, ptRel, bPressed);
    const bool bSrc = m_apElements[1]->OnMouseMove(pt, ptRel, bPressed);
    return bDst || bSrc;
}

void CStencil::OnPaint(QPainter& painter) const
{
    if (!m_bValid)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_pLabel->ShowSources() || IsMouseOver() || IsSelected()) {
        const QPointF src = SrcPos();
        const QPointF dst = DstPos();
        QPointF from = src;
        QPointF to = dst;
        if (m_pLabel->IsStencilEditEnabled()) {
            // From the source disc's edge to the destination disc's edge.
            const float dist = Distance(src, dst);
            const float r = Radius();
            // Coinciding centres have no direction to divide out; the line then keeps its two
            // equal end points.
            if (dist > 0.0f) {
                const QPointF u = (dst - src) / double(dist);
                from = src + u * double(std::min(r, dist));
                // With dist = 100 and r = 20 the line runs from 20 to 80. With dist = 30 the inner
                // maximum keeps the end at 20, so overlapping discs shrink the line to a point
                // instead of reversing it.
                to = src + u * double(std::max(dist - r, std::min(r, dist)));
            }
        }
        painter.setPen(LinePen());
        GUI::DrawShadowedLine(painter, QLineF(from, to).toLine(), 2);
        m_apElements[1]->OnPaint(painter);
    }
    // Painted last, so the destination lies over the line and the source where they overlap.
    m_apElements[0]->OnPaint(painter);
}

QPen CStencil::LinePen() const { return StencilPen(*this); }

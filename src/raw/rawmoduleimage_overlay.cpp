// The grid over the preview and the horizon pick that turns a drawn line
// into a rotation value.
#include "GUI_Functions.h"
#include "ZT_Global.h"
#include "crawmodule.h"
#include "logcategories.h"
#include "rawmodulecontrol.h"
#include "rawmodulecontrols.h"
#include "rawmoduleimage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
const QColor kSHADOW(0x2E, 0x2E, 0x2E);
// Fixed width of the drawn span, 20 degrees to either side of its middle; it is not derived from
// the slider limits.
constexpr int kVALID_SPAN_DEGREES = 40;

// Callers have to check the result, which is null without a dialog.
CRawModuleControls* Controls(CRawModule* dialog) { return dialog ? dialog->GetControls() : nullptr; }
} // namespace

// Blends between a sixtieth and a fifth of the shorter side, each at least 3 pixels. Squaring the
// size gives finer control over narrow grids. A shorter side of 600 gives limits of 10 and 120; a
// relative size of 0.5 becomes 0.575, squared about 0.33, and the spacing is about 46.
int CRawModuleImage::GridSpacing(float fSizeRel) const
{
    const float size = Helper::MathLerp<float>(0.15f, 1.0f, fSizeRel);
    const QRect c = ContentsRect().toRect();
    const int m = std::min(c.width(), c.height());
    const int a = std::max(m / 60, 3);
    const int b = std::max(m / 5, 3);
    return Helper::MathLerp<int>(a, b, size * size);
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRect c = ContentsRect().toRect();
    CRawModuleControls* controls = Controls(m_pDialog);
    if (c.width() < 1 || c.height() < 1 || !controls || !controls->IsGridEnabled())
        return false;
    // Clip, opacity and composition mode must not carry over to the rotation drawing that can
    // follow in paintEvent.
    painter.save();
    const int spacing = GridSpacing(controls->GetGridSizeRel());
    painter.setClipRect(SafeContentsRect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(double(std::clamp(controls->GetGridOpacityRel(), 0.0f, 1.0f)));
    DrawCenter(painter, Qt::white);
    // The shadow is shifted by one pixel and drawn first, so that the white lines stay on top.
    DrawGrid(painter, kSHADOW, QPoint(1, 1), spacing);
    DrawGrid(painter, Qt::white, QPoint(0, 0), spacing);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawGrid(QPainter& painter, QColor const& color, QPoint const& offset, int iSpacing)
{
    const QRect c = ContentsRect().toRect();
    // A spacing of 0 would never move the lines along, and the loops below would not end.
    if (iSpacing < 1 || c.isEmpty())
        return;
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    const int cx = (c.left() + c.right()) / 2;
    const int cy = (c.top() + c.bottom()) / 2;
    // Starting half a spacing away puts the centre in the middle of a cell. With cx = 100 and a
    // spacing of 20, the lines fall on 90 and 110, then 70 and 130.
    const int half = iSpacing / 2;
    for (int dir : {-1, 1}) {
        for (int k = 0;; ++k) {
            const int x = cx + dir * (half + k * iSpacing);
            // The centre row lies inside the rectangle, so this tests x alone and ends the loop at
            // the edge.
            if (!c.contains(x, cy))
                break;
            painter.drawLine(QLine(x, c.top(), x, c.bottom()).translated(offset));
        }
        for (int k = 0;; ++k) {
            const int y = cy + dir * (half + k * iSpacing);
            if (!c.contains(cx, y))
                break;
            painter.drawLine(QLine(c.left(), y, c.right(), y).translated(offset));
        }
    }
}

void CRawModuleImage::DrawCenter(QPainter& painter, QColor const& color)
{
    // The cross marks the middle of the contents area and is shown only while the picture is not
    // zoomed in.
    if (!Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f))
        return;
    const QRect c = ContentsRect().toRect();
    const int cx = (c.left() + c.right()) / 2;
    const int cy = (c.top() + c.bottom()) / 2;
    painter.setPen(QPen(color, 1, Qt::DotLine));
    GUI::DrawShadowedLine(painter, QLine(c.left(), cy, c.right(), cy), 1);
    // Set again so that the second line does not depend on the pen the helper leaves behind.
    painter.setPen(QPen(color, 1, Qt::DotLine));
    GUI::DrawShadowedLine(painter, QLine(cx, c.top(), cx, c.bottom()), 1);
}

// ---------------------------------------------------------------- horizon

void CRawModuleImage::InitRotate()
{
    // The pick starts out waiting for its first point, whereas StopPickingRotate leaves 0.
    m_iRotateState = 1;
    m_iInitialRotate = 0;
    m_iPickedRotate = 0;
    m_iMaxRotate = 0;
    m_iRotateSide = 0;
    // Stays false until the mouse has moved, so a click without movement sets no rotation.
    m_bRotateInRange = false;
    m_RotateLine = QLineF();
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    zoInfo(lcRaw).noquote().nospace() << "CRawModuleImage::OnPickRotate: " << (bState ? 1 : 0);
    if (bState) {
        if (m_eMode == eMODE_NONE)
            StartPickingRotate();
    } else if (m_eMode == eMODE_PICK_ROTATE) {
        StopPickingRotate();
        RepaintUnderCursor();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    // Must come before the slider is read, because it clears the initial and the maximum rotation.
    InitRotate();
    m_eMode = eMODE_PICK_ROTATE;
    if (m_pDialog)
        m_pDialog->DisableControls(this);
    CRawModuleControls* controls = Controls(m_pDialog);
    const CRawModuleSlider* slider =
        controls ? controls->FindSlider(CRawModuleGroupData::eITEM_DISTORTION_ROTATE) : nullptr;
    if (slider) {
        m_iInitialRotate = slider->GetValue();
        // The smaller limit applies in both directions: -600 and 900 give 600. Without a slider
        // the maximum stays 0.
        m_iMaxRotate = std::min(std::abs(slider->GetDesc().iMinimum), std::abs(slider->GetDesc().iMaximum));
        zoInfo(lcRaw).noquote().nospace() << "CRawModuleImage::StartPickingRotate() -> Max rotate: +-" << m_iMaxRotate;
    }
}

void CRawModuleImage::StopPickingRotate()
{
    m_iRotateState = 0;
    m_eMode = eMODE_NONE;
    if (m_pDialog)
        m_pDialog->EnableControls();
}

// Called once for each end of the line. The first call stores the start and returns with the pick
// still running; the second sends the rotation if it is in range. That call, like one without a
// pixmap, then signals the end of the pick.
void CRawModuleImage::PickRotate(QPoint const& pos)
{
    const QPixmap pm = pixmap();
    if (!pm.isNull() && pm.width() > 0 && pm.height() > 0) {
        if (m_iRotateState == 1) {
            m_iRotateState = 2;
            m_RotateLine = QLineF(pos, pos);
            return;
        }
        if (m_iRotateState == 2) {
            m_iRotateState = 0;
            if (m_bRotateInRange)
                emit SigSetRotate(m_iPickedRotate);
            else
                zoInfo(lcRaw).noquote().nospace()
                    << "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.";
        }
    }
    emit SigPickRotate(false);
}

// Finds the rotation that brings the drawn line onto the nearest horizontal or vertical axis,
// added to the rotation already set. QLineF measures angles counter-clockwise from the right. From
// an initial 0, a line at 3 degrees has a correction of -180 and returns 180; drawn the other way,
// at 183 degrees, it returns 180 as well.
int CRawModuleImage::CalcRotate()
{
    const float a = float(m_RotateLine.angle());
    float axis = a;
    if (a >= 0.0f && a < 45.0f)
        axis = 0.0f;
    else if (a >= 45.0f && a < 135.0f)
        axis = 90.0f;
    else if (a >= 135.0f && a < 225.0f)
        axis = 180.0f;
    else if (a >= 225.0f && a < 315.0f)
        axis = 270.0f;
    else if (a >= 315.0f && a < 360.0f)
        axis = 360.0f;
    // Any other angle (not a number) gives no correction.
    const float correction = std::isnan(a) ? 0.0f : (axis - a) * 60.0f;

    // The side is chosen from the angle with the existing rotation added in degrees, unlike the
    // axis above, which uses the drawn angle alone.
    const float c = float(m_iInitialRotate) / 60.0f + (std::isnan(a) ? 0.0f : a);
    if (c < 45.0f || c >= 315.0f)
        m_iRotateSide = 0;
    else if (c < 135.0f)
        m_iRotateSide = 1;
    else if (c < 225.0f)
        m_iRotateSide = 2;
    else
        m_iRotateSide = 3;
    return m_iInitialRotate - Helper::MathRound(correction);
}

// Both limits are included, so a rotation equal to the maximum is accepted.
bool CRawModuleImage::IsRotateInRange(int iRotate) const { return std::abs(iRotate) <= m_iMaxRotate; }

void CRawModuleImage::DrawRotateLine(QPainter& painter)
{
    CRawModuleControls* controls = Controls(m_pDialog);
    if (!controls)
        return;
    painter.save();
    const int t = controls->GetRotateLineThickness();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Two pixels wider than the line itself, which leaves a dark rim of one pixel on either side.
    painter.setPen(QPen(kSHADOW, t + 2, Qt::SolidLine));
    painter.drawLine(m_RotateLine);
    painter.setPen(QPen(m_bRotateInRange ? QColor(Qt::white) : QColor(Qt::red), t, Qt::SolidLine));
    painter.drawLine(m_RotateLine);
    painter.restore();
}

void CRawModuleImage::DrawRotateValidSpan(QPainter& painter)
{
    CRawModuleControls* controls = Controls(m_pDialog);
    const double length = m_RotateLine.length();
    if (!controls || !controls->IsRotateValidSpanEnabled() || length < double(fMIN_ROTATE_VALID_SPAN_RADIUS))
        return;
    painter.save();
    // Grows by a fifth of the length beyond 50, so a line of 150 gives a radius of 70.
    const double r =
        double(fMIN_ROTATE_VALID_SPAN_RADIUS) + std::max(length - double(fMIN_ROTATE_VALID_SPAN_RADIUS), 0.0) * 0.2;
    const QRectF square(m_RotateLine.x1() - r, m_RotateLine.y1() - r, 2.0 * r, 2.0 * r);
    // The middle of the span is the line angle that results in rotation 0. With side 1 and an
    // initial 600 the span starts at 90 - 20 - 10 = 60 and its middle is 80; there CalcRotate
    // returns 600 - 600 = 0. The ends at 60 and 100 give -1200 and 1200.
    const int start = m_iRotateSide * 90 - kVALID_SPAN_DEGREES / 2 - Helper::MathRound(float(m_iInitialRotate) / 60.0f);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kSHADOW, 3, Qt::SolidLine));
    // drawPie takes sixteenths of a degree and counts counter-clockwise from the right, as QLineF
    // does.
    painter.drawPie(square, start * 16, kVALID_SPAN_DEGREES * 16);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawPie(square, start * 16, kVALID_SPAN_DEGREES * 16);
    painter.restore();
}

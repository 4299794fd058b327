/*
 * Turns mouse, wheel and shortcut input into zoom changes, pans and painter blocks, then emits
 * SigUpdate with the flag bits that Update reads. UpdateImage converts either the painter's result
 * or the source to a 32-bit picture, and CalcParam places that picture in the view. The rectangle
 * and scales CalcParam stores serve painting, hit tests and coordinate conversion alike, so it has
 * to run again after a change of picture, zoom or view size. Strokes, picks and fills open a block
 * in the painter on press and close it on release.
 */
#include "SePa_Image.h"
#include "logcategories.h"

#include "SePa_MainControls.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"
#include "cselectivepainter.h"

#include "GUI_Functions.h"
#include "cshortcuthelper.h"
#include "hdrcursor.h"
#include "image/VX_zoom.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// Zoom factors nearer to 1 than this count as the fitted view when OnDoubleClick chooses its
// direction.
constexpr float kFltEpsilon = 1.1920929e-6f;
// More than sqrt(8) pixels from the press: a pan in a draw mode hides the brush.
constexpr int kDragDistanceSq = 8;
} // namespace

CSePa_Image::CSePa_Image(CSelectivePainter* pPainter) : GUI::iCBaseLabel(pPainter), m_pSelectivePainter(pPainter)
{
    // Without tracking, moves with no button held would not arrive, and neither the brush nor the
    // hover pick could follow the mouse.
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

CSePa_Image::~CSePa_Image() = default;

// Goes back to the fitted, centred view with no gesture running. The value (-1, -1) marks a brush
// or press position as absent. The picture itself stays; Exit is what drops it.
void CSePa_Image::Reset()
{
    m_bPanning = m_bDragged = m_bShowingSource = false;
    m_fZoomFactor = m_fScale = m_fFitScale = 1.0f;
    m_pntBrush = m_pntLastPress = QPoint(-1, -1);
    m_pntPress = QPoint(0, 0);
    m_pntPanReference = QPointF(0, 0);
    m_pntZoomCenter = QPointF(0.5, 0.5);
    m_dRatioX = m_dRatioY = 1.0;
    m_PaintingRect = QRect();
    m_ZoomArea = Helper::CRectF(0, 0, 0, 0);
    ClearPartialRepaint();
}

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    // The image only refers to the buffer's pixels, so it goes before the memory does.
    m_DisplayImage = QImage();
    m_DisplayBuffer.Destroy();
}

void CSePa_Image::CreateShortcuts(CShortcutHelper* pShortcutHelper)
{
    if (!pShortcutHelper)
        return;
    struct SAction {
        const char* key;
        void (CSePa_Image::*slot)();
    };
    const SAction actions[] = {{"zoomIn", &CSePa_Image::OnZoomIn},
                               {"zoomOut", &CSePa_Image::OnZoomOut},
                               {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (SAction const& a : actions)
        if (QShortcut* s = pShortcutHelper->CreateShortcut(this, QString::fromLatin1(a.key)))
            connect(s, &QShortcut::activated, this, a.slot);
}

// ---------------------------------------------------------------- update and picture

void CSePa_Image::Update(quint32 uiFlags)
{
    // The flags are bits: 1 rebuilds the picture, 4 regenerates and commits the brush in draw
    // mode, 8 picks under the mouse in pick mode, 32 asks for a partial repaint. A mouse move in
    // draw mode sends 36, which is 4 and 32 together. The brush is generated first because
    // UpdatePartialRepaint reads it further down.
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    if (painter->IsDrawMode() && (uiFlags & 0x04)) {
        painter->GenerateBrush(Helper::CPoint(m_pntBrush), Helper::CPoint(GetImagePos(Helper::CPoint(m_pntBrush))));
        painter->CommitBrush();
    }
    if (painter->IsPickMode() && (uiFlags & 0x08))
        painter->Pick(Helper::CPoint(GetImagePos(Helper::CPoint(m_pntBrush))), true);
    if (uiFlags & 0x01)
        UpdateImage();
    UpdateCursor();
    UpdatePartialRepaint();
    const QRegion region = GetPartialRepaintRegion();
    // Bit 32 counts only while bit 1 is clear, since a rebuilt picture may differ anywhere. An
    // empty region also falls back to the full repaint.
    if ((uiFlags & 0x21) == 0x20 && !region.isEmpty())
        repaint(region);
    else
        repaint();
}

void CSePa_Image::UpdateImage()
{
    const Helper::SImageMetric source =
        m_bShowingSource ? m_pSelectivePainter->GetSourceImage() : m_pSelectivePainter->GetPainter()->GetDestImage();
    // An invalid metric leaves the previous picture and its geometry in place.
    if (!source.IsValid())
        return;
    const int w = source.size.width(), h = source.size.height();
    if (w < 1 || h < 1)
        throw Helper::CExceptionInvalidParameter();
    m_DisplayBuffer.tCreate(Helper::CSize(w, h));
    VX_UI_ConvertRGB48toARGB8888(w, h, source.buffer, m_DisplayBuffer.GetData());
    // This QImage constructor copies no pixels, so m_DisplayBuffer must stay allocated while the
    // image is in use. The row stride is 4 bytes a pixel: 1600 pixels take 6400 bytes.
    m_DisplayImage =
        QImage(reinterpret_cast<uchar*>(m_DisplayBuffer.GetData()), w, h, qsizetype(w) * 4, QImage::Format_RGB32);
    CalcParam();
}

// ---------------------------------------------------------------- geometry

float CSePa_Image::CalcProjectionScale(QSize const& size) const
{
    // Averages the two side ratios, which rounding can make slightly unequal. A 1600x1200 picture
    // shown at 800x600 gives 0.5; an empty size gives 1 and avoids dividing by zero.
    const QSize picture = m_DisplayImage.size();
    if (size.isEmpty() || picture.isEmpty())
        return 1.0f;
    return 0.5f * (float(size.width()) / float(picture.width()) + float(size.height()) / float(picture.height()));
}

// Derives the picture's place in the view from the zoom factor and centre, and may correct the
// centre on the way. All results are set to neutral values first, so each early return leaves an
// empty m_PaintingRect, which the drawing and hit-test methods take as nothing to show. The
// examples below use a view 800 wide, a fitted width of 600 and zoom factor 2.
void CSePa_Image::CalcParam()
{
    m_PaintingRect = QRect();
    m_dRatioX = m_dRatioY = 1.0;
    m_fScale = m_fFitScale = 1.0f;
    m_ZoomArea = Helper::CRectF(0, 0, 0, 0);
    const QRect c = iSafeContentsRect();
    // Written as a negated comparison so that a NaN factor is rejected too.
    if (c.isEmpty() || !(m_fZoomFactor > 0.0f) || m_DisplayImage.isNull() || m_DisplayImage.size().isEmpty())
        return;
    const QSize fit = Helper::MathAdjustAspect(c.size(), m_DisplayImage.size());
    if (fit.isEmpty())
        return;
    // View size over fitted size, 800 / 600 = 4/3 in the example; mouseMoveEvent uses it to turn
    // mouse travel into picture travel.
    m_dRatioX = double(float(c.width()) / float(fit.width()));
    m_dRatioY = double(float(c.height()) / float(fit.height()));
    const QSize zoomed(Helper::MathRound(m_fZoomFactor * float(fit.width())),
                       Helper::MathRound(m_fZoomFactor * float(fit.height())));
    // The free space is negative when the zoomed picture is larger than the view: 800 - 1200 =
    // -400.
    const int dx = c.width() - zoomed.width(), dy = c.height() - zoomed.height();
    const int aW = Helper::MathRound(-float(c.width()) / 2.0f), bW = Helper::MathRound(float(c.width()) / 2.0f);
    const int aH = Helper::MathRound(-float(c.height()) / 2.0f), bH = Helper::MathRound(float(c.height()) / 2.0f);
    const int loX = dx + aW, loY = dy + aH;
    // The picture never scrolls past its edges; a side smaller than the view stays centred.
    const auto clampCentre = [](double v, int free, int lo, int hi) {
        // With free space left over, 0.5 centres the side. Otherwise the limits are the centres at
        // which an edge of the picture meets the view's edge: with lo = -800, hi = 400 and free =
        // -400 they are 400/1200 and 800/1200, so the centre stays between 1/3 and 2/3.
        if (free >= 0)
            return 0.5;
        const double a = double(Helper::MathPos<int>(lo, hi, free)), b = double(Helper::MathPos<int>(lo, hi, 0));
        return std::clamp(v, std::min(a, b), std::max(a, b));
    };
    m_pntZoomCenter.setX(clampCentre(m_pntZoomCenter.x(), dx, loX, bW));
    m_pntZoomCenter.setY(clampCentre(m_pntZoomCenter.y(), dy, loY, bH));
    // A larger centre moves the picture left, hence the 1 - centre. A centre of 0.5 gives the
    // middle of -800 and 400, an offset of -200, and 1/3 gives 0, the left edge flush with the
    // view.
    const int offX = Helper::MathLerp<int>(loX, bW, float(1.0 - m_pntZoomCenter.x()));
    const int offY = Helper::MathLerp<int>(loY, bH, float(1.0 - m_pntZoomCenter.y()));
    const QRect painting(c.left() + offX, c.top() + offY, zoomed.width(), zoomed.height());
    if (painting.isEmpty())
        return;
    m_PaintingRect = painting;
    m_fScale = CalcProjectionScale(zoomed);
    m_fFitScale = CalcProjectionScale(fit);
    // The visible part as fractions of the picture. An offset of -200 on 1200 pixels starts at 1/6
    // and is 800/1200 = 2/3 wide; a side with free space starts at 0 and has length 1.
    m_ZoomArea = Helper::CRectF(offX < 0 ? double(-offX) / zoomed.width() : 0.0,
                                offY < 0 ? double(-offY) / zoomed.height() : 0.0,
                                double(c.width() - 2 * std::max(offX, 0)) / zoomed.width(),
                                double(c.height() - 2 * std::max(offY, 0)) / zoomed.height());
}

void CSePa_Image::SetZoomParam(QPointF const& centre, float fFactor)
{
    m_pntZoomCenter = centre;
    // GetZoomFactorMax returns 0 without a picture; the inner max keeps the upper bound from
    // falling below the lower one, which std::clamp requires.
    m_fZoomFactor = std::clamp(fFactor, fZOOM_FACTOR_MIN, std::max(fZOOM_FACTOR_MIN, GetZoomFactorMax()));
    CalcParam();
    // Sent after CalcParam, so listeners get the area that belongs to the corrected centre.
    emit SigSetZoomAera(m_ZoomArea);
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    // Zooming puts another picture pixel under a resting mouse, so the brush or the hover pick has
    // to be worked out again.
    emit SigUpdate(painter->IsDrawMode() ? 4u : painter->IsPickMode() ? 8u : 0u);
}

void CSePa_Image::SetZoom(QPointF const& centre, float fSize) { SetZoomParam(centre, SizeToZoomFactor(fSize)); }

float CSePa_Image::SizeToZoomFactor(float fSize) const
{
    const QRect c = iContentsRect();
    const QSize p = m_DisplayImage.size();
    if (c.isEmpty() || p.isEmpty())
        return fZOOM_FACTOR_MIN;
    // fSize is in screen pixels per picture pixel. The side with the larger ratio limits the fit
    // and so decides: a 1600x1200 picture in an 800x600 view needs factor 2 for size 1.
    return std::max(
        {float(p.width()) / float(c.width()) * fSize, float(p.height()) / float(c.height()) * fSize, fZOOM_FACTOR_MIN});
}

float CSePa_Image::GetZoomFactorMax() const
{
    const QRect c = iContentsRect();
    const QSize p = m_DisplayImage.size();
    if (c.isEmpty() || p.isEmpty())
        return 0.0f;
    // Lets a picture pixel grow to fZOOM_SIZE_MAX screen pixels: 1600 pixels in a view of 800
    // allow factor 20. A tiny picture still gets 1, the fitted view.
    return std::max({float(p.width()) / float(c.width()) * fZOOM_SIZE_MAX,
                     float(p.height()) / float(c.height()) * fZOOM_SIZE_MAX, 1.0f});
}

bool CSePa_Image::Is1To1Zoom() const
{
    return Helper::MathIsEqualFlt(m_fZoomFactor, SizeToZoomFactor(fZOOM_SIZE_1TO1));
}

float CSePa_Image::GetZoomStrengthRel() const
{
    // The position is logarithmic, so each wheel step moves it by the same amount. With a maximum
    // of 20 there are about 31.4 steps of 1.1, and factor 4.47 lies at 0.5. A maximum of 1 leaves
    // no range to divide by and yields 0.
    const float max = GetZoomFactorMax();
    if (max <= 1.0f)
        return 0.0f;
    return Helper::MathPos<float>(0.0f, Helper::MathLogB(fZOOM_DELTA, max),
                                  Helper::MathLogB(fZOOM_DELTA, m_fZoomFactor));
}

void CSePa_Image::SetZoomStrengthRel(float fStrengthRel)
{
    // Inverse of GetZoomStrengthRel: 0.5 with a maximum of 20 gives 1.1 to the power of 15.7,
    // about 4.47. Values outside 0 to 1 end at the limits.
    const float max = GetZoomFactorMax();
    const float logMax = max > 1.0f ? Helper::MathLogB(fZOOM_DELTA, max) : 0.0f;
    const float exponent = std::clamp(fStrengthRel * logMax, 0.0f, logMax);
    SetZoomParam(m_pntZoomCenter, std::pow(fZOOM_DELTA, exponent));
}

// ---------------------------------------------------------------- coordinates

QRect CSePa_Image::iPaintingRect() const
{
    // m_PaintingRect can reach far beyond the view when zoomed in; this is the part the user can
    // see and hit.
    const QRect safe = iSafeContentsRect();
    if (m_PaintingRect.isEmpty() || safe.isEmpty())
        return QRect();
    return m_PaintingRect.intersected(safe);
}

QPointF CSePa_Image::GetImagePosRel(Helper::CPoint const& pos) const
{
    const QRect c = iContentsRect();
    // (-1, -1) stands for no position, and IsOnImage rejects it.
    if (pos.x() < 0 || pos.y() < 0 || m_PaintingRect.isEmpty() || c.isEmpty())
        return QPointF(-1, -1);
    const QPointF rel = iMousePosToRel(pos);
    const QRect& r = m_PaintingRect;
    // Shifts the view position so that it counts from the picture's left edge. With that edge at
    // -200, the view's left border is 200 pixels in, and 200/1200 = 1/6. Results below 0 or from 1
    // up lie beside the picture.
    const int ix = Helper::MathLerp<int>(-r.left(), -r.left() + c.width() - 1, float(rel.x()));
    const int iy = Helper::MathLerp<int>(-r.top(), -r.top() + c.height() - 1, float(rel.y()));
    return QPointF(double(ix) / r.width(), double(iy) / r.height());
}

QPoint CSePa_Image::GetImagePos(Helper::CPoint const& pos) const
{
    const QSize p = m_DisplayImage.size();
    if (pos.x() < 0 || pos.y() < 0 || p.isEmpty())
        return QPoint(-1, -1);
    const QPointF rel = GetImagePosRel(pos);
    // Rounding can reach the width itself, 99.9 becoming 100 in a picture 100 wide, and the clamp
    // brings it back to the last pixel, 99. Positions beside the picture land on its nearest edge.
    return QPoint(std::clamp(Helper::MathRound(float(p.width() * rel.x())), 0, p.width() - 1),
                  std::clamp(Helper::MathRound(float(p.height() * rel.y())), 0, p.height() - 1));
}

// The upper bound is exclusive: 1 would be the first pixel past the edge.
bool CSePa_Image::IsOnImage(QPointF const& rel) { return rel.x() >= 0 && rel.x() < 1 && rel.y() >= 0 && rel.y() < 1; }

void CSePa_Image::SetBrushPosition(Helper::CPoint const& pos)
{
    // Clearing the last press here means that after any movement the next press counts as new,
    // even at the old spot.
    m_pntBrush = m_pntLastPress = QPoint(-1, -1);
    const QRect r = iPaintingRect();
    const bool stroke = m_pSelectivePainter->GetPainter()->GetBlock() == CSePa_Painter::eBLOCK_DRAW;
    if (r.isEmpty() || (!stroke && !r.contains(pos)))
        return;
    // A stroke in progress follows the picture's edge when the mouse leaves it.
    m_pntBrush = QPoint(std::clamp(pos.x(), r.left(), r.right()), std::clamp(pos.y(), r.top(), r.bottom()));
}

// ---------------------------------------------------------------- zoom slots

void CSePa_Image::OnZoomIn()
{
    if (isVisible())
        OnWheel(1);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible())
        OnWheel(-1);
}

void CSePa_Image::OnWheel(int iDelta)
{
    if (!isVisible())
        return;
    // Only the sign of the delta matters: one call is one step of 1.1, however far the wheel
    // turned.
    SetZoomParam(m_pntZoomCenter, iDelta >= 0 ? m_fZoomFactor * fZOOM_DELTA : m_fZoomFactor * (1.0f / fZOOM_DELTA));
}

void CSePa_Image::OnZoomMin() { SetZoomParam(m_pntZoomCenter, 1.0f); }

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoom(IsOnImage(m_pntZoomCenter) ? m_pntZoomCenter : QPointF(0.5, 0.5), fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnSetZoomCenter(QPointF const& rfPntCenterRel)
{
    if (isVisible())
        SetZoomParam(rfPntCenterRel, m_fZoomFactor);
}

void CSePa_Image::OnDoubleClick(QPointF const& rfPntImageRel)
{
    if (!isVisible())
        return;
    // Toggles between two views: from any enlarged view back to the fitted one, and from the
    // fitted one to 1:1 around the clicked point. A click beside the picture does not zoom in.
    if (std::fabs(m_fZoomFactor - 1.0f) >= kFltEpsilon)
        SetZoomParam(m_pntZoomCenter, 1.0f);
    else if (IsOnImage(rfPntImageRel))
        SetZoom(rfPntImageRel, fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnShowOnMaskControls() { SetOnMaskControlsVisible(true); }

void CSePa_Image::OnHideOnMaskControls() { SetOnMaskControlsVisible(false); }

void CSePa_Image::SetOnMaskControlsVisible(bool bVisible)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Image::SetOnMaskControlsVisible(): " << (bVisible ? 1 : 0);
}

// ---------------------------------------------------------------- mouse

void CSePa_Image::StartPan(QPoint const& pos)
{
    // The reference is kept relative to the view, and each move replaces it, so a pan adds up
    // small differences instead of measuring from the press.
    m_pntPress = pos;
    m_pntPanReference = iMousePosToRel(pos);
    m_bPanning = true;
}

void CSePa_Image::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Another button pressed during a pan changes nothing here; it is only passed on to the base
    // class.
    if (!m_bPanning) {
        CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
        const bool left = GUI::IsActionButton(e->button()), right = GUI::IsContextButton(e->button());
        if (!iPaintingRect().contains(p) || (!left && !right)) {
            m_pntLastPress = p;
            emit SigUpdate(0);
        } else if (left) {
            // A second press on the same point without a move between starts no further pick, mask
            // pick or fill. Drawing does not check this, so repeated clicks each commit the brush.
            const bool repeated = p == m_pntLastPress;
            if (painter->IsDrawMode()) {
                painter->BeginDrawBlock();
                painter->CommitBrush(); // a click without movement paints one dab
            } else if (painter->IsPickMode()) {
                if (!repeated)
                    painter->BeginPickBlock();
            } else if (painter->IsPickMaskMode()) {
                if (!repeated)
                    painter->BeginPickMaskBlock();
            } else if (painter->IsFillMode()) {
                if (!repeated)
                    painter->BeginFillBlock();
            } else {
                StartPan(p);
            }
            m_pntLastPress = p;
            emit SigUpdate(0);
        } else {
            // Set before the signal, because UpdateImage reads it when bit 1 asks for the rebuild.
            m_bShowingSource = true;
            StartPan(p);
            m_pntLastPress = p;
            emit SigUpdate(1);
        }
    }
    GUI::iCBaseLabel::mousePressEvent(e);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // Comes first: the brush and pick updates signalled below work from m_pntBrush.
    SetBrushPosition(Helper::CPoint(p));
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    if (!m_bPanning) {
        if (painter->IsDrawMode())
            emit SigUpdate(36);
        else if (painter->IsPickMode())
            emit SigUpdate(8);
        else if (painter->IsPickMaskMode() || painter->IsFillMode())
            emit SigUpdate(0);
    } else if (m_fZoomFactor > 0.0f) {
        // In draw mode a right-button pan keeps showing the brush until the hand has clearly
        // moved: an offset of (2, 2) gives 8 and is not enough, (3, 0) gives 9 and is.
        if (painter->IsDrawMode() && !m_bDragged) {
            const QPoint d = p - m_pntPress;
            if (d.x() * d.x() + d.y() * d.y() > kDragDistanceSq)
                m_bDragged = true;
        }
        const QPointF rel = iMousePosToRel(p);
        const QPointF delta = rel - m_pntPanReference;
        m_pntPanReference = rel;
        // The subtraction makes the picture follow the mouse. A move of 0.1 across a view 800 wide
        // is 80 pixels; 0.1 * 4/3 / 2 = 0.0667, which is 80 of the 1200 zoomed pixels.
        SetZoomParam(QPointF(m_pntZoomCenter.x() - delta.x() * m_dRatioX / m_fZoomFactor,
                             m_pntZoomCenter.y() - delta.y() * m_dRatioY / m_fZoomFactor),
                     m_fZoomFactor);
    }
    GUI::iCBaseLabel::mouseMoveEvent(e);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    quint32 flags = 0;
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    const int block = painter->GetBlock();
    const bool inside = iPaintingRect().contains(p);
    // Checked first, so a release that ends a pan does not touch the painter's blocks. Bit 4 then
    // regenerates the brush for the shifted picture.
    if (m_bPanning) {
        m_bPanning = m_bDragged = false;
        flags = 4;
    } else if (painter->IsDrawMode()) {
        if (block == CSePa_Painter::eBLOCK_DRAW && painter->EndDrawBlock())
            flags = 1;
    } else if (painter->IsPickMode() && block == CSePa_Painter::eBLOCK_PICK) {
        // A release beside the picture hands over no position but still closes the block, so none
        // stays open. The picture is rebuilt only when the painter's End call returns true.
        if (inside)
            painter->Pick(Helper::CPoint(GetImagePos(Helper::CPoint(p))), false);
        if (painter->EndPickBlock())
            flags = 1;
    } else if (painter->IsPickMaskMode() && block == CSePa_Painter::eBLOCK_PICK_MASK) {
        if (inside)
            painter->PickMask(Helper::CPoint(GetImagePos(Helper::CPoint(p))));
        if (painter->EndPickMaskBlock())
            flags = 1;
    } else if (painter->IsFillMode() && block == CSePa_Painter::eBLOCK_FILL) {
        if (inside)
            painter->Fill(Helper::CPoint(GetImagePos(Helper::CPoint(p))));
        if (painter->EndFillBlock())
            flags = 1;
    }
    if (m_bShowingSource) {
        m_bShowingSource = false;
        // Added to the other bits, so a right-button pan ends with 5: the brush is renewed and the
        // painter's result replaces the source.
        flags |= 1;
    }
    emit SigUpdate(flags);
    GUI::iCBaseLabel::mouseReleaseEvent(e);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* e)
{
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    const bool right = GUI::IsContextButton(e->button());
    const bool left = GUI::IsActionButton(e->button());
    // Where the left button paints or picks, only the right one zooms.
    const bool counted =
        (painter->IsDrawMode() || painter->IsPickMode() || painter->IsPickMaskMode()) ? right : (left || right);
    if (counted)
        OnDoubleClick(GetImagePosRel(Helper::CPoint(e->position().toPoint())));
    GUI::iCBaseLabel::mouseDoubleClickEvent(e);
}

void CSePa_Image::wheelEvent(QWheelEvent* e)
{
    // Needed before the zoom, whose update signal regenerates the brush from this position.
    SetBrushPosition(Helper::CPoint(e->position().toPoint()));
    OnWheel(e->angleDelta().y());
    // Accepting the event keeps it from travelling on to a parent that might scroll.
    e->accept();
}

void CSePa_Image::enterEvent(QEnterEvent* e)
{
    OnShowOnMaskControls();
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(e);
}

void CSePa_Image::leaveEvent(QEvent* e)
{
    OnHideOnMaskControls();
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    if (painter->IsPickMode())
        m_pSelectivePainter->GetMaskContainer()->ClearOverlayMask();
    quint32 flag = 0;
    // A running stroke keeps its brush position, since moves outside the picture still extend it
    // along the edge.
    if (painter->GetBlock() != CSePa_Painter::eBLOCK_DRAW) {
        m_pntBrush = m_pntLastPress = QPoint(-1, -1);
        flag = 4;
    }
    emit SigUpdate(flag);
    // Override cursors apply to the whole application, so the tool cursor would otherwise stay on
    // over other widgets.
    QApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::leaveEvent(e);
}

void CSePa_Image::hideEvent(QHideEvent* e)
{
    QApplication::restoreOverrideCursor();
    GUI::iCBaseLabel::hideEvent(e);
}

// ---------------------------------------------------------------- cursor and repaint

void CSePa_Image::UpdateCursor()
{
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    const bool tool = painter->IsPickMode() || painter->IsPickMaskMode() || painter->IsFillMode();
    // Asks for the global mouse position because updates also come from sources that carry no
    // mouse event, such as shortcuts.
    if (tool && iPaintingRect().contains(mapFromGlobal(QCursor::pos()))) {
        SetCursor(painter->IsFillMode() ? HDRCursor::Fill : HDRCursor::Pipette);
        return;
    }
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void CSePa_Image::SetCursor(QCursor const& cursor)
{
    // Changes an existing override instead of stacking a second one, so the single restore in
    // UpdateCursor, leaveEvent or hideEvent is enough. Bitmap cursors share one shape value, hence
    // the pixmap keys in the comparison.
    QCursor* current = QApplication::overrideCursor();
    if (!current)
        QApplication::setOverrideCursor(cursor);
    else if (current->shape() != cursor.shape() || current->pixmap().cacheKey() != cursor.pixmap().cacheKey())
        QApplication::changeOverrideCursor(cursor);
}

void CSePa_Image::UpdatePartialRepaint()
{
    CSePa_Painter* painter = m_pSelectivePainter->GetPainter();
    SSePa_Brush const& brush = painter->GetBrush();
    if (!painter->IsDrawMode() || !brush.IsValid()) {
        ClearPartialRepaint();
        return;
    }
    // The brush size is in picture pixels and gets a margin of 40 before scaling. Size 60 at scale
    // 0.5 gives a square of 50 whose corner lies 25 left of and above the brush.
    const float d = float(brush.iSize) + 40.0f;
    const int a = Helper::MathRound(d * m_fScale), b = Helper::MathRound(0.5f * d * m_fScale);
    // The old square is kept for one more repaint, so that the brush drawn there is wiped when it
    // moves on.
    m_RepaintPrevious = m_RepaintCurrent;
    m_RepaintCurrent = QRect(brush.pntFrom.x() - b, brush.pntFrom.y() - b, a, a);
}

void CSePa_Image::ClearPartialRepaint()
{
    m_RepaintPrevious = QRect();
    m_RepaintCurrent = QRect();
}

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion region;
    // Two extra pixels on every side leave room for rounding and smoothed edges.
    for (QRect const& r : {m_RepaintPrevious, m_RepaintCurrent})
        if (!r.isEmpty())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

// ---------------------------------------------------------------- painting

void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (iContentsRect().isEmpty())
        return;
    QPainter painter(this);
    DrawImage(painter);
    // The brush goes on top of picture and masks, and is left out while a pan in draw mode is
    // under way.
    if (m_pSelectivePainter->GetPainter()->IsDrawMode() && !m_bDragged)
        DrawBrush(painter);
}

void CSePa_Image::DrawImage(QPainter& painter)
{
    const QRect safe = iSafeContentsRect();
    if (m_PaintingRect.isEmpty() || safe.isEmpty() || m_DisplayImage.isNull())
        return;
    painter.save();
    painter.setClipRect(safe);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(m_PaintingRect, m_DisplayImage);
    CSePa_MaskContainer* masks = m_pSelectivePainter->GetMaskContainer();
    QImage const& mask = masks->GetSelectedMaskImage();
    // A mask of another size than the picture is skipped, because stretching it into the same
    // rectangle would misplace it.
    if (!mask.isNull() && mask.size() == m_DisplayImage.size()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(double(m_pSelectivePainter->GetMaskDisplayControls()->GetMaskOpacity()));
        painter.drawImage(m_PaintingRect, mask);
    }
    // The overlay lies above the selected mask and ignores the opacity control.
    if (m_pSelectivePainter->GetPainter()->IsPickMode()) {
        QImage const& overlay = masks->GetOverlayMaskImage();
        if (!overlay.isNull() && overlay.size() == m_DisplayImage.size()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(1.0);
            painter.drawImage(m_PaintingRect, overlay);
        }
    }
    painter.restore();
}

void CSePa_Image::DrawBrush(QPainter& painter)
{
    SSePa_Brush const& brush = m_pSelectivePainter->GetPainter()->GetBrush();
    const QRect clip = iPaintingRect();
    if (m_PaintingRect.isEmpty() || clip.isEmpty() || m_DisplayImage.isNull() || !brush.IsValid())
        return;
    const float s = m_fScale;
    const int x = brush.pntFrom.x(), y = brush.pntFrom.y();
    // The cursor image covers 1024 picture pixels whatever the brush size: at scale 0.5 it is
    // drawn 512 wide, starting 256 before the brush point. The circle below follows iSize instead,
    // with radius 15 for size 60.
    const int side = Helper::MathRound(1024.0f * s), half = Helper::MathRound(0.5f * 1024.0f * s);
    const int r = Helper::MathRound(float(brush.iSize) * 0.5f * s);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(clip);
    painter.setPen(QColor(210, 210, 210, 255));
    painter.setBrush(QColor(0x2E, 0x2E, 0x2E));
    // Applies to outline and filling alike, so the picture shows through the circle.
    painter.setOpacity(0.25);
    painter.drawEllipse(QRect(x - r, y - r, 2 * r, 2 * r));
    painter.setOpacity(1.0);
    painter.drawImage(QRect(x - half, y - half, side, side), brush.imgCursor);
    painter.setClipping(false);
    painter.restore();
}

/*
 * Shows the picture with zoom and pan and edits the stencils on it. CalcParam turns the zoom
 * factor and zoom centre into m_rectDisplay, which conversions, hit tests and painting read, so it
 * has to run after a change of either. Mouse handlers store the position, change hover, selection
 * or panning and emit SigUpdate. After a stencil is added, moved or released, UpdateStencilData
 * searches its source again and does the same for stencils whose source it now covers. Valid slots
 * stay packed from 0, so a slot number is also an index into the raw arrays.
 */
#include "cstencillabel.h"

#include "GUI_Functions.h"
#include "VX_calc_mask.h"
#include "ZT_Global.h"
#include "cstencilpainter.h"
#include "hdroptionswindow.h"
#include "hdrprogresswindow.h"

#include <QCursor>
#include <QEnterEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

namespace
{
// The wait before a single search shows the progress window, by the options' display mode.
unsigned int SearchProgressDelay()
{
    switch (HDROptionsWindow::ProgressDisplayMode()) {
    case 3:
        return 0;
    case 2:
        return 1000;
    default:
        return 500;
    }
}
} // namespace

CStencilLabel::CStencilLabel(CStencilPainter* pPainter) : GUI::CBaseLabel(pPainter), m_pPainter(pPainter)
{
    for (CStencil*& pStencil : m_apStencils) {
        pStencil = new CStencil(this);
        pStencil->Reset();
    }
    // Without tracking, Qt sends moves only while a button is held, and a press needs the hover
    // marks that earlier moves set.
    setMouseTracking(true);
    SetBorderSize(fBORDER_SIZE);
    Reset();
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil* pStencil : m_apStencils)
        delete pStencil;
}

// Without a painter this is an invalid QSize, whose isEmpty() is true, so callers take their path
// for no picture.
QSize CStencilLabel::PictureSize() const { return m_pPainter ? m_pPainter->GetImageSize() : QSize(); }

// ---------------------------------------------------------------- view

void CStencilLabel::Reset()
{
    // Only the view and mouse state go back to the start; the stencils stay until Clear. With the
    // rectangles empty, the conversions give their fallback values until CalcParam runs.
    m_fZoomFactor = 1.0f;
    m_bPanning = false;
    m_bMouseInside = false;
    m_ptZoomCenter = QPointF(0.5, 0.5);
    m_dPanRatioX = 1.0;
    m_dPanRatioY = 1.0;
    m_ptMouse = QPointF(0.0, 0.0);
    m_ptPanAnchor = QPointF(0.0, 0.0);
    m_rectImage = QRectF();
    m_rectDisplay = QRectF();
    m_dCenterMinX = m_dCenterMinY = m_dCenterSpanX = m_dCenterSpanY = 0.0;
    m_MousePosRel.Reset();
    m_RawData.Reset();
}

void CStencilLabel::CalcParam()
{
    // Cleared first, so an early return leaves m_rectDisplay empty, which the conversions and
    // paintEvent take as having no view.
    m_rectImage = QRectF();
    m_rectDisplay = QRectF();
    m_dCenterMinX = m_dCenterMinY = m_dCenterSpanX = m_dCenterSpanY = 0.0;
    const QRectF C = SafeContentsRect();
    const QSize picture = PictureSize();
    if (C.isEmpty() || picture.isEmpty() || m_fZoomFactor <= 0.0f)
        return;
    m_rectImage = QRectF(0.0, 0.0, picture.width(), picture.height());
    const QSizeF fit = Helper::MathAdjustAspect(C.size(), QSizeF(picture));
    if (fit.isEmpty())
        return;
    // How much larger the view is than the fitted picture on each axis. Panning uses this to turn
    // a share of the view into a share of the picture.
    m_dPanRatioX = C.width() / fit.width();
    m_dPanRatioY = C.height() / fit.height();
    const double Dw = fit.width() * double(m_fZoomFactor);
    const double Dh = fit.height() * double(m_fZoomFactor);
    // A picture larger than the view always covers it; a smaller one is centred.
    auto centre = [](double dC, double dD, double& dCentre, double& dMin, double& dSpan) {
        // h is half the share of the picture that fits in the view. A view of 800 and a picture of
        // 1600 give h = 0.25, so the centre is held within 0.25..0.75 with a span of 0.5. At 0.25
        // the picture's left edge just meets the view's.
        if (dC - dD < 0.0) {
            const float h = float(0.5 * dC / dD);
            dCentre = double(Helper::MathClamp(float(dCentre), h, 1.0f - h));
            dMin = h;
            dSpan = 1.0 - 2.0 * double(h);
        } else {
            dCentre = 0.5;
            dMin = 0.5;
            dSpan = 0.0;
        }
    };
    double cx = m_ptZoomCenter.x();
    double cy = m_ptZoomCenter.y();
    centre(C.width(), Dw, cx, m_dCenterMinX, m_dCenterSpanX);
    centre(C.height(), Dh, cy, m_dCenterMinY, m_dCenterSpanY);
    // The limited centre is stored back, so dragging on past an edge does not pile up travel that
    // would have to be undone first.
    m_ptZoomCenter = QPointF(cx, cy);
    // Puts the picture point named by the zoom centre in the middle of the view.
    m_rectDisplay = QRectF(C.x() + 0.5 * C.width() - cx * Dw, C.y() + 0.5 * C.height() - cy * Dh, Dw, Dh);
}

void CStencilLabel::Update()
{
    // Has to come first, because the stencils take their limits from the picture rectangle set
    // here. The update() at the end is QWidget's and only queues a repaint.
    CalcParam();
    for (CStencil* pStencil : m_apStencils)
        pStencil->Update();
    update();
}

QPointF CStencilLabel::GetImagePos(QPointF const& ptRel) const
{
    if (m_rectDisplay.isEmpty())
        return QPointF(0.0, 0.0);
    return QPointF(float(m_rectDisplay.x() + ptRel.x() * m_rectDisplay.width()),
                   float(m_rectDisplay.y() + ptRel.y() * m_rectDisplay.height()));
}

CImagePosRel CStencilLabel::GetImagePosRel(QPointF const& pt) const
{
    CImagePosRel pos;
    if (SafeContentsRect().isEmpty() || m_rectDisplay.isEmpty()) {
        // This lies beside the picture, so IsHittingImage fails and a press does not add a stencil
        // or start panning.
        pos = QPointF(-1.0, -1.0);
        return pos;
    }
    const QRectF contents = ContentsRect();
    const QPointF m = MousePosToRel(pt);
    pos = QPointF((m.x() * contents.width() - m_rectDisplay.x()) / m_rectDisplay.width(),
                  (m.y() * contents.height() - m_rectDisplay.y()) / m_rectDisplay.height());
    return pos;
}

float CStencilLabel::RadiusRelToRadius(float fRadiusRel) const
{
    if (m_rectDisplay.isEmpty())
        return 0.0f;
    // In a picture shown at 800 x 600 a relative radius of 0.025 is 15 pixels.
    return fRadiusRel * float(std::min(m_rectDisplay.width(), m_rectDisplay.height()));
}

bool CStencilLabel::IsStencilEditEnabled() const
{
    // Depends on the view alone, not on the stencils present: the smallest allowed radius is
    // tested, which is 9 pixels when the shorter side is shown at 1000.
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

float CStencilLabel::GetZoomFactorMax() const
{
    const QRectF C = SafeContentsRect();
    const QSize picture = PictureSize();
    if (C.isEmpty() || picture.isEmpty())
        return 1.0f;
    // Zoom 1 is the fitted picture, so the limit grows with the picture's size against the view:
    // 4000 x 3000 in a view of 1000 x 1000 gives 4 * fZOOM_MAX. The 1 keeps the clamp range in
    // SetZoomFactor valid for small pictures.
    return std::max(
        {float(picture.width() / C.width()) * fZOOM_MAX, float(picture.height() / C.height()) * fZOOM_MAX, 1.0f});
}

// m_rectDisplay still belongs to the old factor until CalcParam runs. Zoom sees to that itself;
// other callers have to arrange it.
void CStencilLabel::SetZoomFactor(float fZoom) { m_fZoomFactor = Helper::MathClamp(fZoom, 1.0f, GetZoomFactorMax()); }

void CStencilLabel::Zoom(float fFactor)
{
    if (SafeContentsRect().isEmpty() || m_rectImage.isEmpty())
        return;
    SetZoomFactor(fFactor * m_fZoomFactor);
    CalcParam();
}

float CStencilLabel::CalcEnableZoomFactor() const
{
    const QRectF C = SafeContentsRect();
    const QSize picture = PictureSize();
    if (C.isEmpty() || picture.isEmpty())
        return 1.0f;
    const QSizeF fit = Helper::MathAdjustAspect(C.size(), QSizeF(picture));
    const float fMin = float(std::min(fit.width(), fit.height()));
    if (!(fMin > 0.0f))
        return 1.0f;
    // The zoom at which the smallest stencil reaches the editing radius.
    return std::max((fRADIUS_MIN / SStencilData::fRADIUS_REL_MIN) / fMin, 1.0f);
}

void CStencilLabel::SetInitialZoom()
{
    const float e = CalcEnableZoomFactor();
    SetZoomFactor(e > 1.0f ? e * fZOOM_DELTA : 1.0f);
}

float CStencilLabel::GetZoomStrengthRel() const
{
    const float fMax = GetZoomFactorMax();
    if (!(fMax > 1.0f))
        return 0.0f;
    // Logarithmic, so equal steps in strength multiply the zoom by equal factors: with a maximum
    // of 16, zoom 4 reads as 0.5. The check above keeps log(1) = 0 out of the divisor.
    return Helper::MathClamp(std::log(m_fZoomFactor) / std::log(fMax), 0.0f, 1.0f);
}

void CStencilLabel::SetZoomStrengthRel(float fStrength)
{
    const float s = Helper::MathClamp(fStrength, 0.0f, 1.0f);
    // The inverse of GetZoomStrengthRel: the base cancels out and leaves the maximum raised to s.
    // With a maximum of 16, 0.5 gives 4 and 0 gives 1.
    SetZoomFactor(std::pow(fZOOM_DELTA, s * Helper::MathLogB(fZOOM_DELTA, GetZoomFactorMax())));
}

QRectF CStencilLabel::GetZoomRect() const
{
    const QRectF C = SafeContentsRect();
    const QRectF& D = m_rectDisplay;
    if (C.isEmpty() || D.isEmpty())
        return QRectF(0.0, 0.0, 0.0, 0.0);
    double x, y, w, h;
    // The picture does not overflow the view on this axis, so all of it shows: 800 centred in 1000
    // leaves margins of 100, and (1000 - 200) / 800 = 1.
    if (D.x() >= C.x()) {
        x = 0.0;
        w = (C.width() - 2.0 * (D.x() - C.x())) / D.width();
    } else {
        // A picture 1600 wide that starts 400 left of a view of 800 gives x = 0.25 and w = 0.5.
        x = (C.x() - D.x()) / D.width();
        w = C.width() / D.width();
    }
    if (D.y() >= C.y()) {
        y = 0.0;
        h = (C.height() - 2.0 * (D.y() - C.y())) / D.height();
    } else {
        y = (C.y() - D.y()) / D.height();
        h = C.height() / D.height();
    }
    return QRectF(x, y, w, h);
}

void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel)
{
    // Taken as given here; CalcParam limits it to what the zoom allows.
    m_ptZoomCenter = rfPosRel;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, QPoint rPos)
{
    // The zoom centre stays; the wheel does not zoom towards the mouse.
    Zoom(iDelta >= 0 ? fZOOM_DELTA : 0.9090909f);
    // Comes after Zoom, because the same view pixel lies over another picture position once
    // m_rectDisplay has changed.
    StoreMousePos(QPointF(rPos));
    // A new stencil can be placed only while editing is possible, so zooming out too far ends that
    // mode.
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

// OnWheel looks only at the sign of the delta. The cursor is read here because there is no wheel
// event to supply a position.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::StoreMousePos(QPointF const& pt)
{
    // One position in two forms: m_ptMouse is relative to the view and drives panning,
    // m_MousePosRel is relative to the picture and drives the stencils.
    m_ptMouse = MousePosToRel(pt);
    m_MousePosRel = GetImagePosRel(pt);
}

// ---------------------------------------------------------------- stencils

unsigned int CStencilLabel::GetNumStencils() const
{
    unsigned int n = 0;
    for (CStencil const* pStencil : m_apStencils)
        n += pStencil->IsValid() ? 1u : 0u;
    return n;
}

bool CStencilLabel::IsStencilValid(unsigned int i) const { return i < uiNUM_SLOTS && m_apStencils[i]->IsValid(); }

SStencilData const& CStencilLabel::GetStencilData(unsigned int i) const
{
    if (IsStencilValid(i))
        return m_apStencils[i]->GetData();
    // Empty and out-of-range slots share this one record, which goes back to the defaults at each
    // such call.
    m_ScratchData.Reset();
    return m_ScratchData;
}

bool CStencilLabel::SetStencilData(unsigned int i, SStencilData const& data)
{
    if (i >= uiNUM_SLOTS)
        return false;
    // A crafted project must not hand the engine NaN positions or a disc larger than the picture.
    const double values[] = {data.fRadiusRel,      data.fOpacity,        data.ptDstPosRel.x(),
                             data.ptDstPosRel.y(), data.ptSrcPosRel.x(), data.ptSrcPosRel.y()};
    // One bad value refuses the whole record, and the slot keeps what it had.
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    SStencilData stored = data;
    // At 0.5 the disc is as wide as the picture's shorter side. CStencil::Update later narrows the
    // radius to the editor's own range.
    stored.fRadiusRel = std::min(stored.fRadiusRel, 0.5f);
    // Stencils stay packed from slot 0: a slot beyond the first free one is not left with a gap before it.
    const unsigned int n = GetNumStencils();
    // With 3 stencils, a request for slot 7 lands in slot 3, while one for slot 1 overwrites that
    // stencil. With all slots taken, i is the smaller value, so the index stays in range.
    m_apStencils[std::min(i, n)]->SetData(stored);
    return true;
}

SStencilRawData const* CStencilLabel::GetStencilRawData() const
{
    // Every call rebuilds the same record, so the contents behind the returned pointer last only
    // until the next call. Work on another thread needs its own copy, as in FindBestMatch.
    m_RawData.Reset();
    for (CStencil const* pStencil : m_apStencils) {
        if (!pStencil->IsValid())
            continue;
        // The count so far is the next entry to fill. The arrays hold uiMAX_STENCILS entries, so
        // uiNUM_SLOTS must not exceed that.
        const unsigned int n = m_RawData.uiNumStencils;
        SStencilData const& d = pStencil->GetData();
        m_RawData.afDstX[n] = float(d.ptDstPosRel.x());
        m_RawData.afDstY[n] = float(d.ptDstPosRel.y());
        m_RawData.afSrcX[n] = float(d.ptSrcPosRel.x());
        m_RawData.afSrcY[n] = float(d.ptSrcPosRel.y());
        m_RawData.afRadiusRel[n] = d.fRadiusRel;
        ++m_RawData.uiNumStencils;
    }
    return &m_RawData;
}

void CStencilLabel::Clear()
{
    for (CStencil* pStencil : m_apStencils)
        pStencil->Reset();
}

void CStencilLabel::Select(unsigned int i)
{
    // Runs even when i is not valid, so selecting an empty slot or uiNONE amounts to deselecting.
    Deselect();
    if (IsStencilValid(i))
        m_apStencils[i]->Select(true);
}

void CStencilLabel::Deselect()
{
    for (CStencil* pStencil : m_apStencils)
        pStencil->Select(false);
}

void CStencilLabel::SelectOther(unsigned int i, bool bForward)
{
    int idx = int(i); // no selection (all bits set) reads as -1
    // Starts beside i and wraps at both ends. Backwards from slot 0 it goes to the last slot and
    // down past the empty ones to the last stencil. The limit on tries ends the loop with nothing
    // selected when no slot is valid.
    for (unsigned int tries = 0; tries < uiNUM_SLOTS; ++tries) {
        idx += bForward ? 1 : -1;
        if (idx < 0 || idx >= int(uiNUM_SLOTS))
            idx = bForward ? 0 : int(uiNUM_SLOTS) - 1;
        Select(unsigned(idx));
        if (IsStencilValid(unsigned(idx)))
            return;
    }
}

unsigned int CStencilLabel::SelectedIdx() const
{
    for (unsigned int i = 0; i < uiNUM_SLOTS; ++i)
        if (m_apStencils[i]->IsSelected())
            return i;
    return uiNONE;
}

unsigned int CStencilLabel::MouseOverIdx() const
{
    for (unsigned int i = 0; i < uiNUM_SLOTS; ++i)
        if (m_apStencils[i]->IsMouseOver())
            return i;
    return uiNONE;
}

bool CStencilLabel::ShowSources() const { return m_pPainter && m_pPainter->IsShowSources(); }

unsigned int CStencilLabel::AddStencil(QPointF const& ptPosRel)
{
    // Slots are packed, so the count is also the first free slot. When full, the returned
    // uiNUM_SLOTS tells the caller that nothing was added.
    const unsigned int n = GetNumStencils();
    if (n >= uiNUM_SLOTS)
        return n;
    SStencilData data = m_pPainter ? m_pPainter->GetTemplateData() : SStencilData();
    data.ptDstPosRel = ptPosRel;
    CStencil* pNew = m_apStencils[n];
    pNew->SetData(data);
    UpdateStencilData(n, true);
    // The sort may have moved the new stencil. Slots exchange pointers rather than contents, so
    // the pointer still identifies it.
    for (unsigned int i = 0; i < uiNUM_SLOTS; ++i)
        if (m_apStencils[i] == pNew)
            return i;
    return n;
}

void CStencilLabel::DeleteSelected()
{
    const unsigned int i = SelectedIdx();
    if (i == uiNONE)
        return;
    // Moves each later record down one slot to keep the slots packed. CopyData does not carry the
    // selection along, so a neighbour is selected afterwards.
    for (unsigned int j = i + 1; j < uiNUM_SLOTS; ++j)
        m_apStencils[j - 1]->CopyData(*m_apStencils[j]);
    m_apStencils[uiNUM_SLOTS - 1]->Reset();
    SelectOther(i, false);
    emit SigCreatePixmap();
}

void CStencilLabel::MoveSelected(QPoint const& d)
{
    const unsigned int i = SelectedIdx();
    if (i == uiNONE)
        return;
    m_apStencils[i]->Move(d);
    // No sort is needed, as a move leaves the radii unchanged.
    UpdateStencilData(i, false);
}

bool CStencilLabel::UpdateStencilData(unsigned int i, bool bSort)
{
    if (!IsStencilValid(i))
        return false;
    // The order matters: both steps address the stencil by slot i, and sorting may put another
    // stencil there.
    FindBestMatch(i);
    DetectCollisions(i);
    if (bSort)
        SortStencils();
    return true;
}

void CStencilLabel::FindBestMatch(unsigned int i)
{
    if (!IsStencilValid(i) || !m_pPainter || !m_pPainter->HasImage())
        return;
    SStencilData data = m_apStencils[i]->GetData();
    if (!data.bFindBestMatch)
        return;
    // The search's own copy: a repaint while it runs rebuilds the label's record.
    const auto pRaw = std::make_unique<SStencilRawData>(*GetStencilRawData());
    // Works because valid slots are packed: slot i is entry i of the raw arrays.
    if (i >= pRaw->uiNumStencils)
        return;
    const QSize picture = m_pPainter->GetImageSize();
    float fX = -1.0f;
    float fY = -1.0f;
    // A search over a large picture can take many seconds. It runs on a thread
    // of its own while this thread keeps the progress window's events going
    // (no user input), so the window appears once the search outlasts the
    // delay; inside a running operation its progress thread already shows.
    std::unique_ptr<HDRProgressThread> pProgress;
    if (!HDRProgressThread::s_pInstance)
        pProgress = std::make_unique<HDRProgressThread>(1, SearchProgressDelay());
    const unsigned short* pImage = m_pPainter->GetImage();
    // Stays at -1 until the engine returns; 0 is taken as success.
    std::atomic<int> iResult{-1};
    // The lambda refers to this function's locals, so the function must not leave before the
    // thread has ended; wait() below makes sure of that.
    std::unique_ptr<QThread> pSearch(QThread::create([&] {
        iResult =
            VX_MT_StencilFindBestMatch(int(pRaw->uiNumStencils), int(i), pRaw->afDstX, pRaw->afDstY, pRaw->afRadiusRel,
                                       picture.width(), 1.0f, picture.height(), pImage, &fX, &fY);
    }));
    QEventLoop loop;
    connect(pSearch.get(), &QThread::finished, &loop, &QEventLoop::quit);
    m_bSearching = true;
    pSearch->start();
    // The finished signal comes from the search thread, so quit is queued to this one. If the
    // search ends between this check and exec, the waiting event ends the loop at once.
    if (!pSearch->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    pSearch->wait();
    m_bSearching = false;
    pProgress.reset();
    // On success bFindBestMatch stays set, so later changes search again.
    if (iResult == 0)
        data.ptSrcPosRel = QPointF(double(fX), double(fY));
    else
        data.bFindBestMatch = false; // shown as placed by hand; the user may place it or ask again
    m_apStencils[i]->SetData(data);
    emit SigCreatePixmap();
}

void CStencilLabel::DetectCollisions(unsigned int i)
{
    if (!IsStencilValid(i))
        return;
    // Repeats the search for stencils whose source touches this destination; sources placed by
    // hand stay, as FindBestMatch returns early for them. A search moves only sources, never
    // destinations, so it cannot cover another stencil's source and no recursion is needed.
    for (unsigned int j = 0; j < uiNUM_SLOTS; ++j)
        if (j != i && m_apStencils[j]->DetectCollision(*m_apStencils[i]))
            FindBestMatch(j);
}

void CStencilLabel::SortStencils()
{
    // Not a full sort: slot i ends with the last larger stencil met after it.
    for (unsigned int i = 0; i + 1 < uiNUM_SLOTS; ++i) {
        if (!m_apStencils[i]->IsValid())
            continue;
        // r0 is read once per i and not again after a swap. Radii 0.02, 0.05, 0.03 become 0.05,
        // 0.02, 0.03, then 0.03, 0.02, 0.05, and the pass for i = 1 ends with 0.03, 0.05, 0.02.
        const float r0 = m_apStencils[i]->GetData().fRadiusRel;
        for (unsigned int j = i + 1; j < uiNUM_SLOTS; ++j)
            if (m_apStencils[j]->IsValid() && m_apStencils[j]->GetData().fRadiusRel > r0)
                Helper::Swap(m_apStencils[i], m_apStencils[j]);
    }
}

// ---------------------------------------------------------------- events

void CStencilLabel::enterEvent(QEnterEvent* e)
{
    GUI::CBaseLabel::enterEvent(e);
    m_bMouseInside = true;
    emit SigUpdate();
}

void CStencilLabel::leaveEvent(QEvent* e)
{
    GUI::CBaseLabel::leaveEvent(e);
    m_bMouseInside = false;
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* e)
{
    OnWheel(e->angleDelta().y(), e->position().toPoint());
    e->accept();
}

void CStencilLabel::HoverStep(QPointF const& pt, bool bPressed)
{
    // The search below stops at the first hit, so stencils it does not reach would otherwise keep
    // an old mark.
    for (CStencil* pStencil : m_apStencils)
        pStencil->ClrMouseOver();
    const unsigned int uiSelected = SelectedIdx();
    bool bHover = false;
    // The selected stencil goes first, so one that lies over it cannot take the mouse away during
    // a drag.
    if (uiSelected != uiNONE)
        bHover = m_apStencils[uiSelected]->OnMouseMove(pt, m_MousePosRel, bPressed);
    // Runs against the painting order, so among overlapping idle stencils the one drawn on top is
    // hit first.
    for (int i = int(uiNUM_SLOTS) - 1; i >= 0 && !bHover; --i)
        if (unsigned(i) != uiSelected)
            bHover = m_apStencils[i]->OnMouseMove(pt, m_MousePosRel, bPressed);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pt = e->position();
    StoreMousePos(pt);
    if (m_bPanning) {
        const double z = double(m_fZoomFactor);
        // The mouse's share of the view becomes a share of the picture. With a view of 1000, a
        // fitted width of 500 and zoom 4 the picture shows at 2000; a move of 0.1, or 100 pixels,
        // gives 0.1 * 2 / 4 = 0.05, again 100 pixels.
        m_ptZoomCenter -= QPointF((m_ptMouse.x() - m_ptPanAnchor.x()) * m_dPanRatioX / z,
                                  (m_ptMouse.y() - m_ptPanAnchor.y()) * m_dPanRatioY / z);
        // The anchor follows the mouse, so each event adds only its own step.
        m_ptPanAnchor = m_ptMouse;
    } else if (IsStencilEditEnabled()) {
        HoverStep(pt, GUI::IsActionButtonPressed(e->buttons()));
    } else {
        // Too small to edit: nothing is under the mouse, so a press pans.
        for (CStencil* pStencil : m_apStencils)
            pStencil->ClrMouseOver();
    }
    emit SigUpdate();
}

void CStencilLabel::mousePressEvent(QMouseEvent* e)
{
    const QPointF pt = e->position();
    StoreMousePos(pt);
    const bool bLeft = GUI::IsActionButton(e->button());
    Deselect();
    if (m_MousePosRel.IsHittingImage()) {
        // Relies on the marks left by the last move, since a press does no hover test of its own
        // here.
        const unsigned int uiOver = MouseOverIdx();
        if (m_pPainter && m_pPainter->IsNewStencil()) {
            // The mode lasts for one stencil.
            emit SigSetNewStencil(false);
            if (IsStencilEditEnabled() && bLeft) {
                const unsigned int uiNew = AddStencil(m_MousePosRel);
                if (uiNew < uiNUM_SLOTS && GetNumStencils() > 0 && IsStencilValid(uiNew)) {
                    // The new destination can be dragged without releasing the button.
                    HoverStep(pt, true);
                    // OnMousePress accepts only a hovered disc, which is why HoverStep has to run
                    // on the new stencil first.
                    m_apStencils[uiNew]->OnMousePress(m_MousePosRel, true);
                }
            }
        } else if (uiOver != uiNONE) {
            if (IsStencilEditEnabled())
                m_apStencils[uiOver]->OnMousePress(m_MousePosRel, bLeft);
        } else if (bLeft) {
            // Reached only by a left press on bare picture, so a press on a stencil does not pan.
            m_ptPanAnchor = m_ptMouse;
            m_bPanning = true;
        }
    }
    emit SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent*)
{
    // The search waits for the release instead of running at every step of a drag. After a source
    // has been dragged, its own search is skipped because the drag cleared bFindBestMatch, but
    // collisions are still checked.
    if (!m_bPanning) {
        const unsigned int i = SelectedIdx();
        if (i != uiNONE)
            UpdateStencilData(i, false);
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_ptPanAnchor = QPointF(0.0, 0.0);
    emit SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    const unsigned int uiOver = MouseOverIdx();
    if (IsStencilEditEnabled() && uiOver != uiNONE) {
        // A double click on a destination disc has no effect; on either disc the zoom stays as it
        // is.
        if (m_apStencils[uiOver]->MouseOverElement() == CStencilElement::eSOURCE)
            emit SigToggleBestMatch();
        return;
    }
    // The zoom centre needs no reset: CalcParam sets it to 0.5 on each axis where the picture fits
    // the view.
    m_fZoomFactor = 1.0f;
    emit SigUpdate();
}

void CStencilLabel::paintEvent(QPaintEvent*)
{
    if (!m_pPainter)
        return;
    QPixmap const* pPixmap = m_pPainter->GetPixmap(0);
    const QRectF C = SafeContentsRect();
    if (!GUI::IsPixmapValid(pPixmap) || C.isEmpty() || m_rectDisplay.isEmpty() || m_rectImage.isEmpty())
        return;
    QPainter painter(this);
    // Source mode replaces the old pixels, alpha included, instead of blending the background with
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(ContentsRect(), BackgroundColor());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    DrawBorder(painter);
    painter.setClipRect(C);
    // m_rectImage spans the picture in its own pixels, so the pixmap has to have the picture's
    // size for all of it to be shown.
    painter.drawPixmap(m_rectDisplay, *pPixmap, m_rectImage);
    if (!m_pPainter->IsMouseInDialog())
        return;
    // Keeps discs near the picture's edge from painting over the background around it.
    painter.setClipRect(C.intersected(m_rectDisplay));
    DrawStencils(painter);
    DrawNewStencilCursor(painter);
}

void CStencilLabel::DrawStencils(QPainter& painter) const
{
    // Idle ones first, then those under the mouse, the selected one on top.
    for (CStencil const* pStencil : m_apStencils)
        if (!pStencil->IsMouseOver() && !pStencil->IsSelected())
            pStencil->OnPaint(painter);
    for (CStencil const* pStencil : m_apStencils)
        if (pStencil->IsMouseOver() && !pStencil->IsSelected())
            pStencil->OnPaint(painter);
    for (CStencil const* pStencil : m_apStencils)
        if (pStencil->IsSelected())
            pStencil->OnPaint(painter);
}

void CStencilLabel::DrawNewStencilCursor(QPainter& painter) const
{
    if (!m_pPainter->IsNewStencil() || !m_bMouseInside || !m_MousePosRel.IsHittingImage())
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen{QColor(CStencil::RGB_NEW)};
    pen.setWidth(1);
    painter.setPen(pen);
    // Converted back from the relative position that AddStencil would receive, so the circle shows
    // where a press would put the destination.
    const QPointF pt = GetImagePos(m_MousePosRel);
    GUI::DrawShadowedEllipse(painter, QPoint(Helper::MathRound(float(pt.x())), Helper::MathRound(float(pt.y()))),
                             Helper::MathRound(RadiusRelToRadius(m_pPainter->GetTemplateData().fRadiusRel)), 2);
}

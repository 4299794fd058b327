/*
 * Keeps a fixed array of shape slots, renders the engine's preview of the current picture into a
 * pixmap and lets the slots paint themselves over it. Update() fetches the picture, fits its
 * rectangle into the widget, passes the packed shape values to the engine and turns the result
 * into the pixmap. Mouse events go to the slots and end in SigUpdate, which asks the owner for a
 * new render. Rendering needs a working size that matches the picture, and mouse handling,
 * painting and the animation phase wait until a pixmap exists.
 */
#include "cgeometrylabel.h"
#include "logcategories.h"

#include "cgeometrypainter.h"
#include "hdrmainwindow.h"
#include "hdrpixmapcreator.h"
#include "hdrpositionpicker.h"
#include "views/VX_views.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <exception>
#include <iostream>

CGeometryLabel::PictureSource& CGeometryLabel::PictureSourceHook()
{
    // The function-local static is built on first use and shared by all labels; returning a
    // reference lets a caller install or clear the hook.
    static PictureSource s_Source;
    return s_Source;
}

unsigned short* CGeometryLabel::GetPicture(int* piWidth, int* piHeight)
{
    *piWidth = 0;
    *piHeight = 0;
    // An installed hook takes precedence over the main window. The sizes were zeroed above, so
    // without a hook and a main window the caller gets null together with 0 x 0.
    if (PictureSourceHook())
        return PictureSourceHook()(piWidth, piHeight);
    return g_pHDRMainWindow ? g_pHDRMainWindow->GetActualResultBuffer(piWidth, piHeight) : nullptr;
}

CGeometryLabel::CGeometryLabel(CGeometryPainter* pPainter) : GUI::CBaseLabel(pPainter), m_pPainter(pPainter)
{
    // The slot array has no initialiser, so it must be filled before Reset() below walks through
    // it.
    for (unsigned int i = 0; i < kSlots; ++i) {
        m_apGeometries[i] = new CGeometry(this, i);
        if (m_pPainter) {
            connect(m_apGeometries[i], &CGeometry::SigUpdateGeometry, m_pPainter, &CGeometryPainter::OnUpdateGeometry);
            connect(m_apGeometries[i], &CGeometry::SigSelectionChanged, m_pPainter,
                    &CGeometryPainter::OnSelectionChanged);
        }
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry* p : m_apGeometries)
        delete p;
    m_Buffer.Destroy();
}

void CGeometryLabel::Reset()
{
    m_fPhase = 0.0f;
    m_WorkingSize = QSize(0, 0);
    // The working size of 0 x 0 set above makes Update() return early until SetWorkingSize()
    // supplies a real one. The existing pixmap is not cleared here.
    m_rectFrame.SetRange(Helper::SRange<int>(0, 0), Helper::SRange<int>(0, 0));
    m_rectFrame.Clr();
    m_rectImageFrame.SetRange(Helper::SRange<int>(0, 0), Helper::SRange<int>(0, 0));
    m_rectImageFrame.Clr();
    for (CGeometry* p : m_apGeometries)
        p->Reset();
    std::memset(m_afBlock, 0, sizeof(m_afBlock));
}

void CGeometryLabel::SetImageFrame(Helper::SRangedRect<int> const& rectImage, int iW, int iH)
{
    m_rectImageFrame = rectImage;
    m_rectImageFrame.InheritRange();
    // Ranges are inclusive. With iW = 800 the frame may span 0 to 799; an image from 6 to 793,
    // widened by kBORDER on both sides, fills exactly that.
    m_rectFrame.SetRange(Helper::SRange<int>(0, iW - 1), Helper::SRange<int>(0, iH - 1));
    m_rectFrame.Set(m_rectImageFrame.Left() - kBORDER, m_rectImageFrame.Top() - kBORDER,
                    m_rectImageFrame.Right() + kBORDER, m_rectImageFrame.Bottom() + kBORDER);
    m_rectFrame.InheritRange();
    // The slots come last because they place their handles from the two rectangles set above.
    for (CGeometry* p : m_apGeometries)
        p->Update();
}

// ---------------------------------------------------------------- slots

unsigned int CGeometryLabel::GetNumGeometries() const
{
    unsigned int n = 0;
    for (CGeometry const* p : m_apGeometries)
        n += p->IsInUse() ? 1u : 0u;
    return n;
}

unsigned int CGeometryLabel::GetUnusedGeometry() const
{
    for (unsigned int i = 0; i < kSlots; ++i)
        if (!m_apGeometries[i]->IsInUse())
            return i;
    // kNONE is larger than any slot index, so callers cover "not found" with the same >= kSlots
    // test that rejects bad indices.
    return kNONE;
}

unsigned int CGeometryLabel::GetHighestUsedGeometry() const
{
    // The test happens before the decrement, so the body sees 31 down to 0 and the unsigned index
    // is never used after wrapping.
    for (unsigned int i = kSlots; i-- > 0;)
        if (m_apGeometries[i]->IsInUse())
            return i;
    return kNONE;
}

unsigned int CGeometryLabel::GetSelectedGeometry() const
{
    for (unsigned int i = 0; i < kSlots; ++i)
        if (m_apGeometries[i]->IsSelected())
            return i;
    return kNONE;
}

void CGeometryLabel::DeselectGeometries()
{
    for (CGeometry* p : m_apGeometries)
        p->Deselect();
}

void CGeometryLabel::SelectGeometry(unsigned int uiSlot)
{
    // Rejected before deselecting, so a bad or unused slot leaves the present selection as it was.
    if (uiSlot >= kSlots || !m_apGeometries[uiSlot]->IsInUse())
        return;
    DeselectGeometries();
    m_apGeometries[uiSlot]->Select();
}

// Steps in a circle between slot 0 and the highest used slot. With h = 4, next from 4 gives 5,
// which exceeds h and becomes 0; previous from 0 gives the largest unsigned value and becomes 4.
// With nothing selected, next starts at 0 and previous at h.
void CGeometryLabel::SelectOther(bool bNext)
{
    const unsigned int h = GetHighestUsedGeometry();
    if (h >= kSlots)
        return;
    const unsigned int s = GetSelectedGeometry();
    unsigned int t = 0;
    if (bNext) {
        t = s + 1u; // none wraps to 0
        if (t > h)
            t = 0;
    } else {
        t = s - 1u; // slot 0 and none wrap past the top
        if (t > h)
            t = h;
    }
    SelectGeometry(t);
}

void CGeometryLabel::AddGeometry(bool bPositive)
{
    const unsigned int f = GetUnusedGeometry();
    // With all slots taken nothing changes, not even the selection.
    if (f >= kSlots)
        return;
    DeselectGeometries();
    m_apGeometries[f]->SetDefaults(bPositive);
    m_apGeometries[f]->Select();
}

void CGeometryLabel::InvertGeometry(unsigned int uiSlot)
{
    if (uiSlot >= kSlots || !m_apGeometries[uiSlot]->IsInUse())
        return;
    SGeometryData s = m_apGeometries[uiSlot]->GetData();
    // Any kind other than ePOSITIVE turns into ePOSITIVE. The change is made on a copy and goes
    // back through SetData().
    s.iKind = s.iKind == SGeometryData::ePOSITIVE ? SGeometryData::eNEGATIVE : SGeometryData::ePOSITIVE;
    m_apGeometries[uiSlot]->SetData(s);
}

void CGeometryLabel::InvertAll()
{
    for (unsigned int i = 0; i < kSlots; ++i)
        InvertGeometry(i);
}

// With nothing selected kNONE is passed on, and the range check in InvertGeometry() drops it.
void CGeometryLabel::InvertSelectedGeometry() { InvertGeometry(GetSelectedGeometry()); }

void CGeometryLabel::DeleteSelectedGeometry()
{
    const unsigned int s = GetSelectedGeometry();
    if (s >= kSlots)
        return;
    DeselectGeometries();
    // Closes the gap by moving each later slot down one. Ascending order matters, as every slot
    // must be read before it is overwritten: deleting slot 1 of 0 to 3 copies 2 to 1, then 3 to 2,
    // then the unused 4 to 3.
    for (unsigned int i = s + 1; i < kSlots; ++i)
        m_apGeometries[i - 1]->CopyData(*m_apGeometries[i]);
    // The last slot has no successor to copy from, so it is emptied explicitly; otherwise a full
    // list would keep its last shape twice.
    m_apGeometries[kSlots - 1]->Reset();
    // The selection moves to the last remaining shape, or to none when the list is now empty.
    const unsigned int h = GetHighestUsedGeometry();
    if (h < kSlots)
        m_apGeometries[h]->Select();
}

void CGeometryLabel::DuplicateSelectedGeometry()
{
    // The source index is taken before DeselectGeometries(), after which it could no longer be
    // found.
    const unsigned int s = GetSelectedGeometry();
    const unsigned int f = GetUnusedGeometry();
    if (s >= kSlots || f >= kSlots)
        return;
    DeselectGeometries();
    m_apGeometries[f]->CopyData(*m_apGeometries[s]);
    // Applied after the copy, so that the source's position does not replace the default one.
    m_apGeometries[f]->SetDefaultPosition();
    m_apGeometries[f]->Select();
}

void CGeometryLabel::MoveSelectedGeometry(QPoint const& ptStep)
{
    const unsigned int s = GetSelectedGeometry();
    if (s < kSlots)
        m_apGeometries[s]->Move(ptStep);
}

SGeometryData CGeometryLabel::GetSelectedData() const
{
    const unsigned int s = GetSelectedGeometry();
    return s < kSlots ? m_apGeometries[s]->GetData() : SGeometryData();
}

void CGeometryLabel::SetSelectedData(SGeometryData const& sData)
{
    const unsigned int s = GetSelectedGeometry();
    if (s < kSlots)
        m_apGeometries[s]->SetData(sData);
}

void CGeometryLabel::GetGeometries(HDRPositionPicker* pPicker) const
{
    if (!pPicker)
        return;
    // Starting from defaults keeps values that no slot writes from lingering from an earlier
    // state.
    pPicker->ResetToDefaultValues(true);
    for (CGeometry const* p : m_apGeometries)
        p->GetData(pPicker);
}

void CGeometryLabel::SetGeometries(HDRPositionPicker const* pPicker)
{
    if (!pPicker)
        return;
    for (CGeometry* p : m_apGeometries)
        p->SetData(pPicker);
}

bool CGeometryLabel::IsHittingFrame(QPoint const& pt) const
{
    Helper::SRangedRect<int> const& f = m_rectFrame;
    // Both edges count as inside, and a rectangle whose right or bottom lies before its left or
    // top is never hit.
    return f.Right() >= f.Left() && f.Bottom() >= f.Top() && pt.x() >= f.Left() && pt.x() <= f.Right() &&
           pt.y() >= f.Top() && pt.y() <= f.Bottom();
}

void CGeometryLabel::OnTimer(float fMilliseconds)
{
    if (!HasPixmap())
        return;
    float f = m_fPhase + fMilliseconds;
    // Wraps the phase into the cycle: 1950 + 100 = 2050 becomes 50. Because floor rounds down, a
    // negative sum is lifted as well, so -100 becomes 1900.
    f -= std::floor(f / fPHASE_CYCLE) * fPHASE_CYCLE;
    // A NaN or infinite step would otherwise stay in the phase for good, so it restarts at 0.
    m_fPhase = std::isfinite(f) ? std::max(f, 0.0f) : 0.0f;
}

bool CGeometryLabel::HasPixmap() const { return !pixmap().isNull(); }

bool CGeometryLabel::ShowGeometries() const { return m_pPainter && m_pPainter->ShowGeometries(); }

int CGeometryLabel::DisplayMode() const { return m_pPainter ? m_pPainter->DisplayMode() : 0; }

float CGeometryLabel::DisplayStrength() const { return m_pPainter ? m_pPainter->DisplayStrength() : 0.5f; }

// ---------------------------------------------------------------- render

void CGeometryLabel::Update()
{
    int pw = 0, ph = 0;
    unsigned short* pPicture = GetPicture(&pw, &ph);
    // The picture must still have the size recorded by SetWorkingSize(); on a mismatch the old
    // pixmap and frames stay.
    if (m_WorkingSize.width() <= 0 || m_WorkingSize.height() <= 0 || !pPicture || QSize(pw, ph) != m_WorkingSize)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (W <= 2 * kBORDER || H <= 2 * kBORDER)
        return;
    const int vw = W - 2 * kBORDER, vh = H - 2 * kBORDER;

    Helper::SRangedRectRel rel;
    float l = 0, t = 0, r = 0, b = 0;
    VX_UI_previewGeometryViewCalcValues(vw, vh, pw, ph, &l, &t, &r, &b);
    rel.Set(l, t, r, b);
    Helper::SRangedRect<int> image;
    // The view starts kBORDER pixels in and its ends are inclusive: vw = 788 gives 6 to 793.
    image.SetRange(Helper::SRange<int>(kBORDER, vw + kBORDER - 1), Helper::SRange<int>(kBORDER, vh + kBORDER - 1));
    image.Maximise();
    SetImageFrame(Helper::CombineRects(image, rel), W, H);

    int iCount = 0;
    float const* pfBlock = nullptr;
    // With overlays hidden or display mode 0 the engine gets a null block and a count of 0, while
    // m_afBlock keeps its previous contents.
    if (ShowGeometries() && DisplayMode() != 0) {
        std::memset(m_afBlock, 0, sizeof(m_afBlock));
        for (CGeometry const* p : m_apGeometries)
            p->GetData(m_afBlock);
        pfBlock = m_afBlock;
        iCount = int(kSlots * SGeometryData::kValues);
    }

    // Widened before multiplying, so the product is not computed in int. One element holds one
    // 32-bit pixel.
    const std::size_t need = std::size_t(vw) * std::size_t(vh);
    try {
        m_Buffer.tCreate(need);
    } catch (std::exception const&) {
        zoWarning(lcPainting).noquote().nospace()
            << "CGeometryLabel::Update() -> View too large: " << vw << " x " << vh;
        return;
    }
    if (VX_UI_previewGeometryViewGeometries(vw, vh, m_Buffer.GetData(), pw, ph, pPicture, DisplayStrength(), pfBlock,
                                            iCount) != 1)
        return; // the engine is busy; the old pixmap stays
    // QImage works on the buffer's memory without copying it, so the pixmap has to be made while
    // the buffer is unchanged. A row is vw * 4 bytes, without padding.
    QImage img(reinterpret_cast<uchar*>(m_Buffer.GetData()), vw, vh, vw * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&img);
    setPixmap(creator.m_Pixmap);
}

// ---------------------------------------------------------------- events

void CGeometryLabel::mousePressEvent(QMouseEvent* pEvent)
{
    if (HasPixmap()) {
        for (CGeometry* p : m_apGeometries)
            p->OnMousePressEvent(pEvent, false);
        emit SigUpdate();
    }
    QLabel::mousePressEvent(pEvent);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (HasPixmap()) {
        for (CGeometry* p : m_apGeometries)
            p->OnMouseReleaseEvent(pEvent);
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(pEvent);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* pEvent)
{
    // Mouse tracking is on, so moves arrive without a pressed button too, and each one requests a
    // render through SigUpdate.
    if (HasPixmap()) {
        for (CGeometry* p : m_apGeometries)
            p->OnMouseMoveEvent(pEvent);
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(pEvent);
}

void CGeometryLabel::leaveEvent(QEvent* pEvent)
{
    if (HasPixmap()) {
        for (CGeometry* p : m_apGeometries)
            p->OnLeaveEvent(pEvent);
        emit SigUpdate();
    }
    QLabel::leaveEvent(pEvent);
}

void CGeometryLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    const QPixmap pm = pixmap();
    QPainter painter(this);
    // Source mode replaces the pixels underneath, alpha included, instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The offset matches the image range that Update() starts at kBORDER, which keeps the shapes
    // drawn next aligned with the preview.
    painter.drawPixmap(QRect(kBORDER, kBORDER, pm.width(), pm.height()), pm);
    for (CGeometry const* p : m_apGeometries)
        p->OnPaint(painter);
}

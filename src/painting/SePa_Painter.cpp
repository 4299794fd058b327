/*
 * Carries out painting on masks: dabs, picks and fills change a mask buffer, and the engine then
 * recalculates the result picture. tInit has to come first, as it checks the sources and creates
 * the result buffer; SetActive then chooses the mode. Work runs in blocks of Begin, steps and End,
 * and a step on the selected mask is accepted only if both the mode and m_iBlock fit. For drawing,
 * GenerateBrush comes before CommitBrush, because the engine holds the brush and m_DrawBrush its
 * position. The End calls of draw, pick and fill blocks lead to CalcResult, which refills m_Data
 * through PrepareData.
 */
#include "SePa_Painter.h"
#include "logcategories.h"

#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_MaskDescription.h"

#include "image/VX_zoom.h"
#include "kernelthreads.h"
#include "mask/VX_calc_mask.h"
#include "sepa/VX_calc_sepa.h"

#include <QMessageBox>

#include <cstring>
#include <iostream>

namespace
{
// Side of the square brush buffer in pixels. It equals the 1024 by which CSePa_PaintParam divides
// the brush size, so a ratio of 1 belongs to a brush as wide as this square.
constexpr int kBrushSide = 1024;

// 0..65535 at a relative value, rounded.
unsigned short Level(float fRel) { return Helper::MathLerp<unsigned short>(0, 65535, fRel); }

// The upper bounds are exclusive: in a picture 100 wide, x = 99 is inside and x = 100 is not.
// Callers rely on this before they index a buffer or call the engine.
bool Inside(Helper::CPoint const& p, int w, int h) { return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h; }
} // namespace

CSePa_Painter::CSePa_Painter(CSelectivePainter* pSelectivePainter) : m_pSelectivePainter(pSelectivePainter) { Reset(); }

// Covers mode, block and brush state only. The picture buffers are released by Exit, and
// m_bFailureShown is cleared by tInit.
void CSePa_Painter::Reset()
{
    m_eMode = eINACTIVE;
    m_iBlock = eBLOCK_NONE;
    m_bMaskWasInactive = false;
    m_iCommittedBrushes = 0;
    m_iDataId = -1;
    m_pntLastCommitted = Helper::CPoint(-1, -1);
    m_DrawBrush.Reset();
    m_IdleBrush.Reset();
    ResetData();
}

void CSePa_Painter::ResetData() { m_Data.Reset(); }

// Leaves m_iBlock alone. Since the End methods test mode and block together, leaving the matching
// mode during an open block makes its End call return false without recalculating.
void CSePa_Painter::SetActive(EMode eMode, int iDataId)
{
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_Painter::SetActive() -> Mode: " << int(eMode) << " - DataId: " << iDataId;
    m_eMode = eMode;
    m_iDataId = eMode == eINACTIVE ? -1 : iDataId;
}

Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    return Helper::SImageMetric(m_Image.GetData(), m_Image.GetSize());
}

// Asks the callback anew on each call, so a changed source is picked up. Without a callback the
// metric is empty, and callers must check it before using the buffer.
Helper::SImageMetric CSePa_Painter::SourceImage() const
{
    return m_Sources.fnSourceImage ? m_Sources.fnSourceImage() : Helper::SImageMetric();
}

Helper::SImageMetric CSePa_Painter::HDRImage() const
{
    return m_Sources.fnHDRImage ? m_Sources.fnHDRImage() : Helper::SImageMetric();
}

// Reads the settings of the selected mask at the moment of the call, so a change in the panel
// counts from the next step on. Without a provider or masks all values are zero.
CSePa_PaintParam::SParam CSePa_Painter::EffectiveParam() const
{
    if (!m_Sources.fnPaintParam || m_Sources.pMasks == nullptr)
        return CSePa_PaintParam::SParam();
    return m_Sources.fnPaintParam(m_Sources.pMasks->GetSelectedMask()).GetParam();
}

// A quarter of the brush size, kept within 1 to 5 pixels: size 2 gives 0 and is raised to 1, size
// 12 gives 3, and from 20 on it stays 5.
int CSePa_Painter::MinAddDistance() const { return Helper::MathClamp(EffectiveParam().iBrushSize / 4, 1, 5); }

// Keeps dabs from piling up on nearly the same spot. Negative coordinates mean that the block has
// no dab yet, so the first one is accepted anywhere.
bool CSePa_Painter::IsPositionAvailable(Helper::CPoint const& pnt) const
{
    if (m_pntLastCommitted.x() < 0 || m_pntLastCommitted.y() < 0)
        return true;
    // Comparing squares avoids a root, and 64 bits keep the products from overflowing. With a
    // distance of 3, a move by (2, 2) gives 8 < 9 and is refused, while (3, 0) gives 9 and passes.
    const qint64 dx = qint64(pnt.x()) - m_pntLastCommitted.x();
    const qint64 dy = qint64(pnt.y()) - m_pntLastCommitted.y();
    const qint64 d = MinAddDistance();
    return dx * dx + dy * dy >= d * d;
}

// ---------------------------------------------------------------- opening and closing

void CSePa_Painter::tInit()
{
    // Drops the buffers and state of an earlier session before the checks, so an exception below
    // leaves the painter closed instead of half on the old picture.
    Exit();
    Reset();
    // Allows one failure message again for this session.
    m_bFailureShown = false;
    if (m_Sources.pMasks == nullptr || !m_Sources.pMasks->IsCreated())
        throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric hdr = HDRImage();
    const Helper::SImageMetric source = SourceImage();
    // The engine later gets both pictures with a single resolution, so they must agree in size
    // here.
    if (hdr.buffer == nullptr || source.buffer == nullptr || hdr.size != source.size)
        throw Helper::CExceptionInvalidImageMetric();
    if (source.size.width() < 1 || source.size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    m_Image.tCreate(source.size);
    // The result starts as a copy of the source, which is what is shown until the first
    // CalcResult. Each pixel has three 16-bit values without row padding; widening to size_t
    // before multiplying keeps large pictures from overflowing int.
    std::memcpy(m_Image.GetData(), source.buffer,
                std::size_t(source.size.width()) * std::size_t(source.size.height()) * 3 * sizeof(unsigned short));
}

void CSePa_Painter::Exit()
{
    // Has to run before m_Image is destroyed: it resets m_Data and, with false, does not enter the
    // picture pointers again.
    PrepareData(false);
    VX_UI_ReleaseCreateMaskBuffer();
    m_Image.Destroy();
    m_BrushARGB.Destroy();
}

// Builds the engine's parameter block from scratch out of the masks, images and sources. The
// pointers are borrowed from their containers, so the block is good only while those buffers live.
// bInternal adds the painter's own pictures; without it the caller gets masks and parameters only.
void CSePa_Painter::PrepareData(bool bInternal)
{
    using D = CSePa_MaskDescription;
    ResetData();
    CSePa_MaskContainer* masks = m_Sources.pMasks;
    CSePa_ImageContainer* images = m_Sources.pImages;
    if (masks != nullptr) {
        if (masks->IsCreated())
            m_Data.SetMaskResolution(masks->GetSize());
        // A slot without memory is passed on as null instead of a pointer to nothing usable.
        auto pointer = [masks](D::EType type, unsigned int i) -> unsigned short* {
            CSePa_MaskBuffer* buffer = masks->SlotBuffer(type, i);
            return buffer != nullptr && buffer->HasMemory() ? buffer->GetData() : nullptr;
        };
        for (unsigned int i = 0; i < SEPA_STANDARD_MASKS; ++i)
            m_Data.pStandardMask[i] = pointer(D::eTYPE_STANDARD, i);
        for (unsigned int i = 0; i < SEPA_COMPOSITE_MASKS; ++i) {
            if (images != nullptr) {
                CSePa_ImageBuffer& picture = images->AccessCompositeImageBuffer(i);
                m_Data.pCompositeImage[i] = picture.HasMemory() ? picture.GetData() : nullptr;
            }
            m_Data.pCompositeMask[i] = pointer(D::eTYPE_COMPOSITE, i);
        }
        for (unsigned int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
            m_Data.pTextureMask[i] = pointer(D::eTYPE_TEXTURE, i);
        for (unsigned int i = 0; i < SEPA_STANDARD_MASKS; ++i) {
            SSePa_MaskBufferParam const& b = *masks->SlotBuffer(D::eTYPE_STANDARD, i)->m_pParam;
            m_Data.iStandardActive[i] = b.bActive ? 1 : 0;
            m_Data.fStandardIntensity[i] = b.Intensity();
        }
        for (unsigned int i = 0; i < SEPA_COMPOSITE_MASKS; ++i) {
            SSePa_MaskBufferParam const& b = *masks->SlotBuffer(D::eTYPE_COMPOSITE, i)->m_pParam;
            SSePa_MaskParam const& p = *masks->SlotParam(D::eTYPE_COMPOSITE, i);
            m_Data.iCompositeActive[i] = b.bActive ? 1 : 0;
            m_Data.fCompositeIntensity[i] = b.Intensity();
            m_Data.iCompositeLayerFX[i] = b.iLayerFX;
            m_Data.fCompositeZoom[i] = p.COM_Zoom();
            m_Data.fCompositeScrollH[i] = p.COM_ScrollH();
            m_Data.fCompositeScrollV[i] = p.COM_ScrollV();
            m_Data.iCompositeTiling[i] = p.bCOM_Tiling ? 1 : 0;
            m_Data.fCompositeLuminance[i] = p.COM_Luminance();
            m_Data.iCompositeAutoAspect[i] = p.bCOM_AutoAspect ? 1 : 0;
            m_Data.fCompositeAspect[i] = p.COM_Aspect();
            m_Data.iCompositeOriginalWidth[i] = p.iCOM_OriginalWidth;
            m_Data.iCompositeOriginalHeight[i] = p.iCOM_OriginalHeight;
        }
        for (unsigned int i = 0; i < SEPA_TEXTURE_MASKS; ++i) {
            SSePa_MaskBufferParam const& b = *masks->SlotBuffer(D::eTYPE_TEXTURE, i)->m_pParam;
            SSePa_MaskParam const& p = *masks->SlotParam(D::eTYPE_TEXTURE, i);
            m_Data.iTextureActive[i] = b.bActive ? 1 : 0;
            m_Data.fTextureIntensity[i] = b.Intensity();
            m_Data.iTextureLayerFX[i] = b.iLayerFX;
            m_Data.iTextureIndex[i] = p.iTXT_TextureIdx;
            m_Data.iTextureQuality[i] = p.iTXT_TextureQuality;
            m_Data.fTextureScale[i] = p.TXT_Scale();
            m_Data.fTextureScaleH[i] = p.TXT_Scale_H();
            m_Data.fTextureScaleV[i] = p.TXT_Scale_V();
            m_Data.fTextureOffsetH[i] = p.TXT_Offset_H();
            m_Data.fTextureOffsetV[i] = p.TXT_Offset_V();
            m_Data.fTexturePerspectiveH[i] = p.TXT_Perspective_H();
            m_Data.fTexturePerspectiveV[i] = p.TXT_Perspective_V();
            m_Data.fTextureSpecularity[i] = p.TXT_Specularity();
            m_Data.fTextureLuminance[i] = p.TXT_Luminance();
            m_Data.fTextureContrast[i] = p.TXT_Contrast();
            m_Data.fTextureGammaR[i] = p.TXT_GammaR();
            m_Data.fTextureGammaG[i] = p.TXT_GammaG();
            m_Data.fTextureGammaB[i] = p.TXT_GammaB();
            m_Data.fTextureImageStructure[i] = p.TXT_ImageStructure();
            m_Data.fTextureDistortH[i] = p.TXT_DistortH();
            m_Data.fTextureDistortV[i] = p.TXT_DistortV();
            m_Data.fTextureColorSource[i] = p.TXT_ColorSource();
        }
    }
    if (bInternal) {
        const Helper::SImageMetric hdr = HDRImage();
        const Helper::SImageMetric source = SourceImage();
        // Without two valid pictures of equal size the picture pointers and the resolution are
        // left as ResetData set them.
        if (hdr.IsValid() && source.IsValid() && hdr.size == source.size) {
            m_Data.pHDRImage = hdr.buffer;
            m_Data.pSourceImage = source.buffer;
            m_Data.pDestImage = m_Image.GetData(); // null without memory
            m_Data.SetImageResolution(m_Image.GetSize());
        }
        zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::PrepareData() -> Prepared for internal use.";
    } else {
        zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::PrepareData() -> Prepared for external use.";
    }
}

// An invalid brush, such as a default SSePa_Brush, asks for the whole picture; a valid one limits
// the work to its area. The data is prepared anew each time so that the latest masks and settings
// take part.
void CSePa_Painter::CalcResult(SSePa_Brush const& brush)
{
    if (IsDrawMode())
        zoInfo(lcPainting).noquote().nospace()
            << "CSePa_Painter::CalcResult() -> Brush area only: " << (brush.IsValid() ? "Yes" : "No");
    PrepareData(true);
    m_Data.SetBrush(brush);
    const int result = VX_UI_CalcSPEffects(&m_Data);
    const char* name = result == 0    ? "VX_SUCCESS"
                       : result == -1 ? "VX_OUTOFMEMORY"
                       : result == -2 ? "VX_ZEROPOINTER"
                                      : "___UNKNOWN___";
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::CalcResult() -> Calculation: " << name;
    // A preview that silently stops following the brush would look like lost work: say so once.
    if (result != 0 && !m_bFailureShown && m_Sources.pMessageParent != nullptr) {
        // Set before the box opens, because the modal box runs its own event loop and another
        // failure could arrive while it is still showing.
        m_bFailureShown = true;
        QMessageBox::warning(m_Sources.pMessageParent, tr("Selektives Malen"),
                             result == -1
                                 ? tr("Die Vorschau konnte nicht berechnet werden: nicht genug Arbeitsspeicher.")
                                 : tr("Die Vorschau konnte nicht berechnet werden."));
    }
}

// ---------------------------------------------------------------- blocks

bool CSePa_Painter::SelectedMaskUsable() const
{
    if (m_Sources.pMasks == nullptr || !m_Sources.pMasks->IsMaskSelected())
        return false;
    CSePa_MaskBuffer const& mask = m_Sources.pMasks->AccessMaskBuffer(m_Sources.pMasks->GetSelectedMask());
    return mask.HasData();
}

// Common start of draw, pick and fill blocks. The undo copy is taken once, before the first
// change, so it holds the mask as it was before the whole block.
void CSePa_Painter::OpenEditBlock(EBlock block, char const* pcLog, char const* pcNeedsEnabling)
{
    if (pcLog != nullptr)
        zoInfo(lcPainting).noquote().nospace() << pcLog;
    emit SigRestoreEditFocus();
    m_iCommittedBrushes = 0;
    // Forgets the last dab of the previous block, so that a new stroke may start right on top of
    // it.
    m_pntLastCommitted = Helper::CPoint(-1, -1);
    m_iBlock = block;
    m_bMaskWasInactive = false;
    if (m_Sources.pMasks == nullptr)
        return;
    // The state is noted at the start because EndDrawBlock needs it later: a mask that was off had
    // no part in the previous result, so updating one square would not be enough.
    if (!m_Sources.pMasks->GetSelectedMaskBufferParam().bActive) {
        zoInfo(lcPainting).noquote().nospace() << pcNeedsEnabling;
        m_bMaskWasInactive = true;
    }
    m_Sources.pMasks->CopySelectedMaskToUndo();
}

void CSePa_Painter::BeginDrawBlock()
{
    if (IsDrawMode())
        OpenEditBlock(eBLOCK_DRAW, "CSePa_Painter::BeginDrawBlock()",
                      "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled.");
}

// Calculates the brush at a picture position together with its cursor image. It needs draw mode
// but no open block, so the cursor can follow the pointer before a stroke starts.
void CSePa_Painter::GenerateBrush(Helper::CPoint const& pntWidget, Helper::CPoint const& pntImage)
{
    // Done ahead of the checks, so that after an early return no brush from an earlier position is
    // left for CommitBrush.
    m_DrawBrush.Reset();
    const Helper::SImageMetric source = SourceImage();
    if (!IsDrawMode() || !source.IsValid())
        return;
    const int w = source.size.width(), h = source.size.height();
    if (!Inside(pntImage, w, h))
        return;
    const CSePa_PaintParam::SParam p = EffectiveParam();
    // The engine keeps the calculated brush itself. CommitBrush passes no brush buffer, so it
    // applies whatever the latest call here produced.
    VX_UI_CalcSPBrush(p.iBrushType, pntImage.x(), pntImage.y(), w, h, source.buffer, p.fBrushSizeRatio, p.fOpacity,
                      p.fEdgeDetect, p.fSoftness);
    m_BrushARGB.tCreate(Helper::CSize(kBrushSide, kBrushSide));
    const QColor color = m_Sources.pMasks != nullptr ? m_Sources.pMasks->GetMaskColor() : QColor(255, 0, 0);
    {
        // The lock covers the conversion, which reads the engine's brush buffer, and is released
        // at the end of this inner scope.
        VX_EngineLock lock(VX_EngineMutex());
        VX_MT_ConvertGrey16toARGB8888(kBrushSide, kBrushSide, 0, 0, kBrushSide, kBrushSide, 0.25f, kBrushSide,
                                      kBrushSide, VX_UI_GetSPBrushPointer(), m_BrushARGB.GetData(), 1, color.red(),
                                      color.green(), color.blue());
    }
    // QImage wraps these pixels without copying them, so m_BrushARGB must stay alive and in place
    // while this image uses them. A row takes 1024 * 4 = 4096 bytes.
    const QImage cursor(reinterpret_cast<uchar const*>(m_BrushARGB.GetData()), kBrushSide, kBrushSide, kBrushSide * 4,
                        QImage::Format_ARGB32);
    m_DrawBrush.Set(pntWidget, pntImage, p.iBrushSize, p.fBrushSizeRatio, cursor);
}

// Applies the current brush to the selected mask, at most one dab per call. Only the mask changes
// here; the result picture waits for EndDrawBlock, which keeps strokes quick.
void CSePa_Painter::CommitBrush()
{
    if (!IsDrawMode() || m_iBlock != eBLOCK_DRAW || !SelectedMaskUsable() || !m_DrawBrush.IsValid() ||
        !IsPositionAvailable(m_DrawBrush.pntTo))
        return;
    CSePa_MaskBuffer& mask = m_Sources.pMasks->AccessSelectedMaskBuffer();
    const int w = mask.GetSize().width(), h = mask.GetSize().height();
    const int x = m_DrawBrush.pntTo.x(), y = m_DrawBrush.pntTo.y();
    // Limit for the two clip modes on the mask's 16-bit scale: opacity 0.2 gives 13107. The other
    // modes don't use it.
    const unsigned short clip = Level(EffectiveParam().fOpacity);
    switch (m_eMode) {
    case ePAINT_ADD:
        VX_UI_AddSPBrushToMask(x, y, w, h, mask.GetData());
        break;
    case ePAINT_ADD_CLIP:
        VX_UI_AddSPBrushToMaskClip(x, y, w, h, mask.GetData(), clip);
        break;
    case ePAINT_SUB:
        VX_UI_SubSPBrushToMask(x, y, w, h, mask.GetData());
        break;
    case ePAINT_SUB_CLIP:
        VX_UI_SubSPBrushToMaskClip(x, y, w, h, mask.GetData(), clip);
        break;
    // Takes the draw mode that has no case of its own, which blurs the mask under the brush.
    default:
        VX_UI_BlurSPBrushToMask(x, y, w, h, mask.GetData());
        break;
    }
    m_Sources.pMasks->UtilizeSelectedMask(m_DrawBrush);
    // Moves on only after an accepted dab. Distances are therefore measured from dab to dab, and
    // many tiny pointer steps still add up to the next one.
    m_pntLastCommitted = m_DrawBrush.pntTo;
    ++m_iCommittedBrushes;
}

// Returns true only if a result was calculated, so false also covers a stroke without a single
// dab.
bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || m_iBlock != eBLOCK_DRAW)
        return false;
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_Painter::EndDrawBlock() -> " << m_iCommittedBrushes << " Brush(es) has/have been committed.";
    // Closed before the count is checked, so that an empty stroke ends its block as well.
    m_iBlock = eBLOCK_NONE;
    if (m_iCommittedBrushes <= 0)
        return false;
    if (m_Sources.pMasks != nullptr)
        m_Sources.pMasks->RefreshSelectedMaskImage();
    // One dab on a mask that was already on changes only its square; anything else the whole picture.
    const bool bWhole = m_bMaskWasInactive || m_iCommittedBrushes > 1;
    // m_DrawBrush describes a single square and cannot cover several dabs. After three dabs the
    // empty brush is passed and the whole picture is calculated.
    CalcResult(bWhole ? SSePa_Brush() : m_DrawBrush);
    return true;
}

void CSePa_Painter::BeginPickBlock()
{
    if (IsPickMode())
        OpenEditBlock(eBLOCK_PICK, nullptr, "CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled.");
}

// Creates a mask from the picture around a position. With bOverlay it goes to the overlay mask and
// needs only pick mode; otherwise it changes the selected mask and needs an open pick block.
void CSePa_Painter::Pick(Helper::CPoint const& pnt, bool bOverlay)
{
    if (!IsPickMode() || m_Sources.pMasks == nullptr)
        return;
    if (!bOverlay && (m_iBlock != eBLOCK_PICK || !m_Sources.pMasks->IsMaskSelected()))
        return;
    CSePa_MaskBuffer& target =
        bOverlay ? m_Sources.pMasks->AccessOverlayMaskBuffer() : m_Sources.pMasks->AccessSelectedMaskBuffer();
    const Helper::SImageMetric source = SourceImage();
    if (!target.HasData() || !source.IsValid())
        return;
    if (!Inside(pnt, source.size.width(), source.size.height())) {
        // Leaving the picture removes the overlay preview, while the selected mask keeps its last
        // pick.
        if (bOverlay)
            m_Sources.pMasks->ClearOverlayMask();
        return;
    }
    const CSePa_PaintParam::SParam p = EffectiveParam();
    // The first argument is 0 for luminance and 1 for anything else, so the zero pick mode of an
    // empty parameter set counts as picking by colour.
    VX_UI_CreateMaskAtPos(p.iPickMode == 2 ? 0 : 1, bOverlay ? 0 : 1, pnt.x(), pnt.y(), target.GetSize().width(),
                          target.GetSize().height(), p.fTolerance, target.GetData(), source.buffer);
    if (bOverlay)
        m_Sources.pMasks->UtilizeOverlayMask();
    else
        m_Sources.pMasks->UtilizeSelectedMask(SSePa_Brush());
}

// No picks are counted, so closing the block recalculates the whole picture even if no pick
// changed the mask.
bool CSePa_Painter::EndPickBlock()
{
    if (!IsPickMode() || m_iBlock != eBLOCK_PICK)
        return false;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::EndPickBlock()";
    CalcResult(SSePa_Brush());
    m_iBlock = eBLOCK_NONE;
    return true;
}

void CSePa_Painter::BeginFillBlock()
{
    if (IsFillMode())
        OpenEditBlock(eBLOCK_FILL, nullptr, "CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled.");
}

// Needs an open fill block and a selected mask with data. A position outside the picture is only
// logged and leaves the mask as it is.
void CSePa_Painter::Fill(Helper::CPoint const& pnt)
{
    if (!IsFillMode() || m_iBlock != eBLOCK_FILL || !SelectedMaskUsable() || !SourceImage().IsValid())
        return;
    CSePa_MaskBuffer& mask = m_Sources.pMasks->AccessSelectedMaskBuffer();
    const Helper::SImageMetric source = SourceImage();
    if (!Inside(pnt, source.size.width(), source.size.height())) {
        zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::Fill() -> Position isn't within image.";
        return;
    }
    // Opacity acts as the fill level here, so 1.0 writes towards 65535, the top of the 16-bit
    // range. The settings are read at each fill.
    VX_UI_FillMaskAtPos(pnt.x(), pnt.y(), mask.GetSize().width(), mask.GetSize().height(), mask.GetData(),
                        Level(EffectiveParam().fOpacity));
    m_Sources.pMasks->UtilizeSelectedMask(SSePa_Brush());
}

// Like a pick, a fill may reach far beyond one brush square, so the empty brush asks for the whole
// picture.
bool CSePa_Painter::EndFillBlock()
{
    if (!IsFillMode() || m_iBlock != eBLOCK_FILL)
        return false;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::EndFillBlock()";
    CalcResult(SSePa_Brush());
    m_iBlock = eBLOCK_NONE;
    return true;
}

// Sets the block directly instead of using OpenEditBlock: reading a mask changes nothing, so no
// undo copy is needed.
void CSePa_Painter::BeginPickMaskBlock()
{
    if (!IsPickMaskMode())
        return;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::BeginPickMaskBlock()";
    m_iBlock = eBLOCK_PICK_MASK;
}

// Reads one mask value and sends it out by signal. The position is checked against the mask's own
// size, as that is the buffer being indexed.
void CSePa_Painter::PickMask(Helper::CPoint const& pnt)
{
    if (!IsPickMaskMode() || m_iBlock != eBLOCK_PICK_MASK || !SelectedMaskUsable())
        return;
    CSePa_MaskBuffer const& mask = m_Sources.pMasks->AccessSelectedMaskBuffer();
    if (!Inside(pnt, mask.GetSize().width(), mask.GetSize().height()))
        return;
    TSePa_MaskBuffer::SPixel pixel;
    // Rows lie one after another, so in a mask 100 wide the point (5, 2) is element 205. The
    // size_t casts keep the product from overflowing int.
    pixel.data[0] = mask.GetData()[std::size_t(pnt.y()) * std::size_t(mask.GetSize().width()) + std::size_t(pnt.x())];
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_Painter::PickMask() -> Pos: " << pnt.x() << " / " << pnt.y() << " -> Data: " << pixel.data[0];
    // The id given to SetActive travels along, so the receiver can tell which request the value
    // answers.
    emit SigPixelPicked(m_iDataId, pixel);
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (!IsPickMaskMode() || m_iBlock != eBLOCK_PICK_MASK)
        return false;
    zoInfo(lcPainting).noquote().nospace() << "CSePa_Painter::EndPickMaskBlock()";
    // Closed before the signal goes out, so a directly connected slot that calls back finds no
    // open block. The mask was only read, so no recalculation follows.
    m_iBlock = eBLOCK_NONE;
    emit SigStopPainting();
    return true;
}

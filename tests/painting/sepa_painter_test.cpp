// The painter: modes and blocks, dab spacing, the recompute at a stroke's end,
// the engine record it prepares, and a scripted stroke.
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"

#include "../engine/picture_files.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;
using Helper::CPoint;
using Helper::CSize;

// Feeds the painter a small crop of a real picture and scripted positions, without any editor
// window. A stroke is a block: BeginDrawBlock, then pairs of GenerateBrush and CommitBrush that
// change the mask, then EndDrawBlock, which recomputes the preview if a dab was committed. Picking
// and filling use blocks of their own. The painter reaches masks, pictures and brush parameters
// through the sources it is given, so these must be set before tInit.
constexpr int kW = 64;
constexpr int kH = 48;
const D kMask(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_NEG);

// Owns everything the painter points to and hands it over as sources. Tests change m_Param or the
// mask directly, and the painter picks that up through the same references.
class SePaPainter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A 64 x 48 crop from the middle of a real picture.
        int w = 0, h = 0;
        const std::vector<unsigned short> studio = testpics::loadRadianceRgb48(ZO_TESTDATA_DIR "/hdr/studio.exr", w, h);
        // The crop needs a picture at least 64 x 48 in size, or its starting corner would be
        // negative.
        ASSERT_TRUE(w >= kW && h >= kH) << "cannot read hdr/studio.exr";
        m_Source.resize(size_t(kW) * kH * 3);
        const int x0 = (w - kW) / 2, y0 = (h - kH) / 2;
        // Copies one row at a time, 64 pixels * 3 channels = 192 values, since the rows of the
        // large picture are w pixels apart and those of the crop only 64.
        for (int y = 0; y < kH; ++y)
            std::copy_n(studio.begin() + std::ptrdiff_t((size_t(y0 + y) * size_t(w) + size_t(x0)) * 3), kW * 3,
                        m_Source.begin() + std::ptrdiff_t(size_t(y) * kW * 3));
        // A second buffer with equal content, so a test can tell by the pointer which of the two
        // pictures the painter's record refers to.
        m_Hdr = m_Source;
        m_Masks.tCreateMasks(CSize(kW, kH));
        m_Masks.tInit();
        m_Images.tCreateImages(CSize(kW, kH));
        m_Param.Init(1.0f);
        SetBrushSize(20);
        CSePa_Painter::SSources sources;
        sources.pMasks = &m_Masks;
        sources.pImages = &m_Images;
        // The return type is spelled out because a plain lambda would return a copy, and the
        // reference handed to the painter would then outlive it.
        sources.fnPaintParam = [this](D const&) -> CSePa_PaintParam const& { return m_Param; };
        sources.fnHDRImage = [this] { return Helper::SImageMetric(m_Hdr.data(), CSize(kW, kH)); };
        sources.fnSourceImage = [this] { return Helper::SImageMetric(m_Source.data(), CSize(kW, kH)); };
        m_Painter.SetSources(sources);
        // Comes after the sources are set and the masks are ready, because tInit throws when the
        // masks are missing.
        m_Painter.tInit();
        m_Masks.OnSelectMask(kMask);
    }
    // The inverse of the size scale: 2 pixels give 0 and 1024 pixels give 1, so a size of 20 is
    // stored as 18 / 1022.
    void SetBrushSize(int px) { m_Param.SetBrushSizeRel(float(px - 2) / 1022.0f); }
    CSePa_MaskBuffer& Mask() { return m_Masks.AccessMaskBuffer(kMask); }
    void Dab(int x, int y)
    {
        // A generated brush is only a proposal. CommitBrush paints it and counts it, unless it is
        // invalid or too close to the last one.
        m_Painter.GenerateBrush(CPoint(x, y), CPoint(x, y));
        m_Painter.CommitBrush();
    }
    // Marks the preview so that what a recompute rewrites can be told from what it left.
    void MarkPreview()
    {
        Helper::SImageMetric dest = m_Painter.GetDestImage();
        std::fill(dest.buffer, dest.buffer + size_t(kW) * kH * 3, static_cast<unsigned short>(7));
    }
    bool PreviewMarkedAt(int x, int y)
    {
        return m_Painter.GetDestImage().buffer[(size_t(y) * kW + size_t(x)) * 3] == 7;
    }

    std::vector<unsigned short> m_Source, m_Hdr;
    CSePa_MaskContainer m_Masks{nullptr};
    CSePa_ImageContainer m_Images{nullptr};
    CSePa_PaintParam m_Param{SSePa_ParamBase::ePAINTPARAM_STANDARD, 2,
                             CSePa_PaintParam::sDefaults(SSePa_ParamBase::ePAINTPARAM_STANDARD, 2)};
    // Declared last and so destroyed first, while the masks, images and pictures it points to
    // still exist.
    CSePa_Painter m_Painter{nullptr};
};

TEST_F(SePaPainter, ModesAndSpacing)
{
    // Switching off discards the data id: the 7 passed here is stored as -1.
    m_Painter.SetActive(CSePa_Painter::eINACTIVE, 7);
    EXPECT_EQ(m_Painter.GetDataId(), -1);
    EXPECT_FALSE(m_Painter.IsActive());
    m_Painter.SetActive(CSePa_Painter::ePAINT_SUB_CLIP, 7);
    EXPECT_EQ(m_Painter.GetDataId(), 7);
    EXPECT_TRUE(m_Painter.IsDrawMode() && m_Painter.IsClipMode());
    EXPECT_FALSE(m_Painter.IsPickMode() || m_Painter.IsFillMode() || m_Painter.IsPickMaskMode());

    SetBrushSize(2);
    EXPECT_EQ(m_Painter.MinAddDistance(), 1);
    SetBrushSize(40);
    EXPECT_EQ(m_Painter.MinAddDistance(), 5);

    m_Painter.SetActive(CSePa_Painter::ePAINT_ADD, 1);
    m_Painter.BeginDrawBlock();
    Dab(20, 20);
    EXPECT_EQ(m_Painter.CommittedBrushes(), 1);
    Dab(24, 20); // 4 pixels: too close at size 40
    EXPECT_EQ(m_Painter.CommittedBrushes(), 1);
    // The distance is a straight line from the last committed dab at (20, 20): 3 across and 4 down
    // make 5. Measured from the refused dab at (24, 20) it would be about 4.1 and too close.
    Dab(23, 24); // 5 pixels away
    EXPECT_EQ(m_Painter.CommittedBrushes(), 2);
    Dab(kW + 3, 10); // outside the picture: no brush
    EXPECT_FALSE(m_Painter.GetBrush().IsValid());
    EXPECT_EQ(m_Painter.CommittedBrushes(), 2);
    EXPECT_TRUE(m_Painter.EndDrawBlock());
    EXPECT_TRUE(Mask().m_pParam->bOccupied && Mask().m_pParam->bActive);

    // A block without a dab ends without a recompute.
    m_Painter.BeginDrawBlock();
    EXPECT_FALSE(m_Painter.EndDrawBlock());
    // Outside a draw mode there is no brush.
    m_Painter.SetActive(CSePa_Painter::eFILL, 1);
    m_Painter.GenerateBrush(CPoint(5, 5), CPoint(5, 5));
    EXPECT_FALSE(m_Painter.GetBrush().IsValid());
}

TEST_F(SePaPainter, StrokeEndRecomputesTheDabSquareOrTheWholePicture)
{
    struct Case {
        const char* name;
        bool maskOn;
        int dabs;
        bool farCornerRecomputed;
    };
    // A single dab on an active mask changes only its own square. Painting also switches the mask
    // on, so if it was off the whole mask begins to show and the whole preview must be redone.
    // With two dabs the whole picture is redone as well.
    const Case cases[] = {{"one dab, mask on", true, 1, false},
                          {"one dab, mask off", false, 1, true},
                          {"two dabs, mask on", true, 2, true}};
    SetBrushSize(8);
    for (const Case& c : cases) {
        m_Painter.SetActive(CSePa_Painter::ePAINT_ADD, 1);
        // Set again for every case, because the stroke before left the mask active.
        Mask().m_pParam->bActive = c.maskOn;
        m_Painter.BeginDrawBlock();
        for (int i = 0; i < c.dabs; ++i)
            Dab(10 + 8 * i, 10);
        // Marked after the dabs and before the block ends, so the checks see only what
        // EndDrawBlock recomputes.
        MarkPreview();
        ASSERT_TRUE(m_Painter.EndDrawBlock()) << c.name;
        EXPECT_FALSE(PreviewMarkedAt(10, 10)) << c.name;
        // The corner (63, 47) lies far outside a dab of size 8 at (10, 10), so the mark survives
        // there only if the recompute was limited to the square.
        EXPECT_EQ(PreviewMarkedAt(kW - 1, kH - 1), !c.farCornerRecomputed) << c.name;
        // After the end the record is the preview's: the editor's pictures are set.
        EXPECT_EQ(m_Painter.GetData()->pDestImage, m_Painter.GetDestImage().buffer);
    }
}

TEST_F(SePaPainter, ScriptedStrokeChangesTheMaskOnlyAlongItsPath)
{
    SetBrushSize(6);
    m_Painter.SetActive(CSePa_Painter::ePAINT_ADD, 1);
    m_Painter.BeginDrawBlock();
    std::vector<CPoint> committed;
    for (int x = 8; x <= 56; x += 2) {
        // Steps of 2 pixels may be refused as too close, so a position joins the list only when
        // the counter really rises.
        const int before = m_Painter.CommittedBrushes();
        Dab(x, 24);
        if (m_Painter.CommittedBrushes() > before)
            committed.push_back(CPoint(x, 24));
    }
    ASSERT_TRUE(m_Painter.EndDrawBlock());
    ASSERT_GT(committed.size(), 5u);
    // The engine's dab square has half side ratio x 512 = 3 pixels around each committed centre.
    int changed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const unsigned short v = Mask().GetData()[size_t(y) * kW + size_t(x)];
            if (v == 0)
                continue;
            ++changed;
            bool nearPath = false;
            // The half side of 3 pixels is widened to 4 to leave one pixel for rounding.
            for (CPoint const& p : committed)
                nearPath = nearPath || (std::abs(x - p.x()) <= 4 && std::abs(y - p.y()) <= 4);
            EXPECT_TRUE(nearPath) << x << "," << y;
        }
    // Without this an untouched mask would pass the loop above, which skips every zero pixel.
    EXPECT_GT(changed, 0);
    // Undo restores the empty mask.
    EXPECT_TRUE(m_Masks.CopyUndoToSelectedMask());
    // The test stores no undo itself, so the draw block must have kept the mask as it was before
    // the first dab.
    EXPECT_EQ(std::count(Mask().GetData(), Mask().GetData() + kW * kH, 0), kW * kH);
}

TEST_F(SePaPainter, RecordForThePreviewAndForThePipeline)
{
    Mask().m_pParam->bActive = true;
    Mask().m_pParam->fIntensityRel = 0.5f;
    m_Masks.GetParam(D(D::eTYPE_COMPOSITE, 2u)).fCOM_ZoomRel = 1.0f;
    m_Painter.PrepareData(true);
    // Held by reference, so after the second PrepareData the same name shows the record as
    // rewritten.
    SSePa_Data const& d = *m_Painter.GetData();
    EXPECT_EQ(d.iMaskWidth, kW);
    EXPECT_EQ(d.iImageHeight, kH);
    EXPECT_EQ(d.pSourceImage, m_Source.data());
    EXPECT_EQ(d.pHDRImage, m_Hdr.data());
    EXPECT_EQ(d.pStandardMask[2], Mask().GetData());
    EXPECT_EQ(d.pStandardMask[0], nullptr); // not offered: no buffer
    EXPECT_EQ(d.iStandardActive[2], 1);
    EXPECT_FLOAT_EQ(d.fStandardIntensity[2], 0.5f);
    EXPECT_EQ(d.pCompositeImage[2], m_Images.AccessCompositeImageBuffer(2).GetData());
    // The record holds the value converted for the engine, not the relative one: a zoom of 1.0
    // arrives as 1.5.
    EXPECT_FLOAT_EQ(d.fCompositeZoom[2], 1.5f);
    // An index of -1 means that no texture is assigned to the slot.
    EXPECT_EQ(d.iTextureIndex[5], -1);
    EXPECT_FLOAT_EQ(d.fTextureScale[5], 1.0f);
    // With false the record is made for the pipeline: the preview's target and image size are
    // cleared, while the masks stay in place.
    m_Painter.PrepareData(false);
    EXPECT_EQ(d.pDestImage, nullptr);
    EXPECT_EQ(d.iImageWidth, 0);
    EXPECT_EQ(d.pStandardMask[2], Mask().GetData());
    // Releases the preview, so its buffer pointer is null afterwards.
    m_Painter.Exit();
    EXPECT_EQ(m_Painter.GetDestImage().buffer, nullptr);
}

TEST_F(SePaPainter, PickFillAndPickMask)
{
    // Pick preview outside the picture clears the overlay; a real pick outside does nothing.
    m_Painter.SetActive(CSePa_Painter::ePICK, 1);
    m_Painter.Pick(CPoint(30, 20), true);
    EXPECT_TRUE(m_Masks.AccessOverlayMaskBuffer().m_pParam->bOccupied);
    m_Painter.Pick(CPoint(-1, 20), true);
    EXPECT_FALSE(m_Masks.AccessOverlayMaskBuffer().m_pParam->bOccupied);
    m_Painter.BeginPickBlock();
    // Columns run from 0 to 63, so x = 64 is the first one outside.
    m_Painter.Pick(CPoint(kW, 0), false);
    EXPECT_FALSE(Mask().m_pParam->bOccupied);
    // Ends with true although nothing was picked: it reports that a block was open, not that the
    // mask changed.
    EXPECT_TRUE(m_Painter.EndPickBlock());
    EXPECT_FALSE(m_Painter.EndPickBlock()); // no block open any more

    // A fill outside leaves the mask; inside it fills and marks it used.
    m_Painter.SetActive(CSePa_Painter::eFILL, 1);
    m_Painter.BeginFillBlock();
    m_Painter.Fill(CPoint(kW + 5, 5));
    EXPECT_EQ(std::count(Mask().GetData(), Mask().GetData() + kW * kH, 0), kW * kH);
    m_Painter.Fill(CPoint(5, 5));
    EXPECT_TRUE(Mask().m_pParam->bOccupied);
    EXPECT_GT(Mask().GetData()[5 * kW + 5], 0);
    EXPECT_TRUE(m_Painter.EndFillBlock());

    // Reading one mask value.
    QSignalSpy picked(&m_Painter, &CSePa_Painter::SigPixelPicked);
    QSignalSpy stopped(&m_Painter, &CSePa_Painter::SigStopPainting);
    // Row 3, column 4, which PickMask addresses as the point (4, 3).
    Mask().GetData()[3 * kW + 4] = 4321;
    m_Painter.SetActive(CSePa_Painter::ePICK_MASK, 9);
    m_Painter.BeginPickMaskBlock();
    m_Painter.PickMask(CPoint(4, 3));
    // Lies outside the mask and sends no signal, so the count checked below stays at one.
    m_Painter.PickMask(CPoint(-4, 3));
    ASSERT_EQ(picked.count(), 1);
    // The signal carries the data id given to SetActive, which tells the receiver whose request is
    // being answered.
    EXPECT_EQ(picked.at(0).at(0).toInt(), 9);
    EXPECT_EQ(picked.at(0).at(1).value<TSePa_MaskBuffer::SPixel>().data[0], 4321);
    EXPECT_TRUE(m_Painter.EndPickMaskBlock());
    // Picking a mask value is a single request, so the end of its block asks for painting to stop.
    EXPECT_EQ(stopped.count(), 1);
}

TEST(SePaPainterInit, RefusesMissingMasksOrPictures)
{
    CSePa_Painter painter(nullptr);
    // No sources have been set yet, so the missing masks are reported first.
    EXPECT_THROW(painter.tInit(), CSePa_ExceptionMasksNotAvailable);
    CSePa_MaskContainer masks(nullptr);
    masks.tCreateMasks(CSize(8, 8));
    std::vector<unsigned short> a(8 * 8 * 3), b(4 * 8 * 3);
    CSePa_Painter::SSources sources;
    sources.pMasks = &masks;
    sources.fnHDRImage = [&a] { return Helper::SImageMetric(a.data(), CSize(8, 8)); };
    sources.fnSourceImage = [&b] { return Helper::SImageMetric(b.data(), CSize(4, 8)); };
    painter.SetSources(sources);
    // Both pictures are valid on their own, but 8 x 8 and 4 x 8 do not match, and the painter
    // needs them to be the same size.
    EXPECT_THROW(painter.tInit(), Helper::CExceptionInvalidImageMetric);
    sources.fnSourceImage = [&a] { return Helper::SImageMetric(a.data(), CSize(8, 8)); };
    painter.SetSources(sources);
    // The same painter can be opened after failed attempts once its sources are right. The image
    // container was not set here, so tInit does not depend on it.
    EXPECT_NO_THROW(painter.tInit());
    EXPECT_EQ(painter.GetDestImage().size, CSize(8, 8));
}
} // namespace

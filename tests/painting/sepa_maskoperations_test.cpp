// Editing the selected mask: selection, display pictures, undo, clipboard and
// the mask panel's operations.
#include "SePa_MaskContainer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;
using Helper::CSize;

// Runs a mask container without any window. Each test fills a 24 x 16 mask of 16-bit values by
// hand, runs one container operation, and compares the pixels, the flags in the mask's record and
// the display picture with what it expects. Operations act on whichever mask is selected, so
// switching between the two masks named here shows what is tied to the selection and what, like
// the clipboard, outlives it. A container takes a selection only after tCreateMasks and then
// tInit, which the test with a closed container relies on.
const D kExpose(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_POS);
const D kSharpen(D::eTYPE_STANDARD, D::eSTANDARD_SHARPEN);

class SePaMaskOperations : public ::testing::Test
{
protected:
    // The order matters: the masks are created, the container is opened by tInit, and only then
    // does a selection take effect. Tests may therefore count on the exposure mask being selected
    // from the start.
    void SetUp() override
    {
        m_Masks.tCreateMasks(CSize(24, 16));
        m_Masks.tInit();
        m_Masks.OnSelectMask(kExpose);
    }
    // Asks the container on every call, so after OnSelectMask the same expression means the newly
    // selected mask.
    CSePa_MaskBuffer& Selected() { return m_Masks.AccessSelectedMaskBuffer(); }
    void Ramp(CSePa_MaskBuffer& b)
    {
        // 384 pixels in steps of 170 end at 383 * 170 = 65110, which still fits 16 bits, so no
        // value wraps and no two pixels are equal.
        const size_t n = 24 * 16;
        for (size_t i = 0; i < n; ++i)
            b.GetData()[i] = static_cast<unsigned short>(i * 170);
    }
    std::vector<unsigned short> Pixels(CSePa_MaskBuffer const& b) const
    {
        return std::vector<unsigned short>(b.GetData(), b.GetData() + 24 * 16);
    }

    CSePa_MaskContainer m_Masks{nullptr};
};

TEST_F(SePaMaskOperations, PasteModes)
{
    Ramp(Selected());
    m_Masks.CopySelectedMaskToClipboard();
    ASSERT_TRUE(m_Masks.IsClipboardAvailable());
    EXPECT_TRUE(m_Masks.ClipboardEquatesSelected());
    const std::vector<unsigned short> ramp = Pixels(Selected());
    struct Case {
        int mode;
        unsigned short before; // every pixel of the target before pasting
        std::function<unsigned short(unsigned short m, unsigned short c)> expect;
    };
    // 30000 lies inside the ramp, so both sides of each comparison occur: pixel 176 holds 29920
    // and pixel 177 holds 30090. For the difference, a clipboard value of 170 gives 29830 and the
    // last one, 65110, gives 35110. Mode numbers 7 and -1 behave like mode 0, a plain copy.
    const Case cases[] = {
        {0, 1000, [](unsigned short, unsigned short c) { return c; }},
        {1, 30000, [](unsigned short m, unsigned short c) { return std::max(m, c); }},
        {2, 30000, [](unsigned short m, unsigned short c) { return std::min(m, c); }},
        {3, 30000,
         [](unsigned short m, unsigned short c) { return static_cast<unsigned short>(m > c ? m - c : c - m); }},
        {7, 1000, [](unsigned short, unsigned short c) { return c; }},
        {-1, 1000, [](unsigned short, unsigned short c) { return c; }},
    };
    // The clipboard copied from the same, unchanged mask, pasted as difference: all zero.
    ASSERT_TRUE(m_Masks.CopyClipboardToSelectedMask(CSePa_MaskContainer::eCOPY_DIFFERENCE));
    EXPECT_EQ(std::count(Selected().GetData(), Selected().GetData() + 24 * 16, 0), 24 * 16);
    // Pasting marks the mask occupied and active even though every pixel came out zero, so the
    // flags do not depend on the pixel values.
    EXPECT_TRUE(Selected().m_pParam->bOccupied && Selected().m_pParam->bActive);
    // The clipboard is not tied to a mask and survives the change of selection, while the
    // comparison is now made for the new mask.
    m_Masks.OnSelectMask(kSharpen);
    EXPECT_TRUE(m_Masks.IsClipboardAvailable());
    EXPECT_FALSE(m_Masks.ClipboardEquatesSelected());
    for (const Case& c : cases) {
        // The previous paste overwrote the target, so it is refilled before each mode.
        std::fill(Selected().GetData(), Selected().GetData() + 24 * 16, c.before);
        ASSERT_TRUE(m_Masks.CopyClipboardToSelectedMask(CSePa_MaskContainer::ECopyMode(c.mode))) << c.mode;
        for (size_t i = 0; i < ramp.size(); ++i)
            ASSERT_EQ(Selected().GetData()[i], c.expect(c.before, ramp[i])) << "mode " << c.mode << " at " << i;
    }
}

TEST_F(SePaMaskOperations, UndoIsOneLevelAndBoundToItsMask)
{
    Ramp(Selected());
    const std::vector<unsigned short> before = Pixels(Selected());
    // The copy has to be taken before the mask is inverted, because it is what the undo brings
    // back.
    m_Masks.CopySelectedMaskToUndo();
    EXPECT_TRUE(m_Masks.IsUndoAvailable());
    ASSERT_TRUE(m_Masks.InvertSelectedMask());
    // While another mask is selected the undo is withheld, not dropped: selecting the first mask
    // again makes it available.
    m_Masks.OnSelectMask(kSharpen);
    EXPECT_FALSE(m_Masks.IsUndoAvailable());
    EXPECT_FALSE(m_Masks.CopyUndoToSelectedMask());
    m_Masks.OnSelectMask(kExpose);
    EXPECT_TRUE(m_Masks.IsUndoAvailable());
    // Cleared by hand so that the check below can show that the undo itself marks the mask
    // occupied.
    Selected().m_pParam->bOccupied = false;
    EXPECT_TRUE(m_Masks.CopyUndoToSelectedMask());
    EXPECT_EQ(Pixels(Selected()), before);
    EXPECT_TRUE(Selected().m_pParam->bOccupied);
    EXPECT_FALSE(m_Masks.CopyUndoToSelectedMask()); // a second undo finds nothing
}

TEST_F(SePaMaskOperations, ClearInvertAndEngineOperations)
{
    // Switched off first to show that inverting sets bOccupied but leaves bActive as it was,
    // unlike pasting, which sets both.
    Selected().m_pParam->bActive = false;
    ASSERT_TRUE(m_Masks.InvertSelectedMask());
    // The mask started at zero, so its inverse is 65535 in all 384 pixels.
    EXPECT_EQ(std::count(Selected().GetData(), Selected().GetData() + 24 * 16, 65535), 24 * 16);
    EXPECT_TRUE(Selected().m_pParam->bOccupied);
    EXPECT_FALSE(Selected().m_pParam->bActive);
    ASSERT_TRUE(m_Masks.ClearSelectedMask());
    EXPECT_FALSE(Selected().m_pParam->bOccupied);
    EXPECT_EQ(std::count(Selected().GetData(), Selected().GetData() + 24 * 16, 0), 24 * 16);

    // A strong erode or dilate is five passes of the light one.
    for (auto op : {CSePa_MaskContainer::eOP_ERODE, CSePa_MaskContainer::eOP_DILATE}) {
        Ramp(Selected());
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(m_Masks.PerformOnSelectedMask(op, false));
        const std::vector<unsigned short> fivefold = Pixels(Selected());
        // The strong run must start from the same ramp as the five light ones, or the two results
        // could not be compared.
        Ramp(Selected());
        const std::vector<unsigned short> ramp = Pixels(Selected());
        ASSERT_TRUE(m_Masks.PerformOnSelectedMask(op, true));
        EXPECT_EQ(Pixels(Selected()), fivefold) << op;
        // Guards against an operation that does nothing: two untouched ramps would also be equal
        // to each other.
        EXPECT_NE(Pixels(Selected()), ramp) << op;
    }
    ASSERT_TRUE(m_Masks.PerformOnSelectedMask(CSePa_MaskContainer::eOP_SMOOTH, true));
    // A number outside the known operations is refused with false.
    EXPECT_FALSE(m_Masks.PerformOnSelectedMask(CSePa_MaskContainer::EMaskOperations(3), false));
}

TEST_F(SePaMaskOperations, NothingWithoutSelectedMaskWithData)
{
    m_Masks.OnSelectMask(D(D::eTYPE_TEXTURE, 0u)); // not offered: no slot, no data
    EXPECT_FALSE(m_Masks.IsMaskSelected());
    EXPECT_FALSE(m_Masks.InvertSelectedMask());
    EXPECT_FALSE(m_Masks.ClearSelectedMask());
    EXPECT_FALSE(m_Masks.PerformOnSelectedMask(CSePa_MaskContainer::eOP_ERODE, true));
    EXPECT_FALSE(m_Masks.CopyClipboardToSelectedMask(CSePa_MaskContainer::eCOPY_SOLID));
    EXPECT_FALSE(m_Masks.UtilizeSelectedMask(SSePa_Brush()));
    EXPECT_TRUE(m_Masks.GetSelectedMaskImage().isNull());
    // An editor that is not opened selects nothing.
    CSePa_MaskContainer closed(nullptr);
    // tInit is left out on purpose, so masks exist but the selection below must neither recompute,
    // nor signal, nor stick.
    closed.tCreateMasks(CSize(4, 4));
    QSignalSpy spy(&closed, &CSePa_MaskContainer::SigUpdate);
    bool recomputed = false;
    closed.SetResultRecompute([&] { recomputed = true; });
    closed.OnSelectMask(kExpose);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(recomputed);
    EXPECT_FALSE(closed.IsMaskSelected());
}

TEST_F(SePaMaskOperations, DisplayPicturesWholeAndAroundTheBrush)
{
    // Created before the callback, which reads its count to prove that the recompute comes ahead
    // of the signal.
    QSignalSpy spy(&m_Masks, &CSePa_MaskContainer::SigUpdate);
    // The effect preview is recomputed once per selection, before the panels hear of it.
    int recomputed = 0;
    m_Masks.SetResultRecompute([&] {
        EXPECT_EQ(spy.count(), 0);
        ++recomputed;
    });
    m_Masks.SetMaskColor(QColor(255, 128, 0));
    std::fill(Selected().GetData(), Selected().GetData() + 24 * 16, 0x8000);
    m_Masks.OnSelectMask(kExpose);
    EXPECT_EQ(recomputed, 1);
    // The callback expects that no signal has been sent yet. That no longer holds after this
    // selection, so it is removed before further updates.
    m_Masks.SetResultRecompute({});
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toUInt(), 17u);
    // Held by reference, because the checks after each dab read the container's own picture as it
    // is updated in place.
    QImage const& image = m_Masks.GetSelectedMaskImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(24, 16));
    // h = 128: red 255 * 128 / 256, green 128 * 128 / 256, blue 0, alpha h.
    EXPECT_EQ(image.pixel(5, 5), qRgba(127, 64, 0, 128));

    // A dab of size 4 at (1, 1) touches columns and rows 0 .. 4 (square -1 .. 2, grown by 2, clamped).
    std::fill(Selected().GetData(), Selected().GetData() + 24 * 16, 0xFFFF);
    const QImage cursor(8, 8, QImage::Format_ARGB32);
    SSePa_Brush brush;
    brush.Set(Helper::CPoint(0, 0), Helper::CPoint(1, 1), 4, 4.0f / 1024.0f, cursor);
    // The buffer now holds 0xFFFF everywhere but the picture still shows the old 0x8000, so alpha
    // 255 marks the pixels this call rebuilt and alpha 128 those it left.
    ASSERT_TRUE(m_Masks.UtilizeSelectedMask(brush));
    EXPECT_EQ(qAlpha(image.pixel(4, 4)), 255);
    EXPECT_EQ(qAlpha(image.pixel(5, 4)), 128);
    EXPECT_EQ(qAlpha(image.pixel(4, 5)), 128);
    EXPECT_TRUE(Selected().m_pParam->bOccupied && Selected().m_pParam->bActive);
    // A dab wholly outside the mask changes no display pixel.
    brush.Set(Helper::CPoint(0, 0), Helper::CPoint(100, 100), 4, 4.0f / 1024.0f, cursor);
    ASSERT_TRUE(m_Masks.UtilizeSelectedMask(brush));
    EXPECT_EQ(qAlpha(image.pixel(23, 15)), 128);
    // Rebuilds the whole picture from the buffer, so the far corner finally shows 255.
    m_Masks.RefreshSelectedMaskImage();
    EXPECT_EQ(qAlpha(m_Masks.GetSelectedMaskImage().pixel(23, 15)), 255);

    // The overlay: shown while occupied, cleared to a transparent picture.
    CSePa_MaskBuffer& overlay = m_Masks.AccessOverlayMaskBuffer();
    // There is no overlay picture until UtilizeOverlayMask first builds one.
    EXPECT_TRUE(m_Masks.GetOverlayMaskImage().isNull());
    overlay.GetData()[0] = 0xFFFF;
    m_Masks.UtilizeOverlayMask();
    EXPECT_EQ(m_Masks.GetOverlayMaskImage().pixel(0, 0), qRgba(254, 127, 0, 255)); // 255 * 255 / 256
    m_Masks.ClearOverlayMask();
    EXPECT_FALSE(overlay.m_pParam->bOccupied);
    EXPECT_EQ(m_Masks.GetOverlayMaskImage().pixel(0, 0), 0u);
}
} // namespace

// The record handed to the engine, filled the editor's way, and one brush dab.
#include "SePa_Data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <vector>

namespace
{
// Checks that the engine's record can be handled as plain bytes, and that a brush dab counts as
// valid only when it is complete. The record tests dirty a record, reset or copy it, then compare
// raw memory, so padding matters as much as the fields; this assertion is what makes such offset
// and memcpy work legal. A brush reaches the record through SetBrush, and an unset brush brings
// back the reset values.
static_assert(std::is_standard_layout_v<SSePa_Data> && std::is_trivially_copyable_v<SSePa_Data>);

// Each skip entry is an offset and a length, with the end excluded: {8, 4} would skip bytes 8 to
// 11.
bool AllBytesZeroExcept(SSePa_Data const& d, std::vector<std::pair<size_t, size_t>> const& skip)
{
    auto const* bytes = reinterpret_cast<unsigned char const*>(&d);
    for (size_t i = 0; i < sizeof(SSePa_Data); ++i) {
        bool skipped = false;
        for (auto const& s : skip)
            skipped = skipped || (i >= s.first && i < s.first + s.second);
        if (!skipped && bytes[i] != 0)
            return false;
    }
    return true;
}

TEST(SePaData, ResetState)
{
    SSePa_Data d;
    d.iBrushPosX = 5;
    d.pStandardMask[3] = reinterpret_cast<unsigned short*>(&d);
    d.fTextureScale[15] = 2.0f;
    d.iTextureReserved[7] = 9;
    d.Reset();
    EXPECT_EQ(d.iBrushPosX, -1);
    EXPECT_EQ(d.iBrushPosY, -1);
    EXPECT_EQ(d.fBrushSizeRatio, 0.0f);
    for (int index : d.iTextureIndex)
        EXPECT_EQ(index, -1);
    // Everything else is zero, pointers null, padding included.
    EXPECT_TRUE(AllBytesZeroExcept(
        d, {{offsetof(SSePa_Data, iBrushPosX), 8}, {offsetof(SSePa_Data, iTextureIndex), sizeof(d.iTextureIndex)}}));
    // A fresh record is already reset, also when value-initialised.
    const SSePa_Data fresh{};
    EXPECT_EQ(std::memcmp(&fresh, &d, sizeof(SSePa_Data)), 0);
}

TEST(SePaData, SettersAndByteCopy)
{
    SSePa_Data d;
    d.SetImageResolution(Helper::CSize(6000, 4000));
    d.SetMaskResolution(Helper::CSize(3000, 2000));
    EXPECT_EQ(d.iImageWidth, 6000);
    EXPECT_EQ(d.iImageHeight, 4000);
    EXPECT_EQ(d.iMaskWidth, 3000);
    EXPECT_EQ(d.iMaskHeight, 2000);

    QImage cursor(1024, 1024, QImage::Format_ARGB32);
    SSePa_Brush brush;
    brush.Set(Helper::CPoint(10, 20), Helper::CPoint(300, 150), 128, 0.125f, cursor);
    d.SetBrush(brush);
    // The record takes the dab's end point (300, 150), not its start (10, 20).
    EXPECT_EQ(d.iBrushPosX, 300);
    EXPECT_EQ(d.iBrushPosY, 150);
    EXPECT_FLOAT_EQ(d.fBrushSizeRatio, 0.125f);
    d.SetBrush(SSePa_Brush());
    EXPECT_EQ(d.iBrushPosX, -1);
    EXPECT_EQ(d.iBrushPosY, -1);
    EXPECT_EQ(d.fBrushSizeRatio, 0.0f);

    std::vector<unsigned short> mask(16);
    d.pCompositeMask[2] = mask.data();
    d.fTextureDistortV[15] = -0.5f;
    d.iTextureLayerFX[0] = 7;
    SSePa_Data copy;
    std::memcpy(static_cast<void*>(&copy), &d, sizeof(SSePa_Data));
    EXPECT_EQ(std::memcmp(&copy, &d, sizeof(SSePa_Data)), 0);
    const SSePa_Data assigned = d;
    EXPECT_EQ(std::memcmp(&assigned, &d, sizeof(SSePa_Data)), 0);
    // A copy shares the mask's address, so the vector must outlive every record that points at it.
    EXPECT_EQ(assigned.pCompositeMask[2], mask.data());
}

TEST(SePaBrush, ValidOnlyWhenSetCompletely)
{
    const QImage cursor(1024, 1024, QImage::Format_ARGB32);
    SSePa_Brush brush;
    EXPECT_FALSE(brush.IsValid());
    EXPECT_EQ(brush.pntFrom, Helper::CPoint(-1, -1));
    EXPECT_EQ(brush.pntTo, Helper::CPoint(-1, -1));
    EXPECT_TRUE(brush.imgCursor.isNull());
    // Position 0 is still on the picture, so only negative coordinates are refused. The ratio is
    // the size over the cursor's width: 2 / 1024 = 0.001953125.
    brush.Set(Helper::CPoint(0, 0), Helper::CPoint(0, 0), 2, 0.001953125f, cursor);
    EXPECT_TRUE(brush.IsValid());

    struct Case {
        const char* name;
        Helper::CPoint from, to;
        int size;
        float rel;
        bool image;
    };
    // Each row spoils exactly one condition. The brush is valid when the first row is set, so Set
    // must also withdraw an earlier validity.
    const Case invalid[] = {{"size 0", {1, 1}, {1, 1}, 0, 0.5f, true},     {"ratio 0", {1, 1}, {1, 1}, 5, 0.0f, true},
                            {"from x", {-1, 1}, {1, 1}, 5, 0.5f, true},    {"from y", {1, -1}, {1, 1}, 5, 0.5f, true},
                            {"to x", {1, 1}, {-1, 1}, 5, 0.5f, true},      {"to y", {1, 1}, {1, -1}, 5, 0.5f, true},
                            {"no picture", {1, 1}, {1, 1}, 5, 0.5f, false}};
    for (const Case& c : invalid) {
        brush.Set(c.from, c.to, c.size, c.rel, c.image ? cursor : QImage());
        EXPECT_FALSE(brush.IsValid()) << c.name;
    }
    brush.Set(Helper::CPoint(3, 4), Helper::CPoint(5, 6), 7, 0.25f, cursor);
    brush.Reset();
    EXPECT_FALSE(brush.IsValid());
    EXPECT_EQ(brush.iSize, 0);
    EXPECT_FALSE(brush.bValid);
}
} // namespace

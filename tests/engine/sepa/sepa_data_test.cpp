// The record's layout is shared with the editor's copy byte for byte.
#include "sepa/VX_sepa_data.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

namespace
{

// Standard layout makes offsetof well defined for the record, and trivial copyability allows it to
// be passed on as plain bytes. A virtual method or a member such as std::vector would break both.
static_assert(std::is_standard_layout_v<SSePa_Data> && std::is_trivially_copyable_v<SSePa_Data>);

// Pins each listed field to a fixed byte offset. The distances also fix the array lengths:
// pStandardMask runs from 56 to 168, which is 14 pointers; pCompositeMask from 280 to 312, which
// is 4; and pTextureMask from 536 to 664, which is 16. Inserting, removing, resizing or reordering
// fields therefore shows up here, and the other copy of the record has to change in step.
TEST(SePaDataLayout, FieldsInOrderAtTheirOffsets)
{
    // With 4-byte pointers the mask arrays would shrink and move the fields behind them, so the
    // numbers can't hold there.
    if (sizeof(void*) != 8)
        GTEST_SKIP() << "offsets below are those of 64-bit pointers";
    struct Field {
        const char* name;
        // The first number is what this build lays out, the second the agreed one. Padding is part
        // of the agreement: iImageHeight ends at 20, but pHDRImage starts at 24 because an 8-byte
        // pointer needs that alignment.
        size_t offset, expected;
    } fields[] = {
        {"iBrushPosX", offsetof(SSePa_Data, iBrushPosX), 0},
        {"iBrushPosY", offsetof(SSePa_Data, iBrushPosY), 4},
        {"fBrushSizeRatio", offsetof(SSePa_Data, fBrushSizeRatio), 8},
        {"iImageWidth", offsetof(SSePa_Data, iImageWidth), 12},
        {"iImageHeight", offsetof(SSePa_Data, iImageHeight), 16},
        {"pHDRImage", offsetof(SSePa_Data, pHDRImage), 24},
        {"pSourceImage", offsetof(SSePa_Data, pSourceImage), 32},
        {"pDestImage", offsetof(SSePa_Data, pDestImage), 40},
        {"iMaskWidth", offsetof(SSePa_Data, iMaskWidth), 48},
        {"iMaskHeight", offsetof(SSePa_Data, iMaskHeight), 52},
        {"pStandardMask", offsetof(SSePa_Data, pStandardMask), 56},
        {"iStandardActive", offsetof(SSePa_Data, iStandardActive), 168},
        {"fStandardIntensity", offsetof(SSePa_Data, fStandardIntensity), 224},
        {"pCompositeMask", offsetof(SSePa_Data, pCompositeMask), 280},
        {"pCompositeImage", offsetof(SSePa_Data, pCompositeImage), 312},
        {"iCompositeActive", offsetof(SSePa_Data, iCompositeActive), 344},
        {"fCompositeIntensity", offsetof(SSePa_Data, fCompositeIntensity), 360},
        {"fCompositeZoom", offsetof(SSePa_Data, fCompositeZoom), 376},
        {"fCompositeScrollH", offsetof(SSePa_Data, fCompositeScrollH), 392},
        {"fCompositeScrollV", offsetof(SSePa_Data, fCompositeScrollV), 408},
        {"iCompositeTiling", offsetof(SSePa_Data, iCompositeTiling), 424},
        {"fCompositeLuminance", offsetof(SSePa_Data, fCompositeLuminance), 440},
        {"iCompositeAutoAspect", offsetof(SSePa_Data, iCompositeAutoAspect), 456},
        {"fCompositeAspect", offsetof(SSePa_Data, fCompositeAspect), 472},
        {"iCompositeOriginalWidth", offsetof(SSePa_Data, iCompositeOriginalWidth), 488},
        {"iCompositeOriginalHeight", offsetof(SSePa_Data, iCompositeOriginalHeight), 504},
        {"iCompositeLayerFX", offsetof(SSePa_Data, iCompositeLayerFX), 520},
        {"pTextureMask", offsetof(SSePa_Data, pTextureMask), 536},
        {"iTextureActive", offsetof(SSePa_Data, iTextureActive), 664},
        {"fTextureIntensity", offsetof(SSePa_Data, fTextureIntensity), 728},
        {"iTextureIndex", offsetof(SSePa_Data, iTextureIndex), 792},
        {"iTextureQuality", offsetof(SSePa_Data, iTextureQuality), 856},
        {"iTextureReserved", offsetof(SSePa_Data, iTextureReserved), 920},
        {"fTextureScale", offsetof(SSePa_Data, fTextureScale), 984},
        {"fTextureScaleH", offsetof(SSePa_Data, fTextureScaleH), 1048},
        {"fTextureScaleV", offsetof(SSePa_Data, fTextureScaleV), 1112},
        {"fTexturePerspectiveH", offsetof(SSePa_Data, fTexturePerspectiveH), 1176},
        {"fTexturePerspectiveV", offsetof(SSePa_Data, fTexturePerspectiveV), 1240},
        {"fTextureOffsetH", offsetof(SSePa_Data, fTextureOffsetH), 1304},
        {"fTextureOffsetV", offsetof(SSePa_Data, fTextureOffsetV), 1368},
        {"fTextureLuminance", offsetof(SSePa_Data, fTextureLuminance), 1432},
        {"fTextureContrast", offsetof(SSePa_Data, fTextureContrast), 1496},
        {"fTextureGammaR", offsetof(SSePa_Data, fTextureGammaR), 1560},
        {"fTextureGammaG", offsetof(SSePa_Data, fTextureGammaG), 1624},
        {"fTextureGammaB", offsetof(SSePa_Data, fTextureGammaB), 1688},
        {"fTextureColorSource", offsetof(SSePa_Data, fTextureColorSource), 1752},
        {"fTextureSpecularity", offsetof(SSePa_Data, fTextureSpecularity), 1816},
        {"fTextureImageStructure", offsetof(SSePa_Data, fTextureImageStructure), 1880},
        {"fTextureDistortH", offsetof(SSePa_Data, fTextureDistortH), 1944},
        {"fTextureDistortV", offsetof(SSePa_Data, fTextureDistortV), 2008},
        {"iTextureLayerFX", offsetof(SSePa_Data, iTextureLayerFX), 2072},
    };
    // The check carries on after a mismatch. One inserted field shifts those behind it, so the
    // first name reported is the place to look.
    for (const Field& f : fields)
        EXPECT_EQ(f.offset, f.expected) << f.name;
    // The last array starts at 2072 and holds 16 ints: 2072 + 64 = 2136. This catches a field
    // added at the end, which would move none of the offsets above.
    EXPECT_EQ(sizeof(SSePa_Data), 2136u);
}

} // namespace

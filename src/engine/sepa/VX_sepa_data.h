// The selective-painting record: everything the editor painted, handed to the
// engine in one plain block. Field order and widths are shared with the
// editor and the pipeline, which copy the record byte for byte: change nothing
// here without changing both.
#pragma once

#include <cstddef>
#include <cstring>

#define SEPA_STANDARD_MASKS 14
#define SEPA_COMPOSITE_MASKS 4
#define SEPA_TEXTURE_MASKS 16

// The editor's side of the record: its size type and its brush dab.
namespace Helper
{
class CSize;
}
struct SSePa_Brush;

struct SSePa_Data {
    SSePa_Data() { Reset(); }

    // Nothing painted, no pictures, no brush area; texture slots point at no texture.
    void Reset()
    {
        std::memset(static_cast<void*>(this), 0, sizeof(SSePa_Data));
        iBrushPosX = -1;
        iBrushPosY = -1;
        fBrushSizeRatio = 0.0f;
        for (int& index : iTextureIndex)
            index = -1;
    }

    // Defined with the editor, which alone calls them.
    void SetImageResolution(Helper::CSize const& size);
    void SetMaskResolution(Helper::CSize const& size);
    // Brush centre and size ratio of a dab; a reset dab gives (-1, -1), the whole picture.
    void SetBrush(SSePa_Brush const& brush);

    int iBrushPosX; // brush centre in mask pixels; below 0: the whole picture
    int iBrushPosY;
    float fBrushSizeRatio; // brush size / 1024; half side of the brush box = ratio x 512 mask pixels
    int iImageWidth;
    int iImageHeight;
    unsigned short* pHDRImage;    // RGB48, the picture before post-processing
    unsigned short* pSourceImage; // RGB48, where the effects start from
    unsigned short* pDestImage;   // RGB48, where they are written; may equal pSourceImage
    int iMaskWidth;
    int iMaskHeight;

    unsigned short* pStandardMask[SEPA_STANDARD_MASKS];
    int iStandardActive[SEPA_STANDARD_MASKS];
    float fStandardIntensity[SEPA_STANDARD_MASKS];

    unsigned short* pCompositeMask[SEPA_COMPOSITE_MASKS];
    unsigned short* pCompositeImage[SEPA_COMPOSITE_MASKS]; // RGB48 at the mask size
    int iCompositeActive[SEPA_COMPOSITE_MASKS];
    float fCompositeIntensity[SEPA_COMPOSITE_MASKS];
    float fCompositeZoom[SEPA_COMPOSITE_MASKS];
    float fCompositeScrollH[SEPA_COMPOSITE_MASKS];
    float fCompositeScrollV[SEPA_COMPOSITE_MASKS];
    int iCompositeTiling[SEPA_COMPOSITE_MASKS];
    float fCompositeLuminance[SEPA_COMPOSITE_MASKS];
    int iCompositeAutoAspect[SEPA_COMPOSITE_MASKS];
    float fCompositeAspect[SEPA_COMPOSITE_MASKS];
    int iCompositeOriginalWidth[SEPA_COMPOSITE_MASKS];
    int iCompositeOriginalHeight[SEPA_COMPOSITE_MASKS];
    int iCompositeLayerFX[SEPA_COMPOSITE_MASKS];

    unsigned short* pTextureMask[SEPA_TEXTURE_MASKS];
    int iTextureActive[SEPA_TEXTURE_MASKS];
    float fTextureIntensity[SEPA_TEXTURE_MASKS];
    int iTextureIndex[SEPA_TEXTURE_MASKS]; // texture table slot, -1 none
    int iTextureQuality[SEPA_TEXTURE_MASKS];
    int iTextureReserved[SEPA_TEXTURE_MASKS];
    float fTextureScale[SEPA_TEXTURE_MASKS];
    float fTextureScaleH[SEPA_TEXTURE_MASKS];
    float fTextureScaleV[SEPA_TEXTURE_MASKS];
    float fTexturePerspectiveH[SEPA_TEXTURE_MASKS];
    float fTexturePerspectiveV[SEPA_TEXTURE_MASKS];
    float fTextureOffsetH[SEPA_TEXTURE_MASKS];
    float fTextureOffsetV[SEPA_TEXTURE_MASKS];
    float fTextureLuminance[SEPA_TEXTURE_MASKS];
    float fTextureContrast[SEPA_TEXTURE_MASKS];
    float fTextureGammaR[SEPA_TEXTURE_MASKS];
    float fTextureGammaG[SEPA_TEXTURE_MASKS];
    float fTextureGammaB[SEPA_TEXTURE_MASKS];
    float fTextureColorSource[SEPA_TEXTURE_MASKS];
    float fTextureSpecularity[SEPA_TEXTURE_MASKS];
    float fTextureImageStructure[SEPA_TEXTURE_MASKS];
    float fTextureDistortH[SEPA_TEXTURE_MASKS];
    float fTextureDistortV[SEPA_TEXTURE_MASKS];
    int iTextureLayerFX[SEPA_TEXTURE_MASKS];
};

// The engine reads the record by these offsets (64-bit pointers).
#define SEPA_OFFSET(field, offset) static_assert(sizeof(void*) != 8 || offsetof(SSePa_Data, field) == (offset), #field)
SEPA_OFFSET(iBrushPosX, 0);
SEPA_OFFSET(iBrushPosY, 4);
SEPA_OFFSET(fBrushSizeRatio, 8);
SEPA_OFFSET(iImageWidth, 12);
SEPA_OFFSET(iImageHeight, 16);
SEPA_OFFSET(pHDRImage, 24);
SEPA_OFFSET(pSourceImage, 32);
SEPA_OFFSET(pDestImage, 40);
SEPA_OFFSET(iMaskWidth, 48);
SEPA_OFFSET(iMaskHeight, 52);
SEPA_OFFSET(pStandardMask, 56);
SEPA_OFFSET(iStandardActive, 168);
SEPA_OFFSET(fStandardIntensity, 224);
SEPA_OFFSET(pCompositeMask, 280);
SEPA_OFFSET(pCompositeImage, 312);
SEPA_OFFSET(iCompositeActive, 344);
SEPA_OFFSET(fCompositeIntensity, 360);
SEPA_OFFSET(fCompositeZoom, 376);
SEPA_OFFSET(fCompositeScrollH, 392);
SEPA_OFFSET(fCompositeScrollV, 408);
SEPA_OFFSET(iCompositeTiling, 424);
SEPA_OFFSET(fCompositeLuminance, 440);
SEPA_OFFSET(iCompositeAutoAspect, 456);
SEPA_OFFSET(fCompositeAspect, 472);
SEPA_OFFSET(iCompositeOriginalWidth, 488);
SEPA_OFFSET(iCompositeOriginalHeight, 504);
SEPA_OFFSET(iCompositeLayerFX, 520);
SEPA_OFFSET(pTextureMask, 536);
SEPA_OFFSET(iTextureActive, 664);
SEPA_OFFSET(fTextureIntensity, 728);
SEPA_OFFSET(iTextureIndex, 792);
SEPA_OFFSET(iTextureQuality, 856);
SEPA_OFFSET(iTextureReserved, 920);
SEPA_OFFSET(fTextureScale, 984);
SEPA_OFFSET(fTextureScaleH, 1048);
SEPA_OFFSET(fTextureScaleV, 1112);
SEPA_OFFSET(fTexturePerspectiveH, 1176);
SEPA_OFFSET(fTexturePerspectiveV, 1240);
SEPA_OFFSET(fTextureOffsetH, 1304);
SEPA_OFFSET(fTextureOffsetV, 1368);
SEPA_OFFSET(fTextureLuminance, 1432);
SEPA_OFFSET(fTextureContrast, 1496);
SEPA_OFFSET(fTextureGammaR, 1560);
SEPA_OFFSET(fTextureGammaG, 1624);
SEPA_OFFSET(fTextureGammaB, 1688);
SEPA_OFFSET(fTextureColorSource, 1752);
SEPA_OFFSET(fTextureSpecularity, 1816);
SEPA_OFFSET(fTextureImageStructure, 1880);
SEPA_OFFSET(fTextureDistortH, 1944);
SEPA_OFFSET(fTextureDistortV, 2008);
SEPA_OFFSET(iTextureLayerFX, 2072);
static_assert(sizeof(void*) != 8 || sizeof(SSePa_Data) == 2136, "record size");
#undef SEPA_OFFSET

// The selective-painting record: everything the editor painted, handed to the
// engine in one plain block. Field order and widths are shared with the
// editor and the pipeline, which copy the record byte for byte: change nothing
// here without changing both.
#pragma once

#define SEPA_STANDARD_MASKS 14
#define SEPA_COMPOSITE_MASKS 4
#define SEPA_TEXTURE_MASKS 16

struct SSePa_Data {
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

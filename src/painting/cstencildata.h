// The records that carry retouch stencils through the program: one stencil as
// the editor and the project see it, a position relative to the picture, and
// all stencils as flat arrays, the form the engine's stencil copy and
// best-match search take. Positions are fractions of the picture's width and
// height, radii fractions of its shorter side.
#pragma once

#include <QPointF>

#include <cstdint>

struct SStencilData {
    // The editor keeps the radius within these limits.
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = fRADIUS_REL_MAX - fRADIUS_REL_MIN;

    SStencilData() { Reset(); }
    void Reset();

    // Where a radius lies within its limits, 0..1 (the size sliders show this).
    static float RadiusRelToPercent(float fRadiusRel);
    // The inverse, limited to the radius range.
    static float PercentToRadiusRel(float fPercent);

    // The source is placed by the best-match search; off once the user places it by hand.
    bool bFindBestMatch;
    float fRadiusRel;
    // Kept with the project; always 1 here.
    float fOpacity;
    QPointF ptDstPosRel; // the place that is covered
    QPointF ptSrcPosRel; // the place that is copied
};

// A mouse or hit position relative to the picture; values outside 0..1 lie beside it.
class CImagePosRel : public QPointF
{
public:
    CImagePosRel() : QPointF(0.0, 0.0) {}
    CImagePosRel& operator=(QPointF const& pt)
    {
        QPointF::operator=(pt);
        return *this;
    }
    void Reset() { QPointF::operator=(QPointF(0.0, 0.0)); }
    // Inside the picture; the right and bottom edges (1.0) lie outside.
    bool IsHittingImage() const;
};

struct SStencilRawData {
    static constexpr unsigned int uiMAX_STENCILS = 200;

    SStencilRawData() { Reset(); }
    // No stencils, every entry 0.
    void Reset();

    std::uint32_t uiNumStencils;
    float afDstX[uiMAX_STENCILS];
    float afDstY[uiMAX_STENCILS];
    float afSrcX[uiMAX_STENCILS];
    float afSrcY[uiMAX_STENCILS];
    float afRadiusRel[uiMAX_STENCILS];
};

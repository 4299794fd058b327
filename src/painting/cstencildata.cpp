/*
 * Sets the defaults of the stencil records, converts a radius to and from its place within the
 * limits, and tests positions against the picture.
 */
#include "cstencildata.h"

#include "ZT_Global.h"

#include <algorithm>

void SStencilData::Reset()
{
    bFindBestMatch = true;
    fRadiusRel = 0.025f;
    fOpacity = 1.0f;
    ptDstPosRel = QPointF(0.5, 0.5);
    ptSrcPosRel = QPointF(0.5, 0.5);
}

float SStencilData::RadiusRelToPercent(float fRadiusRel)
{
    const float r = Helper::MathClamp(fRadiusRel, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    // A radius of 0.0295 gives 0.0205 / 0.041 = 0.5. The outer clamp catches results that float
    // rounding pushes just past 0 or 1.
    return Helper::MathClamp((r - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN, 0.0f, 1.0f);
}

float SStencilData::PercentToRadiusRel(float fPercent)
{
    const float p = Helper::MathClamp(fPercent, 0.0f, 1.0f);
    return Helper::MathClamp(p * fRADIUS_REL_SPAN + fRADIUS_REL_MIN, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
}

bool CImagePosRel::IsHittingImage() const { return x() >= 0.0 && x() < 1.0 && y() >= 0.0 && y() < 1.0; }

void SStencilRawData::Reset()
{
    uiNumStencils = 0;
    std::fill(std::begin(afDstX), std::end(afDstX), 0.0f);
    std::fill(std::begin(afDstY), std::end(afDstY), 0.0f);
    std::fill(std::begin(afSrcX), std::end(afSrcX), 0.0f);
    std::fill(std::begin(afSrcY), std::end(afSrcY), 0.0f);
    std::fill(std::begin(afRadiusRel), std::end(afRadiusRel), 0.0f);
}

/*
 * Copies resolutions and the brush's target point and relative size, field by field, into the
 * engine's record; pntFrom is not passed on.
 */
#include "SePa_Data.h"

void SSePa_Data::SetImageResolution(Helper::CSize const& size)
{
    iImageWidth = size.width();
    iImageHeight = size.height();
}

void SSePa_Data::SetMaskResolution(Helper::CSize const& size)
{
    iMaskWidth = size.width();
    iMaskHeight = size.height();
}

void SSePa_Data::SetBrush(SSePa_Brush const& brush)
{
    iBrushPosX = brush.pntTo.x();
    iBrushPosY = brush.pntTo.y();
    fBrushSizeRatio = brush.fSizeRel;
}

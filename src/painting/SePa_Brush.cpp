/*
 * Holds the state changes of one brush dab: Reset empties it, Set fills it whole, and IsValid
 * tests the values themselves besides the flag.
 */
#include "SePa_Brush.h"

SSePa_Brush::SSePa_Brush() { Reset(); }

void SSePa_Brush::Reset()
{
    iSize = 0;
    fSizeRel = 0.0f;
    // IsValid rejects negative coordinates, so -1 marks an unset point while 0 stays usable.
    pntFrom = Helper::CPoint(-1, -1);
    pntTo = Helper::CPoint(-1, -1);
    imgCursor = QImage();
    bValid = false;
}

void SSePa_Brush::Set(Helper::CPoint const& from, Helper::CPoint const& to, int size, float sizeRel,
                      QImage const& image)
{
    Reset();
    pntFrom = from;
    pntTo = to;
    iSize = size;
    fSizeRel = sizeRel;
    imgCursor = image;
    bValid = true;
}

bool SSePa_Brush::IsValid() const
{
    return bValid && iSize > 0 && fSizeRel > 0.0f && pntFrom.x() >= 0 && pntFrom.y() >= 0 && pntTo.x() >= 0 &&
           pntTo.y() >= 0 && !imgCursor.isNull();
}

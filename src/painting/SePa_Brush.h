// One brush dab of the selective painting editor: its size, where it was
// generated on the canvas, its centre in the picture and its outline picture.
#pragma once

#include "ZT_Global.h"

#include <QImage>

struct SSePa_Brush {
    int iSize;              // picture pixels
    float fSizeRel;         // size / 1024, 0..1
    Helper::CPoint pntFrom; // canvas widget coordinates
    Helper::CPoint pntTo;   // centre in picture (mask) pixels
    QImage imgCursor;       // 1024 x 1024 ARGB32 brush in the mask colour
    bool bValid;

    SSePa_Brush();

    void Reset();
    void Set(Helper::CPoint const& from, Helper::CPoint const& to, int size, float sizeRel, QImage const& image);
    bool IsValid() const;
};

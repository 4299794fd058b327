// What the selective-painting stages share: the effect rectangle held to the
// picture, the 14-bit weights, the unit conversions and the masked row walk.
#pragma once

#include "VX_sepa_data.h"
#include "kernelthreads.h"

#include <cstddef>
#include <cstdint>

namespace sepa
{

constexpr float kInv65535 = 1.5259022e-05f;

// Holds x0..x1, y0..y1 to the picture; false when nothing is left to do.
inline bool clipToPicture(const SSePa_Data* d, int& x0, int& y0, int& x1, int& y1)
{
    if (!d || d->iImageWidth <= 0 || d->iImageHeight <= 0)
        return false;
    x0 = x0 < 0 ? 0 : x0;
    y0 = y0 < 0 ? 0 : y0;
    x1 = x1 > d->iImageWidth ? d->iImageWidth : x1;
    y1 = y1 > d->iImageHeight ? d->iImageHeight : y1;
    return x1 > x0 && y1 > y0;
}

// An intensity held to 0..1 (not-a-number counts as 0).
inline float unitIntensity(float f) { return f > 0.0f ? (f < 1.0f ? f : 1.0f) : 0.0f; }

// k = trunc(16384 x intensity), the product in single precision.
inline int weightK(float intensity) { return int(16384.0f * unitIntensity(intensity)); }

// 14-bit weight of a mask value: 0..16383.
inline int weightA(int m, int k) { return (m * k) >> 16; }

// Float weight of a mask value: 0..1.
inline float weightW(int m, int k) { return float((m * k) >> 14) * kInv65535; }

// A unit value stored as 16 bits: 0 below 0 (and for not-a-number), 65535 above 1, else truncated.
inline uint16_t unitTo16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return uint16_t(int(v * 65535.0f));
}

// An integer channel held to 0..65535.
inline uint16_t clamp16(int v) { return uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v)); }

// Everything an effect task needs of one mask; one record per stage file.
struct MaskedArea {
    const SSePa_Data* data;
    const uint16_t* mask;
    const int* columns;
    const int* rows;
    uint16_t* result;
    int width;
    int height;
    int maskWidth;
    int k;
};

// Calls px(pixel, pixel number, x, y, m) for every pixel of the task's rows and
// columns whose mask value m is not 0.
template <class Px> inline void forEachMasked(const MaskedArea& r, const TaskFuncParams& p, Px&& px)
{
    const size_t w = size_t(r.width);
    for (int y = p.y0; y < p.y1; ++y) {
        const uint16_t* mrow = r.mask + size_t(r.rows[y]) * size_t(r.maskWidth);
        uint16_t* row = r.result + size_t(y) * w * 3;
        for (int x = p.x0; x < p.x1; ++x) {
            const int m = mrow[r.columns[x]];
            if (m == 0)
                continue;
            px(row + size_t(x) * 3, size_t(y) * w + size_t(x), x, y, m);
        }
    }
}

// Fills the shared part of a record; false when the mask, the tables or the
// result picture are missing or the rectangle is empty after clipping.
inline bool prepareArea(MaskedArea& r, const SSePa_Data* d, const uint16_t* mask, float intensity, int& x0, int& y0,
                        int& x1, int& y1, const int* columns, const int* rows)
{
    if (!clipToPicture(d, x0, y0, x1, y1) || !mask || !columns || !rows || !d->pDestImage || d->iMaskWidth <= 0 ||
        d->iMaskHeight <= 0)
        return false;
    r = {d, mask, columns, rows, d->pDestImage, d->iImageWidth, d->iImageHeight, d->iMaskWidth, weightK(intensity)};
    return true;
}

// Posts the rows y0..y1 in VX_idealThreadCount bands (empty bands not posted) and waits.
void dispatchArea(VX_TaskFunc task, void* record, int x0, int y0, int x1, int y1);

} // namespace sepa

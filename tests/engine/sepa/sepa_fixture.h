// A small selective-painting scene: pictures, masks of another size than the
// picture and the nearest-lower column and row tables the run would build.
#pragma once

#include "sepa/VX_calc_sepa.h"
#include "test_pictures.h"
#include "tone/tone_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sepatest
{

using tonetest::ThreadCount;

// Entry i is the mask index under picture index i, scaled in float with the fraction cut off: n =
// 4 and maskN = 2 give 0, 0, 1, 1. maskN must be at least 1, or the clamp would get an upper bound
// below its lower one.
inline std::vector<int> nearestTable(int n, int maskN)
{
    std::vector<int> t(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        t[size_t(i)] = std::clamp(int(float(i) * float(maskN) / float(n)), 0, maskN - 1);
    return t;
}

// Repeatable mask values with zeros, small values and full strength mixed in.
inline std::vector<uint16_t> noiseMask(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> m(size_t(w) * size_t(h));
    for (size_t i = 0; i < m.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const uint32_t r = seed >> 16;
        // The first rule that hits wins: i = 38 meets both the zero and the full-strength rule and
        // becomes 0.
        m[i] = i % 7 == 3 ? 0 : (i % 11 == 5 ? 65535 : (i % 13 == 2 ? uint16_t(1 + r % 3) : uint16_t(r)));
    }
    return m;
}

struct Scene {
    int W, H, MW, MH;
    std::vector<uint16_t> hdr, src, dst, scratch, mask;
    std::vector<int> cols, rows;
    SSePa_Data d{};

    // The record points into this object's own vectors. A copied Scene would still point at the
    // original, and a test that gives a vector new storage must set the pointer again.
    Scene(int w, int h, int mw, int mh, uint32_t seed = 7)
        : W(w), H(h), MW(mw), MH(mh), hdr(noisePicture(w, h, seed + 1)), src(noisePicture(w, h, seed)), dst(src),
          scratch(size_t(w) * size_t(h) * 3, 0), mask(noiseMask(mw, mh, seed + 2)), cols(nearestTable(w, mw)),
          rows(nearestTable(h, mh))
    {
        d.iImageWidth = w;
        d.iImageHeight = h;
        d.iMaskWidth = mw;
        d.iMaskHeight = mh;
        d.iBrushPosX = d.iBrushPosY = -1;
        d.pHDRImage = hdr.data();
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        // Index 0 is a valid slot, so the zeroed record alone would not mean "no texture".
        for (int i = 0; i < SEPA_TEXTURE_MASKS; ++i)
            d.iTextureIndex[i] = -1;
    }

    uint16_t maskAt(int x, int y) const { return mask[size_t(rows[size_t(y)]) * size_t(MW) + size_t(cols[size_t(x)])]; }
    size_t px(int x, int y) const { return (size_t(y) * size_t(W) + size_t(x)) * 3; }
};

} // namespace sepatest

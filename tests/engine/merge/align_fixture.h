// Synthetic scenes and bitmaps shared by the alignment tests.
#pragma once

#include "VX_align.h"
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace aligntest
{

using Picture = std::vector<uint16_t>;

inline Picture uniform(int w, int h, uint16_t v) { return Picture(size_t(w) * h * 3, v); }

// A scene of overlapping bright and dark rectangles: structure at many scales,
// as the bitmaps need.
inline Picture scene(int w, int h, unsigned seed = 7, int minSize = 4, int spread = 40)
{
    Picture p(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    for (size_t i = 0; i < p.size(); i += 3)
        p[i] = p[i + 1] = p[i + 2] = 20000;
    for (int r = 0; r < 300; ++r) {
        // Sides run from minSize to minSize + spread - 1, 4 to 43 by default, and the loops below
        // cut a rectangle off at the right and bottom edges.
        const int rw = minSize + int(rng() % unsigned(spread)), rh = minSize + int(rng() % unsigned(spread));
        const int x0 = int(rng() % unsigned(w)), y0 = int(rng() % unsigned(h));
        // v lies in 2000 to 61999 and the channels get 2/4, 3/4 and 4/4 of it, so the cast back to
        // 16 bits cannot overflow.
        const uint16_t v = uint16_t(rng() % 60000 + 2000);
        for (int y = y0; y < std::min(h, y0 + rh); ++y)
            for (int x = x0; x < std::min(w, x0 + rw); ++x)
                for (int c = 0; c < 3; ++c)
                    p[(size_t(y) * w + x) * 3 + c] = uint16_t(v * (c + 2) / 4);
    }
    return p;
}

// exposure(x + dx, y + dy) = master(x, y), edges replicated.
inline Picture shifted(const Picture& master, int w, int h, int dx, int dy)
{
    Picture p(master.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reads backwards from the target pixel: with dx = 7, column 10 takes master column 3,
            // while column 2 would need -5 and takes column 0.
            const int sx = std::clamp(x - dx, 0, w - 1), sy = std::clamp(y - dy, 0, h - 1);
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = master[(size_t(sy) * w + sx) * 3 + c];
        }
    return p;
}

struct Bitmap {
    std::vector<uint8_t> mtb, scratch;
    float low = -1, median = -1, high = -1;
    // With smooth off, mtb keeps the raw levels, which tests of the percentile levels need.
    Bitmap(const Picture& p, int w, int h, int tidx = -1, bool smooth = true)
        : mtb(size_t(w) * h), scratch(size_t(w) * h)
    {
        VX_convertToMTB(tidx, p.data(), mtb.data(), w, h, &low, &median, &high);
        if (smooth)
            VX_smoothMTB(tidx, 2, w, h, mtb.data(), scratch.data());
    }
};

class Align : public ::testing::Test
{
protected:
    // Runs before each test, so a test may leave VX_align_mtb_size or the quality level changed
    // without affecting the next one.
    void SetUp() override
    {
        VX_UI_SetShowExecuteKernelOutput(0);
        VX_UI_SetIdealThreadCount(4);
        VX_UI_SetAlignQualityValues(1);
        VX_align_mtb_size = 4;
    }
};

} // namespace aligntest

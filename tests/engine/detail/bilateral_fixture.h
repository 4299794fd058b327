// Blocks, runners and plain sums shared by the bilateral de-noise, enhance and
// average tests.
#pragma once

#include "../local/local_fixture.h"
#include "VX_tables.h"
#include "detail/VX_calc_detail_bilateral.h"

#include <cmath>
#include <functional>
#include <string>

namespace bilateraltest
{

using localtest::Driver;
using localtest::Picture;

// A block for one of the drivers: radius slider p0 (lx built for it by the
// host's rule with `scale` 500 or 50), the other sliders given, a flat spline
// in `splineRow` (none for -1), plain layer in `comboRow`.
inline std::unique_ptr<VX_Params> block(float p0, float scale, std::initializer_list<float> sliders, int splineRow,
                                        int comboRow)
{
    auto p = localtest::hostBlock();
    p->p[0][0] = p0;
    int r = 1;
    for (float s : sliders)
        p->p[r++][0] = s;
    if (splineRow >= 0)
        localtest::flatSpline(*p, splineRow);
    localtest::combo(*p, comboRow, 0.0f, 100.0f);
    const float k = scale * p0;
    VX_setKernelSuperquadricTable(std::max(1, int(k > 0.0f ? std::min(k, 1.0e6f) : 0.0f)), p.get());
    return p;
}

// Runs a driver from a copy of src into a fresh destination (or in place).
inline Picture run(Driver d, const Picture& src, int w, int h, VX_Params* p, bool inPlace = false, uint16_t fill = 5)
{
    const AsEntryPoint entry;
    Picture in = src, dst(src.size(), fill);
    uint16_t* out = inPlace ? in.data() : dst.data();
    EXPECT_EQ(d(unsigned(w), unsigned(h), in.data(), out, 6, 6, p), VX_SUCCESS);
    if (inPlace)
        return in;
    EXPECT_EQ(in, src);
    return dst;
}

// Runs with every thread count of `counts` and returns the runs.
inline std::vector<Picture> runThreads(Driver d, const Picture& src, int w, int h, VX_Params* p,
                                       std::initializer_list<int> counts)
{
    const int saved = VX_UI_GetIdealThreadCount();
    std::vector<Picture> out;
    for (int n : counts) {
        VX_UI_SetIdealThreadCount(n);
        out.push_back(run(d, src, w, h, p));
    }
    VX_UI_SetIdealThreadCount(saved);
    return out;
}

// A grey pixel value.
inline Picture grey(int w, int h, uint16_t v) { return solidPicture(w, h, v, v, v); }

inline uint16_t* px(Picture& p, int w, int x, int y) { return &p[(size_t(y) * w + x) * 3]; }
inline const uint16_t* px(const Picture& p, int w, int x, int y) { return &p[(size_t(y) * w + x) * 3]; }

// The spatial weight the drivers' weight table holds for (dx, dy) at `factor`.
inline double spatial(int dx, int dy, float factor)
{
    const float q = float(dx * dx + dy * dy) * factor;
    const int i = q < 65535.0f ? int(q) : 65535;
    return std::exp(-double(i) / 65535.0);
}

// A mirrored difference table's argument for neighbour minus reference d:
// brighter by d reads d, darker by D reads D - 1 (as a fraction of 65535).
inline double mirrored(int d) { return (d >= 0 ? d : -d - 1) / 65535.0; }
// The sign an odd table carries: that of reference minus neighbour (0 counts as darker).
inline double oddSign(int d) { return d >= 0 ? -1.0 : 1.0; }

// Visits the sampling grid of pixel (x, y): rows stepped by s within the
// picture (panorama: from max(-r, -y)), columns from -lx to lx clipped or wrapped.
inline void grid(const VX_Params& p, int w, int h, int x, int y, int r, int s, bool panorama,
                 const std::function<void(int xn, int yn, int dx, int dy)>& f)
{
    int dy0 = -r;
    if (panorama)
        dy0 = std::max(-r, -y);
    else
        while (y + dy0 < 0)
            dy0 += s;
    for (int dy = dy0; dy <= r && y + dy < h; dy += s) {
        const int K = p.lx[500 + dy];
        for (int dx = -K; dx <= K; dx += s) {
            int xn = x + dx;
            if (panorama)
                xn = ((xn % w) + w) % w;
            else if (xn < 0)
                continue;
            else if (xn >= w)
                break;
            f(xn, y + dy, dx, dy);
        }
    }
}

} // namespace bilateraltest

// Oil paint smoothing: a pixel takes the mean colour of its neighbourhood
// when at least three quarters of the neighbours are darker than it or at
// most a quarter are; otherwise it keeps its colour. The neighbourhood is
// the kernel shape table's rows on the loop-step grid.
#include "VX_calc_paint.h"

#include "VX_settings.h"
#include "geometry/VX_geo_frame.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cstdint>

namespace
{

// Row half widths are read at offsets -500..500 of the kernel shape table.
constexpr int kMaxRadius = VX_MAX_KERNEL_HEIGHT;

struct OilRecord {
    VX_GeoFrame frame;
    int K;     // radius, a multiple of L (at least 1)
    int L;     // loop step
    bool wrap; // panorama: columns wrap
};

TaskFuncParams TaskParams;
OilRecord TaskParamsV;

// Window of pixel (x, y): sample count n, samples darker than `centre` d and channel sums.
struct Window {
    int n = 0, d = 0;
    uint64_t sum[3] = {0, 0, 0};
};

inline int halfWidth(const VX_Params* p, int ky)
{
    return std::clamp(int(p->lx[VX_MAX_KERNEL_HEIGHT + ky]), 0, kMaxRadius);
}

// First value of -k + mL (m >= 0) that is at least lo.
inline int firstOnGrid(int k, int L, int lo) { return lo <= -k ? -k : -k + ((lo + k + L - 1) / L) * L; }

inline int wrapColumn(int c, int W)
{
    c %= W;
    return c < 0 ? c + W : c;
}

Window gather(const OilRecord& r, int x, int y, int64_t centre)
{
    const VX_PixelFrame& f = r.frame.px;
    const int W = f.width, H = f.height, K = r.K, L = r.L;
    Window w;
    const int ky0 = r.wrap ? std::max(-K, -y) : firstOnGrid(K, L, -y);
    const int ky1 = std::min(K, H - 1 - y);
    for (int ky = ky0; ky <= ky1; ky += L) {
        const int h = halfWidth(f.params, ky);
        const uint16_t* row = f.source + size_t(y + ky) * size_t(W) * 3;
        auto add = [&](int c) {
            const uint16_t* s = row + size_t(c) * 3;
            const int64_t v = int64_t(s[0]) + s[1] + s[2];
            ++w.n;
            w.d += v < centre;
            w.sum[0] += s[0], w.sum[1] += s[1], w.sum[2] += s[2];
        };
        if (r.wrap) {
            for (int kx = -h; kx <= h; kx += L)
                add(wrapColumn(x + kx, W));
        } else {
            const int kx1 = std::min(h, W - 1 - x);
            for (int kx = firstOnGrid(h, L, -x); kx <= kx1; kx += L)
                add(x + kx);
        }
    }
    return w;
}

inline bool keepsOwn(const Window& w) { return (w.n >> 2) < w.d && w.d < ((3 * w.n) >> 2); }

void VX_Task_calcPixelOilpaint(TaskFuncParams tp)
{
    const OilRecord& r = *static_cast<const OilRecord*>(tp.paramsv);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef& px) {
        const int64_t centre = int64_t(65535.0f * (c.x + c.y + c.z));
        const Window w = gather(r, px.x, px.y, centre);
        if (keepsOwn(w) || w.n == 0)
            return c;
        const float k = VX_UNIT16 / float(w.n);
        return float3{float(w.sum[0]) * k, float(w.sum[1]) * k, float(w.sum[2]) * k};
    });
}

void VX_Task_calcPixelOilpaintReduced(TaskFuncParams tp)
{
    const OilRecord& r = *static_cast<const OilRecord*>(tp.paramsv);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int64_t centre = int64_t(px.in[0]) + px.in[1] + px.in[2];
        const Window w = gather(r, px.x, px.y, centre);
        if (keepsOwn(w) || w.n == 0) {
            out[0] = px.in[0], out[1] = px.in[1], out[2] = px.in[2];
            return;
        }
        const float inv = 1.0f / float(w.n);
        for (int c = 0; c < 3; ++c)
            out[c] = VX_geoTo16(float(w.sum[c]) * inv);
    });
}

} // namespace

int VX_calcPixelOilpaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    OilRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelOilpaint", width, height, source, destination, params, 6, status))
        return status;
    // The kernel shape table reaches 500 rows: larger radii are held to it.
    int K = std::clamp(
        VX_truncToInt(500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier), 0,
        kMaxRadius);
    const int L = std::max(1, VX_calcLoopstep(params->loopstep, K, params));
    K -= K % L;
    r.K = K > 0 ? K : 1;
    r.L = L;
    r.wrap = VX_UI_GetPanoramaMode() != 0;
    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &r, VX_Task_calcPixelOilpaint, VX_Task_calcPixelOilpaintReduced, VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

// Doppler: each pixel moves towards the mean colour of its neighbours,
// weighted by how much their luminance differs from its own and by a
// Gaussian of their distance, as far as a luminance curve says.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "geometry/VX_geo_frame.h"
#include "image/VX_spline.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{

constexpr int kMaxRadius = 10;
// Offsets of -20 to 20 are stored around index 20, which is why readers add 20 to both dy and dx.
constexpr int kTable = 2 * 20 + 1; // weight table side
// Blocks of 16 rows per worker: the window makes each row costly.
constexpr VX_FrameCadence kEvery4th{4, true, 16};
constexpr VX_FrameCadence kEvery8th{8, true, 16};

struct DopplerRecord {
    VX_GeoFrame frame;
    uint16_t* lum; // luminance map, one value per pixel
    int n;
    float sigma, share;
    int lumr, lumg, lumb; // luminance weights x 16384
    bool panorama;
};

TaskFuncParams TaskParams;
DopplerRecord TaskParamsV;

const DopplerRecord& rec(const TaskFuncParams& tp) { return *static_cast<const DopplerRecord*>(tp.paramsv); }

void VX_TaskPre2_calcPixelDoppler(TaskFuncParams tp)
{
    const DopplerRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t row = size_t(y) * size_t(f.width);
        const uint16_t* p = f.source + row * 3;
        // The weights are integers scaled by 16384 and the shift by 14 takes that scale out again.
        // Weights of 4915, 9666 and 1802 sum to 16383, so white becomes 65531.
        for (int x = 0; x < f.width; ++x, p += 3)
            r.lum[row + size_t(x)] =
                uint16_t(uint64_t(int64_t(p[0]) * r.lumr + int64_t(p[1]) * r.lumg + int64_t(p[2]) * r.lumb) >> 14);
    }
}

void VX_TaskPre1_calcPixelDoppler(TaskFuncParams tp)
{
    const float* q = tp.params->p[2];
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp2_table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                        q[11]);
}

// Distance weights, worked out once per task call so that the pixel loop needs no exp. Only
// entries within n of the centre are filled, and doppler reads no others.
struct Weights {
    float w[kTable][kTable];
    Weights(const DopplerRecord& r)
    {
        const int n = std::min(r.n, 20);
        for (int dy = -n; dy <= n; ++dy)
            for (int dx = -n; dx <= n; ++dx)
                w[dy + 20][dx + 20] =
                    (std::exp(-float(dx * dx + dy * dy) / (r.sigma * r.sigma)) * r.share + (1.0f - r.share)) / 65535.0f;
    }
};

// The result colour 0..1 of pixel (x, y) before layer and region.
inline float3 doppler(const DopplerRecord& r, const Weights& wt, const VX_PixelRef& px)
{
    const VX_PixelFrame& f = r.frame.px;
    const float3 c = VX_pixelIn(px.in);
    const float Y = f.params->lumr * c.x + f.params->lumg * c.y + f.params->lumb * c.z;
    const float hv = 65535.0f * Y;
    // NaN becomes 0 and huge values are limited first, because converting a float outside the
    // range of int is undefined.
    const int h = hv == hv ? int(std::clamp(hv, -1.0e9f, 1.0e9f)) : 0;
    const int n = r.n;
    float sum = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    const int y0 = std::max(0, px.y - n), y1 = std::min(f.height - 1, px.y + n);
    for (int y = y0; y <= y1; ++y) {
        const size_t row = size_t(y) * size_t(f.width);
        const float* wrow = wt.w[y - px.y + 20];
        for (int dx = -n; dx <= n; ++dx) {
            int x = px.x + dx;
            if (x < 0 || x >= f.width) {
                if (!r.panorama)
                    continue;
                // A panorama joins its left and right borders, so columns wrap while rows are
                // still clipped. The remainder also covers windows wider than the picture: at
                // width 3, x = -5 gives -2 and then 1.
                x %= f.width;
                if (x < 0)
                    x += f.width;
            }
            const int m = r.lum[row + size_t(x)];
            // Equal luminance would give a weight of 0, so skipping it changes nothing.
            if (m == h)
                continue;
            const float P = float(std::abs(m - h)) * wrow[dx + 20];
            const uint16_t* q = f.source + (row + size_t(x)) * 3;
            sum += P;
            sr += P * float(q[0]);
            sg += P * float(q[1]);
            sb += P * float(q[2]);
        }
    }
    // In an area of even luminance no neighbour counts and sum stays 0; the pixel's own colour
    // then stands in and avoids a division by zero.
    const float3 mean = sum > 0.0f ? float3{sr / sum * VX_UNIT16, sg / sum * VX_UNIT16, sb / sum * VX_UNIT16} : c;
    // The curve at the pixel's own luminance sets the step: A = 0 keeps the colour, A = 1 replaces
    // it with the mean.
    const float A = VX_temp2_table[size_t(h) & 0xFFFF];
    return {c.x * (1.0f - A) + mean.x * A, c.y * (1.0f - A) + mean.y * A, c.z * (1.0f - A) + mean.z * A};
}

void VX_Task_calcPixelDoppler(TaskFuncParams tp)
{
    const DopplerRecord& r = rec(tp);
    const Weights wt(r);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) { return doppler(r, wt, px); });
}

void VX_Task_calcPixelDopplerReduced(TaskFuncParams tp)
{
    const DopplerRecord& r = rec(tp);
    const Weights wt(r);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1,
                             [&](const VX_PixelRef& px, uint16_t* out) { VX_geoOut(out, doppler(r, wt, px)); });
}

} // namespace

// Fills the luminance map and the curve table before the main task starts. The map needs its own
// complete pass because each window reads rows that belong to other stripes.
int VX_calcPixelDoppler(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    DopplerRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelDoppler", width, height, source, destination, params, 6, status))
        return status;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    // The limit is SIZE_MAX / 2 because each entry takes two bytes. The map belongs to this call
    // and r.lum only borrows it, so no task may use the record after the return.
    std::unique_ptr<uint16_t[]> lum(pixels <= uint64_t(SIZE_MAX / 2) ? new (std::nothrow) uint16_t[size_t(pixels)]
                                                                     : nullptr);
    if (!lum)
        return VX_OUTOFMEMORY;
    r.lum = lum.get();
    // The added 1.01 makes the radius run from 1 to 10 and keeps rounding from losing the last
    // step. At 10 the window holds 21 x 21 = 441 samples.
    r.n = std::clamp(int(9.0f * VX_paintUnit(params->p[0][0]) + 1.01f), 1, kMaxRadius);
    const float d = VX_paintUnit(params->p[1][0]);
    // The Gaussian's width follows the radius, from n / 2 at d = 0 up to n at d = 1.
    r.sigma = float(r.n) * (0.5f * d + 0.5f);
    r.share = std::pow(d, 0.75f);
    r.lumr = int(16384.0f * VX_paintUnit(params->lumr));
    r.lumg = int(16384.0f * VX_paintUnit(params->lumg));
    r.lumb = int(16384.0f * VX_paintUnit(params->lumb));
    r.panorama = VX_UI_GetPanoramaMode() != 0;

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &r);
    VX_PixelFrameRunRowsShort(VX_TaskPre2_calcPixelDoppler, TaskParams, int(height));
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelDoppler, TaskParams);
    VX_GeoRunTask(r.frame, TaskParams, &r, r.frame.px.full ? VX_Task_calcPixelDoppler : VX_Task_calcPixelDopplerReduced,
                  std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier),
                  r.n > 4 ? kEvery4th : kEvery8th);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

// The RAW development's geometry stage: lens distortion, perspective,
// rotation, zoom, keystone, stretch, aspect and shift in one bilinear
// resampling, with an automatic zoom that searches the smallest enlargement
// that leaves no empty border. Pictures, weight maps and masks travel through
// it alike; positions outside the picture come out black.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace
{

// Stripes per block are limited to the counters of the automatic fit.
constexpr int kMaxStripes = 64;

struct RawRecord {
    VX_GeoFrame frame;
    VX_GeoLens lens{0.5f};
    float W, H, m;
    float cx, cy;                          // centre of rotation, perspective and aspect, in pixels
    float V, Hz;                           // vertical and horizontal perspective
    float turn;                            // rotation angle plus the working coordinates' quarter turns
    float aspect;                          // e
    float sx, sy;                          // shift
    float tv, th;                          // keystone
    float sv, sh;                          // one-sided stretch
    float invZoom;                         // 1 / Z of the pass
    std::atomic<int> outside[kMaxStripes]; // automatic fit: outside positions seen per stripe of a block
    bool found;                            // automatic fit: the pass saw a position outside
};

TaskFuncParams TaskParams;
RawRecord TaskParamsV;

RawRecord& rec(const TaskFuncParams& tp) { return *static_cast<RawRecord*>(tp.paramsv); }

// Source position of output pixel (x, y); false when it lies outside the
// picture (also when a logarithm or a division left no number).
inline bool rawSource(const RawRecord& r, int x, int y, float& Xs, float& Ys)
{
    const float W = r.W, H = r.H, cx = r.cx, cy = r.cy;
    float X = float(x), Y = float(y);
    if (r.lens.active) {
        // radius from the centre, scaling about the picture middle
        const float q = r.lens.factor((X - cx) / r.m, (Y - cy) / r.m);
        X = (float(x) - W / 2.0f) * q + W / 2.0f;
        Y = (float(y) - H / 2.0f) * q + H / 2.0f;
    }
    // perspective
    const float k1 = std::log(r.V * (Y - cy) / H + 1.0f);
    X = X - (X - cx) * k1;
    const float k2 = std::log(r.Hz * (X - cx) / W + 1.0f);
    Y = Y - (Y - cy) * k1;
    const float u = X - (X - cx) * k2 - cx;
    const float v = Y - (Y - cy) * k2 - cy;
    // rotation and zoom
    const float phi = std::atan2(v, u) + r.turn;
    const float rho = r.invZoom * 0.9995f * std::sqrt(u * u + v * v);
    Y = rho * std::cos(phi) + cy;
    X = cx - std::sin(phi) * rho;
    VX_geoKeystone(r.tv, r.th, W, H, X, Y);
    // stretch towards one side
    if (r.sv < 0.0f)
        Y = H - (H - Y) * (1.0f + 0.5f * r.sv);
    if (r.sh < 0.0f)
        X = W - (W - X) * (1.0f + 0.5f * r.sh);
    // aspect and shift
    Xs = ((r.sh > 0.0f ? X * (1.0f - 0.5f * r.sh) : X) - cx) / (1.0f + r.aspect) + cx - r.sx * W;
    Ys = ((r.sv > 0.0f ? Y * (1.0f - 0.5f * r.sv) : Y) - cy) * (1.0f + r.aspect) + cy - r.sy * H;
    return Xs >= 0.0f && Ys >= 0.0f && Xs < W - 1.0f && Ys < H - 1.0f;
}

// Automatic fit: counts border pixels whose source lies outside; the first
// and last rows are tested whole, the others at their first and last column.
void VX_Coord_calcPixelRAWGeometry(TaskFuncParams tp)
{
    RawRecord& r = rec(tp);
    const int w = r.frame.px.width, h = r.frame.px.height;
    int n = 0;
    float X, Y;
    for (int y = tp.y0; y < tp.y1 && n == 0; ++y) {
        if (y == 0 || y == h - 1) {
            for (int x = 0; x < w; ++x)
                n += rawSource(r, x, y, X, Y) ? 0 : 1;
        } else {
            n += rawSource(r, 0, y, X, Y) ? 0 : 1;
            n += rawSource(r, w - 1, y, X, Y) ? 0 : 1;
        }
    }
    r.outside[std::clamp(tp.band, 0, kMaxStripes - 1)].store(n, std::memory_order_relaxed);
}

// After each block of a fit pass: stop at the first position outside.
bool afterFitBlock(void* context)
{
    RawRecord& r = *static_cast<RawRecord*>(context);
    for (std::atomic<int>& c : r.outside)
        if (c.exchange(0, std::memory_order_relaxed) != 0)
            r.found = true;
    return !r.found;
}

void VX_Task_calcPixelRAWGeometry(TaskFuncParams tp)
{
    const RawRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    VX_PixelFrameReducedRows(f, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        float X, Y;
        if (rawSource(r, px.x, px.y, X, Y))
            VX_pixelOut(out, VX_geoColour(VX_tex2D16intBilinear(f.width, f.height, f.source, X, Y)));
        else
            out[0] = out[1] = out[2] = 0;
    });
}

} // namespace

int VX_calcPixelRAWGeometry(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    RawRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelRAWGeometry", width, height, source, destination, params, 6, status))
        return status;
    const auto& p = params->p;
    r.W = float(width);
    r.H = float(height);
    r.m = std::min(r.W, r.H);
    r.lens = VX_GeoLens(p[0][0]);
    r.V = p[1][0] - 0.5f;
    r.Hz = p[2][0] - 0.5f;
    // at most 20 degrees either way; the quarter turns map the working axes
    r.turn = 6.2831855f * (1.0f + (p[3][0] - 0.5f) / (-9.0f) + 0.5f - 0.75f);
    r.aspect = 0.4f * (p[5][0] - 0.5f);
    r.sx = 0.4f * (p[6][0] - 0.5f);
    r.sy = 0.4f * (p[6][1] - 0.5f);
    r.cx = p[7][0] * r.W;
    r.cy = p[7][1] * r.H;
    r.tv = 2.0f * ((1.0f - p[9][0]) - 0.5f);
    r.th = 2.0f * ((1.0f - p[9][1]) - 0.5f);
    r.sv = 2.0f * ((1.0f - p[9][2]) - 0.5f);
    r.sh = 2.0f * ((1.0f - p[9][3]) - 0.5f);
    const int stripes = std::min(std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), kMaxStripes);

    float zoom = 1.0f;
    if (VX_truncToInt(p[8][0]) != 0) {
        // Halving search for the smallest zoom whose border maps inside.
        float z = 5.01f, step = 5.0f, best = 5.01f;
        for (int pass = 0; pass < 20; ++pass) {
            r.invZoom = 1.0f / z;
            r.found = false;
            for (std::atomic<int>& c : r.outside)
                c.store(0, std::memory_order_relaxed);
            VX_GeoRunTask(r.frame, TaskParams, &TaskParamsV, VX_Coord_calcPixelRAWGeometry, stripes, VX_GEO_SILENT,
                          afterFitBlock, &TaskParamsV);
            if (r.found) {
                z += std::fabs(step);
                step = std::fabs(step) / 2.0f;
            } else {
                best = z;
                z -= std::fabs(step);
                step = -std::fabs(step) / 2.0f;
            }
        }
        zoom = best;
    }
    r.invZoom = 1.0f / ((1.0f + p[4][0]) - 1.0f + zoom);

    VX_GeoRunTask(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelRAWGeometry, stripes, VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

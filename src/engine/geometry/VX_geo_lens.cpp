// Lens correction, lateral colour shift and lateral colour zoom: each output
// pixel is a bilinear sample of the source at a remapped position, written
// through the scratch buffer so that source and destination may be one picture.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_math.h"

#include <algorithm>
#include <cmath>

namespace
{

struct LensRecord {
    VX_GeoFrame frame;
    VX_GeoLens lens{0.5f};
    float W, H, m;  // picture size as floats, shorter side
    float cx, cy;   // centre: relative (correction, move) or in pixels (zoom)
    float reach[3]; // colour move: a + 10 - K per channel
    float coef[3];  // colour zoom: radial coefficient per channel
    float invZoom;  // colour zoom: 1 / Z
    float diagonal; // colour zoom: sqrt(W^2 + H^2)
};

TaskFuncParams TaskParams;
LensRecord TaskParamsV;

const LensRecord& rec(const TaskFuncParams& tp) { return *static_cast<const LensRecord*>(tp.paramsv); }

void setPicture(LensRecord& r, unsigned width, unsigned height)
{
    r.W = float(width);
    r.H = float(height);
    r.m = std::min(r.W, r.H);
}

// One channel of the fixed-point bilinear sample at (x, y), whose whole
// parts lie in the picture; neighbours beyond the last column or row are
// clamped. A coordinate between -1 and 0 extrapolates from its pixel and the next.
inline int64_t channelSample(int w, int h, const uint16_t* pic, float x, float y, int c)
{
    const int ix = int(x), iy = int(y);
    const int64_t fx = int64_t((x - float(ix)) * 16384.0f), fy = int64_t((y - float(iy)) * 16384.0f);
    const size_t r0 = size_t(iy) * size_t(w) * 3, r1 = size_t(std::min(iy + 1, h - 1)) * size_t(w) * 3;
    const size_t c0 = size_t(ix) * 3 + size_t(c), c1 = size_t(std::min(ix + 1, w - 1)) * 3 + size_t(c);
    const int64_t left = (fy * pic[r1 + c0] + (16384 - fy) * pic[r0 + c0]) >> 14;
    const int64_t right = (fy * pic[r1 + c1] + (16384 - fy) * pic[r0 + c1]) >> 14;
    return (fx * right + (16384 - fx) * left) >> 14;
}

// ---------------------------------------------------------------- lens correction

// Source position of output pixel (x, y): the radius is measured from the
// centre, the scaling is about the picture middle. False outside the picture.
inline bool correctionSource(const LensRecord& r, int x, int y, float& X, float& Y)
{
    float q = r.lens.F;
    if (r.lens.active) {
        const float dx = (float(x) / r.W - r.cx) * r.W / r.m;
        const float dy = (float(y) / r.H - r.cy) * r.H / r.m;
        q = r.lens.factor(dx, dy);
    }
    X = (float(x) - 0.5f * r.W) * q + 0.5f * r.W;
    Y = (float(y) - 0.5f * r.H) * q + 0.5f * r.H;
    return X >= 0.0f && X < r.W - 1.0f && Y >= 0.0f && Y < r.H - 1.0f;
}

void VX_Task_calcPixelLensCorrection(TaskFuncParams tp)
{
    const LensRecord& r = rec(tp);
    VX_GeoRemapFullRows(r.frame.px, tp.y0, tp.y1,
                        [&](int x, int y, float& X, float& Y) { return correctionSource(r, x, y, X, Y); });
}

void VX_Task_calcPixelLensCorrectionReduced(TaskFuncParams tp)
{
    const LensRecord& r = rec(tp);
    VX_GeoRemapReducedRows(r.frame.px, tp.y0, tp.y1,
                           [&](int x, int y, float& X, float& Y) { return correctionSource(r, x, y, X, Y); });
}

// ---------------------------------------------------------------- colour move

// Channel c of output pixel (x, y) as a 16-bit value, each channel remapped by its own factor.
template <class Store> inline void moveChannels(const LensRecord& r, int x, int y, Store&& store)
{
    const VX_PixelFrame& f = r.frame.px;
    const float dx = (float(x) / r.W - r.cx) * r.W / r.m;
    const float dy = (float(y) / r.H - r.cy) * r.H / r.m;
    const float s = dx * dx + dy * dy;
    for (int c = 0; c < 3; ++c) {
        const float a = r.reach[c];
        const float k = a / std::sqrt(a * a + s);
        const float X = (float(x) - 0.5f * r.W) * k + 0.5f * r.W;
        const float Y = (float(y) - 0.5f * r.H) * k + 0.5f * r.H;
        // whole parts within the picture
        const bool inside = X > -1.0f && X < r.W && Y > -1.0f && Y < r.H;
        store(c, inside ? channelSample(f.width, f.height, f.source, X, Y, c) : int64_t(0));
    }
}

void VX_Task_calcPixelChromaticMove(TaskFuncParams tp)
{
    const LensRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        float v[3];
        moveChannels(r, px.x, px.y, [&](int c, int64_t s) { v[c] = float(s) * VX_UNIT16; });
        return float3{v[0], v[1], v[2]};
    });
}

void VX_Task_calcPixelChromaticMoveReduced(TaskFuncParams tp)
{
    const LensRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        moveChannels(r, px.x, px.y, [&](int c, int64_t s) { out[c] = uint16_t(std::clamp<int64_t>(s, 0, 65535)); });
    });
}

// ---------------------------------------------------------------- colour zoom

inline float3 zoomChannels(const LensRecord& r, int x, int y)
{
    const VX_PixelFrame& f = r.frame.px;
    const float dx = float(x) - r.cx, dy = float(y) - r.cy;
    const float t = std::sqrt(dx * dx + dy * dy) / r.diagonal;
    using Fetch = float (*)(int, int, const uint16_t*, float, float);
    static constexpr Fetch kFetch[3] = {VX_tex2D16intBilinearR, VX_tex2D16intBilinearG, VX_tex2D16intBilinearB};
    float v[3];
    for (int c = 0; c < 3; ++c) {
        const float g = t * r.coef[c] + 1.0f;
        const float X = dx * g * r.invZoom + r.cx;
        const float Y = g * dy * r.invZoom + r.cy;
        const bool inside = X >= 0.0f && X < r.W && Y >= 0.0f && Y < r.H;
        v[c] = inside ? kFetch[c](f.width, f.height, f.source, X, Y) : 0.0f;
    }
    return {v[0], v[1], v[2]};
}

void VX_Task_calcPixelChromaticZoom(TaskFuncParams tp)
{
    const LensRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return zoomChannels(r, px.x, px.y); });
}

void VX_Task_calcPixelChromaticZoomReduced(TaskFuncParams tp)
{
    const LensRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, zoomChannels(r, px.x, px.y));
    });
}

} // namespace

int VX_calcPixelLensCorrection(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LensRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelLensCorrection", width, height, source, destination, params, 6, status))
        return status;
    setPicture(r, width, height);
    r.lens = VX_GeoLens(params->p[0][0]);
    r.cx = params->p[1][0];
    r.cy = params->p[1][1];

    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelLensCorrection,
              VX_Task_calcPixelLensCorrectionReduced, VX_GEO_EVERY_8TH);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

int VX_calcPixelChromaticMove(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LensRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelChromaticMove", width, height, source, destination, params, 6, status))
        return status;
    setPicture(r, width, height);
    const auto& p = params->p;
    const float b = std::pow(p[0][0] + 0.001f, 0.125f);
    const float K = 8.0f * b;
    for (int c = 0; c < 3; ++c)
        r.reach[c] = 0.25f * p[1 + c][0] / b + 10.0f - K;
    r.cx = p[4][0];
    r.cy = p[4][1];

    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelChromaticMove, VX_Task_calcPixelChromaticMoveReduced,
              VX_GEO_EVERY_8TH);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

int VX_calcPixelChromaticZoom(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LensRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelChromaticZoom", width, height, source, destination, params, 6, status))
        return status;
    setPicture(r, width, height);
    const auto& p = params->p;
    // Controls: green, blue, red; 0.5 leaves the channel alone.
    const float control[3] = {p[2][0], p[0][0], p[1][0]};
    float widest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float d = control[c] - 0.5f;
        r.coef[c] = VX_sign(d) * d * d * 2.0f * 0.05f;
        if (control[c] > 0.5f)
            widest = std::max(widest, (2.0f * d) * (2.0f * d));
    }
    // Enlarges all channels just enough that a shrunk one still covers the corners.
    r.invZoom = 1.0f / (1.0f + 0.015f * widest);
    r.cx = p[4][0] * r.W;
    r.cy = p[4][1] * r.H;
    r.diagonal = std::sqrt(r.W * r.W + r.H * r.H);

    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelChromaticZoom, VX_Task_calcPixelChromaticZoomReduced,
              VX_GEO_EVERY_8TH);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

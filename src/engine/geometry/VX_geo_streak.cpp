// The zoom streak, which averages every pixel with nearest samples on its
// path towards a centre, and the bubble grid, which draws one shaded sphere
// per grid cell on black. Both write through the scratch buffer, so source
// and destination may be one picture.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"
#include "geometry/VX_geo_tables.h"

#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr float kMaxStreak = 500.0f; // samples of the longest streak, less one

struct StreakRecord {
    VX_GeoFrame frame;
    int nMax;      // samples of a pixel at the picture's diagonal distance
    float glow;    // share of the glow colour
    float cx, cy;  // centre in pixels, inside the picture
    float perDist; // nMax / diagonal
    float lumr, lumg, lumb;
};

TaskFuncParams TaskParams;
StreakRecord TaskParamsV;

const StreakRecord& rec(const TaskFuncParams& tp) { return *static_cast<const StreakRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- zoom streak

// The streak result of pixel (x, y) whose colour is c0 (0..1).
inline float3 streak(const StreakRecord& r, int x, int y, const uint16_t* in, float3 c0)
{
    const VX_PixelFrame& f = r.frame.px;
    const float dx = r.cx - float(x), dy = r.cy - float(y);
    const float d = std::sqrt(dx * dx + dy * dy);
    const int n = int(r.perDist * d);
    uint32_t sum[3] = {in[0], in[1], in[2]};
    int count = 1;
    if (n >= 1) {
        // Each step moves a fixed share of the remaining way, so the samples
        // crowd towards the centre; the walk stays between pixel and centre.
        const float s = float(r.nMax) * 0.003f / float(n);
        float px = float(x), py = float(y);
        for (int k = 1; k < n; ++k) {
            px = px + (r.cx - px) * s;
            py = py + (r.cy - py) * s;
            const int X = std::min(int(px), f.width - 1), Y = std::min(int(py), f.height - 1);
            const uint16_t* q = f.source + (size_t(Y) * size_t(f.width) + size_t(X)) * 3;
            sum[0] += q[0];
            sum[1] += q[1];
            sum[2] += q[2];
        }
        count = n;
    }
    const float scale = VX_UNIT16 / float(count);
    const float v = VX_temp_table[VX_geoWrapIndex((r.lumr * c0.x + r.lumg * c0.y + r.lumb * c0.z) * 65535.0f)];
    auto channel = [&](uint32_t total, float c) {
        float a = float(total) * scale;
        const float g = std::min(1.0f, (c * c + a * a) * 0.707f);
        a = a * (1.0f - r.glow) + g * r.glow;
        return c * (1.0f - v) + a * v;
    };
    return {channel(sum[0], c0.x), channel(sum[1], c0.y), channel(sum[2], c0.z)};
}

void VX_TaskPre1_calcPixelWarp(TaskFuncParams tp) { VX_geoFillCurve(VX_temp_table, tp.y0, tp.y1, tp.params, 3); }

void VX_Task_calcPixelWarp(TaskFuncParams tp)
{
    const StreakRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return streak(r, px.x, px.y, px.in, s); });
}

void VX_Task_calcPixelWarpReduced(TaskFuncParams tp)
{
    const StreakRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_geoOut16(out, streak(r, px.x, px.y, px.in, VX_pixelIn(px.in)));
    });
}

// A centre coordinate in pixels: a last column (row) for one at or beyond the
// far edge, 0 for one before the near edge or no number, so that the walk
// never leaves the picture.
inline float centre(float relative, int side)
{
    const float c = float(side) * relative;
    if (!(c > 0.0f))
        return 0.0f;
    return c >= float(side) ? float(side - 1) : c;
}

// ---------------------------------------------------------------- bubble grid

struct BubbleRun {
    const VX_PixelFrame& f;
    uint16_t* out;
    float* depth;
    float S;   // bubble size, pixels
    int c;     // grid cell, pixels
    float own; // share of the pixel's own colour
    float lx, ly, lz, light2;
    bool full;
};

// Writes the shaded bubble colour of one pixel at height k, region opacity o.
inline void shadeBubble(const BubbleRun& b, size_t i, float k, int dx, int dy, float3 M, float o)
{
    const float nz = std::sqrt(k);
    const float px = float(dx) / float(b.c), py = float(dy) / float(b.c);
    // The divisor holds the squared length of the light direction.
    const float q = (b.lx * px + b.ly * py + b.lz * nz) / (std::sqrt(px * px + py * py + nz * nz) * b.light2);
    const float q2 = q * q, q4 = q2 * q2, q8 = q4 * q4;
    const float shade = q8 * q8 + nz;
    const float3 s = VX_pixelIn(b.f.source + i);
    const float3 colour = {(s.x * b.own + M.x * (1.0f - b.own)) * shade, (s.y * b.own + M.y * (1.0f - b.own)) * shade,
                           (s.z * b.own + M.z * (1.0f - b.own)) * shade};
    if (!b.full) {
        VX_geoOut16(b.out + i, colour);
        return;
    }
    float3 c = VX_calcLayerMethodOpacity(b.f.layertype, s, colour, b.f.layeropa);
    if (o < 1.0f)
        c = VX_calcGeometryMethodBlend(s, c, o);
    VX_pixelOut(b.out + i, c);
}

// Draws the bubble of the cell (c0, r0)..(ce, re).
void drawCell(const BubbleRun& b, int c0, int r0, int ce, int re)
{
    const VX_PixelFrame& f = b.f;
    const size_t w = size_t(f.width);
    uint64_t sums[3] = {0, 0, 0};
    for (int y = r0; y < re; ++y) {
        const uint16_t* p = f.source + (size_t(y) * w + size_t(c0)) * 3;
        for (int x = c0; x < ce; ++x, p += 3) {
            sums[0] += p[0];
            sums[1] += p[1];
            sums[2] += p[2];
        }
    }
    const float count = float(uint64_t(ce - c0) * uint64_t(re - r0));
    const float3 M = {float(sums[0]) / count * VX_UNIT16, float(sums[1]) / count * VX_UNIT16,
                      float(sums[2]) / count * VX_UNIT16};
    const float rho = (M.x + M.y + M.z + 0.5f) * 0.3333f * b.S;
    const float D = rho / b.S * 0.5f;
    const int xc = (c0 + ce) >> 1, yc = (r0 + re) >> 1;
    // Reach of the bubble beyond its cell, held to the picture.
    const int64_t before = int64_t(float(b.c) * D), after = int64_t(float(b.c) * (1.0f + D));
    const int x0 = int(std::max<int64_t>(0, c0 - before)), x1 = int(std::min<int64_t>(f.width, c0 + after));
    const int y0 = int(std::max<int64_t>(0, r0 - before)), y1 = int(std::min<int64_t>(f.height, r0 + after));
    const float rho2 = rho * rho;
    const bool shapes = b.full && f.params->geometry_needed != 0;
    for (int y = y0; y < y1; ++y) {
        const int dy = y - yc;
        const float span = rho2 - float(dy) * float(dy);
        if (span <= 0.0f)
            continue;
        for (int x = x0; x < x1; ++x) {
            const int dx = x - xc;
            if (!(float(dx) * float(dx) < span))
                continue;
            const float k = 1.0f - std::sqrt(float(dx) * float(dx) + float(dy) * float(dy)) / (rho + 0.001f);
            const size_t pixel = size_t(y) * w + size_t(x);
            if (!(k > b.depth[pixel]))
                continue;
            float o = 1.0f;
            if (shapes) {
                o = VX_calcGeometryMethodOpacity(x, y, f.width, f.height, f.geometryRow, f.params);
                if (o <= 0.0f) {
                    VX_pixelOut(b.out + pixel * 3, VX_pixelIn(f.source + pixel * 3));
                    continue;
                }
            }
            b.depth[pixel] = k;
            shadeBubble(b, pixel * 3, k, dx, dy, M, o);
        }
    }
}

// Every cell, rows of cells from the top, each from the left: overlapping
// bubbles are resolved through the depth buffer, so the order matters.
void drawBubbles(const BubbleRun& b)
{
    const VX_PixelFrame& f = b.f;
    const int64_t c = b.c;
    for (int64_t r0 = 0; r0 < f.height; r0 += c) {
        const int re = int(std::min<int64_t>(f.height, r0 + c));
        for (int64_t c0 = 0; c0 < f.width; c0 += c)
            drawCell(b, int(c0), int(r0), int(std::min<int64_t>(f.width, c0 + c)), re);
        if (r0 % (8 * c) == 0)
            C_AddMessage(category, progressstart + progressdelta * float(r0) / float(f.height));
    }
}

void VX_Task_calcPixelBubble(const BubbleRun& b) { drawBubbles(b); }
void VX_Task_calcPixelBubbleReduced(const BubbleRun& b) { drawBubbles(b); }

// Pixels no bubble covers: black through layer method, opacity and region shapes.
void bubbleBackground(const BubbleRun& b)
{
    const VX_PixelFrame& f = b.f;
    const bool shapes = f.params->geometry_needed != 0;
    const float3 black = {0.0f, 0.0f, 0.0f};
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const size_t pixel = size_t(y) * size_t(f.width) + size_t(x);
            if (b.depth[pixel] != 0.0f)
                continue;
            const float3 s = VX_pixelIn(f.source + pixel * 3);
            float3 c = VX_calcLayerMethodOpacity(f.layertype, s, black, f.layeropa);
            if (shapes) {
                const float o = VX_calcGeometryMethodOpacity(x, y, f.width, f.height, f.geometryRow, f.params);
                c = o <= 0.0f ? s : VX_calcGeometryMethodBlend(s, c, o);
            }
            VX_pixelOut(b.out + pixel * 3, c);
        }
}

} // namespace

int VX_calcPixelWarp(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    StreakRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelWarp", width, height, source, destination, params, 6, status))
        return status;
    VX_GeoPrepareShapes(r.frame);
    const auto& p = params->p;
    // The length is held to its travel: 1 to 501 samples.
    const float length = std::clamp(p[0][0] > 0.0f ? p[0][0] : 0.0f, 0.0f, 1.0f);
    r.nMax = std::max(1, int(length * kMaxStreak + 1.0f));
    r.glow = p[1][0];
    r.cx = centre(p[2][0], int(width));
    r.cy = centre(p[2][1], int(height));
    r.perDist = float(r.nMax) / std::sqrt(float(width) * float(width) + float(height) * float(height));
    r.lumr = params->lumr, r.lumg = params->lumg, r.lumb = params->lumb;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelWarp, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelWarp, VX_Task_calcPixelWarpReduced,
              VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

int VX_calcPixelBubble(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    VX_GeoFrame g;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(g, "VX_calcPixelBubble", width, height, source, destination, params, 6, status))
        return status;
    const size_t pixels = size_t(width) * size_t(height);
    auto* depth =
        static_cast<float*>(pixels <= SIZE_MAX / sizeof(float) ? std::calloc(pixels, sizeof(float)) : nullptr);
    if (!depth)
        return VX_OUTOFMEMORY;
    VX_GeoPrepareShapes(g);
    std::memset(g.px.output, 0, pixels * 6);

    const auto& p = params->p;
    const int w = int(width), h = int(height);
    // The size is held where a cell is at least a pixel and no larger than
    // the picture can use (NaN as the smallest bubble).
    float S = p[0][0] * float(std::min(w, h)) * 0.05f + 3.0f;
    S = S >= 1.0f ? std::min({S, 4.0f * (float(w) + float(h)) + 3.0f, 1.0e9f}) : 1.0f;
    const float lx = p[2][0] - 0.5f, ly = p[2][1] - 0.5f, lz = 1.0f;
    const BubbleRun b{g.px,     g.px.output, depth, S,  std::max(1, int(S + 0.05f)),
                      p[1][0],  lx,          ly,    lz, lx * lx + ly * ly + lz * lz,
                      g.px.full};
    if (b.full) {
        VX_Task_calcPixelBubble(b);
        bubbleBackground(b);
    } else {
        VX_Task_calcPixelBubbleReduced(b);
    }
    VX_GeoFinish(g);
    std::free(depth);
    return VX_SUCCESS;
}

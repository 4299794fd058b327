// Focus, tilt-shift and tilt fog: one zone of the picture stays sharp (a
// spot around a centre, or a band along a line) and the rest is softened
// or fogged, more with the distance from that zone.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_buffers.h"
#include "VX_init.h"
#include "VX_interpol.h"
#include "VX_tables.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{

// Softens or fogs a picture by distance from a spot or line. Each driver starts with VX_GeoBegin,
// fills the static record from the parameter rows, prepares the shapes and starts the full or
// reduced task, whose stripes read the record through paramsv. Focus mixes in an edge-preserving
// mean of the window, tilt-shift a plain mean, and fog a colour. The two blurs also fill lookup
// tables, which must be complete before the main pass. Record and tables are shared between runs,
// so two drivers must not run at once.
constexpr float kMaxBlurRadius = 500.0f; // radius at full size for a slider at 1, pixels
constexpr int kFogSlot = 520;            // first of the eight fog textures

struct FocusRecord {
    VX_GeoFrame frame;
    VX_LocalTaskV kernel; // radius, step, row split and luminance plane of the blurs
    // focus
    float centerx, centery;
    float zone; // g: distance, in shorter sides, at which the sharp share is 1/4
    float aspectX, aspectY;
    // tilt-shift and tilt fog: the line
    float p1x, p1y, ex, ey, d2;
    // tilt fog
    const uint8_t* texture;
    int tw, th;
    float band, strength, protect;
    float colour[3];
    float lumr, lumg, lumb;
};

TaskFuncParams TaskParams;
FocusRecord TaskParamsV;

const FocusRecord& rec(const TaskFuncParams& tp) { return *static_cast<const FocusRecord*>(tp.paramsv); }

// Radius, loop step and row split of the blurs; the kernel weight scale 65535 / (2 r^2).
void setKernel(FocusRecord& r, const VX_Params* params)
{
    const VX_KernelRadius k = VX_calcKernelRadius(params, kMaxBlurRadius);
    const float h = float(k.radius);
    r.kernel.width = r.frame.px.width;
    r.kernel.height = r.frame.px.height;
    // At radius 10 the scale is 327.675, so the window corner, with squared distance 200, lands on
    // 65535.
    VX_LocalSetKernel(r.kernel, params, {k.radius, k.step, 65535.0f / (2.0f * h * h)});
}

// Relative distance of (x, y) from the line of the record.
inline float lineDistance(const FocusRecord& r, int x, int y)
{
    const float u = float(x) / float(r.frame.px.width), v = float(y) / float(r.frame.px.height);
    // l places the foot of the perpendicular as a fraction of the way between the two points. It
    // is not clamped, so the line runs on past both. Distances are relative: from a level line at
    // v = 0.5, a pixel at v = 0.75 is 0.25 away.
    const float l = ((u - r.p1x) * r.ex + (v - r.p1y) * r.ey) / r.d2;
    const float qx = u - (r.p1x + l * r.ex), qy = v - (r.p1y + l * r.ey);
    return std::sqrt(qx * qx + qy * qy);
}

void setLine(FocusRecord& r, const float* points)
{
    r.p1x = points[0];
    r.p1y = points[1];
    r.ex = points[2] - points[0];
    r.ey = points[3] - points[1];
    r.d2 = r.ex * r.ex + r.ey * r.ey;
    // Two equal points leave ex and ey at 0. The substitute divisor avoids 0 / 0, l becomes 0 and
    // the distance is measured from that point. The negated test also catches NaN.
    if (!(r.d2 > 0.0f))
        r.d2 = 0.001f;
}

// ---------------------------------------------------------------- focus

// Range weights: 1 / (difference / 65535 + 0.25), looked up at 65536 - L(centre) + L(neighbour).
void VX_TaskPre1_calcPixelFocus(TaskFuncParams tp)
{
    // Each i fills two entries of its own, so stripes never write the same one. Weights fall from
    // 4 at i = 0 to 0.8 at i = 65535.
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float w = 1.0f / (float(i) / 65535.0f + 0.25f);
        VX_temp4_table[65536 + i] = w;
        VX_temp4_table[65535 - i] = w;
    }
}

// Sharp share of pixel (x, y): 1 at the centre, 1/4 at distance g.
inline float sharpShare(const FocusRecord& r, int x, int y)
{
    const float dx = (float(x) / float(r.frame.px.width) - r.centerx) * r.aspectX;
    const float dy = (float(y) / float(r.frame.px.height) - r.centery) * r.aspectY;
    const float g2 = r.zone * r.zone;
    // At twice the zone the share is down to 1 / 25. The zone must be above 0, or the centre
    // itself would give 0 / 0.
    const float q = dx * dx + dy * dy + g2;
    return g2 * g2 / (q * q);
}

// Edge-preserving weighted sums over the kernel window; returns the weight sum.
template <int Cols> inline float bilateral(const FocusRecord& r, int x, int y, float sum[3])
{
    const VX_LocalTaskV& v = r.kernel;
    const int w = v.width;
    // Shifting the pointer by the centre's luminance lets the loop index it with the neighbour's
    // alone. Centre 20000 and neighbour 52768 reach entry 98304, which is i = 32768 with weight
    // 1.33.
    const float* range = VX_temp4_table + 65536 - int(v.lumpic[size_t(y) * size_t(w) + size_t(x)]);
    const uint16_t* src = r.frame.px.source;
    float ws = 0.0f;
    sum[0] = sum[1] = sum[2] = 0.0f;
    VX_LocalKernelLoop<Cols>(v, r.frame.px.params->lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * size_t(w) + size_t(xn);
        const float weight = VX_LocalWeightRow(dy)[dx] * range[v.lumpic[i]];
        const uint16_t* p = src + i * 3;
        sum[0] += weight * float(p[0]);
        sum[1] += weight * float(p[1]);
        sum[2] += weight * float(p[2]);
        ws += weight;
    });
    return ws;
}

void VX_Task_calcPixelFocus(TaskFuncParams tp)
{
    const FocusRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        float sum[3];
        const float ws = bilateral<VX_COLS_EDGE>(r, px.x, px.y, sum);
        // The sums hold 16-bit values, so dividing by 65535 as well as by the weight sum brings
        // the mean to the 0..1 scale of s.
        const float scale = 1.0f / (ws * 65535.0f);
        const float a = sharpShare(r, px.x, px.y);
        return float3{a * s.x + (1.0f - a) * sum[0] * scale, a * s.y + (1.0f - a) * sum[1] * scale,
                      a * s.z + (1.0f - a) * sum[2] * scale};
    });
}

void VX_Task_calcPixelFocusReduced_split(TaskFuncParams tp)
{
    const FocusRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    for (int y = tp.y0; y < tp.y1; ++y) {
        VX_LocalForRow(r.kernel, true, [&](int x, auto cols) {
            float sum[3];
            const float ws = bilateral<decltype(cols)::value>(r, x, y, sum);
            const float a = sharpShare(r, x, y);
            const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                f.output[i + size_t(c)] = VX_geoTo16(a * float(f.source[i + size_t(c)]) + (1.0f - a) * sum[c] / ws);
        });
    }
}

// ---------------------------------------------------------------- tilt-shift

void VX_TaskPre1_calcPixelTiltShift(TaskFuncParams tp)
{
    const float* e = static_cast<const float*>(tp.buf1);
    // Dividing by (ln 2)^e makes the last entry 1 whatever the exponent. With exponent 0 the whole
    // curve is 1.
    const float norm = std::pow(std::log(2.0f), e[0]);
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float t = float(i) / 65535.0f;
        VX_temp_table[i] = std::pow(std::log(1.0f + t), e[0]) / norm;
        VX_temp2_table[i] = std::pow(t, e[1]);
    }
}

// The pixel 0..1 after the blur (where the share is above 0.025) and the sum-keeping colour curve.
inline float3 tiltShift(const FocusRecord& r, int x, int y, float3 c)
{
    const float d = lineDistance(r, x, y);
    // The share reaches the table's end at relative distance 0.5 and stays there. Distance 0.25
    // gives index 32767 and, with a blur exponent of 2, a share of about 0.25.
    const float m = VX_temp2_table[2.0f * d <= 1.0f ? size_t(2.0f * d * 65535.0f) : 65535];
    if (m > 0.025f) {
        const VX_LocalTaskV& v = r.kernel;
        const uint16_t* src = r.frame.px.source;
        // 32 bits would overflow with more than 65537 samples of 65535, a count that a 257 x 257
        // window already exceeds.
        uint64_t sum[3] = {0, 0, 0};
        uint64_t n = 0;
        VX_LocalKernelLoop<VX_COLS_EDGE>(v, r.frame.px.params->lx, x, y, [&](int yn, int xn, int, int) {
            const uint16_t* p = src + (size_t(yn) * size_t(v.width) + size_t(xn)) * 3;
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            ++n;
        });
        if (n > 0) {
            const float scale = VX_UNIT16 / float(n);
            const float3 M{float(sum[0]) * scale, float(sum[1]) * scale, float(sum[2]) * scale};
            // Mixing three times strengthens the blur: the pixel keeps (1 - m)^3 of itself, so m =
            // 0.5 leaves 12.5 percent.
            for (int k = 0; k < 3; ++k)
                c = {c.x * (1.0f - m) + M.x * m, c.y * (1.0f - m) + M.y * m, c.z * (1.0f - m) + M.z * m};
        }
    }
    const float3 t{VX_temp_table[VX_geoWrapIndex(65535.0f * c.x)], VX_temp_table[VX_geoWrapIndex(65535.0f * c.y)],
                   VX_temp_table[VX_geoWrapIndex(65535.0f * c.z)]};
    // Rescaling restores the channel sum, so the curve changes only the balance between channels.
    // With exponent 1, (0.5, 0.25, 0.25) comes back as about (0.476, 0.262, 0.262); exponent 0
    // turns the pixel grey.
    const float st = t.x + t.y + t.z;
    if (st > 0.0f) {
        const float k = (c.x + c.y + c.z) / st;
        return {t.x * k, t.y * k, t.z * k};
    }
    return t;
}

void VX_Task_calcPixelTiltShift(TaskFuncParams tp)
{
    const FocusRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return tiltShift(r, px.x, px.y, s); });
}

void VX_Task_calcPixelTiltShiftReduced(TaskFuncParams tp)
{
    const FocusRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c = tiltShift(r, px.x, px.y, VX_pixelIn(px.in));
        out[0] = VX_geoTo16(c.x * 65535.0f);
        out[1] = VX_geoTo16(c.y * 65535.0f);
        out[2] = VX_geoTo16(c.z * 65535.0f);
    });
}

// ---------------------------------------------------------------- tilt fog

// Fog share of pixel (x, y) with luminance Y (0..1); 0 outside the band.
inline float fogShare(const FocusRecord& r, int x, int y, float Y)
{
    // q reaches 1 at the edge of the band: band 2 puts that edge 0.25 from the line, band 0 leaves
    // the whole picture inside.
    const float q = 2.0f * lineDistance(r, x, y) * r.band;
    if (!(q < 1.0f))
        return 0.0f;
    const float T =
        VX_tex2D8intBilinearSeemlessG(r.tw, r.th, r.texture, float(x) * float(r.tw) / float(r.frame.px.width),
                                      float(y) * float(r.th) / float(r.frame.px.height));
    return (1.0f - q * q) * r.strength * (1.0f - Y * r.protect) * T;
}

void VX_Task_calcPixelTiltFog(TaskFuncParams tp)
{
    const FocusRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const float f = fogShare(r, px.x, px.y, r.lumr * s.x + r.lumg * s.y + r.lumb * s.z);
        return float3{s.x * (1.0f - f) + r.colour[0] * f, s.y * (1.0f - f) + r.colour[1] * f,
                      s.z * (1.0f - f) + r.colour[2] * f};
    });
}

void VX_Task_calcPixelTiltFogReduced(TaskFuncParams tp)
{
    const FocusRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float Y = (r.lumr * float(px.in[0]) + r.lumg * float(px.in[1]) + r.lumb * float(px.in[2])) / 65535.0f;
        const float f = fogShare(r, px.x, px.y, Y);
        float v[3];
        for (int c = 0; c < 3; ++c)
            v[c] = float(px.in[c]) * (1.0f - f) + r.colour[c] * 65535.0f * f;
        for (int c = 0; c < 3; ++c)
            out[c] = VX_geoTo16(v[c]);
    });
}

} // namespace

int VX_calcPixelFocus(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    FocusRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    // Six scratch bytes hold one output pixel of three 16-bit channels. The blur reads neighbours
    // from the source, so results must stay out of it until the pass ends, even when source and
    // destination are one picture.
    if (!VX_GeoBegin(r.frame, "VX_calcPixelFocus", width, height, source, destination, params, 6, status))
        return status;
    r.kernel = VX_LocalTaskV{};
    setKernel(r, params);
    const size_t pixels = size_t(width) * size_t(height);
    auto* lum = static_cast<uint16_t*>(std::malloc(pixels * 2));
    if (!lum)
        return VX_OUTOFMEMORY;
    r.kernel.lumpic = lum;
    r.kernel.source = source;
    const auto& p = params->p;
    r.centerx = p[2][0];
    r.centery = p[2][1];
    // Slider 0 gives 1.99 and a zone of 0.01, slider 1 gives 0 and a zone of 2, so the zone stays
    // above 0 as sharpShare needs. Above 1, pow would return NaN.
    const float vignette = 1.99f * std::pow(1.0f - p[1][0], 0.33f);
    r.zone = 2.0f - std::fabs(vignette);
    const float m = float(std::min(width, height));
    r.aspectX = float(width) / m;
    r.aspectY = float(height) / m;

    VX_GeoPrepareShapes(r.frame);
    // The luminance and weight tasks get the kernel record, not the whole FocusRecord; VX_GeoRun
    // later rebuilds the task with the record that rec() casts to. bilateral reads the results of
    // all three passes below, so they must precede the main one.
    TaskParams = VX_PixelFrameTask(params, &r.kernel);
    VX_RunPreparationPass(VX_LocalTaskLuminance, TaskParams, int(height));
    VX_LocalRunKernelWeights(VX_LocalTaskKernelWeights, TaskParams);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelFocus, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelFocus, VX_Task_calcPixelFocusReduced_split,
              VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    std::free(lum);
    // The record outlives this call, so the pointer is cleared once the plane is freed.
    r.kernel.lumpic = nullptr;
    return VX_SUCCESS;
}

int VX_calcPixelTiltShift(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    FocusRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelTiltShift", width, height, source, destination, params, 6, status))
        return status;
    r.kernel = VX_LocalTaskV{};
    setKernel(r, params);
    const auto& p = params->p;
    float exponents[2];
    const float colour = p[2][0];
    // Both branches meet at 1.25 for a control of 0.5. The slope is 2.5 below and 10 above, so a
    // control of 1 gives 6.25.
    exponents[0] = colour < 0.5f ? 10.0f * (colour / 4.0f) : 10.0f * (colour - 0.375f);
    // The added 0.001 keeps the exponent above 0: pow(0, 0) is 1 and would fully blur the line
    // itself.
    exponents[1] = p[1][0] * 3.99f + 0.001f;
    setLine(r, p[3]);

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    // Set after VX_PixelFrameTask, which assigns the whole task, and cleared after the table pass,
    // because the array lives only as long as this call.
    TaskParams.buf1 = exponents;
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelTiltShift, TaskParams);
    TaskParams.buf1 = nullptr;
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelTiltShift, VX_Task_calcPixelTiltShiftReduced,
              VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

int VX_calcPixelTiltFog(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    FocusRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    // No scratch is requested, since each result needs only its own source pixel; that is why no
    // VX_GeoFinish follows the main pass.
    if (!VX_GeoBegin(r.frame, "VX_calcPixelTiltFog", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    // Choice 0 gives slot 520 and choice 1 gives 527. The 0.05 added there keeps a choice such as
    // 3/7 from truncating to the slot below through rounding.
    const int slot = VX_geoTextureSlot(kFogSlot, 7.0f, p[0][0]);
    r.texture = static_cast<const uint8_t*>(VX_UI_GetTexturePointer(slot));
    r.tw = VX_UI_GetTextureSizeX(slot);
    r.th = VX_UI_GetTextureSizeY(slot);
    if (!r.texture || r.tw < 1 || r.th < 1) {
        // No fog to lay: the result is the picture itself.
        if (destination != source)
            std::memcpy(destination, source, size_t(width) * size_t(height) * 6);
        return VX_SUCCESS;
    }
    // Control 0 gives band 4, with fog up to 0.125 from the line; control 1 gives 0, so fog has no
    // edge.
    r.band = 4.0f - 4.0f * p[1][0];
    r.strength = p[2][0];
    r.protect = p[3][0];
    setLine(r, p[4]);
    for (int c = 0; c < 3; ++c)
        r.colour[c] = p[5][2 + c];
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;

    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelTiltFog, VX_Task_calcPixelTiltFogReduced,
              VX_GEO_EVERY_8TH);
    return VX_SUCCESS;
}

// Textured light: a light picture from the texture library, turned, placed
// over the photograph (stretched over it, or at a size around a point) and
// added as light through a power curve. Fault exposure, light border, glow
// and firework add it in two or three passes with the light picture blurred
// in between; the spot adds a coloured spot in one pass.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_light.h"

#include "VX_math.h"
#include "image/VX_blur.h"
#include "image/VX_rotate.h"

#include <cmath>
#include <cstring>

namespace
{

struct LightRecord {
    VX_OverlayFrame frame;
    float gamma = 1.0f; // exponent of the power curve (spot: of the texture curve)
    // placement of the turned texture into the light picture
    int tw = 1, th = 1;
    const uint16_t* turned = nullptr;
    const uint16_t* scatter = nullptr; // firework: x offsets in red, y offsets in green
    uint16_t* light = nullptr;         // picture-sized, black where nothing is placed
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool testColumns = true;
    // the light pass
    float k = 0.0f;
    float hue = 0.0f, sat = 0.0f;
    bool amount = true;
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

TaskFuncParams TaskParams;
LightRecord TaskParamsV;

const LightRecord& rec(const TaskFuncParams& tp) { return *static_cast<const LightRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- tables

void powerRows(const TaskFuncParams& tp)
{
    const float g = rec(tp).gamma;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, g);
}

void VX_TaskPre1_calcPixelFaultExposure(TaskFuncParams tp)
{
    powerRows(tp);
    VX_effectsCurveTable(tp.params, 7, VX_temp2_table, tp.y0, tp.y1);
}

void VX_TaskPre1_calcPixelStructureFirework(TaskFuncParams tp) { powerRows(tp); }

// The texture curve trunc(65535 x (i / 65535)^e), held to 0..65535.
void VX_TaskPre1_calcPixelStructureSpot(TaskFuncParams tp)
{
    const float e = rec(tp).gamma;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = std::pow(float(i) * VX_UNIT16, e) * 65535.0f;
        VX_itemp_table[i] = v > 0.0f ? int(std::min(v, 65535.0f)) : 0;
    }
}

// ---------------------------------------------------------------- placement

// Rows of the light picture: each pixel of the placement rectangle whose
// texture position lies inside the texture takes the turned texture there.
void VX_TaskPre2_calcPixelLightBorder(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    const int W = r.frame.geo.px.width;
    const float tw = float(r.tw), th = float(r.th);
    const float spanY = float(int64_t(r.y1) - r.y0), invX = 1.0f / float(int64_t(r.x1) - r.x0);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const float dy = float(int64_t(y) - r.y0);
        const float ty = r.scatter ? dy * (1.0f / spanY) * th : dy / spanY * th;
        if (!(ty > 0.0f && ty < th - 1.0f))
            continue;
        uint16_t* out = r.light + size_t(y) * size_t(W) * 3;
        for (int x = tp.x0; x < tp.x1; ++x) {
            const float tx = VX_overlayPos(float(int64_t(x) - r.x0) * invX * tw);
            if (r.testColumns && !(tx > 0.0f && tx < tw - 1.0f))
                continue;
            uint16_t* o = out + size_t(x) * 3;
            if (!r.scatter) {
                VX_tex2D16intBilinearToUShort(r.tw, r.th, r.turned, o, o + 1, o + 2, tx, ty);
                continue;
            }
            uint16_t R, G;
            VX_tex2D16intBilinearToUShortRG(r.tw, r.th, r.scatter, &R, &G, tx, ty);
            const float sx = tx + float(R) * (1.0f / 32767.0f) * 10.0f - 5.0f;
            const float sy = ty + float(G) * (1.0f / 32767.0f) * 10.0f - 5.0f;
            if (sx > 0.0f && sx < tw - 1.0f && sy > 0.0f && sy < th - 1.0f)
                VX_tex2D16intBilinearToUShort(r.tw, r.th, r.turned, o, o + 1, o + 2, sx, sy);
        }
    }
}

// The four placements differ only in the record.
void VX_TaskPre2_calcPixelFaultExposure(TaskFuncParams tp) { VX_TaskPre2_calcPixelLightBorder(tp); }
void VX_TaskPre2_calcPixelStructureFirework(TaskFuncParams tp) { VX_TaskPre2_calcPixelLightBorder(tp); }
void VX_TaskPre2_calcPixelStructureSpot(TaskFuncParams tp) { VX_TaskPre2_calcPixelLightBorder(tp); }

// ---------------------------------------------------------------- light passes

// The lit value of source s under the light pixel t.
inline float3 lit(const LightRecord& r, float3 s, const uint16_t* lightPixel)
{
    const float3 t = VX_pixelIn(lightPixel);
    // A black light pixel adds nothing: skip its colour arithmetic.
    const float3 c = t.x > 0.0f || t.y > 0.0f || t.z > 0.0f ? VX_overlayLightColour(t, r.hue, r.sat) : t;
    const float in[3] = {s.x, s.y, s.z}, a[3] = {r.k * c.x, r.k * c.y, r.k * c.z};
    float e[3];
    for (int i = 0; i < 3; ++i)
        e[i] = (1.0f - a[i]) * in[i] + a[i] * VX_temp_table[VX_unitIndex(in[i])] + a[i];
    if (!r.amount)
        return {e[0], e[1], e[2]};
    const float L = VX_overlayAmount(r.frame.geo.px.params, s);
    return {s.x * (1.0f - L) + e[0] * L, s.y * (1.0f - L) + e[1] * L, s.z * (1.0f - L) + e[2] * L};
}

void VX_Task_calcPixelLightBorder(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const float3 o = lit(r, s, r.light + px.i);
        return float3{std::min(o.x, 1.0f), std::min(o.y, 1.0f), std::min(o.z, 1.0f)};
    });
}

void VX_Task_calcPixelLightBorderReduced(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, lit(r, VX_pixelIn(px.in), r.light + px.i));
    });
}

// The fault exposure, the glow and the firework compute the same colours.
void VX_Task_calcPixelFaultExposure(TaskFuncParams tp) { VX_Task_calcPixelLightBorder(tp); }
void VX_Task_calcPixelFaultExposureReduced(TaskFuncParams tp) { VX_Task_calcPixelLightBorderReduced(tp); }
void VX_Task_calcPixelStructureFirework(TaskFuncParams tp) { VX_Task_calcPixelLightBorder(tp); }
void VX_Task_calcPixelStructureFireworkReduced(TaskFuncParams tp) { VX_Task_calcPixelLightBorderReduced(tp); }

// The spot: the light picture times colour and strength added to the source.
void VX_Task_calcPixelStructureSpot(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const float3 t = VX_pixelIn(r.light + px.i);
        return float3{std::min(1.0f, t.x * r.colour[0] * r.k + s.x), std::min(1.0f, t.y * r.colour[1] * r.k + s.y),
                      std::min(1.0f, t.z * r.colour[2] * r.k + s.z)};
    });
}

// A factor of the fixed-point spot as trunc(32767 x v). Factors above 1 are
// held to 16384 so that the 64-bit products cannot overflow; the sums they
// give saturate long before.
inline int64_t spotFactor(float v)
{
    const float c = v == v ? std::clamp(v, -16384.0f, 16384.0f) : 0.0f;
    return int64_t(c * 32767.0f);
}

void VX_Task_calcPixelStructureSpotReduced(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    const int64_t ci[3] = {spotFactor(r.colour[0]), spotFactor(r.colour[1]), spotFactor(r.colour[2])};
    const int64_t ki = spotFactor(r.k);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const uint16_t* t = r.light + px.i;
        for (int c = 0; c < 3; ++c)
            out[c] = VX_effectsTo16(int64_t(px.in[c]) + ((((int64_t(t[c]) * ci[c]) >> 15) * ki) >> 15));
    });
}

// ---------------------------------------------------------------- drivers

using Rows = float[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];

enum class Kind { FaultExposure, LightBorder, Glow, Firework, Spot };

struct LightOverlay {
    const char* kernel;
    Kind kind;
    int base, n, layerRow;
    VX_TaskFunc pre1, pre2, full, reduced;
};

// The buffers of one run, freed when the driver returns.
struct LightBuffers {
    std::unique_ptr<uint16_t[]> light, turned, scatter;
};

// Placement rectangle ends: trunc, with values beyond the int range held to it.
inline int edge(float v) { return VX_truncToInt(v); }

void place(LightRecord& r, VX_Params* params, VX_TaskFunc pre2, float cx, float cy, float sx, float sy)
{
    const VX_PixelFrame& f = r.frame.geo.px;
    const float W = float(f.width), H = float(f.height);
    r.x0 = edge(W * cx - 0.5f * float(r.tw) * sx);
    r.x1 = edge(W * cx + 0.5f * float(r.tw) * sx);
    r.y0 = edge(H * cy - 0.5f * float(r.th) * sy);
    r.y1 = edge(H * cy + 0.5f * float(r.th) * sy);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    TaskParams.x0 = std::clamp(r.x0, 0, f.width);
    TaskParams.x1 = std::clamp(r.x1, 0, f.width);
    VX_DispatchRect(pre2, TaskParams, std::clamp(r.y0, 0, f.height), std::clamp(r.y1, 0, f.height),
                    std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier));
}

// One light pass from `from` into the scratch output. The region shapes are
// prepared anew from the caller's row and the full or reduced task is chosen
// from the caller's layer values; the pass then blends with its own.
void lightPass(LightRecord& r, const float* shapes, const uint16_t* from, float k, int layertype, float layeropa,
               const LightOverlay& o)
{
    VX_PixelFrame& f = r.frame.geo.px;
    const int shapeRow = o.layerRow + 1;
    std::memcpy(f.params->p[shapeRow], shapes, sizeof(f.params->p[0]));
    f.layertype = VX_truncToInt(f.params->p[o.layerRow][0]);
    f.layeropa = f.params->p[o.layerRow][1] * 0.01f;
    VX_OverlayPrepareShapes(r.frame);
    f.source = from;
    f.layertype = layertype;
    f.layeropa = layeropa;
    r.k = k;
    const int before = r.frame.geo.rowsDone;
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, o.full, o.reduced);
    // After a cancel only the rows every pass computed hold the result.
    r.frame.geo.rowsDone = std::min(before, r.frame.geo.rowsDone);
}

// Blurs rows [ya, yb) of the light picture as a picture of their own.
void blurLight(LightRecord& r, int total, int passes, int ya, int yb)
{
    const int W = r.frame.geo.px.width;
    uint16_t* band = r.light + size_t(ya) * size_t(W) * 3;
    VX_MT_BlurUnsignedShort3BufferKernelSize(std::max(0, total), passes, W, yb - ya, band, band, 6, 6);
}

// The turned copy of an 8-bit texture on the 16-bit scale (v x 256); false
// when the turn cannot be made.
bool turnTexture(const LightRecord& r, const uint8_t* tex, uint16_t* copy, float angle)
{
    const size_t n = size_t(r.tw) * size_t(r.th) * 3;
    for (size_t i = 0; i < n; ++i)
        copy[i] = uint16_t(tex[i] << 8);
    return VX_UI_RotateBuffer(r.tw, r.th, copy, copy, 0, angle, 0.5f, 0.0f, 0.5f, 0.5f) == VX_SUCCESS;
}

// The firework's scatter map: two seeded offsets per texel, scaled by n / 1000.
void scatterMap(uint16_t* map, size_t texels, int64_t n)
{
    VX_UI_SetRandomSeed(305419896);
    for (int64_t i = 0; i < n; ++i) {
        const int a = VX_rand();
        const int b = VX_rand();
        VX_UI_SetRandomSeed(b * 32768 + a);
    }
    for (size_t t = 0; t < texels; ++t) {
        for (int c = 0; c < 2; ++c) {
            int64_t d = (int64_t(VX_rand() % 16384) * n) / 1000;
            if (VX_rand() & 1)
                d = -d;
            map[t * 3 + size_t(c)] = uint16_t(16384 + d);
        }
        map[t * 3 + 2] = 0;
    }
}

int runLight(const LightOverlay& o, unsigned width, unsigned height, unsigned short* source,
             unsigned short* destination, VX_Params* params)
{
    LightRecord& r = TaskParamsV;
    r = LightRecord{};
    const int slot = params ? VX_overlaySlot(o.base, o.n, params->p[0][0]) : VX_OVERLAY_UNTEXTURED;
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, o.kernel, o.layerRow, slot, width, height, source, destination, params, true, status))
        return status;
    const Rows& p = params->p;
    float shapes[VX_MAX_PARAMETERSETS];
    std::memcpy(shapes, p[o.layerRow + 1], sizeof(shapes));
    const int W = int(width), H = int(height);
    r.tw = r.frame.texture.width;
    r.th = r.frame.texture.height;
    const bool spot = o.kind == Kind::Spot;
    const bool firework = o.kind == Kind::Firework;
    // The spot's texture sits in a fixed canvas; a larger one does not fit.
    constexpr int kCanvas = 1174, kCanvasEdge = 1099;
    if (spot && (r.tw > kCanvasEdge || r.th > kCanvasEdge))
        return VX_OUTOFMEMORY;
    LightBuffers b;
    b.light = VX_overlayPicture(size_t(W) * size_t(H));
    b.turned = spot ? VX_overlayPicture(size_t(kCanvas) * kCanvas) : VX_overlayPicture(size_t(r.tw) * size_t(r.th));
    if (firework)
        b.scatter = VX_overlayPicture(size_t(r.tw) * size_t(r.th));
    if (!b.light || !b.turned || (firework && !b.scatter))
        return VX_OUTOFMEMORY;
    r.light = b.light.get();
    r.turned = b.turned.get();
    r.testColumns = o.kind != Kind::FaultExposure;
    r.amount = o.kind != Kind::Firework;
    const uint8_t* tex = VX_overlayTexture8(r.frame);
    const float minSide = float(std::min(W, H)), maxSide = float(std::max(W, H));

    if (spot) {
        r.gamma = 1.0f + 4.0f * p[4][0];
        VX_OverlayRunTable(o.pre1, TaskParams, &TaskParamsV, params);
        // The texture through its curve into the canvas, its last row and column on 1098.
        std::memset(b.turned.get(), 0, size_t(kCanvas) * kCanvas * 6);
        for (int y = 0; y < r.th; ++y) {
            uint16_t* row =
                b.turned.get() + (size_t(kCanvasEdge - r.th + y) * kCanvas + size_t(kCanvasEdge - r.tw)) * 3;
            const uint8_t* in = tex + size_t(y) * size_t(r.tw) * 3;
            for (int i = 0; i < r.tw * 3; ++i)
                row[i] = uint16_t(VX_itemp_table[in[i] * 256]);
        }
        const float angle = 1.0f - ((1.0f - p[2][0]) + 0.125f);
        if (VX_UI_RotateBuffer(kCanvas, kCanvas, b.turned.get(), b.turned.get(), 0, angle, 0.5f, 0.0f, 0.5f, 0.5f) !=
            VX_SUCCESS)
            return VX_OUTOFMEMORY;
        r.tw = r.th = kCanvas;
        std::memset(r.light, 0, size_t(W) * size_t(H) * 6);
        const float s = maxSide * (0.01f + 2.99f * p[1][0]) / float(kCanvas);
        place(r, params, o.pre2, p[5][0], p[5][1], s, s);
        VX_overlayProgress(0.4f);
        r.colour[0] = p[6][2], r.colour[1] = p[6][3], r.colour[2] = p[6][4];
        lightPass(r, shapes, source, p[3][0], r.frame.geo.px.layertype, r.frame.geo.px.layeropa, o);
        VX_overlayProgress(0.9f);
        VX_OverlayFinish(r.frame);
        VX_overlayProgress(1.0f);
        return VX_SUCCESS;
    }

    const bool stretched = o.kind == Kind::FaultExposure || o.kind == Kind::LightBorder;
    const float angle = stretched ? 1.0f - (0.5f + p[2][0]) : 1.0f - p[2][0];
    if (!turnTexture(r, tex, b.turned.get(), angle))
        return VX_OUTOFMEMORY;
    const float k = firework ? 1.9f * p[3][0] : p[3][0];
    r.gamma = 1.0f + 1.2f * k;
    VX_OverlayRunTable(o.pre1, TaskParams, &TaskParamsV, params);
    std::memset(r.light, 0, size_t(W) * size_t(H) * 6);
    if (firework) {
        // Controls far outside the slider only lengthen the reseeding: held to a million.
        const int64_t n = std::clamp<int64_t>(VX_truncToInt(1000.0f * p[6][0]), -1000000, 1000000);
        scatterMap(b.scatter.get(), size_t(r.tw) * size_t(r.th), n);
        r.scatter = b.scatter.get();
    }
    if (stretched) {
        const float cover = 1.0f + 0.5f * p[1][0];
        place(r, params, o.pre2, 0.5f, 0.5f, float(W) * cover / float(r.tw), float(H) * cover / float(r.th));
    } else {
        const float s = maxSide * (0.01f + (firework ? 0.39f : 2.49f) * p[1][0]) / float(r.tw);
        place(r, params, o.pre2, firework ? p[7][0] : p[6][0], firework ? p[7][1] : p[6][1], s, s);
    }
    VX_overlayProgress(0.25f);
    r.hue = (stretched ? p[5][0] : p[4][0]) - 0.5f;
    r.sat = 2.0f * (stretched ? p[6][0] : p[5][0]) - 1.0f;
    const int userType = r.frame.geo.px.layertype;
    const float userOpacity = r.frame.geo.px.layeropa;
    uint16_t* scratch = r.frame.geo.px.output;

    lightPass(r, shapes, source, k, userType, userOpacity, o);
    if (stretched) {
        VX_overlayProgress(0.5f);
        blurLight(r, VX_truncToInt(minSide * 0.3f * 0.5f * (3.0f * p[4][0])), 4, 0, H);
        VX_overlayProgress(0.75f);
        lightPass(r, shapes, scratch, 3.0f * p[4][0], 0, 1.0f, o);
    } else if (o.kind == Kind::Glow) {
        VX_overlayProgress(0.5f);
        blurLight(r, VX_truncToInt(minSide * 0.48f), 3, 0, H);
        VX_overlayProgress(0.75f);
        lightPass(r, shapes, scratch, k, 0, userOpacity, o);
    } else {
        // The firework's glow stays near the placed texture: only its rows are blurred.
        const int y0c = std::clamp(r.y0, 0, H), y1c = std::clamp(r.y1, 0, H);
        const int m1 = VX_truncToInt(minSide * 0.02f), m2 = VX_truncToInt(minSide * 0.06f);
        blurLight(r, m1, 3, std::max(0, y0c - m1), std::min(H, y1c + m1));
        VX_overlayProgress(0.5f);
        lightPass(r, shapes, scratch, k, 0, userOpacity, o);
        blurLight(r, m2, 3, std::max(0, y0c - m2), std::min(H, y1c + m2));
        VX_overlayProgress(0.75f);
        lightPass(r, shapes, scratch, k, 0, userOpacity, o);
    }
    VX_overlayProgress(1.0f);
    VX_OverlayFinish(r.frame);
    return VX_SUCCESS;
}

#define LIGHT(Name, kind, base, n, layer, pre1, pre2)                                                                  \
    LightOverlay                                                                                                       \
    {                                                                                                                  \
        "VX_calcPixel" #Name, kind, base, n, layer, pre1, pre2, VX_Task_calcPixel##Name,                               \
            VX_Task_calcPixel##Name##Reduced                                                                           \
    }

// The light border and the glow share the fault exposure's tables and the light border's rows.
void VX_TaskPre1_calcPixelLightBorder(TaskFuncParams tp) { VX_TaskPre1_calcPixelFaultExposure(tp); }
void VX_TaskPre1_calcPixelStructureGlow(TaskFuncParams tp) { VX_TaskPre1_calcPixelFaultExposure(tp); }
void VX_TaskPre2_calcPixelStructureGlow(TaskFuncParams tp) { VX_TaskPre2_calcPixelLightBorder(tp); }
void VX_Task_calcPixelStructureGlow(TaskFuncParams tp) { VX_Task_calcPixelLightBorder(tp); }
void VX_Task_calcPixelStructureGlowReduced(TaskFuncParams tp) { VX_Task_calcPixelLightBorderReduced(tp); }

} // namespace

int VX_calcPixelFaultExposure(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const LightOverlay o = LIGHT(FaultExposure, Kind::FaultExposure, 680, 9, 8,
                                        VX_TaskPre1_calcPixelFaultExposure, VX_TaskPre2_calcPixelFaultExposure);
    return runLight(o, width, height, source, destination, params);
}

int VX_calcPixelLightBorder(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const LightOverlay o = LIGHT(LightBorder, Kind::LightBorder, 630, 23, 8, VX_TaskPre1_calcPixelLightBorder,
                                        VX_TaskPre2_calcPixelLightBorder);
    return runLight(o, width, height, source, destination, params);
}

int VX_calcPixelStructureGlow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const LightOverlay o = LIGHT(StructureGlow, Kind::Glow, 600, 23, 8, VX_TaskPre1_calcPixelStructureGlow,
                                        VX_TaskPre2_calcPixelStructureGlow);
    return runLight(o, width, height, source, destination, params);
}

int VX_calcPixelStructureFirework(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const LightOverlay o = LIGHT(StructureFirework, Kind::Firework, 720, 17, 8,
                                        VX_TaskPre1_calcPixelStructureFirework, VX_TaskPre2_calcPixelStructureFirework);
    return runLight(o, width, height, source, destination, params);
}

int VX_calcPixelStructureSpot(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const LightOverlay o = LIGHT(StructureSpot, Kind::Spot, 760, 7, 7, VX_TaskPre1_calcPixelStructureSpot,
                                        VX_TaskPre2_calcPixelStructureSpot);
    return runLight(o, width, height, source, destination, params);
}

// Texture tints: the tone (a turned texture's hue and saturation laid on
// the picture's luminance), the light (a light texture's colour added, then
// the result stretched between its darkest and brightest luminance) and the
// double exposure (a second picture mixed in). Each reads a window of its
// texture and weighs its effect by an amount curve over the luminance.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_light.h"

#include "analysis/VX_statistics.h"
#include "image/VX_rotate.h"
#include "image/VX_zoom.h"
#include "tone/VX_calc_tone.h"

#include <cmath>
#include <cstring>

namespace
{

struct TintRecord {
    VX_OverlayFrame frame;
    int curveRow = 7;
    const uint16_t* tex16 = nullptr; // tone: the turned copy; light: the slot
    const uint8_t* tex8 = nullptr;   // double
    int tw = 1, th = 1;
    float c = 0.0f;   // strength of the tint, the light or the mix
    float hue = 0.0f; // turns of the colour wheel
    float sat = 0.0f;
    float shadow = 0.0f, highlight = 0.0f; // tone: pulls towards mid grey
    float window = 0.95f;                  // tone: share of the texture the picture covers
    float pos[2] = {0.5f, 0.5f};           // light and double: window position
    float contrast = 1.0f;                 // double
};

TaskFuncParams TaskParams;
TintRecord TaskParamsV;

const TintRecord& rec(const TaskFuncParams& tp) { return *static_cast<const TintRecord*>(tp.paramsv); }

inline float fW(const TintRecord& r) { return float(r.frame.geo.px.width); }
inline float fH(const TintRecord& r) { return float(r.frame.geo.px.height); }

void curveRows(TaskFuncParams tp) { VX_effectsCurveTable(tp.params, rec(tp).curveRow, VX_temp2_table, tp.y0, tp.y1); }

// The texture position of pixel (x, y) in the half-size window at r.pos.
inline void halfWindow(const TintRecord& r, int x, int y, float& tx, float& ty)
{
    tx = VX_overlayPos((float(x) * (0.5f / fW(r)) + 0.5f * (1.0f - r.pos[0])) * float(r.tw));
    ty = VX_overlayPos(((float(y) / fH(r)) * 0.5f + 0.5f * (1.0f - r.pos[1])) * float(r.th));
}

inline float3 mix(float3 s, float3 v, float k)
{
    return {s.x * (1.0f - k) + v.x * k, s.y * (1.0f - k) + v.y * k, s.z * (1.0f - k) + v.z * k};
}

inline float3 atMost1(float3 v) { return {std::min(v.x, 1.0f), std::min(v.y, 1.0f), std::min(v.z, 1.0f)}; }

// Rows of a tint whose full task limits the result to 1 and whose reduced
// task writes it saturated: `tint(s, x, y)`.
template <class Tint> void fullRows(const TaskFuncParams& tp, Tint&& tint)
{
    const TintRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return atMost1(tint(s, px.x, px.y)); });
}

template <class Tint> void reducedRows(const TaskFuncParams& tp, Tint&& tint)
{
    const TintRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, tint(VX_pixelIn(px.in), px.x, px.y));
    });
}

// ---------------------------------------------------------------- tone

inline float3 tone(const TintRecord& r, float3 s, int x, int y)
{
    const VX_Params* P = r.frame.geo.px.params;
    const float L = VX_effectsLum(P, s);
    const float w = r.window;
    const float tx = VX_overlayPos(((float(x) / fW(r)) * w + (1.0f - w) * 0.5f) * float(r.tw));
    const float ty = VX_overlayPos(((float(y) / fH(r)) * w + (1.0f - w) * 0.5f) * float(r.th));
    const VX_float3 t = VX_tex2D16intBilinear(r.tw, r.th, r.tex16, tx, ty);
    float3 C = VX_overlayShiftColour(float3{t.r, t.g, t.b}, r.hue, r.sat);
    // The tint carries the source luminance.
    C = {C.x * L, C.y * L, C.z * L};
    const float lc = VX_effectsLum(P, C);
    const float weight = lc <= 0.0f ? r.c : r.c * L / lc;
    const float3 X = {s.x * (1.0f - r.c) + C.x * weight, s.y * (1.0f - r.c) + C.y * weight,
                      s.z * (1.0f - r.c) + C.z * weight};
    // Shadows and highlights pulled towards mid grey.
    const float a = VX_effectsLum(P, X) + 0.001f;
    const float pull = a < 0.5f ? r.shadow : r.highlight;
    const float f = ((1.0f - pull) * a + 0.5f * pull) * 0.999f / a;
    const float3 Xp = {(X.x + 0.001f) * f, (X.y + 0.001f) * f, (X.z + 0.001f) * f};
    return mix(s, Xp, VX_overlayAmount(P, s));
}

void VX_TaskPre1_calcPixelStructureTone(TaskFuncParams tp) { curveRows(tp); }

void VX_Task_calcPixelStructureTone(TaskFuncParams tp)
{
    const TintRecord& r = rec(tp);
    fullRows(tp, [&](float3 s, int x, int y) { return tone(r, s, x, y); });
}

void VX_Task_calcPixelStructureToneReduced(TaskFuncParams tp)
{
    const TintRecord& r = rec(tp);
    reducedRows(tp, [&](float3 s, int x, int y) { return tone(r, s, x, y); });
}

// ---------------------------------------------------------------- light

inline float3 light(const TintRecord& r, float3 s, int x, int y)
{
    float tx, ty;
    halfWindow(r, x, y, tx, ty);
    const VX_float3 t = VX_tex2D16intBilinear(r.tw, r.th, r.tex16, tx, ty);
    const float3 C = VX_overlayLightColour(float3{t.r, t.g, t.b}, r.hue, r.sat);
    const float k = VX_overlayAmount(r.frame.geo.px.params, s);
    return mix(s, float3{C.x * r.c + s.x, C.y * r.c + s.y, C.z * r.c + s.z}, k);
}

void VX_TaskPre1_calcPixelStructureLight(TaskFuncParams tp) { curveRows(tp); }

void VX_Task_calcPixelStructureLight(TaskFuncParams tp)
{
    const TintRecord& r = rec(tp);
    fullRows(tp, [&](float3 s, int x, int y) { return light(r, s, x, y); });
}

void VX_Task_calcPixelStructureLightReduced(TaskFuncParams tp)
{
    const TintRecord& r = rec(tp);
    reducedRows(tp, [&](float3 s, int x, int y) { return light(r, s, x, y); });
}

// ---------------------------------------------------------------- double

// The second picture's term J of source s; `limit` holds it to 0..1.
inline float3 doubleTerm(const TintRecord& r, float3 s, int x, int y, bool limit)
{
    float tx, ty;
    halfWindow(r, x, y, tx, ty);
    const VX_float3 t = VX_tex2D8intBilinear(r.tw, r.th, r.tex8, tx, ty);
    const float3 C = VX_overlayShiftColour(float3{t.r, t.g, t.b}, 0.0f, r.sat);
    const float d = r.contrast, c = r.c;
    float3 J = {s.x * (1.0f - c) + ((C.x - 0.5f) * d + 0.5f) * c, s.y * (1.0f - c) + ((C.y - 0.5f) * d + 0.5f) * c,
                s.z * (1.0f - c) + ((C.z - 0.5f) * d + 0.5f) * c};
    if (limit)
        J = {VX_clamp(J.x, 0.0f, 1.0f), VX_clamp(J.y, 0.0f, 1.0f), VX_clamp(J.z, 0.0f, 1.0f)};
    return mix(s, J, VX_overlayAmount(r.frame.geo.px.params, s));
}

void VX_TaskPre1_calcPixelStructureDouble(TaskFuncParams tp) { curveRows(tp); }

void VX_Task_calcPixelStructureDouble(TaskFuncParams tp)
{
    const TintRecord& r = rec(tp);
    fullRows(tp, [&](float3 s, int x, int y) { return doubleTerm(r, s, x, y, false); });
}

// Only the reduced task limits the second picture's term before the curve mix.
void VX_Task_calcPixelStructureDoubleReduced(TaskFuncParams tp)
{
    const TintRecord& r = rec(tp);
    reducedRows(tp, [&](float3 s, int x, int y) { return doubleTerm(r, s, x, y, true); });
}

// ---------------------------------------------------------------- drivers

struct Tint {
    const char* kernel;
    int base, n, layerRow, curveRow;
    bool scratch;
    VX_TaskFunc pre, full, reduced;
};

#define TINT(Name, base, n, layer, curve, scratch)                                                                     \
    Tint                                                                                                               \
    {                                                                                                                  \
        "VX_calcPixel" #Name, base, n, layer, curve, scratch, VX_TaskPre1_calcPixel##Name, VX_Task_calcPixel##Name,    \
            VX_Task_calcPixel##Name##Reduced                                                                           \
    }

// Starts a run: false when the driver must return `status` (nothing done).
bool begin(const Tint& t, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           VX_Params* params, int& status)
{
    TintRecord& r = TaskParamsV;
    r = TintRecord{};
    const int slot = params ? VX_overlaySlot(t.base, t.n, params->p[0][0]) : VX_OVERLAY_UNTEXTURED;
    if (!VX_OverlayBegin(r.frame, t.kernel, t.layerRow, slot, width, height, source, destination, params, t.scratch,
                         status))
        return false;
    r.curveRow = t.curveRow;
    r.tw = r.frame.texture.width;
    r.th = r.frame.texture.height;
    return true;
}

// Shapes, the curve pre-pass and the rows; the scratch output copied back.
void run(const Tint& t)
{
    TintRecord& r = TaskParamsV;
    VX_OverlayPrepareShapes(r.frame);
    VX_OverlayRunTable(t.pre, TaskParams, &TaskParamsV, r.frame.geo.px.params);
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, t.full, t.reduced);
    VX_OverlayFinish(r.frame);
}

using Rows = float[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];

} // namespace

int VX_calcPixelStructureTone(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Tint t = TINT(StructureTone, 140, 31, 8, 7, false);
    int status = VX_SUCCESS;
    if (!begin(t, width, height, source, destination, params, status))
        return status;
    TintRecord& r = TaskParamsV;
    const Rows& p = params->p;
    const auto turned = VX_overlayPicture(size_t(r.tw) * size_t(r.th));
    // Without its turned copy the tone has no texture to read: nothing is written.
    if (!turned || VX_UI_RotateBuffer(r.tw, r.th, VX_overlayTexture16(r.frame), turned.get(), 0, 1.0f - p[2][0], 0.5f,
                                      0.0f, 0.5f, 0.5f) != VX_SUCCESS)
        return VX_OUTOFMEMORY;
    r.tex16 = turned.get();
    r.c = p[1][0];
    r.hue = p[3][0] - 0.5f;
    r.sat = 2.0f * p[4][0] - 1.0f;
    r.shadow = p[5][0];
    r.highlight = p[6][0];
    // The window shrinks with the turn so that it never reaches the copy's black corners.
    const float m = std::fmod(std::fabs(0.5f - p[2][0]), 0.25f);
    r.window = 0.95f - 0.85f * (0.5f - std::fabs(0.5f - 4.0f * m));
    run(t);
    return VX_SUCCESS;
}

int VX_calcPixelStructureLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    static const Tint t = TINT(StructureLight, 110, 29, 6, 5, true);
    int status = VX_SUCCESS;
    if (!begin(t, width, height, source, destination, params, status))
        return status;
    TintRecord& r = TaskParamsV;
    Rows& p = params->p;
    float shapes[VX_MAX_PARAMETERSETS];
    std::memcpy(shapes, p[7], sizeof(shapes));
    r.tex16 = VX_overlayTexture16(r.frame);
    r.c = p[1][0];
    r.hue = p[2][0] - 0.5f;
    r.sat = 2.0f * p[3][0] - 1.0f;
    r.pos[0] = p[4][0];
    r.pos[1] = p[4][1];
    run(t);
    // The after-pass stretches the result between its darkest and brightest
    // luminance with the same layer values and shapes.
    const int layertype = r.frame.geo.px.layertype;
    const float layeropa = r.frame.geo.px.layeropa;
    std::memset(p, 0, sizeof(Rows));
    p[0][0] = float(layertype);
    p[0][1] = layeropa * 100.0f;
    std::memcpy(p[1], shapes, sizeof(shapes));
    VX_UI_GetMinMaxLuminance(destination, &params->lummin, &params->lummax, float(width), float(height));
    VX_calcPixelautomaticbwpoint(width, height, destination, destination, srcBpp, dstBpp, params);
    return VX_SUCCESS;
}

int VX_calcPixelStructureDouble(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Tint t = TINT(StructureDouble, 280, 11, 6, 5, true);
    int status = VX_SUCCESS;
    if (!begin(t, width, height, source, destination, params, status))
        return status;
    TintRecord& r = TaskParamsV;
    const Rows& p = params->p;
    const auto copy = VX_overlayPicture(size_t(r.tw) * size_t(r.th));
    if (!copy)
        return VX_OUTOFMEMORY;
    r.tex8 = VX_overlayTexture8(r.frame);
    if (VX_overlaySlot(t.base, t.n, p[0][0]) == t.base) {
        // The photograph itself, reduced to the slot's size and kept to its
        // high bytes as a texture of the slot would be; the slot is left as it is.
        VX_MT_zoomPreviewPicture(source, copy.get(), float(r.tw), float(r.th), float(r.tw), float(width), float(height),
                                 0.0f, 0.0f, float(width), float(height));
        uint8_t* bytes = reinterpret_cast<uint8_t*>(copy.get());
        const size_t n = size_t(r.tw) * size_t(r.th) * 3;
        for (size_t i = 0; i < n; ++i)
            bytes[i] = uint8_t(copy[i] >> 8);
        r.tex8 = bytes;
    }
    r.c = 0.75f * p[1][0];
    r.contrast = 2.0f * p[2][0];
    r.sat = 2.0f * p[3][0] - 1.0f;
    r.pos[0] = p[4][0];
    r.pos[1] = p[4][1];
    run(t);
    return VX_SUCCESS;
}

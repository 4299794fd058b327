// Texture pictures laid over the whole picture: the vignette structure (a
// mask bent towards the edges), the projection (the picture seen on a depth
// surface), the film frame, the flags and the two motif families.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"

#include "VX_math.h"
#include "VX_tables.h"

#include <algorithm>
#include <cmath>

namespace
{

// Lays one 8-bit texture over the whole picture in one of several ways: as a multiplied mask, as a
// depth surface or as a blended image. Each public function describes its filter in a constant
// Overlay entry and hands it to runOverlay with a function that turns parameter rows into the
// values of this record. runOverlay opens the frame, fills the record, builds a lookup table if
// the filter has one, runs the row tasks and closes the frame. The tasks only read the record and
// compute each pixel by itself, so rows can be handled in any order.
struct PictureRecord {
    VX_OverlayFrame frame;
    const uint8_t* tex = nullptr;
    int tw = 1, th = 1;
    float strength = 0.0f; // d; vignette k; projection a (picture weight)
    float exponent = 1.0f; // vignette q
    float centre[2] = {0.5f, 0.5f};
    float depth = 0.0f; // projection c
    bool mirror = false;
    float scale = 1.0f; // flags
};

// Shared by all filters of this file and refilled by runOverlay, so only one run may be active at
// a time.
TaskFuncParams TaskParams;
PictureRecord TaskParamsV;

const PictureRecord& rec(const TaskFuncParams& tp) { return *static_cast<const PictureRecord*>(tp.paramsv); }

inline float fW(const PictureRecord& r) { return float(r.frame.geo.px.width); }
inline float fH(const PictureRecord& r) { return float(r.frame.geo.px.height); }

// Rows of a filter that only needs the pixel's own source value: the full
// task blends filter(s) through the frame, the reduced task writes it as
// trunc(65535 x value) (saturating, so controls outside 0..1 stay defined).
template <class Filter> void fullRows(const PictureRecord& r, const TaskFuncParams& tp, Filter&& filter)
{
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return filter(s, px.x, px.y); });
}

template <class Filter> void reducedRows(const PictureRecord& r, const TaskFuncParams& tp, Filter&& filter)
{
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, filter(VX_pixelIn(px.in), px.x, px.y));
    });
}

// ---------------------------------------------------------------- vignette structure

void VX_TaskPre1_calcPixelStructureVignette(TaskFuncParams tp)
{
    // The range handed to this task counts table entries, not picture rows. Entry i holds the
    // 16-bit level i raised to the exponent, which spares a pow call per pixel.
    const float q = rec(tp).exponent;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, q);
}

// The bent texture row of picture row y.
inline float vignetteRow(const PictureRecord& r, int y)
{
    // Maps the row to -1..1 about the middle. The sign is handled apart because pow of a negative
    // base with a fractional exponent is NaN.
    const float v = (float(y) / fH(r) - 0.5f) * 2.0f;
    const float V = v >= 0.0f ? std::pow(v, r.exponent) : -std::pow(-v, r.exponent);
    // Three quarters of the texture height are in view and the centre control slides that window:
    // 0.5 shows 0.125 to 0.875, 0 shows 0.25 to 1 and 1 shows 0 to 0.75.
    return float(r.th) * (0.25f * (1.0f - r.centre[1]) + 0.75f * (0.5f + 0.5f * V));
}

// The darkening factor of pixel x on the texture row ty.
inline float vignetteFactor(const PictureRecord& r, int x, float ty)
{
    // Same bend as vignetteRow, but looked up in VX_temp_table, which therefore has to be filled
    // for the current exponent before any pixel task starts.
    const float u = (float(x) / fW(r) - 0.5f) * 2.0f;
    const float U =
        u >= 0.0f ? VX_temp_table[VX_geoWrapIndex(65535.0f * u)] : -VX_temp_table[VX_geoWrapIndex(-65535.0f * u)];
    const float tx = float(r.tw) * ((0.5f * U + 0.5f) * 0.75f + 0.25f * (1.0f - r.centre[0]));
    const float t =
        float(VX_tex2D8intBilinearGreenToInt(r.tw, r.th, r.tex, VX_overlayPos(tx), VX_overlayPos(ty))) * VX_UNIT16;
    // White texels (t = 1) leave the pixel alone at any strength. With strength 1 and t = 0.25 the
    // factor is 0.25; a negative strength brightens instead, so -1 and t = 0.5 give 1.5.
    return 1.0f - r.strength * (1.0f - t);
}

void VX_Task_calcPixelStructureVignette(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    // The texture row is kept until y changes, which limits the pow call to once per row. Both
    // variables belong to this call, so parallel tasks do not disturb each other.
    int row = -1;
    float ty = 0.0f;
    fullRows(r, tp, [&](float3 s, int x, int y) {
        if (y != row)
            row = y, ty = vignetteRow(r, y);
        const float f = vignetteFactor(r, x, ty);
        return float3{s.x * f, s.y * f, s.z * f};
    });
}

void VX_Task_calcPixelStructureVignetteReduced(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    int row = -1;
    float ty = 0.0f;
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        if (px.y != row)
            row = px.y, ty = vignetteRow(r, px.y);
        const float f = vignetteFactor(r, px.x, ty);
        // Copied before the first write, so the result is the same even if out and px.in are one
        // pixel. The factor is applied directly to the 16-bit levels, without going through 0..1.
        const uint16_t in[3] = {px.in[0], px.in[1], px.in[2]};
        for (int c = 0; c < 3; ++c)
            out[c] = VX_overlayTo16(float(in[c]) * f);
    });
}

// ---------------------------------------------------------------- projection

inline float3 projection(const PictureRecord& r, int x, int y)
{
    const float fx = float(x) / fW(r), fy = float(y) / fH(r);
    const VX_float2 t = VX_tex2D8intBilinearRG(r.tw, r.th, r.tex, float(r.tw) * fx, float(r.th) * fy);
    // The green channel acts as depth. A larger sum gives a smaller f, which pulls the sampling
    // point towards the centre and so magnifies the picture: at the right edge, g = 1 and depth 0
    // give f = 0.5 and px = 0.75.
    const float f = 1.0f / (1.0f + t.g + r.depth);
    float px = (fx - 0.5f) * f + 0.5f, py = (fy - 0.5f) * f + 0.5f;
    // Flipping both axes amounts to a half turn of the picture.
    if (r.mirror)
        px = 1.0f - px, py = 1.0f - py;
    // Stays black when the sampling point falls outside the picture.
    VX_float3 S{0.0f, 0.0f, 0.0f};
    if (px >= 0.0f && px < 1.0f && py >= 0.0f && py < 1.0f)
        S = VX_tex2D16intBilinear(r.frame.geo.px.width, r.frame.geo.px.height, r.frame.geo.px.source, fW(r) * px,
                                  fH(r) * py);
    // Red adds the surface's own light as grey, and green also darkens the result by up to half.
    // With a = 0.5, S = 0.6, t.r = 0.4 and t.g = 0.5 a channel becomes (0.3 + 0.2) * 0.75 = 0.375.
    const float a = r.strength, dark = 1.0f - 0.5f * t.g, back = (1.0f - a) * t.r;
    return {(a * S.r + back) * dark, (a * S.g + back) * dark, (a * S.b + back) * dark};
}

void VX_Task_calcPixelStructureProjection(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    // The pixel's own value is ignored, because projection samples the source at a shifted place.
    fullRows(r, tp, [&](float3, int x, int y) { return projection(r, x, y); });
}

void VX_Task_calcPixelStructureProjectionReduced(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    reducedRows(r, tp, [&](float3, int x, int y) { return projection(r, x, y); });
}

// ---------------------------------------------------------------- film frame

// The picture multiplied by the frame picture to the degree d.
inline float3 filmframe(const PictureRecord& r, float d, float3 s, int x, int y)
{
    const VX_float3 t =
        VX_tex2D8intBilinear(r.tw, r.th, r.tex, float(x) * float(r.tw) / fW(r), (float(y) / fH(r)) * float(r.th));
    // A white frame texel keeps the pixel and a black one removes it at d = 1. For s = 0.8, t =
    // 0.25 and d = 0.5 the result is 0.4 + 0.1 = 0.5.
    return {s.x * (1.0f - d) + s.x * t.r * d, s.y * (1.0f - d) + s.y * t.g * d, s.z * (1.0f - d) + s.z * t.b * d};
}

void VX_Task_calcPixelStructureFilmframe(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    fullRows(r, tp, [&](float3 s, int x, int y) { return filmframe(r, r.strength, s, x, y); });
}

// Only the reduced task holds the strength to 0..1.
void VX_Task_calcPixelStructureFilmframeReduced(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    const float d = VX_clamp(r.strength, 0.0f, 1.0f);
    reducedRows(r, tp, [&](float3 s, int x, int y) { return filmframe(r, d, s, x, y); });
}

// ---------------------------------------------------------------- flags

inline float3 flag(const PictureRecord& r, float3 s, int x, int y)
{
    // At scale 1 the texture spans the picture exactly once, stretched to its proportions; a
    // larger scale would repeat it, which is why the seamless sampler is used.
    const VX_float3 t = VX_tex2D8intBilinearSeemless(r.tw, r.th, r.tex, float(x) * float(r.tw) * r.scale / fW(r),
                                                     float(y) * float(r.th) * r.scale / fH(r));
    const float d = r.strength;
    // A plain mix and not a product: at d = 1 the flag replaces the picture completely.
    return {d * t.r + (1.0f - d) * s.x, d * t.g + (1.0f - d) * s.y, d * t.b + (1.0f - d) * s.z};
}

void VX_Task_calcPixelFlags(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    fullRows(r, tp, [&](float3 s, int x, int y) { return flag(r, s, x, y); });
}

void VX_Task_calcPixelFlagsReduced(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    reducedRows(r, tp, [&](float3 s, int x, int y) { return flag(r, s, x, y); });
}

// ---------------------------------------------------------------- motifs

// The motif scaled to cover the picture with its proportions kept, centred.
struct MotifFit {
    float fx = 1.0f, fy = 1.0f;
    explicit MotifFit(const PictureRecord& r)
    {
        // Compares the proportions of picture and texture; the smaller ratio shrinks the texture
        // range on one axis, so neither factor exceeds 1. A 1000 x 500 picture with a square motif
        // has pa = 2 and ta = 1, so fy = 0.5: the full texture width is used, but only its rows
        // from 25 to 75 percent.
        const float pa = fW(r) / fH(r), ta = float(r.tw) / float(r.th);
        if (pa >= ta)
            fy = ta / pa;
        else
            fx = pa / ta;
    }
};

inline float3 motif(const PictureRecord& r, const MotifFit& m, float3 s, int x, int y)
{
    // Scaling about 0.5 keeps the middle of the motif on the middle of the picture.
    const float tx = float(r.tw) * (0.5f + (float(x) / fW(r) - 0.5f) * m.fx);
    const float ty = float(r.th) * (0.5f + (float(y) / fH(r) - 0.5f) * m.fy);
    const VX_float3 t = VX_tex2D8intBilinearSeemless(r.tw, r.th, r.tex, tx, ty);
    const float d = r.strength;
    return {s.x * t.r * d + s.x * (1.0f - d), s.y * t.g * d + s.y * (1.0f - d), s.z * t.b * d + s.z * (1.0f - d)};
}

void VX_Task_calcPixelMotiv(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    // Computed once per task call, since it depends only on the picture and texture sizes.
    const MotifFit m(r);
    fullRows(r, tp, [&](float3 s, int x, int y) { return motif(r, m, s, x, y); });
}

void VX_Task_calcPixelMotivReduced(TaskFuncParams tp)
{
    const PictureRecord& r = rec(tp);
    const MotifFit m(r);
    reducedRows(r, tp, [&](float3 s, int x, int y) { return motif(r, m, s, x, y); });
}

// The second motif family differs only in its slots.
void VX_Task_calcPixelHWMotiv(TaskFuncParams tp) { VX_Task_calcPixelMotiv(tp); }
// These forwarders have to exist under this name because the OVERLAY macro builds the task names
// from the filter name.
void VX_Task_calcPixelHWMotivReduced(TaskFuncParams tp) { VX_Task_calcPixelMotivReduced(tp); }

// ---------------------------------------------------------------- drivers

struct Overlay {
    const char* kernel;
    int base, n, layerRow;
    VX_TaskFunc full, reduced, table;
};

// Name is pasted into the kernel string and both task names, so a new filter needs a full and a
// Reduced task that follow the same pattern.
#define OVERLAY(Name, base, n, layer, table)                                                                           \
    Overlay { "VX_calcPixel" #Name, base, n, layer, VX_Task_calcPixel##Name, VX_Task_calcPixel##Name##Reduced, table }

// One run: `set` stores the filter's values from the parameter rows.
template <class Set>
int runOverlay(const Overlay& o, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               VX_Params* params, Set&& set)
{
    PictureRecord& r = TaskParamsV;
    // Resets every field, so that values of the previous filter, such as mirror or depth, cannot
    // carry over.
    r = PictureRecord{};
    // params is tested here because the slot is read from it before VX_OverlayBegin is called.
    const int slot = params ? VX_overlaySlot(o.base, o.n, params->p[0][0]) : VX_OVERLAY_UNTEXTURED;
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, o.kernel, o.layerRow, slot, width, height, source, destination, params, true, status))
        return status;
    // The texture and its size come from the frame, so they can be taken only after
    // VX_OverlayBegin has succeeded.
    r.tex = VX_overlayTexture8(r.frame);
    r.tw = r.frame.texture.width;
    r.th = r.frame.texture.height;
    set(r, params->p);
    VX_OverlayPrepareShapes(r.frame);
    // Has to come after `set`, since the table depends on the exponent stored there, and before
    // the pixel run, which reads the table.
    if (o.table)
        VX_OverlayRunTable(o.table, TaskParams, &TaskParamsV, params);
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, o.full, o.reduced);
    VX_OverlayFinish(r.frame);
    return VX_SUCCESS;
}

using Rows = float[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];

void strengthOnly(PictureRecord& r, const Rows& p) { r.strength = p[1][0]; }

} // namespace

int VX_calcPixelStructureVignette(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Overlay o = OVERLAY(StructureVignette, 240, 20, 4, VX_TaskPre1_calcPixelStructureVignette);
    return runOverlay(o, width, height, source, destination, params, [](PictureRecord& r, const Rows& p) {
        // Controls in 0..1 give a strength of -2 to 2, with no effect at 0.5, and an exponent of 1
        // to 2. Exponent 1 leaves the texture straight; with 2 a point halfway to the edge reads
        // the texture a quarter of the way out.
        r.strength = 4.0f * p[1][0] - 2.0f;
        r.exponent = 1.0f + p[2][0];
        r.centre[0] = p[3][0];
        r.centre[1] = p[3][1];
    });
}

int VX_calcPixelStructureProjection(unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned /*srcBpp*/, unsigned /*dstBpp*/,
                                    VX_Params* params)
{
    static const Overlay o = OVERLAY(StructureProjection, 340, 5, 4, nullptr);
    return runOverlay(o, width, height, source, destination, params, [](PictureRecord& r, const Rows& p) {
        // The picture weight stays between 0.1 and 0.9, so picture and surface both remain visible
        // at the ends of the control.
        r.strength = 0.1f + 0.8f * p[1][0];
        // A control of 1 gives depth 0, the least magnification, and a control of 0 gives about
        // 0.68.
        r.depth = 1.0f - std::sqrt(0.1f + 0.9f * p[2][0]);
        r.mirror = p[3][0] > 0.5f;
    });
}

int VX_calcPixelStructureFilmframe(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                   unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Overlay o = OVERLAY(StructureFilmframe, 300, 29, 2, nullptr);
    return runOverlay(o, width, height, source, destination, params, strengthOnly);
}

int VX_calcPixelFlags(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Overlay o = OVERLAY(Flags, 360, 31, 2, nullptr);
    return runOverlay(o, width, height, source, destination, params, [](PictureRecord& r, const Rows& p) {
        r.strength = p[1][0];
        r.scale = 1.0f;
    });
}

int VX_calcPixelMotiv(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Overlay o = OVERLAY(Motiv, 420, 9, 2, nullptr);
    return runOverlay(o, width, height, source, destination, params, strengthOnly);
}

int VX_calcPixelHWMotiv(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // Takes its own slot range but ends in the same motif code as VX_calcPixelMotiv, so a change
    // there affects both families.
    static const Overlay o = OVERLAY(HWMotiv, 480, 17, 2, nullptr);
    return runOverlay(o, width, height, source, destination, params, strengthOnly);
}

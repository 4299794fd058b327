// Hue, saturation and value adjustments through an HSV round trip: all
// pixels under a mask curve, or selectively by likeness to a reference colour.
#include "colour/VX_calc_colour.h"

#include "VX_rowloops.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_spline.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace
{

// Changes hue, saturation and value by taking each pixel to HSV, offsetting it there and
// rebuilding RGB. One driver blends the result in by a spline of the pixel's luminance; the other
// scales the offsets by the pixel's nearness to a reference colour. Both fill the file's one
// static record for their row tasks, and the mask table must be complete before the HSL rows run.
// The reduced HSL task repeats the arithmetic of hsl() and both conversions in a form fit for
// vector code, so a change to one has to be made in the other.
struct HslRecord {
    VX_PixelFrame frame;
    float dh, ds, dv; // hue turn (turns), saturation and value offsets
    float tolerance;  // selective: A
    float3 reference; // selective: reference colour
    float mask[12];
    float lumr, lumg, lumb;
};

TaskFuncParams TaskParams;
HslRecord TaskParamsV;

const HslRecord& rec(const TaskFuncParams& tp) { return *static_cast<const HslRecord*>(tp.paramsv); }

// Corrects by one turn at most, which is enough for a hue of 0..360 moved by up to half a turn:
// 386 becomes 26. Anything still outside is left to VX_colourFromHSV, which then returns the
// unchanged colour.
inline float wrapHue(float h)
{
    if (h < 0.0f)
        h += 360.0f;
    else if (h >= 360.0f)
        h -= 360.0f;
    return h;
}

void VX_TaskPre1_calcPixelHSL(TaskFuncParams tp)
{
    // The mask values lie interleaved in the record; the spline takes the six even entries first,
    // then the six odd ones.
    const float* k = rec(tp).mask;
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
}

inline float3 hsl(const HslRecord& r, float3 c)
{
    const float3 h = VX_colourToHSV(c);
    // The floor keeps the saturation above 0, as VX_colourFromHSV requires. An offset past either
    // end just stops there: 0.8 + 0.4 gives 1.
    const float s = std::max(0.001f, std::min(h.y + r.ds, 1.0f));
    const float v = std::max(0.0f, std::min(h.z + r.dv, 1.0f));
    const float3 rgb = VX_colourFromHSV(float3{wrapHue(h.x + 360.0f * r.dh), s, v}, c);
    // The share comes from the luminance of the original pixel, not of the changed one. 0 keeps
    // the pixel and 1 takes the whole change.
    const float m = VX_temp2_table[VX_unitIndex(r.lumr * c.x + r.lumg * c.y + r.lumb * c.z)];
    return {c.x * (1.0f - m) + rgb.x * m, c.y * (1.0f - m) + rgb.y * m, c.z * (1.0f - m) + rgb.z * m};
}

void VX_Task_calcPixelHSL(TaskFuncParams tp)
{
    const HslRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) { return hsl(r, c); });
}

// ---- The reduced HSL task a row at a time: the channels apart, the mask
// curve's share of every pixel, then hsl() written with selects instead of
// branches (every branch's value is computed, the same arithmetic picks
// one), so that the compiler turns the row into vector code.

VX_ROW_LOOP void splitChannels(const uint16_t* __restrict in, float* __restrict R, float* __restrict G,
                               float* __restrict B, size_t n)
{
    // With each channel in an array of its own, the next loop reads neighbouring elements instead
    // of every third one.
    for (size_t x = 0; x < n; ++x) {
        R[x] = float(in[3 * x]) * VX_UNIT16;
        G[x] = float(in[3 * x + 1]) * VX_UNIT16;
        B[x] = float(in[3 * x + 2]) * VX_UNIT16;
    }
}

// hsl() on the channels in place; M holds the mask curve's share of each pixel.
VX_ROW_LOOP void hslRow(float* __restrict R, float* __restrict G, float* __restrict B, const float* __restrict M,
                        float dh, float ds, float dv, size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        // The originals are kept because the arrays are overwritten below, while the blend and the
        // out-of-range case still need them.
        const float cx = R[x], cy = G[x], cz = B[x];
        // VX_colourToHSV
        const float v = std::max(cx, std::max(cy, cz));
        const float d0 = v - std::min(cx, std::min(cy, cz));
        const float delta = d0 > 0.0f ? d0 : 0.001f;
        const float hr = 60.0f * ((cy - cz) / delta);
        const float hg = 60.0f * ((cz - cx) / delta + 2.0f);
        const float hb = 60.0f * ((cx - cy) / delta + 4.0f);
        // The last select wins, so red is tested last to take precedence in a tie, as in the if
        // chain of VX_colourToHSV. For (0.8, 0.8, 0.2) both red and green match, and the red
        // formula gives 60.
        float h0 = cy == v ? hg : hb;
        h0 = cx == v ? hr : h0;
        const float h1 = h0 < 0.0f ? h0 + 360.0f : h0;
        const bool black = v == 0.0f;
        // For black the division by v = 0 is still carried out, but its result is dropped by the
        // select.
        const float hx = black ? 0.0f : h1, hy = black ? 0.0f : delta / v, hz = black ? 0.0f : v;
        // hsl()
        const float s = std::max(0.001f, std::min(hy + ds, 1.0f));
        const float val = std::max(0.0f, std::min(hz + dv, 1.0f));
        const float t0 = hx + 360.0f * dh;
        // Both tests look at t0 and not at the result of the first, which matches the either-or of
        // wrapHue.
        float hue = t0 >= 360.0f ? t0 - 360.0f : t0;
        hue = t0 < 0.0f ? t0 + 360.0f : hue;
        // VX_colourFromHueSector
        const float xs = hue * 0.0166666657f;
        const float k = std::floor(xs);
        // A single & evaluates both comparisons without a short-circuit branch.
        const bool inside = (k >= 0.0f) & (k <= 5.0f);
        // For k outside 0..5 the clamped sector still yields a colour, which the selects on
        // `inside` then replace by the original.
        const float sector = std::min(std::max(k, 0.0f), 5.0f);
        const float f = xs - k;
        const float p = val * (1.0f - s), q = val * (1.0f - s * f), t = val * (1.0f - s * (1.0f - f));
        // One two-way select per step: the vectoriser takes no many-way ones.
        float ox = sector == 4.0f ? t : p;
        ox = sector == 1.0f ? q : ox;
        ox = (sector == 0.0f) | (sector == 5.0f) ? val : ox;
        float oy = sector == 3.0f ? q : p;
        // The wide test has to come before the narrow one. Sectors 0 to 2 get val, then sector 0
        // is overwritten by t, which leaves val in 1 and 2 as in the switch of
        // VX_colourFromHueSector.
        oy = sector <= 2.0f ? val : oy;
        oy = sector == 0.0f ? t : oy;
        // Blue works the same way: val up to sector 4, then t in sector 2, then p in sectors 0 and
        // 1, and q remains in sector 5.
        float oz = sector <= 4.0f ? val : q;
        oz = sector == 2.0f ? t : oz;
        oz = sector <= 1.0f ? p : oz;
        const float rx = inside ? ox : cx, ry = inside ? oy : cy, rz = inside ? oz : cz;
        const float m = M[x];
        R[x] = cx * (1.0f - m) + rx * m;
        G[x] = cy * (1.0f - m) + ry * m;
        B[x] = cz * (1.0f - m) + rz * m;
    }
}

// VX_pixelOut of the channels.
VX_ROW_LOOP void joinChannels(const float* __restrict R, const float* __restrict G, const float* __restrict B,
                              uint16_t* __restrict out, size_t n)
{
    // The limit comes before the conversion, so the product fits 16 bits. The fraction is cut off,
    // not rounded: 0.5 gives 32767.
    const auto to16 = [](float v) { return uint16_t(int32_t(std::max(0.0f, std::min(v, 1.0f)) * 65535.0f)); };
    for (size_t x = 0; x < n; ++x) {
        out[3 * x] = to16(R[x]);
        out[3 * x + 1] = to16(G[x]);
        out[3 * x + 2] = to16(B[x]);
    }
}

// Fallback for when the row buffer cannot be allocated: the same change through hsl(), one pixel
// at a time and without a buffer.
void hslRowsPerPixel(TaskFuncParams tp)
{
    const HslRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, hsl(r, VX_pixelIn(px.in)));
    });
}

void VX_Task_calcPixelHSLReduced(TaskFuncParams tp)
{
    const HslRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame;
    const size_t w = size_t(f.width);
    // One block holds all four rows, so there is one failure to handle and one free at the end. A
    // return added inside the row loop would have to free it too.
    auto* rows = static_cast<float*>(std::malloc(4 * w * sizeof(float)));
    if (!rows) {
        hslRowsPerPixel(tp);
        return;
    }
    float* R = rows;
    float* G = R + w;
    float* B = G + w;
    float* M = B + w;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Counted in 16-bit values, with rows packed without gaps: row 2 of a 100 pixel wide image
        // starts at 600.
        const size_t first = size_t(y) * w * 3;
        splitChannels(f.source + first, R, G, B, w);
        // This must run before hslRow, which overwrites the channels; the mask is looked up by the
        // original luminance.
        for (size_t x = 0; x < w; ++x)
            M[x] = VX_temp2_table[VX_unitIndex(r.lumr * R[x] + r.lumg * G[x] + r.lumb * B[x])];
        hslRow(R, G, B, M, r.dh, r.ds, r.dv, w);
        joinChannels(R, G, B, f.output + first, w);
    }
    std::free(rows);
}

inline float3 adjust(const HslRecord& r, const float3& ref, float3 c)
{
    const float3 h = VX_colourToHSV(c);
    // Hue distance is taken the shorter way round the circle: 350 and 10 differ by 340, which
    // becomes 20.
    float d = std::fabs(ref.x - h.x);
    d = std::min(d, 360.0f - d);
    // Falls from 1 at the reference hue to 0 where d / 360 reaches 1 - tolerance. With a tolerance
    // of 0.75 that is at 90 degrees.
    const float a = std::max(0.0f, 1.0f - d / 360.0f - r.tolerance) / (1.0f - r.tolerance);
    // The three likenesses are multiplied, so a large difference in hue, saturation or value alone
    // is enough to suppress the change.
    const float w = (1.0f - std::fabs(ref.z - h.z)) * ((1.0f - std::fabs(ref.y - h.y)) * a);
    // The change is in proportion to the pixel's own saturation, so greys hardly gain colour. At
    // full weight, 0.4 with ds = 0.5 becomes 0.8.
    const float s = std::max(0.001f, std::min(r.ds * w * h.y * 2.0f + h.y, 1.0f));
    // The value moves by a quarter of the offset at most, even at full weight.
    const float v = std::max(0.0f, std::min(r.dv * w * 0.25f + h.z, 1.0f));
    return VX_colourFromHSV(float3{wrapHue(360.0f * r.dh * w + h.x), s, v}, c);
}

void VX_Task_calcPixelAdjustHSL(TaskFuncParams tp)
{
    const HslRecord& r = rec(tp);
    const float3 ref = VX_colourToHSV(r.reference);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) { return adjust(r, ref, c); });
}

void VX_Task_calcPixelAdjustHSLReduced(TaskFuncParams tp)
{
    const HslRecord& r = rec(tp);
    const float3 ref = VX_colourToHSV(r.reference);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, adjust(r, ref, VX_pixelIn(px.in)));
    });
}

void begin(HslRecord& r, const char* kernel, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, VX_Params* params)
{
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    // Position 0.5 is neutral for all three sliders. The hue offset spans half a turn either way,
    // the other two -1..1.
    r.dh = params->p[0][0] - 0.5f;
    r.ds = 2.0f * params->p[1][0] - 1.0f;
    r.dv = 2.0f * params->p[2][0] - 1.0f;
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
}

} // namespace

float3 VX_colourToHSV(float3 c)
{
    const float v = std::max(c.x, std::max(c.y, c.z));
    // Black leaves early because the saturation is divided by v.
    if (v == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    float delta = v - std::min(c.x, std::min(c.y, c.z));
    if (!(delta > 0.0f))
        delta = 0.001f;
    float h;
    // The largest channel sets the base hue of 0, 120 or 240 and the other two shift it by up to
    // 60. For (0.2, 0.6, 0.4) green leads and the hue is 60 * (0.5 + 2) = 150.
    if (c.x == v)
        h = 60.0f * ((c.y - c.z) / delta);
    else if (c.y == v)
        h = 60.0f * ((c.z - c.x) / delta + 2.0f);
    else
        h = 60.0f * ((c.x - c.y) / delta + 4.0f);
    // Only the red case can go negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (h < 0.0f)
        h += 360.0f;
    return {h, delta / v, v};
}

float3 VX_colourFromHSV(float3 hsv, float3 unchanged)
{
    return VX_colourFromHueSector(hsv.x * 0.0166666657f, hsv.y, hsv.z, unchanged);
}

float3 VX_colourFromHueSector(float x, float s, float v, float3 unchanged)
{
    const float k = std::floor(x);
    // Outside the six sextants (a NaN turn included) the pixel stays as it was.
    if (!(k >= 0.0f && k <= 5.0f))
        return unchanged;
    const float f = x - k;
    // p is the smallest channel, q falls and t rises across the sector. Hue 150 with s = 2/3 and v
    // = 0.6 has k = 2 and f = 0.5, so p = 0.2 and t = 0.4, which gives back (0.2, 0.6, 0.4).
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (int(k)) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

int VX_calcPixelHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    HslRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelHSL", width, height, source, destination, params);
    for (int k = 0; k < 12; ++k)
        r.mask[k] = params->p[3][k];
    // The table task reads the mask from the record, so it has to follow the copy above.
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelHSL, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelHSL, VX_Task_calcPixelHSLReduced);
    return VX_SUCCESS;
}

int VX_calcPixelAdjustHSL(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    HslRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelAdjustHSL", width, height, source, destination, params);
    // Positions 0..1 give 0.55..0.95, rising steeply at first: 0.5 already gives about 0.92. In
    // adjust() this puts the hue limit between 162 and 18 degrees and keeps the divisor above 0.
    r.tolerance = std::pow(params->p[3][0], 0.1f) * 0.4f + 0.55f;
    r.reference = float3{params->p[4][2], params->p[4][3], params->p[4][4]};
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelAdjustHSL, VX_Task_calcPixelAdjustHSLReduced);
    return VX_SUCCESS;
}

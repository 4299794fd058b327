// The mask operators: each computes a mask from the picture and its controls
// and narrows the final mask of the effect-mask buffer with it; the picture is
// only changed when the mask is shown.
#include "VX_calc_mask.h"

#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_spline.h"
#include "kernel/VX_kerneltable.h"
#include "kernelthreads.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{

// Runs a mask operator from picture to final mask. Each generated driver calls runMask, which
// builds a luminance map, lets a pre-pass write the working mask, then normalises, blurs and
// inverts that mask before merging it into the final one. Most pre-passes supply a criterion per
// pixel and leave shaping, the add-luminance term and clamping to shared templates; they run in
// bands of rows. The two variables below and VX_temp_table are shared by all runs, so two runs
// must not overlap.
TaskFuncParams TaskParams;
VX_MaskKindV TaskParamsV;

constexpr float k16 = 1.5259022e-05f; // 1 / 65535 in single precision

const VX_MaskKindV& rec(const TaskFuncParams& t) { return *static_cast<const VX_MaskKindV*>(t.paramsv); }

// At least one band, even when the thread settings multiply to 0 or less.
int threadBands() { return std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier); }

// Float mask value to 16 bits by truncation; NaN and negatives give 0.
inline int sat16(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : int(v);
}

// Add-luminance term of luminance l: bright pixels for k > 0, dark ones for k < 0.
inline int addLuminance(float k, int l)
{
    // Both branches give a term of 0 or more, so the mask is only ever raised. k = 0.25 adds 8192
    // at l = 49152, and k = -0.25 adds 8192 at l = 16383. A NaN k fails both tests and adds
    // nothing.
    if (k > 0.0f)
        return sat16(k * 2.0f * float(std::max(0, l - 32768)));
    if (k < 0.0f)
        return sat16(k * (-2.0f * float(32767 - std::min(32767, l))));
    return 0;
}

// Floor and exponent that a strength 0..1 shapes a criterion with.
struct Shaping {
    float floor;
    float exponent;
    explicit Shaping(float s)
    {
        // The floor runs from 0.0001 at s = 0 to 0.000001 at s = 1 and keeps the base of powf
        // above 0 for a criterion of 0.
        floor = ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
        // s = 0.5 gives exponent 1, which leaves the criterion nearly unchanged. Towards s = 1 the
        // exponent drops to about 0.001 and lifts almost everything to full; towards s = 0 it
        // grows to about 5, so a criterion of 0.5 falls to about 0.03.
        if (s >= 0.5f) {
            const float d = (s - 0.5f) * 1.999f;
            exponent = 1.0f - d * d;
        } else {
            const float d = (0.5f - s) * 1.999f;
            exponent = 1.0f + 4.0f * d * d;
        }
    }
    float operator()(float c) const { return powf(c * (1.0f - floor) + floor, exponent) * 65535.0f; }
};

// One pre-pass band: value(i, lum) gives the mask value before the
// add-luminance term, for pixel i with luminance lum.
template <class Value> void prePassRows(const TaskFuncParams& t, Value value)
{
    const VX_MaskKindV& v = rec(t);
    const size_t w = size_t(v.width);
    const float k = v.addlum;
    // A band owns rows y0 up to but not including y1 and writes no other pixels, so bands need no
    // locking.
    for (size_t i = size_t(t.y0) * w; i < size_t(t.y1) * w; ++i) {
        const int l = v.lum[i];
        v.mask[i] = uint16_t(std::min(sat16(value(i, l)) + addLuminance(k, l), 65535));
    }
}

template <class Criterion> void shapedRows(const TaskFuncParams& t, Criterion criterion)
{
    // Built once per band, since strength is the same for all its pixels.
    const Shaping shape(rec(t).strength);
    prePassRows(t, [&](size_t i, int l) { return shape(criterion(i, l)); });
}

template <int Channel> void channelRows(const TaskFuncParams& t)
{
    const uint16_t* src = rec(t).source;
    shapedRows(t, [src](size_t i, int) {
        const uint16_t* c = src + 3 * i;
        // The added 1 keeps black from dividing by 0. Squaring favours a dominant channel: a share
        // of 0.6 gives 0.36, while a grey pixel gives about 0.11.
        const int sum = int(c[0]) + int(c[1]) + int(c[2]) + 1;
        const float q = float(c[Channel]) / float(sum);
        return q * q;
    });
}

} // namespace

void VX_Mask_TaskPre_Luminance(TaskFuncParams t)
{
    shapedRows(t, [](size_t, int l) { return float(l) * k16; });
}

void VX_Mask_TaskPre_Shadows(TaskFuncParams t)
{
    // Falls from 1 at black to 0 at middle luminance and stays 0 above: a quarter of full
    // luminance gives 0.5. The highlights criterion is its mirror image.
    shapedRows(t, [](size_t, int l) { return std::max(0.0f, 2.0f * (1.0f - float(l) * k16) - 1.0f); });
}

void VX_Mask_TaskPre_Highlights(TaskFuncParams t)
{
    shapedRows(t, [](size_t, int l) { return std::max(0.0f, 2.0f * float(l) * k16 - 1.0f); });
}

void VX_Mask_TaskPre_Midtones(TaskFuncParams t)
{
    // A peak of 1 at middle luminance, falling evenly to 0 at black and white; 0.25 and 0.75 both
    // give 0.5.
    shapedRows(t, [](size_t, int l) { return 1.0f - 2.0f * std::fabs(0.5f - float(l) * k16); });
}

void VX_Mask_TaskPre_ChannelR(TaskFuncParams t) { channelRows<0>(t); }
void VX_Mask_TaskPre_ChannelG(TaskFuncParams t) { channelRows<1>(t); }
void VX_Mask_TaskPre_ChannelB(TaskFuncParams t) { channelRows<2>(t); }

void VX_Mask_TaskPre_Saturation(TaskFuncParams t)
{
    const uint16_t* src = rec(t).source;
    shapedRows(t, [src](size_t i, int) {
        const uint16_t* c = src + 3 * i;
        const float r = float(c[0]) * k16, g = float(c[1]) * k16, b = float(c[2]) * k16;
        const float mx = std::max({r, g, b});
        const float mn = std::min({r, g, b});
        float chroma = mx - mn;
        if (!(chroma > 0.0f))
            chroma = 0.001f; // grey keeps a trace so that shaping still orders it
        // Black is answered first to avoid dividing by 0. The clamp matters for very dark greys,
        // where the substituted 0.001 can be larger than mx.
        return mx != 0.0f ? std::clamp(chroma / mx, 0.0f, 1.0f) : 0.0f;
    });
}

void VX_Mask_TaskPre_Color(TaskFuncParams t)
{
    const VX_MaskKindV& v = rec(t);
    const uint16_t* src = v.source;
    const float cr = v.refcolor[0], cg = v.refcolor[1], cb = v.refcolor[2];
    shapedRows(t, [=](size_t i, int) {
        const uint16_t* c = src + 3 * i;
        const float dr = 1.0f - std::fabs(cr - float(c[0]) * k16);
        const float dg = 1.0f - std::fabs(cg - float(c[1]) * k16);
        const float db = 1.0f - std::fabs(cb - float(c[2]) * k16);
        // Mean squared closeness to the reference colour, raised to the fourth power below. An
        // exact match gives 1, while being off by 0.5 in all three channels gives 0.25, which
        // shrinks to about 0.004.
        const float q = (dr * dr + dg * dg + db * db) / 3.0f;
        const float q2 = q * q;
        return q2 * q2;
    });
}

void VX_Mask_TaskPre_MinMax(TaskFuncParams t)
{
    const float black = rec(t).black, white = rec(t).white;
    prePassRows(t, [=](size_t, int l) {
        const float x = float(l) * k16;
        // A hard selection with both limits included; strength plays no part here.
        return (black <= x && x <= white) ? 65535.0f : 0.0f;
    });
}

void VX_Mask_TaskPre_Gradation(TaskFuncParams t)
{
    // The luminance indexes the curve directly, so runMask has to fill all 65536 entries before
    // the bands start.
    prePassRows(t, [](size_t, int l) { return VX_temp_table[l] * 65535.0f; });
}

// ---------------------------------------------------------------- the run

namespace
{

enum class Kind {
    Luminance,
    Shadows,
    Midtones,
    Highlights,
    Saturation,
    Color,
    ChannelR,
    ChannelG,
    ChannelB,
    MinMax,
    Gradation,
    Detail,
    NonDetail
};

// Parameter rows of the common controls; MinMax and Gradation shift them.
struct Rows {
    int smooth, addlum, invert, show;
};

// MinMax has two limits of its own in rows 0 and 1, which push the common controls down by one.
// Gradation has no strength row, so they move up by one and its curve sits in row 4.
Rows rowsOf(Kind kind)
{
    switch (kind) {
    case Kind::MinMax:
        return {2, 3, 4, 5};
    case Kind::Gradation:
        return {0, 1, 2, 3};
    default:
        return {1, 2, 3, 4};
    }
}

VX_TaskFunc prePassOf(Kind kind)
{
    switch (kind) {
    case Kind::Luminance:
        return VX_Mask_TaskPre_Luminance;
    case Kind::Shadows:
        return VX_Mask_TaskPre_Shadows;
    case Kind::Midtones:
        return VX_Mask_TaskPre_Midtones;
    case Kind::Highlights:
        return VX_Mask_TaskPre_Highlights;
    case Kind::Saturation:
        return VX_Mask_TaskPre_Saturation;
    case Kind::Color:
        return VX_Mask_TaskPre_Color;
    case Kind::ChannelR:
        return VX_Mask_TaskPre_ChannelR;
    case Kind::ChannelG:
        return VX_Mask_TaskPre_ChannelG;
    case Kind::ChannelB:
        return VX_Mask_TaskPre_ChannelB;
    case Kind::MinMax:
        return VX_Mask_TaskPre_MinMax;
    case Kind::Gradation:
        return VX_Mask_TaskPre_Gradation;
    default:
        // Detail and NonDetail have no band function; runPrePass deals with them before it asks
        // for one.
        return nullptr;
    }
}

// The common controls as the engine uses them.
struct Controls {
    float strength; // p0 of the kinds that shape
    float radius;
    float addlum;
    int invert;
    int show;
};

Controls readControls(Kind kind, const VX_Params& p)
{
    const Rows r = rowsOf(kind);
    Controls c;
    // A strength that is not a number counts as the neutral 0.5.
    c.strength = std::isnan(p.p[0][0]) ? 0.5f : p.p[0][0];
    // A control of 0.2 gives a radius of 10 at a scaling factor of 1, and the factor adapts it to
    // the preview size.
    c.radius = p.p[r.smooth][0] * 50.0f * p.previewscalingfactor;
    const float a = p.p[r.addlum][0] - 0.5f;
    // The square keeps the sign and makes the control gentle around its middle: 0.5 gives 0, 0.75
    // gives 0.25 and 0.25 gives -0.25.
    c.addlum = std::isnan(a) ? 0.0f : VX_sign(a) * (2.0f * a) * (2.0f * a);
    // Adding 0.4 before truncation makes the switch turn on at about 0.6.
    c.invert = VX_truncToInt(p.p[r.invert][0] + 0.4f);
    c.show = VX_truncToInt(p.p[r.show][0] * 16384.0f);
    return c;
}

// The kind's pre-pass: the working mask from the luminance map (and the picture).
void runPrePass(Kind kind, const Controls& c, const VX_Params& p, int width, int height, const uint16_t* source,
                const uint16_t* lum, uint16_t* work)
{
    if (kind == Kind::Detail || kind == Kind::NonDetail) {
        // NonDetail measures detail with the reversed strength; its erosion and inversion follow
        // at the end of runMask.
        const float s = kind == Kind::Detail ? c.strength : 1.0f - c.strength;
        VX_Mask_CalcDetailMask(1, threadBands(), width, height, lum, work, s, c.addlum, 1.0f, &p);
        return;
    }
    TaskParamsV = VX_MaskKindV{};
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.sign = 1.0f;
    TaskParamsV.strength = c.strength;
    TaskParamsV.addlum = c.addlum;
    TaskParamsV.source = source;
    TaskParamsV.lum = lum;
    TaskParamsV.mask = work;
    // Filled for all the banded kinds, but only the colour criterion reads it. The same holds for
    // black and white below and MinMax; for other kinds those rows carry other controls.
    for (int i = 0; i < 3; ++i)
        TaskParamsV.refcolor[i] = p.p[5][2 + i];
    TaskParamsV.black = p.p[0][0] * 0.999f;
    TaskParamsV.white = p.p[1][0] * 0.999f + 0.001f;
    // Written as a negated test so that a NaN limit is caught too. Controls of 0.8 and 0.2 give
    // black 0.7992 and white 0.2008, and white then becomes 0.8002, a narrow band instead of none.
    if (!(TaskParamsV.white > TaskParamsV.black))
        TaskParamsV.white = TaskParamsV.black + 0.001f;
    TaskParams = TaskFuncParams{};
    TaskParams.params = const_cast<VX_Params*>(&p);
    TaskParams.paramsv = &TaskParamsV;
    VX_DispatchBands(prePassOf(kind), TaskParams, height, threadBands(), VX_BANDS_SKIP_EMPTY);
}

int runMask(Kind kind, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
            unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    const Controls c = readControls(kind, *params);

    uint16_t* work = VX_FXMaskBufferGetCalcBuffer();
    uint16_t* finalMask = VX_FXMaskBufferGetMask();
    // Buffers made for another picture size are as unusable as missing ones.
    if (!work || !finalMask || unsigned(VX_FXMaskBufferGetWidth()) != width ||
        unsigned(VX_FXMaskBufferGetHeight()) != height)
        return VX_ZEROPOINTER;
    const int w = int(width);
    const int h = int(height);
    const size_t n = size_t(width) * size_t(height);

    const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
    // This map is optional: if the allocation fails, the run goes on with a null colmap, just as
    // in non-adaptive mode.
    uint16_t* colmap = adaptive ? static_cast<uint16_t*>(std::calloc(n * 3, sizeof(uint16_t))) : nullptr;
    uint16_t* lum = static_cast<uint16_t*>(std::malloc(n * sizeof(uint16_t)));
    if (!lum) {
        std::free(colmap);
        return VX_OUTOFMEMORY;
    }

    if (kind == Kind::Gradation) {
        const float* g = params->p[4];
        // Has to come before the pre-pass, which reads the table.
        VX_cubicSplineTable(0, 65536, VX_temp_table, g[0], g[2], g[4], g[6], g[8], g[10], g[1], g[3], g[5], g[7], g[9],
                            g[11]);
    }
    if (colmap && adaptive)
        VX_calcTMcalcColmap(source, colmap, w, h, int(srcBpp), int(dstBpp), 0.25f);
    VX_Mask_LuminanceMap(source, colmap, lum, w, h, params);

    runPrePass(kind, c, *params, w, h, source, lum, work);
    // Keep this order. The mask is normalised before and after the blur, and inverted before the
    // merge, so that the invert control affects this operator's mask and not what earlier
    // operators left in the final one.
    VX_Mask_Normalize(work, w, h, params);
    VX_Mask_Blur(work, w, h, c.radius);
    VX_Mask_Normalize(work, w, h, params);
    VX_Mask_Invert(work, w, h, c.invert, params);
    VX_Mask_ToFinal(finalMask, work, w, h, params);
    VX_Mask_Normalize(finalMask, w, h, params);
    // These two steps work on finalMask after the merge, not on the working mask.
    if (kind == Kind::NonDetail) {
        VX_MT_CalcSPGrey16Erode(1, w, h, finalMask);
        VX_Mask_Invert(finalMask, w, h, 1, params);
    }
    VX_Mask_Show(destination, finalMask, w, h, c.show, params);

    // Only the two maps allocated here are freed; work and finalMask belong to the effect-mask
    // buffer and outlive the call.
    std::free(colmap);
    std::free(lum);
    return VX_SUCCESS;
}

} // namespace

// Name is used twice, as the ending of the function name and as the Kind value, so a new operator
// needs an enumerator spelled the same way, and its pre-pass in prePassOf.
#define VX_MASK_DRIVER(Name)                                                                                           \
    int VX_calcPixelMask##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,   \
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params)                                    \
    {                                                                                                                  \
        return runMask(Kind::Name, width, height, source, destination, srcBpp, dstBpp, params);                        \
    }

VX_MASK_DRIVER(Luminance)
VX_MASK_DRIVER(Shadows)
VX_MASK_DRIVER(Midtones)
VX_MASK_DRIVER(Highlights)
VX_MASK_DRIVER(Saturation)
VX_MASK_DRIVER(Color)
VX_MASK_DRIVER(ChannelR)
VX_MASK_DRIVER(ChannelG)
VX_MASK_DRIVER(ChannelB)
VX_MASK_DRIVER(MinMax)
VX_MASK_DRIVER(Gradation)
VX_MASK_DRIVER(Detail)
VX_MASK_DRIVER(NonDetail)
#undef VX_MASK_DRIVER

int VX_calcPixelMaskRemove(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned)
{
    // Releases the effect-mask buffers and leaves the picture alone. runMask returns
    // VX_ZEROPOINTER as long as it gets no buffers.
    VX_FXMaskBufferFree();
    return VX_SUCCESS;
}

// Takes the same parameter list as the mask drivers, ignores params and forwards to the overload
// above.
int VX_calcPixelMaskRemove(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params*)
{
    return VX_calcPixelMaskRemove(width, height, source, destination, srcBpp, dstBpp);
}

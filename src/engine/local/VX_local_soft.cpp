// Soft contrast, soft detail and luminance contrast: each pixel is compared
// with a heavily blurred half-luminance map of the picture, and the factor
// from that overlay is laid over its colour through the masking curve.
#include "local/VX_local_soft.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "local/VX_calc_local_soft.h"
#include "tonemap/VX_calc_tm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace
{

// Applies three contrast filters in place to the destination picture. The plain entry points
// allocate their maps in runDriver, the ITER ones take them from the caller, and both then call
// runSoft. That function fills the task record and curve tables, builds the luminance map from the
// still untouched picture, blurs it, and finally lets the layer pass combine map and pixel. The
// map has to be finished before the layer pass starts to overwrite the picture. Record and tables
// are shared by all runs, which therefore must not overlap.
TaskFuncParams TaskParams;
VX_SoftTaskV TaskParamsV;

const VX_SoftTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_SoftTaskV*>(t.paramsv); }

enum Kind { kContrast, kDetail, kLumContrast };

// What differs between the three filters.
struct Setup {
    // The defaults below suit soft contrast and soft detail; setupOf replaces them for luminance
    // contrast.
    Kind kind;
    float s = 0.0f; // signed strength
    // Blur size as a fraction of the longer picture side; runSoft halves it and turns it into a
    // kernel size.
    float blurx = 0.0f;
    int passes = 2;
    int curveRow = 2;
    int comboRow = 3;
    int geometryRow = 4;
};

// Turns slider values into signed strength and blur size. For sliders in 0..1, contrast runs from
// -4 to 4 and detail from -1 to 1, both neutral at 0.5.
Setup setupOf(Kind kind, const VX_Params* params)
{
    Setup u{kind};
    switch (kind) {
    case kContrast: {
        const float t = VX_SoftValue(params->p[1][0]);
        u.s = 8.0f * t - 4.0f;
        u.blurx = 0.25f * VX_SoftValue(params->p[0][0]);
        break;
    }
    case kDetail: {
        const float t = VX_SoftValue(params->p[1][0]);
        u.s = 2.0f * t - 1.0f;
        u.blurx = 0.01f + 0.25f * VX_SoftValue(params->p[0][0]);
        break;
    }
    case kLumContrast: {
        // Its strength has no catalogue range: held to 0..1, where the screen weight is defined.
        const float t = VX_LocalSlider(params->p[0][0]);
        // Equals -2t, so it is never positive: any strength above 0 selects the inverted map.
        // Example: t = 0.5 gives s = -1, hence weight 1.
        u.s = 2.0f * (1.0f - t) - 2.0f;
        u.blurx = (VX_SoftValue(params->p[1][0]) + 0.001f) * 0.25f;
        u.passes = 3;
        u.curveRow = 3;
        u.comboRow = 4;
        u.geometryRow = 5;
        break;
    }
    }
    return u;
}

// Luminance of a pixel (values 0..1) by the block's weights or its colour-map weights.
inline float lumOf(const VX_Params* p, const uint16_t* cm, float r, float g, float b)
{
    // The sum is linear, so the reduced tasks may pass 16-bit values and scale the result
    // afterwards.
    if (cm)
        return float(cm[0]) * VX_SOFT_INV32767 * r + float(cm[1]) * VX_SOFT_INV32767 * g +
               float(cm[2]) * VX_SOFT_INV32767 * b;
    return p->lumr * r + p->lumg * g + p->lumb * b;
}

// F x c goes through the power curve, T blends that with the original, and m mixes in the screen
// of both. Example: c = 0.5, T = 0 and m = 0.5 give a screen value of 0.75 and a result of 0.625.
// With m = 0 the channel is unchanged.
inline float lumContrastChannel(float c, float F, float T, float m)
{
    const float q = F * c;
    // The product can exceed 1 because F can, so it is held to the table's ends.
    const int k = q < 0.0f ? 0 : (q > 1.0f ? 65535 : int(q * 65535.0f));
    const float P = VX_temp_table[k];
    const float inner = c * (1.0f - T) + T * P;
    return c * (1.0f - m) + m * (1.0f - (1.0f - c) * (1.0f - inner));
}

// Works on 0..1 values and clips each channel before T blends it with the original. T is the
// masking curve read at the pixel's luminance; T = 0 leaves contrast and detail pixels as they
// were.
template <Kind K> float3 fullResult(const VX_SoftTaskV& v, const VX_Params* p, const uint16_t* cm, float D, float3 c)
{
    const float L = lumOf(p, cm, c.x, c.y, c.z);
    const float T = VX_temp2_table[VX_SoftCurveIndex(L * 65535.0f)];
    if constexpr (K == kDetail) {
        // Detail scales by the root of the ratio between the pixel and its blurred surroundings.
        // Example: L = 0.36 and D = 0.249 give a root of 1.2, so strength 1 yields d = 1.2 and
        // strength -1 yields 0.8. The 0.001 avoids a division by zero on a black map.
        const float d = (1.0f - v.strength) + v.strength * sqrtf(L / (D + 0.001f));
        const auto ch = [&](float x) { return x * (1.0f - T) + std::clamp(x * d, 0.0f, 1.0f) * T; };
        return {ch(c.x), ch(c.y), ch(c.z)};
    } else {
        const float F = VX_SoftFactor(L, D, v.weight);
        if constexpr (K == kContrast) {
            // Only the upper end needs a clip, as VX_SoftFactor never returns a negative factor.
            const auto ch = [&](float x) { return x * (1.0f - T) + std::min(1.0f, F * x) * T; };
            return {ch(c.x), ch(c.y), ch(c.z)};
        } else {
            return {lumContrastChannel(c.x, F, T, v.screen), lumContrastChannel(c.y, F, T, v.screen),
                    lumContrastChannel(c.z, F, T, v.screen)};
        }
    }
}

template <Kind K>
void reducedPixel(const VX_SoftTaskV& v, const VX_Params* p, const uint16_t* cm, float D, uint16_t* px)
{
    const float R = px[0], G = px[1], B = px[2];
    if constexpr (K == kContrast) {
        const float L = lumOf(p, cm, R, G, B) * VX_LOCAL_INV65535;
        const float F = VX_SoftFactor(L, D, v.weight);
        const float T = VX_temp2_table[VX_SoftCurveIndex(L * 65535.0f)];
        // One gain for all three channels, applied without clipping F x first as the full form
        // does. Example: 0.8 with F = 2 and T = 0.5 comes to 1.2 before the store, where the full
        // form gives 0.9.
        const float g = 1.0f - T + T * F;
        px[0] = VX_LocalTo16(R * g);
        px[1] = VX_LocalTo16(G * g);
        px[2] = VX_LocalTo16(B * g);
    } else if constexpr (K == kDetail) {
        const float L16 = lumOf(p, cm, R, G, B);
        const float T = VX_temp2_table[VX_SoftCurveIndex(L16)];
        const float L = L16 * VX_LOCAL_INV65535;
        const float d = (1.0f - v.strength) + v.strength * sqrtf(L / (D + 0.001f));
        const float g = 1.0f - T + d * T;
        px[0] = VX_LocalTo16(R * g);
        px[1] = VX_LocalTo16(G * g);
        px[2] = VX_LocalTo16(B * g);
    } else {
        // The power curve and the screen act on each channel separately, so no common gain exists
        // and the full formula is used.
        VX_LocalStore(px, fullResult<K>(v, p, cm, D, VX_LocalFloat3(px)));
    }
}

// Reading and writing the same pixel is fine here: a result depends only on that pixel and the
// maps, never on a neighbour's colour.
template <Kind K, bool Reduced> void layerRows(TaskFuncParams t)
{
    const VX_SoftTaskV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t k = size_t(y) * w + size_t(x);
            uint16_t* px = v.dest + 3 * k;
            const uint16_t* cm = v.colmap ? v.colmap + 3 * k : nullptr;
            const float D = float(v.softmap[k]) * VX_SOFT_INV32767;
            if constexpr (Reduced)
                reducedPixel<K>(v, p, cm, D, px);
            else
                VX_LocalFullPixel(v, p, x, y, px, px, [&](float3 c) { return fullResult<K>(v, p, cm, D, c); });
        }
}

// The half-luminance map of a row band, inverted on request.
void mapRows(TaskFuncParams t)
{
    // Reads the picture through v.dest, so it has to finish before the layer pass writes there.
    const VX_SoftTaskV& v = rec(t);
    const VX_SoftLumWeights lw = VX_SoftLumWeightsOf(t.params);
    const size_t w = size_t(v.width);
    for (size_t k = size_t(t.y0) * w; k < size_t(t.y1) * w; ++k) {
        const uint16_t* c = v.dest + 3 * k;
        int64_t s;
        if (v.colmap) {
            const uint16_t* cm = v.colmap + 3 * k;
            // A colour-map weight of 32767 stands for about 1. Halving each product and then
            // shifting by 15 divides by 65536 in total, which brings the sum to the 15-bit map
            // range.
            s = ((int64_t(cm[0]) * c[0] >> 1) + (int64_t(cm[1]) * c[1] >> 1) + (int64_t(cm[2]) * c[2] >> 1)) >> 15;
        } else {
            // With weights adding up to 16384, white gives 65535 x 16384 >> 15 = 32767. The
            // weights are 64-bit because three full products together would overflow 32 bits.
            s = (c[0] * lw.r + c[1] * lw.g + c[2] * lw.b) >> 15;
        }
        // Weights may add up to more than 1, so the sum is clamped before it is narrowed to 16
        // bits.
        s = std::clamp<int64_t>(s, 0, 32767);
        v.softmap[k] = int16_t(v.inverted ? 32767 - s : s);
    }
}

void curveRows(TaskFuncParams t)
{
    const int row = rec(t).splineRow;
    VX_LocalSplineTable(t.params, row, t.y0, t.y1);
}

// The whole run on the given buffers. `progressEvery` 0 reports nothing.
void runSoft(const Setup& u, int width, int height, uint16_t* picture, unsigned srcBpp, unsigned dstBpp,
             VX_Params* params, int16_t* softmap, uint16_t* colmap, int16_t* scratch, bool iteration, int progressEvery)
{
    VX_SoftTaskV& v = TaskParamsV;
    VX_calcPrepareGeometry(width, height, u.geometryRow, params);
    const bool adaptive = VX_UI_GetAdaptiveLumPerPixelMode() > 0;
    // The colour map is computed from the picture before any filtering, and both the map pass and
    // the layer pass use it.
    if (adaptive)
        VX_calcTMcalcColmap(picture, colmap, width, height, int(srcBpp), int(dstBpp), params->p[0][0]);

    // Clears what an earlier run or the driver start left in the record. Width and height survive
    // because they arrived as copies.
    v = VX_SoftTaskV{};
    v.width = width;
    v.height = height;
    v.strength = u.s;
    // Contrast filters use the size of the strength as weight and express its sign by inverting
    // the map; detail keeps the sign in its own formula. Example: contrast at slider 0.25 has s =
    // -2, so weight 2 on an inverted map.
    v.weight = u.kind == kDetail ? u.s : std::fabs(u.s);
    v.inverted = u.kind != kDetail && u.s < 0.0f;
    v.source = picture;
    v.dest = picture;
    v.softmap = softmap;
    v.colmap = adaptive ? colmap : nullptr;
    v.splineRow = u.curveRow;
    v.geometryRow = u.geometryRow;
    VX_LocalReadCombo(v, params, u.comboRow);
    if (u.kind == kLumContrast) {
        const float t = VX_LocalSlider(params->p[0][0]);
        v.screen = sqrtf(t);
        // The curve control is held to 0..1 like the strength.
        const float b = 2.0f * (1.0f - VX_LocalSlider(params->p[2][0]));
        // Both branches meet at exponent 1 for b = 1. Slider 1 gives b = 0 and 0.1, slider 0.5
        // gives 1, and slider 0 gives b = 2 and 8.
        v.gamma = b <= 1.0f ? 0.9f * b + 0.1f : powf(b, 3.0f);
    }
    VX_LocalBindTasks(TaskParams, params, v);

    VX_TaskFunc pre1 = VX_TaskPre1_calcPixelSoftContrast, pre2 = VX_TaskPre2_calcPixelSoftContrast;
    VX_TaskFunc full = VX_TaskLayer_calcPixelSoftContrast, reduced = VX_TaskLayer_calcPixelSoftContrastReduced;
    if (u.kind == kDetail) {
        pre1 = VX_TaskPre1_calcPixelSoftDetail;
        pre2 = VX_TaskPre2_calcPixelSoftDetail;
        full = VX_TaskLayer_calcPixelSoftDetail;
        reduced = VX_TaskLayer_calcPixelSoftDetailReduced;
    } else if (u.kind == kLumContrast) {
        // Only this filter reads the power curve; the pass takes its exponent from the record, so
        // gamma must be set before.
        VX_RunTablePass(VX_TaskPre3_calcPixelLuminanceContrast, TaskParams, 65536);
        pre1 = VX_TaskPre1_calcPixelLuminanceContrast;
        pre2 = VX_TaskPre2_calcPixelLuminanceContrast;
        full = VX_TaskLayer_calcPixelLuminanceContrast;
        reduced = VX_TaskLayer_calcPixelLuminanceContrastReduced;
    }
    VX_RunTablePass(pre1, TaskParams, 65536);
    VX_RunMainPass(pre2, TaskParams, height, 0);

    const float M = float(std::max(width, height));
    // Example: a longer side of 4000 and blurx = 0.125 give 250, hence a kernel size of 500.
    const int K = VX_SoftKernelSize(M * u.blurx * 0.5f);
    VX_SoftBlurMap(softmap, width, height, K, u.passes, VX_UI_GetPanoramaMode() != 0, iteration ? scratch : nullptr);

    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? full : reduced, TaskParams, height, progressEvery);
}

// Frees both maps on every way out of runDriver, including when just one allocation succeeded.
struct Buffers {
    int16_t* softmap = nullptr;
    uint16_t* colmap = nullptr;
    ~Buffers()
    {
        std::free(softmap);
        std::free(colmap);
    }
};

int runDriver(Kind kind, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
              unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = TaskParamsV.width, h = TaskParamsV.height;
    Buffers b;
    // One 16-bit value per pixel, a third of the RGB picture; the colour map below holds three per
    // pixel.
    b.softmap = static_cast<int16_t*>(std::malloc(bytes / 3));
    // zeroed: a mode without weight bits leaves the map unfilled
    b.colmap = static_cast<uint16_t*>(std::calloc(bytes / 2, 2));
    if (!b.softmap || !b.colmap)
        return VX_OUTOFMEMORY;
    // The filter reads and writes destination, so that buffer must hold the picture once
    // VX_LocalBeginDriver has returned.
    runSoft(setupOf(kind, params), w, h, destination, srcBpp, dstBpp, params, b.softmap, b.colmap, nullptr, false, 8);
    return VX_SUCCESS;
}

} // namespace

VX_SoftLumWeights VX_SoftLumWeightsOf(const VX_Params* params)
{
    // A weight of 0.5 becomes 8192. The clamp bounds the products formed in mapRows.
    const auto weight = [](float l) { return int64_t(16384.0f * std::clamp(VX_SoftValue(l), 0.0f, 1.0f)); };
    return {weight(params->lumr), weight(params->lumg), weight(params->lumb)};
}

int VX_SoftKernelSize(float x)
{
    // Zero, negative and NaN sizes all give kernel 0.
    if (!(x > 0.0f))
        return 0;
    // Always even, since truncation comes before doubling: 3.7 gives 6. The cap keeps the doubled
    // value within int.
    return 2 * int(std::min(x, 1.0e9f));
}

float VX_SoftFactor(float L, float D, float a)
{
    // Overlay of L with the map value D. D = 0.5 gives O = L in both branches, so the factor stays
    // close to 1. Example: L = 0.25, D = 0.75 and a = 1 give 0.375 / 0.251, about 1.49.
    const float O = L < 0.5f ? 2.0f * L * D : 1.0f - 2.0f * (1.0f - L) * (1.0f - D);
    // A weight above 1 extrapolates and could turn the factor negative, hence the floor at 0.
    return std::max(0.0f, 1.0f - a + (O / (0.001f + L)) * a);
}

void VX_SoftBlurMap(int16_t* map, int width, int height, int K, int passes, bool wrap, int16_t* scratch)
{
    // Wrapping takes precedence over scratch. That blur reads kernel size and pass count from a
    // parameter block, so a temporary one is filled in.
    if (wrap) {
        const auto q = std::make_unique<VX_Params>();
        q->p[0][0] = float(K);
        q->p[1][0] = float(passes);
        VX_BlurSignedShortBufferNoClip(width, height, map, map, 2, 2, q.get());
    } else if (scratch) {
        VX_MT_BlurSignedShortBufferKernelSizeNoAlloc(K, passes, width, height, map, map, 2, 2, scratch);
    } else {
        VX_MT_BlurSignedShortBufferKernelSize(K, passes, width, height, map, map, 2, 2);
    }
}

// The filters share these bodies but keep separate task names; for the curve and map tasks the
// differences come from the record alone.
void VX_TaskPre1_calcPixelSoftContrast(TaskFuncParams t) { curveRows(t); }
void VX_TaskPre2_calcPixelSoftContrast(TaskFuncParams t) { mapRows(t); }
void VX_TaskLayer_calcPixelSoftContrast(TaskFuncParams t) { layerRows<kContrast, false>(t); }
void VX_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams t) { layerRows<kContrast, true>(t); }
void VX_TaskPre1_calcPixelSoftDetail(TaskFuncParams t) { curveRows(t); }
void VX_TaskPre2_calcPixelSoftDetail(TaskFuncParams t) { mapRows(t); }
void VX_TaskLayer_calcPixelSoftDetail(TaskFuncParams t) { layerRows<kDetail, false>(t); }
void VX_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams t) { layerRows<kDetail, true>(t); }
void VX_TaskPre1_calcPixelLuminanceContrast(TaskFuncParams t) { curveRows(t); }
void VX_TaskPre2_calcPixelLuminanceContrast(TaskFuncParams t) { mapRows(t); }
void VX_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams t) { layerRows<kLumContrast, false>(t); }
void VX_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams t) { layerRows<kLumContrast, true>(t); }

// Runs over table entries; lumContrastChannel later looks up F x c here.
void VX_TaskPre3_calcPixelLuminanceContrast(TaskFuncParams t)
{
    const float g = rec(t).gamma;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = powf(float(i) * VX_LOCAL_INV65535, g);
}

int VX_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runDriver(kContrast, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runDriver(kDetail, width, height, source, destination, srcBpp, dstBpp, params);
}

int VX_calcPixelLuminanceContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    return runDriver(kLumContrast, width, height, source, destination, srcBpp, dstBpp, params);
}

// The caller owns the buffers and nothing is freed here: softmap needs one value per pixel, colmap
// three. Unlike in the detail version, scratch may be null, and the blur then takes its allocating
// form.
int VX_ITER_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params, short* softmap,
                                  unsigned short* colmap, short* scratch)
{
    if (!softmap || !colmap)
        return VX_OUTOFMEMORY;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    runSoft(setupOf(kContrast, params), TaskParamsV.width, TaskParamsV.height, destination, srcBpp, dstBpp, params,
            softmap, colmap, scratch, true, 8);
    return VX_SUCCESS;
}

int VX_ITER_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned srcBpp, unsigned dstBpp, VX_Params* params, short* softmap,
                                unsigned short* colmap, short* scratch)
{
    int status = VX_OUTOFMEMORY;
    if (softmap && colmap && scratch) {
        size_t bytes;
        status = VX_LocalBeginDriver(width, height, source, destination, params, TaskParamsV, bytes);
        if (status == VX_SUCCESS && bytes > 0)
            runSoft(setupOf(kDetail, params), TaskParamsV.width, TaskParamsV.height, destination, srcBpp, dstBpp,
                    params, softmap, colmap, scratch, true, 0);
    }
    // Sent on every outcome, including missing buffers or a failed start; the layer pass itself
    // runs with progress reports off.
    C_AddMessage(category, progressstart + progressdelta);
    return status;
}

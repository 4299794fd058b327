// Colour intensity, colour vibrance and colour solarisation: saturation or
// brightness changed along each pixel's own colour direction.
#include "colour/VX_calc_colour.h"

#include "VX_rowloops.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_spline.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// One static record serves the intensity, vibrance and solarisation filters. begin() fills the
// frame, the mask points and the luminance weights; runCurveFilter() adds the exponent and
// normaliser, VX_calcPixelColorSolarize() the frequency. A field that the running filter does not
// set still holds what an earlier run left there.
struct IntensityRecord {
    VX_PixelFrame frame;
    float exponent;   // e
    float normaliser; // N
    // Six interleaved pairs: maskTable() hands the spline the even entries first, then the odd
    // ones.
    float mask[12];
    float frequency; // solarisation f
    float lumr, lumg, lumb;
};

// Both objects live for the whole program and the record is overwritten by each filter call, so
// two runs of this file's filters must not overlap.
TaskFuncParams TaskParams;
IntensityRecord TaskParamsV;

// The cast is unchecked: paramsv has to point to an IntensityRecord, which is why the tasks here
// are built with &TaskParamsV.
const IntensityRecord& rec(const TaskFuncParams& tp) { return *static_cast<const IntensityRecord*>(tp.paramsv); }

inline uint16_t saturate16(float v) { return uint16_t(std::max(0.0f, std::min(v, 65535.0f))); }

// No channel is 0, so that the curve's ratios stay defined.
inline float3 lifted(const uint16_t* p)
{
    // 0 becomes 0.001, and a value that scales to 1 stays at 1 because 0.999 + 0.001 = 1.
    auto one = [](uint16_t v) { return float(v) * VX_UNIT16 * 0.999f + 0.001f; };
    return {one(p[0]), one(p[1]), one(p[2])};
}

// Shared by both filters' pre-passes.
void curveTable(TaskFuncParams tp)
{
    // For table passes y0 and y1 bound table entries, not picture rows; each task writes just its
    // own entries. An entry is ln(1 + v)^e * N, so with e = 1 an input of 0.5 gives 0.405 / 0.693
    // = 0.585. With e = 0 every entry is 1, as pow(0, 0) is 1 too, and intensity() then turns each
    // channel into the mean of the three.
    const IntensityRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(std::log(float(i) * VX_UNIT16 + 1.0f), r.exponent) * r.normaliser;
}

void maskTable(TaskFuncParams tp)
{
    const float* k = rec(tp).mask;
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
}

void VX_TaskPre1_calcPixelColorIntensity(TaskFuncParams tp) { curveTable(tp); }
void VX_TaskPre2_calcPixelColorIntensity(TaskFuncParams tp) { maskTable(tp); }
void VX_TaskPre1_calcPixelColorVibrance(TaskFuncParams tp) { curveTable(tp); }
void VX_TaskPre2_calcPixelColorVibrance(TaskFuncParams tp) { maskTable(tp); }

// The curve rescaled to the pixel's channel sum, kept to the mask's range.
inline float3 intensity(const IntensityRecord& r, float3 c)
{
    // The curve is looked up per channel, so equal channels stay equal and a grey remains grey.
    const float tr = VX_temp_table[VX_unitIndex(c.x)], tg = VX_temp_table[VX_unitIndex(c.y)],
                tb = VX_temp_table[VX_unitIndex(c.z)];
    // Dividing by the curve sum gives the three new values the same total as the old ones, before
    // the limit at 1. With e = 2 the colour 0.5, 0.25, 0.25 reads 0.342, 0.104, 0.104 from the
    // table; h is 1.82 and the result 0.62, 0.19, 0.19.
    const float den = tr + tg + tb;
    const float h = den > 0.0f ? (c.x + c.y + c.z) / den : 1.0f;
    // The mask is indexed by the luminance of the incoming colour, not of the result. Weight 0
    // leaves the pixel as it came, 1 gives the full effect.
    const float m = VX_temp2_table[VX_unitIndex(r.lumr * c.x + r.lumg * c.y + r.lumb * c.z)];
    return {c.x * (1.0f - m) + std::min(1.0f, h * tr) * m, c.y * (1.0f - m) + std::min(1.0f, h * tg) * m,
            c.z * (1.0f - m) + std::min(1.0f, h * tb) * m};
}

void VX_Task_calcPixelColorIntensity(TaskFuncParams tp)
{
    const IntensityRecord& r = rec(tp);
    // Passing lifted() as the input conversion gives this path the same starting colour as the
    // reduced one, which calls it directly.
    VX_PixelFrameFullRowsFrom(r.frame, tp.y0, tp.y1, lifted,
                              [&](float3 c, const VX_PixelRef&) { return intensity(r, c); });
}

void VX_Task_calcPixelColorIntensityReduced(TaskFuncParams tp)
{
    const IntensityRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, intensity(r, lifted(px.in)));
    });
}

// Share of the intensity effect that a pixel receives; 0 means none. It falls as saturation rises,
// so pale colours change more than strong ones. The value is not clamped here.
float vibranceWeight(float exponent, float3 c)
{
    const float3 hsv = VX_colourToHSV(c);
    const float s = hsv.y;
    // Written as a negation so that a NaN exponent takes this branch too. Example: exponent 0.4
    // and saturation 0.5 give 1 - (0.15 + 0.16) = 0.69.
    if (!(exponent >= 0.5f))
        return 1.0f - (0.6f * s * s + 0.4f * exponent);
    const float hue = hsv.x;
    // Distance around the hue circle from 210 degrees, scaled to 0..1. The second form handles
    // hues below 30, where the shorter way passes through 0: hue 0 gives 150 / 180, which joins up
    // with hue 360.
    const float d = hue >= 30.0f ? std::fabs(210.0f - hue) / 180.0f : (150.0f + hue) / 180.0f;
    // The weight is 1 for hue 210 without saturation and 0 for a fully saturated hue 30. Hue 120
    // with saturation 0.5 gives 1 - 0.5 * (0.707 + 0.5) = 0.40.
    return 1.0f - 0.5f * (std::sqrt(d) + s);
}

void VX_Task_calcPixelColorVibrance(TaskFuncParams tp)
{
    const IntensityRecord& r = rec(tp);
    VX_PixelFrameFullRowsFrom(r.frame, tp.y0, tp.y1, lifted, [&](float3 c, const VX_PixelRef&) {
        // Weight and effect are both taken from the same lifted colour, so j = 0 returns that
        // colour and not the raw input.
        const float j = vibranceWeight(r.exponent, c);
        const float3 i = intensity(r, c);
        return float3{c.x * (1.0f - j) + j * i.x, c.y * (1.0f - j) + j * i.y, c.z * (1.0f - j) + j * i.z};
    });
}

// The reduced vibrance of n pixels as one loop without calls or branches, so
// that it becomes vector code: each lane does the operations of lifted(),
// the colour's hue and saturation, vibranceWeight(), intensity() and the
// output in their order, so the bits are those of the single pixel. `Hue`
// is the weight's form (exponent 0.5 or more).
template <bool Hue>
inline __attribute__((always_inline)) void vibranceLoop(const uint16_t* __restrict in, uint16_t* __restrict out,
                                                        size_t n, float exponent, float lr, float lg, float lb,
                                                        const float* __restrict curve, const float* __restrict mask)
{
    const auto one = [](uint16_t v) { return float(v) * VX_UNIT16 * 0.999f + 0.001f; };
    // Limits before scaling: luminance weights that sum above 1 would otherwise index past entry
    // 65535. A NaN ends up at entry 0.
    const auto index = [](float v) { return int32_t(std::max(0.0f, std::min(v, 1.0f)) * 65535.0f); };
    // The value is limited first, so both integer conversions stay in range; the fraction is cut
    // off, not rounded.
    const auto clamp16 = [](float v) { return uint16_t(int32_t(std::max(0.0f, std::min(v, 65535.0f)))); };
    for (size_t x = 0; x < n; ++x) {
        const float cr = one(in[3 * x]), cg = one(in[3 * x + 1]), cb = one(in[3 * x + 2]);
        // VX_colourToHSV
        const float v = std::max(cr, std::max(cg, cb));
        float delta = v - std::min(cr, std::min(cg, cb));
        // A grey has delta 0, which would make the hue divisions undefined. With 0.001 its hue
        // comes out as 0 and its saturation as 0.001 / v, for example 0.002 at v = 0.5.
        delta = delta > 0.0f ? delta : 0.001f;
        // All three hue sectors are computed for every pixel and one is selected afterwards, which
        // avoids a branch. Red is tested first; on a tie the formulas agree, so cr = cg = 0.8 with
        // cb = 0.2 is hue 60 by either one.
        const float hr = 60.0f * ((cg - cb) / delta);
        const float hg = 60.0f * ((cb - cr) / delta + 2.0f);
        const float hb = 60.0f * ((cr - cg) / delta + 4.0f);
        float hue = cr == v ? hr : (cg == v ? hg : hb);
        // Just the red sector can go negative, when blue exceeds green: -30 becomes 330.
        hue = hue < 0.0f ? hue + 360.0f : hue;
        const float sat = delta / v;
        hue = v == 0.0f ? 0.0f : hue;
        const float s = v == 0.0f ? 0.0f : sat;
        float j;
        // Settled at compile time, so the loop body holds one weight formula. Both must stay equal
        // to those in vibranceWeight().
        if constexpr (Hue) {
            const float above = std::fabs(210.0f - hue) / 180.0f, below = (150.0f + hue) / 180.0f;
            const float d = hue >= 30.0f ? above : below;
            j = 1.0f - 0.5f * (std::sqrt(d) + s);
        } else {
            j = 1.0f - (0.6f * s * s + 0.4f * exponent);
        }
        // intensity()
        const float tr = curve[index(cr)], tg = curve[index(cg)], tb = curve[index(cb)];
        const float den = tr + tg + tb;
        // The division is done unconditionally and the next line drops its result when den is not
        // above 0.
        const float ratio = (cr + cg + cb) / den;
        const float h = den > 0.0f ? ratio : 1.0f;
        const float m = mask[index(lr * cr + lg * cg + lb * cb)];
        const float ir = cr * (1.0f - m) + std::min(1.0f, h * tr) * m;
        const float ig = cg * (1.0f - m) + std::min(1.0f, h * tg) * m;
        const float ib = cb * (1.0f - m) + std::min(1.0f, h * tb) * m;
        // Blend weight and output scale in one step: a and b add up to 65535. With j = 0.25 they
        // are 16383.75 and 49151.25.
        const float a = 65535.0f * j, b = 65535.0f - 65535.0f * j;
        out[3 * x] = clamp16(ir * a + cr * b);
        out[3 * x + 1] = clamp16(ig * a + cg * b);
        out[3 * x + 2] = clamp16(ib * a + cb * b);
    }
}
// Has the same signature as vibranceRowSaturation, so that one function pointer can hold either.
VX_ROW_LOOP void vibranceRowHue(const uint16_t* __restrict in, uint16_t* __restrict out, size_t n, float exponent,
                                float lr, float lg, float lb, const float* __restrict curve,
                                const float* __restrict mask)
{
    vibranceLoop<true>(in, out, n, exponent, lr, lg, lb, curve, mask);
}
VX_ROW_LOOP void vibranceRowSaturation(const uint16_t* __restrict in, uint16_t* __restrict out, size_t n,
                                       float exponent, float lr, float lg, float lb, const float* __restrict curve,
                                       const float* __restrict mask)
{
    vibranceLoop<false>(in, out, n, exponent, lr, lg, lb, curve, mask);
}

void VX_Task_calcPixelColorVibranceReduced(TaskFuncParams tp)
{
    const IntensityRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame;
    // The test must match the one in vibranceWeight(), or the reduced picture would use another
    // weight than the full one. A NaN exponent selects the saturation form in both places.
    const auto rowLoop = r.exponent >= 0.5f ? vibranceRowHue : vibranceRowSaturation;
    for (int y = tp.y0; y < tp.y1; ++y) {
        // Three interleaved 16-bit values per pixel. The factors are widened before multiplying so
        // that large pictures do not overflow int.
        const size_t row = size_t(y) * size_t(f.width) * 3;
        VX_RowStretches(f.source + row, f.output + row, size_t(f.width),
                        [&](const uint16_t* in, uint16_t* out, size_t, size_t n) {
                            rowLoop(in, out, n, r.exponent, r.lumr, r.lumg, r.lumb, VX_temp_table, VX_temp2_table);
                        });
    }
}

// A triangle wave of the luminance as the largest channel, ratios kept.
inline float3 solarize(const IntensityRecord& r, float3 c)
{
    const float l = r.lumr * c.x + r.lumg * c.y + r.lumb * c.z;
    // Position along the wave, whose period is 2. With slider positions 0..1 the frequency is at
    // most 5.999, so for a luminance up to 1 two subtractions are enough to bring k below 2.
    float k = r.frequency * l;
    if (k >= 2.0f)
        k -= 2.0f;
    if (k >= 2.0f)
        k -= 2.0f;
    // Black and NaN leave here unchanged. Black has to, because its largest channel is 0 and the
    // division for q would fail.
    if (!(k > 0.0f && l > 0.0f))
        return c;
    // n cancels out again in the result, which is c * w / max(c) apart from rounding.
    const float n = 1.0f / std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + 0.001f);
    // Rises up to k = 1 and falls after it: 0.4 and 1.6 both give 0.4.
    const float w = k <= 1.0f ? k : 2.0f - k;
    const float q = w / std::max(c.x * n, std::max(c.y * n, c.z * n));
    // With w = 0.8 the colour 0.4, 0.2, 0.1 becomes 0.8, 0.4, 0.2.
    return {c.x * n * q, c.y * n * q, c.z * n * q};
}

void VX_Task_calcPixelColorSolarize(TaskFuncParams tp)
{
    const IntensityRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) { return solarize(r, c); });
}

void VX_Task_calcPixelColorSolarizeReduced(TaskFuncParams tp)
{
    const IntensityRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, solarize(r, VX_pixelIn(px.in)));
    });
}

// Common start of a run. r has to be TaskParamsV itself, since the task built at the end points
// there whatever is passed in.
void begin(IntensityRecord& r, const char* kernel, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, VX_Params* params)
{
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    for (int k = 0; k < 12; ++k)
        r.mask[k] = params->p[1][k];
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
}

int runCurveFilter(const char* kernel, VX_TaskFunc pre1, VX_TaskFunc pre2, VX_TaskFunc full, VX_TaskFunc reduced,
                   unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                   VX_Params* params)
{
    // A negative code is an error and is handed on; a positive one ends the call as a success
    // without processing; 0 continues.
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    IntensityRecord& r = TaskParamsV;
    const float e = VX_colourIntensityExponent(params->p[0][0]);
    begin(r, kernel, width, height, source, destination, params);
    r.exponent = e;
    // Makes the curve end at 1, as its last input gives ln(2)^e. For e = 1.25 that is 0.632, so N
    // is 1.58.
    r.normaliser = 1.0f / float(std::pow(std::log(2.0), double(e)));
    VX_PixelFrameRunTable(pre1, TaskParams);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(pre2, TaskParams);
    // Both tables must be complete by now, as the pixel tasks read them at arbitrary entries.
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, full, reduced);
    return VX_SUCCESS;
}

} // namespace

// Maps the slider to the curve's power in two straight pieces that meet at 1.25: position 0 gives
// 0, 0.5 gives 1.25 and 1 gives 6.25. NaN counts as the middle position.
float VX_colourIntensityExponent(float position)
{
    // Positions outside the slider's range would give negative or huge powers.
    float d = std::isnan(position) ? 0.5f : std::max(0.0f, std::min(position, 1.0f));
    // The result is below 0.125, so the next test cannot apply to the same value a second time.
    if (d < 0.5f)
        d *= 0.25f;
    if (d >= 0.5f)
        d -= 0.375f;
    return 10.0f * d;
}

// Gives callers the weight used by the filter. The colour is taken as passed, without the lift
// that the filter's own pixels get.
float VX_colourVibranceWeight(float exponent, const float rgb[3])
{
    return vibranceWeight(exponent, float3{rgb[0], rgb[1], rgb[2]});
}

int VX_calcPixelColorIntensity(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runCurveFilter("VX_calcPixelColorIntensity", VX_TaskPre1_calcPixelColorIntensity,
                          VX_TaskPre2_calcPixelColorIntensity, VX_Task_calcPixelColorIntensity,
                          VX_Task_calcPixelColorIntensityReduced, width, height, source, destination, params);
}

int VX_calcPixelColorVibrance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runCurveFilter("VX_calcPixelColorVibrance", VX_TaskPre1_calcPixelColorVibrance,
                          VX_TaskPre2_calcPixelColorVibrance, VX_Task_calcPixelColorVibrance,
                          VX_Task_calcPixelColorVibranceReduced, width, height, source, destination, params);
}

int VX_calcPixelColorSolarize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    IntensityRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelColorSolarize", width, height, source, destination, params);
    // Read by the pixel tasks through the record, so it must be set before the run starts.
    // Position 0 gives 0.999: the wave then stays on its rising half for luminance up to 1.
    r.frequency = params->p[0][0] * 5.0f + 0.999f;
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorSolarize,
                     VX_Task_calcPixelColorSolarizeReduced);
    return VX_SUCCESS;
}

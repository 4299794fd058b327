// Colour balance, channel exchange, colour mix and colour filter: the three
// channels of a pixel recombined, without a mask curve.
#include "colour/VX_calc_colour.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>

namespace
{

// The colour filter reports after every fourth block.
constexpr VX_FrameCadence kFilterCadence{4, false};

// Filter colours around the hue wheel: red, yellow, green, cyan, blue, magenta.
constexpr float kWheel[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Shared by all five filters here, each with its own fields beside the frame and the luminance
// weights. Filter settings may be stored before or after begin(), but must be there before the
// first pass that reads them.
struct MixRecord {
    VX_PixelFrame frame;
    float exponent[3]; // balance
    float a, b, c;     // exchange fractions
    float strength;    // mix s
    float tint[3];     // mix colour
    float kt;          // luminance of the mix colour + 0.001
    float filter[3];   // filter colour
    float keep;        // filter: l = 1 - decolouring
    float lumr, lumg, lumb;
};

// A single task and record for the whole file, so one filter has to finish before the next one
// starts.
TaskFuncParams TaskParams;
MixRecord TaskParamsV;

// Unchecked cast: it holds just for tasks built over a MixRecord, as begin() does.
const MixRecord& rec(const TaskFuncParams& tp) { return *static_cast<const MixRecord*>(tp.paramsv); }

// Cuts off the fraction. A NaN becomes 0, because std::min passes it on and std::max then keeps
// its first argument.
inline uint16_t saturate16(float v) { return uint16_t(std::max(0.0f, std::min(v, 65535.0f))); }

// ---------------------------------------------------------------- balance and gamma

// One power curve per channel, the exponents of the record.
void powerTables(const TaskFuncParams& tp)
{
    // y0 and y1 are table entries here. Exponents below 1 brighten and those above 1 darken: 0.25
    // becomes 0.5 with exponent 0.5 and 0.0625 with 2. Exponent 0 fills the whole table with 1,
    // entry 0 included.
    const float* e = rec(tp).exponent;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = float(i) * VX_UNIT16;
        // One table per channel, in the order red, green, blue that tableFull() and tableReduced()
        // rely on.
        VX_temp_table[i] = std::pow(v, e[0]);
        VX_temp2_table[i] = std::pow(v, e[1]);
        VX_temp3_table[i] = std::pow(v, e[2]);
    }
}

void tableFull(const TaskFuncParams& tp)
{
    // Ignores the converted colour and indexes with the raw 16-bit input, so the lookup needs
    // neither rounding nor a range check.
    VX_PixelFrameFullRows(rec(tp).frame, tp.y0, tp.y1, [](float3, const VX_PixelRef& px) {
        return float3{VX_temp_table[px.in[0]], VX_temp2_table[px.in[1]], VX_temp3_table[px.in[2]]};
    });
}

void tableReduced(const TaskFuncParams& tp)
{
    VX_PixelFrameReducedRows(rec(tp).frame, tp.y0, tp.y1, [](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, float3{VX_temp_table[px.in[0]], VX_temp2_table[px.in[1]], VX_temp3_table[px.in[2]]});
    });
}

void VX_TaskPre1_calcPixelColorBalance(TaskFuncParams tp) { powerTables(tp); }
void VX_Task_calcPixelColorBalance(TaskFuncParams tp) { tableFull(tp); }
void VX_Task_calcPixelColorBalanceReduced(TaskFuncParams tp) { tableReduced(tp); }
void VX_TaskPre1_calcPixelGammaColor(TaskFuncParams tp) { powerTables(tp); }
void VX_Task_calcPixelGammaColor(TaskFuncParams tp) { tableFull(tp); }
void VX_Task_calcPixelGammaColorReduced(TaskFuncParams tp) { tableReduced(tp); }

// ---------------------------------------------------------------- exchange

inline float3 exchange(const MixRecord& r, float3 s)
{
    // Three pairwise exchanges in a row: red with green by a, red with blue by b, green with blue
    // by c. Fraction 0 leaves a pair alone, 0.5 averages it and 1 swaps it; the sum of the pair is
    // kept.
    const float r1 = s.x * (1.0f - r.a) + r.a * s.y, g1 = s.y * (1.0f - r.a) + r.a * s.x;
    // Works on the red that the first step produced, so the order of the steps matters. With a = b
    // = 1 and c = 0 the pixel 1, 2, 3 turns into 2, 1, 3 and then 3, 1, 2.
    const float r2 = r1 * (1.0f - r.b) + r.b * s.z, b2 = s.z * (1.0f - r.b) + r.b * r1;
    const float g3 = g1 * (1.0f - r.c) + r.c * b2, b3 = b2 * (1.0f - r.c) + r.c * g1;
    return {r2, g3, b3};
}

void VX_Task_calcPixelColorExchange(TaskFuncParams tp)
{
    const MixRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return exchange(r, s); });
}

// Fractions outside 0..1 can leave the range: the results saturate.
void VX_Task_calcPixelColorExchangeReduced(TaskFuncParams tp)
{
    const MixRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        // The raw 16-bit values go in unscaled; exchange() is linear in the pixel, so it works in
        // any unit.
        const float3 c = exchange(r, float3{float(px.in[0]), float(px.in[1]), float(px.in[2])});
        out[0] = saturate16(c.x);
        out[1] = saturate16(c.y);
        out[2] = saturate16(c.z);
    });
}

// ---------------------------------------------------------------- mix

inline float3 mix(const MixRecord& r, float3 c)
{
    // Scales the mix colour to the pixel's luminance. Dividing by kt cancels the colour's own
    // luminance, so the mixed pixel stays about as bright as before: a mix colour of luminance 0.5
    // at full strength keeps 0.5 / 0.501 of it.
    const float g = (1.0f / r.kt) * r.strength * (r.lumr * c.x + r.lumg * c.y + r.lumb * c.z);
    // The pixel's remaining share. Strength 0 returns the pixel as it was, strength 1 leaves
    // nothing but the tinted luminance.
    const float k = 1.0f - r.strength;
    return {c.x * k + r.tint[0] * g, c.y * k + r.tint[1] * g, c.z * k + r.tint[2] * g};
}

void VX_Task_calcPixelColorMix(TaskFuncParams tp)
{
    const MixRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return mix(r, s); });
}

void VX_Task_calcPixelColorMixReduced(TaskFuncParams tp)
{
    const MixRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, mix(r, VX_pixelIn(px.in)));
    });
}

// ---------------------------------------------------------------- filter

// The filter-weighted luminance, limited to `top`, spread over the pixel's
// own colour ratios and mixed with the grey.
inline float3 filterColour(const MixRecord& r, float3 c, float top)
{
    // The filter colour may have negative parts, so the sum can be 0 or less; the weighted sum is
    // then used without normalising.
    const float s = r.filter[0] + r.filter[1] + r.filter[2];
    float y = (r.filter[0] * c.x + r.filter[1] * c.y + r.filter[2] * c.z) * (s > 0.0f ? 1.0f / s : 1.0f);
    // Just the upper end is limited here. A negative y is caught by the final clamp.
    y = std::min(y, top);
    // Brightness is measured by the plain mean, so scaling by y / mean moves the pixel to
    // brightness y with its channel ratios intact. The floor of 0.001 keeps black from dividing by
    // 0.
    const float mean = (c.x + c.y + c.z) * 0.33333f;
    const float q = y / std::max(0.001f, mean) * r.keep;
    // The part that loses its colour. For the pixel 0.6, 0.3, 0.3 and y = 0.5, keep = 1 gives
    // 0.75, 0.375, 0.375 and keep = 0.5 gives 0.625, 0.44, 0.44; keep = 0 gives y in all channels.
    const float grey = (1.0f - r.keep) * y;
    // `top` has to be in the pixel's unit: 1 in the full task, 65535 in the reduced one.
    auto one = [&](float v) { return std::max(0.0f, std::min(v * q + grey, top)); };
    return {one(c.x), one(c.y), one(c.z)};
}

void VX_Task_calcPixelColorFilter(TaskFuncParams tp)
{
    const MixRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef&) { return filterColour(r, s, 1.0f); });
}

void VX_Task_calcPixelColorFilterReduced(TaskFuncParams tp)
{
    const MixRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c = filterColour(r, float3{float(px.in[0]), float(px.in[1]), float(px.in[2])}, 65535.0f);
        out[0] = saturate16(c.x);
        out[1] = saturate16(c.y);
        out[2] = saturate16(c.z);
    });
}

// Expects TaskParamsV as r, because the task it builds points there. The luminance weights are not
// valid in the record before this call.
bool begin(MixRecord& r, const char* kernel, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, VX_Params* params)
{
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    return true;
}

} // namespace

// Slider positions to exponents, where the middle position 0.5 gives 1.0, a straight line. Each
// channel is then lowered by half of the other two channels' distances from 1, so moving one
// slider changes all three curves.
void VX_colourBalanceExponents(const float positions[3], float exponents[3])
{
    float e[3], d[3];
    for (int c = 0; c < 3; ++c) {
        // Position 0 gives 1.995 and position 1 gives 0.005.
        e[c] = (1.0f - positions[c]) * 1.99f + 0.005f;
        d[c] = std::fabs(1.0f - e[c]);
    }
    // A second loop, because each result needs the distances of the other two channels. Positions
    // 1, 0.5, 0.5 give 0.005, 0.5025, 0.5025. The lower limit matters: with a negative power,
    // entry 0 of the table would be infinite.
    for (int c = 0; c < 3; ++c) {
        const float v = e[c] - 0.5f * (d[(c + 1) % 3] + d[(c + 2) % 3]);
        exponents[c] = std::max(0.0f, std::min(v, 4.0f)); // NaN gives 0
    }
}

void VX_colourFilterColour(float hue, float intensity, float colour[3])
{
    // Positions outside 0..1 wrap around the wheel.
    float h = hue - std::floor(hue);
    // Catches NaN and infinite hues, and also a tiny negative hue, for which hue - floor(hue)
    // rounds to exactly 1.
    if (!(h >= 0.0f && h < 1.0f))
        h = 0.0f;
    const float h6 = 6.0f * h;
    const int whole = int(h6); // 0..6: a position a hair below 1 may round up to 6
    // The modulo closes the wheel, so magenta blends back into red. Hue 0.25 gives h6 = 1.5,
    // halfway from yellow to green: 0.55, 1, 0.1.
    const int i0 = whole % 6, i1 = (whole + 1) % 6;
    const float f = h6 - std::floor(h6);
    // Intensity 0 gives a neutral 0.5 in all channels and 0.25 the wheel colour itself. Above that
    // the colour overshoots: red at intensity 1 is 2.5, -1.1, -1.1. These are weights for
    // filterColour(), not a colour to display.
    const float a = 4.0f * intensity;
    for (int c = 0; c < 3; ++c)
        colour[c] = (kWheel[i0][c] * (1.0f - f) + kWheel[i1][c] * f) * a + (1.0f - a) * 0.5f;
}

int VX_calcPixelColorBalance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // Returns before the shared record is touched; a positive code counts as success with nothing
    // to do.
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MixRecord& r = TaskParamsV;
    const float positions[3] = {params->p[0][0], params->p[1][0], params->p[2][0]};
    VX_colourBalanceExponents(positions, r.exponent);
    begin(r, "VX_calcPixelColorBalance", width, height, source, destination, params);
    // The tables are filled from r.exponent, so the exponents must be stored before this pass and
    // the pass must end before the pixels run.
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelColorBalance, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorBalance,
                     VX_Task_calcPixelColorBalanceReduced);
    return VX_SUCCESS;
}

int VX_calcPixelGammaColor(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MixRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelGammaColor", width, height, source, destination, params);
    // Same straight line as for the balance, but each channel stands alone: no correction by its
    // neighbours and no limits. The middle position 0.5 gives exponent 1 and leaves the channel
    // unchanged.
    for (int c = 0; c < 3; ++c)
        r.exponent[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelGammaColor, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelGammaColor,
                     VX_Task_calcPixelGammaColorReduced);
    return VX_SUCCESS;
}

int VX_calcPixelColorExchange(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MixRecord& r = TaskParamsV;
    // The positions are used directly as fractions, without limits.
    r.a = params->p[0][0];
    r.b = params->p[1][0];
    r.c = params->p[2][0];
    begin(r, "VX_calcPixelColorExchange", width, height, source, destination, params);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorExchange,
                     VX_Task_calcPixelColorExchangeReduced);
    return VX_SUCCESS;
}

int VX_calcPixelColorMix(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MixRecord& r = TaskParamsV;
    r.strength = params->p[0][0];
    for (int c = 0; c < 3; ++c)
        r.tint[c] = params->p[1][2 + c];
    // A black or NaN mix colour is replaced by an equal grey of length 1. With black, the tint
    // term would vanish and the pixel would just darken by the strength.
    if (!(r.tint[0] * r.tint[0] + r.tint[1] * r.tint[1] + r.tint[2] * r.tint[2] > 0.0f))
        r.tint[0] = r.tint[1] = r.tint[2] = 0.57734996f;
    // Reads the weights from params, because begin() has not yet copied them into the record. The
    // 0.001 keeps the division in mix() defined for very dark colours.
    r.kt = params->lumr * r.tint[0] + params->lumg * r.tint[1] + params->lumb * r.tint[2] + 0.001f;
    begin(r, "VX_calcPixelColorMix", width, height, source, destination, params);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorMix, VX_Task_calcPixelColorMixReduced);
    return VX_SUCCESS;
}

int VX_calcPixelColorFilter(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    MixRecord& r = TaskParamsV;
    VX_colourFilterColour(params->p[0][0], params->p[1][0], r.filter);
    // Position 0 keeps the pixel's colour ratios, position 1 gives pure grey.
    r.keep = 1.0f - params->p[2][0];
    begin(r, "VX_calcPixelColorFilter", width, height, source, destination, params);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorFilter,
                     VX_Task_calcPixelColorFilterReduced, kFilterCadence);
    return VX_SUCCESS;
}

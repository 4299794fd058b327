// Colour temperature, grey ink and manual white balance: fixed per-channel
// rules on the per-pixel frame.
#include "colour/VX_calc_colour.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_spline.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>

namespace
{

// Slider position of 5777 K, where the picture is left as it is.
constexpr float kNeutralTemperature = 0.35385185f;

// Shared by temperature, grey ink and white balance. The first two read the mask points and
// luminance weights; white balance needs just the frame and the picked colour. The integer weights
// serve the reduced grey ink task alone.
struct ColourRecord {
    VX_PixelFrame frame;
    float mask[12];    // mask curve control points
    float exponent[3]; // temperature: red, green, blue
    float bleach;      // grey ink: fraction s
    float picked[3];   // white balance: the picked colour
    float lumr, lumg, lumb;
    int wr, wg, wb; // luminance weights in 1/16384
};

// File-wide state that each call overwrites, so these filters must run one after another.
TaskFuncParams TaskParams;
ColourRecord TaskParamsV;

// The task's paramsv must point to a ColourRecord; nothing checks it.
const ColourRecord& rec(const TaskFuncParams& tp) { return *static_cast<const ColourRecord*>(tp.paramsv); }

// A 16-bit result computed in floats, saturated instead of wrapped.
inline uint16_t saturate16(float v) { return uint16_t(std::max(0.0f, std::min(v, 65535.0f))); }

// Mask weight of a pixel; weights summing above 1 stay on the table's last entry.
inline float maskWeight(const ColourRecord& r, const float* table, float3 s)
{
    return table[VX_unitIndex(r.lumr * s.x + r.lumg * s.y + r.lumb * s.z)];
}

// Has to run before the mask table pass and before anything derived from the luminance weights.
// `row` is the parameter row with the 12 mask values.
void readMask(ColourRecord& r, const VX_Params* params, int row)
{
    for (int k = 0; k < 12; ++k)
        r.mask[k] = params->p[row][k];
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
}

// Fills the entries y0 to y1 of the table it is given; each filter must read its mask from the
// same table.
void fillMask(const TaskFuncParams& tp, float* table)
{
    const float* k = rec(tp).mask;
    // The points are stored as interleaved pairs: even entries go first, odd ones after them.
    VX_cubicSplineTable(tp.y0, tp.y1, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
}

// ---------------------------------------------------------------- temperature

void VX_TaskPre1_calcPixelColorTemperature(TaskFuncParams tp) { fillMask(tp, VX_temp4_table); }

// Uses the first three tables for red, green and blue, which is why this filter's mask lives in
// VX_temp4_table.
void VX_TaskPre2_calcPixelColorTemperature(TaskFuncParams tp)
{
    const float* e = rec(tp).exponent;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float v = float(i) * VX_UNIT16;
        VX_temp_table[i] = std::pow(v, e[0]);
        VX_temp2_table[i] = std::pow(v, e[1]);
        VX_temp3_table[i] = std::pow(v, e[2]);
    }
}

// Takes the pixel twice: as floats for the mask and the unchanged share, and raw as the exact
// index into the power tables.
inline float3 temperature(const ColourRecord& r, float3 s, const uint16_t* in)
{
    const float m = maskWeight(r, VX_temp4_table, s);
    return {s.x * (1.0f - m) + m * VX_temp_table[in[0]], s.y * (1.0f - m) + m * VX_temp2_table[in[1]],
            s.z * (1.0f - m) + m * VX_temp3_table[in[2]]};
}

void VX_Task_calcPixelColorTemperature(TaskFuncParams tp)
{
    const ColourRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return temperature(r, s, px.in); });
}

void VX_Task_calcPixelColorTemperatureReduced(TaskFuncParams tp)
{
    const ColourRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, temperature(r, VX_pixelIn(px.in), px.in));
    });
}

// ---------------------------------------------------------------- grey ink

void VX_TaskPre1_calcPixelColorTint(TaskFuncParams tp) { fillMask(tp, VX_temp_table); }

void VX_Task_calcPixelColorTint(TaskFuncParams tp)
{
    const ColourRecord& r = rec(tp);
    const float s = r.bleach;
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        // The mask weight comes from the untouched pixel and is the same for its three channels.
        const float m = maskWeight(r, VX_temp_table, c);
        // Moves each channel towards 1 by the fraction s, then blends by the mask. With s = 0.5 a
        // value of 0.2 becomes 0.6 at mask 1 and 0.4 at mask 0.5.
        auto one = [&](float v) { return v * (1.0f - m) + (v * (1.0f - s) + s) * m; };
        return float3{one(c.x), one(c.y), one(c.z)};
    });
}

void VX_Task_calcPixelColorTintReduced(TaskFuncParams tp)
{
    const ColourRecord& r = rec(tp);
    const float s = r.bleach;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        // Luminance in integers, with weights scaled by 16384. Three full weights times 65535 come
        // to about 3.2e9, more than a signed 32-bit value can hold, hence the 64-bit sum.
        const uint64_t sum = uint64_t(r.wr) * px.in[0] + uint64_t(r.wg) * px.in[1] + uint64_t(r.wb) * px.in[2];
        // The shift removes the weight scale and the limit keeps weights that sum above 1 inside
        // the table. Weights 0.3, 0.59, 0.11 are stored as 4915, 9666, 1802, so full white reads
        // entry 65531.
        const float m = VX_temp_table[std::min<uint64_t>(sum >> 14, 65535)];
        // The full task's formula rearranged as v * keep + add, with both terms shared by the
        // channels. For s = 0.5 and m = 1 an input of 13107 gives 6553.5 + 32767.5 = 39321.
        const float keep = (1.0f - m) + m * (1.0f - s);
        const float add = 65535.0f * s * m;
        out[0] = saturate16(float(px.in[0]) * keep + add);
        out[1] = saturate16(float(px.in[1]) * keep + add);
        out[2] = saturate16(float(px.in[2]) * keep + add);
    });
}

// ---------------------------------------------------------------- white balance

inline float3 gains(const float* c, float m)
{
    // Squared distance of each channel from m, the mean plus 1. A channel above the mean gets a
    // gain below 1 and the reverse: picking 0.6, 0.5, 0.4 gives 0.81, 1, 1.21. A grey pick gives 1
    // throughout.
    return {(m - c[0]) * (m - c[0]), (m - c[1]) * (m - c[1]), (m - c[2]) * (m - c[2])};
}

void VX_Task_calcPixelWhitebalance(TaskFuncParams tp)
{
    const ColourRecord& r = rec(tp);
    // The gains depend on the picked colour alone, so they are computed once per task and not per
    // pixel.
    const float3 w = gains(r.picked, (r.picked[0] + r.picked[1] + r.picked[2]) / 3.0f + 1.0f);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        return float3{c.x * w.x, c.y * w.y, c.z * w.z};
    });
}

void VX_Task_calcPixelWhitebalanceReduced(TaskFuncParams tp)
{
    const ColourRecord& r = rec(tp);
    const float3 w = gains(r.picked, (r.picked[0] + r.picked[1] + r.picked[2]) * 0.33333f + 1.0f);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c = VX_pixelIn(px.in);
        VX_pixelOut(out, float3{c.x * w.x, c.y * w.y, c.z * w.z});
    });
}

// Weight as a fraction of 16384, cut off and kept within 0..1. It must not be negative, since the
// reduced grey ink task converts it to an unsigned type; NaN becomes 0.
int weight14(float lum) { return int(std::max(0.0f, std::min(lum * 16384.0f, 16384.0f))); }

} // namespace

// Power exponents for the three channels. The neutral position gives 1, 1, 1; higher positions
// lower the red exponent and raise the blue one, which makes the picture warmer, and lower
// positions do the reverse.
void VX_colourTemperatureExponents(float t, float exponents[3])
{
    const float t0 = kNeutralTemperature;
    if (std::isnan(t))
        t = t0;
    float eR, eG, eB;
    // At the neutral position u is 0 in either branch, so the two halves join without a step. u
    // reaches 1 at the end of each side, positions 0 and 1.
    if (double(t) < 0.353851852) {
        const float u = (t0 - t) / t0;
        eR = 1.0f + 0.4f * u, eG = 1.0f + 0.05f * u, eB = 1.0f - 0.3f * u;
    } else {
        const float u = (t - t0) / 0.646148145f;
        eR = 1.0f - 0.7f * u, eG = 1.0f - 0.12f * u, eB = 1.0f + 0.6f * u;
    }
    const float dR = std::fabs(1.0f - eR), dG = std::fabs(1.0f - eG), dB = std::fabs(1.0f - eB);
    // Each exponent is corrected by the difference between the other two distances. Position 1
    // starts from 0.3, 0.88, 1.6 and ends at 0.54, 0.83, 1.31.
    const float e[3] = {eR - 0.5f * (dG - dB), eG - 0.5f * (dR - dB), eB - 0.5f * (dR - dG)};
    // Positions far outside the slider could give negative powers, which would make table entry 0
    // infinite.
    for (int c = 0; c < 3; ++c)
        exponents[c] = std::max(0.0f, std::min(e[c], 4.0f));
}

int VX_calcPixelColorTemperature(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    ColourRecord& r = TaskParamsV;
    const float t = params->p[0][0];
    VX_PixelFrameBegin(r.frame, "VX_calcPixelColorTemperature", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    readMask(r, params, 1);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelColorTemperature, TaskParams);
    // The exponents must be in the record before the second pass, which builds the power tables
    // from them; the first pass reads just the mask points.
    VX_colourTemperatureExponents(t, r.exponent);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre2_calcPixelColorTemperature, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorTemperature,
                     VX_Task_calcPixelColorTemperatureReduced);
    return VX_SUCCESS;
}

int VX_calcPixelColorTint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    ColourRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelColorTint", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    readMask(r, params, 1);
    r.bleach = params->p[0][0];
    // Derived from the weights that readMask() has just stored, so these lines must follow it.
    r.wr = weight14(r.lumr);
    r.wg = weight14(r.lumg);
    r.wb = weight14(r.lumb);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelColorTint, TaskParams);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelColorTint, VX_Task_calcPixelColorTintReduced);
    return VX_SUCCESS;
}

int VX_calcPixelWhitebalance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    ColourRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelWhitebalance", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    // The picked colour sits in entries 2 to 4 of the first row. No table pass follows, as the
    // gains need none.
    for (int c = 0; c < 3; ++c)
        r.picked[c] = params->p[0][2 + c];
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelWhitebalance,
                     VX_Task_calcPixelWhitebalanceReduced);
    return VX_SUCCESS;
}

// Sepia toning under a mask curve, the negative and the posterisation of the
// luminance.
#include "tone/VX_calc_effects.h"

#include "VX_tables.h"
#include "tone/VX_effects_frame.h"

#include <cmath>

namespace
{

// Tones, inverts or posterises a picture, with the settings of a call held in one shared record.
// The entry point checks the arguments, begins the frame, stores its tint or step and hands
// VX_effectsRun a full and a reduced row task. Sepia and posterise add a pre-pass that fills
// VX_temp_table, indexed by 16-bit luminance, which their row tasks read; the negative needs none.
// Since both use the same table and record, calls must not overlap and the table is refilled each
// time.
struct SepiaRecord {
    VX_PixelFrame frame;
    float tint[3]; // sepia: tone colour minus its mean plus 1
    float step;    // posterise: luminance step q
};

TaskFuncParams TaskParams;
SepiaRecord TaskParamsV;

const SepiaRecord& rec(const TaskFuncParams& tp) { return *static_cast<const SepiaRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- sepia

void VX_TaskPre1_calcPixelSepia(TaskFuncParams tp)
{
    VX_effectsCurveTable(rec(tp).frame.params, 0, VX_temp_table, tp.y0, tp.y1);
}

void VX_Task_calcPixelSepia(TaskFuncParams tp)
{
    const SepiaRecord& r = rec(tp);
    const float* t = r.tint;
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        const float L = VX_effectsLum(r.frame.params, c);
        const float E = VX_temp_table[VX_unitIndex(L)];
        // E is the mask at this luminance: 0 keeps the pixel, 1 replaces it with its luminance
        // times the tint, and values between mix the two.
        const float toned = L * E;
        return float3{c.x * (1.0f - E) + t[0] * toned, c.y * (1.0f - E) + t[1] * toned,
                      c.z * (1.0f - E) + t[2] * toned};
    });
}

// 14-bit fixed point on the 16-bit values; the tint is scaled by 16383.
void VX_Task_calcPixelSepiaReduced(TaskFuncParams tp)
{
    const SepiaRecord& r = rec(tp);
    const VX_FixedLum w(r.frame.params, 16384.0f);
    // The tint is converted once per band. 64-bit integers leave headroom, as 65535 x 16383
    // already takes half the range of a 32-bit int and a tint above 1 takes more.
    const int64_t T[3] = {VX_truncToInt(r.tint[0] * 16383.0f), VX_truncToInt(r.tint[1] * 16383.0f),
                          VX_truncToInt(r.tint[2] * 16383.0f)};
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const int64_t L16 = w.index(px.in);
        // A mask of 1 becomes exactly 16384, so the share of the original pixel, 16384 - e, drops
        // to zero.
        const int64_t e = int64_t(VX_temp_table[L16] * 16384.0f);
        for (int c = 0; c < 3; ++c)
            out[c] = VX_effectsTo16((px.in[c] * (16384 - e) + ((L16 * T[c]) >> 14) * e) >> 14);
    });
}

// ---------------------------------------------------------------- negative

void VX_Task_calcPixelNegative(TaskFuncParams tp)
{
    const SepiaRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [](float3 c, const VX_PixelRef&) {
        return float3{1.0f - c.x, 1.0f - c.y, 1.0f - c.z};
    });
}

void VX_Task_calcPixelNegativeReduced(TaskFuncParams tp)
{
    VX_PixelFrameReducedRows(rec(tp).frame, tp.y0, tp.y1, [](const VX_PixelRef& px, uint16_t* out) {
        // Flipping all 16 bits equals 65535 minus the value, so 1000 becomes 64535. The operand is
        // promoted to int first; the cast drops the upper bits again.
        out[0] = uint16_t(~px.in[0]);
        out[1] = uint16_t(~px.in[1]);
        out[2] = uint16_t(~px.in[2]);
    });
}

// ---------------------------------------------------------------- posterise

// Gain that takes a luminance down to its step: ((x - x mod q) / x) x 0.99 + 0.005; 0 at black.
void VX_TaskPre1_calcPixelPosterize(TaskFuncParams tp)
{
    const float q = rec(tp).step;
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = float(i) * VX_UNIT16;
        // With q = 0.302 and x = 0.5 the remainder is 0.198, so the gain is 0.604 x 0.99 + 0.005,
        // about 0.603. Below the first step the quotient is 0 and a gain of 0.005 remains. Entry 0
        // is set apart because it would divide 0 by 0.
        VX_temp_table[i] = i == 0 ? 0.0f : ((x - std::fmod(x, q)) / x) * 0.99f + 0.005f;
    }
}

void VX_Task_calcPixelPosterize(TaskFuncParams tp)
{
    const SepiaRecord& r = rec(tp);
    const VX_FixedLum w(r.frame.params, 16384.0f);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        // One gain, chosen by luminance, scales all three channels, so their ratios and thus the
        // hue hold while the brightness falls into steps. VX_UNIT16 is folded in to bring the raw
        // values to 0..1.
        const float g = VX_temp_table[w.index(px.in)] * VX_UNIT16;
        return float3{std::min(1.0f, float(px.in[0]) * g), std::min(1.0f, float(px.in[1]) * g),
                      std::min(1.0f, float(px.in[2]) * g)};
    });
}

void VX_Task_calcPixelPosterizeReduced(TaskFuncParams tp)
{
    const SepiaRecord& r = rec(tp);
    const VX_FixedLum w(r.frame.params, 16384.0f);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float g = VX_temp_table[w.index(px.in)];
        for (int c = 0; c < 3; ++c)
            out[c] = VX_effectsTo16(float(px.in[c]) * g);
    });
}

} // namespace

int VX_calcPixelSepia(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    SepiaRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelSepia", int(width), int(height), source, destination, params);
    // The tone colour occupies three consecutive values of row 1, starting at index 2.
    const float* tone = params->p[1] + 2;
    const float m = (tone[0] + tone[1] + tone[2]) / 3.0f;
    for (int c = 0; c < 3; ++c)
        r.tint[c] = tone[c] - m + 1.0f;
    return VX_effectsRun(TaskParamsV.frame, TaskParams, &TaskParamsV, VX_TaskPre1_calcPixelSepia,
                         VX_Task_calcPixelSepia, VX_Task_calcPixelSepiaReduced, VX_CADENCE_TONE);
}

int VX_calcPixelNegative(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    // Only the frame is set; tint and step keep the values of an earlier call, which the
    // negative's tasks do not read.
    VX_PixelFrameBegin(TaskParamsV.frame, "VX_calcPixelNegative", int(width), int(height), source, destination, params);
    return VX_effectsRun(TaskParamsV.frame, TaskParams, &TaskParamsV, nullptr, VX_Task_calcPixelNegative,
                         VX_Task_calcPixelNegativeReduced, VX_CADENCE_TONE);
}

int VX_calcPixelPosterize(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    SepiaRecord& r = TaskParamsV;
    VX_PixelFrameBegin(r.frame, "VX_calcPixelPosterize", int(width), int(height), source, destination, params);
    // A setting of 0 gives the coarsest step, 0.302, and 1 the finest, 0.005. The added 0.005
    // keeps the step above zero over that range, as fmod with a zero divisor would put NaN into
    // the table.
    r.step = (-0.3f * params->p[0][0] + 0.3f) * 0.99f + 0.005f;
    return VX_effectsRun(TaskParamsV.frame, TaskParams, &TaskParamsV, VX_TaskPre1_calcPixelPosterize,
                         VX_Task_calcPixelPosterize, VX_Task_calcPixelPosterizeReduced, VX_CADENCE_EVERY_FOURTH);
}

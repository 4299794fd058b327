// Per-channel sigmoid contrast and the brightness gradient from a line.
#include "colour/VX_calc_colour.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>

namespace
{

// Applies two per-channel tone curves: a normalised sigmoid, and a gamma blended in by the
// distance from a line. Each driver checks its arguments, fills the one file-wide record and runs
// either a full task on float colours or a reduced one on 16-bit values; the tasks read the record
// back through paramsv. The gradient driver also fills a lookup table before its rows run, in the
// form that the chosen task reads. Record and tables are shared state, so two calls must not
// overlap in time.
struct CurveRecord {
    VX_PixelFrame frame;
    float g[3], k[3]; // sigmoid exponent and steepness per channel
    float gamma;      // gradient
    float softness;   // gradient: power of the squared distance
    float x1, y1, dx, dy, q;
};

TaskFuncParams TaskParams;
CurveRecord TaskParamsV;

const CurveRecord& rec(const TaskFuncParams& tp) { return *static_cast<const CurveRecord*>(tp.paramsv); }

// ---------------------------------------------------------------- sigmoid

struct SigmoidEnds {
    float s0[3], scale[3];
};

// Finds what stretches the raw logistic so that input 0 gives 0 and input 1 gives 1: s0 is its
// value at 0, scale the reciprocal of its span. For k = 1 the ends are 0.269 and 0.731, so scale
// is about 2.16. A k of 0 would make the span 0; the driver's k starts at 1 for positions from 0
// up.
SigmoidEnds sigmoidEnds(const CurveRecord& r)
{
    SigmoidEnds e;
    for (int c = 0; c < 3; ++c) {
        e.s0[c] = 1.0f / (1.0f + std::exp(r.k[c]));
        e.scale[c] = 1.0f / (1.0f / (1.0f + std::exp(-r.k[c])) - e.s0[c]);
    }
    return e;
}

inline float sigmoid(const CurveRecord& r, const SigmoidEnds& e, int c, float v)
{
    // The exponent moves the curve's midpoint to where v to the power g is 0.5. With g = 0.5, v =
    // 0.25 gives x = 0.5 and a result of 0.5 whatever the steepness.
    const float x = std::pow(v, r.g[c]);
    const float s = 1.0f / (1.0f + std::exp(-r.k[c] * (2.0f * x - 1.0f)));
    return (s - e.s0[c]) * e.scale[c];
}

void VX_Task_calcPixelSigmoidColor(TaskFuncParams tp)
{
    const CurveRecord& r = rec(tp);
    // The ends depend on the record alone, so they are worked out once per task and not per pixel.
    const SigmoidEnds e = sigmoidEnds(r);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        return float3{sigmoid(r, e, 0, c.x), sigmoid(r, e, 1, c.y), sigmoid(r, e, 2, c.z)};
    });
}

void VX_Task_calcPixelSigmoidColorReduced(TaskFuncParams tp)
{
    const CurveRecord& r = rec(tp);
    const SigmoidEnds e = sigmoidEnds(r);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c = VX_pixelIn(px.in);
        VX_pixelOut(out, float3{sigmoid(r, e, 0, c.x), sigmoid(r, e, 1, c.y), sigmoid(r, e, 2, c.z)});
    });
}

// ---------------------------------------------------------------- gradient

void VX_TaskPre1_calcPixelTiltGamma(TaskFuncParams tp)
{
    const float g = rec(tp).gamma;
    // For a table task y0 and y1 bound table entries, not image rows.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, g);
}

void VX_TaskPre165535_calcPixelTiltGamma(TaskFuncParams tp)
{
    const float g = rec(tp).gamma;
    // Entry 0 takes the value of entry 1, so pow never sees a base of 0. Entries are integers for
    // the reduced task's fixed-point blend.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_itemp_table[i] = int(VX_unitTo16(std::pow(float(std::max(1, i)) * VX_UNIT16, g)));
}

// Strength at (X, Y): the distance from the line to the softness power, uncapped.
inline float strength(const CurveRecord& r, float X, float Y)
{
    // t is the foot of the perpendicular, 0 at (x1, y1) and 1 at the line's other end. It is not
    // limited, so the line runs on past both ends.
    const float t = ((X - r.x1) * r.dx + (Y - r.y1) * r.dy) * r.q;
    const float ex = X - r.x1 - t * r.dx, ey = Y - r.y1 - t * r.dy;
    // The base is the squared distance, so a softness of 0.5 gives the plain distance and 1.5 its
    // cube: distance 0.5 gives 0.125.
    return std::pow(ex * ex + ey * ey, r.softness);
}

void VX_Task_calcPixelTiltGamma(TaskFuncParams tp)
{
    const CurveRecord& r = rec(tp);
    const float w = float(r.frame.width), h = float(r.frame.height);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef& px) {
        // Positions are fractions of width and height. The cap keeps f a valid blend share, since
        // (1 - f) would turn negative beyond it.
        const float f = std::min(strength(r, float(px.x) / w, float(px.y) / h), 1.0f);
        auto one = [&](float v) { return f * VX_temp_table[VX_unitIndex(v)] + (1.0f - f) * v; };
        return float3{one(c.x), one(c.y), one(c.z)};
    });
}

void VX_Task_calcPixelTiltGammaReduced(TaskFuncParams tp)
{
    const CurveRecord& r = rec(tp);
    const float step = 1.0f / float(r.frame.width), h = float(r.frame.height);
    // X is carried from pixel to pixel, which relies on each row being visited from left to right,
    // starting at x = 0.
    float X = 0.0f;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        if (px.x == 0)
            X = 0.0f;
        const float f = strength(r, X, float(px.y) / h);
        X += step;
        // NaN strength (a NaN softness) gives no correction.
        const int a = f > 1.0f ? 16384 : (f >= 0.0f ? int(f * 16384.0f) : 0);
        // The weights are 14-bit fixed point and add up to 16384, which the shift takes out again.
        // The largest sum, 65535 * 16384, still fits a 32-bit int.
        const int b = 16384 - a;
        for (int c = 0; c < 3; ++c)
            out[c] = uint16_t((b * int(px.in[c]) + a * VX_itemp_table[px.in[c]]) >> 14);
    });
}

void begin(CurveRecord& r, const char* kernel, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, VX_Params* params)
{
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
}

} // namespace

int VX_calcPixelSigmoidColor(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // Zero means go on; a positive code ends the call early as a success, and a negative one is
    // handed back as the error.
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    CurveRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelSigmoidColor", width, height, source, destination, params);
    for (int c = 0; c < 3; ++c) {
        // Even parameter slots hold the midpoint and odd ones the steepness, channel by channel.
        // Positions 0..1 give exponents 1.5..0.5 and steepness 1..4.
        r.g[c] = 1.5f - params->p[2 * c][0];
        r.k[c] = 3.0f * params->p[2 * c + 1][0] + 1.0f;
    }
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelSigmoidColor,
                     VX_Task_calcPixelSigmoidColorReduced);
    return VX_SUCCESS;
}

float VX_colourTiltGamma(float position)
{
    // Position 0.5 gives 1, which changes nothing. Only gammas above 1 are cubed: position 0 gives
    // 1.9 and so about 6.86, while position 1 gives 0.1.
    const float g = (1.0f - position) * 1.8f + 0.1f;
    return g > 1.0f ? g * g * g : g;
}

int VX_calcPixelTiltGamma(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    CurveRecord& r = TaskParamsV;
    // The table task needs the gamma, so it is stored before that task runs; the line's values are
    // read by the row tasks alone and can follow.
    r.gamma = VX_colourTiltGamma(params->p[0][0]);
    begin(r, "VX_calcPixelTiltGamma", width, height, source, destination, params);
    // The table form follows the task that reads it.
    VX_PixelFrameRunTable(r.frame.full ? VX_TaskPre1_calcPixelTiltGamma : VX_TaskPre165535_calcPixelTiltGamma,
                          TaskParams);
    r.softness = (2.0f * params->p[1][0] + 1.0f) * 0.5f;
    r.x1 = params->p[2][0];
    r.y1 = params->p[2][1];
    r.dx = params->p[2][2] - r.x1;
    r.dy = params->p[2][3] - r.y1;
    const float len = r.dx * r.dx + r.dy * r.dy;
    // When both ends coincide, dx and dy are 0, so t is 0 for any finite q and the strength grows
    // from that single point.
    r.q = len > 0.0f ? 1.0f / len : 999.99994f;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelTiltGamma, VX_Task_calcPixelTiltGammaReduced);
    return VX_SUCCESS;
}

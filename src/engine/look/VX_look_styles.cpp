// The preset looks whose chains are plain steps: each look is a table of
// steps, each step the values its driver gets, written as constants or as
// linear terms of the look's sliders.
#include "look/VX_calc_look.h"
#include "look/VX_look_frame.h"
#include "look/VX_look_steps.h"

#include "VX_params.h"
#include "analysis/VX_statistics.h"

#include <algorithm>
#include <cstring>

// ---------------------------------------------------------------- step runner

float VX_LookTerm::eval(const float* v) const
{
    // A slot of -1 is tested before use, so it does not index the array. With {0, 0.1, DS, 0.5,
    // DM} and sliders 0.5 and 0.4 the result is 0.05 + 0.2 = 0.25.
    float r = base;
    if (v1 >= 0)
        r = base + f1 * v[v1];
    if (v2 >= 0)
        r = r + f2 * v[v2];
    return r;
}

VX_LookCurve VX_LookConstantCurve(int row, float y0, float y1, float y2, float y3, float y4, float y5)
{
    // Each number becomes a term with a base and no slots, so it evaluates to itself whatever the
    // sliders hold.
    return {int8_t(row), {VX_LookTerm{y0}, {y1}, {y2}, {y3}, {y4}, {y5}}};
}

VX_LookCurve VX_LookMidtoneCurve(int row) { return VX_LookConstantCurve(row, 0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f); }
VX_LookCurve VX_LookFlatCurve(int row) { return VX_LookConstantCurve(row, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f); }

void VX_LookRunStep(VX_LookFrame& f, const VX_LookStep& s, const float* v, unsigned short* source)
{
    f.prepareStep();
    // The driver takes its values from this work block, so sets, curves, layer, kernel and
    // luminance range all have to be in place before the run at the end.
    VX_Params& q = f.work();
    for (const VX_LookSet& set : s.sets)
        q.p[set.row][set.col] = set.value.eval(v);
    // Points lie in the row as x, y pairs: k = 3 fills columns 6 and 7 with 0.6 and its y value,
    // and a curve takes twelve columns.
    for (const VX_LookCurve& c : s.curves)
        for (int k = 0; k < 6; ++k) {
            q.p[c.row][2 * k] = VX_LOOK_CURVE_X[k];
            q.p[c.row][2 * k + 1] = c.y[k].eval(v);
        }
    // Method and opacity are terms too, so a step can fade in with a slider: lin(0, 100, S) at 0.3
    // gives an opacity of 30.
    f.setLayer(s.layerRow, s.method.eval(v), s.opacity.eval(v));
    // The default of -1 skips the kernel; a radius of 0 would still set one.
    if (s.radius >= 0.0f)
        f.setKernel(s.radius);
    // Measured just before the run, when the intermediate picture holds what the earlier steps
    // made.
    if (s.flags & VX_STEP_MEASURE_LUMINANCE)
        VX_UI_GetMinMaxLuminance(f.intermediate(), &q.lummin, &q.lummax, float(f.width()), float(f.height()));
    if (s.flags & VX_STEP_FROM_SOURCE)
        f.runStepFrom(s.kernel, source);
    else
        f.runStep(s.kernel);
}

int VX_LookRun(const VX_LookTable& look, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, unsigned srcBpp, unsigned dstBpp, VX_Params* params, VX_TaskFunc blend)
{
    // The step count comes from the table itself, so a step added to a look needs no second change
    // here.
    VX_LookFrame f(width, height, source, destination, srcBpp, dstBpp, params, look.layerRow, int(look.steps.size()),
                   look.options);
    if (const int status = f.begin())
        return status > 0 ? VX_SUCCESS : status;
    // Slots that neither a slider nor the derive function fills stay 0.
    float v[VX_LOOK_VARS] = {};
    // Sliders are read from the caller's block once, before the chain; steps write to the frame's
    // work block and take slider values from v. A NaN slider counts as 0.
    for (size_t i = 0; i < look.sliders.size() && i < VX_LOOK_VARS; ++i)
        v[i] = VX_LookFinite(params->p[look.sliders[i].first][look.sliders[i].second], 0.0f);
    // Derived slots need the sliders, and the steps need the derived slots, so this has to stand
    // between the two loops.
    if (look.derive)
        look.derive(v);
    for (const VX_LookStep& s : look.steps)
        VX_LookRunStep(f, s, v, source);
    f.finish(blend);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- the tables

namespace
{

using T = VX_LookTerm;
using C = VX_LookCurve;

// A slider as it is.
constexpr T var(int8_t v) { return {0.0f, 1.0f, v}; }
// base + f x slider.
constexpr T lin(float base, float f, int8_t v) { return {base, f, v}; }

// Slider slots of the lens, print and colour looks.
enum : int8_t { S, D, G, X, Y };

C midtone(int row) { return VX_LookMidtoneCurve(row); }
C flat(int row) { return VX_LookFlatCurve(row); }
C curve(int row, float a, float b, float c, float d, float e, float f)
{
    return VX_LookConstantCurve(row, a, b, c, d, e, f);
}

// The slot is a parameter because the looks keep this slider in different places: slot 1 in most,
// XD = 3 in the cross processing.
VX_LookStep dynamicLuminance(int8_t d)
{
    return {"VX_calcPixelDynamicLuminance", {{0, 0, var(d)}, {1, 0, {0.0f}}}, {}, 2};
}

// The slider drives row 0 while row 1 stays at 0.1; only the slot differs between the looks that
// use it.
VX_LookStep grain(int8_t g) { return {"VX_calcPixelAddGrain", {{0, 0, var(g)}, {1, 0, {0.1f}}}, {midtone(2)}, 3}; }

const VX_LookTable& lomo()
{
    // Built on the first call and kept, so references to it stay valid. The last two sliders share
    // row 3 and go unchanged to the centre light and the focus as X and Y. At S = 0 the focus has
    // opacity 0 and the gradation points lie on the straight line; at S = 1 its second and third
    // points rise to 0.24 and 0.43.
    static const VX_LookTable t{
        4,
        VX_LOOK_KEPT_KERNEL_TABLE,
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}},
        nullptr,
        {
            {"VX_calcPixelCenterLight",
             {{0, 0, lin(0.5f, 0.15f, S)}, {1, 0, lin(0.5f, -0.5f, S)}, {2, 0, {1.0f}}, {3, 0, var(X)}, {3, 1, var(Y)}},
             {},
             4},
            {"VX_calcPixelBasicTools",
             {{0, 0, lin(0.5f, -0.05f, S)}, {1, 0, lin(0.5f, 0.25f, S)}, {2, 0, {0.5f}}},
             {midtone(3)},
             4},
            {"VX_calcPixelFocus",
             {{1, 0, {0.7f}}, {2, 0, var(X)}, {2, 1, var(Y)}},
             {},
             3,
             {6.0f},
             lin(0.0f, 100.0f, S),
             0.2f},
            {"VX_calcPixelGammaColor",
             {{0, 0, lin(0.5f, 0.15f, S)}, {1, 0, lin(0.5f, 0.1f, S)}, {2, 0, lin(0.5f, -0.075f, S)}},
             {},
             3},
            {"VX_calcPixelGradationLagrange",
             {},
             {{0, {{0.0f}, lin(0.2f, 0.04f, S), lin(0.4f, 0.03f, S), {0.6f}, {0.8f}, {1.0f}}}},
             1},
            dynamicLuminance(D),
            grain(G),
        }};
    return t;
}

const VX_LookTable& holga()
{
    // The first two steps fade in through their opacity, 40 at S = 0.4, while their other values
    // do not depend on S. The light and shadow values move apart instead: at S = 1 row 2 falls to
    // 0.2 and row 3 rises to 0.75.
    static const VX_LookTable t{
        4,
        VX_LOOK_KEPT_KERNEL_TABLE,
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}},
        nullptr,
        {
            {"VX_calcPixelChromaticMove",
             {{0, 0, {1.0f}}, {1, 0, {1.0f}}, {2, 0, {0.0f}}, {3, 0, {0.0f}}, {4, 0, var(X)}, {4, 1, var(Y)}},
             {},
             5,
             {1.0f},
             lin(0.0f, 100.0f, S)},
            {"VX_calcPixelFocus",
             {{1, 0, {0.7f}}, {2, 0, var(X)}, {2, 1, var(Y)}},
             {},
             3,
             {6.0f},
             lin(0.0f, 100.0f, S),
             0.16f},
            {"VX_calcPixelLightShadow",
             {{0, 0, {1.0f}}, {1, 0, {0.0f}}, {2, 0, lin(0.5f, -0.3f, S)}, {3, 0, lin(0.5f, 0.25f, S)}},
             {},
             4},
            {"VX_calcPixelCenterLight",
             {{0, 0, lin(0.5f, 0.25f, S)}, {1, 0, lin(0.5f, -0.4f, S)}, {2, 0, {1.0f}}, {3, 0, var(X)}, {3, 1, var(Y)}},
             {},
             4},
            dynamicLuminance(D),
            grain(G),
        }};
    return t;
}

const VX_LookTable& orton()
{
    // The smoothing fades in through its opacity. The local contrast stays at full opacity and has
    // its amount moved from 0.25 to 0.75 instead, so at S = 0 it still runs with 0.25.
    static const VX_LookTable t{
        3,
        VX_LOOK_KEPT_KERNEL_TABLE,
        {{0, 0}, {1, 0}, {2, 0}},
        nullptr,
        {
            {"VX_calcPixelBasicTools", {{0, 0, {0.5f}}, {1, 0, {0.5f}}, {2, 0, lin(0.5f, 0.1f, S)}}, {midtone(3)}, 4},
            {"VX_calcPixelImageSmooth", {{1, 0, {0.5f}}}, {midtone(2)}, 3, {0.0f}, lin(0.0f, 100.0f, S), 0.2f},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, 0.5f, S)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 0.2f},
            {"VX_calcPixelSoftRGBContrast",
             {{0, 0, {0.5f}}, {1, 0, var(S)}},
             {curve(2, 0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f)},
             3},
            dynamicLuminance(D),
            grain(G),
        }};
    return t;
}

// Slider slots of the key looks.
enum : int8_t { KA, KB, KC, KE, KT };

VX_LookStep fineContrast(float r)
{
    // The slider lowers the amount, from 0.25 to 0.05 at KE = 1, and the flat curve weights all
    // six points alike.
    return {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, -0.2f, KE)}}, {flat(2)}, 3, {0.0f}, {100.0f}, r};
}

VX_LookStep keyContrast(float r, const C& mask)
{
    // The counterpart of fineContrast: the slider raises the amount, from 0.25 to 0.75, and the
    // look supplies the curve.
    return {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, 0.5f, KB)}}, {mask}, 3, {0.0f}, {100.0f}, r};
}

VX_LookStep keyCurve(float f1, float f2, float f3, float f4)
{
    // The end points stay at 0 and 1, and the four inner ones move by their factor x KA. At KA = 0
    // the points lie on the straight line y = x.
    return {"VX_calcPixelGradationLagrange",
            {},
            {{0, {{0.0f}, lin(0.2f, f1, KA), lin(0.4f, f2, KA), lin(0.6f, f3, KA), lin(0.8f, f4, KA), {1.0f}}}},
            1};
}

std::vector<VX_LookStep> keyChain(const C& mask, const VX_LookStep& tone)
{
    // The tone step stands in the chain three times, so its curve acts on its own result; a change
    // to one of its factors therefore counts threefold. It follows a contrast step each time, with
    // the radius growing from 0.1 to 0.3.
    return {
        {"VX_calcPixelColorIntensity", {{0, 0, lin(0.0f, 0.5f, KC)}}, {flat(1)}, 2},
        fineContrast(0.05f),
        keyContrast(0.1f, mask),
        tone,
        keyContrast(0.2f, mask),
        tone,
        keyContrast(0.3f, mask),
        tone,
        fineContrast(0.1f),
        {"VX_calcPixelWeighedBW", {{0, 0, {0.0f}}}, {}, 1},
    };
}

const VX_LookTable& lowKey()
{
    // At KA = 1 the inner curve points fall to 0.07, 0.18, 0.36 and 0.72. They still rise from
    // left to right, which larger negative factors could break.
    static const VX_LookTable t{
        4,
        VX_LOOK_PLAIN,
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
        nullptr,
        keyChain(curve(2, 0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f), keyCurve(-0.13f, -0.22f, -0.24f, -0.08f))};
    return t;
}

const VX_LookTable& highKey()
{
    // A lambda builds the table so that a step can be added to the shared chain before the table
    // becomes const. At KA = 1 the inner curve points rise to 0.28, 0.64, 0.82 and 0.93.
    static const VX_LookTable t = [] {
        VX_LookTable k{5,
                       VX_LOOK_PLAIN,
                       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
                       nullptr,
                       keyChain(curve(2, 0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f), keyCurve(0.08f, 0.24f, 0.22f, 0.13f))};
        // Added at the end so that the tint acts on the output of the weighed BW step, which
        // closes the shared chain.
        k.steps.push_back({"VX_calcPixelColorTint", {{0, 0, lin(0.0f, 0.5f, KT)}}, {flat(1)}, 2});
        return k;
    }();
    return t;
}

// Slider slots of the lith print and the buttercream: s, d, g and a colour.
enum : int8_t { CR = 3, CG, CB };

const VX_LookTable& lithPrint()
{
    // The colour comes from columns 2 to 4 of row 3 and reaches the sepia step in the same columns
    // of its row 1. The two local contrasts pull in opposite directions: at S = 1 the one with
    // radius 0.1 drops to 0 and the one with radius 1.0 climbs to 0.75.
    static const VX_LookTable t{
        4,
        VX_LOOK_PLAIN,
        {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {3, 3}, {3, 4}},
        nullptr,
        {
            {"VX_calcPixelGradationLagrange",
             {},
             {{0,
               {{0.0f}, lin(0.2f, -0.18f, S), lin(0.4f, -0.12f, S), lin(0.6f, 0.05f, S), lin(0.8f, 0.1f, S), {1.0f}}}},
             1},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, -0.25f, S)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 0.1f},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, 0.5f, S)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 1.0f},
            {"VX_calcPixelSepia", {{1, 2, var(CR)}, {1, 3, var(CG)}, {1, 4, var(CB)}}, {flat(0)}, 2},
            {"VX_calcPixelImageBloom",
             {{1, 0, var(S)}, {2, 0, {0.353851855f}}},
             {curve(3, 0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f)},
             4,
             {0.0f},
             {100.0f},
             0.15f},
            dynamicLuminance(D),
            grain(G),
        }};
    return t;
}

// Slider slots of the Dragan look.
enum : int8_t { DS, DD, DM, DK };

const VX_LookTable& dragan()
{
    // The enhance step uses both terms of a value: DS = 1 and DM = 1 give 0.1 + 0.5 = 0.6. The
    // sharpening runs before and after the noise step, all three with the same slider. DK works in
    // reverse, so 0 passes 1 to the bleach bypass.
    static const VX_LookTable t{
        4,
        VX_LOOK_PLAIN,
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
        nullptr,
        {
            {"VX_calcPixelBleachBypass", {{0, 0, lin(0.0f, 0.3f, DS)}, {1, 0, lin(1.0f, -1.0f, DK)}}, {midtone(2)}, 3},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, -0.125f, DS)}}, {flat(2)}, 3, {0.0f}, {100.0f}, 0.1f},
            {"VX_calcPixelEnhance",
             {{1, 0, {0.0f, 0.1f, DS, 0.5f, DM}}, {2, 0, var(DS)}},
             {flat(3)},
             4,
             {0.0f},
             {100.0f},
             0.1f},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, 0.5f, DS)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 0.3f},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, 0.5f, DS)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 1.0f},
            {"VX_calcPixelSharpen", {{0, 0, var(DS)}}, {flat(1)}, 2},
            {"VX_calcPixelDeNoiseAverage", {{0, 0, var(DS)}}, {flat(1)}, 2},
            {"VX_calcPixelSharpen", {{0, 0, var(DS)}}, {flat(1)}, 2},
            dynamicLuminance(DD),
        }};
    return t;
}

// Slider slots of the cross processing: the three balances, d, g, e, then
// the steering values derived from the balances.
enum : int8_t { XR, XG, XB, XD, XGR, XE, UR, UG, UB };

void crossSteering(float* v)
{
    // Centres a balance from 0..1 to -0.5..0.5, so a slider in the middle steers nothing.
    const float cR = (2.0f * v[XR] - 1.0f) * 0.5f;
    const float cG = (2.0f * v[XG] - 1.0f) * 0.5f;
    const float cB = (2.0f * v[XB] - 1.0f) * 0.5f;
    // Each channel loses a quarter of the other two. Red at 1 with the others at 0.5 gives 0.5 for
    // red and -0.125 for green and blue; all three at 1 give 0.25 each. The results go to slots of
    // their own, so the sliders stay as read.
    v[UR] = (cG + cB) * -0.25f + cR;
    v[UG] = (cB + cR) * -0.25f + cG;
    v[UB] = (cR + cG) * -0.25f + cB;
}

C crossCurve(int row, int8_t u)
{
    // The shifts mirror each other around the middle: u = 0.5 gives 0.2975, 0.4475, 0.5525 and
    // 0.7025, a flatter curve, and a negative u a steeper one. With balances in 0..1, u reaches at
    // most 0.75, where the points still rise.
    return {int8_t(row),
            {{0.0f}, lin(0.2f, 0.195f, u), lin(0.4f, 0.095f, u), lin(0.6f, -0.095f, u), lin(0.8f, -0.195f, u), {1.0f}}};
}

const VX_LookTable& cross()
{
    // The steering slots are filled by crossSteering, so the first step depends on the derive
    // entry above it. The curves take rows 0 to 2, one per channel. One slider, XE, drives four
    // rows of the border step.
    static const VX_LookTable t{
        6,
        VX_LOOK_PLAIN,
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
        crossSteering,
        {
            {"VX_calcPixelColorGradation", {}, {crossCurve(0, UR), crossCurve(1, UG), crossCurve(2, UB)}, 3},
            dynamicLuminance(XD),
            grain(XGR),
            {"VX_calcPixelSoftBorderlight",
             {{0, 0, {0.75f}}, {1, 0, {0.05f}}, {2, 0, var(XE)}, {3, 0, var(XE)}, {4, 0, var(XE)}, {5, 0, var(XE)}},
             {flat(6)},
             7},
        }};
    return t;
}

const VX_LookTable& infrared()
{
    // The colour filter runs twice with different settings, the second on the result of the first,
    // and the slider weighs 0.5 in one and 0.95 in the other. The grain comes after the bloom, so
    // the bloom does not act on it.
    static const VX_LookTable t{
        3,
        VX_LOOK_PLAIN,
        {{0, 0}, {1, 0}, {2, 0}},
        nullptr,
        {
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, -0.25f, S)}}, {flat(2)}, 3, {0.0f}, {100.0f}, 0.1f},
            dynamicLuminance(D),
            {"VX_calcPixelColorFilter", {{0, 0, {0.0f}}, {1, 0, lin(0.0f, 0.5f, S)}, {2, 0, {0.0f}}}, {}, 3},
            {"VX_calcPixelColorFilter", {{0, 0, {0.291000009f}}, {1, 0, lin(0.0f, 0.95f, S)}, {2, 0, {1.0f}}}, {}, 3},
            {"VX_calcPixelImageBloom",
             {{1, 0, lin(0.0f, 0.3f, S)}, {2, 0, {0.348147988f}}},
             {curve(3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f)},
             4,
             {0.0f},
             {100.0f},
             0.1f},
            grain(G),
        }};
    return t;
}

const VX_LookTable& buttercream()
{
    // The caller's colour goes to the colour mix, at 0.8 x S. The sepia step has a fixed colour
    // and fades in through its opacity; its curve falls from 1 to 0, so its weight lies at the low
    // end.
    static const VX_LookTable t{
        4,
        VX_LOOK_KEPT_KERNEL_TABLE,
        {{0, 0}, {1, 0}, {2, 0}, {3, 2}, {3, 3}, {3, 4}},
        nullptr,
        {
            {"VX_calcPixelLightShadow",
             {{0, 0, {1.0f}}, {1, 0, {0.0f}}, {2, 0, lin(0.5f, -0.25f, S)}, {3, 0, lin(0.5f, 0.25f, S)}},
             {},
             4},
            {"VX_calcPixelColorMix",
             {{0, 0, lin(0.0f, 0.8f, S)}, {1, 2, var(CR)}, {1, 3, var(CG)}, {1, 4, var(CB)}},
             {},
             2},
            {"VX_calcPixelSepia",
             {{1, 2, {0.1f}}, {1, 3, {0.1f}}, {1, 4, {0.8f}}},
             {curve(0, 1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f)},
             2,
             {0.0f},
             lin(0.0f, 100.0f, S)},
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, -0.25f, S)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 0.1f},
            {"VX_calcPixelBasicTools", {{0, 0, {0.5f}}, {1, 0, {0.5f}}, {2, 0, lin(0.5f, 0.25f, S)}}, {flat(3)}, 4},
            dynamicLuminance(D),
            grain(G),
        }};
    return t;
}

// Slider slots of the polariser: s, q, c and the curve height w.
enum : int8_t { PS, PQ, PC, PW };

// Slot 3 lies just past the three sliders. A PQ of 0.5 gives a height of 0.8, and 0 gives 1.
void polariserCurve(float* v) { v[PW] = v[PQ] * -0.4f + 1.0f; }

const VX_LookTable& polariser()
{
    // The inner gradation points are x times the height: at 0.8 they are 0.16, 0.32, 0.48 and
    // 0.64, while the end point stays at 1. The last step needs the luminance range of the picture
    // as the gradation left it, hence its flag; the -1 before a flag only fills the radius.
    static const VX_LookTable t{
        3,
        VX_LOOK_KEPT_KERNEL_TABLE | VX_LOOK_UNDIVIDED_PROGRESS,
        {{0, 0}, {1, 0}, {2, 0}},
        polariserCurve,
        {
            {"VX_calcPixelLocalContrast", {{1, 0, lin(0.25f, 0.75f, PS)}}, {midtone(2)}, 3, {0.0f}, {100.0f}, 1.0f},
            // The soft contrast reads and writes its destination only: it works on step 1's output.
            {"VX_calcPixelSoftContrast",
             {{0, 0, {1.0f}}, {1, 0, lin(0.5f, -0.15f, PS)}},
             {midtone(2)},
             3,
             {0.0f},
             {100.0f},
             -1.0f,
             VX_STEP_FROM_SOURCE},
            {"VX_calcPixelLightShadow", {{0, 0, {1.0f}}, {1, 0, {0.0f}}, {2, 0, var(PQ)}, {3, 0, {0.5f}}}, {}, 4},
            {"VX_calcPixelColorLightShadow", {{0, 0, var(PC)}, {1, 0, {0.5f}}}, {}, 2},
            {"VX_calcPixelGradationLagrange",
             {},
             {{0,
               {{0.0f}, lin(0.0f, 0.2f, PW), lin(0.0f, 0.4f, PW), lin(0.0f, 0.6f, PW), lin(0.0f, 0.8f, PW), {1.0f}}}},
             1},
            {"VX_calcPixelautomaticbwpoint", {}, {}, 0, {0.0f}, {100.0f}, -1.0f, VX_STEP_MEASURE_LUMINANCE},
        }};
    return t;
}

// The season look: ten values interpolated between five key points of the year.
const float kSeasonKeys[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

void seasonValues(float* v)
{
    // Positions outside the year are held to it, so the table is read inside its five columns.
    const float t = std::clamp(v[0], 0.0f, 1.0f);
    // The factor just under 1 keeps u below 4, so the end of the year falls into the last interval
    // and column i + 1 still exists.
    const float u = t * 4.0f * 0.999899983f;
    const int i = std::clamp(int(u), 0, 3);
    const float f = u - float(i);
    // A position of 0.125 gives u of about 0.5, halfway between columns 0 and 1, so the first
    // value is about 0.375. First and last columns are equal, so the year closes on itself. The
    // results fill slots 1 to 10 and leave the slider in slot 0.
    for (int k = 0; k < 10; ++k)
        v[1 + k] = (1.0f - f) * kSeasonKeys[k][i] + f * kSeasonKeys[k][i + 1];
}

const VX_LookTable& season()
{
    // The steps read derived slots only: 1 to 8 go to rows 0 to 7 of the palette, 9 to the
    // temperature, 10 to the light and shadow step. The order of kSeasonKeys is thus tied to these
    // numbers.
    static const VX_LookTable t{
        1,
        VX_LOOK_SHAPES_EVERY_STEP | VX_LOOK_UNDIVIDED_PROGRESS,
        {{0, 0}},
        seasonValues,
        {
            {"VX_calcPixelColorPalette",
             {{0, 0, var(1)},
              {1, 0, var(2)},
              {2, 0, var(3)},
              {3, 0, var(4)},
              {4, 0, var(5)},
              {5, 0, var(6)},
              {6, 0, var(7)},
              {7, 0, var(8)}},
             {},
             8},
            {"VX_calcPixelColorTemperature", {{0, 0, var(9)}}, {flat(1)}, 2},
            {"VX_calcPixelLightShadow", {{0, 0, {1.0f}}, {1, 0, {0.0f}}, {2, 0, var(10)}, {3, 0, {0.5f}}}, {}, 4},
        }};
    return t;
}

} // namespace

const VX_LookTable* VX_LookTableOf(const char* kernel)
{
    struct Entry {
        const char* name;
        // A function, not a table, so that a look's table is built when it is first asked for.
        const VX_LookTable& (*table)();
    };
    static const Entry kTables[] = {
        {"VX_calcPixelStyleLomo", lomo},         {"VX_calcPixelStyleHolga", holga},
        {"VX_calcPixelStyleOrton", orton},       {"VX_calcPixelStyleLowKey", lowKey},
        {"VX_calcPixelStyleHighKey", highKey},   {"VX_calcPixelStyleLithPrint", lithPrint},
        {"VX_calcPixelStyleDragan", dragan},     {"VX_calcPixelStyleCross", cross},
        {"VX_calcPixelStyleInfrared", infrared}, {"VX_calcPixelStyleButtercream", buttercream},
        {"VX_calcPixelPolfilter", polariser},    {"VX_calcPixelYeartime", season},
    };
    // Names are compared whole and with case, and the kernel name must not be null.
    for (const Entry& e : kTables)
        if (std::strcmp(e.name, kernel) == 0)
            return &e.table();
    return nullptr;
}

// Makes the blend task and the driver of one look. The table is looked up on the driver's first
// call and the result is dereferenced unchecked, so the kernel name has to stand in kTables
// exactly as written here.
#define VX_LOOK_FROM_TABLE(Name, Kernel)                                                                               \
    void VX_Task_calcPixel##Name(TaskFuncParams tp) { VX_LookBlendRows(tp); }                                          \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params)                                        \
    {                                                                                                                  \
        static const VX_LookTable& table = *VX_LookTableOf(Kernel);                                                    \
        return VX_LookRun(table, width, height, source, destination, srcBpp, dstBpp, params, VX_Task_calcPixel##Name); \
    }

VX_LOOK_FROM_TABLE(StyleLomo, "VX_calcPixelStyleLomo")
VX_LOOK_FROM_TABLE(StyleHolga, "VX_calcPixelStyleHolga")
VX_LOOK_FROM_TABLE(StyleOrton, "VX_calcPixelStyleOrton")
VX_LOOK_FROM_TABLE(StyleLowKey, "VX_calcPixelStyleLowKey")
VX_LOOK_FROM_TABLE(StyleHighKey, "VX_calcPixelStyleHighKey")
VX_LOOK_FROM_TABLE(StyleLithPrint, "VX_calcPixelStyleLithPrint")
VX_LOOK_FROM_TABLE(StyleDragan, "VX_calcPixelStyleDragan")
VX_LOOK_FROM_TABLE(StyleCross, "VX_calcPixelStyleCross")
VX_LOOK_FROM_TABLE(StyleInfrared, "VX_calcPixelStyleInfrared")
VX_LOOK_FROM_TABLE(StyleButtercream, "VX_calcPixelStyleButtercream")
VX_LOOK_FROM_TABLE(Polfilter, "VX_calcPixelPolfilter")
VX_LOOK_FROM_TABLE(Yeartime, "VX_calcPixelYeartime")

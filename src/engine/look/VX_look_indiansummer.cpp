// The Indian-summer look: its own colour map turns yellow and green towards
// autumn orange and red, then an optional bloom and grain; when nothing
// blends the chain writes straight into the destination.
#include "look/VX_calc_look.h"
#include "look/VX_look_frame.h"
#include "look/VX_look_steps.h"

#include "VX_params.h"
#include "colour/VX_calc_colour.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Turns the hue of yellow to green pixels in a pass of its own, then runs up to two optional chain
// steps and the closing blend. The driver puts five sliders into a slot array; the map takes three
// of them through a file-level record, while the bloom and grain steps read theirs by slot through
// linear terms. The frame is opened for three steps, so a step that is left out still has to
// advance it. The record and the task parameters are shared statics and must stay unchanged until
// the rows have run.
constexpr int kLayerRow = 5;
// Slider slots: autumn strength, value and saturation shifts, grain, bloom.
enum : int8_t { A, DV, DS, G, H };

struct MapRecord {
    int width = 0;
    int height = 0;
    float a = 0.0f;
    float dS = 0.0f;
    float dV = 0.0f;
    const uint16_t* source = nullptr;
    uint16_t* intermediate = nullptr;
};

TaskFuncParams TaskParams;
MapRecord TaskParamsV;

constexpr VX_FrameCadence kSilent{0, false};

// Built once, on the first call. p[1][0] gets 0.75 x the bloom slot, so a slider at 0.4 passes
// 0.3; the radius of 0.05 makes the step runner set a kernel.
const VX_LookStep& bloomStep()
{
    static const VX_LookStep s{"VX_calcPixelImageBloom",
                               {{1, 0, {0.0f, 0.75f, H}}, {2, 0, {0.348147988f}}},
                               {VX_LookConstantCurve(3, 0.0f, 0.6f, 1.0f, 1.0f, 0.6f, 0.0f)},
                               4,
                               {0.0f},
                               {100.0f},
                               0.05f};
    return s;
}

const VX_LookStep& grainStep()
{
    static const VX_LookStep s{"VX_calcPixelAddGrain",
                               {{0, 0, {0.0f, 1.0f, G}}, {1, 0, {0.1f}}},
                               {VX_LookConstantCurve(2, 0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f)},
                               3};
    return s;
}

} // namespace

void VX_IndianSummerPixel(const uint16_t* in, uint16_t* out, float a, float dS, float dV)
{
    const float r = float(in[0]) * VX_UNIT16, g = float(in[1]) * VX_UNIT16, b = float(in[2]) * VX_UNIT16;
    const float M = std::max(r, std::max(g, b));
    // Blue-dominated, near-black and near-grey pixels pass as they are.
    const bool coloured = std::fabs(r - g) >= 0.05f || std::fabs(r - b) >= 0.05f || std::fabs(g - b) >= 0.05f;
    // A tie counts as blue-dominated: (0.5, 0.2, 0.5) is copied bit for bit, without the trip
    // through HSV.
    if (!(b < M && M >= 0.001f && coloured)) {
        out[0] = in[0], out[1] = in[1], out[2] = in[2];
        return;
    }
    const float3 hsv = VX_colourToHSV({r, g, b});
    float Hue = hsv.x, S = hsv.y, V = hsv.z;
    // The upper end of the hue window is open and has no fade. At hue 60 the fade factor is (75 -
    // 60) / -25 + 1 = 0.4.
    if (S > 0.1f && Hue >= 50.0f && Hue < 130.0f) {
        // Full turn from 75 degrees, fading in from 50.
        const float k = Hue >= 75.0f ? a * Hue : a * Hue * ((75.0f - Hue) / -25.0f + 1.0f);
        // Darker pixels turn further. Hue 100 with a = 0.5 and V = 0.75 gives k = 50 and a root of
        // 0.5, so the hue drops to 75; at V = 1 it stays.
        Hue = Hue - k * std::sqrt(1.0f - V);
        if (Hue < 0.0f)
            Hue += 360.0f;
        if (Hue >= 360.0f)
            Hue -= 360.0f;
        V = std::clamp(V + dV, 0.0f, 1.0f);
        S = S + dS;
        if (S > 1.0f)
            S = 1.0f;
        if (S < 0.001f)
            S = 0.001f;
    }
    // A hue outside 0..360 (only from absurd sliders) keeps the colour.
    const float3 c = VX_colourFromHSV({Hue, S, V}, {r, g, b});
    VX_pixelOut(out, c);
}

void VX_TaskMap_calcPixelStyleIndianSummer(TaskFuncParams tp)
{
    const MapRecord& r = *static_cast<const MapRecord*>(tp.paramsv);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t row = size_t(y) * size_t(r.width) * 3;
        const uint16_t* in = r.source + row;
        uint16_t* out = r.intermediate + row;
        for (int x = 0; x < r.width; ++x, in += 3, out += 3)
            VX_IndianSummerPixel(in, out, r.a, r.dS, r.dV);
    }
}

void VX_Task_calcPixelStyleIndianSummer(TaskFuncParams tp) { VX_LookBlendRows(tp); }

int VX_calcPixelStyleIndianSummer(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    VX_LookFrame f(width, height, source, destination, srcBpp, dstBpp, params, kLayerRow, 3, VX_LOOK_DIRECT_WRITE);
    if (const int status = f.begin())
        return status > 0 ? VX_SUCCESS : status;
    float v[VX_LOOK_VARS] = {};
    v[A] = VX_LookFinite(params->p[0][0], 0.0f);
    // Maps 0..1 to -0.2..0.2, so 0.75 gives a shift of 0.1 and the fallback of 0.5 gives none.
    v[DV] = (VX_LookFinite(params->p[1][0], 0.5f) - 0.5f) * 2.0f * 0.2f;
    v[DS] = (VX_LookFinite(params->p[2][0], 0.5f) - 0.5f) * 2.0f * 0.2f;
    v[G] = VX_LookFinite(params->p[3][0], 0.0f);
    v[H] = VX_LookFinite(params->p[4][0], 0.0f);

    MapRecord& r = TaskParamsV;
    r = MapRecord{f.width(), f.height(), v[A], v[DS], v[DV], source, f.intermediate()};
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunRows(VX_TaskMap_calcPixelStyleIndianSummer, TaskParams, f.height(), kSilent);
    // The map did not go through the step runner, so its step is counted by hand.
    f.advance();

    if (v[H] > 0.001f)
        VX_LookRunStep(f, bloomStep(), v, source);
    else
        f.advance();
    if (v[G] > 0.001f)
        VX_LookRunStep(f, grainStep(), v, source);
    else
        f.advance();

    f.finish(VX_Task_calcPixelStyleIndianSummer);
    return VX_SUCCESS;
}

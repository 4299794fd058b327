// Channel views and HSL blends on RGB48 pictures.
#include "views/VX_channelviews.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>

namespace
{

// Rewrites RGB48 pictures in place as channel views, a difference view or colour blends. A public
// call takes the engine lock, rejects unusable input, fills the shared record TaskParamsV and has
// the rows split into bands for a task function, which finds its pixels through rec() and
// rowsOf(). The lock matters because these calls share the record and VX_itemp_table. The
// difference view needs two passes in order: one builds the curve, the next looks pixels up in it.
// Strength and exponent must be in the record before dispatch(), which does not set them.
constexpr float kInv16 = 1.0f / 65535.0f;
constexpr int kCurveSize = 65536;

struct ChannelTaskParamsV {
    int width;
    int height;
    uint16_t* picture;      // the picture written in place
    const uint16_t* second; // difference: second picture; blends: colour picture
    // Share of the recoloured result in a blend: 0 keeps the target, 1 replaces it.
    float strength;
    float exponent;
};

// The bands' parameter copies point to this one record, so it must not change while tasks run.
TaskFuncParams TaskParams;
ChannelTaskParamsV TaskParamsV;

// The cast holds only when paramsv was pointed at a ChannelTaskParamsV, as the callers here do
// before dispatching.
const ChannelTaskParamsV& rec(const TaskFuncParams& t) { return *static_cast<const ChannelTaskParamsV*>(t.paramsv); }

// Float to a 16-bit value, clipped; NaN gives 0.
uint16_t clip16(float v)
{
    // Written as a negated test so that NaN, which fails every comparison, ends up here too.
    if (!(v > 0.0f))
        return 0;
    // Converting a float outside the 16-bit range is undefined, so large values and infinity must
    // be caught before the cast.
    if (v >= 65535.0f)
        return 65535;
    return uint16_t(v);
}

// Negative sizes have to stop here, because rowsOf() converts to size_t, where they would turn
// into huge counts.
bool usable(const void* p, int width, int height) { return p && width > 0 && height > 0; }

// Fills in what the tasks share and splits the picture by rows. The caller must hold the engine
// lock and must already have stored strength, if the task reads it.
void dispatch(VX_TaskFunc task, uint16_t* picture, const uint16_t* second, int width, int height, int bands)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.picture = picture;
    TaskParamsV.second = second;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, height, bands, VX_BANDS_ALL);
}

// Pixels of a task's rows: [first, end) as indices of whole pixels.
struct Rows {
    size_t first;
    size_t end;
};
Rows rowsOf(const TaskFuncParams& t)
{
    // Widening before the multiplication keeps large pictures from overflowing int. With width
    // 100, rows 2 to 4 give pixels 200 to 400, the end excluded.
    const size_t w = size_t(rec(t).width);
    return {size_t(t.y0) * w, size_t(t.y1) * w};
}

// The channel is a template argument, so each view gets its own plain function that fits the task
// signature.
template <int Channel> void copyChannel(const TaskFuncParams& t)
{
    uint16_t* p = rec(t).picture;
    const Rows r = rowsOf(t);
    for (size_t i = r.first; i < r.end; ++i) {
        uint16_t* px = p + 3 * i;
        const uint16_t v = px[Channel];
        px[0] = px[1] = px[2] = v;
    }
}

// Common path of the views that need one picture. They do not read second, so it is passed as
// null.
void channelView(VX_TaskFunc task, uint16_t* picture, int width, int height)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!usable(picture, width, height))
        return;
    dispatch(task, picture, nullptr, width, height, VX_idealThreadCount);
}

// Blend types 1 to 4: A scaled by k, mixed with B.
template <class Factor> void scaledBlend(const TaskFuncParams& t, Factor factor)
{
    const ChannelTaskParamsV& v = rec(t);
    const float s = v.strength;
    const Rows r = rowsOf(t);
    for (size_t i = r.first; i < r.end; ++i) {
        const uint16_t* a16 = v.second + 3 * i;
        uint16_t* b16 = v.picture + 3 * i;
        const float A[3] = {a16[0] * kInv16, a16[1] * kInv16, a16[2] * kInv16};
        const float B[3] = {b16[0] * kInv16, b16[1] * kInv16, b16[2] * kInv16};
        // Must be worked out before the loop below, which overwrites the target pixel that B was
        // read from.
        const float k = factor(A, B);
        for (int c = 0; c < 3; ++c) {
            const float x = A[c] * k * s + B[c] * (1.0f - s);
            b16[c] = x > 1.0f ? uint16_t(65535) : clip16(x * 65535.0f);
        }
    }
}

float squaredLength(const float c[3]) { return c[0] * c[0] + c[1] * c[1] + c[2] * c[2]; }

} // namespace

// ---------------------------------------------------------------- channel views

void VX_task_ChannelConvertLuminance(TaskFuncParams t)
{
    // The weights are fetched once per band and hold for all its pixels.
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    VX_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    uint16_t* p = rec(t).picture;
    const Rows r = rowsOf(t);
    for (size_t i = r.first; i < r.end; ++i) {
        uint16_t* px = p + 3 * i;
        // Weights adding up to more than 1 would overflow the channel: clip.
        const uint16_t l = clip16(std::trunc((px[0] * wr + px[1] * wg) + px[2] * wb));
        px[0] = px[1] = px[2] = l;
    }
}

void VX_task_ChannelConvertRedLuminance(TaskFuncParams t) { copyChannel<0>(t); }
void VX_task_ChannelConvertGreenLuminance(TaskFuncParams t) { copyChannel<1>(t); }
void VX_task_ChannelConvertBlueLuminance(TaskFuncParams t) { copyChannel<2>(t); }

void VX_task_ChannelConvertColorMap(TaskFuncParams t)
{
    uint16_t* p = rec(t).picture;
    const Rows r = rowsOf(t);
    for (size_t i = r.first; i < r.end; ++i) {
        uint16_t* px = p + 3 * i;
        // The products are formed in float because three squared 16-bit values can exceed an int.
        // The sum is 0 only for black, which has no direction to scale.
        const float q = float(px[0]) * px[0] + float(px[1]) * px[1] + float(px[2]) * px[2];
        if (q > 0.0f) {
            // For (3, 4, 0) the length is 5 and f is 13107, which gives (39321, 52428, 0).
            const float f = 65535.0f / std::sqrt(q);
            for (int c = 0; c < 3; ++c)
                px[c] = clip16(px[c] * f);
        } else {
            px[0] = px[1] = px[2] = 37836; // a grey of length 65535
        }
    }
}

void VX_UI_ChannelConvertLuminance(uint16_t* picture, int width, int height)
{
    channelView(VX_task_ChannelConvertLuminance, picture, width, height);
}
void VX_UI_ChannelConvertRedLuminance(uint16_t* picture, int width, int height)
{
    channelView(VX_task_ChannelConvertRedLuminance, picture, width, height);
}
void VX_UI_ChannelConvertGreenLuminance(uint16_t* picture, int width, int height)
{
    channelView(VX_task_ChannelConvertGreenLuminance, picture, width, height);
}
void VX_UI_ChannelConvertBlueLuminance(uint16_t* picture, int width, int height)
{
    channelView(VX_task_ChannelConvertBlueLuminance, picture, width, height);
}
void VX_UI_ChannelConvertColorMap(uint16_t* picture, int width, int height)
{
    channelView(VX_task_ChannelConvertColorMap, picture, width, height);
}

// ---------------------------------------------------------------- difference view

void VX_TaskPre_ChannelConvertDifference(TaskFuncParams t)
{
    const float e = rec(t).exponent;
    for (int i = t.y0; i < t.y1; ++i)
        // An exponent of 0 or less makes the power 1 or infinite: clip to the curve's range.
        VX_itemp_table[i] = clip16(std::trunc(powf(float(i) * kInv16, e) * 65535.0f));
}

void VX_task_ChannelConvertDifference(TaskFuncParams t)
{
    const ChannelTaskParamsV& v = rec(t);
    const int* curve = VX_itemp_table;
    const Rows r = rowsOf(t);
    // Counts single samples, hence the factor 3: the channels are handled alike and independently.
    for (size_t i = 3 * r.first; i < 3 * r.end; ++i) {
        const int d = int(v.second[i]) - int(v.picture[i]);
        // The curve covers magnitudes only, so it is looked up without the sign, which is then put
        // back. Both indices stay within 0..65535. Equal samples under a positive exponent give 0
        // and so store 32767; a curve value of 100 stores 32817, or 32717 when the difference is
        // negative.
        const int e = d >= 0 ? curve[d] : -curve[-d];
        // Arithmetic shift: rounds towards minus infinity. The one result below 0
        // (e = -65535) stores 0, next to its neighbours.
        const int out = (e >> 1) + 32767;
        v.picture[i] = uint16_t(std::clamp(out, 0, 65535));
    }
}

void VX_UI_ChannelConvertDifference(uint16_t* first, const uint16_t* second, int width, int height, float strength)
{
    VX_EngineLock lock(VX_EngineMutex());
    if (!first || !second || width <= 0 || height <= 0 || std::isnan(strength))
        return;
    // Strength 0 gives exponent 1, a straight line; strength 1 gives 0.25. Above 4/3 the exponent
    // turns negative.
    TaskParamsV.exponent = strength * -0.75f + 1.0f;
    TaskParamsV.picture = first;
    TaskParamsV.second = second;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    // Called directly because the range is the curve's 65536 entries, while dispatch() would use
    // the picture height. The pixel pass reads the entries, so this pass has to be complete before
    // it starts.
    VX_DispatchBands(VX_TaskPre_ChannelConvertDifference, TaskParams, kCurveSize, VX_idealThreadCount, VX_BANDS_ALL);
    dispatch(VX_task_ChannelConvertDifference, first, second, width, height, VX_idealThreadCount);
}

// ---------------------------------------------------------------- HSL blends

void VX_task_HslBlend(TaskFuncParams t)
{
    const ChannelTaskParamsV& v = rec(t);
    const float s = v.strength;
    const Rows r = rowsOf(t);
    for (size_t i = r.first; i < r.end; ++i) {
        const uint16_t* a16 = v.second + 3 * i;
        uint16_t* b16 = v.picture + 3 * i;
        const float R = a16[0] * kInv16, G = a16[1] * kInv16, B = a16[2] * kInv16;
        const float mx = std::max(R, std::max(G, B));
        const float mn = std::min(R, std::min(G, B));
        float delta = mx - mn;
        // Greys have no spread between their channels, and the hue formulas below divide by delta.
        if (delta <= 0.0f)
            delta = 0.001f;
        float sat = 0.0f, hue = 0.0f;
        if (mx != 0.0f) {
            sat = delta / mx;
            float h;
            if (mx == R)
                h = (G - B) / delta;
            else if (mx == G)
                h = (B - R) / delta + 2.0f;
            else
                h = (R - G) / delta + 4.0f;
            hue = 60.0f * h;
            // Reds that lean towards blue (G below B) come out negative and wrap round to just
            // under 360.
            if (hue < 0.0f)
                hue += 360.0f;
        }
        sat = std::clamp(sat, 0.001f, 1.0f);
        if (hue < 0.0f)
            hue += 360.0f;
        // The hue must stay below 360 so that the sector is 0 to 5.
        if (hue >= 360.0f)
            hue -= 360.0f;
        // Read before the pixel is overwritten below.
        const float V = std::clamp(b16[1] * kInv16, 0.0f, 1.0f);

        // The factor is 1/60: the whole part picks one of six hue sectors, the fraction is the
        // position within it.
        const float u = hue * 0.016666666f;
        const float sector = std::floor(u);
        const float f = u - sector;
        const float p = (1.0f - sat) * V;
        const float q = (1.0f - sat * f) * V;
        const float tt = (1.0f - (1.0f - f) * sat) * V;
        float rgb[3];
        switch (int(sector)) {
        case 1:
            rgb[0] = q, rgb[1] = V, rgb[2] = p;
            break;
        case 2:
            rgb[0] = p, rgb[1] = V, rgb[2] = tt;
            break;
        case 3:
            rgb[0] = p, rgb[1] = q, rgb[2] = V;
            break;
        case 4:
            rgb[0] = tt, rgb[1] = p, rgb[2] = V;
            break;
        case 5:
            rgb[0] = V, rgb[1] = p, rgb[2] = q;
            break;
        // Sector 0, from red to yellow.
        default:
            rgb[0] = V, rgb[1] = tt, rgb[2] = p;
            break;
        }
        for (int c = 0; c < 3; ++c) {
            const float old = b16[c] * kInv16;
            // Strengths outside 0..1 may leave the range: clip.
            b16[c] = clip16(std::trunc(65535.0f * (rgb[c] * s + old * (1.0f - s))));
        }
    }
}

void VX_task_HslBlend2(TaskFuncParams t)
{
    // The floors of 0.001 prevent a division by zero for a black colour pixel and keep the factor
    // above 0 for a target without green.
    scaledBlend(t, [](const float A[3], const float B[3]) {
        return std::max(0.001f, B[1]) / std::max(0.001f, (A[0] + A[1] + A[2]) / 3.0f);
    });
}

void VX_task_HslBlend3(TaskFuncParams t)
{
    // Pure full green has a luma of 0.7152, so a target green of 0.3576 gives a factor of 0.5.
    scaledBlend(t, [](const float A[3], const float B[3]) {
        return std::max(0.001f, B[1]) / std::max(0.001f, 0.2126f * A[0] + 0.7152f * A[1] + 0.0722f * A[2]);
    });
}

void VX_task_HslBlend4(TaskFuncParams t)
{
    // This is a ratio of squares: a target twice as long as the colour gives 4, where
    // VX_task_HslBlend5 gives 2.
    scaledBlend(
        t, [](const float A[3], const float B[3]) { return squaredLength(B) / std::max(0.001f, squaredLength(A)); });
}

void VX_task_HslBlend5(TaskFuncParams t)
{
    scaledBlend(t, [](const float A[3], const float B[3]) {
        return std::sqrt(squaredLength(B)) / std::max(0.001f, std::sqrt(squaredLength(A)));
    });
}

void VX_UI_HslBlend(int width, int height, const uint16_t* colour, uint16_t* target, int type, float strength)
{
    VX_EngineLock lock(VX_EngineMutex());
    static constexpr VX_TaskFunc kTasks[5] = {VX_task_HslBlend, VX_task_HslBlend2, VX_task_HslBlend3, VX_task_HslBlend4,
                                              VX_task_HslBlend5};
    // The type indexes kTasks, so its range is checked first. Type n runs entry n, which is the
    // function numbered n + 1.
    if (type < 0 || type > 4 || !colour || !usable(target, width, height) || std::isnan(strength))
        return;
    // Stored under the lock and ahead of dispatch(), whose tasks read it from the record.
    TaskParamsV.strength = strength;
    dispatch(kTasks[type], target, colour, width, height, VX_idealThreadCount * VX_idealThreadMultiplier);
}

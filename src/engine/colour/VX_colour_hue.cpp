// Colour gradient from a line, and exposure and hue shift by hue sector.
// Hue and saturation are measured on the squared channels.
#include "colour/VX_calc_colour.h"

#include "VX_settings.h"
#include "VX_tables.h"
#include "kernel/VX_pixelframe.h"

#include <algorithm>
#include <cmath>

namespace
{

// Blends a tint in with the distance from a line, brightens or darkens by hue sector, and turns
// hues by sector. Each driver loads the file's one static record and then runs a full task on
// float colours or a reduced one on 16-bit values. The two sector filters convert the squared
// colour to HSV, find its sector and triangle weight, and apply that sector's slider value. The
// hue shift also needs its four power tables filled before its rows run. Record and tables are
// shared, so calls must not overlap in time.
struct HueRecord {
    VX_PixelFrame frame;
    float twiceStrength, lumReturn; // gradient: 2 x s, e
    float x0, y0, dx, dy, b;        // gradient line
    float tint[3];
    float sector[6]; // exposure values or shift angles
    float lumr, lumg, lumb;
};

TaskFuncParams TaskParams;
HueRecord TaskParamsV;

const HueRecord& rec(const TaskFuncParams& tp) { return *static_cast<const HueRecord*>(tp.paramsv); }

// Takes a value already on the 0..65535 scale. The limit has to precede the cast, because
// converting an out-of-range float to an integer is undefined.
inline uint16_t saturate16(float v) { return uint16_t(std::max(0.0f, std::min(v, 65535.0f))); }

// ---------------------------------------------------------------- gradient

// Tint weight w and keep weight n at (X, Y).
inline void gradientWeights(const HueRecord& r, float X, float Y, float& w, float& n)
{
    // u is the position of the nearest point along the line, 0 at (x0, y0) and 1 at the other end.
    // It is not limited, so the line has no ends.
    const float u = ((X - r.x0) * r.dx + (Y - r.y0) * r.dy) * r.b;
    const float ex = X - (r.x0 + u * r.dx), ey = Y - (r.y0 + u * r.dy);
    // With the factor already in twiceStrength the weight is 4 * slider * distance: slider 0.5 at
    // distance 0.25 gives 0.5, and the tint takes over fully from distance 0.5.
    w = 2.0f * r.twiceStrength * std::sqrt(ex * ex + ey * ey);
    if (w > 1.0f) {
        w = 1.0f;
        n = 0.0f;
    } else {
        n = 1.0f - w;
    }
}

void VX_Task_calcPixelTiltColor(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    const float width = float(r.frame.width), height = float(r.frame.height);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef& px) {
        float w, n;
        gradientWeights(r, float(px.x) / width, float(px.y) / height, w, n);
        const float y0 = r.lumr * c.x + r.lumg * c.y + r.lumb * c.z;
        // The tint is scaled by the pixel's luminance, so dark pixels receive a dark tint and
        // shading survives where the tint replaces the colour.
        const float3 p{c.x * n + r.tint[0] * y0 * w, c.y * n + r.tint[1] * y0 * w, c.z * n + r.tint[2] * y0 * w};
        // Pulls the blend back towards the original luminance. A lumReturn of 0 gives a factor of
        // 1; at 1, a pixel of 0.4 whose blend fell to 0.2 is multiplied by about 1.99. The 0.001
        // avoids a division by zero on black.
        const float g = y0 / (r.lumr * p.x + r.lumg * p.y + r.lumb * p.z + 0.001f) * r.lumReturn + (1.0f - r.lumReturn);
        return float3{std::min(1.0f, p.x * g), std::min(1.0f, p.y * g), std::min(1.0f, p.z * g)};
    });
}

void VX_Task_calcPixelTiltColorReduced(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    const float step = 1.0f / float(r.frame.width), height = float(r.frame.height);
    // Advanced once per pixel instead of dividing x by the width, so the pixels of a row must
    // arrive in order from x = 0.
    float X = 0.0f;
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        if (px.x == 0)
            X = 0.0f;
        float w, n;
        gradientWeights(r, X, float(px.y) / height, w, n);
        X += step;
        const float3 c = VX_pixelIn(px.in);
        const float y0 = r.lumr * c.x + r.lumg * c.y + r.lumb * c.z;
        // This blend is on the 0..65535 scale, which is why the tint is multiplied up here and the
        // luminance in g is scaled back down.
        float p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = float(px.in[k]) * n + 65535.0f * r.tint[k] * y0 * w;
        const float g = y0 / ((r.lumr * p[0] + r.lumg * p[1] + r.lumb * p[2]) * VX_UNIT16 + 0.001f) * r.lumReturn +
                        (1.0f - r.lumReturn);
        for (int k = 0; k < 3; ++k)
            out[k] = saturate16(p[k] * g);
    });
}

// ---------------------------------------------------------------- hue sectors

struct Sector {
    int index; // 0 red .. 5 magenta
    float t;   // triangle weight around the sector's centre
};

inline Sector sectorOf(float hue, float k)
{
    // Written as a negated test so that a NaN hue becomes 0 as well.
    if (!(hue >= 0.0f))
        hue = 0.0f;
    // Red lies across the wrap of the circle and needs two cases: 345 and 15 are both 15 degrees
    // from its centre and both get weight 0.5.
    if (hue >= 330.0f)
        return {0, 1.0f - std::fabs(hue - 360.0f) * k};
    if (hue < 30.0f)
        return {0, 1.0f - hue * k};
    // Sectors are 60 degrees wide around multiples of 60. Hue 100 gives int(70 / 60) + 1 = 2,
    // centre 120 and weight 1 - 20 / 30 = 0.33. The min keeps the index within the six entries.
    const int i = std::min(5, int((hue - 30.0f) / 60.0f) + 1);
    return {i, 1.0f - std::fabs(hue - 60.0f * float(i)) * k};
}

inline float3 squares(float3 c) { return {c.x * c.x, c.y * c.y, c.z * c.z}; }

// Exposure factor of a pixel.
inline float exposeFactor(const HueRecord& r, float3 c)
{
    const float3 hsv = VX_colourToHSV(squares(c));
    // These defaults stand for black, which has no hue; the saturation of 0 cancels the sector's
    // value.
    float n = 1.0f, e = r.sector[0], s = 0.0f;
    if (hsv.z != 0.0f) {
        const Sector sec = sectorOf(hsv.x, 0.0333333f);
        n = sec.t, e = r.sector[sec.index], s = hsv.y;
    }
    const float y = r.lumr * c.x + r.lumg * c.y + r.lumb * c.z;
    // The max keeps a weight below 0 out of the square root. Weight 0.25, saturation 0.8 and value
    // 0.5 give a factor of 1.2. The last term fades out the darkest pixels: it is one half at y =
    // 0.001 and nearly 1 at y = 0.5.
    return (std::sqrt(std::max(n, 0.0f)) * s * e + 1.0f) * y / (y + 0.001f);
}

void VX_Task_calcPixelHueExpose(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        const float f = exposeFactor(r, c);
        auto one = [&](float v) { return std::max(0.0f, std::min(v * f, 1.0f)); };
        return float3{one(c.x), one(c.y), one(c.z)};
    });
}

void VX_Task_calcPixelHueExposeReduced(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c = VX_pixelIn(px.in);
        const float f = exposeFactor(r, c);
        VX_pixelOut(out, float3{c.x * f, c.y * f, c.z * f});
    });
}

void VX_TaskPre2_calcPixelHueShift(TaskFuncParams tp)
{
    // All four tables share one index scale. shifted() reads the first by saturation and the
    // others by triangle weight; the square roots also undo the squaring of the channels.
    for (int i = tp.y0; i < tp.y1; ++i) {
        const float x = float(i) * VX_UNIT16;
        VX_temp_table[i] = std::pow(x, 0.1f);
        VX_temp2_table[i] = std::pow(x, 0.6f);
        VX_temp3_table[i] = std::pow(x, 0.8f);
        VX_temp4_table[i] = std::sqrt(x);
    }
}

// The rebuilt colour's square roots and the weight wt of the change.
inline float3 shifted(const HueRecord& r, float3 c, bool tableRoot, float& wt)
{
    const float3 sq = squares(c);
    const float3 hsv = VX_colourToHSV(sq);
    float hue = r.sector[0], l = 1.0f, s = 0.0f;
    if (hsv.z != 0.0f) {
        const Sector sec = sectorOf(hsv.x, 0.033333335f);
        // Powers below 1 raise the weight away from the sector's centre, so the change reaches
        // further out. A triangle weight of 0.5 becomes 0.57 in sector 2, 0.66 in 3 and 5, and
        // 0.71 in 4; sectors 0 and 1 keep 0.5.
        switch (sec.index) {
        case 2:
            l = VX_temp3_table[VX_unitIndex(sec.t)];
            break;
        case 3:
        case 5:
            l = VX_temp2_table[VX_unitIndex(sec.t)];
            break;
        // Only this root depends on the caller: the reduced task looks it up, the full task
        // computes it directly.
        case 4:
            l = tableRoot ? VX_temp4_table[VX_unitIndex(sec.t)] : std::sqrt(std::max(sec.t, 0.0f));
            break;
        default:
            l = sec.t;
        }
        // The hue is turned by the sector's whole angle whatever the weight; wt later decides how
        // much of the turned colour is mixed in.
        hue = hsv.x + r.sector[sec.index];
        s = hsv.y;
    }
    // One correction is enough, as the hue lies in 0..360 and slider positions 0..1 turn it by at
    // most 180.
    if (hue < 0.0f)
        hue += 360.0f;
    else if (hue >= 360.0f)
        hue -= 360.0f;
    size_t index;
    // A saturation above 1 can occur in very dark greys, where VX_colourToHSV puts 0.001 in place
    // of a zero difference: a value of 0.0005 gives 2. Index 65 is the entry for the 0.001 floor.
    if (s > 1.0f)
        s = 1.0f, index = 65535;
    else if (!(s >= 0.001f))
        s = 0.001f, index = 65;
    else
        index = size_t(65535.0f * s);
    // The tenth power root is nearly flat: saturation 0.5 gives 0.93 and even the floor of 0.001
    // gives 0.5.
    wt = l * VX_temp_table[index];
    // With sq as the fallback, a hue outside the circle yields the squared input, whose roots
    // below lead back to about the original colour.
    const float3 rebuilt = VX_colourFromHSV(float3{hue, s, hsv.z}, sq);
    return {VX_temp4_table[VX_unitIndex(rebuilt.x)], VX_temp4_table[VX_unitIndex(rebuilt.y)],
            VX_temp4_table[VX_unitIndex(rebuilt.z)]};
}

void VX_Task_calcPixelHueShift(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame, tp.y0, tp.y1, [&](float3 c, const VX_PixelRef&) {
        float wt;
        const float3 root = shifted(r, c, false, wt);
        return float3{c.x * (1.0f - wt) + wt * root.x, c.y * (1.0f - wt) + wt * root.y,
                      c.z * (1.0f - wt) + wt * root.z};
    });
}

void VX_Task_calcPixelHueShiftReduced(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c = VX_pixelIn(px.in);
        float wt;
        const float3 root = shifted(r, c, true, wt);
        // Both shares carry the factor 65535, so the mix of 0..1 colours comes out on the 16-bit
        // scale.
        const float keep = 65535.0f - 65535.0f * wt, take = 65535.0f * wt;
        out[0] = saturate16(keep * c.x + take * root.x);
        out[1] = saturate16(keep * c.y + take * root.y);
        out[2] = saturate16(keep * c.z + take * root.z);
    });
}

void begin(HueRecord& r, const char* kernel, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, VX_Params* params)
{
    VX_PixelFrameBegin(r.frame, kernel, int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(r.frame);
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
}

} // namespace

int VX_calcPixelTiltColor(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    HueRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelTiltColor", width, height, source, destination, params);
    r.twiceStrength = 2.0f * params->p[0][0];
    r.lumReturn = params->p[1][0];
    r.x0 = params->p[2][0];
    r.y0 = params->p[2][1];
    r.dx = params->p[2][2] - r.x0;
    r.dy = params->p[2][3] - r.y0;
    const float a = r.dx * r.dx + r.dy * r.dy;
    // If the line's ends coincide, dx and dy are 0 and u stays 0, so the tint spreads from that
    // point in all directions.
    r.b = a > 0.0f ? 1.0f / a : 999.99994f;
    for (int c = 0; c < 3; ++c)
        r.tint[c] = params->p[3][2 + c];
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelTiltColor, VX_Task_calcPixelTiltColorReduced);
    return VX_SUCCESS;
}

int VX_calcPixelHueExpose(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    HueRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelHueExpose", width, height, source, destination, params);
    // Position 0.5 gives 0 and leaves the sector's exposure alone; the ends give -1 and 1.
    for (int k = 0; k < 6; ++k)
        r.sector[k] = 2.0f * params->p[k][0] - 1.0f;
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelHueExpose, VX_Task_calcPixelHueExposeReduced);
    return VX_SUCCESS;
}

int VX_calcPixelHueShift(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (int c = VX_PixelFrameCheckArgs(width, height, source, destination, params))
        return c > 0 ? VX_SUCCESS : c;
    HueRecord& r = TaskParamsV;
    begin(r, "VX_calcPixelHueShift", width, height, source, destination, params);
    // The table task does not read the sector angles, so it may run before they are set, but it
    // must come before the row tasks.
    VX_PixelFrameRunTable(VX_TaskPre2_calcPixelHueShift, TaskParams);
    // Positions become angles of -180..180 degrees: 0.5 is no turn and 0.6 turns by 36.
    for (int k = 0; k < 6; ++k)
        r.sector[k] = 360.0f * params->p[k][0] - 180.0f;
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelHueShift, VX_Task_calcPixelHueShiftReduced);
    return VX_SUCCESS;
}

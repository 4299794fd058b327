// Vignette, centre light and border: each output pixel depends only on the
// source pixel at the same place and its position, so these filters write
// the destination directly and run in place.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_tables.h"

#include <algorithm>
#include <cmath>

namespace
{

// Three filters that change brightness or colour by a pixel's position: a vignette, a centre light
// and a coloured border. Each entry point turns the parameter block into one static LightRecord,
// then runs a full task on 0..1 floats or a reduced one on 16-bit values, both through the same
// per-pixel formula. The vignette and the border first fill the shared VX_temp_table with a power
// curve, which the pixel tasks look up. The exponent must therefore be set before that pre-pass,
// and the pre-pass must be done before the pixels.
struct LightRecord {
    VX_GeoFrame frame;
    // position relative to the centre (vignette, centre light)
    float ax, ay;   // axis scales from the aspect control
    float cx, cy;   // centre, relative
    float strength; // vignette s
    float tint[3];
    bool tinted; // the tint colour is not grey
    float lumr, lumg, lumb;
    float lift;     // centre light c
    float edge;     // centre light d
    float exponent; // of the table pre-pass: vignette n, border e
    float bandX;    // border width in units of the width
    float bandY;    // ... and of the height
    float colour[3];
};

TaskFuncParams TaskParams;
// One record serves all three filters and the tasks hold only a pointer to it, so two of these
// calls must not overlap and no field may change while tasks run.
LightRecord TaskParamsV;

const LightRecord& rec(const TaskFuncParams& tp) { return *static_cast<const LightRecord*>(tp.paramsv); }

// ax, ay: 1 measures both axes against their own side, 0 both against the shorter one.
void setCentre(LightRecord& r, int w, int h, float aspect, float cx, float cy)
{
    // With 6000 x 4000 pixels, aspect 0 gives ax = 1.5 and ay = 1, so equal pixel distances count
    // equally and the shape is a circle. Aspect 1 gives 1 and 1, an ellipse that follows the
    // picture's proportions.
    const float m = float(std::min(w, h));
    r.ax = (1.0f - aspect) * float(w) / m + aspect;
    r.ay = (1.0f - aspect) * float(h) / m + aspect;
    r.cx = cx;
    r.cy = cy;
}

inline float offsetX(const LightRecord& r, int x) { return (float(x) / float(r.frame.px.width) - r.cx) * r.ax; }
inline float offsetY(const LightRecord& r, int y) { return (float(y) / float(r.frame.px.height) - r.cy) * r.ay; }

// Table pre-pass: entry i = (i / 65535)^exponent.
void powerTable(const TaskFuncParams& tp, float exponent)
{
    // The task's row range is used here as a range of table indices, not picture rows.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, exponent);
}

// ---------------------------------------------------------------- vignette

// Channels v on either scale (0..1 or 0..65535): the tint mixes in the
// luminance of the same scale.
inline float3 vignette(const LightRecord& r, int x, int y, float3 v)
{
    const float dx = offsetX(r, x), dy = offsetY(r, y);
    // A strength within -1.95..1.95 keeps J at 0.05 or more. A stronger effect means a smaller J,
    // so the ratio J / D below falls faster away from the centre.
    const float J = 2.0f - std::fabs(r.strength);
    const float D = std::sqrt(dx * dx + dy * dy + J * J);
    // J / D is 1 at the centre and shrinks outwards. With J = 1 and a distance of 0.75, D is 1.25
    // and the ratio 0.8, which exponent 3 turns into F = 0.512. The test for 0 avoids a division
    // by zero at the centre when J is 0.
    const float F = VX_temp_table[D != 0.0f ? VX_geoWrapIndex(65535.0f * J / D) : 0];
    // The pixel's own colour holds while F is at least 0.75, and the tint has taken over
    // completely at 0.25 and below.
    const float t = std::min(std::max(2.0f * (F - 0.25f), 0.0f), 1.0f);
    float3 tinted = v;
    if (r.tinted) {
        const float L = r.lumr * v.x + r.lumg * v.y + r.lumb * v.z;
        tinted = {t * v.x + (1.0f - t) * r.tint[0] * L, t * v.y + (1.0f - t) * r.tint[1] * L,
                  t * v.z + (1.0f - t) * r.tint[2] * L};
    }
    // Zero or negative strength multiplies by F and darkens outwards; positive strength divides by
    // it and brightens.
    const float G = r.strength <= 0.0f ? F : 1.0f / F;
    // W is 0 at strength 0, which returns v unchanged. Above a strength of 0.5 either way W
    // exceeds 1, so the result is pushed beyond the tinted colour instead of mixed with it.
    const float W = std::sqrt(2.0f * std::fabs(r.strength));
    return {(1.0f - W) * v.x + W * G * tinted.x, (1.0f - W) * v.y + W * G * tinted.y,
            (1.0f - W) * v.z + W * G * tinted.z};
}

void VX_TaskPre1_calcPixelVignette(TaskFuncParams tp)
{
    powerTable(tp, static_cast<const LightRecord*>(tp.paramsv)->exponent);
}

void VX_Task_calcPixelVignette(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return vignette(r, px.x, px.y, s); });
}

// Black is lifted to 1 so that brightening reaches it.
void VX_Task_calcPixelVignetteReduced(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 v{float(std::max<uint16_t>(px.in[0], 1)), float(std::max<uint16_t>(px.in[1], 1)),
                       float(std::max<uint16_t>(px.in[2], 1))};
        const float3 c = vignette(r, px.x, px.y, v);
        out[0] = VX_geoTo16(c.x);
        out[1] = VX_geoTo16(c.y);
        out[2] = VX_geoTo16(c.z);
    });
}

// ---------------------------------------------------------------- centre light

inline float3 centreLight(const LightRecord& r, int x, int y, float3 v)
{
    const float dx = offsetX(r, x), dy = offsetY(r, y);
    // This is 1.5 minus twice the distance: 1.5 at the centre and 0.5 at distance 0.5, where both
    // branches give exponent 1 and so meet without a step.
    const float u = 1.0f - (2.0f * std::sqrt(dx * dx + dy * dy) - 0.5f);
    float E;
    if (u > 0.5f) {
        E = 1.0f - std::clamp(u - 0.5f, 0.0f, 1.0f) * r.lift;
    } else {
        // The outer exponent stops changing at distance 1. With edge = 1 it is then 2 cubed = 8, a
        // strong darkening; a negative edge brings it below 1 and brightens.
        const float b = 1.0f + std::clamp(0.5f - u, 0.0f, 1.0f) * r.edge;
        E = b * b * b;
    }
    return {std::pow(v.x, E), std::pow(v.y, E), std::pow(v.z, E)};
}

void VX_Task_calcPixelCenterLight(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return centreLight(r, px.x, px.y, s); });
}

void VX_Task_calcPixelCenterLightReduced(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        // The power curve holds only for values in 0..1, so the 16-bit channels are converted
        // first, unlike in the vignette, whose formula fits either scale.
        VX_pixelOut(out, centreLight(r, px.x, px.y, VX_pixelIn(px.in)));
    });
}

// ---------------------------------------------------------------- border

enum class BorderPart { Frame, Inside, Edge };

// Where pixel (x, y) lies; q is the weight of the source on the soft inner edge.
inline BorderPart borderPart(const LightRecord& r, int x, int y, float& q)
{
    const int w = r.frame.px.width, h = r.frame.px.height;
    // Distance to the nearer edge as a share of the side, less the band; negative means inside the
    // band.
    const float ey = 0.5f - std::fabs(float(h - 1 - y) / float(h) - 0.5f) - r.bandY;
    const float ex = 0.5f - std::fabs(float(w - 1 - x) / float(w) - 0.5f) - r.bandX;
    if (ex < 0.0f || ey < 0.0f)
        return BorderPart::Frame;
    // Skipping the curve here leaves a hard edge as well as square corners.
    if (r.exponent <= 0.1f)
        return BorderPart::Inside;
    // Both distances add up, so V is lowest in the inner corners, which rounds them.
    const float V = std::pow(ey, r.exponent) + VX_temp_table[VX_unitIndex(ex)];
    if (V > 1.0f)
        return BorderPart::Inside;
    if (V < 0.0f)
        return BorderPart::Frame;
    const float V2 = V * V, V4 = V2 * V2;
    // The eighth power keeps the border colour dominant until V nears 1: V = 0.5 gives 1/256, V =
    // 0.9 about 0.43. At V = 1 the weight is 1, which joins the untouched inside. q is set for
    // Edge only.
    q = V4 * V4;
    return BorderPart::Edge;
}

void VX_TaskPre1_calcPixelBorder(TaskFuncParams tp)
{
    powerTable(tp, static_cast<const LightRecord*>(tp.paramsv)->exponent);
}

void VX_Task_calcPixelBorder(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    const float3 colour{r.colour[0], r.colour[1], r.colour[2]};
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        float q = 0.0f;
        switch (borderPart(r, px.x, px.y, q)) {
        case BorderPart::Frame:
            return colour;
        case BorderPart::Inside:
            return s;
        default:
            return float3{q * s.x + (1.0f - q) * colour.x, q * s.y + (1.0f - q) * colour.y,
                          q * s.z + (1.0f - q) * colour.z};
        }
    });
}

void VX_Task_calcPixelBorderReduced(TaskFuncParams tp)
{
    const LightRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        float q = 0.0f;
        switch (borderPart(r, px.x, px.y, q)) {
        case BorderPart::Frame:
            for (int c = 0; c < 3; ++c)
                out[c] = VX_geoTo16(r.colour[c] * 65535.0f);
            break;
        case BorderPart::Inside:
            for (int c = 0; c < 3; ++c)
                out[c] = px.in[c];
            break;
        default:
            // The colour is kept in 0..1 and needs scaling to 16 bits, while the source channel
            // already has that range.
            for (int c = 0; c < 3; ++c)
                out[c] = VX_geoTo16(q * float(px.in[c]) + (1.0f - q) * r.colour[c] * 65535.0f);
        }
    });
}

} // namespace

int VX_calcPixelVignette(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LightRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelVignette", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    // The control is neutral at 0.5; 0 gives -1.95 and 1 gives 1.95.
    r.strength = 3.9f * (p[0][0] - 0.5f);
    const float steep = 1.0f + 5.0f * p[1][0];
    // The exponent runs from 3 at control 0 to 3 x 36 = 108 at control 1.
    r.exponent = 3.0f * steep * steep;
    setCentre(r, int(width), int(height), p[2][0], p[3][0], p[3][1]);
    for (int c = 0; c < 3; ++c)
        r.tint[c] = p[4][2 + c];
    r.tinted = !(r.tint[0] == r.tint[1] && r.tint[1] == r.tint[2]);
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    // Other filters fill the same table with their own curves, so it has to be rebuilt on each
    // call.
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelVignette, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelVignette, VX_Task_calcPixelVignetteReduced,
              VX_GEO_EVERY_4TH);
    return VX_SUCCESS;
}

int VX_calcPixelCenterLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LightRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelCenterLight", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    // Both controls are neutral at 0.5, where lift and edge are 0 and the exponent is 1
    // everywhere. Raising either one brightens its zone.
    r.lift = 2.0f * p[0][0] - 1.0f;
    r.edge = 1.0f - 2.0f * p[1][0];
    setCentre(r, int(width), int(height), p[2][0], p[3][0], p[3][1]);

    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelCenterLight, VX_Task_calcPixelCenterLightReduced,
              VX_GEO_EVERY_4TH);
    return VX_SUCCESS;
}

int VX_calcPixelBorder(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    LightRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelBorder", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    r.exponent = 0.25f * p[0][0] + 0.1f; // 0.1: square inner corners
    const float f = 0.32f * p[1][0] + 0.001f;
    const float m = float(std::min(width, height));
    // The band is f x max(w, h) pixels on all four sides.
    r.bandY = f * float(width) / m;
    r.bandX = f * float(height) / m;
    for (int c = 0; c < 3; ++c)
        r.colour[c] = p[2][2 + c];

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelBorder, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelBorder, VX_Task_calcPixelBorderReduced,
              VX_GEO_EVERY_8TH);
    return VX_SUCCESS;
}

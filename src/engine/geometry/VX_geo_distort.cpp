// Coordinate distortions about a point: twirl, magnet, water waves and
// airbag. Each takes a source position per pixel and samples it bilinearly
// (black outside), through the scratch buffer so that source and
// destination may be one picture. Angles, waves and powers come from the
// engine's tables, filled by a pre-pass of each run.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"
#include "geometry/VX_geo_tables.h"

#include "VX_tables.h"

#include <algorithm>
#include <cmath>

namespace
{

// Settings of one run. A setup fills the group of its own effect, so a position function may use
// that group and the shared fields at the top, but not another effect's group.
struct DistortRecord {
    VX_GeoFrame frame;
    // Must be set before a setup runs, since the setups derive radii, amplitudes and frequencies
    // from them.
    float W, H;
    float cx, cy; // centre in pixels
    // twirl
    float radius;
    float twist; // radians per pixel of radius
    float scale; // (1 / zoom) x 0.9995
    // magnet
    float radius2;
    float pull; // largest displacement, pixels
    float zoom;
    // waves
    float ax, ay; // amplitudes, pixels
    float z;      // zoom about the middle
    float T;      // animation counter
    float Kx, Ky, K3x, K3y, K17x, K21y;
    float lumr, lumg, lumb;
    // airbag
    float power;
    float bagZoom;
};

TaskFuncParams TaskParams;
DistortRecord TaskParamsV;

const DistortRecord& rec(const TaskFuncParams& tp) { return *static_cast<const DistortRecord*>(tp.paramsv); }

// The upper limits are exclusive. A NaN position fails the comparisons and so counts as outside.
inline bool inside(const DistortRecord& r, float X, float Y) { return X >= 0.0f && X < r.W && Y >= 0.0f && Y < r.H; }

// ---------------------------------------------------------------- twirl

inline bool twirled(const DistortRecord& r, int x, int y, float& X, float& Y)
{
    // Goes through polar coordinates. With phi a quarter turn behind the true angle, -sin(phi) is
    // its cosine and cos(phi) its sine, so without a twist the pixel maps back to itself, apart
    // from the scale.
    const float dx = float(x) - r.cx, dy = float(y) - r.cy;
    const float d = std::sqrt(dx * dx + dy * dy);
    float phi = std::atan2(dy, dx) - 1.5707964f;
    // The turn grows with the distance and fades to nothing at the rim, which avoids a seam there;
    // it peaks at a third of the radius. With radius 300, twist 0.005 and d = 100 it is 0.005 *
    // 100 * (2/3)^2, about 0.22 radians. A radius of 0 skips the division.
    if (r.radius > d) {
        const float u = 1.0f - d / r.radius;
        phi = phi + r.twist * d * (u * u);
    }
    float s, c;
    // Reads the sine table that this effect's pre-pass puts in VX_temp_table.
    VX_geoSineCosine(VX_temp_table, phi, s, c);
    X = -s * d * r.scale + r.cx;
    Y = c * d * r.scale + r.cy;
    return inside(r, X, Y);
}

// ---------------------------------------------------------------- magnet

inline bool pulled(const DistortRecord& r, int x, int y, float& X, float& Y)
{
    // Points from the pixel to the centre, so a positive pull samples nearer the centre and the
    // picture seems to swell outwards; a negative one shrinks it.
    const float dx = r.cx - float(x), dy = r.cy - float(y);
    float px = float(x), py = float(y);
    const float d2 = dx * dx + dy * dy;
    // A radius of 0 moves nothing (d / R would be no number at the centre).
    if (r.radius > 0.0f && d2 <= r.radius2) {
        const float d = std::sqrt(d2);
        // q is 1 at the centre and at the rim and 0 halfway between. The eighth power gives the
        // pull a broad plateau with steep ends: at a quarter of the radius q is 0.5 and m is still
        // about 0.996 of the full pull. As m is 0 at both ends, the displacement has no jump.
        const float q = std::fabs(2.0f * (d / r.radius - 0.5f));
        const float q2 = q * q, q4 = q2 * q2;
        const float m = (1.0f - q4 * q4) * r.pull;
        const float ux = d > 0.0f ? dx / d : dx, uy = d > 0.0f ? dy / d : dy;
        px += m * ux;
        py += m * uy;
    }
    // The zoom is applied about the centre after the pull, and to pixels beyond the radius as
    // well.
    X = (px - r.cx) / r.zoom + r.cx;
    Y = (py - r.cy) / r.zoom + r.cy;
    return inside(r, X, Y);
}

// ---------------------------------------------------------------- airbag

inline bool bulged(const DistortRecord& r, int x, int y, float& X, float& Y)
{
    // Distances are taken as shares of width and height, so the bulge is an ellipse in a picture
    // that is not square.
    const float u = (float(x) - r.cx) / r.W, v = (float(y) - r.cy) / r.H;
    const float d = std::sqrt(u * u + v * v);
    // The table holds d to the given power over the zoom, and dividing by d leaves the factor on
    // the offset. With power 1.5, zoom 1 and d = 0.25 the entry is about 0.125 and f about 0.5, so
    // the pixel samples at half its distance. The small addend prevents a division by zero at the
    // centre.
    const float f = VX_temp_table[VX_geoWrapIndex(32767.0f * d)] / (d + 0.0001f);
    X = u * f * r.W + r.cx;
    Y = v * f * r.H + r.cy;
    return inside(r, X, Y);
}

// The function passed in sets a source position and returns false when that lies outside the
// picture.
template <class Where> void remapFull(const TaskFuncParams& tp, Where&& where)
{
    VX_GeoRemapFullTask<DistortRecord>(tp, where);
}

template <class Where> void remapReduced(const TaskFuncParams& tp, Where&& where)
{
    VX_GeoRemapReducedTask<DistortRecord>(tp, where);
}

// ---------------------------------------------------------------- waves

inline float Sn(float K, float u) { return VX_temp2_table[VX_geoWrapIndex(u * K)]; }
// K carries the phase straight to a table index, 65535 to a full turn, so the per-pixel work needs
// no trigonometry.
inline float Cs(float K, float u) { return VX_temp3_table[VX_geoWrapIndex(u * K)]; }

// The wave colour of pixel (x, y), channels 0..1 and above (the crests brighten).
inline float3 waved(const DistortRecord& r, int x, int y)
{
    // First displaces the pixel along two diagonal waves and samples there, then brightens the
    // sample by a second, finer wave field that the sample's own luminance shifts.
    const float T = r.T;
    const float ua = float(x) + r.ax * Sn(r.Kx, float(x + y) + 5.0f * T);
    const float va = float(y) + r.ay * Cs(r.Ky, float(y - x) - 6.7f * T);
    // Zooms about the middle: with z = 0.5 the right edge reads from 0.75 of the width.
    const float sx = ((ua / r.W - 0.5f) * r.z + 0.5f) * r.W;
    const float sy = ((va / r.H - 0.5f) * r.z + 0.5f) * r.H;
    if (!inside(r, sx, sy))
        return {0.0f, 0.0f, 0.0f};
    const VX_float3 c = VX_tex2D16intBilinear(r.frame.px.width, r.frame.px.height, r.frame.px.source, sx, sy);
    const float L = r.lumr * c.r + r.lumg * c.g + r.lumb * c.b;
    // The crest field, from the sampled luminance.
    const float ub = float(x) + r.W * L * 0.1f, vb = float(y) - r.H * L * 0.1f;
    const float uc = (((ub + 1.5f * r.ax * Sn(r.K3x, (ub + vb) + 2.1f * T)) / r.W - 0.5f) * r.z + 0.5f) * r.W;
    const float vc = (((vb + 1.5f * r.ay * Cs(r.K3y, (vb - ub) - 2.5f * T)) / r.H - 0.5f) * r.z + 0.5f) * r.H;
    // m lies within about -2..2. Where the two waves cancel, g is 1 and the gain f reaches 1.501;
    // where both peak together, g is 0 and f is 1.001. The fourth power keeps the crests narrow.
    const float m = Sn(r.K17x, (uc + vc) - 1.3f * T) + Cs(r.K21y, (vc - uc) + 1.9f * T);
    const float g = 1.0f - 0.5f * std::fabs(m);
    const float g2 = g * g;
    const float f = 0.5f * (g2 * g2) + 0.001f + 1.0f;
    // The curve decides by luminance how much of the gain applies: 0 leaves the channel as
    // sampled, 1 multiplies it by f.
    const float s = VX_temp_table[VX_unitIndex(L)];
    auto channel = [&](float v) { return v * (1.0f - s) + v * f * s; };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// ---------------------------------------------------------------- tasks

void VX_TaskPre1_calcPixelTwirl(TaskFuncParams tp) { VX_geoFillSine(VX_temp_table, tp.y0, tp.y1); }
void VX_Task_calcPixelTwirl(TaskFuncParams tp) { remapFull(tp, twirled); }
void VX_Task_calcPixelTwirlReduced(TaskFuncParams tp) { remapReduced(tp, twirled); }

// The magnet reads no table, so its driver passes a null pre-pass.
void VX_Task_calcPixelMagnet(TaskFuncParams tp) { remapFull(tp, pulled); }
void VX_Task_calcPixelMagnetReduced(TaskFuncParams tp) { remapReduced(tp, pulled); }

void VX_TaskPre1_calcPixelAirbag(TaskFuncParams tp)
{
    // Entry i stands for a distance of 2i / 65535, which matches the factor 32767 in bulged; the
    // two must be changed together. The table reaches distances up to 2.
    const DistortRecord& r = rec(tp);
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * 2.0f / 65535.0f, r.power) / r.bagZoom;
}
void VX_Task_calcPixelAirbag(TaskFuncParams tp) { remapFull(tp, bulged); }
void VX_Task_calcPixelAirbagReduced(TaskFuncParams tp) { remapReduced(tp, bulged); }

void VX_TaskPre1_calcPixelWaveDistort(TaskFuncParams tp)
{
    // Three separate tables are needed because waved reads the curve, the sine and the cosine for
    // the same pixel.
    VX_geoFillCurve(VX_temp_table, tp.y0, tp.y1, tp.params, 5);
    VX_geoFillSine(VX_temp2_table, tp.y0, tp.y1);
    VX_geoFillCosine(VX_temp3_table, tp.y0, tp.y1);
}

void VX_Task_calcPixelWaveDistort(TaskFuncParams tp)
{
    // The colour handed in is ignored: waved fetches its own from the displaced position.
    const DistortRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return waved(r, px.x, px.y); });
}

void VX_Task_calcPixelWaveDistortReduced(TaskFuncParams tp)
{
    const DistortRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1,
                             [&](const VX_PixelRef& px, uint16_t* out) { VX_geoOut16(out, waved(r, px.x, px.y)); });
}

// ---------------------------------------------------------------- drivers

using Rows = float[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];

// One run through the scratch buffer with this file's task record.
template <class Setup>
int drive(const char* kernel, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          VX_Params* params, int centreRow, Setup&& setup, VX_TaskFunc table, VX_TaskFunc full, VX_TaskFunc reduced,
          const VX_FrameCadence& cadence)
{
    // The four effects share one static record and task, so their runs must not overlap. The waves
    // pass -1 as centre row and use no centre.
    return VX_GeoRemapDrive(TaskParamsV, TaskParams, kernel, width, height, source, destination, params, centreRow,
                            setup, table, full, reduced, cadence);
}

} // namespace

int VX_calcPixelTwirl(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    const float psf = VX_geoPreviewScale(params);
    return drive(
        "VX_calcPixelTwirl", width, height, source, destination, params, 3,
        [psf](DistortRecord& r, const Rows& p) {
            // The small addend keeps the radius above zero at a setting of 0: half a pixel for a
            // 1000 pixel side.
            r.radius = std::min(r.W, r.H) * (p[0][0] + 0.001f) * 0.5f;
            // A setting of 0.5 means no twist, 0 and 1 the strongest in either direction. Dividing
            // by the preview scale makes up for the fewer pixels of a smaller preview, so the
            // angle stays the same.
            r.twist = (1.0f - p[1][0] - 0.5f) * 0.01f / psf;
            r.scale = (1.0f / (1.0f + p[2][0])) * 0.9995f;
        },
        VX_TaskPre1_calcPixelTwirl, VX_Task_calcPixelTwirl, VX_Task_calcPixelTwirlReduced, VX_GEO_EVERY_8TH);
}

int VX_calcPixelMagnet(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return drive(
        "VX_calcPixelMagnet", width, height, source, destination, params, 3,
        [](DistortRecord& r, const Rows& p) {
            // Runs from -0.05 to 0.05 with no pull at 0.5. A radius of 400 pixels and a setting of
            // 1 give a pull of 20 pixels.
            const float k = (2.0f * p[0][0] - 1.0f) * 0.05f;
            r.radius = std::min(r.W, r.H) * p[1][0];
            r.radius2 = r.radius * r.radius;
            r.pull = r.radius * k;
            r.zoom = 1.0f + p[2][0];
        },
        nullptr, VX_Task_calcPixelMagnet, VX_Task_calcPixelMagnetReduced, VX_GEO_EVERY_8TH);
}

int VX_calcPixelWaveDistort(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return drive(
        "VX_calcPixelWaveDistort", width, height, source, destination, params, -1,
        [params](DistortRecord& r, const Rows& p) {
            const float pi2 = 2.0f * VX_GEO_PI;
            // At a setting of 1 three waves fit across the width: Kx is then 3 * 65535 / W, and x
            // = W gives three full turns of the table.
            const float kx = p[0][0] * 3.0f * pi2 / r.W;
            const float ky = 3.0f * p[1][0] * pi2 / r.H;
            // A frequency as a factor on the table index.
            auto K = [](float k) { return k / 6.2831855f * 65535.0f; };
            // The crest field uses 3, 1.7 and 2.1 times the base frequencies; the uneven ratios
            // keep its pattern from simply repeating the first waves.
            r.Kx = K(kx), r.Ky = K(ky), r.K3x = K(3.0f * kx), r.K3y = K(3.0f * ky);
            r.K17x = K(1.7f * kx), r.K21y = K(2.1f * ky);
            r.ax = r.W * p[2][0] * 0.1f;
            r.ay = r.H * 0.1f * p[3][0];
            // A setting of 1 gives 0.5, so the middle half of the picture fills the frame. Apart
            // from zooming, this pulls the displaced edges inwards and leaves less black.
            r.z = 1.0f / (p[4][0] + 1.0f);
            // Shifts the phases of the waves, so the pattern moves as the counter advances.
            r.T = params->anim_count;
            r.lumr = params->lumr, r.lumg = params->lumg, r.lumb = params->lumb;
        },
        VX_TaskPre1_calcPixelWaveDistort, VX_Task_calcPixelWaveDistort, VX_Task_calcPixelWaveDistortReduced,
        VX_GEO_EVERY_4TH);
}

int VX_calcPixelAirbag(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return drive(
        "VX_calcPixelAirbag", width, height, source, destination, params, 2,
        [](DistortRecord& r, const Rows& p) {
            // At a setting of 0 the power is 1 and the factor in bulged stays near 1, so there is
            // no bulge; at 1 the power is 1.5.
            r.power = 1.0f + p[0][0] * 0.5f;
            r.bagZoom = 1.0f + p[1][0];
        },
        VX_TaskPre1_calcPixelAirbag, VX_Task_calcPixelAirbag, VX_Task_calcPixelAirbagReduced, VX_GEO_EVERY_8TH);
}

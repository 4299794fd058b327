// Rotation, straightening, perspective, keystone and cyclic shift: one
// bilinear resampling each, written through the scratch buffer so that
// source and destination may be one picture. Positions outside the picture
// are black; the shift wraps instead.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_tables.h"

#include <algorithm>
#include <cmath>

namespace
{

// Resamples a picture by asking, for an output pixel, which source position it shows. An entry
// point hands drive a setup lambda that turns parameters into the shared record, an optional sine
// pre-pass, and a full and a reduced row task built on the same mapping. The mappings return false
// outside the picture; the shift has no such test and wraps. Record and VX_temp_table are shared,
// so calls must not overlap, and the pre-pass must fill the table before rotate or horizon rows
// read it.
constexpr float kPi = 3.14159274f;

// The setup lambdas fill just their own kernel's fields. W, H, cx and cy are not set by them and
// have to be in place before the mappings run.
struct RotateRecord {
    VX_GeoFrame frame;
    float W, H;
    float cx, cy;   // centre in pixels
    float angle;    // rotate, horizon: a
    float twist;    // rotate: t
    float scale;    // rotate, horizon: (1 / Z) x 0.9995
    float V, Hz, c; // perspective
    float tv, th;   // keystone
    float sv, sh;   // stretch
    float gx, gy;   // shift in pixels
};

TaskFuncParams TaskParams;
RotateRecord TaskParamsV;

const RotateRecord& rec(const TaskFuncParams& tp) { return *static_cast<const RotateRecord*>(tp.paramsv); }

// Comparisons with NaN are false, so a position that is no number counts as outside.
inline bool inside(const RotateRecord& r, float X, float Y) { return X >= 0.0f && X < r.W && Y >= 0.0f && Y < r.H; }

// Sine and cosine of phi from the table of the pre-pass.
inline void sineCosine(float phi, float& s, float& c)
{
    // 10430.378 is 65536 / (2 pi), the table entries per radian. The wrap brings negative angles
    // and those beyond one turn back into the table.
    const size_t n = VX_geoWrapIndex(phi * 10430.378f);
    s = VX_temp_table[n];
    // A quarter turn of 16384 entries turns the sine into a cosine; the mask keeps the index in
    // the table.
    c = VX_temp_table[(n + 16384) & 0xFFFF];
}

// Rotate (with twist) and horizon: the source position of (x, y) turned about the centre.
template <bool Twist> inline bool turned(const RotateRecord& r, int x, int y, float& X, float& Y)
{
    const float dx = float(x) - r.cx, dy = float(y) - r.cy;
    const float theta = std::atan2(dy, dx);
    const float rho = std::sqrt(dx * dx + dy * dy) * r.scale;
    // The twist adds an angle in proportion to the distance, so the centre stays put: 0.005 at 200
    // pixels adds 1 radian.
    const float phi = Twist ? r.twist * rho + (theta + r.angle) : theta + r.angle;
    float s, c;
    sineCosine(phi, s, c);
    // With this -sin and cos pair, phi must be theta minus a quarter turn to leave a pixel in
    // place. 100 pixels right of the centre, theta is 0, phi -pi/2 and s -1, so X = cx + 100.
    X = r.cx - s * rho;
    Y = c * rho + r.cy;
    return inside(r, X, Y);
}

// Scales about the centre first, then applies the vertical perspective and last the horizontal
// one, which starts from the column the vertical one has moved.
inline bool perspective(const RotateRecord& r, int x, int y, float& X, float& Y)
{
    const float ty = (float(y) - r.cy) * r.c + r.cy;
    // V = 0 gives log(1) = 0 and no change. With V = 0.5, H = 1000 and a row 500 below the centre,
    // k1 is log(1.25) = 0.223 and the row moves to 388 below it.
    const float k1 = std::log(r.V * (ty - r.cy) / r.H + 1.0f);
    const float Y1 = ty - (ty - r.cy) * k1;
    float tx = (float(x) - r.cx) * r.c + r.cx;
    // The row's factor pulls the columns as well, which makes the width change with the height.
    tx = tx - (tx - r.cx) * k1;
    const float k2 = std::log(r.Hz * (tx - r.cx) / r.W + 1.0f);
    X = tx - (tx - r.cx) * k2;
    Y = Y1 - k2 * (Y1 - r.cy);
    return inside(r, X, Y); // an undefined logarithm leaves no number: outside
}

inline bool trapez(const RotateRecord& r, int x, int y, float& X, float& Y)
{
    X = float(x);
    Y = float(y);
    VX_geoKeystone(r.tv, r.th, r.W, r.H, X, Y);
    // Negative values hold the bottom edge, positive ones the top. At -1 with H = 1000, row 0
    // reads from 500 while row 1000 stays, so the lower half fills the height.
    if (r.sv < 0.0f)
        Y = r.H - (r.H - Y) * (1.0f + 0.5f * r.sv);
    else if (r.sv > 0.0f)
        Y = Y * (1.0f - 0.5f * r.sv);
    // The same for columns: negative values hold the right edge, positive ones the left.
    if (r.sh < 0.0f)
        X = r.W - (r.W - X) * (1.0f + 0.5f * r.sh);
    else if (r.sh > 0.0f)
        X = X * (1.0f - 0.5f * r.sh);
    return inside(r, X, Y);
}

// Names the record type for the shared row task. Full and reduced variants take the same mapping,
// so a change to it reaches both.
template <class Where> void remapFull(const TaskFuncParams& tp, Where&& where)
{
    VX_GeoRemapFullTask<RotateRecord>(tp, where);
}

template <class Where> void remapReduced(const TaskFuncParams& tp, Where&& where)
{
    VX_GeoRemapReducedTask<RotateRecord>(tp, where);
}

void VX_TaskPre1_calcPixelRotate(TaskFuncParams tp)
{
    // y0 and y1 are table indices, and the factor is 2 pi / 65535, so the last entry closes the
    // turn.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::sin(float(i) * 9.58752644e-05f);
}
void VX_Task_calcPixelRotate(TaskFuncParams tp) { remapFull(tp, turned<true>); }
void VX_Task_calcPixelRotateReduced(TaskFuncParams tp) { remapReduced(tp, turned<true>); }

// The same kind of sine table with the factors multiplied in another order; float rounding may
// give other last digits than the table for rotate.
void VX_TaskPre1_calcPixelHorizon(TaskFuncParams tp)
{
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::sin(((float(i) * VX_UNIT16) * 2.0f) * kPi);
}
void VX_Task_calcPixelHorizon(TaskFuncParams tp) { remapFull(tp, turned<false>); }
void VX_Task_calcPixelHorizonReduced(TaskFuncParams tp) { remapReduced(tp, turned<false>); }

void VX_Task_calcPixelPerspective(TaskFuncParams tp) { remapFull(tp, perspective); }
void VX_Task_calcPixelPerspectiveReduced(TaskFuncParams tp) { remapReduced(tp, perspective); }

void VX_Task_calcPixelTrapez(TaskFuncParams tp) { remapFull(tp, trapez); }
void VX_Task_calcPixelTrapezReduced(TaskFuncParams tp) { remapReduced(tp, trapez); }

// The shift wraps at every edge: no pixel is lost.
void VX_Task_calcPixelOffset(TaskFuncParams tp)
{
    const RotateRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    // The pixel's own colour is ignored, and positions beyond the edges are passed on as they are,
    // because the seamless sampler does the wrapping.
    VX_PixelFrameFullRows(f, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        return VX_geoColour(
            VX_tex2D16intBilinearSeemless(f.width, f.height, f.source, float(px.x) + r.gx, float(px.y) + r.gy));
    });
}

void VX_Task_calcPixelOffsetReduced(TaskFuncParams tp)
{
    const RotateRecord& r = rec(tp);
    const VX_PixelFrame& f = r.frame.px;
    VX_PixelFrameReducedRows(f, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        int v[3];
        VX_tex2D16intBilinearSeemlessToInt(f.width, f.height, f.source, v, v + 1, v + 2, float(px.x) + r.gx,
                                           float(px.y) + r.gy);
        // Clamped before the cast, since a value such as 65540 would otherwise wrap to 4 and turn
        // white into black.
        for (int c = 0; c < 3; ++c)
            out[c] = uint16_t(std::clamp(v[c], 0, 65535));
    });
}

// One run through the scratch buffer with this file's task record.
template <class Setup>
int drive(const char* kernel, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          VX_Params* params, int centreRow, Setup&& setup, VX_TaskFunc table, VX_TaskFunc full, VX_TaskFunc reduced)
{
    // Source and destination may be one picture because the result passes through the scratch
    // buffer. A null table means that the kernel needs no sine.
    return VX_GeoRemapDrive(TaskParamsV, TaskParams, kernel, width, height, source, destination, params, centreRow,
                            setup, table, full, reduced, VX_GEO_EVERY_8TH);
}

using Rows = float[VX_MAX_PARAMETER][VX_MAX_PARAMETERSETS];

} // namespace

int VX_calcPixelRotate(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // The same twist on the preview as on the full picture; a scaling factor
    // that is not positive counts as the full size.
    const float psf = params && params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 1.0f;
    // params is tested for null above because that line runs before drive gets to see it.
    return drive(
        "VX_calcPixelRotate", width, height, source, destination, params, 3,
        [psf](RotateRecord& r, const Rows& p) {
            // 0.5 gives the neutral quarter turn of -pi/2 that turned expects; 0 and 1 lie half a
            // turn either side of it.
            r.angle = ((1.0f - p[0][0]) - 0.75f) * 2.0f * kPi;
            // Distances on a half-size preview are half as long, so the doubled twist gives the
            // same angle at the same picture point.
            r.twist = ((1.0f - p[1][0]) - 0.5f) * 0.01f / psf;
            // p[2][0] = 1 halves the source distance, which doubles the size. The 0.9995 pulls the
            // source position slightly inwards, half a pixel at a distance of 1000.
            r.scale = (1.0f / (1.0f + p[2][0])) * 0.9995f;
        },
        VX_TaskPre1_calcPixelRotate, VX_Task_calcPixelRotate, VX_Task_calcPixelRotateReduced);
}

int VX_calcPixelHorizon(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return drive(
        "VX_calcPixelHorizon", width, height, source, destination, params, 2,
        [](RotateRecord& r, const Rows& p) {
            // The neutral 0.5 gives three quarters of a turn, the same direction as -pi/2; the
            // ends 0 and 1 add or take 1/36 turn, which is 10 degrees.
            r.angle = ((p[0][0] - 0.5f) / (-18.0f) + 1.0f + 0.5f - 0.75f) * 2.0f * kPi; // at most 10 degrees
            r.scale = (1.0f / (1.0f + p[1][0])) * 0.9995f;
        },
        VX_TaskPre1_calcPixelHorizon, VX_Task_calcPixelHorizon, VX_Task_calcPixelHorizonReduced);
}

int VX_calcPixelPerspective(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return drive(
        "VX_calcPixelPerspective", width, height, source, destination, params, 3,
        [](RotateRecord& r, const Rows& p) {
            r.V = -(p[0][0] - 0.5f);
            r.Hz = -(p[1][0] - 0.5f);
            // 0 keeps the size; 1 halves the distances from the centre and so enlarges twofold.
            r.c = 1.0f / (p[2][0] + 1.0f);
        },
        nullptr, VX_Task_calcPixelPerspective, VX_Task_calcPixelPerspectiveReduced);
}

int VX_calcPixelTrapez(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // The -1 stands where other kernels name their centre row: neither this mapping nor the shift
    // reads cx or cy.
    return drive(
        "VX_calcPixelTrapez", width, height, source, destination, params, -1,
        [](RotateRecord& r, const Rows& p) {
            // Maps 0..1 to -1..1 with 0.5 neutral, here and in the three lines below.
            r.tv = (p[0][0] - 0.5f) * 2.0f;
            r.th = (p[1][0] - 0.5f) * 2.0f;
            r.sv = (p[2][0] - 0.5f) * 2.0f;
            r.sh = (p[3][0] - 0.5f) * 2.0f;
        },
        nullptr, VX_Task_calcPixelTrapez, VX_Task_calcPixelTrapezReduced);
}

int VX_calcPixelOffset(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return drive(
        "VX_calcPixelOffset", width, height, source, destination, params, -1,
        [](RotateRecord& r, const Rows& p) {
            // Needs W set before the setup runs. With W = 1000, 0.25 reads 250 pixels further
            // right, so the picture moves left; 0.5 leaves it in place.
            r.gx = ((1.0f - p[0][0]) - 0.5f) * r.W;
            r.gy = ((1.0f - p[1][0]) - 0.5f) * r.H;
        },
        nullptr, VX_Task_calcPixelOffset, VX_Task_calcPixelOffsetReduced);
}

// Directional, axis and radial blurs. The directional and axis blurs share
// one blend: the blurred colour mixed with a glow of the squares of source
// and blur, then mixed with the source by a share read from a curve over the
// luminance, so that only chosen tones are blurred.
#include "geometry/VX_calc_geometry.h"
#include "geometry/VX_geo_frame.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "image/VX_blur.h"
#include "image/VX_spline.h"

#include <algorithm>
#include <cmath>

namespace
{

// Blurs 16-bit three-channel pictures along a line, along one axis or around the middle. An entry
// point lets VX_GeoBegin check the job, fills the shared record TaskParamsV, runs a pre-pass over
// VX_temp_table and then starts the row tasks, which read both. The table holds the blur share for
// the line and axis blurs but a sine for the spin, so the pre-pass has to finish before the rows
// start. Record and table are shared state, so two of these calls must not overlap.
constexpr float kMaxStreak = 500.0f;      // longest streak at full size, pixels
constexpr int kMaxSpinSamples = 200;      // most samples of the spin blur
// The sine table spreads one turn over 65535 steps, so this is 256 x 65535 / (2 pi), about
// 2670136. The low 8 bits of an angle are the fraction of a table entry.
constexpr double kAngleUnits = 2670136.0; // angle units per radian: 256 per sine-table entry

// One instance serves the four blurs. An entry point sets just the fields its own tasks read; the
// rest may still hold values of an earlier run.
struct MotionRecord {
    VX_GeoFrame frame;
    float glow;
    float lumr, lumg, lumb;
    // directional streak
    float dx, dy; // the full vector between the two points, pixels
    // Length is the capped streak length, step the stride along it, and samples their quotient
    // rounded up.
    int step, length, samples;
    float incX, incY;
    bool panorama;
    // axis blurs: the box-blurred picture
    const uint16_t* blurred;
    // spin
    int spinSamples;
    // Signed, so the sign gives the sense of rotation.
    int32_t spinIncrement;
    float cx, cy;
    float safeRadius;
};

TaskFuncParams TaskParams;
MotionRecord TaskParamsV;

const MotionRecord& rec(const TaskFuncParams& tp) { return *static_cast<const MotionRecord*>(tp.paramsv); }

// A coordinate as an int; far-off values are held where no sum can overflow, NaN gives 0.
inline int safeInt(float v)
{
    if (!(v == v))
        return 0;
    // Casting a float beyond the int range is undefined, so the clamp has to come before the cast.
    return int(std::clamp(v, -1.0e9f, 1.0e9f));
}

// A point that is not finite makes the streak component zero instead of spreading NaN into lengths
// and increments.
inline float finiteOr0(float v) { return std::isfinite(v) ? v : 0.0f; }

// Pre-pass: the blur share over the luminance from the curve of row 2.
void VX_TaskPre1_calcPixelMotionShare(TaskFuncParams tp)
{
    // y0 and y1 are table indices here, not picture rows. The row interleaves its values: the six
    // even entries are passed first, then the six odd ones.
    const float* q = tp.params->p[2];
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp_table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                        q[11]);
}

// The shared blend of source s and blurred m, channels 0..1.
inline float3 shareBlend(const MotionRecord& r, float3 s, float3 m)
{
    // The luminance comes from the unblurred source, so the tone before the blur decides the
    // share.
    const float Y = r.lumr * s.x + r.lumg * s.y + r.lumb * s.z;
    const float W = VX_temp_table[VX_geoWrapIndex(65535.0f * Y)];
    const float g = r.glow;
    auto channel = [&](float sc, float mc) {
        // For equal s and m this is 1.414 x m squared: greys above about 0.707 get lighter, darker
        // ones get darker, and the cap holds white at 1.
        const float G = std::min(1.0f, (sc * sc + mc * mc) * 0.707f);
        // W = 0 returns the source and g = 0 the plain blur. With s 0.2, m 0.6, g 0.5 and W 0.5, G
        // is 0.283, the blurred part 0.441 and the result 0.321.
        return sc * (1.0f - W) + (mc * (1.0f - g) + G * g) * W;
    };
    return {channel(s.x, m.x), channel(s.y, m.y), channel(s.z, m.z)};
}

// ---------------------------------------------------------------- directional

// Mean colour 0..1 along the streak centred on (x, y).
inline float3 streak(const MotionRecord& r, int x, int y)
{
    const VX_PixelFrame& f = r.frame.px;
    const int w = f.width, h = f.height;
    // The streak runs from an eighth of the vector before the pixel to an eighth after it: dx =
    // 800 covers x - 100 to x + 100.
    const float sx = float(x) - r.dx * 0.125f, sy = float(y) - r.dy * 0.125f;
    const int ex0 = safeInt(sx), ey0 = safeInt(sy);
    const int ex1 = safeInt(float(x) + r.dx * 0.125f), ey1 = safeInt(float(y) + r.dy * 0.125f);
    // The samples lie between the two ends, so testing the ends covers the whole streak; the
    // two-pixel margin absorbs rounding. Inside, the loop can skip wrapping and clamping.
    const bool inside = std::min(ex0, ex1) >= 2 && std::max(ex0, ex1) <= w - 3 && std::min(ey0, ey1) >= 2 &&
                        std::max(ey0, ey1) <= h - 3;
    uint64_t sum[3] = {0, 0, 0};
    for (int k = 0; k < r.samples; ++k) {
        int X = safeInt(sx + float(k) * r.incX), Y = safeInt(sy + float(k) * r.incY);
        if (!inside) {
            // Columns wrap by one picture width at most and rows do not wrap. Whatever is still
            // outside is held at the edge by the clamps, which must therefore follow the wrap.
            if (r.panorama) {
                if (X < 0)
                    X += w;
                else if (X >= w)
                    X -= w;
            }
            X = std::clamp(X, 0, w - 1);
            Y = std::clamp(Y, 0, h - 1);
        }
        const uint16_t* p = f.source + (size_t(Y) * size_t(w) + size_t(X)) * 3;
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
    }
    const double scale = double(r.step) / double(r.length) / 65535.0;
    return {float(double(sum[0]) * scale), float(double(sum[1]) * scale), float(double(sum[2]) * scale)};
}

void VX_Task_calcPixelDirBlur(TaskFuncParams tp)
{
    const MotionRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3 s, const VX_PixelRef& px) { return shareBlend(r, s, streak(r, px.x, px.y)); });
}

// Same blend as the full-size task, but this one reads its source pixel from px.in and writes the
// 16-bit result itself.
void VX_Task_calcPixelDirBlur_reduced(TaskFuncParams tp)
{
    const MotionRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_geoOut16(out, shareBlend(r, VX_pixelIn(px.in), streak(r, px.x, px.y)));
    });
}

// ---------------------------------------------------------------- axis blurs

void VX_Task_calcPixelAxisBlur(TaskFuncParams tp)
{
    const MotionRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        // The blurred picture has the layout of the source, so px.i addresses the same pixel in
        // both.
        return shareBlend(r, s, VX_pixelIn(r.blurred + px.i));
    });
}

void VX_Task_calcPixelAxisBlur_reduced(TaskFuncParams tp)
{
    const MotionRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_geoOut16(out, shareBlend(r, VX_pixelIn(px.in), VX_pixelIn(r.blurred + px.i)));
    });
}

void readShared(MotionRecord& r, const VX_Params* params)
{
    r.glow = params->p[0][0];
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
}

// Box radius along one axis from the distance of the two points' coordinates.
int axisRadius(float a, float b, int side)
{
    // The radius is an eighth of the distance: points at 0.25 and 0.75 of 1600 pixels give 800 x
    // 0.125 = 100.
    const float k = std::fabs(float(side) * b - a * float(side)) * 0.125f;
    // NaN fails the comparison and gives 0; an infinite distance is cut to the side before the
    // cast.
    return k >= 1.0f ? int(std::min(k, float(side))) : 0;
}

// Runs the box blur over the whole picture first, then the row tasks that blend its result with
// the source.
int runAxis(const char* kernel, bool vertical, unsigned width, unsigned height, unsigned short* source,
            unsigned short* destination, VX_Params* params)
{
    MotionRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, 0, status))
        return status;
    // Three 16-bit channels make 6 bytes a pixel; widening before the product keeps large pictures
    // from overflowing 32 bits.
    const size_t bytes = size_t(width) * size_t(height) * 6;
    auto* blurred = static_cast<uint16_t*>(VX_UpdateBuffer(bytes));
    if (!blurred)
        return VX_OUTOFMEMORY;
    readShared(r, params);
    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelMotionShare, TaskParams);

    const auto& p = params->p;
    // Row 1 holds two points as x, y, x, y, so the vertical blur takes entries 1 and 3 and the
    // horizontal one 0 and 2.
    const int k = vertical ? axisRadius(p[1][1], p[1][3], int(height)) : axisRadius(p[1][0], p[1][2], int(width));
    // With a radius below 1 the picture is blended with itself, so the glow still acts although
    // nothing is blurred.
    r.blurred = source;
    if (k >= 1 && std::min(k, int(width) - 1) >= 1) {
        const int done = vertical
                             ? VX_MT_VerBlurUnsignedShort3BufferKernelSize(k, int(width), int(height), source, blurred)
                             : VX_MT_HorBlurUnsignedShort3BufferKernelSize(k, int(width), int(height), source, blurred);
        // A failed box pass ends the call before the row tasks could read an incomplete blur.
        if (done != VX_SUCCESS)
            return done;
        r.blurred = blurred;
    }
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelAxisBlur, VX_Task_calcPixelAxisBlur_reduced,
              VX_GEO_EVERY_BLOCK);
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- radial

void VX_TaskPre1_calcPixelRadialBlur(TaskFuncParams tp)
{
    // Here too the range counts table entries. Entry 16384 is a quarter turn, and entry 65535
    // comes back to the value of entry 0.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::sin(float(i) / 65535.0f * 2.0f * 3.14159265f);
}

inline float spinSin(uint32_t a) { return VX_temp_table[(a >> 8) & 0xFFFFu]; }
// The cosine is the sine a quarter turn, 16384 entries, further on; the mask wraps the sum.
inline float spinCos(uint32_t a) { return VX_temp_table[((a >> 8) + 16384u) & 0xFFFFu]; }

// Mean colour 0..1 along the arc through (x, y); false when no sample counts.
inline bool spin(const MotionRecord& r, int x, int y, float3& mean)
{
    const VX_PixelFrame& f = r.frame.px;
    const int w = f.width, h = f.height;
    const int n = r.spinSamples;
    if (n < 1)
        return false;
    const float u = float(x) - r.cx, v = float(y) - r.cy;
    const float radius = std::sqrt(u * u + v * v);
    // The quarter turn taken off matches the -sin and cos below, so sample 0 falls on the pixel
    // itself. Straight right of the centre the angle is -4194240 units, which is entry 49152 with
    // a sine near -1, hence X = cx + radius.
    const uint32_t a0 = uint32_t(int32_t((std::atan2(v, u) - 1.5707964f) * float(kAngleUnits)));
    // Unsigned arithmetic makes negative increments and overflowing products wrap in a defined
    // way.
    const uint32_t d = uint32_t(r.spinIncrement);
    uint64_t sum[3] = {0, 0, 0};
    int count = 0;
    // A circle this small lies wholly in the picture, so its samples need no bounds test.
    const bool unchecked = radius < r.safeRadius;
    for (int k = 0; k < n; ++k) {
        const uint32_t a = a0 + uint32_t(k) * d; // wraps with the full turn
        const int X = int(r.cx - spinSin(a) * radius);
        const int Y = int(spinCos(a) * radius + r.cy);
        // Samples outside are neither summed nor counted, so arcs that leave the picture do not
        // darken the mean.
        if (!unchecked && (X < 0 || X >= w || Y < 0 || Y >= h))
            continue;
        const uint16_t* p = f.source + (size_t(Y) * size_t(w) + size_t(X)) * 3;
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        ++count;
    }
    if (count == 0)
        return false;
    const float scale = VX_UNIT16 / float(count);
    mean = {float(sum[0]) * scale, float(sum[1]) * scale, float(sum[2]) * scale};
    return true;
}

void VX_Task_calcPixelRadialBlur(TaskFuncParams tp)
{
    const MotionRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        float3 m;
        // Zero samples, or an arc without a countable one, leaves the source pixel as it is.
        return spin(r, px.x, px.y, m) ? m : s;
    });
}

} // namespace

int VX_calcPixelDirBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MotionRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelDirBlur", width, height, source, destination, params, 6, status))
        return status;
    readShared(r, params);
    const auto& p = params->p;
    const float W = float(width), H = float(height);
    r.dx = finiteOr0(p[1][2] * W - p[1][0] * W);
    r.dy = finiteOr0(p[1][3] * H - p[1][1] * H);
    // The quarter vector, as the difference of its two eighths.
    const float qx = 0.125f * r.dx - (-0.125f * r.dx), qy = 0.125f * r.dy - (-0.125f * r.dy);
    // The limit keeps the cast to int below in range even for huge vectors.
    const double L0 = std::min(std::sqrt(double(qx) * qx + double(qy) * qy), 1.0e9);
    const int length0 = int(L0);
    // Very long streaks are sampled sparser; the step comes from the uncapped length.
    r.step = std::max(1, int(std::pow(double(std::max(length0 - 1000, 0)), 0.125)));
    const float cap = kMaxStreak * params->previewscalingfactor;
    // A scaling factor of 0.25 caps the streak at 125; zero, negative or NaN gives 0, which the
    // next line raises to 1.
    const int capLength = cap > 0.0f ? int(std::min(cap, kMaxStreak * 4.0f)) : 0;
    // At least 1, since length is a divisor below and in streak. Two equal points then give one
    // sample with no increment: the pixel itself.
    r.length = std::max(1, std::min(length0, capLength));
    r.samples = (r.length + r.step - 1) / r.step;
    // The increment stretches so that a capped streak still spans the full quarter vector: qx =
    // 2000 with step 2 and length 500 gives 250 samples 8 pixels apart.
    r.incX = qx * float(r.step) / float(r.length);
    r.incY = qy * float(r.step) / float(r.length);
    // Read once before the rows start, so one run treats its rows alike.
    r.panorama = VX_UI_GetPanoramaMode() != 0;

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelMotionShare, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelDirBlur, VX_Task_calcPixelDirBlur_reduced,
              VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

int VX_calcPixelHorBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runAxis("VX_calcPixelHorBlur", false, width, height, source, destination, params);
}

int VX_calcPixelVerBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runAxis("VX_calcPixelVerBlur", true, width, height, source, destination, params);
}

int VX_calcPixelRadialBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MotionRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelRadialBlur", width, height, source, destination, params, 6, status))
        return status;
    const auto& p = params->p;
    const float psf = params->previewscalingfactor;
    // A half-size preview takes half the samples; the increment below grows by the same factor, so
    // the arc keeps its angle.
    const float n = p[0][0] * float(kMaxSpinSamples) * psf;
    r.spinSamples = n >= 1.0f ? int(std::min(n, float(kMaxSpinSamples))) : 0;
    // 0.5 means no rotation; 0 and 1 give plus and minus pi.
    const double angle = (1.0 - double(p[1][0]) - 0.5) * 2.0 * 3.14159265358979;
    // At full size with p[1][0] = 0, 200 samples of 0.002 x pi cover 0.4 pi, or 72 degrees.
    const double d = (1.0 / double(psf)) * 0.002 * angle * kAngleUnits;
    // Beyond a few turns per sample the increment only wraps; NaN spins nothing.
    r.spinIncrement = d == d ? int32_t(std::clamp(d, -1.0e9, 1.0e9)) : 0;
    r.cx = float(width) / 2.0f;
    r.cy = float(height) / 2.0f;
    // Leaves five pixels to the nearest edge: 1600 x 900 gives 445. The casts matter because
    // unsigned sides below 10 would wrap; a negative result simply has each sample tested.
    r.safeRadius = 0.5f * float(std::min(int(width) - 10, int(height) - 10));

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    // Replaces whatever curve an earlier blur left in the table; spin would read wrong sines
    // without it.
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelRadialBlur, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelRadialBlur, VX_Task_calcPixelRadialBlur,
              VX_GEO_EVERY_BLOCK);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

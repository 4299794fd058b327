// Wax, plastic, reflector and soft relief: the picture's luminance taken as
// a relief, its slope estimated from signed tap weights over the kernel
// shape and lit from a movable light. Neighbour luminances come from a float
// plane in the scratch buffer and each pixel reads only its own colour, so
// the filters write the destination directly and run in place (the painting
// filters close with the wax filter on their own result).
#include "VX_calc_paint.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "geometry/VX_geo_frame.h"
#include "image/VX_blur.h"
#include "kernel/VX_kerneltable.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{

// The tap rows of localexp cover the offsets -50..50.
constexpr int kMaxRadius = 50;

enum class Relief { Wax, Plastic, Reflector, Soft };

struct ReliefRecord {
    VX_GeoFrame frame;
    Relief kind;
    float* plane;         // luminance 0..1 per pixel
    int16_t* signedPlane; // soft relief: blurred luminance / 2
    int radius;
    int8_t half[2 * kMaxRadius + 1]; // half width of kernel row ky at ky + 50, 0..50
    int splitLeft, splitRight;       // columns whose kernel rows stay inside the picture
    const int* wrap;                 // panorama: column of x + kx at wrap[x + kx]; null otherwise
    float gain;                      // G
    float z;                         // height of the normal
    float Lx, Ly, Lz, Llen;
    float exponent;   // of the light response
    float colour[3];  // reflector: C / (max(C) + 0.001)
    float tintAmount; // soft relief: m
    float3 tint;      // soft relief: T
    float lumr, lumg, lumb;
    int wr, wg, wb; // the luminance weights in 14-bit fixed point
};

TaskFuncParams TaskParams;
ReliefRecord TaskParamsV;

const ReliefRecord& rec(const TaskFuncParams& tp) { return *static_cast<const ReliefRecord*>(tp.paramsv); }

inline const float* tapWeights() { return localexp + kMaxRadius; }
inline const float* tapMagnitudes() { return localexp + VX_LOCALEXP_SIDE + kMaxRadius; }

inline float lum(const ReliefRecord& r, float3 c) { return r.lumr * c.x + r.lumg * c.y + r.lumb * c.z; }

// The light response f of the pixel's slope, l0 its own luminance.
template <int Cols> inline float response(const ReliefRecord& r, int x, int y, float l0)
{
    const int W = r.frame.px.width, H = r.frame.px.height, R = r.radius;
    const float* w = tapWeights();
    const float* aw = tapMagnitudes();
    float Sx = 0.0f, Sy = 0.0f, Ax = 0.0f, Ay = 0.0f;
    const int ky0 = std::max(-R, -y), ky1 = std::min(R, H - 1 - y); // rows never wrap
    for (int ky = ky0; ky <= ky1; ++ky) {
        const int h = r.half[ky + kMaxRadius];
        int kx0 = -h, kx1 = h;
        if constexpr (Cols == VX_COLS_EDGE) {
            kx0 = std::max(-h, -x);
            kx1 = std::min(h, W - 1 - x);
        }
        const float* row = r.plane + size_t(y + ky) * size_t(W);
        const float wy = w[ky];
        for (int kx = kx0; kx <= kx1; ++kx) {
            const int xn = Cols == VX_COLS_WRAP ? r.wrap[x + kx] : x + kx;
            const float d = l0 - row[xn];
            Sx += d * w[kx];
            Sy += d * wy;
            Ax += aw[kx];
        }
        Ay += float(kx1 - kx0 + 1) * aw[ky];
    }
    const float gx = Ax > 0.0f ? Sx * r.gain / Ax : Sx;
    const float gy = Ay > 0.0f ? Sy * r.gain / Ay : Sy;
    const float c = (gx * r.Lx + gy * r.Ly + r.z * r.Lz) / (std::sqrt(gx * gx + gy * gy + r.z * r.z) * r.Llen);
    if (r.kind == Relief::Reflector)
        return std::pow(std::fabs(c), 4.001f) * (1.0f + 4.001f * 0.5f);
    return VX_temp_table[VX_unitIndex(std::fabs(c))];
}

// The edge rules in the outer columns of a row, direct reads in the middle.
inline float responseAt(const ReliefRecord& r, int x, int y, float l0)
{
    if (x >= r.splitLeft && x < r.splitRight)
        return response<VX_COLS_DIRECT>(r, x, y, l0);
    return r.wrap ? response<VX_COLS_WRAP>(r, x, y, l0) : response<VX_COLS_EDGE>(r, x, y, l0);
}

inline float planeAt(const ReliefRecord& r, int x, int y)
{
    return r.plane[size_t(y) * size_t(r.frame.px.width) + size_t(x)];
}

// Two luminance-keeping steps towards the tint.
inline float3 softTint(const ReliefRecord& r, float3 S)
{
    const float m = r.tintAmount;
    const float3 T = r.tint;
    const float3 U = VX_normalize({T.x + S.x, T.y + S.y, T.z + S.z});
    const float a = lum(r, S) / (lum(r, U) + 0.001f);
    const float3 S1{(1.0f - m) * S.x + m * a * U.x, (1.0f - m) * S.y + m * a * U.y, (1.0f - m) * S.z + m * a * U.z};
    const float3 V = VX_normalize({T.x + S1.x, T.y + S1.y, T.z + S1.z});
    const float b = lum(r, S1) / (lum(r, V) + 0.001f);
    return {std::clamp((1.0f - m) * S.x + m * b * V.x, 0.0f, 1.0f),
            std::clamp((1.0f - m) * S.y + m * b * V.y, 0.0f, 1.0f),
            std::clamp((1.0f - m) * S.z + m * b * V.z, 0.0f, 1.0f)};
}

// The effect colour E of a pixel with colour c0 (0..1); l0 is chosen by the caller.
inline float3 effect(const ReliefRecord& r, int x, int y, float3 c0, float l0)
{
    const float f = responseAt(r, x, y, l0);
    switch (r.kind) {
    case Relief::Wax:
        return {c0.x * f, c0.y * f, c0.z * f};
    case Relief::Plastic:
        return {std::max(c0.x, f), std::max(c0.y, f), std::max(c0.z, f)};
    case Relief::Reflector: {
        const float k = 0.95f * l0 * f * r.Llen;
        return {c0.x + k * r.colour[0], c0.y + k * r.colour[1], c0.z + k * r.colour[2]};
    }
    default:
        return softTint(r, {c0.x * f, c0.y * f, c0.z * f});
    }
}

// Wax and soft relief measure the slope from the pixel's own colour, plastic
// and reflector from the plane.
inline float ownLuminance(const ReliefRecord& r, const VX_PixelRef& px, float3 c0)
{
    return r.kind == Relief::Wax || r.kind == Relief::Soft ? lum(r, c0) : planeAt(r, px.x, px.y);
}

void reliefFull(TaskFuncParams tp)
{
    const ReliefRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 c0, const VX_PixelRef& px) {
        return effect(r, px.x, px.y, c0, ownLuminance(r, px, c0));
    });
}

// ---------------------------------------------------------------- pre-passes

// Luminance ((R wr + G wg + B wb) >> 14) / 65535 of the source.
void lumPlane(const TaskFuncParams& tp)
{
    const ReliefRecord& r = rec(tp);
    const size_t w = size_t(r.frame.px.width);
    const uint16_t* s = r.frame.px.source + size_t(tp.y0) * w * 3;
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i, s += 3)
        r.plane[i] = float((int64_t(s[0]) * r.wr + int64_t(s[1]) * r.wg + int64_t(s[2]) * r.wb) >> 14) * VX_UNIT16;
}

// Light response (i / 65535)^e x (1 + e / 2).
void responseTable(const TaskFuncParams& tp)
{
    const float e = rec(tp).exponent;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, e) * (e * 0.5f + 1.0f);
}

void VX_TaskPre1_calcPixelWaxPaint(TaskFuncParams tp) { responseTable(tp); }
void VX_TaskPre2_calcPixelWaxPaint(TaskFuncParams tp) { lumPlane(tp); }
void VX_TaskPre1_calcPixelPlastics(TaskFuncParams tp) { responseTable(tp); }
void VX_TaskPre2_calcPixelPlastics(TaskFuncParams tp) { lumPlane(tp); }
void VX_TaskPre2_calcPixelAddReflector(TaskFuncParams tp) { lumPlane(tp); }
void VX_TaskPre1_calcPixelSoftRelief(TaskFuncParams tp) { responseTable(tp); }

// Half the luminance as a signed plane, for the wrapping blur.
void VX_TaskPre3_calcPixelSoftRelief(TaskFuncParams tp)
{
    const ReliefRecord& r = rec(tp);
    const size_t w = size_t(r.frame.px.width);
    const uint16_t* s = r.frame.px.source + size_t(tp.y0) * w * 3;
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i, s += 3) {
        const int64_t v = (int64_t(s[0]) * r.wr + int64_t(s[1]) * r.wg + int64_t(s[2]) * r.wb) >> 15;
        r.signedPlane[i] = int16_t(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
    }
}

void VX_TaskPre2_calcPixelSoftRelief(TaskFuncParams tp)
{
    const ReliefRecord& r = rec(tp);
    const size_t w = size_t(r.frame.px.width);
    for (size_t i = size_t(tp.y0) * w; i < size_t(tp.y1) * w; ++i)
        r.plane[i] = float(r.signedPlane[i]) * (1.0f / 32768.0f);
}

// ---------------------------------------------------------------- main tasks

void VX_Task_calcPixelWaxPaint(TaskFuncParams tp) { reliefFull(tp); }
void VX_Task_calcPixelPlastics(TaskFuncParams tp) { reliefFull(tp); }
void VX_Task_calcPixelAddReflector(TaskFuncParams tp) { reliefFull(tp); }
void VX_Task_calcPixelSoftRelief(TaskFuncParams tp) { reliefFull(tp); }

// Wax on the 16-bit values, the slope measured from the plane.
void VX_Task_calcPixelWaxPaintReduced_split(TaskFuncParams tp)
{
    const ReliefRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float f = responseAt(r, px.x, px.y, planeAt(r, px.x, px.y));
        for (int c = 0; c < 3; ++c)
            out[c] = VX_geoTo16(float(px.in[c]) * f);
    });
}

// The effect of a slope measured from the plane, written clamped.
void planeReduced(const TaskFuncParams& tp)
{
    const ReliefRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, effect(r, px.x, px.y, VX_pixelIn(px.in), planeAt(r, px.x, px.y)));
    });
}

void VX_Task_calcPixelPlasticsReduced(TaskFuncParams tp) { planeReduced(tp); }
void VX_Task_calcPixelAddReflectorReduced_split(TaskFuncParams tp) { planeReduced(tp); }

void VX_Task_calcPixelSoftReliefReduced(TaskFuncParams tp)
{
    const ReliefRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 c0 = VX_pixelIn(px.in);
        VX_pixelOut(out, effect(r, px.x, px.y, c0, lum(r, c0)));
    });
}

// ---------------------------------------------------------------- driver

struct ReliefSetup {
    Relief kind;
    const char* kernel;
    int radius; // before the limits
    float exponent;
    float Lx, Ly, Lz;
    float gain, z;
    VX_TaskFunc table; // light-response pre-pass; null for the reflector
    VX_TaskFunc plane; // luminance pre-pass (soft relief: from the signed plane)
    VX_TaskFunc full, reduced;
};

int runRelief(const ReliefSetup& s, unsigned width, unsigned height, unsigned short* source,
              unsigned short* destination, VX_Params* params, const float* colour = nullptr, int blurRadius = 0)
{
    ReliefRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, s.kernel, width, height, source, destination, params, 0, status))
        return status;
    const size_t pixels = size_t(width) * size_t(height);
    r.plane = static_cast<float*>(VX_UpdateBuffer(uint64_t(pixels) * sizeof(float)));
    if (!r.plane)
        return VX_OUTOFMEMORY;
    std::unique_ptr<int16_t, decltype(&std::free)> signedPlane(nullptr, &std::free);
    if (s.kind == Relief::Soft) {
        signedPlane.reset(static_cast<int16_t*>(std::malloc(pixels * sizeof(int16_t))));
        if (!signedPlane)
            return VX_OUTOFMEMORY;
    }
    r.signedPlane = signedPlane.get();
    VX_LocalWrapTable wrap;
    r.wrap = nullptr;
    if (VX_UI_GetPanoramaMode() != 0 && !wrap.build(int(width), kMaxRadius, &r.wrap))
        return VX_OUTOFMEMORY;

    // Radii beyond the tap rows are held to them.
    r.kind = s.kind;
    r.radius = std::clamp(s.radius, 1, kMaxRadius);
    int reach = 0;
    for (int ky = -kMaxRadius; ky <= kMaxRadius; ++ky) {
        const int h = std::clamp(int(params->lx[VX_MAX_KERNEL_HEIGHT + ky]), 0, kMaxRadius);
        r.half[ky + kMaxRadius] = int8_t(h);
        if (std::abs(ky) <= r.radius)
            reach = std::max(reach, h);
    }
    r.splitLeft = std::min(reach, int(width));
    r.splitRight = std::clamp(std::max(reach, int(width) - reach - 1), r.splitLeft, int(width));
    r.exponent = s.exponent;
    r.Lx = s.Lx, r.Ly = s.Ly, r.Lz = s.Lz;
    r.Llen = std::sqrt(s.Lx * s.Lx + s.Ly * s.Ly + s.Lz * s.Lz);
    r.gain = s.gain;
    r.z = s.z;
    r.lumr = params->lumr, r.lumg = params->lumg, r.lumb = params->lumb;
    r.wr = VX_truncToInt(16384.0f * params->lumr);
    r.wg = VX_truncToInt(16384.0f * params->lumg);
    r.wb = VX_truncToInt(16384.0f * params->lumb);
    if (colour) {
        const float top = std::max({colour[0], colour[1], colour[2]}) + 0.001f;
        for (int c = 0; c < 3; ++c)
            r.colour[c] = colour[c] / top;
    }

    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    if (s.kind == Relief::Soft) {
        VX_RunPreparationPass(VX_TaskPre3_calcPixelSoftRelief, TaskParams, int(height));
        VX_Params blur{};
        blur.p[0][0] = float(2 * blurRadius);
        blur.p[1][0] = 2.0f;
        // A blur that fails leaves the relief unblurred.
        VX_BlurSignedShortBufferNoClip(int(width), int(height), r.signedPlane, r.signedPlane, 2, 2, &blur);
    }
    VX_RunPreparationPass(s.plane, TaskParams, int(height));

    // Signed tap weights w(k) and |w(k)| for the whole tap rows, so that
    // kernel rows wider than the radius read defined weights.
    const float R = float(r.radius);
    for (int k = -kMaxRadius; k <= kMaxRadius; ++k) {
        const float sign = k > 0 ? 1.0f : k < 0 ? -1.0f : 0.0f;
        const float w = s.kind == Relief::Reflector ? (sign / (3.14159274f * R * R)) * std::exp(-float(k * k) / (R * R))
                                                    : sign * R / float(std::abs(k) + 1);
        localexp[kMaxRadius + k] = w;
        localexp[VX_LOCALEXP_SIDE + kMaxRadius + k] = std::fabs(w);
    }
    if (s.table)
        VX_PixelFrameRunTable(s.table, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, s.full, s.reduced, VX_GEO_EVERY_BLOCK);
    return VX_SUCCESS;
}

int radiusOf(float control, const VX_Params* params, float scale)
{
    return VX_truncToInt(scale * control * params->previewscalingfactor * params->unit_kernel_multiplier);
}

} // namespace

int VX_calcPixelWaxPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    const auto& p = params->p;
    const float e = 2.0f * p[1][0] + 0.001f;
    return runRelief({Relief::Wax, "VX_calcPixelWaxPaint", radiusOf(p[0][0], params, 50.0f), e, p[2][0] - 0.5f,
                      p[2][1] - 0.5f, 0.1f, 10.0f, 1.0f, VX_TaskPre1_calcPixelWaxPaint, VX_TaskPre2_calcPixelWaxPaint,
                      VX_Task_calcPixelWaxPaint, VX_Task_calcPixelWaxPaintReduced_split},
                     width, height, source, destination, params);
}

int VX_calcPixelPlastics(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    const auto& p = params->p;
    const float e = 2.0f * p[1][0] + 0.001f;
    return runRelief({Relief::Plastic, "VX_calcPixelPlastics", radiusOf(p[0][0], params, 50.0f), e, p[2][0] - 0.5f,
                      p[2][1] - 0.5f, 0.1f, 10.0f, 1.0f, VX_TaskPre1_calcPixelPlastics, VX_TaskPre2_calcPixelPlastics,
                      VX_Task_calcPixelPlastics, VX_Task_calcPixelPlasticsReduced},
                     width, height, source, destination, params);
}

int VX_calcPixelAddReflector(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    const auto& p = params->p;
    const float colour[3] = {p[1][2], p[1][3], p[1][4]};
    return runRelief({Relief::Reflector, "VX_calcPixelAddReflector", radiusOf(1.0f, params, 25.0f), 4.001f,
                      (p[0][0] - 0.5f) * 0.5f, (p[0][1] - 0.5f) * 0.5f, 0.15f, 1.0f, 0.125f, nullptr,
                      VX_TaskPre2_calcPixelAddReflector, VX_Task_calcPixelAddReflector,
                      VX_Task_calcPixelAddReflectorReduced_split},
                     width, height, source, destination, params, colour);
}

int VX_calcPixelSoftRelief(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    const auto& p = params->p;
    const float e = 1.5f * p[1][0] + 0.001f;
    const int radius = radiusOf(p[0][0], params, 50.0f);
    const float blur = float(std::max(width, height)) * (0.001f + 0.05f * p[2][0]) * 0.5f;
    ReliefRecord& r = TaskParamsV;
    r.tintAmount = p[3][0];
    r.tint = {p[5][2], p[5][3], p[5][4]};
    return runRelief({Relief::Soft, "VX_calcPixelSoftRelief", radius > 0 ? radius : 1, e, (p[4][0] - 0.5f) * 0.95f,
                      (p[4][1] - 0.5f) * 0.95f, 0.1f, 40.0f, 1.0f, VX_TaskPre1_calcPixelSoftRelief,
                      VX_TaskPre2_calcPixelSoftRelief, VX_Task_calcPixelSoftRelief, VX_Task_calcPixelSoftReliefReduced},
                     width, height, source, destination, params, nullptr,
                     std::clamp(VX_truncToInt(blur), 0, std::max(int(std::max(width, height)), 0)));
}

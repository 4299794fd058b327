// Generated light without textures: the lens glow (two soft discs at the
// light source, one broken into rays), the lens flare (twenty discs, halos
// and rings along the line from the light source through the picture
// centre) and the rainbow (a coloured arc around a centre below a point).
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_light.h"

#include "VX_buffers.h"
#include "VX_math.h"

#include <cmath>
#include <cstring>

namespace
{

// ---------------------------------------------------------------- lens elements

struct Element {
    // T places the element on the line from the light (0) through the picture centre (1); 2 is the
    // mirrored point and negative values lie behind the light. R0 is the radius as a share of the
    // shorter side, a the colour, S how strongly the rays modulate it and K the falloff shape.
    float T, R0, a[3], S;
    int K;
};

// Both discs share position and size. The first is fully modulated by the rays (S = 1), the second
// not at all (S = 0).
const Element kGlow[] = {{0.0f, 2.0f, {1.0f, 1.0f, 1.0f}, 1.0f, 2}, {0.0f, 2.0f, {1.0f, 1.0f, 1.0f}, 0.0f, 5}};

const Element kFlare[] = {
    {-0.72f, 0.11f, {0.12f, 0.12f, 0.26f}, 0.5f, 3}, {-0.55f, 0.04f, {0.12f, 0.28f, 0.16f}, 0.2f, 2},
    {-0.3f, 0.15f, {0.16f, 0.15f, 0.1f}, 0.2f, 1},   {0.0f, 2.0f, {0.8f, 0.8f, 0.8f}, 1.0f, 2},
    {0.0f, 2.0f, {0.8f, 0.8f, 0.8f}, 0.0f, 5},       {0.0f, 0.43f, {0.08f, 0.04f, 0.04f}, 0.3f, 4},
    {0.55f, 0.1f, {0.1f, 0.1f, 0.26f}, 0.5f, 3},     {0.6f, 0.2f, {0.12f, 0.12f, 0.26f}, 0.5f, 3},
    {0.65f, 0.13f, {0.15f, 0.2f, 0.25f}, 0.5f, 3},   {0.9f, 0.11f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},
    {1.05f, 0.01f, {0.1f, 0.3f, 0.1f}, 0.2f, 2},     {1.2f, 0.02f, {0.1f, 0.2f, 0.1f}, 0.2f, 2},
    {1.38f, 0.12f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},  {1.53f, 0.17f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},
    {1.58f, 0.08f, {0.18f, 0.17f, 0.12f}, 0.5f, 3},  {1.82f, 0.09f, {0.08f, 0.14f, 0.06f}, 0.5f, 3},
    {1.85f, 0.04f, {0.06f, 0.08f, 0.16f}, 0.2f, 2},  {2.3f, 0.28f, {0.19f, 0.17f, 0.04f}, 0.5f, 3},
    {2.7f, 0.5f, {0.1f, 0.1f, 0.1f}, 0.3f, 4},       {3.3f, 0.9f, {0.09f, 0.05f, 0.03f}, 0.3f, 4},
};

// Must be no smaller than the longer table: the placed elements and the per-row lists are fixed
// arrays of this size.
constexpr int kMaxElements = 20;

// An element placed for one run.
struct Placed {
    // An element in pixels. Rq and Rin are the outer and inner limits already raised to the power
    // q, so the pixel loop can compare them with a distance sum without taking a root.
    float ex, ey, R, Rq, invRq, Rin, A[3], S;
    int K;
    bool inner; // the flare's rings have an inner limit
};

struct LensRecord {
    VX_OverlayFrame frame;
    const uint16_t* kept = nullptr; // the untouched source for the blend pass
    int count = 0;
    bool flare = false, square = false; // square: q is exactly 2
    float q = 2.0f, rays = 3.0f, depth = 0.0f;
    Placed e[kMaxElements];
};

// ---------------------------------------------------------------- rainbow

struct RainbowRecord {
    // The arc in pixel terms: a and b are the inner and outer edge relative to the middle radius,
    // s0 and s1 the ends of the arc in half turns.
    VX_OverlayFrame frame;
    float I = 0.0f, a = 0.99f, b = 1.01f, rin2 = 0.0f, rout2 = 0.0f, invRout2 = 1.0f, invBand = 1.0f;
    float s0 = 0.0f, s1 = 1.0f, cx = 0.0f, cy = 0.0f;
};

TaskFuncParams TaskParams;
LensRecord LensParamsV;
RainbowRecord RainbowParamsV;

const LensRecord& lens(const TaskFuncParams& tp) { return *static_cast<const LensRecord*>(tp.paramsv); }
const RainbowRecord& rainbow(const TaskFuncParams& tp) { return *static_cast<const RainbowRecord*>(tp.paramsv); }

// The weight of falloff shape K at the modulated radial value v.
inline float falloff(int K, float v)
{
    // Rises to 1 at t = 0.9 and drops to 0 at t = 1, a disc with a bright rim: 0.45 and 0.95 both
    // give 0.5.
    auto peak = [](float t) { return t < 0.9f ? t / 0.9f : 1.0f - 10.0f * (t - 0.9f); };
    switch (K) {
    case 1:
        return peak(1.0f - v);
    case 2:
        return v * v;
    case 3:
        return peak(1.0f - std::sqrt(std::sqrt(v * v * v)));
    case 4: {
        const float t = 1.0f - v;
        // A thin ring: zero up to t = 0.9, 1 at 0.95 and back to 0 at 1.
        if (t < 0.9f)
            return 0.0f;
        return t < 0.95f ? 20.0f * (t - 0.9f) : 1.0f - 20.0f * (t - 0.95f);
    }
    case 5:
        return (v * v) * (v * v);
    default:
        return 0.0f;
    }
}

// Multiplying replaces pow when the exponent is exactly 2. The general form needs the absolute
// value, as pow of a negative base with a fractional exponent is NaN.
inline float powAbs(const LensRecord& r, float d) { return r.square ? d * d : std::pow(std::fabs(d), r.q); }

// Rows of the effect pass: every element whose rows reach row y and (for the
// flare) whose columns reach x adds its light.
void VX_Task_calcPixelLensGlow(TaskFuncParams tp)
{
    const LensRecord& r = lens(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    int active[kMaxElements];
    float dyq[kMaxElements];
    int xlo[kMaxElements], xhi[kMaxElements];
    for (int y = tp.y0; y < tp.y1; ++y) {
        int n = 0;
        for (int k = 0; k < r.count; ++k) {
            const Placed& e = r.e[k];
            // Elements that do not reach this row are dropped once per row. The negated test also
            // drops an element whose position or radius is NaN.
            if (!(e.ey - e.R <= float(y) && float(y) <= e.ey + e.R))
                continue;
            // The vertical part of the distance is the same along the row and is computed once.
            dyq[n] = powAbs(r, e.ey - float(y));
            xlo[n] = r.flare ? std::max(0, VX_truncToInt(e.ex - e.R)) : 0;
            xhi[n] = r.flare ? std::min(f.width - 1, VX_truncToInt(e.ex + e.R)) : f.width - 1;
            active[n++] = k;
        }
        const size_t row = size_t(y) * size_t(f.width) * 3;
        const uint16_t* in = f.source + row;
        uint16_t* out = f.output + row;
        for (int x = 0; x < f.width; ++x) {
            // The light is summed on top of the source pixel, which is read in full before the
            // output is written, so the pass works in place.
            float c[3] = {float(in[3 * x]) * VX_UNIT16, float(in[3 * x + 1]) * VX_UNIT16,
                          float(in[3 * x + 2]) * VX_UNIT16};
            for (int j = 0; j < n; ++j) {
                if (x < xlo[j] || x > xhi[j])
                    continue;
                const Placed& e = r.e[active[j]];
                const float dx = e.ex - float(x), dy = e.ey - float(y);
                const float D = powAbs(r, dx) + dyq[j];
                // Pixels on or beyond the outer limit get nothing; a ring with an inner limit also
                // leaves its middle untouched.
                if (!(D < e.Rq) || (e.inner && !(D > e.Rin)))
                    continue;
                // For q = 2 this is one minus distance over radius: 1 at the centre, 0 at the
                // edge.
                const float fr = 1.0f - std::sqrt(D * e.invRq);
                const float ray = std::sin(std::atan2(dy, dx) * r.rays);
                // S blends between ray modulation and none. At depth 1 the factor runs over 0..1
                // for S = 1, over 0.5..1 for S = 0.5 and stays 1 for S = 0.
                const float v = ((r.depth * ray * 0.5f + 0.5f) * e.S + (1.0f - e.S)) * fr;
                const float w = falloff(e.K, v);
                c[0] += w * e.A[0], c[1] += w * e.A[1], c[2] += w * e.A[2];
            }
            out[3 * x] = VX_unitTo16(c[0]);
            out[3 * x + 1] = VX_unitTo16(c[1]);
            out[3 * x + 2] = VX_unitTo16(c[2]);
        }
    }
}

void VX_Task_calcPixelLensFlare(TaskFuncParams tp) { VX_Task_calcPixelLensGlow(tp); }

// The effect (now in the destination) layered over the kept source.
void VX_Task_blendPixelLensGlow(TaskFuncParams tp)
{
    // In this pass f.source is the destination, so the offset of a pixel from it finds the same
    // pixel in the kept copy.
    const LensRecord& r = lens(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    VX_PixelFrameFullRowsFrom(
        f, tp.y0, tp.y1, [&](const uint16_t* in) { return VX_pixelIn(r.kept + (in - f.source)); },
        [&](float3, const VX_PixelRef& px) { return VX_pixelIn(f.output + px.i); });
}

void VX_Task_blendPixelLensFlare(TaskFuncParams tp) { VX_Task_blendPixelLensGlow(tp); }

// Shared driver: the effect pass writes source plus light for the whole picture into the
// destination, then a second pass blends with the kept source if the full task was chosen.
int runLens(const char* kernel, bool flare, unsigned width, unsigned height, unsigned short* source,
            unsigned short* destination, VX_Params* params)
{
    LensRecord& r = LensParamsV;
    r = LensRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, kernel, 7, VX_OVERLAY_UNTEXTURED, width, height, source, destination, params, false,
                         status))
        return status;
    VX_PixelFrame& f = r.frame.geo.px;
    const size_t pixels = size_t(width) * size_t(height);
    // The copy holds 16-bit RGB whatever the caller's byte counts say.
    auto* kept = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(pixels) * 6));
    if (!kept)
        return VX_OUTOFMEMORY;
    VX_OverlayPrepareShapes(r.frame);
    const bool blend = f.full;
    // Has to precede the effect pass, which may overwrite the source when both buffers are the
    // same.
    if (!flare || blend)
        std::memcpy(kept, source, pixels * 6);
    const auto& p = params->p;
    const float W = float(width), H = float(height);
    const float I = flare ? 2.0f * p[0][0] : p[0][0];
    r.flare = flare;
    // The exponent sets the outline: a control of 0.5 gives 2, a circle; 0 gives 0.4, a star with
    // hollow sides; 1 gives 3.6, close to a rounded square.
    r.q = (0.5f + (p[2][0] - 0.5f) * 0.8f) * 4.0f;
    if (flare && std::fabs(r.q - 2.0f) < 0.001f)
        r.q = 2.0f, r.square = true;
    // The flare uses whole ray counts, so the sine meets itself where the angle jumps from pi to
    // -pi. A control of 0.5 gives 23 + 3 = 26.
    r.rays = flare ? float(int64_t(VX_truncToInt((0.01f + p[3][0]) * 47.0f)) + 3) : 47.0f * p[3][0] + 3.0f;
    r.depth = p[4][0];
    const float Lx = p[5][0] * W, Ly = p[5][1] * H, Cx = 0.5f * W, Cy = 0.5f * H;
    // The offsets keep a black colour from becoming a zero vector. After normalising, white has
    // about 0.577 in each channel.
    const float3 n = VX_normalize(float3{p[6][2] + 0.001f, p[6][3] + 0.001f, p[6][4] + 0.001f});
    const Element* table = flare ? kFlare : kGlow;
    r.count = flare ? int(std::size(kFlare)) : int(std::size(kGlow));
    for (int k = 0; k < r.count; ++k) {
        const Element& el = table[k];
        Placed& e = r.e[k];
        // With the light at x = 100 and the centre at 500, T = 1.2 puts the element at 580.
        e.ex = Lx + (Cx - Lx) * el.T;
        e.ey = Ly + (Cy - Ly) * el.T;
        e.R = 0.5f * std::min(W, H) * el.R0 * 2.0f * p[1][0];
        e.Rq = std::pow(e.R, r.q);
        // A radius of zero would divide by zero. With Rq = 0 no distance passes the outer test, so
        // the replacement value is not used for drawing.
        e.invRq = e.Rq <= 0.0f ? 1.0f : 1.0f / e.Rq;
        e.inner = flare && el.K == 4;
        e.Rin = std::pow(0.85f * e.R, r.q);
        e.A[0] = I * el.a[0] * n.x, e.A[1] = I * el.a[1] * n.y, e.A[2] = I * el.a[2] * n.z;
        e.S = el.S;
        e.K = el.K;
    }
    r.kept = kept;
    TaskParams = VX_PixelFrameTask(params, &LensParamsV);
    VX_PixelFrameRunRows(flare ? VX_Task_calcPixelLensFlare : VX_Task_calcPixelLensGlow, TaskParams, f.height,
                         VX_CADENCE_EVERY_BLOCK);
    if (blend) {
        // The blend reads the effect from the destination, while the original pixels come from the
        // kept copy. The task parameters are built anew for the second pass.
        f.source = destination;
        TaskParams = VX_PixelFrameTask(params, &LensParamsV);
        VX_PixelFrameRunRows(flare ? VX_Task_blendPixelLensFlare : VX_Task_blendPixelLensGlow, TaskParams, f.height,
                             VX_FrameCadence{0, false});
    }
    return VX_SUCCESS;
}

// ---------------------------------------------------------------- rainbow

void VX_TaskPre1_calcPixelRegenbogen(TaskFuncParams tp)
{
    // Brightness curve of the arc with the exponent 0.85, tabulated so that the pixel loop needs
    // one pow less.
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp2_table[i] = std::pow(float(i) * VX_UNIT16, 0.85f);
}

// Colour stops across the band, from the inner edge (0) to the outer edge (22), on a scale where
// 256 is 1.0. All three tables must keep the same length, as one index reads them.
const float kRed[23] = {0,   135, 125, 69,  18,  8,   4,   5,   9,   27,  70, 135,
                        196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
const float kGreen[23] = {0,   2,   6,   21,  57,  118, 183, 229, 248, 253, 254, 254,
                          252, 247, 234, 209, 172, 126, 83,  49,  26,  12,  0};
const float kBlue[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0};

// The rainbow's colour and brightness k at pixel (x, y); false off the band.
inline bool rainbowAt(const RainbowRecord& r, int x, int y, float colour[3], float& k)
{
    // Both differences run from the pixel to the centre, so t is 0 level with it on the left, 0.5
    // straight above and 1 on the right. Pixels below the centre give a negative t.
    const float dx = r.cx - float(x), dy = r.cy - float(y);
    const float d2 = dx * dx + dy * dy;
    const float t = std::atan2(dy, dx) / float(M_PI);
    if (!(r.rin2 < d2 && d2 < r.rout2 && r.s0 <= t && t <= r.s1))
        return false;
    // Position across the band, 0 at the inner and 1 at the outer edge. The root times b is the
    // distance relative to the middle radius: with a = 0.75 and b = 1.25 a pixel on that radius
    // gives 0.5.
    const float u = (std::sqrt(d2 * r.invRout2) * r.b - r.a) * r.invBand;
    const float pi = float(M_PI);
    // An exponent within 0.94..1.06 that varies along the arc, so the colours shift slightly
    // instead of forming perfect circles.
    const float e = (std::sin(6.35f * t * pi) + std::cos(5.39f * t * pi)) * 0.03f + 1.0f;
    // Bends u symmetrically around 0.5 and keeps 0, 0.5 and 1 in place. The two branches keep the
    // base of pow from going negative.
    const float v =
        u - 0.5f > 0.0f ? 0.5f + 0.5f * std::pow((u - 0.5f) * 2.0f, e) : 0.5f - 0.5f * std::pow((0.5f - u) * 2.0f, e);
    const float A = 22.0f * v;
    // Brightness peaks in the middle of the band, at A = 11, and falls to zero at both edges.
    k = VX_temp2_table[VX_geoWrapIndex((1.0f - std::fabs(A - 11.0f) * 0.0909091f) * 65535.0f)];
    // A stays within the stops for any v the band gives; NaN reads stop 0.
    const float Ac = A == A ? std::clamp(A, 0.0f, 22.0f) : 0.0f;
    const int j = int(Ac);
    // At the last stop, 22, the next index would leave the tables.
    const int j1 = std::min(j + 1, 22);
    const float fr = Ac - float(j);
    const float stop[3] = {(kRed[j] * (1.0f - fr) + kRed[j1] * fr) / 256.0f,
                           (kGreen[j] * (1.0f - fr) + kGreen[j1] * fr) / 256.0f,
                           (kBlue[j] * (1.0f - fr) + kBlue[j1] * fr) / 256.0f};
    // Fades the first 0.1 of the arc in: halfway, at t = s0 + 0.05, the factor is 0.5 to the power
    // 0.75, about 0.59. The other end is treated alike.
    if (t < r.s0 + 0.1f)
        k *= std::pow(10.0f * (t - r.s0), 0.75f);
    if (t > r.s1 - 0.1f)
        k *= std::pow(1.0f - 10.0f * (t - (r.s1 - 0.1f)), 0.75f);
    // Share of mid grey mixed into the colour: 0.01 to 0.59 of the brightness, varying along the
    // arc.
    const float m = ((std::sin(7.31f * t * pi) + std::cos(5.73f * t * pi)) * 0.5f * 0.29f + 0.3f) * k;
    for (int c = 0; c < 3; ++c)
        colour[c] = stop[c] * (1.0f - m) + 0.5f * m;
    return true;
}

void VX_Task_calcPixelRegenbogen(TaskFuncParams tp)
{
    const RainbowRecord& r = rainbow(tp);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        float colour[3], k;
        if (!rainbowAt(r, px.x, px.y, colour, k))
            return s;
        // The arc is added as light, so the sum is limited at white.
        return float3{std::min(1.0f, s.x + r.I * (colour[0] * k)), std::min(1.0f, s.y + r.I * (colour[1] * k)),
                      std::min(1.0f, s.z + r.I * (colour[2] * k))};
    });
}

void VX_Task_calcPixelRegenbogenReduced(TaskFuncParams tp)
{
    const RainbowRecord& r = rainbow(tp);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        // Copied first, because out may be the same memory as the source pixel.
        const uint16_t in[3] = {px.in[0], px.in[1], px.in[2]};
        float colour[3], k;
        if (!rainbowAt(r, px.x, px.y, colour, k)) {
            out[0] = in[0], out[1] = in[1], out[2] = in[2];
            return;
        }
        for (int c = 0; c < 3; ++c)
            out[c] = VX_effectsTo16(int64_t(in[c]) + int64_t(VX_truncToInt(colour[c] * (k * r.I * 65535.0f))));
    });
}

} // namespace

int VX_calcPixelLensGlow(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runLens("VX_calcPixelLensGlow", false, width, height, source, destination, params);
}

int VX_calcPixelLensFlare(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runLens("VX_calcPixelLensFlare", true, width, height, source, destination, params);
}

int VX_calcPixelRegenbogen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    RainbowRecord& r = RainbowParamsV;
    r = RainbowRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelRegenbogen", 6, VX_OVERLAY_UNTEXTURED, width, height, source,
                         destination, params, false, status))
        return status;
    VX_OverlayPrepareShapes(r.frame);
    // The table task reads indices and not the record, so it can run before the arc's geometry is
    // filled in below. The row pass needs both.
    VX_OverlayRunTable(VX_TaskPre1_calcPixelRegenbogen, TaskParams, &RainbowParamsV, params);
    const auto& p = params->p;
    const float W = float(width), H = float(height);
    r.I = p[0][0];
    // Half the band's width relative to its radius: a control of 0 gives the edges 0.99 and 1.01,
    // a control of 1 gives 0.75 and 1.25.
    r.a = 1.0f - (0.01f + 0.24f * p[2][0]);
    r.b = 2.0f - r.a;
    const float rho = 0.5f * std::max(W, H) * 2.0f * p[1][0];
    r.rin2 = (r.a * rho) * (r.a * rho);
    r.rout2 = (r.b * rho) * (r.b * rho);
    // A zero radius gets a harmless factor; the strict limits in the band test then let no pixel
    // through.
    r.invRout2 = r.rout2 <= 0.0f ? 1.0f : 1.0f / r.rout2;
    r.invBand = r.b - r.a <= 0.0f ? 1.0f : 1.0f / (r.b - r.a);
    // For sliders in 0..1 the arc starts at 0..0.4 and ends at 0.6..1, so at least 0.2 remains,
    // enough for both fades of 0.1.
    r.s0 = 0.4f * p[3][0];
    r.s1 = 0.6f + 0.4f * p[4][0];
    r.cx = p[5][0] * W;
    // The centre lies 0.3 picture heights below the chosen point: 0.5 in a height of 1000 gives
    // 800.
    r.cy = (p[5][1] + 0.3f) * H;
    VX_OverlayRun(r.frame, TaskParams, &RainbowParamsV, VX_Task_calcPixelRegenbogen, VX_Task_calcPixelRegenbogenReduced,
                  VX_OVERLAY_EVERY_8TH);
    return VX_SUCCESS;
}

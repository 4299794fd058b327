// Light drawn from the picture itself or into a night sky: stars (a seeded
// night sky put into the sky-coloured upper part), the moon (a lit, textured
// disc with its glow), neon light (parts of one colour glowing like tubes)
// and light painting (the outlines drawn with light).
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_light.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "image/VX_blur.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// One task block serves the four operators: an entry point refills it before a dispatch, and the
// tasks find their operator's record through paramsv. Block and records are file-wide, so the code
// relies on one operator running at a time and on a pass being finished before the record changes.
TaskFuncParams TaskParams;

// ---------------------------------------------------------------- stars

struct StarsRecord {
    VX_OverlayFrame frame;
    // Borrowed from the VX_UpdateBuffer buffer, three samples per pixel, so it is indexed with the
    // same px.i as the source.
    const uint16_t* stars = nullptr; // star picture
    float exponent = 1.0f;
    float horizon = 0.0f; // E = height x this
    float sky[3] = {0.0f, 0.0f, 0.0f};
};

StarsRecord StarsParamsV;

const StarsRecord& stars(const TaskFuncParams& tp) { return *static_cast<const StarsRecord*>(tp.paramsv); }

// Tabulates the power that skyWeight applies to colour similarity. A higher exponent makes the sky
// selection stricter: a similarity of 0.9 stays 0.9 at exponent 1 but falls to about 0.007 at
// exponent 47.
void VX_TaskPre1_calcPixelStars(TaskFuncParams tp)
{
    const float e = stars(tp).exponent;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp2_table[i] = std::pow(float(i) * VX_UNIT16, e);
}

// The sky weight J of source s on row y above the horizon E.
inline float skyWeight(const StarsRecord& r, float3 n, float3 s, int y, float E)
{
    // Normalising drops brightness, so dark and bright blue count as the same sky colour. The
    // 0.001 keeps black from being a vector of length zero.
    const float3 u = VX_normalize(float3{s.x + 0.001f, s.y + 0.001f, s.z + 0.001f});
    // One minus the mean channel difference of the two directions: 1 for the same hue direction,
    // less the further they part.
    const float sim = 1.0f - (std::fabs(n.x - u.x) + std::fabs(n.y - u.y) + std::fabs(n.z - u.z)) * 0.33333f;
    const float M = VX_temp2_table[VX_geoWrapIndex(sim * 65535.0f)];
    const float l = VX_effectsLum(r.frame.geo.px.params, s);
    // Three factors multiply: bright source pixels resist the stars, the weight fades linearly
    // from the top row to the horizon, and M favours the sky colour. With E = 500, y = 250, l =
    // 0.5 and M = 1 this gives 0.75 x 0.5 = 0.375. Callers must pass y < E, which also keeps the
    // division away from zero.
    return (1.0f - l * l) * ((E - float(y)) / E * M);
}

inline float3 skyNormal(const StarsRecord& r)
{
    // Uses the same 0.001 offset as skyWeight, so a pixel of exactly the sky colour reaches a
    // similarity of 1.
    return VX_normalize(float3{r.sky[0] + 0.001f, r.sky[1] + 0.001f, r.sky[2] + 0.001f});
}

void VX_Task_calcPixelStars(TaskFuncParams tp)
{
    const StarsRecord& r = stars(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    const float E = float(f.height) * r.horizon;
    const float3 n = skyNormal(r);
    VX_PixelFrameFullRows(f, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        // Since y is never negative, passing this test means E is above zero. Written as a
        // negation, it also returns the source when E is not a number.
        if (!(float(px.y) < E))
            return s;
        const float J = skyWeight(r, n, s, px.y, E);
        // Mixes towards the star picture instead of adding to it: where J is high, black between
        // the stars darkens the sky.
        const float3 st = VX_pixelIn(r.stars + px.i);
        return float3{s.x * (1.0f - J) + st.x * J, s.y * (1.0f - J) + st.y * J, s.z * (1.0f - J) + st.z * J};
    });
}

void VX_Task_calcPixelStarsReduced(TaskFuncParams tp)
{
    const StarsRecord& r = stars(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    const float E = float(f.height) * r.horizon;
    const float3 n = skyNormal(r);
    for (int y = tp.y0; y < tp.y1; ++y) {
        const size_t row = size_t(y) * size_t(f.width) * 3;
        // The horizon test depends on the row alone, so here it is made once per row and not once
        // per pixel.
        if (!(float(y) < E)) {
            // An in-place run already holds the source in the output; otherwise the row is copied,
            // six bytes per pixel.
            if (f.output != f.source)
                std::memcpy(f.output + row, f.source + row, size_t(f.width) * 6);
            continue;
        }
        VX_PixelFrameReducedRows(f, y, y + 1, [&](const VX_PixelRef& px, uint16_t* out) {
            const float3 s = VX_pixelIn(px.in);
            const float J = skyWeight(r, n, s, y, E);
            const float3 st = VX_pixelIn(r.stars + px.i);
            VX_pixelOut(out,
                        float3{s.x * (1.0f - J) + st.x * J, s.y * (1.0f - J) + st.y * J, s.z * (1.0f - J) + st.z * J});
        });
    }
}

// v brought into 0..n-1 by whole turns.
inline int wrapInto(int64_t v, int n) { return int(((v % n) + n) % n); }

// The stars, drawn on the calling thread from the global generator: seven
// draws each, a soft disc kept as the largest value per channel.
void drawStars(uint16_t* pic, int W, int H, float density, float size)
{
    // The constant seed starts the same sequence on each run, so the sky does not change between
    // runs. Positions are drawn as fractions of the width and height, which keeps the pattern
    // alike at other picture sizes. Adding, dropping or reordering a draw changes the whole sky.
    VX_UI_SetRandomSeed(305419896);
    // Far beyond the slider the count is held to a hundred thousand stars.
    const float limit = std::min(10000.0f * density * density, 100000.0f);
    // A star larger than the picture reaches every pixel within this many
    // offsets already: the nearest turn of each pixel gives its largest value.
    const int64_t reach = int64_t(std::max(W, H)) + 2;
    // A float counts exactly up to this limit. A fractional limit rounds up: density 0.005 gives
    // 0.25 and still draws one star, density 0.5 gives 2500.
    for (float k = 0.0f; k < limit; k += 1.0f) {
        // The fifth draw is thrown away but must still be taken, because size and colour come from
        // the sixth and seventh.
        const int w1 = VX_rand(), w2 = VX_rand(), w3 = VX_rand(), w4 = VX_rand();
        (void)VX_rand();
        const int w6 = VX_rand(), w7 = VX_rand();
        // A draw of 32767 lands on W itself, one past the last column; wrapInto turns that into
        // column 0 when the pixel is addressed. The same holds for cy and H.
        const int cx = VX_truncToInt(float(w1) / 32767.0f * float(W));
        const int cy = VX_truncToInt(float(w2) / 32767.0f * float(H));
        // The sub-pixel part of the position, which shifts the disc inside its pixel so that small
        // stars do not all look alike.
        const float fx = float(w3) / 32767.0f, fy = float(w4) / 32767.0f;
        // The low 14 bits give a radius from 0.001 to just under 40 x size. The 0.001 keeps invR
        // finite when the size is 0.
        const float R = float(w6 & 16383) * (1.0f / 16384.0f) * size * 40.0f + 0.001f;
        const float t = float(w7 & 16383) / 16383.0f * 2.0f;
        // G rises from 0 to 1 and falls back as t runs from 0 to 2, while a and b swap at the
        // middle: the first half leans to blue, the second to red, and stars near t = 1 are white.
        // At t = 0 the samples are 26214, 39321 and 65535.
        const float G = t < 1.0f ? t : 2.0f - t, a = t < 1.0f ? 0.2f : 0.5f, b = t < 1.0f ? 0.5f : 0.2f;
        const float colour[3] = {std::min(((1.0f - G) * a + G) * 131070.0f, 65535.0f),
                                 std::min(((1.0f - G) * 0.3f + G) * 131070.0f, 65535.0f),
                                 std::min(((1.0f - G) * b + G) * 131070.0f, 65535.0f)};
        // With fx and fy between 0 and 1, the offsets inside the disc lie above -(R + 1) and below
        // R, so -ri to ri - 1 covers them.
        const int64_t ri = std::min<int64_t>(reach, std::max(0, VX_truncToInt(R + 1.0f)));
        const float invR = 1.0f / R;
        for (int64_t dy = -ri; dy < ri; ++dy) {
            // Stars that cross an edge continue on the opposite side, in rows as well as columns.
            uint16_t* row = pic + size_t(wrapInto(cy + dy, H)) * size_t(W) * 3;
            const float qy = (float(dy) + fy) * (float(dy) + fy);
            for (int64_t dx = -ri; dx < ri; ++dx) {
                const float q = (float(dx) + fx) * (float(dx) + fx) + qy;
                if (!(R * R > q))
                    continue;
                // The brightness is the cube of the distance from the rim, which makes a small
                // core with a soft edge: halfway out, only 0.125 is left.
                const float d = 1.0f - std::sqrt(q) * invR;
                const float v = d * d * d;
                // Keeping the larger value instead of the sum stops overlapping stars from burning
                // out and makes the result independent of their order.
                uint16_t* px = row + size_t(wrapInto(cx + dx, W)) * 3;
                for (int c = 0; c < 3; ++c)
                    px[c] = std::max(px[c], VX_effectsTo16(colour[c] * v));
            }
        }
    }
}

// ---------------------------------------------------------------- neon light

struct NeonRecord {
    VX_OverlayFrame frame;
    // One value per pixel, 0 to 32767 before the blur, held in the VX_UpdateBuffer buffer.
    int16_t* key = nullptr;
    float gamma = 1.0f, gain = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

NeonRecord NeonParamsV;

const NeonRecord& neon(const TaskFuncParams& tp) { return *static_cast<const NeonRecord*>(tp.paramsv); }

// Tone curve for the source under the glow. An exponent above 1 darkens the middle tones, so the
// neon stands out, and leaves black black.
void VX_pre2Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const float g = neon(tp).gamma;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = std::pow(float(i) * VX_UNIT16, g);
}

// The key of each pixel: how close its colour's direction is to the neon colour's.
void VX_pre1Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const NeonRecord& r = neon(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    const float3 n = VX_normalize(float3{r.colour[0] + 0.001f, r.colour[1] + 0.001f, r.colour[2] + 0.001f});
    for (int y = tp.y0; y < tp.y1; ++y) {
        const uint16_t* in = f.source + size_t(y) * size_t(f.width) * 3;
        int16_t* key = r.key + size_t(y) * size_t(f.width);
        for (int x = 0; x < f.width; ++x, in += 3) {
            const float3 s = VX_pixelIn(in);
            const float3 u = VX_normalize(float3{s.x + 0.001f, s.y + 0.001f, s.z + 0.001f});
            // The largest channel difference decides, so a single channel that is off is enough to
            // reject a colour.
            const float d = std::max(std::fabs(n.x - u.x), std::max(std::fabs(n.y - u.y), std::fabs(n.z - u.z)));
            // Differences above 0.6 give a key of 0, and the rest is stretched to 0..1 and raised
            // to the fourth power. A difference of 0.3 gives 0.5, then 0.0625, a key of about
            // 2047.
            const float t = (1.0f - d) - 0.4f;
            const float q = (t / 0.6f) * (t / 0.6f);
            // The cap keeps the value within int16_t, and the zero branch is needed because the
            // even power would turn negative t into a positive key.
            key[x] = t < 0.0f ? 0 : int16_t(std::min(32767.0f * (q * q), 32767.0f));
        }
    }
}

// Brings the blurred key back to 0..1 and applies the gain. It takes a pixel index, which is why
// callers divide the sample index px.i by 3.
inline float neonGlow(const NeonRecord& r, size_t pixel) { return float(r.key[pixel]) * (1.0f / 32767.0f) * r.gain; }

void VX_Task_calcPixelNeonLight(TaskFuncParams tp)
{
    const NeonRecord& r = neon(tp);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const float G = neonGlow(r, px.i / 3);
        // The glow takes the chosen neon colour, not the pixel's own, and is added to the darkened
        // source.
        return float3{std::min(1.0f, r.colour[0] * G + VX_temp_table[VX_unitIndex(s.x)]),
                      std::min(1.0f, r.colour[1] * G + VX_temp_table[VX_unitIndex(s.y)]),
                      std::min(1.0f, r.colour[2] * G + VX_temp_table[VX_unitIndex(s.z)])};
    });
}

void VX_Task_calcPixelNeonLightReduced(TaskFuncParams tp)
{
    const NeonRecord& r = neon(tp);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float G = neonGlow(r, px.i / 3);
        // The 16-bit samples index the table directly, without the way through float that the full
        // task takes.
        const uint16_t in[3] = {px.in[0], px.in[1], px.in[2]};
        for (int c = 0; c < 3; ++c)
            out[c] = VX_unitTo16(r.colour[c] * G + VX_temp_table[in[c]]);
    });
}

// ---------------------------------------------------------------- light painting

struct PaintRecord {
    VX_OverlayFrame frame;
    // Both pictures are owned by VX_calcPixelLightPaint and valid only while it runs. The light
    // picture first collects the blurred outlines and is then overwritten with the finished
    // pixels.
    uint16_t* edge = nullptr;
    uint16_t* light = nullptr;
    float threshold = 0.0f, factor = 0.0f;
    // Values for the blend pass: f moves the light between grey and over-saturated, k is its
    // strength and g the share of the source kept under it.
    float f = 0.0f, k = 0.0f, g = 0.0f;
};

PaintRecord PaintParamsV;

const PaintRecord& paint(const TaskFuncParams& tp) { return *static_cast<const PaintRecord*>(tp.paramsv); }

// The edge picture: the pixel's own colour weighted by its 1-3-1 gradient
// strength above the threshold.
void VX_TaskSobel_calcPixelLightPaint(TaskFuncParams tp)
{
    const PaintRecord& r = paint(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    const int W = f.width, H = f.height;
    // Mean of the three channels, scaled by VX_UNIT16, as the brightness the gradient is measured
    // on.
    auto m = [&](int x, int y) {
        const uint16_t* p = f.source + (size_t(y) * size_t(W) + size_t(x)) * 3;
        return float(int(p[0]) + int(p[1]) + int(p[2])) * VX_UNIT16 / 3.0f;
    };
    // Stretches the range from the threshold to 1 back to 0..1. The division needs t below 1,
    // which the entry point ensures.
    const float t = r.threshold, inv = 1.0f / (1.0f - t);
    for (int y = tp.y0; y < tp.y1; ++y) {
        // At the borders the nearest row or column is repeated, so the frame of the picture does
        // not show up as an outline.
        const int yu = std::max(0, y - 1), yd = std::min(H - 1, y + 1);
        for (int x = 0; x < W; ++x) {
            const int xl = std::max(0, x - 1), xr = std::min(W - 1, x + 1);
            const float ul = m(xl, yu), u = m(x, yu), ur = m(xr, yu);
            const float l = m(xl, y), rt = m(xr, y);
            const float dl = m(xl, yd), d = m(x, yd), dr = m(xr, yd);
            const float gx = ul + 3.0f * l + dl - ur - 3.0f * rt - dr;
            const float gy = ul + 3.0f * u + ur - dl - 3.0f * d - dr;
            // The weights on one side sum to 5, so a straight vertical step of 0.1 in brightness
            // has strength 0.5; with a threshold of 0.2 that becomes 0.375. Strong steps go well
            // past 1 and are capped on the next line.
            float e = (std::sqrt(gx * gx + gy * gy) - t) * inv;
            e = e > 0.0f ? std::min(e, 1.0f) : 0.0f;
            const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                r.edge[i + size_t(c)] = uint16_t(float(f.source[i + size_t(c)]) * e);
        }
    }
}

// Adds the current edge picture, scaled by the stage's factor, to what earlier stages left in the
// light picture. Tasks own separate rows, so the in-place sum needs no locking.
void VX_TaskAdd_calcPixelLightPaint(TaskFuncParams tp)
{
    const PaintRecord& r = paint(tp);
    const size_t row = size_t(r.frame.geo.px.width) * 3;
    for (size_t i = size_t(tp.y0) * row, end = size_t(tp.y1) * row; i < end; ++i)
        r.light[i] = VX_effectsTo16(float(r.light[i]) + float(r.edge[i]) * r.factor);
}

// Columns band, band + bands ... of the rows: the source, a share g of it kept
// under the light, the light coloured between grey and over-saturated.
void VX_TaskBlend_calcPixelLightPaint(TaskFuncParams tp)
{
    const PaintRecord& r = paint(tp);
    const VX_PixelFrame& f = r.frame.geo.px;
    const bool shapes = f.params->geometry_needed != 0;
    // At least 1, since a step of 0 would never leave the column loop.
    const int step = std::max(1, tp.bands);
    for (int y = tp.y0; y < tp.y1; ++y) {
        for (int x = tp.band; x < f.width; x += step) {
            const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 3;
            const float3 s = VX_pixelIn(f.source + i);
            const float3 l = VX_pixelIn(r.light + i);
            float L = 1.0f, M = 0.0f;
            if (shapes) {
                // The shapes' opacity at this pixel: 1 applies the effect in full, 0 leaves the
                // source.
                L = VX_calcGeometryMethodOpacity(x, y, f.width, f.height, f.geometryRow, f.params);
                if (L <= 0.0f) {
                    // The source must be written even where nothing is applied, because the whole
                    // light picture is later copied to the destination.
                    VX_pixelOut(r.light + i, s);
                    continue;
                }
                M = 1.0f - L;
            }
            // Grey level of the light weighted by f, to which light() adds the light's own colour
            // times 1 - f. For l = (0.6, 0.3, 0), f = 1 gives about 0.3 in all channels, f = 0
            // gives l itself, and f = -1 gives about (0.9, 0.3, -0.3), which is more saturated
            // than l.
            const float D = (l.x + l.y + l.z) * 0.3333f * r.f;
            auto light = [&](float sc, float lc) {
                return std::min(1.0f, sc * M + (sc * r.g + (lc * (1.0f - r.f) + D) * r.k) * L);
            };
            float3 v = VX_calcLayerMethodOpacity(f.layertype, s,
                                                 float3{light(s.x, l.x), light(s.y, l.y), light(s.z, l.z)}, f.layeropa);
            if (L < 1.0f)
                v = VX_calcGeometryMethodBlend(s, v, L);
            // Overwrites the light it has just read. This works because each pixel is visited by
            // one band only and no neighbour is needed.
            VX_pixelOut(r.light + i, v);
        }
    }
}

// Blocks of rows, each handed whole to every task, which take interleaved columns.
void runColumnBlend(int height)
{
    const int T = std::max(1, VX_idealThreadCount);
    const int bands = T * std::max(1, VX_idealThreadMultiplier);
    // Aims at blocks of about 64 rows per thread: 1080 rows with 8 threads give int(2.1) = 2
    // blocks of 540 rows. Low pictures still get one block.
    const int blocks = std::max(1, int(float(height) / float(T * 64)));
    for (int b = 1; b <= blocks; ++b) {
        TaskParams.y0 = std::min(height, int(float(b - 1) / float(blocks) * float(height)));
        // The last block ends at the height itself, so rounding in the float division cannot lose
        // the bottom rows.
        TaskParams.y1 = b == blocks ? height : std::min(height, int(float(b) / float(blocks) * float(height)));
        if (TaskParams.y1 <= TaskParams.y0)
            continue;
        TaskParams.bands = bands;
        for (int i = 0; i < bands; ++i) {
            TaskParams.band = i;
            C_AddTask(VX_TaskBlend_calcPixelLightPaint, TaskParams);
        }
        // The block must be finished before the next turn changes the row range. The last wait
        // also ensures that the caller copies a complete picture.
        C_WaitTasks();
    }
}

// ---------------------------------------------------------------- moon

struct MoonRecord {
    VX_OverlayFrame frame;
    uint16_t* layer = nullptr; // the moon rendered alone, black around it
    const uint8_t* tex = nullptr;
    int tw = 1, th = 1;
    int64_t cx = 0, cy = 0;
    float R = 1.0f; // body radius, or the glow's while the glow is drawn
    int64_t Rb = 1; // trunc(R + 1)
    // Light vector and its squared length, which must be updated together because moonShade
    // normalises with L2.
    float L[3] = {0.0f, 0.0f, 2.0f}, L2 = 4.0f;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float glow = 0.0f, phase = 0.0f; // gamma and the phase's glow weight P
    bool panorama = false;
    float strength = 0.0f;
};

MoonRecord MoonParamsV;

const MoonRecord& moon(const TaskFuncParams& tp) { return *static_cast<const MoonRecord*>(tp.paramsv); }

// Calls draw(layer pixel, dx, dy) for every pixel of the disc of radius r.R
// around the centre in rows [y0, y1) of the picture: columns outside the
// picture are cut, or wrapped once around the left and right edges in
// panorama mode (a column still outside after that is cut too).
template <class Draw> void moonRows(const MoonRecord& r, int y0, int y1, Draw&& draw)
{
    const VX_PixelFrame& f = r.frame.geo.px;
    const int64_t W = f.width;
    // Panorama mode admits one picture width on either side, which is just what the single wrap
    // below can bring back.
    const int64_t lo = r.panorama ? -W : 0, hi = r.panorama ? 2 * W : W;
    // Clipping the offsets beforehand keeps the column in range without a test per pixel. With W =
    // 100, cx = 90 and Rb = 20, dx stops at 9 (column 99) in a flat picture; in panorama mode it
    // runs to 19, and column 109 becomes 9.
    const int64_t dx0 = std::max(-r.Rb, lo - r.cx), dx1 = std::min(r.Rb, hi - r.cx);
    for (int y = y0; y < y1; ++y) {
        const int64_t dy = int64_t(y) - r.cy;
        uint16_t* row = r.layer + size_t(y) * size_t(W) * 3;
        for (int64_t dx = dx0; dx < dx1; ++dx) {
            int64_t x = r.cx + dx;
            if (x < 0)
                x += W;
            else if (x >= W)
                x -= W;
            draw(row + size_t(x) * 3, float(dx), float(dy));
        }
    }
}

// The lit share of a disc point at (ux, vy) with height z.
inline float moonShade(const MoonRecord& r, float ux, float vy, float z, float dot)
{
    // Cosine between the surface vector and the light, negated because callers pass a negative
    // dot, then darkened towards the rim by z, with 0.01 as a floor. The vector has to be
    // normalised here because z is the root of 1 - d, which does not give unit length. At the
    // centre of a full moon the result is 1.
    return -(dot / std::sqrt((ux * ux + vy * vy + z * z) * r.L2)) * z * 0.99f + 0.01f;
}

void VX_Task_calcPixelMoonBase(TaskFuncParams tp)
{
    const MoonRecord& r = moon(tp);
    const float invR = 1.0f / r.R, Rb = float(r.Rb);
    moonRows(r, tp.y0, tp.y1, [&](uint16_t* out, float dx, float dy) {
        const float d = std::sqrt(dx * dx + dy * dy) * invR;
        // Outside the disc 1 - d would be negative or zero, so this must come before the root.
        if (!(d < 1.0f))
            return;
        const float z = std::sqrt(1.0f - d), ux = invR * dx, vy = dy * invR;
        const float dot = r.L[0] * ux + r.L[1] * vy + r.L[2] * z;
        // The light vector points away from the light, so a positive or zero product is the dark
        // side; it stays black in the cleared layer.
        if (!(dot < 0.0f))
            return;
        const float shade = moonShade(r, ux, vy, z, dot);
        // Maps the offsets -Rb..Rb across the whole texture, so the centre of the disc reads the
        // middle of the picture.
        const VX_float3 t =
            VX_tex2D8intBilinear(r.tw, r.th, r.tex, VX_overlayPos(float(r.tw) * ((dx / Rb) * 0.5f + 0.5f)),
                                 VX_overlayPos(float(r.th) * ((dy / Rb) * 0.5f + 0.5f)));
        // Replaces the layer's samples, unlike the glow, which adds to them; the body therefore
        // has to be drawn first.
        out[0] = VX_effectsTo16(r.colour[0] * 65535.0f * t.r * shade);
        out[1] = VX_effectsTo16(r.colour[1] * 65535.0f * t.g * shade);
        out[2] = VX_effectsTo16(r.colour[2] * 65535.0f * t.b * shade);
    });
}

// Adds a halo that fades linearly to the glow radius. It follows the same lit-side test as the
// body, so a crescent glows on its bright side.
void VX_Task_calcPixelMoonGlow(TaskFuncParams tp)
{
    const MoonRecord& r = moon(tp);
    const float invR = 1.0f / r.R;
    moonRows(r, tp.y0, tp.y1, [&](uint16_t* out, float dx, float dy) {
        const float d = std::sqrt(dx * dx + dy * dy) * invR;
        if (!(d < 1.0f))
            return;
        const float e = 1.0f - d, z = std::sqrt(e), ux = dx * invR, vy = dy * invR;
        const float dot = ux * r.L[0] + vy * r.L[1] + r.L[2] * z;
        if (!(dot < 0.0f))
            return;
        const float k = e * r.phase * moonShade(r, ux, vy, z, dot);
        for (int c = 0; c < 3; ++c)
            out[c] =
                VX_effectsTo16(int64_t(out[c]) + int64_t(VX_truncToInt(r.colour[c] * 65535.0f * r.glow * 0.25f * k)));
    });
}

void VX_Task_calcPixelMoon(TaskFuncParams tp)
{
    const MoonRecord& r = moon(tp);
    const float a = r.strength;
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        const float3 m = VX_pixelIn(r.layer + px.i);
        // Works out to s + m x a, the layer added at the given strength: s = 0.3, m = 0.5 and a =
        // 0.5 give 0.55. Where the layer is black the source is unchanged.
        return float3{std::min(1.0f, (m.x + s.x) * a + s.x * (1.0f - a)),
                      std::min(1.0f, (m.y + s.y) * a + s.y * (1.0f - a)),
                      std::min(1.0f, (m.z + s.z) * a + s.z * (1.0f - a))};
    });
}

void VX_Task_calcPixelMoonReduced(TaskFuncParams tp)
{
    const MoonRecord& r = moon(tp);
    // Strength in 14-bit fixed point, 16384 being 1. At 0.5, a source of 20000 and a layer of
    // 10000 give 25000, the same sum as the full task.
    const int64_t a = VX_truncToInt(r.strength * 16384.0f);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const uint16_t* m = r.layer + px.i;
        const int64_t s[3] = {px.in[0], px.in[1], px.in[2]};
        for (int c = 0; c < 3; ++c)
            out[c] = VX_effectsTo16(((16384 - a) * s[c] + (int64_t(m[c]) + s[c]) * a) >> 14);
    });
}

// Draws the disc of radius R over the rows it reaches.
void drawMoonDisc(MoonRecord& r, float R, VX_TaskFunc task)
{
    const int H = r.frame.geo.px.height;
    // The tasks read the radius from the shared record, so it must be set before the dispatch.
    r.R = R;
    r.Rb = VX_truncToInt(R + 1.0f);
    const int64_t y0 = std::max<int64_t>(0, r.cy - r.Rb), y1 = std::min<int64_t>(H, r.cy + r.Rb);
    // The disc lies wholly above or below the picture, so there is nothing to draw.
    if (y1 <= y0)
        return;
    TaskParams = VX_PixelFrameTask(r.frame.geo.px.params, &MoonParamsV);
    VX_DispatchRect(task, TaskParams, int(y0), int(y1),
                    std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier));
}

// Cadence for the preparing passes; light painting reports its progress itself between them.
constexpr VX_FrameCadence kSilent{0, false};

} // namespace

int VX_calcPixelStars(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                      unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    StarsRecord& r = StarsParamsV;
    // Clears what the previous run left, including pointers into buffers that may no longer be
    // valid.
    r = StarsRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelStars", 5, VX_OVERLAY_UNTEXTURED, width, height, source, destination,
                         params, false, status))
        return status;
    const int W = int(width), H = int(height);
    // The star picture holds 16-bit RGB whatever byte count the caller passes.
    auto* pic = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(W) * uint64_t(H) * 6));
    if (!pic)
        return VX_OUTOFMEMORY;
    const auto& p = params->p;
    VX_OverlayPrepareShapes(r.frame);
    r.exponent = 1.0f + 46.0f * p[2][0];
    // The table is built from r.exponent, so it has to follow that assignment and precede the main
    // run.
    VX_OverlayRunTable(VX_TaskPre1_calcPixelStars, TaskParams, &StarsParamsV, params);
    r.horizon = p[3][1];
    const float E = float(H) * r.horizon;
    // Clears just the rows that can be read: with 1000 rows and a horizon of 0.4001, E is 400.1
    // and 401 rows are cleared. Wrapped stars may also fall into lower rows holding old data, but
    // both tasks use the source there.
    const int starRows = std::max(1, E >= float(H) ? H : E > 0.0f ? std::min(H, int(std::ceil(E))) : 0);
    std::memset(pic, 0, size_t(starRows) * size_t(W) * 6);
    // Density and size set the star count and each star's reach: a preset
    // is held to the range of their sliders (0 to 1), so a few hostile values
    // cannot make the drawing grow with the square of the picture.
    const auto slider = [](float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; };
    // The preview scale shrinks the stars but not their number, so a preview keeps the look of the
    // full picture.
    drawStars(pic, W, H, slider(p[0][0]), slider(p[1][0]) * slider(params->previewscalingfactor));
    r.stars = pic;
    r.sky[0] = p[4][2], r.sky[1] = p[4][3], r.sky[2] = p[4][4];
    VX_OverlayRun(r.frame, TaskParams, &StarsParamsV, VX_Task_calcPixelStars, VX_Task_calcPixelStarsReduced,
                  VX_OVERLAY_EVERY_8TH);
    return VX_SUCCESS;
}

int VX_calcPixelNeonLight(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    NeonRecord& r = NeonParamsV;
    r = NeonRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelNeonLight", 4, VX_OVERLAY_UNTEXTURED, width, height, source, destination,
                         params, false, status))
        return status;
    const int W = int(width), H = int(height);
    r.key = static_cast<int16_t*>(VX_UpdateBuffer(uint64_t(W) * uint64_t(H) * 6));
    if (!r.key)
        return VX_OUTOFMEMORY;
    const auto& p = params->p;
    VX_OverlayPrepareShapes(r.frame);
    // The square gives fine control near zero: a slider of 0.5 gives an exponent of 3.5, a slider
    // of 1 gives 11.
    r.gamma = 1.0f + p[2][0] * p[2][0] * 10.0f;
    VX_OverlayRunTable(VX_pre2Task_calcPixelNeonLight, TaskParams, &NeonParamsV, params);
    r.colour[0] = p[3][2], r.colour[1] = p[3][3], r.colour[2] = p[3][4];
    TaskParams = VX_PixelFrameTask(params, &NeonParamsV);
    // The key must be complete for the whole picture before the blur, which reads across row and
    // block borders.
    VX_PixelFrameRunBlocks(VX_pre1Task_calcPixelNeonLight, TaskParams, H,
                           std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier), kSilent);
    // The radius follows the longer side, so the glow looks alike at other sizes: 4000 pixels and
    // a slider of 0.5 give 143.
    const float rho = float(std::max(W, H)) * (0.1f * p[1][0] + 0.025f) * 0.48f - 1.0f;
    const float radius = rho > 2.0f ? rho : 2.0f; // NaN too
    if (VX_UI_GetPanoramaMode() != 0) {
        // The glow wraps around the picture edges.
        std::unique_ptr<VX_Params> P(new (std::nothrow) VX_Params{});
        // If the parameter block cannot be had, the run goes on with the key unblurred.
        if (P) {
            P->p[0][0] = radius;
            P->p[1][0] = 2.0f;
            VX_BlurSignedShortBufferNoClip(W, H, r.key, r.key, 2, 2, P.get());
        }
    } else {
        VX_MT_BlurSignedShortBufferKernelSize(VX_truncToInt(radius), 2, W, H, r.key, r.key, 2, 2);
    }
    // At a slider of 0.2 the gain is 1, so a full key adds exactly the neon colour.
    r.gain = 5.0f * p[0][0];
    VX_OverlayRun(r.frame, TaskParams, &NeonParamsV, VX_Task_calcPixelNeonLight, VX_Task_calcPixelNeonLightReduced,
                  VX_OVERLAY_EVERY_8TH);
    return VX_SUCCESS;
}

int VX_calcPixelLightPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    PaintRecord& r = PaintParamsV;
    r = PaintRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelLightPaint", 5, VX_OVERLAY_UNTEXTURED, width, height, source,
                         destination, params, false, status))
        return status;
    const int W = int(width), H = int(height);
    const size_t pixels = size_t(W) * size_t(H);
    // Both pictures are released on any return, so the pointers placed in the record below end
    // with this call.
    const auto edge = VX_overlayPicture(pixels), light = VX_overlayPicture(pixels);
    if (!edge || !light)
        return VX_OUTOFMEMORY;
    r.edge = edge.get();
    r.light = light.get();
    const auto& p = params->p;
    const float ps = params->previewscalingfactor;
    VX_OverlayPrepareShapes(r.frame);
    // A threshold of 1 or more would divide by zero: it is kept just below.
    r.threshold = std::min(0.95f * p[1][0], 0.999f);
    const int stripes = std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier);
    TaskParams = VX_PixelFrameTask(params, &PaintParamsV);
    VX_PixelFrameRunBlocks(VX_TaskSobel_calcPixelLightPaint, TaskParams, H, stripes, kSilent);
    VX_overlayProgress(0.25f);
    // The stages add to the light picture, so it has to start from black.
    std::memset(r.light, 0, pixels * 6);
    // Far beyond the slider the stages are held to a hundred.
    const int n = std::min(VX_truncToInt(1.0f + 9.0f * p[3][0]), 100);
    const float scale = std::pow(ps, 0.85f);
    // Each stage adds the edges and then blurs them further for the next one, which builds a sharp
    // core inside ever wider halos.
    for (int j = 0; j < n; ++j) {
        // Later, wider stages count for less: ten stages run from 0.30 down to 0.21 and sum to
        // 2.55 before scaling.
        r.factor = (float(j) * -0.01f + 0.3f) * scale;
        TaskParams = VX_PixelFrameTask(params, &PaintParamsV);
        VX_PixelFrameRunBlocks(VX_TaskAdd_calcPixelLightPaint, TaskParams, H, stripes, kSilent);
        // After the last stage nobody reads the edge picture again, so that blur is left out.
        if (j < n - 1)
            VX_MT_BlurUnsignedShort3BufferKernelSize(std::max(0, VX_truncToInt(30.0f * ps)), 2, W, H, r.edge, r.edge, 6,
                                                     6);
        VX_overlayProgress(0.25f + 0.5f * float(j + 1) / float(n));
    }
    r.k = p[0][0] * 6.0f * (1.0f - 0.3f * ps);
    // Slider 0 gives 1 (grey light), 0.5 gives 0 (its own colour) and 1 gives -1 (over-saturated).
    r.f = (1.0f - p[2][0]) * 2.0f - 1.0f;
    r.g = p[4][0];
    TaskParams = VX_PixelFrameTask(params, &PaintParamsV);
    runColumnBlend(H);
    VX_overlayProgress(1.0f);
    // Until here the passes read the source and write to their own pictures, so source and
    // destination may be the same memory.
    std::memcpy(destination, r.light, pixels * 6);
    return VX_SUCCESS;
}

int VX_calcPixelMoon(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                     unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    MoonRecord& r = MoonParamsV;
    r = MoonRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayBegin(r.frame, "VX_calcPixelMoon", 6, 1, width, height, source, destination, params, false, status))
        return status;
    const int W = int(width), H = int(height);
    // The layer holds 16-bit RGB whatever byte count the caller passes.
    r.layer = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(W) * uint64_t(H) * 6));
    if (!r.layer)
        return VX_OUTOFMEMORY;
    const auto& p = params->p;
    VX_OverlayPrepareShapes(r.frame);
    // The disc passes skip pixels outside the disc or on the dark side, and the final pass adds
    // the layer everywhere, so it must start black.
    std::memset(r.layer, 0, size_t(W) * size_t(H) * 6);
    r.tex = VX_overlayTexture8(r.frame);
    r.tw = r.frame.texture.width;
    r.th = r.frame.texture.height;
    r.cx = VX_truncToInt(float(W) * p[5][0]);
    r.cy = VX_truncToInt(float(H) * p[5][1]);
    r.panorama = VX_UI_GetPanoramaMode() != 0;
    // Half the shorter side times the slider, plus 1 so that slider 0 still leaves a radius: 1000
    // pixels and 0.5 give 251.
    const float R = float(std::min(W, H)) * p[0][0] * 0.5f + 1.0f;
    const float alpha = 2.0f * float(M_PI) * p[1][0];
    // The slider runs through a full lunar cycle: 0 gives (0, 0, 2), where no point is lit; 0.25
    // lights roughly the left half; 0.5 gives (0, 0, -2), the full moon. The small y part tilts
    // the border between light and dark.
    r.L[0] = 2.0f * std::sin(alpha), r.L[1] = -0.4f * std::sin(alpha), r.L[2] = 2.0f * std::cos(alpha);
    r.L2 = r.L[0] * r.L[0] + r.L[1] * r.L[1] + r.L[2] * r.L[2];
    const float c = 2.0f * p[3][0];
    // Two joined ramps tint the moon from white through yellow (255, 240, 96) to orange-red (255,
    // 96, 32). They meet at c = 1, so there is no jump; a slider of 0.25 gives green 247.5 and
    // blue 175.5.
    if (c < 1.0f) {
        r.colour[0] = (c * 255.0f + (1.0f - c) * 255.0f) / 255.0f;
        r.colour[1] = (c * 240.0f + (1.0f - c) * 255.0f) / 255.0f;
        r.colour[2] = (c * 96.0f + (1.0f - c) * 255.0f) / 255.0f;
    } else {
        const float d = c - 1.0f;
        r.colour[0] = ((1.0f - d) * 255.0f + d * 255.0f) / 255.0f;
        r.colour[1] = ((1.0f - d) * 240.0f + d * 96.0f) / 255.0f;
        r.colour[2] = ((1.0f - d) * 96.0f + d * 32.0f) / 255.0f;
    }
    drawMoonDisc(r, R, VX_Task_calcPixelMoonBase);
    r.glow = 3.0f * p[4][0];
    // The halo is strongest at full moon, 1.5, drops to 0.75 at the quarters and vanishes at new
    // moon.
    r.phase = (1.0f - 2.0f * std::fabs(p[1][0] - 0.5f)) * 1.5f;
    // Starts from the local body radius, as r.R is replaced for the glow: a slider of 0.5 gives
    // r.glow = 1.5 and a halo of four body radii.
    drawMoonDisc(r, (2.0f * r.glow + 1.0f) * R, VX_Task_calcPixelMoonGlow);
    r.strength = p[2][0];
    VX_OverlayRun(r.frame, TaskParams, &MoonParamsV, VX_Task_calcPixelMoon, VX_Task_calcPixelMoonReduced,
                  VX_OVERLAY_EVERY_8TH);
    return VX_SUCCESS;
}

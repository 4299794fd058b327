// Palette, dither, hue and pop-art effects: colours changed pixel by pixel or
// block by block. The block palette and the error diffusion walk the picture
// in order on the calling thread; the hue effects run in row stripes.
#include "VX_calc_paint.h"

#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "colour/VX_calc_colour.h"
#include "geometry/VX_geo_frame.h"
#include "kernel/VX_kerneltable.h"
#include "tone/VX_effects_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// The 16-colour palette, 8-bit components.
constexpr int kPalette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                                 {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                                 {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                                 {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

// A block is b rows high and 2b columns wide, so this limit allows blocks of up to 10 rows by 20
// columns.
constexpr int kMaxBlock = 10;
constexpr int kMaxTiles = 10;

// Settings the stripes share. The entry points fill the effect's own fields, then runHue adds the
// frame and the luminance weights before the first task starts. There is one static record for
// both effects, so a run has to end before the next one fills it.
struct HueRecord {
    VX_GeoFrame frame;
    float lumr, lumg, lumb;
    float hueOffset; // degrees
    float satOffset; // 2 p - 1
    float hueSpread; // psycho: degrees per unit of luminance; pop-art: s
    float step;      // pop-art: posterisation step c
    int tiles;       // pop-art: n
};

TaskFuncParams TaskParams;
HueRecord TaskParamsV;

const HueRecord& rec(const TaskFuncParams& tp) { return *static_cast<const HueRecord*>(tp.paramsv); }

// Maps a fraction of this effect's work onto the part of the progress range the caller has
// assigned to it.
void progress(float fraction) { C_AddMessage(category, progressstart + progressdelta * fraction); }

// A hue in degrees brought into 0..360; not-finite values give 0.
inline float wrapHue(float h)
{
    // The test comes first because fmod of an infinite value gives NaN, which would pass through
    // the sign test below.
    if (!std::isfinite(h))
        return 0.0f;
    // fmod keeps the sign of its argument: -390 becomes -30 here, and adding 360 then gives 330.
    h = std::fmod(h, 360.0f);
    return h < 0.0f ? h + 360.0f : h;
}

// The colour at a new hue and shifted saturation, its value kept within 0..1.
inline float3 turned(const HueRecord& r, float3 c, float hueShift)
{
    // The hue is in degrees here and becomes a sector of 60 degrees for the way back, so a hue of
    // 90 is passed as 1.5. Saturation is held at 0.001 or more, even when satOffset is -1.
    const float3 hsv = VX_colourToHSV(c);
    const float hue = wrapHue(hsv.x + hueShift);
    const float s = std::clamp(hsv.y + r.satOffset, 0.001f, 1.0f);
    return VX_colourFromHueSector(hue / 60.0f, s, std::clamp(hsv.z, 0.0f, 1.0f), c);
}

inline float lum(const HueRecord& r, float3 c) { return r.lumr * c.x + r.lumg * c.y + r.lumb * c.z; }

// Single-pixel blend of the block palette and the dither: layer method,
// opacity, then the region opacity `o`.
inline float3 blendPixel(const VX_PixelFrame& f, float3 s, float3 e, float o)
{
    // The order matters: the layer method and its opacity work on source and effect first, and the
    // region opacity then mixes that result with the source again. With o at 1 the second step is
    // skipped.
    float3 c = VX_calcLayerMethodOpacity(f.layertype, s, e, f.layeropa);
    if (o < 1.0f)
        c = VX_calcGeometryMethodBlend(s, c, o);
    return c;
}

inline float regionOpacity(const VX_PixelFrame& f, int x, int y)
{
    // Without shapes every pixel counts as fully inside, and geometryRow is not passed on.
    return f.params->geometry_needed != 0
               ? VX_calcGeometryMethodOpacity(x, y, f.width, f.height, f.geometryRow, f.params)
               : 1.0f;
}

// ---------------------------------------------------------------- psycho

float3 psycho(const HueRecord& r, float3 c)
{
    // The hue turns with the distance of the luminance from middle grey. With a hueSpread of 360
    // and no offset, Y = 0.75 turns the hue by 90 degrees and Y = 0.5 leaves it where it is.
    const float Y = lum(r, c);
    const float3 t = turned(r, c, (Y - 0.5f) * r.hueSpread + r.hueOffset);
    // The table turns luminance into the effect's weight: 0 keeps the pixel's colour, 1 gives the
    // turned colour in full.
    const float w = VX_temp2_table[VX_geoWrapIndex(Y * 65535.0f)];
    return {c.x * (1.0f - w) + t.x * w, c.y * (1.0f - w) + t.y * w, c.z * (1.0f - w) + t.z * w};
}

void VX_TaskPre1_calcPixelPsycho(TaskFuncParams tp)
{
    // For this pass y0 and y1 are table entries, not picture rows. The table has to be complete
    // before a pixel stripe starts, since psycho reads it at arbitrary luminances.
    VX_effectsCurveTable(tp.params, 3, VX_temp2_table, tp.y0, tp.y1);
}

void VX_Task_calcPixelPsycho(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef&) { return psycho(r, s); });
}

// Floats like the full task, without the blending.
void VX_Task_calcPixelPsychoReduced(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, psycho(r, VX_pixelIn(px.in)));
    });
}

// ---------------------------------------------------------------- pop-art

// Luminance e brought down to its step of size c.
void VX_TaskPre1_calcPixelPopart(TaskFuncParams tp)
{
    const float c = rec(tp).step;
    // Entries hold a factor for the colour, not a luminance. For e = 0.6 and c = 0.25 the step
    // below is 0.5, so the factor is 0.5 / 0.6 x 0.99 + 0.005 = 0.83. Luminances below one step
    // get just 0.005, nearly black. Entry 0 is set directly because e is the divisor.
    for (int k = tp.y0; k < tp.y1; ++k) {
        const float e = float(k) * VX_UNIT16;
        VX_temp_table[k] = k == 0 ? 0.0f : (e - std::fmod(e, c)) / e * 0.99f + 0.005f;
    }
}

float3 popart(const HueRecord& r, int x, int y)
{
    const VX_PixelFrame& f = r.frame.px;
    const int n = r.tiles;
    int tx = 0, ty = 0;
    // Counts the tile borders at or before the pixel, in whole numbers so that no rounding shifts
    // a border. With width 900, n = 3 and x = 300, k = 1 gives 900 <= 900 and counts, k = 2 gives
    // 1800 and does not, so tx is 1. Values of k from n upwards cannot count for a pixel inside
    // the picture, which keeps tx and ty below n.
    for (int k = 1; k < kMaxTiles; ++k) {
        tx += int64_t(k) * f.width <= int64_t(x) * n;
        ty += int64_t(k) * f.height <= int64_t(y) * n;
    }
    const int tile = tx + n * ty;
    // Each tile shows the whole picture at 1/n of its size: the position is multiplied by n and
    // brought back by whole widths and heights. A position equal to the width stays there and is
    // left to the sampler.
    int64_t u = int64_t(x) * n, v = int64_t(y) * n;
    while (u > f.width)
        u -= f.width;
    while (v > f.height)
        v -= f.height;
    const VX_float3 sample = VX_tex2D16intBilinearSeemless(f.width, f.height, f.source, float(u), float(v));
    const float3 c{sample.r, sample.g, sample.b};
    // The hue steps evenly from tile to tile. For n = 2, hueSpread 1 and no offset, tiles 0 to 3
    // are turned by -144, -72, 0 and 72 degrees.
    const float shift = (0.8f * r.hueSpread * float(tile) / float(n * n) - 0.4f) * 360.0f + r.hueOffset;
    const float3 t = turned(r, c, shift);
    // The posterisation factor is looked up with the luminance of the sampled colour before its
    // hue is turned.
    const float k = VX_temp_table[VX_geoWrapIndex(lum(r, c) * 65535.0f)];
    return {std::min(t.x * k, 1.0f), std::min(t.y * k, 1.0f), std::min(t.z * k, 1.0f)};
}

void VX_Task_calcPixelPopart(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    // The pixel's own colour is ignored: popart reads the source at another place. The source must
    // therefore stay unchanged until all stripes are done.
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return popart(r, px.x, px.y); });
}

void VX_Task_calcPixelPopartReduced(TaskFuncParams tp)
{
    const HueRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1,
                             [&](const VX_PixelRef& px, uint16_t* out) { VX_pixelOut(out, popart(r, px.x, px.y)); });
}

// The hue effects' shared run: scratch output, table pre-pass, stripes, copy.
int runHue(const char* kernel, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           VX_Params* params, VX_TaskFunc pre, VX_TaskFunc full, VX_TaskFunc reduced)
{
    HueRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, kernel, width, height, source, destination, params, 6, status))
        return status;
    // The fields for hue, saturation, tiles and step are already set by the caller and must not be
    // cleared here.
    r.lumr = params->lumr, r.lumg = params->lumg, r.lumb = params->lumb;
    VX_GeoPrepareShapes(r.frame);
    TaskParams = VX_PixelFrameTask(params, &TaskParamsV);
    // The table pass runs before the stripes because they look up their weights or factors in the
    // table it fills.
    VX_PixelFrameRunTable(pre, TaskParams);
    VX_GeoRun(r.frame, TaskParams, &TaskParamsV, full, reduced, VX_GEO_EVERY_8TH);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

} // namespace

int VX_calcPixelC64(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // 0 means go on, 1 means there is nothing to do and counts as success, and other values are
    // returned as the error.
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0)
        return check == 1 ? VX_SUCCESS : check;
    VX_PixelFrame f;
    VX_PixelFrameBegin(f, "VX_calcPixelC64", int(width), int(height), source, destination, params);
    VX_PixelFramePrepareShapes(f);
    float3 colour[16];
    // Components are scaled by 256, so white becomes 65280 rather than 65535. The unblended path
    // below uses the same scale, which keeps both paths at the same colours.
    for (int i = 0; i < 16; ++i)
        colour[i] = {float(kPalette[i][0] * 256) * VX_UNIT16, float(kPalette[i][1] * 256) * VX_UNIT16,
                     float(kPalette[i][2] * 256) * VX_UNIT16};
    // The added 0.05 keeps the top setting from being truncated to 9: p = 1 gives 10.05 and so 10,
    // p = 0.5 gives 5.55 and so 5.
    const int b = std::clamp(VX_truncToInt(9.0f * params->p[0][0] + 1.0f + 0.05f), 1, kMaxBlock);
    const int W = int(width), H = int(height), bw = 2 * b;
    for (int y0 = 0; y0 < H; y0 += b) {
        const int y1 = std::min(H, y0 + b);
        for (int x0 = 0; x0 < W; x0 += bw) {
            const int x1 = std::min(W, x0 + bw);
            // A block is summed completely before any of its pixels is written, so source and
            // destination may be the same buffer.
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const uint16_t* s = source + (size_t(y) * size_t(W) + size_t(x0)) * 3;
                for (int x = x0; x < x1; ++x, s += 3)
                    sum[0] += s[0], sum[1] += s[1], sum[2] += s[2];
            }
            // Blocks at the right and bottom edges are cut off, so the count comes from their real
            // size. With W = 50 and b = 10 the third block has 10 columns instead of 20 and a
            // count of 100.
            const int64_t count = int64_t(y1 - y0) * (x1 - x0);
            int mean[3];
            for (int c = 0; c < 3; ++c)
                mean[c] = int(sum[c] / count) >> 8;
            // The start value lies above the largest possible distance, 3 x 255 x 255 = 195075, so
            // an entry is always chosen. Of equally near colours the one with the lower index
            // wins.
            int best = 0, nearest = 134217727;
            for (int i = 0; i < 16; ++i) {
                const int dr = mean[0] - kPalette[i][0], dg = mean[1] - kPalette[i][1], db = mean[2] - kPalette[i][2];
                const int d = dr * dr + dg * dg + db * db;
                if (d < nearest)
                    nearest = d, best = i;
            }
            for (int y = y0; y < y1; ++y) {
                const size_t row = size_t(y) * size_t(W);
                for (int x = x0; x < x1; ++x) {
                    const uint16_t* s = source + (row + size_t(x)) * 3;
                    uint16_t* d = destination + (row + size_t(x)) * 3;
                    if (!f.full) {
                        for (int c = 0; c < 3; ++c)
                            d[c] = uint16_t(kPalette[best][c] * 256);
                        continue;
                    }
                    const float3 sc = VX_pixelIn(s);
                    const float o = regionOpacity(f, x, y);
                    // Pixels outside the region are written too, because a separate destination
                    // does not hold their source colour yet.
                    VX_pixelOut(d, o <= 0.0f ? sc : blendPixel(f, sc, colour[best], o));
                }
            }
        }
        if (y1 % 1024 == 0)
            progress(float(y1) / float(H));
    }
    return VX_SUCCESS;
}

int VX_calcPixelDitherFS(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    const int check = VX_PixelFrameCheckArgs(width, height, source, destination, params);
    if (check != 0)
        return check == 1 ? VX_SUCCESS : check;
    const int W = int(width), H = int(height);
    const size_t values = size_t(width) * size_t(height) * 3;
    uint16_t* carry = static_cast<uint16_t*>(VX_UpdateBuffer(uint64_t(values) * 2));
    if (!carry)
        return VX_OUTOFMEMORY;
    // The filter works on the destination; a caller with separate buffers gets the source dithered.
    if (source != destination)
        std::memcpy(destination, source, values * 2);
    VX_PixelFrame f;
    VX_PixelFrameBegin(f, "VX_calcPixelDitherFS", W, H, destination, destination, params);
    VX_PixelFramePrepareShapes(f);
    // carry collects the picture plus the errors passed on, while destination keeps the input
    // value of each pixel until that pixel's turn.
    std::memcpy(carry, destination, values * 2);

    // L is the number of steps per channel: p = 0 gives 65535, p = 0.5 about 77 and p = 1 gives
    // 32. A negative p makes pow return NaN, which the next line turns into 65535.
    float L = (1.0f - std::pow(params->p[0][0], 0.001f)) * 65503.0f + 32.0f;
    L = std::isnan(L) ? 65535.0f : std::clamp(L, 32.0f, 65535.0f);
    const float invL = 1.0f / L;
    const bool shapes = params->geometry_needed != 0;
    for (int y = 0; y < H; ++y) {
        const bool lastRow = y == H - 1;
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t(y) * size_t(W) + size_t(x)) * 3;
            uint16_t* d = destination + i;
            const float o = shapes ? VX_calcGeometryMethodOpacity(x, y, W, H, f.geometryRow, params) : 1.0f;
            // A pixel outside the region keeps its value, and the error it has received so far is
            // not passed on.
            if (o <= 0.0f)
                continue;
            float3 q;
            float* qc[3] = {&q.x, &q.y, &q.z};
            for (int c = 0; c < 3; ++c) {
                const float v = float(carry[i + size_t(c)]) * VX_UNIT16;
                *qc[c] = float(VX_truncToInt(L * v)) * invL;
                // The error in units of 1/512. Truncation puts the step at or below v, so the
                // error is not negative except through rounding, which max removes. With L = 32, v
                // = 0.51 gives the step 0.5 and E = 5.
                const int E = std::max(0, VX_truncToInt((v - *qc[c]) * 512.0f));
                if (E == 0)
                    continue;
                // The share is taken from the neighbour's own input value: for 32768, weight 7 and
                // E = 8 it is 32768 x 56 / 2048 = 896, and a black neighbour gets nothing. The
                // four weights add up to 16. Every target comes later in the walk, so
                // destination[j] is still unchanged input.
                auto spread = [&](int dx, int dy, int weight) {
                    const size_t j = i + (size_t(dy) * size_t(W) + size_t(dx)) * 3 + size_t(c);
                    const int add = (int(destination[j]) * weight * E) >> 11;
                    carry[j] = uint16_t(std::min(65535, int(carry[j]) + add));
                };
                // Shares that would fall outside the picture are dropped. Without these tests j
                // would land in another row or past the end of the buffer.
                if (x < W - 1)
                    spread(1, 0, 7);
                if (!lastRow) {
                    if (x > 0)
                        spread(-1, 1, 3);
                    spread(0, 1, 5);
                    if (x < W - 1)
                        spread(1, 1, 1);
                }
            }
            VX_pixelOut(d, blendPixel(f, VX_pixelIn(d), q, o));
        }
        if (y % 1024 == 0)
            progress(0.7f + 0.3f * float(y) / float(H));
    }
    return VX_SUCCESS;
}

int VX_calcPixelPsycho(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // The settings are read before runHue checks its arguments, so a null pointer has to be caught
    // here.
    if (!params)
        return VX_ZEROPOINTER;
    HueRecord& r = TaskParamsV;
    r.hueOffset = 360.0f * (params->p[0][0] - 0.5f);
    r.satOffset = 2.0f * params->p[1][0] - 1.0f;
    // At p = 1 this is 3600, ten full turns of the hue between black and white.
    r.hueSpread = 10.0f * params->p[2][0] * 360.0f;
    return runHue("VX_calcPixelPsycho", width, height, source, destination, params, VX_TaskPre1_calcPixelPsycho,
                  VX_Task_calcPixelPsycho, VX_Task_calcPixelPsychoReduced);
}

int VX_calcPixelPopart(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    HueRecord& r = TaskParamsV;
    r.tiles = std::clamp(VX_truncToInt(9.01f * params->p[0][0] + 1.0f), 1, kMaxTiles);
    r.hueOffset = 360.0f * (params->p[1][0] - 0.5f);
    r.satOffset = 2.0f * params->p[2][0] - 1.0f;
    r.hueSpread = 1.0f + 10.0f * params->p[3][0];
    // The step runs from 0.5 at p = 0 down to 0.005 at p = 1, so the table pass does not divide by
    // a step of zero within that range.
    r.step = (0.5f - 0.5f * params->p[4][0]) * 0.99f + 0.005f;
    return runHue("VX_calcPixelPopart", width, height, source, destination, params, VX_TaskPre1_calcPixelPopart,
                  VX_Task_calcPixelPopart, VX_Task_calcPixelPopartReduced);
}

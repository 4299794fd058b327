// Cube cells and structured glass: two filters that lay a texture of the
// texture library over the picture.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"

#include "VX_buffers.h"
#include "VX_tables.h"
#include "geometry/VX_geo_frame.h"
#include "image/VX_spline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

constexpr int kCubeSlot = 3;
constexpr int kGlassSlot = 2;
constexpr int kSpriteRows = 64;              // rows between two cube sprites
constexpr float kTexelGain = 2.2888533e-05f; // 1.5 / 65535: a full texel brightens by half

struct CubeRecord {
    VX_GeoFrame frame;
    const uint16_t* cubes; // the cube picture, 16-bit RGB
};

TaskFuncParams CubeParams;
CubeRecord CubeParamsV;

const CubeRecord& cubeRec(const TaskFuncParams& tp) { return *static_cast<const CubeRecord*>(tp.paramsv); }

// Blend curve over the brightness from row 3.
void VX_TaskPre1_calcPixelCubify(TaskFuncParams tp)
{
    // Row 3 holds six curve points as x, y pairs, while the spline call takes the six x values
    // first and then the six y values, hence the even indices before the odd ones.
    const float* q = tp.params->p[3];
    VX_cubicSplineTable(tp.y0, tp.y1, VX_temp_table, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3], q[5], q[7], q[9],
                        q[11]);
}

// Source and cube picture mixed by the curve at the source's brightness; channels 0..1, not clamped.
inline float3 cubeBlend(const CubeRecord& r, const VX_PixelRef& px)
{
    const uint16_t* s = px.in;
    const uint16_t* c = r.cubes + px.i;
    // The factor lies just under one third, so three channels of 65535 give about 65534 and the
    // index stays inside the table.
    const float mean = (float(s[0]) + float(s[1]) + float(s[2])) * 0.33333f;
    const float b = VX_temp_table[size_t(int64_t(mean) & 0xFFFF)];
    // b = 0 keeps the source and b = 1 takes the cube picture alone. Where no cube was drawn that
    // picture is 0, so a high b darkens the pixel towards black.
    auto channel = [b](uint16_t sc, uint16_t cc) { return (float(sc) * (1.0f - b) + float(cc) * b) * VX_UNIT16; };
    return {channel(s[0], c[0]), channel(s[1], c[1]), channel(s[2], c[2])};
}

void VX_Task_calcPixelCubify(TaskFuncParams tp)
{
    const CubeRecord& r = cubeRec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        const float3 e = cubeBlend(r, px);
        return float3{std::min(e.x, 1.0f), std::min(e.y, 1.0f), std::min(e.z, 1.0f)};
    });
}

void VX_Task_calcPixelCubifyReduced(TaskFuncParams tp)
{
    const CubeRecord& r = cubeRec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1,
                             [&](const VX_PixelRef& px, uint16_t* out) { VX_geoOut(out, cubeBlend(r, px)); });
}

// The cube sprite as read: texels outside the texture are outside the cube.
struct Sprite {
    const uint16_t* texels;
    int tw, th;
    int firstRow; // texture row of the sprite's top
    const uint16_t* at(int col, int row) const
    {
        const int ty = firstRow + row;
        if (col < 0 || col >= tw || ty < 0 || ty >= th)
            return nullptr;
        const uint16_t* t = texels + (size_t(ty) * size_t(tw) + size_t(col)) * 3;
        // A texel whose red value is 0 counts as a hole, whatever its green and blue hold. Callers
        // test only the pointer, so holes and positions outside the texture are treated alike.
        return t[0] ? t : nullptr;
    }
};

// One cube with its top-left corner at (left, top) and side 2o, clipped to the picture.
void drawCube(const VX_PixelFrame& f, uint16_t* cubes, const Sprite& sprite, int left, int top, int side, float own)
{
    // left and top may be negative because the grid starts outside the picture. Clipping first
    // keeps the indices into source and cubes valid, while x - left and y - top still count from
    // the sprite's own corner.
    const int x0 = std::max(0, left), x1 = std::min(f.width, left + side);
    const int y0 = std::max(0, top), y1 = std::min(f.height, top + side);
    if (x0 >= x1 || y0 >= y1)
        return;
    uint64_t sum[3] = {0, 0, 0}, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (sprite.at(x - left, y - top)) {
                const uint16_t* s = f.source + (size_t(y) * size_t(f.width) + size_t(x)) * 3;
                sum[0] += s[0], sum[1] += s[1], sum[2] += s[2];
                ++count;
            }
    if (!count)
        return; // nothing of the sprite falls inside the picture
    // Only pixels under the sprite and inside the picture were summed, so a cube cut by the border
    // takes the mean of its visible part. The division is in integers and drops the fraction.
    const float mean[3] = {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint16_t* t = sprite.at(x - left, y - top);
            if (!t)
                continue;
            const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 3;
            for (int c = 0; c < 3; ++c) {
                // own = 1 shades each pixel's own colour, own = 0 paints the whole cube in its
                // mean colour. A texel of 43690 gives a factor of about 1 and 65535 gives 1.5, so
                // a bright pixel can pass 65535 and must be capped before the cast.
                const float v = (float(f.source[i + c]) * own + (1.0f - own) * mean[c]) * (float(t[c]) * kTexelGain);
                cubes[i + c] = v > 65535.0f ? 65535 : uint16_t(v);
            }
        }
}

// The staggered cube grid, row by row from the top, each row from the left.
void drawCubes(const VX_PixelFrame& f, uint16_t* cubes, const Sprite& sprite, int o, int m, float own)
{
    // Rows lie m pixels closer than a cube is high, so a later row overwrites the lower edge of
    // the one before: o = 3 and m = 1 put cubes 6 high every 5 pixels. The loop ends only because
    // the pitch is positive, which o >= 2m + 1 ensures.
    const int pitch = 2 * o - m;
    const int64_t w = f.width, h = f.height;
    for (int64_t k = 0;; ++k) {
        const int64_t yk = -2 * int64_t(o) + k * pitch;
        if (yk >= h + 2 * o)
            break;
        // Odd rows shift right by half a cube, like brickwork.
        const int64_t G = (k & 1) ? o : 0;
        for (int64_t j = 0;; ++j) {
            const int64_t xc = G - 2 * int64_t(o) + j * 2 * o;
            drawCube(f, cubes, sprite, int(xc - o), int(yk - o), 2 * o, own);
            if (xc >= w + G)
                break;
        }
    }
}

// ---------------------------------------------------------------- glass

struct GlassRecord {
    VX_GeoFrame frame;
    const uint16_t* texture;
    int tw, th;
    // Texture texels per picture pixel in x and y.
    float Kx, Ky;
    float d, shadeWeight;
    float lx, ly, lightNorm; // lightNorm = lx^2 + ly^2 + 1
};

TaskFuncParams GlassParams;
GlassRecord GlassParamsV;

const GlassRecord& glassRec(const TaskFuncParams& tp) { return *static_cast<const GlassRecord*>(tp.paramsv); }

// The picture seen through the glass at (x, y), channels 0..1, not clamped.
inline float3 glass(const GlassRecord& r, int x, int y)
{
    const VX_PixelFrame& f = r.frame.px;
    const float w = float(f.width), h = float(f.height);
    // The texture is centred on the picture, so the left and upper halves give negative
    // coordinates. With th = 512 and a scale of 2.6, ty runs from about -666 to 666.
    const float ty = float(y) * r.Ky - 0.5f * h * r.Ky;
    const float tx = float(x) * r.Kx - 0.5f * w * r.Kx;
    const VX_float3 t = VX_tex2D16intBilinearSeemless(r.tw, r.th, r.texture, tx, ty);
    // Red and blue serve as slopes in x and y: 0.5 is level, 0 gives 2 and 1 gives -2.
    const float nx = -(4.0f * t.r - 2.0f), ny = -(4.0f * t.b - 2.0f);
    const float q = r.lx * nx + r.ly * ny + 1.0f;
    // The cosine between the normal (nx, ny, 1) and the light (lx, ly, 1), less 0.5; faces turned
    // away stay at -0.5. A level spot with lx = ly = 0 gives 1 - 0.5 = 0.5.
    const float shade = q > 0.0f ? q / std::sqrt((nx * nx + ny * ny + 1.0f) * r.lightNorm) - 0.5f : -0.5f;
    // The shift reaches at most 2.5 % of the picture's side: at width 1000, d = 1 and t.r = 1 it
    // is 50 * 0.5 = 25 pixels.
    const VX_float3 c = VX_tex2D16intBilinear(f.width, f.height, f.source, float(x) + w * 0.05f * r.d * (t.r - 0.5f),
                                              float(y) + r.d * (h * 0.05f) * (t.b - 0.5f));
    const float k = r.shadeWeight * shade + 1.0f;
    return {c.r * k, c.g * k, c.b * k};
}

void VX_Task_calcPixelGlasStruct(TaskFuncParams tp)
{
    const GlassRecord& r = glassRec(tp);
    VX_PixelFrameFullRows(r.frame.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return glass(r, px.x, px.y); });
}

void VX_Task_calcPixelGlasStructReduced(TaskFuncParams tp)
{
    const GlassRecord& r = glassRec(tp);
    VX_PixelFrameReducedRows(r.frame.px, tp.y0, tp.y1,
                             [&](const VX_PixelRef& px, uint16_t* out) { VX_geoOut(out, glass(r, px.x, px.y)); });
}

} // namespace

// Draws the complete cube picture into a buffer first, then lets the row tasks blend it with the
// source. The curve table and the cube picture must both be finished before VX_GeoRun, as
// cubeBlend reads them for each pixel.
int VX_calcPixelCubify(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                       unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    CubeRecord& r = CubeParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelCubify", width, height, source, destination, params, 0, status))
        return status;
    const auto* texels = static_cast<const uint16_t*>(VX_UI_GetTexturePointer(kCubeSlot));
    const int tw = VX_UI_GetTextureSizeX(kCubeSlot), th = VX_UI_GetTextureSizeY(kCubeSlot);
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    // Three 16-bit channels make 6 bytes per pixel. The size is worked out in 64 bits and compared
    // with SIZE_MAX, so a narrower size_t cannot cut it short in the memset below.
    auto* cubes = bytes <= uint64_t(SIZE_MAX) ? static_cast<uint16_t*>(VX_UpdateBuffer(bytes)) : nullptr;
    if (!texels || tw <= 0 || th <= 0 || !cubes)
        return VX_OUTOFMEMORY;
    r.cubes = cubes;

    const int m = int(VX_paintUnit(params->p[0][0]) * 7.0f + 1.0f);
    const float own = VX_paintUnit(params->p[1][0]);
    // o is half the cube's side and grows with m: 3 to 11 for m = 1, 17 to 25 for m = 8. The side
    // is thus at most 50, which fits the 64 rows reserved for each sprite.
    const int o = int(VX_paintUnit(params->p[2][0]) * 8.0f + 0.05f) + 2 * m + 1;

    VX_GeoPrepareShapes(r.frame);
    VX_PixelFrameRunTable(VX_TaskPre1_calcPixelCubify, CubeParams = VX_PixelFrameTask(params, &r));
    // drawCube writes only where the sprite has texels, so the gaps need a defined value
    // beforehand.
    std::memset(cubes, 0, size_t(bytes));
    drawCubes(r.frame.px, cubes, Sprite{texels, tw, th, kSpriteRows * (m - 1)}, o, m, own);
    VX_GeoRun(r.frame, CubeParams, &r, VX_Task_calcPixelCubify, VX_Task_calcPixelCubifyReduced, VX_GEO_EVERY_8TH);
    return VX_SUCCESS;
}

int VX_calcPixelGlasStruct(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    GlassRecord& r = GlassParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(r.frame, "VX_calcPixelGlasStruct", width, height, source, destination, params, 6, status))
        return status;
    r.texture = static_cast<const uint16_t*>(VX_UI_GetTexturePointer(kGlassSlot));
    r.tw = VX_UI_GetTextureSizeX(kGlassSlot);
    r.th = VX_UI_GetTextureSizeY(kGlassSlot);
    if (!r.texture || r.tw <= 0 || r.th <= 0)
        return VX_OUTOFMEMORY;

    // s is how many times the texture repeats across each side, from 0.1 to 2.6. Both sides use
    // the same count, so the pattern stretches with the picture's proportions.
    const float s = VX_paintUnit(params->p[0][0]) * 2.5f + 0.1f;
    r.Kx = float(r.tw) * (s / float(width));
    r.Ky = float(r.th) * (s / float(height));
    r.d = VX_paintUnit(params->p[1][0]);
    // The square lets the shading fade faster than the shift: d = 0.5 halves the shift but leaves
    // a quarter of the shading. At d = 0 both vanish.
    r.shadeWeight = r.d * r.d;
    r.lx = VX_paintUnit(params->p[2][0]) - 0.5f;
    r.ly = VX_paintUnit(params->p[2][1]) - 0.5f;
    r.lightNorm = r.lx * r.lx + r.ly * r.ly + 1.0f;

    VX_GeoPrepareShapes(r.frame);
    VX_GeoRun(r.frame, GlassParams, &r, VX_Task_calcPixelGlasStruct, VX_Task_calcPixelGlasStructReduced,
              VX_GEO_EVERY_4TH);
    VX_GeoFinish(r.frame);
    return VX_SUCCESS;
}

// Texture structures: cloth, crack, linen, paper, metal, stone, wave and
// puzzle. A small texture from the texture table is tiled or stretched over
// the picture and read as a relief (one channel as height, or red and blue as
// slopes); the picture is shifted under it and shaded by it.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"

#include "VX_tables.h"
#include "image/VX_rotate.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace
{

// One run's settings. A driver resets and fills the record, then the row tasks read it through
// paramsv while they run, so it must not change until the run is over.
struct StructureRecord {
    VX_OverlayFrame frame;
    // Interleaved RGB, three bytes per texel. The stone driver sets it to null once it has made
    // its 16-bit copy.
    const uint8_t* tex8 = nullptr;
    // Borrowed from a buffer that the stone driver owns, and valid only while that driver runs.
    const uint16_t* tex16 = nullptr; // stone: the turned 16-bit copy
    int tw = 1, th = 1;
    // How densely the texture repeats: at 2 each tile is half as large as at 1.
    float scale = 1.0f;
    float strength = 0.0f; // d, or k of metal and wave
    float shift = 0.0f;    // e, or D of metal and wave
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float light[2] = {0.0f, 0.0f};
    float position[2] = {0.0f, 0.0f}; // stone
    float bright = 1.8f;              // relief brightening: 1.8, stone 2.5
    float hardness = 0.0f;            // puzzle
};

TaskFuncParams TaskParams;
// One record serves all the kernels in this file, so one run has to end before the next begins.
StructureRecord TaskParamsV;

const StructureRecord& rec(const TaskFuncParams& tp) { return *static_cast<const StructureRecord*>(tp.paramsv); }

inline int W(const StructureRecord& r) { return r.frame.geo.px.width; }
inline int H(const StructureRecord& r) { return r.frame.geo.px.height; }
inline const uint16_t* src(const StructureRecord& r) { return r.frame.geo.px.source; }

// Centred square tiles: one tile covers min(W, H) / s picture pixels (2 min / s for stone).
struct Tiling {
    // Texels per picture pixel (kx, ky) and the texture position of the picture centre (ox, oy).
    float kx, ky, ox, oy;
    Tiling(const StructureRecord& r, float tiles)
    {
        // Both axes divide by the same length, which keeps a tile square in the picture even when
        // the texture is not. For 3000 x 2000 pixels, a 512-texel texture, scale 1 and tiles 1, m
        // is 2000 and kx is 0.256.
        const float m = std::min(float(W(r)), float(H(r))) * tiles;
        kx = float(r.tw) * r.scale / m;
        ky = float(r.th) * r.scale / m;
        // Puts texture position 0 at the picture centre. In the same example ox is 384, so u runs
        // from -384 to 384, one and a half tiles. Positions left of and above the centre are
        // negative, so the texture has to be read with a wrapping sampler.
        ox = 0.5f * float(W(r)) * kx;
        oy = 0.5f * float(H(r)) * ky;
    }
    float u(int x) const { return float(x) * kx - ox; }
    float v(int y) const { return float(y) * ky - oy; }
};

// ---------------------------------------------------------------- cloth, crack, linen, stone

// The relief t shifts the picture by (2t - 1) x e and brightens it by b.
inline float3 relief(const StructureRecord& r, int x, int y, float t)
{
    // Mid height 0.5 leaves the pixel in place. The shift is diagonal: with e = 20 and t = 0.75
    // delta is 10, and the picture is read at (x - 10, y + 10).
    const float delta = (2.0f * t - 1.0f) * r.shift;
    const VX_float3 S =
        VX_tex2D16intBilinear(W(r), H(r), src(r), VX_overlayPos(float(x) - delta), VX_overlayPos(float(y) + delta));
    // Strength 0 gives b = 1, though the shift still applies. At full strength b runs from 0 at t
    // = 0 to r.bright at t = 1, and is neutral at t = 1 / 1.8, about 0.56. The result can exceed 1
    // and is not limited here.
    const float b = r.bright * t * r.strength + (1.0f - r.strength);
    return {S.r * b, S.g * b, S.b * b};
}

// The green channel at the tiled position is the height that relief() expects in 0..1.
inline float clothHeight(const StructureRecord& r, const Tiling& tl, int x, int y)
{
    return VX_tex2D8intBilinearSeemlessG(r.tw, r.th, r.tex8, tl.u(x), tl.v(y));
}

void VX_Task_calcPixelStructureCloth(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 1.0f);
    // The pixel's own colour is left unused because relief() reads the picture again at the
    // shifted position.
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        return relief(r, px.x, px.y, clothHeight(r, tl, px.x, px.y));
    });
}

// Same colours as the full task, but written directly as 16-bit values. VX_OverlayRun is given
// both tasks, so a change to the arithmetic must reach both; that is why they share relief() and
// clothHeight().
void VX_Task_calcPixelStructureClothReduced(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 1.0f);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 f = relief(r, px.x, px.y, clothHeight(r, tl, px.x, px.y));
        out[0] = VX_overlayUnitTo16(f.x);
        out[1] = VX_overlayUnitTo16(f.y);
        out[2] = VX_overlayUnitTo16(f.z);
    });
}

// Crack and linen are cloth on their own slots.
void VX_Task_calcPixelStructureCrack(TaskFuncParams tp) { VX_Task_calcPixelStructureCloth(tp); }
// The STRUCTURE macro forms task names from the kernel name, so each kernel needs a full and a
// reduced task of its own name, even if they just forward.
void VX_Task_calcPixelStructureCrackReduced(TaskFuncParams tp) { VX_Task_calcPixelStructureClothReduced(tp); }
void VX_Task_calcPixelStructureLinen(TaskFuncParams tp) { VX_Task_calcPixelStructureCloth(tp); }
void VX_Task_calcPixelStructureLinenReduced(TaskFuncParams tp) { VX_Task_calcPixelStructureClothReduced(tp); }

// Tiles of twice the size, moved by the position sliders by up to half a tile.
inline float stoneHeight(const StructureRecord& r, const Tiling& tl, int x, int y)
{
    // The position is -0.5..0.5 for sliders in 0..1, and one tile is tw texels. At 0.5 the texture
    // position drops by tw / 2, which moves the pattern right by half a tile.
    const float u = float(x) * tl.kx - (tl.ox + float(r.tw) * r.position[0]);
    const float v = float(y) * tl.ky - (tl.oy + float(r.th) * r.position[1]);
    return VX_tex2D16intBilinearSeemlessG(r.tw, r.th, r.tex16, u, v);
}

void VX_Task_calcPixelStructureStone(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    // Must stay 2 in both stone tasks, or the full and reduced results would show tiles of
    // different size.
    const Tiling tl(r, 2.0f);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3, const VX_PixelRef& px) {
        return relief(r, px.x, px.y, stoneHeight(r, tl, px.x, px.y));
    });
}

void VX_Task_calcPixelStructureStoneReduced(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 2.0f);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 f = relief(r, px.x, px.y, stoneHeight(r, tl, px.x, px.y));
        out[0] = VX_overlayUnitTo16(f.x);
        out[1] = VX_overlayUnitTo16(f.y);
        out[2] = VX_overlayUnitTo16(f.z);
    });
}

// ---------------------------------------------------------------- paper

struct PaperWeights {
    // Brightness factor per channel, taken from the tint and already multiplied by the strength.
    float w[3];
    explicit PaperWeights(const StructureRecord& r)
    {
        // The floor of 0.001 keeps M above zero for a black tint, which then gives equal weights
        // just as white does.
        float c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = VX_max(0.001f, r.tint[i]);
        // Dividing by the largest channel drops the tint's brightness and keeps its ratios. Tint
        // (1, 0.5, 0) gives weights of 1.5, 1.0 and about 0.5 times the strength.
        const float M = VX_max(VX_max(c[0], c[1]), c[2]);
        for (int i = 0; i < 3; ++i)
            w[i] = (c[i] / M + 0.5f) * r.strength;
    }
};

inline float3 paper(const StructureRecord& r, const Tiling& tl, const PaperWeights& pw, int x, int y)
{
    // Red and blue move the picture along x and y independently, with 0.5 as no movement, while
    // green sets the brightness.
    const VX_float3 t = VX_tex2D8intBilinearSeemless(r.tw, r.th, r.tex8, tl.u(x), tl.v(y));
    const VX_float3 S =
        VX_tex2D16intBilinear(W(r), H(r), src(r), VX_overlayPos(float(x) + (2.0f * t.r - 1.0f) * r.shift),
                              VX_overlayPos(float(y) - (2.0f * t.b - 1.0f) * r.shift));
    // The unshaded share of the picture. With a white tint, strength 0.5 and green at 1, the
    // factor is 0.75 + 0.5 = 1.25; at strength 0 it is 1.
    const float keep = 1.0f - r.strength;
    return {S.r * (pw.w[0] * t.g + keep), S.g * (pw.w[1] * t.g + keep), S.b * (pw.w[2] * t.g + keep)};
}

void VX_Task_calcPixelStructurePaper(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 1.0f);
    // Built once per band of rows, since the weights are the same for all its pixels.
    const PaperWeights pw(r);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return paper(r, tl, pw, px.x, px.y); });
}

void VX_Task_calcPixelStructurePaperReduced(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 1.0f);
    const PaperWeights pw(r);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, paper(r, tl, pw, px.x, px.y));
    });
}

// ---------------------------------------------------------------- metal and wave

// Per-band constants of the lit slopes.
struct Lighting {
    // The light is the vector (lx, ly, 1) and L2 its squared length. The strength must not be
    // negative, because a and b are its square roots.
    float a, b, lx, ly, L2, Dk;
    explicit Lighting(const StructureRecord& r)
    {
        const float k = r.strength;
        // Undoes the 0.4 that the metal and wave drivers multiply into the strength, so a is 1
        // when their strength slider is at 1.
        a = std::sqrt(k / 0.4f);
        b = std::sqrt(k);
        lx = r.light[0];
        ly = r.light[1];
        L2 = 1.0f + lx * lx + ly * ly;
        // Pixels of shift per unit of slope. Slopes reach 8, so the largest shift is 8 x Dk along
        // each axis.
        Dk = r.shift * k;
    }
    // The picture S lifted towards white where the height g is high, then lit.
    float3 shade(const StructureRecord& r, VX_float3 S, float nx, float ny, float g) const
    {
        // Dot product of the light with the surface normal (nx, ny, 1). A slope turned away from
        // the light gives zero or less and keeps light at 0; without the test, squaring the cosine
        // would light it as well.
        const float dot = lx * nx + ly * ny + 1.0f;
        float light = 0.0f;
        if (dot > 0.0f) {
            const float c = dot / std::sqrt((nx * nx + ny * ny + 1.0f) * L2);
            light = c * c;
        }
        // Flat ground under a centred light with k = 0.4 and g = 0 gives 1 + 0 + 0.6 = 1.6. With k
        // = 0 both a and b are 0, so the picture passes unchanged.
        const float sh = a * light + r.strength * g + (1.0f - r.strength);
        // Mixes towards white for g above 0. For g below 0 the mix runs the other way, and dark
        // colours can fall below 0.
        const float gb = g * b;
        return {((1.0f - gb) * S.r + gb) * sh, ((1.0f - gb) * S.g + gb) * sh, ((1.0f - gb) * S.b + gb) * sh};
    }
};

inline float3 metal(const StructureRecord& r, const Tiling& tl, const Lighting& l, int x, int y)
{
    const VX_float3 t = VX_tex2D8intBilinearSeemless(r.tw, r.th, r.tex8, tl.u(x), tl.v(y));
    // Maps channel values 0..1 to slopes 8..-8, with 0.5 as flat. Red 0.75 gives nx = -4.
    const float nx = -(16.0f * t.r - 8.0f), ny = -(16.0f * t.b - 8.0f);
    // With Dk = 6.4 a slope nx of -4 reads the picture 25.6 pixels to the right, and the same ny
    // reads it 25.6 pixels higher.
    const VX_float3 S = VX_tex2D16intBilinear(W(r), H(r), src(r), VX_overlayPos(float(x) - l.Dk * nx),
                                              VX_overlayPos(float(y) + l.Dk * ny));
    return l.shade(r, S, nx, ny, 2.0f * t.g - 1.0f);
}

void VX_Task_calcPixelStructureMetal(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 1.0f);
    const Lighting l(r);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return metal(r, tl, l, px.x, px.y); });
}

void VX_Task_calcPixelStructureMetalReduced(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Tiling tl(r, 1.0f);
    const Lighting l(r);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        VX_pixelOut(out, metal(r, tl, l, px.x, px.y));
    });
}

// One texture stretched over the picture; the height comes from the shifted picture.
inline float3 wave(const StructureRecord& r, const Lighting& l, int x, int y)
{
    // Each axis is scaled by its own picture side, so the texture fits exactly once and takes on
    // the picture's proportions. r.scale plays no part.
    const VX_float3 t = VX_tex2D8intBilinearSeemless(r.tw, r.th, r.tex8, float(x) * float(r.tw) / float(W(r)),
                                                     float(y) * float(r.th) / float(H(r)));
    const float nx = -(16.0f * t.r - 8.0f), ny = -(16.0f * t.b - 8.0f);
    const VX_float3 S = VX_tex2D16intBilinear(W(r), H(r), src(r), VX_overlayPos(float(x) - l.Dk * nx),
                                              VX_overlayPos(float(y) + l.Dk * ny));
    // The mean of the three channels mapped to -1..1: white areas count as high and black ones as
    // low. It needs S, so the shifted picture has to be read first.
    const float g = 2.0f * (0.33333f * (S.r + S.g + S.b)) - 1.0f;
    return l.shade(r, S, nx, ny, g);
}

void VX_Task_calcPixelStructureWave(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Lighting l(r);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1,
                          [&](float3, const VX_PixelRef& px) { return wave(r, l, px.x, px.y); });
}

void VX_Task_calcPixelStructureWaveReduced(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    const Lighting l(r);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float3 f = wave(r, l, px.x, px.y);
        out[0] = VX_overlayUnitTo16(f.x);
        out[1] = VX_overlayUnitTo16(f.y);
        out[2] = VX_overlayUnitTo16(f.z);
    });
}

// ---------------------------------------------------------------- puzzle

void VX_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams tp)
{
    // Here y0 and y1 are table indices, not picture rows. Hardness 0 makes every entry 1.2; at
    // hardness 1 the exponent is 4, and a cosine of 0.9 gives about 0.79.
    const float e = 4.0f * rec(tp).hardness;
    for (int i = tp.y0; i < tp.y1; ++i)
        VX_temp_table[i] = 1.2f * std::pow(float(i) * VX_UNIT16, e);
}

// Table index of the cosine between the light and the piece's normal.
inline size_t puzzleIndex(const StructureRecord& r, int x, int y)
{
    // The texture repeats r.scale times along each side, starting at the top left corner. Unlike
    // Tiling, this neither centres the pattern nor keeps its tiles square.
    const float u = float(x) * float(r.tw) * r.scale / float(W(r));
    const float v = float(y) * float(r.th) * r.scale / float(H(r));
    const VX_float3 t = VX_tex2D8intBilinearSeemless(r.tw, r.th, r.tex8, u, v);
    const float nx = t.r - 0.5f, ny = t.b - 0.5f;
    const float lx = r.light[0], ly = r.light[1];
    // The light is (lx, ly, 1) and the normal (nx, ny, 2), hence the 4 in the length below. With
    // all four slopes within -0.5..0.5 the dot product is at least 1.5, so no test for a surface
    // facing away is needed. Flat texture under a centred light gives a cosine of 1.
    const float dot = lx * nx + ly * ny + 2.0f;
    return VX_unitIndex(dot / std::sqrt((nx * nx + ny * ny + 4.0f) * (1.0f + lx * lx + ly * ly)));
}

void VX_Task_calcPixelStructurePuzzle(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    VX_PixelFrameFullRows(r.frame.geo.px, tp.y0, tp.y1, [&](float3 s, const VX_PixelRef& px) {
        // Puzzle shades the pixel's own colour without shifting the picture. The table must be
        // complete before this task starts.
        const float f = VX_temp_table[puzzleIndex(r, px.x, px.y)];
        return float3{s.x * f, s.y * f, s.z * f};
    });
}

void VX_Task_calcPixelStructurePuzzleReduced(TaskFuncParams tp)
{
    const StructureRecord& r = rec(tp);
    VX_PixelFrameReducedRows(r.frame.geo.px, tp.y0, tp.y1, [&](const VX_PixelRef& px, uint16_t* out) {
        const float f = VX_temp_table[puzzleIndex(r, px.x, px.y)];
        // Works on the 16-bit scale throughout. A product can pass 65535, as 60000 x 1.2 = 72000
        // does, so it goes through VX_overlayTo16 and not a plain cast.
        const uint16_t in[3] = {px.in[0], px.in[1], px.in[2]};
        for (int c = 0; c < 3; ++c)
            out[c] = VX_overlayTo16(float(in[c]) * f);
    });
}

// ---------------------------------------------------------------- drivers

struct Structure {
    // What tells one kernel from another: its name, its range of texture slots, the parameter row
    // with the layer values, and its two tasks.
    const char* kernel;
    int base, n, layerRow;
    VX_TaskFunc full, reduced;
};

// Starts a run: texture, scratch and the frame's values. False: return `status`.
bool begin(StructureRecord& r, const Structure& s, unsigned width, unsigned height, unsigned short* source,
           unsigned short* destination, VX_Params* params, int& status)
{
    // Clears what the previous run left, such as light, tint or brightening that this kernel may
    // not set itself.
    r = StructureRecord{};
    // Null params are not read here but give the untextured slot. Drivers read params only after
    // begin() has returned true.
    const int slot = params ? VX_overlaySlot(s.base, s.n, params->p[0][0]) : VX_OVERLAY_UNTEXTURED;
    if (!VX_OverlayBegin(r.frame, s.kernel, s.layerRow, slot, width, height, source, destination, params, true, status))
        return false;
    r.tex8 = VX_overlayTexture8(r.frame);
    r.tw = r.frame.texture.width;
    r.th = r.frame.texture.height;
    return true;
}

// The region shapes must be ready before the rows run, and the frame is closed after them. The
// drivers set all their values in the record before calling this.
int finish(StructureRecord& r, const Structure& s)
{
    VX_OverlayPrepareShapes(r.frame);
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, s.full, s.reduced);
    VX_OverlayFinish(r.frame);
    return VX_SUCCESS;
}

// The argument order follows the fields of Structure. Name must match a pair of tasks called
// VX_Task_calcPixel<Name> and the same with Reduced.
#define STRUCTURE(Name, base, n, layer)                                                                                \
    Structure { "VX_calcPixel" #Name, base, n, layer, VX_Task_calcPixel##Name, VX_Task_calcPixel##Name##Reduced }

int cloth(const Structure& s, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
          VX_Params* params)
{
    StructureRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!begin(r, s, width, height, source, destination, params, status))
        return status;
    const auto& p = params->p;
    // Slider 0 to 1 gives 1 to 6 tiles along the shorter side; 0.5 gives 3.5.
    r.scale = 1.0f + 5.0f * p[1][0];
    r.strength = p[2][0];
    // The shift is in pixels, so it is multiplied by the preview scale to follow the size of the
    // picture being computed.
    r.shift = 20.0f * p[3][0] * params->previewscalingfactor;
    return finish(r, s);
}

// The stone buffers come from malloc, so unique_ptr must release them with free and not with
// delete.
template <class T> struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};

} // namespace

int VX_calcPixelStructureCloth(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // The temporary Structure lives until the whole return expression is done, so the reference
    // stays valid throughout cloth().
    return cloth(STRUCTURE(StructureCloth, 4, 6, 4), width, height, source, destination, params);
}

int VX_calcPixelStructureCrack(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return cloth(STRUCTURE(StructureCrack, 11, 6, 4), width, height, source, destination, params);
}

int VX_calcPixelStructureLinen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return cloth(STRUCTURE(StructureLinen, 46, 6, 4), width, height, source, destination, params);
}

int VX_calcPixelStructurePaper(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Structure s = STRUCTURE(StructurePaper, 18, 6, 4);
    StructureRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!begin(r, s, width, height, source, destination, params, status))
        return status;
    const auto& p = params->p;
    r.scale = 1.0f + 5.0f * p[1][0];
    r.strength = p[2][0];
    // Uses the same slider as the strength, so shift and shading vanish together at 0.
    r.shift = 30.0f * p[2][0] * params->previewscalingfactor;
    // The tint sits in columns 2 to 4 of its parameter row.
    for (int c = 0; c < 3; ++c)
        r.tint[c] = p[3][2 + c];
    return finish(r, s);
}

int VX_calcPixelStructureMetal(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Structure s = STRUCTURE(StructureMetal, 25, 6, 5);
    StructureRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!begin(r, s, width, height, source, destination, params, status))
        return status;
    const auto& p = params->p;
    r.scale = 1.0f + 1.5f * p[1][0];
    // Lighting divides by this same 0.4, so the two must change together.
    r.strength = 0.4f * p[2][0];
    r.shift = 16.0f * p[3][0] * params->previewscalingfactor;
    // Centres the light control: 0.5 puts the light straight above, and 0 and 1 tilt it to
    // opposite sides.
    r.light[0] = p[4][0] - 0.5f;
    r.light[1] = p[4][1] - 0.5f;
    return finish(r, s);
}

int VX_calcPixelStructureWave(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Structure s = STRUCTURE(StructureWave, 400, 3, 4);
    StructureRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!begin(r, s, width, height, source, destination, params, status))
        return status;
    const auto& p = params->p;
    r.strength = 0.4f * p[1][0];
    // With both sliders at 1 and a preview scale of 1, Dk is 102.4, so the steepest slopes move
    // the picture by about 819 pixels.
    r.shift = 256.0f * p[2][0] * params->previewscalingfactor;
    r.light[0] = p[3][0] - 0.5f;
    r.light[1] = p[3][1] - 0.5f;
    return finish(r, s);
}

int VX_calcPixelStructurePuzzle(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Structure s = STRUCTURE(StructurePuzzle, 33, 6, 4);
    StructureRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!begin(r, s, width, height, source, destination, params, status))
        return status;
    const auto& p = params->p;
    // One to four repeats along each picture side.
    r.scale = 1.0f + 3.0f * p[1][0];
    r.hardness = p[2][0];
    r.light[0] = p[3][0] - 0.5f;
    r.light[1] = p[3][1] - 0.5f;
    // The steps of finish() are written out here because the table has to be filled from
    // r.hardness before the pixel tasks read it.
    VX_OverlayPrepareShapes(r.frame);
    VX_OverlayRunTable(VX_TaskPre1_calcPixelStructurePuzzle, TaskParams, &TaskParamsV, params);
    VX_OverlayRun(r.frame, TaskParams, &TaskParamsV, s.full, s.reduced);
    VX_OverlayFinish(r.frame);
    return VX_SUCCESS;
}

int VX_calcPixelStructureStone(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    static const Structure s = STRUCTURE(StructureStone, 200, 27, 6);
    StructureRecord& r = TaskParamsV;
    int status = VX_SUCCESS;
    if (!begin(r, s, width, height, source, destination, params, status))
        return status;
    // The texture as 16-bit RGB and its turned copy, for this run only.
    const size_t texels = size_t(r.tw) * size_t(r.th) * 3;
    // The count already includes the three channels, so times 2 gives bytes. A failed malloc
    // returns null, which becomes an error code below.
    std::unique_ptr<uint16_t, FreeDeleter<uint16_t>> copy(static_cast<uint16_t*>(std::malloc(texels * 2)));
    std::unique_ptr<uint16_t, FreeDeleter<uint16_t>> turned(static_cast<uint16_t*>(std::malloc(texels * 2)));
    if (!copy || !turned)
        return VX_OUTOFMEMORY;
    // Widens to the 16-bit scale: 255 becomes 65280, slightly short of 65535.
    for (size_t i = 0; i < texels; ++i)
        copy.get()[i] = uint16_t(r.tex8[i] * 256);
    const auto& p = params->p;
    // Turns copy into turned, with slider 0 to 1 mapped to an angle argument of 0.5 to 1. On
    // failure the driver leaves before any pixel task has run.
    if (VX_UI_RotateBuffer(r.tw, r.th, copy.get(), turned.get(), 1, 0.5f + 0.5f * p[4][0], 0.5f, 0.0f, 0.5f, 0.5f) !=
        VX_SUCCESS)
        return VX_OUTOFMEMORY;
    r.tex8 = nullptr;
    // The tasks read this buffer directly, so turned must stay alive until finish() has returned.
    r.tex16 = turned.get();
    r.scale = 1.0f + 3.0f * p[1][0];
    r.strength = p[2][0];
    r.shift = 20.0f * p[3][0] * params->previewscalingfactor;
    // Moves the neutral height to 1 / 2.5 = 0.4; greater heights brighten the picture.
    r.bright = 2.5f;
    r.position[0] = p[5][0] - 0.5f;
    r.position[1] = p[5][1] - 0.5f;
    const int result = finish(r, s);
    // The record outlives this call but the buffer does not, so the pointer is cleared before
    // turned is freed.
    r.tex16 = nullptr;
    return result;
}

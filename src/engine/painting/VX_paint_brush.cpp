// Brush painting and watercolour: the picture repainted in passes from
// coarse to fine with brush stamps cut from textures of the texture library,
// each stamp in the mean colour of the picture under it. The stroke layout
// comes from the seeded generator, so equal settings give equal strokes.
#include "VX_calc_paint.h"
#include "VX_paint_controls.h"
#include "VX_paint_effect.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"
#include "mask/VX_calc_mask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{

// Each run restarts the generator here, so the strokes depend only on the settings and not on
// earlier runs.
constexpr int kSeed = 305419896;
// A power of two, so masking a hash with 0xFFFF gives a valid index for any value, negative ones
// included.
constexpr size_t kOffsets = 65536;

// What the tasks of one pass share. The entry points fill it, stampPass sets d and the texel
// tables, and the tasks change nothing but the work pixels of their own rows.
struct BrushRecord {
    int W, H;
    const uint16_t* source;
    uint16_t* work;
    const uint16_t* texels;
    int d;                  // stamp half size
    int spacing;            // grid spacing
    // 16384 replaces the old colour fully where the brush is dense, 0 leaves it as it was.
    int X;                  // colour strength in 14 bits
    const int32_t* offsets; // stroke offsets of the pass
    // Already multiplied by the texture width and three channels, so texRow[j] + texCol[k]
    // addresses a texel directly.
    const int32_t* texRow;  // texel element offset of stamp row j (0..2d-1)
    const int32_t* texCol;  // texel element offset of stamp column j
    const uint16_t* detail; // watercolour: detail mask; null for the brush
    // lower is inclusive, upper exclusive.
    int lower, upper;       // watercolour: detail window of the pass
};

// One set for both operators, refilled by each run, so two runs must not overlap.
TaskFuncParams BrushParams;
BrushRecord BrushParamsV;
TaskFuncParams LayerParams;
VX_PaintEffect LayerParamsV;

// Every task walks every stamp in the same order and writes only its own
// rows; a stamp's mean is taken from the unchanged source over the whole stamp.
void stampRows(const TaskFuncParams& tp)
{
    const BrushRecord& r = *static_cast<const BrushRecord*>(tp.paramsv);
    const int64_t W = r.W, H = r.H, d = r.d, side = 2 * int64_t(r.d);
    const int y0 = tp.y0, y1 = tp.y1;
    // The grid starts and ends d outside the picture so that shifted stamps still cover the
    // borders.
    for (int64_t y = -d; y < H + d; y += r.spacing) {
        // Offsets stay within -d..d: farther grid rows cannot reach the task's rows.
        if (y + 2 * d < y0 || y - 2 * d > y1)
            continue;
        for (int64_t x = -d; x < W + d; x += r.spacing) {
            // The hash depends only on the grid position, so every task finds the same offsets for
            // a stamp. h picks the horizontal shift and ~h the vertical one from the opposite end
            // of the table: entry 10 goes with entry 65525.
            const int h = VX_truncToInt(float(x) * 0.1415926f * 17.0f + float(y) * 0.71281826f * 31.0f);
            const int64_t top = y + r.offsets[(~h) & 0xFFFF] - d;
            const int64_t left = x + r.offsets[h & 0xFFFF] - d;
            // ra..rb is the stamp cut to the picture, pa..pb that range cut to the task's rows.
            // The mean needs the first range; taken over pa..pb, a stamp would change colour at a
            // band border.
            const int64_t ra = std::max<int64_t>(top, 0), rb = std::min<int64_t>(top + side, H);
            const int64_t ca = std::max<int64_t>(left, 0), cb = std::min<int64_t>(left + side, W);
            const int64_t pa = std::max<int64_t>(ra, y0), pb = std::min<int64_t>(rb, y1);
            if (pa >= pb || ca >= cb)
                continue;
            if (r.detail) {
                // The detail is looked up at the unshifted grid point, clamped because the grid
                // begins outside the picture.
                const int64_t gx = std::clamp<int64_t>(x, 0, W - 1), gy = std::clamp<int64_t>(y, 0, H - 1);
                const int v = r.detail[size_t(gy) * size_t(W) + size_t(gx)];
                if (v < r.lower || v >= r.upper)
                    continue;
            }
            int64_t sum[3] = {0, 0, 0}, count = 0;
            for (int64_t py = ra; py < rb; ++py) {
                const uint16_t* trow = r.texels + r.texRow[py - top];
                const uint16_t* s = r.source + (size_t(py) * size_t(W) + size_t(ca)) * 3;
                for (int64_t px = ca; px < cb; ++px, s += 3)
                    if ((trow[r.texCol[px - left] + 1] >> 8) > 3) {
                        // The second channel's high byte is the brush's coverage; 3 or less counts
                        // as empty here and in the drawing loop. The shifts drop the low three
                        // bits, so pure white averages to 65528.
                        sum[0] += s[0] >> 3, sum[1] += s[1] >> 3, sum[2] += s[2] >> 3;
                        ++count;
                    }
            }
            // This also keeps the division below from dividing by zero.
            if (!count)
                continue; // no texel of the brush falls inside the picture
            int64_t mean[3];
            for (int c = 0; c < 3; ++c)
                mean[c] = (sum[c] / count) << 3;
            const int64_t X = r.X;
            for (int64_t py = pa; py < pb; ++py) {
                const uint16_t* trow = r.texels + r.texRow[py - top];
                uint16_t* v = r.work + (size_t(py) * size_t(W) + size_t(ca)) * 3;
                for (int64_t px = ca; px < cb; ++px, v += 3) {
                    const int64_t m = trow[r.texCol[px - left] + 1] >> 8;
                    if (m <= 3)
                        continue;
                    for (int c = 0; c < 3; ++c) {
                        // Strength first, then coverage: mean 40000, X 8192 and old value 20000
                        // give mix 30000, and m = 128 then stores 25000. v comes from the work
                        // picture, so later stamps blend over earlier ones and their order
                        // matters.
                        const int64_t mix = (mean[c] * X + (16384 - X) * v[c]) >> 14;
                        v[c] = uint16_t((m * mix + v[c] * (256 - m)) >> 8);
                    }
                }
            }
        }
    }
}

void VX_Task_calcPixelPaintbrush(TaskFuncParams tp) { stampRows(tp); }
void VX_Task_calcPixelAquaPaintbrush2(TaskFuncParams tp) { stampRows(tp); }
void VX_TaskLayer_calcPixelPaintbrush(TaskFuncParams tp) { VX_PaintEffectRows(tp); }
void VX_TaskLayer_calcPixelAquaPaintbrush(TaskFuncParams tp) { VX_PaintEffectRows(tp); }

// Points at a library texture without owning it; find fails on a missing pointer or a size below
// 1.
struct Brush {
    const uint16_t* texels = nullptr;
    int tw = 0, th = 0;
    bool find(int slot)
    {
        texels = static_cast<const uint16_t*>(VX_UI_GetTexturePointer(slot));
        tw = VX_UI_GetTextureSizeX(slot);
        th = VX_UI_GetTextureSizeY(slot);
        return texels && tw > 0 && th > 0;
    }
};

// The per-run buffers: work picture, offsets and the stamp's texel tables.
struct BrushBuffers {
    std::unique_ptr<uint16_t[]> work;
    std::unique_ptr<int32_t[]> offsets, texRow, texCol;
    // maxHalf must be the largest half size of any pass, since the tables hold one entry per stamp
    // row or column. The minimum of 2 covers the watercolour, which uses d = 2 even when the brush
    // shrinks to nothing.
    bool take(size_t pixels, int maxHalf)
    {
        const size_t side = size_t(std::max(maxHalf, 2)) * 2;
        work.reset(new (std::nothrow) uint16_t[pixels * 3]);
        offsets.reset(new (std::nothrow) int32_t[kOffsets]);
        texRow.reset(new (std::nothrow) int32_t[side]);
        texCol.reset(new (std::nothrow) int32_t[side]);
        return work && offsets && texRow && texCol;
    }
};

// Seed, then the variation's steps of the generator.
void seedStrokes(float variation)
{
    VX_UI_SetRandomSeed(kSeed);
    const int steps = int(VX_paintUnit(variation) * 1000.0f);
    for (int i = 0; i < steps; ++i) {
        const int a = VX_rand(), b = VX_rand();
        VX_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
}

// One pass of stamps of half size d on thread-count stripes.
void stampPass(BrushRecord& r, const Brush& brush, int d, VX_TaskFunc task)
{
    const int64_t side = 2 * int64_t(d);
    // The record shows the tables as const to the tasks; they are rewritten only here, before the
    // dispatch.
    auto* texRow = const_cast<int32_t*>(r.texRow);
    auto* texCol = const_cast<int32_t*>(r.texCol);
    for (int64_t j = 0; j < side; ++j) {
        // Nearest texel: with a 100 x 100 brush and side 20, j = 3 gives texel 15, hence row
        // offset 4500 and column offset 45.
        texRow[j] = int32_t(j * brush.th / side * brush.tw * 3);
        texCol[j] = int32_t(j * brush.tw / side * 3);
    }
    r.d = d;
    BrushParams = VX_PixelFrameTask(nullptr, &r);
    // The caller refills the offsets for the next pass, so the bands must be finished when this
    // returns.
    VX_DispatchBands(task, BrushParams, r.H, std::max(1, VX_idealThreadCount), VX_BANDS_SKIP_EMPTY);
}

inline void passProgress(int i, int P)
{
    // Reports passes 1, 5, 9 and so on, within the first 0.9 of the progress range.
    if ((i - 1) % 4 == 0)
        C_AddMessage(category, progressstart + 0.9f * progressdelta * float(i) / float(P));
}

} // namespace

int VX_calcPixelPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    VX_PaintEffect& lr = LayerParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(lr.frame, "VX_calcPixelPaintbrush", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    Brush brush;
    const bool found = brush.find(VX_geoTextureSlot(440, 31.0f, p[0][0]));
    // 5 to 100 passes.
    const int P = int(VX_paintUnit(p[1][0]) * 95.0f + 5.0f);
    // Half size of the first, largest stamps: a 100 texel brush at control 0.5 and scaling 1 gives
    // 150.
    const float B = float(brush.tw) * (VX_paintUnit(p[2][0]) * VX_paintUnit(params->previewscalingfactor)) * 3.0f;
    const size_t pixels = size_t(width) * size_t(height);
    BrushBuffers b;
    VX_GeoInnerRun wax;
    // An empty texture slot and a failed allocation end the run with the same status, before any
    // painting.
    if (!found || !b.take(pixels, std::max(1, int(B))) || !wax.save(*params, 8))
        return VX_OUTOFMEMORY;

    VX_GeoPrepareShapes(lr.frame);
    // Starting from the source lets the picture show through gaps between stamps. Drawing into a
    // separate buffer keeps the source unchanged for the means.
    std::memcpy(b.work.get(), source, pixels * 6);
    seedStrokes(p[4][0]);
    BrushRecord& r = BrushParamsV;
    r = BrushRecord{int(width), int(height),     source,         b.work.get(),   brush.texels, 1, 2,
                    0,          b.offsets.get(), b.texRow.get(), b.texCol.get(), nullptr,      0, 0};
    r.X = int(16384.0f * VX_paintUnit(p[3][0]));
    for (int i = 1; i <= P; ++i) {
        // Shrinks evenly per pass: with B = 100 and P = 5 from 100 to about 36.
        const int d = std::max(1, int((1.0f - 0.8f * float(i - 1) / float(P)) * B));
        // Redrawn for each pass because the range follows d: d = 10 gives -10..9.
        for (size_t k = 0; k < kOffsets; ++k)
            b.offsets[k] = VX_rand() % (2 * d) - d;
        // Equal to the stamp side, so unshifted stamps would lie edge to edge.
        r.spacing = 2 * d;
        stampPass(r, brush, d, VX_Task_calcPixelPaintbrush);
        passProgress(i, P);
    }
    lr.effect = b.work.get();
    VX_PaintEffectFinish(lr, LayerParams, VX_TaskLayer_calcPixelPaintbrush);

    // The relief works on the destination, so it has to follow the finish step.
    if (p[5][0] > 0.01f) {
        VX_Params& w = *wax.params();
        w.p[0][0] = 0.1f;
        w.p[1][0] = 0.5f;
        w.p[2][0] = p[6][0];
        w.p[2][1] = p[6][1];
        wax.run(VX_calcPixelWaxPaint, 3, 0, std::min(p[5][0], 1.0f), width, height, destination);
    }
    return VX_SUCCESS;
}

int VX_calcPixelAquaPaintbrush(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    VX_PaintEffect& lr = LayerParamsV;
    int status = VX_SUCCESS;
    if (!VX_GeoBegin(lr.frame, "VX_calcPixelAquaPaintbrush", width, height, source, destination, params, 0, status))
        return status;
    const auto& p = params->p;
    Brush brush;
    const bool found = brush.find(VX_geoTextureSlot(770, 15.0f, p[0][0]));
    // 2 to 21 passes.
    const int P = int(VX_paintUnit(p[1][0]) * 19.0f + 2.0f);
    const float s = VX_paintUnit(params->previewscalingfactor);
    const float falloff = 1.0f + VX_paintUnit(p[4][0]);
    const float f = 1.0f - 0.9f * VX_paintUnit(p[5][0]);
    const size_t pixels = size_t(width) * size_t(height);
    BrushBuffers b;
    std::unique_ptr<uint16_t[]> lum(new (std::nothrow) uint16_t[pixels]);
    std::unique_ptr<uint16_t[]> detail(new (std::nothrow) uint16_t[pixels]);
    if (!found || !lum || !detail || !b.take(pixels, int(float(brush.tw) * s)))
        return VX_OUTOFMEMORY;

    VX_GeoPrepareShapes(lr.frame);
    const int stripes = std::max(1, VX_idealThreadCount) * std::max(1, VX_idealThreadMultiplier);
    VX_MaskPrePassV pre{};
    pre.width = int(width);
    pre.height = int(height);
    pre.source = source;
    pre.lum = lum.get();
    TaskFuncParams tp = VX_PixelFrameTask(params, &pre);
    // The order matters: luminance, then detail from it, then normalising, because the pass
    // windows below assume a 0..65535 scale.
    VX_PixelFrameRunRowsShort(VX_TaskPreLumPic_calcPixelMask, tp, int(height));
    VX_Mask_CalcDetailMask(1, stripes, int(width), int(height), lum.get(), detail.get(), p[3][0], 0.0f, 1.0f, params);
    VX_Mask_Normalize(detail.get(), int(width), int(height), params);

    // All bytes 0xFF make every channel 65535, the white paper that stays wherever no stamp lands.
    std::memset(b.work.get(), 0xFF, pixels * 6);
    seedStrokes(p[6][0]);
    BrushRecord& r = BrushParamsV;
    r = BrushRecord{int(width), int(height),     source,         b.work.get(),   brush.texels, 2, 1,
                    0,          b.offsets.get(), b.texRow.get(), b.texCol.get(), detail.get(), 0, 0};
    // At least one percent strength, so X never falls below 163.
    r.X = int(16384.0f * (0.01f + 0.99f * VX_paintUnit(p[2][0])));
    for (int i = 1; i <= P; ++i) {
        const int J = int(std::pow(1.0f - 0.99f * float(i - 1) / float(P), falloff) * float(brush.tw) * s);
        // The minimum of 2 keeps the spacing d / 2 at 1 or more; a spacing of 0 would never end
        // the grid loops. For J <= 1 the offsets are 0, which also avoids a remainder by zero.
        const int d = J <= 1 ? 2 : J;
        for (size_t k = 0; k < kOffsets; ++k)
            b.offsets[k] = J <= 1 ? 0 : VX_rand() % (J >> 1) - (J >> 2);
        // Each pass takes its own share of the detail scale, widened on both sides by f: P = 10, f
        // = 1 and i = 3 give -3276 to 36044. Coarse passes thus paint low detail and fine ones
        // high detail, with overlap. In the last pass upper exceeds 65535, so the highest detail
        // value is still included.
        r.lower = int((float(i - 1) - 0.25f * float(P) * f) / float(P) * 65535.0f);
        r.upper = int((float(i - 1) + 1.0f + 0.25f * float(P) * f) / float(P) * 65535.0f);
        // Much denser than the brush operator: four grid steps per stamp side, so stamps overlap
        // heavily.
        r.spacing = d / 2;
        stampPass(r, brush, d, VX_Task_calcPixelAquaPaintbrush2);
        passProgress(i, P);
    }
    lr.effect = b.work.get();
    VX_PaintEffectFinish(lr, LayerParams, VX_TaskLayer_calcPixelAquaPaintbrush);
    return VX_SUCCESS;
}

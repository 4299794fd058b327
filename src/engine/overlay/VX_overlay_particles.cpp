// Particle overlays: soap and air bubbles stamped on the calling thread, and
// the dust specks of the dust structure drawn in row bands. All draw into the
// picture in place (see VX_overlay_weather.h) after a fixed seed, so the same
// controls give the same particles on every run.
#include "overlay/VX_calc_overlay.h"
#include "overlay/VX_overlay_frame.h"
#include "overlay/VX_overlay_weather.h"

#include "VX_buffers.h"
#include "VX_interpol.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// Draws two kinds of particles through one shared task record. A bubble run gathers six pictures
// of equal size, seeds the random generator and adds the bubbles one after another on the calling
// thread, so that only the closing layer step runs as row tasks. A dust run first works out every
// speck position and a table of the sheet rows that hold dust, then lets row tasks read both and
// draw. In both, VX_OverlayLayerBegin comes first, then VX_OverlayLayerDraw, and only then is the
// picture pointer taken from the step.
constexpr int kBubbleSlot = 40;
constexpr int kBubbleSlots = 6;
constexpr int kDustSlot = 61;
constexpr int kDustCells = 16;
constexpr int kDustCell = 128;
// Green level from which a sheet texel counts as empty. The row scan in the driver and the drawing
// task must share it, or rows with visible dust would be skipped.
constexpr int kDustClean = 65000;
// Room in the position arrays. The count control gives at most 1 + 127 = 128 specks for values in
// 0..1, so a wider count range needs a look at this bound.
constexpr int kMaxSpecks = 256;
constexpr int kMaxReseeds = 1000;

struct ParticleRecord {
    VX_OverlayLayerStep step;
    int width = 0, height = 0;
    uint16_t* picture = nullptr;
    // dust
    const uint16_t* sheet = nullptr;
    int sheetWidth = 0, sheetHeight = 0;
    int Np = 0;
    const int* X = nullptr;
    const int* Y = nullptr;
    // Side of a dust speck in units of 128 pixels: 3.0 gives specks 384 pixels wide.
    float z = 0.0f;
    // Sign chooses the dust mode: zero and above darkens, below zero brightens, and the magnitude
    // is the strength.
    float sigma = 0.0f;
    // Indexed by cell * kDustCell + row; zero means the task may skip that row of the cell.
    const int* occupancy = nullptr;
};

// One record serves the bubble and the dust drivers, and each resets it at its start, so two runs
// must not overlap.
TaskFuncParams TaskParams;
ParticleRecord TaskParamsV;

const ParticleRecord& rec(const TaskFuncParams& tp) { return *static_cast<const ParticleRecord*>(tp.paramsv); }

// A centre control: NaN gives 0 and values far outside the picture are held
// where every bubble misses it anyway.
float centre(float v) { return v == v ? std::clamp(v, -8.0f, 8.0f) : 0.0f; }

struct BubbleSet {
    const uint16_t* slot[kBubbleSlots] = {};
    int TW = 0, TH = 0;
};

// The six bubble pictures, all of slot 40's size and 16 bits deep; false when one is missing or differs.
bool bubbleSet(BubbleSet& b)
{
    // Slot 40 sets the size that the other five must match, because stampBubble computes its texel
    // offsets from one common TW and TH.
    for (int s = 0; s < kBubbleSlots; ++s) {
        VX_OverlayTexture t;
        if (!VX_OverlayTextureOf(kBubbleSlot + s, t) || VX_UI_GetTextureItemsize(kBubbleSlot + s) != 6)
            return false;
        if (s == 0) {
            b.TW = t.width;
            b.TH = t.height;
        } else if (t.width != b.TW || t.height != b.TH) {
            return false;
        }
        b.slot[s] = static_cast<const uint16_t*>(t.pixels);
    }
    return true;
}

// Stamps one bubble of radius R at (cx, cy): `texRow(y)` and `texCol(x)` give
// the texel of a picture position, `add(pixel, texel)` adds it.
template <class TexRow, class TexCol, class Add>
void stampBubble(const ParticleRecord& r, const BubbleSet& b, const uint16_t* tex, int64_t cx, int64_t cy, int64_t R,
                 bool panorama, TexRow&& texRow, TexCol&& texCol, Add&& add)
{
    // Callers divide by R in their texel functions, so a zero radius must never reach the loops.
    if (R <= 0)
        return;
    const int64_t W = r.width, H = r.height;
    // Rows are cut to the picture, so a bubble wholly above or below it gives an empty loop. Both
    // ends count, which makes a full bubble 2R + 1 rows high.
    for (int64_t y = std::max<int64_t>(cy - R, 0); y <= std::min<int64_t>(cy + R, H - 1); ++y) {
        const int ty = texRow(y);
        if (ty < 0 || ty >= b.TH)
            continue;
        uint16_t* line = r.picture + size_t(y) * size_t(W) * 3;
        const uint16_t* tline = tex + size_t(ty) * size_t(b.TW) * 3;
        // In panorama mode the columns are not cut, since the part that leaves one side has to
        // come back on the other.
        const int64_t x0 = panorama ? cx - R : std::max<int64_t>(cx - R, 0);
        const int64_t x1 = panorama ? cx + R : std::min<int64_t>(cx + R, W - 1);
        for (int64_t x = x0; x <= x1; ++x) {
            int64_t px = x;
            // The remainder of a negative number is negative in C++, hence the correction: with W
            // = 1000, x = -3 gives -3 and then 997. The texel column is still taken from the
            // unwrapped x, which keeps the bubble picture continuous across the seam.
            if (panorama) {
                px %= W;
                if (px < 0)
                    px += W;
            }
            const int tx = texCol(x);
            if (tx < 0 || tx >= b.TW)
                continue;
            add(line + size_t(px) * 3, tline + size_t(tx) * 3);
        }
    }
}

// Bubble count, size and brightness of the first three rows.
struct BubbleControls {
    int n = 0;
    float z = 0.0f;
    int k = 0;
};

BubbleControls bubbleControls(const VX_Params* params)
{
    const auto& p = params->p;
    BubbleControls c;
    // For controls in 0..1 the count runs from about 10 to 1000, so it does not reach zero at the
    // low end.
    c.n = VX_truncToInt((0.99f * VX_overlayUnit(p[0][0]) + 0.01f) * 1000.0f);
    c.z = 0.99f * VX_overlayUnit(p[1][0]) + 0.01f;
    // Brightness as a 14-bit weight, undone by the shift by 14 when a texel is added. The largest
    // product, 65535 * 16383, still fits a signed 32-bit int.
    c.k = VX_truncToInt(16383.0f * VX_overlayUnit(p[2][0]));
    return c;
}

// A radius product bounded so that a huge preview factor cannot make a bubble
// loop over millions of columns; ordinary bubbles stay far below the bound.
int64_t bubbleRadius(float product, const ParticleRecord& r, const BubbleSet& b)
{
    // The bound grows with the texture and the picture. The comparison with zero also turns a NaN
    // product into radius 0, before any conversion to an integer.
    const float bound = 2.0f * float(b.TW) + 4.0f * (float(r.width) + float(r.height));
    return product > 0.0f ? int64_t(std::min(product, bound)) : 0;
}

void reportBubble(int b, int n)
{
    // Progress is sent for every 128th bubble only. The caller has already ruled out n = 0, so the
    // division is defined.
    if (b % 128 == 0)
        C_AddMessage(category, progressstart + (float(b) / float(n)) * progressdelta);
}

using BubbleDraw = void (*)(ParticleRecord&, const BubbleSet&, const BubbleControls&, VX_Params*);

void VX_TaskLayer_calcPixelBubbles(TaskFuncParams tp) { VX_OverlayLayerRows(rec(tp).step, tp.y0, tp.y1); }

int runBubbles(const char* kernel, int seed, BubbleDraw draw, VX_TaskFunc layerTask, unsigned width, unsigned height,
               unsigned short* source, unsigned short* destination, VX_Params* params)
{
    ParticleRecord& r = TaskParamsV;
    r = ParticleRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayLayerBegin(r.step, kernel, 5, width, height, source, destination, params, status))
        return status;
    VX_OverlayLayerDraw(r.step);
    r.width = int(width);
    r.height = int(height);
    r.picture = r.step.picture;
    BubbleSet set;
    // A missing or unequal picture does not fail the run: no bubble is stamped, but the layer step
    // below still completes and success is returned.
    const bool textures = bubbleSet(set);
    // Seeded immediately before drawing, so the random sequence starts at the same point on each
    // run.
    VX_UI_SetRandomSeed(seed);
    const BubbleControls c = bubbleControls(params);
    if (textures && c.n > 0)
        draw(r, set, c, params);
    // Must follow the stamping, because the layer rows work on the finished picture.
    if (r.step.lower) {
        r.step.frame.geo.px.full = true;
        VX_OverlayRun(r.step.frame, TaskParams, &TaskParamsV, layerTask, layerTask, VX_FrameCadence{0, false});
    }
    return VX_SUCCESS;
}

void drawSoap(ParticleRecord& r, const BubbleSet& set, const BubbleControls& c, VX_Params* params)
{
    const auto& p = params->p;
    const float e = VX_overlayUnit(p[3][0]);
    const float mx = centre(p[4][0]), my = centre(p[4][1]);
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    const int k = c.k;
    for (int b = 0; b < c.n; ++b) {
        // All four numbers are drawn before the radius is known, so a bubble of radius 0 uses up
        // as many as a visible one and the later bubbles keep their places when the size control
        // changes.
        const int r1 = VX_rand(), r2 = VX_rand(), r3 = VX_rand(), r4 = VX_rand();
        // The low 11 bits become 0..1, are centred on zero, scaled by the spread e and moved to
        // mx. With e = 0.5 and mx = 0.5 the centres lie between a quarter and three quarters of
        // the width; with e = 0 they all coincide.
        const int64_t cx = VX_truncToInt(((float(r1 & 0x7ff) / 2047.0f - 0.5f) * e + mx) * float(r.width));
        const int64_t cy = VX_truncToInt(((float(r2 & 0x7ff) / 2047.0f - 0.5f) * e + my) * float(r.height));
        const int64_t R = bubbleRadius(
            2.0f * (float(r3 & 0xff) * (1.0f / 256.0f) * c.z * params->previewscalingfactor * float(set.TW)), r, set);
        const uint16_t* tex = set.slot[r4 % kBubbleSlots];
        if (R > 0) {
            const float invR = 1.0f / float(R);
            // The radius maps to half the texture less one texel. For TH = 256, hh is 128: the top
            // row cy - R reads about row 254, the centre row 127 and the bottom row cy + R about
            // row 0.
            const int hh = set.TH / 2, hw = set.TW / 2;
            // The bubble picture is turned upside down.
            stampBubble(
                r, set, tex, cx, cy, R, panorama,
                [&](int64_t y) { return (set.TH - 1 - hh) - int(float(y - cy) * (invR * float(hh - 1))); },
                [&](int64_t x) { return int(float(x - cx) * (invR * float(hw - 1))) + hw; },
                [k](uint16_t* px, const uint16_t* t) {
                    // Each channel is added separately, so the bubble keeps its own colours; the
                    // sum is held at 65535 instead of wrapping round.
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = uint16_t(std::min(65535, int(px[ch]) + ((int(t[ch]) * k) >> 14)));
                });
        }
        reportBubble(b, c.n);
    }
}

void drawAir(ParticleRecord& r, const BubbleSet& set, const BubbleControls& c, VX_Params* params)
{
    const auto& p = params->p;
    // Half the spread used for soap: at full control the starting points stay within a quarter of
    // the picture on either side of the centre, and the drift below scatters them further.
    const float e = 0.5f * VX_overlayUnit(p[3][0]);
    const float mx = centre(p[4][0]), my = centre(p[4][1]);
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    const int k = c.k;
    for (int b = 0; b < c.n; ++b) {
        const int r1 = VX_rand();
        float x0 = (float(r1 & 0x7ff) / 2047.0f - 0.5f) * e + mx;
        const int r2 = VX_rand();
        float y0 = (float(r2 & 0x7ff) / 2047.0f - 0.5f) * e + my;
        const int r3 = VX_rand(), r4 = VX_rand(), r5 = VX_rand();
        // Number of drift steps, 0 to 255, which acts as the age of the bubble.
        const int m = r5 & 0xff;
        if (m > 0) {
            float dx = (float(r3 & 0x7ff) / 2047.0f - 0.5f) * 0.002f;
            float dy = (float(r4 & 0x7ff) / 2047.0f + 0.1f) * 0.001f;
            // The sideways step starts within 0.001 of the width and shrinks by one percent a
            // time, so the total drift stays below a tenth of the width. The upward step grows
            // instead: after 100 steps the bubble has risen by 0.495 from the growth plus 0.01 to
            // 0.11 from the starting speed, in picture heights. Old bubbles can leave through the
            // top, where stampBubble cuts them.
            for (int s = 0; s < m; ++s) {
                x0 += dx;
                y0 -= dy;
                dx *= 0.99f;
                dy += 0.0001f;
            }
        }
        const int r6 = VX_rand();
        const int64_t R = bubbleRadius(
            float(r6 & 0xff) * (1.0f / 256.0f) * c.z * params->previewscalingfactor * float(set.TW), r, set);
        const int64_t cx = VX_truncToInt(float(r.width) * x0);
        const int64_t cy = VX_truncToInt(float(r.height) * y0);
        // Drawn even when R is 0, so that each bubble takes exactly seven random numbers.
        const uint16_t* tex = set.slot[VX_rand() % kBubbleSlots];
        if (R > 0) {
            const float invR = 1.0f / float(R);
            const int hh = set.TH / 2, hw = set.TW / 2;
            stampBubble(
                r, set, tex, cx, cy, R, panorama,
                [&](int64_t y) { return int(float(y - cy) * invR * float(hh - 1)) + hh; },
                [&](int64_t x) { return int(float(x - cx) * float(hw - 1) / float(R)) + hw; },
                [k](uint16_t* px, const uint16_t* t) {
                    // Weighted grey of the texel, with green counted twice. Adding this one value
                    // to all three channels brightens the picture without bringing in the
                    // texture's colour.
                    const int L = (int(t[0]) + 2 * int(t[1]) + int(t[2])) >> 2;
                    // Near-black texels are dropped, so the dark surround of a bubble picture
                    // leaves no faint square.
                    if (L <= 128)
                        return;
                    const int add = (k * L) >> 14;
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = uint16_t(std::min(65535, int(px[ch]) + add));
                });
        }
        reportBubble(b, c.n);
    }
}

} // namespace

// Both task names lead to the same layer rows; by this stage the bubbles are already in the
// picture.
void VX_TaskLayer_calcPixelSoapBubbles(TaskFuncParams tp) { VX_TaskLayer_calcPixelBubbles(tp); }
void VX_TaskLayer_calcPixelAirBubbles(TaskFuncParams tp) { VX_TaskLayer_calcPixelBubbles(tp); }

int VX_calcPixelSoapBubbles(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    return runBubbles("VX_calcPixelSoapBubbles", int(0x86315279u), drawSoap, VX_TaskLayer_calcPixelSoapBubbles, width,
                      height, source, destination, params);
}

int VX_calcPixelAirBubbles(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    // This decimal seed equals 0x12345678, the value the dust driver also starts from.
    return runBubbles("VX_calcPixelAirBubbles", 305419896, drawAir, VX_TaskLayer_calcPixelAirBubbles, width, height,
                      source, destination, params);
}

// ---------------------------------------------------------------- dust

void VX_Task_calcPixelDust(TaskFuncParams tp)
{
    const ParticleRecord& r = rec(tp);
    // Side of a speck in pixels. Zero means nothing to draw, and the return also protects the
    // division by D below.
    const int D = VX_truncToInt(r.z * 128.0f);
    if (D <= 0)
        return;
    const int half = D >> 1;
    const float f = (1.0f / float(D)) * 128.0f;
    const bool darken = r.sigma >= 0.0f;
    // Strengths are 10-bit fractions where 1024 means full. Exactly one of b and a can be
    // non-zero.
    const int b = darken ? VX_truncToInt(r.sigma * 1024.0f) : 0;
    const int a = darken ? 0 : VX_truncToInt(-1024.0f * r.sigma);
    const int W = r.width;
    for (int i = 0; i < r.Np; ++i) {
        const int64_t top = int64_t(r.Y[i]) - half;
        const int64_t left = int64_t(r.X[i]) - half;
        // Each task draws only the part of a speck inside its own rows. All tasks go through the
        // specks in the same order, so overlapping specks combine the same way wherever the bands
        // are cut. A speck outside the band gives rFirst == rEnd.
        const int rFirst = int(std::clamp<int64_t>(tp.y0 - top, 0, D));
        const int rEnd = int(std::clamp<int64_t>(tp.y1 - top, 0, D));
        const int uFirst = int(std::clamp<int64_t>(-left, 0, D));
        const int uEnd = int(std::clamp<int64_t>(W - left, 0, D));
        // Specks take the sixteen cells in turn: i = 6 uses column 2 of cell row 1, which starts
        // at texel (256, 128).
        const int cell = i & 15;
        const float cx = float((i & 3) * kDustCell), cy = float((cell >> 2) * kDustCell);
        for (int rr = rFirst; rr < rEnd; ++rr) {
            // Speck row converted back to a cell row; the limit guards against rounding up to 128,
            // which would read the next cell's entry.
            const int occ = std::min(VX_truncToInt(float(rr) * f), kDustCell - 1);
            if (!r.occupancy[cell * kDustCell + occ])
                continue;
            const float ty = (float(rr) / float(D)) * 128.0f + cy;
            uint16_t* line = r.picture + size_t(top + rr) * size_t(W) * 3;
            for (int u = uFirst; u < uEnd; ++u) {
                const int t =
                    VX_tex2D16intBilinearGreenToInt(r.sheetWidth, r.sheetHeight, r.sheet, float(u) * f + cx, ty);
                if (t >= kDustClean)
                    continue;
                uint16_t* px = line + size_t(left + u) * 3;
                if (darken) {
                    // Factor out of 1024: with b = 512 and t = 32768 it is 256 + 512 = 768, so the
                    // pixel keeps three quarters of its value. With b = 0 it is 1024 and nothing
                    // changes.
                    const int F = ((t * b) >> 16) + (1024 - b);
                    for (int ch = 0; ch < 3; ++ch)
                        px[ch] = uint16_t((int(px[ch]) * F) >> 10);
                } else {
                    // Darker dust brightens more. For c = 10000, t = 45000 and a = 512, d is 20000
                    // and the result is 15000 + 5000 = 20000, which is c plus half of d.
                    const int d = kDustClean - t;
                    for (int ch = 0; ch < 3; ++ch) {
                        const int c = px[ch];
                        px[ch] = uint16_t(std::min(65535, (((d + c) * a) >> 10) + ((c * (1024 - a)) >> 10)));
                    }
                }
            }
        }
    }
}

void VX_TaskLayer_calcPixelDust(TaskFuncParams tp) { VX_OverlayLayerRows(rec(tp).step, tp.y0, tp.y1); }

int VX_calcPixelStructureDust(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned /*srcBpp*/, unsigned /*dstBpp*/, VX_Params* params)
{
    ParticleRecord& r = TaskParamsV;
    r = ParticleRecord{};
    int status = VX_SUCCESS;
    if (!VX_OverlayLayerBegin(r.step, "VX_calcPixelStructureDust", 6, width, height, source, destination, params,
                              status))
        return status;
    const auto& p = params->p;
    VX_OverlayTexture sheet;
    // Unlike the bubbles, dust ends with an error when its sheet is unusable, and does so before
    // the layer is drawn.
    const int slot = VX_overlaySlot(kDustSlot, 6, p[0][0]);
    // The occupancy scan reads all sixteen cells of a 16-bit sheet.
    if (slot < 0 || !VX_OverlayTextureOf(slot, sheet) || VX_UI_GetTextureItemsize(slot) != 6 ||
        sheet.width < 4 * kDustCell || sheet.height < 4 * kDustCell)
        return VX_OUTOFMEMORY;
    if (!VX_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6))
        return VX_OUTOFMEMORY;
    const int reseeds = VX_truncToInt(VX_overlayUnit(p[4][0]) * 1000.0f);
    VX_OverlayLayerDraw(r.step);
    r.width = int(width);
    r.height = int(height);
    r.picture = r.step.picture;

    VX_UI_SetRandomSeed(0x12345678);
    // The control picks an arrangement by reseeding the generator from its own output up to 1000
    // times; zero keeps the starting seed. Two 15-bit draws form each new seed, which stays at or
    // below 0x7fff7fff and so cannot overflow an int.
    for (int s = 0; s < std::min(reseeds, kMaxReseeds); ++s) {
        const int a = VX_rand(), b = VX_rand();
        VX_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }

    const uint16_t* tex = static_cast<const uint16_t*>(sheet.pixels);
    static_assert(kDustCells == 16);
    int rowDust[kDustCells][kDustCell] = {};
    for (int c = 0; c < kDustCells; ++c)
        for (int row = 0; row < kDustCell; ++row) {
            const uint16_t* line =
                tex + (size_t((c >> 2) * kDustCell + row) * size_t(sheet.width) + size_t((c & 3) * kDustCell)) * 3;
            // Only green is tested, as in the task, and the scan of a row stops at its first dusty
            // texel.
            for (int k = 0; k < kDustCell && !rowDust[c][row]; ++k)
                rowDust[c][row] = line[size_t(k) * 3 + 1] < kDustClean;
        }
    int occupancy[kDustCells * kDustCell];
    // A row also counts as occupied when the next one holds dust, because bilinear sampling
    // between the two already picks some of it up. The last row of a cell has no successor within
    // the cell.
    for (int c = 0; c < kDustCells; ++c)
        for (int row = 0; row < kDustCell; ++row)
            occupancy[c * kDustCell + row] = rowDust[c][row] || (row + 1 < kDustCell && rowDust[c][row + 1]);

    int X[kMaxSpecks], Y[kMaxSpecks];
    r.Np = VX_truncToInt(1.0f + 127.0f * VX_overlayUnit(p[1][0]));
    const float sx = centre(p[5][0]), sy = centre(p[5][1]);
    const float W = float(width), H = float(height);
    for (int i = 0; i < r.Np; ++i) {
        // Position and offset are added and then brought back once: with width 1000, a draw of 0.8
        // and sx = 0.5 give 1300, then 300. Negative or larger results stay outside, and the task
        // cuts them.
        X[i] = VX_truncToInt(float(VX_rand() & 0x7fff) / 32767.0f * W + sx * W);
        if (X[i] >= int(width))
            X[i] -= int(width);
        Y[i] = VX_truncToInt(float(VX_rand() & 0x7fff) / 32767.0f * H + sy * H);
        if (Y[i] >= int(height))
            Y[i] -= int(height);
    }
    // These arrays live on this function's stack, so the record may point to them only until the
    // runs below are over.
    r.X = X;
    r.Y = Y;
    r.occupancy = occupancy;
    r.sheet = tex;
    r.sheetWidth = sheet.width;
    r.sheetHeight = sheet.height;
    // Scaled by the longer side so specks keep their proportion to the picture: at 640 pixels and
    // full control z is 1 and a speck is 128 pixels wide.
    r.z = float(VX_imax(int(width), int(height))) * VX_overlayUnit(p[2][0]) / 640.0f;
    // A control of 0.5 gives 0, which leaves the picture unchanged; above it dust darkens, below
    // it dust brightens.
    r.sigma = 2.0f * VX_overlayUnit(p[3][0]) - 1.0f;

    VX_OverlayRun(r.step.frame, TaskParams, &TaskParamsV, VX_Task_calcPixelDust, VX_Task_calcPixelDust,
                  VX_FrameCadence{0, false});
    // A separate run after the dust, since the layer rows need the specks of every band to be
    // finished.
    if (r.step.lower) {
        r.step.frame.geo.px.full = true;
        VX_OverlayRun(r.step.frame, TaskParams, &TaskParamsV, VX_TaskLayer_calcPixelDust, VX_TaskLayer_calcPixelDust,
                      VX_FrameCadence{0, false});
    }
    // Cleared because the record outlives the local arrays.
    r.X = r.Y = r.occupancy = nullptr;
    return VX_SUCCESS;
}

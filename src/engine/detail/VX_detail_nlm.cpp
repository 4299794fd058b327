// Non-local-means on luminance patches: the frame the group shares, the
// luminance de-noise and sharpen tasks and their seven drivers.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_detail_nlm_frame.h"
#include "image/VX_layer.h"
#include "image/VX_spline.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

// ---------------------------------------------------------------- shared frame

float VX_NlmFilterStrength(float strength, float previewscaling, float factor)
{
    const auto unit = [](float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; };
    const float s = unit(strength);
    const float ps = unit(previewscaling);
    return (1.0f - powf(1.0f - ps, 0.5f)) * (s * s * ps * factor) + 0.000001f;
}

int VX_NlmQualityIndex(float quality)
{
    const float q = quality * 9.0f + 0.1f;
    if (!(q > 0.0f))
        return 0;
    return q < 9.0f ? int(q) : 9;
}

VX_NlmPlan VX_NlmLumPlan(VX_NlmKind kind, float quality, int width, int height, int threads)
{
    static const int kPatch[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    VX_NlmPlan plan;
    plan.quality = VX_NlmQualityIndex(quality);
    plan.patchradius = kPatch[plan.quality];
    plan.searchradius = plan.quality + 1;
    switch (kind) {
    case VX_NLM_HD:
        break;
    case VX_NLM_ITERHD:
        plan.patchradius = 1;
        break;
    case VX_NLM_UHD:
        plan.patchradius = 2;
        plan.searchradius = plan.quality + 11;
        break;
    case VX_NLM_U2HD: {
        plan.patchradius = 2;
        const float q = quality > 0.0f ? (quality < 1.0f ? quality : 1.0f) : 0.0f;
        plan.searchradius = int(1.0f + 49.0f * q + 0.001f);
        break;
    }
    }
    threads = std::max(1, threads);
    const float side = sqrtf(float(std::max(0, width)) * float(std::max(0, height)));
    plan.blocks = std::max(1, int(side / float(threads * 64)));
    if (kind == VX_NLM_UHD || kind == VX_NLM_U2HD)
        plan.blocks *= std::max(1, plan.searchradius / 8);
    return plan;
}

int VX_NlmRgbBlocks(int height, int threads)
{
    return std::max(1, int(float(std::max(0, height)) / float(std::max(1, threads) * 16)));
}

int VX_NlmBeginDriver(unsigned width, unsigned height, const void* source, const void* destination,
                      const VX_Params* params, int& w, int& h)
{
    w = h = 0;
    if (!source || !destination || !params)
        return VX_ZEROPOINTER;
    if (width == 0 || height == 0)
        return VX_SUCCESS;
    if (width > unsigned(INT_MAX) || height > unsigned(INT_MAX))
        return VX_OUTOFMEMORY;
    // the float picture of 16 bytes per pixel must be addressable
    if (uint64_t(width) * uint64_t(height) > uint64_t(SIZE_MAX / 32))
        return VX_OUTOFMEMORY;
    w = int(width);
    h = int(height);
    return VX_SUCCESS;
}

void VX_NlmReadCombo(VX_NlmTaskV& v, const VX_Params* params, int row)
{
    VX_LocalTaskV combo;
    VX_LocalReadCombo(combo, params, row);
    v.layertype = combo.layertype;
    v.layeropa = combo.layeropa;
}

bool VX_NlmUsesFullTask(const VX_NlmTaskV& v, const VX_Params* params)
{
    return v.layertype > 0 || v.layeropa < 1.0f || params->geometry_needed != 0;
}

size_t VX_NlmScratchFloats(int searchradius)
{
    const size_t side = 2 * size_t(std::clamp(searchradius, 0, 100)) + 1;
    return side * side;
}

namespace
{
// Picture rows [y0, y1) of row block b of `blocks`.
void blockRows(int b, int blocks, int height, int& y0, int& y1)
{
    y0 = std::max(0, int(float(height) * (float(b) / float(blocks))));
    y1 = std::min(height, int(float(height) * (float(b + 1) / float(blocks))));
}

// The n column-stretch tasks of one row block, and the wait for them.
void runBlock(VX_TaskFunc task, TaskFuncParams& tp, int width, int y0, int y1, int n)
{
    for (int t = 0; t < n; ++t) {
        tp.x0 = t;
        tp.x1 = width;
        tp.y0 = y0;
        tp.y1 = y1;
        tp.band = t;
        tp.bands = n;
        C_AddTask(task, tp);
    }
    C_WaitTasks();
}
} // namespace

void VX_NlmRunColumnBlocks(VX_TaskFunc task, TaskFuncParams& tp, int width, int height, int blocks)
{
    VX_AssertEngineLocked("VX_NlmRunColumnBlocks");
    const int n = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    blocks = std::max(1, blocks);
    for (int b = 0; b < blocks; ++b) {
        int y0, y1;
        blockRows(b, blocks, height, y0, y1);
        if (y1 > y0)
            runBlock(task, tp, width, y0, y1, n);
        C_AddMessage(category, progressstart + progressdelta * (float(b + 1) / float(blocks)));
    }
}

size_t VX_NlmBandFloats(int width, int height, const VX_NlmPlan& plan)
{
    const int blocks = std::max(1, plan.blocks);
    const int reach = std::clamp(plan.searchradius, 0, 100) + std::clamp(plan.patchradius, 0, 5);
    size_t rows = 0;
    for (int b = 0; b < blocks; ++b) {
        int y0, y1;
        blockRows(b, blocks, height, y0, y1);
        if (y1 > y0)
            rows = std::max(rows, size_t(std::min(height, y1 + reach) - std::max(0, y0 - reach)));
    }
    return rows * size_t(std::max(0, width)) * 4;
}

void VX_NlmRunBandedBlocks(VX_TaskFunc task, VX_TaskFunc convert, TaskFuncParams& tp, VX_NlmTaskV& v, float* band,
                           int width, int height, const VX_NlmPlan& plan)
{
    VX_AssertEngineLocked("VX_NlmRunBandedBlocks");
    const int n = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    const int blocks = std::max(1, plan.blocks);
    const int reach = std::clamp(plan.searchradius, 0, 100) + std::clamp(plan.patchradius, 0, 5);
    const size_t row = size_t(width) * 4;
    int heldFirst = 0, heldLast = 0; // picture rows the band holds
    for (int b = 0; b < blocks; ++b) {
        int y0, y1;
        blockRows(b, blocks, height, y0, y1);
        if (y1 > y0) {
            const int first = std::max(0, y0 - reach), last = std::min(height, y1 + reach);
            // Rows the previous band shares with this one move to the front:
            // the previous block may have written its rows into the source.
            int kept = first;
            if (first >= heldFirst && first < heldLast) {
                kept = std::min(last, heldLast);
                std::memmove(band, band + size_t(first - heldFirst) * row, size_t(kept - first) * row * sizeof(float));
            }
            // The tasks address the float picture by picture row.
            v.colorlumbuffer = band - size_t(first) * row;
            if (last > kept)
                VX_DispatchRect(convert, tp, kept, last, n);
            heldFirst = first;
            heldLast = last;
            runBlock(task, tp, width, y0, y1, n);
        }
        C_AddMessage(category, progressstart + progressdelta * (float(b + 1) / float(blocks)));
    }
    v.colorlumbuffer = nullptr;
}

void VX_NlmRunTablePass(TaskFuncParams& tp, VX_NlmTaskV& v, VX_Params* params, VX_TaskFunc tables, int width,
                        int height, const uint16_t* source)
{
    tp = TaskFuncParams{};
    tp.params = params;
    tp.paramsv = &v;
    VX_RunTablePass(tables, tp, 65536);
    v.sizex = width;
    v.sizey = height;
    v.source = source;
}

void VX_NlmRunPrePasses(TaskFuncParams& tp, VX_NlmTaskV& v, VX_Params* params, VX_TaskFunc tables, VX_TaskFunc convert,
                        int width, int height, const uint16_t* source)
{
    VX_NlmRunTablePass(tp, v, params, tables, width, height, source);
    VX_RunPreparationPass(convert, tp, height);
}

void VX_NlmWeightAndSplineTables(const VX_Params* params, float h, int splineRow, int first, int end)
{
    first = std::clamp(first, 0, 65536);
    end = std::clamp(end, first, 65536);
    const float c = VX_NLM_INV65535;
    const float q = 1.0f / (h * h);
    for (int i = first; i < end; ++i) {
        const float t = float(i);
        VX_temp_table[i] = expf(-(t * (t * c) * c) * q);
    }
    const float* r = params->p[std::clamp(splineRow, 0, 10)];
    VX_cubicSplineTable(first, end, VX_temp2_table, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                        r[11]);
}

// ---------------------------------------------------------------- luminance tasks

namespace
{

TaskFuncParams TaskParams;
VX_NlmTaskV TaskParamsV;

// Index of the spline entry of a luminance, held to the table.
inline int splineIndex(float lum)
{
    const float f = lum * 65535.0f;
    if (!(f > 0.0f))
        return 0;
    return f < 65535.0f ? int(f) : 65535;
}

struct Sums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
    void add(float omega, const float* c)
    {
        w += omega;
        r += omega * c[0];
        g += omega * c[1];
        b += omega * c[2];
    }
};

// Visits the candidate centres (cx, cy) of the search diamond of radius L
// around (x, y) that keep a patch of rows [ky0, ky1] and columns [kx0, kx1]
// inside a W x H picture.
template <class Visit>
inline void forCandidates(int x, int y, int L, int W, int H, int kx0, int kx1, int ky0, int ky1, Visit&& visit)
{
    const int cy0 = std::max(y - L, -ky0);
    const int cy1 = std::min(y + L, H - 1 - ky1);
    for (int cy = cy0; cy <= cy1; ++cy) {
        const int line = L - std::abs(cy - y);
        const int cx0 = std::max(x - line, -kx0);
        const int cx1 = std::min(x + line, W - 1 - kx1);
        for (int cx = cx0; cx <= cx1; ++cx)
            visit(cx, cy);
    }
}

// The fixed patch of a task: the centre and its 4 edge neighbours (radius 1)
// or the 13 points of the diamond of radius 2, grouped by squared distance.
template <int KF> struct Ring {
    float r[4] = {0.0f, 0.0f, 0.0f, 0.0f}; // squared distance 0, 1, 2, 4
    explicit Ring(const float w[11][11])
    {
        const float r0 = w[5][5], r1 = w[5][6], r2 = w[6][6], r4 = w[5][7];
        const float scale = KF == 1 ? 65535.0f / (r0 + 4.0f * r1) : 65535.0f / (r0 + 4.0f * r1 + 4.0f * r2 + 4.0f * r4);
        r[0] = r0 * scale;
        r[1] = r1 * scale;
        if (KF == 2) {
            r[2] = r2 * scale;
            r[3] = r4 * scale;
        }
    }
    // Distance of the candidate at `c` (its luminance) to the centre patch `p`
    // read once into p[0] (centre), p[1..4] (edges), p[5..8] (diagonals), p[9..12] (two away).
    inline float distance(const float* c, const float* p, ptrdiff_t row) const
    {
        const auto sq = [](float a) { return a * a; };
        float d = r[0] * sq(c[0] - p[0]) +
                  r[1] * (sq(c[-row] - p[1]) + sq(c[row] - p[2]) + sq(c[-4] - p[3]) + sq(c[4] - p[4]));
        if constexpr (KF == 2) {
            d += r[2] *
                 (sq(c[-row - 4] - p[5]) + sq(c[-row + 4] - p[6]) + sq(c[row - 4] - p[7]) + sq(c[row + 4] - p[8]));
            d += r[3] * (sq(c[-2 * row] - p[9]) + sq(c[2 * row] - p[10]) + sq(c[-8] - p[11]) + sq(c[8] - p[12]));
        }
        return d;
    }
    // The centre patch's luminances in the order distance() reads them.
    static void read(const float* c, ptrdiff_t row, float* p)
    {
        p[0] = c[0];
        p[1] = c[-row];
        p[2] = c[row];
        p[3] = c[-4];
        p[4] = c[4];
        if constexpr (KF == 2) {
            p[5] = c[-row - 4];
            p[6] = c[-row + 4];
            p[7] = c[row - 4];
            p[8] = c[row + 4];
            p[9] = c[-2 * row];
            p[10] = c[2 * row];
            p[11] = c[-8];
            p[12] = c[8];
        }
    }
};

// Interior pixels of a row the block form handles together.
constexpr int kBlock = 64;

// Each pixel's weight from its patch distance d (VX_NlmDistanceIndex as a
// select, so that it vectorises) and the candidate's colour (channels at
// r, g, b, S floats from one pixel to the next) into the pixel's sums.
template <int S>
inline __attribute__((always_inline)) void weighCandidate(float* __restrict d, int m, const float* __restrict r,
                                                          const float* __restrict g, const float* __restrict b,
                                                          float* __restrict sw, float* __restrict sr,
                                                          float* __restrict sg, float* __restrict sb)
{
    int32_t index[kBlock];
    for (int i = 0; i < m; ++i)
        index[i] = int32_t(d[i] < 65535.0f ? std::max(d[i], 0.0f) : 65535.0f);
    const float* table = VX_temp_table;
    for (int i = 0; i < m; ++i)
        d[i] = table[index[i]];
    for (int i = 0; i < m; ++i) {
        const float omega = d[i];
        sw[i] += omega;
        sr[i] += omega * r[S * i];
        sg[i] += omega * g[S * i];
        sb[i] += omega * b[S * i];
    }
}

// Sums of the interior pixels 0..m-1 of a row (`centre` at the first one's R)
// against the candidate at float offset `cand` from each: the patch distance
// of every pixel (radius 1, or 2 with `two`), its weight from the table and
// the candidate's colour into the pixel's own sums. One lane per pixel, each
// lane doing the operations of Ring::distance and Sums::add in their order,
// so the bits are the same.
VX_ROW_LOOP void lumCandidate(const float* __restrict centre, ptrdiff_t row, const float* ring, bool two,
                              ptrdiff_t cand, int m, float* __restrict sw, float* __restrict sr, float* __restrict sg,
                              float* __restrict sb)
{
    const auto sq = [](float a) { return a * a; };
    const float r0 = ring[0], r1 = ring[1], r2 = ring[2], r3 = ring[3];
    const float* p = centre + 3;
    const float* c = centre + cand + 3;
    float d[kBlock];
    for (int i = 0; i < m; ++i) {
        const float* ci = c + 4 * i;
        const float* pi = p + 4 * i;
        d[i] = r0 * sq(ci[0] - pi[0]) +
               r1 * (sq(ci[-row] - pi[-row]) + sq(ci[row] - pi[row]) + sq(ci[-4] - pi[-4]) + sq(ci[4] - pi[4]));
    }
    if (two)
        for (int i = 0; i < m; ++i) {
            const float* ci = c + 4 * i;
            const float* pi = p + 4 * i;
            float e = d[i];
            e += r2 * (sq(ci[-row - 4] - pi[-row - 4]) + sq(ci[-row + 4] - pi[-row + 4]) +
                       sq(ci[row - 4] - pi[row - 4]) + sq(ci[row + 4] - pi[row + 4]));
            e += r3 * (sq(ci[-2 * row] - pi[-2 * row]) + sq(ci[2 * row] - pi[2 * row]) + sq(ci[-8] - pi[-8]) +
                       sq(ci[8] - pi[8]));
            d[i] = e;
        }
    const float* col = centre + cand;
    weighCandidate<4>(d, m, col, col + 1, col + 2, sw, sr, sg, sb);
}

// The search reach up to which the patch of radius 1 takes its block's
// neighbourhood as planes (the low qualities and the iterative form).
constexpr int kPlaneReach = 10;

// n pixels of the float picture (R, G, B, L) into one row of each plane.
VX_ROW_LOOP void splitRow(const float* __restrict f, int n, float* __restrict r, float* __restrict g,
                          float* __restrict b, float* __restrict lum)
{
    for (int i = 0; i < n; ++i) {
        r[i] = f[4 * i];
        g[i] = f[4 * i + 1];
        b[i] = f[4 * i + 2];
        lum[i] = f[4 * i + 3];
    }
}

// A block's neighbourhood of the float picture, one plane per channel, the
// luminance contiguous: rows y - L - 1 .. y + L + 1 and the columns of the
// block widened by L + 1 on both sides.
struct BlockPlanes {
    static constexpr int kRows = 2 * (kPlaneReach + 1) + 1;
    static constexpr int kCols = kBlock + 2 * (kPlaneReach + 1);
    float lum[kRows * kCols], r[kRows * kCols], g[kRows * kCols], b[kRows * kCols];
    int stride = 0;
    int centre = 0; // the block's first pixel

    void load(const float* centrePixel, ptrdiff_t row, int L, int m)
    {
        const int reach = L + 1;
        stride = m + 2 * reach;
        centre = reach * stride + reach;
        for (int ty = 0; ty < 2 * reach + 1; ++ty) {
            const int o = ty * stride;
            splitRow(centrePixel + ptrdiff_t(ty - reach) * row - 4 * reach, stride, r + o, g + o, b + o, lum + o);
        }
    }
};

// lumCandidate for the patch of radius 1 on a block's planes (`lum` and the
// colours at the block's first pixel, `stride` floats a row; the candidate
// `cand` floats away). The squared difference of a pixel and its candidate is
// taken once for each of the rows above, at and below, and shared by the
// patches of the neighbouring pixels: the same values, added in the order of
// Ring::distance, so the bits are the same.
VX_ROW_LOOP void lumCandidatePlanes(const float* __restrict lum, const float* __restrict r, const float* __restrict g,
                                    const float* __restrict b, ptrdiff_t stride, ptrdiff_t cand, float r0, float r1,
                                    int m, float* __restrict sw, float* __restrict sr, float* __restrict sg,
                                    float* __restrict sb)
{
    const auto sq = [](float a) { return a * a; };
    const float* c = lum + cand;
    float mid[kBlock + 2], up[kBlock], down[kBlock];
    for (int j = 0; j < m + 2; ++j)
        mid[j] = sq(c[j - 1] - lum[j - 1]);
    for (int i = 0; i < m; ++i) {
        up[i] = sq(c[i - stride] - lum[i - stride]);
        down[i] = sq(c[i + stride] - lum[i + stride]);
    }
    float d[kBlock];
    for (int i = 0; i < m; ++i)
        d[i] = r0 * mid[i + 1] + r1 * (up[i] + down[i] + mid[i] + mid[i + 2]);
    weighCandidate<1>(d, m, r + cand, g + cand, b + cand, sw, sr, sg, sb);
}

// The reduced task's results of the m pixels of a block (`centre` at the
// first one's R, their sums in sw..sb), stored at `out`: the operations of
// lumRows' finish with VX_NlmFinish<true>, one lane per pixel, with selects
// in place of the branches of splineIndex and VX_NlmTo16 (the same values).
template <bool Sharpen>
inline __attribute__((always_inline)) void
finishBlockLoop(const float* __restrict centre, const float* __restrict sw, const float* __restrict sr,
                const float* __restrict sg, const float* __restrict sb, int m, float lr, float lg, float lb,
                const float* __restrict spline, uint16_t* __restrict out)
{
    const auto index = [](float v) {
        const float f = v * 65535.0f;
        return int32_t(f > 0.0f ? std::min(f, 65535.0f) : 0.0f);
    };
    const auto to16 = [](float v) {
        const float f = v * 65535.0f;
        return uint16_t(int32_t(f > 0.0f ? std::min(f, 65535.0f) : 0.0f));
    };
    for (int j = 0; j < m; ++j) {
        const float R = centre[4 * j], G = centre[4 * j + 1], B = centre[4 * j + 2];
        const float S = spline[index(lr * R + lg * G + lb * B)];
        float e0, e1, e2;
        if constexpr (Sharpen) {
            const float inv = 1.0f / sw[j];
            const float m0 = sr[j] * inv, m1 = sg[j] * inv, m2 = sb[j] * inv;
            const float t0 = 2.0f * R - m0, t1 = 2.0f * G - m1, t2 = 2.0f * B - m2;
            const float s0 = t0 + 0.2f * (t0 - R), s1 = t1 + 0.2f * (t1 - G), s2 = t2 + 0.2f * (t2 - B);
            e0 = R * (1.0f - S) + s0 * S;
            e1 = G * (1.0f - S) + s1 * S;
            e2 = B * (1.0f - S) + s2 * S;
        } else {
            const float k = S / sw[j];
            e0 = sr[j] * k + R * (1.0f - S);
            e1 = sg[j] * k + G * (1.0f - S);
            e2 = sb[j] * k + B * (1.0f - S);
        }
        out[3 * j] = to16(e0);
        out[3 * j + 1] = to16(e1);
        out[3 * j + 2] = to16(e2);
    }
}
VX_ROW_LOOP void finishBlockDenoise(const float* __restrict centre, const float* __restrict sw,
                                    const float* __restrict sr, const float* __restrict sg, const float* __restrict sb,
                                    int m, float lr, float lg, float lb, const float* __restrict spline,
                                    uint16_t* __restrict out)
{
    finishBlockLoop<false>(centre, sw, sr, sg, sb, m, lr, lg, lb, spline, out);
}
VX_ROW_LOOP void finishBlockSharpen(const float* __restrict centre, const float* __restrict sw,
                                    const float* __restrict sr, const float* __restrict sg, const float* __restrict sb,
                                    int m, float lr, float lg, float lb, const float* __restrict spline,
                                    uint16_t* __restrict out)
{
    finishBlockLoop<true>(centre, sw, sr, sg, sb, m, lr, lg, lb, spline, out);
}

// The mask form's store of m finished pixels: each channel blended from the
// source towards its filtered value by the pixel's mask weight (the
// mask driver's blend task, pixel by pixel). `out` may be the source: each
// pixel is read before it is written.
VX_ROW_LOOP void blendStretch(const uint16_t* source, const uint16_t* __restrict filtered,
                              const uint16_t* __restrict mask, int64_t gain, int m, uint16_t* out)
{
    uint16_t from[3 * kBlock];
    std::memcpy(from, source, size_t(m) * 6);
    for (int j = 0; j < m; ++j) {
        const int w = VX_NlmMaskWeight(gain, mask[j]);
        for (int ch = 0; ch < 3; ++ch)
            out[3 * j + ch] = VX_NlmBlendChannel(from[3 * j + ch], filtered[3 * j + ch], w);
    }
}

// One task of a block: the pixels (x, y) of the block's rows in the task's
// stretch of columns (the t-th of n). KF is the task's fixed patch radius;
// Sharpen pushes the pixel away from its mean (by 1.2 times the difference)
// instead of towards it.
template <int KF, bool Sharpen, bool Reduced> void lumRows(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const VX_Params* params = t.params;
    const int W = v.sizex, H = v.sizey;
    const float* buf = v.colorlumbuffer;
    if (!buf || !v.dest || W <= 0 || H <= 0)
        return;
    const int K = std::clamp(v.patchradius, 0, 5);
    const int L = std::clamp(v.searchradius, 0, 100);
    const int n = std::max(1, t.bands);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    // the driver's scratch slice of this task (by its index in the block)
    float* dist = nullptr;
    if (v.scratch && t.x0 >= 0 && t.x0 < n && v.scratchStride >= VX_NlmScratchFloats(L))
        dist = v.scratch + size_t(t.x0) * v.scratchStride;
    // the task's stretch of columns: neighbouring pixels share their candidates' rows in the cache
    const int task = std::clamp(t.x0, 0, n - 1);
    const int xa = int(int64_t(W) * task / n);
    const int xb = std::min(int(int64_t(W) * (task + 1) / n), std::min(t.x1, W));

    const float a = v.patchwidth > 0.0f ? v.patchwidth : 1.0f;
    const float ia = 1.0f / (a * a);
    float w[11][11];
    for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx)
            w[dy + 5][dx + 5] = expf(-float(dx * dx + dy * dy) * ia);
    const Ring<KF> ring(w);
    const bool interiorPatch = K == KF;
    const ptrdiff_t row = ptrdiff_t(W) * 4;
    BlockPlanes planes;
    // The mask form blends each finished pixel into the destination.
    const bool masked = v.maskpic != nullptr && v.source != nullptr;
    const int64_t gain = VX_NlmMaskGain(v.blendgain);
    const int reach = L + K;

    // The pixel's result from its sums, stored.
    const auto finish = [&](float3 color0, const Sums& s, float opacity, uint16_t* out) {
        const float S = VX_temp2_table[splineIndex(lr * color0.x + lg * color0.y + lb * color0.z)];
        float3 ce;
        if constexpr (Sharpen) {
            const float inv = 1.0f / s.w;
            const float m[3] = {s.r * inv, s.g * inv, s.b * inv};
            const float c[3] = {color0.x, color0.y, color0.z};
            float e[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float tc = 2.0f * c[ch] - m[ch];
                const float sc = tc + 0.2f * (tc - c[ch]);
                e[ch] = c[ch] * (1.0f - S) + sc * S;
            }
            ce = {e[0], e[1], e[2]};
        } else {
            const float k = S / s.w;
            ce = {s.r * k + color0.x * (1.0f - S), s.g * k + color0.y * (1.0f - S), s.b * k + color0.z * (1.0f - S)};
        }
        VX_NlmFinish<Reduced>(v, color0, ce, opacity, out);
    };

    for (int y = t.y0; y < t.y1 && y < H; ++y) {
        const int ky0 = std::max(0, y - K) - y;
        const int ky1 = std::min(H - 1, y + K) - y;
        const bool rowInside = y - reach >= 0 && y + reach <= H - 1;
        const auto filterPixel = [&](int x, uint16_t* out) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            const float* c0 = buf + 4 * i;
            const float3 color0 = {c0[0], c0[1], c0[2]};
            float opacity = 1.0f;
            if constexpr (!Reduced)
                if (VX_NlmLeftOut(v, params, x, y, color0, out, opacity))
                    return;
            Sums s;
            if (interiorPatch && rowInside && x - reach >= 0 && x + reach <= W - 1) {
                float p[13];
                Ring<KF>::read(c0 + 3, row, p);
                const auto each = [&](auto&& f) {
                    for (int dy = -L; dy <= L; ++dy) {
                        const int line = L - std::abs(dy);
                        const float* c = c0 + dy * row - 4 * line;
                        for (int dx = -line; dx <= line; ++dx, c += 4)
                            f(c);
                    }
                };
                if (dist) {
                    float* d = dist;
                    each([&](const float* c) { *d++ = ring.distance(c + 3, p, row); });
                    d = dist;
                    each([&](const float* c) { s.add(VX_temp_table[VX_NlmDistanceIndex(*d++)], c); });
                } else {
                    each([&](const float* c) {
                        s.add(VX_temp_table[VX_NlmDistanceIndex(ring.distance(c + 3, p, row))], c);
                    });
                }
            } else {
                const int kx0 = std::max(0, x - K) - x;
                const int kx1 = std::min(W - 1, x + K) - x;
                float sumw = 0.0f;
                for (int py = ky0; py <= ky1; ++py) {
                    const int half = K - std::abs(py);
                    for (int px = std::max(kx0, -half); px <= std::min(kx1, half); ++px)
                        sumw += w[py + 5][px + 5];
                }
                const float norm = 65535.0f / sumw;
                forCandidates(x, y, L, W, H, kx0, kx1, ky0, ky1, [&](int cx, int cy) {
                    float D = 0.0f;
                    for (int py = ky0; py <= ky1; ++py) {
                        const int half = K - std::abs(py);
                        const float* pc = buf + 4 * (size_t(cy + py) * size_t(W) + size_t(cx)) + 3;
                        const float* pp = buf + 4 * (size_t(y + py) * size_t(W) + size_t(x)) + 3;
                        for (int px = std::max(kx0, -half); px <= std::min(kx1, half); ++px) {
                            const float diff = pc[4 * px] - pp[4 * px];
                            D += w[py + 5][px + 5] * (diff * diff);
                        }
                    }
                    s.add(VX_temp_table[VX_NlmDistanceIndex(D * norm)],
                          buf + 4 * (size_t(cy) * size_t(W) + size_t(cx)));
                });
            }
            finish(color0, s, opacity, out);
        };
        const auto pixel = [&](int x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            if (!masked) {
                filterPixel(x, v.dest + 3 * i);
                return;
            }
            uint16_t filtered[3];
            filterPixel(x, filtered);
            blendStretch(v.source + 3 * i, filtered, v.maskpic + i, gain, 1, v.dest + 3 * i);
        };
        // The reduced task takes the interior of a row in blocks of pixels,
        // candidate by candidate in the order of the single pixel.
        int ia0 = xb, ib0 = xb;
        if (Reduced && interiorPatch && rowInside) {
            ia0 = std::clamp(reach, xa, xb);
            ib0 = std::clamp(W - reach, ia0, xb);
        }
        for (int x = xa; x < ia0; ++x)
            pixel(x);
        for (int x0 = ia0; x0 < ib0; x0 += kBlock) {
            const int m = std::min(kBlock, ib0 - x0);
            float sw[kBlock] = {}, sr[kBlock] = {}, sg[kBlock] = {}, sb[kBlock] = {};
            const float* centre = buf + 4 * (size_t(y) * size_t(W) + size_t(x0));
            // the candidates of the search diamond, in the order of the single pixel
            const auto forCandidate = [&](auto&& f) {
                for (int dy = -L; dy <= L; ++dy) {
                    const int line = L - std::abs(dy);
                    for (int dx = -line; dx <= line; ++dx)
                        f(dy, dx);
                }
            };
            if (KF == 1 && L <= kPlaneReach) {
                planes.load(centre, row, L, m);
                const int o = planes.centre;
                forCandidate([&](int dy, int dx) {
                    lumCandidatePlanes(planes.lum + o, planes.r + o, planes.g + o, planes.b + o, planes.stride,
                                       ptrdiff_t(dy) * planes.stride + dx, ring.r[0], ring.r[1], m, sw, sr, sg, sb);
                });
            } else {
                forCandidate([&](int dy, int dx) {
                    lumCandidate(centre, row, ring.r, KF == 2, dy * row + 4 * dx, m, sw, sr, sg, sb);
                });
            }
            const size_t i0 = size_t(y) * size_t(W) + size_t(x0);
            uint16_t filtered[3 * kBlock];
            (Sharpen ? finishBlockSharpen : finishBlockDenoise)(centre, sw, sr, sg, sb, m, lr, lg, lb, VX_temp2_table,
                                                                masked ? filtered : v.dest + 3 * i0);
            if (masked)
                blendStretch(v.source + 3 * i0, filtered, v.maskpic + i0, gain, m, v.dest + 3 * i0);
        }
        for (int x = ib0; x < xb; ++x)
            pixel(x);
    }
}

// Float picture R, G, B, L of the rows [y0, y1).
void lumConvert(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const VX_Params* params = t.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const size_t W = size_t(v.sizex);
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* s = v.source + size_t(y) * W * 3;
        float* f = v.colorlumbuffer + size_t(y) * W * 4;
        for (size_t x = 0; x < W; ++x, s += 3, f += 4) {
            const float R = float(s[0]) * VX_NLM_INV65535;
            const float G = float(s[1]) * VX_NLM_INV65535;
            const float B = float(s[2]) * VX_NLM_INV65535;
            f[0] = R;
            f[1] = G;
            f[2] = B;
            f[3] = lr * R + lg * G + lb * B;
        }
    }
}

struct LumForm {
    VX_NlmKind kind;
    bool sharpen;
    int splineRow, layerRow, geometryRow;
    VX_TaskFunc tables, convert;
};

VX_TaskFunc lumTask(bool sharpen, int k, bool full)
{
    if (sharpen) {
        if (k == 1)
            return full ? VX_Task_calcPixelHDLumSharpenk1 : VX_Task_calcPixelHDLumSharpenk1Reduced;
        return full ? VX_Task_calcPixelHDLumSharpenk2 : VX_Task_calcPixelHDLumSharpenk2Reduced;
    }
    if (k == 1)
        return full ? VX_Task_calcPixelDeNoiseLumHDk1 : VX_Task_calcPixelDeNoiseLumHDk1Reduced;
    return full ? VX_Task_calcPixelDeNoiseLumHDk2 : VX_Task_calcPixelDeNoiseLumHDk2Reduced;
}

int runLum(const LumForm& f, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           VX_Params* params)
{
    int W, H;
    const int status = VX_NlmBeginDriver(width, height, source, destination, params, W, H);
    if (status != VX_SUCCESS || W == 0)
        return status;
    const int n = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    const VX_NlmPlan plan = VX_NlmLumPlan(f.kind, params->p[1][0], W, H, VX_idealThreadCount);

    // the float rows of one block's band, then one distance slice per task of a block
    const size_t bandFloats = VX_NlmBandFloats(W, H, plan);
    const size_t stride = VX_NlmScratchFloats(plan.searchradius);
    auto* floats = static_cast<float*>(VX_UpdateBuffer(uint64_t(bandFloats + stride * size_t(n)) * sizeof(float)));
    if (!floats)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(W, H, f.geometryRow, params);

    VX_NlmTaskV& v = TaskParamsV;
    v = VX_NlmTaskV{};
    v.filterstrength = VX_NlmFilterStrength(params->p[0][0], params->previewscalingfactor, 0.09f);
    v.splinerow = f.splineRow;
    VX_NlmRunTablePass(TaskParams, v, params, f.tables, W, H, source);

    VX_NlmReadCombo(v, params, f.layerRow);
    const bool full = VX_NlmUsesFullTask(v, params);
    v.patchwidth = 1.0f;
    v.patchradius = plan.patchradius;
    v.searchradius = plan.searchradius;
    v.geometryrow = f.geometryRow;
    v.dest = destination;
    v.scratch = floats + bandFloats;
    v.scratchStride = stride;
    VX_NlmRunBandedBlocks(lumTask(f.sharpen, plan.patchradius, full), f.convert, TaskParams, v, floats, W, H, plan);
    return VX_SUCCESS;
}

} // namespace

void VX_TaskPre2_calcPixelDeNoiseLumHD(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    VX_NlmWeightAndSplineTables(t.params, v.filterstrength, v.splinerow, t.y0, t.y1);
}
void VX_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams t)
{
    VX_NlmWeightAndSplineTables(t.params, VX_NlmRecord(t).filterstrength, 2, t.y0, t.y1);
}
void VX_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams t)
{
    VX_NlmWeightAndSplineTables(t.params, VX_NlmRecord(t).filterstrength, 7, t.y0, t.y1);
}
void VX_TaskPre1_calcPixelDeNoiseLumHD(TaskFuncParams t) { lumConvert(t); }
void VX_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams t) { lumConvert(t); }
void VX_Task_calcPixelDeNoiseLumHDk1(TaskFuncParams t) { lumRows<1, false, false>(t); }
void VX_Task_calcPixelDeNoiseLumHDk2(TaskFuncParams t) { lumRows<2, false, false>(t); }
void VX_Task_calcPixelDeNoiseLumHDk1Reduced(TaskFuncParams t) { lumRows<1, false, true>(t); }
void VX_Task_calcPixelDeNoiseLumHDk2Reduced(TaskFuncParams t) { lumRows<2, false, true>(t); }
void VX_Task_calcPixelHDLumSharpenk1(TaskFuncParams t) { lumRows<1, true, false>(t); }
void VX_Task_calcPixelHDLumSharpenk2(TaskFuncParams t) { lumRows<2, true, false>(t); }
void VX_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams t) { lumRows<1, true, true>(t); }
void VX_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams t) { lumRows<2, true, true>(t); }

#define VX_NLM_LUM_DRIVER(Name, ...)                                                                                   \
    int VX_calcPixel##Name(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,       \
                           unsigned, unsigned, VX_Params* params)                                                      \
    {                                                                                                                  \
        static const LumForm form = {__VA_ARGS__};                                                                     \
        return runLum(form, width, height, source, destination, params);                                               \
    }

VX_NLM_LUM_DRIVER(DeNoiseLumHD, VX_NLM_HD, false, 2, 3, 4, VX_TaskPre2_calcPixelDeNoiseLumHD,
                  VX_TaskPre1_calcPixelDeNoiseLumHD)
VX_NLM_LUM_DRIVER(DeNoiseLumIterHD, VX_NLM_ITERHD, false, 3, 4, 5, VX_TaskPre2_calcPixelDeNoiseLumHD,
                  VX_TaskPre1_calcPixelDeNoiseLumHD)
VX_NLM_LUM_DRIVER(DeNoiseLumUHD, VX_NLM_UHD, false, 2, 3, 4, VX_TaskPre2_calcPixelDeNoiseLumHD,
                  VX_TaskPre1_calcPixelDeNoiseLumHD)
VX_NLM_LUM_DRIVER(DeNoiseLumU2HD, VX_NLM_U2HD, false, 2, 3, 4, VX_TaskPre2_calcPixelDeNoiseLumHD,
                  VX_TaskPre1_calcPixelDeNoiseLumHD)
VX_NLM_LUM_DRIVER(HDLumSharpen, VX_NLM_HD, true, 2, 3, 4, VX_TaskPre2_calcPixelHDLumSharpen,
                  VX_TaskPre1_calcPixelHDLumSharpen)
VX_NLM_LUM_DRIVER(UHDLumSharpen, VX_NLM_UHD, true, 2, 3, 4, VX_TaskPre2_calcPixelHDLumSharpen,
                  VX_TaskPre1_calcPixelHDLumSharpen)
VX_NLM_LUM_DRIVER(U2HDLumSharpen, VX_NLM_U2HD, true, 2, 3, 4, VX_TaskPre2_calcPixelHDLumSharpen,
                  VX_TaskPre1_calcPixelHDLumSharpen)

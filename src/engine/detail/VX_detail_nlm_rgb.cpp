// Non-local-means on each colour channel's own patches: the RGB de-noise and
// sharpen tasks and their two drivers. Every channel has its own patch
// distance and weight; the channels never influence each other's weights.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_detail_nlm_frame.h"
#include "image/VX_layer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

TaskFuncParams TaskParams;
VX_NlmTaskV TaskParamsV;

constexpr int kMaxRadius = 20;

// The interior patch of radius 1, 2 or 3: its offsets grouped by mirror
// images (centre; pairs above and below; pairs left and right; the four
// off-axis offsets), one scaled weight per group, so that the scaled
// weights of the whole diamond sum to 65535.
struct Interior {
    int count = 0;             // offsets
    int groups = 0;            // mirror groups
    int size[10] = {};         // offsets per group
    float weight[10] = {};     // scaled weight per group
    ptrdiff_t offset[25] = {}; // plane offset of each offset from the centre, grouped

    void build(int k, const float w[41][41], int nx)
    {
        const auto add = [&](int dx, int dy) { offset[count++] = ptrdiff_t(dy) * nx + dx; };
        float total = 0.0f;
        for (int dy = -k; dy <= k; ++dy)
            for (int dx = -k; dx <= k; ++dx)
                if (std::abs(dx) + std::abs(dy) <= k)
                    total += w[dy + kMaxRadius][dx + kMaxRadius];
        const float scale = 65535.0f / total;
        const auto group = [&](int n, float wt) {
            size[groups] = n;
            weight[groups] = wt * scale;
            ++groups;
        };
        add(0, 0);
        group(1, w[kMaxRadius][kMaxRadius]);
        for (int d = 1; d <= k; ++d) {
            add(0, -d);
            add(0, d);
            group(2, w[kMaxRadius + d][kMaxRadius]);
        }
        for (int d = 1; d <= k; ++d) {
            add(-d, 0);
            add(d, 0);
            group(2, w[kMaxRadius][kMaxRadius + d]);
        }
        for (int dy = 1; dy < k; ++dy)
            for (int dx = 1; dx + dy <= k; ++dx) {
                add(-dx, -dy);
                add(dx, -dy);
                add(-dx, dy);
                add(dx, dy);
                group(4, w[kMaxRadius + dy][kMaxRadius + dx]);
            }
    }
};

// Pixels of a row the interior form handles together.
constexpr int kBlock = 64;

// Weighted sums of one colour plane for the interior pixels first..first+m-1
// of a row against the candidate at plane offset `cand` from each: the patch
// distance of every pixel, its weight from the table and the candidate's
// value into the pixel's own sums. One lane per pixel, each lane doing the
// operations of the single-pixel form in its order, so the bits are the same.
VX_ROW_LOOP void blockCandidate(const float* __restrict plane, const Interior& in, ptrdiff_t cand, int m,
                                float* __restrict d, float* __restrict sum, float* __restrict wsum)
{
    const float* table = VX_temp_table;
    for (int i = 0; i < m; ++i)
        d[i] = 0.0f;
    const ptrdiff_t* off = in.offset;
    // A group's squared differences summed from 0 in offset order, then
    // weighted into the distance; groups hold 1, 2 or 4 offsets.
    for (int g = 0; g < in.groups; ++g) {
        const float wg = in.weight[g];
        const int n = in.size[g];
        const float* a0 = plane + cand + off[0];
        const float* b0 = plane + off[0];
        if (n == 1) {
            for (int i = 0; i < m; ++i) {
                const float e0 = a0[i] - b0[i];
                d[i] += wg * (e0 * e0);
            }
        } else if (n == 2) {
            const float *a1 = plane + cand + off[1], *b1 = plane + off[1];
            for (int i = 0; i < m; ++i) {
                const float e0 = a0[i] - b0[i], e1 = a1[i] - b1[i];
                d[i] += wg * (e0 * e0 + e1 * e1);
            }
        } else {
            const float *a1 = plane + cand + off[1], *b1 = plane + off[1];
            const float *a2 = plane + cand + off[2], *b2 = plane + off[2];
            const float *a3 = plane + cand + off[3], *b3 = plane + off[3];
            for (int i = 0; i < m; ++i) {
                const float e0 = a0[i] - b0[i], e1 = a1[i] - b1[i];
                const float e2 = a2[i] - b2[i], e3 = a3[i] - b3[i];
                d[i] += wg * (((e0 * e0 + e1 * e1) + e2 * e2) + e3 * e3);
            }
        }
        off += n;
    }
    // VX_NlmDistanceIndex as a select, so that it vectorises; the table
    // look-ups alone stay scalar.
    int32_t index[kBlock];
    for (int i = 0; i < m; ++i)
        index[i] = int32_t(d[i] < 65535.0f ? std::max(d[i], 0.0f) : 65535.0f);
    for (int i = 0; i < m; ++i)
        d[i] = table[index[i]];
    const float* c = plane + cand;
    for (int i = 0; i < m; ++i) {
        sum[i] += d[i] * c[i];
        wsum[i] += d[i];
    }
}

// One row stripe: every column of the rows [y0, y1). Sharpen gives 2c - e
// instead of the mean e; the reduced form clamps each channel itself.
template <bool Sharpen, bool Reduced> void rgbRows(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const VX_Params* params = t.params;
    const int nx = v.sizex, ny = v.sizey;
    if (!v.colorbuffer || !v.dest || nx <= 0 || ny <= 0)
        return;
    // One plane per channel.
    const size_t N = size_t(nx) * size_t(ny);
    const float* plane[3] = {v.colorbuffer, v.colorbuffer + N, v.colorbuffer + 2 * N};
    const int k = std::clamp(v.patchradius, 0, kMaxRadius);
    const int s = std::clamp(v.searchradius, 0, kMaxRadius);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;

    const float a = v.patchwidth > 0.0f ? v.patchwidth : 1.0f;
    const float ia = 1.0f / (a * a);
    float w[41][41];
    for (int dy = -k; dy <= k; ++dy)
        for (int dx = -k; dx <= k; ++dx)
            w[dy + kMaxRadius][dx + kMaxRadius] = expf(-float(dx * dx + dy * dy) * ia);
    Interior in;
    const bool hasInterior = k >= 1 && k <= 3;
    if (hasInterior)
        in.build(k, w, nx);
    const int reach = s + k;

    // The weighted mean of a pixel from its sums, blended and stored.
    const auto finish = [&](int x, int y, const float sum[3], const float wsum[3]) {
        const size_t i = size_t(y) * size_t(nx) + size_t(x);
        uint16_t* out = v.dest + 3 * i;
        const float3 c0 = {plane[0][i], plane[1][i], plane[2][i]};
        float o = 1.0f;
        if constexpr (!Reduced)
            if (VX_NlmLeftOut(v, params, x, y, c0, out, o))
                return;
        // the spline index keeps the low 16 bits of the truncated luminance
        const float l = lr * c0.x + lg * c0.y + lb * c0.z;
        const float lf = l * 65535.0f;
        const int li = lf == lf ? int(std::clamp(lf, -1.0e9f, 1.0e9f)) & 0xFFFF : 0;
        const float vb = VX_temp2_table[li];
        float m[3];
        const float cc[3] = {c0.x, c0.y, c0.z};
        for (int ch = 0; ch < 3; ++ch) {
            const float e = sum[ch] / wsum[ch];
            const float x1 = Sharpen ? (cc[ch] + cc[ch]) - e : e;
            m[ch] = cc[ch] * (1.0f - vb) + x1 * vb;
        }
        VX_NlmFinish<Reduced>(v, c0, {m[0], m[1], m[2]}, o, out);
    };

    // A pixel whose patch or search window meets the picture's edge: the
    // patch cut to the picture and its weights renormalised.
    const auto edgePixel = [&](int x, int y) {
        const int ky0 = std::max(-k, -y);
        const int ky1 = std::min(k, ny - 1 - y);
        const int kx0 = std::max(-k, -x);
        const int kx1 = std::min(k, nx - 1 - x);
        float sum[3] = {0.0f, 0.0f, 0.0f};
        float wsum[3] = {0.0f, 0.0f, 0.0f};
        float S = 0.0f;
        for (int dy = ky0; dy <= ky1; ++dy) {
            const int half = k - std::abs(dy);
            for (int dx = std::max(kx0, -half); dx <= std::min(kx1, half); ++dx)
                S += w[dy + kMaxRadius][dx + kMaxRadius];
        }
        const float norm = 65535.0f / S;
        const int cy0 = std::max(y - s, -ky0);
        const int cy1 = std::min(y + s, ny - 1 - ky1);
        for (int cy = cy0; cy <= cy1; ++cy) {
            const int line = s - std::abs(cy - y);
            const int cx0 = std::max(x - line, -kx0);
            const int cx1 = std::min(x + line, nx - 1 - kx1);
            for (int cx = cx0; cx <= cx1; ++cx) {
                float D[3] = {0.0f, 0.0f, 0.0f};
                for (int dy = ky0; dy <= ky1; ++dy) {
                    const int half = k - std::abs(dy);
                    const size_t pc = size_t(cy + dy) * size_t(nx) + size_t(cx);
                    const size_t pp = size_t(y + dy) * size_t(nx) + size_t(x);
                    for (int dx = std::max(kx0, -half); dx <= std::min(kx1, half); ++dx) {
                        const float wt = w[dy + kMaxRadius][dx + kMaxRadius];
                        for (int ch = 0; ch < 3; ++ch) {
                            const float diff = plane[ch][pc + dx] - plane[ch][pp + dx];
                            D[ch] += wt * (diff * diff);
                        }
                    }
                }
                const size_t ic = size_t(cy) * size_t(nx) + size_t(cx);
                for (int ch = 0; ch < 3; ++ch) {
                    const float g = VX_temp_table[VX_NlmDistanceIndex(D[ch] * norm)];
                    sum[ch] += g * plane[ch][ic];
                    wsum[ch] += g;
                }
            }
        }
        finish(x, y, sum, wsum);
    };

    for (int y = std::max(0, t.y0); y < t.y1 && y < ny; ++y) {
        const bool rowInside = y - reach >= 0 && y + reach < ny;
        // Columns [xa, xb) keep the whole patch of every candidate inside.
        const int xa = hasInterior && rowInside ? std::min(reach, nx) : nx;
        const int xb = hasInterior && rowInside ? std::max(xa, nx - reach) : nx;
        for (int x = 0; x < xa; ++x)
            edgePixel(x, y);
        for (int x0 = xa; x0 < xb; x0 += kBlock) {
            const int m = std::min(kBlock, xb - x0);
            const size_t first = size_t(y) * size_t(nx) + size_t(x0);
            alignas(32) float d[kBlock];
            alignas(32) float sum[3][kBlock] = {}, wsum[3][kBlock] = {};
            for (int dy = -s; dy <= s; ++dy) {
                const int line = s - std::abs(dy);
                for (int dx = -line; dx <= line; ++dx) {
                    const ptrdiff_t cand = ptrdiff_t(dy) * nx + dx;
                    for (int ch = 0; ch < 3; ++ch)
                        blockCandidate(plane[ch] + first, in, cand, m, d, sum[ch], wsum[ch]);
                }
            }
            for (int i = 0; i < m; ++i) {
                const float su[3] = {sum[0][i], sum[1][i], sum[2][i]};
                const float ws[3] = {wsum[0][i], wsum[1][i], wsum[2][i]};
                finish(x0 + i, y, su, ws);
            }
        }
        for (int x = xb; x < nx; ++x)
            edgePixel(x, y);
    }
}

// Float planes R, G, B of the rows [y0, y1): the interior form reads
// neighbouring pixels of one channel as one vector.
void rgbConvert(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const size_t W = size_t(v.sizex);
    const size_t N = W * size_t(v.sizey);
    const uint16_t* s = v.source + size_t(t.y0) * W * 3;
    const size_t first = size_t(t.y0) * W;
    const size_t n = size_t(t.y1 - t.y0) * W;
    float* r = v.colorbuffer + first;
    float* g = r + N;
    float* b = g + N;
    for (size_t i = 0; i < n; ++i) {
        r[i] = float(s[3 * i]) * VX_NLM_INV65535;
        g[i] = float(s[3 * i + 1]) * VX_NLM_INV65535;
        b[i] = float(s[3 * i + 2]) * VX_NLM_INV65535;
    }
}

// The row stripes of the main pass: max(1, trunc(H / (T x 16))) blocks of
// n stripes; progress after block b when the quality index is above 4 or b
// is a multiple of 4, as the share of rows done.
void runStripes(VX_TaskFunc task, TaskFuncParams& tp, int H, int quality)
{
    VX_AssertEngineLocked("VX_NlmRgbStripes");
    const int n = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    const int blocks = VX_NlmRgbBlocks(H, VX_idealThreadCount);
    tp.y0 = 0;
    for (int b = 0; b < blocks; ++b) {
        const float base = float(H) * (float(b) / float(blocks));
        for (int i = 1; i <= n; ++i) {
            tp.y1 = std::min(H, int(float(i) * float(H) / float(n * blocks) + base));
            if (b == blocks - 1 && i == n)
                tp.y1 = H;
            if (tp.y1 > tp.y0) {
                C_AddTask(task, tp);
                tp.y0 = tp.y1;
            }
        }
        C_WaitTasks();
        if (quality > 4 || b % 4 == 0)
            C_AddMessage(category, progressstart + progressdelta * float(tp.y0) / float(H));
    }
}

int runRgb(bool sharpen, unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
           VX_Params* params)
{
    static const int kPatch[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    int W, H;
    const int status = VX_NlmBeginDriver(width, height, source, destination, params, W, H);
    if (status != VX_SUCCESS || W == 0)
        return status;
    auto* floats = static_cast<float*>(VX_UpdateBuffer(uint64_t(W) * uint64_t(H) * 3 * sizeof(float)));
    if (!floats)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(W, H, 4, params);

    VX_NlmTaskV& v = TaskParamsV;
    v = VX_NlmTaskV{};
    v.filterstrength = VX_NlmFilterStrength(params->p[0][0], params->previewscalingfactor, 0.27f);
    v.colorbuffer = floats;
    v.geometryrow = 4;
    VX_NlmRunPrePasses(TaskParams, v, params, sharpen ? VX_TaskPre2_calcPixelHDSharpen : VX_TaskPre2_calcPixelDeNoiseHD,
                       sharpen ? VX_TaskPre1_calcPixelHDSharpen : VX_TaskPre1_calcPixelDeNoiseHD, W, H, source);

    const int quality = VX_NlmQualityIndex(params->p[1][0]);
    v.patchwidth = 1.0f;
    v.patchradius = kPatch[quality];
    v.searchradius = quality + 1;
    v.dest = destination;
    VX_NlmReadCombo(v, params, 3);
    const bool full = VX_NlmUsesFullTask(v, params);
    VX_TaskFunc task = sharpen ? (full ? VX_Task_calcPixelHDSharpen : VX_Task_calcPixelHDSharpenReduced)
                               : (full ? VX_Task_calcPixelDeNoiseHD : VX_Task_calcPixelDeNoiseHDReduced);
    runStripes(task, TaskParams, H, quality);
    return VX_SUCCESS;
}

} // namespace

void VX_TaskPre2_calcPixelDeNoiseHD(TaskFuncParams t)
{
    VX_NlmWeightAndSplineTables(t.params, VX_NlmRecord(t).filterstrength, 2, t.y0, t.y1);
}
void VX_TaskPre2_calcPixelHDSharpen(TaskFuncParams t)
{
    VX_NlmWeightAndSplineTables(t.params, VX_NlmRecord(t).filterstrength, 2, t.y0, t.y1);
}
void VX_TaskPre1_calcPixelDeNoiseHD(TaskFuncParams t) { rgbConvert(t); }
void VX_TaskPre1_calcPixelHDSharpen(TaskFuncParams t) { rgbConvert(t); }
void VX_Task_calcPixelDeNoiseHD(TaskFuncParams t) { rgbRows<false, false>(t); }
void VX_Task_calcPixelDeNoiseHDReduced(TaskFuncParams t) { rgbRows<false, true>(t); }
void VX_Task_calcPixelHDSharpen(TaskFuncParams t) { rgbRows<true, false>(t); }
void VX_Task_calcPixelHDSharpenReduced(TaskFuncParams t) { rgbRows<true, true>(t); }

int VX_calcPixelDeNoiseHD(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned, unsigned, VX_Params* params)
{
    return runRgb(false, width, height, source, destination, params);
}

int VX_calcPixelHDSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned, unsigned, VX_Params* params)
{
    return runRgb(true, width, height, source, destination, params);
}

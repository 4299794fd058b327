// Non-local-means on each colour channel's own patches: the RGB de-noise and
// sharpen tasks and their two drivers. Every channel has its own patch
// distance and weight; the channels never influence each other's weights.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_layer.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_detail_nlm_frame.h"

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
    ptrdiff_t offset[25] = {}; // float offset of each offset from the centre, grouped

    void build(int k, const float w[41][41], int nx)
    {
        const auto add = [&](int dx, int dy) { offset[count++] = (ptrdiff_t(dy) * nx + dx) * 3; };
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

// One row stripe: every column of the rows [y0, y1). Sharpen gives 2c - e
// instead of the mean e; the reduced form clamps each channel itself.
template <bool Sharpen, bool Reduced> void rgbRows(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const VX_Params* params = t.params;
    const int nx = v.sizex, ny = v.sizey;
    const float* buf = v.colorbuffer;
    if (!buf || !v.dest || nx <= 0 || ny <= 0)
        return;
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

    for (int y = std::max(0, t.y0); y < t.y1 && y < ny; ++y) {
        const int ky0 = std::max(-k, -y);
        const int ky1 = std::min(k, ny - 1 - y);
        const bool rowInside = y - reach >= 0 && y + reach < ny;
        for (int x = 0; x < nx; ++x) {
            const size_t i = size_t(y) * size_t(nx) + size_t(x);
            const float* c = buf + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const float3 c0 = {c[0], c[1], c[2]};
            float o = 1.0f;
            if constexpr (!Reduced)
                if (VX_NlmLeftOut(v, params, x, y, c0, out, o))
                    continue;
            float sum[3] = {0.0f, 0.0f, 0.0f};
            float wsum[3] = {0.0f, 0.0f, 0.0f};
            const auto accumulate = [&](const float* cand, const float d[3]) {
                for (int ch = 0; ch < 3; ++ch) {
                    const float g = VX_temp_table[VX_NlmDistanceIndex(d[ch])];
                    sum[ch] += g * cand[ch];
                    wsum[ch] += g;
                }
            };
            if (hasInterior && rowInside && x - reach >= 0 && x + reach < nx) {
                float cv[25][3];
                for (int j = 0; j < in.count; ++j)
                    for (int ch = 0; ch < 3; ++ch)
                        cv[j][ch] = c[in.offset[j] + ch];
                for (int dy = -s; dy <= s; ++dy) {
                    const int line = s - std::abs(dy);
                    const float* cand = c + (ptrdiff_t(dy) * nx - line) * 3;
                    for (int dx = -line; dx <= line; ++dx, cand += 3) {
                        float d[3] = {0.0f, 0.0f, 0.0f};
                        int j = 0;
                        for (int g = 0; g < in.groups; ++g) {
                            float q[3] = {0.0f, 0.0f, 0.0f};
                            for (int e = 0; e < in.size[g]; ++e, ++j) {
                                const float* pc = cand + in.offset[j];
                                for (int ch = 0; ch < 3; ++ch) {
                                    const float diff = pc[ch] - cv[j][ch];
                                    q[ch] += diff * diff;
                                }
                            }
                            for (int ch = 0; ch < 3; ++ch)
                                d[ch] += in.weight[g] * q[ch];
                        }
                        accumulate(cand, d);
                    }
                }
            } else {
                const int kx0 = std::max(-k, -x);
                const int kx1 = std::min(k, nx - 1 - x);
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
                            const float* pc = buf + 3 * (size_t(cy + dy) * size_t(nx) + size_t(cx));
                            const float* pp = buf + 3 * (size_t(y + dy) * size_t(nx) + size_t(x));
                            for (int dx = std::max(kx0, -half); dx <= std::min(kx1, half); ++dx) {
                                const float wt = w[dy + kMaxRadius][dx + kMaxRadius];
                                for (int ch = 0; ch < 3; ++ch) {
                                    const float diff = pc[3 * dx + ch] - pp[3 * dx + ch];
                                    D[ch] += wt * (diff * diff);
                                }
                            }
                        }
                        const float d[3] = {D[0] * norm, D[1] * norm, D[2] * norm};
                        accumulate(buf + 3 * (size_t(cy) * size_t(nx) + size_t(cx)), d);
                    }
                }
            }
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
        }
    }
}

// Float picture R, G, B of the rows [y0, y1).
void rgbConvert(TaskFuncParams t)
{
    const VX_NlmTaskV& v = VX_NlmRecord(t);
    const size_t W = size_t(v.sizex);
    const uint16_t* s = v.source + size_t(t.y0) * W * 3;
    float* f = v.colorbuffer + size_t(t.y0) * W * 3;
    const size_t n = size_t(t.y1 - t.y0) * W * 3;
    for (size_t i = 0; i < n; ++i)
        f[i] = float(s[i]) * VX_NLM_INV65535;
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

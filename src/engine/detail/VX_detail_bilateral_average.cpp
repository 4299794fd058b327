// De-noise on the 3 x 3 neighbourhood: the luminance-weighted average, the
// sub-average of the post-processing sub-passes and the iterative de-noise
// (one variance pass, then the min-max limiter with falling strength).
#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "detail/VX_detail_bilateral_frame.h"
#include "local/VX_calc_local.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace
{

// Three 3 x 3 de-noise filters share one pattern: a driver resets TaskParamsV, reads its sliders
// into it, binds it to TaskParams and starts passes whose row tasks read it back through
// VX_BilateralRecord. The two averages compute from the source into a scratch picture that is
// copied to the destination at the end, so neighbours are still unfiltered when read. The
// iterative filter limits picture A into B round by round and blends the last A with the source.
// The records and the VX_temp tables are shared, so two runs must not overlap.
TaskFuncParams TaskParams;
VX_BilateralTaskV TaskParamsV;

// 1 / (9 x 65535): the nine-value sum on the 0..1 scale.
constexpr float kNinthOf16 = 1.6954469e-6f;

// ---------------------------------------------------------------- average

constexpr int kAverageSplineRow = 1;
// Row numbers into params->p. Each filter numbers its rows separately: row 3 is the geometry here
// but the spline in the iterative filter.
constexpr int kAverageComboRow = 2;
constexpr int kAverageGeometryRow = 3;

// The average of pixel (x, y) before finishing, on the 0..1 scale.
inline float3 averagePixel(const VX_BilateralTaskV& v, const VX_Params* p, const int wt[3], int x, int y, float3 c)
{
    const VX_Bilateral3x3 n = VX_BilateralNeighbours(x, y, v.width, v.height, v.panorama);
    const float e = (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z) * 65535.0f;
    // The test e > 0 also sends NaN to 0; with the cap at 65535, E stays a valid index into
    // VX_temp2_table.
    const int E = e > 0.0f ? int(std::min(e, 65535.0f)) : 0;
    float J = 0.0f;
    int sum[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) {
            // Widened to size_t before multiplying: row 20000 of a 40000 wide picture starts at
            // value 2,400,000,000, beyond a 32-bit int.
            const uint16_t* q = v.source + 3 * (size_t(n.rows[r]) * size_t(v.width) + size_t(n.cols[k]));
            sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
            if (r == 1 && k == 1)
                continue; // the centre adds to the mean, not to J
            const int64_t ln = (int64_t(q[0]) * wt[0] + int64_t(q[1]) * wt[1] + int64_t(q[2]) * wt[2]) >> 14;
            // The table turns the luminance difference into a power in 0..1, so J grows with
            // contrast. The index is capped because weights adding up to more than 1 can push ln
            // above 65535.
            J += VX_temp_table[std::min<int64_t>(std::abs(int64_t(E) - ln), 65535)];
        }
    // Eight terms divided by nine: J stays at or below 8/9, so the mean keeps a weight of at least
    // 1/9 before masking.
    J = (1.0f / 9.0f) * J;
    const float m = VX_temp2_table[E];
    // High contrast (large J) keeps the pixel, a flat area takes the nine-value mean. With ch 0.5,
    // a mean of 0.4, J 0.2 and m 0.5, f is 0.1 + 0.32 = 0.42 and the result 0.25 + 0.21 = 0.46.
    const auto mix = [&](float ch, int s) {
        const float f = ch * J + float(s) * (1.0f - J) * kNinthOf16;
        return ch * (1.0f - m) + f * m;
    };
    return {mix(c.x, sum[0]), mix(c.y, sum[1]), mix(c.z, sum[2])};
}

// The neighbour luminance weights of the average and the sub-average: 16383, not 16384.
// A fixed-point weight by truncation; NaN and negative values give 0.
inline int fixedWeight(float v) { return v > 0.0f ? int(std::min(v, 65536.0f)) : 0; }

// Scaled by 16383 but divided by 16384 through the later shift, so these luminances come out
// slightly low. Weights 0.25, 0.5 and 0.25 become 4095, 8191 and 4095; a white neighbour then
// gives 65523 against an E of 65535 in averagePixel, a difference of 12 even in a flat area.
void weights16383(const VX_Params* p, int wt[3])
{
    wt[0] = fixedWeight(p->lumr * 16383.0f);
    wt[1] = fixedWeight(p->lumg * 16383.0f);
    wt[2] = fixedWeight(p->lumb * 16383.0f);
}

// Handles the rows from y0 up to but not including y1. The full form gives averagePixel to
// VX_LocalFullPixel as a callback that takes the centre colour c as an argument, while the
// neighbours come straight from v.source; the reduced form stores the average directly.
template <bool Full> void averageRows(TaskFuncParams t)
{
    const VX_BilateralTaskV& v = VX_BilateralRecord(t);
    const VX_Params* p = t.params;
    int wt[3];
    weights16383(p, wt);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(v.width) + size_t(x));
            if constexpr (Full)
                VX_LocalFullPixel(v, p, x, y, v.source + i, v.dest + i,
                                  [&](float3 c) { return averagePixel(v, p, wt, x, y, c); });
            else
                VX_LocalStore(v.dest + i, averagePixel(v, p, wt, x, y, VX_LocalFloat3(v.source + i)));
        }
}

// ---------------------------------------------------------------- sub-average

constexpr int kSubAverageGeometryRow = 2;

// Mixes each pixel with the sum of its grid by two weights, a for the sum and b for the pixel
// itself, built so that n x a + b = 1 and a flat area keeps its value. The grid can shrink at the
// borders, so n is counted per pixel instead of being taken as nine.
template <bool Full> void subAverageRows(TaskFuncParams t)
{
    const VX_BilateralTaskV& v = VX_BilateralRecord(t);
    const VX_Params* p = t.params;
    const int W = v.width, H = v.height;
    int wt[3];
    weights16383(p, wt);
    // Smoothing in steps of 1/16384: 1.0 gives 16384, which leaves the centre's share, 16384 - mw,
    // at 0.
    const int64_t mw = fixedWeight(v.smoothing * 16384.0f);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * (size_t(y) * size_t(W) + size_t(x));
            const uint16_t* c = v.source + i;
            uint16_t* out = v.dest + i;
            float F = 1.0f;
            if (Full && p->geometry_needed) {
                F = VX_calcGeometryMethodOpacity(x, y, W, H, kSubAverageGeometryRow, p);
                // Written as a negated test so that NaN is caught with 0 and below. The pixel
                // still has to be copied, because the whole scratch picture replaces the
                // destination later.
                if (!(F > 0.0f)) {
                    out[0] = c[0], out[1] = c[1], out[2] = c[2];
                    continue;
                }
            }
            // Plain: edge rows count twice, columns beyond the picture are left out.
            // Panorama: columns wrap, rows beyond the picture are left out.
            int rows[3], cols[3], nr = 0, nc = 0;
            // At the left edge of a plain picture more than one pixel wide this gives 3 rows x 2
            // columns, n = 6. Row y and column x are in the lists in both modes, so n is at least
            // 1 and can be divided by.
            if (v.panorama) {
                for (int yy : {y - 1, y, y + 1})
                    if (yy >= 0 && yy < H)
                        rows[nr++] = yy;
                cols[nc++] = x > 0 ? x - 1 : W - 1;
                cols[nc++] = x;
                cols[nc++] = x < W - 1 ? x + 1 : 0;
            } else {
                rows[nr++] = std::max(y - 1, 0);
                rows[nr++] = y;
                rows[nr++] = std::min(y + 1, H - 1);
                for (int xx : {x - 1, x, x + 1})
                    if (xx >= 0 && xx < W)
                        cols[nc++] = xx;
            }
            const int n = nr * nc;
            int64_t S[3] = {0, 0, 0};
            for (int r = 0; r < nr; ++r)
                for (int k = 0; k < nc; ++k) {
                    const uint16_t* q = v.source + 3 * (size_t(rows[r]) * size_t(W) + size_t(cols[k]));
                    S[0] += q[0], S[1] += q[1], S[2] += q[2];
                }
            const int64_t lc = (wt[1] * int64_t(c[1]) + wt[0] * int64_t(c[0]) + wt[2] * int64_t(c[2])) >> 14;
            // S is divided by n first, so lm is the grid's mean luminance on the same scale as lc.
            // A sum of nine 16-bit values times a weight exceeds 32 bits, hence the 64-bit
            // integers.
            const int64_t lm = ((wt[1] * S[1] + wt[0] * S[0] + wt[2] * S[2]) / n) >> 14;
            const int64_t mixed = (mw * lm + (16384 - mw) * lc) >> 14;
            const int64_t d = lc - mixed / n;
            const float K = float(d < 0 ? -d : d) * (1.0f / float(n)) * VX_LOCAL_INV65535;
            // With n = 9, smoothing 1, amount 1 and K 0, a is 1/9 and b is 0: the plain mean.
            // Amount 0 gives a = 0 and b = 1: the untouched pixel. A rising K moves weight from
            // the grid sum back to the centre.
            const float a = (1.0f / float(n)) * v.smoothing * (1.0f - K) * v.amount;
            const float b = ((1.0f - v.smoothing) * (1.0f - K) + K) * v.amount + (1.0f - v.amount);
            float3 f{float(S[0]) * a + float(c[0]) * b, float(S[1]) * a + float(c[1]) * b,
                     float(S[2]) * a + float(c[2]) * b};
            if (F < 1.0f)
                f = VX_calcGeometryMethodBlend(float3{float(c[0]), float(c[1]), float(c[2])}, f, F);
            out[0] = VX_LocalTo16(f.x), out[1] = VX_LocalTo16(f.y), out[2] = VX_LocalTo16(f.z);
        }
}

// ---------------------------------------------------------------- iterative

constexpr int kIterSplineRow = 3;
constexpr int kIterComboRow = 4;
constexpr int kIterGeometryRow = 5;

// Takes minimum, maximum and sum of the 3 x 3 luminances, centre included, and turns them into one
// gain per pixel. The three channels share that gain, which keeps their ratios apart from the
// conversion to 16 bits. v.lumpic must hold the luminance of v.source, so the luminance pass has
// to come first in each round.
void iterativeLimiter(TaskFuncParams t)
{
    const VX_BilateralTaskV& v = VX_BilateralRecord(t);
    const VX_MinMaxLimiter l = VX_MinMaxLimiterOf(v.strength);
    const size_t W = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = size_t(y) * W + size_t(x);
            const VX_Bilateral3x3 n = VX_BilateralNeighbours(x, y, v.width, v.height, v.panorama);
            int P = 0, Q = 65535, sum = 0;
            for (int r : n.rows)
                for (int k : n.cols) {
                    const int ln = v.lumpic[size_t(r) * W + size_t(k)];
                    P = std::max(P, ln);
                    Q = std::min(Q, ln);
                    sum += ln;
                }
            const int lc = v.lumpic[i];
            // The factor is a ninth over the centre luminance, so sum times factor is the ratio of
            // mean to centre. The 0.001 avoids a division by zero on black.
            const float U = VX_calcMinMaxGain(lc, P, Q, sum, 0.111111f / (float(lc) + 0.001f), l);
            const float m = VX_temp2_table[lc];
            // m = 0 gives gain 1, m = 1 the full U. With m 0.5 and U 0.8, g is 0.9 and a channel
            // of 10000 becomes 9000.
            const float g = 1.0f - m + m * U;
            const uint16_t* c = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = VX_LocalTo16(float(c[ch]) * g);
        }
}

// Starts a run: record emptied, arguments checked, the panorama mode read.
int beginRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params,
             size_t& bytes)
{
    VX_BilateralTaskV& v = TaskParamsV;
    // Drops what the previous run left in the shared record, so a field this filter does not set
    // holds its default.
    v = VX_BilateralTaskV{};
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    v.panorama = VX_UI_GetPanoramaMode() == 1;
    return status;
}

// A run that computes into the scratch picture: begun, the scratch taken (the
// buffer first: a size no buffer can hold leaves the block as it was), the
// region shapes of `geometryRow` prepared, source and destination stored.
int beginScratchRun(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                    VX_Params* params, int geometryRow, size_t& bytes, void*& scratch)
{
    scratch = nullptr;
    const int status = beginRun(width, height, source, destination, params, bytes);
    // Success with bytes 0 means there is nothing to compute. The drivers repeat this test before
    // using scratch, which is still null here.
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    VX_BilateralTaskV& v = TaskParamsV;
    scratch = VX_UpdateBuffer(bytes);
    if (!scratch)
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(v.width, v.height, geometryRow, params);
    v.geometryRow = geometryRow;
    v.source = source;
    v.dest = static_cast<uint16_t*>(scratch);
    return VX_SUCCESS;
}

} // namespace

// Here y0 and y1 bound table entries, not rows. The 0.005 keeps the exponent above 0 at strength
// 0, so entry 0 stays 0; powf(0, 0) is 1 and would make identical neighbours count as full
// contrast. A higher strength lowers the entries between the ends, so J falls and more of the mean
// comes in.
void VX_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    const float e = VX_BilateralRecord(t).strength + 0.005f;
    for (int i = t.y0; i < t.y1; ++i)
        VX_temp_table[i] = powf(float(i) * VX_LOCAL_INV65535, e);
}
void VX_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, kAverageSplineRow, t.y0, t.y1);
}
void VX_Task_calcPixelDeNoiseAverage(TaskFuncParams t) { averageRows<true>(t); }
void VX_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams t) { averageRows<false>(t); }

void VX_Task_calcPixelSubDeNoiseAverage(TaskFuncParams t) { subAverageRows<true>(t); }
void VX_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams t) { subAverageRows<false>(t); }

void VX_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, kIterSplineRow, t.y0, t.y1);
}
void VX_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_Task_calcPixelDeNoiseIterative(TaskFuncParams t) { iterativeLimiter(t); }
// The callback ignores its argument and returns the pixel already computed in v.filtered;
// VX_LocalFullPixel is given the original source pixel beside it.
void VX_Task_blendPixelDeNoiseIterative(TaskFuncParams t)
{
    const VX_BilateralTaskV& v = VX_BilateralRecord(t);
    const size_t W = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * W + size_t(x));
            VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i,
                              [&](float3) { return VX_LocalFloat3(v.filtered + i); });
        }
}

// Truncates to a whole number of rounds: a slider value of 0 gives 1, 0.5 gives 5 (from 5.5) and 1
// gives 10.
int VX_DeNoiseIterativeCount(float I)
{
    const float n = 9.0f * VX_LocalSlider(I) + 1.0f;
    return std::max(1, int(n));
}

// Falls linearly over the rounds without reaching 0 while i < n and L is above 0. With a slider
// value of 1 and n = 5 the rounds get 0.99, 0.792, 0.594, 0.396 and 0.198.
float VX_DeNoiseIterativeStrength(float L, int i, int n)
{
    const float Sb = 0.99f * VX_LocalSlider(L);
    return Sb * (1.0f - float(i) / float(std::max(n, 1)));
}

int VX_calcPixelDeNoiseAverage(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, VX_Params* params)
{
    size_t bytes;
    void* scratch;
    const int status = beginScratchRun(width, height, source, destination, params, kAverageGeometryRow, bytes, scratch);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    VX_BilateralTaskV& v = TaskParamsV;
    v.strength = VX_BilateralSlider(params, 0);
    VX_LocalReadCombo(v, params, kAverageComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    // Both table passes must finish before the main pass, where averagePixel looks up a difference
    // and a mask value for each pixel.
    VX_RunTablePass(VX_TaskPre1_calcPixelDeNoiseAverage, TaskParams, 65536);
    VX_RunTablePass(VX_TaskPre2_calcPixelDeNoiseAverage, TaskParams, 65536);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? VX_Task_calcPixelDeNoiseAverage
                                                   : VX_Task_calcPixelDeNoiseAverageReduced,
                   TaskParams, v.height, 4);
    VX_LocalCopyResult(destination, scratch, bytes);
    return VX_SUCCESS;
}

// Same flow as the plain average but without tables or a combo row. The full task differs from the
// reduced one just by the region shapes, so geometry_needed alone selects it.
int VX_calcPixelSubDeNoiseAverage(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned, unsigned, VX_Params* params)
{
    size_t bytes;
    void* scratch;
    const int status =
        beginScratchRun(width, height, source, destination, params, kSubAverageGeometryRow, bytes, scratch);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    VX_BilateralTaskV& v = TaskParamsV;
    v.amount = VX_BilateralSlider(params, 0);
    v.smoothing = VX_BilateralSlider(params, 1);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(params->geometry_needed ? VX_Task_calcPixelSubDeNoiseAverage
                                           : VX_Task_calcPixelSubDeNoiseAverageReduced,
                   TaskParams, v.height, 8);
    VX_LocalCopyResult(destination, scratch, bytes);
    return VX_SUCCESS;
}

int VX_calcPixelDeNoiseIterative(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                 unsigned srcBpp, unsigned dstBpp, VX_Params* params)
{
    size_t bytes;
    const int status = beginRun(width, height, source, destination, params, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    // Read raw, because VX_DeNoiseIterativeCount applies VX_LocalSlider itself.
    const float I = params->p[1][0];
    const float L = VX_BilateralSlider(params, 2);
    const int n = VX_DeNoiseIterativeCount(I);

    // Pictures A and B and the luminance plane of A in one block.
    const size_t values = bytes / 2;
    // The picture has three 16-bit values per pixel, so the luminance plane needs a third of
    // values. 10000 pixels make 60000 bytes, 30000 values and a block of 70000.
    std::unique_ptr<uint16_t[]> block(new (std::nothrow) uint16_t[2 * values + values / 3]);
    std::unique_ptr<VX_Params> copy(new (std::nothrow) VX_Params(*params));
    if (!block || !copy)
        return VX_OUTOFMEMORY;
    uint16_t* A = block.get();
    uint16_t* B = A + values;
    uint16_t* lum = B + values;

    // The variance pass on a copy of the block: its radius from row 0, L as
    // its smoothing exponent, this filter's spline, no layer and no shapes.
    const float half = progressdelta * 0.5f;
    progressdelta = half;
    // The edits go to a copy because params is needed afterwards: its rows 3 and 4, replaced in
    // the copy, are read below as this filter's spline and combo rows.
    copy->p[1][0] = L;
    std::copy(std::begin(params->p[kIterSplineRow]), std::end(params->p[kIterSplineRow]), std::begin(copy->p[2]));
    VX_ParamsPlainLayerRow(copy.get(), 3);
    VX_ParamsZeroRow(copy.get(), 4);
    const int variance = VX_calcPixelDeNoiseVariance(width, height, source, A, srcBpp, dstBpp, copy.get());
    if (variance != VX_SUCCESS)
        return variance; // without the variance result there is nothing to limit
    progressstart += half;

    VX_BilateralTaskV& v = TaskParamsV;
    VX_calcPrepareGeometry(v.width, v.height, kIterGeometryRow, params);
    v.geometryRow = kIterGeometryRow;
    VX_LocalReadCombo(v, params, kIterComboRow);
    VX_LocalBindTasks(TaskParams, params, v);
    // Filled after the variance pass, since the VX_temp tables are shared between filters and must
    // hold this filter's values when the rounds begin.
    VX_RunTablePass(VX_TaskPre1_calcPixelDeNoiseIterative, TaskParams, 65536);
    // Each round rebuilds the luminance of A, limits A into B and copies B back, so the next round
    // works on the result of this one. The fields of v change after VX_LocalBindTasks, so the
    // tasks have to see v itself and not an earlier state.
    for (int i = 0; i < n; ++i) {
        v.source = A;
        v.lumpic = lum;
        v.dest = B;
        VX_RunPreparationPass(VX_TaskPre2_calcPixelDeNoiseIterative, TaskParams, v.height);
        v.strength = VX_DeNoiseIterativeStrength(L, i, n);
        VX_RunMainPass(VX_Task_calcPixelDeNoiseIterative, TaskParams, v.height, 0);
        // After a cancel request B may be incomplete; skipping the copy leaves A at the last
        // result taken over, which the final blend then uses.
        if (!VX_UI_GetIsCalculatingCancelRequest())
            std::memcpy(A, B, bytes);
        C_AddMessage(category, progressstart + progressdelta * float(i + 1) / float(n));
    }
    // The rounds had pointed the record at A and B; the blend needs the caller's pictures again,
    // with A as the filtered one.
    v.source = source;
    v.dest = destination;
    v.filtered = A;
    VX_RunMainPass(VX_Task_blendPixelDeNoiseIterative, TaskParams, v.height, 0);
    return VX_SUCCESS;
}

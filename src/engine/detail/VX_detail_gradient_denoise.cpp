// Colour noise and banding removal, two bilateral de-noise filters.
// Colour noise: every pixel takes the chroma of its bilateral neighbourhood
// mean at its own luminance. Banding: where the local luminance variation is
// small the pixel becomes its bilateral mean, where it is large it stays.
#include "VX_buffers.h"
#include "VX_geometry.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "detail/VX_calc_detail_gradient.h"
#include "kernel/VX_kerneltable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

namespace
{

// Both drivers hand a DenoiseForm to runDenoise, which fills the static record, builds a luminance
// map, kernel weights and lookup tables, and then runs one main task from the source into a
// scratch picture that is copied to the destination last. The main tasks index the map and the
// tables directly, so the three pre-passes have to be complete before them. Record and tables are
// shared state, VX_temp2_table even between the two filters, so one run must end before the next
// begins. Each filter has a full task that goes through VX_LocalFullPixel and a reduced one that
// writes its pixels directly.
TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

const VX_LocalTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_LocalTaskV*>(t.paramsv); }

// Added to luminance differences and means so that no division meets zero. An equal neighbour
// weighs 1 / 0.001 = 1000, one that differs by 0.01 of full scale only about 91.
constexpr float kColourEps = 0.001f;
// The larger term makes the banding weights flatter: 100 for an equal neighbour and still 50 at a
// difference of 0.01, so small steps are averaged across.
constexpr float kBandingEps = 0.0100000007f;

// NaN fails the first test and becomes 0, and the cast is reached only below 65535, so any input
// gives an index that fits a table of 65536 entries.
inline int lumIndex(float v) { return v > 0.0f ? (v < 65535.0f ? int(v) : 65535) : 0; }

// Runs pixel(x, cols) over the columns [x0, x1) of one row: the wrap table in
// panorama mode, direct reads in the middle stretch, the edge rules outside it.
template <class Pixel> inline void forColumns(const VX_LocalTaskV& v, int x0, int x1, Pixel&& pixel)
{
    using Edge = std::integral_constant<int, VX_COLS_EDGE>;
    using Wrap = std::integral_constant<int, VX_COLS_WRAP>;
    using Direct = std::integral_constant<int, VX_COLS_DIRECT>;
    for (int x = x0; x < x1; ++x) {
        // The rule travels as a type, so the pixel code can pass it on to the kernel loop as a
        // template argument.
        if (v.wrap)
            pixel(x, Wrap{});
        else if (x >= v.splitLeft && x < v.splitRight)
            pixel(x, Direct{});
        else
            pixel(x, Edge{});
    }
}

// Weighted channel sums in 16-bit units with their total weight; c / w is the neighbourhood mean.
struct ColourSums {
    float w = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
};

// Weighs each source pixel of the neighbourhood by its offset and by how close its luminance is to
// l0. The division is left to the caller, who must check w first.
template <int Cols> inline ColourSums colourSums(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int l0)
{
    ColourSums s;
    // Shifts the table so that W[n] reads entry 65536 + n - l0, which spares the loop a signed
    // difference. With l0 = 30000 a neighbour at 29990 reads entry 65526; the extremes are entries
    // 1 and 131071.
    const float* W = VX_temp4_table + 65536 - l0;
    const size_t w = size_t(v.width);
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * w + size_t(xn);
        const float wt = VX_LocalWeightRow(dy)[dx] * W[v.lumpic[i]];
        const uint16_t* c = v.source + 3 * i;
        s.w += wt;
        s.c[0] += wt * float(c[0]);
        s.c[1] += wt * float(c[1]);
        s.c[2] += wt * float(c[2]);
    });
    return s;
}

// Handles one tile, rows y0 to y1 and columns x0 to x1. It reads neighbours from v.source beyond
// the tile's borders and writes only its own pixels of v.dest.
template <bool Reduced> void colourTile(TaskFuncParams t)
{
    const VX_LocalTaskV& v = rec(t);
    const VX_Params* params = t.params;
    const int16_t* lx = params->lx;
    const size_t w = size_t(v.width);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float strength = v.strength;
    for (int y = t.y0; y < t.y1; ++y)
        forColumns(v, t.x0, t.x1, [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const int l0 = v.lumpic[i];
            // The curve from VX_temp2_table sets how strongly the filter acts at this pixel's own
            // luminance.
            const float sv = VX_temp2_table[l0];
            if constexpr (Reduced) {
                const ColourSums s = colourSums<C>(v, lx, x, y, l0);
                // Written as a negation so that a NaN weight also keeps the source pixel instead
                // of dividing by it.
                if (!(s.w > 0.0f)) {
                    out[0] = src[0], out[1] = src[1], out[2] = src[2];
                    return;
                }
                const float m[3] = {s.c[0] / s.w, s.c[1] / s.w, s.c[2] / s.w};
                // Scales the mean to the pixel's luminance: l0 = 30000 over a mean luminance of
                // 20000 gives 1.5 before strength and curve. In 16-bit units kColourEps hardly
                // changes the ratio and only guards a black mean.
                const float K = float(l0) / (lr * m[0] + lg * m[1] + lb * m[2] + kColourEps) * strength * sv;
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = VX_LocalTo16(float(src[ch]) * (1.0f - sv * strength) + m[ch] * K);
            } else {
                VX_LocalFullPixel(v, params, x, y, src, out, [&](float3 P) {
                    const ColourSums s = colourSums<C>(v, lx, x, y, l0);
                    if (!(s.w > 0.0f))
                        return P;
                    // Brings the sums to 0..1 along with the division. On this scale kColourEps
                    // does count in the shadows: a mean luminance of 0.009 yields nine tenths of
                    // the exact ratio.
                    const float k = VX_LOCAL_INV65535 / s.w;
                    const float m[3] = {s.c[0] * k, s.c[1] * k, s.c[2] * k};
                    const float K =
                        float(l0) * VX_LOCAL_INV65535 / (lr * m[0] + lg * m[1] + lb * m[2] + kColourEps) * strength;
                    const float p[3] = {P.x, P.y, P.z};
                    float X[3];
                    for (int ch = 0; ch < 3; ++ch) {
                        // The cap at 1 comes before the curve blend, because a bright pixel with a
                        // strongly coloured mean can push one channel past full scale.
                        X[ch] = std::min(1.0f, m[ch] * K + p[ch] * (1.0f - strength));
                        // At a curve value of 1 the blend would return X unchanged, so it is
                        // skipped.
                        if (sv < 1.0f)
                            X[ch] = X[ch] * sv + p[ch] * (1.0f - sv);
                    }
                    return float3{X[0], X[1], X[2]};
                });
            }
        });
}

// Like ColourSums, with d as the weighted sum of absolute luminance differences; d / w measures
// how uneven the neighbourhood is.
struct BandingSums {
    float w = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
    float d = 0.0f;
};

template <int Cols> inline BandingSums bandingSums(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int c0)
{
    BandingSums s;
    const size_t w = size_t(v.width);
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * w + size_t(xn);
        // Both values lie in 0..65535, so the absolute difference indexes VX_temp3_table directly
        // and brighter and darker neighbours weigh the same.
        const int D = std::abs(c0 - int(v.lumpic[i]));
        const float wt = VX_LocalWeightRow(dy)[dx] * VX_temp3_table[D];
        const uint16_t* c = v.source + 3 * i;
        s.w += wt;
        s.c[0] += wt * float(c[0]);
        s.c[1] += wt * float(c[1]);
        s.c[2] += wt * float(c[2]);
        s.d += wt * float(D);
    });
    return s;
}

// The variation curve's index: min(65535, trunc(32 x weighted mean difference)).
inline int variationIndex(const BandingSums& s) { return lumIndex(32.0f * s.d / s.w); }

// Handles whole rows, hence VX_LocalForRow instead of forColumns. The same sums supply the mean
// colour and the variation that decides how much of it is used.
template <bool Reduced> void bandingRows(TaskFuncParams t)
{
    const VX_LocalTaskV& v = rec(t);
    const VX_Params* params = t.params;
    const int16_t* lx = params->lx;
    const size_t w = size_t(v.width);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    for (int y = t.y0; y < t.y1; ++y)
        VX_LocalForRow(v, Reduced, [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            if constexpr (Reduced) {
                const int c0 = v.lumpic[i];
                const BandingSums s = bandingSums<C>(v, lx, x, y, c0);
                if (!(s.w > 0.0f)) {
                    out[0] = src[0], out[1] = src[1], out[2] = src[2];
                    return;
                }
                // k is the share of the pixel that stays. A mean difference of 512 gives index
                // 16384, which at strength 1 is 0.25 to the power 1.5, or 0.125; from 2048 on the
                // index saturates and the pixel is kept.
                const float k = VX_temp_table[variationIndex(s)];
                // Curve and variation merge into one weight for the mean: with a curve value of 1
                // and k = 0.125 the mean contributes 0.875.
                const float q = VX_temp2_table[c0] * (1.0f - k);
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = VX_LocalTo16(float(src[ch]) * (1.0f - q) + s.c[ch] / s.w * q);
            } else {
                VX_LocalFullPixel(v, params, x, y, src, out, [&](float3 P) {
                    // The reference luminance comes from P, the value being filtered, and not from
                    // the map. lumIndex holds it to the range that the difference and the curve
                    // lookup need.
                    const int c0 = lumIndex(65535.0f * (lr * P.x + lg * P.y + lb * P.z));
                    const BandingSums s = bandingSums<C>(v, lx, x, y, c0);
                    if (!(s.w > 0.0f))
                        return P;
                    const float k = VX_temp_table[variationIndex(s)];
                    const float f = VX_LOCAL_INV65535 / s.w;
                    const float sv = VX_temp2_table[c0];
                    const float p[3] = {P.x, P.y, P.z};
                    float r[3];
                    for (int ch = 0; ch < 3; ++ch) {
                        // First the variation mixes mean and pixel, then the curve fades that
                        // result against P.
                        const float X = s.c[ch] * f * (1.0f - k) + p[ch] * k;
                        r[ch] = p[ch] * (1.0f - sv) + X * sv;
                    }
                    return float3{r[0], r[1], r[2]};
                });
            }
        });
}

// Tiles: blocks of rows, each cut into column stripes, so that every task
// gets an equal share of each block; progress after blocks 1, 5, 9 ...
void runTiles(VX_TaskFunc task, int W, int H)
{
    // A block holds at least 64 rows per thread unless the picture is smaller: 4000 rows and 8
    // threads give 4000 / 512, cut to 7 blocks.
    const int B = std::max(1, int(float(H) / float(VX_idealThreadCount * 64)));
    const int T = std::max(1, VX_idealThreadCount * VX_idealThreadMultiplier);
    for (int l = 1; l <= B; ++l) {
        // The start is computed by the same expression as the end of the block before, so rounding
        // leaves neither a gap nor an overlap. The stripes below work the same way.
        TaskParams.y0 = std::max(0, int(float(H) * (float(l - 1) / float(B))));
        TaskParams.y1 = std::min(H, int(float(H) * (float(l) / float(B))));
        if (l == B)
            TaskParams.y1 = H; // the float quotient can fall just short of the end
        for (int m = 0; m < T; ++m) {
            TaskParams.x0 = std::max(0, int(float(W) * (float(m) / float(T))));
            TaskParams.x1 = std::min(W, int(float(W) * (float(m + 1) / float(T))));
            if (m == T - 1)
                TaskParams.x1 = W;
            // With fewer columns than stripes some stripes are empty and are not posted.
            if (TaskParams.x1 > TaskParams.x0 && TaskParams.y1 > TaskParams.y0)
                C_AddTask(task, TaskParams);
        }
        // Waiting here keeps the progress value true to the finished rows, and after the last
        // block the scratch picture is complete for the copy.
        C_WaitTasks();
        if ((l - 1) % 4 == 0)
            C_AddMessage(category, progressstart + progressdelta * float(TaskParams.y1) / float(H));
    }
}

// What differs between the two filters: the scheduling and the five task functions that runDenoise
// posts.
struct DenoiseForm {
    bool tiles; // colour noise: its own radius rule and tiled main pass
    VX_TaskFunc luminance, weights, tables, full, reduced;
};

// Both drivers: record, radius, luminance map, scratch picture, region
// shapes of row 4, the three pre-passes, the main pass and the copy.
int runDenoise(const DenoiseForm& form, unsigned width, unsigned height, unsigned short* source,
               unsigned short* destination, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    // Success with zero bytes means there is nothing to filter, so the run ends before any buffer
    // is taken.
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int W = v.width, H = v.height;
    VX_LocalSetKernel(v, params, form.tiles ? VX_DeNoiseColorRadius(params) : VX_LocalCalcRadius(params));
    uint16_t* lumpic = nullptr;
    void* scratch = nullptr;
    VX_LocalWrapTable wrap;
    if (!VX_LocalTakeLuminanceAndScratch(v, bytes, wrap, lumpic, scratch))
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(W, H, 4, params);
    v.geometryRow = 4;
    v.splineRow = 2;
    v.source = source;
    // The main pass writes to scratch because neighbouring pixels still have to read the
    // unfiltered source.
    v.dest = static_cast<uint16_t*>(scratch);
    v.lumpic = lumpic;
    // Has to be set before the table pass, since the banding table derives its exponent from it.
    v.strength = VX_LocalSlider(params->p[1][0]);
    VX_LocalReadCombo(v, params, 3);
    VX_LocalBindTasks(TaskParams, params, v);
    // The main tasks take both the reference and the neighbour luminances from this map.
    VX_RunPreparationPass(form.luminance, TaskParams, H);
    VX_LocalRunKernelWeights(form.weights, TaskParams);
    VX_RunTablePass(form.tables, TaskParams, 65536);

    const VX_TaskFunc task = VX_LocalUsesFullTask(v, params) ? form.full : form.reduced;
    if (form.tiles)
        runTiles(task, W, H);
    else
        VX_RunMainPass(task, TaskParams, H, 1);
    VX_LocalCopyResult(destination, scratch, bytes);
    // The luminance map belongs to this run and is released here, after the last task that reads
    // it.
    std::free(lumpic);
    return VX_SUCCESS;
}

} // namespace

// Turns the slider into radius, step and factor, where the factor is 65535 / (2 r r) in each case.
// Slider 1 with both multipliers at 1 gives 50 / 3, cut to 16, and so step 4 and a factor of about
// 128.
VX_LocalRadius VX_DeNoiseColorRadius(const VX_Params* params)
{
    const int raw =
        VX_truncToInt(50.0f * params->p[0][0] / 3.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    // Also catches zero and negative values, so the radius is at least 1 and the factor stays
    // finite.
    if (raw <= 1)
        return {1, 1, 32767.5f};
    if (raw == 2)
        return {2, 2, 8191.875f};
    if (raw == 3)
        return {3, 3, 65535.0f / 18.0f};
    int r = std::min(raw, VX_MAX_KERNEL_HEIGHT); // the kernel tables end at 500
    // Keeps the radius a multiple of the step, so 18 becomes 16; as raw is at least 4 here, it
    // cannot fall to 0.
    r -= r % 4;
    const float h = float(r);
    return {r, 4, 65535.0f / (2.0f * h * h)};
}

// In a table pass y0 and y1 are a range of table entries, not picture rows.
void VX_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, 2, t.y0, t.y1);
    VX_LocalFillDifference(VX_temp4_table, t.y0, t.y1,
                           [](int k) { return 1.0f / (float(k) * VX_LOCAL_INV65535 + kColourEps); });
}
void VX_TaskPre2_calcPixelDeNoiseColor(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_TaskPre3_calcPixelDeNoiseColor(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelDeNoiseColor(TaskFuncParams t) { colourTile<false>(t); }
void VX_Task_calcPixelDeNoiseColorReduced(TaskFuncParams t) { colourTile<true>(t); }

void VX_TaskPre1_calcPixelDeNoiseBanding(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, 2, t.y0, t.y1);
    // Runs from 0.05 at strength 0 to 1.5 at strength 1. A higher exponent lowers k for middling
    // variation and so smooths more; staying above 0 keeps entry 0 at 0, where an exponent of 0
    // would make it 1.
    const float e = 1.45f * rec(t).strength + 0.05f;
    for (int k = t.y0; k < t.y1; ++k) {
        const float x = float(k) * VX_LOCAL_INV65535;
        VX_temp3_table[k] = 1.0f / (x + kBandingEps);
        VX_temp_table[k] = powf(x, e);
    }
}
void VX_TaskPre2_calcPixelDeNoiseBanding(TaskFuncParams t) { VX_LocalTaskLuminance(t); }
void VX_TaskPre3_calcPixelDeNoiseBanding(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }
void VX_Task_calcPixelDeNoiseBanding(TaskFuncParams t) { bandingRows<false>(t); }
void VX_Task_calcPixelDeNoiseBandingReduced_split(TaskFuncParams t) { bandingRows<true>(t); }

int VX_calcPixelDeNoiseColor(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned, unsigned, VX_Params* params)
{
    // The order follows the struct, not the task numbers: luminance is Pre2, weights Pre3 and
    // tables Pre1.
    static const DenoiseForm form = {true,
                                     VX_TaskPre2_calcPixelDeNoiseColor,
                                     VX_TaskPre3_calcPixelDeNoiseColor,
                                     VX_TaskPre1_calcPixelDeNoiseColor,
                                     VX_Task_calcPixelDeNoiseColor,
                                     VX_Task_calcPixelDeNoiseColorReduced};
    return runDenoise(form, width, height, source, destination, params);
}

int VX_calcPixelDeNoiseBanding(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, VX_Params* params)
{
    // The false selects VX_LocalCalcRadius and whole-row scheduling through VX_RunMainPass.
    static const DenoiseForm form = {false,
                                     VX_TaskPre2_calcPixelDeNoiseBanding,
                                     VX_TaskPre3_calcPixelDeNoiseBanding,
                                     VX_TaskPre1_calcPixelDeNoiseBanding,
                                     VX_Task_calcPixelDeNoiseBanding,
                                     VX_Task_calcPixelDeNoiseBandingReduced_split};
    return runDenoise(form, width, height, source, destination, params);
}

// Filters on one bilateral skeleton: each pixel's neighbourhood mean is
// weighted by distance and by how close a neighbour's luminance lies to the
// centre's, and the pixel is then moved against that mean. Colour contrast
// pushes channels away from it, colour clouds takes its colour where the
// neighbourhood is flat, local contour brightens by the luminance deviation,
// local white balance divides out the mean's colour cast and veiling glare
// pushes channels away from it by a power of the distance.
#include "VX_buffers.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "local/VX_calc_local_tone.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

enum class Bilateral { Contrast, Clouds, Contour, WhiteBalance, Glare };

TaskFuncParams TaskParams;
VX_LocalTaskV TaskParamsV;

// Range weight 1 / (k / 65535 + eps): eps is 10 x 0.001 in single precision.
constexpr float kRangeEps = 0.010000001f;
// The white balance weighs luminance differences more sharply.
constexpr float kWhiteBalanceEps = 0.001f;

const VX_LocalTaskV& rec(const TaskFuncParams& t) { return *static_cast<const VX_LocalTaskV*>(t.paramsv); }

// Kernel sums of one pixel with centre luminance index X: weight T, weighted
// colour A (16-bit units), weighted luminance deviation D (colour clouds) and
// weighted luminance L (local contour).
struct Sums {
    float T = 0.0f;
    float A[3] = {0.0f, 0.0f, 0.0f};
    float D = 0.0f;
    float L = 0.0f;
};

template <Bilateral K, int Cols> inline Sums kernelSums(const VX_LocalTaskV& v, const int16_t* lx, int x, int y, int X)
{
    Sums s;
    const uint16_t* lum = v.lumpic;
    const uint16_t* src = v.source;
    const size_t w = size_t(v.width);
    // The range weight of neighbour luminance L sits at W[L] (a difference table centred on X).
    const float* W = (K == Bilateral::Contrast ? VX_temp_table : VX_temp4_table) + 65536 - X;
    VX_LocalKernelLoop<Cols>(v, lx, x, y, [&](int yn, int xn, int dy, int dx) {
        const size_t i = size_t(yn) * w + size_t(xn);
        const int L = lum[i];
        const float g = VX_LocalWeightRow(dy)[dx];
        const float wt = K == Bilateral::Clouds ? g * VX_temp3_table[std::abs(L - X)] : g * W[L];
        s.T += wt;
        if constexpr (K == Bilateral::Contour) {
            s.L += wt * float(L);
        } else {
            const uint16_t* c = src + 3 * i;
            s.A[0] += wt * float(c[0]);
            s.A[1] += wt * float(c[1]);
            s.A[2] += wt * float(c[2]);
        }
        if constexpr (K == Bilateral::Clouds)
            s.D += wt * float(std::abs(L - X));
    });
    return s;
}

inline float lumOf(const VX_Params* p, float r, float g, float b) { return p->lumr * r + p->lumg * g + p->lumb * b; }

// A table index trunc(d) of a non-negative 16-bit-scale value, held to the table.
inline int index16(float d) { return d > 0.0f ? int(std::min(d, 65535.0f)) : 0; }

// ---------------------------------------------------------------- per-filter arithmetic

// Colour contrast: one channel c pushed away from its mean m along the boost
// table, blended with the mean and the luminance, scaled by c / Y.
inline float contrastChannel(float c, float m, float t, float base, float inv)
{
    const float d = c - m;
    const float A = d < 0.0f ? m * t + base - VX_temp4_table[VX_LocalUnitIndex(-d)]
                             : m * t + base + VX_temp4_table[VX_LocalUnitIndex(d)];
    return std::clamp(A * c * inv, 0.0f, 1.0f);
}

// Local white balance of colour c (0..1) from the mean indices: the gain of a
// channel grows the weaker it is in the normalised local light colour.
inline float3 whiteBalance(const int idx[3], float3 c, float S)
{
    const float q[3] = {VX_temp_table[idx[0]], VX_temp_table[idx[1]], VX_temp_table[idx[2]]};
    float m = std::max(q[1], q[0]);
    m = std::max(q[2], m);
    const float n = m > 0.0f ? 1.0f / m : 0.0f;
    const float a[3] = {q[0] * n, q[1] * n, q[2] * n};
    const float O = (a[0] + a[1] + a[2]) * 0.33333f + 1.0f;
    const auto gain = [&](int k) { return (O - a[k]) * (O - a[k]) * S + (1.0f - S); };
    return {gain(0) * c.x, gain(1) * c.y, gain(2) * c.z};
}

// Veiling glare: c (scale 0..1 or 0..65535 with `unit` 1 or 65535) pushed
// away from its mean by the power table at their distance.
inline float glarePush(float c, float m, float unit, float toIndex)
{
    return m > c ? c - unit * VX_temp_table[index16((m - c) * toIndex)]
                 : c + unit * VX_temp_table[index16((c - m) * toIndex)];
}

// The full task's result for source colour c0 (0..1); the source itself where
// the kernel found no sample.
template <Bilateral K, int C>
inline float3 fullResult(const VX_LocalTaskV& v, const VX_Params* p, int x, int y, int Xbuf, float3 c0)
{
    const float c[3] = {c0.x, c0.y, c0.z};
    const float Y = lumOf(p, c0.x, c0.y, c0.z);
    // Colour contrast and clouds weigh against the float luminance, the others against the buffer.
    const int X = K == Bilateral::Contrast || K == Bilateral::Clouds ? VX_LocalUnitIndex(Y) : Xbuf;
    const Sums s = kernelSums<K, C>(v, p->lx, x, y, X);
    if (!(s.T > 0.0f) && K != Bilateral::WhiteBalance)
        return c0;
    const float S = v.strength;
    const float N = K == Bilateral::WhiteBalance ? 1.0f : VX_temp2_table[X];
    float r[3];
    if constexpr (K == Bilateral::Contrast) {
        const float t = S / 7.0f;
        const float base = (1.0f - t) * Y, inv = 1.0f / (0.001f + Y);
        const float k = (1.0f / s.T) * VX_LOCAL_INV65535;
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = c[ch] * (1.0f - N) + contrastChannel(c[ch], s.A[ch] * k, t, base, inv) * N;
    } else if constexpr (K == Bilateral::Clouds) {
        const float D = (1.0f / s.T) * VX_LOCAL_INV65535 * s.D * 32.0f * 65535.0f;
        const float kk = VX_temp_table[D > 65535.0f ? 65535 : index16(D)];
        const float k = (1.0f / s.T) * VX_LOCAL_INV65535;
        float M[3];
        for (int ch = 0; ch < 3; ++ch)
            M[ch] = s.A[ch] * k * (1.0f - kk) + c[ch] * kk;
        const float rho = Y / (lumOf(p, M[0], M[1], M[2]) + 0.001f);
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = c[ch] * (1.0f - N) + std::min(1.0f, M[ch] * rho) * N;
    } else if constexpr (K == Bilateral::Contour) {
        const float E = (VX_LOCAL_INV65535 * s.L) / s.T;
        const float delta = float(X) * VX_LOCAL_INV65535 - E;
        const float g = 1.0f - (1.0f - std::fabs(delta) * (20.0f * S));
        for (int ch = 0; ch < 3; ++ch)
            r[ch] = c[ch] * (1.0f - N) + std::clamp(c[ch] * g * c[ch] + c[ch], 0.0f, 1.0f) * N;
    } else if constexpr (K == Bilateral::WhiteBalance) {
        int idx[3] = {0, 0, 0}; // no sample: the mean counts as black and every gain is 1
        if (s.T > 0.0f)
            for (int ch = 0; ch < 3; ++ch)
                idx[ch] = index16(s.A[ch] * (VX_LOCAL_INV65535 / s.T) * 65535.0f);
        return whiteBalance(idx, c0, S);
    } else {
        const float k = VX_LOCAL_INV65535 / s.T;
        for (int ch = 0; ch < 3; ++ch) {
            const float e = glarePush(c[ch], s.A[ch] * k, 1.0f, 65535.0f);
            r[ch] = c[ch] * (1.0f - N) + std::clamp(e * S + c[ch] * (1.0f - S), 0.0f, 1.0f) * N;
        }
    }
    return {r[0], r[1], r[2]};
}

// The split reduced task's pixel: centre luminance from the buffer, results on the 16-bit scale.
template <Bilateral K>
inline void reducedFinish(const VX_LocalTaskV& v, const VX_Params* p, int X, const uint16_t* src, uint16_t* out,
                          const Sums& s)
{
    if (!(s.T > 0.0f) && K != Bilateral::WhiteBalance) {
        out[0] = src[0], out[1] = src[1], out[2] = src[2]; // no sample: the pixel keeps its source
        return;
    }
    const float S = v.strength;
    const float N = K == Bilateral::WhiteBalance ? 1.0f : VX_temp2_table[X];
    if constexpr (K == Bilateral::Contrast) {
        const float t = S / 7.0f;
        const float Y = float(X) * VX_LOCAL_INV65535;
        const float base = (1.0f - t) * Y, inv = 1.0f / (0.001f + Y);
        const float k = (1.0f / s.T) * VX_LOCAL_INV65535;
        for (int ch = 0; ch < 3; ++ch) {
            const float c = float(src[ch]) * VX_LOCAL_INV65535;
            const float vv = contrastChannel(c, s.A[ch] * k, t, base, inv);
            out[ch] = VX_LocalTo16(c * (65535.0f - 65535.0f * N) + vv * 65535.0f * N);
        }
    } else if constexpr (K == Bilateral::Clouds) {
        const float D = s.D * (1.0f / s.T) * 32.0f;
        const float kk = VX_temp_table[D > 65535.0f ? 65535 : index16(D)];
        float M[3];
        for (int ch = 0; ch < 3; ++ch)
            M[ch] = (1.0f - kk) * (s.A[ch] / s.T) + kk * float(src[ch]);
        const float rho = float(X) / (lumOf(p, M[0], M[1], M[2]) + 0.001f) * N;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = VX_LocalTo16(float(src[ch]) * (1.0f - N) + M[ch] * rho);
    } else if constexpr (K == Bilateral::Contour) {
        const float delta = float(X) * VX_LOCAL_INV65535 + (-VX_LOCAL_INV65535 * s.L) / s.T;
        const float g = 1.0f - (1.0f - std::fabs(delta) * (20.0f * S));
        for (int ch = 0; ch < 3; ++ch) {
            const float c = float(src[ch]) * VX_LOCAL_INV65535;
            const float vv = std::clamp(c * g * c + c, 0.0f, 1.0f);
            out[ch] = VX_LocalTo16((c * (1.0f - N) + vv * N) * 65535.0f);
        }
    } else if constexpr (K == Bilateral::WhiteBalance) {
        int idx[3] = {0, 0, 0};
        if (s.T > 0.0f)
            for (int ch = 0; ch < 3; ++ch)
                idx[ch] = index16(s.A[ch] * (1.0f / s.T));
        VX_LocalStore(out, whiteBalance(idx, VX_LocalFloat3(src), S));
    } else {
        for (int ch = 0; ch < 3; ++ch) {
            const float C16 = float(src[ch]);
            const float e = glarePush(C16, s.A[ch] / s.T, 65535.0f, 1.0f);
            const float vv = std::clamp(S * e + (1.0f - S) * C16, 0.0f, 65535.0f);
            out[ch] = VX_LocalTo16(C16 * (1.0f - N) + vv * N);
        }
    }
}

template <Bilateral K, int C>
inline void reducedPixel(const VX_LocalTaskV& v, const VX_Params* p, int x, int y, int X, const uint16_t* src,
                         uint16_t* out)
{
    reducedFinish<K>(v, p, X, src, out, kernelSums<K, C>(v, p->lx, x, y, X));
}

// Pixels of a row's middle stretch that colour clouds sums together.
constexpr int kBlock = 64;

// One kernel sample of colour clouds for the pixels 0..m-1 of a block, `lum`
// and `src` at the sample of pixel 0, X the centre luminances, g the sample's
// distance weight. One lane per pixel doing the operations of kernelSums in
// their order, so the bits are the same.
VX_ROW_LOOP void cloudsSample(const uint16_t* __restrict lum, const uint16_t* __restrict src,
                              const int32_t* __restrict X, float g, int m, float* __restrict T, float* __restrict A0,
                              float* __restrict A1, float* __restrict A2, float* __restrict D)
{
    const float* range = VX_temp3_table;
    int32_t dist[kBlock];
    for (int i = 0; i < m; ++i)
        dist[i] = std::abs(int32_t(lum[i]) - X[i]);
    float wt[kBlock];
    for (int i = 0; i < m; ++i)
        wt[i] = g * range[dist[i]];
    for (int i = 0; i < m; ++i) {
        T[i] += wt[i];
        A0[i] += wt[i] * float(src[3 * i]);
        A1[i] += wt[i] * float(src[3 * i + 1]);
        A2[i] += wt[i] * float(src[3 * i + 2]);
        D[i] += wt[i] * float(dist[i]);
    }
}

// Colour clouds' pixels x0..x0+m-1 of row y in the middle stretch (direct
// reads): the kernel's samples in the order of VX_LocalKernelLoop, all pixels
// at once, then each pixel finished as alone.
void cloudsBlock(const VX_LocalTaskV& v, const VX_Params* p, int x0, int y, int m)
{
    const size_t w = size_t(v.width);
    const size_t i0 = size_t(y) * w + size_t(x0);
    int32_t X[kBlock];
    for (int i = 0; i < m; ++i)
        X[i] = v.lumpic[i0 + size_t(i)];
    float T[kBlock] = {}, A0[kBlock] = {}, A1[kBlock] = {}, A2[kBlock] = {}, D[kBlock] = {};
    const int s = v.kernelstep;
    int dy0, dy1;
    VX_LocalRowRange(y, v.height, v.kernelsize, s, v.wrap != nullptr, dy0, dy1);
    for (int dy = dy0; dy <= dy1; dy += s) {
        const int L = std::clamp(int(p->lx[VX_MAX_KERNEL_HEIGHT + dy]), 0, VX_MAX_KERNEL_HEIGHT);
        const float* g = VX_LocalWeightRow(dy);
        const size_t row = size_t(y + dy) * w + size_t(x0);
        for (int dx = -L; dx <= L; dx += s) {
            const size_t at = size_t(ptrdiff_t(row) + dx);
            cloudsSample(v.lumpic + at, v.source + 3 * at, X, g[dx], m, T, A0, A1, A2, D);
        }
    }
    for (int i = 0; i < m; ++i) {
        Sums sums;
        sums.T = T[i];
        sums.A[0] = A0[i], sums.A[1] = A1[i], sums.A[2] = A2[i];
        sums.D = D[i];
        const size_t at = i0 + size_t(i);
        reducedFinish<Bilateral::Clouds>(v, p, X[i], v.source + 3 * at, v.dest + 3 * at, sums);
    }
}

template <Bilateral K, bool Reduced> void bilateralRows(TaskFuncParams t)
{
    const VX_LocalTaskV& v = rec(t);
    const VX_Params* p = t.params;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const auto pixel = [&](int x, auto cols) {
            constexpr int C = decltype(cols)::value;
            const size_t i = size_t(y) * w + size_t(x);
            const uint16_t* src = v.source + 3 * i;
            uint16_t* out = v.dest + 3 * i;
            const int X = v.lumpic[i];
            if constexpr (Reduced)
                reducedPixel<K, C>(v, p, x, y, X, src, out);
            else
                VX_LocalFullPixel(v, p, x, y, src, out, [&](float3 c0) { return fullResult<K, C>(v, p, x, y, X, c0); });
        };
        if constexpr (Reduced && K == Bilateral::Clouds)
            VX_LocalForSplitRow(v, pixel, [&](int from, int to) {
                for (int x = from; x < to; x += kBlock)
                    cloudsBlock(v, p, x, y, std::min(kBlock, to - x));
            });
        else
            VX_LocalForRow(v, Reduced, pixel);
    }
}

// ---------------------------------------------------------------- tables

inline float rangeWeight(int k, float eps) { return 1.0f / (float(k) * VX_LOCAL_INV65535 + eps); }

template <Bilateral K> void bilateralTables(TaskFuncParams t)
{
    const VX_LocalTaskV& v = rec(t);
    const float S = v.strength;
    if constexpr (K != Bilateral::WhiteBalance)
        VX_LocalSplineTable(t.params, 2, t.y0, t.y1);
    if constexpr (K == Bilateral::Contrast) {
        VX_LocalFillDifference(VX_temp_table, t.y0, t.y1, [](int k) { return rangeWeight(k, kRangeEps); });
        for (int k = t.y0; k < t.y1; ++k) {
            const float x = float(k) * VX_LOCAL_INV65535;
            VX_temp4_table[k] = powf(x, 4.0f * x + 1.0f) * S;
        }
    } else if constexpr (K == Bilateral::Clouds) {
        for (int k = t.y0; k < t.y1; ++k) {
            VX_temp3_table[k] = rangeWeight(k, kRangeEps);
            const float q = powf(float(k) * VX_LOCAL_INV65535, S * 1.95f + 0.05f);
            VX_temp_table[k] = q * q;
        }
    } else if constexpr (K == Bilateral::WhiteBalance) {
        for (int k = t.y0; k < t.y1; ++k) {
            const float x = float(k) * VX_LOCAL_INV65535;
            VX_temp_table[k] = x * x;
        }
        VX_LocalFillDifference(VX_temp4_table, t.y0, t.y1, [](int k) { return rangeWeight(k, kWhiteBalanceEps); });
    } else {
        if constexpr (K == Bilateral::Glare)
            for (int k = t.y0; k < t.y1; ++k)
                VX_temp_table[k] = powf(float(k) * VX_LOCAL_INV65535, S * -0.5f + 1.0f);
        VX_LocalFillDifference(VX_temp4_table, t.y0, t.y1, [](int k) { return rangeWeight(k, kRangeEps); });
    }
}

// Luminance bands of colour contrast and colour clouds: one per thread, without the multiplier.
void runLuminanceByThreads(VX_TaskFunc task, TaskFuncParams& tp, int height)
{
    tp.y0 = 0;
    VX_DispatchBands(task, tp, height, VX_idealThreadCount, VX_BANDS_SKIP_EMPTY);
}

struct BilateralTasks {
    VX_TaskFunc luminance, weights, tables, full, reduced;
};

// Rows of a filter: combo row, region-shape row and the order of its pre-passes.
struct BilateralForm {
    int comboRow, geometryRow;
    bool contrastOrder; // kernel weights, tables, luminance (colour contrast)
    bool threadBands;   // luminance bands without the multiplier
};

int runBilateral(const BilateralForm& form, const BilateralTasks& tasks, float strength, unsigned width,
                 unsigned height, unsigned short* source, unsigned short* destination, VX_Params* params)
{
    VX_LocalTaskV& v = TaskParamsV;
    size_t bytes;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    VX_LocalSetKernel(v, params, VX_LocalCalcRadius(params));

    uint16_t* lumpic = nullptr;
    void* scratch = nullptr;
    VX_LocalWrapTable wrap;
    if (!VX_LocalTakeLuminanceAndScratch(v, bytes, wrap, lumpic, scratch))
        return VX_OUTOFMEMORY;
    VX_calcPrepareGeometry(w, h, form.geometryRow, params);

    v.geometryRow = form.geometryRow;
    v.splineRow = 2;
    v.source = source;
    v.dest = static_cast<uint16_t*>(scratch);
    v.lumpic = lumpic;
    v.strength = strength; // the table pre-pass reads it
    VX_LocalReadCombo(v, params, form.comboRow);

    VX_LocalBindTasks(TaskParams, params, v);
    const auto luminance = [&] {
        if (form.threadBands)
            runLuminanceByThreads(tasks.luminance, TaskParams, h);
        else
            VX_RunPreparationPass(tasks.luminance, TaskParams, h);
    };
    if (form.contrastOrder) {
        VX_LocalRunKernelWeights(tasks.weights, TaskParams);
        VX_RunTablePass(tasks.tables, TaskParams, 65536);
        luminance();
    } else {
        luminance();
        VX_LocalRunKernelWeights(tasks.weights, TaskParams);
        VX_RunTablePass(tasks.tables, TaskParams, 65536);
    }
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunMainPass(VX_LocalUsesFullTask(v, params) ? tasks.full : tasks.reduced, TaskParams, h, 1);

    VX_LocalCopyResult(destination, scratch, bytes);
    std::free(lumpic);
    return VX_SUCCESS;
}

} // namespace

#define VX_LOCAL_BILATERAL_TASKS(Name, Kind)                                                                           \
    void VX_TaskPre1_calcPixel##Name(TaskFuncParams t) { bilateralTables<Kind>(t); }                                   \
    void VX_TaskPre2_calcPixel##Name(TaskFuncParams t) { VX_LocalTaskLuminance(t); }                                   \
    void VX_TaskPre3_calcPixel##Name(TaskFuncParams t) { VX_LocalTaskKernelWeights(t); }                               \
    void VX_Task_calcPixel##Name(TaskFuncParams t) { bilateralRows<Kind, false>(t); }                                  \
    void VX_Task_calcPixel##Name##Reduced_split(TaskFuncParams t) { bilateralRows<Kind, true>(t); }                    \
    namespace                                                                                                          \
    {                                                                                                                  \
    const BilateralTasks k##Name##Tasks = {VX_TaskPre2_calcPixel##Name, VX_TaskPre3_calcPixel##Name,                   \
                                           VX_TaskPre1_calcPixel##Name, VX_Task_calcPixel##Name,                       \
                                           VX_Task_calcPixel##Name##Reduced_split};                                    \
    }

VX_LOCAL_BILATERAL_TASKS(ColorContrast, Bilateral::Contrast)
VX_LOCAL_BILATERAL_TASKS(ColorClouds, Bilateral::Clouds)
VX_LOCAL_BILATERAL_TASKS(LocalContour, Bilateral::Contour)
VX_LOCAL_BILATERAL_TASKS(LocalWhitebalance, Bilateral::WhiteBalance)
VX_LOCAL_BILATERAL_TASKS(VeilingGlare, Bilateral::Glare)

int VX_calcPixelColorContrast(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned, unsigned, VX_Params* params)
{
    const float S = params ? (params->p[1][0] - 0.25f) * 8.0f : 0.0f;
    return runBilateral({3, 4, true, true}, kColorContrastTasks, S, width, height, source, destination, params);
}

int VX_calcPixelColorClouds(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned, unsigned, VX_Params* params)
{
    const float S = params ? params->p[1][0] : 0.0f;
    return runBilateral({3, 4, false, true}, kColorCloudsTasks, S, width, height, source, destination, params);
}

int VX_calcPixelLocalContour(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned, unsigned, VX_Params* params)
{
    const float S = params ? (params->p[1][0] - 0.5f) * 3.0f : 0.0f;
    return runBilateral({3, 4, false, false}, kLocalContourTasks, S, width, height, source, destination, params);
}

int VX_calcPixelLocalWhitebalance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                                  unsigned, unsigned, VX_Params* params)
{
    const float S = params ? params->p[1][0] * 0.45f : 0.0f;
    return runBilateral({2, 3, false, false}, kLocalWhitebalanceTasks, S, width, height, source, destination, params);
}

int VX_calcPixelVeilingGlare(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned, unsigned, VX_Params* params)
{
    // From S = 2 on the power's exponent reaches 0 and the table entries become infinite.
    const float S = params ? VX_LocalSlider(params->p[1][0]) : 0.0f;
    return runBilateral({3, 4, false, false}, kVeilingGlareTasks, S, width, height, source, destination, params);
}

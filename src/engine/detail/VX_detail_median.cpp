// Median and gap-fill de-noise: two filters on the fixed 3 x 3 neighbourhood.
// Rows beyond the picture repeat the edge row in every form; columns repeat
// the edge column, or wrap around in panorama mode.
#include "VX_buffers.h"
#include "VX_message.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_median.h"
#include "local/VX_local_frame.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{

struct MedianV : VX_LocalTaskV {
    float noisefaktor = 0.0f;  // median share of the median de-noise
    float gapthreshold = 0.0f; // spread threshold of the current gap-fill pass
    float meanshare = 0.0f;    // mean share of the current gap-fill pass
    const uint16_t* filled = nullptr;
    bool full = false;
};

TaskFuncParams TaskParams;
MedianV TaskParamsV;

const MedianV& rec(const TaskFuncParams& t)
{
    return static_cast<const MedianV&>(*static_cast<const VX_LocalTaskV*>(t.paramsv));
}

constexpr int kMedianSplineRow = 1;
constexpr int kMedianComboRow = 2;
constexpr int kMedianGeometryRow = 3;
constexpr int kGapSplineRow = 3;
constexpr int kGapComboRow = 4;
constexpr int kGapGeometryRow = 5;

// Value offsets of the columns x - 1, x, x + 1. The panorama forms look them
// up in a table of their own (entry i = 3 x ((i - width) mod width)); where
// that table cannot be had they wrap by arithmetic.
class Columns
{
public:
    Columns(int width, bool panorama) : m_width(width), m_panorama(panorama)
    {
        if (!panorama)
            return;
        m_table = static_cast<int*>(std::malloc(3 * size_t(width) * sizeof(int)));
        if (!m_table)
            return;
        for (int i = 0; i < 3 * width; ++i)
            m_table[i] = 3 * (((i - width) % width + width) % width);
    }
    ~Columns() { std::free(m_table); }
    Columns(const Columns&) = delete;
    Columns& operator=(const Columns&) = delete;

    size_t at(int x) const
    {
        if (!m_panorama)
            return 3 * size_t(std::clamp(x, 0, m_width - 1));
        if (m_table)
            return size_t(m_table[m_width + x]);
        return 3 * size_t(x < 0 ? x + m_width : x >= m_width ? x - m_width : x);
    }

private:
    int m_width;
    bool m_panorama;
    int* m_table = nullptr;
};

// The nine pixels of (x, y): rows repeat at the top and bottom edge.
struct Nine {
    const uint16_t* p[9];
    Nine(const VX_LocalTaskV& v, const Columns& cols, int x, int y)
    {
        const size_t w3 = 3 * size_t(v.width);
        const uint16_t* rows[3] = {v.source + size_t(std::max(y - 1, 0)) * w3, v.source + size_t(y) * w3,
                                   v.source + size_t(std::min(y + 1, v.height - 1)) * w3};
        const size_t c[3] = {cols.at(x - 1), cols.at(x), cols.at(x + 1)};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                p[3 * r + k] = rows[r] + c[k];
    }
    int median(int ch) const
    {
        return VX_Median9(p[0][ch], p[1][ch], p[2][ch], p[3][ch], p[4][ch], p[5][ch], p[6][ch], p[7][ch], p[8][ch]);
    }
    int sum(int ch) const
    {
        int s = 0;
        for (const uint16_t* q : p)
            s += q[ch];
        return s;
    }
};

// A curve index: the truncated value kept to its low 16 bits (NaN and values below 0 give 0).
inline int curveIndex(float value)
{
    if (!(value > 0.0f))
        return 0;
    return int(int64_t(std::min(value, 1.0e9f)) & 0xFFFF);
}

inline int truncLevel(float value) { return value > 0.0f ? int(std::min(value, 1.0e9f)) : 0; }

inline int16_t bias(uint16_t v) { return int16_t(v ^ 0x8000u); }
inline int unbias(int16_t v) { return int(uint16_t(v) ^ 0x8000u); }
inline int16_t med3(int16_t a, int16_t b, int16_t c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// Value j of three rows sorted into low, middle and high, biased to signed.
VX_ROW_LOOP void sortColumns(const uint16_t* __restrict r0, const uint16_t* __restrict r1,
                             const uint16_t* __restrict r2, int16_t* __restrict lo, int16_t* __restrict mid,
                             int16_t* __restrict hi, size_t n)
{
    for (size_t j = 0; j < n; ++j) {
        const int16_t a = bias(r0[j]), b = bias(r1[j]), c = bias(r2[j]);
        const int16_t l = std::min(a, b), u = std::max(a, b);
        lo[j] = std::min(l, c);
        hi[j] = std::max(u, c);
        mid[j] = std::max(l, std::min(u, c));
    }
}

// Median j of the sorted rows: the largest low, the median middle and the
// smallest high of the values j, j + 3 and j + 6.
VX_ROW_LOOP void combineColumns(const int16_t* __restrict lo, const int16_t* __restrict mid,
                                const int16_t* __restrict hi, int16_t* __restrict med, size_t n)
{
    for (size_t j = 0; j < n; ++j) {
        const int16_t lowMax = std::max(std::max(lo[j], lo[j + 3]), lo[j + 6]);
        const int16_t highMin = std::min(std::min(hi[j], hi[j + 3]), hi[j + 6]);
        med[j] = med3(lowMax, med3(mid[j], mid[j + 3], mid[j + 6]), highMin);
    }
}

// The 3 x 3 medians of one row, channel by channel, as a sorting network over
// the channel rows: the three source rows are sorted value by value into low,
// middle and high rows (padded by one pixel each side with the edge or the
// wrapped column), then each value's median is the median of the largest of
// the three low values, the median of the middles and the smallest of the
// highs around it. The median of nine is unique, so this is the same as
// sorting each pixel's nine. Values run biased to signed so that the signed
// 16-bit minimum and maximum of every vector unit serve.
class MedianRow
{
public:
    explicit MedianRow(int width) : m_width(size_t(width))
    {
        m_buffer = static_cast<int16_t*>(std::malloc((3 * (3 * m_width + 6) + 3 * m_width) * sizeof(int16_t)));
        m_share = static_cast<float*>(std::malloc(m_width * sizeof(float)));
    }
    ~MedianRow()
    {
        std::free(m_buffer);
        std::free(m_share);
    }
    MedianRow(const MedianRow&) = delete;
    MedianRow& operator=(const MedianRow&) = delete;
    bool ok() const { return m_buffer && m_share; }
    // Room for one float per pixel of a row.
    float* share() const { return m_share; }

    // The medians of row y, biased, 3 per pixel.
    const int16_t* run(const VX_LocalTaskV& v, int y, bool panorama)
    {
        const size_t w3 = 3 * m_width;
        const size_t padded = w3 + 6;
        int16_t* lo = m_buffer;
        int16_t* mid = lo + padded;
        int16_t* hi = mid + padded;
        int16_t* med = hi + padded;
        const uint16_t* r0 = v.source + size_t(std::max(y - 1, 0)) * w3;
        const uint16_t* r1 = v.source + size_t(y) * w3;
        const uint16_t* r2 = v.source + size_t(std::min(y + 1, v.height - 1)) * w3;
        sortColumns(r0, r1, r2, lo + 3, mid + 3, hi + 3, w3);
        // Column -1 and column width: the edge column, or the wrapped one.
        const size_t left = panorama ? w3 : 3, right = panorama ? 3 : w3;
        for (int16_t* r : {lo, mid, hi})
            for (size_t k = 0; k < 3; ++k) {
                r[k] = r[left + k];
                r[w3 + 3 + k] = r[right + k];
            }
        combineColumns(lo, mid, hi, med, w3);
        return med;
    }

private:
    size_t m_width;
    int16_t* m_buffer = nullptr;
    float* m_share = nullptr;
};

// The curve index of every pixel of a row: curveIndex without branches (a
// value above 0 is at most 1e9 here, which a 32-bit conversion holds).
VX_ROW_LOOP void curveIndices(const uint16_t* __restrict src, float lr, float lg, float lb, int32_t* __restrict index,
                              size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        const float l = lr * float(src[3 * x]) + lg * float(src[3 * x + 1]) + lb * float(src[3 * x + 2]);
        index[x] = int32_t(std::min(l > 0.0f ? l : 0.0f, 1.0e9f)) & 0xFFFF;
    }
}

// The curve's share of every pixel of a row, held to at most 1: the indices as vector code in stretches that stay in
// the first-level cache, the look-ups one by one.
void shareRow(const uint16_t* src, float lr, float lg, float lb, float* share, size_t n)
{
    constexpr size_t kStretch = 512;
    int32_t index[kStretch];
    for (size_t x0 = 0; x0 < n; x0 += kStretch) {
        const size_t m = std::min(kStretch, n - x0);
        curveIndices(src + 3 * x0, lr, lg, lb, index, m);
        float* out = share + x0;
        for (size_t x = 0; x < m; ++x) {
            const float c = VX_temp2_table[index[x]];
            out[x] = c >= 1.0f ? 1.0f : c;
        }
    }
}

// The reduced task's mix of one row of n pixels: each value of the source,
// its median and the curve's share of its pixel, held to at most 1 (c x 0 + s x 1 is s
// exactly, so the share needs no test in the loop).
VX_ROW_LOOP void mixRow(const uint16_t* __restrict src, const int16_t* __restrict med, const float* __restrict share,
                        uint16_t* __restrict dst, float d, size_t n)
{
    for (size_t x = 0; x < n; ++x) {
        const float m = share[x];
        for (size_t k = 0; k < 3; ++k) {
            const size_t j = 3 * x + k;
            const float c = float(src[j]);
            const float s = float(unbias(med[j])) * d + c * (1.0f - d);
            const float r = c * (1.0f - m) + s * m;
            // VX_LocalTo16 without branches: NaN and values below 0 give 0.
            dst[j] = uint16_t(int32_t(std::max(0.0f, std::min(r, 65535.0f))));
        }
    }
}

template <bool Full, bool Panorama> void medianRowsNetwork(const TaskFuncParams& t, MedianRow& rows)
{
    const MedianV& v = rec(t);
    const VX_Params* p = t.params;
    const float d = v.noisefaktor;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y) {
        const int16_t* med = rows.run(v, y, Panorama);
        const size_t row = 3 * size_t(y) * w;
        const uint16_t* src = v.source + row;
        uint16_t* dst = v.dest + row;
        if constexpr (Full) {
            for (int x = 0; x < v.width; ++x) {
                const size_t i = 3 * size_t(x);
                VX_LocalFullPixel(v, p, x, y, src + i, dst + i, [&](float3 c) {
                    const float m =
                        VX_temp2_table[curveIndex(65535.0f * (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z))];
                    const float s[3] = {float(unbias(med[i])) * d * VX_LOCAL_INV65535 + c.x * (1.0f - d),
                                        float(unbias(med[i + 1])) * d * VX_LOCAL_INV65535 + c.y * (1.0f - d),
                                        float(unbias(med[i + 2])) * d * VX_LOCAL_INV65535 + c.z * (1.0f - d)};
                    if (m >= 1.0f)
                        return float3{s[0], s[1], s[2]};
                    return float3{c.x * (1.0f - m) + s[0] * m, c.y * (1.0f - m) + s[1] * m,
                                  c.z * (1.0f - m) + s[2] * m};
                });
            }
        } else {
            float* share = rows.share();
            shareRow(src, p->lumr, p->lumg, p->lumb, share, w);
            mixRow(src, med, share, dst, d, w);
        }
    }
}

// The same pixel by pixel; only where the row buffers cannot be had.
template <bool Full, bool Panorama> void medianRowsPerPixel(const TaskFuncParams& t)
{
    const MedianV& v = rec(t);
    const VX_Params* p = t.params;
    const Columns cols(v.width, Panorama);
    const float d = v.noisefaktor;
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            const uint16_t* C = v.source + i;
            uint16_t* out = v.dest + i;
            const Nine nine(v, cols, x, y);
            if constexpr (Full) {
                VX_LocalFullPixel(v, p, x, y, C, out, [&](float3 c) {
                    const float m =
                        VX_temp2_table[curveIndex(65535.0f * (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z))];
                    const float s[3] = {float(nine.median(0)) * d * VX_LOCAL_INV65535 + c.x * (1.0f - d),
                                        float(nine.median(1)) * d * VX_LOCAL_INV65535 + c.y * (1.0f - d),
                                        float(nine.median(2)) * d * VX_LOCAL_INV65535 + c.z * (1.0f - d)};
                    if (m >= 1.0f)
                        return float3{s[0], s[1], s[2]};
                    return float3{c.x * (1.0f - m) + s[0] * m, c.y * (1.0f - m) + s[1] * m,
                                  c.z * (1.0f - m) + s[2] * m};
                });
            } else {
                const float m =
                    VX_temp2_table[curveIndex(p->lumr * float(C[0]) + p->lumg * float(C[1]) + p->lumb * float(C[2]))];
                for (int ch = 0; ch < 3; ++ch) {
                    const float c = float(C[ch]);
                    const float s = float(nine.median(ch)) * d + c * (1.0f - d);
                    out[ch] = VX_LocalTo16(m >= 1.0f ? s : c * (1.0f - m) + s * m);
                }
            }
        }
}

template <bool Full, bool Panorama> void medianRows(const TaskFuncParams& t)
{
    MedianRow rows(rec(t).width);
    if (rows.ok())
        medianRowsNetwork<Full, Panorama>(t, rows);
    else
        medianRowsPerPixel<Full, Panorama>(t);
}

template <bool Gate, bool Panorama> void gapRows(const TaskFuncParams& t)
{
    const MedianV& v = rec(t);
    const VX_Params* p = t.params;
    const Columns cols(v.width, Panorama);
    const int64_t Lr = truncLevel(p->lumr * 16384.0f);
    const int64_t Lg = truncLevel(p->lumg * 16384.0f);
    const int64_t Lb = truncLevel(p->lumb * 16384.0f);
    const float T = v.gapthreshold;
    const float M = v.meanshare;
    const float lo = std::min(0.25f * T, 0.02f);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            const uint16_t* C = v.source + i;
            uint16_t* out = v.dest + i;
            float3 c = VX_LocalFloat3(C);
            // A positive region-shape opacity only opens the gate: the layer pass applies it.
            if (Gate && p->geometry_needed &&
                VX_calcGeometryMethodOpacity(x, y, v.width, v.height, kGapGeometryRow, p) <= 0.0f) {
                VX_LocalStore(out, c);
                continue;
            }
            const float lum = 65535.0f * (p->lumr * c.x + p->lumg * c.y + p->lumb * c.z);
            const int lc = truncLevel(lum);
            const Nine nine(v, cols, x, y);
            int spread = 0;
            for (const uint16_t* q : nine.p) {
                const int ln = int((q[0] * Lr + q[1] * Lg + q[2] * Lb) >> 14);
                spread = std::max(spread, std::abs(ln - lc));
            }
            const float S = float(spread) * VX_LOCAL_INV65535;
            if (S < T && S >= lo) {
                const float m = VX_temp2_table[curveIndex(lum)];
                float* cc[3] = {&c.x, &c.y, &c.z};
                for (int ch = 0; ch < 3; ++ch) {
                    const float fill = float(nine.sum(ch)) * M * VX_LOCAL_INV65535 * (1.0f / 9.0f) +
                                       float(nine.median(ch)) * (1.0f - M) * VX_LOCAL_INV65535;
                    *cc[ch] = *cc[ch] * (1.0f - m) + fill * m;
                }
            }
            VX_LocalStore(out, c);
        }
}

// The posted band runs the form of the record's choice in the panorama mode of the moment.
void medianBand(TaskFuncParams t)
{
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    if (rec(t).full)
        (panorama ? VX_Task_calcPixelDeNoiseMedianPanorama : VX_Task_calcPixelDeNoiseMedian)(t);
    else
        (panorama ? VX_Task_calcPixelDeNoiseMedianReducedPanorama : VX_Task_calcPixelDeNoiseMedianReduced)(t);
}

void gapBand(TaskFuncParams t)
{
    const bool panorama = VX_UI_GetPanoramaMode() != 0;
    if (rec(t).full)
        (panorama ? VX_Task_calcPixelDeNoiseGapfillPanorama : VX_Task_calcPixelDeNoiseGapfill)(t);
    else
        (panorama ? VX_Task_calcPixelDeNoiseGapfillReducedPanorama : VX_Task_calcPixelDeNoiseGapfillReduced)(t);
}

void copyBand(TaskFuncParams t)
{
    const MedianV& v = rec(t);
    const size_t row = 3 * size_t(v.width);
    std::memcpy(v.dest + size_t(t.y0) * row, v.source + size_t(t.y0) * row,
                size_t(t.y1 - t.y0) * row * sizeof(uint16_t));
}

// The driver's arguments checked as VX_LocalBeginDriver does, and the record
// emptied of the previous run but for the picture size.
int beginRun(unsigned width, unsigned height, const void* source, const void* destination, const VX_Params* params,
             size_t& bytes)
{
    MedianV& v = TaskParamsV;
    const int status = VX_LocalBeginDriver(width, height, source, destination, params, v, bytes);
    const int w = v.width, h = v.height;
    v = MedianV{};
    v.width = w;
    v.height = h;
    return status;
}

} // namespace

int VX_Median9(int v0, int v1, int v2, int v3, int v4, int v5, int v6, int v7, int v8)
{
    const auto sort3 = [](int& a, int& b, int& c) {
        if (a > b)
            std::swap(a, b);
        if (b > c)
            std::swap(b, c);
        if (a > b)
            std::swap(a, b);
    };
    const auto med3 = [](int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); };
    sort3(v0, v1, v2);
    sort3(v3, v4, v5);
    sort3(v6, v7, v8);
    const int lowMax = std::max(std::max(v0, v3), v6);
    const int midMed = med3(v1, v4, v7);
    const int highMin = std::min(std::min(v2, v5), v8);
    return med3(lowMax, midMed, highMin);
}

void VX_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams t)
{
    VX_LocalSplineTable(t.params, kMedianSplineRow, t.y0, t.y1);
}
void VX_Task_calcPixelDeNoiseMedian(TaskFuncParams t) { medianRows<true, false>(t); }
void VX_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams t) { medianRows<false, false>(t); }
void VX_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams t) { medianRows<true, true>(t); }
void VX_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams t) { medianRows<false, true>(t); }

void VX_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams t) { VX_LocalSplineTable(t.params, kGapSplineRow, t.y0, t.y1); }
void VX_Task_calcPixelDeNoiseGapfill(TaskFuncParams t) { gapRows<true, false>(t); }
void VX_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams t) { gapRows<false, false>(t); }
void VX_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams t) { gapRows<true, true>(t); }
void VX_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams t) { gapRows<false, true>(t); }

void VX_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams t)
{
    const MedianV& v = rec(t);
    const size_t w = size_t(v.width);
    for (int y = t.y0; y < t.y1; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * (size_t(y) * w + size_t(x));
            VX_LocalFullPixel(v, t.params, x, y, v.source + i, v.dest + i,
                              [&](float3) { return VX_LocalFloat3(v.filled + i); });
        }
}

int VX_calcPixelDeNoiseMedian(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned, unsigned, VX_Params* params)
{
    MedianV& v = TaskParamsV;
    size_t bytes;
    const int status = beginRun(width, height, source, destination, params, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    // The shared scratch picture: a fresh one per run would be paged in anew each time.
    auto* work = static_cast<uint16_t*>(VX_UpdateBuffer(bytes));
    if (!work)
        return VX_OUTOFMEMORY;

    VX_calcPrepareGeometry(w, h, kMedianGeometryRow, params);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(VX_TaskPre2_calcPixelDeNoiseMedian, TaskParams, 65536);

    v.kernelsize = 1;
    v.noisefaktor = VX_LocalSlider(params->p[0][0]);
    VX_LocalReadCombo(v, params, kMedianComboRow);
    v.geometryRow = kMedianGeometryRow;
    v.full = VX_LocalUsesFullTask(v, params);
    v.source = source;
    v.dest = work;
    VX_RunMainPass(medianBand, TaskParams, h, 8);

    // The result is copied as VX_LocalCopyResult does (not after a cancel), on all threads.
    if (!VX_UI_GetIsCalculatingCancelRequest() && destination != work) {
        v.source = work;
        v.dest = destination;
        VX_RunPreparationPass(copyBand, TaskParams, h);
    }
    return VX_SUCCESS;
}

int VX_calcPixelDeNoiseGapfill(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned, unsigned, VX_Params* params)
{
    MedianV& v = TaskParamsV;
    size_t bytes;
    const int status = beginRun(width, height, source, destination, params, bytes);
    if (status != VX_SUCCESS || bytes == 0)
        return status;
    const int w = v.width, h = v.height;
    // Sliders held to their travel (NaN counts as 0): at most ten passes.
    const float T0 = VX_LocalSlider(params->p[0][0]);
    const float P = VX_LocalSlider(params->p[1][0]);
    const float S0 = VX_LocalSlider(params->p[2][0]);

    auto* second = static_cast<uint16_t*>(std::malloc(bytes));
    auto* scratch = second ? static_cast<uint16_t*>(VX_UpdateBuffer(bytes)) : nullptr;
    if (!scratch) {
        std::free(second);
        return VX_OUTOFMEMORY;
    }

    VX_calcPrepareGeometry(w, h, kGapGeometryRow, params);
    VX_LocalBindTasks(TaskParams, params, v);
    VX_RunTablePass(VX_TaskPre2_calcPixelDeNoiseGapfill, TaskParams, 65536);

    const int N = int(9.0f * P + 0.1f) + 1;
    v.kernelsize = 1;
    v.geometryRow = kGapGeometryRow;
    v.full = params->geometry_needed != 0;
    const uint16_t* in = source;
    for (int j = 0; j < N; ++j) {
        uint16_t* out = j % 2 == 0 ? scratch : second;
        v.gapthreshold = T0 * float(N - j) / float(N);
        v.meanshare = float(N - j) * S0 / float(N);
        v.source = in;
        v.dest = out;
        VX_RunMainPass(gapBand, TaskParams, h, 0);
        C_AddMessage(category, float(j + 1) / float(N) * progressdelta + progressstart);
        in = out;
    }

    VX_LocalReadCombo(v, params, kGapComboRow);
    if (VX_LocalUsesFullTask(v, params)) {
        v.source = source;
        v.dest = destination;
        v.filled = in;
        VX_RunMainPass(VX_TaskLayer_calcPixelDeNoiseGapfill, TaskParams, h, 0);
    } else {
        VX_LocalCopyResult(destination, in, bytes);
    }
    std::free(second);
    return VX_SUCCESS;
}

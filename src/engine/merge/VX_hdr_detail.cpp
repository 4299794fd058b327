// The detail-removal merges. Instead of weighting each exposure by how well it
// is exposed, they decide per pixel which exposures see the same scene there
// (or which one is the most extreme) from the compressed mean brightness of a
// small window, and write the decision into the weight maps: 65535 for the
// chosen exposures, 0 for the rest, or graded weights for the outlier merges.
// Majority passes then clean single stray pixels out of the maps; the merge
// road normalises, smooths and fuses them afterwards as for any operator.
#include "VX_hdr_detail.h"

#include "VX_buffers.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_rowloops.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{

constexpr float kQ = 1.52590219e-05f; // 1/65535 in single precision
constexpr int kClassStep = 208;       // tolerance per class, in 16-bit sample units
constexpr uint16_t kFull = 65535;
constexpr int kMajority = 5 * 65535; // five of the nine neighbours set
constexpr int kMaxSamples = 32;

// This file's task records: changed by a driver only while none of its tasks runs.
TaskFuncParams TaskParams;
VX_DetailTaskParams TaskParamsV;

VX_DetailTaskParams& params(const TaskFuncParams& t) { return *static_cast<VX_DetailTaskParams*>(t.paramsv); }

// ---------------------------------------------------------------- sampling

enum class EKind {
    Sum,        // R + G + B, one sum per exposure
    Saturation, // (max - min) * 16383 / max per pixel
    Channels    // R, G and B summed apart
};

inline int saturation(const uint16_t* c)
{
    const int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
    return hi > 0 ? (hi - lo) * 16383 / hi : 0;
}

// A window mean's division as a multiply and a shift: exact while every
// sample of the sum is at most 65535 and there are fewer than 32768 of them
// (sum * (2^47 mod count) stays below 2^47, the product below 2^64).
class CWindowMean
{
public:
    explicit CWindowMean(int count)
        : m_iCount(count),
          m_Multiplier(count > 0 && count < 32768 ? ((uint64_t(1) << 47) + uint64_t(count) - 1) / uint64_t(count) : 0)
    {
    }
    int operator()(int sum) const
    {
        return m_Multiplier ? int((uint64_t(uint32_t(sum)) * m_Multiplier) >> 47) : sum / m_iCount;
    }

private:
    int m_iCount;
    uint64_t m_Multiplier;
};

inline size_t clampIndex(long v, size_t last) { return v < 0 ? 0 : (size_t(v) > last ? last : size_t(v)); }

// Column sums of the window rows around the current row and the row's
// compressed window means, for every exposure. All arrays are count x width
// ints, taken once per task.
class CDetailRows
{
public:
    CDetailRows(const VX_DetailTaskParams& p, EKind kind, int outputs)
        : m_pData(p.data), m_Kind(kind), m_iCount(p.count), m_iRadius(p.radius), m_iHeight(p.data->height),
          m_Width(size_t(p.data->width)), m_iPlanes(kind == EKind::Channels ? 3 : 1), m_iOutputs(outputs)
    {
        const size_t n = size_t(m_iCount) * m_Width;
        bool ok = true;
        for (int k = 0; k < m_iPlanes; ++k)
            ok = ok && (m_pSums[k] = new (std::nothrow) int[n]) != nullptr;
        for (int k = 0; k < m_iOutputs; ++k)
            ok = ok && (m_pOut[k] = new (std::nothrow) int[n]) != nullptr;
        m_bOk = ok;
    }
    ~CDetailRows()
    {
        for (int* a : m_pSums)
            delete[] a;
        for (int* a : m_pOut)
            delete[] a;
    }
    CDetailRows(const CDetailRows&) = delete;
    CDetailRows& operator=(const CDetailRows&) = delete;

    bool ok() const { return m_bOk; }

    // The column sums of rows y0-r .. y0+r, edge rows standing in for missing ones.
    void start(int y0)
    {
        for (int k = 0; k < m_iPlanes; ++k)
            std::fill(m_pSums[k], m_pSums[k] + size_t(m_iCount) * m_Width, 0);
        for (int dy = -m_iRadius; dy <= m_iRadius; ++dy)
            addRow(int(clampIndex(long(y0) + dy, size_t(m_iHeight - 1))), 1);
    }

    // The samples of row y, then the column sums moved on to row y + 1.
    void row(int y)
    {
        const int side = 2 * m_iRadius + 1;
        for (int i = 0; i < m_iCount; ++i) {
            const size_t off = size_t(i) * m_Width;
            if (m_iPlanes == 1) {
                slide(m_pSums[0] + off, m_pOut[0] + off, side * 3 * side);
            } else {
                // Outputs: red, green, blue and (when asked) the mean over all three.
                slide(m_pSums[0] + off, m_pOut[0] + off, side * side);
                slide(m_pSums[1] + off, m_pOut[1] + off, side * side);
                slide(m_pSums[2] + off, m_pOut[2] + off, side * side);
                if (m_iOutputs > 3)
                    slideAll(off, m_pOut[3] + off, 3 * side * side);
            }
        }
        addRow(std::min(y + m_iRadius + 1, m_iHeight - 1), 1);
        addRow(std::max(y - m_iRadius, 0), -1);
    }

    // Sample of output k for exposure i at column x of the current row.
    int at(int k, int i, size_t x) const { return m_pOut[k][size_t(i) * m_Width + x]; }
    // The samples of output k for exposure i along the current row.
    const int* line(int k, int i) const { return m_pOut[k] + size_t(i) * m_Width; }

private:
    void addRow(int y, int sign)
    {
        for (int i = 0; i < m_iCount; ++i) {
            const uint16_t* src = m_pData->image[i] + size_t(y) * m_Width * 3;
            const size_t off = size_t(i) * m_Width;
            if (m_Kind == EKind::Sum) {
                int* s = m_pSums[0] + off;
                for (size_t x = 0; x < m_Width; ++x, src += 3)
                    s[x] += sign * (int(src[0]) + int(src[1]) + int(src[2]));
            } else if (m_Kind == EKind::Saturation) {
                int* s = m_pSums[0] + off;
                for (size_t x = 0; x < m_Width; ++x, src += 3)
                    s[x] += sign * saturation(src);
            } else {
                int *r = m_pSums[0] + off, *g = m_pSums[1] + off, *b = m_pSums[2] + off;
                for (size_t x = 0; x < m_Width; ++x, src += 3) {
                    r[x] += sign * int(src[0]);
                    g[x] += sign * int(src[1]);
                    b[x] += sign * int(src[2]);
                }
            }
        }
    }

    // Window sums slide along the row; columns past an edge repeat the edge column.
    void slide(const int* cs, int* out, int divisor) const
    {
        const size_t last = m_Width - 1;
        const long r = m_iRadius;
        const CWindowMean mean(divisor);
        int sum = 0;
        for (long dx = -r; dx <= r; ++dx)
            sum += cs[clampIndex(dx, last)];
        for (size_t x = 0; x < m_Width; ++x) {
            out[x] = VX_itemp_table[mean(sum)];
            sum += cs[clampIndex(long(x) + r + 1, last)] - cs[clampIndex(long(x) - r, last)];
        }
    }

    void slideAll(size_t off, int* out, int divisor) const
    {
        const int *r = m_pSums[0] + off, *g = m_pSums[1] + off, *b = m_pSums[2] + off;
        const size_t last = m_Width - 1;
        const long rad = m_iRadius;
        const CWindowMean mean(divisor);
        int sum = 0;
        for (long dx = -rad; dx <= rad; ++dx) {
            const size_t c = clampIndex(dx, last);
            sum += r[c] + g[c] + b[c];
        }
        for (size_t x = 0; x < m_Width; ++x) {
            out[x] = VX_itemp_table[mean(sum)];
            const size_t in = clampIndex(long(x) + rad + 1, last), gone = clampIndex(long(x) - rad, last);
            sum += r[in] + g[in] + b[in] - r[gone] - g[gone] - b[gone];
        }
    }

    const VX_HDR_DATA* m_pData;
    EKind m_Kind;
    int m_iCount, m_iRadius, m_iHeight;
    size_t m_Width;
    int m_iPlanes, m_iOutputs;
    int* m_pSums[3] = {};
    int* m_pOut[4] = {};
    bool m_bOk = false;
};

// ---------------------------------------------------------------- selection

struct SGroup {
    int first, end; // sorted positions [first, end)
};

// The largest run of sorted samples whose spread on every key stays below
// the tolerance; keys[0] is sorted ascending. Equal size: the smaller spread
// of keys[0] wins, then the earlier group. A lone winner widens the tolerance
// by one step for up to `classes` searches.
template <int K> SGroup largestGroup(const int* const* keys, int n, int classes)
{
    SGroup win{0, n > 0 ? 1 : 0};
    if (n <= 1)
        return win;
    const int64_t step = int64_t(classes) * kClassStep;
    int firstSearch = 1;
    if (classes > 1) {
        // A group of two or more forms as soon as the tolerance passes the closest
        // pair of neighbours: the searches before that one are skipped.
        int64_t closest = INT64_MAX;
        for (int k = 1; k < n; ++k) {
            int64_t gap = 0;
            for (int c = 0; c < K; ++c)
                gap = std::max<int64_t>(gap, std::abs(int64_t(keys[c][k]) - keys[c][k - 1]));
            closest = std::min(closest, gap);
        }
        firstSearch = int(std::min<int64_t>(classes, closest / step + 1));
    }
    int64_t tolerance = step * firstSearch;
    for (int search = firstSearch;; ++search) {
        int bestSize = 0, bestSpread = 0, first = 0;
        int lo[K], hi[K];
        for (int c = 0; c < K; ++c)
            lo[c] = hi[c] = keys[c][0];
        for (int k = 1; k <= n; ++k) {
            bool joins = k < n;
            for (int c = 0; c < K && joins; ++c)
                joins = int64_t(std::max(hi[c], keys[c][k])) - std::min(lo[c], keys[c][k]) < tolerance;
            if (joins) {
                for (int c = 0; c < K; ++c) {
                    lo[c] = std::min(lo[c], keys[c][k]);
                    hi[c] = std::max(hi[c], keys[c][k]);
                }
                continue;
            }
            const int size = k - first, spread = hi[0] - lo[0];
            if (size > bestSize || (size == bestSize && spread < bestSpread)) {
                bestSize = size;
                bestSpread = spread;
                win = {first, k};
            }
            if (k < n) {
                first = k;
                for (int c = 0; c < K; ++c)
                    lo[c] = hi[c] = keys[c][k];
            }
        }
        if (bestSize > 1 || search >= classes)
            return win;
        tolerance += step;
    }
}

// Inserts before equal samples already placed.
void insertEachBefore(int* v, int* idx, const int* sv, const int* si, int from, int to)
{
    int placed = 0;
    for (int e = from; e < to; ++e, ++placed) {
        int pos = placed;
        while (pos > 0 && v[pos - 1] >= sv[e]) {
            v[pos] = v[pos - 1];
            idx[pos] = idx[pos - 1];
            --pos;
        }
        v[pos] = sv[e];
        idx[pos] = si[e];
    }
}

// Sorts the first n/2 exposures and the rest apart, then merges the two lists.
void sortSamplesInHalves(int* v, int* idx, int n)
{
    int av[kMaxSamples], ai[kMaxSamples], bv[kMaxSamples], bi[kMaxSamples];
    const int half = n / 2;
    insertEachBefore(av, ai, v, idx, 0, half);
    insertEachBefore(bv, bi, v, idx, half, n);
    int a = 0, b = 0, k = 0;
    while (a < half && b < n - half) {
        if (av[a] < bv[b]) {
            v[k] = av[a];
            idx[k++] = ai[a++];
        } else {
            v[k] = bv[b];
            idx[k++] = bi[b++];
        }
    }
    for (; a < half; ++a, ++k) {
        v[k] = av[a];
        idx[k] = ai[a];
    }
    for (; b < n - half; ++b, ++k) {
        v[k] = bv[b];
        idx[k] = bi[b];
    }
}

// Ascending samples, equal ones with the later exposure first. Sample and
// exposure share one key, so a few compares sort both; samples outside the
// key's range, or indices not in exposure order, take the general sort.
void sortSamples(int* v, int* idx, int n)
{
    constexpr int kIndexBits = 5;
    static_assert(kMaxSamples <= (1 << kIndexBits));
    int key[kMaxSamples];
    bool packable = n <= kMaxSamples;
    for (int i = 0; i < n && packable; ++i) {
        packable = v[i] >= 0 && v[i] < (1 << 25) && idx[i] == i;
        key[i] = (v[i] << kIndexBits) | (kMaxSamples - 1 - i);
    }
    if (!packable) {
        sortSamplesInHalves(v, idx, n);
        return;
    }
    if (n == 3) {
        const int a = std::min(key[0], key[1]), b = std::max(key[0], key[1]);
        const int c = std::min(b, key[2]);
        key[2] = std::max(b, key[2]);
        key[0] = std::min(a, c);
        key[1] = std::max(a, c);
    } else {
        for (int i = 1; i < n; ++i) {
            const int k = key[i];
            int j = i;
            for (; j > 0 && key[j - 1] > k; --j)
                key[j] = key[j - 1];
            key[j] = k;
        }
    }
    for (int i = 0; i < n; ++i) {
        v[i] = key[i] >> kIndexBits;
        idx[i] = kMaxSamples - 1 - (key[i] & (kMaxSamples - 1));
    }
}

// Sorted samples and the winning group of one key at one pixel.
SGroup medianGroup(int* v, int* idx, int n, int classes)
{
    sortSamples(v, idx, n);
    if (n == 3 && classes > 1) {
        // The group walk of three sorted samples written out: the tolerance of the
        // first search that joins two neighbours, then the group it makes.
        const int64_t step = int64_t(classes) * kClassStep;
        const int64_t low = v[1] - v[0], high = v[2] - v[1];
        const int64_t tolerance = step * std::min<int64_t>(classes, std::min(low, high) / step + 1);
        if (low < tolerance)
            return {0, v[2] - v[0] < tolerance ? 3 : 2};
        return high < tolerance ? SGroup{1, 3} : SGroup{0, 1};
    }
    const int* keys[1] = {v};
    return largestGroup<1>(keys, n, classes);
}

// The outlier weight: squared distance outside [lo, hi] in steps of 16.
inline uint16_t outsideWeight(int s, int lo, int hi)
{
    const int d = s < lo ? (s - lo) >> 4 : (s > hi ? (s - hi) >> 4 : 0);
    return uint16_t(std::min<int64_t>(65535, (int64_t(d) * d) >> 8));
}

inline uint16_t* mapRow(const VX_HDR_DATA* d, int i, int y) { return d->weightmap[i] + size_t(y) * size_t(d->width); }

// Runs `pixel(rows, y, x)` for every pixel of the task's stripe after the row's samples are made.
template <class Pixel> void forRows(TaskFuncParams t, EKind kind, int outputs, Pixel pixel)
{
    VX_DetailTaskParams& p = params(t);
    CDetailRows rows(p, kind, outputs);
    if (!rows.ok()) {
        p.failed.store(1);
        return;
    }
    const size_t w = size_t(p.data->width);
    rows.start(t.y0);
    for (int y = t.y0; y < t.y1; ++y) {
        rows.row(y);
        for (size_t x = 0; x < w; ++x)
            pixel(rows, y, x);
    }
}

// Extreme merges: 65535 for the exposure whose sample wins `better` (lowest index on ties).
template <class Better> void extremeTask(TaskFuncParams t, EKind kind, Better better)
{
    const VX_DetailTaskParams& p = params(t);
    forRows(t, kind, 1, [&](const CDetailRows& rows, int y, size_t x) {
        int best = rows.at(0, 0, x), chosen = 0;
        for (int i = 1; i < p.count; ++i) {
            const int s = rows.at(0, i, x);
            if (better(s, best)) {
                chosen = i;
                best = s;
            }
        }
        mapRow(p.data, chosen, y)[x] = kFull;
    });
}

// ---------------------------------------------------------------- schedule

struct SProgress {
    int category;
    float start, width;
};

// Blocks of thread count x 64 rows (twice as many for `doubled`, at least 2),
// each cut into thread count x multiplier stripes; a wait after every block,
// and in the merge pass a progress message.
void runSchedule(VX_TaskFunc task, int height, bool doubled, const SProgress* progress)
{
    const int threads = std::max(1, VX_idealThreadCount);
    const float quotient = float(height) / float(threads << 6);
    int blocks = doubled ? int(2.0f * quotient) : int(quotient);
    if (blocks < 2)
        blocks = 2;
    const int stripes = std::max(1, threads * std::max(1, VX_idealThreadMultiplier));
    const float h = float(height);
    TaskParams.y0 = 0;
    for (int b = 0; b < blocks; ++b) {
        for (int s = 1; s <= stripes; ++s) {
            int y1 = std::min(height, int((float(b) / float(blocks)) * h + h * float(s) / float(blocks * stripes)));
            // The float sum can fall a row short of the end: the last stripe closes the picture.
            if (b == blocks - 1 && s == stripes)
                y1 = height;
            if (y1 > TaskParams.y0) {
                TaskParams.y1 = y1;
                C_AddTask(task, TaskParams);
                TaskParams.y0 = y1;
            }
        }
        C_WaitTasks();
        if (progress)
            C_AddMessage(progress->category, progress->start + (float(b + 1) / float(blocks)) * progress->width * 0.7f);
    }
}

// Radius majority passes per exposure, alternating between its map and the scratch map.
void majorityPasses(VX_HDR_DATA* d, int count, int radius, uint16_t* scratch, const SProgress& progress)
{
    const size_t bytes = size_t(d->width) * size_t(d->height) * sizeof(uint16_t);
    for (int j = 0; j < count; ++j) {
        for (int pass = 0; pass < radius; ++pass) {
            const bool fromMap = pass % 2 == 0;
            TaskParamsV.source = fromMap ? d->weightmap[j] : scratch;
            TaskParamsV.destination = fromMap ? scratch : d->weightmap[j];
            runSchedule(VX_TaskErode_calcPixelHDRDetailMedian, d->height, false, nullptr);
        }
        // After a cancel the scratch map holds whatever its last user left there.
        if (radius % 2 == 1 && !VX_UI_GetIsCalculatingCancelRequest())
            std::memcpy(d->weightmap[j], scratch, bytes);
        if (j % 8 == 0 || j == count - 1)
            C_AddMessage(progress.category, progress.start + progress.width * 0.7f +
                                                (float(j + 1) / float(count)) * progress.width * 0.3f);
    }
}

struct SDriver {
    VX_TaskFunc task;
    bool doubled;
    bool zeroFirst;
    bool majority;
};

// The shared driver steps. `formB` stores the spread in place of the classes.
int runDetail(const SDriver& drv, VX_HDR_DATA* d, int classes, int radius, int count, int category, bool formB,
              float spread, float compression, float start, float width)
{
    VX_AssertEngineLocked("detail-removal merge");
    if (!d)
        return VX_ZEROPOINTER;
    if (count < 1 || count > VX_MAX_EXPOSURES || radius < 0 || radius > 9 || d->width <= 0 || d->height <= 0)
        return VX_NORESOLUTION;
    for (int i = 0; i < count; ++i)
        if (!d->image[i] || !d->weightmap[i])
            return VX_ZEROPOINTER;
    const size_t pixels = size_t(d->width) * size_t(d->height);
    uint16_t* scratch = drv.majority ? static_cast<uint16_t*>(VX_UpdateBuffer(pixels * sizeof(uint16_t))) : nullptr;
    VX_calcDetailCompressionTable(compression);
    if (drv.zeroFirst)
        for (int i = 0; i < count; ++i)
            std::memset(d->weightmap[i], 0, pixels * sizeof(uint16_t));
    TaskParamsV.data = d;
    TaskParamsV.radius = radius;
    TaskParamsV.count = count;
    if (formB)
        TaskParamsV.value = spread;
    else
        TaskParamsV.classes = classes;
    TaskParamsV.failed.store(0);
    TaskParams = TaskFuncParams{};
    TaskParams.x1 = d->width;
    TaskParams.paramsv = &TaskParamsV;
    const SProgress progress{category, start, width};
    runSchedule(drv.task, d->height, drv.doubled, &progress);
    if (drv.majority && scratch && radius > 0)
        majorityPasses(d, count, radius, scratch, progress);
    // A task without its work arrays left its rows as they were.
    return TaskParamsV.failed.load() ? VX_OUTOFMEMORY : VX_SUCCESS;
}

constexpr SDriver kMultiMedian{VX_Task_calcPixelHDRDetailMultiMedian, true, false, true};
constexpr SDriver kMedian{VX_Task_calcPixelHDRDetailMedian, false, false, true};
constexpr SDriver kRGBMedian{VX_Task_calcPixelHDRDetailRGBMedian, false, false, true};
constexpr SDriver kLumBubble{VX_Task_calcPixelHDRDetailLumBubble, true, false, true};
constexpr SDriver kSimpleMedian{VX_Task_calcPixelHDRDetailSimpleMedian, false, true, true};
constexpr SDriver kSigma{VX_Task_calcPixelHDRDetailSigma, false, false, true};
constexpr SDriver kRevealLum{VX_Task_calcPixelHDRDetailRevealLum, false, false, false};
constexpr SDriver kCreateDark{VX_Task_calcPixelHDRDetailCreateDark, false, true, true};
constexpr SDriver kCreateBright{VX_Task_calcPixelHDRDetailCreateBright, false, true, true};
constexpr SDriver kCreateSaturation{VX_Task_calcPixelHDRDetailCreateSaturationMaximum, false, true, true};

} // namespace

// ---------------------------------------------------------------- table and majority

void VX_TaskPre_calcDetailCompressionTable(TaskFuncParams t)
{
    const float k = params(t).value * -1.7f;
    for (int i = std::max(0, t.y0); i < std::min(t.y1, 65536); ++i) {
        const float s = std::sin(((float(i) * kQ) * 2.0f - 1.0f) * 3.14159274f * 0.5f);
        const float v = VX_clamp((s * 0.5f + 0.5f) * k + (float(i) * (1.0f - k)) * kQ, 0.0f, 1.0f);
        VX_itemp_table[i] = int(v * 65535.0f);
    }
}

void VX_calcDetailCompressionTable(float compression)
{
    VX_AssertEngineLocked("VX_calcDetailCompressionTable");
    TaskParamsV.value = compression;
    TaskFuncParams t{};
    t.y0 = 0;
    t.y1 = 65536;
    t.paramsv = &TaskParamsV;
    C_AddTask(VX_TaskPre_calcDetailCompressionTable, t);
    C_WaitTasks();
}

void VX_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    const size_t w = size_t(p.data->width);
    const int h = p.data->height;
    for (int y = t.y0; y < t.y1; ++y) {
        const uint16_t* a = p.source + size_t(std::max(y - 1, 0)) * w;
        const uint16_t* b = p.source + size_t(y) * w;
        const uint16_t* c = p.source + size_t(std::min(y + 1, h - 1)) * w;
        uint16_t* out = p.destination + size_t(y) * w;
        const auto column = [&](size_t x) { return int(a[x]) + int(b[x]) + int(c[x]); };
        // Three column sums slide along the row; the edge column stands in past each end.
        int left = column(0), mid = left, right = column(std::min<size_t>(1, w - 1));
        for (size_t x = 0; x < w; ++x) {
            out[x] = left + mid + right >= kMajority ? kFull : 0;
            left = mid;
            mid = right;
            right = column(std::min(x + 2, w - 1));
        }
    }
}

// ---------------------------------------------------------------- consensus tasks

void VX_Task_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    forRows(t, EKind::Sum, 1, [&](const CDetailRows& rows, int y, size_t x) {
        int v[kMaxSamples], idx[kMaxSamples];
        bool member[kMaxSamples] = {};
        for (int i = 0; i < p.count; ++i) {
            v[i] = rows.at(0, i, x);
            idx[i] = i;
        }
        const SGroup g = medianGroup(v, idx, p.count, p.classes);
        for (int k = g.first; k < g.end; ++k)
            member[idx[k]] = true;
        for (int i = 0; i < p.count; ++i)
            mapRow(p.data, i, y)[x] = member[i] ? kFull : 0;
    });
}

void VX_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    forRows(t, EKind::Channels, 4, [&](const CDetailRows& rows, int y, size_t x) {
        int l[kMaxSamples], r[kMaxSamples], g[kMaxSamples], b[kMaxSamples], idx[kMaxSamples];
        bool member[kMaxSamples] = {};
        for (int i = 0; i < p.count; ++i) {
            r[i] = rows.at(0, i, x);
            g[i] = rows.at(1, i, x);
            b[i] = rows.at(2, i, x);
            l[i] = rows.at(3, i, x);
            idx[i] = i;
        }
        VX_quickSortInsertionRGB(l, r, g, b, idx, 0, p.count - 1);
        const int* keys[4] = {l, g, r, b};
        const SGroup win = largestGroup<4>(keys, p.count, p.classes);
        for (int k = win.first; k < win.end; ++k)
            member[idx[k]] = true;
        for (int i = 0; i < p.count; ++i)
            mapRow(p.data, i, y)[x] = member[i] ? kFull : 0;
    });
}

namespace
{

// Three exposures' winning group in one channel at n pixels, the work of
// sortSamples and medianGroup for three packable samples with more than one
// class, without branches, so that it becomes vector code (whether two
// samples join depends on the picture, so branches would go either way about
// every other pixel). `wins` counts, per exposure, the channels whose group
// holds it. The tolerance's class count comes from an exact quotient: the
// gaps are below 2^26, far inside the precision of a double.
struct SThreeLines {
    const int* v[3];
};
VX_ROW_LOOP void threeGroups(const SThreeLines& in, size_t n, int step, int classes, int32_t* __restrict wins0,
                             int32_t* __restrict wins1, int32_t* __restrict wins2)
{
    const int* __restrict a0 = in.v[0];
    const int* __restrict a1 = in.v[1];
    const int* __restrict a2 = in.v[2];
    constexpr int kBits = 5, kTop = kMaxSamples - 1;
    for (size_t x = 0; x < n; ++x) {
        const int k0 = (a0[x] << kBits) | kTop, k1 = (a1[x] << kBits) | (kTop - 1), k2 = (a2[x] << kBits) | (kTop - 2);
        const int lo = std::min(k0, k1), hi = std::max(k0, k1);
        const int mid = std::min(hi, k2);
        const int z2 = std::max(hi, k2), z0 = std::min(lo, mid), z1 = std::max(lo, mid);
        const int s0 = z0 >> kBits, s1 = z1 >> kBits, s2 = z2 >> kBits;
        const int e0 = kTop - (z0 & kTop), e1 = kTop - (z1 & kTop), e2 = kTop - (z2 & kTop);
        const int low = s1 - s0, high = s2 - s1;
        const int classesUsed = std::min(classes, int(double(std::min(low, high)) / double(step)) + 1);
        const double tolerance = double(step) * double(classesUsed);
        const int inLow = double(low) < tolerance, inHigh = double(high) < tolerance;
        const int inAll = double(s2 - s0) < tolerance;
        // sorted positions in the group: {0, 2 or 3} when the low gap joins, {1, 3} when the high one does, else {0, 1}
        const int g0 = inLow | (1 - inHigh), g1 = inLow | inHigh, g2 = (inLow & inAll) | ((1 - inLow) & inHigh);
        wins0[x] += int(e0 == 0) * g0 + int(e1 == 0) * g1 + int(e2 == 0) * g2;
        wins1[x] += int(e0 == 1) * g0 + int(e1 == 1) * g1 + int(e2 == 1) * g2;
        wins2[x] += int(e0 == 2) * g0 + int(e1 == 2) * g1 + int(e2 == 2) * g2;
    }
}
VX_ROW_LOOP void threeWeightsRow(const int32_t* __restrict wins, uint16_t* __restrict out, size_t n)
{
    for (size_t x = 0; x < n; ++x)
        out[x] = wins[x] == 3 ? kFull : 0;
}

// Whether every sample of the lines fits the packed sort keys (0 .. 2^25 - 1).
bool packableLines(const SThreeLines& in, size_t n)
{
    int bad = 0;
    for (const int* v : in.v)
        for (size_t x = 0; x < n; ++x)
            bad |= v[x] < 0 || v[x] >= (1 << 25);
    return bad == 0;
}

// The multi-median task for three exposures and more than one class: rows in
// stretches through the branch-free groups; a row with a sample outside the
// packed keys' range goes pixel by pixel.
template <class Pixel> void multiMedianThree(TaskFuncParams t, Pixel pixel)
{
    VX_DetailTaskParams& p = params(t);
    CDetailRows rows(p, EKind::Channels, 3);
    if (!rows.ok()) {
        p.failed.store(1);
        return;
    }
    constexpr size_t kStretch = 1024;
    const size_t w = size_t(p.data->width);
    const int step = p.classes * kClassStep;
    int32_t wins[3][kStretch];
    rows.start(t.y0);
    for (int y = t.y0; y < t.y1; ++y) {
        rows.row(y);
        for (size_t x0 = 0; x0 < w; x0 += kStretch) {
            const size_t n = std::min(kStretch, w - x0);
            SThreeLines lines[3];
            bool packable = true;
            for (int c = 0; c < 3; ++c) {
                for (int i = 0; i < 3; ++i)
                    lines[c].v[i] = rows.line(c, i) + x0;
                packable = packable && packableLines(lines[c], n);
            }
            if (!packable) {
                for (size_t x = x0; x < x0 + n; ++x)
                    pixel(rows, y, x);
                continue;
            }
            std::fill_n(&wins[0][0], 3 * kStretch, 0);
            for (int c = 0; c < 3; ++c)
                threeGroups(lines[c], n, step, p.classes, wins[0], wins[1], wins[2]);
            for (int i = 0; i < 3; ++i)
                threeWeightsRow(wins[i], mapRow(p.data, i, y) + x0, n);
        }
    }
}

} // namespace

void VX_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    const auto pixel = [&](const CDetailRows& rows, int y, size_t x) {
        int wins[kMaxSamples] = {};
        for (int c = 0; c < 3; ++c) {
            int v[kMaxSamples], idx[kMaxSamples];
            for (int i = 0; i < p.count; ++i) {
                v[i] = rows.at(c, i, x);
                idx[i] = i;
            }
            const SGroup g = medianGroup(v, idx, p.count, p.classes);
            for (int k = g.first; k < g.end; ++k)
                ++wins[idx[k]];
        }
        // Only an exposure in the winning group of all three channels keeps a weight.
        for (int i = 0; i < p.count; ++i)
            mapRow(p.data, i, y)[x] = wins[i] == 3 ? kFull : 0;
    };
    if (p.count == 3 && p.classes > 1 && p.classes <= 4096)
        multiMedianThree(t, pixel);
    else
        forRows(t, EKind::Channels, 3, pixel);
}

void VX_Task_calcPixelHDRDetailLumBubble(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    const int64_t agree = int64_t(p.classes) * kClassStep / 2;
    forRows(t, EKind::Sum, 1, [&](const CDetailRows& rows, int y, size_t x) {
        int v[kMaxSamples], votes[kMaxSamples] = {};
        for (int i = 0; i < p.count; ++i)
            v[i] = rows.at(0, i, x);
        for (int i = 0; i < p.count; ++i)
            for (int j = i + 1; j < p.count; ++j)
                if (std::abs(v[i] - v[j]) < agree) {
                    ++votes[i];
                    ++votes[j];
                }
        int most = -1;
        for (int i = 0; i < p.count; ++i)
            most = std::max(most, votes[i]);
        for (int i = 0; i < p.count; ++i)
            mapRow(p.data, i, y)[x] = votes[i] == most ? kFull : 0;
    });
}

void VX_Task_calcPixelHDRDetailSimpleMedian(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    forRows(t, EKind::Sum, 1, [&](const CDetailRows& rows, int y, size_t x) {
        int v[kMaxSamples], idx[kMaxSamples];
        for (int i = 0; i < p.count; ++i) {
            v[i] = rows.at(0, i, x);
            idx[i] = i;
        }
        VX_quickSortInsertion(v, idx, 0, p.count - 1);
        mapRow(p.data, idx[p.count / 2], y)[x] = kFull;
    });
}

// ---------------------------------------------------------------- extreme and outlier tasks

void VX_Task_calcPixelHDRDetailCreateBright(TaskFuncParams t)
{
    extremeTask(t, EKind::Sum, [](int s, int best) { return s > best; });
}

void VX_Task_calcPixelHDRDetailCreateDark(TaskFuncParams t)
{
    extremeTask(t, EKind::Sum, [](int s, int best) { return s < best; });
}

void VX_Task_calcPixelHDRDetailCreateSaturationMaximum(TaskFuncParams t)
{
    extremeTask(t, EKind::Saturation, [](int s, int best) { return s > best; });
}

void VX_Task_calcPixelHDRDetailRevealLum(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    forRows(t, EKind::Sum, 1, [&](const CDetailRows& rows, int y, size_t x) {
        int v[kMaxSamples], idx[kMaxSamples];
        for (int i = 0; i < p.count; ++i) {
            v[i] = rows.at(0, i, x);
            idx[i] = i;
        }
        const SGroup g = medianGroup(v, idx, p.count, p.classes);
        const int lo = v[g.first], hi = v[g.end - 1];
        for (int i = 0; i < p.count; ++i)
            mapRow(p.data, i, y)[x] = outsideWeight(rows.at(0, i, x), lo, hi);
    });
}

void VX_Task_calcPixelHDRDetailSigma(TaskFuncParams t)
{
    const VX_DetailTaskParams& p = params(t);
    const float factor = 1.8f * p.value + 0.1f;
    const float inv = 1.0f / float(p.count);
    forRows(t, EKind::Sum, 1, [&](const CDetailRows& rows, int y, size_t x) {
        float v[kMaxSamples];
        float sum = 0.0f;
        for (int i = 0; i < p.count; ++i) {
            v[i] = float(rows.at(0, i, x)) * kQ / 3.0f;
            sum += v[i];
        }
        const float mean = sum * inv;
        float sq = 0.0f;
        for (int i = 0; i < p.count; ++i)
            sq += (v[i] - mean) * (v[i] - mean);
        const float threshold = std::sqrt(sq * inv) * factor;
        for (int i = 0; i < p.count; ++i) {
            const float d = std::fabs(v[i] - mean);
            mapRow(p.data, i, y)[x] = d < threshold ? uint16_t((1.0f - d) * 65535.0f) : 0;
        }
    });
}

void VX_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams t)
{
    VX_DetailTaskParams& p = params(t);
    const VX_HDR_DATA* d = p.data;
    const size_t w = size_t(d->width), n = size_t(p.count) * w;
    const int h = d->height, r = p.radius;
    int* out[4] = {};
    bool ok = true;
    for (int*& a : out)
        ok = ok && (a = new (std::nothrow) int[n]) != nullptr;
    if (!ok) {
        for (int* a : out)
            delete[] a;
        p.failed.store(1);
        return;
    }
    int *sl = out[0], *sr = out[1], *sg = out[2], *sb = out[3];
    for (int y = t.y0; y < t.y1; ++y) {
        // Uncompressed window means: rows repeat at the edges, columns outside are left out.
        for (int i = 0; i < p.count; ++i)
            for (size_t x = 0; x < w; ++x) {
                const size_t x0 = x >= size_t(r) ? x - size_t(r) : 0, x1 = std::min(x + size_t(r), w - 1);
                int64_t sum[3] = {};
                for (int dy = -r; dy <= r; ++dy) {
                    const uint16_t* row = d->image[i] + size_t(std::clamp(y + dy, 0, h - 1)) * w * 3;
                    for (size_t c = x0; c <= x1; ++c)
                        for (int k = 0; k < 3; ++k)
                            sum[k] += row[c * 3 + size_t(k)];
                }
                const int64_t cells = int64_t(x1 - x0 + 1) * (2 * r + 1);
                const size_t at = size_t(i) * w + x;
                sr[at] = int(sum[0] / cells);
                sg[at] = int(sum[1] / cells);
                sb[at] = int(sum[2] / cells);
                sl[at] = int((sum[0] + sum[1] + sum[2]) / (3 * cells));
            }
        for (size_t x = 0; x < w; ++x) {
            int l[kMaxSamples], rr[kMaxSamples], gg[kMaxSamples], bb[kMaxSamples], idx[kMaxSamples];
            for (int i = 0; i < p.count; ++i) {
                const size_t at = size_t(i) * w + x;
                l[i] = sl[at];
                rr[i] = sr[at];
                gg[i] = sg[at];
                bb[i] = sb[at];
                idx[i] = i;
            }
            VX_quickSortRGB(l, rr, gg, bb, idx, 0, p.count - 1);
            const int* keys[4] = {l, gg, rr, bb};
            const SGroup g = largestGroup<4>(keys, p.count, p.classes);
            const int lo = l[g.first], hi = l[g.end - 1];
            for (int k = 0; k < p.count; ++k)
                if (l[k] < lo || l[k] > hi)
                    mapRow(d, idx[k], y)[x] = outsideWeight(l[k], lo, hi);
        }
    }
    for (int* a : out)
        delete[] a;
}

// ---------------------------------------------------------------- drivers

int VX_calcPixelHDRDetailMultiMedian(VX_HDR_DATA* d, int classes, int radius, int count, int category,
                                     float compression, float start, float width)
{
    return runDetail(kMultiMedian, d, classes, radius, count, category, false, 0.0f, compression, start, width);
}
int VX_calcPixelHDRDetailMedian(VX_HDR_DATA* d, int classes, int radius, int count, int category, float compression,
                                float start, float width)
{
    return runDetail(kMedian, d, classes, radius, count, category, false, 0.0f, compression, start, width);
}
int VX_calcPixelHDRDetailRGBMedian(VX_HDR_DATA* d, int classes, int radius, int count, int category, float compression,
                                   float start, float width)
{
    return runDetail(kRGBMedian, d, classes, radius, count, category, false, 0.0f, compression, start, width);
}
int VX_calcPixelHDRDetailLumBubble(VX_HDR_DATA* d, int classes, int radius, int count, int category, float compression,
                                   float start, float width)
{
    return runDetail(kLumBubble, d, classes, radius, count, category, false, 0.0f, compression, start, width);
}
int VX_calcPixelHDRDetailRevealLum(VX_HDR_DATA* d, int classes, int radius, int count, int category, float compression,
                                   float start, float width)
{
    return runDetail(kRevealLum, d, classes, radius, count, category, false, 0.0f, compression, start, width);
}
int VX_calcPixelHDRDetailSigma(VX_HDR_DATA* d, int radius, int count, int category, float spread, float compression,
                               float start, float width)
{
    return runDetail(kSigma, d, 0, radius, count, category, true, spread, compression, start, width);
}
int VX_calcPixelHDRDetailSimpleMedian(VX_HDR_DATA* d, int radius, int count, int category, float spread,
                                      float compression, float start, float width)
{
    return runDetail(kSimpleMedian, d, 0, radius, count, category, true, spread, compression, start, width);
}
int VX_calcPixelHDRDetailCreateDark(VX_HDR_DATA* d, int radius, int count, int category, float spread,
                                    float compression, float start, float width)
{
    return runDetail(kCreateDark, d, 0, radius, count, category, true, spread, compression, start, width);
}
int VX_calcPixelHDRDetailCreateBright(VX_HDR_DATA* d, int radius, int count, int category, float spread,
                                      float compression, float start, float width)
{
    return runDetail(kCreateBright, d, 0, radius, count, category, true, spread, compression, start, width);
}
int VX_calcPixelHDRDetailCreateSaturationMaximum(VX_HDR_DATA* d, int radius, int count, int category, float spread,
                                                 float compression, float start, float width)
{
    return runDetail(kCreateSaturation, d, 0, radius, count, category, true, spread, compression, start, width);
}

const VX_HDR_DetailRemoveEntry VX_HDR_DetailRemoveTable[10] = {
    {"VX_calcPixelDetailMultiMedian", VX_calcPixelHDRDetailMultiMedian, nullptr},
    {"VX_calcPixelDetailMedian", VX_calcPixelHDRDetailMedian, nullptr},
    {"VX_calcPixelDetailRGBMedian", VX_calcPixelHDRDetailRGBMedian, nullptr},
    {"VX_calcPixelDetailLumBubble", VX_calcPixelHDRDetailLumBubble, nullptr},
    {"VX_calcPixelDetailSigma", nullptr, VX_calcPixelHDRDetailSigma},
    {"VX_calcPixelDetailSimpleMedian", nullptr, VX_calcPixelHDRDetailSimpleMedian},
    {"VX_calcPixelDetailCreateLUM", VX_calcPixelHDRDetailRevealLum, nullptr},
    {"VX_calcPixelDetailCreateDark", nullptr, VX_calcPixelHDRDetailCreateDark},
    {"VX_calcPixelDetailCreateBright", nullptr, VX_calcPixelHDRDetailCreateBright},
    {"VX_calcPixelDetailCreateSaturationMaximum", nullptr, VX_calcPixelHDRDetailCreateSaturationMaximum},
};

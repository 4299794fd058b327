// Median threshold bitmaps and their congruence: the common currency of
// alignment and exposure rating.
#include "VX_align.h"
#include "VX_math.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Turns pictures with 16 bits per channel into bitmaps of a few brightness levels, smooths those
// bitmaps and measures how far two of them agree. A picture goes through a luminance histogram,
// percentile bins and a level table, and the table then maps each pixel to its level. Smoothing
// moves the bitmap into a scratch buffer of the same size and back. Work with a valid list index
// fills that index's thread-local record, other indexes use a record on the stack, and the
// threaded congruence forms share one global record under the engine lock.
constexpr int kBins = 16384;

// One record per numbered task list, so alignment jobs of different exposures never share one.
struct AlignTaskRecord {
    const uint16_t* pic;
    uint8_t* mtb;
    int width;
    int height;
    int wr, wg, wb;
    const uint8_t* table;
    const uint8_t* source;
    uint8_t* target;
    const uint16_t* copySource;
    uint16_t* copyTarget;
};

// List-0 record of the threaded congruence forms.
struct CongruenceRecord {
    const uint8_t* a;
    const uint8_t* b;
    int width;
    int height;
    int64_t* counts;
};

// Per thread: two series aligning at once (a batch run beside the windows)
// use the same exposure numbers.
thread_local TaskFuncParams TaskParams_tidx[VX_MAX_TASKLISTS];
thread_local AlignTaskRecord TaskParamsV_tidx[VX_MAX_TASKLISTS];
TaskFuncParams TaskParams;
CongruenceRecord TaskParamsV;

// The calling-thread form (index < 0) uses a record on the caller's stack.
struct ListDispatch {
    TaskFuncParams local{};
    AlignTaskRecord localV{};
    int tidx;
    explicit ListDispatch(int index) : tidx(index) {}
    // An index at or above VX_MAX_TASKLISTS also falls back to the stack record, so the arrays are
    // not read past their end.
    bool threaded() const { return tidx >= 0 && tidx < VX_MAX_TASKLISTS; }
    TaskFuncParams& tp() { return threaded() ? TaskParams_tidx[tidx] : local; }
    AlignTaskRecord& rec() { return threaded() ? TaskParamsV_tidx[tidx] : localV; }
    // The caller fills the record first, and it must stay unchanged until the bands are done. One
    // dispatch may run several tasks in turn, as the 4x4 smoothing does, because the start row is
    // set anew here.
    void run(VX_TaskFunc task, int height, int bands)
    {
        TaskFuncParams& p = tp();
        // Tasks reach the record only through this pointer. Naming the thread_local array inside a
        // task on another thread would give that thread's own copy instead of the filled one.
        p.paramsv = &rec();
        p.y0 = 0;
        VX_DispatchList(task, p, height, bands, threaded() ? tidx : -1);
    }
};

// Scales the weights to 14-bit fixed point. Truncation means that weights summing to one add up to
// 16384 or slightly less.
void luminanceWeights(int& wr, int& wg, int& wb)
{
    float r = 0, g = 0, b = 0;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    wr = int(r * 16384.0f);
    wg = int(g * 16384.0f);
    wb = int(b * 16384.0f);
}

inline int luminanceIndex(const uint16_t* p, int wr, int wg, int wb)
{
    // A 16-bit sample times a 14-bit weight, shifted down by 16, leaves a 14-bit bin. White with
    // weights summing to 16384 gives 65535 * 16384 >> 16 = 16383, the last bin.
    const int l = (int(p[0]) * wr + int(p[1]) * wg + int(p[2]) * wb) >> 16;
    // Weights that do not sum to one must not index outside the table.
    return std::clamp(l, 0, kBins - 1);
}

// Histogram of the luminance index; returns the number of samples counted.
int64_t buildHistogram(const uint16_t* pic, int width, int height, bool everyPixel, int wr, int wg, int wb,
                       std::vector<int64_t>& hist)
{
    hist.assign(kBins, 0);
    // The steps limit each axis to 799 samples. A width of 799 still has step 1 and gives 799
    // samples, while 1200 has step 3 and gives 400.
    int sx = std::max(1, width / 400);
    int sy = std::max(1, height / 400);
    if (everyPixel)
        sx = sy = 1;
    int64_t n = 0;
    for (int y = 0; y < height; y += sy) {
        const uint16_t* row = pic + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += sx) {
            hist[size_t(luminanceIndex(row + size_t(x) * 3, wr, wg, wb))]++;
            ++n;
        }
    }
    return n;
}

// First bins whose cumulative count exceeds each count in turn, each search
// starting at the previous bin; bins never found are 16383.
void percentileBins(const std::vector<int64_t>& hist, const std::vector<int64_t>& counts, std::vector<int>& bins)
{
    bins.assign(counts.size(), kBins - 1);
    int64_t cum = 0;
    int bin = 0;
    for (size_t k = 0; k < counts.size(); ++k) {
        bool found = false;
        while (bin <= kBins - 2) {
            // `cum` holds the count below `bin` and is not advanced on a hit, so the next count
            // may land in the same bin. With 5, 3 and 2 samples in bins 0, 1 and 2, the counts 1,
            // 5 and 8 (17, 50 and 83 percent of 10) give bins 0, 1 and 2: 5 > 5 fails in bin 0,
            // and 5 + 3 > 5 holds in bin 1.
            if (cum + hist[size_t(bin)] > counts[k]) {
                found = true;
                break;
            }
            cum += hist[size_t(bin)];
            ++bin;
        }
        if (!found) {
            // The counts must ascend, so when one is not found the larger ones after it cannot be
            // found either.
            for (size_t r = k; r < counts.size(); ++r)
                bins[r] = kBins - 1;
            return;
        }
        bins[k] = bin;
    }
}

// Maps bins 0 to 16383 onto 0.0 to 1.0, the scale of the low, median and high figures.
inline float binFigure(int bin) { return float(bin) * (1.0f / 16383.0f); }

enum class CountMode { Double, Integer };

// Both modes round down. Integer mode works in 32 bits, which holds for its one user, the 12-level
// form: it samples at most 799 * 799 = 638401 pixels, and times 92 that is about 59 million.
// Counting each pixel of a large picture in this mode could overflow.
int64_t percentileCount(int64_t n, int percent, CountMode mode)
{
    if (mode == CountMode::Double)
        return int64_t(double(n) * percent / 100.0);
    const int32_t n32 = int32_t(n);
    if (percent == 25)
        return n32 / 4;
    if (percent == 50)
        return n32 / 2;
    return int64_t(int32_t(n32 * percent / 100));
}

// The shared body of the bitmap variants: percentile boundaries -> level table -> bitmap.
// `levelBounds` selects which boundaries change the level; `figureIdx` which give the three figures.
void convertToMTB(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                  float* high, bool everyPixel, const std::vector<int>& percents, const std::vector<int>& levelBounds,
                  const int figureIdx[3], CountMode mode)
{
    int wr, wg, wb;
    luminanceWeights(wr, wg, wb);
    std::vector<int64_t> hist;
    // Without a usable picture the histogram stays empty. No count is then exceeded, so all bins
    // become 16383 and the three figures come out as 1.0.
    const int64_t n = (pic && width > 0 && height > 0)
                          ? buildHistogram(pic, width, height, everyPixel, wr, wg, wb, hist)
                          : (hist.assign(kBins, 0), 0);
    std::vector<int64_t> counts;
    // `percents` must be in ascending order, because the bin search does not go back.
    for (int p : percents)
        counts.push_back(percentileCount(n, p, mode));
    std::vector<int> bins;
    percentileBins(hist, counts, bins);

    // The remap record keeps a pointer to this stack array, so the bands must have finished before
    // this function returns.
    uint8_t table[kBins];
    std::vector<int> bounds;
    for (int idx : levelBounds)
        bounds.push_back(int(binFigure(bins[size_t(idx)]) * 16383.0f));
    int level = 0;
    size_t next = 0;
    for (int l = 0; l < kBins; ++l) {
        // A loop rather than a single test, because boundaries may coincide. With bounds 100, 100
        // and 300, index 99 has level 0, index 100 jumps straight to level 2 and index 300 has
        // level 3. `bounds` must ascend for this single walk to work.
        while (next < bounds.size() && l >= bounds[next]) {
            ++level;
            ++next;
        }
        table[l] = uint8_t(level);
    }
    // A null `mtb` skips the bitmap but still delivers the figures.
    if (pic && mtb && width > 0 && height > 0)
        VX_remapMTBfromtable(tidx, pic, mtb, width, height, 0, height, wr, wg, wb, table);
    float* out[3] = {low, median, high};
    for (int i = 0; i < 3; ++i)
        if (out[i])
            *out[i] = binFigure(bins[size_t(figureIdx[i])]);
}

void VX_task_remapMTB(TaskFuncParams p)
{
    const auto* r = static_cast<const AlignTaskRecord*>(p.paramsv);
    VX_remapMTB(r->pic, r->mtb, r->width, r->height, p.y0, p.y1, r->wr, r->wg, r->wb, r->table);
}

void VX_task_hor_smoothMTB4x4(TaskFuncParams p)
{
    const auto* r = static_cast<const AlignTaskRecord*>(p.paramsv);
    VX_hor_smoothMTB4x4(r->width, r->height, p.y0, p.y1, r->source, r->target);
}

void VX_task_copyAlignment(TaskFuncParams p)
{
    const auto* r = static_cast<const AlignTaskRecord*>(p.paramsv);
    // Six bytes per pixel: three channels of 16 bits.
    const size_t rowBytes = size_t(r->width) * 6;
    if (p.y1 > p.y0)
        memcpy(r->copyTarget + size_t(p.y0) * size_t(r->width) * 3, r->copySource + size_t(p.y0) * size_t(r->width) * 3,
               rowBytes * size_t(p.y1 - p.y0));
}

// Separable 2n-tap box (window x-n+1 .. x+n, edges replicated) with the
// fixed-point normalisation (sum * floor(2^20 / 2n)) >> 20.
void boxRow(const uint8_t* src, uint8_t* dst, int count, int n)
{
    // For n = 2 the factor is 2^20 / 4 = 262144. A window of 0, 1, 1, 3 sums to 5, and 5 * 262144
    // >> 20 gives 1, the mean 1.25 rounded down.
    const int64_t mul = (int64_t(1) << 20) / (2 * n);
    auto at = [&](int i) { return int(src[std::clamp(i, 0, count - 1)]); };
    int sum = 0;
    for (int i = -n + 1; i <= n; ++i)
        sum += at(i);
    for (int x = 0; x < count; ++x) {
        dst[x] = uint8_t((int64_t(sum) * mul) >> 20);
        // Slides the window by one: the sample entering on the right is added and the leftmost one
        // dropped. The dropped sample sits at or before x, where `dst` has already been written,
        // so `src` and `dst` must be different buffers.
        sum += at(x + n + 1) - at(x - n + 1);
    }
}

// The same box over rows y0..y1, carried down the band with one sum per
// column (each band starts its own sums, so bands give what one pass gives).
bool boxColumns(const uint8_t* src, uint8_t* dst, int width, int height, int n, int y0, int y1)
{
    int* sums = static_cast<int*>(calloc(size_t(width), sizeof(int)));
    if (!sums)
        return false;
    const int64_t mul = (int64_t(1) << 20) / (2 * n);
    auto row = [&](int y) { return src + size_t(std::clamp(y, 0, height - 1)) * size_t(width); };
    // Builds the window of the band's first row, so no band waits for sums from the one above. For
    // y0 = 0 and n = 2 it covers rows -1 to 2, and the clamp counts row 0 twice.
    for (int y = y0 - n + 1; y <= y0 + n; ++y) {
        const uint8_t* r = row(y);
        for (int x = 0; x < width; ++x)
            sums[x] += r[x];
    }
    for (int y = y0; y < y1; ++y) {
        uint8_t* d = dst + size_t(y) * size_t(width);
        const uint8_t* enter = row(y + n + 1);
        const uint8_t* leave = row(y - n + 1);
        for (int x = 0; x < width; ++x) {
            d[x] = uint8_t((int64_t(sums[x]) * mul) >> 20);
            // The rows entering and leaving may belong to neighbouring bands, so `src` must not
            // change while any band runs.
            sums[x] += enter[x] - leave[x];
        }
    }
    free(sums);
    return true;
}

void VX_task_ver_smoothMTB4x4(TaskFuncParams p)
{
    const auto* r = static_cast<const AlignTaskRecord*>(p.paramsv);
    // Without memory for the column sums the band stays as it is.
    boxColumns(r->source, r->target, r->width, r->height, 2, p.y0, p.y1);
}

void VX_task_calcMTBcongruenceFull(TaskFuncParams p)
{
    const auto* r = static_cast<const CongruenceRecord*>(p.paramsv);
    int64_t equal = 0;
    const size_t begin = size_t(p.y0) * size_t(r->width), end = size_t(p.y1) * size_t(r->width);
    for (size_t i = begin; i < end; ++i)
        equal += r->a[i] == r->b[i];
    // Each band writes just its own slot, so the bands need no locking, and countBands adds the
    // slots up afterwards.
    r->counts[p.band] = equal;
}

// Counts two comparisons in one walk: `b` as it stands, and `b` turned by half a circle. A band
// uses two neighbouring slots, 2 * band for the straight count and 2 * band + 1 for the turned
// one.
void VX_task_calcMTBcongruenceFull_plusRotate180(TaskFuncParams p)
{
    const auto* r = static_cast<const CongruenceRecord*>(p.paramsv);
    int64_t equal = 0, turned = 0;
    const int w = r->width, h = r->height;
    for (int y = p.y0; y < p.y1; ++y) {
        const uint8_t* a = r->a + size_t(y) * size_t(w);
        const uint8_t* b = r->b + size_t(y) * size_t(w);
        // The turned partner of (x, y) is (w - 1 - x, h - 1 - y). In a 4 by 3 bitmap, (0, 0) meets
        // (3, 2) and (1, 1) meets (2, 1).
        const uint8_t* bt = r->b + size_t(h - 1 - y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            equal += a[x] == b[x];
            turned += a[x] == bt[w - 1 - x];
        }
    }
    r->counts[2 * p.band] = equal;
    r->counts[2 * p.band + 1] = turned;
}

// Runs a counting task over row bands and returns the summed slots, or false without memory.
bool countBands(VX_TaskFunc task, const uint8_t* a, const uint8_t* b, int width, int height, int slotsPerBand,
                std::vector<int64_t>& totals)
{
    const int bands = VX_idealThreadCount;
    // The slots must start at zero, because a band that is skipped for having no rows writes
    // nothing and is still summed below.
    int64_t* counts = static_cast<int64_t*>(calloc(size_t(bands) * size_t(slotsPerBand), sizeof(int64_t)));
    if (!counts)
        return false;
    // These records are shared by the whole process, so callers must hold the engine lock until
    // this function returns.
    TaskParamsV = {a, b, width, height, counts};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, height, bands, VX_BANDS_SKIP_EMPTY);
    totals.assign(size_t(slotsPerBand), 0);
    for (int i = 0; i < bands; ++i)
        for (int s = 0; s < slotsPerBand; ++s)
            totals[size_t(s)] += counts[size_t(i) * size_t(slotsPerBand) + size_t(s)];
    free(counts);
    return true;
}

} // namespace

// ---------------------------------------------------------------- bitmaps

void VX_convertToMTB(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                     float* high)
{
    // Picks the bitmap form from the setting. Any value other than 2 or 6 gives the four-level
    // form, and the 12-level form is reached only by a direct call.
    if (VX_CurrentAlignSettings().align_mtb_size == 2)
        VX_convertToMTB2(tidx, pic, mtb, width, height, low, median, high);
    else if (VX_CurrentAlignSettings().align_mtb_size == 6)
        VX_convertToMTB6(tidx, pic, mtb, width, height, low, median, high);
    else
        VX_convertToMTB4(tidx, pic, mtb, width, height, low, median, high);
}

// Makes levels 0 and 1 from a histogram of all pixels. The single change of level is at the third
// boundary, the 95 percent one; the 17 and 50 percent boundaries only supply the low and median
// figures.
void VX_convertToMTB2(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                      float* high)
{
    static const int figures[3] = {0, 1, 2};
    convertToMTB(tidx, pic, mtb, width, height, low, median, high, true, {17, 50, 95}, {2}, figures, CountMode::Double);
}

// Three boundaries give levels 0 to 3, and the same three supply the figures. The histogram is
// sampled, but the remap still covers each pixel.
void VX_convertToMTB4(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                      float* high)
{
    static const int figures[3] = {0, 1, 2};
    convertToMTB(tidx, pic, mtb, width, height, low, median, high, false, {17, 50, 83}, {0, 1, 2}, figures,
                 CountMode::Double);
}

// Five boundaries give levels 0 to 5. The figures take entries 0, 2 and 4, which are again 17, 50
// and 83 percent, so they mean the same as in the four-level form.
void VX_convertToMTB6(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                      float* high)
{
    static const int figures[3] = {0, 2, 4};
    convertToMTB(tidx, pic, mtb, width, height, low, median, high, false, {17, 33, 50, 66, 83}, {0, 1, 2, 3, 4},
                 figures, CountMode::Double);
}

// Eleven boundaries give levels 0 to 11. Entries 1, 5 and 9 are 17, 50 and 83 percent; inserting a
// percentage means moving these indexes and the level list too.
void VX_convertToMTB12(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, float* low, float* median,
                       float* high)
{
    static const int figures[3] = {1, 5, 9};
    convertToMTB(tidx, pic, mtb, width, height, low, median, high, false, {8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92},
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, figures, CountMode::Integer);
}

// Fills the record and remaps the whole height in bands. The start and end rows passed in are
// ignored.
void VX_remapMTBfromtable(int tidx, const uint16_t* pic, uint8_t* mtb, int width, int height, int /*ystart*/,
                          int /*yend*/, int wr, int wg, int wb, const uint8_t* table)
{
    ListDispatch d(tidx);
    d.rec().pic = pic;
    d.rec().mtb = mtb;
    d.rec().width = width;
    d.rec().height = height;
    d.rec().wr = wr;
    d.rec().wg = wg;
    d.rec().wb = wb;
    d.rec().table = table;
    d.run(VX_task_remapMTB, height, VX_idealThreadCount);
}

// Remaps rows y0 up to but not including y1. `pic` and `mtb` point to the start of the full
// picture, not of the band. The weights must be those the table's histogram was built with, or the
// levels no longer fit the boundaries.
void VX_remapMTB(const uint16_t* pic, uint8_t* mtb, int width, int /*height*/, int y0, int y1, int wr, int wg, int wb,
                 const uint8_t* table)
{
    for (int y = y0; y < y1; ++y) {
        const uint16_t* p = pic + size_t(y) * size_t(width) * 3;
        uint8_t* m = mtb + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 3)
            m[x] = table[luminanceIndex(p, wr, wg, wb)];
    }
}

// `levels` serves as the half width of the box, so 2 averages four by four pixels. That case has a
// banded form for bitmaps larger than 4 on both sides; the rest runs on the calling thread.
void VX_smoothMTB(int tidx, int levels, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    if (levels == 2 && width > 4 && height > 4)
        VX_smoothMTB4x4(tidx, width, height, mtb, scratch);
    else
        VX_smoothMTBNxN(nullptr, levels, width, height, mtb, scratch);
}

void VX_hor_smoothMTB4x4(int width, int /*height*/, int y0, int y1, const uint8_t* source, uint8_t* target)
{
    for (int y = y0; y < y1; ++y)
        boxRow(source + size_t(y) * size_t(width), target + size_t(y) * size_t(width), width, 2);
}

void VX_smoothMTB4x4(int tidx, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    if (!mtb || !scratch || width <= 0 || height <= 0)
        return;
    ListDispatch d(tidx);
    d.rec().width = width;
    d.rec().height = height;
    d.rec().source = mtb;
    d.rec().target = scratch;
    d.run(VX_task_hor_smoothMTB4x4, height, VX_idealThreadCount);
    // The vertical pass reads rows outside its own band, so the horizontal pass must be complete
    // before this swap. It writes back into `mtb`, where the result is expected.
    d.rec().source = scratch;
    d.rec().target = mtb;
    d.run(VX_task_ver_smoothMTB4x4, height, VX_idealThreadCount);
}

void VX_smoothMTBNxN(void*, int n, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    // Keeps the half width below the bitmap width: a width of 2 lowers n from 2 to 1. The height
    // needs no such limit, as the column pass repeats the edge rows.
    n = std::min(n, width - 1);
    // A one-pixel-wide bitmap has no neighbours to average: leave it as it is.
    if (n <= 0 || !mtb || !scratch || height <= 0)
        return;
    for (int y = 0; y < height; ++y)
        boxRow(mtb + size_t(y) * size_t(width), scratch + size_t(y) * size_t(width), width, n);
    boxColumns(scratch, mtb, width, height, n, 0, height);
}

// Replaces each pixel by the median of its 3 by 3 neighbourhood, with edge pixels repeated outside
// the bitmap. Results go to `scratch` first, so that later pixels still see unfiltered neighbours,
// and are then copied back.
void VX_smoothmedianMTB3x3(void*, int width, int height, uint8_t* mtb, uint8_t* scratch)
{
    if (!mtb || !scratch || width <= 0 || height <= 0)
        return;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t v[9];
            int k = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    v[k++] = mtb[size_t(std::clamp(y + dy, 0, height - 1)) * size_t(width) +
                                 size_t(std::clamp(x + dx, 0, width - 1))];
            // Only the middle of the nine values is needed, so a partial sort that puts the fifth
            // smallest at index 4 is enough.
            std::nth_element(v, v + 4, v + 9);
            scratch[size_t(y) * size_t(width) + size_t(x)] = v[4];
        }
    }
    memcpy(mtb, scratch, size_t(width) * size_t(height));
}

void VX_UI_CopyBufferForAlignment(int bands, int tidx, int width, int height, const uint16_t* source, uint16_t* target)
{
    if (!source || !target || width <= 0 || height <= 0)
        return;
    ListDispatch d(tidx);
    // Without a valid list index one plain copy on the calling thread does the job. Source and
    // target must not overlap in either form.
    if (!d.threaded()) {
        memcpy(target, source, size_t(width) * size_t(height) * 6);
        return;
    }
    d.rec().width = width;
    d.rec().copySource = source;
    d.rec().copyTarget = target;
    d.run(VX_task_copyAlignment, height, bands);
}

// ---------------------------------------------------------------- congruence

float VX_calcMTBcongruence(const uint8_t* a, const uint8_t* b, int width, int height)
{
    // Nothing to compare counts as no congruence rather than 0/0.
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    // Looks at every fourth pixel of every fourth row, about one in sixteen. A 10 by 10 bitmap
    // uses rows and columns 0, 4 and 8, which is 9 samples; position 0 is included, so the divisor
    // is at least 1.
    int64_t equal = 0, samples = 0;
    for (int y = 0; y < height; y += 4) {
        const size_t row = size_t(y) * size_t(width);
        for (int x = 0; x < width; x += 4) {
            equal += a[row + size_t(x)] == b[row + size_t(x)];
            ++samples;
        }
    }
    return float(equal) / float(samples);
}

// Compares each pixel on the calling thread, needing neither lock nor memory. Only identical
// levels count; levels 1 and 2 differ as much as 0 and 3.
float VX_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    int64_t equal = 0;
    for (size_t i = 0; i < n; ++i)
        equal += a[i] == b[i];
    return float(equal) / float(n);
}

// Gives the same share as the single-threaded form, counted in bands. A failed allocation also
// returns 0, which a caller cannot tell from no agreement.
float VX_MT_calcMTBcongruenceFull(const uint8_t* a, const uint8_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    // Public entry: the band dispatch fills this file's task records.
    VX_EngineLock lock(VX_EngineMutex());
    std::vector<int64_t> totals;
    if (!countBands(VX_task_calcMTBcongruenceFull, a, b, width, height, 1, totals))
        return 0.0f;
    return float(totals[0]) / float(size_t(width) * size_t(height));
}

// Bad input or missing memory leaves both outputs untouched, so callers should give them a value
// beforehand.
void VX_MT_calcMTBcongruenceFull_plusRotate180(const uint8_t* a, const uint8_t* b, int width, int height,
                                               float* straight, float* halfturn)
{
    if (!a || !b || width <= 0 || height <= 0)
        return;
    VX_EngineLock lock(VX_EngineMutex());
    std::vector<int64_t> totals;
    if (!countBands(VX_task_calcMTBcongruenceFull_plusRotate180, a, b, width, height, 2, totals))
        return;
    c2 = totals[1];
    const float n = float(size_t(width) * size_t(height));
    if (straight)
        *straight = float(totals[0]) / n;
    if (halfturn)
        *halfturn = float(totals[1]) / n;
}

// Compares colour direction rather than brightness: both pixels are scaled to unit length, and the
// mean distance between them is taken from one. The result can be negative, since pure red against
// pure green is a distance of about 1.414 and gives about -0.414.
float VX_calcRGBcongruenceFull(const uint16_t* a, const uint16_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    const float s = 1.0f / 65535.0f;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const float3 va = VX_normalize(float3{a[3 * i] * s, a[3 * i + 1] * s, a[3 * i + 2] * s});
        const float3 vb = VX_normalize(float3{b[3 * i] * s, b[3 * i + 1] * s, b[3 * i + 2] * s});
        sum += VX_length(float3{va.x - vb.x, va.y - vb.y, va.z - vb.z});
    }
    return float(1.0 - sum / double(n));
}

float VX_UI_CalcImageCongruence(const uint16_t* a, const uint16_t* b, int width, int height)
{
    if (!a || !b || width <= 0 || height <= 0)
        return 0.0f;
    const size_t n = size_t(width) * size_t(height);
    uint8_t* ma = static_cast<uint8_t*>(malloc(n));
    uint8_t* mb = static_cast<uint8_t*>(malloc(n));
    uint8_t* scratch = static_cast<uint8_t*>(malloc(n));
    float result = 0.0f;
    if (ma && mb && scratch) {
        // Each picture gets boundaries from its own histogram, which is what lets differently
        // exposed pictures be compared. One scratch buffer is enough because the two are smoothed
        // one after the other.
        VX_convertToMTB(-1, a, ma, width, height, nullptr, nullptr, nullptr);
        VX_smoothMTB(-1, 2, width, height, ma, scratch);
        VX_convertToMTB(-1, b, mb, width, height, nullptr, nullptr, nullptr);
        VX_smoothMTB(-1, 2, width, height, mb, scratch);
        result = VX_calcMTBcongruenceFull(ma, mb, width, height);
    }
    free(ma);
    free(mb);
    free(scratch);
    return result;
}

// Compares many pictures with one reference without allocating. `reference` must already be a
// bitmap made with the same level setting and smoothing, and `scratch` and `mtb` need width *
// height bytes each and are overwritten. A bad size needs no check here, as the calls below do
// nothing or return 0 for it.
float VX_UI_CalcImageCongruenceConstantSrc(const uint8_t* reference, uint8_t* scratch, uint8_t* mtb,
                                           const uint16_t* pic, int width, int height)
{
    if (!reference || !scratch || !mtb || !pic)
        return 0.0f;
    VX_convertToMTB(-1, pic, mtb, width, height, nullptr, nullptr, nullptr);
    VX_smoothMTB(-1, 2, width, height, mtb, scratch);
    return VX_calcMTBcongruenceFull(reference, mtb, width, height);
}

bool VX_UI_CalcImageCongruencePossible(const uint16_t* pic, int width, int height)
{
    if (!pic || width <= 0 || height <= 0)
        return false;
    const size_t n = size_t(width) * size_t(height);
    uint8_t* mtb = static_cast<uint8_t*>(malloc(n));
    uint8_t* scratch = static_cast<uint8_t*>(malloc(n));
    bool possible = false;
    if (mtb && scratch) {
        float low = 0, high = 0;
        VX_convertToMTB(-1, pic, mtb, width, height, &low, nullptr, &high);
        // Rejects pictures that are almost wholly white or black. If the high boundary falls in
        // bin 491 or lower, its figure is below 0.03, so nearly all samples are dark and the
        // levels would carry little structure.
        possible = low <= 0.97f && high >= 0.03f;
    }
    free(mtb);
    free(scratch);
    return possible;
}

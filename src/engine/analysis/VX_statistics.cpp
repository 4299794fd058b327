/*
 * Reduces a picture to a few numbers (mean luminance and channels, extremes, quantiles, a border
 * colour) and draws its histogram into a 32-bit buffer. The 16-bit pictures are read as tightly
 * packed rows of width x 3 values. The exact averages share sumRow and run either on the calling
 * thread or in bands through poolTotals, which fills the static task blocks and therefore needs
 * the engine lock. The sampled forms trade accuracy for speed by reading a coarse grid of pixels,
 * mostly with integer weights. Sizes that arrive as floats pass through toInt, and null or empty
 * pictures give fixed fallback values rather than a division by zero.
 */
#include "analysis/VX_statistics.h"

#include "VX_math.h"
#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "image/VX_lines.h"
#include "kernelthreads.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{

// Sums of one row for the exact averages: the weighted luminance (0..1 per
// pixel) and the plain 16-bit channel sums.
struct RowSum {
    double lum, r, g, b;
    RowSum& operator+=(const RowSum& o)
    {
        lum += o.lum;
        r += o.r;
        g += o.g;
        b += o.b;
        return *this;
    }
};

// Input shared by the bands of one dispatch. Bands only read it, apart from writing their own slot
// of `bands`.
struct StatisticsParams {
    const uint16_t* pic;
    int width;
    float wr, wg, wb;
    RowSum* bands; // one partial sum per band
};

// One static set for the whole module, so two dispatches must not overlap; callers of poolTotals
// hold the engine lock for that reason.
TaskFuncParams TaskParams;
StatisticsParams TaskParamsV;

constexpr float kInv65535 = 1.0f / 65535.0f;
constexpr float kFixedOne = 1073725440.0f; // 65535 x 16384
constexpr int kWideRow = 30000;            // integer channel sums stay exact below this width

// Truncates a float size to int. Negative values and NaN fail the first test and give 0; from
// 2.0e9 up the result is INT_MAX, because converting an out-of-range float is undefined.
int toInt(float v) { return v > 0.0f ? (v < 2.0e9f ? int(v) : INT_MAX) : 0; }

// Narrow rows keep integer channel sums and weigh them once; wide rows sum
// the weighted luminance pixel by pixel.
RowSum sumRow(const uint16_t* row, int w, float wr, float wg, float wb)
{
    int64_t r = 0, g = 0, b = 0;
    double wide = 0.0;
    if (w < kWideRow) {
        for (int x = 0; x < w; ++x, row += 3) {
            r += row[0];
            g += row[1];
            b += row[2];
        }
    } else {
        for (int x = 0; x < w; ++x, row += 3) {
            wide += double(float(row[0]) * wr + float(row[1]) * wg + float(row[2]) * wb);
            r += row[0];
            g += row[1];
            b += row[2];
        }
    }
    // Both forms give luminance already scaled to 0..1 per pixel, while r, g and b stay raw 16-bit
    // sums. Two white pixels with weights adding up to 1 give lum 2 but r = 131070.
    const double lum = w < kWideRow ? double(float(r) * kInv65535 * wr) + double(float(g) * kInv65535 * wg) +
                                          double(float(b) * kInv65535 * wb)
                                    : wide * double(kInv65535);
    return {lum, double(r), double(g), double(b)};
}

float clamp01(double v) { return float(std::clamp(v, 0.0, 1.0)); }

// Integer weights of the sampled forms.
struct IntWeights {
    int r, g, b;
};
// Scales the current weights and truncates each, so their sum can fall a little short of `scale`:
// 0.3 at scale 256 becomes 76, not 76.8.
IntWeights weights(float scale)
{
    const float* w = VX_CurrentLuminanceWeights();
    return {int(w[0] * scale), int(w[1] * scale), int(w[2] * scale)};
}

// Divisor of the sampled forms: (h >> 2) x (w >> 2), or the samples actually
// taken where a picture of fewer than four rows or columns makes that 0.
double sampleDivisor(int w, int h)
{
    const double d = double(h >> 2) * double(w >> 2);
    if (d > 0)
        return d;
    // Counts the samples of a step-4 loop, rounded up. For w = 3, h = 8 the product above is 0 x 2
    // = 0, and this gives 2 x 1 = 2. It cannot be 0, as callers turn away empty pictures first.
    return double((h + 3) / 4) * double((w + 3) / 4);
}

// Sums rows y0 up to but excluding y1 into a local and stores it once in the band's own slot, so
// bands need no locking among themselves.
void taskBandSum(TaskFuncParams p)
{
    const auto* v = static_cast<const StatisticsParams*>(p.paramsv);
    RowSum s{0, 0, 0, 0};
    for (int y = p.y0; y < p.y1; ++y)
        s += sumRow(v->pic + size_t(y) * size_t(v->width) * 3, v->width, v->wr, v->wg, v->wb);
    v->bands[p.band] = s;
}

// Band sums of the whole picture on the task pool, added in band order.
// False when the band array cannot be had.
bool poolTotals(const uint16_t* pic, int w, int h, VX_TaskFunc task, RowSum& total)
{
    VX_AssertEngineLocked("poolTotals");
    const int T = std::max(1, VX_idealThreadCount);
    // Zeroed memory matters: bands skipped as empty never write their slot, and the sum below
    // still reads all T of them.
    auto* bands = static_cast<RowSum*>(std::calloc(size_t(T), sizeof(RowSum)));
    if (!bands)
        return false;
    const float* lw = VX_CurrentLuminanceWeights();
    TaskParamsV = StatisticsParams{pic, w, lw[0], lw[1], lw[2], bands};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.y0 = 0;
    // The slots are read and freed right after this call, so it must not return before the bands
    // have finished.
    VX_DispatchBands(task, TaskParams, h, T, VX_BANDS_SKIP_EMPTY);
    total = RowSum{0, 0, 0, 0};
    // Adding in band order, not in order of completion, keeps the rounding of the floating-point
    // total the same from run to run for a given thread count.
    for (int k = 0; k < T; ++k)
        total += bands[k];
    std::free(bands);
    return true;
}

} // namespace

// ---------------------------------------------------------------- averages

float VX_UI_GetAverageLuminance(const uint16_t* pic, float w, float h)
{
    if (!pic)
        return 0.0f;
    const int wi = toInt(w), hi = toInt(h);
    if (wi == 0 || hi == 0)
        return 0.0f;
    // Weights scaled to 256 keep each weighted pixel within an int; the shift by 8 takes the scale
    // out again and leaves a 16-bit luminance.
    const IntWeights iw = weights(256.0f);
    double total = 0.0;
    for (int y = 0; y < hi; y += 4) {
        const uint16_t* p = pic + size_t(y) * size_t(wi) * 3;
        int64_t rowSum = 0;
        for (int x = 0; x < wi; x += 4, p += 12)
            rowSum += (iw.g * p[1] + iw.r * p[0] + iw.b * p[2]) >> 8;
        // Divides by 65536 rather than 65535, so a white picture can come out a hair below 1.
        total += double(float(rowSum) * (1.0f / 65536.0f));
    }
    return clamp01(total / sampleDivisor(wi, hi));
}

// Reads every pixel on the calling thread. It uses the same sumRow as the pooled form but leaves
// the static task blocks alone.
float VX_UI_GetAverageLuminanceFull(const uint16_t* pic, float w, float h)
{
    if (!pic)
        return 0.0f;
    const int wi = toInt(w), hi = toInt(h);
    if (wi == 0 || hi == 0)
        return 0.0f;
    const float* lw = VX_CurrentLuminanceWeights();
    double total = 0.0;
    for (int y = 0; y < hi; ++y)
        total += sumRow(pic + size_t(y) * size_t(wi) * 3, wi, lw[0], lw[1], lw[2]).lum;
    return clamp01(total / (double(wi) * double(hi)));
}

// Both task entries do the same work and fill all four sums; the luminance caller simply ignores
// r, g and b.
void VX_task_GetAverageLuminanceFull(TaskFuncParams p) { taskBandSum(p); }
void VX_task_GetAverageLumRGBFull(TaskFuncParams p) { taskBandSum(p); }

float VX_MT_GetAverageLuminanceFull(const uint16_t* pic, float w, float h)
{
    // Taken before any work because poolTotals asserts that the lock is held and writes the static
    // task blocks.
    const VX_EngineLock lock(VX_EngineMutex());
    const int wi = toInt(w), hi = toInt(h);
    if (!pic || wi == 0 || hi == 0)
        return 0.0f;
    RowSum total;
    // A failed allocation gives 0, the same answer as an empty picture, so callers cannot tell the
    // two apart.
    if (!poolTotals(pic, wi, hi, VX_task_GetAverageLuminanceFull, total))
        return 0.0f;
    return clamp01(total.lum / (double(wi) * double(hi)));
}

void VX_MT_GetAverageLumRGBFull(const uint16_t* pic, float* lum, float* r, float* g, float* b, float w, float h)
{
    const VX_EngineLock lock(VX_EngineMutex());
    const int wi = toInt(w), hi = toInt(h);
    RowSum total{0, 0, 0, 0};
    double n = 0.0;
    // n stays 0 for a null or empty picture and when the pool sums fail; `put` then writes 0 to
    // each output asked for. Null outputs are skipped.
    if (pic && wi > 0 && hi > 0 && poolTotals(pic, wi, hi, VX_task_GetAverageLumRGBFull, total))
        n = double(wi) * double(hi);
    const auto put = [n](float* out, double sum) {
        if (out)
            *out = n > 0 ? clamp01(sum / n) : 0.0f;
    };
    put(lum, total.lum);
    // The channel sums are still in 16-bit units and need this division; total.lum was scaled in
    // sumRow and must not be divided again.
    put(r, total.r / 65535.0);
    put(g, total.g / 65535.0);
    put(b, total.b / 65535.0);
}

// Weighted mean that favours middle greys. The weight is 1 at L = 0.5 and falls to 0 at black and
// white; L = 0.125 gives sqrt(1 - 0.75) = 0.5.
float VX_UI_GetAverageMidtoneLuminanceFull(const uint16_t* pic, float w, float h)
{
    if (!pic)
        return 0.0f;
    const int wi = toInt(w), hi = toInt(h);
    const float* lw = VX_CurrentLuminanceWeights();
    const float wr = lw[0], wg = lw[1], wb = lw[2];
    double sumLg = 0.0, sumG = 0.0;
    const size_t n = size_t(wi) * size_t(hi);
    for (size_t k = 0; k < n; ++k, pic += 3) {
        const float L = (float(pic[0]) * wr + float(pic[1]) * wg + float(pic[2]) * wb) / 65535.0f;
        // Rounding can lift L a hair above 1; the weight must not go negative.
        const float g = std::sqrt(std::max(0.0f, 1.0f - 2.0f * std::fabs(0.5f - L)));
        sumLg += double(L * g);
        sumG += g;
    }
    // The floor of 0.001 covers a weight sum of 0. An empty picture, or one whose pixels all have
    // L of exactly 0 or 1, therefore gives 0.
    return clamp01(sumLg / std::max(0.001, sumG));
}

// Root mean square distance of the sampled luminances from `target`. An even 8 x 8 picture of L =
// 0.5 measured against 0.75 gives 0.25. The result is not clamped.
float VX_UI_GetAverageLuminanceDistance(const uint16_t* pic, float w, float h, float target)
{
    if (!pic)
        return 0.0f;
    const int wi = toInt(w), hi = toInt(h);
    if (wi == 0 || hi == 0)
        return 0.0f;
    const float* lw = VX_CurrentLuminanceWeights();
    const float wr = lw[0], wg = lw[1], wb = lw[2];
    double d = 0.0;
    for (int y = 0; y < hi; y += 4) {
        const uint16_t* p = pic + size_t(y) * size_t(wi) * 3;
        for (int x = 0; x < wi; x += 4, p += 12) {
            const float L = (float(p[0]) * wr + float(p[1]) * wg + float(p[2]) * wb) / 65535.0f;
            d += double((target - L) * (target - L));
        }
    }
    return float(std::sqrt(d / sampleDivisor(wi, hi)));
}

// Mean of each channel over every fourth pixel of every fourth row. It divides by the samples
// actually counted, not by sampleDivisor, so odd sizes need no special case.
void VX_GetWhiteValueFromPicture(const uint16_t* pic, float* r, float* g, float* b, float w, float h)
{
    const int wi = pic ? toInt(w) : 0, hi = pic ? toInt(h) : 0;
    int64_t sr = 0, sg = 0, sb = 0, count = 0;
    for (int y = 0; y < hi; y += 4) {
        const uint16_t* p = pic + size_t(y) * size_t(wi) * 3;
        for (int x = 0; x < wi; x += 4, p += 12, ++count) {
            sr += p[0];
            sg += p[1];
            sb += p[2];
        }
    }
    // No sample (null or empty picture): 0 rather than 0 / 0.
    const auto put = [count](float* out, int64_t sum) {
        if (out)
            *out = count > 0 ? float(sum) * kInv65535 / float(count) : 0.0f;
    };
    put(r, sr);
    put(g, sg);
    put(b, sb);
}

// ---------------------------------------------------------------- minimum and maximum

namespace
{

// The start values are also the answers for a null or empty picture: 100000000 for the minimum, 0
// for the maximum. The maximum thus never drops below 0, and NaN luminances fail both comparisons
// and are passed over.
float floatLuminanceExtreme(const float* pic, float w, float h, bool wantMax)
{
    float best = wantMax ? 0.0f : 100000000.0f;
    if (!pic)
        return best;
    const size_t n = size_t(toInt(w)) * size_t(toInt(h));
    for (size_t k = 0; k < n; ++k, pic += 3) {
        const float L = VX_dotLum(float3{pic[0], pic[1], pic[2]});
        if (wantMax ? L > best : L < best)
            best = L;
    }
    return best;
}

// Walks the 14-bit fixed-point luminances of all pixels; `keepMin` and
// `keepMax` say which enter the running minimum and maximum.
template <class KeepMin, class KeepMax>
void fixedMinMax(const uint16_t* pic, float* min, float* max, float w, float h, KeepMin keepMin, KeepMax keepMax)
{
    // If no pixel is kept these start values remain, and the outputs become about 2.0 for the
    // minimum and 0 for the maximum. A minimum above the maximum therefore means that nothing
    // qualified.
    int64_t lo = INT_MAX, hi = 0;
    if (pic) {
        const IntWeights iw = weights(16384.0f);
        const size_t n = size_t(toInt(w)) * size_t(toInt(h));
        for (size_t k = 0; k < n; ++k, pic += 3) {
            // 14-bit weights times 16-bit values: white with weights adding up to 16384 gives
            // 16384 x 65535, which is kFixedOne and so reads as 1.0.
            const int64_t L = int64_t(iw.g) * pic[1] + int64_t(iw.r) * pic[0] + int64_t(iw.b) * pic[2];
            if (L < lo && keepMin(L))
                lo = L;
            if (L > hi && keepMax(L))
                hi = L;
        }
    }
    if (min)
        *min = float(lo) / kFixedOne;
    if (max)
        *max = float(hi) / kFixedOne;
}

} // namespace

float VX_GetMinLuminance(const float* pic, float w, float h) { return floatLuminanceExtreme(pic, w, h, false); }
float VX_GetMaxLuminance(const float* pic, float w, float h) { return floatLuminanceExtreme(pic, w, h, true); }

void VX_UI_GetMinMaxLuminance(const uint16_t* pic, float* min, float* max, float w, float h)
{
    const auto all = [](int64_t) { return true; };
    fixedMinMax(pic, min, max, w, h, all, all);
}

// Only the minimum leaves out pixels of luminance 0; an all-black picture therefore keeps the
// start value for min and gives 0 for max.
void VX_UI_GetMinMaxLuminanceNoBlack(const uint16_t* pic, float* min, float* max, float w, float h)
{
    fixedMinMax(
        pic, min, max, w, h, [](int64_t L) { return L > 0; }, [](int64_t) { return true; });
}

// `fraction` is a luminance threshold, not a share of the pixels. With 0.05 the minimum is the
// darkest luminance of at least 0.05 and the maximum the brightest of at most 0.95.
void VX_UI_GetMinMaxLuminancePercent(const uint16_t* pic, float* min, float* max, float fraction, float w, float h)
{
    fixedMinMax(
        pic, min, max, w, h, [fraction](int64_t L) { return float(L) / kFixedOne >= fraction; },
        [fraction](int64_t L) { return float(L) / kFixedOne <= 1.0f - fraction; });
}

// Uses the plain channel sum instead of the luminance weights, scaled by 3 x 65535 = 196605. Pure
// red therefore reads as 1/3, whatever the weights are. An empty picture leaves max at 0 and min
// far above 1.
void VX_UI_EstimateMinMaxLuminance(const uint16_t* pic, float* min, float* max, float w, float h)
{
    int64_t lo = INT_MAX, hi = 0;
    if (pic) {
        const size_t n = size_t(toInt(w)) * size_t(toInt(h));
        for (size_t k = 0; k < n; ++k, pic += 3) {
            const int64_t s = int64_t(pic[0]) + pic[1] + pic[2];
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
    }
    if (min)
        *min = float(lo) / 196605.0f;
    if (max)
        *max = float(hi) / 196605.0f;
}

// ---------------------------------------------------------------- quantiles

void VX_UI_CalcHistogramPercentil(const uint16_t* pic, int w, int h, float* p1, float* p2, float* p3, float q1,
                                  float q2, float q3, int step)
{
    constexpr int kBins = 16384;
    std::vector<uint32_t> hist(kBins, 0);
    if (step < 1)
        step = 1; // a step of 0 would never leave the first row
    int64_t n = 0;
    if (pic && w > 0 && h > 0) {
        const IntWeights iw = weights(16384.0f);
        for (int y = 0; y < h; y += step) {
            const uint16_t* row = pic + size_t(y) * size_t(w) * 3;
            for (int x = 0; x < w; x += step, ++n) {
                const uint16_t* p = row + size_t(x) * 3;
                // The shift drops 16 of the 30 bits, which leaves the bin number: white at full
                // weight gives 16383. The cap on the next line keeps a weight sum above 16384 from
                // indexing past the end.
                const int64_t L = (int64_t(iw.g) * p[1] + int64_t(iw.r) * p[0] + int64_t(iw.b) * p[2]) >> 16;
                ++hist[size_t(std::min<int64_t>(L, kBins - 1))];
            }
        }
    }
    const float q[3] = {q1, q2, q3};
    float value[3] = {0.0f, 0.0f, 0.0f};
    int64_t target[3];
    // Turns fractions into sample counts, rounded down: 1000 samples and q = 0.5 give a target of
    // 500.
    for (int k = 0; k < 3; ++k)
        target[k] = int64_t(double(n) * double(q[k]));
    int64_t S = 0;
    for (int i = 0; i < kBins; ++i) {
        S += hist[size_t(i)];
        // 0 doubles as "not found yet". A target already met in bin 0 is thus set again from bin 1
        // and reads 1/16384, which is also what an empty picture gives for targets of 0.
        for (int k = 0; k < 3; ++k)
            if (value[k] == 0.0f && S >= target[k])
                value[k] = float(i) / float(kBins);
    }
    if (p1)
        *p1 = value[0];
    if (p2)
        *p2 = value[1];
    if (p3)
        *p3 = value[2];
}

// ---------------------------------------------------------------- border colour

namespace
{

// Sums the three colour bytes of packed 32-bit pixels, red in bits 16 to 23; the top byte is
// ignored.
struct ColourSum {
    int64_t r = 0, g = 0, b = 0, n = 0;
    void add(uint32_t c)
    {
        r += (c >> 16) & 0xFF;
        g += (c >> 8) & 0xFF;
        b += c & 0xFF;
        ++n;
    }
};

// Top and bottom `by` rows (every fourth pixel), left and right `bx` columns
// (every fourth row).
ColourSum borderSum(int w, int h, const uint32_t* pic, int bx, int by)
{
    ColourSum s;
    // The range checks here and in `column` keep the mirrored index h - 1 - k inside the picture.
    // Corner pixels can be counted by both the row and the column pass.
    const auto row = [&](int y) {
        if (y < 0 || y >= h)
            return;
        for (int x = 0; x < w; x += 4)
            s.add(pic[size_t(y) * size_t(w) + size_t(x)]);
    };
    const auto column = [&](int x) {
        if (x < 0 || x >= w)
            return;
        for (int y = 0; y < h; y += 4)
            s.add(pic[size_t(y) * size_t(w) + size_t(x)]);
    };
    for (int k = 0; k < by; ++k) {
        row(k);
        row(h - 1 - k);
    }
    for (int k = 0; k < bx; ++k) {
        column(k);
        column(w - 1 - k);
    }
    return s;
}

} // namespace

void VX_UI_GetBorderColorFromBuffer(int w, int h, const uint32_t* pic, uint8_t* r, uint8_t* g, uint8_t* b)
{
    ColourSum s;
    if (pic && w > 0 && h > 0) {
        // The band is a 25th of the side, at most 10 pixels: a width of 100 gives 4 columns per
        // side, and 250 or more gives 10.
        const int bx = std::clamp(w / 25, 0, 10), by = std::clamp(h / 25, 0, 10);
        s = borderSum(w, h, pic, bx, by);
        if (s.n == 0) // below 25 pixels both ways the bands are empty: take the outermost frame
            s = borderSum(w, h, pic, 1, 1);
    }
    const auto put = [&s](uint8_t* out, int64_t sum) {
        if (out)
            *out = s.n > 0 ? uint8_t(sum / s.n) : 0;
    };
    put(r, s.r);
    put(g, s.g);
    put(b, s.b);
}

// ---------------------------------------------------------------- histogram picture

namespace
{

constexpr uint32_t kHistBackground = 0xff202020u;
constexpr uint32_t kHistGrid = 0xff606060u;

// Draws dotted lines, every second pixel, a fifth of the size apart; unless fullGrid is 1 only
// lines on the outer edges remain. Rows count up from the bottom and columns from the left, so the
// far edge appears only if a step lands on it: 256 bins step by 51 and reach column 255.
void drawGrid(uint32_t* out, int pitch, int bins, int rows, int fullGrid)
{
    const int s = rows / 5, t = bins / 5;
    for (int y = rows - 1; y >= 0; y -= s) {
        if (fullGrid != 1 && y != 0 && y != rows - 1)
            continue;
        for (int x = 0; x < bins; x += 2)
            out[size_t(y) * size_t(pitch) + size_t(x)] = kHistGrid;
    }
    for (int x = 0; x < bins; x += t) {
        if (fullGrid != 1 && x != 0 && x != bins - 1)
            continue;
        for (int y = 0; y < rows; y += 2)
            out[size_t(y) * size_t(pitch) + size_t(x)] = kHistGrid;
    }
}

} // namespace

// Draws background and grid first, so a null picture or a failed allocation still leaves an empty
// chart behind its error code. After that it counts samples, smooths, optionally accumulates,
// scales to the peak, fills the columns and draws the curves.
int VX_UI_calcHistogram(const uint16_t* pic, uint32_t* out, int pitch, int w, int h, int bins, int outH, int showLum,
                        int showR, int showG, int showB, int cumulative, int fullGrid)
{
    if (!out)
        return VX_ZEROPOINTER;
    // The grid steps are a fifth of the size, so fewer than 5 bins or rows
    // would never advance; rows must not overlap either.
    if (bins < 5 || outH < 5 || pitch < bins)
        return VX_ZEROPOINTER;
    const int B = bins, H = outH;
    for (int y = 0; y < H; ++y)
        std::fill_n(out + size_t(y) * size_t(pitch), size_t(B), kHistBackground);
    drawGrid(out, pitch, B, H, fullGrid);
    if (!pic)
        return VX_ZEROPOINTER;

    // R, G, B, luminance and a work array.
    int* arrays[5] = {};
    // The array starts out all null, so on a failed allocation the whole set can be freed,
    // including entries not yet reached.
    for (auto& a : arrays) {
        a = static_cast<int*>(std::calloc(size_t(B) + 1, sizeof(int)));
        if (!a) {
            for (auto* f : arrays)
                std::free(f);
            return VX_OUTOFMEMORY;
        }
    }
    int* hist[4] = {arrays[0], arrays[1], arrays[2], arrays[3]};
    int* work = arrays[4];
    enum { R, G, Bl, Lum };

    if (w > 0 && h > 0) {
        // Samples roughly 150 columns and rows of a large picture, and never more densely than
        // every fourth: a width of 1500 gives a step of 10.
        const int sx = std::max(4, w / 150), sy = std::max(4, h / 150);
        const IntWeights iw = weights(256.0f);
        // Maps 0..65535 onto the bins: with B = 256 the value 32768 goes to bin 128 and 65535 to
        // bin 255.
        const auto bin = [B](int value) {
            const int k = B <= 16383 ? int((int64_t(B) * value) >> 16) : int(float(value) / 65536.0f * float(B));
            return std::clamp(k, 0, B - 1);
        };
        for (int y = 0; y < h; y += sy) {
            const uint16_t* row = pic + size_t(y) * size_t(w) * 3;
            for (int x = 0; x < w; x += sx) {
                const uint16_t* p = row + size_t(x) * 3;
                ++hist[R][bin(p[0])];
                ++hist[G][bin(p[1])];
                ++hist[Bl][bin(p[2])];
                ++hist[Lum][bin((iw.g * p[1] + iw.r * p[0] + iw.b * p[2]) >> 8)];
            }
        }
    }

    // Half-width of the smoothing window: B = 256 gives 1, a mean over 3 bins; B = 450 gives 3,
    // over 7. Below 50 bins nothing is smoothed.
    const int r = B < 50 ? 0 : std::max(1, B / 150);
    if (r > 0) {
        for (int* hc : hist) {
            for (int i = 0; i < B; ++i) {
                int sum = 0;
                for (int k = -r; k <= r; ++k)
                    sum += 64 * hc[std::clamp(i + k, 0, B - 1)];
                work[i] = sum / (2 * r + 1);
            }
            // Results go through `work` because each bin must average its neighbours' unsmoothed
            // counts.
            std::copy(work, work + B, hc);
        }
    }
    if (cumulative) {
        for (int* hc : hist)
            for (int i = 1; i < B; ++i)
                hc[i] += hc[i - 1];
    }

    // The order must match hist and the enum, since the loops below index shown, top and colour by
    // the same number.
    const bool shown[4] = {showR != 0, showG != 0, showB != 0, showLum != 0};
    // Starting at 1 keeps the divisions by M valid when the histograms are empty or all curves are
    // hidden.
    int M = 1;
    // The outermost bins stay out of the peak search, so a pile-up at pure black or white does not
    // flatten the rest of the chart. With B = 256 and r = 1 the search covers bins 2 to 253.
    const int from = r + 1, to = std::max(r + 1, B - r - 2);
    for (int c = 0; c < 4; ++c)
        if (shown[c])
            for (int i = from; i <= to; ++i)
                M = std::max(M, hist[c][i]);

    for (int x = 0; x < B; ++x) {
        int top[4];
        int start = H;
        for (int c = 0; c < 4; ++c) {
            // First row of the curve's column, counted from the top; a hidden curve gets H,
            // meaning no height.
            top[c] = shown[c] ? H - int(float(hist[c][x]) / float(M) * float(H)) : H;
            if (shown[c])
                start = std::min(start, top[c]);
        }
        // Bins left out of the peak search can be higher than M, which makes their top negative;
        // without these clamps the fill would write before the buffer.
        start = std::max(start, 0);
        // Above the luminance curve the colours are mixed; from its top down the column is grey.
        // With luminance hidden the mixing runs to the bottom row.
        const int end = std::max(shown[Lum] ? top[Lum] : H, 0);
        const int ramp = int(float(x) / float(B) * 255.0f);
        for (int y = start; y < end; ++y) {
            uint32_t& px = out[size_t(y) * size_t(pitch) + size_t(x)];
            int ch[3] = {int(px >> 16) & 0xFF, int(px >> 8) & 0xFF, int(px) & 0xFF};
            // Adds the ramp to each channel whose curve reaches this row, so overlapping curves
            // mix, red and green to yellow. The ramp grows with x: bin 128 of 256 gives 127.
            for (int c = 0; c < 3; ++c)
                if (shown[c] && top[c] <= y)
                    ch[c] = std::min(255, ch[c] + ramp);
            px = 0xFF000000u | uint32_t(ch[0]) << 16 | uint32_t(ch[1]) << 8 | uint32_t(ch[2]);
        }
        const uint32_t greyRamp = 0xFF000000u | uint32_t(ramp) * 0x010101u;
        for (int y = end; y < H; ++y)
            out[size_t(y) * size_t(pitch) + size_t(x)] = greyRamp;
    }

    const int colour[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // Luminance comes last, so its white line lies over the coloured ones.
    for (int c = 0; c < 4; ++c) {
        if (!shown[c])
            continue;
        for (int x = 0; x + 1 < B; ++x) {
            // Taking off 0.9 before truncation puts the peak's line on row 1: with H = 100,
            // int(99.1) = 99 and 100 - 99 = 1. An empty bin still gives int(-0.9) = 0.
            const float y0 = float(H - int(float(hist[c][x]) / float(M) * float(H) - 0.9f));
            const float y1 = float(H - int(float(hist[c][x + 1]) / float(M) * float(H) - 0.9f));
            VX_lineToArgbPitchBuffer(out, pitch, B, H, colour[c][0], colour[c][1], float(x), y0, float(x + 1), y1,
                                     colour[c][2]);
        }
    }

    // Drawn again because the fills and curves have covered parts of the first grid.
    drawGrid(out, pitch, B, H, fullGrid);
    for (auto* a : arrays)
        std::free(a);
    return VX_SUCCESS;
}

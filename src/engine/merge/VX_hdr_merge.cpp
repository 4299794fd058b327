// The merge record's slot rules, weight-map normalisation and the exposure fusion.
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

// ---------------------------------------------------------------- record

int VX_HDR_UsableSlots(const VX_HDR_DATA* d, int slots[VX_MAX_EXPOSURES])
{
    // A slot counts only with picture, weight map and manual map, so the fusion loops can read all
    // three without testing again. The result is dense: index j runs over 0..n-1 and slots[j]
    // names the slot.
    int n = 0;
    for (int i = 0; i < VX_MAX_EXPOSURES; ++i)
        if (d->image[i] && d->weightmap[i] && d->manualweightmap[i])
            slots[n++] = i;
    return n;
}

int VX_HDR_WeightmapSlots(const VX_HDR_DATA* d, int slots[VX_MAX_EXPOSURES])
{
    // Looser than VX_HDR_UsableSlots: normalising touches nothing but the weight maps, so picture
    // and manual map are not required.
    int n = 0;
    for (int i = 0; i < VX_MAX_EXPOSURES; ++i)
        if (d->weightmap[i])
            slots[n++] = i;
    return n;
}

uint16_t* VX_HDR_ChooseReference(const VX_HDR_DATA* d, int masterSlot)
{
    // A valid master slot wins outright. The returned pointer is the record's own buffer and not a
    // copy, so it must neither be freed here nor outlive the record's picture.
    if (masterSlot >= 0 && masterSlot < VX_MAX_EXPOSURES && d->image[masterSlot])
        return d->image[masterSlot];
    // Counts the pictures up to the first empty slot; later ones are not considered.
    int n = 0;
    while (n < VX_MAX_EXPOSURES && d->image[n])
        ++n;
    // Searches from the end for a picture below half luminance. Averages of 0.2, 0.4 and 0.7
    // choose slot 1. If none is below 0.5 the middle picture is taken, slot 2 of five.
    for (int i = n - 1; i >= 0; --i)
        if (d->avgluminance[i] < 0.5f)
            return d->image[i];
    return n > 0 ? d->image[n / 2] : nullptr;
}

// ---------------------------------------------------------------- normalisation

bool VX_HDR_ClampRows(const VX_HDR_DATA* d, int& firstRow, int& endRow)
{
    // Reads d without testing it, so callers check for null first. On success the range is
    // non-empty and inside the picture.
    if (d->width <= 0)
        return false;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, d->height);
    return firstRow < endRow;
}

// Rewrites the weight maps in place, one row at a time. Mode 1 keeps only the sharpest exposure
// per pixel; any other mode turns the weights into shares of their sum. Because the input is
// overwritten, each row should be handled by one job only.
void VX_UI_normalizeWeightmaps(VX_HDR_DATA* d, int firstRow, int endRow, int invert)
{
    if (!d || !VX_HDR_ClampRows(d, firstRow, endRow))
        return;
    int slots[VX_MAX_EXPOSURES];
    const int n = VX_HDR_WeightmapSlots(d, slots);
    if (n < 2)
        return;
    const int mode = VX_UI_GetHDRNormalizeMode();
    const int focusMode = VX_UI_GetFocusNormalizeMode();
    // An unknown focus mode leaves the maps untouched; the row loop below would otherwise treat it
    // like mode 1.
    if (mode == 1 && focusMode != 0 && focusMode != 1)
        return;
    const size_t width = size_t(d->width);
    // Per column: the sum (HDR share), or maximum and tie count (focus).
    int* scratch = static_cast<int*>(malloc(width * 2 * sizeof(int)));
    if (!scratch)
        return;
    int* first = scratch;
    int* second = scratch + width;
    // The exposure that may win in the hard selection even with a weak weight: the last one in
    // slot order, or the first when inverted.
    const int background = invert ? 0 : n - 1;
    for (int y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * width;
        if (mode != 1) {
            std::fill(first, first + width, 0);
            for (int j = 0; j < n; ++j) {
                const uint16_t* w = d->weightmap[slots[j]] + row;
                for (size_t x = 0; x < width; ++x)
                    first[x] += w[x];
            }
            // One reciprocal per pixel replaces a division per exposure. Weights 100 and 300 give
            // 16777216 / 400 = 41943 and then shares of 16383 and 49151. A lone weight can reach
            // 65536, which is why the result is capped. Pixels without any weight stay 0.
            for (size_t x = 0; x < width; ++x)
                first[x] = first[x] > 0 ? 16777216 / first[x] : 0;
            for (int j = 0; j < n; ++j) {
                uint16_t* w = d->weightmap[slots[j]] + row;
                for (size_t x = 0; x < width; ++x)
                    // w <= S, so w * F <= 2^24 never overflows.
                    w[x] = uint16_t(std::min(65535u, (uint32_t(w[x]) * uint32_t(first[x])) >> 8));
            }
            continue;
        }
        std::fill(first, first + width, 0);
        std::fill(second, second + width, 0);
        for (int j = 0; j < n; ++j) {
            const uint16_t* w = d->weightmap[slots[j]] + row;
            for (size_t x = 0; x < width; ++x)
                first[x] = std::max(first[x], int(w[x]));
        }
        if (focusMode == 0) {
            // Ties must be counted in a pass of their own, because the next loop overwrites the
            // weights that the comparison needs.
            for (int j = 0; j < n; ++j) {
                const uint16_t* w = d->weightmap[slots[j]] + row;
                for (size_t x = 0; x < width; ++x)
                    second[x] += w[x] == first[x];
            }
            for (int j = 0; j < n; ++j) {
                uint16_t* w = d->weightmap[slots[j]] + row;
                // Tied winners split the maximum: two exposures at 1000 keep 500 each. The count
                // is at least 1 wherever the comparison holds, so the division is defined.
                for (size_t x = 0; x < width; ++x)
                    w[x] = w[x] == first[x] ? uint16_t(w[x] / second[x]) : 0;
            }
        } else {
            for (int j = 0; j < n; ++j) {
                uint16_t* w = d->weightmap[slots[j]] + row;
                const bool isBackground = j == background;
                for (size_t x = 0; x < width; ++x) {
                    // A maximum below 255 is accepted only from the background exposure. If
                    // another exposure holds such a weak maximum alone, every map gets 0 at that
                    // pixel. Exposures tied at 255 or more all receive 65535.
                    const bool winner = int(w[x]) == first[x] && (isBackground || w[x] >= 255);
                    w[x] = winner ? 65535 : 0;
                }
            }
        }
    }
    free(scratch);
}

// ---------------------------------------------------------------- sigmoid

void VX_calcHDRSigmoidCoefficients(float* steepness, float* offset, float* low, float* high, float s)
{
    // The steepness depends on the distance from the middle setting: s = 0.5 gives 0.1, and both 0
    // and 1 give 0.8.
    const float a = std::fabs(s - 0.5f) * 2.0f * 0.7f + 0.1f;
    // Falls from 1.732 at s = 0 to 0.01 at s = 1, so it stays positive over the slider range and
    // the denominators below stay above 1.
    const float b = s * -1.722f + 1.732f;
    // Each output is optional; a null pointer skips it.
    if (steepness)
        *steepness = a;
    if (offset)
        *offset = b;
    // low and high are the curve 1 / (1 + b x exp(-a x t)) at t = -5 and t = 5, the ends of the
    // range the fusions use. Callers stretch this span to the full output range.
    if (low)
        *low = 1.0f / (b * expf(5.0f * a) + 1.0f);
    if (high)
        *high = 1.0f / (b * expf(-5.0f * a) + 1.0f);
}

// ---------------------------------------------------------------- fusion

float EVmin = 1e10f;
// The three globals gather over all jobs until VX_UI_ResetHDRExtremes restores these start values.
float EVmin2 = 1e10f;
float EVmax = 1e-8f;

namespace
{

// Guards the writes to the three globals, so that a job's update and a reset cannot interleave.
std::mutex s_extremesMutex;

// The extremes of fused values: the largest, the smallest positive and the
// second-smallest distinct positive value. Keeping the two smallest distinct
// values makes the result independent of the order in which values and jobs
// arrive (a rule that only compares with the updated minimum misses the second
// value of a falling sequence).
struct Extremes {
    float min = 1e10f, min2 = 1e10f, max = 1e-8f;
    void add(float y)
    {
        if (y > max)
            max = y;
        // Zero, negative and NaN values take no part in the two minima.
        if (!(y > 0))
            return;
        // The old minimum moves down to second place. The sequence 0.5, 0.3, 0.4 leads to min 0.3
        // with min2 first 0.5 and then 0.4. A repeated minimum matches neither branch, so min2
        // stays distinct from min.
        if (y < min) {
            min2 = min;
            min = y;
        } else if (y > min && y < min2) {
            min2 = y;
        }
    }
    // The two smallest distinct values of a union lie among both sides' two smallest.
    void merge(const Extremes& other)
    {
        if (other.max > max)
            max = other.max;
        add(other.min);
        add(other.min2);
    }
};

// Jobs run side by side: each keeps its own extremes and hands them to the
// globals under a lock, so no update is lost.
void publish(const Extremes& local)
{
    std::lock_guard<std::mutex> lock(s_extremesMutex);
    // Read, combine and write back under a single lock; splitting these steps would let another
    // job's values be overwritten.
    Extremes g{EVmin, EVmin2, EVmax};
    g.merge(local);
    EVmin = g.min;
    EVmin2 = g.min2;
    EVmax = g.max;
}

enum class FusionWidth { Bits64, Bits32 };

// Fuses a band of rows: weights per exposure, one reciprocal per pixel, a weighted sum per
// channel, then the sigmoid. The two widths differ only in the fixed-point format, and both
// deliver the sum on the same 2^29 scale.
void fuse(VX_HDR_DATA* d, int firstRow, int endRow, FusionWidth kind)
{
    if (!d || !d->result || !VX_HDR_ClampRows(d, firstRow, endRow))
        return;
    int slots[VX_MAX_EXPOSURES];
    const int n = VX_HDR_UsableSlots(d, slots);
    if (n == 0)
        return;
    const size_t width = size_t(d->width);
    // Holds n + 1 rows: the first for the sums, later the reciprocals, and the others for the
    // weights of each exposure. Everything is local to the call, so bands can run at the same
    // time.
    int* weights = static_cast<int*>(malloc(size_t(n + 1) * width * sizeof(int)));
    uint64_t* acc = static_cast<uint64_t*>(malloc(width * 3 * sizeof(uint64_t)));
    // Either allocation may have failed; free accepts null, so both are released without a test.
    if (!weights || !acc) {
        free(weights);
        free(acc);
        return;
    }
    float a, b, low, high;
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, d->sigmoid);
    const float K = high != low ? 65535.0f / (high - low) : 65535.0f;
    // The row loop calls expf per sample; bands may also run on the caller's thread.
    VX_LeaveWideVectorState();
    Extremes local;
    bool manualUsed = false;
    int* sums = weights;
    for (int y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * width;
        std::fill(sums, sums + width, 0);
        for (int j = 0; j < n; ++j) {
            const uint16_t* w = d->weightmap[slots[j]] + row;
            const int16_t* m = d->manualweightmap[slots[j]] + row;
            int* wj = weights + size_t(j + 1) * width;
            for (size_t x = 0; x < width; ++x) {
                const int t = VX_mwtemp_table[int(m[x]) + 32768];
                manualUsed |= t != 0;
                // The floor of 32 means that no exposure drops out entirely and that the sum is
                // never 0, which the integer division below depends on.
                wj[x] = std::max(32, int(w[x]) + 2 * t);
                sums[x] += wj[x];
            }
        }
        // One reciprocal per pixel, shared by every exposure (S < 2^31 for at most 30 exposures).
        for (size_t x = 0; x < width; ++x)
            sums[x] = kind == FusionWidth::Bits64 ? int(uint32_t(0x80000000u) / uint32_t(sums[x]))
                                                  : int(uint32_t(0x40000000u) / uint32_t(sums[x]));
        std::fill(acc, acc + 3 * width, 0);
        for (int j = 0; j < n; ++j) {
            const uint16_t* v = d->image[slots[j]] + 3 * row;
            const int* wj = weights + size_t(j + 1) * width;
            if (kind == FusionWidth::Bits64) {
                for (size_t x = 0; x < width; ++x) {
                    // Reciprocal times weight is at most 2^31 and fits 32 bits. Two weights of
                    // 32768 give S = 65536, a reciprocal of 32768 and f = 2^30 for each exposure.
                    // The factors of a pixel add up to no more than 2^31.
                    const uint64_t f = uint32_t(uint32_t(sums[x]) * uint32_t(wj[x]));
                    for (int c = 0; c < 3; ++c)
                        acc[3 * x + c] += f * v[3 * x + c];
                }
            } else {
                for (size_t x = 0; x < width; ++x) {
                    // Both factors are halved and the product is shifted so that f times a 16-bit
                    // sample stays within 32 bits. In the same example (8192 x 16384) >> 15 gives
                    // f = 4096.
                    const int32_t f = int32_t((int64_t(sums[x] >> 1) * (wj[x] >> 1)) >> 15);
                    for (int c = 0; c < 3; ++c)
                        acc[3 * x + c] = uint64_t(int32_t(uint32_t(acc[3 * x + c]) + uint32_t(f * v[3 * x + c])));
                }
            }
        }
        uint16_t* out = d->result + 3 * row;
        for (size_t i = 0; i < 3 * width; ++i) {
            // Brings the 64-bit sum to the scale of the 32-bit one. With samples of 32768 in both
            // exposures the first is 2^46 >> 18 = 2^28 and the second 2 x 4096 x 32768 = 2^28.
            const uint64_t q = kind == FusionWidth::Bits64 ? (acc[i] >> 18) : uint64_t(int32_t(acc[i]));
            // The factor is 10 / 2^29, which spreads the sum over -5..5. The 2^28 of the example
            // becomes 5 - 5 = 0, the centre of the sigmoid.
            const float t = float(q) * 1.86264515e-8f - 5.0f;
            const float yv = 1.0f / (1.0f + b * expf(-a * t));
            local.add(yv);
            // Stretches low..high to the 16-bit range. The extremes above are recorded before this
            // step, on the sigmoid's own scale.
            out[i] = uint16_t(int((yv - low) * K));
        }
    }
    // Published once per band, so the jobs meet at the lock only at their end and not for every
    // sample.
    publish(local);
    if (manualUsed)
        VX_UI_SetIsHDRLuminanceBalanceNeeded(1);
    free(weights);
    free(acc);
}

} // namespace

void VX_HDR_RecordFusionValues(const float* values, size_t count)
{
    // Lets fusions outside this source feed the same extremes. Collecting locally first keeps the
    // lock short, so callers should pass whole rows rather than single values.
    Extremes local;
    for (size_t i = 0; i < count; ++i)
        local.add(values[i]);
    publish(local);
}

void VX_UI_ResetHDRExtremes()
{
    // Has to run before the first band of a new fusion, since publishing only ever widens the
    // stored range.
    std::lock_guard<std::mutex> lock(s_extremesMutex);
    EVmin = EVmin2 = 1e10f;
    EVmax = 1e-8f;
}

// The default entry uses the 64-bit accumulator.
void VX_UI_calcHDRfusion(VX_HDR_DATA* d, int firstRow, int endRow) { VX_UI_64_calcHDRfusion(d, firstRow, endRow); }
void VX_UI_64_calcHDRfusion(VX_HDR_DATA* d, int firstRow, int endRow)
{
    fuse(d, firstRow, endRow, FusionWidth::Bits64);
}
void VX_UI_32_calcHDRfusion(VX_HDR_DATA* d, int firstRow, int endRow)
{
    fuse(d, firstRow, endRow, FusionWidth::Bits32);
}

double VX_UI_calcHDRDynamik(VX_HDR_DATA*, float* low, float* high)
{
    // The record is not used: the result comes from the globals alone, so all bands of the fusion
    // must have finished before this call.
    const double range = double(EVmax) - double(EVmin);
    // A picture without range has no dynamic: ratio 1 instead of dividing by zero.
    if (!(range > 0)) {
        if (low)
            *low = 1.0f;
        if (high)
            *high = 1.0f;
        return 1.0;
    }
    const double inv = 1.0 / range;
    // The smallest value itself would map to 0 and could not be a divisor, so the second smallest
    // stands for the dark end. With 0.1, 0.101 and a maximum of 0.9 the base is 0.00125, lo is
    // about 0.000092 and the ratio is roughly 10,800.
    const double lo = std::pow((double(EVmin2) - double(EVmin)) * inv, 1.39);
    const double hi = std::pow(range * inv, 1.39);
    if (low)
        *low = float(lo);
    if (high)
        *high = float(hi);
    return lo > 0 ? hi / lo : 1.0;
}

// Draws in layers: background, dotted grid, then the curve as filled columns that cover the grid.
// stride counts pixels, not bytes, because it is added to a 32-bit pointer.
int VX_UI_argb_paintHDRsigmoidCurve(uint32_t* argb, int width, int height, int stride, float s)
{
    if (!argb)
        return VX_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return VX_SUCCESS;
    // The upper byte is forced to 0xFF so the panel is opaque whatever the colour setting holds
    // there.
    const uint32_t background = 0xFF000000u | (uint32_t(VX_UI_GetBackgroundColor()) & 0xFFFFFFu);
    for (int y = 0; y < height; ++y)
        std::fill(argb + size_t(y) * size_t(stride), argb + size_t(y) * size_t(stride) + width, background);
    for (int i = 0; i <= 4; ++i) {
        // Grid lines sit at quarters, counted from the bottom: a height of 101 gives rows 100, 75,
        // 50, 25 and 0.
        const int row = int(float(height - 1) - float(i) * float(height - 1) * 0.25f);
        if (row >= 0 && row < height)
            for (int x = 0; x < width; x += 2)
                argb[size_t(row) * size_t(stride) + size_t(x)] = 0xFF808080u;
        const int col = int(float(i) * float(width - 1) * 0.25f);
        if (col >= 0 && col < width)
            for (int y = 0; y < height; y += 2)
                argb[size_t(y) * size_t(stride) + size_t(col)] = 0xFF808080u;
    }
    float a, b, low, high;
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, s);
    for (int j = 0; j < width; ++j) {
        // Column 0 stands for -5 and the last column for 5, the input range of the fusions. A
        // width of 1 would divide by zero and uses -5 instead.
        const float t = (width > 1 ? float(j) / float(width - 1) : 0.0f) * 10.0f - 5.0f;
        const float yv = 1.0f / (1.0f + b * expf(-a * t));
        // Bar height relative to low..high, so the curve starts at the bottom edge and ends at the
        // top. The clamp keeps the first painted row from becoming negative.
        const int bar = high != low ? std::clamp(int((yv - low) / (high - low) * float(height)), 0, height) : 0;
        const uint32_t g = uint32_t(float(j) / float(width) * 255.0f);
        // The multiplication copies the grey level into red, green and blue: 0x40 becomes
        // 0x404040.
        const uint32_t grey = 0xFF000000u | (g * 0x010101u);
        for (int y = height - bar; y < height; ++y)
            argb[size_t(y) * size_t(stride) + size_t(j)] = grey;
    }
    return VX_SUCCESS;
}

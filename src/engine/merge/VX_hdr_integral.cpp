// Fusion of a series in floating point: into a float bitmap for 32-bit
// pictures (single and double precision) and, as an integral over a spline
// through the exposures, into the 16-bit result.
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_init.h"
#include "VX_math.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_blur.h"
#include "kernel/VX_kerneltable.h"
#include "kernelthreads.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{

constexpr float kInv65535 = 1.52590219e-05f;
// Upper limits for the number of spline steps per pixel. They also size the sample tables, so a
// limit passed to splineIntegral has to be the one its scratch was allocated with.
constexpr int kSamples32 = 960;
constexpr int kSamples16 = 1024;
// The two extra knots hold the virtual exposures that splineIntegral puts before the first and
// after the last real one.
constexpr int kMaxKnots = VX_MAX_EXPOSURES + 2;

// The shift by 32768 turns the signed map value into a table index: -32768 reads entry 0, 0 reads
// entry 32768 and 32767 reads entry 65535.
inline int manualT(int16_t m) { return VX_mwtemp_table[int(m) + 32768]; }

// The float bitmap of a record, when it is one of the record's size.
FIBITMAP* targetBitmap(const VX_HDR_DATA* d)
{
    // Type and size are checked together because the fusion loops write three floats per pixel for
    // every column of the record straight into the scan lines. Another pixel type or a smaller
    // bitmap would be overrun.
    auto* bmp = static_cast<FIBITMAP*>(d->fibitmap);
    if (!bmp || FreeImage_GetImageType(bmp) != FIT_RGBF || int(FreeImage_GetWidth(bmp)) != d->width ||
        int(FreeImage_GetHeight(bmp)) != d->height)
        return nullptr;
    return bmp;
}

// The bitmap, row range and usable slots of a float fusion; null when there is nothing to fuse.
FIBITMAP* floatFusionTarget(VX_HDR_DATA* d, int& firstRow, int& endRow, int slots[VX_MAX_EXPOSURES], int& n)
{
    // The record is tested for null before anything reads it. firstRow and endRow are references,
    // so the caller's loops afterwards run over the clamped range.
    FIBITMAP* bmp = d ? targetBitmap(d) : nullptr;
    if (!bmp || !VX_HDR_ClampRows(d, firstRow, endRow))
        return nullptr;
    n = VX_HDR_UsableSlots(d, slots);
    return n > 0 ? bmp : nullptr;
}

inline float* bitmapRow(FIBITMAP* bmp, int height, int y)
{
    return reinterpret_cast<float*>(FreeImage_GetScanLine(bmp, height - 1 - y));
}

// Where hand-painting removed exposures more strongly than it favoured any
// (sum of halved removals less the strongest favour), blurred over a tenth of
// the picture. Null when it cannot be allocated.
int16_t* removalMap(const VX_HDR_DATA* d, const int* slots, int n)
{
    // The map covers the whole picture even when only some rows are fused, because the blur draws
    // on neighbouring rows. It comes from malloc and belongs to the caller, who must release it
    // with free.
    const size_t pixels = size_t(d->width) * size_t(d->height);
    auto* map = static_cast<int16_t*>(std::malloc(pixels * sizeof(int16_t)));
    if (!map)
        return nullptr;
    for (size_t i = 0; i < pixels; ++i) {
        // Removals add up over the exposures, while only the strongest favour counts. Table values
        // of -20000, -10000 and 4000 give 10000 + 5000 - 4000 = 11000.
        int removed = 0, favoured = 0;
        for (int j = 0; j < n; ++j) {
            const int t = manualT(d->manualweightmap[slots[j]][i]);
            if (t < 0)
                removed += (-t) >> 1;
            else
                favoured = std::max(favoured, t);
        }
        // Many strong removals can add up to more than 16 bits hold, so the sum is capped at 32767
        // before the favour is taken off. A pixel favoured more than removed ends at 0, which
        // means no correction.
        map[i] = int16_t(std::max(0, std::min(removed, 32767) - favoured));
    }
    // The longer side sets the radius: a picture of 6000 x 4000 gives 600.
    const float r = float(std::max(d->width, d->height)) / 10.0f;
    if (VX_UI_GetPainterPanoramaMode() == 1) {
        // When the parameter block cannot be allocated the map is returned unblurred, so null
        // still means only that the map itself is absent.
        std::unique_ptr<VX_Params> blur(new (std::nothrow) VX_Params{});
        if (blur) {
            blur->p[0][0] = r;
            blur->p[1][0] = 1.0f;
            VX_BlurSignedShortBufferNoClip(d->width, d->height, map, map, 2, 2, blur.get());
        }
    } else {
        VX_MT_BlurSignedShortBufferKernelSize(int(r), 1, d->width, d->height, map, map, 2, 2);
    }
    return map;
}

// Scale the reference's total brightness onto the fused colour by the removal at the pixel.
template <typename T> inline void referenceCorrection(T c[3], const uint16_t* ref, int16_t removal)
{
    // The negated comparison also catches NaN. A black pixel has no brightness to scale, and
    // without this exit the division by s below would fail.
    const T s = c[0] + c[1] + c[2];
    if (!ref || !(s > T(0)))
        return;
    // From a removal of 16383 upwards the reference's brightness applies in full; below that it is
    // mixed in proportionally.
    const T share = std::min(T(removal) / T(16383), T(1));
    // The factor blends "match the reference's sum" with "leave unchanged". With a fused sum of
    // 1.5, a reference sum of 0.75 and a share of 0.5 it is 0.5 x 0.5 + 0.5 = 0.75. One factor
    // serves all three channels, so their ratios, and with them the hue, stay as fused.
    const T f = T(int(ref[0]) + int(ref[1]) + int(ref[2])) / T(65535) / s * share + (T(1) - share);
    for (int k = 0; k < 3; ++k)
        c[k] *= f;
}

// Knots and samples of the spline integral, allocated once per call.
struct SplineScratch {
    float x[kMaxKnots], w[kMaxKnots], r[kMaxKnots], g[kMaxKnots], b[kMaxKnots];
    std::unique_ptr<float[]> samples; // weight, R, G, B tables of `room` entries each
    int room = 0;
    // Returns false when memory is short, and the tables must not be used then. The object is
    // reused for every pixel, so the allocation happens once per call and not inside the pixel
    // loop.
    bool allocate(int cap)
    {
        // splineIntegral fills at most cap + 1 entries per table, which fits into cap + 2.
        room = cap + 2;
        samples.reset(new (std::nothrow) float[size_t(room) * 4]);
        return samples != nullptr;
    }
};

// Per-exposure colours (0..1) and weights of one pixel.
struct PixelSet {
    // Only the first n entries are valid. They follow the order of the slot list, not the slot
    // numbers. The weights may be on any common scale, since both consumers divide them by the
    // largest one.
    int n = 0;
    float W[VX_MAX_EXPOSURES];
    float rgb[VX_MAX_EXPOSURES][3];
};

// The colour weighted by a metric: directly per exposure. False when every
// metric weight is 0 (no colour is defined then).
template <typename Metric> bool directMetric(const PixelSet& p, Metric&& metric, float out[3])
{
    // The floor of 0.001 keeps the divisor above zero when all weights are tiny. The factor is
    // common to all exposures and cancels in c / sum, so it does not shift the colour.
    float F = 0.001f;
    for (int j = 0; j < p.n; ++j)
        F = std::max(F, p.W[j]);
    float sum = 0.0f, c[3] = {0.0f, 0.0f, 0.0f};
    for (int j = 0; j < p.n; ++j) {
        const float M = metric(p.rgb[j][0], p.rgb[j][1], p.rgb[j][2]) * p.W[j] / F;
        sum += M;
        for (int k = 0; k < 3; ++k)
            c[k] += p.rgb[j][k] * M;
    }
    // True only for a sum of exactly 0. out is not written in that case, so the caller can keep
    // the colour it already has.
    if (!(sum != 0.0f))
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = c[k] / sum;
    return true;
}

// The colour integrated along natural cubic splines through the exposures,
// framed by a darker (squared) and a brighter (square-rooted) virtual exposure.
bool splineIntegral(const PixelSet& p, float multiplier, int cap, SplineScratch& s, float out[3])
{
    // Treats the exposures as points on a line from 0 to 1, interpolates weight and colour between
    // them, and averages the samples by metric times weight. Needs at least one exposure and a
    // scratch allocated with the same cap.
    const int n = p.n;
    float F = 0.001f;
    for (int j = 0; j < n; ++j)
        F = std::max(F, p.W[j]);
    // The knots are evenly spaced. Three exposures give five knots at 0, 0.25, 0.5, 0.75 and 1,
    // with the real exposures on the inner three.
    const int knots = n + 2;
    for (int k = 0; k < knots; ++k)
        s.x[k] = float(k) / float(n + 1);
    // The virtual exposures carry weight 0, so the weight curve fades out at both ends while their
    // colours still bend the colour curves.
    s.w[0] = 0.0f;
    s.w[n + 1] = 0.0f;
    // For values in 0..1 squaring darkens and the square root brightens: 0.25 becomes 0.0625 at
    // the front knot and 0.5 at the back knot.
    s.r[0] = p.rgb[0][0] * p.rgb[0][0];
    s.g[0] = p.rgb[0][1] * p.rgb[0][1];
    s.b[0] = p.rgb[0][2] * p.rgb[0][2];
    s.r[n + 1] = std::sqrt(p.rgb[n - 1][0]);
    s.g[n + 1] = std::sqrt(p.rgb[n - 1][1]);
    s.b[n + 1] = std::sqrt(p.rgb[n - 1][2]);
    for (int j = 0; j < n; ++j) {
        s.w[j + 1] = p.W[j] / F;
        s.r[j + 1] = p.rgb[j][0];
        s.g[j + 1] = p.rgb[j][1];
        s.b[j + 1] = p.rgb[j][2];
    }
    // The multiplier sets how many samples fall on each knot. Three exposures and a multiplier of
    // 10 give N = 50, hence 51 samples. The cap keeps N + 1 within the room of the tables.
    const int N = std::min(VX_truncToInt(float(knots) * multiplier), cap);
    float* sw = s.samples.get();
    float* sr = sw + s.room;
    float* sg = sr + s.room;
    float* sb = sg + s.room;
    // All four tables use the same knots, range and entry count. Entry i therefore describes one
    // and the same point in weight, red, green and blue, which the sum below relies on.
    VX_CubicNPtSplineTable(N + 1, sw, knots, s.x, s.w, 0.0f, 1.0f);
    VX_CubicNPtSplineTable(N + 1, sr, knots, s.x, s.r, 0.0f, 1.0f);
    VX_CubicNPtSplineTable(N + 1, sg, knots, s.x, s.g, 0.0f, 1.0f);
    VX_CubicNPtSplineTable(N + 1, sb, knots, s.x, s.b, 0.0f, 1.0f);
    const int metric = VX_UI_GetIntegralHDRFusionMetric();
    float sum = 0.0f, c[3] = {0.0f, 0.0f, 0.0f};
    // Runs over N + 1 entries, both ends included. The sample spacing needs no factor of its own
    // because it would cancel in the division by sum.
    for (int i = 0; i <= N; ++i) {
        const float M = VX_calcHDRfusionMetricValue(metric, sr[i], sg[i], sb[i]) * sw[i];
        sum += M;
        c[0] += sr[i] * M;
        c[1] += sg[i] * M;
        c[2] += sb[i] * M;
    }
    if (!(sum != 0.0f))
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = c[k] / sum;
    return true;
}

enum class Path { Plain, Direct, Spline };

// Chooses the work per pixel. Fewer than two exposures leave nothing to interpolate, and a
// multiplier that is zero, negative or NaN also falls back to the plain weighted mean. Exactly 1
// evaluates the metric at the exposures themselves; any other positive value takes the spline.
Path pathFor(int n, float multiplier)
{
    if (n < 2 || !(multiplier > 0.0f))
        return Path::Plain;
    return multiplier == 1.0f ? Path::Direct : Path::Spline;
}

inline void report(int category, float fraction) { C_AddMessage(category, fraction); }

// A fusion without its scratch reports its steps and leaves the bitmap as it was.
void reportSkipped(int category)
{
    // Posts the same two fractions that a completed run posts after its first pass and at its end,
    // so a listener sees the steps in either case.
    report(category, 0.25f);
    report(category, 0.8f);
}

// The 16-bit twin's inline metrics: damped products and minimum, h from the square-root table.
float integralMetric(int metric, float r, float g, float b)
{
    // Used by the direct path of the 16-bit fusion only; the spline path goes through
    // VX_calcHDRfusionMetricValue.
    const float m = (r + g + b) * 0.33333f;
    // The index is 65535 x (0.99 x m + 0.01), the same argument that the float version feeds to
    // its square root. For m = 0.5 it is 33095. The clamp keeps colours outside 0..1 from reading
    // beyond the table.
    const int hi = std::clamp(VX_truncToInt(m * 64879.65f + 655.35f), 0, 65535);
    const float h = VX_sqrt_table[hi];
    switch (metric) {
    case 0:
        return 1.0f - 0.33333f * (r + g + b);
    case 1: {
        // The factor 0.999 keeps the weight of pure white above zero: r = g = b = 1 gives q =
        // 0.001 and a weight of about 0.000001. Pixels that are white in every exposure therefore
        // still have a metric sum to divide by.
        const float q = 1.0f - 0.999f * r * g * b;
        return q * q;
    }
    case 2:
        return 1.0f - 0.999f * std::min(r, std::min(g, b));
    case 3:
        return (1.0f - h) * (1.0f - m);
    case 4:
        return (1.0f - m) * 0.1f + 0.9f * h * (1.0f - r * g * b);
    case 5:
        return (1.0f - m) * 0.1f + 0.9f * m * (1.0f - r * g * b);
    case 6:
        return (1.0f - m) * (1.0f - m) * (1.0f - 0.999f * r * g * b) * h;
    // An unknown metric weighs everything 0. directMetric then reports failure and the plain
    // weighted mean is kept.
    default:
        return 0.0f;
    }
}

} // namespace

float VX_calcHDRfusionMetricValue(int metric, float r, float g, float b)
{
    const float m = (r + g + b) * 0.33333f;
    // Spline samples can overshoot below 0, and a negative argument would turn the square root
    // into NaN, which would spread through the whole sum. Hence the floor at 0.
    const float h = std::sqrt(std::max(0.0f, m * 0.99f + 0.01f));
    switch (metric) {
    case 0:
        return 1.0f - 0.33333f * (r + g + b);
    case 1: {
        // Undamped, so pure white gets exactly 0. When every contributing colour is white the sum
        // is 0 and the caller keeps its plain mean.
        const float q = 1.0f - r * g * b;
        return q * q;
    }
    case 2:
        return 1.0f - std::min(r, std::min(g, b));
    case 3:
        return (1.0f - h) * (1.0f - m);
    case 4:
        return (1.0f - m) * 0.1f + 0.9f * h * (1.0f - r * g * b);
    case 5:
        return (1.0f - m) * 0.1f + 0.9f * m * (1.0f - r * g * b);
    case 6:
        return (1.0f - m) * (1.0f - m) * h * (1.0f - r * g * b);
    default:
        return 0.0f;
    }
}

// Works in two passes over the rows. The first fuses, applies the sigmoid and tracks the
// brightness range; the second stretches that range and applies gamma. The range comes from the
// given rows alone, so separate calls on bands of one picture would each stretch by their own
// range. The engine lock is held throughout.
void VX_UI_calcHDRfusionIntegralf32toFiBitmap(VX_HDR_DATA* d, int firstRow, int endRow, int cat)
{
    VX_EngineLock lock(VX_EngineMutex());
    int slots[VX_MAX_EXPOSURES], n = 0;
    FIBITMAP* bmp = floatFusionTarget(d, firstRow, endRow, slots, n);
    if (!bmp)
        return;
    const int metric = VX_UI_GetIntegralHDRFusionMetric();
    const float multiplier = VX_UI_GetIntegralHDRMultiplier();
    const float gamma = VX_UI_GetHDRGammaValue();
    const Path path = pathFor(n, multiplier);
    const size_t width = size_t(d->width);
    float a, b, low, high;
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, d->sigmoid);

    // A scratch that cannot be had leaves the bitmap as it was.
    std::unique_ptr<float[]> rows(new (std::nothrow) float[size_t(n + 1) * width]);
    SplineScratch spline;
    std::unique_ptr<int16_t, decltype(&std::free)> removal(nullptr, &std::free);
    // Allocated last and only if the other two succeeded, so the single test of removal below
    // covers all three scratch buffers.
    if (rows && spline.allocate(kSamples32))
        removal.reset(removalMap(d, slots, n));
    if (!removal)
        return reportSkipped(cat);

    // Start values that the first pixel replaces, as the sigmoid yields values between 0 and 1.
    float smallest = 100000.0f, largest = 0.0f;
    PixelSet px;
    px.n = n;
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            report(cat, float(y) / float(d->height) * 0.4f);
        const size_t row = size_t(y) * width;
        // The scratch holds n + 1 rows of one picture width. Row 0 first collects the weight sums
        // and then their reciprocals; row j + 1 holds the weights of the j-th usable slot.
        float* inv = rows.get();
        std::fill(inv, inv + width, 0.0f);
        for (int j = 0; j < n; ++j) {
            const uint16_t* w = d->weightmap[slots[j]] + row;
            const int16_t* m = d->manualweightmap[slots[j]] + row;
            float* wj = rows.get() + size_t(j + 1) * width;
            for (size_t x = 0; x < width; ++x) {
                // The painted value counts twice. Weight 30000 with a table value of 5000 gives
                // 40000 / 65535 = 0.61. With -20000 it would be negative and is lifted to 1 /
                // 65535, so a pixel removed in every exposure still has a defined mean.
                wj[x] = std::max(float(int(w[x]) + 2 * manualT(m[x])) / 65535.0f, kInv65535);
                inv[x] += wj[x];
            }
        }
        for (size_t x = 0; x < width; ++x)
            if (inv[x] > 0.0f)
                inv[x] = 1.0f / inv[x];
        float* out = bitmapRow(bmp, d->height, y);
        const uint16_t* ref = d->reference ? d->reference + 3 * row : nullptr;
        for (size_t x = 0; x < width; ++x) {
            float c[3] = {0.0f, 0.0f, 0.0f};
            for (int j = 0; j < n; ++j) {
                const uint16_t* v = d->image[slots[j]] + 3 * (row + x);
                // The shares of one pixel add up to 1, up to rounding, so c remains a true mean of
                // the exposures.
                const float share = rows[size_t(j + 1) * width + x] * inv[x];
                for (int k = 0; k < 3; ++k)
                    c[k] += float(v[k]) * kInv65535 * share;
            }
            if (path != Path::Plain) {
                for (int j = 0; j < n; ++j) {
                    const uint16_t* v = d->image[slots[j]] + 3 * (row + x);
                    px.W[j] = rows[size_t(j + 1) * width + x];
                    for (int k = 0; k < 3; ++k)
                        px.rgb[j][k] = float(v[k]) * kInv65535;
                }
                // Where every metric weight is 0 the plain weighted mean stands.
                float m[3];
                const bool ok = path == Path::Direct ? directMetric(
                                                           px,
                                                           [metric](float r, float g, float bl) {
                                                               return VX_calcHDRfusionMetricValue(metric, r, g, bl);
                                                           },
                                                           m)
                                                     : splineIntegral(px, multiplier, kSamples32, spline, m);
                if (ok)
                    std::copy(m, m + 3, c);
            }
            // Comes before the sigmoid, since the reference values are linear 16-bit samples on
            // the same 0..1 scale as c.
            referenceCorrection(c, ref ? ref + 3 * x : nullptr, removal.get()[row + x]);
            // The colour range 0..1 is spread to -5..5 for the sigmoid. A value of 0.5 lands at 0
            // and yields 1 / (1 + b).
            for (int k = 0; k < 3; ++k)
                c[k] = 1.0f / (1.0f + b * std::exp(-a * (c[k] * 10.0f - 5.0f)));
            // The range is taken from the mean of the three channels, so a single channel may lie
            // outside smallest..largest.
            const float D = (c[0] + c[1] + c[2]) / 3.0f;
            smallest = std::min(smallest, D);
            largest = std::max(largest, D);
            std::copy(c, c + 3, out + 3 * x);
        }
    }
    // The second pass reads only the bitmap, so the row scratch can go now.
    rows.reset();
    // A picture of one brightness has no range to stretch: its values keep their level.
    const bool flat = !(largest > smallest);
    const float offset = flat ? 0.0f : smallest;
    const float scale = flat ? 1.0f : 1.0f / (largest - smallest);
    report(cat, 0.25f);
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            report(cat, float(y) / float(d->height) * 0.4f + 0.4f);
        float* out = bitmapRow(bmp, d->height, y);
        // A channel darker than the darkest mean would give a negative base here. With smallest =
        // 0.2 a channel of 0.1 becomes negative and is set to 0 before the power. Nothing limits
        // the top, so bright channels can exceed 1.
        for (size_t i = 0; i < 3 * width; ++i)
            out[i] = VX_pow(std::max(0.0f, (out[i] - offset) * scale), gamma);
    }
    report(cat, 0.8f);
}

// The same two passes in double precision, but with the plain weighted mean only: metric and
// multiplier play no part here.
void VX_UI_calcHDRfusionf64toFiBitmap(VX_HDR_DATA* d, int firstRow, int endRow, int cat)
{
    VX_EngineLock lock(VX_EngineMutex());
    int slots[VX_MAX_EXPOSURES], n = 0;
    FIBITMAP* bmp = floatFusionTarget(d, firstRow, endRow, slots, n);
    if (!bmp)
        return;
    const double gamma = double(VX_UI_GetHDRGammaValue());
    const size_t width = size_t(d->width);
    float fa, fb, flow, fhigh;
    VX_calcHDRSigmoidCoefficients(&fa, &fb, &flow, &fhigh, d->sigmoid);
    const double a = fa, b = fb;

    // Sized for the whole picture and addressed by absolute row. It carries the double values from
    // the first pass to the second, which the float bitmap could not do without losing precision.
    std::unique_ptr<double[]> values(new (std::nothrow) double[size_t(d->height) * width * 3]);
    std::unique_ptr<int16_t, decltype(&std::free)> removal(nullptr, &std::free);
    if (values)
        removal.reset(removalMap(d, slots, n));
    if (!removal)
        return reportSkipped(cat);
    double smallest = 1e9, largest = 0.0;
    double W[VX_MAX_EXPOSURES];
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            report(cat, float(y) / float(d->height) * 0.4f);
        const size_t row = size_t(y) * width;
        const uint16_t* ref = d->reference ? d->reference + 3 * row : nullptr;
        float* out = bitmapRow(bmp, d->height, y);
        for (size_t x = 0; x < width; ++x) {
            double S = 0.0;
            for (int j = 0; j < n; ++j) {
                const int w = int(d->weightmap[slots[j]][row + x]) + 2 * manualT(d->manualweightmap[slots[j]][row + x]);
                // The test on the integer sum sets the floor at one 16-bit step, so S cannot be 0
                // for a usable series.
                W[j] = w < 1 ? 1.0 / 65535.0 : double(w) / 65535.0;
                S += W[j];
            }
            const double inv = S > 0.0 ? 1.0 / S : S;
            double c[3] = {0.0, 0.0, 0.0};
            for (int j = 0; j < n; ++j) {
                const uint16_t* v = d->image[slots[j]] + 3 * (row + x);
                for (int k = 0; k < 3; ++k)
                    c[k] += double(v[k]) / 65535.0 * (W[j] * inv);
            }
            referenceCorrection(c, ref ? ref + 3 * x : nullptr, removal.get()[row + x]);
            double* keep = values.get() + 3 * (row + x);
            for (int k = 0; k < 3; ++k) {
                const double yv = 1.0 / (1.0 + b * std::exp(-a * (c[k] * 10.0 - 5.0)));
                // The range is taken per channel, unlike in the single precision version. The
                // second pass therefore subtracts no more than the smallest value and its power
                // needs no floor at 0.
                smallest = std::min(smallest, yv);
                largest = std::max(largest, yv);
                keep[k] = yv;
                out[3 * x + k] = float(yv);
            }
        }
    }
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", smallest, largest);
    report(cat, 0.25f);
    const bool flat = !(largest > smallest);
    const double offset = flat ? 0.0 : smallest;
    const double scale = flat ? 1.0 : 1.0 / (largest - smallest);
    // The darkest value becomes 0 after the stretch and cannot serve as a divisor, so the smallest
    // value above 0 is tracked for the contrast ratio.
    double positive = 1e9, top = 0.0;
    for (int y = firstRow; y < endRow; ++y) {
        if (y % 128 == 0)
            report(cat, float(y) / float(d->height) * 0.4f + 0.4f);
        const size_t row = size_t(y) * width;
        float* out = bitmapRow(bmp, d->height, y);
        for (size_t i = 0; i < 3 * width; ++i) {
            const double v = std::pow((values[3 * row + i] - offset) * scale, gamma);
            values[3 * row + i] = v;
            out[i] = float(v);
            if (v > 0.0)
                positive = std::min(positive, v);
            top = std::max(top, v);
        }
    }
    // If no value was positive the start value 1e9 is still there and the ratio is reported as 0.
    // A ratio of 1000 corresponds to about 9.97 EV.
    const double ratio = positive > 0.0 && positive < 1e9 ? top / positive : 0.0;
    std::printf("Min: %40.38lf - Max: %40.38lf\r\n", positive, top);
    std::printf("Kontrast: %lf -> EV: %lf\r\n", ratio, ratio > 0.0 ? std::log2(ratio) : 0.0);
    report(cat, 0.8f);
}

// Writes 16-bit results row by row with a fixed stretch from the sigmoid's own end points. Unlike
// in the float versions, no range has to be measured first, so the output of a row does not depend
// on other rows.
void VX_UI_calcHDRfusionIntegral(VX_HDR_DATA* d, int firstRow, int endRow)
{
    if (!d || !d->result || !VX_HDR_ClampRows(d, firstRow, endRow))
        return;
    VX_EngineLock lock(VX_EngineMutex());
    int slots[VX_MAX_EXPOSURES];
    const int n = VX_HDR_UsableSlots(d, slots);
    if (n == 0)
        return;
    const int metric = VX_UI_GetIntegralHDRFusionMetric();
    const float multiplier = VX_UI_GetIntegralHDRMultiplier();
    const Path path = pathFor(n, multiplier);
    const size_t width = size_t(d->width);
    float a, b, low, high;
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, d->sigmoid);
    // low and high are the sigmoid's values for colours 0 and 1, so this factor maps them to 0 and
    // 65535. Equal end points would divide by zero, hence the fallback.
    const float K = high != low ? 65535.0f / (high - low) : 65535.0f;
    std::unique_ptr<float[]> fused(new (std::nothrow) float[width * 3]);
    SplineScratch spline;
    if (!fused || !spline.allocate(kSamples16))
        return;
    bool manualUsed = false;
    PixelSet px;
    px.n = n;
    int W[VX_MAX_EXPOSURES];
    for (int y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * width;
        for (size_t x = 0; x < width; ++x) {
            int64_t S = 0;
            for (int j = 0; j < n; ++j) {
                const int t = manualT(d->manualweightmap[slots[j]][row + x]);
                manualUsed |= t != 0;
                // The floor of 32 keeps every exposure in the mean and S above zero for the
                // division below.
                W[j] = std::max(32, int(d->weightmap[slots[j]][row + x]) + 2 * t);
                S += W[j];
            }
            // Fixed-point reciprocal. Two weights of 32768 give S = 65536 and R = 16384.
            const uint32_t R = uint32_t(int64_t(1) << 30) / uint32_t(S);
            float c[3] = {0.0f, 0.0f, 0.0f};
            for (int j = 0; j < n; ++j) {
                const uint16_t* v = d->image[slots[j]] + 3 * (row + x);
                // Continuing that example, (8192 x 16384) >> 15 = 4096, and times 2^-29 this is
                // 0.5 / 65536. The share already contains the scaling of the 16-bit sample, so v
                // is used unscaled in the next step.
                const float share = float((int64_t(R >> 1) * int64_t(W[j] >> 1)) >> 15) * 1.86264515e-9f;
                for (int k = 0; k < 3; ++k)
                    c[k] += float(v[k]) * share;
            }
            if (path != Path::Plain) {
                for (int j = 0; j < n; ++j) {
                    const uint16_t* v = d->image[slots[j]] + 3 * (row + x);
                    // Passed on the integer scale; the metric functions normalise by the largest
                    // weight.
                    px.W[j] = float(W[j]);
                    for (int k = 0; k < 3; ++k)
                        px.rgb[j][k] = float(v[k]) * kInv65535;
                }
                float m[3];
                const bool ok =
                    path == Path::Direct
                        ? directMetric(
                              px, [metric](float r, float g, float bl) { return integralMetric(metric, r, g, bl); }, m)
                        : splineIntegral(px, multiplier, kSamples16, spline, m);
                if (ok)
                    std::copy(m, m + 3, c);
            }
            for (int k = 0; k < 3; ++k)
                fused[3 * x + k] = 1.0f / (1.0f + b * std::exp(-a * (c[k] * 10.0f - 5.0f)));
        }
        // Hands over the values before they are stretched and rounded, because the extremes used
        // for the dynamic range refer to the sigmoid's output.
        VX_HDR_RecordFusionValues(fused.get(), 3 * width);
        uint16_t* out = d->result + 3 * row;
        for (size_t i = 0; i < 3 * width; ++i) {
            // Limits before the conversion, as a float outside the 16-bit range must not reach the
            // cast.
            const float v = (fused[i] - low) * K;
            out[i] = uint16_t(v > 0.0f ? (v < 65535.0f ? int(v) : 65535) : 0);
        }
    }
    // Raised once after all rows, and only if some painted value read from the table was non-zero.
    if (manualUsed)
        VX_UI_SetIsHDRLuminanceBalanceNeeded(1);
}

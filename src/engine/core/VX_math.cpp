// Scalar and vector helpers, the 16-bit sorts and the curves through N points.
#include "VX_math.h"

#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "image/VX_spline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// ---------------------------------------------------------------- scalars and vectors

float VX_fabs(float x) { return std::fabs(x); }

// The sum is formed in double precision: in float, 0.49999997 + 0.5 would already round up to 1.
int VX_f2int(float x) { return x >= 0.0f ? int(double(x) + 0.5) : int(double(x) - 0.5); }

void VX_swapf(float* a, float* b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}

// Comparisons with NaN are false, so VX_min and VX_max both return b then: VX_min(NaN, 1) is 1,
// but VX_min(1, NaN) is NaN. The order of the arguments matters.
float VX_min(float a, float b) { return a <= b ? a : b; }
float VX_max(float a, float b) { return b <= a ? a : b; }
int VX_imin(int a, int b) { return a < b ? a : b; }
int VX_imax(int a, int b) { return a > b ? a : b; }

float VX_sign(float x)
{
    if (x > 0.0f)
        return 1.0f;
    if (x == 0.0f)
        return 0.0f;
    // NaN also ends up here, as it fails both tests above.
    return -1.0f;
}

float VX_clamp(float x, float lo, float hi)
{
    if (x < lo)
        return lo;
    if (x > hi)
        return hi;
    // NaN passes through unchanged. If lo is above hi, a value below lo gives lo, because that
    // test comes first.
    return x;
}

int VX_iclamp(int x, int lo, int hi)
{
    if (x < lo)
        return lo;
    if (x >= hi)
        return hi;
    return x;
}

float VX_dot(float3 a, float3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

float VX_dotLum(float3 c)
{
    // The weights are fetched on each call, so the result follows the current luminance setting.
    const float* w = VX_CurrentLuminanceWeights();
    return c.x * w[0] + c.y * w[1] + c.z * w[2];
}

float VX_length(float3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float3 VX_normalize(float3 v)
{
    const float len = VX_length(v);
    if (len > 0.0f)
        return {v.x / len, v.y / len, v.z / len};
    // A zero or NaN length would spoil the division. The fallback has three equal parts of about
    // 1/sqrt(3), so callers still get a vector of length 1.
    return {0.57734996f, 0.57734996f, 0.57734996f};
}

// Index of the texel at (x, y) clamped into a w x h picture; -1 for a picture without pixels.
static ptrdiff_t texelIndex(float x, float y, float w, float h)
{
    // Compare before truncating: a coordinate far outside (or NaN) never reaches the int conversion.
    if (!(w >= 1.0f) || !(h >= 1.0f) || w > 2147483647.0f || h > 2147483647.0f)
        return -1;
    const int iw = int(w);
    const int ih = int(h);
    // Truncates to the texel and holds it inside the picture. With w = 10, x = -3 and 0.7 give 0,
    // 3.9 gives 3, 9.5 gives 9, and NaN gives 0.
    const int ix = x >= 1.0f ? (x < float(iw - 1) ? int(x) : iw - 1) : 0;
    const int iy = y >= 1.0f ? (y < float(ih - 1) ? int(y) : ih - 1) : 0;
    // Widened before multiplying: row 60000 of a picture 60000 wide would overflow an int.
    return ptrdiff_t(iy) * iw + ix;
}

float3 VX_tex2D(const float* buffer, float x, float y, float w, float h)
{
    const ptrdiff_t i = texelIndex(x, y, w, h);
    if (!buffer || i < 0)
        return {0.0f, 0.0f, 0.0f};
    // Three floats per texel, taken from one texel without blending its neighbours; VX_val2D reads
    // one float per texel.
    const float* t = buffer + i * 3;
    return {t[0], t[1], t[2]};
}

float VX_val2D(const float* buffer, float x, float y, float w, float h)
{
    const ptrdiff_t i = texelIndex(x, y, w, h);
    if (!buffer || i < 0)
        return 0.0f;
    return buffer[i];
}

float VX_sqrt(float x) { return std::sqrt(x); }
float VX_pow(float x, float y) { return std::pow(x, y); }
float VX_exp(float x) { return std::exp(x); }
float VX_log(float x) { return std::log(x); }
float VX_log10(float x) { return std::log10(x); }
// A quotient of two rounded logarithms, so exact powers of two may miss the whole number by a last
// digit.
float VX_log2(float x) { return std::log(x) / std::log(2.0f); }
float VX_logb(float x, float b) { return std::log(x) / std::log(b); }
float VX_floor(float x) { return std::floor(x); }
float VX_ceil(float x) { return std::ceil(x); }
float VX_sin(float x) { return std::sin(x); }
float VX_cos(float x) { return std::cos(x); }
float VX_tan(float x) { return std::tan(x); }
float VX_asin(float x) { return std::asin(x); }
float VX_acos(float x) { return std::acos(x); }
float VX_atan(float x) { return std::atan(x); }
float VX_sinh(float x) { return std::sinh(x); }
float VX_cosh(float x) { return std::cosh(x); }
float VX_tanh(float x) { return std::tanh(x); }

// ---------------------------------------------------------------- sorts

void VX_UI_insertionSort_ushort_single(unsigned short* values, int first, int end)
{
    if (!values)
        return;
    // Sorts from first up to but not including end, whereas the quick sorts take the index of the
    // last element.
    for (int k = first + 1; k < end; ++k) {
        const unsigned short v = values[k];
        int j = k - 1;
        // The index is tested before the read, so the scan stops at first. The strict comparison
        // keeps equal values in their order and saves moves.
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

void VX_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int last)
{
    if (!values || first >= last)
        return;
    // Ranges of 16 elements or fewer are left to the insertion sort below.
    while (last - first > 15) {
        // A middle pivot splits sorted input evenly.
        const unsigned short pivot = values[first + (last - first) / 2];
        int i = first;
        int j = last;
        do {
            // Neither scan needs a bounds test: the pivot's own value stops the first pass, and
            // the values swapped before stop later ones. That is why both comparisons must stay
            // strict.
            while (values[i] < pivot)
                ++i;
            while (values[j] > pivot)
                --j;
            if (j < i)
                break;
            std::swap(values[i], values[j]);
            ++i;
            --j;
        } while (j >= i);
        // Recurse into the smaller side and loop on the larger one, so the stack
        // stays logarithmic even for adversarial input; the result is the same.
        if (j - first < last - i) {
            if (j > first)
                VX_UI_quickSortInsertion_ushort_single(values, first, j);
            if (i >= last)
                return;
            first = i;
        } else {
            if (i < last)
                VX_UI_quickSortInsertion_ushort_single(values, i, last);
            if (j <= first)
                return;
            last = j;
        }
    }
    // The insertion sort excludes its end index, hence the + 1.
    VX_UI_insertionSort_ushort_single(values, first, last + 1);
}

int VX_partition_ushort_single(unsigned short* values, int lo, int hi)
{
    // Moves the first value to its final place and returns that index, with values up to the pivot
    // on its left and greater ones on its right. For 3 5 1 2, swapping 5 and 2 gives 3 2 1 5; the
    // final swap gives 1 2 3 5 and returns 2.
    const unsigned short pivot = values[lo];
    int i = lo;
    int j = hi + 1;
    for (;;) {
        // This scan needs the hi test, since nothing may be greater than the pivot. The scan from
        // the right stops at lo at the latest, where the pivot itself still stands.
        do {
            ++i;
        } while (i <= hi && values[i] <= pivot);
        do {
            --j;
        } while (values[j] > pivot);
        if (i >= j)
            break;
        std::swap(values[i], values[j]);
    }
    std::swap(values[lo], values[j]);
    return j;
}

void VX_UI_quickSort_ushort_single(unsigned short* values, int lo, int hi)
{
    if (!values)
        return;
    while (lo < hi) {
        // The pivot at p is left out of both sides, so each pass shrinks the range by at least one
        // element.
        const int p = VX_partition_ushort_single(values, lo, hi);
        // Smaller side first by recursion, larger side by the loop: bounded stack depth.
        if (p - lo < hi - p) {
            VX_UI_quickSort_ushort_single(values, lo, p - 1);
            lo = p + 1;
        } else {
            VX_UI_quickSort_ushort_single(values, p + 1, hi);
            hi = p - 1;
        }
    }
}

// ---------------------------------------------------------------- curves through N points

// Coincident knots would divide by zero; a zero interval counts as 0.001 wide.
static inline float guardInterval(float h) { return h == 0.0f ? 0.001f : h; }

void VX_naturalCubicCoefficients(int n, const float* X, const float* Y, float* b, float* c, float* d, bool tableThirds)
{
    // Solves for the cubic pieces Y[k] + b t + c t² + d t³ with t = x - X[k], with zero curvature
    // at both ends. Arrays are 1-based, so each needs n + 1 entries. The first loops eliminate
    // forwards, the last one substitutes backwards. Points (0,0), (1,1), (2,0) give c = 0, -1.5,
    // 0, then b[1] = 1.5 and d[1] = -0.5.
    if (n < 1)
        return;
    n = std::min(n, VX_NPTSPLINE_MAXPOINTS);
    float h[VX_NPTSPLINE_MAXPOINTS + 1];
    float alpha[VX_NPTSPLINE_MAXPOINTS + 1];
    float l[VX_NPTSPLINE_MAXPOINTS + 1];
    float mu[VX_NPTSPLINE_MAXPOINTS + 1];
    float z[VX_NPTSPLINE_MAXPOINTS + 1];
    for (int k = 1; k < n; ++k)
        h[k] = X[k + 1] - X[k];
    // Three times the change of slope at point k, written over a common denominator; for the three
    // points above, alpha[2] is -6.
    for (int k = 2; k < n; ++k)
        alpha[k] = 3.0f * (Y[k + 1] * h[k - 1] - Y[k] * (X[k + 1] - X[k - 1]) + Y[k - 1] * h[k]) /
                   (guardInterval(h[k - 1]) * guardInterval(h[k]));
    // These values make c[1] come out as 0 in the backward pass, which is the end condition at the
    // first point.
    l[1] = 1.0f;
    mu[1] = 0.0f;
    z[1] = 0.0f;
    for (int k = 2; k < n; ++k) {
        l[k] = 2.0f * (X[k + 1] - X[k - 1]) - h[k - 1] * mu[k - 1];
        // Coinciding points can make the divisor vanish, and both lines below divide by it.
        if (l[k] == 0.0f)
            l[k] = 0.001f;
        mu[k] = h[k] / l[k];
        z[k] = (alpha[k] - h[k - 1] * z[k - 1]) / l[k];
    }
    // Zero coefficients at the last point make the curve continue flat at Y[n] to its right. A
    // single point thus gives a constant.
    c[n] = 0.0f;
    b[n] = 0.0f;
    d[n] = 0.0f;
    z[n] = 0.0f;
    // Runs downwards because each c[k] needs c[k + 1].
    for (int k = n - 1; k >= 1; --k) {
        c[k] = z[k] - mu[k] * c[k + 1];
        const float hk = guardInterval(h[k]);
        // Both branches hold the same formula, but 0.333333f is slightly under a third and the
        // grouping differs, so last digits differ. Merging them would change results.
        if (tableThirds) {
            b[k] = (Y[k + 1] - Y[k]) / hk - hk * (c[k + 1] + 2.0f * c[k]) * 0.333333f;
            d[k] = (c[k + 1] - c[k]) * 0.333333f / hk;
        } else {
            b[k] = (Y[k + 1] - Y[k]) / hk - hk * (c[k + 1] + 2.0f * c[k]) / 3.0f;
            d[k] = (c[k + 1] - c[k]) / (3.0f * hk);
        }
    }
}

namespace
{

// The points copied to 1-based arrays with their spline coefficients.
struct NPtSpline {
    // Zero means there are no usable points; the arrays are then uninitialised, so callers check n
    // before calling segment.
    int n = 0;
    float X[VX_NPTSPLINE_MAXPOINTS + 1];
    float Y[VX_NPTSPLINE_MAXPOINTS + 1];
    float b[VX_NPTSPLINE_MAXPOINTS + 1];
    float c[VX_NPTSPLINE_MAXPOINTS + 1];
    float d[VX_NPTSPLINE_MAXPOINTS + 1];

    // Points beyond the working arrays are left out.
    NPtSpline(int count, const float* xs, const float* ys, bool tableThirds)
    {
        if (count <= 0 || !xs || !ys)
            return;
        n = std::min(count, VX_NPTSPLINE_MAXPOINTS);
        for (int k = 1; k <= n; ++k) {
            X[k] = xs[k - 1];
            Y[k] = ys[k - 1];
        }
        VX_naturalCubicCoefficients(n, X, Y, b, c, d, tableThirds);
    }

    float segment(int k, float x) const
    {
        // Left of the first point t is negative and the first cubic is simply extended.
        const float t = x - X[k];
        const float s = Y[k] + b[k] * t + c[k] * t * t + d[k] * t * t * t;
        // Negative results become 0, and so does NaN, since the comparison is false for it.
        return s > 0.0f ? s : 0.0f;
    }
};

inline float notBelowZero(float s) { return s > 0.0f ? s : 0.0f; }

} // namespace

float VX_CubicNPtSpline(int n, const float* xs, const float* ys, float x)
{
    const NPtSpline s(n, xs, ys, false);
    if (s.n == 0)
        return 0.0f;
    // Stays 1 for an x left of all points. The loop lets the last matching point win, so with
    // points at 0, 1, 2 an x of 1.5 uses segment 2 and an x of 5 the flat segment 3.
    int seg = 1;
    for (int k = 1; k <= s.n; ++k)
        if (x >= s.X[k])
            seg = k;
    return s.segment(seg, x);
}

void VX_CubicNPtSplineTable(int count, float* out, int n, const float* xs, const float* ys, float from, float to)
{
    if (count < 0 || !out)
        return;
    // Both ends are included, so out needs room for count + 1 entries: count = 4 from 0 to 1
    // writes 0, 0.25, 0.5, 0.75 and 1.
    const NPtSpline s(n, xs, ys, true);
    const float step = count > 0 ? (to - from) / float(count) : 0.0f;
    float pos = from;
    int k = 1;
    for (int i = 0; i <= count; ++i) {
        if (s.n == 0) {
            out[i] = 0.0f;
            continue;
        }
        // The segment only moves forward from entry to entry, which saves a search but relies on
        // ascending points and on from not being above to.
        while (k < s.n && pos >= s.X[k + 1])
            ++k;
        out[i] = s.segment(k, pos);
        // Adding the step lets rounding build up, so the last position may differ slightly from
        // to.
        pos += step;
    }
}

float VX_LagrangeNPtSpline(int n, const float* xs, const float* ys, float x)
{
    // A polynomial through the points can swing below zero between them, so the result is cut at
    // 0.
    return notBelowZero(VX_NptLagrangePolynom(n, xs, ys, x));
}

void VX_LagrangeNPtSplineTable(int count, float* out, int n, const float* xs, const float* ys, float from, float to)
{
    if (count < 0 || !out)
        return;
    for (int i = 0; i <= count; ++i) {
        // A table of one entry is the curve at `from` (i / count would be 0 / 0).
        const float pos = count > 0 ? float(i) / float(count) * (to - from) + from : from;
        // Each position is computed from i, so rounding does not build up, but the polynomial is
        // evaluated anew for every entry. With count = 4 from 0 to 2, i = 3 gives 1.5.
        out[i] = VX_LagrangeNPtSpline(n, xs, ys, pos);
    }
}

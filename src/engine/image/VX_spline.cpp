// Gradation curves and the polynomial interpolants of the same family.
#include "image/VX_spline.h"

#include "VX_math.h"
#include "VX_params.h"

#include <algorithm>

static bool repeatsEarlier(const float* xs, int j)
{
    for (int k = 0; k < j; ++k)
        if (xs[k] == xs[j])
            return true;
    return false;
}

// Lagrange terms in single precision, factor by factor. Without `skipRepeats`
// a repeated x stops the sum and sets *repeated; with it, only the first point
// of each x takes part.
static float lagrangeSum(int n, const float* xs, const float* ys, float x, bool skipRepeats, bool* repeated)
{
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        if (skipRepeats && repeatsEarlier(xs, i))
            continue;
        float prod = 1.0f;
        for (int j = 0; j < n; ++j) {
            if (j == i || (skipRepeats && (xs[j] == xs[i] || repeatsEarlier(xs, j))))
                continue;
            const float den = xs[i] - xs[j];
            if (den == 0.0f) {
                *repeated = true;
                return 0.0f;
            }
            prod *= (x - xs[j]) / den;
        }
        sum += ys[i] * prod;
    }
    return sum;
}

float VX_NptLagrangePolynom(int n, const float* xs, const float* ys, float x)
{
    if (n <= 0 || !xs || !ys)
        return 0.0f;
    bool repeated = false;
    const float s = lagrangeSum(n, xs, ys, x, false, &repeated);
    return repeated ? lagrangeSum(n, xs, ys, x, true, &repeated) : s;
}

// ---------------------------------------------------------------- six-point gradation curve

namespace
{

// The natural cubic spline through six points whose outer x are fixed at -0.01
// and 1.01; arrays indexed 1..6 as in the parameter block (index 0 outside the curve).
struct GradationCurve {
    float xp[7];
    float a[7];
    float b[7] = {};
    float c[7] = {};
    float d[7] = {};

    GradationCurve(float x2, float x3, float x4, float x5, float y1, float y2, float y3, float y4, float y5, float y6)
        : xp{-0.02f, -0.01f, x2, x3, x4, x5, 1.01f}, a{0.0f, y1, y2, y3, y4, y5, y6}
    {
        VX_naturalCubicCoefficients(6, xp, a, b, c, d, false);
    }

    // The last knot at or left of x (every knot is tested, the last match wins); 1 below the first.
    int segment(float x) const
    {
        int seg = 1;
        for (int k = 1; k <= 6; ++k)
            if (x >= xp[k])
                seg = k;
        return seg;
    }

    float horner(float x) const
    {
        const int k = segment(x);
        const float t = x - xp[k];
        return ((d[k] * t + c[k]) * t + b[k]) * t + a[k];
    }
};

// Clamp to 0..1; a NaN counts as 0 so a table entry is always usable.
inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Table index to curve position: i times the float nearest to 1/65535.
constexpr float kLevelStep = 1.0f / 65535.0f;

} // namespace

void VX_cubicSplineCoefficients(VX_Params* params, float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                                float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!params)
        return;
    const GradationCurve curve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int k = 0; k < 7; ++k) {
        params->a[k] = curve.a[k];
        params->b[k] = curve.b[k];
        params->c[k] = curve.c[k];
        params->d[k] = curve.d[k];
        params->xp[k] = curve.xp[k];
    }
}

void VX_cubicSplineTable(int start, int end, float* table, float /*x1*/, float x2, float x3, float x4, float x5,
                         float /*x6*/, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table)
        return;
    const GradationCurve curve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = std::max(start, 0); i < end; ++i)
        table[i] = clamp01(curve.horner(float(i) * kLevelStep));
}

void VX_cubicSplineTableUShort(int start, int end, uint16_t* table, float /*x1*/, float x2, float x3, float x4,
                               float x5, float /*x6*/, float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table)
        return;
    const GradationCurve curve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = std::max(start, 0); i < end; ++i) {
        const float v = curve.horner(float(i) * kLevelStep);
        if (v > 1.0f)
            table[i] = 65535;
        else if (v > 0.0f)
            table[i] = uint16_t(v * 65535.0f);
        else
            table[i] = 0;
    }
}

float VX_cubicSpline(int clip, float x, float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/, float y1,
                     float y2, float y3, float y4, float y5, float y6)
{
    // A flat curve is its value, even outside 0..1.
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const GradationCurve curve(x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const int k = curve.segment(x);
    const float t = x - curve.xp[k];
    const float v = curve.a[k] + curve.b[k] * t + curve.c[k] * t * t + t * (curve.d[k] * t * t);
    return clip ? clamp01(v) : v;
}

float VX_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    return clamp01(VX_NptLagrangePolynom(6, xs, ys, x));
}

float VX_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    // The quadratic through the three points from index i on.
    auto quad = [&](int i) { return VX_NptLagrangePolynom(3, xs + i, ys + i, x); };
    // The weights are the raw distances to the knot; neighbouring quadratics agree at shared knots.
    auto blend = [&](int i) { return (1.0f - (x - xs[i + 1])) * quad(i) + (x - xs[i + 1]) * quad(i + 1); };
    float result = 0.0f;
    if (x1 <= x && x < x2)
        result = quad(0);
    if (x2 <= x && x < x3)
        result = blend(0);
    if (x3 <= x && x < x4)
        result = blend(1);
    if (x4 <= x && x < x5)
        result = blend(2);
    if (x5 <= x && x <= x6)
        result = quad(3);
    return clamp01(result);
}

// Gradation curves and the polynomial interpolants of the same family.
#include "VX_spline.h"

#include "VX_math.h"
#include "VX_params.h"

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

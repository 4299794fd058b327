// A natural cubic spline built independently of the engine, to check its curves against.
#pragma once

#include <cstddef>
#include <vector>

// Natural cubic spline in double precision from the second derivatives (an
// independent construction): beyond the last point the curve is flat, below
// the first point the first segment continues.
inline double referenceSpline(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    const size_t n = x.size();
    std::vector<double> h(n - 1), m(n, 0.0), diag(n, 0.0), rhs(n, 0.0);
    for (size_t i = 0; i + 1 < n; ++i)
        h[i] = x[i + 1] - x[i];
    // Tridiagonal system for the inner second derivatives (Thomas algorithm).
    for (size_t i = 1; i + 1 < n; ++i) {
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        rhs[i] = 6.0 * ((y[i + 1] - y[i]) / h[i] - (y[i] - y[i - 1]) / h[i - 1]);
    }
    for (size_t i = 2; i + 1 < n; ++i) {
        const double w = h[i - 1] / diag[i - 1];
        diag[i] -= w * h[i - 1];
        rhs[i] -= w * rhs[i - 1];
    }
    for (size_t i = n - 2; i >= 1; --i)
        m[i] = (rhs[i] - h[i] * m[i + 1]) / diag[i];
    if (at >= x[n - 1])
        return y[n - 1];
    size_t k = 0;
    while (k + 2 < n && at >= x[k + 1])
        ++k;
    const double t = at - x[k];
    const double b = (y[k + 1] - y[k]) / h[k] - h[k] * (2.0 * m[k] + m[k + 1]) / 6.0;
    return y[k] + b * t + m[k] / 2.0 * t * t + (m[k + 1] - m[k]) / (6.0 * h[k]) * t * t * t;
}

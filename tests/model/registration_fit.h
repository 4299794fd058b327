// Measures how far one exposure of a scene lies out of register with another,
// on the pictures themselves and independently of the engine's aligner: a
// Gauss-Newton fit, coarse to fine, of a euclidean transform (shift at the
// picture centre and turn about it) between their log luminances, with a
// quadratic brightness map so that exposures of different exposure values
// compare.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace registration
{

constexpr double kPi = 3.14159265358979323846;

// Log luminance and where it can be compared (1) or not (0).
struct LogPicture {
    int w = 0, h = 0;
    std::vector<float> v, valid;
};

// Log luminance of a 16-bit RGB picture; `toLinear` maps a channel value 0..1
// to linear light. Clipped pixels and a frame of `margin` pixels are left out.
template <class ToLinear> LogPicture logLuminance(const uint16_t* rgb, int w, int h, int margin, ToLinear toLinear)
{
    LogPicture l;
    l.w = w;
    l.h = h;
    l.v.resize(size_t(w) * size_t(h));
    l.valid.resize(l.v.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            float lin[3], lo = 1.0f, hi = 0.0f;
            for (int k = 0; k < 3; ++k) {
                const float v = float(rgb[i * 3 + size_t(k)]) / 65535.0f;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                lin[k] = toLinear(v);
            }
            l.v[i] = std::log(0.2126f * lin[0] + 0.7152f * lin[1] + 0.0722f * lin[2] + 1e-4f);
            const bool inside = x >= margin && y >= margin && x < w - margin && y < h - margin;
            l.valid[i] = inside && lo > 0.03f && hi < 0.97f ? 1.0f : 0.0f;
        }
    return l;
}

// The transform W(x) = R(angle)(x - c) + c + (tx, ty), c the picture centre,
// at which the exposure shows what the master shows at x.
struct Residual {
    double tx = 0, ty = 0, angle = 0; // pixels, radians
    int w = 0, h = 0;
    double px() const { return std::hypot(tx, ty); }
    double degrees() const { return angle * 180.0 / kPi; }
    // Largest displacement over the frame (at its corners).
    double cornerPx() const
    {
        double worst = 0;
        for (double x : {0.0, double(w)})
            for (double y : {0.0, double(h)}) {
                const double dx = x - w / 2.0, dy = y - h / 2.0;
                const double mx = std::cos(angle) * dx - std::sin(angle) * dy - dx + tx;
                const double my = std::sin(angle) * dx + std::cos(angle) * dy - dy + ty;
                worst = std::max(worst, std::hypot(mx, my));
            }
        return worst;
    }
};

namespace detail
{

// Separable box blur of radius 2, twice: smooth enough for gradients.
inline void smooth(std::vector<float>& a, int w, int h)
{
    std::vector<float> t(a.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -2; k <= 2; ++k)
                    s += a[size_t(y) * size_t(w) + size_t(std::clamp(x + k, 0, w - 1))];
                t[size_t(y) * size_t(w) + size_t(x)] = s / 5;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float s = 0;
                for (int k = -2; k <= 2; ++k)
                    s += t[size_t(std::clamp(y + k, 0, h - 1)) * size_t(w) + size_t(x)];
                a[size_t(y) * size_t(w) + size_t(x)] = s / 5;
            }
    }
}

inline LogPicture half(const LogPicture& l)
{
    LogPicture r;
    r.w = l.w / 2;
    r.h = l.h / 2;
    r.v.resize(size_t(r.w) * size_t(r.h));
    r.valid.resize(r.v.size());
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            float s = 0, m = 1;
            for (int k = 0; k < 4; ++k) {
                const size_t i = size_t(2 * y + k / 2) * size_t(l.w) + size_t(2 * x + k % 2);
                s += l.v[i];
                m = std::min(m, l.valid[i]);
            }
            r.v[size_t(y) * size_t(r.w) + size_t(x)] = s / 4;
            r.valid[size_t(y) * size_t(r.w) + size_t(x)] = m;
        }
    return r;
}

// Bilinear sample; false outside.
inline bool sample(const std::vector<float>& a, int w, int h, double x, double y, double& out)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = int(fx), y0 = int(fy);
    if (x0 < 0 || y0 < 0 || x0 + 1 >= w || y0 + 1 >= h)
        return false;
    const double ax = x - fx, ay = y - fy;
    const float* r0 = &a[size_t(y0) * size_t(w) + size_t(x0)];
    const float* r1 = r0 + w;
    out = (r0[0] * (1 - ax) + r0[1] * ax) * (1 - ay) + (r1[0] * (1 - ax) + r1[1] * ax) * ay;
    return true;
}

// Solves the n x n system A d = b in place (partial pivoting); false when singular.
template <int N> bool solve(double (&A)[N][N], double (&b)[N], double (&d)[N])
{
    for (int p = 0; p < N; ++p) {
        int pivot = p;
        for (int q = p + 1; q < N; ++q)
            if (std::fabs(A[q][p]) > std::fabs(A[pivot][p]))
                pivot = q;
        std::swap(A[p], A[pivot]);
        std::swap(b[p], b[pivot]);
        if (std::fabs(A[p][p]) < 1e-12)
            return false;
        for (int q = p + 1; q < N; ++q) {
            const double f = A[q][p] / A[p][p];
            for (int k = p; k < N; ++k)
                A[q][k] -= f * A[p][k];
            b[q] -= f * b[p];
        }
    }
    for (int p = N - 1; p >= 0; --p) {
        double v = b[p];
        for (int k = p + 1; k < N; ++k)
            v -= A[p][k] * d[k];
        d[p] = v / A[p][p];
    }
    return true;
}

} // namespace detail

// Fits the exposure's misregistration against the master. `levels` halvings
// make the coarse start; the search reaches about 2^levels pixels.
inline Residual fit(const LogPicture& master, const LogPicture& exposure, int levels = 3)
{
    using namespace detail;
    std::vector<LogPicture> pm{master}, pe{exposure};
    for (int k = 0; k < levels; ++k) {
        pm.push_back(half(pm.back()));
        pe.push_back(half(pe.back()));
    }
    Residual r;
    r.w = master.w;
    r.h = master.h;
    // Brightness map: exposure value = b0 + b1 m + b2 m^2, m the master's value.
    double bright[3] = {0, 1, 0};
    constexpr int P = 6;
    for (int level = levels; level >= 0; --level) {
        LogPicture m = pm[size_t(level)], e = pe[size_t(level)];
        smooth(m.v, m.w, m.h);
        smooth(e.v, e.w, e.h);
        smooth(e.valid, e.w, e.h);
        const double s = std::ldexp(1.0, level);
        // Pixel x of a level covers pixels s x .. s x + s - 1 of the picture.
        const double cx = (master.w / 2.0 - 0.5 * (s - 1)) / s, cy = (master.h / 2.0 - 0.5 * (s - 1)) / s;
        const int step = m.w * m.h > (1 << 20) ? 2 : 1;
        for (int it = 0; it < 15; ++it) {
            double A[P][P] = {}, b[P] = {}, d[P] = {};
            const double ca = std::cos(r.angle), sa = std::sin(r.angle);
            for (int y = 0; y < m.h; y += step)
                for (int x = 0; x < m.w; x += step) {
                    const size_t i = size_t(y) * size_t(m.w) + size_t(x);
                    if (m.valid[i] < 1.0f)
                        continue;
                    const double dx = x - cx, dy = y - cy;
                    const double wx = ca * dx - sa * dy + cx + r.tx / s, wy = sa * dx + ca * dy + cy + r.ty / s;
                    double ok = 0, v = 0, xp = 0, xm = 0, yp = 0, ym = 0;
                    if (!sample(e.valid, e.w, e.h, wx, wy, ok) || ok < 0.999 || !sample(e.v, e.w, e.h, wx, wy, v) ||
                        !sample(e.v, e.w, e.h, wx + 1, wy, xp) || !sample(e.v, e.w, e.h, wx - 1, wy, xm) ||
                        !sample(e.v, e.w, e.h, wx, wy + 1, yp) || !sample(e.v, e.w, e.h, wx, wy - 1, ym))
                        continue;
                    const double gx = 0.5 * (xp - xm), gy = 0.5 * (yp - ym);
                    const double mv = m.v[i];
                    const double J[P] = {gx,   gy,  gx * (-sa * dx - ca * dy) + gy * (ca * dx - sa * dy),
                                         -1.0, -mv, -mv * mv};
                    const double res = v - (bright[0] + bright[1] * mv + bright[2] * mv * mv);
                    for (int p = 0; p < P; ++p) {
                        b[p] -= J[p] * res;
                        for (int q = 0; q < P; ++q)
                            A[p][q] += J[p] * J[q];
                    }
                }
            if (!solve(A, b, d))
                break;
            r.tx += d[0] * s;
            r.ty += d[1] * s;
            r.angle += d[2];
            for (int k = 0; k < 3; ++k)
                bright[k] += d[3 + k];
            if (std::hypot(d[0], d[1]) * s < 0.002 && std::fabs(d[2]) < 1e-6)
                break;
        }
    }
    return r;
}

} // namespace registration

/*
 * Transforms 8 x 8 blocks of a 16-bit plane to frequency coefficients and back, in two passes per
 * block. Dct sums along the rows in integers, then down the columns in floats; IDct does the same
 * with the coefficients. Both take their cosines from buildTables, and their scale factors must
 * stay matched: Dct divides by 64, IDct multiplies by it. Rounding the scaled coefficients makes
 * the round trip inexact.
 */
#include "io/VX_dct.h"

#include <cmath>

namespace
{

// Indices k = (2n + 1) * f for n, f in 0..7 reach 105.
constexpr int kTableSize = 106;
constexpr float kInvSqrt2 = 0.70710677f;
constexpr double kPi = 3.14159265358979323846;

// T[k] = 2048 cos(k pi / 16) truncated toward zero; F[k] = cos(k pi / 16) * floatScale.
void buildTables(int* T, float* F, double floatScale)
{
    for (int k = 0; k < kTableSize; ++k) {
        const double c = std::cos(double(k) * kPi / 16.0);
        T[k] = int(2048.0 * c);
        F[k] = float(c * floatScale);
    }
}

} // namespace

// The tables are rebuilt on every call so that parallel calls share nothing.
void Dct(const unsigned short* src, unsigned short* dst, int width, int height)
{
    if (!src || !dst || width < 8 || height < 8)
        return;
    int T[kTableSize];
    float F[kTableSize];
    // 0.25 is the usual 8 x 8 DCT factor, 1/64 the storage scale, and 1/2048 cancels the integer
    // scale of T.
    buildTables(T, F, 0.25 / 64.0 / 2048.0);

    const size_t w = size_t(width);
    const int bw = width / 8, bh = height / 8;
    int t[8][8]; // t[u][y]
    for (int j = 0; j < bh; ++j) {
        for (int i = 0; i < bw; ++i) {
            const size_t origin = size_t(j) * 8 * w + size_t(i) * 8;
            for (int y = 0; y < 8; ++y) {
                const unsigned short* row = src + origin + size_t(y) * w;
                for (int u = 0; u < 8; ++u) {
                    // The sum fits an int: at most 8 * 65535 * 2048, about 1.07 billion.
                    int s = 0;
                    for (int x = 0; x < 8; ++x)
                        s += int(row[x]) * T[(2 * x + 1) * u];
                    t[u][y] = s;
                }
            }
            for (int v = 0; v < 8; ++v) {
                unsigned short* out = dst + origin + size_t(v) * w;
                for (int u = 0; u < 8; ++u) {
                    float c = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        c += float(t[u][y]) * F[(2 * y + 1) * v];
                    if (v == 0)
                        c *= kInvSqrt2;
                    if (u == 0)
                        c *= kInvSqrt2;
                    // The offset stores a zero coefficient as 32767, and the extra half makes the
                    // cast round to nearest. A flat block of 8000 has a first coefficient of 1000,
                    // stored as 33767.
                    if (c < -32767.0f)
                        out[u] = 0;
                    else if (c > 32767.0f)
                        out[u] = 65534;
                    else
                        out[u] = (unsigned short)(int)(c + 32767.5);
                }
            }
        }
    }
}

void IDct(const unsigned short* src, unsigned short* dst, int width, int height)
{
    if (!src || !dst || width < 8 || height < 8)
        return;
    int T[kTableSize];
    float F[kTableSize];
    buildTables(T, F, 0.25 * 64.0 / 2048.0);
    // Index 0 occurs only for v = 0, so this one entry carries the 1/sqrt(2) weight that Dct
    // applies to its sum.
    F[0] *= kInvSqrt2;

    const size_t w = size_t(width);
    const int bw = width / 8, bh = height / 8;
    float r[8][8]; // r[x][v]
    for (int j = 0; j < bh; ++j) {
        for (int i = 0; i < bw; ++i) {
            const size_t origin = size_t(j) * 8 * w + size_t(i) * 8;
            for (int v = 0; v < 8; ++v) {
                const unsigned short* row = src + origin + size_t(v) * w;
                int d[8];
                for (int u = 0; u < 8; ++u)
                    d[u] = int(row[u]) - 32767;
                // The u = 0 term is the same for every x, so it is computed once, in float because
                // of its fractional weight.
                const float dc = float(d[0]) * float(T[0]) * kInvSqrt2;
                for (int x = 0; x < 8; ++x) {
                    int s = 0;
                    for (int u = 1; u < 8; ++u)
                        s += d[u] * T[(2 * x + 1) * u];
                    r[x][v] = dc + float(s);
                }
            }
            for (int y = 0; y < 8; ++y) {
                unsigned short* out = dst + origin + size_t(y) * w;
                for (int x = 0; x < 8; ++x) {
                    float f = 0.0f;
                    for (int v = 0; v < 8; ++v)
                        f += r[x][v] * F[(2 * y + 1) * v];
                    // Coefficient rounding can push a sample slightly out of range, and casting
                    // such a float to unsigned short would be undefined.
                    if (f < 0.0f)
                        out[x] = 0;
                    else if (f > 65535.0f)
                        out[x] = 65535;
                    else
                        out[x] = (unsigned short)f;
                }
            }
        }
    }
}

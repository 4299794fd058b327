// Parameter blocks and a plain non-local-means reference shared by the
// non-local-means tests: the reference visits every candidate of the search
// diamond and every point of its patch directly, in double precision.
#pragma once

#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "detail/VX_calc_detail_nlm.h"
#include "local/local_fixture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace nlmtest
{

using Picture = std::vector<uint16_t>;
using ThreadCount = ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount>;

constexpr float kInv = 1.52590219e-05f;

// The block as the kernel host hands it over: the engine's luminance
// weights, preview scaling 1, strength s and quality q, a flat spline of
// height y in `splineRow` and a plain layer at `opacity` percent in `layerRow`.
// `full` asks for the full tasks through a layer mode that changes nothing.
inline std::unique_ptr<VX_Params> block(float s, float q, int splineRow, int layerRow, bool full = false,
                                        float y = 1.0f, float opacity = 100.0f)
{
    auto p = localtest::hostBlock();
    p->p[0][0] = s;
    p->p[1][0] = q;
    for (int i = 0; i < 6; ++i) {
        p->p[splineRow][2 * i] = 0.2f * float(i);
        p->p[splineRow][2 * i + 1] = y;
    }
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = opacity;
    if (full)
        p->p[layerRow][0] = 48.0f; // a layer mode beyond the blend modes: the result unchanged, clamped
    return p;
}

// Runs a driver from a copy of src into a fresh destination, expecting
// success, an untouched source and every value written (two destinations of
// different contents come out alike).
inline Picture run(VX_KernelDriver d, const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture in = src, dst(src.size(), 7), again(src.size(), 60000);
    // the region-shape preparation rewrites the block: the second run takes a copy of the first's
    auto copy = std::make_unique<VX_Params>(*p);
    EXPECT_EQ(d(unsigned(w), unsigned(h), in.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, src) << "the source is only read";
    EXPECT_EQ(d(unsigned(w), unsigned(h), in.data(), again.data(), 6, 6, copy.get()), VX_SUCCESS);
    EXPECT_EQ(dst, again) << "every value is written";
    return dst;
}

// The same run with source and destination one picture.
inline Picture runInPlace(VX_KernelDriver d, const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture pic = src;
    EXPECT_EQ(d(unsigned(w), unsigned(h), pic.data(), pic.data(), 6, 6, p), VX_SUCCESS);
    return pic;
}

// A tall picture's result on four threads (one row block) against one thread
// (several row blocks), out of place and in place.
inline void expectRowBlocksGiveTheWholePicture(VX_KernelDriver d, const Picture& pic, int w, int h, VX_Params* p)
{
    Picture whole;
    {
        const ThreadCount threads(4);
        whole = run(d, pic, w, h, p);
    }
    const ThreadCount threads(1);
    EXPECT_EQ(run(d, pic, w, h, p), whole);
    EXPECT_EQ(runInPlace(d, pic, w, h, p), whole);
}

using localtest::maxDiff;

// Null pictures or block give -2; a size no buffer can hold -1 with the
// destination untouched.
inline void expectArgumentsChecked(VX_KernelDriver d, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture pic = noisePicture(4, 4, 1);
    EXPECT_EQ(d(4, 4, nullptr, pic.data(), 6, 6, p), VX_ZEROPOINTER);
    EXPECT_EQ(d(4, 4, pic.data(), nullptr, 6, 6, p), VX_ZEROPOINTER);
    EXPECT_EQ(d(4, 4, pic.data(), pic.data(), 6, 6, nullptr), VX_ZEROPOINTER);
    const Picture before = pic;
    EXPECT_EQ(d(0x7fffffffu, 0x7fffffffu, pic.data(), pic.data(), 6, 6, p), VX_OUTOFMEMORY);
    // a size that passes the checks, then finds no buffer: rows so long that
    // even the float rows of one row block take terabytes
    EXPECT_EQ(d(0x7fffffffu, 1u << 20, pic.data(), pic.data(), 6, 6, p), VX_OUTOFMEMORY);
    EXPECT_EQ(pic, before);
}

// The driver of VX_calcPixel<word> runs by name through the dispatcher with the same result.
inline void expectRunsByName(const char* word, VX_KernelDriver d, VX_Params* p)
{
    const Picture pic = noisePicture(12, 10, 8);
    Picture in = pic, viaName(pic.size()), direct = run(d, pic, 12, 10, p);
    const std::string name = std::string("VX_calcPixel") + word;
    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), 12, 10, in.data(), viaName.data(), 6, 0.0f, 1.0f, 6, p, -1),
              VX_SUCCESS);
    EXPECT_EQ(viaName, direct);
}

// Mean absolute difference of two pictures' values.
inline double meanError(const Picture& a, const Picture& b)
{
    double e = 0;
    for (size_t i = 0; i < a.size(); ++i)
        e += std::abs(double(a[i]) - double(b[i]));
    return e / double(a.size());
}

// What a 16-bit value becomes through the float form and back (257 gives 256).
inline uint16_t floatForm(uint16_t v) { return uint16_t(float(v) * kInv * 65535.0f); }
inline Picture floatForm(Picture p)
{
    for (auto& v : p)
        v = floatForm(v);
    return p;
}

// h of the luminance (0.09) or per-channel (0.27) filters, in double.
inline double strengthH(double s, double ps, double factor)
{
    return (1.0 - std::sqrt(1.0 - ps)) * (s * s * ps * factor) + 0.000001;
}

enum class Out { DeNoise, LumSharpen, RgbSharpen };

// Plain non-local means of a W x H picture with patch radius K and search
// radius R: candidates of the diamond |dx| + |dy| <= R whose patch (the
// centre's diamond patch cut at the picture edges) lies inside the picture,
// weighted by exp(-(trunc(D) / 65535)^2 / h^2) with D the weight-normalised
// squared difference of luminance (or, per channel, of that channel) times
// 65535. A flat spline of 1 is assumed; the result is clamped to 0..65535.
inline Picture reference(const Picture& src, int W, int H, int K, int R, double h, bool perChannel, Out out)
{
    const int n = W * H;
    std::vector<double> f(size_t(n) * 3), lum(n);
    for (int i = 0; i < n; ++i) {
        const float r = float(src[3 * i]) * kInv, g = float(src[3 * i + 1]) * kInv, b = float(src[3 * i + 2]) * kInv;
        f[3 * i] = r, f[3 * i + 1] = g, f[3 * i + 2] = b;
        lum[i] = 0.299f * r + 0.587f * g + 0.114f * b;
    }
    Picture res(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int kx0 = std::max(0, x - K) - x, kx1 = std::min(W - 1, x + K) - x;
            const int ky0 = std::max(0, y - K) - y, ky1 = std::min(H - 1, y + K) - y;
            double sumw[3] = {0, 0, 0}, sum[3] = {0, 0, 0};
            for (int cy = y - R; cy <= y + R; ++cy)
                for (int cx = x - R; cx <= x + R; ++cx) {
                    if (std::abs(cx - x) + std::abs(cy - y) > R)
                        continue;
                    if (cy + ky0 < 0 || cy + ky1 > H - 1 || cx + kx0 < 0 || cx + kx1 > W - 1)
                        continue;
                    double D[3] = {0, 0, 0}, S = 0;
                    for (int py = ky0; py <= ky1; ++py)
                        for (int px = kx0; px <= kx1; ++px) {
                            if (std::abs(px) + std::abs(py) > K)
                                continue;
                            const double w = std::exp(-double(px * px + py * py));
                            S += w;
                            const int a = (cy + py) * W + cx + px, b = (y + py) * W + x + px;
                            for (int ch = 0; ch < 3; ++ch) {
                                const double d = perChannel ? f[3 * a + ch] - f[3 * b + ch] : lum[a] - lum[b];
                                D[ch] += w * d * d;
                            }
                        }
                    const int c = cy * W + cx;
                    for (int ch = 0; ch < 3; ++ch) {
                        const double d = std::min(65535.0, std::floor(D[ch] * 65535.0 / S)) / 65535.0;
                        const double wt = std::exp(-(d * d) / (h * h));
                        sumw[ch] += wt;
                        sum[ch] += wt * f[3 * c + ch];
                    }
                }
            for (int ch = 0; ch < 3; ++ch) {
                const double c0 = f[3 * (y * W + x) + ch];
                const double m = sum[ch] / sumw[ch];
                double v = m;
                if (out == Out::LumSharpen)
                    v = c0 + 1.2 * (c0 - m);
                else if (out == Out::RgbSharpen)
                    v = 2.0 * c0 - m;
                res[3 * (y * W + x) + ch] = uint16_t(std::clamp(std::floor(v * 65535.0), 0.0, 65535.0));
            }
        }
    return res;
}

} // namespace nlmtest

// Parameter blocks, pictures and a plain reference of the kernel sums shared
// by the local filter tests.
#pragma once

#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace localtest
{

using Picture = std::vector<uint16_t>;

// A block as the kernel host hands it to a driver: loop step 1, sample
// multiplier 17.5, round kernel, the engine's luminance weights.
inline std::unique_ptr<VX_Params> hostBlock()
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->kernel_exponent = 2.0f;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    return p;
}

// The flat spline (a curve of 1) or a constant curve of y in row k.
inline void flatSpline(VX_Params& p, int k, float y = 1.0f)
{
    for (int i = 0; i < 6; ++i) {
        p.p[k][2 * i] = 0.2f * float(i);
        p.p[k][2 * i + 1] = y;
    }
}

inline void combo(VX_Params& p, int k, float mode, float opacityPercent)
{
    p.p[k][0] = mode;
    p.p[k][1] = opacityPercent;
}

// The kernel shape table the host builds for a filter that scales its radius by 500.
inline void hostKernel(VX_Params& p)
{
    const float k = 500.0f * p.p[0][0] * p.previewscalingfactor;
    const float n = (k > 0.0f ? std::floor(std::min(k, 1.0e6f)) : 0.0f) * p.unit_kernel_multiplier;
    VX_setKernelSuperquadricTable(std::max(1, int(std::min(n, 1.0e6f))), &p);
}

inline int lum14(const VX_Params& p, const uint16_t* c)
{
    const int64_t v =
        (int64_t(16384.0f * p.lumr) * c[0] + int64_t(16384.0f * p.lumg) * c[1] + int64_t(16384.0f * p.lumb) * c[2]) >>
        14;
    return int(std::clamp<int64_t>(v, 0, 65535));
}

// Plain kernel sums of pixel (x, y): the rows and columns of the step grid
// from -h and -L that lie in the picture (panorama: rows from max(-h, -y),
// columns wrapped), each weighted by its distance and by 1 / (|d| + 0.05),
// and the sharpness term (|d| / 65535)^e.
struct RefSums {
    double T = 0, S = 0, A[3] = {0, 0, 0};
};

inline RefSums refSums(const Picture& pic, int w, int hgt, const VX_Params& p, int x, int y, int h, int s, double e,
                       bool panorama)
{
    RefSums r;
    const double gf = 65535.0 / (2.0 * h * h);
    const int l0 = lum14(p, &pic[(size_t(y) * w + x) * 3]);
    const int first = panorama ? std::max(-h, -y) : -h;
    for (int dy = first; dy <= h; dy += s) {
        if (y + dy < 0 || y + dy >= hgt)
            continue;
        const int L = p.lx[500 + dy];
        for (int dx = -L; dx <= L; dx += s) {
            int xn = x + dx;
            if (panorama)
                xn = ((xn % w) + w) % w;
            else if (xn < 0 || xn >= w)
                continue;
            const uint16_t* c = &pic[(size_t(y + dy) * w + xn) * 3];
            const double q = std::min(65535.0, double(std::floor(float(dx * dx + dy * dy) * float(gf))));
            const double d = std::abs(lum14(p, c) - l0) / 65535.0;
            const double wt = std::exp(-q / 65535.0) / (d + 0.05);
            r.T += wt;
            r.S += wt * std::pow(d, e);
            for (int ch = 0; ch < 3; ++ch)
                r.A[ch] += wt * c[ch];
        }
    }
    return r;
}

// A radiance map of tests/data/hdr as a 16-bit picture, through v / (1 + v).
inline Picture loadRadiance(const char* name, int& w, int& h)
{
    Picture pic;
    w = h = 0;
    const std::string path = testDataPath(std::string("hdr/") + name);
    FIBITMAP* bmp = FreeImage_Load(FIF_EXR, path.c_str(), 0);
    if (!bmp)
        return pic;
    FIBITMAP* rgb = FreeImage_ConvertToRGBF(bmp);
    FreeImage_Unload(bmp);
    if (!rgb)
        return pic;
    w = int(FreeImage_GetWidth(rgb));
    h = int(FreeImage_GetHeight(rgb));
    pic.resize(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // FreeImage rows run bottom-up
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(rgb, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const float c[3] = {row[x].red, row[x].green, row[x].blue};
            for (int ch = 0; ch < 3; ++ch) {
                const float v = std::max(0.0f, c[ch]) * 4.0f;
                pic[(size_t(y) * w + x) * 3 + ch] = uint16_t(65535.0f * v / (1.0f + v));
            }
        }
    }
    FreeImage_Unload(rgb);
    return pic;
}

// Repeatable noise of +-amp added to every channel.
inline Picture withNoise(Picture pic, int amp, uint32_t seed = 77)
{
    for (auto& v : pic) {
        seed = seed * 1664525u + 1013904223u;
        const int n = int(v) + int((seed >> 16) % uint32_t(2 * amp + 1)) - amp;
        v = uint16_t(std::clamp(n, 0, 65535));
    }
    return pic;
}

// The largest difference of two pictures' values.
inline int maxDiff(const Picture& a, const Picture& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Per-pixel luminance as doubles.
inline std::vector<double> luminance(const Picture& pic)
{
    std::vector<double> l(pic.size() / 3);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = 0.299 * pic[3 * i] + 0.587 * pic[3 * i + 1] + 0.114 * pic[3 * i + 2];
    return l;
}

// Mean absolute difference of each sampled pixel's luminance from its 5 x 5 mean.
inline double localContrast(const Picture& pic, int w, int h)
{
    const auto l = luminance(pic);
    double sum = 0;
    size_t n = 0;
    for (int y = 2; y < h - 2; y += 3)
        for (int x = 2; x < w - 2; x += 3) {
            double m = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    m += l[size_t(y + dy) * w + x + dx];
            sum += std::abs(l[size_t(y) * w + x] - m / 25.0);
            ++n;
        }
    return sum / double(n);
}

using Driver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params*);

// Runs a driver from a copy of src into a fresh destination, expecting success
// and an untouched source.
inline Picture runDriver(Driver d, const Picture& src, int w, int h, VX_Params* p, uint16_t fill = 5)
{
    const AsEntryPoint entry;
    Picture in = src, dst(src.size(), fill);
    EXPECT_EQ(d(unsigned(w), unsigned(h), in.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, src);
    return dst;
}

} // namespace localtest

// Running a local tone mapper by name on small pictures, the flat-picture
// chain and the merged venice bracket check the operator tests share.
#pragma once

#include "../../lookpictures.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "merge/hdr_bracket.h"
#include "test_pictures.h"
#include "tm_params.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace tmop
{

// A masking curve at 1 everywhere, no edge protection.
inline VX_Params params(float radius, float strength = 0.5f, float licomp = 0.0f)
{
    VX_Params p = tmBaseParams();
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = licomp;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    VX_setKernelSuperquadricTable(int(500.0f * radius), &p);
    return p;
}

inline std::vector<uint16_t> run(const std::string& name, const std::vector<uint16_t>& src, VX_Params p, int w, int h,
                                 uint16_t fill = 0)
{
    std::vector<uint16_t> in = src, out(src.size(), fill);
    const int rc = VX_UI_executeKernel(("VX_calcPixel" + name).c_str(), unsigned(w), unsigned(h), in.data(), out.data(),
                                       6, 0.0f, 1.0f, 6, &p, -1);
    EXPECT_EQ(rc, 0) << name;
    EXPECT_EQ(in, src) << name << ": the source is only read";
    return out;
}

// Damping (0.7) of a mapped grey ce against the grey g it came from, masking 1, not clamped.
inline double dampedRaw(double g, double ce)
{
    const double A = std::clamp(ce, 0.0, 1.0);
    const double a = 1 - 0.7 * A, h = std::pow((0.5 - g) * 2, 6);
    return g * ((1 - a) * (1 - h) + h) + ce * a * (1 - h);
}
inline double damped(double g, double ce) { return std::clamp(dampedRaw(g, ce), 0.0, 1.0); }

// The merged venice bracket through `name` with `p` (luminance weights
// replaced by Rec. 709 ones), written as an 8-bit PNG for review, and the
// luminance histogram of that picture.
struct VeniceStats {
    int q01 = 0, q50 = 0, q99 = 0, used = 0, clipped = 0;
    double pixels = 0;
};
inline VeniceStats veniceHistogram(const std::string& name, VX_Params p)
{
    VeniceStats st;
    hdrbracket::Bracket b;
    EXPECT_TRUE(b.load());
    EXPECT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelFastHDRrgbabsdist", b.data.avgluminance[1], 0, nullptr), 0);
    const int w = b.result.w, h = b.result.h;
    if (w <= 0 || h <= 0)
        return st;
    p.lumr = 0.2126f;
    p.lumg = 0.7152f;
    p.lumb = 0.0722f;
    const std::vector<uint16_t> mapped = run(name, b.result.rgb, p, w, h);

    std::unique_ptr<FIBITMAP, BitmapDeleter> bmp(FreeImage_Allocate(w, h, 24));
    EXPECT_TRUE(bmp);
    if (!bmp)
        return st;
    std::array<int, 256> histogram{};
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bmp.get(), h - 1 - y);
        for (int x = 0; x < w; ++x, line += 3) {
            const uint16_t* c = mapped.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
            line[FI_RGBA_RED] = BYTE(c[0] >> 8);
            line[FI_RGBA_GREEN] = BYTE(c[1] >> 8);
            line[FI_RGBA_BLUE] = BYTE(c[2] >> 8);
            ++histogram[size_t((2126 * line[FI_RGBA_RED] + 7152 * line[FI_RGBA_GREEN] + 722 * line[FI_RGBA_BLUE]) /
                               10000)];
        }
    }
    const CLookPictures pictures;
    const std::string path = pictures.path("venice_" + name + ".png");
    // Written under a private name and renamed: a developer's kept folder may
    // take the same picture from another test process at the same time.
    const std::string part = path + "." + std::to_string(::getpid()) + ".part";
    EXPECT_TRUE(FreeImage_Save(FIF_PNG, bmp.get(), part.c_str()));
    EXPECT_EQ(std::rename(part.c_str(), path.c_str()), 0) << path;
    std::unique_ptr<FIBITMAP, BitmapDeleter> back(FreeImage_Load(FIF_PNG, path.c_str()));
    EXPECT_TRUE(back && FreeImage_GetBPP(back.get()) == 24u) << path;
    st.pixels = double(w) * double(h);
    const auto quantile = [&](double q) {
        double seen = 0;
        for (int i = 0; i < 256; ++i)
            if ((seen += histogram[size_t(i)]) >= q * st.pixels)
                return i;
        return 255;
    };
    for (int count : histogram)
        st.used += count > 0;
    st.q01 = quantile(0.01);
    st.q50 = quantile(0.5);
    st.q99 = quantile(0.99);
    st.clipped = histogram[0] + histogram[255];
    std::printf("venice %s: 1%% %d, 50%% %d, 99%% %d, %d levels, black %d, white %d (%s)\n", name.c_str(), st.q01,
                st.q50, st.q99, st.used, histogram[0], histogram[255], path.c_str());
    return st;
}

// The luminance histogram of the mapped venice bracket spans most of the range.
inline void veniceSpansTheRange(const std::string& name, float radius, float strength, float licomp)
{
    const VeniceStats st = veniceHistogram(name, params(radius, strength, licomp));
    EXPECT_LT(st.q01, 80) << name << ": shadows reach down";
    EXPECT_GT(st.q99, 160) << name << ": highlights reach up";
    EXPECT_GT(st.q99 - st.q01, 100) << name;
    EXPECT_GT(st.used, 150) << name << ": levels in use";
    EXPECT_LT(st.clipped, st.pixels * 0.05) << name << ": clipped pixels";
}

} // namespace tmop

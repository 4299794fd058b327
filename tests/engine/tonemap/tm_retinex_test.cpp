/*
 * Checks the two Retinex kernels from the inside out. The scale and filter coefficient helpers are
 * compared with written-out formulas, and those coefficients then drive a double-precision rebuild
 * of a single-scale picture that the kernel output must match. The remaining tests look at printed
 * timings, progress, thread counts, in-place runs, odd input and a merged photo bracket. Runs of
 * the first kernel print to stdout, so they are wrapped in a capture, and only one capture may be
 * open at a time.
 */
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_settings.h"
#include "merge/hdr_bracket.h"
#include "test_pictures.h"
#include "tm_operator_run.h"
#include "tm_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;

// The masking curve holds 1 at its six points, x = 0 to 1 in steps of 0.2. Unlike tmop::params,
// this builds no kernel table.
VX_Params retinexParams(float size, float strength, float contrast, float opacity = 100.0f)
{
    VX_Params p = tmBaseParams();
    p.p[0][0] = size;
    p.p[1][0] = strength;
    p.p[2][0] = contrast;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][1] = opacity;
    return p;
}

// Returns whichever buffer the kernel wrote. It opens its own stdout capture, so it must not be
// called inside another one.
Pic runRetinex(const char* name, const Pic& src, int w, int h, VX_Params p, bool inPlace = false)
{
    Pic in = src, out(src.size(), 3);
    testing::internal::CaptureStdout();
    EXPECT_EQ(VX_UI_executeKernel(name, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 0.0f, 1.0f, 6, &p, -1),
              0);
    testing::internal::GetCapturedStdout();
    return inPlace ? in : out;
}

TEST(Retinex, ScalesAndCoefficients)
{
    EXPECT_EQ(VX_RX_scaleCount(0.0f), 1);
    EXPECT_EQ(VX_RX_scaleCount(1.0f), 5);
    EXPECT_EQ(VX_RX_scaleCount(NAN), 1);
    // The ceiling of 16 matches the sc array below, which has room for 16 scales.
    EXPECT_EQ(VX_RX_scaleCount(9.0f), 16);
    struct Side {
        int w, smax;
    };
    // The expected values follow a twentieth of the width, 1000 giving 50, but stop at 250 for
    // 9000. The later case with factor 2 doubles 50 to 100.
    for (const Side& s : {Side{399, 20}, Side{400, 20}, Side{1000, 50}, Side{5000, 250}, Side{9000, 250}})
        EXPECT_EQ(VX_RX_largestScale(s.w, 10, 1.0f, false), s.smax) << s.w;
    EXPECT_EQ(VX_RX_largestScale(1000, 10, 2.0f, true), 100);
    float sc[16];
    VX_RX_retinex_scales_distribution(sc, 1, 20);
    EXPECT_FLOAT_EQ(sc[0], 12.0f);
    VX_RX_retinex_scales_distribution(sc, 5, 250);
    // With several scales the spread runs from 0.04 x 125 + 2 = 7 up to 125 + 2 = 127, where 125
    // is half of the largest scale.
    EXPECT_FLOAT_EQ(sc[0], 0.04f * 125.0f + 2.0f);
    EXPECT_FLOAT_EQ(sc[4], 127.0f);

    VX_RX_Coefs c;
    VX_RX_compute_coefs3(&c, 0.4f);
    // These constants fit the polynomials below at q near 0.1148. The square-root formula would
    // give about 0.055 at sigma 0.4, so a sigma this small does not go through it.
    EXPECT_FLOAT_EQ(c.b0, 1.8782136f);
    EXPECT_FLOAT_EQ(c.b3, 0.0006382844f);
    // One sigma for each side of the 2.5 switch: 2 gives q of about 1.153 by the square root, 12
    // gives about 10.88 by the straight line.
    for (float sigma : {2.0f, 12.0f}) {
        VX_RX_compute_coefs3(&c, sigma);
        const double q = sigma >= 2.5f ? 0.98711 * sigma - 0.9633 : 3.97156 - 4.14554 * std::sqrt(1 - 0.26891 * sigma);
        const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q * q + 0.422205 * q * q * q;
        const double b1 = 2.44413 * q + 2.85619 * q * q + 1.26661 * q * q * q;
        const double b2 = -(1.4281 * q * q + 1.26661 * q * q * q), b3 = 0.422205 * q * q * q;
        EXPECT_NEAR(c.b0, b0, 1e-4 * b0) << sigma;
        EXPECT_NEAR(c.b1, b1, 1e-4 * b1) << sigma;
        EXPECT_NEAR(c.b2, b2, 1e-4 * std::fabs(b2)) << sigma;
        EXPECT_NEAR(c.b3, b3, 1e-4 * b3) << sigma;
        // B and the three feedback weights add up to 1, so a constant line passes through the
        // filter unchanged.
        EXPECT_NEAR(c.B, 1 - (b1 + b2 + b3) / b0, 1e-5) << sigma;
    }
}

// Single-scale Retinex of a small picture by hand, in doubles.
TEST(Retinex, SmallPictureAgainstAHandComputedSingleScale)
{
    const int w = 6, h = 5;
    const Pic src = noisePicture(w, h, 17, 30000, 25000);
    const VX_Params p = retinexParams(0.0f, 1.0f, 0.4f); // one scale, strength 1: the Retinex picture itself
    const Pic out = runRetinex("VX_calcPixelRetinex", src, w, h, p);
    VX_RX_Coefs c;
    VX_RX_compute_coefs3(&c, 12.0f); // smax 20: sigma 20 / 2 + 2
    // Recursive smoothing of one line: a forward pass, then a backward pass over its result. The
    // history starts at the first sample, as if the line went on flat beyond its end, and is
    // shifted oldest first so that no value is lost.
    const auto line = [&](std::vector<double> x) {
        const int N = int(x.size());
        std::vector<double> f(N + 3), y(N + 3);
        double m1 = x[0], m2 = x[0], m3 = x[0];
        for (int n = 0; n < N; ++n) {
            f[n] = c.B * x[n] + (c.b1 * m1 + c.b2 * m2 + c.b3 * m3) / c.b0;
            m3 = m2;
            m2 = m1;
            m1 = f[n];
        }
        double p1 = f[N - 1], p2 = p1, p3 = p1;
        for (int n = N - 1; n >= 0; --n) {
            y[n] = c.B * f[n] + (c.b1 * p1 + c.b2 * p2 + c.b3 * p3) / c.b0;
            p3 = p2;
            p2 = p1;
            p1 = y[n];
        }
        y.resize(N);
        return y;
    };
    // Contrast 0.4 gives cvar 1.6, so 15.2 maps to 0, 24.8 to 65535 and the centre 20 to 32767.
    const double cvar = 1 + 1.5 * 0.4, mini = 20 - 3 * cvar, range = (20 + 3 * cvar) - mini;
    int worst = 0;
    for (int ch = 0; ch < 3; ++ch) {
        std::vector<double> plane(size_t(w) * h);
        for (size_t i = 0; i < plane.size(); ++i)
            plane[i] = src[3 * i + ch] / 256.0 + 1;
        for (int y = 0; y < h; ++y) {
            const auto r = line(std::vector<double>(plane.begin() + y * w, plane.begin() + (y + 1) * w));
            std::copy(r.begin(), r.end(), plane.begin() + y * w);
        }
        // Columns are filtered after all rows, on the rows' results, and each is copied out first
        // because the plane is overwritten.
        for (int x = 0; x < w; ++x) {
            std::vector<double> col(h);
            for (int y = 0; y < h; ++y)
                col[y] = plane[size_t(y) * w + x];
            const auto r = line(col);
            for (int y = 0; y < h; ++y)
                plane[size_t(y) * w + x] = r[y];
        }
        for (size_t i = 0; i < plane.size(); ++i) {
            const uint16_t* s = &src[3 * i];
            const double T = std::log(double(s[0]) + s[1] + s[2] + 3);
            const double t = s[ch] + 1.0;
            // One is added per channel, so no logarithm sees 0. In a flat grey of 30000 the plane
            // is 118.19 and v is about 3.753 x 5.537 = 20.78, which lands near 38100.
            const double v = (std::log(128 * t) - T) * (std::log(t) - std::log(plane[i]));
            const double want = std::clamp(std::floor((v - mini) * (65535 / range)), 0.0, 65535.0);
            worst = std::max(worst, int(std::fabs(out[3 * i + ch] - want)));
        }
    }
    EXPECT_LE(worst, 2); // single precision against doubles
}

TEST(Retinex, TimingLinesAndProgress)
{
    const int w = 20, h = 12;
    const Pic src = noisePicture(w, h, 2);
    Pic in = src, out(src.size());
    VX_Params p = retinexParams(0.5f, 0.7f, 0.3f);
    VX_UI_ResetGlobalCalculationProgress();
    testing::internal::CaptureStdout();
    ASSERT_EQ(VX_UI_executeKernel("VX_calcPixelRetinex", w, h, in.data(), out.data(), 6, 0.2f, 0.5f, 6, &p, -1), 0);
    const std::string text = testing::internal::GetCapturedStdout();
    size_t at = 0;
    // The search position moves past each match, so the labels must appear in this order, each
    // followed by its time ending.
    for (const char* label : {"memset: ", "Smooth&Sum: ", "Saturate: ", "Variance: ", "Finalize: ", "FreeMem: "}) {
        const size_t found = text.find(label, at);
        ASSERT_NE(found, std::string::npos) << label << " in " << text;
        const size_t end = text.find(" ms \r\n", found);
        ASSERT_NE(end, std::string::npos) << label;
        at = end;
    }
    // The run started at 0.2 with a share of 0.5, so it ends at 0.7.
    EXPECT_NEAR(VX_UI_GetGlobalCalculationProgress(), 0.7f, 1e-5f);
    // the luminance form prints nothing
    testing::internal::CaptureStdout();
    ASSERT_EQ(VX_UI_executeKernel("VX_calcPixelLumRetinex", w, h, in.data(), out.data(), 6, 0.2f, 0.5f, 6, &p, -1), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Retinex, ThreadsInPlaceStrengthAndBadInput)
{
    const int w = 45, h = 70;
    const Pic src = noisePicture(w, h, 5, 25000, 20000);
    const int threads = VX_UI_GetIdealThreadCount();
    for (const char* name : {"VX_calcPixelRetinex", "VX_calcPixelLumRetinex"}) {
        for (float opacity : {100.0f, 60.0f}) {
            const VX_Params p = retinexParams(1.0f, 0.8f, 0.5f, opacity);
            VX_UI_SetIdealThreadCount(1);
            const Pic one = runRetinex(name, src, w, h, p);
            VX_UI_SetIdealThreadCount(4);
            const Pic four = runRetinex(name, src, w, h, p);
            EXPECT_EQ(one, four) << name;
            EXPECT_EQ(runRetinex(name, src, w, h, p, true), four) << name;
            // Without this, a kernel that merely copied its source would pass the comparisons
            // above.
            EXPECT_NE(four, src) << name;
        }
        // strength 0: the source (reduced mix)
        EXPECT_EQ(runRetinex(name, src, w, h, retinexParams(0.5f, 0.0f, 0.5f)), src) << name;
        // Only the return code, checked in runRetinex, matters here. NaN and out-of-range sliders
        // meet pictures as small as 1 x 1.
        for (float v : {NAN, -2.0f, 7.0f})
            for (int pw : {1, 9})
                for (int ph : {1, 4}) {
                    const Pic tiny = noisePicture(pw, ph, 3);
                    runRetinex(name, tiny, pw, ph, retinexParams(v, v, v));
                }
        VX_Params p = retinexParams(0.5f, 0.5f, 0.5f);
        Pic pic(12);
        EXPECT_EQ(VX_UI_executeKernel(name, 2, 2, nullptr, pic.data(), 6, 0.0f, 1.0f, 6, &p, -1), VX_ZEROPOINTER);
    }
    VX_UI_SetIdealThreadCount(threads);
}

// The merged bracket through both forms, written as PNGs for review.
TEST(Retinex, MergedVeniceBracketKeepsDetailInSkyAndShadows)
{
    for (const char* name : {"Retinex", "LumRetinex"}) {
        // The capture also swallows the statistics line that veniceHistogram prints itself.
        testing::internal::CaptureStdout();
        const tmop::VeniceStats st = tmop::veniceHistogram(name, retinexParams(0.5f, 0.8f, 0.3f));
        testing::internal::GetCapturedStdout();
        EXPECT_LT(st.q01, 90) << name << ": shadows reach down";
        EXPECT_GT(st.q99, 140) << name << ": the sky reaches up";
        EXPECT_GT(st.used, 120) << name << ": levels in use";
    }
}

} // namespace

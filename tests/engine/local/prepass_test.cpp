/*
 * Runs VX_calcPixelCombinedPrePass on small synthetic pictures and compares the results with
 * numbers worked out by hand or with a plain double evaluation. prepassBlock gathers the settings
 * and runPrePass makes the call and checks that the source survives. Thread count and panorama
 * mode are not part of the block; the tests set them around the calls. Tolerances of 1 to 3 steps
 * out of 65535 leave room for rounding.
 */
#include "VX_calccl.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

using Matrix = std::array<float, 9>;

// sRGB (D65) into XYZ and back, as the exposure conversion hands them over.
const Matrix kToXYZ = {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f,
                       0.0721750f, 0.0193339f, 0.1191920f, 0.9503041f};

// Divides the adjugate by the determinant, in double to lose little before the rounding to float.
// m must be invertible: a determinant of 0 would give infinities or NaN.
Matrix inverse(const Matrix& m)
{
    const double a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5], g = m[6], h = m[7], i = m[8];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {float((e * i - f * h) / det), float((c * h - b * i) / det), float((b * f - c * e) / det),
            float((f * g - d * i) / det), float((a * i - c * g) / det), float((c * d - a * f) / det),
            float((d * h - e * g) / det), float((b * g - a * h) / det), float((a * e - b * d) / det)};
}

const Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Slot 0 holds the smoothing s, with a negative value switching it off, slot 1 the dark-area
// strength, slot 2 the white and slots 3 and 4 the matrices applied before and after.
std::unique_ptr<VX_Params> prepassBlock(float s, float g, float wr, float wg, float wb, const Matrix& a = kIdentity,
                                        const Matrix& c = kIdentity)
{
    auto p = hostBlock();
    p->p[0][0] = s;
    p->p[1][0] = g;
    p->p[2][0] = wr, p->p[2][1] = wg, p->p[2][2] = wb;
    for (int k = 0; k < 9; ++k) {
        p->p[3][k] = a[size_t(k)];
        p->p[4][k] = c[size_t(k)];
    }
    return p;
}

Picture runPrePass(const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    // Samples the kernel leaves unwritten keep the 11 and show up when the result is compared.
    Picture in = src, dst(src.size(), 11);
    EXPECT_EQ(VX_calcPixelCombinedPrePass(unsigned(w), unsigned(h), in.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, src);
    return dst;
}

TEST(CombinedPrePass, NeutralSettingsKeepThePicture)
{
    const Picture src = noisePicture(31, 17, 5);
    // No smoothing, no dark step, white (1, 1, 1), a matrix and its inverse.
    auto p = prepassBlock(-1.0f, 0.0f, 1, 1, 1, kToXYZ, inverse(kToXYZ));
    EXPECT_LE(maxDiff(runPrePass(src, 31, 17, p.get()), src), 2);
    // s = 0 reads the neighbourhood and changes nothing; a flat picture stays at any s.
    auto zero = prepassBlock(0.0f, 0.0f, 1, 1, 1);
    EXPECT_LE(maxDiff(runPrePass(src, 31, 17, zero.get()), src), 1);
    const Picture flat = solidPicture(31, 17, 30000, 20000, 10000);
    auto one = prepassBlock(1.0f, 0.0f, 1, 1, 1);
    EXPECT_LE(maxDiff(runPrePass(flat, 31, 17, one.get()), flat), 1);
}

TEST(CombinedPrePass, WhiteBalanceAndClamp)
{
    const Picture flat = solidPicture(5, 4, 10000, 10000, 10000);
    // A white strong in red lowers red. The expected values fit a gain of m minus the white value:
    // 1.99999 - 1.2 = 0.79999, so 10000 becomes 7999.9 and is cut to 7999.
    auto p = prepassBlock(-1.0f, 0.0f, 1.2f, 1.0f, 0.8f);
    const Picture out = runPrePass(flat, 5, 4, p.get());
    // gains just below 0.8, 1 and 1.2: m = 3 x 0.33333 + 1 falls short of 2
    EXPECT_EQ(out[0], 7999);
    EXPECT_EQ(out[1], 9999);
    EXPECT_EQ(out[2], 11999);
    // Red becomes 3 x 30000 = 90000 and is clamped to 65535; blue becomes -30000 and is clamped to
    // 0.
    const Matrix bright = {3, 0, 0, 0, 1, 0, 0, 0, -1};
    auto clamp = prepassBlock(-1.0f, 0.0f, 1, 1, 1, bright);
    const Picture c = runPrePass(solidPicture(3, 3, 30000, 30000, 30000), 3, 3, clamp.get());
    EXPECT_EQ(c[0], 65535);
    EXPECT_EQ(c[1], 29999);
    EXPECT_EQ(c[2], 0);
}

TEST(CombinedPrePass, DarkAreasMixTowardTheirLuminance)
{
    // 0.299 x 10000 + 0.587 x 2000 + 0.114 x 2000 = 4392. Red should end at 2500 + 3294 = 5794 and
    // green at 500 + 3294 = 3794.
    Picture dark = solidPicture(3, 3, 10000, 2000, 2000);
    auto p = prepassBlock(-1.0f, 1.0f, 1, 1, 1);
    const Picture out = runPrePass(dark, 3, 3, p.get());
    // N = 0.067, P^2 = 0.75: each channel is a quarter of itself and three
    // quarters of the luminance 4392 (on the channels' scale).
    EXPECT_NEAR(out[0], 0.25 * 10000 + 0.75 * 4392, 3);
    EXPECT_NEAR(out[1], 0.25 * 2000 + 0.75 * 4392, 3);
    auto half = prepassBlock(-1.0f, 0.5f, 1, 1, 1);
    // Strength 0.5 lies halfway between the source and the full effect, near 7897 for red.
    EXPECT_NEAR(runPrePass(dark, 3, 3, half.get())[0], 0.5 * 10000 + 0.5 * out[0], 3);
    // Pixels from half brightness up are left alone.
    const Picture light = solidPicture(3, 3, 40000, 35000, 33000);
    EXPECT_LE(maxDiff(runPrePass(light, 3, 3, p.get()), light), 1);
}

// The flat-area smoothing against a plain evaluation of its neighbourhood.
TEST(CombinedPrePass, FlatAreaSmoothing)
{
    const int w = 9, h = 5;
    const Picture src = noisePicture(w, h, 3, 20000, 600);
    for (int pano = 0; pano < 2; ++pano) {
        const PanoramaMode mode(pano);
        auto p = prepassBlock(0.7f, 0.0f, 1, 1, 1);
        const Picture out = runPrePass(src, w, h, p.get());
        // For s = 0.7, u is about 0.915 and k about 8.6, so the smoothing weight reaches 0 once
        // the luminance spread of the neighbourhood is about 7620.
        const double s = 0.7, u = std::pow(s, 0.25), k = 1 + (1 - std::pow(s, 4)) * 10;
        const auto Y = [&](const uint16_t* c) {
            return int((c[0] * int64_t(16383.0f * p->lumr) + c[1] * int64_t(16383.0f * p->lumg) +
                        c[2] * int64_t(16383.0f * p->lumb)) >>
                       14);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int mx = 0, mn = 65535, n = 0;
                double sum = 0;
                for (int yn = std::max(0, y - 1); yn <= std::min(h - 1, y + 1); ++yn)
                    for (int xn = x - 1; xn <= x + 1; ++xn) {
                        // Without panorama a corner pixel averages 4 samples. In panorama mode
                        // column -1 wraps to 8 and the corner averages 6; rows are cut off in both
                        // modes.
                        if (!pano && (xn < 0 || xn >= w))
                            continue;
                        const int v = Y(&src[(size_t(yn) * w + (xn + w) % w) * 3]);
                        mx = std::max(mx, v), mn = std::min(mn, v), sum += v, ++n;
                    }
                const uint16_t* c = &src[(size_t(y) * w + x) * 3];
                const double N = (0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 65535.0;
                const double wt = 1 - std::min((mx - mn) / 65535.0 * k, 1.0);
                // Ratio of the neighbourhood's mean luminance to the pixel's own; the 0.001 keeps
                // a black pixel from dividing by 0.
                const double q = sum / n / 65535.0 / (std::trunc(N * 65535.0) / 65535.0 + 0.001);
                for (int ch = 0; ch < 3; ++ch) {
                    const double X = c[ch];
                    // The same q scales the three channels, so smoothing changes brightness and
                    // not colour. The 0.99999 is the white gain that falls just short of 1.
                    const double want = ((X * (1 - wt) + X * q * wt) * u + (1 - u) * X) * 0.99999;
                    ASSERT_NEAR(out[(size_t(y) * w + x) * 3 + ch], want, 2.0) << x << ", " << y << " panorama " << pano;
                }
            }
    }
}

TEST(CombinedPrePass, InPlaceThreadsAndBadInput)
{
    const int w = 80, h = 200;
    const Picture src = noisePicture(w, h, 7, 20000, 3000);
    auto p = prepassBlock(0.9f, 0.4f, 1.1f, 1.0f, 0.9f, kToXYZ, inverse(kToXYZ));
    const int threads = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(1);
    const Picture one = runPrePass(src, w, h, p.get());
    VX_UI_SetIdealThreadCount(4);
    // Neighbours are read while the same buffer is written, so equality with the single-threaded
    // run shows that no pixel sees an already changed neighbour.
    Picture inPlace = src;
    {
        const AsEntryPoint entry;
        EXPECT_EQ(VX_calcPixelCombinedPrePass(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
    }
    VX_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(inPlace, one);

    const AsEntryPoint entry;
    Picture pic = noisePicture(4, 4, 1), dst(pic.size(), 2);
    EXPECT_EQ(VX_calcPixelCombinedPrePass(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
    // The buffers hold 16 pixels, so the call has to give up before it touches them.
    EXPECT_EQ(VX_calcPixelCombinedPrePass(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(dst, Picture(pic.size(), 2));
    for (auto [pw, ph] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}})
        for (int pano = 0; pano < 2; ++pano) {
            const PanoramaMode mode(pano);
            Picture small = noisePicture(pw, ph, 3), out(small.size());
            EXPECT_EQ(VX_calcPixelCombinedPrePass(pw, ph, small.data(), out.data(), 6, 6, p.get()), 0);
        }
    // Here the return value alone counts; the picture that comes out is not compared.
    auto bad = prepassBlock(INFINITY, NAN, NAN, 1, -1, kIdentity, kIdentity);
    EXPECT_EQ(VX_calcPixelCombinedPrePass(4, 4, pic.data(), dst.data(), 6, 6, bad.get()), 0);
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelCombinedPrePass", 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
        VX_SUCCESS);
}

} // namespace

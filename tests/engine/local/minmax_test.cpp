/*
 * Checks the min-max de-noise, which scales a pixel by a gain taken from the largest, smallest and
 * summed luminance of its 3 x 3 neighbourhood. The gain function is tested first on single values,
 * then serves as the reference for whole pictures run through the driver. The later tests compare
 * edge modes, thread counts, runs in place and partial opacity, feed bad input, and measure noise
 * and edges on a real picture. Most runs go through one helper that also checks that the source is
 * left alone.
 */
#include "VX_calccl.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

// Row 0 holds the strength, row 1 a flat curve and row 2 the mode and opacity. The default opacity
// of 100 selects the reduced task, and a lower one makes the driver mix with the source.
std::unique_ptr<VX_Params> minmaxBlock(float p0, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = p0;
    flatSpline(*p, 1);
    combo(*p, 2, 0.0f, opacity);
    return p;
}

// Works on a copy of the source, so the comparison after the call shows a driver that writes to
// its input. In-place runs must therefore call the driver directly.
Picture runMinMax(const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture in = src, dst(src.size(), 5);
    EXPECT_EQ(VX_calcPixelDeNoiseMinMax(unsigned(w), unsigned(h), in.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, src);
    return dst;
}

TEST(MinMaxDeNoise, LimiterGain)
{
    const VX_MinMaxLimiter full = VX_MinMaxLimiterOf(0.99f);
    // K sets the edge limit: the range of luminances times K reaches 1 at 1 / 1.394, about 71.7 %
    // of full scale.
    EXPECT_NEAR(full.K, 1.394f, 0.001f);
    EXPECT_NEAR(full.a, 0.99749f, 1e-4f);
    const VX_MinMaxLimiter off = VX_MinMaxLimiterOf(0.0f);
    EXPECT_FLOAT_EQ(off.a, 0.0f);
    // The weight turns a sum of nine luminances into their mean divided by the centre of 1000; the
    // 0.001 keeps the divisor above zero for a black centre.
    const float w1000 = 0.111111f / 1000.001f;
    struct Case {
        int lc, P, Q, sum;
        VX_MinMaxLimiter l;
        float gain;
        const char* what;
    };
    const Case cases[] = {
        {0, 9000, 0, 9000, full, 1.0f, "a black pixel keeps its brightness"},
        {1000, 1000, 1000, 9000, full, 1.0f, "an even neighbourhood too"},
        {1000, 49000, 1000, 60000, full, 1.0f, "range above 71.7 %: an edge"},
        {1000, 1500, 1000, 11000, off, 1.0f, "strength 0"},
        {1000, 1500, 1000, 11000, full, 0.0f, "a narrow range pulls toward the mean"},
    };
    for (const Case& c : cases) {
        // A gain of 0 in the table is a marker for a value worked out here. For the last case R is
        // 500 / 65535 * 1.394 = 0.0106 and the mean is 1.222 times the centre, so the gain comes
        // to about 1.219.
        float want = c.gain;
        if (want == 0.0f) {
            const float R = 500.0f / 65535.0f * full.K;
            want = (1.0f - full.a) + full.a * ((1.0f - R) * 11000.0f * w1000 + R);
        }
        EXPECT_NEAR(VX_calcMinMaxGain(c.lc, c.P, c.Q, c.sum, w1000, c.l), want, 1e-5f) << c.what;
    }
    // The 71.7 % edge: just below it the gain still moves, above it not.
    const int below = int(0.715f * 65535.0f), above = int(0.719f * 65535.0f);
    // The mean of 20000 is 20 times the centre, so even the small pull left just below the limit
    // moves the gain, to about 1.06.
    EXPECT_NE(VX_calcMinMaxGain(1000, 1000 + below, 1000, 9 * 20000, w1000, full), 1.0f);
    EXPECT_FLOAT_EQ(VX_calcMinMaxGain(1000, 1000 + above, 1000, 9 * 20000, w1000, full), 1.0f);
}

TEST(MinMaxDeNoise, NeutralAndEvenPicturesStay)
{
    const Picture noise = noisePicture(33, 21, 4, 20000, 3000);
    auto zero = minmaxBlock(0.0f);
    EXPECT_EQ(runMinMax(noise, 33, 21, zero.get()), noise) << "strength 0";
    const Picture flat = solidPicture(33, 21, 100, 20000, 40000);
    auto strong = minmaxBlock(1.0f);
    EXPECT_EQ(runMinMax(flat, 33, 21, strong.get()), flat) << "an even picture";
    Picture black = noisePicture(33, 21, 4, 20000, 3000);
    // A gain only multiplies, so a black pixel stays black however bright its neighbours are.
    black[0] = black[1] = black[2] = 0;
    EXPECT_EQ(runMinMax(black, 33, 21, strong.get())[0], 0);
}

// The reduced task against the gain computed from plain neighbourhoods.
TEST(MinMaxDeNoise, PixelsFollowTheGain)
{
    const int w = 17, h = 9;
    const Picture src = noisePicture(w, h, 12, 30000, 4000);
    for (int pano = 0; pano < 2; ++pano) {
        const PanoramaMode mode(pano);
        auto p = minmaxBlock(0.6f);
        const Picture out = runMinMax(src, w, h, p.get());
        // The strength enters as its fourth root: 0.6 becomes about 0.88, and 0.99 times that is
        // 0.871. A strength of 1 gives the 0.99 used in the gain test.
        const VX_MinMaxLimiter l = VX_MinMaxLimiterOf(0.99f * std::pow(0.6f, 0.25f));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int lc = lum14(*p, &src[(size_t(y) * w + x) * 3]);
                int P = 0, Q = 65535, sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Rows are clamped in both modes, while columns wrap in panorama mode.
                        // Clamping repeats edge pixels, so the sum always has nine terms; at a
                        // corner without wrapping the centre counts four times. Adding w before
                        // the modulo keeps column -1 from going negative.
                        const int yn = std::clamp(y + dy, 0, h - 1);
                        const int xn = pano ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                        const int ln = lum14(*p, &src[(size_t(yn) * w + xn) * 3]);
                        P = std::max(P, ln), Q = std::min(Q, ln), sum += ln;
                    }
                const float U = VX_calcMinMaxGain(lc, P, Q, sum, 0.111111f / (float(lc) + 0.001f), l);
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * w + x) * 3 + ch;
                    // One gain serves all three channels, which keeps their ratios until a channel
                    // reaches 65535. The tolerance of 1 covers the conversion to integers.
                    ASSERT_NEAR(out[i], std::min(65535.0f, src[i] * U), 1.0f) << x << ", " << y << " pano " << pano;
                }
            }
    }
}

TEST(MinMaxDeNoise, PanoramaWrapsColumnsOnly)
{
    const int w = 12, h = 6;
    Picture src = solidPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y) // a slightly brighter last column
        for (int ch = 0; ch < 3; ++ch)
            src[(size_t(y) * w + w - 1) * 3 + ch] = 22000;
    for (int ch = 0; ch < 3; ++ch) // and a brighter last row, far from row 0
        src[(size_t(h - 1) * w + 5) * 3 + ch] = 22000;
    auto p = minmaxBlock(1.0f);
    const Picture plain = runMinMax(src, w, h, p.get());
    const PanoramaMode mode(1);
    const Picture wrapped = runMinMax(src, w, h, p.get());
    EXPECT_EQ(plain[(2 * w + 0) * 3], 20000);
    // With wrapping, three of the nine neighbours are 22000, so the mean is about 20667 and the
    // pixel is pulled up.
    EXPECT_GT(wrapped[(2 * w + 0) * 3], 20000) << "x = 0 sees the last column";
    // Column 5 lies away from both sides, so a change here could only come from wrapped rows.
    EXPECT_EQ(wrapped[(0 * w + 5) * 3], 20000) << "row 0 does not see the last row";
}

TEST(MinMaxDeNoise, InPlaceThreadsAndFullTask)
{
    const int w = 90, h = 300;
    const Picture src = noisePicture(w, h, 31, 25000, 5000);
    const int threads = VX_UI_GetIdealThreadCount();
    for (float opacity : {100.0f, 70.0f}) {
        auto p = minmaxBlock(0.8f, opacity);
        VX_UI_SetIdealThreadCount(1);
        const Picture one = runMinMax(src, w, h, p.get());
        VX_UI_SetIdealThreadCount(4);
        const Picture four = runMinMax(src, w, h, p.get());
        EXPECT_EQ(one, four);
        Picture inPlace = src;
        {
            const AsEntryPoint entry;
            // Source and destination are the same memory. The result must match the separate run
            // although neighbours above and below are still needed after a row is done.
            EXPECT_EQ(VX_calcPixelDeNoiseMinMax(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
        }
        EXPECT_EQ(inPlace, four);
    }
    VX_UI_SetIdealThreadCount(threads);
    // The full task mixes the reduced result with the source by the opacity.
    auto whole = minmaxBlock(0.8f);
    auto part = minmaxBlock(0.8f, 70.0f);
    const Picture r = runMinMax(src, w, h, whole.get());
    const Picture m = runMinMax(src, w, h, part.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(m[i], 0.7 * r[i] + 0.3 * src[i], 1.5) << i;
}

TEST(MinMaxDeNoise, BadInputAndDispatch)
{
    const AsEntryPoint entry;
    auto p = minmaxBlock(0.5f);
    Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
    EXPECT_EQ(VX_calcPixelDeNoiseMinMax(4, 4, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
    // The size asks for 6 * 2^40 bytes while the buffers hold 16 pixels, so the call has to fail
    // before it touches a picture.
    EXPECT_EQ(VX_calcPixelDeNoiseMinMax(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(dst, Picture(pic.size(), 9));
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}})
        for (int pano = 0; pano < 2; ++pano) {
            const PanoramaMode mode(pano);
            Picture one = noisePicture(w, h, 2), out(one.size());
            EXPECT_EQ(VX_calcPixelDeNoiseMinMax(w, h, one.data(), out.data(), 6, 6, p.get()), 0);
        }
    for (float bad : {NAN, -1.0f}) {
        auto n = minmaxBlock(bad);
        // A NaN or negative strength counts as 0, which returns the source exactly. With a bad
        // mode and opacity as well, a difference of one unit is allowed.
        EXPECT_EQ(runMinMax(pic, 4, 4, n.get()), pic) << bad;
        combo(*n, 2, bad, bad);
        const Picture out = runMinMax(pic, 4, 4, n.get());
        for (size_t i = 0; i < pic.size(); ++i)
            EXPECT_NEAR(out[i], pic[i], 1) << bad;
    }
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelDeNoiseMinMax", 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
        VX_SUCCESS);
}

TEST(MinMaxDeNoise, VeniceSkyAndEdges)
{
    int w = 0, h = 0;
    const Picture clean = loadRadiance("venice.exr", w, h);
    ASSERT_GT(w, 0);
    // The clean picture is kept as the reference: it decides which pixels are flat or edges, and
    // the errors are measured against it.
    const Picture noisy = withNoise(clean, 1500);
    auto p = minmaxBlock(1.0f);
    const Picture out = runMinMax(noisy, w, h, p.get());
    const std::vector<double> lc = luminance(clean), ln = luminance(noisy), lo = luminance(out);
    double roughIn = 0, roughOut = 0, stepIn = 0, stepOut = 0;
    int flat = 0, edges = 0;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const size_t i = size_t(y) * w + x;
            const double gx = lc[i + 2] - lc[i - 2];
            // A pixel is flat if the clean luminance changes by less than 300 over four pixels in
            // both directions. Edges are judged along the row alone.
            if (std::fabs(gx) < 300 && std::fabs(lc[i + 2 * w] - lc[i - 2 * w]) < 300) {
                ++flat;
                roughIn += std::fabs(ln[i] - lc[i]);
                roughOut += std::fabs(lo[i] - lc[i]);
            } else if (std::fabs(gx) > 20000) {
                ++edges;
                stepIn += std::fabs(gx);
                // Measures the output step over the same four columns as the clean one, so the
                // ratio tells how much of the edge survives.
                stepOut += std::fabs(lo[i + 2] - lo[i - 2]);
            }
        }
    ASSERT_GT(flat, 1000);
    ASSERT_GT(edges, 50);
    EXPECT_LT(roughOut, 0.8 * roughIn) << "noise in flat areas";
    EXPECT_GT(stepOut, 0.75 * stepIn) << "strong edges";
}

} // namespace

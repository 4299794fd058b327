// The 3 x 3 de-noise drivers: luminance-weighted average, sub-average and
// iterative de-noise, against hand computations on small pictures.
#include "bilateral_fixture.h"
#include "local/VX_calc_local.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bilateraltest;

namespace
{

// With a flat spline in row 1 and full opacity in row 2, neither changes the average, which is why
// averageRef can leave both out.
std::unique_ptr<VX_Params> averageBlock(float p0)
{
    auto p = localtest::hostBlock();
    p->p[0][0] = p0;
    localtest::flatSpline(*p, 1);
    localtest::combo(*p, 2, 0.0f, 100.0f);
    return p;
}

// Takes two sliders, the amount a in row 0 and the luminance mix b in row 1, and sets no spline or
// layer row.
std::unique_ptr<VX_Params> subBlock(float a, float b)
{
    auto p = localtest::hostBlock();
    p->p[0][0] = a;
    p->p[1][0] = b;
    return p;
}

std::unique_ptr<VX_Params> iterativeBlock(float radius, float I, float L, float opacity = 100.0f)
{
    auto p = block(radius, 50.0f, {I, L}, 3, 4);
    localtest::combo(*p, 4, 0.0f, opacity);
    return p;
}

// Integer luminance. The weights are cut to 4898, 9616 and 1867, which add up to 16381, while the
// shift divides by 16384, so white (65535) yields 65523.
int lum16383(const uint16_t* c)
{
    return int((int64_t(c[0]) * int(0.299f * 16383.0f) + int64_t(c[1]) * int(0.587f * 16383.0f) +
                int64_t(c[2]) * int(0.114f * 16383.0f)) >>
               14);
}

// The average of pixel (x, y) on the 0..1 scale, with a flat curve.
std::array<double, 3> averageRef(const Picture& pic, int w, int h, int x, int y, double p0, bool pano)
{
    const uint16_t* c = px(pic, w, x, y);
    const float inv = 1.52590219e-05f;
    const float cf[3] = {c[0] * inv, c[1] * inv, c[2] * inv};
    // The centre luminance is computed in float and the neighbours' in integers. The two can
    // differ by a few units for equal colours, so J need not be exactly 0 on a flat picture.
    const int E = int((0.299f * cf[0] + 0.587f * cf[1] + 0.114f * cf[2]) * 65535.0f);
    double J = 0, S[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Rows repeat at the border in both modes. Columns wrap in panorama, so with w = 7 the
            // left neighbour of x = 0 is 6.
            const int yn = std::clamp(y + dy, 0, h - 1);
            const int xn = pano ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
            const uint16_t* n = px(pic, w, xn, yn);
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += n[ch];
            // The centre counts in the colour sum but not in J. J is still divided by 9, so it
            // cannot rise above about 8/9 and some of the box mean is always mixed in.
            if (dx || dy)
                J += std::pow(std::abs(E - lum16383(n)) / 65535.0, p0 + 0.005);
        }
    J /= 9;
    std::array<double, 3> out;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = cf[ch] * J + S[ch] / 9 / 65535.0 * (1 - J);
    return out;
}

// The sub-average of pixel (x, y) in 16-bit units.
std::array<double, 3> subAverageRef(const Picture& pic, int w, int h, int x, int y, float a, float b, bool pano)
{
    const uint16_t* c = px(pic, w, x, y);
    std::vector<int> rows, cols;
    // The two modes treat borders in opposite ways: panorama drops rows outside the picture and
    // wraps columns, otherwise rows repeat and columns outside are dropped. A corner gets six
    // samples either way.
    if (pano) {
        for (int yy = y - 1; yy <= y + 1; ++yy)
            if (yy >= 0 && yy < h)
                rows.push_back(yy);
        cols = {(x - 1 + w) % w, x, (x + 1) % w};
    } else {
        rows = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        for (int xx = x - 1; xx <= x + 1; ++xx)
            if (xx >= 0 && xx < w)
                cols.push_back(xx);
    }
    const int n = int(rows.size() * cols.size());
    int64_t S[3] = {0, 0, 0};
    for (int r : rows)
        for (int k : cols)
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += px(pic, w, k, r)[ch];
    const int64_t wr = int(0.299f * 16383.0f), wg = int(0.587f * 16383.0f), wb = int(0.114f * 16383.0f);
    // b as a 14-bit fraction: 0.3 becomes 4915, and 1.0 becomes 16384, which removes the centre's
    // own luminance from the mix.
    const int64_t mw = int(b * 16384.0f);
    const int64_t lc = (wr * c[0] + wg * c[1] + wb * c[2]) >> 14;
    const int64_t lm = ((wr * S[0] + wg * S[1] + wb * S[2]) / n) >> 14;
    const int64_t mixed = (mw * lm + (16384 - mw) * lc) >> 14;
    const double K = std::abs(double(lc - mixed / n)) / n / 65535.0;
    std::array<double, 3> out;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = c[ch] + a * b * (1 - K) * (double(S[ch]) / n - c[ch]);
    return out;
}

} // namespace

TEST(BilateralAverage, PixelsByHand)
{
    const int w = 7, h = 5;
    const Picture src = noisePicture(w, h, 23, 30000, 9000);
    for (float p0 : {0.0f, 0.5f, 1.0f})
        for (bool pano : {false, true})
            for (bool full : {false, true}) {
                // The driver takes the mode from the engine's setting and the reference takes it
                // as an argument, so both must come from the same flag.
                const PanoramaMode mode(pano);
                auto p = averageBlock(p0);
                // Both values of geometry_needed are held to the same reference.
                p->geometry_needed = full ? 1 : 0;
                const Picture out = run(VX_calcPixelDeNoiseAverage, src, w, h, p.get());
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const auto want = averageRef(src, w, h, x, y, p0, pano);
                        for (int ch = 0; ch < 3; ++ch)
                            ASSERT_NEAR(px(out, w, x, y)[ch], 65535 * want[ch], 2.0)
                                << x << ", " << y << " p0 " << p0 << " pano " << pano << " full " << full;
                    }
            }
}

TEST(BilateralAverage, FlatStaysAndStrengthZeroKeepsMostOfThePixel)
{
    // On one colour the box mean equals the pixel, so the strength must not matter beyond one unit
    // of rounding.
    const Picture flat = solidPicture(9, 6, 12000, 50000, 257);
    for (float p0 : {0.0f, 0.4f, 1.0f}) {
        auto p = averageBlock(p0);
        EXPECT_LE(localtest::maxDiff(run(VX_calcPixelDeNoiseAverage, flat, 9, 6, p.get()), flat), 1) << p0;
    }
    // A bright pixel among dark ones: every neighbour differs, J is near 8/9 x 0.95.
    Picture dot = grey(3, 3, 10000);
    px(dot, 3, 1, 1)[0] = px(dot, 3, 1, 1)[1] = px(dot, 3, 1, 1)[2] = 40000;
    auto p = averageBlock(0.0f);
    const Picture out = run(VX_calcPixelDeNoiseAverage, dot, 3, 3, p.get());
    // J is about 0.885 and the box mean 13333, so the result lies near 40000 * 0.885 + 13333 *
    // 0.115, about 36900; the bound of 33600 leaves some room.
    EXPECT_GT(px(out, 3, 1, 1)[0], 0.84 * 40000);
    EXPECT_LT(px(out, 3, 1, 1)[0], 40000);
}

TEST(BilateralSubAverage, AmountZeroIsExactAndCornersByHand)
{
    const int w = 4, h = 3;
    const Picture src = noisePicture(w, h, 41, 30000, 15000);
    for (bool pano : {false, true}) {
        const PanoramaMode mode(pano);
        for (bool full : {false, true}) {
            auto zero = subBlock(0.0f, 0.7f);
            zero->geometry_needed = full ? 1 : 0;
            // Compared exactly, without a tolerance: at amount 0 no rounding may creep in, even
            // with b at 0.7.
            EXPECT_EQ(run(VX_calcPixelSubDeNoiseAverage, src, w, h, zero.get()), src) << "amount 0, pano " << pano;
        }
        for (auto [a, b] : {std::pair{1.0f, 1.0f}, std::pair{0.6f, 0.3f}, std::pair{1.0f, 0.0f}}) {
            auto p = subBlock(a, b);
            const Picture out = run(VX_calcPixelSubDeNoiseAverage, src, w, h, p.get());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto want = subAverageRef(src, w, h, x, y, a, b, pano);
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_NEAR(px(out, w, x, y)[ch], want[ch], 1.0)
                            << x << ", " << y << " a " << a << " b " << b << " pano " << pano;
                }
        }
    }
    // The corner (0, 0) outside panorama: two columns, the edge row twice: the mean of six.
    Picture corner = grey(3, 3, 0);
    // Red values only. The corner's window holds 600, 1200, 1800 and 2400; a 9000 in the sum would
    // show a wrong window.
    const uint16_t v[9] = {600, 1200, 9000, 1800, 2400, 9000, 9000, 9000, 9000};
    for (int i = 0; i < 9; ++i)
        corner[3 * i] = v[i];
    auto p = subBlock(1.0f, 1.0f);
    const Picture out = run(VX_calcPixelSubDeNoiseAverage, corner, 3, 3, p.get());
    // lc = 0.299 x 600 and the box luminance sit far below 65535: K ~ 0, the box mean (600 + 1200) x 2 + 1800 + 2400.
    EXPECT_NEAR(out[0], (2 * (600 + 1200) + 1800 + 2400) / 6.0, 3.0);
}

TEST(BilateralIterative, IterationsAndStrengths)
{
    struct Case {
        float I;
        int n;
    };
    // The counts agree with ten times the slider, rounded up and kept within 1 to 10: 0.12 gives 2
    // and 7.0 gives 10. NaN ends at 1.
    for (const Case c : {Case{0.0f, 1}, Case{1.0f, 10}, Case{0.5f, 5}, Case{0.12f, 2}, Case{NAN, 1}, Case{7.0f, 10}})
        EXPECT_EQ(VX_DeNoiseIterativeCount(c.I), c.n) << c.I;
    EXPECT_FLOAT_EQ(VX_DeNoiseIterativeStrength(1.0f, 0, 1), 0.99f);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(VX_DeNoiseIterativeStrength(0.5f, i, 10), 0.495 * (1 - i / 10.0), 1e-6) << i;
}

// One iteration at L = 1 is the variance pass (exponent control 1) followed by
// the min-max de-noise at full strength; opacity 0 gives the source back.
TEST(BilateralIterative, OneIterationIsVarianceThenMinMax)
{
    const int w = 40, h = 30;
    const Picture src = noisePicture(w, h, 51, 30000, 5000);
    auto p = iterativeBlock(0.06f, 0.0f, 1.0f);
    const Picture out = run(VX_calcPixelDeNoiseIterative, src, w, h, p.get());

    // Same radius slider as the iterative block; the two passes are rebuilt here from the separate
    // drivers.
    auto v = block(0.06f, 50.0f, {1.0f}, 2, 3);
    const Picture smoothed = run(VX_calcPixelDeNoiseVariance, src, w, h, v.get());
    auto m = localtest::hostBlock();
    m->p[0][0] = 1.0f;
    localtest::flatSpline(*m, 1);
    localtest::combo(*m, 2, 0.0f, 100.0f);
    // Reads the smoothed picture, not src: the order of the two passes is part of what is checked.
    const Picture limited = run(VX_calcPixelDeNoiseMinMax, smoothed, w, h, m.get());
    EXPECT_LE(localtest::maxDiff(out, limited), 1);

    // Several iterations at a real strength, so it is the opacity of 0 alone that brings the
    // source back.
    auto none = iterativeBlock(0.06f, 0.7f, 0.6f, 0.0f);
    EXPECT_LE(localtest::maxDiff(run(VX_calcPixelDeNoiseIterative, src, w, h, none.get()), src), 1);
}

TEST(BilateralAverageFamily, ThreadsAndInPlace)
{
    const int w = 50, h = 260;
    const Picture src = noisePicture(w, h, 61, 30000, 8000);
    auto a = averageBlock(0.5f);
    auto s = subBlock(0.8f, 0.6f);
    auto it = iterativeBlock(0.08f, 0.4f, 0.7f, 70.0f);
    // The pairs hold plain pointers; a, s and it own the blocks and must outlive the loop.
    for (auto [d, p] : {std::pair{Driver(VX_calcPixelDeNoiseAverage), a.get()},
                        std::pair{Driver(VX_calcPixelSubDeNoiseAverage), s.get()},
                        std::pair{Driver(VX_calcPixelDeNoiseIterative), it.get()}}) {
        const auto runs = runThreads(d, src, w, h, p, {1, 4});
        EXPECT_EQ(runs[0], runs[1]);
        // The source buffer is also the destination here, so a driver that read neighbours it had
        // already written would give another picture.
        EXPECT_EQ(run(d, src, w, h, p, true), runs[0]) << "in place";
    }
}

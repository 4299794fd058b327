/*
 * Checks the 3 x 3 median filter and the multi-pass gap-fill filter against slow reference
 * versions written out in plain loops. A test builds a parameter block, runs the driver on a
 * synthetic picture and compares the result with the reference, with a blend worked out in double
 * precision or with hand-computed values. The reference passes write to a fresh picture, so a
 * pixel never sees an already filtered neighbour, and several gap-fill passes are modelled by
 * feeding one result into the next. Thread count, panorama and progress hook are state outside the
 * parameter block, so the tests set them through scoped objects that must stay alive during the
 * run.
 */
#include "median_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace localtest;
using namespace mediantest;

namespace
{

std::unique_ptr<VX_Params> medianBlock(float d, float mode = 0.0f, float opacity = 100.0f, float curve = 1.0f)
{
    // The slot numbers are the control order this filter reads: strength in 0, the curve in 1, and
    // layer mode with opacity in 2. The gap-fill block has two more sliders, so its curve and
    // combo sit at 3 and 4.
    auto p = hostBlock();
    p->p[0][0] = d;
    flatSpline(*p, 1, curve);
    combo(*p, 2, mode, opacity);
    return p;
}

std::unique_ptr<VX_Params> gapBlock(float T, float P, float M, float opacity = 100.0f, float curve = 1.0f)
{
    auto p = hostBlock();
    p->p[0][0] = T;
    p->p[1][0] = P;
    p->p[2][0] = M;
    flatSpline(*p, 3, curve);
    combo(*p, 4, 0.0f, opacity);
    return p;
}

Picture plainMedian(const Picture& s, int w, int h, bool pano)
{
    Picture out(s.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                out[at(w, x, y, ch)] = uint16_t(medianOf(nine(s, w, h, x, y, ch, pano)));
    return out;
}

// One gap-fill pass with a curve of 1, computed from the plain definition.
Picture gapPass(const Picture& s, int w, int h, float T, float M, bool pano)
{
    // Built once and shared by the calls, since lum14 only needs a host block to work from and no
    // slider is set in it.
    static const auto block = hostBlock();
    Picture out(s.size());
    // The lower limit is a quarter of T but at most 0.02: T = 0.5 gives 0.02, T = 0.04 gives 0.01.
    // With T = 0 no spread can be below T, so nothing is filled.
    const float lo = std::min(0.25f * T, 0.02f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* C = &s[at(w, x, y)];
            const float c[3] = {C[0] * kInv, C[1] * kInv, C[2] * kInv};
            // The centre luminance is truncated from the full 16-bit channels while the neighbours
            // go through lum14, so even a uniform neighbourhood can show a small spread.
            const int lc = int(65535.0f * (0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2]));
            int spread = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yn = std::clamp(y + dy, 0, h - 1);
                    const int xn = pano ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                    spread = std::max(spread, std::abs(lum14(*block, &s[at(w, xn, yn)]) - lc));
                }
            const float S = float(spread) * kInv;
            // The upper comparison is strict: a spread equal to T counts as an edge and stays,
            // while one equal to the lower limit is filled.
            const bool fill = S < T && S >= lo;
            for (int ch = 0; ch < 3; ++ch) {
                float v = c[ch];
                if (fill) {
                    const std::vector<int> n = nine(s, w, h, x, y, ch, pano);
                    int sum = 0;
                    for (int q : n)
                        sum += q;
                    // M weighs the mean and 1 - M the median. Nine values add up to at most 9 x
                    // 65535 = 589815, which fits an int. The tests compare this result exactly
                    // with the driver's, so a regrouping of the float factors can break them by
                    // one step.
                    v = float(sum) * M * kInv * (1.0f / 9.0f) + float(medianOf(n)) * (1.0f - M) * kInv;
                }
                // Pixels that are not filled take the float round trip as well, so a value such as
                // 257 drops to 256 even where the filter changes nothing.
                out[at(w, x, y, ch)] = uint16_t(65535.0f * v);
            }
        }
    return out;
}

} // namespace

TEST(MedianDeNoise, MedianOfNineIsTheFifthValue)
{
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> value(0, 65535), small(0, 3);
    for (int round = 0; round < 20000; ++round) {
        std::vector<int> v(9);
        // Every fourth round draws from 0 to 3 only, so nine values must contain repeats and ties
        // are tested too.
        for (int& q : v) // a few rounds with many equal values
            q = round % 4 == 0 ? small(rng) : value(rng);
        ASSERT_EQ(VX_Median9(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), medianOf(v)) << round;
    }
}

// d = 1 with a flat curve is the plain per-channel 3 x 3 median; panorama
// wraps the columns while the top and bottom rows repeat themselves.
TEST(MedianDeNoise, FullStrengthIsThePlainMedian)
{
    const int w = 13, h = 7;
    const Picture src = noisePicture(w, h, 21);
    for (int pano = 0; pano < 2; ++pano) {
        const PanoramaMode mode(pano);
        auto p = medianBlock(1.0f);
        EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, src, w, h, p.get()), plainMedian(src, w, h, pano))
            << "panorama " << pano;
    }
    // The corner pixel counts itself four times: three of nine dark values around a bright one stay bright.
    Picture corner = solidPicture(3, 3, 1000, 1000, 1000);
    for (int ch = 0; ch < 3; ++ch)
        corner[at(3, 0, 0, ch)] = 60000;
    auto p = medianBlock(1.0f);
    // Sorted, the nine values are five times 1000 and then four times 60000, so the fifth is 1000.
    // This count needs panorama off: with wrapped columns the corner would count only twice.
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, corner, 3, 3, p.get())[at(3, 0, 0)], 1000);
    for (int ch = 0; ch < 3; ++ch)
        corner[at(3, 1, 0, ch)] = 60000;
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, corner, 3, 3, p.get())[at(3, 0, 0, 0)], 60000)
        << "four times the corner and twice its row neighbour make six of nine";
    // An isolated bright pixel disappears.
    Picture spot = solidPicture(9, 9, 2000, 3000, 4000);
    // Only one channel is raised, which also shows that the channels are filtered separately.
    spot[at(9, 4, 4, 1)] = 65535;
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, spot, 9, 9, p.get()), solidPicture(9, 9, 2000, 3000, 4000));
}

TEST(MedianDeNoise, StrengthCurveAndLayerMix)
{
    const int w = 20, h = 11;
    const Picture src = noisePicture(w, h, 8, 30000, 9000);
    auto none = medianBlock(0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, src, w, h, none.get()), src) << "d = 0 keeps the source";
    auto zeroCurve = medianBlock(1.0f, 0.0f, 100.0f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, src, w, h, zeroCurve.get()), src) << "a curve of 0";

    const Picture med = plainMedian(src, w, h, false);
    struct Case {
        // The last case pairs d = 0 with an opacity just under 100: both sides of the layer mix
        // are then the source, which must come back within the tolerance.
        float d, curve, opacity;
    } cases[] = {
        {0.4f, 1.0f, 100.0f}, {1.0f, 0.5f, 100.0f}, {0.4f, 0.5f, 100.0f}, {1.0f, 1.0f, 60.0f}, {0.0f, 1.0f, 99.9f}};
    for (const Case& c : cases) {
        auto p = medianBlock(c.d, 0.0f, c.opacity, c.curve);
        const Picture out = runDriver(VX_calcPixelDeNoiseMedian, src, w, h, p.get());
        const double o = c.opacity / 100.0;
        for (size_t i = 0; i < src.size(); ++i) {
            // The blends are nested: strength first, then curve, then opacity. With d = 0.4 and a
            // curve of 0.5 the median ends up with a share of 0.2 and the source with 0.8. The
            // expected value stays an unrounded double, hence the tolerance of 1.5 against whole
            // 16-bit results.
            const double m = med[i] * c.d + src[i] * (1.0 - c.d);
            const double r = src[i] * (1.0 - c.curve) + m * c.curve;
            ASSERT_NEAR(out[i], r * o + src[i] * (1.0 - o), 1.5)
                << "d " << c.d << " curve " << c.curve << " opacity " << c.opacity << " at " << i;
        }
    }
}

TEST(MedianDeNoise, InPlaceThreadsAndProgress)
{
    const int w = 37, h = 1280;
    const Picture src = noisePicture(w, h, 40, 20000, 8000);
    // Opacity 100 covers the filter alone, 80 adds the mix with the source, which an in-place run
    // must still have at hand when it overwrites the picture.
    for (float opacity : {100.0f, 80.0f}) {
        auto p = medianBlock(0.7f, 0.0f, opacity);
        Picture one, four;
        {
            const ThreadCount threads(1);
            const ProgressLog progress;
            one = runDriver(VX_calcPixelDeNoiseMedian, src, w, h, p.get());
            // 20 blocks of 64 rows: reports after blocks 0, 8 and 16.
            const std::vector<float> want = {64.0f / h, 576.0f / h, 1088.0f / h};
            // An assertion that ends the test here, because the loop below indexes the log by the
            // expected size. The expected fractions are 0.05, 0.45 and 0.85.
            ASSERT_EQ(ProgressLog::log().size(), want.size());
            for (size_t i = 0; i < want.size(); ++i)
                EXPECT_NEAR(ProgressLog::log()[i], want[i], 1e-5f);
        }
        {
            const ThreadCount threads(4);
            four = runDriver(VX_calcPixelDeNoiseMedian, src, w, h, p.get());
        }
        EXPECT_EQ(one, four);
        EXPECT_EQ(runInPlace(VX_calcPixelDeNoiseMedian, src, w, h, p.get()), four);
    }
}

TEST(MedianDeNoise, BadInputAndDispatch)
{
    auto p = medianBlock(0.5f);
    checkBadInputAndDispatch(VX_calcPixelDeNoiseMedian, "VX_calcPixelDeNoiseMedian", p.get());
    const Picture pic = noisePicture(6, 5, 3);
    for (float bad : {NAN, -3.0f, 7.0f}) {
        auto n = medianBlock(bad);
        const Picture out = runDriver(VX_calcPixelDeNoiseMedian, pic, 6, 5, n.get());
        // NaN is handled before std::clamp, whose comparisons are false for NaN and would hand it
        // back unchanged. The sliders NaN and -3 are expected to act as 0, and 7 as 1.
        auto held = medianBlock(std::isnan(bad) ? 0.0f : std::clamp(bad, 0.0f, 1.0f));
        EXPECT_EQ(out, runDriver(VX_calcPixelDeNoiseMedian, pic, 6, 5, held.get())) << "slider " << bad;
    }
    auto nanCombo = medianBlock(1.0f, NAN, NAN);
    // NaN as mode and opacity must act like mode 0 at full opacity, as the plain median is
    // expected without any mix.
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseMedian, pic, 6, 5, nanCombo.get()), plainMedian(pic, 6, 5, false));
    const AsEntryPoint entry;
    Picture a = pic, b = pic;
    // One extra letter after a valid name must not find the kernel, so a match on the prefix would
    // fail here.
    EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelDeNoiseMedianX", 6, 5, a.data(), b.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
              VX_NOKERNEL);
}

// Hand cases on an even grey with a raised centre: a spread below 0.02 stays,
// above it the pixel is filled with the median (M = 0) or the mean (M = 1).
TEST(GapFillDeNoise, SpreadBandAndMeanShare)
{
    // A raise of 3000 is a spread of about 0.046 and one of 1000 about 0.015. With T = 1 the lower
    // limit is 0.02, so the first is filled and the second stays; with T = 0.04 the first lies
    // above T and stays. The mean of eight times 30000 and one 33000 is 30333, the median 30000.
    const int base = 30000;
    struct Case {
        float T, M;
        int raise;
        int centre; // expected before the float round trip
        const char* what;
    } cases[] = {
        {0.0f, 0.0f, 3000, base + 3000, "T = 0 fills nothing"},
        {1.0f, 0.0f, 1000, base + 1000, "an almost even neighbourhood stays"},
        {1.0f, 0.0f, 3000, base, "M = 0: the median"},
        {1.0f, 1.0f, 3000, base + 3000 / 9, "M = 1: the mean"},
        {0.04f, 0.0f, 3000, base + 3000, "a spread at or above T is an edge"},
    };
    for (const Case& c : cases) {
        Picture src = solidPicture(3, 3, base, base, base);
        for (int ch = 0; ch < 3; ++ch)
            src[at(3, 1, 1, ch)] = uint16_t(base + c.raise);
        auto p = gapBlock(c.T, 0.0f, c.M);
        const Picture out = runDriver(VX_calcPixelDeNoiseGapfill, src, 3, 3, p.get());
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[at(3, 1, 1, ch)], roundTrip(c.centre), 1) << c.what;
        // The surrounding pixels have the raised centre in their own neighbourhoods, so the whole
        // picture is compared, not just the centre.
        EXPECT_EQ(out, gapPass(src, 3, 3, c.T, c.M, false)) << c.what;
    }
}

// One and two passes against the plain definition: the second pass runs at half
// the threshold and mean share and reads the first pass's output; the odd count
// ends in the shared scratch buffer, the even one in the private buffer.
TEST(GapFillDeNoise, PassesFollowThePlainDefinition)
{
    const int w = 24, h = 15;
    const Picture src = noisePicture(w, h, 9, 30000, 1500);
    for (int pano = 0; pano < 2; ++pano) {
        const PanoramaMode mode(pano);
        auto one = gapBlock(0.5f, 0.0f, 0.3f);
        EXPECT_EQ(runDriver(VX_calcPixelDeNoiseGapfill, src, w, h, one.get()), gapPass(src, w, h, 0.5f, 0.3f, pano));
        // P = 0.15 selects two passes, where P = 0 still runs one.
        auto two = gapBlock(0.5f, 0.15f, 0.3f);
        const Picture first = gapPass(src, w, h, 0.5f, 0.3f, pano);
        EXPECT_EQ(runDriver(VX_calcPixelDeNoiseGapfill, src, w, h, two.get()),
                  gapPass(first, w, h, 0.25f, 0.15f, pano));
    }
    // Ten passes at P = 1, one progress report after each.
    const ProgressLog progress;
    auto ten = gapBlock(0.5f, 1.0f, 0.3f);
    const Picture out = runDriver(VX_calcPixelDeNoiseGapfill, src, w, h, ten.get());
    ASSERT_EQ(ProgressLog::log().size(), 10u);
    EXPECT_FLOAT_EQ(ProgressLog::log()[0], 0.1f);
    EXPECT_FLOAT_EQ(ProgressLog::log()[9], 1.0f);
    Picture want = src;
    // Pass j runs at (10 - j) / 10 of T and M, from 0.5 and 0.3 down to 0.05 and 0.03. Only in the
    // last pass does a quarter of T, 0.0125, replace 0.02 as the lower limit. Each pass reads the
    // previous result, already truncated to 16 bits.
    for (int j = 0; j < 10; ++j)
        want = gapPass(want, w, h, 0.5f * float(10 - j) / 10.0f, float(10 - j) * 0.3f / 10.0f, false);
    EXPECT_EQ(out, want);
}

TEST(GapFillDeNoise, LayerPassInPlaceAndThreads)
{
    const int w = 30, h = 400;
    const Picture src = noisePicture(w, h, 19, 25000, 1200);
    auto plain = gapBlock(0.6f, 0.15f, 0.5f);
    const Picture filled = runDriver(VX_calcPixelDeNoiseGapfill, src, w, h, plain.get());
    auto half = gapBlock(0.6f, 0.15f, 0.5f, 50.0f);
    const Picture mixed = runDriver(VX_calcPixelDeNoiseGapfill, src, w, h, half.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], 0.5 * filled[i] + 0.5 * src[i], 1.5) << i;
    // The half-opacity block needs the original source after both passes, so its in-place run
    // fails if a pass overwrites the picture too early.
    for (auto* p : {plain.get(), half.get()})
        checkThreadsAndInPlace(VX_calcPixelDeNoiseGapfill, src, w, h, p);
}

TEST(GapFillDeNoise, BadInputAndDispatch)
{
    auto p = gapBlock(0.5f, 0.3f, 0.5f);
    checkBadInputAndDispatch(VX_calcPixelDeNoiseGapfill, "VX_calcPixelDeNoiseGapfill", p.get());
    const Picture pic = noisePicture(6, 5, 3, 30000, 2000);
    for (float bad : {NAN, -3.0f}) {
        // The bad value goes into the opacity too, but with T held to 0 the filled layer matches
        // the source within one step, so the mix cannot move the picture either.
        auto n = gapBlock(bad, bad, bad, bad);
        const Picture out = runDriver(VX_calcPixelDeNoiseGapfill, pic, 6, 5, n.get());
        for (size_t i = 0; i < pic.size(); ++i)
            ASSERT_NEAR(out[i], pic[i], 1) << "T = 0 fills nothing, slider " << bad;
    }
    // A pass count derived from 1.0e30 does not fit an int, and converting it is undefined in C++,
    // so the limit has to apply before the conversion. The number of progress reports stands for
    // the number of passes.
    auto huge = gapBlock(9.0f, 1.0e30f, 9.0f);
    const ProgressLog progress;
    runDriver(VX_calcPixelDeNoiseGapfill, pic, 6, 5, huge.get());
    EXPECT_EQ(ProgressLog::log().size(), 10u) << "the pass control is held to ten passes";
}

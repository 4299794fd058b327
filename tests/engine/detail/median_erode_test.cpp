/*
 * Checks the erode and dilate filters, which pull a pixel towards the weighted mean of its darker
 * or brighter neighbours, against a plain-loop reference and hand-worked cases. Most tests run
 * over a small table holding both drivers, whose direction flag also picks the comparison in the
 * reference. Several iterations are modelled by feeding each 16-bit result into the next, as
 * rounding between iterations is part of the expected result. Other cases cover mixing, threads,
 * in-place runs, progress reports and out-of-range controls.
 */
#include "median_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;
using namespace mediantest;

namespace
{

std::unique_ptr<VX_Params> morphBlock(float iterations, float sharpness, float opacity = 100.0f, float curve = 1.0f)
{
    // The curve and the combo follow the two sliders, in slots 2 and 3. The iterations argument is
    // the slider value, not a count: 0 gives one iteration and 1 gives ten.
    auto p = hostBlock();
    p->p[0][0] = iterations;
    p->p[1][0] = sharpness;
    flatSpline(*p, 2, curve);
    combo(*p, 3, 0.0f, opacity);
    return p;
}

// One iteration from the plain definition: positions outside the picture are
// left out (panorama: columns wrap); the centre is tested like the others.
// C (1 - T) + T x (weighted mean) is formed as C + T x (weighted mean of the
// differences to C), so that float rounding cannot move an even neighbourhood.
Picture plainIteration(const Picture& s, int w, int h, const VX_Params& p, bool dilate, float t, float curve, bool pano)
{
    // Sharpness steepens the falloff: t = 0 gives d = 0.5 and weights of about 0.61 beside and
    // 0.37 diagonal to the centre, t = 1 gives d = 1.48 and about 0.23 and 0.05.
    const float d = (2.0f * 0.98f * t + 1.0f) * 0.5f;
    Picture out(s.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = &s[at(w, x, y)];
            // Q keeps the truncated full-precision luminance while ln below comes from lum14. The
            // centre can therefore lie below its own Q and take part in erosion.
            const int Q = int(p.lumr * float(c[0]) + p.lumg * float(c[1]) + p.lumb * float(c[2]));
            float W = 0, S[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yn = y + dy;
                    int xn = x + dx;
                    if (yn < 0 || yn >= h)
                        continue;
                    if (pano)
                        xn = (xn + w) % w;
                    else if (xn < 0 || xn >= w)
                        continue;
                    const uint16_t* n = &s[at(w, xn, yn)];
                    const int ln = lum14(p, n);
                    // Neighbours of equal luminance are skipped in both directions.
                    if (dilate ? ln <= Q : ln >= Q)
                        continue;
                    // The factor kInv is common to W and S and cancels in S / W, apart from
                    // rounding.
                    const float wt = std::exp(-float(dx * dx + dy * dy) * d) * kInv;
                    W += wt;
                    // A qualifying centre adds nothing here, its difference being 0, but its
                    // weight of exp(0) in W still holds the result back towards the old value.
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += wt * (float(n[ch]) - float(c[ch]));
                }
            for (int ch = 0; ch < 3; ++ch)
                out[at(w, x, y, ch)] = W > 0 ? uint16_t(float(c[ch]) + S[ch] * (curve / W)) : c[ch];
        }
    return out;
}

struct Morph {
    // The name must be the one the dispatcher knows, since the bad-input test runs the kernel by
    // it; elsewhere it labels failures.
    Driver driver;
    const char* name;
    bool dilate;
};
const Morph kMorphs[] = {{VX_calcPixelErode, "VX_calcPixelErode", false},
                         {VX_calcPixelDilate, "VX_calcPixelDilate", true}};

} // namespace

TEST(ErodeDilate, IterationCount)
{
    // The slider counts in tenths with a floor of one iteration, so 0, negative values and NaN
    // give 1. The huge value is cut at 1000, not at the ten that a slider of 1 gives.
    const struct {
        float p0;
        int n;
    } cases[] = {{0.0f, 1}, {1.0f, 10}, {0.5f, 5}, {-1.0f, 1}, {-0.05f, 1}, {NAN, 1}, {1.0e30f, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(VX_ErodeIterations(c.p0), c.n) << c.p0;
}

// The centre of an even grey with one darker orthogonal and one darker
// diagonal neighbour, by hand: the centre itself qualifies for erosion too
// (its 14-bit luminance 9998 lies below trunc(10000.0)).
TEST(ErodeDilate, OneIterationByHand)
{
    Picture src = solidPicture(3, 3, 20000, 20000, 20000);
    for (int ch = 0; ch < 3; ++ch) {
        src[at(3, 1, 1, ch)] = 10000;
        src[at(3, 1, 0, ch)] = 5000;
        src[at(3, 0, 0, ch)] = 6000;
    }
    auto p = morphBlock(0.0f, 0.0f);
    const Picture out = runDriver(VX_calcPixelErode, src, 3, 3, p.get());
    // The weights for t = 0, beside and diagonal. Erosion expects (10000 + 3033 + 2207) / 1.974,
    // about 7719; without the centre's own weight of 1 it would be about 5378.
    const double a = std::exp(-0.5), b = std::exp(-1.0);
    const double want = (10000 + a * 5000 + b * 6000) / (1 + a + b);
    EXPECT_NEAR(out[at(3, 1, 1)], want, 1.0);
    // Dilate: the six brighter neighbours, three orthogonal and three diagonal.
    const Picture up = runDriver(VX_calcPixelDilate, src, 3, 3, p.get());
    // The weights cancel because the six neighbours are equal, leaving 20000. The centre is not
    // brighter than itself and has no share.
    const double wantUp = (3 * a * 20000 + 3 * b * 20000) / (3 * a + 3 * b);
    EXPECT_NEAR(up[at(3, 1, 1)], wantUp, 1.0);
}

TEST(ErodeDilate, FollowThePlainDefinition)
{
    const int w = 17, h = 11;
    const Picture src = noisePicture(w, h, 13, 30000, 12000);
    for (const Morph& m : kMorphs)
        for (int pano = 0; pano < 2; ++pano) {
            const PanoramaMode mode(pano);
            struct Case {
                float iterations, t, curve;
                // The count n drives the reference and must match what the slider gives: 0 is one
                // iteration, 1.0 is ten.
                int n;
            } cases[] = {{0.0f, 0.0f, 1.0f, 1}, {0.0f, 1.0f, 0.6f, 1}, {1.0f, 0.5f, 1.0f, 10}};
            for (const Case& c : cases) {
                auto p = morphBlock(c.iterations, c.t, 100.0f, c.curve);
                Picture want = src;
                for (int i = 0; i < c.n; ++i)
                    want = plainIteration(want, w, h, *p, m.dilate, c.t, c.curve, pano);
                const Picture out = runDriver(m.driver, src, w, h, p.get());
                for (size_t i = 0; i < src.size(); ++i)
                    ASSERT_NEAR(out[i], want[i], 1) << m.name << " panorama " << pano << " iterations " << c.n;
            }
        }
}

TEST(ErodeDilate, EvenPicturesCurveZeroAndSpreading)
{
    const Picture flat = solidPicture(9, 7, 12345, 30000, 50000);
    Picture spot = solidPicture(9, 7, 1000, 1000, 1000);
    for (int ch = 0; ch < 3; ++ch)
        spot[at(9, 4, 3, ch)] = 60000;
    for (const Morph& m : kMorphs) {
        auto p = morphBlock(1.0f, 0.3f);
        // Ten iterations must return the picture exactly: where the centre passes the test, the
        // differences are still 0.
        EXPECT_EQ(runDriver(m.driver, flat, 9, 7, p.get()), flat) << m.name;
        auto off = morphBlock(1.0f, 0.3f, 100.0f, 0.0f);
        EXPECT_EQ(runDriver(m.driver, spot, 9, 7, off.get()), spot) << m.name << ": a curve of 0";
        // A slider of 0.2 gives two iterations, and light moves one pixel in each, from column 4
        // to column 2. The temporary block lives until the end of the full expression, so its
        // pointer is valid throughout the run.
        const Picture out = runDriver(m.driver, spot, 9, 7, morphBlock(0.2f, 0.3f).get());
        if (m.dilate)
            EXPECT_GT(out[at(9, 2, 3)], 1000) << "two iterations carry the bright spot two pixels out";
        else
            EXPECT_LT(out[at(9, 4, 3)], 60000) << "erosion darkens the bright spot";
    }
}

TEST(ErodeDilate, MergeInPlaceAndThreads)
{
    const int w = 40, h = 200;
    const Picture src = noisePicture(w, h, 3, 30000, 10000);
    for (const Morph& m : kMorphs) {
        auto plain = morphBlock(0.3f, 0.4f);
        const Picture r = runDriver(m.driver, src, w, h, plain.get());
        auto half = morphBlock(0.3f, 0.4f, 50.0f);
        const Picture mixed = runDriver(m.driver, src, w, h, half.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(mixed[i], 0.5 * r[i] + 0.5 * src[i], 1.5) << m.name << " " << i;
        // The mixed run needs the untouched source after the last iteration, which the in-place
        // check would show to be lost.
        for (auto* p : {plain.get(), half.get()}) {
            SCOPED_TRACE(m.name);
            checkThreadsAndInPlace(m.driver, src, w, h, p);
        }
        // One progress report per iteration.
        const ProgressLog progress;
        // The log is cleared when the ProgressLog above is made, so reports from the earlier runs
        // do not count. Entry 4 is the fifth of ten, hence 0.5.
        runDriver(m.driver, src, w, h, morphBlock(1.0f, 0.4f).get());
        ASSERT_EQ(ProgressLog::log().size(), 10u) << m.name;
        EXPECT_FLOAT_EQ(ProgressLog::log()[4], 0.5f);
    }
}

TEST(ErodeDilate, BadInputAndDispatch)
{
    for (const Morph& m : kMorphs) {
        auto p = morphBlock(0.3f, 0.5f);
        checkBadInputAndDispatch(m.driver, m.name, p.get());
        const Picture one = solidPicture(1, 1, 100, 200, 300);
        // Outside panorama the other eight positions are left out, and the centre alone cannot
        // change itself.
        EXPECT_EQ(runDriver(m.driver, one, 1, 1, p.get()), one) << "a 1 x 1 picture";
        const Picture pic = noisePicture(6, 5, 8);
        for (float bad : {NAN, -5.0f}) {
            // The bad value goes into both sliders, the opacity and the curve at once.
            auto n = morphBlock(bad, bad, bad, bad);
            SCOPED_TRACE(testing::Message() << m.name << " control " << bad);
            definedPicture([&](uint16_t fill) { return runDriver(m.driver, pic, 6, 5, n.get(), fill); });
        }
    }
    // The luminance weights sum above 1: the curve index stays in the table.
    auto heavy = morphBlock(0.0f, 0.5f);
    // White then has a luminance of 1.5 x 65535, about 98302, beyond the 16-bit range. The picture
    // must stay white, as no neighbour differs from the centre.
    heavy->lumr = heavy->lumg = heavy->lumb = 0.5f;
    const Picture white = solidPicture(4, 4, 65535, 65535, 65535);
    EXPECT_EQ(runDriver(VX_calcPixelDilate, white, 4, 4, heavy.get()), white);
}

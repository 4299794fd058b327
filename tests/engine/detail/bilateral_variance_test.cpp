// Variance de-noise and de-noise recovery: sums by hand on small grids, the
// mirrored difference tables, flat pictures, threads, in place and panorama.
#include "bilateral_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

using namespace bilateraltest;
using localtest::lum14;

namespace
{

// Slider p0 becomes the kernel size as 50 x p0, so 0.04 builds lx for radius 2; p1 goes to slider
// row 1, and the flat spline and the plain layer take rows 2 and 3.
std::unique_ptr<VX_Params> varianceBlock(float p0, float p1) { return block(p0, 50.0f, {p1}, 2, 3); }
std::unique_ptr<VX_Params> recoverBlock(float p0, float p1) { return block(p0, 50.0f, {p1}, 2, 3); }

// The variance result of pixel (x, y) in 16-bit units, summed plainly.
void varianceRef(const Picture& pic, int w, int h, const VX_Params& p, int x, int y, int r, double e, bool pano,
                 double out[3])
{
    // Scales squared distance so that 2 r² lands on 65535: with r = 2 the factor is 8191.875, the
    // offset (2, 0) reads entry 32767 and weighs about exp(-0.5), and (2, 2) reads the last entry,
    // exp(-1).
    const float factor = 65535.0f / (float(r) * 2.0f * float(r));
    const int lc = lum14(p, px(pic, w, x, y));
    double T = 0, S = 0, A[3] = {0, 0, 0};
    grid(p, w, h, x, y, r, 1, pano, [&](int xn, int yn, int dx, int dy) {
        const uint16_t* c = px(pic, w, xn, yn);
        // The closer the luminance, the heavier the neighbour: a = 0 weighs 20 times its spatial
        // weight, a near 1 only about 0.95 times. The 0.05 also keeps the division defined for the
        // centre pixel, whose a is 0.
        const double a = mirrored(lum14(p, c) - lc);
        const double wt = spatial(dx, dy, factor) / (a + 0.05);
        T += wt;
        // The exponent must stay above 0. Then a = 0 adds nothing to S, while with e = 0.001 even
        // a = 1/65535 gives about 0.989, so any counted difference is close to a full one.
        S += wt * std::pow(a, e);
        for (int ch = 0; ch < 3; ++ch)
            A[ch] += wt * c[ch];
    });
    // H is the weighted mean of a^e, between 0 and 1. At 0 the pixel becomes the weighted mean
    // colour, at 1 it keeps its own. T cannot be 0, because with step 1 the grid includes the
    // pixel itself.
    const double H = S / T;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = H * px(pic, w, x, y)[ch] + (1 - H) * A[ch] / T;
}

// Forces the full task without changing the result: region shapes "in use" with none defined.
void forceFull(VX_Params& p) { p.geometry_needed = 1; }

} // namespace

TEST(BilateralVariance, SumsAndMixByHandOnSmallGrids)
{
    struct Case {
        int w, h;
        float p0, p1;
        int r;
        bool pano;
    };
    // The small pictures clip the grid on several sides at once: in the 9 x 2 case radius 3
    // reaches beyond both the top and the bottom row from every pixel.
    const Case cases[] = {
        {3, 3, 0.02f, 0.3f, 1, false},
        {7, 5, 0.04f, 0.0f, 2, false},
        {7, 5, 0.04f, 1.0f, 2, true},
        {6, 4, 0.02f, 0.6f, 1, true},
        {9, 2, 0.06f, 0.5f, 3, false},
        // A middle stretch of two whole blocks of pixels summed together and a part block.
        {90, 12, 0.06f, 0.7f, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " r " << c.r << " pano " << c.pano);
        // Lives until the end of the iteration, so both driver runs below see the same panorama
        // setting that varianceRef is given.
        const PanoramaMode mode(c.pano);
        const Picture src = noisePicture(c.w, c.h, 5, 30000, 6000);
        auto p = varianceBlock(c.p0, c.p1);
        // varianceRef takes r from the table but its row widths from lx, which the fixture builds
        // by its own rule. If the driver's radius differed from r, the sums below would compare
        // different grids.
        EXPECT_EQ(VX_BilateralVarianceKernel(p.get()).radius, c.r);
        const Picture reduced = run(VX_calcPixelDeNoiseVariance, src, c.w, c.h, p.get());
        forceFull(*p);
        const Picture full = run(VX_calcPixelDeNoiseVariance, src, c.w, c.h, p.get());
        // Maps slider 0..1 to an exponent of 0.001..1, so slider 0 still has a positive exponent
        // and an equal neighbour still counts as no difference.
        const double e = 0.999 * c.p1 + 0.001;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                double want[3];
                varianceRef(src, c.w, c.h, *p, x, y, c.r, e, c.pano, want);
                for (int ch = 0; ch < 3; ++ch) {
                    // Both runs are held to the same plain sum; the full task is allowed 2 units
                    // of rounding instead of 1.
                    ASSERT_NEAR(px(reduced, c.w, x, y)[ch], want[ch], 1.0) << x << ", " << y;
                    ASSERT_NEAR(px(full, c.w, x, y)[ch], want[ch], 2.0) << x << ", " << y;
                }
            }
    }
}

// A neighbour darker by one luminance step reads the table one step lower
// (the difference 0), a brighter one the step itself: with a small exponent
// a darker ring counts as flat and the pixel takes the mean colour, a
// brighter ring counts as differing and the pixel keeps most of its own.
TEST(BilateralVariance, DarkerNeighbourReadsOneStepLess)
{
    auto p = varianceBlock(0.02f, 0.0f);
    const uint16_t centre[3] = {30000, 30000, 30000};
    const int lc = lum14(*p, centre);
    // Builds a 3 x 3 picture with a grey centre and eight equal neighbours whose luminance is
    // exactly `target`. Red is 10000 above the centre so that mixing shows clearly in channel 0,
    // and green is searched upwards from 0 until the luminance fits.
    const auto ring = [&](int target) {
        Picture pic = grey(3, 3, 30000);
        uint16_t c[3] = {40000, 0, 30000};
        for (int g = 0; g < 65536 && lum14(*p, c) != target; ++g)
            c[1] = uint16_t(g);
        // Catches a search that ran through all green values without a match; the ring would then
        // not be one step from the centre.
        EXPECT_EQ(lum14(*p, c), target);
        for (int i = 0; i < 9; ++i)
            if (i != 4)
                std::memcpy(&pic[3 * i], c, sizeof c);
        return pic;
    };
    const Picture darker = ring(lc - 1), brighter = ring(lc + 1);
    const Picture outDark = run(VX_calcPixelDeNoiseVariance, darker, 3, 3, p.get());
    const Picture outBright = run(VX_calcPixelDeNoiseVariance, brighter, 3, 3, p.get());
    // The ring reads difference 0, so H is 0. Its spatial weights add up to 4 x 0.607 + 4 x 0.368
    // = 3.9 against 1 for the centre, and the mean red is 30000 + 10000 x 3.9 / 4.9, about 37960.
    EXPECT_GT(px(outDark, 3, 1, 1)[0], 37500) << "a darker ring counts as flat: the mean colour";
    // Here the ring reads 1/65535, which the exponent 0.001 lifts to 0.989. H is then about 0.796
    // x 0.989 = 0.787, and red moves by only 0.213 of the way to the mean, to about 31700.
    EXPECT_LT(px(outBright, 3, 1, 1)[0], 32500) << "a brighter ring differs: the pixel keeps most of its colour";
    double want[3];
    varianceRef(darker, 3, 3, *p, 1, 1, 1, 0.001, false, want);
    EXPECT_NEAR(px(outDark, 3, 1, 1)[0], want[0], 1.0);
    varianceRef(brighter, 3, 3, *p, 1, 1, 1, 0.001, false, want);
    EXPECT_NEAR(px(outBright, 3, 1, 1)[0], want[0], 1.0);
}

TEST(BilateralVariance, FlatThreadsInPlaceAndPanorama)
{
    // Radius 15 on a 20 x 9 picture clips the grid at every pixel, so the weights must be
    // normalised by what was really summed for a flat picture to come back exactly.
    auto p = varianceBlock(0.3f, 0.5f);
    for (uint16_t v : {uint16_t(0), uint16_t(257), uint16_t(31000), uint16_t(65535)}) {
        const Picture flat = solidPicture(20, 9, v, uint16_t(v / 2), uint16_t(65535 - v));
        EXPECT_EQ(run(VX_calcPixelDeNoiseVariance, flat, 20, 9, p.get()), flat) << v;
    }
    const int w = 70, h = 150;
    const Picture src = noisePicture(w, h, 9, 28000, 8000);
    // The full case is reached here through a combo value of 60 instead of 100, not through
    // geometry_needed, so the result itself also changes between the two passes.
    for (bool full : {false, true}) {
        auto q = varianceBlock(0.2f, 0.4f);
        if (full)
            localtest::combo(*q, 3, 0.0f, 60.0f);
        const auto runs = runThreads(VX_calcPixelDeNoiseVariance, src, w, h, q.get(), {1, 4});
        EXPECT_EQ(runs[0], runs[1]) << full;
        // Equality in place requires that no pixel is computed from neighbours already overwritten
        // with results.
        EXPECT_EQ(run(VX_calcPixelDeNoiseVariance, src, w, h, q.get(), true), runs[0]) << "in place";
    }
    // Panorama: x = 0 sees the last columns; row 0 never sees the last row.
    Picture edge = grey(16, 8, 20000);
    // Red marks the last column and green the last row, so each channel tells on its own whether
    // the grid wrapped in that direction.
    for (int y = 0; y < 8; ++y)
        px(edge, 16, 15, y)[0] = 26000;
    for (int x = 0; x < 16; ++x)
        px(edge, 16, x, 7)[1] = 26000;
    auto q = varianceBlock(0.04f, 0.0f);
    // Must run before the panorama mode below is switched on, since it is the unwrapped result to
    // compare with.
    const Picture plain = run(VX_calcPixelDeNoiseVariance, edge, 16, 8, q.get());
    const PanoramaMode mode(1);
    const Picture wrapped = run(VX_calcPixelDeNoiseVariance, edge, 16, 8, q.get());
    // With radius 2 the pixel (0, 3) sees columns 0 to 2 and rows 1 to 5, away from both marks;
    // wrapped, it also sees column 15 at dx = -1.
    EXPECT_EQ(px(plain, 16, 0, 3)[0], 20000);
    EXPECT_GT(px(wrapped, 16, 0, 3)[0], 20000) << "columns wrap";
    EXPECT_EQ(px(wrapped, 16, 5, 0)[1], 20000) << "rows do not";
}

TEST(BilateralVariance, RadiusStepAndScaleOfTheDrivers)
{
    struct Case {
        const char* what;
        float p0;
        bool recover;
        int radius, step;
        float factor;
    };
    // Slider times 50 is truncated, then held to 1..500. Recovery also cuts to a multiple of 4:
    // 0.3 gives 15, then 12, and the factor 65535 / (2 x 144). 0.07 gives 3, which falls below 4
    // and becomes radius 1 while the step stays 4.
    const Case cases[] = {
        {"variance slider 0: radius 1", 0.0f, false, 1, 1, 32767.5f},
        {"variance 50 x 0.5", 0.5f, false, 25, 1, 65535.0f / 1250.0f},
        {"variance cut to 500", 1.0e6f, false, 500, 1, 65535.0f / 500000.0f},
        {"recover below 4: radius 1, step 4", 0.07f, true, 1, 4, 32767.5f},
        {"recover cut to a multiple of 4", 0.3f, true, 12, 4, 65535.0f / 288.0f},
        {"recover NaN", NAN, true, 1, 4, 32767.5f},
    };
    for (const Case& c : cases) {
        // Serves recovery too, as both blocks use the same rows and scale.
        auto p = varianceBlock(c.p0, 0.5f);
        const VX_BilateralKernel k =
            c.recover ? VX_BilateralRecoverKernel(p.get()) : VX_BilateralVarianceKernel(p.get());
        EXPECT_EQ(k.radius, c.radius) << c.what;
        EXPECT_EQ(k.step, c.step) << c.what;
        EXPECT_FLOAT_EQ(k.factor, c.factor) << c.what;
    }
}

// Recovery: source = the unfiltered picture, destination = the de-noised one.
Picture runRecover(const Picture& original, const Picture& processed, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    // The destination is an input here as well, so it starts as the processed picture; the
    // fixture's run() would fill it with a constant.
    Picture in = original, out = processed;
    EXPECT_EQ(VX_calcPixelDeNoiseRecover(unsigned(w), unsigned(h), in.data(), out.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, original);
    return out;
}

TEST(BilateralRecover, OneAndFourThreadsAgree)
{
    const int w = 60, h = 200;
    const Picture original = noisePicture(w, h, 31, 30000, 9000);
    const Picture processed = noisePicture(w, h, 32, 28000, 4000);
    // The thread count is a global setting, so it is kept here and put back after the loop.
    const int saved = VX_UI_GetIdealThreadCount();
    for (float opacity : {100.0f, 50.0f}) {
        auto p = recoverBlock(0.2f, 0.7f);
        localtest::combo(*p, 3, 0.0f, opacity);
        VX_UI_SetIdealThreadCount(1);
        const Picture one = runRecover(original, processed, w, h, p.get());
        VX_UI_SetIdealThreadCount(4);
        EXPECT_EQ(runRecover(original, processed, w, h, p.get()), one) << opacity;
    }
    VX_UI_SetIdealThreadCount(saved);
}

TEST(BilateralRecover, EqualOrFlatPicturesStayAndTextureComesBack)
{
    const int w = 24, h = 20;
    const Picture textured = noisePicture(w, h, 21, 30000, 9000);
    auto p = recoverBlock(0.16f, 1.0f); // radius 8, step 4
    // Unfiltered = processed: each pixel is its own luminance ratio; up to the float form.
    const Picture same = runRecover(textured, textured, w, h, p.get());
    // Equal pictures have a luminance ratio of 1, which cancels the correction whatever the local
    // structure is.
    EXPECT_LE(localtest::maxDiff(same, textured), 1);
    // A flat processed picture has no structure: nothing is brought back.
    const Picture flat = grey(w, h, 30000);
    const Picture fromFlat = runRecover(textured, flat, w, h, p.get());
    EXPECT_LE(localtest::maxDiff(fromFlat, flat), 1);
    // Processed picture with structure, unfiltered one brighter: pixels move up, by the amount.
    Picture bright = textured;
    for (auto& v : bright)
        v = uint16_t(std::min(65535, v + 6000));
    const Picture full = runRecover(bright, textured, w, h, p.get());
    // The amount multiplies the structure measure after its clamp, so half the slider should bring
    // back half the change. Pixels that stop at white bend this slightly, hence the 10 % margin on
    // the sums.
    auto half = recoverBlock(0.16f, 0.5f);
    const Picture part = runRecover(bright, textured, w, h, half.get());
    double up = 0, upHalf = 0;
    for (size_t i = 0; i < textured.size(); ++i) {
        up += full[i] - textured[i];
        upHalf += part[i] - textured[i];
    }
    EXPECT_GT(up, 0.0);
    EXPECT_NEAR(upHalf, up / 2, up * 0.1);
}

// The recovered pixel (x, y) by hand, on the 0..1 scale; the processed pixel where the grid is empty.
std::array<double, 3> recoverRef(const Picture& original, const Picture& processed, int w, int h, const VX_Params& p,
                                 int x, int y, int r, double amount)
{
    const auto f3 = [](const uint16_t* c) {
        return std::array<double, 3>{c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0};
    };
    const auto c = f3(px(processed, w, x, y));
    const auto o = f3(px(original, w, x, y));
    const double E = 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
    // Brought to the 16-bit scale of lum14 so that it can be subtracted from the neighbours'
    // luminance.
    const int le = int(65535 * E);
    double ws = 0, ds = 0;
    grid(p, w, h, x, y, r, 4, false, [&](int xn, int yn, int dx, int dy) {
        const double g = spatial(dx, dy, 65535.0f / (float(r) * 2.0f * float(r)));
        ws += g;
        ds += std::abs(le - lum14(p, px(processed, w, xn, yn))) * g;
    });
    // Steps of 4 can jump over every row inside a small radius near the top edge, which would
    // leave 0 / 0 below.
    if (ws <= 0)
        return c;
    // A mean luminance difference of 0.1 gives 0.4, and from 0.25 on the measure saturates at 1;
    // only then does the amount scale it.
    const double Hr = std::clamp(ds / ws / 65535.0 * 4, 0.0, 1.0) * amount;
    const double I = 0.299 * o[0] + 0.587 * o[1] + 0.114 * o[2];
    std::array<double, 3> out;
    // The c² factor makes dark channels change less: c = 0.5, Hr = 0.8 and a ratio of 0.75 give
    // 0.5 - 0.25 x 0.8 x 0.25 = 0.45. No lower clamp is needed, as the ratio is at least 0 and c²
    // Hr at most c.
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = std::min(1.0, c[ch] + c[ch] * c[ch] * Hr * (I / E - 1));
    return out;
}

TEST(BilateralRecover, PixelsByHandAndAnEmptyGridKeepsThePixel)
{
    const int w = 9, h = 9;
    const Picture processed = noisePicture(w, h, 4, 30000, 8000);
    Picture original = processed;
    // Darkening to three quarters makes the ratio about 0.75 at each pixel, so this covers the
    // downward correction, where the test above covers the upward one.
    for (auto& v : original)
        v = uint16_t(v * 3 / 4);
    // Slider 0.1 gives 5, which is cut to 4. Radius 8 on a 9 x 9 picture clips the grid nearly
    // everywhere.
    for (auto [p0, r] : {std::pair{0.0f, 1}, std::pair{0.16f, 8}, std::pair{0.1f, 4}}) {
        auto p = recoverBlock(p0, 0.8f);
        ASSERT_EQ(VX_BilateralRecoverKernel(p.get()).radius, r);
        for (bool full : {false, true}) {
            p->geometry_needed = full ? 1 : 0;
            const Picture out = runRecover(original, processed, w, h, p.get());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto want = recoverRef(original, processed, w, h, *p, x, y, r, 0.8);
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_NEAR(px(out, w, x, y)[ch], 65535 * want[ch], 2.0)
                            << x << ", " << y << " r " << r << " full " << full;
                }
        }
    }
    // Radius 1, step 4: row 0's grid starts at row offset 3, past its end, and keeps the pixel.
    auto p = recoverBlock(0.0f, 1.0f);
    const Picture out = runRecover(original, processed, w, h, p.get());
    for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(px(out, w, x, 0)[ch], px(processed, w, x, 0)[ch], 1) << x;
}

/*
 * Tests the edge-preserving smoothing kernels for the whole image, for separate channels and for a
 * target colour. A block builder fills the parameter slots, run calls the kernel on a copy of the
 * source, and the result is held against refSums, against another kernel or against the source
 * itself. Opacity 100 takes the reduced task and anything lower the full one, so several tests use
 * 99.9 to reach the second path with nearly the same expected picture. Thread count and panorama
 * mode are set around the calls.
 */
#include "VX_calccl.h"
#include "VX_settings.h"
#include "local/VX_calc_local.h"
#include "local/VX_local_frame.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace localtest;

namespace
{

// Slot 2 holds a spline that scales the effect; at 0 the picture stays as it is. hostKernel comes
// last so that it sees the finished block.
std::unique_ptr<VX_Params> imageBlock(float radius, float sharp, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = sharp;
    flatSpline(*p, 2);
    combo(*p, 3, 0.0f, opacity);
    hostKernel(*p);
    return p;
}

// Each channel has its own strength in slots 1 to 3, which moves the opacity to slot 4 instead of
// the image block's slot 3.
std::unique_ptr<VX_Params> channelBlock(float radius, float r, float g, float b, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = r;
    p->p[2][0] = g;
    p->p[3][0] = b;
    combo(*p, 4, 0.0f, opacity);
    hostKernel(*p);
    return p;
}

// Takes the kernel as a function pointer so that the tests can treat the variants alike. The fill
// value 7 exposes samples that were never written.
Picture run(VX_KernelDriver driver, const Picture& src, int w, int h, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture dst(src.size(), 7);
    Picture in = src;
    EXPECT_EQ(driver(unsigned(w), unsigned(h), in.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    EXPECT_EQ(in, src) << "the source is only read";
    return dst;
}

TEST(EdgePreservingSmoothing, FlatColourKeepsItsColour)
{
    const Picture flat = solidPicture(37, 23, 1234, 40000, 65535);
    // Covers both tasks: 100 runs the reduced one, 99.9 the full one. On a flat picture the
    // weighted mean equals the pixel, so neither may move it by more than a rounding step.
    for (float opacity : {100.0f, 99.9f}) {
        SCOPED_TRACE(opacity);
        auto image = imageBlock(0.02f, 0.5f, opacity);
        EXPECT_LE(maxDiff(run(VX_calcPixelImageSmooth, flat, 37, 23, image.get()), flat), 1);
        auto channel = channelBlock(0.02f, 1.0f, 1.0f, 1.0f, opacity);
        EXPECT_LE(maxDiff(run(VX_calcPixelChannelSmooth, flat, 37, 23, channel.get()), flat), 1);
    }
}

// The reduced (split) task against the plain sums, on pictures where the
// middle stretch exists, where it is empty, with a loop step above 1 and in
// panorama mode.
TEST(EdgePreservingSmoothing, ReducedTaskMatchesThePlainSums)
{
    struct Case {
        int w, h;
        float radius;
        int loopstep;
        bool panorama;
    };
    const Case cases[] = {
        {61, 17, 0.01f, 1, false}, // h 5, middle stretch present
        {9, 30, 0.01f, 1, false},  // narrower than the kernel
        {50, 21, 0.02f, 3, false}, // step 3 from -h and -L
        {40, 13, 0.01f, 2, true},  // wrapped columns
        {7, 9, 0.02f, 1, true},    // kernel wider than the picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " radius " << c.radius << " step " << c.loopstep
                                        << (c.panorama ? " panorama" : ""));
        const PanoramaMode pano(c.panorama ? 1 : 0);
        const Picture src = noisePicture(c.w, c.h, 5);
        for (int filter = 0; filter < 2; ++filter) {
            auto p = filter == 0 ? imageBlock(c.radius, 0.7f) : channelBlock(c.radius, 1.0f, 0.5f, 0.0f);
            p->loopstep = c.loopstep;
            // The radius comes from the engine's own helper, so this test checks the sums over the
            // neighbourhood and not the choice of its size.
            const VX_LocalRadius r = VX_LocalCalcRadius(p.get());
            const Picture out =
                run(filter == 0 ? VX_calcPixelImageSmooth : VX_calcPixelChannelSmooth, src, c.w, c.h, p.get());
            // Derived from the sharpness 0.7 given to imageBlock above: 2 x 0.7003 = 1.4006. A
            // change to one has to be made to the other.
            const double e = 2.0 * (0.999 * 0.7 + 0.001);
            int worst = 0;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const RefSums s = refSums(src, c.w, c.h, *p, x, y, r.h, r.s, e, c.panorama);
                    for (int ch = 0; ch < 3; ++ch) {
                        const double c0 = src[(size_t(y) * c.w + x) * 3 + ch];
                        // f is the share of the weighted mean in the result. The image filter
                        // takes it from the sums as 1 - S / T; the channel filter uses the
                        // strengths 1, 0.5 and 0 set above.
                        double f = filter == 0 ? 1.0 - s.S / s.T : (ch == 0 ? 1.0 : ch == 1 ? 0.5 : 0.0);
                        // Without any weight there is no mean, so the pixel keeps its value. This
                        // also replaces the NaN or infinity that S / T gives for T = 0.
                        if (s.T <= 0)
                            f = 0;
                        // With c0 = 10000, a mean of 20000 and f = 0.5 this gives 15000.
                        const double want = c0 * (1 - f) + (s.T > 0 ? s.A[ch] / s.T * f : 0.0);
                        // The largest deviation is kept and checked once per picture, so a broken
                        // filter gives one message and not thousands.
                        worst = std::max(worst, int(std::abs(want - out[(size_t(y) * c.w + x) * 3 + ch])));
                    }
                }
            EXPECT_LE(worst, 2) << (filter == 0 ? "ImageSmooth" : "ChannelSmooth");
        }
    }
}

TEST(EdgePreservingSmoothing, NeutralSettings)
{
    const Picture src = noisePicture(30, 20, 9);
    // Strengths (0, 0, 0) return the source exactly in the reduced task.
    auto none = channelBlock(0.02f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(run(VX_calcPixelChannelSmooth, src, 30, 20, none.get()), src);
    // Only the channels with a strength change.
    auto red = channelBlock(0.02f, 1.0f, 0.0f, 0.0f);
    const Picture r = run(VX_calcPixelChannelSmooth, src, 30, 20, red.get());
    for (size_t i = 0; i < src.size(); i += 3) {
        EXPECT_EQ(r[i + 1], src[i + 1]);
        EXPECT_EQ(r[i + 2], src[i + 2]);
    }
    // Guards against a kernel that does nothing, which would pass the two channel checks above.
    EXPECT_GT(maxDiff(r, src), 1000);
    // A spline of 0 leaves every pixel as it was; the full task passes it
    // through the float form (257 comes back as 256).
    Picture grey = solidPicture(30, 20, 257, 257, 257);
    // One bright pixel makes the neighbourhood uneven. On a plain grey picture smoothing would
    // change nothing anyway, and the zero spline would prove nothing.
    grey[0] = 60000;
    auto zero = imageBlock(0.02f, 1.0f);
    flatSpline(*zero, 2, 0.0f);
    EXPECT_EQ(run(VX_calcPixelImageSmooth, grey, 30, 20, zero.get()), grey);
    // Lowering the opacity slightly switches the same block to the full task.
    combo(*zero, 3, 0.0f, 99.9f);
    const Picture full = run(VX_calcPixelImageSmooth, grey, 30, 20, zero.get());
    // Index 3 is the red sample of the second pixel, right beside the bright one; it loses one
    // step in the conversion and takes nothing from its neighbour.
    EXPECT_EQ(full[3], 256);
}

TEST(EdgePreservingSmoothing, SharpnessMovesBetweenSourceAndMean)
{
    const Picture src = noisePicture(40, 30, 3);
    auto sharp = imageBlock(0.01f, 0.0f);
    auto soft = imageBlock(0.01f, 1.0f);
    // With all strengths at 1 the channel filter returns the weighted mean itself, which serves as
    // the yardstick for the two image runs.
    auto mean = channelBlock(0.01f, 1.0f, 1.0f, 1.0f);
    const Picture s = run(VX_calcPixelImageSmooth, src, 40, 30, sharp.get());
    const Picture w = run(VX_calcPixelImageSmooth, src, 40, 30, soft.get());
    const Picture m = run(VX_calcPixelChannelSmooth, src, 40, 30, mean.get());
    // Sums of absolute differences over the picture. The checks compare these distances with each
    // other, so they hold without fixed pixel values.
    double toSource = 0, toMeanSoft = 0, toMeanSharp = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        toSource += std::abs(int(s[i]) - int(src[i]));
        toMeanSharp += std::abs(int(s[i]) - int(m[i]));
        toMeanSoft += std::abs(int(w[i]) - int(m[i]));
    }
    EXPECT_LT(toSource, toMeanSharp) << "Schärfe 0 stays near the source";
    EXPECT_LT(toMeanSoft, 0.5 * toMeanSharp) << "Schärfe 1 approaches the weighted mean";
}

TEST(EdgePreservingSmoothing, InPlaceThreadsAndLayerPaths)
{
    const int w = 70, h = 45;
    const Picture src = noisePicture(w, h, 21);
    // Kept for the end of the test. The checks in between are EXPECTs, which carry on after a
    // failure, so the old count is restored.
    const int threads = VX_UI_GetIdealThreadCount();
    for (int pano = 0; pano < 2; ++pano)
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << "panorama " << pano << " opacity " << opacity);
            const PanoramaMode mode(pano);
            auto p = imageBlock(0.03f, 0.4f, opacity);
            VX_UI_SetIdealThreadCount(1);
            const Picture one = run(VX_calcPixelImageSmooth, src, w, h, p.get());
            VX_UI_SetIdealThreadCount(4);
            const Picture four = run(VX_calcPixelImageSmooth, src, w, h, p.get());
            EXPECT_EQ(one, four);
            // The source is overwritten while neighbours still need it, so the kernel must read
            // unchanged samples even where threads meet.
            Picture inPlace = src;
            {
                const AsEntryPoint entry;
                EXPECT_EQ(VX_calcPixelImageSmooth(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
            }
            EXPECT_EQ(inPlace, four);
        }
    VX_UI_SetIdealThreadCount(threads);
}

TEST(EdgePreservingSmoothing, BadInput)
{
    const AsEntryPoint entry;
    auto p = imageBlock(1.0f, 0.5f);
    // A 3 x 3 picture is enough here: the null checks for source, destination and parameters come
    // back before any pixel counts.
    Picture pic = solidPicture(3, 3, 5, 6, 7);
    EXPECT_EQ(VX_calcPixelImageSmooth(3, 3, nullptr, pic.data(), 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelChannelSmooth(3, 3, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelChannelSmooth(3, 3, pic.data(), pic.data(), 6, 6, nullptr), VX_ZEROPOINTER);
    // Radii far wider than 1 x 1, 1 x N and N x 1 pictures read nothing outside them.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 40}, std::pair{40, 1}}) {
        for (int pano = 0; pano < 2; ++pano) {
            const PanoramaMode mode(pano);
            const Picture src = noisePicture(w, h, 4);
            auto big = channelBlock(1.0f, 1.0f, 1.0f, 1.0f);
            big->unit_kernel_multiplier = 3.0f;
            // The kernel data is set up again because the multiplier was changed after
            // channelBlock had already done it.
            hostKernel(*big);
            const Picture out = run(VX_calcPixelChannelSmooth, src, w, h, big.get());
            // A single pixel is its own whole neighbourhood, with or without wrapping, so its mean
            // is the pixel. The longer shapes have no such simple answer and are checked for
            // success only.
            if (w * h == 1) {
                EXPECT_LE(maxDiff(out, src), 1);
            }
            run(VX_calcPixelImageSmooth, src, w, h, imageBlock(1.0f, 0.3f, 50.0f).get());
        }
    }
    // NaN and negative sliders give a defined picture.
    const Picture src = noisePicture(20, 10, 8);
    for (float bad : {NAN, -2.0f}) {
        auto n = imageBlock(bad, bad, bad);
        // combo set this value to 0 and the bad opacity went in beside it, so now both are bad.
        n->p[3][0] = bad;
        flatSpline(*n, 2, bad);
        run(VX_calcPixelImageSmooth, src, 20, 10, n.get());
        auto c = channelBlock(bad, bad, bad, bad, bad);
        const Picture out = run(VX_calcPixelChannelSmooth, src, 20, 10, c.get());
        // If NaN or -2 got through as a strength, the mean would be mixed in and the noise would
        // change visibly.
        EXPECT_LE(maxDiff(out, src), 1) << "strength " << bad << " counts as 0";
    }
    // A picture whose buffers cannot be had: -1, destination untouched.
    Picture dst(30, 3);
    // dst holds 30 samples, so a single write at these sizes could land outside it. The second
    // call has a pixel count of 3 x 0xFFFFFFFF, which does not fit in 32 bits.
    EXPECT_EQ(VX_calcPixelImageSmooth(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(VX_calcPixelChannelSmooth(0xFFFFFFFFu, 3, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(dst, Picture(30, 3));
}

TEST(EdgePreservingSmoothing, RunsByName)
{
    const Picture src = noisePicture(16, 12, 2);
    Picture dst(src.size());
    Picture in = src;
    // The image block serves both names, although the channel kernel reads its slots differently,
    // because only the return value is checked.
    auto p = imageBlock(0.01f, 0.5f);
    for (const char* name : {"VX_calcPixelImageSmooth", "VX_calcPixelChannelSmooth"})
        EXPECT_EQ(VX_UI_executeKernel(name, 16, 12, in.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), VX_SUCCESS)
            << name;
    // One extra letter must be refused, so a name has to match in full and not just at its
    // beginning.
    EXPECT_EQ(
        VX_UI_executeKernel("VX_calcPixelImageSmoothX", 16, 12, in.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
        VX_NOKERNEL);
}

// Sky of the Venice panorama with sensor-like noise: flat areas get smooth,
// strong edges keep most of their step.
TEST(EdgePreservingSmoothing, VeniceSkyAndEdges)
{
    int w = 0, h = 0;
    const Picture clean = loadRadiance("venice.exr", w, h);
    ASSERT_GT(w, 0);
    const Picture noisy = withNoise(clean, 1500);
    auto p = imageBlock(0.01f, 0.25f);
    const Picture out = run(VX_calcPixelImageSmooth, noisy, w, h, p.get());
    const std::vector<double> lc = luminance(clean), ln = luminance(noisy), lo = luminance(out);
    // flat: the clean picture varies little around the pixel; edge: its strongest steps
    double roughIn = 0, roughOut = 0, stepIn = 0, stepOut = 0;
    int flat = 0, edges = 0;
    // Two pixels are left out on each side because the differences below reach two pixels away.
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const size_t i = size_t(y) * w + x;
            const double gx = lc[i + 2] - lc[i - 2];
            // Pixels are sorted by the clean picture, so the added noise cannot decide what counts
            // as flat. Flat needs small steps in both directions.
            if (std::fabs(gx) < 300 && std::fabs(lc[i + 2 * w] - lc[i - 2 * w]) < 300) {
                ++flat;
                roughIn += std::fabs(ln[i] - lc[i]);
                roughOut += std::fabs(lo[i] - lc[i]);
            } else if (std::fabs(gx) > 20000) {
                ++edges;
                stepIn += std::fabs(gx);
                stepOut += std::fabs(lo[i + 2] - lo[i - 2]);
            }
        }
    // Enough pixels must be found in both groups, otherwise the ratios below would rest on a
    // handful or on none.
    ASSERT_GT(flat, 1000);
    ASSERT_GT(edges, 50);
    // At least half the noise has to go while edges keep more than 70 percent of their step. A
    // plain blur would tend to fail the second condition.
    EXPECT_LT(roughOut, 0.5 * roughIn) << "noise in flat areas";
    EXPECT_GT(stepOut, 0.7 * stepIn) << "strong edges";
}

// The target colour starts at index 2 of slot 2, with components from 0 to 1 in these tests.
std::unique_ptr<VX_Params> colourBlock(float radius, float sharp, float r, float g, float b, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = sharp;
    p->p[2][2] = r;
    p->p[2][3] = g;
    p->p[2][4] = b;
    combo(*p, 3, 0.0f, opacity);
    hostKernel(*p);
    return p;
}

TEST(ColourSelectiveSmoothing, WeightFallsSteeplyWithTheColourDistance)
{
    struct Case {
        float D, Q, tolerance;
    };
    // The weight drops from 1 to 0.44 at a distance of 0.1 and to about 0.01 at 0.5. The
    // tolerances shrink with it so that the small weights are still really tested.
    const Case cases[] = {
        {0.0f, 1.0f, 1e-6f}, {0.1f, 0.4432f, 0.002f}, {0.5f, 0.0126f, 0.0003f}, {1.0f, 6.1e-5f, 5e-6f}};
    for (const Case& c : cases)
        EXPECT_NEAR(VX_ColorSmoothWeight(c.D), c.Q, c.tolerance) << "D = " << c.D;
    // Distance 0 lands on the last table entry. NaN has to give a valid index too, since it is
    // used to read the table.
    EXPECT_EQ(VX_ColorSmoothIndex(0.0f), 65535);
    EXPECT_EQ(VX_ColorSmoothIndex(NAN), 0);
    // After a run the curve table holds the same weights.
    const AsEntryPoint entry;
    Picture pic = solidPicture(4, 4, 100, 200, 300);
    auto p = colourBlock(0.01f, 0.5f, 1.0f, 0.0f, 0.0f);
    // Any picture will do, as the run is needed for filling the table. The ASSERT stops the test
    // before a table left from something else is read.
    ASSERT_EQ(VX_calcPixelColorSmooth(4, 4, pic.data(), pic.data(), 6, 6, p.get()), 0);
    EXPECT_FLOAT_EQ(VX_temp2_table[VX_ColorSmoothIndex(0.1f)], VX_ColorSmoothWeight(0.1f));
}

TEST(ColourSelectiveSmoothing, ActsOnlyNearTheTargetColour)
{
    const int w = 40, h = 30;
    Picture grey = noisePicture(w, h, 17, 30000, 2000);
    // Red is copied to green and blue, so the noise varies in brightness but not in hue.
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    auto image = imageBlock(0.01f, 0.6f);
    // The target is middle grey, so the colour distance is about 0 and the weight about 1, and the
    // result should match the plain image filter with the same radius and sharpness.
    auto greyTarget = colourBlock(0.01f, 0.6f, 0.5f, 0.5f, 0.5f);
    const Picture smoothed = run(VX_calcPixelImageSmooth, grey, w, h, image.get());
    EXPECT_LE(maxDiff(run(VX_calcPixelColorSmooth, grey, w, h, greyTarget.get()), smoothed), 1)
        << "a grey neighbourhood against a grey target is smoothed as ImageSmooth smooths it";
    EXPECT_EQ(run(VX_calcPixelSkySmooth, grey, w, h, greyTarget.get()),
              run(VX_calcPixelColorSmooth, grey, w, h, greyTarget.get()));
    auto redTarget = colourBlock(0.01f, 0.6f, 1.0f, 0.0f, 0.0f);
    EXPECT_LE(maxDiff(run(VX_calcPixelSkySmooth, grey, w, h, redTarget.get()), grey), 1)
        << "other colours stay (D about 1.1: Q below 1e-4)";
    // The full task mixes by the same weight.
    auto half = colourBlock(0.01f, 0.6f, 0.5f, 0.5f, 0.5f, 99.9f);
    const Picture mixed = run(VX_calcPixelColorSmooth, grey, w, h, half.get());
    // Opacity 99.9 leaves a thousandth of the source: 20000 smoothed and 21000 before give 20001.
    for (size_t i = 0; i < grey.size(); ++i)
        ASSERT_NEAR(mixed[i], 0.999 * smoothed[i] + 0.001 * grey[i], 2.0) << i;
}

} // namespace

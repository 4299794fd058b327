// The edge, colour and artwork enhancers: pixels by hand on small pictures,
// neutral settings, far hues, stale weight tables, threads, in place,
// panorama and a real picture.
#include "bilateral_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bilateraltest;
using localtest::lum14;

namespace
{

// Row 3 is the masking spline and row 4 the layer row, as the last two arguments say.
std::unique_ptr<VX_Params> enhanceBlock(float p0, float macro, float micro)
{
    return block(p0, 500.0f, {macro, micro}, 3, 4);
}
// No spline row is passed (-1), because row 3 carries the target colour in columns 2 to 4.
std::unique_ptr<VX_Params> colorBlock(float p0, float power, float micro, float r, float g, float b)
{
    auto p = block(p0, 500.0f, {power, micro}, -1, 4);
    p->p[3][2] = r, p->p[3][3] = g, p->p[3][4] = b;
    return p;
}
// With a single slider after the radius, the layer row moves up to row 2.
std::unique_ptr<VX_Params> artworkBlock(float p0, float power) { return block(p0, 500.0f, {power}, -1, 2); }

// The edge enhancer's factor of pixel (x, y) with a flat masking spline.
double enhanceRef(const Picture& pic, int w, int h, const VX_Params& p, int x, int y, double macro, double micro)
{
    // Radius, step and scale come from the engine itself, so this reference checks the summing;
    // RadiusStepAndScale checks the kernel numbers separately.
    const VX_BilateralKernel k = VX_BilateralEnhanceKernel(&p, false);
    const int lc = lum14(p, px(pic, w, x, y));
    double ws = 0, ds = 0;
    grid(p, w, h, x, y, k.radius, k.step, VX_UI_GetPanoramaMode() != 0, [&](int xn, int yn, int dx, int dy) {
        const int d = lum14(p, px(pic, w, xn, yn)) - lc;
        const double a = mirrored(d);
        // Neighbours close in luminance weigh most. The 0.001 keeps the divisor above zero when a
        // is 0.
        const double wt = spatial(dx, dy, k.factor) / (a + 0.001);
        ws += wt;
        ds += wt * oddSign(d) * std::sqrt(a);
    });
    // Without any weight there is nothing to compare with, and a factor of 1 leaves the pixel as
    // it is.
    if (ws <= 0)
        return 1.0;
    const double D = ds / ws;
    const uint16_t* c = px(pic, w, x, y);
    const double len = std::sqrt(double(c[0]) * c[0] + double(c[1]) * c[1] + double(c[2]) * c[2]) / 65535.0;
    // The micro factor divides by the colour's length, so dark pixels react more strongly. With D
    // = 0.01 and a length of 0.099, fm is 1.013 but fu is 5 * 0.01 / 0.1 + 1 = 1.5.
    const double fm = 1.3 * D + 1, fu = 5 * D / (len + 0.001) + 1;
    // At macro 0 the factor is exactly 1 whatever micro is, which
    // NeutralSettingsAndFlatPicturesStay relies on.
    return (1 - macro) + macro * ((1 - micro) * fm + micro * fu);
}

// The artwork enhancer's factor of pixel (x, y).
double artworkRef(const Picture& pic, int w, int h, const VX_Params& p, int x, int y, double e)
{
    const VX_BilateralKernel k = VX_BilateralEnhanceKernel(&p, true);
    const bool pano = VX_UI_GetPanoramaMode() != 0;
    const int lc = lum14(p, px(pic, w, x, y));
    double ws = 0, ls = 0;
    // First pass: the weighted mean luminance of the neighbourhood, with weights measured against
    // the pixel itself.
    grid(p, w, h, x, y, k.radius, k.step, pano, [&](int xn, int yn, int dx, int dy) {
        const int ln = lum14(p, px(pic, w, xn, yn));
        const double wt = spatial(dx, dy, k.factor) / (mirrored(ln - lc) + 0.001);
        ws += wt;
        ls += wt * ln;
    });
    if (ws <= 0)
        return 1.0;
    const int avg = int(ls / ws + 1e-9); // a flat neighbourhood gives its own luminance
    double ws2 = 0, ps = 0;
    // Second pass: the same positions again, now measured against that mean. The pixel's own
    // luminance enters only through the mean.
    grid(p, w, h, x, y, k.radius, k.step, pano, [&](int xn, int yn, int dx, int dy) {
        const int d = lum14(p, px(pic, w, xn, yn)) - avg;
        const double a = mirrored(d);
        const double wt = spatial(dx, dy, k.factor) / (a + 0.001);
        ws2 += wt;
        ps += wt * oddSign(d) * std::pow(a, e);
    });
    // ws2 needs no zero check: both passes visit the same positions with the same spatial term, so
    // a positive ws means a positive ws2.
    return ps / ws2 + 1;
}

void expectScaled(const Picture& src, const Picture& out, int w, int x, int y, double factor, const char* what)
{
    for (int ch = 0; ch < 3; ++ch) {
        // Clamped like a stored pixel: 60000 with a factor of 1.2 would be 72000 and has to be
        // expected as 65535.
        const double want = std::clamp(px(src, w, x, y)[ch] / 65535.0 * factor, 0.0, 1.0) * 65535.0;
        // A failed ASSERT leaves only this helper; the caller's loops go on with the next pixel.
        ASSERT_NEAR(px(out, w, x, y)[ch], want, 2.0) << what << " at " << x << ", " << y;
    }
}

} // namespace

TEST(BilateralEnhance, EdgeAndArtworkPixelsByHand)
{
    const int w = 13, h = 11;
    Picture centre = grey(w, h, 20000);
    // One bright pixel on grey gives two luminance levels, so the expected direction of change is
    // known on either side of the edge.
    px(centre, w, 6, 5)[0] = px(centre, w, 6, 5)[1] = px(centre, w, 6, 5)[2] = 30000;
    const Picture noise = noisePicture(w, h, 8, 30000, 7000);
    struct Case {
        float p0;
        bool pano;
    };
    // radius 2 (its middle kernel row is 3 wide), 10, and 39 at step 3.
    for (const Case c : {Case{0.004f, false}, Case{0.02f, true}, Case{0.08f, false}, Case{0.08f, true}})
        for (const Picture* pic : {static_cast<const Picture*>(&centre), &noise})
            for (bool full : {false, true}) {
                SCOPED_TRACE(testing::Message() << "p0 " << c.p0 << " pano " << c.pano << " full " << full);
                const PanoramaMode mode(c.pano);
                auto e = enhanceBlock(c.p0, 0.7f, 0.3f);
                // The power slider enters the exponent by half: 0.5 - 0.4 / 2 + 0.001 = 0.301, the
                // value handed to artworkRef below.
                auto a = artworkBlock(c.p0, 0.4f);
                e->geometry_needed = a->geometry_needed = full ? 1 : 0;
                const Picture oe = run(VX_calcPixelEnhance, *pic, w, h, e.get());
                const Picture oa = run(VX_calcPixelArtworkEnhance, *pic, w, h, a.get());
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        expectScaled(*pic, oe, w, x, y, enhanceRef(*pic, w, h, *e, x, y, 0.7, 0.3), "enhance");
                        // The artwork's truncated mean luminance jumps a step where sums
                        // of another rounding land on an integer: checked on two levels only.
                        if (pic == &centre)
                            expectScaled(*pic, oa, w, x, y, artworkRef(*pic, w, h, *a, x, y, 0.5 - 0.2 + 0.001),
                                         "artwork");
                    }
            }
    // The bright centre pixel is brightened, its neighbours darkened.
    auto e = enhanceBlock(0.004f, 1.0f, 0.0f);
    // Radius 2 keeps the bright pixel at (6, 5) out of reach of the corner, so the corner must
    // stay exactly 20000.
    const Picture out = run(VX_calcPixelEnhance, centre, w, h, e.get());
    EXPECT_GT(px(out, w, 6, 5)[0], 30000);
    EXPECT_LT(px(out, w, 5, 5)[0], 20000);
    EXPECT_EQ(px(out, w, 0, 0)[0], 20000) << "far pixels see a flat neighbourhood";
}

// The colour enhancer's factor of pixel (x, y) for the target colour and micro detail mc.
double colourRef(const Picture& pic, int w, int h, const VX_Params& p, int x, int y, const double target[3], double e,
                 double mc)
{
    const VX_BilateralKernel k = VX_BilateralEnhanceKernel(&p, false);
    const uint16_t* c = px(pic, w, x, y);
    const double cf[3] = {c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0};
    // Scales the pixel to about unit length, so the comparison below depends on its hue and hardly
    // on its brightness. The 0.001 covers black.
    const double D = 1 / (std::sqrt(cf[0] * cf[0] + cf[1] * cf[1] + cf[2] * cf[2]) + 0.001);
    double n[3], len = 0;
    for (int ch = 0; ch < 3; ++ch)
        len += (target[ch] + 0.001) * (target[ch] + 0.001);
    double q = 0;
    for (int ch = 0; ch < 3; ++ch) {
        n[ch] = (target[ch] + 0.001) / std::sqrt(len);
        q += std::abs(n[ch] - cf[ch] * D);
    }
    // Closeness to the target hue: q = 0 gives (1 - 0.1) / 0.9 = 1, and t reaches 0 at a q of
    // about 0.27.
    const double t = (std::pow(1 - q / 3, 24) - 0.1) / 0.9;
    // Hues further away are not touched at all.
    if (t <= 0)
        return 1.0;
    const int lc = lum14(p, c);
    // Starts slightly above zero, so the division below needs no check for an empty neighbourhood.
    double ws = 0.0001, ps = 0;
    grid(p, w, h, x, y, k.radius, k.step, false, [&](int xn, int yn, int dx, int dy) {
        const int d = lum14(p, px(pic, w, xn, yn)) - lc;
        const double a = mirrored(d);
        const double wt = spatial(dx, dy, k.factor) / (a + 0.001);
        ws += wt;
        ps += wt * oddSign(d) * std::pow(a, e);
    });
    const double J = ps / ws;
    // t blends between the untouched pixel and the enhanced one, and mc between the variant
    // divided by the colour's length and the plain one.
    return (1 - t) + t * (mc * (5 * D * J + 1) + (1 - mc) * (J + 1));
}

TEST(BilateralEnhance, ColourEnhancerPixelsByHand)
{
    const int w = 11, h = 9;
    Picture pic = noisePicture(w, h, 27, 20000, 5000);
    for (int i = 0; i < w * h; ++i)
        pic[3 * i + 1] = uint16_t(pic[3 * i + 1] + 25000); // greenish, hues spread around the target
    const double target[3] = {0.4, 0.9, 0.4};
    for (bool full : {false, true}) {
        // A power of 0.6 gives the exponent 1 - 0.5 * 0.6 = 0.7 that colourRef is given below.
        auto p = colorBlock(0.01f, 0.6f, 0.4f, 0.4f, 0.9f, 0.4f);
        p->geometry_needed = full ? 1 : 0;
        const Picture out = run(VX_calcPixelColorEnhance, pic, w, h, p.get());
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double f = colourRef(pic, w, h, *p, x, y, target, 1 - 0.5 * 0.6, 0.4);
                // Counts pixels that should visibly change. If the hues were all far from the
                // target, the comparison would pass without testing the enhancement; more than 24
                // of the 99 pixels must change.
                changed += std::abs(f - 1) > 0.002;
                expectScaled(pic, out, w, x, y, f, full ? "colour full" : "colour");
            }
        EXPECT_GT(changed, w * h / 4) << "the picture's hues lie near the target";
    }
}

TEST(BilateralEnhance, NeutralSettingsAndFlatPicturesStay)
{
    const Picture noise = noisePicture(25, 17, 3, 30000, 12000);
    const Picture flat = solidPicture(25, 17, 12000, 40000, 257);
    auto noMacro = enhanceBlock(0.05f, 0.0f, 0.8f);
    EXPECT_LE(localtest::maxDiff(run(VX_calcPixelEnhance, noise, 25, 17, noMacro.get()), noise), 1) << "macro detail 0";
    // Full strength on a flat picture: the signed differences are 0, so the factor is 1 whatever
    // the sliders say.
    auto e = enhanceBlock(0.05f, 1.0f, 1.0f);
    // The target is close to the flat picture's hue (about 0.32, 0.95, 0.00 against 0.29, 0.96,
    // 0.01 at unit length), so the enhancer works on these pixels instead of skipping them.
    auto c = colorBlock(0.05f, 0.5f, 0.5f, 0.3f, 0.9f, 0.0f);
    auto a = artworkBlock(0.05f, 1.0f);
    for (auto [d, p] :
         {std::pair{Driver(VX_calcPixelEnhance), e.get()}, std::pair{Driver(VX_calcPixelColorEnhance), c.get()},
          std::pair{Driver(VX_calcPixelArtworkEnhance), a.get()}})
        EXPECT_LE(localtest::maxDiff(run(d, flat, 25, 17, p), flat), 1);
}

TEST(BilateralEnhance, ColourEnhancerLeavesFarHuesAlone)
{
    const int w = 30, h = 12;
    Picture pic = noisePicture(w, h, 6, 20000, 8000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* c = px(pic, w, x, y);
            if (x < w / 2)
                c[0] = uint16_t(c[0] / 8), c[1] = uint16_t(c[1] / 4); // blue
            else
                c[0] = uint16_t(c[0] + 30000), c[1] = uint16_t(c[1] / 6), c[2] = uint16_t(c[2] / 6); // red
        }
    auto p = colorBlock(0.01f, 0.5f, 0.5f, 1.0f, 0.0f, 0.0f);
    for (bool full : {false, true}) {
        p->geometry_needed = full ? 1 : 0;
        const Picture out = run(VX_calcPixelColorEnhance, pic, w, h, p.get());
        int blue = 0, red = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    // Keeps the largest change of any channel for each half of the picture.
                    const int d = std::abs(int(px(out, w, x, y)[ch]) - int(px(pic, w, x, y)[ch]));
                    (x < w / 2 ? blue : red) = std::max(x < w / 2 ? blue : red, d);
                }
        EXPECT_LE(blue, 1) << "far hues pass unchanged, full " << full;
        // Shows that the enhancer was active, so the unchanged blue half is not just the result of
        // a driver that does nothing.
        EXPECT_GT(red, 200) << "the chosen hue is enhanced, full " << full;
    }
}

// Weight-table entries an earlier operator left behind never reach a result:
// the grid's widest row (3 for radius 2, 5 for a recovery radius cut from 5
// to 4) is filled by the run itself.
TEST(BilateralEnhance, StaleWeightTableChangesNothing)
{
    const int w = 21, h = 15;
    const Picture src = noisePicture(w, h, 14, 30000, 9000);
    Picture processed = src;
    // Makes the recovery's second input differ from the source; 30000 becomes 25000, for example.
    for (auto& v : processed)
        v = uint16_t(v / 2 + 10000);
    auto e = enhanceBlock(0.004f, 0.8f, 0.4f);
    auto r = block(0.1f, 50.0f, {1.0f}, 2, 3);
    // Both asserts guard the setup: if the radius were no longer cut to 4 with a centre row of 5,
    // the recovery run would not test the wide row. The kernel call comes first because it may
    // rewrite the block's region table.
    ASSERT_EQ(VX_BilateralRecoverKernel(r.get()).radius, 4);
    ASSERT_EQ(r->lx[500], 5);
    const auto runBoth = [&](float stale) {
        const AsEntryPoint entry;
        std::fill(localexp, localexp + VX_LOCALEXP_SIDE * VX_LOCALEXP_SIDE, stale);
        Picture a = run(VX_calcPixelEnhance, src, w, h, e.get());
        // Filled again, because the enhancer has just written its own weights into the shared
        // table.
        std::fill(localexp, localexp + VX_LOCALEXP_SIDE * VX_LOCALEXP_SIDE, stale);
        Picture in = src, b = processed;
        // Called directly because b is input and output at once: it brings the processed picture
        // in and takes the recovered one out.
        EXPECT_EQ(VX_calcPixelDeNoiseRecover(w, h, in.data(), b.data(), 6, 6, r.get()), VX_SUCCESS);
        return std::pair{a, b};
    };
    // Two very different fills, 0 and 1000, so an entry read without being set first would change
    // the result.
    const auto clean = runBoth(0.0f);
    const auto stale = runBoth(1000.0f);
    EXPECT_EQ(clean.first, stale.first);
    EXPECT_EQ(clean.second, stale.second);
}

TEST(BilateralEnhance, ThreadsInPlaceAndPanorama)
{
    const int w = 64, h = 140;
    const Picture src = noisePicture(w, h, 19, 30000, 9000);
    auto e = enhanceBlock(0.03f, 0.7f, 0.2f);
    auto c = colorBlock(0.03f, 0.3f, 0.6f, 0.6f, 0.5f, 0.4f);
    auto a = artworkBlock(0.03f, 0.5f);
    for (auto [d, p] :
         {std::pair{Driver(VX_calcPixelEnhance), e.get()}, std::pair{Driver(VX_calcPixelColorEnhance), c.get()},
          std::pair{Driver(VX_calcPixelArtworkEnhance), a.get()}})
        for (float opacity : {100.0f, 40.0f}) {
            // The layer row is 4 for the edge and colour enhancers and 2 for the artwork one, so
            // both get the opacity.
            localtest::combo(*p, 4, 0.0f, opacity);
            localtest::combo(*p, 2, 0.0f, opacity);
            const auto runs = runThreads(d, src, w, h, p, {1, 4});
            EXPECT_EQ(runs[0], runs[1]);
            EXPECT_EQ(run(d, src, w, h, p, true), runs[0]) << "in place";
        }
    // Panorama wraps columns only.
    Picture edge = grey(16, 8, 20000);
    // The last column and the last row are bright, so wrapping in either direction would be
    // noticed at the opposite border.
    for (int y = 0; y < 8; ++y)
        px(edge, 16, 15, y)[0] = px(edge, 16, 15, y)[1] = px(edge, 16, 15, y)[2] = 40000;
    for (int x = 0; x < 16; ++x)
        px(edge, 16, x, 7)[0] = px(edge, 16, x, 7)[1] = px(edge, 16, x, 7)[2] = 40000;
    auto q = enhanceBlock(0.004f, 1.0f, 0.0f);
    // Has to run before the panorama mode is switched on below, since the mode holds for the rest
    // of the test.
    const Picture plain = run(VX_calcPixelEnhance, edge, 16, 8, q.get());
    const PanoramaMode mode(1);
    const Picture wrapped = run(VX_calcPixelEnhance, edge, 16, 8, q.get());
    EXPECT_EQ(px(plain, 16, 0, 3)[0], 20000);
    // With radius 2, row 3 reaches down to row 5 only, so the darkening comes from the wrapped
    // column and not from the bright row 7.
    EXPECT_LT(px(wrapped, 16, 0, 3)[0], 20000) << "x = 0 sees the bright last column";
    EXPECT_EQ(px(wrapped, 16, 5, 0)[0], 20000) << "row 0 does not see the last row";
}

TEST(BilateralEnhance, RadiusStepAndScale)
{
    struct Case {
        float p0;
        bool artwork;
        int radius, step;
        float factor;
    };
    // The scale is 65535 / (2 * radius^2), or 65535 / radius^2 for artwork: radius 39 gives 3042
    // and 1521, radius 480 gives 460800.
    const Case cases[] = {
        {0.0f, false, 1, 1, 32767.5f},
        {0.0f, true, 1, 1, 65535.0f},
        {0.08f, false, 39, 3, 65535.0f / 3042.0f},
        {0.08f, true, 39, 3, 65535.0f / 1521.0f},
        {1.0f, false, 480, 30, 65535.0f / 460800.0f},
    };
    for (const Case& c : cases) {
        auto p = enhanceBlock(c.p0, 0.5f, 0.5f);
        const VX_BilateralKernel k = VX_BilateralEnhanceKernel(p.get(), c.artwork);
        EXPECT_EQ(k.radius, c.radius) << c.p0;
        EXPECT_EQ(k.step, c.step) << c.p0;
        EXPECT_FLOAT_EQ(k.factor, c.factor) << c.p0;
    }
    auto huge = enhanceBlock(1.0f, 0.5f, 0.5f);
    // Drives the radius far past 500, the most rows the lx table holds on each side of its centre.
    huge->unit_kernel_multiplier = 1.0e6f;
    EXPECT_EQ(VX_BilateralEnhanceKernel(huge.get(), false).radius, 500) << "cut to 500";
}

TEST(BilateralEnhance, ParkEdgesGainContrastAtTheCatalogueDefaults)
{
    int w = 0, h = 0;
    const Picture park = localtest::loadRadiance("park.exr", w, h);
    // Stops here if no picture was loaded; the contrast comparison would mean nothing on an empty
    // one.
    ASSERT_GT(w, 0);
    auto p = enhanceBlock(0.7f, 0.6f, 0.1f);
    const Picture out = run(VX_calcPixelEnhance, park, w, h, p.get());
    const double before = localtest::localContrast(park, w, h), after = localtest::localContrast(out, w, h);
    // Asks for at least 5 percent more local contrast, so a change from rounding alone does not
    // pass.
    EXPECT_GT(after, before * 1.05) << before << " -> " << after;
}

/*
 * Checks the Halftone, Hatching, Doppler and Mandelbrot filters. Small builders fill a parameter
 * block, and the local run function passes it with a picture to the shared runner, by default at
 * 96 x 64. The first tests compare pixels with hand-worked values or with a neutral setting, and
 * the last two put filters through different ways of running, tiny sizes and extreme controls.
 * Hatching is also called directly, because that test has to own the source and destination
 * buffers. Panorama mode is global state, so the test that switches it on also puts the old value
 * back.
 */
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace
{

using geotest::at;
using tonetest::through;

constexpr int W = 96;
constexpr int H = 64;

// The scale is fixed at 1 so that the dot spacing follows from `pitch` alone. A strength of 0
// leaves the picture as it is.
std::unique_ptr<VX_Params> halftone(float pitch, float strength, float curve)
{
    auto p = tonetest::block(3);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = pitch, p->p[1][0] = strength, p->p[2][0] = curve;
    return p;
}

// Hatching uses four rows with one control in the first column of each.
std::unique_ptr<VX_Params> hatching(float count, float length, float slant, float intensity)
{
    auto p = tonetest::block(4);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = count, p->p[1][0] = length, p->p[2][0] = slant, p->p[3][0] = intensity;
    return p;
}

std::unique_ptr<VX_Params> doppler(float radius, float weighting, float curve)
{
    auto p = tonetest::block(3);
    // Row 2 is a curve of six x, y pairs with constant height. At 0 the picture stays, at 1 the
    // effect shows fully.
    for (int i = 0; i < 6; ++i)
        p->p[2][2 * i] = 0.2f * float(i), p->p[2][2 * i + 1] = curve;
    p->p[0][0] = radius, p->p[1][0] = weighting;
    return p;
}

std::vector<uint16_t> run(const char* name, const std::vector<uint16_t>& src, VX_Params* p, int w = W, int h = H)
{
    return geotest::runNamed(name, w, h, src, p);
}

TEST(Halftone, WhiteOrZeroStrengthKeepsThePicture)
{
    const AsEntryPoint entry;
    const auto white = solidPicture(W, H, 65535, 65535, 65535);
    // White at full strength and a coloured picture at zero strength are two separate ways to no
    // change, and both must be exact.
    EXPECT_EQ(run("Halftone", white, halftone(0.3f, 1.0f, 0.0f).get()), white);
    const auto pic = geotest::ramps(W, H);
    EXPECT_EQ(run("Halftone", pic, halftone(0.3f, 0.0f, 0.5f).get()), pic);
}

TEST(Halftone, DotsDarkenTowardsTheirCentres)
{
    const AsEntryPoint entry;
    // Mid grey with pitch 0: d = 2, v = 2, radius 2.828 x 0.5 = 1.41, so a dot
    // covers its centre only (q = 0: scaled by 1 - f). Cells of picture row 0
    // sit at x = 0, 4, 8, ..., those of row 4 at x = 2, 6, ...
    const auto grey = solidPicture(W, H, 32768, 32768, 32768);
    const auto out = run("Halftone", grey, halftone(0.0f, 0.5f, 0.0f).get());
    // Centres are halved by the strength of 0.5, from 32768 to 16384. The other samples lie
    // between centres: (2, 0) would be a centre only in the shifted row 4, (4, 4) only in row 0,
    // and (0, 2) falls between the two rows.
    for (auto [x, y, v] : {std::tuple{0, 0, 16384},
                           {4, 0, 16384},
                           {1, 0, 32768},
                           {2, 0, 32768},
                           {2, 4, 16384},
                           {4, 4, 32768},
                           {0, 2, 32768}})
        EXPECT_EQ(at(out, W, x, y, 1), v) << x << "," << y;
    // Darker areas get larger dots: more changed pixels on black-ish grey than on light grey.
    auto changed = [](const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
        int n = 0;
        // The pictures compared are grey, so looking at the red channel of each pixel is enough.
        for (size_t i = 0; i < a.size(); i += 3)
            n += a[i] != b[i];
        return n;
    };
    // Pitch and strength are the same for both greys, so the count of changed pixels depends only
    // on the size of the dots.
    const auto dark = solidPicture(W, H, 5000, 5000, 5000), light = solidPicture(W, H, 50000, 50000, 50000);
    EXPECT_GT(changed(run("Halftone", dark, halftone(0.2f, 0.8f, 0.0f).get()), dark),
              changed(run("Halftone", light, halftone(0.2f, 0.8f, 0.0f).get()), light));
}

TEST(Halftone, RealPictureOnlyDarkens)
{
    const AsEntryPoint entry;
    const tonetest::Picture venice = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(venice.rgb.empty());
    const auto out = run("Halftone", venice.rgb, halftone(0.1f, 0.8f, 0.3f).get(), venice.w, venice.h);
    double before = 0, after = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // No channel may gain even one step. The sum after the loop asks for a loss of more than 5
        // percent, so an unchanged picture fails too.
        ASSERT_LE(out[i], venice.rgb[i]) << i;
        before += venice.rgb[i], after += out[i];
    }
    EXPECT_LT(after, 0.95 * before);
}

TEST(Hatching, RerunsIdenticalAndNeverWritesASeparateSource)
{
    const AsEntryPoint entry;
    const auto pic = geotest::noisyRamps(W, H, 3).rgb;
    // a and b come from the same source and block, so anything carried over from the first call
    // would make them differ. The source is compared after the first run because the second one
    // reads it again.
    std::vector<uint16_t> src = pic, a(pic.size()), b(pic.size());
    auto p = hatching(0.6f, 0.5f, 0.3f, 1.0f);
    ASSERT_EQ(VX_calcPixelHatching(W, H, src.data(), a.data(), 6, 6, p.get()), VX_SUCCESS);
    EXPECT_EQ(src, pic);
    EXPECT_NE(a, pic);
    ASSERT_EQ(VX_calcPixelHatching(W, H, src.data(), b.data(), 6, 6, p.get()), VX_SUCCESS);
    EXPECT_EQ(a, b);
    // With one buffer for both roles the result must still equal the separate run, so strokes may
    // not pick up colours that were already drawn over.
    std::vector<uint16_t> inPlace = pic;
    ASSERT_EQ(VX_calcPixelHatching(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), VX_SUCCESS);
    EXPECT_EQ(inPlace, a);
}

TEST(Doppler, KeepsAFlatPictureAndMovesEdges)
{
    const AsEntryPoint entry;
    const auto flat = solidPicture(W, H, 40000, 20000, 9000);
    // Mixing equal colours returns the same colour whatever the window, so only a rounding step is
    // allowed.
    const auto out = run("Doppler", flat, doppler(1.0f, 0.5f, 1.0f).get());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], flat[i], 1) << i;

    const auto pic = geotest::noisyRamps(W, H, 9).rgb;
    // Curve height 0 switches the effect off at an ordinary radius. The run after it changes only
    // the curve, so a difference can come only from the effect.
    const auto none = run("Doppler", pic, doppler(0.5f, 0.5f, 0.0f).get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(none[i], through(pic[i])) << i;
    EXPECT_NE(run("Doppler", pic, doppler(0.5f, 0.5f, 1.0f).get()), none);
}

TEST(Doppler, PanoramaTakesNeighboursAcrossTheSides)
{
    const AsEntryPoint entry;
    // Dark left column, bright right column: only the panorama window sees
    // the other side from column 0.
    std::vector<uint16_t> pic = solidPicture(W, H, 30000, 30000, 30000);
    // Only the last column is bright. From column 0 it is 95 pixels away inside the picture but a
    // direct neighbour across the sides.
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c)
            pic[(size_t(y) * W + (W - 1)) * 3 + c] = 60000;
    const auto plain = run("Doppler", pic, doppler(0.0f, 0.5f, 1.0f).get());
    // The old mode is put back before the first check, so a failing check cannot leave panorama on
    // for later tests.
    const int saved = VX_UI_GetPanoramaMode();
    VX_UI_SetPanoramaMode(1);
    const auto wrapped = run("Doppler", pic, doppler(0.0f, 0.5f, 1.0f).get());
    VX_UI_SetPanoramaMode(saved);
    EXPECT_NEAR(at(plain, W, 0, 10, 0), 30000, 1);
    EXPECT_GT(at(wrapped, W, 0, 10, 0), 40000);
}

TEST(Mandelbrot, IterationLimitStartsAtSixteen)
{
    const AsEntryPoint entry;
    // 330 x 260 at zoom 1: pixel (256, 130) is c = 0.26, outside the set
    // but slow to escape (far more than 16 iterations).
    auto p = tonetest::block(5);
    // For c = 0.26 the values creep upwards, 0.26, 0.328, 0.367, 0.395, and take about 30 rounds
    // to escape. A limit of 16 therefore treats the point as inside.
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][2] = 0.999f;
    // The source is 1000 everywhere, so a 0 in the result was drawn and not copied.
    const std::vector<uint16_t> src(size_t(330) * 260 * 3, 1000);
    EXPECT_EQ(at(run("Mandelbrot", src, p.get(), 330, 260), 330, 256, 130, 0), 0);
    // A small step of the first control raises the limit enough for the point to escape and get a
    // colour.
    p->p[0][0] = 0.0241f;
    EXPECT_GT(at(run("Mandelbrot", src, p.get(), 330, 260), 330, 256, 130, 0), 0);
    // NaN has to act like the lowest limit, which gives 0 again.
    p->p[0][0] = std::nanf("");
    EXPECT_EQ(at(run("Mandelbrot", src, p.get(), 330, 260), 330, 256, 130, 0), 0);
}

TEST(DrawingFilters, SameOnThreadsInPlaceAndWithLayerAndShapes)
{
    const AsEntryPoint entry;
    // The number after each name is the count of control rows and matches the block size in the
    // builder above. Mandelbrot is not in this list.
    const std::vector<tonetest::Operator> ops = {
        {"Halftone", 3,
         [](VX_Params& p) { p.previewscalingfactor = 1.0f, p.p[0][0] = 0.1f, p.p[1][0] = 0.7f, p.p[2][0] = 0.2f; }},
        {"Hatching", 4,
         [](VX_Params& p) {
             p.previewscalingfactor = 1.0f, p.p[0][0] = 0.5f, p.p[1][0] = 0.4f, p.p[2][0] = 0.8f, p.p[3][0] = 1.0f;
         }},
        {"Doppler", 3,
         [](VX_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.6f;
             for (int i = 0; i < 6; ++i)
                 p.p[2][2 * i] = 0.2f * float(i), p.p[2][2 * i + 1] = 0.8f;
         }},
    };
    // Both sides are odd, so the picture cannot be split evenly into 4 parts.
    tonetest::expectSameOnThreadsAndInPlace(ops, geotest::noisyRamps(101, 67, 4), 4);
}

TEST(DrawingFilters, TinyPicturesAndWildControls)
{
    const AsEntryPoint entry;
    for (const char* name : {"Halftone", "Hatching", "Doppler", "Mandelbrot"})
        for (float v : {std::nanf(""), 1e30f, -1e30f})
            for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{17, 5}}) {
                SCOPED_TRACE(testing::Message() << name << " " << v << " " << w << "x" << h);
                // Only the first column of rows 0 to 2 and the scale get the wild value, for
                // Hatching and Mandelbrot as well. The pixels are not compared here.
                auto p = tonetest::block(3);
                for (int r = 0; r < 3; ++r)
                    p->p[r][0] = v;
                p->previewscalingfactor = v;
                run(name, geotest::ramps(w, h), p.get(), w, h);
            }
}

} // namespace

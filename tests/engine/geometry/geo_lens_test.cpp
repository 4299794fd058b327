// Lens correction, colour fringe removal, colour shift and colour zoom.
#include "geo_fixture.h"

#include <cmath>

namespace
{

using namespace geotest;
using tonetest::through;

// At 0.5 every pixel samples itself; the last row and column fall outside.
TEST(GeoLensCorrection, NeutralKeepsAllButTheLastRowAndColumn)
{
    const int w = 23, h = 17;
    const auto src = testpics::pattern(w, h);
    // An opacity of exactly 100 must return the sampled values untouched. Anything below it also
    // mixes in the source and goes through the float conversion, so the expected value and the
    // tolerance differ between the two passes.
    for (float opacity : {100.0f, 99.9f}) {
        auto p = params(op("LensCorrection"));
        p->p[0][0] = 0.5f;
        p->p[2][1] = opacity;
        const auto out = runNamed("LensCorrection", w, h, src, p.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // With the sample at the pixel itself, the last column has X = w - 1, where
                    // bilinear sampling would have no right neighbour. The same holds for the last
                    // row, so both come out black.
                    const uint16_t v = at(src, w, x, y, c);
                    // at 99.9 % the black edge keeps a thousandth of the source
                    const bool edge = x == w - 1 || y == h - 1;
                    const uint16_t expect =
                        opacity == 100.0f ? (edge ? 0 : v) : (edge ? uint16_t(float(v) * 0.001f) : through(v));
                    ASSERT_NEAR(at(out, w, x, y, c), expect, opacity == 100.0f ? 0 : 1) << x << "," << y;
                }
    }
}

// Away from 0.5 the radius is measured from the centre, the scale taken about the middle.
TEST(GeoLensCorrection, SamplesWhereTheDistortionSays)
{
    const int w = 64, h = 48;
    const auto src = testpics::pattern(w, h);
    // One control on each side of 0.5, because the scale formula branches there.
    for (float control : {0.15f, 0.9f}) {
        auto p = params(op("LensCorrection"));
        p->p[0][0] = control;
        p->p[1][0] = 0.3f;
        p->p[1][1] = 0.6f;
        const auto out = runNamed("LensCorrection", w, h, src, p.get());
        // Distance from neutral, scaled to 0..1: control 0.15 gives 0.7 and 0.9 gives 0.8.
        const float a = 2.0f * std::fabs(control - 0.5f);
        // The inner terms reduce to the square root of a, so K is 9.5 times the eighth root of a.
        // For a = 0.7 that is about 9.09.
        const float K =
            9.5f *
            std::pow(2.0f * std::fabs((0.5f * (control > 0.5f ? 1.0f : -1.0f) * std::sqrt(a) + 0.5f) - 0.5f), 0.25f);
        // K cannot exceed 9.5, so E stays at 0.5 or more and the divisions by r and E below are
        // defined even at the centre.
        const float E = 10.0f - K;
        float F = 1.0f / (0.4f * a * a * a * a + 1.0f);
        if (control > 0.5f)
            F = 1.0f / F;
        int inside = 0;
        for (int y = 0; y < h; y += 5)
            for (int x = 0; x < w; x += 3) {
                // Both offsets are in units of the shorter side, 48 pixels, so equal distances
                // count equally in x and y. Column 0 gives (0 - 0.3) x 64 / 48 = -0.4.
                const float dx = (float(x) / w - 0.3f) * w / 48.0f, dy = (float(y) / h - 0.6f) * h / 48.0f;
                const float r = std::sqrt(dx * dx + dy * dy + E * E);
                // At the distortion centre r equals E and q is just F. Further out q falls for
                // controls above 0.5 and rises for those below.
                const float q = (control > 0.5f ? E / r : r / E) * F;
                const float X = (float(x) - 0.5f * w) * q + 0.5f * w, Y = (float(y) - 0.5f * h) * q + 0.5f * h;
                // Stays black when the sample position lies outside the picture.
                uint16_t e[3] = {0, 0, 0};
                if (X >= 0.0f && X < w - 1.0f && Y >= 0.0f && Y < h - 1.0f) {
                    VX_tex2D16intBilinearToUShort(w, h, src.data(), e, e + 1, e + 2, X, Y);
                    ++inside;
                }
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(at(out, w, x, y, c), e[c], 1) << control << " at " << x << "," << y;
            }
        // Of the 220 pixels visited more than 100 must have sampled the picture, otherwise the
        // comparison could pass on black alone.
        EXPECT_GT(inside, 100);
    }
}

// Two ways to leave nothing to correct: a picture without any edges, and a strength control of 0
// on a picture full of them.
TEST(GeoChromaticAberration, UniformColourAndZeroStrengthKeepThePicture)
{
    const int w = 40, h = 30;
    auto p = params(op("ChromaticAberration"));
    const auto flat = solidPicture(w, h, 50000, 20000, 9000);
    EXPECT_EQ(runNamed("ChromaticAberration", w, h, flat, p.get()), flat);
    p->p[2][1] = 99.0f; // full task: the conversion only
    const auto full = runNamed("ChromaticAberration", w, h, flat, p.get());
    EXPECT_EQ(full, solidPicture(w, h, through(50000), through(20000), through(9000)));

    const auto noise = testpics::pattern(w, h);
    auto off = params(op("ChromaticAberration"));
    off->p[1][0] = 0.0f;
    EXPECT_EQ(runNamed("ChromaticAberration", w, h, noise, off.get()), noise);
}

// A magenta fringe along a grey edge is pulled towards its luminance.
TEST(GeoChromaticAberration, FringeLosesItsColour)
{
    const int w = 40, h = 20;
    std::vector<uint16_t> src = solidPicture(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = 20; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = 50000;
    // The fringe is one column wide, on the first bright column, with green far below red and
    // blue.
    for (int y = 0; y < h; ++y) {
        uint16_t* px = &src[(size_t(y) * w + 20) * 3];
        px[0] = 45000, px[1] = 20000, px[2] = 45000;
    }
    auto p = params(op("ChromaticAberration"));
    p->p[1][0] = 1.0f;
    const auto out = runNamed("ChromaticAberration", w, h, src, p.get());
    // Largest minus smallest channel of the fringe pixel in row 10. It is 0 for grey and 45000 -
    // 20000 = 25000 in the source, so the result must be under 12500.
    auto spread = [&](const std::vector<uint16_t>& pic) {
        const uint16_t* px = &pic[(size_t(10) * w + 20) * 3];
        return int(std::max({px[0], px[1], px[2]})) - int(std::min({px[0], px[1], px[2]}));
    };
    EXPECT_LT(spread(out), spread(src) / 2);
    EXPECT_EQ(at(out, w, 5, 10, 0), 10000); // grey stays grey
}

// In panorama mode columns wrap: a cyclic shift of the picture shifts the result.
TEST(GeoChromaticAberration, PanoramaWrapsColumnsOnly)
{
    const int w = 48, h = 20, shift = 17;
    const auto src = testpics::pattern(w, h);
    std::vector<uint16_t> shifted(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                shifted[(size_t(y) * w + (x + shift) % w) * 3 + c] = at(src, w, x, y, c);
    // Both tasks have to wrap, so each opacity is tried.
    for (float opacity : {100.0f, 90.0f}) {
        auto p = params(op("ChromaticAberration"));
        p->p[1][0] = 0.05f; // a gain that leaves the strength below 1 on noise
        p->p[2][1] = opacity;
        // Lives for one pass of the loop, so the comparison after the loop runs without panorama
        // mode.
        const PanoramaMode panorama(1);
        const auto a = runNamed("ChromaticAberration", w, h, src, p.get());
        const auto b = runNamed("ChromaticAberration", w, h, shifted, p.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(at(b, w, (x + shift) % w, y, c), at(a, w, x, y, c)) << x << "," << y;
    }
    // Without panorama mode the edges are clipped, so the shift changes the result.
    auto p = params(op("ChromaticAberration"));
    p->p[1][0] = 0.05f;
    const auto a = runNamed("ChromaticAberration", w, h, src, p.get());
    const auto b = runNamed("ChromaticAberration", w, h, shifted, p.get());
    int differ = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differ += at(b, w, (x + shift) % w, y, 1) != at(a, w, x, y, 1);
    EXPECT_GT(differ, 0);
}

// Radii and kernel widths beyond the weight table are held to it.
TEST(GeoChromaticAberration, HugeRadiusAndKernelWidthsAreHeld)
{
    const int w = 12, h = 9;
    const auto src = testpics::pattern(w, h);
    auto p = params(op("ChromaticAberration"));
    // Far above the limit, while 30000 for the widths still fits a short. The second run sets its
    // values at the limit, and equal pictures show that the excess had no effect.
    p->p[0][0] = 1.0e6f;
    for (short& l : p->lx)
        l = 30000;
    // Set together with the widths so that the stated maximum agrees with them.
    p->lx_max = 30000;
    const auto out = runNamed("ChromaticAberration", w, h, src, p.get());
    auto q = params(op("ChromaticAberration"));
    q->p[0][0] = 500.0f / 30.0f;
    for (short& l : q->lx)
        l = 500;
    q->lx_max = 500;
    EXPECT_EQ(out, runNamed("ChromaticAberration", w, h, src, q.get()));
}

TEST(GeoChromaticMove, EqualAmountsKeepGreyGrey)
{
    const int w = 50, h = 40;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    // A grey ramp: neighbours differ by 31 and rows by 1550, and the last value, 1999 x 31 =
    // 61969, does not wrap. A displaced sample therefore shows up as a changed value.
    for (size_t i = 0; i < size_t(w) * h; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = uint16_t(i * 31 % 65536);
    for (float opacity : {100.0f, 80.0f}) {
        auto p = params(op("ChromaticMove"));
        p->p[1][0] = p->p[2][0] = p->p[3][0] = 0.7f;
        p->p[5][1] = opacity;
        const auto out = runNamed("ChromaticMove", w, h, src, p.get());
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_EQ(out[i], out[i + 1]) << i / 3;
            ASSERT_EQ(out[i], out[i + 2]) << i / 3;
        }
        // Grey output alone would also come from a filter that did nothing.
        EXPECT_NE(out, src);
    }
    // Different amounts split the channels.
    auto p = params(op("ChromaticMove"));
    const auto split = runNamed("ChromaticMove", w, h, src, p.get());
    // The source is grey, so red and green can differ here only if they were sampled at different
    // positions.
    EXPECT_NE(at(split, w, 2, 2, 0), at(split, w, 2, 2, 1));
}

// Even at neutral the values pass through the float conversion, so the result is compared with the
// converted source and not with the source itself.
TEST(GeoChromaticZoom, NeutralKeepsThePicture)
{
    const int w = 33, h = 21;
    const auto src = testpics::pattern(w, h);
    auto p = params(op("ChromaticZoom"));
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    const auto out = runNamed("ChromaticZoom", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], through(src[i])) << i;
    // A channel above 0.5 is sampled further out and all channels are enlarged a little.
    p->p[2][0] = 1.0f;
    const auto zoomed = runNamed("ChromaticZoom", w, h, src, p.get());
    EXPECT_NE(zoomed, out);
}

} // namespace

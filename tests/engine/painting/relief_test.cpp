// Wax, plastic, reflector and soft relief.
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <cmath>

namespace
{

using namespace geotest;
using tonetest::through;

// A flat picture: no slope, so with the light over the middle c = 1 and
// every pixel gets the full response 1 + e / 2.
TEST(Relief, FlatPictureUnderACentredLight)
{
    const int w = 30, h = 20;
    const auto flat = solidPicture(w, h, 30000, 20000, 50000);
    auto wax = params(op("WaxPaint"));
    wax->p[1][0] = 0.25f; // e = 0.501
    wax->p[2][0] = wax->p[2][1] = 0.5f;
    const float f = std::pow(1.0f, 0.501f) * (0.501f * 0.5f + 1.0f);
    EXPECT_EQ(runNamed("WaxPaint", w, h, flat, wax.get()),
              solidPicture(w, h, uint16_t(30000.0f * f), uint16_t(20000.0f * f), uint16_t(50000.0f * f)));
    wax->p[3][1] = 99.0f; // full task
    const auto full = runNamed("WaxPaint", w, h, flat, wax.get());
    EXPECT_NEAR(full[0], (30000.0f * VX_UNIT16 * f * 0.99f + 30000.0f * VX_UNIT16 * 0.01f) * 65535.0f, 1.0f);

    wax->p[3][1] = 100.0f;
    wax->p[1][0] = 1.0f; // e = 2.001: 50000 x 2.0005 is held to 65535
    EXPECT_EQ(at(runNamed("WaxPaint", w, h, flat, wax.get()), w, 3, 3, 2), 65535);

    auto plastic = params(op("Plastics"));
    plastic->p[2][0] = plastic->p[2][1] = 0.5f;
    EXPECT_EQ(runNamed("Plastics", w, h, flat, plastic.get()), solidPicture(w, h, 65535, 65535, 65535));

    // Soft relief without tint: the shaded colour c0 x f.
    auto soft = params(op("SoftRelief"));
    soft->p[3][0] = 0.0f;
    soft->p[4][0] = soft->p[4][1] = 0.5f;
    soft->p[1][0] = 0.2f; // e = 0.301
    const float g = 0.301f * 0.5f + 1.0f;
    const auto shaded = runNamed("SoftRelief", w, h, flat, soft.get());
    // inside: the plane's own rounding cancels over the symmetric taps
    EXPECT_EQ(at(shaded, w, 15, 10, 0), VX_unitTo16(30000.0f * VX_UNIT16 * g));
    EXPECT_EQ(at(shaded, w, 15, 10, 2), VX_unitTo16(50000.0f * VX_UNIT16 * g));
}

// The light from one side brightens the slopes that face it.
TEST(Relief, SlopesFacingTheLightAreBrighter)
{
    const int w = 60, h = 40;
    std::vector<uint16_t> ramp(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[(size_t(y) * w + x) * 3 + c] = uint16_t(20000 + 600 * std::abs(x - 30));
    auto p = params(op("WaxPaint"));
    p->p[2][0] = 0.0f, p->p[2][1] = 0.5f; // light on the left
    const auto out = runNamed("WaxPaint", w, h, ramp, p.get());
    // Equal luminance left and right of the ridge, different shading.
    EXPECT_NE(at(out, w, 20, 20, 0), at(out, w, 40, 20, 0));
}

TEST(Relief, BlackReflectionColourKeepsThePicture)
{
    const int w = 33, h = 21;
    const auto src = testpics::pattern(w, h);
    auto p = params(op("AddReflector"));
    p->p[1][2] = p->p[1][3] = p->p[1][4] = 0.0f;
    const auto out = runNamed("AddReflector", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], through(src[i])) << i;
    // A black pixel stays black under any colour.
    auto q = params(op("AddReflector"));
    EXPECT_EQ(runNamed("AddReflector", w, h, solidPicture(w, h, 0, 0, 0), q.get()), solidPicture(w, h, 0, 0, 0));
}

// A black pixel with a black tint takes the grey direction: no number is lost.
TEST(Relief, SoftReliefOnBlackWithBlackTint)
{
    auto p = params(op("SoftRelief"));
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
    p->p[3][0] = 1.0f;
    EXPECT_EQ(runNamed("SoftRelief", 8, 6, solidPicture(8, 6, 0, 0, 0), p.get()), solidPicture(8, 6, 0, 0, 0));
    // The smoothing changes the relief.
    const auto src = testpics::pattern(64, 48);
    auto sharp = params(op("SoftRelief"));
    sharp->p[2][0] = 0.0f;
    auto smooth = params(op("SoftRelief"));
    smooth->p[2][0] = 1.0f;
    EXPECT_NE(runNamed("SoftRelief", 64, 48, src, sharp.get()), runNamed("SoftRelief", 64, 48, src, smooth.get()));
}

// Radii beyond the 50 taps are held to 50.
TEST(Relief, RadiusHeldToTheTapRows)
{
    const int w = 70, h = 60;
    const auto src = testpics::pattern(w, h);
    for (const char* name : {"WaxPaint", "Plastics", "SoftRelief"}) {
        auto big = params(op(name));
        relief(*big, 10.0f); // 500 pixels
        auto held = params(op(name));
        held->p[0][0] = 1.0f;
        for (short& l : held->lx)
            l = 50;
        held->lx_max = 50;
        EXPECT_EQ(runNamed(name, w, h, src, big.get()), runNamed(name, w, h, src, held.get())) << name;
    }
    // Radius 0 is radius 1.
    auto zero = params(op("WaxPaint"));
    zero->p[0][0] = 0.0f;
    EXPECT_NE(runNamed("WaxPaint", w, h, src, zero.get()), src);
}

// Panorama mode wraps the columns: a cyclic shift of the picture shifts the result.
TEST(Relief, PanoramaWrapsColumns)
{
    const int w = 50, h = 30, shift = 19;
    const auto src = testpics::pattern(w, h);
    std::vector<uint16_t> shifted(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                shifted[(size_t(y) * w + (x + shift) % w) * 3 + c] = at(src, w, x, y, c);
    const PanoramaMode panorama(1);
    for (const char* name : {"WaxPaint", "AddReflector", "Plastics"})
        for (float opacity : {100.0f, 90.0f}) {
            auto p = params(op(name));
            p->p[op(name).layerRow][1] = opacity;
            const auto a = runNamed(name, w, h, src, p.get());
            const auto b = runNamed(name, w, h, shifted, p.get());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(at(b, w, (x + shift) % w, y, 1), at(a, w, x, y, 1)) << name << " " << x << "," << y;
        }
}

// The closing wax pass of a painting filter: run on its result, in place,
// with a copy of the block taken before its own shapes were prepared.
TEST(Relief, WaxAsTheClosingPass)
{
    const int w = 48, h = 36;
    const auto src = testpics::pattern(w, h);
    auto outer = params(op("Border"));
    addShape(*outer, 3);
    std::vector<uint16_t> picture = src, expected = src;
    {
        const AsEntryPoint entry;
        VX_GeoInnerRun inner;
        ASSERT_TRUE(inner.save(*outer, 4));
        op("WaxPaint").set(*inner.params());
        ASSERT_EQ(VX_calcPixelBorder(w, h, picture.data(), picture.data(), 6, 6, outer.get()), VX_SUCCESS);
        ASSERT_EQ(inner.run(VX_calcPixelWaxPaint, 3, 0, 1.0f, w, h, picture.data()), VX_SUCCESS);

        auto border = params(op("Border"));
        addShape(*border, 3);
        ASSERT_EQ(VX_calcPixelBorder(w, h, expected.data(), expected.data(), 6, 6, border.get()), VX_SUCCESS);
        auto wax = params(op("WaxPaint"));
        addShape(*wax, 3);
        ASSERT_EQ(VX_calcPixelWaxPaint(w, h, expected.data(), expected.data(), 6, 6, wax.get()), VX_SUCCESS);
    }
    EXPECT_EQ(picture, expected);
}

} // namespace

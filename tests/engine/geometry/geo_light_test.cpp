// Vignette, centre light and border.
#include "geo_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace geotest;
using tonetest::through;

// The vignette of one 16-bit pixel as the reduced task computes it.
float3 vignetteReference(const VX_Params& p, int w, int h, int x, int y, float3 v)
{
    const float s = 3.9f * (p.p[0][0] - 0.5f);
    const float n = 3.0f * (1.0f + 5.0f * p.p[1][0]) * (1.0f + 5.0f * p.p[1][0]);
    const float a = p.p[2][0], m = float(std::min(w, h));
    const float ax = (1.0f - a) * float(w) / m + a, ay = (1.0f - a) * float(h) / m + a;
    const float dx = (float(x) / float(w) - p.p[3][0]) * ax, dy = (float(y) / float(h) - p.p[3][1]) * ay;
    const float J = 2.0f - std::fabs(s);
    const float D = std::sqrt(dx * dx + dy * dy + J * J);
    const int i = int(65535.0f * J / D) & 0xFFFF;
    const float F = std::pow(float(i) * VX_UNIT16, n);
    const float t = std::clamp(2.0f * (F - 0.25f), 0.0f, 1.0f);
    const float L = p.lumr * v.x + p.lumg * v.y + p.lumb * v.z;
    const float tint[3] = {p.p[4][2], p.p[4][3], p.p[4][4]};
    const float c[3] = {v.x, v.y, v.z};
    const float G = s <= 0.0f ? F : 1.0f / F;
    const float W = std::sqrt(2.0f * std::fabs(s));
    float out[3];
    for (int k = 0; k < 3; ++k) {
        const float tinted = t * c[k] + (1.0f - t) * tint[k] * L;
        out[k] = (1.0f - W) * c[k] + W * G * tinted;
    }
    return {out[0], out[1], out[2]};
}

TEST(GeoVignette, NeutralIntensityKeepsThePicture)
{
    const int w = 37, h = 23;
    auto src = testpics::pattern(w, h);
    src[0] = src[1] = src[2] = 0;
    auto p = params(op("Vignette"));
    p->p[0][0] = 0.5f;
    const auto out = runNamed("Vignette", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], std::max<uint16_t>(src[i], 1)) << i; // the reduced task lifts black to 1
    p->p[5][1] = 99.9f;                                        // full task: through the float conversion
    const auto full = runNamed("Vignette", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(full[i], through(src[i]), 1) << i;
}

TEST(GeoVignette, DarkeningFollowsTheFormulaPixelForPixel)
{
    const int w = 61, h = 40;
    const auto src = testpics::pattern(w, h);
    for (float intensity : {0.3f, 0.8f}) {
        auto p = params(op("Vignette")); // coloured tint, elliptic, off-centre
        p->p[0][0] = intensity;
        const auto out = runNamed("Vignette", w, h, src, p.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* s = &src[(size_t(y) * w + x) * 3];
                const float3 v{float(std::max<uint16_t>(s[0], 1)), float(std::max<uint16_t>(s[1], 1)),
                               float(std::max<uint16_t>(s[2], 1))};
                const float3 e = vignetteReference(*p, w, h, x, y, v);
                const float ec[3] = {e.x, e.y, e.z};
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(at(out, w, x, y, c), uint16_t(std::clamp(ec[c], 0.0f, 65535.0f)))
                        << intensity << " at " << x << "," << y << " channel " << c;
            }
    }
}

// Black stays black in the full task; the reduced one lifts it to 1.
TEST(GeoVignette, BlackSourceByTask)
{
    const int w = 9, h = 7;
    const auto black = solidPicture(w, h, 0, 0, 0);
    const struct {
        float method, opacity;
        bool shape;
        uint16_t expect;
    } cases[] = {{0.0f, 100.0f, false, 1}, {0.9f, 100.0f, false, 1}, {0.0f, 99.9f, false, 0}, {0.0f, 100.0f, true, 0}};
    for (const auto& c : cases) {
        auto p = params(op("Vignette"));
        p->p[0][0] = 0.5f;
        p->p[5][0] = c.method;
        p->p[5][1] = c.opacity;
        if (c.shape)
            addShape(*p, 5);
        EXPECT_EQ(runNamed("Vignette", w, h, black, p.get()), std::vector<uint16_t>(black.size(), c.expect))
            << c.method << " " << c.opacity << " " << c.shape;
    }
}

// A grey tint does not tint; at the centre the pixel keeps its value.
TEST(GeoVignette, GreyTintAndCentre)
{
    const int w = 40, h = 40; // pixel (20, 20) sits at the centre (0.5, 0.5)
    const auto src = testpics::pattern(w, h);
    auto white = params(op("Vignette"));
    white->p[3][0] = white->p[3][1] = 0.5f;
    white->p[4][2] = white->p[4][3] = white->p[4][4] = 1.0f;
    auto grey = params(op("Vignette"));
    grey->p[3][0] = grey->p[3][1] = 0.5f;
    grey->p[4][2] = grey->p[4][3] = grey->p[4][4] = 0.5f;
    const auto a = runNamed("Vignette", w, h, src, white.get());
    EXPECT_EQ(a, runNamed("Vignette", w, h, src, grey.get()));
    const auto tinted = runNamed("Vignette", w, h, src, params(op("Vignette")).get());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(a, w, 20, 20, c), std::max<uint16_t>(at(src, w, 20, 20, c), 1)); // F = 1 at the centre
    EXPECT_NE(a, tinted);
}

TEST(GeoCenterLight, NeutralKeepsAndFactorsLiftOrLower)
{
    const int w = 50, h = 30;
    const auto src = solidPicture(w, h, 30000, 20000, 10000);
    auto p = params(op("CenterLight"));
    p->p[0][0] = p->p[1][0] = 0.5f;
    const auto same = runNamed("CenterLight", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(same[i], through(src[i]));
    // Centre lifted (c > 0), edge darkened (d > 0).
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.2f;
    const auto out = runNamed("CenterLight", w, h, src, p.get());
    EXPECT_GT(at(out, w, 25, 15, 0), 30000);
    EXPECT_LT(at(out, w, 0, 0, 0), 30000);
    // Inside the central disc the exponent falls linearly to 1 - c at the centre.
    const int x = 25, y = 22; // dx = 0
    const float dy = (float(y) / 30.0f - 0.5f) * ((1.0f - 0.8f) * 30.0f / 30.0f + 0.8f);
    const float u = 1.0f - (2.0f * dy - 0.5f);
    const float E = 1.0f - std::clamp(u - 0.5f, 0.0f, 1.0f) * 0.6f;
    EXPECT_EQ(at(out, w, x, y, 1), uint16_t(std::pow(20000.0f * VX_UNIT16, E) * 65535.0f));
}

// Rounding 0: a hard frame f x max(w, h) pixels wide on all sides, the
// inside passed unchanged; the bottom row and right column are frame.
TEST(GeoBorder, HardFrameOfEqualWidth)
{
    const int w = 200, h = 100;
    const auto src = testpics::pattern(w, h);
    auto p = params(op("Border"));
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.1f; // 0.033 x 200 = 6.6 pixels
    p->p[2][2] = 1.0f, p->p[2][3] = 0.5f, p->p[2][4] = 0.25f;
    const auto out = runNamed("Border", w, h, src, p.get());
    const uint16_t colour[3] = {65535, 32767, 16383};
    auto isFrame = [&](int x, int y) {
        for (int c = 0; c < 3; ++c)
            if (at(out, w, x, y, c) != colour[c])
                return false;
        return true;
    };
    int top = 0, bottom = 0, left = 0, right = 0;
    while (isFrame(w / 2, top))
        ++top;
    while (isFrame(w / 2, h - 1 - bottom))
        ++bottom;
    while (isFrame(left, h / 2))
        ++left;
    while (isFrame(w - 1 - right, h / 2))
        ++right;
    EXPECT_EQ(top, 6);
    EXPECT_EQ(bottom, 7);
    EXPECT_EQ(left, top);
    EXPECT_EQ(right, bottom);
    for (int y = top; y < h - bottom; ++y)
        for (int x = left; x < w - right; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(out, w, x, y, c), at(src, w, x, y, c)) << x << "," << y;

    // Width 0 on a small picture: under a pixel, yet the last row and column are frame.
    p->p[1][0] = 0.0f;
    const auto thin = runNamed("Border", 30, 20, testpics::pattern(30, 20), p.get());
    EXPECT_EQ(at(thin, 30, 29, 5, 1), 32767);
    EXPECT_EQ(at(thin, 30, 5, 19, 1), 32767);
    EXPECT_NE(at(thin, 30, 0, 5, 1), 32767);
}

// Rounded corners: the inner corner mixes source and colour, the middle of
// each side keeps the hard edge's values.
TEST(GeoBorder, RoundedCornersBlend)
{
    const int w = 100, h = 100;
    const auto src = solidPicture(w, h, 0, 0, 0);
    auto p = params(op("Border"));
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.2f;
    p->p[2][2] = p->p[2][3] = p->p[2][4] = 1.0f;
    const auto out = runNamed("Border", w, h, src, p.get());
    EXPECT_EQ(at(out, w, 50, 50, 0), 0);
    EXPECT_EQ(at(out, w, 50, 0, 0), 65535);
    // Near the inner corner the frame colour bleeds in.
    EXPECT_GT(at(out, w, 8, 8, 0), 0);
    EXPECT_GT(at(out, w, 8, 8, 0), at(out, w, 8, 50, 0));
}

} // namespace

// Twirl, magnet, water waves and airbag.
#include "geo_fixture.h"

#include <cmath>

namespace
{

using namespace geotest;

// Output pixel (x, y) against the source sampled bilinearly at (X, Y).
void expectSampled(const std::vector<uint16_t>& out, const std::vector<uint16_t>& src, int w, int h, int x, int y,
                   float X, float Y, float tolerance)
{
    const VX_float3 e = VX_tex2D16intBilinear(w, h, src.data(), X, Y);
    EXPECT_NEAR(at(out, w, x, y, 0), e.r * 65535.0f, tolerance) << x << "," << y << " from " << X << "," << Y;
    EXPECT_NEAR(at(out, w, x, y, 1), e.g * 65535.0f, tolerance) << x << "," << y << " from " << X << "," << Y;
    EXPECT_NEAR(at(out, w, x, y, 2), e.b * 65535.0f, tolerance) << x << "," << y << " from " << X << "," << Y;
}

// Neutral: every source position at 0.9995 of the distance from the centre,
// so the picture is enlarged by 1 / 0.9995 and nothing turns black. The
// twist turns a pixel by t x d x (1 - d / R)^2 and leaves the rim in place.
TEST(GeoTwirl, NeutralEnlargesAndTwistTurnsInsideTheRadius)
{
    const int w = 160, h = 120;
    const auto src = ramps(w, h);
    auto p = params(op("Twirl"));
    p->p[0][0] = 0.5f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f, p->p[3][0] = p->p[3][1] = 0.5f;
    const auto neutral = runNamed("Twirl", w, h, src, p.get());
    EXPECT_EQ(blackPixels(neutral), 0);
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 9)
            // angles come from a table in steps of 2 pi / 65536: a hundredth of a pixel out here
            expectSampled(neutral, src, w, h, x, y, (x - 80) * 0.9995f + 80, (y - 60) * 0.9995f + 60, 10);

    // R = 120 x 0.501 x 0.5 = 30.06; twist control 0 gives t = 0.005 rad per pixel.
    p->p[1][0] = 0.0f;
    const auto twisted = runNamed("Twirl", w, h, src, p.get());
    const float R = 120.0f * 0.501f * 0.5f;
    for (float d : {8.0f, 15.0f, 22.0f}) {
        const float u = 1.0f - d / R, a = 0.005f * d * u * u;
        const int x = 80 + int(d);
        expectSampled(twisted, src, w, h, x, 60, 80 + d * 0.9995f * std::cos(a), 60 + d * 0.9995f * std::sin(a), 10);
    }
    EXPECT_EQ(at(twisted, w, 80 + 40, 60, 0), at(neutral, w, 80 + 40, 60, 0)); // beyond the radius
    // Zoom 1 halves the distances.
    p->p[1][0] = 0.5f, p->p[2][0] = 1.0f;
    const auto zoomed = runNamed("Twirl", w, h, src, p.get());
    expectSampled(zoomed, src, w, h, 20, 10, (20 - 80) * 0.49975f + 80, (10 - 60) * 0.49975f + 60, 10);
}

// Strength 0.5 and zoom 0 reproduce the picture exactly (the centre a whole
// pixel); full strength samples a / R x R pixels nearer the centre at half
// the radius, nothing at the centre and the radius.
TEST(GeoMagnet, NeutralReproducesAndPullPeaksHalfWayOut)
{
    const int w = 120, h = 100;
    const auto src = noisyRamps(w, h, 5).rgb;
    auto p = params(op("Magnet"));
    p->p[0][0] = 0.5f, p->p[1][0] = 0.4f, p->p[2][0] = 0.0f, p->p[3][0] = p->p[3][1] = 0.5f;
    EXPECT_EQ(runNamed("Magnet", w, h, src, p.get()), src);

    const auto smooth = ramps(w, h);
    p->p[0][0] = 1.0f; // k = 0.05, R = 40, a = 2 pixels
    const auto pulled = runNamed("Magnet", w, h, smooth, p.get());
    expectSampled(pulled, smooth, w, h, 60 + 20, 50, 60 + 20 - 2.0f, 50, 3);
    expectSampled(pulled, smooth, w, h, 60, 50 - 20, 60, 50 - 20 + 2.0f, 3);
    for (int x : {60, 60 + 40, 60 + 45})
        expectSampled(pulled, smooth, w, h, x, 50, float(x), 50, 1);
    // Below 0.5 it pushes.
    p->p[0][0] = 0.0f;
    expectSampled(runNamed("Magnet", w, h, smooth, p.get()), smooth, w, h, 60 + 20, 50, 60 + 20 + 2.0f, 50, 3);
    // A radius of 0 moves nothing, the centre pixel included.
    p->p[1][0] = 0.0f;
    EXPECT_EQ(runNamed("Magnet", w, h, src, p.get()), src);
}

// Power 0 and zoom 0 move a pixel by at most 0.00013 of the picture; a
// power above 0 draws the sampling towards the centre (r^e / z).
TEST(GeoAirbag, NeutralHardlyMovesAndPowerSwellsTheMiddle)
{
    const int w = 400, h = 300;
    const auto src = ramps(w, h);
    auto p = params(op("Airbag"));
    p->p[0][0] = 0.0f, p->p[1][0] = 0.0f, p->p[2][0] = 0.5f, p->p[2][1] = 0.5f;
    const auto neutral = runNamed("Airbag", w, h, src, p.get());
    // The ramps rise by 60000 / w per column and 60000 / h per row.
    const float slack = 0.00013f * 60000.0f + 2.0f;
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(neutral[i], src[i], slack) << i / 3;
    EXPECT_EQ(blackPixels(neutral), 0);

    p->p[0][0] = 1.0f; // e = 1.5
    const auto swollen = runNamed("Airbag", w, h, src, p.get());
    for (float u : {0.1f, 0.3f}) {
        const int x = 200 + int(u * w);
        const float r = float(x - 200) / w;
        expectSampled(swollen, src, w, h, x, 150, 200 + std::pow(r, 1.5f) / r * (x - 200), 150, 20);
    }
    // Zoom 1 halves: a pixel at relative 0.25 samples at 0.125 (e = 1).
    p->p[0][0] = 0.0f, p->p[1][0] = 1.0f;
    expectSampled(runNamed("Airbag", w, h, src, p.get()), src, w, h, 300, 150, 250, 150, 20);
}

// Amplitudes 0 fetch the unmoved picture; the crest curve at 1 brightens by
// 1.001 to 1.501; the waves move with the animation counter.
TEST(GeoWaveDistort, FlatWavesFetchTheUnmovedPictureAndMoveWithTheCounter)
{
    const int w = 140, h = 90;
    const auto src = noisyRamps(w, h, 9).rgb;
    auto p = params(op("WaveDistort"));
    p->p[2][0] = p->p[3][0] = 0.0f, p->p[4][0] = 0.0f;
    for (int k = 0; k < 6; ++k)
        p->p[5][2 * k + 1] = 0.0f; // crest curve at 0
    const auto flat = runNamed("WaveDistort", w, h, src, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(flat[i], src[i], 4) << i / 3; // a sample a hair beside the pixel

    for (int k = 0; k < 6; ++k)
        p->p[5][2 * k + 1] = 1.0f; // crests everywhere
    const auto bright = runNamed("WaveDistort", w, h, src, p.get());
    int brighter = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(bright[i] + 6, std::min(65535.0f, src[i] * 1.001f)) << i / 3;
        ASSERT_LE(bright[i], src[i] * 1.501f + 6) << i / 3;
        brighter += bright[i] > src[i] * 1.1f;
    }
    EXPECT_GT(brighter, int(src.size() / 10));

    // Zoom 1 shows the middle half: the middle pixel stays, a pixel a quarter
    // out samples an eighth out.
    for (int k = 0; k < 6; ++k)
        p->p[5][2 * k + 1] = 0.0f;
    p->p[4][0] = 1.0f;
    const auto smooth = ramps(w, h);
    const auto zoomed = runNamed("WaveDistort", w, h, smooth, p.get());
    expectSampled(zoomed, smooth, w, h, 70, 45, 70, 45, 2);
    expectSampled(zoomed, smooth, w, h, 70 + 35, 45, 70 + 17.5f, 45, 2);

    p->p[2][0] = p->p[3][0] = 0.3f, p->p[4][0] = 0.0f;
    p->anim_count = 0.0f;
    const auto still = runNamed("WaveDistort", w, h, src, p.get());
    EXPECT_EQ(runNamed("WaveDistort", w, h, src, p.get()), still);
    p->anim_count = 1.0f;
    const auto moved = runNamed("WaveDistort", w, h, src, p.get());
    int changed = 0;
    for (size_t i = 0; i < src.size(); ++i)
        changed += moved[i] != still[i];
    EXPECT_GT(changed, int(src.size() / 2));
}

} // namespace

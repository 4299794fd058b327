// The zoom streak and the bubble grid.
#include "geo_fixture.h"

#include <algorithm>
#include <cmath>

namespace
{

using namespace geotest;

// A curve row flat at `y`.
void flatCurve(VX_Params& p, int row, float y)
{
    for (int k = 0; k < 6; ++k)
        p.p[row][2 * k] = 0.2f * float(k), p.p[row][2 * k + 1] = y;
}

// Length 0: one sample per pixel, so only the glow and the curve act:
// c0 x (1 - v) + a' x v, a' = c0 x (1 - glow) + min(1, 1.414 c0^2) x glow.
TEST(GeoWarp, LengthZeroLeavesGlowAndCurve)
{
    const int w = 64, h = 48;
    const auto src = noisyRamps(w, h, 3).rgb;
    const struct {
        float glow;
        float curve; // flat at v
    } cases[] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {0.7f, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "glow " << c.glow << " curve " << c.curve);
        auto p = params(op("Warp"));
        p->p[0][0] = 0.0f, p->p[1][0] = c.glow;
        flatCurve(*p, 3, c.curve);
        const auto out = runNamed("Warp", w, h, src, p.get());
        for (size_t i = 0; i < src.size(); i += 3) {
            const double v = c.curve;
            for (int k = 0; k < 3; ++k) {
                const double c0 = src[i + k] / 65535.0;
                const double a = c0 * (1 - c.glow) + std::min(1.0, 2 * c0 * c0 * 0.707) * c.glow;
                ASSERT_NEAR(out[i + k], (c0 * (1 - v) + a * v) * 65535.0, 2.0) << i / 3;
            }
        }
    }
}

// Full length, no glow, curve at 1: a pixel becomes the mean of its walk
// towards the centre, which ends at about a fifth of its distance. A white
// disc at the centre streaks out to pixels whose walk reaches it.
TEST(GeoWarp, StreaksReachTowardsTheCentre)
{
    const int w = 200, h = 200;
    std::vector<uint16_t> src(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - 100) * (x - 100) + (y - 100) * (y - 100) <= 15 * 15)
                std::fill_n(&src[(size_t(y) * w + x) * 3], 3, uint16_t(65535));
    auto p = params(op("Warp"));
    p->p[0][0] = 1.0f, p->p[1][0] = 0.0f, p->p[2][0] = p->p[2][1] = 0.5f;
    flatCurve(*p, 3, 1.0f);
    const auto out = runNamed("Warp", w, h, src, p.get());
    EXPECT_GE(at(out, w, 100, 100, 0), 65534); // the centre is its own sample
    EXPECT_GT(at(out, w, 160, 100, 0), 2000);  // walk ends at about 13 pixels out
    EXPECT_LT(at(out, w, 160, 100, 0), 30000);
    EXPECT_EQ(at(out, w, 100, 160, 1), at(out, w, 160, 100, 1)); // the same below as to the right
    EXPECT_EQ(at(out, w, 190, 100, 0), 0);                       // walk ends at about 20 pixels out
    EXPECT_EQ(at(out, w, 5, 5, 2), 0);

    // The length is held to its travel; a centre outside the picture is
    // held to its edge (before the near edge to 0), so the walk stays inside.
    auto q = params(op("Warp"));
    q->p[1][0] = 0.3f;
    flatCurve(*q, 3, 1.0f);
    const struct {
        float length, cx, cy;
        float sameLength, sameCx, sameCy;
    } held[] = {
        {1.0e9f, 0.3f, 0.6f, 1.0f, 0.3f, 0.6f}, {-3.0f, 0.3f, 0.6f, 0.0f, 0.3f, 0.6f},
        {0.8f, -0.4f, 0.5f, 0.8f, 0.0f, 0.5f},  {0.8f, 0.5f, -7.0f, 0.8f, 0.5f, 0.0f},
        {0.8f, 3.0f, 1.5f, 0.8f, 1.0f, 1.0f},   {0.8f, std::nanf(""), 0.5f, 0.8f, 0.0f, 0.5f},
    };
    const auto noisy = noisyRamps(w, h, 8).rgb;
    for (const auto& c : held) {
        SCOPED_TRACE(testing::Message() << c.length << " " << c.cx << " " << c.cy);
        q->p[0][0] = c.length, q->p[2][0] = c.cx, q->p[2][1] = c.cy;
        const auto a = runNamed("Warp", w, h, noisy, q.get());
        q->p[0][0] = c.sameLength, q->p[2][0] = c.sameCx, q->p[2][1] = c.sameCy;
        EXPECT_EQ(a, runNamed("Warp", w, h, noisy, q.get()));
    }
}

// Black stays black; on white the bubbles overlap and cover every pixel.
TEST(GeoBubble, BlackStaysBlackAndWhiteIsCovered)
{
    const int w = 90, h = 70;
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "reduced");
        auto p = params(op("Bubble"));
        if (full)
            p->p[3][1] = 99.9f;
        const std::vector<uint16_t> black(size_t(w) * h * 3, 0), white(size_t(w) * h * 3, 65535);
        EXPECT_EQ(runNamed("Bubble", w, h, black, p.get()), black);
        EXPECT_EQ(blackPixels(runNamed("Bubble", w, h, white, p.get())), 0);
    }
}

// A flat dark picture: small bubbles in the middle of their cells, shaded by
// q^16 + nz, q divided by the squared length of the light direction; the
// background is black, or the source through the layer opacity.
TEST(GeoBubble, ShadingAndBackground)
{
    const int w = 64, h = 64;
    const std::vector<uint16_t> grey(size_t(w) * h * 3, 1000);
    const struct {
        float lightX;
        float shade; // at the bubble's top, nz = 1
    } lights[] = {{0.5f, 2.0f}, {1.0f, std::pow(0.8f, 16.0f) + 1.0f}, {0.0f, std::pow(0.8f, 16.0f) + 1.0f}};
    for (const auto& l : lights) {
        auto p = params(op("Bubble"));
        p->p[0][0] = 1.0f; // S = 6.2, cells of 6 pixels
        p->p[1][0] = 0.3f;
        p->p[2][0] = l.lightX, p->p[2][1] = 0.5f;
        const auto out = runNamed("Bubble", w, h, grey, p.get());
        EXPECT_NEAR(at(out, w, 3, 3, 0), 1000.0f * l.shade, 1.0f) << l.lightX; // the first cell's centre
        EXPECT_NEAR(at(out, w, 9, 15, 1), 1000.0f * l.shade, 1.0f) << l.lightX;
        EXPECT_EQ(at(out, w, 0, 0, 2), 0) << l.lightX; // between bubbles
        p->p[3][1] = 50.0f;
        EXPECT_NEAR(at(runNamed("Bubble", w, h, grey, p.get()), w, 0, 0, 2), 500.0f, 1.0f) << l.lightX;
    }
}

// Progress after each row of cells that starts at a multiple of 8 cells.
TEST(GeoBubble, ProgressEveryEighthRowOfCells)
{
    const int w = 64, h = 64;
    auto p = params(op("Bubble"));
    p->p[0][0] = 0.0f; // cells of 3 pixels: rows 0, 24 and 48 report
    const Messages messages;
    runNamed("Bubble", w, h, ramps(w, h), p.get());
    ASSERT_EQ(messages.count(), 3u);
    EXPECT_FLOAT_EQ(Messages::list()[0], 0.0f);
    EXPECT_FLOAT_EQ(Messages::list()[1], 24.0f / 64.0f);
    EXPECT_FLOAT_EQ(Messages::list()[2], 48.0f / 64.0f);
}

} // namespace

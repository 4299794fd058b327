// RAW lens geometry.
#include "geo_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace geotest;

// Every control neutral: 0.5, no zoom offset, no automatic fit.
std::unique_ptr<VX_Params> neutral()
{
    auto p = block(-1);
    for (int r = 0; r < 10; ++r)
        p->p[r][0] = p->p[r][1] = p->p[r][2] = p->p[r][3] = 0.5f;
    p->p[4][0] = 0.0f;
    p->p[8][0] = 0.0f;
    return p;
}

// Neutral controls scale by 0.9995 about the centre: no pixel turns black,
// and each one is the source sampled there.
TEST(GeoRawGeometry, NeutralScalesSlightlyWithoutBlack)
{
    const int w = 300, h = 200;
    const auto src = ramps(w, h);
    auto p = neutral();
    const auto out = runNamed("RAWGeometry", w, h, src, p.get());
    EXPECT_EQ(blackPixels(out), 0);
    for (int y = 0; y < h; y += 7)
        for (int x = 0; x < w; x += 11) {
            const float X = 150.0f + (float(x) - 150.0f) * 0.9995f, Y = 100.0f + (float(y) - 100.0f) * 0.9995f;
            const VX_float3 e = VX_tex2D16intBilinear(w, h, src.data(), X, Y);
            ASSERT_NEAR(at(out, w, x, y, 0), e.r * 65535.0f, 3) << x << "," << y;
            ASSERT_NEAR(at(out, w, x, y, 1), e.g * 65535.0f, 3) << x << "," << y;
        }
}

// A full turn of 20 degrees leaves black corners; the automatic fit zooms
// them away. With every control neutral the fit ends near the unscaled picture.
TEST(GeoRawGeometry, TurnLeavesBlackCornersUnlessFitted)
{
    const int w = 300, h = 200;
    const auto src = ramps(w, h);
    auto p = neutral();
    p->p[3][0] = 0.0f; // 20 degrees
    const auto turned = runNamed("RAWGeometry", w, h, src, p.get());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(at(turned, w, 0, 0, c), 0);
        EXPECT_EQ(at(turned, w, w - 1, h - 1, c), 0);
        EXPECT_EQ(at(turned, w, w - 1, 0, c), 0);
        EXPECT_EQ(at(turned, w, 0, h - 1, c), 0);
    }
    EXPECT_GT(at(turned, w, w / 2, h / 2, 0), 0);
    p->p[8][0] = 1.0f;
    const auto fitted = runNamed("RAWGeometry", w, h, src, p.get());
    EXPECT_EQ(blackPixels(fitted), 0);

    auto q = neutral();
    q->p[8][0] = 1.0f;
    const auto fitNeutral = runNamed("RAWGeometry", w, h, src, q.get());
    EXPECT_EQ(blackPixels(fitNeutral), 0);
    int far = 0;
    for (size_t i = 0; i < src.size(); ++i)
        far += std::abs(int(fitNeutral[i]) - int(src[i])) > 200;
    EXPECT_EQ(far, 0);
}

// Grey maps stay grey, with 0 where the source lay outside; a control
// that leaves no number (a logarithm of a negative value) gives black.
TEST(GeoRawGeometry, MasksStayGreyAndUndefinedPositionsAreBlack)
{
    const int w = 120, h = 90;
    std::vector<uint16_t> mask(size_t(w) * h * 3);
    for (size_t i = 0; i < size_t(w) * h; ++i)
        mask[3 * i] = mask[3 * i + 1] = mask[3 * i + 2] = uint16_t(2000 + i * 7 % 60000);
    auto p = neutral();
    p->p[0][0] = 0.8f, p->p[1][0] = 0.7f, p->p[3][0] = 0.2f, p->p[9][1] = 0.3f;
    const auto out = runNamed("RAWGeometry", w, h, mask, p.get());
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
    EXPECT_GT(blackPixels(out), 0);
    EXPECT_LT(blackPixels(out), w * h / 2);

    // V = 9.5: ln(V x (Y - cy) / H + 1) has no value in the upper rows.
    auto bad = neutral();
    bad->p[1][0] = 10.0f;
    const auto cut = runNamed("RAWGeometry", w, h, mask, bad.get());
    EXPECT_EQ(at(cut, w, w / 2, 0, 0), 0);
    EXPECT_GT(at(cut, w, w / 2, h / 2 + 5, 0), 0);
}

// The fit passes stop posting at the first block that sees an outside
// position and pick the same zoom for every thread count.
TEST(GeoRawGeometry, FitIsTheSameForAnyThreadCount)
{
    const int w = 160, h = 700;
    const auto src = ramps(w, h);
    auto p = neutral();
    p->p[3][0] = 0.8f;
    p->p[2][0] = 0.3f;
    p->p[8][0] = 1.0f;
    std::vector<uint16_t> one;
    {
        const ThreadCount t(1);
        one = runNamed("RAWGeometry", w, h, src, p.get());
    }
    for (int threads : {3, 4, 64}) {
        const ThreadCount t(threads);
        EXPECT_EQ(runNamed("RAWGeometry", w, h, src, p.get()), one) << threads;
    }
    EXPECT_EQ(blackPixels(one), 0);
}

} // namespace

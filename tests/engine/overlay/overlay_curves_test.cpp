// Polar light and ornament: draws after their seeds, what leaves the picture
// alone, the ornament's eight-fold symmetry, the curtain on a real picture.
#include "weather_fixture.h"

namespace
{

using namespace weathertest;

TEST(OverlayCurves, PolarLightReseedsPerBegunHundredthThenDrawsNine)
{
    const int w = 80, h = 50;
    const auto src = testpics::pattern(w, h, 4);
    struct Case {
        float variation;
        int reseeds;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.005f, 1}, Case{0.01f, 1}, Case{0.015f, 2}, Case{0.2f, 20}}) {
        SCOPED_TRACE(c.variation);
        auto p = polarParams(0.5f, c.variation);
        runNamed("PolarLight", w, h, src, p.get(), VX_SUCCESS, true);
        const int after = VX_rand();
        VX_UI_SetRandomSeed(kWeatherSeed);
        for (int i = 0; i < c.reseeds; ++i) {
            const int r1 = VX_rand(), r2 = VX_rand();
            VX_UI_SetRandomSeed((r2 & 0xffff) * 32768 + (r1 & 0xffff));
        }
        for (int i = 0; i < 9; ++i)
            VX_rand();
        EXPECT_EQ(after, VX_rand());
    }
}

// The curtain only adds light and never reaches column 0; intensity 0 and a
// line of no length add nothing.
TEST(OverlayCurves, PolarLightAddsLightAwayFromColumnZero)
{
    const int w = 90, h = 60;
    const auto black = solidPicture(w, h, 0, 0, 0);
    auto p = polarParams(1.0f);
    p->p[4][0] = 0.0f, p->p[4][2] = 1.0f; // the whole width
    const auto lit = runNamed("PolarLight", w, h, black, p.get());
    EXPECT_NE(lit, black);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(at(lit, w, 0, y, c), 0) << y;
    const auto src = testpics::pattern(w, h, 8);
    auto none = polarParams(0.0f);
    EXPECT_EQ(runNamed("PolarLight", w, h, src, none.get()), src);
    auto point = polarParams(1.0f);
    point->p[4][2] = point->p[4][0], point->p[4][3] = point->p[4][1];
    EXPECT_EQ(runNamed("PolarLight", w, h, src, point.get()), src);
}

TEST(OverlayCurves, PolarLightOnARealPicture)
{
    const Picture pic = tonetest::mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = polarParams(0.7f);
    const auto out = runNamed("PolarLight", pic.w, pic.h, pic.rgb, p.get());
    size_t changed = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_GE(out[i], pic.rgb[i]) << i;
        changed += out[i] != pic.rgb[i];
    }
    // A curtain, not a wash: a visible share of the picture, far from all of it.
    EXPECT_GT(changed, out.size() / 100);
    EXPECT_LT(changed, out.size() * 3 / 4);
}

TEST(OverlayCurves, OrnamentReseedsAtLeastOnceThenDrawsSix)
{
    const int w = 40, h = 40;
    const auto src = testpics::pattern(w, h, 6);
    struct Case {
        float variation;
        int reseeds;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{0.0001f, 2}, Case{0.01f, 101}}) {
        SCOPED_TRACE(c.variation);
        auto p = ornamentParams(0.02f, c.variation);
        runNamed("Ornament", w, h, src, p.get());
        const int after = VX_rand();
        VX_UI_SetRandomSeed(int(0x87654321u));
        for (int i = 0; i < c.reseeds; ++i) {
            const int r1 = VX_rand(), r2 = VX_rand();
            VX_UI_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
        }
        for (int i = 0; i < 6; ++i)
            VX_rand();
        EXPECT_EQ(after, VX_rand());
    }
}

// On a square picture the ornament is symmetric about both middle lines and
// both diagonals, with any number of threads; length 0 draws no dot.
TEST(OverlayCurves, OrnamentIsEightFoldSymmetric)
{
    const int n = 96;
    const auto grey = solidPicture(n, n, 20000, 30000, 40000);
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const ThreadCount count(threads);
        auto p = ornamentParams(0.08f, 0.3f);
        const auto out = runNamed("Ornament", n, n, grey, p.get());
        EXPECT_NE(out, grey);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t v = at(out, n, x, y, c);
                    ASSERT_EQ(v, at(out, n, n - 1 - x, y, c)) << x << "," << y;
                    ASSERT_EQ(v, at(out, n, x, n - 1 - y, c)) << x << "," << y;
                    ASSERT_EQ(v, at(out, n, y, x, c)) << x << "," << y;
                }
    }
    auto none = ornamentParams(0.0f);
    EXPECT_EQ(runNamed("Ornament", n, n, grey, none.get()), grey);
}

} // namespace

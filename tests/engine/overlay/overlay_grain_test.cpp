// Film grain: the masking curve, the seeds, the strength, small pictures and
// the analog grain's stamps.
#include "overlay_fixture.h"

#include <cmath>
#include <cstdlib>

namespace
{

using namespace overlaytest;

// A curve row whose six y values are all `y`.
void flatCurve(VX_Params& p, int row, float y)
{
    for (int k = 0; k < 6; ++k) {
        p.p[row][2 * k] = 0.2f * float(k);
        p.p[row][2 * k + 1] = y;
    }
}

double meanDeviation(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

std::unique_ptr<VX_Params> addGrain(float strength, float curve)
{
    auto p = block(3);
    p->p[0][0] = strength;
    p->p[1][0] = 0.1f;
    flatCurve(*p, 2, curve);
    return p;
}

// Curve 0: the reduced task gives the source back exactly; the full curve adds grain.
TEST(FilmGrain, AddGrainCurveZeroReturnsTheSource)
{
    const int w = 64, h = 48;
    const auto src = testpics::pattern(w, h);
    auto p = addGrain(0.8f, 0.0f);
    EXPECT_EQ(runNamed("AddGrain", w, h, src, p.get()), src);
    auto q = addGrain(0.8f, 1.0f);
    EXPECT_NE(runNamed("AddGrain", w, h, src, q.get()), src);
}

// The noise comes from the position and the global seed: the same seed gives
// the same picture at any thread count, another seed another picture.
TEST(FilmGrain, AddGrainFollowsTheSeedNotTheThreads)
{
    const int w = 120, h = 90;
    const auto src = solidPicture(w, h, 30000, 30000, 30000);
    auto runWith = [&](int seed, int threads) {
        const ThreadCount count(threads);
        VX_UI_SetRandomSeed(seed);
        auto p = addGrain(0.6f, 1.0f);
        return runNamed("AddGrain", w, h, src, p.get());
    };
    const auto one = runWith(4711, 1);
    EXPECT_EQ(runWith(4711, 4), one);
    EXPECT_EQ(VX_UI_GetRandomSeed(), 4711) << "add grain leaves the global seed as it was";
    EXPECT_NE(runWith(4712, 4), one);
}

// More strength, more grain; strength 0 barely changes the picture.
TEST(FilmGrain, AddGrainStrengthScalesTheGrain)
{
    const int w = 200, h = 150;
    const auto src = solidPicture(w, h, 32768, 32768, 32768);
    double last = 0.0;
    for (float strength : {0.2f, 0.5f, 1.0f}) {
        VX_UI_SetRandomSeed(99);
        auto p = addGrain(strength, 1.0f);
        const double d = meanDeviation(runNamed("AddGrain", w, h, src, p.get()), src);
        EXPECT_GT(d, last) << strength;
        last = d;
    }
    // Strength 0: noise of -1 and 0, which the fixed-point box blur rounds to
    // steps of about 85; well under half a percent.
    auto p = addGrain(0.0f, 1.0f);
    EXPECT_LT(meanDeviation(runNamed("AddGrain", w, h, src, p.get()), src), 256.0);
}

// No level of a picture 15 pixels high has more than 15 rows: no grain.
TEST(FilmGrain, FractalGrainOnATinyPictureReturnsTheSource)
{
    const auto& o = untextured()[1];
    for (auto [w, h] : {std::pair{40, 15}, std::pair{15, 40}, std::pair{3, 1}}) {
        const auto src = testpics::pattern(w, h);
        auto p = params(o);
        EXPECT_EQ(runNamed(o.name, w, h, src, p.get()), src) << w << "x" << h;
    }
    // A larger picture does get grain, the same at any thread count.
    const auto src = solidPicture(96, 64, 20000, 30000, 40000);
    auto p = params(o);
    const auto one = [&] {
        const ThreadCount t(1);
        return runNamed(o.name, 96, 64, src, p.get());
    }();
    EXPECT_NE(one, src);
    auto q = params(o);
    const ThreadCount t(4);
    EXPECT_EQ(runNamed(o.name, 96, 64, src, q.get()), one);
}

// Analog grain seeds its own generator: the prior global seed plays no part.
TEST(FilmGrain, AnalogGrainIgnoresThePriorSeed)
{
    const AllTextures textures;
    const Overlay& o = textured().back();
    const int w = 80, h = 60;
    const auto src = solidPicture(w, h, 30000, 30000, 30000);
    VX_UI_SetRandomSeed(1);
    auto p = params(o);
    const auto first = runNamed(o.name, w, h, src, p.get());
    EXPECT_NE(first, src);
    VX_UI_SetRandomSeed(123456);
    auto q = params(o);
    EXPECT_EQ(runNamed(o.name, w, h, src, q.get()), first);
}

// Grain colour (0, 0, 0) is white grain: all three channels move alike on grey.
TEST(FilmGrain, AnalogGrainBlackColourIsWhite)
{
    const AllTextures textures;
    const Overlay& o = textured().back();
    const int w = 40, h = 30;
    const auto src = solidPicture(w, h, 30000, 30000, 30000);
    auto p = params(o);
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.0f;
    const auto out = runNamed(o.name, w, h, src, p.get());
    EXPECT_NE(out, src);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i;
        ASSERT_EQ(out[i], out[i + 2]) << i;
    }
}

// Stamps larger than the picture wrap around it and never write outside
// (checked by the sanitiser build); big radii and odd controls stay defined.
TEST(FilmGrain, AnalogGrainStampsOnTinyPictures)
{
    const AllTextures textures;
    const Overlay& o = textured().back();
    for (auto [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{2, 30}}) {
        for (float size : {1.0f, 5.0f, 1e6f, -2.0f, std::nanf("")}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " size " << size);
            const auto src = testpics::pattern(w, h);
            auto p = params(o);
            p->p[2][0] = size;
            runNamed(o.name, w, h, src, p.get());
        }
    }
}

} // namespace

// Generated light: the glow's centre pixel, the blend pass only where the
// layer or shapes ask, the rainbow's empty radius and its lower half, a
// real picture.
#include "overlay_fixture.h"

#include <cmath>

namespace
{

using namespace overlaytest;

const Overlay& findUntextured(const char* name)
{
    for (const Overlay& o : untextured())
        if (std::string(o.name) == name)
            return o;
    ADD_FAILURE() << name;
    return untextured().front();
}

std::vector<uint16_t> throughOnce(const std::vector<uint16_t>& v)
{
    std::vector<uint16_t> out(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = through(v[i]);
    return out;
}

// A black (or grey) light colour is white light of 1/sqrt(3) per channel; at
// the light source the rayed disc gives a quarter (no ray at angle 0, half
// depth) and the plain disc all: I x 1.25 / sqrt(3).
TEST(LensLight, GlowCentrePixel)
{
    const int w = 20, h = 16;
    const auto black = solidPicture(w, h, 0, 0, 0);
    for (float grey : {0.0f, 0.4f}) {
        SCOPED_TRACE(grey);
        auto p = params(findUntextured("LensGlow"));
        p->p[0][0] = 0.5f, p->p[5][0] = 0.5f, p->p[5][1] = 0.5f;
        p->p[6][2] = p->p[6][3] = p->p[6][4] = grey;
        const auto out = runNamed("LensGlow", w, h, black, p.get());
        const float expect = 0.5f * 1.25f * 0.57734996f * 65535.0f;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, 10, 8, c), expect, 2.0) << c;
    }
}

// Outside a region shape the source comes back through the float conversion;
// with layer method 0, full opacity and no shapes the effect pass alone
// decides, and the picture is the same in place.
TEST(LensLight, BlendOnlyWhereAsked)
{
    const int w = 30, h = 20;
    const auto src = testpics::pattern(w, h);
    for (const char* name : {"LensGlow", "LensFlare"}) {
        SCOPED_TRACE(name);
        const Overlay& o = findUntextured(name);
        auto plain = params(o);
        const auto direct = runNamed(name, w, h, src, plain.get());
        EXPECT_NE(direct, src);
        auto plain2 = params(o);
        EXPECT_EQ(runNamed(name, w, h, src, plain2.get(), VX_SUCCESS, true), direct);
        auto shaped = params(o);
        addShape(*shaped, o.layerRow);
        const auto out = runNamed(name, w, h, src, shaped.get());
        const auto kept = throughOnce(src);
        // corners lie outside the disc in the middle
        for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(at(out, w, x, y, c), at(kept, w, x, y, c));
        // the middle takes the effect
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, w / 2, h / 2, c), at(direct, w, w / 2, h / 2, c), 1);
    }
}

// Radius 0 draws nothing; below the centre's line nothing is coloured; above
// it the band adds light.
TEST(LensLight, RainbowRadiusZeroAndLowerHalf)
{
    const int w = 40, h = 30;
    const auto src = testpics::pattern(w, h);
    auto p = params(findUntextured("Regenbogen"));
    p->p[1][0] = 0.0f;
    EXPECT_EQ(runNamed("Regenbogen", w, h, src, p.get()), src);

    auto q = params(findUntextured("Regenbogen"));
    q->p[5][1] = 0.2f; // centre at half height
    q->p[1][0] = 0.6f;
    const auto out = runNamed("Regenbogen", w, h, src, q.get());
    const int centreRow = int(0.5f * float(h));
    for (int y = centreRow + 1; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(at(out, w, x, y, c), at(src, w, x, y, c)) << x << "," << y;
    size_t brighter = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        ASSERT_GE(out[i], src[i]);
        brighter += out[i] > src[i];
    }
    EXPECT_GT(brighter, 100u);
}

// On a real picture the rainbow only adds light and runs alike in place and
// on 1 or 4 threads.
TEST(LensLight, RainbowOnARealPicture)
{
    const Picture pic = tonetest::mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto run = [&](int threads, bool inPlace) {
        const ThreadCount count(threads);
        auto p = params(findUntextured("Regenbogen"));
        return runNamed("Regenbogen", pic.w, pic.h, pic.rgb, p.get(), VX_SUCCESS, inPlace);
    };
    const auto out = run(4, false);
    EXPECT_EQ(run(1, true), out);
    EXPECT_GT(meanOf(out), meanOf(pic.rgb));
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i], pic.rgb[i]);
}

} // namespace

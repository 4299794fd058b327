// Generated light and night light: the glow's centre pixel, the blend pass only where the
// layer or shapes ask, the rainbow's empty radius and its lower half, a
// real picture.
#include "overlay_fixture.h"

#include <cmath>

namespace
{

using namespace overlaytest;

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

// Without stars the sky colour is still darkened by the sky weight J; white
// is kept. The generator is left seven draws per star after the fixed seed.
TEST(NightLight, StarsDarkenTheSkyAndDrawSevenTimesPerStar)
{
    const int w = 16, h = 20;
    const uint16_t sky[3] = {13107, 19660, 32768};
    auto pic = solidPicture(w, h, sky[0], sky[1], sky[2]);
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 3; ++c)
            pic[(size_t(3) * w + size_t(x)) * 3 + size_t(c)] = 65535; // white in row 3
    auto p = params(findUntextured("Stars"));
    p->p[0][0] = 0.0f, p->p[3][1] = 0.5f;
    p->p[4][2] = sky[0] / 65535.0f, p->p[4][3] = sky[1] / 65535.0f, p->p[4][4] = sky[2] / 65535.0f;
    const auto out = runNamed("Stars", w, h, pic, p.get());
    const float E = float(h) * 0.5f;
    float s[3], lum = 0.0f;
    for (int c = 0; c < 3; ++c)
        s[c] = float(sky[c]) * VX_UNIT16;
    lum = p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2];
    for (int y : {0, 5, 9}) {
        const float J = (1.0f - lum * lum) * ((E - float(y)) / E);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, 8, y, c), s[c] * (1.0f - J) * 65535.0f, 2.0) << y;
    }
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(at(out, w, 1, 3, c), 65535);
        EXPECT_EQ(at(out, w, 8, 15, c), sky[c]); // below the horizon
    }
    for (float density : {0.01f, 0.03f, 0.1f}) {
        SCOPED_TRACE(density);
        int stars = 0;
        for (float k = 0.0f; k < 10000.0f * density * density; k += 1.0f)
            ++stars;
        VX_UI_SetRandomSeed(305419896);
        for (int i = 0; i < 7 * stars; ++i)
            VX_rand();
        const int expect = VX_UI_GetRandomSeed();
        auto q = params(findUntextured("Stars"));
        q->p[0][0] = density;
        runNamed("Stars", w, h, pic, q.get());
        EXPECT_EQ(VX_UI_GetRandomSeed(), expect);
    }
}

// Density and size far beyond their sliders draw what the sliders' ends draw:
// ten thousand stars of the largest size, whatever the picture size.
TEST(NightLight, StarsHoldDensityAndSizeToTheirSliders)
{
    const int w = 48, h = 32;
    const auto pic = testpics::pattern(w, h);
    auto hostile = params(findUntextured("Stars"));
    auto ends = params(findUntextured("Stars"));
    hostile->p[0][0] = 4.0e6f, hostile->p[1][0] = 4.0e6f, hostile->p[3][1] = 0.8f;
    ends->p[0][0] = 1.0f, ends->p[1][0] = 1.0f, ends->p[3][1] = 0.8f;
    const auto a = runNamed("Stars", w, h, pic, hostile.get());
    const int seedA = VX_UI_GetRandomSeed();
    const auto b = runNamed("Stars", w, h, pic, ends.get());
    EXPECT_EQ(a, b);
    EXPECT_EQ(seedA, VX_UI_GetRandomSeed());
}

// A flat picture has no edges: the light is black and the result s x g.
TEST(NightLight, LightPaintOfAFlatPicture)
{
    const int w = 12, h = 9;
    const auto flat = solidPicture(w, h, 40000, 30000, 20000);
    for (float g : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(g);
        auto p = params(findUntextured("LightPaint"));
        p->p[4][0] = g;
        const auto out = runNamed("LightPaint", w, h, flat, p.get());
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_NEAR(out[i], 40000 * g, 1.5);
            ASSERT_NEAR(out[i + 2], 20000 * g, 1.5);
        }
    }
}

// No glow and no darkening keep the picture; a grey neon colour keys a grey
// picture fully and turns it white.
TEST(NightLight, NeonKeepsOrLightsGrey)
{
    const int w = 14, h = 10;
    const auto src = testpics::pattern(w, h);
    auto p = params(findUntextured("NeonLight"));
    p->p[0][0] = 0.0f, p->p[2][0] = 0.0f;
    EXPECT_EQ(runNamed("NeonLight", w, h, src, p.get()), throughOnce(src));
    const auto grey = solidPicture(w, h, 30000, 30000, 30000);
    auto q = params(findUntextured("NeonLight"));
    q->p[0][0] = 0.5f, q->p[3][2] = q->p[3][3] = q->p[3][4] = 0.5f;
    EXPECT_EQ(runNamed("NeonLight", w, h, grey, q.get()), std::vector<uint16_t>(grey.size(), 65535));
}

// Stars and neon on a real picture, alike in place and on 1 or 4 threads.
TEST(NightLight, StarsAndNeonOnARealPicture)
{
    const Picture pic = tonetest::mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const char* name : {"Stars", "NeonLight"}) {
        SCOPED_TRACE(name);
        auto run = [&](int threads, bool inPlace) {
            const ThreadCount count(threads);
            auto p = params(findUntextured(name));
            p->previewscalingfactor = 1.0f;
            return runNamed(name, pic.w, pic.h, pic.rgb, p.get(), VX_SUCCESS, inPlace);
        };
        const auto out = run(4, false);
        EXPECT_EQ(run(1, true), out);
        EXPECT_NE(out, pic.rgb);
    }
}

// Slot 1 empty: -1, nothing written, no progress. New moon (phase 0 or 1)
// lights nothing and strength 0 adds nothing: the picture stays exactly; a
// full moon brightens the picture around its centre.
TEST(NightLight, MoonPhaseStrengthAndEmptySlot)
{
    const int w = 32, h = 24;
    const auto src = testpics::pattern(w, h);
    {
        auto p = params(findUntextured("Moon"));
        const Messages messages;
        EXPECT_EQ(runNamed("Moon", w, h, src, p.get(), VX_OUTOFMEMORY), std::vector<uint16_t>(src.size(), 7));
        EXPECT_EQ(messages.count(), 0u);
    }
    const TextureSlot moon(1, 64, 64, false, moonTexel);
    for (auto [phase, strength] : {std::pair{0.0f, 0.8f}, std::pair{1.0f, 0.8f}, std::pair{0.5f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << phase << " " << strength);
        auto p = params(findUntextured("Moon"));
        p->p[1][0] = phase, p->p[2][0] = strength;
        EXPECT_EQ(runNamed("Moon", w, h, src, p.get()), src);
    }
    auto p = params(findUntextured("Moon"));
    p->p[1][0] = 0.5f, p->p[5][0] = 0.5f, p->p[5][1] = 0.5f;
    const auto out = runNamed("Moon", w, h, src, p.get());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_GE(out[i], src[i]);
    for (int c = 0; c < 3; ++c)
        EXPECT_GT(at(out, w, w / 2, h / 2, c), at(src, w, w / 2, h / 2, c));
}

} // namespace

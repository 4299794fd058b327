// Textured light and texture tints: neutral controls give the source back,
// unlit edges, seeded scatter, the spot's canvas limit, the light's
// after-pass, the double exposure of the photograph itself, the full task
// against the reduced one, real pictures.
#include "overlay_fixture.h"

#include "analysis/VX_statistics.h"

#include <cmath>
#include <cstring>
#include <tuple>

namespace
{

using namespace overlaytest;

// A flat curve of height y in row r.
void flatCurve(VX_Params& p, int r, float y)
{
    for (int k = 0; k < 6; ++k)
        p.p[r][2 * k] = 0.2f * float(k), p.p[r][2 * k + 1] = y;
}

// A texture slot of constant texels.
std::unique_ptr<TextureSlot> flatSlot(int slot, int w, int h, bool sixteenBit, int r, int g, int b)
{
    return std::make_unique<TextureSlot>(slot, w, h, sixteenBit, [=](int, int, int c) {
        return c == 0 ? r : c == 1 ? g : b;
    });
}

// Each pixel twice through the float conversion (two light passes).
std::vector<uint16_t> throughTwice(const std::vector<uint16_t>& v)
{
    std::vector<uint16_t> out(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = through(through(v[i]));
    return out;
}

// Controls under which an overlay gives its source back, whatever its texture.
TEST(TexturedLight, NeutralControlsReturnTheSource)
{
    const AllTextures textures;
    const int w = 23, h = 17;
    const auto src = testpics::pattern(w, h);
    const struct {
        const char* name;
        std::function<void(VX_Params&)> set;
        bool twice; // two passes through the float conversion
    } cases[] = {
        // no light in either pass (the amount curve at 1 so that it mixes nothing back)
        {"FaultExposure", [](VX_Params& p) { p.p[3][0] = 0.0f, p.p[4][0] = 0.0f, flatCurve(p, 7, 1.0f); }, true},
        {"LightBorder", [](VX_Params& p) { p.p[3][0] = 0.0f, p.p[4][0] = 0.0f, flatCurve(p, 7, 1.0f); }, true},
        // a glow placed wholly outside the picture
        {"StructureGlow", [](VX_Params& p) { p.p[6][0] = 5.0f, p.p[6][1] = -4.0f, flatCurve(p, 7, 1.0f); }, true},
        // the spot without colour or without strength: exactly the source
        {"StructureSpot", [](VX_Params& p) { p.p[6][2] = p.p[6][3] = p.p[6][4] = 0.0f; }, false},
        {"StructureSpot", [](VX_Params& p) { p.p[3][0] = 0.0f; }, false},
        // no amount anywhere
        {"StructureTone", [](VX_Params& p) { flatCurve(p, 7, 0.0f); }, false},
        {"StructureDouble", [](VX_Params& p) { flatCurve(p, 5, 0.0f); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Overlay& o = find(c.name);
        auto p = params(o);
        c.set(*p);
        const auto out = runNamed(c.name, w, h, src, p.get());
        if (std::string(c.name) == "StructureSpot")
            EXPECT_EQ(out, src);
        else
            EXPECT_EQ(out, c.twice ? throughTwice(src) : throughOnce(src));
    }
}

// The light border covering exactly the picture: texture row and column 0
// lie on picture row and column 0, which stay unlit; everything else is lit.
TEST(TexturedLight, LightBorderLeavesFirstRowAndColumnUnlit)
{
    const auto white = flatSlot(653, 20, 20, false, 255, 255, 255);
    const int w = 16, h = 12;
    const auto src = solidPicture(w, h, 10000, 20000, 30000);
    auto p = params(find("LightBorder"));
    p->p[1][0] = 0.0f, p->p[2][0] = 0.0f, p->p[3][0] = 0.8f, p->p[4][0] = 0.0f, p->p[5][0] = 0.5f;
    p->p[6][0] = 0.5f;
    flatCurve(*p, 7, 1.0f);
    const auto out = runNamed("LightBorder", w, h, src, p.get());
    const auto kept = throughTwice(src);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const size_t i = (size_t(y) * w + size_t(x)) * 3;
            if (x == 0 || y == 0) {
                EXPECT_EQ(out[i + 1], kept[i + 1]);
            } else if (x < w - 2 && y < h - 2) {
                EXPECT_GT(out[i + 1], kept[i + 1] + 1000);
            }
        }
}

// The scatter map is drawn from a fixed seed: reruns are identical, another
// scatter amount gives another picture, and the generator is left moved on.
TEST(TexturedLight, FireworkScatterIsSeeded)
{
    const TextureSlot tex(737, 32, 32, false, [](int x, int y, int c) { return (x * 7 + y * 13 + c * 50) & 255; });
    const int w = 40, h = 30;
    const auto src = testpics::pattern(w, h);
    auto run = [&](float scatter, int threads) {
        const ThreadCount count(threads);
        auto p = params(find("StructureFirework"));
        p->p[6][0] = scatter;
        VX_UI_SetRandomSeed(99);
        return runNamed("StructureFirework", w, h, src, p.get());
    };
    const auto zero = run(0.0f, 1), one = run(1.0f, 4);
    EXPECT_EQ(run(0.0f, 4), zero);
    EXPECT_EQ(run(1.0f, 1), one);
    EXPECT_NE(zero, one);
    EXPECT_NE(run(0.5f, 2), one);
    EXPECT_NE(VX_UI_GetRandomSeed(), 99);
}

// The spot canvas holds textures up to 1099 pixels a side; a larger one is
// refused before anything is written.
TEST(TexturedLight, SpotTextureLargerThanTheCanvasFails)
{
    const int w = 8, h = 6;
    const auto src = testpics::pattern(w, h);
    for (auto [tw, th, expect] :
         {std::tuple{1099, 4, VX_SUCCESS}, std::tuple{1100, 4, VX_OUTOFMEMORY}, std::tuple{4, 1100, VX_OUTOFMEMORY}}) {
        SCOPED_TRACE(testing::Message() << tw << "x" << th);
        const auto tex = flatSlot(767, tw, th, false, 200, 200, 200);
        auto p = params(find("StructureSpot"));
        const Messages messages;
        const auto out = runNamed("StructureSpot", w, h, src, p.get(), expect);
        if (expect != VX_SUCCESS) {
            EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
            EXPECT_EQ(messages.count(), 0u);
        }
    }
}

// With opacity 99.99 the full task runs and mixes back almost nothing: it
// must agree with the reduced task.
TEST(TexturedLight, FullTaskAgreesWithTheReducedOne)
{
    const AllTextures textures;
    const int w = 29, h = 19;
    const auto src = testpics::pattern(w, h);
    for (const char* name : {"FaultExposure", "LightBorder", "StructureGlow", "StructureFirework", "StructureSpot",
                             "StructureTone", "StructureLight", "StructureDouble"}) {
        SCOPED_TRACE(name);
        const Overlay& o = find(name);
        auto reduced = params(o);
        auto full = params(o);
        full->p[o.layerRow][1] = 99.99f;
        // The double's terms above 1 are limited at different points by the two tasks.
        if (std::string(name) == "StructureDouble")
            reduced->p[2][0] = full->p[2][0] = 0.5f;
        const auto a = runNamed(name, w, h, src, reduced.get());
        const auto b = runNamed(name, w, h, src, full.get());
        int worst = 0;
        for (size_t i = 0; i < a.size(); ++i)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
        EXPECT_LE(worst, 24) << name;
        EXPECT_NE(a, src);
    }
}

// After the light the block holds only the after-pass's layer values, the
// shape row moved to row 1 and the overlay result's luminance range.
TEST(TextureTints, LightLeavesTheAfterPassInTheBlock)
{
    const auto tex = flatSlot(139, 8, 8, true, 60000, 30000, 10000);
    const int w = 12, h = 9;
    const auto src = testpics::pattern(w, h);
    auto p = params(find("StructureLight"));
    flatCurve(*p, 5, 0.0f); // the overlay itself changes nothing
    p->p[6][0] = 0.0f, p->p[6][1] = 100.0f;
    p->p[3][5] = 0.3f, p->p[9][9] = 2.0f;
    const auto out = runNamed("StructureLight", w, h, src, p.get());
    for (int r = 0; r < VX_MAX_PARAMETER; ++r)
        for (int c = 0; c < VX_MAX_PARAMETERSETS; ++c) {
            if (r == 0 && c == 1) {
                EXPECT_FLOAT_EQ(p->p[r][c], 100.0f);
            } else if (r != 1) {
                ASSERT_EQ(p->p[r][c], 0.0f) << r << "," << c;
            }
        }
    const auto kept = throughOnce(src);
    float lo = 0.0f, hi = 0.0f;
    VX_UI_GetMinMaxLuminance(kept.data(), &lo, &hi, float(w), float(h));
    EXPECT_FLOAT_EQ(p->lummin, lo);
    EXPECT_FLOAT_EQ(p->lummax, hi);
    // the result is stretched to that range
    float olo = 0.0f, ohi = 0.0f;
    VX_UI_GetMinMaxLuminance(out.data(), &olo, &ohi, float(w), float(h));
    EXPECT_LE(olo, lo);
    EXPECT_GE(ohi, hi);
    EXPECT_GT(ohi - olo, hi - lo);
}

// Contrast 0 turns the second picture into flat grey 0.5, mixed in by 0.75 p1.
TEST(TextureTints, DoubleAtContrastZeroMixesGrey)
{
    const TextureSlot tex(291, 10, 10, false, [](int x, int y, int c) { return (x * 25 + y * 3 + c * 70) & 255; });
    const int w = 14, h = 10;
    const auto src = testpics::pattern(w, h);
    for (float strength : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(strength);
        auto p = params(find("StructureDouble"));
        p->p[1][0] = strength, p->p[2][0] = 0.0f;
        flatCurve(*p, 5, 1.0f);
        const auto out = runNamed("StructureDouble", w, h, src, p.get());
        const float c = 0.75f * strength;
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], (float(src[i]) / 65535.0f * (1.0f - c) + 0.5f * c) * 65535.0f, 1.5) << i;
    }
}

// Choice 0 doubles the photograph with a reduced copy of itself and leaves
// slot 280 as it was; a picture that differs gives a different result.
TEST(TextureTints, DoubleOfThePhotographLeavesTheSlot)
{
    const TextureSlot tex(280, 6, 4, false, [](int x, int y, int c) { return (x * 40 + y * 60 + c) & 255; });
    std::vector<uint8_t> before(6 * 4 * 3);
    std::memcpy(before.data(), VX_UI_GetTexturePointer(280), before.size());
    const int w = 24, h = 16;
    const auto src = testpics::pattern(w, h);
    auto p = params(find("StructureDouble"));
    p->p[0][0] = 0.0f, p->p[1][0] = 1.0f;
    flatCurve(*p, 5, 1.0f);
    const auto out = runNamed("StructureDouble", w, h, src, p.get());
    EXPECT_EQ(std::memcmp(before.data(), VX_UI_GetTexturePointer(280), before.size()), 0);
    EXPECT_NE(out, src);
    // a flat grey photograph doubled with itself stays grey (0.25 + 0.25, less the 8-bit step)
    const auto grey = solidPicture(w, h, 32768, 32768, 32768);
    auto q = params(find("StructureDouble"));
    q->p[0][0] = 0.0f, q->p[1][0] = 1.0f, q->p[2][0] = 0.5f, q->p[3][0] = 0.5f;
    flatCurve(*q, 5, 1.0f);
    const auto same = runNamed("StructureDouble", w, h, grey, q.get());
    for (uint16_t v : same)
        ASSERT_NEAR(v, 32768 * 0.25 + 32768 * 0.75, 200);
}

// On a real picture the glow only adds light and the tone keeps the picture's
// level; both run alike in place and on 1 or 4 threads.
TEST(TextureTints, GlowAndToneOnARealPicture)
{
    const TextureSlot glow(623, 64, 64, false, [](int x, int y, int c) {
        const int d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
        return std::max(0, 255 - d / 4 - c * 20);
    });
    const TextureSlot tone(171, 32, 32, true,
                           [](int x, int y, int c) { return ((x * 2000 + y * 900) * (c + 1)) & 65535; });
    const Picture pic = tonetest::mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const char* name : {"StructureGlow", "StructureTone"}) {
        SCOPED_TRACE(name);
        auto run = [&](int threads, bool inPlace) {
            const ThreadCount count(threads);
            auto p = params(find(name));
            return runNamed(name, pic.w, pic.h, pic.rgb, p.get(), VX_SUCCESS, inPlace);
        };
        const auto out = run(4, false);
        EXPECT_EQ(run(1, true), out);
        EXPECT_NE(out, pic.rgb);
        if (std::string(name) == "StructureGlow") {
            size_t darker = 0;
            for (size_t i = 0; i < out.size(); ++i)
                darker += out[i] + 2 < pic.rgb[i];
            EXPECT_EQ(darker, 0u);
            EXPECT_GT(meanOf(out), meanOf(pic.rgb));
        } else {
            EXPECT_NEAR(meanOf(out), meanOf(pic.rgb), 0.15 * meanOf(pic.rgb));
        }
    }
}

} // namespace

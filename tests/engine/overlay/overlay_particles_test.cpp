// Soap and air bubbles and the dust structure: their draws after the seed,
// the bubble picture's orientation, saturation, empty and short slots, the
// dust strength and placement.
#include "weather_fixture.h"

namespace
{

using namespace weathertest;

constexpr int kSoapSeed = int(0x86315279u);

TEST(OverlayParticles, BubblesDrawFourOrSevenValuesEach)
{
    const WeatherTextures textures;
    const int w = 64, h = 48;
    const auto src = testpics::pattern(w, h, 5);
    struct Case {
        const char* name;
        int seed, perBubble;
    };
    for (const Case& c : {Case{"SoapBubbles", kSoapSeed, 4}, Case{"AirBubbles", kWeatherSeed, 7}})
        for (float amount : {0.0f, 0.4f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << c.name << " " << amount);
            auto p = bubbleParams(amount, 0.9f);
            const auto out = runNamed(c.name, w, h, src, p.get());
            const int after = VX_rand();
            const long n = long((0.99f * amount + 0.01f) * 1000.0f);
            EXPECT_EQ(after, nextAfter(c.perBubble * n, c.seed));
            EXPECT_NE(out, src);
        }
    // The two overlays scatter different sets.
    auto p = bubbleParams(0.2f, 0.9f);
    const auto black = solidPicture(w, h, 0, 0, 0);
    EXPECT_NE(runNamed("SoapBubbles", w, h, black, p.get()), runNamed("AirBubbles", w, h, black, p.get()));
}

// With no spread every soap bubble sits on the middle and shows the picture
// upside down: its bright top rows land below the middle row only.
TEST(OverlayParticles, SoapBubblesAreUpsideDown)
{
    const WeatherTextures textures;
    const int w = 64, h = 64;
    const auto black = solidPicture(w, h, 0, 0, 0);
    auto p = bubbleParams(0.5f, 0.0f);
    const auto out = runNamed("SoapBubbles", w, h, black, p.get());
    bool below = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y <= 32)
                ASSERT_EQ(at(out, w, x, y, 1), 0) << x << "," << y;
            else
                below = below || at(out, w, x, y, 1) > 0;
        }
    EXPECT_TRUE(below);
}

// Bubbles only add and saturate; one missing picture, or one of another
// size, draws no bubble at all.
TEST(OverlayParticles, BubblesSaturateAndNeedAllSixPictures)
{
    const int w = 50, h = 40;
    const auto white = solidPicture(w, h, 65535, 65535, 65535);
    const auto grey = solidPicture(w, h, 50000, 50000, 50000);
    for (const char* name : {"SoapBubbles", "AirBubbles"}) {
        SCOPED_TRACE(name);
        auto p = bubbleParams(1.0f, 0.8f, 0.5f, 0.7f);
        {
            const WeatherTextures textures;
            EXPECT_EQ(runNamed(name, w, h, white, p.get()), white);
            const auto out = runNamed(name, w, h, grey, p.get());
            EXPECT_NE(out, grey);
            for (uint16_t v : out)
                ASSERT_GE(v, 50000);
        }
        std::vector<std::unique_ptr<TextureSlot>> five;
        for (int s = 40; s <= 44; ++s)
            five.push_back(std::make_unique<TextureSlot>(s, 32, 32, true, bubbleTexel));
        EXPECT_EQ(runNamed(name, w, h, grey, p.get()), grey);
        five.push_back(std::make_unique<TextureSlot>(45, 16, 32, true, bubbleTexel));
        EXPECT_EQ(runNamed(name, w, h, grey, p.get()), grey);
    }
}

TEST(OverlayParticles, DustDrawsTwoValuesPerSpeckAfterItsReseeds)
{
    const WeatherTextures textures;
    const int w = 90, h = 70;
    const auto src = testpics::pattern(w, h, 11);
    struct Case {
        float amount, variation;
        int specks, reseeds;
    };
    for (const Case& c :
         {Case{0.0f, 0.0f, 1, 0}, Case{1.0f, 0.0005f, 128, 0}, Case{0.5f, 0.001f, 64, 1}, Case{0.3f, 0.02f, 39, 20}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " " << c.variation);
        auto p = dustParams(c.amount, 0.9f, c.variation);
        runNamed("StructureDust", w, h, src, p.get(), VX_SUCCESS, true);
        const int after = VX_rand();
        VX_UI_SetRandomSeed(0x12345678);
        for (int s = 0; s < c.reseeds; ++s) {
            const int a = VX_rand(), b = VX_rand();
            VX_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
        }
        for (int i = 0; i < 2 * c.specks; ++i)
            VX_rand();
        EXPECT_EQ(after, VX_rand());
    }
}

// Above 0.5 the specks darken, below they brighten, 0.5 changes nothing.
TEST(OverlayParticles, DustStrengthSetsItsDirection)
{
    const WeatherTextures textures;
    const int w = 120, h = 80;
    const auto src = solidPicture(w, h, 30000, 20000, 10000);
    auto neutral = dustParams(1.0f, 0.5f);
    EXPECT_EQ(runNamed("StructureDust", w, h, src, neutral.get(), VX_SUCCESS, true), src);
    for (float strength : {0.0f, 1.0f}) {
        auto p = dustParams(1.0f, strength);
        const auto out = runNamed("StructureDust", w, h, src, p.get(), VX_SUCCESS, true);
        EXPECT_NE(out, src);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_TRUE(strength > 0.5f ? out[i] <= src[i] : out[i] >= src[i]) << i;
    }
}

// An empty sheet slot or a sheet under 512 x 512 returns -1 and leaves the
// destination as it was; a clean sheet changes nothing.
TEST(OverlayParticles, DustNeedsAFullSheet)
{
    const WeatherTextures textures;
    const TextureSlot small(63, 256, 512, true, dustTexel);
    const TextureSlot clean(64, 512, 512, true, [](int, int, int) { return 65535; });
    const int w = 40, h = 30;
    const auto src = testpics::pattern(w, h, 2);
    for (float sheet : {1.0f / 6.0f, 2.0f / 6.0f}) {
        auto p = dustParams(1.0f, 1.0f);
        p->p[0][0] = sheet;
        EXPECT_EQ(runNamed("StructureDust", w, h, src, p.get(), VX_OUTOFMEMORY), std::vector<uint16_t>(src.size(), 7));
    }
    auto p = dustParams(1.0f, 1.0f);
    p->p[0][0] = 3.0f / 6.0f;
    EXPECT_EQ(runNamed("StructureDust", w, h, src, p.get()), src);
}

} // namespace

// Rain, snow, bubbles and dust: drawing in place (the source stays untouched
// with separate buffers), the layer step, odd inputs; rain and snow in detail.
#include "weather_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace weathertest;

TEST(OverlayWeather, RainDrawsThreeValuesPerStreakAndDarkensNothingAtFullWeakening)
{
    const int w = 61, h = 43;
    const auto src = testpics::pattern(w, h);
    for (float density : {0.0f, 0.3f, 1.0f}) {
        SCOPED_TRACE(density);
        auto p = rainParams(density, 0.2f);
        const auto out = runNamed("Rain", w, h, src, p.get());
        const int after = VX_rand();
        const float d = 0.01f + 0.99f * density;
        const long N = long(float(h + w) * 50.0f * d);
        EXPECT_EQ(after, nextAfter(3 * N));
        EXPECT_NE(out, src);
    }
    auto p = rainParams(0.8f, 1.0f);
    EXPECT_EQ(runNamed("Rain", w, h, src, p.get()), src);
}

// Streaks move pixels toward the grey 52428, never past it.
TEST(OverlayWeather, RainMovesPixelsTowardGrey)
{
    const int w = 40, h = 30;
    for (uint16_t level : {uint16_t(0), uint16_t(65535)}) {
        const auto src = solidPicture(w, h, level, level, level);
        auto p = rainParams(1.0f, 0.0f);
        const auto out = runNamed("Rain", w, h, src, p.get());
        EXPECT_NE(out, src);
        for (uint16_t v : out)
            EXPECT_TRUE(level == 0 ? v <= 52428 : v >= 52428) << v;
    }
}

struct WeatherCase {
    const char* name;
    int layerRow;
    std::function<std::unique_ptr<VX_Params>()> make;
};

std::vector<WeatherCase> weatherCases()
{
    return {
        {"Rain", 4, [] { return rainParams(0.7f, 0.1f); }},
        {"Snow", 3, [] { return snowParams(0.02f, 1.0f); }},
        {"SoapBubbles", 5, [] { return bubbleParams(0.3f, 0.8f); }},
        {"AirBubbles", 5, [] { return bubbleParams(0.3f, 0.8f, 0.5f, 0.9f); }},
        {"StructureDust", 6, [] { return dustParams(0.7f, 0.8f); }},
        {"PolarLight", 6, [] { return polarParams(0.6f); }},
        {"Ornament", 8, [] { return ornamentParams(0.05f); }},
        {"Flash", 8, [] { return flashParams(0.3f); }},
    };
}

// Threads and reruns give one picture; separate buffers give the in-place
// result and leave the source as it was; the layer step too.
TEST(OverlayWeather, ThreadsRerunsAndSeparateBuffersAgree)
{
    const WeatherTextures textures;
    const int w = 97, h = 71;
    const auto src = testpics::pattern(w, h);
    for (const WeatherCase& c : weatherCases()) {
        for (bool layered : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (layered ? " layered" : ""));
            auto run = [&](int threads, bool inPlace) {
                const ThreadCount count(threads);
                auto p = c.make();
                if (layered) {
                    p->p[c.layerRow][0] = 3.0f;
                    p->p[c.layerRow][1] = 80.0f;
                    addShape(*p, c.layerRow);
                }
                std::vector<uint16_t> s = src, dst(src.size(), 7);
                EXPECT_EQ(VX_UI_executeKernel((std::string("VX_calcPixel") + c.name).c_str(), unsigned(w), unsigned(h),
                                              s.data(), inPlace ? s.data() : dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3),
                          VX_SUCCESS);
                if (!inPlace) {
                    EXPECT_EQ(s, src) << "source changed";
                }
                return inPlace ? s : dst;
            };
            const auto one = run(1, true);
            EXPECT_NE(one, src);
            EXPECT_EQ(run(4, true), one);
            EXPECT_EQ(run(1, true), one);
            EXPECT_EQ(run(3, false), one);
        }
    }
}

// Half opacity lands halfway between the picture and the full overlay (the
// ornament's integer tint and its float blend differ by a step or two).
TEST(OverlayWeather, OpacityBlendsTheUntouchedCopy)
{
    const WeatherTextures textures;
    const int w = 64, h = 48;
    const auto src = testpics::pattern(w, h, 99);
    for (const WeatherCase& c : weatherCases()) {
        SCOPED_TRACE(c.name);
        auto full = c.make();
        const auto drawn = runNamed(c.name, w, h, src, full.get());
        auto half = c.make();
        half->p[c.layerRow][1] = 50.0f;
        const auto mixed = runNamed(c.name, w, h, src, half.get());
        ASSERT_NE(drawn, src);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(double(mixed[i]), (double(src[i]) + double(drawn[i])) / 2.0, 3.0) << i;
    }
}

TEST(OverlayWeather, SnowDrawsTwelveValuesPerFlakeAndOnlyWithItsAtlas)
{
    const int w = 80, h = 60;
    const auto src = testpics::pattern(w, h, 7);
    {
        const WeatherTextures textures;
        for (float scale : {0.0f, 0.01f, 0.03f}) {
            SCOPED_TRACE(scale);
            auto p = snowParams(0.5f, scale);
            const auto out = runNamed("Snow", w, h, src, p.get());
            const int after = VX_rand();
            const long M = long((0.99f * 0.5f + 0.01f) * 40000.0f * scale);
            EXPECT_EQ(after, nextAfter(120 * M));
            if (M == 0)
                EXPECT_EQ(out, src);
            else
                EXPECT_NE(out, src);
        }
    }
    // An empty slot, or an atlas too small for its cells, draws no flake.
    for (int size : {0, 1}) {
        std::unique_ptr<TextureSlot> small;
        if (size)
            small = flakeAtlas(575, 640);
        auto p = snowParams(0.5f, 0.03f);
        EXPECT_EQ(runNamed("Snow", w, h, src, p.get()), src);
    }
}

// Flakes only add, and saturate at full scale; a white picture stays white.
TEST(OverlayWeather, SnowSaturates)
{
    const WeatherTextures textures;
    const int w = 50, h = 40;
    const auto white = solidPicture(w, h, 65535, 65535, 65535);
    auto p = snowParams(1.0f, 0.05f);
    EXPECT_EQ(runNamed("Snow", w, h, white, p.get()), white);
    const auto grey = solidPicture(w, h, 60000, 60000, 60000);
    const auto out = runNamed("Snow", w, h, grey, p.get());
    EXPECT_NE(out, grey);
    for (uint16_t v : out)
        ASSERT_GE(v, 60000);
}

// Tiny pictures, controls far outside 0..1 and NaN stay inside every buffer
// and never write the source of a separate destination.
TEST(OverlayWeather, OddInputsStayDefined)
{
    const WeatherTextures textures;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const WeatherCase& c : weatherCases())
        for (auto [w, h] : {std::pair{1, 1}, {2, 3}, {5, 1}, {1, 9}})
            for (float v : {nan, -3.0f, 7.0f}) {
                SCOPED_TRACE(testing::Message() << c.name << " " << w << "x" << h << " " << v);
                auto p = c.make();
                for (int r = 0; r < c.layerRow; ++r)
                    p->p[r][0] = p->p[r][1] = v;
                // Snow's flake count grows with the factor; the bubbles' radius too, within bounds.
                p->previewscalingfactor = std::string(c.name) == "Snow" ? std::min(std::fabs(v), 0.1f) : v;
                const auto src = testpics::pattern(w, h, 3);
                std::vector<uint16_t> s = src, dst(src.size(), 7);
                const int status = VX_UI_executeKernel((std::string("VX_calcPixel") + c.name).c_str(), unsigned(w),
                                                       unsigned(h), s.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3);
                EXPECT_TRUE(status == VX_SUCCESS || status == VX_OUTOFMEMORY) << status;
                EXPECT_EQ(s, src);
            }
}

// The park in the rain: darker pixels lighten toward the streak grey, the
// picture keeps its layout.
TEST(OverlayWeather, RainOnARealPicture)
{
    const Picture pic = tonetest::mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = rainParams(0.5f, 0.0f);
    const auto out = runNamed("Rain", pic.w, pic.h, pic.rgb, p.get());
    size_t changed = 0, towardGrey = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] != pic.rgb[i]) {
            ++changed;
            towardGrey += std::abs(int(out[i]) - 52428) <= std::abs(int(pic.rgb[i]) - 52428);
        }
    EXPECT_GT(changed, out.size() / 50);
    EXPECT_EQ(towardGrey, changed);
}

} // namespace

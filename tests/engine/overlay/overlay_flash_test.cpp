// The flash: no light for a short or pointless streak, its five timing lines,
// light that only adds and saturates.
#include "weather_fixture.h"

#include <algorithm>
#include <regex>

namespace
{

using namespace weathertest;

// A channel through an add pass that adds nothing, twice (streak and aura).
uint16_t twice(uint16_t v)
{
    auto once = [](uint16_t x) { return uint16_t(float(x) * (1.0f / 65535.0f) * 65535.0f); };
    return once(once(v));
}

TEST(OverlayFlash, NoStreakAddsNothingAndPrintsFiveTimings)
{
    const int w = 48, h = 36;
    const auto src = testpics::pattern(w, h, 12);
    std::vector<uint16_t> expected(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        expected[i] = twice(src[i]);
    auto shortStreak = flashParams(0.0009f);
    auto nowhere = flashParams(0.5f);
    nowhere->p[6][2] = nowhere->p[6][0], nowhere->p[6][3] = nowhere->p[6][1];
    for (VX_Params* p : {shortStreak.get(), nowhere.get()}) {
        testing::internal::CaptureStdout();
        const auto out = runNamed("Flash", w, h, src, p);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out, expected);
        const std::regex lines(" *[0-9.]+ ms Clear Buffer\r\n *[0-9.]+ ms Calc Streaks\r\n"
                               " *[0-9.]+ ms Add Streaks to Image\r\n *[0-9.]+ ms gauss-soften Aura\r\n"
                               " *[0-9.]+ ms Add Aura to Image\r\n");
        EXPECT_TRUE(std::regex_match(printed, lines)) << printed;
    }
}

// The streak lights a black picture somewhere between its ends, saturates on
// white, and is the same on every run.
TEST(OverlayFlash, LightAddsAndSaturates)
{
    const int w = 120, h = 90;
    const auto black = solidPicture(w, h, 0, 0, 0);
    auto p = flashParams(0.6f);
    testing::internal::CaptureStdout();
    const auto lit = runNamed("Flash", w, h, black, p.get());
    const auto again = runNamed("Flash", w, h, black, p.get());
    const auto white = solidPicture(w, h, 65535, 65535, 65535);
    const auto stillWhite = runNamed("Flash", w, h, white, p.get());
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lit, again);
    // The blurred aura may leave a float hair below zero in dark places.
    for (uint16_t v : stillWhite)
        ASSERT_GE(v, 65534);
    EXPECT_NE(std::count(stillWhite.begin(), stillWhite.end(), uint16_t(65535)), 0);
    size_t changed = 0;
    for (uint16_t v : lit)
        changed += v != 0;
    EXPECT_GT(changed, lit.size() / 100);
}

} // namespace

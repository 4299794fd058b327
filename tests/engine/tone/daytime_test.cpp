// Time of day: the day curves, the evening and night curves and the mask mix.
#include "effects_fixture.h"

#include "analysis/VX_statistics.h"

#include <cmath>
#include <limits>

namespace
{

using namespace effectstest;

TEST(Daytime, DayCurvesAtTheirHours)
{
    struct Case {
        float position, gamma, kelvin;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 3.980025f, 4875.0f},  // midnight: no daylight, 1.995 squared
        {1.0f, 3.980025f, 4875.0f},  // hour 23.9976
        {0.5f, 0.999988f, 6483.9f},  // just before noon: a hair above full brightness, not squared
        {-3.0f, 3.980025f, 4875.0f}, // held to midnight
        {7.0f, 3.980025f, 4875.0f},  // held to the end of the day
        {nan, 3.980025f, 4875.0f},   // as midnight
        {17.0f / 24.0f / 0.9999f, 1.199f * 1.199f, 0.45f * 15500.0f + 1000.0f}, // the warm late afternoon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        float gamma = 0.0f, kelvin = 0.0f;
        VX_DaytimeLight(c.position, &gamma, &kelvin);
        EXPECT_NEAR(gamma, c.gamma, 1e-4f);
        EXPECT_NEAR(kelvin, c.kelvin, 0.5f);
    }
}

// With the mask curve at 0 only the evened-out picture is left, scaled by
// 32767 / 32768: E - 1 up to 32768 and E - 2 above.
TEST(Daytime, MaskZeroLeavesTheEvenedOutPicture)
{
    auto p = block(2);
    p->p[0][0] = 0.3f;
    flatCurve(*p, 1, 0.0f);
    const auto white = run(VX_calcPixelDaytime, 4, 4, solidPicture(4, 4, 65535, 65535, 65535), p.get());
    for (uint16_t v : white)
        ASSERT_EQ(v, 65533);

    const auto src = testpics::pattern(16, 8);
    const float alpha = (VX_UI_GetAverageLuminance(src.data(), 16.0f, 8.0f) - 0.5f) * 1.7f + 1.0f;
    const auto out = run(VX_calcPixelDaytime, 16, 8, src, p.get());
    for (size_t i = 0; i < src.size(); ++i) {
        const int E = int(std::pow(float(src[i]) * VX_UNIT16, alpha) * 65535.0f);
        ASSERT_EQ(out[i], E == 0 ? 0 : E <= 32768 ? E - 1 : E - 2) << i;
    }
}

// Night with the mask at 1: the tinted picture through x^3.98 darkens it;
// noon keeps it close to the evened-out picture.
TEST(Daytime, NightDarkensNoonKeeps)
{
    const auto src = solidPicture(8, 8, 30000, 30000, 30000); // average luminance about 0.46
    auto p = block(2);
    flatCurve(*p, 1, 1.0f);
    p->p[0][0] = 0.0f;
    const auto night = run(VX_calcPixelDaytime, 8, 8, src, p.get());
    p->p[0][0] = 0.5f;
    const auto noon = run(VX_calcPixelDaytime, 8, 8, src, p.get());
    for (int c = 0; c < 3; ++c) {
        EXPECT_LT(night[c], noon[c] / 3) << c;
        EXPECT_NEAR(noon[c], 30000, 30000 / 4) << c;
    }
}

} // namespace

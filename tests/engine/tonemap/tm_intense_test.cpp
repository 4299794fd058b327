#include "VX_calc_tm.h"
#include "tm_flat_cases.h"

namespace
{

double intenseGrey(double g, double slider)
{
    const double s = slider + 0.001, q = 1.5 * (0.4 * s + 0.1) / g;
    return std::pow(q * g, 1.5 - g);
}

TEST(TMIntenseSigmoid, FlatPicturesMapByTheirClosedForms)
{
    tmop::expectFlatPicturesMap("TMintense", intenseGrey);
    tmop::expectFlatPicturesMap("TMsigmoid", [](double g, double slider) {
        // No difference to the neighbourhood: E = exp(4 - 8 log2(1 + lum0)).
        const double s = slider + 0.001, len = std::sqrt(3 * g * g + 0.001);
        const double E = std::exp(4 - 8 * std::log2(1 + g));
        return g * ((1 - s) + (1 / len + 1) * s * 0.5 * (E + 1) * g);
    });
}

TEST(TMIntenseSigmoid, BlackAndWhitePixels)
{
    constexpr int W = 8, H = 6;
    for (float radius : {0.0f, 0.02f}) {
        SCOPED_TRACE(radius);
        // Near white the exponent approaches 0.5; no light compression below 0.99.
        const uint16_t bright = 64224;
        const double g = bright / 65535.0;
        const auto out =
            tmop::run("TMintense", solidPicture(W, H, bright, bright, bright), tmop::params(radius, 0.3f), W, H);
        EXPECT_NEAR(out[0], tmop::damped(g, intenseGrey(g, 0.3)) * 65535.0, 3.0);
        EXPECT_EQ(tmop::run("TMintense", solidPicture(W, H, 65535, 65535, 65535), tmop::params(radius), W, H)[0],
                  65535);
        EXPECT_EQ(tmop::run("TMintense", solidPicture(W, H, 0, 0, 0), tmop::params(radius), W, H)[0], 0);
        // Green seen with red-only luminance weights: lum0 = 0, q = 0 and f = 1 - strength, but the
        // damping keeps the compressed colour at lum0 = 0: the pixel keeps its colour, no NaN.
        VX_Params redOnly = tmop::params(radius, 0.7f);
        redOnly.lumr = 1.0f;
        redOnly.lumg = redOnly.lumb = 0.0f;
        for (const char* name : {"TMintense", "TMsigmoid"}) {
            const auto green = tmop::run(name, solidPicture(W, H, 0, 30000, 0), redOnly, W, H);
            EXPECT_EQ(green[1], 30000) << name;
        }
    }
}

TEST(TMIntenseSigmoid, NeighbourhoodEffects)
{
    constexpr int W = 30, H = 24;
    const std::vector<uint16_t> src = testpics::pattern(W, H, 31);
    // Intense without edge protection does not depend on the kernel size.
    const auto small = tmop::run("TMintense", src, tmop::params(0.0f, 0.6f, 0.3f), W, H);
    const auto large = tmop::run("TMintense", src, tmop::params(0.03f, 0.6f, 0.3f), W, H);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(small[i], large[i], 2) << i;
    // With edge protection it does.
    VX_Params ep = tmop::params(0.03f, 0.6f, 0.3f);
    ep.tmedgeprotectexp = 1.0f;
    ep.tmedgeprotectmul = 1.0f;
    EXPECT_NE(tmop::run("TMintense", src, ep, W, H), large);

    // Sigmoid: darker neighbours raise a pixel, brighter ones lower it.
    std::vector<uint16_t> dark = solidPicture(9, 9, 6554, 6554, 6554), bright = solidPicture(9, 9, 45875, 45875, 45875);
    const size_t c = (4 * 9 + 4) * 3;
    std::fill_n(dark.begin() + c, 3, uint16_t(19661));
    std::fill_n(bright.begin() + c, 3, uint16_t(19661));
    const VX_Params p = tmop::params(0.0f, 0.5f);
    const int flat = tmop::run("TMsigmoid", solidPicture(9, 9, 19661, 19661, 19661), p, 9, 9)[c];
    EXPECT_GT(tmop::run("TMsigmoid", dark, p, 9, 9)[c], flat);
    EXPECT_LT(tmop::run("TMsigmoid", bright, p, 9, 9)[c], flat);
}

} // namespace

/*
 * Compares TMmeandiff on flat pictures with a formula, then checks how a surrounding colour
 * reaches a grey pixel, that black stays black and that a cancelled run writes nothing.
 */
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "tm_flat_cases.h"

namespace
{

TEST(TMMeandiff, UniformGreyMapsByTheClosedForm)
{
    // Mean colour = grey, a = strength: grey x (1 - s) + grey x (grey^3 + 0.001)^(-1/4) x s.
    tmop::expectFlatPicturesMap("TMmeandiff", [](double g, double slider) {
        const double s = double(slider * 0.99f + 0.01f);
        // The 0.001 keeps the base above zero, so black gives 0 instead of 0 times infinity.
        return g * (1 - s) + g * std::pow(g * g * g + 0.001, -0.25) * s;
    });
}

TEST(TMMeandiff, CarriesTheSurroundingColourAndKeepsBlack)
{
    constexpr int W = 9, H = 9;
    const size_t c = (4 * W + 4) * 3;
    for (float radius : {0.0f, 0.02f}) {
        SCOPED_TRACE(radius);
        // A grey pixel among reddish ones of the same luminance leans towards red.
        std::vector<uint16_t> src = solidPicture(W, H, 26000, 18000, 18000);
        // At weights 1/4, 1/2, 1/4 the surroundings give 6500 + 9000 + 4500 = 20000, so only the
        // colour differs.
        std::fill_n(src.begin() + c, 3, uint16_t(20000));
        const auto out = tmop::run("TMmeandiff", src, tmop::params(radius, 1.0f), W, H);
        EXPECT_GT(int(out[c]) - int(out[c + 1]), 500);
        EXPECT_EQ(tmop::run("TMmeandiff", solidPicture(W, H, 0, 0, 0), tmop::params(radius, 1.0f), W, H)[c], 0);
    }
}

TEST(TMMeandiff, CancelledRunLeavesTheDestination)
{
    constexpr int W = 12, H = 10;
    std::vector<uint16_t> src = testpics::pattern(W, H, 4), dst(src.size(), 4321);
    VX_Params p = tmop::params(0.01f);
    VX_UI_SetIsCalculatingCancelRequest(1);
    const int rc =
        VX_UI_executeKernel("VX_calcPixelTMmeandiff", W, H, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, &p, -1);
    // Cleared before the checks, so the request cannot reach later kernel runs.
    VX_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321));
}

} // namespace

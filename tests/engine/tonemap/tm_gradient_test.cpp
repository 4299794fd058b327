#include "VX_calc_tm.h"
#include "tm_flat_cases.h"

namespace
{

TEST(TMGradient, FlatPicturesMapByTheirClosedForms)
{
    // No spread, mean = own luminance: the gradient and contrast terms vanish.
    tmop::expectFlatPicturesMap("TMlummeangrad", [](double g, double slider) {
        const double s = slider + 0.001;
        return g * ((1 - s) + s / (g + 0.01));
    });
    tmop::expectFlatPicturesMap("TMconstgradlum", [](double g, double slider) {
        const double s = slider + 0.001;
        return g * ((1 - s) + s * 0.75 / (g + 0.01));
    });
    tmop::expectFlatPicturesMap("TMgradlum", [](double g, double slider) {
        const double tm = (slider + 0.001) * 0.99;
        return g * (1 - tm + 0.75 * tm / (0.01 + g));
    });
}

// One pixel of a 3 x 3 picture through the size-1 task, by hand: nine
// samples, light compression, damping and a masking curve at 0.5.
struct Hand {
    double lumsum, lumdist, lumdist2;
};
Hand sums3x3(const int (&L)[9])
{
    // Centre 4; edges 1, 3, 5, 7; corners. Spatial weights exp(0), exp(-1/65535), exp(-2/65535).
    double lumd = 0, s1 = 0, s2 = 0, s3 = 0;
    for (int i = 0; i < 9; ++i) {
        const int dy = i / 3 - 1, dx = i % 3 - 1;
        const double sp = std::exp(-double(dx * dx + dy * dy > 0 ? (dx * dx + dy * dy) : 0) / 65535.0);
        const int d = L[4] - L[i];
        const double w = sp / (std::abs(d) / 65535.0 + 0.001);
        lumd += w;
        s1 += L[i] * w;
        s2 += d * w;
        s3 += std::abs(d) * w;
    }
    const double n = 1 / lumd / 65535.0;
    return {s1 * n, s2 * n, s3 * n};
}

TEST(TMGradient, SizeOneTaskByHandWithTheChain)
{
    // Greys, so the luminance is the grey itself.
    const int L[9] = {20000, 60000, 30000, 10000, 62000, 40000, 50000, 5000, 65535};
    std::vector<uint16_t> src(27);
    for (int i = 0; i < 9; ++i)
        std::fill_n(src.begin() + i * 3, 3, uint16_t(L[i]));
    const Hand hs = sums3x3(L);
    const double lum0 = L[4] / 65535.0;
    for (float slider : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(slider);
        const double s = slider + 0.001;
        VX_Params p = tmop::params(0.0f, slider, 0.6f);
        for (int i = 0; i < 6; ++i)
            p.p[5][2 * i + 1] = 0.5f;
        // Light compression: v = 0.6 x 0.99 + 0.01, t = (lum0 - (1 - v)) / v; the power table of 0.999 x 0.6 + 1.001.
        const double v = 0.6 * 0.99 + 0.01, t = (lum0 - (1 - v)) / v;
        const double c0b = t > 0 ? t * std::pow(lum0, 0.6 * 0.999 + 1.001) + (1 - t) * lum0 : lum0;
        const double D =
            1 / (hs.lumsum + 0.01) + (hs.lumdist < 0 ? -1 : 1) * std::pow(std::abs(hs.lumdist), 1 - 0.5 * s);
        const double ce = c0b * ((1 - s) + s * D);
        const double A = std::clamp(ce, 0.0, 1.0), a = 1 - 0.7 * A, h = std::pow((0.5 - lum0) * 2, 6);
        const double damped = c0b * ((1 - a) * (1 - h) + h) + ce * a * (1 - h);
        const double want = std::clamp(0.5 * lum0 + 0.5 * damped, 0.0, 1.0) * 65535.0;
        const std::vector<uint16_t> out = tmop::run("TMlummeangrad", src, p, 3, 3);
        EXPECT_NEAR(out[12], want, 2.0) << "D " << D;
    }
}

TEST(TMGradient, GradientSign)
{
    // A dark pixel among bright ones is lowered by the gradient term against a flat picture of its own grey.
    constexpr int W = 9, H = 9;
    std::vector<uint16_t> spot = solidPicture(W, H, 52428, 52428, 52428);
    std::fill_n(spot.begin() + (4 * W + 4) * 3, 3, uint16_t(13107));
    const VX_Params p = tmop::params(0.0f, 0.5f);
    const int inSpot = tmop::run("TMlummeangrad", spot, p, W, H)[(4 * W + 4) * 3];
    const int flat = tmop::run("TMlummeangrad", solidPicture(W, H, 13107, 13107, 13107), p, W, H)[0];
    EXPECT_LT(inSpot, flat - 300);
}

TEST(TMGradient, VeniceLummeangradAtSizeOne)
{
    // The other sizes run in TMOperators; the size-1 task on the merged bracket too.
    tmop::veniceSpansTheRange("TMlummeangrad", 0.0f, 0.5f, 0.25f);
}

} // namespace

#include "VX_calc_tm.h"
#include "VX_init.h"
#include "VX_tables.h"
#include "tm_flat_cases.h"
#include "tonemap/VX_tm_frame.h"

namespace
{

TEST(TMMean, FlatPicturesMapByTheirClosedForms)
{
    tmop::expectFlatPicturesMap("TMmeanexp", [](double g, double slider) {
        const double s = 0.999 * (slider + 0.001);
        return g * std::pow((g + s) * 0.75 / g, 1.5 * s);
    });
    // No difference: lumdet = 0, so the divisor is 1 + lumsum.
    tmop::expectFlatPicturesMap("TMmeanlin", [](double g, double slider) {
        const double s = slider + 0.001;
        return g * ((g + 1) / std::sqrt(3 * g * g + 0.001) / (1 + g) * s + (1 - s));
    });
    tmop::expectFlatPicturesMap("TMmeanlog", [](double g, double slider) {
        const double v = 0.999 * double(slider + 0.001f);
        const double top = std::log2(1 + std::floor(float(v) * 65535.0f) / 65535.0);
        return g * std::pow(top / std::log2(1 + g), v);
    });
}

TEST(TMMean, GaussianKernelAndMeanlogTable)
{
    // Radius below one step: kernelsize 1 at scale 32767.5, exp(-1/2) one pixel away.
    const std::vector<uint16_t> src = testpics::pattern(6, 5, 3);
    tmop::run("TMmeanexp", src, tmop::params(0.0f), 6, 5);
    {
        AsEntryPoint lock;
        EXPECT_FLOAT_EQ(VX_TM_Localexp(0, 1), VX_exp_table[32767]);
        EXPECT_FLOAT_EQ(VX_TM_Localexp(1, 1), VX_exp_table[65535]);
    }
    for (float slider : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(slider);
        tmop::run("TMmeanlog", src, tmop::params(0.0f, slider), 6, 5);
        AsEntryPoint lock;
        const float v = 0.999f * (slider + 0.001f);
        const float c = powf(VX_log2_table[int(v * 65535.0f)], v);
        // lumsum 1 reads the last entry, (log2(1 + v))^v, below 1; black reads the 0.001 logarithm.
        EXPECT_FLOAT_EQ(VX_temp4_table[65535], c);
        EXPECT_LT(VX_temp4_table[65535], 1.0f);
        EXPECT_FLOAT_EQ(VX_temp4_table[0], c / powf(0.001f, v));
    }
}

TEST(TMMean, ZeroLuminanceNeighbourhoodAndMeanlinDivisor)
{
    constexpr int W = 9, H = 9;
    // Green under red-only weights: every luminance 0, lumsum 0, meanexp's gain 1.
    VX_Params redOnly = tmop::params(0.0f, 0.8f);
    redOnly.lumr = 1.0f;
    redOnly.lumg = redOnly.lumb = 0.0f;
    for (float radius : {0.0f, 0.02f}) {
        redOnly.p[0][0] = radius;
        VX_setKernelSuperquadricTable(int(500.0f * radius), &redOnly);
        EXPECT_EQ(tmop::run("TMmeanexp", solidPicture(W, H, 0, 30000, 0), redOnly, W, H)[1], 30000);
    }
    // meanlin: a pixel far brighter than its surroundings has a large lumdet, lumsum - lumdet < 0 and
    // divisor 1; surrounded by brighter ones the divisor grows, and the pixel is mapped darker.
    std::vector<uint16_t> spotUp = solidPicture(W, H, 3000, 3000, 3000),
                          spotDown = solidPicture(W, H, 60000, 60000, 60000);
    const size_t c = (4 * W + 4) * 3;
    std::fill_n(spotUp.begin() + c, 3, uint16_t(30000));
    std::fill_n(spotDown.begin() + c, 3, uint16_t(30000));
    const VX_Params p = tmop::params(0.0f, 1.0f);
    EXPECT_GT(tmop::run("TMmeanlin", spotUp, p, W, H)[c], tmop::run("TMmeanlin", spotDown, p, W, H)[c]);
}

} // namespace

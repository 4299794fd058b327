// Percentile black and white point: the three points fall on the histogram's
// percentiles and the luminance follows the two arcs between them.
#include "effects_fixture.h"

#include <cmath>

namespace
{

using namespace effectstest;

// A one-row picture of grey levels, `count` pixels each.
std::vector<uint16_t> levels(std::initializer_list<std::pair<uint16_t, int>> l)
{
    std::vector<uint16_t> p;
    for (auto [v, n] : l)
        for (int i = 0; i < n; ++i)
            p.insert(p.end(), {v, v, v});
    return p;
}

// The histogram bin of a grey value with the block's weights.
int bin(const VX_Params& p, uint16_t v)
{
    const int64_t w = int64_t(p.lumr * 16383.0f) + int64_t(p.lumg * 16383.0f) + int64_t(p.lumb * 16383.0f);
    return int((w * v) >> 14);
}

// The output channel of a grey value for the given points (bins).
uint16_t arcs(const VX_Params& p, uint16_t v, int blackBin, int middleBin, int whiteBin)
{
    const float black = float(blackBin) / 65536.0f, middle = float(middleBin) / 65536.0f,
                white = float(whiteBin) / 65536.0f;
    const float c = float(v) * VX_UNIT16;
    const float L = p.lumr * c + p.lumg * c + p.lumb * c;
    float T;
    if (L >= white) {
        T = (1.0f - (white - L) * (white - L)) * 0.5f + 0.5f;
    } else if (L >= middle) {
        const float e = 1.0f - (L - middle) / (white - middle + 0.001f);
        T = (1.0f - e * e) * 0.5f + 0.5f;
    } else if (L >= black) {
        const float e = (L - black) / (middle - black + 0.001f);
        T = e * e * 0.5f;
    } else {
        return 0;
    }
    return uint16_t(std::min(1.0f, c * (T / (L + 0.001f))) * 65535.0f);
}

TEST(PercentileBWPoint, PointsSitOnTheirPercentiles)
{
    auto p = block(3);
    p->p[0][0] = 0.0f; // black target 0: bin 0
    p->p[1][0] = 0.5f; // middle at the 50 % percentile
    p->p[2][0] = 0.0f; // white at the 67 % percentile
    const auto src = levels({{6000, 100}, {30000, 100}, {50000, 100}});
    const auto out = run(VX_calcPixelpercentbwpoint, 300, 1, src, p.get());
    const int mid = bin(*p, 30000), white = bin(*p, 50000);
    const uint16_t expect[3] = {arcs(*p, 6000, 0, mid, white), arcs(*p, 30000, 0, mid, white),
                                arcs(*p, 50000, 0, mid, white)};
    for (int i = 0; i < 300; ++i)
        ASSERT_NEAR(out[size_t(i) * 3], expect[i / 100], 1) << i;
    // On the middle point the upper arc starts at T = 0.5 (a hair above: the
    // bin lies just below the level's own luminance).
    const float c = 30000.0f * VX_UNIT16;
    EXPECT_NEAR(out[150 * 3], 0.5f * c / (c + 0.001f) * 65535.0f, 25.0f);
    // On the white point T is close to 1: the level is scaled by about 1 / (L + 0.001).
    const float w = 50000.0f * VX_UNIT16;
    EXPECT_NEAR(out[250 * 3], w / (w + 0.001f) * 65535.0f, 3.0f);
}

TEST(PercentileBWPoint, BelowTheBlackPointIsBlack)
{
    auto p = block(3);
    p->p[0][0] = 1.0f; // black at the 33 % percentile: the second level
    p->p[1][0] = 0.0f; // middle at the 66.5 % percentile: the third level
    p->p[2][0] = 1.0f; // white at the brightest pixel
    const auto src = levels({{4000, 50}, {9000, 100}, {30000, 75}, {60000, 75}});
    const auto out = run(VX_calcPixelpercentbwpoint, 300, 1, src, p.get());
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(out[size_t(i) * 3], 0) << i;
    EXPECT_LT(out[60 * 3], 100) << "just above the black point the lower arc starts at 0";
    EXPECT_GT(out[299 * 3], 64000);
}

// One flat grey: all three points on its bin, so it comes out nearly white.
TEST(PercentileBWPoint, FlatGreyTurnsNearlyWhite)
{
    auto p = block(3);
    p->p[0][0] = 0.3f, p->p[1][0] = 0.6f, p->p[2][0] = 0.2f;
    const auto src = solidPicture(7, 5, 20000, 20000, 20000);
    const auto out = run(VX_calcPixelpercentbwpoint, 7, 5, src, p.get());
    const float c = 20000.0f * VX_UNIT16;
    for (uint16_t v : out)
        ASSERT_NEAR(v, c / (c + 0.001f) * 65535.0f, 3.0f);
}

} // namespace

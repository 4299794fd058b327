// Colour key: the key colour kept in a grey picture, or the reverse.
#include "effects_fixture.h"

#include <cmath>

namespace
{

using namespace effectstest;

std::unique_ptr<VX_Params> keyBlock(float r, float g, float b, float grey)
{
    auto p = block(2);
    flatCurve(*p, 0, grey);
    p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
    return p;
}

// (log2(1 + x))^3 of a channel, with the curve's norm taken from double precision.
float channelCurve(uint16_t v)
{
    const double ln2 = std::log(2.0);
    const float K = 1.0f / float(ln2 * ln2 * ln2);
    const float x = float(size_t(float(v) * VX_UNIT16 * 65535.0f)) * VX_UNIT16;
    return std::pow(std::log(x + 1.0f), 3.0f) * K;
}

TEST(ColourKey, KeyColourKeptOrGreyed)
{
    const uint16_t c[3] = {52428, 13107, 6553};
    const auto src = px(c[0], c[1], c[2]);
    auto p = keyBlock(float(c[0]) * VX_UNIT16, float(c[1]) * VX_UNIT16, float(c[2]) * VX_UNIT16, 0.3f);

    // SinCity: the channel curve times the brightness factor, at most 1.
    const float H[3] = {channelCurve(c[0]), channelCurve(c[1]), channelCurve(c[2])};
    const float O = float(c[0] + c[1] + c[2]) * VX_UNIT16 / (H[0] + H[1] + H[2]);
    const auto kept = run(VX_calcPixelSinCity, 1, 1, src, p.get());
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(kept[k], std::min(1.0f, H[k] * O) * 65535.0f, 2.0f) << k;
    EXPECT_GT(kept[0] - kept[2], c[0] - c[2]) << "the channel curve raises the contrast";

    // InvSinCity: the grey curve in all channels.
    const auto greyed = run(VX_calcPixelInvSinCity, 1, 1, src, p.get());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(greyed[k], 19660) << k;
}

TEST(ColourKey, NeutralPixelAgainstASaturatedKeyTurnsGrey)
{
    auto p = keyBlock(1.0f, 0.0f, 0.0f, 0.3f);
    const auto out = run(VX_calcPixelSinCity, 1, 1, px(40000, 40000, 40000), p.get());
    // d is about 0.525, so the colour keeps a weight of about 0.0026.
    const float w = std::pow(1.0f - 0.525f, 8.0f);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(out[k], (0.3f * (1.0f - w) + w * 40000.0f * VX_UNIT16) * 65535.0f, 30.0f) << k;
    // InvSinCity keeps the colour there (d' above 0): the grey share is (1 - d')^4.
    const auto inv = run(VX_calcPixelInvSinCity, 1, 1, px(40000, 40000, 40000), p.get());
    const float P = std::pow(1.0f - (0.525f * 1.2f - 0.2f), 4.0f);
    EXPECT_NEAR(inv[0], (0.3f * P + (1.0f - P) * 40000.0f * VX_UNIT16) * 65535.0f, 300.0f);
}

// A black key is the neutral direction: greys keep their value.
TEST(ColourKey, BlackKeyKeepsNeutralPixels)
{
    auto p = keyBlock(0.0f, 0.0f, 0.0f, 0.9f);
    const std::vector<uint16_t> values = {1000, 20000, 33333, 65000};
    const auto out = run(VX_calcPixelSinCity, 4, 1, greyRow(values), p.get());
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], values[i / 3], 2) << i;
}

} // namespace

#include "tone/VX_calc_tone.h"
#include "tone_fixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace tonetest;

TEST(BalanceShadowLight, SettingsZeroKeepThePicture)
{
    const auto pic = testpics::pattern(70, 5);
    auto p = block(2);
    const auto out = run(VX_calcPixelBalanceShadowLight, 70, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(out[i], through(pic[i]));
    auto rgb = block(6);
    EXPECT_EQ(run(VX_calcPixelBalanceRGBShadowLight, 70, 5, pic, rgb.get()), out);
}

// A dark grey picture with a bright pixel at every odd row and column: the
// sampling grid (step 1 up to 500 pixels, 2 up to 1000, 3 up to 1500, else 4)
// sees the bright pixels at steps 1 and 3 only.
TEST(BalanceShadowLight, SamplingGridStepsFollowThePictureSize)
{
    struct Case {
        int size;
        bool seesBright;
    } cases[] = {{500, true}, {501, false}, {1000, false}, {1001, true}, {1500, true}, {1501, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        auto pic = solidPicture(c.size, c.size, 10000, 10000, 10000);
        for (int y = 1; y < c.size; y += 2)
            for (int x = 1; x < c.size; x += 2)
                for (int k = 0; k < 3; ++k)
                    pic[(size_t(y) * c.size + x) * 3 + k] = 60000;
        auto p = block(6);
        for (int r = 0; r < 6; ++r)
            p->p[r][0] = 0.5f; // settings 1: full strength, groups of 0.25 %
        const auto out = run(VX_calcPixelBalanceRGBShadowLight, c.size, c.size, pic, p.get());
        // With the bright pixels seen, white is their level and the grey
        // stays dark; without them the grey itself becomes white.
        if (c.seesBright)
            EXPECT_NEAR(out[0], 10000.0 * 65535.0 / 60000.0, 3.0);
        else
            EXPECT_GE(out[0], 65530);
        EXPECT_EQ(out[(size_t(c.size) + 1) * 3], 65535);
    }
}

TEST(BalanceShadowLight, GroupColoursMoveToBlackAndWhite)
{
    // A cast picture: dark pixels bluish, bright pixels yellowish.
    std::vector<uint16_t> pic;
    for (int i = 0; i < 400; ++i) {
        const bool dark = i < 200;
        const uint16_t base = uint16_t(dark ? 2000 + i : 50000 + i);
        pic.insert(pic.end(), {base, base, uint16_t(dark ? base + 3000 : base - 8000)});
    }
    auto p = block(6);
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = 1.0f; // settings 2: groups of 0.5 %
    const auto out = run(VX_calcPixelBalanceRGBShadowLight, 400, 1, pic, p.get());
    // The darkest pixel loses its blue cast, the brightest its yellow cast.
    EXPECT_LE(out[2], 2);
    EXPECT_LE(out[0], 2);
    const size_t last = 399 * 3;
    EXPECT_GE(out[last], 65530);
    EXPECT_GE(out[last + 2], 65530);

    // The combined filter corrects the group colours by their brightness:
    // black and white still move towards the ends.
    auto q = block(2);
    q->p[0][0] = q->p[1][0] = 1.0f;
    const auto both = run(VX_calcPixelBalanceShadowLight, 400, 1, pic, q.get());
    EXPECT_LT(both[2], pic[2]);
    EXPECT_GT(both[last + 2], pic[last + 2]);
}

TEST(BalanceShadowLight, OneColourBecomesItsOwnWhite)
{
    // The dark group is empty (its level lies just below the colour), the
    // light group is the whole picture: the colour is stretched to white.
    auto p = block(6);
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = 0.5f;
    const auto out = run(VX_calcPixelBalanceRGBShadowLight, 8, 8, solidPicture(8, 8, 30000, 20000, 10000), p.get());
    EXPECT_GE(out[0], 65534);
    EXPECT_GE(out[1], 65534);
    EXPECT_GE(out[2], 65534);
}

} // namespace

// Greyscale by hue weights and the local black-and-white threshold.
#include "effects_fixture.h"

namespace
{

using namespace effectstest;

std::unique_ptr<VX_Params> greyBlock(float red = 0.5f)
{
    auto p = block(6);
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = 0.5f;
    p->p[0][0] = red;
    return p;
}

TEST(Greyscale, NeutralWeightsGiveTheScaledMean)
{
    auto p = greyBlock();
    const auto src = greyRow({0, 65535, 30000, 12345});
    const auto out = run(VX_calcPixelGreyscale, 4, 1, src, p.get());
    const uint16_t expect[4] = {0, 65528, 29997, 12344}; // (R + G + B) x 0.3333, not one third
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[size_t(i) * 3 + c], expect[i], i == 1 ? 0 : 1) << i;
}

TEST(Greyscale, HueWeightsActOnSaturatedColours)
{
    struct Case {
        const char* what;
        int row;      // the weight row set
        float weight; // its position
        std::vector<uint16_t> colour;
        uint16_t grey;
    };
    const Case cases[] = {
        {"red weight 1 doubles a pure red", 0, 1.0f, px(65535, 0, 0), 43685},
        {"blue weight 0 blackens a pure blue", 4, 0.0f, px(0, 0, 65535), 0},
        {"yellow weight 1 saturates a pure yellow", 1, 1.0f, px(65535, 65535, 0), 65535},
        {"a red weight leaves green alone", 0, 1.0f, px(0, 65535, 0), 21842},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = greyBlock();
        p->p[c.row][0] = c.weight;
        for (bool full : {false, true}) {
            if (full)
                p->p[6][1] = 99.999f;
            const auto out = run(VX_calcPixelGreyscale, 1, 1, c.colour, p.get());
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(out[k], c.grey, full ? 2 : 0) << k;
        }
    }
}

// ---------------------------------------------------------------- black and white

std::unique_ptr<VX_Params> bwBlock(float radius, float fraction, float mix)
{
    auto p = block(3);
    kernelBlock(*p, radius);
    p->p[1][0] = fraction;
    flatCurve(*p, 2, mix);
    return p;
}

// Every neighbourhood of a flat picture falls into one bin b0, so the level
// is (b0 + 1) / 256: above the picture's own luminance, which turns black.
TEST(BlackWhite, FlatPictureLiesBelowItsLevel)
{
    for (uint16_t v : {uint16_t(16400), uint16_t(16624), uint16_t(40000)}) {
        auto p = bwBlock(0.01f, 0.5f, 1.0f);
        const auto out = run(VX_calcPixelBlackWhite, 9, 7, solidPicture(9, 7, v, v, v), p.get());
        for (uint16_t o : out)
            ASSERT_EQ(o, 0) << v;
    }
}

// Dark and bright halves: threshold 0 puts the level one bin above the
// darkest bin, so the bright half turns white; a threshold of 1 or more
// is never passed (level 1) and everything turns black; a negative one
// truncates below 0 (level 0) and everything turns white.
TEST(BlackWhite, ThresholdFractionSetsThePercentile)
{
    const int w = 16, h = 6;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? 8000 : 40000;
    struct Case {
        float fraction;
        uint16_t dark, bright;
    };
    for (const Case& c : {Case{0.0f, 0, 65535}, Case{1.0f, 0, 0}, Case{3.0f, 0, 0}, Case{-0.5f, 65535, 65535}}) {
        SCOPED_TRACE(c.fraction);
        auto p = bwBlock(0.02f, c.fraction, 1.0f);
        const auto out = run(VX_calcPixelBlackWhite, w, h, src, p.get());
        EXPECT_EQ(out[(2 * w + 1) * 3], c.dark);
        EXPECT_EQ(out[(2 * w + w - 2) * 3 + 2], c.bright);
    }
}

TEST(BlackWhite, MixCurveZeroKeepsThePicture)
{
    auto p = bwBlock(0.02f, 0.5f, 0.0f);
    const auto src = testpics::pattern(13, 9);
    const auto out = run(VX_calcPixelBlackWhite, 13, 9, src, p.get());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], through(src[i])) << i;
}

// A black right column: with threshold 0 a grey pixel turns white once the
// black column lies in its neighbourhood. At the left edge that happens only
// in panorama mode, where the rows continue from the right edge.
TEST(BlackWhite, PanoramaWrapsColumnsAcrossTheEdges)
{
    const int w = 20, h = 5;
    std::vector<uint16_t> src = solidPicture(w, h, 30000, 30000, 30000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[(size_t(y) * w + w - 1) * 3 + c] = 0;
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        const PanoramaMode mode(panorama);
        auto p = bwBlock(0.004f, 0.0f, 1.0f); // radius 2, kernel rows 3 wide each side
        const auto out = run(VX_calcPixelBlackWhite, w, h, src, p.get());
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(out[(size_t(y) * w + 0) * 3], panorama ? 65535 : 0) << y;
            EXPECT_EQ(out[(size_t(y) * w + 10) * 3], 0) << y;
            EXPECT_EQ(out[(size_t(y) * w + w - 3) * 3], 65535) << y;
        }
    }
}

TEST(BlackWhite, ThreadsPanoramaAndPlacesAgree)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const Operator op{"BlackWhite", 3, [](VX_Params& p) {
                          kernelBlock(p, 0.03f);
                          p.p[1][0] = 0.4f;
                          flatCurve(p, 2, 0.8f);
                      }};
    for (int panorama : {0, 1}) {
        const PanoramaMode mode(panorama);
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << "panorama " << panorama << (full ? " full" : ""));
            const auto one = runByName(op, pic, 1, full, false);
            EXPECT_EQ(runByName(op, pic, 4, full, false), one);
            EXPECT_EQ(runByName(op, pic, 4, full, true), one);
        }
    }
}

TEST(BlackWhite, NoScratchBufferIsAnErrorBeforeAnyWrite)
{
    // A picture whose luminance map cannot be had.
    auto p = bwBlock(0.01f, 0.5f, 1.0f);
    uint16_t one[3] = {1, 2, 3}, dst[3] = {7, 7, 7};
    const AsEntryPoint entry;
    EXPECT_EQ(VX_calcPixelBlackWhite(1u << 20, 1u << 20, one, dst, 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(dst[0], 7);
}

} // namespace

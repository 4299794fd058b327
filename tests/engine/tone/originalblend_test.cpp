// Blend with the unprocessed picture: source = unprocessed, destination =
// processed, overwritten.
#include "effects_fixture.h"

namespace
{

using namespace effectstest;

struct Pair {
    std::vector<uint16_t> original = testpics::pattern(12, 5, 1);
    std::vector<uint16_t> processed = testpics::pattern(12, 5, 2);
};

std::vector<uint16_t> blendByName(const Pair& pics, VX_Params* p)
{
    std::vector<uint16_t> src = pics.original, dst = pics.processed;
    EXPECT_EQ(VX_UI_executeKernel("VX_calcPixelOriginalBlend", 12, 5, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, 3),
              VX_SUCCESS);
    EXPECT_EQ(src, pics.original) << "the unprocessed picture is only read";
    return dst;
}

std::unique_ptr<VX_Params> blendBlock(float position, float mask)
{
    auto p = block(2);
    p->p[0][0] = position;
    flatCurve(*p, 1, mask);
    return p;
}

TEST(OriginalBlend, PositionMovesTowardsOrAwayFromTheOriginal)
{
    const Pair pics;
    // k = 0: the processed picture stays.
    EXPECT_EQ(blendByName(pics, blendBlock(0.5f, 1.0f).get()), pics.processed);
    // k = 1 under a full mask: the original comes back.
    EXPECT_EQ(blendByName(pics, blendBlock(1.0f, 1.0f).get()), pics.original);
    // Mask 0: nothing changes whatever the position.
    EXPECT_EQ(blendByName(pics, blendBlock(0.0f, 0.0f).get()), pics.processed);
    // k = -1: twice the processing, clipped.
    const auto twice = blendByName(pics, blendBlock(0.0f, 1.0f).get());
    for (size_t i = 0; i < twice.size(); ++i) {
        const int v = 2 * int(pics.processed[i]) - int(pics.original[i]);
        ASSERT_EQ(twice[i], std::clamp(v, 0, 65535)) << i;
    }
}

// The processed pixel takes the source's role in the layer blend: at opacity
// 0 the processed picture comes back, not the original.
TEST(OriginalBlend, OpacityZeroKeepsTheProcessedPicture)
{
    const Pair pics;
    auto p = blendBlock(1.0f, 1.0f);
    p->p[2][1] = 0.0f;
    const auto out = blendByName(pics, p.get());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], through(pics.processed[i])) << i;
    // Half opacity lies halfway.
    p->p[2][1] = 50.0f;
    const auto half = blendByName(pics, p.get());
    for (size_t i = 0; i < half.size(); ++i)
        ASSERT_NEAR(half[i], (int(pics.processed[i]) + int(pics.original[i])) / 2, 1) << i;
}

TEST(OriginalBlend, ThreadCountsAgree)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    std::vector<uint16_t> processed = pic.rgb;
    for (auto& v : processed)
        v = uint16_t(v / 2 + 9000);
    auto p = blendBlock(0.8f, 0.7f);
    std::vector<uint16_t> results[2];
    for (int t = 0; t < 2; ++t) {
        const ThreadCount threads(t == 0 ? 1 : 4);
        std::vector<uint16_t> src = pic.rgb;
        results[t] = processed;
        ASSERT_EQ(VX_UI_executeKernel("VX_calcPixelOriginalBlend", unsigned(pic.w), unsigned(pic.h), src.data(),
                                      results[t].data(), 6, 0.0f, 1.0f, 6, p.get(), 3),
                  VX_SUCCESS);
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_NE(results[0], processed);
}

} // namespace

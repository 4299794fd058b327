#include "median_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

using namespace localtest;
using namespace mediantest;

namespace
{

std::unique_ptr<VX_Params> artifactBlock(float a, float b, float q, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = a;
    p->p[1][0] = b;
    p->p[2][0] = q;
    combo(*p, 3, 0.0f, opacity);
    return p;
}

// Runs the filter on the picture handed in the destination; the source is a
// different picture, which the filter does not read.
Picture runArtifacts(const Picture& pic, int w, int h, VX_Params* p, uint16_t otherFill = 7)
{
    const AsEntryPoint entry;
    Picture other(pic.size(), otherFill), dst = pic;
    EXPECT_EQ(VX_calcPixelRemoveArtifacts(unsigned(w), unsigned(h), other.data(), dst.data(), 6, 6, p), VX_SUCCESS);
    return dst;
}

// Each channel to one of 14 levels.
Picture posterise(const Picture& pic)
{
    Picture out(pic.size());
    for (size_t i = 0; i < pic.size(); ++i)
        out[i] = uint16_t(pic[i] * 14 / 65536 * 65535 / 13);
    return out;
}

} // namespace

TEST(RemoveArtifacts, LevelCount)
{
    EXPECT_FLOAT_EQ(VX_ArtifactLevelCount(0.0f), 65535.0f);
    EXPECT_FLOAT_EQ(VX_ArtifactLevelCount(1.0f), 14.0f);
    EXPECT_NEAR(VX_ArtifactLevelCount(0.5f), (1.0 - std::pow(0.5, 0.001)) * 65521.0 + 14.0, 0.05);
    EXPECT_FLOAT_EQ(VX_ArtifactLevelCount(NAN), 65535.0f);
    EXPECT_FLOAT_EQ(VX_ArtifactLevelCount(3.0f), 14.0f);
}

// Stage 2 by hand on a 3 x 2 picture at Q = 14: every smoothed value 10000
// (error 1/128 of full scale), every pixel even (F = 65535). The shares are
// 7, 3, 5 and 1 of e x F >> 11: 223, 95, 159 and 31; the below-left share
// starts at column 2, so pixel (0, 1) gets nothing from pixel (1, 0).
TEST(RemoveArtifacts, ErrorPassingByHand)
{
    const AsEntryPoint entry;
    auto p = artifactBlock(0.5f, 0.5f, 1.0f);
    Picture picture = solidPicture(3, 2, 10000, 10000, 10000);
    Picture smoothed = picture;
    const std::vector<uint16_t> flat(6, 65535);
    VX_RemoveArtifactsQuantise(3, 2, picture.data(), smoothed.data(), flat.data(), p.get());
    const int want[6] = {10000, 10223, 10223, 10159, 10508, 10637};
    for (int i = 0; i < 6; ++i)
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(smoothed[size_t(3 * i + ch)], want[i]) << "pixel " << i;
    for (uint16_t v : picture) // all below 3/14: the level 2/14
        EXPECT_EQ(v, uint16_t(65535.0f * (2.0f * (1.0f / 14.0f))));
    // A textured receiver (F = 0) gets nothing; the additions stop at full scale.
    Picture top = solidPicture(3, 2, 65530, 65530, 65530), s2 = top;
    std::vector<uint16_t> mixed = {65535, 0, 65535, 65535, 65535, 65535};
    VX_RemoveArtifactsQuantise(3, 2, top.data(), s2.data(), mixed.data(), p.get());
    EXPECT_EQ(s2[3], 65530) << "F = 0";
    EXPECT_EQ(s2[3 * 4], 65535);
}

TEST(RemoveArtifacts, EvenPicturesAndQuantisation)
{
    const Picture even = solidPicture(40, 30, 20000, 33333, 50000);
    auto keep = artifactBlock(0.5f, 1.0f, 0.0f);
    const Picture out = runArtifacts(even, 40, 30, keep.get());
    for (size_t i = 0; i < even.size(); ++i)
        ASSERT_NEAR(out[i], even[i], 1) << "q = 0 and an even picture: the picture stays";
    // q = 1: every value is one of the 14-level outputs.
    std::set<int> levels;
    for (int k = 0; k <= 14; ++k)
        levels.insert(int(65535.0f * (float(k) * (1.0f / 14.0f))));
    const Picture noisy = noisePicture(40, 30, 5, 30000, 3000);
    auto coarse = artifactBlock(0.5f, 0.3f, 1.0f);
    for (uint16_t v : runArtifacts(noisy, 40, 30, coarse.get()))
        ASSERT_TRUE(levels.count(v)) << v;
}

TEST(RemoveArtifacts, InPlaceThreadsAndProgress)
{
    const int w = 70, h = 2100;
    const Picture src = noisePicture(w, h, 12, 30000, 4000);
    auto p = artifactBlock(0.3f, 0.4f, 0.7f, 80.0f);
    Picture one, four;
    {
        const ThreadCount threads(1);
        const ProgressLog progress;
        one = runArtifacts(src, w, h, p.get());
        // 32 blocks of stage 1, then rows 0, 1024 and 2048 of stage 2.
        const auto& log = ProgressLog::log();
        ASSERT_EQ(log.size(), 35u);
        EXPECT_NEAR(log[31], 0.7f, 1e-6f);
        EXPECT_NEAR(log[32], 0.7f, 1e-6f);
        EXPECT_NEAR(log[34], 0.7f + 0.3f * 2048.0f / float(h), 1e-6f);
    }
    {
        const ThreadCount threads(4);
        four = runArtifacts(src, w, h, p.get());
    }
    EXPECT_EQ(one, four);
    EXPECT_EQ(runInPlace(VX_calcPixelRemoveArtifacts, src, w, h, p.get()), four);
}

// A picture posterised to 14 levels: in its even parts (the sky) the
// smoothing spreads the band steps and comes closer to the unbanded original.
TEST(RemoveArtifacts, VeniceSkyBandsAreSmoothed)
{
    int w = 0, h = 0;
    const Picture clean = loadRadiance("venice.exr", w, h);
    ASSERT_GT(w, 0);
    const Picture banded = posterise(clean);
    auto p = artifactBlock(0.5f, 1.0f, 0.0f);
    const Picture out = runArtifacts(banded, w, h, p.get());
    double errIn = 0, errOut = 0, tvIn = 0, tvOut = 0;
    int jumpsIn = 0, jumpsOut = 0;
    for (int y = 2; y < h / 3; ++y)
        for (int x = 2; x + 2 < w; ++x) {
            int spread = 0; // even parts of the original only
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    for (int ch = 0; ch < 3; ++ch)
                        spread = std::max(
                            spread, std::abs(int(clean[at(w, x + dx, y + dy, ch)]) - int(clean[at(w, x, y, ch)])));
            if (spread > 600)
                continue;
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = at(w, x, y, ch), j = at(w, x + 1, y, ch);
                errIn += std::abs(int(banded[i]) - int(clean[i]));
                errOut += std::abs(int(out[i]) - int(clean[i]));
                const int stepIn = std::abs(int(banded[j]) - int(banded[i]));
                const int stepOut = std::abs(int(out[j]) - int(out[i]));
                tvIn += stepIn;
                tvOut += stepOut;
                jumpsIn += stepIn > 4000;
                jumpsOut += stepOut > 4000;
            }
        }
    EXPECT_GT(jumpsIn, 200) << "the posterised sky has bands";
    EXPECT_LT(jumpsOut, jumpsIn / 2);
    EXPECT_LT(tvOut, 0.8 * tvIn);
    EXPECT_LT(errOut, 0.85 * errIn);
}

TEST(RemoveArtifacts, BadInputAndDispatch)
{
    auto p = artifactBlock(0.5f, 0.5f, 0.5f);
    checkBadInputAndDispatch(VX_calcPixelRemoveArtifacts, "VX_calcPixelRemoveArtifacts", p.get());
    // Out-of-range and NaN controls: the level list holds at most ten weights.
    const Picture pic = noisePicture(9, 8, 4);
    for (float bad : {NAN, 50.0f, -1.0f}) {
        auto n = artifactBlock(bad, bad, bad, bad);
        SCOPED_TRACE(bad);
        // The filter works on the destination: here the fill goes to the source it never reads.
        definedPicture([&](uint16_t fill) { return runArtifacts(pic, 9, 8, n.get(), fill); });
    }
}

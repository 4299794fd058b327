// Non-local means on each channel's own patches: the row blocks, the tasks
// against the plain per-channel reference (patch radii 1 to 3), flat
// pictures and the clamp of the sharpened values.
#include "VX_calccl.h"
#include "VX_tables.h"
#include "nlm_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nlmtest;

namespace
{

TEST(NlmRgb, RowBlocks)
{
    EXPECT_EQ(VX_NlmRgbBlocks(1, 8), 1);
    EXPECT_EQ(VX_NlmRgbBlocks(127, 8), 1);
    EXPECT_EQ(VX_NlmRgbBlocks(256, 8), 2);
    EXPECT_EQ(VX_NlmRgbBlocks(4000, 32), 7);
    EXPECT_EQ(VX_NlmRgbBlocks(4000, 0), 250); // no threads count as one
}

// Per-channel weights: a candidate can weigh fully in one channel and not at
// all in another, so the channels are checked against the reference one by one.
TEST(NlmRgb, MatchesThePlainPerChannelMean)
{
    const int W = 31, H = 27;
    Picture pic = noisePicture(W, H, 13, 30000, 9000);
    // red carries a step the other channels do not see
    for (int y = 0; y < H; ++y)
        for (int x = 15; x < W; ++x)
            pic[3 * (y * W + x)] = uint16_t(pic[3 * (y * W + x)] / 3);
    struct Case {
        VX_KernelDriver driver;
        float q;
        int K, R;
        Out out;
    };
    const Case cases[] = {
        {VX_calcPixelDeNoiseHD, 0.0f, 1, 1, Out::DeNoise},     {VX_calcPixelDeNoiseHD, 0.3f, 2, 3, Out::DeNoise},
        {VX_calcPixelDeNoiseHD, 1.0f, 2, 10, Out::DeNoise},    {VX_calcPixelHDSharpen, 0.0f, 1, 1, Out::RgbSharpen},
        {VX_calcPixelHDSharpen, 1.0f, 2, 10, Out::RgbSharpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " out " << int(c.out));
        for (float s : {0.5f, 1.0f})
            for (bool full : {false, true}) {
                auto p = block(s, c.q, 2, 3, full);
                const Picture got = run(c.driver, pic, W, H, p.get());
                EXPECT_LE(maxDiff(got, reference(pic, W, H, c.K, c.R, strengthH(s, 1.0, 0.27), true, c.out)), 2)
                    << "s " << s << " full " << full;
            }
    }
}

// The task itself serves patch radius 3 too (interior form by mirror groups);
// the drivers only ever ask for 1 and 2.
TEST(NlmRgb, PatchRadiusThreeMatchesTheReference)
{
    const int W = 25, H = 21;
    const Picture pic = noisePicture(W, H, 17, 30000, 12000);
    const AsEntryPoint entry;
    auto p = block(1.0f, 0.0f, 2, 3);
    std::vector<float> floats(pic.size());
    Picture dst(pic.size(), 0);
    VX_NlmTaskV v;
    v.sizex = W;
    v.sizey = H;
    v.source = pic.data();
    v.colorbuffer = floats.data();
    v.dest = dst.data();
    v.patchradius = 3;
    v.searchradius = 4;
    v.filterstrength = float(strengthH(1.0, 1.0, 0.27));
    TaskFuncParams t{};
    t.params = p.get();
    t.paramsv = &v;
    t.y0 = 0;
    t.y1 = 65536;
    VX_TaskPre2_calcPixelDeNoiseHD(t);
    t.y1 = H;
    VX_TaskPre1_calcPixelDeNoiseHD(t);
    VX_Task_calcPixelDeNoiseHDReduced(t);
    EXPECT_LE(maxDiff(dst, reference(pic, W, H, 3, 4, strengthH(1.0, 1.0, 0.27), true, Out::DeNoise)), 2);
    // radii above 20 act as 20
    v.patchradius = 1;
    v.searchradius = 500;
    VX_Task_calcPixelDeNoiseHDReduced(t);
    EXPECT_LE(maxDiff(dst, reference(pic, W, H, 1, 20, strengthH(1.0, 1.0, 0.27), true, Out::DeNoise)), 2);
}

TEST(NlmRgb, FlatPicturesStay)
{
    const Picture flat = solidPicture(29, 23, 1234, 40000, 65535);
    for (VX_KernelDriver d : {VX_calcPixelDeNoiseHD, VX_calcPixelHDSharpen})
        for (bool full : {false, true}) {
            auto p = block(1.0f, 1.0f, 2, 3, full);
            EXPECT_LE(maxDiff(run(d, flat, 29, 23, p.get()), flat), 1);
        }
}

// A step edge of noise near white and black: the sharpened values pass 0 and
// 1 and are written as 0 and 65535 by both tasks alike.
TEST(NlmRgb, SharpenedStepEdgeClampsInBothTasks)
{
    const int W = 24, H = 16;
    Picture pic = noisePicture(W, H, 3, 62000, 3535);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x)
            for (int ch = 0; ch < 3; ++ch)
                pic[3 * (y * W + x) + ch] = uint16_t(65535 - pic[3 * (y * W + x) + ch]);
    auto reduced = block(1.0f, 0.4f, 2, 3);
    auto full = block(1.0f, 0.4f, 2, 3, true);
    const Picture a = run(VX_calcPixelHDSharpen, pic, W, H, reduced.get());
    EXPECT_EQ(run(VX_calcPixelHDSharpen, pic, W, H, full.get()), a);
    EXPECT_GT(std::count(a.begin(), a.end(), uint16_t(65535)), std::count(pic.begin(), pic.end(), uint16_t(65535)));
    EXPECT_GT(std::count(a.begin(), a.end(), uint16_t(0)), std::count(pic.begin(), pic.end(), uint16_t(0)));
    EXPECT_LE(maxDiff(a, reference(pic, W, H, 2, 4, strengthH(1.0, 1.0, 0.27), true, Out::RgbSharpen)), 2);
}

} // namespace

// Non-local means on luminance patches: the slider plans, the weight table,
// the seven drivers against a plain reference, and their task forms.
#include "VX_calccl.h"
#include "VX_tables.h"
#include "local/local_fixture.h"
#include "nlm_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace nlmtest;

namespace
{

TEST(NlmLuminance, PlansFollowTheQualitySlider)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        VX_NlmKind kind;
        float q;
        int qi, k, R;
    };
    const Case cases[] = {
        {VX_NLM_HD, 0.0f, 0, 1, 1},
        {VX_NLM_HD, 0.5f, 4, 2, 5},
        {VX_NLM_HD, 1.0f, 9, 2, 10},
        {VX_NLM_HD, 0.12f, 1, 1, 2},
        {VX_NLM_HD, 0.2f, 1, 1, 2},
        {VX_NLM_HD, 0.23f, 2, 2, 3},
        {VX_NLM_ITERHD, 1.0f, 9, 1, 10},
        {VX_NLM_ITERHD, 0.0f, 0, 1, 1},
        {VX_NLM_UHD, 0.0f, 0, 2, 11},
        {VX_NLM_UHD, 0.5f, 4, 2, 15},
        {VX_NLM_UHD, 1.0f, 9, 2, 20},
        {VX_NLM_U2HD, 0.0f, 0, 2, 1},
        {VX_NLM_U2HD, 0.5f, 4, 2, 25},
        {VX_NLM_U2HD, 1.0f, 9, 2, 50},
        // outside the travel: held to the ends of the tables
        {VX_NLM_HD, 2.0f, 9, 2, 10},
        {VX_NLM_HD, -1.0f, 0, 1, 1},
        {VX_NLM_HD, nan, 0, 1, 1},
        {VX_NLM_U2HD, 3.0f, 9, 2, 50},
        {VX_NLM_U2HD, nan, 0, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " q " << c.q);
        const VX_NlmPlan plan = VX_NlmLumPlan(c.kind, c.q, 100, 100, 4);
        EXPECT_EQ(plan.quality, c.qi);
        EXPECT_EQ(plan.patchradius, c.k);
        EXPECT_EQ(plan.searchradius, c.R);
    }
}

// Blocks grow with the diagonal; the wide searches multiply them by R / 8.
TEST(NlmLuminance, BlockCounts)
{
    struct Case {
        VX_NlmKind kind;
        float q;
        int w, h, threads, blocks;
    };
    const Case cases[] = {
        {VX_NLM_HD, 1.0f, 2048, 2048, 32, 1},    {VX_NLM_HD, 1.0f, 4096, 4096, 32, 2},  {VX_NLM_HD, 1.0f, 1, 1, 32, 1},
        {VX_NLM_HD, 1.0f, 4096, 4096, 4, 16},    {VX_NLM_UHD, 1.0f, 4096, 4096, 32, 4}, // R 20: x 2
        {VX_NLM_U2HD, 1.0f, 4096, 4096, 32, 12},                                        // R 50: x 6
        {VX_NLM_U2HD, 0.3f, 4096, 4096, 32, 2},                                         // R 15: x 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " kind " << c.kind);
        EXPECT_EQ(VX_NlmLumPlan(c.kind, c.q, c.w, c.h, c.threads).blocks, c.blocks);
    }
}

// The table pre-pass holds exp(-(i / 65535)^2 / h^2) for the h of the
// luminance (0.09) and the per-channel (0.27) drivers.
TEST(NlmLuminance, WeightTableOfTheFilterStrength)
{
    struct Case {
        VX_KernelDriver driver;
        double factor;
        float ps;
    };
    const Case cases[] = {{VX_calcPixelDeNoiseLumHD, 0.09, 1.0f},
                          {VX_calcPixelDeNoiseLumHD, 0.09, 0.25f},
                          {VX_calcPixelDeNoiseHD, 0.27, 1.0f},
                          {VX_calcPixelDeNoiseHD, 0.27, 0.25f}};
    const Picture pic = noisePicture(6, 5, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor << " ps " << c.ps);
        auto p = block(0.8f, 0.5f, 2, 3);
        p->previewscalingfactor = c.ps;
        run(c.driver, pic, 6, 5, p.get());
        const double h = strengthH(0.8, c.ps, c.factor);
        EXPECT_NEAR(VX_NlmFilterStrength(0.8f, c.ps, float(c.factor)), h, 1e-7);
        for (int i : {0, 100, 1000, 3000, 10000, 30000, 65535}) {
            const double x = i / 65535.0;
            EXPECT_NEAR(VX_temp_table[i], std::exp(-(x * x) / (h * h)), 1e-5) << "entry " << i;
        }
        EXPECT_NEAR(VX_temp2_table[30000], 1.0, 1e-5) << "the flat spline";
    }
    // ps 1 leaves h = factor x s^2; strength 0 leaves the floor 0.000001
    EXPECT_NEAR(VX_NlmFilterStrength(1.0f, 1.0f, 0.09f), 0.090001, 1e-7);
    EXPECT_NEAR(VX_NlmFilterStrength(0.0f, 1.0f, 0.27f), 0.000001, 1e-12);
    EXPECT_NEAR(VX_NlmFilterStrength(std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.09f), 0.000001, 1e-12);
}

struct Member {
    const char* name;
    VX_KernelDriver driver;
    int spline, layer;
};
const Member kMembers[] = {
    {"DeNoiseLumHD", VX_calcPixelDeNoiseLumHD, 2, 3},     {"DeNoiseLumIterHD", VX_calcPixelDeNoiseLumIterHD, 3, 4},
    {"DeNoiseLumUHD", VX_calcPixelDeNoiseLumUHD, 2, 3},   {"DeNoiseLumU2HD", VX_calcPixelDeNoiseLumU2HD, 2, 3},
    {"HDLumSharpen", VX_calcPixelHDLumSharpen, 2, 3},     {"UHDLumSharpen", VX_calcPixelUHDLumSharpen, 2, 3},
    {"U2HDLumSharpen", VX_calcPixelU2HDLumSharpen, 2, 3}, {"DeNoiseHD", VX_calcPixelDeNoiseHD, 2, 3},
    {"HDSharpen", VX_calcPixelHDSharpen, 2, 3},
};

// Strength 0 leaves only candidates with the pixel's own patch: on noise the
// picture comes back in its float form, and so does every pixel where the
// spline gives 0; a 1 x 1 picture is its own only candidate.
TEST(NlmLuminance, StrengthZeroAndSplineZeroGiveTheFloatForm)
{
    const Picture noise = noisePicture(23, 19, 11);
    const Picture one = {257, 40000, 65535};
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (bool full : {false, true}) {
            auto p = block(0.0f, 1.0f, m.spline, m.layer, full);
            EXPECT_EQ(run(m.driver, noise, 23, 19, p.get()), floatForm(noise)) << "full " << full;
        }
        auto zero = block(1.0f, 0.5f, m.spline, m.layer, false, 0.0f);
        EXPECT_EQ(run(m.driver, noise, 23, 19, zero.get()), floatForm(noise));
        auto full = block(1.0f, 1.0f, m.spline, m.layer);
        EXPECT_EQ(run(m.driver, one, 1, 1, full.get()), floatForm(one));
    }
    EXPECT_EQ(floatForm(uint16_t(257)), 256);
}

// The drivers against the plain reference, on a noisy picture wide enough
// for pixels of the interior path and edge pixels of every kind.
TEST(NlmLuminance, MatchesThePlainNonLocalMean)
{
    const int W = 31, H = 27;
    Picture pic = noisePicture(W, H, 5, 30000, 14000);
    // a step, so that the weights differ strongly
    for (int y = 0; y < H; ++y)
        for (int x = 20; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch)
                pic[3 * (y * W + x) + ch] = uint16_t(pic[3 * (y * W + x) + ch] / 4);
    struct Case {
        VX_KernelDriver driver;
        int spline, layer;
        float q;
        int K, R;
        Out out;
    };
    const Case cases[] = {
        {VX_calcPixelDeNoiseLumHD, 2, 3, 0.0f, 1, 1, Out::DeNoise},
        {VX_calcPixelDeNoiseLumHD, 2, 3, 1.0f, 2, 10, Out::DeNoise},
        {VX_calcPixelDeNoiseLumIterHD, 3, 4, 0.5f, 1, 5, Out::DeNoise},
        {VX_calcPixelDeNoiseLumUHD, 2, 3, 0.0f, 2, 11, Out::DeNoise},
        {VX_calcPixelDeNoiseLumU2HD, 2, 3, 0.1f, 2, 5, Out::DeNoise},
        {VX_calcPixelHDLumSharpen, 2, 3, 0.0f, 1, 1, Out::LumSharpen},
        {VX_calcPixelHDLumSharpen, 2, 3, 1.0f, 2, 10, Out::LumSharpen},
        {VX_calcPixelU2HDLumSharpen, 2, 3, 0.15f, 2, 8, Out::LumSharpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "q " << c.q << " K " << c.K << " R " << c.R << " out " << int(c.out));
        for (bool full : {false, true}) {
            auto p = block(1.0f, c.q, c.spline, c.layer, full);
            const Picture got = run(c.driver, pic, W, H, p.get());
            EXPECT_LE(maxDiff(got, reference(pic, W, H, c.K, c.R, strengthH(1.0, 1.0, 0.09), false, c.out)), 2)
                << "full " << full;
        }
    }
}

// A step edge of noise near black and white: the sharpened values pass 0
// and 1; the reduced task clamps them per channel, the full task in its
// layer step, both to 0 and 65535.
TEST(NlmLuminance, SharpenedStepEdgeClampsInBothTasks)
{
    const int W = 24, H = 15;
    Picture pic = noisePicture(W, H, 9, 62000, 3535);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x)
            for (int ch = 0; ch < 3; ++ch)
                pic[3 * (y * W + x) + ch] = uint16_t(65535 - pic[3 * (y * W + x) + ch]);
    auto reduced = block(1.0f, 0.5f, 2, 3);
    auto full = block(1.0f, 0.5f, 2, 3, true);
    const Picture a = run(VX_calcPixelHDLumSharpen, pic, W, H, reduced.get());
    EXPECT_EQ(run(VX_calcPixelHDLumSharpen, pic, W, H, full.get()), a);
    EXPECT_GT(std::count(a.begin(), a.end(), uint16_t(65535)), std::count(pic.begin(), pic.end(), uint16_t(65535)));
    EXPECT_GT(std::count(a.begin(), a.end(), uint16_t(0)), std::count(pic.begin(), pic.end(), uint16_t(0)));
    EXPECT_LE(maxDiff(a, reference(pic, W, H, 2, 5, strengthH(1.0, 1.0, 0.09), false, Out::LumSharpen)), 2);
}

// A subtractive region shape leaves the pixels under its centre out (their
// float form); far from it every pixel is the unshaped result.
TEST(NlmLuminance, RegionShapesLeavePixelsOut)
{
    const int W = 40, H = 30;
    const Picture pic = noisePicture(W, H, 61, 30000, 9000);
    struct Case {
        const char* name;
        VX_KernelDriver driver;
        int spline, layer, geometry;
    };
    const Case cases[] = {{"DeNoiseLumHD", VX_calcPixelDeNoiseLumHD, 2, 3, 4},
                          {"DeNoiseLumIterHD", VX_calcPixelDeNoiseLumIterHD, 3, 4, 5},
                          {"HDLumSharpen", VX_calcPixelHDLumSharpen, 2, 3, 4},
                          {"DeNoiseHD", VX_calcPixelDeNoiseHD, 2, 3, 4},
                          {"HDSharpen", VX_calcPixelHDSharpen, 2, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plain = block(0.8f, 0.5f, c.spline, c.layer);
        auto shaped = block(0.8f, 0.5f, c.spline, c.layer);
        // kind 2 (subtract), radii 0.1, sharpness 0, exponent 0.5, intensity 1, centre (0.25, 0.5)
        const float shape[8] = {2.0f, 0.1f, 0.1f, 0.0f, 0.5f, 1.0f, 0.25f, 0.5f};
        std::copy(shape, shape + 8, shaped->p[c.geometry]);
        const Picture a = run(c.driver, pic, W, H, plain.get());
        const Picture b = run(c.driver, pic, W, H, shaped.get());
        const auto at = [&](const Picture& q, int x, int y, int ch) { return q[3 * size_t(y * W + x) + ch]; };
        for (int ch = 0; ch < 3; ++ch) {
            EXPECT_EQ(at(b, 10, 15, ch), floatForm(at(pic, 10, 15, ch)));
            EXPECT_NE(at(a, 10, 15, ch), at(b, 10, 15, ch));
            EXPECT_EQ(at(b, 35, 15, ch), at(a, 35, 15, ch));
            EXPECT_EQ(at(b, 38, 2, ch), at(a, 38, 2, ch));
        }
    }
}

// Every member: source and destination one picture gives the same result,
// and so do 1 and 4 threads (other blocks, other column interleaving).
TEST(NlmLuminance, InPlaceAndThreadCountsAgree)
{
    const int W = 40, H = 33;
    const Picture pic = noisePicture(W, H, 21, 30000, 9000);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto p = block(0.7f, 0.6f, m.spline, m.layer);
        Picture one, four;
        {
            const ThreadCount threads(1);
            one = run(m.driver, pic, W, H, p.get());
        }
        {
            const ThreadCount threads(4);
            four = run(m.driver, pic, W, H, p.get());
            EXPECT_EQ(runInPlace(m.driver, pic, W, H, p.get()), four);
        }
        EXPECT_EQ(one, four);
    }
}

// Interior pixels depend on their neighbourhood only: the picture shifted by
// a few columns gives their results bit for bit at the shifted places, where
// they fall in other lanes of a block and other tasks' stretches; and the
// reduced task's blocks give the full task's single-pixel bits.
TEST(NlmLuminance, InteriorResultsFollowAShiftBitForBit)
{
    const int W = 150, H = 14, shift = 5;
    const Picture a = noisePicture(W, H, 31, 30000, 14000);
    Picture b = noisePicture(W, H, 32, 30000, 14000);
    for (int y = 0; y < H; ++y)
        for (int x = shift; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch)
                b[3 * (y * W + x) + ch] = a[3 * (y * W + x - shift) + ch];
    const Member hd[] = {{"DeNoiseLumHD", VX_calcPixelDeNoiseLumHD, 2, 3},
                         {"HDLumSharpen", VX_calcPixelHDLumSharpen, 2, 3}};
    for (const Member& m : hd)
        for (float q : {0.0f, 0.5f})
            for (int n : {1, 3}) {
                SCOPED_TRACE(testing::Message() << m.name << " q " << q << " threads " << n);
                const ThreadCount threads(n);
                const VX_NlmPlan plan = VX_NlmLumPlan(VX_NLM_HD, q, W, H, n);
                const int reach = plan.searchradius + plan.patchradius;
                auto p = block(0.7f, q, m.spline, m.layer);
                const Picture ra = run(m.driver, a, W, H, p.get());
                const Picture rb = run(m.driver, b, W, H, p.get());
                int differing = 0;
                for (int y = reach; y < H - reach; ++y)
                    for (int x = reach; x < W - reach - shift; ++x)
                        for (int ch = 0; ch < 3; ++ch)
                            differing += ra[3 * (y * W + x) + ch] != rb[3 * (y * W + x + shift) + ch];
                EXPECT_EQ(differing, 0);
                // the full task, whose layer mode changes nothing, sums one pixel at a time
                auto full = block(0.7f, q, m.spline, m.layer, true);
                EXPECT_EQ(run(m.driver, a, W, H, full.get()), ra);
            }
}

// A tall picture runs in four row blocks with one thread and in one with four
// threads: each block holds only its rows and their reach as floats (carried
// over from the block before when the picture is filtered in place), and
// every way gives the whole-picture result.
TEST(NlmLuminance, RowBlocksGiveTheWholePictureResult)
{
    const int W = 24, H = 2800;
    const Picture pic = noisePicture(W, H, 33, 30000, 9000);
    const Member members[] = {{"DeNoiseLumHD", VX_calcPixelDeNoiseLumHD, 2, 3},
                              {"DeNoiseLumUHD", VX_calcPixelDeNoiseLumUHD, 2, 3},
                              {"HDLumSharpen", VX_calcPixelHDLumSharpen, 2, 3}};
    ASSERT_EQ(VX_NlmLumPlan(VX_NLM_HD, 0.6f, W, H, 1).blocks, 4);
    ASSERT_EQ(VX_NlmLumPlan(VX_NLM_HD, 0.6f, W, H, 4).blocks, 1);
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        auto p = block(0.7f, 0.6f, m.spline, m.layer);
        expectRowBlocksGiveTheWholePicture(m.driver, pic, W, H, p.get());
    }
}

// The patch of radius 1 (the low quality settings and the iterative form)
// gives the bits it gave when every pixel's five patch differences were
// taken on their own: hashes recorded from that form. Widths leave short
// blocks at the row ends; the iterative form searches up to 10 pixels away.
TEST(NlmLuminance, PatchOfRadiusOneKeepsEveryBit)
{
    const struct {
        const char* name;
        VX_KernelDriver driver;
        int spline, layer;
        float q;
        int w, h, threads;
        uint64_t hash;
    } cases[] = {
        {"DeNoiseLumHD", VX_calcPixelDeNoiseLumHD, 2, 3, 0.12f, 300, 12, 3, 0x59612d9bacd31849ull},
        {"DeNoiseLumHD", VX_calcPixelDeNoiseLumHD, 2, 3, 0.0f, 70, 8, 1, 0xabb842f4872cbeaeull},
        {"HDLumSharpen", VX_calcPixelHDLumSharpen, 2, 3, 0.12f, 301, 9, 4, 0xdc725134fb5c6452ull},
        {"MaskHDLumSharpen", VX_calcPixelMaskHDLumSharpen, 7, 8, 0.12f, 259, 10, 2, 0x36b14e5e44caf87bull},
        {"DeNoiseLumIterHD", VX_calcPixelDeNoiseLumIterHD, 3, 4, 1.0f, 200, 30, 3, 0x282cc50e072f2c74ull},
        {"DeNoiseLumIterHD", VX_calcPixelDeNoiseLumIterHD, 3, 4, 0.5f, 133, 20, 2, 0xbdc2908451f5295eull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " q " << c.q << " " << c.w << " x " << c.h);
        ASSERT_EQ(VX_NlmLumPlan(c.driver == VX_calcPixelDeNoiseLumIterHD ? VX_NLM_ITERHD : VX_NLM_HD, c.q, c.w, c.h,
                                c.threads)
                      .patchradius,
                  1);
        const ThreadCount threads(c.threads);
        Picture pic = noisePicture(c.w, c.h, 41, 30000, 9000);
        // a smooth stretch beside the noise, where the weights differ most
        for (int y = 0; y < c.h; ++y)
            for (int x = c.w / 2; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    pic[3 * (size_t(y) * size_t(c.w) + size_t(x)) + ch] = uint16_t(20000 + 90 * x + 40 * y + 7 * ch);
        auto p = block(0.8f, c.q, c.spline, c.layer);
        const Picture out = run(c.driver, pic, c.w, c.h, p.get());
        EXPECT_EQ(testpics::checksum(out.data(), out.size() * 2), c.hash);
        auto again = block(0.8f, c.q, c.spline, c.layer);
        EXPECT_EQ(runInPlace(c.driver, pic, c.w, c.h, again.get()), out);
    }
}

// Small and odd pictures, sliders outside their travel or NaN: defined
// pictures and success; null pictures -2; a size no buffer can hold -1 with
// the destination untouched.
TEST(NlmLuminance, BadInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 3}};
    const float sliders[][2] = {{nan, nan}, {-3.0f, 7.0f}, {5.0f, -2.0f}, {1e30f, nan}};
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (const Size& s : sizes)
            for (const auto& sl : sliders) {
                auto p = block(sl[0], sl[1], m.spline, m.layer);
                const Picture pic = noisePicture(s.w, s.h, 4);
                run(m.driver, pic, s.w, s.h, p.get()); // every value written, alike in two runs
            }
        auto p = block(0.5f, 0.5f, m.spline, m.layer);
        expectArgumentsChecked(m.driver, p.get());
    }
}

// By name through the dispatcher; an unknown name stays an error.
TEST(NlmLuminance, RunByName)
{
    const Picture pic = noisePicture(12, 10, 8);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto p = block(0.5f, 0.3f, m.spline, m.layer);
        expectRunsByName(m.name, m.driver, p.get());
    }
    Picture in = pic, out(pic.size());
    auto p = block(0.5f, 0.3f, 2, 3);
    EXPECT_NE(
        VX_UI_executeKernel("VX_calcPixelDeNoiseLumXHD", 12, 10, in.data(), out.data(), 6, 0.0f, 1.0f, 6, p.get(), -1),
        VX_SUCCESS);
}

// A noisy copy of the studio picture comes out closer to the clean one.
TEST(NlmLuminance, LowersTheNoiseOfARealPicture)
{
    int w = 0, h = 0;
    const Picture clean = localtest::loadRadiance("studio.exr", w, h);
    ASSERT_GT(w, 0);
    const Picture noisy = localtest::withNoise(clean, 3000);
    auto p = block(0.5f, 0.5f, 2, 3);
    const Picture out = run(VX_calcPixelDeNoiseLumHD, noisy, w, h, p.get());
    EXPECT_LT(meanError(out, clean), 0.7 * meanError(noisy, clean));
}

} // namespace

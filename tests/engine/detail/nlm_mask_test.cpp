// Mask-limited non-local means: the blend task's integer steps, the mask
// sliders (inversion, display) and the drivers on small, odd and real pictures.
#include "VX_calccl.h"
#include "local/local_fixture.h"
#include "nlm_fixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace nlmtest;

namespace
{

struct Member {
    const char* name;
    VX_KernelDriver driver;
};
const Member kMembers[] = {{"MaskDeNoiseLumHD", VX_calcPixelMaskDeNoiseLumHD},
                           {"MaskHDLumSharpen", VX_calcPixelMaskHDLumSharpen}};

// Mask sliders: detail p2, blur p3, contrast p4, invert p5, display p6; spline 7, layer 8.
std::unique_ptr<VX_Params> maskBlock(float s, float q, float invert = 0.0f, float show = 0.0f)
{
    auto p = block(s, q, 7, 8);
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.02f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = invert;
    p->p[6][0] = show;
    return p;
}

// out = o + floor((f - o) x m / 16384), m = (trunc(256 x gain) x mask) >> 10, held to 0..65535.
TEST(NlmMask, BlendTaskSteps)
{
    struct Case {
        float gain;
        uint16_t mask, o, f, out;
    };
    const Case cases[] = {
        {1.0f, 0, 1000, 60000, 1000},        // mask 0: the source exactly
        {1.75f, 0, 65535, 0, 65535},         //
        {1.0f, 65535, 1000, 60000, 59996},   // gain 256, m 16383: 59000 x 16383 / 16384 = 58996.4
        {1.0f, 65535, 60000, 1000, 1003},    // the negative step rounds down: -58996.4 -> -58997
        {1.375f, 65535, 1000, 2000, 2374},   // gain 352, m 22527: 1000 x 22527 / 16384 = 1374.9
        {1.75f, 65535, 1000, 2000, 2749},    // gain 448, m 28671: 1749.9
        {1.75f, 65535, 2000, 1000, 250},     // -1749.9 -> -1750
        {1.75f, 65535, 30000, 60000, 65535}, // overshoot clamped
        {1.75f, 65535, 30000, 1000, 0},      {1.0f, 32768, 1000, 2000, 1500}, // m 8192: half way
    };
    const AsEntryPoint entry;
    auto p = maskBlock(0.0f, 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gain " << c.gain << " mask " << c.mask << " " << c.o << " -> " << c.f);
        const Picture src = {c.o, c.o, c.o}, filtered = {c.f, c.f, c.f};
        const std::vector<uint16_t> mask = {c.mask};
        Picture dst(3, 7);
        VX_NlmTaskV v;
        v.sizex = 1;
        v.sizey = 1;
        v.source = src.data();
        v.dest = dst.data();
        v.filteredpic = filtered.data();
        v.maskpic = mask.data();
        v.blendgain = c.gain;
        TaskFuncParams t{};
        t.params = p.get();
        t.paramsv = &v;
        t.y1 = 1;
        VX_TaskBlend_calcPixelMaskDeNoiseLumHD(t);
        EXPECT_EQ(dst, Picture(3, c.out));
        VX_TaskBlend_calcPixelMaskHDLumSharpen(t);
        EXPECT_EQ(dst, Picture(3, c.out));
    }
    // the shift is a floor division for every sign
    EXPECT_EQ(VX_NlmBlendChannel(100, 99, 1), 99);
    EXPECT_EQ(VX_NlmBlendChannel(100, 101, 1), 100);
}

// Detail on the left half, flat on the right: inverting the mask at p5 = 0.6
// (not at 0.59) moves the filter's effect from one half to the other.
TEST(NlmMask, InvertsFromSixTenths)
{
    const int W = 40, H = 24;
    Picture pic = noisePicture(W, H, 31, 30000, 12000);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x)
            for (int ch = 0; ch < 3; ++ch)
                pic[3 * (y * W + x) + ch] = uint16_t(30000 + (x + y) % 3 * 200);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto plain = maskBlock(0.8f, 0.5f, 0.0f);
        auto below = maskBlock(0.8f, 0.5f, 0.59f);
        auto at = maskBlock(0.8f, 0.5f, 0.6f);
        auto inverted = maskBlock(0.8f, 0.5f, 1.0f);
        const Picture a = run(m.driver, pic, W, H, plain.get());
        EXPECT_EQ(run(m.driver, pic, W, H, below.get()), a);
        const Picture b = run(m.driver, pic, W, H, at.get());
        EXPECT_EQ(run(m.driver, pic, W, H, inverted.get()), b);
        EXPECT_NE(a, b);
    }
}

// maskshow trunc(16384 x p6): 2 shows nothing, 3 overlays the mask, 16384 leaves a grey picture.
TEST(NlmMask, DisplaysTheMaskAboveTwo)
{
    const int W = 30, H = 20;
    const Picture pic = noisePicture(W, H, 41, 30000, 12000);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto none = maskBlock(0.5f, 0.3f, 0.0f, 0.0f);
        auto two = maskBlock(0.5f, 0.3f, 0.0f, 2.5f / 16384.0f);
        auto three = maskBlock(0.5f, 0.3f, 0.0f, 3.5f / 16384.0f);
        auto grey = maskBlock(0.5f, 0.3f, 0.0f, 1.0f);
        const Picture a = run(m.driver, pic, W, H, none.get());
        EXPECT_EQ(run(m.driver, pic, W, H, two.get()), a);
        EXPECT_NE(run(m.driver, pic, W, H, three.get()), a);
        const Picture g = run(m.driver, pic, W, H, grey.get());
        for (size_t i = 0; i < g.size(); i += 3) {
            EXPECT_EQ(g[i], g[i + 1]) << "pixel " << i / 3;
            EXPECT_EQ(g[i], g[i + 2]) << "pixel " << i / 3;
        }
    }
}

// Full (region shapes that leave every pixel in) and reduced tasks, 1 and 4
// threads, in place and out of place: one picture.
TEST(NlmMask, TaskFormsThreadsAndInPlaceAgree)
{
    const int W = 37, H = 29;
    const Picture pic = noisePicture(W, H, 51, 30000, 9000);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto p = maskBlock(0.6f, 0.7f);
        auto full = maskBlock(0.6f, 0.7f);
        full->p[8][0] = 48.0f; // the full tasks, with a layer mode that changes nothing
        Picture one;
        {
            const ThreadCount threads(1);
            one = run(m.driver, pic, W, H, p.get());
        }
        const ThreadCount threads(4);
        EXPECT_EQ(run(m.driver, pic, W, H, p.get()), one);
        EXPECT_EQ(run(m.driver, pic, W, H, full.get()), one);
        EXPECT_EQ(runInPlace(m.driver, pic, W, H, p.get()), one);
    }
}

// Each pixel is blended into the destination as the filter finishes it,
// without a filtered picture of the full size: the pictures are those of the
// blend of a whole filtered picture (hashes recorded from that form), with
// the full tasks (a layer mode that changes nothing, a layer at 60 %
// opacity), an inverted mask, the mask display, the largest overshoot and
// both patch radii; in place alike.
TEST(NlmMask, BlendsEveryPixelAsTheWholePictureBlendDid)
{
    const struct {
        const char* name;
        VX_KernelDriver driver;
        float s, q, invert, show, layer, opacity;
        int w, h;
        uint64_t hash;
    } cases[] = {
        {"MaskHDLumSharpen", VX_calcPixelMaskHDLumSharpen, 0.8f, 0.12f, 0.0f, 0.0f, 48.0f, 100.0f, 90, 20,
         0x5f9bcdb20d7822daull},
        {"MaskHDLumSharpen", VX_calcPixelMaskHDLumSharpen, 0.8f, 0.12f, 0.0f, 0.0f, 0.0f, 60.0f, 90, 20,
         0xf60f7899710be7d2ull},
        {"MaskDeNoiseLumHD", VX_calcPixelMaskDeNoiseLumHD, 0.7f, 0.5f, 0.7f, 0.0f, 0.0f, 100.0f, 101, 24,
         0xaf53d907711641aaull},
        {"MaskDeNoiseLumHD", VX_calcPixelMaskDeNoiseLumHD, 0.7f, 0.12f, 0.0f, 3.5f / 16384.0f, 0.0f, 100.0f, 77, 18,
         0xca8f0d6800ef634dull},
        {"MaskHDLumSharpen", VX_calcPixelMaskHDLumSharpen, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 100.0f, 64, 16,
         0x13f3541d33e378fbull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " q " << c.q << " layer " << c.layer << " opacity " << c.opacity);
        const ThreadCount threads(3);
        Picture pic = noisePicture(c.w, c.h, 61, 30000, 9000);
        for (int y = 0; y < c.h; ++y)
            for (int x = c.w / 2; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    pic[3 * (size_t(y) * size_t(c.w) + size_t(x)) + ch] = uint16_t(18000 + 110 * x + 50 * y + 9 * ch);
        const auto params = [&] {
            auto p = maskBlock(c.s, c.q, c.invert, c.show);
            p->p[8][0] = c.layer;
            p->p[8][1] = c.opacity;
            return p;
        };
        auto p = params();
        const Picture out = run(c.driver, pic, c.w, c.h, p.get());
        EXPECT_EQ(testpics::checksum(out.data(), out.size() * 2), c.hash);
        auto again = params();
        EXPECT_EQ(runInPlace(c.driver, pic, c.w, c.h, again.get()), out);
    }
}

// A tall picture: four row blocks with one thread, one with four threads,
// in place and out of place give one picture.
TEST(NlmMask, RowBlocksGiveTheWholePictureResult)
{
    const int W = 24, H = 2800;
    const Picture pic = noisePicture(W, H, 57, 30000, 9000);
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto p = maskBlock(0.6f, 0.7f);
        expectRowBlocksGiveTheWholePicture(m.driver, pic, W, H, p.get());
    }
}

TEST(NlmMask, BadInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 7}, {7, 1}, {2, 2}, {3, 3}};
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        for (const Size& s : sizes)
            for (float v : {nan, -2.0f, 3.0f}) {
                auto p = maskBlock(v, v, v, v);
                for (int row = 2; row <= 6; ++row)
                    p->p[row][0] = v;
                run(m.driver, noisePicture(s.w, s.h, 9), s.w, s.h, p.get());
            }
        // strength 0 on a 1 x 1 picture: the float form, whatever the mask
        auto p = maskBlock(0.0f, 1.0f);
        const Picture one = {257, 40000, 65535};
        EXPECT_LE(maxDiff(run(m.driver, one, 1, 1, p.get()), floatForm(one)), 1);
        expectArgumentsChecked(m.driver, p.get());
    }
}

TEST(NlmMask, RunByName)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        auto p = maskBlock(0.5f, 0.3f);
        expectRunsByName(m.name, m.driver, p.get());
    }
}

// A noisy copy of the venice picture comes out closer to the clean one.
TEST(NlmMask, LowersTheNoiseOfARealPicture)
{
    int w = 0, h = 0;
    const Picture clean = localtest::loadRadiance("venice.exr", w, h);
    ASSERT_GT(w, 0);
    const Picture noisy = localtest::withNoise(clean, 3000);
    auto p = maskBlock(0.5f, 0.5f);
    const Picture out = run(VX_calcPixelMaskDeNoiseLumHD, noisy, w, h, p.get());
    EXPECT_LT(meanError(out, clean), 0.95 * meanError(noisy, clean));
}

} // namespace

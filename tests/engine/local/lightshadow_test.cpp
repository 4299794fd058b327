/*
 * Exercises the light and shadow driver, its iteration form and the colour variant. Settings are
 * checked first as numbers, then through grey ramps whose results can be worked out by hand, and
 * finally through noise and recorded hashes. Opacity 100 and values below it are both run, because
 * below 100 the source is mixed back in and the tolerances must allow for its share. Tests that
 * change the thread count put it back themselves.
 */
#include "VX_calccl.h"
#include "VX_tables.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

std::unique_ptr<VX_Params> lsBlock(float lights, float shadows, float la, float sa, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = lights;
    p->p[1][0] = shadows;
    p->p[2][0] = la;
    p->p[3][0] = sa;
    combo(*p, 4, 0.0f, opacity);
    return p;
}

// Needs n of at least 2, since the step divides by n - 1. The 64-bit product keeps i * 65535 from
// overflowing int on long ramps. With n = 257, entry 1 is 65535 / 256, cut to 255.
Picture greyRamp(int n)
{
    Picture pic(size_t(n) * 3);
    for (int i = 0; i < n; ++i)
        pic[3 * i] = pic[3 * i + 1] = pic[3 * i + 2] = uint16_t(int64_t(i) * 65535 / (n - 1));
    return pic;
}

} // namespace

TEST(LightShadow, SettingsTable)
{
    // The rows fit cliplights = 0.5 + 0.5 * p0, clipshadows = 0.5 * p1 and, for both powers, 1.95
    // - 1.9 * p. Inputs are first held to 0..1 with NaN as 0, so the 7 in the last row counts as 1
    // and gives 0.05.
    const struct {
        float p[4];
        float cl, cs, a, b;
    } cases[] = {
        {{1.0f, 0.0f, 0.5f, 0.5f}, 1.0f, 0.0f, 1.0f, 1.0f},
        {{0.0f, 1.0f, 0.0f, 1.0f}, 0.5f, 0.5f, 1.95f, 0.05f},
        {{NAN, -4.0f, 7.0f, NAN}, 0.5f, 0.0f, 0.05f, 1.95f},
    };
    for (const auto& c : cases) {
        auto p = lsBlock(c.p[0], c.p[1], c.p[2], c.p[3]);
        const VX_LightShadowSettings s = VX_LightShadowSettingsOf(p.get());
        EXPECT_FLOAT_EQ(s.cliplights, c.cl);
        EXPECT_FLOAT_EQ(s.clipshadows, c.cs);
        EXPECT_NEAR(s.lightspower, c.a, 1e-6f);
        EXPECT_NEAR(s.shadowspower, c.b, 1e-6f);
    }
    // The colour form has its own, strongly bent scale: the middle of the slider gives 1.3, far
    // below the halfway point between 0.025 and 6.25.
    const struct {
        float slider, power;
    } colour[] = {{0.0f, 0.025f}, {0.5f, 1.3f}, {1.0f, 6.25f}, {NAN, 0.025f}, {5.0f, 6.25f}};
    for (const auto& c : colour) {
        auto p = hostBlock();
        p->p[0][0] = c.slider;
        p->p[1][0] = c.slider;
        float l, s;
        VX_ColorLightShadowPowers(p.get(), &l, &s);
        EXPECT_NEAR(l, c.power, 1e-4f) << c.slider;
        EXPECT_EQ(l, s);
    }
}

TEST(LightShadow, DefaultsClipsAndShadowFloor)
{
    const int n = 257;
    const Picture ramp = greyRamp(n);
    for (float opacity : {100.0f, 99.9f}) {
        // defaults lift black by at most 32 and clip nothing
        auto def = lsBlock(1.0f, 0.0f, 0.5f, 0.5f, opacity);
        const Picture out = runDriver(VX_calcPixelLightShadow, ramp, n, 1, def.get());
        for (size_t i = 0; i < ramp.size(); ++i) {
            ASSERT_GE(out[i] + 1, ramp[i]) << i;
            ASSERT_LE(out[i], ramp[i] + 33) << i;
        }
        // lights clipped at 50 % grey: brighter pixels come down to mid-grey luminance
        auto clip = lsBlock(0.0f, 0.0f, 0.5f, 0.5f, opacity);
        const Picture c = runDriver(VX_calcPixelLightShadow, ramp, n, 1, clip.get());
        const float lsum = 0.299f + 0.587f + 0.114f;
        // Starts ten steps above the middle: entry 138 is about 0.54, clearly over the clip at
        // 0.5. At opacity 99.9 the source adds at most about 33 units, which the tolerance of 70
        // covers.
        for (int i = n / 2 + 10; i < n; ++i) {
            // at L = 0.5 the lights curve is the identity and the shadows floor small
            ASSERT_NEAR(c[3 * i], 0.5f / lsum * 65535.0f, 70.0f) << i;
        }
        // a shadow-clipped pixel ends at 0.001^b (1 - L) 0.5
        auto shadow = lsBlock(1.0f, 1.0f, 0.5f, 0.25f, opacity);
        // The shadow setting 0.25 gives the power 1.475, the same as 1.95 - 1.9 * 0.25. The
        // expected value is then about 1 at full opacity and about 14 at 99.9 %, where 13 units
        // come from the source.
        const float b = 0.75f * 1.9f + 0.05f;
        Picture px = {13107, 13107, 13107}; // L = 0.2 < 0.5
        const Picture s = runDriver(VX_calcPixelLightShadow, px, 1, 1, shadow.get());
        const float L = 0.2f * lsum;
        // (the full task mixes in the source by the missing opacity)
        const float expect = std::pow(0.001f, b) * (1.0f - L) * 0.5f * 65535.0f * opacity / 100.0f +
                             (1.0f - opacity / 100.0f) * 13107.0f;
        EXPECT_NEAR(s[0], expect, 1.0f) << opacity;
    }
}

TEST(LightShadow, IterationFormSkipsClips)
{
    const int n = 64;
    const Picture ramp = greyRamp(n);
    // Lights 0 and shadows 1 are the strongest clips possible, so if the iteration form applied
    // them the comparison at the end would fail.
    auto p = lsBlock(0.0f, 1.0f, 0.7f, 0.3f);
    std::vector<uint16_t> scratch(n), colmap(3 * n);
    Picture a = ramp, b = ramp;
    {
        const AsEntryPoint entry;
        // Leaving out either work buffer is not an error: the call returns 0 and the picture stays
        // as it was. Only the third call, with both buffers, changes it.
        EXPECT_EQ(VX_ITER_calcPixelLightShadow(n, 1, a.data(), a.data(), 6, 6, p.get(), nullptr, colmap.data()), 0);
        EXPECT_EQ(a, ramp);
        EXPECT_EQ(VX_ITER_calcPixelLightShadow(n, 1, a.data(), a.data(), 6, 6, p.get(), scratch.data(), nullptr), 0);
        EXPECT_EQ(a, ramp);
        EXPECT_EQ(VX_ITER_calcPixelLightShadow(n, 1, a.data(), a.data(), 6, 6, p.get(), scratch.data(), colmap.data()),
                  0);
    }
    // the same curves without clips equal the driver with clips at white and black
    auto open = lsBlock(1.0f, 0.0f, 0.7f, 0.3f);
    b = runDriver(VX_calcPixelLightShadow, ramp, n, 1, open.get());
    EXPECT_EQ(a, b);
}

TEST(LightShadow, ColourFormGreyBlackAndReduced)
{
    auto p = hostBlock();
    p->p[0][0] = 0.9f;
    p->p[1][0] = 0.2f;
    combo(*p, 2, 0.0f, 100.0f);
    // Mid-grey, black, white and one strong colour. The colour has no expected value of its own;
    // it only takes part in the comparison of the two opacities below.
    Picture px = {32767, 32767, 32767, 0, 0, 0, 65535, 65535, 65535, 60000, 20000, 9000};
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    const Picture out = runDriver(VX_calcPixelColorLightShadow, px, 4, 1, p.get());
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(out[ch], 32767, 2);
        EXPECT_EQ(out[3 + ch], 0);
        EXPECT_GE(out[6 + ch], 65530);
    }
    auto part = hostBlock();
    *part = *p;
    // Overrides the opacity after the whole block is copied, so the sliders and weights stay
    // equal. Mixing in 0.1 % of the source can move a channel by at most about 66 units, hence the
    // limit of 70.
    combo(*part, 2, 0.0f, 99.9f);
    const Picture full = runDriver(VX_calcPixelColorLightShadow, px, 4, 1, part.get());
    EXPECT_LE(maxDiff(full, out), 70);
}

TEST(LightShadow, InPlaceThreadsAndInput)
{
    const int w = 33, h = 120;
    const Picture src = noisePicture(w, h, 17);
    const int threads = VX_UI_GetIdealThreadCount();
    auto ls = lsBlock(0.8f, 0.1f, 0.7f, 0.3f);
    auto lsFull = lsBlock(0.8f, 0.1f, 0.7f, 0.3f, 80.0f);
    auto cls = hostBlock();
    cls->p[0][0] = 0.8f;
    cls->p[1][0] = 0.3f;
    combo(*cls, 2, 0.0f, 100.0f);
    const std::pair<Driver, VX_Params*> runs[] = {{VX_calcPixelLightShadow, ls.get()},
                                                  {VX_calcPixelLightShadow, lsFull.get()},
                                                  {VX_calcPixelColorLightShadow, cls.get()}};
    for (auto [d, p] : runs) {
        VX_UI_SetIdealThreadCount(1);
        const Picture one = runDriver(d, src, w, h, p);
        // Four threads stay in force for the in-place run and the bad-input calls, and the old
        // count returns only after the loop. The checks written in this loop are EXPECT, not
        // ASSERT, so a failing one does not skip that restore.
        VX_UI_SetIdealThreadCount(4);
        const Picture four = runDriver(d, src, w, h, p);
        EXPECT_EQ(one, four);
        EXPECT_NE(four, src);
        Picture inPlace = src;
        {
            const AsEntryPoint entry;
            EXPECT_EQ(d(w, h, inPlace.data(), inPlace.data(), 6, 6, p), 0);
        }
        EXPECT_EQ(inPlace, four);

        const AsEntryPoint entry;
        Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
        EXPECT_EQ(d(4, 4, pic.data(), nullptr, 6, 6, p), VX_ZEROPOINTER);
        EXPECT_EQ(d(4, 4, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
        for (auto [pw, ph] : {std::pair{1, 1}, std::pair{1, 7}}) {
            Picture o = noisePicture(pw, ph, 2), out(o.size());
            EXPECT_EQ(d(pw, ph, o.data(), out.data(), 6, 6, p), 0);
        }
        for (float bad : {NAN, -1.0f, 1.0e9f}) {
            VX_Params q = *p;
            // Row 2 holds the opacity settings of the colour form, so for that driver the bad
            // value lands there as well as in the sliders.
            for (int r = 0; r < 4; ++r)
                q.p[r][0] = bad;
            EXPECT_EQ(d(4, 4, pic.data(), dst.data(), 6, 6, &q), 0);
        }
    }
    VX_UI_SetIdealThreadCount(threads);
    const AsEntryPoint entry;
    Picture pic = noisePicture(4, 4, 3), dst(pic.size());
    // Both names get the block laid out for the first driver; for the colour form only a
    // successful dispatch matters, not the picture.
    for (const char* name : {"VX_calcPixelLightShadow", "VX_calcPixelColorLightShadow"})
        EXPECT_EQ(VX_UI_executeKernel(name, 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, ls.get(), 0), VX_SUCCESS)
            << name;
}

// Whole rows go through in stretches of vector lanes: the hashes were recorded
// from the pixel-by-pixel form and must not move, with the clips on and off,
// with the fixed luminance weights and the adaptive per-pixel ones, for
// widths short of one stretch and past several, out of place and in place.
// A run without the adaptive weights right after one with them must not read
// the map the earlier run freed (the last case).
TEST(LightShadow, StretchesKeepEveryBit)
{
    const struct {
        int w, h;
        float lights, shadows, la, sa;
        int adaptive;
        uint64_t hash;
    } cases[] = {
        {5, 3, 1.0f, 0.0f, 0.5f, 0.5f, 0, 0x4097462639f99cc7ull},
        {300, 4, 0.3f, 0.6f, 0.7f, 0.3f, 0, 0xd99a77f49ffe30b3ull},
        {1031, 2, 0.3f, 0.6f, 0.2f, 0.9f, 1, 0x10494003a5cc3b4bull},
        {300, 4, 1.0f, 0.0f, 0.5f, 0.5f, 1, 0x7b1a55f4f03f5fe5ull},
        {1031, 2, 0.0f, 1.0f, 0.9f, 0.1f, 0, 0xb993791c03fd3441ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " lights " << c.lights << " adaptive " << c.adaptive);
        const AdaptiveMode mode(c.adaptive);
        auto p = lsBlock(c.lights, c.shadows, c.la, c.sa);
        Picture src = testpics::pattern(c.w, c.h, 5);
        // greys, black and white among the noise
        for (size_t i = 0; i + 3 <= src.size(); i += 3 * 7)
            src[i] = src[i + 1] = src[i + 2] = uint16_t(i * 997 % 65536);
        src[0] = src[1] = src[2] = 0;
        src[src.size() - 1] = src[src.size() - 2] = src[src.size() - 3] = 65535;
        const Picture out = runDriver(VX_calcPixelLightShadow, src, c.w, c.h, p.get());
        // The length is in bytes, two for each 16-bit channel.
        const uint64_t hash = testpics::checksum(out.data(), out.size() * 2);
        EXPECT_EQ(hash, c.hash);
        Picture inPlace = src;
        {
            const AsEntryPoint entry;
            EXPECT_EQ(
                VX_calcPixelLightShadow(unsigned(c.w), unsigned(c.h), inPlace.data(), inPlace.data(), 6, 6, p.get()),
                VX_SUCCESS);
        }
        EXPECT_EQ(inPlace, out);
    }
}

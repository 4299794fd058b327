// Exposure optimisation of single exposures: the exposure-value and gamma
// corrections, the luminance estimate and the two searches.
#include "VX_calc_hdr.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "image/VX_zoom.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Builds the parameter block that the corrections and the estimate read: the strength v goes to
// p[1][0] and the reference point a to p[0][0]. The braces zero the other entries. With v equal to
// the default a of 0.5, both corrections leave a picture unchanged.
std::unique_ptr<VX_Params> correction(float v, float a = 0.5f)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->p[0][0] = a;
    p->p[1][0] = v;
    return p;
}

// Each value fills three equal channels, so pixel i starts at index 3 * i of the returned buffer.
std::vector<uint16_t> greys(std::initializer_list<uint16_t> values)
{
    std::vector<uint16_t> p;
    for (uint16_t v : values)
        p.insert(p.end(), {v, v, v});
    return p;
}

TEST(HDROptimize, ExposureValueGains)
{
    // The table fits a gain of 1 + 20 * (v - 0.5) from the middle upwards, and the reciprocal of
    // the mirrored gain below it. So 0.75 gives 6 and 0.25 gives 1/6, which turns 6000 into 1000.
    // At v = 1, 6000 * 11 = 66000 exceeds 16 bits and must stop at 65535 instead of wrapping.
    struct Case {
        float v;
        uint16_t in, out;
    };
    // Gains 1/11 at 0, 1 at 0.5, 11 at 1, 6 at 0.75 (clipped at white).
    for (const Case c : {Case{0.0f, 11000, 1000}, Case{0.5f, 12345, 12345}, Case{1.0f, 1000, 11000},
                         Case{1.0f, 6000, 65535}, Case{0.75f, 1000, 6000}, Case{0.25f, 6000, 1000}}) {
        auto p = correction(c.v);
        auto pic = greys({c.in});
        // Source and target are the same buffer, so this also covers correcting in place.
        ASSERT_EQ(
            VX_calcOptimizeReExposePicture_ByExposureValue(1, 1, pic.data(), pic.data(), nullptr, nullptr, p.get()),
            VX_SUCCESS);
        EXPECT_EQ(pic[0], c.out) << c.v << " " << c.in;
    }
}

TEST(HDROptimize, GammaExponents)
{
    // Exponent (1.5 - v)^1.3 / (1.5 - a)^1.3: about 1.694 at v = 0, 1 at 0.5, 0.406 at 1 (a = 0.5).
    struct Case {
        float v, exponent;
    };
    for (const Case c : {Case{0.0f, 1.694f}, Case{0.5f, 1.0f}, Case{1.0f, 0.406f}}) {
        auto p = correction(c.v);
        auto pic = greys({32768, 6554, 65535, 0});
        ASSERT_EQ(
            VX_calcOptimizeReExposePicture_ByGammaCorrection(4, 1, pic.data(), pic.data(), nullptr, nullptr, p.get()),
            VX_SUCCESS);
        // On a 0..1 scale the output is the input raised to the exponent, so the ratio of the two
        // logarithms gives the exponent back. The tolerance absorbs rounding to 16 bits.
        EXPECT_NEAR(std::log(pic[0] / 65535.0) / std::log(32768.0 / 65535.0), c.exponent, 0.002) << c.v;
        EXPECT_NEAR(std::log(pic[3] / 65535.0) / std::log(6554.0 / 65535.0), c.exponent, 0.002) << c.v;
        // White and black are fixed points of a power curve. They are compared directly because
        // the logarithm is 0 for white and infinite for black, so the ratio above can't be used.
        EXPECT_EQ(pic[6], 65535);
        EXPECT_EQ(pic[9], 0);
    }
}

TEST(HDROptimize, LuminanceEstimateFollowsTheCorrection)
{
    // 23 * 17 = 391 pixels, which leaves three over after 97 groups of four.
    const int w = 23, h = 17; // not a multiple of four pixels
    const auto pic = noisePicture(w, h, 5, 12000, 8000);
    for (float v : {0.2f, 0.5f, 0.8f}) {
        auto p = correction(v);
        auto corrected = pic;
        VX_calcOptimizeReExposePicture_ByExposureValue(w, h, pic.data(), corrected.data(), nullptr, nullptr, p.get());
        // The estimate works from the uncorrected picture alone. It must agree with correcting a
        // copy first and then measuring that copy.
        EXPECT_NEAR(VX_getAvgLum_OptimizeReExposePicture_ByExposureValue(w, h, pic.data(), p.get()),
                    VX_UI_GetAverageLuminanceFull(corrected.data(), float(w), float(h)), 2e-3f)
            << v;
    }
    // A null picture yields exactly 0. The temporary parameter block lives until the end of the
    // full expression, so its raw pointer stays valid during the call.
    EXPECT_EQ(VX_getAvgLum_OptimizeReExposePicture_ByExposureValue(w, h, nullptr, correction(0.5f).get()), 0.0f);
}

using Search = int (*)(int, int, int, int, uint16_t*, uint16_t*, float, float, uint16_t*, uint16_t*);

TEST(HDROptimize, SearchesLeaveAPictureAtItsTargetAlone)
{
    const int w = 20, h = 12;
    const auto original = noisePicture(w, h, 3, 20000, 10000);
    for (Search search : {VX_UI_OptimizeSingleExpose_ByExposureValue, VX_UI_OptimizeSingleExpose_ByGammaCorrection}) {
        auto full = original, preview = original;
        // A gap of 0.0005 between current and target luminance counts as reached, so success is
        // returned and neither buffer is written.
        EXPECT_EQ(search(w, h, w, h, full.data(), full.data(), 0.3f, 0.3005f, preview.data(), preview.data()),
                  VX_SUCCESS);
        EXPECT_TRUE(full == original && preview == original);
        // The full picture and the preview are both required. With 0.1 against 0.5 the target is
        // far off, so the early exit for a reached target does not apply here.
        EXPECT_EQ(search(w, h, w, h, nullptr, nullptr, 0.1f, 0.5f, preview.data(), preview.data()), VX_ZEROPOINTER);
        EXPECT_EQ(search(w, h, w, h, full.data(), full.data(), 0.1f, 0.5f, nullptr, nullptr), VX_ZEROPOINTER);
    }
}

TEST(HDROptimize, BlackPreviewKeepsTheFirstCandidate)
{
    // Every estimate of a black preview is 0: the first candidate (v = 0, gain 1/11) stays the best.
    const int w = 8, h = 8;
    auto preview = solidPicture(w, h, 0, 0, 0);
    auto full = solidPicture(w, h, 11000, 22000, 33000);
    // The unequal channels show that one gain is applied to each channel separately: 11000, 22000
    // and 33000 become 1000, 2000 and 3000.
    ASSERT_EQ(VX_UI_OptimizeSingleExpose_ByExposureValue(w, h, w, h, full.data(), full.data(), 0.0f, 0.4f,
                                                         preview.data(), preview.data()),
              VX_SUCCESS);
    EXPECT_EQ(full[0], 1000);
    EXPECT_EQ(full[1], 2000);
    EXPECT_EQ(full[2], 3000);
    EXPECT_EQ(std::count(preview.begin(), preview.end(), uint16_t(0)), ptrdiff_t(preview.size()));
}

TEST(HDROptimize, GammaSearchMovesTowardsTheTarget)
{
    const int w = 40, h = 28, pw = 20, ph = 14;
    const auto full0 = noisePicture(w, h, 7, 15000, 9000);
    std::vector<uint16_t> preview0(size_t(pw) * ph * 3);
    VX_UI_zoomPreviewPicture(full0.data(), preview0.data(), float(pw), float(ph), float(pw), float(w), float(h), 0, 0,
                             float(w), float(h));
    for (float target : {0.6f, 0.1f}) {
        auto full = full0, preview = preview0;
        const float before = VX_UI_GetAverageMidtoneLuminanceFull(preview.data(), float(pw), float(ph));
        ASSERT_EQ(VX_UI_OptimizeSingleExpose_ByGammaCorrection(w, h, pw, ph, full.data(), full.data(), before, target,
                                                               preview.data(), preview.data()),
                  VX_SUCCESS);
        const float after = VX_UI_GetAverageMidtoneLuminanceFull(preview.data(), float(pw), float(ph));
        // The search need not hit the target exactly, but it must remove more than half of the
        // starting distance on the preview.
        EXPECT_LT(std::fabs(after - target), std::fabs(before - target) * 0.5f) << target;
        // The same curve reached the full-size picture.
        EXPECT_EQ(full[0] > full0[0], target > before);
    }
    // Nothing a gamma curve can do helps a picture of black and white only: nothing is applied.
    auto bw = solidPicture(pw, ph, 0, 0, 0);
    // Fills the first 420 of 840 samples, which makes 140 whole white pixels, or the upper seven
    // rows.
    for (size_t i = 0; i < bw.size() / 2; ++i)
        bw[i] = 65535;
    auto full = bw;
    ASSERT_EQ(VX_UI_OptimizeSingleExpose_ByGammaCorrection(pw, ph, pw, ph, full.data(), full.data(), 0.5f, 0.4f,
                                                           bw.data(), bw.data()),
              VX_SUCCESS);
    EXPECT_TRUE(full == bw);
}

TEST(HDROptimize, TinyPreviewIsSearchedOnTwoByTwo)
{
    // A 5 x 5 preview (and a 1 x 1 one) still gives a search copy of 2 x 2 pixels.
    for (int size : {5, 1}) {
        auto preview = noisePicture(size, size, 2, 8000, 2000);
        auto full = noisePicture(12, 12, 2, 8000, 2000);
        // The starting luminance is measured on the preview itself. It has to lie below the 0.4
        // target for the brightening check at the end to make sense.
        const float l = VX_UI_GetAverageLuminanceFull(preview.data(), float(size), float(size));
        EXPECT_EQ(VX_UI_OptimizeSingleExpose_ByExposureValue(12, 12, size, size, full.data(), full.data(), l, 0.4f,
                                                             preview.data(), preview.data()),
                  VX_SUCCESS);
        EXPECT_GT(VX_UI_GetAverageLuminanceFull(preview.data(), float(size), float(size)), l);
    }
}

} // namespace

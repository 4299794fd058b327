/*
 * Checks the block helpers of the mosaic filters directly, then runs ThemeMosaik and FotoMosaik by
 * name on small synthetic pictures and on one real one. The theme and foto helpers build the
 * parameter blocks. Each run by name first fills the destination with 7, so a refused run shows as
 * a picture of untouched sevens. ThemeMosaik reads slots 540 to 542, so its tests keep a
 * PaintTextures object alive around every run; the tests of FotoMosaik alone install no textures.
 */
#include "paint_textures.h"
#include "painting/VX_calc_paint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using namespace painttest;
using geotest::at;

constexpr int W = 120;
constexpr int H = 80;

// The three controls sit in column 0 of rows 0 to 2, so the layer settings start at row 3, the
// number given to block and repeated in the operator table of the last test.
std::unique_ptr<VX_Params> theme(float slot, float size, float tint)
{
    auto p = tonetest::block(3);
    p->p[0][0] = slot, p->p[1][0] = size, p->p[2][0] = tint;
    return p;
}

std::unique_ptr<VX_Params> foto(float size, float regions, float tint)
{
    auto p = tonetest::block(3);
    p->p[0][0] = size, p->p[1][0] = regions, p->p[2][0] = tint;
    return p;
}

TEST(MosaicBlocks, GammaAndItsMirrorsAndFlips)
{
    // 3 x 2 block: pixel (x, y) has red 10000 x (1 + x + 3y).
    const int bw = 3, bh = 2;
    std::vector<uint16_t> in(bw * bh * 3), out(in.size());
    for (int i = 0; i < bw * bh; ++i)
        in[i * 3] = in[i * 3 + 1] = in[i * 3 + 2] = uint16_t(10000 * (1 + i));
    for (float power : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
        // The expected value is cut, not rounded, and compared exactly: 10000 at power 2 gives
        // 1525.9 and must come out as 1525.
        auto g = [&](int i) { return uint16_t(65535.0 * std::pow(double(in[i * 3]) / 65535.0, double(power))); };
        mosaic_gamma(bw, bh, in.data(), out.data(), power);
        for (int i = 0; i < bw * bh; ++i)
            ASSERT_EQ(out[i * 3 + 1], g(i)) << power;
        mosaic_mirror(bw, bh, in.data(), out.data(), power);
        EXPECT_EQ(out[0], g(3)); // rows reversed
        EXPECT_EQ(out[3 * 3], g(0));
        mosaic_flip(bw, bh, in.data(), out.data(), power);
        EXPECT_EQ(out[0], g(2)); // each row reversed
        EXPECT_EQ(out[5 * 3], g(3));
        mosaic_mirrorflip(bw, bh, in.data(), out.data(), power);
        EXPECT_EQ(out[0], g(5));
        EXPECT_EQ(out[5 * 3 + 2], g(0));
    }
    // The source is a 6 x 4 RGB picture (72 values) and the destination has room for 20 blocks of
    // 18 values, the same number as the count expected back.
    EXPECT_EQ(mosaic_createblock(0, bw, bh, 6, 4, in.size(), 0, 0, 1, 1, std::vector<uint16_t>(72, 500).data(),
                                 out.data(), std::vector<uint16_t>(in.size() * 20).data(), 1),
              20);
}

TEST(ThemeMosaik, SlotChoiceAndEmptySlots)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const auto pic = geotest::ramps(W, H);
    // Tint 0 shows the blocks' own colours, which differ per slot (green carries the slot).
    auto greenMean = [&](float choice) {
        std::vector<uint16_t> out;
        EXPECT_EQ(runNamed("ThemeMosaik", W, H, pic, theme(choice, 0.5f, 0.0f).get(), out), VX_SUCCESS);
        double s = 0;
        for (size_t i = 1; i < out.size(); i += 3)
            s += out[i];
        return s / double(W * H);
    };
    // The step from slot 540 to 541 lies between 0.47 and 0.48. Green rises by 9000 and more per
    // slot in the installed themes, so the order of the means tells which slot was read.
    const double s540 = greenMean(0.47f), s541 = greenMean(0.48f), s542 = greenMean(1.0f);
    EXPECT_LT(s540, s541);
    EXPECT_LT(s541, s542);
    EXPECT_EQ(greenMean(0.0f), s540);

    std::vector<uint16_t> out;
    // Choice 0.5 picks slot 541, which is now empty. The run must fail before it writes, so all
    // sevens remain.
    VX_UI_FreeTextureData(kThemeSlots[1]);
    EXPECT_EQ(runNamed("ThemeMosaik", W, H, pic, theme(0.5f, 0.5f, 1.0f).get(), out), -1);
    EXPECT_EQ(out, std::vector<uint16_t>(pic.size(), 7));
    // Below the 6 x 6 tile grid: refused rather than cut into empty tiles.
    installTheme(1, 5, 40);
    EXPECT_EQ(runNamed("ThemeMosaik", W, H, pic, theme(0.5f, 0.5f, 1.0f).get(), out), -1);
    EXPECT_EQ(out, std::vector<uint16_t>(pic.size(), 7));
}

TEST(ThemeMosaik, FullTintTakesTheAreaMeanOnFlatBlocks)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    // Flat grey tiles: every block is flat, so full tint gives the area's mean colour.
    uint16_t* t = allocSlot(kThemeSlots[0], 12, 12);
    // Replaces the 60 x 48 theme in slot 540, the slot that choice 0 reads. PaintTextures frees
    // the slot at the end, whatever it holds by then.
    ASSERT_TRUE(t);
    std::fill(t, t + 12 * 12 * 3, uint16_t(30000));
    const auto flat = solidPicture(W, H, 40000, 20000, 10000);
    std::vector<uint16_t> out;
    ASSERT_EQ(runNamed("ThemeMosaik", W, H, flat, theme(0.0f, 0.2f, 1.0f).get(), out), VX_SUCCESS);
    // Flat grey blocks tinted by the area's mean: one colour everywhere, in the picture's proportions.
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[0]) << i;
        ASSERT_EQ(out[i + 2], out[2]) << i;
    }
    // Only the proportions are checked, 40000 : 20000 : 10000 or 4 : 2 : 1, because the brightness
    // also depends on the grey of the tiles.
    EXPECT_NEAR(double(out[0]) / double(out[2]), 4.0, 0.01);
    EXPECT_NEAR(double(out[1]) / double(out[2]), 2.0, 0.01);
}

TEST(FotoMosaik, KeepsAFlatPictureAndRebuildsARealOne)
{
    const AsEntryPoint entry;
    const auto flat = solidPicture(W, H, 40000, 20000, 10000);
    std::vector<uint16_t> out;
    for (float tint : {0.0f, 1.0f}) {
        ASSERT_EQ(runNamed("FotoMosaik", W, H, flat, foto(0.5f, 0.3f, tint).get(), out), VX_SUCCESS);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], flat[i], 2) << i;
    }

    const tonetest::Picture venice = tonetest::mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(venice.rgb.empty());
    ASSERT_EQ(runNamed("FotoMosaik", venice.w, venice.h, venice.rgb, foto(0.6f, 1.0f, 0.7f).get(), out), VX_SUCCESS);
    // A likeness: close to the picture on average, but not the picture.
    double diff = 0;
    for (size_t i = 0; i < out.size(); ++i)
        diff += std::abs(int(out[i]) - int(venice.rgb[i]));
    // The mean difference per channel in 16-bit units: 100 rules out a plain copy, and 6000 is
    // about 9 percent of full scale.
    diff /= double(out.size());
    EXPECT_GT(diff, 100.0);
    EXPECT_LT(diff, 6000.0);
}

TEST(FotoMosaik, NarrowPicturesUseBlocksOfFiveAndEdgesAreCut)
{
    const AsEntryPoint entry;
    // 100 x 23 with block size 1: trunc(100 x 0.008) = 0 becomes 5, so the
    // picture holds 20 x 5 blocks and the last row of blocks is 3 rows high.
    const auto pic = geotest::noisyRamps(100, 23, 11).rgb;
    std::vector<uint16_t> out;
    ASSERT_EQ(runNamed("FotoMosaik", 100, 23, pic, foto(1.0f, 0.0f, 0.0f).get(), out), VX_SUCCESS);
    EXPECT_NE(out, pic);
    // Both pictures are lower than one block of five rows, and the controls are NaN or far out of
    // range. Only the result code is checked, as no particular picture is defined here.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}}) {
        const auto tiny = geotest::ramps(w, h);
        EXPECT_EQ(runNamed("FotoMosaik", w, h, tiny, foto(std::nanf(""), 1e30f, -1e30f).get(), out), VX_SUCCESS);
    }
}

TEST(Mosaics, SameOnThreadsInPlaceAndWithLayerAndShapes)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const std::vector<tonetest::Operator> ops = {
        {"ThemeMosaik", 3, [](VX_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.4f, p.p[2][0] = 0.6f; }},
        {"FotoMosaik", 3, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.5f, p.p[2][0] = 0.4f; }},
    };
    // The odd size 97 x 61 does not divide evenly among blocks or four threads, so cut blocks at
    // the edges are compared too.
    tonetest::expectSameOnThreadsAndInPlace(ops, geotest::noisyRamps(97, 61, 2), 4);
}

} // namespace

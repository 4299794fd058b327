/*
 * Checks the Cubify and GlasStruct filters, which both draw from a texture held in a slot. Each
 * test first creates the entry point and texture objects, then fills a parameter block through a
 * small builder and runs the filter by name, checking the return code as well as the pixels. The
 * texture slots are shared state: some tests install another texture or free the slot after the
 * objects exist, and that order matters because the filter sees whatever the slot holds when it
 * runs. The last tests compare different ways of running the filters and feed them extreme
 * controls.
 */
#include "paint_textures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace painttest;
using geotest::at;
using tonetest::through;

constexpr int W = 90;
constexpr int H = 70;

// A blend curve flat at `y`.
void flatCurve(VX_Params& p, int row, float y)
{
    // Points are stored as x, y pairs: the even columns hold x = 0, 0.2 up to 1, the odd ones the
    // constant height.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

// Rows 0 to 2 hold one control each and row 3 the blend curve, where 0 keeps the picture and 1
// shows the cubes alone. With `own` at 1 a cube keeps the colours of the pixels below it, with 0
// it takes their mean.
std::unique_ptr<VX_Params> cubify(float size, float own, float gap, float curve)
{
    auto p = tonetest::block(4);
    p->p[0][0] = size, p->p[1][0] = own, p->p[2][0] = gap;
    flatCurve(*p, 3, curve);
    return p;
}

// The light direction shares row 2 and is stored with 0.5 added, so 0.5, 0.5 is light from
// straight ahead.
std::unique_ptr<VX_Params> glass(float tiling, float strength, float lx, float ly)
{
    auto p = tonetest::block(3);
    p->p[0][0] = tiling, p->p[1][0] = strength, p->p[2][0] = lx, p->p[2][1] = ly;
    return p;
}

TEST(Cubify, CurveZeroKeepsThePictureAndCurveOneShowsTheCubesAlone)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const auto src = geotest::ramps(W, H);
    std::vector<uint16_t> out;

    ASSERT_EQ(runNamed("Cubify", W, H, src, cubify(0.3f, 1.0f, 1.0f, 0.0f).get(), out), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], through(src[i])) << i;

    // Own colour inside the discs (texel just below 1), black in the gaps.
    ASSERT_EQ(runNamed("Cubify", W, H, src, cubify(0.3f, 1.0f, 1.0f, 1.0f).get(), out), VX_SUCCESS);
    int black = 0, kept = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        // A pixel counts as gap only if all three channels are 0. Everything else has to be the
        // source colour within two steps, so a wrongly tinted disc fails here.
        if (out[i] == 0 && out[i + 1] == 0 && out[i + 2] == 0) {
            ++black;
            continue;
        }
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(out[i + c], src[i + c], 2) << i;
        ++kept;
    }
    // The picture has 6300 pixels, so this asks for more than 2100 black and 210 kept ones.
    EXPECT_GT(black, W * H / 3);
    EXPECT_GT(kept, W * H / 30);
}

TEST(Cubify, EachCubeTakesTheMeanOfThePixelsUnderItsSprite)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    // Left half dark, right half bright: a cube over the border mixes both,
    // a cube inside one half shows that half's colour.
    std::vector<uint16_t> src(size_t(W) * H * 3);
    // Columns 0 to 44 are dark and 45 to 89 bright. A cube lying evenly over the border would
    // average about 30000.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * W + x) * 3 + c] = x < W / 2 ? 10000 : 50000;
    std::vector<uint16_t> out;
    ASSERT_EQ(runNamed("Cubify", W, H, src, cubify(0.0f, 0.0f, 1.0f, 1.0f).get(), out), VX_SUCCESS);
    std::vector<int> values;
    // The picture is grey, so red stands for all channels. Zeros are gaps and would spoil the
    // comparison.
    for (size_t i = 0; i < out.size(); i += 3)
        if (out[i])
            values.push_back(out[i]);
    ASSERT_FALSE(values.empty());
    bool dark = false, bright = false, mixed = false;
    for (int v : values) {
        // A cube inside one half may lose up to two steps but never gain one. The mixed range
        // keeps at least 100 steps away from both halves, so rounding cannot pass for mixing.
        dark |= v >= 9998 && v <= 10000;
        bright |= v >= 49998 && v <= 50000;
        mixed |= v > 10100 && v < 49900;
    }
    EXPECT_TRUE(dark && bright && mixed);
}

TEST(Cubify, SmallOrEmptyCubeTexture)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const auto src = geotest::ramps(W, H);
    std::vector<uint16_t> out;

    // A 10 x 10 texture holds only the first sprite: larger ones read as empty.
    installCubes(10, 10, true);
    // At the largest size the sprite lies outside the 10 x 10 texture, so with the curve at 1
    // nothing but black remains.
    ASSERT_EQ(runNamed("Cubify", W, H, src, cubify(1.0f, 1.0f, 0.5f, 1.0f).get(), out), VX_SUCCESS);
    EXPECT_EQ(geotest::blackPixels(out), W * H);
    ASSERT_EQ(runNamed("Cubify", W, H, src, cubify(0.0f, 1.0f, 0.0f, 1.0f).get(), out), VX_SUCCESS);
    EXPECT_LT(geotest::blackPixels(out), W * H / 4);

    // With the slot empty the call has to return -1, and the buffer holds 7 everywhere instead of
    // a picture.
    VX_UI_FreeTextureData(kCubeSlot);
    EXPECT_EQ(runNamed("Cubify", W, H, src, cubify(0.5f, 1.0f, 0.5f, 1.0f).get(), out), -1);
    EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
}

TEST(GlasStruct, StrengthZeroKeepsThePictureAndAFlatReliefOnlyShades)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const auto src = geotest::ramps(W, H);
    std::vector<uint16_t> out;
    ASSERT_EQ(runNamed("GlasStruct", W, H, src, glass(0.4f, 0.0f, 0.9f, 0.2f).get(), out), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], through(src[i])) << i;

    // An even relief has no slope to shift pixels, which leaves the shading factor as the only
    // change.
    installGlass(16, 16, true);
    const auto flat = solidPicture(W, H, 30000, 20000, 10000);
    const float lx = 0.3f, ly = -0.2f, d = 0.8f;
    // Here the root is about 1.063, so the factor is 0.64 x (0.941 - 0.5) + 1, about 1.282, and
    // 30000 becomes about 38460. None of the channels reaches the upper limit, so clipping cannot
    // hide an error.
    const float factor = d * d * (1.0f / std::sqrt(lx * lx + ly * ly + 1.0f) - 0.5f) + 1.0f;
    ASSERT_EQ(runNamed("GlasStruct", W, H, flat, glass(0.4f, d, lx + 0.5f, ly + 0.5f).get(), out), VX_SUCCESS);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_NEAR(out[i], 30000 * factor, 3);
        ASSERT_NEAR(out[i + 2], 10000 * factor, 3);
    }
}

TEST(GlasStruct, ReliefShiftsAndShadesAndAnEmptySlotFails)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const auto src = geotest::ramps(W, H);
    std::vector<uint16_t> left, right;
    // The two runs differ only in the light's x, half a unit to either side of the centre, so a
    // difference between them comes from the shading.
    ASSERT_EQ(runNamed("GlasStruct", W, H, src, glass(0.4f, 1.0f, 0.0f, 0.5f).get(), left), VX_SUCCESS);
    ASSERT_EQ(runNamed("GlasStruct", W, H, src, glass(0.4f, 1.0f, 1.0f, 0.5f).get(), right), VX_SUCCESS);
    EXPECT_NE(left, right);
    EXPECT_NE(left, src);

    VX_UI_FreeTextureData(kGlassSlot);
    std::vector<uint16_t> out;
    EXPECT_EQ(runNamed("GlasStruct", W, H, src, glass(0.4f, 1.0f, 0.0f, 0.5f).get(), out), -1);
    EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
}

TEST(CubesAndGlass, SameOnThreadsInPlaceAndWithLayerAndShapes)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    // Each entry gives the filter name, its number of control rows and a function that fills them.
    const std::vector<tonetest::Operator> ops = {
        {"Cubify", 4,
         [](VX_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f;
             flatCurve(p, 3, 0.7f);
         }},
        {"GlasStruct", 3, [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.2f, p.p[2][1] = 0.9f; }},
    };
    tonetest::expectSameOnThreadsAndInPlace(ops, geotest::noisyRamps(97, 61, 5), 4);
}

TEST(CubesAndGlass, HugeOrNaNControlsStayInRange)
{
    const AsEntryPoint entry;
    const PaintTextures textures;
    const auto src = geotest::ramps(23, 9);
    std::vector<uint16_t> out;
    for (float v : {std::nanf(""), 1e30f, -1e30f}) {
        // The curve stays at 1 so that the cubes made from the wild controls are really blended
        // in. Only success is demanded, not particular pixel values.
        auto c = cubify(v, v, v, 1.0f);
        EXPECT_EQ(runNamed("Cubify", 23, 9, src, c.get(), out), VX_SUCCESS);
        auto g = glass(v, v, v, v);
        EXPECT_EQ(runNamed("GlasStruct", 23, 9, src, g.get(), out), VX_SUCCESS);
    }
}

} // namespace

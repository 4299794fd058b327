// Bokeh blur and bokeh light.
#include "geo_textures.h"

#include <algorithm>

namespace
{

using namespace geotest;
using tonetest::mergedPicture;

int runBokeh(const char* name, int w, int h, const std::vector<uint16_t>& src, VX_Params* p, std::vector<uint16_t>& out)
{
    std::vector<uint16_t> in = src;
    out.assign(src.size(), 7);
    const std::string kernel = std::string("VX_calcPixel") + name;
    return VX_UI_executeKernel(kernel.c_str(), unsigned(w), unsigned(h), in.data(), out.data(), 6, 0.0f, 1.0f, 6, p, 3);
}

// A slot without a texture, or a shape the byte extents of the mask cannot
// describe (wider than 255, taller than wide): -1 and the destination as it was.
TEST(GeoBokeh, MissingOrUnusableShapeLeavesTheDestination)
{
    const LensTextures textures;
    ASSERT_EQ(VX_UI_GetTexturePointer(99), nullptr);
    ASSERT_EQ(VX_UI_GetTexturePointer(677), nullptr);
    const int w = 30, h = 20;
    const auto src = noisePicture(w, h, 51);
    std::vector<uint16_t> out;
    for (const char* name : {"BokehBlur", "BokehLight"}) {
        SCOPED_TRACE(name);
        auto p = params(lensBlurOp(name));
        p->p[0][0] = 1.0f;
        EXPECT_EQ(runBokeh(name, w, h, src, p.get(), out), VX_OUTOFMEMORY);
        EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
    }
    const struct {
        int w, h;
    } shapes[] = {{256, 256}, {20, 21}};
    for (const auto& s : shapes) {
        VX_UI_AllocTextureData(kBokehBlurSlot, s.w, s.h, 6, 1);
        auto* px = static_cast<uint16_t*>(VX_UI_GetTexturePointer(kBokehBlurSlot));
        ASSERT_TRUE(px);
        std::fill(px, px + size_t(s.w) * s.h * 3, uint16_t(65535));
        auto p = params(lensBlurOp("BokehBlur"));
        EXPECT_EQ(runBokeh("BokehBlur", w, h, src, p.get(), out), VX_OUTOFMEMORY) << s.w << "x" << s.h;
        EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
    }
}

// Strength 0: the darkening is the identity and the light adds nothing.
TEST(GeoBokeh, LightStrengthZeroReturnsTheSource)
{
    const LensTextures textures;
    const int w = 64, h = 40;
    const auto src = noisePicture(w, h, 53);
    auto p = params(lensBlurOp("BokehLight"));
    p->p[3][0] = 0.0f;
    std::vector<uint16_t> out;
    ASSERT_EQ(runBokeh("BokehLight", w, h, src, p.get(), out), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 1) << i;
}

// Size 0: no aperture, the reduced picture scaled back; a flat picture is kept.
// Saturation 0 makes it grey of the same mean.
TEST(GeoBokeh, BlurSizeZeroKeepsAFlatPicture)
{
    const LensTextures textures;
    const int w = 50, h = 36;
    const auto flat = solidPicture(w, h, 42000, 21000, 6000);
    auto p = params(lensBlurOp("BokehBlur"));
    p->p[1][0] = 0.0f;
    p->p[4][0] = 0.5f;
    std::vector<uint16_t> out;
    ASSERT_EQ(runBokeh("BokehBlur", w, h, flat, p.get(), out), VX_SUCCESS);
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_NEAR(out[i], flat[i], 2) << i;
    p->p[4][0] = 0.0f;
    ASSERT_EQ(runBokeh("BokehBlur", w, h, flat, p.get(), out), VX_SUCCESS);
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_NEAR(out[i], 23000 * 0.9999, 4) << i;
}

// A bright spot on black becomes a disc of the aperture's shape: black
// weighs nothing, so inside the disc the spot's colour comes back whole, and
// outside it the picture stays black.
TEST(GeoBokeh, SpotBecomesADisc)
{
    const LensTextures textures;
    const int w = 200, h = 200;
    std::vector<uint16_t> spot(size_t(w) * h * 3, 0);
    for (int y = 98; y < 102; ++y)
        for (int x = 98; x < 102; ++x)
            for (int c = 0; c < 3; ++c)
                spot[(size_t(y) * w + x) * 3 + c] = 60000;
    auto p = params(lensBlurOp("BokehBlur"));
    p->p[1][0] = 0.4f; // z = 0.4 x 5 x 0.5 = 1: a 30-pixel aperture on the half-size copy
    p->p[3][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[5][0] = 1.0f;
    std::vector<uint16_t> out;
    ASSERT_EQ(runBokeh("BokehBlur", w, h, spot, p.get(), out), VX_SUCCESS);
    // Full-size radius about 30.
    for (const auto& d : {std::pair{15, 0}, std::pair{0, 15}, std::pair{-15, 0}, std::pair{0, -15}, std::pair{14, 14},
                          std::pair{-14, -14}})
        EXPECT_GT(at(out, w, 100 + d.first, 100 + d.second, 1), 30000) << d.first << "," << d.second;
    for (const auto& d : {std::pair{40, 0}, std::pair{0, 40}, std::pair{-40, 0}, std::pair{0, -40}, std::pair{30, 30},
                          std::pair{-30, -30}})
        EXPECT_EQ(at(out, w, 100 + d.first, 100 + d.second, 1), 0) << d.first << "," << d.second;
}

// The caller's region row is back as it was after the run, and a shape
// outside which the picture keeps its source value.
TEST(GeoBokeh, RegionShapes)
{
    const LensTextures textures;
    const int w = 80, h = 60;
    const auto src = noisePicture(w, h, 57);
    for (const char* name : {"BokehBlur", "BokehLight"}) {
        SCOPED_TRACE(name);
        auto p = params(lensBlurOp(name));
        float* s = p->p[7];
        s[0] = 1, s[1] = 0.2f, s[2] = 0.2f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
        std::vector<uint16_t> out;
        ASSERT_EQ(runBokeh(name, w, h, src, p.get(), out), VX_SUCCESS);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(out, w, 1, 1, c), at(src, w, 1, 1, c), 1);
        EXPECT_NE(at(out, w, w / 2, h / 2, 1), at(src, w, w / 2, h / 2, 1));
    }
}

// The studio picture under bokeh light: the highlights spread, so more
// pixels are bright than before.
TEST(GeoBokeh, StudioPicture)
{
    const LensTextures textures;
    const tonetest::Picture pic = mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = params(lensBlurOp("BokehLight"));
    p->p[1][0] = 0.6f;
    p->p[3][0] = 0.7f;
    p->p[4][0] = 0.5f;
    std::vector<uint16_t> out;
    ASSERT_EQ(runBokeh("BokehLight", pic.w, pic.h, pic.rgb, p.get(), out), VX_SUCCESS);
    auto count = [](const std::vector<uint16_t>& q, auto&& pred) {
        size_t n = 0;
        for (size_t i = 1; i < q.size(); i += 3)
            n += pred(q[i]);
        return n;
    };
    const auto bright = [](uint16_t v) { return v > 50000; };
    EXPECT_GT(count(out, bright), count(pic.rgb, bright) * 11 / 10);
}

// The mask is the shape turned by 180 degrees (green high byte), followed by
// each row's first and last column with coverage of at least 9; a row
// without coverage gives first = width and last = 0.
TEST(GeoBokeh, PreparerTurnsTheShapeAndFindsTheRowExtents)
{
    const int tw = 4, th = 3;
    // green high bytes of the shape, row by row
    const uint8_t green[th][tw] = {{0, 9, 200, 8}, {0, 0, 0, 0}, {255, 8, 8, 10}};
    std::vector<uint16_t> shape(size_t(tw) * th * 3, 0);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint16_t* px = &shape[(size_t(y) * tw + x) * 3];
            px[0] = 0xFFFF; // red and blue do not count
            px[1] = uint16_t(green[y][x] << 8 | 0x7F);
            px[2] = 0x1234;
        }
    // The extents sit at tw x th (first) and tw x (th + 1) (last); the mask has room for tw x (th + 2).
    const std::vector<uint8_t> expected = {10, 8, 8, 255,  0, 0, 0, 0, 8, 200, 9, 0, // turned shape
                                           0,  4, 1, 0xAA,                           // first covered column
                                           3,  0, 2, 0xAA};                          // last covered column
    for (auto prepare : {VX_prepare_calcPixelBokehBlur, VX_prepare_calcPixelBokehLight}) {
        std::vector<uint8_t> mask(size_t(tw) * (th + 2), 0xAA);
        prepare(shape.data(), mask.data(), tw, th);
        EXPECT_EQ(mask, expected);
    }
}

} // namespace

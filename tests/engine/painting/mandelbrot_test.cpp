#include "VX_calc.h"
#include "painting/VX_calc_paint.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

constexpr int W = 120;
constexpr int H = 80;

std::unique_ptr<VX_Params> block(float opacityPercent)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->p[0][0] = 0.0241f;
    p->p[3][0] = p->p[3][1] = 0.5f; // centre (-0.65, 0), zoom 1
    p->p[4][2] = 0.999f;            // red
    p->p[5][1] = opacityPercent;
    return p;
}

std::vector<unsigned short> draw(VX_Params* p, unsigned short fill)
{
    std::vector<unsigned short> src(size_t(W) * H * 3, fill), dst(src.size(), 1);
    EXPECT_EQ(VX_calcPixelMandelbrot(W, H, src.data(), dst.data(), 6, 6, p), 0);
    return dst;
}

const unsigned short* px(const std::vector<unsigned short>& pic, int x, int y) { return &pic[(size_t(y) * W + x) * 3]; }

// x = (re + 2.3) / 3.3 * W, y = (im + 1.3) / 2.6 * H
constexpr int kInX = 75, kInY = 40; // (-0.24, 0): inside the main cardioid
constexpr int kOutX = 0, kOutY = 0; // (-2.3, -1.3): escapes at once

TEST(Mandelbrot, ReducedRunDrawsTheSetInOneColour)
{
    const AsEntryPoint entry;
    auto p = block(100.0f);
    const auto pic = draw(p.get(), 20000);
    EXPECT_EQ(px(pic, kInX, kInY)[0], 0);
    const unsigned short* out = px(pic, kOutX, kOutY);
    EXPECT_GT(out[0], 30000);
    EXPECT_LT(out[1], 100); // green and blue are 0.001 of red: next to nothing
    EXPECT_EQ(out[1], out[2]);
    EXPECT_EQ(p->geometry_needed, 0);

    // Few iterations: points near the boundary no longer escape in time.
    auto coarse = block(100.0f);
    coarse->p[0][0] = 0.0f;
    const auto c = draw(coarse.get(), 20000);
    EXPECT_EQ(px(c, kInX, kInY)[0], 0);
    EXPECT_EQ(px(c, kOutX, kOutY)[0], out[0]);
}

TEST(Mandelbrot, OpacityAndRegionShapesBlendWithTheSource)
{
    const AsEntryPoint entry;
    const auto plain = draw(block(100.0f).get(), 20000);

    auto half = block(50.0f);
    const auto h = draw(half.get(), 20000);
    EXPECT_NEAR(h[0 + 0], 0.5 * plain[0] + 0.5 * 20000, 2.0);
    EXPECT_NEAR(px(h, kInX, kInY)[0], 10000, 2.0);

    // One additive shape around the cardioid: outside it the source stays.
    auto shaped = block(100.0f);
    float* s = &shaped->p[6][0];
    s[0] = 1, s[1] = 0.2f, s[2] = 0.2f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.625f, s[7] = 0.5f;
    const auto g = draw(shaped.get(), 20000);
    EXPECT_EQ(shaped->geometry_needed, 1);
    EXPECT_EQ(px(g, kOutX, kOutY)[0], 20000);
    EXPECT_EQ(px(g, kInX, kInY)[0], 0); // the shape's centre: full effect

    // In place gives the same picture as separate buffers.
    auto again = block(50.0f);
    std::vector<unsigned short> pic(size_t(W) * H * 3, 20000);
    ASSERT_EQ(VX_calcPixelMandelbrot(W, H, pic.data(), pic.data(), 6, 6, again.get()), 0);
    EXPECT_EQ(pic, h);
}

} // namespace

/*
 * Checks the per-channel gamma, the sigmoid and the tilted gamma gradient against values worked
 * out in the test. A test fills parameter rows on a block, passes block and picture to run() with
 * one driver, and compares the returned 16-bit RGB samples. Samples are interleaved, so i % 3 is
 * the channel and a step of 3 is one pixel. The tilt tests take their expected gamma from
 * VX_colourTiltGamma, which is pinned to fixed numbers first.
 */
#include "../tone/tone_fixture.h"
#include "colour/VX_calc_colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using namespace tonetest;

TEST(GammaColor, PowerPerChannel)
{
    const auto pic = testpics::pattern(64, 5);
    auto p = block(3);
    // The middle position is exponent 1, so the result must match through() exactly, with no
    // rounding tolerance.
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
    auto out = run(VX_calcPixelGammaColor, 64, 5, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(out[i], through(pic[i])) << i;
    p->p[0][0] = 1.0f, p->p[1][0] = 0.0f, p->p[2][0] = 0.75f;
    out = run(VX_calcPixelGammaColor, 64, 5, pic, p.get());
    // The exponent falls linearly with the slider, 1.995 - 1.99 * position: 0.75 gives 1.995 -
    // 1.4925 = 0.5025.
    const float e[3] = {0.005f, 1.995f, 0.5025f};
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(out[i], std::pow(pic[i] / 65535.0f, e[i % 3]) * 65535.0f, 2.0f) << i;
}

TEST(SigmoidColor, EndsStayAndMidGreyHolds)
{
    for (float steep : {0.0f, 0.4f, 1.0f}) {
        // Each channel owns two rows, the midpoint at 2 * c and the steepness at 2 * c + 1.
        auto p = block(6);
        for (int c = 0; c < 3; ++c)
            p->p[2 * c][0] = 0.5f, p->p[2 * c + 1][0] = steep;
        const auto out = run(VX_calcPixelSigmoidColor, 3, 1, greyRow({0, 32768, 65535}), p.get());
        EXPECT_EQ(out[0], 0);
        EXPECT_NEAR(out[3], 32768, 2) << steep;
        EXPECT_GE(out[6], 65533) << steep;
    }
    // Steeper curves push a light grey further up.
    auto gentle = block(6), steep = block(6);
    for (int c = 0; c < 3; ++c) {
        gentle->p[2 * c][0] = steep->p[2 * c][0] = 0.5f;
        steep->p[2 * c + 1][0] = 1.0f;
    }
    const auto a = run(VX_calcPixelSigmoidColor, 1, 1, greyRow({45000}), gentle.get());
    const auto b = run(VX_calcPixelSigmoidColor, 1, 1, greyRow({45000}), steep.get());
    EXPECT_GT(a[0], 45000);
    EXPECT_GT(b[0], a[0]);
}

// Coordinates are fractions of the picture size, with y = 1 at the bottom edge; both points of the
// line share row 2.
std::unique_ptr<VX_Params> tilt(float brightness, float softness, float x1, float y1, float x2, float y2)
{
    auto p = block(3);
    p->p[0][0] = brightness, p->p[1][0] = softness;
    p->p[2][0] = x1, p->p[2][1] = y1, p->p[2][2] = x2, p->p[2][3] = y2;
    return p;
}

TEST(TiltGamma, GammaOfTheSlider)
{
    // Up to the middle the base 1.9 - 1.8 * position is cubed: 0.25 gives 1.45 and so about 3.05.
    // The top end is 0.1 itself, not its cube.
    EXPECT_FLOAT_EQ(VX_colourTiltGamma(0.5f), 1.0f);
    EXPECT_NEAR(VX_colourTiltGamma(1.0f), 0.1f, 1e-6f);
    EXPECT_NEAR(VX_colourTiltGamma(0.0f), 1.9f * 1.9f * 1.9f, 1e-4f);
    EXPECT_NEAR(VX_colourTiltGamma(0.25f), 1.45f * 1.45f * 1.45f, 1e-4f);
}

TEST(TiltGamma, GradientFromTheBottomEdge)
{
    const int w = 8, h = 20;
    const std::vector<uint16_t> pic(size_t(w) * h * 3, 30000);
    for (int full : {0, 1}) {
        auto p = tilt(0.0f, 0.5f, 0.1f, 1.0f, 0.9f, 1.0f);
        if (full)
            p->p[3][1] = 99.999f; // below full opacity: the full task
        const auto out = run(VX_calcPixelTiltGamma, w, h, pic, p.get());
        const float g = VX_colourTiltGamma(0.0f), v = 30000.0f / 65535.0f;
        for (int y = 0; y < h; ++y) {
            // The weight of the powered value is squared: row 0 takes it fully, row 10 of 20 only
            // to 0.5 * 0.5 = 0.25.
            const float f = (1.0f - float(y) / h) * (1.0f - float(y) / h);
            const float want = (f * std::pow(v, g) + (1.0f - f) * v) * 65535.0f;
            // The + 4 picks green of the second pixel; on a flat picture with a horizontal line
            // one column stands for the row.
            EXPECT_NEAR(out[size_t(y) * w * 3 + 4], want, 8.0f) << full << " row " << y;
        }
    }
    // Neutral brightness: at most one unit off anywhere.
    auto p = tilt(0.5f, 0.2f, 0.3f, 0.2f, 0.6f, 0.9f);
    const auto noise = testpics::pattern(w, h);
    const auto out = run(VX_calcPixelTiltGamma, w, h, noise, p.get());
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], noise[i], 1) << i;
}

TEST(TiltGamma, ZeroLengthLineIsRadial)
{
    const int w = 21, h = 21;
    const std::vector<uint16_t> pic(size_t(w) * h * 3, 30000);
    // Both points coincide, so the line has no direction and only the distance from the centre can
    // count. Brightness 0 darkens, hence lower values further out.
    auto p = tilt(0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    const auto out = run(VX_calcPixelTiltGamma, w, h, pic, p.get());
    auto at = [&](int x, int y) { return out[(size_t(y) * w + x) * 3]; };
    EXPECT_EQ(at(4, 10), at(10, 4));
    EXPECT_NEAR(at(10, 10), 30000, 50); // next to the point
    EXPECT_LT(at(0, 0), at(4, 4));
    EXPECT_LT(at(4, 4), 30000);
    // A NaN softness leaves the picture defined.
    p->p[1][0] = std::numeric_limits<float>::quiet_NaN();
    run(VX_calcPixelTiltGamma, w, h, pic, p.get());
}

} // namespace

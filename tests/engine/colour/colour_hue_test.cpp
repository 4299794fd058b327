/*
 * Checks the operators that work by hue sector, shift and exposure, and the colour tint that grows
 * away from a line. The sector operators read one slider from each of rows 0 to 5, with 0.5 as
 * neutral, and row 6 holds the layer settings. Writing an opacity below 100 into the layer row
 * selects the full task, which must agree with the reduced one within the same tolerance.
 */
#include "../tone/tone_fixture.h"
#include "colour/VX_calc_colour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace tonetest;

// Sets the six sector sliders alike; a test then moves a single row to see one sector act alone.
std::unique_ptr<VX_Params> sectors(int layerRow, float all)
{
    auto p = block(layerRow);
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = all;
    return p;
}

TEST(HueShift, NeutralKeepsColoursAndGreysTakeARedCast)
{
    auto p = sectors(6, 0.5f);
    const std::vector<uint16_t> coloured = {60000, 20000, 5000, 3000, 40000, 50000};
    auto out = run(VX_calcPixelHueShift, 2, 1, coloured, p.get());
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_NEAR(out[i], coloured[i], 40) << i;
    out = run(VX_calcPixelHueShift, 3, 1, greyRow({32768, 6554, 1000}), p.get());
    // The cast weighs more on dark greys: green and blue lose 0.0006 at 0.5, 0.0041 at 0.1, and
    // vanish at 0.015.
    const float want[3][3] = {{0.5f, 0.4994f, 0.4994f}, {0.1f, 0.0959f, 0.0959f}, {1000 / 65535.0f, 0, 0}};
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[x * 3 + c], want[x][c] * 65535.0f, 30.0f) << x << " " << c;
}

TEST(HueShift, RedToGreen)
{
    for (int full : {0, 1}) {
        auto p = sectors(6, 0.5f);
        // A third of the slider range above neutral is a third of a turn: (5/6 - 1/2) * 360 = 120
        // degrees, red to green.
        p->p[0][0] = 5.0f / 6.0f;
        if (full)
            p->p[6][1] = 99.999f;
        const auto out = run(VX_calcPixelHueShift, 1, 1, {50000, 0, 0}, p.get());
        EXPECT_LE(out[0], 20) << full;
        EXPECT_NEAR(out[1], 50000, 20) << full;
        EXPECT_LE(out[2], 20) << full;
    }
}

TEST(HueExpose, NeutralAndRedExposure)
{
    auto p = sectors(6, 0.5f);
    const auto grey = greyRow({65535, 655});
    auto out = run(VX_calcPixelHueExpose, 2, 1, grey, p.get());
    // Even neutral sliders scale by Y / (Y + 0.001). White keeps 1 / 1.001, about 0.999, but a
    // grey of 0.01 keeps only 0.01 / 0.011, so 655 drops to about 595.
    EXPECT_NEAR(out[0], 0.999f * 65535, 3);
    EXPECT_NEAR(out[3], 655 * (0.01f / 0.011f), 2);
    // Pure red, red position 1: f = 2Y / (Y + 0.001), saturating.
    p->p[0][0] = 1.0f;
    out = run(VX_calcPixelHueExpose, 1, 1, {40000, 0, 0}, p.get());
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 0);
    // A dark grey of 0.02 with the red position at 1: about x 3.3.
    out = run(VX_calcPixelHueExpose, 1, 1, greyRow({1311}), p.get());
    EXPECT_NEAR(out[0] / 1311.0, 3.3, 0.15);
    // Another sector's exposure leaves red alone.
    p = sectors(6, 0.5f);
    p->p[4][0] = 1.0f;
    out = run(VX_calcPixelHueExpose, 1, 1, {40000, 0, 0}, p.get());
    // This is the same neutral factor Y / (Y + 0.001), written as 1 - 0.001 / (Y + 0.001), with Y
    // coming from red alone.
    EXPECT_NEAR(out[0], 40000 * (1.0f - 0.001f / (p->lumr * 40000 / 65535.0f + 0.001f)), 3);
}

// Row 0 is the strength, row 1 the luminance return, row 2 the two points as fractions of the
// picture, and row 3 the tint from entry 2 on.
std::unique_ptr<VX_Params> gradient(float s, float e, float x0, float y0, float x1, float y1)
{
    auto p = block(4);
    p->p[0][0] = s, p->p[1][0] = e;
    p->p[2][0] = x0, p->p[2][1] = y0, p->p[2][2] = x1, p->p[2][3] = y1;
    p->p[3][2] = 0.0f, p->p[3][3] = 0.0f, p->p[3][4] = 1.0f; // blue
    return p;
}

TEST(TiltColor, TintGrowsWithTheDistance)
{
    const int w = 4, h = 20;
    const std::vector<uint16_t> pic(size_t(w) * h * 3, 30000);
    for (int full : {0, 1}) {
        auto p = gradient(0.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f); // along the top edge, no luminance return
        if (full)
            p->p[4][1] = 99.999f;
        const auto out = run(VX_calcPixelTiltColor, w, h, pic, p.get());
        const float y0 = 30000.0f / 65535.0f;
        for (int y = 0; y < h; ++y) {
            // The weight reaches 1 at half the height. Row 5 of 20 has 0.5, so red is 15000; from
            // row 10 on red is gone.
            const float wgt = std::min(1.0f, 2.0f * float(y) / h);
            const size_t i = size_t(y) * w * 3 + 3;
            EXPECT_NEAR(out[i], 30000 * (1 - wgt), 4) << full << " row " << y;
            // The tint is scaled by the pixel's luminance, and 65535 * y0 is 30000 again, so blue
            // keeps its level while red fades.
            EXPECT_NEAR(out[i + 2], 30000 * (1 - wgt) + 65535 * y0 * wgt, 4) << full << " row " << y;
        }
    }
    // Strength 0 keeps the colour apart from the luminance factor.
    auto p = gradient(0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(run(VX_calcPixelTiltColor, w, h, pic, p.get()), pic);
}

TEST(TiltColor, CoincidentPointsAreRadial)
{
    const int w = 21, h = 21;
    const std::vector<uint16_t> pic(size_t(w) * h * 3, 30000);
    auto p = gradient(0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f);
    const auto out = run(VX_calcPixelTiltColor, w, h, pic, p.get());
    auto red = [&](int x, int y) { return out[(size_t(y) * w + x) * 3]; };
    // The picture is square, so equal offsets across and down are equal distances. Red is the
    // channel to watch because the blue tint removes it.
    EXPECT_EQ(red(4, 10), red(10, 4));
    EXPECT_LT(red(0, 0), red(4, 4));
    EXPECT_LT(red(4, 4), red(10, 10));
}

} // namespace

// Focus, tilt-shift and tilt fog.
#include "VX_init.h"
#include "VX_tables.h"
#include "geo_textures.h"

#include <cmath>

namespace
{

using namespace geotest;
using tonetest::mergedPicture;

double meanAbsStep(const std::vector<uint16_t>& pic, int w, int x0, int x1, int y0, int y1)
{
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1 - 1; ++x, ++n)
            sum += std::abs(at(pic, w, x + 1, y, 1) - at(pic, w, x, y, 1));
    return n ? sum / n : 0.0;
}

// A radius control of 0 becomes radius 1 with the kernel scale 32767.5; a
// flat picture is kept; the range weights are 4 for equal luminance and 0.8
// across the full range.
TEST(GeoFocus, RadiusZeroFlatPictureAndRangeWeights)
{
    const int w = 40, h = 30;
    auto p = params(lensBlurOp("Focus"));
    blurKernel(*p, 0.0f);
    const auto flat = solidPicture(w, h, 40000, 25000, 9000);
    for (float opacity : {100.0f, 99.0f}) {
        p->p[3][1] = opacity;
        const auto out = runNamed("Focus", w, h, flat, p.get());
        for (size_t i = 0; i < flat.size(); ++i)
            ASSERT_NEAR(out[i], flat[i], 1) << i << " at opacity " << opacity;
    }
    EXPECT_FLOAT_EQ(VX_temp4_table[65536], 4.0f);
    EXPECT_FLOAT_EQ(VX_temp4_table[65535], 4.0f);
    EXPECT_NEAR(VX_temp4_table[65536 + 65535], 0.8f, 1e-6f);
    EXPECT_NEAR(VX_temp4_table[0], 0.8f, 1e-6f);
    const float* centreRow = localexp + size_t(500) * VX_LOCALEXP_SIDE + 500;
    EXPECT_FLOAT_EQ(centreRow[0], 1.0f);
    EXPECT_FLOAT_EQ(centreRow[1], VX_exp_table[32767]); // exp(-1 / 2)
}

// Across a hard edge a neighbour of the other side weighs a fifth of one of
// the same side: the dark side stays far darker than a plain blur would make
// it. The centre pixel is the source (sharp share 1) and the far corners are smoothed.
TEST(GeoFocus, KeepsEdgesAndTheSharpCentre)
{
    const int w = 120, h = 80;
    std::vector<uint16_t> edge(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                edge[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? 0 : 65535;
    auto p = params(lensBlurOp("Focus"));
    blurKernel(*p, 0.03f); // 15 pixels
    p->p[1][0] = 0.0f;     // sharp zone 0.01
    p->p[2][0] = 0.5f, p->p[2][1] = 0.0f;
    const auto out = runNamed("Focus", w, h, edge, p.get());
    EXPECT_GT(at(out, w, w / 2 - 1, h - 1, 1), 1000) << "the blur reaches across";
    EXPECT_LT(at(out, w, w / 2 - 1, h - 1, 1), 65535 / 4) << "the range weight holds the edge";

    const auto noise = noisePicture(w, h, 17);
    p->p[2][0] = p->p[2][1] = 0.5f;
    for (float opacity : {100.0f, 99.9f}) {
        p->p[3][1] = opacity;
        const auto soft = runNamed("Focus", w, h, noise, p.get());
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(at(soft, w, w / 2, h / 2, c), at(noise, w, w / 2, h / 2, c), 2);
        EXPECT_LT(meanAbsStep(soft, w, 0, 20, 0, 20), 0.5 * meanAbsStep(noise, w, 0, 20, 0, 20));
    }
}

// The reduced task's split rows equal the unsplit full task, also on
// pictures narrower than the kernel.
TEST(GeoFocus, SplitRowsEqualTheFullTask)
{
    auto p = params(lensBlurOp("Focus"));
    blurKernel(*p, 0.02f);
    p->p[1][0] = 0.5f;
    for (int w : {3, 17, 90}) {
        const int h = 25;
        const auto src = noisePicture(w, h, 23);
        p->p[3][1] = 100.0f;
        const auto reduced = runNamed("Focus", w, h, src, p.get());
        p->p[3][1] = 99.999f;
        const auto full = runNamed("Focus", w, h, src, p.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(reduced[i], full[i], 3) << "width " << w << " at " << i;
    }
}

// Colour intensity 0 maps every channel to 1 before the sum-keeping scale:
// greys of the pixel's channel sum; on the line itself nothing is blurred.
// Far from the line the picture is smoothed.
TEST(GeoTiltShift, ColourZeroGivesGreysOfTheSameSum)
{
    const int w = 90, h = 60;
    const auto src = noisePicture(w, h, 31);
    auto p = params(lensBlurOp("TiltShift"));
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.0f, p->p[3][2] = 1.0f, p->p[3][1] = p->p[3][3] = 0.5f;
    const auto out = runNamed("TiltShift", w, h, src, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ASSERT_NEAR(at(out, w, x, y, 0), at(out, w, x, y, 1), 1) << x << "," << y;
            ASSERT_NEAR(at(out, w, x, y, 1), at(out, w, x, y, 2), 1) << x << "," << y;
        }
    for (int x = 0; x < w; ++x) {
        const int sum = at(src, w, x, h / 2, 0) + at(src, w, x, h / 2, 1) + at(src, w, x, h / 2, 2);
        ASSERT_NEAR(3 * at(out, w, x, h / 2, 0), sum, 6) << x;
    }
    EXPECT_LT(meanAbsStep(out, w, 0, w, 0, 8), 0.5 * meanAbsStep(out, w, 0, w, h / 2 - 1, h / 2 + 1));
}

// Both line points equal: the distance is measured to that point, so the
// sharp zone is a spot; along the row through it the sides are blurred.
TEST(GeoTiltShift, EqualPointsGiveASharpSpot)
{
    const int w = 90, h = 60;
    const auto src = noisePicture(w, h, 37);
    auto p = params(lensBlurOp("TiltShift"));
    p->p[2][0] = 0.0f;
    p->p[3][0] = p->p[3][2] = 0.5f, p->p[3][1] = p->p[3][3] = 0.5f;
    const auto out = runNamed("TiltShift", w, h, src, p.get());
    const int sum = at(src, w, w / 2, h / 2, 0) + at(src, w, w / 2, h / 2, 1) + at(src, w, w / 2, h / 2, 2);
    EXPECT_NEAR(3 * at(out, w, w / 2, h / 2, 1), sum, 6);
    EXPECT_LT(meanAbsStep(out, w, 0, 12, h / 2 - 2, h / 2 + 2),
              0.5 * meanAbsStep(out, w, w / 2 - 2, w / 2 + 2, h / 2 - 2, h / 2 + 2));
}

// A band over the whole picture (width control 1), full strength and no
// protection: every pixel becomes c x (1 - f) + colour x f with f the fog
// texture's share; bright protection spares white; outside a narrower band
// the source stays.
TEST(GeoTiltFog, BandOverTheWholePicture)
{
    const LensTextures textures;
    const int w = 50, h = 40;
    const auto src = noisePicture(w, h, 41);
    auto p = params(lensBlurOp("TiltFog"));
    p->p[1][0] = 1.0f, p->p[2][0] = 1.0f, p->p[3][0] = 0.0f;
    p->p[5][2] = 1.0f, p->p[5][3] = 0.5f, p->p[5][4] = 0.0f;
    const float colour[3] = {1.0f, 0.5f, 0.0f};
    for (bool full : {false, true}) {
        p->p[6][1] = full ? 99.999f : 100.0f;
        const auto out = runNamed("TiltFog", w, h, src, p.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], float(src[i]) * (1.0f - kFogShare) + colour[i % 3] * 65535.0f * kFogShare, 2)
                << i << (full ? " full" : " reduced");
    }

    p->p[6][1] = 100.0f;
    p->p[3][0] = 1.0f;
    const auto white = solidPicture(w, h, 65535, 65535, 65535);
    const auto spared = runNamed("TiltFog", w, h, white, p.get());
    for (size_t i = 0; i < white.size(); ++i)
        ASSERT_NEAR(spared[i], 65535, 1) << i;

    p->p[3][0] = 0.0f;
    p->p[1][0] = 0.5f; // b = 2: fog within a quarter of the picture from the line
    p->p[4][0] = 0.0f, p->p[4][2] = 1.0f, p->p[4][1] = p->p[4][3] = 0.5f;
    const auto band = runNamed("TiltFog", w, h, src, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool outside = std::fabs(float(y) / float(h) - 0.5f) >= 0.25f;
            if (outside) {
                ASSERT_EQ(at(band, w, x, y, 1), at(src, w, x, y, 1)) << x << "," << y;
            }
        }
    EXPECT_NE(at(band, w, 10, h / 2, 0), at(src, w, 10, h / 2, 0));
}

// An empty fog slot: result 0 and the picture itself, also into a separate destination.
TEST(GeoTiltFog, EmptySlotKeepsThePicture)
{
    const LensTextures textures;
    ASSERT_EQ(VX_UI_GetTexturePointer(527), nullptr);
    const int w = 20, h = 10;
    const auto src = noisePicture(w, h, 43);
    auto p = params(lensBlurOp("TiltFog"));
    p->p[0][0] = 1.0f;
    EXPECT_EQ(runNamed("TiltFog", w, h, src, p.get()), src);
}

// The studio picture: the middle stays as it was, the corners go soft.
TEST(GeoFocus, StudioPicture)
{
    const tonetest::Picture pic = mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const int w = pic.w, h = pic.h;
    auto p = params(lensBlurOp("Focus"));
    blurKernel(*p, 0.02f);
    p->p[1][0] = 0.6f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    const auto out = runNamed("Focus", w, h, pic.rgb, p.get());
    const double middleIn = meanAbsStep(pic.rgb, w, w / 2 - 20, w / 2 + 20, h / 2 - 10, h / 2 + 10);
    const double middleOut = meanAbsStep(out, w, w / 2 - 20, w / 2 + 20, h / 2 - 10, h / 2 + 10);
    const double cornerIn = meanAbsStep(pic.rgb, w, 0, 60, 0, 30);
    const double cornerOut = meanAbsStep(out, w, 0, 60, 0, 30);
    EXPECT_GT(middleOut, 0.8 * middleIn);
    EXPECT_LT(cornerOut, 0.8 * cornerIn);
}

} // namespace

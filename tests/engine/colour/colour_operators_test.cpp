// Every colour operator by name on a real merged picture: the same result on
// 1 and 8 threads, in place as out of place, on the reduced and the full task.
#include "../tone/tone_fixture.h"
#include "picture_files.h"

#include "../../lookpictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

namespace
{

using namespace tonetest;

// Writes a flat curve into row r: six points 0.2 apart in x, all at height y.
void mask(VX_Params& p, int r, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[r][2 * i] = 0.2f * float(i);
        p.p[r][2 * i + 1] = y;
    }
}

// Each entry has the kernel name without its VX_calcPixel prefix, the index of the layer row,
// which is also the number of setting rows before it, and a function that fills those rows. The
// settings must be away from neutral, since the thread test fails an operator that returns its
// input. The table also feeds the written pictures and the bad-settings test, so a new entry is
// covered by all three.
const Operator kOperators[] = {
    {"ColorTemperature", 2, [](VX_Params& p) { p.p[0][0] = 0.7f, mask(p, 1, 0.8f); }},
    {"ColorTint", 2, [](VX_Params& p) { p.p[0][0] = 0.3f, mask(p, 1, 0.9f); }},
    {"Whitebalance", 1, [](VX_Params& p) { p.p[0][2] = 0.9f, p.p[0][3] = 0.6f, p.p[0][4] = 0.4f; }},
    {"ColorBalance", 3, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.45f; }},
    {"ColorExchange", 3, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.2f; }},
    {"ColorMix", 2, [](VX_Params& p) { p.p[0][0] = 0.4f, p.p[1][2] = 0.9f, p.p[1][3] = 0.5f, p.p[1][4] = 0.2f; }},
    {"ColorFilter", 3, [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f; }},
    {"ColorIntensity", 2, [](VX_Params& p) { p.p[0][0] = 0.5625f, mask(p, 1, 0.9f); }},
    {"ColorVibrance", 2, [](VX_Params& p) { p.p[0][0] = 0.7f, mask(p, 1, 0.9f); }},
    {"ColorSolarize", 1, [](VX_Params& p) { p.p[0][0] = 0.3f; }},
    {"HSL", 4, [](VX_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.45f, mask(p, 3, 0.9f); }},
    {"AdjustHSL", 5,
     [](VX_Params& p) {
         // Rows 0 to 2 move hue, saturation and value, row 3 sets the reach, and row 4 holds the
         // reference colour from entry 2 on.
         p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.6f, p.p[3][0] = 0.3f;
         p.p[4][2] = 0.8f, p.p[4][3] = 0.6f, p.p[4][4] = 0.4f;
     }},
    {"GammaColor", 3, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.45f; }},
    {"SigmoidColor", 6,
     [](VX_Params& p) {
         // The rows alternate midpoint and steepness, so the channels get midpoints 0.1, 0.4, 0.7
         // and steepness 0.25, 0.55, 0.85.
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.1f + 0.15f * float(r);
     }},
    {"TiltGamma", 3,
     [](VX_Params& p) {
         // The line runs diagonally, so the weight changes along rows as well as between them.
         p.p[0][0] = 0.3f, p.p[1][0] = 0.4f;
         p.p[2][0] = 0.1f, p.p[2][1] = 0.9f, p.p[2][2] = 0.8f, p.p[2][3] = 0.3f;
     }},
    {"TiltColor", 4,
     [](VX_Params& p) {
         // Strength and luminance return are both above 0 here, and the tint differs in each
         // channel, so a swap of channels would show.
         p.p[0][0] = 0.6f, p.p[1][0] = 0.5f;
         p.p[2][0] = 0.1f, p.p[2][1] = 0.2f, p.p[2][2] = 0.9f, p.p[2][3] = 0.7f;
         p.p[3][2] = 0.9f, p.p[3][3] = 0.5f, p.p[3][4] = 0.1f;
     }},
    {"HueExpose", 6,
     [](VX_Params& p) {
         // The sliders climb from 0.2 to 0.8, giving each sector its own setting on both sides of
         // the neutral 0.5.
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.2f + 0.12f * float(r);
     }},
    {"HueShift", 6,
     [](VX_Params& p) {
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.2f + 0.12f * float(r);
     }},
};

// The single-threaded, out-of-place result is the reference, and the other runs must equal it bit
// for bit. A split of the picture that changes rounding, or an operator that reads pixels it has
// already overwritten, breaks the equality.
TEST(ColourOperators, SameResultOnOneAndEightThreadsAndInPlace)
{
    const Picture pic = mergedPicture("hdr/studio.exr");
    // Stop here if the picture did not load; comparisons between empty results would prove
    // nothing.
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& op : kOperators)
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.name << (full ? " full" : " reduced"));
            const auto one = runByName(op, pic, 1, full, false);
            // Guards the two checks below: an operator that merely copied its input would pass
            // them as well.
            EXPECT_NE(one, pic.rgb) << "the setting changes the picture";
            EXPECT_EQ(runByName(op, pic, 8, full, false), one);
            EXPECT_EQ(runByName(op, pic, 8, full, true), one);
        }
}

// Each filter's result on the studio picture as a 48-bit PNG, for a look.
TEST(ColourOperators, StudioPicturesWrittenForALook)
{
    const Picture pic = mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const CLookPictures pictures("zo_colour");
    // Only the writing is checked, not the look; each operator gets one file named after it, from
    // the reduced task.
    for (const Operator& op : kOperators) {
        const std::string path = pictures.path(std::string(op.name) + ".png");
        EXPECT_TRUE(testpics::saveRgb48Png(path, runByName(op, pic, 8, false, false), pic.w, pic.h)) << path;
    }
}

TEST(ColourOperators, NeutralSettingsGiveTheIdentity)
{
    const Picture pic = mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(pic.rgb.empty());
    // Neutral is not the same position everywhere: 0.5 for most sliders, 0 for the tint, white for
    // the picked colour. HSL needs a zero mask as well, because its neutral sliders still give
    // greys a cast of 0.001, about 65 units, well past the tolerance of 2. Exchange and mix set
    // nothing and rely on the untouched rows.
    const Operator neutral[] = {
        {"ColorTemperature", 2, [](VX_Params& p) { p.p[0][0] = 0.353851852f, mask(p, 1, 1.0f); }},
        {"ColorTint", 2, [](VX_Params& p) { p.p[0][0] = 0.0f, mask(p, 1, 1.0f); }},
        {"Whitebalance", 1, [](VX_Params& p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 1.0f; }},
        {"ColorBalance", 3, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {"ColorExchange", 3, [](VX_Params&) {}},
        {"ColorMix", 2, [](VX_Params&) {}},
        {"HSL", 4, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f, mask(p, 3, 0.0f); }},
        {"GammaColor", 3, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
    };
    for (const Operator& op : neutral) {
        SCOPED_TRACE(op.name);
        const auto out = runByName(op, pic, 8, false, false);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], through(pic.rgb[i]), 2) << i; // white balance: m = 1.99999
    }
}

TEST(ColourOperators, UnknownNameStaysAnError)
{
    const Picture pic = mergedPicture("hdr/studio.exr");
    auto p = block(1);
    std::vector<uint16_t> dst(pic.rgb.size());
    std::vector<uint16_t> src = pic.rgb;
    // The name lacks its last letter, so a lookup that accepted a near match or a prefix would be
    // caught.
    EXPECT_NE(VX_UI_executeKernel("VX_calcPixelColorTemperatur", unsigned(pic.w), unsigned(pic.h), src.data(),
                                  dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3),
              VX_SUCCESS);
}

} // namespace

namespace
{

// NaN or far out-of-range sliders, curves and weights on a 1x1 and a small
// picture: every operator returns, reads no table outside its entries and
// writes a defined picture.
TEST(ColourOperators, BadSettingsAndTinyPictures)
{
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), -7.0f, 9.0f, std::numeric_limits<float>::infinity()};
    const auto small = testpics::pattern(5, 3);
    for (const Operator& op : kOperators)
        for (float v : bad)
            for (bool full : {false, true}) {
                SCOPED_TRACE(testing::Message() << op.name << " " << v << (full ? " full" : ""));
                auto p = block(op.layerRow);
                // All twelve entries of each setting row get the bad value, so curve points, line
                // ends and colours are hit as well as sliders. The layer row is left out, to keep
                // the choice of task under the test's control.
                for (int r = 0; r < op.layerRow; ++r)
                    for (int k = 0; k < 12; ++k)
                        p->p[r][k] = v;
                // White then has a luminance of 2.7, far past the end of any table indexed over 0
                // to 1.
                p->lumr = p->lumg = p->lumb = 0.9f; // summing above 1
                if (full)
                    p->p[op.layerRow][1] = 50.0f;
                const std::string name = std::string("VX_calcPixel") + op.name;
                for (int size : {1, 5}) {
                    // Takes 1 * 3 samples for the single pixel, or 5 * 9 = 45 for the whole 5 x 3
                    // picture, matching the height chosen below.
                    std::vector<uint16_t> src(small.begin(), small.begin() + size_t(size) * (size == 1 ? 3 : 9));
                    std::vector<uint16_t> dst(src.size(), 0);
                    const unsigned h = size == 1 ? 1 : 3;
                    // Only the status is asserted; the samples have no expected value under such
                    // settings.
                    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), unsigned(size), h, src.data(), dst.data(), 6, 0.0f,
                                                  1.0f, 6, p.get(), 3),
                              VX_SUCCESS);
                }
            }
}

} // namespace

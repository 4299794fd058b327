// The look family's filters by name on a real merged picture with the real
// curve filters as steps: the same result on 1 and 4 threads, in place as out
// of place, with and without a blend; the pictures written as PNGs for a look.
#include "../tone/tone_fixture.h"
#include "picture_files.h"

#include "../../lookpictures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{

using tonetest::mergedPicture;
using tonetest::Operator;
using tonetest::Picture;
using tonetest::runByName;

const Operator kOperators[] = {
    {"BWcorrection", 8,
     [](VX_Params& p) {
         const float v[8] = {0.8f, 0.4f, 0.55f, 0.3f, 0.35f, 0.6f, 0.5f, 0.7f};
         for (int r = 0; r < 8; ++r)
             p.p[r][0] = v[r];
     }},
    {"ToneCalibrate", 7,
     [](VX_Params& p) {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.45f, p.p[2][0] = 0.3f, p.p[3][0] = 0.7f, p.p[4][0] = 0.5f;
         p.p[5][0] = 1.0f;
         p.p[6][2] = 0.4f, p.p[6][3] = 0.5f, p.p[6][4] = 0.6f;
     }},
    {"RGBTransform", 9,
     [](VX_Params& p) {
         const float v[9] = {0.05f, 0.4f, 0.9f, 0.1f, 0.5f, 0.95f, 0.0f, 0.6f, 0.85f};
         for (int r = 0; r < 9; ++r)
             p.p[r][0] = v[r];
     }},
    {"AutoRGBTransform", 2, [](VX_Params& p) { p.p[0][0] = 0.45f, p.p[1][0] = 0.5f; }},
};

TEST(LookOperators, SameResultOnOneAndFourThreadsAndInPlace)
{
    const Picture pic = mergedPicture();
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& op : kOperators)
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.name << (full ? " full" : " plain"));
            const auto one = runByName(op, pic, 1, full, false);
            EXPECT_NE(one, pic.rgb) << "the setting changes the picture";
            EXPECT_EQ(runByName(op, pic, 4, full, false), one);
            EXPECT_EQ(runByName(op, pic, 4, full, true), one);
        }
    // The conversion has no layer row: a colour matrix from the usual tables' range.
    const Operator conversion{"ColorSpaceConversion", -1, [](VX_Params& p) {
                                  const float a[9] = {0.41f, 0.36f, 0.18f, 0.21f, 0.72f, 0.07f, 0.02f, 0.12f, 0.95f};
                                  const float b[9] = {3.24f, -1.54f, -0.5f, -0.97f, 1.88f, 0.04f, 0.06f, -0.2f, 1.06f};
                                  for (int k = 0; k < 9; ++k)
                                      p.p[3][k] = a[k], p.p[4][k] = b[k];
                              }};
    const auto one = runByName(conversion, pic, 1, false, false);
    EXPECT_EQ(runByName(conversion, pic, 4, false, true), one);
}

// BWcorrection and ToneCalibrate on the park, as 48-bit PNGs for a look.
TEST(LookOperators, ParkPicturesWrittenForALook)
{
    const Picture pic = mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const CLookPictures pictures("zo_look");
    for (const Operator& op : kOperators) {
        const std::string path = pictures.path(std::string(op.name) + ".png");
        EXPECT_TRUE(testpics::saveRgb48Png(path, runByName(op, pic, 4, false, false), pic.w, pic.h)) << path;
    }
}

} // namespace

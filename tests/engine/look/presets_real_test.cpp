// The preset looks on a real picture with whatever step drivers this build
// has (a missing step is left out with one log line): the same result on 1
// and 4 threads and in place; each look written as a PNG for a look.
#include "../tone/tone_fixture.h"
#include "picture_files.h"

#include "../../lookpictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{

using tonetest::mergedPicture;
using tonetest::Operator;
using tonetest::Picture;

// The values go into column 0 of consecutive rows from row 0; nothing else in the block is
// touched. A value for another column, such as p.p[3][1], has to be set separately, and the list
// must not be longer than the look's slider rows, or it would run into the layer row.
void sliders(VX_Params& p, std::initializer_list<float> v)
{
    int r = 0;
    for (float x : v)
        p.p[r++][0] = x;
}

// Settings of each look, with a region shape in the full case.
const Operator kLooks[] = {
    {"StyleLomo", 4,
     [](VX_Params& p) {
         sliders(p, {0.7f, 0.6f, 0.2f, 0.5f}), p.p[3][1] = 0.45f;
     }},
    {"StyleHolga", 4,
     [](VX_Params& p) {
         sliders(p, {0.6f, 0.55f, 0.1f, 0.5f}), p.p[3][1] = 0.5f;
     }},
    {"StyleOrton", 3,
     [](VX_Params& p) {
         sliders(p, {0.6f, 0.5f, 0.1f});
     }},
    {"StyleLowKey", 4,
     [](VX_Params& p) {
         sliders(p, {0.5f, 0.4f, 0.7f, 0.3f});
     }},
    {"StyleHighKey", 5,
     [](VX_Params& p) {
         sliders(p, {0.5f, 0.4f, 0.7f, 0.3f, 0.4f});
     }},
    {"StyleLithPrint", 4,
     [](VX_Params& p) {
         // Only three rows come from the list: row 3 of this look is set in columns 2 to 4, and
         // its columns 0 and 1 stay as the block had them.
         sliders(p, {0.6f, 0.5f, 0.1f}), p.p[3][2] = 0.8f, p.p[3][3] = 0.6f, p.p[3][4] = 0.4f;
     }},
    {"StyleDragan", 4,
     [](VX_Params& p) {
         sliders(p, {0.5f, 0.5f, 0.4f, 0.3f});
     }},
    {"StyleCross", 6,
     [](VX_Params& p) {
         sliders(p, {0.8f, 0.4f, 0.3f, 0.5f, 0.1f, 0.3f});
     }},
    {"StyleInfrared", 3,
     [](VX_Params& p) {
         sliders(p, {0.7f, 0.5f, 0.1f});
     }},
    {"StyleButtercream", 4,
     [](VX_Params& p) {
         sliders(p, {0.6f, 0.5f, 0.1f}), p.p[3][2] = 0.9f, p.p[3][3] = 0.8f, p.p[3][4] = 0.6f;
     }},
    {"StyleIndianSummer", 5,
     [](VX_Params& p) {
         sliders(p, {0.8f, 0.55f, 0.6f, 0.1f, 0.2f});
     }},
    {"Polfilter", 3,
     [](VX_Params& p) {
         sliders(p, {0.6f, 0.4f, 0.6f});
     }},
    {"Yeartime", 1, [](VX_Params& p) { sliders(p, {0.7f}); }},
};

// Runs the look through runByName with stdout held back, so that the log lines of left-out steps
// don't fill the test output, and returns the picture to be compared as a whole.
std::vector<uint16_t> quietRun(const Operator& op, const Picture& pic, int threads, bool full, bool inPlace)
{
    // gtest allows one stdout capture at a time, so each capture has to be closed by
    // GetCapturedStdout before the next run starts one.
    testing::internal::CaptureStdout();
    auto out = tonetest::runByName(op, pic, threads, full, inPlace);
    testing::internal::GetCapturedStdout();
    return out;
}

TEST(PresetLooksReal, SameResultOnOneAndFourThreadsAndInPlace)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& op : kLooks)
        for (bool full : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.name << (full ? " full" : " plain"));
            // The one-thread, out-of-place run is the reference for both four-thread runs. The
            // comparison is exact, sample by sample, so a rounding difference between threads
            // would already fail.
            const auto one = quietRun(op, pic, 1, full, false);
            EXPECT_EQ(quietRun(op, pic, 4, full, false), one);
            EXPECT_EQ(quietRun(op, pic, 4, full, true), one);
        }
}

TEST(PresetLooksReal, VenicePicturesWrittenForALook)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const CLookPictures pictures("zo_looks");
    for (const Operator& op : kLooks) {
        const std::string path = pictures.path(std::string(op.name) + ".png");
        EXPECT_TRUE(testpics::saveRgb48Png(path, quietRun(op, pic, 4, false, false), pic.w, pic.h)) << path;
    }
}

// NaN and out-of-range sliders, and 1 x 1 and 2 x 2 pictures: a defined result.
TEST(PresetLooksReal, BadSlidersAndTinyPictures)
{
    for (const Operator& op : kLooks) {
        SCOPED_TRACE(op.name);
        for (float v : {std::nanf(""), -3.0f, 40.0f})
            for (int size : {1, 2, 9}) {
                auto p = tonetest::block(op.layerRow);
                // The rows before the layer row are filled in their first five columns, which also
                // reaches the extra columns set in row 3 for some looks; the layer row itself
                // keeps what block gave it.
                for (int r = 0; r < op.layerRow; ++r)
                    for (int k = 0; k < 5; ++k)
                        p->p[r][k] = v;
                std::vector<uint16_t> src = noisePicture(size, size, 3), dst(src.size(), 0);
                const std::string name = std::string("VX_calcPixel") + op.name;
                testing::internal::CaptureStdout();
                const int status = VX_UI_executeKernel(name.c_str(), unsigned(size), unsigned(size), src.data(),
                                                       dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3);
                // The capture ends before the check, so a failure message reaches the test output.
                testing::internal::GetCapturedStdout();
                EXPECT_EQ(status, VX_SUCCESS) << v << " " << size;
            }
    }
}

} // namespace

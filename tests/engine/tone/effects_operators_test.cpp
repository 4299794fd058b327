// Every special-effect operator by name on a real merged picture: the same
// result on 1 and 4 threads, in place as out of place, reduced and full;
// neutral settings; bad settings and tiny pictures; pictures for a look.
#include "effects_fixture.h"
#include "picture_files.h"

#include "../../lookpictures.h"

#include <cstring>
#include <filesystem>
#include <limits>

namespace
{

using namespace effectstest;

// Six (x, y) points in the first twelve columns of row r. The curve starts at 0.1 instead of 0, so
// it is far from neutral even for black.
void curve(VX_Params& p, int r)
{
    const float pts[12] = {0.0f, 0.1f, 0.2f, 0.35f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};
    std::memcpy(p.p[r], pts, sizeof(pts));
}

// Each entry holds the name without its VX_calcPixel prefix, the index of the layer row and a
// setter for the rows before it. The layer row follows directly after the operator's own rows, so
// a wrong index would put the opacity into a slider or curve. Negative has no rows of its own,
// hence 0 and an empty setter.
const Operator kOperators[] = {
    {"percentbwpoint", 3, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.4f; }},
    {"Greyscale", 6,
     [](VX_Params& p) {
         // Six different weights from 0.2 to 0.8, so that swapped rows would change the result.
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.2f + 0.12f * float(r);
     }},
    {"BlackWhite", 3,
     [](VX_Params& p) {
         // BlackWhite also needs the loop step and kernel fields, not just its rows. The radius is
         // int(500 * 0.02) = 10.
         kernelBlock(p, 0.02f);
         p.p[1][0] = 0.5f;
         curve(p, 2);
     }},
    {"SinCity", 2,
     [](VX_Params& p) {
         // Row 0 is the grey curve; the key colour sits in columns 2 to 4 of row 1, not at its
         // start.
         curve(p, 0);
         p.p[1][2] = 0.9f, p.p[1][3] = 0.3f, p.p[1][4] = 0.1f;
     }},
    {"InvSinCity", 2,
     [](VX_Params& p) {
         curve(p, 0);
         p.p[1][2] = 0.2f, p.p[1][3] = 0.4f, p.p[1][4] = 0.9f;
     }},
    {"Sepia", 2,
     [](VX_Params& p) {
         curve(p, 0);
         p.p[1][2] = 0.9f, p.p[1][3] = 0.8f, p.p[1][4] = 0.6f;
     }},
    {"Negative", 0, [](VX_Params&) {}},
    {"Posterize", 1, [](VX_Params& p) { p.p[0][0] = 0.6f; }},
    {"BleachBypass", 3,
     [](VX_Params& p) {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.5f;
         curve(p, 2);
     }},
    {"UnderWater", 1, [](VX_Params& p) { p.p[0][0] = 0.3f; }},
    {"RedEyes", 1, [](VX_Params& p) { p.p[0][0] = 0.8f; }},
    {"Daytime", 2,
     [](VX_Params& p) {
         // Position 1.0 is hour 23.9976, so 0.8 is an evening at about 19.2 hours.
         p.p[0][0] = 0.8f;
         curve(p, 1);
     }},
};

TEST(EffectsOperators, SameResultOnOneAndFourThreadsAndInPlace)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    // Stops the test at once when the picture could not be loaded, before an empty buffer reaches
    // the operators.
    ASSERT_FALSE(pic.rgb.empty());
    expectSameOnThreadsAndInPlace(kOperators, pic, 4);
}

TEST(EffectsOperators, NeutralSettingsGiveTheIdentity)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    struct Neutral {
        Operator op;
        bool exact; // the reduced task keeps the 16-bit values; otherwise through the float conversion
    };
    // The first three are neutral through a mask curve at 0. UnderWater has no mask, and depth 0
    // still takes red from the lower rows, so its slider has to go below its range to -1.
    const Neutral neutral[] = {
        {{"BlackWhite", 3, [](VX_Params& p) { kernelBlock(p, 0.01f), flatCurve(p, 2, 0.0f); }}, false},
        {{"Sepia", 2, [](VX_Params& p) { flatCurve(p, 0, 0.0f); }}, true},
        {{"BleachBypass", 3, [](VX_Params& p) { flatCurve(p, 2, 0.0f); }}, true},
        {{"UnderWater", 1, [](VX_Params& p) { p.p[0][0] = -1.0f; }}, true},
    };
    for (const Neutral& n : neutral) {
        SCOPED_TRACE(n.op.name);
        const auto out = runByName(n.op, pic, 4, false, false);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], n.exact ? pic.rgb[i] : through(pic.rgb[i])) << i;
        // The same settings with the layer blend switched on: an unchanged picture would mean that
        // the blend was not applied.
        const auto full = runByName(n.op, pic, 4, true, false);
        EXPECT_NE(full, out) << "the multiply blend of the full run changes it";
    }
}

// The greyscale, colour key, black-and-white and time-of-day results on the
// venice picture as 48-bit PNGs, for a look.
TEST(EffectsOperators, VenicePicturesWrittenForALook)
{
    const Picture pic = mergedPicture("hdr/venice.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const CLookPictures pictures("zo_effects");
    for (const Operator& op : kOperators) {
        const std::string name = op.name;
        if (name != "Greyscale" && name != "SinCity" && name != "BlackWhite" && name != "Daytime")
            continue;
        const std::string path = pictures.path(name + ".png");
        // Only the writing of the file is checked; the picture itself is left to the eye.
        EXPECT_TRUE(testpics::saveRgb48Png(path, runByName(op, pic, 4, false, false), pic.w, pic.h)) << path;
    }
}

// NaN or far out-of-range sliders, curves, colours and weights summing above
// 1 on a 1x1 and a small picture: every operator returns, reads no table
// outside its entries and writes a defined picture.
TEST(EffectsOperators, BadSettingsAndTinyPictures)
{
    // NaN is in the list because comparisons with it are false, so a plain range check can let it
    // pass where -7, 9 and infinity are caught.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), -7.0f, 9.0f, std::numeric_limits<float>::infinity()};
    const auto small = testpics::pattern(5, 3);
    // OriginalBlend joins a local copy of the table, so the other tests don't run it.
    std::vector<Operator> all(std::begin(kOperators), std::end(kOperators));
    all.push_back({"OriginalBlend", 2, [](VX_Params&) {}});
    for (const Operator& op : all)
        for (float v : bad)
            for (bool full : {false, true}) {
                SCOPED_TRACE(testing::Message() << op.name << " " << v << (full ? " full" : ""));
                auto p = block(op.layerRow);
                // The setter has to run first: it builds what lies outside the rows, such as the
                // kernel table of BlackWhite. The loop then overwrites the first twelve columns of
                // the rows before the layer row, which itself keeps its values.
                op.set(*p);
                for (int r = 0; r < op.layerRow; ++r)
                    for (int k = 0; k < 12; ++k)
                        p->p[r][k] = v;
                // The weights sum to 2.7, so the luminance of a bright pixel goes far beyond 1.
                p->lumr = p->lumg = p->lumb = 0.9f;
                // An opacity below 100 selects the full task.
                if (full)
                    p->p[op.layerRow][1] = 50.0f;
                const std::string name = std::string("VX_calcPixel") + op.name;
                for (int size : {1, 5}) {
                    // One pixel is 3 values; the 5x3 picture is 5 * 9 = 45, the whole pattern.
                    std::vector<uint16_t> src(small.begin(), small.begin() + size_t(size) * (size == 1 ? 3 : 9));
                    std::vector<uint16_t> dst(src.size(), 0);
                    const unsigned h = size == 1 ? 1 : 3;
                    EXPECT_EQ(VX_UI_executeKernel(name.c_str(), unsigned(size), h, src.data(), dst.data(), 6, 0.0f,
                                                  1.0f, 6, p.get(), 3),
                              VX_SUCCESS);
                }
            }
}

TEST(EffectsOperators, UnknownNamesStayErrors)
{
    auto p = block(1);
    std::vector<uint16_t> src = testpics::pattern(4, 4), dst(src.size());
    // One letter missing, one too many and a wrong case: the lookup must match the complete name
    // exactly.
    for (const char* name : {"VX_calcPixelSinCit", "VX_calcPixelNegativeX", "VX_calcPixelgreyscale"})
        EXPECT_NE(VX_UI_executeKernel(name, 4, 4, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3), VX_SUCCESS)
            << name;
}

} // namespace

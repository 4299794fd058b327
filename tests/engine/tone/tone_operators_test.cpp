// Every tone operator by name on a real merged picture: the same result on 1
// and 8 threads, in place as out of place, on the reduced and the full task.
#include "tone_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace
{

using namespace tonetest;

// Fills row r with six x, y pairs (0 to 0.05, 0.2 to 0.3, up to 1.0 to 0.95), which lifts black
// and lowers white. The copy overwrites the first 12 floats of the row.
void curve(VX_Params& p, int r)
{
    const float pts[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};
    std::memcpy(p.p[r], pts, sizeof(pts));
}

// Where the number is not negative, it equals the count of parameter rows the setter fills, so it
// names the row just after them. A new entry must keep the two in step.
const Operator kOperators[] = {
    {"bwpoint", -1, [](VX_Params& p) { p.lummin = 0.1f, p.lummax = 0.8f; }},
    {"automaticbwpoint", 0, [](VX_Params& p) { p.lummin = 0.1f, p.lummax = 0.8f; }},
    {"manualbwpoint", 2, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f; }},
    {"ManualRGBpoint", 6,
     [](VX_Params& p) {
         // Gives the pairs 0 / 0.7, 0.2 / 0.7 and 0.4 / 0.7, so each even row stays below the odd
         // row after it.
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = r % 2 ? 0.7f : 0.1f * float(r);
     }},
    {"GradationLagrange", 1, [](VX_Params& p) { curve(p, 0); }},
    {"LogGradationLagrange", 1, [](VX_Params& p) { curve(p, 0); }},
    {"AdjustLuminance", 8,
     [](VX_Params& p) {
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = std::min(1.0f, float(k + 2) / 9.0f);
     }},
    {"ColorGradation", 3,
     [](VX_Params& p) {
         for (int r = 0; r < 3; ++r)
             curve(p, r);
         // Raises the second point of row 1 from 0.3 to 0.4 so the three curves differ. It has to
         // follow the loop, which would overwrite it.
         p.p[1][3] = 0.4f;
     }},
    {"LogColorGradation", 3,
     [](VX_Params& p) {
         for (int r = 0; r < 3; ++r)
             curve(p, r);
     }},
    {"ExposureValue", 2, [](VX_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f; }},
    {"ReExposePicture", -1, [](VX_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.8f; }},
    {"SyntheticExposePicture", -1, [](VX_Params& p) { p.p[0][0] = 0.7f; }},
    {"BalanceShadowLight", 2, [](VX_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.6f; }},
    {"BalanceRGBShadowLight", 6,
     [](VX_Params& p) {
         for (int r = 0; r < 6; ++r)
             p.p[r][0] = 0.3f + 0.1f * float(r);
     }},
    {"BasicTools", 4,
     [](VX_Params& p) {
         p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.4f;
         curve(p, 3);
     }},
    {"WeighedBW", 1, [](VX_Params& p) { p.p[0][0] = 0.4f; }},
    {"HalfWeighedBW", 1, [](VX_Params& p) { p.p[0][0] = 0.4f; }},
    {"WeighedRGB", 3, [](VX_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f; }},
};

TEST(ToneOperators, SameResultOnOneAndEightThreadsAndInPlace)
{
    const Picture pic = mergedPicture();
    ASSERT_FALSE(pic.rgb.empty());
    for (const Operator& op : kOperators)
        for (bool full : {false, true}) {
            // A negative row means there is no full run to compare, so such an operator is tested
            // on the reduced task only.
            if (full && op.layerRow < 0)
                continue;
            SCOPED_TRACE(testing::Message() << op.name << (full ? " full" : " reduced"));
            const auto one = runByName(op, pic, 1, full, false);
            // Without this check an operator that did nothing would pass both comparisons below.
            EXPECT_NE(one, pic.rgb) << "the setting changes the picture";
            EXPECT_EQ(runByName(op, pic, 8, full, false), one);
            EXPECT_EQ(runByName(op, pic, 8, full, true), one);
        }
}

// Neutral settings give the picture back through the float conversion.
TEST(ToneOperators, NeutralSettingsGiveTheIdentity)
{
    const Picture pic = mergedPicture();
    // An empty picture would let the sample loop below pass without comparing anything.
    ASSERT_FALSE(pic.rgb.empty());
    // Neutral here means end points at 0 and 1, two equal exposure values, 0.5 for the single one,
    // or a setter that leaves the block as it comes.
    const Operator neutral[] = {
        {"bwpoint", -1, [](VX_Params& p) { p.lummax = 1.0f; }},
        {"automaticbwpoint", 0, [](VX_Params& p) { p.lummax = 1.0f; }},
        {"manualbwpoint", 2, [](VX_Params& p) { p.p[1][0] = 1.0f; }},
        {"ManualRGBpoint", 6, [](VX_Params& p) { p.p[1][0] = p.p[3][0] = p.p[5][0] = 1.0f; }},
        {"ExposureValue", 2, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f; }},
        {"ReExposePicture", -1, [](VX_Params& p) { p.p[0][0] = p.p[1][0] = 0.4f; }},
        {"SyntheticExposePicture", -1, [](VX_Params& p) { p.p[0][0] = 0.5f; }},
        {"BalanceShadowLight", 2, [](VX_Params&) {}},
        {"BalanceRGBShadowLight", 6, [](VX_Params&) {}},
    };
    for (const Operator& op : neutral) {
        SCOPED_TRACE(op.name);
        const auto out = runByName(op, pic, 8, false, false);
        // A mismatch ends the whole test at the first bad sample, so the operators after it are
        // not run.
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], through(pic.rgb[i])) << i;
    }
}

} // namespace

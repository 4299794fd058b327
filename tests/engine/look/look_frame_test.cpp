// The composite look frame with a small test look of three steps: the steps'
// inputs, rows, kernel tables and progress shares, the final blend or copy,
// and the variants.
#include "look/VX_look_frame.h"
#include "look_fixture.h"

#include "VX_geometry.h"
#include "kernel/VX_pixelframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{

using namespace looktest;

// Row 2 carries the look's own opacity and blend method, and row 3 its region shapes. Steps may
// use the same rows for their own values, as they get a working copy.
constexpr int kLayerRow = 2;
const char* const kLook = "VX_calcPixelTestLook";
// These names have drivers just while a StandIns object registers them, so leaving one out of its
// list makes that step missing.
const std::vector<std::string> kSteps = {"VX_calcPixelTestStepA", "VX_calcPixelTestStepB", "VX_calcPixelTestStepC"};

// The driver signature has no room for options, so the tests pass them to testLook through this
// variable. SetUp and TearDown reset it so that no variant leaks into the next test.
unsigned s_options = VX_LOOK_PLAIN;
// Carries the status of the last step out of testLook, which itself returns success even when a
// step fails.
int s_lastStepStatus = 0;

// Step A has a neighbourhood of radius fraction 0.15 and a slider in row 1;
// B sets row 0 and keeps the rest; C has its layer row at 5.
int testLook(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned srcBpp,
             unsigned dstBpp, VX_Params* params)
{
    // The 3 is the number of steps that share the progress range: a delta of 0.6 becomes 0.2 for
    // each. Keep it equal to the number of runStep calls below.
    VX_LookFrame f(width, height, source, destination, srcBpp, dstBpp, params, kLayerRow, 3, s_options);
    // Zero means go on. A positive result means there is nothing to do and counts as success, as
    // for a picture of width 0; other results are errors, such as a null pointer, and go to the
    // caller.
    if (const int status = f.begin())
        return status > 0 ? VX_SUCCESS : status;
    // Each step follows the same order: prepareStep, then its values and layer row, then runStep.
    // With the zeroed table prepareStep clears the block, so values written before it would be
    // lost.
    f.prepareStep();
    f.work().p[1][0] = 0.7f;
    f.setLayer(2);
    // Puts the fraction into row 0 column 0 and, unless the kept table is asked for, builds the
    // neighbourhood table for it.
    f.setKernel(0.15f);
    f.runStep(kSteps[0].c_str());
    f.prepareStep();
    f.work().p[0][3] = 0.25f;
    // Method 6 at opacity 40 goes into row 1, over step A's slider, and row 2 behind it is
    // emptied.
    f.setLayer(1, 6.0f, 40.0f);
    f.runStep(kSteps[1].c_str());
    f.prepareStep();
    f.setLayer(5);
    s_lastStepStatus = f.runStep(kSteps[2].c_str());
    // The steps worked on an intermediate picture unless direct writing applied. This call brings
    // the result to the destination, blended by the look's own layer row and shapes where these
    // ask for it.
    f.finish(VX_LookBlendRows);
    return VX_SUCCESS;
}

// Registers testLook under its kernel name for the length of each test, so that runs pass through
// the dispatcher and get its progress range and category.
class LookFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_options = VX_LOOK_PLAIN;
        VX_UI_RegisterKernelDriver(kLook, testLook);
    }
    void TearDown() override
    {
        // A null driver removes the test look again, so the name is not left behind for other
        // tests.
        VX_UI_RegisterKernelDriver(kLook, nullptr);
        s_options = VX_LOOK_PLAIN;
    }

    int run(std::vector<uint16_t>& src, std::vector<uint16_t>& dst, VX_Params* p, float start = 0.2f,
            float delta = 0.6f)
    {
        return VX_UI_executeKernel(kLook, unsigned(w), unsigned(h), src.data(), dst.data(), 6, start, delta, 6, p, 3);
    }

    const int w = 16, h = 12;
    std::vector<uint16_t> src = noisePicture(16, 12, 5, 30000, 20000);
    // The 7 marks pixels that a run failed to write.
    std::vector<uint16_t> dst = std::vector<uint16_t>(src.size(), 7);
};

TEST_F(LookFrame, StepsRunInOrderFromTheSourceThenInPlaceWithTheirShareOfTheRange)
{
    StandIns standIns(kSteps);
    auto p = block(kLayerRow);
    p->p[0][0] = 0.9f; // the caller's slider, kept where no step resets it
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);

    const auto& calls = standIns.calls();
    ASSERT_EQ(calls.size(), 3u);
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kernel, kSteps[i]);
        EXPECT_NE(calls[i].block, p.get()) << "steps get the working copy";
        EXPECT_NE(calls[i].destination, src.data());
        EXPECT_NE(calls[i].destination, dst.data());
        EXPECT_EQ(calls[i].destination, calls[0].destination) << "one intermediate picture";
        EXPECT_EQ(calls[i].category, 3);
        // The range from 0.2 to 0.8 splits into starts at 0.2, 0.4 and 0.6.
        EXPECT_FLOAT_EQ(calls[i].start, 0.2f + 0.2f * float(i));
        EXPECT_FLOAT_EQ(calls[i].delta, 0.2f);
    }
    EXPECT_EQ(calls[0].source, src.data());
    EXPECT_EQ(calls[1].source, calls[1].destination);
    EXPECT_EQ(calls[2].source, calls[2].destination);
    // The range is left at its last share, as the next run sets it again.
    EXPECT_FLOAT_EQ(progressstart, 0.8f);
    // The start has moved on past the third share to 0.2 + 3 x 0.2 = 0.8, while delta still is one
    // share.
    EXPECT_FLOAT_EQ(progressdelta, 0.2f);
    EXPECT_TRUE(standIns.messages().empty()) << "the blend or copy reports nothing";

    // Layer method 0, opacity 100, no shape: the last step's output byte for byte.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], std::min(65535, src[i] + 300)) << i;
}

TEST_F(LookFrame, EveryStepGetsItsRowsALayerRowAndNoRegionShape)
{
    StandIns standIns(kSteps);
    auto p = block(kLayerRow);
    p->p[0][0] = 0.9f;
    p->p[4][7] = 0.33f;
    centreShape(*p, 3);                   // the look's own shapes, in a step's geometry row
    p->p[6][0] = 1.0f, p->p[6][1] = 0.5f; // a shape set behind step C's layer row
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    const auto& calls = standIns.calls();
    ASSERT_EQ(calls.size(), 3u);

    // These are copies taken when each step ran. The working block itself changes from step to
    // step, so a pointer to it would show later values.
    const VX_Params& a = *calls[0].params;
    EXPECT_FLOAT_EQ(a.p[0][0], 0.15f) << "the radius fraction";
    EXPECT_FLOAT_EQ(a.p[1][0], 0.7f);
    EXPECT_FLOAT_EQ(a.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(a.p[2][1], 100.0f);
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(a.p[3][k], 0.0f) << k;
    EXPECT_FLOAT_EQ(a.p[4][7], 0.33f) << "rows a step does not set keep the caller's values";
    EXPECT_EQ(a.geometry_needed, 0);

    const VX_Params& b = *calls[1].params;
    EXPECT_FLOAT_EQ(b.p[0][3], 0.25f);
    EXPECT_FLOAT_EQ(b.p[0][0], 0.15f) << "values set for earlier steps stay";
    EXPECT_FLOAT_EQ(b.p[1][0], 6.0f);
    // Step B's layer row replaces the slider 0.7 that step A had in row 1.
    EXPECT_FLOAT_EQ(b.p[1][1], 40.0f);
    EXPECT_FLOAT_EQ(b.p[2][0], 0.0f) << "its geometry row is emptied";

    const VX_Params& c = *calls[2].params;
    EXPECT_FLOAT_EQ(c.p[5][1], 100.0f);
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(c.p[6][k], 0.0f) << k;

    // The caller's block changes only where the shapes are prepared.
    EXPECT_FLOAT_EQ(p->p[0][0], 0.9f);
    // The opacity of the look is still in the caller's block, although step A wrote to the same
    // row of the working copy.
    EXPECT_FLOAT_EQ(p->p[2][1], 100.0f);
}

TEST_F(LookFrame, NeighbourhoodStepsGetATableOf500TimesTheFractionScaled)
{
    // The radius is 500 x 0.15 x scaling x multiplier, truncated: 75 at full size, 37.5 cut to 37
    // at half size, and 500 x 0.15 x 0.3 x 2 = 45.
    struct Case {
        float scaling, multiplier;
        unsigned options;
        int radius; // -1: the caller's table
    } cases[] = {
        {1.0f, 1.0f, VX_LOOK_PLAIN, 75},
        {0.5f, 1.0f, VX_LOOK_PLAIN, 37},
        {0.3f, 2.0f, VX_LOOK_PLAIN, 45},
        {1.0f, 1.0f, VX_LOOK_KEPT_KERNEL_TABLE, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.radius);
        StandIns standIns(kSteps);
        s_options = k.options;
        auto p = block(kLayerRow);
        p->previewscalingfactor = k.scaling;
        p->unit_kernel_multiplier = k.multiplier;
        // Radius 3 differs from the computed radii, so a table left unchanged by mistake cannot
        // pass for a new one.
        VX_setKernelSuperquadricTable(3, p.get());
        ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
        ASSERT_EQ(standIns.calls().size(), 3u);
        // Starts as a copy of the caller's block, so for the kept table the expected one is
        // already in place.
        auto expected = std::make_unique<VX_Params>(*p);
        if (k.radius >= 0)
            VX_setKernelSuperquadricTable(k.radius, expected.get());
        const VX_Params& a = *standIns.calls()[0].params;
        EXPECT_EQ(std::memcmp(a.lx, expected->lx, sizeof(a.lx)), 0);
        EXPECT_EQ(a.lx_max, expected->lx_max);
        EXPECT_FLOAT_EQ(a.p[0][0], 0.15f);
    }
}

TEST_F(LookFrame, VariantsOfTheTableAndTheProgress)
{
    StandIns standIns(kSteps);
    // The options are bits and can be combined; this run tests two that do not affect each other.
    s_options = VX_LOOK_ZEROED_TABLE | VX_LOOK_UNDIVIDED_PROGRESS;
    auto p = block(kLayerRow);
    p->p[4][7] = 0.33f;
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    const auto& calls = standIns.calls();
    ASSERT_EQ(calls.size(), 3u);
    for (const StepCall& c : calls) {
        EXPECT_FLOAT_EQ(c.start, 0.2f);
        EXPECT_FLOAT_EQ(c.delta, 0.6f);
        EXPECT_EQ(c.params->p[4][7], 0.0f) << "a zeroed table holds only the step's values";
    }
    EXPECT_EQ(calls[1].params->p[0][0], 0.0f) << "nor values of earlier steps";
    // With the undivided range nothing advances the start, so both values stay as the run set
    // them.
    EXPECT_FLOAT_EQ(progressstart, 0.2f);
    EXPECT_FLOAT_EQ(progressdelta, 0.6f);
}

TEST_F(LookFrame, AFailingOrMissingStepPassesOnWhatThePictureHolds)
{
    // The first step fails without writing: the chain goes on with the source.
    {
        // Step B then reads the source instead of an intermediate picture that was never written,
        // and the two remaining steps add 200.
        StandIns standIns(kSteps, [](const StepCall& c, unsigned w, unsigned h) {
            return c.kernel == kSteps[0] ? VX_OUTOFMEMORY : addHundred(c, w, h);
        });
        auto p = block(kLayerRow);
        ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(dst[i], std::min(65535, src[i] + 200)) << i;
    }
    // Step C has no driver: the dispatcher refuses it, the look still finishes.
    {
        StandIns standIns({kSteps[0], kSteps[1]});
        auto p = block(kLayerRow);
        // Standard output is captured and dropped, so that nothing printed about the refused step
        // reaches the test log.
        testing::internal::CaptureStdout();
        ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(s_lastStepStatus, VX_NOKERNEL);
        EXPECT_EQ(standIns.calls().size(), 2u);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(dst[i], std::min(65535, src[i] + 200)) << i;
    }
    // No step at all: the source itself.
    {
        // An empty list registers no driver, so all three steps are refused.
        StandIns standIns({});
        auto p = block(kLayerRow);
        testing::internal::CaptureStdout();
        ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(dst, src);
    }
}

// The value of a pixel that passed the blend unchanged: to float, back and truncated. Tests that
// expect the byte copy compare with the integer values directly, and so tell the two paths apart.
uint16_t through(uint16_t v) { return uint16_t(float(v) * VX_UNIT16 * 65535.0f); }

TEST_F(LookFrame, TheLooksLayerRowAndShapesActOnceOnTheWholeLook)
{
    StandIns standIns(kSteps);
    // Opacity 0: the source through the float conversion.
    auto p = block(kLayerRow);
    // Only the look's opacity is 0. The steps still run at their own opacities, and the blend then
    // discards their result.
    p->p[kLayerRow][1] = 0.0f;
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], through(src[i])) << i;

    // A layer method of 0.7 is method 0: the byte copy.
    p = block(kLayerRow);
    // The method is cut to an integer before it is used, so 0.7 must not start a blend.
    p->p[kLayerRow][0] = 0.7f;
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], std::min(65535, src[i] + 300)) << i;

    // A region shape in the middle: the corners keep the source, the centre has the steps.
    p = block(kLayerRow);
    centreShape(*p, kLayerRow + 1);
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    EXPECT_GT(p->geometry_needed, 0);
    // Red of column 8 in row 6 of the 16 x 12 picture: (6 x 16 + 8) x 3 = 312.
    const size_t corner = 0, centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(dst[corner], through(src[corner]));
    EXPECT_EQ(dst[centre], through(uint16_t(std::min(65535, src[centre] + 300))));
    // The list still holds the calls of all three runs in this test, nine in all, so the check
    // covers the shaped run and both earlier ones.
    for (const StepCall& c : standIns.calls())
        EXPECT_EQ(c.params->geometry_needed, 0) << "the steps apply no shape";
}

TEST_F(LookFrame, InPlaceEqualsOutOfPlace)
{
    StandIns standIns(kSteps);
    for (bool shaped : {false, true}) {
        auto p = block(kLayerRow);
        if (shaped)
            centreShape(*p, kLayerRow + 1), p->p[kLayerRow][0] = 3.0f;
        // Taken before the first run, which prepares the shapes in p. The second run needs them as
        // the caller set them.
        auto q = std::make_unique<VX_Params>(*p);
        ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
        std::vector<uint16_t> same = src;
        // Source and destination are one buffer. The blend still needs the untouched source, so
        // the steps must not write there before it.
        ASSERT_EQ(run(same, same, q.get()), VX_SUCCESS);
        EXPECT_EQ(same, dst);
    }
}

TEST_F(LookFrame, DirectWriteUsesTheDestinationWhenNothingBlends)
{
    StandIns standIns(kSteps);
    s_options = VX_LOOK_DIRECT_WRITE;
    auto p = block(kLayerRow);
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    ASSERT_EQ(standIns.calls().size(), 3u);
    // With method 0, opacity 100 and no shape there is nothing to blend, so the steps can write
    // straight to the destination without an intermediate picture.
    EXPECT_EQ(standIns.calls()[0].destination, dst.data());
    EXPECT_EQ(standIns.calls()[0].source, src.data());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], std::min(65535, src[i] + 300)) << i;

    // With a shape it blends from its own picture, and the caller's shapes
    // end converted once, as after any filter.
    recording().calls.clear();
    // The call list was emptied just before, so index 0 below is the first step of this second
    // run.
    p = block(kLayerRow);
    centreShape(*p, kLayerRow + 1);
    // A reference copy whose shapes are prepared exactly once by a direct call. Comparing bytes
    // with it shows whether the look prepared the caller's shapes not at all or once too often.
    auto once = std::make_unique<VX_Params>(*p);
    {
        const AsEntryPoint entry;
        VX_calcPrepareGeometry(w, h, kLayerRow + 1, once.get());
    }
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    ASSERT_EQ(standIns.calls().size(), 3u);
    // The blend has to read the source and the steps' result separately, so here the option must
    // not take effect.
    EXPECT_NE(standIns.calls()[0].destination, dst.data());
    EXPECT_EQ(std::memcmp(p->p[kLayerRow + 1], once->p[kLayerRow + 1], sizeof(p->p[0])), 0);
    EXPECT_EQ(p->geometry_needed, once->geometry_needed);
    const size_t corner = 0, centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(dst[corner], through(src[corner]));
    EXPECT_EQ(dst[centre], through(uint16_t(std::min(65535, src[centre] + 300))));
}

TEST_F(LookFrame, ShapesInEveryStepReachEachStepAndTheBlend)
{
    StandIns standIns(kSteps);
    s_options = VX_LOOK_SHAPES_EVERY_STEP;
    auto p = block(kLayerRow);
    centreShape(*p, kLayerRow + 1);
    // Saved before the run, which converts the shapes in the caller's block.
    const std::vector<float> shapes(p->p[kLayerRow + 1], p->p[kLayerRow + 1] + 256);
    auto once = std::make_unique<VX_Params>(*p);
    {
        const AsEntryPoint entry;
        VX_calcPrepareGeometry(w, h, kLayerRow + 1, once.get());
    }
    ASSERT_EQ(run(src, dst, p.get()), VX_SUCCESS);
    const auto& calls = standIns.calls();
    ASSERT_EQ(calls.size(), 3u);
    // The row behind each step's layer row: 2 + 1, 1 + 1 and 5 + 1.
    const int geometryRows[3] = {3, 2, 6};
    // Each step must get the shapes as the caller set them, not converted, since a real step
    // prepares its geometry row itself.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::vector<float>(calls[i].params->p[geometryRows[i]], calls[i].params->p[geometryRows[i]] + 256),
                  shapes)
            << i;
    EXPECT_EQ(std::memcmp(p->p[kLayerRow + 1], once->p[kLayerRow + 1], sizeof(p->p[0])), 0);
    const size_t corner = 0, centre = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_EQ(dst[corner], through(src[corner]));
    EXPECT_EQ(dst[centre], through(uint16_t(std::min(65535, src[centre] + 300))));
}

TEST_F(LookFrame, SmallAndMissingPictures)
{
    StandIns standIns(kSteps);
    for (int size : {1, 2}) {
        // At these sizes the test asks just for a successful run with a shape set, not for pixel
        // values.
        std::vector<uint16_t> s = noisePicture(size, size, 3), d(s.size(), 0);
        auto p = block(kLayerRow);
        centreShape(*p, kLayerRow + 1);
        ASSERT_EQ(
            VX_UI_executeKernel(kLook, unsigned(size), unsigned(size), s.data(), d.data(), 6, 0, 1, 6, p.get(), 3),
            VX_SUCCESS);
    }
    auto p = block(kLayerRow);
    // Called directly and not through the dispatcher, so that the null pointers reach the frame's
    // own check.
    EXPECT_EQ(testLook(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(testLook(4, 4, src.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
    // A width of 0 is not an error: the frame has nothing to do and the look reports success.
    EXPECT_EQ(testLook(0, 4, src.data(), dst.data(), 6, 6, p.get()), VX_SUCCESS);
}

} // namespace

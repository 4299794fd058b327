// The finishing passes of a run (film grain, stencils, luminance-weight
// view), the optimizer passes at their places in a run and batch mode, and
// the passes with the real kernels over a merged picture.
#include "postprocessing_fixture.h"

#include "VX_calc_mask.h"
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <cmath>
#include <cstring>

namespace
{

using Names = std::vector<std::string>;

constexpr const char* kAnalog = "VX_calcPixelAnalogGrain";
constexpr const char* kFractal = "VX_calcPixelFractalGrain";

// Process() works on a picture held by CPostProcessing, not on m_picture. A test sets m_state,
// calls Run() and reads the outcome through Result(). The held picture keeps its changes from one
// run to the next, so a test that needs the original again must call InitBuffer() first, with
// m_picture as the untouched source.
class Finishing : public PostProcessingTest
{
protected:
    static constexpr int kW = 32, kH = 24;
    void SetUp() override
    {
        PostProcessingTest::SetUp();
        m_picture = pattern(kW, kH);
        CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
        // Later refills in the tests repeat only the call above, since they all come before full
        // runs.
        CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(kW / 2, kH / 2), true);
        // The mode is set globally. An assertion that ends the stencil test early would otherwise
        // leave it on for the tests that follow.
        VX_UI_SetPPStencilCopyMode(0);
    }
    // Installs m_state anew on each call, so a test can change a field and simply run again. The
    // preset keeps its defaults; what differs between runs comes from the state, the global modes
    // and the held picture.
    void Run(bool preview = false)
    {
        useWindowState(m_state);
        testing::internal::CaptureStdout();
        CPostProcessing preset;
        preset.Process(kW, kH, preview);
        m_log = testing::internal::GetCapturedStdout();
    }
    // Returns a copy, which stays valid for comparison after the held picture is refilled or
    // processed again. Its size is 32 * 24 * 3 = 2304 values.
    std::vector<uint16_t> Result() const
    {
        const unsigned short* b = CPostProcessing::GetBuffer();
        return std::vector<uint16_t>(b, b + size_t(kW) * kH * 3);
    }
    std::vector<uint16_t> m_picture;
    SPostProcessingWindowState m_state;
    std::string m_log;
};

TEST_F(Finishing, AnalogGrainFormsAndMasks)
{
    struct SCase {
        int form, mask;
        float row0;
        std::vector<float> curve;
    };
    // Row 0 is three seventeenths per form plus a tiny offset: form 2 gives 6/17 and form 5 gives
    // 15/17. Form 9 gives 15/17 as well, so larger numbers are held at 5. Mask 0 is flat, 1 rises,
    // 2 is the mirror image of 1, and 3 is high at both ends.
    const SCase cases[] = {
        {0, 0, 0.000001f, {1, 1, 1, 1, 1, 1}},
        {5, 1, 15.0f / 17.0f + 0.000001f, {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f}},
        {2, 2, 6.0f / 17.0f + 0.000001f, {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f}},
        {9, 3, 15.0f / 17.0f + 0.000001f, {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f}},
    };
    m_state.m_bAnalogGrain = true;
    m_state.m_fGrainISO = 0.4f;
    m_state.m_fGrainSize = 0.6f;
    m_state.m_fGrainRandom = 0.123f;
    for (const SCase& t : cases) {
        SCOPED_TRACE("form " + std::to_string(t.form) + " mask " + std::to_string(t.mask));
        m_state.m_iGrainForm = t.form;
        m_state.m_iGrainMask = t.mask;
        // Also listens for the fractal kernel, so that the name check proves it stayed off.
        KernelRecorder recorder({kAnalog, kFractal});
        Run();
        const auto runs = recorder.Runs();
        ASSERT_EQ(recorder.Names(), Names{kAnalog});
        const VX_Params& p = *runs[0].params;
        EXPECT_FLOAT_EQ(p.p[0][0], t.row0);
        EXPECT_FLOAT_EQ(p.p[1][0], 0.4f);
        EXPECT_FLOAT_EQ(p.p[2][0], 0.6f);
        EXPECT_FLOAT_EQ(p.p[3][0], 0.123f);
        expectCurve(p.p[4], {t.curve[0], t.curve[1], t.curve[2], t.curve[3], t.curve[4], t.curve[5]}, "mask");
        const float channels[5] = {0, 0, 1, 1, 1};
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(p.p[5][i], channels[i]);
        // The layer row follows the six rows of the kernel, and the row after it must be empty.
        EXPECT_FLOAT_EQ(p.p[6][1], 100.0f);
        for (int j = 0; j < VX_MAX_PARAMETERSETS; ++j)
            ASSERT_EQ(p.p[7][j], 0.0f);
        EXPECT_EQ(runs[0].category, 5);
        EXPECT_FLOAT_EQ(runs[0].start, 0.25f);
        EXPECT_FLOAT_EQ(runs[0].span, 0.25f);
        EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
    }
}

TEST_F(Finishing, FractalGrainAfterAnalogAndNeitherInPreviews)
{
    m_state.m_bAnalogGrain = true;
    m_state.m_bFractalGrain = true;
    m_state.m_fFractalGrainISO = 0.3f;
    m_state.m_fFractalGrainRandom = 0.7f;
    m_state.m_fFractalGrainQuality = 0.9f;
    KernelRecorder recorder({kAnalog, kFractal});
    Run();
    // Stops here on a mismatch, because the checks below take the second run for the fractal one.
    ASSERT_EQ(recorder.Names(), (Names{kAnalog, kFractal}));
    const VX_Params& p = *recorder.Runs()[1].params;
    EXPECT_FLOAT_EQ(p.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(p.p[1][0], 0.7f);
    EXPECT_FLOAT_EQ(p.p[2][0], 0.9f);
    expectCurve(p.p[3], {1, 1, 1, 1, 1, 1}, "fractal mask");
    // This kernel has four rows, so its layer row is row 4. In the analog block, row 5 has a 1 as
    // its third value; the next check would find it if the block were reused without clearing.
    EXPECT_FLOAT_EQ(p.p[4][1], 100.0f);
    // Fresh block: nothing of the analog rows is left.
    EXPECT_FLOAT_EQ(p.p[5][2], 0.0f);
    EXPECT_EQ(recorder.Runs()[1].category, 5);
    // Drops the two runs above, which would otherwise make the list non-empty. Both grains stay
    // switched on, so only the preview flag can keep them from running.
    recorder.Clear();
    Run(true);
    EXPECT_TRUE(recorder.Names().empty());
}

TEST_F(Finishing, StencilsCopyOnlyWhenSwitchedOnAndInRange)
{
    // With the mode on but no stencils set, the picture must come out unchanged.
    m_state.m_Stencils.uiNumStencils = 0;
    VX_UI_SetPPStencilCopyMode(1);
    // Multiplied by 2 because the checksum counts bytes and the picture holds 16-bit values.
    const auto before = checksum(m_picture.data(), m_picture.size() * 2);
    Run();
    EXPECT_EQ(checksum(CPostProcessing::GetBuffer(), m_picture.size() * 2), before);

    // One stencil in range copies; one outside 0..1 and a count above the slots do no harm.
    m_state.m_Stencils.uiNumStencils = 2;
    // The order is destination x and y, source x and y, then radius, all relative to the picture.
    // The second set differs mainly in its destination x of 1.5, which lies outside.
    const float in[5] = {0.25f, 0.5f, 0.75f, 0.5f, 0.2f};
    const float out[5] = {1.5f, 0.5f, 0.25f, 0.5f, 0.2f};
    for (int s = 0; s < 2; ++s) {
        const float* v = s == 0 ? in : out;
        m_state.m_Stencils.afDstX[s] = v[0];
        m_state.m_Stencils.afDstY[s] = v[1];
        m_state.m_Stencils.afSrcX[s] = v[2];
        m_state.m_Stencils.afSrcY[s] = v[3];
        m_state.m_Stencils.afRadiusRel[s] = v[4];
    }
    std::vector<uint16_t> expected = m_picture;
    // Makes the expected picture with the copy function itself, applied once for the stencil in
    // range. Mind the argument order: the radius stands between destination and source.
    VX_UI_StencilCopy(kW, kH, expected.data(), expected.data(), in[0], in[1], in[4], in[2], in[3]);
    // Without a visible change here, the comparisons below would also pass if no stencil were ever
    // copied.
    ASSERT_NE(expected, m_picture);
    CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
    Run();
    EXPECT_EQ(Result(), expected);

    // Far more than there are slots. The result must stay that of the one stencil in range, so the
    // count cannot be used unchecked as the end of a loop over the slots.
    m_state.m_Stencils.uiNumStencils = 100000;
    // The held picture already contains the copied patch. Starting again from the original means
    // that an equal result is the work of this run.
    CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
    Run();
    EXPECT_EQ(Result(), expected);

    // The stencils are still set; switching the mode off must be enough to keep them from being
    // copied.
    VX_UI_SetPPStencilCopyMode(0);
    CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
    Run();
    EXPECT_EQ(Result(), m_picture);
}

TEST_F(Finishing, WeightViewShowsTheWeightsOrTheDoubledColourMap)
{
    m_state.m_bShowSCA = true;
    // The view depends on m_bShowSCA alone and has to appear even with m_bSCA off.
    m_state.m_bSCA = false;
    m_state.m_afLuminanceSliders[0] = 0.3f;
    m_state.m_afLuminanceSliders[1] = 0.6f;
    m_state.m_afLuminanceSliders[2] = 0.1f;
    VX_UI_SetAdaptiveLumPerPixelMode(0);
    Run();
    const auto flat = Result();
    // With the mode at 0 the weights are the same everywhere, so every pixel shows the three
    // sliders as its colour. The fraction is cut off: 0.3 * 65535 is 19660.5 and becomes 19660.
    for (size_t i = 0; i < flat.size(); i += 3) {
        ASSERT_EQ(flat[i], uint16_t(0.3f * 65535.0f));
        ASSERT_EQ(flat[i + 1], uint16_t(0.6f * 65535.0f));
        ASSERT_EQ(flat[i + 2], uint16_t(0.1f * 65535.0f));
    }

    // Per-pixel adaption: twice the colour map, saturating at 65535.
    VX_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x1000);
    std::vector<uint16_t> map(m_picture.size());
    {
        // The colour map is computed here directly, under the engine mutex. The inner braces
        // release it before Run() is called.
        VX_EngineLock lock(VX_EngineMutex());
        VX_calcTMcalcColmap(m_picture.data(), map.data(), kW, kH, 6, 6, 1.0f);
    }
    // The run before painted the held picture with the flat weights, while the map above was made
    // from m_picture. Both have to start from the same pixels.
    CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
    Run();
    const auto view = Result();
    // Doubled as int, since 2 * 40000 = 80000 no longer fits 16 bits, and then capped at 65535.
    for (size_t i = 0; i < view.size(); ++i)
        ASSERT_EQ(view[i], uint16_t(std::min(2 * int(map[i]), 65535))) << i;
}

TEST_F(Finishing, RunPlacesTheOptimizerAndNeverWritesBackInBatchMode)
{
    for (bool& on : m_state.m_abOptimizerSteps)
        on = true;
    // Whatever optimum is found, the sharpen kernel, last in the list, must then receive at least
    // 0.1 in its first row.
    m_state.m_afOptimizerCorrections[eOPTIMIZE_SHARPEN] = 0.1f;
    const Names kernels = {"VX_calcPixelDeNoiseLumHD", "VX_calcPixelColorClouds", "VX_calcPixelMaskHDLumSharpen"};
    // Both modes must run the same kernels in the same order; they differ only in whether the
    // found values are handed back.
    for (int batch : {0, 1}) {
        VX_UI_SetIsBatchMode(batch);
        // The three recorders live for one round only, so each mode is counted from zero.
        KernelRecorder recorder(kernels);
        ProgressRecorder progress;
        OptimumRecorder written;
        Run();
        EXPECT_EQ(recorder.Names(), kernels) << batch;
        // Five values are written back in normal mode and none in batch mode.
        EXPECT_EQ(written.values.size(), batch ? 0u : 5u);
        EXPECT_GE(progress.Fractions(12).size(), 1u);
        EXPECT_GE(progress.Fractions(13).size(), 1u);
        // The correction is applied in both modes.
        EXPECT_GE(recorder.Runs().back().params->p[0][0], 0.1f);
        // Gives the second round the same original picture instead of the optimized one.
        CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
    }
    // A preview run has no optimizer passes.
    KernelRecorder recorder(kernels);
    OptimumRecorder written;
    Run(true);
    EXPECT_TRUE(recorder.Names().empty());
    EXPECT_TRUE(written.values.empty());
}

// The real kernels over a merged picture: pass 2 "brillant" with every
// switch, a long film chain and the look passes change the picture, stay in
// range and keep it 16-bit.
TEST_F(Finishing, RealKernelsOnVenice)
{
    SPicture picture = loadMergedPicture("hdr/venice.exr");
    // Ends the test if the picture could not be loaded, before its size is used.
    ASSERT_GT(picture.width, 0);
    const QSize size(picture.width, picture.height);
    const unsigned w = unsigned(picture.width), h = unsigned(picture.height);
    SPostProcessingWindowState state;
    state.m_iOptimizerType = 5;
    for (bool& on : state.m_abOptimizerSteps)
        on = true;
    // Columns are in the same order as in the film-type table: gradation 0.1 first, black point
    // 0.02 and white point 0.98 last. None of the steps is left neutral, which makes the chain
    // long.
    SFilmTypeValues film{};
    const float values[kFilmTypeValues] = {0.1f, 0.55f, 0.6f, 0.2f, 0.6f, 0.4f,  0.2f, 0.3f, 0.6f,
                                           0.5f, 0.45f, 0.5f, 0.5f, 0.4f, 0.5f,  0.5f, 0.3f, 0.2f,
                                           0.9f, 0.7f,  0.5f, 0.3f, 0.2f, 0.02f, 0.98f};
    std::copy(std::begin(values), std::end(values), film.begin());
    // The film is needed in row 1, because film type 0 stands for no look and runs nothing.
    state.m_vecFilmTypes = {film, film};
    useWindowState(state);
    CPostProcessing preset;
    preset.m_iFilmType = 1;
    preset.m_fFilmIntensity = 0.8f;
    preset.m_fFilmGraining = 0.2f;

    // All passes change picture.rgb in place. A checksum after each of the first two compares it
    // with the stage before, so a pass that does nothing cannot hide behind the change of an
    // earlier one.
    const auto before = checksum(picture.rgb.data(), picture.rgb.size() * 2);
    testing::internal::CaptureStdout();
    preset.ProcessOptimizerPass2(w, h, false, picture.rgb.data(), size);
    const auto afterOptimizer = checksum(picture.rgb.data(), picture.rgb.size() * 2);
    preset.ProcessFilmType(w, h, false, picture.rgb.data(), size);
    const auto afterFilm = checksum(picture.rgb.data(), picture.rgb.size() * 2);
    preset.ProcessColorTones(w, h, false, picture.rgb.data(), size, 6, 0.5f, 0.5f);
    preset.ProcessEmotion(w, h, false, picture.rgb.data(), size, 0.8f, 0.3f, 0.6f, 0.4f, 0.7f, 0.6f, 0.2f);
    preset.ProcessDocuments(w, h, false, picture.rgb.data(), size, 0.52f, 0.5f, 0.5f, 0.5f, 0.2f, 0.2f, 0.3f, 0.6f,
                            0.3f, 0.2f);
    // One capture spans all five passes, so the message about a skipped kernel is found whichever
    // of them wrote it.
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(afterOptimizer, before);
    EXPECT_NE(afterFilm, afterOptimizer);
    // Kernels of families not in this build are named and skipped.
    if (!VX_UI_GetKernelDriver("VX_calcPixelGaussAura")) {
        EXPECT_NE(log.find("VX_calcPixelGaussAura has no driver in this build: skipped"), std::string::npos);
    }
    size_t nonZero = 0;
    // Counts the values above 0. The look passes have no checksum of their own; this count catches
    // a chain that turns most of the picture black.
    for (uint16_t v : picture.rgb)
        nonZero += v != 0;
    EXPECT_GT(nonZero, picture.rgb.size() / 2);
}

} // namespace

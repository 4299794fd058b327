// What the grain operators receive when a run reads the dock's film grain
// panel: analog before fractal, the chosen form and mask, full size only.
#include "postprocessing_fixture.h"

#include "VX_settings.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrslider.h"

#include <QPushButton>

#include <memory>

namespace
{
// Both names serve twice: they choose what KernelRecorder listens for, and the test compares them
// with the recorded names in run order.
constexpr const char* kAnalog = "VX_calcPixelAnalogGrain";
constexpr const char* kFractal = "VX_calcPixelFractalGrain";

class GrainPanelKernels : public PostProcessingTest
{
protected:
    static constexpr int kW = 24, kH = 16;
    // The two UI modes are read before the dock is constructed, so TearDown puts back the values
    // that held before the dock existed.
    void SetUp() override
    {
        PostProcessingTest::SetUp();
        m_selective = VX_UI_GetPPSelectiveCalcMode();
        m_stencils = VX_UI_GetPPStencilCopyMode();
        testing::internal::CaptureStdout();
        m_dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        testing::internal::GetCapturedStdout();
        m_picture = pattern(kW, kH);
        CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(), false);
        // The second buffer is 12 x 8, half of 24 x 16 each way, and is registered with the flag
        // set to true.
        CPostProcessing::InitBuffer(m_picture.data(), QSize(kW, kH), QSize(kW / 2, kH / 2), true);
        VX_UI_SetPPStencilCopyMode(0);
    }
    void TearDown() override
    {
        // The dock goes first, so nothing its destructor does to the UI modes can outlast the two
        // restores below.
        m_dock.reset();
        VX_UI_SetPPSelectiveCalcMode(m_selective);
        VX_UI_SetPPStencilCopyMode(m_stencils);
        PostProcessingTest::TearDown();
    }
    // Takes a fresh snapshot of the dock on each call, so clicks made since the last run count.
    // The recorder is cleared first, which limits the returned names to this run.
    std::vector<std::string> Run(KernelRecorder& recorder, bool preview)
    {
        recorder.Clear();
        useWindowState(m_dock->WindowState());
        testing::internal::CaptureStdout();
        CPostProcessing preset;
        preset.Process(kW, kH, preview);
        testing::internal::GetCapturedStdout();
        return recorder.Names();
    }
    std::unique_ptr<HDRPostProcessingDockWidget> m_dock;
    std::vector<uint16_t> m_picture;
    int m_selective = 0, m_stencils = 1;
};
} // namespace

TEST_F(GrainPanelKernels, AnalogThenFractalWithTheChosenFormAndMask)
{
    HDRPostProcessingDockWidget& d = *m_dock;
    KernelRecorder recorder({kAnalog, kFractal});
    EXPECT_TRUE(Run(recorder, false).empty()); // both parts off

    struct SCase {
        int form, mask; // buttons 1..6 and 1..4
        std::vector<float> curve;
    };
    const SCase cases[] = {
        {1, 1, {1, 1, 1, 1, 1, 1}},
        {3, 2, {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f}},
        {6, 3, {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f}},
        {4, 4, {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f}},
    };
    // One click per part, outside the loop: both parts stay on for all four cases and for the
    // preview run at the end, so that run's empty result comes from the preview flag.
    d.m_pGrainAnalogButton->click();
    d.m_pGrainFraktalButton->click();
    for (SCase const& c : cases) {
        SCOPED_TRACE("form " + std::to_string(c.form) + " mask " + std::to_string(c.mask));
        d.m_apGrainAnalogFormButtons[c.form - 1]->click();
        d.m_apGrainAnalogMaskButtons[c.mask - 1]->click();
        // An assertion that stops the test, because Runs()[0] and Runs()[1] are read next.
        ASSERT_EQ(Run(recorder, false), (std::vector<std::string>{kAnalog, kFractal}));
        const VX_Params& analog = *recorder.Runs()[0].params;
        // Form 3, for example, gives 3 * 2 / 17 + 0.000001 = 0.352942.
        EXPECT_FLOAT_EQ(analog.p[0][0], 3.0f * float(c.form - 1) / 17.0f + 0.000001f);
        EXPECT_FLOAT_EQ(analog.p[1][0], d.m_pGrainAnalogISOSlider->GetValueF());
        EXPECT_FLOAT_EQ(analog.p[2][0], 0.1f);
        EXPECT_FLOAT_EQ(analog.p[3][0], 0.5f);
        // Mask 2 rises from 0 to 1, mask 3 is its mirror image, and mask 4 dips to 0.1 in the
        // middle.
        expectCurve(analog.p[4], {c.curve[0], c.curve[1], c.curve[2], c.curve[3], c.curve[4], c.curve[5]}, "mask");
        const VX_Params& fractal = *recorder.Runs()[1].params;
        // The fractal rows are expected to be the same in all four cases, whatever form or mask
        // the analog buttons choose.
        EXPECT_FLOAT_EQ(fractal.p[0][0], 1.0f / 32.0f);
        EXPECT_FLOAT_EQ(fractal.p[2][0], 0.5f);
    }
    // Preview-size runs (the preset tiles) never show grain.
    EXPECT_TRUE(Run(recorder, true).empty());
}

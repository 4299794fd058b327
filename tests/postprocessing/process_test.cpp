// The run of a preset: kernel sequence, parameter rows, progress fractions,
// the de-noise and tone-mapping variants, masks, original blends and the
// bookkeeping of full-size and preview runs, over a real merged picture.
#include "postprocessing_fixture.h"

#include "exposureseries.h"

#include "VX_buffers.h"
#include "VX_calc_mask.h"
#include "VX_calccl.h"
#include "VX_settings.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

constexpr const char* kVibrance = "VX_calcPixelColorVibrance";
constexpr const char* kTemperature = "VX_calcPixelColorTemperature";
constexpr const char* kLocalContrast = "VX_calcPixelLocalContrast";
constexpr const char* kBWPoint = "VX_calcPixelbwpoint";
constexpr const char* kDeNoiseHD = "VX_calcPixelDeNoiseLumHD";
constexpr const char* kDeNoiseUHD = "VX_calcPixelDeNoiseLumUHD";
constexpr const char* kDeNoiseIter = "VX_calcPixelDeNoiseLumIterHD";
constexpr const char* kFattal = "VX_calcPixelTMfattal";
constexpr const char* kSubSharpen = "VX_calcPixelSubSharpen";
constexpr const char* kSubDeNoise = "VX_calcPixelSubDeNoiseAverage";
constexpr const char* kOriginalBlend = "VX_calcPixelOriginalBlend";
constexpr const char* kMaskLuminance = "VX_calcPixelMaskLuminance";

// An operator name this build has no driver for (one an add-on's preset may
// name): the pipeline must log it, count it in the progress and go on.
constexpr const char* kNoDriver = "VX_calcPixelNoSuchOperator";

using Names = std::vector<std::string>;

class Process : public PostProcessingTest
{
protected:
    void SetUp() override
    {
        PostProcessingTest::SetUp();
        m_picture = loadMergedPicture("hdr/venice.exr");
        ASSERT_EQ(m_picture.width, 512);
        CPostProcessing::InitBuffer(m_picture.rgb.data(), QSize(m_picture.width, m_picture.height), QSize(), false);
        CPostProcessing::InitBuffer(m_picture.rgb.data(), QSize(m_picture.width, m_picture.height), QSize(256, 256),
                                    true);
        VX_UI_SetTM3dIterations(0);
        VX_UI_SetTonemappingMultipleMode(0);
        VX_UI_SetFilmTypeAfterPPMode(1);
    }
    // Runs quietly; the log goes to m_log.
    void Run(CPostProcessing& preset, bool preview)
    {
        testing::internal::CaptureStdout();
        preset.Process(unsigned(m_picture.width), unsigned(m_picture.height), preview);
        m_log = testing::internal::GetCapturedStdout();
    }

    SPicture m_picture;
    std::string m_log;
};

// The colour-vibrance operator with a pre-pass, measured luminance and a black and white point after it.
SOperator vibranceWithPasses()
{
    SOperator op =
        makeOperator(kVibrance, {SParameter::eSLIDER, SParameter::eSLIDER, SParameter::eCOMBO, SParameter::eGEO});
    op.vecParameters[0].pfValues[0] = 0.7f;
    op.vecParameters[1].pfValues[0] = 0.4f;
    op.vecParameters[2].pfValues[1] = 80.0f;
    op.vecParameters[3].pfValues[0] = 1.0f;
    op.vecParameters[3].pfValues[1] = 0.3f;
    op.iprecalcSmooth = 1;
    op.bReadBWPoint = true;
    op.bCalcBW = true;
    return op;
}

SOperator denoise(const char* kernel, float strength, float second, float third)
{
    SOperator op = makeOperator(
        kernel, {SParameter::eSLIDER, SParameter::eSLIDER, SParameter::eSLIDER, SParameter::eCOMBO, SParameter::eGEO});
    op.vecParameters[0].pfValues[0] = strength;
    op.vecParameters[1].pfValues[0] = second;
    op.vecParameters[2].pfValues[0] = third;
    op.vecParameters[3].pfValues[0] = 3.0f;
    op.vecParameters[3].pfValues[1] = 60.0f;
    return op;
}

// The catalogue's tone-mapping operator: eight sets, the last its region shapes.
SOperator toneMapping()
{
    SOperator op = makeOperator(kFattal, {0, 0, 0, 0, 0, 2, 5, 6});
    for (int j = 0; j < 5; ++j)
        op.vecParameters[size_t(j)].pfValues[0] = 0.1f * float(j + 1);
    op.vecParameters[7].pfValues[0] = 1.0f;
    op.vecParameters[7].pfValues[6] = 0.5f;
    return op;
}

void expectRow(const float* row, std::initializer_list<float> values, const char* what)
{
    int i = 0;
    for (float v : values) {
        EXPECT_FLOAT_EQ(row[i], v) << what << " value " << i;
        ++i;
    }
}

TEST_F(Process, FullSizeStackRunsItsKernelsWithRowsAndProgress)
{
    ASSERT_EQ(VX_UI_GetKernelDriver(kNoDriver), nullptr) << "the name must stay one without a driver";
    KernelRecorder recorder({kVibrance, kTemperature, kLocalContrast, kBWPoint, kDeNoiseHD, kFattal});
    ProgressRecorder progress;
    CPostProcessing preset;
    SOperator inactive = makeOperator(kTemperature, {SParameter::eSLIDER, SParameter::eGEO});
    inactive.bActive = false;
    preset.m_vecOperators = {vibranceWithPasses(), inactive, denoise(kDeNoiseHD, 0.6f, 0.4f, 0.0f),
                             makeOperator(kNoDriver, {SParameter::eSLIDER}), toneMapping()};
    preset.m_bParametersChanged = true;
    Run(preset, false);

    EXPECT_NE(m_log.find(kNoDriver), std::string::npos) << m_log;
    const auto runs = recorder.Runs();
    ASSERT_EQ(recorder.Names(), (Names{kLocalContrast, kVibrance, kBWPoint, kDeNoiseHD, kDeNoiseHD, kFattal}));

    // Four active operators: the one without a driver counts, the inactive one does not.
    const struct {
        int category;
        float start, span;
    } expected[] = {{5, 0.0f, 0.125f},   {5, 0.125f, 0.125f},   {-1, 0.0f, 0.0f},
                    {5, 0.25f, 0.1875f}, {5, 0.4375f, 0.0625f}, {5, 0.75f, 20.0f / 21.0f * 0.25f}};
    for (size_t r = 0; r < runs.size(); ++r) {
        EXPECT_EQ(runs[r].category, expected[r].category) << runs[r].name;
        if (expected[r].category >= 0) {
            EXPECT_NEAR(runs[r].start, expected[r].start, 1e-6) << runs[r].name;
            EXPECT_NEAR(runs[r].span, expected[r].span, 1e-6) << runs[r].name;
        }
        EXPECT_EQ(runs[r].calculating, 1);
        EXPECT_EQ(runs[r].destination, CPostProcessing::GetBuffer());
        EXPECT_EQ(runs[r].source, CPostProcessing::GetBuffer());
    }

    // The pre-pass: its own rows, the operator's blend opacity and region shapes when it has them.
    const VX_Params& pre = *runs[0].params;
    expectRow(pre.p[0], {0.05f}, "pre-pass strength");
    expectRow(pre.p[1], {0.0f}, "pre-pass second");
    expectRow(pre.p[2], {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1}, "pre-pass curve");
    const int g = VX_UI_getKernelGeometryIndex(kVibrance);
    ASSERT_EQ(g, 3); // the catalogue's layout of the operator: two sliders, blend row, region shapes
    {
        const SOperator& op = preset.m_vecOperators[0];
        expectRow(pre.p[3], {0.0f, op.vecParameters[size_t(g - 1)].pfValues[1]}, "pre-pass blend");
        EXPECT_EQ(std::memcmp(pre.p[4], op.vecParameters[size_t(g)].pfValues, sizeof(pre.p[4])), 0);
    }

    // The operator: its sets in rows 0.., the measured luminance range, the stand-in depth map.
    const VX_Params& vib = *runs[1].params;
    expectRow(vib.p[0], {0.7f}, "slider");
    expectRow(vib.p[1], {0.4f}, "second slider");
    expectRow(vib.p[2], {0.0f, 80.0f}, "blend");
    expectRow(vib.p[3], {1.0f, 0.3f}, "shape");
    EXPECT_LT(vib.lummin, vib.lummax);
    EXPECT_EQ(vib.depthmapwidth, 1);
    EXPECT_EQ(vib.depthmapheight, 1);
    EXPECT_FLOAT_EQ(vib.previewscalingfactor, 1.0f);
    EXPECT_EQ(std::memcmp(runs[2].params->p, VX_Params{}.p, sizeof(vib.p)), 0) << "bwpoint rows are cleared";
    EXPECT_LT(runs[2].params->lummin, runs[2].params->lummax);

    // De-noise in two runs: normal blending first, then weaker with the operator's blend row.
    expectRow(runs[3].params->p[0], {0.6f}, "first strength");
    expectRow(runs[3].params->p[3], {0.0f, 100.0f}, "first blend");
    expectRow(runs[4].params->p[0], {0.6f * 0.33333f}, "second strength");
    expectRow(runs[4].params->p[1], {0.2f}, "second detail");
    expectRow(runs[4].params->p[3], {3.0f, 60.0f}, "second blend");

    // Progress of the stack: the operator's name at its start, its end, 1.0 after the stack.
    std::vector<float> fractions;
    std::vector<QString> texts;
    for (const auto& report : progress.Reports())
        if (report.category == 5) {
            fractions.push_back(report.fraction);
            texts.push_back(report.text);
        }
    const std::vector<float> expectedFractions = {0.125f, 0.25f, 0.25f, 0.5f, 0.75f, 0.75f, 1.0f, 1.0f};
    ASSERT_EQ(fractions.size(), expectedFractions.size());
    for (size_t i = 0; i < fractions.size(); ++i)
        EXPECT_NEAR(fractions[i], expectedFractions[i], 1e-6) << i;
    EXPECT_EQ(texts[0], QStringLiteral("ColorVibrance"));
    EXPECT_EQ(texts[5], QStringLiteral("TMfattal"));
    // Each optimizer pass ends at 1.0 and the run reports its category once more.
    EXPECT_EQ(progress.Fractions(12), (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(progress.Fractions(13), (std::vector<float>{1.0f, 1.0f}));

    EXPECT_FALSE(preset.m_bParametersChanged);
    EXPECT_EQ(VX_UI_GetIsCalculatingMode(), 0);
}

TEST_F(Process, PreviewRunReportsNothingAndLeavesPanoramaModeAsItWas)
{
    KernelRecorder recorder({kVibrance, kLocalContrast, kBWPoint, kDeNoiseHD, kDeNoiseIter});
    ProgressRecorder progress;
    CPostProcessing preset;
    preset.m_vecOperators = {vibranceWithPasses(), denoise(kDeNoiseHD, 0.6f, 0.4f, 0.0f),
                             denoise(kDeNoiseIter, 0.5f, 0.5f, 0.5f)};
    preset.m_bParametersChanged = true;
    preset.m_bShowStructure = true;
    VX_UI_SetPanoramaMode(1);
    VX_UI_SetShowExecuteKernelOutput(1);
    Run(preset, true);

    // The de-noise variants run once each as plain kernels in preview.
    EXPECT_EQ(recorder.Names(), (Names{kLocalContrast, kVibrance, kBWPoint, kDeNoiseHD, kDeNoiseIter}));
    for (const auto& run : recorder.Runs()) {
        EXPECT_EQ(run.category, -1) << run.name;
        EXPECT_EQ(run.start, 0.0f);
        EXPECT_EQ(run.span, 0.0f);
        EXPECT_EQ(run.params->panoramamode, 0) << "a 256 x 128 preview runs without panorama mode";
        EXPECT_EQ(run.destination, CPostProcessing::_s_pusPreviewBuffer);
        EXPECT_FLOAT_EQ(run.params->previewscalingfactor, 0.5f);
    }
    EXPECT_TRUE(progress.Reports().empty());
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 1);
    EXPECT_TRUE(preset.m_bParametersChanged);
    EXPECT_EQ(m_log.find("BEGIN"), std::string::npos);
    EXPECT_EQ(m_log.find("Post-Processing"), std::string::npos);
    EXPECT_NE(m_log.find(" ms Process()"), std::string::npos);
}

TEST_F(Process, EmptyStackStillRunsTheFrameAndBanners)
{
    ProgressRecorder progress;
    CPostProcessing preset;
    VX_UI_SetShowExecuteKernelOutput(1);
    Run(preset, false);
    EXPECT_EQ(progress.Fractions(5), (std::vector<float>{1.0f}));
    for (const char* line : {"BEGIN\n", "Post-Processing ---------------------------------------------------\n",
                             "Prcoess Filmtype (Post) -------------------------------------------\n", "END\n"})
        EXPECT_NE(m_log.find(line), std::string::npos) << line;
    EXPECT_LT(m_log.find("BEGIN"), m_log.find("END"));

    // Film type first; with the structure display on, no optimizer pass reports.
    ProgressRecorder again;
    VX_UI_SetFilmTypeAfterPPMode(0);
    preset.m_bShowStructure = true;
    Run(preset, false);
    EXPECT_NE(m_log.find("Prcoess Filmtype (Pre) --------------------------------------------\n"), std::string::npos);
    EXPECT_TRUE(again.Fractions(12).empty());
    EXPECT_TRUE(again.Fractions(13).empty());

    // Without a buffer nothing happens.
    CPostProcessing::DeleteBuffer();
    VX_UI_SetIsCalculatingMode(0);
    Run(preset, false);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(Process, ToneMappingRoundsAndSharpenDeNoisePairs)
{
    KernelRecorder recorder({kFattal, kSubSharpen, kSubDeNoise});
    const int adaptive = VX_UI_GetAdaptiveLumPerPixelMode();
    VX_UI_SetTM3dIterations(2);
    VX_UI_SetTonemappingMultipleMode(2);
    CPostProcessing preset;
    preset.m_vecOperators = {toneMapping()};
    Run(preset, false);

    ASSERT_EQ(recorder.Names(),
              (Names{kFattal, kFattal, kFattal, kSubSharpen, kSubDeNoise, kSubSharpen, kSubDeNoise, kSubSharpen}));
    const auto runs = recorder.Runs();
    const float U = 1.0f / 25.0f; // L = 2 * 2 + 21
    const float x = 0.2f;
    const float first = std::pow(x, 3.71f) + x - x * x;
    EXPECT_FLOAT_EQ(runs[0].params->p[1][0], first);
    EXPECT_NEAR(runs[0].span, 18 * U, 1e-6);
    EXPECT_FLOAT_EQ(runs[1].params->p[1][0], 0.5f * first + 0.25f);
    EXPECT_FLOAT_EQ(runs[2].params->p[1][0], 0.5f * (0.5f * first + 0.25f) + 0.25f);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_EQ(runs[size_t(r)].params->p[0][0], 0.0f);
        EXPECT_EQ(runs[size_t(r)].params->p[3][0], 0.0f);
        EXPECT_EQ(runs[size_t(r)].params->p[4][0], 0.0f);
        EXPECT_NEAR(runs[size_t(r)].start, float(18 + r - 1) * U, 1e-6);
        EXPECT_NEAR(runs[size_t(r)].span, U, 1e-6);
    }
    // m = the larger of rows 3 and 4 as the tone mapping left them (0.4 and 0.5); D = 2 x 1.7.
    const float D = 2.0f * 1.7f;
    for (int r = 1; r <= 2; ++r) {
        const SRecordedRun& sharpen = runs[size_t(1 + 2 * r)];
        EXPECT_FLOAT_EQ(sharpen.params->p[0][0], 0.5f);
        EXPECT_FLOAT_EQ(sharpen.params->p[1][0], float(r) / D);
        EXPECT_NEAR(sharpen.start, float(18 + 2 * r) * U, 1e-6);
        EXPECT_EQ(std::memcmp(sharpen.params->p[2], toneMapping().vecParameters[7].pfValues, 1024), 0);
        EXPECT_NEAR(runs[size_t(2 + 2 * r)].start, float(19 + 2 * r) * U, 1e-6);
    }
    EXPECT_NEAR(runs[7].start, 1.0f, 1e-6);
    EXPECT_EQ(VX_UI_GetAdaptiveLumPerPixelMode(), adaptive);
}

TEST_F(Process, ToneMappingWithoutExtraRoundsRunsOnce)
{
    KernelRecorder recorder({kFattal, kSubSharpen, kSubDeNoise});
    CPostProcessing preset;
    preset.m_vecOperators = {toneMapping()};
    Run(preset, false);
    EXPECT_EQ(recorder.Names(), (Names{kFattal}));
    EXPECT_FLOAT_EQ(recorder.Runs()[0].params->p[1][0], 0.2f); // no reshaping without rounds
}

TEST_F(Process, IterativeDeNoiseRoundsFollowTheStrength)
{
    KernelRecorder recorder({kDeNoiseIter});
    ProgressRecorder progress;
    CPostProcessing preset;
    // Strength 0.001 or less: exactly one round.
    preset.m_vecOperators = {denoise(kDeNoiseIter, 0.001f, 0.5f, 1.0f)};
    Run(preset, false);
    EXPECT_EQ(recorder.Runs().size(), 1u);

    // Strength 0.5 with at most trunc(199 x 0.05 + 1) = 10 rounds: all ten stay above 0.001.
    recorder.Clear();
    preset.m_vecOperators = {denoise(kDeNoiseIter, 0.5f, 0.8f, 0.05f)};
    Run(preset, false);
    const auto runs = recorder.Runs();
    ASSERT_EQ(runs.size(), 10u);
    for (size_t r = 1; r <= runs.size(); ++r) {
        const VX_Params& p = *runs[r - 1].params;
        EXPECT_FLOAT_EQ(p.p[0][0], 0.5f * std::pow(0.9659f, float(r - 1)));
        EXPECT_FLOAT_EQ(p.p[1][0], 0.8f * std::pow(0.5f, float(r - 1)));
        if (r < runs.size())
            expectRow(p.p[4], {0.0f, 100.0f}, "plain blending before the last round");
        else
            EXPECT_EQ(std::memcmp(p.p[4], preset.m_vecOperators[0].vecParameters[4].pfValues, 1024), 0);
        EXPECT_NEAR(runs[r - 1].start, float(r) / 11.0f, 1e-6);
        EXPECT_NEAR(runs[r - 1].span, 1.0f / 11.0f, 1e-6);
    }
}

// A preset built with values its sliders cannot give (huge, negative, no
// number) runs as with the sliders' ends: the round count of the iterative
// de-noise stays bounded and the kernels get the held values.
TEST_F(Process, SliderValuesBeyondTheirRangeRunAsTheRangeEnds)
{
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    const struct {
        float strength, rounds;
        size_t runs;
        float firstStrength;
    } cases[] = {{1.0e9f, 1.0e9f, 200, 1.0f}, // as 1 and 1: the strength falls below 0.001 after 200 rounds
                 {nan, 0.5f, 1, 0.0f},
                 {0.5f, -5.0f, 1, 0.5f},
                 {0.5f, inf, 180, 0.5f}};
    KernelRecorder recorder({kDeNoiseIter});
    for (const auto& c : cases) {
        recorder.Clear();
        CPostProcessing preset;
        preset.m_vecOperators = {denoise(kDeNoiseIter, c.strength, 0.8f, c.rounds)};
        Run(preset, false);
        const auto runs = recorder.Runs();
        ASSERT_EQ(runs.size(), c.runs) << c.strength << " " << c.rounds;
        EXPECT_EQ(runs.front().params->p[0][0], c.firstStrength);
        EXPECT_LE(runs.front().params->p[2][0], 1.0f);
        EXPECT_GE(runs.front().params->p[2][0], 0.0f);
    }
}

TEST_F(Process, UltraDeNoiseEndsWithTheHighDefinitionKernel)
{
    KernelRecorder recorder({kDeNoiseUHD, kDeNoiseHD});
    CPostProcessing preset;
    preset.m_vecOperators = {denoise(kDeNoiseUHD, 0.9f, 1.5f, 0.0f)};
    Run(preset, false);
    ASSERT_EQ(recorder.Names(), (Names{kDeNoiseUHD, kDeNoiseHD}));
    const auto runs = recorder.Runs();
    expectRow(runs[0].params->p[3], {0.0f, 100.0f}, "first blend");
    EXPECT_NEAR(runs[0].span, 0.75f, 1e-6);
    expectRow(runs[1].params->p[0], {0.9f * 0.33333f}, "second strength");
    expectRow(runs[1].params->p[1], {1.0f}, "second detail clamped: 1 x 0.8 + 0.2");
    EXPECT_NEAR(runs[1].start, 0.75f, 1e-6);
}

TEST_F(Process, OriginalBlendReadsTheInputPicture)
{
    KernelRecorder recorder({kVibrance, kOriginalBlend}, {kVibrance});
    CPostProcessing preset;
    SOperator blend = makeOperator(kOriginalBlend, {SParameter::eSLIDER, SParameter::eCOMBO, SParameter::eGEO});
    preset.m_vecOperators = {makeOperator(kVibrance, {SParameter::eSLIDER, SParameter::eGEO}), blend};
    const uint64_t input = checksum(CPostProcessing::GetBuffer(), size_t(512) * 256 * 6);
    Run(preset, false);
    ASSERT_EQ(recorder.Names(), (Names{kVibrance, kOriginalBlend}));
    const SRecordedRun& run = recorder.Runs()[1];
    EXPECT_NE(run.source, CPostProcessing::GetBuffer());
    EXPECT_EQ(run.destination, CPostProcessing::GetBuffer());
    EXPECT_EQ(run.sourceSum, input); // the picture before the darkening filter
}

TEST_F(Process, MaskLimitsTheFiltersAfterItAndIsGoneAfterTheRun)
{
    KernelRecorder recorder({kVibrance, kTemperature}, {kVibrance, kTemperature});
    const int force = VX_UI_GetCalcForceMode();
    VX_UI_SetCalcForceMode(0);

    SOperator mask = makeOperator(kMaskLuminance, {SParameter::eSLIDER, SParameter::eSLIDER, SParameter::eGEO});
    mask.vecParameters[0].pfValues[0] = 0.8f;
    mask.vecParameters[1].pfValues[0] = 0.5f;
    CPostProcessing preset;
    preset.m_vecOperators = {mask, makeOperator(kVibrance, {SParameter::eGEO}),
                             makeOperator(kTemperature, {SParameter::eSLIDER, SParameter::eGEO})};
    preset.m_vecOperators[2].vecParameters[0].pfValues[0] = 0.9f;
    const std::vector<uint16_t> before(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 512 * 256 * 3);
    Run(preset, false);

    ASSERT_EQ(recorder.Names(), (Names{kVibrance, kTemperature}));
    for (const auto& run : recorder.Runs())
        EXPECT_EQ(run.forceMode, 1) << "after a mask the stack runs on the CPU";
    EXPECT_EQ(VX_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(VX_FXMaskBufferGetImage(), nullptr);

    // Each filter halves the picture; the mask keeps some pixels from it and lets others through.
    const unsigned short* after = CPostProcessing::GetBuffer();
    size_t kept = 0, quartered = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] < 400)
            continue;
        kept += after[i] == before[i];
        quartered += after[i] <= before[i] / 4 + 1;
        ASSERT_LE(after[i], before[i]);
    }
    EXPECT_LT(quartered, before.size() / 2) << "the mask limits the filters";
    EXPECT_GT(kept + quartered, 0u);
    VX_UI_SetCalcForceMode(force);
}

TEST_F(Process, RealOperatorsOverTheMergedPictureAtBothSizes)
{
    CPostProcessing preset;
    SOperator contrast = makeOperator(kLocalContrast, {0, 0, 2, 5, 6});
    contrast.vecParameters[0].pfValues[0] = 0.3f;
    contrast.vecParameters[1].pfValues[0] = 0.7f;
    const float curve[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    std::memcpy(contrast.vecParameters[2].pfValues, curve, sizeof(curve));
    contrast.vecParameters[3].pfValues[1] = 100.0f;
    SOperator vibrance = makeOperator(kVibrance, {0, 0, 5, 6});
    vibrance.vecParameters[0].pfValues[0] = 0.8f;
    vibrance.vecParameters[2].pfValues[1] = 100.0f;
    vibrance.iprecalcSmooth = 1;
    vibrance.bCalcBW = true;
    ASSERT_EQ(VX_UI_GetKernelDriver(kNoDriver), nullptr);
    preset.m_vecOperators = {contrast, vibrance, makeOperator(kNoDriver, {0})};

    for (bool preview : {true, false}) {
        unsigned short* buffer = preview ? CPostProcessing::_s_pusPreviewBuffer : CPostProcessing::GetBuffer();
        const QSize size = preview ? CPostProcessing::_s_PreviewSize : CPostProcessing::GetBufferSize();
        const size_t values = size_t(size.width()) * size_t(size.height()) * 3;
        const uint64_t before = checksum(buffer, values * 2);
        Run(preset, preview);
        EXPECT_NE(checksum(buffer, values * 2), before) << preview;
        EXPECT_NE(m_log.find(kNoDriver), std::string::npos);
        EXPECT_EQ(VX_UI_GetIsCalculatingMode(), 0);
        EXPECT_EQ(VX_UI_GetPOIAllowMode(), 0);
    }
}

} // namespace

namespace
{

// Where the neighbours of an operator run decides whether the picture must
// come from or go back to main memory: inactive operators and operators that
// run nothing are passed over.
TEST_F(Process, NeighbourKernelPlacementSkipsInactiveAndIdleOperators)
{
    constexpr const char* kDevice = "VX_calcPixelColorContrast"; // never forced onto the CPU
    ASSERT_EQ(VX_UI_checkKernelForcesCPU(kDevice), 0);
    ASSERT_EQ(VX_UI_checkKernelForcesCPU(kVibrance), 1);

    SOperator idle = makeOperator(kDevice, {0, 0, 2, 5, 6});
    idle.vecParameters[1].pfValues[0] = 0.25f; // a contrast that changes nothing
    SOperator inactive = makeOperator(kVibrance, {0, 6});
    inactive.bActive = false;

    CPostProcessing preset;
    preset.m_vecOperators = {makeOperator(kVibrance, {0, 6}), inactive, idle, makeOperator(kDevice, {0, 0, 2, 5, 6})};
    EXPECT_FALSE(preset.IsMainKernelNeeded(idle));
    EXPECT_TRUE(preset.IsMainKernelNeeded(preset.m_vecOperators[0]));
    EXPECT_FALSE(preset.IsNextKernelCPU(0)); // the last operator decides
    EXPECT_TRUE(preset.IsNextKernelCPU(3));  // nothing follows
    EXPECT_TRUE(preset.IsLastKernelCPU(3));  // the first operator decides
    EXPECT_TRUE(preset.IsLastKernelCPU(0));  // nothing before

    // An idle operator still counts with its pre-pass or its black and white point.
    preset.m_vecOperators[2].bCalcBW = true;
    EXPECT_EQ(preset.IsNextKernelCPU(0), VX_UI_checkKernelForcesCPU("VX_calcPixelbwpoint") == 1);
    EXPECT_EQ(preset.IsLastKernelCPU(3), VX_UI_checkKernelForcesCPU("VX_calcPixelbwpoint") == 1);
    preset.m_vecOperators[2].bCalcBW = false;
    preset.m_vecOperators[2].iprecalcSmooth = 1;
    EXPECT_EQ(preset.IsNextKernelCPU(0), VX_UI_checkKernelForcesCPU(kLocalContrast) == 1);
    preset.m_vecOperators[0] = makeOperator(kDevice, {0, 0, 2, 5, 6});
    preset.m_vecOperators[2].iprecalcSmooth = 0;
    EXPECT_FALSE(preset.IsLastKernelCPU(3));
}

} // namespace

namespace
{

// A mask operator whose mask lets half of every filter through.
int halfMask(unsigned w, unsigned h, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params*)
{
    if (unsigned short* mask = VX_FXMaskBufferGetMask())
        std::fill(mask, mask + size_t(w) * h, uint16_t(32768));
    return 0;
}

TEST_F(Process, EachMaskedFilterBlendsAgainstThePictureJustBeforeIt)
{
    KernelRecorder recorder({kVibrance, kTemperature}, {kVibrance, kTemperature});
    const VX_KernelDriver saved = VX_UI_RegisterKernelDriver(kMaskLuminance, halfMask);
    CPostProcessing preset;
    preset.m_vecOperators = {makeOperator(kMaskLuminance, {0, 0, 6}), makeOperator(kVibrance, {6}),
                             makeOperator(kTemperature, {0, 6})};
    preset.m_vecOperators[2].vecParameters[0].pfValues[0] = 0.9f;
    const std::vector<uint16_t> before(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 512 * 256 * 3);
    Run(preset, false);
    VX_UI_RegisterKernelDriver(kMaskLuminance, saved);

    // Each filter halves; half of that comes through: 3/4 after the first, 3/4 of that after the second.
    const unsigned short* after = CPostProcessing::GetBuffer();
    for (size_t i = 0; i < before.size(); ++i)
        ASSERT_NEAR(double(after[i]), double(before[i]) * 0.5625, 3.0) << i;
}

} // namespace

namespace
{

// An operator during which the user asks to cancel.
int cancelDuring(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params*)
{
    VX_UI_SetIsCalculatingCancelRequest(1);
    return 0;
}

TEST_F(Process, CancelRequestIsConsumedAtTheEndOfAFullSizeRun)
{
    KernelRecorder recorder({kTemperature});
    const VX_KernelDriver saved = VX_UI_RegisterKernelDriver(kVibrance, cancelDuring);
    QObject receiver;
    int consumed = 0;
    QObject::connect(CPostProcessingNotifier::Instance(), &CPostProcessingNotifier::cancelRequestConsumed, &receiver,
                     [&] { ++consumed; });
    CPostProcessing preset;
    preset.m_vecOperators = {makeOperator(kVibrance, {6}), makeOperator(kTemperature, {0, 6})};
    preset.m_vecOperators[1].vecParameters[0].pfValues[0] = 0.9f;
    VX_UI_SetIsCalculatingCancelRequest(1); // a request left from before is cleared at the start
    Run(preset, false);
    VX_UI_RegisterKernelDriver(kVibrance, saved);

    EXPECT_TRUE(recorder.Runs().empty()) << "after the request the engine runs nothing more";
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(VX_UI_GetIsCalculatingCancelRequest(), 0);
    EXPECT_EQ(VX_UI_GetIsCalculatingMode(), 0);
}

// An operator that grows the engine's scratch to the picture's size, as many
// do, and a local contrast that notes how much scratch it finds.
int growScratch(unsigned width, unsigned height, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params*)
{
    return VX_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6) ? 0 : 1;
}
uint64_t s_scratchAtLocalContrast = 0;
int noteScratch(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned, VX_Params*)
{
    s_scratchAtLocalContrast = VX_buffer_size;
    return 0;
}

// Local contrast makes full-size pictures of its own, and after a full-size
// run come the display, the save and the next merge: none of them finds the
// scratch an operator grew still held.
TEST_F(Process, FullSizeRunHoldsNoScratchAtLocalContrastNorAfterIt)
{
    const VX_KernelDriver vibrance = VX_UI_RegisterKernelDriver(kVibrance, growScratch);
    const VX_KernelDriver contrast = VX_UI_RegisterKernelDriver(kLocalContrast, noteScratch);
    CPostProcessing preset;
    SOperator second = makeOperator(kVibrance, {0, 6});
    second.iprecalcSmooth = 1; // the local-contrast pre-pass
    preset.m_vecOperators = {makeOperator(kVibrance, {0, 6}), second};
    s_scratchAtLocalContrast = ~uint64_t(0);
    Run(preset, false);
    VX_UI_RegisterKernelDriver(kVibrance, vibrance);
    VX_UI_RegisterKernelDriver(kLocalContrast, contrast);
    EXPECT_EQ(s_scratchAtLocalContrast, 0u);
    EXPECT_EQ(VX_buffer, nullptr);
    EXPECT_EQ(VX_buffer_size, 0u);
}

TEST_F(Process, OperatorsGetTheDepthMapOfTheirSeries)
{
    KernelRecorder recorder({kVibrance});
    CExposureSeries series;
    series.m_iDepthMapWidth = 4;
    series.m_iDepthMapHeight = 2;
    series.m_pDepthMap = static_cast<unsigned short*>(std::calloc(4 * 2 * 3, sizeof(unsigned short)));
    CPostProcessing preset;
    preset.SetAccordingExposureSeries(&series);
    preset.m_vecOperators = {makeOperator(kVibrance, {6})};
    Run(preset, true);
    ASSERT_EQ(recorder.Runs().size(), 1u);
    const VX_Params& p = *recorder.Runs()[0].params;
    EXPECT_EQ(p.depthmapwidth, 4);
    EXPECT_EQ(p.depthmapheight, 2);
    EXPECT_EQ(p.depthmap, vx_uint64(reinterpret_cast<uintptr_t>(series.m_pDepthMap)));
}

} // namespace

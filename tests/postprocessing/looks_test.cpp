// The look passes: colour-tone modes and tone colours, the document chain
// with its nine progress reports, and the seven emotion axes.
#include "postprocessing_fixture.h"

#include "VX_settings.h"

#include <cmath>
#include <limits>

namespace
{

using Names = std::vector<std::string>;

constexpr const char* kSepia = "VX_calcPixelSepia";
constexpr const char* kWeighedBW = "VX_calcPixelWeighedBW";

// The recorder's filter for the document chain. VX_calcPixelLocalContrast stands here once
// although the full chain runs it three times; the list says what to watch, not how often or in
// what order.
const Names kDocumentKernels = {
    "VX_calcPixelHorizon",       "VX_calcPixelPerspective",       "VX_calcPixelDeNoiseLumHD",
    "VX_calcPixelLocalContrast", "VX_calcPixelLocalWhitebalance", "VX_calcPixelErode",
    "VX_calcPixelDilate",        "VX_calcPixelGradationLagrange", "VX_calcPixelHDLumSharpen"};
// The emotion filter works the same way. The weighed grey is part of it because it closes the
// kernel list of each emotion case below.
const Names kEmotionKernels = {
    "VX_calcPixelColorPalette",      "VX_calcPixelColorTemperature",  "VX_calcPixelLocalContrast",
    "VX_calcPixelSoftRGBContrast",   "VX_calcPixelCenterLight",       "VX_calcPixelBleachBypass",
    "VX_calcPixelColorBalance",      "VX_calcPixelGradationLagrange", "VX_calcPixelColorIntensity",
    "VX_calcPixelHistogramEqualize", "VX_calcPixelBasicTools",        "VX_calcPixelImageBloom",
    "VX_calcPixelImageSmooth",       "VX_calcPixelSoftContrast",      "VX_calcPixelFocus",
    "VX_calcPixelVignette",          "VX_calcPixelColorMix",          kWeighedBW};

class Looks : public PostProcessingTest
{
protected:
    static constexpr int kW = 20, kH = 12;
    void SetUp() override
    {
        PostProcessingTest::SetUp();
        m_picture = pattern(kW, kH);
    }
    // Runs the document chain once with up to ten factors. A short list is filled up with 0.0,
    // which is not neutral for the factors that rest at 0.5, so the tests pass all ten. The
    // recorder dies on return while the callers still read params, so a recorded run must keep its
    // parameter block alive by itself.
    std::vector<SRecordedRun> Documents(std::vector<float> f, bool preview = false)
    {
        f.resize(10);
        KernelRecorder recorder(kDocumentKernels);
        testing::internal::CaptureStdout();
        CPostProcessing().ProcessDocuments(kW, kH, preview, m_picture.data(), QSize(kW, kH), f[0], f[1], f[2], f[3],
                                           f[4], f[5], f[6], f[7], f[8], f[9]);
        m_log = testing::internal::GetCapturedStdout();
        return recorder.Runs();
    }
    // Unlike Documents, missing axes are filled with 0.5, their neutral middle. Emotion({0.7f})
    // therefore moves the first axis alone, and Emotion({}) is fully neutral.
    std::vector<SRecordedRun> Emotion(std::vector<float> e, bool preview = false)
    {
        e.resize(7, 0.5f);
        KernelRecorder recorder(kEmotionKernels);
        testing::internal::CaptureStdout();
        CPostProcessing().ProcessEmotion(kW, kH, preview, m_picture.data(), QSize(kW, kH), e[0], e[1], e[2], e[3], e[4],
                                         e[5], e[6]);
        m_log = testing::internal::GetCapturedStdout();
        return recorder.Runs();
    }
    std::vector<uint16_t> m_picture;
    // Console output of the latest Documents or Emotion call. Each call replaces it, so a test has
    // to look at it before calling again.
    std::string m_log;
};

// Checks the colour pair made from a hue, and then the scaling of a colour by saturation, without
// a picture or the fixture.
TEST(ColorTonesColors, HueCircleAndSaturation)
{
    struct SCase {
        float hue;
        float first[3], second[3];
    };
    // In each case the two colours add up to 1.1 per channel, so the second is the complement of
    // the first. Hue 1/12 is 30 degrees, which puts green halfway between 0.1 and 1.0, at 0.55.
    // Hue 1.0 wraps round to the same pair as hue 0.
    const SCase cases[] = {
        {0.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
        {1.0f / 12.0f, {1.0f, 0.55f, 0.1f}, {0.1f, 0.55f, 1.0f}},
        {0.75f, {0.55f, 0.1f, 1.0f}, {0.55f, 1.0f, 0.1f}},
        {1.0f, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
    };
    for (const SCase& t : cases) {
        float c[6];
        CPostProcessing::GetColorTonesColors(t.hue, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(c[i], t.first[i], 1e-5f) << t.hue;
            EXPECT_NEAR(c[3 + i], t.second[i], 1e-5f) << t.hue;
        }
    }
    // All six outputs may be null. There is no value to compare; the call only has to return.
    CPostProcessing::GetColorTonesColors(0.3f, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    float r, g, b;
    CPostProcessing::SaturateColorTones(1.0f, 0.25f, 0.0f, 0.99f, &r, &g, &b);
    // At saturation 0.99 the colour comes out divided by its length: sqrt(1.0625) is about 1.0308,
    // so red becomes 0.970 and green 0.243.
    EXPECT_NEAR(r, 1.0f / std::sqrt(1.0f + 0.0625f), 1e-6f);
    EXPECT_NEAR(g, 0.25f / std::sqrt(1.0f + 0.0625f), 1e-6f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    // Black has length zero, and dividing by it would give NaN. The sum of the three channels must
    // be 0 instead.
    CPostProcessing::SaturateColorTones(0.0f, 0.0f, 0.0f, 0.5f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r + g + b, 0.0f);
}

// Follows a tone mode down to its sepia runs: how many there are, in which order, with which
// weight curve and which of the two tone colours.
TEST_F(Looks, ColorToneModesRunTheirSepiaSteps)
{
    SPostProcessingWindowState state;
    // The hue reaches the pass through the window state, not as an argument. It has to equal the
    // 0.1 used for the expected colours below.
    state.m_fColorTonesHue = 0.1f;
    useWindowState(state);
    float c[6], T1[3], T2[3];
    CPostProcessing::GetColorTonesColors(0.1f, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5]);
    // T1 comes from the first colour of the pair and T2 from the second. The saturation of 0.6
    // must match the last argument of ProcessColorTones in the loop.
    CPostProcessing::SaturateColorTones(c[0], c[1], c[2], 0.6f, &T1[0], &T1[1], &T1[2]);
    CPostProcessing::SaturateColorTones(c[3], c[4], c[5], 0.6f, &T2[0], &T2[1], &T2[2]);

    struct SCase {
        int mode;
        float amount;
        // One entry per expected kernel run: the six curve points and the tone colour. The pointer
        // refers to T1 or T2, which live as long as the test.
        std::vector<std::pair<std::vector<float>, const float*>> steps;
    };
    const float A = 0.8f;
    // Modes 0, 9 and -3 run nothing. The amount scales each curve point, so with A = 0.8 the
    // second point of mode 2 is 0.9 * 0.8 = 0.72. Modes 5 and 8 lay down T2 first and T1 over it,
    // and that order is checked. Mode 1 with amount 0 still runs its kernel, with a curve of
    // zeros.
    const SCase cases[] = {
        {0, A, {}},
        {9, A, {}},
        {-3, A, {}},
        {2, A, {{{A, 0.9f * A, 0.7f * A, 0.3f * A, 0.1f * A, 0.0f}, T1}}},
        {5,
         A,
         {{{A, 0.9f * A, 0.7f * A, 0.3f * A, 0.1f * A, 0.0f}, T2},
          {{0.0f, 0.35f * A, 0.6f * A, 0.75f * A, 0.9f * A, A}, T1}}},
        {8,
         A,
         {{{A, 0.8f * A, 0.1f * A, 0.1f * A, 0.8f * A, A}, T2},
          {{0.0f, 0.14f * A, 0.85f * A, 0.85f * A, 0.14f * A, 0.0f}, T1}}},
        {1, 0.0f, {{{0, 0, 0, 0, 0, 0}, T1}}},
    };
    for (const SCase& t : cases) {
        SCOPED_TRACE("mode " + std::to_string(t.mode));
        // A new recorder for each case, so that the run count below belongs to this mode alone.
        KernelRecorder recorder({kSepia});
        CPostProcessing().ProcessColorTones(kW, kH, false, m_picture.data(), QSize(kW, kH), t.mode, t.amount, 0.6f);
        const auto runs = recorder.Runs();
        // The counts must agree before the loop, which uses one index for both the runs and the
        // expected steps.
        ASSERT_EQ(runs.size(), t.steps.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            const VX_Params& p = *runs[i].params;
            const auto& y = t.steps[i].first;
            expectCurve(p.p[0], {y[0], y[1], y[2], y[3], y[4], y[5]}, "weight");
            EXPECT_FLOAT_EQ(p.p[1][0], 0.0f);
            // The tone colour sits in values 2 to 4 of row 1, behind the value checked above.
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(p.p[1][2 + k], t.steps[i].second[k], 1e-6f);
            EXPECT_FLOAT_EQ(p.p[2][0], 0.0f);
            // Row 2 is the layer row with full opacity. The strength of the tone lies in the
            // weight curve, which already contains the amount.
            EXPECT_FLOAT_EQ(p.p[2][1], 100.0f);
            EXPECT_EQ(runs[i].category, -1);
        }
    }
}

// Pins down which factors mean "do nothing": 0.5 for the first four and the eighth, 0 for the
// others.
TEST_F(Looks, NeutralDocumentRunsNoKernelButReportsNineTimes)
{
    ProgressRecorder progress;
    const auto runs = Documents({0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(runs.empty());
    // The fractions climb in eighths from 0 to 1, the fourth being 3 / 8 = 0.375. Skipped steps
    // report too, so the bar reaches its end even when no kernel runs.
    EXPECT_EQ(progress.Fractions(21),
              (std::vector<float>{0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f}));
    EXPECT_NE(m_log.find("Documents --------------------------------------------------------\n"), std::string::npos);
    // The same neutral factors as a preview: the banner line must be gone and nothing else
    // printed.
    Documents({0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f}, true);
    EXPECT_TRUE(m_log.empty());
}

// Moves single factors away from neutral to find the kernel each one starts, then runs a long
// chain to check order, rows and progress categories.
TEST_F(Looks, DocumentStepsTakeTheirRowsAndProgress)
{
    struct SCase {
        const char* what;
        std::vector<float> f;
        Names kernels;
    };
    const std::vector<float> n = {0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f};
    // Copies the neutral list and changes one factor, so whatever kernel runs must come from that
    // factor.
    auto with = [&n](int i, float v) {
        std::vector<float> f = n;
        f[size_t(i)] = v;
        return f;
    };
    {
        // Factor 7 picks the kernel by its side of 0.5: above erodes, below dilates. The distance
        // sets the layer opacity, and 0.25 away from the middle gives 50 in both directions.
        const auto runs = Documents(with(7, 0.75f));
        ASSERT_EQ(namesOf(runs), Names{"VX_calcPixelErode"});
        EXPECT_FLOAT_EQ(runs[0].params->p[0][0], 0.112f);
        expectCurve(runs[0].params->p[2], {1, 1, 1, 1, 1, 1}, "erode");
        EXPECT_FLOAT_EQ(runs[0].params->p[3][1], 50.0f);
    }
    {
        const auto runs = Documents(with(7, 0.25f));
        ASSERT_EQ(namesOf(runs), Names{"VX_calcPixelDilate"});
        EXPECT_FLOAT_EQ(runs[0].params->p[3][1], 50.0f);
    }
    {
        const auto runs = Documents(with(3, 0.6f));
        ASSERT_EQ(namesOf(runs), Names{"VX_calcPixelPerspective"});
        const VX_Params& p = *runs[0].params;
        EXPECT_FLOAT_EQ(p.p[0][0], 0.5f);
        EXPECT_FLOAT_EQ(p.p[1][0], 0.5f);
        // The row holds the distance from neutral, 0.6 - 0.5 = 0.1, and not the factor itself. The
        // difference is rounded, hence the tolerance.
        EXPECT_NEAR(p.p[2][0], 0.1f, 1e-6f);
        EXPECT_FLOAT_EQ(p.p[3][0], 0.5f);
        EXPECT_FLOAT_EQ(p.p[3][1], 0.5f);
        EXPECT_FLOAT_EQ(p.p[4][1], 100.0f);
        EXPECT_EQ(runs[0].category, 21);
        // As the one active kernel it covers the full width of its progress category.
        EXPECT_FLOAT_EQ(runs[0].span, 1.0f);
    }
    {
        // Every step: rotation, softening (three kernels), whitening, contrast, detail and sharpening.
        std::vector<float> f = {0.6f, 0.5f, 0.5f, 0.5f, 0.4f, 0.3f, 0.5f, 0.5f, 0.6f, 0.7f};
        // Factors 1 to 3 and 7 stay at 0.5, so the perspective, erode and dilate kernels must be
        // missing from the list.
        const auto runs = Documents(f);
        ASSERT_EQ(namesOf(runs),
                  (Names{"VX_calcPixelHorizon", "VX_calcPixelDeNoiseLumHD", "VX_calcPixelLocalContrast",
                         "VX_calcPixelLocalContrast", "VX_calcPixelLocalWhitebalance", "VX_calcPixelGradationLagrange",
                         "VX_calcPixelLocalContrast", "VX_calcPixelHDLumSharpen"}));
        // The horizon and the first softening kernel report under the document category 21, and
        // the sharpening under 12. The five kernels between them carry -1 and report nothing
        // themselves.
        const int categories[] = {21, 21, -1, -1, -1, -1, -1, 12};
        for (size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i].category, categories[i]) << runs[i].name;
        EXPECT_FLOAT_EQ(runs[0].params->p[0][0], 0.6f);
        EXPECT_FLOAT_EQ(runs[0].params->p[2][0], 0.5f);
        // The first softening kernel gets 0.32, four fifths of factor 4 (0.4), while the third
        // gets the 0.4 unchanged in its row 0.
        EXPECT_NEAR(runs[1].params->p[0][0], 0.32f, 1e-6f);
        EXPECT_FLOAT_EQ(runs[1].params->p[1][0], 0.334f);
        EXPECT_FLOAT_EQ(runs[2].params->p[0][0], 0.15f);
        EXPECT_FLOAT_EQ(runs[3].params->p[0][0], 0.4f);
        EXPECT_NEAR(runs[3].params->p[1][0], 0.15f, 1e-6f);
        // Factor 5, the whitening, arrives unscaled.
        EXPECT_FLOAT_EQ(runs[4].params->p[1][0], 0.3f);
        EXPECT_FLOAT_EQ(runs[4].params->p[2][1], 100.0f);
        const float B = 0.1f;
        // With B = 0.1 the curve is 0, 0.11, 0.3, 0.7, 0.89, 1: an S shape that darkens below the
        // middle, brightens above it and leaves black and white where they were.
        expectCurve(runs[5].params->p[0], {0.0f, 0.2f - 0.9f * B, 0.4f - B, 0.6f + B, 0.8f + 0.9f * B, 1.0f},
                    "contrast");
        // Factor 8 at 0.6 gives 0.25 + 0.45 = 0.7.
        EXPECT_NEAR(runs[6].params->p[1][0], 0.25f + 0.75f * 0.6f, 1e-6f);
        expectCurve(runs[6].params->p[2], {0, 1, 1, 1, 1, 0}, "detail");
        EXPECT_FLOAT_EQ(runs[6].params->p[3][0], 6.0f);
        EXPECT_FLOAT_EQ(runs[7].params->p[0][0], 0.7f);
        EXPECT_FLOAT_EQ(runs[7].params->p[3][0], 6.0f);
        // Rows are zeroed once per pass; each kernel empties the geometry row after its layer row.
        const int geometry[] = {4, 4, 4, 4, 3, 2, 4, 4};
        // The geometry row depends on the kernel's layout. The local white balance has its layer
        // row at 2, as the 100 checked above shows, so its geometry row is 3. A value left there
        // by an earlier kernel with a longer layout would fail here.
        for (size_t i = 0; i < runs.size(); ++i)
            for (int j = 0; j < VX_MAX_PARAMETERSETS; ++j)
                ASSERT_EQ(runs[i].params->p[geometry[i]][j], 0.0f) << runs[i].name << " value " << j;
    }
}

// The weighed grey runs even when all seven axes rest at 0.5, so the neutral result is one kernel
// rather than none.
TEST_F(Looks, NeutralEmotionRunsOnlyTheWeighedGrey)
{
    ProgressRecorder progress;
    const auto runs = Emotion({});
    ASSERT_EQ(namesOf(runs), Names{kWeighedBW});
    // Amount 0 at full layer opacity: the grey kernel runs with nothing to add.
    EXPECT_FLOAT_EQ(runs[0].params->p[0][0], 0.0f);
    EXPECT_FLOAT_EQ(runs[0].params->p[1][1], 100.0f);
    EXPECT_EQ(runs[0].category, -1);
    const auto f = progress.Fractions(20);
    // Six reports a sixth apart and a second 1.0 to close, seven in all. Unlike the document
    // chain, the first report is 1/6 and not 0.
    const std::vector<float> expected = {1.0f / 6.0f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 5.0f / 6.0f, 1.0f, 1.0f};
    ASSERT_EQ(f.size(), expected.size());
    for (size_t i = 0; i < f.size(); ++i)
        EXPECT_NEAR(f[i], expected[i], 1e-6f);
    EXPECT_NE(m_log.find("Emotions --------------------------------------------------------\n"), std::string::npos);
    // Animation mode drops the banner. The axes are neutral again, so the mode is all that differs
    // from the call above.
    VX_UI_SetAnimMode(1);
    Emotion({});
    EXPECT_TRUE(m_log.empty());
}

// Moves one axis at a time to either side of 0.5. Most expected values follow from the distance to
// the middle, scaled so that the end of the axis is 1.
TEST_F(Looks, EmotionAxesPullTheirKernels)
{
    {
        const auto runs = Emotion({0.7f});
        ASSERT_EQ(namesOf(runs), (Names{"VX_calcPixelColorPalette", "VX_calcPixelColorTemperature", kWeighedBW}));
        // Axis 1 at 0.7 has strength 2 * 0.7 - 1 = 0.4, which scales the eight shifts. Row 0
        // becomes 0.5 + 0.4 * 0.2 = 0.58 and row 5 becomes 0.5 - 0.4 * 0.3 = 0.38.
        const float shift[8] = {0.2f, 0.3f, 0.13f, -0.09f, -0.23f, -0.3f, -0.27f, -0.16f};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(runs[0].params->p[i][0], 0.5f + 0.4f * shift[i], 1e-6f);
        EXPECT_FLOAT_EQ(runs[0].params->p[8][1], 100.0f);
        // The temperature uses the plain distance 0.7 - 0.5 = 0.2, which gives about 0.4205. The
        // case below mirrors it to about 0.2873.
        EXPECT_NEAR(runs[1].params->p[0][0], 0.35385185f + 0.333f * 0.2f, 1e-6f);
        expectCurve(runs[1].params->p[1], {1, 1, 1, 1, 1, 1}, "temperature");
    }
    {
        const auto runs = Emotion({0.3f});
        // Below the middle the palette kernel stays away, and the temperature takes the first
        // place.
        ASSERT_EQ(namesOf(runs), (Names{"VX_calcPixelColorTemperature", kWeighedBW}));
        EXPECT_NEAR(runs[0].params->p[0][0], 0.35385185f - 0.333f * 0.2f, 1e-6f);
    }
    {
        // Axis 6 blends by layer opacity: 100u below, 100v above.
        const auto below = Emotion({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.2f});
        ASSERT_EQ(namesOf(below), (Names{"VX_calcPixelImageSmooth", "VX_calcPixelSoftContrast",
                                         "VX_calcPixelCenterLight", kWeighedBW}));
        // Here u = 1 - 2 * 0.2 = 0.6, so the opacity is 60. The centre light two lines down moves
        // by a tenth of u, which is 0.06.
        EXPECT_NEAR(below[0].params->p[3][1], 60.0f, 1e-4f);
        EXPECT_NEAR(below[2].params->p[0][0], 0.5f - 0.06f, 1e-6f);
        EXPECT_FLOAT_EQ(below[2].params->p[3][0], 0.5f);
        const auto above = Emotion({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.9f});
        ASSERT_EQ(namesOf(above),
                  (Names{"VX_calcPixelFocus", "VX_calcPixelVignette", "VX_calcPixelHistogramEqualize", kWeighedBW}));
        // Here v = 2 * 0.9 - 1 = 0.8, so the focus and the vignette both blend at 80. The
        // histogram row further down is half of v, 0.4.
        EXPECT_NEAR(above[0].params->p[3][1], 80.0f, 1e-4f);
        EXPECT_NEAR(above[1].params->p[5][1], 80.0f, 1e-4f);
        EXPECT_FLOAT_EQ(above[1].params->p[4][2], 1.0f);
        EXPECT_NEAR(above[2].params->p[0][0], 0.4f, 1e-6f);
    }
    {
        // Every other axis at both ends: the kernel lists in order.
        struct SCase {
            // Counted from 1, as in the comments; the loop subtracts 1 to index the list.
            int axis;
            float value;
            Names kernels;
        };
        // The two ends of an axis have kernel lists of their own and are not mirror images. Order
        // and repeats count: axis 7 at 0.9 expects the local contrast twice in a row.
        const SCase cases[] = {
            {2, 0.1f, {"VX_calcPixelLocalContrast", "VX_calcPixelSoftRGBContrast", "VX_calcPixelCenterLight"}},
            {2, 0.9f, {"VX_calcPixelLocalContrast", "VX_calcPixelBleachBypass"}},
            {3, 0.1f, {"VX_calcPixelLocalContrast", "VX_calcPixelColorBalance"}},
            {3, 0.9f, {"VX_calcPixelGradationLagrange", "VX_calcPixelLocalContrast", "VX_calcPixelColorBalance"}},
            {4, 0.1f, {"VX_calcPixelBleachBypass", "VX_calcPixelGradationLagrange"}},
            {4, 0.9f, {"VX_calcPixelColorIntensity", "VX_calcPixelHistogramEqualize", "VX_calcPixelSoftRGBContrast"}},
            {5,
             0.1f,
             {"VX_calcPixelLocalContrast", "VX_calcPixelBasicTools", "VX_calcPixelColorIntensity",
              "VX_calcPixelColorBalance"}},
            {5,
             0.9f,
             {"VX_calcPixelLocalContrast", "VX_calcPixelBasicTools", "VX_calcPixelColorBalance",
              "VX_calcPixelImageBloom"}},
            {7, 0.1f, {"VX_calcPixelColorMix", "VX_calcPixelCenterLight"}},
            {7,
             0.9f,
             {"VX_calcPixelSoftContrast", "VX_calcPixelLocalContrast", "VX_calcPixelLocalContrast",
              "VX_calcPixelColorTemperature"}},
        };
        for (const SCase& t : cases) {
            std::vector<float> e(7, 0.5f);
            e[size_t(t.axis - 1)] = t.value;
            const auto runs = Emotion(e);
            Names expected = t.kernels;
            // The grey kernel ends each list, so the table leaves it out and it is added here.
            expected.push_back(kWeighedBW);
            EXPECT_EQ(namesOf(runs), expected) << "axis " << t.axis << " at " << t.value;
            if (t.axis == 2 && t.value > 0.5f) {
                // The expected value is worked out in double and cut to float at the end. For 0.9
                // the strength is 0.8, giving about 0.24 here and 0.4 in the next row.
                EXPECT_FLOAT_EQ(runs[1].params->p[0][0], float(0.3 * (double(0.9f) * 2.0 - 1.0)));
                EXPECT_FLOAT_EQ(runs[1].params->p[1][0], float(0.5 * (double(0.9f) * 2.0 - 1.0)));
            }
            if (t.axis == 7 && t.value < 0.5f) {
                // The strength at 0.1 is 1 - 0.2 = 0.8, and nine tenths of it is 0.72. The two
                // values below are 8-bit colour levels brought to the range 0 to 1.
                EXPECT_NEAR(runs[0].params->p[0][0], 0.72f, 1e-6f);
                EXPECT_FLOAT_EQ(runs[0].params->p[1][2], 229.0f / 255.0f);
                EXPECT_FLOAT_EQ(runs[0].params->p[1][4], 108.0f / 255.0f);
            }
        }
    }
}

// NaN and values outside 0 to 1 must not reach the kernels as NaN or infinity. How many emotion
// kernels run is left open; their rows have to be finite.
TEST_F(Looks, BadLookValuesGiveDefinedRuns)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto runs = Emotion({nan, -3.0f, 7.0f, nan, nan, nan, nan});
    for (const SRecordedRun& r : runs)
        for (int row = 0; row < VX_MAX_PARAMETER; ++row)
            EXPECT_TRUE(std::isfinite(r.params->p[row][0]) && std::isfinite(r.params->p[row][1])) << r.name;
    runs = Documents({nan, nan, nan, nan, nan, nan, nan, nan, nan, nan});
    // Ten NaN factors start no kernel at all, so the chain ends up where the neutral list does.
    EXPECT_TRUE(runs.empty());
    KernelRecorder recorder({kSepia});
    CPostProcessing().ProcessColorTones(kW, kH, false, m_picture.data(), QSize(kW, kH), 5, nan, nan);
    // Mode 5 keeps its two sepia steps although amount and saturation are NaN. The tone colour in
    // row 1 still has to be a number.
    ASSERT_EQ(recorder.Runs().size(), 2u);
    EXPECT_TRUE(std::isfinite(recorder.Runs()[0].params->p[1][2]));
    // An empty picture runs no kernel and still reports.
    recorder.Clear();
    // Created after the earlier passes, so that their reports stay out of the count at the end.
    ProgressRecorder progress;
    CPostProcessing().ProcessColorTones(0, 0, false, nullptr, QSize(), 1, 0.5f, 0.5f);
    testing::internal::CaptureStdout();
    // Strong values on all axes with a null picture of size 0 x 0: the seven reports must still
    // arrive, as many as in the neutral run.
    CPostProcessing().ProcessEmotion(0, 0, true, nullptr, QSize(), 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(recorder.Runs().empty());
    EXPECT_EQ(progress.Fractions(20).size(), 7u);
}

} // namespace

// The optimisation assistant's passes: kernels, rows and progress for every
// optimizer type and switch combination, the picture-size factor, the
// gamma branch at e = 0.5, the panel write-back and batch mode.
#include "postprocessing_fixture.h"

#include "VX_settings.h"
#include "analysis/VX_optimizer.h"

#include <cmath>
#include <limits>

namespace
{

using Names = std::vector<std::string>;

constexpr const char* kAutoBW = "VX_calcPixelautomaticbwpoint";
constexpr const char* kBasic = "VX_calcPixelBasicTools";
constexpr const char* kDynamic = "VX_calcPixelDynamicLuminance";
constexpr const char* kLightShadow = "VX_calcPixelLightShadow";
constexpr const char* kLocal = "VX_calcPixelLocalContrast";
constexpr const char* kSoft = "VX_calcPixelSoftDetail";
constexpr const char* kVibrance = "VX_calcPixelColorVibrance";
constexpr const char* kTemperature = "VX_calcPixelColorTemperature";
constexpr const char* kSharpen = "VX_calcPixelMaskHDLumSharpen";
constexpr const char* kDeNoise = "VX_calcPixelDeNoiseLumHD";
constexpr const char* kClouds = "VX_calcPixelColorClouds";

// The recorder's filter for both passes. A kernel missing here would not show up in the recorded
// names, so a new optimizer kernel has to be added for the order checks to notice it.
const Names kAll = {kAutoBW,   kBasic,       kDynamic, kLightShadow, kLocal, kSoft,
                    kVibrance, kTemperature, kSharpen, kDeNoise,     kClouds};

class Optimizer : public PostProcessingTest
{
protected:
    static constexpr int kW = 48, kH = 32;
    void SetUp() override
    {
        PostProcessingTest::SetUp();
        m_picture = pattern(kW, kH);
        // All steps are switched on, with an opacity of 0.8 and a different correction for each
        // step. Swapped corrections would therefore show up as wrong rows.
        m_state.m_fOptimizerOpacity = 0.8f;
        const float corrections[eOPTIMIZE_STEPS] = {0.03f, 0.05f, 0.2f, 0.1f, 0.02f};
        for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
            m_state.m_abOptimizerSteps[i] = true;
            m_state.m_afOptimizerCorrections[i] = corrections[i];
        }
    }
    // w0 and h0 are the full picture size, while the pixels passed are the 48 x 32 test picture.
    // m_state is handed over on each call, so a test can change it between passes.
    void Pass2(unsigned w0 = kW, unsigned h0 = kH, bool preview = false)
    {
        useWindowState(m_state);
        testing::internal::CaptureStdout();
        CPostProcessing().ProcessOptimizerPass2(w0, h0, preview, m_picture.data(), QSize(kW, kH));
        m_log = testing::internal::GetCapturedStdout();
    }
    // The de-noise half of the assistant, run the same way. It replaces m_log too, so the log
    // holds the output of one pass at a time.
    void Pass1(bool preview = false)
    {
        useWindowState(m_state);
        testing::internal::CaptureStdout();
        CPostProcessing().ProcessOptimizerPass1(kW, kH, preview, m_picture.data(), QSize(kW, kH));
        m_log = testing::internal::GetCapturedStdout();
    }
    // Reads the same state the passes are given, so expected values follow when a test changes a
    // correction.
    float Correction(EOptimizerStep step) const { return m_state.m_afOptimizerCorrections[step]; }

    std::vector<uint16_t> m_picture;
    SPostProcessingWindowState m_state;
    std::string m_log;
};

// fmax and fmin return the other operand when one is NaN, so a NaN comes out as 0.
float clamp01(float x) { return std::fmin(std::fmax(x, 0.0f), 1.0f); }

// The measured optima of the test picture.
struct SOptima {
    float gamma, contrast, color, sharpen;
};
// Repeats the way from the measured picture values to the optima, calling the same
// VX_UI_CalcOptimize functions. The tests thereby check the mapping and the rows, not the
// measurement itself.
SOptima optima(const std::vector<uint16_t>& p, int w, int h)
{
    SOptima o;
    o.gamma = clamp01(1.0f - VX_UI_CalcOptimizeGammaValue(w, h, p.data()));
    const float u = clamp01(10.0f * VX_UI_CalcOptimizeContrastValue(w, h, p.data()));
    // The result runs from 0.5 at u = 0 down to 0 at u = 1. For u = 0.25 the root is 0.5, and 0.5
    // to the power 0.85 * 2.5 is about 0.229, so the optimum is about 0.115.
    o.contrast = 0.5f * std::pow(std::pow(1.0f - std::pow(u, 0.5f), 0.85f), 2.5f);
    // The limits of 0.01 and 0.99 keep the optimum between about 0.006 and 0.92, so it touches
    // neither end.
    o.color = 1.0f - std::pow(std::fmin(std::fmax(VX_UI_CalcOptimizeColorValue(w, h, p.data()), 0.01f), 0.99f), 0.55f);
    // A measured 0 gives full sharpening and 0.04 or more gives none. At 0.02 the base is 0.5 and
    // the optimum about 0.64.
    o.sharpen = std::pow(clamp01(VX_UI_CalcOptimizeSharpenValue(w, h, 3, p.data()) / -0.04f + 1.0f), 0.65f);
    return o;
}

// Rebuilds the expected kernel list for each type first, then walks through the recorded runs in
// the same order and checks their rows. The optima come from optima(), the corrections from the
// panel state.
TEST_F(Optimizer, EveryTypeRunsItsKernelsWithItsRowsAndProgress)
{
    // Per combo index: c, gamma exponent on e, LightShadow rows 2 and 3 as (a + b v), contrast kernels
    // (row 0 = p + q m, row 1 = f(r)), colour exponent and factor.
    struct SCase {
        // index is the position in the combo box and c the style it stands for. The two differ
        // from index 1 on in most rows, and everything below chooses by c.
        int index, c;
        float gammaExp;
        bool lightShadow;
        float ls2a, ls2b, ls3a, ls3b;
    };
    // The rows cover the twelve combo entries and two indexes outside the list. Both -1 and 99
    // fall back to style 0.
    const SCase cases[] = {
        {0, 0, 1.0f, false, 0, 0, 0, 0},
        {1, 10, 1.1f, false, 0, 0, 0, 0},
        {2, 11, 0.95f, false, 0, 0, 0, 0},
        {3, 3, 1.0f, false, 0, 0, 0, 0},
        {4, 2, 0.75f, true, 0.5f, -0.4f, 0.5f, -0.1f},
        {5, 1, 1.1f, false, 0, 0, 0, 0},
        {6, 4, 1.0f, true, 0.5f, 0.1f, 0.5f, -0.1f},
        {7, 5, 0.9f, false, 0, 0, 0, 0},
        {8, 8, 0.9f, false, 0, 0, 0, 0},
        {9, 6, 0.4f, true, 0.5f, 0.25f, 0.5f, 0.0f},
        {10, 7, 2.09f, true, 0.5f, 0.0f, 0.5f, -0.4f},
        {11, 9, 1.8f, true, 0.5f, 0.0f, 0.5f, -0.4f},
        {-1, 0, 1.0f, false, 0, 0, 0, 0},
        {99, 0, 1.0f, false, 0, 0, 0, 0},
    };
    const SOptima o = optima(m_picture, kW, kH);
    // Must equal the opacity set in SetUp. It scales curves in some kernels and the layer row in
    // others.
    const float k = 0.8f;
    // 48 * 32 pixels are 0.001536 megapixels, so m is only about 0.000085. It still moves 0.8 * m
    // + 0.2 to 0.200068, which the tolerance of 1e-6 can tell from 0.2.
    const float m = float(kW * kH) / 1e6f / 18.0f;
    for (const SCase& t : cases) {
        SCOPED_TRACE("type index " + std::to_string(t.index));
        EXPECT_EQ(CPostProcessing::OptimizerStyle(t.index), t.c);
        m_state.m_iOptimizerType = t.index;
        KernelRecorder recorder(kAll);
        Pass2();
        const auto runs = recorder.Runs();

        Names expected = {kAutoBW};
        const float v = clamp01(o.gamma + Correction(eOPTIMIZE_GAMMA));
        // For v = 0.5 the base is 0.5 to the power 1.07, about 0.476, so exponent 1.0 stays below
        // one half and takes the dynamic kernel. The exponent 0.4 of style 6 lifts the same value
        // to about 0.743, which takes the basic tools.
        const float e = std::pow(std::pow(0.4f * v + 0.3f, 1.07f), t.gammaExp);
        expected.push_back(e >= 0.5f ? kBasic : kDynamic);
        if (t.lightShadow)
            expected.push_back(kLightShadow);
        const float r = clamp01(o.contrast + Correction(eOPTIMIZE_CONTRAST));
        // One expected contrast kernel. curveA selects which of the two opacity curves is checked
        // further down.
        struct SContrast {
            const char* kernel;
            float row0, row1;
            bool curveA;
        };
        std::vector<SContrast> contrast;
        // Styles 2 and 4 run two kernels, local contrast before soft detail; style 1 has soft
        // detail alone. The default branch serves styles 0 and 8.
        switch (t.c) {
        case 1:
            contrast = {{kSoft, 0.5f, std::pow(r, 0.333f), false}};
            break;
        case 2:
            contrast = {{kLocal, 0.6f * m + 0.15f, r, true}, {kSoft, 0.5f, 0.25f * std::pow(r, 0.333f) + 0.5f, false}};
            break;
        case 3:
            contrast = {{kLocal, 0.1f * m + 0.1f, 0.25f * r, true}};
            break;
        case 4:
            contrast = {{kLocal, 0.8f * m + 0.2f, std::pow(r, 1.4f), true}, {kSoft, 0.5f, std::pow(r, 0.333f), false}};
            break;
        case 5:
            contrast = {{kLocal, 0.6f * m + 0.2f, 0.4f * std::pow(r, 1.5f), true}};
            break;
        case 6:
            contrast = {{kLocal, 0.2f * m + 0.1f, 0.4f * std::pow(r, 1.5f), true}};
            break;
        case 7:
            contrast = {{kLocal, 0.8f * m + 0.2f, 0.4f * std::pow(r, 1.5f), true}};
            break;
        case 9:
            contrast = {{kLocal, 0.8f * m + 0.2f, 0.4f * std::pow(r, 1.2f), true}};
            break;
        case 10:
            contrast = {{kLocal, 0.8f * m + 0.2f, std::pow(r, 1.1f), true}};
            break;
        case 11:
            contrast = {{kLocal, 0.8f * m + 0.2f, std::pow(r, 1.3f), true}};
            break;
        default:
            contrast = {{kLocal, 0.8f * m + 0.2f, std::pow(r, 1.4f), true}};
            break;
        }
        for (const SContrast& s : contrast)
            expected.push_back(s.kernel);
        expected.push_back(kVibrance);
        // Styles 10 and 11 add a temperature shift between vibrance and sharpening.
        if (t.c == 10 || t.c == 11)
            expected.push_back(kTemperature);
        expected.push_back(kSharpen);
        // Names and count must agree before the walk below, which steps through the runs with the
        // index i and does not test for the end.
        ASSERT_EQ(recorder.Names(), expected);

        // The black and white point: blend row {0, L}, no progress.
        size_t i = 0;
        EXPECT_FLOAT_EQ(runs[i].params->p[0][1], 100.0f * k);
        EXPECT_EQ(runs[i].category, -1);
        ++i;
        const VX_Params& g = *runs[i].params;
        // The two gamma kernels carry the opacity differently. The basic tools have it in their
        // curve with the layer row at 100, whereas the dynamic kernel has it in the layer row as
        // 80. Its strength row stretches the distance from one half: e = 0.476 becomes about
        // 0.453.
        if (e >= 0.5f) {
            EXPECT_NEAR(g.p[2][0], e, 1e-6f);
            expectCurve(g.p[3], {0.0f, 0.8f * k, k, k, 0.8f * k, 0.0f}, "gamma curve");
            EXPECT_FLOAT_EQ(g.p[4][1], 100.0f);
        } else {
            EXPECT_NEAR(g.p[0][0], (e - 0.5f) * 2.0f + 0.5f, 1e-6f);
            EXPECT_FLOAT_EQ(g.p[2][1], 100.0f * k);
        }
        EXPECT_EQ(runs[i].category, 13);
        EXPECT_FLOAT_EQ(runs[i].start, 0.0f);
        EXPECT_FLOAT_EQ(runs[i].span, 0.1f);
        ++i;
        if (t.lightShadow) {
            const VX_Params& l = *runs[i].params;
            EXPECT_FLOAT_EQ(l.p[0][0], 1.0f);
            EXPECT_FLOAT_EQ(l.p[1][0], 0.0f);
            // For combo index 4 and v = 0.5 this is 0.5 - 0.4 * 0.5 = 0.3, and the next row is 0.5
            // - 0.1 * 0.5 = 0.45.
            EXPECT_NEAR(l.p[2][0], t.ls2a + t.ls2b * v, 1e-6f);
            EXPECT_NEAR(l.p[3][0], t.ls3a + t.ls3b * v, 1e-6f);
            EXPECT_FLOAT_EQ(l.p[4][1], 100.0f * k);
            // The light and shadow kernel belongs to the gamma step, so it has the same span of
            // 0.1 and not a share of its own.
            EXPECT_FLOAT_EQ(runs[i].span, 0.1f);
            ++i;
        }
        for (const SContrast& s : contrast) {
            const VX_Params& c = *runs[i].params;
            EXPECT_NEAR(c.p[0][0], s.row0, 1e-6f) << s.kernel;
            EXPECT_NEAR(c.p[1][0], s.row1, 1e-6f) << s.kernel;
            // Curve A spares the darkest and brightest tones and belongs to the local contrast.
            // Curve B falls from k in the first point to 0 in the last and belongs to the soft
            // detail.
            if (s.curveA)
                expectCurve(c.p[2], {0.0f, 0.69f * k, 0.95f * k, 0.95f * k, 0.69f * k, 0.0f}, "curve A");
            else
                expectCurve(c.p[2], {k, 0.9f * k, 0.65f * k, 0.35f * k, 0.1f * k, 0.0f}, "curve B");
            EXPECT_EQ(runs[i].category, 13);
            // Both kernels of a two-kernel style are expected to have this same start and span;
            // the step's share is not divided between them.
            EXPECT_NEAR(runs[i].start, 0.1f, 1e-6f);
            EXPECT_NEAR(runs[i].span, 0.2f, 1e-6f);
            ++i;
        }
        // The corrected optimum is squeezed into 0.2 to 0.8 before the style's exponent applies.
        // With an optimum of 0.5 the value is 0.5; style 6 turns that into 0.5 to the power 2.5,
        // about 0.177, and then halves it to 0.088.
        float ce = 0.6f * clamp01(o.color + Correction(eOPTIMIZE_COLOR)) + 0.2f;
        const float colourExp[12] = {1.0f, 0.9f, 1.1f, 1.2f, 0.83f, 2.0f, 2.5f, 1.5f, 0.65f, 0.75f, 1.0f, 1.0f};
        ce = std::pow(ce, colourExp[t.c]);
        if (t.c == 6)
            ce *= 0.5f;
        EXPECT_NEAR(runs[i].params->p[0][0], ce, 1e-6f);
        expectCurve(runs[i].params->p[1], {k, k, k, k, k, k}, "vibrance curve");
        EXPECT_NEAR(runs[i].start, 0.3f, 1e-6f);
        EXPECT_NEAR(runs[i].span, 0.1f, 1e-6f);
        ++i;
        if (t.c == 10 || t.c == 11) {
            // The two styles pull the temperature in opposite directions from the same base, and
            // the amount follows the colour value. With ce = 0.5 style 10 gets about 0.254 and
            // style 11 about 0.554. Style 10 reports under category 13, style 11 reports nothing.
            EXPECT_NEAR(runs[i].params->p[0][0], t.c == 10 ? 0.35385185f - 0.2f * ce : 0.35385185f + 0.4f * ce, 1e-6f);
            EXPECT_EQ(runs[i].category, t.c == 10 ? 13 : -1);
            ++i;
        }
        const VX_Params& s = *runs[i].params;
        // Row 0 is the one sharpening strength that depends on the picture. Rows 1 to 6 hold the
        // same constants for each style.
        EXPECT_NEAR(s.p[0][0], clamp01(o.sharpen + Correction(eOPTIMIZE_SHARPEN)), 1e-6f);
        const float fixed[7] = {0.112f, 0.75f, 0.1f, 0.5f, 0.0f, 0.0f};
        for (int j = 1; j <= 6; ++j)
            EXPECT_FLOAT_EQ(s.p[j][0], fixed[j - 1]) << "sharpen row " << j;
        expectCurve(s.p[7], {k, k, k, k, k, k}, "sharpen curve");
        EXPECT_FLOAT_EQ(s.p[8][1], 100.0f);
        // Sharpening fills the rest of the bar: gamma takes 0.1, contrast 0.2, colour 0.1 and
        // sharpening 0.6, which add up to 1.
        EXPECT_NEAR(runs[i].start, 0.4f, 1e-6f);
        EXPECT_NEAR(runs[i].span, 0.6f, 1e-6f);
    }
}

// Steps that are switched off give up their share of the bar, and the remaining ones are scaled up
// to fill it.
TEST_F(Optimizer, SwitchedOnStepsShareTheProgressOfPassTwo)
{
    struct SCase {
        bool gamma, contrast, colour, sharpen;
        std::vector<std::pair<float, float>> progress; // start and span of each step's kernels with progress
    };
    // The shares are in the ratio 1 : 2 : 1 : 6 for gamma, contrast, colour and sharpening.
    // Contrast and sharpening alone give 2 / 8 = 0.25 and 6 / 8 = 0.75, gamma with colour gives
    // one half each, and a single step takes it all.
    const SCase cases[] = {
        {false, true, false, true, {{0.0f, 0.25f}, {0.25f, 0.75f}}},
        {true, false, true, false, {{0.0f, 0.5f}, {0.5f, 0.5f}}},
        {false, false, true, false, {{0.0f, 1.0f}}},
    };
    for (const SCase& t : cases) {
        m_state.m_abOptimizerSteps[eOPTIMIZE_GAMMA] = t.gamma;
        m_state.m_abOptimizerSteps[eOPTIMIZE_CONTRAST] = t.contrast;
        m_state.m_abOptimizerSteps[eOPTIMIZE_COLOR] = t.colour;
        m_state.m_abOptimizerSteps[eOPTIMIZE_SHARPEN] = t.sharpen;
        KernelRecorder recorder(kAll);
        ProgressRecorder progress;
        Pass2();
        std::vector<std::pair<float, float>> seen;
        // Category 13 is the progress of pass two. The black and white point carries -1 and has no
        // entry in the table, so it is filtered out.
        for (const SRecordedRun& r : recorder.Runs())
            if (r.category == 13)
                seen.emplace_back(r.start, r.span);
        ASSERT_EQ(seen.size(), t.progress.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].first, t.progress[i].first, 1e-6f);
            EXPECT_NEAR(seen[i].second, t.progress[i].second, 1e-6f);
        }
        // The pass itself reports once, at its end, however many steps were on.
        EXPECT_EQ(progress.Fractions(13), std::vector<float>{1.0f});
    }
}

// With all five steps off, both passes leave the picture untouched and write no optimum, but each
// still closes its progress category with 1.0.
TEST_F(Optimizer, AllSwitchesOffOnlyReportTheCategories)
{
    for (bool& on : m_state.m_abOptimizerSteps)
        on = false;
    // The checksum counts bytes, and each sample has two.
    const auto before = checksum(m_picture.data(), m_picture.size() * 2);
    KernelRecorder recorder(kAll);
    ProgressRecorder progress;
    OptimumRecorder optima;
    Pass1();
    Pass2();
    EXPECT_TRUE(recorder.Names().empty());
    EXPECT_TRUE(optima.values.empty());
    EXPECT_EQ(progress.Fractions(12), std::vector<float>{1.0f});
    EXPECT_EQ(progress.Fractions(13), std::vector<float>{1.0f});
    EXPECT_EQ(checksum(m_picture.data(), m_picture.size() * 2), before);
}

TEST_F(Optimizer, PictureSizeFactorCountsFullResolutionMegapixels)
{
    // A 40 x 40 preview of a 2000 x 2000 picture is 4 megapixels at full size, of 6000 x 6000 36 (m at most 1).
    m_state.m_iOptimizerType = 0;
    for (auto [side, m] : {std::pair{2000u, 4.0f / 18.0f}, std::pair{6000u, 1.0f}}) {
        // With gamma off there is no black and white point either, so the local contrast is the
        // first recorded kernel and its row 0 shows the size factor.
        m_state.m_abOptimizerSteps[eOPTIMIZE_GAMMA] = false;
        KernelRecorder recorder(kAll);
        m_picture = pattern(40, 40);
        useWindowState(m_state);
        testing::internal::CaptureStdout();
        // Called directly because Pass2 is tied to the 48 x 32 picture size.
        CPostProcessing().ProcessOptimizerPass2(side, side, false, m_picture.data(), QSize(40, 40));
        testing::internal::GetCapturedStdout();
        const auto runs = recorder.Runs();
        ASSERT_FALSE(runs.empty());
        ASSERT_EQ(runs[0].name, kLocal);
        // For 2000 x 2000 the factor is 4 / 18, and the row becomes 0.8 * 0.2222 + 0.2 = 0.378.
        // For 6000 x 6000 it would be 36 / 18 = 2, is held at 1, and gives 1.0.
        EXPECT_NEAR(runs[0].params->p[0][0], 0.8f * m + 0.2f, 1e-5f) << side;
        m_picture = pattern(kW, kH);
    }
}

// Tests the border of the branch: e must be exactly 0.5 in float, since a neighbouring value below
// it would choose the dynamic kernel.
TEST_F(Optimizer, GammaOptimumOfExactlyOneHalfTakesBasicTools)
{
    // Find a tonal value v whose exponent is exactly 0.5, then the correction that makes g + correction be v.
    float v = std::pow(0.5f, 1.0f / 1.07f) / 0.4f - 0.75f;
    bool found = false;
    // The inverse formula lands near v = 0.558, but rounding may miss the exact value. The
    // exponent grows with v, so each round moves v by one float step towards the target.
    for (int n = 0; n < 4000 && !found; ++n) {
        const float e = std::pow(0.4f * v + 0.3f, 1.07f);
        if (e == 0.5f)
            found = true;
        else
            v = std::nextafter(v, e > 0.5f ? 0.0f : 1.0f);
    }
    ASSERT_TRUE(found);
    const float g = optima(m_picture, kW, kH).gamma;
    float correction = v - g;
    // g + (v - g) need not give v again after rounding, so the correction is moved in single float
    // steps until the sum is exact.
    for (int n = 0; n < 64 && clamp01(g + correction) != v; ++n)
        correction = std::nextafter(correction, clamp01(g + correction) < v ? 1.0f : -1.0f);
    ASSERT_EQ(clamp01(g + correction), v);
    m_state.m_afOptimizerCorrections[eOPTIMIZE_GAMMA] = correction;
    // Index 0 has gamma exponent 1.0, so the e found above reaches the branch unchanged.
    m_state.m_iOptimizerType = 0;
    KernelRecorder recorder(kAll);
    Pass2();
    // BasicTools at e = 0.5 with the other rows neutral is a kernel the engine itself finds
    // neutral and skips; what counts is that the darkening branch does not run.
    const auto names = recorder.Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], kAutoBW);
    EXPECT_EQ(names[1], kLocal);
    EXPECT_TRUE(std::find(names.begin(), names.end(), kDynamic) == names.end());
}

// The optima are written back in interactive mode alone, while both modes must hand the same
// corrected values to the kernels.
TEST_F(Optimizer, OptimaAreWrittenBackExceptInBatchModeWhereCorrectionsStillApply)
{
    const SOptima o = optima(m_picture, kW, kH);
    const float n = VX_UI_CalcOptimizeDeNoiseValue(kW, kH, m_picture.data(), 2);
    // The raw gamma measurement, not the inverted one that optima() returns.
    const float gv = VX_UI_CalcOptimizeGammaValue(kW, kH, m_picture.data());
    float b = clamp01(std::sqrt(1.0f) * std::sqrt(n));
    b = clamp01(std::pow(gv, 0.25f) * b);
    // Both powers together amount to an exponent of 1.05, so b = 0.5 gives about 0.483.
    const float denoise = std::pow(std::pow(b, 2.1f), 0.5f);
    for (int batch : {0, 1}) {
        SCOPED_TRACE(batch ? "batch" : "interactive");
        VX_UI_SetIsBatchMode(batch);
        OptimumRecorder written;
        KernelRecorder recorder(kAll);
        Pass1();
        Pass2();
        if (batch) {
            EXPECT_TRUE(written.values.empty());
        } else {
            // Pass one delivers the de-noise optimum first, then pass two its four in step order.
            // The values are the optima before the corrections are added.
            ASSERT_EQ(written.values.size(), 5u);
            const std::pair<int, float> expected[] = {{eOPTIMIZE_DENOISE, denoise},
                                                      {eOPTIMIZE_GAMMA, o.gamma},
                                                      {eOPTIMIZE_CONTRAST, o.contrast},
                                                      {eOPTIMIZE_COLOR, o.color},
                                                      {eOPTIMIZE_SHARPEN, o.sharpen}};
            for (size_t i = 0; i < 5; ++i) {
                EXPECT_EQ(written.values[i].first, expected[i].first);
                EXPECT_NEAR(written.values[i].second, expected[i].second, 1e-6f);
            }
        }
        // The corrections apply either way: de-noise strength d^2, sharpening t + correction.
        const auto runs = recorder.Runs();
        ASSERT_EQ(runs[0].name, kDeNoise);
        const float d = clamp01(denoise + Correction(eOPTIMIZE_DENOISE));
        EXPECT_NEAR(runs[0].params->p[0][0], d * d, 1e-6f);
        EXPECT_FLOAT_EQ(runs[0].params->p[1][0], 0.112f);
        expectCurve(runs[0].params->p[2], {0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}, "de-noise curve");
        EXPECT_FLOAT_EQ(runs[0].params->p[3][1], 100.0f);
        EXPECT_EQ(runs[0].category, 12);
        EXPECT_FLOAT_EQ(runs[0].span, 1.0f);
        ASSERT_EQ(runs[1].name, kClouds);
        EXPECT_FLOAT_EQ(runs[1].params->p[0][0], 0.05f);
        // The fourth root of d * d is the square root of d, so the colour part is stronger than
        // the luminance part: d = 0.25 gives 0.0625 there and 0.5 here.
        EXPECT_NEAR(runs[1].params->p[1][0], std::pow(d * d, 0.25f), 1e-6f);
        EXPECT_EQ(runs[1].category, 12);
        EXPECT_NEAR(runs.back().params->p[0][0], clamp01(o.sharpen + Correction(eOPTIMIZE_SHARPEN)), 1e-6f);
    }
}

// A preview skips pass one entirely and the last step of pass two. Animation mode drops the same
// two kernels, de-noise and sharpening, from full-size passes.
TEST_F(Optimizer, PreviewAndAnimationLeaveOutWhatTheyMust)
{
    KernelRecorder recorder(kAll);
    OptimumRecorder written;
    Pass1(true);
    EXPECT_TRUE(recorder.Names().empty());
    Pass2(kW, kH, true);
    // A preview pass 2 runs without the sharpening step and writes nothing back.
    auto names = recorder.Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), kVibrance);
    EXPECT_TRUE(written.values.empty());

    // Empties the list, so that the names below come from the animation passes.
    recorder.Clear();
    VX_UI_SetAnimMode(1);
    Pass1();
    Pass2();
    names = recorder.Names();
    EXPECT_TRUE(std::find(names.begin(), names.end(), kDeNoise) == names.end());
    EXPECT_TRUE(std::find(names.begin(), names.end(), kSharpen) == names.end());
}

TEST_F(Optimizer, BannerLinesPrintWithKernelOutputDisplay)
{
    KernelRecorder recorder(kAll);
    VX_UI_SetShowExecuteKernelOutput(0);
    Pass1();
    Pass2();
    EXPECT_EQ(m_log.find("Optimizer"), std::string::npos);
    VX_UI_SetShowExecuteKernelOutput(2);
    // The de-noise banner has to be checked before Pass2 runs, which replaces the log.
    Pass1();
    EXPECT_NE(m_log.find("Optimizer DeNoise -------------------------------------------------\n"), std::string::npos);
    Pass2();
    for (const char* line : {"Optimizer Gamma ---------------------------------------------------\n",
                             "Optimizer Contrast ------------------------------------------------\n",
                             "Optimizer Color ---------------------------------------------------\n",
                             "Optimizer Sharpen -------------------------------------------------\n"})
        EXPECT_NE(m_log.find(line), std::string::npos) << line;
    // A preview prints no banner, even with the kernel output display still at 2.
    Pass2(kW, kH, true);
    EXPECT_EQ(m_log.find("Optimizer"), std::string::npos) << m_log;
}

// NaN in the opacity and in all corrections, plus a type outside the list, must still lead to
// finite parameters in whatever kernels run.
TEST_F(Optimizer, BadPanelValuesGiveFiniteRows)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    m_state.m_fOptimizerOpacity = nan;
    for (float& c : m_state.m_afOptimizerCorrections)
        c = nan;
    m_state.m_iOptimizerType = 99;
    KernelRecorder recorder(kAll);
    Pass1();
    Pass2();
    ASSERT_FALSE(recorder.Runs().empty());
    for (const SRecordedRun& r : recorder.Runs())
        for (int row = 0; row < VX_MAX_PARAMETER; ++row)
            for (int j = 0; j < 12; ++j)
                EXPECT_TRUE(std::isfinite(r.params->p[row][j])) << r.name << " row " << row;

    // An empty and a one-pixel picture: nothing but the reports.
    recorder.Clear();
    CPostProcessing preset;
    // A null picture of size 0 x 0 goes through both passes without a kernel being run.
    preset.ProcessOptimizerPass1(0, 0, false, nullptr, QSize());
    preset.ProcessOptimizerPass2(0, 0, false, nullptr, QSize());
    EXPECT_TRUE(recorder.Names().empty());
    // One pixel is three 16-bit samples. Which kernels run on it is left open; row 0 of those that
    // do must be finite.
    uint16_t one[3] = {100, 200, 300};
    testing::internal::CaptureStdout();
    preset.ProcessOptimizerPass2(1, 1, false, one, QSize(1, 1));
    testing::internal::GetCapturedStdout();
    for (const SRecordedRun& r : recorder.Runs())
        EXPECT_TRUE(std::isfinite(r.params->p[0][0])) << r.name;
}

} // namespace

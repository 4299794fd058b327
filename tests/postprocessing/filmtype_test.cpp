// The film-type pass: the chain of kernels a film type and its intensity
// give, the neutral tests that skip steps, and the row convention.
#include "postprocessing_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{

using Names = std::vector<std::string>;

// Serves both as the filter of the recorder and as the expected order of the chain, so entries
// must stay in the order the pass runs them. The first test also drops entry 6, de-noise, by
// position.
const Names kFilmKernels = {
    "VX_calcPixelHueExpose",        "VX_calcPixelColorPalette",      "VX_calcPixelColorMix",
    "VX_calcPixelVignette",         "VX_calcPixelGradationLagrange", "VX_calcPixelBasicTools",
    "VX_calcPixelDeNoiseAverage",   "VX_calcPixelSharpen",           "VX_calcPixelColorIntensity",
    "VX_calcPixelColorTemperature", "VX_calcPixelAddGrain",          "VX_calcPixelGaussAura",
    "VX_calcPixelmanualbwpoint"};

// Checks only as many values as the list holds; what follows them in the row goes unchecked.
void expectValues(const float* row, std::initializer_list<float> values)
{
    int i = 0;
    for (float v : values) {
        EXPECT_FLOAT_EQ(row[i], v) << "value " << i;
        ++i;
    }
}

// A film type that changes nothing.
SFilmTypeValues neutralFilm()
{
    // Zeroes every column first. For gradation, sharpen, infrared, tint strength, aura, vignette
    // and black point, 0 already is the neutral value; the lines below set the columns that need
    // something else.
    SFilmTypeValues f{};
    f[1] = f[2] = f[4] = 0.5f;
    f[5] = 0.36f;
    f[6] = 0.3f;
    f[7] = 0.4f;
    // Columns 8 and up hold the palette weights, with 0.5 as the middle. Column 8 arrives in row 0
    // of the palette kernel and column 9 in row 1.
    for (int i = 8; i < 16; ++i)
        f[size_t(i)] = 0.5f;
    // The tint colour. It has no effect while the tint strength in column 17 is 0.
    f[18] = 1.0f;
    f[19] = 0.5f;
    f[20] = 0.25f;
    f[24] = 1.0f;
    return f;
}

class FilmType : public PostProcessingTest
{
protected:
    static constexpr int kW = 24, kH = 16;
    void SetUp() override
    {
        PostProcessingTest::SetUp();
        // Run() hands this buffer itself to the pass, with no fresh copy between two runs of one
        // test.
        m_picture = pattern(kW, kH);
    }
    // Runs film type 2 (row 2 of a three-row table) at intensity a and graining g.
    std::vector<SRecordedRun> Run(const SFilmTypeValues& film, float a, float g, int type = 2, bool preview = false,
                                  unsigned full = kW)
    {
        SPostProcessingWindowState state;
        // Rows 0 and 1 are neutral, so a pass that picks the wrong row runs no kernels and the
        // test notices. Type 3 is the first one past the table.
        state.m_vecFilmTypes = {neutralFilm(), neutralFilm(), film};
        // The preset carries only the number of the film type; the table comes from the window
        // state, which therefore has to be set before the pass runs.
        useWindowState(state);
        CPostProcessing preset;
        preset.m_iFilmType = type;
        preset.m_fFilmIntensity = a;
        preset.m_fFilmGraining = g;
        KernelRecorder recorder(kFilmKernels);
        // Keeps the messages of the pass out of the test output. gtest allows one stdout capture
        // at a time, so this one has to be closed before Run() is called again.
        testing::internal::CaptureStdout();
        preset.ProcessFilmType(full, full, preview, m_picture.data(), QSize(kW, kH));
        testing::internal::GetCapturedStdout();
        return recorder.Runs();
    }
    std::vector<uint16_t> m_picture;
};

// Moves every step away from neutral at intensity 1, so that twelve of the thirteen kernels run
// and the film values can be compared without scaling.
TEST_F(FilmType, EveryAttributeRunsItsStepInOrderWithFreshRows)
{
    SFilmTypeValues f = neutralFilm();
    f[0] = 0.1f;  // gradation
    f[1] = 0.6f;  // brightness
    // The sign picks the kernel: above 0 sharpens, below 0 removes noise. One film can therefore
    // never run both.
    f[3] = 0.3f;  // sharpen
    f[4] = 0.7f;  // saturation
    f[5] = 0.5f;  // temperature
    f[8] = 0.6f;  // red palette weight
    f[16] = 0.5f; // infrared
    f[17] = 0.4f; // tint
    f[21] = 0.6f; // aura
    f[22] = 0.4f; // vignette
    f[23] = 0.05f;
    f[24] = 0.9f;
    const auto runs = Run(f, 1.0f, 0.3f);
    Names expected = kFilmKernels;
    expected.erase(expected.begin() + 6); // de-noise and sharpening exclude each other
    // Must stop the test on a mismatch, because rows[] below is indexed by the position of the
    // run.
    ASSERT_EQ(namesOf(runs), expected);

    // What one kernel should receive: pairs of row number and first value, then the number of the
    // layer row. That row comes right after the kernel's own rows and starts with 0 and 100.
    struct SRows {
        std::vector<std::pair<int, float>> sliders;
        int layer;
    };
    // The infrared strength, 0.5 at intensity 1. It blends the hue rows from an even 0.5 towards
    // fixed weights: row 1 is 0.5 * 0.5 + 0.4 * 0.5 = 0.45 and row 2 is 0.25 + 0.5 = 0.75.
    const float L = 0.5f;
    const SRows rows[] = {
        {{{0, 0.5f * (1 - L)},
          {1, 0.5f * (1 - L) + 0.4f * L},
          {2, 0.5f * (1 - L) + L},
          {3, 0.5f * (1 - L) + 0.1f * L},
          {4, 0.5f * (1 - L)},
          {5, 0.5f * (1 - L)}},
         6},
        {{{0, 0.5f + std::pow(0.1f, 0.75f)}, {1, 0.5f}, {7, 0.5f}}, 8},
        {{{0, 0.4f}}, 2},
        {{{0, 0.7f}, {1, 0.1f}, {2, 1.0f}}, 5},
        {{}, 1},
        {{{0, 0.6f}, {1, 0.5f}, {2, 0.5f}}, 4},
        {{{0, 0.3f}}, 2},
        {{{0, 0.7f}}, 2},
        {{{0, 0.5f}}, 2},
        {{{0, 0.3f}, {1, 0.4f}}, 3},
        {{{0, 0.2f}, {1, 0.6f}, {2, 0.15f}}, 3},
        {{{0, 0.05f}, {1, 0.9f}}, 2},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(runs[i].name);
        const VX_Params& p = *runs[i].params;
        for (auto [row, value] : rows[i].sliders)
            EXPECT_NEAR(p.p[row][0], value, 1e-5f) << "row " << row;
        EXPECT_FLOAT_EQ(p.p[rows[i].layer][0], 0.0f);
        EXPECT_FLOAT_EQ(p.p[rows[i].layer][1], 100.0f);
        // Every row after the layer row, the geometry row included, was zeroed before this kernel.
        for (int row = rows[i].layer + 1; row < VX_MAX_PARAMETER; ++row)
            for (int j = 0; j < VX_MAX_PARAMETERSETS; ++j)
                ASSERT_EQ(p.p[row][j], 0.0f) << "row " << row << " value " << j;
        EXPECT_EQ(runs[i].category, -1);
        // Source and destination are the same picture, so each kernel works on what the one before
        // it left. That is why the order of the chain matters.
        EXPECT_EQ(runs[i].source, m_picture.data());
        EXPECT_EQ(runs[i].destination, m_picture.data());
    }
    // Tint colour unscaled by the intensity, vignette centre and white colour, the S-curve and the grain mask.
    expectValues(runs[2].params->p[1], {0.0f, 0.0f, 1.0f, 0.5f, 0.25f});
    expectValues(runs[3].params->p[3], {0.5f, 0.5f});
    expectValues(runs[3].params->p[4], {0.0f, 0.0f, 1.0f, 1.0f, 1.0f});
    expectCurve(runs[4].params->p[0], {0.0f, 0.1f, 0.35f, 0.65f, 0.9f, 1.0f}, "gradation");
    expectCurve(runs[5].params->p[3], {1, 1, 1, 1, 1, 1}, "basic tools");
    expectCurve(runs[9].params->p[2], {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f}, "grain mask");
}

TEST_F(FilmType, NeutralValuesSkipTheirSteps)
{
    // One column is changed in an otherwise neutral film, so the kernels listed are the whole
    // effect of that value. row0 counts only where a kernel runs.
    struct SCase {
        const char* what;
        int column;
        float value;
        float a, g;
        int type;
        Names kernels;
        float row0;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Strengths scale with the intensity: sharpen 0.4 at 0.5 gives 0.2, and de-noise -0.4 also
    // gives 0.2 because the sign only chose the kernel. Grain and black point are not scaled and
    // survive intensity 0. An infrared of exactly 0.005 still counts as off.
    const SCase cases[] = {
        {"no film type", 3, 0.4f, 1.0f, 0.3f, 0, {}, 0},
        {"negative film type", 3, 0.4f, 1.0f, 0.3f, -4, {}, 0},
        {"type outside the table", 3, 0.4f, 1.0f, 0.3f, 3, {}, 0},
        {"neutral film", 3, 0.0f, 1.0f, 0.0f, 2, {}, 0},
        {"palette 0.6", 9, 0.6f, 1.0f, 0.0f, 2, {"VX_calcPixelColorPalette"}, 0.5f},
        {"de-noise -0.4 at half", 3, -0.4f, 0.5f, 0.0f, 2, {"VX_calcPixelDeNoiseAverage"}, 0.2f},
        {"sharpen 0.4 at half", 3, 0.4f, 0.5f, 0.0f, 2, {"VX_calcPixelSharpen"}, 0.2f},
        {"temperature 0.36", 5, 0.36f, 0.7f, 0.0f, 2, {}, 0},
        {"negative infrared", 16, -0.5f, 1.0f, 0.0f, 2, {}, 0},
        {"infrared at the threshold", 16, 0.005f, 1.0f, 0.0f, 2, {}, 0},
        {"intensity 0 keeps the grain", 3, 0.4f, 0.0f, 0.3f, 2, {"VX_calcPixelAddGrain"}, 0.3f},
        {"black point at intensity 0", 23, 0.1f, 0.0f, 0.0f, 2, {"VX_calcPixelmanualbwpoint"}, 0.1f},
        {"no white point: not black", 24, 0.0f, 1.0f, 0.0f, 2, {}, 0},
        {"NaN intensity", 3, 0.4f, nan, 0.0f, 2, {}, 0},
    };
    for (const SCase& t : cases) {
        SCOPED_TRACE(t.what);
        SFilmTypeValues f = neutralFilm();
        f[size_t(t.column)] = t.value;
        const auto runs = Run(f, t.a, t.g, t.type);
        ASSERT_EQ(namesOf(runs), t.kernels);
        if (!runs.empty() && t.column != 9) {
            EXPECT_NEAR(runs[0].params->p[0][0], t.row0, 1e-6f);
        }
        // A palette weight of 0.6 lies 0.1 above the middle and becomes 0.5 + 0.1^0.75, about
        // 0.678. It lands in row 1, so the general check of row 0 leaves this case out.
        if (t.column == 9 && !runs.empty()) {
            EXPECT_NEAR(runs[0].params->p[1][0], 0.5f + std::pow(0.1f, 0.75f), 1e-6f);
            for (int k : {0, 2, 3, 4, 5, 6, 7})
                EXPECT_FLOAT_EQ(runs[0].params->p[k][0], 0.5f);
        }
    }
}

TEST_F(FilmType, PreviewRunsTheSameChainWithItsOwnScaling)
{
    SFilmTypeValues f = neutralFilm();
    f[22] = 0.5f;
    f[0] = 0.2f;
    const auto full = Run(f, 1.0f, 0.2f, 2, false, kW);
    // A full width of 96 for a picture 24 wide gives the factor 24 / 96 = 0.25.
    const auto preview = Run(f, 1.0f, 0.2f, 2, true, 4 * kW);
    ASSERT_EQ(namesOf(full), namesOf(preview));
    ASSERT_EQ(full.size(), 3u);
    for (size_t i = 0; i < full.size(); ++i) {
        EXPECT_FLOAT_EQ(full[i].params->previewscalingfactor, 1.0f);
        EXPECT_FLOAT_EQ(preview[i].params->previewscalingfactor, 0.25f);
        // Compares the whole parameter block byte by byte: a preview may differ in its scaling
        // factor but in none of its rows.
        EXPECT_EQ(std::memcmp(full[i].params->p, preview[i].params->p, sizeof(full[i].params->p)), 0);
    }
}

} // namespace

// White and black correction: which curve steps run with which rows, bent
// around the median luminance, the progress it reports and its blend.
#include "look_fixture.h"

#include "kernel/VX_pixelframe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace looktest;

// Both names go to StandIns together, so calls of either kernel land in one list and the tests can
// check how the two interleave.
const std::vector<std::string> kCurves = {"VX_calcPixelColorGradation", "VX_calcPixelGradationLagrange"};

// Luminance weights of a third each: grey g lands in bin (3 x 5461 x g) >> 16; all sliders centred.
std::unique_ptr<VX_Params> thirds()
{
    // Row 8 is the layer row, behind the eight slider rows 0 to 7, and row 9 holds the region
    // shapes. A test that sets one slider away from 0.5 therefore switches on just the step that
    // slider feeds.
    auto p = block(8);
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    for (int r = 0; r < 8; ++r)
        p->p[r][0] = 0.5f;
    return p;
}

// The expected curve (0,0), (x_k, x_k + w_k s), (1,1).
std::vector<float> bent(const float x[4], const float w[4], float s)
{
    // Six (x, y) pairs laid out as the kernels take them, for comparison with row12. The
    // comparison is exact, so keep the form x + w * s; another order of operations can round
    // differently. With s = 0 each inner point stays on the diagonal and the curve changes
    // nothing.
    std::vector<float> r = {0.0f, 0.0f};
    for (int k = 0; k < 4; ++k)
        r.insert(r.end(), {x[k], x[k] + w[k] * s});
    r.insert(r.end(), {1.0f, 1.0f});
    return r;
}

const float kHighWeight[4] = {0.02f, 0.05f, 0.1f, 0.15f};
const float kLowWeight[4] = {0.15f, 0.1f, 0.05f, 0.02f};

// Checks that a step blends with method 0 at opacity 100 and that the rows behind its layer row,
// up to row 10, are empty. The caller's opacity and shapes then act once, in the final blend, and
// not in each step too.
void expectRows(const VX_Params& p, int layerRow)
{
    EXPECT_EQ(p.p[layerRow][0], 0.0f);
    EXPECT_EQ(p.p[layerRow][1], 100.0f);
    for (int r = layerRow + 1; r < 11; ++r)
        for (int k = 0; k < 256; ++k)
            ASSERT_EQ(p.p[r][k], 0.0f) << "row " << r << " column " << k;
}

TEST(BWcorrection, AllCentredRunsNoStepAndCopiesTheSource)
{
    StandIns standIns(kCurves);
    // The destination starts at 1, so its equality with the source shows that the run wrote the
    // picture even though no step ran.
    std::vector<uint16_t> src = noisePicture(9, 7, 2), dst(src.size(), 1);
    auto p = thirds();
    ASSERT_EQ(runByName("BWcorrection", 9, 7, src.data(), dst.data(), p.get(), 0.2f, 0.5f), VX_SUCCESS);
    EXPECT_TRUE(standIns.calls().empty());
    EXPECT_EQ(dst, src);
    // Fixed reports after each step, whether it ran or not.
    const float expected[] = {0.3f, 0.5f, 0.8f, 0.9f, 1.0f};
    // Asserted before the loop indexes the list. With start 0.2 and delta 0.5 the reports are
    // 0.35, 0.45, 0.6, 0.65 and 0.7, the last being the end of the range.
    ASSERT_EQ(standIns.messages().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(standIns.messages()[i].first, 3);
        EXPECT_FLOAT_EQ(standIns.messages()[i].second, 0.2f + expected[i] * 0.5f);
    }
    // NaN sliders count as centred; within 0.00045 of the centre as well.
    for (float v : {std::nanf(""), 0.5004f, 0.4996f}) {
        auto q = thirds();
        for (int r = 0; r < 8; ++r)
            q->p[r][0] = v;
        ASSERT_EQ(runByName("BWcorrection", 9, 7, src.data(), dst.data(), q.get()), VX_SUCCESS);
        EXPECT_TRUE(standIns.calls().empty()) << v;
        EXPECT_EQ(dst, src);
    }
}

TEST(BWcorrection, HighlightCurvesBendAroundTheMedian)
{
    // One grey per picture puts the median in that grey's bin, and m = bin / 8192 - 1. Grey 32772
    // gives 16383 x 32772 >> 16 = 8192 and m = 0. Grey 32770 falls just short of that product,
    // giving bin 8191 and m = -1/8192, which catches an error of one bin.
    struct Case {
        uint16_t grey;
        float m;
    } cases[] = {
        {32772, 0.0f},  // bin 8192
        {16386, -0.5f}, // bin 4096
        {32770, 8191.0f * 0.00006103515625f * 2.0f - 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grey);
        StandIns standIns(kCurves);
        std::vector<uint16_t> src = solidPicture(10, 10, c.grey, c.grey, c.grey), dst(src.size());
        auto p = thirds();
        p->p[0][0] = 1.0f; // "Weiß" at the top: W = 1.1
        ASSERT_EQ(runByName("BWcorrection", 10, 10, src.data(), dst.data(), p.get()), VX_SUCCESS);
        ASSERT_EQ(standIns.calls().size(), 1u);
        const StepCall& s = standIns.calls()[0];
        EXPECT_EQ(s.kernel, "VX_calcPixelGradationLagrange");
        const float m = c.m;
        // A dark median pulls the highlight points to the left: m = -0.5 gives 0.175, 0.44, 0.605
        // and 0.78. The heights follow, as bent adds the rise to the moved x.
        const float x[4] = {0.2f + 0.05f * m, 0.5f + 0.12f * m, 0.65f + 0.09f * m, 0.8f + 0.04f * m};
        EXPECT_EQ(row12(*s.params, 0), bent(x, kHighWeight, 1.1f));
        expectRows(*s.params, 1);
        if (m == 0.0f) {
            // the four inner points rise by 0.022, 0.055, 0.11 and 0.165
            const float rise[4] = {0.022f, 0.055f, 0.11f, 0.165f};
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(s.params->p[0][3 + 2 * k] - s.params->p[0][2 + 2 * k], rise[k], 1e-6f);
        }
    }
}

TEST(BWcorrection, TheCyanSliderAloneMovesGreenAndBlueByHalf)
{
    StandIns standIns(kCurves);
    std::vector<uint16_t> src = solidPicture(6, 6, 32772, 32772, 32772), dst(src.size());
    auto p = thirds();
    // Colour sliders count downwards, ((1 - 0) * 2 - 1) * 1.1 = 1.1. Red takes no share of cyan
    // and keeps the diagonal, while green and blue take half of it, 0.55.
    p->p[1][0] = 0.0f; // highlight cyan: Cw = 1.1
    ASSERT_EQ(runByName("BWcorrection", 6, 6, src.data(), dst.data(), p.get()), VX_SUCCESS);
    ASSERT_EQ(standIns.calls().size(), 1u);
    const StepCall& s = standIns.calls()[0];
    EXPECT_EQ(s.kernel, "VX_calcPixelColorGradation");
    const float x[4] = {0.2f, 0.5f, 0.65f, 0.8f};
    EXPECT_EQ(row12(*s.params, 0), bent(x, kHighWeight, 0.0f));
    EXPECT_EQ(row12(*s.params, 1), bent(x, kHighWeight, 0.55f));
    EXPECT_EQ(row12(*s.params, 2), bent(x, kHighWeight, 0.55f));
    expectRows(*s.params, 3);
}

TEST(BWcorrection, FourStepsInOrderOverTheWholeRange)
{
    StandIns standIns(kCurves);
    std::vector<uint16_t> src = solidPicture(6, 6, 16386, 16386, 16386), dst(src.size());
    auto p = thirds();
    p->p[0][0] = 0.8f;
    p->p[3][0] = 0.2f;  // highlight yellow
    p->p[4][0] = 0.3f;  // darker shadows
    p->p[5][0] = 0.9f;  // shadow red
    p->p[6][0] = 0.45f; // shadow magenta
    ASSERT_EQ(runByName("BWcorrection", 6, 6, src.data(), dst.data(), p.get(), 0.1f, 0.4f), VX_SUCCESS);
    const auto& calls = standIns.calls();
    ASSERT_EQ(calls.size(), 4u);
    const char* order[4] = {"VX_calcPixelColorGradation", "VX_calcPixelGradationLagrange", "VX_calcPixelColorGradation",
                            "VX_calcPixelGradationLagrange"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].kernel, order[i]);
        // Each step gets the whole range of the run, not a quarter of it.
        EXPECT_FLOAT_EQ(calls[i].start, 0.1f);
        EXPECT_FLOAT_EQ(calls[i].delta, 0.4f);
        // The first step reads the caller's source, and the later ones work in place on the
        // picture the first one wrote.
        EXPECT_EQ(calls[i].source, i == 0 ? src.data() : calls[0].destination);
        EXPECT_EQ(calls[i].destination, calls[0].destination);
    }
    const float m = -0.5f;
    // Shadow points move against m, unlike the highlight points: here to 0.22, 0.395, 0.56 and
    // 0.825.
    const float low[4] = {0.2f - 0.04f * m, 0.35f - 0.09f * m, 0.5f - 0.12f * m, 0.8f - 0.05f * m};
    const float Yw = ((1.0f - 0.2f) * 2.0f - 1.0f) * 1.1f;
    // Cb is -0.88 and Mb 0.11. Each channel takes the mean of the two amounts that are not its
    // own, so red gets 0.055, green -0.44 and blue -0.385.
    const float Cb = ((1.0f - 0.9f) * 2.0f - 1.0f) * 1.1f, Mb = ((1.0f - 0.45f) * 2.0f - 1.0f) * 1.1f;
    const float high[4] = {0.2f + 0.05f * m, 0.5f + 0.12f * m, 0.65f + 0.09f * m, 0.8f + 0.04f * m};
    EXPECT_EQ(row12(*calls[0].params, 0), bent(high, kHighWeight, (0.0f + Yw) * 0.5f));
    EXPECT_EQ(row12(*calls[0].params, 2), bent(high, kHighWeight, (0.0f + 0.0f) * 0.5f));
    EXPECT_EQ(row12(*calls[2].params, 0), bent(low, kLowWeight, (Mb + 0.0f) * 0.5f));
    EXPECT_EQ(row12(*calls[2].params, 1), bent(low, kLowWeight, (0.0f + Cb) * 0.5f));
    EXPECT_EQ(row12(*calls[2].params, 2), bent(low, kLowWeight, (Cb + Mb) * 0.5f));
    // The brightness slider is not inverted as the colour sliders are: 0.3 gives (0.6 - 1) * 1.1 =
    // -0.44, which darkens.
    EXPECT_EQ(row12(*calls[3].params, 0), bent(low, kLowWeight, (0.3f * 2.0f - 1.0f) * 1.1f));
    // A colour step fills rows 0 to 2 with one curve per channel, so its layer row is 3. The
    // single curve of the other kernel leaves row 1 for it.
    for (int i : {0, 2})
        expectRows(*calls[i].params, 3);
    for (int i : {1, 3})
        expectRows(*calls[i].params, 1);
    // the result is the last step's picture
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], src[i] + 400);
}

TEST(BWcorrection, LayerRowAndShapesOfRowsEightAndNine)
{
    StandIns standIns(kCurves);
    std::vector<uint16_t> src = noisePicture(20, 16, 4, 30000, 20000), dst(src.size());
    auto p = thirds();
    p->p[0][0] = 0.9f;
    // Opacity 0 still takes the blend path, so the expected value goes through the same float
    // conversion and truncation instead of being the plain source.
    p->p[8][1] = 0.0f;
    ASSERT_EQ(runByName("BWcorrection", 20, 16, src.data(), dst.data(), p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], uint16_t(float(src[i]) * VX_UNIT16 * 65535.0f)) << i;

    p = thirds();
    p->p[0][0] = 0.9f;
    centreShape(*p, 9);
    ASSERT_EQ(runByName("BWcorrection", 20, 16, src.data(), dst.data(), p.get()), VX_SUCCESS);
    EXPECT_GT(p->geometry_needed, 0);
    // Red of column 10 in row 8, the middle of the 20 x 16 picture. One slider is set, so one step
    // adds 100 there, while the corner keeps the source.
    const size_t centre = (8 * 20 + 10) * 3;
    EXPECT_EQ(dst[0], uint16_t(float(src[0]) * VX_UNIT16 * 65535.0f));
    EXPECT_EQ(dst[centre], uint16_t(float(src[centre] + 100) * VX_UNIT16 * 65535.0f));
}

TEST(BWcorrection, TinyPicturesAndFailingSteps)
{
    // Every step fails without writing: the source comes back.
    StandIns standIns(kCurves, [](const StepCall&, unsigned, unsigned) { return VX_OUTOFMEMORY; });
    for (int size : {1, 2, 3}) {
        std::vector<uint16_t> src = noisePicture(size, size, 8), dst(src.size(), 0);
        auto p = thirds();
        // Sliders from 0 to 0.7 with just row 5 centred, so steps do run and fail. The run still
        // reports success.
        for (int r = 0; r < 8; ++r)
            p->p[r][0] = 0.1f * float(r);
        ASSERT_EQ(runByName("BWcorrection", size, size, src.data(), dst.data(), p.get()), VX_SUCCESS);
        EXPECT_EQ(dst, src);
    }
}

} // namespace

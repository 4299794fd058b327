// Tone calibration: the tone curves of a grey point, the two curve steps,
// the diagram and the blend.
#include "look/VX_calc_look.h"
#include "look_fixture.h"

#include "image/VX_spline.h"
#include "kernel/VX_pixelframe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using namespace looktest;

// Listed in the order in which the operator has to call them, the three-channel curves first and
// the overall curve second.
const std::vector<std::string> kCurves = {"VX_calcPixelColorGradation", "VX_calcPixelGradationLagrange"};

std::unique_ptr<VX_Params> neutral()
{
    auto p = block(7);
    for (int r = 0; r < 5; ++r)
        p->p[r][0] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.5f;
    return p;
}

TEST(ToneCalibrate, ToneCurveAtGreyPoints)
{
    float row[12];
    // Slider row 4 at 0.5 gives k = 0.15, which scales the amount at the outer points, while the
    // inner points use a fixed 0.5.
    const float k = (0.4f * 0.5f + 0.1f) * 0.5f;
    // Grey 0.5 and d = 0.2: weight 1, inner amount 0.1.
    VX_ToneCalibrateCurve(0.5f, 0.2f, k, row);
    // A row holds six x, y pairs, x at even indices. For grey 0.5 the x values are 0, 0.27, 0.45,
    // 0.55, 0.73 and 1, so the inner pair lies close around the grey point.
    const float x[6] = {0.0f, 0.5f * 0.54f, 0.5f * 0.9f, 0.1f * 0.5f + 0.5f, 0.46f * 0.5f + 0.5f, 1.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(row[2 * i], x[i]) << i;
    EXPECT_FLOAT_EQ(row[5], 0.9f * x[2] + 0.1f);
    EXPECT_FLOAT_EQ(row[7], 0.1f + 0.9f * x[3]);
    // The outer amount is 0.15 * 0.2 = 0.03, so the point moves from 0.27 to 0.97 * 0.27 + 0.03 =
    // 0.2919.
    EXPECT_FLOAT_EQ(row[3], (1.0f - k * 0.2f) * x[1] + k * 0.2f);
    EXPECT_EQ(row[1], 0.0f);
    EXPECT_EQ(row[11], 1.0f);

    // Grey 0.51: weight 0.51 for a positive amount, 0.49 for a negative one.
    VX_ToneCalibrateCurve(0.51f, 0.2f, k, row);
    // The inner amount is 0.5 * 0.2 * 0.51 = 0.051. A positive amount blends y towards 1, a
    // negative one scales it towards 0, which is why the checks below have no added term.
    EXPECT_FLOAT_EQ(row[5], (1.0f - 0.051f) * row[4] + 0.051f);
    VX_ToneCalibrateCurve(0.51f, -0.2f, k, row);
    EXPECT_FLOAT_EQ(row[5], (1.0f - 0.049f) * row[4]);
    EXPECT_FLOAT_EQ(row[3], (1.0f - k * 0.2f * 0.49f) * row[2]);

    // d = 0: the identity through its six points.
    VX_ToneCalibrateCurve(0.3f, 0.0f, k, row);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(row[2 * i], row[2 * i + 1]) << i;
}

TEST(ToneCalibrate, TwoCurveStepsWithTheGreyPointsClamped)
{
    StandIns standIns(kCurves);
    std::vector<uint16_t> src = noisePicture(8, 6, 3), dst(src.size());
    auto p = neutral();
    // As d these are 0.6, -0.4 and 0.2 for the channels and 0.4 for the overall curve; row 4 at
    // its maximum makes k = 0.25.
    p->p[0][0] = 0.8f, p->p[1][0] = 0.3f, p->p[2][0] = 0.6f, p->p[3][0] = 0.7f, p->p[4][0] = 1.0f;
    p->p[6][2] = 0.0f, p->p[6][3] = 1.0f, p->p[6][4] = 0.4f;
    ASSERT_EQ(runByName("ToneCalibrate", 8, 6, src.data(), dst.data(), p.get(), 0.5f, 0.25f), VX_SUCCESS);
    const auto& calls = standIns.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kernel, "VX_calcPixelColorGradation");
    EXPECT_EQ(calls[1].kernel, "VX_calcPixelGradationLagrange");
    EXPECT_EQ(calls[0].source, src.data());
    // The second step works in place on the first one's result, so the order of the two calls
    // matters.
    EXPECT_EQ(calls[1].source, calls[0].destination);
    EXPECT_EQ(calls[1].destination, calls[0].destination);
    for (const StepCall& c : calls) {
        EXPECT_FLOAT_EQ(c.start, 0.5f);
        EXPECT_FLOAT_EQ(c.delta, 0.25f);
    }

    const float k = (0.4f * 1.0f + 0.1f) * 0.5f;
    // The grey points 0 and 1 are pulled in to 0.01 and 0.99, while 0.4 passes unchanged.
    const float grey[3] = {0.01f, 0.99f, 0.4f};
    const float d[3] = {2.0f * 0.8f - 1.0f, 2.0f * 0.3f - 1.0f, 2.0f * 0.6f - 1.0f};
    float row[12];
    for (int c = 0; c < 3; ++c) {
        VX_ToneCalibrateCurve(grey[c], d[c], k, row);
        EXPECT_EQ(row12(*calls[0].params, c), std::vector<float>(row, row + 12)) << c;
    }
    EXPECT_EQ(calls[0].params->p[3][1], 100.0f);
    // The overall curve takes the mean of the clamped grey points, 1.4 / 3 or about 0.467, not of
    // the raw ones.
    VX_ToneCalibrateCurve((0.01f + 0.99f + 0.4f) / 3.0f, 2.0f * 0.7f - 1.0f, k, row);
    EXPECT_EQ(row12(*calls[1].params, 0), std::vector<float>(row, row + 12));
    EXPECT_EQ(calls[1].params->p[1][1], 100.0f);
    // The overall step needs one curve row and the row after it; the rest must be zero, so no
    // channel curve from the first step may remain there.
    for (int r = 2; r < 11; ++r)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(calls[1].params->p[r][i], 0.0f) << r << " " << i;

    ASSERT_EQ(standIns.messages().size(), 2u);
    // The first message comes at nine tenths of the given span, 0.725, and the last at its end,
    // 0.75.
    EXPECT_FLOAT_EQ(standIns.messages()[0].second, 0.5f + 0.9f * 0.25f);
    EXPECT_FLOAT_EQ(standIns.messages()[1].second, 0.75f);
    // The two recorded calls add 200 in total, capped at 65535, and nothing after them may change
    // the pixels.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], std::min(65535, src[i] + 200)) << i;
}

TEST(ToneCalibrate, NeutralSlidersGiveTheSourceThroughTheTwoCurveFilters)
{
    std::vector<uint16_t> src = noisePicture(40, 30, 6), dst(src.size());
    auto p = neutral();
    ASSERT_EQ(runByName("ToneCalibrate", 40, 30, src.data(), dst.data(), p.get()), VX_SUCCESS);

    // d = 0 everywhere: the identity curve through the grey point's six points.
    float row[12];
    // 0.15 is the k of the neutral slider row 4; it only scales d, so with d = 0 it has no
    // influence.
    VX_ToneCalibrateCurve(0.5f, 0.0f, 0.15f, row);
    auto q = block(3);
    for (int r = 0; r < 3; ++r)
        std::copy(row, row + 12, q->p[r]);
    std::vector<uint16_t> expected(src.size());
    ASSERT_EQ(
        VX_UI_executeKernel("VX_calcPixelColorGradation", 40, 30, src.data(), expected.data(), 6, 0, 1, 6, q.get(), 3),
        VX_SUCCESS);
    auto l = block(1);
    std::copy(row, row + 12, l->p[0]);
    ASSERT_EQ(VX_UI_executeKernel("VX_calcPixelGradationLagrange", 40, 30, expected.data(), expected.data(), 6, 0, 1, 6,
                                  l.get(), 3),
              VX_SUCCESS);
    EXPECT_EQ(dst, expected);
}

TEST(ToneCalibrate, TheDiagramStaysInsideThePicture)
{
    // Both curve steps just copy, so any pixel that differs from the black source was drawn by the
    // diagram.
    StandIns standIns(kCurves, [](const StepCall& c, unsigned w, unsigned h) {
        std::copy(c.source, c.source + size_t(w) * h * 3, c.destination);
        return VX_SUCCESS;
    });
    for (int size : {1, 2, 3, 4, 17}) {
        SCOPED_TRACE(size);
        // The destination starts at 9, so the sizes that draw nothing still have to show that the
        // picture was written.
        std::vector<uint16_t> src = solidPicture(size, size, 0, 0, 0), dst(src.size(), 9);
        auto p = neutral();
        p->p[5][0] = 0.5f; // diagram on
        ASSERT_EQ(runByName("ToneCalibrate", size, size, src.data(), dst.data(), p.get()), VX_SUCCESS);
        if (size < 3) {
            EXPECT_EQ(dst, src) << "too small to draw";
            continue;
        }
        // Dots are centred one pixel inside, so the corners stay untouched.
        const auto at = [&](int x, int y) { return &dst[(size_t(y) * size + x) * 3]; };
        for (auto [x, y] :
             {std::pair{0, 0}, std::pair{size - 1, 0}, std::pair{0, size - 1}, std::pair{size - 1, size - 1}})
            EXPECT_EQ(at(x, y)[0] + at(x, y)[1] + at(x, y)[2], 0) << x << "," << y;
        EXPECT_NE(dst, src);
    }

    // A 17 x 17 picture, identity curves: the overall curve's dot at the top
    // right is the brightest grey the diagram writes.
    std::vector<uint16_t> src = solidPicture(17, 17, 0, 0, 0), dst(src.size());
    auto p = neutral();
    p->p[5][0] = 1.0f;
    ASSERT_EQ(runByName("ToneCalibrate", 17, 17, src.data(), dst.data(), p.get()), VX_SUCCESS);
    uint16_t brightest = 0;
    for (uint16_t v : dst)
        brightest = std::max(brightest, v);
    // 65535 * 1.5258789e-05 is just below 1, so the product ends near 65534.5 and truncates to
    // 65534, not to full white.
    EXPECT_EQ(brightest, uint16_t((65535.0f * 1.5258789e-05f * 0.5f + 0.5f) * 65535.0f));
}

TEST(ToneCalibrate, NaNSlidersGiveADefinedPicture)
{
    std::vector<uint16_t> src = noisePicture(12, 9, 1), dst(src.size());
    auto p = neutral();
    // Row 5 is included, so a NaN there has to leave the diagram as neutral() does.
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = std::nanf("");
    p->p[6][2] = p->p[6][3] = p->p[6][4] = std::nanf("");
    ASSERT_EQ(runByName("ToneCalibrate", 12, 9, src.data(), dst.data(), p.get()), VX_SUCCESS);
    auto q = neutral();
    std::vector<uint16_t> centred(src.size());
    ASSERT_EQ(runByName("ToneCalibrate", 12, 9, src.data(), centred.data(), q.get()), VX_SUCCESS);
    EXPECT_EQ(dst, centred) << "NaN counts as the neutral position";
}

} // namespace

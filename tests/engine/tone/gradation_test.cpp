#include "VX_settings.h"
#include "progress_log.h"
#include "tone/VX_calc_tone.h"
#include "tone_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace tonetest;

// A curve lifted at the dark end: (x, y) pairs at row r.
void liftedCurve(VX_Params& p, int r)
{
    const float pts[12] = {0.0f, 0.3f, 0.2f, 0.45f, 0.4f, 0.6f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
    std::memcpy(p.p[r], pts, sizeof(pts));
}

TEST(Gradation, BlackStaysBlackAndDarkPixelsRiseStrongly)
{
    for (VX_KernelDriver d : {VX_calcPixelGradationLagrange, VX_calcPixelColorGradation}) {
        const int curves = d == VX_calcPixelGradationLagrange ? 1 : 3;
        auto p = block(curves);
        for (int r = 0; r < curves; ++r)
            liftedCurve(*p, r);
        const auto out = run(d, 3, 1, greyRow({0, 300, 60000}), p.get());
        EXPECT_EQ(out[0], 0);
        EXPECT_GT(out[3], 3000); // curve(x) / x is large for small x
        EXPECT_GE(out[6], 60000);
    }
}

TEST(Gradation, EachChannelIsClampedOnItsOwn)
{
    auto p = block(1);
    liftedCurve(*p, 0);
    // A saturated red: the gain at its luminance pushes red past full scale.
    const std::vector<uint16_t> in = {50000, 2000, 1000};
    for (float opacity : {100.0f, 99.99f}) { // reduced and full task
        p->p[1][1] = opacity;
        const auto out = run(VX_calcPixelGradationLagrange, 1, 1, in, p.get());
        EXPECT_GE(out[0], 65530) << opacity;
        EXPECT_GT(out[1], 2000);
        EXPECT_NEAR(double(out[1]) / out[2], 2.0, 0.01);
    }
}

TEST(Gradation, LogCurvesSquareACopyAndLeaveTheCallersBlock)
{
    auto logBlock = block(1);
    liftedCurve(*logBlock, 0);
    const VX_Params before = *logBlock;
    auto squared = block(1);
    for (int k = 0; k < 12; ++k)
        squared->p[0][k] = logBlock->p[0][k] * logBlock->p[0][k];
    const auto pic = testpics::pattern(40, 9);
    const auto viaLog = run(VX_calcPixelLogGradationLagrange, 40, 9, pic, logBlock.get());
    EXPECT_EQ(std::memcmp(logBlock->p, before.p, sizeof(before.p)), 0);
    EXPECT_EQ(viaLog, run(VX_calcPixelGradationLagrange, 40, 9, pic, squared.get()));
    // A second call with the same block gives the same picture.
    EXPECT_EQ(viaLog, run(VX_calcPixelLogGradationLagrange, 40, 9, pic, logBlock.get()));

    auto logColor = block(3);
    auto color = block(3);
    for (int r = 0; r < 3; ++r) {
        liftedCurve(*logColor, r);
        for (int k = 0; k < 12; ++k)
            color->p[r][k] = logColor->p[r][k] * logColor->p[r][k];
    }
    const VX_Params colorBefore = *logColor;
    EXPECT_EQ(run(VX_calcPixelLogColorGradation, 40, 9, pic, logColor.get()),
              run(VX_calcPixelColorGradation, 40, 9, pic, color.get()));
    EXPECT_EQ(std::memcmp(logColor->p, colorBefore.p, sizeof(colorBefore.p)), 0);
}

TEST(Gradation, ColourCurvesFollowTheirOwnChannel)
{
    auto p = block(3);
    identityCurve(*p, 1);
    identityCurve(*p, 2);
    liftedCurve(*p, 0); // red only
    const auto out = run(VX_calcPixelColorGradation, 1, 1, greyRow({20000}), p.get());
    EXPECT_GT(out[0], 24000);
    EXPECT_NEAR(out[1], 20000, 200);
    EXPECT_EQ(out[1], out[2]);
}

TEST(Gradation, AdjustLuminanceOnTheDiagonalKeepsThePicture)
{
    auto p = block(8);
    for (int k = 1; k <= 8; ++k)
        p->p[k - 1][0] = float(k) / 9.0f;
    const auto pic = testpics::pattern(64, 4);
    const auto out = run(VX_calcPixelAdjustLuminance, 64, 4, pic, p.get());
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_NEAR(out[i], pic[i], 2) << i;

    // Higher heights brighten, and in adaptive mode the colour map is used.
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = std::min(1.0f, p->p[k][0] + 0.2f);
    const AdaptiveMode adaptive(0x101);
    const auto bright = run(VX_calcPixelAdjustLuminance, 64, 4, pic, p.get());
    size_t brighter = 0;
    for (size_t i = 0; i < pic.size(); ++i)
        brighter += bright[i] > pic[i];
    EXPECT_GT(brighter, pic.size() / 2);
}

// Tables made for one run are used again only for the same curves: every
// case gives the same picture whichever case ran before it.
TEST(Gradation, ResultDoesNotDependOnThePreviousRun)
{
    struct Case {
        std::string name;
        VX_KernelDriver driver;
        int layerRow;
        std::function<void(VX_Params&)> set;
    };
    const auto lifted = [](VX_Params& p) { liftedCurve(p, 0); };
    const auto lowered = [](VX_Params& p) {
        liftedCurve(p, 0);
        p.p[0][3] = 0.3f;
    };
    const auto sliders = [](float lift) {
        return [lift](VX_Params& p) {
            for (int k = 1; k <= 8; ++k)
                p.p[k - 1][0] = std::min(1.0f, float(k) / 9.0f + lift);
        };
    };
    const std::vector<Case> cases = {
        {"curve", VX_calcPixelGradationLagrange, 1, lifted},
        {"other curve", VX_calcPixelGradationLagrange, 1, lowered},
        // Same rows as "curve", squared first.
        {"log curve", VX_calcPixelLogGradationLagrange, 1, lifted},
        {"colour curves", VX_calcPixelColorGradation, 3,
         [](VX_Params& p) {
             for (int r = 0; r < 3; ++r)
                 liftedCurve(p, r);
         }},
        // Only the blue curve differs from "colour curves".
        {"colour curves, blue lowered", VX_calcPixelColorGradation, 3,
         [](VX_Params& p) {
             for (int r = 0; r < 3; ++r)
                 liftedCurve(p, r);
             p.p[2][3] = 0.3f;
         }},
        {"sliders", VX_calcPixelAdjustLuminance, 8, sliders(0.0f)},
        {"higher sliders", VX_calcPixelAdjustLuminance, 8, sliders(0.2f)},
    };
    const auto pic = testpics::pattern(40, 9);
    const auto runCase = [&](const Case& c) {
        auto p = block(c.layerRow);
        c.set(*p);
        return run(c.driver, 40, 9, pic, p.get());
    };
    for (const Case& c : cases) {
        runCase(c);
        const auto again = runCase(c);
        for (const Case& before : cases) {
            runCase(before);
            EXPECT_EQ(runCase(c), again) << c.name << " after " << before.name;
        }
    }
    // The pictures differ where the curves do, so a table kept too long would show.
    EXPECT_NE(runCase(cases[0]), runCase(cases[1]));
    EXPECT_NE(runCase(cases[0]), runCase(cases[2]));
    EXPECT_NE(runCase(cases[3]), runCase(cases[4]));
    EXPECT_NE(runCase(cases[5]), runCase(cases[6]));
}

// What the tone filters' stripe schedule reports: blocks of 64 rows per
// thread (at least one), thread count x multiplier stripes each, and after
// block 0 and every eighth block start + (end of its last stripe / height) x
// width, all in single precision.
std::vector<float> stripeSchedule(int height, int threads, float start, float width)
{
    const int blocks = std::max(1, int(float(height) / float(threads << 6)));
    const int stripes = threads * std::max(1, VX_idealThreadMultiplier);
    std::vector<float> m;
    for (int b = 0; b < blocks; b += 8) {
        const float base = float(b) / float(blocks) * float(height);
        const int y1 = std::min(height, int(float(stripes) * float(height) / float(blocks * stripes) + base));
        m.push_back(start + float(y1) / float(height) * width);
    }
    return m;
}

// The five curves report on that schedule whatever the height and thread
// count, reduced and full, and every row is still computed as on one thread.
TEST(Gradation, ProgressFollowsTheStripeSchedule)
{
    const Operator ops[] = {
        {"GradationLagrange", 1, [](VX_Params& p) { liftedCurve(p, 0); }},
        {"LogGradationLagrange", 1, [](VX_Params& p) { liftedCurve(p, 0); }},
        {"AdjustLuminance", 8,
         [](VX_Params& p) {
             for (int k = 0; k < 8; ++k)
                 p.p[k][0] = std::min(1.0f, float(k + 1) / 9.0f + 0.2f);
         }},
        {"ColorGradation", 3,
         [](VX_Params& p) {
             for (int r = 0; r < 3; ++r)
                 liftedCurve(p, r);
         }},
        {"LogColorGradation", 3,
         [](VX_Params& p) {
             for (int r = 0; r < 3; ++r)
                 liftedCurve(p, r);
         }},
    };
    const struct {
        int height, threads;
    } cases[] = {
        {192, 1},   // three blocks: block 0 alone reports
        {1, 4},     // one block of one row
        {63, 1},    // below one block
        {577, 1},   // nine blocks: 0 and 8, the last one
        {1161, 2},  // nine blocks on two threads
        {1000, 1},  // fifteen blocks: 0 and 8
        {4000, 8},  // seven blocks
        {5000, 3},  // 26 blocks: 0, 8, 16, 24
        {12290, 8}, // 24 blocks: 0, 8, 16
    };
    constexpr int kWidth = 3;
    constexpr float kStart = 0.2f, kDelta = 0.6f;
    for (const auto& c : cases) {
        const std::vector<uint16_t> pic = testpics::pattern(kWidth, c.height);
        const std::vector<float> expected = stripeSchedule(c.height, c.threads, kStart, kDelta);
        for (const Operator& op : ops)
            for (float opacity : {100.0f, 80.0f}) { // reduced and full task
                SCOPED_TRACE(testing::Message() << op.name << ", " << c.height << " rows, " << c.threads
                                                << " threads, opacity " << opacity);
                auto p = block(op.layerRow);
                op.set(*p);
                p->p[op.layerRow][1] = opacity;
                const std::string name = std::string("VX_calcPixel") + op.name;
                std::vector<uint16_t> out(pic.size(), 7), one(pic.size(), 9);
                {
                    const ThreadCount threads(c.threads);
                    const ProgressLog log;
                    ASSERT_EQ(VX_UI_executeKernel(name.c_str(), kWidth, unsigned(c.height),
                                                  const_cast<uint16_t*>(pic.data()), out.data(), 6, kStart, kDelta, 6,
                                                  p.get(), 5),
                              VX_SUCCESS);
                    const auto messages = log.messages();
                    ASSERT_EQ(messages.size(), expected.size());
                    for (size_t i = 0; i < expected.size(); ++i) {
                        EXPECT_EQ(messages[i].first, 5);
                        EXPECT_EQ(messages[i].second, expected[i]) << "message " << i;
                    }
                }
                auto q = block(op.layerRow);
                op.set(*q);
                q->p[op.layerRow][1] = opacity;
                const ThreadCount single(1);
                ASSERT_EQ(VX_UI_executeKernel(name.c_str(), kWidth, unsigned(c.height),
                                              const_cast<uint16_t*>(pic.data()), one.data(), 6, kStart, kDelta, 6,
                                              q.get(), 5),
                          VX_SUCCESS);
                EXPECT_EQ(out, one);
            }
    }
    // The case the schedule is known by: one thread over 192 rows reports once, a third of the way.
    const std::vector<float> known = stripeSchedule(192, 1, kStart, kDelta);
    ASSERT_EQ(known.size(), 1u);
    EXPECT_FLOAT_EQ(known[0], 0.4f);
}

} // namespace

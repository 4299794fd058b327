// The five streak overlays run by name: their timing lines, the glow
// normalisation, the generator they leave behind, neutral controls, thread
// count and in-place independence, a source that stays as it was.
#include "streak_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{

using namespace streaktest;

TEST(StreakDrivers, EachPrintsItsTimingLinesInOrder)
{
    const int w = 40, h = 30;
    const auto pic = edges(w, h);
    for (const Streak& s : streaks()) {
        auto p = paramsFor(s);
        std::string printed;
        runQuiet(s.name, w, h, pic, p.get(), false, &printed);
        // regex_match has to cover the whole captured text, so a missing, extra or reordered line
        // fails as surely as a wrong one.
        EXPECT_TRUE(std::regex_match(printed, timingLines(s.lines))) << s.name << "\n" << printed;
    }
}

// Width + height below 5 at full size: no soften size, only the sharp merge.
TEST(StreakDrivers, FireOnATinyPictureStopsAfterTheSharpMerge)
{
    const Streak& fire = streak("Fire");
    auto p = paramsFor(fire);
    const auto pic = edges(2, 2);
    std::string printed;
    runQuiet("Fire", 2, 2, pic, p.get(), false, &printed);
    std::vector<std::string> lines = fire.lines;
    // Drops the last two expected lines. As the pattern must match all of the output, a soften
    // step that still ran and printed would fail here.
    lines.resize(lines.size() - 2);
    EXPECT_TRUE(std::regex_match(printed, timingLines(lines))) << printed;
}

TEST(StreakDrivers, FlatPictureDrawsNoGlowAndTheKirlianKeepsTheWeightedPicture)
{
    const int w = 24, h = 20;
    const auto flat = solidPicture(w, h, 30000, 30000, 30000);
    for (const char* name : {"Kirlian", "Fire"}) {
        auto p = paramsFor(streak(name));
        std::string printed;
        const auto out = runQuiet(name, w, h, flat, p.get(), false, &printed);
        // The search includes the carriage return and line feed, so the printed value must be
        // exactly 0.000000 with nothing after it.
        EXPECT_NE(printed.find(" ms normalize glow - 0.000000\r\n"), std::string::npos) << name << printed;
        if (std::string(name) == "Fire") {
            // Nothing lit: the picture comes back through the float conversion.
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], through(flat[i])) << i;
            continue;
        }
        // The reduced merge gives S x a; smoothing a flat picture keeps it.
        const float a = p->p[3][0];
        // The comparison is exact and the cast truncates instead of rounding, so regrouping these
        // float factors can move a value by one and break the test.
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], uint16_t(float(flat[i]) * VX_UNIT16 * a * 65535.0f)) << i;
    }
}

// Without the picture (a = 0) the reduced merge shows the normalised glow alone,
// whose largest value is the normalisation target.
TEST(StreakDrivers, KirlianGlowPeaksAtTheTarget)
{
    const int w = 48, h = 36;
    const auto pic = edges(w, h);
    for (float strength : {0.0f, 0.1f}) {
        auto p = paramsFor(streak("Kirlian"));
        p->p[3][0] = 0.0f;
        p->p[2][0] = strength;
        const auto out = runQuiet("Kirlian", w, h, pic, p.get());
        // Strength 0 gives 0.25, a peak of 16383; strength 0.1 gives 0.01 x 24 + 0.25 = 0.49, a
        // peak of 32112. Keep new strengths below about 0.176: beyond that the target passes 1 and
        // no 16-bit sample can reach it.
        const float target = strength * strength * 12.0f * 2.0f + 0.25f;
        const int top = *std::max_element(out.begin(), out.end());
        EXPECT_NEAR(top, int(target * 65535.0f), 2) << strength;
    }
}

TEST(StreakDrivers, GeneratorStateAfterEachDriver)
{
    const int w = 19, h = 13;
    const auto pic = edges(w, h);
    // Two draws a pixel, 2 x 19 x 13 = 494, counted from the fixed seed. The 99 set before each
    // run must leave no trace in the final state.
    const int field = seedAfter(0x12345678, 2LL * w * h);
    for (const char* name : {"Kirlian", "Fire"}) {
        auto p = paramsFor(streak(name));
        VX_UI_SetRandomSeed(99);
        runQuiet(name, w, h, pic, p.get());
        EXPECT_EQ(VX_UI_GetRandomSeed(), field) << name;
    }
    for (float pattern : {0.0f, 0.3f}) {
        auto p = paramsFor(streak("Smoke"));
        p->p[6][0] = pattern;
        int seed = 0x12345678;
        // Replays the chain of seeds: 9 rounds for pattern 0 and 39 for 0.3. Each round seeds the
        // generator, draws twice and builds the next seed from the low 15 bits of both draws,
        // which at most gives 2147450879 and so still fits an int. The replay moves the same
        // global generator that is checked below, so it has to come before the run.
        for (int i = 0; i < int(9.0f + 100.0f * pattern); ++i) {
            VX_UI_SetRandomSeed(seed);
            const int r1 = VX_rand(), r2 = VX_rand();
            seed = (r1 & 0x7fff) * 65536 + (r2 & 0x7fff);
        }
        runQuiet("Smoke", w, h, pic, p.get());
        // Six further draws follow the last seed of the chain.
        EXPECT_EQ(VX_UI_GetRandomSeed(), seedAfter(seed, 6)) << pattern;
    }
    for (const char* name : {"SoftKirlian", "FluidKirlian"}) {
        auto p = paramsFor(streak(name));
        VX_UI_SetRandomSeed(4711);
        runQuiet(name, w, h, pic, p.get());
        // These two must hand the caller's seed back unchanged, unlike the three above, which end
        // in a state that does not depend on it.
        EXPECT_EQ(VX_UI_GetRandomSeed(), 4711) << name;
    }
}

// One step a particle: each pixel holds its own colour.
TEST(StreakDrivers, SoftAndFluidWithoutLengthReturnThePicture)
{
    const int w = 33, h = 21;
    const auto pic = testpics::pattern(w, h, 9);
    for (const char* name : {"SoftKirlian", "FluidKirlian"}) {
        auto p = paramsFor(streak(name));
        p->p[1][0] = 0.0f;
        const auto out = runQuiet(name, w, h, pic, p.get());
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], through(pic[i])) << name << " " << i;
    }
}

// Without pull the soft particles stay; the fluid ones still rise and smear.
TEST(StreakDrivers, SoftWithoutPullKeepsThePictureWhileFluidRises)
{
    const int w = 20, h = 40;
    const auto pic = testpics::pattern(w, h, 3);
    auto soft = paramsFor(streak("SoftKirlian"));
    // Row 1 is above 0 here, unlike in the test before, so an unchanged picture comes from the
    // missing pull and not from a missing length. The fluid run gets the same two values, which
    // leaves the driver as the only difference.
    soft->p[1][0] = 0.5f, soft->p[2][0] = 0.5f;
    const auto still = runQuiet("SoftKirlian", w, h, pic, soft.get());
    for (size_t i = 0; i < still.size(); ++i)
        ASSERT_EQ(still[i], through(pic[i])) << i;
    auto fluid = paramsFor(streak("FluidKirlian"));
    fluid->p[1][0] = 0.5f, fluid->p[2][0] = 0.5f;
    const auto risen = runQuiet("FluidKirlian", w, h, pic, fluid.get());
    // Row 0 keeps its own colour (its particles leave the picture after three steps
    // within the row); lower rows take in the rows above them.
    for (size_t i = 0; i < size_t(w) * 3; ++i)
        ASSERT_EQ(risen[i], through(pic[i])) << i;
    size_t changed = 0;
    // Skips the first five rows, 300 of the 2400 samples. Of the other 2100, more than 1890 must
    // differ, which leaves room for chance matches.
    for (size_t i = size_t(w) * 3 * 5; i < risen.size(); ++i)
        changed += risen[i] != through(pic[i]);
    EXPECT_GT(changed, (risen.size() - size_t(w) * 15) * 9 / 10);
}

TEST(StreakDrivers, SameResultForAnyThreadCountAndInPlace)
{
    const int w = 53, h = 41;
    const auto pic = edges(w, h);
    for (const Streak& s : streaks()) {
        for (bool full : {false, true}) {
            auto p = paramsFor(s);
            if (full) {
                p->p[s.layerRow][0] = 3.0f;
                p->p[s.layerRow][1] = 80.0f;
                geotest::addShape(*p, s.layerRow);
            }
            // Both copies are taken before the first run, so a driver that writes into its block
            // cannot pass changed controls on to the later runs.
            auto copy = std::make_unique<VX_Params>(*p);
            auto again = std::make_unique<VX_Params>(*p);
            std::vector<uint16_t> one, four, inPlace;
            {
                const ThreadCount t(1);
                one = runQuiet(s.name, w, h, pic, p.get());
            }
            {
                const ThreadCount t(4);
                four = runQuiet(s.name, w, h, pic, copy.get());
                // Runs in place on four threads as well, so the comparison with the first result
                // varies both conditions at once.
                inPlace = runQuiet(s.name, w, h, pic, again.get(), true);
            }
            EXPECT_EQ(one, four) << s.name << " full " << full;
            EXPECT_EQ(one, inPlace) << s.name << " full " << full;
            // Guards against three results that agree only because nothing was drawn.
            EXPECT_NE(one, overlaytest::throughOnce(pic)) << s.name << " full " << full;
        }
    }
}

TEST(StreakDrivers, SourceStaysAsItWas)
{
    const int w = 37, h = 29;
    const auto pic = edges(w, h);
    for (const Streak& s : streaks()) {
        auto p = paramsFor(s);
        std::vector<uint16_t> src = pic, dst(pic.size(), 5);
        testing::internal::CaptureStdout();
        const std::string kernel = std::string("VX_calcPixel") + s.name;
        // A non-fatal check on purpose of order: the capture below must still be closed if it
        // fails, since googletest allows one stdout capture at a time.
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), w, h, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 3),
                  VX_SUCCESS);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(src, pic) << s.name;
    }
}

TEST(StreakDrivers, ProgressEndsAtTheEndOfTheRange)
{
    const int w = 40, h = 30;
    const auto pic = edges(w, h);
    for (const Streak& s : streaks()) {
        auto p = paramsFor(s);
        geotest::Messages messages;
        testing::internal::CaptureStdout();
        const std::string kernel = std::string("VX_calcPixel") + s.name;
        std::vector<uint16_t> src = pic, dst(pic.size());
        // The range is given as start and length, so 0.2 and 0.5 end at 0.7.
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), w, h, src.data(), dst.data(), 6, 0.2f, 0.5f, 6, p.get(), 3),
                  VX_SUCCESS);
        testing::internal::GetCapturedStdout();
        const auto& got = geotest::Messages::list();
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(got.empty()) << s.name;
        EXPECT_NEAR(got.back(), 0.7f, 1e-5f) << s.name;
        // Bounds each value but does not ask that they rise steadily.
        for (float f : got)
            EXPECT_TRUE(f >= 0.2f - 1e-6f && f <= 0.7f + 1e-5f) << s.name << " " << f;
    }
}

TEST(StreakDrivers, UnknownNamesStayUnknown)
{
    std::vector<uint16_t> pic(3 * 4, 100), out(pic.size());
    auto p = runnerBlock(8);
    testing::internal::CaptureStdout();
    // A shortened name, a lengthened one and an unrelated one: a lookup that compared only a
    // prefix would wrongly accept one of the first two.
    for (const char* name : {"VX_calcPixelKirl", "VX_calcPixelKirlianX", "VX_calcPixelFlame"})
        EXPECT_EQ(VX_UI_executeKernel(name, 2, 2, pic.data(), out.data(), 6, 0.0f, 1.0f, 6, p.get(), 3), VX_NOKERNEL)
            << name;
    testing::internal::GetCapturedStdout();
}

} // namespace

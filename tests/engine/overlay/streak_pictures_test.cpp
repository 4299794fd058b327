// The streak overlays on a real photograph, and on pictures and controls
// they were not made for.
#include "streak_fixture.h"

#include "tone/tone_fixture.h"

#include <cmath>
#include <limits>

namespace
{

using namespace streaktest;

// Runs `name` on the studio with the streak colour in row 7 set to red, then
// to blue; returns how much more the red channel gained over the blue one in
// the red run than in the blue run (as a fraction of the total gain).
double colourShift(const char* name, VX_Params& p, const tonetest::Picture& pic, std::vector<uint16_t>& redRun)
{
    auto blueBlock = std::make_unique<VX_Params>(p);
    p.p[7][2] = 1.0f, p.p[7][3] = 0.0f, p.p[7][4] = 0.0f;
    blueBlock->p[7][2] = 0.0f, blueBlock->p[7][3] = 0.0f, blueBlock->p[7][4] = 1.0f;
    redRun = runQuiet(name, pic.w, pic.h, pic.rgb, &p);
    const auto blueRun = runQuiet(name, pic.w, pic.h, pic.rgb, blueBlock.get());
    double redMinusBlue = 0.0, total = 0.0;
    for (size_t i = 0; i < redRun.size(); i += 3) {
        redMinusBlue += (double(redRun[i]) - double(redRun[i + 2])) - (double(blueRun[i]) - double(blueRun[i + 2]));
        total += std::abs(double(redRun[i]) - double(pic.rgb[i])) + std::abs(double(blueRun[i + 2]) - pic.rgb[i + 2]);
    }
    return total > 0.0 ? redMinusBlue / total : 0.0;
}

// Streaks over the studio add to the smoothed picture and take the streak colour.
TEST(StreakPictures, KirlianOnTheStudio)
{
    const tonetest::Picture pic = tonetest::mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = paramsFor(streak("Kirlian"));
    p->p[3][0] = 1.0f;
    std::vector<uint16_t> out;
    EXPECT_GT(colourShift("Kirlian", *p, pic, out), 0.05);

    // The smoothed picture the glow is added to, made as the driver makes it.
    auto smooth = runnerBlock(3, p->unit_kernel_multiplier);
    const float flat[6] = {1, 1, 1, 1, 1, 1};
    VX_ParamsCurveRow(smooth.get(), 2, flat);
    smooth->p[0][0] = 0.1f;
    smooth->p[1][0] = p->p[0][0];
    VX_setKernelSuperquadricTable(int(50.0f * p->unit_kernel_multiplier), smooth.get());
    const auto S = runNamed("ImageSmooth", pic.w, pic.h, pic.rgb, smooth.get());
    size_t lit = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        for (int c = 0; c < 3; ++c)
            ASSERT_GE(int(out[i + c]) + 1, int(S[i + c])) << i;
        lit += int(out[i]) - int(S[i]) > 300;
    }
    EXPECT_GT(lit, out.size() / 3 / 50);
}

// Flames over the studio only add light, in the flame colour.
TEST(StreakPictures, FireOnTheStudio)
{
    const tonetest::Picture pic = tonetest::mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(pic.rgb.empty());
    auto p = paramsFor(streak("Fire"));
    std::vector<uint16_t> out;
    EXPECT_GT(colourShift("Fire", *p, pic, out), 0.05);
    size_t lit = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        for (int c = 0; c < 3; ++c)
            ASSERT_GE(int(out[i + c]) + 2, int(pic.rgb[i + c])) << i;
        lit += int(out[i]) - int(pic.rgb[i]) > 300;
    }
    EXPECT_GT(lit, out.size() / 3 / 50);
}

// Streaks that leave at once, pictures of one row or column: a result, the same every time.
TEST(StreakPictures, TinyPictures)
{
    const int sizes[][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {7, 1}, {1, 7}, {3, 2}};
    for (const Streak& s : streaks())
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            const auto pic = testpics::pattern(w, h, 17);
            auto p = paramsFor(s);
            auto q = std::make_unique<VX_Params>(*p);
            const auto a = runQuiet(s.name, w, h, pic, p.get());
            const auto b = runQuiet(s.name, w, h, pic, q.get(), true);
            EXPECT_EQ(a, b) << s.name << " " << w << "x" << h;
        }
}

// Beyond 32766 pixels a side the tracers work in floats: still a result, the
// same for any thread count.
TEST(StreakPictures, LongPicturesTraceInFloats)
{
    const int sizes[][2] = {{32767, 3}, {3, 32767}};
    for (const Streak& s : streaks())
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            const auto pic = testpics::pattern(w, h, 23);
            auto p = paramsFor(s);
            auto q = std::make_unique<VX_Params>(*p);
            std::vector<uint16_t> one, four;
            {
                const ThreadCount t(1);
                one = runQuiet(s.name, w, h, pic, p.get());
            }
            {
                const ThreadCount t(4);
                four = runQuiet(s.name, w, h, pic, q.get());
            }
            EXPECT_EQ(one, four) << s.name << " " << w << "x" << h;
            EXPECT_NE(one, overlaytest::throughOnce(pic)) << s.name << " " << w << "x" << h;
        }
}

// NaN, huge and negative controls, a calculation quality above 2 and odd
// preview scales: every driver returns a result and the same one twice.
TEST(StreakPictures, ControlsOutsideTheirTravel)
{
    const int w = 21, h = 16;
    const auto pic = edges(w, h);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float value;   // every slider and colour, unless NaN
        float quality; // calculation quality
        float scale;   // preview scale
    };
    const Case cases[] = {
        {"quality 3", 0.7f, 3.0f, 1.0f},           {"quality 40", 0.7f, 40.0f, 1.0f},
        {"NaN controls", nan, 0.5f, 1.0f},         {"huge controls", 1e30f, 0.5f, 1.0f},
        {"negative controls", -1e30f, 0.5f, 1.0f}, {"NaN scale", 0.5f, 0.5f, nan},
        {"zero scale", 0.5f, 0.5f, 0.0f},
    };
    for (const Streak& s : streaks())
        for (const Case& c : cases) {
            auto p = runnerBlock(s.layerRow, 0.5f);
            for (int r = 0; r < s.layerRow; ++r)
                for (int k = 0; k < 5; ++k)
                    p->p[r][k] = c.value;
            p->unit_kernel_multiplier = c.quality;
            p->previewscalingfactor = c.scale;
            auto q = std::make_unique<VX_Params>(*p);
            const auto a = runQuiet(s.name, w, h, pic, p.get());
            const auto b = runQuiet(s.name, w, h, pic, q.get());
            EXPECT_EQ(a, b) << s.name << " " << c.what;
        }
}

TEST(StreakPictures, MissingPicturesOrBlock)
{
    std::vector<uint16_t> pic(12, 1000), out(12);
    auto p = runnerBlock(8);
    for (const Streak& s : streaks()) {
        const std::string kernel = std::string("VX_calcPixel") + s.name;
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), 2, 2, nullptr, out.data(), 6, 0, 1, 6, p.get(), 3),
                  VX_ZEROPOINTER);
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), 2, 2, pic.data(), out.data(), 6, 0, 1, 6, nullptr, 3),
                  VX_ZEROPOINTER);
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), 0, 2, pic.data(), out.data(), 6, 0, 1, 6, p.get(), 3),
                  VX_SUCCESS);
    }
}

} // namespace

// The preset looks with recording stand-ins for every step: each look's
// chain and step count, the rows, layer rows and kernel tables its steps get,
// the progress share of each step and the copy of the last step's output.
#include "../tone/tone_fixture.h"
#include "look/VX_calc_look.h"
#include "look_fixture.h"

#include "VX_geometry.h"
#include "analysis/VX_statistics.h"
#include "kernel/VX_pixelframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

namespace
{

using namespace looktest;

// What one look is expected to run. The steps are in calling order, with repeated runs listed
// again, because the tests pick a recorded call by its position. The layer row follows the look's
// sliders, and its shapes sit in the row after that. An undivided look gives its steps the whole
// progress range instead of equal shares.
struct Chain {
    const char* look;
    int layerRow;
    bool undivided;
    std::vector<std::string> steps; // without "VX_calcPixel"
};

// StyleIndianSummer is not in this table: which steps it runs depends on its sliders, and it has
// its own tests below. The static vector lives to the end of the program, so references into it
// stay valid.
const std::vector<Chain>& chains()
{
    static const std::vector<Chain> c = {
        {"StyleLomo",
         4,
         false,
         {"CenterLight", "BasicTools", "Focus", "GammaColor", "GradationLagrange", "DynamicLuminance", "AddGrain"}},
        {"StyleHolga",
         4,
         false,
         {"ChromaticMove", "Focus", "LightShadow", "CenterLight", "DynamicLuminance", "AddGrain"}},
        {"StyleOrton",
         3,
         false,
         {"BasicTools", "ImageSmooth", "LocalContrast", "SoftRGBContrast", "DynamicLuminance", "AddGrain"}},
        {"StyleLowKey",
         4,
         false,
         {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast", "GradationLagrange",
          "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW"}},
        {"StyleHighKey",
         5,
         false,
         {"ColorIntensity", "LocalContrast", "LocalContrast", "GradationLagrange", "LocalContrast", "GradationLagrange",
          "LocalContrast", "GradationLagrange", "LocalContrast", "WeighedBW", "ColorTint"}},
        {"StyleLithPrint",
         4,
         false,
         {"GradationLagrange", "LocalContrast", "LocalContrast", "Sepia", "ImageBloom", "DynamicLuminance",
          "AddGrain"}},
        {"StyleDragan",
         4,
         false,
         {"BleachBypass", "LocalContrast", "Enhance", "LocalContrast", "LocalContrast", "Sharpen", "DeNoiseAverage",
          "Sharpen", "DynamicLuminance"}},
        {"StyleCross", 6, false, {"ColorGradation", "DynamicLuminance", "AddGrain", "SoftBorderlight"}},
        {"StyleInfrared",
         3,
         false,
         {"LocalContrast", "DynamicLuminance", "ColorFilter", "ColorFilter", "ImageBloom", "AddGrain"}},
        {"StyleButtercream",
         4,
         false,
         {"LightShadow", "ColorMix", "Sepia", "LocalContrast", "BasicTools", "DynamicLuminance", "AddGrain"}},
        {"Polfilter",
         3,
         true,
         {"LocalContrast", "SoftContrast", "LightShadow", "ColorLightShadow", "GradationLagrange", "automaticbwpoint"}},
        {"Yeartime", 1, true, {"ColorPalette", "ColorTemperature", "LightShadow"}},
    };
    return c;
}

std::vector<std::string> fullNames(const std::vector<std::string>& steps)
{
    std::set<std::string> distinct;
    for (const std::string& s : steps)
        distinct.insert("VX_calcPixel" + s);
    return {distinct.begin(), distinct.end()};
}

const Chain& chain(const std::string& look)
{
    for (const Chain& c : chains())
        if (look == c.look)
            return c;
    throw std::runtime_error(look);
}

// Runs a look with stand-ins for all its steps; the block is set by `set`.
struct LookRun {
    explicit LookRun(const std::string& look, const std::function<void(VX_Params&)>& set = {}, int w = 12, int h = 10)
        : standIns(fullNames(chain(look).steps)), src(noisePicture(w, h, 17, 30000, 20000)), dst(src.size(), 3)
    {
        params = block(chain(look).layerRow);
        if (set)
            set(*params);
        status = runByName(look.c_str(), w, h, src.data(), dst.data(), params.get(), 0.1f, 0.6f);
    }
    // The reference points into the recorded call, so the LookRun must outlive it. at() throws
    // when the look ran fewer steps than the index asks for.
    const VX_Params& step(size_t i) const { return *standIns.calls().at(i).params; }
    StandIns standIns;
    std::vector<uint16_t> src, dst;
    std::unique_ptr<VX_Params> params;
    int status = 0;
};

TEST(PresetLooks, EachLookRunsItsChainWithItsShareOfTheRange)
{
    for (const Chain& c : chains()) {
        SCOPED_TRACE(c.look);
        // A shape in the row after the layer row makes the look need its blend, so the steps work
        // in a separate picture and not in the caller's destination.
        LookRun run(
            c.look, [&](VX_Params& p) { centreShape(p, c.layerRow + 1); }, 24, 20);
        ASSERT_EQ(run.status, VX_SUCCESS);
        const auto& calls = run.standIns.calls();
        ASSERT_EQ(calls.size(), c.steps.size());
        const float n = float(c.steps.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(calls[i].kernel, "VX_calcPixel" + c.steps[i]);
            EXPECT_NE(calls[i].destination, run.dst.data()) << "a blend needs its own picture";
            // The first step reads the caller's source and later ones work in place. Polfilter's
            // second step reads the source again, so what its first step produced does not reach
            // the result.
            EXPECT_EQ(calls[i].source,
                      i == 0 || (c.look == std::string("Polfilter") && i == 1) ? run.src.data() : calls[i].destination);
            // With four steps, as in StyleCross, each gets 0.6 / 4 = 0.15 and they start at 0.1,
            // 0.25, 0.4 and 0.55; an undivided look gives every step start 0.1 and length 0.6.
            EXPECT_NEAR(calls[i].start, c.undivided ? 0.1f : 0.1f + 0.6f * float(i) / n, 1e-6f);
            EXPECT_NEAR(calls[i].delta, c.undivided ? 0.6f : 0.6f / n, 1e-6f);
            // The look's shapes act in its blend only, except in the season look.
            EXPECT_EQ(calls[i].params->geometry_needed, 0);
        }
        EXPECT_GT(run.params->geometry_needed, 0);
        // After a divided chain the global start has moved on by the whole 0.6, to 0.7; an
        // undivided look leaves it at 0.1.
        EXPECT_NEAR(progressstart, c.undivided ? 0.1f : 0.7f, 1e-6f);
    }
}

TEST(PresetLooks, WithoutBlendTheLastStepsOutputIsCopied)
{
    for (const Chain& c : chains()) {
        SCOPED_TRACE(c.look);
        LookRun run(c.look);
        ASSERT_EQ(run.status, VX_SUCCESS);
        // Every stand-in adds 100 to its input; the polariser's second step starts again from the source.
        const int steps = int(c.steps.size()) - (c.look == std::string("Polfilter") ? 1 : 0);
        // The sum saturates at white: 30000 becomes 30700 after the seven steps of StyleLomo,
        // while 65000 after ten steps stops at 65535.
        for (size_t i = 0; i < run.src.size(); ++i)
            ASSERT_EQ(run.dst[i], std::min(65535, run.src[i] + 100 * steps)) << i;
    }
}

TEST(PresetLooks, AMissingOrFailingStepDoesNotStopTheLook)
{
    StandIns standIns({"VX_calcPixelCenterLight"}, [](const StepCall&, unsigned, unsigned) { return VX_OUTOFMEMORY; });
    // Registering nullptr takes the driver away and returns the one that was there. It must be put
    // back below, since the registry is shared with the other tests of the program.
    const VX_KernelDriver grain = VX_UI_RegisterKernelDriver("VX_calcPixelAddGrain", nullptr);
    std::vector<uint16_t> src = noisePicture(5, 4, 1), dst(src.size());
    auto p = block(4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(runByName("StyleLomo", 5, 4, src.data(), dst.data(), p.get()), VX_SUCCESS);
    testing::internal::GetCapturedStdout();
    VX_UI_RegisterKernelDriver("VX_calcPixelAddGrain", grain);
    EXPECT_EQ(standIns.calls().size(), 1u);
}

// The six y values of a curve row (x at 0, 0.2, ..., 1 checked on the way).
std::vector<float> ys(const VX_Params& p, int row)
{
    std::vector<float> y;
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(p.p[row][2 * k], 0.2f * float(k));
        y.push_back(p.p[row][2 * k + 1]);
    }
    return y;
}

const std::vector<float> kMidtone = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
const std::vector<float> kFlat = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
const std::vector<float> kIdentity = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Checks a step's blend settings: method in column 0, opacity on a scale to 100 in column 1, and
// the following geometry row all zero, so the step has no shapes of its own. The ASSERT leaves
// only this helper; the calling test goes on.
void layer(const VX_Params& p, int row, float method, float opacity)
{
    EXPECT_FLOAT_EQ(p.p[row][0], method) << "layer row " << row;
    EXPECT_FLOAT_EQ(p.p[row][1], opacity) << "layer row " << row;
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(p.p[row + 1][k], 0.0f) << "geometry row " << row + 1;
}

TEST(PresetLooks, LomoAtStrengthZeroIsNeutralButForLuminanceAndGrain)
{
    // The centre is put outside 0..1 to show that the look hands it on without limiting it. The
    // table for radius 7 marks the caller's lx, so the Focus step can be checked for getting that
    // one.
    LookRun run("StyleLomo", [](VX_Params& p) {
        p.p[0][0] = 0.0f, p.p[1][0] = 0.6f, p.p[2][0] = 0.3f, p.p[3][0] = 1.3f, p.p[3][1] = -0.2f;
        VX_setKernelSuperquadricTable(7, &p);
    });
    const VX_Params& light = run.step(0);
    EXPECT_FLOAT_EQ(light.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(light.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(light.p[2][0], 1.0f);
    EXPECT_FLOAT_EQ(light.p[3][0], 1.3f) << "the centre passes unchanged";
    EXPECT_FLOAT_EQ(light.p[3][1], -0.2f);
    layer(light, 4, 0, 100);
    const VX_Params& tools = run.step(1);
    EXPECT_FLOAT_EQ(tools.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(tools.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(tools.p[2][0], 0.5f);
    EXPECT_EQ(ys(tools, 3), kMidtone);
    const VX_Params& focus = run.step(2);
    EXPECT_FLOAT_EQ(focus.p[0][0], 0.2f);
    EXPECT_FLOAT_EQ(focus.p[1][0], 0.7f);
    EXPECT_FLOAT_EQ(focus.p[2][0], 1.3f);
    EXPECT_FLOAT_EQ(focus.p[2][1], -0.2f);
    // The opacity of this layer follows the strength: 0 here, 100 in the run at full strength
    // below and 50 for StyleHolga at strength 0.5.
    layer(focus, 3, 6, 0);
    EXPECT_EQ(std::memcmp(focus.lx, run.params->lx, sizeof(focus.lx)), 0) << "the caller's kernel table";
    const VX_Params& gamma = run.step(3);
    EXPECT_FLOAT_EQ(gamma.p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(gamma.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(gamma.p[2][0], 0.5f);
    EXPECT_EQ(ys(run.step(4), 0), kIdentity);
    layer(run.step(4), 1, 0, 100);
    EXPECT_FLOAT_EQ(run.step(5).p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(run.step(5).p[1][0], 0.0f);
    layer(run.step(5), 2, 0, 100);
    EXPECT_FLOAT_EQ(run.step(6).p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(run.step(6).p[1][0], 0.1f);
    EXPECT_EQ(ys(run.step(6), 2), kMidtone);
    layer(run.step(6), 3, 0, 100);

    // At full strength the Focus step doubles its change at full opacity.
    LookRun strong("StyleLomo", [](VX_Params& p) { p.p[0][0] = 1.0f; });
    layer(strong.step(2), 3, 6, 100);
    EXPECT_FLOAT_EQ(strong.step(0).p[0][0], 0.65f);
    EXPECT_FLOAT_EQ(strong.step(3).p[2][0], 0.425f);
    // The sums are written out because the comparison is exact: 0.2f + 0.04f in float need not
    // equal the literal 0.24f.
    EXPECT_EQ(ys(strong.step(4), 0), (std::vector<float>{0.0f, 0.2f + 0.04f, 0.4f + 0.03f, 0.6f, 0.8f, 1.0f}));
}

TEST(PresetLooks, HolgaMovesRedAndOrtonGlows)
{
    LookRun holga("StyleHolga", [](VX_Params& p) { p.p[0][0] = 0.5f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f; });
    const VX_Params& move = holga.step(0);
    EXPECT_FLOAT_EQ(move.p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(move.p[1][0], 1.0f);
    EXPECT_FLOAT_EQ(move.p[4][0], 0.4f);
    EXPECT_FLOAT_EQ(move.p[4][1], 0.6f);
    layer(move, 5, 1, 50);
    EXPECT_FLOAT_EQ(holga.step(1).p[0][0], 0.16f);
    layer(holga.step(1), 3, 6, 50);
    // Half strength takes half of each full change: 0.5 - 0.15 = 0.35 here and 0.5 - 0.2 = 0.3 in
    // the next step.
    EXPECT_FLOAT_EQ(holga.step(2).p[2][0], 0.5f - 0.3f * 0.5f);
    EXPECT_FLOAT_EQ(holga.step(3).p[1][0], 0.5f - 0.4f * 0.5f);

    LookRun orton("StyleOrton", [](VX_Params& p) { p.p[0][0] = 0.0f; });
    layer(orton.step(1), 3, 0, 0);
    EXPECT_FLOAT_EQ(orton.step(1).p[0][0], 0.2f);
    EXPECT_FLOAT_EQ(orton.step(2).p[1][0], 0.25f);
    EXPECT_FLOAT_EQ(orton.step(3).p[1][0], 0.0f);
    EXPECT_EQ(ys(orton.step(3), 2), (std::vector<float>{0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f}));
}

// The kernel table of a radius as the looks build it.
std::vector<int16_t> table(const VX_Params& caller, int radius)
{
    // The table is built in a copy, so the recorded block keeps the table that is being checked.
    auto p = std::make_unique<VX_Params>(caller);
    VX_setKernelSuperquadricTable(radius, p.get());
    return std::vector<int16_t>(p->lx, p->lx + 1001);
}

TEST(PresetLooks, KeyLooksRebuildTheKernelTableForEachContrastStep)
{
    for (const char* look : {"StyleLowKey", "StyleHighKey"}) {
        SCOPED_TRACE(look);
        struct Scale {
            // The second pair makes a total factor of 0.3 x 2 = 0.6; a look that ignored either
            // factor would get another radius and fail.
            float psf, ukm;
        } scales[] = {{1.0f, 1.0f}, {0.3f, 2.0f}};
        for (const Scale& sc : scales) {
            LookRun run(look, [&](VX_Params& p) {
                p.previewscalingfactor = sc.psf;
                p.unit_kernel_multiplier = sc.ukm;
            });
            // Pairs of step index and radius slider for the five LocalContrast steps. Neighbouring
            // steps differ in radius, so a table left over from the step before would be wrong.
            const std::pair<size_t, float> contrast[] = {{1, 0.05f}, {2, 0.1f}, {4, 0.2f}, {6, 0.3f}, {8, 0.1f}};
            for (auto [i, r] : contrast) {
                const VX_Params& q = run.step(i);
                EXPECT_FLOAT_EQ(q.p[0][0], r);
                EXPECT_FLOAT_EQ(q.p[1][0], 0.25f) << "a = b = e = 0: neutral local contrast";
                // The full slider is a radius of 500, and the product is cut to an integer: 0.2
                // gives 100 with factors 1 and 1, and 60 with 0.3 and 2.
                const int radius = int(500.0f * r * sc.psf * sc.ukm);
                EXPECT_EQ(std::vector<int16_t>(q.lx, q.lx + 1001), table(q, radius)) << i;
            }
            for (size_t i : {3, 5, 7})
                EXPECT_EQ(ys(run.step(i), 0), kIdentity) << "a = 0: identity curve";
            EXPECT_FLOAT_EQ(run.step(0).p[0][0], 0.0f) << "c = 0: grey";
            EXPECT_EQ(ys(run.step(0), 1), kFlat);
        }
    }
    LookRun low("StyleLowKey", [](VX_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 1.0f, p.p[3][0] = 1.0f; });
    EXPECT_EQ(ys(low.step(3), 0),
              (std::vector<float>{0.0f, 0.2f - 0.13f, 0.4f - 0.22f, 0.6f - 0.24f, 0.8f - 0.08f, 1.0f}));
    EXPECT_EQ(ys(low.step(2), 2), (std::vector<float>{0.0f, 1.0f, 0.35f, 0.1f, 0.05f, 0.0f}));
    EXPECT_FLOAT_EQ(low.step(2).p[1][0], 0.75f);
    EXPECT_FLOAT_EQ(low.step(8).p[1][0], 0.25f - 0.2f);
    LookRun high("StyleHighKey", [](VX_Params& p) { p.p[0][0] = 1.0f, p.p[4][0] = 0.8f; });
    EXPECT_EQ(ys(high.step(5), 0),
              (std::vector<float>{0.0f, 0.2f + 0.08f, 0.4f + 0.24f, 0.6f + 0.22f, 0.8f + 0.13f, 1.0f}));
    EXPECT_EQ(ys(high.step(4), 2), (std::vector<float>{0.0f, 0.1f, 0.25f, 0.65f, 1.0f, 0.0f}));
    // Half of the fifth slider: 0.8 becomes 0.4. This is the last of the eleven steps and the one
    // that StyleLowKey does not have.
    EXPECT_FLOAT_EQ(high.step(10).p[0][0], 0.4f);
    layer(high.step(10), 2, 0, 100);
}

TEST(PresetLooks, LithPrintAndDraganValues)
{
    LookRun lith("StyleLithPrint",
                 [](VX_Params& p) { p.p[0][0] = 0.0f, p.p[3][2] = 0.7f, p.p[3][3] = 0.5f, p.p[3][4] = 0.2f; });
    EXPECT_EQ(ys(lith.step(0), 0), kIdentity);
    EXPECT_FLOAT_EQ(lith.step(2).p[0][0], 1.0f);
    EXPECT_EQ(std::vector<int16_t>(lith.step(2).lx, lith.step(2).lx + 1001), table(lith.step(2), 500));
    const VX_Params& sepia = lith.step(3);
    EXPECT_EQ(ys(sepia, 0), kFlat);
    // The colour comes from row 3 of the look and keeps its columns 2 to 4; the three values
    // differ, so a swapped pair would fail.
    EXPECT_FLOAT_EQ(sepia.p[1][2], 0.7f);
    EXPECT_FLOAT_EQ(sepia.p[1][3], 0.5f);
    EXPECT_FLOAT_EQ(sepia.p[1][4], 0.2f);
    layer(sepia, 2, 0, 100);
    const VX_Params& bloom = lith.step(4);
    EXPECT_FLOAT_EQ(bloom.p[0][0], 0.15f);
    EXPECT_FLOAT_EQ(bloom.p[1][0], 0.0f);
    // The neutral colour temperature, 5777 K on the 1000..14500 K slider.
    EXPECT_FLOAT_EQ(bloom.p[2][0], (5777.0f - 1000.0f) / 13500.0f);
    EXPECT_EQ(std::vector<int16_t>(bloom.lx, bloom.lx + 1001), table(bloom, 75));

    LookRun dragan("StyleDragan", [](VX_Params& p) { p.p[0][0] = 0.5f, p.p[2][0] = 0.4f, p.p[3][0] = 1.0f; });
    EXPECT_FLOAT_EQ(dragan.step(0).p[0][0], 0.15f);
    EXPECT_FLOAT_EQ(dragan.step(0).p[1][0], 0.0f) << "k = 1: no decolouring";
    // Two sliders add up: 0.1 x 0.5 = 0.05 from the first and 0.5 x 0.4 = 0.2 from the third, 0.25
    // in all.
    EXPECT_FLOAT_EQ(dragan.step(2).p[1][0], 0.1f * 0.5f + 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(dragan.step(2).p[2][0], 0.5f);
    EXPECT_EQ(ys(dragan.step(2), 3), kFlat);
    layer(dragan.step(2), 4, 0, 100);
}

TEST(PresetLooks, CrossSteeringAndColourLooks)
{
    LookRun cross("StyleCross",
                  [](VX_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[5][0] = 0.3f; });
    const VX_Params& curves = cross.step(0);
    // Raising only the first colour slider from the neutral 0.5 to 1 moves its own curve by 0.5
    // and the other two by a quarter of that the other way. At x = 0.2 the first curve gets 0.2 +
    // 0.0975 = 0.2975 and the others about 0.1756; the end points stay fixed.
    const float u[3] = {0.5f, -0.125f, -0.125f};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(ys(curves, c), (std::vector<float>{0.0f, 0.2f + 0.195f * u[c], 0.4f + 0.095f * u[c],
                                                     0.6f - 0.095f * u[c], 0.8f - 0.195f * u[c], 1.0f}))
            << c;
    layer(curves, 3, 0, 100);
    const VX_Params& border = cross.step(3);
    // One slider, the look's sixth, feeds all four rows 2 to 5 of the border step.
    for (int r = 2; r <= 5; ++r)
        EXPECT_FLOAT_EQ(border.p[r][0], 0.3f);
    EXPECT_FLOAT_EQ(border.p[0][0], 0.75f);
    layer(border, 7, 0, 100);

    LookRun neutral("StyleCross", [](VX_Params& p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; });
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(ys(neutral.step(0), c), kIdentity);

    LookRun infrared("StyleInfrared", [](VX_Params& p) { p.p[0][0] = 0.0f; });
    EXPECT_FLOAT_EQ(infrared.step(2).p[1][0], 0.0f);
    // The look's fixed yellow-green hue of the second filter, 0.291 on the hue slider.
    EXPECT_FLOAT_EQ(infrared.step(3).p[0][0], 0.291f);
    EXPECT_FLOAT_EQ(infrared.step(3).p[2][0], 1.0f) << "still decolours";
    // The look's fixed, slightly warm bloom: its own constant, close to 5700 K on
    // the 1000..14500 K slider (exactly 5700 K would be 0.34814814).
    EXPECT_FLOAT_EQ(infrared.step(4).p[2][0], 0.348147988f);
    EXPECT_NEAR(1000.0 + 13500.0 * infrared.step(4).p[2][0], 5700.0, 0.01);
    EXPECT_EQ(std::vector<int16_t>(infrared.step(4).lx, infrared.step(4).lx + 1001), table(infrared.step(4), 50));

    LookRun cream("StyleButtercream", [](VX_Params& p) {
        p.p[0][0] = 0.0f, p.p[3][2] = 0.9f, p.p[3][3] = 0.8f, p.p[3][4] = 0.1f;
        // This table for radius 11 is the caller's. The LocalContrast step here has to keep it,
        // although its own radius slider is 0.1; the key looks rebuild the table at such a step.
        VX_setKernelSuperquadricTable(11, &p);
    });
    EXPECT_FLOAT_EQ(cream.step(1).p[0][0], 0.0f);
    EXPECT_FLOAT_EQ(cream.step(1).p[1][2], 0.9f);
    EXPECT_FLOAT_EQ(cream.step(1).p[1][4], 0.1f);
    layer(cream.step(2), 2, 0, 0);
    EXPECT_EQ(ys(cream.step(2), 0), (std::vector<float>{1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f}));
    EXPECT_FLOAT_EQ(cream.step(2).p[1][4], 0.8f);
    EXPECT_EQ(std::memcmp(cream.step(3).lx, cream.params->lx, sizeof(cream.params->lx)), 0) << "kept table";
    EXPECT_FLOAT_EQ(cream.step(3).p[0][0], 0.1f);
}

TEST(PresetLooks, PolariserCurveAndMeasuredRange)
{
    LookRun pol("Polfilter", [](VX_Params& p) {
        p.p[0][0] = 0.0f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f;
        p.lummin = 0.3f, p.lummax = 0.4f;
    });
    // The slider 0.5 gives w = 0.8, which lowers the four inner points to 0.16, 0.32, 0.48 and
    // 0.64; the ends stay at 0 and 1.
    const float w = 0.5f * -0.4f + 1.0f;
    EXPECT_EQ(ys(pol.step(4), 0), (std::vector<float>{0.0f, 0.2f * w, 0.4f * w, 0.6f * w, 0.8f * w, 1.0f}));
    EXPECT_NEAR(pol.step(4).p[0][3], 0.16f, 1e-6f);
    EXPECT_FLOAT_EQ(pol.step(0).p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(pol.step(0).p[1][0], 0.25f);
    EXPECT_FLOAT_EQ(pol.step(1).p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(pol.step(2).p[2][0], 0.5f);
    EXPECT_FLOAT_EQ(pol.step(3).p[0][0], 0.7f);
    layer(pol.step(5), 0, 0, 100);
    // The range of the picture step 6 stretches: source + 100 after step 2, + 300 by steps 3 to 5.
    std::vector<uint16_t> before(pol.src.size());
    for (size_t i = 0; i < before.size(); ++i)
        before[i] = uint16_t(std::min(65535, pol.src[i] + 400));
    float lo = 0, hi = 0;
    // Width and height must match the default 12 x 10 of LookRun. The checks are exact, so the
    // look has to measure this very picture, the input of the stretch, and not its source.
    VX_UI_GetMinMaxLuminance(before.data(), &lo, &hi, 12.0f, 10.0f);
    EXPECT_EQ(pol.step(5).lummin, lo);
    EXPECT_EQ(pol.step(5).lummax, hi);
    EXPECT_EQ(pol.step(4).lummin, 0.3f) << "measured only for the stretch";
    EXPECT_FLOAT_EQ(progressstart, 0.1f);
    EXPECT_FLOAT_EQ(progressdelta, 0.6f);
}

TEST(PresetLooks, SeasonInterpolatesTheKeyPointsAndShapesEveryStep)
{
    // One row for each value the look feeds: 0 to 7 for ColorPalette, 8 for ColorTemperature, 9
    // for LightShadow. The five columns are key points across the year, and the last equals the
    // first, so the year closes.
    const float keys[10][5] = {
        {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
        {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
        {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
        {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
    };
    std::vector<float> shapes;
    LookRun half("Yeartime", [&](VX_Params& p) {
        p.p[0][0] = 0.5f;
        centreShape(p, 2);
        // The steps have to receive the shapes as the caller set them, so they are copied here,
        // before the run can convert the row.
        shapes.assign(p.p[2], p.p[2] + 256);
    });
    // The slider spans four intervals. The factor just under 1 keeps u below 4 even at slider 1 (u
    // = 3.9996), so there is still a key point after the lower one. Here u is about 1.9998, so f
    // is about 0.9998 between points 1 and 2.
    const float u = 0.5f * 4.0f * 0.999899983f;
    const float f = u - 1.0f;
    const auto at = [&](int k) { return (1.0f - f) * keys[k][1] + f * keys[k][2]; };
    // The comparison is exact, so the order of operations in at() matters: a + f * (b - a) could
    // differ in the last bit and fail.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(half.step(0).p[k][0], at(k)) << k;
    EXPECT_EQ(half.step(1).p[0][0], at(8));
    EXPECT_EQ(ys(half.step(1), 1), kFlat);
    EXPECT_EQ(half.step(2).p[2][0], at(9));
    EXPECT_FLOAT_EQ(half.step(2).p[0][0], 1.0f);
    EXPECT_FLOAT_EQ(half.step(2).p[3][0], 0.5f);
    // Each step keeps its shapes in the row after its layer row, so the number depends on its
    // parameters: ColorPalette has rows 0 to 7, then layer row 8, hence 9.
    const int geometryRows[3] = {9, 3, 5};
    for (int i = 0; i < 3; ++i) {
        const VX_Params& q = half.step(size_t(i));
        EXPECT_EQ(std::vector<float>(q.p[geometryRows[i]], q.p[geometryRows[i]] + 256), shapes) << i;
        EXPECT_FLOAT_EQ(q.p[geometryRows[i] - 1][1], 100.0f);
    }
    EXPECT_GT(half.params->geometry_needed, 0);

    // The year comes round: 0 and 1 nearly agree; outside 0..1 and NaN are held to it.
    const auto palette = [](float t) {
        LookRun r("Yeartime", [&](VX_Params& p) { p.p[0][0] = t; });
        return r.step(0).p[0][0];
    };
    // At 1 the value is 0.0004 x 0.95 + 0.9996 x 0.25, about 0.2503, against 0.25 at 0; hence a
    // tolerance.
    EXPECT_NEAR(palette(0.0f), palette(1.0f), 1e-3f);
    EXPECT_EQ(palette(7.0f), palette(1.0f));
    EXPECT_EQ(palette(-2.0f), palette(0.0f));
    EXPECT_EQ(palette(std::nanf("")), palette(0.0f));
}

// ---------------------------------------------------------------- Indian summer

const std::vector<std::string> kSummerSteps = {"VX_calcPixelImageBloom", "VX_calcPixelAddGrain"};

TEST(IndianSummer, ColourMapPassesGreyBlueAndBlackAndTurnsFoliage)
{
    const auto map = [](uint16_t r, uint16_t g, uint16_t b, float a = 1.0f) {
        const uint16_t in[3] = {r, g, b};
        uint16_t out[3];
        VX_IndianSummerPixel(in, out, a, 0.0f, 0.0f);
        return std::vector<uint16_t>(out, out + 3);
    };
    // These must come back exactly, while a colour rebuilt from hue, saturation and value, like
    // the orange below, is allowed to be off by 2.
    for (auto c : {std::vector<uint16_t>{30000, 30000, 30000},
                   {30000, 31000, 32000},
                   {1000, 2000, 50000},
                   {40, 60, 10},
                   {0, 0, 0}})
        EXPECT_EQ(map(c[0], c[1], c[2]), c) << c[0] << "," << c[1] << "," << c[2];
    // Hue 60 (yellow) is turned by a x 60 x 0.4 x sqrt(1 - V) degrees towards red.
    const float V = 0.8f;
    const uint16_t hi = uint16_t(V * 65535.0f), lo = uint16_t(0.2f * 65535.0f);
    const auto yellow = map(hi, hi, lo, 0.5f);
    const float r = float(yellow[0]) / 65535.0f, g = float(yellow[1]) / 65535.0f;
    // With a = 0.5 and V = 0.8 the turn is 12 x sqrt(0.2), about 5.4 degrees, so the hue goes from
    // 60 to about 54.6.
    const float turned = 60.0f - 0.5f * 60.0f * 0.4f * std::sqrt(1.0f - float(hi) * VX_UNIT16);
    const float b = float(yellow[2]) / 65535.0f;
    // This hue formula holds only where red is the largest and blue the smallest channel, between
    // 0 and 60 degrees.
    EXPECT_NEAR(60.0f * (g - b) / (r - b), turned, 0.05f);
    EXPECT_EQ(yellow[0], hi);
    // Hue 49.9 is not turned: rebuilt from its own hue, saturation and value.
    const uint16_t orangeG = uint16_t((0.2f + 0.6f * 49.9f / 60.0f) * 65535.0f);
    const auto orange = map(hi, orangeG, lo);
    EXPECT_NEAR(orange[1], orangeG, 2);
    EXPECT_NEAR(orange[0], hi, 2);
}

TEST(IndianSummer, DirectWriteThirdsAndOptionalSteps)
{
    // The second case probes the limit for the optional steps: a bloom of 0.001 does not start its
    // step, while a grain of 0.0011 does.
    struct Case {
        float grain, bloom;
        std::vector<std::string> runs;
    } cases[] = {
        {0.0f, 0.0f, {}},
        {0.0011f, 0.001f, {"VX_calcPixelAddGrain"}},
        {0.3f, 0.4f, {"VX_calcPixelImageBloom", "VX_calcPixelAddGrain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs.size());
        StandIns standIns(kSummerSteps);
        std::vector<uint16_t> src = noisePicture(16, 8, 2), dst(src.size());
        auto p = block(5);
        p->p[0][0] = 0.7f, p->p[1][0] = 0.5f, p->p[2][0] = 0.5f, p->p[3][0] = c.grain, p->p[4][0] = c.bloom;
        ASSERT_EQ(runByName("StyleIndianSummer", 16, 8, src.data(), dst.data(), p.get(), 0.0f, 0.9f), VX_SUCCESS);
        const auto& calls = standIns.calls();
        ASSERT_EQ(calls.size(), c.runs.size());
        std::vector<uint16_t> mapped(src.size());
        // The expected map is made with the same function. The sliders at 0.5 in rows 1 and 2 are
        // neutral and correspond to the 0.0 of the last two arguments.
        for (size_t i = 0; i < src.size(); i += 3)
            VX_IndianSummerPixel(&src[i], &mapped[i], 0.7f, 0.0f, 0.0f);
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].kernel, c.runs[i]);
            EXPECT_EQ(calls[i].source, dst.data()) << "no blend: the chain works in the destination";
            EXPECT_EQ(calls[i].destination, dst.data());
            // The colour map takes the first third. Grain keeps the last third even when bloom is
            // left out: it starts at 0.6, not at 0.3.
            const int third = calls[i].kernel == "VX_calcPixelImageBloom" ? 1 : 2;
            EXPECT_NEAR(calls[i].start, 0.3f * float(third), 1e-6f);
            EXPECT_NEAR(calls[i].delta, 0.3f, 1e-6f);
        }
        if (c.runs.size() == 2) {
            const VX_Params& bloom = *calls[0].params;
            EXPECT_FLOAT_EQ(bloom.p[0][0], 0.05f);
            EXPECT_FLOAT_EQ(bloom.p[1][0], 0.75f * 0.4f);
            EXPECT_EQ(std::vector<int16_t>(bloom.lx, bloom.lx + 1001), table(bloom, 25));
            const VX_Params& grain = *calls[1].params;
            EXPECT_EQ(ys(grain, 2), (std::vector<float>{0.3f, 0.8f, 1.0f, 1.0f, 0.8f, 0.3f}));
            layer(grain, 3, 0, 100);
        }
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(dst[i], std::min(65535, mapped[i] + 100 * int(c.runs.size()))) << i;
        // Skipped steps still use up their share, so the start ends at 0.9 in all three cases.
        EXPECT_NEAR(progressstart, 0.9f, 1e-6f);
        EXPECT_NEAR(progressdelta, 0.3f, 1e-6f);
    }
}

TEST(IndianSummer, ShapesActInTheBlendOnlyAndThreadsAgree)
{
    std::vector<uint16_t> src = noisePicture(64, 48, 6, 30000, 25000);
    std::vector<uint16_t> results[2];
    for (int threads : {1, 4}) {
        const tonetest::ThreadCount count(threads);
        StandIns standIns(kSummerSteps);
        auto p = block(5);
        p->p[0][0] = 1.0f, p->p[1][0] = 0.7f, p->p[2][0] = 0.3f, p->p[3][0] = 0.5f;
        centreShape(*p, 6);
        // This copy is the reference for the geometry row: the same shapes, converted exactly one
        // time below. If the look converted them again for its blend, the memcmp would find a
        // difference.
        auto once = std::make_unique<VX_Params>(*p);
        {
            const AsEntryPoint entry;
            VX_calcPrepareGeometry(64, 48, 6, once.get());
        }
        std::vector<uint16_t>& dst = results[threads == 1 ? 0 : 1];
        dst.assign(src.size(), 0);
        ASSERT_EQ(runByName("StyleIndianSummer", 64, 48, src.data(), dst.data(), p.get()), VX_SUCCESS);
        ASSERT_EQ(standIns.calls().size(), 1u);
        EXPECT_NE(standIns.calls()[0].destination, dst.data()) << "a blend needs its own picture";
        EXPECT_EQ(standIns.calls()[0].params->geometry_needed, 0);
        EXPECT_EQ(std::memcmp(p->p[6], once->p[6], sizeof(p->p[6])), 0) << "shapes converted once";
        // The first sample is in the corner, away from the centred shape. The expected value takes
        // the same path to float and back, because the cut to an integer can lose 1 against the
        // source.
        EXPECT_EQ(dst[0], uint16_t(float(src[0]) * VX_UNIT16 * 65535.0f)) << "outside the shape: the source";
    }
    EXPECT_EQ(results[0], results[1]);
}

} // namespace

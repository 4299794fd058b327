/*
 * Runs the two iterative tone mappers through the kernel dispatcher and checks step counts,
 * progress, masking, opacity, threading and extreme input. A style held in global state decides
 * how many iterations run and which steps each one has, while VX_Params carries the settings of a
 * single call. ScopedStyle sets that global style for a block and runMapper then executes a mapper
 * under it. Progress is read from the globals progressstart and progressdelta once the run has
 * ended.
 */
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_settings.h"
#include "merge/hdr_bracket.h"
#include "test_pictures.h"
#include "tm_operator_run.h"
#include "tm_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;

// The defaults repeat the start-up values that the ScopedStyle destructor sets, so a plain Style{}
// means the start-up style.
struct Style {
    int iterations = 4;
    float softness = 3.0f, softpow = 1.0f;
    int detail = 0;
    float brightness = 0, brillance = 0, shadows = 0, lights = 0, normshadows = 0, normlights = 0, aura = 0, color = 0;
};

// Sets a style for one scope and puts the start-up style back afterwards.
class ScopedStyle
{
public:
    explicit ScopedStyle(const Style& s)
    {
        VX_UI_SetToneMappingStyleModeParameters(s.iterations, s.softness, s.softpow, s.detail, s.brightness,
                                                s.brillance, s.shadows, s.lights, s.normshadows, s.normlights, s.aura,
                                                s.color);
    }
    // Restores the start-up values and not the style that was active before, so nested scopes
    // would leave the outer one without its style.
    ~ScopedStyle() { VX_UI_SetToneMappingStyleModeParameters(4, 3.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
};

VX_Params mapperParams(float opacity = 100.0f)
{
    // Radius, strength and light compression sliders; the opacity below is in percent.
    VX_Params p = tmop::params(0.02f, 0.6f, 0.2f);
    p.p[6][1] = opacity;
    return p;
}

// Takes p by reference so that a test can look at what the mapper wrote into it.
Pic runMapper(const char* name, const Pic& src, int w, int h, VX_Params& p, bool inPlace = false)
{
    Pic in = src, out(src.size(), 3);
    EXPECT_EQ(VX_UI_executeKernel(name, w, h, in.data(), inPlace ? in.data() : out.data(), 6, 0.0f, 1.0f, 6, &p, -1),
              0);
    // With a separate destination the source has to come back unchanged, although the mapper gets
    // a writable pointer to it.
    if (!inPlace) {
        EXPECT_EQ(in, src) << name;
    }
    return inPlace ? in : out;
}

// Largest difference in any channel, for two pictures of equal size.
int maxDiff(const Pic& a, const Pic& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

const char* const kVariants[] = {"VX_calcPixelTMiterbrillance", "VX_calcPixelTMitercontrast"};

TEST(TMIter, StartUpStyleRunsTwoStepsPerIteration)
{
    const int w = 48, h = 36;
    const Pic src = noisePicture(w, h, 3, 20000, 18000);
    for (const char* name : kVariants) {
        VX_Params p = mapperParams();
        const VX_Params before = p;
        const Pic out = runMapper(name, src, w, h, p);
        // Four iterations of two steps share the range 0 to 1, so each step advances the progress
        // by 1/8 and the last one ends at 1.
        EXPECT_FLOAT_EQ(progressdelta, 1.0f / 8.0f) << name;
        EXPECT_NEAR(progressstart, 1.0f, 1e-5f) << name;
        EXPECT_NE(out, src);
        // only the region-shape row may change
        for (int k = 0; k < 11; ++k)
            if (k != 7) {
                EXPECT_EQ(std::memcmp(p.p[k], before.p[k], sizeof p.p[k]), 0) << name << " row " << k;
            }
        EXPECT_EQ(std::memcmp(&p.lx, &before.lx, sizeof p.lx), 0);
    }
}

TEST(TMIter, StepCountAndIterationEdges)
{
    const int w = 40, h = 30;
    const Pic src = noisePicture(w, h, 8, 25000, 20000);
    for (const char* name : kVariants) {
        // Each style below lives in its own block, so its destructor has run before the next style
        // is set.
        Pic plain;
        {
            const ScopedStyle style(Style{});
            VX_Params p = mapperParams();
            plain = runMapper(name, src, w, h, p);
        }
        {
            // a negative aura counts in the step count but does not run, so its
            // share of the progress is never reached: 8 of 12 steps ran
            Style s;
            s.aura = -0.5f;
            const ScopedStyle style(s);
            VX_Params p = mapperParams();
            EXPECT_EQ(runMapper(name, src, w, h, p), plain) << name;
            // The aura adds a third step to each iteration: 4 * 3 = 12.
            EXPECT_FLOAT_EQ(progressdelta, 1.0f / 12.0f);
            EXPECT_NEAR(progressstart, 8.0f / 12.0f, 1e-5f);
        }
        Pic one;
        {
            Style s;
            s.iterations = 1;
            const ScopedStyle style(s);
            VX_Params p = mapperParams();
            one = runMapper(name, src, w, h, p);
        }
        // Zero and negative counts are raised to one iteration, so the picture equals the one made
        // with a count of 1.
        for (int count : {0, -3}) {
            Style s;
            s.iterations = count;
            const ScopedStyle style(s);
            VX_Params p = mapperParams();
            EXPECT_EQ(runMapper(name, src, w, h, p), one) << name << " " << count;
        }
    }
    Style s{};
    s.brightness = 0.5f;
    s.lights = 0.3f;
    s.normlights = 0.2f;
    s.aura = 0.4f;
    s.color = 0.5f;
    const ScopedStyle style(s);
    VX_SetToneStyleParameters();
    // The two steps of the start-up style and the five values set above make 7 per iteration.
    EXPECT_EQ(VX_TMiterStepCount(), 7);
}

TEST(TMIter, MaskingCurveAtZeroGivesTheSource)
{
    const int w = 40, h = 30;
    const Pic src = noisePicture(w, h, 4, 25000, 20000);
    for (const char* name : kVariants) {
        VX_Params p = mapperParams();
        // The odd entries of row 5 are the heights of the six curve points, so this sets the mask
        // to 0 at every brightness.
        for (int i = 0; i < 6; ++i)
            p.p[5][2 * i + 1] = 0.0f;
        EXPECT_EQ(runMapper(name, src, w, h, p), src) << name;
        // at 0.999 the blend runs: a curve of (nearly) 1 keeps the style-mapped picture
        VX_Params q = mapperParams();
        const Pic mapped = runMapper(name, src, w, h, q);
        for (int i = 0; i < 6; ++i)
            q.p[5][2 * i + 1] = 0.999f;
        // A mask of 0.999 lets in 0.001 of the source, at most 0.001 * 65535 = 65.5 levels; the
        // rest of the 70 is room for rounding.
        EXPECT_LE(maxDiff(runMapper(name, src, w, h, q), mapped), 70) << name;
    }
}

TEST(TMIter, ThreadsInPlaceAndBlend)
{
    const int w = 45, h = 100;
    const Pic src = noisePicture(w, h, 12, 25000, 20000);
    const int threads = VX_UI_GetIdealThreadCount();
    Style s;
    s.brightness = 0.3f;
    s.brillance = 0.2f;
    s.normshadows = 0.5f;
    s.aura = 0.3f;
    s.color = 0.4f;
    s.detail = 1;
    const ScopedStyle style(s);
    for (const char* name : kVariants)
        for (float opacity : {100.0f, 50.0f}) {
            VX_Params p = mapperParams(opacity);
            VX_UI_SetIdealThreadCount(1);
            const Pic one = runMapper(name, src, w, h, p);
            VX_UI_SetIdealThreadCount(4);
            // Parameters are rebuilt before each of these runs, so nothing an earlier run left in
            // them can cause or hide a difference.
            p = mapperParams(opacity);
            const Pic four = runMapper(name, src, w, h, p);
            EXPECT_EQ(one, four) << name << " " << opacity;
            p = mapperParams(opacity);
            EXPECT_EQ(runMapper(name, src, w, h, p, true), four) << name << " " << opacity;
            if (opacity < 100.0f) {
                p = mapperParams();
                const Pic full = runMapper(name, src, w, h, p);
                // Half opacity must be the mean of the source and the full result: 20000 and 30000
                // give 25000, with 1.5 levels for rounding.
                for (size_t i = 0; i < src.size(); ++i)
                    ASSERT_NEAR(four[i], (float(full[i]) + float(src[i])) * 0.5f, 1.5f) << name << " " << i;
            }
        }
    VX_UI_SetIdealThreadCount(threads);
}

TEST(TMIter, WildStylesAndTinyPictures)
{
    // NaN fails every ordered comparison, so a limit written as a plain if can let it through; the
    // other two values lie far below and far above the usual slider range.
    const float wild[] = {NAN, -5.0f, 1.0e6f};
    for (float v : wild) {
        Style s;
        s.softness = s.softpow = s.brightness = s.brillance = s.shadows = s.lights = v;
        s.normshadows = s.normlights = s.aura = s.color = v;
        const ScopedStyle style(s);
        for (const char* name : kVariants)
            for (int w : {1, 7})
                for (int h : {1, 5}) {
                    // The output is not compared with anything; runMapper requires a return of 0
                    // and an untouched source, down to a picture of a single pixel.
                    const Pic src = noisePicture(w, h, 2);
                    VX_Params p = mapperParams();
                    p.p[1][0] = v;
                    runMapper(name, src, w, h, p);
                }
    }
    VX_Params p = mapperParams();
    Pic pic(12);
    // A null source has to be reported as an error code and not be read.
    EXPECT_EQ(VX_UI_executeKernel(kVariants[0], 2, 2, nullptr, pic.data(), 6, 0.0f, 1.0f, 6, &p, -1), VX_ZEROPOINTER);
}

} // namespace

namespace
{

// The merged bracket through both variants at the start-up style, written as PNGs for review.
TEST(TMIter, MergedVeniceBracketKeepsDetailInSkyAndShadows)
{
    // Sets no style of its own, so it relies on the earlier scopes having put the start-up values
    // back.
    for (const char* name : {"TMiterbrillance", "TMitercontrast"}) {
        VX_Params p = tmop::params(0.1f, 0.6f, 0.25f);
        const tmop::VeniceStats st = tmop::veniceHistogram(name, p);
        EXPECT_LT(st.q01, 80) << name << ": shadows reach down";
        EXPECT_GT(st.q99, 150) << name << ": the sky reaches up";
        EXPECT_GT(st.used, 150) << name << ": levels in use";
        // At most one pixel in twenty may be clipped, so the wide range asked for above cannot be
        // reached by cutting off the ends.
        EXPECT_LT(st.clipped, st.pixels * 0.05) << name << ": clipped pixels";
    }
}

} // namespace

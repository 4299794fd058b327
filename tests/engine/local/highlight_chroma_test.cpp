/*
 * Covers two drivers, highlight protection and chroma balancing, each at three levels: the
 * settings derived from a block, the rule for a single pixel, and whole pictures. Two shared
 * helpers take the driver as a parameter, one comparing thread counts and in-place runs, the other
 * feeding it bad input. Blocks for them come from highlightBlock or chromaBlock, whose rows mean
 * different things, so a block belongs with its own driver.
 */
#include "VX_calccl.h"
#include "VX_tables.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

std::unique_ptr<VX_Params> highlightBlock(float passes, float weight, float curve, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = passes;
    p->p[1][0] = weight;
    p->p[2][0] = curve;
    combo(*p, 3, 0.0f, opacity);
    return p;
}

// Row 2 is a spline here, filled with one constant value, where highlightBlock keeps a single
// number.
std::unique_ptr<VX_Params> chromaBlock(float strength, float steps, float opacity = 100.0f, float curve = 1.0f)
{
    auto p = hostBlock();
    p->p[0][0] = strength;
    p->p[1][0] = steps;
    flatSpline(*p, 2, curve);
    combo(*p, 3, 0.0f, opacity);
    return p;
}

// Requires one and four threads, and an in-place run, to give the same picture. This holds only
// for settings whose result does not depend on reading pixels already written, so a block with
// several highlight passes must not be given here.
void expectInPlaceAndThreads(Driver d, VX_Params* p)
{
    const int w = 37, h = 90;
    const Picture src = noisePicture(w, h, 13);
    const int threads = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(1);
    const Picture one = runDriver(d, src, w, h, p);
    VX_UI_SetIdealThreadCount(4);
    const Picture four = runDriver(d, src, w, h, p);
    // Restored before the in-place run, which therefore uses the caller's thread count and not
    // four.
    VX_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(one, four);
    // Without this a driver that merely copies its input would pass every other check here.
    EXPECT_NE(four, src);
    Picture inPlace = src;
    {
        const AsEntryPoint entry;
        EXPECT_EQ(d(w, h, inPlace.data(), inPlace.data(), 6, 6, p), 0);
    }
    EXPECT_EQ(inPlace, four);
}

void expectBadInputHandled(Driver d, const char* name, VX_Params* p)
{
    const AsEntryPoint entry;
    Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
    EXPECT_EQ(d(4, 4, pic.data(), nullptr, 6, 6, p), VX_ZEROPOINTER);
    EXPECT_EQ(d(4, 4, nullptr, dst.data(), 6, 6, p), VX_ZEROPOINTER);
    EXPECT_EQ(d(4, 4, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
        Picture one = noisePicture(w, h, 2), out(one.size());
        EXPECT_EQ(d(w, h, one.data(), out.data(), 6, 6, p), 0);
    }
    for (float bad : {NAN, -1.0f, 1.0e9f}) {
        // Works on a copy, so the caller's block is still intact for the dispatch call below. The
        // value 1.0e9f tests the upper limits: passes or steps taken from it unclamped would run
        // practically forever.
        VX_Params q = *p;
        q.p[0][0] = q.p[1][0] = q.p[2][0] = bad;
        Picture out(pic.size(), 1);
        EXPECT_EQ(d(4, 4, pic.data(), out.data(), 6, 6, &q), 0) << bad;
    }
    EXPECT_EQ(VX_UI_executeKernel(name, 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p, 0), VX_SUCCESS);
}

} // namespace

TEST(HighlightProtect, PassesAndCurveExponent)
{
    // A setting of 0 still gives one pass, 0.5 gives 5 and 1 gives 10. Negative and NaN settings
    // behave like 0. The norm is 1 / ln(2)^power, which makes ln(1 + x)^power come out as exactly
    // 1 at x = 1.
    const struct {
        float p0, p2;
        int passes;
        float power;
    } cases[] = {
        {0.0f, 0.0f, 1, 0.625f},  {1.0f, 0.0f, 10, 0.625f}, {0.5f, 0.0f, 5, 0.625f},
        {0.0f, 1.0f, 1, 3.1365f}, {-1.0f, 0.0f, 1, 0.625f}, {NAN, NAN, 1, 0.625f},
    };
    for (const auto& c : cases) {
        auto p = highlightBlock(c.p0, 0.5f, c.p2);
        const VX_HighlightProtectCurve k = VX_HighlightProtectCurveOf(p.get());
        EXPECT_EQ(k.passes, c.passes) << c.p0;
        EXPECT_NEAR(k.power, c.power, 2e-3f) << c.p0 << " " << c.p2;
        EXPECT_NEAR(k.norm, 1.0f / std::pow(std::log(2.0f), k.power), 1e-5f);
    }
}

TEST(HighlightProtect, PixelRule)
{
    // A normalised curve running from 0 at index 0 to 1 at index 65535, built with the power that
    // belongs to a curve setting of 0.
    std::vector<float> curve(65536);
    for (int i = 0; i < 65536; ++i)
        curve[i] = std::pow(std::log(1.0f + i / 65535.0f), 0.625f) / std::pow(std::log(2.0f), 0.625f);
    const float lr = 0.299f, lg = 0.587f, lb = 0.114f;
    // black and white pass through
    for (float v : {0.0f, 1.0f}) {
        const float3 r = VX_HighlightProtectPixel({v, v, v}, lr, lg, lb, 1.0f, curve.data());
        EXPECT_EQ(r.x, v);
        EXPECT_EQ(r.z, v);
    }
    // mid-grey with weight 0: gain 1, the curve version contributes one eighth
    const float3 g = VX_HighlightProtectPixel({0.5f, 0.5f, 0.5f}, lr, lg, lb, 0.0f, curve.data());
    const float L = (lr + lg + lb) * 0.5f;
    // With L = 0.5 the share D is 0.125. Dividing by and multiplying with the same curve entry
    // gives 0.5 again, so the expected value is 0.5 * 0.875 + 0.5 * 0.125 = 0.5.
    const float D = L * L * L;
    EXPECT_NEAR(g.x, 0.5f * (1 - D) + std::min(1.0f, 0.5f / curve[32767] * curve[32767]) * D, 1e-5f);
    // a bright coloured pixel with protection is pulled down
    const float3 c = {0.95f, 0.9f, 0.6f};
    const float3 off = VX_HighlightProtectPixel(c, lr, lg, lb, 0.0f, curve.data());
    const float3 on = VX_HighlightProtectPixel(c, lr, lg, lb, 1.0f, curve.data());
    EXPECT_LT(on.x, off.x);
    // channels all at 1 under weights that sum below 1: gain 1, no NaN
    const float3 w = VX_HighlightProtectPixel({1.0f, 1.0f, 1.0f}, 0.3f, 0.3f, 0.3f, 1.0f, curve.data());
    EXPECT_TRUE(std::isfinite(w.x));
    EXPECT_NEAR(w.x, 1.0f, 1e-5f);
}

TEST(HighlightProtect, DriverPassesThreadsAndInput)
{
    const int w = 30, h = 20;
    const Picture src = noisePicture(w, h, 8, 45000, 20000);
    // distinct buffers: one pass or ten give the same destination
    auto one = highlightBlock(0.0f, 0.8f, 0.5f);
    auto ten = highlightBlock(1.0f, 0.8f, 0.5f);
    // the curve depends on the passes; compare against the same curve by keeping p0 and using the rule directly
    const Picture r1 = runDriver(VX_calcPixelHighlightProtect, src, w, h, one.get());
    EXPECT_NE(r1, src);
    Picture inPlace = src;
    {
        const AsEntryPoint entry;
        EXPECT_EQ(VX_calcPixelHighlightProtect(w, h, inPlace.data(), inPlace.data(), 6, 6, ten.get()), 0);
    }
    // in place, ten passes work on each other's result
    const Picture r10 = runDriver(VX_calcPixelHighlightProtect, src, w, h, ten.get());
    EXPECT_NE(inPlace, r10);
    // Uses the one-pass block on purpose: with ten passes the in-place result differs, as just
    // shown, and the helper would fail.
    expectInPlaceAndThreads(VX_calcPixelHighlightProtect, one.get());
    auto part = highlightBlock(0.0f, 0.8f, 0.5f, 50.0f);
    expectInPlaceAndThreads(VX_calcPixelHighlightProtect, part.get());
    expectBadInputHandled(VX_calcPixelHighlightProtect, "VX_calcPixelHighlightProtect", one.get());
}

TEST(BalanceChroma, StepsAndGamma)
{
    // The expected gammas follow 1.25 + 0.075 * strength * steps: strength 0.5 with 10 steps gives
    // 1.625, and strength 1 with 20 steps gives 2.75. Settings of 9 are held at 1, while NaN and
    // -2 fall back to 0, which still means one step.
    const struct {
        float p0, p1;
        int steps;
        float gamma;
    } cases[] = {{0.0f, 0.0f, 1, 1.25f},   {1.0f, 0.0f, 1, 1.325f}, {1.0f, 1.0f, 20, 2.75f},
                 {0.5f, 0.5f, 10, 1.625f}, {NAN, -2.0f, 1, 1.25f},  {9.0f, 9.0f, 20, 2.75f}};
    for (const auto& c : cases) {
        auto p = chromaBlock(c.p0, c.p1);
        const VX_BalanceChromaSettings s = VX_BalanceChromaSettingsOf(p.get());
        EXPECT_EQ(s.steps, c.steps) << c.p0 << " " << c.p1;
        EXPECT_NEAR(s.gamma, c.gamma, 1e-5f);
        EXPECT_NEAR(s.norm, 1.0f / powf(logf(2.0f), s.gamma), 1e-6f);
    }
}

TEST(BalanceChroma, KeepsGreyBlackAndMaskedPixels)
{
    const int w = 8, h = 4;
    Picture src(size_t(w) * h * 3);
    // The brightest grey is 31 * 2114 = 65534. The weights set below are exact in binary and sum
    // to exactly 1, so a grey's luminance equals its channel value.
    for (int i = 0; i < w * h; ++i)
        for (int ch = 0; ch < 3; ++ch)
            src[3 * i + ch] = uint16_t(i * 2114); // greys from black to near white
    auto p = chromaBlock(1.0f, 1.0f);
    // weights summing to 1
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    const Picture out = runDriver(VX_calcPixelBalanceChroma, src, w, h, p.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 1) << i;
    EXPECT_EQ(out[0], 0);
    // white stays white; a luminance a little above 1 stays inside the tables
    Picture white(3, 65535), o(3);
    // The weights now sum to 1.01, so white would index a 65536-entry table at about 66190 unless
    // the index is limited.
    p->lumg = 0.51f;
    {
        const AsEntryPoint entry;
        EXPECT_EQ(VX_calcPixelBalanceChroma(1, 1, white.data(), o.data(), 6, 6, p.get()), 0);
    }
    EXPECT_GE(o[0], 65534);
    // a spline of 0 keeps the picture
    const Picture col = noisePicture(20, 10, 4);
    auto zero = chromaBlock(1.0f, 1.0f, 100.0f, 0.0f);
    // (through the float form, which may lose one unit)
    EXPECT_LE(maxDiff(runDriver(VX_calcPixelBalanceChroma, col, 20, 10, zero.get()), col), 1);
}

TEST(BalanceChroma, DampsStrongChannelsThreadsAndInput)
{
    // The tables are an identity ramp and all ones. They are static because the lambdas return
    // pointers into them, which must outlive the lambda call. Red over green starts at about 2.67
    // and has to shrink.
    const float3 c = VX_BalanceChromaPixel(
        {0.8f, 0.3f, 0.2f}, 0.299f, 0.587f, 0.114f, 0.1f, 20,
        [] {
            static std::vector<float> t(65536);
            for (int i = 0; i < 65536; ++i)
                t[i] = i / 65535.0f;
            return t.data();
        }(),
        [] {
            static std::vector<float> t(65536, 1.0f);
            return t.data();
        }());
    EXPECT_LT(c.x / c.y, 0.8f / 0.3f);
    auto p = chromaBlock(1.0f, 0.5f);
    expectInPlaceAndThreads(VX_calcPixelBalanceChroma, p.get());
    auto part = chromaBlock(1.0f, 0.5f, 60.0f);
    expectInPlaceAndThreads(VX_calcPixelBalanceChroma, part.get());
    expectBadInputHandled(VX_calcPixelBalanceChroma, "VX_calcPixelBalanceChroma", p.get());
}

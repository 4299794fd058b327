#include "VX_buffers.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "merge/hdr_bracket.h"
#include "test_pictures.h"
#include "tm_operator_run.h"
#include "tm_params.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int W = 48;
constexpr int H = 40;

// The catalogue's settings, with a masking curve at 1 everywhere and no edge protection.
VX_Params fattalParams(float radius, float strength = 0.501f, float licomp = 0.0f)
{
    return tmop::params(radius, strength, licomp);
}

std::vector<uint16_t> run(const std::vector<uint16_t>& src, VX_Params p, int w = W, int h = H, uint16_t fill = 0)
{
    std::vector<uint16_t> in = src, out(src.size(), fill);
    const int rc = VX_UI_executeKernel("VX_calcPixelTMfattal", unsigned(w), unsigned(h), in.data(), out.data(), 6, 0.0f,
                                       1.0f, 6, &p, -1);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(in, src) << "the source is only read";
    return out;
}

// One grey pixel of a flat picture through the documented chain: neighbourhood
// mean = own luminance, no spread, damping, masking 1.
double flatValue(double v, double strength)
{
    const double s = strength + 0.001;
    const double f = (1 - s) + s * std::pow(v / s, -0.95);
    const double ce = v * f;
    const double A = std::clamp(ce, 0.0, 1.0);
    const double a = 1 - 0.7 * A, h = std::pow((0.5 - v) * 2, 6);
    return v * ((1 - a) * (1 - h) + h) + ce * a * (1 - h);
}

TEST(TMFattal, FlatPicturesMapByTheDocumentedFactor)
{
    struct Case {
        const char* name;
        float radius, opacity;
    };
    const Case cases[] = {{"size-1 task", 0.0f, 100.0f},
                          {"reduced task, radius 10", 0.02f, 100.0f},
                          {"full task, opacity 99 %", 0.02f, 99.0f}};
    for (const Case& c : cases)
        for (float strength : {0.0f, 0.501f, 1.0f})
            for (uint16_t v : {uint16_t(6554), uint16_t(19661), uint16_t(45875)}) {
                SCOPED_TRACE(testing::Message() << c.name << ", strength " << strength << ", grey " << v);
                VX_Params p = fattalParams(c.radius, strength);
                p.p[6][1] = c.opacity;
                const std::vector<uint16_t> out = run(solidPicture(W, H, v, v, v), p);
                const double g = v / 65535.0, mapped = flatValue(g, strength);
                const double o = c.opacity / 100.0;
                const double want = std::clamp(o * mapped + (1 - o) * g, 0.0, 1.0) * 65535.0;
                const auto [lo, hi] = std::minmax_element(out.begin(), out.end());
                EXPECT_NEAR(*lo, want, 3.0);
                EXPECT_NEAR(*hi, want, 3.0);
            }
}

TEST(TMFattal, StepEdgeLowersTheDarkSideNearItAndEdgeProtectionWithdrawsIt)
{
    std::vector<uint16_t> edge(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            std::fill_n(edge.begin() + (size_t(y) * W + size_t(x)) * 3, 3, uint16_t(x < W / 2 ? 6554 : 52428));
    const auto at = [](const std::vector<uint16_t>& pic, int x) { return int(pic[(size_t(H / 2) * W + x) * 3 + 1]); };
    VX_Params p = fattalParams(0.02f);
    const std::vector<uint16_t> plain = run(edge, p);
    const int far = at(plain, 2), near = at(plain, W / 2 - 1);
    EXPECT_NEAR(far, flatValue(0.1, 0.501) * 65535.0, 3.0) << "out of the edge's reach: the flat value";
    // The range weight keeps the bright side's share small, but it lowers the dark pixel next to it.
    EXPECT_LT(near, far - 40) << "bright surroundings lower the dark pixel";
    EXPECT_GT(far, 6554 + 3000) << "dark surroundings raise it";

    // Edge protection: a threshold below 0.001 changes nothing; from 0.001 on it withdraws the mapping.
    p.tmedgeprotectexp = 1.0f;
    p.tmedgeprotectmul = 0.0009f;
    EXPECT_EQ(run(edge, p), plain);
    p.tmedgeprotectmul = 1.0f;
    const std::vector<uint16_t> protectedEdge = run(edge, p);
    EXPECT_LT(std::abs(at(protectedEdge, W / 2 - 1) - 6554), std::abs(near - 6554));
    EXPECT_EQ(at(protectedEdge, 2), far) << "no spread, no protection";
}

TEST(TMFattal, ParametersWithoutEffectAndMasking)
{
    const std::vector<uint16_t> src = testpics::pattern(W, H, 77);
    const VX_Params base = fattalParams(0.01f, 0.6f, 0.3f);
    const std::vector<uint16_t> plain = run(src, base);
    VX_Params detail = base;
    detail.p[3][0] = 0.7f;
    detail.p[4][0] = 0.9f;
    EXPECT_EQ(run(src, detail), plain) << "macro and micro detail have no effect";
    VX_Params masked = base;
    for (int i = 0; i < 6; ++i)
        masked.p[5][2 * i + 1] = 0.0f;
    const std::vector<uint16_t> kept = run(src, masked);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(kept[i], uint16_t(int(float(src[i]) * (1.0f / 65535.0f) * 65535.0f))) << i;
    EXPECT_NE(plain, kept);
}

TEST(TMFattal, AdaptiveLuminanceTakesTheColourMapWeights)
{
    // Saturated red: the fixed weights see a dark pixel (0.25 x red), the colour
    // map's own-colour weights nearly its red value, which the mapping raises less.
    const std::vector<uint16_t> red = solidPicture(W, H, 32768, 0, 0);
    for (float radius : {0.0f, 0.01f}) {
        SCOPED_TRACE(radius);
        std::vector<uint16_t> fixed, adaptive;
        {
            AdaptiveMode m(0);
            fixed = run(red, fattalParams(radius));
        }
        {
            AdaptiveMode m(0x100);
            adaptive = run(red, fattalParams(radius));
        }
        EXPECT_GT(fixed[0], adaptive[0] + 2000);
        EXPECT_GT(adaptive[0], 32768);
        EXPECT_EQ(adaptive[1], 0);
    }
}

// A mode that asks for no weight power leaves the colour map as it is: the
// map lives in the shared work buffer, so whatever the last operator left
// there must not reach the picture.
TEST(TMFattal, ColourMapWithoutWeightPowerIgnoresTheWorkBuffersOldContent)
{
    const std::vector<uint16_t> texture = testpics::pattern(W, H, 6);
    const AdaptiveMode m(0x1000); // smoothing step only
    const auto withOldBytes = [&](int byte) -> std::vector<uint16_t> {
        {
            AsEntryPoint lock;
            void* shared = VX_UpdateBuffer(size_t(W) * H * 6);
            if (!shared)
                return {};
            std::memset(shared, byte, size_t(W) * H * 6);
        }
        return run(texture, fattalParams(0.01f));
    };
    EXPECT_EQ(withOldBytes(0x00), withOldBytes(0x5a));
    EXPECT_EQ(withOldBytes(0x00), withOldBytes(0xff));
}

TEST(TMFattal, FullTaskIsTheReducedOneBlendedWithTheSource)
{
    const std::vector<uint16_t> src = testpics::pattern(W, H, 5);
    for (float radius : {0.0f, 0.012f}) {
        SCOPED_TRACE(radius);
        // Radius 0 runs the size-1 task; the full task at kernelsize 1 samples the
        // same 3 x 3 pixels inside the picture.
        VX_Params p = fattalParams(radius, 0.7f, 0.5f);
        if (radius == 0.0f)
            for (int ky = -1; ky <= 1; ++ky)
                p.lx[500 + ky] = 1;
        const std::vector<uint16_t> reduced = run(src, p);
        p.p[6][1] = 60.0f;
        const std::vector<uint16_t> full = run(src, p);
        // The size-1 task weighs by the fixed-point luminance, the full one by the float one.
        const double tolerance = radius == 0.0f ? 40.0 : 3.0;
        int far = 0;
        for (int y = 1; y < H - 1; ++y)
            for (int x = 1; x < W - 1; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * W + size_t(x)) * 3 + size_t(c);
                    if (reduced[i] == 0 || reduced[i] == 65535)
                        continue; // clamped before the blend in one task, after it in the other
                    far += std::abs(full[i] - (0.6 * reduced[i] + 0.4 * src[i])) > tolerance;
                }
        EXPECT_EQ(far, 0);
    }
}

TEST(TMFattal, SamePictureForEveryThreadCount)
{
    const int threads = VX_UI_GetIdealThreadCount();
    const std::vector<uint16_t> src = testpics::pattern(W, 301, 9);
    std::vector<uint16_t> first;
    for (int t : {1, 3, 8}) {
        VX_UI_SetIdealThreadCount(t);
        const std::vector<uint16_t> out = run(src, fattalParams(0.01f), W, 301);
        if (first.empty())
            first = out;
        else
            EXPECT_EQ(out, first) << t << " threads";
    }
    VX_UI_SetIdealThreadCount(threads);
}

TEST(TMFattal, PanoramaSamplesAcrossTheSeam)
{
    // Bright only in the last columns: with the seam joined the first columns see them.
    std::vector<uint16_t> src = solidPicture(W, H, 13107, 13107, 13107);
    for (int y = 0; y < H; ++y)
        for (int x = W - 4; x < W; ++x)
            std::fill_n(src.begin() + (size_t(y) * W + size_t(x)) * 3, 3, uint16_t(58981));
    std::vector<uint16_t> out[2];
    for (float radius : {0.0f, 0.012f}) {
        SCOPED_TRACE(radius);
        for (int panorama : {0, 1}) {
            PanoramaMode mode(panorama);
            out[panorama] = run(src, fattalParams(radius));
        }
        const size_t first = (size_t(H / 2) * W) * 3 + 1, middle = first + size_t(W / 2) * 3;
        // The range weight of so different a luminance is small, but it is there.
        EXPECT_LT(out[1][first], out[0][first] - 10);
        EXPECT_EQ(out[1][middle], out[0][middle]);
    }
}

TEST(TMFattal, MissingWorkBufferAndOddSizes)
{
    VX_Params p = fattalParams(0.0f);
    std::vector<uint16_t> src(3, 500), dst(3, 777);
    {
        AsEntryPoint lock;
        EXPECT_EQ(VX_calcPixelTMfattal(1u << 20, 1u << 20, src.data(), dst.data(), 6, 6, &p), -1);
    }
    EXPECT_EQ(dst, std::vector<uint16_t>(3, 777));
    // One pixel wide or high: its own neighbours, nothing read outside.
    for (float radius : {0.0f, 0.01f}) {
        SCOPED_TRACE(radius);
        const std::vector<uint16_t> column = testpics::pattern(1, 33, 3), row = testpics::pattern(29, 1, 4);
        definedPicture([&](uint16_t fill) { return run(column, fattalParams(radius), 1, 33, fill); });
        definedPicture([&](uint16_t fill) { return run(row, fattalParams(radius), 29, 1, fill); });
    }
    // A radius far beyond the kernel table runs on the clamped table.
    VX_Params huge = fattalParams(1.0f);
    huge.unit_kernel_multiplier = 40.0f;
    for (auto& l : huge.lx)
        l = 30000;
    const std::vector<uint16_t> texture = testpics::pattern(W, H, 8);
    definedPicture([&](uint16_t fill) { return run(texture, huge, W, H, fill); });
}

// ---- The merged bracket, tone-mapped and written as an 8-bit picture.

TEST(TMFattal, MergedVeniceBracketBecomesAnEightBitPictureWithDetail)
{
    // The catalogue's strength and light compression, radius 50 px.
    const tmop::VeniceStats st = tmop::veniceHistogram("TMfattal", fattalParams(0.1f, 0.501f, 0.25f));
    // The damping holds the brightest tones below white: the sky keeps its clouds.
    EXPECT_LT(st.q01, 45) << "shadows reach down";
    EXPECT_GT(st.q99, 170) << "the sky reaches up";
    EXPECT_GT(st.q50, 60);
    EXPECT_LT(st.q50, 190);
    EXPECT_GT(st.used, 200) << "levels in use";
    EXPECT_LT(st.clipped, st.pixels * 0.01) << "clipped pixels";
}

} // namespace

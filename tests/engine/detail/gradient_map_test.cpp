// The gradient map and blend tasks, and the gradient soften and gradient HD
// sharpen drivers that post them.
#include "VX_tables.h"
#include "gradient_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace gradtest;
using localtest::hostBlock;

namespace
{

// Plain double-precision map of pixel (x, y): window rows cut at the picture,
// half widths from lx, weights sign(j) r / (|j| + 1).
int refMap(const Picture& pic, int w, int h, const VX_Params& p, int r, double e, bool inverted, int x, int y)
{
    // Luminance in 14-bit fixed point: each weight is cut to a whole number of 1/16384 and the sum
    // is shifted back down. Both steps only round down, so the result can sit slightly below the
    // exact luminance.
    const auto lumf = [&](int xx, int yy) {
        const uint16_t* c = &pic[(size_t(yy) * w + xx) * 3];
        const int64_t v = (int64_t(c[0]) * int(p.lumr * 16384.0f) + int64_t(c[1]) * int(p.lumg * 16384.0f) +
                           int64_t(c[2]) * int(p.lumb * 16384.0f)) >>
                          14;
        return double(v) / 65535.0;
    };
    // Offsets outside the radius and the centre itself weigh nothing. With r = 4, offset 1 gives 4
    // / 2 = 2 and offset -4 gives -4 / 5 = -0.8.
    const auto wt = [r](int j) {
        return j == 0 || std::abs(j) > r ? 0.0 : (j > 0 ? 1.0 : -1.0) * r / (std::abs(j) + 1.0);
    };
    const uint16_t* c = &pic[(size_t(y) * w + x) * 3];
    // The centre uses the unrounded float weights, unlike its neighbours in lumf. On an even
    // picture d is therefore a tiny constant instead of zero, and it cancels only where the signed
    // weights on both sides balance.
    const double C = (c[0] * double(p.lumr) + c[1] * double(p.lumg) + c[2] * double(p.lumb)) / 65535.0;
    double SX = 0, SY = 0, NX = 0, NY = 0;
    for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy) {
        // Entry 500 of lx is the centre row of the kernel, so row dy has its half width at 500 +
        // dy.
        const int L = p.lx[500 + dy];
        int cells = 0;
        for (int dx = std::max(-L, -x); dx <= std::min(L, w - 1 - x); ++dx, ++cells) {
            const double d = C - lumf(x + dx, y + dy);
            SX += d * wt(dx);
            SY += d * wt(dy);
            NX += std::abs(wt(dx));
        }
        // The vertical weight is the same for the whole row, so it is added once per pixel that
        // survived the cut at the picture's sides. Counting the full row width instead would make
        // the gradient too small at the borders.
        NY += cells * std::abs(wt(dy));
    }
    // Each axis is divided by the weight it really used, which keeps cut windows comparable with
    // whole ones. A picture one pixel wide has NX = 0, and the test avoids dividing by it. The
    // factor 5 means a weighted mean difference of 0.2 on one axis already reaches full scale.
    const double gx = NX > 0 ? 5 * SX / NX : SX, gy = NY > 0 ? 5 * SY / NY : SY;
    const double G = std::abs(gx) + std::abs(gy);
    // G can exceed 1, so it is held before the conversion to an index. G = 0.25 gives 16383 plain
    // and 49151 inverted.
    const int idx = inverted ? (G > 1 ? 0 : int((1 - G) * 65535)) : (G > 1 ? 65535 : int(G * 65535));
    // The power is taken of the whole-number index, not of G, so the rounding comes first. Index
    // 16383 with e = 0.5 gives 32766.
    return int(std::pow(idx / 65535.0, e) * 65535.0);
}

// The map of a picture through the tasks, as a driver posts them.
std::vector<uint16_t> taskMap(const Picture& pic, int w, int h, VX_Params* p, int r, float e, bool inverted)
{
    const AsEntryPoint entry;
    VX_GradientTaskV v;
    v.width = w;
    v.height = h;
    v.kernelsize = r;
    v.gradexponent = e;
    v.source = pic.data();
    std::vector<float> lumf(size_t(w) * h);
    // Filled with 7 so that a pixel no task writes does not pass for a zero gradient.
    std::vector<uint16_t> map(size_t(w) * h, 7);
    v.lumfloatpic = lumf.data();
    v.dest = map.data();
    TaskFuncParams tp{};
    tp.params = p;
    tp.paramsv = &v;
    VX_RunTablePass(VX_TaskPre1_calcPixelGradient, tp, 65536);
    VX_RunPreparationPass(VX_TaskPre2_calcPixelGradient, tp, h);
    // The weight rows live in the global localexp, not in v, so they have to be set for this
    // radius before the main pass starts. A call with another radius in between would change the
    // map.
    VX_GradientWeightRows(r);
    VX_RunMainPass(inverted ? VX_Task_calcPixelCalcInvertedGradient : VX_Task_calcPixelCalcGradient, tp, h, 0);
    return map;
}

// Blends effect over src through one of two tasks: full picks the float form, otherwise the
// fixed-point form runs. The map holds one value per pixel, while both pictures hold three.
Picture taskBlend(const Picture& src, const Picture& effect, const std::vector<uint16_t>& map, int w, int h,
                  VX_Params* p, float strength, bool full, float opacity = 1.0f)
{
    const AsEntryPoint entry;
    VX_GradientTaskV v;
    v.width = w;
    v.height = h;
    v.source = src.data();
    v.effectpic = effect.data();
    v.gradpic = map.data();
    v.strength = strength;
    v.layeropa = opacity;
    Picture out(src.size(), 3);
    v.dest = out.data();
    TaskFuncParams tp{};
    tp.params = p;
    tp.paramsv = &v;
    VX_RunMainPass(full ? VX_Taskblend_calcPixelGradient : VX_Taskblend_calcPixelGradientReduced, tp, h, 0);
    return out;
}

// A block with the kernel table built for radius r. refMap and the tasks are given the same block,
// so their comparison tests the map and not the shape of the kernel.
std::unique_ptr<VX_Params> mapBlock(int r)
{
    auto p = hostBlock();
    VX_setKernelSuperquadricTable(r, p.get());
    return p;
}

// The soften and sharpen block: radius, exponent, blend strength, the local
// contrast curve in row 4, combo row 5, no region shapes.
std::unique_ptr<VX_Params> blendBlock(float radius, float exponent, float strength, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = exponent;
    p->p[2][0] = strength;
    localtest::flatSpline(*p, 4);
    localtest::combo(*p, 5, 0.0f, opacity);
    // The radius is worked out from the block, so the sliders must be set before this call. A
    // slider of 0.1 gives radius 5.
    VX_setKernelSuperquadricTable(VX_GradientBlendRadius(p.get()), p.get());
    return p;
}

// Pairs each driver with its lookup name, so one loop can run it both directly and by name.
const struct {
    const char* name;
    localtest::Driver driver;
} kDrivers[] = {{"VX_calcPixelGradientSoften", VX_calcPixelGradientSoften},
                {"VX_calcPixelGradientHDSharpen", VX_calcPixelGradientHDSharpen}};

} // namespace

TEST(GradientMap, WeightRowsFallOffAndStopAtFifty)
{
    const AsEntryPoint entry;
    VX_GradientWeightRows(4);
    const float* ws = VX_GradientSignedWeights();
    const float* wa = VX_GradientWeightMagnitudes();
    // The signed row fills localexp[0..100] and the magnitudes localexp[1001..1101]. Both pointers
    // aim at the middle, which lets callers index from -50 to 50.
    EXPECT_EQ(ws, localexp + 50);
    EXPECT_EQ(wa, localexp + 1051);
    const float expect[] = {-0.8f, -1.0f, -4.0f / 3.0f, -2.0f, 0.0f, 2.0f, 4.0f / 3.0f, 1.0f, 0.8f};
    for (int j = -4; j <= 4; ++j) {
        EXPECT_FLOAT_EQ(ws[j], expect[j + 4]) << j;
        EXPECT_FLOAT_EQ(wa[j], std::abs(expect[j + 4])) << j;
    }
    // offsets beyond the radius weigh nothing (odd kernel rows reach one further)
    EXPECT_EQ(ws[5], 0.0f);
    EXPECT_EQ(wa[-5], 0.0f);
    EXPECT_EQ(ws[-50], 0.0f);
    // A radius beyond the rows is cut to 50 and writes nothing past them.
    localexp[101] = 123.0f;
    localexp[1001 + 101] = 123.0f;
    VX_GradientWeightRows(400);
    // The cut applies to the numerator as well as to the reach: uncut, radius 400 would give 400 /
    // 51, about 7.8, at this offset.
    EXPECT_FLOAT_EQ(ws[50], 50.0f / 51.0f);
    EXPECT_FLOAT_EQ(ws[-50], -50.0f / 51.0f);
    EXPECT_FLOAT_EQ(localexp[101], 123.0f);
    EXPECT_FLOAT_EQ(localexp[1001 + 101], 123.0f);
}

TEST(GradientMap, TasksMatchAPlainMapIncludingTheEdges)
{
    const int w = 23, h = 17;
    Picture pic = noisePicture(w, h, 3, 30000, 3000);
    // a vertical step and a dark corner give gradients of every size, some saturated
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t& v = pic[(size_t(y) * w + x) * 3 + c];
                // The sum is held at 65535 because a wrap in 16 bits would turn the bright side
                // dark.
                if (x > 14)
                    v = uint16_t(std::min(65535, v + 20000));
                if (x < 4 && y < 4)
                    v = 0;
            }
    for (int r : {1, 3, 6})
        for (bool inverted : {false, true}) {
            auto p = mapBlock(r);
            const auto map = taskMap(pic, w, h, p.get(), r, 1.0f, inverted);
            int saturated = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int ref = refMap(pic, w, h, *p, r, 1.0, inverted, x, y);
                    ASSERT_NEAR(map[size_t(y) * w + x], ref, 3) << "r " << r << " at " << x << "," << y;
                    // Full scale is 65535 in the plain map and 0 in the inverted one. The count
                    // makes sure the comparison really met pixels with G at or near the limit.
                    saturated += ref == (inverted ? 0 : 65535);
                }
            EXPECT_GT(saturated, 0) << r;
        }
}

// Zero and full scale stay put under any positive exponent, so the even picture has the same
// expected values for all three. The margin of 4 is the radius: at the borders a tiny leftover
// gradient remains, and exponent 0.001 would lift even index 1 to about 0.99 of full scale.
TEST(GradientMap, FlatPicturesAndTheExponent)
{
    const int w = 20, h = 14;
    auto p = mapBlock(4);
    const Picture flat = solidPicture(w, h, 20000, 30000, 40000);
    for (float e : {0.001f, 0.5f, 2.25f}) {
        const auto plain = taskMap(flat, w, h, p.get(), 4, e, false);
        const auto inv = taskMap(flat, w, h, p.get(), 4, e, true);
        // Only pixels with a symmetric window see G = 0 exactly.
        for (int y = 4; y < h - 4; ++y)
            for (int x = 4; x < w - 4; ++x) {
                EXPECT_EQ(plain[size_t(y) * w + x], 0) << e;
                EXPECT_EQ(inv[size_t(y) * w + x], 65535) << e;
            }
    }
    // exponent 0.5: the square root of the linear map
    const Picture pic = noisePicture(w, h, 9, 30000, 2500);
    const auto lin = taskMap(pic, w, h, p.get(), 4, 1.0f, false);
    const auto root = taskMap(pic, w, h, p.get(), 4, 0.5f, false);
    int checked = 0;
    // Near zero the root is so steep that one step of rounding in lin moves it by far more than
    // the tolerance: index 1 already maps to 256. Saturated pixels are left out because they say
    // nothing about the exponent.
    for (size_t i = 0; i < lin.size(); ++i)
        if (lin[i] > 2000 && lin[i] < 65535) {
            EXPECT_NEAR(root[i], 65535.0 * std::sqrt(lin[i] / 65535.0), 40.0);
            ++checked;
        }
    // Guards against a picture whose pixels nearly all fall outside the range, which would let the
    // loop pass unchecked.
    EXPECT_GT(checked, 20);
}

TEST(GradientMap, BlendsByTheMap)
{
    const int w = 16, h = 9;
    auto p = hostBlock();
    const Picture src = noisePicture(w, h, 1), effect = noisePicture(w, h, 2);
    std::vector<uint16_t> map(size_t(w) * h);
    // A ramp over the 144 pixels, about 458 per step, that hits both 0 and 65535 exactly.
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = uint16_t(i * 65535 / (map.size() - 1));
    const std::vector<uint16_t> full(map.size(), 65535);

    EXPECT_EQ(taskBlend(src, effect, map, w, h, p.get(), 0.0f, false), src);
    // strength 1 at a full map: the effect up to the two dropped bits
    const Picture all = taskBlend(src, effect, full, w, h, p.get(), 1.0f, false);
    // The expected value is the source plus 16383/16384 of the step. From 10000 to 60000 the blend
    // ends about 3 below the effect.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(all[i], effect[i] - (int(effect[i]) - int(src[i])) / 16384.0, 1.0) << i;

    // the float form agrees with the fixed-point form, and opacity halves the change
    const Picture reduced = taskBlend(src, effect, map, w, h, p.get(), 0.7f, false);
    const Picture floatForm = taskBlend(src, effect, map, w, h, p.get(), 0.7f, true);
    EXPECT_LE(localtest::maxDiff(reduced, floatForm), 8);
    const Picture half = taskBlend(src, effect, map, w, h, p.get(), 0.7f, true, 0.5f);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], (int(src[i]) + int(floatForm[i])) / 2.0, 2.0) << i;

    // strengths outside 0..1 or NaN stay inside the 16-bit range
    for (float s : {-3.0f, 4.0f, kNaN, 1.0e30f}) {
        const Picture out = taskBlend(src, effect, full, w, h, p.get(), s, false);
        // Only NaN differs from itself. It must act like strength 0, while -3 and 1e30 are merely
        // run, with no values compared.
        if (s != s) {
            EXPECT_EQ(out, src);
        } else if (s == 4.0f) { // no wrap: the fourfold step, held to the range
            // Source plus four times the step is 4 * effect - 3 * source. From 20000 to 30000 that
            // is 60000; from 20000 to 50000 it would be 140000 and is held at 65535.
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(out[i], std::clamp(4 * int(effect[i]) - 3 * int(src[i]), 0, 65535), 20.0) << i;
        }
    }
}

TEST(GradientBlendDrivers, RadiusAndExponents)
{
    auto p = hostBlock();
    const struct {
        float p0, psf, ukm;
        int r;
    } radii[] = {{0.0f, 1.0f, 1.0f, 1},  {0.001f, 1.0f, 1.0f, 1}, {0.5f, 1.0f, 1.0f, 25},
                 {0.5f, 0.25f, 1.0f, 6}, {1.0f, 1.0f, 1.0f, 50},  {1.0f, 1.0f, 2.0f, 50},
                 {kNaN, 1.0f, 1.0f, 1},  {-2.0f, 1.0f, 1.0f, 1},  {0.3f, 1.0f, 1.5f, 22}};
    // The expected radii fit 50 times the product of the three inputs, cut to a whole number and
    // held to 1..50: 0.5 * 0.25 * 50 = 6.25 gives 6, 0.3 * 1.5 * 50 = 22.5 gives 22, and 1 * 2 *
    // 50 is held at 50. NaN and negative sliders give 1.
    for (const auto& c : radii) {
        p->p[0][0] = c.p0;
        p->previewscalingfactor = c.psf;
        p->unit_kernel_multiplier = c.ukm;
        EXPECT_EQ(VX_GradientBlendRadius(p.get()), c.r) << c.p0 << " " << c.psf << " " << c.ukm;
    }
    // These values fit 2.25 * x * x + 0.001, so 0.5 gives 0.5625 + 0.001. The sharpen exponent
    // runs the other way, with 1 - x at both ends, and treats NaN like 0.
    EXPECT_FLOAT_EQ(VX_GradientSoftenExponent(0.0f), 0.001f);
    EXPECT_FLOAT_EQ(VX_GradientSoftenExponent(1.0f), 2.251f);
    EXPECT_FLOAT_EQ(VX_GradientSoftenExponent(0.5f), 0.5635f);
    EXPECT_FLOAT_EQ(VX_GradientSharpenExponent(0.0f), 2.251f);
    EXPECT_FLOAT_EQ(VX_GradientSharpenExponent(1.0f), 0.001f);
    EXPECT_FLOAT_EQ(VX_GradientSharpenExponent(kNaN), 2.251f);
}

TEST(GradientBlendDrivers, FlatPicturesStrengthZeroAndTheBlockAfterwards)
{
    const int w = 30, h = 22;
    const Picture flat = solidPicture(w, h, 21000, 33000, 12000);
    const Picture pic = bandPicture(w, h);
    for (const auto& d : kDrivers) {
        SCOPED_TRACE(d.name);
        // blend strength 0: the source, bit for bit
        auto p = blendBlock(0.1f, 0.5f, 0.0f);
        EXPECT_EQ(localtest::runDriver(d.driver, pic, w, h, p.get()), pic);
        // the block is as it was at entry, the local-contrast pass's borrowing undone
        auto q = blendBlock(0.2f, 0.3f, 0.8f);
        p = blendBlock(0.2f, 0.3f, 0.8f);
        localtest::runDriver(d.driver, pic, w, h, p.get());
        EXPECT_TRUE(sameBlock(*p, *q));
    }
    // flat: the sharpen mask is 0 where the window is symmetric (source kept);
    // the soften mask is full there, and lowering the contrast of a flat
    // picture changes little
    auto p = blendBlock(0.1f, 0.5f, 1.0f); // radius 5
    const Picture sharp = localtest::runDriver(VX_calcPixelGradientHDSharpen, flat, w, h, p.get());
    for (int y = 5; y < h - 5; ++y)
        for (int x = 5; x < w - 5; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(sharp[(size_t(y) * w + x) * 3 + c], flat[(size_t(y) * w + x) * 3 + c]) << x << "," << y;
    p = blendBlock(0.1f, 0.5f, 1.0f);
    EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelGradientSoften, flat, w, h, p.get()), flat), 64);
}

TEST(GradientBlendDrivers, ProgressRangeHalvedAndMoved)
{
    const int w = 20, h = 12;
    const Picture pic = bandPicture(w, h);
    auto p = blendBlock(0.1f, 0.5f, 0.5f);
    // The driver moves these globals and leaves them moved. From 0.2 and 0.4, the mask step goes
    // to 0.4 and 0.2, and the next one to 0.5 and 0.1.
    progressstart = 0.2f;
    progressdelta = 0.4f;
    localtest::runDriver(VX_calcPixelGradientSoften, pic, w, h, p.get());
    // the mask takes the first half; local contrast moves on by half of the rest
    EXPECT_NEAR(progressstart, 0.2f + 0.2f + 0.1f, 1e-5f);
    EXPECT_NEAR(progressdelta, 0.1f, 1e-5f);
}

TEST(GradientBlendDrivers, InPlaceThreadsAndFullTask)
{
    const int w = 41, h = 150;
    const Picture src = localtest::withNoise(bandPicture(w, h), 1500);
    for (const auto& d : kDrivers)
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << d.name << " " << opacity);
            auto p = blendBlock(0.15f, 0.4f, 0.9f, opacity);
            const Picture four = expectRunsAgree(d.driver, d.name, src, w, h, p.get());
            if (opacity < 100.0f) {
                // full task at 60 %: 40 % of the way back to the source
                auto q = blendBlock(0.15f, 0.4f, 0.9f);
                const Picture whole = localtest::runDriver(d.driver, src, w, h, q.get());
                // The blend back to the source comes last, so the partial result can be predicted
                // from a run at full opacity. A source of 10000 and a full result of 20000 give
                // 16000.
                for (size_t i = 0; i < src.size(); ++i)
                    ASSERT_NEAR(four[i], 0.4 * src[i] + 0.6 * whole[i], 12.0) << i;
            }
        }
}

TEST(GradientBlendDrivers, SharpenRaisesEdgeContrastAndLeavesEvenAreas)
{
    int w = 0, h = 0;
    const Picture park = localtest::loadRadiance("park.exr", w, h);
    ASSERT_FALSE(park.empty());
    auto p = blendBlock(0.06f, 0.5f, 1.0f);
    const Picture out = localtest::runDriver(VX_calcPixelGradientHDSharpen, park, w, h, p.get());
    EXPECT_GT(localtest::localContrast(out, w, h), 1.05 * localtest::localContrast(park, w, h));
    // even areas (least 5 x 5 variation) change far less than edges (most)
    const auto lum = localtest::luminance(park);
    std::vector<std::pair<double, double>> varChange;
    // Starting at 2 and stopping 2 short of the border keeps every 5 x 5 window inside the
    // picture.
    for (int y = 2; y < h - 2; y += 2)
        for (int x = 2; x < w - 2; x += 2) {
            double lo = 1e9, hi = -1e9;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    lo = std::min(lo, lum[size_t(y + dy) * w + x + dx]);
                    hi = std::max(hi, lum[size_t(y + dy) * w + x + dx]);
                }
            const size_t i = (size_t(y) * w + x) * 3;
            const double change = std::abs(int(out[i]) - int(park[i])) + std::abs(int(out[i + 1]) - int(park[i + 1])) +
                                  std::abs(int(out[i + 2]) - int(park[i + 2]));
            varChange.push_back({hi - lo, change});
        }
    // Pairs sort by the luminance range first, so the front holds the evenest places and the back
    // the strongest edges.
    std::sort(varChange.begin(), varChange.end());
    const size_t fifth = varChange.size() / 5;
    double even = 0, edges = 0;
    for (size_t i = 0; i < fifth; ++i) {
        even += varChange[i].second;
        // Walks in from the far end, so both sums cover the same number of places and can be
        // compared without dividing. The strict test below also fails if the edges did not change
        // at all.
        edges += varChange[varChange.size() - 1 - i].second;
    }
    EXPECT_LT(even * 10.0, edges);
}

TEST(GradientBlendDrivers, ByNameAndBadInput)
{
    const int w = 12, h = 9;
    Picture src = bandPicture(w, h), dst(src.size());
    for (const auto& d : kDrivers) {
        SCOPED_TRACE(d.name);
        auto p = blendBlock(0.1f, 0.5f, 0.7f);
        EXPECT_EQ(runByName(d.name, src, dst, w, h, p.get()), VX_SUCCESS);
        EXPECT_NE(dst, src);
        {
            const AsEntryPoint entry;
            EXPECT_EQ(d.driver(w, h, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
            EXPECT_EQ(d.driver(w, h, src.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
            EXPECT_EQ(d.driver(w, h, src.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
            // no buffer for the mask: -1, destination and block untouched
            const Picture before = dst;
            auto q = blendBlock(0.1f, 0.5f, 0.7f);
            // 2^40 pixels are claimed while the buffers hold only 12 x 9, so the driver has to
            // give up before it reads or writes any picture data.
            EXPECT_EQ(d.driver(1u << 20, 1u << 20, src.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
            EXPECT_EQ(dst, before);
            EXPECT_TRUE(sameBlock(*p, *q));
        }
        // NaN and far sliders on tiny pictures: defined results
        for (float bad : {kNaN, -5.0f, 7.0f})
            for (int size : {1, 3}) {
                // The kernel table is built for the good radius before the sliders are
                // overwritten, so the driver meets a block whose table and radius slider disagree.
                auto q = blendBlock(0.1f, 0.5f, 0.7f);
                for (int r = 0; r < 3; ++r)
                    q->p[r][0] = bad;
                // bad == bad is false only for NaN, so the NaN runs keep 100 here and the others
                // get 50.
                q->p[5][1] = bad == bad ? 50.0f : 100.0f;
                Picture s = noisePicture(size, size, 4), o(s.size(), 1);
                EXPECT_EQ(runByName(d.name, s, o, size, size, q.get()), VX_SUCCESS) << bad << " " << size;
            }
    }
    auto p = blendBlock(0.1f, 0.5f, 0.7f);
    // A shortened name, one in the wrong case and a bare stem: the lookup has to match the whole
    // name exactly.
    for (const char* name : {"VX_calcPixelGradientSoft", "VX_calcPixelGradienthdsharpen", "VX_calcPixelGradient"})
        EXPECT_NE(runByName(name, src, dst, w, h, p.get()), VX_SUCCESS) << name;
}

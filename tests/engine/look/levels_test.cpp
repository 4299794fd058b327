// Colour-space conversion, RGB levels and the automatic levels.
#include "look/VX_calc_look.h"
#include "look_fixture.h"

#include "kernel/VX_pixelframe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using namespace looktest;

// Every 16-bit value once per channel, shifted per channel.
std::vector<uint16_t> everyValue()
{
    // 65536 pixels make the 256 x 256 pictures of the tests below. Green runs backwards, and blue
    // steps by 7, which is odd and so reaches each value once modulo 65536. Pixel 10000 is (10000,
    // 55535, 4464); such unequal channels reveal a swap.
    std::vector<uint16_t> p(65536 * 3);
    for (size_t i = 0; i < 65536; ++i) {
        p[3 * i] = uint16_t(i);
        p[3 * i + 1] = uint16_t(65535 - i);
        p[3 * i + 2] = uint16_t((i * 7) & 0xffff);
    }
    return p;
}

// Row 3 holds the matrix applied to RGB and row 4 the one applied to its result. Each takes nine
// coefficients, three in a row per output channel.
void matrices(VX_Params& p, const float a[9], const float b[9])
{
    for (int k = 0; k < 9; ++k)
        p.p[3][k] = a[k], p.p[4][k] = b[k];
}

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST(ColorSpaceConversion, IdentityMatricesKeepEveryValue)
{
    std::vector<uint16_t> src = everyValue(), dst(src.size());
    // -1 sets no layer opacity, as rows 3 and 4 hold the matrices here and the test expects no
    // blend.
    auto p = block(-1);
    matrices(*p, kIdentity, kIdentity);
    ASSERT_EQ(runByName("ColorSpaceConversion", 256, 256, src.data(), dst.data(), p.get()), VX_SUCCESS);
    EXPECT_EQ(dst, src);
    // in place as well
    ASSERT_EQ(runByName("ColorSpaceConversion", 256, 256, src.data(), src.data(), p.get()), VX_SUCCESS);
    EXPECT_EQ(dst, src);
}

TEST(ColorSpaceConversion, SaturatesAndFormsTheFixedPointProducts)
{
    std::vector<uint16_t> src = everyValue(), dst(src.size());
    auto p = block(-1);
    const float a[9] = {2, 0, 0, 0.5f, 0.5f, 0, 0, 0, -1};
    const float b[9] = {1, 0, 0, 0, 1, 0, 0.25f, 0, 1};
    matrices(*p, a, b);
    ASSERT_EQ(runByName("ColorSpaceConversion", 256, 256, src.data(), dst.data(), p.get()), VX_SUCCESS);
    for (size_t i = 0; i < 65536; ++i) {
        // 64 bits hold the products and keep the sign, as the third output can go below zero
        // before it is stored.
        const int64_t R = src[3 * i], G = src[3 * i + 1], B = src[3 * i + 2];
        // Coefficients are scaled by 1024, so 2 becomes 2048 and 0.25 becomes 256. The shift by 8
        // leaves a factor of 4: R = 1000 gives X = 8000, and 1024 x 8000 >> 12 = 2000, twice the
        // input.
        const int64_t X = (2048 * R) >> 8, Y = (512 * R + 512 * G) >> 8, Z = (-1024 * B) >> 8;
        // 268435455 is 2^28 - 1, the largest value that shifts down to 65535. Negative sums must
        // become 0 before the narrowing, or they would wrap to bright values.
        const auto store = [](int64_t v) { return v < 0 ? 0 : v > 268435455 ? 65535 : int(v >> 12); };
        ASSERT_EQ(dst[3 * i], store(1024 * X)) << i;
        ASSERT_EQ(dst[3 * i + 1], store(1024 * Y)) << i;
        // With these matrices blue is R / 2 - B, so both the clamp at 0 and ordinary values occur
        // over the picture.
        ASSERT_EQ(dst[3 * i + 2], store(256 * X + 1024 * Z)) << i;
    }
    EXPECT_EQ(dst[3 * 40000], 65535) << "twice a value above half saturates";
    EXPECT_EQ(dst[3 * 0 + 2], 0);
}

TEST(ColorSpaceConversion, HugeAndNaNCoefficientsGiveDefinedValues)
{
    std::vector<uint16_t> src = everyValue(), dst(src.size());
    auto p = block(-1);
    const float inf = std::numeric_limits<float>::infinity();
    // In C++ converting a NaN or an out-of-range float to an integer is undefined, so the
    // coefficients have to be bounded before they become fixed point.
    const float a[9] = {1e30f, -1e30f, std::nanf(""), inf, 3e9f, -inf, 1, 1, 1};
    const float b[9] = {1e30f, 1e30f, 1e30f, -1e30f, 0, 0, std::nanf(""), 0, 1};
    matrices(*p, a, b);
    ASSERT_EQ(runByName("ColorSpaceConversion", 256, 256, src.data(), dst.data(), p.get()), VX_SUCCESS);
    // A second run into a fresh buffer must give the same picture, so the result for such
    // coefficients may not depend on leftover memory.
    std::vector<uint16_t> again(src.size());
    ASSERT_EQ(runByName("ColorSpaceConversion", 256, 256, src.data(), again.data(), p.get()), VX_SUCCESS);
    EXPECT_EQ(again, dst);
    // First pixel (0, 65535, 0): X = -Y, so red is the held coefficient times
    // Z and green is minus it times X; both saturate.
    EXPECT_EQ(dst[0], 65535);
    EXPECT_EQ(dst[1], 65535);
}

// The levels of one channel value as the formula gives it.
uint16_t levels(uint16_t v, float black, float q, float white)
{
    // Neutral points 0 and 1 give exactly the range 0 to 1. The added 0.001 keeps hi above lo even
    // when both points are equal: 0.5 and 0.5 give 0.4995 and 0.5005.
    float lo = 0.999f * black, hi = 0.001f + 0.999f * white;
    // Black 0.6 and white 0.4 give lo = 0.5994 and hi = 0.4006, so lo drops to 0.3996. The divisor
    // below is then about 0.011 and stays positive.
    if (hi < lo)
        lo = hi - 0.001f;
    // The middle position sets the exponent: q = 0.5 gives s = 0 and exponent 1, q = 0 gives 1.99
    // and q = 1 gives 0.01. A higher q brightens, since x lies between 0 and 1.
    const float s = 1.0f - 2.0f * q;
    const float e = 1.0f + std::pow(std::fabs(s), 1.5f) * 0.99f * (s > 0 ? 1.0f : s < 0 ? -1.0f : 0.0f);
    // Just 0.975 of lo is subtracted, so a value at the black point stays slightly above 0. With
    // black 0.1 and white 0.8 it comes out at about 0.0036 before the power.
    float x = (1.0f / (hi - 0.975f * lo)) * (float(v) * VX_UNIT16 - 0.975f * lo);
    // The clamp has to come before the power, as a negative base with a fractional exponent gives
    // NaN.
    x = std::min(1.0f, std::max(0.0f, x));
    return uint16_t(std::pow(x, e) * 65535.0f);
}

// Three rows per channel in the order black, middle, white, each using column 0: red in rows 0 to
// 2, green in 3 to 5, blue in 6 to 8. Row 9 is the layer row and row 10 holds the shapes.
void levelRows(VX_Params& p, const float r[3], const float g[3], const float b[3])
{
    for (int k = 0; k < 3; ++k)
        p.p[k][0] = r[k], p.p[3 + k][0] = g[k], p.p[6 + k][0] = b[k];
}

TEST(RGBTransform, TheLevelsFormulaPerChannel)
{
    struct Case {
        float r[3], g[3], b[3];
    } cases[] = {
        {{0, 0.5f, 1}, {0, 0.5f, 1}, {0, 0.5f, 1}},          // neutral
        {{0.1f, 0.3f, 0.8f}, {0.2f, 0.5f, 0.9f}, {0, 1, 1}}, // exponents below and at 1, 0.01
        {{0.6f, 0.5f, 0.4f}, {0, 0, 1}, {0.5f, 0.7f, 0.5f}}, // white below black; exponent 1.99
    };
    const std::vector<uint16_t> src = everyValue();
    for (const Case& c : cases) {
        std::vector<uint16_t> dst(src.size());
        auto p = block(9);
        levelRows(*p, c.r, c.g, c.b);
        // The kernel interface takes a non-const source pointer, so each run gets a copy of the
        // const picture.
        std::vector<uint16_t> in = src;
        ASSERT_EQ(runByName("RGBTransform", 256, 256, in.data(), dst.data(), p.get()), VX_SUCCESS);
        for (size_t i = 0; i < 65536; ++i) {
            ASSERT_EQ(dst[3 * i], levels(src[3 * i], c.r[0], c.r[1], c.r[2])) << i;
            ASSERT_EQ(dst[3 * i + 1], levels(src[3 * i + 1], c.g[0], c.g[1], c.g[2])) << i;
            ASSERT_EQ(dst[3 * i + 2], levels(src[3 * i + 2], c.b[0], c.b[1], c.b[2])) << i;
        }
    }
    // Neutral levels pass every value through the float conversion.
    std::vector<uint16_t> dst(src.size()), in = src;
    auto p = block(9);
    const float n[3] = {0, 0.5f, 1};
    levelRows(*p, n, n, n);
    ASSERT_EQ(runByName("RGBTransform", 256, 256, in.data(), dst.data(), p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], uint16_t(float(src[i]) * VX_UNIT16 * 65535.0f)) << i;
}

TEST(RGBTransform, NaNPointsAndPositionsCountAsNeutral)
{
    const std::vector<uint16_t> src = everyValue();
    std::vector<uint16_t> in = src, dst(src.size());
    auto p = block(9);
    // Black falls back to 0, the middle to 0.5 and white to 1, so the result equals that of
    // neutral levels.
    const float n[3] = {std::nanf(""), std::nanf(""), std::nanf("")};
    levelRows(*p, n, n, n);
    ASSERT_EQ(runByName("RGBTransform", 256, 256, in.data(), dst.data(), p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], uint16_t(float(src[i]) * VX_UNIT16 * 65535.0f)) << i;
}

TEST(RGBTransform, SecondPassBlendsWithLayerRowNineAndShapesOfRowTen)
{
    std::vector<uint16_t> src = noisePicture(40, 30, 2), plain(src.size()), dst(src.size());
    const float r[3] = {0.1f, 0.3f, 0.9f}, g[3] = {0.05f, 0.6f, 0.95f}, b[3] = {0, 0.5f, 0.8f};
    auto p = block(9);
    levelRows(*p, r, g, b);
    // This run at full opacity supplies the filtered picture from which the expected blend is
    // computed.
    ASSERT_EQ(runByName("RGBTransform", 40, 30, src.data(), plain.data(), p.get()), VX_SUCCESS);
    p->p[9][1] = 50.0f;
    std::vector<uint16_t> in = src;
    ASSERT_EQ(runByName("RGBTransform", 40, 30, in.data(), dst.data(), p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) {
        // The blend starts from the stored 16-bit result, not from the exact power, so the value
        // is truncated twice. Computing it straight from levels() could differ by one.
        const float s = float(src[i]) * VX_UNIT16, f = float(plain[i]) * VX_UNIT16;
        const float o = std::min(1.0f, std::max(0.0f, 0.5f * f + (1.0f - 0.5f) * s));
        ASSERT_EQ(dst[i], uint16_t(o * 65535.0f)) << i;
    }
    // in place equals out of place with a shape and a blend mode
    p->p[9][0] = 3.0f;
    centreShape(*p, 10);
    // Copied before the first run, because a run prepares the region shapes in the block it is
    // given. Using the same block again would prepare them twice.
    auto q = std::make_unique<VX_Params>(*p);
    ASSERT_EQ(runByName("RGBTransform", 40, 30, src.data(), dst.data(), p.get()), VX_SUCCESS);
    ASSERT_EQ(runByName("RGBTransform", 40, 30, in.data(), in.data(), q.get()), VX_SUCCESS);
    EXPECT_EQ(in, dst);
}

TEST(AutoRGBTransform, RunsTheLevelsFiveToElevenTimesHalvingTheSteps)
{
    // The number of runs is 5 + 6 x effort: 0.5 gives 8. Effort is held between 0 and 1, so 40
    // gives 11 and -3 gives 5, and NaN counts as 0.
    struct Case {
        float effort;
        int runs;
    } cases[] = {{0.0f, 5}, {0.5f, 8}, {1.0f, 11}, {std::nanf(""), 5}, {40.0f, 11}, {-3.0f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effort);
        // The stand-in makes every channel's median 30000, below the target 32768.
        StandIns standIns({"VX_calcPixelRGBTransform"}, [](const StepCall& s, unsigned w, unsigned h) {
            std::fill(s.destination, s.destination + size_t(w) * h * 3, uint16_t(30000));
            return VX_SUCCESS;
        });
        std::vector<uint16_t> src = noisePicture(20, 20, 9), dst(src.size());
        auto p = block(2);
        // Row 0 is the target brightness, row 1 the effort, and row 2 the layer row of the
        // automatic levels.
        p->p[0][0] = 0.5f;
        p->p[1][0] = c.effort;
        ASSERT_EQ(runByName("AutoRGBTransform", 20, 20, src.data(), dst.data(), p.get(), 0.0f, 0.8f), VX_SUCCESS);
        const auto& calls = standIns.calls();
        ASSERT_EQ(int(calls.size()), c.runs);
        // A median that stays too dark makes the search go up each time: 0.5, 0.75, 0.875 and so
        // on. The steps are powers of two, so the floats are exact and can be compared with
        // EXPECT_EQ.
        float g = 0.5f, step = 0.25f;
        for (int i = 0; i < c.runs; ++i) {
            const VX_Params& q = *calls[size_t(i)].params;
            EXPECT_EQ(calls[size_t(i)].source, src.data()) << "every run reads the source";
            EXPECT_EQ(calls[size_t(i)].destination, calls[0].destination);
            EXPECT_FLOAT_EQ(calls[size_t(i)].delta, 0.8f / float(c.runs));
            EXPECT_NEAR(calls[size_t(i)].start, 0.8f * float(i) / float(c.runs), 1e-6f);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(q.p[3 * k + 1][0], g) << "run " << i;
            // Each inner run has full opacity and no shapes. The caller's layer row then acts
            // once, after the last run.
            EXPECT_EQ(q.p[9][0], 0.0f);
            EXPECT_EQ(q.p[9][1], 100.0f);
            for (int k = 0; k < 256; ++k)
                ASSERT_EQ(q.p[10][k], 0.0f);
            g += step;
            step *= 0.5f;
        }
        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 30000)) << "the last run's picture, copied";
    }
}

TEST(AutoRGBTransform, BlackAndWhitePointsFromTheHistograms)
{
    StandIns standIns({"VX_calcPixelRGBTransform"});
    // 900 pixels: the black point is the first value reached by trunc(900 x 0.0025) = 2
    // pixels, the white point by trunc(900 x 0.99999) = 899.
    std::vector<uint16_t> src(900 * 3);
    // Red rises from 1000 to 1899, green falls from 60000 to 51010, and blue is constant, so the
    // points do not depend on the order of the pixels.
    for (size_t i = 0; i < 900; ++i)
        src[3 * i] = uint16_t(1000 + i), src[3 * i + 1] = uint16_t(60000 - 10 * i), src[3 * i + 2] = 7;
    std::vector<uint16_t> dst(src.size());
    auto p = block(2);
    p->p[0][0] = 0.25f;
    ASSERT_EQ(runByName("AutoRGBTransform", 30, 30, src.data(), dst.data(), p.get()), VX_SUCCESS);
    ASSERT_EQ(standIns.calls().size(), 5u);
    // The second smallest red is 1001 and the 899th 1898, which leaves out the extreme value at
    // each end. Green gives 51020 and 59990. For blue both points fall on 7, so the levels can
    // receive equal points.
    const VX_Params& q = *standIns.calls()[0].params;
    EXPECT_EQ(q.p[0][0], 1001 * VX_UNIT16);
    EXPECT_EQ(q.p[2][0], 1898 * VX_UNIT16);
    EXPECT_EQ(q.p[3][0], (60000 - 8980) * VX_UNIT16);
    EXPECT_EQ(q.p[5][0], (60000 - 10) * VX_UNIT16);
    EXPECT_EQ(q.p[6][0], 7 * VX_UNIT16);
    EXPECT_EQ(q.p[8][0], 7 * VX_UNIT16);
}

TEST(AutoRGBTransform, RealLevelsMeetTheTargetMedianAndBlend)
{
    std::vector<uint16_t> src = noisePicture(64, 48, 4, 20000, 15000), dst(src.size());
    auto p = block(2);
    p->p[0][0] = 0.5f;
    // Full effort gives eleven runs, the finest search.
    p->p[1][0] = 1.0f;
    ASSERT_EQ(runByName("AutoRGBTransform", 64, 48, src.data(), dst.data(), p.get()), VX_SUCCESS);
    std::vector<uint16_t> sorted;
    for (size_t i = 0; i < dst.size(); i += 3)
        sorted.push_back(dst[i]);
    std::sort(sorted.begin(), sorted.end());
    // Just the red channel is checked. The tolerance leaves room for a search that ends after a
    // fixed number of halvings and does not hit the target exactly.
    EXPECT_NEAR(sorted[sorted.size() / 2], 32768, 2000);

    // Opacity 0: the source through the float conversion.
    p->p[2][1] = 0.0f;
    ASSERT_EQ(runByName("AutoRGBTransform", 64, 48, src.data(), dst.data(), p.get()), VX_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], uint16_t(float(src[i]) * VX_UNIT16 * 65535.0f)) << i;
}

TEST(AutoRGBTransform, TinyPictures)
{
    // With one pixel both histogram thresholds truncate to 0, and with four they are 0 and 3. Just
    // the status is checked.
    for (int size : {1, 2}) {
        std::vector<uint16_t> src = noisePicture(size, size, 5), dst(src.size(), 0);
        auto p = block(2);
        p->p[0][0] = 0.5f;
        EXPECT_EQ(runByName("AutoRGBTransform", size, size, src.data(), dst.data(), p.get()), VX_SUCCESS);
        EXPECT_EQ(runByName("RGBTransform", size, size, src.data(), dst.data(), p.get()), VX_SUCCESS);
    }
}

} // namespace

/*
 * Checks the bilinear picture samplers against values worked out by hand, against pixels read
 * straight from the buffer, and against each other. The pictures are small interleaved
 * three-channel buffers, either written out or filled from a fixed seed, and most results are
 * compared exactly, so a change in rounding, truncation or evaluation order shows up as a failure.
 * The tests move from whole coordinates through fractions to the edge rules: clamp, unsigned
 * clamp, wrap and black border. The last group covers the row and remap-table forms, which depend
 * on a global weight table that its fixture replaces before each test and restores afterwards.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace
{

// 1/65535 in single precision, mapping 0..65535 to 0..1. The float results are compared with ==,
// so another rounding of this constant would break those comparisons.
constexpr float kInv = 1.5259022e-05f;

// The channels are int rather than uint16_t because extrapolated and wrapped results such as 90000
// or -2622 must be held unchanged.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest picks this up to print both colours when a comparison fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& os, const Rgb& v) { return os << "(" << v.r << "," << v.g << "," << v.b << ")"; }

Rgb toInt(int w, int h, const uint16_t* p, float x, float y)
{
    Rgb v{};
    VX_tex2D16intBilinearToInt(w, h, p, &v.r, &v.g, &v.b, x, y);
    return v;
}

// Reference value taken without any sampler. There is no bounds check, so x and y must lie inside
// the picture.
Rgb pixel(int w, const std::vector<uint16_t>& p, int x, int y)
{
    const size_t i = (size_t(y) * w + x) * 3;
    return {p[i], p[i + 1], p[i + 2]};
}

// The same seed gives the same picture on every run, so a failure can be repeated. Each generator
// output is cut to its low 16 bits.
std::vector<uint16_t> randomRgb48(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (auto& e : v)
        e = uint16_t(rng());
    return v;
}

// 2 x 2 fixture whose samples show the truncation of every step.
const std::vector<uint16_t> kQuad = {0, 100, 65535, 1000, 200, 0, 3000, 300, 0, 5000, 400, 65535};

// With a fraction of 0 the neighbours must have no influence. The loops include the last column
// and row, where the next pixel lies outside the picture and the clamping and wrapping forms treat
// it differently, yet all must return the pixel itself.
TEST(Interpol, IntegralCoordinatesReturnThePixel)
{
    const int w = 7, h = 5;
    const auto pic = randomRgb48(w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb want = pixel(w, pic, x, y);
            ASSERT_EQ(toInt(w, h, pic.data(), float(x), float(y)), want);
            Rgb s{};
            VX_tex2D16intBilinearSeemlessToInt(w, h, pic.data(), &s.r, &s.g, &s.b, float(x), float(y));
            ASSERT_EQ(s, want);
            VX_ui64_tex2D16intBilinearToInt(w, h, pic.data(), &s.r, &s.g, &s.b, float(x), float(y));
            ASSERT_EQ(s, want);
            const VX_float3 f = VX_tex2D16intBilinear(w, h, pic.data(), float(x), float(y));
            ASSERT_EQ(f.g, float(want.g) * kInv);
        }
    // Full scale must come out as exactly 1.0f, also after interpolating between four equal
    // pixels.
    const std::vector<uint16_t> white(12, 65535);
    EXPECT_EQ(VX_tex2D16intBilinear(2, 2, white.data(), 1, 0).r, 1.0f);
    EXPECT_EQ(VX_tex2D16intBilinearSeemlessG(2, 2, white.data(), 0.5f, 0.5f), 1.0f);
}

// An 8-bit value v is taken as v * 256, so 255 becomes 65280 and not 65535. As a float, 8-bit
// white is therefore about 0.996, which is why the test expects less than 1.
TEST(Interpol, EightBitSourcesLandOnTheSixteenBitScale)
{
    const std::vector<uint8_t> tex = {255, 255, 255, 0, 128, 0};
    EXPECT_EQ(VX_tex2D8intBilinearGreenToInt(2, 1, tex.data(), 0, 0), 65280);
    EXPECT_EQ(VX_tex2D8intBilinearSeemlessGToInt(2, 1, tex.data(), 0, 0), 65280);
    // Halfway between green 255 and 128: (65280 + 32768) / 2 = 49024.
    EXPECT_EQ(VX_tex2D8intBilinearGreenToInt(2, 1, tex.data(), 0.5f, 0), (255 * 256 + 128 * 256) / 2);
    const VX_float3 f = VX_tex2D8intBilinear(2, 1, tex.data(), 0, 0);
    EXPECT_EQ(f.r, 65280.0f * kInv);
    EXPECT_LT(f.r, 1.0f);
    EXPECT_EQ(VX_tex2D8intBilinearSeemless(2, 1, tex.data(), 0, 0).b, f.b);
    EXPECT_EQ(VX_tex2D8intBilinearRG(2, 1, tex.data(), 1, 0).g, 128.0f * 256.0f * kInv);
    EXPECT_EQ(VX_tex2D8intBilinearSeemlessG(2, 1, tex.data(), 1, 0), 128.0f * 256.0f * kInv);

    // The red/blue form computes the vertical step on pre-scaled values; same result.
    std::mt19937 rng(3);
    std::vector<uint8_t> t8(5 * 4 * 3);
    for (auto& e : t8)
        e = uint8_t(rng());
    // The coordinates lie inside the 5 x 4 picture and beyond it on both sides, so the two forms
    // are also compared where they wrap.
    for (float y : {-0.3f, 0.6f, 2.25f, 7.9f})
        for (float x : {-1.7f, 0.4f, 3.5f, 12.1f}) {
            const VX_float3 a = VX_tex2D8intBilinearSeemless(5, 4, t8.data(), x, y);
            const VX_float3 rb = VX_tex2D8intBilinearSeemlessRB(5, 4, t8.data(), x, y);
            EXPECT_EQ(rb.r, a.r);
            EXPECT_EQ(rb.b, a.b);
        }
}

TEST(Interpol, FractionalSampleTruncatesEachStep)
{
    // wx = 8192, wy = 4096: red 750/2000 -> 1375, green 150/250 -> 200, blue 49151/16383 -> 32767.
    const Rgb want{1375, 200, 32767};
    // Weights are 14-bit, with 16384 standing for 1. The vertical step comes first: red goes a
    // quarter of the way from 0 to 3000 (750) and from 1000 to 5000 (2000), then halfway between
    // those gives 1375.
    EXPECT_EQ(toInt(2, 2, kQuad.data(), 0.5f, 0.25f), want);
    const VX_float3 f = VX_tex2D16intBilinear(2, 2, kQuad.data(), 0.5f, 0.25f);
    EXPECT_EQ(f.r, 1375 * kInv);
    EXPECT_EQ(f.g, 200 * kInv);
    EXPECT_EQ(f.b, 32767 * kInv);
    EXPECT_EQ(VX_tex2D16intBilinearR(2, 2, kQuad.data(), 0.5f, 0.25f), f.r);
    EXPECT_EQ(VX_tex2D16intBilinearG(2, 2, kQuad.data(), 0.5f, 0.25f), f.g);
    EXPECT_EQ(VX_tex2D16intBilinearB(2, 2, kQuad.data(), 0.5f, 0.25f), f.b);
    EXPECT_EQ(VX_tex2D16intBilinearGreenToInt(2, 2, kQuad.data(), 0.5f, 0.25f), 200);

    uint16_t r = 0, g = 0, b = 0;
    VX_tex2D16intBilinearToUShort(2, 2, kQuad.data(), &r, &g, &b, 0.5f, 0.25f);
    EXPECT_EQ((Rgb{r, g, b}), want);
    // A marker value: the red/green form must leave blue alone, so 7 has to survive the call.
    b = 7;
    VX_tex2D16intBilinearToUShortRG(2, 2, kQuad.data(), &r, &g, 0.5f, 0.25f);
    EXPECT_EQ((Rgb{r, g, b}), (Rgb{1375, 200, 7}));

    // Non-zero start values tell adding from overwriting: 1 + 1375, 2 + 200 and 3 + 32767.
    Rgb sum{1, 2, 3};
    VX_tex2D16intBilinearAddToInt(2, 2, kQuad.data(), &sum.r, &sum.g, &sum.b, 0.5f, 0.25f);
    EXPECT_EQ(sum, (Rgb{1376, 202, 32770}));

    // One channel per pixel, holding the red samples of kQuad, so the result must again be 1375.
    const std::vector<uint16_t> grey = {0, 1000, 3000, 5000};
    EXPECT_EQ(VX_tex2D16ushortBilinearGrey(2, 2, grey.data(), 0.5f, 0.25f), 1375 * kInv);
}

TEST(Interpol, ClampRuleAtAndBeyondTheEdges)
{
    const int w = 4, h = 3;
    const auto pic = randomRgb48(w, h, 5);
    // Past the last column the right neighbour is clamped to the same pixel, so the fraction mixes
    // two equal values and drops out.
    EXPECT_EQ(toInt(w, h, pic.data(), w - 1 + 0.5f, 1), pixel(w, pic, w - 1, 1));
    EXPECT_EQ(toInt(w, h, pic.data(), 2, h - 1 + 0.75f), pixel(w, pic, 2, h - 1));
    EXPECT_EQ(toInt(w, h, pic.data(), 100.25f, -100.0f), pixel(w, pic, w - 1, 0));

    const std::vector<uint16_t> one = {11, 22, 33};
    // In a 1 x 1 picture all neighbours are the same pixel, so even negative weights give back its
    // value.
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {-0.5f, 0.7f}, {-5.5f, 9.25f}, {1e6f, -1e6f}})
        EXPECT_EQ(toInt(1, 1, one.data(), x, y), (Rgb{11, 22, 33})) << x << "," << y;

    // Between -1 and 0 the negative fraction extrapolates from pixels 0 and 1.
    const std::vector<uint16_t> row = {60000, 1000, 0, 0, 2000, 0};
    // Red falls from 60000 to 0, so half a pixel to the left gives 60000 + 30000 = 90000, above
    // the 16-bit range. Green rises from 1000 to 2000 and gives 500.
    EXPECT_EQ(toInt(2, 1, row.data(), -0.5f, 0), (Rgb{90000, 500, 0}));
    uint16_t r = 0, g = 0, b = 0;
    VX_tex2D16intBilinearToUShort(2, 1, row.data(), &r, &g, &b, -0.5f, 0);
    EXPECT_EQ(r, 90000 - 65536); // low 16 bits
    EXPECT_EQ(g, 500);

    // Extrapolating in both directions from a bright corner exceeds 32 bits in the
    // horizontal step; the sampler wraps like 32-bit arithmetic (the sanitizer build
    // checks that no undefined overflow happens).
    const std::vector<uint16_t> corner = {65535, 65535, 65535, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The fraction becomes -16220, so the near pixel weighs 16384 + 16220 = 32604. The vertical
    // step gives 65535 * 32604 >> 14 = 130414. The horizontal product 130414 * 32604 = 4252018056
    // wraps to -42949240, and shifting that right by 14 rounds down to -2622.
    const Rgb wrapped = toInt(2, 2, corner.data(), -0.99f, -0.99f);
    EXPECT_EQ(wrapped.r, wrapped.g);
    EXPECT_EQ(wrapped.r, -2622);
}

// Coordinates are truncated towards zero before the clamp. -1.5 becomes -1, which as an unsigned
// number is huge and lands on the last column, while -0.5 becomes 0 and stays on column 0. Rows
// follow the same rule.
TEST(Interpol, UnsignedClampSendsNegativeCoordinatesToTheLastColumn)
{
    const int w = 5, h = 4;
    const auto pic = randomRgb48(w, h, 7);
    Rgb v{};
    VX_ui64_tex2D16intToInt(w, h, pic.data(), &v.r, &v.g, &v.b, -1.5f, 2);
    EXPECT_EQ(v, pixel(w, pic, w - 1, 2));
    VX_ui64_tex2D16intToInt(w, h, pic.data(), &v.r, &v.g, &v.b, -0.5f, 2);
    EXPECT_EQ(v, pixel(w, pic, 0, 2));
    VX_ui64_tex2D16intToInt(w, h, pic.data(), &v.r, &v.g, &v.b, 2.9f, -3.0f);
    EXPECT_EQ(v, pixel(w, pic, 2, h - 1));
    VX_ui64_tex2D16intToInt(w, h, pic.data(), &v.r, &v.g, &v.b, 7.0f, 1.2f);
    EXPECT_EQ(v, pixel(w, pic, w - 1, 1));
    VX_ui64_tex2D16intBilinearToInt(w, h, pic.data(), &v.r, &v.g, &v.b, -2.0f, 1);
    EXPECT_EQ(v, pixel(w, pic, w - 1, 1));
}

TEST(Interpol, WrapRuleTilesThePicture)
{
    // Ten columns with red = column * 1000; three rows with green = row * 100.
    const int w = 10, h = 3;
    std::vector<uint16_t> pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            pic[(size_t(y) * w + x) * 3] = uint16_t(x * 1000);
            pic[(size_t(y) * w + x) * 3 + 1] = uint16_t(y * 100);
        }
    auto at = [&](float x, float y) {
        Rgb v{};
        VX_tex2D16intBilinearSeemlessToInt(w, h, pic.data(), &v.r, &v.g, &v.b, x, y);
        return v;
    };
    // -0.25 lies three quarters of the way from column 9 to column 0, so column 9 keeps weight
    // 4096 and the result is 2250.
    EXPECT_EQ(at(-0.25f, 0).r, (4096 * 9000) >> 14); // columns 9 and 0, wx = 12288
    EXPECT_EQ(at(25.5f, 0).r, 5500);                 // columns 5 and 6, wx = 8192
    EXPECT_EQ(at(9.5f, 1).r, 4500);                  // the last column interpolates towards the first
    EXPECT_EQ(at(3, -1).g, 200);
    // Row 2 is the last one, so its lower neighbour is row 0: (200 + 0) / 2 = 100.
    EXPECT_EQ(at(3, 2.5f).g, 100);
    EXPECT_EQ(at(3, 7).g, 100);
    EXPECT_EQ(VX_tex2D16intBilinearSeemless(w, h, pic.data(), -0.25f, 0).r, float(2250) * kInv);
    const VX_float3 rb = VX_tex2D16intBilinearSeemlessRB(w, h, pic.data(), 25.5f, 0);
    EXPECT_EQ(rb.r, 5500 * kInv);
    EXPECT_EQ(rb.b, 0.0f);

    // Coordinates far outside still give a value of the picture, and the loops end.
    const float inf = std::numeric_limits<float>::infinity();
    // These inputs strain the wrapping: 3.0e9 does not fit an int, infinity and NaN have no column
    // at all, and -0.0000001 plus the width rounds to 10.0f, one past the last column. Red must
    // still stay within the picture's 0 to 9000.
    for (float x : {-1e9f, -3.0e7f, 2.0e9f, 3.0e9f, -0.0000001f, inf, -inf, std::nanf("")}) {
        const Rgb v = at(x, -4.0e8f);
        EXPECT_GE(v.r, 0) << x;
        EXPECT_LE(v.r, 9000) << x;
    }
}

TEST(Interpol, BlackBorderFromTheLastColumnAndRow)
{
    const int w = 4, h = 3;
    const std::vector<uint16_t> pic(size_t(w) * h * 3, 40000);
    auto at = [&](float x, float y) {
        // Starting at 1 shows that black is really written and not just left over.
        uint16_t r = 1, g = 1, b = 1;
        VX_tex2D16intBilinearToUShortBlackBorder(w, h, pic.data(), &r, &g, &b, x, y);
        return Rgb{r, g, b};
    };
    const Rgb black{0, 0, 0}, grey{40000, 40000, 40000};
    EXPECT_EQ(at(w - 1, 1), black);
    EXPECT_EQ(at(w - 0.5f, 1), black);
    EXPECT_EQ(at(1, h - 1), black);
    EXPECT_EQ(at(-1.0f, 1), black);
    EXPECT_EQ(at(1, -2.0f), black);
    // 2.5 still has column 3 as its right neighbour, so it is sampled normally. From 3.0 on that
    // neighbour is missing and the result is black.
    EXPECT_EQ(at(w - 1.5f, 1), grey);
    EXPECT_EQ(at(0, 0), grey);
}

TEST(Interpol, VarianceUsesTheRoundedThirdAndRgbuvSamplesBothBuffers)
{
    const std::vector<uint16_t> white(4 * 3, 65535);
    // White gives 2 + 1 times 0.3333, about 0.9999 rather than 1. The grouping of the sum is kept
    // because the comparison is exact, and a uniform picture makes the sampling position
    // irrelevant.
    const float m = (1.0f + (1.0f + 1.0f)) * 0.3333f;
    EXPECT_EQ(VX_tex2D16intBilinearAddVar(2, 2, white.data(), 0.5f, 0.3f, 0.6f), (m - 0.5f) * (m - 0.5f));

    const std::vector<uint8_t> colour = {10, 20, 30, 250, 240, 230};
    const std::vector<uint8_t> uv = {100, 110, 120, 0, 0, 0};
    float c[3] = {-1, -1, -1};
    // The -7 marks the middle uv channel, which neither call may write.
    float u[3] = {-1, -7, -1};
    VX_tex2D8intBilinearSeemlessRGBUV(2, 1, colour.data(), uv.data(), c, u, 0, 0);
    EXPECT_EQ(c[0], 2560 * kInv);
    EXPECT_EQ(c[2], 7680 * kInv);
    EXPECT_EQ(u[0], 25600 * kInv);
    EXPECT_EQ(u[1], -7.0f);
    EXPECT_EQ(u[2], 30720 * kInv);
    // This call adds to the results of the one before, so c[1] starts from 20 * 256 = 5120,
    // scaled.
    VX_tex2D8intBilinearSeemlessRGBUVadd(2, 1, colour.data(), uv.data(), c, u, 1.5f, 0); // wraps back to column 0
    // Columns 1 and 0 at half weight: (240 * 256 + 20 * 256) / 2 = 33280.
    EXPECT_EQ(c[1], 5120 * kInv + 33280 * kInv);
    EXPECT_EQ(u[1], -7.0f);
}

// Weight tables are set here so that the expected values can be written down.
class AlignTest : public ::testing::Test
{
protected:
    // The table is global, so the real weights are saved first and put back in TearDown; otherwise
    // later tests would run with these. Entry i becomes i * 64, so the weights run from 0 to 16320
    // and never quite reach 16384.
    void SetUp() override
    {
        std::memcpy(m_saved, VX_iinterpoltable, sizeof(m_saved));
        for (int i = 0; i < 256; ++i)
            VX_iinterpoltable[i] = i * 64;
    }
    void TearDown() override { std::memcpy(VX_iinterpoltable, m_saved, sizeof(m_saved)); }
    int m_saved[256] = {};
};

TEST_F(AlignTest, PointSamplerReadsTheWeightTable)
{
    const std::vector<uint16_t> row = {1000, 0, 0, 2000, 0, 0};
    uint16_t r = 0, g = 0, b = 0;
    // Fraction 0.5 -> entry 127 -> 8128.
    VX_tex2D16intAlignToUShort(2, 1, row.data(), &r, &g, &b, 0.5f, 0);
    // The table is coarser than the fraction, so halfway gives 1496 instead of 1500.
    EXPECT_EQ(r, (8128 * 2000 + (16384 - 8128) * 1000) >> 14);
    // Fraction -0.5 -> low byte of -127 -> entry 129 -> 8256.
    VX_tex2D16intAlignToUShort(2, 1, row.data(), &r, &g, &b, -0.5f, 0);
    EXPECT_EQ(r, (8256 * 2000 + (16384 - 8256) * 1000) >> 14);
}

TEST_F(AlignTest, RowsMatchThePointSamplerAndClipLeavesOutsideColumns)
{
    const int w = 9, h = 4;
    const auto pic = randomRgb48(w, h, 9);
    // Columns 0 to 2 fall at x = -3, -2 and -1, left of the picture. The plain row fills them by
    // clamping, while the clipped row must leave the preset 7.
    const float x0 = -3.0f, dx = 1.0f, y = 1.3f;
    std::vector<uint16_t> plain(size_t(w) * 3, 7), clip(size_t(w) * 3, 7);
    VX_line2D16intAlignToUShort(w, h, pic.data(), plain.data(), x0, dx, y);
    VX_lineclip2D16intAlignToUShort(w, h, pic.data(), clip.data(), x0, dx, y);
    float x = x0;
    for (int i = 0; i < w; ++i, x += dx) {
        uint16_t v[3];
        VX_tex2D16intAlignToUShort(w, h, pic.data(), &v[0], &v[1], &v[2], x, y);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(plain[size_t(i) * 3 + c], v[c]) << i;
            EXPECT_EQ(clip[size_t(i) * 3 + c], i < 3 ? 7 : v[c]) << i;
        }
    }

    // The column step accumulates in single precision.
    std::vector<uint16_t> fine(size_t(w) * 3);
    VX_line2D16intAlignToUShort(w, h, pic.data(), fine.data(), 0.3f, 0.7f, 2.0f);
    // The reference adds 0.7f repeatedly, as the row code does. Computing 0.3f + i * 0.7f could
    // round differently and pick another table entry.
    float xa = 0.3f;
    for (int i = 0; i < w; ++i, xa += 0.7f) {
        uint16_t v[3];
        VX_tex2D16intAlignToUShort(w, h, pic.data(), &v[0], &v[1], &v[2], xa, 2.0f);
        EXPECT_EQ(fine[size_t(i) * 3], v[0]) << i;
    }
}

TEST_F(AlignTest, RemapTableReproducesTheRows)
{
    const int w = 8, h = 5;
    const auto pic = randomRgb48(w, h, 13);
    // The three ramps leave the picture on the left, stay inside, and run out on the right: 2.5 +
    // 5 * 1.2 = 8.5 is past the last column, 7.
    for (auto [x0, dx] : {std::pair{-3.0f, 1.0f}, {0.25f, 0.9f}, {2.5f, 1.2f}}) {
        std::vector<int> table(size_t(w) * VX_REMAPTABLE_FIELDS, 555);
        VX_calcremaptablezoomAlignToUShort(w, table.data(), x0, dx);
        float x = x0;
        for (int i = 0; i < w; ++i, x += dx) {
            const int* e = &table[size_t(i) * 4];
            const int ix = int(x);
            if (ix < 0 || ix >= w) {
                EXPECT_EQ(e[3], 0);
                EXPECT_EQ(e[0], 555); // the other fields stay as they were
                EXPECT_EQ(e[2], 555);
            } else {
                // The table holds element offsets, not columns, hence the factor 3. The right
                // neighbour is clamped so that the last column points to itself.
                EXPECT_EQ(e[0], ix * 3);
                EXPECT_EQ(e[1], std::min(ix + 1, w - 1) * 3);
                EXPECT_EQ(e[3], 1);
            }
        }
        for (float y : {0.0f, 2.6f, 4.9f}) {
            // Both rows start at 9, so the comparison also proves that the same outside columns
            // were left untouched.
            std::vector<uint16_t> viaTable(size_t(w) * 3, 9), direct(size_t(w) * 3, 9);
            VX_lineclip2D16intAlignToUShortRemapTable(w, h, pic.data(), viaTable.data(), table.data(), 0, 0, y);
            VX_lineclip2D16intAlignToUShort(w, h, pic.data(), direct.data(), x0, dx, y);
            EXPECT_EQ(viaTable, direct) << x0 << " " << dx << " " << y;
        }
    }

    // Entries never written (here: wild offsets) must not take the plain form outside the picture.
    std::vector<int> stale(size_t(w) * VX_REMAPTABLE_FIELDS, 1 << 28);
    VX_calcremaptablezoomAlignToUShort(w, stale.data(), -3.0f, 1.0f);
    std::vector<uint16_t> out(size_t(w) * 3, 9), direct(size_t(w) * 3, 9);
    VX_line2D16intAlignToUShortRemapTable(w, h, pic.data(), out.data(), stale.data(), 0, 0, 1.0f);
    VX_line2D16intAlignToUShort(w, h, pic.data(), direct.data(), -3.0f, 1.0f, 1.0f);
    // The first 9 values are the three columns left of the picture, where the table has no valid
    // offsets. Only the columns inside have to match the direct form.
    EXPECT_TRUE(std::equal(out.begin() + 9, out.end(), direct.begin() + 9));
}

} // namespace

/*
 * Checks the 8x8 block transform pair Dct and IDct on planes of 16-bit values. Known inputs pin
 * down the stored form of the coefficients, with 32767 standing for zero, and seeded random planes
 * go forward and back to bound the rounding error. Other tests prefill the destination with a
 * marker, so that a value left unwritten can be told from a computed one.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

// The fixed seed repeats the same noise on every run, so the error bounds below are not tested
// against changing data.
std::vector<unsigned short> randomPlane(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> dist(0, 65535);
    std::vector<unsigned short> plane(size_t(w) * h);
    for (auto& v : plane)
        v = (unsigned short)dist(rng);
    return plane;
}

} // namespace

// A flat block has only a DC coefficient: value / 8 above the offset.
TEST(BlockDct, FlatBlockGivesOnlyTheDcCoefficient)
{
    // The DC value is rounded: 65535 / 8 = 8191.875 becomes 8192, and 32767 + 8192 = 40959.
    const struct {
        unsigned short value;
        unsigned short dc;
    } cases[] = {{0, 32767}, {800, 32867}, {65535, 40959}};
    for (const auto& c : cases) {
        std::vector<unsigned short> src(64, c.value), dst(64, 1);
        Dct(src.data(), dst.data(), 8, 8);
        EXPECT_EQ(dst[0], c.dc) << c.value;
        for (int i = 1; i < 64; ++i)
            EXPECT_EQ(dst[i], 32767) << c.value << " at " << i;
        std::vector<unsigned short> back(64, 1);
        IDct(dst.data(), back.data(), 8, 8);
        for (int i = 0; i < 64; ++i)
            EXPECT_NEAR(back[i], c.value, 8) << c.value << " at " << i;
    }
}

// Forward then inverse is the identity up to the rounding of the stored coefficients.
TEST(BlockDct, RoundTripErrorIsBounded)
{
    // Both sides are multiples of 8 (3 x 2 blocks), so no pixel of back keeps its initial zero and
    // counts as error.
    const int w = 24, h = 16;
    const auto src = randomPlane(w, h, 7);
    std::vector<unsigned short> coef(src.size()), back(src.size());
    Dct(src.data(), coef.data(), w, h);
    IDct(coef.data(), back.data(), w, h);
    double sq = 0.0;
    int worst = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        const int d = std::abs(int(back[i]) - int(src[i]));
        worst = std::max(worst, d);
        sq += double(d) * d;
    }
    EXPECT_LT(std::sqrt(sq / double(src.size())), 30.0);
    EXPECT_LE(worst, 200);
}

// Only whole blocks are written; a plane smaller than a block is left alone.
TEST(BlockDct, WritesOnlyWholeBlocks)
{
    const struct {
        int w, h;
    } sizes[] = {{13, 9}, {7, 20}, {20, 7}, {8, 8}};
    for (const auto& s : sizes) {
        const auto src = randomPlane(s.w, s.h, 3);
        for (int inverse = 0; inverse < 2; ++inverse) {
            std::vector<unsigned short> dst(src.size(), 4242);
            if (inverse)
                IDct(src.data(), dst.data(), s.w, s.h);
            else
                Dct(src.data(), dst.data(), s.w, s.h);
            // 13x9 gives 8 and 8; 7x20 gives w8 = 0, so there every pixel must keep the marker.
            const int w8 = s.w / 8 * 8, h8 = s.h / 8 * 8;
            for (int y = 0; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x)
                    if (x >= w8 || y >= h8) {
                        ASSERT_EQ(dst[size_t(y) * s.w + x], 4242) << s.w << "x" << s.h << " " << x << "," << y;
                    }
        }
    }
}

// Coded values far outside what the forward pass produces are clamped to 0..65535.
TEST(BlockDct, InverseClampsToTheValueRange)
{
    std::vector<unsigned short> coef(64, 32767), back(64, 1);
    // 65535 lies 32768 above the offset, which decodes to 8 * 32768 = 262144, far over the range.
    coef[0] = 65535;
    IDct(coef.data(), back.data(), 8, 8);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(back[i], 65535);
    // Now 32767 below the offset, so the decoded value is negative; back still holds 65535 from
    // the first pass.
    coef[0] = 0;
    IDct(coef.data(), back.data(), 8, 8);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(back[i], 0);
}

TEST(BlockDct, NullPlanesAreIgnored)
{
    std::vector<unsigned short> plane(64, 5);
    Dct(nullptr, plane.data(), 8, 8);
    IDct(plane.data(), nullptr, 8, 8);
    EXPECT_EQ(plane[0], 5);
}

/*
 * Checks the line drawing calls by running them on small pictures and comparing the set of touched
 * pixels, or single stored values, with what is expected. The RGB48 variants draw a thin line, a
 * 3x3 brush and a mix by opacity; the fourth writes 32-bit ARGB into a buffer whose rows are wider
 * than the picture. Most tests start from a black buffer, because a pixel counts as drawn once a
 * channel is not zero. Refused pictures and lines that draw nothing are told apart by the return
 * code.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace
{

using Pixels = std::set<std::pair<int, int>>;

// Width and height differ, so mixing up the two axes would change the set of drawn pixels.
constexpr int kW = 12;
constexpr int kH = 8;

// Pixels of an RGB48 picture that are no longer black.
Pixels drawn(const std::vector<uint16_t>& pic, int w, int h)
{
    Pixels out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &pic[(size_t(y) * w + x) * 3];
            if (p[0] || p[1] || p[2])
                out.insert({x, y});
        }
    return out;
}

// Both ends are included: row(0, 0, 9) is ten pixels. With from above to the set is empty.
Pixels row(int y, int from, int to)
{
    Pixels out;
    for (int x = from; x <= to; ++x)
        out.insert({x, y});
    return out;
}

// One line and the exact set of pixels it may touch; both a missing and an extra pixel fail the
// comparison.
struct LineCase {
    const char* name;
    float x0, y0, x1, y1;
    Pixels thin;
};

TEST(LineToBuffer, PointsOfTheWalk)
{
    // The expected pixels match a walk of int(length) steps that samples the middle of each step
    // and truncates. For 3-4-5 there are 5 steps of (0.6, 0.8): (0.3, 0.4), (0.9, 1.2), (1.5,
    // 2.0), (2.1, 2.8), (2.7, 3.6), giving the five pixels listed. This is also why the backwards
    // line from x = 10 starts in pixel 9. Zero length is a case of its own, since it has no steps
    // but still draws.
    const LineCase cases[] = {
        {"shorter than a pixel draws nothing", 0.2f, 0.2f, 0.9f, 0.9f, {}},
        {"zero length draws its start", 5.0f, 5.0f, 5.0f, 5.0f, {{5, 5}}},
        {"end point is not drawn", 0.0f, 0.0f, 10.0f, 0.0f, row(0, 0, 9)},
        {"backwards: start pixel 9, end not drawn", 10.0f, 2.0f, 0.0f, 2.0f, row(2, 0, 9)},
        {"negative fractions truncate to 0", -0.7f, -0.9f, -0.7f, -0.9f, {{0, 0}}},
        {"diagonal 3-4-5", 0.0f, 0.0f, 3.0f, 4.0f, {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {2, 3}}},
        {"clipped at the right edge", 8.0f, 7.0f, 20.0f, 7.0f, row(7, 8, 11)},
        {"entirely outside", -20.0f, -5.0f, -10.0f, -5.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint16_t> pic(size_t(kW) * kH * 3, 0);
        // The return value is 0 for lines that draw nothing too; clipping is not an error.
        EXPECT_EQ(VX_lineToBuffer(pic.data(), kW, kH, 100, 200, 300, c.x0, c.y0, c.x1, c.y1), 0);
        EXPECT_EQ(drawn(pic, kW, kH), c.thin);
    }
}

TEST(LineToBuffer, ColourIsStoredAsUnsigned16Bit)
{
    std::vector<uint16_t> pic(size_t(kW) * kH * 3, 7);
    // Colours wrap modulo 65536 and do not saturate: -1 becomes 65535 and 65541 becomes 5. The
    // zero-length line limits the effect to pixel (3, 4).
    VX_lineToBuffer(pic.data(), kW, kH, -1, 65536 + 5, 0, 3.0f, 4.0f, 3.0f, 4.0f);
    const uint16_t* p = &pic[(4 * kW + 3) * 3];
    EXPECT_EQ(p[0], 65535);
    EXPECT_EQ(p[1], 5);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(pic[0], 7);
}

TEST(LineToBuffer3x3, SquareAroundEachPointClippedToPicture)
{
    std::vector<uint16_t> pic(size_t(kW) * kH * 3, 0);
    EXPECT_EQ(VX_lineToBuffer3x3(pic.data(), kW, kH, 1, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f), 0);
    // The brush around (0, 0) covers -1..1 on both axes; only the four pixels inside the picture
    // remain.
    EXPECT_EQ(drawn(pic, kW, kH), (Pixels{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    std::vector<uint16_t> pic2(size_t(kW) * kH * 3, 0);
    VX_lineToBuffer3x3(pic2.data(), kW, kH, 1, 1, 1, 4.0f, 3.0f, 6.0f, 3.0f);
    Pixels expect;
    // The walk visits x = 4 and 5 because the end point is left out, so the brush covers columns 3
    // to 6 and rows 2 to 4.
    for (int y = 2; y <= 4; ++y)
        for (int x = 3; x <= 6; ++x)
            expect.insert({x, y});
    EXPECT_EQ(drawn(pic2, kW, kH), expect);
}

TEST(LineToBufferOpacity, MixesColourIntoPicture)
{
    struct {
        uint16_t under;
        int colour;
        float opacity;
        // Fractions are cut off: 65535 * 0.5 = 32767.5 is stored as 32767. A colour of -1 is taken
        // as 65535 before the mix, so it gives the same value. 1000 * 0.75 + 3000 * 0.25 = 1500.
        uint16_t expect;
    } cases[] = {
        {0, 65535, 0.5f, 32767},      {0, -1, 0.5f, 32767},        {1000, 3000, 0.25f, 1500}, {1234, 0, 0.0f, 1234},
        {1234, 9, 1.0f, 9},           {40000, 65535, 2.0f, 65535}, // opacities outside 0..1 are held to the range
        {40000, 65535, -1.0f, 40000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.under << " " << c.colour << " " << c.opacity);
        std::vector<uint16_t> pic(size_t(kW) * kH * 3, c.under);
        EXPECT_EQ(
            VX_lineToBufferOpacity(pic.data(), kW, kH, c.colour, c.colour, c.colour, 2.0f, 2.0f, 2.0f, 2.0f, c.opacity),
            0);
        const uint16_t* p = &pic[(2 * kW + 2) * 3];
        EXPECT_EQ(p[0], c.expect);
        EXPECT_EQ(p[2], c.expect);
        EXPECT_EQ(pic[0], c.under);
    }
}

TEST(Lines, NullPictureIsRefused)
{
    // The refusal code -2 differs from the 0 that a line without visible pixels returns.
    EXPECT_EQ(VX_lineToBuffer(nullptr, kW, kH, 1, 1, 1, 0, 0, 5, 5), -2);
    EXPECT_EQ(VX_lineToBuffer3x3(nullptr, kW, kH, 1, 1, 1, 0, 0, 5, 5), -2);
    EXPECT_EQ(VX_lineToBufferOpacity(nullptr, kW, kH, 1, 1, 1, 0, 0, 5, 5, 0.5f), -2);
    EXPECT_EQ(VX_lineToArgbPitchBuffer(nullptr, 16, kW, kH, 1, 1, 0, 0, 5, 5, 1), -2);
}

TEST(Lines, NonFiniteEndPointsDrawNothing)
{
    std::vector<uint16_t> pic(size_t(kW) * kH * 3, 0);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A length that is infinite or NaN has no valid step count, and converting it to int is
    // undefined in C++, so such lines must end before the walk.
    EXPECT_EQ(VX_lineToBuffer(pic.data(), kW, kH, 1, 1, 1, 0, 0, inf, 3), 0);
    EXPECT_EQ(VX_lineToBuffer3x3(pic.data(), kW, kH, 1, 1, 1, nan, 0, 2, 3), 0);
    EXPECT_TRUE(drawn(pic, kW, kH).empty());
}

TEST(LineToArgbPitchBuffer, DrawsOpaqueColourRespectingPitchAndHeightLimit)
{
    // The pitch is counted in pixels, not bytes: row y starts at dst[y * pitch], and columns 12 to
    // 15 are a gap that must stay untouched.
    constexpr int pitch = 16, w = 12, h = 4;
    std::vector<uint32_t> dst(size_t(pitch) * h, 0);
    // Horizontal line of 10 steps in a picture of 4 rows: cut after 4 points.
    EXPECT_EQ(VX_lineToArgbPitchBuffer(dst.data(), pitch, w, h, 0x12, 0x34, 0.0f, 1.0f, 10.0f, 1.0f, 0x56), 0);
    for (int x = 0; x < pitch; ++x)
        EXPECT_EQ(dst[pitch + x], x < 4 ? 0xFF123456u : 0u) << x;

    // Zero length: one point; a line past the right edge leaves the pitch gap alone.
    std::fill(dst.begin(), dst.end(), 0u);
    VX_lineToArgbPitchBuffer(dst.data(), pitch, w, h, 255, 255, 11.0f, 3.0f, 11.0f, 3.0f, 255);
    // Three steps reach columns 10, 11 and 12; column 12 is already in the gap and must be
    // dropped.
    VX_lineToArgbPitchBuffer(dst.data(), pitch, w, h, 255, 0, 10.0f, 0.0f, 13.0f, 0.0f, 0);
    EXPECT_EQ(dst[3 * pitch + 11], 0xFFFFFFFFu);
    EXPECT_EQ(dst[10], 0xFFFF0000u);
    EXPECT_EQ(dst[11], 0xFFFF0000u);
    EXPECT_EQ(dst[12], 0u);

    // Shorter than one pixel: nothing.
    std::fill(dst.begin(), dst.end(), 0u);
    VX_lineToArgbPitchBuffer(dst.data(), pitch, w, h, 1, 1, 0.2f, 0.2f, 0.9f, 0.9f, 1);
    EXPECT_EQ(std::count(dst.begin(), dst.end(), 0u), long(dst.size()));
}

} // namespace

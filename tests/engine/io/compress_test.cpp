#include "VX_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{

using Pixels = std::vector<unsigned short>;

// Smooth gradients with a little noise, like a photograph.
Pixels photoLike(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-300, 300);
    Pixels p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int v = 4000 + 900 * x + 1300 * y + 7000 * c + noise(rng);
                p[(size_t(y) * w + x) * 3 + c] = (unsigned short)std::clamp(v, 0, 65535);
            }
    return p;
}

// Expected decode of the delta stage: 2 * (v >> 1) plus the parity of the row's first value.
Pixels afterDelta(const Pixels& p, int w, int h)
{
    Pixels e = p;
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) {
            const unsigned parity = p[size_t(y) * w * 3 + c] & 1u;
            for (int x = 1; x < w; ++x) {
                auto& v = e[(size_t(y) * w + x) * 3 + c];
                v = (unsigned short)(2 * (v >> 1) + parity);
            }
        }
    return e;
}

} // namespace

TEST(BufferCompression, DeltaStageStoresHalvedDifferences)
{
    Pixels p = {1000, 7, 7, 1001, 7, 7, 1003, 7, 7};
    ASSERT_EQ(VX_UI_ConvertToCompress(p.data(), 3, 1, 2), 0);
    EXPECT_EQ(p[0], 1000);
    EXPECT_EQ(p[3], 32768);
    EXPECT_EQ(p[6], 32769);
    ASSERT_EQ(VX_UI_ConvertFromCompress(p.data(), 3, 1, 2), 0);
    EXPECT_EQ(p[0], 1000);
    EXPECT_EQ(p[3], 1000);
    EXPECT_EQ(p[6], 1002);
    EXPECT_EQ(p[4], 7);
}

TEST(BufferCompression, BytePlaneLayout)
{
    Pixels p = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    ASSERT_EQ(VX_UI_ConvertToCompress(p.data(), 2, 1, 1), 0);
    const unsigned char expected[12] = {0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B};
    EXPECT_EQ(std::memcmp(p.data(), expected, 12), 0);
}

// The DCT stage: three channel planes; whole blocks carry the coefficients of Dct,
// everything outside them keeps the channel values.
TEST(BufferCompression, DctStageLayout)
{
    const int w = 13, h = 9;
    const size_t n = size_t(w) * h;
    const Pixels src = photoLike(w, h, 1);
    Pixels p = src;
    ASSERT_EQ(VX_UI_ConvertToCompress(p.data(), w, h, 4), 0);
    for (int c = 0; c < 3; ++c) {
        Pixels plane(n), coef(n, 0);
        for (size_t i = 0; i < n; ++i)
            plane[i] = src[i * 3 + c];
        Dct(plane.data(), coef.data(), w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * w + x;
                const unsigned short want = (x < 8 && y < 8) ? coef[i] : plane[i];
                ASSERT_EQ(p[c * n + i], want) << "channel " << c << " at " << x << "," << y;
            }
    }
}

// Grouping by frequency: per position of the zig-zag order all blocks, then the
// strip right of the blocks, then the rows below them.
TEST(BufferCompression, FrequencyGroupingLayout)
{
    const struct {
        int w, h;
    } sizes[] = {{13, 9}, {16, 8}, {5, 3}, {20, 17}};
    for (const auto& s : sizes) {
        const size_t n = size_t(s.w) * s.h;
        const Pixels src = photoLike(s.w, s.h, 2);
        Pixels planar = src, grouped = src;
        ASSERT_EQ(VX_UI_ConvertToCompress(planar.data(), s.w, s.h, 4), 0);
        ASSERT_EQ(VX_UI_ConvertToCompress(grouped.data(), s.w, s.h, 8), 0);
        const int bw = s.w / 8, bh = s.h / 8;
        for (int c = 0; c < 3; ++c) {
            const unsigned short* in = planar.data() + c * n;
            const unsigned short* out = grouped.data() + c * n;
            size_t k = 0;
            for (int j = 0; j < 64; ++j)
                for (int by = 0; by < bh; ++by)
                    for (int bx = 0; bx < bw; ++bx, ++k)
                        ASSERT_EQ(out[k], in[size_t(by * 8 + VX_ZigZagY[j]) * s.w + bx * 8 + VX_ZigZagX[j]]);
            EXPECT_EQ(k, size_t(64 * bw * bh));
            for (int y = 0; y < bh * 8; ++y)
                for (int x = bw * 8; x < s.w; ++x, ++k)
                    ASSERT_EQ(out[k], in[size_t(y) * s.w + x]);
            for (int y = bh * 8; y < s.h; ++y)
                for (int x = 0; x < s.w; ++x, ++k)
                    ASSERT_EQ(out[k], in[size_t(y) * s.w + x]);
            EXPECT_EQ(k, n);
        }
    }
    // The zig-zag order of JPEG starts (0,0) (1,0) (0,1) (0,2) (1,1) (2,0) and ends at (7,7).
    const int headX[6] = {0, 1, 0, 0, 1, 2}, headY[6] = {0, 0, 1, 2, 1, 0};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(VX_ZigZagX[j], headX[j]);
        EXPECT_EQ(VX_ZigZagY[j], headY[j]);
    }
    EXPECT_EQ(VX_ZigZagX[63], 7);
    EXPECT_EQ(VX_ZigZagY[63], 7);
    bool seen[64] = {};
    for (int j = 0; j < 64; ++j)
        seen[VX_ZigZagY[j] * 8 + VX_ZigZagX[j]] = true;
    for (bool s : seen)
        EXPECT_TRUE(s);
}

// Each flag set the program uses decodes with its own flags: exact where the stages
// are lossless, the delta rule where stage 2 is on, a bounded error with one DCT
// stage. (A DCT stage on top of byte planes or deltas is not meant to come back.)
TEST(BufferCompression, RoundTrips)
{
    const struct {
        int w, h;
    } sizes[] = {{13, 9}, {16, 16}, {5, 3}, {1, 1}, {40, 1}, {1, 12}};
    const int flagSets[] = {0, 1, 2, 3, 4, 8, 16 | 1, 16 | 8, 0x40};
    for (const auto& s : sizes) {
        const Pixels src = photoLike(s.w, s.h, 9);
        for (int flags : flagSets) {
            Pixels p = src;
            ASSERT_EQ(VX_UI_ConvertToCompress(p.data(), s.w, s.h, flags), 0);
            if ((flags & 15) == 0) {
                EXPECT_EQ(p, src) << "flags " << flags << " must leave the picture alone";
            }
            ASSERT_EQ(VX_UI_ConvertFromCompress(p.data(), s.w, s.h, flags), 0);
            const Pixels expected = (flags & 2) ? afterDelta(src, s.w, s.h) : src;
            const bool lossy = (flags & 12) && s.w >= 8 && s.h >= 8;
            int worst = 0;
            for (size_t i = 0; i < p.size(); ++i)
                worst = std::max(worst, std::abs(int(p[i]) - int(expected[i])));
            EXPECT_LE(worst, lossy ? 64 : 0) << s.w << "x" << s.h << " flags " << flags;
        }
    }
}

TEST(BufferCompression, BadArguments)
{
    Pixels p(3, 5);
    EXPECT_EQ(VX_UI_ConvertToCompress(nullptr, 1, 1, 8), VX_ZEROPOINTER);
    EXPECT_EQ(VX_UI_ConvertFromCompress(nullptr, 1, 1, 8), VX_ZEROPOINTER);
    EXPECT_EQ(VX_UI_ConvertToCompress(p.data(), -1, 1, 8), VX_NORESOLUTION);
    EXPECT_EQ(VX_UI_ConvertFromCompress(p.data(), 1, -3, 8), VX_NORESOLUTION);
    EXPECT_EQ(VX_UI_ConvertToCompress(p.data(), 0, 4, 15), 0);
    EXPECT_EQ(p, Pixels(3, 5));
}

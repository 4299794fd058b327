// The best-match search pinned on real and synthetic pictures: for each case
// the result, the source position and the winner's mean error. Pictures with
// many equal candidates (flat, ramps, repeats) show the order in which ties
// are kept, which depends on the band count, so each case names its threads.
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "test_pictures.h"
#include "view_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace
{
using Picture = std::vector<uint16_t>;

struct Source {
    int w = 0, h = 0;
    Picture rgb;
};

const Source& venice()
{
    static const Source s = [] {
        Source r;
        r.rgb = viewpics::loadExr16("hdr/venice.exr", r.w, r.h);
        return r;
    }();
    return s;
}

// A w x h picture whose channel c at (x, y) is value(x, y, c).
Source made(int w, int h, uint16_t (*value)(int x, int y, int c))
{
    Source r{w, h, Picture(size_t(w) * size_t(h) * 3)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                r.rgb[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = value(x, y, c);
    return r;
}

// A diagonal ramp: every anti-diagonal holds equal pixels.
const Source& ramp()
{
    static const Source s = made(90, 70, [](int x, int y, int c) { return uint16_t((x + y) * 300 + c * 2000); });
    return s;
}

// Blocks of 8 pixels repeating every 16: equal candidates all over.
const Source& checker()
{
    static const Source s = made(64, 48, [](int x, int y, int c) {
        static const uint16_t on[] = {50000, 30000, 10000}, off[] = {9000, 12000, 20000};
        return ((x >> 3) + (y >> 3)) % 2 != 0 ? on[c] : off[c];
    });
    return s;
}

// Noise in a few coarse levels: many near and some exact ties.
const Source& coarseNoise()
{
    static const Source s = [] {
        Source r{120, 80, testpics::pattern(120, 80, 99)};
        for (uint16_t& v : r.rgb)
            v &= 0xc000;
        return r;
    }();
    return s;
}

// A texture half-shifted for its edge matching: a ramp whose old edges now
// meet as a hard cross through the centre.
const Source& seam()
{
    static const Source s = made(
        256, 256, [](int x, int y, int c) { return uint16_t(((x + 128) % 256 + (y + 128) % 256) * 120 + c * 100); });
    return s;
}

const Source& flat()
{
    static const Source s{40, 30, solidPicture(40, 30, 20000, 21000, 22000)};
    return s;
}

struct Case {
    const char* picture;
    int threads;
    int index; // stencil searched among the three below
    float scale;
    int result;
    float sx, sy, error;
};

const Source& pictureOf(const std::string& name)
{
    if (name == "venice")
        return venice();
    if (name == "ramp")
        return ramp();
    if (name == "checker")
        return checker();
    if (name == "coarse noise")
        return coarseNoise();
    if (name == "seam")
        return seam();
    return flat();
}

// Three stencils per picture: the searched one keeps away from all three.
// The third sits on the right edge, so that some of its ring lies outside.
const float kDstX[] = {0.3f, 0.62f, 1.0f};
const float kDstY[] = {0.7f, 0.4f, 0.5f};
const float kRadius[] = {0.08f, 0.12f, 0.05f};

const Case kCases[] = {
    {"venice", 1, 0, 1.0f, 0, 2.207031250e-01f, 6.367187500e-01f, 7.194730639e-02f},
    {"venice", 4, 0, 1.0f, 0, 2.207031250e-01f, 6.367187500e-01f, 7.194730639e-02f},
    {"venice", 7, 0, 1.0f, 0, 2.207031250e-01f, 6.367187500e-01f, 7.194730639e-02f},
    {"venice", 1, 1, 1.0f, 0, 9.296875000e-01f, 3.750000000e-01f, 9.047002345e-02f},
    {"venice", 4, 1, 1.0f, 0, 9.296875000e-01f, 3.750000000e-01f, 9.047002345e-02f},
    {"venice", 7, 1, 1.0f, 0, 9.296875000e-01f, 3.750000000e-01f, 9.047002345e-02f},
    {"venice", 1, 2, 1.0f, 0, 5.957031250e-01f, 5.976562500e-01f, 9.561382234e-02f},
    {"venice", 4, 2, 1.0f, 0, 5.957031250e-01f, 5.976562500e-01f, 9.561382234e-02f},
    {"venice", 7, 2, 1.0f, 0, 5.957031250e-01f, 5.976562500e-01f, 9.561382234e-02f},
    {"venice", 4, 1, 0.6f, 0, 9.320843220e-01f, 3.755868673e-01f, 8.897443861e-02f},
    {"ramp", 1, 0, 1.0f, 0, 7.888888717e-01f, 7.142857462e-02f, 0.000000000e+00f},
    {"ramp", 5, 0, 1.0f, 0, 7.777777910e-01f, 8.571428806e-02f, 0.000000000e+00f},
    {"ramp", 1, 1, 1.0f, 0, 8.333333135e-01f, 1.142857149e-01f, 0.000000000e+00f},
    {"ramp", 5, 1, 1.0f, 0, 8.333333135e-01f, 1.142857149e-01f, 0.000000000e+00f},
    {"checker", 1, 0, 1.0f, 0, 1.718750000e-01f, 1.875000000e-01f, 0.000000000e+00f},
    {"checker", 3, 0, 1.0f, 0, 1.875000000e-01f, 1.875000000e-01f, 0.000000000e+00f},
    {"checker", 8, 0, 1.0f, 0, 1.718750000e-01f, 1.875000000e-01f, 0.000000000e+00f},
    {"coarse noise", 2, 0, 1.0f, 0, 3.499999940e-01f, 5.124999881e-01f, 4.559965432e-01f},
    {"coarse noise", 6, 0, 1.0f, 0, 3.499999940e-01f, 5.124999881e-01f, 4.559965432e-01f},
    {"coarse noise", 2, 1, 1.0f, 0, 8.583333492e-01f, 8.750000000e-01f, 5.396609902e-01f},
    {"coarse noise", 6, 1, 1.0f, 0, 8.583333492e-01f, 8.750000000e-01f, 5.396609902e-01f},
    {"seam", 4, 0, 1.0f, 0, 9.062500000e-01f, 8.984375000e-02f, 0.000000000e+00f},
    {"seam", 8, 1, 1.0f, 0, 8.750000000e-01f, 1.406250000e-01f, 4.141773283e-02f},
    {"flat", 1, 0, 1.0f, 0, 5.000000075e-02f, 6.666667014e-02f, 0.000000000e+00f},
    {"flat", 4, 0, 1.0f, 0, 1.000000015e-01f, 6.666667014e-02f, 0.000000000e+00f},
};

} // namespace

TEST(StencilSearch, MatchesArePinned)
{
    const AsEntryPoint entry;
    const bool print = std::getenv("ZO_PRINT_STENCIL_PINS") != nullptr;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.picture << ", stencil " << c.index << ", " << c.threads
                                        << " threads, scale " << c.scale);
        const Source& s = pictureOf(c.picture);
        ASSERT_FALSE(s.rgb.empty());
        ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> threads(c.threads);
        float sx = 0.0f, sy = 0.0f;
        const int result =
            VX_MT_StencilFindBestMatch(3, c.index, kDstX, kDstY, kRadius, s.w, c.scale, s.h, s.rgb.data(), &sx, &sy);
        const int bands = std::clamp(c.threads * VX_idealThreadMultiplier, 1, 32);
        float error = stencil_bestdist[0];
        for (int b = 1; b < bands; ++b)
            error = std::min(error, stencil_bestdist[b]);
        if (print)
            std::printf("    {\"%s\", %d, %d, %.1ff, %d, %.9ef, %.9ef, %.9ef},\n", c.picture, c.threads, c.index,
                        double(c.scale), result, double(sx), double(sy), double(error));
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(sx, c.sx);
        EXPECT_EQ(sy, c.sy);
        EXPECT_EQ(error, c.error);
    }
}

namespace
{
// The search written out plainly, one band after the other: each band scans
// its columns row by row, sums every direction of every candidate and keeps
// the first smallest sum; the band with the smallest mean error wins, the
// lower band of equal ones.
struct PlainResult {
    int result;
    float sx, sy;
    std::vector<float> error; // per band
};

PlainResult plainSearch(int count, int index, const float* dstX, const float* dstY, const float* radius, int W, int H,
                        const uint16_t* pic, int bands)
{
    std::vector<unsigned char> forbidden(size_t(W) * size_t(H), 0);
    for (int i = 0; i < count; ++i)
        VX_StencilSetForbidden(W, H, forbidden.data(), dstX[i], dstY[i],
                               1.0f / float(std::min(W, H)) + radius[i] + radius[index]);
    const float Rf = float(std::min(W, H)) * radius[index];
    const float Kf = std::max(1.0f, Rf * std::numbers::pi_v<float> / 2.0f);
    const int K = int(Kf), R = int(Rf);
    const int refX = int(dstX[index] * float(W)), refY = int(dstY[index] * float(H));
    std::vector<int> ox, oy;
    for (int l = 0; l < K; ++l) {
        const float a = 2.0f * std::numbers::pi_v<float> * float(l) / Kf;
        int x[5], y[5];
        for (int j = 0; j < 5; ++j) {
            const float dist = Rf * float(4 - j) / 4.0f + 0.75f * Rf * float(j) / 4.0f;
            x[j] = int(std::sin(a) * dist), y[j] = int(std::cos(a) * dist);
        }
        if (refX + x[0] < 0 || refY + y[0] < 0 || refX + x[0] >= W || refY + y[0] >= H)
            continue;
        ox.insert(ox.end(), x, x + 5);
        oy.insert(oy.end(), y, y + 5);
    }
    const auto at = [&](int x, int y) { return pic + (size_t(y) * size_t(W) + size_t(x)) * 3; };
    const auto dir = [](const uint16_t* p) {
        return VX_stencil_rgb[(p[0] >> 11) * 1024 + (p[1] >> 11) * 32 + (p[2] >> 11)];
    };
    const int64_t init = int64_t(K) * 5 * 3 * 65535;
    PlainResult out{-3, -1.0f, -1.0f, {}};
    std::vector<int> bx(size_t(bands), -1), by(size_t(bands), -1);
    for (int b = 0; b < bands; ++b) {
        int64_t best = init;
        for (int cy = R; cy < H - R; ++cy)
            for (int cx = b; cx < W; cx += bands) {
                if (cx - R < 0 || cx + R >= W || forbidden[size_t(cy) * size_t(W) + size_t(cx)])
                    continue;
                int64_t sum = 0;
                for (size_t s = 0; s < ox.size(); ++s) {
                    const uint16_t* r = at(refX + ox[s], refY + oy[s]);
                    const uint16_t* c = at(cx + ox[s], cy + oy[s]);
                    const int rd = dir(r), cd = dir(c);
                    for (int k = 0; k < 3; ++k)
                        sum += std::abs(int(r[k]) - int(c[k])) +
                               256 * std::abs(((rd >> (16 - 8 * k)) & 255) - ((cd >> (16 - 8 * k)) & 255));
                }
                if (sum < best)
                    best = sum, bx[size_t(b)] = cx, by[size_t(b)] = cy;
            }
        const double pairs = double(ox.size());
        out.error.push_back(pairs > 0 ? float(double(best) / 65535.0 / 3.0 / pairs)
                                      : (bx[size_t(b)] < 0 ? 1.0f : 0.0f));
    }
    int winner = 0;
    for (int b = 1; b < bands; ++b)
        if (out.error[size_t(b)] < out.error[size_t(winner)])
            winner = b;
    if (bx[size_t(winner)] >= 0)
        out = PlainResult{0, float(bx[size_t(winner)]) / float(W), float(by[size_t(winner)]) / float(H), out.error};
    return out;
}
} // namespace

// Random small pictures in a few coarse levels (so that equal sums are
// common), random stencils and thread counts: the search agrees with the
// plain one on the result, the position and every band's error.
TEST(StencilSearch, AgreesWithThePlainSearch)
{
    const AsEntryPoint entry;
    std::mt19937 random(2024);
    for (int round = 0; round < 120; ++round) {
        const int W = 24 + int(random() % 50), H = 20 + int(random() % 40);
        const int levels = 1 + int(random() % 4); // keep the top 1..4 bits of every value
        Picture pic = testpics::pattern(W, H, uint32_t(random()));
        for (uint16_t& v : pic)
            v &= uint16_t(0xffff << (16 - levels));
        const int count = 1 + int(random() % 3), index = int(random() % unsigned(count));
        float x[3], y[3], r[3];
        for (int i = 0; i < count; ++i) {
            x[i] = float(random() % 1000) / 1000.0f, y[i] = float(random() % 1000) / 1000.0f;
            r[i] = 0.01f + float(random() % 100) / 1000.0f;
        }
        const int threads = 1 + int(random() % 9);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << W << " x " << H << ", " << threads
                                        << " threads, stencil " << index << " of " << count);
        ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> t(threads);
        const int bands = std::clamp(threads * VX_idealThreadMultiplier, 1, 32);
        const PlainResult plain = plainSearch(count, index, x, y, r, W, H, pic.data(), bands);
        float sx = 0.0f, sy = 0.0f;
        ASSERT_EQ(VX_MT_StencilFindBestMatch(count, index, x, y, r, W, 1.0f, H, pic.data(), &sx, &sy), plain.result);
        EXPECT_EQ(sx, plain.sx);
        EXPECT_EQ(sy, plain.sy);
        for (int b = 0; b < bands; ++b)
            EXPECT_EQ(stencil_bestdist[b], plain.error[size_t(b)]) << "band " << b;
    }
}

// Directional sharpen: the sampling line, the push away from the line mean,
// edges, panorama wrap and bad settings.
#include "gradient_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gradtest;
using localtest::hostBlock;

namespace
{

std::unique_ptr<VX_Params> dirBlock(float strength, float x1, float y1, float x2, float y2, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = strength;
    p->p[1][0] = x1;
    p->p[1][1] = y1;
    p->p[1][2] = x2;
    p->p[1][3] = y2;
    localtest::flatSpline(*p, 2);
    localtest::combo(*p, 3, 0.0f, opacity);
    return p;
}

// One pixel as the filter defines it, in double precision apart from the
// float positions and the table steps of the power.
void refPixel(const Picture& pic, int w, int h, const VX_Params& p, bool panorama, int x, int y, double out[3],
              double tol[3])
{
    const float dx = (p.p[1][2] - p.p[1][0]) * float(w), dy = (p.p[1][3] - p.p[1][1]) * float(h);
    const VX_DirSharpenLine line = VX_DirSharpenLineOf(dx, dy, p.previewscalingfactor);
    double sum[3] = {0, 0, 0};
    float px = float(x) + line.ox, py = float(y) + line.oy;
    for (int k = 0; k < line.n; ++k, px += line.stepx, py += line.stepy) {
        const int row = std::clamp(int(py), 0, h - 1);
        int col = int(px);
        col = panorama ? ((col % w) + w) % w : std::clamp(col, 0, w - 1);
        for (int c = 0; c < 3; ++c)
            sum[c] += pic[(size_t(row) * w + col) * 3 + c];
    }
    const double s = p.p[0][0];
    for (int c = 0; c < 3; ++c) {
        const double cv = pic[(size_t(y) * w + x) * 3 + c] / 65535.0;
        const double mean = sum[c] * double(line.h) / double(line.l) / 65535.0;
        const double d = std::abs(mean - cv);
        const double k = std::floor(65535.0 * d);
        const double t = d <= 1 ? std::pow(k / 65535.0, 0.65) : std::pow(d, 0.65);
        // a float mean may land one table step away
        tol[c] = 2.0 + s * 65535.0 * (std::pow((k + 1) / 65535.0, 0.65) - std::pow(k / 65535.0, 0.65));
        const double n = mean < cv ? cv + t : cv - t;
        out[c] = std::clamp(n * s + cv * (1 - s), 0.0, 1.0) * 65535.0;
    }
}

void expectMatchesReference(const Picture& pic, const Picture& out, int w, int h, const VX_Params& p, bool panorama)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double ref[3], tol[3];
            refPixel(pic, w, h, p, panorama, x, y, ref, tol);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out[(size_t(y) * w + x) * 3 + c], ref[c], tol[c]) << x << "," << y << " ch " << c;
        }
}

} // namespace

TEST(DirSharpen, SamplingLine)
{
    const struct {
        float dx, dy, psf;
        int L, h, l, n;
        float ox;
    } cases[] = {
        {100.0f, 0.0f, 1.0f, 25, 1, 25, 25, -12.5f},     // 25 samples from x - 12.5
        {0.0f, 0.0f, 1.0f, 0, 1, 1, 1, 0.0f},            // coincident points: one sample at the pixel
        {4000.0f, 0.0f, 0.1f, 1000, 1, 50, 50, -500.0f}, // a preview caps the budget at 50
        {6000.0f, 0.0f, 1.0f, 1500, 2, 500, 250, -750.0f},
        {6000.0f, 0.0f, 0.998f, 1500, 2, 499, 250, -750.0f}, // h does not divide l
        {100.0f, 100.0f, 1.0f, 35, 1, 35, 35, -12.5f},
        {-40.0f, 0.0f, 1.0f, 10, 1, 10, 10, 5.0f},
        {kNaN, 0.0f, 1.0f, 0, 1, 1, 1, 0.0f}, // not finite: taken as no direction
    };
    for (const auto& c : cases) {
        const VX_DirSharpenLine s = VX_DirSharpenLineOf(c.dx, c.dy, c.psf);
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.psf);
        EXPECT_EQ(s.L, c.L);
        EXPECT_EQ(s.h, c.h);
        EXPECT_EQ(s.l, c.l);
        EXPECT_EQ(s.n, c.n);
        EXPECT_FLOAT_EQ(s.ox, c.ox);
        EXPECT_FLOAT_EQ(s.m, float(c.h) / float(c.l));
    }
    // 1e30 alone is finite: a long line, still a bounded number of samples
    const VX_DirSharpenLine far = VX_DirSharpenLineOf(1.0e30f, 0.0f, 1.0f);
    EXPECT_LE(far.n, 500);
    EXPECT_GE(far.n, 1);
}

TEST(DirSharpen, MatchesThePlainFilter)
{
    const int w = 37, h = 23;
    const Picture pic = noisePicture(w, h, 11, 30000, 12000);
    const struct {
        float x1, y1, x2, y2, s;
        bool panorama;
    } cases[] = {
        {0.1f, 0.5f, 0.9f, 0.5f, 1.0f, false},   // horizontal
        {0.0f, 0.0f, 0.8f, 1.0f, 0.6f, false},   // diagonal, reaching past the edges
        {0.2f, 0.3f, 0.2f, 0.9f, 0.8f, false},   // vertical
        {0.0f, 0.5f, 1.0f, 0.6f, 1.0f, true},    // panorama: wraps across left and right
        {-2.0f, 0.5f, 3.0f, 0.5f, 1.0f, true},   // points outside 0..1: more than a width
        {-1.0f, -1.0f, 2.0f, 2.0f, 0.7f, false}, // far points clamp
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
        PanoramaMode mode(c.panorama ? 1 : 0);
        auto p = dirBlock(c.s, c.x1, c.y1, c.x2, c.y2);
        const Picture out = localtest::runDriver(VX_calcPixelDirSharpen, pic, w, h, p.get());
        expectMatchesReference(pic, out, w, h, *p, c.panorama);
    }
}

TEST(DirSharpen, PushAndEvenAreas)
{
    const int w = 60, h = 5;
    // one brighter pixel on an even row: d = 0.01 pushes it by about 0.05
    Picture pic = solidPicture(w, h, 30000, 30000, 30000);
    const int bump = 683;
    for (int c = 0; c < 3; ++c)
        pic[(size_t(2) * w + 30) * 3 + c] += bump;
    auto p = dirBlock(1.0f, 0.0f, 0.5f, 100.0f / 60.0f, 0.5f); // 100 px apart: 25 samples
    const Picture out = localtest::runDriver(VX_calcPixelDirSharpen, pic, w, h, p.get());
    const double d = bump * 24.0 / 25.0 / 65535.0;
    EXPECT_NEAR(d, 0.01, 1e-4);
    EXPECT_NEAR((out[(size_t(2) * w + 30) * 3] - 30000 - bump) / 65535.0, std::pow(d, 0.65), 0.001);
    EXPECT_NEAR(std::pow(0.01, 0.65), 0.05, 0.0015);
    // strength 0, coincident points and an even area with h dividing l: unchanged
    const Picture even = solidPicture(w, h, 12000, 24000, 36000);
    for (auto& q : {dirBlock(0.0f, 0.0f, 0.5f, 1.0f, 0.5f), dirBlock(1.0f, 0.3f, 0.3f, 0.3f, 0.3f)}) {
        EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelDirSharpen, pic, w, h, q.get()), pic), 1);
        EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelDirSharpen, even, w, h, q.get()), even), 1);
    }
    auto line = dirBlock(1.0f, 0.0f, 0.5f, 1.0f, 0.5f);
    EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelDirSharpen, even, w, h, line.get()), even), 1);
    // h = 2 not dividing l = 499: the mean comes out above c and darkens a little
    auto q = dirBlock(1.0f, 0.0f, 0.5f, 100.0f, 0.5f);
    q->previewscalingfactor = 0.998f;
    const Picture dark = localtest::runDriver(VX_calcPixelDirSharpen, even, w, h, q.get());
    for (size_t i = 0; i < even.size(); ++i)
        ASSERT_LT(dark[i], even[i]) << i;
}

TEST(DirSharpen, InPlaceThreadsLayerAndByName)
{
    const int w = 33, h = 140;
    const Picture src = noisePicture(w, h, 21, 30000, 9000);
    for (float opacity : {100.0f, 50.0f}) {
        auto p = dirBlock(0.8f, 0.1f, 0.2f, 0.7f, 0.6f, opacity);
        const Picture four = expectRunsAgree(VX_calcPixelDirSharpen, "VX_calcPixelDirSharpen", src, w, h, p.get());
        if (opacity < 100.0f) {
            auto q = dirBlock(0.8f, 0.1f, 0.2f, 0.7f, 0.6f);
            const Picture whole = localtest::runDriver(VX_calcPixelDirSharpen, src, w, h, q.get());
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(four[i], 0.5 * (src[i] + whole[i]), 2.0) << i;
        }
    }
}

TEST(DirSharpen, BadInput)
{
    const AsEntryPoint entry;
    Picture src = noisePicture(4, 4, 2), dst(src.size());
    auto p = dirBlock(1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(VX_calcPixelDirSharpen(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelDirSharpen(4, 4, src.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_calcPixelDirSharpen(4, 4, src.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
    const float bad[] = {kNaN, 1.0e30f, -1.0e30f, -7.0f};
    for (float b : bad)
        for (int size : {1, 3}) {
            for (bool panorama : {false, true}) {
                PanoramaMode mode(panorama ? 1 : 0);
                auto q = dirBlock(b, b, 0.5f, 1.0f, b);
                q->p[3][1] = 50.0f;
                Picture s = noisePicture(size, size, 5), o(s.size(), 1);
                EXPECT_EQ(VX_calcPixelDirSharpen(size, size, s.data(), o.data(), 6, 6, q.get()), VX_SUCCESS) << b;
            }
        }
}

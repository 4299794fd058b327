/*
 * Tests the flatten driver against a slow reference that sums every kernel sample directly. A
 * pixel is scaled by the mean luminance around it over its own, and the scaling fades out as the
 * mean deviation grows. Each parameter block gets its shape table before use, because the
 * reference reads its row widths from that same block. Closed-form values, opacity mixes and
 * out-of-range sliders cover what the reference does not.
 */
#include "median_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;
using namespace mediantest;

namespace
{

// Radius fraction 0.05 gives h = 2 (radius factor 50), loop step 1.
std::unique_ptr<VX_Params> flattenBlock(float radius, float strength, float opacity = 100.0f, float curve = 1.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    flatSpline(*p, 2, curve);
    combo(*p, 3, 0.0f, opacity);
    // the shape table as the host builds it for this filter's kernel size
    const float k = 50.0f * radius;
    // The cap comes before the cast because converting a float beyond int range is undefined. A
    // NaN or negative radius fails k > 0 and ends as size 1.
    VX_setKernelSuperquadricTable(std::max(1, k > 0.0f ? int(std::min(k, 1.0e6f)) : 0), p.get());
    return p;
}

// The reduced result of pixel (x, y) from the plain definition: unweighted
// samples of the 14-bit luminance over the kernel rows of radius h.
Picture plainFlatten(const Picture& s, int w, int hgt, const VX_Params& p, int h, float e, bool pano)
{
    Picture out(s.size());
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const int l0 = lum14(p, &s[at(w, x, y)]);
            int n = 0;
            double U = 0, V = 0;
            // Panorama wraps columns only: rows above or below the picture are dropped in both
            // modes.
            for (int dy = pano ? std::max(-h, -y) : -h; dy <= h; ++dy) {
                if (y + dy < 0 || y + dy >= hgt)
                    continue;
                const int L = p.lx[500 + dy];
                for (int dx = -L; dx <= L; ++dx) {
                    // With w = 19, column -2 wraps to 17; the second % is needed because C++ keeps
                    // the sign of a negative remainder.
                    int xn = x + dx;
                    if (pano)
                        xn = (xn % w + w) % w;
                    else if (xn < 0 || xn >= w)
                        continue;
                    const int ln = lum14(p, &s[at(w, xn, y + dy)]);
                    U += ln;
                    V += std::abs(l0 - ln);
                    // Only samples really taken count, so pixels at the edges are averaged over
                    // their smaller kernel.
                    ++n;
                }
            }
            const float mu = float(U) / (65535.0f * float(n));
            // 1048560 is 16 x 65535, so q is 16 times the mean deviation: 1000 gives about 16000,
            // and from 4096 on delta stays at 65535.
            const float q = float(V) * (kInv / float(n)) * 1048560.0f;
            const int delta = std::min(65535, int(q));
            // The exponent is above 0, so an even area gives phi = 0 (full flattening) and a
            // saturated delta gives 1 (pixel kept). At e = 0.01 even delta 16 gives about 0.92, so
            // strength 0 flattens little.
            const float phi = std::pow(float(delta) / 65535.0f, e);
            // The 0.001 keeps a black centre from dividing by zero.
            const float f = mu / (float(l0) * kInv + 0.001f) * (1.0f - phi) + phi;
            for (int ch = 0; ch < 3; ++ch)
                out[at(w, x, y, ch)] = uint16_t(std::min(65535.0f, float(s[at(w, x, y, ch)]) * f));
        }
    return out;
}

} // namespace

// An even picture is darkened by 0.001 / (luminance + 0.001): about 0.2 % at 0.5.
TEST(FlattenDeNoise, EvenAreasDarkenSlightly)
{
    auto p = flattenBlock(0.1f, 0.5f);
    const Picture grey = solidPicture(16, 12, 32768, 32768, 32768);
    const Picture out = runDriver(VX_calcPixelDeNoiseFlatten, grey, 16, 12, p.get());
    const int l0 = lum14(*p, grey.data());
    const float mu = float(l0) / 65535.0f;
    // With no deviation phi is 0 and the factor is mu / (mu + 0.001), which takes 32768 to about
    // 32702.
    const int want = int(32768.0f * (1.0f - 0.001f / (mu + 0.001f)));
    for (uint16_t v : out)
        ASSERT_NEAR(v, want, 1);
    EXPECT_NEAR(1.0 - want / 32768.0, 0.002, 0.0002);
    // A curve of 0 leaves the picture alone; a black pixel stays black.
    auto off = flattenBlock(0.1f, 0.5f, 100.0f, 0.0f);
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseFlatten, grey, 16, 12, off.get()), grey);
    Picture dark = grey;
    dark[0] = dark[1] = dark[2] = 0;
    const Picture outDark = runDriver(VX_calcPixelDeNoiseFlatten, dark, 16, 12, p.get());
    EXPECT_EQ(outDark[0] + outDark[1] + outDark[2], 0);
}

TEST(FlattenDeNoise, PixelsFollowThePlainDefinition)
{
    const int w = 19, h = 13;
    const Picture src = noisePicture(w, h, 6, 30000, 600);
    for (int pano = 0; pano < 2; ++pano)
        for (float strength : {0.0f, 0.7f}) {
            const PanoramaMode mode(pano);
            auto p = flattenBlock(0.05f, strength);
            const Picture out = runDriver(VX_calcPixelDeNoiseFlatten, src, w, h, p.get());
            // Strength 0.7 gives the exponent 1.053, strength 0 gives 0.01.
            const Picture want = plainFlatten(src, w, h, *p, 2, 1.49f * strength + 0.01f, pano);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(out[i], want[i], 1) << "panorama " << pano << " strength " << strength << " at " << i;
        }
    // A mean deviation of 4096 and more leaves every pixel as it is.
    Picture checker(size_t(w) * h * 3);
    // Pixels of opposite parity differ by 30000, so about 14 % of them in a kernel already lift
    // the mean deviation past 4096.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                checker[at(w, x, y, ch)] = (x + y) % 2 ? 10000 : 40000;
    auto p = flattenBlock(0.05f, 1.0f);
    EXPECT_EQ(runDriver(VX_calcPixelDeNoiseFlatten, checker, w, h, p.get()), checker);
}

TEST(FlattenDeNoise, FullTaskInPlaceAndThreads)
{
    const int w = 60, h = 300;
    const Picture src = noisePicture(w, h, 16, 28000, 900);
    auto reduced = flattenBlock(0.08f, 0.8f);
    const Picture r = runDriver(VX_calcPixelDeNoiseFlatten, src, w, h, reduced.get());
    // The full task at 99.9 % differs only by its float centre luminance.
    auto full = flattenBlock(0.08f, 0.8f, 99.9f);
    const Picture f = runDriver(VX_calcPixelDeNoiseFlatten, src, w, h, full.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(f[i], r[i], 8) << i;
    auto half = flattenBlock(0.08f, 0.8f, 50.0f);
    const Picture m = runDriver(VX_calcPixelDeNoiseFlatten, src, w, h, half.get());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(m[i], 0.5 * r[i] + 0.5 * src[i], 5) << i;
    // One block for each task form: opacity 100 runs the reduced task, 50 the full one.
    for (auto* p : {reduced.get(), half.get()})
        checkThreadsAndInPlace(VX_calcPixelDeNoiseFlatten, src, w, h, p);
}

TEST(FlattenDeNoise, BadInputAndDispatch)
{
    auto p = flattenBlock(0.1f, 0.5f);
    checkBadInputAndDispatch(VX_calcPixelDeNoiseFlatten, "VX_calcPixelDeNoiseFlatten", p.get());
    // White through the full task: the curve index stays in the table.
    const Picture white = solidPicture(5, 4, 65535, 65535, 65535);
    auto full = flattenBlock(0.1f, 0.5f, 90.0f);
    // These weights sum to 1.02, so white has a luminance above 1, about 66845 on the 65535 scale,
    // past the last index unless it is held.
    full->lumr = full->lumg = full->lumb = 0.34f;
    const Picture out = runDriver(VX_calcPixelDeNoiseFlatten, white, 5, 4, full.get());
    for (uint16_t v : out)
        EXPECT_GT(v, 60000);
    for (float bad : {NAN, -2.0f, 1.0e9f}) {
        auto n = flattenBlock(0.1f, bad, bad);
        // Set after the block is built, so the shape table still belongs to radius 0.1 while the
        // driver reads the bad slider.
        n->p[0][0] = bad;
        const Picture pic = noisePicture(7, 6, 4, 30000, 500);
        const Picture o = runDriver(VX_calcPixelDeNoiseFlatten, pic, 7, 6, n.get());
        // No exact result is expected here, only one that stays near the source.
        for (size_t i = 0; i < pic.size(); ++i)
            ASSERT_NEAR(o[i], pic[i], 800) << bad;
    }
}

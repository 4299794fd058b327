// Flat painting, oil painting and oil paint smoothing.
#include "painting/painters_fixture.h"

#include <set>

namespace
{

using namespace painterstest;
using geotest::noisyRamps;

std::vector<uint16_t> solid(int w, int h, uint16_t r, uint16_t g, uint16_t b) { return solidPicture(w, h, r, g, b); }

void paint(std::vector<uint16_t>& pic, int w, int x0, int x1, int y0, int y1, uint16_t r, uint16_t g, uint16_t b)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint16_t* p = &pic[(size_t(y) * w + x) * 3];
            p[0] = r, p[1] = g, p[2] = b;
        }
}

// A step limit of 1 makes every pixel its own region: the picture comes back.
TEST(RegionPainting, StepLimitOneReturnsTheSource)
{
    const auto pic = noisyRamps(37, 23, 5);
    auto p = params("Painting");
    p->p[0][0] = 0.0f; // trunc(0 + 1) = 1
    p->p[1][0] = 1.0f;
    EXPECT_EQ(run("Painting", pic.w, pic.h, pic.rgb, p.get()), pic.rgb);
}

// Regions grow within the tolerance of the seed colour and keep the picture's
// channel totals (each region painted with its own mean).
TEST(RegionPainting, ToleranceJoinsColoursAndMeansKeepTheTotals)
{
    const int w = 20, h = 10;
    auto pic = solid(w, h, 30000, 20000, 10000);
    paint(pic, w, 0, 10, 0, h, 30100, 20000, 10050);
    auto p = params("Painting");
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.0f; // only the seed's exact colour joins
    EXPECT_EQ(run("Painting", w, h, pic, p.get()), pic);

    p->p[1][0] = 200.0f / (0.6f * 65535.0f); // a tolerance of 200 joins both halves
    const auto mean = [](float sum) { return uint16_t(sum * (1.0f / 200.0f)); };
    EXPECT_EQ(run("Painting", w, h, pic, p.get()), solid(w, h, mean(100 * 30100.0f + 100 * 30000.0f),
                                                         mean(200 * 20000.0f), mean(100 * 10050.0f + 100 * 10000.0f)));

    // On a real picture the totals stay within one unit per pixel.
    const auto venice = tonetest::mergedPicture("hdr/venice.exr");
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.05f;
    const auto painted = run("Painting", venice.w, venice.h, venice.rgb, p.get());
    std::set<uint64_t> before, after;
    for (int c = 0; c < 3; ++c) {
        int64_t in = 0, outSum = 0;
        for (size_t i = size_t(c); i < painted.size(); i += 3)
            in += venice.rgb[i], outSum += painted[i];
        EXPECT_LE(std::abs(in - outSum), int64_t(venice.w) * venice.h) << c;
    }
    for (size_t i = 0; i < painted.size(); i += 3) {
        before.insert(uint64_t(venice.rgb[i]) << 32 | uint64_t(venice.rgb[i + 1]) << 16 | venice.rgb[i + 2]);
        after.insert(uint64_t(painted[i]) << 32 | uint64_t(painted[i + 1]) << 16 | painted[i + 2]);
    }
    EXPECT_LT(after.size() * 10, before.size()) << "flat areas of colour";
}

// Oil painting with sharpness 0 makes one-pixel regions: only the wax relief acts.
TEST(RegionPainting, OilSharpnessZeroIsTheWaxAlone)
{
    const auto pic = noisyRamps(30, 22, 9);
    auto p = params("Oelbild");
    p->p[2][0] = 0.0f;
    const auto out = run("Oelbild", pic.w, pic.h, pic.rgb, p.get());

    auto wax = params("Oelbild");
    wax->p[1][0] = 0.5f;
    wax->p[2][0] = 0.35f + 0.3f * p->p[3][0];
    wax->p[2][1] = 0.35f + 0.3f * p->p[3][1];
    wax->p[3][0] = 0.0f;
    wax->p[3][1] = 100.0f;
    wax->p[4][0] = wax->p[4][1] = 0.0f;
    EXPECT_EQ(out, run("WaxPaint", pic.w, pic.h, pic.rgb, wax.get()));

    // With some sharpness regions form and the result differs.
    p->p[2][0] = 0.5f;
    EXPECT_NE(run("Oelbild", pic.w, pic.h, pic.rgb, p.get()), out);
}

// Panorama mode: a region touching the left edge continues at the right edge.
TEST(RegionPainting, PanoramaJoinsAcrossTheEdges)
{
    const int w = 20, h = 6;
    // A dark band in the middle; left and right of it two slightly different shades.
    auto pic = solid(w, h, 30000, 30000, 30000);
    paint(pic, w, 0, 5, 0, h, 30080, 30080, 30080);
    paint(pic, w, 5, 15, 0, h, 2000, 2000, 2000);
    struct Case {
        const char* name;
        std::function<void(VX_Params&)> set;
    } cases[] = {
        {"Painting", [](VX_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 150.0f / (0.6f * 65535.0f); }},
        {"Oelbild",
         [](VX_Params& p) {
             p.p[1][0] = 1.0f, p.p[2][0] = 0.1f;
             p.p[0][0] = 0.0f;
             kernelRows(p, 1); // the relief sees one column to either side
         }},
    };
    for (const Case& c : cases) {
        auto p = params(c.name);
        c.set(*p);
        const auto plain = run(c.name, w, h, pic, p.get());
        const PanoramaMode panorama(1);
        const auto wrapped = run(c.name, w, h, pic, p.get());
        for (int y = 1; y < h - 1; ++y) {
            EXPECT_NE(at(plain, w, 0, y, 0), at(plain, w, w - 1, y, 0)) << c.name;
            EXPECT_EQ(at(wrapped, w, 0, y, 0), at(wrapped, w, w - 1, y, 0)) << c.name;
        }
    }
}

// Oil paint smoothing at radius 0 works on K = 1: the 3 x 3 window.
TEST(OilPaint, RadiusZeroUsesTheThreeByThreeWindow)
{
    const auto pic = noisyRamps(21, 17, 3);
    const int w = pic.w, h = pic.h;
    auto p = params("Oilpaint");
    kernelRows(*p, 1); // half width 1 in rows -1..1
    p->p[0][0] = 0.0f;
    const auto out = run("Oilpaint", w, h, pic.rgb, p.get());
    auto sum3 = [&](int x, int y) {
        return int(at(pic.rgb, w, x, y, 0)) + at(pic.rgb, w, x, y, 1) + at(pic.rgb, w, x, y, 2);
    };
    int own = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int n = 0, d = 0;
            int64_t s[3] = {0, 0, 0};
            for (int ky = std::max(-1, -y); ky <= std::min(1, h - 1 - y); ++ky)
                for (int kx = std::max(-1, -x); kx <= std::min(1, w - 1 - x); ++kx) {
                    ++n;
                    d += sum3(x + kx, y + ky) < sum3(x, y);
                    for (int c = 0; c < 3; ++c)
                        s[c] += at(pic.rgb, w, x + kx, y + ky, c);
                }
            const bool keep = (n >> 2) < d && d < ((3 * n) >> 2);
            own += keep;
            for (int c = 0; c < 3; ++c) {
                const uint16_t expect = keep ? at(pic.rgb, w, x, y, c) : uint16_t(float(s[c]) * (1.0f / float(n)));
                ASSERT_EQ(at(out, w, x, y, c), expect) << x << "," << y << " " << c;
            }
        }
    EXPECT_GT(own, 0);
    EXPECT_LT(own, w * h);

    // A larger radius reaches farther.
    p->p[0][0] = 0.004f; // K = 2 (loop step 1)
    kernelRows(*p, 2);
    EXPECT_NE(run("Oilpaint", w, h, pic.rgb, p.get()), out);
}

} // namespace

namespace
{

using namespace painterstest;

// The full task (any opacity below 100 %) gives the reduced task's result up
// to the rounding of the float path.
TEST(RegionPainting, FullTaskMatchesReducedUpToRounding)
{
    const auto pic = geotest::noisyRamps(40, 30, 21);
    for (const char* name : {"Painting", "Oilpaint"}) {
        auto p = params(name);
        const auto reduced = run(name, pic.w, pic.h, pic.rgb, p.get());
        p->p[op(name).layerRow][1] = 99.999f;
        const auto full = run(name, pic.w, pic.h, pic.rgb, p.get());
        for (size_t i = 0; i < full.size(); ++i)
            ASSERT_NEAR(full[i], reduced[i], 2) << name << " " << i;
    }
}

// In panorama mode the smoothing window wraps across the left and right
// edges: a picture turned by some columns gives the turned result.
TEST(OilPaint, PanoramaWrapsTheColumns)
{
    const auto pic = geotest::noisyRamps(31, 20, 13);
    const int w = pic.w, h = pic.h, shift = 11;
    auto turn = [&](const std::vector<uint16_t>& a) {
        std::vector<uint16_t> t(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    t[(size_t(y) * w + (x + shift) % w) * 3 + c] = at(a, w, x, y, c);
        return t;
    };
    auto p = params("Oilpaint");
    const PanoramaMode panorama(1);
    EXPECT_EQ(run("Oilpaint", w, h, turn(pic.rgb), p.get()), turn(run("Oilpaint", w, h, pic.rgb, p.get())));
}

} // namespace

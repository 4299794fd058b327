// Pointillism and dissolve.
#include "geometry/geo_fixture.h"
#include "painting/VX_calc_paint.h"

#include <algorithm>

namespace
{

using namespace geotest;

// Runs two scatter painters over small synthetic pictures and checks their pixels against values
// worked out in the test itself. For Dissolve, a model replays the random streams draw by draw and
// yields both the expected picture and the generator state that should remain. For Pointilize,
// flat, border-only and single-spot pictures have results that can be computed by hand. The tests
// start from a parameter block with working defaults and then overwrite single controls.
// VX_randomseed is state shared between runs, so it has to be read right after the run it belongs
// to.
const std::vector<Operator>& scatterOps()
{
    static const std::vector<Operator> ops = {
        {"Pointilize", 2, [](VX_Params& p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.3f, p.previewscalingfactor = 1.0f; }},
        {"Dissolve", 3,
         [](VX_Params& p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.37f, p.p[2][0] = 0.5f, p.previewscalingfactor = 1.0f; }},
    };
    return ops;
}

// The index follows the order of the operator table: 0 is Pointilize, 1 is Dissolve; it is not
// range-checked. Each call builds a new block, so changed controls never leak into another test.
std::unique_ptr<VX_Params> scatterParams(int which)
{
    auto p = tonetest::block(scatterOps()[size_t(which)].layerRow);
    scatterOps()[size_t(which)].set(*p);
    return p;
}

// Dissolve with k = 0 as its streams define it: per pass 16 stream seeds from
// the global generator (each renewed `renewals` times), 16 row bands, two draws
// per pixel into the offset table, offsets clamped to the picture.
std::vector<uint16_t> dissolveModel(const std::vector<uint16_t>& src, int w, int h, int passes, int renewals,
                                    uint32_t& global)
{
    // Advances the state through the reference and returns its bits 16 to 30, a value from 0 to
    // 32767. Unsigned wraparound serves as the modulo 2^32.
    auto lcg = [](uint32_t& s) {
        s = s * 214013u + 2531011u;
        return int((s >> 16) & 0x7fff);
    };
    // Eight entries let three random bits index the table directly. Zero stands twice, so an axis
    // stays put in two of eight cases.
    static const int T[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    // Overwrites whatever the caller passed in. It stands outside the pass loop, so a later pass
    // continues the sequence instead of repeating the first one.
    global = 305419896u;
    std::vector<uint16_t> in = src, out(src.size());
    for (int i = 0; i < passes; ++i) {
        uint32_t seeds[16];
        for (int j = 0; j < 16; ++j) {
            // The two draws are sequenced left to right, and the first becomes the high half;
            // swapping them would give other seeds.
            int a = lcg(global), b = lcg(global);
            seeds[j] = (uint32_t(a) << 16) + uint32_t(b);
            for (int m = 0; m < renewals; ++m) {
                // Renewal draws from the stream's own state, so the global generator advances 32
                // steps per pass whatever `renewals` is.
                a = lcg(seeds[j]), b = lcg(seeds[j]);
                seeds[j] = (uint32_t(a) << 16) + uint32_t(b);
            }
        }
        int start = 0;
        for (int j = 0; j < 16; ++j) {
            // Integer bands: with h = 23 the ends run 1, 2, 4, 5, 7 and so on up to 23. Below 16
            // rows some bands are empty, yet their seeds were still drawn.
            const int end = std::min(h, (j + 1) * h / 16);
            uint32_t s = seeds[j];
            for (int y = start; y < end; ++y)
                for (int x = 0; x < w; ++x) {
                    // The column offset is drawn before the row offset, pixel by pixel along the
                    // row; the state carries over from row to row within a band.
                    s = s * 214013u + 2531011u;
                    const int dx = T[(s >> 16) & 7];
                    s = s * 214013u + 2531011u;
                    const int dy = T[(s >> 16) & 7];
                    const int xs = std::clamp(x + dx, 0, w - 1), ys = std::clamp(y + dy, 0, h - 1);
                    for (int c = 0; c < 3; ++c)
                        out[(size_t(y) * w + x) * 3 + c] = in[(size_t(ys) * w + xs) * 3 + c];
                }
            start = std::max(start, end);
        }
        in.swap(out); // every pixel of `out` is written again by the next pass
    }
    // The last swap left the newest pass in `in`.
    return in;
}

TEST(Dissolve, PlainScatterFollowsItsStreams)
{
    const int w = 37, h = 23;
    const auto pic = noisePicture(w, h, 5);
    struct Case {
        float passes, variant;
        int n, renewals;
    } cases[] = {{0.0f, 0.0f, 1, 0}, {2.0f / 49.0f, 0.05f, 3, 5}, {1.0f, 0.999f, 50, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto p = scatterParams(1);
        p->p[0][0] = c.passes, p->p[1][0] = c.variant, p->p[2][0] = 0.0f;
        uint32_t global = 0;
        const auto expected = dissolveModel(pic, w, h, c.n, c.renewals, global);
        EXPECT_EQ(runNamed("Dissolve", w, h, pic, p.get()), expected);
        EXPECT_EQ(uint32_t(VX_randomseed), global) << "the global generator goes on from its own draws";
    }
    // One pass leaves the global seed 32 draws after the fixed seed.
    auto p = scatterParams(1);
    p->p[0][0] = 0.0f;
    runNamed("Dissolve", w, h, pic, p.get());
    uint32_t s = 305419896u;
    // 16 streams with two draws each make the 32 steps.
    for (int i = 0; i < 32; ++i)
        s = s * 214013u + 2531011u;
    EXPECT_EQ(uint32_t(VX_randomseed), s);
}

// Own-colour share k mixes the scattered pixel with the pixel itself; a flat picture stays flat.
TEST(Dissolve, OwnShareAndFlatPicture)
{
    const int w = 20, h = 18;
    const auto flat = solidPicture(w, h, 1000, 40000, 65535);
    auto p = scatterParams(1);
    EXPECT_EQ(runNamed("Dissolve", w, h, flat, p.get()), flat);
    // k = 64 on a noise picture: every value lies between its scattered source and itself.
    const auto pic = noisePicture(w, h, 9);
    p->p[0][0] = 0.0f, p->p[1][0] = 0.0f, p->p[2][0] = 1.0f;
    uint32_t global = 0;
    const auto scattered = dissolveModel(pic, w, h, 1, 0, global);
    const auto out = runNamed("Dissolve", w, h, pic, p.get());
    // The weights 192 and 64 add up to 256, so the shift restores the scale: scattered 1000 and
    // own 2000 give 320000 >> 8 = 1250.
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], (int(scattered[i]) * 192 + 64 * int(pic[i])) >> 8) << i;
}

TEST(Pointilize, FlatPictureStaysAndBordersAreCopied)
{
    const auto flat = solidPicture(17, 11, 30000, 12000, 50000);
    for (float k : {0.0f, 0.7f}) {
        auto p = scatterParams(0);
        p->p[0][0] = 1.0f, p->p[1][0] = k;
        EXPECT_EQ(runNamed("Pointilize", 17, 11, flat, p.get()), flat);
    }
    // One-pixel-wide and one-row pictures are all border: copied.
    for (auto [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{2, 2}}) {
        // In the 2 x 2 picture, too, every pixel touches an edge.
        const auto pic = noisePicture(w, h, 3);
        auto p = scatterParams(0);
        EXPECT_EQ(runNamed("Pointilize", w, h, pic, p.get()), pic) << w << "x" << h;
    }
}

// A single vivid pixel spreads one ring per pass with k = 0; borders keep their colour.
TEST(Pointilize, VividSpotGrowsOneRingPerPass)
{
    const int w = 15, h = 15;
    auto pic = solidPicture(w, h, 10000, 10000, 10000);
    auto put = [&](std::vector<uint16_t>& v, int x, int y, uint16_t r, uint16_t g, uint16_t b) {
        uint16_t* px = &v[(size_t(y) * w + x) * 3];
        px[0] = r, px[1] = g, px[2] = b;
    };
    put(pic, 7, 7, 65535, 0, 0);
    auto p = scatterParams(0);
    p->p[1][0] = 0.0f;
    p->p[0][0] = 1.0f / 49.0f; // two passes
    const auto out = runNamed("Pointilize", w, h, pic, p.get());
    EXPECT_EQ(at(out, w, 7, 7, 0), 65535);
    EXPECT_EQ(at(out, w, 6, 6, 0), 65535) << "the spot reached its neighbours";
    EXPECT_EQ(at(out, w, 7, 5, 0), 65535) << "and their neighbours in the second pass";
    // Three rows from the spot, so two passes must not reach it; this would catch a pass that
    // reads pixels it has already written.
    EXPECT_EQ(at(out, w, 7, 4, 0), 10000);
    EXPECT_EQ(at(out, w, 0, 0, 0), 10000);

    // k = 128: half of the neighbour's colour per pass.
    p->p[1][0] = std::pow(128.0f / (256.0f * 0.98f), 1.0f / 0.9f) + 1e-4f;
    p->p[0][0] = 0.0f;
    const auto half = runNamed("Pointilize", w, h, pic, p.get());
    // Repeats the control's formula forwards. The small 1e-4 added above lifts the product to
    // about 128.02, so truncation gives 128 and not 127.
    const int k = int(256.0f * 0.98f * std::pow(p->p[1][0], 0.9f));
    // With k = 128 this is (65535 + 10000) / 2, cut to 37767; green falls to 5000 because the spot
    // has none.
    EXPECT_EQ(at(half, w, 6, 7, 0), (65535 * (256 - k) + k * 10000) >> 8);
    EXPECT_EQ(at(half, w, 6, 7, 1), 10000 * k >> 8);
}

TEST(Scatter, SameOnThreadsInPlaceAndRerun)
{
    const tonetest::Picture pic = noisyRamps(48, 40, 77);
    tonetest::expectSameOnThreadsAndInPlace(scatterOps(), pic, 4);
}

TEST(Scatter, OutOfRangeControlsStayInBounds)
{
    const int w = 9, h = 7;
    const auto pic = noisePicture(w, h, 11);
    // Converting NaN or 1e30 to int is undefined in C++, so these values have to be bounded before
    // they become counts or indices.
    for (float v : {std::nanf(""), 1e30f, -1e30f}) {
        for (int which : {0, 1}) {
            auto p = scatterParams(which);
            for (int r = 0; r < 3; ++r)
                p->p[r][0] = v;
            p->previewscalingfactor = v;
            const char* name = scatterOps()[size_t(which)].name;
            SCOPED_TRACE(testing::Message() << name << " control " << v);
            definedPicture([&](uint16_t fill) { return runNamed(name, w, h, pic, p.get(), fill); });
        }
    }
}

} // namespace

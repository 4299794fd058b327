// Mirrors, kaleidoscope, reflection and frame; the progress of the
// distortion, streak and mirror drivers.
#include "geo_fixture.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace
{

using namespace geotest;
using tonetest::mergedPicture;

// Mirror cases along one axis of n = 40 pixels: `expect(a)` is the source
// index (along the axis) the pixel at a shows, or -1 for an even blend of a
// and 40 - a.
struct MirrorCase {
    float share; // p[0][0]
    float line;  // relative position of the line
    std::function<int(int)> expect;
};

const MirrorCase kMirrorCases[] = {
    {0.5f, 0.5f, [](int a) { return a; }},                             // e = 0: a copy
    {0.0f, 0.5f, [](int a) { return a >= 1 && a < 20 ? 40 - a : a; }}, // low side from the high side
    {1.0f, 0.5f, [](int a) { return a > 20 ? 40 - a : a; }},           // high side from the low side
    {0.0f, 0.0f, [](int a) { return a; }},                             // nothing left of the line
    {1.0f, 0.0f, [](int a) { return a; }},                             // every partner outside
    {1.0f, 0.25f, [](int a) { return a > 10 && a <= 20 ? 20 - a : a; }},
    {0.25f, 0.5f, [](int a) { return a >= 1 && a < 20 ? -1 : a; }}, // half of each
};

TEST(GeoMirror, PartnersFromTheSourceAcrossTheLine)
{
    const int n = 40, m = 5;
    for (bool vertical : {false, true}) {
        const int w = vertical ? m : n, h = vertical ? n : m;
        const auto src = noisyRamps(w, h, 21).rgb;
        const char* name = vertical ? "VerMirror" : "HorMirror";
        for (const MirrorCase& c : kMirrorCases) {
            SCOPED_TRACE(testing::Message() << name << " share " << c.share << " line " << c.line);
            auto p = params(op(name));
            p->p[0][0] = c.share;
            p->p[1][0] = p->p[1][1] = 0.77f; // the other coordinate is not read
            p->p[1][vertical ? 1 : 0] = c.line;
            const auto out = runNamed(name, w, h, src, p.get());
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const int a = vertical ? y : x, s = c.expect(a);
                    for (int k = 0; k < 3; ++k) {
                        const float got = at(out, w, x, y, k);
                        if (s < 0) {
                            const int b = n - a;
                            const float mirror = vertical ? at(src, w, x, b, k) : at(src, w, b, y, k);
                            ASSERT_NEAR(got, 0.5f * (at(src, w, x, y, k) + mirror), 1.0f) << x << "," << y;
                        } else {
                            ASSERT_EQ(got, vertical ? at(src, w, x, s, k) : at(src, w, s, y, k)) << x << "," << y;
                        }
                    }
                }
        }
    }
}

// A dark picture with one bright spot 21 pixels right of the centre: three
// segments (no twist, no zoom) show it turned by 120 and 240 degrees as well.
TEST(GeoKaleidoskop, SpotTurnedByThirdsAndCallerBlockKept)
{
    const int w = 100, h = 100;
    std::vector<uint16_t> src(size_t(w) * h * 3, 300);
    for (int y = 48; y <= 52; ++y)
        for (int x = 69; x <= 73; ++x)
            std::fill_n(&src[(size_t(y) * w + x) * 3], 3, uint16_t(65535));
    auto p = params(op("Kaleidoskop"));
    p->p[0][0] = 0.0f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f, p->p[3][0] = 0.0f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    const VX_Params before = *p;
    const auto out = runNamed("Kaleidoskop", w, h, src, p.get());
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(std::memcmp(p->p[r], before.p[r], sizeof(p->p[r])), 0) << "row " << r;
    EXPECT_EQ(p->lummin, before.lummin);
    EXPECT_EQ(p->lummax, before.lummax);

    auto brightest = [&](float X, float Y) {
        int best = 0;
        for (int y = int(Y) - 1; y <= int(Y) + 1; ++y)
            for (int x = int(X) - 1; x <= int(X) + 1; ++x)
                best = std::max<int>(best, at(out, w, x, y, 1));
        return best;
    };
    for (float degrees : {0.0f, 120.0f, 240.0f}) {
        const float a = degrees * 3.14159265f / 180.0f;
        EXPECT_GT(brightest(50 + 21 * std::cos(a), 50 + 21 * std::sin(a)), 50000) << degrees;
    }
    for (float degrees : {60.0f, 180.0f, 300.0f}) {
        const float a = degrees * 3.14159265f / 180.0f;
        EXPECT_LT(brightest(50 + 21 * std::cos(a), 50 + 21 * std::sin(a)), 1000) << degrees;
    }
}

// Passes 3 to 16 (progress 0.8 x (i + 1) / n after pass i); a buffer that
// cannot be had returns -1 before anything is written.
TEST(GeoKaleidoskop, PassCountAndMissingBuffers)
{
    const int w = 12, h = 9;
    const auto src = testpics::pattern(w, h);
    const struct {
        float segments;
        int passes;
    } cases[] = {{0.0f, 3}, {1.0f, 16}, {0.5f, 9}, {std::nanf(""), 3}, {1.0e9f, 16}, {-4.0f, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segments);
        auto p = params(op("Kaleidoskop"));
        p->p[0][0] = c.segments;
        const Messages messages;
        runNamed("Kaleidoskop", w, h, src, p.get());
        ASSERT_GE(messages.count(), size_t(c.passes));
        for (int i = 0; i < c.passes; ++i)
            EXPECT_FLOAT_EQ(Messages::list()[size_t(i)], 0.8f * float(i + 1) / float(c.passes)) << i;
        EXPECT_FLOAT_EQ(Messages::list().back(), 1.0f);
    }

    const AsEntryPoint entry;
    uint16_t px[6] = {1, 2, 3, 4, 5, 6};
    auto p = params(op("Kaleidoskop"));
    const unsigned huge = 1u << 28;
    EXPECT_EQ(VX_calcPixelKaleidoskop(huge, huge, px, px, 6, 6, p.get()), VX_OUTOFMEMORY);
    EXPECT_EQ(px[0], 1);
    EXPECT_EQ(px[5], 6);
}

// Strength 0 or the horizon at the bottom return the input; without ripple
// row o + k shows row o - k faded by 1 - sqrt(k / h).
TEST(GeoReflection, NeutralSettingsAndTheFade)
{
    const int w = 30, h = 100;
    const auto src = noisyRamps(w, h, 4).rgb;
    const struct {
        float strength, stretch, ripple, horizon;
    } neutral[] = {{0.0f, 0.3f, 0.5f, 0.5f}, {0.0f, 0.9f, 0.0f, 0.1f}, {0.8f, 0.3f, 0.5f, 1.0f}};
    for (const auto& c : neutral) {
        auto p = params(op("Reflection"));
        p->p[0][0] = c.strength, p->p[1][0] = c.stretch, p->p[2][0] = c.ripple, p->p[3][1] = c.horizon;
        p->p[3][0] = 0.2f; // not read
        EXPECT_EQ(runNamed("Reflection", w, h, src, p.get()), src) << c.strength << " " << c.horizon;
    }

    auto p = params(op("Reflection"));
    p->p[0][0] = 1.0f, p->p[1][0] = 0.25f, p->p[2][0] = 0.0f, p->p[3][1] = 0.5f; // g = 1, o = 50
    const auto out = runNamed("Reflection", w, h, src, p.get());
    for (int x = 0; x < w; x += 3) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(at(out, w, x, 49, k), at(src, w, x, 49, k));
            EXPECT_NEAR(at(out, w, x, 50, k), at(src, w, x, 50, k), 1.0f);
            EXPECT_NEAR(at(out, w, x, 60, k), at(src, w, x, 40, k) * (1.0f - std::sqrt(0.1f)), 2.0f) << x;
            EXPECT_NEAR(at(out, w, x, 75, k), at(src, w, x, 25, k) * (1.0f - std::sqrt(0.25f)), 2.0f) << x;
        }
    }
    // The stretch doubles the distance: row 60 shows row 30 (g = 2).
    p->p[1][0] = 0.75f;
    const auto stretched = runNamed("Reflection", w, h, src, p.get());
    EXPECT_NEAR(at(stretched, w, 7, 60, 0), at(src, w, 7, 30, 0) * (1.0f - std::sqrt(0.1f)), 2.0f);
}

// Size 1: no frame, enlarged by 1 / 0.9995; size 0: the picture at about
// half size about the centre inside a black frame.
TEST(GeoAddFrame, SizeOneKeepsSizeZeroFramesAHalfPicture)
{
    const int w = 80, h = 60;
    const auto src = ramps(w, h);
    auto p = params(op("AddFrame"));
    p->p[0][0] = 1.0f, p->p[1][0] = p->p[1][1] = 0.5f;
    const auto whole = runNamed("AddFrame", w, h, src, p.get());
    EXPECT_EQ(blackPixels(whole), 0);
    const VX_float3 e = VX_tex2D16intBilinear(w, h, src.data(), (79 - 40) * 0.9995f + 40, (59 - 30) * 0.9995f + 30);
    EXPECT_NEAR(at(whole, w, 79, 59, 0), e.r * 65535.0f, 1.0f);

    p->p[0][0] = 0.0f;
    const auto framed = runNamed("AddFrame", w, h, src, p.get());
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(at(framed, w, x, 0, 0), 0) << x;
        EXPECT_EQ(at(framed, w, x, 14, 1), 0) << x; // 30 - 16 x 1.999 lies above the picture
    }
    EXPECT_EQ(at(framed, w, 19, 30, 0), 0);
    EXPECT_NE(at(framed, w, 21, 30, 0), 0);
    const VX_float3 c = VX_tex2D16intBilinear(w, h, src.data(), 10 * 1.999f + 40, -7 * 1.999f + 30);
    EXPECT_NEAR(at(framed, w, 50, 23, 0), c.r * 65535.0f, 1.0f);
    EXPECT_NEAR(at(framed, w, 50, 23, 1), c.g * 65535.0f, 1.0f);
    const int black = blackPixels(framed);
    EXPECT_NEAR(black, w * h * 3 / 4, w + h);
}

// Three blocks of rows on one thread: the drivers that report every fourth or
// eighth block send one message, the zoom streak three; the reflection's
// blocks divide its columns.
TEST(GeoShapes, ProgressCadence)
{
    const ThreadCount threads(1);
    const int w = 5, h = 192;
    const auto src = testpics::pattern(w, h);
    const struct {
        const char* name;
        size_t messages;
        float first;
    } cases[] = {{"Twirl", 1, 64.0f / 192.0f},     {"Magnet", 1, 64.0f / 192.0f},   {"WaveDistort", 1, 64.0f / 192.0f},
                 {"Airbag", 1, 64.0f / 192.0f},    {"Warp", 3, 64.0f / 192.0f},     {"HorMirror", 1, 64.0f / 192.0f},
                 {"VerMirror", 1, 64.0f / 192.0f}, {"AddFrame", 1, 64.0f / 192.0f}, {"Reflection", 1, 1.0f / 5.0f}};
    for (const auto& c : cases) {
        auto p = params(op(c.name));
        const Messages messages;
        runNamed(c.name, w, h, src, p.get());
        ASSERT_EQ(messages.count(), c.messages) << c.name;
        EXPECT_FLOAT_EQ(Messages::list().front(), c.first) << c.name;
    }
}

// A cancel pending before the run: nothing is posted and the destination
// keeps what it held (the kaleidoscope's unwritten buffers never reach it);
// the bubble grid draws on its own thread and finishes.
TEST(GeoShapes, CancelPendingKeepsTheDestination)
{
    const int w = 20, h = 14;
    const auto src = testpics::pattern(w, h);
    const std::vector<uint16_t> untouched(src.size(), 7);
    for (const char* name : {"Twirl", "Magnet", "WaveDistort", "Airbag", "Warp", "HorMirror", "VerMirror",
                             "Kaleidoskop", "Reflection", "AddFrame", "Bubble"}) {
        auto p = params(op(name));
        VX_UI_SetIsCalculatingCancelRequest(1);
        const auto out = runNamed(name, w, h, src, p.get());
        VX_UI_SetIsCalculatingCancelRequest(0);
        if (std::string(name) == "Bubble")
            EXPECT_NE(out, untouched) << name;
        else
            EXPECT_EQ(out, untouched) << name;
    }
}

// The park: six segments about the middle give a picture that repeats
// every sixth of a turn near the centre, not every twelfth; the brightest
// copy wins, so it is brighter than the source.
TEST(GeoKaleidoskop, ParkPicture)
{
    const tonetest::Picture pic = mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const int w = pic.w, h = pic.h;
    auto p = params(op("Kaleidoskop"));
    p->p[0][0] = 0.25f, p->p[1][0] = 0.5f, p->p[2][0] = 0.0f, p->p[3][0] = 0.0f;
    p->p[4][0] = p->p[4][1] = 0.5f;
    const auto out = runNamed("Kaleidoskop", w, h, pic.rgb, p.get());
    const float cx = w * 0.5f, cy = h * 0.5f;
    auto turnedDifference = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        double sum = 0;
        int count = 0;
        for (int y = int(cy) - 90; y <= int(cy) + 90; y += 3)
            for (int x = int(cx) - 90; x <= int(cx) + 90; x += 3) {
                const float dx = x - cx, dy = y - cy;
                if (dx * dx + dy * dy > 90 * 90)
                    continue;
                const int X = int(std::lround(cx + dx * std::cos(a) - dy * std::sin(a)));
                const int Y = int(std::lround(cy + dx * std::sin(a) + dy * std::cos(a)));
                sum += std::abs(int(at(out, w, x, y, 1)) - int(at(out, w, X, Y, 1)));
                ++count;
            }
        return sum / count;
    };
    EXPECT_LT(turnedDifference(60.0f), 0.4 * turnedDifference(30.0f));
    double in = 0, result = 0;
    for (size_t i = 0; i < out.size(); ++i)
        in += pic.rgb[i], result += out[i];
    EXPECT_GT(result, in * 1.1);
}

// The park below a horizon at 0.55: the sky half unchanged, the water
// darkening with depth.
TEST(GeoReflection, ParkPicture)
{
    const tonetest::Picture pic = mergedPicture("hdr/park.exr");
    ASSERT_FALSE(pic.rgb.empty());
    const int w = pic.w, h = pic.h;
    auto p = params(op("Reflection"));
    p->p[0][0] = 0.9f, p->p[1][0] = 0.25f, p->p[2][0] = 0.3f, p->p[3][1] = 0.55f;
    const auto out = runNamed("Reflection", w, h, pic.rgb, p.get());
    const int o = int(std::ceil(h * 0.55f));
    auto rowMean = [&](const std::vector<uint16_t>& q, int y) {
        double s = 0;
        for (int x = 0; x < w; ++x)
            s += at(q, w, x, y, 0) + at(q, w, x, y, 1) + at(q, w, x, y, 2);
        return s / (3.0 * w);
    };
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + ptrdiff_t(size_t(o) * w * 3), pic.rgb.begin()));
    EXPECT_NEAR(rowMean(out, o), rowMean(pic.rgb, o), 0.1 * rowMean(pic.rgb, o));
    // Deep rows: the mirror image faded to about a fifth, a tenth of the source kept.
    const int deep = h - 5;
    EXPECT_LT(rowMean(out, deep), 0.6 * rowMean(pic.rgb, 2 * o - deep) + 0.2 * rowMean(pic.rgb, deep));
    EXPECT_GT(rowMean(out, deep), 0.0);
}

} // namespace

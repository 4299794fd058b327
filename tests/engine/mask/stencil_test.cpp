/*
 * Checks the stencil tools: copying a disc with a soft rim, searching for the best source for a
 * disc, marking the places a search must avoid, and drawing the overlays. Positions are fractions
 * of width and height, pictures hold three 16-bit values per pixel. The search yields a source
 * position that can be passed on to the copy, which blends that spot over the destination.
 * Expected values come from rimBlend, from hand-worked numbers or from a patch planted beforehand.
 * Return codes are part of the contract: 0 for done or nothing to do, -2 for null pointers, -3
 * when no match is possible.
 */
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using Picture = std::vector<uint16_t>;
// Reads the first channel, which is enough where all three are equal.
uint16_t red(const Picture& p, int w, int x, int y) { return p[(size_t(y) * size_t(w) + size_t(x)) * 3]; }

// A channel (dx, dy) from the centre of a patch of pixel radius rf: inside the
// disc the weight G = trunc((1 - (q / rf^2)^2) x 4096) with q = dx^2 + dy^2
// blends dst towards src as ((4096 - G) x dst + G x src) >> 12.
int rimBlend(int dx, int dy, float rf, int dst, int src)
{
    // A pixel exactly on the rim is outside: (3, 4) has q = 25 and keeps dst for rf = 5. Radius 0
    // would return dst even at the centre, so the radius 0 case is checked without this function.
    const float q = float(dx * dx + dy * dy), r2 = rf * rf;
    if (!(q < r2))
        return dst;
    // At the centre g is 4096, so the shift returns src exactly. The largest sum, 4096 x 65535,
    // still fits an int.
    const int g = int((1.0f - (q / r2) * (q / r2)) * 4096.0f);
    return ((4096 - g) * dst + g * src) >> 12;
}
} // namespace

TEST(StencilCopy, SoftRimWeights)
{
    // 21 x 21, Rf = 5 around (10, 10): dst 1000, src 65535.
    Picture dst = solidPicture(21, 21, 1000, 1000, 1000);
    const Picture src = solidPicture(21, 21, 65535, 65535, 65535);
    // Half a pixel is added so that truncation lands on pixel 10 even after float rounding. The
    // radius is scaled back in float to work with the same slightly rounded value as the copy.
    const float c = 10.5f / 21.0f, radius = 5.0f / 21.0f, rf = 21.0f * radius;
    ASSERT_EQ(VX_UI_StencilCopy(21, 21, dst.data(), src.data(), c, c, radius, c, c), 0);
    // One pixel more than the radius on each side, to see that nothing outside the disc is
    // written.
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            EXPECT_EQ(red(dst, 21, 10 + dx, 10 + dy), rimBlend(dx, dy, rf, 1000, 65535)) << dx << "," << dy;
    // A few by hand: the centre copied whole, the rim (q = 25 and beyond) untouched;
    // (0, 4): G = trunc((1 - 0.64^2) x 4096) = 2418, (1678 x 1000 + 2418 x 65535) >> 12 = 39097.
    struct Case {
        int dx, dy, expected;
    } cases[] = {{0, 0, 65535}, {1, 0, 65424}, {0, 4, 39097}, {0, 5, 1000}, {3, 4, 1000}, {2, 4, 24223}};
    for (const Case& k : cases)
        EXPECT_EQ(red(dst, 21, 10 + k.dx, 10 + k.dy), k.expected) << k.dx << "," << k.dy;

    // Radius 0: the centre pixel alone, copied whole.
    Picture one = solidPicture(5, 5, 1000, 1000, 1000);
    ASSERT_EQ(VX_UI_StencilCopy(5, 5, one.data(), src.data(), 0.5f, 0.5f, 0.0f, 0.1f, 0.1f), 0);
    EXPECT_EQ(red(one, 5, 2, 2), 65535);
    // Of 5 x 5 x 3 = 75 values just the three of the centre pixel change.
    EXPECT_EQ(std::count(one.begin(), one.end(), 1000), 72);

    // A disc beyond the picture touches only pixels whose source and destination are inside.
    Picture edge = solidPicture(21, 21, 1000, 1000, 1000);
    // The disc is centred on pixel (0, 0), so a quarter of it is inside and x, y are themselves
    // the offsets from its centre.
    ASSERT_EQ(VX_UI_StencilCopy(21, 21, edge.data(), src.data(), 0.0f, 0.0f, 5.0f / 21.0f, c, c), 0);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(red(edge, 21, x, y), rimBlend(x, y, rf, 1000, 65535)) << x << "," << y;
    EXPECT_EQ(VX_UI_StencilCopy(21, 21, nullptr, src.data(), c, c, 0.1f, c, c), -2);
    EXPECT_EQ(VX_UI_StencilCopy(21, 21, edge.data(), nullptr, c, c, 0.1f, c, c), -2);
    const Picture before = edge;
    // A NaN position or huge values report 0 and leave every pixel alone. Converting such floats
    // to int is undefined in C++, so they have to be caught before any conversion.
    EXPECT_EQ(VX_UI_StencilCopy(21, 21, edge.data(), src.data(), NAN, c, 0.1f, c, c), 0);
    EXPECT_EQ(VX_UI_StencilCopy(21, 21, edge.data(), src.data(), c, c, 1.0e30f, 1.0e20f, c), 0);
    EXPECT_EQ(edge, before);
}

TEST(StencilCopy, AllSkipsPositionsOutsideAndChainsInPlace)
{
    // In place: stencil 0 copies the bright spot at x = 2 to x = 10, stencil 1
    // then copies x = 10 on to x = 18; the others are skipped.
    Picture p = solidPicture(21, 5, 0, 0, 0);
    // Just one channel is set, so each bright pixel adds one to the counts below.
    p[(2 * 21 + 2) * 3] = 65535;
    const float y = 2.5f / 5.0f;
    // The last three destinations are NaN, right of the picture and above it. Their sources all
    // point at the bright spot, so a copy made by mistake inside the picture would show up as an
    // extra bright value.
    const float dstX[] = {10.5f / 21, 18.5f / 21, NAN, 1.5f, 0.2f};
    const float dstY[] = {y, y, y, y, -0.1f};
    const float rad[] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const float srcX[] = {2.5f / 21, 10.5f / 21, 2.5f / 21, 2.5f / 21, 2.5f / 21};
    const float srcY[] = {y, y, y, y, y};
    // Source and destination are the same buffer, and the order matters: stencil 1 finds its
    // bright pixel at x = 10 only because stencil 0 has just written it.
    VX_UI_StencilCopyAll(5, dstX, dstY, rad, srcX, srcY, 21, 5, p.data(), p.data());
    EXPECT_EQ(red(p, 21, 10, 2), 65535);
    EXPECT_EQ(red(p, 21, 18, 2), 65535);
    EXPECT_EQ(std::count(p.begin(), p.end(), 65535), 3);
    VX_UI_StencilCopyAll(5, nullptr, dstY, rad, srcX, srcY, 21, 5, p.data(), p.data());
    VX_UI_StencilCopyAll(0, dstX, dstY, rad, srcX, srcY, 21, 5, p.data(), p.data());
    EXPECT_EQ(std::count(p.begin(), p.end(), 65535), 3);
}

TEST(StencilSearch, ForbiddenDiscs)
{
    std::vector<unsigned char> map(20 * 10, 0);
    // The radius scales with the shorter side: 0.2 x 10 = 2. One cell at distance 0, four at
    // squared distance 1 and four at 2 make 9.
    ASSERT_EQ(VX_StencilSetForbidden(20, 10, map.data(), 0.5f, 0.5f, 0.2f), 0); // R = 2 around (10, 5)
    EXPECT_EQ(std::count(map.begin(), map.end(), 1), 9);                        // d^2 < 4: 0, 1 and 2
    std::vector<unsigned char> dot(20 * 10, 0);
    // Even radius 0 forbids the centre pixel itself.
    ASSERT_EQ(VX_StencilSetForbidden(20, 10, dot.data(), 0.5f, 0.5f, 0.0f), 0);
    EXPECT_EQ(std::count(dot.begin(), dot.end(), 1), 1);
    EXPECT_EQ(dot[5 * 20 + 10], 1);
    // A centre that is NaN or too far outside marks nothing, yet is no error.
    ASSERT_EQ(VX_StencilSetForbidden(20, 10, dot.data(), NAN, 0.5f, 0.3f), 0);
    ASSERT_EQ(VX_StencilSetForbidden(20, 10, dot.data(), 3.0f, 0.5f, 0.3f), 0);
    EXPECT_EQ(std::count(dot.begin(), dot.end(), 1), 1);
    EXPECT_EQ(VX_StencilSetForbidden(20, 10, nullptr, 0.5f, 0.5f, 0.1f), -2);
}

TEST(StencilSearch, FindsAPlantedCopy)
{
    const int w = 120, h = 80;
    Picture pic = testpics::pattern(w, h, 4711);
    // Plant the surroundings of (30, 40) at (90, 40).
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx)
            for (int c = 0; c < 3; ++c)
                pic[(size_t(40 + dy) * w + size_t(90 + dx)) * 3 + size_t(c)] =
                    pic[(size_t(40 + dy) * w + size_t(30 + dx)) * 3 + size_t(c)];
    // This is pixel (30, 40) with a radius of 0.1 x 80 = 8, so the planted patch of 12 pixels each
    // way covers the whole compared ring. The copy at 90 / 120 = 0.75 differs by nothing, and it
    // lies well beyond the forbidden area around the destination.
    const float dstX[] = {0.25f}, dstY[] = {0.5f}, rad[] = {0.1f};
    for (int threads : {1, 4}) {
        ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> t(threads);
        float sx = 0.0f, sy = 0.0f;
        ASSERT_EQ(VX_MT_StencilFindBestMatch(1, 0, dstX, dstY, rad, w, 1.0f, h, pic.data(), &sx, &sy), 0);
        EXPECT_FLOAT_EQ(sx, 0.75f) << threads << " threads";
        EXPECT_FLOAT_EQ(sy, 0.5f);
    }
    // Failures: null pointers, a destination outside, a picture too small.
    float sx = 0.0f, sy = 0.0f;
    EXPECT_EQ(VX_MT_StencilFindBestMatch(1, 0, dstX, dstY, rad, w, 1.0f, h, pic.data(), nullptr, &sy), -2);
    EXPECT_EQ(VX_MT_StencilFindBestMatch(1, 0, nullptr, dstY, rad, w, 1.0f, h, pic.data(), &sx, &sy), -2);
    const float outside[] = {1.5f};
    EXPECT_EQ(VX_MT_StencilFindBestMatch(1, 0, outside, dstY, rad, w, 1.0f, h, pic.data(), &sx, &sy), -3);
    // A failed search overwrites both outputs with -1, so callers cannot mistake old values for a
    // match.
    EXPECT_EQ(sx, -1.0f);
    EXPECT_EQ(sy, -1.0f);
    // 0.6 x 80 = 48 pixels of radius need more than the 80 rows there are, so no candidate fits.
    const float huge[] = {0.6f};
    EXPECT_EQ(VX_MT_StencilFindBestMatch(1, 0, dstX, dstY, huge, w, 1.0f, h, pic.data(), &sx, &sy), -3);
    EXPECT_EQ(VX_MT_StencilFindBestMatch(1, 3, dstX, dstY, rad, w, 1.0f, h, pic.data(), &sx, &sy), -3);
    // A reduced search still lands near the planted copy.
    ASSERT_EQ(VX_MT_StencilFindBestMatch(1, 0, dstX, dstY, rad, w, 0.5f, h, pic.data(), &sx, &sy), 0);
    // The tolerance is 6 pixels across and 4 down, as a search at half scale works on a coarser
    // grid.
    EXPECT_NEAR(sx, 0.75f, 0.05f);
    EXPECT_NEAR(sy, 0.5f, 0.05f);
}

TEST(StencilOverlay, CirclesAndArrows)
{
    Picture p = solidPicture(100, 100, 0, 0, 0);
    VX_paintCircle(1, 100, 100, p.data(), 255, 255, 0.5f, 0.5f, 0.4f, 255); // radius 20 px
    // The channel value 255 is stored as 255 x 256 = 65280. Column 70 is 20 pixels right of the
    // centre, so it lies on the line, while the centre stays empty.
    EXPECT_EQ(red(p, 100, 70, 50), 65280);
    EXPECT_EQ(red(p, 100, 50, 50), 0);
    const auto setOf = [](const Picture& q) {
        return std::count_if(q.begin(), q.end(), [](uint16_t v) { return v != 0; });
    };
    const auto solid = setOf(p);
    Picture dashed = solidPicture(100, 100, 0, 0, 0);
    VX_paintCircle(9, 100, 100, dashed.data(), 255, 255, 0.5f, 0.5f, 0.4f, 255);
    // The bound of 2/3 is looser than 5/9 because neighbouring points may fall on the same pixel.
    EXPECT_LT(setOf(dashed), solid * 2 / 3) << "5 of every 9 points";
    VX_paintCircle(0, 100, 100, dashed.data(), 255, 0, 2.0f, 0.5f, 0.4f, 0); // wholly outside: nothing
    VX_paintCircle(1, 100, 100, nullptr, 255, 0, 0.5f, 0.5f, 0.4f, 0);

    Picture o = solidPicture(200, 100, 0, 0, 0);
    const float dX[] = {0.8f, NAN}, dY[] = {0.5f, 0.5f}, rad[] = {0.1f, 0.1f}, sX[] = {0.2f, 0.2f}, sY[] = {0.5f, 0.5f};
    VX_UI_StencilPaint2BufferAll(2, dX, dY, rad, sX, sY, 200, 100, o.data());
    // The source is centred on (40, 50) and the destination on (160, 50), both with radius 10, so
    // their facing and far rims are at 50 and 170 and the arrow crosses column 100 between them.
    // The line's 65535 differs from the circles' 65280. The second stencil has a NaN destination.
    EXPECT_EQ(red(o, 200, 100, 50), 65535) << "the arrow's line";
    EXPECT_EQ(o[(50 * 200 + 50) * 3 + 1], 65280) << "the source circle is green";
    EXPECT_EQ(red(o, 200, 170, 50), 65280) << "the destination circle is white";
}

TEST(StencilVariation, FlatStaysFlatAndEdgesLightUp)
{
    Picture flat = solidPicture(40, 30, 20000, 20000, 20000);
    // Input and output are the same buffer here, so the calculation must also work in place.
    VX_UI_StencilCalcVariationToBuffer(40, 30, flat.data(), flat.data(), 0.5f);
    EXPECT_EQ(std::count(flat.begin(), flat.end(), flat[0]), 40 * 30 * 3);

    Picture step = solidPicture(40, 30, 5000, 5000, 5000);
    for (int y = 0; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            for (int c = 0; c < 3; ++c)
                step[(size_t(y) * 40 + size_t(x)) * 3 + size_t(c)] = 60000;
    Picture view(step.size());
    VX_UI_StencilCalcVariationToBuffer(40, 30, step.data(), view.data(), 0.5f);
    // Column 20 is at the step, 2 lies deep in the dark half and 37 deep in the bright one.
    // Comparing with both shows that the view follows change and not brightness.
    EXPECT_GT(red(view, 40, 20, 15), red(view, 40, 2, 15));
    EXPECT_GT(red(view, 40, 20, 15), red(view, 40, 37, 15));
    VX_UI_StencilCalcVariationToBuffer(40, 30, nullptr, view.data(), 0.5f);
    VX_UI_StencilCalcVariationToBuffer(40, 30, step.data(), nullptr, 0.5f);
}

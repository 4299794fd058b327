// The painting tools on a real photograph: the venice radiance map, where the
// sky meets the buildings along an irregular skyline.
#include "VX_calc_mask.h"
#include "VX_settings.h"
#include "test_pictures.h"
#include "view_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// Pixels lie row by row, three values each. A skyline entry of 0 means that no fall in luminance
// was found in that column.
struct Venice {
    int w = 0, h = 0;
    std::vector<uint16_t> rgb;
    std::vector<int> skyline; // per column: first row below the sky

    int lum(int x, int y) const
    {
        const uint16_t* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
        return (p[0] + 2 * p[1] + p[2]) / 4;
    }
};

// The skyline of a column is where the luminance falls most from above to below.
const Venice& venice()
{
    // Loaded and scanned once, then shared by the tests, so a test that changes pixels must work
    // on its own copy.
    static const Venice v = [] {
        Venice r;
        r.rgb = viewpics::loadExr16("hdr/venice.exr", r.w, r.h);
        r.skyline.assign(size_t(r.w), 0);
        for (int x = 0; x < r.w; ++x) {
            int best = 0;
            // Leaving out the first rows and the lowest quarter keeps y - 3 and y + 3 inside the
            // picture. Of equal drops the topmost row stays.
            for (int y = 6; y < r.h * 3 / 4; ++y) {
                const int drop = r.lum(x, y - 3) - r.lum(x, y + 3);
                if (drop > best) {
                    best = drop;
                    r.skyline[size_t(x)] = y;
                }
            }
        }
        return r;
    }();
    return v;
}

unsigned short stampAt(int dx, int dy) { return VX_SP_Brush[size_t(512 + dy) * 1024 + size_t(512 + dx)]; }
} // namespace

TEST(PaintingToolsOnVenice, RegionGrowingDabStaysOnItsSideOfTheSkyline)
{
    const Venice& v = venice();
    ASSERT_FALSE(v.rgb.empty());
    // A column with a clear, level skyline: the strongest drop whose neighbours agree.
    int x0 = -1, bestDrop = 0;
    for (int x = 40; x < v.w - 40; ++x) {
        const int y = v.skyline[size_t(x)];
        // At least 30 rows of sky are needed because the dab sits 8 rows above the edge and is
        // examined 20 rows further up: 30 - 28 = row 2, still inside. Starting at column 40 keeps
        // x - 20 inside too.
        if (y < 30 || std::abs(v.skyline[size_t(x - 20)] - y) > 2 || std::abs(v.skyline[size_t(x + 20)] - y) > 2)
            continue;
        const int drop = v.lum(x, y - 3) - v.lum(x, y + 3);
        if (drop > bestDrop) {
            bestDrop = drop;
            x0 = x;
        }
    }
    ASSERT_GE(x0, 0) << "no level skyline found";
    const int edge = v.skyline[size_t(x0)];
    const int y0 = edge - 8;
    // Counts the touched stamp pixels on either side of the skyline, each column against its own
    // skyline row. Pixels within 2 rows of it count for neither side, since the edge itself is
    // blurred over a few rows.
    const auto counts = [&](int& above, int& below) {
        above = below = 0;
        for (int dy = -20; dy <= 20; ++dy)
            for (int dx = -15; dx <= 15; ++dx) {
                const int y = y0 + dy;
                if (stampAt(dx, dy) == 0)
                    continue;
                if (y < v.skyline[size_t(x0 + dx)] - 2)
                    ++above;
                else if (y > v.skyline[size_t(x0 + dx)] + 2)
                    ++below;
            }
    };
    int above = 0, below = 0;
    VX_UI_CalcSPBrush(2, x0, y0, v.w, v.h, v.rgb.data(), 0.04f, 1.0f, 0.2f, 0.0f); // r ≈ 20
    counts(above, below);
    EXPECT_GT(above, 100);
    EXPECT_LT(below, above / 20) << "the dab crossed the skyline at column " << x0;
    // Without edge detection the same dab reaches well below the skyline.
    VX_UI_CalcSPBrush(2, x0, y0, v.w, v.h, v.rgb.data(), 0.04f, 1.0f, 0.0f, 0.0f);
    int aboveFree = 0, belowFree = 0;
    counts(aboveFree, belowFree);
    // This is the control: it shows that the radius does reach the buildings, so the low count
    // above comes from edge detection and not from a dab that is too small.
    EXPECT_GT(belowFree, 100);
    VX_UI_ClearSPBrush();
}

TEST(PaintingToolsOnVenice, ColourPickOnTheSkyMarksMostlySky)
{
    const Venice& v = venice();
    ASSERT_FALSE(v.rgb.empty());
    // A third of the way down to the skyline lies well inside the sky; the lower bound of 2 covers
    // a column whose skyline is 0 or close to it.
    const int x0 = v.w / 2, y0 = std::max(2, v.skyline[size_t(v.w / 2)] / 3);
    std::vector<uint16_t> mask(size_t(v.w) * size_t(v.h), 0);
    ASSERT_EQ(VX_UI_CreateMaskAtPos(1, 0, x0, y0, v.w, v.h, 0.2f, mask.data(), v.rgb.data()), 0);
    double sky = 0.0, skyMarked = 0.0, ground = 0.0, groundMarked = 0.0;
    for (int y = 0; y < v.h; ++y)
        for (int x = 0; x < v.w; ++x) {
            const int line = v.skyline[size_t(x)];
            // Partly marked pixels count by their strength, so skyMarked / sky is the mean mask
            // value over the sky.
            const double m = mask[size_t(y) * size_t(v.w) + size_t(x)] / 65535.0;
            if (y < line - 3) {
                sky += 1.0;
                skyMarked += m;
            } else if (y > line + 3) {
                ground += 1.0;
                groundMarked += m;
            }
        }
    EXPECT_GT(mask[size_t(y0) * size_t(v.w) + size_t(x0)], 60000);
    EXPECT_GT(skyMarked / sky, 0.15) << "too little of the sky is marked";
    EXPECT_GT(skyMarked, 4.0 * groundMarked) << "the pick spills into the buildings";
    VX_UI_ReleaseCreateMaskBuffer();
}

TEST(PaintingToolsOnVenice, StencilSearchFindsAPlantedCopy)
{
    const AsEntryPoint entry;
    const Venice& v = venice();
    ASSERT_FALSE(v.rgb.empty());
    std::vector<uint16_t> pic = v.rgb;
    // Copy the surroundings of a spot in the buildings to a spot 150 px to its right.
    const int sx0 = v.w / 4, sy = v.h * 3 / 4, tx0 = sx0 + 150;
    // The stencil radius is at most 12 pixels, so 18 covers everything compared around the spot.
    // The two patches are 150 columns apart and 37 wide, so the copy never reads a pixel it has
    // already written.
    const int reach = 18;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            for (int c = 0; c < 3; ++c)
                pic[(size_t(sy + dy) * size_t(v.w) + size_t(tx0 + dx)) * 3 + size_t(c)] =
                    pic[(size_t(sy + dy) * size_t(v.w) + size_t(sx0 + dx)) * 3 + size_t(c)];
    const float dstX[] = {float(sx0) / float(v.w)}, dstY[] = {float(sy) / float(v.h)};
    const float rad[] = {12.0f / float(v.w)};
    float fx = 0.0f, fy = 0.0f;
    ASSERT_EQ(VX_MT_StencilFindBestMatch(1, 0, dstX, dstY, rad, v.w, 1.0f, v.h, pic.data(), &fx, &fy), 0);
    // The result is a fraction of the picture size; scaled back to pixels it may be off by one at
    // most.
    EXPECT_NEAR(fx * float(v.w), float(tx0), 1.0f);
    EXPECT_NEAR(fy * float(v.h), float(sy), 1.0f);
}

/*
 * Draws the motion, depth and luminance maps of exposure series and compares them with colours or
 * depths worked out beforehand. A Maps record owns the buffers its VX_HDR_DATA points to; tests
 * set pixels or weights, call a map function on a range of rows and read the buffers back. Result
 * and depth start at 7, which shows where nothing was written. Two tests go through the alignment
 * scheduler instead and register the merge jobs before they queue any. The last test compares a
 * merge in heat map mode with the direct call.
 */
#include "VX_calc_hdr.h"
#include "alignmentthreads.h"
#include "hdr_test_pictures.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{

using RGB = std::array<uint16_t, 3>;

// A record of n exposures of w x h pixels with its own buffers.
struct Maps {
    int w, h;
    std::vector<std::vector<uint16_t>> pics, weights;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> result, depth;
    // Points into the vectors above: a copied Maps would still read and write the buffers of its
    // source.
    VX_HDR_DATA d{};
    Maps(int n, int width, int height) : w(width), h(height)
    {
        const size_t px = size_t(w) * size_t(h);
        pics.assign(size_t(n), std::vector<uint16_t>(px * 3, 0));
        weights.assign(size_t(n), std::vector<uint16_t>(px, 0));
        manual.assign(size_t(n), std::vector<int16_t>(px, 0));
        result.assign(px * 3, 7);
        depth.assign(px, 7);
        d.width = w;
        d.height = h;
        for (int i = 0; i < n; ++i) {
            d.image[i] = pics[size_t(i)].data();
            d.weightmap[i] = weights[size_t(i)].data();
            d.manualweightmap[i] = manual[size_t(i)].data();
        }
        d.result = result.data();
        d.depthmap = depth.data();
    }
    void setPixel(int slot, int x, int y, RGB c)
    {
        for (int k = 0; k < 3; ++k)
            pics[size_t(slot)][(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(k)] = c[size_t(k)];
    }
    RGB out(int x, int y) const
    {
        const uint16_t* p = result.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
        return {p[0], p[1], p[2]};
    }
};

RGB paletteEntry(int i)
{
    uint16_t palette[256][3];
    VX_HDR_MotionMapPalette(palette);
    return {palette[i][0], palette[i][1], palette[i][2]};
}

} // namespace

// ---------------------------------------------------------------- motion map

TEST(MotionMap, PaletteEntries)
{
    EXPECT_EQ(paletteEntry(0), (RGB{45874, 32767, 45874})) << "mauve";
    EXPECT_EQ(paletteEntry(128), (RGB{16383, 62258, 29490}));
    EXPECT_EQ(paletteEntry(255), (RGB{65535, 1279, 127})) << "red";
}

TEST(MotionMap, SpreadOfTheChannelSums)
{
    Maps m(2, 4, 2);
    m.setPixel(1, 0, 0, {65535, 65535, 65535}); // black against white
    m.setPixel(0, 1, 0, {655, 655, 655});       // a difference of 1 % of the range
    m.setPixel(0, 2, 0, {3000, 0, 0});          // same channel sum, other colour
    m.setPixel(1, 2, 0, {0, 0, 3000});
    VX_UI_calcMotionMap(&m.d, 0, 2);
    // With 0.33333 for a third, the full spread of 3 * 65535 stays at 0.99999 of the range, and
    // the index is cut to 254, not 255.
    EXPECT_EQ(m.out(0, 0), paletteEntry(254)) << "0.33333 is slightly below a third";
    // 655 / 65535 is about 0.01, and index 25 fits its square root: 0.09997 * 255 = 25.49, cut to
    // 25. A small difference is thus lifted well above entry 0, where a linear scale would give 2.
    EXPECT_EQ(m.out(1, 0), paletteEntry(25));
    EXPECT_EQ(m.out(2, 0), paletteEntry(0)) << "only channel sums are compared";
    EXPECT_EQ(m.out(3, 1), paletteEntry(0));
}

TEST(MotionMap, SingleOrNoExposureAndRowRanges)
{
    Maps one(1, 6, 4);
    const std::vector<uint16_t> noise = testpics::pattern(6, 4);
    std::copy(noise.begin(), noise.end(), one.pics[0].begin());
    VX_UI_calcMotionMap(&one.d, 0, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(one.out(x, y), paletteEntry(0));

    // No exposure counts as no motion here, so the rows are still coloured with entry 0, while the
    // depth and luminance maps write nothing in that case.
    Maps none(0, 3, 3);
    VX_UI_calcMotionMap(&none.d, 0, 3);
    EXPECT_EQ(none.out(2, 2), paletteEntry(0));

    // Rows treated by separate calls (as the 32 jobs do) give the same map.
    Maps a(3, 8, 8), b(3, 8, 8);
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint16_t> noise = testpics::pattern(8, 8, uint32_t(i + 1));
        std::copy(noise.begin(), noise.end(), a.pics[size_t(i)].begin());
        std::copy(noise.begin(), noise.end(), b.pics[size_t(i)].begin());
    }
    VX_UI_calcMotionMap(&a.d, 0, 8);
    // The bands come out of order with the middle one last, so row 3 must keep its 7 until its own
    // call. The end row is exclusive.
    VX_UI_calcMotionMap(&b.d, 5, 8);
    VX_UI_calcMotionMap(&b.d, 0, 3);
    EXPECT_EQ(b.out(0, 3), (RGB{7, 7, 7})) << "rows outside the range stay";
    VX_UI_calcMotionMap(&b.d, 3, 5);
    EXPECT_EQ(a.result, b.result);
    VX_UI_calcMotionMap(&b.d, -4, 100); // ranges are kept inside the picture
    EXPECT_EQ(a.result, b.result);
}

TEST(MotionMap, MarksTheMovingBlockOfTheParkBracket)
{
    ParkGhost g;
    ASSERT_TRUE(g.load());
    const int w = g.pics[0].w, h = g.pics[0].h;
    VX_HDR_DATA d{};
    d.width = w;
    d.height = h;
    for (int i = 0; i < 5; ++i)
        d.image[i] = g.pics[size_t(i)].rgb.data();
    std::vector<uint16_t> result(size_t(w) * h * 3);
    d.result = result.data();
    // As the merge runs it: 32 jobs of the alignment worker over row bands.
    VX_HDR_RegisterMergeJobs();
    {
        CAlignmentScheduler scheduler(32);
        int start = 0;
        for (int k = 1; k <= 32; ++k) {
            CAlignmentThread* job = scheduler.Enqueue(AT_MotionMap);
            job->m_pHDRData = &d;
            job->m_iRowStart = start;
            // Each band starts where the one before ended, so none overlaps or leaves a gap.
            // 0.03125 is exactly 1/32, which makes the 32nd end equal to h; for 100 rows the first
            // ends are 3, 6 and 9.
            job->m_iRowEnd = std::min(h, int(float(k) * float(h) * 0.03125f));
            start = job->m_iRowEnd;
        }
        scheduler.Process();
    }
    // "Marked": past the yellow key colour of the heat map (index 208 and up).
    uint16_t palette[256][3];
    VX_HDR_MotionMapPalette(palette);
    auto marked = [&](const uint16_t* p) {
        // The map stores colours, not indices, so the index is found again by searching the upper
        // end of the palette for an exact match.
        for (int i = 208; i < 256; ++i)
            if (p[0] == palette[i][0] && p[1] == palette[i][1] && p[2] == palette[i][2])
                return true;
        return false;
    };
    int inside = 0, outside = 0, blockPixels = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool in = g.inAnyBlock(x, y);
            blockPixels += in;
            if (marked(result.data() + (size_t(y) * w + size_t(x)) * 3))
                ++(in ? inside : outside);
        }
    EXPECT_GT(inside, 9 * outside) << "most marked pixels lie in the block's positions";
    EXPECT_GT(inside, blockPixels / 2) << "and most of the block's positions are marked";
}

// ---------------------------------------------------------------- depth map

TEST(DepthMap, SharpestExposureWins)
{
    struct Case {
        const char* name;
        std::vector<int> weights, manual; // at the pixel, per slot
        int invert;
        uint16_t depth;
    };
    // The depth falls from 65535 for the first exposure to 0 for the last: slot 1 of 3 gives 65535
    // / 2, cut to 32767. Inverting subtracts the value from 65535, here 32768. A single exposure
    // counts as the last one. Manual weights take part in the comparison: 20000 lifts slot 2 above
    // two equal weights of 1000.
    const Case cases[] = {
        {"tie goes to the lower slot", {100, 300, 300}, {0, 0, 0}, 0, 32767},
        {"inverted", {100, 300, 300}, {0, 0, 0}, 1, 32768},
        {"first exposure", {500, 300, 300}, {0, 0, 0}, 0, 65535},
        {"manual weight of the last", {1000, 1000, 1000}, {0, 0, 20000}, 0, 0},
        {"negative manual weight", {1000, 1000, 900}, {0, -100, 0}, 0, 65535},
        {"one exposure", {5}, {0}, 0, 0},
        {"one exposure inverted", {5}, {0}, 1, 65535},
    };
    for (const Case& c : cases) {
        Maps m(int(c.weights.size()), 3, 2);
        for (size_t j = 0; j < c.weights.size(); ++j) {
            std::fill(m.weights[j].begin(), m.weights[j].end(), uint16_t(c.weights[j]));
            std::fill(m.manual[j].begin(), m.manual[j].end(), int16_t(c.manual[j]));
        }
        VX_UI_calcDepthMapFusion(&m.d, 0, 2, c.invert);
        EXPECT_EQ(m.depth, std::vector<uint16_t>(6, c.depth)) << c.name;
    }
}

TEST(DepthMap, GatesAndJobs)
{
    Maps m(3, 4, 8);
    // The depth map goes to its own buffer, yet a null result still stops the call.
    m.d.result = nullptr;
    VX_UI_calcDepthMapFusion(&m.d, 0, 8, 0);
    EXPECT_EQ(m.depth[0], 7) << "no result: nothing written";
    m.d.result = m.result.data();
    m.d.manualweightmap[0] = m.d.manualweightmap[1] = m.d.manualweightmap[2] = nullptr;
    VX_UI_calcDepthMapFusion(&m.d, 0, 8, 0);
    EXPECT_EQ(m.depth[0], 7) << "no usable slot";
    m.d.depthmap = nullptr;
    VX_UI_calcDepthMapFusion(&m.d, 0, 8, 0);

    // The depth-map job type over two row ranges, the second inverted.
    Maps j(2, 4, 8);
    std::fill(j.weights[1].begin(), j.weights[1].end(), uint16_t(10));
    VX_HDR_RegisterMergeJobs();
    {
        CAlignmentScheduler scheduler(2);
        for (int k = 0; k < 2; ++k) {
            CAlignmentThread* job = scheduler.Enqueue(AT_DepthMapFusion);
            job->m_pHDRData = &j.d;
            job->m_iRowStart = 4 * k;
            job->m_iRowEnd = 4 * k + 4;
            // Takes the place of the invert argument of the direct call.
            job->m_iMergeOption = k;
        }
        scheduler.Process();
    }
    EXPECT_EQ(j.depth[0], 0) << "the last exposure is sharper";
    // Row 4 opens the second band: the same last exposure wins there, and its 0 turns into 65535.
    EXPECT_EQ(j.depth[4 * 4], 65535);
}

// ---------------------------------------------------------------- luminance map

TEST(LuminanceMap, FalseColoursOfTheMeanBrightness)
{
    Maps black(1, 2, 2);
    VX_UI_calcHDRLuminanceMap(&black.d, 0, 2);
    EXPECT_EQ(black.out(1, 1), (RGB{65535, 0, 65535})) << "magenta";

    Maps white(1, 2, 2);
    std::fill(white.pics[0].begin(), white.pics[0].end(), uint16_t(65535));
    VX_UI_calcHDRLuminanceMap(&white.d, 0, 2);
    // White is entry 255: t = 255 / 256 * 5 = 4.98, the last stretch from yellow to red, where
    // green has fallen to (1 - 0.98046875) * 65535 = 1279.
    EXPECT_EQ(white.out(0, 0), (RGB{65535, 1279, 0})) << "red with a trace of green";

    // Two exposures: the mean. (65535 + 0) x 3 / 3 >> 8 = 255, x 32768 >> 16 = 127.
    Maps two(2, 2, 1);
    std::fill(two.pics[0].begin(), two.pics[0].end(), uint16_t(65535));
    VX_UI_calcHDRLuminanceMap(&two.d, 0, 1);
    // Entry 127: t = 127 / 256 x 5 = 2.48..., between cyan and green.
    const float f = 127.0f / 256.0f * 5.0f - 2.0f;
    // f is 0.48046875 of the way from cyan to green, so blue is 0.51953125 * 65535, cut to 34047.
    EXPECT_EQ(two.out(0, 0), (RGB{0, 65535, uint16_t(int((1.0f - f) * 65535.0f))}));

    Maps none(0, 2, 2);
    VX_UI_calcHDRLuminanceMap(&none.d, 0, 2);
    EXPECT_EQ(none.out(0, 0), (RGB{7, 7, 7})) << "no exposure: nothing written";
}

TEST(MotionMap, HeatMapModeReplacesTheMergedPicture)
{
    const ScopedSetting<VX_UI_GetHeatmapMode, VX_UI_SetHeatmapMode> heatmap(1);
    VX_UI_SetShowExecuteKernelOutput(0);
    Maps m(3, 40, 33);
    for (int i = 0; i < 3; ++i) {
        const std::vector<uint16_t> noise = testpics::pattern(40, 33, uint32_t(i + 7));
        std::copy(noise.begin(), noise.end(), m.pics[size_t(i)].begin());
        m.d.globalweight[i] = 0.5f;
        m.d.avgluminance[i] = 0.5f;
    }
    m.d.previewscalingfactor = 1.0f;
    m.d.sigmoid = 0.5f;
    ASSERT_EQ(VX_UI_mergeSeries(&m.d, "VX_calcPixelHDRaverage", 0.5f, 0, nullptr), 0);
    const std::vector<uint16_t> merged = m.result;
    // The merged picture was copied out first. Clearing the buffer makes sure that the direct call
    // draws all of it and no leftover passes the comparison.
    std::fill(m.result.begin(), m.result.end(), 0);
    VX_UI_calcMotionMap(&m.d, 0, 33);
    EXPECT_EQ(merged, m.result);
}

#include "VX_calc_hdr.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"
#include "merge/VX_hdr_frame.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace
{

TEST(HDRFrame, RadiusAndStep)
{
    struct Case {
        float size, scaling, unit;
        int loopstep;
        float multiplier;
        int radius0, step, radius;
        bool size1;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, 1, 8.0f, 0, 1, 1, true},           // no size: the smallest neighbourhood
        {1.0f, 1.0f, 1.0f, 1, 8.0f, 50, 7, 49, false},        // rounded down to a multiple of the step
        {0.5f, 1.0f, 1.0f, 1, 8.0f, 25, 4, 24, false},        //
        {1.0f, 0.5f, 1.0f, 1, 8.0f, 25, 4, 24, false},        // preview scaling shrinks the radius
        {0.5f, 1.0f, 2.0f, 1, 8.0f, 50, 7, 49, false},        // unit multiplier grows it
        {0.1f, 1.0f, 1.0f, 1, 8.0f, 5, 1, 5, false},          //
        {0.1f, 1.0f, 1.0f, 6, 8.0f, 5, 6, 1, true},           // radius below the step becomes 1
        {0.0f, 1.0f, 1.0f, 0, 8.0f, 0, 1, 1, true},           // a zero loop step walks densely
        {1.0f, 1.0f, 20.0f, 1, 1000.0f, 1000, 2, 500, false}, // never beyond the kernel table
        {-1.0f, 1.0f, 1.0f, 1, 8.0f, 0, 1, 1, true},          // a negative size is no size
        {NAN, 1.0f, 1.0f, 1, 8.0f, 0, 1, 1, true},
    };
    for (const Case& c : cases) {
        VX_Params p{};
        p.p[0][0] = c.size;
        p.previewscalingfactor = c.scaling;
        p.unit_kernel_multiplier = c.unit;
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = c.multiplier;
        const VX_HDR_Neighbourhood n = VX_HDR_CalcNeighbourhood(&p);
        SCOPED_TRACE(testing::Message() << "size " << c.size << " loopstep " << c.loopstep);
        EXPECT_EQ(n.radius0, c.radius0);
        EXPECT_EQ(n.step, c.step);
        EXPECT_EQ(n.radius, c.radius);
        EXPECT_EQ(n.size1, c.size1);
    }
}

std::vector<std::pair<int, int>> walk(int x, int y, int w, int h, int radius, int step, const int16_t* lx)
{
    std::vector<std::pair<int, int>> offsets;
    const int n =
        VX_HDR_WalkNeighbourhood(x, y, w, h, radius, step, lx, [&](int dy, int dx) { offsets.emplace_back(dy, dx); });
    EXPECT_EQ(size_t(n), offsets.size());
    return offsets;
}

TEST(HDRFrame, WalkStaysInsideThePicture)
{
    VX_Params p{};
    for (int dy = -2; dy <= 2; ++dy)
        p.lx[500 + dy] = 2;
    using V = std::vector<std::pair<int, int>>;
    const V topLeft = walk(0, 0, 5, 5, 2, 1, p.lx);
    EXPECT_EQ(topLeft, (V{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
    const V bottomRight = walk(4, 4, 5, 5, 2, 1, p.lx);
    EXPECT_EQ(bottomRight.front(), std::make_pair(-2, -2));
    EXPECT_EQ(bottomRight.back(), std::make_pair(0, 0));
    EXPECT_EQ(bottomRight.size(), 9u);
    // Step 2 from the top-left corner starts at the picture edge, not at -radius.
    EXPECT_EQ(walk(0, 0, 5, 5, 2, 2, p.lx), (V{{0, 0}, {0, 2}, {2, 0}, {2, 2}}));
    EXPECT_EQ(walk(2, 2, 5, 5, 2, 2, p.lx).size(), 9u);
    // Rows whose half width is 0 visit only their centre column.
    p.lx[500 + 2] = p.lx[500 - 2] = 0;
    EXPECT_EQ(walk(2, 2, 5, 5, 2, 1, p.lx).size(), 3u * 5u + 2u);
    // A one-pixel picture visits itself only.
    EXPECT_EQ(walk(0, 0, 1, 1, 2, 1, p.lx), (V{{0, 0}}));
}

TEST(HDRFrame, Size1NeighboursClampAtTheEdges)
{
    struct Case {
        int x, y;
        size_t expect[4]; // up, left, down, right in a 3 x 2 picture
    };
    const Case cases[] = {
        {0, 0, {0, 0, 3, 1}}, {2, 0, {2, 1, 5, 2}}, {0, 1, {0, 3, 3, 4}}, {2, 1, {2, 4, 5, 5}}, {1, 0, {1, 0, 4, 2}},
    };
    for (const Case& c : cases) {
        size_t got[4];
        VX_HDR_Size1Neighbours(c.x, c.y, 3, 2, got);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], c.expect[i]) << "pixel (" << c.x << ", " << c.y << ") neighbour " << i;
    }
}

TEST(HDRFrame, SpatialWeights)
{
    VX_HDR_FillLocalexp(10);
    EXPECT_FLOAT_EQ(VX_HDR_Localexp(0, 0), 1.0f);
    EXPECT_NEAR(VX_HDR_Localexp(0, 10), std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(VX_HDR_Localexp(-10, 0), std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(VX_HDR_Localexp(10, -10), std::exp(-2.0f), 1e-6f);
    EXPECT_FLOAT_EQ(localexp[size_t(500 + 3) * 1001 + 500 - 4], VX_HDR_Localexp(3, -4));
    // The largest radius reaches the table's corners without leaving it.
    VX_HDR_FillLocalexp(100000);
    EXPECT_NEAR(VX_HDR_Localexp(500, 500), std::exp(-2.0f), 1e-6f);
    VX_HDR_FillLocalexp(0);
    EXPECT_NEAR(VX_HDR_Localexp(1, 1), std::exp(-2.0f), 1e-6f) << "radius 0 counts as 1";
    // A kernel shape built for the radius before its rounding to the step
    // reaches past the radius: those columns get the same formula, never stale entries.
    VX_Params p{};
    p.kernel_exponent = 4.0f;
    VX_setKernelSuperquadricTable(5, &p);
    EXPECT_EQ(VX_HDR_KernelReach(p.lx, 4), 5);
    EXPECT_EQ(VX_HDR_KernelReach(p.lx, 0), 5);
    localexp[size_t(500) * 1001 + 505] = 123.0f;
    VX_HDR_FillLocalexp(4, VX_HDR_KernelReach(p.lx, 4));
    EXPECT_NEAR(VX_HDR_Localexp(0, 5), std::exp(-25.0f / 16.0f), 1e-6f);
    EXPECT_NEAR(VX_HDR_Localexp(5, -5), std::exp(-50.0f / 16.0f), 1e-6f);
    EXPECT_NEAR(VX_HDR_Localexp(0, 4), std::exp(-1.0f), 1e-6f);
}

std::mutex s_rangesMutex;
std::vector<std::pair<int, int>> s_ranges;

void recordRange(TaskFuncParams p)
{
    std::lock_guard<std::mutex> lock(s_rangesMutex);
    s_ranges.emplace_back(p.y0, p.y1);
}

// The ranges in posting order must join up and cover 0..end.
void expectCover(int end)
{
    std::sort(s_ranges.begin(), s_ranges.end());
    int at = 0;
    for (const auto& r : s_ranges) {
        EXPECT_EQ(r.first, at);
        at = r.second;
    }
    EXPECT_EQ(at, end);
}

TEST(HDRFrame, PassSchedules)
{
    const AsEntryPoint entry;
    const int threads = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(4);
    TaskFuncParams tp{};

    s_ranges.clear();
    VX_HDR_RunTablePass(recordRange, tp, 2);
    EXPECT_EQ(s_ranges.size(), 4u) << "every table task is posted, empty ones too";
    expectCover(2);

    s_ranges.clear();
    VX_HDR_RunPreparationPass(recordRange, tp, 3);
    for (const auto& r : s_ranges)
        EXPECT_LT(r.first, r.second) << "no empty stripe";
    expectCover(3);

    s_ranges.clear();
    VX_HDR_RunMainPass(recordRange, tp, 1000);
    for (const auto& r : s_ranges)
        EXPECT_LT(r.first, r.second);
    expectCover(1000);
    EXPECT_EQ(s_ranges.size(), size_t(3 * 4 * VX_idealThreadMultiplier)) << "three blocks of 256 rows or more";

    VX_UI_SetIdealThreadCount(threads);
}

} // namespace

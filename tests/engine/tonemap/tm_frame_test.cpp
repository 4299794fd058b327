#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_init.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "test_pictures.h"
#include "tm_params.h"
#include "tonemap/VX_tm_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <utility>
#include <vector>

namespace
{

TEST(TMFrame, LuminancePictureFromFixedWeightsOrColourMap)
{
    AsEntryPoint lock;
    VX_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    const std::vector<uint16_t> pic = {65535, 65535, 65535, 1000, 20000, 300};
    std::vector<uint16_t> colmap = {32767, 0, 0, 10000, 10000, 10000};
    std::vector<uint16_t> lum(2, 4242);
    {
        AdaptiveMode m(0);
        VX_calcPixelTMlumpic(2, 1, pic.data(), lum.data(), colmap.data(), &p);
        // 14-bit weights 4898, 9617, 1867: white comes out a little below the top.
        EXPECT_EQ(lum, (std::vector<uint16_t>{65527, 12072}));
    }
    {
        AdaptiveMode m(0x100);
        VX_calcPixelTMlumpic(2, 1, pic.data(), lum.data(), colmap.data(), &p);
        EXPECT_EQ(lum, (std::vector<uint16_t>{65533, 6500}));
    }
}

float exptable(int ky, int kx) { return VX_TM_Localexp(ky, kx); }

TEST(TMFrame, KernelExponentTable)
{
    AsEntryPoint lock;
    // Nearly flat weights: index (dx^2 + dy^2) / k^2, also in the band up to `reach`.
    VX_calcPixelTMkernelexptable(4, 1.0f / 16.0f, 6);
    EXPECT_EQ(exptable(0, 0), VX_exp_table[0]);
    EXPECT_EQ(exptable(3, 0), VX_exp_table[0]);
    EXPECT_EQ(exptable(4, 0), VX_exp_table[1]);
    EXPECT_EQ(exptable(-4, -4), VX_exp_table[2]);
    EXPECT_EQ(exptable(6, -6), VX_exp_table[4]);
    EXPECT_EQ(TaskParamsV_TM.kernelsize, 4);
    // Gaussian of sigma k quantised to 65536 steps, capped at the last entry.
    VX_calcPixelTMkernelexptable(2, 65535.0f / 8.0f);
    EXPECT_EQ(exptable(1, 1), VX_exp_table[16383]);
    EXPECT_EQ(exptable(2, 2), VX_exp_table[65535]);
    // A radius beyond the table is clamped to it (a sanitised build catches any overrun).
    VX_calcPixelTMkernelexptable(5000, 1.0e-6f, 9000);
    EXPECT_EQ(TaskParamsV_TM.kernelsize, VX_MAX_TM_KERNELSIZE);
    EXPECT_EQ(TaskParamsV_TM.kernelreach, VX_MAX_TM_KERNELSIZE);
    EXPECT_EQ(exptable(500, 500), VX_exp_table[0]);
    EXPECT_EQ(exptable(-500, 499), VX_exp_table[0]);
}

// Picture positions (row, column) the walk visits; the luminance picture holds each pixel's index.
std::set<std::pair<int, int>> walked(int x, int y, int k, int s, bool panorama, int halfWidth)
{
    const int w = 7, h = 6;
    static std::vector<uint16_t> index;
    index.resize(size_t(w * h));
    for (int i = 0; i < w * h; ++i)
        index[size_t(i)] = uint16_t(i);
    VX_Params p{};
    for (int ky = -k; ky <= k; ++ky)
        p.lx[500 + ky] = int16_t(halfWidth);
    VX_TM_TaskParamsV r{};
    r.sizex = w;
    r.sizey = h;
    r.kernelsize = k;
    r.kernelreach = std::clamp(std::max(k, halfWidth), 1, 500);
    r.loopstep = s;
    r.lumpic = index.data();
    std::set<std::pair<int, int>> out;
    const int n = VX_TM_WalkNeighbourhood(x, y, r, panorama, p.lx, [&](float, int L1) {
        EXPECT_TRUE(out.emplace(L1 / w, L1 % w).second) << "visited twice";
    });
    EXPECT_EQ(size_t(n), out.size());
    return out;
}

TEST(TMFrame, NeighbourhoodGridBordersAndPanorama)
{
    using S = std::set<std::pair<int, int>>;
    // The grid stays on the step of the kernel: from the top-left corner the
    // first row and column inside the picture are 0 and 2 steps away.
    EXPECT_EQ(walked(0, 0, 2, 2, false, 2), (S{{0, 0}, {0, 2}, {2, 0}, {2, 2}}));
    EXPECT_EQ(walked(1, 1, 2, 2, false, 2), (S{{1, 1}, {1, 3}, {3, 1}, {3, 3}}));
    // The last row and column sample nothing beyond themselves.
    EXPECT_EQ(walked(6, 5, 1, 1, false, 1), (S{{4, 5}, {4, 6}, {5, 5}, {5, 6}}));
    // Panorama: rows start at row 0, off the grid; columns wrap around.
    EXPECT_EQ(walked(0, 1, 2, 2, true, 2), (S{{0, 5}, {0, 0}, {0, 2}, {2, 5}, {2, 0}, {2, 2}}));
    // A half width far beyond the table is held to the filled weights.
    EXPECT_EQ(walked(3, 3, 1, 1, false, 30000).size(), 3u * 7u);
    // A step wider than the kernel at the top row: nothing to sample.
    EXPECT_TRUE(walked(0, 0, 1, 3, false, 0).empty());
}

// ---- The common run, with tasks that count what they do.

std::vector<std::atomic<int>> s_rows(5000);
std::atomic<int> s_variant{-1};

template <int Variant> void countingTask(TaskFuncParams t)
{
    s_variant = Variant;
    for (int y = t.y0; y < t.y1; ++y)
        ++s_rows[size_t(y)];
}
void noPrePass(TaskFuncParams) {}

const VX_TM_Operator kCounting = {noPrePass, countingTask<0>, countingTask<1>, countingTask<2>, false, true};

int runCounting(int w, int h, VX_Params& p)
{
    for (auto& r : s_rows)
        r = 0;
    s_variant = -1;
    std::vector<uint16_t> src(size_t(w) * size_t(h) * 3, 1000), dst(src.size());
    AsEntryPoint lock;
    return VX_TM_RunOperator(kCounting, unsigned(w), unsigned(h), src.data(), dst.data(), 6, 6, &p);
}

class TMRun : public ::testing::Test
{
protected:
    int threads = VX_UI_GetIdealThreadCount();
    int savedCategory = category;
    float start = progressstart, delta = progressdelta;
    void TearDown() override
    {
        VX_UI_SetIdealThreadCount(threads);
        category = savedCategory;
        progressstart = start;
        progressdelta = delta;
        VX_UI_SetIsCalculatingCancelRequest(0);
    }
};

TEST_F(TMRun, EveryRowOnceForAnyHeightAndThreadCount)
{
    VX_Params p = tmBaseParams();
    for (int t : {1, 2, 3, 7, 8})
        for (int h : {1, 2, 63, 385, 388, 1000, 4097}) {
            VX_UI_SetIdealThreadCount(t);
            ASSERT_EQ(runCounting(1, h, p), 0);
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                wrong += s_rows[size_t(y)] != 1;
            EXPECT_EQ(wrong, 0) << h << " rows, " << t << " threads";
        }
}

TEST_F(TMRun, TaskVariantFollowsLayerOpacityGeometryAndRadius)
{
    struct Case {
        const char* name;
        float mode, opacity;
        int geometry; // 1: one add shape in the operator's row, 2: only the flag
        float radius;
        int variant; // 0 full, 1 reduced, 2 size-1
    };
    const Case cases[] = {
        {"plain, radius 0", 0, 100, 0, 0.0f, 2},
        {"plain, radius 10", 0, 100, 0, 0.02f, 1},
        {"radius below one pixel", 0, 100, 0, 0.001f, 2},
        {"opacity 99 %", 0, 99, 0, 0.0f, 0},
        {"layer mode", 3, 100, 0, 0.02f, 0},
        {"a region shape", 0, 100, 1, 0.0f, 0},
        {"geometry flag without shapes", 0, 100, 2, 0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VX_Params p = tmBaseParams();
        p.p[6][0] = c.mode;
        p.p[6][1] = c.opacity;
        p.geometry_needed = c.geometry;
        if (c.geometry == 1) {
            const float blob[8] = {1, 0.2f, 0.4f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
            std::copy(blob, blob + 8, p.p[VX_TM_GEOMETRY_ROW]);
        }
        p.p[0][0] = c.radius;
        ASSERT_EQ(runCounting(8, 8, p), 0);
        EXPECT_EQ(s_variant.load(), c.variant);
    }
}

std::vector<std::pair<int, float>> s_reports;
void recordReport(int cat, float fraction) { s_reports.emplace_back(cat, fraction); }

TEST_F(TMRun, ProgressPerBlockEndsAtTheRangeEnd)
{
    VX_UI_SetIdealThreadCount(2);
    category = 5;
    progressstart = 0.2f;
    progressdelta = 0.5f;
    VX_Params p = tmBaseParams();
    s_reports.clear();
    const VX_MessageHook previous = VX_GetMessageHook();
    VX_SetMessageHook(recordReport);
    const int rc = runCounting(3, 1000, p);
    VX_SetMessageHook(previous);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(s_reports.size(), 7u); // trunc(1000 / (2 x 64)) blocks
    for (size_t i = 0; i < s_reports.size(); ++i) {
        EXPECT_EQ(s_reports[i].first, 5);
        if (i > 0) {
            EXPECT_GT(s_reports[i].second, s_reports[i - 1].second);
        }
    }
    EXPECT_FLOAT_EQ(s_reports.back().second, 0.7f);
}

TEST_F(TMRun, CancelledRunStillReportsAndWritesNothing)
{
    VX_Params p = tmBaseParams();
    s_reports.clear();
    const VX_MessageHook previous = VX_GetMessageHook();
    VX_SetMessageHook(recordReport);
    VX_UI_SetIsCalculatingCancelRequest(1);
    const int rc = runCounting(4, 300, p);
    VX_UI_SetIsCalculatingCancelRequest(0);
    VX_SetMessageHook(previous);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(s_variant.load(), -1);
    EXPECT_FALSE(s_reports.empty());
}

TEST_F(TMRun, MissingWorkBufferLeavesTheDestination)
{
    VX_Params p = tmBaseParams();
    std::vector<uint16_t> src(3, 500), dst(3, 777);
    AsEntryPoint lock;
    // No machine has the buffers of a 2^20 x 2^20 picture; nothing is read before they are had.
    s_variant = -1;
    EXPECT_EQ(VX_TM_RunOperator(kCounting, 1u << 20, 1u << 20, src.data(), dst.data(), 6, 6, &p), -1);
    EXPECT_EQ(dst, std::vector<uint16_t>(3, 777));
    EXPECT_EQ(s_variant.load(), -1);
}

} // namespace

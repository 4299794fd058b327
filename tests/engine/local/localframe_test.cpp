/*
 * Checks the steps a local filter is built from, then whole filters run by name. Slider values
 * become a radius and a step, these set up a task with its reach and column stretches, a weight
 * table is filled for that reach, and the kernel loop walks the offsets that lie in the picture.
 * Further tests cover the choice of task, the split of rows over threads, the conversion to 16
 * bits and the final copy. The thread count, the cancel request and the message hook are shared by
 * the whole process, so a test that changes one sets it back at its end.
 */
#include "VX_calccl.h"
#include "VX_init.h"
#include "VX_message.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "kernelthreads.h"
#include "local/VX_local_frame.h"
#include "local_fixture.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{

std::unique_ptr<VX_Params> block() { return localtest::hostBlock(); }

TEST(LocalFrame, RadiusStepAndGaussFactor)
{
    struct Case {
        float p0, unit, multiplier;
        int loopstep;
        int h, s;
        const char* what;
    };
    // The expected steps fit trunc(radius / trunc(multiplier)) + loopstep, with 1 as the least
    // divisor and the least step. A radius of 50 gives 50 / 17 = 2, plus 1 is 3, and 50 falls to
    // 48. With a unit of 4 the radius is 2000, so the step is 117 + 1 = 118: it comes from the
    // uncut radius, and the final 500 is no multiple of it.
    const Case cases[] = {
        {0.0f, 1.0f, 17.5f, 1, 1, 1, "no radius becomes 1"},
        {0.1f, 1.0f, 17.5f, 1, 48, 3, "50 rounded down to a multiple of the step"},
        {0.002f, 1.0f, 17.5f, 1, 1, 1, "trunc(1) stays 1"},
        {0.5f, 1.0f, 17.5f, 1, 240, 15, ""},
        {0.1f, 1.0f, 0.5f, 1, 1, 51, "a multiplier below 1 counts as 1"},
        {0.1f, 1.0f, 17.5f, 0, 50, 2, "50 is a multiple of 2"},
        {0.0f, 1.0f, 17.5f, 0, 1, 1, "a zero step walks densely"},
        {1.0f, 4.0f, 17.5f, 1, 500, 118, "the radius is cut to the table's reach"},
        {-0.3f, 1.0f, 17.5f, 1, 1, 1, "a negative slider is no radius"},
        {NAN, 1.0f, 17.5f, 1, 1, 1, "NaN is no radius"},
    };
    for (const Case& c : cases) {
        auto p = block();
        p->p[0][0] = c.p0;
        p->unit_kernel_multiplier = c.unit;
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->loopstep = c.loopstep;
        const VX_LocalRadius r = VX_LocalCalcRadius(p.get());
        SCOPED_TRACE(testing::Message() << "p0 " << c.p0 << ": " << c.what);
        EXPECT_EQ(r.h, c.h);
        EXPECT_EQ(r.s, c.s);
        // The factor scales a squared distance so that 2h^2 lands on 65535, the last index of the
        // exponent table. For h = 48 it is 65535 / 4608, about 14.2.
        EXPECT_FLOAT_EQ(r.gaussfactor, 65535.0f / (2.0f * float(c.h) * float(c.h)));
    }
    auto p = block();
    // A block with no slider set has radius 1, and 65535 / 2 is 32767.5.
    EXPECT_FLOAT_EQ(VX_LocalCalcRadius(p.get()).gaussfactor, 32767.5f);
}

TEST(LocalFrame, KernelWeightsCoverEveryColumnTheLoopsReach)
{
    const AsEntryPoint entry;
    auto p = block();
    // A kernel row three columns wide around a radius of 2: the host's table is
    // built for the unrounded size and may reach past h.
    VX_LocalTaskV v;
    v.width = v.height = 20;
    // A half width of 3 in the table against a radius of 2 makes the reach differ from h, so a
    // weight pass that stopped at h would miss column 3.
    for (int dy = -2; dy <= 2; ++dy)
        p->lx[500 + dy] = 3;
    p->lx_max = 3;
    VX_LocalSetKernel(v, p.get(), {2, 1, 65535.0f / 8.0f});
    EXPECT_EQ(v.reach, 3);
    // The table has 1001 entries per row for offsets from -500 to 500, with the centre at row 500,
    // column 500.
    const auto at = [](int dy, int dx) { return localexp[size_t(dy + 500) * 1001 + size_t(dx + 500)]; };
    // The marker has to be written before the weights are computed, as it shows where the pass
    // stops writing.
    localexp[size_t(500) * 1001 + 500 + 4] = -7.0f; // one column beyond the reach stays as it was
    TaskFuncParams tp{};
    tp.params = p.get();
    tp.paramsv = &v;
    VX_LocalRunKernelWeights(VX_LocalTaskKernelWeights, tp);
    EXPECT_FLOAT_EQ(at(0, 0), 1.0f);
    // The squared distance 4 times 65535 / 8 is 32767.5, which is cut to index 32767.
    EXPECT_FLOAT_EQ(at(0, 2), VX_exp_table[int(4.0f * 65535.0f / 8.0f)]);
    EXPECT_FLOAT_EQ(at(-1, 1), at(1, -1));
    // The squared distance is 4 + 9 = 13, past 2h^2 = 8, so the index is held at 65535 instead of
    // running off the table.
    EXPECT_FLOAT_EQ(at(2, 3), VX_exp_table[65535]) << "beyond 2h^2 the weight holds at exp(-1)";
    EXPECT_NEAR(at(-2, -3), std::exp(-1.0f), 1e-4f);
    EXPECT_FLOAT_EQ(at(0, 4), -7.0f);
}

using Offsets = std::vector<std::pair<int, int>>;

// Returns the visited offsets as (dy, dx) in the order of the walk, so a comparison also pins that
// order. A set wrap table selects the wrapping variant of the loop, otherwise the one that clips
// at the edges. The callback checks that each position it gets lies in the picture.
Offsets visit(const VX_LocalTaskV& v, const VX_Params& p, int x, int y)
{
    Offsets o;
    const auto add = [&](int yn, int xn, int dy, int dx) {
        EXPECT_GE(xn, 0);
        EXPECT_LT(xn, v.width);
        EXPECT_GE(yn, 0);
        EXPECT_LT(yn, v.height);
        o.emplace_back(dy, dx);
    };
    if (v.wrap)
        VX_LocalKernelLoop<VX_COLS_WRAP>(v, p.lx, x, y, add);
    else
        VX_LocalKernelLoop<VX_COLS_EDGE>(v, p.lx, x, y, add);
    return o;
}

TEST(LocalFrame, KernelLoopsKeepTheEdgeRules)
{
    auto p = block();
    for (int dy = -2; dy <= 2; ++dy)
        p->lx[500 + dy] = 1;
    // The centre row is wider than the others, so a loop that used one width for the whole kernel
    // would give other offsets.
    p->lx[500] = 3;
    VX_LocalTaskV v;
    v.width = 6;
    v.height = 5;
    v.kernelsize = 2;
    v.kernelstep = 1;
    struct Case {
        int x, y, h, s;
        Offsets expect;
        const char* what;
    };
    // The grid is anchored at -h and -L, not at the centre. With step 2 at the top-left corner the
    // rows are -2, 0 and 2; row 0 tries columns -3, -1, 1 and 3 and keeps 1 and 3, so the centre
    // pixel itself is skipped. With radius 1 and step 3 the one row tried is -1, which lies
    // outside the picture when y is 0.
    const Case cases[] = {
        {0, 0, 2, 1, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}, "top-left corner"},
        {0, 0, 2, 2, {{0, 1}, {0, 3}, {2, 1}}, "step 2 keeps the grid from -h and -L"},
        {5, 4, 2, 1, {{-2, -1}, {-2, 0}, {-1, -1}, {-1, 0}, {0, -3}, {0, -2}, {0, -1}, {0, 0}}, "bottom-right corner"},
        {0, 0, 1, 3, {}, "radius 1 with step 3 finds nothing at the top row"},
        {2, 3, 1, 3, {{-1, -1}}, "nor the centre elsewhere"},
    };
    for (const Case& c : cases) {
        v.kernelsize = c.h;
        v.kernelstep = c.s;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(visit(v, *p, c.x, c.y), c.expect);
    }
}

TEST(LocalFrame, PanoramaWrapsColumnsOnly)
{
    auto p = block();
    for (int dy = -2; dy <= 2; ++dy)
        p->lx[500 + dy] = 2;
    VX_LocalTaskV v;
    v.width = 4;
    v.height = 3;
    v.kernelsize = 2;
    v.kernelstep = 1;
    v.reach = 2;
    VX_LocalWrapTable table;
    // The build hands its table to the task through v.wrap, which the wrapping loop reads for its
    // columns.
    ASSERT_TRUE(table.build(v.width, v.reach, &v.wrap));
    std::vector<std::pair<int, int>> cells;
    VX_LocalKernelLoop<VX_COLS_WRAP>(v, p->lx, 0, 0, [&](int yn, int xn, int, int) { cells.emplace_back(yn, xn); });
    // rows 0..2 (no wrap), columns -2..2 taken modulo 4
    const std::vector<std::pair<int, int>> expect = {{0, 2}, {0, 3}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 3}, {1, 0},
                                                     {1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 0}, {2, 1}, {2, 2}};
    // Five offsets fall on four columns, so column 2 is visited twice in a row; a wrapped pixel
    // counts as often as the kernel meets it.
    EXPECT_EQ(cells, expect);
    // A kernel wider than the picture wraps more than once and stays inside.
    VX_LocalWrapTable wide;
    ASSERT_TRUE(wide.build(3, 7, &v.wrap));
    // The table is indexed from -reach to width - 1 + reach, here from -7 to 9. For a width of 3,
    // -7 + 9 = 2 and 9 - 9 = 0.
    EXPECT_EQ(v.wrap[-7], 2);
    EXPECT_EQ(v.wrap[9], 0);
    // Rows still start at max(-h, -y) without stepping.
    int dy0, dy1;
    VX_LocalRowRange(1, 10, 4, 3, true, dy0, dy1);
    EXPECT_EQ(dy0, -1);
    // Without wrapping the start must stay on the grid -4, -1, 2. Here -1 is the first row inside
    // the picture, so both modes agree; at y = 0 the grid gives 2.
    VX_LocalRowRange(1, 10, 4, 3, false, dy0, dy1);
    EXPECT_EQ(dy0, -1);
    VX_LocalRowRange(0, 10, 4, 3, false, dy0, dy1);
    EXPECT_EQ(dy0, 2);
    EXPECT_EQ(dy1, 4);
    VX_LocalRowRange(8, 10, 4, 3, false, dy0, dy1);
    // Row 8 of 10 has one row below it, so the end is cut from 4 to 1.
    EXPECT_EQ(dy1, 1);
}

TEST(LocalFrame, SplitStretches)
{
    auto p = block();
    struct Case {
        int width, lxmax, left, right;
    };
    // The expected values fit left = min(lx_max, width) and right = max(left, width - lx_max - 1).
    // For 100 and 5 that is 5 and 94. For 10 and 5 the right end would be 4, so it is raised to 5
    // and the middle is empty.
    const Case cases[] = {
        {100, 5, 5, 94}, // [0, 5), [5, 94), [94, 100)
        {10, 5, 5, 5},   // width at most 2 lx_max + 1: no middle
        {4, 5, 4, 4},    // narrower than the kernel: one clipped stretch
        {1, 501, 1, 1},  // host table beyond 500
        {100, 0, 0, 99},
    };
    for (const Case& c : cases) {
        VX_LocalTaskV v;
        v.width = c.width;
        v.height = 3;
        p->lx_max = int16_t(c.lxmax);
        VX_LocalSetKernel(v, p.get(), {1, 1, 32767.5f});
        EXPECT_EQ(v.splitLeft, c.left) << c.width << " " << c.lxmax;
        EXPECT_EQ(v.splitRight, c.right) << c.width << " " << c.lxmax;
    }
}

TEST(LocalFrame, TaskChoice)
{
    auto p = block();
    struct Case {
        float mode, opacity;
        int geometry;
        bool full;
    };
    // The reduced task needs mode 0, an opacity of at least 100 and no geometry. The mode is cut
    // to an integer, so 0.9 still counts as 0, and negative or NaN settings also end at the
    // reduced task. In the last case the mode alone asks for the full one.
    const Case cases[] = {
        {0.0f, 100.0f, 0, false}, {0.0f, 99.9f, 0, true},    {1.0f, 100.0f, 0, true}, {0.9f, 100.0f, 0, false},
        {0.0f, 100.0f, 1, true},  {-3.0f, 100.0f, 0, false}, {NAN, NAN, 0, false},    {47.0f, 150.0f, 0, true},
    };
    for (const Case& c : cases) {
        p->p[3][0] = c.mode;
        p->p[3][1] = c.opacity;
        p->geometry_needed = c.geometry;
        VX_LocalTaskV v;
        VX_LocalReadCombo(v, p.get(), 3);
        EXPECT_EQ(VX_LocalUsesFullTask(v, p.get()), c.full) << c.mode << " " << c.opacity << " " << c.geometry;
    }
}

std::mutex s_rowsMutex;
std::vector<int> s_rowHits;

// Counts each row of the half-open range y0 to y1. Several workers may call it at once, hence the
// lock, and s_rowHits must already have one entry per row.
void countRows(TaskFuncParams t)
{
    std::lock_guard<std::mutex> lock(s_rowsMutex);
    for (int y = t.y0; y < t.y1; ++y)
        ++s_rowHits[size_t(y)];
}

TEST(LocalFrame, MainPassCoversEveryRowOnce)
{
    const AsEntryPoint entry;
    const int threads = VX_UI_GetIdealThreadCount();
    // Heights 1 and 3 are below the four threads, and 7 does not divide evenly among them. A
    // skipped row would show as 0 and an overlap as 2.
    for (int height : {1, 3, 7, 300, 1000}) {
        VX_UI_SetIdealThreadCount(4);
        s_rowHits.assign(size_t(height), 0);
        TaskFuncParams tp{};
        VX_RunMainPass(countRows, tp, height, 1);
        EXPECT_EQ(s_rowHits, std::vector<int>(size_t(height), 1)) << height;
    }
    VX_UI_SetIdealThreadCount(threads);
}

TEST(LocalFrame, ValuesStayDefined)
{
    EXPECT_EQ(VX_LocalTo16(NAN), 0);
    EXPECT_EQ(VX_LocalTo16(-5.0f), 0);
    EXPECT_EQ(VX_LocalTo16(70000.0f), 65535);
    EXPECT_EQ(VX_LocalTo16(256.99f), 256);
    const uint16_t c[3] = {257, 0, 65535};
    uint16_t out[3];
    VX_LocalStore(out, VX_LocalFloat3(c));
    // The way back to 16 bits cuts the fraction, so a value that lands just under 257 becomes 256.
    // The ends of the range, 0 and 65535, come back exactly.
    EXPECT_EQ(out[0], 256) << "the float form loses one unit on 257";
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(out[2], 65535);
    EXPECT_FLOAT_EQ(VX_LocalSlider(NAN), 0.0f);
    EXPECT_FLOAT_EQ(VX_LocalSlider(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(VX_LocalSlider(2.0f), 1.0f);
    EXPECT_EQ(VX_LocalPictureBytes(0, 5, 6), 0u);
    // The product is 2^80 and does not fit in 64 bits. Zero therefore stands for a size that
    // cannot be used as well as for an empty picture.
    EXPECT_EQ(VX_LocalPictureBytes(1 << 30, 1 << 30, 1u << 20), 0u) << "no wrapped size";
    EXPECT_EQ(VX_LocalPictureBytes(3, 2, 6), 36u);
}

TEST(LocalFrame, PendingCancelKeepsTheDestination)
{
    std::vector<uint16_t> dst(6, 1), scratch(6, 9);
    VX_UI_SetIsCalculatingCancelRequest(1);
    // The length is in bytes: six 16-bit values are 12.
    VX_LocalCopyResult(dst.data(), scratch.data(), 12);
    VX_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(dst, std::vector<uint16_t>(6, 1));
    VX_LocalCopyResult(dst.data(), scratch.data(), 12);
    EXPECT_EQ(dst, scratch);
}

} // namespace

namespace
{

std::mutex s_progressMutex;
std::vector<float> s_progress;

// Keeps the reported fractions in order of arrival; the lock keeps the list valid whichever thread
// reports.
void recordProgress(int, float fraction)
{
    std::lock_guard<std::mutex> lock(s_progressMutex);
    s_progress.push_back(fraction);
}

// Progress after every block of about 64 rows per thread, after every 8th
// block for the min-max de-noise, never for the combined pre-pass.
TEST(LocalFrame, ProgressCadence)
{
    const int threads = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(1);
    VX_SetMessageHook(recordProgress);
    // One thread takes 64 rows per block, so 17 * 64 rows give 17 blocks.
    const int w = 6, h = 17 * 64;
    std::vector<uint16_t> src = noisePicture(w, h, 1), dst(src.size());
    auto p = localtest::hostBlock();
    p->p[0][0] = 0.002f;
    localtest::flatSpline(*p, 1);
    localtest::flatSpline(*p, 2);
    p->p[3][1] = 100.0f;
    struct Case {
        const char* name;
        size_t reports;
    };
    // The min-max filter reports about once in eight blocks, and 17 / 8 rounded up is 3.
    const Case cases[] = {{"VX_calcPixelImageSmooth", 17},
                          {"VX_calcPixelGaussSmooth", 17},
                          {"VX_calcPixelDeNoiseMinMax", 3},
                          {"VX_calcPixelCombinedPrePass", 0}};
    for (const Case& c : cases) {
        // The list is emptied per filter, so that the counts do not add up from one to the next.
        s_progress.clear();
        VX_UI_ResetGlobalCalculationProgress();
        EXPECT_EQ(VX_UI_executeKernel(c.name, w, h, src.data(), dst.data(), 6, 0.2f, 0.5f, 6, p.get(), 3), 0);
        EXPECT_EQ(s_progress.size(), c.reports) << c.name;
        if (!s_progress.empty()) {
            // The run is given the start 0.2 and the share 0.5, so a finished filter must end at
            // 0.7.
            EXPECT_FLOAT_EQ(s_progress.back(), 0.7f) << c.name;
        }
    }
    VX_SetMessageHook(nullptr);
    VX_UI_SetIdealThreadCount(threads);
}

} // namespace

namespace
{

// While a cancel is pending nothing is posted and no scratch result is copied
// over the destination.
TEST(LocalFrame, PendingCancelLeavesTheDestination)
{
    const int w = 20, h = 10;
    std::vector<uint16_t> src = noisePicture(w, h, 3);
    // One block serves all six filters, so its rows mix settings that different filters read.
    auto p = localtest::hostBlock();
    p->p[0][0] = 0.01f;
    p->p[0][1] = 100.0f;
    p->p[1][0] = p->p[1][1] = 0.5f;
    p->p[2][0] = p->p[2][1] = p->p[2][2] = 1.0f;
    p->p[3][1] = 100.0f;
    // The shape table is derived from the radius slider, so this call has to follow the line that
    // sets it; 500 * 0.01 gives a size of 5.
    localtest::hostKernel(*p);
    VX_UI_SetIsCalculatingCancelRequest(1);
    for (const char* name : {"VX_calcPixelImageSmooth", "VX_calcPixelChannelSmooth", "VX_calcPixelSkySmooth",
                             "VX_calcPixelGaussSmooth", "VX_calcPixelDeNoiseMinMax", "VX_calcPixelCombinedPrePass"}) {
        std::vector<uint16_t> dst(src.size(), 77);
        // A cancelled run still returns 0, so the return code does not tell it from a finished
        // one.
        EXPECT_EQ(VX_UI_executeKernel(name, w, h, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), 0) << name;
        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 77)) << name;
    }
    VX_UI_SetIsCalculatingCancelRequest(0);
}

} // namespace

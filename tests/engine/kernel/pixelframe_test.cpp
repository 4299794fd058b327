#include "VX_calc.h"
#include "kernel/VX_pixelframe.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

namespace
{

// Rows each task of a pass was given, and the progress messages sent.
std::vector<std::atomic<int>>* g_rows = nullptr;
std::atomic<int> g_tasks{0};
std::vector<float> g_messages;
std::mutex g_messageLock;

void countRows(TaskFuncParams tp)
{
    ++g_tasks;
    for (int y = tp.y0; y < tp.y1; ++y)
        ++(*g_rows)[size_t(y)];
}

void recordMessage(int, float f)
{
    std::lock_guard<std::mutex> l(g_messageLock);
    g_messages.push_back(f);
}

class ThreadCount
{
public:
    explicit ThreadCount(int n) : saved_(VX_UI_GetIdealThreadCount()) { VX_UI_SetIdealThreadCount(n); }
    ~ThreadCount() { VX_UI_SetIdealThreadCount(saved_); }

private:
    int saved_;
};

class MessageHook
{
public:
    MessageHook() : saved_(VX_GetMessageHook())
    {
        g_messages.clear();
        VX_SetMessageHook(recordMessage);
    }
    ~MessageHook() { VX_SetMessageHook(saved_); }

private:
    VX_MessageHook saved_;
};

// Every row is computed exactly once, whatever the height, thread count and
// stripe rule; empty stripes are not posted; the progress cadence holds.
TEST(PixelFrame, RowPassCoversEveryRowOnceAndReportsAtItsCadence)
{
    const AsEntryPoint entry;
    struct Case {
        int height, threads;
        VX_FrameCadence cadence;
        int tasks;    // -1: not checked
        int messages; // progress messages expected
    } cases[] = {
        {1, 32, VX_CADENCE_TONE, 1, 1},               // one block, 31 empty stripes skipped
        {63, 8, VX_CADENCE_TONE, 8, 1},               // lower than 64 x threads: one block
        {12290, 32, VX_CADENCE_TONE, -1, 1},          // 6 blocks: only block 0 reports
        {12290, 8, VX_CADENCE_TONE, -1, 3},           // 24 blocks: 0, 8 and 16 report
        {12290, 8, VX_CADENCE_EVERY_BLOCK, -1, 24},   // every block
        {12290, 32, VX_FrameCadence{4, true}, -1, 2}, // integer stripes, blocks 0 and 4
        {5000, 1, VX_FrameCadence{0, true}, -1, 0},
        {4000, 8, VX_FrameCadence{1, false, 512, 2}, 16, 1},  // one block of two stripes per worker
        {12290, 8, VX_FrameCadence{1, false, 512, 2}, 48, 3}, // three blocks, each reporting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " rows, " << c.threads << " threads");
        const ThreadCount threads(c.threads);
        const MessageHook hook;
        std::vector<std::atomic<int>> rows(size_t(c.height));
        g_rows = &rows;
        g_tasks = 0;
        TaskFuncParams tp{};
        VX_PixelFrameRunRows(countRows, tp, c.height, c.cadence);
        for (int y = 0; y < c.height; ++y)
            ASSERT_EQ(rows[size_t(y)].load(), 1) << "row " << y;
        if (c.tasks >= 0) {
            EXPECT_EQ(g_tasks.load(), c.tasks);
        }
        EXPECT_EQ(int(g_messages.size()), c.messages);
        g_rows = nullptr;
    }
}

TEST(PixelFrame, ShortScheduleAndTablePassPostEveryStripe)
{
    const AsEntryPoint entry;
    const ThreadCount threads(8);
    for (int height : {3, 1000}) {
        std::vector<std::atomic<int>> rows(static_cast<size_t>(height));
        g_rows = &rows;
        g_tasks = 0;
        TaskFuncParams tp{};
        VX_PixelFrameRunRowsShort(countRows, tp, height);
        EXPECT_EQ(g_tasks.load(), 8) << height; // empty stripes too
        for (int y = 0; y < height; ++y)
            ASSERT_EQ(rows[size_t(y)].load(), 1);
    }
    std::vector<std::atomic<int>> entries(65536);
    g_rows = &entries;
    g_tasks = 0;
    TaskFuncParams tp{};
    VX_PixelFrameRunTable(countRows, tp);
    EXPECT_EQ(g_tasks.load(), 8);
    for (size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(entries[i].load(), 1);
    g_rows = nullptr;
}

// The layer and shape rows come from the kernel's property entry; the full
// task is chosen by layer method, opacity and shapes as resolved once.
TEST(PixelFrame, RowsFromThePropertyEntryDecideFullOrReduced)
{
    const AsEntryPoint entry;
    std::vector<uint16_t> pic(30);
    struct Case {
        float method, opacity;
        bool shape, full;
    } cases[] = {
        {0.0f, 100.0f, false, false},
        {0.7f, 100.0f, false, false}, // truncates to 0
        {1.0f, 100.0f, false, true},
        {-3.0f, 100.0f, false, false},
        {0.0f, 99.9f, false, true},
        {0.0f, 150.0f, false, false},
        {0.0f, std::numeric_limits<float>::quiet_NaN(), false, false},
        {0.0f, 100.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.opacity << " " << c.shape);
        auto p = std::make_unique<VX_Params>(VX_Params{});
        p->p[4][0] = c.method;
        p->p[4][1] = c.opacity;
        if (c.shape) {
            float* s = p->p[5];
            s[0] = 1, s[1] = 0.2f, s[2] = 0.2f, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
        }
        VX_PixelFrame f;
        ASSERT_TRUE(VX_PixelFrameBegin(f, "VX_calcPixelBasicTools", 5, 2, pic.data(), pic.data(), p.get()));
        EXPECT_EQ(f.layerRow, 4);
        EXPECT_EQ(f.geometryRow, 5);
        VX_PixelFramePrepareShapes(f);
        EXPECT_EQ(f.full, c.full);
    }
    // A kernel without a layer row never blends.
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->p[0][0] = 5.0f;
    VX_PixelFrame f;
    VX_PixelFrameBegin(f, "VX_calcPixelbwpoint", 5, 2, pic.data(), pic.data(), p.get());
    VX_PixelFramePrepareShapes(f);
    EXPECT_EQ(f.layerRow, -1);
    EXPECT_FALSE(f.full);
}

TEST(PixelFrame, DriverArgumentsAndScratchOutput)
{
    const AsEntryPoint entry;
    VX_Params p{};
    uint16_t px[3] = {};
    EXPECT_EQ(VX_PixelFrameCheckArgs(4, 4, nullptr, px, &p), VX_ZEROPOINTER);
    EXPECT_EQ(VX_PixelFrameCheckArgs(4, 4, px, px, nullptr), VX_ZEROPOINTER);
    EXPECT_EQ(VX_PixelFrameCheckArgs(0, 4, px, px, &p), 1);
    EXPECT_EQ(VX_PixelFrameCheckArgs(4000000000u, 4, px, px, &p), VX_NORESOLUTION);
    EXPECT_EQ(VX_PixelFrameCheckArgs(4, 4, px, px, &p), 0);

    // Frames that write through the scratch buffer copy it at the end.
    std::vector<uint16_t> src = testpics::pattern(7, 5), dst(src.size(), 0);
    VX_PixelFrame f;
    ASSERT_TRUE(VX_PixelFrameBegin(f, "VX_calcPixelMandelbrot", 7, 5, src.data(), dst.data(), &p, 6));
    EXPECT_NE(f.output, dst.data());
    VX_PixelFrameReducedRows(f, 0, 5, [](const VX_PixelRef& r, uint16_t* out) {
        out[0] = r.in[0];
        out[1] = uint16_t(r.x);
        out[2] = uint16_t(r.y);
    });
    VX_PixelFrameFinish(f);
    EXPECT_EQ(dst[0], src[0]);
    EXPECT_EQ(dst[(4 * 7 + 6) * 3 + 1], 6);
    EXPECT_EQ(dst[(4 * 7 + 6) * 3 + 2], 4);
}

} // namespace

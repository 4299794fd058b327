#include "VX_bufferpool.h"
#include "VX_buffers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace
{

constexpr int kW = 120, kH = 90;
constexpr size_t kBlock = size_t(kW) * kH * 6;

// Each test starts from an empty pool sized for kW x kH and leaves none behind.
class BufferPool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VX_ClearBuffer();
        VX_UI_PoolRelease();
        VX_UI_PoolSetPicture(kW, kH);
    }
    void TearDown() override
    {
        VX_ClearBuffer();
        VX_UI_PoolRelease();
    }
};

TEST_F(BufferPool, AGivenBlockIsHandedOutAgain)
{
    void* a = VX_PoolTake(kBlock);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(VX_UI_PoolTakenCount(), 1);
    VX_PoolGive(a);
    EXPECT_EQ(VX_UI_PoolTakenCount(), 0);
    EXPECT_EQ(VX_UI_PoolIdleBytes(), kBlock);
    // Any request of a full picture's order gets the idle block.
    for (size_t bytes : {kBlock, kBlock / 2 + 1, kBlock - 6}) {
        void* b = VX_PoolTake(bytes);
        EXPECT_EQ(b, a) << bytes;
        VX_PoolGive(b);
    }
    // A small one or one above the picture's size leaves it idle.
    for (size_t bytes : {size_t(64), kBlock / 2, kBlock + 1}) {
        void* c = VX_PoolTake(bytes);
        ASSERT_NE(c, nullptr) << bytes;
        EXPECT_NE(c, a) << bytes;
        EXPECT_EQ(VX_UI_PoolIdleBytes(), kBlock) << bytes;
        VX_PoolGive(c);
    }
    EXPECT_EQ(VX_PoolTake(0), nullptr);
    VX_PoolGive(nullptr);
}

// The engine's shared scratch is a pool block: an operator's block given back
// serves the scratch without fresh memory. Clearing the scratch hands the
// memory back, idle blocks included.
TEST_F(BufferPool, TheSharedScratchComesFromThePool)
{
    void* work = VX_PoolTake(kBlock);
    ASSERT_NE(work, nullptr);
    VX_PoolGive(work);
    void* scratch = VX_UpdateBuffer(kBlock);
    EXPECT_EQ(scratch, work);
    EXPECT_EQ(VX_UI_PoolTakenCount(), 1);
    EXPECT_EQ(VX_UI_PoolIdleBytes(), 0u);
    VX_ClearBuffer();
    EXPECT_EQ(VX_UI_PoolTakenCount(), 0);
    EXPECT_EQ(VX_UI_PoolIdleBytes(), 0u);
}

TEST_F(BufferPool, ReleasedWhenTheSizeChangesOrTheSeriesCloses)
{
    VX_PoolGive(VX_PoolTake(kBlock));
    ASSERT_EQ(VX_UI_PoolIdleBytes(), kBlock);
    VX_UI_PoolSetPicture(kW, kH); // the same size keeps it
    EXPECT_EQ(VX_UI_PoolIdleBytes(), kBlock);
    VX_UI_PoolSetPicture(kW + 2, kH);
    EXPECT_EQ(VX_UI_PoolIdleBytes(), 0u);

    // A block of the old size out at the change is freed when it comes back.
    void* old = VX_PoolTake(size_t(kW + 2) * kH * 6);
    ASSERT_NE(old, nullptr);
    VX_UI_PoolSetPicture(kW, kH);
    VX_PoolGive(old);
    EXPECT_EQ(VX_UI_PoolIdleBytes(), 0u);
    EXPECT_EQ(VX_UI_PoolTakenCount(), 0);

    VX_PoolGive(VX_PoolTake(kBlock));
    ASSERT_EQ(VX_UI_PoolIdleBytes(), kBlock);
    VX_UI_PoolRelease();
    EXPECT_EQ(VX_UI_PoolIdleBytes(), 0u);
    // Closed, takes still work and nothing is kept.
    VX_PoolGive(VX_PoolTake(kBlock));
    EXPECT_EQ(VX_UI_PoolIdleBytes(), 0u);
}

// Blocks out at the same time never share memory, also when threads take and
// give at once: each fills its block with its own mark and finds it intact.
TEST_F(BufferPool, SimultaneousTakesNeverAlias)
{
    void* a = VX_PoolTake(kBlock);
    void* b = VX_PoolTake(kBlock);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const auto* pa = static_cast<const char*>(a);
    const auto* pb = static_cast<const char*>(b);
    EXPECT_TRUE(pa + kBlock <= pb || pb + kBlock <= pa);
    VX_PoolGive(a);
    VX_PoolGive(b);
    EXPECT_EQ(VX_UI_PoolIdleBytes(), kBlock) << "one idle block is kept, not more";

    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([t, &clashes] {
            for (int round = 0; round < 40; ++round) {
                const VX_PoolBuffer block(kBlock);
                if (!block) {
                    ++clashes;
                    continue;
                }
                auto* p = block.as<uint8_t>();
                std::memset(p, t + 1, kBlock);
                std::this_thread::yield();
                for (size_t i = 0; i < kBlock; i += 997)
                    if (p[i] != t + 1) {
                        ++clashes;
                        break;
                    }
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(clashes.load(), 0);
    EXPECT_EQ(VX_UI_PoolTakenCount(), 0);
}

} // namespace

/*
 * Checks the life cycle of the effect-mask buffers, which the engine keeps as one shared set
 * reached through getters. Creating them allocates the image, final mask and calculation buffers
 * and records their size; freeing drops all of it. While a set exists, another create succeeds
 * without touching it, so a new size needs a free first. A failed create has to leave the same
 * state as a free.
 */
#include "VX_calc.h"
#include "VX_calc_mask.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Every test starts and ends without an effect-mask buffer.
struct FXMaskBuffer : testing::Test {
    // The set outlives a test, and a leftover one would make the next create keep its old size and
    // content.
    void SetUp() override { VX_FXMaskBufferFree(); }
    void TearDown() override { VX_FXMaskBufferFree(); }
    static void expectAbsent()
    {
        EXPECT_EQ(VX_FXMaskBufferGetImage(), nullptr);
        EXPECT_EQ(VX_FXMaskBufferGetMask(), nullptr);
        EXPECT_EQ(VX_FXMaskBufferGetCalcBuffer(), nullptr);
        EXPECT_EQ(VX_FXMaskBufferGetWidth(), 0);
        EXPECT_EQ(VX_FXMaskBufferGetHeight(), 0);
    }
};

TEST_F(FXMaskBuffer, CreateFillsTheFinalMaskAndRecordsTheSize)
{
    ASSERT_EQ(VX_FXMaskBufferCreate(7, 3), VX_SUCCESS);
    ASSERT_NE(VX_FXMaskBufferGetImage(), nullptr);
    ASSERT_NE(VX_FXMaskBufferGetCalcBuffer(), nullptr);
    // Work and calculation buffer are two names for the same memory, so writing through one
    // changes the other.
    EXPECT_EQ(VX_FXMaskBufferGetWork(), VX_FXMaskBufferGetCalcBuffer());
    EXPECT_EQ(VX_FXMaskBufferGetMask(), VX_fxmask_maskbuffer);
    EXPECT_EQ(VX_FXMaskBufferGetWidth(), 7);
    EXPECT_EQ(VX_FXMaskBufferGetHeight(), 3);
    const unsigned short* m = VX_FXMaskBufferGetMask();
    EXPECT_EQ(std::count(m, m + 21, 65535), 21);
}

TEST_F(FXMaskBuffer, ASecondCreateKeepsBuffersContentAndSize)
{
    ASSERT_EQ(VX_FXMaskBufferCreate(4, 4), VX_SUCCESS);
    unsigned short* image = VX_FXMaskBufferGetImage();
    unsigned short* mask = VX_FXMaskBufferGetMask();
    unsigned short* calc = VX_FXMaskBufferGetCalcBuffer();
    // Marks the mask, since a create that filled it again would put 65535 here.
    mask[5] = 17;
    struct Case {
        int w, h;
    };
    // Even 0x0 and -3x9 succeed here, because an existing set is accepted before the size is
    // judged; without one such sizes return VX_NORESOLUTION.
    for (const Case c : {Case{4, 4}, Case{40, 2}, Case{1, 1}, Case{0, 0}, Case{-3, 9}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(VX_FXMaskBufferCreate(c.w, c.h), VX_SUCCESS);
        EXPECT_EQ(VX_FXMaskBufferGetImage(), image);
        EXPECT_EQ(VX_FXMaskBufferGetMask(), mask);
        EXPECT_EQ(VX_FXMaskBufferGetCalcBuffer(), calc);
        EXPECT_EQ(VX_FXMaskBufferGetWidth(), 4);
        EXPECT_EQ(VX_FXMaskBufferGetHeight(), 4);
        EXPECT_EQ(mask[5], 17); // not reset to 65535
    }
    // Freeing first is how a run gets a new size.
    VX_FXMaskBufferFree();
    ASSERT_EQ(VX_FXMaskBufferCreate(40, 2), VX_SUCCESS);
    EXPECT_EQ(VX_FXMaskBufferGetWidth(), 40);
    EXPECT_EQ(VX_FXMaskBufferGetMask()[5], 65535);
}

TEST_F(FXMaskBuffer, FreeWhenAbsentAndBadSizesLeaveNoBuffers)
{
    VX_FXMaskBufferFree();
    expectAbsent();
    EXPECT_EQ(VX_FXMaskBufferCreate(0, 5), VX_NORESOLUTION);
    expectAbsent();
    EXPECT_EQ(VX_FXMaskBufferCreate(5, -1), VX_NORESOLUTION);
    expectAbsent();
    // Far more than any machine has: the allocation fails and nothing is left.
    EXPECT_EQ(VX_FXMaskBufferCreate(2000000000, 2000000000), VX_OUTOFMEMORY);
    // The request is 4e18 pixels, far beyond a 32-bit int, so the size must not wrap to a small
    // allocation that succeeds.
    expectAbsent();
    ASSERT_EQ(VX_FXMaskBufferCreate(1, 1), VX_SUCCESS);
    EXPECT_EQ(VX_FXMaskBufferGetMask()[0], 65535);
    VX_FXMaskBufferFree();
    expectAbsent();
}

} // namespace

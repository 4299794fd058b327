/*
 * Tests engine state that belongs to the whole process: the growing scratch buffer, the texture
 * slot table, the zoom interpolation table, the memory, disk and clock queries, and the message
 * hook. The tests call the engine directly and then read its globals or getters. Because that
 * state outlives a test, several of them begin with a clear, init or reset call or put a neutral
 * value back at the end. Expected numbers are worked out by hand, so a changed rounding or limit
 * shows up here.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

TEST(ScratchBuffer, GrowsOnly)
{
    VX_ClearBuffer();
    EXPECT_EQ(VX_UpdateBuffer(0), nullptr);
    void* a = VX_UpdateBuffer(100);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(VX_UpdateBuffer(50), a);
    // A zero request hands back the live block; the same call gave null above because nothing had
    // been allocated yet.
    EXPECT_EQ(VX_UpdateBuffer(0), a);
    void* b = VX_UpdateBuffer(200);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(VX_buffer_size, 200u);
    VX_ClearBuffer();
    EXPECT_EQ(VX_buffer, nullptr);
    EXPECT_EQ(VX_buffer_size, 0u);
}

TEST(ScratchBuffer, RecoversAfterFailedRequest)
{
    // 2^63 - 1 bytes cannot be allocated. The recorded size has to be 0 after the failure, or the
    // request for 100 bytes would seem to fit already and get no block.
    EXPECT_EQ(VX_UpdateBuffer(~uint64_t(0) >> 1), nullptr);
    EXPECT_EQ(VX_buffer_size, 0u);
    void* p = VX_UpdateBuffer(100);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(VX_buffer_size, 100u);
    VX_ClearBuffer();
}

TEST(TextureTable, SlotsAndInvalidIndices)
{
    VX_UI_InitTexturesData();
    EXPECT_EQ(VX_UI_GetTextureSizeX(1024), -1);
    EXPECT_EQ(VX_UI_GetTextureNeeded(-1), 0);
    VX_UI_SetTextureNeeded(5000, 1);
    EXPECT_EQ(VX_UI_GetTexturePointer(-3), nullptr);
    VX_UI_SetTextureNeeded(7, 1);
    EXPECT_EQ(VX_UI_GetTextureNeeded(7), 1);

    VX_UI_AllocTextureData(3, 512, 512, 3, 2);
    ASSERT_NE(VX_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(VX_UI_GetTextureSizeX(3), 512);
    EXPECT_EQ(VX_UI_GetTextureTyp(3), 2);
    EXPECT_EQ(VX_UI_GetTextureItemsize(3), 3);
    // The total is in bytes: 512 * 512 * 3 = 786432.
    EXPECT_DOUBLE_EQ(VX_UI_GetTextureMemory(), 786432.0);

    // Adopted block: type stays as it was, the engine frees it.
    void* block = malloc(4 * 4 * 6);
    VX_UI_SetTextureData(4, 4, 4, block, 6);
    EXPECT_DOUBLE_EQ(VX_UI_GetTextureMemory(), 786432.0 + 96.0);

    VX_UI_FreeTextureData(3);
    EXPECT_EQ(VX_UI_GetTexturePointer(3), nullptr);
    EXPECT_EQ(VX_UI_GetTextureTyp(3), -1);
    EXPECT_EQ(VX_UI_GetTextureItemsize(3), 0);

    // Freeing an empty slot keeps type and item size.
    VX_textureTyp[9] = 5;
    VX_textureItemsize[9] = 2;
    VX_UI_FreeTextureData(9);
    EXPECT_EQ(VX_UI_GetTextureTyp(9), 5);
    EXPECT_EQ(VX_UI_GetTextureItemsize(9), 2);
    VX_UI_FreeTextureData(-1); // ignored

    // Releasing the whole table drops pointers and sizes, but slot 4 still reads the item size 6
    // it was adopted with and the needed flag of slot 7 survives.
    VX_UI_FreeTexturesData();
    EXPECT_EQ(VX_UI_GetTexturePointer(4), nullptr);
    EXPECT_EQ(VX_UI_GetTextureSizeY(4), -1);
    EXPECT_EQ(VX_UI_GetTextureItemsize(4), 6);
    EXPECT_EQ(VX_UI_GetTextureNeeded(7), 1);
    EXPECT_DOUBLE_EQ(VX_UI_GetTextureMemory(), 0.0);
}

TEST(SystemQueries, ZoomTable)
{
    VX_UI_CalcZoomTable(1);
    EXPECT_EQ(VX_iinterpoltable[0], 0);
    EXPECT_EQ(VX_iinterpoltable[255], 16384);
    // Type 1 is linear and truncated: 128 * 16384 / 255 = 8224.1.
    EXPECT_EQ(VX_iinterpoltable[128], 8224);
    for (int type = 2; type <= 6; ++type) {
        VX_UI_CalcZoomTable(type);
        EXPECT_EQ(VX_iinterpoltable[0], 0) << type;
        EXPECT_EQ(VX_iinterpoltable[255], 16384) << type;
        for (int i = 1; i < 256; ++i)
            EXPECT_GE(VX_iinterpoltable[i], VX_iinterpoltable[i - 1]) << type << " " << i;
    }
    // A type outside 1 to 6 gives a table of zeros, so type 1 is computed again below for whatever
    // runs next in this process.
    VX_UI_CalcZoomTable(9);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(VX_iinterpoltable[i], 0);
    VX_UI_CalcZoomTable(1);
}

TEST(SystemQueries, MemoryShares)
{
    EXPECT_FLOAT_EQ(VX_UI_CalcUsableMemoryMB(16384), 12288);
    EXPECT_FLOAT_EQ(VX_UI_CalcUsableMemoryMB(4096), 2048);
    EXPECT_FLOAT_EQ(VX_UI_CalcUsableMemoryMB(1024), 1024);
    EXPECT_FLOAT_EQ(VX_UI_CalcUsableMemoryMB(8192), 8192 * 0.65f);
    EXPECT_FLOAT_EQ(VX_UI_CalcUsableMemoryMB(65536), 65536 * 0.92f);
    float physical = 0, usable = 0;
    VX_UI_GetMemoryInformation(&physical, &usable);
    EXPECT_GT(physical, 0);
    EXPECT_GE(usable, 1024);
    VX_UI_GetMemoryInformation(nullptr, nullptr);
}

TEST(SystemQueries, JobsThatFitInMemory)
{
    const uint64_t n = 1000000;
    // 65536 bytes are set aside once, not per job: (5 * n + 70000 - 65536) / n gives 5, while one
    // byte short of 2 * n + 65536 gives 1.
    EXPECT_EQ(VX_UI_getPossibleThreadsForAvailableMemory(n, 2 * n + 65535), 1);
    EXPECT_EQ(VX_UI_getPossibleThreadsForAvailableMemory(n, 2 * n + 65536), 2);
    EXPECT_EQ(VX_UI_getPossibleThreadsForAvailableMemory(n, 5 * n + 70000), 5);
    EXPECT_EQ(VX_UI_getPossibleThreadsForAvailableMemory(n, 0), 1);
    // A tiny picture stops at the cap of 32 jobs. The huge one below needs 9.6e19 bytes, more than
    // 64 bits hold, so a wrapped product must not pass for a small picture.
    EXPECT_EQ(VX_UI_getPossibleThreadsFromMemorySize(16, 16, 6), 32);
    // A picture bigger than any machine's memory still allows one job.
    EXPECT_EQ(VX_UI_getPossibleThreadsFromMemorySize(4000000000u, 4000000000u, 6), 1);
}

TEST(SystemQueries, DiskAndClock)
{
    double total = 0, freeGB = 0;
    // A failed query overwrites both outputs with -1 instead of leaving the zeros they started
    // with.
    VX_UI_GetDiskSpaceInformationInGB("/no/such/folder/anywhere", &total, &freeGB);
    EXPECT_EQ(total, -1);
    EXPECT_EQ(freeGB, -1);
    VX_UI_GetDiskSpaceInformationInGB("/", &total, &freeGB);
    EXPECT_GT(total, 0);
    EXPECT_GE(total, freeGB);

    VX_UI_SetTime();
    const double t0 = VX_UI_GetActualTime();
    EXPECT_GE(VX_UI_GetTimeDifference(), 0);
    EXPECT_GE(VX_UI_CalcTimeDifference(t0), 0);
}

TEST(EngineMessages, AddMessageFeedsProgressAndHook)
{
    // Static, so that the lambda can reach them without a capture and still convert to a plain
    // function pointer.
    static int s_calls = 0;
    static int s_lastCategory = 0;
    VX_UI_ResetGlobalCalculationProgress();
    VX_SetMessageHook([](int cat, float) {
        ++s_calls;
        s_lastCategory = cat;
    });
    C_AddMessage(4, 0.25f);
    EXPECT_EQ(s_calls, 1);
    EXPECT_EQ(s_lastCategory, 4);
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 0.25f);
    // Without a hook the progress value is still updated; just the callback count stays at 1.
    VX_SetMessageHook(nullptr);
    C_AddMessage(-1, 0.5f);
    EXPECT_EQ(s_calls, 1);
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 0.5f);
    VX_UI_ResetGlobalCalculationProgress();
}

} // namespace

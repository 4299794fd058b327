// Progress and cancel of the non-local-means drivers: the luminance drivers
// report after every block, empty ones too; the RGB pair after every block of
// a high quality and every fourth otherwise; a pending cancel writes nothing.
#include "VX_calccl.h"
#include "VX_message.h"
#include "nlm_fixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace nlmtest;

namespace
{

std::vector<float> g_messages;
std::mutex g_lock;

void record(int, float f)
{
    std::lock_guard<std::mutex> l(g_lock);
    g_messages.push_back(f);
}

class MessageHook
{
public:
    MessageHook() : saved_(VX_GetMessageHook())
    {
        g_messages.clear();
        VX_SetMessageHook(record);
    }
    ~MessageHook() { VX_SetMessageHook(saved_); }
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;

private:
    VX_MessageHook saved_;
};

std::vector<float> messagesOf(const char* name, int w, int h, float q)
{
    const MessageHook hook;
    auto p = block(0.5f, q, 2, 3);
    Picture in = noisePicture(w, h, 3), out(in.size());
    EXPECT_EQ(VX_UI_executeKernel(name, unsigned(w), unsigned(h), in.data(), out.data(), 6, 0.2f, 0.5f, 6, p.get(), 1),
              VX_SUCCESS);
    return g_messages;
}

// A 4-row picture in the six blocks of search radius 50: rows fall into four
// of them, and all six report (b + 1) / 6 of the range.
TEST(NlmProgress, LuminanceBlocksReportEvenWhenEmpty)
{
    const ThreadCount threads(4);
    const std::vector<float> got = messagesOf("VX_calcPixelDeNoiseLumU2HD", 9, 4, 1.0f);
    ASSERT_EQ(got.size(), 6u);
    for (int b = 0; b < 6; ++b)
        EXPECT_FLOAT_EQ(got[size_t(b)], 0.2f + 0.5f * float(b + 1) / 6.0f);
}

// 200 rows at one thread: 12 blocks of about 16 rows.
TEST(NlmProgress, RgbBlocksReportByQuality)
{
    const ThreadCount threads(1);
    const std::vector<float> high = messagesOf("VX_calcPixelDeNoiseHD", 5, 200, 0.5f); // quality index 4
    ASSERT_EQ(high.size(), 3u) << "blocks 0, 4 and 8 at a quality index of 4";
    EXPECT_FLOAT_EQ(high[0], 0.2f + 0.5f * 16.0f / 200.0f);
    EXPECT_FLOAT_EQ(high[2], 0.2f + 0.5f * 150.0f / 200.0f);
    const std::vector<float> all = messagesOf("VX_calcPixelHDSharpen", 5, 200, 0.6f); // index 5
    ASSERT_EQ(all.size(), 12u);
    EXPECT_FLOAT_EQ(all.back(), 0.7f);
}

// While a cancel is pending no task runs: every driver returns 0 and the
// destination keeps its contents (the mask drivers blend nothing in).
TEST(NlmProgress, PendingCancelLeavesTheDestination)
{
    const VX_KernelDriver drivers[] = {VX_calcPixelDeNoiseLumHD,     VX_calcPixelHDLumSharpen,
                                       VX_calcPixelDeNoiseHD,        VX_calcPixelHDSharpen,
                                       VX_calcPixelMaskDeNoiseLumHD, VX_calcPixelMaskHDLumSharpen};
    const Picture src = noisePicture(20, 16, 5);
    const AsEntryPoint entry;
    VX_UI_SetIsCalculatingCancelRequest(1);
    for (VX_KernelDriver d : drivers) {
        auto p = block(1.0f, 0.5f, 2, 3);
        Picture in = src, dst(src.size(), 1234);
        EXPECT_EQ(d(20, 16, in.data(), dst.data(), 6, 6, p.get()), VX_SUCCESS);
        EXPECT_EQ(dst, Picture(src.size(), 1234));
    }
    VX_UI_SetIsCalculatingCancelRequest(0);
}

} // namespace

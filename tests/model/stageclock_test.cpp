// The stage clock counts only while started, starts afresh, and splits
// nested stages so that their rows add up instead of counting twice.
#include "stageclock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace
{

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void busy(double ms)
{
    const double end = nowMs() + ms;
    while (nowMs() < end) {
    }
}

TEST(StageClock, CountsOnlyWhileStartedAndStartsAfresh)
{
    CStageClock::Stop();
    {
        CStageClock::Scope stage(EStage::Decode);
    }
    CStageClock::Start();
    EXPECT_EQ(CStageClock::Row(EStage::Decode).runs, 0);
    {
        CStageClock::Scope stage(EStage::Decode);
    }
    {
        CStageClock::Scope stage(EStage::Decode);
    }
    EXPECT_EQ(CStageClock::Row(EStage::Decode).runs, 2);
    CStageClock::Start();
    EXPECT_EQ(CStageClock::Row(EStage::Decode).runs, 0);
    CStageClock::Stop();
    EXPECT_FALSE(CStageClock::Running());
    EXPECT_EQ(CStageClock::Row(EStage::Count).runs, 0);
    EXPECT_STREQ(CStageClock::Name(EStage::Encode), "encode");
}

TEST(StageClock, NestedStagesAddUp)
{
    CStageClock::Start();
    const double t0 = nowMs();
    {
        CStageClock::Scope merge(EStage::Merge);
        busy(2.0);
        {
            CStageClock::Scope previews(EStage::Previews);
            busy(2.0);
        }
        busy(2.0);
    }
    const double elapsed = nowMs() - t0;
    CStageClock::Stop();
    const CStageClock::SRow merge = CStageClock::Row(EStage::Merge);
    const CStageClock::SRow previews = CStageClock::Row(EStage::Previews);
    EXPECT_EQ(merge.runs, 1);
    EXPECT_EQ(previews.runs, 1);
    // The inner stage's time is not counted in the outer one as well.
    EXPECT_GE(previews.wallMs, 2.0);
    EXPECT_GE(merge.wallMs, 4.0);
    EXPECT_LE(merge.wallMs + previews.wallMs, elapsed + 0.01);
    EXPECT_GE(merge.cpuMs, 0.0);
    EXPECT_GT(CStageClock::PeakMB(), 0.0);
}

} // namespace

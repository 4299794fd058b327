// The engine tests run on the engine as the program starts it, and every test
// gets the settings back that it found.
#include "engine_environment.h"

#include "VX_calc.h"
#include "VX_message.h"
#include "VX_settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(StartedEngine, RunsWithTheProgramsStartUpValues)
{
    EXPECT_EQ(VX_UI_GetCalcMode(), VX_CALCMODE_CPU);
    EXPECT_EQ(VX_UI_GetCalcForceMode(), VX_CALCMODE_CPU);
    EXPECT_EQ(VX_UI_GetMaxMemAllocSize(VX_CALCMODE_CPU), 1073741824.0);
    EXPECT_EQ(VX_UI_GetMaxMemAllocSize(VX_CALCMODE_OCL_CPU), 0.0);
    EXPECT_EQ(VX_UI_GetMaxMemAllocSize(VX_CALCMODE_OCL_GPU), 0.0);
    float r = 0, g = 0, b = 0, sr = -1, sg = -1, sb = -1;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    VX_UI_GetLuminanzConvFromType(1, &sr, &sg, &sb);
    EXPECT_EQ(r, sr);
    EXPECT_EQ(g, sg);
    EXPECT_EQ(b, sb);
    EXPECT_EQ(VX_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(VX_exp_table[65535], std::exp(-1.0f)) << "the lookup tables are built";
}

// Changes the settings on purpose; the fixture and the environment put them back.
class SettingsChangingTest : public EngineSettingsTest
{
};

TEST_F(SettingsChangingTest, SnapshotPutsEveryKindOfValueBack)
{
    const int threads = VX_UI_GetIdealThreadCount();
    const float progress = VX_UI_GetGlobalCalculationProgress();
    const VX_MessageHook hook = VX_GetMessageHook();
    float r = 0, g = 0, b = 0;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    {
        const EngineSettingsSnapshot saved;
        VX_UI_SetIdealThreadCount(threads + 3);
        VX_UI_SetGlobalCalculationProgress(1.0f);
        VX_UI_SetLuminanzConvRGB(0.1f, 0.2f, 0.7f);
        VX_SetMessageHook([](int, float) {});
        saved.restore();
    }
    EXPECT_EQ(VX_UI_GetIdealThreadCount(), threads);
    EXPECT_EQ(VX_UI_GetGlobalCalculationProgress(), progress);
    EXPECT_EQ(VX_GetMessageHook(), hook);
    float r2 = 0, g2 = 0, b2 = 0;
    VX_UI_GetLuminanzConvRGB(&r2, &g2, &b2);
    EXPECT_EQ(r2, r);
    EXPECT_EQ(g2, g);
    EXPECT_EQ(b2, b);
    VX_UI_SetPanoramaMode(1); // left for the fixture to undo
}

} // namespace

// Values a thread keeps to itself: what a thread with values of its own sets
// never reaches the program's values, the jobs it starts compute with its
// values, and the engine's stopwatch is per thread.
#include "VX_align.h"
#include "VX_ownvalues.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "kernelthreads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

// The settings that the alignment, the de-ghosting, the merge, the loader,
// the RAW preview and a batch run set, as the calling thread sees them.
struct SSeen {
    int forceMode = 0;
    int deghostMode = 0;
    int deghostMethod = 0;
    int multiPass = 0;
    int zoomWeight = 0; // the zoom table's middle weight
    int angleSteps = 0; // chosen by the alignment quality
    float previewSize = 0.0f;
    float animCount = 0.0f;
    int panorama = 0;
    float integralMultiplier = 0.0f;
    int fusionMetric = 0;
    int hdrNormalize = 0;
    int focusNormalize = 0;
    int loadedIsHDR = 0;
    int poiAllow = 0;
    bool operator==(const SSeen&) const = default;
};

SSeen seenNow()
{
    SSeen s;
    s.forceMode = VX_UI_GetCalcForceMode();
    s.deghostMode = VX_UI_GetDeGhostLocalMode();
    s.deghostMethod = VX_UI_GetDeGhostLocalMethod();
    s.multiPass = VX_UI_GetAlignMultiPassMode();
    s.zoomWeight = VX_CurrentZoomTable()[128];
    s.angleSteps = VX_CurrentAlignSettings().align_rotate_anglesteps;
    s.previewSize = VX_UI_GetPreviewSize();
    s.animCount = VX_UI_GetAnimCount();
    s.panorama = VX_UI_GetPanoramaMode();
    s.integralMultiplier = VX_UI_GetIntegralHDRMultiplier();
    s.fusionMetric = VX_UI_GetIntegralHDRFusionMetric();
    s.hdrNormalize = VX_UI_GetHDRNormalizeMode();
    s.focusNormalize = VX_UI_GetFocusNormalizeMode();
    s.loadedIsHDR = VX_UI_GetLoadedIsHDRMode();
    s.poiAllow = VX_UI_GetPOIAllowMode();
    return s;
}

void recordSeen(TaskFuncParams p) { static_cast<SSeen*>(p.paramsv)[p.band] = seenNow(); }

TEST(OwnValues, WhatAThreadSetsOnItsOwnValuesStaysWithItAndItsJobs)
{
    const SSeen program = seenNow();
    // Values unlike the program's for each setting.
    const int zoomType = VX_iinterpoltable[128] == 8224 ? 3 : 1; // 8224: the linear table
    const unsigned quality = VX_align_rotate_anglesteps == 25 ? 0 : 4;
    VX_OwnValues own = VX_ProgramValues();
    SSeen onThread;
    SSeen inJobs[4];
    std::thread([&] {
        const VX_OwnValuesScope scope(&own);
        VX_UI_SetCalcForceMode(program.forceMode == 0 ? 1 : 0);
        VX_UI_SetDeGhostLocalMode(program.deghostMode == 0 ? 1 : 0);
        VX_UI_SetDeGhostLocalMethod(program.deghostMethod == 3 ? 2 : 3);
        VX_UI_SetAlignMultiPassMode(program.multiPass == 0 ? 1 : 0);
        VX_UI_CalcZoomTable(zoomType);
        VX_UI_SetAlignQualityValues(quality);
        VX_UI_SetPreviewSize(program.previewSize + 1.0f);
        VX_UI_SetAnimCount(program.animCount + 1.0f);
        VX_UI_SetPanoramaMode(program.panorama == 0 ? 1 : 0);
        VX_UI_SetIntegralHDRMultiplier(program.integralMultiplier == 2.0f ? 3.0f : 2.0f);
        VX_UI_SetIntegralHDRFusionMetric(program.fusionMetric == 0 ? 1 : 0);
        VX_UI_SetHDRNormalizeMode(program.hdrNormalize == 0 ? 1 : 0);
        VX_UI_SetFocusNormalizeMode(program.focusNormalize == 0 ? 1 : 0);
        VX_UI_SetLoadedIsHDRMode(program.loadedIsHDR == 0 ? 1 : 0);
        VX_UI_SetPOIAllowMode(program.poiAllow == 0 ? 1 : 0);
        onThread = seenNow();
        TaskFuncParams tp{};
        tp.paramsv = inJobs;
        // The dispatch forms run under the engine lock, as a public entry point holds it.
        VX_EngineLock lock(VX_EngineMutex());
        VX_DispatchByNumber(recordSeen, tp, 4);
    }).join();

    EXPECT_EQ(seenNow(), program);
    EXPECT_NE(onThread.forceMode, program.forceMode);
    EXPECT_NE(onThread.deghostMode, program.deghostMode);
    EXPECT_NE(onThread.deghostMethod, program.deghostMethod);
    EXPECT_NE(onThread.multiPass, program.multiPass);
    EXPECT_NE(onThread.zoomWeight, program.zoomWeight);
    EXPECT_NE(onThread.angleSteps, program.angleSteps);
    EXPECT_NE(onThread.previewSize, program.previewSize);
    EXPECT_NE(onThread.animCount, program.animCount);
    EXPECT_NE(onThread.panorama, program.panorama);
    EXPECT_NE(onThread.integralMultiplier, program.integralMultiplier);
    EXPECT_NE(onThread.fusionMetric, program.fusionMetric);
    EXPECT_NE(onThread.hdrNormalize, program.hdrNormalize);
    EXPECT_NE(onThread.focusNormalize, program.focusNormalize);
    EXPECT_NE(onThread.loadedIsHDR, program.loadedIsHDR);
    EXPECT_NE(onThread.poiAllow, program.poiAllow);
    for (const SSeen& job : inJobs)
        EXPECT_EQ(job, onThread);
}

// A thread with values of its own starts from the program's as they were when it took them.
TEST(OwnValues, ACopyOfTheProgramsValuesReadsAsTheProgramsOnAThread)
{
    const SSeen program = seenNow();
    VX_OwnValues own = VX_ProgramValues();
    SSeen onThread;
    std::thread([&] {
        const VX_OwnValuesScope scope(&own);
        onThread = seenNow();
    }).join();
    EXPECT_EQ(onThread, program);
}

// A stopwatch started on another thread leaves this thread's running.
TEST(OwnValues, EachThreadTimesItsOwnStretch)
{
    VX_UI_SetTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::thread([] { VX_UI_SetTime(); }).join();
    EXPECT_GE(VX_UI_GetTimeDifference(), 25.0);
}

} // namespace

#include "enginemodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// One row per mode: how to read it, and a scope that sets it to `value` while
// `work` runs.
struct SModeCase {
    std::string name;
    int (*get)();
    void (*set)(int);
    std::function<void(int value, const std::function<void()>& work)> scoped;
};

template <class TScope> std::function<void(int, const std::function<void()>&)> scopedBy()
{
    return [](int value, const std::function<void()>& work) {
        const TScope scope(value);
        work();
    };
}

std::vector<SModeCase> modeCases()
{
    return {
        {"kernel output", VX_UI_GetShowExecuteKernelOutput, VX_UI_SetShowExecuteKernelOutput,
         scopedBy<CKernelOutputScope>()},
        {"calculation force", VX_UI_GetCalcForceMode, VX_UI_SetCalcForceMode, scopedBy<CCalcForceModeScope>()},
        {"panorama", VX_UI_GetPanoramaMode, VX_UI_SetPanoramaMode, scopedBy<CPanoramaModeScope>()},
        {"ask for save", VX_UI_GetAskForSaveProjectMode, VX_UI_SetAskForSaveProjectMode,
         scopedBy<CAskForSaveProjectScope>()},
        {"time line", VX_UI_GetSaveTimeLineMode, VX_UI_SetSaveTimeLineMode, scopedBy<CSaveTimeLineScope>()},
        {"preview generation", VX_UI_GetShowPreviewGenerationMode, VX_UI_SetShowPreviewGenerationMode,
         scopedBy<CPreviewGenerationScope>()},
    };
}

// Every scope sets its value for the work and puts the old one back on each
// way out: the normal end, an early return, an exception.
TEST(EngineModes, ModeIsPutBackWhenTheWorkEndsReturnsEarlyOrThrows)
{
    for (const SModeCase& c : modeCases()) {
        const int before = c.get();
        c.set(0);
        int seen = -1;
        c.scoped(1, [&] { seen = c.get(); });
        EXPECT_EQ(seen, 1) << c.name << ": the work runs in the scope's mode";
        EXPECT_EQ(c.get(), 0) << c.name << ": put back after the work";

        const auto returnsEarly = [&](bool early) {
            c.scoped(1, [&] {
                if (early)
                    return;
                c.set(2);
            });
        };
        returnsEarly(true);
        EXPECT_EQ(c.get(), 0) << c.name << ": put back after an early return";
        returnsEarly(false);
        EXPECT_EQ(c.get(), 0) << c.name << ": put back although the work changed it again";

        EXPECT_THROW(c.scoped(1, [] { throw std::runtime_error("the work failed"); }), std::runtime_error);
        EXPECT_EQ(c.get(), 0) << c.name << ": put back after an exception";
        c.set(before);
    }
}

TEST(EngineModes, NestedScopesRestoreInReverseOrder)
{
    const int before = VX_UI_GetPanoramaMode();
    VX_UI_SetPanoramaMode(0);
    {
        const CPanoramaModeScope outer(1);
        {
            const CPanoramaModeScope inner(0);
            EXPECT_EQ(inner.Saved(), 1);
            EXPECT_EQ(VX_UI_GetPanoramaMode(), 0);
        }
        EXPECT_EQ(VX_UI_GetPanoramaMode(), 1) << "the inner scope puts back what the outer one set";
    }
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0);

    // A scope that only remembers, changed inside and put back early where the
    // order of the work needs it, still ends with the value it found.
    try {
        const CPanoramaModeScope remembered;
        remembered.Change(1);
        EXPECT_EQ(VX_UI_GetPanoramaMode(), 1);
        remembered.Restore();
        EXPECT_EQ(VX_UI_GetPanoramaMode(), 0);
        remembered.Change(1);
        throw std::runtime_error("after the restore");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0);
    VX_UI_SetPanoramaMode(before);
}

} // namespace

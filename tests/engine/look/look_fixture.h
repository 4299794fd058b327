// Shared pieces of the look tests: recording stand-ins for chain steps, the
// progress messages of a run and runs by kernel name.
#pragma once

#include "VX_calc.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace looktest
{

// One call of a stand-in step: what it was given.
struct StepCall {
    std::string kernel;
    const unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    const VX_Params* block = nullptr;
    std::shared_ptr<VX_Params> params; // a copy of the block as the step saw it
    int category = 0;
    float start = 0.0f;
    float delta = 0.0f;
};

// What a stand-in does with its pictures; the default adds 100 to every
// channel of the input, so n steps in a row add 100 n.
using StepAction = std::function<int(const StepCall&, unsigned width, unsigned height)>;

inline int addHundred(const StepCall& c, unsigned w, unsigned h)
{
    const size_t n = size_t(w) * h * 3;
    for (size_t i = 0; i < n; ++i)
        c.destination[i] = uint16_t(std::min(65535, c.source[i] + 100));
    return VX_SUCCESS;
}

struct Recording {
    std::vector<StepCall> calls;
    std::vector<std::string> names; // index = stand-in slot
    StepAction action = addHundred;
    std::vector<std::pair<int, float>> messages;
};

inline Recording& recording()
{
    static Recording r;
    return r;
}

template <int I>
int recordStep(unsigned w, unsigned h, unsigned short* s, unsigned short* d, unsigned, unsigned, VX_Params* p)
{
    Recording& r = recording();
    StepCall c;
    c.kernel = r.names[I];
    c.source = s;
    c.destination = d;
    c.block = p;
    c.params = std::make_shared<VX_Params>(*p);
    c.category = category;
    c.start = progressstart;
    c.delta = progressdelta;
    r.calls.push_back(c);
    return r.action ? r.action(c, w, h) : VX_SUCCESS;
}

constexpr VX_KernelDriver kSlots[] = {recordStep<0>, recordStep<1>, recordStep<2>, recordStep<3>,
                                      recordStep<4>, recordStep<5>, recordStep<6>, recordStep<7>};

inline void recordMessage(int cat, float fraction) { recording().messages.emplace_back(cat, fraction); }

// Puts recording stand-ins in place of the named drivers (full kernel names)
// and records the progress messages; puts everything back when it ends.
class StandIns
{
public:
    explicit StandIns(std::vector<std::string> kernels, StepAction action = addHundred)
    {
        Recording& r = recording();
        r = Recording{};
        r.names = kernels;
        r.action = std::move(action);
        for (size_t i = 0; i < kernels.size() && i < std::size(kSlots); ++i)
            m_previous.emplace_back(kernels[i], VX_UI_RegisterKernelDriver(kernels[i].c_str(), kSlots[i]));
        m_hook = VX_GetMessageHook();
        VX_SetMessageHook(recordMessage);
    }
    ~StandIns()
    {
        for (auto& [name, driver] : m_previous)
            VX_UI_RegisterKernelDriver(name.c_str(), driver);
        VX_SetMessageHook(m_hook);
    }
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    const std::vector<StepCall>& calls() const { return recording().calls; }
    const std::vector<std::pair<int, float>>& messages() const { return recording().messages; }

private:
    std::vector<std::pair<std::string, VX_KernelDriver>> m_previous;
    VX_MessageHook m_hook = nullptr;
};

// A zeroed block with the engine's luminance weights, full layer opacity at
// `layerRow` and the kernel settings of a full-size run.
inline std::unique_ptr<VX_Params> block(int layerRow)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    if (layerRow >= 0)
        p->p[layerRow][1] = 100.0f;
    return p;
}

// One run by name with progress range (start, delta) in category 3.
inline int runByName(const char* kernel, int w, int h, unsigned short* src, unsigned short* dst, VX_Params* p,
                     float start = 0.0f, float delta = 1.0f)
{
    const std::string name = std::string("VX_calcPixel") + kernel;
    return VX_UI_executeKernel(name.c_str(), unsigned(w), unsigned(h), src, dst, 6, start, delta, 6, p, 3);
}

// An additive region shape centred in the picture, covering about its middle.
inline void centreShape(VX_Params& p, int row)
{
    float* s = p.p[row];
    s[0] = 1, s[1] = 0.3f, s[2] = 0.3f, s[3] = 0, s[4] = 0.5f, s[5] = 1, s[6] = 0.5f, s[7] = 0.5f;
}

// The curve row r as its twelve values.
inline std::vector<float> row12(const VX_Params& p, int r) { return std::vector<float>(p.p[r], p.p[r] + 12); }

} // namespace looktest

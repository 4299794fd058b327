// Parameter blocks with the operator catalogue's defaults and a fixture that
// runs the mask operators by name on a fresh effect-mask buffer.
#pragma once

#include "VX_calc.h"
#include "VX_calc_mask.h"
#include "VX_calccl.h"
#include "engine_environment.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace masktest
{

using Mask = std::vector<uint16_t>;

// Rows of the common controls: smoothing, add luminance, invert, show.
struct Rows {
    int smooth, addlum, invert, show;
};

inline Rows rowsOf(const std::string& kernel)
{
    if (kernel == "VX_calcPixelMaskMinMax")
        return {2, 3, 4, 5};
    if (kernel == "VX_calcPixelMaskGradation")
        return {0, 1, 2, 3};
    return {1, 2, 3, 4};
}

// The block as the pipeline hands it over: zeroed, luminance weights, full
// size and the catalogue's defaults in the kernel's rows (Gradation: a straight curve).
inline std::unique_ptr<VX_Params> defaults(const std::string& kernel)
{
    auto p = std::make_unique<VX_Params>();
    std::memset(p.get(), 0, sizeof(VX_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    const Rows r = rowsOf(kernel);
    p->p[r.smooth][0] = 0.10f;
    p->p[r.addlum][0] = 0.5f;
    if (kernel == "VX_calcPixelMaskMinMax") {
        p->p[0][0] = 0.251f;
        p->p[1][0] = 0.750f;
    } else if (kernel == "VX_calcPixelMaskGradation") {
        for (int i = 0; i < 6; ++i)
            p->p[4][2 * i] = p->p[4][2 * i + 1] = float(i) / 5.0f;
    } else {
        p->p[0][0] = 0.5f;
    }
    p->p[5][2] = p->p[5][3] = p->p[5][4] = 0.5f; // reference colour of the Color kind
    return p;
}

inline const char* const kKernels[] = {
    "VX_calcPixelMaskLuminance",  "VX_calcPixelMaskShadows", "VX_calcPixelMaskMidtones",  "VX_calcPixelMaskHighlights",
    "VX_calcPixelMaskSaturation", "VX_calcPixelMaskColor",   "VX_calcPixelMaskChannelR",  "VX_calcPixelMaskChannelG",
    "VX_calcPixelMaskChannelB",   "VX_calcPixelMaskMinMax",  "VX_calcPixelMaskGradation", "VX_calcPixelMaskDetail",
    "VX_calcPixelMaskNonDetail",
};

inline int run(const std::string& kernel, int w, int h, std::vector<uint16_t>& picture, VX_Params* p)
{
    return VX_UI_executeKernel(kernel.c_str(), unsigned(w), unsigned(h), picture.data(), picture.data(), 6, 0.0f, 0.0f,
                               6, p, -1);
}

inline Mask copyOf(const uint16_t* m, int w, int h) { return m ? Mask(m, m + size_t(w) * size_t(h)) : Mask(); }
inline Mask finalMask(int w, int h) { return copyOf(VX_FXMaskBufferGetMask(), w, h); }
inline Mask workMask(int w, int h) { return copyOf(VX_FXMaskBufferGetCalcBuffer(), w, h); }

// Every test starts without an effect-mask buffer and leaves none behind.
class MaskOperatorTest : public EngineSettingsTest
{
protected:
    void SetUp() override
    {
        VX_FXMaskBufferFree();
        VX_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        VX_FXMaskBufferFree();
        EngineSettingsTest::TearDown();
    }
    // A fresh buffer at the picture size, as the pipeline makes it before a mask operator.
    static void fresh(int w, int h)
    {
        VX_FXMaskBufferFree();
        ASSERT_EQ(VX_FXMaskBufferCreate(w, h), VX_SUCCESS);
    }
};

} // namespace masktest

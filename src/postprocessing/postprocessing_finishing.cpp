// Finishing passes of a run that take their settings from outside the
// preset: selective painting, analog and fractal film grain, the retouch
// stencils and the luminance-weight view. All work in place on the run's buffer.
#include "logcategories.h"
#include "postprocessing.h"
#include "postprocessing_kernelcall.h"

#include "VX_calc_mask.h"
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "kernelthreads.h"
#include "sepa/VX_calc_sepa.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

namespace
{

constexpr int kGrainCategory = 5;

// 16-bit channel of a 0..1 weight, cut to its whole part; NaN gives 0.
unsigned short weightChannel(float w)
{
    const float x = PassClamp(w) * 65535.0f;
    return static_cast<unsigned short>(std::min(x, 65535.0f));
}

} // namespace

// The painted masks on the finished picture: the editor's record, copied, with
// this run's pictures and the whole picture as the area.
void CPostProcessing::ProcessSelectivePainter(const SPostProcessingWindowState& state, unsigned short* buffer,
                                              QSize size)
{
    const double start = VX_UI_GetActualTime();
    if (!state.m_bSelectivePainter)
        return;
    SSePa_Data record = state.m_SelectivePainter;
    record.pHDRImage = state.m_pHDRImage;
    record.pSourceImage = buffer;
    record.pDestImage = buffer;
    record.iImageWidth = size.width();
    record.iImageHeight = size.height();
    record.iBrushPosX = -1;
    record.iBrushPosY = -1;
    VX_UI_CalcSPEffects(&record);
    if (VX_UI_GetShowExecuteKernelOutput())
        zoInfo(lcPostProcessing, "%11.4f ms Selective-Paint()", VX_UI_CalcTimeDifference(start));
}

void CPostProcessing::ProcessFilmGrain(const SPostProcessingWindowState& state, unsigned w0, unsigned h0,
                                       unsigned short* buffer, QSize size)
{
    if (state.m_bAnalogGrain) {
        CPassKernels K(w0, h0, buffer, size);
        const int form = std::clamp(state.m_iGrainForm, 0, 5);
        K.Slider(0, 3.0f * float(form) / 17.0f + 0.000001f);
        K.Slider(1, PanelValue(state.m_fGrainISO, 0.0f));
        K.Slider(2, PanelValue(state.m_fGrainSize, 0.0f));
        K.Slider(3, PanelValue(state.m_fGrainRandom, 0.5f));
        switch (state.m_iGrainMask) {
        case 1:
            K.Curve(4, {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f});
            break; // highlights
        case 2:
            K.Curve(4, {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f});
            break; // shadows
        case 3:
            K.Curve(4, {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f});
            break; // highlights and shadows
        default:
            K.Flat(4);
            break; // whole picture
        }
        float* channels = K.Params().p[5];
        channels[2] = channels[3] = channels[4] = 1.0f;
        K.Layer(6);
        K.Run("VX_calcPixelAnalogGrain", kGrainCategory, 0.25f, 0.25f);
    }
    if (state.m_bFractalGrain) {
        CPassKernels K(w0, h0, buffer, size);
        K.Slider(0, PanelValue(state.m_fFractalGrainISO, 0.0f));
        K.Slider(1, PanelValue(state.m_fFractalGrainRandom, 0.5f));
        K.Slider(2, PanelValue(state.m_fFractalGrainQuality, 0.0f));
        K.Flat(3);
        K.Layer(4);
        K.Run("VX_calcPixelFractalGrain", kGrainCategory, 0.25f, 0.25f);
    }
}

void CPostProcessing::ProcessStencilCopy(const SPostProcessingWindowState& state, unsigned short* buffer, QSize size)
{
    const double start = VX_UI_GetActualTime();
    const SStencilRawData& s = state.m_Stencils;
    // The painter has 200 slots; a larger count must not read past them.
    const int count = int(std::min<std::uint32_t>(s.uiNumStencils, SStencilRawData::uiMAX_STENCILS));
    if (buffer && !size.isEmpty())
        VX_UI_StencilCopyAll(count, s.afDstX, s.afDstY, s.afRadiusRel, s.afSrcX, s.afSrcY, size.width(), size.height(),
                             buffer, buffer);
    if (VX_UI_GetShowExecuteKernelOutput() == 1)
        zoInfo(lcPostProcessing, "%11.4f ms Stencil-Paint()", VX_UI_CalcTimeDifference(start));
}

// Shows how the luminance is formed: the three global weights as a flat
// colour, or with per-pixel adaption the doubled colour map.
void CPostProcessing::ProcessLuminanceWeightView(unsigned short* buffer, QSize size)
{
    if (!buffer || size.isEmpty())
        return;
    const size_t w = size_t(size.width()), h = size_t(size.height());
    const size_t values = w * h * 3;
    std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[values]);
    if (!work) {
        zoWarning(lcPostProcessing, "CPostProcessing::Process() -> no memory for the luminance-weight view: skipped");
        std::fflush(stdout);
        return;
    }
    float wr = 0.0f, wg = 0.0f, wb = 0.0f;
    VX_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    if (VX_UI_GetAdaptiveLumPerPixelMode() < 1) {
        const unsigned short flat[3] = {weightChannel(wr), weightChannel(wg), weightChannel(wb)};
        for (size_t i = 0; i < values; i += 3) {
            buffer[i] = flat[0];
            buffer[i + 1] = flat[1];
            buffer[i + 2] = flat[2];
        }
        return;
    }
    {
        VX_EngineLock lock(VX_EngineMutex());
        VX_calcTMcalcColmap(buffer, work.get(), size.width(), size.height(), 6, 6, 1.0f);
    }
    // Doubled into 16 bits; a map value above 32767 saturates instead of wrapping.
    for (size_t i = 0; i < values; ++i)
        buffer[i] = static_cast<unsigned short>(std::min(2u * unsigned(work[i]), 65535u));
}

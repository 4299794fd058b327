// The optimisation assistant around the operator stack: pass 1 de-noises
// before it, pass 2 corrects tonal value, clarity, colour dynamics and
// sharpness after it. Each step measures the picture, shows the optimum on
// its panel slider (never in batch mode), adds the user's correction and runs
// its kernels with one parameter block per pass.
#include "postprocessing.h"
#include "postprocessing_kernelcall.h"

#include "hdrprogresswindow.h"

#include "VX_buffers.h"
#include "VX_settings.h"
#include "analysis/VX_optimizer.h"
#include "analysis/VX_statistics.h"

#include <algorithm>
#include <cmath>

namespace
{

// A full-size step leaves the engine's shared scratch at the picture's size;
// the next step, and above all local contrast with its own full-size
// pictures, would hold it on top of theirs. Freed after each step of a full
// run (a fresh block costs far less than the step); previews keep theirs.
void releaseScratch(bool bPreview)
{
    if (!bPreview)
        VX_ClearBuffer();
}

// Progress categories of the two passes. The same numbers stand in postprocessing_process.cpp,
// which reports each pass as finished again after its call, so the two places have to change
// together.
constexpr unsigned kCategoryPass1 = 12;
constexpr unsigned kCategoryPass2 = 13;
// Base position of the temperature slider for styles 10 and 11. With e = 0.5, style 10 moves it
// down to 0.25385 and style 11 up to 0.55385.
constexpr float kTemperatureDefault = 0.35385185f;

// The panel values a pass uses, made safe: NaN corrections count as none.
struct SOptimizerPanel {
    float k = 1.0f;
    // The style number after the mapping in OptimizerStyle(), not the position in the panel's
    // list.
    int c = 0;
    bool on[eOPTIMIZE_STEPS] = {};
    float correction[eOPTIMIZE_STEPS] = {};
};

SOptimizerPanel optimizerPanel(const SPostProcessingWindowState& state)
{
    SOptimizerPanel panel;
    panel.k = PanelValue(state.m_fOptimizerOpacity, 0.0f);
    panel.c = CPostProcessing::OptimizerStyle(state.m_iOptimizerType);
    for (int i = 0; i < eOPTIMIZE_STEPS; ++i) {
        panel.on[i] = state.m_abOptimizerSteps[i];
        panel.correction[i] = PanelValue(state.m_afOptimizerCorrections[i], 0.0f, -1.0f, 1.0f);
    }
    return panel;
}

// Callers pass the measured optimum before the user's correction is added, so the correction does
// not feed back into the value the panel shows.
void writeBack(EOptimizerStep step, float value)
{
    if (VX_UI_GetIsBatchMode() != 0)
        return;
    emit CPostProcessingNotifier::Instance()->optimizerOptimumFound(int(step), value);
}

bool showsLines() { return VX_UI_GetShowExecuteKernelOutput() != 0 && VX_UI_GetAnimMode() != 1; }

} // namespace

// Turns a position in the panel's list into the style number that the switches of pass 2 test:
// index 1 gives 10, index 9 gives 6. An index outside 0 to 11 gives style 0. A new style needs an
// entry here, a larger bound and a look at each switch.
int CPostProcessing::OptimizerStyle(int typeIndex)
{
    static constexpr int kStyles[12] = {0, 10, 11, 3, 2, 1, 4, 5, 8, 6, 7, 9};
    return typeIndex >= 0 && typeIndex < 12 ? kStyles[typeIndex] : 0;
}

void CPostProcessing::ProcessOptimizerPass1(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size)
{
    const SOptimizerPanel panel = optimizerPanel(GetWindowState());
    CPassKernels K(w0, h0, buffer, size);
    // De-noising belongs to full-size runs outside animation mode 1 and preview generation. The
    // early way out still reports the category as finished, so the progress does not hang on a
    // skipped pass.
    if (bPreview || VX_UI_GetAnimMode() == 1 || VX_UI_GetShowPreviewGenerationMode() != 0 ||
        !panel.on[eOPTIMIZE_DENOISE] || !K.HasPicture()) {
        HDRProgressThread::AddMessage(kCategoryPass1, 1.0f);
        return;
    }
    const int w = size.width(), h = size.height();
    const float k = panel.k;
    if (showsLines())
        PassLine("Optimizer DeNoise -------------------------------------------------");

    // Both measurements are taken before the first kernel runs, because the kernels change this
    // same buffer in place.
    const float n = VX_UI_CalcOptimizeDeNoiseValue(w, h, buffer, 2);
    const float g = VX_UI_CalcOptimizeGammaValue(w, h, buffer);
    // Example with scaling 1, n = 0.25 and g = 1: b becomes 0.5 and stays there, and the two
    // powers below combine to an exponent of 1.05, which gives v = 0.483.
    float b = PassClamp(std::sqrt(K.Scaling()) * std::sqrt(n));
    b = PassClamp(std::pow(g, 0.25f) * b);
    const float v = std::pow(std::pow(b, 2.1f), 0.5f);
    writeBack(eOPTIMIZE_DENOISE, v);

    const float d = PassClamp(v + panel.correction[eOPTIMIZE_DENOISE]);
    // The square keeps small amounts gentle: d = 0.5 gives 0.25, but d = 0.1 gives just 0.01.
    const float a = d * d;
    K.Slider(0, a);
    K.Slider(1, 0.112f);
    K.Curve(2, {k, k, k, k, k, k});
    K.Layer(3);
    K.Run("VX_calcPixelDeNoiseLumHD", int(kCategoryPass1), 0.0f, 1.0f);
    releaseScratch(bPreview);
    // The second kernel reuses the parameter block of the first with its own meaning for the rows,
    // so its rows are set again before the run. The fourth root of a equals the square root of d:
    // d = 0.5 gives 0.707 here.
    K.Slider(0, 0.05f);
    K.Slider(1, std::pow(a, 0.25f));
    K.Curve(2, {k, k, k, k, k, k});
    K.Layer(3);
    K.Run("VX_calcPixelColorClouds", int(kCategoryPass1), 0.0f, 1.0f);
    releaseScratch(bPreview);
    HDRProgressThread::AddMessage(kCategoryPass1, 1.0f);
}

// The steps run as tonal value, contrast, colour and sharpness, and each measures the buffer as
// the steps before it left it. Reordering them therefore changes the optima as well as the
// picture. A step that is off is not measured and takes no share of the progress.
void CPostProcessing::ProcessOptimizerPass2(unsigned w0, unsigned h0, bool bPreview, unsigned short* buffer, QSize size)
{
    const SOptimizerPanel panel = optimizerPanel(GetWindowState());
    CPassKernels K(w0, h0, buffer, size);
    if (!K.HasPicture()) {
        HDRProgressThread::AddMessage(kCategoryPass2, 1.0f);
        return;
    }
    const int w = size.width(), h = size.height();
    const float k = panel.k;
    const int c = panel.c;
    const bool lines = showsLines() && !bPreview;
    const bool panelShown = !bPreview;
    const int cat = int(kCategoryPass2);
    releaseScratch(bPreview); // what the stack and the film type grew

    // Sum of the progress weights of the enabled steps. With tonal value and contrast alone W is
    // 0.3: the first covers 0.333 of the bar, the second the other 0.667. W is 0 when no step is
    // on, which is harmless because the divisions by W stand inside enabled steps.
    const float W = (panel.on[eOPTIMIZE_GAMMA] ? 0.1f : 0.0f) + (panel.on[eOPTIMIZE_CONTRAST] ? 0.2f : 0.0f) +
                    (panel.on[eOPTIMIZE_COLOR] ? 0.1f : 0.0f) + (panel.on[eOPTIMIZE_SHARPEN] ? 0.6f : 0.0f);
    // Progress reached so far, raised at the end of a step and used as the start of the next one.
    float q = 0.0f;
    const float s = K.Scaling();
    // The pixel count is brought back to the unscaled picture, so that a preview gets the strength
    // of the full size. A 1500 x 1000 preview at scaling 0.5 counts as 6 megapixels and gives m =
    // 0.333; from 18 megapixels on m stays 1.
    const double megapixels = double(w) * double(h) / (double(s) * double(s)) / 1000000.0;
    const float m = s > 0.0f ? float(std::min(megapixels / 18.0, 1.0)) : 1.0f;

    if (panel.on[eOPTIMIZE_GAMMA]) {
        if (lines)
            PassLine("Optimizer Gamma ---------------------------------------------------");
        const float L = 100.0f * k;
        VX_Params& P = K.Params();
        // The luminance extremes go into the block right before the black and white point kernel
        // runs. The optimum below is measured after that run, on the adjusted picture.
        VX_UI_GetMinMaxLuminance(buffer, &P.lummin, &P.lummax, float(w), float(h));
        K.Layer(0, 0.0f, L);
        K.Run("VX_calcPixelautomaticbwpoint");

        const float g = PassClamp(1.0f - VX_UI_CalcOptimizeGammaValue(w, h, buffer));
        // A preview uses its own measurement for its kernels but leaves the slider alone; the
        // shown optimum comes from a full run.
        if (panelShown)
            writeBack(eOPTIMIZE_GAMMA, g);
        const float v = PassClamp(g + panel.correction[eOPTIMIZE_GAMMA]);
        // Maps v from 0..1 to about 0.276..0.683, with v = 0.5 giving 0.476. The style then bends
        // e: exponents below 1 raise it, those above 1 lower it. Style 6 turns 0.476 into 0.743.
        float e = std::pow(0.4f * v + 0.3f, 1.07f);
        switch (c) {
        case 1:
        case 10:
            e = std::pow(e, 1.1f);
            break;
        case 2:
            e = std::pow(e, 0.75f);
            break;
        case 5:
        case 8:
            e = std::pow(e, 0.9f);
            break;
        case 6:
            e = std::pow(e, 0.4f);
            break;
        case 7:
            e = std::pow(e, 2.09f);
            break;
        case 9:
            e = std::pow(e, 1.8f);
            break;
        case 11:
            e = std::pow(e, 0.95f);
            break;
        default:
            break;
        }
        const float span = 0.1f / W;
        // The value 0.5 is neutral and divides the work between two kernels. From there upwards e
        // is used as it is; below, its distance from 0.5 is doubled, so e = 0.4 becomes a slider
        // value of 0.3.
        if (e >= 0.5f) {
            K.Slider(0, 0.5f);
            K.Slider(1, 0.5f);
            K.Slider(2, e);
            K.Curve(3, {0.0f, 0.8f * k, k, k, 0.8f * k, 0.0f});
            K.Layer(4);
            K.Run("VX_calcPixelBasicTools", cat, 0.0f, span);
        } else {
            K.Slider(0, (e - 0.5f) * 2.0f + 0.5f);
            K.Slider(1, 0.0f);
            K.Layer(2, 0.0f, L);
            K.Run("VX_calcPixelDynamicLuminance", cat, 0.0f, span);
        }
        // These styles add a second run that shifts lights and shadows around the neutral 0.5.
        // With v = 0.5, style 2 gives light 0.3 and shadow 0.45, while styles 7 and 9 share the
        // default case and give shadow 0.3.
        if (c == 2 || c == 4 || c == 6 || c == 7 || c == 9) {
            float light = 0.5f, shadow = 0.5f;
            switch (c) {
            case 2:
                light = 0.5f - 0.4f * v;
                shadow = 0.5f - 0.1f * v;
                break;
            case 4:
                light = 0.5f + 0.1f * v;
                shadow = 0.5f - 0.1f * v;
                break;
            case 6:
                light = 0.5f + 0.25f * v;
                break;
            default:
                shadow = 0.5f - 0.4f * v;
                break;
            }
            K.Slider(0, 1.0f);
            K.Slider(1, 0.0f);
            K.Slider(2, light);
            K.Slider(3, shadow);
            K.Layer(4, 0.0f, L);
            K.Run("VX_calcPixelLightShadow", cat, 0.0f, span);
        }
        // The light and shadow run repeats the progress range of the run before it, so the whole
        // step still counts as one share.
        q = 0.1f / W;
        releaseScratch(bPreview);
    }

    if (panel.on[eOPTIMIZE_CONTRAST]) {
        if (lines)
            PassLine("Optimizer Contrast ------------------------------------------------");
        const float u = PassClamp(10.0f * VX_UI_CalcOptimizeContrastValue(w, h, buffer));
        // A picture with little contrast gets a high optimum: u = 0 gives 0.5, u = 0.25 gives
        // 0.115 and u = 1 gives 0. The two outer powers combine to an exponent of 2.125.
        const float t = 0.5f * std::pow(std::pow(1.0f - std::pow(u, 0.5f), 0.85f), 2.5f);
        if (panelShown)
            writeBack(eOPTIMIZE_CONTRAST, t);
        const float r = PassClamp(t + panel.correction[eOPTIMIZE_CONTRAST]);
        const float span = 0.2f / W;
        // Sets up and runs one contrast kernel. It captures q by reference, so q may be raised
        // only after the switch; two runs of one style then share the same range. The first curve
        // peaks in the middle, the second falls from k to 0.
        auto run = [&](const char* kernel, float row0, float row1, bool curveA) {
            K.Slider(0, row0);
            K.Slider(1, row1);
            if (curveA)
                K.Curve(2, {0.0f, 0.69f * k, 0.95f * k, 0.95f * k, 0.69f * k, 0.0f});
            else
                K.Curve(2, {k, 0.9f * k, 0.65f * k, 0.35f * k, 0.1f * k, 0.0f});
            K.Layer(3);
            K.Run(kernel, cat, q, span);
        };
        constexpr const char* kLocal = "VX_calcPixelLocalContrast";
        constexpr const char* kSoft = "VX_calcPixelSoftDetail";
        // m raises the first local contrast slider with the picture's size, and the power of r
        // shapes the strength. Styles 2 and 4 run local contrast first and soft detail on its
        // result. The cube root lifts small values: r = 0.125 gives about 0.5.
        switch (c) {
        case 1:
            run(kSoft, 0.5f, std::pow(r, 0.333f), false);
            break;
        case 2:
            run(kLocal, 0.6f * m + 0.15f, r, true);
            run(kSoft, 0.5f, 0.25f * std::pow(r, 0.333f) + 0.5f, false);
            break;
        case 3:
            run(kLocal, 0.1f * m + 0.1f, 0.25f * r, true);
            break;
        case 4:
            run(kLocal, 0.8f * m + 0.2f, std::pow(r, 1.4f), true);
            run(kSoft, 0.5f, std::pow(r, 0.333f), false);
            break;
        case 5:
            run(kLocal, 0.6f * m + 0.2f, 0.4f * std::pow(r, 1.5f), true);
            break;
        case 6:
            run(kLocal, 0.2f * m + 0.1f, 0.4f * std::pow(r, 1.5f), true);
            break;
        case 7:
            run(kLocal, 0.8f * m + 0.2f, 0.4f * std::pow(r, 1.5f), true);
            break;
        case 9:
            run(kLocal, 0.8f * m + 0.2f, 0.4f * std::pow(r, 1.2f), true);
            break;
        case 10:
            run(kLocal, 0.8f * m + 0.2f, std::pow(r, 1.1f), true);
            break;
        case 11:
            run(kLocal, 0.8f * m + 0.2f, std::pow(r, 1.3f), true);
            break;
        default:
            run(kLocal, 0.8f * m + 0.2f, std::pow(r, 1.4f), true);
            break; // 0 and 8
        }
        q += 0.2f / W;
        releaseScratch(bPreview);
    }

    if (panel.on[eOPTIMIZE_COLOR]) {
        if (lines)
            PassLine("Optimizer Color ---------------------------------------------------");
        // The clamp keeps the optimum between about 0.006 and 0.921. A measured 0.25 gives 0.533,
        // and more measured colour gives a lower optimum.
        const float t = 1.0f - std::pow(PassClamp(VX_UI_CalcOptimizeColorValue(w, h, buffer), 0.01f, 0.99f), 0.55f);
        if (panelShown)
            writeBack(eOPTIMIZE_COLOR, t);
        // Squeezes the corrected value into 0.2..0.8 before the style bends it: 0.533 without a
        // correction gives 0.52, which style 5 turns into 0.27 and style 6 into 0.097.
        float e = 0.6f * PassClamp(t + panel.correction[eOPTIMIZE_COLOR]) + 0.2f;
        switch (c) {
        case 1:
            e = std::pow(e, 0.9f);
            break;
        case 2:
            e = std::pow(e, 1.1f);
            break;
        case 3:
            e = std::pow(e, 1.2f);
            break;
        case 4:
            e = std::pow(e, 0.83f);
            break;
        case 5:
            e = std::pow(e, 2.0f);
            break;
        case 6:
            e = 0.5f * std::pow(e, 2.5f);
            break;
        case 7:
            e = std::pow(e, 1.5f);
            break;
        case 8:
            e = std::pow(e, 0.65f);
            break;
        case 9:
            e = std::pow(e, 0.75f);
            break;
        default:
            break;
        }
        const float span = 0.1f / W;
        K.Slider(0, e);
        K.Curve(1, {k, k, k, k, k, k});
        K.Layer(2);
        K.Run("VX_calcPixelColorVibrance", cat, q, span);
        if (c == 10 || c == 11) {
            K.Slider(0, c == 10 ? kTemperatureDefault - 0.2f * e : kTemperatureDefault + 0.4f * e);
            K.Curve(1, {k, k, k, k, k, k});
            K.Layer(2);
            if (c == 10)
                K.Run("VX_calcPixelColorTemperature", cat, q, span);
            else
                K.Run("VX_calcPixelColorTemperature");
        }
        q += 0.1f / W;
        releaseScratch(bPreview);
    }

    if (panel.on[eOPTIMIZE_SHARPEN] && !bPreview && VX_UI_GetAnimMode() != 1) {
        if (showsLines())
            PassLine("Optimizer Sharpen -------------------------------------------------");
        // The measured value counts downwards: 0 gives the full 1, 0.02 gives 0.5 and after the
        // power 0.637, and 0.04 gives 0.
        const float t = std::pow(PassClamp(VX_UI_CalcOptimizeSharpenValue(w, h, 3, buffer) / -0.04f + 1.0f), 0.65f);
        writeBack(eOPTIMIZE_SHARPEN, t);
        K.Slider(0, PassClamp(t + panel.correction[eOPTIMIZE_SHARPEN]));
        K.Slider(1, 0.112f);
        K.Slider(2, 0.75f);
        K.Slider(3, 0.1f);
        K.Slider(4, 0.5f);
        K.Slider(5, 0.0f);
        K.Slider(6, 0.0f);
        K.Curve(7, {k, k, k, k, k, k});
        K.Layer(8);
        K.Run("VX_calcPixelMaskHDLumSharpen", cat, q, 0.6f / W);
        releaseScratch(bPreview);
    }
    HDRProgressThread::AddMessage(kCategoryPass2, 1.0f);
}

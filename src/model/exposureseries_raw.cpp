// RAW development of the series: a fixed chain of engine kernels driven by a
// RAW adjustment record, run on every exposure, and its geometric part carried
// through the painting editor's masks and the manual weight maps so that they
// stay registered with the developed pictures.
#include "enginemodes.h"
#include "exposureseries.h"
#include "logcategories.h"
#include "paintedmaps.h"

#include "hdrprogresswindow.h"

#include "VX_calc_hdr.h"
#include "VX_math.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "VX_system.h"
#include "analysis/VX_statistics.h"
#include "image/VX_grey.h"
#include "image/VX_zoom.h"
#include "openclmanager.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

namespace
{

using R = VX_RAWADJUST_DATA;

// The kernels' progress and the messages sent to HDRProgressThread use this one category, so both
// count towards the same bar.
constexpr unsigned int kRAWCategory = 22;

// A value switches its step on when it is this far from its neutral value.
bool differs(float value, float neutral, float tolerance = 0.001f) { return std::fabs(value - neutral) >= tolerance; }

// Writes six (x, y) pairs at x = 0, 0.2 up to 1.0 with y = 1, which takes up the first 12 floats
// of the group. Steps whose strength should not depend on the curve position pass this.
void flatCurve(float* group)
{
    for (int k = 0; k < 6; ++k) {
        group[2 * k] = 0.2f * float(k);
        group[2 * k + 1] = 1.0f;
    }
}

// Same layout as flatCurve, with the caller's six heights: y[2] lands in group[4] and group[5] as
// the point (0.4, y[2]).
void curve(float* group, const float (&y)[6])
{
    for (int k = 0; k < 6; ++k) {
        group[2 * k] = 0.2f * float(k);
        group[2 * k + 1] = y[k];
    }
}

// The pair written for a step that applies in full. Steps 17 and 32 write their own second value
// instead of 100 to scale their effect.
void normalLayer(float* group)
{
    group[0] = 0.0f;
    group[1] = 100.0f;
}

// Clears 256 floats, so the pointer must be the start of a whole group and not a position inside
// one.
void zeroGroup(float* group) { std::fill(group, group + 256, 0.0f); }

// Layer in group g and no region shape in the group after it.
void layerAndNoShape(VX_Params& p, int g)
{
    // Groups g and g + 1 are both overwritten, so a step's own entries have to end below g. Step
    // 12 fills groups 0 to 7 and therefore passes 8.
    normalLayer(p.p[g]);
    zeroGroup(p.p[g + 1]);
}

// The one place where the record is turned into geometry entries. The picture step, the masks and
// the weight maps all go through it, which keeps them registered; a change here reaches all three
// alike.
void geometryEntries(VX_Params& p, const R& d)
{
    p.p[0][0] = d.Get(R::eDISTORTION_LENS);
    p.p[1][0] = d.Get(R::eDISTORTION_VERTICAL);
    p.p[2][0] = d.Get(R::eDISTORTION_HORIZONTAL);
    p.p[3][0] = d.Get(R::eDISTORTION_ROTATE);
    // The record's neutral zoom of 0.5 becomes 0 here, while the trapezoid and stretch values
    // below are mirrored around 0.5: 0.7 becomes 0.3 and the neutral 0.5 stays 0.5.
    p.p[4][0] = d.Get(R::eDISTORTION_ZOOM) - 0.5f;
    p.p[5][0] = d.Get(R::eDISTORTION_ASPECT);
    p.p[6][0] = d.Get(R::eDISTORTION_SCROLLH);
    p.p[6][1] = d.Get(R::eDISTORTION_SCROLLV);
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.5f;
    p.p[8][0] = float(d.AutoFit());
    p.p[9][0] = 1.0f - d.Get(R::eDISTORTION_TRAPEZH);
    p.p[9][1] = 1.0f - d.Get(R::eDISTORTION_TRAPEZV);
    // The vertical stretch comes before the horizontal one, the reverse of the trapezoid pair
    // above, so the indices must not be reordered by analogy.
    p.p[9][2] = 1.0f - d.Get(R::eDISTORTION_STRETCHV);
    p.p[9][3] = 1.0f - d.Get(R::eDISTORTION_STRETCHH);
}

// A zeroed block with the engine's quality settings and luminance weights; a
// picture smaller than the series counts as a preview of it. Without a series
// size the picture is its own full size.
std::unique_ptr<VX_Params> freshBlock(int seriesWidth, int seriesHeight, int width, int height)
{
    // The braces value-initialise the block, so entries a caller does not set start at zero.
    // Callers own the block through the returned pointer.
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->previewscalingfactor =
        seriesWidth > 0 && seriesHeight > 0
            ? VX_UI_GetPreviewScalingFactorFromResolution(seriesWidth, seriesHeight, width, height)
            : 1.0f;
    VX_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    p->kernel_exponent = VX_UI_GetKernelExponent();
    p->loopstep = VX_UI_GetLoopstep();
    return p;
}

// The engine's luminance weights from the picture or from the options' sliders.
void refreshLuminanceWeights(const unsigned short* picture, unsigned int width, unsigned int height)
{
    // With m_bSCA set the weights are measured from the picture and depend on when this is called;
    // otherwise the sliders give the same weights on each call.
    const SExposurePrepareOptions& options = CExposure::sm_PrepareOptions;
    if (options.m_bSCA)
        VX_UI_SetLuminanceRGBFromBuffer(picture, int(width), int(height), 1);
    else
        VX_UI_SetLuminanzConvRGB(options.m_afLuminanceSliders[0], options.m_afLuminanceSliders[1],
                                 options.m_afLuminanceSliders[2]);
}

// Works in place on a three-channel 16-bit picture; the casts only fit the parameter type.
// Category -1 and a zero span keep this run out of the RAW progress, which the callers report
// themselves.
void runGeometry(unsigned short* picture, int width, int height, VX_Params* p)
{
    OpenCLManager::getInstance()->executeKernel("VX_calcPixelRAWGeometry", unsigned(width), unsigned(height),
                                                reinterpret_cast<float*>(picture), reinterpret_cast<float*>(picture), 6,
                                                6, p, -1, 0.0f, 0.0f, true, true);
}

// Tests the sign before the cast, as a negative int turned into size_t would be huge. Callers
// treat 0 as nothing to do.
size_t pixelCount(int width, int height) { return width > 0 && height > 0 ? size_t(width) * size_t(height) : 0; }

} // namespace

// Hook that fills in the editor's mask pointers and their size and returns whether there are any.
// While it is null, the painter masks are left as they are.
bool (*CExposureSeries::sm_pfnSelectivePainterMasks)(CExposureSeries::SRAWAdjustMasks* masks) = nullptr;

// Decides for the chain, for the split of the progress bar and for the masks and weight maps alike
// whether the geometry runs, so that none of them is distorted without the others.
bool CExposureSeries::IsRAWAdjustDistortionActive(VX_RAWADJUST_DATA d)
{
    // Lens and rotation use a tolerance ten times finer than the rest: a rotation of 0.5005 counts
    // as active, a zoom of 0.5005 does not.
    if (differs(d.Get(R::eDISTORTION_LENS), 0.5f, 0.0001f) || differs(d.Get(R::eDISTORTION_ROTATE), 0.5f, 0.0001f))
        return true;
    for (R::EValue v : {R::eDISTORTION_VERTICAL, R::eDISTORTION_HORIZONTAL, R::eDISTORTION_ZOOM, R::eDISTORTION_ASPECT,
                        R::eDISTORTION_SCROLLH, R::eDISTORTION_SCROLLV, R::eDISTORTION_TRAPEZH, R::eDISTORTION_TRAPEZV,
                        R::eDISTORTION_STRETCHH, R::eDISTORTION_STRETCHV})
        if (differs(d.Get(v), 0.5f))
            return true;
    return false;
}

// Shrinks the size by 0.1 percent at a time until one side reaches its limit of 160 or 120, then
// goes back one step, so the result keeps the aspect ratio and stays just above both limits before
// truncation. 6000 x 4000 ends near 180 x 120 after about 3500 rounds. A size that is already at
// or below one of the limits is returned unchanged, and either output pointer may be null.
void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int* outWidth,
                                               unsigned int* outHeight)
{
    float w = float(width), h = float(height);
    if (w > 160.0f && h > 120.0f) {
        int steps = 0;
        do {
            w *= 0.999f;
            h *= 0.999f;
        } while (w > 160.0f && h > 120.0f && ++steps < 999999);
        // Undoes the last shrink, which had taken at least one side to or below its limit.
        w /= 0.999f;
        h /= 0.999f;
    }
    if (outWidth)
        *outWidth = unsigned(w);
    if (outHeight)
        *outHeight = unsigned(h);
}

// ---------------------------------------------------------------- the chain

void CExposureSeries::CalcRAWAdjustOnBuffer(VX_RAWADJUST_DATA d, unsigned int width, unsigned int height,
                                            unsigned short* source, unsigned short* destination, int category,
                                            float offset, float scale, float divisor)
{
    // The global progress is reset even when the call then returns because of a null buffer.
    VX_UI_ResetGlobalCalculationProgress();
    if (!source || !destination)
        return;
    const double t0 = VX_UI_GetActualTime();
    const CKernelOutputScope console(0);
    // Three 16-bit samples per pixel. Widening to size_t before multiplying keeps large pictures
    // from overflowing 32 bits.
    const size_t samples = size_t(width) * size_t(height) * 3;
    // All kernels run in place on the destination, so the source stays untouched unless both are
    // the same buffer, as in CalcRAWAdjust.
    if (source != destination)
        std::memcpy(destination, source, samples * sizeof(unsigned short));
    const CPanoramaModeScope panorama(d.PanoramaMode());

    auto v = [&d](R::EValue value) { return d.Get(value); };
    const float q = v(R::eDENOISE_QUALITY);
    const float wbR = v(R::eWHITEBALANCE_RED), wbG = v(R::eWHITEBALANCE_GREEN), wbB = v(R::eWHITEBALANCE_BLUE);
    auto anyDiffers = [&](std::initializer_list<R::EValue> values, float neutral) {
        for (R::EValue value : values)
            if (differs(v(value), neutral))
                return true;
        return false;
    };

    // Steps 1..40: whether each runs and its weight for the progress share.
    bool run[41] = {};
    // Only the ratios between the weights matter, as each is divided by the total of the active
    // steps. With just steps 8 and 34 on, the total is 14.5 + 10.2 = 24.7 and step 8 takes about
    // 59 percent of the span.
    float weight[41] = {};
    auto step = [&](int i, bool on, float w) {
        run[i] = on;
        weight[i] = w;
    };
    step(1, differs(v(R::eDENOISE_COLOR), 0.0f), 341.2f);
    // The cost follows the quality: the factor is 0.1 at quality 0 and 3.1 at quality 1, so the
    // weight runs from about 100 to about 3087. Step 40 scales in the same way.
    step(2, differs(v(R::eDENOISE_NOISE), 0.0f), 995.8f * (3.0f * q + 0.1f));
    step(3, differs(v(R::eDENOISE_COLORCLOUDS), 0.0f), 1285.4f);
    step(4, differs(v(R::eDENOISE_BANDING), 0.0f), 1360.8f);
    step(5, differs(v(R::eDENOISE_SMOOTH), 0.0f), 1050.1f);
    step(6, differs(v(R::eDENOISE_HOTPIXEL), 0.0f), 208.7f);
    // The temperature has its own neutral value instead of 0.5; a record holding 0.5 here does run
    // the step.
    step(7, differs(v(R::eWHITEBALANCE_TEMPERATURE), 0.34814814f), 24.7f);
    // What counts is whether the three values differ from each other, not from a fixed neutral:
    // 0.7 for all three leaves the step off.
    step(8, differs(wbR, wbG) || differs(wbG, wbB) || differs(wbR, wbB), 14.5f);
    step(9, anyDiffers({R::eCOLOR_CA_GREEN, R::eCOLOR_CA_BLUE, R::eCOLOR_CA_RED}, 0.5f), 130.0f);
    step(10, differs(v(R::eCOLOR_ABERRATION), 0.0f), 660.1f);
    step(11, anyDiffers({R::eCOLORBALANCE_CR, R::eCOLORBALANCE_MG, R::eCOLORBALANCE_YB}, 0.5f), 17.7f);
    step(12,
         anyDiffers({R::eCOLORBALANCE_WHITE, R::eCOLORBALANCE_WHITE_CR, R::eCOLORBALANCE_WHITE_MG,
                     R::eCOLORBALANCE_WHITE_YB, R::eCOLORBALANCE_BLACK, R::eCOLORBALANCE_BLACK_CR,
                     R::eCOLORBALANCE_BLACK_MG, R::eCOLORBALANCE_BLACK_YB},
                    0.5f),
         138.6f);
    step(13, anyDiffers({R::eEXPOSE_EV, R::eEXPOSE_EV_FINE}, 0.5f), 131.2f);
    step(14, differs(v(R::eEXPOSE_BRILLIANCE), 0.0f), 16.8f);
    step(15, differs(v(R::eFX_HIGHLIGHTS), 0.0f), 131.0f);
    step(16, anyDiffers({R::eEXPOSE_GAMMA, R::eEXPOSE_CONTRAST}, 0.5f), 72.9f);
    step(17, differs(v(R::eEXPOSE_DYN_BRIGHTNESS), 0.5f), 110.5f);
    step(18, anyDiffers({R::eEXPOSE_LIGHTS, R::eEXPOSE_SHADOWS}, 0.5f), 62.4f);
    step(19, anyDiffers({R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS}, 0.0f), 53.3f);
    step(20, differs(v(R::eEXPOSE_BLACKPOINT), 0.0f) || differs(v(R::eEXPOSE_WHITEPOINT), 1.0f), 9.4f);
    step(21, differs(v(R::eDETAIL_CLARITY), 0.25f), 845.1f);
    step(22, differs(v(R::eDETAIL_MICRODETAIL), 0.25f), 496.2f);
    step(23, differs(v(R::eCOLOR_DYNAMIC), 0.5f), 65.8f);
    step(24, differs(v(R::eCOLOR_INTENSITY), 0.5f), 35.4f);
    step(25, anyDiffers({R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE}, 0.0f), 10.6f);
    step(26, differs(v(R::eCOLOR_HUE), 0.5f), 39.4f);
    step(27,
         anyDiffers({R::ePALETTE_RED, R::ePALETTE_ORANGE, R::ePALETTE_YELLOW, R::ePALETTE_GREEN, R::ePALETTE_CYAN,
                     R::ePALETTE_BLUE, R::ePALETTE_PURPLE, R::ePALETTE_MAGENTA},
                    0.5f),
         149.1f);
    step(28, anyDiffers({R::eCOLOR_LIGHTS, R::eCOLOR_SHADOWS}, 0.5f), 32.8f);
    step(29, differs(v(R::eDISTORTION_VIGNETTE), 0.5f), 68.4f);
    step(30, IsRAWAdjustDistortionActive(d), 361.2f);
    step(31, differs(v(R::eFX_FOG), 0.0f), 219.5f);
    step(32, differs(v(R::eFX_GAUSS_BLUR), 0.0f), 181.7f);
    step(33, differs(v(R::eFX_AURA), 0.0f), 211.5f);
    step(34, differs(v(R::eFX_SEPIA), 0.0f), 10.2f);
    step(35, differs(v(R::eFX_GRAIN), 0.0f), 41.9f);
    step(36, differs(v(R::eFX_ND_TOP), 0.5f), 37.3f);
    step(37, differs(v(R::eFX_ND_BOTTOM), 0.5f), 37.3f);
    step(38, differs(v(R::eFX_ND_LEFT), 0.5f), 37.3f);
    step(39, differs(v(R::eFX_ND_RIGHT), 0.5f), 37.3f);
    step(40, differs(v(R::eDENOISE_SHARPEN), 0.0f), 678.6f * (3.0f * q + 0.1f));
    // Stays 0 when no step is active. The division by it happens only inside a kernel run, which
    // needs an active step, provided the weights are positive.
    float total = 0.0f;
    for (int i = 1; i <= 40; ++i)
        if (run[i])
            total += weight[i];

    // One block serves all steps and is not cleared between them. Entries left by an earlier step
    // are still there, so a step has to write each entry its kernel reads.
    auto block = freshBlock(m_iWidth, m_iHeight, int(width), int(height));
    VX_Params& p = *block;
    const float s = p.previewscalingfactor;
    refreshLuminanceWeights(destination, width, height);

    float done = 0.0f;
    // One kernel run: its progress covers `spanWeight` of the total, and `advance` is added to the work done.
    auto kernel = [&](const char* name, float spanWeight, float advance) {
        // The start is reached by dividing and the span by multiplying, so a caller passes the
        // same share twice: as scale and, inverted, as divisor. Otherwise the steps would not join
        // up on the bar.
        const float start = offset + (done / total) / divisor;
        const float span = (spanWeight / total) * scale;
        OpenCLManager::getInstance()->executeKernel(name, width, height, reinterpret_cast<float*>(destination),
                                                    reinterpret_cast<float*>(destination), 6, 6, &p, category, start,
                                                    span, true, true);
        done += advance;
    };
    // For steps done in a single kernel run: the whole weight is both shown and added to the work
    // done.
    auto plain = [&](int i, const char* name) { kernel(name, weight[i], weight[i]); };
    // The small offset keeps the value above zero at quality 0, and the minimum holds it at 1 for
    // quality 1.
    const float quality = VX_min(q + 0.001f, 1.0f);

    if (run[1]) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = v(R::eDENOISE_COLOR);
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        plain(1, "VX_calcPixelDeNoiseColor");
    }
    if (run[2]) {
        // The exponent flattens low settings: 0.5 gives about 0.435 at full size. On a preview the
        // root of the scaling factor weakens it further, so a factor of 0.25 halves it to about
        // 0.218.
        const float strength = std::pow(v(R::eDENOISE_NOISE), 1.2f) * std::pow(s, 0.5f);
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        p.p[0][0] = strength;
        p.p[1][0] = quality;
        kernel("VX_calcPixelDeNoiseLumHD", 0.75f * weight[2], 0.75f * weight[2]);
        // A second, gentler pass over the result of the first, with a third of the strength and
        // half the quality. The two passes share the step's weight 3 to 1.
        p.p[0][0] = 0.33333f * strength;
        p.p[1][0] = 0.5f * quality;
        kernel("VX_calcPixelDeNoiseLumHD", 0.25f * weight[2], 0.25f * weight[2]);
    }
    if (run[3]) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = v(R::eDENOISE_COLORCLOUDS);
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        plain(3, "VX_calcPixelColorClouds");
    }
    if (run[4]) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = v(R::eDENOISE_BANDING);
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        plain(4, "VX_calcPixelDeNoiseBanding");
    }
    if (run[5]) {
        p.p[0][0] = 0.1f;
        // Here 0.25 means no change for the local contrast kernel and lower values smooth: the
        // setting 1 gives 0.0625. The same kernel serves clarity and micro-detail further down.
        p.p[1][0] = 0.25f - 0.1875f * std::pow(v(R::eDENOISE_SMOOTH), 0.75f);
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        // Run twice on its own output. The fixed advance of 525.05 is half of the weight 1050.1
        // given to step 5 above, so the two must be changed together.
        kernel("VX_calcPixelLocalContrast", 0.5f * weight[5], 525.05f);
        kernel("VX_calcPixelLocalContrast", 0.5f * weight[5], 525.05f);
    }
    if (run[6]) {
        p.p[0][0] = v(R::eDENOISE_HOTPIXEL);
        // The curve falls to 0 at both ends and is 1 at 0.4 and 0.6, so the effect fades out
        // towards x = 0 and x = 1.
        curve(p.p[1], {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f});
        layerAndNoShape(p, 2);
        plain(6, "VX_calcPixelDeNoiseMedian");
    }
    if (run[7]) {
        p.p[0][0] = v(R::eWHITEBALANCE_TEMPERATURE);
        flatCurve(p.p[1]);
        layerAndNoShape(p, 2);
        plain(7, "VX_calcPixelColorTemperature");
    }
    if (run[8]) {
        p.p[0][2] = wbR;
        p.p[0][3] = wbG;
        p.p[0][4] = wbB;
        layerAndNoShape(p, 1);
        plain(8, "VX_calcPixelWhitebalance");
    }
    if (run[9]) {
        p.p[0][0] = VX_clamp(v(R::eCOLOR_CA_GREEN), 0.0f, 1.0f);
        p.p[1][0] = VX_clamp(v(R::eCOLOR_CA_BLUE), 0.0f, 1.0f);
        p.p[2][0] = VX_clamp(v(R::eCOLOR_CA_RED), 0.0f, 1.0f);
        p.p[3][0] = 0.0f;
        p.p[4][0] = 0.5f;
        p.p[4][1] = 0.5f;
        layerAndNoShape(p, 5);
        plain(9, "VX_calcPixelChromaticZoom");
    }
    if (run[10]) {
        p.p[0][0] = 0.4f;
        p.p[1][0] = v(R::eCOLOR_ABERRATION);
        layerAndNoShape(p, 2);
        plain(10, "VX_calcPixelChromaticAberration");
    }
    if (run[11]) {
        // Halves the distance from neutral: a setting of 1.0 reaches the kernel as 0.75, and 0.5
        // stays 0.5. The gamma of step 16 is damped in the same way.
        p.p[0][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_CR) - 0.5f);
        p.p[1][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_MG) - 0.5f);
        p.p[2][0] = 0.5f + 0.5f * (v(R::eCOLORBALANCE_YB) - 0.5f);
        layerAndNoShape(p, 3);
        plain(11, "VX_calcPixelColorBalance");
    }
    if (run[12]) {
        const R::EValue values[8] = {R::eCOLORBALANCE_WHITE,    R::eCOLORBALANCE_WHITE_CR, R::eCOLORBALANCE_WHITE_MG,
                                     R::eCOLORBALANCE_WHITE_YB, R::eCOLORBALANCE_BLACK,    R::eCOLORBALANCE_BLACK_CR,
                                     R::eCOLORBALANCE_BLACK_MG, R::eCOLORBALANCE_BLACK_YB};
        for (int g = 0; g < 8; ++g)
            p.p[g][0] = v(values[g]);
        layerAndNoShape(p, 8);
        plain(12, "VX_calcPixelBWcorrection");
    }
    if (run[13]) {
        p.p[0][0] = v(R::eEXPOSE_EV);
        p.p[1][0] = v(R::eEXPOSE_EV_FINE);
        layerAndNoShape(p, 2);
        plain(13, "VX_calcPixelExposureValue");
    }
    if (run[14]) {
        // The weighted black and white point, blended into the picture by the brilliance.
        const float brilliance = v(R::eEXPOSE_BRILLIANCE);
        // The kernel overwrites the picture, so the blend needs a copy of it from before. If the
        // allocation fails, the blend is skipped and the kernel's output stands as it is.
        auto* before = static_cast<unsigned short*>(std::malloc(samples * sizeof(unsigned short)));
        if (before)
            std::memcpy(before, destination, samples * sizeof(unsigned short));
        const float luminance = VX_UI_GetAverageLuminance(destination, float(width), float(height));
        p.p[0][0] = std::pow(luminance, 1.5f) * brilliance;
        layerAndNoShape(p, 1);
        plain(14, "VX_calcPixelWeighedBW");
        if (before) {
            // Blend factor in 14-bit fixed point, for a brilliance from 0 to 1. A brilliance of
            // 0.25 gives 8192, one half, so 40000 before and 50000 after become 45000. The two
            // factors add up to 16384, and 65535 * 16384 still fits into 32 bits.
            const uint32_t a = uint32_t(std::sqrt(brilliance) * 16384.0f);
            for (size_t i = 0; i < samples; ++i)
                destination[i] = static_cast<unsigned short>(
                    (uint32_t(before[i]) * (16384u - a) + uint32_t(destination[i]) * a) >> 14);
            std::free(before);
        }
    }
    if (run[15]) {
        p.p[0][0] = v(R::eFX_HIGHLIGHTS);
        p.p[1][0] = 1.0f;
        p.p[2][0] = 1.0f;
        layerAndNoShape(p, 3);
        plain(15, "VX_calcPixelHighlightRecover");
    }
    if (run[16]) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = v(R::eEXPOSE_CONTRAST);
        p.p[2][0] = 0.5f + 0.5f * (v(R::eEXPOSE_GAMMA) - 0.5f);
        flatCurve(p.p[3]);
        layerAndNoShape(p, 4);
        plain(16, "VX_calcPixelBasicTools");
    }
    if (run[17]) {
        const float brightness = v(R::eEXPOSE_DYN_BRIGHTNESS);
        p.p[0][0] = brightness;
        p.p[1][0] = 0.0f;
        p.p[2][0] = 0.0f;
        // Takes the place of the usual 100 in the layer pair and grows with the distance from
        // neutral: brightness 0.75 gives 50, while 0 and 1 give the full 100.
        p.p[2][1] = 200.0f * std::fabs(brightness - 0.5f);
        zeroGroup(p.p[3]);
        plain(17, "VX_calcPixelDynamicLuminance");
    }
    if (run[18]) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = 0.0f;
        p.p[2][0] = v(R::eEXPOSE_LIGHTS);
        p.p[3][0] = v(R::eEXPOSE_SHADOWS);
        layerAndNoShape(p, 4);
        plain(18, "VX_calcPixelLightShadow");
    }
    if (run[19]) {
        p.p[0][0] = v(R::eEXPOSE_BALANCE_SHADOWS);
        p.p[1][0] = v(R::eEXPOSE_BALANCE_LIGHTS);
        layerAndNoShape(p, 2);
        plain(19, "VX_calcPixelBalanceShadowLight");
    }
    if (run[20]) {
        p.p[0][0] = v(R::eEXPOSE_BLACKPOINT);
        p.p[1][0] = v(R::eEXPOSE_WHITEPOINT);
        layerAndNoShape(p, 2);
        plain(20, "VX_calcPixelmanualbwpoint");
    }
    // Steps 1 to 20 may have changed the picture, so weights taken from it are measured again
    // before the detail and colour steps.
    refreshLuminanceWeights(destination, width, height);

    // Clarity and micro-detail: a strength map around 0.25 (no change) and a zone curve.
    auto detail = [&](int i, float radius, R::EValue amount, R::EValue shadows, R::EValue midtones, R::EValue lights) {
        const float a = v(amount);
        const float S = v(shadows), M = v(midtones), L = v(lights);
        p.p[0][0] = radius;
        p.p[1][0] = a <= 0.25f ? a : 2.0f * (a - 0.25f);
        // The ends belong to shadows and lights alone, the points between mix in a quarter of the
        // neighbouring zone. Shadows 1, midtones 0.5 and lights 0 give 1, 1.125, 0.75, 0.5, 0.125
        // and 0; the clamp below cuts the second to 1.
        const float y[6] = {S, S + 0.25f * M, M + 0.25f * S, M + 0.25f * L, L + 0.25f * M, L};
        float clamped[6];
        for (int k = 0; k < 6; ++k)
            clamped[k] = VX_clamp(y[k], 0.0f, 1.0f);
        curve(p.p[2], clamped);
        layerAndNoShape(p, 3);
        plain(i, "VX_calcPixelLocalContrast");
    };
    if (run[21])
        detail(21, 1.0f, R::eDETAIL_CLARITY, R::eDETAIL_CLARITY_SHADOWS, R::eDETAIL_CLARITY_MIDTONES,
               R::eDETAIL_CLARITY_LIGHTS);
    if (run[22])
        detail(22, 0.1f, R::eDETAIL_MICRODETAIL, R::eDETAIL_MICRODETAIL_SHADOWS, R::eDETAIL_MICRODETAIL_MIDTONES,
               R::eDETAIL_MICRODETAIL_LIGHTS);
    if (run[23]) {
        p.p[0][0] = v(R::eCOLOR_DYNAMIC);
        flatCurve(p.p[1]);
        layerAndNoShape(p, 2);
        plain(23, "VX_calcPixelColorVibrance");
    }
    if (run[24]) {
        p.p[0][0] = v(R::eCOLOR_INTENSITY);
        flatCurve(p.p[1]);
        layerAndNoShape(p, 2);
        plain(24, "VX_calcPixelColorIntensity");
    }
    if (run[25]) {
        // These settings are neutral at 0, unlike most others, and are moved to the kernel's 0.5
        // here: 1 becomes 0.75 and -1 becomes 0.25.
        p.p[0][0] = 0.5f + 0.25f * v(R::eCOLOR_GAMMA_RED);
        p.p[1][0] = 0.5f + 0.25f * v(R::eCOLOR_GAMMA_GREEN);
        p.p[2][0] = 0.5f + 0.25f * v(R::eCOLOR_GAMMA_BLUE);
        layerAndNoShape(p, 3);
        plain(25, "VX_calcPixelGammaColor");
    }
    if (run[26]) {
        p.p[0][0] = v(R::eCOLOR_HUE);
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        flatCurve(p.p[3]);
        layerAndNoShape(p, 4);
        plain(26, "VX_calcPixelHSL");
    }
    if (run[27]) {
        // Counts on the eight palette values being consecutive enumerators that start with
        // ePALETTE_RED. Inserting or reordering one would send settings to the wrong group.
        for (int g = 0; g < 8; ++g)
            p.p[g][0] = v(R::EValue(R::ePALETTE_RED + g));
        layerAndNoShape(p, 8);
        plain(27, "VX_calcPixelColorPalette");
    }
    if (run[28]) {
        p.p[0][0] = v(R::eCOLOR_LIGHTS);
        p.p[1][0] = v(R::eCOLOR_SHADOWS);
        layerAndNoShape(p, 2);
        plain(28, "VX_calcPixelColorLightShadow");
    }
    if (run[29]) {
        // Rescales the setting to -1..1 around neutral. The power of 1.5 makes small moves finer
        // and the sign is put back afterwards: 0.75 gives about 0.62, 1.0 gives 0.85 and 0 gives
        // 0.15.
        const float dv = 2.0f * (v(R::eDISTORTION_VIGNETTE) - 0.5f);
        p.p[0][0] = 0.5f + 0.35f * VX_sign(dv) * std::pow(std::fabs(dv), 1.5f);
        p.p[1][0] = 0.0f;
        p.p[2][0] = 1.0f;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][2] = 1.0f;
        p.p[4][3] = 1.0f;
        p.p[4][4] = 1.0f;
        layerAndNoShape(p, 5);
        plain(29, "VX_calcPixelVignette");
    }
    // Uses the same entries and kernel as the masks and weight maps, but with the chain's
    // progress. Unlike the other steps it writes no layer or shape, as the geometry fills groups 0
    // to 9 itself.
    if (run[30]) {
        geometryEntries(p, d);
        plain(30, "VX_calcPixelRAWGeometry");
    }
    if (run[31]) {
        p.p[0][0] = v(R::eFX_FOG);
        layerAndNoShape(p, 1);
        plain(31, "VX_calcPixelReduceFog");
    }
    if (run[32]) {
        const float blur = v(R::eFX_GAUSS_BLUR);
        p.p[0][0] = std::pow(blur, 1.5f);
        p.p[1][0] = 0.0f;
        // The blur setting also acts as the layer's second value, so a weak blur is both narrower
        // and less strongly applied: 0.25 gives 0.125 and 25.
        p.p[1][1] = 100.0f * blur;
        zeroGroup(p.p[2]);
        kernel("VX_calcPixelGaussSmooth", 0.5f * weight[32], weight[32]);
    }
    if (run[33]) {
        const float aura = v(R::eFX_AURA);
        p.p[0][0] = 0.2f;
        p.p[1][0] = aura;
        p.p[2][0] = 0.2f * aura;
        layerAndNoShape(p, 3);
        kernel("VX_calcPixelGaussAura", 0.5f * weight[33], weight[33]);
    }
    if (run[34]) {
        const float sepia = v(R::eFX_SEPIA);
        // Six equal heights make the curve constant, so the sepia strength is the same at each
        // position.
        curve(p.p[0], {sepia, sepia, sepia, sepia, sepia, sepia});
        p.p[1][2] = 237.0f / 255.0f;
        p.p[1][3] = 192.0f / 255.0f;
        p.p[1][4] = 120.0f / 255.0f;
        layerAndNoShape(p, 2);
        plain(34, "VX_calcPixelSepia");
    }
    if (run[35]) {
        p.p[0][0] = v(R::eFX_GRAIN);
        p.p[1][0] = 0.0f;
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        kernel("VX_calcPixelAddGrain", 0.5f * weight[35], weight[35]);
    }
    // Graduated filters from the four edges: the line the brightness gradient starts at.
    const struct {
        R::EValue value;
        float x1, y1, x2, y2;
    } edges[4] = {{R::eFX_ND_TOP, 0.25f, 1.0f, 0.75f, 1.0f},
                  {R::eFX_ND_BOTTOM, 0.25f, 0.0f, 0.75f, 0.0f},
                  {R::eFX_ND_LEFT, 1.0f, 0.25f, 1.0f, 0.75f},
                  {R::eFX_ND_RIGHT, 0.0f, 0.25f, 0.0f, 0.75f}};
    for (int e = 0; e < 4; ++e) {
        // The order of the table must match steps 36 to 39, as the index alone ties an edge to its
        // switch and its weight.
        if (!run[36 + e])
            continue;
        p.p[0][0] = v(edges[e].value);
        p.p[1][0] = 0.0f;
        p.p[2][0] = edges[e].x1;
        p.p[2][1] = edges[e].y1;
        p.p[2][2] = edges[e].x2;
        p.p[2][3] = edges[e].y2;
        layerAndNoShape(p, 3);
        plain(36 + e, "VX_calcPixelTiltGamma");
    }
    // Measured once more, since sharpening runs last and works on the picture as steps 21 to 39
    // left it.
    refreshLuminanceWeights(destination, width, height);
    if (run[40]) {
        p.p[0][0] = std::pow(s, 0.5f) * v(R::eDENOISE_SHARPEN);
        p.p[1][0] = quality;
        flatCurve(p.p[2]);
        layerAndNoShape(p, 3);
        // Nothing reads the work done after this step, hence the advance of 0.
        kernel("VX_calcPixelHDLumSharpen", weight[40], 0.0f);
    }

    VX_UI_SetGlobalCalculationProgress(1.0f);
    // The output level is put back before the scope ends, and the timing is logged only if that
    // level was not zero.
    console.Change(console.Saved());
    if (console.Saved())
        zoInfo(lcModel).noquote().nospace()
            << "CalcRAWAdjustOnBuffer: " << float(VX_UI_CalcTimeDifference(t0)) << " ms";
}

// ---------------------------------------------------------------- the series

void CExposureSeries::CalcRAWAdjust(VX_RAWADJUST_DATA d)
{
    // With a distortion the pictures fill the bar up to 0.7, the painter masks go on to 0.9 and
    // the weight maps to 1.0. Without one both mask methods return before reporting, so the
    // pictures take the whole bar.
    const float share = IsRAWAdjustDistortionActive(d) ? 0.7f : 1.0f;
    const CKernelOutputScope console(0);
    // Synthetic, dark and flat exposures are not developed. They are left out of the count as
    // well, so the title and the progress shares match the pictures that are processed.
    auto developed = [](const CExposure* e) { return !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat; };
    const int count = int(std::count_if(m_vecExposures.begin(), m_vecExposures.end(), developed));
    const int n = std::max(count, 1);
    VX_UI_ResetGlobalCalculationProgress();

    const QString title = QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung");
    int k = 0;
    for (CExposure* e : m_vecExposures) {
        if (!developed(e))
            continue;
        const double t0 = VX_UI_GetActualTime();
        HDRProgressThread::SetTitle(title + QString::asprintf(" %d/%d", k + 1, n));
        if (e->m_pBuffer) {
            // Develops in place, so another call works on already developed data. For the second
            // of three pictures with share 0.7 the offset and scale are both 0.233 and the divisor
            // is 4.286; halfway through its work the bar stands at 0.35.
            CalcRAWAdjustOnBuffer(d, unsigned(m_iWidth), unsigned(m_iHeight), e->m_pBuffer, e->m_pBuffer,
                                  int(kRAWCategory), float(k) * share / float(n), share / float(n), float(n) / share);
            // The preview is scaled down from the developed picture instead of being developed
            // separately, so the two cannot drift apart.
            if (e->m_pBufferPrev)
                VX_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pBufferPrev, float(m_iWidthPrev), float(m_iHeightPrev),
                                         float(m_iWidthPrev), float(m_iWidth), float(m_iHeight), 0.0f, 0.0f,
                                         float(m_iWidth), float(m_iHeight));
        }
        HDRProgressThread::SetTitle(title + QString::asprintf(" %d/%d", k + 1, n));
        HDRProgressThread::AddMessage(kRAWCategory, float(k + 1) * share / float(n));
        zoInfo(lcModel).noquote().nospace()
            << "RAW-Adjust " << k + 1 << "/" << n << ": " << VX_UI_CalcTimeDifference(t0) << " ms";
        // Counts exposures without a buffer too, as they are part of n; the bar would otherwise
        // stop short of its share.
        ++k;
    }

    double t0 = VX_UI_GetActualTime();
    CalcRAWAdjustSelectivePainterMasks(d);
    zoInfo(lcModel, "%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r", VX_UI_CalcTimeDifference(t0));
    t0 = VX_UI_GetActualTime();
    CalcRAWAdjustManualWeightmaps(d);
    zoInfo(lcModel, "%11.4f ms - CalcRAWAdjustManualWeightmaps \r", VX_UI_CalcTimeDifference(t0));
    // Comes last, once the other exposures hold their developed pictures.
    UpdateSynthetics();
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(VX_RAWADJUST_DATA d)
{
    const CKernelOutputScope console(0);
    // Without a distortion the masks already fit the pictures, so the editor is not even asked for
    // them.
    if (!IsRAWAdjustDistortionActive(d))
        return;
    SRAWAdjustMasks masks;
    if (!sm_pfnSelectivePainterMasks || !sm_pfnSelectivePainterMasks(&masks))
        return;
    const size_t pixels = pixelCount(masks.iMaskWidth, masks.iMaskHeight);
    if (pixels == 0)
        return;
    // Six bytes per pixel: three channels of 16 bits. The single buffer is reused for one mask
    // after another.
    auto* scratch = static_cast<unsigned short*>(std::malloc(pixels * 6));
    if (!scratch)
        return;
    const int w = masks.iMaskWidth, h = masks.iMaskHeight;
    for (int j = 0; j < 14; ++j) {
        CalcRAWAdjustDistortionOnMask(d, w, h, masks.pStandardMask[j], scratch, 1);
        // The 14 masks take the bar from 0.7 to 0.82; the four composite pairs below add 0.02 each
        // and end at 0.9.
        HDRProgressThread::AddMessage(kRAWCategory, 0.7f + float(j + 1) * 0.12f / 14.0f);
        zoInfo(lcModel).noquote().nospace() << "RAWAdjust EffectMask: " << j;
    }
    for (int i = 0; i < 4; ++i) {
        CalcRAWAdjustDistortionOnMask(d, w, h, masks.pCompositeMask[i], scratch, 1);
        // A composite image has three channels and is distorted in place. The scratch argument is
        // then only tested for null, so the image itself is passed and a missing image is skipped.
        CalcRAWAdjustDistortionOnMask(d, w, h, masks.pCompositeImage[i], masks.pCompositeImage[i], 3);
        HDRProgressThread::AddMessage(kRAWCategory, 0.82f + float(i + 1) * 0.08f * 0.25f);
        zoInfo(lcModel).noquote().nospace() << "RAWAdjust CompositeMask: " << i;
    }
    HDRProgressThread::AddMessage(kRAWCategory, 0.9f);
    std::free(scratch);
}

void CExposureSeries::CalcRAWAdjustManualWeightmaps(VX_RAWADJUST_DATA d)
{
    const CKernelOutputScope console(0);
    if (!IsRAWAdjustDistortionActive(d))
        return;
    const size_t pixels = pixelCount(m_iWidth, m_iHeight);
    auto* scratch = pixels ? static_cast<unsigned short*>(std::malloc(pixels * 6)) : nullptr;
    // A failed allocation ends the work, but an empty series goes on without a buffer so that the
    // bar still reaches 1.0. Freeing the null pointer at the end has no effect.
    if (!scratch && !m_vecExposures.empty())
        return;
    const float count = float(m_vecExposures.size());
    for (size_t i = 0; i < m_vecExposures.size(); ++i) {
        CExposure* e = m_vecExposures[i];
        // An unpainted map is zero, and so is its preview: the distortion and the scaling leave it as it is.
        if (e->m_pManualWeightmap && PaintedMaps::Holds(e)) {
            CalcRAWAdjustDistortionOnManualWeightmap(d, m_iWidth, m_iHeight, e->m_pManualWeightmap, scratch);
            // Rebuilt from the distorted full-size map, so it has to come after the distortion.
            if (e->m_pManualWeightmapPrev)
                VX_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_pManualWeightmap, e->m_pManualWeightmapPrev,
                                                                 float(m_iWidthPrev), float(m_iHeightPrev),
                                                                 float(m_iWidthPrev), float(m_iWidth), float(m_iHeight),
                                                                 0.0f, 0.0f, float(m_iWidth), float(m_iHeight));
        }
        // Reported for skipped exposures too, so the bar moves evenly from 0.9 to 1.0 over the
        // whole series.
        HDRProgressThread::AddMessage(kRAWCategory, 0.9f + float(i + 1) * 0.1f / count);
    }
    HDRProgressThread::AddMessage(kRAWCategory, 1.0f);
    std::free(scratch);
}

void CExposureSeries::CalcRAWAdjustDistortionOnMask(VX_RAWADJUST_DATA d, int width, int height, unsigned short* mask,
                                                    unsigned short* scratch, int channels)
{
    const size_t pixels = pixelCount(width, height);
    // Null masks are accepted and skipped, which lets the callers pass on the editor's pointers
    // without testing them.
    if (!mask || !scratch || pixels == 0)
        return;
    // The kernel needs three channels. A single-channel mask is copied into all three of the
    // scratch picture and read back from the first; a three-channel one is handed over directly.
    unsigned short* picture = channels == 1 ? scratch : mask;
    if (channels == 1)
        for (size_t i = 0; i < pixels; ++i)
            scratch[3 * i] = scratch[3 * i + 1] = scratch[3 * i + 2] = mask[i];
    // The block is made for the mask's own size, which may be smaller than the series and then
    // counts as a preview.
    auto block = freshBlock(m_iWidth, m_iHeight, width, height);
    geometryEntries(*block, d);
    runGeometry(picture, width, height, block.get());
    if (channels == 1)
        for (size_t i = 0; i < pixels; ++i)
            mask[i] = scratch[3 * i];
}

void CExposureSeries::CalcRAWAdjustDistortionOnManualWeightmap(VX_RAWADJUST_DATA d, int width, int height, short* map,
                                                               unsigned short* scratch)
{
    const size_t pixels = pixelCount(width, height);
    if (!map || !scratch || pixels == 0)
        return;
    // Signed weights shifted into 0..65535, so that "no weight" (0) sits at 32768.
    unsigned int any = 0;
    for (size_t i = 0; i < pixels; ++i) {
        // Flipping the top bit adds 32768 and keeps the order of the weights: -1 becomes 32767, 0
        // becomes 32768 and 100 becomes 32868. A plain cast would put -1 at 65535, far from its
        // neighbour 0, and mixing the two would give nonsense.
        const auto u = static_cast<unsigned short>(static_cast<unsigned short>(map[i]) ^ 0x8000u);
        scratch[3 * i] = scratch[3 * i + 1] = scratch[3 * i + 2] = u;
        any |= u;
    }
    // In a map of nothing but zeros each shifted value is 0x8000, and so is their OR. Such a map
    // is left as it is and the kernel run is saved.
    if (any == 0x8000u)
        return;
    auto block = freshBlock(m_iWidth, m_iHeight, width, height);
    geometryEntries(*block, d);
    runGeometry(scratch, width, height, block.get());
    // Flipping the same bit again undoes the shift, so 32868 turns back into 100. One channel is
    // enough, as all three started out equal.
    for (size_t i = 0; i < pixels; ++i)
        map[i] = static_cast<short>(static_cast<unsigned short>(scratch[3 * i] ^ 0x8000u));
}

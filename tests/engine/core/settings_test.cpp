/*
 * Drives the engine's settings through their free setter and getter functions and checks startup
 * values, range limits and derived values. The settings live in the engine between calls, so a
 * test sees whatever ran before it in the same process. For that reason several tests end by
 * writing usual values back, and those that depend on a known state set it first. Some calls also
 * change a setting as a side effect, such as the image size mode or the preview scaling factor,
 * and the tests read that back too.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// One row of the clamp table. The getter returns double so that int and float settings go through
// the same comparison.
struct ClampCase {
    const char* name;
    std::function<void()> set;
    std::function<double()> get;
    double expected;
};

TEST(EngineSettings, StartupValues)
{
    EXPECT_EQ(VX_UI_GetLoopstep(), 1);
    EXPECT_FLOAT_EQ(VX_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(VX_UI_GetKernelSampleRate(), 0.65f);
    EXPECT_FLOAT_EQ(VX_UI_GetCalculationQuality(), 0.5f);
    EXPECT_EQ(VX_UI_GetFocusNormalizeMode(), 1);
    EXPECT_EQ(VX_UI_GetDeBlurSize(), 50);
    EXPECT_EQ(VX_UI_GetDeBlurKernelDivStep(), 53);
    EXPECT_FLOAT_EQ(VX_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(VX_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(VX_UI_GetPixelPerKernelPack(), 8192);
    EXPECT_EQ(VX_UI_GetRandomSeed(), 2134756169);
    EXPECT_EQ(VX_UI_GetBackgroundColor(), 0x2e2e2e);
    EXPECT_EQ(VX_UI_GetButtonHoverColor(), 0x5e5e5e);
    EXPECT_EQ(VX_UI_GetTextureOverrideIndexMode(), -1);
    int it, det;
    float soft, softpow, br, bri, sh, li, ns, nl, aura, col;
    // The getter fills twelve outputs in one call; just the first three are compared.
    VX_UI_GetToneMappingStyleModeParameters(&it, &soft, &softpow, &det, &br, &bri, &sh, &li, &ns, &nl, &aura, &col);
    EXPECT_EQ(it, 4);
    EXPECT_FLOAT_EQ(soft, 3.0f);
    EXPECT_FLOAT_EQ(softpow, 1.0f);
    int active;
    float x, y, size;
    VX_UI_GetPOIData(&active, &x, &y, &size);
    EXPECT_EQ(active, 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(size, 0.1f);
}

TEST(EngineSettings, ClampsTable)
{
    const ClampCase cases[] = {
        {"thread count 0", [] { VX_UI_SetIdealThreadCount(0); }, [] { return VX_UI_GetIdealThreadCount(); }, 1},
        {"thread count -4", [] { VX_UI_SetIdealThreadCount(-4); }, [] { return VX_UI_GetIdealThreadCount(); }, 1},
        {"preview size", [] { VX_UI_SetPreviewSize(0.05f); }, [] { return VX_UI_GetPreviewSize(); }, 0.1f},
        {"scaling high", [] { VX_UI_SetPreviewScalingFactor(1.5f); }, [] { return VX_UI_GetPreviewScalingFactor(); },
         1.0},
        {"scaling low", [] { VX_UI_SetPreviewScalingFactor(-0.2f); }, [] { return VX_UI_GetPreviewScalingFactor(); },
         0.0},
        {"gamma low", [] { VX_UI_SetHDRGammaValue(0.0f); }, [] { return VX_UI_GetHDRGammaValue(); }, 0.01f},
        {"gamma high", [] { VX_UI_SetHDRGammaValue(12.0f); }, [] { return VX_UI_GetHDRGammaValue(); }, 9.99f},
        {"compression 9", [] { VX_UI_SetCompressionLevel(9); }, [] { return VX_UI_GetCompressionLevel(); }, 5},
        {"compression -1", [] { VX_UI_SetCompressionLevel(-1); }, [] { return VX_UI_GetCompressionLevel(); }, 0},
        {"deblur 0", [] { VX_UI_SetDeBlurSize(0); }, [] { return VX_UI_GetDeBlurSize(); }, 1},
        {"deblur 20000", [] { VX_UI_SetDeBlurSize(20000); }, [] { return VX_UI_GetDeBlurSize(); }, 16383},
        {"divstep 0", [] { VX_UI_SetDeBlurKernelDivStep(0); }, [] { return VX_UI_GetDeBlurKernelDivStep(); }, 1},
        {"tm3d -3", [] { VX_UI_SetTM3dIterations(-3); }, [] { return VX_UI_GetTM3dIterations(); }, 0},
        {"integral 40", [] { VX_UI_SetIntegralHDRMultiplier(40); }, [] { return VX_UI_GetIntegralHDRMultiplier(); },
         31},
        {"integral -1", [] { VX_UI_SetIntegralHDRMultiplier(-1); }, [] { return VX_UI_GetIntegralHDRMultiplier(); }, 0},
        {"test bit 40",
         [] {
             // Empties the mask first, so the expected 0 shows that bit 40 was ignored and did not
             // land on some other bit.
             VX_UI_SetTestModeAbsolut(0);
             VX_UI_SetTestMode(40);
         },
         [] { return VX_testmode; }, 0},
        {"test bit 40 read", [] { VX_UI_SetTestModeAbsolut(-1); }, [] { return VX_UI_GetTestMode(40); }, 0},
        {"test bit 3",
         [] {
             // On an empty mask, bit 3 reads back as its mask value 1 << 3 = 8, not as 1.
             VX_UI_SetTestModeAbsolut(0);
             VX_UI_SetTestMode(3);
         },
         [] { return VX_UI_GetTestMode(3); }, 8},
        {"mem mode 9 ignored", [] { VX_UI_SetMaxMemAllocSize(9, 5); }, [] { return VX_UI_GetMaxMemAllocSize(9); }, 0},
        {"seed stream 5000", [] { VX_UI_SetArrayRandomSeed(5000, 7); }, [] { return VX_UI_GetArrayRandomSeed(5000); },
         0},
        {"seed stream 1023", [] { VX_UI_SetArrayRandomSeed(1023, 7); }, [] { return VX_UI_GetArrayRandomSeed(1023); },
         7},
    };
    for (const ClampCase& c : cases) {
        // Setter and getter run back to back, because several rows write the same setting and a
        // later row would replace the value.
        c.set();
        EXPECT_NEAR(c.get(), c.expected, 1e-6) << c.name;
    }
    // Clears bit 3, which the last test-mode row left set. Gamma, compression and both deblur
    // values below return to what StartupValues expects, should that test run later in the same
    // process.
    VX_UI_SetTestModeAbsolut(0);
    VX_UI_SetIdealThreadCount(8);
    VX_UI_SetPreviewSize(1.0f);
    VX_UI_SetPreviewScalingFactor(1.0f);
    VX_UI_SetHDRGammaValue(2.2f);
    VX_UI_SetCompressionLevel(1);
    VX_UI_SetDeBlurSize(50);
    VX_UI_SetDeBlurKernelDivStep(53);
    VX_UI_SetIntegralHDRMultiplier(1);
}

TEST(EngineSettings, CalcModeFollowsMemoryLimits)
{
    // With a limit of 0 for modes 2 and 3, a request for mode 3 falls back to 1.
    VX_UI_SetMaxMemAllocSize(2, 0);
    VX_UI_SetMaxMemAllocSize(3, 0);
    VX_UI_SetCalcMode(3);
    EXPECT_EQ(VX_UI_GetCalcMode(), 1);
    // Now mode 2 has memory and mode 3 still has none, so the same request ends at 2.
    VX_UI_SetMaxMemAllocSize(2, 5e8);
    VX_UI_SetCalcMode(3);
    EXPECT_EQ(VX_UI_GetCalcMode(), 2);
    // Mode 7 is unknown and must not move the engine off mode 2.
    VX_UI_SetCalcMode(7);
    EXPECT_EQ(VX_UI_GetCalcMode(), 2);
    VX_UI_SetMaxMemAllocSize(3, 1e9);
    // Raising a limit is followed by a new request here, since the mode is chosen when it is set.
    VX_UI_SetCalcMode(3);
    EXPECT_EQ(VX_UI_GetCalcMode(), 3);
    // Twelve units of the limit count as one pixel: 1e9 / 12 / 1e6 is about 83.33 megapixels.
    EXPECT_NEAR(VX_UI_GetMegapixelMaxMemAllocSize(3), 1e9 / 12 / 1e6, 1e-9);
    // Takes the memory away again before going back to mode 1, so later tests do not find modes 2
    // and 3 available.
    VX_UI_SetMaxMemAllocSize(2, 0);
    VX_UI_SetMaxMemAllocSize(3, 0);
    VX_UI_SetCalcMode(1);
    EXPECT_EQ(VX_UI_GetCalcMode(), 1);
}

TEST(EngineSettings, ImageSizeReduction)
{
    // mode0 is the size mode before the call and emode the one left after it. In the three reduced
    // rows emode equals the divisor: 70000 / 8 = 8750, and 100 / 8 is cut to 12.
    struct Case {
        int w, h;
        int mode0;
        unsigned ew, eh;
        int emode;
    } cases[] = {
        {20000, 10000, 1, 10000, 5000, 2}, {400, 300, 7, 400, 300, 7},     {30000, 20000, 1, 15000, 10000, 2},
        {70000, 100, 1, 8750, 12, 8},      {6000, 4000, 3, 6000, 4000, 1},
    };
    for (const Case& c : cases) {
        VX_UI_SetImageSizeMode(c.mode0);
        unsigned w = 0, h = 0;
        const double px = VX_UI_CalcImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.eh) << c.w << "x" << c.h;
        // The return value is the pixel count after the reduction, 15000 * 10000 = 150000000 for
        // the third row.
        EXPECT_DOUBLE_EQ(px, double(c.ew) * c.eh);
        EXPECT_EQ(VX_UI_GetImageSizeMode(), c.emode);
        int sw = 0, sh = 0;
        // The call above may have replaced the mode, so it is set again; otherwise the signed
        // variant would start from the reduced mode.
        VX_UI_SetImageSizeMode(c.mode0);
        VX_UI_CalcImageSizeSigned(c.w, c.h, &sw, &sh);
        EXPECT_EQ(unsigned(sw), c.ew);
        EXPECT_EQ(unsigned(sh), c.eh);
    }
    VX_UI_SetImageSizeMode(1);
}

TEST(EngineSettings, PreviewResolution)
{
    float pw = 0, ph = 0, f = 0;
    // The preview is held to a million pixels: 1224 * 816 = 998784, and 1224 / 6000 gives the
    // factor 0.204.
    VX_UI_calcPreviewResolution(&pw, &ph, &f, 6000, 4000, 1.0f);
    EXPECT_NEAR(pw, 1224, 2);
    EXPECT_NEAR(ph, 816, 2);
    EXPECT_LE(pw * ph, 1.0e6f);
    EXPECT_NEAR(f, 0.204, 0.001);
    // The factor is stored in the engine as well as returned, and both must agree.
    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactor(), f);
    EXPECT_EQ(pw, float(int(pw)));

    // 800 x 600 is below the limit and is not enlarged. A null factor pointer is allowed, and the
    // stored factor still becomes 1.
    VX_UI_calcPreviewResolution(&pw, &ph, nullptr, 800, 600, 1.0f);
    EXPECT_EQ(pw, 800);
    EXPECT_EQ(ph, 600);
    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactor(), 1.0f);

    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactorFromResolution(6000, 4000, 1200, 800), 0.2f);
    // An empty source size gives 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactorFromResolution(0, 0, 10, 10), 1.0f);
}

TEST(EngineSettings, LuminanceWeights)
{
    float r, g, b;
    // Weights are divided by their sum, so 2, 1, 1 becomes 0.5, 0.25, 0.25.
    VX_UI_SetLuminanzConvRGB(2, 1, 1);
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    // A sum of 0 cannot be divided by; the weights then stay 0. The getter below also accepts a
    // null output and skips it.
    VX_UI_SetLuminanzConvRGB(0, 0, 0);
    VX_UI_GetLuminanzConvRGB(&r, nullptr, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);
    VX_UI_SetLuminanzConv(3);
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.587f);
    VX_UI_SetLuminanzConv(9); // unknown type changes nothing
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.587f);
    r = g = b = -1;
    VX_UI_GetLuminanzConvFromType(2, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    // Type 0 is unknown and leaves the outputs alone, so g still holds the value from type 2.
    VX_UI_GetLuminanzConvFromType(0, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    VX_UI_SetLuminanzConv(1);
}

TEST(EngineSettings, ProgressOnlyGrows)
{
    // Progress does not go down by setting it, so a value left by an earlier run would hide the
    // 0.6 below.
    VX_UI_ResetGlobalCalculationProgress();
    VX_UI_SetGlobalCalculationProgress(0.6f);
    VX_UI_SetGlobalCalculationProgress(0.3f);
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 0.6f);
    // Values above 1 are cut to 1.
    VX_UI_SetGlobalCalculationProgress(7.0f);
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 1.0f);
    VX_UI_ResetGlobalCalculationProgress();
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 0.0f);
}

TEST(EngineSettings, ColourVariants)
{
    EXPECT_EQ(VX_UI_GetLineColor(2), 0xd6d6d6);
    EXPECT_EQ(VX_UI_GetLineColor(0), 0x474747);
    EXPECT_EQ(VX_UI_GetLineColor(3), 0xffffff);
    EXPECT_EQ(VX_UI_GetLineColor(1), 0x8f8f8f);
    EXPECT_EQ(VX_UI_GetFillColor(3), 0x9f9f9f);
    EXPECT_EQ(VX_UI_GetBorderColor(0), 0x1f1f1f);
    // (70 * 0xff + 30 * 0x2e) / 100 = 192, (70 * 0x85 + 30 * 0x2e) / 100 = 106, (70 * 0x28 + 30 * 0x2e) / 100 = 41
    EXPECT_EQ(VX_UI_GetSliderIsChangedColor(), (192 << 16) | (106 << 8) | 41);
    // background 0x2e: (23 + 30) = 53; intensity 100 -> 53, 1000 -> 255 (capped), -5 -> 0
    EXPECT_EQ(VX_UI_GetCheckerBoardColor(100), 0x353535);
    // A channel has to stay within 0 to 255: a larger value would spill into the neighbouring
    // channel of the packed colour.
    EXPECT_EQ(VX_UI_GetCheckerBoardColor(5000), 0xffffff);
    EXPECT_EQ(VX_UI_GetCheckerBoardColor(-5), 0);
}

TEST(EngineSettings, EdgeProtectionFromSlider)
{
    // The slider runs against the exponent: 1 gives 0.3 and 0 gives 1. Reading the slider back has
    // to undo that mapping.
    VX_UI_SetTMEdgeProtectExponentBySliderValue(1.0f);
    EXPECT_NEAR(VX_UI_GetTMEdgeProtectExponent(), 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(VX_UI_GetTMEdgeProtectExponentSlider(), 1.0f);
    VX_UI_SetTMEdgeProtectExponentBySliderValue(0.0f);
    EXPECT_FLOAT_EQ(VX_UI_GetTMEdgeProtectExponent(), 1.0f);
}

} // namespace

/*
 * Keeps the engine's settings as global variables and provides the accessors that store, limit and
 * return them. A setting with a field in VX_OwnValues is reached through a test of the calling
 * thread's pointer: inside a VX_OwnValuesScope the thread reads and writes its own copy, elsewhere
 * the program's variable. The other settings are shared by all threads. Some functions also
 * compute sizes, weights and colours from the settings, and the image size and preview size
 * calculations store part of their result as a setting on the way.
 */
#include "VX_settings.h"

#include "VX_ownvalues.h"
#include "VX_previewsize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

// Simple accessor pair: the setter stores unchanged, the getter returns the value.
#define VX_PLAIN_SETTING(type, Name, var)                                                                              \
    void VX_UI_Set##Name(type v) { var = v; }                                                                          \
    type VX_UI_Get##Name() { return var; }

// The calling thread's own value of a setting (VX_ownvalues.h), else the program's.
template <class T> static T& VX_ownOr(T VX_OwnValues::*field, T& program)
{
    // The result is a reference, so the same choice of storage serves the setter's write and the
    // getter's read.
    return VX_tOwnValues ? VX_tOwnValues->*field : program;
}

// An accessor pair for a setting that a thread with values of its own keeps to itself.
#define VX_OWN_SETTING(type, Name, field, var)                                                                         \
    void VX_UI_Set##Name(type v) { VX_ownOr(&VX_OwnValues::field, var) = v; }                                          \
    type VX_UI_Get##Name() { return VX_ownOr(&VX_OwnValues::field, var); }

// ---------------------------------------------------------------- routing and run state
int VX_calcmode = 0;
int VX_calcforcemode = 0;
// Bytes for each calculation mode. Modes 2 and 3 count as available to VX_UI_SetCalcMode only
// while their entry is above 0.
double VX_maxmemallocsize[4] = {0, 0, 0, 0};
int VX_idealThreadCount = 32;
int VX_idealThreadMultiplier = 1;
int VX_useMultithreadingMode = 1;
int VX_pixelperkernelpack = 8192;
int VX_show_executeKernel_output = 1;
int VX_isCalculatingMode = 0;
// Atomic, so a request made on one thread can be read on another without a lock. The plain
// accessor pair still fits, because assigning and reading a std::atomic are atomic operations
// themselves.
std::atomic<int> VX_isCalculatingCancelRequest{0};
std::atomic<float> VX_GlobalCalculationProgress{0.0f};
int VX_testmode = 0;

// Falls back to the next lower mode when the wanted one has no memory size: 3 with entry 3 at 0
// and entry 2 above 0 gives 2, with both at 0 it gives 1. The sizes are looked at only during this
// call, so they have to be set first. Any other number leaves the mode as it is.
void VX_UI_SetCalcMode(int m)
{
    if (m == 1)
        VX_calcmode = 1;
    else if (m == 2)
        VX_calcmode = VX_maxmemallocsize[2] > 0 ? 2 : 1;
    else if (m == 3)
        VX_calcmode = VX_maxmemallocsize[3] > 0 ? 3 : (VX_maxmemallocsize[2] > 0 ? 2 : 1);
}
int VX_UI_GetCalcMode() { return VX_calcmode; }
VX_OWN_SETTING(int, CalcForceMode, calcForceMode, VX_calcforcemode)

// Modes outside 0..3 are refused rather than written past the table.
void VX_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    if (mode >= 0 && mode < 4)
        VX_maxmemallocsize[mode] = bytes;
}
double VX_UI_GetMaxMemAllocSize(int mode) { return (mode >= 0 && mode < 4) ? VX_maxmemallocsize[mode] : 0.0; }
// Counts 12 bytes to a pixel: 1.2e9 bytes come out as 100 megapixels. A mode outside the table
// gives 0.
double VX_UI_GetMegapixelMaxMemAllocSize(int mode) { return VX_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }

void VX_UI_SetIdealThreadCount(int threads) { VX_idealThreadCount = threads <= 0 ? 1 : threads; }
int VX_UI_GetIdealThreadCount() { return VX_idealThreadCount; }
VX_PLAIN_SETTING(int, UseMultithreadingMode, VX_useMultithreadingMode)
VX_PLAIN_SETTING(int, PixelPerKernelPack, VX_pixelperkernelpack)
// The alignment turns the console on from its thread while others read it:
// every access is atomic (the direct readers go through the getter).
void VX_UI_SetShowExecuteKernelOutput(int v)
{
    // Relaxed order makes just the flag itself consistent; a reader must not conclude from it that
    // other data written earlier is visible.
    std::atomic_ref<int>(VX_show_executeKernel_output).store(v, std::memory_order_relaxed);
}
int VX_UI_GetShowExecuteKernelOutput()
{
    return std::atomic_ref<int>(VX_show_executeKernel_output).load(std::memory_order_relaxed);
}
VX_PLAIN_SETTING(int, IsCalculatingMode, VX_isCalculatingMode)
VX_PLAIN_SETTING(int, IsCalculatingCancelRequest, VX_isCalculatingCancelRequest)

// Bands of several threads report at once: the value only ever grows.
void VX_UI_SetGlobalCalculationProgress(float p)
{
    p = std::clamp(p, 0.0f, 1.0f);
    float seen = VX_GlobalCalculationProgress.load();
    // A failed exchange loads the present value into seen, and the comparison is made again. With
    // p = 0.4 and seen = 0.3, another thread storing 0.5 makes the exchange fail, seen becomes 0.5
    // and the loop ends without lowering the progress.
    while (p > seen && !VX_GlobalCalculationProgress.compare_exchange_weak(seen, p)) {
    }
}
float VX_UI_GetGlobalCalculationProgress() { return std::clamp(VX_GlobalCalculationProgress.load(), 0.0f, 1.0f); }
// Needed before a new run: reports can only raise the value, so without the reset the last run's
// progress would stay.
void VX_UI_ResetGlobalCalculationProgress() { VX_GlobalCalculationProgress.store(0.0f); }

// Adds one bit and keeps the others: bit 3 turns mask 1 into 9. Bits are cleared only by storing a
// whole mask with VX_UI_SetTestModeAbsolut. The shift is done unsigned so that bit 31 works as
// well.
void VX_UI_SetTestMode(int bit)
{
    if (bit >= 0 && bit <= 31)
        VX_testmode = int(unsigned(VX_testmode) | (1u << bit));
}
void VX_UI_SetTestModeAbsolut(int mask) { VX_testmode = mask; }
// Returns the bit at its place in the mask, not 1: a set bit 3 gives 8, and a set bit 31 gives a
// negative number. Compare with 0 for inequality, not with "greater than".
int VX_UI_GetTestMode(int bit) { return (bit >= 0 && bit <= 31) ? int(unsigned(VX_testmode) & (1u << bit)) : 0; }

// ---------------------------------------------------------------- quality and operator parameters
int VX_loopstep = 1;
float VX_kernel_exponent = 4.0f;
float VX_kernelsamplerate = 0.65f;
float VX_calculationquality = 0.5f;
float VX_latitude_optimize_exponent = 1.7f;
int VX_blurmode = 1;
int VX_panoramamode = 0;
float VX_animcount = 0.0f;
int VX_AdaptiveLumPerPixelMode = 0;
// Agrees with the slider default below: slider 0 gives exponent 1 in
// VX_UI_SetTMEdgeProtectExponentBySliderValue.
float VX_TMEdgeProtectExponent = 1.0f;
float VX_TMEdgeProtectExponentSlider = 0.0f;
int VX_tm3diterations = 0;
int VX_TonemappingMultipleMode = 0;
int VX_ToneMappingStyleMode = 0;
int VX_ToneMappingStyleIterations = 4;
float VX_ToneMappingStyleSoftness = 3.0f;
float VX_ToneMappingStyleSoftpow = 1.0f;
int VX_ToneMappingStyleDetail = 0;
float VX_ToneMappingStyleBrightness = 0.0f;
float VX_ToneMappingStyleBrillance = 0.0f;
float VX_ToneMappingStyleShadows = 0.0f;
float VX_ToneMappingStyleLights = 0.0f;
float VX_ToneMappingStyleNormShadows = 0.0f;
float VX_ToneMappingStyleNormLights = 0.0f;
float VX_ToneMappingStyleAura = 0.0f;
float VX_ToneMappingStyleColor = 0.0f;
float VX_IntegralHDRMultiplier = 1.0f;
int VX_IntegralHDRFusionMetric = 0;
int VX_hdrnormalizemode = 0;
int VX_focusnormalizemode = 1;
std::atomic<int> VX_isHDRLuminanceBalanceNeeded{0};
int VX_deghostlocalmode = 1;
int VX_deghostlocalmethod = 0;
int VX_alignmeshsmooth = 1;
int VX_alignmultipassmode = 0;
int VX_DB_size = 50;
int VX_DB_kerneldivstep = 53;
float VX_hdrgammavalue = 2.2f;
int VX_displayHDRGammaMode = 0;
int VX_loadedishdrmode = 0;
// The same weights as luminance type 2 and as the defaults of VX_OwnValues; keep the three places
// equal.
float VX_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

// Each new thread starts with null and so works with the program's values. The pointer is not
// inherited, which is why a job has to open a scope of its own.
constinit thread_local VX_OwnValues* VX_tOwnValues = nullptr;

// Stores only the pointer, so the values must outlive the scope. Scopes on one thread may nest, as
// each remembers the pointer it replaced.
VX_OwnValuesScope::VX_OwnValuesScope(VX_OwnValues* values) : m_pPrevious(VX_tOwnValues) { VX_tOwnValues = values; }

// Must run on the thread that built the scope, and inner scopes must end before outer ones;
// otherwise the wrong pointer comes back.
VX_OwnValuesScope::~VX_OwnValuesScope() { VX_tOwnValues = m_pPrevious; }

// Reads the global variables directly, because the getters would return a thread's own values when
// called inside a scope. The reads take no common lock, so call it while no other thread is
// changing these settings. A new field in VX_OwnValues needs a line here too, or a computation
// starts with the field's default instead of the program's value.
VX_OwnValues VX_ProgramValues()
{
    VX_OwnValues v;
    std::copy(std::begin(VX_LuminanzConv), std::end(VX_LuminanzConv), v.luminance);
    v.previewScalingFactor = VX_previewscalefactor;
    v.previewSize = VX_PreviewSize;
    v.randomSeed = VX_randomseed;
    v.calcForceMode = VX_calcforcemode;
    v.deghostLocalMode = VX_deghostlocalmode;
    v.deghostLocalMethod = VX_deghostlocalmethod;
    v.alignMultiPassMode = VX_alignmultipassmode;
    v.animCount = VX_animcount;
    v.panoramaMode = VX_panoramamode;
    v.integralHDRMultiplier = VX_IntegralHDRMultiplier;
    v.integralHDRFusionMetric = VX_IntegralHDRFusionMetric;
    v.hdrNormalizeMode = VX_hdrnormalizemode;
    v.focusNormalizeMode = VX_focusnormalizemode;
    v.loadedIsHDRMode = VX_loadedishdrmode;
    v.poiAllowMode = VX_POIAllowMode;
    v.align = VX_alignsettings;
    std::copy(std::begin(VX_iinterpoltable), std::end(VX_iinterpoltable), v.zoomTable);
    return v;
}

// The weights the calling thread sets: its own or the program's.
static float* VX_luminanceTarget() { return VX_tOwnValues ? VX_tOwnValues->luminance : VX_LuminanzConv; }
// This is the running state that VX_rand advances, not just a start value. Saving it between two
// draws and setting it again repeats the sequence from that point.
int VX_randomseed = 2134756169;
// One state for each stream of VX_ArrayRand, shared by all threads. Streams that were not seeded
// start from 0 and give identical sequences, each with 38 as its first number (2531011 >> 16).
int VX_arrayrandomseed[1024] = {};
int VX_POIAllowMode = 0;
// The active flag, position and size are shared by all threads; only the allow mode has a copy in
// VX_OwnValues.
int VX_POIactive = 0;
float VX_POIposx = 0.5f;
float VX_POIposy = 0.5f;
float VX_POIsize = 0.1f;

VX_PLAIN_SETTING(int, Loopstep, VX_loopstep)
VX_PLAIN_SETTING(float, KernelExponent, VX_kernel_exponent)
VX_PLAIN_SETTING(float, KernelSampleRate, VX_kernelsamplerate)
VX_PLAIN_SETTING(float, CalculationQuality, VX_calculationquality)
VX_PLAIN_SETTING(float, LatitudeOptimizeExponent, VX_latitude_optimize_exponent)
VX_PLAIN_SETTING(int, BlurMode, VX_blurmode)
VX_OWN_SETTING(int, PanoramaMode, panoramaMode, VX_panoramamode)
VX_OWN_SETTING(float, AnimCount, animCount, VX_animcount)
VX_PLAIN_SETTING(int, AdaptiveLumPerPixelMode, VX_AdaptiveLumPerPixelMode)
VX_PLAIN_SETTING(float, TMEdgeProtectExponent, VX_TMEdgeProtectExponent)
void VX_UI_SetTMEdgeProtectExponentSliderValue(float v) { VX_TMEdgeProtectExponentSlider = v; }
float VX_UI_GetTMEdgeProtectExponentSlider() { return VX_TMEdgeProtectExponentSlider; }
// Sets the slider position and the exponent derived from it together, whereas the plain setters
// change one of the two and leave the other behind.
void VX_UI_SetTMEdgeProtectExponentBySliderValue(float v)
{
    VX_TMEdgeProtectExponentSlider = v;
    // Falls from 1 at slider 0 to 0.3 at slider 1, steepest near 0: slider 0.5 already gives about
    // 0.47. A negative v makes powf return NaN, so the caller keeps it at 0 or above.
    VX_TMEdgeProtectExponent = 1.0f - 0.7f * powf(v, 0.4f);
}
// A negative count is stored as 0.
void VX_UI_SetTM3dIterations(int iterations) { VX_tm3diterations = iterations < 0 ? 0 : iterations; }
int VX_UI_GetTM3dIterations() { return VX_tm3diterations; }
VX_PLAIN_SETTING(int, TonemappingMultipleMode, VX_TonemappingMultipleMode)
VX_PLAIN_SETTING(int, ToneMappingStyleMode, VX_ToneMappingStyleMode)

void VX_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow, int detail,
                                             float brightness, float brillance, float shadows, float lights,
                                             float normshadows, float normlights, float aura, float color)
{
    // Nothing is limited here; the getter below hands back exactly what was passed.
    VX_ToneMappingStyleIterations = iterations;
    VX_ToneMappingStyleSoftness = softness;
    VX_ToneMappingStyleSoftpow = softpow;
    VX_ToneMappingStyleDetail = detail;
    VX_ToneMappingStyleBrightness = brightness;
    VX_ToneMappingStyleBrillance = brillance;
    VX_ToneMappingStyleShadows = shadows;
    VX_ToneMappingStyleLights = lights;
    VX_ToneMappingStyleNormShadows = normshadows;
    VX_ToneMappingStyleNormLights = normlights;
    VX_ToneMappingStyleAura = aura;
    VX_ToneMappingStyleColor = color;
}

// All twelve pointers must be valid, as each is written without a null test.
void VX_UI_GetToneMappingStyleModeParameters(int* iterations, float* softness, float* softpow, int* detail,
                                             float* brightness, float* brillance, float* shadows, float* lights,
                                             float* normshadows, float* normlights, float* aura, float* color)
{
    *iterations = VX_ToneMappingStyleIterations;
    *softness = VX_ToneMappingStyleSoftness;
    *softpow = VX_ToneMappingStyleSoftpow;
    *detail = VX_ToneMappingStyleDetail;
    *brightness = VX_ToneMappingStyleBrightness;
    *brillance = VX_ToneMappingStyleBrillance;
    *shadows = VX_ToneMappingStyleShadows;
    *lights = VX_ToneMappingStyleLights;
    *normshadows = VX_ToneMappingStyleNormShadows;
    *normlights = VX_ToneMappingStyleNormLights;
    *aura = VX_ToneMappingStyleAura;
    *color = VX_ToneMappingStyleColor;
}

void VX_UI_SetIntegralHDRMultiplier(float m)
{
    // The limits 0..31 hold for the thread's own value as well as for the program's: 40 is stored
    // as 31.
    VX_ownOr(&VX_OwnValues::integralHDRMultiplier, VX_IntegralHDRMultiplier) = std::clamp(m, 0.0f, 31.0f);
}
float VX_UI_GetIntegralHDRMultiplier()
{
    return VX_ownOr(&VX_OwnValues::integralHDRMultiplier, VX_IntegralHDRMultiplier);
}
VX_OWN_SETTING(int, IntegralHDRFusionMetric, integralHDRFusionMetric, VX_IntegralHDRFusionMetric)
VX_OWN_SETTING(int, HDRNormalizeMode, hdrNormalizeMode, VX_hdrnormalizemode)
VX_OWN_SETTING(int, FocusNormalizeMode, focusNormalizeMode, VX_focusnormalizemode)
VX_PLAIN_SETTING(int, IsHDRLuminanceBalanceNeeded, VX_isHDRLuminanceBalanceNeeded)
VX_OWN_SETTING(int, DeGhostLocalMode, deghostLocalMode, VX_deghostlocalmode)
void VX_UI_SetDeGhostLocalMethod(int method)
{
    VX_ownOr(&VX_OwnValues::deghostLocalMethod, VX_deghostlocalmethod) = method;
    // Printed on each call, even when the method stays the same, which the accessor macro could
    // not do.
    printf("DeGhostLocalMethod: %d\n", method);
}
int VX_UI_GetDeGhostLocalMethod() { return VX_ownOr(&VX_OwnValues::deghostLocalMethod, VX_deghostlocalmethod); }
VX_PLAIN_SETTING(int, AlignMeshSmooth, VX_alignmeshsmooth)
VX_OWN_SETTING(int, AlignMultiPassMode, alignMultiPassMode, VX_alignmultipassmode)
void VX_UI_SetDeBlurSize(int size) { VX_DB_size = std::clamp(size, 1, 16383); }
int VX_UI_GetDeBlurSize() { return VX_DB_size; }
// A step of 0 or below becomes 1, so readers of the setting always get a positive step from this
// setter.
void VX_UI_SetDeBlurKernelDivStep(int step) { VX_DB_kerneldivstep = step < 1 ? 1 : step; }
int VX_UI_GetDeBlurKernelDivStep() { return VX_DB_kerneldivstep; }
// The lower limit keeps the value above zero, so its reciprocal stays finite, at most about 100.
void VX_UI_SetHDRGammaValue(float gamma) { VX_hdrgammavalue = std::clamp(gamma, 0.01f, 9.99f); }
float VX_UI_GetHDRGammaValue() { return VX_hdrgammavalue; }
VX_PLAIN_SETTING(int, DisplayGammaHDRMode, VX_displayHDRGammaMode)
VX_OWN_SETTING(int, LoadedIsHDRMode, loadedIsHDRMode, VX_loadedishdrmode)

// The three luminance presets shared by the setter and the type query.
static bool VX_luminanceType(int type, float out[3])
{
    // Each row adds up to 1, so a white or grey pixel keeps its level as luminance.
    static const float presets[3][3] = {
        {0.3333f, 0.3334f, 0.3333f}, {0.2125f, 0.7154f, 0.0721f}, {0.299f, 0.587f, 0.114f}};
    // An unknown type leaves out untouched. The setter relies on this: it ignores the result, and
    // the current weights stay in force.
    if (type < 1 || type > 3)
        return false;
    std::copy(presets[type - 1], presets[type - 1] + 3, out);
    return true;
}

void VX_UI_SetLuminanzConv(int type) { VX_luminanceType(type, VX_luminanceTarget()); }

void VX_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    // Scales the weights to a sum of 1: 2, 1, 1 becomes 0.5, 0.25, 0.25. A sum of 0 or less is not
    // divided by, and the three values are stored as given.
    const float sum = r + g + b;
    if (sum > 0) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    float* target = VX_luminanceTarget();
    target[0] = r;
    target[1] = g;
    target[2] = b;
}

// Each output may be null and is then skipped.
static void VX_copyRGB(const float w[3], float* r, float* g, float* b)
{
    if (r)
        *r = w[0];
    if (g)
        *g = w[1];
    if (b)
        *b = w[2];
}

void VX_UI_GetLuminanzConvRGB(float* r, float* g, float* b) { VX_copyRGB(VX_CurrentLuminanceWeights(), r, g, b); }

void VX_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b)
{
    // The preset goes through a local array because single outputs may be null. For an unknown
    // type nothing is written, so a caller that cannot rule that out has to fill its variables
    // beforehand.
    float w[3];
    if (VX_luminanceType(type, w))
        VX_copyRGB(w, r, g, b);
}

void VX_UI_SetRandomSeed(int seed) { VX_CurrentRandomSeed() = seed; }
int VX_UI_GetRandomSeed() { return VX_CurrentRandomSeed(); }
// An index outside 0..1023 is ignored here and reads as 0 in the getter, which looks the same as a
// stream that was not seeded.
void VX_UI_SetArrayRandomSeed(int i, int seed)
{
    if (i >= 0 && i < 1024)
        VX_arrayrandomseed[i] = seed;
}
int VX_UI_GetArrayRandomSeed(int i) { return (i >= 0 && i < 1024) ? VX_arrayrandomseed[i] : 0; }
VX_OWN_SETTING(int, POIAllowMode, poiAllowMode, VX_POIAllowMode)
void VX_UI_SetPOIData(int active, float x, float y, float size)
{
    VX_POIactive = active;
    // Position and size are held to 0..1, so 1.2 is stored as 1; the active flag is kept as given.
    VX_POIposx = std::clamp(x, 0.0f, 1.0f);
    VX_POIposy = std::clamp(y, 0.0f, 1.0f);
    VX_POIsize = std::clamp(size, 0.0f, 1.0f);
}
void VX_UI_GetPOIData(int* active, float* x, float* y, float* size)
{
    if (active)
        *active = VX_POIactive;
    if (x)
        *x = VX_POIposx;
    if (y)
        *y = VX_POIposy;
    if (size)
        *size = VX_POIsize;
}

// ---------------------------------------------------------------- preview, display and interface
float VX_PreviewSize = 1.0f;
int VX_PreviewScaleMode = 0;
float VX_previewscalefactor = 1.0f;
// The divisor VX_calcImageSizeT found for the last picture with a side of at least 500 pixels: 1,
// 2, 4 and so on. VX_UI_SetImageSizeMode can overwrite it.
int VX_imagesizemode = 1;
int VX_displayqualitymode = 0;
int VX_limitpixelmode = 0;
int VX_heatmapmode = 0;
int VX_radiusdisplaymode = 0;
float VX_actualradiussize = 1.0f;
int VX_ShowNoiseAreaMode = 0;
int VX_ShowSmartNoiseTextMode = 0;
int VX_ShowPreviewGenerationMode = 0;
float VX_PreviewGenerationProgress = 0.0f;
float VX_PreviewGenerationProgressTime = 0.0f;
int VX_animMode = 0;
float VX_lastAnimModeTime = 0.0f;
int VX_blockUserMode = 0;
int VX_keyPressedMode = 0;
// Colours are 0xRRGGBB. The functions below that derive shades work on these three bytes and drop
// anything above them.
int VX_backgroundcolor = 0x2e2e2e;
int VX_highlightcolor = 0xffffff;
float VX_highlightopacity = 0.0f;
int VX_buttonbackgroundcolor = 0x2e2e2e;
int VX_buttonhovercolor = 0x5e5e5e;
int VX_sliderischangedcolor = 0xff8528;
int VX_linecolor = 0x8f8f8f;
int VX_fillcolor = 0x9f9f9f;
int VX_bordercolor = 0x3f3f3f;

void VX_UI_SetPreviewSize(float megapixels)
{
    // Sizes below 0.1 megapixels are raised to 0.1, so the preview never shrinks to nothing
    // through this setter.
    VX_ownOr(&VX_OwnValues::previewSize, VX_PreviewSize) = megapixels < 0.1f ? 0.1f : megapixels;
}
float VX_UI_GetPreviewSize() { return VX_ownOr(&VX_OwnValues::previewSize, VX_PreviewSize); }
VX_PLAIN_SETTING(int, PreviewScaleMode, VX_PreviewScaleMode)
void VX_UI_SetPreviewScalingFactor(float factor)
{
    // Held to 0..1: a preview is not larger than its picture.
    VX_ownOr(&VX_OwnValues::previewScalingFactor, VX_previewscalefactor) = std::clamp(factor, 0.0f, 1.0f);
}
float VX_UI_GetPreviewScalingFactor() { return VX_ownOr(&VX_OwnValues::previewScalingFactor, VX_previewscalefactor); }
VX_PLAIN_SETTING(int, ImageSizeMode, VX_imagesizemode)
VX_PLAIN_SETTING(int, DisplayQualityMode, VX_displayqualitymode)
VX_PLAIN_SETTING(int, LimitPixelMode, VX_limitpixelmode)
VX_PLAIN_SETTING(int, HeatmapMode, VX_heatmapmode)
VX_PLAIN_SETTING(int, RadiusDisplayMode, VX_radiusdisplaymode)
VX_PLAIN_SETTING(float, ActualRadiusSize, VX_actualradiussize)
VX_PLAIN_SETTING(int, ShowNoiseAreaMode, VX_ShowNoiseAreaMode)
VX_PLAIN_SETTING(int, ShowSmartNoiseTextMode, VX_ShowSmartNoiseTextMode)
VX_PLAIN_SETTING(int, ShowPreviewGenerationMode, VX_ShowPreviewGenerationMode)
VX_PLAIN_SETTING(float, PreviewGenerationProgress, VX_PreviewGenerationProgress)
VX_PLAIN_SETTING(float, PreviewGenerationProgressTime, VX_PreviewGenerationProgressTime)
VX_PLAIN_SETTING(int, AnimMode, VX_animMode)
VX_PLAIN_SETTING(float, AnimModeFrameTime, VX_lastAnimModeTime)
VX_PLAIN_SETTING(int, BlockUserMode, VX_blockUserMode)
VX_PLAIN_SETTING(int, KeyPressedMode, VX_keyPressedMode)
VX_PLAIN_SETTING(int, BackgroundColor, VX_backgroundcolor)
VX_PLAIN_SETTING(int, HighlightColor, VX_highlightcolor)
VX_PLAIN_SETTING(float, HighlightOpacity, VX_highlightopacity)
VX_PLAIN_SETTING(int, ButtonBackgroundColor, VX_buttonbackgroundcolor)
VX_PLAIN_SETTING(int, ButtonHoverColor, VX_buttonhovercolor)
void VX_UI_SetLineColor(int color) { VX_linecolor = color; }
void VX_UI_SetFillColor(int color) { VX_fillcolor = color; }
void VX_UI_SetBorderColor(int color) { VX_bordercolor = color; }

// Applies f to each 8-bit channel of 0xRRGGBB.
template <class F> static int VX_mapChannels(int color, F f)
{
    int out = 0;
    // The outer mask keeps a result above 255 from spilling into the neighbouring channel. It
    // would wrap such a value rather than cap it, so f has to limit its result itself.
    for (int shift = 16; shift >= 0; shift -= 8)
        out |= (f((color >> shift) & 0xff) & 0xff) << shift;
    return out;
}

int VX_UI_GetSliderIsChangedColor()
{
    int out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const int c = (VX_sliderischangedcolor >> shift) & 0xff;
        const int bg = (VX_backgroundcolor >> shift) & 0xff;
        // 70 parts of the colour and 30 of the background, worked out anew on each call so that it
        // follows both. With the defaults, red is (70 * 255 + 30 * 46) / 100 = 192 and the whole
        // colour 0xc06a29. The parts add up to 100, so no channel can exceed 255.
        out |= ((70 * c + 30 * bg) / 100) << shift;
    }
    return out;
}

// Variants shared by line, fill and border colours; the line colour adds variant 3.
static int VX_colorVariant(int color, int variant, bool allowTriple)
{
    // Variant 0 halves the channels, 2 raises them by half, 3 triples them, and other numbers give
    // the plain colour. The default line channel 143 becomes 71, 214 and, capped, 255.
    switch (variant) {
    case 0:
        return VX_mapChannels(color, [](int c) { return c >> 1; });
    case 2:
        return VX_mapChannels(color, [](int c) { return std::min(255, c * 150 / 100); });
    case 3:
        // Fill and border colours have no tripled form and return the plain colour.
        if (allowTriple)
            return VX_mapChannels(color, [](int c) { return std::min(255, c * 3); });
        return color;
    default:
        return color;
    }
}

int VX_UI_GetLineColor(int variant) { return VX_colorVariant(VX_linecolor, variant, true); }
int VX_UI_GetFillColor(int variant) { return VX_colorVariant(VX_fillcolor, variant, false); }
int VX_UI_GetBorderColor(int variant) { return VX_colorVariant(VX_bordercolor, variant, false); }

int VX_UI_GetCheckerBoardColor(int intensity)
{
    // Intensity is a percentage, 100 being the normal board. A background channel of 46 gives 100
    // * (23 + 30) / 100 = 53. The added 30 keeps the board visible on a black background, and
    // intensity 0 makes it black. The upper limit of 1000 keeps the product far from integer
    // overflow.
    intensity = std::clamp(intensity, 0, 1000);
    return VX_mapChannels(VX_backgroundcolor,
                          [intensity](int c) { return std::min(255, std::max(0, intensity * ((c >> 1) + 30) / 100)); });
}

// ---------------------------------------------------------------- application flags
int VX_showRawDevOnLoad = 1;
// The flags of this section have no field in VX_OwnValues, so a thread with values of its own
// still reads and changes the program's.
int VX_askForSaveProjectMode = 1;
int VX_bufferCompressionMode = 1;
// The setter holds it to 0..5: -1 becomes 0, and 6 or more becomes 5.
int VX_compressionLevel = 1;
int VX_suppressAutoSyntheticsMode = 0;
int VX_filmTypeAfterPPMode = 1;
int VX_isBatchMode = 0;
int VX_PPStencilCopyMode = 1;
int VX_PPSelectiveCalcMode = 0;
int VX_SaveTimeLineMode = 1;
int VX_CreateHistoryMode = 1;
int VX_BrushTypeMode = 0;
int VX_PainterPanoramaMode = 0;
int VX_ppFinishedMode = 0;

VX_PLAIN_SETTING(int, RawDevOnLoadMode, VX_showRawDevOnLoad)
VX_PLAIN_SETTING(int, AskForSaveProjectMode, VX_askForSaveProjectMode)
VX_PLAIN_SETTING(int, BufferCompressionMode, VX_bufferCompressionMode)
void VX_UI_SetCompressionLevel(int level) { VX_compressionLevel = level < 0 ? 0 : (level >= 6 ? 5 : level); }
int VX_UI_GetCompressionLevel() { return VX_compressionLevel; }
VX_PLAIN_SETTING(int, SuppressAutoSyntheticsMode, VX_suppressAutoSyntheticsMode)
VX_PLAIN_SETTING(int, FilmTypeAfterPPMode, VX_filmTypeAfterPPMode)
VX_PLAIN_SETTING(int, IsBatchMode, VX_isBatchMode)
VX_PLAIN_SETTING(int, PPStencilCopyMode, VX_PPStencilCopyMode)
VX_PLAIN_SETTING(int, PPSelectiveCalcMode, VX_PPSelectiveCalcMode)
VX_PLAIN_SETTING(int, SaveTimeLineMode, VX_SaveTimeLineMode)
VX_PLAIN_SETTING(int, CreateHistoryMode, VX_CreateHistoryMode)
VX_PLAIN_SETTING(int, BrushTypeMode, VX_BrushTypeMode)
VX_PLAIN_SETTING(int, PainterPanoramaMode, VX_PainterPanoramaMode)
VX_PLAIN_SETTING(int, PPFinishedMode, VX_ppFinishedMode)

// ---------------------------------------------------------------- derived computations
template <class T> static double VX_calcImageSizeT(int w, int h, T* outw, T* outh)
{
    bool track = false;
    // Only a picture with a side of at least 500 pixels restarts the divisor. Smaller ones leave
    // the value of the last large picture in place.
    if (w >= 500 || h >= 500) {
        VX_imagesizemode = 1;
        track = true;
    }
    // Halves both sides together until neither exceeds 16383: 40000 x 30000 goes through 20000 x
    // 15000 to 10000 x 7500, and the divisor ends at 4. The area is formed in double because the
    // product of two large int sides would overflow. Odd sides lose their last pixel at each
    // halving.
    while (w > 16383 || h > 16383 || double(w) * double(h) > 536870911.0) {
        if (track)
            VX_imagesizemode *= 2;
        w /= 2;
        h /= 2;
    }
    if (outw)
        *outw = T(w);
    if (outh)
        *outh = T(h);
    // The pixel count of the reduced size, not of the size passed in.
    return double(w) * double(h);
}

double VX_UI_CalcImageSize(int w, int h, unsigned int* outw, unsigned int* outh)
{
    return VX_calcImageSizeT(w, h, outw, outh);
}
double VX_UI_CalcImageSizeSigned(int w, int h, int* outw, int* outh) { return VX_calcImageSizeT(w, h, outw, outh); }

float VX_UI_GetPreviewScalingFactorFromResolution(int w, int h, int pw, int ph)
{
    // Compares the longer sides, whichever axis they lie on: 6000 x 4000 with a preview of 1500 x
    // 1000 gives 0.25. The result is only returned, not stored as the preview scaling factor.
    const int full = std::max(w, h);
    // A picture without size has no scale; 1 keeps radii unchanged instead of dividing by zero.
    if (full <= 0)
        return 1.0f;
    return float(std::max(pw, ph)) / float(full);
}

void VX_PreviewResolution(float* pw, float* ph, float* factor, float w, float h, float megapixels)
{
    const float limit = megapixels * 1000000.0f;
    float rw = w, rh = h;
    // A picture already within the limit keeps its size and gets the factor 1; it is never
    // enlarged.
    if (w * h > limit) {
        for (int step = 1;; ++step) {
            // Tries factors downwards from 0.9999 and takes the first that fits. 6000 x 4000 at 1
            // megapixel ends at 0.2041, which gives 1224 x 816. Computing f from the step number
            // keeps rounding errors from adding up over thousands of steps.
            const float f = 1.0f - 0.0001f * float(step);
            // Ends the search when no factor fits, for example with a limit of 0. The last size
            // tried then stands, even though it is above the limit.
            if (f < 0.0002f)
                break;
            rw = w * f;
            rh = h * f;
            if (rw * rh <= limit)
                break;
        }
    }
    // Taken before the sides are cut to whole pixels, so it can differ slightly from the returned
    // width divided by w. A width of 0 gives 1 instead of a division by zero.
    const float scale = w > 0 ? rw / w : 1.0f;
    if (pw)
        *pw = float(int(rw));
    if (ph)
        *ph = float(int(rh));
    if (factor)
        *factor = scale;
}

void VX_UI_calcPreviewResolution(float* pw, float* ph, float* factor, float w, float h, float megapixels)
{
    // A local variable receives the factor because the caller's pointer may be null, while the
    // setting below needs the value in any case.
    float scale = 1.0f;
    VX_PreviewResolution(pw, ph, &scale, w, h, megapixels);
    if (factor)
        *factor = scale;
    // Goes to the calling thread's own values if it has any, so a batch computation does not
    // disturb the program's factor.
    VX_UI_SetPreviewScalingFactor(scale);
}

// ---------------------------------------------------------------- progress globals
int category = 0;
float progressstart = 0.0f;
float progressdelta = 1.0f;

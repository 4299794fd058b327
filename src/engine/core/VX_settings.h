// Process-wide engine settings, each behind a VX_UI_Set/VX_UI_Get pair.
// Plain variables without locks: written by the GUI thread, read everywhere.
// Values that engine threads write as well are atomic: the calculation
// progress (every reporting band), the cancel request (the progress thread)
// and the luminance-balance flag (the fusion jobs). Where the calling thread
// has values of its own (VX_ownvalues.h), the accessors of the calculation
// force mode, de-ghosting mode and method, multi-pass mode, frame count,
// luminance weights, random seed, preview size and scaling factor use those.
#pragma once

#include "VX_defs.h"

#include <atomic>

// ---- Calculation routing, threads and run state
extern int VX_calcmode;
// Code that reads this variable directly sees the process-wide value and passes over one the
// calling thread may have of its own. Go through the accessors wherever a thread with its own
// values can run.
extern int VX_calcforcemode;
// Four entries, so only subscripts 0 to 3 are valid. A double holds whole byte counts exactly up
// to 2^53, so sizes beyond the 4 GB range of a 32-bit integer keep their exact value.
extern double VX_maxmemallocsize[4];
extern int VX_idealThreadCount;
extern int VX_idealThreadMultiplier;
extern int VX_useMultithreadingMode;
extern int VX_pixelperkernelpack;
extern int VX_show_executeKernel_output;
// A plain int, unlike the two atomics that follow: it gives no ordering between threads by itself.
extern int VX_isCalculatingMode;
// The value stays until something stores another one, so a request left over from a cancelled run
// is still there for the next run unless it is cleared in between. Being atomic covers one load or
// one store; a test followed by a separate store is still two steps.
extern std::atomic<int> VX_isCalculatingCancelRequest;
// std::atomic<float> has no fetch_add before C++20, so adding to the progress from several threads
// takes a compare-exchange loop. Storing a finished value needs no such loop.
extern std::atomic<float> VX_GlobalCalculationProgress;
extern int VX_testmode;

void VX_UI_SetCalcMode(int mode);
int VX_UI_GetCalcMode();
// On a thread that has its own force mode this acts on that value, so the process-wide setting
// that other threads see does not change with it.
void VX_UI_SetCalcForceMode(int mode);
int VX_UI_GetCalcForceMode();
void VX_UI_SetMaxMemAllocSize(int mode, double bytes);
double VX_UI_GetMaxMemAllocSize(int mode);
double VX_UI_GetMegapixelMaxMemAllocSize(int mode);
void VX_UI_SetIdealThreadCount(int threads);
int VX_UI_GetIdealThreadCount();
void VX_UI_SetUseMultithreadingMode(int mode);
int VX_UI_GetUseMultithreadingMode();
void VX_UI_SetPixelPerKernelPack(int pixels);
int VX_UI_GetPixelPerKernelPack();
void VX_UI_SetShowExecuteKernelOutput(int mode);
int VX_UI_GetShowExecuteKernelOutput();
void VX_UI_SetIsCalculatingMode(int mode);
int VX_UI_GetIsCalculatingMode();
void VX_UI_SetIsCalculatingCancelRequest(int request);
int VX_UI_GetIsCalculatingCancelRequest();
void VX_UI_SetGlobalCalculationProgress(float progress);
float VX_UI_GetGlobalCalculationProgress();
void VX_UI_ResetGlobalCalculationProgress();
// Takes a bit, where VX_UI_SetTestModeAbsolut takes a whole mask; the compiler accepts either int,
// so the two calls are easily mixed up.
void VX_UI_SetTestMode(int bit);
void VX_UI_SetTestModeAbsolut(int mask);
int VX_UI_GetTestMode(int bit);

// ---- Quality and operator parameters
extern int VX_loopstep;
extern float VX_kernel_exponent;
extern float VX_kernelsamplerate;
extern float VX_calculationquality;
extern float VX_latitude_optimize_exponent;
extern int VX_blurmode;
extern int VX_panoramamode;
extern float VX_animcount;
extern int VX_AdaptiveLumPerPixelMode;
extern float VX_TMEdgeProtectExponent;
// Stored apart from VX_TMEdgeProtectExponent. Assigning one variable directly leaves the other as
// it was, so the slider position and the exponent agree only if both are brought up to date.
extern float VX_TMEdgeProtectExponentSlider;
extern int VX_tm3diterations;
extern int VX_TonemappingMultipleMode;
extern int VX_ToneMappingStyleMode;
// From here to VX_ToneMappingStyleColor run the twelve values that
// VX_UI_SetToneMappingStyleModeParameters takes in one call. The style mode itself is not among
// them and has its own accessors.
extern int VX_ToneMappingStyleIterations;
extern float VX_ToneMappingStyleSoftness;
extern float VX_ToneMappingStyleSoftpow;
extern int VX_ToneMappingStyleDetail;
extern float VX_ToneMappingStyleBrightness;
extern float VX_ToneMappingStyleBrillance;
extern float VX_ToneMappingStyleShadows;
extern float VX_ToneMappingStyleLights;
extern float VX_ToneMappingStyleNormShadows;
extern float VX_ToneMappingStyleNormLights;
extern float VX_ToneMappingStyleAura;
extern float VX_ToneMappingStyleColor;
extern float VX_IntegralHDRMultiplier;
extern int VX_IntegralHDRFusionMetric;
extern int VX_hdrnormalizemode;
extern int VX_focusnormalizemode;
extern std::atomic<int> VX_isHDRLuminanceBalanceNeeded;
// This mode and the method after it can have a value belonging to the calling thread. A direct
// read gets the process-wide one, which may differ from what the accessors return on the same
// thread.
extern int VX_deghostlocalmode;
extern int VX_deghostlocalmethod;
extern int VX_alignmeshsmooth;
extern int VX_alignmultipassmode;
extern int VX_DB_size;
extern int VX_DB_kerneldivstep;
extern float VX_hdrgammavalue;
extern int VX_displayHDRGammaMode;
extern int VX_loadedishdrmode;
// Three separate floats, so a reader gets a matching set only if none of them changes while it
// reads. The accessors also take account of weights that belong to the calling thread; the array
// does not.
extern float VX_LuminanzConv[3];
extern int VX_randomseed;
// Valid subscripts are 0 to 1023. Unlike the single seed, these entries are not among the values a
// thread can have of its own, so they are shared by all threads.
extern int VX_arrayrandomseed[1024];
extern int VX_POIAllowMode;
// The flag, the position and the size travel together through VX_UI_SetPOIData and
// VX_UI_GetPOIData, but they are four independent variables: a direct write to one leaves the
// other three untouched.
extern int VX_POIactive;
extern float VX_POIposx;
extern float VX_POIposy;
extern float VX_POIsize;

void VX_UI_SetLoopstep(int step);
int VX_UI_GetLoopstep();
void VX_UI_SetKernelExponent(float e);
float VX_UI_GetKernelExponent();
void VX_UI_SetKernelSampleRate(float rate);
float VX_UI_GetKernelSampleRate();
void VX_UI_SetCalculationQuality(float q);
float VX_UI_GetCalculationQuality();
void VX_UI_SetLatitudeOptimizeExponent(float e);
float VX_UI_GetLatitudeOptimizeExponent();
void VX_UI_SetBlurMode(int mode);
int VX_UI_GetBlurMode();
void VX_UI_SetPanoramaMode(int mode);
int VX_UI_GetPanoramaMode();
void VX_UI_SetAnimCount(float count);
float VX_UI_GetAnimCount();
void VX_UI_SetAdaptiveLumPerPixelMode(int mode);
int VX_UI_GetAdaptiveLumPerPixelMode();
void VX_UI_SetTMEdgeProtectExponent(float e);
float VX_UI_GetTMEdgeProtectExponent();
void VX_UI_SetTMEdgeProtectExponentSliderValue(float v);
float VX_UI_GetTMEdgeProtectExponentSlider();
// Takes a slider value like VX_UI_SetTMEdgeProtectExponentSliderValue, but its name speaks of the
// exponent. Check which of the two stored values a caller relies on before replacing one call by
// the other.
void VX_UI_SetTMEdgeProtectExponentBySliderValue(float v);
void VX_UI_SetTM3dIterations(int iterations);
int VX_UI_GetTM3dIterations();
void VX_UI_SetTonemappingMultipleMode(int mode);
int VX_UI_GetTonemappingMultipleMode();
void VX_UI_SetToneMappingStyleMode(int mode);
int VX_UI_GetToneMappingStyleMode();
// Arguments are matched by position alone. Eight floats follow one another after detail, and int
// and float convert into each other silently, so two swapped arguments still compile. Keep the
// order in step with the getter and with every call.
void VX_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow, int detail,
                                             float brightness, float brillance, float shadows, float lights,
                                             float normshadows, float normlights, float aura, float color);
// Hands the values back through pointers in the same order as the setter. A mix-up of int and
// float pointers is a compile error here, but two swapped float pointers are not.
void VX_UI_GetToneMappingStyleModeParameters(int* iterations, float* softness, float* softpow, int* detail,
                                             float* brightness, float* brillance, float* shadows, float* lights,
                                             float* normshadows, float* normlights, float* aura, float* color);
void VX_UI_SetIntegralHDRMultiplier(float m);
float VX_UI_GetIntegralHDRMultiplier();
void VX_UI_SetIntegralHDRFusionMetric(int metric);
int VX_UI_GetIntegralHDRFusionMetric();
void VX_UI_SetHDRNormalizeMode(int mode);
int VX_UI_GetHDRNormalizeMode();
void VX_UI_SetFocusNormalizeMode(int mode);
int VX_UI_GetFocusNormalizeMode();
void VX_UI_SetIsHDRLuminanceBalanceNeeded(int needed);
int VX_UI_GetIsHDRLuminanceBalanceNeeded();
void VX_UI_SetDeGhostLocalMode(int mode);
int VX_UI_GetDeGhostLocalMode();
void VX_UI_SetDeGhostLocalMethod(int method);
int VX_UI_GetDeGhostLocalMethod();
void VX_UI_SetAlignMeshSmooth(int smooth);
int VX_UI_GetAlignMeshSmooth();
void VX_UI_SetAlignMultiPassMode(int mode);
int VX_UI_GetAlignMultiPassMode();
void VX_UI_SetDeBlurSize(int size);
int VX_UI_GetDeBlurSize();
void VX_UI_SetDeBlurKernelDivStep(int step);
int VX_UI_GetDeBlurKernelDivStep();
void VX_UI_SetHDRGammaValue(float gamma);
float VX_UI_GetHDRGammaValue();
void VX_UI_SetDisplayGammaHDRMode(int mode);
int VX_UI_GetDisplayGammaHDRMode();
void VX_UI_SetLoadedIsHDRMode(int mode);
int VX_UI_GetLoadedIsHDRMode();
// Selects the weights by type number, while VX_UI_SetLuminanzConvRGB takes the three weights
// themselves. Whichever of the two is called later decides what a reader gets.
void VX_UI_SetLuminanzConv(int type);
void VX_UI_SetLuminanzConvRGB(float r, float g, float b);
void VX_UI_GetLuminanzConvRGB(float* r, float* g, float* b);
void VX_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);
void VX_UI_SetRandomSeed(int seed);
int VX_UI_GetRandomSeed();
// The index i has to stay within the 1024 entries of VX_arrayrandomseed, that is 0 to 1023.
void VX_UI_SetArrayRandomSeed(int i, int seed);
int VX_UI_GetArrayRandomSeed(int i);
void VX_UI_SetPOIAllowMode(int mode);
int VX_UI_GetPOIAllowMode();
void VX_UI_SetPOIData(int active, float x, float y, float size);
void VX_UI_GetPOIData(int* active, float* x, float* y, float* size);

// ---- Preview, display and interface
extern float VX_PreviewSize;
extern int VX_PreviewScaleMode;
// Can be overridden for the calling thread, as can VX_PreviewSize. Reading the two directly on
// such a thread gives the process-wide pair, not the one its calculation works with.
extern float VX_previewscalefactor;
extern int VX_imagesizemode;
extern int VX_displayqualitymode;
extern int VX_limitpixelmode;
extern int VX_heatmapmode;
extern int VX_radiusdisplaymode;
extern float VX_actualradiussize;
extern int VX_ShowNoiseAreaMode;
extern int VX_ShowSmartNoiseTextMode;
extern int VX_ShowPreviewGenerationMode;
extern float VX_PreviewGenerationProgress;
extern float VX_PreviewGenerationProgressTime;
extern int VX_animMode;
// A float carries about seven decimal digits. The epoch milliseconds of VX_UI_GetActualTime do not
// fit: near 1.7e12 neighbouring floats lie 131072 ms apart.
extern float VX_lastAnimModeTime;
extern int VX_blockUserMode;
extern int VX_keyPressedMode;
extern int VX_backgroundcolor;
extern int VX_highlightcolor;
extern float VX_highlightopacity;
extern int VX_buttonbackgroundcolor;
extern int VX_buttonhovercolor;
extern int VX_sliderischangedcolor;
extern int VX_linecolor;
extern int VX_fillcolor;
extern int VX_bordercolor;

// The size is a picture area in megapixels, not an edge length, so doubling it makes each edge
// about 1.41 times as long at the same aspect ratio.
void VX_UI_SetPreviewSize(float megapixels);
float VX_UI_GetPreviewSize();
void VX_UI_SetPreviewScaleMode(int mode);
int VX_UI_GetPreviewScaleMode();
void VX_UI_SetPreviewScalingFactor(float factor);
float VX_UI_GetPreviewScalingFactor();
void VX_UI_SetImageSizeMode(int mode);
int VX_UI_GetImageSizeMode();
void VX_UI_SetDisplayQualityMode(int mode);
int VX_UI_GetDisplayQualityMode();
void VX_UI_SetLimitPixelMode(int mode);
int VX_UI_GetLimitPixelMode();
void VX_UI_SetHeatmapMode(int mode);
int VX_UI_GetHeatmapMode();
void VX_UI_SetRadiusDisplayMode(int mode);
int VX_UI_GetRadiusDisplayMode();
void VX_UI_SetActualRadiusSize(float size);
float VX_UI_GetActualRadiusSize();
void VX_UI_SetShowNoiseAreaMode(int mode);
int VX_UI_GetShowNoiseAreaMode();
void VX_UI_SetShowSmartNoiseTextMode(int mode);
int VX_UI_GetShowSmartNoiseTextMode();
void VX_UI_SetShowPreviewGenerationMode(int mode);
int VX_UI_GetShowPreviewGenerationMode();
void VX_UI_SetPreviewGenerationProgress(float progress);
float VX_UI_GetPreviewGenerationProgress();
void VX_UI_SetPreviewGenerationProgressTime(float time);
float VX_UI_GetPreviewGenerationProgressTime();
void VX_UI_SetAnimMode(int mode);
int VX_UI_GetAnimMode();
void VX_UI_SetAnimModeFrameTime(float time);
float VX_UI_GetAnimModeFrameTime();
void VX_UI_SetBlockUserMode(int mode);
int VX_UI_GetBlockUserMode();
void VX_UI_SetKeyPressedMode(int mode);
int VX_UI_GetKeyPressedMode();
void VX_UI_SetBackgroundColor(int color);
int VX_UI_GetBackgroundColor();
void VX_UI_SetHighlightColor(int color);
int VX_UI_GetHighlightColor();
void VX_UI_SetHighlightOpacity(float opacity);
float VX_UI_GetHighlightOpacity();
void VX_UI_SetButtonBackgroundColor(int color);
int VX_UI_GetButtonBackgroundColor();
void VX_UI_SetButtonHoverColor(int color);
int VX_UI_GetButtonHoverColor();
// No setter is declared for this colour, so a change goes straight to VX_sliderischangedcolor.
int VX_UI_GetSliderIsChangedColor();
void VX_UI_SetLineColor(int color);
// The setter stores one colour, while the getter also wants a variant. Do not count on getting
// back exactly the colour that was set; the fill and border getters have the same form.
int VX_UI_GetLineColor(int variant);
void VX_UI_SetFillColor(int color);
int VX_UI_GetFillColor(int variant);
void VX_UI_SetBorderColor(int color);
int VX_UI_GetBorderColor(int variant);
// The colour is asked for by intensity; there is no setter and no stored variable for it among
// these settings.
int VX_UI_GetCheckerBoardColor(int intensity);

// ---- Application flags held for the other subsystems
extern int VX_showRawDevOnLoad;
extern int VX_askForSaveProjectMode;
extern int VX_bufferCompressionMode;
extern int VX_compressionLevel;
extern int VX_suppressAutoSyntheticsMode;
extern int VX_filmTypeAfterPPMode;
extern int VX_isBatchMode;
extern int VX_PPStencilCopyMode;
extern int VX_PPSelectiveCalcMode;
extern int VX_SaveTimeLineMode;
extern int VX_CreateHistoryMode;
extern int VX_BrushTypeMode;
extern int VX_PainterPanoramaMode;
extern int VX_ppFinishedMode;

void VX_UI_SetRawDevOnLoadMode(int mode);
int VX_UI_GetRawDevOnLoadMode();
void VX_UI_SetAskForSaveProjectMode(int mode);
int VX_UI_GetAskForSaveProjectMode();
void VX_UI_SetBufferCompressionMode(int mode);
int VX_UI_GetBufferCompressionMode();
void VX_UI_SetCompressionLevel(int level);
int VX_UI_GetCompressionLevel();
void VX_UI_SetSuppressAutoSyntheticsMode(int mode);
int VX_UI_GetSuppressAutoSyntheticsMode();
void VX_UI_SetFilmTypeAfterPPMode(int mode);
int VX_UI_GetFilmTypeAfterPPMode();
void VX_UI_SetIsBatchMode(int mode);
int VX_UI_GetIsBatchMode();
void VX_UI_SetPPStencilCopyMode(int mode);
int VX_UI_GetPPStencilCopyMode();
void VX_UI_SetPPSelectiveCalcMode(int mode);
int VX_UI_GetPPSelectiveCalcMode();
void VX_UI_SetSaveTimeLineMode(int mode);
int VX_UI_GetSaveTimeLineMode();
void VX_UI_SetCreateHistoryMode(int mode);
int VX_UI_GetCreateHistoryMode();
void VX_UI_SetBrushTypeMode(int mode);
int VX_UI_GetBrushTypeMode();
void VX_UI_SetPainterPanoramaMode(int mode);
int VX_UI_GetPainterPanoramaMode();
void VX_UI_SetPPFinishedMode(int mode);
int VX_UI_GetPPFinishedMode();

// ---- Derived computations
double VX_UI_CalcImageSize(int w, int h, unsigned int* outw, unsigned int* outh);
// Has the same inputs and return type as VX_UI_CalcImageSize. C++ does not convert an int pointer
// to an unsigned int pointer, so callers with signed sizes need this form.
double VX_UI_CalcImageSizeSigned(int w, int h, int* outw, int* outh);
float VX_UI_GetPreviewScalingFactorFromResolution(int w, int h, int pw, int ph);
// The results come first here and the inputs last, the reverse of VX_UI_CalcImageSize. The sizes
// are floats, so a caller that needs whole pixels has to round them itself.
void VX_UI_calcPreviewResolution(float* pw, float* ph, float* factor, float w, float h, float megapixels);

// ---- Progress globals of the current operator run, set by the dispatcher.
// A driver that has done the fraction f of its work reports
// C_AddMessage(category, progressstart + f * progressdelta).
extern int category;
// With progressstart 20 and progressdelta 30, a driver that is half done reports 20 + 0.5 * 30 =
// 35 and ends at 50. These names carry no VX_ prefix, so a local variable of the same name hides
// them without an error.
extern float progressstart;
// The width of the run's share and not its end value.
extern float progressdelta;

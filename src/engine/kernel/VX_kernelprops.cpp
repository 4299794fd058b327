// The per-kernel property tables, class and run-mode checks and the
// execution-needed rules. Every table is a list of kernel names (after the
// "VX_calcPixel" prefix) grouped by value; all of them, together with the
// dispatch table, are merged into one name -> properties map on first use.
#include "VX_kerneltable.h"

#include "VX_params.h"
#include "VX_settings.h"

#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

// Answers questions about a kernel from its full name: size, importance, class, where it may run
// and whether running it would change anything. On the first lookup buildTable walks the name
// lists, creates one entry per distinct name and lets later lists overwrite what earlier ones set,
// so the order of its steps is part of the CPU rule. After that VX_findKernel does one hash
// lookup, and the query functions read the entry, combining it with the parameter block or a live
// setting where the answer depends on them. Unknown names get a fixed default rather than an
// error.
#define VX_DEFINE_CPU_FORCE_FLAG(Name, decides, read) int forceCPU_VX_calcPixel##Name = 0;
// Expands to one global int per listed kernel, starting at 0. The same list later yields the rows
// of kCpuForceFlags, so a flag and its row cannot drift apart.
VX_CPU_FORCE_FLAGS(VX_DEFINE_CPU_FORCE_FLAG)
#undef VX_DEFINE_CPU_FORCE_FLAG

namespace
{

// One value shared by all names in the list. A name placed in two groups of the same table keeps
// the value of the later group.
struct IntGroup {
    int value;
    const char* names;
};

// The rule decides how value is used: as the size itself for VX_SIZE_CONST, as a factor for the
// scaled rules, and not at all for VX_SIZE_P00.
struct SizeGroup {
    VX_SizeRule rule;
    float value;
    const char* names;
};

// The class is a bit that is ORed into the entry, so unlike the other tables a name may stand in
// several groups. Rotate, for example, carries both VX_CLASS_NOSCALING and VX_CLASS_FULLSIZE.
struct ClassGroup {
    uint8_t cls;
    const char* names;
};

// ---------------------------------------------------------------- importance (default 3)
const IntGroup kImportance[] = {
    {1, "TMitercontrast, TMiterbrillance, Retinex, LumRetinex, MaskRemove, MaskDetail, MaskNonDetail, MaskColor, "
        "MaskHighlights, MaskMidtones, MaskShadows, MaskMinMax, MaskGradation, DeNoiseMedian, DeNoiseMinMax, "
        "DeNoiseLumHD, MaskDeNoiseLumHD, ColorClouds, DeNoiseBanding, ColorIntensity, ColorVibrance, ColorTemperature, "
        "WeighedBW, ReduceFog, manualbwpoint, LightShadow, ColorLightShadow, ChromaticAberration, GaussAura, "
        "LocalContrast, MaskLocalContrast, SkySmooth, ImageBloom, HDLumSharpen, MaskHDLumSharpen, BasicTools, "
        "HighlightRecover, AddGrain, HSL, Vignette, BWcorrection, ToneCalibrate, RGBTransform, AutoRGBTransform, "
        "GradationLagrange, ColorGradation, DynamicLuminance, Sepia, ColorBalance, Border, SoftContrast, SoftDetail"},
    {2, "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMsigmoid, TMmeandiff, "
        "TMintense, Enhance, ColorEnhance, MaskLuminance, MaskSaturation, MaskChannelR, MaskChannelG, MaskChannelB, "
        "DeNoiseAverage, DeNoiseGapfill, DeNoiseIterative, DeNoiseHD, DeNoiseLumIterHD, DeNoiseColor, OriginalBlend, "
        "LocalWhitebalance, Polfilter, WeighedRGB, FlattenLuminance, bwpoint, automaticbwpoint, ManualRGBpoint, "
        "ExposureValue, BalanceShadowLight, BalanceRGBShadowLight, ComicPaint, PencilPaint, ColorPencilPaint, "
        "GaussSmooth, VeilingGlare, ColorContrast, Sharpen, HDSharpen, AnalogGrain, AdjustHSL, HueShift, HueExpose, "
        "LensCorrection, Focus, TiltColor, TiltGamma, Whitebalance, LogGradationLagrange, LogColorGradation, "
        "LightTuner, AddReflector, Greyscale, ColorFilter, Negative, ColorExchange, ColorPalette, Rotate, "
        "ChromaticZoom, Trapez, Offset, Perspective, Horizon, HorMirror, VerMirror, GradientSharpen, KernelSharpen, "
        "KernelRGBSharpen, LuminanceContrast, SoftBorderlight, RedEyes"},
};

// ---------------------------------------------------------------- loop-step multiplier (default 1.0)
const char* const kMultiplier09 =
    "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, "
    "TMmeandiff, TMitercontrast, TMiterbrillance";

// ---------------------------------------------------------------- region-shape group (default -1)
const IntGroup kGeometry[] = {
    {1, "MaskRemove, automaticbwpoint, Negative"},
    {2, "DitherFS, HistogramEqualize, GradationLagrange, LogGradationLagrange, WeighedBW, HalfWeighedBW, ReduceFog, "
        "Whitebalance, C64, Yeartime, RedEyes, GaussSmooth, Oilpaint, ColorSolarize, Posterize, UnderWater, 3dshowz"},
    {3, "Sharpen, DeNoiseAverage, DeNoiseMedian, DeNoiseMinMax, AddFrame, Offset, Pointilize, HorMirror, VerMirror, "
        "LensCorrection, ExposureValue, BalanceShadowLight, manualbwpoint, DynamicLuminance, DoubleDynamicLuminance, "
        "StructureFilmframe, Flags, Motiv, HWMotiv, OriginalBlend, LocalWhitebalance, ChromaticAberration, "
        "ColorIntensity, ColorVibrance, ColorMix, ColorTemperature, ColorTint, ColorLightShadow, AddReflector, Sepia, "
        "AutoRGBTransform, Daytime, RadialBlur, ArtworkEnhance, SinCity, InvSinCity, Painting, 3dsmooth, 3dstereo"},
    {4, "DeNoiseVariance, SkySmooth, DeNoiseHD, DeNoiseLumHD, DeNoiseLumUHD, DeNoiseLumU2HD, RemoveArtifacts, "
        "DirSharpen, HDSharpen, HDLumSharpen, UHDLumSharpen, U2HDLumSharpen, Horizon, Dissolve, Airbag, GlasStruct, "
        "HighlightProtect, HighlightRecover, LightTuner, ColorGradation, LogColorGradation, ColorFilter, AddGrain, "
        "BleachBypass, VeilingGlare, LocalContrast, LocalContour, BlackWhite, SoftContrast, SoftDetail, SoftContour, "
        "SoftRGBContrast, percentbwpoint, Erode, Dilate, Doppler, WeighedRGB, GammaColor, ColorBalance, ColorExchange, "
        "Halftone, TiltGamma, Polfilter, ColorContrast, ColorClouds, BalanceChroma, DeNoiseBanding, DeNoiseColor, "
        "DeNoiseFlatten, DeNoiseRecover, StyleOrton, StyleInfrared, ImageSmooth, GaussAura, ColorSmooth, Focus, "
        "DirBlur, HorBlur, VerBlur, WaxPaint, SoftKirlian, FluidKirlian, Plastics, PencilPaint, ColorPencilPaint, "
        "Border, Bubble, Snow, FotoMosaik, ThemeMosaik, 3dfocallength, 3ddepthfog"},
    {5, "Enhance, ColorEnhance, DeNoiseGapfill, DeNoiseIterative, DeNoiseLumIterHD, Rotate, Trapez, Perspective, "
        "Magnet, Twirl, BasicTools, LightShadow, FractalGrain, StructureProjection, StructureVignette, StructureCloth, "
        "StructureLinen, StructureCrack, StructurePaper, StructureWave, StructurePuzzle, CenterLight, "
        "LuminanceContrast, FlattenLuminance, HSL, TiltColor, StyleButtercream, StyleHolga, StyleLomo, StyleDragan, "
        "StyleLithPrint, StyleLowKey, ImageBloom, NeonLight, ChannelSmooth, Warp, Oelbild, TiltShift, Reflection, "
        "Cubify, Rain, Hatching, Psycho"},
    {6, "MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskHighlights, MaskMidtones, MaskShadows, "
        "MaskChannelR, MaskChannelG, MaskChannelB, MaskGradation, GradientHDSharpen, GradientSoften, ChromaticZoom, "
        "Kaleidoskop, ChromaticMove, Vignette, StructureStone, StructureMetal, AdjustHSL, StyleIndianSummer, "
        "StyleHighKey, BokehBlur, BokehLight, LightPaint, ComicPaint, Stars, Mandelbrot, AirBubbles, SoapBubbles, "
        "Popart, 3dlight, 3dsnowcover"},
    {7, "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMsigmoid, TMmeandiff, "
        "TMintense, TMitercontrast, TMiterbrillance, Retinex, LumRetinex, MaskColor, MaskMinMax, GradientSharpen, "
        "BalanceRGBShadowLight, Greyscale, AnalogGrain, StructureDust, StructureLight, StructureDouble, SigmoidColor, "
        "HueShift, HueExpose, ManualRGBpoint, StyleCross, SoftRelief, ChalkPaint, WaveDistort, TiltFog, Moon, "
        "Regenbogen, PolarLight, 3dstructure"},
    {8, "KernelSharpen, KernelRGBSharpen, StructureSpot, SoftBorderlight, ToneCalibrate, Paintbrush, AquaPaintbrush, "
        "LensFlare, LensGlow"},
    {9, "MaskDeNoiseLumHD, Polygonize, MaskHDLumSharpen, AdjustLuminance, MaskLocalContrast, LightBorder, "
        "FaultExposure, StructureTone, StructureGlow, StructureFirework, ColorPalette, ColorSpectrum, BWcorrection, "
        "Kirlian, Fire, Smoke, Flash, Ornament, 3draytrace, 3ddof, 3drotation"},
    {10, "RGBTransform"},
};

// ---------------------------------------------------------------- curve-point group (default -1)
const IntGroup kSpline[] = {
    {0, "GradationLagrange, LogGradationLagrange, ColorGradation, LogColorGradation, Sepia"},
    {1, "DeNoiseAverage, DeNoiseMedian, DeNoiseMinMax, Sharpen, OriginalBlend, ColorTint, ColorIntensity, "
        "ColorVibrance, ColorTemperature, Daytime"},
    {2, "DeNoiseVariance, DeNoiseHD, DeNoiseLumHD, DeNoiseLumUHD, DeNoiseLumU2HD, DirSharpen, HDSharpen, HDLumSharpen, "
        "UHDLumSharpen, U2HDLumSharpen, BleachBypass, LocalContrast, MaskLocalContrast, LocalContour, ColorContrast, "
        "ColorClouds, BalanceChroma, DeNoiseBanding, DeNoiseColor, DeNoiseFlatten, DeNoiseRecover, VeilingGlare, "
        "SoftContrast, SoftDetail, SoftContour, SoftRGBContrast, SoftBorderlight, Erode, Dilate, Doppler, ImageSmooth, "
        "DirBlur, HorBlur, VerBlur, PencilPaint, ColorPencilPaint"},
    {3, "Enhance, DeNoiseGapfill, DeNoiseIterative, DeNoiseLumIterHD, BasicTools, LuminanceContrast, HSL, ImageBloom, "
        "Warp, Psycho"},
    {4, "GradientHDSharpen, GradientSoften"},
    {5,
     "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, TMsigmoid, TMmeandiff, "
     "TMintense, TMitercontrast, TMiterbrillance, Retinex, LumRetinex, StructureLight, StructureDouble, WaveDistort"},
    {7, "MaskDeNoiseLumHD, MaskHDLumSharpen, LightBorder, FaultExposure, StructureGlow, StructureTone"},
};

// ---------------------------------------------------------------- kernel size (default 500)
const SizeGroup kSize[] = {
    {VX_SIZE_CONST, 0.0f,
     "RAWGeometry, OriginalBlend, SyntheticExposePicture, ReExposePicture, ColorIntensity, ColorVibrance, ColorMix, "
     "ColorTemperature, Daytime, Yeartime, WeighedBW, HalfWeighedBW, WeighedRGB, FlattenLuminance, ColorTint, bwpoint, "
     "manualbwpoint, automaticbwpoint, ManualRGBpoint, LightShadow, ColorLightShadow, ExposureValue, "
     "BalanceShadowLight, BalanceRGBShadowLight, LightPaint, GaussSmooth, GaussAura, BalanceChroma, NeonLight, "
     "BasicTools, HighlightProtect, HighlightRecover, AddGrain, FractalGrain, AnalogGrain, HSL, AdjustHSL, HueShift, "
     "HueExpose, Vignette, CenterLight, LensCorrection, ChromaticMove, TiltFog, Flash, TiltColor, TiltGamma, "
     "BWcorrection, ToneCalibrate, RGBTransform, AutoRGBTransform, Retinex, LumRetinex, HistogramEqualize, "
     "Whitebalance, LogGradationLagrange, AdjustLuminance, ColorGradation, LogColorGradation, DynamicLuminance, "
     "DoubleDynamicLuminance, BleachBypass, Posterize, ChalkPaint, UnderWater, ColorSolarize, Greyscale, ColorFilter, "
     "Negative, GammaColor, SigmoidColor, Sepia, ColorBalance, ColorExchange, ColorPalette, ColorSpectrum, Mandelbrot, "
     "C64, Halftone, Painting, Bubble, Airbag, Rotate, ChromaticZoom, Kaleidoskop, AddFrame, Trapez, Offset, "
     "Perspective, Horizon, Pointilize, Dissolve, HorMirror, VerMirror, Twirl, Magnet, WaveDistort, Border, "
     "ColorSpaceConversion, SinCity, InvSinCity, Stars, Ornament, Reflection, Moon, GlasStruct, Cubify, LightBorder, "
     "FaultExposure, StructureTone, StructureDust, StructureLight, StructureGlow, StructureSpot, StructureFirework, "
     "StructureDouble, StructureFilmframe, StructureProjection, StructureVignette, StructureCloth, StructureLinen, "
     "StructureCrack, StructureStone, StructurePaper, StructureMetal, StructureWave, StructurePuzzle, Flags, Motiv, "
     "HWMotiv, LensFlare, LensGlow, Rain, Hatching, Snow, AirBubbles, SoapBubbles, Regenbogen, PolarLight, Popart, "
     "Psycho, SoftContrast, LuminanceContrast, SoftDetail, SoftContour, SoftRGBContrast, SoftBorderlight, "
     "RemoveArtifacts, DitherFS, percentbwpoint, RedEyes, FotoMosaik, ThemeMosaik, HDRaverage, FastHDRentropy, "
     "FastHDRmaxentropy, FastHDRrgrbgb, FastHDRdistance, FastHDRabsdist, FastHDRrgbabsdist"},
    {VX_SIZE_CONST, 1.0f,
     "MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, MaskMidtones, "
     "MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation, DeNoiseMedian, DeNoiseGapfill, "
     "DeNoiseMinMax, Sharpen, SubSharpen"},
    {VX_SIZE_CONST, 2.0f, "CombinedPrePass, DeNoiseAverage, SubDeNoiseAverage"},
    {VX_SIZE_CONST, 10.0f, "Erode, Dilate, Doppler"},
    {VX_SIZE_CONST, 25.0f, "GradientSharpen, KernelSharpen, KernelRGBSharpen"},
    {VX_SIZE_CONST, 80.0f,
     "DeNoiseHD, DeNoiseLumHD, MaskDeNoiseLumHD, DeNoiseLumIterHD, DeNoiseLumUHD, HDSharpen, HDLumSharpen, "
     "MaskHDLumSharpen, UHDLumSharpen"},
    {VX_SIZE_CONST, 100.0f, "DeNoiseLumU2HD, U2HDLumSharpen"},
    {VX_SIZE_CONST, 256.0f, "BokehBlur, BokehLight"},
    {VX_SIZE_P00, 0.0f, "HDRlinBlurHorVer"},
    {VX_SIZE_P00_PSF, 30.0f, "ChromaticAberration"},
    {VX_SIZE_P00_PSF, 50.0f,
     "DeNoiseVariance, DeNoiseIterative, ComicPaint, DeNoiseFlatten, DeNoiseRecover, LightTuner, WaxPaint, "
     "GradientHDSharpen, GradientSoften, SoftRelief, Oelbild, Plastics, Polygonize, HDRlinear, HDRlumrgb, "
     "HDRloglinear, HDRquadriclinear, HDRsatlig, HDRlumentropy, HDRdetail, HDRrgbdetail, HDRfocusstacklin, "
     "HDRfocusstacklum, HDRfocusstackrgb, HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, "
     "HDRfocusstackpyramidmse, HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar"},
    {VX_SIZE_P00_THIRD_PSF, 50.0f, "DeNoiseColor"},
    {VX_SIZE_P00_PSF, 200.0f, "RadialBlur"},
    {VX_SIZE_P00_PSF, 500.0f,
     "Enhance, ColorEnhance, ArtworkEnhance, Oilpaint, TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, "
     "TMgradlum, TMconstgradlum, TMsigmoid, TMlummeangrad, TMintense, TMitercontrast, TMiterbrillance, "
     "LocalWhitebalance, Polfilter, ReduceFog, ChannelSmooth, ImageSmooth, VeilingGlare, LocalContrast, "
     "MaskLocalContrast, LocalContour, ColorContrast, ColorClouds, DeNoiseBanding, ColorSmooth, SkySmooth, ImageBloom, "
     "Focus, TiltShift, Warp, BlackWhite"},
    {VX_SIZE_PSF, 5.0f, "Paintbrush, AquaPaintbrush"},
    {VX_SIZE_PSF, 25.0f,
     "PencilPaint, ColorPencilPaint, Kirlian, Fire, Smoke, SoftKirlian, FluidKirlian, AddReflector"},
    {VX_SIZE_PSF, 50.0f, "StyleButtercream"},
    {VX_SIZE_PSF, 80.0f, "StyleHolga"},
    {VX_SIZE_PSF, 100.0f, "StyleOrton, StyleLomo"},
    {VX_SIZE_PSF, 500.0f,
     "DirBlur, HorBlur, VerBlur, DirSharpen, StyleIndianSummer, StyleDragan, StyleLithPrint, StyleInfrared, "
     "StyleHighKey, StyleLowKey, StyleCross"},
};

// ---------------------------------------------------------------- operator classes (default none)
const ClassGroup kClasses[] = {
    {VX_CLASS_DETAILREMOVE,
     "DetailMedian, DetailRGBMedian, DetailMultiMedian, DetailLumBubble, DetailSigma, DetailSimpleMedian, "
     "DetailCreateLUM, DetailCreateDark, DetailCreateBright, DetailCreateSaturationMaximum"},
    {VX_CLASS_FOCUSSTACK,
     "HDRfocusstacklin, HDRfocusstacklum, HDRfocusstackrgb, HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, "
     "HDRfocusstackpyramidmse, HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar"},
    {VX_CLASS_ORIGINALBLEND, "OriginalBlend, DeNoiseRecover"},
    {VX_CLASS_TONEMAP, "TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, TMgradlum, TMconstgradlum, TMsigmoid, "
                       "TMlummeangrad, TMintense, TMitercontrast, TMiterbrillance, Retinex, LumRetinex"},
    {VX_CLASS_MASK, "MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, "
                    "MaskMidtones, MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation"},
    {VX_CLASS_NOSCALING,
     "RAWGeometry, DeNoiseAverage, SubDeNoiseAverage, DeNoiseMedian, DeNoiseGapfill, DeNoiseMinMax, Rotate, "
     "ChromaticZoom, Kaleidoskop, AddFrame, Trapez, Offset, Perspective, Horizon, Pointilize, Dissolve, HorMirror, "
     "VerMirror, Twirl, Magnet, Warp, DirBlur, HorBlur, VerBlur, DirSharpen, GradientSharpen, KernelSharpen, "
     "KernelRGBSharpen, Airbag, RadialBlur"},
    {VX_CLASS_FULLSIZE,
     "AddFrame, Airbag, AquaPaintbrush, Border, CenterLight, ChalkPaint, ChromaticMove, ChromaticZoom, DirBlur, "
     "DirSharpen, Dissolve, Fire, Flash, FluidKirlian, Focus, FotoMosaik, GaussAura, GaussSmooth, GradientSharpen, "
     "HorBlur, HorMirror, Horizon, Kaleidoskop, KernelRGBSharpen, KernelSharpen, Kirlian, LensCorrection, "
     "LightPaint, Magnet, Mandelbrot, Oelbild, Offset, Paintbrush, Perspective, Pointilize, Popart, RAWGeometry, "
     "RadialBlur, Rotate, Smoke, SoftKirlian, ThemeMosaik, TiltColor, TiltGamma, TiltFog, TiltShift, Trapez, Twirl, "
     "UnderWater, VerBlur, VerMirror, Vignette, Warp, WaveDistort"},
};

// ---------------------------------------------------------------- CPU rule
// Every operator of the dispatch table runs on the CPU unless listed here.
// The flags that decide come from the one list VX_CPU_FORCE_FLAGS.
#define VX_CPU_FORCE_ROW(Name, decides, read)                                                                          \
    {#Name, "forceCPU_VX_calcPixel" #Name, &forceCPU_VX_calcPixel##Name, decides, read},
// Each row keeps the address of its flag rather than its value, so a flag changed after the table
// was built still takes effect at the next query.
const VX_CpuForceFlag kCpuForceFlags[] = {VX_CPU_FORCE_FLAGS(VX_CPU_FORCE_ROW)};
#undef VX_CPU_FORCE_ROW
// Applied after the dispatch list and the flags, so a name here loses a CPU rule that either of
// them set.
const char* const kCpuNever = "DeNoiseLumUHD, DeNoiseLumU2HD, ChromaticAberration, PencilPaint, ColorContrast, "
                              "ColorClouds, DeNoiseBanding, U2HDLumSharpen, LightTuner, Warp, HDRfocusstacklin, "
                              "HDRfocusstacklum, HDRfocusstackrgb, HDRfocusstackvar, HDRfocusstackmse, "
                              "HDRfocusstackmce";
// Also overrides the general CPU rule: this kernel is forced to the CPU only while the per-pixel
// adaptive luminance mode is above 0.
const char* const kCpuAdaptiveLum = "TMintense";

// ---------------------------------------------------------------- device kernels left out
// Their device kernels stay out of the device program, in define order.
const char* const kDeviceDisabled =
    "TMfattal, TMmeanlog, TMmeanexp, TMsigmoid, TMmeandiff, TMmeanlin, TMgradlum, TMconstgradlum, TMlummeangrad, "
    "RadialBlur, DirSharpen, DirBlur, Rotate, AddReflector, Plastics, WaxPaint, TiltShift, Focus, UHDLumSharpen, "
    "HDSharpen, Sharpen, ImageBloom, SkySmooth, ColorSmooth, DeNoiseFlatten, DeNoiseColor, LocalContour, "
    "BalanceChroma, LocalContrast, VeilingGlare, ImageSmooth, ChannelSmooth, ColorPencilPaint, ComicPaint, "
    "ColorIntensity, LocalWhitebalance, DeNoiseVariance, DeNoiseLumIterHD, DeNoiseHD, Oilpaint, ArtworkEnhance, "
    "ColorEnhance, Enhance";

// ---------------------------------------------------------------- slow device kernels
const IntGroup kSlowGpu[] = {
    {VX_SLOW_HD, "DeNoiseHD, DeNoiseLumHD, DeNoiseLumIterHD, HDSharpen, HDLumSharpen"},
    {VX_SLOW_UHD, "DeNoiseLumUHD, UHDLumSharpen"},
    {VX_SLOW_U2HD, "DeNoiseLumU2HD, U2HDLumSharpen"},
};

// ---------------------------------------------------------------- execution-needed rules
// A kernel is not needed when every condition of its rule holds.
enum NeedOp : uint8_t {
    NEED_LE,   // p[k][i] <= a
    NEED_GE,   // p[k][i] >= a
    NEED_IN,   // a <= p[k][i] <= b
    NEED_NEAR, // |p[k][i] - a| <= b
    NEED_DIAG, // |p[k][i] - p[k2][i2]| <= a
};

// One test on the parameter block. k selects the parameter group and i the value in it; k2 and i2
// name the second value and matter to NEED_DIAG alone. The meaning of a and b changes with the
// operator: for NEED_NEAR a is the target and b the tolerance, while NEED_DIAG keeps its tolerance
// in a.
struct NeedCond {
    NeedOp op;
    uint8_t k, i, k2, i2;
    float a, b;
};

// The three short forms test the first value of a group, so le(2, E) means p[2][0] <= 0.001.
// Conditions on other values need near or diag.
constexpr NeedCond le(int k, float a) { return {NEED_LE, uint8_t(k), 0, 0, 0, a, 0.0f}; }
constexpr NeedCond ge(int k, float a) { return {NEED_GE, uint8_t(k), 0, 0, 0, a, 0.0f}; }
constexpr NeedCond in(int k, float a, float b) { return {NEED_IN, uint8_t(k), 0, 0, 0, a, b}; }
// Takes the centre and the tolerance, so near(1, 0, 0.25f, E) accepts p[1][0] from about 0.249 to
// 0.251.
constexpr NeedCond near(int k, int i, float c, float tol) { return {NEED_NEAR, uint8_t(k), uint8_t(i), 0, 0, c, tol}; }
constexpr NeedCond diag(int k, int i, int k2, int i2, float tol)
{
    // The tolerance goes into a, where holds looks for it in the NEED_DIAG case; b stays unused.
    return {NEED_DIAG, uint8_t(k), uint8_t(i), uint8_t(k2), uint8_t(i2), tol, 0.0f};
}

// The conditions are joined by "and", and every name in the list shares them. An alternative
// cannot be expressed within one rule.
struct NeedRule {
    const char* names;
    std::vector<NeedCond> all;
};

// Upper limit for an amount that counts as zero. Used with le it is one-sided, so negative values
// pass as well.
constexpr float E = 0.001f;
// Band around 0.5 for controls that are neutral in the middle; both ends belong to it.
constexpr float MID_LO = 0.499f, MID_HI = 0.501f;
// A band ten times narrower than the one above, used for the eight controls of BWcorrection, so
// smaller deviations already make that kernel run.
constexpr float FINE_LO = 0.4999f, FINE_HI = 0.5001f;
// Compared with a tolerance of 0.001, which on the 13500 scale is 13.5 to either side of 4777.
constexpr float NEUTRAL_TEMPERATURE = 0.35385185f; // 4777 / 13500

// Built once and never changed afterwards. Entries store the position of their rule in this
// vector, so both the table builder and the execution check must go through this one function.
const std::vector<NeedRule>& needRules()
{
    static const std::vector<NeedRule> rules = {
        {"Sharpen, DeNoiseAverage, DeNoiseMedian, DeNoiseMinMax, ColorTint", {le(0, E), le(2, E)}},
        {"AddGrain", {le(0, E), le(3, E)}},
        {"RedEyes", {le(0, E), le(1, E)}},
        {"LocalWhitebalance", {le(1, E), le(2, E)}},
        {"ImageSmooth", {le(1, E), le(3, E)}},
        {"ImageBloom", {le(1, E), le(4, E)}},
        {"ColorMix", {le(0, 0.0f), le(2, E)}},
        {"manualbwpoint", {le(0, E), ge(1, 0.999f), le(2, E)}},
        {"RadialBlur", {le(0, E), in(1, MID_LO, MID_HI), le(2, E)}},
        {"LightShadow", {ge(0, 0.999f), le(1, E), in(2, MID_LO, MID_HI), in(3, MID_LO, MID_HI), le(4, E)}},
        {"ColorLightShadow", {in(0, MID_LO, MID_HI), in(1, MID_LO, MID_HI), le(2, E)}},
        {"ColorBalance", {in(0, MID_LO, MID_HI), in(1, MID_LO, MID_HI), in(2, MID_LO, MID_HI), le(3, E)}},
        {"HSL, BasicTools", {in(0, MID_LO, MID_HI), in(1, MID_LO, MID_HI), in(2, MID_LO, MID_HI), le(4, E)}},
        {"HueShift, HueExpose",
         {in(0, MID_LO, MID_HI), in(1, MID_LO, MID_HI), in(2, MID_LO, MID_HI), in(3, MID_LO, MID_HI),
          in(4, MID_LO, MID_HI), in(5, MID_LO, MID_HI), le(6, E)}},
        {"ColorPalette, ColorSpectrum",
         {in(0, MID_LO, MID_HI), in(1, MID_LO, MID_HI), in(2, MID_LO, MID_HI), in(3, MID_LO, MID_HI),
          in(4, MID_LO, MID_HI), in(5, MID_LO, MID_HI), in(6, MID_LO, MID_HI), in(7, MID_LO, MID_HI), le(8, E)}},
        {"BWcorrection",
         {in(0, FINE_LO, FINE_HI), in(1, FINE_LO, FINE_HI), in(2, FINE_LO, FINE_HI), in(3, FINE_LO, FINE_HI),
          in(4, FINE_LO, FINE_HI), in(5, FINE_LO, FINE_HI), in(6, FINE_LO, FINE_HI), in(7, FINE_LO, FINE_HI),
          le(8, E)}},
        {"Whitebalance", {diag(0, 2, 0, 3, E), diag(0, 2, 0, 4, E), diag(0, 3, 0, 4, E), le(1, E)}},
        {"ColorTemperature", {near(0, 0, NEUTRAL_TEMPERATURE, E), le(2, E)}},
        // the six curve points (x, y) of group 0 on the diagonal
        {"GradationLagrange, LogGradationLagrange",
         {diag(0, 0, 0, 1, E), diag(0, 2, 0, 3, E), diag(0, 4, 0, 5, E), diag(0, 6, 0, 7, E), diag(0, 8, 0, 9, E),
          diag(0, 10, 0, 11, E), le(1, E)}},
        {"SoftContrast, SoftDetail, LocalContour", {near(1, 0, 0.5f, E), le(3, E)}},
        {"LocalContrast, ColorContrast", {near(1, 0, 0.25f, E), le(3, E)}},
        {"SoftRGBContrast", {near(1, 0, 0.0f, E), le(3, E)}},
    };
    return rules;
}

// All comparisons include their limits. A NaN in the block makes each of them false, so the
// condition fails and the kernel runs rather than being skipped.
bool holds(const NeedCond& c, const VX_Params& p)
{
    const float v = p.p[c.k][c.i];
    switch (c.op) {
    case NEED_LE:
        return v <= c.a;
    case NEED_GE:
        return v >= c.a;
    case NEED_IN:
        return c.a <= v && v <= c.b;
    case NEED_NEAR:
        return std::fabs(v - c.a) <= c.b;
    case NEED_DIAG:
        // Points count as on the diagonal when their coordinates nearly agree: 0.3 and 0.3005
        // differ by 0.0005 and pass, 0.3 and 0.302 do not.
        return std::fabs(v - p.p[c.k2][c.i2]) <= c.a;
    }
    // Reached only by an operator without a case above; it counts as not fulfilled, which leads to
    // execution.
    return false;
}

// ---------------------------------------------------------------- the map

struct KernelTable {
    // Owns the names that the index refers to. Adding, removing or reordering entries after the
    // index is built would leave its keys or positions wrong.
    std::vector<VX_KernelInfo> entries;
    // The keys are views, so a lookup by C string needs no temporary std::string. A copied table
    // would still have keys pointing into the original's entries.
    std::unordered_map<std::string_view, size_t> index;
};

// Calls f(name) for every name of a ", "-separated list.
template <class F> void forEachName(const char* list, F f)
{
    // The list is only viewed, never copied, so the words handed to f are parts of the original
    // text and are not null-terminated.
    std::string_view rest(list);
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        // Without a comma the position is npos, and substr then returns the whole remainder, which
        // is the last name.
        std::string_view word = rest.substr(0, comma);
        // Removes spaces in front of a word only; a space before a comma would become part of the
        // name and make it a different key.
        while (!word.empty() && word.front() == ' ')
            word.remove_prefix(1);
        // Skips empty words, so a doubled or trailing comma creates no entry for the bare prefix.
        if (!word.empty())
            f(word);
        if (comma == std::string_view::npos)
            break;
        // Steps over the comma. For "A, B" the first round yields A and leaves " B"; the second
        // strips the space, yields B and ends at the missing comma.
        rest.remove_prefix(comma + 1);
    }
}

// Merges all lists into entries and then builds the lookup index. Steps that write the same field
// must keep their order: the dispatch list sets the general CPU rule, the deciding flags refine
// it, and the two exception lists come last.
KernelTable buildTable()
{
    std::vector<VX_KernelInfo> entries;
    // Temporary index with its own copies of the names. Views would not do here, because entries
    // may move while the vector grows.
    std::unordered_map<std::string, size_t> byName;
    // Finds the entry of a name or creates it with default properties. It returns a position
    // instead of a reference, since the next new name can reallocate the vector and invalidate
    // references.
    auto at = [&](std::string_view word) -> size_t {
        std::string full = std::string(VX_KERNEL_PREFIX) + std::string(word);
        auto it = byName.find(full);
        if (it != byName.end())
            return it->second;
        // A name that appears only in a property list gets an entry too, so its properties can be
        // queried although it is not marked as dispatched.
        entries.emplace_back();
        entries.back().name = full;
        byName.emplace(std::move(full), entries.size() - 1);
        return entries.size() - 1;
    };

    int lists = 0;
    const char* const* dispatch = VX_dispatchNameLists(&lists);
    for (int l = 0; l < lists; ++l)
        forEachName(dispatch[l], [&](std::string_view w) {
            // at(w) runs before the element is accessed, so growth inside it does no harm. The
            // same holds for the similar assignments below.
            entries[at(w)].dispatch = true;
            entries[at(w)].cpu = VX_CPU_ALWAYS;
        });
    // The driver tables hold names without the prefix, like the lists, so their rows pass through
    // the same at().
    int families = 0;
    const VX_DriverTable* const* tables = VX_familyDriverTables(&families);
    for (int f = 0; f < families; ++f)
        for (size_t d = 0; d < tables[f]->count; ++d)
            entries[at(tables[f]->rows[d].name)].driver = tables[f]->rows[d].driver;
    for (const IntGroup& g : kImportance)
        forEachName(g.names, [&](std::string_view w) { entries[at(w)].importance = g.value; });
    forEachName(kMultiplier09, [&](std::string_view w) { entries[at(w)].multiplier = 0.9f; });
    for (const IntGroup& g : kGeometry)
        forEachName(g.names, [&](std::string_view w) { entries[at(w)].geometry = g.value; });
    for (const IntGroup& g : kSpline)
        forEachName(g.names, [&](std::string_view w) { entries[at(w)].spline = g.value; });
    for (const SizeGroup& g : kSize)
        forEachName(g.names, [&](std::string_view w) {
            entries[at(w)].sizeRule = g.rule;
            entries[at(w)].sizeValue = g.value;
        });
    for (const ClassGroup& g : kClasses)
        forEachName(g.names, [&](std::string_view w) { entries[at(w)].classes |= g.cls; });
    // Rows whose decides is not set are passed over, so their flag has no influence on the CPU
    // rule stored here.
    for (const VX_CpuForceFlag& r : kCpuForceFlags) {
        if (!r.decides)
            continue;
        // The reference is taken after at() has returned and used before the next call, so no
        // growth of the vector can come between.
        VX_KernelInfo& k = entries[at(r.kernel)];
        k.cpu = VX_CPU_FLAG;
        k.cpuFlag = r.flag;
    }
    // Must follow the dispatch and flag steps. Run earlier, its result would be overwritten with
    // VX_CPU_ALWAYS for any name that is also dispatched.
    forEachName(kCpuNever, [&](std::string_view w) { entries[at(w)].cpu = VX_CPU_NEVER; });
    forEachName(kCpuAdaptiveLum, [&](std::string_view w) { entries[at(w)].cpu = VX_CPU_ADAPTIVELUM; });
    // The group value holds a VX_SlowGpuRule as a plain int so that IntGroup can serve this table
    // as well; the cast turns it back.
    for (const IntGroup& g : kSlowGpu)
        forEachName(g.names, [&](std::string_view w) { entries[at(w)].slow = VX_SlowGpuRule(g.value); });
    // Stores the rule's position rather than a pointer; a negative position is what the execution
    // check reads as "no rule". Were a name listed in two rules, the later one would replace the
    // earlier, not add to it.
    const std::vector<NeedRule>& rules = needRules();
    for (size_t r = 0; r < rules.size(); ++r)
        forEachName(rules[r].names, [&](std::string_view w) { entries[at(w)].needRule = int(r); });

    KernelTable t;
    // Moving the vector hands over its storage, so the entries keep their addresses. The views
    // have to be made after this point, and returning t does not disturb them.
    t.entries = std::move(entries);
    // Keys point into the entries, which no longer move.
    for (size_t i = 0; i < t.entries.size(); ++i)
        t.index.emplace(std::string_view(t.entries[i].name), i);
    return t;
}

KernelTable& table()
{
    // A function-local static is built by the first caller, and the language makes concurrent
    // first callers wait until it is complete.
    static KernelTable t = buildTable();
    return t;
}

} // namespace

// Combines four fixed feature names with one define per disabled kernel, such as
// CL_DISABLE_PixelTMfattal. It reads the list directly and does not trigger the building of the
// kernel table.
const std::vector<std::string>& VX_deviceProgramDefines()
{
    // The lambda is called on the spot, so the vector is filled once and can stay const; callers
    // may keep the returned reference.
    static const std::vector<std::string> defines = [] {
        std::vector<std::string> d = {"FEATURE_FILTERLIST_LAYEREFFECT", "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
                                      "FEATURE_FILTERLIST_LAYEREFFECT_EXT2", "FEATURE_FILTERLIST_GEOMETRY"};
        forEachName(kDeviceDisabled, [&](std::string_view w) { d.push_back("CL_DISABLE_Pixel" + std::string(w)); });
        return d;
    }();
    return defines;
}

const VX_CpuForceFlag* VX_cpuForceFlags(int* count)
{
    *count = int(sizeof(kCpuForceFlags) / sizeof(kCpuForceFlags[0]));
    // The array has static storage, so the pointer stays valid for the whole run. The caller must
    // pass a real address for count, as it is written without a check.
    return kCpuForceFlags;
}

// Values beyond the int range (or NaN) would be undefined to convert.
int VX_truncToInt(float v)
{
    // Only NaN differs from itself; it becomes 0.
    if (!(v == v))
        return 0;
    // This is the largest float below 2^31, where neighbouring floats are 128 apart. It and
    // everything above saturate to the largest int.
    if (v >= 2147483520.0f)
        return 2147483647;
    // -2^31 is exact as a float and is also the smallest int. The result is written as a
    // subtraction because 2147483648 alone does not fit an int.
    if (v <= -2147483648.0f)
        return -2147483647 - 1;
    // Cuts the fraction towards zero, so 12.9 becomes 12 and -1.7 becomes -1.
    return int(v);
}

// Expects the name with its prefix, as in VX_calcPixelSharpen; a bare Sharpen is not found. The
// result points into the shared table and stays valid, and a caller that writes through it changes
// the answer for everyone, while the name itself must stay untouched because it backs the lookup
// key.
VX_KernelInfo* VX_findKernel(const char* name)
{
    // A null name is treated like an unknown one, so the query functions need only test the
    // result.
    if (!name)
        return nullptr;
    KernelTable& t = table();
    auto it = t.index.find(std::string_view(name));
    return it == t.index.end() ? nullptr : &t.entries[it->second];
}

int VX_UI_getKernelImportance(const char* name)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    // The fallback repeats the default stated above the importance lists, and the two have to
    // change together. The other simple getters follow the same pattern.
    return k ? k->importance : 3;
}

float VX_UI_getSpecificKernelMultiplier(const char* name)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    return k ? k->multiplier : 1.0f;
}

int VX_UI_getKernelGeometryIndex(const char* name)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    return k ? k->geometry : -1;
}

int VX_UI_getKernelSplineIndex(const char* name)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    return k ? k->spline : -1;
}

// Turns the stored rule into a size, using the block for the rules that depend on it. The product
// is cut to an int, not rounded.
int VX_UI_getKernelSize(const char* name, const VX_Params* params)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    if (!k)
        return 500;
    // Handled before the block is looked at, so constant sizes are available even when params is
    // null.
    if (k->sizeRule == VX_SIZE_CONST)
        return int(k->sizeValue);
    if (!params) // a formula needs the block; without one the neighbourhood is unknown
        return 500;
    const float p00 = params->p[0][0];
    const float psf = params->previewscalingfactor;
    switch (k->sizeRule) {
    // The first parameter is itself the size; neither the stored value nor the preview scaling
    // takes part.
    case VX_SIZE_P00:
        return VX_truncToInt(p00);
    // For a factor of 50, p00 = 0.4 and a preview scaling of 0.5, the size is 50 * 0.4 * 0.5 = 10.
    // A smaller preview thus gets a proportionally smaller neighbourhood.
    case VX_SIZE_P00_PSF:
        return VX_truncToInt(k->sizeValue * p00 * psf);
    // Only a third of the parameter counts: 50 * 0.75 / 3 at full scale is 12.5, which becomes 12.
    case VX_SIZE_P00_THIRD_PSF:
        return VX_truncToInt(k->sizeValue * p00 / 3.0f * psf);
    // Independent of the parameters: a factor of 80 gives 40 at half scale.
    case VX_SIZE_PSF:
        return VX_truncToInt(k->sizeValue * psf);
    default:
        return int(k->sizeValue);
    }
}

// Shared test behind the class checks. It turns the masked bit into exactly 0 or 1, and an unknown
// name belongs to no class.
static int hasClass(const char* name, uint8_t cls)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    return (k && (k->classes & cls)) ? 1 : 0;
}

int VX_UI_checkKernelIsDetailRemove(const char* name) { return hasClass(name, VX_CLASS_DETAILREMOVE); }
int VX_UI_checkKernelIsFocusStacking(const char* name) { return hasClass(name, VX_CLASS_FOCUSSTACK); }
int VX_UI_checkKernelIsOriginalBlend(const char* name) { return hasClass(name, VX_CLASS_ORIGINALBLEND); }
int VX_UI_checkKernelIsTonemapping(const char* name) { return hasClass(name, VX_CLASS_TONEMAP); }
int VX_UI_checkKernelIsMask(const char* name) { return hasClass(name, VX_CLASS_MASK); }
// Inverted, because the table lists the exceptions. An unknown name is therefore allowed to scale.
int VX_UI_checkKernelAllowsScaling(const char* name) { return hasClass(name, VX_CLASS_NOSCALING) ? 0 : 1; }
int VX_UI_checkKernelNeedFullSize(const char* name) { return hasClass(name, VX_CLASS_FULLSIZE); }

// Resolves the CPU rule at the time of the call. Two of the rules depend on state that can change
// while the program runs, so a caller should not keep the answer for later.
int VX_UI_checkKernelForcesCPU(const char* name)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    if (!k)
        return 0;
    switch (k->cpu) {
    case VX_CPU_ALWAYS:
        return 1;
    case VX_CPU_FLAG:
        // Passes the flag on as it is, so any non-zero value set there reaches the caller
        // unchanged.
        return *k->cpuFlag;
    case VX_CPU_ADAPTIVELUM:
        return VX_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    // Covers VX_CPU_NEVER as well as entries for which no CPU rule was set.
    default:
        return 0;
    }
}

// Returns 0 for kernels without a slow rule and otherwise a number chosen from the first value of
// parameter group 1. Without a block there is nothing to choose from, so the answer is 0 too.
int VX_UI_checkKernelForcesSlowGPUExecution(const char* name, const VX_Params* params)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    if (!k || k->slow == VX_SLOW_NONE || !params)
        return 0;
    const float q = params->p[1][0];
    switch (k->slow) {
    case VX_SLOW_HD: {
        // Maps 0..1 to steps 0..9, with 0.1 added so that a value just short of a step does not
        // fall to the one below. q = 0 gives step 0 and 64, q = 0.5 gives 4.6, step 4 and 16, and
        // q = 1 gives step 9 and 4.
        const int c = int(9.0f * q + 0.1f);
        if (c <= 1)
            return 64;
        if (c <= 3)
            return 32;
        if (c <= 5)
            return 16;
        if (c <= 7)
            return 8;
        return 4;
    }
    case VX_SLOW_UHD: {
        const int c = int(9.0f * q + 0.1f);
        if (c >= 0)
            return 4;
        if (c >= -4)
            return 8;
        if (c >= -7)
            return 16;
        return 32;
    }
    case VX_SLOW_U2HD: {
        // A finer scale of 49 steps starting at 1. q = 0.28 gives 14.721, step 14 and 16; q = 0.3
        // gives 15.701, step 15 and 8.
        const int c = int(49.0f * q + 1.0f + 0.001f);
        return c < 15 ? 16 : 8;
    }
    default:
        return 0;
    }
}

// Leans towards running: an unknown name, a kernel without a rule or a missing block all answer 1.
// Only a rule whose conditions all hold lets the kernel be skipped.
int VX_UI_isKernelExecutionNeeded(const char* name, const VX_Params* params)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    if (!k || k->needRule < 0 || !params)
        return 1;
    // The first failed condition settles the answer. Sharpen with p[0][0] = 0 and p[2][0] = 0
    // passes both tests and is skipped; with p[0][0] = 0.4 it stops at the first test and runs.
    for (const NeedCond& c : needRules()[size_t(k->needRule)].all)
        if (!holds(c, *params))
            return 1;
    return 0;
}

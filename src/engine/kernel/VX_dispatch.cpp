// The name dispatcher: every operator run on the CPU ends here, is looked up
// by its whole kernel name and handed to its driver.
#include "VX_kerneltable.h"

#include "VX_params.h"
#include "VX_settings.h"
#include "kernelthreads.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

// The operators the engine runs by name, grouped by family.
const char* const kDispatchNames[] = {
    // Masks, brushes and selective painting engine
    "MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, MaskMidtones, "
    "MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation",
    // Alignment, series merging and de-ghosting
    "HDRaverage, FastHDRentropy, FastHDRdistance, FastHDRrgrbgb, HDRlumentropy, HDRlumrgb, HDRlinear, HDRloglinear, "
    "HDRquadriclinear, HDRsatlig, FastHDRabsdist, HDRdetail, HDRrgbdetail, FastHDRrgbabsdist, FastHDRmaxentropy, "
    "HDRfocusstacklin, HDRfocusstacklum, HDRfocusstackrgb, HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, "
    "HDRfocusstackpyramidmse, HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar, "
    "HDRlinBlurHorVer",
    // Global tone and colour filters
    "OriginalBlend, SyntheticExposePicture, ReExposePicture, ColorIntensity, ColorVibrance, ColorMix, "
    "ColorTemperature, Daytime, Yeartime, Polfilter, WeighedBW, HalfWeighedBW, WeighedRGB, ColorTint, bwpoint, "
    "manualbwpoint, automaticbwpoint, ManualRGBpoint, ExposureValue, BalanceShadowLight, BalanceRGBShadowLight, "
    "BasicTools, HSL, AdjustHSL, HueShift, HueExpose, TiltColor, TiltGamma, BWcorrection, ToneCalibrate, RGBTransform, "
    "AutoRGBTransform, Whitebalance, GradationLagrange, LogGradationLagrange, AdjustLuminance, ColorGradation, "
    "LogColorGradation, BleachBypass, Posterize, UnderWater, ColorSolarize, Greyscale, ColorFilter, Negative, "
    "GammaColor, SigmoidColor, Sepia, ColorBalance, ColorExchange, ColorSpaceConversion, SinCity, InvSinCity, "
    "BlackWhite, percentbwpoint, RedEyes, StyleIndianSummer, StyleButtercream, StyleHolga, StyleOrton, StyleLomo, "
    "StyleDragan, StyleLithPrint, StyleInfrared, StyleHighKey, StyleLowKey, StyleCross",
    // Local tone and smoothing filters
    "CombinedPrePass, LocalWhitebalance, ReduceFog, FlattenLuminance, LightShadow, ColorLightShadow, ChannelSmooth, "
    "ImageSmooth, GaussSmooth, GaussAura, VeilingGlare, LocalContrast, MaskLocalContrast, LocalContour, ColorContrast, "
    "ColorClouds, BalanceChroma, ColorSmooth, SkySmooth, ImageBloom, HighlightProtect, HighlightRecover, "
    "HistogramEqualize, DynamicLuminance, DoubleDynamicLuminance, LightTuner, SoftContrast, LuminanceContrast, "
    "SoftDetail, SoftContour, SoftRGBContrast, SoftBorderlight, Erode, Dilate",
    // Detail filters
    "Enhance, ColorEnhance, ArtworkEnhance, DeNoiseAverage, SubDeNoiseAverage, DeNoiseMedian, DeNoiseGapfill, "
    "DeNoiseVariance, DeNoiseMinMax, DeNoiseIterative, DeNoiseHD, DeNoiseLumHD, MaskDeNoiseLumHD, DeNoiseLumIterHD, "
    "DeNoiseLumUHD, DeNoiseLumU2HD, DeNoiseBanding, DeNoiseColor, DeNoiseFlatten, DeNoiseRecover, Sharpen, HDSharpen, "
    "HDLumSharpen, MaskHDLumSharpen, UHDLumSharpen, U2HDLumSharpen, SubSharpen, GradientHDSharpen, GradientSoften, "
    "DirSharpen, GradientSharpen, KernelSharpen, KernelRGBSharpen, RemoveArtifacts",
    // Tone mapping
    "TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, TMgradlum, TMconstgradlum, TMsigmoid, TMlummeangrad, "
    "TMintense, TMitercontrast, TMiterbrillance, Retinex, LumRetinex",
    // Geometry, lens and blur filters
    "RAWGeometry, ChromaticAberration, Vignette, CenterLight, LensCorrection, ChromaticMove, Focus, BokehBlur, "
    "BokehLight, TiltShift, TiltFog, Bubble, Airbag, Rotate, ChromaticZoom, Kaleidoskop, AddFrame, Trapez, Offset, "
    "Perspective, Horizon, HorMirror, VerMirror, Twirl, Magnet, Warp, DirBlur, HorBlur, VerBlur, RadialBlur, "
    "WaveDistort, Border, Reflection",
    // Painting and graphic-effect filters
    "Oilpaint, ComicPaint, PencilPaint, ColorPencilPaint, WaxPaint, SoftRelief, Oelbild, Paintbrush, AquaPaintbrush, "
    "ChalkPaint, Plastics, AddReflector, ColorPalette, ColorSpectrum, Mandelbrot, C64, Halftone, Painting, Pointilize, "
    "Dissolve, GlasStruct, Cubify, Hatching, Popart, Psycho, DitherFS, Polygonize, Doppler, FotoMosaik, ThemeMosaik",
    // Light, weather, texture and grain overlays
    "LightPaint, NeonLight, AddGrain, FractalGrain, AnalogGrain, Flash, Kirlian, Fire, Smoke, SoftKirlian, "
    "FluidKirlian, Stars, Ornament, Moon, LightBorder, FaultExposure, StructureTone, StructureDust, StructureLight, "
    "StructureGlow, StructureSpot, StructureFirework, StructureDouble, StructureFilmframe, StructureProjection, "
    "StructureVignette, StructureCloth, StructureLinen, StructureCrack, StructureStone, StructurePaper, "
    "StructureMetal, StructureWave, StructurePuzzle, Flags, Motiv, HWMotiv, LensFlare, LensGlow, Rain, Snow, "
    "AirBubbles, SoapBubbles, Regenbogen, PolarLight",
};

// The operator families' driver tables. A new family adds its table here;
// a new operator adds its row to its family's table.
// clang-format off
const VX_DriverTable* const kFamilies[] = {
    &VX_maskDrivers,
    &VX_mergeDrivers,
    &VX_paintingDrivers,
    &VX_localDrivers,
    &VX_tonemapDrivers,
    &VX_toneDrivers,
    &VX_colourDrivers,
    &VX_geometryDrivers,
    &VX_lookDrivers,
    &VX_effectsDrivers,
    &VX_localToneDrivers,
    &VX_overlayDrivers,
    &VX_detailNlmDrivers,
    &VX_detailBilateralDrivers,
    &VX_detailMedianDrivers,
    &VX_detailGradientDrivers,
    &VX_detailKernelDrivers,
};
// clang-format on

// Drivers registered at run time under names that are not in the table
// (test operators); guarded by the engine lock like every driver slot.
std::unordered_map<std::string, VX_KernelDriver>& extraDrivers()
{
    // Built on the first call and kept for the life of the process. A stored driver is non-null,
    // because registering a null one erases the entry, so finding a name here means it can be run.
    static std::unordered_map<std::string, VX_KernelDriver> m;
    return m;
}

} // namespace

// The count is the number of strings, not of operator names: each string holds one family's names
// separated by commas. The adjacent literals of a family join into one string, so each piece but
// the last must end in a comma and a space, or two names would fuse at the seam.
const char* const* VX_dispatchNameLists(int* count)
{
    *count = int(sizeof(kDispatchNames) / sizeof(kDispatchNames[0]));
    return kDispatchNames;
}

const VX_DriverTable* const* VX_familyDriverTables(int* count)
{
    *count = int(sizeof(kFamilies) / sizeof(kFamilies[0]));
    return kFamilies;
}

// The family tables are joined at the first call, in the order of kFamilies, and the copy is kept.
// Later calls return the same pointer, which stays valid because the vector is never changed
// again. Drivers swapped through VX_UI_RegisterKernelDriver do not show up in these rows.
const VX_DriverRow* VX_builtinDrivers(int* count)
{
    static const std::vector<VX_DriverRow> rows = [] {
        std::vector<VX_DriverRow> joined;
        // Nothing is filtered here: a name with rows in two families appears twice, the earlier
        // family's row first.
        for (const VX_DriverTable* t : kFamilies)
            joined.insert(joined.end(), t->rows, t->rows + t->count);
        return joined;
    }();
    *count = int(rows.size());
    return rows.data();
}

// Swaps the driver of a kernel and returns the one it replaces, so a caller can put the old one
// back by registering the returned pointer. A null driver unregisters: a kernel of the table keeps
// its entry but has nothing to run, while a name outside the table is forgotten altogether.
VX_KernelDriver VX_UI_RegisterKernelDriver(const char* name, VX_KernelDriver driver)
{
    // Null comes back here as well as for a name that had no driver before, so the result alone
    // does not tell the two apart.
    if (!name || !*name)
        return nullptr;
    // VX_UI_executeKernel holds the same lock while a driver runs, so a swap from another thread
    // waits until the running operator has returned.
    VX_EngineLock lock(VX_EngineMutex());
    VX_KernelDriver previous = nullptr;
    // The kernel table comes first: a name it knows never reaches the extra map, even when its
    // driver slot is empty.
    if (VX_KernelInfo* k = VX_findKernel(name)) {
        previous = k->driver;
        k->driver = driver;
        return previous;
    }
    auto& extra = extraDrivers();
    auto it = extra.find(name);
    if (it != extra.end()) {
        previous = it->second;
        if (driver)
            it->second = driver;
        else
            extra.erase(it);
    } else if (driver) {
        // Reached only for a new name with a real driver; unregistering an unknown name changes
        // nothing.
        extra.emplace(name, driver);
    }
    return previous;
}

// Null means either that the name is unknown or that its kernel has no driver at the moment. The
// lookup order is that of VX_UI_executeKernel, so the driver returned is the one a run would use.
VX_KernelDriver VX_UI_GetKernelDriver(const char* name)
{
    if (!name)
        return nullptr;
    VX_EngineLock lock(VX_EngineMutex());
    if (const VX_KernelInfo* k = VX_findKernel(name))
        return k->driver;
    auto& extra = extraDrivers();
    auto it = extra.find(name);
    return it == extra.end() ? nullptr : it->second;
}

// Answers from the kernel table alone: a name registered only at run time gives 0, although
// VX_UI_executeKernel would run it.
int VX_UI_isDispatchKernel(const char* name)
{
    const VX_KernelInfo* k = VX_findKernel(name);
    return (k && k->dispatch) ? 1 : 0;
}

// Counts names as one per list plus one per comma, so "MaskRemove, MaskDetail" gives 2 and the
// mask list with its 13 commas gives 14. A trailing comma in a list would add a name that does not
// exist, and a name listed twice counts twice.
int VX_UI_getDispatchKernelCount()
{
    static const int count = [] {
        int lists = 0, n = 0;
        const char* const* names = VX_dispatchNameLists(&lists);
        for (int l = 0; l < lists; ++l) {
            ++n;
            for (const char* c = names[l]; *c; ++c)
                n += (*c == ',');
        }
        return n;
    }();
    return count;
}

int VX_UI_executeKernel(const char* name, unsigned width, unsigned height, unsigned short* source,
                        unsigned short* destination, unsigned srcBpp, float progressStart, float progressDelta,
                        unsigned dstBpp, VX_Params* params, int cat)
{
    // Taken before the shared progress values are written and held until the driver returns, so
    // these values belong to one operator for its whole run.
    VX_EngineLock lock(VX_EngineMutex());
    category = cat;
    progressstart = progressStart;
    progressdelta = progressDelta;
    if (!source || !destination)
        return VX_ZEROPOINTER;

    const VX_KernelInfo* k = VX_findKernel(name);
    VX_KernelDriver driver = k ? k->driver : nullptr;
    // The extra map is asked only when the table does not know the name. The test for a null name
    // is needed because the map's key is a std::string, which cannot be built from null.
    if (!k && name) {
        auto it = extraDrivers().find(name);
        if (it != extraDrivers().end())
            driver = it->second;
    }
    if (!driver) {
        // Running nothing must never look like a finished operator.
        if (k && k->dispatch)
            std::printf("VX ---> VX_UI_executeKernel: kernel %s has no CPU driver in this build\n", name);
        else
            std::printf("VX ---> VX_UI_executeKernel: unknown kernel \"%s\"\n", name ? name : "(null)");
        // Pushes the message out at once, since stdout may be buffered when it goes to a file or
        // pipe.
        std::fflush(stdout);
        return VX_NOKERNEL;
    }
    // The driver takes both depths side by side, unlike this function's own parameter order; its
    // result is passed on unchanged.
    return driver(width, height, source, destination, srcBpp, dstBpp, params);
}

// The larger the kernel's reach, the fewer pixels it gets. For example, size 15 with a multiplier
// of 2 gives r = 30 and so 88 pixels; an exponent of 0.5 scales that by 0.75 to 66. Without an
// override, 66 times the pack size is returned.
int VX_UI_getMaxPixelPerKernel(const char* name, VX_Params* params)
{
    const int k = VX_UI_getKernelSize(name, params);
    const int r = params ? VX_truncToInt(float(k) * params->unit_kernel_multiplier) : k;

    struct Step {
        int upTo;
        int pixels;
    };
    // Must stay sorted by upTo, as the first step that reaches r wins: r = 10 takes 112, r = 11
    // takes 96. Beyond 450 the starting value of 32 remains.
    static const Step kSteps[] = {
        {2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80},  {70, 72},
        {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36},
    };
    int n = 32;
    for (const Step& s : kSteps)
        if (r <= s.upTo) {
            n = s.pixels;
            break;
        }
    // An exponent of 1 leaves the step's value as it is and 0 halves it. Sizes up to 2 skip this
    // and keep the full 128.
    if (r > 2 && params)
        n = VX_truncToInt(float(n) * ((1.0f + params->kernel_exponent) * 0.5f));

    const int slow = VX_UI_checkKernelForcesSlowGPUExecution(name, params);
    // A positive answer replaces the computed value entirely, but still passes through the limits
    // below.
    if (slow > 0)
        n = slow;
    // Keeps n within 2 to 256 before the pack factor is applied, so the returned product can lie
    // above 256.
    if (n <= 1)
        n = 2;
    if (n >= 257)
        n = 256;
    return n * VX_UI_GetPixelPerKernelPack();
}

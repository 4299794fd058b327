/*
 * Pins down the tables that describe kernels by name: which have a driver, which groups they
 * belong to, how large they are and when they need not run at all. Names are read from the
 * library's own dispatch lists where a rule must hold for all of them, and written out where
 * single values matter. Total counts catch lost or extra names, single cases catch wrong values
 * and upper or lower case mistakes. Several tests change global flags or modes and set them back
 * at the end, since later tests read the same globals.
 */
#include "VX_calc.h"
#include "VX_calccl.h"
#include "kernel/VX_kerneltable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The tables in this test hold the bare word, the lookup functions take the name with its prefix.
std::string K(const char* word) { return std::string("VX_calcPixel") + word; }

std::unique_ptr<VX_Params> zeroBlock() { return std::make_unique<VX_Params>(VX_Params{}); }

// Every operator name of the dispatch table.
std::vector<std::string> dispatchNames()
{
    // Splits lists of names parted by commas. "TMfattal, Enhance" gives TMfattal, then " Enhance",
    // whose leading space is removed. A comma at the very end adds no name, but two commas in a
    // row would add an empty one.
    std::vector<std::string> names;
    int lists = 0;
    const char* const* l = VX_dispatchNameLists(&lists);
    for (int i = 0; i < lists; ++i) {
        std::string s(l[i]);
        size_t pos = 0;
        while (pos < s.size()) {
            size_t comma = s.find(',', pos);
            // The last name has no comma behind it and runs to the end of the string.
            if (comma == std::string::npos)
                comma = s.size();
            std::string w = s.substr(pos, comma - pos);
            while (!w.empty() && w.front() == ' ')
                w.erase(0, 1);
            names.push_back(K(w.c_str()));
            pos = comma + 1;
        }
    }
    return names;
}

// A listed operator without a driver fails here, not when a user runs it.
TEST(KernelTables, EveryListedOperatorHasItsDriver)
{
    // Driver rows use the bare word as key, so the prefix is added for the dispatch lookup and cut
    // off again in the loop over the names.
    std::map<std::string, std::string> drivers; // name -> family
    int families = 0;
    const VX_DriverTable* const* tables = VX_familyDriverTables(&families);
    // Without this check an empty set of tables would let the loop below pass without testing
    // anything.
    ASSERT_GT(families, 0);
    for (int f = 0; f < families; ++f) {
        ASSERT_GT(tables[f]->count, 0u) << tables[f]->family;
        for (size_t r = 0; r < tables[f]->count; ++r) {
            const VX_DriverRow& row = tables[f]->rows[r];
            EXPECT_NE(row.driver, nullptr) << row.name;
            // emplace reports false when the name is already there, so the first table to claim a
            // name keeps it and the second is reported.
            EXPECT_TRUE(drivers.emplace(row.name, tables[f]->family).second) << row.name << " has a row in two tables";
            EXPECT_EQ(VX_UI_isDispatchKernel(K(row.name).c_str()), 1)
                << row.name << " has a driver but no entry in the dispatch table";
        }
    }
    for (const std::string& name : dispatchNames()) {
        const std::string word = name.substr(std::strlen("VX_calcPixel"));
        EXPECT_TRUE(drivers.count(word)) << name << " is listed without a driver";
    }
    // Both directions were checked by name; equal sizes also rule out a name listed twice. The
    // joined table must then have one row for each of them.
    EXPECT_EQ(drivers.size(), dispatchNames().size());
    int joined = 0;
    VX_builtinDrivers(&joined);
    EXPECT_EQ(size_t(joined), drivers.size());
}

// The CPU-force list is the one source of the flags' rules and of the kernel settings file.
TEST(KernelTables, CpuForceListDrivesTheCpuRule)
{
    int count = 0;
    // Each entry joins a settings key, a bare kernel name and a pointer to the live flag, so
    // writing through the pointer changes what the CPU rule answers.
    const VX_CpuForceFlag* flags = VX_cpuForceFlags(&count);
    ASSERT_EQ(count, 14);
    EXPECT_STREQ(flags[0].key, "forceCPU_VX_calcPixelReExposePicture");
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(flags[i].kernel);
        EXPECT_EQ(std::string(flags[i].key), "forceCPU_VX_calc" + std::string("Pixel") + flags[i].kernel);
        // Kept because the flags are global: a changed one would alter the answers in later tests.
        const int saved = *flags[i].flag;
        *flags[i].flag = 1;
        EXPECT_EQ(VX_UI_checkKernelForcesCPU(K(flags[i].kernel).c_str()), 1);
        *flags[i].flag = 0;
        // A flag that does not decide leaves its operator on the CPU.
        EXPECT_EQ(VX_UI_checkKernelForcesCPU(K(flags[i].kernel).c_str()), flags[i].decides ? 0 : 1);
        *flags[i].flag = saved;
    }
}

TEST(KernelTables, DeviceProgramDefinesLeaveOutTheListedKernels)
{
    const std::vector<std::string>& d = VX_deviceProgramDefines();
    // Asserted before the fixed positions are read. The order counts as well: the feature switch
    // comes first and the fifth entry is the first one named here that disables a kernel.
    ASSERT_EQ(d.size(), 47u);
    EXPECT_EQ(d.front(), "FEATURE_FILTERLIST_LAYEREFFECT");
    EXPECT_EQ(d[4], "CL_DISABLE_PixelTMfattal");
    EXPECT_EQ(d.back(), "CL_DISABLE_PixelEnhance");
}

TEST(KernelTables, DispatchTableHolds297DistinctKernels)
{
    const auto names = dispatchNames();
    EXPECT_EQ(names.size(), 297u);
    // The library's count is compared with the names split here, so the two ways of reading the
    // lists must agree.
    EXPECT_EQ(VX_UI_getDispatchKernelCount(), 297);
    std::map<std::string, int> seen;
    for (const auto& n : names) {
        EXPECT_EQ(VX_UI_isDispatchKernel(n.c_str()), 1) << n;
        // The count for a name is 1 only at its first appearance.
        EXPECT_EQ(++seen[n], 1) << "listed twice: " << n;
    }
    // None of these may match: some are known to other tables but cannot be dispatched, "TM" is
    // only the beginning of real names, and the last two differ from listed names in the case of
    // one letter.
    for (const char* other : {"VX_calcPixel3duv", "VX_calcPixel3dshowz", "VX_calcPixelDetailMedian", "",
                              "VX_calcPixelTM", "VX_calcPixelmanualRGBpoint", "VX_calcPixelManualbwpoint"})
        EXPECT_EQ(VX_UI_isDispatchKernel(other), 0) << other;
    EXPECT_EQ(VX_UI_isDispatchKernel(nullptr), 0);
}

// How many operators of the dispatch table carry each value: catches a name
// dropped from, or misspelt in, any of the grouped lists.
TEST(KernelTables, GroupSizesOverTheDispatchTable)
{
    // Tallies how many kernels give each answer. A name moved to another group changes two counts,
    // but two names that trade places change none; the single cases further down cover chosen
    // names for that.
    std::map<int, int> importance, geometry, spline, cpu;
    int multiplier09 = 0, allowsScaling0 = 0, fullSize = 0, tonemap = 0, mask = 0, focus = 0, blend = 0;
    auto p = zeroBlock();
    for (const auto& n : dispatchNames()) {
        const char* c = n.c_str();
        ++importance[VX_UI_getKernelImportance(c)];
        ++geometry[VX_UI_getKernelGeometryIndex(c)];
        ++spline[VX_UI_getKernelSplineIndex(c)];
        ++cpu[VX_UI_checkKernelForcesCPU(c)];
        // The comparison yields 0 or 1, which is added to the count. The exact match works because
        // the expected answer is the same float constant, not a computed value.
        multiplier09 += VX_UI_getSpecificKernelMultiplier(c) == 0.9f;
        allowsScaling0 += VX_UI_checkKernelAllowsScaling(c) == 0;
        fullSize += VX_UI_checkKernelNeedFullSize(c);
        tonemap += VX_UI_checkKernelIsTonemapping(c);
        mask += VX_UI_checkKernelIsMask(c);
        focus += VX_UI_checkKernelIsFocusStacking(c);
        blend += VX_UI_checkKernelIsOriginalBlend(c);
    }
    EXPECT_EQ(importance[1], 52);
    EXPECT_EQ(importance[2], 74);
    // What the first two classes leave over, 171 kernels, so the three classes must cover the
    // whole table.
    EXPECT_EQ(importance[3], 297 - 52 - 74);
    // Geometry groups less the 3d names, which have no driver.
    const std::map<int, int> geo = {{1, 3},  {2, 16}, {3, 37}, {4, 70}, {5, 43},
                                    {6, 31}, {7, 35}, {8, 9},  {9, 18}, {10, 1}};
    // These groups add up to 263 kernels; the other 34 give a value outside them. Reading a key
    // that never occurred yields 0, which is how the empty spline group 6 below is checked.
    for (auto [g, n] : geo)
        EXPECT_EQ(geometry[g], n) << "group " << g;
    const std::map<int, int> spl = {{0, 5}, {1, 10}, {2, 36}, {3, 10}, {4, 2}, {5, 17}, {7, 6}, {6, 0}};
    for (auto [s, n] : spl)
        EXPECT_EQ(spline[s], n) << "group " << s;
    // Depends on the force flags and the adaptive luminance mode as they stand when the test runs,
    // so a test that leaves one changed would upset these two numbers.
    EXPECT_EQ(cpu[1], 268);
    EXPECT_EQ(cpu[0], 29);
    EXPECT_EQ(multiplier09, 10);
    EXPECT_EQ(allowsScaling0, 30);
    EXPECT_EQ(fullSize, 54);
    EXPECT_EQ(tonemap, 14);
    EXPECT_EQ(mask, 14);
    EXPECT_EQ(focus, 10);
    EXPECT_EQ(blend, 2);
}

// Expected answers for one kernel, named without its prefix. A group of -1 means that the kernel
// has none of that kind.
struct PropertyCase {
    const char* name;
    int importance;
    float multiplier;
    int geometry;
    int spline;
    int size; // with p[0][0] = 0.5 and previewscalingfactor = 0.25
};

TEST(KernelTables, PropertiesOfSingleKernels)
{
    // The sizes show both kinds of rule. Enhance follows its parameter and the preview factor: 500
    // * 0.5 * 0.25 = 62.5, cut to 62. The kernel 3dshowz has a geometry group although it is not
    // in the dispatch table. A name without any entry gets importance 3, multiplier 1, no groups
    // and size 500.
    const PropertyCase cases[] = {
        {"TMsigmoid", 2, 1.0f, 7, 5, 62},
        {"TMfattal", 2, 0.9f, 7, 5, 62},
        {"Enhance", 2, 1.0f, 5, 3, 62},
        {"DeNoiseColor", 2, 1.0f, 4, 2, 2},
        {"PencilPaint", 2, 1.0f, 4, 2, 6},
        {"Erode", 3, 1.0f, 4, 2, 10},
        {"BokehBlur", 3, 1.0f, 6, -1, 256},
        {"GradationLagrange", 1, 1.0f, 2, 0, 500},
        {"LogGradationLagrange", 2, 1.0f, 2, 0, 0},
        {"ManualRGBpoint", 2, 1.0f, 7, -1, 0},
        {"manualbwpoint", 1, 1.0f, 3, -1, 0},
        {"RGBTransform", 1, 1.0f, 10, -1, 0},
        {"MaskRemove", 1, 1.0f, 1, -1, 1},
        {"automaticbwpoint", 2, 1.0f, 1, -1, 0},
        {"Negative", 2, 1.0f, 1, -1, 0},
        {"HDRaverage", 3, 1.0f, -1, -1, 0},
        {"ChromaticAberration", 1, 1.0f, 3, -1, 3},
        {"RadialBlur", 3, 1.0f, 3, -1, 25},
        {"StyleHolga", 3, 1.0f, 5, -1, 20},
        {"DeNoiseLumU2HD", 3, 1.0f, 4, 2, 100},
        {"3dshowz", 3, 1.0f, 2, -1, 500},
        // one letter in the other case: every default
        {"tMsigmoid", 3, 1.0f, -1, -1, 500},
        {"Manualbwpoint", 3, 1.0f, -1, -1, 500},
        {"", 3, 1.0f, -1, -1, 500},
    };
    auto p = zeroBlock();
    // The two inputs of the size formulas; the expected sizes hold only for this pair.
    p->p[0][0] = 0.5f;
    p->previewscalingfactor = 0.25f;
    for (const auto& c : cases) {
        const std::string n = K(c.name);
        SCOPED_TRACE(n);
        EXPECT_EQ(VX_UI_getKernelImportance(n.c_str()), c.importance);
        EXPECT_EQ(VX_UI_getSpecificKernelMultiplier(n.c_str()), c.multiplier);
        EXPECT_EQ(VX_UI_getKernelGeometryIndex(n.c_str()), c.geometry);
        EXPECT_EQ(VX_UI_getKernelSplineIndex(n.c_str()), c.spline);
        EXPECT_EQ(VX_UI_getKernelSize(n.c_str(), p.get()), c.size);
    }
    // A null name is answered with the default size, like an unknown one.
    EXPECT_EQ(VX_UI_getKernelSize(nullptr, p.get()), 500);
    EXPECT_EQ(VX_UI_getSpecificKernelMultiplier("not a kernel"), 1.0f);
}

TEST(KernelTables, KernelSizeFormulas)
{
    auto p = zeroBlock();
    // The first three rows show that the fraction is cut off towards zero: 12.7 gives 12 and -3.5
    // gives -3, not -4. In the last row the product is too large even for a float, and converting
    // such a value to int directly would be undefined in C++, so the limit has to come first.
    struct Case {
        const char* name;
        float p00, psf;
        int size;
    } cases[] = {
        {"HDRlinBlurHorVer", 12.7f, 1.0f, 12},
        {"HDRlinBlurHorVer", 0.4f, 1.0f, 0},
        {"HDRlinBlurHorVer", -3.5f, 1.0f, -3},
        {"Enhance", 1.0f, 0.0f, 0},            // a preview factor of 0 zeroes every formula
        {"Paintbrush", 1.0f, 0.0f, 0},         //
        {"Sharpen", 1.0f, 0.0f, 1},            // constants keep their value
        {"DeNoiseHD", 1.0f, 0.0f, 80},         //
        {"HDRlinear", 1.0f, 1.0f, 50},         //
        {"Enhance", 1e30f, 1e30f, 2147483647}, // absurd values saturate instead of overflowing
    };
    for (const auto& c : cases) {
        // The block is used for all cases, so both inputs are set anew each time.
        p->p[0][0] = c.p00;
        p->previewscalingfactor = c.psf;
        EXPECT_EQ(VX_UI_getKernelSize(K(c.name).c_str(), p.get()), c.size) << c.name << " " << c.p00;
    }
}

TEST(KernelTables, ClassChecks)
{
    // One row per kernel with the answer of each check. Scaling and full size are separate:
    // Mandelbrot needs the full size and still allows scaling, while AddFrame does not allow it.
    // An unlisted name such as maskGradation allows scaling and belongs to no class.
    struct Case {
        const char* name;
        int detail, focus, blend, tm, mask, scaling, fullsize;
    } cases[] = {
        {"DetailMedian", 1, 0, 0, 0, 0, 1, 0},
        {"DetailCreateSaturationMaximum", 1, 0, 0, 0, 0, 1, 0},
        {"HDRfocusstackpyramidvar", 0, 1, 0, 0, 0, 1, 0},
        {"DeNoiseRecover", 0, 0, 1, 0, 0, 1, 0},
        {"LumRetinex", 0, 0, 0, 1, 0, 1, 0},
        {"MaskGradation", 0, 0, 0, 0, 1, 1, 0},
        {"AddFrame", 0, 0, 0, 0, 0, 0, 1},
        {"RAWGeometry", 0, 0, 0, 0, 0, 0, 1},
        {"Mandelbrot", 0, 0, 0, 0, 0, 1, 1},
        {"SubSharpen", 0, 0, 0, 0, 0, 1, 0},
        {"maskGradation", 0, 0, 0, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        const std::string n = K(c.name);
        SCOPED_TRACE(n);
        EXPECT_EQ(VX_UI_checkKernelIsDetailRemove(n.c_str()), c.detail);
        EXPECT_EQ(VX_UI_checkKernelIsFocusStacking(n.c_str()), c.focus);
        EXPECT_EQ(VX_UI_checkKernelIsOriginalBlend(n.c_str()), c.blend);
        EXPECT_EQ(VX_UI_checkKernelIsTonemapping(n.c_str()), c.tm);
        EXPECT_EQ(VX_UI_checkKernelIsMask(n.c_str()), c.mask);
        EXPECT_EQ(VX_UI_checkKernelAllowsScaling(n.c_str()), c.scaling);
        EXPECT_EQ(VX_UI_checkKernelNeedFullSize(n.c_str()), c.fullsize);
    }
}

TEST(KernelTables, ForcesCpuFollowsFlagsAndAdaptiveLuminance)
{
    // The mode is global and is changed below, so it is kept here and set again at the end.
    const int adaptive = VX_UI_GetAdaptiveLumPerPixelMode();
    // These answers hold with the force flags at 0. Unknown to the dispatch table, 3duv is not
    // forced either.
    for (const char* n : {"DeNoiseMedian", "HDRlinear", "HDRsatlig", "ColorSpaceConversion", "DeNoiseLumUHD", "Warp",
                          "HDRfocusstackmce", "DetailMedian", "3duv"})
        EXPECT_EQ(VX_UI_checkKernelForcesCPU(K(n).c_str()), 0) << n;
    for (const char* n :
         {"TMlummeangrad", "ColorIntensity", "Sharpen", "DeNoiseLumIterHD", "HDRfocusstackpyramidmse", "Mandelbrot"})
        EXPECT_EQ(VX_UI_checkKernelForcesCPU(K(n).c_str()), 1) << n;

    forceCPU_VX_calcPixelHDRlinear = 1;
    // The flag acts on the whole name only: HDRloglinear, which also ends in linear, keeps its own
    // answer.
    EXPECT_EQ(VX_UI_checkKernelForcesCPU(K("HDRlinear").c_str()), 1);
    EXPECT_EQ(VX_UI_checkKernelForcesCPU(K("HDRloglinear").c_str()), 0);
    forceCPU_VX_calcPixelHDRlinear = 0;

    forceCPU_VX_calcPixelColorIntensity = 0; // the flag does not change this answer
    EXPECT_EQ(VX_UI_checkKernelForcesCPU(K("ColorIntensity").c_str()), 1);

    // Only the modes above 0 send TMintense to the CPU; -1 counts as switched off, like 0.
    for (auto [mode, expected] : {std::pair{0, 0}, {-1, 0}, {1, 1}, {2, 1}}) {
        VX_UI_SetAdaptiveLumPerPixelMode(mode);
        EXPECT_EQ(VX_UI_checkKernelForcesCPU(K("TMintense").c_str()), expected) << mode;
    }
    VX_UI_SetAdaptiveLumPerPixelMode(adaptive);
}

TEST(KernelTables, SlowDevicePixelCounts)
{
    auto p = zeroBlock();
    // The expected number is a count of pixels, and 0 means that the kernel is not treated as
    // slow. For DeNoiseHD the count falls as q rises, from 64 at 0.2 to 4 at 1.0. The pair 0.28
    // and 0.29 lies on both sides of a step, where 16 becomes 8. DeNoiseLumUHD gives 4 at both
    // ends of the range.
    struct Case {
        const char* name;
        float q;
        int expected;
    } cases[] = {
        {"DeNoiseHD", 0.2f, 64},      {"DeNoiseHD", 0.25f, 32},      {"DeNoiseHD", 0.5f, 16},
        {"HDLumSharpen", 0.7f, 8},    {"DeNoiseHD", 1.0f, 4},        {"U2HDLumSharpen", 0.28f, 16},
        {"U2HDLumSharpen", 0.29f, 8}, {"DeNoiseLumUHD", 0.0f, 4},    {"DeNoiseLumUHD", 1.0f, 4},
        {"UHDLumSharpen", -0.3f, 8},  {"UHDLumSharpen", -0.8f, 16},  {"UHDLumSharpen", -1.0f, 32},
        {"Sharpen", 0.5f, 0},         {"MaskHDLumSharpen", 0.5f, 0},
    };
    for (const auto& c : cases) {
        // The value q is read from group 1, while the size formulas use group 0.
        p->p[1][0] = c.q;
        EXPECT_EQ(VX_UI_checkKernelForcesSlowGPUExecution(K(c.name).c_str(), p.get()), c.expected)
            << c.name << " q=" << c.q;
    }
}

TEST(KernelTables, MaxPixelPerKernel)
{
    const int pack = VX_UI_GetPixelPerKernelPack();
    // A fixed pack size makes the expected result a plain multiple of it, whatever the current
    // setting is.
    VX_UI_SetPixelPerKernelPack(8192);
    auto p = zeroBlock();
    // The radius r is size times unit, so Enhance gives 500 * 0.902 = 451. Above radius 1 the
    // packs are multiplied by (exponent + 1) / 2: exponent 4 gives 2.5, 999 gives 500 and -5 gives
    // -2. The product is then held between 2 and 256. DeNoiseHD has q = 0 on this zero block,
    // which falls in the step with 64 pixels.
    struct Case {
        const char* name;
        float p00, psf, unit, exponent;
        int packs;
    } cases[] = {
        {"Sharpen", 0, 0, 1.0f, 4.0f, 128},        // size 1, r 1: the exponent does not count
        {"Erode", 0, 0, 10.0f, 4.0f, 160},         // r = 100: 64 * 2.5
        {"Enhance", 1.0f, 1.0f, 0.902f, 1.0f, 32}, // r = 451
        {"Doppler", 0, 0, 0.3f, 999.0f, 256},      // r = 3: 56000 cut to 256
        {"Doppler", 0, 0, 0.3f, -5.0f, 2},         // 112 * -2 cut to 2
        {"DeNoiseHD", 0, 0, 1.0f, 4.0f, 64},       // slow count replaces the computed one
        {"ColorMix", 0, 0, 1.0f, 4.0f, 128},       // size 0
    };
    for (const auto& c : cases) {
        p->p[0][0] = c.p00;
        p->previewscalingfactor = c.psf;
        p->unit_kernel_multiplier = c.unit;
        p->kernel_exponent = c.exponent;
        EXPECT_EQ(VX_UI_getMaxPixelPerKernel(K(c.name).c_str(), p.get()), c.packs * 8192) << c.name;
    }
    VX_UI_SetPixelPerKernelPack(pack);
}

// ---------------------------------------------------------------- execution needed

struct NeedCase {
    // Only the values that differ from 0 are listed, so a rule whose neutral value is not 0 needs
    // it spelled out to give the answer 0.
    const char* name;
    std::vector<std::tuple<int, int, float>> values; // p[k][i] = v, on a zero block
    int needed;
};

TEST(KernelExecutionNeeded, ThresholdsOfTheRules)
{
    // Sets the first value of each group from `from` to `to`, both included, for the rules that
    // look at several sliders at once.
    auto all = [](int from, int to, float v) {
        std::vector<std::tuple<int, int, float>> out;
        for (int k = from; k <= to; ++k)
            out.emplace_back(k, 0, v);
        return out;
    };
    // Six curve points on the line y = x, a curve that changes nothing. The wobble lifts only the
    // fourth point: 0.01 moves it from 0.6 to 0.61, which is enough to need a run.
    auto diagonal = [](float wobble) {
        std::vector<std::tuple<int, int, float>> out;
        for (int i = 0; i < 6; ++i) {
            out.emplace_back(0, 2 * i, 0.2f * float(i));
            out.emplace_back(0, 2 * i + 1, 0.2f * float(i) + (i == 3 ? wobble : 0.0f));
        }
        return out;
    };
    // Pairs of cases sit close to the limits. Sharpen ignores 0.001 and runs at 0.0011, while
    // ColorMix already runs at 0.0005. Neutral is 1 for the second slider of manualbwpoint and 0.5
    // for that of RadialBlur. Whitebalance compares its three values with each other: a spread of
    // 0.0009 is ignored, 0.002 is not. A kernel without a rule, or with an unknown name, is run,
    // so a missing entry costs time but does not lose an effect.
    const NeedCase cases[] = {
        {"Sharpen", {{0, 0, 0.001f}}, 0},
        {"Sharpen", {{0, 0, 0.0011f}}, 1},
        {"Sharpen", {{2, 0, 0.002f}}, 1},
        {"ColorTint", {}, 0},
        {"ColorMix", {{0, 0, 0.0005f}}, 1},
        {"ColorMix", {}, 0},
        {"AddGrain", {{1, 0, 0.9f}}, 0},
        {"AddGrain", {{3, 0, 0.9f}}, 1},
        {"RedEyes", {{1, 0, 0.5f}}, 1},
        {"LocalWhitebalance", {{0, 0, 0.7f}}, 0},
        {"ImageSmooth", {{3, 0, 0.01f}}, 1},
        {"ImageBloom", {{4, 0, 0.01f}}, 1},
        {"manualbwpoint", {{1, 0, 0.999f}}, 0},
        {"manualbwpoint", {{1, 0, 0.998f}}, 1},
        {"RadialBlur", {{1, 0, 0.499f}}, 0},
        {"RadialBlur", {{1, 0, 0.5015f}}, 1},
        {"LightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 0},
        {"LightShadow", {{0, 0, 0.99f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 1},
        {"ColorLightShadow", {{0, 0, 0.5f}, {1, 0, 0.5f}}, 0},
        {"ColorLightShadow", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, 1},
        {"ColorBalance", all(0, 2, 0.5f), 0},
        {"HSL", all(0, 2, 0.5f), 0},
        {"BasicTools", all(0, 3, 0.5f), 0}, // p[3][0] is not part of the rule
        {"BasicTools", all(0, 4, 0.5f), 1},
        {"HueShift", all(0, 5, 0.501f), 0},
        {"HueExpose", all(0, 5, 0.502f), 1},
        {"BWcorrection", all(0, 7, 0.5005f), 1},
        {"BWcorrection", all(0, 7, 0.5f), 0},
        {"ColorPalette", all(0, 7, 0.5005f), 0},
        {"ColorSpectrum", all(0, 6, 0.5f), 1}, // p[7][0] = 0
        {"Whitebalance", {{0, 2, 0.3f}, {0, 3, 0.3005f}, {0, 4, 0.3009f}}, 0},
        {"Whitebalance", {{0, 2, 0.3f}, {0, 3, 0.3005f}, {0, 4, 0.302f}}, 1},
        {"ColorTemperature", {{0, 0, 0.354f}}, 0},
        {"ColorTemperature", {{0, 0, 0.356f}}, 1},
        {"GradationLagrange", diagonal(0.0f), 0},
        {"LogGradationLagrange", diagonal(0.0f), 0},
        {"GradationLagrange", diagonal(0.01f), 1},
        {"SoftContrast", {{1, 0, 0.5f}}, 0},
        {"LocalContour", {{1, 0, 0.25f}}, 1},
        {"LocalContrast", {{1, 0, 0.25f}}, 0},
        {"ColorContrast", {{1, 0, 0.25f}, {3, 0, 0.1f}}, 1},
        {"SoftRGBContrast", {}, 0},
        {"SoftRGBContrast", {{1, 0, -0.002f}}, 1},
        {"Vignette", {}, 1},
        {"NoSuchKernel", {}, 1},
        {"sharpen", {}, 1},
    };
    for (const auto& c : cases) {
        // A new block for each case, as values left from the one before would count as set
        // sliders.
        auto p = zeroBlock();
        for (auto [k, i, v] : c.values)
            p->p[k][i] = v;
        EXPECT_EQ(VX_UI_isKernelExecutionNeeded(K(c.name).c_str(), p.get()), c.needed) << c.name;
    }
    // A null name is treated like an unknown one and answered with 1.
    EXPECT_EQ(VX_UI_isKernelExecutionNeeded(nullptr, zeroBlock().get()), 1);
}

} // namespace

/*
 * Checks the RAW development chain of the exposure series without running its kernels. A recording
 * driver is registered for each kernel name in the chain; when the chain calls a kernel, the
 * driver stores the size, the parameters, the progress window, the panorama mode and, for small
 * pictures, the input in one shared list. A test fills a record from the neutral settings, moves a
 * few values, runs the series and compares the list with the expected kernels and entries. Where
 * the outcome of a kernel matters, a test installs an effect that writes the destination. The
 * fixture clears list and effect and restores the former drivers, so tests stay independent.
 */
#include "exposure_support.h"
#include "exposureseries.h"
#include "model_fixture.h"

#include "VX_calccl.h"
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "image/VX_grey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using R = VX_RAWADJUST_DATA;

// The kernels of the development chain.
const char* const kChain[] = {"VX_calcPixelDeNoiseColor",       "VX_calcPixelDeNoiseLumHD",
                              "VX_calcPixelColorClouds",        "VX_calcPixelDeNoiseBanding",
                              "VX_calcPixelLocalContrast",      "VX_calcPixelDeNoiseMedian",
                              "VX_calcPixelColorTemperature",   "VX_calcPixelWhitebalance",
                              "VX_calcPixelChromaticZoom",      "VX_calcPixelChromaticAberration",
                              "VX_calcPixelColorBalance",       "VX_calcPixelBWcorrection",
                              "VX_calcPixelExposureValue",      "VX_calcPixelWeighedBW",
                              "VX_calcPixelHighlightRecover",   "VX_calcPixelBasicTools",
                              "VX_calcPixelDynamicLuminance",   "VX_calcPixelLightShadow",
                              "VX_calcPixelBalanceShadowLight", "VX_calcPixelmanualbwpoint",
                              "VX_calcPixelColorVibrance",      "VX_calcPixelColorIntensity",
                              "VX_calcPixelGammaColor",         "VX_calcPixelHSL",
                              "VX_calcPixelColorPalette",       "VX_calcPixelColorLightShadow",
                              "VX_calcPixelVignette",           "VX_calcPixelRAWGeometry",
                              "VX_calcPixelReduceFog",          "VX_calcPixelGaussSmooth",
                              "VX_calcPixelGaussAura",          "VX_calcPixelSepia",
                              "VX_calcPixelAddGrain",           "VX_calcPixelTiltGamma",
                              "VX_calcPixelHDLumSharpen"};
// Derived from the table, so a kernel name added there gets its own driver and its own saved slot
// without another edit.
constexpr int kChainCount = int(sizeof(kChain) / sizeof(kChain[0]));

// One kernel call as the driver saw it. The position in g_runs is the call order, so a step with
// two passes leaves two entries.
struct SRun {
    std::string name;
    unsigned width = 0, height = 0;
    // A copy taken at the call. The chain carries entries over from one step to the next, so a
    // pointer to the live block would show later values instead of those this kernel received.
    std::shared_ptr<VX_Params> params;
    float start = 0.0f, span = 0.0f;
    int panorama = 0;
    std::vector<unsigned short> picture; // the input of small runs
};

// File-wide because the drivers are plain functions without an object to write to. Tests that run
// the chain several times clear it themselves between runs.
std::vector<SRun> g_runs;
// What a kernel does to the picture, by name; nothing when absent.
std::function<void(const std::string&, unsigned, unsigned, unsigned short*)> g_effect;

// The driver arguments do not include the kernel's name, so the index into kChain is a template
// parameter and each name gets a function of its own.
template <int K>
int record(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned, unsigned, VX_Params* p)
{
    SRun run;
    run.name = kChain[K];
    run.width = w;
    run.height = h;
    // Must be copied here, before control returns to the chain and the block is filled for the
    // next step.
    run.params = std::make_shared<VX_Params>(*p);
    // Start and span are read during the call, while they still describe this kernel's share of
    // the progress.
    run.start = progressstart;
    run.span = progressdelta;
    run.panorama = VX_UI_GetPanoramaMode();
    // Counted in pixels, so 16 x 12 = 192 is kept and anything above 4096 leaves the vector empty.
    // The copy comes before the effect below, because source and destination can be the same
    // buffer and the input would be lost.
    if (size_t(w) * h <= 4096)
        run.picture.assign(src, src + size_t(w) * h * 3);
    g_runs.push_back(std::move(run));
    // Without an effect the destination stays exactly as the chain handed it over; the driver
    // itself never writes a pixel.
    if (g_effect)
        g_effect(kChain[K], w, h, dst);
    return 0;
}

// Expands the sequence 0, 1, 2 and so on into record<0>, record<1>, record<2>, so that entry k of
// the array records under the name kChain[k].
template <int... K> constexpr std::array<VX_KernelDriver, sizeof...(K)> drivers(std::integer_sequence<int, K...>)
{
    return {record<K>...};
}
// The pairing with kChain is by index alone; both must be walked with the same k, as SetUp does.
const auto kDrivers = drivers(std::make_integer_sequence<int, kChainCount>());

// Every chain kernel recorded for a test's lifetime; engine settings the chain touches put back.
class RawTest : public ::testing::Test
{
protected:
    // Registering a driver hands back the one it replaces, which is kept per index for TearDown.
    // The panorama mode and luminance weights are read before a test can change them.
    void SetUp() override
    {
        for (int k = 0; k < kChainCount; ++k)
            m_saved[k] = VX_UI_RegisterKernelDriver(kChain[k], kDrivers[size_t(k)]);
        g_runs.clear();
        g_effect = nullptr;
        m_iPanorama = VX_UI_GetPanoramaMode();
        VX_UI_GetLuminanzConvRGB(&m_afLum[0], &m_afLum[1], &m_afLum[2]);
    }
    // Puts the former drivers back under the same indices. The effect is dropped too, since it
    // would otherwise stay installed for the next user of the recorder.
    void TearDown() override
    {
        for (int k = 0; k < kChainCount; ++k)
            VX_UI_RegisterKernelDriver(kChain[k], m_saved[k]);
        g_runs.clear();
        g_effect = nullptr;
        VX_UI_SetPanoramaMode(m_iPanorama);
        VX_UI_SetLuminanzConvRGB(m_afLum[0], m_afLum[1], m_afLum[2]);
    }

    // Reduces the runs to their names in call order. Repeated kernels stay repeated, which is how
    // the tests see the number of passes.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const SRun& r : g_runs)
            out.push_back(r.name);
        return out;
    }

    OptionsGuard options;
    CExposureSeries series;

private:
    VX_KernelDriver m_saved[kChainCount] = {};
    int m_iPanorama = 0;
    float m_afLum[3] = {};
};

// The record at which every step is off.
R neutral()
{
    R d;
    // The resting point of the temperature is not the middle of the range. The step has a
    // tolerance around it: 0.3481 still counts as neutral, 0.347 does not.
    d.Set(R::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    // These values work in two directions from the middle, so 0.5 means no change.
    for (R::EValue v : {R::eWHITEBALANCE_RED,
                        R::eWHITEBALANCE_GREEN,
                        R::eWHITEBALANCE_BLUE,
                        R::eCOLORBALANCE_CR,
                        R::eCOLORBALANCE_MG,
                        R::eCOLORBALANCE_YB,
                        R::eCOLORBALANCE_WHITE,
                        R::eCOLORBALANCE_WHITE_CR,
                        R::eCOLORBALANCE_WHITE_MG,
                        R::eCOLORBALANCE_WHITE_YB,
                        R::eCOLORBALANCE_BLACK,
                        R::eCOLORBALANCE_BLACK_CR,
                        R::eCOLORBALANCE_BLACK_MG,
                        R::eCOLORBALANCE_BLACK_YB,
                        R::eEXPOSE_EV,
                        R::eEXPOSE_EV_FINE,
                        R::eEXPOSE_GAMMA,
                        R::eEXPOSE_CONTRAST,
                        R::eEXPOSE_DYN_BRIGHTNESS,
                        R::eEXPOSE_LIGHTS,
                        R::eEXPOSE_SHADOWS,
                        R::eCOLOR_CA_GREEN,
                        R::eCOLOR_CA_BLUE,
                        R::eCOLOR_CA_RED,
                        R::eCOLOR_DYNAMIC,
                        R::eCOLOR_INTENSITY,
                        R::eCOLOR_HUE,
                        R::ePALETTE_RED,
                        R::ePALETTE_ORANGE,
                        R::ePALETTE_YELLOW,
                        R::ePALETTE_GREEN,
                        R::ePALETTE_CYAN,
                        R::ePALETTE_BLUE,
                        R::ePALETTE_PURPLE,
                        R::ePALETTE_MAGENTA,
                        R::eCOLOR_LIGHTS,
                        R::eCOLOR_SHADOWS,
                        R::eDISTORTION_VIGNETTE,
                        R::eDISTORTION_LENS,
                        R::eDISTORTION_ROTATE,
                        R::eDISTORTION_VERTICAL,
                        R::eDISTORTION_HORIZONTAL,
                        R::eDISTORTION_ZOOM,
                        R::eDISTORTION_ASPECT,
                        R::eDISTORTION_SCROLLH,
                        R::eDISTORTION_SCROLLV,
                        R::eDISTORTION_TRAPEZH,
                        R::eDISTORTION_TRAPEZV,
                        R::eDISTORTION_STRETCHH,
                        R::eDISTORTION_STRETCHV,
                        R::eFX_ND_TOP,
                        R::eFX_ND_BOTTOM,
                        R::eFX_ND_LEFT,
                        R::eFX_ND_RIGHT})
        d.Set(v, 0.5f);
    // The white point rests at the top end. Its partner, the black point, is not set here and
    // keeps its default.
    d.Set(R::eEXPOSE_WHITEPOINT, 1.0f);
    // Clarity and micro-detail rest at a quarter and can go either way from there. Clarity 0.3,
    // for instance, is expected as a strength of 0.1, twice its distance of 0.05 from the resting
    // point.
    d.Set(R::eDETAIL_CLARITY, 0.25f);
    d.Set(R::eDETAIL_MICRODETAIL, 0.25f);
    return d;
}

std::vector<unsigned short> picture(int w, int h, uint32_t seed) { return noisePicture(w, h, seed, 30000, 20000); }

} // namespace

// Pins the memory layout of the record: 352 bytes are 88 slots of four bytes. Moving, inserting or
// removing a field shifts the slots and fails here.
TEST(RawRecord, SlotsOfTheValues)
{
    EXPECT_EQ(sizeof(R), 352u);
    EXPECT_EQ(R::Slot(R::eWHITEBALANCE_TEMPERATURE), 0);
    EXPECT_EQ(R::Slot(R::eDISTORTION_SCROLLV), 75);
    // The effects start at 77 and not at 76, because slot 76 between them and the vertical scroll
    // holds the auto-fit flag.
    const std::pair<R::EValue, int> effects[] = {{R::eFX_FOG, 77},     {R::eFX_HIGHLIGHTS, 78}, {R::eFX_SEPIA, 79},
                                                 {R::eFX_GRAIN, 80},   {R::eFX_GAUSS_BLUR, 81}, {R::eFX_AURA, 82},
                                                 {R::eFX_ND_TOP, 83},  {R::eFX_ND_BOTTOM, 84},  {R::eFX_ND_LEFT, 85},
                                                 {R::eFX_ND_RIGHT, 86}};
    for (const auto& [value, slot] : effects)
        EXPECT_EQ(R::Slot(value), slot) << value;
    R d;
    d.SetAutoFit(1);
    d.SetPanoramaMode(1);
    // The two flags are integers among floats and have no R::Slot of their own in this test, so
    // the raw bits are read. Going through memcpy avoids reading the object through a pointer of
    // another type.
    int32_t bits[88];
    std::memcpy(bits, &d, sizeof bits);
    EXPECT_EQ(bits[76], 1);
    EXPECT_EQ(bits[87], 1);
}

// Every value at its neutral point: no kernel runs, the destination is a copy,
// the progress ends at 1 and the luminance weights come from the picture.
TEST_F(RawTest, NeutralRecordRunsNothing)
{
    auto src = picture(32, 24, 3);
    // A reddish picture: weights derived from it differ from these.
    std::vector<unsigned short> tinted = src;
    // Steps over whole pixels and raises only the first of three channels.
    for (size_t i = 0; i < tinted.size(); i += 3)
        tinted[i] = 60000;
    // Filled with 7 so that an untouched destination cannot pass for a copy of the picture.
    std::vector<unsigned short> dst(src.size(), 7);
    // Deliberately odd weights as a marker: if the blue weight is still 0.8 after the run, the
    // chain did not set it.
    VX_UI_SetLuminanzConvRGB(0.1f, 0.1f, 0.8f);
    CExposure::sm_PrepareOptions.m_bSCA = true;
    series.CalcRAWAdjustOnBuffer(neutral(), 32, 24, tinted.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
    // The message is evaluated only when the expectation fails, and then the list has a first
    // name; with an empty list front() is not called.
    EXPECT_TRUE(g_runs.empty()) << names().front();
    EXPECT_EQ(dst, tinted);
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 1.0f);
    float r = 0, g = 0, b = 0;
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NE(b, 0.8f) << "weights taken from the picture";

    // With the option off, the weights come from the sliders in the options and the tinted picture
    // has no say.
    CExposure::sm_PrepareOptions.m_bSCA = false;
    series.CalcRAWAdjustOnBuffer(neutral(), 32, 24, tinted.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
    VX_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, CExposure::sm_PrepareOptions.m_afLuminanceSliders[0]);
    EXPECT_FLOAT_EQ(b, CExposure::sm_PrepareOptions.m_afLuminanceSliders[2]);

    // A completed run leaves the progress at 1, so 0 shows that the reset happened before the
    // missing source ended the call.
    series.CalcRAWAdjustOnBuffer(neutral(), 32, 24, nullptr, dst.data(), -1, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(VX_UI_GetGlobalCalculationProgress(), 0.0f) << "a missing picture ends after the reset";
}

// One value moved from its neutral point: the step it switches on, or none
// when the change is below the step's tolerance, with the entries it writes.
TEST_F(RawTest, SingleValuesSwitchTheirSteps)
{
    // Addresses one parameter: which recorded run, then the group and the index within p.
    struct SEntry {
        int run, group, index;
        float value;
    };
    // Each row is applied on top of a fresh neutral record. Several rows come in pairs that
    // enclose a tolerance: lens 0.5002 starts the geometry, while zoom 0.5002 starts nothing, so
    // the two values do not share one threshold. Equal channel values of 0.7 also start nothing,
    // because the white balance reacts to differences between channels and not to their level.
    const struct {
        const char* what;
        std::vector<std::pair<R::EValue, float>> values;
        // The complete list of expected calls. Empty means the change is too small or cancels out;
        // a name given twice means the step works in two passes, as noise and smoothing do.
        std::vector<std::string> kernels;
        // Only the entries worth checking, not the whole block. Vignette 0.75 lies 0.25 from the
        // middle, doubled to 0.5, so the entry is 0.5 + 0.35 * 0.5^1.5, about 0.624. Noise 0.5
        // gives 0.5^1.2, about 0.435, in the first pass and a third of it, about 0.145, in the
        // second, whose second group is also halved from 0.301 to 0.1505.
        std::vector<SEntry> entries;
    } cases[] = {
        {"temperature within tolerance", {{R::eWHITEBALANCE_TEMPERATURE, 0.3481f}}, {}, {}},
        {"temperature",
         {{R::eWHITEBALANCE_TEMPERATURE, 0.347f}},
         {"VX_calcPixelColorTemperature"},
         {{0, 0, 0, 0.347f}, {0, 1, 11, 1.0f}, {0, 2, 1, 100.0f}}},
        {"equal channels",
         {{R::eWHITEBALANCE_RED, 0.7f}, {R::eWHITEBALANCE_GREEN, 0.7f}, {R::eWHITEBALANCE_BLUE, 0.7f}},
         {},
         {}},
        {"white balance",
         {{R::eWHITEBALANCE_RED, 0.6f}},
         {"VX_calcPixelWhitebalance"},
         {{0, 0, 2, 0.6f}, {0, 0, 3, 0.5f}, {0, 0, 4, 0.5f}, {0, 1, 1, 100.0f}}},
        {"clarity below",
         {{R::eDETAIL_CLARITY, 0.2f}},
         {"VX_calcPixelLocalContrast"},
         {{0, 0, 0, 1.0f}, {0, 1, 0, 0.2f}}},
        {"clarity above",
         {{R::eDETAIL_CLARITY, 0.3f}, {R::eDETAIL_CLARITY_SHADOWS, 0.8f}, {R::eDETAIL_CLARITY_MIDTONES, 0.4f}},
         {"VX_calcPixelLocalContrast"},
         {{0, 1, 0, 0.1f}, {0, 2, 1, 0.8f}, {0, 2, 3, 0.9f}, {0, 2, 5, 0.6f}, {0, 2, 7, 0.4f}, {0, 2, 11, 0.0f}}},
        {"micro-detail",
         {{R::eDETAIL_MICRODETAIL, 0.5f}},
         {"VX_calcPixelLocalContrast"},
         {{0, 0, 0, 0.1f}, {0, 1, 0, 0.5f}}},
        {"black point within tolerance", {{R::eEXPOSE_BLACKPOINT, 0.0005f}}, {}, {}},
        {"black point",
         {{R::eEXPOSE_BLACKPOINT, 0.1f}},
         {"VX_calcPixelmanualbwpoint"},
         {{0, 0, 0, 0.1f}, {0, 1, 0, 1.0f}}},
        {"lens beyond its fine tolerance",
         {{R::eDISTORTION_LENS, 0.5002f}},
         {"VX_calcPixelRAWGeometry"},
         {{0, 0, 0, 0.5002f}, {0, 7, 0, 0.5f}}},
        {"zoom within tolerance", {{R::eDISTORTION_ZOOM, 0.5002f}}, {}, {}},
        {"zoom and trapezoid",
         {{R::eDISTORTION_ZOOM, 0.6f}, {R::eDISTORTION_TRAPEZH, 0.3f}},
         {"VX_calcPixelRAWGeometry"},
         {{0, 4, 0, 0.1f}, {0, 9, 0, 0.7f}, {0, 9, 1, 0.5f}}},
        {"vignette",
         {{R::eDISTORTION_VIGNETTE, 0.75f}},
         {"VX_calcPixelVignette"},
         {{0, 0, 0, 0.5f + 0.35f * std::pow(0.5f, 1.5f)}, {0, 2, 0, 1.0f}, {0, 4, 3, 1.0f}, {0, 5, 1, 100.0f}}},
        {"noise",
         {{R::eDENOISE_NOISE, 0.5f}, {R::eDENOISE_QUALITY, 0.3f}},
         {"VX_calcPixelDeNoiseLumHD", "VX_calcPixelDeNoiseLumHD"},
         {{0, 0, 0, std::pow(0.5f, 1.2f)},
          {0, 1, 0, 0.301f},
          {1, 0, 0, 0.33333f * std::pow(0.5f, 1.2f)},
          {1, 1, 0, 0.1505f}}},
        {"smoothing",
         {{R::eDENOISE_SMOOTH, 1.0f}},
         {"VX_calcPixelLocalContrast", "VX_calcPixelLocalContrast"},
         {{0, 0, 0, 0.1f}, {0, 1, 0, 0.0625f}, {1, 1, 0, 0.0625f}}},
        {"hot pixels",
         {{R::eDENOISE_HOTPIXEL, 0.4f}},
         {"VX_calcPixelDeNoiseMedian"},
         {{0, 1, 1, 0.0f}, {0, 1, 3, 0.8f}, {0, 2, 1, 100.0f}}},
        {"dynamic brightness",
         {{R::eEXPOSE_DYN_BRIGHTNESS, 0.7f}},
         {"VX_calcPixelDynamicLuminance"},
         {{0, 0, 0, 0.7f}, {0, 2, 1, 40.0f}}},
        {"sepia",
         {{R::eFX_SEPIA, 0.4f}},
         {"VX_calcPixelSepia"},
         {{0, 0, 1, 0.4f}, {0, 0, 11, 0.4f}, {0, 0, 10, 1.0f}, {0, 1, 2, 0.92941177f}, {0, 1, 4, 0.47058824f}}},
        {"colour balance",
         {{R::eCOLORBALANCE_CR, 0.9f}},
         {"VX_calcPixelColorBalance"},
         {{0, 0, 0, 0.7f}, {0, 1, 0, 0.5f}}},
        {"colour gamma",
         {{R::eCOLOR_GAMMA_GREEN, 0.4f}},
         {"VX_calcPixelGammaColor"},
         {{0, 0, 0, 0.5f}, {0, 1, 0, 0.6f}}},
        {"blur", {{R::eFX_GAUSS_BLUR, 0.25f}}, {"VX_calcPixelGaussSmooth"}, {{0, 0, 0, 0.125f}, {0, 1, 1, 25.0f}}},
        {"graduated filter from the left",
         {{R::eFX_ND_LEFT, 0.3f}},
         {"VX_calcPixelTiltGamma"},
         {{0, 0, 0, 0.3f}, {0, 2, 0, 1.0f}, {0, 2, 1, 0.25f}, {0, 2, 2, 1.0f}, {0, 2, 3, 0.75f}}},
        {"sharpening",
         {{R::eDENOISE_SHARPEN, 0.6f}},
         {"VX_calcPixelHDLumSharpen"},
         {{0, 0, 0, 0.6f}, {0, 1, 0, 0.001f}}},
    };
    auto src = picture(16, 12, 5);
    for (const auto& c : cases) {
        // Built anew for each row so that no value leaks from one case into the next.
        R d = neutral();
        for (const auto& [value, v] : c.values)
            d.Set(value, v);
        // The drivers only append, so run numbers in the entries count from 0 only after this.
        g_runs.clear();
        std::vector<unsigned short> dst(src.size());
        series.CalcRAWAdjustOnBuffer(d, 16, 12, src.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
        EXPECT_EQ(names(), c.kernels) << c.what;
        for (const SEntry& e : c.entries) {
            // A missing run has already been reported by the comparison of names; skipping it
            // keeps the index inside the vector and lets the remaining rows run.
            if (size_t(e.run) >= g_runs.size())
                continue;
            EXPECT_NEAR(g_runs[size_t(e.run)].params->p[e.group][e.index], e.value, 1e-5f)
                << c.what << ": run " << e.run << " p[" << e.group << "][" << e.index << "]";
        }
    }
    // Neither the auto-fit flag nor a vignette counts as geometry, even when both are set.
    R autoFit = neutral();
    autoFit.SetAutoFit(1);
    autoFit.Set(R::eDISTORTION_VIGNETTE, 0.2f);
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(autoFit));
}

// With every step on, the kernels run in the chain's order under the record's
// panorama mode, and the progress is shared out by the steps' weights.
TEST_F(RawTest, WholeChainInOrderWithWeightedProgress)
{
    // The list switches on all forty steps. Values that feed the same kernel through separate
    // steps are all present: clarity and micro-detail give one local contrast run each, and the
    // four graduated filters one tilt run each.
    R d = neutral();
    const std::pair<R::EValue, float> on[] = {{R::eDENOISE_COLOR, 0.3f},
                                              {R::eDENOISE_NOISE, 0.3f},
                                              {R::eDENOISE_COLORCLOUDS, 0.3f},
                                              {R::eDENOISE_BANDING, 0.3f},
                                              {R::eDENOISE_SMOOTH, 0.3f},
                                              {R::eDENOISE_HOTPIXEL, 0.3f},
                                              {R::eWHITEBALANCE_TEMPERATURE, 0.4f},
                                              {R::eWHITEBALANCE_BLUE, 0.6f},
                                              {R::eCOLOR_CA_RED, 0.6f},
                                              {R::eCOLOR_ABERRATION, 0.3f},
                                              {R::eCOLORBALANCE_YB, 0.6f},
                                              {R::eCOLORBALANCE_BLACK, 0.6f},
                                              {R::eEXPOSE_EV, 0.6f},
                                              {R::eEXPOSE_BRILLIANCE, 0.3f},
                                              {R::eFX_HIGHLIGHTS, 0.3f},
                                              {R::eEXPOSE_GAMMA, 0.6f},
                                              {R::eEXPOSE_DYN_BRIGHTNESS, 0.6f},
                                              {R::eEXPOSE_LIGHTS, 0.6f},
                                              {R::eEXPOSE_BALANCE_LIGHTS, 0.3f},
                                              {R::eEXPOSE_WHITEPOINT, 0.9f},
                                              {R::eDETAIL_CLARITY, 0.4f},
                                              {R::eDETAIL_MICRODETAIL, 0.4f},
                                              {R::eCOLOR_DYNAMIC, 0.6f},
                                              {R::eCOLOR_INTENSITY, 0.6f},
                                              {R::eCOLOR_GAMMA_RED, 0.3f},
                                              {R::eCOLOR_HUE, 0.6f},
                                              {R::ePALETTE_CYAN, 0.6f},
                                              {R::eCOLOR_SHADOWS, 0.6f},
                                              {R::eDISTORTION_VIGNETTE, 0.6f},
                                              {R::eDISTORTION_ROTATE, 0.6f},
                                              {R::eFX_FOG, 0.3f},
                                              {R::eFX_GAUSS_BLUR, 0.3f},
                                              {R::eFX_AURA, 0.3f},
                                              {R::eFX_SEPIA, 0.3f},
                                              {R::eFX_GRAIN, 0.3f},
                                              {R::eFX_ND_TOP, 0.6f},
                                              {R::eFX_ND_BOTTOM, 0.6f},
                                              {R::eFX_ND_LEFT, 0.6f},
                                              {R::eFX_ND_RIGHT, 0.6f},
                                              {R::eDENOISE_SHARPEN, 0.3f}};
    for (const auto& [value, v] : on)
        d.Set(value, v);
    // Kept apart from the list because it starts no step itself. It scales the weights of noise
    // and sharpening, which the expected progress below has to repeat.
    d.Set(R::eDENOISE_QUALITY, 0.2f);
    // The record asks for a mode that differs from the engine's current one, so both the switch
    // during the chain and the return to 0 afterwards can be seen.
    d.SetPanoramaMode(1);
    VX_UI_SetPanoramaMode(0);
    auto pic = picture(16, 12, 9);
    // Source and destination are the same buffer here, so the chain is also exercised in place.
    // The progress window starts at 0.1 and covers half of the scale, which ends it at 0.6.
    series.CalcRAWAdjustOnBuffer(d, 16, 12, pic.data(), pic.data(), 5, 0.1f, 0.5f, 2.0f);

    const std::vector<std::string> expected = {"VX_calcPixelDeNoiseColor",       "VX_calcPixelDeNoiseLumHD",
                                               "VX_calcPixelDeNoiseLumHD",       "VX_calcPixelColorClouds",
                                               "VX_calcPixelDeNoiseBanding",     "VX_calcPixelLocalContrast",
                                               "VX_calcPixelLocalContrast",      "VX_calcPixelDeNoiseMedian",
                                               "VX_calcPixelColorTemperature",   "VX_calcPixelWhitebalance",
                                               "VX_calcPixelChromaticZoom",      "VX_calcPixelChromaticAberration",
                                               "VX_calcPixelColorBalance",       "VX_calcPixelBWcorrection",
                                               "VX_calcPixelExposureValue",      "VX_calcPixelWeighedBW",
                                               "VX_calcPixelHighlightRecover",   "VX_calcPixelBasicTools",
                                               "VX_calcPixelDynamicLuminance",   "VX_calcPixelLightShadow",
                                               "VX_calcPixelBalanceShadowLight", "VX_calcPixelmanualbwpoint",
                                               "VX_calcPixelLocalContrast",      "VX_calcPixelLocalContrast",
                                               "VX_calcPixelColorVibrance",      "VX_calcPixelColorIntensity",
                                               "VX_calcPixelGammaColor",         "VX_calcPixelHSL",
                                               "VX_calcPixelColorPalette",       "VX_calcPixelColorLightShadow",
                                               "VX_calcPixelVignette",           "VX_calcPixelRAWGeometry",
                                               "VX_calcPixelReduceFog",          "VX_calcPixelGaussSmooth",
                                               "VX_calcPixelGaussAura",          "VX_calcPixelSepia",
                                               "VX_calcPixelAddGrain",           "VX_calcPixelTiltGamma",
                                               "VX_calcPixelTiltGamma",          "VX_calcPixelTiltGamma",
                                               "VX_calcPixelTiltGamma",          "VX_calcPixelHDLumSharpen"};
    // Has to stop the test on a mismatch, since the checks below index the runs directly, up to
    // number 41.
    ASSERT_EQ(names(), expected);
    for (const SRun& r : g_runs)
        EXPECT_EQ(r.panorama, 1) << r.name;
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0) << "the panorama mode is put back";

    const float q = 0.2f;
    // One weight per step in chain order, not per run: 42 runs share 40 weights because noise and
    // smoothing take two runs each. From the smoothing onwards run i therefore belongs to weight i
    // - 2. With q = 0.2 the quality factor is 0.7, which makes the noise weight about 697.1 and
    // the sharpening weight about 475.0.
    const float weights[40] = {341.2f,  995.8f * (3 * q + 0.1f),
                               1285.4f, 1360.8f,
                               1050.1f, 208.7f,
                               24.7f,   14.5f,
                               130.0f,  660.1f,
                               17.7f,   138.6f,
                               131.2f,  16.8f,
                               131.0f,  72.9f,
                               110.5f,  62.4f,
                               53.3f,   9.4f,
                               845.1f,  496.2f,
                               65.8f,   35.4f,
                               10.6f,   39.4f,
                               149.1f,  32.8f,
                               68.4f,   361.2f,
                               219.5f,  181.7f,
                               211.5f,  10.2f,
                               41.9f,   37.3f,
                               37.3f,   37.3f,
                               37.3f,   678.6f * (3 * q + 0.1f)};
    // Only steps that are switched on count towards the total; here that is the whole table, about
    // 9909.4.
    float total = 0;
    for (float w : weights)
        total += w;
    // Maps the weight finished so far into the window: nothing done gives 0.1, everything done
    // gives 0.1 + 1 / 2 = 0.6.
    auto startAt = [&](float done) { return 0.1f + (done / total) / 2.0f; };
    // The first step, for example, gets 341.2 / 9909.4 * 0.5, about 0.0172.
    auto spanOf = [&](float w) { return w / total * 0.5f; };
    EXPECT_NEAR(g_runs[0].start, 0.1f, 1e-6f);
    EXPECT_NEAR(g_runs[0].span, spanOf(weights[0]), 1e-6f);
    // The noise weight is split three to one between its passes, so the second starts after 0.75
    // of it and spans the remaining quarter.
    EXPECT_NEAR(g_runs[1].span, spanOf(0.75f * weights[1]), 1e-6f) << "first noise pass";
    EXPECT_NEAR(g_runs[2].start, startAt(weights[0] + 0.75f * weights[1]), 1e-6f);
    EXPECT_NEAR(g_runs[2].span, spanOf(0.25f * weights[1]), 1e-6f) << "second noise pass";
    const float beforeSmooth = weights[0] + weights[1] + weights[2] + weights[3];
    // Run 6 is the second of two equal halves: 525.05 is half of the smoothing weight 1050.1.
    EXPECT_NEAR(g_runs[6].start, startAt(beforeSmooth + 525.05f), 1e-6f) << "second smoothing pass";
    EXPECT_NEAR(g_runs[6].span, spanOf(0.5f * weights[4]), 1e-6f);
    float beforeBlur = 0;
    for (int i = 0; i < 31; ++i)
        beforeBlur += weights[i];
    // The blur kernel is given only half of its step's weight as span, about 90.9 of 181.7, yet
    // the next step starts after the whole. A start therefore cannot be computed by adding up the
    // spans of the runs.
    EXPECT_NEAR(g_runs[33].span, spanOf(0.5f * weights[31]), 1e-6f) << "blur";
    EXPECT_NEAR(g_runs[34].start, startAt(beforeBlur + weights[31]), 1e-6f) << "after the blur its whole weight";
    EXPECT_NEAR(g_runs[41].start, startAt(total - weights[39]), 1e-5f) << "sharpening last";
    EXPECT_NEAR(g_runs[41].span, spanOf(weights[39]), 1e-6f);
    // Holds whatever the weights are: progress may stand still between two runs but must not go
    // back.
    for (size_t i = 1; i < g_runs.size(); ++i)
        EXPECT_GE(g_runs[i].start, g_runs[i - 1].start) << g_runs[i].name;
    // Entries of earlier steps stay where a later step does not write.
    EXPECT_FLOAT_EQ(g_runs[18].params->p[4][1], 100.0f) << "the layer of the basic tools still in group 4";
}

// The brilliance step blends the weighted black and white point into the picture.
TEST_F(RawTest, BrillianceBlendsTheKernelResult)
{
    // Turns the kernel result into pure white, so each output pixel shows directly how much of the
    // source and how much of the kernel went into it.
    g_effect = [](const std::string& name, unsigned w, unsigned h, unsigned short* dst) {
        if (name == "VX_calcPixelWeighedBW")
            std::fill(dst, dst + size_t(w) * h * 3, 65535);
    };
    auto src = picture(16, 12, 11);
    std::vector<unsigned short> dst(src.size());
    R d = neutral();
    d.Set(R::eEXPOSE_BRILLIANCE, 0.25f);
    series.CalcRAWAdjustOnBuffer(d, 16, 12, src.data(), dst.data(), -1, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(names(), std::vector<std::string>{"VX_calcPixelWeighedBW"});
    // Measured under the weights the chain took from the picture first.
    VX_UI_SetLuminanceRGBFromBuffer(src.data(), 16, 12, 1);
    const float luminance = VX_UI_GetAverageLuminance(src.data(), 16.0f, 12.0f);
    EXPECT_NEAR(g_runs[0].params->p[0][0], std::pow(luminance, 1.5f) * 0.25f, 1e-5f);
    // Both sides weigh 8192 of 16384, that is one half each, and the shift drops the fraction. A
    // source of 30000 gives (30000 + 65535) / 2 = 47767. The largest sum stays below 2^31, so 32
    // bits are enough.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], (uint32_t(src[i]) * 8192u + 65535u * 8192u) >> 14) << i;
}

// Needs no fixture, since both functions are static and the test expects no kernel call.
TEST(RawSizes, DistortionTestAndMinimumSize)
{
    const struct {
        R::EValue value;
        float v;
        bool active;
    } cases[] = {{R::eDISTORTION_LENS, 0.5002f, true},     {R::eDISTORTION_ROTATE, 0.49985f, true},
                 {R::eDISTORTION_ROTATE, 0.50005f, false}, {R::eDISTORTION_ZOOM, 0.5002f, false},
                 {R::eDISTORTION_SCROLLV, 0.502f, true},   {R::eDISTORTION_STRETCHH, 0.498f, true},
                 {R::eDISTORTION_VIGNETTE, 0.9f, false}};
    // Rotation reacts to 0.00015 off the middle but not to 0.00005, and lens to 0.0002. The same
    // 0.0002 on zoom is ignored, while scroll and stretch count at 0.002. The vignette is never
    // geometry, however strong.
    for (const auto& c : cases) {
        R d = neutral();
        d.Set(c.value, c.v);
        EXPECT_EQ(CExposureSeries::IsRAWAdjustDistortionActive(d), c.active) << c.value << " " << c.v;
    }
    const struct {
        unsigned w, h, ow, oh;
    } sizes[] = {{6000, 4000, 180, 120}, {4000, 6000, 160, 240}, {161, 121, 160, 120}, {150, 1000, 150, 1000}};
    // The picture shrinks in proportion until one side meets the minimum of 160 x 120 and the
    // other is still at or above it. For 6000 x 4000 the factors are 37.5 and 33.3; the smaller
    // wins and gives 180 x 120. At 150 x 1000 the width is already under 160, so the size stays as
    // it is.
    for (const auto& s : sizes) {
        unsigned w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(s.w, s.h, &w, &h);
        EXPECT_EQ(w, s.ow) << s.w << " x " << s.h;
        EXPECT_EQ(h, s.oh) << s.w << " x " << s.h;
        // The width pointer is optional; the height must still be delivered without it.
        CExposureSeries::CalcRAWAdjustMinimumSize(s.w, s.h, nullptr, &h);
        EXPECT_EQ(h, s.oh);
    }
}

// Manual weights follow the geometry as unsigned values around 32768; a map
// without any painted weight is left alone without running the kernel.
TEST_F(RawTest, ManualWeightsFollowTheGeometry)
{
    // The geometry stand-in moves the picture one pixel to the right.
    g_effect = [](const std::string& name, unsigned w, unsigned h, unsigned short* dst) {
        // Limits the shift to the geometry kernel. It moves the pixels within dst, so the expected
        // positions hold only when dst already contains the picture at the call.
        if (name != "VX_calcPixelRAWGeometry")
            return;
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = w - 1; x > 0; --x)
                for (int c = 0; c < 3; ++c)
                    dst[(size_t(y) * w + x) * 3 + c] = dst[(size_t(y) * w + x - 1) * 3 + c];
    };
    R d = neutral();
    d.Set(R::eDISTORTION_ROTATE, 0.7f);
    // The weight maps have one value per pixel, but the kernel works on three channels, so the
    // working buffer needs three times the pixel count.
    std::vector<unsigned short> scratch(size_t(8) * 4 * 3);
    std::vector<short> empty(32, 0);
    // The lowest possible value also counts as unpainted: no kernel runs and the value itself
    // survives.
    empty[3] = -32768;
    series.CalcRAWAdjustDistortionOnManualWeightmap(d, 8, 4, empty.data(), scratch.data());
    EXPECT_TRUE(g_runs.empty());
    EXPECT_EQ(empty[3], -32768);

    std::vector<short> map(32, 0);
    // Indices 9 and 10 are neighbours in row 1 and 20 lies in row 2 of the 8 x 4 map, so after the
    // shift each value must be found one index further on.
    map[9] = 1200;
    map[10] = -5;
    map[20] = 32767;
    series.CalcRAWAdjustDistortionOnManualWeightmap(d, 8, 4, map.data(), scratch.data());
    ASSERT_EQ(names(), std::vector<std::string>{"VX_calcPixelRAWGeometry"});
    // The recorded picture is the input before the shift. Adding 32768 maps the signed range onto
    // 0 to 65535, so -5 becomes 32763 and 32767 becomes 65535. Different channels are checked
    // because each must carry the same weight.
    EXPECT_EQ(g_runs[0].picture[0], 32768) << "no weight sits at 32768";
    EXPECT_EQ(g_runs[0].picture[9 * 3 + 1], 1200 + 32768);
    EXPECT_EQ(g_runs[0].picture[10 * 3 + 2], 32763);
    EXPECT_NEAR(g_runs[0].params->p[3][0], 0.7f, 1e-6f);
    EXPECT_EQ(map[10], 1200);
    EXPECT_EQ(map[11], -5);
    // The largest weight makes the round trip through 65535 and back without wrapping to a
    // negative value.
    EXPECT_EQ(map[21], 32767);
    EXPECT_EQ(map[9], 0) << "moved in from an unpainted pixel";

    // A single-channel mask goes through all three channels and comes back moved.
    std::vector<unsigned short> mask(32, 0);
    mask[4] = 999;
    // Mask values are already unsigned, and 999 comes back unchanged one pixel further on.
    series.CalcRAWAdjustDistortionOnMask(d, 8, 4, mask.data(), scratch.data(), 1);
    EXPECT_EQ(mask[5], 999);
    EXPECT_EQ(mask[4], 0);
    // There is nothing to compare for a missing mask; the call only has to return.
    series.CalcRAWAdjustDistortionOnMask(d, 8, 4, nullptr, scratch.data(), 1);
}

// Developing the series: real exposures at full size with their previews
// rebuilt, dark and flat frames and synthetic exposures left out, then the
// editor's masks and every manual weight map through the geometry, and the
// synthetic exposure made again from the developed master.
TEST_F(RawTest, SeriesDevelopsItsRealExposures)
{
    const PreviewModeScope fullSize(false);
    // Paints a constant into every picture that passes the exposure step. Finding 20000 later
    // proves that a buffer was developed, and the geometry driver leaves it as it is.
    g_effect = [](const std::string& name, unsigned w, unsigned h, unsigned short* dst) {
        if (name == "VX_calcPixelExposureValue")
            std::fill(dst, dst + size_t(w) * h * 3, 20000);
    };
    // Exposures 0 and 1 are real, 2 is a dark frame and 3 a flat frame. Each has a picture of 40 x
    // 30 and a preview of 20 x 15.
    for (int i = 0; i < 4; ++i) {
        CExposure* e = makeExposure(40, 30, 20, 15, uint32_t(i + 1));
        e->m_bDark = i == 2;
        e->m_bFlat = i == 3;
        series.AddExposure(e);
    }
    // The master has to be set before the synthetic exposure is added, and it is one of the
    // developed exposures, so a change in it must reach the synthetic one.
    series.SetMaster(series.m_vecExposures[1]);
    ASSERT_FALSE(series.AddSynthetic(nullptr, 0.7f, true, false));
    CExposure* synthetic = series.m_vecExposures[4];
    // Copies taken before the run: the synthetic picture has to differ from its copy afterwards,
    // the dark frame's preview has to match.
    const std::vector<unsigned short> syntheticBefore(synthetic->m_pBuffer, synthetic->m_pBuffer + 40 * 30 * 3);
    const std::vector<unsigned short> darkPreview(series.m_vecExposures[2]->m_pBufferPrev,
                                                  series.m_vecExposures[2]->m_pBufferPrev + 20 * 15 * 3);

    std::vector<unsigned short> standard(20 * 10, 5), compositeMask(20 * 10, 6), compositeImage(20 * 10 * 3, 7);
    // Static because the callback below is a lambda without captures and can reach only objects
    // that outlive the scope. The assignment that follows clears it, since a static keeps its
    // content if the test runs again in the same process.
    static CExposureSeries::SRAWAdjustMasks s_masks;
    s_masks = {};
    s_masks.iMaskWidth = 20;
    s_masks.iMaskHeight = 10;
    // The filled slots are not the first ones, so the gaps before them must be passed over and not
    // end the search.
    s_masks.pStandardMask[3] = standard.data();
    s_masks.pCompositeMask[1] = compositeMask.data();
    s_masks.pCompositeImage[1] = compositeImage.data();
    CExposureSeries::sm_pfnSelectivePainterMasks = [](CExposureSeries::SRAWAdjustMasks* m) {
        *m = s_masks;
        return true;
    };

    R d = neutral();
    // Two separate effects: the exposure value drives the chain kernels, the lens value drives the
    // geometry on pictures, masks and weight maps.
    d.Set(R::eEXPOSE_EV, 0.6f);
    d.Set(R::eDISTORTION_LENS, 0.55f);
    MessageRecorder messages;
    // Switched on so that there is console text to capture, and checked afterwards because the
    // series may change the switch while it works.
    VX_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    series.CalcRAWAdjust(d);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(VX_UI_GetShowExecuteKernelOutput(), 1) << "the console switch is put back";
    VX_UI_SetShowExecuteKernelOutput(0);
    // The pointer is a static member and the masks point into local vectors, so it must be cleared
    // before these are destroyed.
    CExposureSeries::sm_pfnSelectivePainterMasks = nullptr;

    std::vector<std::string> chain, geometry;
    // Sorted into two lists, so the test fixes how often each kind ran but not how the geometry
    // calls are interleaved with the rest.
    for (const SRun& r : g_runs)
        (r.name == "VX_calcPixelRAWGeometry" ? geometry : chain).push_back(r.name);
    EXPECT_EQ(chain, std::vector<std::string>(2, "VX_calcPixelExposureValue"));
    // Two exposures, one standard mask, one composite mask and its picture,
    // four painted weight maps (the synthetic exposure's holds no weight).
    EXPECT_EQ(geometry.size(), 2u + 3u + 4u);
    // The total in the text is 2 although the series holds five exposures: only the real ones are
    // counted.
    EXPECT_NE(out.find("RAW-Adjust 2/2: "), std::string::npos);
    EXPECT_NE(out.find("RAWAdjust EffectMask: 13"), std::string::npos);
    for (int i : {0, 1}) {
        const CExposure* e = series.m_vecExposures[size_t(i)];
        EXPECT_EQ(e->m_pBuffer[100], 20000);
        EXPECT_EQ(e->m_pBufferPrev[50], 20000) << "preview made from the developed picture";
    }
    // The comparison is in bytes, hence twice the number of 16-bit values.
    EXPECT_EQ(std::memcmp(series.m_vecExposures[2]->m_pBufferPrev, darkPreview.data(), darkPreview.size() * 2), 0);
    EXPECT_NE(std::vector<unsigned short>(synthetic->m_pBuffer, synthetic->m_pBuffer + 40 * 30 * 3), syntheticBefore);

    const auto lines = messages.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const MessageRecorder::SLine& line) { return line.category == 22; }));
}

// An empty series develops nothing but still carries the geometry through the editor's masks.
TEST_F(RawTest, EmptySeriesStillMovesTheMasks)
{
    std::vector<unsigned short> standard(20 * 10, 5);
    static CExposureSeries::SRAWAdjustMasks s_masks;
    s_masks = {};
    s_masks.iMaskWidth = 20;
    s_masks.iMaskHeight = 10;
    s_masks.pStandardMask[0] = standard.data();
    CExposureSeries::sm_pfnSelectivePainterMasks = [](CExposureSeries::SRAWAdjustMasks* m) {
        *m = s_masks;
        return true;
    };
    R d = neutral();
    d.Set(R::eDISTORTION_VERTICAL, 0.4f);
    // The fixture's series starts without exposures, so any recorded run must come from the masks
    // supplied by the callback.
    series.CalcRAWAdjust(d);
    CExposureSeries::sm_pfnSelectivePainterMasks = nullptr;
    EXPECT_EQ(names(), std::vector<std::string>{"VX_calcPixelRAWGeometry"});
    // A width of 20 is that of the mask, which shows what the kernel was run on; the vertical
    // value arrives unchanged in its own group.
    EXPECT_EQ(g_runs[0].width, 20u);
    EXPECT_FLOAT_EQ(g_runs[0].params->p[1][0], 0.4f);
}

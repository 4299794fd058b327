// The series' merge driver: kernel sequence, parameter blocks and row bands of
// one merge, the passes of the preview option, skipping unchanged inputs,
// detail removal and real brackets merged at preview and full size.
#include "exposureseries.h"
#include "model_fixture.h"
#include "options.h"

#include "VX_calc_hdr.h"
#include "VX_calccl.h"
#include "VX_settings.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"

#include <FreeImage.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Records the runs of the kernels a merge uses and lets each do its real work.
const char* const kMergeKernels[] = {"VX_calcPixelFastHDRentropy", "VX_calcPixelHDRaverage",
                                     "VX_calcPixelDeNoiseMinMax",  "VX_calcPixelWeighedBW",
                                     "VX_calcPixelHalfWeighedBW",  "VX_calcPixelSharpen"};
// This index is shared by three tables: entry k of s_original and kRecorders belongs to
// kMergeKernels[k], so a new name extends all of them together.
constexpr int kMergeKernelCount = int(std::size(kMergeKernels));

// One kernel call with a private copy of its parameter block. Holding the copy by shared_ptr keeps
// it alive and lets s_runs grow without copying the block.
struct SRun {
    std::string name;
    unsigned width, height, srcBpp, dstBpp;
    std::shared_ptr<VX_Params> params;
};
// Runs in call order. Tests address them by position, so the order matters as much as the content.
std::vector<SRun> s_runs;
// The drivers the recorders displaced, filled by MergeRecorder. An entry is null when no driver
// was registered under that name.
VX_KernelDriver s_original[kMergeKernelCount] = {};

// A driver is a plain function pointer with no room for user data, so the kernel's index is a
// template argument and each kernel gets its own function.
template <int K>
int recordRun(unsigned w, unsigned h, unsigned short* src, unsigned short* dst, unsigned sb, unsigned db, VX_Params* p)
{
    // The block belongs to the caller. The copy lets a test read the values after the merge has
    // returned.
    auto copy = std::make_shared<VX_Params>();
    std::memcpy(copy.get(), p, sizeof(VX_Params));
    // The run is stored before the real driver is called, so the log shows the values as they were
    // passed in.
    s_runs.push_back({kMergeKernels[K], w, h, sb, db, copy});
    // A kernel whose driver is not in the engine yet runs as nothing.
    return s_original[K] ? s_original[K](w, h, src, dst, sb, db, p) : 0;
}
template <int... K> constexpr std::array<VX_KernelDriver, sizeof...(K)> recorders(std::integer_sequence<int, K...>)
{
    // The pack expands in ascending order, which puts recordRun<K> at index K, beside its name in
    // kMergeKernels.
    return {recordRun<K>...};
}
constexpr auto kRecorders = recorders(std::make_integer_sequence<int, kMergeKernelCount>());

// The row bands of the normalisation and fusion jobs, in the order they were cut.
std::mutex s_bandMutex;
std::vector<std::pair<int, int>> s_normalizeBands, s_fusionBands;
void recordNormalize(VX_HDR_DATA* d, int first, int last, int flag)
{
    {
        // The lock covers only the push. The real job runs after it is released, so bands can
        // still be worked on at the same time.
        std::lock_guard<std::mutex> guard(s_bandMutex);
        s_normalizeBands.emplace_back(first, last);
    }
    VX_UI_normalizeWeightmaps(d, first, last, flag);
}
void recordFusion(VX_HDR_DATA* d, int first, int last)
{
    {
        std::lock_guard<std::mutex> guard(s_bandMutex);
        s_fusionBands.emplace_back(first, last);
    }
    VX_UI_calcHDRfusion(d, first, last);
}

// Radius and passes of the weight-map blur jobs (panorama mode), and the blur they stand for.
std::vector<std::pair<float, float>> s_blurs;
// Set by MergeRecorder before the hooks are installed, because recordBlur calls it without a null
// check.
int (*s_blur)(int, int, unsigned short*, unsigned short*, int, int, VX_Params*) = nullptr;
int recordBlur(int w, int h, unsigned short* src, unsigned short* dst, int sb, int db, VX_Params* p)
{
    {
        std::lock_guard<std::mutex> guard(s_bandMutex);
        s_blurs.emplace_back(p->p[0][0], p->p[1][0]);
    }
    return s_blur(w, h, src, dst, sb, db, p);
}

// Swaps the recorders in for its lifetime and puts the former drivers and hooks back at the end.
// The logs are static and are emptied on construction. Keep only one alive at a time: a second
// would store the recorders themselves as the originals, and they would call themselves without
// end.
class MergeRecorder
{
public:
    MergeRecorder() : m_hooks(VX_GetAlignmentJobHooks())
    {
        s_runs.clear();
        s_normalizeBands.clear();
        s_fusionBands.clear();
        for (int k = 0; k < kMergeKernelCount; ++k)
            s_original[k] = VX_UI_RegisterKernelDriver(kMergeKernels[k], kRecorders[size_t(k)]);
        // Starting from a copy of the current hooks leaves the ones that are not replaced here
        // working as before.
        SAlignmentJobHooks hooks = m_hooks;
        hooks.normalizeWeightmaps = recordNormalize;
        hooks.calcHDRfusion = recordFusion;
        s_blurs.clear();
        s_blur = m_hooks.calcPixelHDRlinBlurHorVer;
        hooks.calcPixelHDRlinBlurHorVer = recordBlur;
        VX_SetAlignmentJobHooks(hooks);
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so later
    // tests don't inherit the recorders.
    ~MergeRecorder()
    {
        for (int k = 0; k < kMergeKernelCount; ++k)
            VX_UI_RegisterKernelDriver(kMergeKernels[k], s_original[k]);
        VX_SetAlignmentJobHooks(m_hooks);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const SRun& r : s_runs)
            names.push_back(r.name);
        return names;
    }

private:
    SAlignmentJobHooks m_hooks;
};

// Works on a copy and orders by first row, then last. The jobs may log their bands in any order,
// so a comparison needs this.
std::vector<std::pair<int, int>> sorted(std::vector<std::pair<int, int>> bands)
{
    std::sort(bands.begin(), bands.end());
    return bands;
}

// Bands of `count` jobs per batch ending at trunc(offset + height * j * share), as the merge cuts them.
std::vector<std::pair<int, int>> expectedBands(int height, int batches, float share)
{
    std::vector<std::pair<int, int>> bands;
    int start = 0;
    // Jobs per batch, rounded: a share of 1/32 in one batch gives 32, and 1/64 in two batches
    // gives 64 / 2 = 32 each.
    const int jobs = int(1.0f / share / float(batches) + 0.5f);
    for (int b = 0; b < batches; ++b)
        for (int j = 1; j <= jobs; ++j) {
            // Batch b starts at half the height times b, so the formula fits one or two batches.
            // With 48 rows and a share of 1/64 the ends run 0.75, 1.5, 2.25, cut to 0, 1, 2, so
            // the first band (0, 0) is empty and is still expected.
            const int end = std::min(height, int(0.5f * float(b) * float(height) + float(height) * float(j) * share));
            bands.emplace_back(start, std::max(start, end));
            start = std::max(start, end);
        }
    return bands;
}

// The panel options and the preview budget are static state outside the series. The fixture saves
// them when it is built and restores them afterwards, so a test may change both freely.
class SeriesMerge : public ::testing::Test
{
protected:
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>();
    SMergePanelOptions savedPanel = CExposureSeries::sm_MergeOptions;
    float savedBudget = VX_UI_GetPreviewSize();

    ~SeriesMerge() override
    {
        CExposureSeries::sm_MergeOptions = savedPanel;
        VX_UI_SetPreviewSize(savedBudget);
    }

    // n exposures of w x h whose preview is the whole picture.
    void fill(int n, int w, int h)
    {
        for (int i = 0; i < n; ++i) {
            CExposure* x = makeExposure(w, h, w, h, uint32_t(300 + i));
            // Rising values make each exposure's parameters distinguishable: the weights 0.25, 0.5
            // and 0.75 give 0.4375, 0.625 and 0.8125 in the weight kernel's block.
            x->m_fAvgLuminance = 0.2f * float(i + 1);
            x->m_fGlobalWeight = 0.25f * float(i + 1);
            series->AddExposure(x);
        }
        series->UpdateMaster();
        series->m_strKernelName = "VX_calcPixelFastHDRentropy";
    }
};

} // namespace

TEST_F(SeriesMerge, OneMergeRunsItsKernelsWithTheirBlocksAndBands)
{
    fill(3, 64, 48);
    series->m_fParameters[0][0] = 0.6f;
    series->m_fParameters[0][1] = 0.9f; // only the first value of a group reaches the merge
    // This value doesn't reach the weight kernel, whose group 2 carries the exposure's weight
    // instead. It turns up as the first value of both noise reduction runs.
    series->m_fParameters[2][0] = 0.3f;
    series->m_fParameters[4][0] = 0.2f;
    // Set only to show that it is not passed on: the weight kernel's group 7 must still read zero.
    series->m_fParameters[7][0] = 0.8f;
    CExposureSeries::sm_MergeOptions.m_bWeighedBW = true;
    PreviewModeScope preview(true);
    MergeRecorder recorder;
    ASSERT_TRUE(series->HDR(true, false));

    const std::vector<std::string> expected = {"VX_calcPixelFastHDRentropy", "VX_calcPixelFastHDRentropy",
                                               "VX_calcPixelFastHDRentropy", "VX_calcPixelDeNoiseMinMax",
                                               "VX_calcPixelDeNoiseMinMax",  "VX_calcPixelWeighedBW",
                                               "VX_calcPixelHalfWeighedBW",  "VX_calcPixelSharpen"};
    // Has to be an ASSERT, since the checks below index s_runs up to 7 and would read past the end
    // of a shorter list.
    ASSERT_EQ(recorder.Names(), expected);
    const float master = series->m_pMaster->m_fAvgLuminance;
    for (int k = 0; k < 3; ++k) {
        const SRun& r = s_runs[size_t(k)];
        const CExposure* x = series->m_vecExposures[size_t(k)];
        EXPECT_EQ(r.width, 64u);
        EXPECT_EQ(r.height, 48u);
        // Bytes per pixel: three 16-bit channels go in, and one 16-bit weight comes out.
        EXPECT_EQ(r.srcBpp, 6u);
        EXPECT_EQ(r.dstBpp, 2u);
        EXPECT_FLOAT_EQ(r.params->p[0][0], 0.6f);
        EXPECT_EQ(r.params->p[0][1], 0.0f);
        EXPECT_FLOAT_EQ(r.params->p[2][0], 0.75f * x->m_fGlobalWeight + 0.25f);
        EXPECT_FLOAT_EQ(r.params->p[4][0], 0.2f);
        // A master at 0.4 and an exposure at 0.2 give 0.4 / (1.2 x 0.5) = 0.667. Brighter
        // exposures get less, but not below 0.1.
        EXPECT_FLOAT_EQ(r.params->p[5][0], std::max(0.1f, master / ((1.0f + x->m_fAvgLuminance) * 0.5f)));
        EXPECT_EQ(r.params->p[7][0], 0.0f) << "groups past the fifth stay zero";
    }
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    // Runs 3 and 4 are the noise reduction and run 7 the sharpening. They share one block layout
    // and differ in the strength: 0.3 was set above, while 0.4 doesn't come from a value set in
    // this test.
    for (int k : {3, 4, 7}) {
        const VX_Params& p = *s_runs[size_t(k)].params;
        EXPECT_FLOAT_EQ(p.p[0][0], k == 7 ? 0.4f : 0.3f) << s_runs[size_t(k)].name;
        for (int i = 0; i < 12; ++i)
            EXPECT_FLOAT_EQ(p.p[1][i], curve[i]) << s_runs[size_t(k)].name << " curve " << i;
        EXPECT_EQ(p.p[2][0], 0.0f);
        EXPECT_EQ(p.p[2][1], 100.0f);
        EXPECT_EQ(s_runs[size_t(k)].srcBpp, 6u);
    }
    EXPECT_EQ(s_runs[5].params->p[0][0], 0.0f);
    EXPECT_EQ(s_runs[5].params->p[1][1], 100.0f);
    EXPECT_FLOAT_EQ(s_runs[6].params->p[0][0], 0.05f);
    EXPECT_EQ(s_runs[6].params->p[1][1], 100.0f);

    EXPECT_EQ(sorted(s_normalizeBands), expectedBands(48, 1, 0.03125f));
    EXPECT_EQ(sorted(s_fusionBands), expectedBands(48, 2, 0.015625f));
    EXPECT_EQ(s_fusionBands.size(), 64u);
    // Checks the helper itself at a height that doesn't divide evenly: 15.625 is cut to 15, and
    // the second batch's first band ends at 500 + 15.625, cut to 515.
    EXPECT_EQ(expectedBands(1000, 2, 0.015625f)[0].second, 15);
    EXPECT_EQ(expectedBands(1000, 2, 0.015625f)[32].second, 515);
    EXPECT_EQ(series->m_pBuffer, nullptr) << "preview mode makes no full-size result";
    EXPECT_NE(series->m_pBufferPrev, nullptr);
}

TEST_F(SeriesMerge, NoiseReductionFromAHalfPercentAndSharpeningOnlyInThePreview)
{
    const struct {
        float strength;
        bool preview;
        int denoise;
        int sharpen;
    } cases[] = {{0.004f, true, 0, 1}, {0.005f, true, 2, 1}, {0.005f, false, 2, 0}};
    for (const auto& c : cases) {
        // A new series for each case keeps buffers and settings of the previous merge out of the
        // next one.
        series = std::make_unique<CExposureSeries>();
        fill(2, 40, 30);
        series->m_fParameters[2][0] = c.strength;
        PreviewModeScope preview(c.preview);
        MergeRecorder recorder;
        // Skipping the preview leaves a single pass in every case, so the counts below are those
        // of one pass.
        ASSERT_TRUE(series->HDR(true, true));
        const auto names = recorder.Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelDeNoiseMinMax"), c.denoise) << c.strength;
        EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelSharpen"), c.sharpen) << c.preview;
        EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelWeighedBW"), 0);
    }
}

TEST_F(SeriesMerge, PassesFollowThePreviewOption)
{
    fill(2, 400, 300);
    // fill makes the preview as large as the picture. The small budget forces a smaller one,
    // without which the two passes could not be told apart by width.
    VX_UI_SetPreviewSize(0.1f);
    const struct {
        bool previewOption;
        bool skipPreview;
        int passes;
    } cases[] = {{true, false, 1}, {true, true, 1}, {false, false, 2}, {false, true, 1}};
    for (const auto& c : cases) {
        PreviewModeScope preview(c.previewOption);
        MergeRecorder recorder;
        ASSERT_TRUE(series->HDR(true, c.skipPreview));
        const int pw = series->m_iWidthPrev;
        ASSERT_LT(pw, 400);
        std::vector<unsigned> widths;
        for (const SRun& r : s_runs)
            if (r.name == "VX_calcPixelFastHDRentropy")
                widths.push_back(r.width);
        std::vector<unsigned> expected;
        // Two exposures give two weight runs per pass, with the preview pass first. Without the
        // preview option and without skipping, the widths are pw, pw, 400, 400; with skipping only
        // 400, 400 remain.
        if (c.passes == 2 || c.previewOption)
            expected.insert(expected.end(), 2, unsigned(pw));
        if (!c.previewOption)
            expected.insert(expected.end(), 2, 400u);
        EXPECT_EQ(widths, expected) << c.previewOption << c.skipPreview;
        EXPECT_EQ(COptions::getInstance()->m_bPreviewMode, c.previewOption) << "the option is put back";
    }
    EXPECT_NE(series->m_pBuffer, nullptr);
}

TEST_F(SeriesMerge, UnchangedInputsMergeNothingAndForcedMergesKeepTheSnapshot)
{
    fill(2, 40, 30);
    VX_UI_SetPanoramaMode(0);
    // The two modes start out different, so a panorama mode of 1 left behind by the merge would
    // show in the checks below.
    VX_UI_SetPainterPanoramaMode(1);
    MergeRecorder recorder;
    series->RememberState();
    // With nothing changed since RememberState the call returns false and runs no kernel. It also
    // uses up the snapshot, which is why the identical call below does merge.
    EXPECT_FALSE(series->HDR(false, true));
    EXPECT_TRUE(s_runs.empty());
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0) << "the panorama mode is put back";
    EXPECT_TRUE(series->HDR(false, true)) << "the snapshot was cleared";
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0);
    // The fixture doesn't restore this global setting, so the test has to.
    VX_UI_SetPainterPanoramaMode(0);

    series->RememberState();
    EXPECT_TRUE(series->HDR(true, true));
    EXPECT_FALSE(series->HasStateChanged(false)) << "a forced merge leaves the snapshot";
}

TEST_F(SeriesMerge, OneActiveExposureMergesByTheAverage)
{
    fill(3, 40, 30);
    // Only the middle exposure stays active. The average then replaces the entropy kernel,
    // although fill chose the latter by name.
    series->m_vecExposures[0]->m_bActive = false;
    series->m_vecExposures[2]->m_bActive = false;
    MergeRecorder recorder;
    PreviewModeScope preview(true);
    ASSERT_TRUE(series->HDR(true, true));
    const auto names = recorder.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelHDRaverage"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelFastHDRentropy"), 0);
}

TEST_F(SeriesMerge, DetailRemovalTakesThePlaceOfTheWeightKernels)
{
    fill(3, 40, 30);
    // This name is not in kMergeKernels, so its work leaves no entry in s_runs. The test shows it
    // through the weight maps instead.
    series->m_strKernelName = "VX_calcPixelDetailCreateBright";
    MergeRecorder recorder;
    PreviewModeScope preview(true);
    ASSERT_TRUE(series->HDR(true, true));
    const auto names = recorder.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelHDRaverage"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "VX_calcPixelFastHDRentropy"), 0);
    // Every pixel is taken from the brightest exposure: its weight is the largest there.
    float lr = 0, lg = 0, lb = 0;
    VX_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    size_t agree = 0;
    const size_t pixels = 40 * 30;
    for (size_t i = 0; i < pixels; ++i) {
        int brightest = 0, heaviest = 0;
        // Below any possible luminance, so exposure 0 is always taken first. Both comparisons are
        // strict, so on a tie the lower index wins for brightness and weight alike.
        float best = -1.0f;
        for (int k = 0; k < 3; ++k) {
            const CExposure* x = series->m_vecExposures[size_t(k)];
            const unsigned short* c = x->m_pBufferPrev + i * 3;
            const float l = lr * c[0] + lg * c[1] + lb * c[2];
            if (l > best) {
                best = l;
                brightest = k;
            }
            if (x->m_pWeightmapPrev[i] > series->m_vecExposures[size_t(heaviest)]->m_pWeightmapPrev[i])
                heaviest = k;
        }
        agree += brightest == heaviest;
    }
    // More than 1080 of the 1200 pixels must agree; a full match is not required.
    EXPECT_GT(agree, pixels * 9 / 10);
}

TEST_F(SeriesMerge, ProgressTextsComeOncePerMerge)
{
    fill(2, 40, 30);
    // Above the half percent from which noise reduction runs; otherwise its text would be absent
    // from the list.
    series->m_fParameters[2][0] = 0.1f;
    const QStringList expected = {"Berechne HDR-Bild",
                                  "Erzeuge Gewichtungsmaps",
                                  "Normalisiere Gewichtungsmaps",
                                  "Glätte Gewichtungsmaps",
                                  "Fusioniere Belichtungsreihe",
                                  "Entrausche HDR-Bild",
                                  "Automatischer Schwarz/Weißpunkt",
                                  "HDR-Berechnung abgeschlossen"};
    // With the option off the merge makes two passes, preview and full size, yet each text may
    // appear only once.
    for (bool previewOption : {true, false}) {
        MessageRecorder messages;
        PreviewModeScope preview(previewOption);
        ASSERT_TRUE(series->HDR(true, false));
        QStringList texts;
        for (const auto& line : messages.Lines())
            if (line.category == 3 && !line.text.isEmpty())
                texts << line.text;
        EXPECT_EQ(texts, expected) << "preview option " << previewOption;
    }
}

TEST_F(SeriesMerge, SmoothingRadiusFollowsTheKindOfOperator)
{
    fill(2, 100, 80);
    VX_UI_SetPainterPanoramaMode(1); // the blur then runs as jobs, one per weight map
    const struct {
        const char* kernel;
        float smoothing;
        float radius;
    } cases[] = {
        {"VX_calcPixelFastHDRentropy", 1.0f, 37.0f * 1.5f}, // floor(80 x 0.48 - 1) = 37
        {"VX_calcPixelHDRfocusstacklin", 1.0f, 37.0f * 0.2f},
        {"VX_calcPixelDetailMedian", 1.0f, 37.0f * 0.1f},
        {"VX_calcPixelFastHDRentropy", 0.0f, 0.0f}, // floor(-1) kept at 0
    };
    PreviewModeScope preview(true);
    for (const auto& c : cases) {
        series->m_strKernelName = c.kernel;
        series->m_fParameters[4][0] = c.smoothing;
        MergeRecorder recorder;
        ASSERT_TRUE(series->HDR(true, true));
        // One blur job per exposure. The recorder made in this round emptied the list, so entry 0
        // belongs to the current case.
        ASSERT_EQ(s_blurs.size(), 2u) << c.kernel;
        EXPECT_FLOAT_EQ(s_blurs[0].first, c.radius) << c.kernel;
        const int mode = VX_UI_GetBlurMode();
        // Modes 0 to 3 stand for 1 to 4 passes and other modes for 0. The radius then caps the
        // number and 1 is the minimum: mode 3 with a radius of 3.7 gives 3.7, and a radius of 0
        // gives 1.
        const float passes = mode >= 0 && mode <= 3 ? float(mode + 1) : 0.0f;
        EXPECT_FLOAT_EQ(s_blurs[0].second, std::max(1.0f, std::min(passes, c.radius))) << c.kernel;
    }
    VX_UI_SetPainterPanoramaMode(0);
    EXPECT_EQ(VX_UI_GetPanoramaMode(), 0) << "the merge puts the panorama mode back";
}

/*
 * Merges a series of three exposures with the engine's drivers and checks the result against a
 * radiance map, stored checksums and repeated runs under other settings. A Bracket holds the
 * exposures, weight maps and result picture that its data record refers to, so a call to
 * VX_UI_mergeSeries is read back from b.result and b.weights. Helpers reduce pictures to
 * clipped-pixel counts and a rank correlation. The thread count, kernel output flag, panorama
 * mode, message hook and job hooks are engine-wide state. The fixture puts back the first two, and
 * the tests that change the others reset them.
 */
#include "../../lookpictures.h"
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "alignmentthreads.h"
#include "merge/hdr_bracket.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace
{

using namespace hdrbracket;

// Scene luminance of the radiance map, rows from the top like the engine's buffers.
std::vector<float> loadRadianceLuminance(const std::string& rel, int& w, int& h)
{
    // If the map can't be loaded, the returned vector is empty and w and h keep their old values,
    // so callers must test for emptiness first.
    const std::string path = testDataPath(rel);
    Bitmap b(FreeImage_Load(FIF_EXR, path.c_str()));
    std::vector<float> lum;
    if (!b)
        return lum;
    w = int(FreeImage_GetWidth(b.get()));
    h = int(FreeImage_GetHeight(b.get()));
    // A pixel is either three or four floats wide. Alpha is stepped over and takes no part in the
    // luminance.
    const int channels = FreeImage_GetImageType(b.get()) == FIT_RGBAF ? 4 : 3;
    lum.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // FreeImage stores the bottom row first, so row y from the top is scanline h - 1 - y.
        const float* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b.get(), h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const float* c = line + size_t(x) * size_t(channels);
            // These are the Rec. 709 luminance weights. They add up to 1, so a grey pixel keeps
            // its value.
            lum[size_t(y) * size_t(w) + size_t(x)] = 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
        }
    }
    return lum;
}

// Writes the picture as 16-bit RGB and returns false if either the allocation or the save fails.
// Rows are flipped on the way, as FreeImage counts them from the bottom.
bool saveTiff16(const Picture& p, const std::string& path)
{
    Bitmap b(FreeImage_AllocateT(FIT_RGB16, p.w, p.h));
    if (!b)
        return false;
    for (int y = 0; y < p.h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b.get(), p.h - 1 - y));
        for (int x = 0; x < p.w; ++x) {
            const uint16_t* c = p.rgb.data() + (size_t(y) * size_t(p.w) + size_t(x)) * 3;
            line[x].red = c[0];
            line[x].green = c[1];
            line[x].blue = c[2];
        }
    }
    return FreeImage_Save(FIF_TIFF, b.get(), path.c_str()) != 0;
}

// Pixels with a channel at the 8-bit top, and pixels black in every channel.
std::pair<int, int> clipped(const std::vector<uint16_t>& rgb)
{
    int highlights = 0, shadows = 0;
    for (size_t i = 0; i < rgb.size(); i += 3) {
        // The brightest channel decides both cases: one channel at the top makes a highlight,
        // while a shadow needs all three to be dark. {65535, 0, 0} is therefore a highlight and
        // not a shadow. The limits are the high byte: 65280 is 255 * 256, and below 256 that byte
        // is 0.
        const uint16_t hi = std::max({rgb[i], rgb[i + 1], rgb[i + 2]});
        highlights += hi >= 65280;
        shadows += hi < 256;
    }
    return {highlights, shadows};
}

// Returns zero-based ranks, where equal values share the mean of the places they occupy. For {5,
// 3, 5} the result is {1.5, 0, 1.5}. Without sharing, the ranks of tied pixels would depend on how
// the sort happened to order them.
std::vector<double> ranks(const std::vector<double>& v)
{
    std::vector<size_t> order(v.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return v[a] < v[b]; });
    std::vector<double> r(v.size());
    for (size_t i = 0; i < order.size();) {
        size_t j = i;
        // Extends j to the last element of the run of equal values that starts at i. The run is
        // ranked as a whole and then skipped.
        while (j + 1 < order.size() && v[order[j + 1]] == v[order[i]])
            ++j;
        for (size_t k = i; k <= j; ++k)
            r[order[k]] = 0.5 * double(i + j);
        i = j + 1;
    }
    return r;
}

// Correlates the ranks instead of the values, so any strictly rising tone curve leaves the result
// unchanged. Both lists need the same length and at least two different values, or the divisor is
// 0.
double spearman(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::vector<double> ra = ranks(a), rb = ranks(b);
    const double n = double(ra.size());
    // Ranks run from 0 to n - 1 and sharing ties keeps their sum, so this mean holds for both
    // lists.
    const double mean = (n - 1) / 2;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < ra.size(); ++i) {
        sab += (ra[i] - mean) * (rb[i] - mean);
        saa += (ra[i] - mean) * (ra[i] - mean);
        sbb += (rb[i] - mean) * (rb[i] - mean);
    }
    return sab / std::sqrt(saa * sbb);
}

class HDRRoad : public ::testing::Test
{
protected:
    // Member initialisers run before SetUp, so these hold the settings from before the test
    // changed them.
    int output = VX_UI_GetShowExecuteKernelOutput();
    int threads = VX_UI_GetIdealThreadCount();
    void SetUp() override { VX_UI_SetShowExecuteKernelOutput(0); }
    // GoogleTest also calls this after a failed ASSERT in the test body, so the settings are
    // restored then too.
    void TearDown() override
    {
        VX_UI_SetShowExecuteKernelOutput(output);
        VX_UI_SetIdealThreadCount(threads);
    }
};

TEST_F(HDRRoad, BracketKeepsShadowsAndHighlights)
{
    int ew = 0, eh = 0;
    const std::vector<float> radiance = loadRadianceLuminance("hdr/venice.exr", ew, eh);
    ASSERT_FALSE(radiance.empty());
    for (const char* kernel : {"VX_calcPixelHDRaverage", "VX_calcPixelFastHDRrgbabsdist"}) {
        SCOPED_TRACE(kernel);
        Bracket b;
        ASSERT_TRUE(b.load());
        // The comparison below uses one index for both the radiance map and the result, so their
        // sizes must match.
        ASSERT_EQ(b.result.w, ew);
        ASSERT_EQ(b.result.h, eh);
        float dynamic = 0.0f;
        ASSERT_EQ(VX_UI_mergeSeries(&b.data, kernel, b.data.avgluminance[1], 0, &dynamic), 0);
        EXPECT_GT(dynamic, 1.0f);

        const auto middle = clipped(b.pics[1].rgb);
        const auto merged = clipped(b.result.rgb);
        // The merge has to show strictly fewer clipped pixels than the middle exposure, which is
        // impossible if that exposure has none.
        ASSERT_GT(middle.first, 0) << "the middle exposure must clip highlights for this test to mean anything";
        ASSERT_GT(middle.second, 0);
        EXPECT_LT(merged.first, middle.first) << "highlights";
        EXPECT_LT(merged.second, middle.second) << "shadows";

        std::vector<double> scene, fused;
        // Takes one pixel from each 8 x 8 block, at the same place in both pictures. Only the
        // brightness order is compared, since the merged values are not on the scale of the
        // radiance map.
        for (int y = 2; y < eh; y += 8)
            for (int x = 2; x < ew; x += 8) {
                const size_t i = size_t(y) * size_t(ew) + size_t(x);
                const uint16_t* c = b.result.rgb.data() + 3 * i;
                scene.push_back(radiance[i]);
                fused.push_back(0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]);
            }
        EXPECT_GT(spearman(scene, fused), 0.9);

        const CLookPictures pictures;
        // Skips the 12 characters of "VX_calcPixel", so the first file is named
        // venice_merged_HDRaverage.tif.
        const std::string out = pictures.path("venice_merged_" + std::string(kernel + 12) + ".tif");
        ASSERT_TRUE(saveTiff16(b.result, out));
        Bitmap back(FreeImage_Load(FIF_TIFF, out.c_str()));
        ASSERT_TRUE(back);
        EXPECT_EQ(FreeImage_GetImageType(back.get()), FIT_RGB16);
        // The highest scanline is the top row. Comparing the green sample of its sixth pixel with
        // index 16 of the result checks the row flip and the channel order together.
        const auto* top = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(back.get(), eh - 1));
        EXPECT_EQ(top[5].green, b.result.rgb[5 * 3 + 1]);
    }
}

TEST_F(HDRRoad, SameResultForEveryThreadCount)
{
    std::vector<uint16_t> first;
    for (int t : {1, 3, 8}) {
        VX_UI_SetIdealThreadCount(t);
        // Each run starts from a freshly loaded bracket, so nothing written by the run before can
        // influence it.
        Bracket b;
        ASSERT_TRUE(b.load());
        ASSERT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelFastHDRmaxentropy", 1.0f, 0, nullptr), 0);
        // The single-threaded run comes first and becomes the reference. The runs with 3 and 8
        // threads must match it bit for bit.
        if (first.empty())
            first = b.result.rgb;
        else
            EXPECT_TRUE(first == b.result.rgb) << t << " threads";
    }
}

TEST_F(HDRRoad, PanoramaBlurWrapsAroundTheSeam)
{
    // Exposures that differ at the left and right edges: only a wrapping blur
    // carries the right edge's weights into the left edge.
    std::vector<uint16_t> merged[2];
    for (int panorama : {0, 1}) {
        // The mode is global and stays set between merges, so it is switched back to 0 after the
        // loop.
        VX_UI_SetPanoramaMode(panorama);
        Bracket b;
        ASSERT_TRUE(b.load());
        ASSERT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelFastHDRrgbabsdist", 1.0f, 0, nullptr), 0);
        merged[panorama] = b.result.rgb;
    }
    VX_UI_SetPanoramaMode(0);
    const int w = 512, h = 256;
    int leftDiffers = 0, middleDiffers = 0;
    for (int y = 0; y < h; ++y) {
        // Picks the green sample of the first column and of the column at w / 2. The fixed 512 x
        // 256 must match the size of the loaded bracket, because it indexes the merged buffers
        // directly.
        const size_t left = (size_t(y) * w) * 3 + 1, middle = (size_t(y) * w + w / 2) * 3 + 1;
        leftDiffers += merged[0][left] != merged[1][left];
        middleDiffers += merged[0][middle] != merged[1][middle];
    }
    // More than 64 of the 256 rows must change at the left edge. The middle column is far from the
    // seam and has to change in fewer rows.
    EXPECT_GT(leftDiffers, h / 4);
    EXPECT_LT(middleDiffers, leftDiffers);
}

// Every merge driver on the started engine gives the picture it gave when the
// checksums were stored; a restructuring of the engine must not change them.
TEST_F(HDRRoad, EveryDriverGivesItsStoredPicture)
{
    const struct {
        const char* kernel;
        uint64_t picture;
    } kStored[] = {
        {"VX_calcPixelHDRaverage", 0x3d1486365002a9a6ull},
        {"VX_calcPixelFastHDRentropy", 0x645c228dade3058full},
        {"VX_calcPixelFastHDRmaxentropy", 0x1fe6c934e9afee4bull},
        {"VX_calcPixelFastHDRabsdist", 0x14104951699e9844ull},
        {"VX_calcPixelFastHDRrgbabsdist", 0x17d98e0c73f0978cull},
        {"VX_calcPixelFastHDRdistance", 0x6f1b306fd615c838ull},
        {"VX_calcPixelFastHDRrgrbgb", 0x3beda8887d81f195ull},
        {"VX_calcPixelHDRlinBlurHorVer", 0x8203b816a1e32060ull},
    };
    for (const auto& s : kStored) {
        Bracket b;
        ASSERT_TRUE(b.load());
        float dynamic = 0.0f;
        const int rc = VX_UI_mergeSeries(&b.data, s.kernel, b.data.avgluminance[1], 0, &dynamic);
        // Checksums run over bytes, hence the factor 2 for 16-bit samples. The weight maps are
        // folded in by XOR, so a change in a map shows up even when the merged picture stays the
        // same.
        uint64_t sum = testpics::checksum(b.result.rgb.data(), b.result.rgb.size() * 2);
        for (const auto& w : b.weights)
            sum ^= testpics::checksum(w.data(), w.size() * 2);
        // Printed before the comparison, so the output shows the computed sum for a failing driver
        // as well.
        std::printf("%s rc %d dynamic %.6f checksum 0x%016llx\n", s.kernel, rc, double(dynamic),
                    (unsigned long long)sum);
        EXPECT_EQ(sum, s.picture) << s.kernel;
    }
}

// The hook is a plain function without a context argument, so the reports are collected in a
// variable outside the test.
std::vector<std::pair<int, float>> s_reports;
void recordReport(int category, float fraction) { s_reports.emplace_back(category, fraction); }

TEST_F(HDRRoad, ReportsProgressStepByStep)
{
    Bracket b;
    ASSERT_TRUE(b.load());
    // The list outlives a single run of the test, so old reports would otherwise be counted when
    // it is repeated.
    s_reports.clear();
    const VX_MessageHook previous = VX_GetMessageHook();
    VX_SetMessageHook(recordReport);
    ASSERT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelHDRaverage", 1.0f, 0, nullptr), 0);
    // The earlier hook goes back in before the checks, so later merges no longer reach the
    // recorder.
    VX_SetMessageHook(previous);
    std::vector<float> fractions;
    for (const auto& [category, fraction] : s_reports) {
        EXPECT_EQ(category, 3);
        fractions.push_back(fraction);
    }
    // The first three values are 0.01 + 0.5 * k / 3 for k = 1, 2, 3, one step for each exposure,
    // ending at 0.51. Order and repeats count: 0.51 and 0.7 must each arrive twice.
    const std::vector<float> expected = {0.01f + 0.5f / 3, 0.01f + 1.0f / 3, 0.51f, 0.51f, 0.55f, 0.7f, 0.7f, 0.775f};
    ASSERT_EQ(fractions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(fractions[i], expected[i], 1e-5f) << "report " << i;
}

TEST_F(HDRRoad, OneExposureAndBadRecords)
{
    Bracket b;
    ASSERT_TRUE(b.load());
    // Clears the second and third exposure together with their weight maps, which leaves a series
    // of one.
    b.data.image[1] = b.data.image[2] = nullptr;
    b.data.weightmap[1] = b.data.weightmap[2] = nullptr;
    // A single exposure is weighted by the average operator, whatever is asked for.
    ASSERT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelFastHDRrgbabsdist", 1.0f, 0, nullptr), 0);
    // Equal minimum and maximum mean that the weight map is uniform.
    const auto [lo, hi] = std::minmax_element(b.weights[0].begin(), b.weights[0].end());
    EXPECT_EQ(*lo, *hi);
    EXPECT_GT(*lo, 1);
    // Without smoothing the map shows the weight row: 0.75 x global weight + 0.25.
    b.data.p[4][0] = 0.0f;
    // A global weight of 0 gives 0.25 * 65535 = 16383.75, stored as 16384, and a weight of 1 gives
    // the full 65535.
    for (const auto& [global, stored] : {std::pair{0.0f, 16384}, std::pair{1.0f, 65535}}) {
        b.data.globalweight[0] = global;
        ASSERT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelHDRaverage", 1.0f, 0, nullptr), 0);
        EXPECT_EQ(b.weights[0].front(), stored);
        EXPECT_EQ(b.weights[0].back(), stored);
    }

    VX_HDR_DATA empty{};
    EXPECT_EQ(VX_UI_mergeSeries(nullptr, "VX_calcPixelHDRaverage", 1.0f, 0, nullptr), VX_ZEROPOINTER);
    EXPECT_EQ(VX_UI_mergeSeries(&empty, "VX_calcPixelHDRaverage", 1.0f, 0, nullptr), VX_ZEROPOINTER);
    // The record still has its image and buffers here, so the call gets past the null checks and
    // reports the missing height.
    b.data.height = 0;
    EXPECT_EQ(VX_UI_mergeSeries(&b.data, "VX_calcPixelHDRaverage", 1.0f, 0, nullptr), VX_NORESOLUTION);
}

TEST_F(HDRRoad, RegisteringKeepsOtherJobFunctions)
{
    const SAlignmentJobHooks saved = VX_GetAlignmentJobHooks();
    SAlignmentJobHooks other = saved;
    // A marker function that returns 3 makes it possible to tell later whether registration left
    // this entry alone.
    other.projectSaveMode = [] { return 3; };
    // Clearing this entry first shows that registration fills it, instead of finding it set from
    // before.
    other.calcHDRfusion = nullptr;
    VX_SetAlignmentJobHooks(other);
    VX_HDR_RegisterMergeJobs();
    const SAlignmentJobHooks& now = VX_GetAlignmentJobHooks();
    EXPECT_EQ(now.calcHDRfusion, &VX_UI_calcHDRfusion);
    EXPECT_EQ(now.normalizeWeightmaps, &VX_UI_normalizeWeightmaps);
    ASSERT_NE(now.calcPixelHDRlinBlurHorVer, nullptr);
    ASSERT_NE(now.projectSaveMode, nullptr);
    EXPECT_EQ(now.projectSaveMode(), 3);

    // The blur job runs the weight-map blur on the job's map.
    std::vector<uint16_t> map(8 * 4, 0);
    // The map has one value per pixel, so this puts a single peak at the fourth pixel of the first
    // row.
    map[3] = 65535;
    VX_Params p{};
    p.p[0][0] = 2;
    p.p[1][0] = 1;
    CAlignmentScheduler scheduler(3);
    CAlignmentThread* job = scheduler.Enqueue(AT_BlurWeightmap);
    job->m_iWidth = 8;
    job->m_iHeight = 4;
    // The blur reads and writes the same buffer. The job only holds pointers to the map and to p,
    // so both must live until Process has returned.
    job->m_pSource = job->m_pTarget = map.data();
    job->m_pParams = &p;
    scheduler.Process();
    EXPECT_EQ(job->m_iResult, 0);
    // Blurring spreads the peak: its left neighbour rises above 0 and the peak itself drops below
    // full weight.
    EXPECT_GT(map[2], 0);
    EXPECT_LT(map[3], 65535);
    // The reference now is not read after this point, so the saved hooks can go back in.
    VX_SetAlignmentJobHooks(saved);
}

} // namespace

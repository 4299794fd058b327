// Alignment, de-ghosting, weight presets, exposure optimisation and
// congruence of a series, on real brackets and on small built series.
#include "exposure_support.h"
#include "exposureseries.h"
#include "model_fixture.h"
#include "options.h"
#include "paintedmaps.h"
#include "registration_fit.h"

#include "VX_align.h"
#include "VX_settings.h"
#include "VX_system.h"

#include "../lookpictures.h"
#include "alignmentthreads.h"
#include "analysis/VX_statistics.h"

#include <FreeImage.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace
{

// Appends the exposures of a test bracket to a series and picks the master.
void loadBracket(CExposureSeries& series, const std::string& scene, int count)
{
    // ASSERT_* leaves the function it stands in, so it needs a void function and ends only the
    // loading here, not the calling test. The files are numbered from 0 and join the series in
    // that order, so tests can address exposure i as m_vecExposures[i].
    for (int i = 0; i < count; ++i) {
        const std::string rel = "brackets/" + scene + "/exp_" + std::to_string(i) + ".jpg";
        FIBITMAP* bitmap = loadBitmap(rel);
        ASSERT_NE(bitmap, nullptr) << rel;
        auto* x = new CExposure;
        ASSERT_TRUE(x->Load(QString::fromStdString(testDataPath(rel)), bitmap));
        ASSERT_TRUE(x->Prepare(bitmap, -1.0f));
        series.AddExposure(x);
    }
    // The master is picked once all exposures are in. For the brackets used here the tests expect
    // the middle one: index 1 of 3 and index 2 of 5.
    series.UpdateMaster();
}

// Writes an interleaved 16-bit RGB buffer, top row first and without row padding, as a TIFF.
// Returns false when the bitmap cannot be allocated or the file cannot be written.
bool saveTiff(const std::string& path, const unsigned short* rgb, int w, int h)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!b)
        return false;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const unsigned short* c = rgb + (size_t(y) * size_t(w) + size_t(x)) * 3;
            line[x] = {c[0], c[1], c[2]};
        }
    }
    const bool saved = FreeImage_Save(FIF_TIFF, b, path.c_str(), TIFF_DEFAULT) != 0;
    // The bitmap is released whether or not saving worked, so the result is held in a variable
    // until then.
    FreeImage_Unload(b);
    return saved;
}

// Weighted sum of the three channels, scaled so that 65535 becomes 1. The weights add up to 1, so
// a grey keeps its value: 26214 in all channels gives 0.4, and full green alone gives 0.7152. No
// tone curve is undone first.
std::vector<float> luminance(const unsigned short* rgb, int w, int h)
{
    std::vector<float> l(size_t(w) * size_t(h));
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = (0.2126f * rgb[i * 3] + 0.7152f * rgb[i * 3 + 1] + 0.0722f * rgb[i * 3 + 2]) / 65535.0f;
    return l;
}

// Shift (dx, dy) of b against a, within +-r pixels, at which their median bitmaps agree best.
std::pair<int, int> residualShift(const unsigned short* a, const unsigned short* b, int w, int h, int r)
{
    // Cuts a picture at its own median, so two exposures of different brightness still give
    // similar bitmaps as long as their tones keep the same order. The median is sought in a copy
    // because nth_element reorders what it works on. Pixels equal to the median become 0, so a
    // flat picture gives an all-zero map.
    auto bitmap = [&](const unsigned short* p) {
        std::vector<float> l = luminance(p, w, h), sorted = l;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const float median = sorted[sorted.size() / 2];
        std::vector<uint8_t> m(l.size());
        for (size_t i = 0; i < l.size(); ++i)
            m[i] = l[i] > median;
        return m;
    };
    const auto ma = bitmap(a), mb = bitmap(b);
    std::pair<int, int> best{0, 0};
    long bestAgree = -1;
    // Keeps the shifted reads inside b and gives all shifts the same number of compared pixels, so
    // their raw counts can be compared. With r = 10 the margin is 50, and the reads in b run from
    // 40 to w - 41. A picture no larger than 100 pixels on a side leaves nothing to compare, and
    // the result is then the first shift tried, (-10, -10).
    const int margin = r + 40;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            long agree = 0;
            // Pixel (x, y) of a is held against (x + dx, y + dy) of b, so a positive dx means that
            // the content lies further right in b.
            for (int y = margin; y < h - margin; ++y)
                for (int x = margin; x < w - margin; ++x)
                    agree += ma[size_t(y) * size_t(w) + size_t(x)] == mb[size_t(y + dy) * size_t(w) + size_t(x + dx)];
            // On a tie the shift tried first stays. Starting from -1 lets the first shift be taken
            // even when nothing agrees.
            if (agree > bestAgree) {
                bestAgree = agree;
                best = {dx, dy};
            }
        }
    return best;
}

// Sets the load options for a test's lifetime.
class PrepareScope
{
public:
    // Creating the scope changes no option, it only copies them. The operators below hand out the
    // live static options, not this copy, so whatever a test sets through them is undone by the
    // destructor.
    PrepareScope() : m_saved(CExposure::sm_PrepareOptions) {}
    ~PrepareScope() { CExposure::sm_PrepareOptions = m_saved; }
    SExposurePrepareOptions& operator*() { return CExposure::sm_PrepareOptions; }
    SExposurePrepareOptions* operator->() { return &CExposure::sm_PrepareOptions; }

private:
    SExposurePrepareOptions m_saved;
};

// Each test gets a new fixture, and with it an empty series and a new copy of the load options.
// Members go in reverse order, so the options are put back before the series is destroyed.
class SeriesPrepare : public ::testing::Test
{
protected:
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>();
    PrepareScope options;

    // Adds an exposure whose preview is as large as the picture itself. Both vectors have to hold
    // w * h * 3 values, since their own length decides how much is copied. The returned pointer is
    // for setting up and checking; the tests do not delete it.
    CExposure* add(int w, int h, const std::vector<uint16_t>& full, const std::vector<uint16_t>& preview)
    {
        CExposure* x = makeExposure(w, h, w, h);
        std::memcpy(x->m_pBuffer, full.data(), full.size() * 2);
        std::memcpy(x->m_pBufferPrev, preview.data(), preview.size() * 2);
        // The painted-weight maps hold one short per pixel, hence two bytes each, and start
        // without any weight.
        std::memset(x->m_pManualWeightmap, 0, size_t(w) * size_t(h) * 2);
        std::memset(x->m_pManualWeightmapPrev, 0, size_t(w) * size_t(h) * 2);
        series->AddExposure(x);
        return x;
    }
    CExposure* add(int w, int h, const std::vector<uint16_t>& picture) { return add(w, h, picture, picture); }
};

// Pictures the tests write for a look (lookpictures.h), in one folder for the whole test program.
std::string tempPath(const char* name)
{
    static const CLookPictures s_pictures("zarn_series_model");
    return s_pictures.path(name);
}

} // namespace

// ---------------------------------------------------------------- real brackets

TEST_F(SeriesPrepare, RealBracketMergesAtPreviewAndFullSize)
{
    loadBracket(*series, "venice-aligned", 3);
    series->m_strKernelName = "VX_calcPixelFastHDRentropy";
    series->m_fParameters[0][0] = 0.5f;
    series->m_fParameters[1][0] = 0.5f;
    series->m_fParameters[4][0] = 0.1f;
    const int w = series->m_iWidth, h = series->m_iHeight;
    {
        // The braces end this scope before the one for the full-size merge is made, so the two
        // modes do not nest.
        PreviewModeScope preview(true);
        ASSERT_TRUE(series->HDR(true, false));
        ASSERT_NE(series->m_pBufferPrev, nullptr);
        EXPECT_TRUE(saveTiff(tempPath("venice_preview.tif"), series->m_pBufferPrev, series->m_iWidthPrev,
                             series->m_iHeightPrev));
    }
    PreviewModeScope full(false);
    ASSERT_TRUE(series->HDR(true, true));
    ASSERT_NE(series->m_pBuffer, nullptr);
    EXPECT_TRUE(saveTiff(tempPath("venice_full.tif"), series->m_pBuffer, w, h));

    // The merge keeps what the darkest exposure shows in the lights and the brightest in the shadows.
    auto share = [&](const unsigned short* p, bool dark) {
        // The captured w and h are the full size, so only full-size buffers may be passed in. For
        // a grey pixel the limits lie between 1310 and 1311 at the dark end and between 64224 and
        // 64225 at the light end.
        const auto l = luminance(p, w, h);
        return double(std::count_if(l.begin(), l.end(), [&](float v) { return dark ? v < 0.02f : v > 0.98f; })) /
               double(l.size());
    };
    // Relies on the files of the bracket running from dark to bright.
    const unsigned short* darkest = series->m_vecExposures.front()->m_pBuffer;
    const unsigned short* brightest = series->m_vecExposures.back()->m_pBuffer;
    EXPECT_LT(share(series->m_pBuffer, true), share(darkest, true));
    EXPECT_LT(share(series->m_pBuffer, false), share(brightest, false));
    // With hardly any clipped pixel in the brightest exposure, the comparison above could pass and
    // still prove little.
    EXPECT_GT(share(brightest, false), 0.01) << "the bracket has clipped lights to recover";
    EXPECT_NE(series->m_fHDRContrast, 1.0f);
}

TEST_F(SeriesPrepare, ShiftedStudioComesIntoRegister)
{
    loadBracket(*series, "studio-shifted", 3);
    const int w = series->m_iWidth, h = series->m_iHeight;
    // The pointer is read again after the alignment, so it counts on the master's buffer staying
    // in place.
    const unsigned short* master = series->m_pMaster->m_pBuffer;
    ASSERT_EQ(series->m_pMaster, series->m_vecExposures[1]);
    // The bracket's record: exposure i is shifted by (6 i, -3 i) pixels and turned by 0.4 i degrees.
    for (int i : {0, 2}) {
        // The master is exposure 1 and carries a shift itself, so what is measured is the
        // difference: (-6, 3) for exposure 0 and (6, -3) for exposure 2. The search range of 10
        // leaves room around both.
        const auto before = residualShift(master, series->m_vecExposures[size_t(i)]->m_pBuffer, w, h, 10);
        EXPECT_NEAR(before.first, 6 * (i - 1), 1) << "exposure " << i;
        EXPECT_NEAR(before.second, -3 * (i - 1), 1) << "exposure " << i;
    }

    // The misregistration fitted on the pictures themselves, shift and turn, finds the record's motion.
    auto misregistration = [&](int i) {
        auto log = [&](const unsigned short* p) {
            return registration::logLuminance(p, w, h, 16, [](float v) { return v; });
        };
        return registration::fit(log(master), log(series->m_vecExposures[size_t(i)]->m_pBuffer));
    };
    for (int i : {0, 2}) {
        // The fit works below whole pixels, so its tolerance is half of the one used for the
        // median bitmaps. Its turn has the opposite sign to the record's: exposure 0 is expected
        // at +0.4 degrees against the master, exposure 2 at -0.4.
        const registration::Residual r = misregistration(i);
        EXPECT_NEAR(r.tx, 6 * (i - 1), 0.5) << "exposure " << i;
        EXPECT_NEAR(r.ty, -3 * (i - 1), 0.5) << "exposure " << i;
        EXPECT_NEAR(r.degrees(), -0.4 * (i - 1), 0.1) << "exposure " << i;
    }

    // Best quality, multi-pass, the nearest-pixel warps of the default load options.
    options->m_iAlignQuality = 4;
    // The ninth argument asks for the cut to the common area. It is off here, so w and h taken
    // before the call still describe the buffers.
    series->Align(2, true, true, true, false, false, 0.5f, 0.5f, false, 0, true, nullptr, true);
    for (int i : {0, 2}) {
        const auto after = residualShift(master, series->m_vecExposures[size_t(i)]->m_pBuffer, w, h, 10);
        EXPECT_LE(std::abs(after.first), 1) << "exposure " << i;
        EXPECT_LE(std::abs(after.second), 1) << "exposure " << i;
        // The aligned picture itself lies within half a pixel of the master at its centre; what
        // turn is left moves no corner of this small picture by much more than a pixel.
        const registration::Residual r = misregistration(i);
        // Shift, turn and corner are limited separately because they add up away from the centre:
        // a turn of 0.2 degrees moves a point about 286 pixels from the centre by one pixel, on
        // top of any shift.
        EXPECT_LE(r.px(), 0.5) << "exposure " << i << ": shift " << r.tx << "," << r.ty;
        EXPECT_LE(std::fabs(r.degrees()), 0.2) << "exposure " << i;
        EXPECT_LE(r.cornerPx(), 1.5) << "exposure " << i;
        EXPECT_TRUE(saveTiff(tempPath(("studio_aligned_" + std::to_string(i) + ".tif").c_str()),
                             series->m_vecExposures[size_t(i)]->m_pBuffer, w, h));
    }
}

TEST_F(SeriesPrepare, ParkGhostBlockLeavesNoGhost)
{
    // Rectangles of the moving block in each exposure (first and last pixel).
    const int blocks[5][4] = {
        {46, 128, 96, 169}, {138, 128, 188, 169}, {230, 128, 280, 169}, {322, 128, 372, 169}, {414, 128, 464, 169}};
    // Merges the bracket once and returns the largest ghost found. Each run loads a series of its
    // own, so weights painted in one cannot reach the other. The checks in here are EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    auto ghostError = [&](bool deGhost) {
        CExposureSeries s;
        loadBracket(s, "park-ghost", 5);
        EXPECT_EQ(s.m_pMaster, s.m_vecExposures[2]);
        s.m_strKernelName = "VX_calcPixelFastHDRentropy";
        options->m_bDeGhost = deGhost;
        if (deGhost) {
            // Has to come before the merge, which is to work with the weights painted here.
            s.CalcDeGhostWeights(0.5f);
            // De-ghosting paints the moving block out of the other exposures: their maps are marked.
            for (int k : {0, 1, 3, 4})
                EXPECT_TRUE(PaintedMaps::Holds(s.m_vecExposures[size_t(k)])) << k;
        }
        PreviewModeScope full(false);
        EXPECT_TRUE(s.HDR(true, true));
        const int w = s.m_iWidth, h = s.m_iHeight;
        EXPECT_TRUE(saveTiff(tempPath(deGhost ? "park_deghosted.tif" : "park_plain.tif"), s.m_pBuffer, w, h));
        // A ghost is the block showing through: inside each other exposure's block the result, scaled to the
        // reference exposure on a ring around the block, departs from the reference.
        const auto result = luminance(s.m_pBuffer, w, h), reference = luminance(s.m_vecExposures[2]->m_pBuffer, w, h);
        double worst = 0;
        // Exposure 2 is the reference, so its own block is left out. The block moves 92 pixels to
        // the right from one exposure to the next, which keeps the measured areas apart.
        for (int k : {0, 1, 3, 4}) {
            // Sums over the block (rb, mb) and over the ring (rr, mr), in the result and in the
            // reference respectively.
            double rb = 0, mb = 0, rr = 0, mr = 0;
            // There is no bounds check: the outermost pixel read is (476, 181), so the picture has
            // to be at least 477 x 182.
            for (int y = blocks[k][1] - 12; y <= blocks[k][3] + 12; ++y)
                for (int x = blocks[k][0] - 12; x <= blocks[k][2] + 12; ++x) {
                    const size_t i = size_t(y) * size_t(w) + size_t(x);
                    const bool inside =
                        x >= blocks[k][0] && x <= blocks[k][2] && y >= blocks[k][1] && y <= blocks[k][3];
                    // The ring covers the pixels 5 to 12 outside the block; the 4 next to it count
                    // for neither sum, which keeps a soft block edge out of both. For exposure 0
                    // the ring columns are 34 to 41 and 101 to 108.
                    const bool ring =
                        x < blocks[k][0] - 4 || x > blocks[k][2] + 4 || y < blocks[k][1] - 4 || y > blocks[k][3] + 4;
                    if (inside) {
                        rb += result[i];
                        mb += reference[i];
                    } else if (ring) {
                        rr += result[i];
                        mr += reference[i];
                    }
                }
            // The ring ratio takes out an overall difference in brightness between result and
            // reference. If the result is twice as bright everywhere, 2 * 0.5 - 1 gives 0; if the
            // block is only 1.6 times as bright, 1.6 * 0.5 - 1 gives an error of 0.2. The absolute
            // value counts blocks that are too light as well as too dark.
            const double ghost = std::fabs(rb / mb * mr / rr - 1.0);
            worst = std::max(worst, ghost);
        }
        return worst;
    };
    const double plain = ghostError(false), deGhosted = ghostError(true);
    std::printf("ghost error: plain %.4f, de-ghosted %.4f\n", plain, deGhosted);
    EXPECT_GT(plain, 0.1) << "without de-ghosting the block shows through";
    EXPECT_LT(deGhosted, plain * 0.5);
    // This fixed limit is the stricter one as soon as the plain merge's error exceeds 0.12; below
    // that, half the plain error decides.
    EXPECT_LT(deGhosted, 0.06);
}

// ---------------------------------------------------------------- weight presets

TEST_F(SeriesPrepare, WeightPresets)
{
    constexpr int w = 32, h = 24;
    // Half black, half white: average luminance exactly one half.
    std::vector<uint16_t> half(size_t(w) * h * 3, 0);
    // The vector holds 2304 values, so the fill starts at 1152, a whole pixel and the start of row
    // 12: the upper 12 rows stay black, the lower 12 become white.
    std::fill(half.begin() + long(half.size() / 2), half.end(), uint16_t(65535));
    CExposure* dark = add(w, h, solidPicture(w, h, 0, 0, 0));
    CExposure* mid = add(w, h, solidPicture(w, h, 26214, 26214, 26214)); // 0.4
    CExposure* master = add(w, h, half);
    CExposure* twin = add(w, h, half);
    CExposure* white = add(w, h, solidPicture(w, h, 65535, 65535, 65535));
    CExposure* synthetic = add(w, h, noisePicture(w, h, 5));
    synthetic->m_bSynthetic = true;
    // The master is set by hand because the expected weights of presets 3 and 4 depend on which
    // exposure it is.
    series->SetMaster(master);
    // Presets 0 and 5 have to leave the weights alone. The values for preset 2 fit 1 - sqrt(|L -
    // 0.4|) for an average luminance L: mid gives 1, dark 1 - sqrt(0.4), about 0.37, and white 1 -
    // sqrt(0.6), about 0.23. The twin shows the same picture as the master, yet preset 4 gives it
    // half the weight it has in preset 3.
    const struct {
        int preset;
        std::vector<std::pair<CExposure*, float>> weights;
    } cases[] = {
        {0, {{dark, 0.123f}, {master, 0.123f}}},
        {5, {{dark, 0.123f}, {white, 0.123f}}},
        {1, {{dark, 0.5f}, {synthetic, 0.5f}}},
        {2, {{mid, 1.0f}, {dark, 1.0f - std::sqrt(0.4f)}, {white, 1.0f - std::sqrt(0.6f)}}},
        {3, {{master, 1.0f}, {synthetic, 1.0f}, {twin, 1.0f}}},
        {4, {{master, 1.0f}, {synthetic, 1.0f}, {twin, 0.5f}}},
    };
    for (const auto& c : cases) {
        // Every weight starts from an odd value before each preset, so a weight nobody set stands
        // out and none is carried over from the preset before.
        for (CExposure* x : series->m_vecExposures)
            x->m_fGlobalWeight = 0.123f;
        series->CalcGlobalHDRWeights(c.preset);
        for (const auto& [x, weight] : c.weights)
            EXPECT_NEAR(x->m_fGlobalWeight, weight, 0.02f) << "preset " << c.preset;
    }
    // The loop ended with preset 4, so preset 3 has to be calculated again before its weight for
    // the white picture can be checked.
    series->CalcGlobalHDRWeights(3);
    EXPECT_LT(white->m_fGlobalWeight, 0.9f) << "a flat picture agrees with the master in half its pixels at most";
}

// ---------------------------------------------------------------- de-ghosting

TEST_F(SeriesPrepare, DeGhostingWithoutOtherExposuresChangesNoMap)
{
    constexpr int w = 48, h = 32;
    CExposure* master = add(w, h, noisePicture(w, h, 1));
    CExposure* synthetic = add(w, h, noisePicture(w, h, 2));
    synthetic->m_bSynthetic = true;
    // A marker in the map: it would be lost if the map were cleared or calculated anew. The
    // synthetic exposure does not count as another exposure to de-ghost against, so the marker has
    // to survive.
    synthetic->m_pManualWeightmap[5] = 77;
    series->SetMaster(master);
    series->CalcDeGhostWeights(1.0f);
    EXPECT_EQ(synthetic->m_pManualWeightmap[5], 77);
    EXPECT_TRUE(
        std::all_of(master->m_pManualWeightmap, master->m_pManualWeightmap + w * h, [](short v) { return v == 0; }));
}

// ---------------------------------------------------------------- exposure optimisation

TEST_F(SeriesPrepare, OptimisationBringsExposuresToTheMaster)
{
    constexpr int w = 64, h = 48;
    add(w, h, noisePicture(w, h, 1, 8000, 4000));
    CExposure* master = add(w, h, noisePicture(w, h, 2, 26000, 8000));
    add(w, h, noisePicture(w, h, 3, 50000, 8000));
    series->SetMaster(master);
    // Measured before the optimisation, since the loop below also holds the master to this value
    // and would otherwise compare it with itself.
    const float target = VX_UI_GetAverageLuminanceFull(master->m_pBufferPrev, w, h);
    series->OptimizeLatitudeExpose_ByExposureValue();
    for (CExposure* x : series->m_vecExposures) {
        // Preview and full picture are checked separately, as both buffers have to be re-exposed.
        EXPECT_NEAR(VX_UI_GetAverageLuminanceFull(x->m_pBufferPrev, w, h), target, 0.03f);
        EXPECT_NEAR(VX_UI_GetAverageLuminanceFull(x->m_pBuffer, w, h), target, 0.03f);
    }
    // This setting does not belong to the fixture, so it is put to 0 by hand after each
    // optimisation.
    VX_UI_SetShowExecuteKernelOutput(0);

    // One exposure alone is left as it is.
    series = std::make_unique<CExposureSeries>();
    const auto picture = noisePicture(w, h, 1, 8000, 4000);
    CExposure* alone = add(w, h, picture);
    series->SetMaster(alone);
    series->OptimizeLatitudeExpose_ByExposureValue();
    VX_UI_SetShowExecuteKernelOutput(0);
    // Compared byte for byte: even a re-exposure by a factor close to 1 that only rounds would be
    // noticed.
    EXPECT_EQ(std::memcmp(alone->m_pBuffer, picture.data(), picture.size() * 2), 0);
}

// An engine without the optimisation job (started without its job table)
// cannot optimise: the user is told, the exposures stay as they were.
TEST_F(SeriesPrepare, OptimisationThatCannotRunIsReported)
{
    constexpr int w = 64, h = 48;
    const auto dark = noisePicture(w, h, 1, 8000, 4000);
    add(w, h, dark);
    CExposure* master = add(w, h, noisePicture(w, h, 2, 26000, 8000));
    add(w, h, noisePicture(w, h, 3, 50000, 8000));
    series->SetMaster(master);
    const SAlignmentJobHooks saved = VX_GetAlignmentJobHooks();
    SAlignmentJobHooks hooks = saved;
    // An empty entry in the job table stands for an engine that lacks this job. The other entries
    // stay as they were.
    hooks.optimizeByExposureValue = nullptr;
    VX_SetAlignmentJobHooks(hooks);
    // Created before the optimisation, so that it is there to take the messages of the run.
    MessageRecorder messages;
    series->OptimizeLatitudeExpose_ByExposureValue();
    // No ASSERT stands between setting the hooks and this line, so a failed check cannot leave the
    // changed table to later tests.
    VX_SetAlignmentJobHooks(saved);
    VX_UI_SetShowExecuteKernelOutput(0);

    int errors = 0;
    // The check is tied to the German wording, which says that something could not be executed. A
    // change of that message has to be followed here.
    for (const MessageRecorder::SLine& line : messages.Lines())
        if (line.category == 0 && line.level == 2 &&
            line.text.contains(QStringLiteral("konnte nicht ausgeführt werden")))
            ++errors;
    // Three exposures and three messages: the master is measured and reported like the others.
    EXPECT_EQ(errors, 3) << "one for each measured exposure";
    EXPECT_EQ(std::memcmp(series->m_vecExposures[0]->m_pBuffer, dark.data(), dark.size() * 2), 0);
}

// ---------------------------------------------------------------- alignment driver

namespace
{

// A stand-in shift pass: reports a fixed result, a kept rectangle and the inputs it got.
struct SShiftCall {
    int index;
    void* work;
    float accuracy, radius;
};
std::mutex s_callMutex;
std::vector<SShiftCall> s_calls;
int s_code = 0;
// Pixels cut at the left, top, right and bottom, in this order.
int s_margin[4] = {0, 0, 0, 0};

// Has the signature of the engine's shift job, but ignores both pictures and moves nothing. Right
// and bottom go back as coordinates, not as amounts: with w = 700 and a right margin of 20 the
// kept rectangle ends at 680. The figures before and after are the same on each call, so only the
// return code tells the passes of different cases apart.
int fakeShift(int idx, void* work, unsigned short*, unsigned short*, int w, int h, float accuracy, float radius,
              float* before, float* after, int* l, int* t, int* r, int* b, void*)
{
    {
        std::lock_guard<std::mutex> guard(s_callMutex);
        s_calls.push_back({idx, work, accuracy, radius});
    }
    *before = 0.5f;
    *after = 0.6f;
    *l = s_margin[0];
    *t = s_margin[1];
    *r = w - s_margin[2];
    *b = h - s_margin[3];
    return s_code;
}

class ShiftStandIn
{
public:
    // The shared state is filled before the hook goes in, so no job can see the values of an
    // earlier test. The margin list needs four values, one for each entry of s_margin. The
    // recorded calls are cleared here and not in the destructor.
    ShiftStandIn(int code, std::initializer_list<int> margin) : m_saved(VX_GetAlignmentJobHooks())
    {
        s_calls.clear();
        s_code = code;
        std::copy(margin.begin(), margin.end(), s_margin);
        SAlignmentJobHooks hooks = m_saved;
        hooks.buildAlignmentScroll = fakeShift;
        VX_SetAlignmentJobHooks(hooks);
    }
    ~ShiftStandIn() { VX_SetAlignmentJobHooks(m_saved); }

private:
    SAlignmentJobHooks m_saved;
};

} // namespace

TEST_F(SeriesPrepare, MultiPassRepeatsWhileThePassesImprove)
{
    // Only code 0 together with multi-pass leads to further passes, up to the limit of five. Codes
    // -5 and -3 end the work after the first pass although multi-pass is on, and without
    // multi-pass there is one pass whatever the code.
    const struct {
        int code;
        bool multiPass;
        size_t callsPerExposure;
    } cases[] = {{0, false, 1}, {0, true, 5}, {-5, true, 1}, {-3, true, 1}, {-4, false, 1}};
    options->m_iAlignQuality = 1; // five iterations at most
    for (const auto& c : cases) {
        // A new series for each case, so no case starts from exposures an earlier one has aligned.
        series = std::make_unique<CExposureSeries>();
        constexpr int w = 64, h = 48;
        for (int i = 0; i < 3; ++i)
            add(w, h, noisePicture(w, h, uint32_t(i + 1)));
        series->UpdateMaster();
        ShiftStandIn standIn(c.code, {0, 0, 0, 0});
        // The seventh argument arrives at the job as radius, the eighth as accuracy. The two
        // values differ so that a mix-up would show; the eleventh argument switches multi-pass.
        series->Align(2, true, false, false, false, false, 0.35f, 0.7f, false, 1, c.multiPass, nullptr, true);
        // Two of the three exposures are aligned, so five passes make ten calls.
        EXPECT_EQ(s_calls.size(), 2 * c.callsPerExposure) << "code " << c.code << " multi-pass " << c.multiPass;
        std::set<int> indices;
        for (const SShiftCall& call : s_calls) {
            EXPECT_FLOAT_EQ(call.accuracy, 0.7f);
            EXPECT_FLOAT_EQ(call.radius, 0.35f);
            indices.insert(call.index);
        }
        EXPECT_EQ(indices, (std::set<int>{0, 2})) << "the master (index 1) is not aligned";
        // Keeps the comparison from reading past the end of the list when fewer calls were
        // recorded.
        if (s_calls.size() >= 2) {
            EXPECT_NE(s_calls[0].work, s_calls[1].work) << "jobs of one pass have work buffers of their own";
        }
    }
}

TEST_F(SeriesPrepare, CuttingKeepsWhatEveryJobKeptAndAtLeastFiveHundredPixels)
{
    // In the second case the passes keep columns 100 to 550 and rows 30 to 510. The missing 50
    // columns and 20 rows are shared between both sides, which gives 75 to 575 and 20 to 520. In
    // the third the picture itself is narrower than 500, so no growing can reach that size and
    // nothing is cut.
    const struct {
        int w, h;
        std::initializer_list<int> margin; // left, top, right, bottom cut by the passes
        int left, top, right, bottom;
    } cases[] = {
        {700, 600, {12, 8, 20, 4}, 12, 8, 680, 596},
        {700, 540, {100, 30, 150, 30}, 75, 20, 575, 520}, // 450 x 480 grown to 500 x 500
        {480, 520, {10, 0, 10, 0}, 0, 0, 480, 520},       // too narrow: the whole width after 1000 rounds
    };
    for (const auto& c : cases) {
        series = std::make_unique<CExposureSeries>();
        CExposure* first = add(c.w, c.h, noisePicture(c.w, c.h, 1));
        add(c.w, c.h, noisePicture(c.w, c.h, 2));
        // Only the second exposure is aligned, so the rectangle its job reports decides the cut
        // alone.
        series->SetMaster(first);
        ShiftStandIn standIn(0, c.margin);
        series->Align(2, true, false, false, false, false, 0.5f, 0.5f, true, 1, false, nullptr, true);
        // Only the size is compared; where the rectangle lies enters through the differences.
        EXPECT_EQ(series->m_iWidth, c.right - c.left) << c.w << " x " << c.h;
        EXPECT_EQ(series->m_iHeight, c.bottom - c.top) << c.w << " x " << c.h;
        // No pass ran on the master, yet it has to be cut like the rest, or the exposures would no
        // longer match in size.
        EXPECT_EQ(first->m_iWidth, series->m_iWidth);
    }
}

namespace
{
// Pages of [p, p + bytes) that are resident, counting only whole pages.
size_t residentPages(const void* p, size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    // The start is rounded up and the end down, as a page at the edge may be shared with other
    // data. With pages of 4096 bytes, 10000 bytes from address 5000 leave the range 8192 to 12288,
    // which is one page.
    const uintptr_t from = (reinterpret_cast<uintptr_t>(p) + page - 1) / page * page;
    const uintptr_t to = (reinterpret_cast<uintptr_t>(p) + bytes) / page * page;
    // A range that holds no whole page counts as 0.
    if (to <= from)
        return 0;
    std::vector<unsigned char> in((to - from) / page);
    // mincore needs an address on a page boundary and fills one byte per page, whose lowest bit
    // tells whether the page is resident. On failure the largest size_t is returned, so an error
    // cannot pass for the 0 the tests expect.
    if (mincore(reinterpret_cast<void*>(from), to - from, in.data()) != 0)
        return size_t(-1);
    return size_t(std::count_if(in.begin(), in.end(), [](unsigned char c) { return (c & 1) != 0; }));
}

// A hand-painted map on fresh pages of its own, as the program's large maps
// are: a page nobody wrote to is not resident. Handed back before the
// exposure goes.
class FreshMap
{
public:
    // Puts the new pages in the place of the exposure's own map, which is freed. If the mapping
    // fails, the exposure keeps its old map and the destructor has nothing to do.
    FreshMap(CExposure* e, size_t bytes) : m_e(e), m_bytes(bytes)
    {
        // Anonymous pages read as zero, so the map is empty without being cleared; clearing it
        // would write to the pages and make them resident.
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        m_p = p == MAP_FAILED ? nullptr : p;
        if (m_p) {
            std::free(e->m_pManualWeightmap);
            e->m_pManualWeightmap = static_cast<short*>(m_p);
        }
    }
    // The exposure must still exist here. Its pointer is cleared first, since mapped pages must go
    // back through munmap and must not be freed like an ordinary buffer.
    ~FreshMap()
    {
        if (m_p) {
            m_e->m_pManualWeightmap = nullptr;
            munmap(m_p, m_bytes);
        }
    }
    // A copy would unmap the same pages a second time.
    FreshMap(const FreshMap&) = delete;
    FreshMap& operator=(const FreshMap&) = delete;

private:
    CExposure* m_e;
    size_t m_bytes;
    void* m_p = nullptr;
};

// The preview rebuild after the alignment reads the full maps; left out here,
// so that residency shows what the alignment's own move writes.
class NoPreviewWeightZoom
{
public:
    NoPreviewWeightZoom() : m_saved(VX_GetAlignmentJobHooks())
    {
        SAlignmentJobHooks hooks = m_saved;
        // A lambda without captures fits the hook; it does nothing, so neither the full map nor
        // its preview is touched.
        hooks.zoomPreviewWeightmapInterpolateLowQuantize = [](unsigned short*, unsigned short*, float, float, float,
                                                              float, float, float, float, float, float) {};
        VX_SetAlignmentJobHooks(hooks);
    }
    ~NoPreviewWeightZoom() { VX_SetAlignmentJobHooks(m_saved); }

private:
    SAlignmentJobHooks m_saved;
};
} // namespace

// The alignment cuts the series to what every exposure covers. A painted-weight
// map that holds no stroke is zero and stays untouched: never moved, none of
// its pages made resident. A stroke moves with its picture as before.
TEST_F(SeriesPrepare, CuttingMovesStrokesAndLeavesUnpaintedMapsUntouched)
{
    constexpr int w = 700, h = 600;
    const size_t bytes = size_t(w) * h * 2;
    // The maps are not cleared here, so the count of 100 weighted pixels at the end also depends
    // on CreateBuffer handing out a zero map.
    const auto fresh = [&](uint32_t seed) {
        auto* x = new CExposure;
        x->m_iWidth = x->m_iWidthPrev = w;
        x->m_iHeight = x->m_iHeightPrev = h;
        EXPECT_TRUE(x->CreateBuffer());
        const auto picture = noisePicture(w, h, seed);
        std::memcpy(x->m_pBuffer, picture.data(), picture.size() * 2);
        std::memcpy(x->m_pBufferPrev, picture.data(), picture.size() * 2);
        series->AddExposure(x);
        return x;
    };
    CExposure* first = fresh(1);
    CExposure* painted = fresh(2);
    CExposure* unpainted = fresh(3);
    series->SetMaster(first);
    // These are locals of the test, so they go before the series in the fixture does, while the
    // exposures still exist. The painted exposure keeps its ordinary map.
    const FreshMap firstMap(first, bytes), unpaintedMap(unpainted, bytes);
    // The starting point: if pages were resident already, finding them so after the alignment
    // would say nothing about it.
    ASSERT_EQ(residentPages(unpainted->m_pManualWeightmap, bytes), 0u);
    ASSERT_EQ(residentPages(first->m_pManualWeightmap, bytes), 0u);
    // A stroke: a square of weight at (300..309, 200..209).
    for (int y = 200; y < 210; ++y)
        for (int x = 300; x < 310; ++x)
            painted->m_pManualWeightmap[size_t(y) * w + size_t(x)] = short(1000 + x - 300);
    // The stroke was written straight into the buffer, so the map has to be marked by hand to
    // count as painted.
    PaintedMaps::Mark(painted);

    ShiftStandIn standIn(0, {12, 8, 20, 4});
    const NoPreviewWeightZoom noZoom;
    series->Align(2, true, false, false, false, false, 0.5f, 0.5f, true, 1, false, nullptr, true);
    // 700 - 12 - 20 and 600 - 8 - 4. These are ASSERT because the loop below uses the new size to
    // step through the map.
    ASSERT_EQ(series->m_iWidth, 668);
    ASSERT_EQ(series->m_iHeight, 588);

    EXPECT_FALSE(PaintedMaps::Holds(unpainted));
    EXPECT_EQ(residentPages(unpainted->m_pManualWeightmap, bytes), 0u) << "an unpainted map was touched";
    EXPECT_EQ(residentPages(first->m_pManualWeightmap, bytes), 0u);

    const int cw = series->m_iWidth;
    size_t weighted = 0;
    for (int y = 0; y < series->m_iHeight; ++y)
        for (int x = 0; x < cw; ++x) {
            // After the cut the rows are 668 wide, and pixel (x, y) was (x + 12, y + 8) before.
            // Each weight carries its old column: the one found at x = 288 came from column 300
            // and must be 1000. The rows of the stroke are now 192 to 201.
            const short v = painted->m_pManualWeightmap[size_t(y) * size_t(cw) + size_t(x)];
            weighted += v != 0;
            if (v != 0) {
                EXPECT_EQ(x + 12 - 300 + 1000, v) << x << "," << y;
                EXPECT_TRUE(y + 8 >= 200 && y + 8 < 210) << x << "," << y;
            }
        }
    // The loop only checks the weights it finds; the count of 10 x 10 shows that none was lost or
    // doubled.
    EXPECT_EQ(weighted, 100u);
}

namespace
{
// The preview maps the weight-map scaling wrote, passed on to the engine's own scaling.
std::vector<unsigned short*> g_zoomedMaps;
// The hook is a plain function pointer and cannot carry the engine's own function along, so it is
// kept here. It has to be set before RecordingZoom is installed.
void (*g_zoomMap)(unsigned short*, unsigned short*, float, float, float, float, float, float, float, float,
                  float) = nullptr;
// Notes the target map, then lets the real scaling run, since the test also checks that the stroke
// arrives in the preview.
void RecordingZoom(unsigned short* map, unsigned short* preview, float dw, float dh, float stride, float sw, float sh,
                   float x0, float y0, float x1, float y1)
{
    g_zoomedMaps.push_back(preview);
    g_zoomMap(map, preview, dw, dh, stride, sw, sh, x0, y0, x1, y1);
}
} // namespace

// Rebuilding the previews scales every picture, and a painted-weight map only
// where it holds strokes: an unpainted map is zero, so is its preview, and
// scaling it would only read its pages in.
TEST_F(SeriesPrepare, PreviewZoomLeavesUnpaintedMapsUntouched)
{
    constexpr int w = 700, h = 600, pw = 350, ph = 300;
    const size_t bytes = size_t(w) * h * 2;
    // The preview picture is left as CreateBuffer made it, unlike in add(), so that what it holds
    // at the end shows whether it was scaled.
    const auto make = [&](uint32_t seed) {
        auto* x = new CExposure;
        x->m_iWidth = w;
        x->m_iHeight = h;
        x->m_iWidthPrev = pw;
        x->m_iHeightPrev = ph;
        EXPECT_TRUE(x->CreateBuffer());
        const auto picture = noisePicture(w, h, seed);
        std::memcpy(x->m_pBuffer, picture.data(), picture.size() * 2);
        series->AddExposure(x);
        return x;
    };
    CExposure* painted = make(1);
    CExposure* unpainted = make(2);
    const FreshMap unpaintedMap(unpainted, bytes);
    for (int y = 200; y < 240; ++y)
        for (int x = 300; x < 340; ++x)
            painted->m_pManualWeightmap[size_t(y) * w + size_t(x)] = 20000;
    PaintedMaps::Mark(painted);

    // The scheduler is used directly here, without Align, so the table is filled first; the
    // engine's scaling function is taken from it right after.
    CExposure::RegisterJobHooks();
    const SAlignmentJobHooks saved = VX_GetAlignmentJobHooks();
    SAlignmentJobHooks recording = saved;
    g_zoomMap = saved.zoomPreviewWeightmapInterpolateLowQuantize;
    // Fails before the changed table is installed, so nothing has to be put back in that case.
    ASSERT_NE(g_zoomMap, nullptr);
    recording.zoomPreviewWeightmapInterpolateLowQuantize = RecordingZoom;
    VX_SetAlignmentJobHooks(recording);
    g_zoomedMaps.clear();
    {
        CAlignmentScheduler scheduler(2);
        // One job per exposure, painted and unpainted alike: it is the job itself that has to
        // leave out the map without strokes.
        for (CExposure* e : {painted, unpainted})
            scheduler.Enqueue(AT_ZoomPreview)->m_pExposure = e;
        scheduler.Process();
        for (const CAlignmentThread* job : scheduler.m_Jobs)
            EXPECT_EQ(job->m_iResult, 0);
    }
    VX_SetAlignmentJobHooks(saved);

    // Comparing the whole list checks the number of calls too: one, and for the painted map's
    // preview.
    EXPECT_EQ(g_zoomedMaps,
              std::vector<unsigned short*>{reinterpret_cast<unsigned short*>(painted->m_pManualWeightmapPrev)});
    EXPECT_EQ(residentPages(unpainted->m_pManualWeightmap, bytes), 0u) << "the unpainted map was read";
    const auto nonZero = [](const short* map, size_t n) {
        return size_t(std::count_if(map, map + n, [](short v) { return v != 0; }));
    };
    EXPECT_GT(nonZero(painted->m_pManualWeightmapPrev, size_t(pw) * ph), 0u) << "the stroke reached the preview";
    EXPECT_EQ(nonZero(unpainted->m_pManualWeightmapPrev, size_t(pw) * ph), 0u);
    // Both pictures were scaled.
    for (const CExposure* e : {painted, unpainted})
        EXPECT_GT(std::count_if(e->m_pBufferPrev, e->m_pBufferPrev + size_t(pw) * ph * 3,
                                [](unsigned short v) { return v != 0; }),
                  0);
}

TEST_F(SeriesPrepare, MasterAloneIsReExposedAndRestored)
{
    constexpr int w = 64, h = 48;
    const auto picture = noisePicture(w, h, 9, 20000, 10000);
    CExposure* master = add(w, h, picture);
    series->SetMaster(master);
    // Clears the preview, three values of two bytes per pixel, so that any value in it later shows
    // that it was rebuilt.
    std::memset(master->m_pBufferPrev, 0, size_t(w) * h * 6);
    ShiftStandIn standIn(0, {0, 0, 0, 0});
    // With the master alone there is nothing to align against, so no shift pass may run even
    // though multi-pass is on. The cut is asked for as well, but the width has to stay.
    series->Align(2, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr, true);
    EXPECT_TRUE(s_calls.empty());
    // Takes the largest difference over all channel values. The limit of 300 is less than half a
    // percent of the full range.
    long diff = 0;
    for (size_t i = 0; i < picture.size(); ++i)
        diff = std::max(diff, std::labs(long(master->m_pBuffer[i]) - long(picture[i])));
    EXPECT_LE(diff, 300) << "re-exposed back up to rounding";
    EXPECT_GT(*std::max_element(master->m_pBufferPrev, master->m_pBufferPrev + w * h * 3), 0)
        << "the preview was rebuilt";
    EXPECT_EQ(series->m_iWidth, w);
}

// Loading a series with alignment asked for in the load options brings the
// shifted exposures into register without any further call.
TEST_F(SeriesPrepare, LoadingAlignsWhenTheLoadOptionsAsk)
{
    // Set before AddSeries, which is the only call that can act on them here.
    options->m_bAlignment = true;
    options->m_bAlignmentDisplacement = true;
    QVector<SExposure> list;
    for (int i = 0; i < 3; ++i) {
        SExposure r;
        r.strFilePath = testPicture(("brackets/studio-shifted/exp_" + std::to_string(i) + ".jpg").c_str());
        list.push_back(r);
    }
    series->AddSeries(list);
    // Guards the indexing below, which takes three exposures for granted.
    ASSERT_EQ(series->m_vecExposures.size(), 3u);
    ASSERT_EQ(series->m_pMaster, series->m_vecExposures[1]);
    const int w = series->m_iWidth, h = series->m_iHeight;
    // Unaligned, the exposures lie at (-6, 3) and (6, -3) against the master, so this limit cannot
    // be met by loading alone.
    for (int i : {0, 2}) {
        const auto after =
            residualShift(series->m_pMaster->m_pBuffer, series->m_vecExposures[size_t(i)]->m_pBuffer, w, h, 10);
        EXPECT_LE(std::abs(after.first), 1) << "exposure " << i;
        EXPECT_LE(std::abs(after.second), 1) << "exposure " << i;
    }
}

TEST_F(SeriesPrepare, DialogMapsTheSlidersAndRunsWhatItAsks)
{
    constexpr int w = 64, h = 48;
    for (int i = 0; i < 3; ++i)
        add(w, h, noisePicture(w, h, uint32_t(i + 1)));
    series->UpdateMaster();
    options->m_bAlignment = true;
    options->m_bAlignmentDisplacement = true;
    // Below the middle the expected values fit 0.2 + 0.6 * slider, so 0.25 gives 0.35; from 0.5 on
    // the slider value is used as it is. The two parts meet at 0.5.
    const struct {
        float slider, used;
    } cases[] = {{0.0f, 0.2f}, {0.25f, 0.35f}, {0.5f, 0.5f}, {0.9f, 0.9f}};
    for (const auto& c : cases) {
        options->m_fAlignmentRadius = c.slider;
        options->m_fAlignmentAccuracy = c.slider;
        ShiftStandIn standIn(-4, {0, 0, 0, 0});
        series->AlignAndOptimizeFromDialog(nullptr, true);
        // Ends the test before the first call is looked up in an empty list.
        ASSERT_FALSE(s_calls.empty());
        EXPECT_FLOAT_EQ(s_calls[0].radius, c.used);
        EXPECT_FLOAT_EQ(s_calls[0].accuracy, c.used);
    }
    options->m_bAlignment = false;
    ShiftStandIn standIn(0, {0, 0, 0, 0});
    series->AlignAndOptimizeFromDialog(nullptr, true);
    EXPECT_TRUE(s_calls.empty()) << "alignment off in the load options";
}

// ---------------------------------------------------------------- congruence of an outside picture

TEST_F(SeriesPrepare, CongruenceOfAnOutsidePicture)
{
    constexpr int w = 64, h = 48;
    // The series and the outside picture share the same content, so the cases below differ in name
    // and time only.
    const auto picture = noisePicture(w, h, 4);
    for (int i = 0; i < 3; ++i) {
        CExposure* x = add(w, h, picture);
        x->m_strFileName = QStringLiteral("shot%1.jpg").arg(i);
        x->m_iCaptureTime = 36000 + 300 * i; // 10:00, 10:05, 10:10
    }
    // This exposure never joins the series, so the test owns and frees it.
    std::unique_ptr<CExposure> outside(makeExposure(w, h, w, h));
    std::memcpy(outside->m_pBufferPrev, picture.data(), picture.size() * 2);
    // The series runs from 36000 to 36600 seconds. A picture 600 seconds after its end is expected
    // at about 0.707, one 13400 seconds after it at 0, and a time of -1 costs nothing. The last
    // case has the same time as the one inside the series; its extension differs in case alone,
    // and that brings it to 0.
    const struct {
        const char* name;
        int64_t time;
        float expected;
    } cases[] = {
        {"later.jpg", 37200, std::sqrt(0.5f)}, // 10:20: ten minutes after the last
        {"inside.jpg", 36100, 1.0f},
        {"unknown.jpg", -1, 1.0f},
        {"far.jpg", 50000, 0.0f},
        {"other.JPG", 36100, 0.0f},
    };
    for (const auto& c : cases) {
        outside->m_strFileName = c.name;
        outside->m_iCaptureTime = c.time;
        EXPECT_NEAR(series->CalcCongruence(outside.get()), c.expected, 1e-4f) << c.name;
    }
    // Two columns fewer are enough for exactly 0, whatever else would match.
    std::unique_ptr<CExposure> smaller(makeExposure(w - 2, h, w - 2, h));
    smaller->m_strFileName = "small.jpg";
    EXPECT_EQ(series->CalcCongruence(smaller.get()), 0.0f);
}

// ---------------------------------------------------------------- out of memory

// No memory for the result: the merge says so and the window is asked to
// answer; the series never ends the program itself.
TEST_F(SeriesPrepare, NoMemoryForTheResultIsReportedToTheWindow)
{
    // Kept so that the series gets its real size back before the fixture destroys it.
    const int width = series->m_iWidth, height = series->m_iHeight;
    // A picture size no memory holds: the result cannot be made.
    series->m_iWidth = 1000000;
    // At three 16-bit channels this asks for 6,000,000,000,000 bytes.
    series->m_iHeight = 1000000;
    int answers = 0;
    // The hook is static, so it holds for all series, and it refers to a local counter. It
    // therefore has to be cleared before this test ends.
    CExposureSeries::sm_WindowHooks.outOfMemory = [&answers] { ++answers; };
    {
        PreviewModeScope full(false);
        // EXPECT and not ASSERT, so that the hook and the size are put back even when this fails.
        EXPECT_FALSE(series->HDR(true, true));
    }
    CExposureSeries::sm_WindowHooks.outOfMemory = nullptr;
    series->m_iWidth = width;
    series->m_iHeight = height;
    EXPECT_EQ(series->LastMergeResult(), EMergeResult::OutOfMemory);
    EXPECT_EQ(answers, 1);
    // After the failure there must be no buffer left that could be taken for a result.
    EXPECT_EQ(series->m_pBuffer, nullptr);
}

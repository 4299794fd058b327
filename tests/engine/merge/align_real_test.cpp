// Alignment of a real hand-held bracket: exposure i is shifted by (6i, -3i)
// pixels and turned by 0.4i degrees against exposure 0, at another EV.
#include "VX_align.h"
#include "VX_calc.h"
#include "alignmentthreads.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

struct Loaded {
    int w = 0, h = 0;
    std::vector<uint16_t> rgb;
};

Loaded loadPicture(const std::string& path)
{
    Loaded out;
    FIBITMAP* dib = FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str());
    if (!dib)
        return out;
    out.w = int(FreeImage_GetWidth(dib));
    out.h = int(FreeImage_GetHeight(dib));
    out.rgb.resize(size_t(out.w) * out.h * 3);
    VX_own_FreeImage_frombitmap(out.w, out.h, dib, int(FreeImage_GetPitch(dib)), out.rgb.data());
    FreeImage_Unload(dib);
    return out;
}

// The picture turned by `degrees` around its centre (nearest pixel).
std::vector<uint16_t> turnedBy(const std::vector<uint16_t>& pic, int w, int h, float degrees)
{
    std::vector<uint16_t> out(pic.size());
    const float a = degrees * float(M_PI) / 180.0f, cx = w / 2.0f, cy = h / 2.0f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x - cx, dy = y - cy;
            const int sx = std::clamp(int(std::lround(cx + std::cos(a) * dx + std::sin(a) * dy)), 0, w - 1);
            const int sy = std::clamp(int(std::lround(cy - std::sin(a) * dx + std::cos(a) * dy)), 0, h - 1);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = pic[(size_t(sy) * w + sx) * 3 + c];
        }
    return out;
}

// Congruence of the bitmaps inside a border, where all exposures hold picture content.
float innerCongruence(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int h, int border)
{
    int64_t equal = 0, n = 0;
    for (int y = border; y < h - border; ++y)
        for (int x = border; x < w - border; ++x) {
            equal += a[size_t(y) * w + x] == b[size_t(y) * w + x];
            ++n;
        }
    return float(equal) / float(n);
}

std::vector<uint8_t> bitmapOf(const std::vector<uint16_t>& pic, int w, int h)
{
    std::vector<uint8_t> mtb(size_t(w) * h), scratch(mtb.size());
    VX_convertToMTB(-1, pic.data(), mtb.data(), w, h, nullptr, nullptr, nullptr);
    VX_smoothMTB(-1, 2, w, h, mtb.data(), scratch.data());
    return mtb;
}

// The residual turn of an aligned exposure: the angle (in 0.05 degree steps)
// that brings it closest to the reference.
float residualAngle(const std::vector<uint8_t>& ref, const std::vector<uint16_t>& pic, int w, int h)
{
    float best = -1, bestAngle = 0;
    for (int k = -12; k <= 12; ++k) {
        const float a = k * 0.05f;
        const float c = innerCongruence(ref, bitmapOf(turnedBy(pic, w, h, a), w, h), w, h, 24);
        if (c > best) {
            best = c;
            bestAngle = a;
        }
    }
    return bestAngle;
}

TEST(AlignRealBracket, StudioShiftedAlignsAtEveryLevel)
{
    const std::string dir = "brackets/studio-shifted/";
    Loaded ref = loadPicture(testDataPath(dir + "exp_0.jpg"));
    Loaded exposures[2] = {loadPicture(testDataPath(dir + "exp_1.jpg")), loadPicture(testDataPath(dir + "exp_2.jpg"))};
    ASSERT_FALSE(ref.rgb.empty() || exposures[0].rgb.empty() || exposures[1].rgb.empty())
        << "cannot read the bracket in " << testDataPath(dir + "exp_0.jpg");
    const int w = ref.w, h = ref.h;
    VX_UI_SetShowExecuteKernelOutput(0);
    VX_UI_SetIdealThreadCount(4);
    VX_UI_CalcZoomTable(1);
    VX_align_mtb_size = 4;
    VX_RegisterAlignmentJobs();
    const std::vector<uint8_t> refBitmap = bitmapOf(ref.rgb, w, h);

    for (unsigned level = 0; level <= 4; ++level) {
        VX_UI_SetAlignQualityValues(level);
        for (int i = 0; i < 2; ++i) {
            std::vector<uint16_t> pic = exposures[i].rgb;
            const float unaligned = innerCongruence(refBitmap, bitmapOf(pic, w, h), w, h, 24);

            // Shift twice (the second unless the first found nothing), then turn: one worker job.
            CAlignmentScheduler scheduler(2);
            CAlignmentThread* job = scheduler.Enqueue(AT_AlignScroll);
            job->m_iExposureIndex = i + 1;
            job->m_iWidth = w;
            job->m_iHeight = h;
            job->m_pSource = ref.rgb.data();
            job->m_pTarget = pic.data();
            job->m_fAlignB = 1.0f;
            job->m_pReferenceBitmap = const_cast<uint8_t*>(refBitmap.data());
            scheduler.Process();
            int dx = -job->m_iLeft, dy = -job->m_iTop;
            const int first = job->m_iResult;
            if (first == 0) {
                int x0, y0, x1, y1;
                float before, after;
                if (VX_UI_buildAlignmentScroll(i + 1, nullptr, ref.rgb.data(), pic.data(), w, h, 0, 1.0f, &before,
                                               &after, &x0, &y0, &x1, &y1, refBitmap.data()) == 0) {
                    dx -= x0;
                    dy -= y0;
                }
            }
            // Nearest-pixel warp, the default of the load options (the bilinear
            // one has its own test below).
            int x0 = 0, y0 = 0, x1 = w, y1 = h;
            float before = 0, after = 0;
            const int turned = VX_UI_buildAlignmentRotate(1, i + 1, nullptr, ref.rgb.data(), pic.data(), w, 0, 0, 0, h,
                                                          0, &before, &after, &x0, &y0, &x1, &y1, refBitmap.data());
            const float aligned = innerCongruence(refBitmap, bitmapOf(pic, w, h), w, h, 24);
            const float angle = residualAngle(refBitmap, pic, w, h);
            printf("level %u exposure %d: shift (%d, %d) [%s], turn %s, residual %.4f -> %.4f, residual angle %.2f\n",
                   level, i + 1, dx, dy, first == 0 ? "found" : "none", turned == 0 ? "found" : "none", 1 - unaligned,
                   1 - aligned, angle);
            EXPECT_EQ(first, 0) << "level " << level << " exposure " << i + 1;
            EXPECT_GT(aligned, unaligned) << "level " << level << " exposure " << i + 1;
            if (level == 4) {
                EXPECT_NEAR(dx, 6 * (i + 1), 1) << "exposure " << i + 1;
                EXPECT_NEAR(dy, -3 * (i + 1), 1) << "exposure " << i + 1;
                // Angle steps of the best level near 0.4 to 0.8 degrees are about 0.14 degrees wide.
                EXPECT_LE(std::fabs(angle), 0.15f) << "exposure " << i + 1;
            }
        }
    }
}

// The bilinear warp of the turn pass keeps what the turn measure promised: on
// the EV +2 exposure (its clipped highlights sit on a bitmap boundary) the
// congruence of the warped picture stays near the measure's prediction, and the
// turn is taken. With self congruence on, the pass reports the prediction as
// its after value; off, the congruence of the warped picture; the search is
// the same.
TEST(AlignRealBracket, BilinearTurnWarpScoresWhatTheMeasurePredicted)
{
    const std::string dir = "brackets/studio-shifted/";
    Loaded ref = loadPicture(testDataPath(dir + "exp_0.jpg"));
    Loaded bright = loadPicture(testDataPath(dir + "exp_2.jpg"));
    ASSERT_FALSE(ref.rgb.empty() || bright.rgb.empty());
    const int w = ref.w, h = ref.h;
    VX_UI_SetShowExecuteKernelOutput(0);
    VX_UI_SetIdealThreadCount(4);
    VX_UI_CalcZoomTable(1);
    VX_align_mtb_size = 4;
    const std::vector<uint8_t> refBitmap = bitmapOf(ref.rgb, w, h);
    for (unsigned level : {1u, 4u}) {
        VX_UI_SetAlignQualityValues(level);
        std::vector<uint16_t> shifted = bright.rgb;
        int x0, y0, x1, y1;
        float before, after;
        ASSERT_EQ(VX_UI_buildAlignmentScroll(-1, nullptr, ref.rgb.data(), shifted.data(), w, h, 0, 1.0f, &before,
                                             &after, &x0, &y0, &x1, &y1, refBitmap.data()),
                  0);
        float result[2] = {}, start[2] = {};
        for (int self : {1, 0}) {
            std::vector<uint16_t> pic = shifted;
            VX_align_use_self_congruence = self;
            EXPECT_EQ(VX_UI_buildAlignmentRotate(1, -1, nullptr, ref.rgb.data(), pic.data(), w, 0, 0, 0, h, 1,
                                                 &start[self], &result[self], &x0, &y0, &x1, &y1, refBitmap.data()),
                      0)
                << "level " << level << " self congruence " << self;
        }
        VX_UI_SetAlignQualityValues(level); // puts self congruence back
        EXPECT_NEAR(result[0], result[1], 0.02f) << "level " << level;
        EXPECT_GT(result[0], start[0]) << "level " << level;
    }
}

// The luminance weights for one scope.
class ScopedLuminanceWeights
{
public:
    explicit ScopedLuminanceWeights(int type)
    {
        VX_UI_GetLuminanzConvRGB(&saved_[0], &saved_[1], &saved_[2]);
        VX_UI_SetLuminanzConv(type);
    }
    ~ScopedLuminanceWeights() { VX_UI_SetLuminanzConvRGB(saved_[0], saved_[1], saved_[2]); }
    ScopedLuminanceWeights(const ScopedLuminanceWeights&) = delete;
    ScopedLuminanceWeights& operator=(const ScopedLuminanceWeights&) = delete;

private:
    float saved_[3] = {};
};

// The shift found does not depend on which luminance weights build the
// bitmaps: the program starts with equal weights (type 1), and with them the
// coarse shift search alone landed 2 pixels off vertically. The 0.8 degree
// turn of the second exposure spreads its vertical offset over +-3.6 pixels
// across the picture, so only a shift near (12, -6) passes. A second shift
// pass finds nothing left to correct.
TEST(AlignRealBracket, ShiftFoundWithEveryLuminancePreset)
{
    const std::string dir = "brackets/studio-shifted/";
    Loaded ref = loadPicture(testDataPath(dir + "exp_0.jpg"));
    Loaded exposures[2] = {loadPicture(testDataPath(dir + "exp_1.jpg")), loadPicture(testDataPath(dir + "exp_2.jpg"))};
    ASSERT_FALSE(ref.rgb.empty() || exposures[0].rgb.empty() || exposures[1].rgb.empty());
    const int w = ref.w, h = ref.h;
    const int savedMtbSize = VX_align_mtb_size;
    VX_UI_SetShowExecuteKernelOutput(0);
    VX_UI_SetIdealThreadCount(4);
    VX_align_mtb_size = 4;

    for (int type : {1, 2, 3}) {
        const ScopedLuminanceWeights weights(type);
        const std::vector<uint8_t> refBitmap = bitmapOf(ref.rgb, w, h);
        for (unsigned level = 0; level <= 4; ++level) {
            VX_UI_SetAlignQualityValues(level);
            for (int i = 0; i < 2; ++i) {
                std::vector<uint16_t> pic = exposures[i].rgb;
                int x0, y0, x1, y1;
                float before, after;
                const int first = VX_UI_buildAlignmentScroll(i + 1, nullptr, ref.rgb.data(), pic.data(), w, h, 0, 1.0f,
                                                             &before, &after, &x0, &y0, &x1, &y1, refBitmap.data());
                ASSERT_EQ(first, 0) << "weights " << type << " level " << level << " exposure " << i + 1;
                EXPECT_NEAR(-x0, 6 * (i + 1), 1) << "weights " << type << " level " << level << " exposure " << i + 1;
                EXPECT_NEAR(-y0, -3 * (i + 1), 1) << "weights " << type << " level " << level << " exposure " << i + 1;
                EXPECT_EQ(VX_UI_buildAlignmentScroll(i + 1, nullptr, ref.rgb.data(), pic.data(), w, h, 0, 1.0f, &before,
                                                     &after, &x0, &y0, &x1, &y1, refBitmap.data()),
                          VX_ALIGN_NOIMPROVEMENT)
                    << "weights " << type << " level " << level << " exposure " << i + 1;
            }
        }
    }
    VX_UI_SetAlignQualityValues(1);
    VX_align_mtb_size = savedMtbSize;
}

} // namespace

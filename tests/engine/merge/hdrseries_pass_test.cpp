// One pass of a series merge beyond the plain road: detail-removal merges by
// name, the exposure-value optimisation of one exposure and a pass without
// result picture.
#include "VX_calc_hdr.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "analysis/VX_statistics.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int kW = 48, kH = 32;

// Three exposures of one noise pattern at rising brightness, with weight maps and zero manual maps.
struct Series {
    std::vector<std::vector<uint16_t>> pics, weights;
    std::vector<std::vector<int16_t>> manual;
    std::vector<uint16_t> result = std::vector<uint16_t>(size_t(kW) * kH * 3, 0);
    VX_HDR_DATA data{};

    Series()
    {
        const auto base = noisePicture(kW, kH, 7, 16000, 12000);
        for (int k = 0; k < 3; ++k) {
            std::vector<uint16_t> p(base.size());
            for (size_t i = 0; i < p.size(); ++i)
                p[i] = uint16_t(std::min(65535, int(base[i]) * (k + 1) / 2 + 2000 * k));
            pics.push_back(std::move(p));
            weights.emplace_back(size_t(kW) * kH, 0);
            manual.emplace_back(size_t(kW) * kH, 0);
        }
        std::memset(&data, 0, sizeof(data));
        data.width = kW;
        data.height = kH;
        for (int k = 0; k < 3; ++k) {
            data.image[k] = pics[size_t(k)].data();
            data.weightmap[k] = weights[size_t(k)].data();
            data.manualweightmap[k] = manual[size_t(k)].data();
            data.globalweight[k] = 0.5f;
            data.avgluminance[k] = 0.3f * float(k + 1);
        }
        data.result = result.data();
        data.reference = pics[1].data();
        data.previewscalingfactor = 1.0f;
        data.sigmoid = 0.5f;
    }
};

} // namespace

TEST(HDRSeriesPass, DetailRemovalNamesPickTheirMerge)
{
    const struct {
        const char* name;
        int picked; // the exposure whose weight is the largest nearly everywhere
    } cases[] = {
        {"VX_calcPixelDetailCreateDark", 0}, {"VX_calcPixelDetailCreateBright", 2}, {"VX_calcPixelDetailSigma", 1}};
    for (const auto& c : cases) {
        Series s;
        VX_HDR_PASS pass;
        pass.kernelName = c.name;
        pass.finish = 0;
        pass.report = 0;
        ASSERT_EQ(VX_UI_mergeSeriesPass(&s.data, &pass), VX_SUCCESS) << c.name;
        size_t agree = 0;
        for (size_t i = 0; i < size_t(kW) * kH; ++i) {
            const auto top = std::max({s.weights[0][i], s.weights[1][i], s.weights[2][i]});
            agree += s.weights[size_t(c.picked)][i] == top;
        }
        EXPECT_GT(agree, size_t(kW) * kH * 9 / 10) << c.name;
    }
    EXPECT_EQ(std::string(VX_HDR_DetailRemoveTable[4].kernelName), "VX_calcPixelDetailSigma");
    EXPECT_NE(VX_HDR_DetailRemoveTable[4].formB, nullptr);
    for (const VX_HDR_DetailRemoveEntry& e : VX_HDR_DetailRemoveTable) {
        EXPECT_TRUE(VX_UI_checkKernelIsDetailRemove(e.kernelName)) << e.kernelName;
        EXPECT_NE(e.formA == nullptr, e.formB == nullptr) << e.kernelName;
    }
}

TEST(HDRSeriesPass, WithoutResultOnlyTheWeightMapsAreMade)
{
    Series s;
    s.data.result = nullptr;
    VX_HDR_PASS pass;
    pass.kernelName = "VX_calcPixelHDRaverage";
    pass.report = 0;
    ASSERT_EQ(VX_UI_mergeSeriesPass(&s.data, &pass), VX_SUCCESS);
    EXPECT_TRUE(std::any_of(s.weights[0].begin(), s.weights[0].end(), [](uint16_t v) { return v != 0; }));
    EXPECT_TRUE(std::all_of(s.result.begin(), s.result.end(), [](uint16_t v) { return v == 0; }));
    VX_HDR_DATA empty{};
    EXPECT_EQ(VX_UI_mergeSeriesPass(&empty, &pass), VX_NORESOLUTION);
    EXPECT_EQ(VX_UI_mergeSeriesPass(nullptr, &pass), VX_ZEROPOINTER);
}

TEST(HDRSeriesPass, ExposureValueOptimisationReachesTheTarget)
{
    const auto preview = noisePicture(kW, kH, 3, 10000, 6000);
    for (float target : {0.45f, 0.05f}) {
        auto full = preview, prev = preview;
        const float l = VX_UI_GetAverageLuminanceFull(prev.data(), kW, kH);
        ASSERT_EQ(VX_UI_OptimizeSingleExpose_ByExposureValue(kW, kH, kW, kH, full.data(), full.data(), l, target,
                                                             prev.data(), prev.data()),
                  VX_SUCCESS);
        EXPECT_NEAR(VX_UI_GetAverageLuminanceFull(prev.data(), kW, kH), target, 0.02f) << target;
        EXPECT_EQ(full, prev) << "full size and preview get the same exposure value";
    }
    // Already at the target: nothing changes.
    auto same = preview;
    const float l = VX_UI_GetAverageLuminanceFull(same.data(), kW, kH);
    EXPECT_EQ(VX_UI_OptimizeSingleExpose_ByExposureValue(kW, kH, kW, kH, same.data(), same.data(), l, l + 0.0005f,
                                                         same.data(), same.data()),
              VX_SUCCESS);
    EXPECT_EQ(same, preview);
    EXPECT_EQ(
        VX_UI_OptimizeSingleExpose_ByExposureValue(kW, kH, kW, kH, nullptr, nullptr, 0.1f, 0.5f, nullptr, nullptr),
        VX_ZEROPOINTER);
}

namespace
{

// A flat sky with a sun: a near-white disc whose edge is hard, as a sun a
// thousand times brighter than its sky is once the radiance is mapped to 16
// bits (a pixel it partly covers is already near white), and to the right a
// wall a little brighter than the sky, an ordinary edge.
struct SunSeries {
    static constexpr int kW = 40, kH = 32, kSunX = 13, kSunY = 15, kWallX = 30;
    std::vector<uint16_t> pic, weight, result;
    std::vector<int16_t> manual;
    VX_HDR_DATA data{};

    static int distance2(int x, int y) { return (x - kSunX) * (x - kSunX) + (y - kSunY) * (y - kSunY); }
    // The disc and its rim of partly covered pixels.
    static bool inSun(int x, int y) { return distance2(x, y) <= 13; }

    SunSeries() : pic(size_t(kW) * kH * 3), weight(size_t(kW) * kH, 0), result(pic.size()), manual(size_t(kW) * kH, 0)
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint16_t* p = &pic[(size_t(y) * kW + size_t(x)) * 3];
                if (distance2(x, y) <= 10)
                    p[0] = 62000, p[1] = 63500, p[2] = 65535;
                else if (inSun(x, y))
                    p[0] = 47000, p[1] = 50000, p[2] = 54000;
                else if (x >= kWallX)
                    p[0] = 10000, p[1] = 16000, p[2] = 19000;
                else
                    p[0] = 5000, p[1] = 11000, p[2] = 14000;
            }
        std::memset(&data, 0, sizeof(data));
        data.width = kW;
        data.height = kH;
        data.image[0] = pic.data();
        data.weightmap[0] = weight.data();
        data.manualweightmap[0] = manual.data();
        data.globalweight[0] = 1.0f;
        data.avgluminance[0] = 0.2f;
        data.reference = pic.data();
        data.result = result.data();
        data.previewscalingfactor = 1.0f;
        data.sigmoid = 0.5f;
    }

    // The finished merge of the preview pass (sharpened) or of the full-size pass.
    std::vector<uint16_t> merge(bool preview)
    {
        VX_HDR_PASS pass;
        pass.report = 0;
        pass.sharpen = preview ? 1 : 0;
        EXPECT_EQ(VX_UI_mergeSeriesPass(&data, &pass), VX_SUCCESS);
        return result;
    }
};

} // namespace

// The preview pass sharpens its result lightly, and a picture within the
// preview budget is saved as that result. The 3 x 3 min-max stretch took the
// sky beside a sun to a sixth below the sky, a dark outline that the sun,
// already at the top of the range, cannot balance. Beside such a step the
// sky now stays at the darkest value of its neighbourhood; elsewhere, and
// at an ordinary edge, the result is the sharpening's own.
TEST(HDRSeriesPass, PreviewSharpeningLeavesNoDarkOutlineBesideABrightSpot)
{
    using S = SunSeries;
    SunSeries series;
    const std::vector<uint16_t> plain = series.merge(false);
    const std::vector<uint16_t> sharpened = series.merge(true);
    ASSERT_NE(plain, sharpened);

    // The sharpening alone, as the merge runs it, on the unsharpened result.
    VX_Params p{};
    VX_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
    p.loopstep = VX_UI_GetLoopstep();
    p.kernel_exponent = VX_UI_GetKernelExponent();
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.4f;
    for (int i = 0; i < 6; ++i)
        p.p[1][2 * i] = 0.2f * float(i), p.p[1][2 * i + 1] = 1.0f;
    p.p[2][1] = 100.0f;
    std::vector<uint16_t> alone = plain;
    ASSERT_EQ(
        VX_UI_executeKernel("VX_calcPixelSharpen", S::kW, S::kH, alone.data(), alone.data(), 6, 0.0f, 1.0f, 6, &p, -1),
        VX_SUCCESS);

    const auto lum = [&p](const uint16_t* c) {
        return (int(16384.0f * p.lumr) * c[0] + int(16384.0f * p.lumg) * c[1] + int(16384.0f * p.lumb) * c[2]) >> 14;
    };
    const auto at = [](const std::vector<uint16_t>& v, int x, int y) {
        return &v[(size_t(y) * S::kW + size_t(x)) * 3];
    };
    int darker = 0, besideSun = 0, changedElsewhere = 0, wallHalo = 0;
    double darkest = 1.0;
    for (int y = 0; y < S::kH; ++y)
        for (int x = 0; x < S::kW; ++x) {
            int lowest = 65535;
            bool nearSun = false;
            for (int yy = std::max(0, y - 1); yy <= std::min(S::kH - 1, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(S::kW - 1, x + 1); ++xx) {
                    lowest = std::min(lowest, lum(at(plain, xx, yy)));
                    nearSun |= S::inSun(xx, yy);
                }
            const int l = lum(at(sharpened, x, y));
            if (nearSun && !S::inSun(x, y)) {
                ++besideSun;
                // A rounding step below the neighbourhood's darkest value at most.
                if (l < lowest - lowest / 1000 - 1) {
                    ++darker;
                    darkest = std::min(darkest, double(l) / double(lowest));
                }
            } else if (std::memcmp(at(sharpened, x, y), at(alone, x, y), 6) != 0) {
                ++changedElsewhere;
            }
            // The sky at the foot of the wall keeps its halo: that edge is sharpened as before.
            if (x == S::kWallX - 1 && std::abs(y - S::kSunY) > 5)
                wallHalo += l < lum(at(plain, x, y));
        }
    EXPECT_GT(besideSun, 20);
    EXPECT_EQ(darker, 0) << "beside the sun down to " << darkest << " of the neighbourhood's darkest value";
    EXPECT_EQ(changedElsewhere, 0);
    EXPECT_EQ(wallHalo, S::kH - 11);
}

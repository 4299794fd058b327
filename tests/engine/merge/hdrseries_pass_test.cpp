// One pass of a series merge beyond the plain road: detail-removal merges by
// name, the exposure-value optimisation of one exposure and a pass without
// result picture.
#include "VX_calc_hdr.h"
#include "VX_calccl.h"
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

// Stack sums, calibration frames and sigma clipping of a stack.
#include "VX_calc_hdr.h"
#include "VX_settings.h"
#include "kernelthreads.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{

std::vector<uint16_t> greyPixel(uint16_t v) { return {v, v, v}; }

class HDRStack : public ::testing::Test
{
protected:
    int threads = VX_UI_GetIdealThreadCount();
    void TearDown() override { VX_UI_SetIdealThreadCount(threads); }
};

TEST_F(HDRStack, AddToStackSumsWithoutSaturation)
{
    const int w = 7, h = 33;
    std::vector<uint32_t> stack(size_t(w) * h * 3, 0);
    const auto white = solidPicture(w, h, 65535, 65535, 65535);
    const auto noise = noisePicture(w, h, 4);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(VX_UI_calcAddToStack(w, h, stack.data(), white.data()), VX_SUCCESS);
    ASSERT_EQ(VX_UI_calcAddToStack(w, h, stack.data(), noise.data()), VX_SUCCESS);
    for (size_t i = 0; i < stack.size(); ++i)
        ASSERT_EQ(stack[i], 5u * 65535u + noise[i]) << i;
    EXPECT_EQ(VX_UI_calcAddToStack(w, h, nullptr, white.data()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_UI_calcAddToStack(w, h, stack.data(), nullptr), VX_ZEROPOINTER);
}

TEST_F(HDRStack, BiasSubtractsAndClampsAtZero)
{
    const int w = 5, h = 4;
    auto pic = noisePicture(w, h, 1);
    const auto original = pic;
    const auto bias = noisePicture(w, h, 2);
    VX_UI_CalibrateBiasFrame(pic.data(), bias.data(), w, h);
    for (size_t i = 0; i < pic.size(); ++i)
        ASSERT_EQ(pic[i], std::max(0, int(original[i]) - int(bias[i]))) << i;
    EXPECT_EQ(VX_UI_CalibrateBiasFrame(nullptr, bias.data(), w, h), VX_ZEROPOINTER);
}

TEST_F(HDRStack, DarkFrameReplacesOnlyHotPixels)
{
    const int w = 9, h = 7;
    const auto original = noisePicture(w, h, 5, 20000, 3000);
    // A clean dark frame (nothing above sigma) changes nothing, whatever the iterations.
    const auto clean = solidPicture(w, h, 200, 200, 200);
    for (int iterations : {0, 1, 2, 3}) {
        auto pic = original;
        EXPECT_GT(VX_UI_CalibrateDarkFrame(iterations, pic.data(), clean.data(), w, h, 2, 1000), 0);
        EXPECT_TRUE(pic == original) << iterations;
    }
    // One hot red channel at (4, 3): red there takes the mean of the window's
    // other red values, mixed with its own value by its luminance.
    auto dark = clean;
    dark[(3 * w + 4) * 3 + 0] = 50000;
    auto pic = original;
    pic[(3 * w + 4) * 3 + 0] = 0; // a dark pixel: replaced entirely (L = 0)
    pic[(3 * w + 4) * 3 + 1] = 0;
    pic[(3 * w + 4) * 3 + 2] = 0;
    auto expected = pic;
    int64_t sum = 0, n = 0;
    for (int y = 2; y <= 4; ++y)
        for (int x = 3; x <= 5; ++x)
            if (!(x == 4 && y == 3)) {
                sum += pic[(size_t(y) * w + x) * 3];
                ++n;
            }
    expected[(3 * w + 4) * 3 + 0] = uint16_t(sum / n);
    // Green and blue are hot nowhere: the pixel, flagged through red, takes
    // their mean over the whole window.
    for (int c = 1; c < 3; ++c) {
        int64_t s = 0;
        for (int y = 2; y <= 4; ++y)
            for (int x = 3; x <= 5; ++x)
                s += pic[(size_t(y) * w + x) * 3 + c];
        expected[(3 * w + 4) * 3 + c] = uint16_t(s / 9);
    }
    // Its four neighbours are flagged too; a neighbour keeps most of its own
    // value by its brightness, so only check that far pixels are untouched.
    VX_UI_CalibrateDarkFrame(1, pic.data(), dark.data(), w, h, 1, 1000);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pic[(3 * w + 4) * 3 + c], expected[(3 * w + 4) * 3 + c]) << c;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(x - 4) + std::abs(y - 3) > 1) {
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(pic[(size_t(y) * w + x) * 3 + c], expected[(size_t(y) * w + x) * 3 + c]);
            }

    // A window that is hot everywhere in a channel takes that channel's mean over the whole window.
    const auto hot = solidPicture(w, h, 60000, 0, 0);
    auto black = solidPicture(w, h, 0, 0, 0);
    black[(3 * w + 4) * 3] = 900;
    VX_UI_CalibrateDarkFrame(1, black.data(), hot.data(), w, h, 1, 1000);
    float wr, wg, wb;
    VX_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    const int L = (900 * int(wr * 16384.0f)) >> 16;
    EXPECT_EQ(black[(3 * w + 4) * 3], (100 * (16384 - L) + 900 * L) >> 14) << "mean 900 / 9, kept by luminance";
    EXPECT_EQ(VX_UI_CalibrateDarkFrame(1, nullptr, hot.data(), w, h, 1, 1000), VX_ZEROPOINTER);
}

TEST_F(HDRStack, DarkFramePassesAlternateAndThreadsAgree)
{
    const int w = 40, h = 90;
    const auto original = noisePicture(w, h, 6, 30000, 20000);
    auto dark = noisePicture(w, h, 7, 500, 500);
    for (size_t i = 0; i < dark.size(); i += 37)
        dark[i] = 60000;
    std::vector<uint16_t> results[4];
    int k = 0;
    for (int threads : {1, 4})
        for (int iterations : {2, 3}) {
            VX_UI_SetIdealThreadCount(threads);
            results[k] = original;
            VX_UI_CalibrateDarkFrame(iterations, results[k].data(), dark.data(), w, h, 2, 1000);
            ++k;
        }
    EXPECT_TRUE(results[0] == results[2]);
    EXPECT_TRUE(results[1] == results[3]);
    EXPECT_FALSE(results[0] == results[1]) << "a third pass smooths once more";
    EXPECT_FALSE(results[0] == original);
}

TEST_F(HDRStack, FlatFrameCorrections)
{
    const int w = 16, h = 12;
    const auto original = noisePicture(w, h, 9, 30000, 10000);
    // A uniform grey flat frame changes nothing (up to rounding) at any strength.
    const auto grey = solidPicture(w, h, 40000, 40000, 40000);
    for (float t : {0.0f, 0.5f, 1.0f}) {
        auto pic = original;
        VX_UI_CalibrateFlatFrame(pic.data(), grey.data(), w, h, t);
        for (size_t i = 0; i < pic.size(); ++i)
            ASSERT_NEAR(pic[i], original[i], 2) << t;
    }
    // A vignetted flat frame: full strength lifts the dark corner to the average.
    auto vignette = grey;
    for (int c = 0; c < 3; ++c)
        vignette[c] = 20000;
    auto pic = solidPicture(w, h, 10000, 10000, 10000);
    VX_UI_CalibrateFlatFrame(pic.data(), vignette.data(), w, h, 1.0f);
    EXPECT_NEAR(pic[0], 10000 * (40000.0 - 20000.0 / (w * h)) / 20000.0, 30);
    EXPECT_NEAR(pic[3], 10000 * (40000.0 - 20000.0 / (w * h)) / 40000.0, 30);
    // Strength 0 leaves the picture alone whatever the flat frame.
    pic = original;
    VX_UI_CalibrateFlatFrame(pic.data(), vignette.data(), w, h, 0.0f);
    EXPECT_TRUE(pic == original);
    // A strongly coloured flat pixel that drives a channel below 0 gives 0; not-a-number strength gives 0 too.
    auto coloured = grey;
    coloured[0] = 65535;
    coloured[1] = 0;
    coloured[2] = 0;
    pic = solidPicture(w, h, 30000, 30000, 30000);
    VX_UI_CalibrateFlatFrame(pic.data(), coloured.data(), w, h, 1.0f);
    EXPECT_EQ(pic[0], 0);
    pic = original;
    VX_UI_CalibrateFlatFrame(pic.data(), grey.data(), w, h, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(std::count(pic.begin(), pic.end(), uint16_t(0)), ptrdiff_t(pic.size()));
    EXPECT_EQ(VX_UI_CalibrateFlatFrame(pic.data(), nullptr, w, h, 1.0f), VX_ZEROPOINTER);
}

TEST_F(HDRStack, OnePixelAndEmptyPictures)
{
    auto pic = greyPixel(30000);
    const auto frame = greyPixel(40000);
    std::vector<uint32_t> stack(3, 1);
    EXPECT_EQ(VX_UI_calcAddToStack(1, 1, stack.data(), pic.data()), VX_SUCCESS);
    EXPECT_EQ(stack[0], 30001u);
    VX_UI_CalibrateDarkFrame(2, pic.data(), frame.data(), 1, 1, 5, 100); // hot, and its own whole window
    EXPECT_EQ(pic[0], 30000);
    VX_UI_CalibrateFlatFrame(pic.data(), frame.data(), 1, 1, 1.0f);
    EXPECT_NEAR(pic[0], 30000, 2);
    VX_UI_CalibrateBiasFrame(pic.data(), frame.data(), 1, 1);
    EXPECT_EQ(pic[0], 0);
    for (auto [w, h] : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-3, 2}}) {
        EXPECT_EQ(VX_UI_calcAddToStack(w, h, stack.data(), pic.data()), VX_SUCCESS);
        EXPECT_EQ(VX_UI_CalibrateDarkFrame(1, pic.data(), frame.data(), w, h, 1, 100), VX_SUCCESS);
        EXPECT_EQ(VX_UI_CalibrateFlatFrame(pic.data(), frame.data(), w, h, 1.0f), VX_SUCCESS);
        EXPECT_EQ(VX_UI_CalibrateBiasFrame(pic.data(), frame.data(), w, h), VX_SUCCESS);
    }
    EXPECT_EQ(stack[0], 30001u);
}

// ---- sigma clipping

struct Stack {
    int w, rows;
    std::vector<std::vector<uint16_t>> frames;
    std::vector<const uint16_t*> list() const
    {
        std::vector<const uint16_t*> l;
        for (const auto& f : frames)
            l.push_back(f.data());
        return l;
    }
};

// A stack whose channel values at every pixel are `values` (one per frame), all channels alike.
Stack stackOf(int w, int rows, const std::vector<uint16_t>& values)
{
    Stack s{w, rows, {}};
    for (uint16_t v : values)
        s.frames.push_back(solidPicture(w, rows, v, v, v));
    return s;
}

struct ClipResult {
    std::vector<int> out;
    int rejected[3] = {0, 0, 0};
};

ClipResult clip(const Stack& s, int mode, float low, float high, int firstRow = 0)
{
    ClipResult r;
    r.out.assign(size_t(s.w) * size_t(firstRow + s.rows) * 3, -1);
    const auto l = s.list();
    VX_MT_CalcSigmaClipping(mode, int(l.size()), firstRow, firstRow + s.rows, s.w, l.data(), low, high, r.out.data(),
                            &r.rejected[0], &r.rejected[1], &r.rejected[2]);
    return r;
}

TEST_F(HDRStack, SigmaClippingExamples)
{
    struct Case {
        int mode;
        std::vector<uint16_t> values;
        float low, high;
        int out;
        int rejectedPerPixel;
    };
    const Case cases[] = {
        {1, {400, 100, 300, 200}, 1.0f, 1.0f, 300, 3},      // median: the third smallest of four
        {1, {7, 3, 5}, 1.0f, 1.0f, 5, 2},                   // the middle one of three
        {2, {100, 100, 100, 60000}, 1.0f, 1.0f, 100, 1},    // the outlier goes
        {2, {1000, 1100, 1200, 1300}, 5.0f, 5.0f, 1150, 0}, // nothing strays: the mean
        {3, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 60000}, 1.0f, 1.0f, 100, 1}, // local means
        {3, {5000, 5000, 5000, 5000, 5000}, 1.0f, 1.0f, 5000, 0}, // sd 0: equal values stay
        {2, {100, 100, 100, 60000}, -5.0f, -5.0f, 0, 4},          // an empty band rejects all
    };
    const int w = 3, rows = 2;
    for (const Case& c : cases) {
        const ClipResult r = clip(stackOf(w, rows, c.values), c.mode, c.low, c.high);
        for (int v : r.out)
            ASSERT_EQ(v, c.out) << "mode " << c.mode;
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(r.rejected[ch], c.rejectedPerPixel * w * rows) << "mode " << c.mode;
    }
}

TEST_F(HDRStack, SigmaClippingRowsCountersAndThreads)
{
    // Rows 5..204 of the picture; the frames hold only those rows.
    const int w = 17, rows = 200, first = 5;
    Stack s{w, rows, {}};
    for (uint32_t k = 0; k < 9; ++k)
        s.frames.push_back(noisePicture(w, rows, k + 1, 30000, 3000));
    for (size_t i = 0; i < s.frames[3].size(); i += 11)
        s.frames[3][i] = 65000; // a satellite trail
    for (int mode : {1, 2, 3}) {
        VX_UI_SetIdealThreadCount(1);
        const ClipResult one = clip(s, mode, 1.5f, 1.5f, first);
        VX_UI_SetIdealThreadCount(4);
        const ClipResult four = clip(s, mode, 1.5f, 1.5f, first);
        EXPECT_TRUE(one.out == four.out) << mode;
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(one.rejected[c], four.rejected[c]) << mode;
            EXPECT_GT(one.rejected[c], 0) << mode;
        }
        for (size_t i = 0; i < size_t(first) * w * 3; ++i)
            ASSERT_EQ(four.out[i], -1) << "rows before the range stay untouched";
        EXPECT_EQ(std::count(four.out.begin() + ptrdiff_t(first) * w * 3, four.out.end(), -1), 0);
    }
    // Counters add to what the caller holds.
    int counters[3] = {10, 20, 30};
    std::vector<int> out(size_t(w) * (first + rows) * 3);
    const auto l = s.list();
    VX_MT_CalcSigmaClipping(1, 9, first, first + rows, w, l.data(), 1.0f, 1.0f, out.data(), &counters[0], &counters[1],
                            &counters[2]);
    EXPECT_EQ(counters[0], 10 + 8 * w * rows);
    EXPECT_EQ(counters[2], 30 + 8 * w * rows);
}

TEST_F(HDRStack, SigmaClippingBadInput)
{
    const int w = 4, rows = 3;
    Stack s = stackOf(w, rows, {100, 200, 300});
    auto l = s.list();
    std::vector<int> out(size_t(w) * rows * 3, -1);
    int r[3] = {0, 0, 0};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    VX_MT_CalcSigmaClipping(4, 3, 0, rows, w, l.data(), 1, 1, out.data(), &r[0], &r[1], &r[2]); // no such mode
    VX_MT_CalcSigmaClipping(1, 0, 0, rows, w, l.data(), 1, 1, out.data(), &r[0], &r[1], &r[2]);
    VX_MT_CalcSigmaClipping(1, 3, 0, rows, w, nullptr, 1, 1, out.data(), &r[0], &r[1], &r[2]);
    VX_MT_CalcSigmaClipping(1, 3, 2, 2, w, l.data(), 1, 1, out.data(), &r[0], &r[1], &r[2]);
    l[1] = nullptr; // a missing frame: the tasks compute nothing
    VX_MT_CalcSigmaClipping(1, 3, 0, rows, w, l.data(), 1, 1, out.data(), &r[0], &r[1], &r[2]);
    EXPECT_EQ(std::count(out.begin(), out.end(), -1), ptrdiff_t(out.size()));
    EXPECT_EQ(r[0] + r[1] + r[2], 0);
    // Factors that are not numbers give defined outputs; null counters are skipped.
    l = s.list();
    VX_MT_CalcSigmaClipping(2, 3, 0, rows, w, l.data(), nan, nan, out.data(), nullptr, nullptr, nullptr);
    VX_MT_CalcSigmaClipping(3, 3, 0, rows, w, l.data(), nan, nan, out.data(), nullptr, nullptr, nullptr);
    for (int v : out)
        EXPECT_TRUE(v >= 0 && v <= 65535);
}

} // namespace

/*
 * Checks the numbers that the engine's picture measurements return: exact or near values on flat
 * pictures whose result can be worked out by hand, finite values on tiny, empty and null input,
 * and repeatable, plausibly ordered values on photographs. The tests share one fixture, which pins
 * the engine to four threads, because some expected values depend on how rows split into bands. A
 * table of wrapped measurements gives them a common signature, so the tiny-size test and the
 * photograph test loop over the same list. Photographs are loaded into the same 16-bit,
 * three-channel layout as the generated pictures.
 */
#include "VX_calc.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Known band count and quiet logs; restores the engine settings afterwards.
class Optimizer : public testing::Test
{
protected:
    // The old settings are read before anything is changed, since the engine keeps them globally
    // and they would otherwise leak into later tests. The animation mode is saved too, although
    // only the logging test changes it.
    void SetUp() override
    {
        threads_ = VX_UI_GetIdealThreadCount();
        output_ = VX_UI_GetShowExecuteKernelOutput();
        anim_ = VX_UI_GetAnimMode();
        VX_UI_SetIdealThreadCount(4);
        VX_UI_SetShowExecuteKernelOutput(0);
    }
    // GoogleTest runs this even after a failed ASSERT in the test body, so an early exit still
    // restores the settings.
    void TearDown() override
    {
        VX_UI_SetIdealThreadCount(threads_);
        VX_UI_SetShowExecuteKernelOutput(output_);
        VX_UI_SetAnimMode(anim_);
    }
    int threads_ = 1, output_ = 0, anim_ = 0;
};

using Measure = std::function<float(int, int, const uint16_t*)>;

struct Named {
    const char* name;
    Measure fn;
};

// Arguments beyond size and pixels are fixed here, so a loop can call the entries alike. A
// measurement added to this list must give a finite, non-negative result at the tiny sizes and on
// the photographs, and the same value when repeated.
std::vector<Named> allMeasures()
{
    return {
        {"de-noise", [](int w, int h, const uint16_t* p) { return VX_UI_CalcOptimizeDeNoiseValue(w, h, p, 2); }},
        {"sharpen", [](int w, int h, const uint16_t* p) { return VX_UI_CalcOptimizeSharpenValue(w, h, 3, p); }},
        {"gamma", [](int w, int h, const uint16_t* p) { return VX_UI_CalcOptimizeGammaValue(w, h, p); }},
        {"colour", [](int w, int h, const uint16_t* p) { return VX_UI_CalcOptimizeColorValue(w, h, p); }},
        {"contrast", [](int w, int h, const uint16_t* p) { return VX_UI_CalcOptimizeContrastValue(w, h, p); }},
        {"saturation q",
         [](int w, int h, const uint16_t* p) { return VX_UI_CalcQualitySaturationValue(w, h, p, 2.0f); }},
        {"colour q", [](int w, int h, const uint16_t* p) { return VX_UI_CalcQualityColorValue(w, h, p); }},
        {"gamma q", [](int w, int h, const uint16_t* p) { return VX_UI_CalcQualityGammaValue(w, h, p); }},
        {"details q", [](int w, int h, const uint16_t* p) { return VX_UI_CalcQualityDetailsValue(w, h, p); }},
        {"detail value", [](int w, int h, const uint16_t* p) { return VX_UI_CalcDetailValue(w, h, p, 1); }},
        {"de-noise q",
         [](int w, int h, const uint16_t* p) {
             // Both start at -1 so that a call which writes neither result returns -2 and fails
             // the callers' check for values of at least 0.
             float d = -1.0f, s = -1.0f;
             VX_UI_CalcQualityDenoiseSharpenValue(w, h, p, nullptr, 1, 1, &d, &s, 0);
             return d + s;
         }},
    };
}

TEST_F(Optimizer, FlatPicturesMeasureNoNoiseEdgesOrContrast)
{
    for (uint16_t level : {uint16_t(0), uint16_t(30000), uint16_t(65535)}) {
        // The channels differ, for example 30000, 15000 and 10000, so the zeros must come from the
        // lack of change between pixels and not from the picture being grey.
        auto pic = solidPicture(40, 30, level, level / 2, level / 3);
        SCOPED_TRACE(level);
        EXPECT_EQ(VX_UI_CalcOptimizeDeNoiseValue(40, 30, pic.data(), 2), 0.0f);
        EXPECT_EQ(VX_UI_CalcOptimizeSharpenValue(40, 30, 3, pic.data()), 0.0f);
        EXPECT_EQ(VX_UI_CalcOptimizeContrastValue(40, 30, pic.data()), 0.0f);
        EXPECT_EQ(VX_UI_CalcDetailValue(40, 30, pic.data(), 1), 0.0f);
    }
}

TEST_F(Optimizer, TinyAndEmptyPicturesGiveDefinedNumbers)
{
    // Sizes whose sample margins leave no grid, or a normaliser of zero or less.
    const int sizes[][2] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},  {4, 4}, {5, 5},  {6, 6},
                            {8, 8}, {9, 9}, {2, 40}, {40, 2}, {1, 9}, {3, 40}, {40, 3}};
    const auto measures = allMeasures();
    for (const auto& s : sizes) {
        // At least one pixel is allocated, so the 0 x 0 case passes a real pointer with an empty
        // size; the null pointer is tested separately below.
        auto pic = noisePicture(std::max(s[0], 1), std::max(s[1], 1), 3, 30000, 5000);
        for (const Named& m : measures) {
            SCOPED_TRACE(testing::Message() << m.name << " " << s[0] << "x" << s[1]);
            const float v = m.fn(s[0], s[1], pic.data());
            EXPECT_TRUE(std::isfinite(v));
            EXPECT_GE(v, 0.0f);
            EXPECT_TRUE(std::isfinite(m.fn(s[0], s[1], nullptr)));
        }
    }
    EXPECT_EQ(VX_UI_CalcDetailValue(2, 2, solidPicture(2, 2, 1, 2, 3).data(), 1), 0.0f);
    // This picture is full of noise, so the expected 0 is not due to flatness: 60 x 60 still
    // counts as too small for this measurement.
    EXPECT_EQ(VX_UI_CalcQualityDetailsValue(60, 60, noisePicture(60, 60, 1, 30000, 9000).data()), 0.0f);
}

TEST_F(Optimizer, ColourAndGammaOfKnownPictures)
{
    // 9 x 12 over 4 bands of 3 rows: the step-3 grid takes each band's first row, 4 x 3 samples.
    auto grey = solidPicture(9, 12, 30000, 30000, 30000);
    const float m = 0.33333f * 90000.0f; // 29999.7: below 30000, so every channel differs by 1
    // The sample count cancels out, which leaves 3 / 29999.701 * 0.33333, about 0.0000333; hence
    // the very small tolerance.
    EXPECT_NEAR(VX_UI_CalcOptimizeColorValue(9, 12, grey.data()), 12 * (3.0f / (m + 0.001f)) * 0.33333f / 12, 1e-9);
    EXPECT_EQ(VX_UI_CalcOptimizeColorValue(9, 12, solidPicture(9, 12, 0, 0, 0).data()), 0.0f);

    // 8 x 8, bands of 2 rows: the step-2 grid takes 4 rows of 4 samples; divisor (4 * 8) / 2.
    EXPECT_EQ(VX_UI_CalcOptimizeGammaValue(8, 8, solidPicture(8, 8, 0, 0, 0).data()), 0.0f);
    EXPECT_NEAR(VX_UI_CalcOptimizeGammaValue(8, 8, solidPicture(8, 8, 65535, 65535, 65535).data()), 0.99999f, 1e-5);

    // The 9 x 12 picture is reused as 8 x 8. That works because it holds more pixels than needed
    // (108 against 64) and all are equal, so the different row length does not matter.
    EXPECT_EQ(VX_UI_CalcQualitySaturationValue(8, 8, grey.data(), 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(VX_UI_CalcQualitySaturationValue(8, 8, solidPicture(8, 8, 65535, 0, 0).data(), 1.0f), 1.0f);
    EXPECT_EQ(VX_UI_CalcQualityColorValue(8, 8, grey.data()), 0.0f);
    EXPECT_GT(VX_UI_CalcQualityColorValue(8, 8, solidPicture(8, 8, 65535, 0, 0).data()), 0.0f);
    // Mid-grey channels weigh 1 each: the mean level is the grey level.
    EXPECT_NEAR(VX_UI_CalcQualityGammaValue(8, 8, solidPicture(8, 8, 32768, 32768, 32768).data()), 32768.0f / 65535.0f,
                1e-6);
}

TEST_F(Optimizer, DeNoiseStepAndLoggedValue)
{
    auto pic = noisePicture(64, 48, 9, 30000, 3000);
    // A last argument of 0 must act like 1.
    EXPECT_EQ(VX_UI_CalcOptimizeDeNoiseValue(64, 48, pic.data(), 0),
              VX_UI_CalcOptimizeDeNoiseValue(64, 48, pic.data(), 1));
    EXPECT_GT(VX_UI_CalcOptimizeDeNoiseValue(64, 48, pic.data(), 1), 0.0f);

    VX_UI_SetShowExecuteKernelOutput(1);
    VX_UI_SetAnimMode(0);
    testing::internal::CaptureStdout();
    const float v = VX_UI_CalcOptimizeDeNoiseValue(64, 48, pic.data(), 2);
    const std::string out = testing::internal::GetCapturedStdout();
    float ms = 0.0f, logged = -1.0f;
    // A count of 2 also proves the text between the numbers, because sscanf reaches the second
    // number only after matching it. The ASSERT stops the test before an unread value is compared.
    ASSERT_EQ(sscanf(out.c_str(), "%f ms Estimate DeNoise - %f", &ms, &logged), 2) << out;
    // The log holds a tenth of the returned value, so a rounding error of 0.000001 in the text
    // already uses up the tolerance.
    EXPECT_NEAR(v, 10.0f * logged, 1e-5f);

    // Silent while animating.
    VX_UI_SetAnimMode(1);
    testing::internal::CaptureStdout();
    VX_UI_CalcOptimizeDeNoiseValue(64, 48, pic.data(), 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Optimizer, ContrastWorksOnAReducedCopy)
{
    // 4000 x 3000 shrinks 34 times by 0.95 to a 699 x 524 copy in the scratch buffer.
    VX_ClearBuffer();
    auto pic = solidPicture(4000, 3000, 1000, 2000, 3000);
    EXPECT_EQ(VX_UI_CalcOptimizeContrastValue(4000, 3000, pic.data()), 0.0f);
    // Six bytes per pixel, three channels of two bytes: 699 * 524 * 6 = 2197656. The buffer was
    // cleared first so that this size can only come from the call above.
    EXPECT_EQ(VX_buffer_size, uint64_t(699) * 524 * 6);
    VX_ClearBuffer();
}

TEST_F(Optimizer, DenoiseSharpenQuality)
{
    auto pic = noisePicture(48, 40, 5, 30000, 4000);
    // Starting as an exact copy, the destination reveals any pixel the call draws.
    auto dst = pic;
    float d = -1.0f, s = -1.0f;
    VX_UI_CalcQualityDenoiseSharpenValue(48, 40, pic.data(), dst.data(), 1, 1, &d, &s, 0);
    EXPECT_GT(d, 0.0f);
    EXPECT_GT(s, 0.0f);
    EXPECT_EQ(dst, pic); // the display step draws nothing at weight 0

    float s2 = -1.0f;
    VX_UI_CalcQualityDenoiseSharpenValue(48, 40, pic.data(), dst.data(), 1, 1, nullptr, &s2, 0);
    EXPECT_EQ(s2, s); // asking for one result alone gives the same value
    // With no result requested the call only has to return.
    VX_UI_CalcQualityDenoiseSharpenValue(48, 40, pic.data(), dst.data(), 1, 0, nullptr, nullptr, 0);
}

TEST_F(Optimizer, BrillanceSpreadAndMedian)
{
    float spread = -1.0f, median = -1.0f;
    auto grey = solidPicture(32, 32, 32768, 32768, 32768);
    VX_UI_CalcQualityBrillanceBrightnessValue(32, 32, grey.data(), &spread, &median);
    EXPECT_NEAR(spread, 0.0f, 1e-6f);
    EXPECT_NEAR(median, 0.5f, 2.0f / 16384);

    // Left half dark, right half bright: the quartiles fall in different halves.
    auto split = solidPicture(32, 32, 8000, 8000, 8000);
    for (int y = 0; y < 32; ++y)
        for (int x = 16; x < 32; ++x)
            for (int c = 0; c < 3; ++c)
                split[(size_t(y) * 32 + x) * 3 + c] = 56000;
    VX_UI_CalcQualityBrillanceBrightnessValue(32, 32, split.data(), &spread, &median);
    // The levels are 8000 / 65535 = 0.12 and 56000 / 65535 = 0.85, about 0.73 apart. The median is
    // not checked here, as exactly half the pixels lie on either side.
    EXPECT_GT(spread, 0.6f);
    VX_UI_CalcQualityBrillanceBrightnessValue(32, 32, split.data(), nullptr, nullptr);
}

// ---------------------------------------------------------------- real pictures

struct BitmapDeleter {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};

// Returns an empty vector if the file cannot be loaded and then leaves w and h untouched, so
// callers must check the result before using the size.
std::vector<uint16_t> loadBracket(const char* rel, int* w, int* h)
{
    const std::string path = testDataPath(rel);
    std::unique_ptr<FIBITMAP, BitmapDeleter> bmp(FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str()));
    if (!bmp)
        return {};
    *w = int(FreeImage_GetWidth(bmp.get()));
    *h = int(FreeImage_GetHeight(bmp.get()));
    std::vector<uint16_t> pic(size_t(*w) * size_t(*h) * 3);
    VX_own_FreeImage_frombitmap(*w, *h, bmp.get(), int(FreeImage_GetPitch(bmp.get())), pic.data());
    return pic;
}

TEST_F(Optimizer, BracketPicturesGivePlausibleRepeatableValues)
{
    const AsEntryPoint entry;
    for (const char* rel : {"brackets/venice-aligned/exp_0.jpg", "brackets/venice-aligned/exp_1.jpg",
                            "brackets/park-ghost/exp_2.jpg", "brackets/studio-shifted/exp_1.jpg"}) {
        SCOPED_TRACE(rel);
        int w = 0, h = 0;
        auto pic = loadBracket(rel, &w, &h);
        ASSERT_FALSE(pic.empty());
        for (const Named& m : allMeasures()) {
            SCOPED_TRACE(m.name);
            const float a = m.fn(w, h, pic.data());
            EXPECT_TRUE(std::isfinite(a));
            EXPECT_GE(a, 0.0f);
            // Exact equality is intended: the result may not depend on the order in which the four
            // threads finish.
            EXPECT_EQ(m.fn(w, h, pic.data()), a);
        }
        const float gamma = VX_UI_CalcOptimizeGammaValue(w, h, pic.data());
        EXPECT_GT(gamma, 0.0f);
        EXPECT_LT(gamma, 1.0f);

        // A blurred copy has weaker edges and less fine noise.
        auto blurred = pic;
        // The blur reads and writes the same buffer, so it works on a copy and the sharp original
        // stays available for the comparisons below.
        ASSERT_EQ(VX_MT_BlurUnsignedShort3BufferKernelSize(4, 2, w, h, blurred.data(), blurred.data(), 6, 6), 0);
        EXPECT_LT(VX_UI_CalcOptimizeSharpenValue(w, h, 3, blurred.data()),
                  VX_UI_CalcOptimizeSharpenValue(w, h, 3, pic.data()));
        EXPECT_LT(VX_UI_CalcOptimizeDeNoiseValue(w, h, blurred.data(), 2),
                  VX_UI_CalcOptimizeDeNoiseValue(w, h, pic.data(), 2));
        float s0 = 0.0f, s1 = 0.0f;
        VX_UI_CalcQualityDenoiseSharpenValue(w, h, pic.data(), nullptr, 1, 1, nullptr, &s0, 0);
        VX_UI_CalcQualityDenoiseSharpenValue(w, h, blurred.data(), nullptr, 1, 0, nullptr, &s1, 0);
        EXPECT_LT(s1, s0);
    }
}

} // namespace

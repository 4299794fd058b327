#include "VX_calc.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;

inline Pic uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b) { return solidPicture(w, h, r, g, b); }
Pic pattern(int w, int h) { return testpics::pattern(w, h, 99); }

// Runs each test with the Rec. 709 weights (0.2125, 0.7154, 0.0721) and puts
// the previous weights back afterwards.
class Statistics : public testing::Test
{
protected:
    void SetUp() override
    {
        VX_UI_GetLuminanzConvRGB(&saved_[0], &saved_[1], &saved_[2]);
        VX_UI_SetLuminanzConv(2);
    }
    void TearDown() override { VX_UI_SetLuminanzConvRGB(saved_[0], saved_[1], saved_[2]); }

    static double reference(const Pic& p)
    {
        double s = 0;
        for (size_t k = 0; k < p.size(); k += 3)
            s += (0.2125 * p[k] + 0.7154 * p[k + 1] + 0.0721 * p[k + 2]) / 65535.0;
        return s / double(p.size() / 3);
    }

    float saved_[3] = {};
};

// 14-bit fixed-point luminance of a grey level with these weights: 3481 + 11721 + 1181.
float fixedGrey(int v) { return float(16383 * v) / 1073725440.0f; }

TEST_F(Statistics, UniformGreyAverages)
{
    const Pic p = uniform(40, 24, 32768, 32768, 32768);
    EXPECT_NEAR(VX_UI_GetAverageLuminanceFull(p.data(), 40, 24), 0.50001f, 1e-5f);
    EXPECT_NEAR(VX_MT_GetAverageLuminanceFull(p.data(), 40, 24), 0.50001f, 1e-5f);
    // Sampled: integer weights 54 + 183 + 18 = 255 and a divisor of 65536.
    EXPECT_FLOAT_EQ(VX_UI_GetAverageLuminance(p.data(), 40, 24), 32640.0f / 65536.0f);
    float lum = -1, r = -1, g = -1, b = -1;
    VX_MT_GetAverageLumRGBFull(p.data(), &lum, &r, &g, &b, 40, 24);
    EXPECT_NEAR(lum, 0.50001f, 1e-5f);
    EXPECT_FLOAT_EQ(r, 32768.0f / 65535.0f);
    EXPECT_FLOAT_EQ(b, 32768.0f / 65535.0f);
    VX_MT_GetAverageLumRGBFull(p.data(), nullptr, nullptr, &g, nullptr, 40, 24); // only non-null outputs
    EXPECT_FLOAT_EQ(g, 32768.0f / 65535.0f);
}

TEST_F(Statistics, ExactAveragesMatchReferenceOnBothPathsAndAllBandCounts)
{
    const int threads = VX_UI_GetIdealThreadCount();
    struct {
        int w, h;
    } sizes[] = {{37, 23}, {29999, 3}, {30000, 3}, {30001, 2}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const Pic p = pattern(s.w, s.h);
        const double want = reference(p);
        EXPECT_NEAR(VX_UI_GetAverageLuminanceFull(p.data(), float(s.w), float(s.h)), want, 2e-6);
        for (int t : {1, 2, 5, 8}) {
            VX_UI_SetIdealThreadCount(t);
            EXPECT_NEAR(VX_MT_GetAverageLuminanceFull(p.data(), float(s.w), float(s.h)), want, 2e-6) << t;
        }
        VX_UI_SetIdealThreadCount(threads);
    }
    // Red, green and blue averages of a picture with distinct channels.
    const Pic p = uniform(9, 7, 65535, 13107, 0);
    float lum, r, g, b;
    VX_MT_GetAverageLumRGBFull(p.data(), &lum, &r, &g, &b, 9, 7);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 0.2f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_NEAR(lum, 0.2125 + 0.7154 * 0.2, 1e-6);
}

TEST_F(Statistics, NullAndTinyPicturesGiveDefinedValues)
{
    EXPECT_EQ(VX_UI_GetAverageLuminance(nullptr, 8, 8), 0.0f);
    EXPECT_EQ(VX_UI_GetAverageLuminanceFull(nullptr, 8, 8), 0.0f);
    EXPECT_EQ(VX_MT_GetAverageLuminanceFull(nullptr, 8, 8), 0.0f);
    EXPECT_EQ(VX_UI_GetAverageMidtoneLuminanceFull(nullptr, 8, 8), 0.0f);
    EXPECT_EQ(VX_UI_GetAverageLuminanceDistance(nullptr, 8, 8, 0.5f), 0.0f);
    float lum = -1, r = -1;
    VX_MT_GetAverageLumRGBFull(nullptr, &lum, &r, nullptr, nullptr, 8, 8);
    EXPECT_EQ(lum, 0.0f);
    EXPECT_EQ(r, 0.0f);

    // One row of three pixels: the sampled forms have no (h >> 2) x (w >> 2)
    // samples, so they average the one sample they take instead of dividing by 0.
    const Pic row = uniform(3, 1, 65535, 65535, 65535);
    EXPECT_FLOAT_EQ(VX_UI_GetAverageLuminance(row.data(), 3, 1), float((255 * 65535) >> 8) / 65536.0f);
    EXPECT_NEAR(VX_UI_GetAverageLuminanceDistance(row.data(), 3, 1, 0.25f), 0.75f, 1e-5f);
    EXPECT_NEAR(VX_UI_GetAverageLuminanceFull(row.data(), 3, 1), 1.0f, 1e-6f);
    EXPECT_EQ(VX_UI_GetAverageLuminance(row.data(), 0, 1), 0.0f);
    EXPECT_EQ(VX_UI_GetAverageLuminanceFull(row.data(), 3, 0), 0.0f);

    // White value of a picture without rows: 0 instead of 0 / 0.
    float wr = -1, wg = -1, wb = -1;
    VX_GetWhiteValueFromPicture(row.data(), &wr, &wg, &wb, 3, 0);
    EXPECT_EQ(wr, 0.0f);
    EXPECT_EQ(wb, 0.0f);
    VX_GetWhiteValueFromPicture(nullptr, &wr, &wg, &wb, 3, 3);
    EXPECT_EQ(wg, 0.0f);
}

TEST_F(Statistics, SampledFormsReadEveryFourthRowAndColumn)
{
    // Sampled pixels (x and y multiples of 4) are grey 40000, all others 0.
    const int w = 16, h = 12;
    Pic p(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(40000 + c);
    EXPECT_FLOAT_EQ(VX_UI_GetAverageLuminance(p.data(), w, h),
                    float((54 * 40000 + 183 * 40001 + 18 * 40002) >> 8) / 65536.0f);
    float r, g, b;
    VX_GetWhiteValueFromPicture(p.data(), &r, &g, &b, w, h);
    EXPECT_FLOAT_EQ(r, 40000.0f / 65535.0f);
    EXPECT_FLOAT_EQ(b, 40002.0f / 65535.0f);
    const float L = (0.2125f * 40000 + 0.7154f * 40001 + 0.0721f * 40002) / 65535.0f;
    EXPECT_NEAR(VX_UI_GetAverageLuminanceDistance(p.data(), w, h, 0.1f), L - 0.1f, 1e-5f);
}

TEST_F(Statistics, MidtoneAverageWeighsTowardsMiddleGrey)
{
    // Half black, half middle grey: black carries no weight.
    Pic p = uniform(4, 4, 0, 0, 0);
    const Pic grey = uniform(4, 4, 32767, 32767, 32767);
    p.insert(p.end(), grey.begin(), grey.end());
    EXPECT_NEAR(VX_UI_GetAverageMidtoneLuminanceFull(p.data(), 4, 8), 32767.0f / 65535.0f, 1e-5f);
    // Black and white only: no weight at all, the sum is divided by 0.001 instead.
    Pic bw = uniform(2, 1, 0, 0, 0);
    bw.insert(bw.end(), {65535, 65535, 65535});
    EXPECT_NEAR(VX_UI_GetAverageMidtoneLuminanceFull(bw.data(), 3, 1), 0.0f, 1e-3f);
}

TEST_F(Statistics, MinimumAndMaximumLuminance)
{
    Pic p = uniform(3, 1, 0, 0, 0);
    for (uint16_t v : {uint16_t(1000), uint16_t(30000), uint16_t(65535), uint16_t(300)})
        p.insert(p.end(), {v, v, v});
    float lo = -1, hi = -1;
    VX_UI_GetMinMaxLuminance(p.data(), &lo, &hi, 7, 1);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, fixedGrey(65535));
    VX_UI_GetMinMaxLuminanceNoBlack(p.data(), &lo, &hi, 7, 1);
    EXPECT_FLOAT_EQ(lo, fixedGrey(300));
    VX_UI_GetMinMaxLuminancePercent(p.data(), &lo, &hi, 0.01f, 7, 1);
    EXPECT_FLOAT_EQ(lo, fixedGrey(1000));
    EXPECT_FLOAT_EQ(hi, fixedGrey(30000));
    VX_UI_EstimateMinMaxLuminance(p.data(), &lo, &hi, 7, 1);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, 1.0f);
    float only = -1;
    VX_UI_GetMinMaxLuminance(p.data(), nullptr, &only, 7, 1);
    EXPECT_FLOAT_EQ(only, fixedGrey(65535));

    // Start values for a null or empty picture.
    VX_UI_GetMinMaxLuminance(nullptr, &lo, &hi, 7, 1);
    EXPECT_FLOAT_EQ(lo, 2147483647.0f / 1073725440.0f);
    EXPECT_EQ(hi, 0.0f);
    VX_UI_EstimateMinMaxLuminance(p.data(), &lo, &hi, 0, 1);
    EXPECT_NEAR(lo, 10922.8f, 0.05f);
    EXPECT_EQ(hi, 0.0f);

    const std::vector<float> f = {0.5f, 0.5f, 0.5f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    EXPECT_FLOAT_EQ(VX_GetMinLuminance(f.data(), 3, 1), 0.2125f * 2.0f);
    EXPECT_FLOAT_EQ(VX_GetMaxLuminance(f.data(), 3, 1), 0.7154f);
    EXPECT_EQ(VX_GetMinLuminance(nullptr, 3, 1), 100000000.0f);
    EXPECT_EQ(VX_GetMaxLuminance(f.data(), 0, 0), 0.0f);
}

TEST_F(Statistics, QuantilesOfTheSampledHistogram)
{
    const float bin0 = 1.0f / 16384.0f;
    struct Case {
        const char* name;
        Pic pic;
        int w, h;
        float q3;
        float expect[3];
    };
    Pic ramp; // 64 grey levels 0, 1024, ..., 64512 in one row
    for (int k = 0; k < 64; ++k)
        ramp.insert(ramp.end(), 3, uint16_t(k * 1024));
    const Case cases[] = {
        {"black reports the first bin", uniform(8, 8, 0, 0, 0), 8, 8, 0.9f, {bin0, bin0, bin0}},
        {"uniform grey", uniform(8, 8, 32768, 32768, 32768), 8, 8, 0.9f, {8191 * bin0, 8191 * bin0, 8191 * bin0}},
        {"ramp; a fraction above 1 is never reached",
         ramp,
         64,
         1,
         1.5f,
         {float((16383 * 15 * 1024) >> 16) * bin0, float((16383 * 31 * 1024) >> 16) * bin0, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float p[3] = {-1, -1, -1};
        VX_UI_CalcHistogramPercentil(c.pic.data(), c.w, c.h, &p[0], &p[1], &p[2], 0.25f, 0.5f, c.q3, 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(p[k], c.expect[k]) << k;
    }
    // Every second pixel of every second row, and a step of 0 taken as 1.
    Pic checker(size_t(4) * 4 * 3, 65535);
    for (int y = 0; y < 4; y += 2)
        for (int x = 0; x < 4; x += 2)
            for (int c = 0; c < 3; ++c)
                checker[(size_t(y) * 4 + x) * 3 + c] = 0;
    float med = -1;
    VX_UI_CalcHistogramPercentil(checker.data(), 4, 4, nullptr, &med, nullptr, 0.25f, 1.0f, 0.75f, 2);
    EXPECT_FLOAT_EQ(med, bin0);
    VX_UI_CalcHistogramPercentil(checker.data(), 4, 4, nullptr, &med, nullptr, 0.25f, 1.0f, 0.75f, 0);
    EXPECT_FLOAT_EQ(med, 16382.0f * bin0);
}

TEST(BorderColour, AveragesTheBorderBands)
{
    // 1000 x 500: bands of 10 columns and 10 rows. Frame colour inside, a
    // different colour from pixel 10 on.
    const int w = 1000, h = 500;
    std::vector<uint32_t> pic(size_t(w) * h, 0xFF102030u);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 10 || y < 10 || x >= w - 10 || y >= h - 10)
                pic[size_t(y) * w + x] = 0xFF405060u;
    uint8_t r = 0, g = 0, b = 0;
    VX_UI_GetBorderColorFromBuffer(w, h, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x40);
    EXPECT_EQ(g, 0x50);
    EXPECT_EQ(b, 0x60);

    // Below 25 pixels both ways the bands would be empty: the outermost frame is used.
    std::vector<uint32_t> tiny(size_t(10) * 10, 0xFF000000u);
    for (int k = 0; k < 10; ++k)
        tiny[k] = tiny[90 + k] = tiny[size_t(k) * 10] = tiny[size_t(k) * 10 + 9] = 0xFF0A141Eu;
    VX_UI_GetBorderColorFromBuffer(10, 10, tiny.data(), &r, &g, &b);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);

    r = g = b = 9;
    VX_UI_GetBorderColorFromBuffer(0, 10, tiny.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    VX_UI_GetBorderColorFromBuffer(10, 10, nullptr, &r, &g, nullptr);
    EXPECT_EQ(g, 0);
}

// ---------------------------------------------------------------- histogram picture

class Histogram : public Statistics
{
protected:
    static constexpr uint32_t kBack = 0xff202020u;
    static constexpr uint32_t kGrid = 0xff606060u;

    int draw(const Pic* pic, int bins, int rows, int lum, int r, int g, int b, int cumulative = 0, int full = 1)
    {
        out_.assign(size_t(bins + 3) * rows, 0u);
        pitch_ = bins + 3;
        return VX_UI_calcHistogram(pic ? pic->data() : nullptr, out_.data(), pitch_, 16, 16, bins, rows, lum, r, g, b,
                                   cumulative, full);
    }
    uint32_t at(int x, int y) const { return out_[size_t(y) * pitch_ + x]; }
    static uint32_t greyRamp(int x, int bins)
    {
        const uint32_t v = uint32_t(float(x) / float(bins) * 255.0f);
        return 0xFF000000u | v << 16 | v << 8 | v;
    }
    // Columns whose pixel in row y is the grey ramp of the luminance area
    // (leaving out those whose ramp happens to equal the background).
    std::set<int> greyColumns(int bins, int y) const
    {
        std::set<int> s;
        for (int x = 0; x < bins; ++x)
            if (at(x, y) == greyRamp(x, bins) && greyRamp(x, bins) != kBack)
                s.insert(x);
        return s;
    }

    std::vector<uint32_t> out_;
    int pitch_ = 0;
};

TEST_F(Histogram, RefusalsAndGridBeforeThePictureIsTested)
{
    EXPECT_EQ(VX_UI_calcHistogram(nullptr, nullptr, 40, 16, 16, 40, 50, 1, 1, 1, 1, 0, 1), -2);
    // Too few bins or rows for the grid's fifths: refused, nothing drawn.
    EXPECT_EQ(draw(nullptr, 4, 50, 1, 0, 0, 0), -2);
    EXPECT_EQ(at(1, 1), 0u);
    EXPECT_EQ(draw(nullptr, 40, 4, 1, 0, 0, 0), -2);
    EXPECT_EQ(at(1, 1), 0u);

    // Null picture: background and grid are there, the pitch gap is not touched.
    EXPECT_EQ(draw(nullptr, 40, 50, 1, 1, 1, 1), -2);
    EXPECT_EQ(at(1, 1), kBack);
    EXPECT_EQ(at(0, 0), kGrid); // vertical line x = 0, dotted on even rows
    EXPECT_EQ(at(0, 1), kBack);
    EXPECT_EQ(at(8, 48), kGrid); // vertical line x = 40 / 5
    EXPECT_EQ(at(2, 39), kGrid); // horizontal line y = 49 - 50 / 5, dotted on even columns
    EXPECT_EQ(at(3, 39), kBack);
    EXPECT_EQ(at(40, 0), 0u);

    // Without the full grid only the lines on the outer rows and columns stay.
    draw(nullptr, 40, 50, 1, 1, 1, 1, 0, 0);
    EXPECT_EQ(at(0, 0), kGrid);
    EXPECT_EQ(at(2, 49), kGrid);
    EXPECT_EQ(at(2, 39), kBack);
    EXPECT_EQ(at(8, 48), kBack);
}

TEST_F(Histogram, SmoothingStartsAtFiftyBins)
{
    // One grey level: its luminance spike fills the whole height. Row 0 lies
    // above the curves, which start at row 1, and off the grid.
    const Pic p = uniform(16, 16, 32768, 32768, 32768);
    ASSERT_EQ(draw(&p, 40, 50, 1, 0, 0, 0), 0);
    EXPECT_EQ(greyColumns(40, 0), (std::set<int>{19})); // (40 x 32640) >> 16, unsmoothed
    EXPECT_EQ(at(18, 25), 0xFFFFFFFFu);                 // the rising curve
    ASSERT_EQ(draw(&p, 300, 50, 1, 0, 0, 0), 0);
    // Radius 2 spreads bin 149 over 147..151 at equal height.
    EXPECT_EQ(greyColumns(300, 0), (std::set<int>{147, 148, 149, 150, 151}));
}

TEST_F(Histogram, CumulativeKeepsTheLevelAfterTheSpike)
{
    const Pic p = uniform(16, 16, 32768, 32768, 32768);
    ASSERT_EQ(draw(&p, 40, 50, 1, 0, 0, 0, 1), 0);
    std::set<int> after;
    for (int x = 19; x < 40; ++x)
        if (x != 24 && x != 32) // the grid, dotted on even rows, lies on top
            after.insert(x);
    EXPECT_EQ(greyColumns(40, 0), after);
}

TEST_F(Histogram, ChannelAreasAddTheRampToTheirOwnChannel)
{
    const Pic p = uniform(16, 16, 32768, 0, 0);
    ASSERT_EQ(draw(&p, 40, 50, 0, 1, 0, 0), 0);
    const int k = (40 * 32768) >> 16; // 20
    const uint32_t ramp = uint32_t(float(k) / 40.0f * 255.0f);
    EXPECT_EQ(at(k, 0), 0xFF002020u | (0x20 + ramp) << 16);
    EXPECT_EQ(at(k, 25), 0xFFFF0000u); // the falling red curve
    EXPECT_EQ(at(k + 3, 0), kBack);
    EXPECT_EQ(at(k - 3, 0), kBack);
}

} // namespace

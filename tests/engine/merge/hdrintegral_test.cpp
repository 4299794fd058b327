// Fusion of a series into a float bitmap (and its two twins): metrics, the
// plain weighted mean by hand, the reference correction, the paths, bad input
// and the venice bracket written as an EXR against its radiance map.
#include "VX_calc.h"
#include "VX_calc_hdr.h"
#include "VX_calc_tm.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "merge/hdr_test_pictures.h"
#include "test_pictures.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct BitmapFree {
    void operator()(FIBITMAP* b) const { FreeImage_Unload(b); }
};
using FloatBitmap = std::unique_ptr<FIBITMAP, BitmapFree>;

// The fill of -7 marks samples nobody has written. Fused values are held at 0 or above in the hand
// calculation, so they cannot be mistaken for it.
FloatBitmap newBitmap(int w, int h, float fill = -7.0f)
{
    FloatBitmap b(FreeImage_AllocateT(FIT_RGBF, w, h));
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(b.get(), y));
        std::fill(line, line + 3 * w, fill);
    }
    return b;
}

// Channel c of picture pixel (x, y): picture row y is scan line h - 1 - y.
float at(FIBITMAP* b, int x, int y, int c)
{
    const int h = int(FreeImage_GetHeight(b));
    return reinterpret_cast<const float*>(FreeImage_GetScanLine(b, h - 1 - y))[3 * x + c];
}

// A series of n exposures with its own buffers and a float bitmap.
struct FloatSeries {
    int w, h;
    std::vector<std::vector<uint16_t>> pics, weights;
    std::vector<std::vector<int16_t>> manual;
    FloatBitmap bitmap;
    // Holds raw pointers into the vectors and the bitmap above, so a test that replaces one of
    // them has to set the matching pointer again. The unique_ptr member rules out copies of the
    // struct, which would point at the buffers of their source.
    VX_HDR_DATA data{};

    // The weights are flat but differ per exposure, 20000, 29000 and 38000 for the first three, so
    // a mix-up of slots changes the mean. Size and slot number alone decide the content, so two
    // series of one shape start equal.
    FloatSeries(int n, int width, int height) : w(width), h(height), bitmap(newBitmap(width, height))
    {
        const size_t px = size_t(w) * size_t(h);
        for (int i = 0; i < n; ++i) {
            pics.push_back(noisePicture(w, h, uint32_t(i + 1), 12000 + 20000 * i, 9000));
            weights.emplace_back(px, uint16_t(20000 + 9000 * i));
            manual.emplace_back(px, int16_t(0));
        }
        data.width = w;
        data.height = h;
        for (int i = 0; i < n; ++i) {
            data.image[i] = pics[size_t(i)].data();
            data.weightmap[i] = weights[size_t(i)].data();
            data.manualweightmap[i] = manual[size_t(i)].data();
        }
        data.sigmoid = 0.3f;
        data.fibitmap = bitmap.get();
    }
    void fuse() { VX_UI_calcHDRfusionIntegralf32toFiBitmap(&data, 0, h, 4); }
    std::vector<float> values() const
    {
        std::vector<float> v;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    v.push_back(at(bitmap.get(), x, y, c));
        return v;
    }
};

// The fusion reads process-wide settings. Each member keeps the value found when the fixture is
// built, before SetUp changes it, and TearDown puts it back even after a failed ASSERT. The thread
// count and the balance flag are left to the tests that change them.
class HDRIntegral : public ::testing::Test
{
protected:
    int metric = VX_UI_GetIntegralHDRFusionMetric();
    float multiplier = VX_UI_GetIntegralHDRMultiplier();
    float gamma = VX_UI_GetHDRGammaValue();
    int output = VX_UI_GetShowExecuteKernelOutput();
    void SetUp() override
    {
        VX_UI_SetIntegralHDRFusionMetric(0);
        VX_UI_SetIntegralHDRMultiplier(0.0f);
        {
            // PlainMeanByHandRowsBottomUp reads VX_mwtemp_table itself, so the table has to be
            // filled with a known factor first. The inner braces end the life of entry before the
            // next setter runs.
            const AsEntryPoint entry;
            VX_Pre_calcPixelMWtable(1.0f);
        }
        VX_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        VX_UI_SetIntegralHDRFusionMetric(metric);
        VX_UI_SetIntegralHDRMultiplier(multiplier);
        VX_UI_SetHDRGammaValue(gamma);
        VX_UI_SetShowExecuteKernelOutput(output);
    }
};

TEST_F(HDRIntegral, MetricTable)
{
    struct Case {
        float r, g, b;
        float want[7];
    };
    // The wanted figures of metric 0 fit 1 - 0.33333 * (r + g + b): 1 - 0.33333 * 1.2 = 0.600004
    // for the first colour. Those of metric 2 fit 1 minus the smallest channel, 0.8 and 0.9.
    const Case cases[] = {
        {0.2f, 0.4f, 0.6f, {0.600004f, 0.906304f, 0.8f, 0.217695f, 0.605935f, 0.402717f, 0.218377f}},
        {0.9f, 0.8f, 0.1f, {0.400006f, 0.861184f, 0.9f, 0.089133f, 0.689093f, 0.541116f, 0.115398f}},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < 7; ++m)
            EXPECT_NEAR(VX_calcHDRfusionMetricValue(m, c.r, c.g, c.b), c.want[m], 2e-5f) << "metric " << m;
        // Numbers outside 0 to 6 give exactly 0. PathsAndTheirMends builds on that: with metric 9
        // no exposure gets any weight.
        for (int m : {-1, 7, 100})
            EXPECT_EQ(VX_calcHDRfusionMetricValue(m, c.r, c.g, c.b), 0.0f) << "metric " << m;
    }
}

TEST_F(HDRIntegral, PlainMeanByHandRowsBottomUp)
{
    FloatSeries s(2, 3, 2);
    s.manual[1][4] = 1000; // a hand-painted favour of exposure 1 at (1, 1)
    s.fuse();
    const float g = VX_UI_GetHDRGammaValue();
    float a, b, low, high;
    // Only a and b enter the hand calculation. The float fusion stretches by the lowest and
    // highest pixel mean it finds, lo and hi, not by the ends low and high of the curve.
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, s.data.sigmoid);
    std::vector<float> y(18);
    float lo = 1e9f, hi = 0.0f;
    for (int p = 0; p < 6; ++p) {
        float W[2], S = 0.0f;
        for (int j = 0; j < 2; ++j) {
            // Adding 32768 turns the signed manual weight into a table index from 0 to 65535.
            // Twice the table entry is added to the map weight, and the floor of 1 / 65535 keeps S
            // above 0: an entry of -32767 would turn 20000 into -45534, which is raised to the
            // floor.
            W[j] = std::max(float(s.weights[j][p] + 2 * VX_mwtemp_table[s.manual[j][p] + 32768]) / 65535.0f,
                            1.0f / 65535.0f);
            S += W[j];
        }
        float D = 0.0f;
        for (int c = 0; c < 3; ++c) {
            float v = 0.0f;
            for (int j = 0; j < 2; ++j)
                v += s.pics[j][3 * p + c] / 65535.0f * (W[j] / S);
            y[3 * p + c] = 1.0f / (1.0f + b * std::exp(-a * (v * 10.0f - 5.0f)));
            D += y[3 * p + c] / 3.0f;
        }
        lo = std::min(lo, D);
        hi = std::max(hi, D);
    }
    for (int p = 0; p < 6; ++p)
        for (int c = 0; c < 3; ++c) {
            // The range comes from pixel means, so a single channel may lie outside it. Below lo
            // it is raised to 0, since a fractional power of a negative base is not a number.
            // There is no upper limit: a channel above hi is expected above 1.
            const float want = std::pow(std::max(0.0f, (y[3 * p + c] - lo) / (hi - lo)), g);
            EXPECT_NEAR(at(s.bitmap.get(), p % 3, p / 3, c), want, 2e-4f) << "pixel " << p << " channel " << c;
        }
}

TEST_F(HDRIntegral, ReferenceTakesOverWherePaintingRemoved)
{
    // Both exposures the picture A, painted out everywhere; the reference is A / 2.
    // The fused colour then takes the reference's brightness: the result of fusing A / 2.
    const int w = 10, h = 6;
    FloatSeries painted(2, w, h), plain(2, w, h);
    auto half = painted.pics[0];
    for (auto& v : half)
        v = uint16_t(v / 2 * 2); // even values halve exactly
    for (int j = 0; j < 2; ++j) {
        painted.pics[j] = half;
        painted.data.image[j] = painted.pics[j].data();
        std::fill(painted.manual[j].begin(), painted.manual[j].end(), int16_t(-16384));
    }
    std::vector<uint16_t> reference = half;
    for (auto& v : reference)
        v = uint16_t(v / 2);
    painted.data.reference = reference.data();
    painted.fuse();
    // Both slots of plain hold the reference itself, so the differing weights 20000 and 29000
    // cancel out of the mean, and only the curve, the stretch and the gamma act on it.
    for (int j = 0; j < 2; ++j) {
        plain.pics[j] = reference;
        plain.data.image[j] = plain.pics[j].data();
    }
    plain.fuse();
    const auto got = painted.values(), want = plain.values();
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_NEAR(got[i], want[i], 2e-4f) << i;

    // Without painting the reference changes nothing.
    FloatSeries with(2, w, h), without(2, w, h);
    with.data.reference = reference.data();
    with.fuse();
    without.fuse();
    EXPECT_TRUE(with.values() == without.values());
}

TEST_F(HDRIntegral, PathsAndTheirMends)
{
    // Builds a fresh series from the same inputs on each call, so results differ only through the
    // three arguments and can be compared exactly. The parameters hide the saved fixture members
    // of the same names.
    auto run = [](int n, int metric, float multiplier) {
        VX_UI_SetIntegralHDRFusionMetric(metric);
        VX_UI_SetIntegralHDRMultiplier(multiplier);
        FloatSeries s(n, 9, 5);
        s.fuse();
        return s.values();
    };
    // One usable exposure always takes the plain mean.
    const auto single = run(1, 0, 0.0f);
    for (float m : {1.0f, 2.5f})
        EXPECT_TRUE(run(1, 3, m) == single) << m;
    // Two exposures: the direct metric and the spline integral give other, defined values.
    const auto plain = run(2, 0, 0.0f);
    for (float m : {1.0f, 2.5f, 0.3f}) {
        const auto v = run(2, 0, m);
        EXPECT_FALSE(v == plain) << m;
        EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x) && x >= 0.0f; })) << m;
    }
    // A metric whose weights are all 0 falls back to the plain mean; so does a multiplier that is not a number.
    EXPECT_TRUE(run(2, 9, 1.0f) == plain);
    EXPECT_TRUE(run(2, 9, 2.5f) == plain);
    EXPECT_TRUE(run(2, 0, std::numeric_limits<float>::quiet_NaN()) == plain);
    // The largest multiplier still gives finite values.
    const auto capped = run(2, 1, 31.0f);
    EXPECT_TRUE(std::all_of(capped.begin(), capped.end(), [](float x) { return std::isfinite(x); }));
}

TEST_F(HDRIntegral, OneAndFourThreadsGiveTheSameBitmap)
{
    // The removal map's blur is the only part on the task pool.
    const int saved = VX_UI_GetIdealThreadCount();
    std::vector<float> got[2];
    int k = 0;
    for (int threads : {1, 4}) {
        VX_UI_SetIdealThreadCount(threads);
        FloatSeries s(3, 40, 70);
        // Painting down every third pixel of exposure 0 gives the removal map some content, and
        // the reference set below lets it act: without painting a reference changes nothing, and
        // the blur would go unseen.
        for (size_t i = 0; i < s.manual[0].size(); i += 3)
            s.manual[0][i] = int16_t(-9000);
        s.data.reference = s.data.image[1];
        s.fuse();
        got[k++] = s.values();
    }
    VX_UI_SetIdealThreadCount(saved);
    EXPECT_TRUE(got[0] == got[1]);
}

TEST_F(HDRIntegral, FlatPictureKeepsItsLevel)
{
    // Every pixel mean is the same: nothing to stretch, the values keep their sigmoid level.
    FloatSeries s(2, 4, 3);
    for (auto& p : s.pics)
        std::fill(p.begin(), p.end(), uint16_t(30000));
    s.fuse();
    float a, b, low, high;
    VX_calcHDRSigmoidCoefficients(&a, &b, &low, &high, s.data.sigmoid);
    // Any weighting of equal values returns the value: 30000 / 65535 = 0.458 becomes -0.42 on the
    // axis from -5 to 5. With lo equal to hi the stretch would divide by 0, so the wanted value
    // goes from the curve straight to the gamma.
    const float y = 1.0f / (1.0f + b * std::exp(-a * (30000.0f / 65535.0f * 10.0f - 5.0f)));
    for (float v : s.values())
        ASSERT_NEAR(v, std::pow(y, VX_UI_GetHDRGammaValue()), 1e-5f);
}

TEST_F(HDRIntegral, BadInputLeavesTheBitmapAlone)
{
    VX_UI_calcHDRfusionIntegralf32toFiBitmap(nullptr, 0, 4, 4);
    VX_UI_calcHDRfusionf64toFiBitmap(nullptr, 0, 4, 4);
    VX_UI_calcHDRfusionIntegral(nullptr, 0, 4);
    auto untouched = [](const FloatSeries& s) {
        const auto v = s.values();
        return std::all_of(v.begin(), v.end(), [](float x) { return x == -7.0f; });
    };
    {
        FloatSeries s(2, 5, 4); // a bitmap of another size
        // Replacing the member frees the old bitmap, so data.fibitmap must follow before the next
        // call. This 5 x 3 bitmap is not inspected; untouched() reads the 5 x 4 one made
        // afterwards.
        s.bitmap = newBitmap(5, 3);
        s.data.fibitmap = s.bitmap.get();
        s.fuse();
        VX_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 4, 4);
        s.bitmap = newBitmap(5, 4);
        s.data.fibitmap = s.bitmap.get();
        FloatBitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 5, 4));
        s.data.fibitmap = rgb16.get(); // not a float bitmap
        s.fuse();
        s.data.fibitmap = s.bitmap.get();
        s.data.manualweightmap[0] = s.data.manualweightmap[1] = nullptr; // no usable slot
        s.fuse();
        VX_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 3, 1, 4);
        EXPECT_TRUE(untouched(s));
    }
    {
        FloatSeries s(2, 5, 4); // rows outside the range stay
        // The end row is exclusive: 1 to 3 covers picture rows 1 and 2, counted from the top,
        // while rows 0 and 3 keep the fill.
        VX_UI_calcHDRfusionIntegralf32toFiBitmap(&s.data, 1, 3, 4);
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(at(s.bitmap.get(), x, 0, 0), -7.0f);
            EXPECT_EQ(at(s.bitmap.get(), x, 3, 2), -7.0f);
            EXPECT_NE(at(s.bitmap.get(), x, 1, 0), -7.0f);
        }
    }
    {
        // No value is checked in this block; it passes when the calls return. The result buffer
        // holds exactly one pixel, so the rows -5 to 100 have to be cut to row 0.
        FloatSeries s(3, 1, 1); // one pixel, a sigmoid that is not a number
        s.data.sigmoid = std::numeric_limits<float>::quiet_NaN();
        s.fuse();
        VX_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 1, 4);
        std::vector<uint16_t> result(3, 0);
        s.data.result = result.data();
        VX_UI_calcHDRfusionIntegral(&s.data, -5, 100);
    }
}

TEST_F(HDRIntegral, SixteenBitTwinFollowsTheFusion)
{
    FloatSeries s(1, 16, 8);
    std::vector<uint16_t> twin(size_t(16) * 8 * 3, 0), fusion(twin.size(), 0);
    s.data.result = fusion.data();
    // The extremes collect over calls, so they are cleared before each of the two fusions; the
    // EVmin and EVmax checked below then come from the twin alone.
    VX_UI_ResetHDRExtremes();
    VX_UI_calcHDRfusion(&s.data, 0, 8);
    VX_UI_ResetHDRExtremes();
    VX_UI_SetIsHDRLuminanceBalanceNeeded(0);
    s.data.result = twin.data();
    VX_UI_calcHDRfusionIntegral(&s.data, 0, 8);
    // For weight 20000, 2^31 / S is cut to 107374, and 107374 * 20000 falls 3648 short of 2^31.
    for (size_t i = 0; i < twin.size(); ++i)
        ASSERT_NEAR(twin[i], fusion[i], 24) << i; // the integer weights lose a little against 2^31 / S
    EXPECT_GT(EVmax, 0.1f);
    EXPECT_LT(EVmin, EVmax);
    EXPECT_EQ(VX_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
    s.manual[0][5] = 3000;
    VX_UI_calcHDRfusionIntegral(&s.data, 0, 8);
    EXPECT_EQ(VX_UI_GetIsHDRLuminanceBalanceNeeded(), 1) << "a painted weight asks for the balance";
    VX_UI_SetIsHDRLuminanceBalanceNeeded(0);
    // The metric and spline paths give defined 16-bit values too.
    FloatSeries two(2, 16, 8);
    two.data.result = twin.data();
    for (float m : {1.0f, 3.0f}) {
        VX_UI_SetIntegralHDRFusionMetric(6);
        VX_UI_SetIntegralHDRMultiplier(m);
        VX_UI_calcHDRfusionIntegral(&two.data, 0, 8);
    }
    EXPECT_GT(*std::max_element(twin.begin(), twin.end()), 0);
}

// Here the lowest and highest single channel reach 0 and 1. The plain float fusion takes its range
// from pixel means, so a channel can pass 1 there.
TEST_F(HDRIntegral, DoublePrecisionTwinStretchesEveryChannel)
{
    FloatSeries s(2, 12, 7);
    VX_UI_calcHDRfusionf64toFiBitmap(&s.data, 0, 7, 4);
    const auto v = s.values();
    EXPECT_NEAR(*std::min_element(v.begin(), v.end()), 0.0f, 1e-6f);
    EXPECT_NEAR(*std::max_element(v.begin(), v.end()), 1.0f, 1e-6f);
}

// Log luminance of a float picture, one value per pixel, rows top-down.
std::vector<double> logLuminance(FIBITMAP* b)
{
    const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
    // A picture with alpha has four samples per pixel; with a stride of 3 the colours would drift
    // by one sample at each pixel.
    const int channels = FreeImage_GetImageType(b) == FIT_RGBAF ? 4 : 3;
    std::vector<double> l;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const float* p = line + size_t(x) * channels;
            // The floor of 1e-6 keeps the logarithm finite for black or negative samples, at about
            // -13.8.
            l.push_back(std::log(std::max(1e-6, 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2])));
        }
    }
    return l;
}

// Pearson correlation, which ignores offset and scale. That suits log luminance: the logarithm of
// k * L^g is g * log L + log k, so an exposure factor or a positive gamma does not lower the
// result. Both vectors need the same length, since a.size() bounds the loops, and neither may be
// constant.
double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= double(a.size());
    mb /= double(b.size());
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

// A 16-bit RGB TIFF as an RGB48 picture.
Picture loadRGB16Tiff(const std::string& rel)
{
    const std::string path = testDataPath(rel);
    Bitmap b(FreeImage_Load(FIF_TIFF, path.c_str()));
    Picture p;
    if (!b || FreeImage_GetImageType(b.get()) != FIT_RGB16)
        return p;
    p.w = int(FreeImage_GetWidth(b.get()));
    p.h = int(FreeImage_GetHeight(b.get()));
    p.rgb.assign(size_t(p.w) * size_t(p.h) * 3, 0);
    // The pitch is passed because FreeImage pads scan lines to 4 bytes: a width of 5 has 30 bytes
    // of samples but takes 32. The target has no padding and must already have its full size.
    VX_own_FreeImage_fromrgb16(p.w, p.h, b.get(), int(FreeImage_GetPitch(b.get())), p.rgb.data());
    return p;
}

TEST_F(HDRIntegral, VeniceTiffsFuseIntoAnExrThatFollowsTheRadianceMap)
{
    std::vector<Picture> pics;
    for (int i = 0; i < 3; ++i) {
        pics.push_back(loadRGB16Tiff("brackets/venice-aligned/exp_" + std::to_string(i) + ".tif"));
        ASSERT_FALSE(pics.back().rgb.empty());
    }
    const int w = pics[0].w, h = pics[0].h;
    const size_t px = size_t(w) * size_t(h);
    std::vector<std::vector<uint16_t>> weights(3, std::vector<uint16_t>(px));
    std::vector<std::vector<int16_t>> manual(3, std::vector<int16_t>(px, 0));
    VX_HDR_DATA d{};
    d.width = w;
    d.height = h;
    for (int i = 0; i < 3; ++i) {
        d.image[i] = pics[size_t(i)].rgb.data();
        d.weightmap[i] = weights[size_t(i)].data();
        d.manualweightmap[i] = manual[size_t(i)].data();
        d.globalweight[i] = 0.5f;
        d.avgluminance[i] = VX_UI_GetAverageLuminanceFull(d.image[i], float(w), float(h));
    }
    d.reference = d.image[1];
    d.previewscalingfactor = 1.0f;
    d.sigmoid = 0.5f;
    for (int r = 0; r < 5; ++r)
        d.p[r][0] = 0.5f;
    // Weight maps as the merge makes them (no result picture: only the weight maps).
    VX_HDR_PASS pass;
    pass.kernelName = "VX_calcPixelFastHDRabsdist";
    pass.report = 0;
    // Has to come before the fusion: the weight maps are still all 0 here, and this pass fills
    // them.
    ASSERT_EQ(VX_UI_mergeSeriesPass(&d, &pass), VX_SUCCESS);
    VX_UI_SetIntegralHDRFusionMetric(0);
    VX_UI_SetIntegralHDRMultiplier(0.0f);
    FloatBitmap fused(FreeImage_AllocateT(FIT_RGBF, w, h));
    d.fibitmap = fused.get();
    VX_UI_calcHDRfusionIntegralf32toFiBitmap(&d, 0, h, 4);

    // Through an EXR file in memory and back.
    FIMEMORY* mem = FreeImage_OpenMemory();
    // EXR_FLOAT stores 32-bit floats; by default FreeImage would write half floats and round the
    // fused values.
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_EXR, fused.get(), mem, EXR_FLOAT));
    FreeImage_SeekMemory(mem, 0, SEEK_SET);
    FloatBitmap reread(FreeImage_LoadFromMemory(FIF_EXR, mem));
    FreeImage_CloseMemory(mem);
    ASSERT_TRUE(reread);
    const std::string path = testDataPath("hdr/venice.exr");
    FloatBitmap radiance(FreeImage_Load(FIF_EXR, path.c_str()));
    ASSERT_TRUE(radiance);
    ASSERT_EQ(int(FreeImage_GetWidth(radiance.get())), w);
    const double r = correlation(logLuminance(reread.get()), logLuminance(radiance.get()));
    EXPECT_GT(r, 0.95) << "log luminance of the fused EXR against the radiance map";
}

} // namespace

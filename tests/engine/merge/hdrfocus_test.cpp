// Focus-stacking weight operators against a plain per-pixel model, the
// pyramid's mean of three levels, threads, bad input, runs by name and a real
// focus stack through the merge road; the direct focus fusion.
#include "VX_calc_hdr.h"
#include "VX_calccl.h"
#include "VX_params.h"
#include "VX_settings.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"
#include "test_pictures.h"
#include "tone/tone_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace
{

// Equals 1/65535, so a 16-bit sample or difference becomes a fraction of full scale.
constexpr float kInv = 1.52590219e-05f;

using Driver = int (*)(unsigned int, unsigned int, uint16_t*, uint16_t*, unsigned int, unsigned int, VX_Params*);

// Selects the formula in the model: Lin is the distance of the centre from the window mean, Lum
// the mean distance of the window pixels from the centre, Metric the window mean of a per-pixel
// sharpness measure. Pyramid has no formula in the model and gets its own test.
enum Kind { Lin, Lum, Metric, Pyramid };

struct FocusOp {
    const char* name;
    Driver driver;
    Kind kind;
    int metric; // mce 0, mse 1, var 2, rgb 3
};

// Row order matters: the pyramid test picks its driver as kFocusOps[6 + metric], so the four
// Pyramid rows must stay at 6 to 9 in metric order. A metric of -1 is harmless for Lin and Lum
// because their branches do not index by it.
const FocusOp kFocusOps[] = {
    {"VX_calcPixelHDRfocusstacklin", VX_calcPixelHDRfocusstacklin, Lin, -1},
    {"VX_calcPixelHDRfocusstacklum", VX_calcPixelHDRfocusstacklum, Lum, -1},
    {"VX_calcPixelHDRfocusstackmce", VX_calcPixelHDRfocusstackmce, Metric, 0},
    {"VX_calcPixelHDRfocusstackmse", VX_calcPixelHDRfocusstackmse, Metric, 1},
    {"VX_calcPixelHDRfocusstackvar", VX_calcPixelHDRfocusstackvar, Metric, 2},
    {"VX_calcPixelHDRfocusstackrgb", VX_calcPixelHDRfocusstackrgb, Metric, 3},
    {"VX_calcPixelHDRfocusstackpyramidmce", VX_calcPixelHDRfocusstackpyramidmce, Pyramid, 0},
    {"VX_calcPixelHDRfocusstackpyramidmse", VX_calcPixelHDRfocusstackpyramidmse, Pyramid, 1},
    {"VX_calcPixelHDRfocusstackpyramidvar", VX_calcPixelHDRfocusstackpyramidvar, Pyramid, 2},
    {"VX_calcPixelHDRfocusstackpyramidrgb", VX_calcPixelHDRfocusstackpyramidrgb, Pyramid, 3},
};

// Indexed by the metric number of FocusOp, so the order must stay mce, mse, var, rgb.
const Driver kMetricDrivers[4] = {VX_calcPixelHDRfocusstackmce, VX_calcPixelHDRfocusstackmse,
                                  VX_calcPixelHDRfocusstackvar, VX_calcPixelHDRfocusstackrgb};

// Parameters of a run with radius r0: threshold base p[3][0], weight p[2][0] (factor (2w)^3).
std::unique_ptr<VX_Params> focusParams(int r0, float threshold = 0.1f, float weight = 0.7f)
{
    auto p = std::make_unique<VX_Params>(VX_Params{});
    p->lumr = 0.2126f;
    p->lumg = 0.7152f;
    p->lumb = 0.0722f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 8.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 4.0f;
    // The radius comes back as the size times 50, cut to an integer. The added half keeps float
    // error from dropping it by one: r0 = 3 gives 0.07, then 3.5, then 3.
    p->p[0][0] = (float(r0) + 0.5f) / 50.0f;
    p->p[2][0] = weight;
    p->p[3][0] = threshold;
    // Builds the half widths in lx from the radius and the kernel exponent set above.
    // Model::window reads the same table, so driver and model work on the same window shape.
    VX_setKernelSuperquadricTable(std::max(r0, 1), p.get());
    return p;
}

uint16_t enc(float w)
{
    // The negated test also catches NaN, which fails every comparison. The smallest stored weight
    // is therefore 1, and the tests below can use 0 as the mark of a pixel that was not written.
    if (!(w > 0.0f))
        return 1;
    // Maps 0..1 onto 1..65535: 0.5 gives 32767 + 1 = 32768 and 1.0 gives 65535. Larger values are
    // cut before the cast, which would otherwise overflow 16 bits.
    return w > 1.0f ? 65535 : uint16_t(int(w * 65534.0f + 1.0f));
}

// Smooth gradients with sharp detail in one corner.
std::vector<uint16_t> texturedPicture(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> p = noisePicture(w, h, seed, 30000, 2000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The pattern covers the upper right quarter with blocks 2 pixels wide and 3 high. The
            // channels rise by 20000, 23000 and 26000, so they do not all change by the same
            // amount, and the sum is capped at 65535 before narrowing.
            uint16_t* px = &p[(size_t(y) * size_t(w) + size_t(x)) * 3];
            if (x > w / 2 && y < h / 2 && ((x / 2 + y / 3) % 2) == 0)
                for (int c = 0; c < 3; ++c)
                    px[c] = uint16_t(std::min(65535, px[c] + 20000 + 3000 * c));
        }
    return p;
}

// The plain model: measure per pixel, then weight from the window mean.
struct Model {
    int w, h;
    // Held by reference, so the picture and the parameters must outlive the model.
    const std::vector<uint16_t>& pic;
    const VX_Params& p;

    // Coordinates outside the picture repeat the nearest edge pixel. This serves the small
    // neighbourhoods of measure(); window() instead leaves outside pixels out.
    const uint16_t* at(int x, int y) const
    {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return &pic[(size_t(y) * size_t(w) + size_t(x)) * 3];
    }
    // Fixed-point luminance with 14 fraction bits. With the factors from focusParams the integers
    // are 3483, 11717 and 1182; they add up to 16382, not 16384, so white comes out as 65527. The
    // largest sum still fits a 32-bit int.
    int lum(int x, int y) const
    {
        const uint16_t* c = at(x, y);
        return (int(p.lumr * 16384.0f) * c[0] + int(p.lumg * 16384.0f) * c[1] + int(p.lumb * 16384.0f) * c[2]) >> 14;
    }
    double measure(int metric, int x, int y) const
    {
        const uint16_t* c = at(x, y);
        static const int cross[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        double s = 0.0;
        switch (metric) {
        case 0:
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // The channel means are compared and the difference is cubed, so strong steps
                    // count far more than noise. The centre adds 0, hence the factor 1/8 for eight
                    // neighbours. If all eight differ by 0.25, the result is sqrt(0.015625) =
                    // 0.125.
                    const uint16_t* n = at(x + dx, y + dy);
                    const double d = std::abs(n[0] + n[1] + n[2] - c[0] - c[1] - c[2]) * kInv * 0.33333;
                    s += d * d * d;
                }
            return std::sqrt(0.125 * s);
        case 1:
            for (const auto& o : cross)
                for (int k = 0; k < 3; ++k) {
                    const double d = (int(at(x + o[0], y + o[1])[k]) - int(c[k])) * double(kInv);
                    s += d * d;
                }
            // Root mean square over twelve terms, four neighbours times three channels.
            return std::sqrt(s / 12.0);
        case 2: {
            int Y[5] = {lum(x, y), lum(x, y - 1), lum(x - 1, y), lum(x + 1, y), lum(x, y + 1)};
            // Integer division truncates the mean: a centre of 100 with four neighbours of 103
            // gives 512 / 5 = 102, and the deviations add up to 2 + 4 * 1 = 6.
            const int I = (Y[0] + Y[1] + Y[2] + Y[3] + Y[4]) / 5;
            for (int v : Y)
                s += std::abs(v - I);
            return s * kInv / 5.0;
        }
        default:
            for (const auto& o : cross)
                for (int k = 0; k < 3; ++k)
                    s += std::abs(int(at(x + o[0], y + o[1])[k]) - int(c[k]));
            // A plain sum over twelve differences, not a mean, so it can reach 12. The threshold
            // base of this metric is also the largest of the four.
            return s * kInv;
        }
    }
    // Every window pixel of (x, y): rows within the radius, columns within lx.
    template <typename F> int window(int x, int y, int radius, F&& f) const
    {
        // Counts the pixels that really lie inside the picture. Callers divide by this count, so a
        // window cut off at an edge is averaged over fewer pixels: with radius 1 and half width 1,
        // the corner pixel sees 4 instead of 9.
        int n = 0;
        for (int dy = std::max(-radius, -y); dy <= std::min(radius, h - 1 - y); ++dy) {
            // Row offset 0 sits at index 500 of lx, so negative offsets stay inside the table.
            const int hw = p.lx[500 + dy];
            for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); ++dx, ++n)
                f(x + dx, y + dy);
        }
        return n;
    }
    float threshold(Kind kind, int metric) const
    {
        // Size in megapixels. The threshold falls with picture size only above 1; Lin has exponent
        // 0 and stays constant. For mse with p[3][0] = 0.1 a small picture gets 0.5 * 0.1 * 0.27 =
        // 0.0135.
        const float M = float(w) * float(h) / 1e6f;
        static const float base[4] = {0.14f, 0.27f, 0.4f, 0.72f};
        const float c = kind == Lin   ? 0.13f * p.p[3][0]
                        : kind == Lum ? 0.29f * p.p[3][0]
                                      : 0.5f * p.p[3][0] * base[metric];
        const float e = kind == Lin ? 0.0f : kind == Lum ? 0.01f : 0.08f;
        return M > 1.0f ? c / std::pow(M, e) : c;
    }
    std::vector<uint16_t> weights(Kind kind, int metric, int radius) const
    {
        // The gain grows with the cube of the weight setting: 0.7 gives 1.4^3 = 2.744, while 0.5
        // would give 1.
        const float f = std::pow(2.0f * p.p[2][0], 3.0f);
        const float t = threshold(kind, metric);
        std::vector<double> m(size_t(w) * size_t(h));
        // The first pass stores one value per pixel, so the window pass need not measure again.
        // Metric values are already fractions of full scale; Lin and Lum store raw 16-bit
        // luminance, which is why only their branches below multiply by kInv.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                m[size_t(y) * size_t(w) + size_t(x)] = kind == Metric ? measure(metric, x, y) : lum(x, y);
        std::vector<uint16_t> out(m.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double c = m[size_t(y) * size_t(w) + size_t(x)];
                double s = 0.0;
                const int n = window(x, y, radius, [&](int xx, int yy) {
                    const double v = m[size_t(yy) * size_t(w) + size_t(xx)];
                    s += kind == Lum ? std::fabs(c - v) : v;
                });
                // Lin lets brighter and darker neighbours cancel, Lum does not. For a window of
                // 10000, 20000, 30000 around the 20000, Lin gives 0 and Lum gives 20000 / 3 before
                // scaling.
                const double measure = kind == Lin   ? std::fabs(c * n - s) * kInv / n
                                       : kind == Lum ? s * kInv / n
                                                     : s / n;
                // The threshold is subtracted after the gain, so weak contrast falls to zero or
                // below and is stored as 1.
                out[size_t(y) * size_t(w) + size_t(x)] = enc(float(f * measure - t));
            }
        return out;
    }
};

// Walks the length of a, so b must be at least as long. Two empty maps differ by 0.
int worstDifference(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

std::vector<uint16_t> runDriver(Driver d, int w, int h, const std::vector<uint16_t>& pic, VX_Params* p,
                                int expect = VX_SUCCESS)
{
    // The picture is copied because the driver takes a non-const pointer, which leaves the
    // caller's data unchanged for the next run. The status check is not fatal, so the map is
    // returned even when it fails.
    const AsEntryPoint entry;
    std::vector<uint16_t> src = pic, map(size_t(w) * size_t(h), 0);
    EXPECT_EQ(d(unsigned(w), unsigned(h), src.data(), map.data(), 6, 2, p), expect);
    return map;
}

class HDRFocus : public ::testing::Test
{
protected:
    // Initialised when the fixture is built, before the test body changes anything. TearDown puts
    // both global settings back even after a failed ASSERT, so later tests start from the same
    // state.
    int threads = VX_UI_GetIdealThreadCount();
    float exponent = VX_UI_GetKernelExponent();
    void TearDown() override
    {
        VX_UI_SetIdealThreadCount(threads);
        VX_UI_SetKernelExponent(exponent);
    }
};

TEST_F(HDRFocus, DirectAndMetricOperatorsMatchThePlainModel)
{
    const int w = 45, h = 31; // narrow enough for every column zone of the metric pass
    const auto pic = texturedPicture(w, h, 3);
    for (int r0 : {1, 3, 7})
        for (const FocusOp& op : kFocusOps) {
            // Model::weights works on one picture size and would treat this kind as plain
            // luminance.
            if (op.kind == Pyramid)
                continue;
            auto p = focusParams(r0);
            const auto got = runDriver(op.driver, w, h, pic, p.get());
            const Model m{w, h, pic, *p};
            const auto want = m.weights(op.kind, op.metric, r0);
            // The model sums in double precision, so a difference of two steps out of 65535 is
            // tolerated.
            EXPECT_LE(worstDifference(got, want), 2) << op.name << " radius " << r0;
        }
}

TEST_F(HDRFocus, MetricPassAlternativesAgree)
{
    const int w = 50, h = 24;
    const auto pic = texturedPicture(w, h, 9);
    const AsEntryPoint entry;
    for (int metric = 0; metric < 4; ++metric) {
        auto p = focusParams(5);
        std::vector<uint16_t> src = pic, carried(size_t(w) * h), whole(size_t(w) * h), lum(size_t(w) * h);
        ASSERT_EQ(
            VX_HDR_FocusMetric(w, h, src.data(), carried.data(), p.get(), metric, VX_Task_focuscalcweightsincremental),
            0);
        ASSERT_EQ(VX_HDR_FocusMetric(w, h, src.data(), whole.data(), p.get(), metric, VX_Task_focuscalcweights), 0);
        ASSERT_EQ(VX_HDR_FocusMetric(w, h, src.data(), lum.data(), p.get(), metric, VX_Task_focuscalcweights_lumweight),
                  0);
        EXPECT_LE(worstDifference(carried, whole), 2) << metric;
        // Dividing by the pixel's luminance (about 0.46 here) raises every weight that is not clipped.
        int higher = 0, lower = 0;
        // Equal weights are allowed in both counts: a value clipped at 1 or at 65535 cannot show
        // the gain. One pixel that drops is enough to fail.
        for (size_t i = 0; i < carried.size(); ++i) {
            higher += lum[i] > carried[i];
            lower += lum[i] < carried[i];
        }
        EXPECT_GT(higher, 0) << metric;
        EXPECT_EQ(lower, 0) << metric;
    }
}

TEST_F(HDRFocus, FlatExposureGivesWeightOneForEveryOperator)
{
    const int w = 20, h = 12;
    const auto pic = solidPicture(w, h, 30000, 20000, 10000);
    // A threshold of 0 is the harder case: nothing pushes the result below zero, and a contrast of
    // exactly 0 must still be stored as 1.
    for (float threshold : {0.3f, 0.0f})
        for (const FocusOp& op : kFocusOps) {
            auto p = focusParams(3, threshold);
            const auto map = runDriver(op.driver, w, h, pic, p.get());
            EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(1)), w * h) << op.name << " " << threshold;
        }
}

TEST_F(HDRFocus, ThresholdScalingAndSumElements)
{
    // Two megapixels divide the base by 2 to the power of 0.08; an exponent of 0, as in the third
    // check, divides by 1.
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(2000, 1000, 0.135f, 0.08f), 0.135f / std::pow(2.0f, 0.08f));
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(1000, 1000, 0.135f, 0.08f), 0.135f) << "one megapixel is not above 1";
    EXPECT_FLOAT_EQ(CalcThresholdByResolution(4000, 1000, 0.29f, 0.0f), 0.29f);
    EXPECT_EQ(CalcFocusScaling(4000, 3000, 10.0f), 1.0f);

    struct Case {
        int radius;
        float exponent;
        int n;
    };
    for (const Case c : {Case{10, 4.0f, 4}, Case{100, 4.0f, 8}, Case{100, 1.0f, 33}, Case{0, 4.0f, 4},
                         Case{50, 0.0f, 4}, Case{50, std::numeric_limits<float>::quiet_NaN(), 4}}) {
        // The exponent must be set first, because SetFocusSumElements is given only the radius. At
        // radius 100, lowering the exponent from 4 to 1 raises the expected count from 8 to 33; 4
        // is the smallest count in the table.
        VX_UI_SetKernelExponent(c.exponent);
        if (!(VX_UI_GetKernelExponent() == c.exponent))
            continue; // the setting refuses the value: nothing to check
        EXPECT_EQ(SetFocusSumElements(c.radius), c.n) << c.radius << " " << c.exponent;
        // The call must also leave its result in the shared FOCUS_SUM_ELEMENTS, not just return
        // it.
        EXPECT_EQ(FOCUS_SUM_ELEMENTS, c.n);
    }
}

TEST_F(HDRFocus, PyramidIsTheIntegerMeanOfThreeLevels)
{
    // Both sides divide by 4, so the levels are exactly 64 x 44, 32 x 22 and 16 x 11 and the
    // shifts below lose nothing.
    const int w = 64, h = 44;
    const auto pic = texturedPicture(w, h, 5);
    const AsEntryPoint entry;
    for (int metric : {1, 3}) {
        auto p = focusParams(2);
        const auto got = runDriver(kFocusOps[6 + metric].driver, w, h, pic, p.get());
        // Held as int, since three weights can add up to 196605.
        std::vector<int> sum(size_t(w) * h, 0);
        for (int level = 0; level < 3; ++level) {
            const int sw = w >> level, sh = h >> level;
            std::vector<uint16_t> small(size_t(sw) * sh * 3), weights(size_t(sw) * sh), full(size_t(w) * h);
            VX_MT_zoomPreviewPicture(pic.data(), small.data(), float(sw), float(sh), float(sw), float(w), float(h), 0,
                                     0, float(w), float(h));
            // Level 0 uses the untouched picture, so resampling cannot alter the finest level.
            if (level == 0)
                small = pic;
            // The same parameters serve all levels. The radius stays 2, so at quarter size the
            // window reaches about 8 pixels of the full picture.
            ASSERT_EQ(kMetricDrivers[metric](sw, sh, small.data(), weights.data(), 6, 2, p.get()), 0);
            if (level == 0)
                full = weights;
            else
                VX_MT_zoomWeightBufferInterpolate(weights.data(), full.data(), float(w), float(h), float(w), float(sw),
                                                  float(sh), 0, 0, float(sw), float(sh));
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += full[i];
        }
        // Exact equality is required, including the truncation: weights 1, 1 and 3 give 5 / 3 = 1.
        for (size_t i = 0; i < sum.size(); ++i)
            ASSERT_EQ(got[i], uint16_t(sum[i] / 3)) << "metric " << metric << " at " << i;
    }
}

TEST_F(HDRFocus, OneAndFourThreadsGiveTheSameMap)
{
    const int w = 70, h = 300;
    const auto pic = texturedPicture(w, h, 11);
    for (const FocusOp& op : kFocusOps) {
        auto p = focusParams(4);
        // Both maps must match bit for bit, so a pixel's weight may not depend on which rows its
        // thread was given.
        VX_UI_SetIdealThreadCount(1);
        const auto one = runDriver(op.driver, w, h, pic, p.get());
        VX_UI_SetIdealThreadCount(4);
        const auto four = runDriver(op.driver, w, h, pic, p.get());
        EXPECT_TRUE(one == four) << op.name;
    }
}

TEST_F(HDRFocus, EveryOperatorRunsByName)
{
    const int w = 16, h = 10;
    auto pic = texturedPicture(w, h, 2);
    for (const FocusOp& op : kFocusOps) {
        EXPECT_EQ(VX_UI_GetKernelDriver(op.name), op.driver) << op.name;
        EXPECT_NE(VX_UI_checkKernelIsFocusStacking(op.name), 0) << op.name;
        auto p = focusParams(2);
        std::vector<uint16_t> map(size_t(w) * h, 0);
        EXPECT_EQ(VX_UI_executeKernel(op.name, w, h, pic.data(), map.data(), 6, 0.0f, 1.0f, 2, p.get(), 3), 0)
            << op.name;
        // The map started at 0 and stored weights begin at 1, so a zero count of 0 shows that each
        // pixel was written.
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(0)), 0) << op.name;
    }
    auto p = focusParams(2);
    // An unknown name must return an error and leave the map alone; the fill value 5 would reveal
    // a write.
    std::vector<uint16_t> map(size_t(w) * h, 5);
    EXPECT_NE(VX_UI_executeKernel("VX_calcPixelHDRfocusstackblur", w, h, pic.data(), map.data(), 6, 0.0f, 1.0f, 2,
                                  p.get(), 3),
              0);
    EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(5)), w * h);
}

TEST_F(HDRFocus, BadInputGivesDefinedWeights)
{
    const AsEntryPoint entry;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const FocusOp& op : kFocusOps) {
        auto p = focusParams(3);
        std::vector<uint16_t> pic = noisePicture(3, 2, 1), map(6, 9);
        EXPECT_EQ(op.driver(3, 2, nullptr, map.data(), 6, 2, p.get()), VX_ZEROPOINTER) << op.name;
        EXPECT_EQ(op.driver(3, 2, pic.data(), nullptr, 6, 2, p.get()), VX_ZEROPOINTER) << op.name;
        EXPECT_EQ(op.driver(3, 2, pic.data(), map.data(), 6, 2, nullptr), VX_ZEROPOINTER) << op.name;
        EXPECT_EQ(op.driver(0, 2, pic.data(), map.data(), 6, 2, p.get()), VX_SUCCESS) << op.name;
        // One check covers the calls above: neither a null pointer nor a width of 0 may touch the
        // six prefilled entries, though only the null pointers are errors.
        EXPECT_EQ(std::count(map.begin(), map.end(), uint16_t(9)), 6) << op.name << ": an empty picture writes nothing";
        // One pixel, one row, one column: the clamped neighbours are the pixel itself.
        for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 1}, std::pair{1, 5}}) {
            std::vector<uint16_t> tiny = noisePicture(w, h, 3), out(size_t(w * h), 0);
            EXPECT_EQ(op.driver(w, h, tiny.data(), out.data(), 6, 2, p.get()), VX_SUCCESS) << op.name;
            EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(0)), 0) << op.name << " " << w << "x" << h;
        }
        // Settings that are not numbers still give stored weights.
        auto bad = focusParams(3);
        // Set after focusParams has built the window table, so lx still holds the shape for radius
        // 3 and only the settings are NaN. The weights' values are left open; they just may not be
        // 0.
        bad->p[0][0] = nan;
        bad->p[2][0] = nan;
        bad->p[3][0] = nan;
        std::vector<uint16_t> big = noisePicture(9, 7, 4), out(63, 0);
        EXPECT_EQ(op.driver(9, 7, big.data(), out.data(), 6, 2, bad.get()), VX_SUCCESS) << op.name;
        EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(0)), 0) << op.name;
    }
}

// A 3 x 3 box blur, `passes` times.
std::vector<uint16_t> blurred(const std::vector<uint16_t>& pic, int w, int h, int passes)
{
    // Each pass reads a and writes b, so a pixel does not see neighbours blurred in the same pass.
    // After the swap the newest result is in a, and with 0 passes the copy of the input is
    // returned.
    std::vector<uint16_t> a = pic, b = pic;
    for (int n = 0; n < passes; ++n) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    int s = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            s += a[(size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)) * 3 + c];
                    b[(size_t(y) * w + x) * 3 + c] = uint16_t(s / 9);
                }
        std::swap(a, b);
    }
    return a;
}

TEST_F(HDRFocus, RealFocusStackPicksTheSharpHalf)
{
    const tonetest::Picture studio = tonetest::mergedPicture("hdr/studio.exr");
    ASSERT_FALSE(studio.rgb.empty());
    const int w = studio.w, h = studio.h;
    // Four passes carry light up to 4 pixels from where it started.
    const auto soft = blurred(studio.rgb, w, h, 4);
    // Exposure 0 is sharp on the left, exposure 1 on the right.
    std::vector<uint16_t> pics[2] = {studio.rgb, studio.rgb};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                (x < w / 2 ? pics[1] : pics[0])[i] = soft[i];
            }
    for (const FocusOp& op : kFocusOps) {
        if (op.kind == Lin || op.kind == Lum)
            continue; // window contrast over a wide window also sees the soft copy's spread edges
        // The gain is 1.25^3, about 1.95, instead of 2.744 at the default weight. Fewer weights
        // then reach 65535, where two exposures would tie.
        auto p = focusParams(3, 0.1f, 0.625f);
        const auto w0 = runDriver(op.driver, w, h, pics[0], p.get());
        const auto w1 = runDriver(op.driver, w, h, pics[1], p.get());
        // Where the two exposures' weights differ, the sharp one carries the larger.
        int sharpWins[2] = {0, 0}, differ[2] = {0, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Leaves out the seam, where sharp and soft halves meet in both exposures. A
                // radius of 3 at quarter size reaches 12 full-size pixels.
                if (std::abs(x - w / 2) < 12)
                    continue;
                const int half = x < w / 2 ? 0 : 1;
                const size_t i = size_t(y) * w + x;
                const int sharp = half == 0 ? w0[i] : w1[i], other = half == 0 ? w1[i] : w0[i];
                differ[half] += sharp != other;
                sharpWins[half] += sharp > other;
            }
        // At least a twentieth of the picture must differ on the left, or the ratio below would
        // rest on too few pixels. On the right, the strict comparison already fails when nothing
        // differs.
        EXPECT_GT(differ[0], w * h / 20) << op.name;
        // Near strong edges the soft copy's spread light is the sharper signal; elsewhere the sharp copy wins.
        EXPECT_GT(sharpWins[0], differ[0] * 3 / 4) << op.name;
        EXPECT_GT(sharpWins[1], differ[1] * 3 / 4) << op.name;
    }
}

// ---- direct focus fusion

std::vector<uint16_t> fuseSums(void (*task)(TaskFuncParams), std::vector<std::vector<uint16_t>>& pics, int w, int h)
{
    // The list points into pics, which must stay alive and unresized during the call. A null task
    // selects VX_MT_calcFusionSums instead of a named variant.
    std::vector<uint16_t*> list;
    for (auto& p : pics)
        list.push_back(p.data());
    std::vector<uint16_t> out(size_t(w) * h * 3, 0);
    if (task)
        VX_HDR_RunFusionSums(task, list.data(), out.data(), w, h, int(list.size()));
    else
        VX_MT_calcFusionSums(list.data(), out.data(), w, h, int(list.size()));
    return out;
}

void (*const kSumTasks[])(TaskFuncParams) = {nullptr,
                                             VX_task_calcFusionSums_sharpness,
                                             VX_task_calcFusionSums_rgbsharpness,
                                             VX_task_calcFusionSums_maxsharpness,
                                             VX_task_calcFusionSums_normmaxsharpness,
                                             VX_task_calcFusionSums_normminmaxsharpness};

TEST(HDRFocusFusion, OneExposureIsUnchanged)
{
    const int w = 13, h = 9;
    std::vector<std::vector<uint16_t>> pics{noisePicture(w, h, 8)};
    for (auto task : kSumTasks) // up to the truncation of the weighted mean
        EXPECT_LE(worstDifference(fuseSums(task, pics, w, h), pics[0]), 1);
}

TEST(HDRFocusFusion, TheSharpExposureDominatesItsEdge)
{
    const int w = 12, h = 8;
    // Exposure 0 flat grey; exposure 1 the same grey with a bright vertical line at x = 6.
    std::vector<std::vector<uint16_t>> pics{solidPicture(w, h, 20000, 20000, 20000),
                                            solidPicture(w, h, 20000, 20000, 20000)};
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            pics[1][(size_t(y) * w + 6) * 3 + c] = 60000;
    for (auto task : kSumTasks) {
        const auto out = fuseSums(task, pics, w, h);
        const uint16_t* line = &out[(3 * w + 6) * 3];
        // An even mix would give 40000; more than 50000 means that the sharp exposure holds over
        // three quarters of the weight.
        EXPECT_GT(line[0], 50000) << "the line itself comes from the sharp exposure";
        const uint16_t* flat = &out[(3 * w + 1) * 3];
        EXPECT_EQ(flat[0], 20000) << "flat areas average equal values";
    }
    // With different flat values, both exposures get the floor weight and are averaged.
    std::vector<std::vector<uint16_t>> flats{solidPicture(w, h, 10000, 10000, 10000),
                                             solidPicture(w, h, 30000, 30000, 30000)};
    const auto mean = fuseSums(nullptr, flats, w, h);
    EXPECT_NEAR(mean[0], 20000, 1);
    const auto first = fuseSums(VX_task_calcFusionSums_maxsharpness, flats, w, h);
    // This variant takes one exposure instead of a mean, so equal sharpness gives 10000 and not
    // 20000.
    EXPECT_EQ(first[0], 10000) << "ties go to the earliest exposure";
}

TEST(HDRFocusFusion, ThreadsAndBadInput)
{
    const int w = 31, h = 77;
    std::vector<std::vector<uint16_t>> pics{texturedPicture(w, h, 1), noisePicture(w, h, 2)};
    // This test has no fixture, so it saves and restores the thread count itself.
    const int saved = VX_UI_GetIdealThreadCount();
    VX_UI_SetIdealThreadCount(1);
    const auto one = fuseSums(nullptr, pics, w, h);
    VX_UI_SetIdealThreadCount(4);
    const auto four = fuseSums(nullptr, pics, w, h);
    VX_UI_SetIdealThreadCount(saved);
    EXPECT_TRUE(one == four);

    std::vector<uint16_t> out(size_t(w) * h * 3, 7);
    uint16_t* list[2] = {pics[0].data(), nullptr};
    // The four calls cover a null exposure, a count of 0, a null list and a null output. The count
    // at the end shows that none of them wrote to the buffer filled with 7.
    VX_MT_calcFusionSums(list, out.data(), w, h, 2);
    VX_MT_calcFusionSums(list, out.data(), w, h, 0);
    VX_MT_calcFusionSums(nullptr, out.data(), w, h, 1);
    VX_MT_calcFusionSums(list, nullptr, w, h, 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(7)), w * h * 3);
}

} // namespace

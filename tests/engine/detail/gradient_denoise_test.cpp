// Colour noise and banding removal: radius rules, unchanged cases, what each
// removes, in place, threads, panorama and bad settings.
#include "VX_message.h"
#include "gradient_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace gradtest;
using localtest::hostBlock;

namespace
{

// Rows: radius, strength, spline, combo, region shapes. The host's kernel
// table for the radius the operator's size rule gives.
std::unique_ptr<VX_Params> denoiseBlock(float radius, float strength, bool colour, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    localtest::flatSpline(*p, 2);
    localtest::combo(*p, 3, 0.0f, opacity);
    // The two operators scale the slider differently: 0.3 gives 5 for colour noise, while banding
    // reaches 5 with 0.01. The preview factor is read here, so changing it or the radius slider
    // later leaves lx at the size built now.
    const float k = (colour ? 50.0f * radius / 3.0f : 500.0f * radius) * p->previewscalingfactor;
    VX_setKernelSuperquadricTable(std::max(1, VX_truncToInt(k)), p.get());
    return p;
}

// Mean difference between the channels of a picture's pixels.
double chromaSpread(const Picture& pic)
{
    // Sums |R - G| + |G - B| per pixel, so grey scores 0 and (30100, 30000, 29950) scores 150.
    double s = 0;
    for (size_t i = 0; i < pic.size(); i += 3)
        s += std::abs(int(pic[i]) - int(pic[i + 1])) + std::abs(int(pic[i + 1]) - int(pic[i + 2]));
    return s / double(pic.size() / 3);
}

// The colour flag has to match the driver, because denoiseBlock picks the kernel size rule by it.
const struct {
    const char* name;
    localtest::Driver driver;
    bool colour;
} kDrivers[] = {{"VX_calcPixelDeNoiseColor", VX_calcPixelDeNoiseColor, true},
                {"VX_calcPixelDeNoiseBanding", VX_calcPixelDeNoiseBanding, false}};

} // namespace

TEST(DeNoiseColor, RadiusStepsAndFactors)
{
    // Up to raw radius 4 the step equals the radius; above that the step stays 4 and the radius is
    // cut to a multiple of it, so 7 becomes 4 and 9 becomes 8. The factor is 65535 / (2 r²), with
    // the cut radius.
    const struct {
        int raw, r, step;
        float factor;
    } cases[] = {{0, 1, 1, 32767.5f},         {1, 1, 1, 32767.5f},         {2, 2, 2, 8191.875f},
                 {3, 3, 3, 65535.0f / 18.0f}, {4, 4, 4, 65535.0f / 32.0f}, {5, 4, 4, 65535.0f / 32.0f},
                 {6, 4, 4, 65535.0f / 32.0f}, {7, 4, 4, 65535.0f / 32.0f}, {9, 8, 4, 65535.0f / 128.0f}};
    auto p = hostBlock();
    for (const auto& c : cases) {
        // Inverts raw = 50 x slider / 3. The added half keeps float rounding from tipping the
        // truncation: raw 5 is set as 0.33, which reads back as 5.5 and truncates to 5.
        p->p[0][0] = (float(c.raw) + 0.5f) * 3.0f / 50.0f;
        const VX_LocalRadius r = VX_DeNoiseColorRadius(p.get());
        EXPECT_EQ(r.h, c.r) << c.raw;
        EXPECT_EQ(r.s, c.step) << c.raw;
        EXPECT_FLOAT_EQ(r.gaussfactor, c.factor) << c.raw;
    }
    // the unit multiplier and a preview scale the raw radius; bad sliders give radius 1, huge ones stop at 500
    p->p[0][0] = 0.3f;
    // Slider 0.3 is raw 5: doubled it is 10 and is cut to 8, and at preview scale 0.5 it is 2.5,
    // truncated to 2.
    p->unit_kernel_multiplier = 2.0f;
    EXPECT_EQ(VX_DeNoiseColorRadius(p.get()).h, 8);
    p->unit_kernel_multiplier = 1.0f;
    p->previewscalingfactor = 0.5f;
    EXPECT_EQ(VX_DeNoiseColorRadius(p.get()).h, 2);
    p->previewscalingfactor = 1.0f;
    // The comma expression stores the bad slider first and then passes the block.
    for (float b : {kNaN, -3.0f})
        EXPECT_EQ(VX_DeNoiseColorRadius((p->p[0][0] = b, p.get())).h, 1);
    p->p[0][0] = 1.0e30f;
    EXPECT_EQ(VX_DeNoiseColorRadius(p.get()).h, 500);
}

TEST(DeNoiseColor, StrengthZeroKeepsAndFullStrengthAveragesChroma)
{
    const int w = 40, h = 30;
    // even grey with colour noise that keeps every pixel's luminance
    Picture pic(size_t(w) * h * 3);
    // A fixed seed gives the same noise on every run, so the limits below do not depend on chance.
    uint32_t seed = 5;
    for (size_t i = 0; i < pic.size(); i += 3) {
        const int base = 30000;
        seed = seed * 1664525u + 1013904223u;
        const int a = int((seed >> 8) % 6001) - 3000;
        const int b = int((seed >> 20) % 4001) - 2000;
        pic[i] = uint16_t(base + a);
        pic[i + 2] = uint16_t(base + b);
        // Solves 0.299 a + 0.587 g + 0.114 b = 0 for the green shift g. With a = 3000 and b = 2000
        // green drops by about 1917, so the values stay far from both ends of the range.
        pic[i + 1] = uint16_t(base - (0.299 * a + 0.114 * b) / 0.587);
    }
    // Opacity 99 changes the result very little, so the same limits serve a block that is not a
    // plain full-opacity layer.
    for (float opacity : {100.0f, 99.0f}) {
        auto zero = denoiseBlock(0.3f, 0.0f, true, opacity);
        EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelDeNoiseColor, pic, w, h, zero.get()), pic), 1);
        // Raw radius 10 is cut to 8 with step 4, which gives each pixel a wide spread of samples
        // to average its colour noise over.
        auto full = denoiseBlock(0.6f, 1.0f, true, opacity);
        const Picture out = localtest::runDriver(VX_calcPixelDeNoiseColor, pic, w, h, full.get());
        EXPECT_LT(chromaSpread(out), 0.5 * chromaSpread(pic)) << opacity;
        // each pixel keeps its luminance
        const auto l0 = localtest::luminance(pic), l1 = localtest::luminance(out);
        double dl = 0;
        for (size_t i = 0; i < l0.size(); ++i)
            dl += std::abs(l0[i] - l1[i]);
        EXPECT_LT(dl / double(l0.size()), 300.0) << opacity;
    }
}

TEST(DeNoiseBanding, EvenAreasEdgesAndSteps)
{
    const int w = 48, h = 24;
    for (float opacity : {100.0f, 99.0f}) {
        SCOPED_TRACE(opacity);
        // an even area: the bilateral mean is the pixel
        const Picture flat = solidPicture(w, h, 20000, 25000, 30000);
        // Raw radius 5, wider than the 4-pixel treads of the ramp further down, which reuses this
        // block.
        auto p = denoiseBlock(0.01f, 0.7f, false, opacity);
        EXPECT_LE(localtest::maxDiff(localtest::runDriver(VX_calcPixelDeNoiseBanding, flat, w, h, p.get()), flat), 1);
        // isolated bright dots: the variation saturates and the dots stay
        Picture dots = solidPicture(w, h, 9000, 9000, 9000);
        for (int y = 1; y < h; y += 3)
            for (int x = 1; x < w; x += 3)
                for (int c = 0; c < 3; ++c)
                    dots[(size_t(y) * w + x) * 3 + c] = uint16_t(52000 - 8000 * c);
        // Raw radius 1 while the dots lie 3 apart, so the neighbourhood of a dot holds background
        // and no second dot.
        auto small = denoiseBlock(0.002f, 0.7f, false, opacity);
        const Picture kept = localtest::runDriver(VX_calcPixelDeNoiseBanding, dots, w, h, small.get());
        for (int y = 1; y < h; y += 3)
            for (int x = 1; x < w; x += 3)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(kept[(size_t(y) * w + x) * 3 + c], dots[(size_t(y) * w + x) * 3 + c], 1)
                        << x << "," << y;
        // a ramp in visible steps of 64: smoothed toward the mean, steps shrink
        Picture ramp(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ramp[(size_t(y) * w + x) * 3 + c] = uint16_t(20000 + (x / 4) * 64);
        const Picture out = localtest::runDriver(VX_calcPixelDeNoiseBanding, ramp, w, h, p.get());
        int stepIn = 0, stepOut = 0;
        // Looks at red along the middle row, where i is a pixel and j its left neighbour. The
        // input's largest step is 64, so the output has to stay below 32.
        for (int x = 1; x < w; ++x) {
            const size_t i = (size_t(h / 2) * w + x) * 3, j = i - 3;
            stepIn = std::max(stepIn, std::abs(int(ramp[i]) - int(ramp[j])));
            stepOut = std::max(stepOut, std::abs(int(out[i]) - int(out[j])));
        }
        EXPECT_LT(stepOut, stepIn / 2);
    }
}

TEST(DeNoiseColorAndBanding, InPlaceThreadsPanoramaAndByName)
{
    const int w = 45, h = 140;
    const Picture src = localtest::withNoise(bandPicture(w, h), 2500);
    for (const auto& d : kDrivers)
        for (int panorama : {0, 1})
            for (float opacity : {100.0f, 60.0f}) {
                SCOPED_TRACE(testing::Message() << d.name << " panorama " << panorama << " " << opacity);
                PanoramaMode mode(panorama);
                // Raw radius 7 for colour noise and 6 for banding, so neither run uses a trivial
                // kernel.
                auto p = denoiseBlock(d.colour ? 0.45f : 0.012f, 0.8f, d.colour, opacity);
                expectRunsAgree(d.driver, d.name, src, w, h, p.get());
            }
}

TEST(DeNoiseColorAndBanding, ProgressAndBadInput)
{
    // DeNoiseColor reports after blocks 1, 5, 9 ...: nine blocks of 64 rows on one thread
    {
        const int w = 8, h = 576;
        auto p = denoiseBlock(0.3f, 0.5f, true);
        const int threads = VX_UI_GetIdealThreadCount();
        // With one thread the blocks finish in row order, which makes the order and the values of
        // the reports predictable.
        VX_UI_SetIdealThreadCount(1);
        // Static because the hook below is a lambda without captures; it is cleared since it would
        // keep its values if the test were repeated in one process.
        static std::vector<float> reports;
        reports.clear();
        const VX_MessageHook saved = VX_GetMessageHook();
        VX_SetMessageHook([](int, float f) { reports.push_back(f); });
        progressstart = 0.1f;
        progressdelta = 0.5f;
        localtest::runDriver(VX_calcPixelDeNoiseColor, noisePicture(w, h, 1), w, h, p.get());
        // The hook and the thread count are put back before the assertion, which leaves the test
        // at once when it fails.
        VX_SetMessageHook(saved);
        VX_UI_SetIdealThreadCount(threads);
        ASSERT_EQ(reports.size(), 3u);
        // Reports come after 64, 320 and 576 finished rows, mapped to progressstart +
        // progressdelta x rows / 576: about 0.156, 0.378 and 0.6.
        EXPECT_NEAR(reports[0], 0.1f + 0.5f * 64.0f / 576.0f, 1e-5f);
        EXPECT_NEAR(reports[1], 0.1f + 0.5f * 320.0f / 576.0f, 1e-5f);
        EXPECT_NEAR(reports[2], 0.6f, 1e-5f);
    }
    for (const auto& d : kDrivers) {
        SCOPED_TRACE(d.name);
        Picture src = noisePicture(4, 4, 2), dst(src.size(), 9);
        auto p = denoiseBlock(0.3f, 0.5f, d.colour);
        {
            const AsEntryPoint entry;
            EXPECT_EQ(d.driver(4, 4, nullptr, dst.data(), 6, 6, p.get()), VX_ZEROPOINTER);
            EXPECT_EQ(d.driver(4, 4, src.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
            const Picture before = dst;
            // The claimed size is 2^40 pixels over 4 x 4 buffers, so the call must be refused
            // before it touches a pixel; the comparison after it confirms that for the
            // destination.
            EXPECT_EQ(d.driver(1u << 20, 1u << 20, src.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
            EXPECT_EQ(dst, before);
        }
        for (float b : {kNaN, -2.0f, 5.0f})
            for (int size : {1, 3}) {
                auto q = denoiseBlock(0.3f, 0.5f, d.colour, 70.0f);
                // Set after the block is built, so lx still belongs to slider 0.3 while the driver
                // reads the bad radius and strength. The pictures are smaller than the kernel, and
                // only the return code is checked.
                q->p[0][0] = q->p[1][0] = b;
                Picture s = noisePicture(size, size, 3), o(s.size(), 1);
                EXPECT_EQ(runByName(d.name, s, o, size, size, q.get()), VX_SUCCESS) << b;
            }
    }
}

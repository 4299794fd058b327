/*
 * Tests the dynamic luminance filters, fog reduction and histogram equalisation, first by their
 * curves and pictures, then through one table of drivers that puts them all through the same
 * checks. A parameter block carries the sliders in and, for the equalisation, the computed curve
 * back out in row 0, so a used block no longer holds its strength. The thread count is shared
 * state that the driver test changes and puts back.
 */
#include "VX_calccl.h"
#include "local/VX_calc_local.h"
#include "local_fixture.h"
#include "tone/VX_calc_tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace localtest;

namespace
{

// With the combo in row 1 the filter has a single slider and p1 is ignored. No kernel is built for
// these blocks.
std::unique_ptr<VX_Params> compositeBlock(float p0, float p1, int comboRow, float opacity = 100.0f)
{
    auto p = hostBlock();
    p->p[0][0] = p0;
    if (comboRow > 1)
        p->p[1][0] = p1;
    combo(*p, comboRow, 0.0f, opacity);
    return p;
}

} // namespace

// The end points stay at 0 and 1; only the four between them move. At d = 0.5 they lie on the
// straight line whatever c is, and NaN settings give the same points as 0.
TEST(DynamicLuminance, CurvePoints)
{
    const struct {
        float d, c;
        float y[4];
    } cases[] = {
        {1.0f, 0.0f, {0.36f, 0.61f, 0.79f, 0.94f}}, {0.0f, 0.0f, {0.05f, 0.16f, 0.34f, 0.61f}},
        {0.5f, 0.0f, {0.2f, 0.4f, 0.6f, 0.8f}},     {0.5f, 1.0f, {0.2f, 0.4f, 0.6f, 0.8f}},
        {1.0f, 1.0f, {0.52f, 0.69f, 0.71f, 0.78f}}, {NAN, NAN, {0.05f, 0.16f, 0.34f, 0.61f}},
    };
    for (const auto& c : cases) {
        float y[6];
        VX_DynamicLuminancePoints(c.d, c.c, y);
        EXPECT_EQ(y[0], 0.0f);
        EXPECT_EQ(y[5], 1.0f);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(y[i + 1], c.y[i], 1e-5f) << c.d << " " << c.c << " " << i;
    }
}

TEST(HistogramEqualize, CurveOfKnownPictures)
{
    const int w = 30, h = 30;
    // The step of E at 8190 / 16383 falls between the points at 0.4 and 0.6, so the expected curve
    // is symmetric: 0.13 + 0.87 = 0.12 + 0.88 = 1.
    Picture grey(size_t(w) * h * 3, 32768);
    auto p = compositeBlock(1.0f, 0.0f, 1);
    const Picture out = runDriver(VX_calcPixelHistogramEqualize, grey, w, h, p.get());
    // every sample in bin 8190: E = 0 below it, 1 above
    const float expect[6] = {0.0f, 0.13f, 0.12f, 0.88f, 0.87f, 1.0f};
    // The filter writes its curve over row 0 as x, y pairs: even slots hold x, odd slots y.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p->p[0][2 * i], 0.2f * i, 1e-6f);
        EXPECT_NEAR(p->p[0][2 * i + 1], expect[i], 1e-5f) << i;
    }
    // nothing counted between bins 10 and 16374: the straight line
    Picture black(size_t(w) * h * 3, 0);
    auto q = compositeBlock(1.0f, 0.0f, 1);
    runDriver(VX_calcPixelHistogramEqualize, black, w, h, q.get());
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(q->p[0][2 * i + 1], 0.2f * i, 1e-6f) << i;
    // strength 0 hands the straight line to the gradation filter
    const Picture noise = noisePicture(w, h, 5);
    auto none = compositeBlock(0.0f, 0.0f, 1);
    const Picture equalised = runDriver(VX_calcPixelHistogramEqualize, noise, w, h, none.get());
    auto line = compositeBlock(0.0f, 0.0f, 1);
    // The loop replaces the y slots only; the rest of the row stays as flatSpline leaves it.
    flatSpline(*line, 0);
    for (int i = 0; i < 6; ++i)
        line->p[0][2 * i + 1] = 0.2f * i;
    // Compared bit for bit: at strength 0 the equalisation may add no rounding of its own.
    EXPECT_EQ(runDriver(VX_calcPixelGradationLagrange, noise, w, h, line.get()), equalised);
}

TEST(ReduceFog, NeutralAndPark)
{
    const int w = 40, h = 30;
    const Picture src = noisePicture(w, h, 7, 30000, 20000);
    auto zero = compositeBlock(0.0f, 0.0f, 1);
    // Strength 0 is only nearly neutral: a sample may move by 33 of 65535, about 0.05 %.
    EXPECT_LE(maxDiff(runDriver(VX_calcPixelReduceFog, src, w, h, zero.get()), src), 33);

    int pw, ph;
    const Picture park = loadRadiance("park.exr", pw, ph);
    ASSERT_FALSE(park.empty());
    auto fog = compositeBlock(0.5f, 0.0f, 1);
    const Picture out = runDriver(VX_calcPixelReduceFog, park, pw, ph, fog.get());
    EXPECT_GT(localContrast(out, pw, ph), localContrast(park, pw, ph));
    size_t before = 0, after = 0;
    for (size_t i = 0; i < park.size(); ++i) {
        before += park[i] == 65535;
        after += out[i] == 65535;
    }
    // Samples are counted, not pixels. Clearing the fog may push at most 0.5 % of them to full
    // white.
    EXPECT_LE(after, before + park.size() / 200);
}

TEST(CompositeTone, InPlaceThreadsInputAndDispatch)
{
    const int w = 45, h = 100;
    const Picture src = noisePicture(w, h, 19, 30000, 15000);
    // Kept for the restore below, or later tests would run with four threads. The checks in
    // between are EXPECTs, which do not leave the test early.
    const int threads = VX_UI_GetIdealThreadCount();
    const struct {
        Driver d;
        const char* name;
        int comboRow;
        float p0, p1;
    } drivers[] = {
        {VX_calcPixelDynamicLuminance, "VX_calcPixelDynamicLuminance", 2, 0.8f, 0.3f},
        {VX_calcPixelDoubleDynamicLuminance, "VX_calcPixelDoubleDynamicLuminance", 2, 0.8f, 0.3f},
        {VX_calcPixelReduceFog, "VX_calcPixelReduceFog", 1, 0.6f, 0.0f},
        {VX_calcPixelHistogramEqualize, "VX_calcPixelHistogramEqualize", 1, 0.8f, 0.0f},
    };
    for (const auto& c : drivers)
        for (float opacity : {100.0f, 70.0f}) {
            // fresh blocks: the equalisation leaves its curve in row 0
            auto p = compositeBlock(c.p0, c.p1, c.comboRow, opacity);
            VX_UI_SetIdealThreadCount(1);
            const Picture one = runDriver(c.d, src, w, h, p.get());
            p = compositeBlock(c.p0, c.p1, c.comboRow, opacity);
            VX_UI_SetIdealThreadCount(4);
            const Picture four = runDriver(c.d, src, w, h, p.get());
            p = compositeBlock(c.p0, c.p1, c.comboRow, opacity);
            EXPECT_EQ(one, four) << c.name;
            // Without this a filter that merely copied its input would pass the comparisons.
            EXPECT_NE(four, src) << c.name;
            Picture inPlace = src;
            {
                const AsEntryPoint entry;
                EXPECT_EQ(c.d(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), 0);
            }
            EXPECT_EQ(inPlace, four) << c.name;
        }
    VX_UI_SetIdealThreadCount(threads);
    // Held to the end of the test, since the calls below go straight to the drivers.
    const AsEntryPoint entry;
    for (const auto& c : drivers) {
        auto p = compositeBlock(c.p0, c.p1, c.comboRow);
        // The 9s are a marker that shows whether a refused call has written to the destination.
        Picture pic = noisePicture(4, 4, 3), dst(pic.size(), 9);
        EXPECT_EQ(c.d(4, 4, pic.data(), nullptr, 6, 6, p.get()), VX_ZEROPOINTER);
        EXPECT_EQ(c.d(4, 4, pic.data(), dst.data(), 6, 6, nullptr), VX_ZEROPOINTER);
        // (the equalisation allocates nothing: it cannot meet an impossible size)
        if (c.d != VX_calcPixelHistogramEqualize) {
            // 2^40 pixels of 6 bytes, while the buffers hold 16 pixels: the call has to fail
            // before it touches either.
            EXPECT_EQ(c.d(1u << 20, 1u << 20, pic.data(), dst.data(), 6, 6, p.get()), VX_OUTOFMEMORY);
            EXPECT_EQ(dst, Picture(pic.size(), 9));
        }
        // Single pixels, columns and rows, where neighbours are missing on two or more sides.
        for (auto [pw, ph] : {std::pair{1, 1}, std::pair{1, 7}, std::pair{7, 1}}) {
            Picture o = noisePicture(pw, ph, 2), out(o.size());
            EXPECT_EQ(c.d(pw, ph, o.data(), out.data(), 6, 6, p.get()), 0) << c.name;
        }
        for (float bad : {NAN, -1.0f, 1.0e9f}) {
            auto q = compositeBlock(bad, bad, c.comboRow);
            EXPECT_EQ(c.d(4, 4, pic.data(), dst.data(), 6, 6, q.get()), 0) << c.name;
        }
        // The call by name has to reach the same driver. For the equalisation, row 0 of this block
        // already holds a curve from the runs above, so only the status is checked.
        EXPECT_EQ(VX_UI_executeKernel(c.name, 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0), VX_SUCCESS)
            << c.name;
    }
    Picture pic = noisePicture(4, 4, 3), dst(pic.size());
    auto p = compositeBlock(0.5f, 0.0f, 1);
    // An unknown name must report an error; which one is left open.
    EXPECT_NE(
        VX_UI_executeKernel("VX_calcPixelNoSuchFilter", 4, 4, pic.data(), dst.data(), 6, 0.0f, 1.0f, 6, p.get(), 0),
        VX_SUCCESS);
}

/*
 * Exercises one tone-mapping step that works on luminance and colour buffers supplied by the
 * caller. The tests compare the lookup tables it fills with their formulas, flat pictures with the
 * factor read from those tables, and runs with one thread, four threads and in place with each
 * other. The tables are globals that a test reads after runStep returns, so what it sees belongs
 * to the latest run. The message hook and thread count outlive a test too, so both are put back.
 */
#include "VX_calc_tm.h"
#include "VX_calccl.h"
#include "VX_message.h"
#include "VX_settings.h"
#include "VX_tables.h"
#include "test_pictures.h"
#include "tm_operator_run.h"
#include "tm_params.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using Pic = std::vector<uint16_t>;

int g_messages = 0;
void countMessage(int, float) { ++g_messages; }

// Runs the step from `src` into a fresh picture (or in place) on its own buffers.
Pic runStep(const Pic& src, int w, int h, VX_Params p, bool inPlace = false)
{
    // The step works on a copy, so an in-place run leaves the caller's picture intact for the next
    // comparison.
    Pic in = src, out(src.size(), 9);
    std::vector<uint16_t> lum(size_t(w) * h), col(size_t(w) * h * 3);
    const AsEntryPoint entry;
    uint16_t* dst = inPlace ? in.data() : out.data();
    EXPECT_EQ(VX_ITER_calcPixelTMfattal(w, h, in.data(), dst, 6, 6, &p, lum.data(), col.data()), 0);
    return inPlace ? in : out;
}

TEST(TMIterFattal, FactorTable)
{
    struct Case {
        float p1, s;
    };
    // The slider becomes s = 0.999 * p1 + 0.001, so 0.5 gives 0.5005 and s stays above 0 even at
    // slider 0, which the division by s below needs.
    for (const Case& c : {Case{0.0f, 0.001f}, Case{1.0f, 1.0f}, Case{0.5f, 0.5005f}}) {
        const Pic src = solidPicture(8, 6, 30000, 30000, 30000);
        runStep(src, 8, 6, tmop::params(0.01f, c.p1));
        // At x = 0 the quotient has no value, so entry 0 holds just the constant part 1 - s.
        EXPECT_FLOAT_EQ(VX_temp5_table[0], 1.0f - c.s) << c.p1;
        for (int j : {1, 100, 32768, 65535}) {
            const double x = j / 65535.0;
            const double want = (double(c.s) * c.s / x) * std::pow(x / c.s, 0.0625) + (1.0 - c.s);
            // The tolerance grows with the factor: for s = 1 and j = 1 it is about 65535 * 0.5 =
            // 32768, while at j = 65535 it is 1.
            EXPECT_NEAR(VX_temp5_table[j], want, 1e-4 * std::max(1.0, want)) << c.p1 << " " << j;
        }
        // the mirrored difference weights
        EXPECT_EQ(VX_temp4_table[65536 + 1234], VX_temp4_table[65536 - 1234]);
        // Index 65536 stands for difference 0. A difference of 1234 gives 1 / (0.01883 + 0.001),
        // about 50.4, and the 0.001 keeps the weight finite for equal pixels.
        EXPECT_FLOAT_EQ(VX_temp4_table[65536 + 1234], 1.0f / (1234.0f * (1.0f / 65535.0f) + 0.001f));
    }
}

TEST(TMIterFattal, FlatPicturesByTheTableFactorWithoutProgress)
{
    const int w = 40, h = 30;
    const VX_MessageHook saved = VX_GetMessageHook();
    VX_SetMessageHook(countMessage);
    for (float radius : {0.0f, 0.02f})
        for (int grey : {6000, 30000, 52000}) {
            const Pic src = solidPicture(w, h, uint16_t(grey), uint16_t(grey), uint16_t(grey));
            g_messages = 0;
            const Pic out = runStep(src, w, h, tmop::params(radius, 0.5f));
            EXPECT_EQ(g_messages, 0);
            const double v = float(grey) * (1.0f / 65535.0f);
            // Read after runStep, because that call fills the table for slider 0.5.
            const double f = VX_temp5_table[int(float(v) * 65535.0f)];
            const double want = tmop::damped(v, v * f) * 65535.0;
            // Row 15, column 20 lies well inside the picture and pixel 0 is a corner whose
            // neighbourhood the border cuts off; on a flat picture both must give the same value.
            EXPECT_NEAR(out[3 * (15 * w + 20)], want, 2.0) << radius << " " << grey;
            EXPECT_NEAR(out[0], want, 2.0) << radius << " " << grey;
        }
    VX_SetMessageHook(saved);
}

TEST(TMIterFattal, InPlaceThreadsAndMissingBuffers)
{
    const int w = 45, h = 70;
    const Pic src = noisePicture(w, h, 5, 25000, 20000);
    const int threads = VX_UI_GetIdealThreadCount();
    for (float radius : {0.0f, 0.03f})
        for (float opacity : {100.0f, 60.0f}) {
            VX_Params p = tmop::params(radius, 0.7f, 0.3f);
            p.p[6][1] = opacity;
            p.tmedgeprotectexp = 1.0f;
            p.tmedgeprotectmul = radius > 0.0f ? 0.5f : 0.0f;
            VX_UI_SetIdealThreadCount(1);
            const Pic one = runStep(src, w, h, p);
            VX_UI_SetIdealThreadCount(4);
            const Pic four = runStep(src, w, h, p);
            EXPECT_EQ(one, four) << radius << " " << opacity;
            EXPECT_EQ(runStep(src, w, h, p, true), four) << radius << " " << opacity;
            // Without this, a step that merely copied its source would pass the equalities above.
            EXPECT_NE(four, src);
        }
    VX_UI_SetIdealThreadCount(threads);
    VX_Params p = tmop::params(0.02f);
    Pic pic = src, dst(src.size(), 3);
    std::vector<uint16_t> lum(size_t(w) * h), col(size_t(w) * h * 3);
    const AsEntryPoint entry;
    EXPECT_EQ(VX_ITER_calcPixelTMfattal(w, h, pic.data(), dst.data(), 6, 6, &p, nullptr, col.data()), -1);
    EXPECT_EQ(VX_ITER_calcPixelTMfattal(w, h, pic.data(), dst.data(), 6, 6, &p, lum.data(), nullptr), -1);
    // The 3s show that a refused call returns before it writes to the destination.
    EXPECT_EQ(dst, Pic(src.size(), 3));
    EXPECT_EQ(VX_ITER_calcPixelTMfattal(w, h, nullptr, dst.data(), 6, 6, &p, lum.data(), col.data()), -2);
}

} // namespace

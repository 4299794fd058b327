/*
 * Checks the engine's soft and linear grow and shrink passes on 16-bit masks, plus smoothing, mask
 * pasting, error codes and timing output. referencePass is a slow, plain model of one pass, and
 * kPassOps pairs four engine functions with the weights and stride that the model needs, so the
 * loop tests cover them alike. Expected results come from that model, from hand-computed values or
 * from another engine function. The tests hold an AsEntryPoint while they call the engine and
 * change global settings such as the thread count and the console output switch.
 */
#include "VX_calc.h"
#include "VX_calc_mask.h"
#include "engine_environment.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{

using Mask = std::vector<uint16_t>;

// Noise mask with flat runs, so that equal neighbours occur as well.
Mask noiseMask(int w, int h, uint32_t seed)
{
    Mask m(size_t(w) * h);
    for (auto& v : m) {
        // The seed advances by a linear congruential step, so a given seed gives the same mask in
        // each run. Keeping only the top four bits leaves 16 levels, from 0 to 0xF000, which makes
        // equal neighbours common.
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t((seed >> 16) & 0xF000);
    }
    return m;
}

// One soft pass written out plainly: clamped 3 x 3 neighbours, those that
// pull (brighter or darker than the centre) weighted edge/corner.
Mask referencePass(const Mask& in, int w, int h, bool dilate, int edge, int corner, int stride = 1, int ch = 0)
{
    // Neighbours are read from the untouched input and results go to a copy. Writing in place
    // would let pixels already changed in this pass influence later ones.
    Mask out = in;
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        // A position outside the mask reads the nearest border pixel, so border pixels can count
        // twice. In column 0 the pixel above is met at dx 0 with the edge weight and at dx -1 with
        // the corner weight, 16 + 8 = 24 in total.
        return int(in[(size_t(y) * w + x) * stride + ch]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = at(x, y);
            int sum = c, wsum = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy)
                        continue;
                    const int n = at(x + dx, y + dy);
                    // The comparison is strict, so equal neighbours add nothing. With no pulling
                    // neighbour the result is c / 1, and the pixel keeps its value exactly.
                    if (dilate ? n > c : n < c) {
                        const int wt = (dx == 0 || dy == 0) ? edge : corner;
                        sum += wt * n;
                        wsum += wt;
                    }
                }
            // The division truncates. The largest possible sum, 65535 * (1 + 4 * 16 + 4 * 8), is
            // about 6.4 million and fits in an int.
            out[(size_t(y) * w + x) * stride + ch] = uint16_t(sum / wsum);
        }
    return out;
}

// The arguments of run are pass count, width, height and data. Stride is the number of values per
// pixel: 1 for a grey mask, 3 for an RGB picture.
struct PassOp {
    const char* name;
    int (*run)(int, int, int, unsigned short*);
    bool dilate;
    int edge, corner, stride;
};

const PassOp kPassOps[] = {
    {"soft dilate", VX_MT_CalcSPGrey16Dilate, true, 16, 8, 1},
    {"soft erode", VX_MT_CalcSPGrey16Erode, false, 16, 8, 1},
    {"linear erode", VX_MT_CalcGrey16Erode, false, 1, 1, 1},
    {"green erode", VX_MT_CalcRGB16Erode_green, false, 16, 8, 3},
};

class MaskRefine : public EngineSettingsTest
{
protected:
    // Timing lines are switched off at the start of each test; the timing test switches them on by
    // itself.
    void SetUp() override { VX_UI_SetShowExecuteKernelOutput(0); }
};

TEST_F(MaskRefine, SinglePixelDilationAndErosionValues)
{
    const AsEntryPoint entry;
    const int w = 5, h = 5;
    Mask dot(size_t(w) * h, 0);
    // Index 12 is column 2, row 2. Indices 7, 11, 13 and 17 touch it along an edge, and 6, 8, 16
    // and 18 at a corner.
    dot[12] = 65535;
    Mask m = dot;
    ASSERT_EQ(VX_MT_CalcSPGrey16Dilate(1, w, h, m.data()), VX_SUCCESS);
    EXPECT_EQ(m[12], 65535);
    for (int i : {7, 11, 13, 17})
        EXPECT_EQ(m[i], 61680) << i; // (0 + 16 * 65535) / 17
    for (int i : {6, 8, 16, 18})
        EXPECT_EQ(m[i], 58253) << i; // (0 + 8 * 65535) / 9
    // Two pixels away from the dot, so a single pass must not reach these.
    EXPECT_EQ(m[0], 0);
    EXPECT_EQ(m[2], 0);

    Mask hole(size_t(w) * h, 65535);
    hole[12] = 0;
    ASSERT_EQ(VX_MT_CalcSPGrey16Erode(1, w, h, hole.data()), VX_SUCCESS);
    EXPECT_EQ(hole[12], 0);
    EXPECT_EQ(hole[7], 3855); // 65535 / 17
    EXPECT_EQ(hole[6], 7281); // 65535 / 9
    EXPECT_EQ(hole[0], 65535);

    Mask lin(size_t(w) * h, 65535);
    lin[12] = 0;
    ASSERT_EQ(VX_MT_CalcGrey16Erode(1, w, h, lin.data()), VX_SUCCESS);
    // The linear variant weights edges and corners alike, so both kinds of neighbour get the same
    // value.
    EXPECT_EQ(lin[7], 32767); // (65535 + 0) / 2
    EXPECT_EQ(lin[6], 32767);
}

// Every pass count, both thread counts, edge rows and columns included.
TEST_F(MaskRefine, PassesMatchRepeatedSinglePasses)
{
    const AsEntryPoint entry;
    const int w = 11, h = 7;
    for (const PassOp& op : kPassOps)
        for (int passes = 0; passes <= 3; ++passes)
            for (int threads : {1, 8}) {
                SCOPED_TRACE(testing::Message() << op.name << ", " << passes << " passes, " << threads << " threads");
                VX_idealThreadCount = threads;
                // The width is multiplied by the stride, so the green operation gets 11 x 7 full
                // RGB pixels. Red and blue hold noise too and must come through unchanged.
                const Mask start = noiseMask(w * op.stride, h, 99u + unsigned(passes));
                Mask expected = start;
                // The model feeds each result into the next pass. With 0 passes, expected stays
                // equal to start, so the engine must leave the mask alone.
                for (int p = 0; p < passes; ++p)
                    expected =
                        referencePass(expected, w, h, op.dilate, op.edge, op.corner, op.stride, op.stride == 3 ? 1 : 0);
                Mask m = start;
                ASSERT_EQ(op.run(passes, w, h, m.data()), VX_SUCCESS);
                EXPECT_EQ(m, expected);
            }
}

TEST_F(MaskRefine, FlatMasksAndOnePixelMasksStay)
{
    const AsEntryPoint entry;
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{1, 1}, Size{1, 9}, Size{9, 1}, Size{6, 5}, Size{300, 200}}) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        // Three values per pixel are enough for the green operation. The grey ones use the first
        // third only, and comparing the whole buffer also shows that they write nothing different
        // behind it.
        const Mask flat(size_t(s.w) * s.h * 3, 43210);
        for (const PassOp& op : kPassOps) {
            Mask m = flat;
            EXPECT_EQ(op.run(3, s.w, s.h, m.data()), VX_SUCCESS) << op.name;
            EXPECT_EQ(m, flat) << op.name;
        }
        // Smoothing keeps a flat mask flat; the box blur's fixed-point scale lowers it a little.
        Mask m = flat;
        // The strong run starts from the light run's result. Because the blur may lower the level,
        // the first n values are compared with m[0] and not with 43210.
        for (int strong : {0, 1}) {
            EXPECT_EQ(VX_MT_CalcSPGrey16Smooth(strong, s.w, s.h, m.data()), VX_SUCCESS);
            const size_t n = size_t(s.w) * s.h;
            EXPECT_EQ(size_t(std::count(m.begin(), m.begin() + n, m[0])), n);
        }
    }
    // A lone pixel is its own neighbour everywhere.
    uint16_t one = 777;
    EXPECT_EQ(VX_MT_CalcSPGrey16Dilate(5, 1, 1, &one), VX_SUCCESS);
    EXPECT_EQ(one, 777);
}

TEST_F(MaskRefine, GreenErosionKeepsRedAndBlue)
{
    const AsEntryPoint entry;
    const int w = 6, h = 4;
    const std::vector<uint16_t> pic = testpics::pattern(w, h, 7);
    std::vector<uint16_t> out = pic;
    ASSERT_EQ(VX_MT_CalcRGB16Erode_green(1, w, h, out.data()), VX_SUCCESS);
    Mask green(size_t(w) * h);
    for (size_t i = 0; i < green.size(); ++i)
        green[i] = pic[3 * i + 1];
    // The green channel copied out as a grey mask and eroded by the soft grey function gives the
    // expected values, since both use weights 16 and 8.
    ASSERT_EQ(VX_MT_CalcSPGrey16Erode(1, w, h, green.data()), VX_SUCCESS);
    for (size_t i = 0; i < green.size(); ++i) {
        EXPECT_EQ(out[3 * i], pic[3 * i]);
        EXPECT_EQ(out[3 * i + 1], green[i]);
        EXPECT_EQ(out[3 * i + 2], pic[3 * i + 2]);
    }
}

TEST_F(MaskRefine, SmoothingSizeFollowsTheLongerSide)
{
    const AsEntryPoint entry;
    struct Case {
        int strong, w, h, kernel, passes;
    };
    // For a longer side of 40, both 40 / 210 and 40 / 70 are 0 in whole numbers, so the minimum
    // kernel applies. 2520 divides evenly by both, and it appears once as height and once as width
    // to show that the longer side counts.
    const Case cases[] = {
        {0, 40, 3, 6, 2},    // light minimum
        {1, 40, 3, 18, 3},   // strong minimum
        {0, 3, 2520, 12, 2}, // 2520 / 210
        {1, 2520, 3, 36, 3}, // 2520 / 70
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strong << " " << c.w << "x" << c.h);
        const Mask start = noiseMask(c.w, c.h, 5);
        Mask expected = start;
        ASSERT_EQ(VX_MT_BlurUnsignedShortBufferKernelSize(c.kernel, c.passes, c.w, c.h, expected.data(),
                                                          expected.data(), 2, 2),
                  0);
        Mask m = start;
        ASSERT_EQ(VX_MT_CalcSPGrey16Smooth(c.strong, c.w, c.h, m.data()), VX_SUCCESS);
        EXPECT_EQ(m, expected);
        // Guards against an empty comparison: if neither call changed anything, the check above
        // would pass as well.
        EXPECT_NE(m, start);
    }
}

TEST_F(MaskRefine, PasteModes)
{
    const AsEntryPoint entry;
    const Mask s = {0, 100, 65535, 500, 7, 40000};
    const Mask d = {50, 100, 0, 65535, 9, 30000};
    struct Case {
        int mode;
        Mask expected;
    };
    // Mode 0 copies the source, 1 takes the larger value, 2 the smaller, 3 the absolute
    // difference, and other modes leave the destination alone. For source 500 and destination
    // 65535 the modes 1 to 3 give 65535, 500 and 65035.
    const Case cases[] = {
        {0, s},
        {1, {50, 100, 65535, 65535, 9, 40000}},
        {2, {0, 100, 0, 500, 7, 30000}},
        {3, {50, 0, 65535, 65035, 2, 10000}},
        {4, d},
        {-1, d},
    };
    for (const Case& c : cases)
        for (int threads : {1, 8}) {
            VX_idealThreadCount = threads;
            Mask out = d;
            EXPECT_EQ(VX_MT_CalcSPGrey16PasteBoolean(c.mode, 2, 3, s.data(), out.data()), VX_SUCCESS);
            EXPECT_EQ(out, c.expected) << "mode " << c.mode << ", " << threads << " threads";
        }
    // Source and destination may be the same buffer: the difference of a mask with itself is 0 in
    // all six places, and copying it onto itself changes nothing.
    Mask same = s;
    EXPECT_EQ(VX_MT_CalcSPGrey16PasteBoolean(3, 3, 2, same.data(), same.data()), VX_SUCCESS);
    EXPECT_EQ(std::count(same.begin(), same.end(), 0), 6);
    same = s;
    EXPECT_EQ(VX_MT_CalcSPGrey16PasteBoolean(0, 3, 2, same.data(), same.data()), VX_SUCCESS);
    EXPECT_EQ(same, s);
}

TEST_F(MaskRefine, BadInputIsReportedAndChangesNothing)
{
    const AsEntryPoint entry;
    const Mask start = noiseMask(4, 4, 3);
    // These are 16 values, while a green pass over 4 x 4 pixels needs 48. Calls on this buffer in
    // the loop must therefore be ones that run no pass.
    Mask m = start;
    for (const PassOp& op : kPassOps) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(op.run(1, 4, 4, nullptr), VX_ZEROPOINTER);
        EXPECT_EQ(op.run(1, 0, 0, nullptr), VX_ZEROPOINTER); // the pointer is checked first
        EXPECT_EQ(op.run(1, 0, 4, m.data()), VX_NOMASKRESOLUTION);
        EXPECT_EQ(op.run(1, 4, -2, m.data()), VX_NOMASKRESOLUTION);
        // A negative pass count is no error; it counts as nothing to do.
        EXPECT_EQ(op.run(-3, 4, 4, m.data()), VX_SUCCESS);
        EXPECT_EQ(m, start);
    }
    // Smoothing checks the size first.
    EXPECT_EQ(VX_MT_CalcSPGrey16Smooth(1, 0, 4, nullptr), VX_NOMASKRESOLUTION);
    EXPECT_EQ(VX_MT_CalcSPGrey16Smooth(1, 4, 4, nullptr), VX_ZEROPOINTER);
    EXPECT_EQ(VX_MT_CalcSPGrey16Smooth(0, 4, -1, m.data()), VX_NOMASKRESOLUTION);
    // Pasting checks the pointers first.
    EXPECT_EQ(VX_MT_CalcSPGrey16PasteBoolean(1, 0, 4, nullptr, m.data()), VX_ZEROPOINTER);
    EXPECT_EQ(VX_MT_CalcSPGrey16PasteBoolean(1, 4, 4, m.data(), nullptr), VX_ZEROPOINTER);
    EXPECT_EQ(VX_MT_CalcSPGrey16PasteBoolean(0, 4, 0, start.data(), m.data()), VX_NOMASKRESOLUTION);
    EXPECT_EQ(m, start);
    // Pins the number itself, so renumbering the status codes fails here.
    EXPECT_EQ(VX_NOMASKRESOLUTION, -7);
    EXPECT_STREQ(VX_StatusName(VX_NOMASKRESOLUTION), "VX_NOMASKRESOLUTION");
}

TEST_F(MaskRefine, TimingLinesWhileConsoleOutputIsOn)
{
    const AsEntryPoint entry;
    // Sixteen values serve the 4 x 4 grey cases. The green case uses 2 x 2 pixels, which takes 12
    // of them.
    Mask m(16, 100);
    struct Case {
        const char* name;
        std::function<int()> run;
        const char* line; // empty: prints nothing
    };
    // Dilation prints its name before the time, erosion and pasting print it after. The failing
    // calls, with a null pointer or a width of 0, must still print their line.
    const Case cases[] = {
        {"dilate", [&] { return VX_MT_CalcSPGrey16Dilate(1, 4, 4, m.data()); }, "VX_MT_CalcSPGrey16Dilate: "},
        {"dilate failing", [&] { return VX_MT_CalcSPGrey16Dilate(1, 4, 4, nullptr); }, "VX_MT_CalcSPGrey16Dilate: "},
        {"erode", [&] { return VX_MT_CalcSPGrey16Erode(2, 4, 4, m.data()); }, " ms VX_MT_CalcSPGrey16Erode \r\n"},
        {"erode failing", [&] { return VX_MT_CalcSPGrey16Erode(2, 0, 4, m.data()); },
         " ms VX_MT_CalcSPGrey16Erode \r\n"},
        {"paste", [&] { return VX_MT_CalcSPGrey16PasteBoolean(1, 4, 4, m.data(), m.data()); },
         " ms VX_MT_CalcSPGrey16PasteBoolean \r\n"},
        {"paste failing", [&] { return VX_MT_CalcSPGrey16PasteBoolean(1, 4, 4, nullptr, m.data()); },
         " ms VX_MT_CalcSPGrey16PasteBoolean \r\n"},
        {"linear erode", [&] { return VX_MT_CalcGrey16Erode(1, 4, 4, m.data()); }, ""},
        {"green erode", [&] { return VX_MT_CalcRGB16Erode_green(1, 2, 2, m.data()); }, ""},
        {"smooth", [&] { return VX_MT_CalcSPGrey16Smooth(0, 4, 4, m.data()); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VX_UI_SetShowExecuteKernelOutput(1);
        // Capturing starts after the switch is set, so only the output of the call itself is
        // examined.
        testing::internal::CaptureStdout();
        c.run();
        const std::string out = testing::internal::GetCapturedStdout();
        if (*c.line) {
            EXPECT_NE(out.find(c.line), std::string::npos) << out;
            EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
        } else {
            EXPECT_EQ(out, "");
        }
        VX_UI_SetShowExecuteKernelOutput(0);
        testing::internal::CaptureStdout();
        c.run();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
}

} // namespace

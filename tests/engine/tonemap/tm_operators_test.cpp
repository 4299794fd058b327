// What every bilateral-mean tone mapper shares: the variants agree, in place
// equals out of place, thread counts agree, panorama joins columns only, bad
// input is refused or survived, and the merged venice bracket maps sensibly.
#include "VX_calc_tm.h"
#include "VX_settings.h"
#include "tm_operator_run.h"

#include <cstdlib>

namespace
{
// Puts the operators named in kOperators through common checks, mostly by running one twice with a
// single thing changed and comparing the two pictures, so no stored references are needed. Most
// runs go through tmop::run, which adds the kernel prefix, takes the parameters by value and
// returns a new destination. Calls that need the same buffer twice, a null pointer or an expected
// error code go to VX_UI_executeKernel directly. The ideal thread count is shared by the whole
// process, so the test that changes it puts it back.
constexpr int W = 40;
constexpr int H = 36;

// Names without the VX_calcPixel prefix: tmop::run adds it, direct kernel calls must add it
// themselves. A name added here enters every loop below.
const char* const kOperators[] = {"TMlummeangrad", "TMconstgradlum", "TMgradlum", "TMintense", "TMsigmoid",
                                  "TMmeanexp",     "TMmeanlin",      "TMmeanlog", "TMmeandiff"};

// Largest difference of a single component, 0 for empty pictures. The loop runs over a's length,
// so b must be at least as long.
int maxDiff(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

TEST(TMOperators, FullTaskUnderACoveringRegionEqualsTheReducedOne)
{
    const std::vector<uint16_t> src = testpics::pattern(W, H, 21);
    for (const char* name : kOperators)
        for (float radius : {0.0f, 0.012f}) {
            SCOPED_TRACE(testing::Message() << name << " radius " << radius);
            VX_Params p = tmop::params(radius, 0.6f, 0.4f);
            const std::vector<uint16_t> reduced = tmop::run(name, src, p, W, H);
            // Layer opacity 100 % and mode 0 but geometry needed with no shape: opacity 1 everywhere.
            p.geometry_needed = 1;
            const std::vector<uint16_t> full = tmop::run(name, src, p, W, H);
            if (radius > 0.0f) {
                EXPECT_LE(maxDiff(full, reduced), 1);
            } else {
                // The size-1 task clamps rows and columns at the border; the grid keeps inside.
                int far = 0;
                // Counting starts one pixel inside the frame, because the two variants treat the
                // border differently. A component counts only when it is off by more than 2.
                for (int y = 1; y < H - 1; ++y)
                    for (int x = 1; x < W - 1; ++x)
                        for (int c = 0; c < 3; ++c) {
                            const size_t i = (size_t(y) * W + size_t(x)) * 3 + size_t(c);
                            far += std::abs(int(full[i]) - int(reduced[i])) > 2;
                        }
                EXPECT_EQ(far, 0);
            }
        }
}

TEST(TMOperators, InPlaceThreadCountsAndRowsWrittenOnce)
{
    const int threads = VX_UI_GetIdealThreadCount();
    // 301 rows do not divide evenly among 4 threads (4 x 75 + 1), so the split has to deal with a
    // remainder.
    const std::vector<uint16_t> src = testpics::pattern(W, 301, 9);
    for (const char* name : kOperators)
        for (float radius : {0.0f, 0.01f}) {
            SCOPED_TRACE(testing::Message() << name << " radius " << radius);
            const VX_Params p = tmop::params(radius, 0.7f, 0.3f);
            VX_UI_SetIdealThreadCount(1);
            const std::vector<uint16_t> one = tmop::run(name, src, p, W, 301);
            VX_UI_SetIdealThreadCount(4);
            EXPECT_EQ(tmop::run(name, src, p, W, 301), one) << "4 threads";
            // Restored before the first ASSERT below, which could leave the test early with 4
            // threads still set.
            VX_UI_SetIdealThreadCount(threads);

            // With one buffer for both, a neighbourhood read after its pixels were overwritten
            // would use mapped values and differ from the out-of-place result.
            std::vector<uint16_t> inplace = src;
            VX_Params q = p;
            EXPECT_EQ(VX_UI_executeKernel((std::string("VX_calcPixel") + name).c_str(), W, 301, inplace.data(),
                                          inplace.data(), 6, 0.0f, 1.0f, 6, &q, -1),
                      0);
            EXPECT_EQ(inplace, one) << "in place";

            // Every row written: a destination of a value no mapping produces keeps none of it.
            std::vector<uint16_t> in = src, out(src.size(), 12345);
            q = p;
            ASSERT_EQ(VX_UI_executeKernel((std::string("VX_calcPixel") + name).c_str(), W, 301, in.data(), out.data(),
                                          6, 0.0f, 1.0f, 6, &q, -1),
                      0);
            // The destination behind `one` started at 0 and this one at 12345, so a skipped row
            // would differ between them.
            EXPECT_EQ(out, one);
        }
}

TEST(TMOperators, PanoramaJoinsColumnsOnly)
{
    // Bright in the last columns and the last rows.
    std::vector<uint16_t> src = solidPicture(W, H, 13107, 13107, 13107);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x >= W - 4 || y >= H - 4)
                std::fill_n(src.begin() + (size_t(y) * W + size_t(x)) * 3, 3, uint16_t(58981));
    for (const char* name : kOperators) {
        if (std::string(name) == "TMintense")
            continue; // its neighbourhood only serves edge protection
        for (float radius : {0.0f, 0.012f}) {
            SCOPED_TRACE(testing::Message() << name << " radius " << radius);
            std::vector<uint16_t> out[2];
            for (int panorama : {0, 1}) {
                PanoramaMode mode(panorama);
                out[panorama] = tmop::run(name, src, tmop::params(radius, 0.3f), W, H);
            }
            // The + 1 picks green. The left sample is row 18, column 0, which joining brings next
            // to the bright columns 36 to 39. The middle sample is column 20, 16 columns away from
            // that band. The top sample is row 0, column 20, which would meet the bright rows 32
            // to 35 if rows were joined too.
            const size_t left = (size_t(H / 2) * W) * 3 + 1, middle = left + size_t(W / 2) * 3;
            const size_t top = size_t(W / 2) * 3 + 1;
            EXPECT_NE(out[1][left], out[0][left]) << "the left column sees the right edge";
            EXPECT_EQ(out[1][middle], out[0][middle]);
            EXPECT_EQ(out[1][top], out[0][top]) << "rows are not joined";
        }
    }
}

TEST(TMOperators, BadInputIsRefusedOrSurvived)
{
    // One pixel each. The 777 is checked after all three refused calls, so a refusal has to come
    // before anything is written.
    std::vector<uint16_t> src(3, 500), dst(3, 777);
    for (const char* name : kOperators) {
        SCOPED_TRACE(name);
        const std::string kernel = std::string("VX_calcPixel") + name;
        VX_Params p = tmop::params(0.0f);
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), 1, 1, nullptr, dst.data(), 6, 0.0f, 1.0f, 6, &p, -1), -2);
        EXPECT_EQ(VX_UI_executeKernel(kernel.c_str(), 1, 1, src.data(), nullptr, 6, 0.0f, 1.0f, 6, &p, -1), -2);
        // A picture no buffer can hold: -1, destination untouched.
        EXPECT_EQ(
            VX_UI_executeKernel(kernel.c_str(), 1u << 20, 1u << 20, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, &p, -1),
            -1);
        EXPECT_EQ(dst, std::vector<uint16_t>(3, 777));
        for (float radius : {0.0f, 0.01f}) {
            // Shapes where a pixel has no neighbour in one direction or in both, so the sampling
            // must cope with positions outside the picture.
            const std::vector<uint16_t> one = testpics::pattern(1, 1, 2), column = testpics::pattern(1, 33, 3),
                                        row = testpics::pattern(29, 1, 4);
            struct Tiny {
                const std::vector<uint16_t>& picture;
                int w, h;
            } const tiny[] = {{one, 1, 1}, {column, 1, 33}, {row, 29, 1}};
            for (const Tiny& t : tiny) {
                SCOPED_TRACE(testing::Message() << t.w << " x " << t.h << " radius " << radius);
                // The fill is passed on to the destination, so a pixel left unwritten would carry
                // that value into the result.
                definedPicture(
                    [&](uint16_t fill) { return tmop::run(name, t.picture, tmop::params(radius), t.w, t.h, fill); });
            }
        }
        // A radius far beyond the kernel table, and NaN sliders: a defined picture.
        VX_Params huge = tmop::params(1.0f);
        huge.unit_kernel_multiplier = 40.0f;
        for (auto& l : huge.lx)
            l = 30000;
        const std::vector<uint16_t> texture = testpics::pattern(W, H, 8);
        definedPicture([&](uint16_t fill) { return tmop::run(name, texture, huge, W, H, fill); });
        VX_Params nan = tmop::params(0.01f);
        nan.p[1][0] = std::nanf("");
        nan.p[2][0] = std::nanf("");
        // tmop::params leaves this multiplier at 0, which means no edge protection. It is raised
        // so that the NaN exponent is not simply multiplied away.
        nan.tmedgeprotectmul = 1.0f;
        nan.tmedgeprotectexp = std::nanf("");
        definedPicture([&](uint16_t fill) { return tmop::run(name, texture, nan, W, H, fill); });
        // Set only after tmop::params has built its table from 0.01, because converting 500 x NaN
        // to int in there would be undefined behaviour.
        nan.p[0][0] = std::nanf("");
        definedPicture([&](uint16_t fill) { return tmop::run(name, texture, nan, W, H, fill); });
    }
    EXPECT_NE(
        VX_UI_executeKernel("VX_calcPixelTMnosuchmapper", 1, 1, src.data(), dst.data(), 6, 0.0f, 1.0f, 6, nullptr, -1),
        0);
}

TEST(TMOperators, MergedVeniceBracketSpansTheRange)
{
    for (const char* name : kOperators) {
        SCOPED_TRACE(name);
        tmop::veniceSpansTheRange(name, 0.05f, 0.5f, 0.25f);
    }
}

} // namespace

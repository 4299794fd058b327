/*
 * Pins down three things about a parameter block: the superquadric half-width table, the CPU
 * loop-step formula and the byte position of the parameter matrix. The footprint tests start from
 * blocks dirtied by one shared helper, so the fill is judged on the entries it resets as well as
 * those it sets. The other tests start from zeroed blocks and set just the fields they need.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{

// A block filled with garbage, so the table fill has to clear what it does not set.
std::unique_ptr<VX_Params> dirtyBlock(float exponent)
{
    auto p = std::make_unique<VX_Params>();
    std::memset(p.get(), 0x5a, sizeof(VX_Params));
    // Has to follow the memset, which overwrites the whole block including this field.
    p->kernel_exponent = exponent;
    return p;
}

TEST(ParamsFootprint, SuperquadricHalfWidths)
{
    struct Case {
        const char* name;
        int radius;
        float exponent;
        // The centre widths listed are odd: radius 4 gives 5 and radius 6 gives 7, while radius 3
        // stays 3.
        std::vector<int> halfWidths; // at offsets 0, 1, ... radius
        int lxMax;
    } cases[] = {
        {"disc", 3, 1.0f, {3, 3, 3, 1}, 3},
        {"diamond", 4, 2.0f, {5, 3, 3, 1, 1}, 5},
        {"single row", 0, 1.0f, {1}, 1},
        {"negative radius", -4, 1.0f, {}, 0},
        {"near-square", 6, 0.05f, {7, 7, 7, 7, 7, 5, 1}, 7},
    };
    for (const auto& c : cases) {
        auto p = dirtyBlock(c.exponent);
        VX_setKernelSuperquadricTable(c.radius, p.get());
        EXPECT_EQ(p->lx_max, c.lxMax) << c.name;
        // Index 500 is the centre row, so this covers all 1001 entries on both sides; offsets past
        // the listed widths must read 0.
        for (int dy = -500; dy <= 500; ++dy) {
            const int off = std::abs(dy);
            const int expected = off < int(c.halfWidths.size()) ? c.halfWidths[off] : 0;
            ASSERT_EQ(p->lx[500 + dy], expected) << c.name << " dy=" << dy;
        }
    }
}

TEST(ParamsFootprint, LargestAndTooLargeRadius)
{
    auto p = dirtyBlock(1.0f);
    VX_setKernelSuperquadricTable(500, p.get());
    EXPECT_EQ(p->lx[0], 1);
    EXPECT_EQ(p->lx[1000], 1);
    EXPECT_EQ(p->lx[500], 501);
    EXPECT_EQ(p->lx_max, 501);

    // Radius 501 is one past the table's reach. The rows come out as 0 while lx_max is 501, so a
    // non-zero lx_max does not prove that the rows are filled.
    p = dirtyBlock(1.0f);
    VX_setKernelSuperquadricTable(501, p.get());
    EXPECT_EQ(p->lx_max, 501);
    for (int i = 0; i <= 1000; ++i)
        ASSERT_EQ(p->lx[i], 0) << i;

    // An exponent outside its range never yields half widths beyond the radius.
    for (float e : {0.0f, -1.0f, NAN, INFINITY}) {
        p = dirtyBlock(e);
        VX_setKernelSuperquadricTable(10, p.get());
        EXPECT_GE(p->lx_max, 1) << e;
        EXPECT_LE(p->lx_max, 11) << e;
    }
    VX_setKernelSuperquadricTable(3, nullptr);
}

TEST(ParamsLoopstep, StepGrowsWithKernelSize)
{
    struct Case {
        int loopstep, kernelsize;
        float multiplier;
        int expected;
    } cases[] = {
        {1, 100, 8.75f, 13},   // 1 + 100 / 8
        {2, 7, 17.5f, 2},      //
        {3, 0, 8.75f, 3},      //
        {1, -100, 8.75f, -11}, // division truncates towards zero
        {4, 1000, 17.5f, 62},  //
        // A multiplier that truncates to 0 counts as 1 rather than dividing by zero.
        {1, 100, 0.5f, 101},
        {1, 100, 0.0f, 101},
        {1, 100, -3.0f, 101},
        {1, 100, NAN, 101},
        {1, 100, 1e20f, 1},
    };
    for (const auto& c : cases) {
        VX_Params p{};
        p.cpu_loopstep_mulitplier = c.multiplier;
        p.gpu_loopstep_mulitplier = 1.0f; // the CPU formula never reads it
        // The multiplier is cut to an integer before dividing: 4 + 1000 / 17 = 4 + 58 = 62. For
        // 1e20 the quotient has to end at 0, leaving the loop step as it was.
        EXPECT_EQ(VX_calcLoopstep(c.loopstep, c.kernelsize, &p), c.expected)
            << c.loopstep << " " << c.kernelsize << " " << c.multiplier;
    }
    // Without a block the loop step comes back unchanged.
    EXPECT_EQ(VX_calcLoopstep(2, 100, nullptr), 2);
}

TEST(ParamsLayout, ParameterMatrixIsRowMajorAt480)
{
    VX_Params p{};
    p.p[3][17] = 42.0f;
    float v;
    // Row 3, column 17 lies at byte 480 + 785 * 4 = 3620. Copying bytes avoids reading a float
    // through a pointer of another type.
    std::memcpy(&v, reinterpret_cast<const char*>(&p) + 480 + (256 * 3 + 17) * 4, sizeof v);
    EXPECT_EQ(v, 42.0f);
}

} // namespace

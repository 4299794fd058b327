/*
 * Checks the curve functions: a natural cubic spline through six knots, evaluated as a float
 * table, a 16-bit table, a single point or a coefficient block, and the Lagrange and parabola
 * variants. The helpers table and point spread a Curve over the long argument lists, so the tests
 * work with whole curves. An independent reference in double precision judges the spline itself;
 * the other forms are then compared with the float table, partly bit for bit. Changing the order
 * of the arithmetic in one form can therefore break tests of another.
 */
#include "VX_calc.h"

#include <gtest/gtest.h>

#include "spline_reference.h"

#include <cmath>
#include <vector>

namespace
{

// Six knots as they are passed in. knotsX puts -0.01 and 1.01 in place of the outer x values, as
// the spline does, so the reference sees the same knots.
struct Curve {
    float x[6];
    float y[6];
    std::vector<double> knotsX() const { return {-0.01, x[1], x[2], x[3], x[4], 1.01}; }
    std::vector<double> knotsY() const { return {y[0], y[1], y[2], y[3], y[4], y[5]}; }
};

// Outer x values are deliberately not -0.01 / 1.01: they must be ignored.
const Curve kWavy{{0.3f, 0.2f, 0.4f, 0.6f, 0.8f, 0.5f}, {0.1f, 0.3f, 0.2f, 0.7f, 0.6f, 0.9f}};
// Knots below 0 and above 1 make the curve leave the range at both ends, so clamping is put to the
// test.
const Curve kSteep{{0.0f, 0.1f, 0.3f, 0.5f, 0.9f, 1.0f}, {-0.2f, 0.9f, 0.1f, 1.3f, 0.4f, 1.2f}};
const Curve kIdentity{{-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};

std::vector<float> table(const Curve& c, int start = 0, int end = 65536)
{
    // Clamped results lie in 0..1, so -5 marks entries that were not written. Entry i stands for
    // the level i / 65535, and end is exclusive.
    std::vector<float> t(65536, -5.0f);
    VX_cubicSplineTable(start, end, t.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2],
                        c.y[3], c.y[4], c.y[5]);
    return t;
}

float point(const Curve& c, float at, int clip)
{
    return VX_cubicSpline(clip, at, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2], c.y[3],
                          c.y[4], c.y[5]);
}

TEST(SplineCurve, TableFollowsTheNaturalSpline)
{
    for (const Curve* c : {&kWavy, &kSteep}) {
        const auto t = table(*c);
        for (int i = 0; i < 65536; i += 97) {
            const double ref = std::clamp(referenceSpline(c->knotsX(), c->knotsY(), i / 65535.0), 0.0, 1.0);
            ASSERT_NEAR(t[i], ref, 2e-5) << i;
        }
        // Steps of 97 stop at 65475, so the last entry needs its own check.
        EXPECT_NEAR(t[65535], std::clamp(referenceSpline(c->knotsX(), c->knotsY(), 1.0), 0.0, 1.0), 2e-5);
        // The single-point evaluation agrees with the table, unclamped where the curve leaves 0..1.
        for (float at : {-0.5f, -0.01f, 0.05f, 0.2f, 0.33f, 0.6f, 0.95f, 1.01f, 2.0f}) {
            const double ref = referenceSpline(c->knotsX(), c->knotsY(), at);
            EXPECT_NEAR(point(*c, at, 0), ref, 5e-5) << at;
            EXPECT_NEAR(point(*c, at, 1), std::clamp(ref, 0.0, 1.0), 5e-5) << at;
        }
    }
}

TEST(SplineCurve, IdentityCurveIsTheLevel)
{
    const auto t = table(kIdentity);
    EXPECT_EQ(t[0], 0.0f);
    for (int i = 0; i < 65536; ++i)
        ASSERT_NEAR(t[i], i / 65535.0f, 2e-6) << i;
    std::vector<uint16_t> u(65536, 7);
    VX_cubicSplineTableUShort(0, 65536, u.data(), -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f,
                              1.01f);
    for (int i = 0; i < 65536; ++i)
        ASSERT_LE(std::abs(int(u[i]) - i), 1) << i;
}

TEST(SplineCurve, BandsFillOnlyTheirRange)
{
    const auto whole = table(kWavy);
    std::vector<float> split(65536, -5.0f);
    const Curve& c = kWavy;
    for (int band = 0; band < 3; ++band)
        VX_cubicSplineTable(band * 21846, std::min(65536, (band + 1) * 21846), split.data(), c.x[0], c.x[1], c.x[2],
                            c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
    // Exact equality: an entry may depend on its index alone, not on where its band began, or
    // threads with different bands would produce different tables.
    EXPECT_EQ(split, whole);
    const auto part = table(kWavy, 100, 200);
    EXPECT_EQ(part[99], -5.0f);
    EXPECT_EQ(part[100], whole[100]);
    EXPECT_EQ(part[199], whole[199]);
    EXPECT_EQ(part[200], -5.0f);
}

TEST(SplineCurve, ShortTableSaturates)
{
    // Values of exactly 1 and above 1 both store 65535; below 0 stores 0.
    std::vector<uint16_t> u(65536);
    VX_cubicSplineTableUShort(0, 65536, u.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(u[0], 65535);
    EXPECT_EQ(u[40000], 65535);
    const Curve& c = kSteep;
    VX_cubicSplineTableUShort(0, 65536, u.data(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1],
                              c.y[2], c.y[3], c.y[4], c.y[5]);
    const auto f = table(c);
    int saturated = 0, zero = 0;
    for (int i = 0; i < 65536; ++i) {
        // The 16-bit entry is the clamped float times 65535 with the fraction cut off, not
        // rounded.
        ASSERT_EQ(u[i], uint16_t(f[i] * 65535.0f)) << i;
        saturated += u[i] == 65535;
        zero += u[i] == 0;
    }
    // Makes sure the curve really reaches both limits; otherwise the loop above would not have
    // tested saturation.
    EXPECT_GT(saturated, 0);
    EXPECT_GT(zero, 0);
}

TEST(SplineCurve, FlatCurveShortCut)
{
    const auto t = table({{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}});
    for (int i = 0; i < 65536; i += 1000)
        EXPECT_FLOAT_EQ(t[i], 0.5f);
    // Clipping is switched on and 1.7 still comes back: with six equal y values the point function
    // returns that value as it is.
    EXPECT_EQ(VX_cubicSpline(1, 0.3f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f, 1.7f), 1.7f);
}

TEST(SplineCurve, BlockCoefficientsEvaluateLikeTheTable)
{
    VX_Params p{};
    const Curve& c = kWavy;
    VX_cubicSplineCoefficients(&p, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2], c.y[3],
                               c.y[4], c.y[5]);
    // Slot 0 lies left of the first knot and has zero coefficients; the six knots occupy slots 1
    // to 6.
    const float xp[7] = {-0.02f, -0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(p.xp[k], xp[k]) << k;
    EXPECT_EQ(p.a[0], 0.0f);
    EXPECT_EQ(p.b[0], 0.0f);
    EXPECT_EQ(p.c[0], 0.0f);
    EXPECT_EQ(p.d[0], 0.0f);
    EXPECT_EQ(p.c[6], 0.0f);
    EXPECT_EQ(p.c[1], 0.0f); // natural end
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(p.a[k], c.y[k - 1]) << k;
    // A device kernel evaluates the block as: last knot at or left of x, Horner form.
    const auto t = table(c);
    for (int i = 0; i < 65536; i += 331) {
        const float x = i * (1.0f / 65535.0f);
        int seg = 1;
        // Picks the last knot that is not right of x. For x = 0.5 the knots -0.01, 0.2 and 0.4
        // qualify, so seg is 3 and u is 0.1.
        for (int k = 1; k <= 6; ++k)
            if (x >= p.xp[k])
                seg = k;
        const float u = x - p.xp[seg];
        const float v = ((p.d[seg] * u + p.c[seg]) * u + p.b[seg]) * u + p.a[seg];
        // Compared exactly, so the table must use the same scaling by 1 / 65535 and the same order
        // of operations as this loop.
        ASSERT_EQ(std::clamp(v, 0.0f, 1.0f), t[i]) << i;
    }
}

TEST(SplineCurve, CoincidentInnerKnotsStayFinite)
{
    VX_Params p{};
    // Three knots share x = 0.4, which leaves two intervals of width zero that must not be divided
    // by.
    VX_cubicSplineCoefficients(&p, 0, 0.4f, 0.4f, 0.4f, 0.8f, 1, 0.1f, 0.3f, 0.6f, 0.2f, 0.7f, 0.9f);
    for (int k = 0; k < 7; ++k) {
        EXPECT_TRUE(std::isfinite(p.b[k])) << k;
        EXPECT_TRUE(std::isfinite(p.c[k])) << k;
        EXPECT_TRUE(std::isfinite(p.d[k])) << k;
    }
    const auto t = table({{0, 0.4f, 0.4f, 0.4f, 0.8f, 1}, {0.1f, 0.3f, 0.6f, 0.2f, 0.7f, 0.9f}});
    for (int i = 0; i < 65536; i += 7)
        ASSERT_TRUE(t[i] >= 0.0f && t[i] <= 1.0f) << i;
}

TEST(SplinePolynomials, Lagrange)
{
    const float xs[] = {0.0f, 0.5f, 1.0f};
    const float ys[] = {0.5f, 0.5f, 1.5f};
    // Without points the result is 0; with one point it is that point's y everywhere.
    EXPECT_EQ(VX_NptLagrangePolynom(0, xs, ys, 0.3f), 0.0f);
    EXPECT_EQ(VX_NptLagrangePolynom(-2, xs, ys, 0.3f), 0.0f);
    for (float at : {-3.0f, 0.0f, 0.7f, 9.0f})
        EXPECT_EQ(VX_NptLagrangePolynom(1, xs, ys, at), 0.5f);
    // Not clamped: y = 2x^2 - x + 0.5.
    EXPECT_NEAR(VX_NptLagrangePolynom(3, xs, ys, 2.0f), 6.5f, 1e-5);
    // A repeated x is left out instead of dividing by zero.
    const float rx[] = {0.0f, 0.5f, 0.5f, 1.0f};
    const float ry[] = {0.5f, 0.5f, 0.9f, 1.5f};
    // The second point at x = 0.5, with y = 0.9, has no effect: the result is 0.98, the same as on
    // the parabola through the other three.
    EXPECT_NEAR(VX_NptLagrangePolynom(4, rx, ry, 0.8f), 2 * 0.64f - 0.8f + 0.5f, 1e-5);

    // The six-point form uses x1 and x6 as given and clamps.
    const Curve& c = kIdentity;
    const float ly[6] = {0.1f, 0.6f, 0.3f, 0.2f, 0.7f, 0.9f};
    // The polynomial has to pass through its own points, including those at -0.01 and 1.01.
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(VX_lagrangePolynom(c.x[k], c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], ly[0], ly[1], ly[2],
                                       ly[3], ly[4], ly[5]),
                    ly[k], 1e-5)
            << k;
    const float v = VX_lagrangePolynom(3.0f, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], ly[0], ly[1], ly[2], ly[3],
                                       ly[4], ly[5]);
    // Far outside the knots the polynomial leaves 0..1, so one of the two limits must come back.
    EXPECT_TRUE(v == 0.0f || v == 1.0f);
}

float parabel(float at, const float* x, const float* y)
{
    return VX_parabelPolynom(at, x[0], x[1], x[2], x[3], x[4], x[5], y[0], y[1], y[2], y[3], y[4], y[5]);
}

TEST(SplinePolynomials, ParabolaBlend)
{
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float y[6] = {0.1f, 0.6f, 0.3f, 0.2f, 0.7f, 0.9f};
    for (int k = 0; k < 6; ++k)
        EXPECT_NEAR(parabel(x[k], x, y), y[k], 1e-5) << k;
    // Continuous at every knot.
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(parabel(x[k] - 1e-4f, x, y), parabel(x[k], x, y), 2e-3) << k;
    // Outside the first and last x the result is 0, not the nearest end value.
    EXPECT_EQ(parabel(1.0001f, x, y), 0.0f);
    EXPECT_EQ(parabel(-0.0001f, x, y), 0.0f);
    // Between knots 2 and 3: the weights are the raw distances to knot 2.
    const float at = 0.3f;
    const float p123 = VX_NptLagrangePolynom(3, x, y, at);
    const float p234 = VX_NptLagrangePolynom(3, x + 1, y + 1, at);
    // The weight is 0.3 - 0.2 = 0.1 and is not divided by the knot distance. The parabolas give
    // 0.55 and 0.425, so the blend is 0.9 * 0.55 + 0.1 * 0.425 = 0.5375; a weight scaled to 0.5
    // would give 0.4875.
    EXPECT_NEAR(parabel(at, x, y), std::clamp((1 - (at - 0.2f)) * p123 + (at - 0.2f) * p234, 0.0f, 1.0f), 1e-6);
    const float high[6] = {0.1f, 0.6f, 0.3f, 0.2f, 0.7f, 1.4f};
    // The last x still belongs to the range, and its 1.4 is clamped to 1.
    EXPECT_EQ(parabel(1.0f, x, high), 1.0f);
}

} // namespace

/*
 * Pins down the exact results of the numeric, range and geometry helpers in namespace Helper,
 * mostly at edges such as reversed bounds, empty ranges, NaN and integer limits. The tests share
 * no state, so they can run in any order. Tables of cases stream their inputs into the failure
 * message where a bare mismatch would not show which row broke. Later tests build on rules checked
 * earlier: the ranged types clamp on writing, and CombineRects rounds halves away from zero as
 * MathRound does.
 */
#include "ZT_Global.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Helper;

TEST(HelperMath, ClampAcceptsBoundsInEitherOrder)
{
    struct Case {
        int v, lo, hi, expected;
    };
    // The first three rows give the bounds as 10..0 and must behave like 0..10, so 12 becomes 10
    // and -1 becomes 0.
    const Case cases[] = {{5, 10, 0, 5},  {12, 10, 0, 10}, {-1, 10, 0, 0}, {5, 0, 10, 5},
                          {-4, 0, 10, 0}, {11, 0, 10, 10}, {3, 3, 3, 3},   {INT_MIN, -5, 5, -5}};
    for (const Case& c : cases)
        EXPECT_EQ(MathClamp(c.v, c.lo, c.hi), c.expected) << c.v << " in " << c.lo << ".." << c.hi;
    EXPECT_EQ(MathClamp(7u, 9u, 2u), 7u);
    EXPECT_EQ(MathClamp(1u, 9u, 2u), 2u);
    EXPECT_FLOAT_EQ(MathClamp(1.5f, 1.0f, 0.0f), 1.0f);
    EXPECT_DOUBLE_EQ(MathClamp(-0.5, 1.0, 0.0), 0.0);
    EXPECT_EQ(MathClamp(15, SRangeFlat<int>{20, 10}), 15);
    EXPECT_EQ(MathClamp(25, SRangeFlat<int>{20, 10}), 20);
    // The two bounds are corner points and each axis is ordered on its own: x runs 10..0 and lifts
    // -3 to 0, y runs 0..30 and cuts 40 to 30.
    EXPECT_EQ(MathClamp(QPoint(-3, 40), QPoint(10, 0), QPoint(0, 30)), QPoint(0, 30));
    EXPECT_EQ(MathClamp(QPointF(0.5, 2.0), QPointF(0, 0), QPointF(1, 1)), QPointF(0.5, 1.0));
}

TEST(HelperMath, InRangeAndIndexRejectReversedOrEmpty)
{
    // Unlike MathClamp, the range check does not reorder its bounds, so nothing lies in 10..0. The
    // upper bound is inclusive here, while an index must stay below the count.
    EXPECT_FALSE(MathIsInRange(5, 10, 0));
    EXPECT_TRUE(MathIsInRange(10, 0, 10));
    EXPECT_FALSE(MathIsIndexValid(0, 0));
    EXPECT_FALSE(MathIsIndexValid(0, INT_MIN));
    EXPECT_TRUE(MathIsIndexValid(2, 3));
    EXPECT_FALSE(MathIsIndexValid(3, 3));
    EXPECT_FALSE(MathIsIndexValid(-1, 3));
    EXPECT_TRUE(MathIsIndexValid(QPoint(1, 4), QSize(2, 5)));
    EXPECT_FALSE(MathIsIndexValid(QPoint(1, 5), QSize(2, 5)));
}

TEST(HelperMath, RoundsHalvesAwayFromZero)
{
    struct Case {
        float x;
        int expected;
    };
    const Case cases[] = {{2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.49f, 0}, {1.5f, 2}, {-1.5f, -2}, {0.0f, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MathRound(c.x), c.expected) << c.x;
    // Outside the int range the result saturates instead of overflowing.
    EXPECT_EQ(MathRound(1e20f), INT_MAX);
    EXPECT_EQ(MathRound(-1e20f), INT_MIN);
    // Converting NaN to int is undefined in C++, so the helper has to settle on a value itself,
    // and callers get 0.
    EXPECT_EQ(MathRound(std::nanf("")), 0);

    // The second argument is the number of decimals kept; ties still go away from zero, so -1.25
    // becomes -1.3.
    EXPECT_FLOAT_EQ(MathRound(1.25f, 1), 1.3f);
    EXPECT_FLOAT_EQ(MathRound(-1.25f, 1), -1.3f);
    EXPECT_FLOAT_EQ(MathRound(2.5f, 0), 3.0f);
    EXPECT_FLOAT_EQ(MathRound(3.14159f, 2), 3.14f);
    // Nine decimals are more than a float can hold, so the value must come back bit for bit, hence
    // the exact comparison.
    EXPECT_EQ(MathRound(1.23456789f, 9), 1.23456789f);
}

TEST(HelperMath, InterpolationStaysBetweenItsEnds)
{
    // The factor is limited to 0..1, so 1.5 stops at the end value 0 rather than running on to -5.
    // Integer results are rounded: 2.5 gives 3.
    EXPECT_EQ(MathLerp<int>(10, 0, 1.5f), 0);
    EXPECT_EQ(MathLerp<int>(0, 10, 0.25f), 3);
    EXPECT_EQ(MathLerp<int>(0, 10, -1.0f), 0);
    EXPECT_FLOAT_EQ(MathLerp<float>(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(MathLerp<float>(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(MathLerp<float>(4.0f, 2.0f, -1.0f), 4.0f);
    EXPECT_EQ(MathLerp<unsigned short>(0, 65535, 1.0f), 65535);
    // Alpha is blended like the colour channels: halfway from 0 to 255 is 127.5, which rounds to
    // 128.
    const QColor c = MathLerp<QColor>(QColor(0, 100, 200, 0), QColor(100, 100, 0, 255), 0.5f);
    EXPECT_EQ(c, QColor(50, 100, 100, 128));

    // An empty or reversed range yields position 0. For 10..0 the value 5 is therefore not
    // reported as 0.5, and 5..5 causes no division by zero.
    EXPECT_FLOAT_EQ(MathPos<int>(5, 5, 7), 0.0f);
    EXPECT_FLOAT_EQ(MathPos<int>(10, 0, 5), 0.0f);
    EXPECT_FLOAT_EQ(MathPos<float>(0, 10, 15), 1.0f);
    EXPECT_FLOAT_EQ(MathPos<float>(0, 10, 2.5f), 0.25f);

    // Values snap to the nearest multiple of the step: 7 / 5 = 1.4 gives 5, 8 / 5 = 1.6 gives 10.
    // A step of 0 leaves the value alone.
    EXPECT_EQ(MathQuantise<int>(7, 5), 5);
    EXPECT_EQ(MathQuantise<int>(8, 5), 10);
    EXPECT_EQ(MathQuantise<int>(8, 0), 8);
    EXPECT_EQ(MathQuantise<int>(-8, 5), -10);

    // One period goes up and back down, with the peak at phase 0.5; 0.75 is halfway down, and 2.0
    // is two full periods, back at the start.
    EXPECT_EQ(MathCycle(0, 100, 0.75f), 50);
    EXPECT_EQ(MathCycle(0, 100, 0.5f), 100);
    EXPECT_EQ(MathCycle(0, 100, 2.0f), 0);
    EXPECT_EQ(MathCycle(QColor(0, 0, 0), QColor(200, 100, 50), 0.25f), QColor(100, 50, 25));
}

TEST(HelperMath, WrappingAndAngles)
{
    struct Case {
        float in, expected;
    };
    const Case angles[] = {{360, 0}, {-90, 270}, {725, 5}, {0, 0}, {359.5f, 359.5f}, {-720, 0}};
    for (const Case& c : angles)
        EXPECT_FLOAT_EQ(MathNormalizeAngleDeg(c.in), c.expected) << c.in;
    // Landing on the upper bound after the shift keeps it; only an input of exactly hi wraps.
    EXPECT_FLOAT_EQ(MathNormalize(720, 0, 360, true), 360);
    EXPECT_FLOAT_EQ(MathNormalize(360, 0, 360, false), 360);

    struct LoopCase {
        int v, lo, hi, expected;
    };
    // Both bounds belong to the loop, so 0..5 has a period of 6: 7 - 6 = 1 and -13 + 18 = 5. A
    // reversed range returns lo instead of being swapped. The full int range has 2^32 values, a
    // period that does not fit in an int.
    const LoopCase loops[] = {{7, 0, 5, 1},
                              {-1, 0, 5, 5},
                              {5, 0, 5, 5},
                              {13, 0, 5, 1},
                              {-13, 0, 5, 5},
                              {8, 5, 0, 5},
                              {INT_MIN, INT_MIN, INT_MAX, INT_MIN},
                              {3, 10, 10, 10}};
    for (const LoopCase& c : loops)
        EXPECT_EQ(MathLoop(c.v, c.lo, c.hi), c.expected) << c.v << " in " << c.lo << ".." << c.hi;

    // Screen y grows downwards, so a target below the origin is at 270 degrees and one above it at
    // 90.
    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(0, 10)), 270);
    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(0, -10)), 90);
    EXPECT_FLOAT_EQ(MathAngle(QPointF(0, 0), QPointF(10, 0)), 0);
    // Points this close count as the same and give 0, although the tiny offset taken literally
    // points to 45 degrees.
    EXPECT_FLOAT_EQ(MathAngle(QPointF(1, 1), QPointF(1 + 1e-13, 1 - 1e-13)), 0);
    EXPECT_FLOAT_EQ(MathDist(QPointF(1, 1), QPointF(4, 5)), 5);
    // Channel differences are summed, 10 + 10 + 0, and the alpha difference of 255 does not count.
    EXPECT_EQ(MathDist(QColor(10, 20, 30, 0), QColor(20, 10, 30, 255)), 20);

    // The base comes first. Arguments below 1 would give a negative logarithm, about -7.3 here,
    // but the result is held at 0; base 1, whose own logarithm is 0, also gives 0.
    EXPECT_FLOAT_EQ(MathLogB(1.1f, 0.5f), 0);
    EXPECT_FLOAT_EQ(MathLogB(1.0f, 10.0f), 0);
    EXPECT_NEAR(MathLogB(2.0f, 8.0f), 3.0f, 1e-6f);

    EXPECT_FLOAT_EQ(MathLimitToMax(1, 4, 0), 0.25f);
    EXPECT_FLOAT_EQ(MathLimitToMax(3, 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(MathLimitToMax(1, 4, 1.5f), 0.75f);
    EXPECT_FLOAT_EQ(MathLimitToMax(0, 4, 1.5f), 0.0f);
}

TEST(HelperMath, SmallHelpers)
{
    EXPECT_TRUE(MathIsEqualFlt(1.0f, 1.000001f));
    EXPECT_FALSE(MathIsEqualFlt(1.0f, 1.00001f));
    EXPECT_EQ(MathMin(3u, 0xFFFFFFFFu), 3u);
    EXPECT_DOUBLE_EQ(MathMax(1.0, 3.0, 2.0), 3.0);
    // The integer mean drops the fraction towards zero: -1.5 becomes -1, where MathRound would
    // give -2.
    EXPECT_EQ(MathMean(-3, 0), -1);
    EXPECT_FLOAT_EQ(MathMean(1.0f, 2.0f), 1.5f);
    EXPECT_EQ(MathAbs(-4), 4);
    // Since -0.0f == 0.0f holds, only the sign bit can show that the minus is gone.
    EXPECT_FALSE(std::signbit(MathAbs(-0.0f)));
    EXPECT_EQ(MathMin(QSize(3, 9), QSize(5, 2)), QSize(3, 2));
    EXPECT_EQ(MathMax(QPoint(3, 9), QPoint(5, 2)), QPoint(5, 9));
    EXPECT_EQ(MathMax(CSize(3, 9), CSize(5, 2)), CSize(5, 9));

    // The largest channel is scaled to 255 and the others by the same factor: 32 * 255 / 64 =
    // 127.5, rounded to 128. Comparing rgba() looks at 8 bits per channel, as QColor itself
    // compares 16-bit values.
    EXPECT_EQ(MathNormalizeColorMax(QColor(64, 32, 0)).rgba(), QColor(255, 128, 0).rgba());
    EXPECT_EQ(MathNormalizeColorMax(QColor(0, 0, 0)), QColor(0, 0, 0));
    // A colour held as HSV is returned unchanged, even though its brightest channel is well below
    // 255.
    const QColor hsv = QColor::fromHsv(30, 100, 100);
    EXPECT_EQ(MathNormalizeColorMax(hsv), hsv);

    // The result is the largest size of the given aspect that fits inside the first one; an aspect
    // with a zero side leaves the size as it was.
    EXPECT_EQ(MathAdjustAspect(QSizeF(400, 300), QSizeF(1, 1)), QSizeF(300, 300));
    EXPECT_EQ(MathAdjustAspect(QSizeF(300, 400), QSizeF(1, 1)), QSizeF(300, 300));
    EXPECT_EQ(MathAdjustAspect(QSizeF(400, 300), QSizeF(0, 1)), QSizeF(400, 300));
    EXPECT_EQ(MathAdjustAspect(QSize(100, 100), QSize(3, 2)), QSize(100, 67));

    int a = 1, b = 2;
    Swap(a, b);
    EXPECT_EQ(a * 10 + b, 21);
    float arr[3][2];
    ArrFill(arr, 7.0f);
    for (auto& row : arr)
        for (float v : row)
            EXPECT_EQ(v, 7.0f);
    void* ptrs[3] = {&a, &a, &a};
    ArrFill(ptrs, nullptr);
    EXPECT_EQ(ptrs[2], nullptr);
    MemFill<int>(nullptr, 5, 1); // no effect, no crash
}

TEST(HelperRange, RangedValueClampsOnEveryWrite)
{
    SRangedValue<int> v;
    v.SetRange(SRange<int>(0, 10));
    v = 8;
    // Narrowing the range clamps the stored value at once, so 8 turns into 5 without another
    // write.
    v.SetRange(SRange<int>(0, 5));
    EXPECT_EQ(v.Get(), 5);
    v.Set(-3);
    EXPECT_EQ(v.Get(), 0);
    v.SetRange(SRange<int>(10, 0));
    v.Set(12);
    EXPECT_EQ(int(v), 10);
    EXPECT_EQ(v.GetRange().Min(), 10); // bounds kept as given, no swap

    SRangedValue<float> f;
    // The range has to be set before the value: with the default 0..0 the assigned 3 is lost.
    f = 3.0f;
    EXPECT_EQ(float(f), 0.0f); // default range 0..0

    EXPECT_FLOAT_EQ(SRangedValueRel(1.7f).Get(), 1.0f);
    EXPECT_FLOAT_EQ(SRangedValueRel(-0.5f).Get(), 0.0f);
    SRangedValueRel rel;
    rel = 0.25f;
    EXPECT_FLOAT_EQ(rel.Get(), 0.25f);
    const SRangedPointRel p(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(p.X(), 1.0f);
    EXPECT_FLOAT_EQ(p.Y(), 0.5f);
}

TEST(HelperRange, RangedRectKeepsEdgesUnorderedAndMapsToQRect)
{
    SRangedRect<int> r;
    r.SetXRange(SRange<int>(0, 100));
    r.SetLeft(10);
    r.SetRight(4);
    EXPECT_EQ(r.Left(), 10);
    EXPECT_EQ(r.Right(), 4);
    // Edges may cross, but the width then reads 0 rather than a negative number.
    EXPECT_EQ(r.Width(), 0);
    EXPECT_TRUE(r.IsEmpty());

    r.SetRange(SRange<int>(0, 200), SRange<int>(0, 200));
    r.Set(10, 20, 60, 90);
    // The current edges become the new limits, 10..60 and 20..90, so Maximise has nowhere to grow.
    r.InheritRange();
    const SRangedRect<int> before = r;
    r.Maximise();
    EXPECT_TRUE(r == before);
    r.SetRight(200); // clamped by the inherited range
    EXPECT_EQ(r.Right(), 60);

    r.SetRange(SRange<int>(0, 99), SRange<int>(0, 49));
    r.Maximise();
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Top(), 0);
    EXPECT_EQ(r.Right(), 99);
    EXPECT_EQ(r.Bottom(), 49);
    // The edges are inclusive, so 0..99 becomes a QRect 100 pixels wide.
    const QRect q = r;
    EXPECT_EQ(q, QRect(0, 0, 100, 50));
    EXPECT_EQ(r.GetRange().X().Max(), 99);
    EXPECT_TRUE(r != before);

    SRangedRect<int> copy;
    copy.CopyRange(r);
    copy.Set(-5, -5, 500, 500);
    EXPECT_EQ(QRect(copy), QRect(0, 0, 100, 50));

    const SRangedRectRel rel;
    EXPECT_EQ(rel.Left() + rel.Top() + rel.Right() + rel.Bottom(), 0.0f);

    SRangedPoint<int> a, b;
    a.SetRange(0, 10, 0, 10);
    a.Set(3, 4);
    b.SetRange(0, 100, 0, 100);
    b.Set(3, 4);
    EXPECT_TRUE(a == b); // ranges are not compared
    EXPECT_EQ(QPoint(a), QPoint(3, 4));
}

TEST(HelperRange, CombineRectsPlacesRelativeRectangleInFrame)
{
    struct Case {
        float l, t, r, b;
        int el, et, er, eb;
    };
    // The frame spans 200 x 100 from (100, 50), so a relative left of 0.25 lands at 100 + 0.25 *
    // 200 = 150.
    const Case cases[] = {
        {0.25f, 0.5f, 0.75f, 1.0f, 150, 100, 250, 150},
        {0.0f, 0.0f, 1.0f, 1.0f, 100, 50, 300, 150},
        {0.0625f, 0.125f, 0.5f, 0.5f, 113, 63, 200, 100}, // 12.5 pixels round away from zero
    };
    for (const Case& c : cases) {
        SRangedRect<int> frame;
        frame.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
        frame.Set(100, 50, 300, 150);
        SRangedRectRel rel;
        rel.Set(c.l, c.t, c.r, c.b);
        const SRangedRect<int> out = CombineRects(frame, rel);
        EXPECT_EQ(out.Left(), c.el);
        EXPECT_EQ(out.Top(), c.et);
        EXPECT_EQ(out.Right(), c.er);
        EXPECT_EQ(out.Bottom(), c.eb);
        EXPECT_EQ(out.GetXRange().Max(), 1000);
    }
    // The frame's ranges limit the result.
    SRangedRect<int> frame;
    frame.SetRange(SRange<int>(0, 200), SRange<int>(0, 120));
    frame.Set(100, 50, 200, 120);
    SRangedRectRel rel;
    rel.Set(0, 0, 1, 1);
    const SRangedRect<int> out = CombineRects(frame, rel);
    EXPECT_EQ(out.Right(), 200);
    EXPECT_EQ(out.Bottom(), 120);
}

TEST(HelperGeometry, SizesRectanglesAndImageMetric)
{
    EXPECT_EQ(CSize(), QSize(-1, -1));
    EXPECT_EQ(CRectF(), QRectF(0, 0, 0, 0));
    // With true, halves round away from zero; with false the fraction is cut off, so -2.7 becomes
    // -2.
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(true), QSize(3, -3));
    EXPECT_EQ(CSizeF(2.7, -2.7).ToCSize(false), QSize(2, -2));

    CRect r(QPoint(-10, 5), QPoint(50, 500));
    r.Clamp(QRect(QPoint(0, 0), QPoint(40, 100)));
    EXPECT_EQ(r, QRect(QPoint(0, 5), QPoint(40, 100)));

    const CRect box(0, 0, 10, 20); // inclusive edges: 10 x 20
    EXPECT_TRUE(box.IsGreater(CSize(9, 19)));
    EXPECT_FALSE(box.IsGreater(CSize(10, 19)));
    EXPECT_TRUE(box.IsGreaterOrEqual(CSize(10, 20)));
    EXPECT_FALSE(box.IsGreaterOrEqual(CSize(10, 21)));
    // The width here is 4 - 5 + 1 = 0, which would satisfy 0 >= 0, yet an empty rectangle must
    // fail even against a zero size.
    EXPECT_FALSE(CRect(QPoint(5, 5), QPoint(4, 10)).IsGreaterOrEqual(CSize(0, 0)));

    unsigned short pixels[4] = {};
    const SImageMetric none;
    EXPECT_EQ(none.size, QSize(0, 0));
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(SImageMetric(pixels, CSize(0, 10)).IsValid());
    SImageMetric m(pixels, CSize(2, 2));
    EXPECT_TRUE(m.IsValid());
    // The pixels live on the stack, so Reset may only forget the pointer, not free it.
    m.Reset();
    EXPECT_EQ(m.buffer, nullptr);
    EXPECT_EQ(m.size, QSize(0, 0));

    // Lookup by name finds only registered types, so this holds only if CRectF is registered under
    // its qualified name.
    EXPECT_EQ(QMetaType::fromName("Helper::CRectF"), QMetaType::fromType<CRectF>());
}

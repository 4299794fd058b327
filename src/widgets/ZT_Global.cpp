/*
 * Implements the toolkit's numeric helpers for rounding, range and wrap handling, colours,
 * distances and rectangles. Overloads for points, sizes and colours mostly apply the scalar
 * version to each component. Conversions from floating point to int go through TruncToInt(), so
 * NaN and huge values give defined results. Degenerate input such as an empty range, a zero size
 * or coinciding points is answered with a plain fallback value instead of an error.
 */
#include "ZT_Global.h"

#include <algorithm>
#include <climits>

namespace
{
// Queued signals carry relative selections under this name.
[[maybe_unused]] const int s_iRectFMetaType = qRegisterMetaType<Helper::CRectF>("Helper::CRectF");

// Truncation toward zero that saturates instead of overflowing; NaN gives 0.
int TruncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    // Both limits are tested before the cast, since casting an out-of-range double to int is
    // undefined behaviour.
    if (v >= 2147483647.0)
        return INT_MAX;
    if (v <= -2147483648.0)
        return INT_MIN;
    return static_cast<int>(v);
}
} // namespace

namespace Helper
{
QSize MathMin(QSize const& a, QSize const& b)
{
    return QSize(MathMin(a.width(), b.width()), MathMin(a.height(), b.height()));
}

QPoint MathMax(QPoint const& a, QPoint const& b) { return QPoint(MathMax(a.x(), b.x()), MathMax(a.y(), b.y())); }

CSize MathMax(CSize const& a, CSize const& b)
{
    return CSize(MathMax(a.width(), b.width()), MathMax(a.height(), b.height()));
}

QPoint MathClamp(QPoint const& p, QPoint const& lo, QPoint const& hi)
{
    return QPoint(MathClamp(p.x(), lo.x(), hi.x()), MathClamp(p.y(), lo.y(), hi.y()));
}

QPointF MathClamp(QPointF const& p, QPointF const& lo, QPointF const& hi)
{
    return QPointF(MathClamp(p.x(), lo.x(), hi.x()), MathClamp(p.y(), lo.y(), hi.y()));
}

int MathRound(float x)
{
    if (std::isnan(x))
        return 0;
    // Halves go away from zero: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
    return TruncToInt(x >= 0.0f ? x + 0.5f : x - 0.5f);
}

float MathRound(float x, unsigned int decimals)
{
    if (decimals > 8)
        return x;
    if (decimals == 0)
        return float(MathRound(x));
    const float p = std::pow(10.0f, float(decimals));
    const float y = x * p;
    // Truncated as a float, not through int, so a large scaled value does not saturate. With one
    // decimal, 1.25 becomes 12.5, then 13, then 1.3.
    return std::trunc(y >= 0.0f ? y + 0.5f : y - 0.5f) / p;
}

template <> QColor MathLerp<QColor>(QColor a, QColor b, float t)
{
    return QColor(MathLerp<int>(a.red(), b.red(), t), MathLerp<int>(a.green(), b.green(), t),
                  MathLerp<int>(a.blue(), b.blue(), t), MathLerp<int>(a.alpha(), b.alpha(), t));
}

// The tolerance is absolute, not relative: above 16 neighbouring floats lie farther apart than
// this, so only identical values count as equal there. NaN equals nothing.
bool MathIsEqualFlt(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

// A reversed range contains nothing.
bool MathIsInRange(int v, int lo, int hi) { return lo <= hi && lo <= v && v <= hi; }

bool MathIsIndexValid(int i, int count) { return count > 0 && MathIsInRange(i, 0, count - 1); }

bool MathIsIndexValid(QPoint const& p, QSize const& s)
{
    return MathIsIndexValid(p.x(), s.width()) && MathIsIndexValid(p.y(), s.height());
}

int MathCycle(int a, int b, float t)
{
    t = MathClamp(t, 0.0f, 1.0f);
    // Runs there and back: t = 0.25 gives s = 0.5, t = 0.5 gives 1 (fully b), t = 0.75 gives 0.5
    // again and t = 1 returns to a.
    const float s = t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
    return MathLerp<int>(a, b, s);
}

QColor MathCycle(QColor const& a, QColor b, float t)
{
    int ar, ag, ab, aa, br, bg, bb, ba;
    a.getRgb(&ar, &ag, &ab, &aa);
    b.getRgb(&br, &bg, &bb, &ba);
    QColor out;
    out.setRgb(MathCycle(ar, br, t), MathCycle(ag, bg, t), MathCycle(ab, bb, t), MathCycle(aa, ba, t));
    return out;
}

float MathNormalize(float v, float lo, float hi, bool wrapMax)
{
    const float period = hi - lo;
    if (!(period > 0.0f))
        return MathClamp(v, lo, hi); // no period to wrap by
    // Shifts by whole periods. In 0..360, -30 needs ceil(30 / 360) = 1 period and becomes 330; 750
    // needs floor(-390 / 360) = -2 periods and becomes 30. With wrapMax, a value equal to hi
    // becomes lo.
    float shift = 0.0f;
    if (v < lo)
        shift = std::ceil((lo - v) / period) * period;
    else if (v > hi)
        shift = std::floor((hi - v) / period) * period;
    else if (wrapMax && v == hi)
        shift = -period;
    // The clamp catches float rounding that leaves the shifted value just outside the range.
    return MathClamp(v + shift, lo, hi);
}

float MathNormalizeAngleDeg(float a) { return MathNormalize(a, 0.0f, 360.0f, true); }

int MathLoop(int v, int lo, int hi)
{
    // 64-bit so that extreme bounds cannot overflow the period or the shift.
    const long long n = (long long)hi - lo + 1;
    // Both bounds belong to the range, hence the + 1 in the period. In 0..9 the period is 10: -1
    // becomes 9, 10 becomes 0, and 25 shifts by floor(-1.6) * 10 = -20 to 5.
    long long shift = 0;
    if (n > 0 && v < lo)
        shift = n * (long long)std::ceil(float((long long)lo - v) / float(n));
    else if (n > 0 && v > hi)
        shift = n * (long long)std::floor(float((long long)hi - v) / float(n));
    const long long r = std::clamp<long long>((long long)v + shift, INT_MIN, INT_MAX);
    return MathClamp<int>(int(r), lo, hi);
}

float MathLimitToMax(float a, float b, float c)
{
    // The share a / b, moved on by the offset c and wrapped to its fraction: 30 of 40 with c = 0.5
    // is 1.25 and gives 0.25. Without a positive c nothing wraps, so a share above 1 is clamped to
    // 1. A non-positive a or b gives 0, which also avoids the division by zero.
    float r = 0.0f;
    if (a > 0.0f && b > 0.0f) {
        r = a / b;
        if (c > 0.0f) {
            const float x = a / b + c;
            r = x - std::floor(x);
        }
    }
    return MathClamp(r, 0.0f, 1.0f);
}

int MathDist(QColor const& a, QColor const& b)
{
    // Sum of the channel differences, from 0 to 765; alpha does not count.
    return MathAbs(a.red() - b.red()) + MathAbs(a.green() - b.green()) + MathAbs(a.blue() - b.blue());
}

float MathDist(QPointF const& a, QPointF const& b)
{
    const float dx = float(b.x() - a.x());
    const float dy = float(b.y() - a.y());
    return std::sqrt(dx * dx + dy * dy);
}

float MathAngle(QPointF const& from, QPointF const& to)
{
    const double ddx = to.x() - from.x();
    const double ddy = to.y() - from.y();
    // Coinciding points have no direction and count as angle 0.
    if (std::fabs(ddx) <= 1e-12 && std::fabs(ddy) <= 1e-12)
        return 0.0f;
    const float dx = float(ddx);
    const float dy = float(ddy);
    // Screen y grows downwards, so dy is negated to make angles run counter-clockwise from the
    // right: a target straight above gives 90.
    return MathNormalizeAngleDeg(std::atan2(-dy, dx) * 57.295776f);
}

float MathLogB(float base, float x)
{
    // Outside these bounds the result is 0, so the logarithm is never negative and never divides
    // by log(1) = 0.
    if (base > 1.0f && x >= 1.0f)
        return std::log(x) / std::log(base);
    return 0.0f;
}

QColor MathNormalizeColorMax(QColor const& c)
{
    QColor out(c);
    // Only plain RGB colours are scaled: a colour that changes when taken to RGB keeps its own form.
    if (c != c.toRgb())
        return out;
    const double m = std::max({double(c.redF()), double(c.greenF()), double(c.blueF())});
    // Black has no largest channel to scale by and is returned as it is.
    if (!(float(m) > 0.0f))
        return out;
    // One common factor keeps the ratio of the channels while the largest reaches 1: (0.2, 0.4,
    // 0.1) is scaled by 2.5 to (0.5, 1, 0.25). Alpha stays untouched.
    const float k = 1.0f / float(m);
    out.setRedF(MathClamp(float(c.redF()) * k, 0.0f, 1.0f));
    out.setGreenF(MathClamp(float(c.greenF()) * k, 0.0f, 1.0f));
    out.setBlueF(MathClamp(float(c.blueF()) * k, 0.0f, 1.0f));
    return out;
}

QSizeF MathAdjustAspect(QSizeF const& size, QSizeF const& aspect)
{
    if (size.width() <= 0 || size.height() <= 0 || aspect.width() <= 0 || aspect.height() <= 0)
        return size;
    const float r = float(size.width() / size.height());
    const float q = float(aspect.width() / aspect.height());
    // Gives the largest size of the wanted aspect that fits into size, by shortening the side that
    // is too long: 200 x 100 at 1:1 becomes 100 x 100, and 100 x 200 at 2:1 becomes 100 x 50.
    if (r > q)
        return QSizeF(q * size.height(), size.height());
    if (r < q)
        return QSizeF(size.width(), size.width() / q);
    return size;
}

QSize MathAdjustAspect(QSize const& size, QSize const& aspect)
{
    const QSizeF s = MathAdjustAspect(QSizeF(size), QSizeF(aspect));
    return QSize(TruncToInt(std::floor(s.width() + 0.5)), TruncToInt(std::floor(s.height() + 0.5)));
}

SRangedRect<int> CombineRects(SRangedRect<int> const& frame, SRangedRectRel const& rel)
{
    SRangedRect<int> out;
    out.CopyRange(frame);
    const float w = float(frame.Width());
    const float h = float(frame.Height());
    // Each edge is rounded on its own from the frame's origin, not from a rounded width, so
    // relative rects that share an edge compute the same coordinate for it. With frame left 10 and
    // width 200, a relative left of 0.25 gives 60.
    out.SetLeft(frame.Left() + MathRound(rel.Left() * w));
    out.SetTop(frame.Top() + MathRound(rel.Top() * h));
    out.SetRight(frame.Left() + MathRound(rel.Right() * w));
    out.SetBottom(frame.Top() + MathRound(rel.Bottom() * h));
    return out;
}

CSize CSizeF::ToCSize(bool round) const
{
    if (round)
        return CSize(MathRound(float(width())), MathRound(float(height())));
    // Without rounding the fraction is cut toward zero: -1.7 gives -1, where the rounding branch
    // gives -2.
    return CSize(TruncToInt(width()), TruncToInt(height()));
}

CRect& CRect::Clamp(QRect const& bounds)
{
    // The edges are clamped one by one, so a rect wholly outside collapses onto the nearest border
    // instead of keeping its size: 120..150 within 0..99 ends with both edges at 99.
    setLeft(MathClamp<int>(left(), bounds.left(), bounds.right()));
    setRight(MathClamp<int>(right(), bounds.left(), bounds.right()));
    setTop(MathClamp<int>(top(), bounds.top(), bounds.bottom()));
    setBottom(MathClamp<int>(bottom(), bounds.top(), bounds.bottom()));
    return *this;
}

bool CRect::IsGreater(CSize const& s) const
{
    return right() >= left() && bottom() >= top() && width() > s.width() && height() > s.height();
}

bool CRect::IsGreaterOrEqual(CSize const& s) const
{
    // The edge tests reject an empty rect first; its width of 0 would otherwise satisfy a
    // comparison with a zero size.
    return right() >= left() && bottom() >= top() && width() >= s.width() && height() >= s.height();
}

} // namespace Helper

// The value layer under every widget and tool window: arithmetic with fixed
// edge rules, values that never leave their range, ranged points and
// rectangles (with 0..1 relative forms), geometry types extending Qt's own,
// and the description of a 16-bit picture owned elsewhere.
// Plain value code: no allocation, no state outside the objects, any thread.
#pragma once

#include <QColor>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <cmath>
#include <cstddef>
#include <type_traits>

namespace Helper
{
// ---------------------------------------------------------------- arithmetic

template <typename T> inline T MathMin(T a, T b) { return b < a ? b : a; }
template <typename T> inline T MathMax(T a, T b) { return a < b ? b : a; }
template <typename T> inline T MathMax(T a, T b, T c) { return MathMax(MathMax(a, b), c); }

QSize MathMin(QSize const& a, QSize const& b);
QPoint MathMax(QPoint const& a, QPoint const& b);

// Bounds in either order: with hi < lo they simply swap roles.
template <typename T> inline T MathClamp(T v, T lo, T hi)
{
    if (hi < lo) {
        const T t = lo;
        lo = hi;
        hi = t;
    }
    if (v < lo)
        return lo;
    if (hi < v)
        return hi;
    return v;
}

template <typename T> struct SRangeFlat {
    T min;
    T max;
};

inline int MathClamp(int v, SRangeFlat<int> const& r) { return MathClamp<int>(v, r.min, r.max); }
QPoint MathClamp(QPoint const& p, QPoint const& lo, QPoint const& hi);
QPointF MathClamp(QPointF const& p, QPointF const& lo, QPointF const& hi);

template <typename T> inline T MathAbs(T v)
{
    if constexpr (std::is_floating_point_v<T>)
        return std::fabs(v);
    else
        return v < 0 ? -v : v;
}

template <typename T> inline T MathMean(T a, T b)
{
    if constexpr (std::is_floating_point_v<T>)
        return (a + b) * T(0.5);
    else
        return (a + b) / 2;
}

// Halves away from zero; values beyond the int range saturate, NaN gives 0.
int MathRound(float x);
// Rounded to `decimals` places (more than 8: unchanged).
float MathRound(float x, unsigned int decimals);

// Linear interpolation, never leaving [a, b] (either order).
template <typename T> T MathLerp(T a, T b, float t);
template <> inline float MathLerp<float>(float a, float b, float t) { return MathClamp(a + (b - a) * t, a, b); }
template <> inline int MathLerp<int>(int a, int b, float t)
{
    return MathClamp(MathRound(float(a) + (float(b) - float(a)) * t), a, b);
}
template <> inline unsigned short MathLerp<unsigned short>(unsigned short a, unsigned short b, float t)
{
    return static_cast<unsigned short>(MathLerp<int>(a, b, t));
}
template <> QColor MathLerp<QColor>(QColor a, QColor b, float t);

// Where v lies between lo and hi, 0..1; 0 for an empty or reversed interval.
template <typename T> inline float MathPos(T lo, T hi, T v)
{
    const float span = float(hi) - float(lo);
    if (!(span > 0.0f))
        return 0.0f;
    return MathClamp((float(v) - float(lo)) / span, 0.0f, 1.0f);
}

template <typename T> T MathQuantise(T v, T step);
template <> inline int MathQuantise<int>(int v, int step)
{
    if (step <= 0)
        return v;
    return MathRound(float(v) / float(step)) * step;
}

// Answers of lookups: an empty entry, and an index or enumerator outside its table.
inline constexpr const char pcEMPTY[] = "___EMPTY___";
inline constexpr const char pcUNKNOWN[] = "___UNKNOWN___";

bool MathIsEqualFlt(float a, float b);
bool MathIsInRange(int v, int lo, int hi);
bool MathIsIndexValid(int i, int count);
bool MathIsIndexValid(QPoint const& p, QSize const& s);

// Out to b at t = 0.5 and back to a at t = 1.
int MathCycle(int a, int b, float t);
QColor MathCycle(QColor const& a, QColor b, float t);

// Wraps v into one period lo..hi; with wrapMax an input of exactly hi becomes lo.
float MathNormalize(float v, float lo, float hi, bool wrapMax);
float MathNormalizeAngleDeg(float a);
// Integer wrapping with the period hi - lo + 1.
int MathLoop(int v, int lo, int hi);
float MathLimitToMax(float a, float b, float c);

int MathDist(QColor const& a, QColor const& b);
float MathDist(QPointF const& a, QPointF const& b);
// Degrees counter-clockwise as seen on screen: 0 right, 90 up.
float MathAngle(QPointF const& from, QPointF const& to);
float MathLogB(float base, float x);
// The brightest colour of the same hue.
QColor MathNormalizeColorMax(QColor const& c);
// Largest size inside `size` with the proportions of `aspect`.
QSizeF MathAdjustAspect(QSizeF const& size, QSizeF const& aspect);
QSize MathAdjustAspect(QSize const& size, QSize const& aspect);

template <typename T> inline void Swap(T& a, T& b)
{
    T t = a;
    a = b;
    b = t;
}

template <typename T> inline void MemFill(T* dst, unsigned int count, std::type_identity_t<T> value)
{
    if (!dst)
        return;
    for (unsigned int i = 0; i < count; ++i)
        dst[i] = value;
}

template <typename T, std::size_t N> inline void ArrFill(T (&array)[N], std::type_identity_t<T> value)
{
    MemFill<T>(array, static_cast<unsigned int>(N), value);
}

template <typename T, std::size_t N, std::size_t M> inline void ArrFill(T (&array)[N][M], std::type_identity_t<T> value)
{
    for (std::size_t r = 0; r < N; ++r)
        MemFill<T>(array[r], static_cast<unsigned int>(M), value);
}

// ---------------------------------------------------------------- ranges

// A pair of bounds in either order.
template <typename T> struct SRange {
    T min;
    T max;

    SRange() : min(0), max(0) {}
    SRange(T lo, T hi) : min(lo), max(hi) {}
    SRange(SRange const& other) : min(other.min), max(other.max) {}

    void Set(T lo, T hi)
    {
        min = lo;
        max = hi;
    }
    void Set(SRange const& other) { Set(other.min, other.max); }
    void Clr() { Set(T(0), T(0)); }
    SRange& operator=(SRange const& other)
    {
        Clr();
        Set(other);
        return *this;
    }
    T Min() const { return min; }
    T Max() const { return max; }
};

template <typename T> struct SRange2D {
    SRange<T> x;
    SRange<T> y;

    SRange2D() = default;
    SRange2D(SRange<T> const& rx, SRange<T> const& ry) : x(rx), y(ry) {}

    void Set(SRange<T> const& rx, SRange<T> const& ry)
    {
        x = rx;
        y = ry;
    }
    void Clr()
    {
        x.Clr();
        y.Clr();
    }
    SRange<T> const& X() const { return x; }
    SRange<T> const& Y() const { return y; }
};

// A value that is clamped into its range after every write.
template <typename T> struct SRangedValue {
    T value = T(0);
    SRange<T> range;

    T Get() const { return value; }
    operator T() const { return value; }

    void Set(T v)
    {
        value = v;
        Normalise();
    }
    void Clr() { Set(T(0)); }
    SRangedValue& operator=(T v)
    {
        Clr();
        Set(v);
        return *this;
    }
    void SetRange(SRange<T> const& r)
    {
        range = r;
        Normalise();
    }
    SRange<T> const& GetRange() const { return range; }
    void Normalise() { value = MathClamp(value, range.min, range.max); }
};

template <typename T> struct SRangedPoint {
    SRangedValue<T> x;
    SRangedValue<T> y;

    T X() const { return x.Get(); }
    T Y() const { return y.Get(); }
    void SetX(T v) { x = v; }
    void SetY(T v) { y = v; }
    void Set(T vx, T vy)
    {
        SetX(vx);
        SetY(vy);
    }
    void Clr() { Set(T(0), T(0)); }
    void SetXRange(SRange<T> const& r) { x.SetRange(r); }
    void SetYRange(SRange<T> const& r) { y.SetRange(r); }
    SRange<T> const& GetXRange() const { return x.GetRange(); }
    SRange<T> const& GetYRange() const { return y.GetRange(); }
    void SetRange(SRange2D<T> const& r)
    {
        SetXRange(r.X());
        SetYRange(r.Y());
    }
    void SetRange(T xmin, T xmax, T ymin, T ymax)
    {
        SetRange(SRange2D<T>(SRange<T>(xmin, xmax), SRange<T>(ymin, ymax)));
    }
    // Ranges are not compared.
    bool operator==(SRangedPoint const& o) const { return X() == o.X() && Y() == o.Y(); }
    bool operator!=(SRangedPoint const& o) const { return !(*this == o); }
    operator QPoint() const requires std::is_same_v<T, int> { return QPoint(X(), Y()); }
};

// Two corners, each edge clamped on its own: left may end up right of right.
template <typename T> struct SRangedRect {
    SRangedPoint<T> first;  // left, top
    SRangedPoint<T> second; // right, bottom

    T Left() const { return first.X(); }
    T Top() const { return first.Y(); }
    T Right() const { return second.X(); }
    T Bottom() const { return second.Y(); }
    void SetLeft(T v) { first.SetX(v); }
    void SetTop(T v) { first.SetY(v); }
    void SetRight(T v) { second.SetX(v); }
    void SetBottom(T v) { second.SetY(v); }
    void Set(T left, T top, T right, T bottom)
    {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }
    void SetXRange(SRange<T> const& r)
    {
        first.SetXRange(r);
        second.SetXRange(r);
    }
    void SetYRange(SRange<T> const& r)
    {
        first.SetYRange(r);
        second.SetYRange(r);
    }
    void SetRange(SRange<T> const& rx, SRange<T> const& ry)
    {
        SetXRange(rx);
        SetYRange(ry);
    }
    SRange<T> const& GetXRange() const { return first.GetXRange(); }
    SRange<T> const& GetYRange() const { return first.GetYRange(); }
    SRange2D<T> GetRange() const { return SRange2D<T>(GetXRange(), GetYRange()); }
    void CopyRange(SRangedRect const& other)
    {
        SetXRange(other.GetXRange());
        SetYRange(other.GetYRange());
    }
    // Exclusive extents, never negative.
    T Width() const { return MathMax<T>(Right() - Left(), T(0)); }
    T Height() const { return MathMax<T>(Bottom() - Top(), T(0)); }
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }
    void Maximise()
    {
        SetLeft(first.GetXRange().min);
        SetTop(first.GetYRange().min);
        SetRight(second.GetXRange().max);
        SetBottom(second.GetYRange().max);
    }
    // The current extent becomes the allowed range.
    void InheritRange() { SetRange(SRange<T>(Left(), Right()), SRange<T>(Top(), Bottom())); }
    bool operator==(SRangedRect const& o) const { return first == o.first && second == o.second; }
    bool operator!=(SRangedRect const& o) const { return !(*this == o); }
    // Right and bottom become inclusive edges: one pixel more than Width() and Height().
    operator QRect() const requires std::is_same_v<T, int>
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }
};

// Ranged forms fixed to 0..1.
struct SRangedValueRel : SRangedValue<float> {
    SRangedValueRel() { SetRange(SRange<float>(0.0f, 1.0f)); }
    SRangedValueRel(float v) : SRangedValueRel() { Set(v); }
    SRangedValueRel& operator=(float v)
    {
        SRangedValue<float>::operator=(v);
        return *this;
    }
};

struct SRangedPointRel : SRangedPoint<float> {
    SRangedPointRel()
    {
        SetRange(0.0f, 1.0f, 0.0f, 1.0f);
        Clr();
    }
    SRangedPointRel(float vx, float vy) : SRangedPointRel() { Set(vx, vy); }
};

// A rectangle in coordinates relative to a picture.
struct SRangedRectRel : SRangedRect<float> {
    SRangedRectRel()
    {
        SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f));
        Clr();
    }
};

// The relative rectangle placed in the pixel rectangle `frame`, clamped by frame's ranges.
SRangedRect<int> CombineRects(SRangedRect<int> const& frame, SRangedRectRel const& rel);

// ---------------------------------------------------------------- geometry

class CSize : public QSize
{
public:
    using QSize::QSize;
    CSize() = default;
    CSize(QSize const& s) : QSize(s) {}
};

CSize MathMax(CSize const& a, CSize const& b);

class CSizeF : public QSizeF
{
public:
    using QSizeF::QSizeF;
    CSizeF() = default;
    CSizeF(QSizeF const& s) : QSizeF(s) {}

    // Rounded half away from zero with `round`, else truncated toward zero.
    CSize ToCSize(bool round) const;
};

class CPoint : public QPoint
{
public:
    using QPoint::QPoint;
    CPoint() = default;
    CPoint(QPoint const& p) : QPoint(p) {}
};

class CRect : public QRect
{
public:
    using QRect::QRect;
    CRect() = default;
    CRect(QRect const& r) : QRect(r) {}

    // Each edge clamped into the bounds' inclusive edges.
    CRect& Clamp(QRect const& bounds);
    bool IsGreater(CSize const& s) const;
    bool IsGreaterOrEqual(CSize const& s) const;
};

class CRectF : public QRectF
{
public:
    using QRectF::QRectF;
    CRectF() = default;
    CRectF(QRectF const& r) : QRectF(r) {}
};

// A 16-bit picture owned elsewhere and its size.
struct SImageMetric {
    unsigned short* buffer = nullptr;
    CSize size = CSize(0, 0);

    SImageMetric() = default;
    SImageMetric(unsigned short* b, CSize const& s) { Set(b, s); }
    void Set(unsigned short* b, CSize const& s)
    {
        Reset();
        buffer = b;
        size = s;
    }
    void Reset()
    {
        buffer = nullptr;
        size = CSize(0, 0);
    }
    bool IsValid() const { return buffer != nullptr && size.width() > 0 && size.height() > 0; }
};

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CRectF)

// Box blurs. Every pass keeps running sums, so its cost per element does not
// depend on the radius. Integer elements are normalised in fixed point with
// the factor 65536 / (2r + 1) and an 8-bit pre-shift. Row sums are 64-bit and
// column sums switch to 64 bits beyond radius 16383, so that very wide windows on
// very wide pictures cannot overflow.
#include "image/VX_blur.h"

#include "VX_buffers.h"
#include "VX_params.h"
#include "VX_settings.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace
{

// The pass handed to the tasks of this file. Integer elements travel in src/dst,
// float elements in fsrc/fdst.
struct SBlurTaskParams {
    int width;
    int height;
    int radius;
    int cycles;
    void* src;
    void* dst;
    float* fsrc;
    float* fdst;
};

TaskFuncParams TaskParams;
SBlurTaskParams TaskParamsV;

// ---------------------------------------------------------------- pass arithmetic

template <typename T> using SumOf = std::conditional_t<std::is_floating_point_v<T>, float, int64_t>;

// 16-bit elements: ((S >> 8) * e) >> 8, which never exceeds the true mean.
struct IntNorm {
    int32_t e;
    explicit IntNorm(int r) : e(65536 / (2 * r + 1)) {}
    template <typename T, typename S> T out(S s) const { return T(((s >> 8) * S(e)) >> 8); }
};

// 8-bit elements: the pre-shift would quantise the mean to steps of 256 / (2r + 1),
// so the full sum is scaled and rounded instead.
struct ByteNorm {
    int32_t e;
    explicit ByteNorm(int r) : e(65536 / (2 * r + 1)) {}
    template <typename T, typename S> T out(S s) const { return T((s * S(e) + 32768) >> 16); }
};

struct FloatNorm {
    float q;
    bool clampLow;
    template <typename T, typename S> T out(S s) const
    {
        const float v = s * q;
        return (clampLow && v < 0.0f) ? 0.0f : v;
    }
};

template <typename T> using IntNormOf = std::conditional_t<std::is_same_v<T, uint8_t>, ByteNorm, IntNorm>;

constexpr bool inMask(int mask, int c) { return ((mask >> c) & 1) != 0; }

// One channel of one row (elements C apart), horizontal window of 2r + 1 elements,
// r <= w - 1. Edge elements repeat, or with Wrap the row continues at its other end.
// The running sum stays in a register, so channels are done one after the other.
template <typename T, int C, bool Wrap, typename N> void hChannel(const T* s, T* d, int w, int r, const N& n)
{
    using S = SumOf<T>;
    auto at = [s](int i) { return S(s[size_t(i) * C]); };
    auto wrap = [w](int i) { return i < 0 ? i + w : (i >= w ? i - w : i); };
    S sum = 0;
    if constexpr (Wrap) {
        for (int i = -r; i < r; ++i)
            sum += at(wrap(i));
    } else {
        sum = S(r) * at(0);
        for (int i = 0; i < r; ++i)
            sum += at(std::min(i, w - 1));
    }
    auto step = [&](int x, int add, int sub) {
        sum += at(add);
        d[size_t(x) * C] = n.template out<T>(sum);
        sum -= at(sub);
    };
    if constexpr (Wrap) {
        for (int x = 0; x < w; ++x)
            step(x, wrap(x + r), wrap(x - r));
    } else if (w > 2 * r) {
        for (int x = 0; x < r; ++x)
            step(x, x + r, 0);
        const T* add = s + size_t(2 * r) * C;
        const T* sub = s;
        T* out = d + size_t(r) * C;
        for (int x = r; x < w - r; ++x, add += C, sub += C, out += C) {
            sum += S(*add);
            *out = n.template out<T>(sum);
            sum -= S(*sub);
        }
        for (int x = w - r; x < w; ++x)
            step(x, w - 1, x - r);
    } else {
        for (int x = 0; x < w; ++x)
            step(x, std::min(x + r, w - 1), std::max(x - r, 0));
    }
}

template <typename T, int C, int M, bool Wrap, typename N> void hRow(const T* s, T* d, int w, int r, const N& n)
{
    for (int c = 0; c < C; ++c)
        if (inMask(M, c))
            hChannel<T, C, Wrap>(s + c, d + c, w, r, n);
}

template <typename T, int C, int M, bool Wrap, typename N>
void hRows(const T* s, T* d, int w, int y0, int y1, int r, const N& n)
{
    const size_t stride = size_t(w) * C;
    for (int y = y0; y < y1; ++y)
        hRow<T, C, M, Wrap>(s + size_t(y) * stride, d + size_t(y) * stride, w, r, n);
}

inline int wrapIndex(int i, int n)
{
    i %= n;
    return i < 0 ? i + n : i;
}

// acc[e] += times * p[e] for the elements of the channels in M.
template <typename T, int C, int M, typename S> void addRow(S* acc, const T* p, size_t ne, S times)
{
    for (size_t e = 0; e < ne; ++e)
        if (inMask(M, int(e % C)))
            acc[e] += times * S(p[e]);
}

// One output row of the vertical window, then the window moves down a row. The
// output never shares memory with the rows read, which lets the loop vectorise.
template <typename T, typename S, typename N>
void vStep(T* __restrict o, S* __restrict acc, const T* __restrict pa, const T* __restrict ps, size_t ne, const N& n)
{
    for (size_t e = 0; e < ne; ++e) {
        o[e] = n.template out<T>(acc[e]);
        acc[e] += S(pa[e]) - S(ps[e]);
    }
}

// Vertical window over columns [c0, c1), walking the picture row by row with a
// row of accumulators `acc` of (c1 - c0) * C entries of type S.
template <typename T, int C, int M, bool Wrap, typename S, typename N>
void vColsWith(const T* s, T* d, int w, int h, int r, int c0, int c1, S* acc, const N& n)
{
    const size_t stride = size_t(w) * C;
    const size_t e0 = size_t(c0) * C;
    const size_t ne = size_t(c1 - c0) * C;
    auto row = [&](int y) { return s + size_t(y) * stride + e0; };
    std::fill(acc, acc + ne, S(0));
    constexpr bool exact = !std::is_floating_point_v<S>;
    // Integer windows taller than the picture count whole rows several times at once,
    // so the set-up does not grow with the radius; float sums keep their order.
    if constexpr (Wrap) {
        const int64_t span = 2 * int64_t(r) + 1;
        if (exact && span >= h) {
            for (int y = 0; y < h; ++y)
                addRow<T, C, M>(acc, row(y), ne, S(span / h));
            for (int64_t t = 0; t < span % h; ++t)
                addRow<T, C, M>(acc, row(wrapIndex(int(-r + t), h)), ne, S(1));
        } else {
            for (int j = -r; j <= r; ++j)
                addRow<T, C, M>(acc, row(wrapIndex(j, h)), ne, S(1));
        }
    } else {
        addRow<T, C, M>(acc, row(0), ne, S(r));
        const int last = exact ? std::min(r, h - 1) : r;
        for (int j = 0; j <= last; ++j)
            addRow<T, C, M>(acc, row(std::min(j, h - 1)), ne, S(1));
        if (r > last)
            addRow<T, C, M>(acc, row(h - 1), ne, S(r - last));
    }
    for (int y = 0; y < h; ++y) {
        T* o = d + size_t(y) * stride + e0;
        const T* pa = Wrap ? row(wrapIndex(y + r + 1, h)) : row(std::min(y + r + 1, h - 1));
        const T* ps = Wrap ? row(wrapIndex(y - r, h)) : row(std::max(y - r, 0));
        if constexpr (M == (1 << C) - 1) {
            vStep<T>(o, acc, pa, ps, ne, n);
        } else {
            for (size_t px = 0; px < ne; px += C)
                for (int c = 0; c < C; ++c) {
                    if (!inMask(M, c))
                        continue;
                    const size_t e = px + size_t(c);
                    o[e] = n.template out<T>(acc[e]);
                    acc[e] += S(pa[e]) - S(ps[e]);
                }
        }
    }
}

// Accumulator room for `elements` entries of any accumulator type.
void* allocAccumulators(size_t elements) { return malloc(elements * sizeof(int64_t)); }

// 32-bit integer accumulators while a window sum of 16-bit elements fits them, 64-bit beyond.
template <typename T, int C, int M, bool Wrap, typename N>
void vCols(const T* s, T* d, int w, int h, int r, int c0, int c1, void* acc, const N& n)
{
    if (c1 <= c0)
        return;
    if constexpr (std::is_floating_point_v<T>)
        vColsWith<T, C, M, Wrap>(s, d, w, h, r, c0, c1, static_cast<float*>(acc), n);
    else if (r <= 16383)
        vColsWith<T, C, M, Wrap>(s, d, w, h, r, c0, c1, static_cast<int32_t*>(acc), n);
    else
        vColsWith<T, C, M, Wrap>(s, d, w, h, r, c0, c1, static_cast<int64_t*>(acc), n);
}

// ---------------------------------------------------------------- pass schedules

// Yields the radius of each pass from the total radius k and the pass count n.
class Schedule
{
public:
    enum Kind { RoundedUp, Even, TailAtLeastOne, Remainder, Fixed };

    Schedule(Kind kind, int k, int n) : m_kind(kind), m_n(n)
    {
        if (n < 1)
            return;
        const int64_t kk = k;
        switch (kind) {
        case RoundedUp:
            m_q = (kk + n - 1) / n;
            m_rest = kk;
            break;
        case TailAtLeastOne:
            m_q = (kk + n - 1) / n;
            m_radius = m_q;
            m_rest = kk - m_q;
            break;
        case Remainder:
            m_q = (kk + 1) / n;
            m_rest = kk;
            break;
        case Even:
        case Fixed:
            m_q = kk / n;
            break;
        }
    }

    // A pass with a given radius, run `passes` times.
    static Schedule fixed(int radius, int passes)
    {
        Schedule s(Fixed, 0, passes);
        s.m_q = radius;
        return s;
    }

    // The next pass radius (0 or less: skip the pass); false after the last pass.
    bool next(int& radius)
    {
        if (m_pass >= m_n || exhausted())
            return false;
        ++m_pass;
        switch (m_kind) {
        case RoundedUp:
        case Remainder: {
            const int64_t r = std::min(m_q, m_rest);
            m_rest -= r;
            radius = int(r);
            return true;
        }
        case TailAtLeastOne:
            radius = int(std::min<int64_t>(m_radius, INT_MAX));
            if (m_rest < m_q)
                m_radius = std::max<int64_t>(1, m_rest);
            m_rest -= m_q;
            return true;
        case Even:
        case Fixed:
            radius = int(std::min<int64_t>(m_q, INT_MAX));
            return true;
        }
        return false;
    }

private:
    // No later pass can have a positive radius.
    bool exhausted() const
    {
        switch (m_kind) {
        case RoundedUp:
        case Remainder:
            return m_q <= 0 || m_rest <= 0;
        case Even:
        case Fixed:
        case TailAtLeastOne:
            return m_q <= 0;
        }
        return true;
    }

    Kind m_kind;
    int m_n;
    int m_pass = 0;
    int64_t m_q = 0;
    int64_t m_rest = 0;
    int64_t m_radius = 0;
};

int threadBands() { return std::max(1, VX_idealThreadCount * std::max(1, VX_idealThreadMultiplier)); }

// Bytes of one work-buffer pixel: the caller's figure, but never less than the element needs.
template <typename T, int C> size_t pixelBytes(int dstBpp)
{
    return std::max<size_t>(size_t(std::max(dstBpp, 0)), sizeof(T) * C);
}

size_t pictureBytes(int w, int h, size_t pixel) { return size_t(w) * size_t(h) * pixel; }

// ---------------------------------------------------------------- tasks

template <typename T> T* taskIn(const SBlurTaskParams& v)
{
    if constexpr (std::is_same_v<T, float>)
        return v.fsrc;
    else
        return static_cast<T*>(v.src);
}

template <typename T> T* taskOut(const SBlurTaskParams& v)
{
    if constexpr (std::is_same_v<T, float>)
        return v.fdst;
    else
        return static_cast<T*>(v.dst);
}

// Multi-threaded float blurs keep raw sums horizontally and divide twice at the end.
template <typename T> auto mtHorNorm(int r)
{
    if constexpr (std::is_same_v<T, float>) {
        (void)r;
        return FloatNorm{1.0f, false};
    } else {
        return IntNormOf<T>(r);
    }
}

template <typename T> auto mtVertNorm(int r)
{
    if constexpr (std::is_same_v<T, float>) {
        const float d = float(2 * r + 1);
        return FloatNorm{(1.0f / d) / d, false};
    } else {
        return IntNormOf<T>(r);
    }
}

void columnBand(const TaskFuncParams& p, int w, int& c0, int& c1)
{
    const int bands = std::max(1, p.bands);
    c0 = std::max(0, int(int64_t(p.band) * w / bands));
    c1 = std::min(w, int(int64_t(p.band + 1) * w / bands));
}

template <typename T, int C, int M> void horTask(TaskFuncParams p)
{
    const auto& v = *static_cast<const SBlurTaskParams*>(p.paramsv);
    hRows<T, C, M, false>(taskIn<T>(v), taskOut<T>(v), v.width, p.y0, p.y1, v.radius, mtHorNorm<T>(v.radius));
}

template <typename T, int C, int M> void vertTask(TaskFuncParams p)
{
    const auto& v = *static_cast<const SBlurTaskParams*>(p.paramsv);
    int c0, c1;
    columnBand(p, v.width, c0, c1);
    if (c1 <= c0)
        return;
    void* acc = allocAccumulators(size_t(c1 - c0) * C);
    if (!acc)
        return; // these columns keep the destination's previous content
    vCols<T, C, M, false>(taskIn<T>(v), taskOut<T>(v), v.width, v.height, v.radius, c0, c1, acc,
                          mtVertNorm<T>(v.radius));
    free(acc);
}

void setPass(int w, int h, int r, void* in, void* out)
{
    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.radius = r;
    TaskParamsV.src = in;
    TaskParamsV.dst = out;
    TaskParamsV.fsrc = static_cast<float*>(in);
    TaskParamsV.fdst = static_cast<float*>(out);
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
}

void dispatchHorizontal(VX_TaskFunc task, int w, int h, int r, void* in, void* out)
{
    setPass(w, h, r, in, out);
    TaskParams.y0 = 0;
    VX_DispatchBands(task, TaskParams, h, threadBands(), VX_BANDS_ALL);
}

void dispatchVertical(VX_TaskFunc task, int w, int h, int r, void* in, void* out)
{
    setPass(w, h, r, in, out);
    VX_DispatchByNumber(task, TaskParams, threadBands());
}

// Runs the passes of `s` through the work buffer; returns the number of passes run.
int runPasses(Schedule s, VX_TaskFunc hor, VX_TaskFunc vert, int w, int h, void* src, void* dst, void* work)
{
    int passes = 0;
    int r;
    while (s.next(r)) {
        if (r <= 0)
            continue;
        r = std::min(r, w - 1);
        dispatchHorizontal(hor, w, h, r, passes == 0 ? src : dst, work);
        dispatchVertical(vert, w, h, r, work, dst);
        ++passes;
    }
    return passes;
}

enum class WorkFrom { Allocate, Caller, Scratch };

struct MtOptions {
    Schedule::Kind schedule;
    WorkFrom work;
    bool copyWhenIdle; // a run without passes copies the source to a different destination
};

template <typename T, int C, int M>
int mtBlur(const MtOptions& o, int k, int n, int w, int h, T* src, T* dst, int dstBpp, T* callerWork)
{
    // This file's task records describe one pass at a time: the caller's entry point holds the lock.
    VX_AssertEngineLocked("mtBlur");
    if (w <= 0 || h <= 0)
        return VX_NORESOLUTION;
    if (!src || !dst)
        return VX_ZEROPOINTER;
    const size_t bytes = pictureBytes(w, h, pixelBytes<T, C>(dstBpp));
    void* work = nullptr;
    switch (o.work) {
    case WorkFrom::Allocate:
        work = malloc(bytes);
        break;
    case WorkFrom::Caller:
        work = callerWork;
        break;
    case WorkFrom::Scratch:
        work = VX_UpdateBuffer(bytes);
        break;
    }
    if (!work)
        return VX_OUTOFMEMORY;
    const int passes = runPasses(Schedule(o.schedule, k, n), horTask<T, C, M>, vertTask<T, C, M>, w, h, src, dst, work);
    if (passes == 0 && o.copyWhenIdle && src != dst)
        memmove(dst, src, pictureBytes(w, h, sizeof(T) * C));
    if (o.work == WorkFrom::Allocate)
        free(work);
    return VX_SUCCESS;
}

constexpr MtOptions kAllocRoundedUp{Schedule::RoundedUp, WorkFrom::Allocate, false};
constexpr MtOptions kAllocEven{Schedule::Even, WorkFrom::Allocate, false};
constexpr MtOptions kCallerEven{Schedule::Even, WorkFrom::Caller, false};
constexpr MtOptions kCallerRoundedUp{Schedule::RoundedUp, WorkFrom::Caller, false};

// ---- several passes inside one task: buffers alternate, so only two dispatch rounds are needed

void horCyclesTask(TaskFuncParams p)
{
    const auto& v = *static_cast<const SBlurTaskParams*>(p.paramsv);
    auto* a = static_cast<uint16_t*>(v.src);
    auto* b = static_cast<uint16_t*>(v.dst);
    const IntNorm n(v.radius);
    for (int i = 0; i < v.cycles; ++i) {
        if (i % 2 == 0)
            hRows<uint16_t, 1, 1, false>(a, b, v.width, p.y0, p.y1, v.radius, n);
        else
            hRows<uint16_t, 1, 1, false>(b, a, v.width, p.y0, p.y1, v.radius, n);
    }
}

void vertCyclesTask(TaskFuncParams p)
{
    const auto& v = *static_cast<const SBlurTaskParams*>(p.paramsv);
    int c0, c1;
    columnBand(p, v.width, c0, c1);
    if (c1 <= c0)
        return;
    void* acc = allocAccumulators(size_t(c1 - c0));
    if (!acc)
        return;
    auto* a = static_cast<uint16_t*>(v.src);
    auto* b = static_cast<uint16_t*>(v.dst);
    const IntNorm n(v.radius);
    for (int i = 0; i < v.cycles; ++i) {
        if (i % 2 == 0)
            vCols<uint16_t, 1, 1, false>(a, b, v.width, v.height, v.radius, c0, c1, acc, n);
        else
            vCols<uint16_t, 1, 1, false>(b, a, v.width, v.height, v.radius, c0, c1, acc, n);
    }
    free(acc);
}

// ---------------------------------------------------------------- single-threaded runs

template <typename T> struct StNorms {
    IntNormOf<T> hor, vert;
    explicit StNorms(int r) : hor(r), vert(r) {}
};

template <> struct StNorms<float> {
    FloatNorm hor, vert;
    explicit StNorms(int r) : hor{1.0f / (2.0f * float(r) + 1.0f), false}, vert{hor.q, true} {}
};

template <typename T, int C, bool Wrap> int stBlur(Schedule s, int w, int h, T* src, T* dst, int dstBpp)
{
    if (w <= 0 || h <= 0)
        return VX_NORESOLUTION;
    if (!src || !dst)
        return VX_ZEROPOINTER;
    void* acc = allocAccumulators(size_t(w) * C);
    auto* tmp = static_cast<T*>(malloc(pictureBytes(w, h, pixelBytes<T, C>(dstBpp))));
    if (!acc || !tmp) {
        free(acc);
        free(tmp);
        return VX_OUTOFMEMORY;
    }
    constexpr int M = (1 << C) - 1;
    bool first = true;
    int r;
    while (s.next(r)) {
        if (r <= 0)
            continue;
        r = std::min(r, w - 1);
        const StNorms<T> n(r);
        hRows<T, C, M, Wrap>(first ? src : dst, tmp, w, 0, h, r, n.hor);
        vCols<T, C, M, Wrap>(tmp, dst, w, h, r, 0, w, acc, n.vert);
        first = false;
    }
    free(acc);
    free(tmp);
    return VX_SUCCESS;
}

// trunc(p[1][0]) passes of radius trunc(p[0][0] / p[1][0]); nothing for fewer than one pass.
Schedule ratioSchedule(const VX_Params& p)
{
    const float kernel = p.p[0][0];
    const float count = p.p[1][0];
    if (!(count >= 1.0f))
        return Schedule::fixed(0, 0);
    const float ratio = kernel / count;
    const int radius = ratio >= 2147483520.0f ? INT_MAX : (ratio >= 1.0f ? int(ratio) : 0);
    const int passes = count >= 2147483520.0f ? INT_MAX : int(count);
    return Schedule::fixed(radius, passes);
}

int clampedTrunc(float v)
{
    if (!(v > -2147483520.0f))
        return v != v ? 0 : INT_MIN;
    return v >= 2147483520.0f ? INT_MAX : int(v);
}

} // namespace

// ---------------------------------------------------------------- tasks

void VX_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { horTask<uint16_t, 1, 1>(p); }
void VX_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { vertTask<uint16_t, 1, 1>(p); }
void VX_hor_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p) { horCyclesTask(p); }
void VX_vert_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p) { vertCyclesTask(p); }
void VX_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p) { horTask<int16_t, 1, 1>(p); }
void VX_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p) { vertTask<int16_t, 1, 1>(p); }
void VX_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p) { horTask<uint8_t, 1, 1>(p); }
void VX_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p) { vertTask<uint8_t, 1, 1>(p); }
void VX_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { horTask<uint16_t, 3, 7>(p); }
void VX_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { vertTask<uint16_t, 3, 7>(p); }
void VX_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p) { horTask<uint16_t, 3, 5>(p); }
void VX_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p) { vertTask<uint16_t, 3, 5>(p); }
void VX_hor_BlurFloat3BufferKernelSize(TaskFuncParams p) { horTask<float, 3, 7>(p); }
void VX_vert_BlurFloat3BufferKernelSize(TaskFuncParams p) { vertTask<float, 3, 7>(p); }

// ---------------------------------------------------------------- multi-threaded dispatchers

int VX_MT_BlurUnsignedShortBufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int, int dstBpp)
{
    return mtBlur<uint16_t, 1, 1>(kAllocRoundedUp, k, n, w, h, src, dst, dstBpp, nullptr);
}

int VX_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int,
                                                   int dstBpp, uint16_t* work)
{
    return mtBlur<uint16_t, 1, 1>(kCallerEven, k, n, w, h, src, dst, dstBpp, work);
}

int VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int,
                                                    int dstBpp)
{
    return mtBlur<uint16_t, 1, 1>({Schedule::TailAtLeastOne, WorkFrom::Scratch, false}, k, n, w, h, src, dst, dstBpp,
                                  nullptr);
}

int VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(int k, int n, int w, int h, uint16_t* src, uint16_t* dst,
                                                           int, int dstBpp)
{
    // This file's task records describe one pass at a time: the caller's entry point holds the lock.
    VX_AssertEngineLocked("VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear");
    if (w <= 0 || h <= 0)
        return VX_NORESOLUTION;
    if (!src || !dst)
        return VX_ZEROPOINTER;
    void* work = VX_UpdateBuffer(pictureBytes(w, h, pixelBytes<uint16_t, 1>(dstBpp)));
    if (!work)
        return VX_OUTOFMEMORY;
    if (n < 1 || k / n <= 0)
        return VX_SUCCESS;
    const int r = std::min(k / n, w - 1);
    // The passes alternate between the picture and the work buffer; working on the
    // destination keeps a separate source intact.
    if (dst != src)
        memmove(dst, src, pictureBytes(w, h, sizeof(uint16_t)));
    setPass(w, h, r, dst, work);
    TaskParamsV.cycles = n;
    TaskParams.y0 = 0;
    VX_DispatchBands(VX_hor_BlurUnsignedShortBufferKernelSize_cycles, TaskParams, h, threadBands(), VX_BANDS_ALL);
    // After an odd number of horizontal passes the result is in the work buffer.
    if (n % 2 == 1)
        setPass(w, h, r, work, dst);
    else
        setPass(w, h, r, dst, work);
    TaskParamsV.cycles = n;
    VX_DispatchByNumber(VX_vert_BlurUnsignedShortBufferKernelSize_cycles, TaskParams, threadBands());
    return VX_SUCCESS;
}

int VX_MT_BlurSignedShortBufferKernelSize(int k, int n, int w, int h, int16_t* src, int16_t* dst, int, int dstBpp)
{
    return mtBlur<int16_t, 1, 1>(kAllocEven, k, n, w, h, src, dst, dstBpp, nullptr);
}

int VX_MT_BlurSignedShortBufferKernelSizeNoAlloc(int k, int n, int w, int h, int16_t* src, int16_t* dst, int,
                                                 int dstBpp, int16_t* work)
{
    return mtBlur<int16_t, 1, 1>(kCallerEven, k, n, w, h, src, dst, dstBpp, work);
}

int VX_MT_BlurUnsignedCharBufferKernelSize(int k, int n, int w, int h, uint8_t* src, uint8_t* dst, int, int dstBpp)
{
    return mtBlur<uint8_t, 1, 1>(kAllocRoundedUp, k, n, w, h, src, dst, dstBpp, nullptr);
}

int VX_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int k, int n, int w, int h, uint8_t* src, uint8_t* dst, int,
                                                  int dstBpp, uint8_t* work)
{
    return mtBlur<uint8_t, 1, 1>(kCallerRoundedUp, k, n, w, h, src, dst, dstBpp, work);
}

int VX_MT_BlurUnsignedShort3BufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int, int dstBpp)
{
    return mtBlur<uint16_t, 3, 7>({Schedule::Even, WorkFrom::Allocate, true}, k, n, w, h, src, dst, dstBpp, nullptr);
}

int VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int,
                                                    int dstBpp, uint16_t* work)
{
    return mtBlur<uint16_t, 3, 7>({Schedule::Even, WorkFrom::Caller, true}, k, n, w, h, src, dst, dstBpp, work);
}

int VX_MT_BlurUnsignedShort3RBBufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int,
                                               int dstBpp)
{
    return mtBlur<uint16_t, 3, 5>(kAllocEven, k, n, w, h, src, dst, dstBpp, nullptr);
}

int VX_MT_BlurFloat3BufferKernelSize(int k, int n, int w, int h, float* src, float* dst, int, int dstBpp)
{
    return mtBlur<float, 3, 7>(kAllocEven, k, n, w, h, src, dst, dstBpp, nullptr);
}

namespace
{
// One RGB48 pass in one direction. The running sums read elements the pass has
// already written when source and destination coincide, so an in-place call
// works on a copy of the source.
int singleDirection(VX_TaskFunc task, bool vertical, int k, int w, int h, uint16_t* src, uint16_t* dst)
{
    // This file's task records describe one pass at a time: the caller's entry point holds the lock.
    VX_AssertEngineLocked("singleDirection");
    if (w <= 0 || h <= 0)
        return VX_NORESOLUTION;
    if (!src || !dst)
        return VX_ZEROPOINTER;
    const int r = std::min(k, w - 1);
    if (r <= 0)
        return VX_SUCCESS;
    const size_t bytes = pictureBytes(w, h, 6);
    uint16_t* copy = nullptr;
    if (src == dst) {
        copy = static_cast<uint16_t*>(malloc(bytes));
        if (!copy)
            return VX_OUTOFMEMORY;
        memcpy(copy, src, bytes);
        src = copy;
    }
    if (vertical)
        dispatchVertical(task, w, h, r, src, dst);
    else
        dispatchHorizontal(task, w, h, r, src, dst);
    free(copy);
    return VX_SUCCESS;
}
} // namespace

int VX_MT_HorBlurUnsignedShort3BufferKernelSize(int k, int w, int h, uint16_t* src, uint16_t* dst)
{
    return singleDirection(VX_hor_BlurUnsignedShort3BufferKernelSize, false, k, w, h, src, dst);
}

int VX_MT_VerBlurUnsignedShort3BufferKernelSize(int k, int w, int h, uint16_t* src, uint16_t* dst)
{
    return singleDirection(VX_vert_BlurUnsignedShort3BufferKernelSize, true, k, w, h, src, dst);
}

// ---------------------------------------------------------------- single-threaded blurs

int VX_BlurUnsignedShortBufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int, int dstBpp)
{
    return stBlur<uint16_t, 1, false>(Schedule(Schedule::Even, k, n), w, h, src, dst, dstBpp);
}

int VX_BlurUnsignedShort3BufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int, int dstBpp)
{
    return stBlur<uint16_t, 3, false>(Schedule(Schedule::Even, k, n), w, h, src, dst, dstBpp);
}

int VX_BlurFloat3BufferKernelSize(int k, int n, int w, int h, float* src, float* dst, int, int dstBpp)
{
    return stBlur<float, 3, false>(Schedule(Schedule::Even, k, n), w, h, src, dst, dstBpp);
}

int VX_BlurFloatBufferKernelSize(int k, int n, int w, int h, float* src, float* dst, int, int dstBpp)
{
    return stBlur<float, 1, false>(Schedule(Schedule::Even, k, n), w, h, src, dst, dstBpp);
}

int VX_BlurUnsignedShortBuffer(int w, int h, uint16_t* src, uint16_t* dst, int, int dstBpp, const VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    return stBlur<uint16_t, 1, false>(ratioSchedule(*params), w, h, src, dst, dstBpp);
}

int VX_BlurSignedShortBuffer(int w, int h, int16_t* src, int16_t* dst, int, int dstBpp, const VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    return stBlur<int16_t, 1, false>(ratioSchedule(*params), w, h, src, dst, dstBpp);
}

int VX_BlurUnsignedShortBufferNoClip(int w, int h, uint16_t* src, uint16_t* dst, int, int dstBpp,
                                     const VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    const int k = clampedTrunc(params->p[0][0]);
    const int n = clampedTrunc(params->p[1][0]);
    const Schedule s = k <= 0 ? Schedule::fixed(0, 0) : Schedule(Schedule::Remainder, k, n);
    return stBlur<uint16_t, 1, true>(s, w, h, src, dst, dstBpp);
}

int VX_BlurSignedShortBufferNoClip(int w, int h, int16_t* src, int16_t* dst, int, int dstBpp, const VX_Params* params)
{
    if (!params)
        return VX_ZEROPOINTER;
    return stBlur<int16_t, 1, true>(ratioSchedule(*params), w, h, src, dst, dstBpp);
}

// Reverse-and-add on long digit strings. Segments are added on the task pool
// with incoming carry 0; their outgoing carries are propagated afterwards on the
// calling thread. A segment the pool did not run (a pending cancel stops
// posting) is added on the calling thread, so the result is always complete.
#include "analysis/VX_addreverse.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

constexpr int kSegments = 256;
constexpr int kSerialLimit = 4096;

TaskFuncParams TaskParams;
VX_AddReverseTaskParams TaskParamsV;

const VX_AddReverseTaskParams& rec(const TaskFuncParams& tp)
{
    return *static_cast<const VX_AddReverseTaskParams*>(tp.paramsv);
}

void finishTask(const TaskFuncParams& tp, const VX_AddReverseTaskParams& r, unsigned c)
{
    r.carries[tp.band] = uint8_t(c);
    if (r.done)
        r.done[tp.band] = 1;
}

// Small tables for the one-digit steps: x = digit + digit + carry (0..19; up to
// 31 keeps a stray nibble inside the table).
struct SmallTables {
    uint8_t digit[32];
    uint8_t carry[32];
    uint8_t lowNibble[32];
    uint8_t highNibble[32];
    uint8_t combined[32]; // digit in the low nibble, carry in bit 4
    constexpr SmallTables() : digit(), carry(), lowNibble(), highNibble(), combined()
    {
        for (int x = 0; x < 32; ++x) {
            digit[x] = uint8_t(x % 10);
            carry[x] = uint8_t(x >= 10 ? 1 : 0);
            lowNibble[x] = digit[x];
            highNibble[x] = uint8_t(digit[x] << 4);
            combined[x] = uint8_t(digit[x] | (carry[x] << 4));
        }
    }
};
constexpr SmallTables kSmall;

// ---- unpacked

inline unsigned pairWord(const uint8_t* p, int k) { return unsigned(p[k]) | (unsigned(p[k + 1]) << 8); }

// One pair step: positions k, k + 1 against m, m - 1.
inline unsigned pairStep(const VX_AddReverseTaskParams& r, int k, int m, unsigned c)
{
    const unsigned s = pairWord(r.in, k) + (unsigned(r.in[m]) | (unsigned(r.in[m - 1]) << 8)) + c;
    const unsigned e = r.pairTable[s];
    r.out[k] = uint8_t(e);
    r.out[k + 1] = uint8_t(e >> 8);
    return r.carryTable[s];
}

// One digit at a time from k up to end; returns the carry.
unsigned unpackedTail(const uint8_t* in, uint8_t* out, int n, int k, int end, unsigned c)
{
    for (int m = n - 1 - k; k < end; ++k, --m) {
        const unsigned x = c + in[k] + in[m];
        c = x >= 10 ? 1u : 0u;
        out[k] = uint8_t(x - 10 * c);
    }
    return c;
}

unsigned unpackedSerial(const VX_AddReverseTaskParams& r, int start, int end)
{
    unsigned c = 0;
    int k = start;
    for (; k < end - 7; k += 8) {
        const int m = r.n - 1 - k;
        c = pairStep(r, k, m, c);
        c = pairStep(r, k + 2, m - 2, c);
        c = pairStep(r, k + 4, m - 4, c);
        c = pairStep(r, k + 6, m - 6, c);
    }
    return unpackedTail(r.in, r.out, r.n, k, end, c);
}

// ---- packed

inline unsigned nib(const uint8_t* p, int k) { return (p[k >> 1] >> ((k & 1) << 2)) & 15u; }

inline void setNib(uint8_t* p, int k, unsigned d)
{
    const int sh = (k & 1) << 2;
    p[k >> 1] = uint8_t((p[k >> 1] & ~(15u << sh)) | (d << sh));
}

// One digit at a time from k up to end, keeping the other nibble of each byte.
unsigned packedTail(const uint8_t* in, uint8_t* out, int n, int k, int end, unsigned c)
{
    for (int m = n - 1 - k; k < end; ++k, --m) {
        const unsigned x = c + nib(in, k) + nib(in, m);
        setNib(out, k, kSmall.digit[x]);
        c = kSmall.carry[x];
    }
    return c;
}

// The mirrored pair (digit m in the high, m - 1 in the low nibble) for an even
// forward position: one byte when m is odd, two bytes when it is even.
inline unsigned mirrorByte(const uint8_t* in, int m)
{
    if (m & 1)
        return in[m >> 1];
    return ((in[m >> 1] & 15u) << 4) | (in[(m >> 1) - 1] >> 4);
}

// Positions before the first even one within [start, end) go digit by digit.
inline int alignedStart(const VX_AddReverseTaskParams& r, int start, int end, unsigned& c)
{
    if ((start & 1) && start < end) {
        c = packedTail(r.in, r.out, r.n, start, start + 1, c);
        return start + 1;
    }
    return start;
}

unsigned packedTableRun(const VX_AddReverseTaskParams& r, int start, int end)
{
    unsigned c = 0;
    int k = alignedStart(r, start, end, c);
    const int lastByte = (end >> 1) - 3;
    int i = k >> 1;
    if (i < lastByte) {
        const int m0 = r.n - 1 - k;
        const uint8_t* t = r.packedTable;
        if (m0 & 1) {
            for (int mb = m0 >> 1; i < lastByte; i += 4, mb -= 4) {
                for (int j = 0; j < 4; ++j) {
                    const unsigned s = (unsigned(r.in[mb - j]) << 8) + r.in[i + j] + c;
                    r.out[i + j] = t[2 * size_t(s)];
                    c = t[2 * size_t(s) + 1];
                }
            }
        } else {
            for (int mb = m0 >> 1; i < lastByte; i += 4, mb -= 4) {
                for (int j = 0; j < 4; ++j) {
                    const unsigned R = ((r.in[mb - j] & 15u) << 4) | (r.in[mb - j - 1] >> 4);
                    const unsigned s = (R << 8) + r.in[i + j] + c;
                    r.out[i + j] = t[2 * size_t(s)];
                    c = t[2 * size_t(s) + 1];
                }
            }
        }
        k = i << 1;
    }
    return packedTail(r.in, r.out, r.n, k, end, c);
}

} // namespace

// ---- the segment tasks

namespace
{

// The shape every unpacked task shares: steps of Step digits while a whole step
// remains, then the one-digit tail; `step` adds digits k .. k + Step - 1.
template <int Step, typename F> void unpackedTask(const TaskFuncParams& tp, F step)
{
    const auto& r = rec(tp);
    unsigned c = 0;
    int k = tp.y0;
    for (; k < tp.y1 - (Step - 1); k += Step)
        c = step(r, k, c);
    finishTask(tp, r, unpackedTail(r.in, r.out, r.n, k, tp.y1, c));
}

// The shape of the two-digit packed tasks: an odd first position alone, then one
// output byte per step from `step`, then the one-digit tail.
template <typename F> void packedByteTask(const TaskFuncParams& tp, F step)
{
    const auto& r = rec(tp);
    unsigned c = 0;
    int k = alignedStart(r, tp.y0, tp.y1, c);
    for (; k < tp.y1 - 1; k += 2)
        r.out[k >> 1] = step(r, k, c);
    finishTask(tp, r, packedTail(r.in, r.out, r.n, k, tp.y1, c));
}

} // namespace

void VX_Task_AddReverse0(TaskFuncParams tp)
{
    unpackedTask<8>(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned c) {
        for (int j = 0; j < 8; j += 2) {
            const int m = r.n - 1 - k - j;
            const unsigned mirrored = unsigned(r.in[m]) | (unsigned(r.in[m - 1]) << 8);
            const unsigned s = pairWord(r.in, k + j) + mirrored + c;
            const unsigned e = r.pairTable[s];
            r.out[k + j] = uint8_t(e);
            r.out[k + j + 1] = uint8_t(e >> 8);
            c = r.carryTable[s];
        }
        return c;
    });
}

void VX_Task_AddReverse1(TaskFuncParams tp)
{
    unpackedTask<32>(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned c) {
        const int m = r.n - 1 - k;
        for (int j = 0; j < 32; j += 2)
            c = pairStep(r, k + j, m - j, c);
        return c;
    });
}

void VX_Task_AddReverse2(TaskFuncParams tp)
{
    unpackedTask<32>(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned c) {
        uint16_t forward[16];
        uint16_t result[16];
        std::memcpy(forward, r.in + k, sizeof forward);
        const int m = r.n - 1 - k;
        for (int j = 0; j < 16; ++j) {
            const uint8_t* f = reinterpret_cast<const uint8_t*>(forward + j);
            const unsigned s =
                (unsigned(f[0]) | (unsigned(f[1]) << 8)) + r.in[m - 2 * j] + (unsigned(r.in[m - 2 * j - 1]) << 8) + c;
            const unsigned e = r.pairTable[s];
            uint8_t* o = reinterpret_cast<uint8_t*>(result + j);
            o[0] = uint8_t(e);
            o[1] = uint8_t(e >> 8);
            c = r.carryTable[s];
        }
        std::memcpy(r.out + k, result, sizeof result);
        return c;
    });
}

void VX_Task_AddReverse3(TaskFuncParams tp)
{
    unpackedTask<8>(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned c) {
        // digits m - 7 .. m in one read: byte 7 is digit m
        uint8_t mirrored[8];
        std::memcpy(mirrored, r.in + (r.n - 1 - k - 7), 8);
        for (int j = 0; j < 4; ++j) {
            const unsigned s =
                pairWord(r.in, k + 2 * j) + mirrored[7 - 2 * j] + (unsigned(mirrored[6 - 2 * j]) << 8) + c;
            const unsigned e = r.pairTable[s];
            r.out[k + 2 * j] = uint8_t(e);
            r.out[k + 2 * j + 1] = uint8_t(e >> 8);
            c = r.carryTable[s];
        }
        return c;
    });
}

void VX_Task_AddReverse4(TaskFuncParams tp)
{
    unpackedTask<32>(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned c) {
        unsigned e[4];
        for (int g = 0; g < 32; g += 8) {
            const int m = r.n - 1 - k - g;
            for (int j = 0; j < 4; ++j) {
                const unsigned s =
                    pairWord(r.in, k + g + 2 * j) + r.in[m - 2 * j] + (unsigned(r.in[m - 2 * j - 1]) << 8) + c;
                e[j] = r.pairTable[s];
                c = r.carryTable[s];
            }
            for (int j = 0; j < 4; ++j) {
                r.out[k + g + 2 * j] = uint8_t(e[j]);
                r.out[k + g + 2 * j + 1] = uint8_t(e[j] >> 8);
            }
        }
        return c;
    });
}

void VX_Task_AddReverse0_4Bit(TaskFuncParams tp)
{
    const auto& r = rec(tp);
    unsigned c = 0;
    for (int k = tp.y0, m = r.n - 1 - tp.y0; k < tp.y1; ++k, --m) {
        const unsigned x = c + nib(r.in, k) + nib(r.in, m);
        uint8_t& b = r.out[k >> 1];
        b = (k & 1) ? uint8_t((b & 0x0F) | kSmall.highNibble[x]) : uint8_t((b & 0xF0) | kSmall.lowNibble[x]);
        c = kSmall.carry[x];
    }
    finishTask(tp, r, c);
}

void VX_Task_AddReverse1_4Bit(TaskFuncParams tp)
{
    packedByteTask(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned& c) {
        const int m = r.n - 1 - k;
        const uint8_t f = r.in[k >> 1];
        const unsigned lo = c + (f & 15u) + nib(r.in, m);
        const unsigned hi = kSmall.carry[lo] + (f >> 4) + nib(r.in, m - 1);
        c = kSmall.carry[hi];
        return uint8_t(kSmall.lowNibble[lo] | kSmall.highNibble[hi]);
    });
}

void VX_Task_AddReverse2_4Bit(TaskFuncParams tp)
{
    packedByteTask(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned& c) {
        const unsigned f = r.in[k >> 1];
        const unsigned R = mirrorByte(r.in, r.n - 1 - k);
        const unsigned lo = c + (f & 15u) + (R >> 4);
        const unsigned hi = kSmall.carry[lo] + (f >> 4) + (R & 15u);
        c = kSmall.carry[hi];
        return uint8_t(kSmall.lowNibble[lo] | kSmall.highNibble[hi]);
    });
}

void VX_Task_AddReverse3_4Bit(TaskFuncParams tp)
{
    packedByteTask(tp, [](const VX_AddReverseTaskParams& r, int k, unsigned& c) {
        const unsigned f = r.in[k >> 1];
        const unsigned R = mirrorByte(r.in, r.n - 1 - k);
        const unsigned lo = kSmall.combined[c + (f & 15u) + (R >> 4)];
        const unsigned hi = kSmall.combined[(lo >> 4) + (f >> 4) + (R & 15u)];
        c = hi >> 4;
        return uint8_t((lo & 15u) | ((hi & 15u) << 4));
    });
}

void VX_Task_AddReverse3Table_4Bit(TaskFuncParams tp)
{
    const auto& r = rec(tp);
    finishTask(tp, r, packedTableRun(r, tp.y0, tp.y1));
}

// ---- the dispatchers

namespace
{

// Segment ends: trunc((j + 1) * step) in double precision, rounded down to a
// multiple of 16 for the packed form, at most n; the last one is n.
void segmentEnds(int* ends, int count, int n, double step, bool packed)
{
    for (int j = 0; j < count; ++j) {
        int64_t e = int64_t((j + 1) * step);
        if (packed)
            e &= ~int64_t(15);
        ends[j] = int(std::min<int64_t>(n, e));
    }
    ends[count - 1] = n;
}

// Posts one task per non-empty segment, waits, and adds on this thread any
// segment the pool did not run. The count is a size: every caller has at
// least one segment, and the flags are `count` bytes.
void runSegments(VX_TaskFunc task, const int* ends, uint8_t* carries, uint8_t* done, size_t count)
{
    TaskParamsV.carries = carries;
    TaskParamsV.done = done;
    std::memset(carries, 0, count);
    std::memset(done, 0, count);
    TaskParams = TaskFuncParams{};
    TaskParams.paramsv = &TaskParamsV;
    TaskParams.bands = int(count);
    int start = 0;
    for (size_t j = 0; j < count; ++j) {
        if (ends[j] > start) {
            TaskParams.band = int(j);
            TaskParams.y0 = start;
            TaskParams.y1 = ends[j];
            C_AddTask(task, TaskParams);
        }
        start = std::max(start, ends[j]);
    }
    C_WaitTasks();
    start = 0;
    for (size_t j = 0; j < count; ++j) {
        if (ends[j] > start && !done[j]) {
            TaskParams.band = int(j);
            TaskParams.y0 = start;
            TaskParams.y1 = ends[j];
            task(TaskParams);
        }
        start = std::max(start, ends[j]);
    }
}

// Adds the segments' outgoing carries, top segment first; returns 1 when the
// number grew by one digit.
int propagateUnpacked(uint8_t* out, int n, const int* ends, const uint8_t* carries, int count)
{
    int top = n;
    int grew = 0;
    for (int j = count - 1; j >= 0; --j) {
        if (!carries[j])
            continue;
        int p = ends[j];
        if (p == top) {
            out[top++] = 1;
            grew = 1;
            continue;
        }
        ++out[p];
        while (out[p] > 9) {
            out[p] -= 10;
            if (++p == top) {
                out[top++] = 1;
                grew = 1;
                break;
            }
            ++out[p];
        }
    }
    return grew;
}

int propagatePacked(uint8_t* out, int n, const int* ends, const uint8_t* carries, int count)
{
    int top = n;
    int grew = 0;
    for (int j = count - 1; j >= 0; --j) {
        if (!carries[j])
            continue;
        for (int p = ends[j];; ++p) {
            if (p == top) {
                setNib(out, top++, 1);
                grew = 1;
                break;
            }
            const unsigned d = nib(out, p) + 1;
            if (d <= 9) {
                setNib(out, p, d);
                break;
            }
            setNib(out, p, d - 10);
        }
    }
    return grew;
}

int packedSerial(const uint8_t* in, uint8_t* out, int n)
{
    if (packedTail(in, out, n, 0, n, 0)) {
        setNib(out, n, 1);
        return 1;
    }
    return 0;
}

int packedSegmented(const uint8_t* in, uint8_t* out, int n, const uint8_t* table, size_t count, int* ends,
                    uint8_t* carries, uint8_t* done)
{
    TaskParamsV = VX_AddReverseTaskParams{};
    TaskParamsV.n = n;
    TaskParamsV.in = in;
    TaskParamsV.out = out;
    TaskParamsV.packedTable = table;
    segmentEnds(ends, int(count), n, double(n) / double(count), true);
    runSegments(VX_Task_AddReverse3Table_4Bit, ends, carries, done, count);
    return propagatePacked(out, n, ends, carries, int(count));
}

} // namespace

int VX_MT_AddReverse(const uint8_t* in, uint8_t* out, int n, const uint16_t* pairTable, const uint8_t* carryTable)
{
    if (!in || !out || !pairTable || !carryTable || n <= 0)
        return 0;
    VX_EngineLock lock(VX_EngineMutex());
    VX_AssertEngineLocked("VX_MT_AddReverse");
    TaskParamsV = VX_AddReverseTaskParams{};
    TaskParamsV.n = n;
    TaskParamsV.in = in;
    TaskParamsV.out = out;
    TaskParamsV.pairTable = pairTable;
    TaskParamsV.carryTable = carryTable;
    if (n <= kSerialLimit) {
        if (unpackedSerial(TaskParamsV, 0, n)) {
            out[n] = 1;
            return 1;
        }
        return 0;
    }
    int ends[kSegments];
    uint8_t carries[kSegments];
    uint8_t done[kSegments];
    segmentEnds(ends, kSegments, n, double(n) * 0.00390625, false);
    runSegments(VX_Task_AddReverse1, ends, carries, done, kSegments);
    return propagateUnpacked(out, n, ends, carries, kSegments);
}

int VX_MT_AddReverse4Bit(const uint8_t* in, uint8_t* out, int n, const uint8_t* packedTable)
{
    if (!in || !out || !packedTable || n <= 0)
        return 0;
    VX_EngineLock lock(VX_EngineMutex());
    if (n <= kSerialLimit)
        return packedSerial(in, out, n);
    int ends[kSegments];
    uint8_t carries[kSegments];
    uint8_t done[kSegments];
    return packedSegmented(in, out, n, packedTable, kSegments, ends, carries, done);
}

int VX_MT_AddReverse4BitThreads(const uint8_t* in, uint8_t* out, int n, const uint8_t* packedTable, int segments)
{
    if (!in || !out || !packedTable || n <= 0)
        return 0;
    segments = std::max(segments, 1);
    VX_EngineLock lock(VX_EngineMutex());
    if (int64_t(n) <= 16 * int64_t(segments))
        return packedSerial(in, out, n);
    const size_t count = size_t(segments);
    int* ends = static_cast<int*>(std::malloc(count * sizeof(int)));
    uint8_t* flags = static_cast<uint8_t*>(std::malloc(count * 2));
    if (!ends || !flags) {
        std::free(ends);
        std::free(flags);
        return 0;
    }
    const int grew = packedSegmented(in, out, n, packedTable, count, ends, flags, flags + count);
    std::free(ends);
    std::free(flags);
    return grew;
}

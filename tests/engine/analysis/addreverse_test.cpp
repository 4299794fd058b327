#include "VX_calc.h"
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

namespace
{

using Digits = std::vector<uint8_t>;

struct Tables {
    std::vector<uint16_t> pair;
    std::vector<uint8_t> carry;
    std::vector<uint8_t> packed; // two bytes per entry
    Tables() : pair(4628), carry(4628), packed(2 * 65536)
    {
        for (int s = 0; s < 4628; ++s) {
            const int a = s & 255, b = s >> 8;
            const int hi = b + (a >= 10);
            pair[s] = uint16_t(a % 10 + 256 * (hi % 10));
            carry[s] = uint8_t(hi >= 10);
        }
        for (int s = 0; s < 65536; ++s) {
            const int f = s & 255, r = s >> 8;
            const int lo = (f & 15) + (r >> 4);
            const int hi = (f >> 4) + (r & 15) + (lo >= 10);
            packed[2 * s] = uint8_t(lo % 10 | ((hi % 10) << 4));
            packed[2 * s + 1] = uint8_t(hi >= 10);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// Plain long addition of digits [start, end) with incoming carry 0.
int plainSegment(const Digits& d, Digits& out, int start, int end)
{
    const int n = int(d.size());
    int c = 0;
    for (int k = start; k < end; ++k) {
        const int x = d[k] + d[n - 1 - k] + c;
        out[k] = uint8_t(x % 10);
        c = x / 10;
    }
    return c;
}

// The whole sum, n + 1 digits (top digit 0 or 1).
Digits plainSum(const Digits& d)
{
    Digits out(d.size() + 1, 0);
    out[d.size()] = uint8_t(plainSegment(d, out, 0, int(d.size())));
    return out;
}

Digits pack(const Digits& d, size_t digits)
{
    Digits p((digits + 1) / 2, 0);
    for (size_t k = 0; k < d.size() && k < digits; ++k)
        p[k >> 1] |= uint8_t(d[k] << ((k & 1) * 4));
    return p;
}

Digits unpack(const Digits& p, size_t digits)
{
    Digits d(digits);
    for (size_t k = 0; k < digits; ++k)
        d[k] = (p[k >> 1] >> ((k & 1) * 4)) & 15;
    return d;
}

Digits randomDigits(int n, unsigned seed)
{
    std::mt19937 rng(seed);
    Digits d(static_cast<size_t>(n));
    for (auto& v : d)
        v = uint8_t(rng() % 10);
    return d;
}

// A number whose digit sums (d[k] + d[n-1-k], symmetric by nature) are given
// for the lower half.
Digits fromSums(const std::vector<int>& lowerSums)
{
    const size_t h = lowerSums.size();
    Digits d(2 * h);
    for (size_t k = 0; k < h; ++k) {
        d[k] = uint8_t(std::min(9, lowerSums[k]));
        d[2 * h - 1 - k] = uint8_t(lowerSums[k] - d[k]);
    }
    return d;
}

enum class Form { Unpacked, Packed, PackedThreads };

// Runs one dispatcher; returns its result and the n + 1 output digits.
int addReverse(Form form, const Digits& d, Digits& sum, int segments = 256)
{
    const int n = int(d.size());
    const auto& t = tables();
    if (form == Form::Unpacked) {
        sum.assign(size_t(n) + 1, 0);
        return VX_MT_AddReverse(d.data(), sum.data(), n, t.pair.data(), t.carry.data());
    }
    const Digits in = pack(d, size_t(n));
    Digits out(size_t(n) / 2 + 1, 0);
    const int grew = form == Form::Packed
                         ? VX_MT_AddReverse4Bit(in.data(), out.data(), n, t.packed.data())
                         : VX_MT_AddReverse4BitThreads(in.data(), out.data(), n, t.packed.data(), segments);
    sum = unpack(out, size_t(n) + 1);
    return grew;
}

const Form kForms[] = {Form::Unpacked, Form::Packed, Form::PackedThreads};

} // namespace

TEST(AddReverse, SmallNumbersOnEveryForm)
{
    const struct {
        Digits in;
        Digits sum; // n + 1 digits, least significant first
        int grew;
    } cases[] = {
        {{7}, {4, 1}, 1},
        {{3}, {6, 0}, 0},
        {{9, 8}, {7, 8, 1}, 1},
        {{4, 4, 4, 4}, {8, 8, 8, 8, 0}, 0},
    };
    for (Form f : kForms)
        for (const auto& c : cases) {
            Digits sum;
            EXPECT_EQ(addReverse(f, c.in, sum), c.grew) << int(f);
            EXPECT_EQ(sum, c.sum) << int(f);
        }
}

// Long numbers take the segmented paths; each must give the plain sum, with
// carries crossing segment ends through runs of 9s (absorbed, or growing the number).
TEST(AddReverse, SegmentedPathsGiveThePlainSum)
{
    std::vector<Digits> numbers = {randomDigits(4097, 1), randomDigits(100003, 2), Digits(5000, 9)};
    {
        // carry out of the first segment (ends at 32 of 8192) through 9s to the top
        std::vector<int> sums(4096, 9);
        sums[31] = 10;
        numbers.push_back(fromSums(sums));
        // the same carry absorbed by a sum of 5 in a later segment; its mirror's
        // carry is absorbed by the top digit sum 0
        sums[200] = 5;
        sums[0] = 0;
        numbers.push_back(fromSums(sums));
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const Digits expected = plainSum(numbers[i]);
        for (Form f : kForms)
            for (int segments : {256, 7, 1}) {
                if (f != Form::PackedThreads && segments != 256)
                    continue;
                Digits sum;
                const int grew = addReverse(f, numbers[i], sum, segments);
                EXPECT_EQ(grew, expected.back()) << i << " form " << int(f) << " segments " << segments;
                EXPECT_TRUE(sum == expected) << i << " form " << int(f) << " segments " << segments;
            }
    }
    EXPECT_EQ(plainSum(numbers[3]).back(), 1);
    EXPECT_EQ(plainSum(numbers[4]).back(), 0);
}

TEST(AddReverse, ThreadCountDoesNotChangeTheSum)
{
    const Digits d = randomDigits(50001, 3);
    const Digits expected = plainSum(d);
    for (int threads : {1, 4}) {
        ScopedSetting<VX_UI_GetIdealThreadCount, VX_UI_SetIdealThreadCount> count(threads);
        for (Form f : kForms) {
            Digits sum;
            addReverse(f, d, sum, 33);
            EXPECT_TRUE(sum == expected) << threads << " threads, form " << int(f);
        }
    }
}

// A packed write changes only its own nibble: the new top digit goes into the
// high nibble of byte n >> 1 for odd n, the low nibble for even n.
TEST(AddReverse, PackedWritesKeepTheOtherNibble)
{
    const auto& t = tables();
    const struct {
        Digits in;
        Digits out; // expected bytes, starting from 0xFF everywhere
        int grew;
    } cases[] = {
        {{0x07}, {0x14}, 1},       // 7 + 7 = 14: top digit in the high nibble
        {{0x89}, {0x87, 0xF1}, 1}, // 89 + 98 = 187: top digit in the low nibble
        {{0x21}, {0x33, 0xFF}, 0}, // 12 + 21 = 33: byte n/2 untouched
        {{0x03}, {0xF6}, 0},       // 3 + 3: high nibble untouched
    };
    for (const auto& c : cases) {
        const int n = c.out.size() == 1 ? 1 : 2;
        Digits a(c.out.size(), 0xFF), b = a;
        EXPECT_EQ(VX_MT_AddReverse4Bit(c.in.data(), a.data(), n, t.packed.data()), c.grew);
        EXPECT_EQ(VX_MT_AddReverse4BitThreads(c.in.data(), b.data(), n, t.packed.data(), 4), c.grew);
        EXPECT_EQ(a, c.out);
        EXPECT_EQ(b, c.out);
    }
    // segmented, odd n: the top nibble lands above the last digit, the low one is the sum
    const Digits d = Digits(4099, 9);
    const Digits in = pack(d, d.size());
    Digits out(d.size() / 2 + 1, 0xFF);
    EXPECT_EQ(VX_MT_AddReverse4Bit(in.data(), out.data(), int(d.size()), t.packed.data()), 1);
    EXPECT_EQ(out.back(), 0x19);
}

// Every segment task adds its band with incoming carry 0 and stores its carry
// under its band number; all ten give the same digits, also on odd and short bands.
TEST(AddReverse, EverySegmentTaskGivesTheSameDigits)
{
    const Digits d = randomDigits(1001, 4);
    const int n = int(d.size());
    const int bounds[] = {0, 1, 37, 38, 200, 233, 640, 1001};
    const int bands = int(std::size(bounds)) - 1;
    Digits expected(d.size(), 0);
    Digits expectedCarries(static_cast<size_t>(bands));
    for (int b = 0; b < bands; ++b)
        expectedCarries[size_t(b)] = uint8_t(plainSegment(d, expected, bounds[b], bounds[b + 1]));

    const auto& t = tables();
    const Digits packedIn = pack(d, d.size());
    const struct {
        VX_TaskFunc task;
        bool packed;
        const char* name;
    } tasks[] = {
        {VX_Task_AddReverse0, false, "0"},          {VX_Task_AddReverse1, false, "1"},
        {VX_Task_AddReverse2, false, "2"},          {VX_Task_AddReverse3, false, "3"},
        {VX_Task_AddReverse4, false, "4"},          {VX_Task_AddReverse0_4Bit, true, "0_4Bit"},
        {VX_Task_AddReverse1_4Bit, true, "1_4Bit"}, {VX_Task_AddReverse2_4Bit, true, "2_4Bit"},
        {VX_Task_AddReverse3_4Bit, true, "3_4Bit"}, {VX_Task_AddReverse3Table_4Bit, true, "3Table_4Bit"},
    };
    for (const auto& task : tasks) {
        Digits out(task.packed ? packedIn.size() + 1 : d.size() + 1, 0);
        Digits carries(size_t(bands), 7);
        VX_AddReverseTaskParams rec{};
        rec.n = n;
        rec.in = task.packed ? packedIn.data() : d.data();
        rec.out = out.data();
        rec.pairTable = t.pair.data();
        rec.carryTable = t.carry.data();
        rec.packedTable = t.packed.data();
        rec.carries = carries.data();
        TaskFuncParams tp{};
        tp.paramsv = &rec;
        for (int b = bands - 1; b >= 0; --b) { // any order: bands are independent
            tp.band = b;
            tp.y0 = bounds[b];
            tp.y1 = bounds[b + 1];
            task.task(tp);
        }
        const Digits got = task.packed ? unpack(out, d.size()) : Digits(out.begin(), out.end() - 1);
        EXPECT_TRUE(got == expected) << task.name;
        EXPECT_EQ(carries, expectedCarries) << task.name;
    }
}

TEST(AddReverse, BadArgumentsReturnZeroAndLeaveTheOutputAlone)
{
    const auto& t = tables();
    const Digits in(64, 9);
    Digits out(65, 0xAB);
    const Digits untouched = out;
    for (int n : {0, -1, INT_MIN}) {
        EXPECT_EQ(VX_MT_AddReverse(in.data(), out.data(), n, t.pair.data(), t.carry.data()), 0);
        EXPECT_EQ(VX_MT_AddReverse4Bit(in.data(), out.data(), n, t.packed.data()), 0);
        EXPECT_EQ(VX_MT_AddReverse4BitThreads(in.data(), out.data(), n, t.packed.data(), 4), 0);
    }
    EXPECT_EQ(VX_MT_AddReverse(nullptr, out.data(), 8, t.pair.data(), t.carry.data()), 0);
    EXPECT_EQ(VX_MT_AddReverse(in.data(), out.data(), 8, nullptr, t.carry.data()), 0);
    EXPECT_EQ(VX_MT_AddReverse(in.data(), out.data(), 8, t.pair.data(), nullptr), 0);
    EXPECT_EQ(VX_MT_AddReverse(in.data(), nullptr, 8, t.pair.data(), t.carry.data()), 0);
    EXPECT_EQ(VX_MT_AddReverse4Bit(nullptr, out.data(), 8, t.packed.data()), 0);
    EXPECT_EQ(VX_MT_AddReverse4Bit(in.data(), out.data(), 8, nullptr), 0);
    EXPECT_EQ(VX_MT_AddReverse4BitThreads(in.data(), nullptr, 8, t.packed.data(), 4), 0);
    EXPECT_EQ(VX_MT_AddReverse4BitThreads(in.data(), out.data(), 8, nullptr, 4), 0);
    EXPECT_EQ(out, untouched);

    // segment counts below 1 count as one segment; huge ones stay on this thread
    const Digits d = randomDigits(100, 5);
    const Digits expected = plainSum(d);
    for (int segments : {0, -5, INT_MIN, INT_MAX}) {
        Digits sum;
        addReverse(Form::PackedThreads, d, sum, segments);
        EXPECT_TRUE(sum == expected) << segments;
    }
}

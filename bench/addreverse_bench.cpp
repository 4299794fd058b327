// One packed reverse-and-add step on 10^8 digits, against a plain copy of the
// same bytes.
#include "VX_calc.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{

// Must stay even, because two digits share a byte: 10^8 digits take 50,000,000 bytes.
constexpr int kDigits = 100000000;

const std::vector<uint8_t>& packedTable()
{
    // The index s holds a byte f of the number in its low half and the mirrored byte r in its high
    // half. The nibbles of r are taken crosswise, since its digits run the other way. Example: f =
    // 0x47 and r = 0x85 stand for 47 + 58, so lo = 15, hi = 10, the stored byte is 0x05 and the
    // carry 1. Entries assume no incoming carry.
    static std::vector<uint8_t> t = [] {
        std::vector<uint8_t> p(2 * 65536);
        for (int s = 0; s < 65536; ++s) {
            const int f = s & 255, r = s >> 8;
            const int lo = (f & 15) + (r >> 4);
            const int hi = (f >> 4) + (r & 15) + (lo >= 10);
            p[2 * s] = uint8_t(lo % 10 | ((hi % 10) << 4));
            p[2 * s + 1] = uint8_t(hi >= 10);
        }
        return p;
    }();
    return t;
}

const std::vector<uint8_t>& number()
{
    static std::vector<uint8_t> n = [] {
        std::vector<uint8_t> p(kDigits / 2 + 1);
        for (size_t i = 0; i < p.size(); ++i) {
            // A multiplicative hash gives repeatable, scattered digits: i = 1 yields v = 40503 and
            // the byte 0x03.
            const unsigned v = unsigned((i * 2654435761u) >> 16);
            p[i] = uint8_t((v % 10) | (((v / 10) % 10) << 4));
        }
        return p;
    }();
    return n;
}

void BM_AddReversePlainCopy(benchmark::State& state)
{
    const auto& in = number();
    std::vector<uint8_t> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

void BM_AddReversePacked(benchmark::State& state)
{
    const auto& in = number();
    // A sum can be one digit longer than its operands.
    std::vector<uint8_t> out(in.size() + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(VX_MT_AddReverse4Bit(in.data(), out.data(), kDigits, packedTable().data()));
        benchmark::ClobberMemory();
    }
    // Counts input bytes, as the plain copy does, so the two rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(in.size()));
}

} // namespace

BENCHMARK(BM_AddReversePlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddReversePacked)->Unit(benchmark::kMillisecond);

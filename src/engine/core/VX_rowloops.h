// Marks a row loop written for the vectoriser to be built three times on
// x86-64: for the baseline processor, for AVX2 and for AVX-512 (x86-64-v4,
// full-width registers), the form picked when the program loads. No form may
// contract to fused multiply-add, so that all give the same bits: the files
// that use this build with -ffp-contract=off (the AVX-512 form has the
// instruction). VX_PLAIN_ROW_LOOPS (sanitizer builds) keeps the baseline form only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && !defined(VX_PLAIN_ROW_LOOPS) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define VX_ROW_LOOP __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
#endif
#ifndef VX_ROW_LOOP
#define VX_ROW_LOOP
#endif

// Runs row(in, out, x0, n) over a row of `width` RGB48 pixels in stretches
// that fit the first-level cache with their output. A row changed in place
// (in == out) is copied a stretch at a time before it is written, so that
// row loops may take their input and output as non-overlapping.
template <class Row> inline void VX_RowStretches(const uint16_t* in, uint16_t* out, size_t width, Row&& row)
{
    constexpr size_t kStretch = 1024;
    uint16_t copy[3 * kStretch];
    for (size_t x0 = 0; x0 < width; x0 += kStretch) {
        const size_t n = std::min(kStretch, width - x0);
        const uint16_t* from = in + 3 * x0;
        if (in == out) {
            std::memcpy(copy, from, n * 6);
            from = copy;
        }
        row(from, out + 3 * x0, x0, n);
    }
}

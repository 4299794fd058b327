// Marks a row loop written for the vectoriser to be built three times on
// x86-64: for the baseline processor, for AVX2 and for AVX-512 (x86-64-v4,
// full-width registers), the form picked when the program loads. No form may
// contract to fused multiply-add, so that all give the same bits: the files
// that use this build with -ffp-contract=off (the AVX-512 form has the
// instruction). VX_PLAIN_ROW_LOOPS (sanitizer builds) keeps the baseline form only.
#pragma once

#if defined(__x86_64__) && !defined(VX_PLAIN_ROW_LOOPS) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define VX_ROW_LOOP __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#endif
#endif
#ifndef VX_ROW_LOOP
#define VX_ROW_LOOP
#endif

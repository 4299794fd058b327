// Marks a row loop written for the vectoriser to be built twice on x86-64:
// for the baseline processor and for AVX2, the form picked when the program
// loads. Neither form contracts to fused multiply-add, so both give the
// same bits. VX_PLAIN_ROW_LOOPS (sanitizer builds) keeps the baseline form only.
#pragma once

#if defined(__x86_64__) && !defined(VX_PLAIN_ROW_LOOPS) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define VX_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef VX_ROW_LOOP
#define VX_ROW_LOOP
#endif

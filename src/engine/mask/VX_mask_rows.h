// Row kernels shared by the mask functions and the mask operators' pre-passes.
#pragma once

#include <cstddef>
#include <cstdint>

struct VX_Params;

// Luminance of pixels [first, end) of an RGB48 picture into lum. A non-null
// colmap supplies per-pixel weights in units of 1/32767; otherwise the
// block's lumr, lumg, lumb are taken in units of 1/16384.
void VX_MaskLumPixels(const uint16_t* source, const uint16_t* colmap, uint16_t* lum, size_t first, size_t end,
                      const VX_Params* params);

// Smallest and largest value of n mask values; with skipZeros the zeros are left out.
// Starts from *mn and *mx so that callers can seed them (65535 and 0).
void VX_MaskMinMax(const uint16_t* mask, size_t n, bool skipZeros, int* mn, int* mx);

// Maps v to ((v - lo) * 16383 / (hi - lo)) * 4, limited to 0..65535; hi becomes lo + 1 when lo >= hi.
void VX_MaskStretch(uint16_t* mask, size_t n, int lo, int hi);

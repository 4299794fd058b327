// 8 x 8 block DCT of 16-bit single-channel planes, used by the side-file
// buffer transform. Coefficients are stored offset by 32767 and scaled by 1/64
// so that they fit an unsigned 16-bit value.
#pragma once

#include "VX_defs.h"

// Forward transform of every whole 8 x 8 block of `src` into `dst` (both
// width values per row). Values outside whole blocks are not written.
void Dct(const unsigned short* src, unsigned short* dst, int width, int height);

// Inverse of Dct, block by block; values outside whole blocks are not written.
void IDct(const unsigned short* src, unsigned short* dst, int width, int height);

// Pixel transfer between FreeImage bitmaps and the engine's buffers. The
// caller creates and frees every bitmap; these only read or fill its pixels.
// Width and height are the bitmap's; scan lines are bottom-up, so scan line i
// is buffer row height - 1 - i.
#pragma once

#include "VX_defs.h"

#include <FreeImage.h>

struct TaskFuncParams;

// The image library's format for a file by its name's ending (FIF_UNKNOWN for
// none), for any thread. The library walks its formats' endings with
// strtok(), whose place in the text all threads share: two loading threads
// at once tear each other's walk, take wrong endings and write freed memory.
// Calls go one at a time.
FREE_IMAGE_FORMAT VX_FormatFromFileName(const char* name);

// Writers into a float RGB bitmap: each value becomes powf(v / 65535, HDR gamma)
// (RGB48 source) or powf(v, HDR gamma) (float RGB source), unclamped.
void VX_own_FreeImage_torgbf(int w, int h, FIBITMAP* dib, const uint16_t* src);
void VX_own_FreeImage_torgbf_fromf32(int w, int h, FIBITMAP* dib, const float* src);

// Readers into RGB48. 24- or 32-bit bitmaps: each byte b becomes b << 8.
void VX_own_FreeImage_frombitmap(int w, int h, FIBITMAP* dib, int pitch, uint16_t* dst);
// 16-bit RGB bitmaps: rows copied unchanged.
void VX_own_FreeImage_fromrgb16(int w, int h, FIBITMAP* dib, int pitch, uint16_t* dst);
// Float RGB bitmaps: range-normalised power curve to 0..65535. Negative values
// are set to 0 in the bitmap itself.
void VX_own_FreeImage_fromrgbf(int w, int h, FIBITMAP* dib, int pitch, uint16_t* dst);

// Row-band tasks of the transfers above.
void VX_taskown_FreeImage_torgbf(TaskFuncParams p);
void VX_taskown_FreeImage_torgbf_fromf32(TaskFuncParams p);
void VX_taskown_FreeImage_frombitmap(TaskFuncParams p);
void VX_taskown_FreeImage_fromrgb16(TaskFuncParams p);
void VX_taskown_FreeImage_fromrgbf(TaskFuncParams p);

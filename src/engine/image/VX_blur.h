// Separable box blurs: each pass is a horizontal box average over 2r + 1
// columns followed by a vertical one over 2r + 1 rows; several passes of a
// smaller radius approximate a Gaussian. Outside the picture the edge element
// repeats (the NoClip members wrap around instead, for 360° panoramas).
//
// Kernel-size style arguments: total radius k over all passes, pass count n,
// width, height, source, destination, source bytes per pixel (unused),
// destination bytes per pixel (size of one work-buffer pixel). Source and
// destination may be the same buffer unless stated otherwise.
//
// Results: 0 done, -1 work buffer missing, -2 null picture, -99 bad size.
#pragma once

#include "VX_defs.h"
#include "kernelthreads.h"

struct VX_Params;

// ---- Multi-threaded dispatchers (one at a time: they share this file's task records)

// Unsigned 16-bit, one channel; passes of radius ceil(k / n) until k is used up.
int VX_MT_BlurUnsignedShortBufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int srcBpp,
                                            int dstBpp);
// As above with the caller's work buffer of w * h * dstBpp bytes; n passes of radius k / n.
int VX_MT_BlurUnsignedShortBufferKernelSizeNoAlloc(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int srcBpp,
                                                   int dstBpp, uint16_t* work);
// Work buffer from the shared scratch buffer; radius ceil(k / n), the tail passes at least 1.
int VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer(int k, int n, int w, int h, uint16_t* src, uint16_t* dst,
                                                    int srcBpp, int dstBpp);
// n passes of radius k / n run inside two dispatch rounds (all horizontal, then all
// vertical passes). Meant for in-place use; a different destination receives the result
// and the source is left as it was.
int VX_MT_BlurUnsignedShortBufferKernelSizeVXBuffer_linear(int k, int n, int w, int h, uint16_t* src, uint16_t* dst,
                                                           int srcBpp, int dstBpp);
int VX_MT_BlurSignedShortBufferKernelSize(int k, int n, int w, int h, int16_t* src, int16_t* dst, int srcBpp,
                                          int dstBpp);
int VX_MT_BlurSignedShortBufferKernelSizeNoAlloc(int k, int n, int w, int h, int16_t* src, int16_t* dst, int srcBpp,
                                                 int dstBpp, int16_t* work);
int VX_MT_BlurUnsignedCharBufferKernelSize(int k, int n, int w, int h, uint8_t* src, uint8_t* dst, int srcBpp,
                                           int dstBpp);
int VX_MT_BlurUnsignedCharBufferKernelSizeNoAlloc(int k, int n, int w, int h, uint8_t* src, uint8_t* dst, int srcBpp,
                                                  int dstBpp, uint8_t* work);
// RGB48. A pass radius of 0 copies the source to a different destination.
int VX_MT_BlurUnsignedShort3BufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int srcBpp,
                                             int dstBpp);
int VX_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int k, int n, int w, int h, uint16_t* src, uint16_t* dst,
                                                    int srcBpp, int dstBpp, uint16_t* work);
// RGB48, red and blue only: the destination's green channel is never written.
int VX_MT_BlurUnsignedShort3RBBufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int srcBpp,
                                               int dstBpp);
// Three floats per pixel, normalised by 1 / (2r + 1)^2 after the vertical direction.
int VX_MT_BlurFloat3BufferKernelSize(int k, int n, int w, int h, float* src, float* dst, int srcBpp, int dstBpp);
// One RGB48 pass of radius min(k, w - 1) in one direction, source to destination.
int VX_MT_HorBlurUnsignedShort3BufferKernelSize(int k, int w, int h, uint16_t* src, uint16_t* dst);
int VX_MT_VerBlurUnsignedShort3BufferKernelSize(int k, int w, int h, uint16_t* src, uint16_t* dst);

// Per-band tasks of the dispatchers above (rows y0..y1 horizontally, column band
// `band` of `bands` vertically).
void VX_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p);
void VX_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p);
void VX_hor_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p);
void VX_vert_BlurUnsignedShortBufferKernelSize_cycles(TaskFuncParams p);
void VX_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p);
void VX_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p);
void VX_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p);
void VX_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p);
void VX_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p);
void VX_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p);
void VX_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p);
void VX_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p);
void VX_hor_BlurFloat3BufferKernelSize(TaskFuncParams p);
void VX_vert_BlurFloat3BufferKernelSize(TaskFuncParams p);

// ---- Single-threaded blurs: run on the calling thread, reentrant, allocate their
// own temporary picture. Kernel-size style: n passes of radius k / n.
int VX_BlurUnsignedShortBufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int srcBpp,
                                         int dstBpp);
int VX_BlurUnsignedShort3BufferKernelSize(int k, int n, int w, int h, uint16_t* src, uint16_t* dst, int srcBpp,
                                          int dstBpp);
// Float members normalise each direction by 1 / (2r + 1); negative results become 0.
int VX_BlurFloat3BufferKernelSize(int k, int n, int w, int h, float* src, float* dst, int srcBpp, int dstBpp);
int VX_BlurFloatBufferKernelSize(int k, int n, int w, int h, float* src, float* dst, int srcBpp, int dstBpp);

// Parameter-block style: only p[0][0] (kernel size) and p[1][0] (pass count) are read.
// trunc(p[1][0]) passes of radius trunc(p[0][0] / p[1][0]).
int VX_BlurUnsignedShortBuffer(int w, int h, uint16_t* src, uint16_t* dst, int srcBpp, int dstBpp,
                               const VX_Params* params);
int VX_BlurSignedShortBuffer(int w, int h, int16_t* src, int16_t* dst, int srcBpp, int dstBpp, const VX_Params* params);
// Wrap-around members: the left edge continues at the right edge, the top row at the bottom.
// The unsigned member spreads k = trunc(p[0][0]) over the passes as (k + 1) / n per pass
// until k is used up; the signed member uses the ratio above.
int VX_BlurUnsignedShortBufferNoClip(int w, int h, uint16_t* src, uint16_t* dst, int srcBpp, int dstBpp,
                                     const VX_Params* params);
int VX_BlurSignedShortBufferNoClip(int w, int h, int16_t* src, int16_t* dst, int srcBpp, int dstBpp,
                                   const VX_Params* params);

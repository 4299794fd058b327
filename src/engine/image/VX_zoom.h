// Preview zoom of a rectangle of an RGB48 picture, and the conversions of
// engine pictures into 8-bit display pictures (ARGB8888 words 0xAARRGGBB,
// RGB888 bytes).
#pragma once

#include "VX_defs.h"

struct TaskFuncParams;

// Every zoom takes (source, destination, destination width, destination
// height, destination stride in pixels, source width (= its stride), source
// height, rectangle x0, y0, x1, y1 with x1 and y1 exclusive), sizes and
// coordinates as floats. Destination pixel (j, i) samples the source at
// (x0 + j * (x1 - x0) / dw, y0 + i * (y1 - y0) / dh).

// Picks the copy (rectangle size equals destination size), the bilinear zoom
// (reduction below 2 in either direction) or the box average.
void VX_UI_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sw, float sh,
                              float x0, float y0, float x1, float y1);
// The same choice, with the bilinear zoom and the box average on the task pool.
void VX_MT_zoomPreviewPicture(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sw, float sh,
                              float x0, float y0, float x1, float y1);
// Row copy when the sizes match, else nearest neighbour.
void VX_UI_zoomPreviewPictureSimple(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride, float sw,
                                    float sh, float x0, float y0, float x1, float y1);
// Bilinear in 14-bit fixed point.
void VX_UI_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sw, float sh, float x0, float y0, float x1, float y1);
void VX_MT_zoomPreviewPictureInterpolate(const uint16_t* src, uint16_t* dst, float dw, float dh, float dstride,
                                         float sw, float sh, float x0, float y0, float x1, float y1);
// Box average of a window centred on the top-left corner of each destination cell.
void VX_UI_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sw, float sh, float x0, float y0, float x1,
                                                    float y1);
void VX_MT_zoomPreviewPictureInterpolateLowQuantize(const uint16_t* src, uint16_t* dst, float dw, float dh,
                                                    float dstride, float sw, float sh, float x0, float y0, float x1,
                                                    float y1);
// Averaged bilinear samples on float RGB pictures.
void VX_UI_zoomPreviewPictureInterpolateQuantize(const float* src, float* dst, float dw, float dh, float dstride,
                                                 float sw, float sh, float x0, float y0, float x1, float y1);

void VX_task_zoomPreviewPictureInterpolate(TaskFuncParams p);
void VX_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p);

// RGB48 to display pictures: the high byte of each channel, alpha 255.
void VX_UI_ConvertRGB48toARGB8888(int w, int h, const uint16_t* src, uint32_t* dst);
void VX_UI_ConvertRGB48toRGB888(int w, int h, const uint16_t* src, uint8_t* dst);

// Single-channel 16-bit buffer (w x h) to ARGB through a 256-entry palette
// indexed by the high byte. The rectangle [x0, x1) x [y0, y1) is clamped to the
// buffer and lands at the destination's top-left corner, rows dw words apart.
// Two-segment ramp black - dark yellow - red:
void VX_MT_ConvertRGB16toARGB8888_Hi(int w, int h, int x0, int y0, int x1, int y1, int dw, int dh, const uint16_t* src,
                                     uint32_t* dst, int alpha);
// Four-segment ramp blue - purple - black - yellow - red:
void VX_MT_ConvertRGB16toARGB8888_HiLo(int w, int h, int x0, int y0, int x1, int y1, int dw, int dh,
                                       const uint16_t* src, uint32_t* dst, int alpha);
// Grey power curve with tint (256 = unchanged); the palette is left in VX_itemp_table.
void VX_MT_ConvertGrey16toARGB8888(int w, int h, int x0, int y0, int x1, int y1, float exponent, int dw, int dh,
                                   const uint16_t* src, uint32_t* dst, int alpha, int tintR, int tintG, int tintB);

void VX_task_ConvertRGB48toARGB8888(TaskFuncParams p);
void VX_task_ConvertRGB48toRGB888(TaskFuncParams p);
void VX_task_ConvertRGB16toARGB8888_Hi(TaskFuncParams p);
void VX_task_ConvertRGB16toARGB8888_HiLo(TaskFuncParams p);
void VX_task_ConvertGrey16toARGB8888(TaskFuncParams p);

// Display pictures the user interface shows: the conversion of RGB48
// rectangles, the before/after compare views with their luminance bar, the
// radar magnifier, the crop, caption-shadow, region-shape and pixel-grid
// views, the sequence player's pictures, the texture preview, the panorama
// viewer and the super-resolution compare bitmap.
//
// Outputs are ARGB8888 words 0xAARRGGBB; an 8-bit channel is the high byte
// of the 16-bit value. Every VX_UI_ / VX_MT_ function takes the engine lock:
// the views share the engine-wide tables VX_itemp_table (display gamma) and
// VX_itemp2_table (luminance band marks) and the file's task record.
#pragma once

#include "VX_defs.h"

#include <cstdint>

struct TaskFuncParams;
struct VX_Params;

// ---- display conversion of a rectangle and the compare views

// Source rectangle x0..x1, y0..y1 (pixels) of an RGB48 picture into w x h
// words, rows `stride` words apart. Limit-pixel colours take precedence over
// the display gamma (gamma switch non-zero).
void VX_UI_previewColor(const uint16_t* src, uint32_t* dst, int gamma, float w, float h, float stride, float srcW,
                        float srcH, float x0, float y0, float x1, float y1);
void VX_UI_previewColorSimple(const uint16_t* src, uint32_t* dst, float w, float h, float stride, float srcW,
                              float srcH, float x0, float y0, float x1, float y1);
// Output columns left of the middle from `second`, the others from `first`.
void VX_UI_previewColorSplit(const uint16_t* first, const uint16_t* second, uint32_t* dst, int gamma, float w, float h,
                             float stride, float srcW, float srcH, float x0, float y0, float x1, float y1);

// Where an imgW x imgH picture sits when fitted into a view, relative to the view.
int VX_UI_previewCompareViewCalcValues(int viewW, int viewH, int imgW, int imgH, float* x0, float* y0, float* x1,
                                       float* y1);
// Both pictures fitted into the view with a divider line through (dx0, dy0)
// and (dx1, dy1) (relative to the placed picture), luminance bands marked by
// a hatch. markType 0 clears the marks, 1 two narrow bands about lumA and
// lumB, 2 the range lumA..lumB, 3 its outside.
int VX_UI_previewCompareViewLumMode(int viewW, int viewH, uint32_t* dst, int imgW, int imgH, const uint16_t* first,
                                    float dx0, float dy0, float dx1, float dy1, float lumA, float lumB,
                                    const uint16_t* second, int gammaFirst, int gammaSecond, int swap, int markType,
                                    int colour);
// The same with the marks given as `bands` equal luminance bands, bit i of
// `bandMask` marking band i.
int VX_UI_previewCompareView(int viewW, int viewH, uint32_t* dst, int imgW, int imgH, const uint16_t* first, float dx0,
                             float dy0, float dx1, float dy1, const uint16_t* second, int gammaFirst, int gammaSecond,
                             int swap, int bands, uint32_t bandMask, int colour);
void VX_task_previewCompareView(TaskFuncParams p);
// The grey ramp under the compare view with the marked grey levels hatched.
int VX_UI_previewCompareViewBarLumMode(int w, int h, uint32_t* dst, int markType, int phase, float lumA, float lumB);

// The radar magnifier: a 1:1 crop of two pictures about a relative position.
// Both need a picture of at least 2 x 2 words.
int VX_UI_argb_clearRadarCompare(uint32_t* dst, int w, int h, int stride);
int VX_UI_argb_paintRadarCompare(uint32_t* dst, int w, int h, int stride, int srcW, int srcH, float posX, float posY,
                                 const uint16_t* first, const uint16_t* second, int mode, int frame);

// ---- crop, caption shadow, region shapes and pixel grid

// The picture fitted into the view, grey outside the relative crop rectangle.
// With x0, y0 and x1 all given it only reports the placement.
int VX_UI_previewCropView(int viewW, int viewH, uint32_t* dst, int imgW, int imgH, const uint16_t* picture, float left,
                          float top, float right, float bottom, float* x0, float* y0, float* x1, float* y1);
void VX_task_previewCropView(TaskFuncParams p);
// Darkens the picture pixels about the letters of a caption layer (textW x
// textH, a letter where red is non-zero) placed at (clipL, clipT).
void VX_UI_calcCropViewShadowedText(uint16_t* picture, const uint16_t* text, int width, int textW, int textH,
                                    int boxLeft, int boxRight, int boxTop, int boxBottom, int clipL, int clipR,
                                    int clipT, int clipB);
void VX_task_calcCropViewShadowedText(TaskFuncParams p);
// Float placement of the region-shape painter's picture, relative to the view.
int VX_UI_previewGeometryViewCalcValues(int viewW, int viewH, int imgW, int imgH, float* x0, float* y0, float* x1,
                                        float* y1);
// The picture with the opacity of up to 32 region shapes (8 values each) laid over it.
int VX_UI_previewGeometryViewGeometries(int viewW, int viewH, uint32_t* dst, int imgW, int imgH,
                                        const uint16_t* picture, float strength, const float* shapes, int count);
void VX_task_previewGeometryView(TaskFuncParams p);
// The opacity of the shapes of parameter row 0 of `block` as a 16-bit mask.
int VX_UI_calcPixelGeomtries(int width, int height, uint16_t* mask, VX_Params* block);
void VX_Task_calcPixelGeomtries(TaskFuncParams p);
// Lightens the picture where the mask changes between zero and non-zero.
int VX_UI_calcPixelGeomtriesBorder(int width, int height, uint16_t* picture, const uint16_t* mask);
void VX_Task_calcPixelGeomtriesBorder(TaskFuncParams p);
// cols x rows words drawn as framed cells into outW x outH words.
void VX_UI_previewPixelGrid(int outW, int outH, int cols, int rows, const uint32_t* src, uint32_t* dst);

// ---- sequence player, texture preview and panorama

int VX_UI_previewSequenceBlend(int srcW, int srcH, const uint16_t* pictureA, const uint16_t* autoA,
                               const int16_t* manualA, const uint16_t* pictureB, float position, float strength,
                               const uint16_t* autoB, const int16_t* manualB, int outW, int outH, uint32_t* dst,
                               int mode, int smooth);
void VX_task_UI_previewSequenceBlend(TaskFuncParams p);
int VX_UI_previewSequenceTimeline(int srcW, int srcH, int outW, int outH, int frames, const uint16_t* const* pictures,
                                  uint32_t* dst, int smooth);
int VX_UI_previewTextureView(int viewW, int viewH, uint32_t* dst, int slot);
void VX_task_previewTextureView(TaskFuncParams p);
// Perspective view into an equirectangular 360 x 180 degree picture.
void VX_MT_CalcPanoramaView(int outW, int outH, int stride, int srcW, int srcH, const uint16_t* src, float yaw,
                            float pitch, float zoom, uint32_t* dst);
void VX_task_CalcPanoramaView(TaskFuncParams p);

// ---- super-resolution compare bitmap

// One compare view of an unprocessed and a processed picture. The strings
// and the centre belong to the dialog; the engine reads `before` to `bilinear`.
struct VX_SRCOMPARE_DATA {
    const wchar_t* title;
    const wchar_t* before_text;
    const wchar_t* after_text;
    const uint16_t* before;
    int32_t before_width;
    int32_t before_height;
    const uint16_t* after;
    int32_t after_width;
    int32_t after_height;
    uint32_t* view;
    int32_t view_width;
    int32_t view_height;
    int32_t divider;
    float view_top;
    float view_left;
    float view_bottom;
    float view_right;
    int32_t compare_mode;
    int32_t bilinear;
    float center_x;
    float center_y;
};

int VX_UI_CalcSRCompareViewBitmap(const VX_SRCOMPARE_DATA* data);
void VX_task_CalcSRCompareViewBitmap(TaskFuncParams p);

// Masks, brushes and the operator masks: engine side.
#pragma once

#include "VX_defs.h"

// ---- Brush, create-mask and effect-mask buffers

// Colour-direction table of the stencil painting: 32 x 32 x 32 packed
// 0xRRGGBB entries at i * 1024 + j * 32 + k for the colour (i, j, k) / 32.
#define VX_STENCIL_TABLE_SIZE 32768
extern int VX_stencil_rgb[VX_STENCIL_TABLE_SIZE];
void VX_StencilSetupTables();

// Brush picture of the painting functions (ARGB32), engine-owned.
extern uint32_t* VX_Brush_buffer;
// The key the brush picture was drawn for (type -1: none).
extern int VX_Brush_type;
extern int VX_Brush_sx;
extern int VX_Brush_sy;
extern int VX_Brush_red;
extern int VX_Brush_grn;
extern int VX_Brush_blu;
extern float VX_Brush_opacity;

// Work buffer of the mask picker; width 0 and height -1 while there is none.
extern unsigned short* VX_createmask_buffer;
extern int VX_createmask_width;
extern int VX_createmask_height;
void VX_UI_ReleaseCreateMaskBuffer();
// Mode the pick buffer was built in: 0 blurred copy, 1 blurred colour direction, -1 none.
extern int VX_SP_CreateMaskBufferMode;

// ---- Mask picking and filling (masks: width x height 16-bit values)

struct TaskFuncParams;

// The pick buffer for this size and mode (0 copy, 1 direction of the squared
// colour), box-blurred; reused while size and mode stay the same (the picture
// is not compared). Null when it cannot be allocated.
unsigned short* VX_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* rgb48, int mode);
// Mean of each channel over the (2 radius + 1)^2 square around (x, y), clamped
// into the picture; null outputs are skipped, a null picture gives 0.
void VX_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short* rgb48, int radius, int* c0,
                                int* c1, int* c2);
// Picks: every mask pixel gets 65535 falling linearly to 0 at the distance
// T = max(1, tolerance^2 x 16383) from the 7 x 7 reference around (x, y).
// solid 1 overwrites, otherwise the mask is only raised. 0; -2 null mask or
// picture; -99 empty size; -1 no scratch or pick buffer; nothing changes on failure.
int VX_CreateMaskAtPosFromLuminance(int solid, int x, int y, int width, int height, unsigned short* mask,
                                    float tolerance, const unsigned short* rgb48);
int VX_CreateMaskAtPosFromColor(int solid, int x, int y, int width, int height, unsigned short* mask, float tolerance,
                                const unsigned short* rgb48);
// Additive picks.
int VX_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* rgb48, float tolerance);
int VX_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* rgb48, float tolerance);
// kind 0 luminance, 1 colour, others -99; additive 1 raises, others overwrite.
int VX_UI_CreateMaskAtPos(int kind, int additive, int x, int y, int width, int height, float tolerance,
                          unsigned short* mask, const unsigned short* rgb48);
// Flood fill from (ipx, ipy) at the level max(0, opacity - 192): the pixels
// connected to the seed that lie below the level are raised to it; the seed is
// set to the level. A seed outside the mask fills nothing.
void VX_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, unsigned short* mask, unsigned short opacity);
void VX_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams t);
void VX_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams t);
void VX_task_CreateSolidMaskAtPosFromColor(TaskFuncParams t);
void VX_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams t);
void VX_task_CreateMaskBuffer(TaskFuncParams t);
void VX_Task_PrepareFillBuffer(TaskFuncParams t);
void VX_Task_FinalizeFillBuffer(TaskFuncParams t);

// Effect-mask buffer of a post-processing run: the snapshot picture (RGB48),
// the final mask (65535 at creation) and the working mask of the running mask
// operator. Either all three exist or none; width and height are 0 without them.
extern unsigned short* VX_fxmask_imagebuffer;
extern unsigned short* VX_fxmask_maskbuffer;
extern unsigned short* VX_fxmask_calcbuffer;
extern int VX_fxmask_width;
extern int VX_fxmask_height;
// Allocates the three buffers unless they exist already (then nothing
// changes, whatever the size). 0; -99 for a size below 1x1 and -1 when an
// allocation fails, both leaving no buffers.
int VX_FXMaskBufferCreate(int width, int height);
void VX_FXMaskBufferFree();
unsigned short* VX_FXMaskBufferGetImage();
unsigned short* VX_FXMaskBufferGetMask();
unsigned short* VX_FXMaskBufferGetCalcBuffer();
unsigned short* VX_FXMaskBufferGetWork(); // the older name of GetCalcBuffer
int VX_FXMaskBufferGetWidth();
int VX_FXMaskBufferGetHeight();

// ---- Mask functions used by the operators (luminance map, normalise, blur, detail mask)

struct VX_Params;

// 16-bit luminance of an RGB48 picture. With a colour map and the adaptive
// luminance mode above 0 the per-pixel weights (units of 1/32767) are used,
// otherwise the weights lumr, lumg, lumb of the block.
void VX_Mask_LuminanceMap(const uint16_t* source, const uint16_t* colmap, uint16_t* lum, int width, int height,
                          const VX_Params* params);

// Local-contrast mask of a luminance picture: bright where the 3 x 3
// neighbourhood varies, dark where it is flat. `offset` adds bright (> 0) or
// dark (< 0) areas; a negative `scale` inverts the result. The power curve
// (strength 0..1, outside counts as the nearest end, NaN as 0.5) is rebuilt
// into VX_itemp_table on request, otherwise the last one built serves.
void VX_Mask_CalcDetailMask(int rebuildTable, int bands, int width, int height, const uint16_t* lum, uint16_t* detail,
                            float strength, float offset, float scale, const VX_Params* params);

// Stretches the mask onto 0..65532; a flat mask stays as it is.
void VX_Mask_Normalize(uint16_t* mask, int width, int height, const VX_Params* params);

// Box blur in place: radius below 1 (or NaN) nothing, exactly 1 one pass,
// more two passes; wraps around the edges in panorama mode.
void VX_Mask_Blur(uint16_t* mask, int width, int height, float radius);
// The same with the caller's work buffer (width x height values).
void VX_Mask_BlurNoAlloc(uint16_t* mask, int width, int height, uint16_t* tmp, float radius);

// 65535 - v for every value when the flag is not 0.
void VX_Mask_Invert(uint16_t* mask, int width, int height, int flag, const VX_Params* params);
// finalMask = min(finalMask, mask), pixel by pixel.
void VX_Mask_ToFinal(uint16_t* finalMask, const uint16_t* mask, int width, int height, const VX_Params* params);
// Blends the processed RGB48 picture back towards the unprocessed one through
// the mask (14-bit weight mask >> 2), in place; any null pointer does nothing.
void VX_MT_BlendMaskToImage(int width, int height, const uint16_t* unprocessed, uint16_t* processed,
                            const uint16_t* mask);

// The block the engine's own mask users run these steps with: all zero but
// loop step 1, the engine's luminance weights, preview scaling 1, kernel exponent 2.
void VX_Mask_InitParams(VX_Params* block);

// Draws the mask as grey over the picture with weight show / 16384; show <= 2 leaves it alone.
void VX_Mask_Show(uint16_t* picture, const uint16_t* mask, int width, int height, int show, const VX_Params* params);

// ---- Mask operator pre-passes and runtime samplers

struct TaskFuncParams;
struct float3;

// Inputs of the pre-pass tasks below; the dispatching operator fills one and
// points the tasks' `paramsv` at it (`params` at its parameter block).
struct VX_MaskPrePassV {
    int width;
    int height;
    const uint16_t* source; // RGB48 picture read by the luminance pass
    const uint16_t* colmap; // adaptive luminance colour map or null
    uint16_t* lum;          // luminance picture
    uint16_t* detail;       // detail picture
    uint16_t* picture;      // RGB48 picture the overlay is drawn on, in place
    const float* table;     // 65536-entry luminance weighting of the overlay (VX_temp2_table)
    int* mins;              // per-band minima and maxima of the detail picture
    int* maxs;
    int lo; // bounds of the stretch
    int hi;
    int show;  // overlay strength 0..16384
    int group; // region-shape group, handed on
};

// Luminance picture of the source through the colour map (adaptive mode) or the block's weights.
void VX_TaskPreLumPic_calcPixelMask(TaskFuncParams t);
// Grey detail overlay, weighted by the luminance table and limited to the region shapes.
void VX_TaskPreDetShow_calcPixelMask(TaskFuncParams t);
// Smallest and largest non-zero detail value of the band, at mins/maxs[band].
void VX_TaskPreDetMinMax_calcPixelMask(TaskFuncParams t);
// Stretches the detail values from lo..hi onto 0..65532.
void VX_TaskPreDetNorm_calcPixelMask(TaskFuncParams t);
void VX_TaskPreDetInvert_calcPixelMask(TaskFuncParams t);

// Pixel readers at truncated positions, clamped to the picture unless stated.
int VX_tex2D16intGreenToInt(int width, int height, const uint16_t* picture, float x, float y);
void VX_tex2D8intToInt(int width, int height, const uint8_t* picture, int* r, int* g, int* b, float x, float y);
void VX_tex2D16intToInt(int width, int height, const uint16_t* picture, int* r, int* g, int* b, float x, float y);
float3 VX_tex2D16intClip(int x, int y, int width, int height, const uint16_t* picture);
// ((R + G + B) / 65535 * 0.3333 - mean)^2 at the clamped position.
float VX_tex2D16intClipAddVar(int x, int y, int width, int height, const uint16_t* picture, float mean);
// Reads at a position wrapped around the picture in both directions (panoramas).
float3 VX_tex2D16intSeemless(int width, int height, const uint16_t* picture, float x, float y);

// ---- Mask refinement (mask editor): masks are width x height 16-bit values.
// Results: 0; VX_NOMASKRESOLUTION (-7) for a width or height below 1;
// -2 for a null mask; -1 when the scratch buffer cannot be had. A failed call
// changes nothing.

// Box blur in place, its size following the longer side L:
// strong max(18, L / 70) in 3 passes, light max(6, L / 210) in 2. The size is checked first.
int VX_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short* mask);
// Soft dilation and erosion: each pass moves every value towards the mean of
// its brighter (darker) 8 neighbours, weighted 16 along edges and 8 at corners.
int VX_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask);
int VX_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask);
// Erosion with every darker neighbour weighted 1.
int VX_MT_CalcGrey16Erode(int passes, int width, int height, unsigned short* mask);
// Soft erosion of the green channel of an RGB48 picture; red and blue stay.
int VX_MT_CalcRGB16Erode_green(int passes, int width, int height, unsigned short* rgb48);
// destination = source (mode 0), max (1), min (2) or |d - s| (3); other modes change nothing.
int VX_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short* source,
                                   unsigned short* destination);

// Values the pre-pass tasks of the mask operators read (`paramsv`): they
// write `mask` from the luminance map `lum` and, for the colour kinds, the
// RGB48 `source`. `addlum` is the add-luminance factor k (-1..1).
struct VX_MaskKindV {
    int width;
    int height;
    float sign;
    float strength;
    float addlum;
    float refcolor[3];
    float black; // MinMax window, fractions of full scale
    float white;
    int show;
    int normmin;
    int normmax;
    int* mins;
    int* maxs;
    float exponent;
    const uint16_t* source;
    uint16_t* destination;
    const uint16_t* lum;
    uint16_t* mask;
    const uint16_t* colmap;
};

// One band of rows each: min(V + T, 65535) with V the kind's criterion shaped
// by the strength (MinMax: 65535 inside the window; Gradation: the curve in
// VX_temp_table) and T the add-luminance term.
void VX_Mask_TaskPre_Luminance(TaskFuncParams t);
void VX_Mask_TaskPre_Shadows(TaskFuncParams t);
void VX_Mask_TaskPre_Midtones(TaskFuncParams t);
void VX_Mask_TaskPre_Highlights(TaskFuncParams t);
void VX_Mask_TaskPre_Saturation(TaskFuncParams t);
void VX_Mask_TaskPre_Color(TaskFuncParams t);
void VX_Mask_TaskPre_ChannelR(TaskFuncParams t);
void VX_Mask_TaskPre_ChannelG(TaskFuncParams t);
void VX_Mask_TaskPre_ChannelB(TaskFuncParams t);
void VX_Mask_TaskPre_MinMax(TaskFuncParams t);
void VX_Mask_TaskPre_Gradation(TaskFuncParams t);

// ---- Mask operators, run by name. Each computes its mask from the picture
// into the working mask of the effect-mask buffer and narrows the final mask
// with it; the picture changes only when the mask is shown. 0; -2 for a null
// picture or parameter block, or when the effect-mask buffer is missing or
// made for another size; -1 when the luminance map cannot be allocated.
// On -1 and -2 nothing is changed.
int VX_calcPixelMaskLuminance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskShadows(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskMidtones(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskHighlights(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskSaturation(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskColor(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                          unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskChannelR(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskChannelG(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskChannelB(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskMinMax(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskGradation(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);
int VX_calcPixelMaskNonDetail(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                              unsigned srcBpp, unsigned dstBpp, VX_Params* params);
// Frees the effect-mask buffer; the following operators act unmasked. Returns 0.
int VX_calcPixelMaskRemove(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp);
// The same with the parameter block of every driver, which it does not read.
int VX_calcPixelMaskRemove(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcBpp, unsigned dstBpp, VX_Params* params);

// ---- Brushes on hand-painted weight maps (signed 16-bit)

// Brush types: 0 circle, 1 soft square, 2 hard square, 3 rhombus, 4/5
// horizontal/vertical rectangle, 6/7 triangle up/down, 8/9 horizontal/vertical
// bar; others do nothing. Values stay within -32767..32767.
//
// One stroke of brush `type` (circle: strength x 32767 x (R^2 - d^2) / r^2
// added within distance R of (x, y)); strength limited to -1..1.
// Jobs running side by side pass their type here instead of changing the
// process-wide brush setting.
void VX_BrushPaintType(int type, int width, int height, int16_t* map, float x, float y, float r, float s);
// The same stroke with the user's brush type (VX_UI_GetBrushTypeMode).
void VX_UI_BrushPaint(int width, int height, int16_t* map, float x, float y, float r, float s);
// Sets the weights under the brush of the user's type to 0.
void VX_UI_BrushFlat(int width, int height, int16_t* map, float x, float y, float r);
// Blends the weights under the brush towards their neighbourhood blurred with
// radius 35 (wrapping around left and right in painter panorama mode).
void VX_UI_BrushSmooth(int width, int height, int16_t* map, float x, float y, float r);
// Draws the cursor picture of the user's brush type into VX_Brush_buffer
// (ARGB32, width x height) unless it is already drawn for these arguments.
void VX_UI_BrushGenerateToBuffer(float opacity, int width, int height, int red, int green, int blue);

// ---- Selective-painting brush: one engine-wide stamp of 1024 x 1024
// strengths (0 none .. 65535 full) centred on stamp pixel (512, 512).
#define VX_SP_BRUSH_SIZE 1024
extern unsigned short VX_SP_Brush[VX_SP_BRUSH_SIZE * VX_SP_BRUSH_SIZE];
extern unsigned short VX_SP_BrushPic[VX_SP_BRUSH_SIZE * VX_SP_BRUSH_SIZE * 3];
extern unsigned short VX_SP_BrushLumBase[VX_SP_BRUSH_SIZE * VX_SP_BRUSH_SIZE];
extern unsigned char VX_SP_BrushDone[VX_SP_BRUSH_SIZE * VX_SP_BRUSH_SIZE];
extern unsigned short VX_SP_BrushEdgeTable[65536];
extern float VX_SP_BrushEdgeDetect;
// Recomputes the stamp for a dab at (x, y): type 1 casts rays, type 2 grows a
// region; both lose strength (or stop) at edges of the picture under the brush.
// size, opacity, edge detection and softness 0..1. A null or empty picture
// clears the stamp.
void VX_UI_CalcSPBrush(int type, int x, int y, int width, int height, const unsigned short* rgb48, float size,
                       float opacity, float edgeDetect, float softness);
void VX_UI_ClearSPBrush();
unsigned short* VX_UI_GetSPBrushPointer();
unsigned short* VX_UI_GetSPLumBaseBrushPointer();
// size scaled down for pictures below 24 megapixels, never up.
float VX_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size);
// Mask under the stamp at (x, y) pulled towards target (direction +1 only
// pixels below it, -1 only pixels above), in two passes. Null masks: nothing.
void VX_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short target,
                            int direction);
void VX_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void VX_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void VX_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level);
void VX_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short level);
// Blends the mask under the stamp towards its local mean.
void VX_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
// Blur radius of the above: 4 below 8 megapixels, 5 below 33, else 6.
int VX_CalcBlurBrushSizeFromImageSize(int width, int height);
void VX_TaskPre_CalcSPBrush(TaskFuncParams t);
void VX_TaskCopy_CalcSPBrush(TaskFuncParams t);
void VX_TaskGradient_CalcSPBrush(TaskFuncParams t);
void VX_TaskRayCast_CalcSPBrush(TaskFuncParams t);
void VX_Task_ClrSPBrushToMask(TaskFuncParams t);
void VX_Task_BlurSPBrushToMask(TaskFuncParams t);

// ---- Retouch stencils. Positions are relative (x of the width, y of the
// height, 0..1), radii relative to the smaller side.

// Blends one circular patch from src into dst with the weight
// (1 - (q / Rf^2)^2) x 4096 at squared distance q; only pixels whose source and
// destination both lie inside are touched. dst and src may be the same. -2 for a null picture, else 0.
int VX_UI_StencilCopy(int width, int height, unsigned short* dst, const unsigned short* src, float dstX, float dstY,
                      float radius, float srcX, float srcY);
// Every stencil in order whose four positions lie within 0..1.
void VX_UI_StencilCopyAll(int count, const float* dstX, const float* dstY, const float* radius, const float* srcX,
                          const float* srcY, int width, int height, unsigned short* dst, const unsigned short* src);
// Marks the disc of radius min(width, height) x radius around the position with 1. -2 for a null map.
int VX_StencilSetForbidden(int width, int height, unsigned char* forbidden, float x, float y, float radius);
// Source position for stencil `index` whose ring best matches the ring around
// its destination, away from every destination. 0 found; -3 none or the
// destination outside 0..1 (outputs -1, -1); -1 no memory; -2 null pointers.
int VX_MT_StencilFindBestMatch(int count, int index, const float* dstX, const float* dstY, const float* radius,
                               int width, float scale, int height, const unsigned short* rgb48, float* srcX,
                               float* srcY);
void VX_task_StencilFindBestMatch(TaskFuncParams t);
extern float stencil_bestx[32];
extern float stencil_besty[32];
extern float stencil_bestdist[32];
// Overlay of the stencils: red arrow from source to destination, dashed green
// source circle and white destination circle, each over a black shadow.
void VX_UI_StencilPaint2BufferAll(int count, const float* dstX, const float* dstY, const float* radius,
                                  const float* srcX, const float* srcY, int width, int height, unsigned short* rgb48);
// Points on a circle of radius min(width, height) x 0.5 x radius around
// (width x x, height x y); of every `dash` points the first dash / 2 + 1 are set
// to (red, green, blue) << 8.
void VX_paintCircle(int dash, int width, int height, unsigned short* rgb48, int red, int green, float x, float y,
                    float radius, int blue);
// Replaces dst by a grey view of the local variation of src (src may be dst),
// then stretched by the automatic black and white point. strength 0..1.
void VX_UI_StencilCalcVariationToBuffer(int width, int height, const unsigned short* src, unsigned short* dst,
                                        float strength);
void VX_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams t);
void VX_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams t);
void VX_MT_StencilCalcVariationToBuffer(TaskFuncParams t);

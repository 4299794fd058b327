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

// Work buffer of the mask picker; width 0 and height -1 while there is none.
extern unsigned short* VX_createmask_buffer;
extern int VX_createmask_width;
extern int VX_createmask_height;
void VX_UI_ReleaseCreateMaskBuffer();

// Effect-mask buffers: a 16-bit RGB picture, its 16-bit mask and a 16-bit work map.
int VX_FXMaskBufferCreate(int width, int height);
void VX_FXMaskBufferFree();
unsigned short* VX_FXMaskBufferGetImage();
unsigned short* VX_FXMaskBufferGetMask();
unsigned short* VX_FXMaskBufferGetWork();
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
// dark (< 0) areas; a negative `scale` inverts the result.
void VX_Mask_CalcDetailMask(int rebuildTable, int bands, int width, int height, const uint16_t* lum, uint16_t* detail,
                            float strength, float offset, float scale, const VX_Params* params);

// Stretches the mask onto 0..65532; a flat mask stays as it is.
void VX_Mask_Normalize(uint16_t* mask, int width, int height, const VX_Params* params);

// Box blur in place with the caller's work buffer (width x height values).
void VX_Mask_BlurNoAlloc(uint16_t* mask, int width, int height, uint16_t* tmp, float radius);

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

// ---- Brushes on hand-painted weight maps (signed 16-bit)

// One stroke of brush `type` (0 = circle: strength x 32767 x (r^2 - d^2) / r^2
// added within distance r of (x, y), saturating); strength limited to -1..1.
// Jobs running side by side pass their type here instead of changing the
// process-wide brush setting.
void VX_BrushPaintType(int type, int width, int height, int16_t* map, float x, float y, float r, float s);
// The same stroke with the user's brush type (VX_UI_GetBrushTypeMode).
void VX_UI_BrushPaint(int width, int height, int16_t* map, float x, float y, float r, float s);

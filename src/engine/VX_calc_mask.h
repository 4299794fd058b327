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

// ---- Mask operator pre-passes and runtime samplers

// The 1024-slot texture table and the shared, grow-only scratch buffer.
#pragma once

#include "VX_defs.h"

#define VX_MAX_TEXTURES 1024

extern void* VX_texturePointer[VX_MAX_TEXTURES];
extern int VX_textureSizeX[VX_MAX_TEXTURES];
extern int VX_textureSizeY[VX_MAX_TEXTURES];
extern int VX_textureTyp[VX_MAX_TEXTURES];
extern int VX_textureItemsize[VX_MAX_TEXTURES];
extern int VX_textureNeeded[VX_MAX_TEXTURES];
extern int VX_TextureOverrideIndexMode;

void VX_UI_InitTexturesData();
void VX_UI_SetTextureNeeded(int i, int flag);
int VX_UI_GetTextureNeeded(int i);
void VX_UI_AllocTextureData(int i, int w, int h, int itemsize, int type);
void VX_UI_SetTextureData(int i, int w, int h, void* data, int itemsize);
void VX_UI_FreeTextureData(int i);
void VX_UI_FreeTexturesData();
void* VX_UI_GetTexturePointer(int i);
int VX_UI_GetTextureSizeX(int i);
int VX_UI_GetTextureSizeY(int i);
int VX_UI_GetTextureTyp(int i);
int VX_UI_GetTextureItemsize(int i);
double VX_UI_GetTextureMemory();
void VX_UI_SetTextureOverrideIndexMode(int mode);
int VX_UI_GetTextureOverrideIndexMode();

// Shared scratch buffer: borrowed by one list-0 dispatch at a time, never freed by operators.
extern void* VX_buffer;
extern uint64_t VX_buffer_size;
void* VX_UpdateBuffer(uint64_t size);
void VX_ClearBuffer();
